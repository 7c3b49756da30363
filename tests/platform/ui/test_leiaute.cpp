/*
 * Checks where controls end up on screens built from constant tables, using real captions and the
 * font in use. One form type builds whichever table it is given, and the tests compare geometry
 * with size hints or run the shared checks for cut captions, overlapping controls and repeated
 * names. The first test covers widths that grow to fit, the second breaks a good screen on purpose
 * to see what the checks report, and the last compares a screen that was never shown with the same
 * one on display.
 */
#include "platform/db/memdataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/screenbuilder.h"
#include "tests/support/leiaute.h"

#include <QHeaderView>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace skorv;
using namespace skorv::ui;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

// Column 0 is given 40, too little for its long title, and must grow; column 1 is given 90, ample
// for "Id", and must keep it.
constexpr Column kColunas[] = {
    {.field = "VALOR", .caption = "Valor Adiantamento", .width = 40},
    {.field = "ID", .caption = "Id", .width = 90},
};

// Widths measured at a narrower font than this one: a label and a column
// narrower than their captions, one label wider, one given no size, and a
// data label whose text is no caption.
constexpr Control kLargas[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 100}},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Fornecedor", .at = {8, 8, 20, 16}},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Ok", .at = {8, 30, 120, 16}},
    {.name = "Label3", .cls = "TLabel", .parent = "Panel1", .caption = "Sem tamanho", .at = {8, 50}},
    {.name = "DBText1", .cls = "TDBText", .parent = "Panel1", .field = "VALOR", .at = {8, 70, 20, 16}},
    {.name = "DBGrid1", .cls = "TDBGrid", .dock = Align::Client, .gridColumns = kColunas},
};

// One form for the three tables of these tests. The two fields serve the tables with data controls
// and do no harm to the others.
struct TF_Larguras : Form {
    db::MemDataSet ds;
    DataSource* source = new DataSource(QStringLiteral("DS"), this, &ds);
    explicit TF_Larguras(std::span<const Control> tabela)
    {
        ds.addFieldDef(QStringLiteral("VALOR"), db::FieldType::Float);
        ds.addFieldDef(QStringLiteral("ID"), db::FieldType::Integer);
        ds.createDataSet();
        // Passed as the source for the whole table, since DBText1 and the grid name none of their
        // own. The data set already has its fields and is open by then.
        buildScreen(this, tabela, source);
        resize(420, 260);
    }
};

TEST(Leiaute, LabelsTakeTheirCaptionsWidthAndColumnsTheirTitles)
{
    TF_Larguras tela(kLargas);
    tela.show();
    // Geometry is read after the window is exposed, once the layouts and docked panels have taken
    // their places.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    auto* fornecedor = tela.findChild<QLabel*>(QStringLiteral("Label1"));
    // Just the width gives way: the 20 of the table becomes the caption's own width, while the
    // position (8, 8) and the height 16 stay as written.
    EXPECT_EQ(fornecedor->geometry(), QRect(QPoint(8, 8), QSize(fornecedor->sizeHint().width(), 16)));
    EXPECT_GT(fornecedor->width(), 20);
    EXPECT_EQ(tela.findChild<QLabel*>(QStringLiteral("Label2"))->width(), 120);
    auto* solto = tela.findChild<QLabel*>(QStringLiteral("Label3"));
    // With no size in the table, both width and height come from the size hint.
    EXPECT_EQ(solto->geometry(), QRect(QPoint(8, 50), solto->sizeHint()));
    // What a data label shows comes from its field, so its width stays at 20 however long the
    // value is.
    EXPECT_EQ(tela.findChild<QLabel*>(QStringLiteral("DBText1"))->width(), 20);

    auto* grade = tela.findChild<DBGrid*>(QStringLiteral("DBGrid1"));
    // The title sets the width here because it needs more than the 40 given.
    EXPECT_EQ(grade->columnWidth(0), titleWidth(grade->horizontalHeader(), 0));
    EXPECT_GT(grade->columnWidth(0), 40);
    EXPECT_EQ(grade->columnWidth(1), 90);
    EXPECT_TRUE(test::legendasCortadas(&tela).isEmpty()) << test::legendasCortadas(&tela).join(u'\n').toStdString();
}

