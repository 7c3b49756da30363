/*
 * Takes a count, a due-date mode and an origin choice, and repeats the row behind Titulo as new
 * rows of TITULO_PAGAR. B_OKClick drives the run: it saves pending edits of the title, has planeja
 * turn the inputs into a list of numbers and due dates, and hands that list to gera, which writes
 * the titles and calls CopiaRateioParcela for each. planeja inserts nothing itself and may refuse,
 * while gera asks the user nothing, so new checks belong in planeja. The caller has to lend Titulo
 * before the form is shown and can read v_new_sequencial afterwards.
 */
#include "payables/U_GerarParcelasContasPagar.h"

#include "forms/C_PesquisaGlobal2.h"
#include "frame/U_SKORV.h"
#include "payables/NumeracaoParcela.h"
#include "payables/RateioParcela.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/core/money.h"
#include "platform/db/query.h"
#include "platform/db/transactionscope.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// Controls reach the members and handlers by name, so a renamed control must also be renamed in
// the constructor's into calls and in kEventos. ToolBar1 is used as a parent but is not built by
// this table. The item order of the radio groups matters, because the code tests item indexes and
// not captions.
constexpr Control kTela[] = {
    {.name = "B_OK", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&OK", .tabOrder = 0,
     .hint = "Grava e fecha a tela"},
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Client},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Parcelas", .at = {16, 16, 80, 16}},
    {.name = "Edit1", .cls = "TEdit", .parent = "Panel1", .caption = "1", .at = {16, 34, 60, 22}},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Valor Parcela", .at = {100, 16, 100, 16},
     .hidden = true},
    {.name = "Label7", .cls = "TLabel", .parent = "Panel1", .at = {100, 37, 120, 16}},
    {.name = "Label5", .cls = "TLabel", .parent = "Panel1", .caption = "Valor Contrato", .at = {240, 16, 100, 16}},
    {.name = "DBText1", .cls = "TLabel", .parent = "Panel1", .at = {240, 37, 100, 16}},
    {.name = "Label8", .cls = "TLabel", .parent = "Panel1", .caption = "Valor Total Parcela", .at = {350, 16, 110, 16}},
    {.name = "Label6", .cls = "TLabel", .parent = "Panel1", .at = {350, 37, 100, 16}},
    {.name = "RadioGroupVencimento", .cls = "TRadioGroup", .parent = "Panel1", .caption = "Vencimento",
     .at = {16, 66, 200, 96},
     .items = {{"Data Fixa"}, {"Dia Fixo"}, {"Projeção Dias"}}},
    {.name = "cxDateEdit1", .cls = "TcxDateEdit", .parent = "Panel1", .at = {232, 80, 100, 22}},
    {.name = "edtDiaFixo", .cls = "TNumEdit", .parent = "Panel1", .at = {232, 108, 60, 22}, .hidden = true},
    {.name = "Label4", .cls = "TLabel", .parent = "Panel1", .caption = "Dias", .at = {232, 139, 40, 16}},
    {.name = "Edit2", .cls = "TEdit", .parent = "Panel1", .caption = "30", .at = {272, 136, 60, 22}},
    {.name = "cxRadioGroup1", .cls = "TcxRadioGroup", .parent = "Panel1", .caption = "Origem",
     .at = {16, 170, 200, 70},
     .items = {{"Manter  Origem"}, {"Previsão"}}},
    {.name = "Panel2", .cls = "TPanel", .parent = "Panel1", .at = {232, 170, 330, 70}, .hidden = true},
    {.name = "Label9", .cls = "TLabel", .parent = "Panel2", .caption = "Local", .at = {8, 6, 40, 16}},
    {.name = "EditEmpresaLocal", .cls = "TEdit", .parent = "Panel2", .at = {50, 4, 50, 22}},
    {.name = "B_Local", .cls = "TSpeedButton", .parent = "Panel2", .caption = "...", .at = {102, 4, 22, 22}, .tabStop = false},
    {.name = "Label10", .cls = "TLabel", .parent = "Panel2", .at = {130, 6, 190, 16}},
    {.name = "Label11", .cls = "TLabel", .parent = "Panel2", .caption = "Emissão", .at = {8, 38, 50, 16}},
    {.name = "cxDateEdit2", .cls = "TcxDateEdit", .parent = "Panel2", .at = {60, 36, 100, 22}},
};

