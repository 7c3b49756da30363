/*
 * Turns a typed criterion and a chosen ordering into the SQL of a browse list. A registered
 * wrapper creates the form for one run, fills it with the last criterion and ordering, and takes
 * the edited texts back afterwards. Inside the form, Filtro loads fields and parameters from the
 * list query, the buttons append pieces to the memo, and B_OKClick builds the final statement plus
 * a variant without rows, which Query1 runs as a trial. The ordering travels as comma text, where
 * a descending field ends in " desc".
 */
#include "forms/C_FiltroGlobal.h"

#include "forms/C_Global_Form.h"
#include "forms/C_PesquisaGlobalBusca.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/db/sqltext.h"
#include "platform/ui/application.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"
#include "platform/ui/messages.h"


using namespace skorv;
using namespace skorv::ui;

TF_FiltroGlobal* F_FiltroGlobal = nullptr;

namespace skorv::forms {

// An empty item is quoted too, since deCommaText would lose a bare one at the end of the text. For
// example, NOME and DATA desc become NOME,"DATA desc".
QString paraCommaText(const QStringList& itens)
{
    QStringList partes;
    for (const QString& item : itens) {
        bool aspas = item.isEmpty();
        for (const QChar c : item)
            if (c <= u' ' || c == u',' || c == u'"')
                aspas = true;
        if (aspas) {
            QString dobrado = item;
            dobrado.replace(u'"', QStringLiteral("\"\""));
            partes << u'"' + dobrado + u'"';
        } else {
            partes << item;
        }
    }
    return partes.join(u',');
}

// Each round reads one item and then at most one comma, so the loop moves on even when an item is
// empty: A,,B gives A, an empty item and B. A quoted item with no closing quote runs to the end of
// the text.
QStringList deCommaText(const QString& texto)
{
    QStringList itens;
    const int n = int(texto.size());
    int i = 0;
    auto pulaBrancos = [&] {
        while (i < n && texto[i] <= u' ')
            ++i;
    };
    pulaBrancos();
    while (i < n) {
        QString item;
        if (texto[i] == u'"') {
            ++i;
            while (i < n) {
                if (texto[i] == u'"') {
                    if (i + 1 < n && texto[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += texto[i++];
            }
        } else {
            while (i < n && texto[i] > u' ' && texto[i] != u',')
                item += texto[i++];
        }
        itens << item;
        pulaBrancos();
        if (i < n && texto[i] == u',') {
            ++i;
            pulaBrancos();
        }
    }
    return itens;
}

bool criterioEncerraComando(const QString& criterio) { return db::sqltext::hasStatementSeparator(criterio); }

namespace {

// The dialog as the browse form drives it: created for one filter, owned
// by the application, freed afterwards.
class FiltroGlobalDoFormulario : public FiltroGlobalDialog {
public:
    // Criterion and ordering must be in the form before its Filtro runs, because Filtro saves the
    // memo text for SpeedButton2 and leaves chosen fields out of the available list. If Filtro
    // throws, criterio and ordem keep their earlier values.
    QString Filtro(db::Query& MainTable, bool Oculto) override
    {
        F_FiltroGlobal = Form::create<TF_FiltroGlobal>(applicationOwner());
        // Deletes the form on every way out, exceptions included. If the form is already gone, its
        // destructor has set the global to null and the delete does nothing.
        struct Libera {
            ~Libera()
            {
                TF_FiltroGlobal* dialogo = F_FiltroGlobal;
                F_FiltroGlobal = nullptr;
                delete dialogo;
            }
        } libera;
        F_FiltroGlobal->SQL_MAINTABLE = SQL_MAINTABLE;
        F_FiltroGlobal->CONDICAO_EXTRA = CONDICAO_EXTRA;
        F_FiltroGlobal->MemoWhere->setPlainText(criterio);
        F_FiltroGlobal->defineOrdem(ordem);
        const QString resultado = F_FiltroGlobal->Filtro(MainTable, Oculto);
        ParametersValues = F_FiltroGlobal->ParametersValues;
        criterio = F_FiltroGlobal->MemoWhere->toPlainText();
        ordem = F_FiltroGlobal->ordemComoTexto();
        return resultado;
    }
};

// Gives the field name behind an ordering item: NOME desc becomes NOME. Trimming comes first so
// that trailing blanks cannot hide the suffix, whose five characters include the space.
QString semDesc(const QString& item)
{
    QString s = item.trimmed();
    if (s.endsWith(QStringLiteral(" desc"), Qt::CaseInsensitive))
        s.chop(5);
    return s.trimmed();
}

} // namespace

void RegistraFiltroGlobal()
{
    registerFiltroGlobal([] { return std::make_unique<FiltroGlobalDoFormulario>(); });
}

} // namespace skorv::forms

namespace {

// Names here must match the strings given to into and listed in kEventos. ListFieldOrder is sorted
// while ListFieldOrderSelect is not, because the order of the chosen fields is the sort priority.
constexpr Control kFiltroGlobal[] = {
    {.name = "B_OK", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&OK"},
    {.name = "B_Cancela", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Cancela"},
    {.name = "PageControl1", .cls = "TPageControl", .dock = Align::Client},
    {.name = "TabSheet1", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Critério de Seleção",
     .layout = Layout::Grid},
    {.name = "TabSheet2", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Classificação",
     .layout = Layout::Grid},
    {.name = "ListFieldWhere", .cls = "TListBox", .parent = "TabSheet1", .cell = {1, 0, 2, 1}, .stretch = 1,
     .sorted = true},
    {.name = "MemoWhere", .cls = "TMemo", .parent = "TabSheet1", .cell = {1, 1, 1, 3}, .rowStretch = 1},
    {.name = "SpeedButton1", .cls = "TSpeedButton", .parent = "TabSheet1", .caption = "&Limpar", .cell = {2, 1}},
    {.name = "SpeedButton2", .cls = "TSpeedButton", .parent = "TabSheet1", .caption = "&Restaurar",
     .cell = {2, 2}},
    {.parent = "TabSheet1", .cell = {2, 3}, .stretch = 2},
    {.name = "GroupBox1", .cls = "TGroupBox", .parent = "TabSheet1", .caption = "Operadores", .cell = {0, 4, 3, 1},
     .layout = Layout::Grid},
    {.name = "SpeedButton3", .cls = "TSpeedButton", .parent = "GroupBox1", .caption = "=", .cell = {0, 0},
     .hint = "Igual"},
    {.name = "SpeedButton6", .cls = "TSpeedButton", .parent = "GroupBox1", .caption = "<>", .cell = {0, 1},
     .hint = "Diferente"},
    {.name = "SpeedButton14", .cls = "TSpeedButton", .parent = "GroupBox1", .caption = "<", .cell = {1, 0},
     .hint = "Menor"},
    {.name = "SpeedButton16", .cls = "TSpeedButton", .parent = "GroupBox1", .caption = ">", .cell = {1, 1},
     .hint = "Maior"},
    {.name = "SpeedButton13", .cls = "TSpeedButton", .parent = "GroupBox1", .caption = "<=", .cell = {2, 0},
     .hint = "Menor ou Igual"},
    {.name = "SpeedButton15", .cls = "TSpeedButton", .parent = "GroupBox1", .caption = ">=", .cell = {2, 1},
     .hint = "Maior ou Igual"},
    {.name = "SpeedButton9", .cls = "TSpeedButton", .parent = "GroupBox1", .caption = "E", .cell = {3, 0}},
    {.name = "SpeedButton8", .cls = "TSpeedButton", .parent = "GroupBox1", .caption = "OU", .cell = {3, 1}},
    {.name = "SpeedButton4", .cls = "TSpeedButton", .parent = "GroupBox1", .caption = "(", .cell = {4, 0},
     .hint = "Abre Parênteses"},
    {.name = "SpeedButton5", .cls = "TSpeedButton", .parent = "GroupBox1", .caption = ")", .cell = {4, 1},
     .hint = "Fecha Parênteses"},
    {.name = "SpeedButton7", .cls = "TSpeedButton", .parent = "GroupBox1", .caption = "Iniciado por",
     .cell = {5, 0}},
    {.name = "SpeedButton11", .cls = "TSpeedButton", .parent = "GroupBox1", .caption = "Contendo", .cell = {5, 1}},
    {.name = "SpeedButton10", .cls = "TSpeedButton", .parent = "GroupBox1", .caption = "Finalizado por",
     .cell = {6, 0}},
    {.name = "SpeedButton12", .cls = "TSpeedButton", .parent = "GroupBox1", .caption = "Período", .cell = {6, 1}},
    {.name = "Label2", .cls = "TLabel", .parent = "TabSheet1", .caption = "Critério", .cell = {0, 1, 1, 3}},
    {.name = "Label1", .cls = "TLabel", .parent = "TabSheet1", .caption = "Campos disponíveis", .cell = {0, 0}},
    {.name = "ListFieldOrder", .cls = "TListBox", .parent = "TabSheet2", .cell = {1, 0, 5, 1}, .stretch = 1,
     .sorted = true},
    {.name = "B_adiciona", .cls = "TSpeedButton", .parent = "TabSheet2", .caption = "&Adiciona >>", .cell = {2, 1}},
    {.name = "B_Remove", .cls = "TSpeedButton", .parent = "TabSheet2", .caption = "<< &Remove", .cell = {3, 1}},
    {.name = "ListFieldOrderSelect", .cls = "TListBox", .parent = "TabSheet2", .cell = {1, 2, 5, 1}, .stretch = 1},
    {.name = "ckDesc", .cls = "TCheckBox", .parent = "TabSheet2", .caption = "Decrescente", .cell = {4, 1}},
    {.parent = "TabSheet2", .cell = {1, 1}, .rowStretch = 1},
    {.parent = "TabSheet2", .cell = {5, 1}, .rowStretch = 1},
    {.name = "Label3", .cls = "TLabel", .parent = "TabSheet2", .caption = "Campos disponíveis", .cell = {0, 0}},
    {.name = "Label4", .cls = "TLabel", .parent = "TabSheet2", .caption = "Classificar por", .cell = {0, 2}},
};

using F = TF_FiltroGlobal;
const Handler<F> kEventos[] = {
    {"B_OK", Event::Click, &F::B_OKClick},
    {"B_Cancela", Event::Click, &F::B_CancelaClick},
    {"SpeedButton1", Event::Click, &F::SpeedButton1Click},
    {"SpeedButton2", Event::Click, &F::SpeedButton2Click},
    {"B_adiciona", Event::Click, &F::B_adicionaClick},
    {"B_Remove", Event::Click, &F::B_RemoveClick},
    {"SpeedButton12", Event::Click, &F::SpeedButton12Click},
};

} // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* AOwner) : Form(AOwner)
{
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    const ScreenControls c = buildScreen(this, kFiltroGlobal);
    setUpWindow(this, {.name = "F_FiltroGlobal", .cls = "TF_FiltroGlobal", .caption = "Filtro", .width = 600,
                       .height = 400});
    c.into(B_OK, "B_OK");
    c.into(B_Cancela, "B_Cancela");
    c.into(PageControl1, "PageControl1");
    c.into(TabSheet1, "TabSheet1");
    c.into(TabSheet2, "TabSheet2");
    c.into(ListFieldWhere, "ListFieldWhere");
    c.into(MemoWhere, "MemoWhere");
    c.into(SpeedButton1, "SpeedButton1");
    c.into(SpeedButton2, "SpeedButton2");
    c.into(GroupBox1, "GroupBox1");
    c.into(SpeedButton3, "SpeedButton3");
    c.into(SpeedButton4, "SpeedButton4");
    c.into(SpeedButton5, "SpeedButton5");
    c.into(SpeedButton6, "SpeedButton6");
    c.into(SpeedButton7, "SpeedButton7");
    c.into(SpeedButton8, "SpeedButton8");
    c.into(SpeedButton9, "SpeedButton9");
    c.into(SpeedButton10, "SpeedButton10");
    c.into(SpeedButton11, "SpeedButton11");
    c.into(SpeedButton12, "SpeedButton12");
    c.into(SpeedButton13, "SpeedButton13");
    c.into(SpeedButton14, "SpeedButton14");
    c.into(SpeedButton15, "SpeedButton15");
    c.into(SpeedButton16, "SpeedButton16");
    c.into(ListFieldOrder, "ListFieldOrder");
    c.into(B_adiciona, "B_adiciona");
    c.into(B_Remove, "B_Remove");
    c.into(ListFieldOrderSelect, "ListFieldOrderSelect");
    c.into(ckDesc, "ckDesc");
    Query1 = new db::Query(this);
    Query1->setObjectName(QStringLiteral("Query1"));
    // It only ever tries the user's criterion.
    Query1->setReadsRolledBack(true);

    bindHandlers(this, kEventos);
    const struct {
        SpeedButton* botao;
        QString titulo;
        QString operador;
    } comparacoes[] = {
        {SpeedButton3, QStringLiteral("Valor igual a"), QStringLiteral("=")},
        {SpeedButton6, QStringLiteral("Diferente de"), QStringLiteral("<>")},
        {SpeedButton14, QStringLiteral("Menor que"), QStringLiteral("<")},
        {SpeedButton16, QStringLiteral("Maior que"), QStringLiteral(">")},
        {SpeedButton13, QStringLiteral("Menor ou igual a"), QStringLiteral("<=")},
        {SpeedButton15, QStringLiteral("Maior ou igual a"), QStringLiteral(">=")},
    };
    for (const auto& c : comparacoes) {
        // Copies for the lambda to capture by value: comparacoes ends with the constructor, but
        // the clicks come later.
        const QString titulo = c.titulo, operador = c.operador;
        c.botao->OnClick = [this, titulo, operador](QObject*) { acrescenta(Expressao(titulo, operador)); };
    }
    SpeedButton9->OnClick = [this](QObject*) { acrescenta(QStringLiteral(" AND ")); };
    SpeedButton8->OnClick = [this](QObject*) { acrescenta(QStringLiteral(" OR ")); };
    SpeedButton4->OnClick = [this](QObject*) { acrescenta(QStringLiteral(" ( ")); };
    SpeedButton5->OnClick = [this](QObject*) { acrescenta(QStringLiteral(" ) ")); };
    SpeedButton7->OnClick = [this](QObject*) { acrescenta(ExpressaoLike(1)); };
    SpeedButton11->OnClick = [this](QObject*) { acrescenta(ExpressaoLike(2)); };
    SpeedButton10->OnClick = [this](QObject*) { acrescenta(ExpressaoLike(3)); };
    SpeedButton12->OnClick = [this](QObject* s) { SpeedButton12Click(s); };
    // Double-clicking does the same as the buttons. The lists are plain Qt widgets, and Qt does
    // not support exceptions leaving a slot, so the handlers run inside guard.
    connect(ListFieldOrder, &QListWidget::itemDoubleClicked, this,
            [this] { guard([this] { B_adicionaClick(this); }); });
    connect(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this,
            [this] { guard([this] { B_RemoveClick(this); }); });
}

TF_FiltroGlobal::~TF_FiltroGlobal()
{
    if (F_FiltroGlobal == this)
        F_FiltroGlobal = nullptr;
}

QString TF_FiltroGlobal::ordemComoTexto() const
{
    QStringList itens;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        itens << ListFieldOrderSelect->item(i)->text();
    return forms::paraCommaText(itens);
}

void TF_FiltroGlobal::defineOrdem(const QString& commaText)
{
    ListFieldOrderSelect->clear();
    ListFieldOrderSelect->addItems(forms::deCommaText(commaText));
}

// Loads the form from the list query, then either performs OK directly or shows the dialog. When
// hidden, a failed trial leaves by exception and no statement is returned.
QString TF_FiltroGlobal::Filtro(db::Query& MainTable, bool Oculto)
{
    MTable = &MainTable;
    // Cleared first so that a second call does not collect the parameters twice. B_OKClick passes
    // them to Query1, since the trial contains the list's base SQL.
    ParametersValues.clear();
    for (const db::Param& p : MainTable.params())
        ParametersValues << forms::ParametroFiltro{p.value(), p.name(), p.dataType()};
    ParametersCount = int(ParametersValues.size());

    const QStringList campos = MainTable.fieldNames();
    ListFieldWhere->clear();
    ListFieldWhere->addItems(campos);
    QStringList escolhidos;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        escolhidos << ListFieldOrderSelect->item(i)->text().trimmed();
    ListFieldOrder->clear();
    // A chosen field may be listed plain or with " desc", so both forms are compared, ignoring
    // case: with NOME desc chosen, NOME is not offered again.
    for (const QString& campo : campos)
        if (!escolhidos.contains(campo, Qt::CaseInsensitive) &&
            !escolhidos.contains(campo + QStringLiteral(" desc"), Qt::CaseInsensitive))
            ListFieldOrder->addItem(campo);
    StrWhere = MemoWhere->toPlainText();

    if (Oculto) {
        B_OKClick(this);
        return ResultCommand;
    }
    // After Cancel, ResultCommand may still hold a statement from an OK that was refused, so it is
    // used only for mrOk.
    return ShowModal() == mrOk ? ResultCommand : MainTable.sqlText();
}

// Moves the closing quote to before " desc", since SQL needs the direction outside the quoted
// name: "NOME desc" becomes "NOME" desc. With the match at p, the quote sits at p + 5. The changed
// item no longer matches, so each round settles one item and the loop ends.
QString TF_FiltroGlobal::AjustaOrdemDecrescente(const QString& ordem) const
{
    QString texto = ordem;
    const QString procura = QStringLiteral(" desc\"");
    for (int p = int(texto.toLower().indexOf(procura)); p >= 0; p = int(texto.toLower().indexOf(procura))) {
        texto.remove(p + 5, 1);
        texto.insert(p, u'"');
    }
    return texto;
}

// Builds the statement, tries it on the database and sets mrOk only if it ran. recusaFiltro ends
// the handler with an abort, so a shown dialog stays open after a failure.
void TF_FiltroGlobal::B_OKClick(QObject*)
{
    const QString m = MemoWhere->toPlainText().trimmed();
    const QString e = CONDICAO_EXTRA.trimmed();
    QString c;
    // Brackets keep each part whole, as AND binds tighter than OR: A = 1 OR B = 2 with the extra
    // condition C = 3 gives (A = 1 OR B = 2) AND (C = 3). Without them, A = 1 alone would be
    // enough.
    if (!m.isEmpty() && !e.isEmpty())
        c = u'(' + m + QStringLiteral(") AND (") + e + u')';
    else if (!m.isEmpty())
        c = u'(' + m + u')';
    else if (!e.isEmpty())
        c = u'(' + e + u')';
    const QString o =
        ListFieldOrderSelect->count() > 0 ? AjustaOrdemDecrescente(ordemComoTexto().trimmed()) : QString();

    // As a subquery, the list's SQL can take an outer where even when it has one of its own, and
    // the criterion refers to its output columns.
    const QString base = db::sqltext::wrapAsSubquery(SQL_MAINTABLE, QStringLiteral("SELECT * FROM ( "), QStringLiteral(") X"));
    // The condition 1 = 0 keeps the trial from returning rows, yet the database still has to check
    // the syntax, column names and ordering. With NOME = 'X' as the criterion it reads where (NOME
    // = 'X') and 1 = 0.
    QString teste = base + (c.isEmpty() ? QStringLiteral(" where 1 = 0")
                                        : QStringLiteral(" where ") + c.trimmed() + QStringLiteral(" and 1 = 0"));
    QString resultado = base;
    if (!c.isEmpty())
        resultado += QStringLiteral(" where ") + c.trimmed();
    if (!o.isEmpty()) {
        teste += db::sqltext::orderByMarker() + QStringLiteral(" order by ") + o;
        resultado += db::sqltext::orderByMarker() + QStringLiteral(" order by ") + o;
    }
    ResultCommand = resultado;

    QString erro;
    if (forms::criterioEncerraComando(c)) {
        erro = QStringLiteral("O critério não pode conter \";\" fora de textos entre aspas.");
    } else {
        try {
            Query1->close();
            Query1->setSqlText(teste);
            for (const forms::ParametroFiltro& p : ParametersValues)
                if (db::Param* destino = Query1->params().findParam(p.name)) {
                    destino->setDataType(p.type);
                    destino->setValue(p.value);
                }
            Query1->open();
            Query1->close();
        } catch (const EAbort&) {
            // An abort goes on as it is; the handler below would turn it into an error text.
            throw;
        } catch (const Exception& ex) {
            erro = ex.message();
        } catch (const std::exception& ex) {
            erro = QString::fromUtf8(ex.what());
        }
    }
    if (!erro.isNull()) {
        Query1->close();
        forms::recusaFiltro(erro);
    }
    setModalResult(mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(QObject*)
{
    setModalResult(mrCancel);
}

QString TF_FiltroGlobal::campoSelecionado() const
{
    // Qt can keep a current item that is not selected, so both are checked. An empty result means
    // that no field is chosen.
    QListWidgetItem* item = ListFieldWhere->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void TF_FiltroGlobal::acrescenta(const QString& texto)
{
    MemoWhere->setPlainText(MemoWhere->toPlainText() + texto);
}

// Writes the typed value as SQL for the type of the selected field. Text is quoted with inner
// quotes doubled, so D'Oeste becomes 'D''Oeste'. A date is parsed and written again, so 05/03/2024
// becomes TO_DATE('05/03/2024', 'DD-MM-YYYY'). Other types return the text unchanged.
QString TF_FiltroGlobal::FormataValorCriterio(const QString& valor)
{
    const db::Field* campo = MTable ? MTable->findField(campoSelecionado()) : nullptr;
    const db::FieldType tipo = campo ? campo->dataType() : db::FieldType::Unknown;
    if (tipo == db::FieldType::String || tipo == db::FieldType::Memo) {
        QString dobrado = valor;
        dobrado.replace(u'\'', QStringLiteral("''"));
        return u'\'' + dobrado + u'\'';
    }
    if (tipo == db::FieldType::Date || tipo == db::FieldType::DateTime) {
        QDate data;
        try {
            data = fmt::strToDate(valor);
        } catch (const Exception&) {
            MessageDlg(QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"), MsgDlgType::Error, mbOK);
            // Ends the whole click by exception, so nothing is appended to the memo; in
            // SpeedButton12Click a bad final value also discards the initial one.
            Abort();
        }
        return QStringLiteral("TO_DATE('") + data.toString(QStringLiteral("dd/MM/yyyy")) +
               QStringLiteral("', 'DD-MM-YYYY')");
    }
    return valor;
}

// With NOME, a text field, selected, the operator = and the answer ABC, the result is "NOME" =
// 'ABC' after a leading blank that separates it from earlier text. An empty answer yields no text.
QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador)
{
    const QString valor = InputBox(titulo, QString(), QString());
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        MessageDlg(QStringLiteral("Selecione um campo disponível!"), MsgDlgType::Error, mbOK);
        return {};
    }
    if (valor.isEmpty())
        return {};
    return QStringLiteral(" \"") + campo + QStringLiteral("\" ") + operador.trimmed() + u' ' +
           FormataValorCriterio(valor);
}

// Any opcao other than 1 or 2 is treated as 3. The answer ABC gives the pattern 'ABC%' for 1,
// '%ABC%' for 2 and '%ABC' for 3. With no field selected it throws, before asking for a value.
QString TF_FiltroGlobal::ExpressaoLike(int opcao)
{
    const QString campo = campoSelecionado();
    if (campo.isEmpty())
        throw Exception(QStringLiteral("Nenhum campo foi selecionado !"));
    const QString titulo = opcao == 1   ? QStringLiteral("Iniciado por")
                           : opcao == 2 ? QStringLiteral("Contendo")
                                        : QStringLiteral("Finalizado por");
    const QString valor = InputBox(titulo, QString(), QString());
    if (valor.isEmpty())
        return {};
    QString v = valor.trimmed();
    v.replace(u'\'', QStringLiteral("''"));
    const QString padrao = opcao == 1 ? v + u'%' : opcao == 2 ? u'%' + v + u'%' : u'%' + v;
    const QString coluna =
        forms::colunaComoTexto(u'"' + campo + u'"', MTable ? MTable->findField(campo) : nullptr);
    return u' ' + coluna + QStringLiteral(" like '") + padrao + u'\'';
}

// Adds a range on the selected field, both ends included as in SQL BETWEEN: QTD from 10 to 20
// gives "QTD" BETWEEN 10 AND 20 for a numeric field.
void TF_FiltroGlobal::SpeedButton12Click(QObject*)
{
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        MessageDlg(QStringLiteral("Selecione um campo disponível!"), MsgDlgType::Error, mbOK);
        return;
    }
    const QString inicial = FormataValorCriterio(InputBox(QStringLiteral("Valor Inicial"), QString(), QString()));
    const QString final_ = FormataValorCriterio(InputBox(QStringLiteral("Valor Final"), QString(), QString()));
    acrescenta(QStringLiteral(" \"") + campo + QStringLiteral("\" BETWEEN ") + inicial + QStringLiteral(" AND ") +
               final_);
}

void TF_FiltroGlobal::SpeedButton1Click(QObject*)
{
    // StrWhere stays, so SpeedButton2 can still bring the earlier criterion back. The ordering is
    // not touched.
    MemoWhere->clear();
}

void TF_FiltroGlobal::SpeedButton2Click(QObject*)
{
    // Goes back to the text the memo had when Filtro began, not to the state before the last
    // click.
    MemoWhere->setPlainText(StrWhere);
}

// Appending puts the new field last in the sort priority. The " desc" added here must keep its
// exact form, because Filtro, semDesc and AjustaOrdemDecrescente all search for it.
void TF_FiltroGlobal::B_adicionaClick(QObject*)
{
    QListWidgetItem* item = ListFieldOrder->currentItem();
    if (!item || !item->isSelected())
        return;
    // Copied before the delete, after which item dangles. takeItem hands ownership to the caller,
    // so the delete is needed.
    const QString campo = item->text();
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
    ListFieldOrderSelect->addItem(ckDesc->isChecked() ? campo + QStringLiteral(" desc") : campo);
}

// The field returns under its plain name, without " desc", so that it can be added again with
// either direction.
void TF_FiltroGlobal::B_RemoveClick(QObject*)
{
    QListWidgetItem* item = ListFieldOrderSelect->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString campo = forms::semDesc(item->text());
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
    ListFieldOrder->addItem(campo);
}
