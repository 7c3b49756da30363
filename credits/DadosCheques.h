#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace skorv::db {
class DataSet;
class Query;
class UpdateSql;
} // namespace skorv::db

/// The pre-dated cheques that identify one credit: the movements of the
/// credit's bank movement on cheques, written through their own update
/// statements, the figures of a cheque being added, the search of an open
/// cheque of the company, and the link rows of the cheques to the credit.
class DadosCheques {
public:
    enum Criterio { Chave = 0, Numero = 1, CodigoBarra = 2 };

    explicit DadosCheques(QObject* dono);
    ~DadosCheques();
    DadosCheques(const DadosCheques&) = delete;
    DadosCheques& operator=(const DadosCheques&) = delete;

    skorv::db::Query* Q_Cheque;
    skorv::db::UpdateSql* Upd_Cheque_Aberto;
    skorv::db::Query* Q_Cheque_Selecionado;

    /// Reopens the cheque movements of a bank movement.
    void AbreCheques(const QVariant& movimento);
    /// Opens one cheque's figures at a date.
    void AbreChequeSelecionado(double cheque, const QDate& base);

    struct ChequeEncontrado {
        double chave = 0;
        int indice = 0;
        QVariant cliente;
    };
    /// The first open cheque of the company that the search names: by key,
    /// by number with bank, agency and account, or by barcode. The key and
    /// the number are the text read as a number.
    static std::optional<ChequeEncontrado> Localiza(Criterio criterio, const QString& texto, const QString& banco,
                                                    const QString& agencia, const QString& conta,
                                                    const QVariant& empresa);
    /// Lookup text of the company's open cheques in one currency
    /// (`:CODIGO_EMPRESA`, `:CODIGO_INDICE`), with their open and updated value
    /// at `:DATA_BASE`.
    static QString SqlPesquisa();

    /// Links a cheque of a bank movement to the credit (comment tag of the
    /// calling screen).
    static void LigaCheque(const QString& tag, const QVariant& credito, const QVariant& movimento, const QVariant& cheque);
    /// Removes the link of a cheque movement.
    static void DesligaCheque(const QVariant& movimento, const QVariant& cheque);
    /// Whether the settlement type charges interest (calcular_juro = 1).
    static bool CalculaJuro(const QVariant& tipoBaixa);

private:
    std::unique_ptr<skorv::db::UpdateSql> atualizacao_;
};
