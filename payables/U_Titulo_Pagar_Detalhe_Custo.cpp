/*
 * Builds the entry window for one cost line, tests the commitment and cost object against the
 * database and writes codes and descriptions into the dataset row. FormShow reads the
 * chart-of-accounts mode into plano_contas_unificado, and the exit and search handlers choose
 * their SQL and messages by it. A search button stores the picked code in the row and then calls
 * the matching exit handler, so a picked code takes the same path as a typed one. Q_ContaContabil
 * is shared state: verifica_conta_contabil reopens it, and the cost object handlers read its count
 * of objects straight afterwards.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include "forms/C_PesquisaGlobal2.h"
#include "frame/U_SKORV.h"
#include "payables/Recusa.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// Controls with a field are tied to the source of the lines that buildScreen receives. DBText1 and
// DBText2 have none because the constructor ties them to the totals instead. L_Conta_Contabil has
// no caption, as mostraConta fills it, and the caption of Label3 is replaced in FormShow according
// to the mode.
constexpr Control kTela[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Client},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Distribuído", .at = {12, 10, 80, 16}},
    {.name = "DBText1", .cls = "TDBText", .parent = "Panel1", .at = {12, 28, 110, 16}},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "A Distribuir", .at = {140, 10, 80, 16}},
    {.name = "DBText2", .cls = "TDBText", .parent = "Panel1", .at = {140, 28, 110, 16}},
    {.name = "Label6", .cls = "TLabel", .parent = "Panel1", .caption = "Valor", .at = {268, 10, 60, 16}},
    {.name = "DBEdit1", .cls = "TDBEdit", .parent = "Panel1", .field = "VALOR", .at = {268, 26, 110, 22}},
    {.name = "GroupBox1", .cls = "TGroupBox", .parent = "Panel1", .caption = "Destino", .at = {8, 56, 540, 210}},
    {.name = "Label3", .cls = "TLabel", .parent = "GroupBox1", .caption = "Empenho", .at = {10, 22, 100, 16}},
    {.name = "DBEdit3", .cls = "TDBEdit", .parent = "GroupBox1", .field = "CODIGO_EMPENHO", .at = {10, 40, 100, 22}},
    {.name = "b_empenho", .cls = "TSpeedButton", .parent = "GroupBox1", .caption = "...", .at = {112, 40, 22, 22},
     .tabStop = false},
    {.name = "DBText3", .cls = "TDBText", .parent = "GroupBox1", .field = "DESCRICAO_EMPENHO", .at = {140, 44, 390, 16}},
    {.name = "Label4", .cls = "TLabel", .parent = "GroupBox1", .caption = "Objeto Custo", .at = {10, 68, 100, 16}},
    {.name = "DBEdit2", .cls = "TDBEdit", .parent = "GroupBox1", .field = "CODIGO_OBJETO_CUSTO", .at = {10, 86, 100, 22}},
    {.name = "b_objeto", .cls = "TSpeedButton", .parent = "GroupBox1", .caption = "...", .at = {112, 86, 22, 22},
     .tabStop = false},
    {.name = "DBText4", .cls = "TDBText", .parent = "GroupBox1", .field = "DESCRICAO_OBJETO_CUSTO",
     .at = {140, 90, 390, 16}},
    {.name = "L_Conta_Contabil", .cls = "TLabel", .parent = "GroupBox1", .at = {10, 114, 520, 16}},
    {.name = "Label5", .cls = "TLabel", .parent = "GroupBox1", .caption = "Observaçâo", .at = {10, 134, 100, 16}},
    {.name = "DBMemo1", .cls = "TDBMemo", .parent = "GroupBox1", .field = "OBSERVACAO", .at = {10, 152, 520, 50},
     .length = 500},
    {.name = "Panelhistorico", .cls = "TPanel", .parent = "Panel1", .caption = "", .at = {8, 272, 540, 56}},
    {.name = "Label7", .cls = "TLabel", .parent = "Panelhistorico", .caption = "Histórico Contábil", .at = {4, 4, 140, 16}},
    {.name = "DBEdit4", .cls = "TDBEdit", .parent = "Panelhistorico", .field = "CODIGO_HISTORICO", .at = {4, 22, 80, 22}},
    {.name = "btn_historico", .cls = "TSpeedButton", .parent = "Panelhistorico", .caption = "...",
     .at = {86, 22, 22, 22}, .tabStop = false},
    {.name = "DBText5", .cls = "TDBText", .parent = "Panelhistorico", .field = "DESCRICAO_HISTORICO",
     .at = {114, 26, 410, 16}},
};

using F = TF_Titulo_Pagar_Detalhe_Custo;
// The three code edits share one key handler, which tells them apart by Sender. Their exit
// handlers are also called directly by the search buttons, so they must not rely on focus having
// really moved.
const Handler<F> kEventos[] = {
    {"b_empenho", Event::Click, &F::b_empenhoClick},
    {"b_objeto", Event::Click, &F::b_objetoClick},
    {"btn_historico", Event::Click, &F::btn_historicoClick},
    {"DBEdit3", Event::Exit, &F::DBEdit3Exit},
    {"DBEdit2", Event::Exit, &F::DBEdit2Exit},
    {"DBEdit4", Event::Exit, &F::DBEdit4Exit},
    {"DBEdit3", Event::KeyDown, &F::DBEditKeyDown},
    {"DBEdit2", Event::KeyDown, &F::DBEditKeyDown},
    {"DBEdit4", Event::KeyDown, &F::DBEditKeyDown},
};

// The cost objects the connected user may use.
const QString kObjetosDoUsuario = QStringLiteral(
    "SELECT OCF.CODIGO_OBJETO_CUSTO FROM SKORV_GER.OBJETO_CUSTO_FUNCIONARIO OCF\n"
    "  JOIN SKORV_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO WHERE F.USERNAME = USER");

// A commitment the finance screens may use: active, financial, of the expense or non-operating groups.
const QString kEmpenhoValido = QStringLiteral(
    "EXISTS (SELECT 1 FROM SKORV_GER.EMPENHO EM\n"
    "          JOIN SKORV_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = EM.CODIGO_GRUPO_EMPENHO\n"
    "         WHERE EM.CODIGO_EMPENHO = :E AND EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1\n"
    "           AND G.TIPO IN ('D', 'I'))");

// Ledger accounts of the company or of the company it is a branch of.
const QString kContaDaEmpresa = QStringLiteral(
    "(CC.CODIGO_EMPRESA = :C OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM SKORV_FIS.FILIAL FI\n"
    "                                               WHERE FI.CODIGO_EMPRESA_FILIAL = :C))");

// Tests an SQL condition by wrapping it in a CASE over DUAL. A condition that comes out as NULL
// falls into the ELSE and counts as false, just like one that fails.
bool vale(const QString& condicao, const QVariantHash& valores)
{
    db::Query q;
    q.setSqlText(QStringLiteral("SELECT /*PRG #4044*/ CASE WHEN ") + condicao + QStringLiteral(" THEN 1 ELSE 0 END FROM DUAL"));
    // Names that the condition doesn't use are skipped, so callers can pass one set of values for
    // several conditions. For example, DBEdit2Exit passes E, C and O, but for an account with a
    // single cost object the SQL holds just :O, and the other two are ignored.
    for (auto it = valores.begin(); it != valores.end(); ++it)
        if (db::Param* p = q.params().findParam(it.key())) {
            // The company arrives as a double and is bound as a number; the codes are strings and
            // are bound as text. A caller that adds a value must therefore choose its C++ type
            // with the column in mind.
            p->setDataType(it.value().typeId() == QMetaType::Double ? db::FieldType::Float : db::FieldType::String);
            p->setValue(it.value());
        }
    // DUAL gives exactly one row, so the field can be read without testing for an empty result.
    q.open();
    return q.field(0).asInteger() == 1;
}

} // namespace

