/*
 * Builds the title tab of the credit identification and settles receivable titles against the
 * credit while keeping their clients consistent with it. A searched title passes client and
 * approval checks and the credit is saved; inserting in Dados.Q_Titulo then fires
 * Q_TituloAfterInsert, which fills the row, and Q_TituloBeforePost checks it before it is stored.
 * b_baixarClick saves at once in its own transaction, b_baixardetalheClick goes through the
 * editor, and id_->baixa_detalhes tells the post hook which of the two is running. Both end the
 * linking in depoisDeLigar. Cria must run before the buttons are used, and VerificaClientes checks
 * the whole list again.
 */
#include "credits/AbaTitulos.h"

#include "credits/AjusteTitulo.h"
#include "credits/CoerenciaClientes.h"
#include "credits/DadosIdentificacao.h"
#include "credits/EditorItemCredito.h"
#include "credits/ParametrosReceber.h"
#include "credits/U_Identificacao_Credito.h"
#include "credits/U_Identificacao_Credito_Detalhe.h"
#include "credits/U_Identificacao_Credito_Titulo.h"
#include "forms/C_PesquisaGlobal2.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/core/money.h"
#include "platform/db/query.h"
#include "platform/db/transactionscope.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/editors.h"
#include "platform/ui/handlers.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// The assignor, sale order and reference columns are not filled by preencheNovoTitulo, so a new
// title shows them only after AbreTitulos has reloaded the list.
constexpr Column kTitulos[] = {
    {.field = "SEQUENCIAL_TITULO_RECEBER", .caption = "Chave", .width = 50, .alignment = Qt::AlignRight},
    {.field = "NUMERO_TITULO", .caption = "Título", .width = 80},
    {.field = "CODIGO_ESPECIE", .caption = "Espécie", .width = 45},
    {.field = "FAVORECIDO", .caption = "Cliente", .width = 130},
    {.field = "NOME_FANTASIA_CEDENTE", .caption = "Cedente", .width = 90},
    {.field = "VALOR_BRUTO", .caption = "Bruto", .width = 75, .alignment = Qt::AlignRight},
    {.field = "ACRESCIMOS", .caption = "Acréscimos", .width = 70, .alignment = Qt::AlignRight},
    {.field = "DESCONTOS", .caption = "Descontos", .width = 70, .alignment = Qt::AlignRight},
    {.field = "VALOR_LIQUIDO", .caption = "Líquido", .width = 75, .alignment = Qt::AlignRight},
    {.field = "ORDEM_VENDA", .caption = "Ordem Venda", .width = 80},
    {.field = "NUMERO_REFERENCIA_FRIGORIFICO", .caption = "No. Referência Frigorífico", .width = 140},
    {.field = "NUMERO_REFERENCIA_CLIENTE", .caption = "No. Referência Cliente", .width = 130},
};

// The items of ComboBox1 must keep the order of DadosTitulos::Criterio and of kColunaResultado in
// b_titulosClick, since both are used with the selected index.
constexpr Control kAba[] = {
    {.name = "LabelCriterioTitulo", .cls = "TLabel", .parent = "Panel_Titulos", .caption = "Pesquisa por",
     .at = {128, 4, 112, 16}},
    {.name = "ComboBox1", .cls = "TComboBox", .parent = "Panel_Titulos", .at = {128, 20, 112, 22},
     .items = {{"Chave"}, {"Número Título"}, {"Código Barras"}}},
    {.name = "edPesquisa", .cls = "TEdit", .parent = "Panel_Titulos", .at = {246, 20, 290, 22}, .popup = "PopupMenu4"},
    {.name = "b_titulos", .cls = "TSpeedButton", .parent = "Panel_Titulos", .caption = "...", .at = {538, 20, 24, 22},
     .hint = "Pesquisa títulos (F3)"},
    {.name = "b_baixar", .cls = "TButton", .parent = "Panel_Titulos", .caption = "&Baixar", .at = {568, 18, 80, 26},
     .disabled = true},
    {.name = "b_baixardetalhe", .cls = "TButton", .parent = "Panel_Titulos", .caption = "Baixar(&Detalhes)",
     .at = {652, 18, 120, 26}, .disabled = true},
    {.name = "Panel_BotoesTitulos", .cls = "TPanel", .parent = "TabSheet1", .dock = Align::Right, .at = {.width = 96}},
    {.name = "b_modifica", .cls = "TButton", .parent = "Panel_BotoesTitulos", .caption = "Modifica", .at = {8, 8, 80, 25}},
    {.name = "b_exclui", .cls = "TButton", .parent = "Panel_BotoesTitulos", .caption = "Exclui", .at = {8, 38, 80, 25}},
    {.name = "DBGrid1", .cls = "TDBGrid", .parent = "TabSheet1", .source = "DS_Titulo", .dock = Align::Client,
     .gridColumns = kTitulos, .readOnly = true, .popup = "PopupMenu5"},
    {.name = "PopupMenu4", .cls = "TPopupMenu"},
    {.name = "BaixarDetalhes1", .cls = "TMenuItem", .parent = "PopupMenu4", .caption = "Baixar (&Detalhes)",
     .shortcut = "Ctrl+Enter"},
    {.name = "PopupMenu5", .cls = "TPopupMenu"},
    {.name = "Modifica2", .cls = "TMenuItem", .parent = "PopupMenu5", .caption = "&Modifica", .shortcut = "Enter"},
    {.name = "Exclui3", .cls = "TMenuItem", .parent = "PopupMenu5", .caption = "&Exclui", .shortcut = "Ctrl+Delete"},
};

