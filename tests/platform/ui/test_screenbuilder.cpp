/*
 * Builds a full screen from one constant table and checks that the controls show and write their
 * fields, that names, classes, captions and tab order come out as the table gives them, and that
 * bad rows are refused with a telling message. A data holder supplies one row and a lookup list, a
 * form builds the table over them, and a derived form binds event handlers by control name. The
 * tests drive that form with real keys and clicks, which need an active window, then read the
 * fields, the widget tree or the log of events. Shortcut texts and two saved pictures complete the
 * set.
 */
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/db/memdataset.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/dbctrlgrid.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/gridview.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"
#include "platform/ui/spinedit.h"
#include "tests/platform/ui/widgettree.h"

#include <QHeaderView>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace skorv;
using namespace skorv::ui;

namespace {

// A bank tab as the modality screens declare theirs: a header panel, a page
// control with two pages, a group box, every kind of data control bound to a
// field of the row, a lookup list, a grid and a grid view.
constexpr Column kColunasGrade[] = {
    {.field = "DESCRICAO_MODALIDADE", .caption = "Modalidade", .width = 160},
    {.field = "VALOR", .caption = "Valor", .width = 90, .alignment = Qt::AlignRight},
    {.field = "CODIGO_EMPRESA", .hidden = true},
};

// A column without a name of its own is called after its view and field, so the sum sits under
// cxGrid1DBTableView1VALOR. The last column gives a name and keeps it.
constexpr Column kColunasVista[] = {
    {.field = "RAZAO_SOCIAL_FAVORECIDO", .caption = "Favorecido"},
    {.field = "VALOR", .caption = "Valor", .footer = Summary::Sum, .format = ",0.00"},
    {.field = "TIPO_CONTA", .caption = "Conta", .name = "grdTipoConta"},
};

// The band number is a position in the items of the banded view: 0 is "Favorecido" and 1 is
// "Valores".
constexpr Column kColunasBandas[] = {
    {.field = "RAZAO_SOCIAL_FAVORECIDO", .caption = "Nome", .band = 0},
    {.field = "CNPJ_CPF_FAVORECIDO", .caption = "CNPJ", .band = 0},
    {.field = "VALOR", .caption = "Valor", .band = 1},
};

// Rows refer to their parents by name, and each parent stands above its children. Positions in the
// tab order are free of the order of rows: DBComboBox1 is written first but has 2, after DBEdit32
// with 0 and DBEdit33 with 1. Items pair a caption with the value stored, as "Jurídica" with "J";
// the check box has just values, "1" for checked and then "0". The row in GroupBox1 with neither
// name nor class holds a stretching cell.
constexpr Control kAba[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 100}},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Modalidade", .at = {8, 4, 120, 16}},
    {.name = "DBComboBox1",
     .cls = "TDBComboBox",
     .parent = "Panel1",
     .field = "DESCRICAO_MODALIDADE",
     .at = {8, 20, 220, 22},
     .items = {{"Crédito Conta Corrente"}, {"Cheque OP - Ordem Pagamento"}, {"TED STR"}},
     .tabOrder = 2},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Favorecido", .at = {236, 4, 120, 16}},
    {.name = "DBEdit32",
     .cls = "TDBEdit",
     .parent = "Panel1",
     .field = "RAZAO_SOCIAL_FAVORECIDO",
     .at = {236, 20, 220, 22},
     .length = 40,
     .upperCase = true,
     .tabOrder = 0,
     .hint = "Nome do favorecido"},
    {.name = "DBEdit33", .cls = "TDBEdit", .parent = "Panel1", .field = "CEP", .at = {464, 20, 100, 22},
     .mask = "00000-000;0;_", .tabOrder = 1},
    {.name = "rgTipoPessoaPagFor",
     .cls = "TcxDBRadioGroup",
     .parent = "Panel1",
     .caption = "Tipo Pessoa",
     .field = "TIPO_PESSOA_FAVORECIDO",
     .at = {8, 48, 220, 48},
     .items = {{"Física", "F"}, {"Jurídica", "J"}},
     .columns = 2},
    {.name = "cmbEmpresa",
     .cls = "TcxDBLookupComboBox",
     .parent = "Panel1",
     .field = "CODIGO_EMPRESA",
     .at = {236, 60, 220, 22},
     .list = {.source = "DS_Empresa", .key = "CODIGO_EMPRESA", .field = "RAZAO_SOCIAL"}},
    {.name = "PageControl2", .cls = "TPageControl", .dock = Align::Client},
    {.name = "TabSheet_cc", .cls = "TTabSheet", .parent = "PageControl2", .caption = "Crédito em Conta Corrente"},
    {.name = "GroupBox1", .cls = "TGroupBox", .parent = "TabSheet_cc", .caption = "Conta", .at = {8, 8, 560, 150},
     .layout = Layout::Grid},
    {.name = "DBEdit19", .cls = "TDBEdit", .parent = "GroupBox1", .field = "CODIGO_BANCO_FORNECEDOR",
     .cell = {0, 0}},
    {.name = "SpeedButton2", .cls = "TSpeedButton", .parent = "GroupBox1", .caption = "...", .cell = {0, 1},
     .hint = "Localiza o banco"},
    {.name = "DBText1", .cls = "TDBText", .parent = "GroupBox1", .field = "BANCO_CREDITO", .cell = {0, 2}},
    {.name = "rgTipoContaPagFor",
     .cls = "TDBRadioGroup",
     .parent = "GroupBox1",
     .caption = "Tipo da Conta",
     .field = "TIPO_CONTA",
     .cell = {1, 0, 1, 3},
     .items = {{"1 - Conta Corrente", "1"}, {"2 - Poupança", "2"}},
     .columns = 2},
    {.name = "DBDateEdit2", .cls = "TcxDBDateEdit", .parent = "GroupBox1", .field = "DATA_VENCIMENTO",
     .cell = {2, 0}},
    {.name = "edtHoraSaldoPagFor", .cls = "TcxDBTimeEdit", .parent = "GroupBox1",
     .field = "HORA_CONSULTA_SALDO", .cell = {2, 1}},
    {.name = "DBEdit1", .cls = "TcxDBCalcEdit", .parent = "GroupBox1", .field = "VALOR", .cell = {2, 2}},
    {.parent = "GroupBox1", .cell = {3, 3}, .stretch = 1},
    {.name = "chkFGTS", .cls = "TcxDBCheckBox", .parent = "TabSheet_cc", .caption = "Pagamento de FGTS",
     .field = "PAGAMENTO_FGTS", .at = {8, 164, 200, 20}, .items = {{.value = "1"}, {.value = "0"}}},
    {.name = "edmObservacao", .cls = "TcxDBMemo", .parent = "TabSheet_cc", .field = "OBSERVACAO",
     .at = {8, 190, 560, 60}, .length = 1024},
    {.name = "TabSheet_terceiro", .cls = "TTabSheet", .parent = "PageControl2", .caption = "Título de Terceiro",
     .layout = Layout::Column},
    {.name = "ed_Codigo_Barra", .cls = "TEdit", .parent = "TabSheet_terceiro", .length = 47},
    {.name = "seInicial", .cls = "TcxSpinEdit", .parent = "TabSheet_terceiro", .readOnly = true},
    {.name = "DBGrid1", .cls = "TDBGrid", .parent = "TabSheet_terceiro", .stretch = 1,
     .gridColumns = kColunasGrade, .multiSelect = true, .readOnly = true},
    {.name = "cxGrid1", .cls = "TcxGrid", .parent = "TabSheet_terceiro", .stretch = 1},
    {.name = "cxGrid1DBTableView1", .cls = "TcxGridDBTableView", .parent = "cxGrid1",
     .gridColumns = kColunasVista},
    {.name = "TabSheet_doc", .cls = "TTabSheet", .parent = "PageControl2", .caption = "DOC", .hidden = true},
    {.name = "cxGrid2", .cls = "TcxGrid", .parent = "TabSheet_doc", .dock = Align::Client},
    {.name = "cxGrid2DBBandedTableView1", .cls = "TcxGridDBBandedTableView", .parent = "cxGrid2",
     .items = {{"Favorecido"}, {"Valores"}}, .gridColumns = kColunasBandas},
    {.name = "PopupMenu1", .cls = "TPopupMenu"},
    {.name = "Localiza1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Localiza", .shortcut = "Ctrl+L"},
    {.name = "N1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "-"},
    {.name = "Exclui1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Exclui",
     .shortcut = "Ctrl+Delete", .disabled = true},
};

