/*
 * Keeps the financial expenses of an exchange contract and checks them against the contract's
 * value. The buttons, the grid's double click and the popup menu lead to the same three handlers,
 * which open the editor's shared dialogue on Q_MovimentoContrato and then refresh the totals. The
 * query calls back into this class to fill a new row, to validate it before posting and to format
 * the grid's footer. The totals come from a second query that reads the table itself, and
 * validation borrows that query with the row being posted left out.
 */
#include "exchange/DespesasContrato.h"

#include "exchange/U_ContratoCambio.h"
#include "exchange/U_ContratoCambioDetalhe.h"
#include "exchange/U_ContratoCambioDetalheMovimento.h"
#include "frame/Rotinas.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/ui/handlers.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// The footer format given for VALOR is only a start; formataRodape replaces it with one that
// carries the currency sign.
constexpr Column kColunas[] = {
    {.field = "NUMERO_CONTA", .caption = "Conta Corrente", .width = 110},
    {.field = "DATA", .caption = "Data", .width = 90},
    {.field = "DESCRICAO_HISTORICO", .caption = "Histórico", .width = 300},
    {.field = "VALOR", .caption = "Valor", .width = 120, .alignment = Qt::AlignRight, .footer = Summary::Sum,
     .format = ",0.00"},
};

// txtValorContratoDespesa names no source and so takes the contract's table, passed to buildScreen
// as the default; the other three amounts name the totals query. The label names are looked up
// again in AbaAtivada and must match there.
constexpr Control kTela[] = {
    {.name = "pnlTotaisDespesas", .cls = "TPanel", .parent = "tsDespesasFinanceiras", .dock = Align::Top,
     .at = {.height = 52}},
    {.name = "lblValorContratoDespesa", .cls = "TLabel", .parent = "pnlTotaisDespesas", .caption = "Valor Contrato",
     .at = {8, 6, 180, 16}},
    {.name = "txtValorContratoDespesa", .cls = "TcxDBLabel", .parent = "pnlTotaisDespesas", .field = "VALOR_TOTAL",
     .at = {8, 24, 170, 20}},
    {.name = "lblValorMovimentoBancario", .cls = "TLabel", .parent = "pnlTotaisDespesas",
     .caption = "Valor Movimento Bancário", .at = {190, 6, 200, 16}},
    {.name = "txtValorMovimentoBancario", .cls = "TcxDBLabel", .parent = "pnlTotaisDespesas",
     .source = "DS_ValidaValorMovimento", .field = "VALOR_MOEDA_CONTRATO", .at = {190, 24, 190, 20}},
    {.name = "lblValorDespesasFinanceiras", .cls = "TLabel", .parent = "pnlTotaisDespesas",
     .caption = "Valor Despesas Financeiras", .at = {392, 6, 204, 16}},
    {.name = "txtValorDespesasFinanceiras", .cls = "TcxDBLabel", .parent = "pnlTotaisDespesas",
     .source = "DS_ValidaValorMovimento", .field = "VALOR_DESPESA_CONTRATO", .at = {392, 24, 190, 20}},
    {.name = "lblValorAberto", .cls = "TLabel", .parent = "pnlTotaisDespesas", .caption = "Valor Aberto",
     .at = {600, 6, 180, 16}},
    {.name = "txtValorAberto", .cls = "TcxDBLabel", .parent = "pnlTotaisDespesas",
     .source = "DS_ValidaValorMovimento", .field = "VALOR_ABERTO", .at = {600, 24, 170, 20}},
    {.name = "pnlBotoesDespesas", .cls = "TPanel", .parent = "tsDespesasFinanceiras", .dock = Align::Left,
     .at = {.width = 34}},
    {.name = "btnDespesaIncluir", .cls = "TSpeedButton", .parent = "pnlBotoesDespesas", .caption = "+",
     .at = {4, 6, 26, 26}, .hint = "Inclui Despesa Financeira"},
    {.name = "btnDespesaAlterar", .cls = "TSpeedButton", .parent = "pnlBotoesDespesas", .caption = "±",
     .at = {4, 36, 26, 26}, .hint = "Altera Despesa Financeira"},
    {.name = "btnDespesaExcluir", .cls = "TSpeedButton", .parent = "pnlBotoesDespesas", .caption = "−",
     .at = {4, 66, 26, 26}, .hint = "Exclui Despesa Financeira"},
    {.name = "cxGridDespesas", .cls = "TcxGrid", .parent = "tsDespesasFinanceiras", .dock = Align::Client,
     .popup = "PopupMenu2"},
    {.name = "cxGridDespesasDBTableView1", .cls = "TcxGridDBTableView", .parent = "cxGridDespesas",
     .source = "DS_MovimentoContrato", .gridColumns = kColunas},
};

