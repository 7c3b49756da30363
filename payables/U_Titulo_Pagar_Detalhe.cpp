/*
 * Shows and edits one payable title in a window that works directly on the list's Q_TituloPagar,
 * so the row being edited is the list's current row. The constructor creates the queries, has the
 * screen built and then prepares helper objects for the header, cost, values, payment history,
 * tabs, apportionment and origin. On show, a chain of passes enables and locks controls according
 * to approval, state, origin and settings; a later pass overrides an earlier one, so their order
 * is part of the rules. Saving posts and applies the cached changes and leaves the row in edit
 * state. Closing offers to save, checks the apportionment and the minimum term, then reopens the
 * controls.
 */
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "frame/U_SKORV.h"
#include "frame/U_SKORV_Controles.h"
#include "payables/AbasTitulo.h"
#include "payables/CabecalhoTitulo.h"
#include "payables/OrigemTitulo.h"
#include "payables/RateioTitulo.h"
#include "payables/CustoTitulo.h"
#include "payables/HistoricoPagamentoTitulo.h"
#include "payables/Recusa.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Tela.h"
#include "payables/ValoresTituloDetalhe.h"
#include "platform/core/errors.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;
using skorv::payables::ConfiguracaoIgual;
using skorv::payables::ConfiguracaoTexto;
using skorv::payables::Recusa;

namespace {

// The object name matches the member name. The query is handed to `dono` as its owner, and nothing
// in this file deletes it.
db::Query* consulta(QObject* dono, const char* nome)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QLatin1String(nome));
    return q;
}

// With `dados` left null the source starts without a dataset, as three of the sources in the
// constructor do.
DataSource* fonte(QObject* dono, const char* nome, db::DataSet* dados = nullptr)
{
    return new DataSource(QLatin1String(nome), dono, dados);
}

// Dereferences each pointer without a check, so it may run only after the screen has been built.
void habilita(std::initializer_list<QWidget*> controles, bool on)
{
    for (QWidget* c : controles)
        c->setEnabled(on);
}

// Separate from habilita because a QAction is not a QWidget.
void habilitaItens(std::initializer_list<QAction*> itens, bool on)
{
    for (QAction* i : itens)
        i->setEnabled(on);
}

// The background pintaPorEstado gives a disabled field, read from the widget's own palette.
QColor corBotao(const QWidget* w) { return w->palette().color(QPalette::Button); }

// Origins in the order of their items; "Acadêmico" only with the academic module.
struct Origem {
    // Contains accented UTF-8 text, hence the fromUtf8 in FormCreate.
    const char* legenda;
    // The one-letter code that is compared with the title's ORIGEM field.
    const char* valor;
};
// The position matters: desabilita_origem_avulso addresses "D" as item 3. "C" comes after it, so
// leaving "C" out moves only "O" and "L", from 6 and 7 to 5 and 6. A new origin placed before "D"
// would break that index.
constexpr Origem Origens[] = {{"Notas de Entradas", "M"}, {"Contratos", "T"},   {"Adiantamento", "A"},
                              {"Outras Despesas", "D"},   {"Previsões", "P"},   {"Acadêmico", "C"},
                              {"Conversão", "O"},         {"Folha Pagamento", "L"}};

} // namespace