// The position in this table is also the index into p.contas and colunas_item::descricoes: 0 and 1
// are the surcharges, 2 and 3 the discounts. Reordering one list alone would put amounts on the
// wrong accounts.
const char* const kContasPorValor[][2] = {
    {"ACRESCIMO1", "CONTA_CA1"}, {"ACRESCIMO2", "CONTA_CA2"}, {"DESCONTO1", "CONTA_CD1"}, {"DESCONTO2", "CONTA_CD2"}};

} // namespace

// Dados receives the credit query here, so the identification's Registro must already exist when
// the tab is constructed.
AbaTitulos::AbaTitulos(TF_Identificacao_Credito_Detalhe* identificacao)
    : QObject(identificacao), Dados(this, identificacao->Registro->Q_Identificao_Credito), id_(identificacao)
{
    DS_Titulo = new DataSource(QStringLiteral("DS_Titulo"), identificacao, Dados.Q_Titulo);
    const ScreenControls c = buildScreen(identificacao, kAba);
    c.into(ComboBox1, "ComboBox1");
    c.into(edPesquisa, "edPesquisa");
    c.into(b_titulos, "b_titulos");
    c.into(b_baixar, "b_baixar");
    c.into(b_baixardetalhe, "b_baixardetalhe");
    c.into(b_modifica, "b_modifica");
    c.into(b_exclui, "b_exclui");
    c.into(DBGrid1, "DBGrid1");
    // The button, the grid's double click and the menu item for modifying share one handler.
    // BaixarDetalhes1 gives the search box a Ctrl+Enter that follows the same path as the detail
    // button.
    const struct {
        const char* nome;
        Event evento;
        void (AbaTitulos::*metodo)(QObject*);
    } ligacoes[] = {
        {"b_titulos", Event::Click, &AbaTitulos::b_titulosClick},
        {"edPesquisa", Event::Change, &AbaTitulos::edPesquisaChange},
        {"b_baixar", Event::Click, &AbaTitulos::b_baixarClick},
        {"b_baixardetalhe", Event::Click, &AbaTitulos::b_baixardetalheClick},
        {"BaixarDetalhes1", Event::Click, &AbaTitulos::b_baixardetalheClick},
        {"b_modifica", Event::Click, &AbaTitulos::b_modificaClick},
        {"DBGrid1", Event::DblClick, &AbaTitulos::b_modificaClick},
        {"Modifica2", Event::Click, &AbaTitulos::b_modificaClick},
        {"b_exclui", Event::Click, &AbaTitulos::b_excluiClick},
        {"Exclui3", Event::Click, &AbaTitulos::b_excluiClick},
    };
    for (const auto& l : ligacoes)
        bindEvent(identificacao, l.nome, l.evento, NotifyEvent([this, m = l.metodo](QObject* s) { (this->*m)(s); }));
    bindEvent(identificacao, "edPesquisa", Event::KeyDown, KeyEvent([this](QObject*, int& Key, ShiftState) {
                  if (Key == VK_F3)
                      b_titulos->Click();
              }));
    Dados.Q_Titulo->afterOpen = [this](db::DataSet& ds) { Q_TituloAfterOpen(ds); };
    Dados.Q_Titulo->afterInsert = [this](db::DataSet& ds) { Q_TituloAfterInsert(ds); };
    Dados.Q_Titulo->beforePost = [this](db::DataSet& ds) { Q_TituloBeforePost(ds); };
    // Clearing baixa_detalhes after each post keeps the gross value check of the detail path from
    // applying to a later save that did not ask for it.
    Dados.Q_Titulo->afterPost = [this](db::DataSet&) {
        id_->HabilitaCamposCredito();
        id_->baixa_detalhes = 0;
    };
}

