#pragma once

#include "remittance/RemessaPagamento.h"
#include "remittance/cnab240/FonteLotes.h"
#include "remittance/cnab240/Registro240.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class TControleRemessa;
class TLotePagamentoEletronico;

namespace remessa::cnab240 {

/// A FEBRABAN CNAB 240 payment remittance: the remittance run of every
/// writer around a file header, one lote per modality and purpose of the
/// batch's items (lote header, the items' detail segments, lote trailer) and
/// a file trailer. A bank's writer states its layouts, its item checks, the
/// segments of each modality and the amounts it writes; this class keeps the
/// run, the lote loop and the counts.
///
/// No payment leaves the batch unwritten: an item without a purpose, or of a
/// modality the bank's layout has no segment for, is refused in the item
/// checks. Every item's records are also built once during the checks, so a
/// value that does not fit its field, a negative amount or an amount that
/// cannot be computed is logged against the item before a file exists. An
/// error while the file is written leaves the batch unbooked and reaches the
/// host.
class EscritorCnab240 {
public:
    virtual ~EscritorCnab240();

    /// The whole run: checks, log test, file name, records, file check and
    /// booking. Ends with the silent abort when the run is cancelled.
    void Executa();

    /// Writes the file header, the lotes of `lotes` with their items and the
    /// file trailer into ArquivoRemessa, which is open, keeping the run's
    /// counts and totals in the control. An error stops the writing and
    /// passes on.
    void EscreveArquivo(FonteLotes& lotes);

protected:
    EscritorCnab240(TLotePagamentoEletronico& lote, TControleRemessa& controle, const QString& tagPrograma);

    // What the bank's writer states.

    /// The layout's name in the refusal of a modality ("CNAB 240 Itaú").
    virtual QString NomeLeiaute() const = 0;
    /// Whether the layout has segments for a lote of this modality.
    virtual bool ModalidadeEscrita(const QString& modalidade) const = 0;
    /// Whether the supplier's CPF or CNPJ is checked (the writers that do
    /// read the setting "validar_cnpj_cpf").
    virtual bool ValidaInscricao() { return false; }
    /// The bank's own checks of the current item, logged through run().
    virtual void VerificaItem() = 0;
    /// The item's amounts, computed before its records are written.
    virtual void CalculaValores() = 0;
    virtual void HeaderArquivo() = 0;
    virtual void HeaderLote() = 0;
    /// The current item's detail records.
    virtual void Item() = 0;
    /// What an item adds to what the writer keeps for its lote's trailer;
    /// runs after the item's records, whether they were built or kept, and
    /// while the items are checked too.
    virtual void ItemNoLote() {}
    virtual void TrailerLote() = 0;
    virtual void TrailerArquivo() = 0;
    /// What the current item adds to the lote's amount.
    virtual double ValorNoLote() const;
    /// Whether every detail record takes the next sequence number (otherwise
    /// all records of an item carry the item's number).
    virtual bool SequenciaPorRegistro() const { return true; }
    /// Whether the file is still checked after an error while writing it.
    virtual bool VerificaAposErro() const { return true; }
    /// The first step of the lote: reset what the writer keeps per lote.
    virtual void InicioLote() {}
    /// Names the file (asking for another name while it exists) and opens
    /// ArquivoRemessa on it.
    virtual void AbreArquivo();

    // What the records read.

    RemessaPagamento& run() { return run_; }
    /// The current item: of the checked batch, or of the lote being written.
    const ItemRemessa& it() const { return itens_ ? *itens_ : run_.item(); }
    const ItemRemessa& par() const { return run_.parametro(); }
    const ItemRemessa& pag() const { return run_.cabecalho(); }
    const LoteCnab240& lote() const { return lote_; }
    TControleRemessa& controle() { return controle_; }
    const TControleRemessa& controle() const { return controle_; }
    /// The batch's payment date, today and the run's moment (read once).
    QDate DataPagamento() const { return dataPagamento_; }
    /// Data(DataPagamento()), written once.
    const Texto1252& DataPagamentoTexto() const { return dataPagamentoTexto_; }
    QDate Hoje() const { return agora_.date(); }
    QDateTime Agora() const { return agora_; }
    /// The item is a payable title ("D"), not a transfer ("T").
    bool Titulo() const;
    /// The item's modality, trimmed.
    QString ModalidadeItem() const;
    /// The current item changed: what was read of the last one is forgotten.
    void NovoItem();