// The helpers receive *this while the queries and controls assigned in the body do not exist yet,
// so their constructors must not use them. Their prepara and liga calls come at the end, once both
// are there.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar* lista)
    : TF_DetailGrid2(lista), lista_(lista), cabecalho_(std::make_unique<payables::CabecalhoTitulo>(*this)),
      custo_(std::make_unique<payables::CustoTitulo>(*this)),
      valores_(std::make_unique<payables::ValoresTituloDetalhe>(*this)),
      historico_(std::make_unique<payables::HistoricoPagamentoTitulo>(*this)),
      abas_(std::make_unique<payables::AbasTitulo>(*this)), rateio_(std::make_unique<payables::RateioTitulo>(*this)),
      origem_(std::make_unique<payables::OrigemTitulo>(*this))
{
    setUpWindow(this, {.name = "F_Titulo_Pagar_Detalhe", .cls = "TF_Titulo_Pagar_Detalhe",
                       .caption = "Título Pagar Detalhe", .width = 900, .height = 560});
    // Bound to the list's own query, not to a copy: what is typed here changes the list's current
    // row.
    DS_TituloPagar = fonte(this, "DS_TituloPagar", lista->Q_TituloPagar);
    Q_Custo_Titulo_Pagar = consulta(this, "Q_Custo_Titulo_Pagar");
    DS_Custo_Titulo_Pagar = fonte(this, "DS_Custo_Titulo_Pagar", Q_Custo_Titulo_Pagar);
    Q_Total_Custo = consulta(this, "Q_Total_Custo");
    DS_Total_Custo = fonte(this, "DS_Total_Custo", Q_Total_Custo);
    Q_ValorAtualizado = consulta(this, "Q_ValorAtualizado");
    // TRUNC drops the time of day, so the updated value is worked out for the current date. The
    // key has to be set before the query is opened.
    Q_ValorAtualizado->setSqlText(QStringLiteral(
        "SELECT /* PRG #4044 */ SKORV_FIN.PKG_TITULO_PAGAR_VALOR_ATUALIZADO(:sequencial_titulo_pagar, TRUNC(SYSDATE())) "
        "valor_atualizado FROM DUAL"));
    Q_Cotacao = consulta(this, "Q_Cotacao");
    // For origin T, VALOR_CAMBIO is the VALOR passed in; for the others it is the index value at
    // HOJE. COTACAO_HOJE is the index value in both cases. With VALOR 5.00 and an index at 5.20,
    // origin T yields 5.00 and 5.20, while origin M yields 5.20 twice.
    Q_Cotacao->setSqlText(QStringLiteral(
        "SELECT CASE WHEN :ORIGEM = 'T' THEN CAST(:VALOR AS NUMERIC) ELSE SKORV_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) END "
        "VALOR_CAMBIO, SKORV_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) COTACAO_HOJE FROM DUAL"));
    DS_Cotacao = fonte(this, "DS_Cotacao", Q_Cotacao);
    Q_Baixa = consulta(this, "Q_Baixa");
    DS_Baixa = fonte(this, "DS_Baixa", Q_Baixa);
    Q_ConfigSkorv = consulta(this, "Q_ConfigSkorv");
    Q_Resumo = consulta(this, "Q_Resumo");
    DS_Resumo = fonte(this, "DS_Resumo", Q_Resumo);
    Q_HistoricoCancelamento = consulta(this, "Q_HistoricoCancelamento");
    DS_HistoricoCancelamento = fonte(this, "DS_HistoricoCancelamento", Q_HistoricoCancelamento);
    Q_Aux = consulta(this, "Q_Aux");
    Q_Conversao = consulta(this, "Q_Conversao");
    // Finds the conversion items that have this title as their destination; conversaoDestino only
    // asks whether there is a row.
    Q_Conversao->setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ * FROM SKORV_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_TITULO_DESTINO = "
        ":sequencial_titulo_pagar"));
    DS_Titulo_Modalidade = fonte(this, "DS_Titulo_Modalidade");
    DS_HistoricoOcorrencia = fonte(this, "DS_HistoricoOcorrencia");
    DS_TituloPagarAnexos = fonte(this, "DS_TituloPagarAnexos");

    // Creates the controls, so it must precede the use of DBEdit1 below and the preparation of the
    // helpers, which are given this window to work on.
    payables::MontaTelaTituloPagarDetalhe(*this);
    MainTable = lista->Q_TituloPagar;
    FirstTabField = DBEdit1;
    custo_->prepara();
    historico_->prepara();
    valores_->liga();
    cabecalho_->liga();
    abas_->prepara();
    rateio_->prepara();
    origem_->prepara();
    bindEvent(this, nullptr, Event::KeyDown, KeyEvent([this](QObject* s, int& k, ShiftState sh) { FormKeyDown(s, k, sh); }));
    bindEvent(this, "PageControl1", Event::Change, NotifyEvent([this](QObject* s) { PageControl1Change(s); }));
}

// Defined here because the helper classes are complete types in this file, which unique_ptr needs
// in order to delete them.
TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() = default;

// Gives the live query of the list, so a change of its state or current row there is seen here at
// once. The list must outlive any use of this window.
db::Query& TF_Titulo_Pagar_Detalhe::Titulo() const
{
    return *lista_->Q_TituloPagar;
}

// Fields may be assigned only in these two states, so the methods that write to the title test
// this first.
bool TF_Titulo_Pagar_Detalhe::editandoTitulo() const
{
    const auto s = Titulo().state();
    return s == db::DataSet::State::Edit || s == db::DataSet::State::Insert;
}

// Reads the enabled state at the moment of the call, so it has to come after the last change to
// the control.
void TF_Titulo_Pagar_Detalhe::pintaPorEstado(QWidget* controle)
{
    setControlColor(controle, controle->isEnabled() ? colorWindow() : corBotao(controle));
}

// Fills the origin choices with captions and codes in parallel: both lists skip the same entry, so
// an index means the same origin in each.
void TF_Titulo_Pagar_Detalhe::FormCreate(QObject* Sender)
{
    TF_DetailGrid2::FormCreate(Sender);
    const bool academico = ConfiguracaoIgual("utiliza_academico", 1);
    QStringList itens;
    QStringList valores;
    for (const Origem& o : Origens) {
        if (!academico && QLatin1String(o.valor) == QLatin1String("C"))
            continue;
        itens << QString::fromUtf8(o.legenda);
        valores << QLatin1String(o.valor);
    }
    RG_Origem->setItems(itens, 2);
    RG_Origem->setValues(valores);
    // The position is looked up by code instead of being fixed, and only after the items are set,
    // since it refers to the filtered list. "A" is item 2 with or without "C", which comes later.
    RG_Origem->setItemEnabled(int(valores.indexOf(QStringLiteral("A"))), AdiantamentoFornecedorDetalhe);
}