// The modality row and the companies of the lookup list.
struct Dados {
    // Declared outside the form and passed in by reference, so the tests create this holder first
    // and it outlives the screen that uses it.
    db::MemDataSet linha;
    db::MemDataSet empresas;

    // Leaves one posted row and two companies, with both data sets open, so a screen can be built
    // over them at once.
    Dados()
    {
        const struct {
            const char* nome;
            db::FieldType tipo;
            int tamanho;
        } campos[] = {
            {"DESCRICAO_MODALIDADE", db::FieldType::String, 60}, {"RAZAO_SOCIAL_FAVORECIDO", db::FieldType::String, 40},
            {"CEP", db::FieldType::String, 8},                   {"TIPO_PESSOA_FAVORECIDO", db::FieldType::String, 1},
            {"CODIGO_EMPRESA", db::FieldType::Integer, 0},       {"CODIGO_BANCO_FORNECEDOR", db::FieldType::Integer, 0},
            {"BANCO_CREDITO", db::FieldType::String, 40},        {"TIPO_CONTA", db::FieldType::String, 2},
            {"DATA_VENCIMENTO", db::FieldType::Date, 0},         {"HORA_CONSULTA_SALDO", db::FieldType::Time, 0},
            {"VALOR", db::FieldType::Float, 0},                  {"PAGAMENTO_FGTS", db::FieldType::String, 1},
            {"OBSERVACAO", db::FieldType::Memo, 0},
        };
        // The size counts for text fields; the other types are given 0.
        for (const auto& c : campos)
            linha.addFieldDef(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
        linha.createDataSet();
        linha.append();
        campo("DESCRICAO_MODALIDADE").setAsString(QStringLiteral("Cheque OP - Ordem Pagamento"));
        campo("RAZAO_SOCIAL_FAVORECIDO").setAsString(QStringLiteral("ACME LTDA"));
        campo("CEP").setAsString(QStringLiteral("01310100"));
        campo("TIPO_PESSOA_FAVORECIDO").setAsString(QStringLiteral("J"));
        // Company 2 is BETA in the lookup list below, so the combo box must show that name while
        // the field holds the number.
        campo("CODIGO_EMPRESA").setAsInteger(2);
        campo("CODIGO_BANCO_FORNECEDOR").setAsInteger(237);
        campo("BANCO_CREDITO").setAsString(QStringLiteral("BRADESCO"));
        campo("TIPO_CONTA").setAsString(QStringLiteral("1"));
        campo("DATA_VENCIMENTO").setAsDate(QDate(2024, 3, 15));
        campo("HORA_CONSULTA_SALDO").setAsString(QStringLiteral("10:20:30"));
        campo("VALOR").setAsFloat(1234.5);
        campo("PAGAMENTO_FGTS").setAsString(QStringLiteral("0"));
        campo("OBSERVACAO").setAsString(QStringLiteral("pagar em dia"));
        linha.post();
        // Changes how the value is shown and not what is stored: 1234.5 reads "1.234,50" in the
        // controls.
        campo("VALOR").setDisplayFormat(QStringLiteral(",0.00"));

        empresas.addFieldDef(QStringLiteral("CODIGO_EMPRESA"), db::FieldType::Integer);
        empresas.addFieldDef(QStringLiteral("RAZAO_SOCIAL"), db::FieldType::String, 40);
        empresas.createDataSet();
        // The order here is the order of the list, so index 0 is ALFA with code 1, which the
        // lookup case chooses.
        for (const auto& [codigo, nome] : {std::pair{1, "ALFA"}, std::pair{2, "BETA"}}) {
            empresas.append();
            empresas.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(codigo);
            empresas.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setAsString(QString::fromLatin1(nome));
            empresas.post();
        }
    }
    // Reaches the fields of the main row alone; the companies are filled through their own data
    // set.
    db::Field& campo(const char* nome) { return linha.fieldByName(QString::fromLatin1(nome)); }
};

// The screen under test. Its constructor has a fixed order: sources, then controls, then window
// settings, then the typed pointers.
class TF_Aba : public Form {
public:
    explicit TF_Aba(Dados& d)
    {
        // Both sources must exist before the table is built, because cmbEmpresa finds its list by
        // the name DS_Empresa.
        DS_Titulo_Modalidade = new DataSource(QStringLiteral("DS_Titulo_Modalidade"), this, &d.linha);
        DS_Empresa = new DataSource(QStringLiteral("DS_Empresa"), this, &d.empresas);
        // The first source serves each row that names none, which is why the tree shows
        // DS_Titulo_Modalidade on the data controls and grids.
        const ScreenControls c = buildScreen(this, kAba, DS_Titulo_Modalidade);
        // Comes after the build because it names PopupMenu1 as the window's menu, and the table
        // creates that menu.
        setUpWindow(this, {.name = "F_Aba", .cls = "TF_Aba", .caption = "Modalidade", .width = 600, .height = 460,
                           .keyPreview = true, .popup = "PopupMenu1"});
        // Looks each control up by its name in the table and stores it in the member of the
        // matching type.
        c.into(DBEdit32, "DBEdit32");
        c.into(DBComboBox1, "DBComboBox1");
        c.into(rgTipoPessoaPagFor, "rgTipoPessoaPagFor");
        c.into(DBGrid1, "DBGrid1");
        c.into(cxGrid1DBTableView1, "cxGrid1DBTableView1");
    }
    // These pointers have no initial value and hold nothing usable until the constructor has
    // assigned them.
    DataSource* DS_Titulo_Modalidade;
    DataSource* DS_Empresa;
    DBEdit* DBEdit32;
    DBComboBox* DBComboBox1;
    DBRadioGroup* rgTipoPessoaPagFor;
    DBGrid* DBGrid1;
    CxGridTableView* cxGrid1DBTableView1;
};

// Uses EXPECT because ASSERT returns without a value and cannot stand in a function that returns
// one. A missing control therefore comes back as null, and the caller has to test it.
template <typename T>
T* controle(QWidget& tela, const char* nome)
{
    T* c = tela.findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(c, nullptr) << nome;
    return c;
}

// Matches the whole caption among the radio buttons at any depth under the group, and gives null
// when none has it.
QRadioButton* item(QWidget* grupo, const QString& caption)
{
    for (QRadioButton* b : grupo->findChildren<QRadioButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

} // namespace

TEST(ScreenBuilder, EachKindOfControlShowsAndWritesItsField)
{
    Dados d;
    TF_Aba tela(d);
    tela.show();
    // Keys and focus need an active window, so being exposed would not be enough here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));

    // What each data control shows of the row, then what the user does and
    // what the field holds afterwards.
    struct Caso {
        const char* controle;
        const char* campo;
        const char* mostra;
        // Left empty for a control that takes no input, such as DBText1; the field must then still
        // hold its first value.
        std::function<void(QWidget*)> muda;
        const char* guarda;
    };
    // Gives back an action that types the text into a control. It keeps just the pointer, which is
    // fine for the literals used here, as they last as long as the program.
    auto digita = [](const char* texto) {
        return [texto](QWidget* w) {
            w->setFocus();
            // Selecting the whole text makes the typing replace it in a line edit. In a memo the
            // cursor goes to the end, so " e cedo" is added after "pagar em dia".
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->selectAll();
            if (auto* m = qobject_cast<QPlainTextEdit*>(w))
                m->moveCursor(QTextCursor::End);
            QTest::keyClicks(w, QString::fromUtf8(texto));
            // Leaving the control hands the text to the field.
            w->window()->findChild<QWidget*>(QStringLiteral("ed_Codigo_Barra"))->setFocus();
        };
    };
    // Changing the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so the signal is sent by hand. Index 2 of DBComboBox1 is "TED STR".
    auto escolhe = [](int indice) {
        return [indice](QWidget* w) {
            auto* c = qobject_cast<QComboBox*>(w);
            c->setCurrentIndex(indice);
            emit c->activated(indice);
        };
    };
    // What is typed and what is stored differ in several cases: "nova razao" is stored in
    // capitals, the postal code loses the hyphen its mask shows, and "01042024" becomes
    // "01/04/2024" without the slashes being typed. The value is shown as "1.234,50", but the
    // field's plain text for the new one is "99,9", without the display format.
    const Caso casos[] = {
        {"DBEdit32", "RAZAO_SOCIAL_FAVORECIDO", "ACME LTDA", digita("nova razao"), "NOVA RAZAO"},
        {"DBEdit33", "CEP", "01310-100", digita("04567001"), "04567001"},
        {"DBComboBox1", "DESCRICAO_MODALIDADE", "Cheque OP - Ordem Pagamento", escolhe(2), "TED STR"},
        {"cmbEmpresa", "CODIGO_EMPRESA", "BETA", escolhe(0), "1"},
        {"rgTipoPessoaPagFor", "TIPO_PESSOA_FAVORECIDO", "Jurídica",
         [](QWidget* w) { QTest::mouseClick(item(w, QStringLiteral("Física")), Qt::LeftButton); }, "F"},
        {"rgTipoContaPagFor", "TIPO_CONTA", "1 - Conta Corrente",
         [](QWidget* w) { QTest::mouseClick(item(w, QStringLiteral("2 - Poupança")), Qt::LeftButton); }, "2"},
        {"DBEdit19", "CODIGO_BANCO_FORNECEDOR", "237", digita("341"), "341"},
        {"DBText1", "BANCO_CREDITO", "BRADESCO", nullptr, "BRADESCO"},
        {"DBDateEdit2", "DATA_VENCIMENTO", "15/03/2024", digita("01042024"), "01/04/2024"},
        {"edtHoraSaldoPagFor", "HORA_CONSULTA_SALDO", "10:20:30", digita("080000"), "08:00:00"},
        {"DBEdit1", "VALOR", "1.234,50", digita("99,9"), "99,9"},
        {"chkFGTS", "PAGAMENTO_FGTS", "", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }, "1"},
        {"edmObservacao", "OBSERVACAO", "pagar em dia", digita(" e cedo"), "pagar em dia e cedo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controle);
        QWidget* w = controle<QWidget>(tela, c.controle);
        ASSERT_NE(w, nullptr);
        // The link that ties a control to its field is its direct child, so the search stays at
        // that level and cannot pick up a link held by some inner widget.
        auto* link = w->findChild<FieldLink*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->fieldName(), QString::fromLatin1(c.campo));
        // Each kind of widget keeps its visible text elsewhere. For a radio group it is the
        // caption of the chosen item, or empty when the index is negative.
        QString mostrado;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            mostrado = e->displayText();
        else if (auto* l = qobject_cast<QLabel*>(w))
            mostrado = l->text();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            mostrado = m->toPlainText();
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            mostrado = cb->currentText();
        else if (auto* g = qobject_cast<RadioGroup*>(w))
            mostrado = g->itemIndex() >= 0 ? g->items()[g->itemIndex()] : QString();
        // A check box has no text of the field to compare. The row holds "0", the second of its
        // two values, so it must start unchecked.
        if (qobject_cast<QCheckBox*>(w))
            EXPECT_FALSE(qobject_cast<QCheckBox*>(w)->isChecked());
        else
            EXPECT_EQ(mostrado, QString::fromUtf8(c.mostra));
        if (c.muda) {
            // Panel1 is in view whichever page is open, so its controls need no change of page.
            // The others being changed are on page 0. The test looks at the direct parent, so a
            // control inside GroupBox1 asks for page 0 even when it is already open.
            if (tela.findChild<PageControl*>()->currentWidget() != w->parentWidget() &&
                !tela.findChild<QWidget*>(QStringLiteral("Panel1"))->isAncestorOf(w))
                tela.findChild<PageControl*>()->setCurrentIndex(0);
            c.muda(w);
        }
        // Read while the row is still being edited: the cases share one row and none of them posts
        // it.
        EXPECT_EQ(d.campo(c.campo).asString(), QString::fromUtf8(c.guarda));
    }
    // Drops the edits left open by the cases before the window closes.
    d.linha.cancel();
    tela.close();
}

TEST(ScreenBuilder, TheTreeCarriesNamesClassesCaptionsStatesAndTheTabOrder)
{
    Dados d;
    TF_Aba tela(d);
    // Taken from a form that is built but never shown, so what it lists comes from the table and
    // the window settings.
    const QString arvore = test::widgetTree(&tela);
    // The rows of the table as the screen's tree shows them.
    const char* linhas[] = {
        "F_Aba : skorv::ui::Form [TF_Aba] \"Modalidade\" 600x460 keyPreview popup=PopupMenu1",
        "  Panel1 : skorv::ui::Panel [TPanel]",
        "    DBEdit32 : skorv::ui::DBEdit [TDBEdit] \"ACME LTDA\" hint=\"Nome do favorecido\" "
        "field=DS_Titulo_Modalidade.RAZAO_SOCIAL_FAVORECIDO",
        "    rgTipoPessoaPagFor : skorv::ui::DBRadioGroup [TcxDBRadioGroup] \"Tipo Pessoa\" "
        "field=DS_Titulo_Modalidade.TIPO_PESSOA_FAVORECIDO",
        "    cmbEmpresa : skorv::ui::DBLookupComboBox [TcxDBLookupComboBox] \"ALFA|BETA\" "
        "field=DS_Titulo_Modalidade.CODIGO_EMPRESA",
        "      TabSheet_cc : skorv::ui::TabSheet [TTabSheet] \"Crédito em Conta Corrente\"",
        "        GroupBox1 : skorv::ui::GroupBox [TGroupBox] \"Conta\"",
        "          SpeedButton2 : skorv::ui::SpeedButton [TSpeedButton] \"...\" hint=\"Localiza o banco\"",
        "        chkFGTS : skorv::ui::DBCheckBox [TcxDBCheckBox] \"Pagamento de FGTS\" "
        "field=DS_Titulo_Modalidade.PAGAMENTO_FGTS",
        "        seInicial : skorv::ui::SpinEdit [TcxSpinEdit] readOnly",
        "        DBGrid1 : skorv::ui::DBGrid [TDBGrid] readOnly source=DS_Titulo_Modalidade",
        "          column  DESCRICAO_MODALIDADE \"Modalidade\" width=160",
        "          column  CODIGO_EMPRESA \"\" hidden",
        "          cxGrid1DBTableView1 : skorv::ui::CxGridTableView [TcxGridDBTableView] source=DS_Titulo_Modalidade",
        "            column cxGrid1DBTableView1RAZAO_SOCIAL_FAVORECIDO RAZAO_SOCIAL_FAVORECIDO \"Favorecido\"",
        "            column grdTipoConta TIPO_CONTA \"Conta\"",
        "          cxGrid2DBBandedTableView1 : skorv::ui::CxGridTableView [TcxGridDBBandedTableView] "
        "source=DS_Titulo_Modalidade",
        "            band \"Favorecido\"",
        "            band \"Valores\"",
        "    Exclui1 : skorv::ui::MenuItem [TMenuItem] \"&Exclui [Ctrl+Del]\" disabled",
    };
    // The added line break ties each expected text to the end of its line, so an extra attribute
    // after it makes the test fail. Shortcuts appear as Qt writes them: "Ctrl+Delete" in the table
    // is "Ctrl+Del" here.
    for (const char* l : linhas)
        EXPECT_TRUE(arvore.contains(QString::fromUtf8(l) + u'\n')) << l << "\n in \n" << arvore.toStdString();
    // Tab order: the positions the table gives come first in their panel.
    const QString ordem = arvore.mid(arvore.indexOf(QStringLiteral("tab order:")));
    // The three numbered controls of Panel1 lead, followed by rgTipoPessoaPagFor and cmbEmpresa,
    // which have no number and keep the order of the table. The pages come after, one by one.
    EXPECT_EQ(ordem, QStringLiteral("tab order:\nDBEdit32\nDBEdit33\nDBComboBox1\nrgTipoPessoaPagFor\ncmbEmpresa\n"
                                    "PageControl2\nDBEdit19\nrgTipoContaPagFor\nDBDateEdit2\nedtHoraSaldoPagFor\n"
                                    "DBEdit1\nchkFGTS\nedmObservacao\ned_Codigo_Barra\nseInicial\nDBGrid1\ncxGrid1\ncxGrid2\n"
                                    // the tab bar's scroll arrows
                                    "PageControl2\n"));
    // There is a single row, so the sum equals its value, 1234.5, written with the column's own
    // format.
    EXPECT_EQ(tela.cxGrid1DBTableView1->footerText(QStringLiteral("cxGrid1DBTableView1VALOR")),
              QStringLiteral("1.234,50"));
    // The table asks for right alignment alone; the builder adds the vertical centring.
    EXPECT_EQ(tela.DBGrid1->Columns()[1]->Alignment, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(tela.DBGrid1->selectionMode(), QAbstractItemView::MultiSelection);
    // Hiding a page in the table hides its tab, while the page and the grid inside it are still
    // built.
    EXPECT_FALSE(tela.findChild<TabSheet*>(QStringLiteral("TabSheet_doc"))->tabVisible());
    EXPECT_TRUE(tela.findChild<TabSheet*>(QStringLiteral("TabSheet_cc"))->tabVisible());
}

// Each case is a table of a single row with one mistake: an unknown class, a missing parent, a
// property its class does not have, a page outside a page control, or an unknown source.
TEST(ScreenBuilder, ARowItCannotBuildIsRefusedNamingIt)
{
    struct Caso {
        Control linha;
        const char* motivo;
    };
    const Caso casos[] = {
        {{.name = "X1", .cls = "TMinhaGrade"}, "classe sem controle"},
        {{.name = "X2", .cls = "TEdit", .parent = "PainelQueNaoExiste"}, "pai 'PainelQueNaoExiste'"},
        {{.name = "X3", .cls = "TLabel", .upperCase = true}, "não é skorv::ui::Edit"},
        {{.name = "X4", .cls = "TLabel", .field = "NOME"}, "não se liga a um campo"},
        {{.name = "X5", .cls = "TTabSheet", .caption = "Aba"}, "controle de páginas"},
        {{.name = "X6", .cls = "TPanel", .readOnly = true}, "somente leitura"},
        {{.name = "X7", .cls = "TDBEdit", .source = "DS_Nenhum", .field = "NOME"}, "fonte de dados 'DS_Nenhum'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.motivo);
        // A new form for each case, so nothing left by a refused row can affect the next.
        Form tela;
        try {
            // The span views the one Control as a table of length 1. No default source is passed,
            // and X7 fails on the one it names itself.
            buildScreen(&tela, std::span(&c.linha, 1));
            // Reached just when no exception was thrown, which means the bad row was accepted.
            ADD_FAILURE() << "built";
        } catch (const Exception& e) {
            // The message must carry both the control's name and the reason, so that whoever wrote
            // a long table can find the row.
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.linha.name))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.motivo))) << e.message().toStdString();
        }
    }
}

