#pragma once

#include <QObject>
#include <QVariant>

class TF_Titulo_Pagar_Detalhe;

namespace skorv::db {
class DataSet;
}

namespace skorv::payables {

/// The amounts of the title detail: the rules that tie fine, mora,
/// interest and discounts together as the user leaves their fields, the net
/// value on screen, the due dates, and the title's currency with its quotes
/// and exchange closing. Nothing here writes to the database: the values go
/// into the list's row and are saved by the editor.
class ValoresTituloDetalhe {
public:
    explicit ValoresTituloDetalhe(TF_Titulo_Pagar_Detalhe& tela);

    /// Binds the exit and click handlers of the "Documento" amounts.
    void liga();

    void DBEdit7Exit(QObject* Sender);
    void dbMultaPercExit(QObject* Sender);
    void dbMoraPercExit(QObject* Sender);
    void DBEdit8Exit(QObject* Sender);
    void DBEdit9Exit(QObject* Sender);
    void DBEdit12Exit(QObject* Sender);
    void DBEdit16Exit(QObject* Sender);
    void DBCalcEditDescontoExit(QObject* Sender);
    void DBComboBox1Exit(QObject* Sender);
    void dbEdtTaxaBoletoExit(QObject* Sender);
    void DBDateEdit2Exit(QObject* Sender);
    void DBDateEdit3Exit(QObject* Sender);
    void DBEdit4Exit(QObject* Sender);
    void b_indiceClick(QObject* Sender);
    void Q_CotacaoBeforeOpen(db::DataSet& DataSet);
    void Q_CotacaoAfterOpen(db::DataSet& DataSet);

    void Calcula_Valor_Liquido();
    double ValorLiquidoTitulo();
    /// The currency's symbol.
    QString CifraMoeda(const QVariant& codigo);
    /// The currency's quote at the server's date; 1 without a row.
    double CotacaoMoeda(const QVariant& codigo);
    /// The exchange-closing panel shows for a foreign title only; a national
    /// title being edited ends with an empty closing date and rate 0, one
    /// only viewed is left as it is.
    void AjustaFechamentoCambio();
    /// The "Cotação Dia" row: visible for a set currency that is neither the
    /// national nor the first foreign one, with the day's quote.
    void mostraCotacaoDia(bool atualizaTexto);

private:
    void multaPorPercentual();
    void moraPorPercentual();
    void conferirDataDesconto();

    TF_Titulo_Pagar_Detalhe& tela_;
};

} // namespace skorv::payables