// DBEdit20 and its button are open only when data replication is on. The passes that rearrange the
// header call this afterwards to restore the rule; a title in insertion is the exception, and
// FormShow reopens both for it.
void TF_Titulo_Pagar_Detalhe::regraReplicacao()
{
    const bool replica = ConfiguracaoIgual("utiliza_replicacao_dados", 1);
    DBEdit20->setEnabled(replica);
    b_Empresa->setEnabled(replica);
    skorv::ui::setReadOnly(DBEdit20, !replica);
}

// Loads `q` for the current title. The query is closed first so that opening it runs with the new
// key instead of keeping the rows of the previous title.
void TF_Titulo_Pagar_Detalhe::reabreComChave(db::Query& q, const char* parametro)
{
    q.close();
    q.paramByName(QLatin1String(parametro))
        .setAsFloat(Titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    q.open();
}

// Opens or locks the header by approval. A title in insertion is opened whatever the settings say.
// Otherwise nothing changes unless APROVACAO_PAGAMENTO is 1; then an unmarked title is opened, and
// a marked one is locked unless its origin is P. FormShow runs other passes afterwards that can
// change the result.
void TF_Titulo_Pagar_Detalhe::cabecalhoPorAprovacao()
{
    db::Query& t = Titulo();
    const QString origem = t.fieldByName(QStringLiteral("ORIGEM")).asString();
    const bool comNota = origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
    if (t.state() == db::DataSet::State::Insert) {
        habilita({RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4,
                  b_indice, DBEdit7, DBEdit2, b_Fornecedor},
                 true);
        Label32->setVisible(comNota);
        TabSheet6->setTabVisible(comNota);
        return;
    }
    if (!ConfiguracaoIgual("APROVACAO_PAGAMENTO", 1))
        return;
    const QString situacao = t.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString();
    // Both codes count as marked; an empty or different code leaves the title open.
    const bool marcado = situacao == QLatin1String("A") || situacao == QLatin1String("V");
    if (!marcado) {
        habilita({RG_Origem, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7,
                  DBEdit2, b_Fornecedor, DBCalcEditDesconto, DBComboBox1, DBDateEdit4},
                 true);
        setControlColor(DBComboBox1, colorWindow());
        Label32->setVisible(comNota);
        TabSheet6->setTabVisible(comNota);
        regraReplicacao();
        return;
    }
    // A marked title keeps DBEdit1 and the two observations editable while the rest of the listed
    // fields are locked.
    if (origem != QLatin1String("P")) {
        habilita({DBEdit13, B_Local, RG_Origem, DBEdit15, B_Especie, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit4,
                  b_indice, DBEdit7, DBEdit2, b_Fornecedor, DBCalcEditDesconto, DBComboBox1, DBDateEdit4},
                 false);
        setControlColor(DBComboBox1, colorMenu());
        DBEdit1->setEnabled(true);
        TabSheet6->setTabVisible(true);
        skorv::ui::setReadOnly(edmObservacao, false);
        skorv::ui::setReadOnly(edmObservacaoPagEletronico, false);
    } else {
        // Origin P stays editable even when marked, but without TabSheet6.
        habilita({RG_Origem, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7}, true);
        TabSheet6->setTabVisible(false);
    }
    regraReplicacao();
    db::Query f;
    f.setSqlText(QStringLiteral("SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM SKORV_RH.FUNCIONARIO WHERE USERNAME = USER"));
    f.open();
    // USER is the database login. When no employee row matches it, altera_distribuicao and the
    // three buttons keep their present state. AtivaDesativaControle relies on this flag later, so
    // this method has to run before it.
    if (!f.isEmpty()) {
        altera_distribuicao = f.field(0).asInteger() != 0;
        habilita({b_adiciona, b_modifica, b_exclui}, altera_distribuicao);
    }
}

// Loads the title's data first and then settles the controls in passes. Moving a pass changes the
// outcome: for example, the opening of DBEdit20 for an insertion must follow
// AtivaDesativaControle, which applies the replication rule again, and must precede the lock for
// origin M.
void TF_Titulo_Pagar_Detalhe::FormShow(QObject* Sender)
{
    db::Query& t = Titulo();
    pgcObservacao->setActivePage(tbsObservacaoPagar);
    sql_baixa = Q_Baixa->sqlText();
    const bool metodoC = ConfiguracaoTexto("CALCULO_FATURAMENTO") == QLatin1String("METODO_C");
    if (metodoC)
        Label6->setText(QStringLiteral("Movimento"));
    // Takes the first enabled control in this order, with DBEdit15 as the fallback even if it is
    // disabled. It is chosen before the base class runs, so it reflects the enabled states from
    // before the passes below.
    FirstTabField = RG_Origem->isEnabled() ? static_cast<QWidget*>(RG_Origem)
                    : DBEdit13->isEnabled() ? static_cast<QWidget*>(DBEdit13)
                    : DBEdit20->isEnabled() ? static_cast<QWidget*>(DBEdit20)
                                            : static_cast<QWidget*>(DBEdit15);
    TF_DetailGrid2::FormShow(Sender);

    plano_contas_unificado = ConfiguracaoIgual("plano_contas_unificado", 1) ? 1 : 0;
    MainTable = lista_->Q_TituloPagar;
    PageControl1->setActivePage(TabSheet1);
    // The other amounts borrow the format of VALOR, so that they are shown with the same decimals.
    const QString formato = t.fieldByName(QStringLiteral("VALOR")).displayFormat();
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO",
                          "DESCONTO_DIARIO"})
        t.fieldByName(QLatin1String(c)).setDisplayFormat(formato);

    valores_->mostraCotacaoDia(false);
    historico_->mostra();
    custo_->reabre();
    abas_->reabre();

    // The default is written only in an editable state, and before cabecalhoPorAprovacao, which
    // decides by ORIGEM.
    if (editandoTitulo() && t.fieldByName(QStringLiteral("ORIGEM")).isNull())
        t.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("M"));
    const QVariant pedido =
        BuscaValor(QStringLiteral("SKORV_FIN.TITULO_PAGAR"), QStringLiteral("PEDIDO_CHEQUE"),
                   QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QString(), t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
    // A null means that no request is recorded; only the value 1 brings up the notice.
    if (!pedido.isNull() && pedido.toDouble() == 1)
        MessageDlg(QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"),
                   MsgDlgType::Information, mbOK);

    cabecalhoPorAprovacao();
    // An integrated title gets its origin group enabled again after the approval pass.
    // AtivaDesativaControle may still make the group read-only, which is a separate property.
    if (!t.fieldByName(QStringLiteral("DATA_INTEGRACAO")).isNull()
        && t.fieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX")).asFloat() != 0)
        RG_Origem->setEnabled(true);
    // Cleared on each show because FormClose uses it to decide whether the list must be searched
    // again.
    gerou_parcela = 0;
    AtivaDesativaControle();
    // Comes after AtivaDesativaControle because that pass can disable DBEdit13 and B_Local, which
    // this one may open again.
    if (metodoC)
        integracaoLegada();

    // Once Q_Baixa has rows, DBEdit4 and its index button are locked. A closed or empty query
    // counts as unpaid and leaves them open.
    if (DBEdit4->isEnabled()) {
        const bool pago = Q_Baixa->active() && !Q_Baixa->isEmpty();
        DBEdit4->setEnabled(!pago);
        b_indice->setEnabled(!pago);
        pintaPorEstado(DBEdit4);
    }
    // Overrides regraReplicacao: a title being inserted can receive its company even when
    // replication is off.
    if (t.state() == db::DataSet::State::Insert) {
        DBEdit20->setEnabled(true);
        b_Empresa->setEnabled(true);
        skorv::ui::setReadOnly(DBEdit20, false);
    }
    AjustaLocalCobranca();
    Panel12->setVisible(plano_contas_unificado == 1);
    // value(2) returns null when the grid has fewer than three columns, and the renaming is then
    // skipped.
    if (GridColumn* empenho = DBGrid2->Columns().value(2)) {
        empenho->Title = plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
        DBGrid2->dataModel()->reload();
    }

    valores_->AjustaFechamentoCambio();
    desabilita_origem_avulso();
    // Applies only while the list is visible; if the window is opened with the list hidden, the
    // edited title keeps the state reached so far.
    if (t.state() == db::DataSet::State::Edit && lista_->isVisible())
        habilita({DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBEdit2, b_Fornecedor, DBDateEdit2, DBDateEdit3,
                  DBEdit4, b_indice, DBEdit7, DBEdit11, RG_Origem, DBCalcEditDesconto, DBDateEdit4},
                 false);

    // Locks both containers first and then reopens the exceptions; in the reverse order the
    // exceptions would be locked again. TabSheet5 is among them because in Qt the children of a
    // disabled widget cannot be used.
    if (!t.fieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).isNull()) {
        HabilitaControles(Panel1, false);
        HabilitaControles(PageControl1, false);
        habilita({b_modifica, SpeedButton2, SpeedButton3, edmObservacao, edmObservacaoPagEletronico, TabSheet5,
                  b_add_ocorrencia, b_del_ocorrencia},
                 true);
        skorv::ui::setReadOnly(edmObservacao, false);
        skorv::ui::setReadOnly(edmObservacaoPagEletronico, false);
        habilita({b_adiciona, b_parcela, b_exclui}, false);
    }

    origem_->mostra();

    const QString origem = t.fieldByName(QStringLiteral("ORIGEM")).asString();
    // For origin T the button, the menu action and its shortcut are all withdrawn, so that none of
    // them can start a new title from here.
    if (origem == QLatin1String("T")) {
        B_Novo->setVisible(false);
        B_Novo->setEnabled(false);
        Novo1->setVisible(false);
        Novo1->setEnabled(false);
        Novo1->setShortcut(QKeySequence());
    }
    // Runs after the opening for insertions, so a new title with origin M ends with DBEdit20 and
    // DBEdit2 disabled.
    if (origem == QLatin1String("M"))
        habilita({DBEdit20, b_Empresa, DBEdit2, b_Fornecedor}, false);
    // The colours are set only now because the passes above change the enabled states without
    // always repainting. AjustaDataEmissao, next, paints DBDateEdit1 itself after deciding its
    // state.
    for (QWidget* w : {static_cast<QWidget*>(DBEdit20), static_cast<QWidget*>(DBEdit15),
                       static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBDateEdit1),
                       static_cast<QWidget*>(DBDateEdit2), static_cast<QWidget*>(DBDateEdit3),
                       static_cast<QWidget*>(DBEdit7), static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(DBEdit4)})
        pintaPorEstado(w);
    AjustaDataEmissao();
    historico_->reabreCancelamentos();
}

