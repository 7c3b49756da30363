/*
 * Shows the interest on the invoices linked to an exchange contract and recalculates it row by row
 * with a formula kept in the database. Abre loads the rows with an interest worked out in SQL;
 * Calcula reloads them and replaces that interest. For each row to be calculated, the workbook is
 * cleared, given one named cell per variable, filled from the row's columns and evaluated, and the
 * result is posted into the cached row. The rows, the variable list and the workbook are shared by
 * these steps, so their order matters.
 */
#include "exchange/DesagioContrato.h"

#include "exchange/U_ContratoCambioDetalhe.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/sheet/xlsxfile.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenbuilder.h"

#include <QScopeGuard>

using namespace skorv;
using namespace skorv::ui;

namespace {

// The field names are the aliases of kSqlDesagio. The two interest columns hold first the query's
// values and then those posted by Calcula.
constexpr Column kColunas[] = {
    {.field = "DATA_VINCULADA", .caption = "Data Vinculada", .width = 100},
    {.field = "ORDEM_VENDA", .caption = "Ordem Venda", .width = 110},
    {.field = "INVOICE", .caption = "Invoice", .width = 110},
    {.field = "DATA_LIQUIDACAO", .caption = "Data Liquidação", .width = 100},
    {.field = "PERIODO", .caption = "Período", .width = 70, .alignment = Qt::AlignRight},
    {.field = "JUROS_MOEDA", .caption = "Juros", .width = 120, .alignment = Qt::AlignRight},
    {.field = "JUROS_REAIS", .caption = "Juros (R$)", .width = 120, .alignment = Qt::AlignRight},
};

constexpr Control kTela[] = {
    {.name = "cxGridDesagio", .cls = "TcxGrid", .parent = "tsDesagio", .dock = Align::Client},
    {.name = "cxGridDesagioDBTableView1", .cls = "TcxGridDBTableView", .parent = "cxGridDesagio",
     .source = "DS_Desagio", .gridColumns = kColunas},
};

// One row per link and receipt; the interest shown until the tab calculates
// it is the product's TAC per day over the anticipation period.
const char* const kSqlDesagio[] = {
    "SELECT X.*, ROUND(X.VALOR * NVL(X.PERIODO, 0) * NVL(X.TAC_DIA, 0) / 100, 2) JUROS_MOEDA,",
    "       ROUND(ROUND(X.VALOR * NVL(X.PERIODO, 0) * NVL(X.TAC_DIA, 0) / 100, 2) * X.VALOR_CAMBIO, 2) JUROS_REAIS",
    "  FROM (SELECT M.ID_MOVIMENTO_CONTRATO_CAMBIO, RF.ID_RECEBIMENTO_FATURA,",
    "               M.DATA_MOVIMENTO DATA_VINCULADA, M.DATA_MOVIMENTO DATA_VINCULACAO,",
    "               OV.NUMERO_REFERENCIA_FRIGORIFICO ORDEM_VENDA, INV.NUMERO_INVOICE INVOICE, INV.ID_INVOICE,",
    "               M.DATA_LIQUIDACAO,",
    "               CASE WHEN M.DATA_LIQUIDACAO IS NULL OR C.DATA_CREDITO IS NULL THEN 0",
    "                    ELSE CAST(M.DATA_LIQUIDACAO AS DATE) - CAST(C.DATA_CREDITO AS DATE) END PERIODO,",
    "               CASE WHEN M.DATA_LIQUIDACAO IS NULL OR C.DATA_CREDITO IS NULL THEN 0",
    "                    ELSE CAST(M.DATA_LIQUIDACAO AS DATE) - CAST(C.DATA_CREDITO AS DATE) END DIAS_ANTECIPACAO,",
    "               PF.TAC, PF.TAC / 360 TAC_DIA, M.VALOR,",
    "               CASE WHEN C.VALOR_CAMBIO > 0 THEN C.VALOR_CAMBIO",
    "                    WHEN TR.VALOR_FECHAMENTO_CAMBIO > 0 THEN TR.VALOR_FECHAMENTO_CAMBIO",
    "                    ELSE SKORV_FIN.VALOR_INDICE(C.MOEDA, C.DATA_CONTRATO) END VALOR_CAMBIO,",
    "               R.FORMULA, R.FORMULA_VALIDA, R.ID_ROTINA_CALCULO, R.NOME_ROTINA,",
    "               PF.INICIO_VIGENCIA, PF.PERCENTUAL_CDI, PF.SPREAD, PF.OUTRAS_TARIFAS,",
    "               PF.TARIFA TARIFA_TITULO, PF.TAXA OUTRAS_TAXAS,",
    "               C.DATA_CREDITO DATA_LIBERACAO, NVL(C.DATA_CREDITO, CAST(TRUNC(SYSDATE()) AS TIMESTAMP)) DATA_INDICE,",
    "               (SELECT MI.VALOR FROM SKORV_FIN.MOVIMENTO_INDICE MI",
    "                 WHERE MI.CODIGO_INDICE = PR.PRODUTO_FINANCEIRO_COD_INDICE",
    "                   AND MI.DATA = TRUNC(NVL(C.DATA_CREDITO, CAST(SYSDATE() AS TIMESTAMP)))) VALOR_CDI,",
    "               SUM(CASE WHEN RF.ID_RECEBIMENTO_FATURA IS NOT NULL THEN M.VALOR ELSE 0 END) OVER () VALOR_LIQUIDACAO",
    "          FROM SKORV_FIN.MOVIMENTO_CONTRATO_CAMBIO M",
    "         INNER JOIN SKORV_VEN.INVOICE INV ON INV.ID_INVOICE = M.ID_INVOICE",
    "         INNER JOIN SKORV_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = INV.ID_ORDEM_VENDA",
    "         INNER JOIN SKORV_FIN.CONTRATO_CAMBIO C ON C.ID_CONTRATO_CAMBIO = M.ID_CONTRATO_CAMBIO",
    "         INNER JOIN SKORV_FIN.PARAMETROS PR ON PR.CODIGO_EMPRESA = C.CODIGO_EMPRESA",
    "          LEFT JOIN SKORV_FIN.RECEBIMENTO_FATURA RF",
    "                 ON RF.ID_MOVIMENTO_CONTRATO_CAMBIO = M.ID_MOVIMENTO_CONTRATO_CAMBIO",
    "          LEFT JOIN SKORV_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER",
    "          LEFT JOIN SKORV_FIN.PRODUTO_FINANCEIRO PF ON PF.ID_PRODUTO_FINANCEIRO = C.ID_PRODUTO_FINANCEIRO",
    "          LEFT JOIN SKORV_FIN.ROTINA_CALCULO R ON R.ID_ROTINA_CALCULO = PF.ID_ROTINA_CALCULO",
    "         WHERE M.ID_CONTRATO_CAMBIO = :id_contrato_cambio) X",
    " ORDER BY X.DATA_VINCULADA, X.ID_MOVIMENTO_CONTRATO_CAMBIO, X.ID_RECEBIMENTO_FATURA",
};

// Name of the cell that holds the formula and gives back its result; it is B1 in each workbook
// prepared.
const QString kResultado = QStringLiteral("RESULTADO_FORMULA");
constexpr quint32 kAzul = 0x0000FF;

} // namespace

