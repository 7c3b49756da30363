#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

namespace skorv::db {
class DataSet;
class Query;
} // namespace skorv::db

/// The frame of the identification of one credit, without its widgets: the
/// totals of what identifies the credit (title receipts, cheque movements,
/// returns) and their limit, the identification date, the saving of the
/// credit's movement before an item, and the check of the ledger accounts of
/// an item row. The credit is the register's current row.
class DadosIdentificacao {
public:
    /// `credito` is the register's list query (its current row is the
    /// credit); `empresa` answers the company chosen in the register.
    DadosIdentificacao(QObject* dono, skorv::db::DataSet* credito, std::function<QVariant()> empresa);

    skorv::db::Query* Q_Total;
    skorv::db::Query* Q_Total_Cheque;
    skorv::db::Query* Q_Total_Devolucao;
    skorv::db::Query* Q_ValidaConta;

    /// Titles + cheques + returns + the amount being posted, as last computed.
    double ValorTotal = 0;
    /// Runs after every CalculaTotais with the credit's value minus the total.
    std::function<void(double pendente)> AoCalcularTotais;

    /// Reads the three totals again and answers `valor` plus all of them.
    double CalculaTotais(double valor);
    /// Whether `valor` more would take the identified total above the credit's
    /// value (a difference below the 15th significant digit never counts);
    /// says so in an error box.
    bool ExcedeValorCredito(double valor);
    /// The same check, ending with the totals read again and the silent abort.
    void VerificaLimite(double valor);
    /// Pure test of the limit: `total` above `valorCredito` and different
    /// from it in its first 15 significant digits.
    static bool ExcedeLimite(double total, double valorCredito);

    /// Sets the identification date to today when the identified total equals
    /// the value (as ",0.00" texts) or the whole credit was returned, clears
    /// it otherwise; written at once, and into the credit row while it is edited.
    void AtualizaDataIdentificacao();

    /// Copies the credit's movement into a row that was just saved without it
    /// (the database makes it on insert); reopens the register's list when
    /// even the database has none.
    void AtualizaMovimentoCredito();
    /// The movement of the stored credit (Null when none).
    static QVariant MovimentoDoCredito(const QVariant& idCredito);

    /// The four addition and discount accounts of an item row: an account
    /// number that is set must be an active ledger account without
    /// sub-accounts of the company (or of the company it is a branch of); its
    /// internal code goes to the row, an empty number clears it.
    void ValidaContasItem(skorv::db::DataSet& item);

    /// The credit comes from a payment-order item and the company's export
    /// financial control is on.
    static bool ControleFinanceiroExportacao(const QVariant& idOrdemPagamentoItem, const QVariant& empresa);
    /// The company's source of the identification date ("E": the credit's own date).
    static QString OrigemDataIdentificacao(const QVariant& empresa);

    /// Condition that a ledger account (alias `alias`) belongs to the company
    /// bound as :CODIGO_EMPRESA or to a company of which it is a branch.
    static QString CondicaoContaDaEmpresa(const QString& alias);

private:
    skorv::db::DataSet* credito_;
    std::function<QVariant()> empresa_;
};