namespace {

// The handlers of a screen bound by name from a table.
class TF_Eventos : public TF_Aba {
public:
    // The base constructor has built the controls by the time the body runs, so the names in the
    // table can be found.
    explicit TF_Eventos(Dados& d) : TF_Aba(d)
    {
        // A null name stands for the form itself. One method may serve several controls, as Anota
        // does for an edit, a page and a label, and the sender's name then tells the log entries
        // apart.
        static const Handler<TF_Eventos> kEventos[] = {
            {"SpeedButton2", Event::Click, &TF_Eventos::SpeedButton2Click},
            {"Localiza1", Event::Click, &TF_Eventos::SpeedButton2Click},
            {"DBEdit19", Event::KeyDown, &TF_Eventos::DBEdit19KeyDown},
            {"DBEdit19", Event::Exit, &TF_Eventos::DBEdit19Exit},
            {"ed_Codigo_Barra", Event::Change, &TF_Eventos::Anota},
            {"DBComboBox1", Event::KeyPress, &TF_Eventos::DBComboBox1KeyPress},
            {"TabSheet_terceiro", Event::Show, &TF_Eventos::Anota},
            {"Label1", Event::Click, &TF_Eventos::Anota},
            {"DBGrid1", Event::TitleClick, &TF_Eventos::DBGrid1TitleClick},
            {nullptr, Event::KeyDown, &TF_Eventos::FormKeyDown},
            {nullptr, Event::CloseQuery, &TF_Eventos::FormCloseQuery},
        };
        bindHandlers(this, kEventos);
    }
    void SpeedButton2Click(QObject* Sender) { log << QStringLiteral("click ") + Sender->objectName(); }
    // The key comes by reference, and setting it to 0 marks it as used. F3 is taken here, while F9
    // is left untouched for the form's own handler.
    void DBEdit19KeyDown(QObject*, int& Key, ShiftState)
    {
        if (Key == VK_F3) {
            log << QStringLiteral("F3");
            Key = 0;
        }
    }
    void DBEdit19Exit(QObject* Sender) { log << QStringLiteral("exit ") + Sender->objectName(); }
    void Anota(QObject* Sender) { log << Sender->objectName(); }
    // A null character throws the typed letter away, so the combo box keeps its text.
    void DBComboBox1KeyPress(QObject*, QChar& Key) { Key = QChar(); }
    void DBGrid1TitleClick(GridColumn* Column) { log << QStringLiteral("title ") + Column->FieldName; }
    // Takes F9 alone: a modifier held down makes the shift state differ from 0.
    void FormKeyDown(QObject*, int& Key, ShiftState Shift)
    {
        if (Key == VK_F9 && Shift == 0)
            log << QStringLiteral("F9");
    }
    // Answers through the reference, so a test can forbid or allow closing by changing podeFechar.
    void FormCloseQuery(QObject*, bool& CanClose) { CanClose = podeFechar; }
    // Both members are initialised before the constructor body binds the handlers, so an event
    // arriving at once would find them ready.
    QStringList log;
    bool podeFechar = true;
};

} // namespace

