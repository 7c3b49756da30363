/*
 * Puts a grid view and a plain grid on one dataset and checks what clicks in their cells report. A
 * click first moves the current record and then runs the handler, so the handlers can read the
 * clicked row straight from the dataset. Handlers are bound by control name after the screen is
 * built, and a name or event that does not fit raises an error.
 */
#include "platform/db/field.h"
#include "platform/db/memdataset.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/gridview.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

#include <QDir>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

using namespace skorv;
using namespace skorv::ui;

namespace {

constexpr Column kAnexos[] = {
    {.field = "DESCRICAO", .caption = "Descrição", .kind = ColumnKind::Memo},
    {.field = "NOME_ARQUIVO", .caption = "Arquivo", .kind = ColumnKind::HyperLink},
};
constexpr Column kOcorrencias[] = {
    {.field = "DESCRICAO", .caption = "Descrição", .width = 120},
    {.field = "NOME_ARQUIVO", .caption = "Arquivo", .width = 120},
};

constexpr Control kTela[] = {
    {.name = "cxGridAnexos", .cls = "TcxGrid", .dock = Align::Top, .at = {.height = 120}},
    {.name = "cxGridAnexosDBTV", .cls = "TcxGridDBTableView", .parent = "cxGridAnexos", .gridColumns = kAnexos,
     .columnAutoWidth = true},
    {.name = "DBGrid4", .cls = "TDBGrid", .dock = Align::Client, .gridColumns = kOcorrencias, .readOnly = true},
};

// A form with a grid view of attachments and a plain grid on the same rows,
// noting what their clicks report.
struct TF_Colunas : Form {
    db::MemDataSet ds;
    // Must stay below `ds`, because members are initialised in the order of their declaration and
    // this one is handed the dataset.
    DataSource* source = new DataSource(QStringLiteral("DS"), this, &ds);
    QStringList log;
    TF_Colunas()
    {
        ds.addFieldDef(QStringLiteral("DESCRICAO"), db::FieldType::Memo);
        ds.addFieldDef(QStringLiteral("NOME_ARQUIVO"), db::FieldType::String, 100);
        ds.createDataSet();
        for (const auto& [descricao, arquivo] : {std::pair{"Nota fiscal\r\ndigitalizada", "nf.pdf"},
                                                 std::pair{"Comprovante", "ted.png"}}) {
            ds.append();
            ds.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QString::fromUtf8(descricao));
            ds.fieldByName(QStringLiteral("NOME_ARQUIVO")).setAsString(QString::fromUtf8(arquivo));
            ds.post();
        }
        ds.first();
        buildScreen(this, kTela, source);
        resize(420, 260);
        // A column of the grid view is addressed by the view's name followed directly by the field
        // name, while the plain grid reports clicks for the grid as a whole.
        const Handler<TF_Colunas> eventos[] = {
            {"cxGridAnexosDBTVNOME_ARQUIVO", Event::StartClick, &TF_Colunas::abre},
            {"DBGrid4", Event::CellClick, &TF_Colunas::celula},
        };
        bindHandlers(this, eventos);
    }
    void abre(QObject*) { log << QStringLiteral("abre ") + ds.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString(); }
    void celula(GridColumn* c) { log << c->FieldName + u' ' + QString::number(ds.recNo()); }
};

void clica(QTableView* tabela, int linha, int coluna)
{
    // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
    // table around it.
    const QRect r = tabela->visualRect(tabela->model()->index(linha, coluna));
    QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, r.center());
}

TEST(ColunasDeGrade, HyperlinkMemoELarguraAutomatica)
{
    TF_Colunas tela;
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    auto* cx = tela.findChild<CxGrid*>(QStringLiteral("cxGridAnexos"));
    clica(cx->table(), 1, 0);
    EXPECT_TRUE(tela.log.isEmpty()) << "a memo cell is no link";
    clica(cx->table(), 1, 1);
    EXPECT_EQ(tela.log, QStringList{QStringLiteral("abre ted.png")}) << "the row moves before the link runs";
    // Automatic width makes the columns share the width of the grid instead of keeping fixed
    // sizes.
    EXPECT_EQ(cx->table()->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);

    auto* grade = tela.findChild<DBGrid*>(QStringLiteral("DBGrid4"));
    clica(grade, 0, 1);
    // The record was the second one after the link click; clicking row 0 of the other grid brings
    // the shared dataset back to record 1.
    EXPECT_EQ(tela.log.last(), QStringLiteral("NOME_ARQUIVO 1"));
    EXPECT_TRUE(tela.grab().save(QDir(QStringLiteral(SKORV_BINARY_DIR)).filePath(QStringLiteral("ui_colunas.png"))));

    // Both must fail at binding time: the first names a column the view lacks, the second asks the
    // outer grid for a cell click.
    EXPECT_ANY_THROW(bindHandler(&tela, "cxGridAnexosDBTVINEXISTENTE", Event::StartClick, &TF_Colunas::abre));
    EXPECT_ANY_THROW(bindHandler(&tela, "cxGridAnexos", Event::CellClick, &TF_Colunas::celula));
}

} // namespace