using F = TF_GerarParcelasContasPagar;
// The two edits with a check or a lookup are handled on exit, so that work runs on a finished
// value and not on every keystroke. FormShow is absent because it is a virtual override.
const Handler<F> kEventos[] = {
    {"B_OK", Event::Click, &F::B_OKClick},
    {"Edit1", Event::Exit, &F::Edit1Exit},
    {"RadioGroupVencimento", Event::Click, &F::RadioGroupVencimentoClick},
    {"cxRadioGroup1", Event::Click, &F::cxRadioGroup1Click},
    {"B_Local", Event::Click, &F::B_LocalClick},
    {"EditEmpresaLocal", Event::KeyDown, &F::EditEmpresaLocalKeyDown},
    {"EditEmpresaLocal", Event::Exit, &F::EditEmpresaLocalExit},
};

// Same order as the items of RadioGroupVencimento: index 0 is Data Fixa, 1 is Dia Fixo, 2 is
// Projeção Dias. Moving an item in kTela without moving its name here would swap the due-date
// rules.
enum { DataFixa, DiaFixo, ProjecaoDias };

// Shows a refusal and leaves through Abort, which does not return. Callers need no return after
// it, and the code below a check may rely on the value that was checked.
[[noreturn]] void recusa(const QString& texto, MsgDlgType tipo, QWidget* foco = nullptr)
{
    MessageDlg(texto, tipo, mbOK);
    // The field to correct may be hidden, as cxDateEdit1 is in two of the three due-date modes, so
    // it gets the focus only when it can take it.
    if (foco && foco->isVisible() && foco->isEnabled())
        foco->setFocus(Qt::OtherFocusReason);
    Abort();
}

} // namespace

// The member pointers are filled by the into calls from the controls that buildScreen has just
// made, so no line above those calls may use them.
TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(QWidget* AOwner) : TF_Single_Form(AOwner)
{
    const ScreenControls c = buildScreen(this, kTela);
    setUpWindow(this, {.name = "F_GerarParcelasContasPagar", .cls = "TF_GerarParcelasContasPagar",
                       .caption = "Gerar Parcelas Contas Pagar", .width = 600, .height = 330});
    c.into(B_OK, "B_OK");
    c.into(Edit1, "Edit1");
    c.into(Label2, "Label2");
    c.into(Label7, "Label7");
    c.into(Label5, "Label5");
    c.into(Label8, "Label8");
    c.into(Label6, "Label6");
    c.into(DBText1, "DBText1");
    c.into(RadioGroupVencimento, "RadioGroupVencimento");
    c.into(cxDateEdit1, "cxDateEdit1");
    c.into(edtDiaFixo, "edtDiaFixo");
    c.into(Label4, "Label4");
    c.into(Edit2, "Edit2");
    c.into(cxRadioGroup1, "cxRadioGroup1");
    c.into(Panel2, "Panel2");
    c.into(EditEmpresaLocal, "EditEmpresaLocal");
    c.into(B_Local, "B_Local");
    c.into(Label10, "Label10");
    c.into(cxDateEdit2, "cxDateEdit2");
    edtDiaFixo->displayFormat = QStringLiteral("0");
    bindHandlers(this, kEventos);
}