// The account number, the descriptions and the currency sign come from joined tables and serve for
// display; the update statements write only the movement's own columns. The inner joins mean that
// a movement without a matching account, currency, commitment or history would not appear.
const char* const kSqlDespesas[] = {
    "SELECT /*PRG# 7489*/ M.ID_CONTRATO_CAMBIO_MOVIMENTO, M.ID_CONTRATO_CAMBIO, M.TIPO,",
    "       M.SEQUENCIAL_CONTA_CORRENTE, M.CODIGO_EMPENHO, M.CODIGO_HISTORICO, M.DATA, M.VALOR,",
    "       CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE, I.CIFRA CIFRA_MOEDA_CONTA,",
    "       E.DESCRICAO DESCRICAO_EMPENHO, H.DESCRICAO DESCRICAO_HISTORICO, H.CODIGO_ESPECIE_MOVIMENTO",
    "  FROM SKORV_FIN.CONTRATO_CAMBIO_MOVIMENTO M",
    " INNER JOIN SKORV_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE",
    " INNER JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = CC.CODIGO_INDICE",
    " INNER JOIN SKORV_GER.EMPENHO E ON E.CODIGO_EMPENHO = M.CODIGO_EMPENHO",
    " INNER JOIN SKORV_FIN.HISTORICO_BANCARIO H ON H.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO",
    " WHERE M.TIPO = :TIPO AND M.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO",
    " ORDER BY M.DATA, M.ID_CONTRATO_CAMBIO_MOVIMENTO",
};

// An amount goes into the contract currency unchanged when its account is in
// that currency, else divided by the contract's rate; a rate not informed
// (null or 0) divides by 1 instead of failing the totals.
const char* const kSqlTotais =
    "SELECT ROUND(NVL(SUM(CASE WHEN M.TIPO = 'M' THEN X.VALOR END), 0), 2) VALOR_MOEDA_CONTRATO,\n"
    "       ROUND(NVL(SUM(CASE WHEN M.TIPO = 'D' THEN X.VALOR END), 0), 2) VALOR_DESPESA_CONTRATO,\n"
    "       :VALOR - ROUND(NVL(SUM(CASE WHEN M.TIPO = 'M' THEN X.VALOR END), 0), 2) VALOR_ABERTO\n"
    "  FROM SKORV_FIN.CONTRATO_CAMBIO_MOVIMENTO M\n"
    " INNER JOIN SKORV_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
    " CROSS JOIN LATERAL (SELECT CASE WHEN CC.CODIGO_INDICE = :MOEDA THEN M.VALOR\n"
    "                                ELSE M.VALOR / NVL(NULLIF(:VALOR_CAMBIO, 0), 1) END VALOR) X\n"
    " WHERE M.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO\n"
    "   AND M.ID_CONTRATO_CAMBIO_MOVIMENTO <> :ID_MOVIMENTO\n";

// Serves both the texts of the refusal message and the comparison of totals in validaDespesa, so
// the user reads the very figures that were compared.
QString duasCasas(double valor)
{
    return fmt::formatFloat(QStringLiteral("0.00"), valor);
}

} // namespace

