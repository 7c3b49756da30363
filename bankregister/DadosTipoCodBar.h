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

/// The layout fields of one barcode type (read through the view
/// SKORV_FIN.V_CONFIG_BOLETO, written to SKORV_FIN.CONFIG_BOLETO) and their
/// rules: the next order of a new field, and field names that must be
/// columns of the payment-modality row exactly as the table names them.
class DadosTipoCodBar {
public:
    /// `tipo` is the barcode type being edited (the bank editor's Q_TipoCodBar).
    DadosTipoCodBar(QObject* dono, skorv::db::DataSet* tipo);
    ~DadosTipoCodBar();
    DadosTipoCodBar(const DadosTipoCodBar&) = delete;
    DadosTipoCodBar& operator=(const DadosTipoCodBar&) = delete;

    skorv::db::Query* Q_Config_Boleto;
    skorv::db::UpdateSql* Upd_Config_Boleto;

    /// Reads the fields of the current type again.
    void Abre();
    /// A field name that is not a column of the payment-modality row is
    /// refused before anything is written.
    static void Q_Config_BoletoBeforePost(skorv::db::DataSet& campo);

    /// Whether `nome` is, letter for letter, a column of
    /// SKORV_FIN.TITULO_PAGAR_MODALIDADE; false also when the lookup fails.
    static bool NomeCampoValido(const QString& nome);
    /// One more than the highest barcode order of the type (1 when it has none).
    static int ProximaOrdem(const QVariant& idTipoCodBar);
    /// Text of the field lookup: the columns of the payment-modality row.
    static QString SqlNomesDeCampo();

private:
    skorv::db::DataSet* tipo_;
    std::unique_ptr<skorv::db::UpdateSql> atualizacao_;
};

/// Copies a barcode type with its fields to a bank, in one transaction
/// (joining the open one). Raises the database's error when the copy fails,
/// having undone it.
void CopiaConfigBoleto(const QVariant& idTipoCodBarOrigem, const QVariant& codigoBancoDestino);