AbaTitulos::~AbaTitulos() = default;

void AbaTitulos::Cria()
{
    // As the company comes through a lambda, the editor gets the one in force when it asks.
    F_Identificacao_Credito_Titulo = Form::create<TF_Identificacao_Credito_Titulo>(
        id_, ContextoItem{DS_Titulo, [this] { return empresa(); }, id_->Registro->Q_Identificao_Credito});
}

void AbaTitulos::Abre()
{
    // Each opening starts again with the first criterion, whatever was selected for the previous
    // credit.
    ComboBox1->setCurrentIndex(0);
    AbreTitulos();
}

db::DataSet& AbaTitulos::credito() const
{
    return *id_->Registro->Q_Identificao_Credito;
}

QVariant AbaTitulos::empresa() const
{
    return id_->Registro->Empresa();
}

DadosTitulos::Criterio AbaTitulos::criterio() const
{
    // An index of -1 (nothing selected) becomes 0, so the result can also be used as an index into
    // a table of three.
    return DadosTitulos::Criterio(qBound(0, ComboBox1->currentIndex(), 2));
}

void AbaTitulos::AbreTitulos()
{
    Dados.AbreTitulos(credito().fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).value());
}

void AbaTitulos::Q_TituloAfterOpen(db::DataSet& ds)
{
    for (const char* n : {"VALOR", "VALOR_BRUTO", "VALOR_LIQUIDO", "VALOR_ABERTO", "ACRESCIMO1", "DESCONTO1",
                          "ACRESCIMO2", "DESCONTO2", "ACRESCIMOS", "DESCONTOS", "VALOR_ABERTO_DIA"})
        ds.fieldByName(QLatin1String(n)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    // Exchange rates keep four decimals; under the amount mask a rate such as 5.4321 would be
    // shown as 5.43.
    ds.fieldByName(QStringLiteral("VALOR_COTACAO")).setDisplayFormat(QStringLiteral(",0.0000"));
}

// The typed text is kept, so the user can correct it. Abort leaves by exception, so nothing after
// a refusal runs in the caller.
void AbaTitulos::recusa(const QString& mensagem)
{
    MessageDlg(mensagem, MsgDlgType::Error, mbOK);
    edPesquisa->setFocus(Qt::OtherFocusReason);
    Abort();
}

// ---------------------------------------------------------------- finding and adding a title

void AbaTitulos::edPesquisaChange(QObject*)
{
    // Both settle buttons follow the text, so emptying the box after a settlement turns them off
    // until the next search.
    const bool texto = !edPesquisa->text().isEmpty();
    b_baixar->setEnabled(texto);
    b_baixardetalhe->setEnabled(texto);
}

void AbaTitulos::b_titulosClick(QObject*)
{
    edPesquisa->setFocus(Qt::OtherFocusReason);
    const bool adiantamento = credito().fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("A");
    const QVariant cliente = credito().fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
    const double primeiro = credito().fieldByName(QStringLiteral("CLIENTE_PRIMEIRA_IDENTIFICACAO")).asFloat();
    DadosTitulos::Restricao restricao = DadosTitulos::Restricao::Nenhuma;
    QVariantHash parametros;
    // An advance (type A) with a client is limited to that client; another credit is limited to
    // the client of its first identified title, when there is one. An advance without a client
    // stays unrestricted even if a first client is recorded, because the second branch excludes
    // advances. CLIENTE_REFERENCIA is supplied only together with a restriction.
    if (adiantamento && !cliente.isNull()) {
        restricao = DadosTitulos::Restricao::Adiantamento;
        parametros.insert(QStringLiteral("CLIENTE_REFERENCIA"), cliente.toDouble());
    } else if (!adiantamento && primeiro > 0) {
        restricao = DadosTitulos::Restricao::PrimeiroCliente;
        parametros.insert(QStringLiteral("CLIENTE_REFERENCIA"), primeiro);
    }
    // Maps the criterion to the result column, 0 to 1, 1 to 2 and 2 to 6, so the search returns
    // the key, number or barcode directly in the form the box expects.
    static const int kColunaResultado[] = {1, 2, 6};
    const QVariant v = F_PesquisaGlobal2->Open(DadosTitulos::SqlPesquisa(restricao), kColunaResultado[criterio()], 2, 1,
                                               pgWordSearch, parametros);
    // A null result leaves the typed text as it was.
    if (!v.isNull())
        edPesquisa->setText(v.toString());
    edPesquisaChange(edPesquisa);
}

void AbaTitulos::Q_TituloAfterInsert(db::DataSet& ds)
{
    // A title that is refused leaves no new row behind.
    try {
        preencheNovoTitulo(ds);
    } catch (...) {
        // Only a row still being inserted is cancelled. The exception then goes on to the settle
        // handler, which must not continue to the save.
        if (ds.state() == db::DataSet::State::Insert)
            ds.cancel();
        throw;
    }
}

// Fills the new row for the title named in the search box. The title is located again from that
// text, so edPesquisa must keep it until the insert is over; the settle handlers clear it only at
// their end. Each Abort below makes Q_TituloAfterInsert drop the row.
void AbaTitulos::preencheNovoTitulo(db::DataSet& ds)
{
    const auto titulo = DadosTitulos::Localiza(criterio(), edPesquisa->text());
    if (!titulo) {
        MessageDlg(QStringLiteral("Título receber inexistente nesta empresa!"), MsgDlgType::Error, mbOK);
        edPesquisa->clear();
        edPesquisa->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    const QVariant indiceConta = credito().fieldByName(QStringLiteral("CODIGO_INDICE")).value();
    // The currency update comes before AbreTituloSelecionado, so that the figures read from there
    // are those of the updated title.
    if (ValorConfiguracao(QStringLiteral("conta_moeda_internacional")).toInt() == 1 || id_->vMostraOrdemVenda)
        DadosTitulos::AtualizaMoeda(titulo->chave, indiceConta.toDouble());
    const QDate identificacao = id_->cxDateEdit1->date();
    Dados.AbreTituloSelecionado(titulo->chave, identificacao, indiceConta);
    // Compared as numbers, so the type held by each variant does not matter. With a title of
    // company 2 and a credit of company 1 the user is asked: yes moves the title to company 1,
    // another answer abandons the insert and leaves the title's company alone.
    if (titulo->empresaLocal.toDouble() != empresa().toDouble()) {
        const QString pergunta =
            QStringLiteral("O Título não pertence a mesma empresa da conta seleciona.Deseja alterar a empresa local "
                           "(%1) para a mesma empresa da conta (%2)?")
                .arg(titulo->empresaLocal.toString(), empresa().toString());
        if (MessageDlg(pergunta, MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
            Abort();
        DadosTitulos::AtualizaEmpresaLocal(titulo->chave, empresa());
    }
    const ParametrosReceber p = ParametrosReceber::Le(empresa(), QStringLiteral("/*PRG # 6359*/"));
    // The accounts for surcharges and discounts come from these parameters, so no title can be
    // filled without them.
    if (!p.existe) {
        MessageDlg(QStringLiteral("Parâmetros Financeiros inexistente nesta empresa!"), MsgDlgType::Error, mbOK);
        Abort();
    }
    db::Query& s = *Dados.Q_Titulo_Selecionado;
    auto v = [&](const char* n) { return s.fieldByName(QLatin1String(n)).asFloat(); };
    // The members are set by position, so this order must match the declaration of FigurasTitulo.
    // The int conversion is written out because braces do not accept a narrowing one.
    const FigurasTitulo figuras{v("VALOR_ABERTO"),  v("VALOR_MULTA"),     v("VALOR_MORA"),
                                v("VALOR_ATUALIZADO"), v("DESCONTO"),    s.fieldByName(QStringLiteral("DATA_DESCONTO")).asDate(),
                                v("ABATIMENTO"),    int(s.fieldByName(QStringLiteral("DIAS_ATRASO")).asInteger())};
    const QDate entrada = credito().fieldByName(QStringLiteral("DATA")).asDate();
    // The adjustment uses the credit's entry date, whereas the title was opened for the
    // identification date.
    const AjusteTitulo a = AjusteTitulo::Calcula(figuras, p, entrada);

    for (const char* n : {"SEQUENCIAL_TITULO_RECEBER", "CLIENTE", "FAVORECIDO", "CODIGO_ESPECIE", "NUMERO_TITULO",
                          "DATA_VENCIMENTO", "VALOR_ABERTO", "VALOR", "DATA_DIA", "VALOR_ABERTO_DIA", "DATA_BASE"})
        ds.fieldByName(QLatin1String(n)).setValue(s.fieldByName(QLatin1String(n)).value());
    // The receipt number is drawn at insert time because GravaCreditoIdentificadoDetalhe needs it
    // to link the receipt to the credit.
    ds.fieldByName(QStringLiteral("ID_RECEBIMENTO_TITULO")).setAsFloat(ProximoSequencial(QStringLiteral("skorv_fin.sq_receb_titulo")));
    ds.fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))
        .setValue(credito().fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).value());
    ds.fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).setValue(credito().fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).value());
    // Equal dates pass; only an identification before the credit's entry is refused, with the
    // focus moved to the date to correct.
    if (entrada > identificacao) {
        MessageDlg(QStringLiteral("Data da Identificação não pode ser menor que a data de entrada do crédito!"),
                   MsgDlgType::Error, mbOK);
        id_->cxDateEdit1->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    ds.fieldByName(QStringLiteral("DATA")).setAsDate(identificacao);
    // The gross value is the whole open balance; the net and the four adjustments come from
    // AjusteTitulo.
    ds.fieldByName(QStringLiteral("VALOR_BRUTO")).setAsFloat(v("VALOR_ABERTO"));
    ds.fieldByName(QStringLiteral("VALOR_LIQUIDO")).setAsFloat(a.liquido);
    ds.fieldByName(QStringLiteral("ACRESCIMO1")).setAsFloat(a.acrescimo1);
    ds.fieldByName(QStringLiteral("ACRESCIMO2")).setAsFloat(a.acrescimo2);
    ds.fieldByName(QStringLiteral("DESCONTO1")).setAsFloat(a.desconto1);
    ds.fieldByName(QStringLiteral("DESCONTO2")).setAsFloat(a.desconto2);
    // Must follow the four assignments above, since it reads the amounts back from the row. If
    // only ACRESCIMO1 is non-zero, CONTA_CA1 and its description are filled from index 0 and the
    // other three pairs stay blank, so an account appears only beside an amount.
    for (int i = 0; i < 4; ++i) {
        db::Field& conta = ds.fieldByName(QLatin1String(kContasPorValor[i][1]));
        const bool comValor = ds.fieldByName(QLatin1String(kContasPorValor[i][0])).asFloat() != 0;
        conta.setAsString(comValor ? p.contas[i] : QString());
        ds.fieldByName(colunas_item::descricoes[i])
            .setValue(comValor ? EditorItemCredito::DescricaoConta(p.contas[i], empresa(), QStringLiteral("/*PRG # 6359*/"))
                               : QVariant());
    }
    ds.fieldByName(QStringLiteral("MOEDA_RECEBIMENTO")).setValue(indiceConta);
    ds.fieldByName(QStringLiteral("VALOR_COTACAO")).setValue(s.fieldByName(QStringLiteral("VALOR_COTACAO")).value());
    ds.fieldByName(QStringLiteral("TC_VALOR")).setValue(s.fieldByName(QStringLiteral("VALOR_COTACAO")).value());
    ds.fieldByName(QStringLiteral("CODIGO_INDICE")).setValue(s.fieldByName(QStringLiteral("CODIGO_INDICE")).value());
    // Taken from the title itself; depoisDeLigar later records this client when the title is the
    // first of the credit.
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(
        BuscaValor(QStringLiteral("SKORV_FIN.TITULO_RECEBER"), QStringLiteral("CODIGO_CLIENTE"),
                   QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), titulo->chave));
}