// Sets up both queries with their data sources, then the screen that refers to them, and last the
// events. The contract is not read here; that waits until the tab is activated or a button is
// used.
DespesasContrato::DespesasContrato(TF_ContratoCambioDetalhe* editor) : QObject(editor), editor_(editor)
{
    Q_MovimentoContrato = new db::Query(editor);
    Q_MovimentoContrato->setObjectName(QStringLiteral("Q_MovimentoContrato"));
    QStringList sql;
    for (const char* linha : kSqlDespesas)
        sql << QString::fromLatin1(linha);
    Q_MovimentoContrato->setSql(sql);
    Q_MovimentoContrato->paramByName(QStringLiteral("TIPO")).setDataType(db::FieldType::String);
    Q_MovimentoContrato->paramByName(QStringLiteral("ID_CONTRATO_CAMBIO")).setDataType(db::FieldType::Float);
    UPD_MovimentoContrato.insertSql = {
        QStringLiteral("INSERT INTO SKORV_FIN.CONTRATO_CAMBIO_MOVIMENTO (ID_CONTRATO_CAMBIO_MOVIMENTO, "
                       "ID_CONTRATO_CAMBIO, TIPO, SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPENHO, CODIGO_HISTORICO, DATA, "
                       "VALOR)"),
        QStringLiteral("VALUES (:ID_CONTRATO_CAMBIO_MOVIMENTO, :ID_CONTRATO_CAMBIO, :TIPO, :SEQUENCIAL_CONTA_CORRENTE, "
                       ":CODIGO_EMPENHO, :CODIGO_HISTORICO, :DATA, :VALOR)")};
    // ID_CONTRATO_CAMBIO is left out, so a change cannot move an expense to another contract. The
    // OLD_ parameter finds the row by the key it had before the edit.
    UPD_MovimentoContrato.modifySql = {
        QStringLiteral("UPDATE SKORV_FIN.CONTRATO_CAMBIO_MOVIMENTO SET SEQUENCIAL_CONTA_CORRENTE = "
                       ":SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPENHO = :CODIGO_EMPENHO, CODIGO_HISTORICO = "
                       ":CODIGO_HISTORICO, DATA = :DATA, VALOR = :VALOR, TIPO = :TIPO"),
        QStringLiteral(" WHERE ID_CONTRATO_CAMBIO_MOVIMENTO = :OLD_ID_CONTRATO_CAMBIO_MOVIMENTO")};
    UPD_MovimentoContrato.deleteSql = {
        QStringLiteral("DELETE FROM SKORV_FIN.CONTRATO_CAMBIO_MOVIMENTO"),
        QStringLiteral(" WHERE ID_CONTRATO_CAMBIO_MOVIMENTO = :OLD_ID_CONTRATO_CAMBIO_MOVIMENTO")};
    // Posted rows wait in the buffer until they are applied. The totals are read from the table
    // and not from this buffer, so a change counts in them only after that.
    Q_MovimentoContrato->setCachedUpdates(true);
    Q_MovimentoContrato->setUpdateObject(&UPD_MovimentoContrato);
    // The handlers below capture this object while the query belongs to the editor, which is why
    // the destructor takes them off again.
    Q_MovimentoContrato->onNewRecord = [this](db::DataSet& d) { novaDespesa(d); };
    Q_MovimentoContrato->beforePost = [this](db::DataSet& d) { validaDespesa(d); };
    Q_MovimentoContrato->afterOpen = [this](db::DataSet& d) { formataRodape(d); };
    // The footer is formatted after a post as well as after an open, since the posted row may have
    // another account and so another currency sign.
    Q_MovimentoContrato->afterPost = [this](db::DataSet& d) { formataRodape(d); };
    DS_MovimentoContrato = new DataSource(QStringLiteral("DS_MovimentoContrato"), editor, Q_MovimentoContrato);

    Q_ValidaValorMovimento = new db::Query(editor);
    Q_ValidaValorMovimento->setObjectName(QStringLiteral("Q_ValidaValorMovimento"));
    Q_ValidaValorMovimento->setSqlText(QString::fromLatin1(kSqlTotais));
    // The types are set up front because the currency and the rate are later passed as raw field
    // values, which may be null and then tell nothing of their type.
    for (const char* p : {"VALOR", "MOEDA", "VALOR_CAMBIO", "ID_CONTRATO_CAMBIO", "ID_MOVIMENTO"})
        Q_ValidaValorMovimento->paramByName(QString::fromLatin1(p)).setDataType(db::FieldType::Float);
    Q_ValidaValorMovimento->afterOpen = [](db::DataSet& d) {
        for (const char* f : {"VALOR_MOEDA_CONTRATO", "VALOR_DESPESA_CONTRATO", "VALOR_ABERTO"})
            d.fieldByName(QString::fromLatin1(f)).setDisplayFormat(QStringLiteral(",0.00"));
    };
    DS_ValidaValorMovimento =
        new DataSource(QStringLiteral("DS_ValidaValorMovimento"), editor, Q_ValidaValorMovimento);

    // Both data sources must exist by now, because kTela refers to them by name.
    const ScreenControls c = buildScreen(editor, kTela, editor->Lista->DS_MainTable);
    // formataRodape writes to this view whenever the expenses are opened or posted, so
    // Q_MovimentoContrato must not be opened before this line.
    c.into(cxGridDespesasDBTableView1, "cxGridDespesasDBTableView1");
    bindEvent(editor, "btnDespesaIncluir", Event::Click, NotifyEvent([this](QObject* s) { btnDespesaIncluirClick(s); }));
    bindEvent(editor, "btnDespesaAlterar", Event::Click, NotifyEvent([this](QObject* s) { btnDespesaAlterarClick(s); }));
    bindEvent(editor, "btnDespesaExcluir", Event::Click, NotifyEvent([this](QObject* s) { btnDespesaExcluirClick(s); }));
    bindEvent(editor, "cxGridDespesasDBTableView1", Event::DblClick,
              NotifyEvent([this](QObject* s) { btnDespesaAlterarClick(s); }));
    // The editor's popup menu for detail grids acts as the tab's buttons
    // while the expenses grid has the focus.
    auto porGrade = [editor](void (DespesasContrato::*acao)(QObject*), DespesasContrato* self) {
        // The page is tested when the item is clicked, not when the handler is made. With another
        // page active, this handler does nothing.
        return NotifyEvent([editor, acao, self](QObject* s) {
            if (editor->PageControl1->activePage() == editor->tsDespesasFinanceiras)
                (self->*acao)(s);
        });
    };
    editor->Adiciona1->OnClick = porGrade(&DespesasContrato::btnDespesaIncluirClick, this);
    editor->Modifica1->OnClick = porGrade(&DespesasContrato::btnDespesaAlterarClick, this);
    editor->Exclui1->OnClick = porGrade(&DespesasContrato::btnDespesaExcluirClick, this);
}