void TF_GerarParcelasContasPagar::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    // Text that is not a number counts as 0 and 0 becomes blank, which Edit1Exit then refuses; a
    // count such as 007 is rewritten as 7.
    const qint64 parcelas = fmt::strToIntDef(Edit1->text().trimmed(), 0);
    Edit1->setText(parcelas == 0 ? QString() : QString::number(parcelas));
    v_new_sequencial = 0;
    cxRadioGroup1->setItemIndex(0);
    // Hidden directly, so the starting state does not depend on whether setItemIndex fires the
    // click handler.
    Panel2->setVisible(false);
    // Called by hand so that the visible editors match the mode already selected and the date
    // comes from the title lent for this showing.
    RadioGroupVencimentoClick(RadioGroupVencimento);
}

// Refuses only a blank count. The text is converted to a number later, in B_OKClick.
void TF_GerarParcelasContasPagar::Edit1Exit(QObject*)
{
    if (Edit1->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), MsgDlgType::Error, mbOK);
        Edit1->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    Label2->setVisible(true);
}

void TF_GerarParcelasContasPagar::RadioGroupVencimentoClick(QObject*)
{
    const int modo = RadioGroupVencimento->itemIndex();
    // The date editor is only hidden in the other modes, not emptied: planeja still takes its date
    // as the base from which those modes count.
    cxDateEdit1->setVisible(modo == DataFixa);
    // Choosing Data Fixa again puts the title's original due date back over a date typed earlier.
    // Without a title the editor keeps what it has.
    if (modo == DataFixa && Titulo)
        cxDateEdit1->setDate(Titulo->fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).asDate());
    edtDiaFixo->setVisible(modo == DiaFixo);
    Edit2->setVisible(modo == ProjecaoDias);
    Label4->setVisible(modo == ProjecaoDias);
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click(QObject*)
{
    Panel2->setVisible(previsao());
    // The panel follows the choice even without a title; only the prefilling needs one. Each click
    // on Previsão fills the local company and issue date from the title again, replacing typed
    // values.
    if (!previsao() || !Titulo)
        return;
    EditEmpresaLocal->setText(Titulo->fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).asString());
    Label10->setText(RazaoSocialLocal);
    cxDateEdit2->setDate(Titulo->fieldByName(QStringLiteral("DATA_EMISSAO")).asDate());
}