void AbaTitulos::Q_TituloBeforePost(db::DataSet& ds)
{
    id_->Frame().ValidaContasItem(ds);
    EditorItemCredito::SomaAcrescimosDescontos(ds);
    const bool novo = ds.state() == db::DataSet::State::Insert;
    // Only a new row brings its net value to the limit check; a changed row passes 0.
    id_->Frame().VerificaLimite(novo ? ds.fieldByName(QStringLiteral("VALOR_LIQUIDO")).asFloat() : 0);
    // The comparison below uses figures held by the editor, so it applies only to the detail path,
    // which sets the flag to 1.
    if (id_->baixa_detalhes != 1)
        return;
    F_Identificacao_Credito_Titulo->Atualiza_Valor();
    // Comparing cents ignores floating-point noise: 0.1 + 0.2 against 0.3 is 30 cents on both
    // sides and passes. Equal totals are accepted.
    if (money::toCents(F_Identificacao_Credito_Titulo->New_ValorBruto)
        > money::toCents(F_Identificacao_Credito_Titulo->Old_ValorBruto)) {
        MessageDlg(QStringLiteral("Total de Valor Bruto maior que Valor do Título!"), MsgDlgType::Error, mbOK);
        Abort();
    }
}

// ---------------------------------------------------------------- settling

