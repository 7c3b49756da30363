/*
 * Builds and drives the entry window for one bank movement row of an exchange contract. Its
 * controls are bound to the expense query that the contract editor also holds, so typing changes
 * that shared row in place and nothing here posts it. Each of the account, history and commitment
 * codes follows one path: a search button stores the chosen code, then runs the same exit handler
 * that leaving the edit runs, and that handler fills the description shown beside it. The company
 * used to narrow searches comes from the contract's current row, and the account's currency symbol
 * ends up in the value caption.
 */
#include "exchange/U_ContratoCambioDetalheMovimento.h"

#include "exchange/DespesasContrato.h"
#include "exchange/U_ContratoCambioDetalhe.h"
#include "exchange/PesquisaComParametros.h"
#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/ui/handlers.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// The names tie this table to the rest: the constructor fetches controls by them, kEventos
// attaches handlers by them, and `lookup` pairs an edit with its button. Renaming one here means
// renaming it there too. The TDBText entries show fields that the exit handlers fill. lblEmpenho
// and lblValor carry an explicit width of 200, which leaves room for the longer captions set at
// run time.
constexpr Control kTela[] = {
    {.name = "pnlDespesa", .cls = "TPanel", .dock = Align::Client},
    {.name = "lblConta", .cls = "TLabel", .parent = "pnlDespesa", .caption = "Conta Corrente", .at = {12, 10}},
    {.name = "DBEdit1", .cls = "TDBEdit", .parent = "pnlDespesa", .field = "NUMERO_CONTA", .at = {12, 26, 110, 22},
     .tabOrder = 0, .lookup = "b_PesquisaConta", .lookupWhileEnabled = true},
    {.name = "b_PesquisaConta", .cls = "TSpeedButton", .parent = "pnlDespesa", .caption = "...",
     .at = {124, 26, 22, 22}, .hint = "Pesquisa Conta Corrente"},
    {.name = "txtConta", .cls = "TDBText", .parent = "pnlDespesa", .field = "NOME_CONTA_CORRENTE",
     .at = {150, 28, 300, 20}},
    {.name = "lblData", .cls = "TLabel", .parent = "pnlDespesa", .caption = "Data", .at = {12, 56}},
    {.name = "cxDBDateEdit1", .cls = "TcxDBDateEdit", .parent = "pnlDespesa", .field = "DATA",
     .at = {12, 72, 100, 22}, .tabOrder = 1},
    {.name = "lblEmpenho", .cls = "TLabel", .parent = "pnlDespesa", .caption = "Empenho", .at = {12, 102, 200, 16}},
    {.name = "DBEdit3", .cls = "TDBEdit", .parent = "pnlDespesa", .field = "CODIGO_EMPENHO", .at = {12, 118, 110, 22},
     .tabOrder = 2, .lookup = "b_PesquisaEmpenho", .lookupWhileEnabled = true},
    {.name = "b_PesquisaEmpenho", .cls = "TSpeedButton", .parent = "pnlDespesa", .caption = "...",
     .at = {124, 118, 22, 22}, .hint = "Pesquisa Empenho"},
    {.name = "txtEmpenho", .cls = "TDBText", .parent = "pnlDespesa", .field = "DESCRICAO_EMPENHO",
     .at = {150, 120, 300, 20}},
    {.name = "lblHistorico", .cls = "TLabel", .parent = "pnlDespesa", .caption = "Histórico", .at = {12, 148}},
    {.name = "DBEdit2", .cls = "TDBEdit", .parent = "pnlDespesa", .field = "CODIGO_HISTORICO",
     .at = {12, 164, 110, 22}, .tabOrder = 3, .lookup = "b_PesquisaHistorico", .lookupWhileEnabled = true},
    {.name = "b_PesquisaHistorico", .cls = "TSpeedButton", .parent = "pnlDespesa", .caption = "...",
     .at = {124, 164, 22, 22}, .hint = "Pesquisa Histórico"},
    {.name = "txtHistorico", .cls = "TDBText", .parent = "pnlDespesa", .field = "DESCRICAO_HISTORICO",
     .at = {150, 166, 300, 20}},
    {.name = "lblValor", .cls = "TLabel", .parent = "pnlDespesa", .caption = "Valor", .at = {12, 194, 200, 16}},
    {.name = "cxDBCalcEdit1", .cls = "TcxDBCalcEdit", .parent = "pnlDespesa", .field = "VALOR",
     .at = {12, 210, 130, 22}, .tabOrder = 4},
};

using F = TF_ContratoCambioDetalheMovimento;
const Handler<F> kEventos[] = {
    {"b_PesquisaConta", Event::Click, &F::b_PesquisaContaClick},
    {"DBEdit1", Event::Exit, &F::DBEdit1Exit},
    {"b_PesquisaHistorico", Event::Click, &F::b_PesquisaHistoricoClick},
    {"DBEdit2", Event::Exit, &F::DBEdit2Exit},
    {"b_PesquisaEmpenho", Event::Click, &F::b_PesquisaEmpenhoClick},
    {"DBEdit3", Event::Exit, &F::DBEdit3Exit},
};

} // namespace

