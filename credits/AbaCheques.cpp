/*
 * Builds the cheque tab inside the credit identification screen and turns a searched cheque into a
 * row of Dados.Q_Cheque. LocalizaCheque leaves the found key in ChequeSelecionado; appending to
 * Q_Cheque then fires Q_ChequeAfterInsert, which fills the row from that key, and
 * Q_ChequeBeforePost checks it before it is stored. So the search must run before the append, with
 * the credit saved in between. Cria must have made the cheque editor before a settle, modify or
 * delete button is used. The credit record and the company are read through id_->Registro at each
 * use, so no copy here can go stale.
 */
#include "credits/AbaCheques.h"

#include "credits/DadosIdentificacao.h"
#include "credits/EditorItemCredito.h"
#include "credits/ParametrosReceber.h"
#include "credits/U_Identificacao_Credito.h"
#include "credits/U_Identificacao_Credito_Cheque.h"
#include "credits/U_Identificacao_Credito_Detalhe.h"
#include "forms/C_PesquisaGlobal2.h"
#include "frame/U_SKORV.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/db/query.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/editors.h"
#include "platform/ui/handlers.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

constexpr Column kCheques[] = {
    {.field = "SEQUENCIAL_CHEQUE_PRE", .caption = "Chave", .width = 60, .alignment = Qt::AlignRight},
    {.field = "NUMERO_CHEQUE", .caption = "Cheque", .width = 80},
    {.field = "CODIGO_ESPECIE", .caption = "Espécie", .width = 50},
    {.field = "CLIENTE", .caption = "Cliente", .width = 160},
    {.field = "VALOR_BRUTO", .caption = "Bruto", .width = 85, .alignment = Qt::AlignRight},
    {.field = "ACRESCIMOS", .caption = "Acréscimos", .width = 80, .alignment = Qt::AlignRight},
    {.field = "DESCONTOS", .caption = "Descontos", .width = 80, .alignment = Qt::AlignRight},
    {.field = "VALOR_LIQUIDO", .caption = "Líquido", .width = 85, .alignment = Qt::AlignRight},
};

// The items of ComboBox2 must stay in the order of DadosCheques::Criterio, because the selected
// index is cast to that type. The hidden bank, agency and account boxes share the space of
// ePesqCheque, and ComboBox2Change decides which layout is seen.
constexpr Control kAba[] = {
    {.name = "LabelCriterioCheque", .cls = "TLabel", .parent = "Panel_Cheques", .caption = "Pesquisa por",
     .at = {128, 4, 116, 16}},
    {.name = "ComboBox2", .cls = "TComboBox", .parent = "Panel_Cheques", .at = {128, 20, 116, 22},
     .items = {{"Chave"}, {"Numero Cheque"}, {"Código Barra"}}},
    {.name = "LabelBco", .cls = "TLabel", .parent = "Panel_Cheques", .caption = "Bco", .at = {250, 4, 40, 16},
     .hidden = true},
    {.name = "edBanco", .cls = "TEdit", .parent = "Panel_Cheques", .at = {250, 20, 40, 22}, .hidden = true},
    {.name = "LabelAg", .cls = "TLabel", .parent = "Panel_Cheques", .caption = "Ag.", .at = {294, 4, 56, 16},
     .hidden = true},
    {.name = "edAgencia", .cls = "TEdit", .parent = "Panel_Cheques", .at = {294, 20, 56, 22}, .hidden = true},
    {.name = "LabelContaCh", .cls = "TLabel", .parent = "Panel_Cheques", .caption = "Conta", .at = {354, 4, 90, 16},
     .hidden = true},
    {.name = "edConta", .cls = "TEdit", .parent = "Panel_Cheques", .at = {354, 20, 90, 22}, .hidden = true},
    {.name = "ePesqCheque", .cls = "TEdit", .parent = "Panel_Cheques", .at = {250, 20, 286, 22}},
    {.name = "b_Cheque", .cls = "TSpeedButton", .parent = "Panel_Cheques", .caption = "...", .at = {538, 20, 24, 22},
     .hint = "Pesquisa cheques (F3)"},
    {.name = "b_baixarCh", .cls = "TButton", .parent = "Panel_Cheques", .caption = "&Baixar", .at = {568, 18, 80, 26},
     .disabled = true},
    {.name = "b_baixardetalheCh", .cls = "TButton", .parent = "Panel_Cheques", .caption = "Baixar(&Detalhes)",
     .at = {652, 18, 120, 26}, .disabled = true},
    {.name = "Panel_BotoesCheques", .cls = "TPanel", .parent = "TabSheet2", .dock = Align::Right, .at = {.width = 96}},
    {.name = "b_ModificaCh", .cls = "TButton", .parent = "Panel_BotoesCheques", .caption = "Modifica",
     .at = {8, 8, 80, 25}},
    {.name = "b_ExcluiCh", .cls = "TButton", .parent = "Panel_BotoesCheques", .caption = "Exclui", .at = {8, 38, 80, 25}},
    {.name = "gCheque", .cls = "TDBGrid", .parent = "TabSheet2", .source = "DS_Cheque", .dock = Align::Client,
     .gridColumns = kCheques, .readOnly = true, .popup = "PopupMenu6"},
    {.name = "PopupMenu6", .cls = "TPopupMenu"},
    {.name = "Modifica3", .cls = "TMenuItem", .parent = "PopupMenu6", .caption = "&Modifica", .shortcut = "Enter"},
    {.name = "Exclui4", .cls = "TMenuItem", .parent = "PopupMenu6", .caption = "&Exclui", .shortcut = "Ctrl+Delete"},
};

} // namespace

