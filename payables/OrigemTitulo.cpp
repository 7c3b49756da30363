/*
 * Drives the part of the payable title screen that depends on the title's ORIGEM: linked invoices,
 * the compensation of an advance, conversions, contracts and enrolments. prepara must run before
 * mostra, because it gives the queries their SQL and creates the controls that mostra and the
 * event handlers look up by name. mostra then reopens the queries for the current title and
 * decides which tabs, origin items and fields can be used. Later changes of origin go through the
 * RG_Origem handlers, which act on the title's record. Giving up the invoices is only marked in
 * liberar_ and carried out when the title's OnCommit hook runs, so the mark has to be reset
 * between titles.
 */
#include "payables/OrigemTitulo.h"

#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_SKORV.h"
#include "payables/Recusa.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/core/errors.h"
#include "platform/ui/datasource.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

#include <QPainter>

using namespace skorv::ui;

namespace skorv::payables {

namespace {

// Each .field has to match an alias of the kNotaEntrada query, so renaming one side means renaming
// the other. VALOR_TOTAL is the whole invoice, while VALOR_PAGO can be just this title's share: an
// invoice of 1000 with two due dates of 500 on different titles shows 1000 and 500 here. The
// footer adds up the share, not the invoice totals.
constexpr Column kColunasNota[] = {
    {.field = "NOTA_ENTRADA", .caption = "Nota Entrada", .width = 80},
    {.field = "ESPECIE", .caption = "Espécie", .width = 50},
    {.field = "SERIE", .caption = "Série", .width = 40},
    {.field = "DATA_ENTRADA", .caption = "Data Entrada", .width = 80},
    {.field = "DATA_EMISSAO", .caption = "Data Emissão", .width = 80},
    {.field = "DESC_CATEGORIA", .caption = "Categoria", .width = 120},
    {.field = "VALOR_TOTAL", .caption = "Valor Total", .width = 90, .alignment = Qt::AlignRight},
    {.field = "VALOR_PAGO", .caption = "Valor Pago", .width = 90, .alignment = Qt::AlignRight,
     .footer = Summary::Sum, .format = ",0.00;,0.00;,0.00"},
    {.field = "ADIANTAMENTO", .caption = "Valor Adiantamento", .width = 100, .alignment = Qt::AlignRight},
    {.field = "ORDEM_COMPRA", .caption = "Ordem Compra", .width = 160},
};
// Rows are the titles settled with the advance on screen. The key and the amount come from the
// payment link, through P.* in Q_TipoBaixa, while number and date come from the settled title
// itself.
constexpr Column kColunasTipoBaixa[] = {
    {.field = "SEQUENCIAL_TITULO_PAGAR", .caption = "Chave", .width = 60},
    {.field = "NUMERO_TITULO", .caption = "Número", .width = 100},
    {.field = "RAZAO_SOCIAL", .caption = "Fornecedor", .width = 220},
    {.field = "DATA_BAIXA", .caption = "Data Baixa", .width = 80},
    {.field = "VALOR_PAGO", .caption = "Valor Pago", .width = 90, .alignment = Qt::AlignRight, .footer = Summary::Sum,
     .format = ",0.00"},
};
// RETORNO arrives already translated by the CASE in Q_HistoricoCancelamentoPagFor; a code outside
// E, O, R and F gives null, so its cell has no text.
constexpr Column kColunasCancelamento[] = {
    {.field = "ID_HISTORICO_CANCELAMENTO_PAGFOR", .caption = "Chave", .width = 60},
    {.field = "NUMERO_PAGAMENTO", .caption = "Número Pagamento", .width = 110},
    {.field = "DATA_PAGAMENTO", .caption = "Data Pagamento", .width = 90},
    {.field = "MODALIDADE_PAGAMENTO", .caption = "Modalidade", .width = 70},
    {.field = "RETORNO", .caption = "Retorno", .width = 80},
    {.field = "DATA_BAIXA", .caption = "Data Baixa", .width = 80},
    {.field = "USUARIO", .caption = "Usuário", .width = 100},
    {.field = "DATA", .caption = "Data", .width = 120},
};
// Both conversion grids share this layout, so the two queries must offer the same aliases. VALOR
// differs in meaning: the origin grid shows the amount recorded on the conversion item, the
// destination grid the full value of the title.
constexpr Column kColunasConversao[] = {
    {.field = "LOCAL", .caption = "Local", .width = 45},
    {.field = "EMPRESA", .caption = "Empresa", .width = 55},
    {.field = "CHAVE", .caption = "Chave", .width = 55},
    {.field = "ESP", .caption = "Esp", .width = 40},
    {.field = "NUMERO_TITULO", .caption = "Número Título", .width = 100},
    {.field = "EMISSAO", .caption = "Emissão", .width = 80},
    {.field = "VENCIMENTO", .caption = "Vencimento", .width = 80},
    {.field = "VALOR", .caption = "Valor", .width = 90, .alignment = Qt::AlignRight},
};
// The reverse view of kColunasTipoBaixa: the rows are the advances that paid the title on screen.
// VALOR is the advance's own value and VALOR_PAGO the part of it used on this title. The overall
// sum is not a column here, since DBText47 shows it below the grid.
constexpr Column kColunasAdiantamento[] = {
    {.field = "CHAVE", .caption = "Chave", .width = 60},
    {.field = "NUMERO_TITULO", .caption = "Número Título", .width = 110},
    {.field = "VALOR", .caption = "Valor Título", .width = 90, .alignment = Qt::AlignRight},
    {.field = "DATA_BAIXA", .caption = "Data Baixa", .width = 80},
    {.field = "FORNECEDOR", .caption = "Fornecedor", .width = 220},
    {.field = "VALOR_PAGO", .caption = "Valor Pago", .width = 90, .alignment = Qt::AlignRight},
};

// Controls this unit adds to the screen. Entries hang on parents by name, and a parent declared in
// this table stands before its children, an order to keep when adding rows. Parents such as
// gbNotaEntrada, TabSheet6, TabSheet7 and tbs_Conversao are not in the table, so they must exist
// on the screen beforehand. Each DS_ name refers to a data source that prepara creates first.
// p_Total and gbTipoBaixa start hidden because layoutCompensacao shows them just for advances.
constexpr Control kOrigem[] = {
    {.name = "PopupMenu6", .cls = "TPopupMenu"},
    {.name = "Vencimentos1", .cls = "TMenuItem", .parent = "PopupMenu6", .caption = "&Vencimentos", .shortcut = "Alt+V"},
    {.name = "Panel16", .cls = "TPanel", .parent = "gbNotaEntrada", .dock = Align::Top, .at = {.height = 34}},
    {.name = "SpeedButton6", .cls = "TSpeedButton", .parent = "Panel16", .caption = "&Vencimentos", .at = {4, 4, 90, 24}},
    {.name = "B_AnexosNotaEntrada", .cls = "TSpeedButton", .parent = "Panel16", .caption = " &Anexos",
     .at = {96, 4, 80, 24}},
    {.name = "cxGrid2", .cls = "TcxGrid", .parent = "gbNotaEntrada", .source = "DS_NotaEntrada", .dock = Align::Client,
     .popup = "PopupMenu6"},
    {.name = "cxGridDBTableView2", .cls = "TcxGridDBTableView", .parent = "cxGrid2", .source = "DS_NotaEntrada",
     .gridColumns = kColunasNota},
    // The totals and the conversion's figures run across their panels, each
    // caption as wide as its text.
    {.name = "p_Total", .cls = "TPanel", .parent = "TabSheet6", .dock = Align::Top, .at = {.height = 30},
     .layout = Layout::Row, .margin = 6, .hidden = true},
    {.name = "Label50", .cls = "TLabel", .parent = "p_Total", .caption = "Valor Título"},
    {.name = "DBText40", .cls = "TDBText", .parent = "p_Total", .source = "DS_Total", .field = "VALOR_ADIANTAMENTO",
     .at = {.width = 90}},
    {.name = "Label51", .cls = "TLabel", .parent = "p_Total", .caption = "Compensado"},
    {.name = "DBText41", .cls = "TDBText", .parent = "p_Total", .source = "DS_Total", .field = "T_COMPENSADO",
     .at = {.width = 90}},
    {.name = "Label52", .cls = "TLabel", .parent = "p_Total", .caption = "Ressarcido"},
    {.name = "DBText42", .cls = "TDBText", .parent = "p_Total", .source = "DS_Total", .field = "T_RESARCIDO",
     .at = {.width = 90}},
    {.name = "Label53", .cls = "TLabel", .parent = "p_Total", .caption = "Saldo"},
    {.name = "DBText43", .cls = "TDBText", .parent = "p_Total", .source = "DS_Total", .field = "SALDO",
     .at = {.width = 90}},
    {.parent = "p_Total", .stretch = 1},
    {.name = "gbTipoBaixa", .cls = "TGroupBox", .parent = "TabSheet6", .caption = "Tipo Baixa", .dock = Align::Bottom,
     .at = {.height = 200}, .hidden = true},
    {.name = "cxGrid1", .cls = "TcxGrid", .parent = "gbTipoBaixa", .source = "DS_TipoBaixa", .dock = Align::Client},
    {.name = "cxGridDBTableView1", .cls = "TcxGridDBTableView", .parent = "cxGrid1", .source = "DS_TipoBaixa",
     .gridColumns = kColunasTipoBaixa},
    {.name = "Panel17", .cls = "TPanel", .parent = "TabSheet7", .caption = "Cancelamento", .dock = Align::Top,
     .at = {.height = 24}},
    {.name = "DBGrid6", .cls = "TDBGrid", .parent = "TabSheet7", .source = "DS_HistoricoCancelamentoPagFor",
     .dock = Align::Client, .gridColumns = kColunasCancelamento, .readOnly = true},
    {.name = "Panel18", .cls = "TPanel", .parent = "tbs_Conversao", .dock = Align::Top, .at = {.height = 30},
     .layout = Layout::Row, .margin = 6},
    {.name = "Label54", .cls = "TLabel", .parent = "Panel18", .caption = "Conversão"},
    {.name = "DBText44", .cls = "TDBText", .parent = "Panel18", .source = "DS_ConversaoDestino", .field = "CONVERSAO",
     .at = {.width = 70}},
    {.name = "Label55", .cls = "TLabel", .parent = "Panel18", .caption = "Data"},
    {.name = "DBText45", .cls = "TDBText", .parent = "Panel18", .source = "DS_ConversaoDestino", .field = "DATA",
     .at = {.width = 90}},
    {.name = "Label56", .cls = "TLabel", .parent = "Panel18", .caption = "Valor"},
    {.name = "DBText46", .cls = "TDBText", .parent = "Panel18", .source = "DS_ConversaoDestino", .field = "VALOR",
     .at = {.width = 90}},
    {.parent = "Panel18", .stretch = 1},
    {.name = "gbOrigem", .cls = "TGroupBox", .parent = "tbs_Conversao", .caption = "Origem", .dock = Align::Top,
     .at = {.height = 150}},
    {.name = "dbg_Origem", .cls = "TDBGrid", .parent = "gbOrigem", .source = "DS_ConversaoOrigem", .dock = Align::Client,
     .gridColumns = kColunasConversao, .readOnly = true},
    {.name = "gbDestino", .cls = "TGroupBox", .parent = "tbs_Conversao", .caption = "Destino", .dock = Align::Client},
    {.name = "dbg_Destino", .cls = "TDBGrid", .parent = "gbDestino", .source = "DS_ConversaoDestino",
     .dock = Align::Client, .gridColumns = kColunasConversao, .readOnly = true},
    {.name = "Panel19", .cls = "TPanel", .parent = "tabTitulosAdiantamento", .dock = Align::Bottom, .at = {.height = 28}},
    {.name = "Label57", .cls = "TLabel", .parent = "Panel19", .caption = "Total Pago", .at = {6, 6, 70, 16}},
    {.name = "DBText47", .cls = "TDBText", .parent = "Panel19", .source = "DS_TitulosAdiantamento", .field = "TOTAL_PAGO",
     .at = {80, 6, 100, 16}},
    {.name = "DBGrid7", .cls = "TDBGrid", .parent = "tabTitulosAdiantamento", .source = "DS_TitulosAdiantamento",
     .dock = Align::Client, .gridColumns = kColunasAdiantamento, .readOnly = true},
};

// The entry invoices behind a title: its own, those whose due dates point
// at it, and those of a livestock settlement it pays.
const QString kNotaEntrada = QStringLiteral(
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NUMERO_NOTA NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,\n"
    "       NULLIF(CONCAT(C.NUMERO_CATEGORIA, ' - ', C.DESCRICAO), ' - ') DESC_CATEGORIA, N.VALOR_TOTAL, N.VALOR_TOTAL VALOR_PAGO,\n"
    "       CASE WHEN T.ORIGEM = 'A' AND NOT EXISTS (SELECT 1 FROM SKORV_MAT.VENCIMENTOS_NOTA V\n"
    "                                                  WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "            THEN T.VALOR ELSE 0 END ADIANTAMENTO,\n"
    "       SUBSTR(SKORV_MAT.PKG_ORDEM_COMPRA_ENTREGUE_CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 250) ORDEM_COMPRA\n"
    "  FROM SKORV_FIN.TITULO_PAGAR T\n"
    "  JOIN SKORV_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
    "  LEFT JOIN SKORV_MAT.CATEGORIA_NOTA_ENTRADA C ON C.ID_CATEGORIA_NOTA_ENTRADA = N.ID_CATEGORIA_NOTA_ENTRADA\n"
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    "   AND NOT EXISTS (SELECT 1 FROM SKORV_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
    "   AND NOT EXISTS (SELECT 1 FROM SKORV_PEC.ACERTO_FORMA_PAGAMENTO F WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "UNION ALL\n"
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NUMERO_NOTA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,\n"
    "       NULLIF(CONCAT(C.NUMERO_CATEGORIA, ' - ', C.DESCRICAO), ' - '), N.VALOR_TOTAL, V.VALOR_PAGO,\n"
    "       (SELECT NVL(SUM(V2.VALOR_PAGO), 0) FROM SKORV_MAT.VENCIMENTOS_NOTA V2\n"
    "          JOIN SKORV_FIN.TITULO_PAGAR T2 ON T2.SEQUENCIAL_TITULO_PAGAR = V2.SEQUENCIAL_TITULO_PAGAR AND T2.ORIGEM = 'A'\n"
    "         WHERE V2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA),\n"
    "       SUBSTR(SKORV_MAT.PKG_ORDEM_COMPRA_ENTREGUE_CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 250)\n"
    "  FROM SKORV_MAT.VENCIMENTOS_NOTA V\n"
    "  JOIN SKORV_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA\n"
    "  LEFT JOIN SKORV_MAT.CATEGORIA_NOTA_ENTRADA C ON C.ID_CATEGORIA_NOTA_ENTRADA = N.ID_CATEGORIA_NOTA_ENTRADA\n"
    " WHERE V.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    "   AND NOT EXISTS (SELECT 1 FROM SKORV_PEC.ACERTO_FORMA_PAGAMENTO F WHERE F.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR)\n"
    "UNION ALL\n"
    "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NUMERO_NOTA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,\n"
    "       NULLIF(CONCAT(C.NUMERO_CATEGORIA, ' - ', C.DESCRICAO), ' - '), N.VALOR_TOTAL, N.VALOR_TOTAL,\n"
    "       (SELECT NVL(SUM(A2.VALOR_ADIANTAMENTO), 0) FROM SKORV_PEC.ACERTO_NOTA_FISCAL NF2\n"
    "          JOIN SKORV_PEC.ACERTO A2 ON A2.ID_ACERTO = NF2.ID_ACERTO WHERE NF2.ID_ACERTO = A.ID_ACERTO),\n"
    "       CONCAT(A.ORDEM_COMPRA_GADO, ' - ', TO_CHAR(A.DATA_ACERTO, 'DD/MM/YYYY'))\n"
    "  FROM SKORV_PEC.ACERTO_FORMA_PAGAMENTO F\n"
    "  JOIN SKORV_PEC.ACERTO A ON A.ID_ACERTO = F.ID_ACERTO\n"
    "  JOIN SKORV_PEC.ACERTO_NOTA_FISCAL NF ON NF.ID_ACERTO = A.ID_ACERTO\n"
    "  JOIN SKORV_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = NF.SEQUENCIAL_NOTA_ENTRADA\n"
    "  LEFT JOIN SKORV_MAT.CATEGORIA_NOTA_ENTRADA C ON C.ID_CATEGORIA_NOTA_ENTRADA = N.ID_CATEGORIA_NOTA_ENTRADA\n"
    " WHERE F.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");

// Compensation of an advance: what invoices, occurrences and settlements took from it.
const QString kTotal = QStringLiteral(
    "SELECT X.VALOR_ADIANTAMENTO, SUM(X.COMPENSADO) T_COMPENSADO, SUM(X.RESARCIDO) T_RESARCIDO,\n"
    "       X.VALOR_ADIANTAMENTO - SUM(X.COMPENSADO) - SUM(X.RESARCIDO) SALDO\n"
    "  FROM (SELECT AF.VALOR_ADIANTAMENTO, 0 COMPENSADO,\n"
    "               R.VALOR - SKORV_FIN.PKG_TITULO_RECEBER_VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER, CURRENT_DATE) RESARCIDO\n"
    "          FROM SKORV_FIN.TITULO_PAGAR T\n"
    "          JOIN SKORV_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR\n"
    "          JOIN SKORV_FIN.ADIANTAMENTO_RESARCIMENTO AR ON AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR\n"
    "          JOIN SKORV_FIN.TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER\n"
    "         WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND T.ORIGEM = 'A'\n"
    "        UNION ALL\n"
    "        SELECT T.VALOR, V.VALOR_PAGO, 0 FROM SKORV_FIN.TITULO_PAGAR T\n"
    "          JOIN SKORV_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "         WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND T.ORIGEM = 'A'\n"
    "        UNION ALL\n"
    "        SELECT T.VALOR, T.VALOR - (SELECT NVL(SUM(V.VALOR_PAGO), 0) FROM SKORV_MAT.VENCIMENTOS_NOTA V\n"
    "                                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0\n"
    "          FROM SKORV_FIN.TITULO_PAGAR T\n"
    "         WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND T.ORIGEM = 'A'\n"
    "           AND EXISTS (SELECT 1 FROM SKORV_FIN.HISTORICO_OCORRENCIA H JOIN SKORV_FIN.PARAMETROS P\n"
    "                         ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND P.OCORRENCIA_ADIANTAMENTO = H.ID_OCORRENCIA_PAGAR\n"
    "                        WHERE H.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "        UNION ALL\n"
    "        SELECT T.VALOR, LEAST(N.VALOR_TOTAL, T.VALOR), 0 FROM SKORV_FIN.TITULO_PAGAR T\n"
    "          JOIN SKORV_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
    "         WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND T.ORIGEM = 'A'\n"
    "           AND NOT EXISTS (SELECT 1 FROM SKORV_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "        UNION ALL\n"
    "        SELECT T.VALOR, P.VALOR_PAGO, 0 FROM SKORV_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P\n"
    "          JOIN SKORV_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_ADIANTAMENTO\n"
    "         WHERE P.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE\n"
    "        UNION ALL\n"
    "        SELECT T.VALOR, 0, 0 FROM SKORV_FIN.TITULO_PAGAR T\n"
    "         WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND T.ORIGEM = 'A' AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL\n"
    "           AND T.ID_ADIANTAMENTO_FORNECEDOR IS NULL) X\n"
    " GROUP BY X.VALOR_ADIANTAMENTO");

} // namespace

// Keeps a reference to the screen and touches nothing else, so the screen must outlive this
// object. The real setup waits for prepara.
OrigemTitulo::OrigemTitulo(TF_Titulo_Pagar_Detalhe& tela) : tela_(tela) {}

// Gives each query its SQL and its display formats without opening any of them. Formats are set in
// afterOpen because they belong to the fields of the result, and so they are applied again on each
// reabre.
void OrigemTitulo::preparaConsultas()
{
    // The three branches of the UNION ALL exclude each other, so no invoice arrives through two of
    // them. The first takes the title's own invoice only if that invoice has no due dates, the
    // second goes through the due dates, and both skip titles listed in ACERTO_FORMA_PAGAMENTO,
    // which belong to the third. Weakening one of the NOT EXISTS tests would repeat invoices and
    // inflate the footer sum. NULLIF turns a bare ' - ' into null, so an invoice without a
    // category shows a blank cell.
    Q_NotaEntrada.setSqlText(kNotaEntrada);
    // Besides the formats, each opening sets the attachments button according to whether there is
    // an invoice. The button is created by buildScreen, so this query may not be opened before
    // that has run.
    Q_NotaEntrada.afterOpen = [this](db::DataSet& d) {
        for (const char* c : {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"})
            d.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral(",0.00"));
        tela_.findChild<SpeedButton*>(QStringLiteral("B_AnexosNotaEntrada"))->setEnabled(!d.isEmpty());
    };
    // Each branch adds rows of (advance, compensated, refunded) that the outer query sums. For an
    // advance of 1000 with due dates of 300 and 200, T_COMPENSADO is 500 and SALDO 500. If the
    // title also has the occurrence set in PARAMETROS, the third branch adds the remaining 500 and
    // SALDO becomes 0. LEAST keeps an invoice larger than the advance from compensating more than
    // the advance's value. The last branch contributes zeros, so that an advance from which
    // nothing was taken still yields a row with its full balance.
    Q_Total.setSqlText(kTotal);
    Q_Total.afterOpen = [](db::DataSet& d) {
        for (const char* c : {"SALDO", "VALOR_ADIANTAMENTO", "T_RESARCIDO", "T_COMPENSADO"})
            d.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    // Filters on the advance's side of PAGAMENTO_TIT_COM_ADIANTAMENTO and joins the title that was
    // paid. Q_TitulosAdiantamento reads the same table from the other side, so the two filters
    // must not be swapped.
    Q_TipoBaixa.setSqlText(QStringLiteral(
        "SELECT P.*, T.NUMERO_TITULO, T.DATA_BAIXA, F.RAZAO_SOCIAL FROM SKORV_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P\n"
        "  JOIN SKORV_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN SKORV_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        " WHERE P.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE"));
    Q_TipoBaixa.afterOpen = [](db::DataSet& d) {
        d.fieldByName(QStringLiteral("VALOR_PAGO")).setDisplayFormat(QStringLiteral(",0.00"));
    };
    // SUM with an empty OVER () repeats the sum of all rows on every row, so DBText47 shows the
    // same total whichever row is current. Payments of 200 and 300 give two rows, both with
    // TOTAL_PAGO 500.
    Q_TitulosAdiantamento.setSqlText(QStringLiteral(
        "SELECT A.SEQUENCIAL_TITULO_PAGAR CHAVE, A.NUMERO_TITULO, A.VALOR, A.DATA_BAIXA, A.CODIGO_FORNECEDOR,\n"
        "       F.RAZAO_SOCIAL FORNECEDOR, P.VALOR_PAGO, SUM(P.VALOR_PAGO) OVER () TOTAL_PAGO\n"
        "  FROM SKORV_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P\n"
        "  JOIN SKORV_FIN.TITULO_PAGAR A ON A.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_ADIANTAMENTO\n"
        "  LEFT JOIN SKORV_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR\n"
        " WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar"));
    Q_TitulosAdiantamento.afterOpen = [](db::DataSet& d) {
        for (const char* c : {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"})
            d.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    };
    // Both LEFT JOINs keep a cancellation in the list even when its electronic payment or its
    // modality cannot be found. The newest entry comes first.
    Q_HistoricoCancelamentoPagFor.setSqlText(QStringLiteral(
        "SELECT H.ID_HISTORICO_CANCELAMENTO_PAGFOR, E.NUMERO_PAGAMENTO, H.DATA_PAGAMENTO, M.MODALIDADE_PAGAMENTO,\n"
        "       CASE H.RETORNO WHEN 'E' THEN 'Enviado' WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado'\n"
        "                      WHEN 'F' THEN 'Finalizado' END RETORNO, H.DATA_BAIXA, H.USUARIO, H.DATA\n"
        "  FROM SKORV_FIN.HISTORICO_CANCELAMENTO_PAGFOR H\n"
        "  LEFT JOIN SKORV_FIN.PAGAMENTO_ELETRONICO E ON E.SEQUENCIAL_PAGAMENTO = H.SEQUENCIAL_PAGAMENTO\n"
        "  LEFT JOIN SKORV_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = H.ID_TITULO_PAGAR_MODALIDADE\n"
        " WHERE H.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar ORDER BY H.DATA DESC"));
    // One template serves both sides of a conversion: %1 is the expression for the value and %2
    // the item column that names the title. The join also demands that the title belongs to the
    // conversion's company.
    const QString conversao = QStringLiteral(
        "SELECT T.CODIGO_EMPRESA_LOCAL LOCAL, T.CODIGO_EMPRESA EMPRESA, T.SEQUENCIAL_TITULO_PAGAR CHAVE,\n"
        "       E.CODIGO_ESPECIE ESP, T.NUMERO_TITULO, T.DATA_EMISSAO EMISSAO, T.DATA_VENCIMENTO VENCIMENTO, %1 VALOR,\n"
        "       C.SEQUENCIAL_CONVERSAO CONVERSAO, C.DATA, F.RAZAO_SOCIAL FORNECEDOR\n"
        "  FROM SKORV_FIN.CONVERSAO_TITULO_PAGAR C\n"
        "  JOIN SKORV_FIN.ITEM_CONVERSAO_PAGAR I ON I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO\n"
        "  JOIN SKORV_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.%2 AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
        "  LEFT JOIN SKORV_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "  LEFT JOIN SKORV_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        " WHERE C.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO");
    // The two-argument arg() fills both placeholders in one pass. The origin side takes the value
    // from the item, which is the amount that went into the conversion.
    Q_ConversaoOrigem.setSqlText(conversao.arg(QStringLiteral("I.VALOR"), QStringLiteral("SEQUENCIAL_TITULO_ORIGEM")));
    // No column of the item is selected on this side, so several items leading to the same title
    // produce identical rows, and DISTINCT folds them together. Titles of 60 and 40 converted into
    // one of 100 would otherwise list the 100 twice.
    Q_ConversaoDestino.setSqlText(
        QStringLiteral("SELECT DISTINCT X.* FROM (")
        + conversao.arg(QStringLiteral("T.VALOR"), QStringLiteral("SEQUENCIAL_TITULO_DESTINO")) + QStringLiteral(") X"));
    for (db::Query* q : {&Q_ConversaoOrigem, &Q_ConversaoDestino})
        q->afterOpen = [](db::DataSet& d) {
            d.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00;-,0.00"));
        };
}

// One-time setup, in a fixed order: queries, data sources, controls, then events and painting.
// Each step refers to objects made by the one before. The handlers installed here capture this, so
// the object must stay alive and in place for as long as the screen can raise events.
void OrigemTitulo::prepara()
{
    TF_Titulo_Pagar_Detalhe& t = tela_;
    preparaConsultas();
    const struct {
        const char* nome;
        db::Query* dados;
    } fontes[] = {{"DS_NotaEntrada", &Q_NotaEntrada},
                  {"DS_Total", &Q_Total},
                  {"DS_TipoBaixa", &Q_TipoBaixa},
                  {"DS_TitulosAdiantamento", &Q_TitulosAdiantamento},
                  {"DS_HistoricoCancelamentoPagFor", &Q_HistoricoCancelamentoPagFor},
                  {"DS_ConversaoOrigem", &Q_ConversaoOrigem},
                  {"DS_ConversaoDestino", &Q_ConversaoDestino}};
    // The names must be spelled as in the .source entries of kOrigem, since that text is the sole
    // link between a control and its query.
    for (const auto& f : fontes)
        new DataSource(QLatin1String(f.nome), &t, f.dados);
    buildScreen(&t, kOrigem);

    // Binding has to follow buildScreen, because SpeedButton6, Vencimentos1 and
    // B_AnexosNotaEntrada exist only after it.
    const auto liga = [&t](const char* nome, Event evento, NotifyEvent f) { bindEvent(&t, nome, evento, std::move(f)); };
    liga("RG_Origem", Event::Enter, [this](QObject* s) { RG_OrigemEnter(s); });
    liga("RG_Origem", Event::Click, [this](QObject* s) { RG_OrigemClick(s); });
    liga("RG_Origem", Event::Exit, [this](QObject* s) { RG_OrigemExit(s); });
    liga("B_Contrato", Event::Click, [this](QObject* s) { B_ContratoClick(s); });
    liga("DBEdit18", Event::Exit, [this](QObject* s) { DBEdit18Exit(s); });
    liga("b_Matricula", Event::Click, [this](QObject* s) { b_MatriculaClick(s); });
    liga("SpeedButton6", Event::Click, [this](QObject* s) { SpeedButton6Click(s); });
    // The menu item, with its Alt+V shortcut, checks the button's state first, so disabling
    // SpeedButton6 is enough to close both ways in.
    liga("Vencimentos1", Event::Click, [&t, this](QObject* s) {
        if (t.findChild<SpeedButton*>(QStringLiteral("SpeedButton6"))->isEnabled())
            SpeedButton6Click(s);
    });
    liga("B_AnexosNotaEntrada", Event::Click, [this](QObject* s) { B_AnexosNotaEntradaClick(s); });
    // Follows the record rather than the radio group, so a change of ORIGEM made by code, for
    // instance in RG_OrigemClick, also refreshes the dependent fields. Notifications without a
    // field are skipped here; mostra makes its own call to RG_OrigemChange for a newly shown
    // title.
    QObject::connect(t.DS_TituloPagar, &DataSource::recordChanged, &t, [this](db::Field* campo) {
        if (campo && campo->fieldName().compare(QLatin1String("ORIGEM"), Qt::CaseInsensitive) == 0)
            guard([&] { RG_OrigemChange(tela_.RG_Origem); });
    });
    for (const char* nome : {"dbg_Origem", "dbg_Destino"}) {
        auto* grade = t.findChild<DBGrid*>(QLatin1String(nome));
        db::DataSet& dados = *grade->dataSource()->dataSet();
        // With default drawing off, pintaConversao is responsible for the whole cell, background
        // included.
        grade->DefaultDrawing = false;
        // dados is itself a reference, so capturing it by reference binds to the query behind the
        // grid and not to a local of this loop. Each grid thus paints from its own data.
        grade->OnDrawColumnCell = [this, &dados](QPainter* p, const QRect& r, GridColumn* c, const QStyleOptionViewItem& s) {
            pintaConversao(p, r, c, s, dados);
        };
    }
    // The release of the invoices runs inside the title's own save.
    t.OnCommit = [this](quint8 codigo) {
        // Does nothing unless the user confirmed the loss of the invoices. With any other code the
        // mark stays set, ready for a later call with 0 or for descartaLiberacao.
        if (codigo == 0 && liberar_)
            liberaNotas();
    };
}

// Position of an origin code in the radio group, or -1 when the group does not offer it. Callers
// test for a negative result before using it as an item index.
int OrigemTitulo::indiceDe(const char* valor) const
{
    return int(tela_.RG_Origem->values().indexOf(QLatin1String(valor)));
}

// Closes first so that the query runs again with the new key, and opening it fires afterOpen. The
// key is passed as a double, as it is read with asFloat; whole numbers are exact in a double up to
// 2^53.
void OrigemTitulo::reabre(db::Query& q, const char* parametro, double valor)
{
    q.close();
    q.paramByName(QLatin1String(parametro)).setAsFloat(valor);
    q.open();
}

// Switches TabSheet6 between two arrangements. For an advance, the invoices shrink to a strip at
// the top and the settled titles fill the rest; otherwise the invoices take all the space and the
// other two panels are hidden. The function sets everything in both directions, because the same
// screen may show an advance and then an ordinary title.
void OrigemTitulo::layoutCompensacao(bool adiantamento)
{
    TF_Titulo_Pagar_Detalhe& t = tela_;
    auto* total = t.findChild<Panel*>(QStringLiteral("p_Total"));
    auto* baixas = t.findChild<QWidget*>(QStringLiteral("gbTipoBaixa"));
    auto* notas = t.findChild<QWidget*>(QStringLiteral("gbNotaEntrada"));
    total->setVisible(adiantamento);
    baixas->setVisible(adiantamento);
    setAlign(baixas, adiantamento ? Align::Client : Align::Bottom);
    setAlign(notas, adiantamento ? Align::Top : Align::Client);
    // setFixedHeight sets the minimum and the maximum height together, so the other case must
    // release both. Resetting just one would leave the grid pinned at 132 pixels on one side after
    // an advance had been shown. The comma joins the two resets into the single statement of the
    // else.
    if (adiantamento)
        notas->setFixedHeight(132);
    else
        notas->setMinimumHeight(0), notas->setMaximumHeight(QWIDGETSIZE_MAX);
    t.PageControl1->setTabText(t.PageControl1->indexOf(t.TabSheet6),
                               adiantamento ? QStringLiteral("Compensação") : QStringLiteral("Nota Entrada"));
}

// Brings the screen in line with the current title. The order matters at the end: RG_OrigemChange
// and habilita_origem_previsao come last, since the latter re-enables controls and overrides item
// states set further up.
void OrigemTitulo::mostra()
{
    TF_Titulo_Pagar_Detalhe& t = tela_;
    db::Query& titulo = t.Titulo();
    // liberaNotas works on whichever title is current, so a confirmation left over from the
    // previous title would strip the links of this one.
    liberar_ = false;
    const double chave = titulo.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    const QString origem = titulo.fieldByName(QStringLiteral("ORIGEM")).asString();
    const bool adiantamento = origem == QLatin1String("A");
    layoutCompensacao(adiantamento);
    // For other origins these two queries are not refreshed and may still hold an earlier advance,
    // which goes unseen because layoutCompensacao has just hidden their panels.
    if (adiantamento) {
        reabre(Q_Total, "CHAVE", chave);
        reabre(Q_TipoBaixa, "CHAVE", chave);
    }
    // Opened for every origin, not just those that show the tab, because RG_OrigemClick relies on
    // it to know whether the title has invoices to lose.
    reabre(Q_NotaEntrada, "SEQUENCIAL_TITULO_PAGAR", chave);
    reabre(Q_HistoricoCancelamentoPagFor, "sequencial_titulo_pagar", chave);
    t.TabSheet7->setTabVisible(!Q_HistoricoCancelamentoPagFor.isEmpty());

    // The conversion item is out of reach of a title of another origin; a converted one keeps its origin.
    const int conversao = indiceDe("O");
    if (origem == QLatin1String("O"))
        t.RG_Origem->setEnabled(false);
    else if (conversao >= 0)
        t.RG_Origem->setItemEnabled(conversao, false);
    // While the title is being edited, L cannot be chosen, though the item stays visible.
    if (t.editandoTitulo() && indiceDe("L") >= 0)
        t.RG_Origem->setItemEnabled(indiceDe("L"), false);
    // The item for advances follows a flag of the screen, so it is switched on as well as off here
    // and no state carries over from the previous title.
    if (indiceDe("A") >= 0)
        t.RG_Origem->setItemEnabled(indiceDe("A"), t.AdiantamentoFornecedorDetalhe);
    // An advance keeps its origin and supplier as recorded: the origin group, the supplier button
    // and the two other inputs are locked whatever the item states above say.
    if (adiantamento)
        for (QWidget* w : std::initializer_list<QWidget*>{t.RG_Origem, t.DBEdit2, t.b_Fornecedor, t.b_parcela})
            w->setEnabled(false);

    // A title can stand on either side of a conversion, so both columns are searched with the same
    // key.
    db::Query item;
    item.setSqlText(QStringLiteral("SELECT SEQUENCIAL_CONVERSAO FROM SKORV_FIN.ITEM_CONVERSAO_PAGAR "
                                   "WHERE SEQUENCIAL_TITULO_ORIGEM = :CHAVE OR SEQUENCIAL_TITULO_DESTINO = :CHAVE"));
    item.paramByName(QStringLiteral("CHAVE")).setAsFloat(chave);
    item.open();
    // Without a conversion the number is 0, and both queries are still reopened with it so that
    // the previous title's rows do not linger. Whether the tab appears then depends on the
    // destination query having rows.
    const double numero = item.isEmpty() ? 0 : item.field(0).asFloat();
    reabre(Q_ConversaoOrigem, "SEQUENCIAL_CONVERSAO", numero);
    reabre(Q_ConversaoDestino, "SEQUENCIAL_CONVERSAO", numero);
    t.tbs_Conversao->setTabVisible(!Q_ConversaoDestino.isEmpty());
    reabre(Q_TitulosAdiantamento, "sequencial_titulo_pagar", chave);
    t.tabTitulosAdiantamento->setTabVisible(!Q_TitulosAdiantamento.isEmpty());
    RG_OrigemChange(t.RG_Origem);
    habilita_origem_previsao();
}

// Opens a narrow set of fields for a title of origin P that is in Edit state, not being inserted,
// and whose approval status is N or V. In all other cases it returns without changing anything, so
// it never disables a field by itself.
void OrigemTitulo::habilita_origem_previsao()
{
    TF_Titulo_Pagar_Detalhe& t = tela_;
    db::Query& titulo = t.Titulo();
    const QString situacao = titulo.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString();
    if (titulo.state() != db::DataSet::State::Edit || titulo.fieldByName(QStringLiteral("ORIGEM")).asString() != QLatin1String("P")
        || (situacao != QLatin1String("N") && situacao != QLatin1String("V")))
        return;
    // The colour is applied after setEnabled so that it is worked out from the new state.
    for (QWidget* w : std::initializer_list<QWidget*>{t.DBDateEdit2, t.DBDateEdit3, t.DBEdit7, t.DBEdit1, t.DBEdit15}) {
        w->setEnabled(true);
        TF_Titulo_Pagar_Detalhe::pintaPorEstado(w);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{t.B_Especie, t.edmObservacao, t.edmObservacaoPagEletronico,
                                                      t.b_adiciona, t.b_modifica, t.b_exclui, t.RG_Origem})
        w->setEnabled(true);
    // Of the first seven items only index 3 stays selectable, and the size test covers a group
    // with fewer items. With eight items, 0 to 2 and 4 to 6 are turned off, 3 is turned on and 7
    // keeps the state mostra gave it.
    for (int i = 0; i <= 6 && i < t.RG_Origem->items().size(); ++i)
        t.RG_Origem->setItemEnabled(i, i == 3);
}

// Remembers the selection at the moment the group gains focus. RG_OrigemClick falls back to it, so
// after several clicks in one visit a refusal returns to the selection held on entry and not to
// the last one clicked.
void OrigemTitulo::RG_OrigemEnter(QObject*)
{
    tela_.oldOrigem = tela_.RG_Origem->itemIndex();
}

// Reacts to the choice of an origin and asks before the title leaves the invoice origins, items 0
// to 2. It works with the position in the group, whereas RG_OrigemChange reads the ORIGEM field,
// so reordering the items affects this method.
void OrigemTitulo::RG_OrigemClick(QObject*)
{
    TF_Titulo_Pagar_Detalhe& t = tela_;
    const int indice = t.RG_Origem->itemIndex();
    const bool comNota = indice >= 0 && indice <= 2;
    t.TabSheet6->setTabVisible(comNota);
    t.DBEdit20->setEnabled(!comNota);
    if (indice == 0 && t.editandoTitulo())
        t.Titulo().fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("M"));
    for (QWidget* w : std::initializer_list<QWidget*>{t.DBEdit2, t.DBEdit20})
        TF_Titulo_Pagar_Detalhe::pintaPorEstado(w);
    t.AjustaLocalCobranca();
    // No question is needed when the new origin still takes invoices, when there are none to lose,
    // or when the user has already agreed. An index of -1, meaning nothing selected, also ends
    // here.
    if (indice <= 2 || !Q_NotaEntrada.active() || Q_NotaEntrada.isEmpty() || liberar_)
        return;
    if (MessageDlg(QStringLiteral("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?"),
                   MsgDlgType::Warning, mbYes | mbNo)
        == mrYes) {
        // Only marks the wish. The database is left alone until the title is saved, so cancelling
        // the edit can still undo the decision through descartaLiberacao.
        liberar_ = true;
        return;
    }
    // On refusal both the group and the field go back, otherwise the record would keep an origin
    // the user has just turned down. The test for oldOrigem >= 0 avoids writing an empty origin
    // when nothing was selected on entry.
    t.RG_Origem->setItemIndex(t.oldOrigem);
    if (t.editandoTitulo() && t.oldOrigem >= 0)
        t.Titulo().fieldByName(QStringLiteral("ORIGEM")).setAsString(t.RG_Origem->values().value(t.oldOrigem));
    t.RG_Origem->update();
    FocaSePuder(t.RG_Origem);
}

// Cuts the two links through which a title reaches its invoices: the reference on the title and
// the due dates that point at it. The invoices themselves remain, and so do the links of a
// livestock settlement. If a statement throws, the reset at the end is not reached and the mark
// survives.
void OrigemTitulo::liberaNotas()
{
    const double chave = tela_.Titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    for (const char* sql : {"UPDATE SKORV_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL "
                            "WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR",
                            "DELETE FROM SKORV_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"}) {
        db::Query q;
        q.setSqlText(QLatin1String(sql));
        q.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(chave);
        q.execSql();
    }
    liberar_ = false;
}

// Forgets a confirmed release without touching the database. Afterwards the next move away from
// the invoice origins asks the question again.
void OrigemTitulo::descartaLiberacao()
{
    liberar_ = false;
}

// Derives the visible fields from the ORIGEM value in the record: M, T and A show the invoice tab,
// T also the contract fields unless CONTRATO_CAMBIO is set, and C the enrolment fields. It only
// reads the record, so calling it repeatedly does no harm.
void OrigemTitulo::RG_OrigemChange(QObject*)
{
    TF_Titulo_Pagar_Detalhe& t = tela_;
    const QString origem = t.Titulo().fieldByName(QStringLiteral("ORIGEM")).asString();
    const bool comNota = origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
    t.Label32->setVisible(comNota);
    t.TabSheet6->setTabVisible(comNota);
    const bool contrato = origem == QLatin1String("T")
                          && t.Titulo().fieldByName(QStringLiteral("CONTRATO_CAMBIO")).asInteger() == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{t.Label40, t.DBEdit18, t.B_Contrato})
        w->setVisible(contrato);
    // The enrolment controls are moved onto the places of the contract controls. The two sets
    // cannot overlap on screen because one needs origin C and the other T. pos() and move() are
    // relative to the parent widget, so both sets must share a parent for the places to match.
    const bool academico = origem == QLatin1String("C");
    for (QWidget* w : std::initializer_list<QWidget*>{t.lblDocumento, t.dbdtDocumento, t.b_Matricula}) {
        w->setVisible(academico);
        if (academico)
            w->move(w == t.lblDocumento ? t.Label40->pos() : w == t.dbdtDocumento ? t.DBEdit18->pos() : t.B_Contrato->pos());
    }
}

// Leads the user on to the contract number when leaving the group, under the same condition that
// makes RG_OrigemChange show DBEdit18. The two conditions should change together.
void OrigemTitulo::RG_OrigemExit(QObject*)
{
    TF_Titulo_Pagar_Detalhe& t = tela_;
    if (t.Titulo().fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("T")
        && t.Titulo().fieldByName(QStringLiteral("CONTRATO_CAMBIO")).asInteger() == 0)
        FocaSePuder(t.DBEdit18);
}

// Lets the user pick a contract of type FO, DP or CG that belongs to the title's supplier or names
// no supplier. DBEdit18Exit applies the same conditions to the stored number, so the two
// statements must stay in step or a contract picked here would be refused there.
void OrigemTitulo::B_ContratoClick(QObject*)
{
    TF_Titulo_Pagar_Detalhe& t = tela_;
    t.DBEdit18->setFocus(Qt::OtherFocusReason);
    TF_PesquisaGlobal5 pesquisa(&t);
    pesquisa.Parametros.byName(QStringLiteral("FORNECEDOR"))
        .setAsFloat(t.Titulo().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
    const QVariant contrato = pesquisa.Open(
        QStringLiteral("SELECT C.CODIGO_EMPRESA \"Empresa\", C.ID_CONTRATO \"Contrato\",\n"
                       "       NVL(C.CODIGO_FORNECEDOR, T.CODIGO_FORNECEDOR_TIT) \"Fornecedor\", C.DATA_EMISSAO \"Emissão\",\n"
                       "       C.DATA_VENCIMENTO \"Vencimento\", C.VALOR \"Valor\"\n"
                       "  FROM SKORV_FIN.CONTRATO C JOIN SKORV_FIN.TIPO_CONTRATO T ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
                       " WHERE T.TIPO IN ('FO', 'DP', 'CG')\n"
                       "   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :FORNECEDOR)\n"
                       " ORDER BY C.ID_CONTRATO"),
        2, 1, 1, pgWordSearch, QString());
    // A null result means that nothing was picked; the title is then neither changed nor put into
    // edit mode.
    if (contrato.isNull())
        return;
    if (!t.editandoTitulo())
        t.Titulo().edit();
    t.Titulo().fieldByName(QStringLiteral("ID_CONTRATO")).setValue(contrato);
}

// Checks the contract when the user leaves the field. Titles of another origin and titles with no
// contract pass, so the field may be left empty.
void OrigemTitulo::DBEdit18Exit(QObject*)
{
    TF_Titulo_Pagar_Detalhe& t = tela_;
    db::Query& titulo = t.Titulo();
    if (titulo.fieldByName(QStringLiteral("ORIGEM")).asString() != QLatin1String("T")
        || titulo.fieldByName(QStringLiteral("ID_CONTRATO")).isNull())
        return;
    db::Query q;
    q.setSqlText(QStringLiteral(
        "SELECT COUNT(*) FROM SKORV_FIN.CONTRATO C JOIN SKORV_FIN.TIPO_CONTRATO T ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
        " WHERE C.ID_CONTRATO = :p_id_contrato AND T.TIPO IN ('FO', 'DP', 'CG')\n"
        "   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :p_fornecedor)"));
    q.paramByName(QStringLiteral("p_id_contrato")).setAsFloat(titulo.fieldByName(QStringLiteral("ID_CONTRATO")).asFloat());
    q.paramByName(QStringLiteral("p_fornecedor")).setAsFloat(titulo.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
    q.open();
    // COUNT(*) yields one row even when nothing matches, so the field can be read without testing
    // for an empty result. On a title of supplier 15, a contract of supplier 12 counts 0 and is
    // refused, while one with no supplier counts 1 and is accepted.
    if (q.field(0).asInteger() > 0)
        return;
    MessageDlg(QStringLiteral("Este contrato não pertence a este fornecedor !"), MsgDlgType::Warning, mbOK);
    // Focus is returned before Abort(), because Abort() leaves the handler and nothing after it
    // would run.
    t.DBEdit18->setFocus(Qt::OtherFocusReason);
    Abort();
}

// Offers the enrolments whose course belongs to the title's company. ORDER BY 4, 2 refers to
// column positions, here the series description and then the year, so adding or moving a column in
// the SELECT changes the sorting.
void OrigemTitulo::b_MatriculaClick(QObject*)
{
    TF_Titulo_Pagar_Detalhe& t = tela_;
    t.dbdtDocumento->setFocus(Qt::OtherFocusReason);
    TF_PesquisaGlobal5 pesquisa(&t);
    pesquisa.Parametros.byName(QStringLiteral("EMPRESA"))
        .setAsFloat(t.Titulo().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    const QVariant matricula = pesquisa.Open(
        QStringLiteral("SELECT M.ID_MATRICULA \"Matricula\", M.ANO \"Ano\", C.ID_CURSO \"Código\",\n"
                       "       S.DESCRICAO \"Aluno\", C.DESCRICAO \"Situação\"\n"
                       "  FROM SKORV_ACAD.MATRICULA M JOIN SKORV_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE\n"
                       "  JOIN SKORV_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO\n"
                       " WHERE C.CODIGO_EMPRESA = :EMPRESA ORDER BY 4, 2"),
        1, 1, 1, pgWordSearch, QString());
    if (matricula.isNull())
        return;
    if (!t.editandoTitulo())
        t.Titulo().edit();
    // DOCUMENTO is written as text, hence the conversion of the enrolment number.
    t.Titulo().fieldByName(QStringLiteral("DOCUMENTO")).setAsString(matricula.toString());
}

// Works on the current row of the invoice grid. Both the button and the menu item end up here, and
// with no invoice, or with a key below 1, the click has no effect.
void OrigemTitulo::SpeedButton6Click(QObject*)
{
    if (!Q_NotaEntrada.active() || Q_NotaEntrada.isEmpty())
        return;
    const int nota = int(Q_NotaEntrada.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asInteger());
    if (nota < 1)
        return;
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada vencimentos(&tela_);
    // The invoice key has to be set before ShowModal, which does not return until the window is
    // closed.
    vencimentos.pb_Sequencial_Nota_Entrada = nota;
    vencimentos.ShowModal();
}

// Repeats the test of the button's state, which Q_NotaEntrada's afterOpen maintains, and that of
// the rows, so that a call arriving by another route never reads a key from an empty result.
void OrigemTitulo::B_AnexosNotaEntradaClick(QObject*)
{
    if (!tela_.findChild<SpeedButton*>(QStringLiteral("B_AnexosNotaEntrada"))->isEnabled() || Q_NotaEntrada.isEmpty())
        return;
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Mostra(
        Q_NotaEntrada.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat());
}

// Draws one cell of a conversion grid and makes the title on screen stand out among the others.
// With title 4711 open, the row whose CHAVE is 4711 appears bold and navy, other rows plain and
// black. The key is read from the current record of dados, so the grid must have that record on
// the row being drawn.
void OrigemTitulo::pintaConversao(QPainter* p, const QRect& r, GridColumn* c, const QStyleOptionViewItem& s,
                                  db::DataSet& dados)
{
    // Selection counts only while the grid has focus. It takes precedence over the marking of the
    // title's own row, which turns white and loses its bold as long as it is selected.
    const bool selecionada = (s.state & QStyle::State_Selected) && (s.state & QStyle::State_HasFocus);
    const bool propria = dados.fieldByName(QStringLiteral("CHAVE")).asFloat()
                         == tela_.Titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    // save and restore bracket the changes of font and pen, so that they do not leak into the next
    // cell drawn with the same painter.
    p->save();
    p->fillRect(r, selecionada ? s.palette.highlight() : s.palette.base());
    QFont fonte = s.font;
    fonte.setBold(!selecionada && propria);
    p->setFont(fonte);
    p->setPen(selecionada ? QColor(Qt::white) : propria ? QColor(0, 0, 128) : QColor(Qt::black));
    db::Field* campo = c->Field();
    // The text keeps a margin of 2 pixels on the left and right. A column without a field still
    // gets its background but no text.
    p->drawText(r.adjusted(2, 0, -2, 0), int(c->Alignment), campo ? campo->displayText() : QString());
    p->restore();
}

} // namespace skorv::payables