// Used only with METODO_C. Decides whether DBEdit13 and B_Local are open from the title's stored
// row and from the days left to the original due date on screen.
void TF_Titulo_Pagar_Detalhe::integracaoLegada()
{
    db::Query& t = Titulo();
    db::Query q;
    q.setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ CAST(:data_vencimento_original AS DATE) - TRUNC(SYSDATE()) DIAS, NUMERO_RECNO_DATAFLEX, "
        "SITUACAO_APROVACAO FROM SKORV_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
    q.paramByName(QStringLiteral("data_vencimento_original"))
        .setAsDate(t.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).asDate());
    q.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setAsFloat(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    q.open();
    // A stored record number, whatever its value, marks the title as legacy. Its fields are opened
    // even when the title is not being edited.
    const bool legado = !q.isEmpty() && !q.field(1).isNull();
    if (legado) {
        habilita({DBEdit13, B_Local, DBEdit2, b_Fornecedor}, true);
        setControlColor(DBEdit2, colorWindow());
    }
    if (!editandoTitulo() || q.isEmpty())
        return;
    if (legado) {
        habilita({DBEdit13, B_Local}, true);
    } else if (t.state() == db::DataSet::State::Edit) {
        // More than one day must remain, or the approval must be "N". With today the 10th, an
        // original due date of the 12th gives 2 and opens the fields; the 11th gives 1 and opens
        // them only with "N".
        const bool livre = q.field(0).asInteger() > 1 || q.field(2).asString() == QLatin1String("N");
        habilita({DBEdit13, B_Local}, livre);
    }
}