// The identification is the QObject parent, so it destroys this tab; id_ is a plain pointer back
// to it and owns nothing.
AbaCheques::AbaCheques(TF_Identificacao_Credito_Detalhe* identificacao)
    : QObject(identificacao), Dados(this), id_(identificacao)
{
    // The grid in kAba refers to this source by the name DS_Cheque, so it is created before the
    // screen is built.
    DS_Cheque = new DataSource(QStringLiteral("DS_Cheque"), identificacao, Dados.Q_Cheque);
    // The controls are built on the identification form, not on this object, which is why
    // ComboBox2Change searches for the labels with id_->findChild.
    const ScreenControls c = buildScreen(identificacao, kAba);
    c.into(ComboBox2, "ComboBox2");
    c.into(ePesqCheque, "ePesqCheque");
    c.into(edBanco, "edBanco");
    c.into(edAgencia, "edAgencia");
    c.into(edConta, "edConta");
    c.into(b_Cheque, "b_Cheque");
    c.into(b_baixarCh, "b_baixarCh");
    c.into(b_baixardetalheCh, "b_baixardetalheCh");
    c.into(b_ModificaCh, "b_ModificaCh");
    c.into(b_ExcluiCh, "b_ExcluiCh");
    c.into(gCheque, "gCheque");
    // Pairs control names with member methods so that one loop binds them. The grid's double click
    // shares the handler of the modify button, and Exclui4 that of the delete button.
    const struct {
        const char* nome;
        Event evento;
        void (AbaCheques::*metodo)(QObject*);
    } ligacoes[] = {
        {"ComboBox2", Event::Change, &AbaCheques::ComboBox2Change},
        {"ePesqCheque", Event::Change, &AbaCheques::ePesqChequeChange},
        {"b_Cheque", Event::Click, &AbaCheques::b_ChequeClick},
        {"b_baixarCh", Event::Click, &AbaCheques::b_baixarChClick},
        {"b_baixardetalheCh", Event::Click, &AbaCheques::b_baixardetalheChClick},
        {"b_ModificaCh", Event::Click, &AbaCheques::b_ModificaChClick},
        {"gCheque", Event::DblClick, &AbaCheques::b_ModificaChClick},
        {"b_ExcluiCh", Event::Click, &AbaCheques::b_excluiChClick},
        {"Exclui4", Event::Click, &AbaCheques::b_excluiChClick},
    };
    // The member pointer is copied into the lambda as m, since the table is gone by the time an
    // event fires.
    for (const auto& l : ligacoes)
        bindEvent(identificacao, l.nome, l.evento, NotifyEvent([this, m = l.metodo](QObject* s) { (this->*m)(s); }));
    bindEvent(identificacao, "ePesqCheque", Event::KeyDown, KeyEvent([this](QObject*, int& Key, ShiftState) {
                  if (Key == VK_F3)
                      b_Cheque->Click();
              }));
    // The rules hang on the query and not on the buttons, so a row added by the quick settle and
    // one handled by the editor meet the same checks.
    Dados.Q_Cheque->afterOpen = [this](db::DataSet& ds) { Q_ChequeAfterOpen(ds); };
    Dados.Q_Cheque->afterInsert = [this](db::DataSet& ds) { Q_ChequeAfterInsert(ds); };
    Dados.Q_Cheque->beforePost = [this](db::DataSet& ds) { Q_ChequeBeforePost(ds); };
    Dados.Q_Cheque->afterPost = [this](db::DataSet&) { id_->HabilitaCamposCredito(); };
    Dados.Q_Cheque->afterDelete = [this](db::DataSet&) { id_->HabilitaCamposCredito(); };
    // The unlinking runs before the delete because both keys are read from the row that is about
    // to go.
    Dados.Q_Cheque->beforeDelete = [](db::DataSet& ds) {
        DadosCheques::DesligaCheque(ds.fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).value(),
                                    ds.fieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).value());
    };
}