TEST(ScreenBuilder, HandlersBindByControlNameFromATable)
{
    Dados d;
    TF_Eventos tela(d);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    auto* banco = tela.findChild<QWidget*>(QStringLiteral("DBEdit19"));
    banco->setFocus();
    QTest::keyClick(banco, Qt::Key_F3);
    // Sent to the edit and logged by the form, which has key preview on.
    QTest::keyClick(banco, Qt::Key_F9);
    // Clicking from code does not move the focus, so DBEdit19 keeps it and no exit is logged yet.
    tela.findChild<SpeedButton*>(QStringLiteral("SpeedButton2"))->click();
    // Ctrl+L is the shortcut of Localiza1, so the same method runs with the menu item as sender.
    QTest::keyClick(banco, Qt::Key_L, Qt::ControlModifier);
    QTest::mouseClick(tela.findChild<QWidget*>(QStringLiteral("Label1")), Qt::LeftButton);
    // Opening the other page takes the focus from DBEdit19, so its exit is logged first and the
    // showing of the page after it.
    tela.findChild<PageControl*>()->setCurrentIndex(1);
    QTest::keyClicks(tela.findChild<QWidget*>(QStringLiteral("ed_Codigo_Barra")), QStringLiteral("1"));
    tela.DBComboBox1->setFocus();
    QTest::keyClicks(tela.DBComboBox1, QStringLiteral("T"));
    // Stands for a click on a column title. Section 1 is VALOR, after DESCRICAO_MODALIDADE in
    // section 0.
    emit tela.DBGrid1->horizontalHeader()->sectionClicked(1);
    // The order matters as much as the entries. The letter typed in the combo box leaves no entry,
    // as its handler logs nothing.
    EXPECT_EQ(tela.log, (QStringList{QStringLiteral("F3"), QStringLiteral("F9"), QStringLiteral("click SpeedButton2"),
                                     QStringLiteral("click Localiza1"), QStringLiteral("Label1"),
                                     QStringLiteral("exit DBEdit19"), QStringLiteral("TabSheet_terceiro"),
                                     QStringLiteral("ed_Codigo_Barra"),
                                     QStringLiteral("title VALOR")}));
    EXPECT_EQ(tela.DBComboBox1->currentText(), QStringLiteral("Cheque OP - Ordem Pagamento"))
        << "the typed letter is discarded";
    // With closing forbidden the window must stay open; the same call closes it once podeFechar is
    // true again.
    tela.podeFechar = false;
    tela.Close();
    EXPECT_TRUE(tela.isVisible());
    tela.podeFechar = true;
    tela.Close();
    EXPECT_FALSE(tela.isVisible());

    // A handler that names no such control, or an event the control has not.
    EXPECT_THROW(bindHandler(&tela, "Inexistente", Event::Click, &TF_Eventos::Anota), Exception);
    // DBText1 does exist, but it has no Change event, so the binding must fail at once and not be
    // passed over in silence.
    EXPECT_THROW(bindHandler(&tela, "DBText1", Event::Change, &TF_Eventos::Anota), Exception);
}

