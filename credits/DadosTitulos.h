#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace skorv::db {
class DataSet;
class Query;
class UpdateSql;
} // namespace skorv::db

/// The titles that identify one credit: the receipts of the credit's bank
/// movement that are linked to it, written through their own update
/// statements; the figures of a title being added; the search of a title
/// by key, number or barcode; and what the database does around a
/// settlement (currency, local company, withdrawal instruction, removal,
/// the customer of the first identification).
class DadosTitulos {
public:
    enum Criterio { Chave = 0, Numero = 1, CodigoBarras = 2 };

    /// `credito` is the register's list query, whose current row is the credit.
    DadosTitulos(QObject* dono, skorv::db::DataSet* credito);
    ~DadosTitulos();
    DadosTitulos(const DadosTitulos&) = delete;
    DadosTitulos& operator=(const DadosTitulos&) = delete;

    skorv::db::Query* Q_Titulo;
    skorv::db::UpdateSql* Upd_Titulo_Aberto;
    skorv::db::Query* Q_Titulo_Selecionado;

    /// Reopens the receipts of a bank movement.
    void AbreTitulos(const QVariant& movimento);
    /// Opens the figures of one approved title at a date, in the account's currency.
    void AbreTituloSelecionado(double titulo, const QDate& base, const QVariant& indiceConta);

    /// The title identifier cut out of a barcode at its bank's position;
    /// nothing when the bank has no layout.
    static std::optional<QString> IdTituloCodigoBarras(const QString& texto);

    struct TituloEncontrado {
        double chave = 0;
        QVariant empresaLocal;
    };
    /// The open title of a company the user may work for that the search
    /// names: by key (the text read as a number), by number, or by the bank
    /// identifier of a barcode (retried with the whole text).
    static std::optional<TituloEncontrado> Localiza(Criterio criterio, const QString& texto);
    /// "A" unless an open title of the company found by the search waits for
    /// approval.
    static QString SituacaoAprovacaoTitulo(Criterio criterio, const QString& texto, const QVariant& empresa);
    /// Customer and cedente of the title the search names (0 and 0 when none).
    static std::pair<QVariant, QVariant> ClienteCedente(Criterio criterio, const QString& texto);
    /// The title was sent to the bank in a collection file.
    static int TituloRegistradoNoBanco(double titulo);
    /// Asks the bank to withdraw the title.
    static void GeraInstrucaoRetirada(double titulo);
    /// The currency in which the title is being settled (does not commit).
    static void AtualizaMoeda(double titulo, double moeda);
    /// Moves the title to the company of the credit's account.
    static void AtualizaEmpresaLocal(double titulo, const QVariant& empresa);
    /// Undoes the identification of a receipt through the database's package.
    static void ExcluiIdentificacao(double recebimento, double identificacao);
    /// Links a receipt to the credit (comment tag of the calling screen).
    static void LigaRecebimento(const QString& tag, const QVariant& credito, const QVariant& recebimento);
    /// Records (0: clears) the customer of the credit's first identification,
    /// in the table and in the credit row.
    void GravaClientePrimeiraIdentificacao(const QVariant& cliente);

    /// Lookup text of the open, approved titles of the permitted companies,
    /// restricted to a reference customer `:CLIENTE_REFERENCIA` when
    /// `restricao` is not None.
    enum class Restricao { Nenhuma, Adiantamento, PrimeiroCliente };
    static QString SqlPesquisa(Restricao restricao);

private:
    skorv::db::DataSet* credito_;
    std::unique_ptr<skorv::db::UpdateSql> atualizacao_;
};