void TF_GerarParcelasContasPagar::B_LocalClick(QObject*)
{
    EditEmpresaLocal->setFocus(Qt::OtherFocusReason);
    TF_PesquisaGlobal2 pesquisa(this);
    // The search offers only companies listed in EMPRESAS_PERMITIDAS. A null result means that
    // nothing was chosen, and the field then keeps its code.
    const QVariant codigo = pesquisa.Open(
        QStringLiteral("SELECT E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\" "
                       "FROM SKORV_FIS.EMPRESA E "
                       "WHERE E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM SKORV.EMPRESAS_PERMITIDAS)"),
        1, 2, 1, pgWordSearch);
    if (codigo.isNull())
        return;
    EditEmpresaLocal->setText(codigo.toString());
    // Setting the text does not make the field lose focus, so the exit handler is called directly
    // to refresh the name in Label10.
    EditEmpresaLocalExit(EditEmpresaLocal);
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalKeyDown(QObject*, int& Key, ShiftState)
{
    // F3 goes through the button's Click, so the keyboard and the mouse share one search path.
    if (Key == Qt::Key_F3)
        B_Local->Click();
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(QObject*)
{
    const QString codigo = EditEmpresaLocal->text().trimmed();
    if (codigo.isEmpty())
        return;
    Label10->setText(BuscaValor(QStringLiteral("SKORV_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                QStringLiteral("CODIGO_EMPRESA"), QString(), codigo)
                         .toString());
}

// Index 1 is the item Previsão. Both planeja and gera ask this, so the values checked by the first
// are the ones used by the second as long as the choice does not change between them.
bool TF_GerarParcelasContasPagar::previsao() const
{
    return cxRadioGroup1->itemIndex() == 1;
}

// Titulo is dereferenced without a test here and in the methods called below, so a title must have
// been lent before the button can be used.
void TF_GerarParcelasContasPagar::B_OKClick(QObject*)
{
    const int quantidade = int(fmt::strToInt(Edit1->text().trimmed()));
    if (MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), MsgDlgType::Information, mbYes | mbNo)
        != mrYes) {
        Edit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Cleared only after the confirmation: answering No leaves the key of an earlier run, while a
    // refusal further down leaves 0.
    v_new_sequencial = 0;
    db::DataSet& titulo = *Titulo;
    const bool editando =
        titulo.state() == db::DataSet::State::Edit || titulo.state() == db::DataSet::State::Insert;
    // gera copies most columns from the stored row, so edits still pending in the dataset would be
    // missing from the installments. The save is skipped when the title is settled, was opened for
    // viewing only, or is not being edited.
    if (AtivaOuDesativa && titulo.fieldByName(QStringLiteral("DATA_BAIXA")).isNull() && editando && GravaTitulo)
        GravaTitulo();
    // The argument is complete before gera starts, so a refusal in planeja comes before any
    // transaction is opened. The success message is reached only when both return normally.
    gera(planeja(quantidade));
    MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), MsgDlgType::Information, mbOK);
    Edit1->setFocus(Qt::OtherFocusReason);
}

// Builds the list in memory, one entry per installment, with queries that only read. The index i
// starts at 1 and feeds both the numbering and the month offset.
QVector<TF_GerarParcelasContasPagar::Parcela> TF_GerarParcelasContasPagar::planeja(int quantidade)
{
    db::DataSet& titulo = *Titulo;
    if (Verifica_Rateio)
        Verifica_Rateio();
    // Local company and issue date are required only for Previsão; otherwise gera takes both from
    // the source title.
    if (previsao()) {
        if (EditEmpresaLocal->text().trimmed().isEmpty())
            recusa(QStringLiteral("É necessário informar a Empresa Local!  "), MsgDlgType::Error, EditEmpresaLocal);
        if (!cxDateEdit2->date().isValid())
            recusa(QStringLiteral("É necessário informar data de Emissão!  "), MsgDlgType::Error, cxDateEdit2);
    }
    // Required in every mode, including those that hide the editor, because each due date is
    // either this date or counted from it.
    const QDate base = cxDateEdit1->date();
    if (!base.isValid())
        recusa(QStringLiteral("É necessário informar a data de vencimento!  "), MsgDlgType::Error, cxDateEdit1);
    const int modo = RadioGroupVencimento->itemIndex();
    const qint64 dias = modo == ProjecaoDias ? fmt::strToInt(Edit2->text().trimmed()) : 0;

    db::Query meses;
    // The date comes back as DD/MM/YYYY text, which strToDate parses in the loop below, so the
    // mask and that parsing must change together.
    meses.setSqlText(QStringLiteral("SELECT /*PRG #4044*/ TO_CHAR(ADD_MONTHS(:DATA_BASE, CAST(:MESES AS INTEGER)), 'DD/MM/YYYY') "
                                    "FROM DUAL"));
    db::Query existe;
    // Number, company, species and supplier together identify a duplicate; the same number under
    // another supplier is accepted.
    existe.setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ COUNT(*) FROM SKORV_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = :NUMERO_TITULO "
        "AND CODIGO_EMPRESA = :CODIGO_EMPRESA AND SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO "
        "AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"));

    const payables::NumeracaoParcela numeracao =
        payables::NumeracaoParcela::doNumero(titulo.fieldByName(QStringLiteral("NUMERO_TITULO")).asString());
    QVector<Parcela> parcelas;
    // In Data Fixa neither branch of the loop changes this, so all installments fall due on the
    // base date.
    QDate vencimento = base;
    for (int i = 1; i <= quantidade; ++i) {
        if (modo == ProjecaoDias) {
            // Days add up from one installment to the next: base 10/01 with 30 days gives 09/02
            // and then 11/03 in a common year.
            vencimento = vencimento.addDays(dias);
        } else if (modo == DiaFixo) {
            meses.close();
            // Months are counted from the base and not from the previous due date. Base 30/01
            // gives 28/02 for i = 1 in a common year and still 30/03 for i = 2, where counting on
            // from 28/02 would lose the day.
            meses.paramByName(QStringLiteral("DATA_BASE")).setAsDate(base);
            meses.paramByName(QStringLiteral("MESES")).setAsInteger(i);
            meses.open();
            vencimento = fmt::strToDate(meses.field(0).asString());
        }
        v_numero_titulo = numeracao.numero(i);
        existe.close();
        existe.paramByName(QStringLiteral("NUMERO_TITULO")).setAsString(v_numero_titulo);
        for (const char* coluna : {"CODIGO_EMPRESA", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_FORNECEDOR"})
            existe.paramByName(QLatin1String(coluna))
                .setAsFloat(titulo.fieldByName(QLatin1String(coluna)).asFloat());
        existe.open();
        // One duplicate refuses the whole run, even if the numbers before it were free.
        if (existe.field(0).asInteger() > 0)
            recusa(QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo número, "
                                  "fornecedor, espécie e empresa!"),
                   MsgDlgType::Warning);
        parcelas.append({v_numero_titulo, vencimento});
    }
    return parcelas;
}

