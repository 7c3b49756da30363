/*
 * Checks that grids follow their data set change by change, without rereading every row. A fixture
 * wires a memory data set through a data source to a DBGrid and spies on the grid's model, so a
 * test can drive the data set and then compare both the rows shown and the signals sent. Edits and
 * posts should name one row, inserts and deletes should move one row, and resets belong to
 * closing, opening or changes made while the controls were disabled. Later tests build grids of
 * their own for footers, a source destroyed early, editable columns and multi-selection.
 */
#include "platform/db/field.h"
#include "platform/db/memdataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/gridview.h"
#include "platform/ui/screenbuilder.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace skorv;
using namespace skorv::ui;

namespace {

// Five records in memory shown by a grid, with spies on what the grid's
// model tells its view.
struct GradeFixture {
    // Declaration order matters from here on: the source takes the data set, the model comes from
    // the grid and the spies attach to the model. Destruction runs the other way, so the spies go
    // before the grid and the grid before its source.
    db::MemDataSet ds;
    DataSource source{QStringLiteral("DS"), nullptr, &ds};
    DBGrid grid{QStringLiteral("DBGrid1"), nullptr};
    DataSetModel* model = grid.dataModel();
    QSignalSpy resets{model, &QAbstractItemModel::modelReset};
    QSignalSpy changed{model, &QAbstractItemModel::dataChanged};
    QSignalSpy inserted{model, &QAbstractItemModel::rowsInserted};
    QSignalSpy removed{model, &QAbstractItemModel::rowsRemoved};

    GradeFixture()
    {
        ds.addFieldDef(QStringLiteral("ID"), db::FieldType::Integer);
        ds.addFieldDef(QStringLiteral("NOME"), db::FieldType::String, 20);
        ds.addFieldDef(QStringLiteral("VALOR"), db::FieldType::Float);
        ds.createDataSet();
        // Decides the text of the third column: 1000.5 reads "1.000,50" and 3001.5 reads
        // "3.001,50", which the expected rows rely on.
        ds.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("#,0.00"));
        for (int i = 1; i <= 5; ++i)
            acrescenta(i, QStringLiteral("R%1").arg(i), 1000.5 * i);
        // Attached after the five appends, so the spy on insertions starts empty and a test can
        // count from zero. Resets recorded while attaching are cleared for the same reason.
        grid.setDataSource(&source);
        resets.clear();
    }

    void acrescenta(int id, const QString& nome, double valor)
    {
        ds.append();
        ds.fieldByName(QStringLiteral("ID")).setAsInteger(id);
        ds.fieldByName(QStringLiteral("NOME")).setAsString(nome);
        ds.fieldByName(QStringLiteral("VALOR")).setAsFloat(valor);
        ds.post();
    }

    // Every row as the grid shows it, "id:nome:valor".
    QStringList linhas() const
    {
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->text(r, 0) + ":" + model->text(r, 1) + ":" + model->text(r, 2);
        return out;
    }

    // The rows that dataChanged named since the last clear.
    QList<int> linhasAlteradas()
    {
        // The first two arguments of dataChanged are the top left and bottom right indexes, so
        // each signal is a range of rows. Ranges 2..3 and 2..2 give {2, 3}, since a row already
        // listed is skipped.
        QList<int> out;
        for (const QList<QVariant>& args : changed) {
            const auto from = args[0].value<QModelIndex>().row();
            const auto to = args[1].value<QModelIndex>().row();
            for (int r = from; r <= to; ++r)
                if (!out.contains(r))
                    out << r;
        }
        changed.clear();
        return out;
    }

    // A failed ASSERT leaves this function alone; the calling test records the failure and carries
    // on.
    void vaiPara(int id) { ASSERT_TRUE(ds.locate(QStringLiteral("ID"), id)); }
};

TEST(Grids, PostAndCancelRepaintOnlyTheEditedRow)
{
    GradeFixture g;
    EXPECT_EQ(g.linhas(), QStringList({"1:R1:1.000,50", "2:R2:2.001,00", "3:R3:3.001,50", "4:R4:4.002,00",
                                       "5:R5:5.002,50"}));
    g.vaiPara(3);
    // Drops what moving to record 3 may have signalled, so the next list covers just the edit and
    // its post.
    g.changed.clear();
    g.ds.edit();
    g.ds.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Terceiro"));
    EXPECT_EQ(g.model->text(2, 1), QStringLiteral("Terceiro")) << "the typed value shows at once";
    g.ds.post();
    // Record 3 sits in row 2, counted from zero. Edit, typing and post may signal more than once,
    // but no other row may be named.
    EXPECT_EQ(g.linhasAlteradas(), QList<int>({2}));
    EXPECT_EQ(g.model->text(2, 1), QStringLiteral("Terceiro"));

    g.ds.edit();
    g.ds.fieldByName(QStringLiteral("VALOR")).setAsFloat(7);
    EXPECT_EQ(g.model->text(2, 2), QStringLiteral("7,00"));
    // Cancel has to bring back the posted 3001.5 and repaint the row, since the typed 7 was
    // already on show.
    g.ds.cancel();
    EXPECT_EQ(g.linhasAlteradas(), QList<int>({2}));
    EXPECT_EQ(g.model->text(2, 2), QStringLiteral("3.001,50"));
    EXPECT_EQ(g.resets.count(), 0);
    EXPECT_EQ(g.model->currentRow(), 2);
}