DesagioContrato::DesagioContrato(TF_ContratoCambioDetalhe* editor) : QObject(editor), editor_(editor)
{
    Q_Desagio = new db::Query(editor);
    Q_Desagio->setObjectName(QStringLiteral("Q_Desagio"));
    QStringList sql;
    for (const char* linha : kSqlDesagio)
        sql << QString::fromLatin1(linha);
    Q_Desagio->setSql(sql);
    Q_Desagio->paramByName(QStringLiteral("id_contrato_cambio")).setDataType(db::FieldType::Float);
    // The calculated interest stays in the rows' own buffer.
    Q_Desagio->setCachedUpdates(true);
    // UPD_Desagio gets no SQL statements in this class, in keeping with interest that is only
    // shown.
    Q_Desagio->setUpdateObject(&UPD_Desagio);
    Q_Desagio->afterOpen = [](db::DataSet& d) {
        for (const char* f : {"JUROS_MOEDA", "JUROS_REAIS"})
            d.fieldByName(QString::fromLatin1(f)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    DS_Desagio = new DataSource(QStringLiteral("DS_Desagio"), editor, Q_Desagio);
    Q_CamposFormula = new db::Query(editor);
    Q_CamposFormula->setObjectName(QStringLiteral("Q_CamposFormula"));
    // Each NOME becomes a named cell that a formula can use. It gets a value only if a column of
    // kSqlDesagio bears the same name.
    Q_CamposFormula->setSqlText(QStringLiteral("SELECT NOME FROM SKORV_FIN.V_VARIAVEIS_CALCULO_CUSTO "
                                               "WHERE OPERACAO = 'ACE_ACC_CP'"));

    // The grid's table refers to DS_Desagio by name, so the screen is built after that data source
    // exists.
    const ScreenControls c = buildScreen(editor, kTela);
    c.into(cxGridDesagioDBTableView1, "cxGridDesagioDBTableView1");
}

// Has to run before Calcula, which writes to this path. The name is fixed, so a later calculation
// replaces the file of an earlier one.
void DesagioContrato::DefineArquivo()
{
    ArquivoPlanilha = PastaTemporaria() + QStringLiteral("calculos_juros_ACC_ACE.xls");
}

// Reopening drops the interest posted by an earlier Calcula and brings back the query's own. For
// example, 10000 over 30 days at a TAC of 7.2 gives 7.2 / 360 = 0.02 a day and 10000 * 30 * 0.02 /
// 100 = 60.00, or 300.00 in reais at a rate of 5.
void DesagioContrato::Abre()
{
    Q_Desagio->close();
    Q_Desagio->paramByName(QStringLiteral("id_contrato_cambio"))
        .setValue(editor_->Contrato().fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).asFloat());
    Q_Desagio->open();
}

// Starts from fresh rows, stops on a formula marked as faulty, and then posts an interest into
// each row. A row whose formula is not valid, or whose index has no positive value for the date,
// gets 0 in place of the query's interest.
void DesagioContrato::Calcula()
{
    Abre();
    if (Q_Desagio->isEmpty())
        return;
    auto campo = [this](const char* nome) -> db::Field& { return Q_Desagio->fieldByName(QString::fromLatin1(nome)); };
    Q_Desagio->first();
    // Looking at the first row is enough, because the routine comes from the contract's product
    // and is the same on each row. A blank formula is not refused here; its rows simply go on to
    // receive 0 unless it is marked valid.
    if (campo("FORMULA_VALIDA").asString() != u"S" && !campo("FORMULA").asString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Fórmula ") + campo("ID_ROTINA_CALCULO").asString() + QStringLiteral(" - ")
                       + campo("NOME_ROTINA").asString()
                       + QStringLiteral(" está com erros. Por favor, acessar o cadastro de fórmulas e corrigir o "
                                        "problema"),
                   MsgDlgType::Warning, mbOK);
        Abort();
    }
    // The index date and value depend on the contract and its company, not on the invoice, so one
    // warning serves for the whole loop.
    bool avisouIndice = false;
    bool calculou = false;
    Q_Desagio->disableControls();
    // Runs on the way out even if a calculation throws; otherwise the grid would stay cut off from
    // its rows. The cursor returns to the first row before the controls are enabled again.
    const auto reativa = qScopeGuard([this] {
        Q_Desagio->first();
        Q_Desagio->enableControls();
    });
    for (; !Q_Desagio->eof(); Q_Desagio->next()) {
        double juros = 0;
        if (campo("FORMULA_VALIDA").asString() == u"S") {
            if (campo("VALOR_CDI").asFloat() <= 0) {
                if (!avisouIndice)
                    MessageDlg(QStringLiteral("É Necessário informar a movimentação do indice na data (")
                                   + fmt::dateToStr(campo("DATA_INDICE").asDate()) + u')',
                               MsgDlgType::Warning, mbOK);
                avisouIndice = true;
            } else {
                // The order is fixed: clear and name the cells, load the values and the formula,
                // calculate, then read the result. Without the clearing, a column that is null in
                // this row would leave the previous row's value in the formula.
                PreparaPlanilhaJuros();
                CarregaVariaveisJuros(*Q_Desagio);
                xls.calculate();
                juros = xls.nameNumber(kResultado);
                calculou = true;
            }
        }
        Q_Desagio->edit();
        campo("JUROS_MOEDA").setAsFloat(juros);
        // Neither amount is rounded here, unlike in the query; only the display format shows two
        // decimals. An interest of 60.125 at 5.2 is kept as 312.65, while the query would round to
        // 60.13 first and arrive at 312.68.
        campo("JUROS_REAIS").setAsFloat(juros * campo("VALOR_CAMBIO").asFloat());
        Q_Desagio->post();
    }
    // The file holds the last row's workbook; a file that cannot be
    // written does not keep the interest from being shown.
    if (calculou) {
        try {
            sheet::writeXlsx(xls, ArquivoPlanilha);
        } catch (const Exception&) {
        }
    }
}

