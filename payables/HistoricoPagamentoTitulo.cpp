/*
 * Shows what has been paid on a title: the history grid, the settled totals by currency, the open
 * amount, the cancellations and the printed report. prepara() installs SQL and handlers; mostra()
 * then runs for a title, storing the currency symbols in members, laying out panels and labels
 * from them and reopening the queries. Q_Baixa is shared: reabreBaixa() fills it with the full
 * history, while ValorPagoSemModalidade() reloads it with a narrowed one, which stays in the grid
 * until the next reabreBaixa(). The print button takes its captions from the labels as they stand
 * on the screen.
 */
#include "payables/HistoricoPagamentoTitulo.h"

#include "forms/U_Preview.h"
#include "frame/U_SKORV.h"
#include "payables/Recusa.h"
#include "payables/RelatorioHistoricoPagamento.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/ValoresTituloDetalhe.h"
#include "platform/ui/handlers.h"

#include <QPainter>

namespace skorv::payables {

using ui::MsgDlgType;

namespace {

// The five sets of the history: payments (not reversed), invoice settlements,
// invoice settlements awaiting approval, reversed payments and the reversals.
const QString SqlBaixa = QStringLiteral(
    "SELECT /*PRG #4044*/ X.*,\n"
    "       CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL\n"
    "            THEN (T.VALOR - ROUND(SKORV_FIN.PKG_TITULO_PAGAR_VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2))\n"
    "                 * SKORV_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)\n"
    "            ELSE SKORV_FIN.PKG_TITULO_PAGAR_VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) END VALOR_ABERTO,\n"
    "       SUM(CASE WHEN X.SITUACAO = 'Aprovado' THEN X.VALOR_LIQUIDO ELSE 0 END) OVER () VALOR_LIQUIDADO\n"
    "  FROM (\n"
    "SELECT 0 ESTORNO, 'Aprovado' SITUACAO, PAGAMENTO_TITULO.DATA, PAGAMENTO_TITULO.CODIGO_TIPO_BAIXA, PAGAMENTO_TITULO.USUARIO, PAGAMENTO_TITULO.DATA_CRIACAO,\n"
    "       NVL(CT.CODIGO_BANCO, 0) CODIGO_BANCO, NVL(CT.CODIGO_AGENCIA, '0') CODIGO_AGENCIA,\n"
    "       NVL(CT.NUMERO_CONTA, '0') NUMERO_CONTA, '(' || MB.CODIGO_ESPECIE_MOVIMENTO || ') ' || MB.DOCUMENTO DOCUMENTO,\n"
    "       NVL(PAGAMENTO_TITULO.ACRESCIMO1, 0) + NVL(PAGAMENTO_TITULO.ACRESCIMO2, 0) ACRESCIMOS, NVL(PAGAMENTO_TITULO.DESCONTO1, 0) + NVL(PAGAMENTO_TITULO.DESCONTO2, 0) DESCONTOS,\n"
    "       PAGAMENTO_TITULO.VALOR_LIQUIDO, PAGAMENTO_TITULO.VALOR_BRUTO, TP.DESCONTO_DIARIO, CASE WHEN MB.SITUACAO = 'C' THEN '*' END CONCILIADO,\n"
    "       I.CIFRA, PAGAMENTO_TITULO.VALOR_COTACAO, PAGAMENTO_TITULO.OBSERVACAO\n"
    "  FROM SKORV_FIN.PAGAMENTO_TITULO\n"
    "  JOIN SKORV_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR\n"
    "  LEFT JOIN SKORV_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PAGAMENTO_TITULO.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
    "  LEFT JOIN SKORV_FIN.CONTA_CORRENTE CT ON CT.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE\n"
    "  LEFT JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = PAGAMENTO_TITULO.CODIGO_INDICE\n"
    " WHERE PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "   AND NOT EXISTS (SELECT 1 FROM SKORV_FIN.ESTORNO_PAGAMENTO_TITULO EPT WHERE EPT.ID_PAGAMENTO_TITULO = PAGAMENTO_TITULO.ID_PAGAMENTO_TITULO)\n"
    "   /*FILTRO*/\n"
    "UNION ALL\n"
    "SELECT 0, 'Aprovado', F.DATA, F.CODIGO_TIPO_BAIXA, F.USUARIO, F.DATA_CRIACAO, NULL, NULL, NULL,\n"
    "       NVL((SELECT '(DEV-NF: ' || ND.NUMERO_NOTA || ')' FROM SKORV_MAT.NOTA_DEVOLUCAO_ABATIMENTO NDA\n"
    "              JOIN SKORV_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_DEVOLUCAO = NDA.SEQUENCIAL_NOTA_DEVOLUCAO\n"
    "             WHERE NDA.ID_PAGAMENTO_FATURA = F.ID_PAGAMENTO_FATURA LIMIT 1),\n"
    "           '(' || E.CODIGO_ESPECIE || ') ' || TP.NUMERO_TITULO),\n"
    "       NVL(F.ACRESCIMO1, 0) + NVL(F.ACRESCIMO2, 0), NVL(F.DESCONTO1, 0) + NVL(F.DESCONTO2, 0),\n"
    "       F.VALOR_LIQUIDO, F.VALOR_BRUTO, TP.DESCONTO_DIARIO, NULL,\n"
    "       (SELECT I.CIFRA FROM SKORV_FIN.INDICE I WHERE I.CODIGO_INDICE = CASE WHEN TP.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1\n"
    "               THEN C.MOEDA_ESTRANGEIRA1 ELSE C.MOEDA_NACIONAL END), 0, F.OBSERVACAO\n"
    "  FROM SKORV_FIN.PAGAMENTO_FATURA F\n"
    "  JOIN SKORV_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR\n"
    "  LEFT JOIN SKORV_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = TP.SEQUENCIAL_ESPECIE_TITULO\n"
    "  CROSS JOIN SKORV.CONFIG_SKORV C\n"
    " WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "UNION ALL\n"
    "SELECT 0, 'Aguardando Aprovação', W.DATA, W.CODIGO_TIPO_BAIXA, W.USUARIO, W.DATA_CRIACAO, NULL, NULL, NULL,\n"
    "       '(' || E.CODIGO_ESPECIE || ') ' || TP.NUMERO_TITULO,\n"
    "       NVL(W.ACRESCIMO1, 0) + NVL(W.ACRESCIMO2, 0), NVL(W.DESCONTO1, 0) + NVL(W.DESCONTO2, 0),\n"
    "       W.VALOR_LIQUIDO, W.VALOR_BRUTO, TP.DESCONTO_DIARIO, NULL,\n"
    "       (SELECT I.CIFRA FROM SKORV_FIN.INDICE I WHERE I.CODIGO_INDICE = CASE WHEN TP.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1\n"
    "               THEN C.MOEDA_ESTRANGEIRA1 ELSE C.MOEDA_NACIONAL END), 0, W.OBSERVACAO\n"
    "  FROM SKORV_GER.PAGAMENTO_FATURA_WF W\n"
    "  JOIN SKORV_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = W.SEQUENCIAL_TITULO_PAGAR\n"
    "  LEFT JOIN SKORV_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = TP.SEQUENCIAL_ESPECIE_TITULO\n"
    "  CROSS JOIN SKORV.CONFIG_SKORV C\n"
    " WHERE W.SEQUENCIAL_TITULO_PAGAR = :sequencial AND W.SITUACAO = 'P'\n"
    "UNION ALL\n"
    "SELECT 0, 'Aprovado', P.DATA, P.CODIGO_TIPO_BAIXA, P.USUARIO, P.DATA_CRIACAO,\n"
    "       NVL(CT.CODIGO_BANCO, 0), NVL(CT.CODIGO_AGENCIA, '0'), NVL(CT.NUMERO_CONTA, '0'),\n"
    "       '(' || MB.CODIGO_ESPECIE_MOVIMENTO || ') ' || MB.DOCUMENTO,\n"
    "       NVL(P.ACRESCIMO1, 0) + NVL(P.ACRESCIMO2, 0), NVL(P.DESCONTO1, 0) + NVL(P.DESCONTO2, 0),\n"
    "       P.VALOR_LIQUIDO, P.VALOR_BRUTO, TP.DESCONTO_DIARIO, CASE WHEN MB.SITUACAO = 'C' THEN '*' END,\n"
    "       I.CIFRA, P.VALOR_COTACAO, P.OBSERVACAO\n"
    "  FROM SKORV_FIN.ESTORNO_PAGAMENTO EP\n"
    "  JOIN SKORV_FIN.ESTORNO_PAGAMENTO_TITULO EPT ON EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO\n"
    "  JOIN SKORV_FIN.PAGAMENTO_TITULO P ON P.ID_PAGAMENTO_TITULO = EPT.ID_PAGAMENTO_TITULO\n"
    "  JOIN SKORV_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
    "  LEFT JOIN SKORV_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
    "  LEFT JOIN SKORV_FIN.CONTA_CORRENTE CT ON CT.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE\n"
    "  LEFT JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = P.CODIGO_INDICE\n"
    " WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "UNION ALL\n"
    "SELECT 1, 'Estornado', EP.DATA, P.CODIGO_TIPO_BAIXA, EP.USUARIO, EP.DATA_CRIACAO,\n"
    "       NVL(CT.CODIGO_BANCO, 0), NVL(CT.CODIGO_AGENCIA, '0'), NVL(CT.NUMERO_CONTA, '0'),\n"
    "       '(' || MB.CODIGO_ESPECIE_MOVIMENTO || ') ' || MB.DOCUMENTO,\n"
    "       NVL(P.ACRESCIMO1, 0) + NVL(P.ACRESCIMO2, 0), NVL(P.DESCONTO1, 0) + NVL(P.DESCONTO2, 0),\n"
    "       P.VALOR_LIQUIDO, P.VALOR_BRUTO, TP.DESCONTO_DIARIO, NULL, I.CIFRA, P.VALOR_COTACAO, EP.OBSERVACAO\n"
    "  FROM SKORV_FIN.ESTORNO_PAGAMENTO EP\n"
    "  JOIN SKORV_FIN.ESTORNO_PAGAMENTO_TITULO EPT ON EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO\n"
    "  JOIN SKORV_FIN.PAGAMENTO_TITULO P ON P.ID_PAGAMENTO_TITULO = EPT.ID_PAGAMENTO_TITULO\n"
    "  JOIN SKORV_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
    "  LEFT JOIN SKORV_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
    "  LEFT JOIN SKORV_FIN.CONTA_CORRENTE CT ON CT.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE\n"
    "  LEFT JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = P.CODIGO_INDICE\n"
    " WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "       ) X\n"
    "  JOIN SKORV_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "  CROSS JOIN SKORV.CONFIG_SKORV CFG\n"
    " ORDER BY X.DATA, X.DATA_CRIACAO");

// The foreign currencies the title was paid in, the first and the second
// one in the order of their first bank movement.
const QString SqlConfigSkorv = QStringLiteral(
    "SELECT /* PRG #4044 */ C.CONTA_MOEDA_INTERNACIONAL,\n"
    "       (SELECT M.CODIGO_INDICE FROM (SELECT P.CODIGO_INDICE, MIN(P.SEQUENCIAL_MOVIMENTO_BANCARIO) PRIMEIRO\n"
    "          FROM SKORV_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar\n"
    "           AND P.CODIGO_INDICE <> C.MOEDA_NACIONAL GROUP BY P.CODIGO_INDICE) M\n"
    "         ORDER BY M.PRIMEIRO LIMIT 1) MOEDA_INTERNACIONAL1,\n"
    "       (SELECT M.CODIGO_INDICE FROM (SELECT P.CODIGO_INDICE, MIN(P.SEQUENCIAL_MOVIMENTO_BANCARIO) PRIMEIRO\n"
    "          FROM SKORV_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar\n"
    "           AND P.CODIGO_INDICE <> C.MOEDA_NACIONAL GROUP BY P.CODIGO_INDICE) M\n"
    "         ORDER BY M.PRIMEIRO LIMIT 1 OFFSET 1) MOEDA_INTERNACIONAL2\n"
    "  FROM SKORV.CONFIG_SKORV C");

// Settled totals: payments by the currency paid (a reversed payment paid
// nothing), invoice settlements by the title's currency; no row for a title
// without payments.
const QString SqlResumo = QStringLiteral(
    "SELECT /* PRG #4044 */ R.N VALOR_LIQUIDADO_N,\n"
    "       CASE WHEN R.CONTA = 0 AND R.CE1 <> 0 THEN R.CE1 ELSE R.PE1 END VALOR_LIQUIDADO1_E,\n"
    "       CASE WHEN R.CONTA = 0 AND R.CE2 <> 0 THEN R.CE2 ELSE R.PE2 END VALOR_LIQUIDADO2_E\n"
    "  FROM (SELECT NVL(C.CONTA_MOEDA_INTERNACIONAL, 0) CONTA,\n"
    "               SUM(CASE WHEN X.ORIGEM = 'P' AND X.CODIGO_INDICE = C.MOEDA_NACIONAL THEN X.VALOR_LIQUIDO\n"
    "                        WHEN X.ORIGEM = 'F' AND T.CODIGO_INDICE <> NVL(C.MOEDA_ESTRANGEIRA1, -1) THEN X.VALOR_LIQUIDO\n"
    "                        ELSE 0 END) N,\n"
    "               SUM(CASE WHEN X.ORIGEM = 'P' AND X.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1 THEN X.VALOR_LIQUIDO\n"
    "                        WHEN X.ORIGEM = 'F' AND T.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1 THEN X.VALOR_LIQUIDO\n"
    "                        ELSE 0 END) CE1,\n"
    "               SUM(CASE WHEN X.ORIGEM = 'P' AND X.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA2 THEN X.VALOR_LIQUIDO\n"
    "                        WHEN X.ORIGEM = 'F' AND T.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA2 THEN X.VALOR_LIQUIDO\n"
    "                        ELSE 0 END) CE2,\n"
    "               SUM(CASE WHEN X.ORIGEM = 'P' AND X.CODIGO_INDICE = :moeda_internacional1 THEN X.VALOR_LIQUIDO ELSE 0 END) PE1,\n"
    "               SUM(CASE WHEN X.ORIGEM = 'P' AND X.CODIGO_INDICE = :moeda_internacional2 THEN X.VALOR_LIQUIDO ELSE 0 END) PE2\n"
    "          FROM (SELECT 'P' ORIGEM, P.CODIGO_INDICE, P.VALOR_LIQUIDO FROM SKORV_FIN.PAGAMENTO_TITULO P\n"
    "                 WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial AND NOT EXISTS (SELECT 1\n"
    "                       FROM SKORV_FIN.ESTORNO_PAGAMENTO_TITULO E WHERE E.ID_PAGAMENTO_TITULO = P.ID_PAGAMENTO_TITULO)\n"
    "                UNION ALL\n"
    "                SELECT 'F', NULL, F.VALOR_LIQUIDO FROM SKORV_FIN.PAGAMENTO_FATURA F\n"
    "                 WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial) X\n"
    "          JOIN SKORV_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "          CROSS JOIN SKORV.CONFIG_SKORV C\n"
    "         GROUP BY C.CONTA_MOEDA_INTERNACIONAL) R");

// Newest first, while the payment history runs from the oldest date on.
const QString SqlHistoricoCancelamento = QStringLiteral(
    "SELECT * FROM skorv_fin.historico_cancelamento_liquida\n"
    " WHERE tipo = 'P' AND id_documento = :sequencial_titulo ORDER BY data_criacao DESC");

// Blanks on both sides let it follow a caption directly: "Liquidado" with "USD" reads "Liquidado
// (USD) ". An empty symbol still produces the brackets, so a caller that wants none has to test
// first.
QString entreParenteses(const QString& simbolo) { return QStringLiteral(" (") + simbolo + QStringLiteral(") "); }

} // namespace