TEST(Grids, InsertsAndDeletesMoveOneRow)
{
    GradeFixture g;
    g.vaiPara(2);
    g.ds.insert();
    // Inserting on record 2 opens the new row in its place, row 1, and pushes record 2 down.
    // Argument 1 of rowsInserted and rowsRemoved is the first row concerned.
    EXPECT_EQ(g.inserted.count(), 1);
    EXPECT_EQ(g.inserted.last()[1].toInt(), 1);
    EXPECT_EQ(g.model->rowCount(), 6);
    EXPECT_EQ(g.model->currentRow(), 1);
    g.ds.fieldByName(QStringLiteral("ID")).setAsInteger(9);
    g.ds.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Novo"));
    g.ds.post();
    // VALOR was never set in the new row, so its text is empty and not "0,00".
    EXPECT_EQ(g.linhas().mid(0, 3), QStringList({"1:R1:1.000,50", "9:Novo:", "2:R2:2.001,00"}));

    g.ds.append();
    // Six rows occupy 0 to 5, so the appended one is row 6, and cancelling must remove that same
    // row.
    EXPECT_EQ(g.inserted.last()[1].toInt(), 6);
    g.ds.cancel();
    EXPECT_EQ(g.removed.count(), 1);
    EXPECT_EQ(g.removed.last()[1].toInt(), 6);

    g.vaiPara(1);
    g.ds.deleteRecord();
    EXPECT_EQ(g.removed.last()[1].toInt(), 0);
    EXPECT_EQ(g.linhas(), QStringList({"9:Novo:", "2:R2:2.001,00", "3:R3:3.001,50", "4:R4:4.002,00",
                                       "5:R5:5.002,50"}));
    g.ds.last();
    g.ds.deleteRecord();
    EXPECT_EQ(g.model->rowCount(), 4);
    // Deleting the last of five rows leaves rows 0 to 3, and the current row falls back to 3.
    EXPECT_EQ(g.model->currentRow(), 3);
    EXPECT_EQ(g.resets.count(), 0);
}

TEST(Grids, ARowTheDataSetAddsNeverMovesIt)
{
    for (const bool varias : {false, true}) {
        SCOPED_TRACE(varias);
        GradeFixture g;
        g.grid.setMultiSelect(varias);
        int postagens = 0;
        // Counts posts, so a new row closed by the grid's own reaction to the insertion is caught,
        // in single and in multi-select mode alike.
        g.ds.beforePost = [&](db::DataSet&) { ++postagens; };
        for (const int id : {1, 3}) {
            g.vaiPara(id);
            g.ds.insert();
            EXPECT_EQ(g.ds.state(), db::DataSet::State::Insert) << "the new row stays open";
            EXPECT_EQ(postagens, 0);
            g.ds.cancel();
            EXPECT_EQ(g.ds.recordCount(), 5);
            EXPECT_EQ(g.ds.fieldByName(QStringLiteral("ID")).asInteger(), id) << "back on the record it started from";
        }
    }
}

TEST(Grids, RowsAreReadAgainWhenTheDataSetReopensOrChangedUnseen)
{
    GradeFixture g;
    g.ds.close();
    EXPECT_EQ(g.resets.count(), 1);
    EXPECT_EQ(g.model->rowCount(), 0);
    g.ds.open();
    EXPECT_EQ(g.resets.count(), 2);

    // Changed while the controls were disabled: one reset when they are back.
    g.acrescenta(6, QStringLiteral("R6"), 1);
    g.ds.disableControls();
    // Record 6 is the sole row since the reopening, so it is the one edited and then deleted,
    // which leaves none.
    g.ds.first();
    g.ds.edit();
    g.ds.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Primeiro"));
    g.ds.post();
    g.ds.deleteRecord();
    EXPECT_EQ(g.resets.count(), 2);
    g.ds.enableControls();
    EXPECT_EQ(g.resets.count(), 3);
    EXPECT_EQ(g.model->rowCount(), 0) << "a memory data set reopens empty";

    // Only scrolling while disabled: nothing to read again.
    g.acrescenta(1, QStringLiteral("A"), 1);
    g.acrescenta(2, QStringLiteral("B"), 2);
    g.ds.disableControls();
    g.ds.first();
    g.ds.enableControls();
    // The two appends and the move from B to A add no reset, so the count stays at 3.
    EXPECT_EQ(g.resets.count(), 3);
    EXPECT_EQ(g.linhas(), QStringList({"1:A:1,00", "2:B:2,00"}));
}