// The query is owned by the editor and may outlive this object; a handler left in place could then
// run on a destroyed instance. The totals query needs no such step, as its handler captures
// nothing.
DespesasContrato::~DespesasContrato()
{
    Q_MovimentoContrato->onNewRecord = nullptr;
    Q_MovimentoContrato->beforePost = nullptr;
    Q_MovimentoContrato->afterOpen = nullptr;
    Q_MovimentoContrato->afterPost = nullptr;
}

// Loads the rows of type D only. Movements of type M share the table, but here they appear just in
// the totals.
void DespesasContrato::abreDespesas()
{
    Q_MovimentoContrato->close();
    Q_MovimentoContrato->paramByName(QStringLiteral("TIPO")).setValue(QStringLiteral("D"));
    Q_MovimentoContrato->paramByName(QStringLiteral("ID_CONTRATO_CAMBIO"))
        .setValue(editor_->Contrato().fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).asFloat());
    Q_MovimentoContrato->open();
}

// Adds up the contract's movements in its own currency, leaving out the one whose id is deixaFora.
// With a contract of 10000 at a rate of 5, M movements of 2000 in the contract currency and 5000
// in reais give 2000 + 1000 = 3000, so 7000 stays open. Expenses of type D have their own sum and
// do not lower the open value.
void DespesasContrato::abreTotais(double deixaFora)
{
    db::DataSet& contrato = editor_->Contrato();
    Q_ValidaValorMovimento->close();
    Q_ValidaValorMovimento->paramByName(QStringLiteral("VALOR"))
        .setValue(contrato.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat());
    Q_ValidaValorMovimento->paramByName(QStringLiteral("MOEDA"))
        .setValue(contrato.fieldByName(QStringLiteral("MOEDA")).value());
    Q_ValidaValorMovimento->paramByName(QStringLiteral("VALOR_CAMBIO"))
        .setValue(contrato.fieldByName(QStringLiteral("VALOR_CAMBIO")).value());
    Q_ValidaValorMovimento->paramByName(QStringLiteral("ID_CONTRATO_CAMBIO"))
        .setValue(contrato.fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).asFloat());
    // The SQL keeps the rows whose id differs from this value, so it must be a number; a null
    // would make the comparison fail for each row and empty the sums.
    Q_ValidaValorMovimento->paramByName(QStringLiteral("ID_MOVIMENTO")).setValue(deixaFora);
    Q_ValidaValorMovimento->open();
}