// Lays out the empty workbook: labels in column A, named cells in column B. It leaves
// Q_CamposFormula open, and CarregaVariaveisJuros depends on that when it walks the same list
// again.
void DesagioContrato::PreparaPlanilhaJuros()
{
    xls.clearSheet();
    Q_CamposFormula->close();
    Q_CamposFormula->open();
    Q_CamposFormula->first();
    DefineNomePlanilha(kResultado, QStringLiteral("B"), 1, 0, QString(), 0);
    // Row 1 belongs to the result, so three variables take B2, B3 and B4.
    int linha = 2;
    for (; !Q_CamposFormula->eof(); Q_CamposFormula->next())
        DefineNomePlanilha(Q_CamposFormula->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("B"),
                           linha++, 0, QString(), 0);
}

// Binds a name to one cell and optionally gives it a label, a formula or a number. linha counts
// from 1 as in a cell address, while colunaRotulo counts from 0, with -1 for no label.
void DesagioContrato::DefineNomePlanilha(const QString& nome, const QString& coluna, int linha, int colunaRotulo,
                                         const QString& formula, double valor)
{
    // The dollar signs make the reference absolute, as in $B$2, so the name does not shift with
    // the cell that uses it.
    xls.defineName(nome, xls.sheetName() + QStringLiteral("!$") + coluna + u'$' + QString::number(linha));
    // The text position counts rows from 0, hence linha - 1: the label of B2 goes to row index 1,
    // column index 0.
    if (colunaRotulo != -1)
        xls.setText({linha - 1, colunaRotulo}, nome + u':', kAzul);
    if (!formula.isEmpty())
        xls.setNameFormula(nome, TextoEmUmaLinha(formula));
    // 0 means that no number is given, so the cell stays empty; a real zero cannot be written
    // through this parameter.
    if (valor != 0)
        xls.setNameNumber(nome, valor);
}