void AbaTitulos::gravaCredito()
{
    // The credit goes first because the new row copies its movement key. A failure is reported
    // with one general message and turned into an Abort, so the caller stops before adding the
    // title.
    try {
        id_->GravaCreditoAntesDoItem();
    } catch (...) {
        MessageDlg(QStringLiteral("Erro! Não foi possível efetuar a baixa!"), MsgDlgType::Error, mbOK);
        Abort();
    }
}

void AbaTitulos::validaClienteTitulos(const QString& mensagem)
{
    const QVariant cliente = credito().fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
    // Without a client on the credit there is nothing to compare, and the title is let through
    // here.
    if (cliente.isNull())
        return;
    // List 2 is shared with VerificaClientes, so it is emptied first; values of an earlier check
    // would otherwise be tested along with this title.
    LimpaClausulaIn(2);
    const QString texto = edPesquisa->text();
    // A key goes into the list as a number, a title number or barcode as text, to suit the column
    // it is compared with.
    if (criterio() == DadosTitulos::Chave) {
        InsereClausulaIn(2, fmt::strToFloat(texto));
    } else {
        InsereClausulaIn(2, texto);
        // A barcode may also lead to a title id. Both values then go into the list, so the title
        // can be matched by either; a missing or empty id adds nothing.
        if (criterio() == DadosTitulos::CodigoBarras)
            if (const auto id = DadosTitulos::IdTituloCodigoBarras(texto.trimmed()); id && !id->isEmpty())
                InsereClausulaIn(2, *id);
    }
    if (!CoerenciaClientes::ValidaClienteTitulos(cliente, criterio(), true))
        recusa(mensagem);
}

