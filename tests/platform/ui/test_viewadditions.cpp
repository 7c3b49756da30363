/*
 * Builds a small screen from constant tables over an in-memory data set and checks the tick
 * column, row colours, lookup keys and abandoned new records. Tela fills three records, builds the
 * controls and keeps the grid view, so a test can act on the grid or on the data set and compare
 * the other side. Hooks on the data set or its fields refuse changes or count posts. Grid rows
 * count from 0 and record numbers from 1, so row 1 is record 2.
 */
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/db/memdataset.h"
#include "platform/ui/gridview.h"
#include "platform/ui/handlers.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenbuilder.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace skorv;
using namespace skorv::ui;

namespace {

// Titles of a contract as a tab shows them: a tick kept only on screen, and
// a flag for the titles that may not be ticked.
constexpr Column kColunas[] = {
    {.field = "SELECAO", .width = 24, .checkBox = true},
    {.field = "CHAVE", .caption = "Chave"},
    {.field = "AUTOMATICO", .hidden = true},
};

// The two edits differ in lookupWhileEnabled, which the F3 test relies on. The lookup names must
// match buttons in the same table, and the view finds its grid through parent.
constexpr Control kTela[] = {
    {.name = "edtTitulo", .cls = "TcxTextEdit", .at = {8, 8, 120, 22}, .lookup = "btnTitulo"},
    {.name = "btnTitulo", .cls = "TSpeedButton", .caption = "...", .at = {130, 8, 22, 22}},
    {.name = "edtObjeto", .cls = "TcxTextEdit", .at = {8, 40, 120, 22}, .lookup = "btnObjeto",
     .lookupWhileEnabled = true},
    {.name = "btnObjeto", .cls = "TSpeedButton", .caption = "...", .at = {130, 40, 22, 22}},
    {.name = "cxGrid1", .cls = "TcxGrid", .at = {8, 72, 300, 140}, .readOnly = false},
    {.name = "cxGrid1DBTableView1", .cls = "TcxGridDBTableView", .parent = "cxGrid1", .gridColumns = kColunas},
};

struct Tela : Form {
    // Declared before ds, whose initializer takes its address.
    db::MemDataSet titulos;
    DataSource* ds = new DataSource(QStringLiteral("DS"), this, &titulos);
    CxGridTableView* view = nullptr;
    QStringList cliques;
    Tela()
    {
        titulos.addFieldDef(QStringLiteral("SELECAO"), db::FieldType::Integer);
        titulos.addFieldDef(QStringLiteral("CHAVE"), db::FieldType::Integer);
        titulos.addFieldDef(QStringLiteral("AUTOMATICO"), db::FieldType::Integer);
        // The field definitions have to be in place before the data set is created, and the
        // records can be appended only after that.
        titulos.createDataSet();
        // The values are key, automatic flag and tick. Title 10 is automatic and unticked, 11 has
        // an empty tick and 12 is ticked. Naming the tuple type in the first entry lets the others
        // be plain braces.
        for (const auto& [chave, automatico, selecao] : {std::tuple{10, 1, QVariant(0)}, {11, 0, QVariant()},
                                                         {12, 0, QVariant(1)}}) {
            titulos.append();
            titulos.fieldByName(QStringLiteral("SELECAO")).setValue(selecao);
            titulos.fieldByName(QStringLiteral("CHAVE")).setAsInteger(chave);
            titulos.fieldByName(QStringLiteral("AUTOMATICO")).setAsInteger(automatico);
            titulos.post();
        }
        const ScreenControls c = buildScreen(this, kTela, ds);
        // Looks the control up by name and stores it in view, which the tests use to reach the
        // table and its model.
        c.into(view, "cxGrid1DBTableView1");
        resize(340, 230);
        // Both buttons share one handler that notes the name of the sender, so cliques shows which
        // button was clicked and in what order.
        for (const char* b : {"btnTitulo", "btnObjeto"})
            bindEvent(this, b, Event::Click, NotifyEvent([this](QObject* s) { cliques << s->objectName(); }));
    }
    // Column 0 is SELECAO, the tick; column 1 is CHAVE.
    QModelIndex celula(int row) const { return view->grid()->table()->model()->index(row, 0); }
};

TEST(ViewAdditions, CheckBoxColumnPostsAtOnceAndARefusalKeepsTheTick)
{
    Tela t;
    QAbstractItemModel* m = t.view->grid()->table()->model();
    EXPECT_EQ(m->data(t.celula(0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(m->data(t.celula(1), Qt::CheckStateRole).toInt(), Qt::Unchecked) << "empty shows unchecked";
    EXPECT_EQ(m->data(t.celula(2), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(m->data(t.celula(2), Qt::DisplayRole).toString(), QString()) << "no 0 or 1 beside the box";
    EXPECT_TRUE(m->flags(t.celula(1)) & Qt::ItemIsUserCheckable) << "the only editable column of a read-only view";
    EXPECT_FALSE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);

    t.show();
    // The click below needs real cell positions, which exist once the window has been laid out and
    // shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    QTableView* table = t.view->grid()->table();
    const QRect caixa = table->visualRect(t.celula(1));
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
    // table itself.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, caixa.center());
    EXPECT_EQ(t.titulos.state(), db::DataSet::State::Browse) << "posted at once";
    // Ticking row 1 also made its record current; its empty tick became 1.
    EXPECT_EQ(t.titulos.recNo(), 2);
    EXPECT_EQ(t.titulos.fieldByName(QStringLiteral("SELECAO")).asInteger(), 1);

    // A field that refuses the tick (as a title created automatically does):
    // the record stays as it was and out of edit.
    t.titulos.fieldByName(QStringLiteral("SELECAO")).onValidate = [&](db::Field& f) {
        if (f.dataSet()->fieldByName(QStringLiteral("AUTOMATICO")).asInteger() == 1)
            Abort();
    };
    // The refusal shows as a false result, not as an exception. The current record has still moved
    // to the row that was tried, as recNo 1 shows below.
    EXPECT_FALSE(m->setData(t.celula(0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(t.titulos.state(), db::DataSet::State::Browse);
    EXPECT_EQ(t.titulos.recNo(), 1);
    EXPECT_EQ(t.titulos.fieldByName(QStringLiteral("SELECAO")).asInteger(), 0);
    EXPECT_EQ(m->data(t.celula(0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    t.titulos.fieldByName(QStringLiteral("SELECAO")).onValidate = nullptr;
}

TEST(ViewAdditions, RowFontColourFollowsAFieldOfTheRow)
{
    Tela t;
    QAbstractItemModel* m = t.view->grid()->table()->model();
    // Fixes the current record at 1, so the later recNo check would notice if reading other rows
    // moved it.
    t.titulos.first();
    EXPECT_FALSE(m->data(m->index(0, 1), Qt::ForegroundRole).isValid()) << "the grid's own colour by default";
    // An invalid QColor means no colour of its own for the row. Row 0 holds AUTOMATICO 1 and turns
    // dark blue; row 2 holds 0 and keeps the default.
    t.view->setRowFontColor([&](int row) {
        return t.view->rowValue(row, QStringLiteral("AUTOMATICO")).toInt() == 1 ? QColor(Qt::darkBlue) : QColor();
    });
    EXPECT_EQ(m->data(m->index(0, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkBlue));
    EXPECT_FALSE(m->data(m->index(2, 1), Qt::ForegroundRole).isValid());
    EXPECT_EQ(t.titulos.recNo(), 1) << "painting reads rows without moving the data set";
    EXPECT_EQ(t.view->rowValue(2, QStringLiteral("CHAVE")).toInt(), 12);
    // Row 5 lies past the three records and gives an invalid value instead of an error.
    EXPECT_FALSE(t.view->rowValue(5, QStringLiteral("CHAVE")).isValid());
}

TEST(ViewAdditions, F3ClicksTheLookupButtonOnlyWhileEnabledWhenAsked)
{
    Tela t;
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    auto* titulo = t.findChild<QWidget*>(QStringLiteral("edtTitulo"));
    auto* objeto = t.findChild<QWidget*>(QStringLiteral("edtObjeto"));
    titulo->setFocus();
    QTest::keyClick(titulo, Qt::Key_F3);
    objeto->setFocus();
    QTest::keyClick(objeto, Qt::Key_F3);
    // edtObjeto asks for an enabled button, so the next F3 clicks nothing.
    t.findChild<QWidget*>(QStringLiteral("btnObjeto"))->setEnabled(false);
    QTest::keyClick(objeto, Qt::Key_F3);
    // edtTitulo does not ask for that, so F3 still clicks its disabled button.
    t.findChild<QWidget*>(QStringLiteral("btnTitulo"))->setEnabled(false);
    titulo->setFocus();
    QTest::keyClick(titulo, Qt::Key_F3);
    QTest::keyClick(titulo, Qt::Key_F4);
    // Five key presses leave three clicks: the F3 on the disabled btnObjeto and the F4 add none.
    EXPECT_EQ(t.cliques, (QStringList{QStringLiteral("btnTitulo"), QStringLiteral("btnObjeto"),
                                      QStringLiteral("btnTitulo")}));

    // A lookup that names no existing button makes buildScreen throw, so a wrong table shows up
    // when the screen is built and not at the first F3.
    const Control semBotao[] = {{.name = "edtX", .cls = "TEdit", .lookup = "btnNenhum"}};
    Form outra;
    EXPECT_THROW(buildScreen(&outra, semBotao), Exception);
}

// A new record that its own event refuses, or that is cancelled, leaves the
// grid without being posted, also when the grid moves its current row.
TEST(ViewAdditions, ANewRecordThatGoesAwayIsNeverPostedByTheGrid)
{
    Tela t;
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    int posts = 0;
    // Set after the constructor has posted its three records, so the count starts at 0.
    t.titulos.beforePost = [&](db::DataSet&) { ++posts; };
    t.titulos.first();
    // The key is filled in before the abort, so the refused record already holds data that the
    // grid could try to post.
    t.titulos.onNewRecord = [](db::DataSet& d) {
        d.fieldByName(QStringLiteral("CHAVE")).setAsInteger(50);
        Abort();
    };
    // Nothing catches the abort on the way, so insert passes it to the caller as EAbort.
    EXPECT_THROW(t.titulos.insert(), EAbort);
    // Without this the next insert would be refused too and there would be no record to cancel.
    t.titulos.onNewRecord = nullptr;
    t.titulos.insert();
    t.titulos.fieldByName(QStringLiteral("CHAVE")).setAsInteger(51);
    t.titulos.cancel();
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(t.titulos.recordCount(), 3);
    EXPECT_EQ(t.titulos.state(), db::DataSet::State::Browse);
    // The grid model is back to the three stored rows, with no row left over from either attempt.
    EXPECT_EQ(t.view->grid()->table()->model()->rowCount(), 3);
}

} // namespace

