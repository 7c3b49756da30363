/*
 * Builds a window from a control table and lets the user fill one row of the returns held by the
 * credit's form. The bound controls work on that form's DS_DevolucaoCredito. Each search button
 * runs a query and writes the chosen key through escreve; except for the species, it then calls
 * the exit handler of its box, so a picked value is treated like a typed one. The rules for
 * account and commitment stay in the owner's Devolucoes(), and F3 in a box presses its search
 * button.
 */
#include "credits/U_Identificacao_Credito_Detalhe_Devolucao.h"

#include "credits/ContaCorrente.h"
#include "credits/DadosDevolucao.h"
#include "credits/DadosIdentificacao.h"
#include "credits/HistoricoBancario.h"
#include "credits/U_Identificacao_Credito.h"
#include "credits/U_Identificacao_Credito_Detalhe.h"
#include "forms/C_PesquisaGlobal.h"
#include "platform/db/query.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// The names are also keys: kEventos, kBotoesDeBusca and the into calls of the constructor find
// controls by them, so a control renamed here must be renamed there too. Tab order runs from 0 to
// 7 over the typed boxes and leaves out the buttons.
constexpr Control kDevolucao[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Client},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Conta", .at = {12, 8, 60, 16}},
    {.name = "DBEdit3", .cls = "TDBEdit", .parent = "Panel1", .field = "NUMERO_CONTA", .at = {12, 24, 90, 22},
     .tabOrder = 0},
    {.name = "b_Conta", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {104, 24, 22, 22},
     .hint = "Localiza a conta corrente"},
    {.name = "DBText1", .cls = "TDBText", .parent = "Panel1", .field = "NOME_CONTA", .at = {132, 27, 300, 16}},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Banco:", .at = {12, 52, 60, 16}},
    {.name = "DBText2", .cls = "TDBText", .parent = "Panel1", .field = "CODIGO_BANCO", .at = {74, 52, 40, 16}},
    {.name = "DBText3", .cls = "TDBText", .parent = "Panel1", .field = "NOME_BANCO", .at = {118, 52, 300, 16}},
    {.name = "Label3", .cls = "TLabel", .parent = "Panel1", .caption = "Agência:", .at = {12, 70, 60, 16}},
    {.name = "DBText4", .cls = "TDBText", .parent = "Panel1", .field = "CODIGO_AGENCIA", .at = {74, 70, 40, 16}},
    {.name = "DBText5", .cls = "TDBText", .parent = "Panel1", .field = "NOME_AGENCIA", .at = {118, 70, 300, 16}},
    {.name = "Label4", .cls = "TLabel", .parent = "Panel1", .caption = "Histórico", .at = {12, 94, 80, 16}},
    {.name = "DBEdit5", .cls = "TDBEdit", .parent = "Panel1", .field = "CODIGO_HISTORICO", .at = {12, 110, 60, 22},
     .tabOrder = 1},
    {.name = "b_historico", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {74, 110, 22, 22},
     .hint = "Localiza o histórico bancário"},
    {.name = "DBText6", .cls = "TDBText", .parent = "Panel1", .field = "DESCRICAO_HISTORICO", .at = {102, 113, 330, 16}},
    {.name = "Label5", .cls = "TLabel", .parent = "Panel1", .caption = "Espécie", .at = {12, 138, 60, 16}},
    {.name = "DBEdit6", .cls = "TDBEdit", .parent = "Panel1", .field = "CODIGO_ESPECIE_MOVIMENTO",
     .at = {12, 154, 50, 22}, .upperCase = true, .tabOrder = 2},
    {.name = "b_especie", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {64, 154, 22, 22},
     .hint = "Localiza a espécie"},
    {.name = "Label6", .cls = "TLabel", .parent = "Panel1", .caption = "Documento", .at = {100, 138, 80, 16}},
    {.name = "DBEdit7", .cls = "TDBEdit", .parent = "Panel1", .field = "DOCUMENTO", .at = {100, 154, 130, 22},
     .length = 30, .tabOrder = 3},
    {.name = "Label7", .cls = "TLabel", .parent = "Panel1", .caption = "Nominal", .at = {12, 182, 80, 16}},
    {.name = "DBEdit2", .cls = "TDBEdit", .parent = "Panel1", .field = "NOMINAL", .at = {12, 198, 420, 22}, .length = 40,
     .upperCase = true, .tabOrder = 4},
    {.name = "lbEmpenho", .cls = "TLabel", .parent = "Panel1", .caption = "Empenho", .at = {12, 226, 120, 16}},
    {.name = "DBEdtEmpenho", .cls = "TDBEdit", .parent = "Panel1", .field = "CODIGO_EMPENHO", .at = {12, 242, 90, 22},
     .length = 30, .tabOrder = 5},
    {.name = "b_empenho", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {104, 242, 22, 22},
     .hint = "Localiza o empenho"},
    {.name = "DBText7", .cls = "TDBText", .parent = "Panel1", .field = "DESCRICAO_EMPENHO", .at = {132, 245, 300, 16}},
    {.name = "Label8", .cls = "TLabel", .parent = "Panel1", .caption = "Data", .at = {12, 270, 60, 16}},
    {.name = "cxDBDateEdit1", .cls = "TcxDBDateEdit", .parent = "Panel1", .field = "DATA", .at = {12, 286, 95, 22},
     .tabOrder = 6},
    {.name = "Label9", .cls = "TLabel", .parent = "Panel1", .caption = "Valor", .at = {120, 270, 60, 16}},
    {.name = "DBEdit1", .cls = "TDBEdit", .parent = "Panel1", .field = "VALOR", .at = {120, 286, 110, 22}, .tabOrder = 7},
};