void AbaTitulos::b_baixarClick(QObject*)
{
    // Turns off the editor's gross value comparison in Q_TituloBeforePost, as the values are not
    // edited on this path.
    id_->baixa_detalhes = 0;
    validaClienteTitulos(QStringLiteral("Atenção! Não é permitido informar títulos de clientes ou cedentes diferentes do "
                                        "cliente ou da mesma rede de cliente da Identificação de Crédito!"));
    // The check above compares the title with the credit's client; this one compares its client
    // and assignor with the titles already in the list.
    const auto [cliente, cedente] = DadosTitulos::ClienteCedente(criterio(), edPesquisa->text());
    if (!CoerenciaClientes::ValidaClienteTituloNovo(*Dados.Q_Titulo, credito().fieldByName(QStringLiteral("TIPO")).asString(),
                                                    cliente, cedente))
        recusa(QStringLiteral("Atenção! Operação não permitida! Os Títulos vinculados pertencem a Clientes ou Cedentes "
                              "diferentes do Cliente ou Rede do Cliente da Identificação de Crédito! Por favor, verifique."));
    // Saved only after both client checks, so a title refused by them leaves the credit as it was.
    gravaCredito();
    // Only the status A lets the title through; another result refuses it before the transaction
    // starts.
    if (DadosTitulos::SituacaoAprovacaoTitulo(criterio(), edPesquisa->text(), empresa()) != QLatin1String("A"))
        recusa(QStringLiteral("Atenção! Não é permitido incluir Títulos a Receber originados de Notas de Saída não "
                              "autorizada!"));
    TF_Identificacao_Credito_Titulo* editor = F_Identificacao_Credito_Titulo;
    editor->Tag = 1;
    {
        // Spans the append, the save and the sending of the updates, so a failure at one of these
        // steps takes back the ones before it.
        db::TransactionScope transacao(Dados.Q_Titulo->database());
        const auto vazio = [](quint8) {};
        try {
            Dados.Q_Titulo->append();
            editor->MainTable = Dados.Q_Titulo;
            // Set for this one save and replaced by an empty function on success and on failure
            // alike, so a later save through the same editor does not link again.
            editor->OnCommit = [this](quint8 codigo) { GravaCreditoIdentificadoDetalhe(codigo); };
            // The qualified name calls the save of the base form directly, without virtual
            // dispatch to the title editor.
            editor->TF_DetailGrid2::B_GravaClick(editor);
            // The cached changes are sent before the transaction commits, so that they belong to
            // it.
            Dados.Q_Titulo->applyUpdates();
            Dados.Q_Titulo->commitUpdates();
            transacao.commit();
            editor->OnCommit = vazio;
        } catch (...) {
            // The rollback comes before the reload, so AbreTitulos shows the list without the
            // title that failed.
            transacao.rollback();
            editor->OnCommit = vazio;
            AbreTitulos();
            throw;
        }
    }
    // Reloading brings in the columns that the insert does not fill.
    AbreTitulos();
    id_->CalculaTotais(0);
    id_->AtualizaDataIdentificacao();
    edPesquisa->clear();
    edPesquisa->setFocus(Qt::OtherFocusReason);
}

