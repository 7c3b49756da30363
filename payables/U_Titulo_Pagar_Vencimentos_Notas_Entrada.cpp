/*
 * Shows the payable titles of one entry invoice in a read-only grid. The constructor prepares the
 * query, its hooks and the data source, then builds the grid on them; nothing is read yet. The
 * caller sets pb_Sequencial_Nota_Entrada and shows the form, and FormShow opens the query. The
 * before-open hook passes the invoice to the query, and the after-open hook formats the amounts.
 */
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// ORIGEM is the text made by the CASE in kColunasTitulo, not the stored letter; a letter without a
// WHEN there gives an empty cell.
constexpr Column kColunas[] = {
    {.field = "ORIGEM", .caption = "Origem", .width = 110},
    {.field = "SEQUENCIAL_TITULO_PAGAR", .caption = "Chave", .width = 60},
    {.field = "CODIGO_ESPECIE", .caption = "Espécie", .width = 55},
    {.field = "NUMERO_TITULO", .caption = "Número Título", .width = 100},
    {.field = "DATA_EMISSAO", .caption = "Emissão", .width = 75},
    {.field = "DATA_VENCIMENTO", .caption = "Vencimento", .width = 75},
    {.field = "VALOR", .caption = "Valor", .width = 85, .alignment = Qt::AlignRight},
    {.field = "VALOR_ABERTO", .caption = "Aberto", .width = 85, .alignment = Qt::AlignRight},
    {.field = "VALOR_LIQUIDADO", .caption = "Liquidado", .width = 85, .alignment = Qt::AlignRight},
};

constexpr Control kTela[] = {
    {.name = "DBGrid1", .cls = "TDBGrid", .source = "DS_VencimentosNotaEntrada", .dock = Align::Client,
     .gridColumns = kColunas, .readOnly = true},
};

// The same columns for each set of titles.
const QString kColunasTitulo = QStringLiteral(
    "SELECT CASE T.ORIGEM WHEN 'M' THEN 'Notas de Entradas' WHEN 'T' THEN 'Contatos' WHEN 'A' THEN 'Adiantamentos'\n"
    "                     WHEN 'D' THEN 'Outras Despesas' WHEN 'P' THEN 'Previsões' WHEN 'C' THEN 'Acadêmico'\n"
    "                     WHEN 'O' THEN 'Conversão' WHEN 'L' THEN 'Folha de Pagamento' END ORIGEM,\n"
    "       T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO, T.NUMERO_TITULO, T.DATA_EMISSAO,\n"
    "       T.DATA_VENCIMENTO, T.VALOR,\n"
    "       SKORV_FIN.PKG_TITULO_PAGAR_VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, CURRENT_DATE) VALOR_ABERTO,\n"
    "       SKORV_FIN.PKG_TITULO_PAGAR_VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDADO\n");

} // namespace

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* AOwner)
    : TF_Single_Form5(AOwner)
{
    Q_VencimentosNotaEntrada = new db::Query(this);
    Q_VencimentosNotaEntrada->setObjectName(QStringLiteral("Q_VencimentosNotaEntrada"));
    // Both halves of the union start with kColunasTitulo, because their columns must agree in
    // number and order. The NOT EXISTS keeps a title that names the invoice and also has a
    // due-date row from appearing twice, as UNION ALL drops no duplicates. It looks at due-date
    // rows of any invoice, so a title listed under another invoice is left out of the first half
    // too.
    Q_VencimentosNotaEntrada->setSqlText(
        QStringLiteral("SELECT /* PRG #7927 */ X.* FROM (\n") + kColunasTitulo
        + QStringLiteral(
            "  FROM SKORV_FIN.TITULO_PAGAR T\n"
            "  JOIN SKORV_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
            "  JOIN SKORV_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
            " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
            "   AND NOT EXISTS (SELECT 1 FROM SKORV_MAT.VENCIMENTOS_NOTA V\n"
            "                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
            "UNION ALL\n")
        + kColunasTitulo
        + QStringLiteral(
            "  FROM SKORV_MAT.VENCIMENTOS_NOTA V\n"
            "  JOIN SKORV_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR\n"
            "  JOIN SKORV_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
            " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) X\n"
            " ORDER BY X.DATA_EMISSAO, X.DATA_VENCIMENTO"));
    Q_VencimentosNotaEntrada->beforeOpen = [this](db::DataSet& d) { Q_VencimentosNotaEntradaBeforeOpen(d); };
    Q_VencimentosNotaEntrada->afterOpen = [this](db::DataSet& d) { Q_VencimentosNotaEntradaAfterOpen(d); };
    // Must exist before buildScreen, since kTela refers to it by this name.
    DS_VencimentosNotaEntrada = new DataSource(QStringLiteral("DS_VencimentosNotaEntrada"), this,
                                               Q_VencimentosNotaEntrada);
    const ScreenControls c = buildScreen(this, kTela);
    setUpWindow(this, {.name = "F_Titulo_Pagar_Vencimentos_Notas_Entrada",
                       .cls = "TF_Titulo_Pagar_Vencimentos_Notas_Entrada",
                       .caption = "Vencimentos da Nota de Entrada", .width = 780, .height = 300});
    c.into(DBGrid1, "DBGrid1");
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // Closing first makes a second showing run the query again, with the invoice set by then.
    Q_VencimentosNotaEntrada->close();
    Q_VencimentosNotaEntrada->open();
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaBeforeOpen(db::DataSet&)
{
    // Both halves of the union use this one parameter name, so it is set once.
    Q_VencimentosNotaEntrada->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setAsInteger(pb_Sequencial_Nota_Entrada);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaAfterOpen(db::DataSet& d)
{
    // Done after opening, when the result's fields are there to format; 1234.5 then shows with a
    // thousands separator and two decimals.
    for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
        d.fieldByName(QLatin1String(campo)).setDisplayFormat(QStringLiteral(",0.00"));
}