// Switches the window between editing and consultation by AtivaOuDesativa. The consultation branch
// is not a full lock: b_parcela stays enabled, the distribution buttons follow
// altera_distribuicao, and the list's query can open part of the header.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle()
{
    if (AtivaOuDesativa) {
        regraReplicacao();
        habilita({DBEdit13, B_Local}, true);
        RG_Origem->setReadOnly(false);
        B_Novo->setVisible(true);
        Novo1->setEnabled(true);
        habilita({b_parcela, b_adiciona, b_modifica, b_exclui}, true);
        habilitaItens({Adiciona1, Modifica1, Exclui1}, true);
        habilita({DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16, DBEdit10, DBEdit11, DBEdit14,
                  b_indice, b_Banco, b_add_ocorrencia, b_del_ocorrencia, DBEdit1, b_Matricula, dbEdtTaxaBoleto,
                  cxGridAnexos},
                 true);
        skorv::ui::setReadOnly(edmObservacao, false);
        skorv::ui::setReadOnly(edmObservacaoPagEletronico, false);
        return;
    }
    habilita({DBEdit13, B_Local}, false);
    RG_Origem->setReadOnly(true);
    b_parcela->setEnabled(true);
    habilita({b_adiciona, b_modifica, b_exclui}, altera_distribuicao);
    habilitaItens({Novo1, Adiciona1, Modifica1, Exclui1}, false);
    B_Novo->setEnabled(false);
    habilita({DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16, DBEdit10, DBEdit11, DBEdit14,
              b_indice, b_Banco, dbEdtTaxaBoleto},
             false);
    regraReplicacao();
    // Despite the query's name, a nonzero first column opens the fields below. A closed or empty
    // query counts as zero and keeps them locked.
    db::Query& bloqueio = *lista_->Q_BloqueiaAlteracaoTitulo;
    const bool altera = bloqueio.active() && !bloqueio.isEmpty() && bloqueio.field(0).asFloat() != 0;
    habilita({DBEdit15, DBEdit2, B_Especie, b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit7, DBCalcEditDesconto,
              DBComboBox1, DBDateEdit4, DBEdit1, b_Matricula},
             altera);
    if (altera) {
        setControlColor(DBComboBox1, colorWindow());
        skorv::ui::setReadOnly(edmObservacao, false);
        // Only the general observation becomes writable here; the electronic payment one stays
        // read-only in both cases.
        skorv::ui::setReadOnly(edmObservacaoPagEletronico, true);
    } else {
        DBDateEdit1->setEnabled(false);
        setControlColor(DBComboBox1, colorMenu());
        skorv::ui::setReadOnly(edmObservacao, true);
        skorv::ui::setReadOnly(edmObservacaoPagEletronico, true);
    }
}

