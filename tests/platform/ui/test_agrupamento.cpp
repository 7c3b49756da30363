/*
 * Shows two in-memory datasets on one form and checks that the grid and the spin edits stay in
 * step with them. In the grid, records are gathered under group headings, so rows on screen and
 * record numbers differ and the rows model translates between them. Moving the record selects a
 * row and opens its group, and selecting a row moves the record. The spin edits start an edit
 * while typing but write the field only when they lose the focus, so those tests depend on focus
 * changes in a fixed order.
 */
#include "platform/db/field.h"
#include "platform/db/memdataset.h"
#include "platform/ui/datasource.h"
#include "platform/ui/dbspinedit.h"
#include "platform/ui/form.h"
#include "platform/ui/gridview.h"
#include "platform/ui/grouprowsmodel.h"
#include "platform/ui/screenbuilder.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace skorv;
using namespace skorv::ui;

namespace {

// The fields of a barcode layout grouped by kind, and the line and column
// of a cheque part, as the bank register declares them.
constexpr Column kCampos[] = {
    {.field = "DESCRICAO_TIPO", .caption = "Tipo", .groupIndex = 0},
    {.field = "ORDEM", .caption = "Ordem", .width = 50},
    {.field = "NOME_CAMPO", .caption = "Campo", .width = 160},
};

// The spin edits name no source and fall back on the one handed to buildScreen, while the grid
// names DS_Campos and so follows the other dataset.
constexpr Control kTela[] = {
    {.name = "SE_Linha", .cls = "TcxDBSpinEdit", .field = "LINHA", .at = {8, 8, 80, 22}},
    {.name = "SE_Coluna", .cls = "TcxDBSpinEdit", .field = "COLUNA", .at = {96, 8, 80, 22}},
    {.name = "cxGrid1", .cls = "TcxGrid", .source = "DS_Campos", .at = {8, 40, 400, 200}},
    {.name = "cxGrid1DBTableView1", .cls = "TcxGridDBTableView", .parent = "cxGrid1", .source = "DS_Campos",
     .gridColumns = kCampos},
};

// The cheque dataset has one record whose COLUNA is left null, which gives the spin edits one
// filled and one empty field to show.
struct Dados {
    db::MemDataSet cheque;
    db::MemDataSet campos;
    Dados()
    {
        cheque.addFieldDef(QStringLiteral("LINHA"), db::FieldType::Integer);
        cheque.addFieldDef(QStringLiteral("COLUNA"), db::FieldType::Integer);
        cheque.createDataSet();
        cheque.append();
        cheque.fieldByName(QStringLiteral("LINHA")).setAsInteger(7);
        cheque.post();

        campos.addFieldDef(QStringLiteral("DESCRICAO_TIPO"), db::FieldType::String, 20);
        campos.addFieldDef(QStringLiteral("ORDEM"), db::FieldType::Integer);
        campos.addFieldDef(QStringLiteral("NOME_CAMPO"), db::FieldType::String, 30);
        campos.createDataSet();
        const struct {
            const char* tipo;
            int ordem;
            const char* campo;
        } linhas[] = {
            {"Código Barra", 1, "CODIGO_BANCO"}, {"Código Barra", 2, "MOEDA"},
            {"Linha Digitável", 1, "CODIGO_BANCO"}, {"Código Barra", 5, "CAMPO_LIVRE"},
        };
        // The fourth record belongs to the first group although it comes after a record of the
        // second, so grouping cannot simply follow the record order.
        for (const auto& l : linhas) {
            campos.append();
            campos.fieldByName(QStringLiteral("DESCRICAO_TIPO")).setAsString(QString::fromUtf8(l.tipo));
            campos.fieldByName(QStringLiteral("ORDEM")).setAsInteger(l.ordem);
            campos.fieldByName(QStringLiteral("NOME_CAMPO")).setAsString(QString::fromUtf8(l.campo));
            campos.post();
        }
        // The record that is current when the form opens decides which group starts expanded, here
        // the first.
        campos.first();
    }
};

class Tela : public Form {
public:
    // The data sources keep pointers to the datasets in `d`, so `d` has to outlive the form; the
    // tests declare it first.
    explicit Tela(Dados& d)
    {
        auto* dsCheque = new DataSource(QStringLiteral("DS_Cheque"), this, &d.cheque);
        new DataSource(QStringLiteral("DS_Campos"), this, &d.campos);
        const ScreenControls c = buildScreen(this, kTela, dsCheque);
        // Copies the built controls into typed members by name, which is valid only after
        // buildScreen has created them.
        c.into(SE_Linha, "SE_Linha");
        c.into(SE_Coluna, "SE_Coluna");
        c.into(view, "cxGrid1DBTableView1");
        resize(420, 260);
    }
    DBSpinEdit* SE_Linha;
    DBSpinEdit* SE_Coluna;
    CxGridTableView* view;
};

// Lists what a user would see from top to bottom: a heading as its caption, a record as order and
// field name joined by a slash, such as "2/MOEDA".
QStringList linhasVisiveis(CxGrid* grid)
{
    QStringList out;
    QTableView* t = grid->table();
    GroupRowsModel* m = grid->rowsModel();
    for (int r = 0; r < m->rowCount(); ++r) {
        // Collapsed records stay in the model and are only hidden in the table, so counting model
        // rows would not show the collapse.
        if (t->isRowHidden(r))
            continue;
        // A negative number means that the row is a record and not a heading.
        const int heading = m->groupOfHeading(r);
        out << (heading >= 0 ? m->data(m->index(r, m->headingColumn()), Qt::DisplayRole).toString()
                             : m->data(m->index(r, 1), Qt::DisplayRole).toString() + u'/'
                                   + m->data(m->index(r, 2), Qt::DisplayRole).toString());
    }
    return out;
}

TEST(GroupedView, RowsUnderTheirGroupCollapsedUntilExpanded)
{
    Dados d;
    Tela tela(d);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    CxGrid* grid = tela.view->grid();
    ASSERT_EQ(tela.view->groupCount(), 2);
    EXPECT_EQ(tela.view->groupText(0), QStringLiteral("Código Barra"));
    EXPECT_TRUE(grid->table()->isColumnHidden(0)) << "the grouped column shows only in the headings";
    // Column 0 is hidden, so the heading stretches over the two columns that remain.
    EXPECT_EQ(grid->table()->columnSpan(0, 1), 2);

    // The current record's group is open; the other one is closed.
    EXPECT_EQ(linhasVisiveis(grid), (QStringList{QStringLiteral("Tipo : Código Barra"), QStringLiteral("1/CODIGO_BANCO"),
                                                 QStringLiteral("2/MOEDA"), QStringLiteral("5/CAMPO_LIVRE"),
                                                 QStringLiteral("Tipo : Linha Digitável")}));
    tela.view->FullCollapse();
    EXPECT_EQ(linhasVisiveis(grid),
              (QStringList{QStringLiteral("Tipo : Código Barra"), QStringLiteral("Tipo : Linha Digitável")}));
    tela.view->FullExpand();
    // Two headings and four records.
    EXPECT_EQ(linhasVisiveis(grid).size(), 6);
    EXPECT_TRUE(tela.view->groupExpanded(1));

    // Choosing a row moves the record; a record moved to opens its group.
    tela.view->FullCollapse();
    // Record numbers count from 1 while the rows model counts records from 0, so record 3 is
    // looked up below as proxyRow(2).
    d.campos.setRecNo(3);
    EXPECT_TRUE(tela.view->groupExpanded(1));
    EXPECT_FALSE(tela.view->groupExpanded(0));
    const int linhaDigitavel = grid->rowsModel()->proxyRow(2);
    EXPECT_EQ(grid->table()->currentIndex().row(), linhaDigitavel);
    tela.view->FullExpand();
    // Index 3 is the fourth record, CAMPO_LIVRE. It is shown among the first group's rows, yet
    // choosing it must move to record 4.
    grid->table()->setCurrentIndex(grid->rowsModel()->index(grid->rowsModel()->proxyRow(3), 1));
    EXPECT_EQ(d.campos.recNo(), 4);
    grid->table()->setCurrentIndex(grid->rowsModel()->index(grid->rowsModel()->headingRow(0), 1));
    EXPECT_EQ(d.campos.recNo(), 4) << "a heading is no record";

    // A new row joins its group; a double click on a heading closes it.
    d.campos.append();
    d.campos.fieldByName(QStringLiteral("DESCRICAO_TIPO")).setAsString(QStringLiteral("Linha Digitável"));
    d.campos.fieldByName(QStringLiteral("ORDEM")).setAsInteger(2);
    d.campos.fieldByName(QStringLiteral("NOME_CAMPO")).setAsString(QStringLiteral("MOEDA"));
    d.campos.post();
    // The first four visible rows are the first heading and its three records, so the rest is the
    // second group with the new record at its end.
    EXPECT_EQ(linhasVisiveis(grid).mid(4), (QStringList{QStringLiteral("Tipo : Linha Digitável"),
                                                        QStringLiteral("1/CODIGO_BANCO"), QStringLiteral("2/MOEDA")}));
    const QModelIndex cabecalho = grid->rowsModel()->index(grid->rowsModel()->headingRow(0), 1);
    // The signal is emitted directly, so the reaction is tested without depending on where the
    // heading lies on the screen.
    emit grid->table()->doubleClicked(cabecalho);
    EXPECT_FALSE(tela.view->groupExpanded(0));
    tela.close();
}

TEST(DBSpinEdit, ShowsTheFieldAndWritesWhatWasTypedOrStepped)
{
    Dados d;
    Tela tela(d);
    tela.show();
    // Focus moves only in an active window, and the writes below depend on it, so being merely
    // exposed is not enough here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    EXPECT_EQ(tela.SE_Linha->text(), QStringLiteral("7"));
    EXPECT_EQ(tela.SE_Coluna->text(), QString()) << "null shows empty";
    EXPECT_TRUE(tela.SE_Coluna->isEmpty());

    // Typed and left by the exit step (as a dialog's exit button does).
    tela.SE_Coluna->setFocus();
    QTest::keyClicks(tela.SE_Coluna, QStringLiteral("42"));
    EXPECT_EQ(d.cheque.state(), db::DataSet::State::Edit);
    EXPECT_TRUE(d.cheque.fieldByName(QStringLiteral("COLUNA")).isNull()) << "written when the focus leaves";
    tela.setActiveControl(nullptr);
    EXPECT_EQ(d.cheque.fieldByName(QStringLiteral("COLUNA")).asInteger(), 42);

    // Stepped with the arrow key, then emptied: null again.
    tela.SE_Linha->setFocus();
    QTest::keyClick(tela.SE_Linha, Qt::Key_Up);
    tela.SE_Coluna->setFocus();
    // Moving the focus to the other editor is what writes the stepped value, 7 plus 1.
    EXPECT_EQ(d.cheque.fieldByName(QStringLiteral("LINHA")).asInteger(), 8);
    tela.SE_Coluna->selectAll();
    QTest::keyClick(tela.SE_Coluna, Qt::Key_Delete);
    tela.SE_Linha->setFocus();
    EXPECT_TRUE(d.cheque.fieldByName(QStringLiteral("COLUNA")).isNull());

    // A change of the record shows it; a cancelled edit shows the old value.
    d.cheque.cancel();
    EXPECT_EQ(tela.SE_Linha->text(), QStringLiteral("7"));
    EXPECT_EQ(tela.SE_Coluna->text(), QString());
    tela.close();
}

} // namespace