TEST(Grids, FooterSummaryFollowsAPostedRow)
{
    db::MemDataSet ds;
    ds.addFieldDef(QStringLiteral("VALOR"), db::FieldType::Float);
    ds.createDataSet();
    // The footer starts at 1 + 2 + 3.5 = 6.5. Changing 1 to 10 gives 15.5, appending 1 gives 16.5,
    // and deleting that appended row returns to 15.5.
    for (double v : {1.0, 2.0, 3.5}) {
        ds.append();
        ds.fieldByName(QStringLiteral("VALOR")).setAsFloat(v);
        ds.post();
    }
    DataSource source(QStringLiteral("DS"), nullptr, &ds);
    CxGrid grid(QStringLiteral("cxGrid1"), nullptr, QStringLiteral("cxGrid1DBTableView1"));
    grid.view()->setDataSource(&source);
    grid.view()->addColumn(QStringLiteral("colValor"), QStringLiteral("VALOR"), QStringLiteral("Valor"));
    grid.view()->addFooterSummary(QStringLiteral("colValor"), FooterSummary::Kind::Sum, QStringLiteral(",0.00"));
    EXPECT_EQ(grid.view()->footerText(QStringLiteral("colValor")), QStringLiteral("6,50"));
    ds.first();
    ds.edit();
    ds.fieldByName(QStringLiteral("VALOR")).setAsFloat(10);
    ds.post();
    EXPECT_EQ(grid.view()->footerText(QStringLiteral("colValor")), QStringLiteral("15,50"));
    ds.append();
    ds.fieldByName(QStringLiteral("VALOR")).setAsFloat(1);
    ds.post();
    EXPECT_EQ(grid.view()->footerText(QStringLiteral("colValor")), QStringLiteral("16,50"));
    ds.deleteRecord();
    EXPECT_EQ(grid.view()->footerText(QStringLiteral("colValor")), QStringLiteral("15,50"));
}

TEST(Grids, AColumnOutlivesItsDataSource)
{
    db::MemDataSet ds;
    ds.addFieldDef(QStringLiteral("ID"), db::FieldType::Integer);
    ds.createDataSet();
    DBGrid grid(QStringLiteral("DBGrid1"), nullptr);
    GridColumn* id = grid.addColumn(QStringLiteral("ID"), QStringLiteral("Código"));
    {
        // The inner block destroys the source while the grid, its column and the data set live on,
        // so the column must drop its field pointer.
        DataSource source(QStringLiteral("DS"), nullptr, &ds);
        grid.setDataSource(&source);
        EXPECT_EQ(id->Field(), &ds.fieldByName(QStringLiteral("ID")));
    }
    EXPECT_EQ(id->Field(), nullptr);
    EXPECT_EQ(grid.dataModel()->rowCount(), 0);
}

// A grid that takes typing in one column only: that column is editable and
// painted in its own colour, the others refuse a typed value.
TEST(Grids, OneColumnAloneIsEditableWithItsOwnBackground)
{
    GradeFixture g;
    constexpr Column kColunas[] = {
        {.field = "ID", .caption = "Chave", .readOnly = true},
        {.field = "NOME", .caption = "Nome", .readOnly = true},
        {.field = "VALOR", .caption = "Valor", .color = 0xFFFFE1},
    };
    DBGrid grade(QStringLiteral("DBGrid2"), nullptr);
    addColumns(&grade, kColunas);
    grade.setDataSource(&g.source);
    DataSetModel* m = grade.dataModel();
    EXPECT_FALSE(m->flags(m->index(1, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(1, 2)) & Qt::ItemIsEditable);
    // Red is the high byte of the table's colour: 0xFFFFE1 gives FF, FF, E1.
    EXPECT_EQ(m->data(m->index(1, 2), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0xE1));
    EXPECT_FALSE(m->data(m->index(1, 1), Qt::BackgroundRole).isValid());

    // A refused value must not put the data set in edit either, hence the check on Browse.
    EXPECT_FALSE(m->setData(m->index(1, 1), QStringLiteral("Outro"), Qt::EditRole));
    EXPECT_EQ(g.ds.state(), db::DataSet::State::Browse);
    // Row 1 is record 2, though the fixture posted record 5 last. The value stays unposted until
    // post, and is then read back through the fixture's own grid on the same source.
    EXPECT_TRUE(m->setData(m->index(1, 2), QStringLiteral("12,34"), Qt::EditRole));
    g.ds.post();
    EXPECT_EQ(g.linhas().at(1), QStringLiteral("2:R2:12,34"));
}

// The record moving under a multi-select grid leaves the user's choice of
// rows alone.
TEST(Grids, MovingTheRecordKeepsTheRowsChosenInAMultiSelectGrid)
{
    GradeFixture g;
    g.grid.setMultiSelect(true);
    g.grid.selectRow(3);
    g.vaiPara(2);
    g.vaiPara(5);
    g.ds.first();
    // Selected records count from one, so row 3 is record 4. They come in record order: choosing
    // row 1 afterwards gives {2, 4}.
    EXPECT_EQ(g.grid.selectedRecords(), QList<int>({4}));
    g.grid.selectRow(1);
    EXPECT_EQ(g.grid.selectedRecords(), QList<int>({2, 4}));
}

} // namespace