// Inserts one title per planned entry in a single transaction. The dialog's fields are read again
// here for Previsão, so they must still hold what planeja checked.
void TF_GerarParcelasContasPagar::gera(const QVector<Parcela>& parcelas)
{
    db::DataSet& titulo = *Titulo;
    const double origem = titulo.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    const bool manter = !previsao();
    db::Query insere;
    // INSERT ... SELECT copies the source row inside the database. NVL falls back to the source's
    // ORIGEM, DATA_EMISSAO and CODIGO_EMPRESA_LOCAL when the parameter is null, and
    // DATA_VENCIMENTO fills the current and the original due date alike. A column to be copied
    // must be added to both lists at the same position.
    insere.setSqlText(QStringLiteral(
        "INSERT /*PRG #4044*/ INTO SKORV_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, DATA_VENCIMENTO,\n"
        "  DATA_VENCIMENTO_ORIGINAL, VALOR, ORIGEM, DATA_EMISSAO, CODIGO_EMPRESA_LOCAL, CODIGO_USUARIO, USUARIO_CRIACAO,\n"
        "  CODIGO_EMPENHO, CODIGO_FORNECEDOR, MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO,\n"
        "  SEQUENCIAL_ESPECIE_TITULO, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO,\n"
        "  CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA,\n"
        "  ID_CONTRATO, VALOR_JUROS, OBSERVACAO, MODALIDADE_PAGAMENTO, CAMPO_LIVRE, CODIGO_AGENCIA_FORNECEDOR,\n"
        "  DIGITO_AGENCIA_FORNECEDOR, CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR,\n"
        "  TIPO_DOCUMENTO, FINALIDADE_DOC, TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO, DIGITO_CODIGO_BARRA,\n"
        "  NOSSO_NUMERO)\n"
        "SELECT :SEQUENCIAL_TITULO_PAGAR, :NUMERO_TITULO, :DATA_VENCIMENTO, :DATA_VENCIMENTO, :VALOR,\n"
        "  NVL(:ORIGEM, T.ORIGEM), NVL(CAST(:DATA_EMISSAO AS TIMESTAMP), T.DATA_EMISSAO), NVL(:CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA_LOCAL),\n"
        "  :CODIGO_USUARIO, :USUARIO_CRIACAO,\n"
        "  T.CODIGO_EMPENHO, T.CODIGO_FORNECEDOR, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.TIPO_DESCONTO, T.DATA_DESCONTO,\n"
        "  T.SEQUENCIAL_ESPECIE_TITULO, T.ABATIMENTO, T.DESPESAS, T.CODIGO_EMPRESA, T.CODIGO_INDICE, T.NUMERO_TITULO_BANCO,\n"
        "  T.CODIGO_OBJETO_CUSTO, T.CODIGO_BANCO, T.DESCONTO_DIARIO, T.SEQUENCIAL_NOTA_ENTRADA, T.JUROS_MULTA, T.JUROS_MORA,\n"
        "  T.ID_CONTRATO, T.VALOR_JUROS, T.OBSERVACAO, T.MODALIDADE_PAGAMENTO, T.CAMPO_LIVRE, T.CODIGO_AGENCIA_FORNECEDOR,\n"
        "  T.DIGITO_AGENCIA_FORNECEDOR, T.CODIGO_BANCO_FORNECEDOR, T.CONTA_CORRENTE_FORNECEDOR, T.DIGITO_CONTA_FORNECEDOR,\n"
        "  T.TIPO_DOCUMENTO, T.FINALIDADE_DOC, T.TIPO_CONTA, T.INSTRUCAO, T.CARTEIRA, T.FATOR_VENCIMENTO,\n"
        "  T.DIGITO_CODIGO_BARRA, T.NOSSO_NUMERO\n"
        "  FROM SKORV_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_ORIGEM"));
    // The invoice's remainder counts the installments inserted before it in the same run.
    db::Query resto;
    // A title without an invoice matches no row, and because of the GROUP BY the result is then
    // empty rather than one row holding null. The sum covers every title of the invoice, the
    // source title included.
    resto.setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ N.VALOR_TOTAL - SUM(NVL(T.VALOR, 0)) RESTO\n"
        "  FROM SKORV_MAT.NOTA_ENTRADA N\n"
        "  JOIN SKORV_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA = (SELECT O.SEQUENCIAL_NOTA_ENTRADA FROM SKORV_FIN.TITULO_PAGAR O\n"
        "                                     WHERE O.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_ORIGEM)\n"
        " GROUP BY N.VALOR_TOTAL"));

    double ultima = 0;
    try {
        // The scope lies inside the try, so after an exception it has already ended uncommitted
        // when the catch block runs.
        db::TransactionScope transacao(insere.database());
        for (int i = 0; i < parcelas.size(); ++i) {
            // Each installment starts with the title's full value, not a share of it: a title of
            // 100.00 repeated three times adds three titles of 100.00.
            double valor = titulo.fieldByName(QStringLiteral("VALOR")).asFloat();
            // Only the last installment absorbs the invoice's difference, and only with the origin
            // kept. Invoice 1000.00, title 333.33, two installments: source and first add up to
            // 666.66, so the last becomes 333.34.
            if (i == parcelas.size() - 1 && manter) {
                resto.close();
                resto.paramByName(QStringLiteral("SEQUENCIAL_ORIGEM")).setAsFloat(origem);
                resto.open();
                // With no invoice, or when its titles already reach or exceed its total, the last
                // installment keeps the title's value like the others.
                if (!resto.isEmpty() && resto.field(0).asFloat() > 0) {
                    valor = resto.field(0).asFloat();
                    Label7->setText(fmt::formatFloat(QStringLiteral("#,0.00"), valor));
                }
            }
            // The key is fetched before the insert because the cost rows and v_new_sequencial need
            // it afterwards.
            const double chave = ProximoSequencial(QStringLiteral("SKORV_FIN.SQ_TITULO_PAGAR"));
            insere.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(chave);
            insere.paramByName(QStringLiteral("NUMERO_TITULO")).setAsString(parcelas[i].numero);
            insere.paramByName(QStringLiteral("DATA_VENCIMENTO")).setAsDate(parcelas[i].vencimento);
            insere.paramByName(QStringLiteral("VALOR")).setAsFloat(valor);
            insere.paramByName(QStringLiteral("ORIGEM")).setAsString(manter ? QString() : QStringLiteral("P"));
            if (manter) {
                // A null carries no type of its own, so the type is set before the parameter is
                // cleared; the NVL in the statement then picks the source's value.
                insere.paramByName(QStringLiteral("DATA_EMISSAO")).setDataType(db::FieldType::DateTime);
                insere.paramByName(QStringLiteral("DATA_EMISSAO")).clear();
                insere.paramByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).setDataType(db::FieldType::Float);
                insere.paramByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).clear();
            } else {
                insere.paramByName(QStringLiteral("DATA_EMISSAO")).setAsDate(cxDateEdit2->date());
                insere.paramByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))
                    .setAsFloat(fmt::strToFloat(EditEmpresaLocal->text().trimmed()));
            }
            insere.paramByName(QStringLiteral("CODIGO_USUARIO")).setAsInteger(CodigoUsuarioBanco());
            insere.paramByName(QStringLiteral("USUARIO_CRIACAO")).setAsString(UsuarioBanco());
            insere.paramByName(QStringLiteral("SEQUENCIAL_ORIGEM")).setAsFloat(origem);
            insere.execSql();
            // Runs after the title's insert and inside the same transaction, with the final value,
            // so a last installment that took the remainder gets its costs scaled to that
            // remainder.
            CopiaRateioParcela(chave, origem, valor);
            ultima = chave;
        }
        transacao.commit();
    } catch (...) {
        // The exception is passed on after the reset, so the caller sees both the error and a key
        // of 0.
        v_new_sequencial = 0;
        throw;
    }
    // Published only after the commit, so a nonzero key always belongs to a stored title.
    v_new_sequencial = ultima;
}

