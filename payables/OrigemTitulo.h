#pragma once

#include "platform/db/query.h"

class QObject;
class QPainter;
class QRect;
class QStyleOptionViewItem;
class TF_Titulo_Pagar_Detalhe;

namespace skorv::ui {
class DataSource;
struct GridColumn;
} // namespace skorv::ui

namespace skorv::payables {

/// Where a title came from, on the detail: the origin group's handlers, the
/// release of the entry invoices when the origin moves away from them
/// (queued, and run inside the title's next save), the contract and
/// enrolment fields, and the tabs of the invoices or advance compensation,
/// cancelled electronic payments, conversion and advance titles.
class OrigemTitulo {
public:
    explicit OrigemTitulo(TF_Titulo_Pagar_Detalhe& tela);

    /// Builds the tabs' controls and binds the handlers.
    void prepara();
    /// The origin steps of showing the detail.
    void mostra();
    /// A forecast pending or visaed may become "Outras Despesas" and nothing else.
    void habilita_origem_previsao();
    /// The close question's No or Cancel: the invoices stay linked.
    void descartaLiberacao();
    /// Whether a release of the invoices waits for the next save.
    bool liberacaoPendente() const { return liberar_; }

    void RG_OrigemEnter(QObject* Sender);
    void RG_OrigemClick(QObject* Sender);
    void RG_OrigemChange(QObject* Sender);
    void RG_OrigemExit(QObject* Sender);
    void B_ContratoClick(QObject* Sender);
    void DBEdit18Exit(QObject* Sender);
    void b_MatriculaClick(QObject* Sender);
    void SpeedButton6Click(QObject* Sender);
    void B_AnexosNotaEntradaClick(QObject* Sender);

    db::Query Q_NotaEntrada;
    db::Query Q_Total;
    db::Query Q_TipoBaixa;
    db::Query Q_TitulosAdiantamento;
    db::Query Q_HistoricoCancelamentoPagFor;
    db::Query Q_ConversaoOrigem;
    db::Query Q_ConversaoDestino;

private:
    void preparaConsultas();
    void reabre(db::Query& q, const char* parametro, double valor);
    void layoutCompensacao(bool adiantamento);
    void liberaNotas();
    void pintaConversao(QPainter* painter, const QRect& rect, ui::GridColumn* coluna, const QStyleOptionViewItem& estado,
                        db::DataSet& dados);
    int indiceDe(const char* valor) const;

    TF_Titulo_Pagar_Detalhe& tela_;
    bool liberar_ = false;
};

} // namespace skorv::payables