// Keeps the title, which supplies the company for the checks, and the source of the lines, which
// linha() falls back on. buildScreen has to come first, because the pointers filled by into and
// the handlers bound at the end refer to the controls it creates.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(QWidget* AOwner, DataSource* DS_Custo_Titulo_Pagar,
                                                             DataSource* DS_Total_Custo, db::DataSet* titulo)
    : TF_DetailGrid2(AOwner), titulo_(titulo), linhas_(DS_Custo_Titulo_Pagar)
{
    const ScreenControls c = buildScreen(this, kTela, DS_Custo_Titulo_Pagar);
    setUpWindow(this, {.name = "F_Titulo_Pagar_Detalhe_Custo", .cls = "TF_Titulo_Pagar_Detalhe_Custo",
                       .caption = "Distribuição Financeira", .width = 560, .height = 380});
    c.into(DBText1, "DBText1");
    c.into(DBText2, "DBText2");
    // The totals are the detail's, beside the lines.
    DBText1->setDataSource(DS_Total_Custo);
    DBText1->setDataField(QStringLiteral("VALOR_DISTRIBUIDO"));
    DBText2->setDataSource(DS_Total_Custo);
    DBText2->setDataField(QStringLiteral("A_DISTRIBUIR"));
    c.into(DBEdit1, "DBEdit1");
    c.into(GroupBox1, "GroupBox1");
    c.into(Label3, "Label3");
    c.into(DBEdit3, "DBEdit3");
    c.into(b_empenho, "b_empenho");
    c.into(DBText3, "DBText3");
    c.into(DBEdit2, "DBEdit2");
    c.into(b_objeto, "b_objeto");
    c.into(DBText4, "DBText4");
    c.into(L_Conta_Contabil, "L_Conta_Contabil");
    c.into(DBMemo1, "DBMemo1");
    c.into(Panelhistorico, "Panelhistorico");
    c.into(DBEdit4, "DBEdit4");
    c.into(btn_historico, "btn_historico");
    c.into(DBText5, "DBText5");
    // The query is a member and also a child of the window. Members are destroyed before the
    // QObject base deletes its children, so by then it has left the parent's list and isn't
    // deleted twice.
    Q_ContaContabil.setParent(this);
    Q_ContaContabil.setObjectName(QStringLiteral("Q_ContaContabil"));
    // Finds the ledger account whose number equals the commitment code and counts the cost objects
    // tied to it. MIN yields the object itself when there is one: a count of 1 returns its code
    // and description, while 0 or 3 returns NULL for both. The code is taken from the company's
    // own accounts or from those of the company it is a branch of, and LIMIT 1 keeps the lowest
    // account code.
    Q_ContaContabil.setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ CAST(:codigo_empenho AS VARCHAR) CODIGO_EMPENHO, CC.POSSUI_CENTRO_CUSTO,\n"
        "       X.QUANTOS POSSUI_OBJETO_CUSTO, CASE WHEN X.QUANTOS = 1 THEN X.OBJETO END CODIGO_OBJETO_CUSTO,\n"
        "       CC.CODIGO_CONTA_CONTABIL, CC.CONTA,\n"
        "       CASE WHEN X.QUANTOS = 1 THEN (SELECT O.DESCRICAO FROM SKORV_GER.OBJETO_CUSTO O\n"
        "                                      WHERE O.CODIGO_OBJETO_CUSTO = X.OBJETO) END DESCRICAO\n"
        "  FROM SKORV_FIS.CONTA_CONTABIL CC\n"
        "  CROSS JOIN LATERAL (SELECT COUNT(*) QUANTOS, MIN(CO.CODIGO_OBJETO_CUSTO) OBJETO\n"
        "                        FROM SKORV_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
        "                       WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) X\n"
        " WHERE CC.CONTA = :codigo_empenho\n"
        "   AND (CC.CODIGO_EMPRESA = :codigo_empresa\n"
        "        OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM SKORV_FIS.FILIAL FI\n"
        "                                  WHERE FI.CODIGO_EMPRESA_FILIAL = :codigo_empresa))\n"
        " ORDER BY CC.CODIGO_CONTA_CONTABIL LIMIT 1"));
    // The types are fixed once here, and verifica_conta_contabil sets just the values at each
    // lookup. The commitment is text because it is compared with the account number.
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empenho")).setDataType(db::FieldType::String);
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empresa")).setDataType(db::FieldType::Float);
    bindHandlers(this, kEventos);
}