// Stores the screen by reference and touches nothing on it yet; SQL and handlers come with
// prepara().
HistoricoPagamentoTitulo::HistoricoPagamentoTitulo(TF_Titulo_Pagar_Detalhe& tela) : tela_(tela) {}

// Wiring alone, with no query opened here. The handlers capture this object, so it has to live as
// long as the screen can still fire them.
void HistoricoPagamentoTitulo::prepara()
{
    tela_.Q_Baixa->setSqlText(SqlBaixa);
    // Fires on any open of Q_Baixa, the one in ValorPagoSemModalidade() included, so the red rows
    // and the source of "Em Aberto" are worked out again there too.
    tela_.Q_Baixa->afterOpen = [this](db::DataSet& d) { Q_BaixaAfterOpen(d); };
    tela_.Q_ConfigSkorv->setSqlText(SqlConfigSkorv);
    tela_.Q_Resumo->setSqlText(SqlResumo);
    // Typed here because mostra() may bind null: a title paid just in national currency has no
    // foreign currency code, and a null value tells nothing about its type.
    tela_.Q_Resumo->paramByName(QStringLiteral("moeda_internacional1")).setDataType(db::FieldType::Float);
    tela_.Q_Resumo->paramByName(QStringLiteral("moeda_internacional2")).setDataType(db::FieldType::Float);
    // Formatting the columns blindly works because SqlResumo returns nothing but amounts. A column
    // of another kind added there would need leaving out here.
    tela_.Q_Resumo->afterOpen = [](db::DataSet& d) {
        for (int i = 0; i < d.fieldCount(); ++i)
            d.field(i).setDisplayFormat(QStringLiteral(",0.00"));
    };
    tela_.Q_HistoricoCancelamento->setSqlText(SqlHistoricoCancelamento);
    tela_.Q_HistoricoCancelamento->afterOpen = [](db::DataSet& d) {
        d.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    // Turned off so that the grid does not paint the cells itself; DBGrid1DrawColumnCell() paints
    // them and picks the text colour.
    tela_.DBGrid1->DefaultDrawing = false;
    tela_.DBGrid1->OnDrawColumnCell = [this](QPainter* p, const QRect& r, ui::GridColumn* c,
                                             const QStyleOptionViewItem& s) { DBGrid1DrawColumnCell(p, r, c, s); };
    ui::bindEvent(&tela_, "b_imprimir", ui::Event::Click, ui::NotifyEvent([this](QObject* s) { b_imprimirClick(s); }));
    // The menu entry obeys the button's state, which reabreBaixa() sets, so it does nothing for a
    // title without history.
    ui::bindEvent(&tela_, "Imprime2", ui::Event::Click, ui::NotifyEvent([this](QObject*) {
                      if (tela_.b_imprimir->isEnabled())
                          b_imprimirClick(tela_.b_imprimir);
                  }));
}

// The order counts: symbols first, then the two layout methods that read them, then the queries,
// with Q_ConfigSkorv before Q_Resumo because it supplies two of its parameters.
void HistoricoPagamentoTitulo::mostra()
{
    db::Query& titulo = tela_.Titulo();
    const QVariant chave = titulo.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
    db::Query q;
    // PAGA1 and PAGA2 are the symbols of the foreign currencies paid, ranked by their lowest bank
    // movement: EUR at movements 10 and 30 and USD at 20 give EUR, then USD. Reversed payments are
    // not left out of this ranking. SqlConfigSkorv ranks the codes in the same way; the two have
    // to change together, or captions and totals would speak of different currencies.
    q.setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ (SELECT N.CIFRA FROM SKORV_FIN.INDICE N WHERE N.CODIGO_INDICE = C.MOEDA_NACIONAL) NACIONAL,\n"
        "       (SELECT E.CIFRA FROM SKORV_FIN.INDICE E WHERE E.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1) ESTRANGEIRA1,\n"
        "       NVL(C.CONTA_MOEDA_INTERNACIONAL, 0) CONTA_MOEDA_INTERNACIONAL,\n"
        "       (SELECT I.CIFRA FROM (SELECT P.CODIGO_INDICE, MIN(P.SEQUENCIAL_MOVIMENTO_BANCARIO) PRIMEIRO\n"
        "          FROM SKORV_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = :CHAVE\n"
        "           AND P.CODIGO_INDICE <> C.MOEDA_NACIONAL GROUP BY P.CODIGO_INDICE) M\n"
        "          JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = M.CODIGO_INDICE ORDER BY M.PRIMEIRO LIMIT 1) PAGA1,\n"
        "       (SELECT I.CIFRA FROM (SELECT P.CODIGO_INDICE, MIN(P.SEQUENCIAL_MOVIMENTO_BANCARIO) PRIMEIRO\n"
        "          FROM SKORV_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = :CHAVE\n"
        "           AND P.CODIGO_INDICE <> C.MOEDA_NACIONAL GROUP BY P.CODIGO_INDICE) M\n"
        "          JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = M.CODIGO_INDICE ORDER BY M.PRIMEIRO LIMIT 1 OFFSET 1) PAGA2\n"
        "  FROM SKORV.CONFIG_SKORV C"));
    q.paramByName(QStringLiteral("CHAVE")).setAsFloat(chave.toDouble());
    q.open();
    // The row comes from the configuration, so a title without payments still has one; its PAGA
    // columns are then null.
    temLinha_ = !q.isEmpty();
    // The fields are read by position, so the column order of the SELECT above is fixed by these
    // lines. Without a row the members are emptied, which keeps the previous title's symbols from
    // staying behind.
    simboloNacional_ = temLinha_ ? q.field(0).asString() : QString();
    simboloEstrangeira1_ = temLinha_ ? q.field(1).asString() : QString();
    contaMoedaInternacional_ = temLinha_ ? int(q.field(2).asInteger()) : 0;
    simboloPago1_ = temLinha_ ? q.field(3).asString() : QString();
    simboloPago2_ = temLinha_ ? q.field(4).asString() : QString();
    if (temLinha_) {
        tela_.lbMoedaNacional->setText(QStringLiteral("Moeda Nacional") + entreParenteses(simboloNacional_));
        tela_.LbNacional->setText(QStringLiteral("Liquidado") + entreParenteses(simboloNacional_));
        // Provisional text: paineisPorMoeda() replaces it for a title in foreign currency and
        // hides the panel for others.
        tela_.lbMoedaEstrangeira->setText(titulo.fieldByName(QStringLiteral("CIFRA")).asString());
    }
    // Both methods use the members filled above and would lay out the previous title if called
    // earlier.
    paineisPorMoeda();
    linhasEstrangeiras();

    reabreBaixa();

    tela_.Q_ConfigSkorv->close();
    tela_.Q_ConfigSkorv->paramByName(QStringLiteral("sequencial_titulo_pagar")).setAsFloat(chave.toDouble());
    tela_.Q_ConfigSkorv->open();
    tela_.Q_Resumo->close();
    // Null when no foreign currency was paid. The comparison in SqlResumo then matches no payment
    // and that sum comes out as 0.
    tela_.Q_Resumo->paramByName(QStringLiteral("moeda_internacional1"))
        .setValue(tela_.Q_ConfigSkorv->fieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).value());
    tela_.Q_Resumo->paramByName(QStringLiteral("moeda_internacional2"))
        .setValue(tela_.Q_ConfigSkorv->fieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).value());
    tela_.Q_Resumo->paramByName(QStringLiteral("sequencial")).setAsFloat(chave.toDouble());
    // For the foreign totals SqlResumo prefers the configured currencies while
    // CONTA_MOEDA_INTERNACIONAL is 0 and their sum is not zero; otherwise it takes the currencies
    // actually paid. With the flag at 0 and 200 settled in MOEDA_ESTRANGEIRA1 the first total is
    // 200 from CE1; with the flag at 1 it is whatever PE1 holds.
    tela_.Q_Resumo->open();
    tela_.Q_Cotacao->close();
    tela_.Q_Cotacao->open();
}