TF_ContratoCambioDetalheMovimento::TF_ContratoCambioDetalheMovimento(TF_ContratoCambioDetalhe* AOwner)
    : TF_DetailGrid5(AOwner), Detalhe(AOwner)
{
    // AOwner->Despesas must already exist, as it starts out null in the contract editor and is
    // dereferenced here. The source is created before the screen because buildScreen receives it
    // for the controls' fields.
    DS_Despesa = new DataSource(QStringLiteral("DS_Despesa"), this, AOwner->Despesas->Q_MovimentoContrato);
    const ScreenControls c = buildScreen(this, kTela, DS_Despesa);
    setUpWindow(this, {.name = "F_ContratoCambioDetalheMovimento", .cls = "TF_ContratoCambioDetalheMovimento",
                       .caption = "Contrato Câmbio - Detalhes Movimento Bancário", .width = 480, .height = 300});
    // These members have no initial value, so they must be filled before anything such as FormShow
    // touches them.
    c.into(DBEdit1, "DBEdit1");
    c.into(b_PesquisaConta, "b_PesquisaConta");
    c.into(cxDBDateEdit1, "cxDBDateEdit1");
    c.into(lblEmpenho, "lblEmpenho");
    c.into(DBEdit3, "DBEdit3");
    c.into(b_PesquisaEmpenho, "b_PesquisaEmpenho");
    c.into(DBEdit2, "DBEdit2");
    c.into(b_PesquisaHistorico, "b_PesquisaHistorico");
    c.into(lblValor, "lblValor");
    c.into(cxDBCalcEdit1, "cxDBCalcEdit1");
    FirstTabField = DBEdit1;
    bindHandlers(this, kEventos);
}

// MainTable must be set before this is called; unlike legendaValor and FormShow, it does not test
// for null.
db::Field& TF_ContratoCambioDetalheMovimento::campo(const char* nome) const
{
    return MainTable->fieldByName(QString::fromLatin1(nome));
}

// Read from the contract row at each call rather than kept, so it follows the list when another
// contract becomes current.
QVariant TF_ContratoCambioDetalheMovimento::empresa() const
{
    return Detalhe->Contrato().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
}

// Rebuilds the value caption from the row's currency symbol: "US$" gives "Valor (US$)", while an
// empty symbol or no table gives plain "Valor". It runs at show and again after each account
// lookup, since the symbol belongs to the account.
void TF_ContratoCambioDetalheMovimento::legendaValor()
{
    const QString cifra = MainTable ? campo("CIFRA_MOEDA_CONTA").asString() : QString();
    lblValor->setText(cifra.isEmpty() ? QStringLiteral("Valor") : QStringLiteral("Valor (") + cifra + u')');
}

void TF_ContratoCambioDetalheMovimento::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    // The same field holds a commitment code either way; with the unified chart its search is
    // limited to codes that are also accounting accounts, hence the other caption.
    lblEmpenho->setText(Detalhe->plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil")
                                                             : QStringLiteral("Empenho"));
    legendaValor();
    // Account and date can be entered only while the row is being inserted. For a row in any other
    // state, or with no table, both are locked and greyed, and commitment, history and value are
    // left as they are.
    const bool novo = MainTable && MainTable->state() == db::DataSet::State::Insert;
    setReadOnly(DBEdit1, !novo);
    setControlColor(DBEdit1, novo ? colorWindow() : colorMenu());
    b_PesquisaConta->setEnabled(novo);
    cxDBDateEdit1->setEnabled(novo);
    setControlColor(cxDBDateEdit1, novo ? colorWindow() : colorMenu());
}