// For titles of origin D or P, shown with the list visible, "D" (item 3) is the only one left
// enabled among the first seven items. The size test covers shorter lists.
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso()
{
    if (!lista_->isVisible())
        return;
    const QString origem = Titulo().fieldByName(QStringLiteral("ORIGEM")).asString();
    if (origem != QLatin1String("D") && origem != QLatin1String("P"))
        return;
    for (int i = 0; i <= 6 && i < RG_Origem->items().size(); ++i)
        RG_Origem->setItemEnabled(i, i == 3);
}

// Gives titles of origin M the charging location configured for the company and the logged-in
// user, and locks the field. With no configuration for that pair, the user chooses freely.
void TF_Titulo_Pagar_Detalhe::AjustaLocalCobranca()
{
    db::Query& t = Titulo();
    if (t.fieldByName(QStringLiteral("ORIGEM")).asString() != QLatin1String("M"))
        return;
    db::Query q;
    q.setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ P.CODIGO_EMPRESA_LOCAL, E.RAZAO_SOCIAL FROM SKORV_FIN.PARAMETRO_LOCAL_COBRANCA P\n"
        "  JOIN SKORV_FIS.EMPRESA E ON P.CODIGO_EMPRESA_LOCAL = E.CODIGO_EMPRESA\n"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND UPPER(P.USUARIO) = UPPER(USER)"));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger());
    q.open();
    if (q.isEmpty()) {
        habilita({DBEdit13, B_Local}, true);
        setControlColor(DBEdit13, colorWindow());
        return;
    }
    // An insertion takes the configured location over whatever is there; an edited title takes it
    // only if its own is still 0. An existing location is kept, but it is locked below all the
    // same.
    if (t.state() == db::DataSet::State::Insert
        || (editandoTitulo() && t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).asFloat() == 0)) {
        t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).setValue(q.field(0).value());
        t.fieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).setValue(q.field(1).value());
    }
    habilita({DBEdit13, B_Local}, false);
    setControlColor(DBEdit13, colorMenu());
}

// The decision belongs to the list, which receives the title's dataset; the colour then follows
// the result.
void TF_Titulo_Pagar_Detalhe::AjustaDataEmissao()
{
    DBDateEdit1->setEnabled(lista_->habilitarDataEmissao(&Titulo()));
    pintaPorEstado(DBDateEdit1);
}