AbaCheques::~AbaCheques() = default;

// The company is passed as a lambda, so the editor asks for it when needed instead of keeping the
// value of the moment it was created.
void AbaCheques::Cria()
{
    F_Identificacao_Credito_Cheque = Form::create<TF_Identificacao_Credito_Cheque>(
        id_, ContextoItem{DS_Cheque, [this] { return empresa(); }, id_->Registro->Q_Identificao_Credito});
    // Read through a callback, so the editor sees the key of the latest search.
    F_Identificacao_Credito_Cheque->ChequeSelecionado = [this] { return QVariant(ChequeSelecionado); };
}

db::DataSet& AbaCheques::credito() const
{
    return *id_->Registro->Q_Identificao_Credito;
}

QVariant AbaCheques::empresa() const
{
    return id_->Registro->Empresa();
}

void AbaCheques::AbreCheques()
{
    Dados.AbreCheques(credito().fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).value());
}

void AbaCheques::Entra()
{
    ComboBox2->setCurrentIndex(0);
    // Called directly so that the search text and the bank fields are reset even when the index
    // was already 0.
    ComboBox2Change(ComboBox2);
    ComboBox2->setFocus(Qt::OtherFocusReason);
    AbreCheques();
}

void AbaCheques::Q_ChequeAfterOpen(db::DataSet& ds)
{
    for (const char* n : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMOS", "DESCONTOS", "VALOR", "VALOR_ABERTO",
                          "VALOR_ABERTO_DIA", "VALOR_ATUALIZADO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"})
        ds.fieldByName(QLatin1String(n)).setDisplayFormat(QStringLiteral("##,###,###,##0.00"));
}

void AbaCheques::ComboBox2Change(QObject*)
{
    ePesqCheque->clear();
    const bool numero = ComboBox2->currentIndex() == DadosCheques::Numero;
    // The labels have no member pointer, so they are found by name. Only the edits are cleared,
    // which keeps a bank or account typed for an earlier search from reaching LocalizaCheque under
    // another criterion.
    for (const char* n : {"LabelBco", "edBanco", "LabelAg", "edAgencia", "LabelContaCh", "edConta"}) {
        auto* w = id_->findChild<QWidget*>(QLatin1String(n));
        w->setVisible(numero);
        if (auto* e = qobject_cast<Edit*>(w))
            e->clear();
    }
    // The right edge stays at 536 in both layouts, just before the search button at 538: 250 + 286
    // without the bank fields, 448 + 88 with them. The account box ends at 354 + 90 = 444, so 448
    // clears it.
    ePesqCheque->setGeometry(numero ? 448 : 250, ePesqCheque->y(), numero ? 88 : 286, ePesqCheque->height());
}

void AbaCheques::ePesqChequeChange(QObject*)
{
    const bool texto = !ePesqCheque->text().isEmpty();
    b_baixarCh->setEnabled(texto);
    b_baixardetalheCh->setEnabled(texto);
}