// Reads the company from the title at each call, so a lookup follows the title's current row. The
// title's dataset must be alive, as the pointer isn't tested here.
double TF_Titulo_Pagar_Detalhe_Custo::empresa() const
{
    return titulo_->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
}

// verifica_conta_contabil is public and may run while MainTable is still null; it then works on
// the current row of the detail's lines.
db::DataSet& TF_Titulo_Pagar_Detalhe_Custo::linha() const
{
    return MainTable ? *MainTable : *linhas_->dataSet();
}

// Field values can be set just in an editing state, so the handlers call this before they write. A
// row already in Insert or Edit is left as it is, and a new line therefore stays an insertion.
void TF_Titulo_Pagar_Detalhe_Custo::linhaEmEdicao()
{
    if (linha().state() == db::DataSet::State::Browse)
        linha().edit();
}

// The first tab field is set before the base handler runs, and MainTable is used without a test
// after it, so the window needs its table by then.
void TF_Titulo_Pagar_Detalhe_Custo::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    B_Grava->setEnabled(true);
    B_Novo->setEnabled(true);
    // Must be read before DBEdit2Exit and verifica_conta_contabil are reached below, since the
    // first of them branches on it.
    plano_contas_unificado = payables::ConfiguracaoIgual("plano_contas_unificado", 1) ? 1 : 0;
    db::DataSet& linha = *MainTable;
    // A line with origin "A" keeps its commitment and cost object: both edits and their search
    // buttons are disabled. The exit handlers look at the same enabled state and skip their checks
    // for such a line.
    const bool doAdiantamento = linha.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("A");
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit3, b_empenho, DBEdit2, b_objeto})
        w->setEnabled(!doAdiantamento);
    // A new line has no codes to derive an account from, so the label is just emptied. For an
    // existing line the exit handler is called as if the user had left the edit, which checks the
    // stored cost object and fills the label.
    if (linha.state() == db::DataSet::State::Insert)
        L_Conta_Contabil->clear();
    else
        DBEdit2Exit(DBEdit2);
    // DBEdit2Exit returns before the account lookup when the cost object is empty or its edit is
    // disabled. This call makes sure that the cost object controls still follow the account of a
    // line being edited.
    if (linha.state() == db::DataSet::State::Edit && plano_contas_unificado == 1)
        verifica_conta_contabil(linha.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asString());
    // In the unified chart the commitment code is itself the account number, so the edit is
    // labelled that way and the separate account label is hidden.
    Label3->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    L_Conta_Contabil->setVisible(plano_contas_unificado != 1);
    const QVariant historico = BuscaValor(QStringLiteral("SKORV_FIS.PARAMETRO_CONTABIL"), QStringLiteral("valor_n"),
                                          QStringLiteral("nome"), QString(),
                                          QStringLiteral("p$_visualiza_historico_titulo_pagar"));
    // The accounting history is shown just when the parameter holds 1; a null value hides the
    // panel as any other number does.
    Panelhistorico->setVisible(!historico.isNull() && historico.toDouble() == 1);
}