// A refusal aborts the click, so neither the change to edit state nor the base class's save is
// reached while the number or the kind is missing.
void TF_Titulo_Pagar_Detalhe::B_GravaClick(QObject* Sender)
{
    db::Query& t = Titulo();
    if (t.fieldByName(QStringLiteral("NUMERO_TITULO")).isNull())
        Recusa(QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"));
    if (t.fieldByName(QStringLiteral("CODIGO_ESPECIE")).isNull())
        Recusa(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"));
    if (!editandoTitulo())
        t.edit();
    TF_DetailGrid2::B_GravaClick(Sender);
}

// Posts the row, sends the cached changes to the database and, only if that succeeds, marks them
// as committed. The row then returns to edit state so that the user can go on typing; FormClose
// cancels that state at the end.
void TF_Titulo_Pagar_Detalhe::Gravar(db::DataSet* tabela)
{
    try {
        if (tabela->state() != db::DataSet::State::Browse)
            tabela->post();
        tabela->applyUpdates();
        tabela->commitUpdates();
        tabela->edit();
    } catch (...) {
        // If the post worked but applying failed, the row is in Browse and goes back to edit so it
        // can be corrected. If the post itself failed, the state is left alone. The error is
        // passed on in either case.
        if (tabela->state() == db::DataSet::State::Browse && !tabela->isEmpty())
            tabela->edit();
        throw;
    }
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick(QObject* Sender)
{
    // The costs and the apportionment of the present title are dealt with before the base class
    // starts the new one, while the current row is still the old title.
    GeraCustoTituloPagar();
    Verifica_Rateio();
    if (!editandoTitulo())
        Titulo().edit();
    TF_DetailGrid2::B_NovoClick(Sender);
    b_parcela->setEnabled(true);
    if (B_Novo->isEnabled())
        payables::FocaSePuder(RG_Origem);
    DBEdit20->setEnabled(true);
    skorv::ui::setReadOnly(DBEdit20, false);
    setControlColor(DBEdit20, colorWindow());
    habilita({b_Empresa, DBCalcEditDesconto, DBDateEdit4, edmObservacao, edmObservacaoPagEletronico}, true);
}

// A row here means the title came from a conversion, which exempts it from the minimum term in
// prazoMinimo. Q_Conversao is left open.
bool TF_Titulo_Pagar_Detalhe::conversaoDestino()
{
    reabreComChave(*Q_Conversao, "sequencial_titulo_pagar");
    return !Q_Conversao->isEmpty();
}

// Works in a fixed order: the question about unsaved data, the apportionment, a new search after
// installments, the minimum term, and only then the reset of the controls. An abort on the way
// leaves the window as the user had it.
void TF_Titulo_Pagar_Detalhe::FormClose(QObject*, CloseAction& Action)
{
    db::Query& t = Titulo();
    if (MainTable && !NO_Update && MainTable->cachedUpdates
        && (MainTable->updatesPending() || RegistroAlterado(MainTable))) {
        switch (MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), MsgDlgType::Confirmation,
                           mbYesNoCancel)) {
        case mrYes: Grava(); break;
        case mrNo:
            // The release held by the origin helper is dropped before the record is cancelled; the
            // Cancel answer below drops it too, although the window stays open.
            origem_->descartaLiberacao();
            Cancela();
            break;
        default:
            origem_->descartaLiberacao();
            // Besides refusing the close, the abort skips the rest of this method, so the controls
            // are not reset in a window that is still in use.
            Action = CloseAction::None;
            Abort();
        }
    }
    if (AtivaOuDesativa) {
        Verifica_Rateio();
        // Generated installments are new titles, so the list's query is closed, its filters are
        // set back and the search is run again. The filters must be set before B_PesquisaClick,
        // which runs the search.
        if (gerou_parcela == 1) {
            t.close();
            lista_->CheckBox1->setChecked(true);
            lista_->CheckBox2->setChecked(false);
            lista_->CheckBox3->setChecked(false);
            lista_->ComboBox1->setCurrentIndex(0);
            lista_->ComboBox1Change(lista_->ComboBox1);
            lista_->Word_Search->clear();
            lista_->Combo_Empresa->setKeyValue(0);
            lista_->B_PesquisaClick(lista_->B_Pesquisa);
        }
        prazoMinimo();
    }
    LbNacional->setText(QStringLiteral("Liquidado"));
    LbEstrangeira1->setText(QStringLiteral("Liquidado"));
    lbMoedaNacional->setText(QStringLiteral("Moeda Nacional"));
    // FormShow mostly adds locks and does not undo each one it finds. Opening the fields here
    // keeps the locks of one title, such as DBEdit2 under origin M, from carrying over to the next
    // show.
    habilita({DBEdit1, DBEdit2, DBEdit13, DBEdit15, DBEdit18, DBEdit20, DBEdit4, DBEdit7, dbMultaPerc, dbMoraPerc,
              DBEdit12, DBEdit8, DBEdit9, DBEdit14, DBEdit11, DBEdit16, DBEdit10, dbEdtTaxaBoleto, dbdtDocumento,
              B_Local, b_Empresa, B_Especie, b_Fornecedor, B_Contrato, b_Matricula, b_indice, b_Banco, DBDateEdit2,
              DBDateEdit3, DBDateEdit4, edmObservacao, edmObservacaoPagEletronico, DBComboBox1, DBCalcEditDesconto,
              RG_Origem},
             true);
    // Gravar leaves the row in edit state even after a successful save, so the state is ended
    // here; cancelling drops only what was not posted.
    if (t.active() && editandoTitulo())
        t.cancel();
}

// Warns about a term shorter than the minimum and stops the close. The term is the due date minus
// the issue date: issued on the 1st and due on the 8th gives 7 days, which falls short of a
// minimum of 10, while a term of exactly 10 passes. With the title's query closed, as after a
// renewed search that found it so, there is nothing to check.
void TF_Titulo_Pagar_Detalhe::prazoMinimo()
{
    db::Query& t = Titulo();
    if (!t.active())
        return;
    db::Query p;
    p.setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ DIAS_MINIMO_VENCIMENTO, CAST(:data_vencimento AS DATE) - CAST(:data_emissao AS DATE) DIAS\n"
        "  FROM SKORV_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA_LOCAL"));
    p.paramByName(QStringLiteral("data_vencimento")).setAsDate(t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDate());
    p.paramByName(QStringLiteral("data_emissao")).setAsDate(t.fieldByName(QStringLiteral("DATA_EMISSAO")).asDate());
    p.paramByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))
        .setAsFloat(t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).asFloat());
    p.open();
    qint64 minimo = p.isEmpty() ? 0 : p.field(0).asInteger();
    const qint64 prazo = p.isEmpty() ? 0 : p.field(1).asInteger();
    if (!t.updatesPending() && !RegistroAlterado(&t))
        return;
    db::Query e;
    e.setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ NVL(MIN(PE.DIAS_MINIMO_VENCIMENTO), -1) FROM SKORV_FIN.PARAMETROS_EMPENHO PE\n"
        "  JOIN SKORV_FIN.PARAMETROS P ON P.ID_PARAMETRO = PE.ID_PARAMETRO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        " WHERE PE.CODIGO_EMPENHO IN (SELECT C.CODIGO_EMPENHO FROM SKORV_FIN.CUSTO_TITULO_PAGAR C\n"
        "                              WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)"));
    e.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    e.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setAsFloat(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    e.open();
    // MIN without grouping returns one row even when nothing matches, and NVL turns its null into
    // -1. A value of 0 or more replaces the company's minimum, so a 0 found here switches the
    // check off.
    const qint64 doEmpenho = e.field(0).asInteger();
    if (doEmpenho >= 0)
        minimo = doEmpenho;
    // The tests run from left to right, so the query in conversaoDestino is made only when the
    // term is really too short.
    if (minimo <= 0 || prazo >= minimo || conversaoDestino() || RegistroAlterado(&t))
        return;
    MessageDlg(QStringLiteral("O prazo de vencimento deve ser maior que %1 dias!").arg(minimo), MsgDlgType::Information,
               mbOK);
    // The page is activated before the focus is moved, because a control on a hidden page cannot
    // take it. The abort then interrupts FormClose.
    PageControl1->setActivePage(TabSheet1);
    payables::FocaSePuder(DBDateEdit2);
    Abort();
}