TEST(ScreenBuilder, ShortcutsAsTheScreensWriteThem)
{
    // Long and short names give the same key, as "Insert" and "Ins" do. "Enter" means the main
    // Return key, which Qt keeps apart from the Enter of the number pad.
    const struct {
        const char* texto;
        QKeyCombination tecla;
    } casos[] = {
        {"F3", Qt::Key_F3},
        {"Insert", Qt::Key_Insert},
        {"Ins", Qt::Key_Insert},
        {"Ctrl+Delete", Qt::CTRL | Qt::Key_Delete},
        {"Alt+Enter", Qt::ALT | Qt::Key_Return},
        {"Escape", Qt::Key_Escape},
        {"Ctrl+S", Qt::CTRL | Qt::Key_S},
        {"Alt+F4", Qt::ALT | Qt::Key_F4},
    };
    for (const auto& c : casos)
        EXPECT_EQ(shortcutFromText(QString::fromLatin1(c.texto)), QKeySequence(c.tecla)) << c.texto;
    // A known modifier does not save an unknown key: the text is refused with an exception and no
    // empty shortcut comes back.
    EXPECT_THROW(shortcutFromText(QStringLiteral("Ctrl+Nada")), Exception);
}

TEST(ScreenBuilder, ScreenshotOfATableScreen)
{
    Dados d;
    TF_Aba tela(d);
    tela.show();
    // Being exposed is enough here, since no keys are sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    // Checks that the picture could be written and does not compare its contents. The directory
    // macro is a string literal joined to the file name when compiling.
    EXPECT_TRUE(tela.grab().save(QStringLiteral(SKORV_BINARY_DIR "/screen_builder_aba.png")));
    // Index 1 is TabSheet_terceiro, the page with the two grids, so both visible pages get a
    // picture.
    tela.findChild<PageControl*>()->setCurrentIndex(1);
    EXPECT_TRUE(tela.grab().save(QStringLiteral(SKORV_BINARY_DIR "/screen_builder_aba2.png")));
    tela.close();
}