// Copies the row's columns into the cells of the same name and puts the formula in last. A
// variable without a matching column, or whose column is null, keeps its empty cell.
void DesagioContrato::CarregaVariaveisJuros(db::DataSet& linha)
{
    for (Q_CamposFormula->first(); !Q_CamposFormula->eof(); Q_CamposFormula->next()) {
        const QString nome = Q_CamposFormula->fieldByName(QStringLiteral("NOME")).asString();
        for (int i = 0; i < linha.fieldCount(); ++i) {
            db::Field& f = linha.field(i);
            // The server folds the names of the row's columns to lower case;
            // the variables name them as the routine register writes them.
            if (f.fieldName().toUpper() != nome || f.isNull())
                continue;
            // The guard is per value: a text that does not read as a number leaves only that
            // variable empty, and the loading goes on with the next.
            try {
                switch (f.dataType()) {
                case db::FieldType::Date:
                // Dates go in as day serials, so a formula can subtract two of them and get a
                // number of days.
                case db::FieldType::DateTime: xls.setNameNumber(nome, sheet::daySerial(f.asDateTime())); break;
                case db::FieldType::String:
                case db::FieldType::Memo: xls.setNameNumber(nome, fmt::strToFloat(f.asString())); break;
                default: xls.setNameNumber(nome, f.asFloat()); break;
                }
            } catch (const Exception&) {
            }
        }
    }
    const QString formula = linha.fieldByName(QStringLiteral("FORMULA")).asString();
    // With no formula the result cell stays empty.
    if (formula.trimmed().isEmpty())
        return;
    try {
        xls.setNameFormula(kResultado, TextoEmUmaLinha(formula));
    } catch (const Exception& e) {
        // The error is reported and not passed on, so Calcula still evaluates the workbook, whose
        // result cell did not take this formula.
        MessageDlg(QStringLiteral("Falha ao Calcular os Juros -> ") + e.message(), MsgDlgType::Error, mbOK);
    }
}