// The base closes first, so the totals are reopened after its work on the line is finished. The
// callback is optional, and calling an empty std::function would throw, hence the test.
void TF_Titulo_Pagar_Detalhe_Custo::FormClose(QObject* Sender, CloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    if (reabreTotais)
        reabreTotais();
}

// DBEdit3Exit lets an empty commitment pass so that the user can move around the window, and this
// is where it is refused. Blanks count as empty. Abort leaves before the base handler, so the line
// isn't saved.
void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(QObject* Sender)
{
    if (DBEdit3->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Cadastre um empenho válido!"), MsgDlgType::Information, mbOK);
        payables::FocaSePuder(DBEdit3);
        Abort();
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

// Turns a numeric code into text, because the lookup compares it with the account number as text.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(double codigo_empenho)
{
    verifica_conta_contabil(fmt::floatToStr(codigo_empenho));
}

// Looks up the account and applies its rule to the row and to the cost object controls. It puts
// the row into edit even when the outcome writes nothing, and it leaves Q_ContaContabil open for
// callers that need the number of cost objects.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const QString& codigo_empenho)
{
    Q_ContaContabil.close();
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empenho")).setAsString(codigo_empenho);
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa());
    Q_ContaContabil.open();
    linhaEmEdicao();
    db::DataSet& linha = this->linha();
    const bool doAdiantamento = linha.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("A");
    const qint64 centro = Q_ContaContabil.fieldByName(QStringLiteral("possui_centro_custo")).asInteger();
    // With a cost centre value of 1 and one cost object, that object is written into the row. With
    // the same value and 0 or 3 objects the next branch applies and the user chooses. A value of 0
    // means that the line takes no cost object.
    if (centro == 1 && Q_ContaContabil.fieldByName(QStringLiteral("possui_objeto_custo")).asInteger() == 1) {
        linha.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))
            .setValue(Q_ContaContabil.fieldByName(QStringLiteral("codigo_objeto_custo")).value());
        linha.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
            .setValue(Q_ContaContabil.fieldByName(QStringLiteral("descricao")).value());
        b_objeto->setEnabled(false);
        // The edit is made read-only and not disabled here. DBEdit2Exit skips its check for a
        // disabled edit, so a disabled one would let the fixed object go untested against the
        // user's cost objects.
        setReadOnly(DBEdit2, true);
    } else if (centro != 0) {
        // Undoes the lock that a previous account may have left, but keeps a line of origin "A"
        // disabled, as FormShow set it.
        b_objeto->setEnabled(!doAdiantamento);
        DBEdit2->setEnabled(!doAdiantamento);
        setReadOnly(DBEdit2, false);
    } else {
        // Clears what an earlier account may have put there, so that no cost object is kept with
        // an account that takes none.
        linha.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).clear();
        linha.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).clear();
        b_objeto->setEnabled(false);
        setReadOnly(DBEdit2, true);
    }
}