using F = TF_Identificacao_Credito_Detalhe_Devolucao;
// The species box has a key handler but no exit handler: a typed species is not looked up on
// leaving the box, while account, history and commitment are.
const Handler<F> kEventos[] = {
    {"b_Conta", Event::Click, &F::b_ContaClick},
    {"DBEdit3", Event::Exit, &F::DBEdit3Exit},
    {"DBEdit3", Event::KeyDown, &F::EditKeyDown},
    {"b_historico", Event::Click, &F::b_historicoClick},
    {"DBEdit5", Event::Exit, &F::DBEdit5Exit},
    {"DBEdit5", Event::KeyDown, &F::EditKeyDown},
    {"b_especie", Event::Click, &F::b_especieClick},
    {"DBEdit6", Event::KeyDown, &F::EditKeyDown},
    {"b_empenho", Event::Click, &F::b_empenhoClick},
    {"DBEdtEmpenho", Event::Exit, &F::DBEdtEmpenhoExit},
    {"DBEdtEmpenho", Event::KeyDown, &F::EditKeyDown},
};

// Pairs a typed box with the button that F3 presses for it. With sempre true the button is pressed
// without asking whether it is enabled.
const struct {
    const char* edit;
    const char* botao;
    bool sempre;
} kBotoesDeBusca[] = {
    {"DBEdit3", "b_Conta", true}, {"DBEdit5", "b_historico", false}, {"DBEdit6", "b_especie", false},
    {"DBEdtEmpenho", "b_empenho", false},
};

} // namespace

// The owner is kept in identificacao_ because the handlers need its register, for the company and
// plano_contas_unificado, and its rules for returns. DS_DevolucaoCredito must exist before this
// constructor runs, since the screen is bound to it here.
TF_Identificacao_Credito_Detalhe_Devolucao::TF_Identificacao_Credito_Detalhe_Devolucao(
    TF_Identificacao_Credito_Detalhe* AOwner)
    : TF_DetailGrid2(AOwner), identificacao_(AOwner)
{
    const ScreenControls c = buildScreen(this, kDevolucao, AOwner->DS_DevolucaoCredito);
    setUpWindow(this, {.name = "F_Identificacao_Credito_Detalhe_Devolucao",
                       .cls = "TF_Identificacao_Credito_Detalhe_Devolucao", .caption = "Detalhes Devolução Crédito",
                       .width = 460, .height = 370});
    c.into(DBEdit3, "DBEdit3");
    c.into(DBEdit5, "DBEdit5");
    c.into(DBEdit6, "DBEdit6");
    c.into(DBEdtEmpenho, "DBEdtEmpenho");
    c.into(lbEmpenho, "lbEmpenho");
    bindHandlers(this, kEventos);
}

void TF_Identificacao_Credito_Detalhe_Devolucao::escreve(const QString& campo, const QVariant& valor)
{
    // Writes only while the row is in edit or insert; in another state, or with no MainTable, the
    // value is dropped without a message. A search opened on a row that is only being viewed
    // therefore leaves it as it was.
    if (MainTable && (MainTable->state() == db::DataSet::State::Edit || MainTable->state() == db::DataSet::State::Insert))
        MainTable->fieldByName(campo).setValue(valor);
}

void TF_Identificacao_Credito_Detalhe_Devolucao::FormShow(QObject* Sender)
{
    // Chosen before the base handler runs, so that it finds the history box as first field,
    // although the account box has tab order 0.
    FirstTabField = DBEdit5;
    TF_DetailGrid2::FormShow(Sender);
    // The label is set at each showing because the same field holds a ledger account when
    // plano_contas_unificado is 1 and a commitment otherwise; b_empenhoClick narrows its search by
    // the same test.
    lbEmpenho->setText(identificacao_->Registro->plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil")
                                                                              : QStringLiteral("Empenho"));
}