void AbaTitulos::GravaCreditoIdentificadoDetalhe(quint8 Codigo)
{
    // Links only when the save reports 0. The receipt and title are read from the current row, so
    // Q_Titulo must still stand on the new one.
    if (Codigo != 0)
        return;
    db::DataSet& t = *Dados.Q_Titulo;
    DadosTitulos::LigaRecebimento(QStringLiteral("/*PRG # 6359*/"),
                                  credito().fieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).value(),
                                  t.fieldByName(QStringLiteral("ID_RECEBIMENTO_TITULO")).value());
    depoisDeLigar(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat());
}

// Common end of linking for both settle paths: the quick one arrives through OnCommit, the
// detailed one through AposLigacao.
void AbaTitulos::depoisDeLigar(double titulo)
{
    // A title registered at the bank also gets a withdrawal instruction, because it has now been
    // settled outside the bank's collection.
    if (DadosTitulos::TituloRegistradoNoBanco(titulo) > 0)
        DadosTitulos::GeraInstrucaoRetirada(titulo);
    id_->CalculaTotais(0);
    id_->AtualizaDataIdentificacao();
    // One row means this is the first title of the credit, so its client is recorded as the
    // reference; titles added later leave that client unchanged.
    if (Dados.Q_Titulo->recordCount() == 1)
        Dados.GravaClientePrimeiraIdentificacao(Dados.Q_Titulo->fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
}

void AbaTitulos::b_baixardetalheClick(QObject*)
{
    // Makes Q_TituloBeforePost compare the edited gross total with the title's value; the flag
    // returns to 0 after a successful post.
    id_->baixa_detalhes = 1;
    // On this path the credit is saved before the approval and client checks, so it stays saved
    // even when the title is then refused.
    gravaCredito();
    if (DadosTitulos::SituacaoAprovacaoTitulo(criterio(), edPesquisa->text(), empresa()) != QLatin1String("A"))
        recusa(QStringLiteral("Atenção! Não é permitdo incluir Títulos a Receber originados de Notas de Saída não "
                              "autorizada!"));
    validaClienteTitulos(QStringLiteral("Atenção! Não é permitido informar títulos de clientes diferente do Cliente "
                                        "informado na Identificação de Crédito ou que não pertençam a mesma rede!"));
    F_Identificacao_Credito_Titulo->EditaValores(true);
    TF_Identificacao_Credito_Titulo* editor = F_Identificacao_Credito_Titulo;
    editor->Tag = 0;
    // The callback lives only for this NovoRegistro call. It is removed on both exits so that a
    // later use of the editor does not repeat the steps that follow a new link.
    editor->AposLigacao = [this] {
        depoisDeLigar(Dados.Q_Titulo->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat());
    };
    try {
        editor->NovoRegistro(Dados.Q_Titulo);
    } catch (...) {
        editor->AposLigacao = nullptr;
        throw;
    }
    editor->AposLigacao = nullptr;
    AbreTitulos();
    id_->CalculaTotais(0);
    id_->AtualizaDataIdentificacao();
    edPesquisa->clear();
}

// ---------------------------------------------------------------- change and removal

void AbaTitulos::b_modificaClick(QObject*)
{
    // The double click and the menu can fire with no title in the grid, so a closed or empty query
    // is ignored.
    if (!Dados.Q_Titulo->active() || Dados.Q_Titulo->isEmpty())
        return;
    F_Identificacao_Credito_Titulo->EditaValores(false);
    F_Identificacao_Credito_Titulo->Tag = 1;
    F_Identificacao_Credito_Titulo->AlteraRegistro(Dados.Q_Titulo);
    id_->CalculaTotais(0);
    id_->AtualizaDataIdentificacao();
}

void AbaTitulos::b_excluiClick(QObject*)
{
    if (!Dados.Q_Titulo->active() || Dados.Q_Titulo->isEmpty())
        return;
    if (MessageDlg(QStringLiteral("Deseja realmente excluir este registro?"), MsgDlgType::Confirmation, mbYes | mbNo)
        != mrYes)
        return;
    // The removal goes by the two ids and not through a delete on the query, so no query hook
    // refreshes the screen. The reload and the field states are therefore handled here.
    DadosTitulos::ExcluiIdentificacao(Dados.Q_Titulo->fieldByName(QStringLiteral("ID_RECEBIMENTO_TITULO")).asFloat(),
                                      Dados.Q_Titulo->fieldByName(QStringLiteral("ID_CREDITO_IDENTIFICADO")).asFloat());
    AbreTitulos();
    id_->HabilitaCamposCredito();
    id_->CalculaTotais(0);
    id_->AtualizaDataIdentificacao();
    // Checked after the reload. With the last title gone, 0 clears the reference client, and
    // b_titulosClick no longer limits the search by it.
    if (Dados.Q_Titulo->isEmpty())
        Dados.GravaClientePrimeiraIdentificacao(0);
}

// ---------------------------------------------------------------- leaving and saving

void AbaTitulos::VerificaClientes()
{
    db::DataSet& t = *Dados.Q_Titulo;
    if (!t.active() || t.isEmpty())
        return;
    const QString mensagem = QStringLiteral(
        "Atenção! Operação não permitida! Os Títulos vinculados pertencem a Clientes ou Cedentes diferentes do Cliente "
        "ou Rede do Cliente da Identificação de Crédito! Por favor, efetue a correção para prosseguir!");
    const QVariant cliente = credito().fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
    // The first check needs a client on the credit; the network check further down runs with or
    // without one.
    if (!cliente.isNull()) {
        // The whole list is tested in one go, always by key, whatever criterion ComboBox1 shows.
        LimpaClausulaIn(2);
        forEachRecord(&t, [&] { InsereClausulaIn(2, t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat()); });
        if (!CoerenciaClientes::ValidaClienteTitulos(cliente, DadosTitulos::Chave, false)) {
            MessageDlg(mensagem, MsgDlgType::Error, mbOK);
            Abort();
        }
    }
    if (CoerenciaClientes::ValidaRedeTitulos(t, credito().fieldByName(QStringLiteral("TIPO")).asString()))
        return;
    MessageDlg(mensagem, MsgDlgType::Error, mbOK);
    // The client is cleared only if the credit is already being edited or inserted, because fields
    // cannot be written in another state. The user must then choose a client again. The earlier
    // refusal leaves the client in place.
    const auto estado = credito().state();
    if (estado == db::DataSet::State::Edit || estado == db::DataSet::State::Insert) {
        credito().fieldByName(QStringLiteral("CODIGO_CLIENTE")).clear();
        credito().fieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).clear();
    }
    Abort();
}