// A screen whose code later squeezes and moves what the table placed, on
// the shown page and on one not in view; the same name in two panels.
constexpr Control kFalhas[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 60}},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Fornecedor", .at = {8, 8, 60, 16}},
    {.name = "Edit1", .cls = "TEdit", .parent = "Panel1", .at = {90, 6, 80, 22}},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Número", .at = {200, 8, 60, 16}},
    {.name = "Edit2", .cls = "TEdit", .parent = "Panel1", .at = {260, 6, 80, 22}},
    {.name = "Label3", .cls = "TLabel", .parent = "Panel1", .caption = "Escondido", .at = {8, 34, 60, 16},
     .hidden = true},
    {.name = "PageControl1", .cls = "TPageControl", .dock = Align::Client},
    {.name = "TabSheet1", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Um"},
    {.name = "Panel2", .cls = "TPanel", .parent = "TabSheet1", .at = {0, 0, 300, 40}},
    {.name = "Label4", .cls = "TLabel", .parent = "Panel2", .caption = "Saldo", .at = {8, 8, 60, 16}},
    {.name = "TabSheet2", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Dois"},
    {.name = "CheckBox1", .cls = "TCheckBox", .parent = "TabSheet2", .caption = "Somente títulos vencidos",
     .at = {8, 8, 200, 20}},
    {.name = "Panel3", .cls = "TPanel", .parent = "TabSheet2", .at = {0, 40, 300, 40}},
};

// Turns the reports into UTF-8 standard strings, so that StartsWith can compare them with literals
// that hold accents.
std::vector<std::string> padrao(const QStringList& l)
{
    std::vector<std::string> v;
    for (const QString& s : l)
        v.push_back(s.toStdString());
    return v;
}

TEST(Leiaute, TheChecksNameEveryCutCaptionOverlapAndRepeatedName)
{
    TF_Larguras tela(kFalhas);
    auto* painel = tela.findChild<QWidget*>(QStringLiteral("Panel3"));
    // A second Label4, with the same local position as the first but in a panel of the other page.
    // It must count as a repeated name and not as an overlap.
    auto* repetido = new Label(QStringLiteral("Label4"), QStringLiteral("Total"), painel);
    repetido->setGeometry(8, 8, 60, 16);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    // Both checks must be empty before anything is moved, otherwise the reports below could come
    // from the table itself.
    EXPECT_TRUE(test::legendasCortadas(&tela).isEmpty()) << test::legendasCortadas(&tela).join(u'\n').toStdString();
    EXPECT_TRUE(test::sobrepostos(&tela).isEmpty()) << test::sobrepostos(&tela).join(u'\n').toStdString();

    // Label1 is at least 60 wide, so from x = 40 it reaches 100 or more and runs into Edit1, which
    // starts at 90. At its first place, x = 8, there was room.
    tela.findChild<QWidget*>(QStringLiteral("Label1"))->move(40, 8);
    tela.findChild<QWidget*>(QStringLiteral("Label2"))->resize(20, 16);
    // Label3 is hidden, so its cut caption must stay out of the report. CheckBox1 is cut on the
    // page not in view and must be in it.
    tela.findChild<QWidget*>(QStringLiteral("Label3"))->resize(10, 16);
    tela.findChild<QWidget*>(QStringLiteral("CheckBox1"))->resize(60, 20);
    EXPECT_THAT(padrao(test::legendasCortadas(&tela)),
                ElementsAre(StartsWith("Label2 \"Número\""), StartsWith("CheckBox1 \"Somente títulos vencidos\"")));
    // The pair is reported once, under Label1, with its new left edge of 40.
    EXPECT_THAT(padrao(test::sobrepostos(&tela)), ElementsAre(StartsWith("Label1 [40..")));
    EXPECT_EQ(test::nomesRepetidos(&tela), QStringList{QStringLiteral("Label4 (2 vezes)")});
}

// Laid out by rows and columns on the page in view and on one not in view,
// with a docked panel above: nothing of it is placed until it is shown.
constexpr Control kGrade[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 40}, .layout = Layout::Grid},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Modo de Pesquisa:", .cell = {0, 0}},
    {.name = "Edit1", .cls = "TEdit", .parent = "Panel1", .cell = {0, 1}, .stretch = 1},
    {.name = "PageControl1", .cls = "TPageControl", .dock = Align::Client},
    {.name = "TabSheet1", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Um", .layout = Layout::Grid},
    {.name = "Label2", .cls = "TLabel", .parent = "TabSheet1", .caption = "Campos disponíveis", .cell = {0, 0}},
    {.name = "Edit2", .cls = "TEdit", .parent = "TabSheet1", .cell = {0, 1}, .stretch = 1},
    {.name = "TabSheet2", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Dois", .layout = Layout::Grid},
    {.name = "CheckBox1", .cls = "TCheckBox", .parent = "TabSheet2", .caption = "Decrescente", .cell = {0, 0}},
    {.name = "Edit3", .cls = "TEdit", .parent = "TabSheet2", .cell = {0, 1}, .stretch = 1},
};

TEST(Leiaute, AScreenNeverShownIsCheckedAsItWouldShow)
{
    TF_Larguras vista(kGrade);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
    // Built from the same table and never shown. The checks themselves must lay it out, and the
    // visibility test after them proves they do so without opening the window.
    TF_Larguras guardada(kGrade);
    EXPECT_TRUE(test::legendasCortadas(&guardada).isEmpty())
        << test::legendasCortadas(&guardada).join(u'\n').toStdString();
    EXPECT_TRUE(test::sobrepostos(&guardada).isEmpty()) << test::sobrepostos(&guardada).join(u'\n').toStdString();
    EXPECT_FALSE(guardada.isVisible());
    // The docked panel and the first page are on display in the other window, so these four
    // controls have a real placing to be compared with.
    for (const char* nome : {"Label1", "Edit1", "Label2", "Edit2"}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(guardada.findChild<QWidget*>(QString::fromLatin1(nome))->geometry(),
                  vista.findChild<QWidget*>(QString::fromLatin1(nome))->geometry());
    }
    // The page not in view as the one in view would place it.
    test::legendasCortadas(&vista);
    // The check just run on the shown window is called for the placing it does, so its list is
    // dropped. The second page has not been opened there, and its controls can be compared once
    // that check has laid it out.
    for (const char* nome : {"CheckBox1", "Edit3"}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(guardada.findChild<QWidget*>(QString::fromLatin1(nome))->geometry(),
                  vista.findChild<QWidget*>(QString::fromLatin1(nome))->geometry());
    }
}

} // namespace
