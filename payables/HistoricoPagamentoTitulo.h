#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QPainter;
class QRect;
class QStyleOptionViewItem;
class TF_Titulo_Pagar_Detalhe;

namespace skorv::db {
class DataSet;
}
namespace skorv::ui {
struct GridColumn;
}

namespace skorv::payables {

/// The tabs "Histórico Pagamento" and "Hist. Cancelamento Baixa" of the
/// title detail: the payments, invoice settlements and reversals of the
/// title, the settled totals by currency in their panels, and the print of
/// the history (RB_Relatorio).
class HistoricoPagamentoTitulo {
public:
    explicit HistoricoPagamentoTitulo(TF_Titulo_Pagar_Detalhe& tela);

    /// Gives the queries their texts and binds the tab's handlers.
    void prepara();

    /// The payment-history steps of showing the detail: captions by the
    /// currencies involved, the history, the settled totals and the quote.
    void mostra();
    /// The panels for a national or a foreign title.
    void paineisPorMoeda();
    /// The cancelled settlements of the title.
    void reabreCancelamentos();
    /// The whole payment history of the title as of the server's date, with
    /// the print button following it: what undoes the filter that
    /// ValorPagoSemModalidade leaves on the history.
    void reabreBaixa();

    void Q_BaixaAfterOpen(db::DataSet& DataSet);
    void DBGrid1DrawColumnCell(QPainter* painter, const QRect& rect, ui::GridColumn* Column,
                               const QStyleOptionViewItem& state);
    void b_imprimirClick(QObject* Sender);
    /// Gross amount of the title's settlements made outside its payment
    /// modalities, reversals subtracted. Leaves the history filtered to
    /// those settlements: the caller puts it back with reabreBaixa.
    double ValorPagoSemModalidade();

private:
    void linhasEstrangeiras();

    TF_Titulo_Pagar_Detalhe& tela_;
    QString simboloNacional_;
    QString simboloEstrangeira1_;
    QString simboloPago1_;
    QString simboloPago2_;
    int contaMoedaInternacional_ = 0;
    bool temLinha_ = false;
    QSet<int> estornos_;
};

} // namespace skorv::payables