// 0 stands for no movement, so nothing is left out of the sums.
void DespesasContrato::AtualizaTotais()
{
    abreTotais(0);
}

// Reloads the expenses and the totals whenever the tab is entered, since the contract's value,
// currency or rate may have changed on another page.
void DespesasContrato::AbaAtivada()
{
    abreDespesas();
    const QString cifra = editor_->Contrato().fieldByName(QStringLiteral("CIFRA")).asString();
    const struct {
        const char* nome;
        const char* texto;
    } legendas[] = {
        {"lblValorContratoDespesa", "Valor Contrato ("},
        {"lblValorMovimentoBancario", "Valor Movimento Bancário ("},
        {"lblValorDespesasFinanceiras", "Valor Despesas Financeiras ("},
        {"lblValorAberto", "Valor Aberto ("},
    };
    // Each caption is rebuilt from its fixed text, so the sign is not appended twice when the tab
    // is entered again. The names must exist in kTela, because the result of findChild is used
    // without a test.
    for (const auto& l : legendas)
        editor_->findChild<Label*>(QString::fromLatin1(l.nome))->setText(QString::fromUtf8(l.texto) + cifra + u')');
    AtualizaTotais();
}

// The dialogue belongs to the editor and not to this class, so its title and its expense mode are
// set anew before each use.
void DespesasContrato::preparaDialogo()
{
    editor_->F_ContratoCambioDetalheMovimento->setWindowTitle(
        QStringLiteral("Contrato Câmbio - Detalhes Despesa Financeira"));
    editor_->F_ContratoCambioDetalheMovimento->vDespesasFinanceiras = true;
}

void DespesasContrato::btnDespesaIncluirClick(QObject*)
{
    // The contract is saved first because the new expense takes its id from it; a contract just
    // being entered would otherwise have no stored row to refer to.
    editor_->GravaContrato(true, true, true);
    // The button can be reached with the query still closed, and the dialogue needs an open one to
    // add to.
    if (!Q_MovimentoContrato->active())
        abreDespesas();
    preparaDialogo();
    editor_->F_ContratoCambioDetalheMovimento->NovoRegistro(Q_MovimentoContrato);
    AtualizaTotais();
}