void HistoricoPagamentoTitulo::reabreBaixa()
{
    db::Query& b = *tela_.Q_Baixa;
    b.close();
    // The text is set again on each call because ValorPagoSemModalidade() leaves its filter in the
    // query. sql_baixa therefore has to hold the complete, unfiltered statement by now. Parameters
    // follow the text they belong to.
    b.setSqlText(tela_.sql_baixa);
    // Taken from DataServidor() and not from the local clock, since the open amount and the
    // currency rate are worked out for this day.
    b.paramByName(QStringLiteral("HOJE")).setAsDate(DataServidor().date());
    b.paramByName(QStringLiteral("sequencial"))
        .setAsFloat(tela_.Titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    b.open();
    // Printing depends on the full history, and the Imprime2 entry follows this same state.
    tela_.b_imprimir->setEnabled(!b.isEmpty());
}

void HistoricoPagamentoTitulo::paineisPorMoeda()
{
    db::Query& titulo = tela_.Titulo();
    const QVariant nacional = ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    // A title counts as foreign when its currency code differs from the configured national one;
    // the codes are compared as numbers.
    const bool estrangeiro = titulo.fieldByName(QStringLiteral("CODIGO_INDICE")).asFloat() != nacional.toDouble();
    tela_.pCotacao->setVisible(estrangeiro);
    tela_.pMoedaEstrangeira->setVisible(estrangeiro);
    // The national panel takes 608 pixels alone and gives up 199 of them when the foreign panel
    // stands beside it.
    tela_.pMoedaNacional->setFixedWidth(estrangeiro ? 409 : 608);
    if (estrangeiro) {
        tela_.lbMoedaEstrangeira->setText(
            tela_.valores_->CifraMoeda(titulo.fieldByName(QStringLiteral("CODIGO_INDICE")).value()));
        // With the international account flag at 1 the caption also names the first currency paid:
        // a title in EUR paid in USD reads "EUR (USD) ".
        if (temLinha_ && !simboloPago1_.isEmpty() && contaMoedaInternacional_ == 1)
            tela_.lbMoedaEstrangeira->setText(tela_.lbMoedaEstrangeira->text() + entreParenteses(simboloPago1_));
    }
}

// Decides which of the two foreign "Liquidado" lines are shown and under which symbol, then moves
// "Em Aberto" up or down to close the gap.
void HistoricoPagamentoTitulo::linhasEstrangeiras()
{
    // Caption and value are shown or hidden together. A hidden caption keeps its old text, so its
    // visibility has to be checked before the text is used, as the print click does by passing
    // both.
    auto linha = [](ui::Label* legenda, QWidget* valor, bool visivel, const QString& texto) {
        legenda->setVisible(visivel);
        valor->setVisible(visivel);
        if (visivel)
            legenda->setText(texto);
    };
    const QString liquidado = QStringLiteral("Liquidado");
    if (!temLinha_) {
        linha(tela_.LbEstrangeira1, tela_.DBText9, false, liquidado);
    } else if (simboloEstrangeira1_.isEmpty() && contaMoedaInternacional_ == 0 && simboloPago1_.isEmpty()) {
        // No foreign currency configured, none paid and the account flag at 0: there is nothing
        // foreign to show.
        linha(tela_.LbEstrangeira1, tela_.DBText9, false, liquidado);
        linha(tela_.LbEstrangeira2, tela_.DBText10, false, liquidado);
    } else if (contaMoedaInternacional_ != 1 && simboloPago1_.isEmpty()) {
        // Nothing foreign has been paid yet and the flag is not 1, so the configured currency
        // names the first line.
        linha(tela_.LbEstrangeira1, tela_.DBText9, true, liquidado + entreParenteses(simboloEstrangeira1_));
        linha(tela_.LbEstrangeira2, tela_.DBText10, false, liquidado);
    } else {
        // Here the currencies paid name the lines: with just one of them the second line is
        // hidden. With the flag at 1 and nothing foreign paid, both are.
        linha(tela_.LbEstrangeira1, tela_.DBText9, !simboloPago1_.isEmpty(), liquidado + entreParenteses(simboloPago1_));
        linha(tela_.LbEstrangeira2, tela_.DBText10, !simboloPago2_.isEmpty(), liquidado + entreParenteses(simboloPago2_));
    }
    // "Em Aberto" stands under the last line shown.
    int y = tela_.LbNacional->y() + 20;
    // The later label wins, as the loop runs from top to bottom: with the first at y 50 and the
    // second hidden, "Em Aberto" goes to 70. isHidden() is asked instead of isVisible(), which
    // would also be false while the window itself is not on screen yet.
    for (ui::Label* l : {tela_.LbEstrangeira1, tela_.LbEstrangeira2})
        if (!l->isHidden())
            y = l->y() + 20;
    // Just the height changes; both keep their horizontal place.
    tela_.Label_EmAberto->move(tela_.Label_EmAberto->x(), y);
    tela_.DBText11->move(tela_.DBText11->x(), y);
}

void HistoricoPagamentoTitulo::Q_BaixaAfterOpen(db::DataSet& d)
{
    // The amounts get two decimals whatever the currency of the title.
    for (const char* c : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO",
                          "VALOR_LIQUIDADO"})
        d.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    // The marks are row numbers of the previous result and mean nothing for the new one.
    estornos_.clear();
    int linha = 0;
    // Rows are counted from 0 in query order, so that they match index.row() when the grid is
    // painted. If the third record is a reversal, the set holds 2. Sorting the grid apart from the
    // query would colour the wrong rows.
    ui::forEachRecord(&d, [&] {
        if (d.fieldByName(QStringLiteral("ESTORNO")).asInteger() == 1)
            estornos_.insert(linha);
        // Counted for payments and reversals alike, since both take up a row of the grid.
        ++linha;
    });
    // "Em Aberto": the history's open amount, or the list's updated value without history.
    if (d.isEmpty()) {
        tela_.DBText11->setDataSource(tela_.DS_TituloPagar);
        tela_.DBText11->setDataField(QStringLiteral("VALOR_ATUALIZADO"));
    } else {
        // SqlBaixa repeats the title's open amount on each row, so the figure does not depend on
        // which record is current.
        tela_.DBText11->setDataSource(tela_.DS_Baixa);
        tela_.DBText11->setDataField(QStringLiteral("VALOR_ABERTO"));
    }
}