// Checks the commitment and then writes its description. Both the user's leaving the edit and
// b_empenhoClick end up here.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit(QObject*)
{
    const QString empenho = DBEdit3->text().trimmed();
    if (!DBEdit3->isEnabled() || empenho.isEmpty() || !MainTable)
        return;
    const QVariantHash valores{{QStringLiteral("E"), empenho}, {QStringLiteral("C"), empresa()}};
    bool valido = false;
    if (plano_contas_unificado == 1) {
        // Brings the cost object in line with the new account. The validity test below runs its
        // own SQL and doesn't depend on the result of this lookup.
        verifica_conta_contabil(empenho);
        // The commitment must be usable, and an account of the same number must belong to the
        // company and have a child check of 0. The shared company condition names its table CC, so
        // the query around it has to use that alias.
        valido = vale(kEmpenhoValido + QStringLiteral(" AND EXISTS (SELECT 1 FROM SKORV_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = :E AND ")
                          + kContaDaEmpresa
                          + QStringLiteral(" AND SKORV_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)"),
                      valores);
        if (!valido) {
            MessageDlg(QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
                                      "marcada como visível para o módulo financeiro! Verifique o cadastro de Conta "
                                      "Contábil!"),
                       MsgDlgType::Warning, mbOK);
        }
    } else {
        // Without the unified chart, the commitment must be linked to the title's company through
        // at least one cost object that the connected user may use.
        valido = vale(kEmpenhoValido + QStringLiteral(" AND EXISTS (SELECT 1 FROM SKORV_GER.EMPENHO_CONTA EC WHERE "
                                                      "EC.CODIGO_EMPENHO = :E AND EC.CODIGO_EMPRESA = :C AND "
                                                      "EC.CODIGO_OBJETO_CUSTO IN (")
                          + kObjetosDoUsuario + QStringLiteral("))"),
                      valores);
        if (!valido)
            MessageDlg(QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o usuário, "
                                      "pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de "
                                      "empenho!"),
                       MsgDlgType::Warning, mbOK);
    }
    // Focus returns to the edit and Abort ends the handler, so the description below isn't written
    // for a refused code. When the call comes from b_empenhoClick, that click ends here as well.
    if (!valido) {
        DBEdit3->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    // Code 120 with the description "Frete" becomes "(120) Frete".
    const QString descricao = u'(' + empenho + QStringLiteral(") ")
                              + BuscaValor(QStringLiteral("SKORV_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("CODIGO_EMPENHO"), QString(), empenho)
                                    .toString();
    db::Field& campo = MainTable->fieldByName(QStringLiteral("DESCRICAO_EMPENHO"));
    // Writing just on a difference means that tabbing through an unchanged commitment doesn't by
    // itself put the row into edit. In the unified mode verifica_conta_contabil has already done
    // so.
    if (campo.asString() != descricao) {
        linhaEmEdicao();
        campo.setAsString(descricao);
    }
}

// Asks the database which account results from the row's commitment, the company and the row's
// cost object, and shows it as number and description. It reads the row and not the edits, and it
// needs MainTable, which DBEdit2Exit tests before calling.
void TF_Titulo_Pagar_Detalhe_Custo::mostraConta()
{
    db::DataSet& linha = *MainTable;
    db::Query conta;
    conta.setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ CONCAT(CC.CONTA, ' - ', CC.DESCRICAO) FROM SKORV_FIS.CONTA_CONTABIL CC\n"
        " WHERE CC.CONTA = SKORV_FIN.PROCURA_CONTA_EMPENHO(:E, :C, :O) LIMIT 1"));
    conta.paramByName(QStringLiteral("E")).setAsString(linha.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asString());
    conta.paramByName(QStringLiteral("C")).setAsFloat(empresa());
    conta.paramByName(QStringLiteral("O")).setAsString(linha.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asString());
    conta.open();
    // An empty result blanks the label, so the account of an earlier combination doesn't stay on
    // view.
    L_Conta_Contabil->setText(conta.isEmpty() ? QString() : conta.field(0).asString());
}

