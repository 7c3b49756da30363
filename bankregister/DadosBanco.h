#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace skorv::db {
class DataSet;
class Query;
class UpdateSql;
} // namespace skorv::db

/// The bank list's data: the list query of every bank with its account, the
/// statements that write a bank row, and the rules of a bank row (the
/// defaults of a new bank, the first remittance number, the code that may
/// not change while other rows name it). The bank editor and the cheque
/// dialogs edit the current row of Q_Banco.
class DadosBanco {
public:
    /// Creates the query and its update object as children of `dono`.
    explicit DadosBanco(QObject* dono);
    ~DadosBanco();
    DadosBanco(const DadosBanco&) = delete;
    DadosBanco& operator=(const DadosBanco&) = delete;

    skorv::db::Query* Q_Banco;
    skorv::db::UpdateSql* UpdateSQL1;

private:
    std::unique_ptr<skorv::db::UpdateSql> atualizacao_;

public:

    /// The defaults of a new bank.
    static void Q_BancoAfterInsert(skorv::db::DataSet& banco);
    /// A first remittance number below 1 becomes 1; a changed code is refused
    /// while agencies, barcode types, histories or product links name the old one.
    static void Q_BancoBeforePost(skorv::db::DataSet& banco);

    /// Whether an account of the bank (or the account it is the correspondent
    /// of) has a boleto homologation.
    static bool ExisteHomologacaoBoleto(const QVariant& codigoBanco);
    /// Name and web page of the stored bank with the code now in the row
    /// (both empty when there is none).
    static void CopiaNomeDoBancoGravado(skorv::db::DataSet& banco);
};