void HistoricoPagamentoTitulo::DBGrid1DrawColumnCell(QPainter* painter, const QRect& rect, ui::GridColumn*,
                                                     const QStyleOptionViewItem& state)
{
    QColor cor = Qt::black;
    // The selection is tested first, so a reversal under the cursor of a focused grid is written
    // in white rather than red on the highlight. Once the grid loses the focus, the selected
    // reversal is red again.
    if ((state.state & QStyle::State_Selected) && tela_.DBGrid1->hasFocus())
        cor = Qt::white;
    else if (estornos_.contains(state.index.row()))
        cor = Qt::red;
    // With DefaultDrawing off this call is what puts the cell's content on the screen; without it
    // the cells would stay empty.
    tela_.DBGrid1->DefaultDrawColumnCell(painter, rect, state, cor);
}

// Not part of mostra(): the cancellations are loaded by their own call, for the title current at
// that moment.
void HistoricoPagamentoTitulo::reabreCancelamentos()
{
    db::Query& q = *tela_.Q_HistoricoCancelamento;
    q.close();
    q.paramByName(QStringLiteral("sequencial_titulo"))
        .setAsFloat(tela_.Titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    q.open();
}

// Adds up the gross values of the history after leaving out the payments tied to a modality. It
// has a side effect: Q_Baixa, and with it the grid, is left on the narrowed rows, and the print
// button is not updated.
double HistoricoPagamentoTitulo::ValorPagoSemModalidade()
{
    db::Query& b = *tela_.Q_Baixa;
    b.close();
    b.setSqlText(tela_.sql_baixa);
    // In SqlBaixa the mark stands in the first SELECT of the union, so the condition narrows the
    // payments that were not reversed and leaves the other four sets as they are. It names
    // pagamento_titulo in full, which is why that SELECT must go on using the table without an
    // alias.
    SubstituiNoSQL(b, QStringLiteral("/*FILTRO*/"),
                   QStringLiteral("AND pagamento_titulo.id_titulo_pagar_modalidade is null"));
    b.paramByName(QStringLiteral("HOJE")).setAsDate(DataServidor().date());
    b.paramByName(QStringLiteral("sequencial"))
        .setAsFloat(tela_.Titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    b.open();
    // Stays 0 when the history is empty.
    double total = 0;
    ui::forEachRecord(&b, [&] {
        const double bruto = b.fieldByName(QStringLiteral("VALOR_BRUTO")).asFloat();
        // A reversed payment appears twice, once as approved and once as reversed, and the minus
        // sign cancels the pair: 500 kept plus 200 paid and reversed gives 500 + 200 - 200 = 500.
        total += b.fieldByName(QStringLiteral("ESTORNO")).asInteger() == 1 ? -bruto : bruto;
    });
    return total;
}

void HistoricoPagamentoTitulo::b_imprimirClick(QObject*)
{
    // Tested here although the button is disabled for an empty history, because
    // ValorPagoSemModalidade() can reopen Q_Baixa without touching the button. The lines below
    // count on Recusa() ending the click.
    if (tela_.Q_Baixa->isEmpty())
        Recusa(QStringLiteral("Não há Dados para Imprimir! "), MsgDlgType::Information);
    TRelatorioHistoricoPagamento relatorio(tela_);
    // The report's summary copies captions and visibility from the labels, so linhasEstrangeiras()
    // must have run for this title.
    relatorio.ajustaResumo(tela_.LbEstrangeira1->isHidden(), tela_.LbNacional->isHidden(), tela_.LbNacional->text(),
                           tela_.LbEstrangeira1->text());
    // Declared after relatorio and therefore destroyed before it, so the preview does not outlive
    // the report it was given. The unique_ptr frees the window at the end of the click instead of
    // leaving it to its parent, the detail screen.
    std::unique_ptr<TF_Preview> previa(ui::Form::create<TF_Preview>(&tela_));
    previa->Execute(&relatorio.RB_Relatorio);
}

} // namespace skorv::payables