void AbaCheques::b_ChequeClick(QObject*)
{
    ePesqCheque->setFocus(Qt::OtherFocusReason);
    // The search yields the cheque key whatever criterion is selected; the company, currency and
    // date of the credit go in as its parameters.
    const QVariant chave = F_PesquisaGlobal2->Open(
        DadosCheques::SqlPesquisa(), 1, 2, 1, pgWordSearch,
        {{QStringLiteral("CODIGO_EMPRESA"), empresa().toDouble()},
         {QStringLiteral("CODIGO_INDICE"), credito().fieldByName(QStringLiteral("CODIGO_INDICE")).asFloat()},
         {QStringLiteral("DATA_BASE"), credito().fieldByName(QStringLiteral("DATA")).asDate()}});
    // Reads one column of the chosen cheque by its key. A null key gives an empty string, so a
    // search without a result empties the boxes.
    auto busca = [&](const char* coluna) {
        return chave.isNull() ? QString()
                              : BuscaValor(QStringLiteral("SKORV_FIN.CHEQUE_PRE"), QLatin1String(coluna),
                                           QStringLiteral("SEQUENCIAL_CHEQUE_PRE"), QString(), chave)
                                    .toString();
    };
    // The key is turned into the value the selected criterion expects, so that LocalizaCheque can
    // find the same cheque again from the boxes.
    switch (ComboBox2->currentIndex()) {
    case DadosCheques::Numero:
        ePesqCheque->setText(busca("NUMERO_CHEQUE"));
        edBanco->setText(busca("CODIGO_BANCO"));
        edAgencia->setText(busca("CODIGO_AGENCIA"));
        edConta->setText(busca("NUMERO_CONTA"));
        break;
    case DadosCheques::CodigoBarra: ePesqCheque->setText(busca("CODIGO_BARRA")); break;
    default: ePesqCheque->setText(chave.isNull() ? QString() : chave.toString()); break;
    }
    ePesqChequeChange(ePesqCheque);
}

// Ends in Abort, which leaves by exception, so callers need no return after a refusal.
void AbaCheques::recusa(const QString& mensagem)
{
    MessageDlg(mensagem, MsgDlgType::Error, mbOK);
    ePesqCheque->setFocus(Qt::OtherFocusReason);
    ePesqCheque->clear();
    Abort();
}

void AbaCheques::LocalizaCheque()
{
    if (ePesqCheque->text().isEmpty())
        return;
    // qBound turns an index of -1 (nothing selected) into 0, the first criterion.
    const auto cheque =
        DadosCheques::Localiza(DadosCheques::Criterio(qBound(0, ComboBox2->currentIndex(), 2)), ePesqCheque->text(),
                               edBanco->text(), edAgencia->text(), edConta->text(), empresa());
    // The key is stored before the checks, with 0 for no cheque. When the currency differs, recusa
    // aborts the button handler before a row is appended.
    ChequeSelecionado = cheque ? cheque->chave : 0;
    if (cheque && cheque->indice != credito().fieldByName(QStringLiteral("CODIGO_INDICE")).asInteger())
        recusa(QStringLiteral("Moeda do Cheque e da Conta Corrente devem ser iguais !"));
    if (!cheque)
        recusa(QStringLiteral("Cheque Inexistente nesta empresa!"));
}

// Runs inside append(), so an exception thrown on from here comes out at the append() call of the
// settle handler and stops it before the save.
void AbaCheques::Q_ChequeAfterInsert(db::DataSet& ds)
{
    // A cheque that is refused leaves no new row behind.
    try {
        preencheNovoCheque(ds);
    } catch (...) {
        // Cancels only while the row is still being inserted; in another state there is no new row
        // to take back.
        if (ds.state() == db::DataSet::State::Insert)
            ds.cancel();
        throw;
    }
}