    /// A record of a layout; its problems go where the run wants them.
    Registro240 Novo(std::span<const Field> leiaute, const char* nome);
    /// The sequence number of the next detail record of the current item.
    int ProximoDetalhe();
    int Sequencia() const { return sequencia_; }
    /// The lote's records so far, its trailer counted in advance.
    int ContagemLote() const { return contagemLote_; }
    /// The lote's amount in cents.
    qint64 CentavosLote() const { return centavosLote_; }

    /// Writes a detail record and counts it.
    void GravaDetalhe(const Registro240& registro);
    /// Writes a header or a trailer; the lote loop counts them (the file
    /// trailer before it is built, as the count it carries includes it).
    void GravaControle(const Registro240& registro);
    /// Logs the refusal of an item without a purpose, once per item.
    void VerificaFinalidade();

    bool Verificando() const { return verificando_; }

private:
    void VerificaItens();
    /// Builds the item's records as a lote of its own, logs their problems
    /// and keeps the lines of an item without any.
    void ExperimentaRegistros(int linhaDoItem);
    void EsqueceRegistros();
    struct ItemGuardado;
    /// What the checks kept of an item fit for the current lote, if anything.
    const ItemGuardado* Guardado(int linhaDoItem) const;
    /// Writes an item's kept lines with their lote and sequence numbers;
    /// false, with nothing written, when a number does not fit.
    bool RepeteRegistros(const ItemGuardado& item);
    void ContaDetalhe(std::string_view linha);
    void EscreveLote(FonteLotes& lotes);
    void Grava(std::string_view linha);
    void Descarrega();

    RemessaPagamento run_;
    TControleRemessa& controle_;
    std::optional<ItemRemessa> itens_;
    LoteCnab240 lote_;
    QDate dataPagamento_;
    Texto1252 dataPagamentoTexto_;
    QDateTime agora_;
    Problemas* problemas_ = nullptr;
    bool verificando_ = false;
    // Read once per item: every check asks for them.
    mutable std::optional<bool> titulo_;
    mutable std::optional<QString> modalidadeItem_;
    bool primeiroDoItem_ = false;
    bool finalidadeLogada_ = false;
    int sequencia_ = 0;
    int contagemLote_ = 1;
    qint64 centavosLote_ = 0;
    qint64 centavosRemessa_ = 0;
    /// The block being filled: its first usado_ bytes are the lines.
    QByteArray saida_;
    qsizetype usado_ = 0;
    /// The detail lines built while the items were checked, one after the
    /// other, with each one's layout; per item of the batch, its lines and
    /// the modality and purpose they were built for.
    struct ItemGuardado {
        int primeira = -1;
        int linhas = 0;
        int lote = -1;
        qint64 centavosNoLote = 0; ///< ValorNoLote()
        qint64 centavosBruto = 0;  ///< VALOR_BRUTO
    };
    QByteArray guardadas_;
    std::vector<std::span<const Field>> leiautesGuardados_;
    std::vector<ItemGuardado> itensGuardados_;
    QStringList lotesGuardados_;
    int loteGuardado_ = -1;
    QMetaObject::Connection releitura_;
    /// Each layout written so far, made ready once (layouts are static data).
    std::vector<std::unique_ptr<const Molde240>> moldes_;
    /// The problems of the headers of a lote (by modality and purpose), found
    /// once while the items are checked.
    QHash<QString, QStringList> problemasCabecalho_;
    /// The same for the lote trailer after one item.
    QHash<QString, QStringList> problemasTrailer_;
};

} // namespace remessa::cnab240