// Checks the cost object against the user's rights and against the line's commitment, then writes
// its description and refreshes the account label.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit(QObject*)
{
    if (!MainTable)
        return;
    const QString objeto = DBEdit2->text().trimmed();
    // A line may go without a cost object, so an empty edit isn't refused. The account label is
    // still refreshed, because the commitment may have changed.
    if (!DBEdit2->isEnabled() || objeto.isEmpty()) {
        mostraConta();
        return;
    }
    const QString empenho = MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO")).asString();
    const QVariantHash valores{{QStringLiteral("E"), empenho}, {QStringLiteral("C"), empresa()}, {QStringLiteral("O"), objeto}};
    // This part is common to both modes: the object must be active and among those of the
    // connected user.
    const QString doUsuario = QStringLiteral("EXISTS (SELECT 1 FROM SKORV_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO = :O "
                                             "AND O.ATIVO = 1) AND :O IN (")
                              + kObjetosDoUsuario + u')';
    bool valido = false;
    if (plano_contas_unificado == 1) {
        verifica_conta_contabil(empenho);
        // An account with 3 cost objects accepts just those 3. With a count of 0 or 1 the extra
        // condition is left out, and the user's own cost objects are the limit.
        const bool varios = Q_ContaContabil.fieldByName(QStringLiteral("possui_objeto_custo")).asInteger() > 1;
        valido = vale(doUsuario
                          + (varios ? QStringLiteral(" AND EXISTS (SELECT 1 FROM SKORV_FIS.CONTA_CONTABIL CC JOIN "
                                                     "SKORV_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_CONTA_CONTABIL "
                                                     "= CC.CODIGO_CONTA_CONTABIL WHERE CC.CONTA = :E AND "
                                                     "CO.CODIGO_OBJETO_CUSTO = :O)")
                                    : QString()),
                      valores);
        if (!valido)
            MessageDlg(QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido para o "
                                      "usuário, pode não estar ativo ou não pertencer a esta conta contábil! Verifique "
                                      "no cadastro de Conta Contábil!"),
                       MsgDlgType::Warning, mbOK);
    } else {
        // Here the commitment, the company and the cost object must occur together in one
        // EMPENHO_CONTA row.
        valido = vale(doUsuario + QStringLiteral(" AND EXISTS (SELECT 1 FROM SKORV_GER.EMPENHO_CONTA EC WHERE "
                                                 "EC.CODIGO_EMPENHO = :E AND EC.CODIGO_EMPRESA = :C AND "
                                                 "EC.CODIGO_OBJETO_CUSTO = :O)"),
                      valores);
        if (!valido)
            MessageDlg(QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido para o "
                                      "usuário, pode não estar ativo ou não pertencer a este empenho! Verifique no "
                                      "cadastro de empenho!"),
                       MsgDlgType::Warning, mbOK);
    }
    if (!valido) {
        DBEdit2->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    // Written as the lines' query shows it, so an unchanged line stays unchanged.
    const QString descricao = u'(' + objeto + QStringLiteral(") ")
                              + BuscaValor(QStringLiteral("SKORV_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(), objeto)
                                    .toString();
    db::Field& campo = MainTable->fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"));
    if (campo.asString() != descricao) {
        linhaEmEdicao();
        campo.setAsString(descricao);
    }
    mostraConta();
}

// Stores the description found for the typed history code. Unlike the other two exit handlers it
// shows no message and doesn't abort; an empty edit leaves the row untouched.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit(QObject*)
{
    if (!MainTable || DBEdit4->text().trimmed().isEmpty())
        return;
    linhaEmEdicao();
    MainTable->fieldByName(QStringLiteral("DESCRICAO_HISTORICO"))
        .setValue(BuscaValor(QStringLiteral("SKORV_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_HISTORICO"), QString(), DBEdit4->text().trimmed()));
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEditKeyDown(QObject* Sender, int& Key, ShiftState)
{
    if (Key != Qt::Key_F3)
        return;
    // DBEdit4 is the remaining sender, so an edit newly bound to this handler would open the
    // history search unless it gets its own case.
    SpeedButton* botao = Sender == DBEdit3 ? b_empenho : Sender == DBEdit2 ? b_objeto : btn_historico;
    // F3 obeys the same locks as the mouse: it does nothing on a line of origin "A" or where the
    // account fixes the cost object.
    if (botao->isEnabled())
        botao->Click();
}

void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(QObject*)
{
    const bool unificado = plano_contas_unificado == 1;
    // Both queries repeat the conditions of DBEdit3Exit, and the two places must be changed
    // together, or the list would offer codes that are then refused. DISTINCT is needed because
    // the joins multiply rows: a commitment linked to 3 permitted cost objects would otherwise be
    // listed 3 times.
    const QString sql =
        unificado ? QStringLiteral("SELECT DISTINCT EM.DESCRICAO \"Descrição\", EM.CODIGO_EMPENHO \"Conta Contábil\"\n"
                                   "  FROM SKORV_GER.EMPENHO EM JOIN SKORV_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = "
                                   "EM.CODIGO_GRUPO_EMPENHO\n"
                                   "  JOIN SKORV_FIS.CONTA_CONTABIL CC ON CC.CONTA = EM.CODIGO_EMPENHO\n"
                                   " WHERE EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I') AND ")
                        + kContaDaEmpresa
                        + QStringLiteral(" AND SKORV_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0")
                  : QStringLiteral("SELECT DISTINCT EM.DESCRICAO \"Descrição\", EM.CODIGO_EMPENHO \"Código Empenho\"\n"
                                   "  FROM SKORV_GER.EMPENHO EM JOIN SKORV_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = "
                                   "EM.CODIGO_GRUPO_EMPENHO\n"
                                   "  JOIN SKORV_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = EM.CODIGO_EMPENHO\n"
                                   " WHERE EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')\n"
                                   "   AND EC.CODIGO_EMPRESA = :C AND EC.CODIGO_OBJETO_CUSTO IN (")
                        + kObjetosDoUsuario + u')';
    TF_PesquisaGlobal2 pesquisa(this);
    // The 2 selects the result column, here the code, which comes second in both queries. A null
    // result means that nothing was chosen, and the row stays as it was.
    const QVariant codigo = pesquisa.Open(sql, 2, 1, 1, pgWordSearch, {{QStringLiteral("C"), empresa()}});
    if (codigo.isNull() || !MainTable)
        return;
    linhaEmEdicao();
    // Setting the field doesn't fire the exit event, so the handler is called by hand. The field
    // has to be set first, because the handler reads the code from the bound edit.
    MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(codigo);
    DBEdit3Exit(DBEdit3);
}

void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(QObject*)
{
    const QString empenho = MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO")).asString();
    QString sql = QStringLiteral("SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"\n"
                                 "  FROM SKORV_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO IN (")
                  + kObjetosDoUsuario + u')';
    if (plano_contas_unificado == 1) {
        // Reopens the lookup for the row's present commitment, so that the count tested next
        // doesn't belong to an earlier one. The narrowing follows the same rule as DBEdit2Exit: it
        // applies from 2 cost objects upwards.
        verifica_conta_contabil(empenho);
        if (Q_ContaContabil.fieldByName(QStringLiteral("possui_objeto_custo")).asInteger() > 1)
            sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM "
                                  "SKORV_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO JOIN SKORV_FIS.CONTA_CONTABIL CC ON "
                                  "CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL WHERE CC.CONTA = :E)");
    } else {
        sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO FROM SKORV_GER.EMPENHO_CONTA EC "
                              "WHERE EC.CODIGO_EMPENHO = :E AND EC.CODIGO_EMPRESA = :C)");
    }
    TF_PesquisaGlobal2 pesquisa(this);
    const QVariant codigo =
        pesquisa.Open(sql, 2, 1, 1, pgWordSearch, {{QStringLiteral("E"), empenho}, {QStringLiteral("C"), empresa()}});
    if (codigo.isNull())
        return;
    linhaEmEdicao();
    MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(codigo);
    DBEdit2Exit(DBEdit2);
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick(QObject*)
{
    TF_PesquisaGlobal2 pesquisa(this);
    // The code is the first column here, so the result column is 1, unlike in the other two
    // searches.
    const QVariant codigo = pesquisa.Open(QStringLiteral("SELECT CODIGO_HISTORICO \"Código\", DESCRICAO \"Descrição\" "
                                                         "FROM SKORV_FIS.HISTORICO ORDER BY DESCRICAO"),
                                          1, 2, 3, pgWordSearch);
    if (codigo.isNull() || !MainTable)
        return;
    linhaEmEdicao();
    MainTable->fieldByName(QStringLiteral("CODIGO_HISTORICO")).setValue(codigo);
    // The row holds the history's ID beside its visible code. It is looked up from the picked
    // code, and DBEdit4Exit then adds the description.
    MainTable->fieldByName(QStringLiteral("ID_HISTORICO"))
        .setValue(BuscaValor(QStringLiteral("SKORV_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                             QStringLiteral("CODIGO_HISTORICO"), QString(), codigo));
    DBEdit4Exit(DBEdit4);
}