// Prepares what a tab shows at the moment it is entered, such as the cost rows for TabSheet2. The
// origin restriction is applied again on each change of page.
void TF_Titulo_Pagar_Detalhe::PageControl1Change(QObject*)
{
    TabSheet* pagina = PageControl1->activePage();
    if (pagina == TabSheet4)
        abas_->reabreModalidades();
    if (pagina == TabSheet2)
        GeraCustoTituloPagar();
    desabilita_origem_avulso();
    if (pagina == TabSheet3)
        historico_->paineisPorMoeda();
    if (pagina == tbFavorecido)
        cabecalho_->mascaraFavorecido(Titulo().fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE")).asString());
}

// F3 in a field presses the search button that belongs to it. A field missing from the table
// leaves the key untouched.
void TF_Titulo_Pagar_Detalhe::FormKeyDown(QObject*, int& Key, ShiftState)
{
    if (Key != VK_F3)
        return;
    QWidget* ativo = ActiveControl();
    const struct {
        QWidget* edit;
        SpeedButton* botao;
        // When true, a disabled button is not clicked, though the key is still consumed.
        bool soHabilitado;
    } atalhos[] = {
        {DBEdit13, B_Local, false},       {DBEdit20, b_Empresa, false},    {DBEdit15, B_Especie, false},
        {DBEdit2, b_Fornecedor, false},   {DBEdit4, b_indice, false},      {DBEdit10, b_Banco, false},
        {DBEdit18, B_Contrato, false},    {dbdtDocumento, b_Matricula, true}, {edtFavorecido, btnFavorecido, true},
        {Edit2, SpeedButton4, false},
    };
    for (const auto& a : atalhos)
        if (ativo == a.edit) {
            if (!a.soHabilitado || a.botao->isEnabled())
                a.botao->Click();
            // Zero marks the key as handled, so it has no further effect.
            Key = 0;
            return;
        }
}

// These four methods only forward to the helper that holds the calculation, so a rule must be
// changed there.
void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() { valores_->Calcula_Valor_Liquido(); }

double TF_Titulo_Pagar_Detalhe::ValorLiquidoTitulo() { return valores_->ValorLiquidoTitulo(); }

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() { custo_->GeraCustoTituloPagar(); }

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() { custo_->Verifica_Rateio(); }

// Prepares a new title that comes from a contract: it can be edited, but its origin and supplier
// are fixed and it can generate neither another title nor installments.
void TF_Titulo_Pagar_Detalhe::TravaNovoTituloDoContrato()
{
    AtivaOuDesativa = true;
    RG_Origem->setReadOnly(true);
    RG_Origem->setEnabled(false);
    DBEdit2->setEnabled(false);
    b_Fornecedor->setEnabled(false);
    Novo1->setEnabled(false);
    B_Novo->setEnabled(false);
    // With no width and no text the button stays out of sight even if AtivaDesativaControle makes
    // it visible again.
    B_Novo->setFixedWidth(0);
    B_Novo->setText(QString());
    b_parcela->setEnabled(false);
    b_parcela->setVisible(false);
}

// With `automatico` the title can only be consulted. Without it, the title can be edited and
// saved, but new titles and installments remain unavailable.
void TF_Titulo_Pagar_Detalhe::TravaTituloDoContrato(bool automatico)
{
    for (QWidget* w : {static_cast<QWidget*>(B_Novo), static_cast<QWidget*>(b_parcela),
                       static_cast<QWidget*>(B_Grava)}) {
        w->setEnabled(false);
        w->setVisible(false);
    }
    for (QAction* a : {static_cast<QAction*>(Novo1), static_cast<QAction*>(Grava1)}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    Panel1->setEnabled(false);
    AtivaOuDesativa = !automatico;
    HabilitaControles(Panel1, !automatico);
    HabilitaControles(TabSheet1, !automatico);
    // The loop above hid B_Grava in both cases, so it is brought back here. Grava1 stays hidden,
    // which leaves the button as the way to save.
    if (!automatico) {
        B_Grava->setVisible(true);
        B_Grava->setEnabled(true);
    }
    setControlColor(DBEdit7, automatico ? palette().color(QPalette::Button) : colorWindow());
}