void DespesasContrato::btnDespesaAlterarClick(QObject*)
{
    // The double click on the grid also ends here, even with no rows, so there may be no current
    // expense to change.
    if (!Q_MovimentoContrato->active() || Q_MovimentoContrato->isEmpty())
        return;
    preparaDialogo();
    editor_->F_ContratoCambioDetalheMovimento->AlteraRegistro(Q_MovimentoContrato);
    // Besides showing the change, this restores the full totals: validaDespesa leaves the query
    // open without the edited row.
    AtualizaTotais();
}

void DespesasContrato::btnDespesaExcluirClick(QObject*)
{
    if (!Q_MovimentoContrato->active() || Q_MovimentoContrato->isEmpty())
        return;
    // The deletion also goes through the dialogue, so it needs the same title and mode as the
    // other two actions.
    preparaDialogo();
    editor_->F_ContratoCambioDetalheMovimento->ExcluiRegistro(Q_MovimentoContrato, true, mrNone);
    AtualizaTotais();
}

// Runs when a record is begun, before the user types anything. The key is drawn from the sequence
// at once, so a record that is cancelled leaves a gap in the numbers.
void DespesasContrato::novaDespesa(db::DataSet& despesa)
{
    despesa.fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO_MOVIMENTO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("skorv_fin.sq_contrato_cambio_movimento")));
    despesa.fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO"))
        .setAsFloat(editor_->Contrato().fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).asFloat());
    // abreDespesas filters on the same D; without this type, a saved row would not come back into
    // the grid.
    if (editor_->PageControl1->activePage() == editor_->tsDespesasFinanceiras)
        despesa.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("D"));
}