// Fills the new row from Q_Cheque_Selecionado, opened for the key in ChequeSelecionado and the
// credit's date. An Abort at one of the checks makes Q_ChequeAfterInsert cancel the row, so a
// half-filled one does not remain.
void AbaCheques::preencheNovoCheque(db::DataSet& ds)
{
    // The settlement type of the credit decides whether late interest counts; the net value and
    // the surcharge below both depend on it and must agree.
    const bool juro = DadosCheques::CalculaJuro(credito().fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).value());
    const ParametrosReceber p = ParametrosReceber::Le(empresa(), QStringLiteral("/*PRG # 6359*/"));
    if (!p.existe) {
        MessageDlg(QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!"),
                   MsgDlgType::Warning, mbOK);
        Abort();
    }
    const QDate entrada = credito().fieldByName(QStringLiteral("DATA")).asDate();
    Dados.AbreChequeSelecionado(ChequeSelecionado, entrada);
    // The currency comparison of LocalizaCheque is repeated on the very record whose values are
    // copied.
    db::Query& s = *Dados.Q_Cheque_Selecionado;
    if (s.fieldByName(QStringLiteral("CODIGO_INDICE")).asInteger()
        != credito().fieldByName(QStringLiteral("CODIGO_INDICE")).asInteger()) {
        MessageDlg(QStringLiteral("Moeda do Cheque e da Conta Corrente devem ser iguais !"), MsgDlgType::Error, mbOK);
        Abort();
    }
    ds.fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))
        .setValue(credito().fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).value());
    ds.fieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).setAsFloat(ChequeSelecionado);
    ds.fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).setValue(credito().fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).value());
    ds.fieldByName(QStringLiteral("TIPO")).setAsInteger(1);
    const QDate identificacao = id_->cxDateEdit2->date();
    // The same day is accepted: a credit of the 10th can be identified on the 10th, but not on the
    // 9th.
    if (entrada > identificacao) {
        MessageDlg(QStringLiteral("Data da Identificação não pode ser menor que a data de entrada do crédito!"),
                   MsgDlgType::Error, mbOK);
        id_->cxDateEdit2->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    // DATA takes the identification date from the screen and DATA_DIA the current day, so a
    // back-dated identification keeps both.
    ds.fieldByName(QStringLiteral("DATA")).setAsDate(identificacao);
    ds.fieldByName(QStringLiteral("DATA_DIA")).setAsDate(clock::today());
    ds.fieldByName(QStringLiteral("VENCIMENTO")).setValue(s.fieldByName(QStringLiteral("VENCIMENTO")).value());
    for (const char* n : {"NUMERO_CHEQUE", "CODIGO_ESPECIE", "CLIENTE", "VALOR_ATUALIZADO", "VALOR_ABERTO",
                          "VALOR_ABERTO_DIA", "VALOR"})
        ds.fieldByName(QLatin1String(n)).setValue(s.fieldByName(QLatin1String(n)).value());
    // Gross is the open balance in both cases; only the net depends on interest. With 100 open and
    // an updated value of 105, the net starts at 105 when interest counts and at 100 when it does
    // not.
    const double aberto = s.fieldByName(QStringLiteral("VALOR_ABERTO")).asFloat();
    ds.fieldByName(QStringLiteral("VALOR_BRUTO")).setAsFloat(aberto);
    ds.fieldByName(QStringLiteral("VALOR_LIQUIDO"))
        .setAsFloat(juro ? s.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).asFloat() : aberto);
    for (const char* n : {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"})
        ds.fieldByName(QLatin1String(n)).setAsFloat(0);
    const double mora = s.fieldByName(QStringLiteral("VALOR_MORA")).asFloat();
    // p.mora1 picks the slot for the interest, and value, code, account and description must all
    // use that slot. With interest of 5 and mora1 false, ACRESCIMO2 becomes 5 and index 1 supplies
    // the accounts, while ACRESCIMO1 keeps the 0 set above.
    if (mora > 0 && juro) {
        const bool primeiro = p.mora1;
        ds.fieldByName(primeiro ? QStringLiteral("ACRESCIMO1") : QStringLiteral("ACRESCIMO2")).setAsFloat(mora);
        ds.fieldByName(primeiro ? QStringLiteral("CONTA_ACRESCIMO1") : QStringLiteral("CONTA_ACRESCIMO2"))
            .setValue(p.codigos[primeiro ? 0 : 1]);
        ds.fieldByName(primeiro ? QStringLiteral("CONTA_CA1") : QStringLiteral("CONTA_CA2"))
            .setAsString(p.contas[primeiro ? 0 : 1]);
        ds.fieldByName(colunas_item::descricoes[primeiro ? 0 : 1])
            .setValue(EditorItemCredito::DescricaoConta(p.contas[primeiro ? 0 : 1], empresa(),
                                                       QStringLiteral("/*PRG # 6359*/")));
    }
    s.close();
}

void AbaCheques::Q_ChequeBeforePost(db::DataSet& ds)
{
    id_->Frame().ValidaContasItem(ds);
    // The descriptive columns are read again from the cheque's key, so a change of key is
    // reflected in them. The left joins keep the cheque even when it has no client or kind, and
    // at(0) to at(2) follow the order of the column list.
    const auto cheque = BuscaRegistro(
        QStringLiteral("SKORV_FIN.CHEQUE_PRE CP LEFT JOIN SKORV_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CP.CODIGO_CLIENTE"
                       " LEFT JOIN SKORV_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = CP.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("C.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL CLIENTE, E.CODIGO_ESPECIE, CP.NUMERO_CHEQUE"),
        QStringLiteral("CP.SEQUENCIAL_CHEQUE_PRE"), QString(), ds.fieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).value());
    if (cheque) {
        ds.fieldByName(QStringLiteral("CLIENTE")).setAsString(cheque->at(0).asString());
        ds.fieldByName(QStringLiteral("CODIGO_ESPECIE")).setAsString(cheque->at(1).asString());
        ds.fieldByName(QStringLiteral("NUMERO_CHEQUE")).setAsString(cheque->at(2).asString());
    }
    EditorItemCredito::SomaAcrescimosDescontos(ds);
    const bool novo = ds.state() == db::DataSet::State::Insert;
    // Comes after the sums, so it reads the net value about to be posted. A new row of 105 passes
    // 105; a changed row passes 0.
    id_->Frame().VerificaLimite(novo ? ds.fieldByName(QStringLiteral("VALOR_LIQUIDO")).asFloat() : 0);
}

// Shared end of both settle buttons. It is reached only when no exception left the handler, so a
// failed save keeps the typed search.
void AbaCheques::limpaPesquisa()
{
    id_->CalculaTotais(0);
    id_->AtualizaDataIdentificacao();
    ePesqCheque->clear();
    ePesqCheque->setFocus(Qt::OtherFocusReason);
}

void AbaCheques::b_baixarChClick(QObject*)
{
    LocalizaCheque();
    // The search comes first, so a refused cheque does not cause the credit to be saved. The
    // credit is saved before the append because the new row copies its
    // SEQUENCIAL_MOVIMENTO_BANCARIO.
    id_->GravaCreditoAntesDoItem();
    TF_Identificacao_Credito_Cheque* editor = F_Identificacao_Credito_Cheque;
    try {
        // The append fills the row through Q_ChequeAfterInsert; the editor then only serves to
        // save it.
        Dados.Q_Cheque->append();
        editor->MainTable = Dados.Q_Cheque;
        // Tag is 1 here and when a row is modified, and 0 when the editor opens for a new row.
        editor->Tag = 1;
        // The link joins the movement's transaction.
        editor->OnCommit = [editor](quint8 codigo) {
            // A code other than 0 leaves the cheque unlinked.
            if (codigo == 0)
                editor->LigaCheque();
        };
        editor->B_GravaClick(editor);
    } catch (...) {
        // Reloads the stored rows, so the grid does not go on showing what the failed save left in
        // the query.
        AbreCheques();
        throw;
    }
    limpaPesquisa();
}

void AbaCheques::b_baixardetalheChClick(QObject*)
{
    LocalizaCheque();
    id_->GravaCreditoAntesDoItem();
    // The editor is set up before NovoRegistro receives the query. The row is still filled by
    // Q_ChequeAfterInsert from the cheque just located.
    F_Identificacao_Credito_Cheque->EditaValores(true);
    F_Identificacao_Credito_Cheque->Tag = 0;
    F_Identificacao_Credito_Cheque->NovoRegistro(Dados.Q_Cheque);
    limpaPesquisa();
}

void AbaCheques::b_ModificaChClick(QObject*)
{
    // A double click on an empty grid also arrives here, so a closed or empty query is quietly
    // ignored.
    if (!Dados.Q_Cheque->active() || Dados.Q_Cheque->isEmpty())
        return;
    F_Identificacao_Credito_Cheque->EditaValores(false);
    F_Identificacao_Credito_Cheque->Tag = 1;
    F_Identificacao_Credito_Cheque->AlteraRegistro(Dados.Q_Cheque);
    id_->CalculaTotais(0);
    id_->AtualizaDataIdentificacao();
}

void AbaCheques::b_excluiChClick(QObject*)
{
    if (!Dados.Q_Cheque->active() || Dados.Q_Cheque->isEmpty())
        return;
    // Unlinking the cheque and refreshing the credit's fields are left to the beforeDelete and
    // afterDelete hooks, so they are not repeated here.
    F_Identificacao_Credito_Cheque->ExcluiRegistro(Dados.Q_Cheque);
    id_->CalculaTotais(0);
    id_->AtualizaDataIdentificacao();
    id_->B_Sair->setEnabled(true);
}