// Copies the cost rows of title origem to title novo, scaled so that they fit valor. It opens no
// transaction and relies on the one gera holds.
void TF_GerarParcelasContasPagar::CopiaRateioParcela(double novo, double origem, double valor)
{
    db::Query existentes;
    existentes.setSqlText(QStringLiteral("SELECT /*PRG #4044*/ COUNT(*) FROM SKORV_FIN.CUSTO_TITULO_PAGAR "
                                         "WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
    existentes.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(novo);
    existentes.open();
    // If the new title already has cost rows at this point they are kept, and a second set is not
    // added.
    if (existentes.field(0).asInteger() > 0)
        return;
    db::Query linhas;
    // The fixed order keeps row and scaled amount paired, since the amounts are matched by
    // position below.
    linhas.setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO, VALOR\n"
        "  FROM SKORV_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
        " ORDER BY ID_CUSTO_TITULO_PAGAR"));
    linhas.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(origem);
    linhas.open();
    // Amounts are scaled as whole cents, which avoids the rounding drift of sums in floating
    // point. A source without cost rows gives an empty list, and the insert loop then does
    // nothing.
    QVector<qint64> centavos;
    for (linhas.first(); !linhas.eof(); linhas.next())
        centavos.append(money::toCents(linhas.fieldByName(QStringLiteral("VALOR")).asFloat()));
    const QVector<qint64> ajustados = payables::RateioParcela(centavos, money::toCents(valor));

    db::Query insere;
    insere.setSqlText(QStringLiteral(
        "INSERT /*PRG #4044*/ INTO SKORV_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,\n"
        "  CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO, VALOR)\n"
        "VALUES (NEXTVAL('SKORV_FIN.SQ_CUSTO_TITULO_PAGAR'), :SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO,\n"
        "  :CODIGO_EMPENHO, :ORIGEM, :ID_HISTORICO, :VALOR)"));
    int i = 0;
    // Second pass over the same open result, in the same order as the first, so ajustados needs
    // one entry for each row read.
    for (linhas.first(); !linhas.eof(); linhas.next(), ++i) {
        insere.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(novo);
        for (const char* coluna : {"CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "ORIGEM", "ID_HISTORICO"}) {
            db::Param& p = insere.paramByName(QLatin1String(coluna));
            const db::Field& f = linhas.fieldByName(QLatin1String(coluna));
            // The type is taken from the source field before the value, so a null in one of these
            // columns still goes out with a definite type.
            p.setDataType(f.dataType());
            p.setValue(f.value());
        }
        // Back from cents to the column's unit: 33334 is stored as 333.34.
        insere.paramByName(QStringLiteral("VALOR")).setAsFloat(double(ajustados[i]) / 100.0);
        insere.execSql();
    }
}