// Runs before each post and completes the row as well as checking it. The account comes first,
// because its currency decides the conversion; then the sum is held against the contract's value,
// and last the commitment is checked. The first failure shows its message and stops the post.
void DespesasContrato::validaDespesa(db::DataSet& despesa)
{
    db::DataSet& contrato = editor_->Contrato();
    // The code after each refusal relies on Abort not returning; after the first one, for
    // instance, the fields of an account that was not found would be read.
    auto recusa = [](const QString& mensagem, MsgDlgType tipo) {
        MessageDlg(mensagem, tipo, mbOK);
        Abort();
    };

    std::unique_ptr<db::Query> conta;
    // The account is found by the number in the row, among the active accounts of the contract's
    // company. If the number occurs twice, the order makes the lowest sequential win.
    AbreConsulta(conta,
                 QStringLiteral("SELECT CC.SEQUENCIAL_CONTA_CORRENTE, CC.CODIGO_INDICE, I.CIFRA "
                                "FROM SKORV_FIN.CONTA_CORRENTE CC "
                                "LEFT JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = CC.CODIGO_INDICE "
                                "WHERE CC.ATIVA = 'S' AND CC.NUMERO_CONTA = :NUMERO_CONTA "
                                "AND CC.CODIGO_EMPRESA = :EMPRESA ORDER BY CC.SEQUENCIAL_CONTA_CORRENTE"),
                 {{QStringLiteral("NUMERO_CONTA"), despesa.fieldByName(QStringLiteral("NUMERO_CONTA")).asString()},
                  {QStringLiteral("EMPRESA"), contrato.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}});
    if (conta->isEmpty())
        recusa(QStringLiteral("Conta corrente inexistente ou não está ativa !"), MsgDlgType::Error);
    // The key follows the account number just looked up, so a changed number cannot be stored with
    // the key of the previous account. The currency sign is copied too, because formataRodape
    // reads it after the post.
    despesa.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .setValue(conta->fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value());
    despesa.fieldByName(QStringLiteral("CIFRA_MOEDA_CONTA")).setValue(conta->fieldByName(QStringLiteral("CIFRA")).value());

    const double valor = despesa.fieldByName(QStringLiteral("VALOR")).asFloat();
    // An account in the contract's currency needs no rate, so its amount counts unchanged.
    double valorMoedaContrato = valor;
    if (conta->fieldByName(QStringLiteral("CODIGO_INDICE")).asFloat()
        != contrato.fieldByName(QStringLiteral("MOEDA")).asFloat()) {
        const double cambio = contrato.fieldByName(QStringLiteral("VALOR_CAMBIO")).asFloat();
        // An amount in another currency cannot be converted without a rate.
        if (cambio == 0)
            recusa(QStringLiteral("Operação não permitida! O Contrato de Câmbio não possui Cotação informada."),
                   MsgDlgType::Error);
        // The stored VALOR stays in the account's currency; only the figure for the check is
        // converted. 1000 at a rate of 3 counts as 333.33.
        valorMoedaContrato = TruncaDecimais(2, valor / cambio);
    }

    // The row itself is left out, or a changed expense would count twice. With stored expenses of
    // 600 and 300 and the second changed to 400, the sum is 600 + 400 = 1000 and not 1300. For a
    // new row the id is not yet in the table, so nothing is left out.
    abreTotais(despesa.fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO_MOVIMENTO")).asFloat());
    const double soma = Q_ValidaValorMovimento->fieldByName(QStringLiteral("VALOR_DESPESA_CONTRATO")).asFloat()
                        + valorMoedaContrato;
    const double total = contrato.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat();
    // Both sides are brought to two decimals first, so a binary remainder such as 0.1 + 0.2 =
    // 0.30000000000000004 does not exceed 0.30. Equality passes: expenses may use up the
    // contract's value exactly.
    if (fmt::strToFloat(duasCasas(soma)) > fmt::strToFloat(duasCasas(total))) {
        const QString cifra = contrato.fieldByName(QStringLiteral("CIFRA")).asString();
        recusa(QStringLiteral("O valor total da(s) despesa(s) financeiras(s) ( ") + cifra + QStringLiteral("  ")
                   + duasCasas(soma) + QStringLiteral(" ) está maior que o valor do contrato ( ") + cifra
                   + QStringLiteral("  ") + duasCasas(total) + QStringLiteral(" ). "),
               MsgDlgType::Error);
    }

    std::unique_ptr<db::Query> empenho;
    AbreConsulta(empenho,
                 QStringLiteral("SELECT ATIVO, TIPO_EMPENHO_FINANCEIRO FROM SKORV_GER.EMPENHO "
                                "WHERE CODIGO_EMPENHO = :CODIGO_EMPENHO"),
                 {{QStringLiteral("CODIGO_EMPENHO"), despesa.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asString()}});
    // With no record for the code there are no flags to test, and the checks end here.
    if (empenho->isEmpty())
        return;
    // The setting changes only the wording of the two messages; the same flags are tested either
    // way.
    const bool unificado = editor_->plano_contas_unificado != 0;
    if (empenho->fieldByName(QStringLiteral("ATIVO")).asInteger() == 0)
        recusa(unificado ? QStringLiteral("Conta contábil desativada!!") : QStringLiteral("Empenho desativado!!"),
               MsgDlgType::Warning);
    if (empenho->fieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).asInteger() == 0)
        recusa(unificado ? QStringLiteral("Conta contábil não ativada para o Financeiro!!")
                         : QStringLiteral("Empenho não ativado para o Financeiro!!"),
               MsgDlgType::Warning);
}

// Called after each open and post of the expenses. The currency sign comes from the current row,
// as in (US$) ,0.00, and an empty grid leaves the brackets empty, because there is no row to read
// it from.
void DespesasContrato::formataRodape(db::DataSet& despesa)
{
    despesa.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
    const QString cifra = despesa.isEmpty() ? QString()
                                            : despesa.fieldByName(QStringLiteral("CIFRA_MOEDA_CONTA")).asString().trimmed();
    // The footer is addressed by the column's name, made up of the view's name and the field:
    // cxGridDespesasDBTableView1VALOR. Renaming either one in the tables above breaks this link.
    cxGridDespesasDBTableView1->setFooterFormat(cxGridDespesasDBTableView1->objectName() + QStringLiteral("VALOR"),
                                                u'(' + cifra + QStringLiteral(") ,0.00"));
}
