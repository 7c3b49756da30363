#pragma once

#include "remittance/ItemRemessa.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

class TControleRemessa;
class TLotePagamentoEletronico;

/// The remittance run that every writer shares, step by step: re-opening the
/// items, the item checks into the validation log, the log test with its
/// report, the file name and directory, the existing-file dialog, opening
/// and checking the file, and booking the batch as sent. A writer calls the
/// steps in its own order around its own records.
///
/// The validation log belongs to the run: it takes a number of its own, and
/// writes, reads and reports only the rows under that number.
class RemessaPagamento {
public:
    /// `tagPrograma` is the program tag comment the writer's SQL carries.
    RemessaPagamento(TLotePagamentoEletronico& lote, TControleRemessa& controle, QString tagPrograma);

    TLotePagamentoEletronico& lote() { return lote_; }
    TControleRemessa& controle() { return controle_; }
    /// The current item of Q_Arquivo.
    const ItemRemessa& item() const { return item_; }
    /// The batch header (Q_Pagamento) and the account parameters (Q_Parametro).
    const ItemRemessa& cabecalho() const { return cabecalho_; }
    const ItemRemessa& parametro() const { return parametro_; }

    /// Closes Q_Arquivo, restores its SQL from SQLArquivo, binds the batch's
    /// key and payment date and opens it.
    void ReabreItens();
    bool SemItens() const;
    /// The batch's payment date.
    QDate DataPagamento() const;

    /// The setting "validar_cnpj_cpf" as a whole number; null, no row or
    /// anything that is not a whole number count as 0.
    int ValidarCnpjCpf() const;

    /// Reads, in one query each, which of the items' titles are settled and,
    /// when `tipoPessoa`, the person kind of the items' suppliers, for the
    /// checks below. Call after ReabreItens, before the walk.
    void CarregaDadosVerificacao(bool tipoPessoa);

    /// One row of the run's validation log, written at once.
    void GravaLogRemessa(const QString& mensagem, double titulo, double fornecedor);
    /// Logs with the current item's title and supplier.
    void LogItem(const QString& mensagem);

    /// "Título já está liquidado!" when the item's title is settled, logged
    /// with that title's key and supplier.
    void VerificaTituloLiquidado();
    /// "CPF ... está inválido!" / "CNPJ ... está inválido!" by the supplier's
    /// person kind ("F": CPF).
    void VerificaCpfCnpj();
    /// "Modalidade de pagamento inválida ou não preenchida!"; true when the
    /// modality is filled.
    bool VerificaModalidade();
    /// The refusal of an item that lacks the date of `coluna`, which its
    /// record must carry: "Data não informada: " and the column.
    void VerificaData(const char* coluna);
    /// The refusal of an amount the layout cannot write (below zero).
    void VerificaValorNaoNegativo(double valor);
    /// The refusal of a modality that the layout has no record for.
    void RecusaModalidade(const QString& leiaute);
    /// Whether a title number passes as a document number: its first 10
    /// characters without the first "-" and the first "/" read as a number.
    static bool NumeroTituloValido(const QString& numeroTitulo);
    /// The same for a title number read as the file's bytes.
    static bool NumeroTituloValido(const remessa::Texto1252& numeroTitulo);

    /// Log test: when the run logged any row, sets ErroArquivoRemessa, shows
    /// the log report, tells "Envio do arquivo cancelado !" and aborts.
    void TestaLog();

    /// The file's extension (".REM" unless set) and the text told once the
    /// batch is booked ("Arquivo %1 gerado !" unless set; %1 is the path), for
    /// the banks whose files and message read otherwise.
    void DefineArquivo(const QString& extensao, const QString& avisoGerado);

    /// Opens the day counter for the batch's payment date and builds the file
    /// name ("PG", today's day and month, the two-digit counter).
    void MontaNomeArquivo();
    /// "É necessário parametrizar o diretório do arquivo de remessa!" and the
    /// silent abort when there is no remittance directory; `aparaBrancos`
    /// decides whether a directory of blanks counts as none.
    void TestaDiretorio(bool aparaBrancos);
    /// While the path is taken: warning, then the file dialog; cancelling it
    /// aborts, a chosen file becomes the path and its base name the name.
    void ConfirmaArquivoNovo();
    /// Opens ArquivoRemessa on the path.
    void AbreArquivo();

    /// The opening that the fixed-width writers share: re-opens the items,
    /// clears ErroArquivoRemessa, checks each item with `verificaItem` (told
    /// whether "validar_cnpj_cpf" is on) and runs the log test.
    void VerificaItens(const std::function<void(RemessaPagamento&, bool)>& verificaItem);
    /// The file name, the directory test (blanks count as a directory) and
    /// the existing-file dialog, in that order.
    void PreparaArquivo();
    /// Runs `escreve` on the open file, then closes and checks it. A file
    /// that passes is booked, and takes its final name inside the booking's
    /// transaction just before the commit. Whatever fails on the way (the
    /// writing, the disk, the check, the booking or its commit) keeps what
    /// was written under the final name plus ".INVALIDO" only, says so in the
    /// run's log and its report, and ends the run with an error that gives
    /// the reason and names that file. `verificaAposErro` tells whether a
    /// half-written file is still checked (so its damage is told) or only
    /// closed.
    void EscreveEContabiliza(const std::function<void()>& escreve, bool verificaAposErro);

    QString caminho() const { return caminho_; }
    QString nome() const { return nome_; }

private:
    QString sql(const QString& comando, const QString& resto) const;
    /// Closes ArquivoRemessa and runs the file check on it; the check's faults.
    QStringList FechaEVerifica();
    /// The booking statements in one transaction, the file's final name just
    /// before the commit, then the booking's text.
    void Contabiliza();
    /// Takes the file off its sendable name, says so in the log and its
    /// report, and raises the error that ends the run.
    [[noreturn]] void Invalida(const std::exception_ptr& erro, const QString& motivo);
    void MostraRelatorioLog();

    TLotePagamentoEletronico& lote_;
    TControleRemessa& controle_;
    QString tag_;
    ItemRemessa item_;
    ItemRemessa cabecalho_;
    ItemRemessa parametro_;
    mutable QDate dataPagamento_;
    double execucao_ = 0;
    QHash<qint64, qint64> liquidados_; // title -> its supplier
    QHash<qint64, QString> tiposPessoa_;
    QString caminho_;
    QString nome_;
    QString extensao_ = QStringLiteral(".REM");
    QString avisoGerado_ = QStringLiteral("Arquivo %1 gerado !");
};