void TF_ContratoCambioDetalheMovimento::b_PesquisaContaClick(QObject*)
{
    const QVariant numero = PesquisaComParametros(
        QStringLiteral("SELECT CC.NUMERO_CONTA \"Número Conta\", CC.NOME \"Nome\", A.NOME \"Agência\" "
                       "FROM SKORV_FIN.CONTA_CORRENTE CC "
                       "LEFT JOIN SKORV_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA "
                       "WHERE CC.ATIVA = 'S' AND CC.CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), empresa()}}, 1, 2, 3, pgWordSearch);
    // Closing the search without a choice leaves the row untouched and does not put it into edit.
    if (numero.isNull())
        return;
    MainTable->edit();
    campo("NUMERO_CONTA").setValue(numero);
    // Setting the field from code does not move focus out of the edit, so the exit rule is called
    // directly to refresh the name, symbol and caption.
    DBEdit1Exit(DBEdit1);
}

// Finds the account by number within the contract's company. If several rows share the number, the
// one with the lowest SEQUENCIAL_CONTA_CORRENTE supplies the name and symbol.
void TF_ContratoCambioDetalheMovimento::DBEdit1Exit(QObject*)
{
    std::unique_ptr<db::Query> q;
    AbreConsulta(q,
                 QStringLiteral("SELECT CC.NOME, I.CIFRA FROM SKORV_FIN.CONTA_CORRENTE CC "
                                "LEFT JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = CC.CODIGO_INDICE "
                                "WHERE CC.NUMERO_CONTA = :NUMERO_CONTA AND CC.CODIGO_EMPRESA = :EMPRESA "
                                "ORDER BY CC.SEQUENCIAL_CONTA_CORRENTE"),
                 {{QStringLiteral("NUMERO_CONTA"), campo("NUMERO_CONTA").asString()},
                  {QStringLiteral("EMPRESA"), empresa()}});
    const bool achou = !q->isEmpty();
    // An unknown number stays in its field, but name and symbol become null, so nothing from the
    // previous account remains and the caption returns to "Valor".
    campo("NOME_CONTA_CORRENTE").setValue(achou ? q->fieldByName(QStringLiteral("NOME")).value() : QVariant());
    campo("CIFRA_MOEDA_CONTA").setValue(achou ? q->fieldByName(QStringLiteral("CIFRA")).value() : QVariant());
    legendaValor();
}

void TF_ContratoCambioDetalheMovimento::b_PesquisaHistoricoClick(QObject*)
{
    QString sql = QStringLiteral("SELECT H.DESCRICAO \"Descrição\", H.CODIGO_HISTORICO_BANCARIO \"Código\" "
                                 "FROM SKORV_FIN.HISTORICO_BANCARIO H");
    // For financial expenses the inner join also drops histories that have no species, matching
    // the rule DBEdit2Exit applies to typed codes.
    if (vDespesasFinanceiras)
        sql += QStringLiteral(" INNER JOIN SKORV_FIN.ESPECIE_MOVIMENTO EM "
                              "ON EM.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO WHERE EM.TIPO = 'D'");
    const QVariant codigo = F_PesquisaGlobal5->Open(sql, 2, 1, 3, pgWordSearch);
    if (codigo.isNull())
        return;
    MainTable->edit();
    campo("CODIGO_HISTORICO").setValue(codigo);
    DBEdit2Exit(DBEdit2);
}

void TF_ContratoCambioDetalheMovimento::DBEdit2Exit(QObject*)
{
    std::unique_ptr<db::Query> q;
    AbreConsulta(q,
                 QStringLiteral("SELECT H.DESCRICAO, EM.TIPO FROM SKORV_FIN.HISTORICO_BANCARIO H "
                                "LEFT JOIN SKORV_FIN.ESPECIE_MOVIMENTO EM "
                                "ON EM.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO "
                                "WHERE H.CODIGO_HISTORICO_BANCARIO = :CODIGO"),
                 {{QStringLiteral("CODIGO"), campo("CODIGO_HISTORICO").value()}});
    const bool achou = !q->isEmpty();
    // The left join keeps a history without a species in the result, so it reaches this test and
    // is refused like a non-debit one. A code that is not found skips the test and just gets a
    // null description.
    if (vDespesasFinanceiras && achou && q->fieldByName(QStringLiteral("TIPO")).asString() != u"D") {
        ui::MessageBox(QStringLiteral("Histórico bancário não permitido! Informe históricos com Espécie Débito."),
                       QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
        campo("CODIGO_HISTORICO").clear();
        campo("DESCRICAO_HISTORICO").clear();
        // Leaves the handler here; going on would write the refused history's description back
        // beside the cleared code.
        Abort();
    }
    campo("DESCRICAO_HISTORICO").setValue(achou ? q->fieldByName(QStringLiteral("DESCRICAO")).value() : QVariant());
}

void TF_ContratoCambioDetalheMovimento::b_PesquisaEmpenhoClick(QObject*)
{
    QString sql = QStringLiteral("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" "
                                 "FROM SKORV_GER.EMPENHO E WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1");
    QList<std::pair<QString, QVariant>> parametros;
    // With the unified chart, the code must also be an account of the contract's company, or of a
    // company that has it as a branch, for which the package function returns 0. EMPRESA appears
    // twice in the text but is supplied once, and only when this clause is added.
    if (Detalhe->plano_contas_unificado == 1) {
        sql += QStringLiteral(
            " AND E.CODIGO_EMPENHO IN (SELECT CT.CONTA FROM SKORV_FIS.CONTA_CONTABIL CT "
            "WHERE (CT.CODIGO_EMPRESA = :EMPRESA OR CT.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA "
            "FROM SKORV_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA)) "
            "AND SKORV_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CT.CODIGO_CONTA_CONTABIL) = 0)");
        parametros << std::pair{QStringLiteral("EMPRESA"), empresa()};
    }
    const QVariant codigo = PesquisaComParametros(sql, parametros, 2, 1, 3, pgWordSearch);
    if (codigo.isNull())
        return;
    MainTable->edit();
    campo("CODIGO_EMPENHO").setValue(codigo);
    DBEdit3Exit(DBEdit3);
}

// Refreshes the description from the code alone; the search's conditions on active state, type and
// chart of accounts take no part here.
void TF_ContratoCambioDetalheMovimento::DBEdit3Exit(QObject*)
{
    campo("DESCRICAO_EMPENHO")
        .setValue(BuscaValor(QStringLiteral("SKORV_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_EMPENHO"), QString(), campo("CODIGO_EMPENHO").asString()));
}