void TF_Identificacao_Credito_Detalhe_Devolucao::b_ContaClick(QObject*)
{
    // The search is limited to the register's company through the CODIGO_EMPRESA parameter. A null
    // answer means nothing was chosen, and the row keeps its account.
    const QVariant numero = PesquisaGlobal(ContaCorrente::SqlPesquisa(false), 1, true, [this](db::Query& q) {
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(identificacao_->Registro->Empresa().toDouble());
    });
    if (numero.isNull())
        return;
    escreve(QStringLiteral("NUMERO_CONTA"), numero);
    DBEdit3Exit(DBEdit3);
}

void TF_Identificacao_Credito_Detalhe_Devolucao::DBEdit3Exit(QObject*)
{
    identificacao_->Devolucoes().VerificaConta();
}

void TF_Identificacao_Credito_Detalhe_Devolucao::b_historicoClick(QObject*)
{
    const QVariant codigo = PesquisaGlobal(HistoricoBancario::SqlPesquisa(QLatin1Char('D')), 2, true);
    if (codigo.isNull())
        return;
    escreve(QStringLiteral("CODIGO_HISTORICO"), codigo);
    DBEdit5Exit(DBEdit5);
}

void TF_Identificacao_Credito_Detalhe_Devolucao::DBEdit5Exit(QObject*)
{
    // Leaving the box rewrites both description and species from the history, so a species typed
    // before is replaced. One typed or picked afterwards stays until this box is left again.
    const HistoricoBancario historico = HistoricoBancario::Le(DBEdit5->text());
    escreve(QStringLiteral("DESCRICAO_HISTORICO"), historico.descricao);
    escreve(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), historico.especie);
}

void TF_Identificacao_Credito_Detalhe_Devolucao::b_especieClick(QObject*)
{
    // Lists only species of type 'D', in line with the 'D' passed to the history search.
    const QVariant especie = PesquisaGlobal(
        QStringLiteral("SELECT /*PRG # 6359*/ CODIGO_ESPECIE_MOVIMENTO \"Espécie\", TIPO \"Tipo\""
                       " FROM SKORV_FIN.ESPECIE_MOVIMENTO WHERE TIPO = 'D' ORDER BY CODIGO_ESPECIE_MOVIMENTO"),
        1, false);
    if (!especie.isNull())
        escreve(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), especie);
}

void TF_Identificacao_Credito_Detalhe_Devolucao::b_empenhoClick(QObject*)
{
    const bool unificado = identificacao_->Registro->plano_contas_unificado == 1;
    // The ORDER BY is added last because the optional condition below must still fall inside the
    // WHERE.
    QString sql = QStringLiteral("SELECT /*PRG # 6359*/ E.CODIGO_EMPENHO \"Código\", E.DESCRICAO \"Descrição\""
                                 " FROM SKORV_GER.EMPENHO E WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"
                                 " AND UPPER(E.DESCRICAO) LIKE :WordSearch");
    // With the unified chart a commitment qualifies only if its code is also the number of a
    // ledger account that meets the company condition and for which the package function returns
    // 0.
    if (unificado)
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM SKORV_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = E.CODIGO_EMPENHO"
                              " AND SKORV_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 AND ")
             + DadosIdentificacao::CondicaoContaDaEmpresa(QStringLiteral("CC")) + u')';
    sql += QStringLiteral(" ORDER BY E.DESCRICAO");
    const QVariant codigo = PesquisaGlobal(sql, 1, true, [&](db::Query& q) {
        // The parameter belongs to the optional condition, so it is bound under the same test; the
        // base text has only :WordSearch.
        if (unificado)
            q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(identificacao_->Registro->Empresa().toDouble());
    });
    if (codigo.isNull())
        return;
    escreve(QStringLiteral("CODIGO_EMPENHO"), codigo);
    DBEdtEmpenhoExit(DBEdtEmpenho);
}

void TF_Identificacao_Credito_Detalhe_Devolucao::DBEdtEmpenhoExit(QObject*)
{
    identificacao_->Devolucoes().VerificaEmpenho();
}

void TF_Identificacao_Credito_Detalhe_Devolucao::EditKeyDown(QObject* Sender, int& Key, ShiftState)
{
    if (Key != VK_F3 || !Sender)
        return;
    // The sender's object name picks the pair, and a name outside the table does nothing. Each box
    // is listed once, so at most one button is pressed. A disabled button stops F3 in the history,
    // species and commitment boxes, but not in the account box.
    for (const auto& b : kBotoesDeBusca)
        if (Sender->objectName() == QLatin1String(b.edit))
            if (auto* botao = findChild<SpeedButton*>(QLatin1String(b.botao)); botao && (b.sempre || botao->isEnabled()))
                botao->Click();
}
