/*
 * Checks that the listing classes turn a grid into a paged report, and that the list screens show
 * it in a preview window. The direct tests pass a grid to CriaRelatorio, call Gera, and read the
 * resulting page model by element name, where Head_ and Data_ are followed by the field name. The
 * screen tests click a print control and do their checks from callbacks while the preview is
 * modal, because the global listing object exists only that long. TF_Listagem and TF_Listagem5
 * differ on hidden columns, number alignment and empty data, and the tests pin down both
 * behaviours.
 */
#include "forms/C_EntryGrid2.h"
#include "forms/C_EntryGrid5.h"
#include "forms/U_Listagem.h"
#include "forms/U_Listagem5.h"
#include "forms/U_Preview.h"
#include "platform/report/band.h"
#include "platform/report/label.h"
#include "platform/report/previewviewer.h"
#include "platform/report/report.h"
#include "platform/ui/application.h"
#include "tests/forms/formsfixture.h"
#include "tests/platform/ui/guitest.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace skorv::test {
std::unique_ptr<QTimer> redeDeSeguranca();
} // namespace skorv::test

using namespace skorv;
using namespace skorv::ui;
using skorv::test::whenModal;

namespace {

// 120 items: enough for several portrait pages.
class Listagem : public skorv::test::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // Row i gets the name ITEM plus i padded to three digits, the value i * 1.5 and the flag i
        // % 2. Row 1 is therefore ITEM 001 with 1.5, and row 120 is ITEM 120.
        test::execOrDie(conn, QStringLiteral(
                                  "DROP TABLE IF EXISTS t_forms2_lista; "
                                  "CREATE TABLE t_forms2_lista (id integer PRIMARY KEY, nome varchar(40), "
                                  "valor numeric(12,2), data date, ativo integer); "
                                  "INSERT INTO t_forms2_lista SELECT i, 'ITEM ' || lpad(CAST(i AS varchar), 3, '0'), "
                                  "i * 1.5, DATE '2024-01-01' + i, i % 2 FROM generate_series(1, 120) i"));
        forms::RegistraListagens();
        // Only the text is set here. The tests never open this query themselves, so they also show
        // that building a report from a grid copes with that.
        dados.setSqlText(QStringLiteral("select id, nome, valor, data, ativo from t_forms2_lista order by id"));
        fonte = new DataSource(QStringLiteral("DS"), &janela, &dados);
        rede = test::redeDeSeguranca();
    }
    void TearDown() override
    {
        // Same order as in the filter tests: stop the guard, run pending events, and only then
        // look for windows left visible.
        rede.reset();
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << "left open: " << w->objectName();
        FormsTest::TearDown();
    }

    /// A data grid over the items: code, name, a hidden flag, value.
    DBGrid* grade()
    {
        // Makes a new grid on each call and hands it to janela, so a test may call this twice and
        // delete neither.
        auto* g = new DBGrid(QStringLiteral("DBGrid1"), &janela);
        g->addColumn(QStringLiteral("ID"), QStringLiteral("Código"), 60);
        g->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 200);
        g->addColumn(QStringLiteral("ATIVO"), QStringLiteral("Ativo"), 40)->Visible = false;
        GridColumn* valor = g->addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 90);
        // Only the value column sets an alignment. The id column is numeric but has none, which is
        // what separates the two listing classes in the tests below.
        valor->Alignment = Qt::AlignRight | Qt::AlignVCenter;
        g->setDataSource(fonte);
        return g;
    }

    static QStringList textos(const report::PageModel& paginas, int pagina, const QString& elemento)
    {
        // Pages count from 0. The texts come in the order of the page's items, so first() and
        // last() stand for the top and bottom rows.
        QStringList r;
        for (const report::DrawnItem& i : paginas.page(pagina).named(elemento))
            r << i.text;
        return r;
    }

    // Never shown. It serves as parent for the data source and the grids, and it would trip the
    // visible-window check if it were displayed.
    QWidget janela;
    db::Query dados;
    DataSource* fonte = nullptr;
    std::unique_ptr<QTimer> rede;
};

// A small list screen of the older kind: the subclass supplies its own query and grid and assigns
// them to the base's MainTable and Grid before the screen is shown.
struct ListaItens : TF_EntryGrid2 {
    db::Query Q_Lista;
    ListaItens()
    {
        setWindowTitle(QStringLiteral("Itens"));
        Q_Lista.setParent(this);
        Q_Lista.setSqlText(QStringLiteral("select id, nome, valor from t_forms2_lista order by id"));
        MainTable = &Q_Lista;
        auto* ds = new DataSource(QStringLiteral("DS_Lista"), this, &Q_Lista);
        Grid = new DBGrid(QStringLiteral("DBGrid1"), this);
        Grid->addColumn(QStringLiteral("ID"), QStringLiteral("Código"), 60);
        Grid->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 200);
        Grid->addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 90);
        Grid->setDataSource(ds);
        setAlign(Grid, Align::Client);
        // Enabled by hand in this screen. The TF_EntryGrid5 screen further down does not do so,
        // and its test asserts that the button is enabled once shown.
        B_Print->setEnabled(true);
    }
};

} // namespace

TEST_F(Listagem, TelaDeListaImprimeAGradeNaVisualizacao)
{
    ListaItens f;
    f.show();
    const QString pdf = QStringLiteral(SKORV_BINARY_DIR "/tests/forms/listagem_itens.pdf");
    // Removes the result of an earlier run, so that the existence check at the end can only
    // succeed for a file written now.
    QFile::remove(pdf);
    int paginas = 0;
    // The preview is created by the click further down, so it is looked up from a timer that fires
    // in its event loop. It hangs under the application's owner object and not under the screen.
    QTimer::singleShot(0, &f, [&] {
        auto* previa = applicationOwner()->findChild<TF_Preview*>();
        ASSERT_NE(previa, nullptr);
        // The pointer is captured by value because it is local to the outer callback, which may
        // have returned by the time this one runs. The page count and the path live in the test
        // body and outlast both.
        whenModal(previa, [&, previa] {
            ASSERT_NE(F_Listagem, nullptr);
            EXPECT_EQ(F_Listagem->QRLabel1->text(), QStringLiteral("Listagem Itens"));
            EXPECT_EQ(previa->windowTitle(), QStringLiteral("Visualização"));
            EXPECT_TRUE(previa->Executed());
            paginas = previa->ppViewer1->pageCount();
            EXPECT_EQ(previa->L_Status->text(), QStringLiteral("Página 1 de %1").arg(paginas));
            // Saved before the preview is closed, since the listing is gone afterwards.
            F_Listagem->SalvaPdf(pdf);
            previa->B_Sair->click();
        });
    });
    f.Imprime1->Click();
    // The count starts at 0, so this also fails if the callback never ran.
    EXPECT_GT(paginas, 1);
    EXPECT_EQ(F_Listagem, nullptr) << "the listing is freed after the preview";
    EXPECT_TRUE(QFile::exists(pdf));
    f.close();
}

TEST_F(Listagem, CabecalhosLinhasENumeroDaPaginaEmTodasAsPaginas)
{
    TF_Listagem l;
    // Elements are created from the grid first, and the title is set before Gera, which takes the
    // texts as they are at that moment.
    l.CriaRelatorio(grade());
    l.QRLabel1->setText(QStringLiteral("Listagem Itens"));
    const report::PageModel p = l.Gera();
    ASSERT_GE(p.pageCount(), 2);
    EXPECT_FALSE(p.landscape());
    int linhas = 0;
    for (int i = 0; i < p.pageCount(); ++i) {
        SCOPED_TRACE(i);
        // The model's index starts at 0 and the printed number at 1. Title and column headings are
        // checked on every page, not just the first.
        EXPECT_EQ(textos(p, i, QStringLiteral("QRSysData2")), QStringList{QString::number(i + 1)});
        EXPECT_EQ(textos(p, i, QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Listagem Itens")});
        EXPECT_EQ(textos(p, i, QStringLiteral("Head_NOME")), QStringList{QStringLiteral("Nome")});
        EXPECT_EQ(textos(p, i, QStringLiteral("Head_VALOR")), QStringList{QStringLiteral("Valor")});
        EXPECT_TRUE(textos(p, i, QStringLiteral("Head_ATIVO")).isEmpty()) << "a hidden column is left out";
        linhas += int(textos(p, i, QStringLiteral("Data_NOME")).size());
    }
    // Summing over the pages shows that no row is lost or printed twice at a page break. The first
    // and last names then confirm the order.
    EXPECT_EQ(linhas, 120);
    EXPECT_EQ(textos(p, 0, QStringLiteral("Data_NOME")).first(), QStringLiteral("ITEM 001"));
    EXPECT_EQ(textos(p, p.pageCount() - 1, QStringLiteral("Data_NOME")).last(), QStringLiteral("ITEM 120"));
    // The first row's value of 1.50 is printed with a decimal comma and without the trailing zero.
    EXPECT_EQ(p.page(0).named(QStringLiteral("Data_VALOR")).first().text, QStringLiteral("1,5"));
    // The column's alignment also has a vertical flag, so the mask keeps only the horizontal part
    // for the comparison.
    EXPECT_EQ(p.page(0).named(QStringLiteral("Data_VALOR")).first().style.alignment & Qt::AlignHorizontal_Mask,
              Qt::AlignRight)
        << "the column's own alignment";
    EXPECT_EQ(p.page(0).named(QStringLiteral("Data_ID")).first().style.alignment & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
    EXPECT_TRUE(p.page(0).named(QStringLiteral("QRShape1")).isEmpty()) << "no header line on a listing";
    l.SalvaPdf(QStringLiteral(SKORV_BINARY_DIR "/tests/forms/listagem_paginas.pdf"));
}

TEST_F(Listagem, Listagem5ImprimeColunaOcultaEAlinhaNumerosADireita)
{
    TF_Listagem5 l;
    l.CriaRelatorio(grade());
    const report::PageModel p = l.Gera();
    ASSERT_GE(p.pageCount(), 1);
    EXPECT_EQ(textos(p, 0, QStringLiteral("Head_ATIVO")), QStringList{QStringLiteral("Ativo")});
    // Reads the first element of that name on the first page, so it needs at least one printed row
    // for the Data_ names.
    const auto alinhamento = [&](const char* elemento) {
        return p.page(0).named(QString::fromLatin1(elemento)).first().style.alignment & Qt::AlignHorizontal_Mask;
    };
    // The same id column stays left-aligned in TF_Listagem. Here its numeric type moves both data
    // and heading to the right, while the text column stays left.
    EXPECT_EQ(alinhamento("Data_ID"), Qt::AlignRight);
    EXPECT_EQ(alinhamento("Head_ID"), Qt::AlignRight);
    EXPECT_EQ(alinhamento("Data_NOME"), Qt::AlignLeft);
}

TEST_F(Listagem, ColunasQueNaoCabemViramPaisagemESaem)
{
    auto* g = new DBGrid(QStringLiteral("DBGrid1"), &janela);
    // Four columns of 300 and one of 50 ask for 1250, too much even for landscape. The first three
    // take 900, DATA would bring that to 1200 and is skipped, and ATIVO fits at 950. A column that
    // does not fit therefore does not end the search for later, narrower ones.
    for (const char* c : {"ID", "NOME", "VALOR", "DATA"})
        g->addColumn(QString::fromLatin1(c), QString::fromLatin1(c), 300);
    g->addColumn(QStringLiteral("ATIVO"), QStringLiteral("ATIVO"), 50);
    g->setDataSource(fonte);
    TF_Listagem l;
    l.CriaRelatorio(g);
    const report::PageModel p = l.Gera();
    ASSERT_GE(p.pageCount(), 1);
    EXPECT_TRUE(p.landscape());
    // Collects the headings in item order, so the comparison covers both which columns were kept
    // and their sequence.
    QStringList cabecalhos;
    for (const report::DrawnItem& i : p.page(0).items)
        if (i.name.startsWith(QStringLiteral("Head_")))
            cabecalhos << i.text;
    EXPECT_EQ(cabecalhos, (QStringList{QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("VALOR"),
                                       QStringLiteral("ATIVO")}));
    // The right edge of the printable area is the page width less the right margin, taken from the
    // landscape page. A footer still placed for portrait would end well short of it.
    const double direita = p.pageSize().width() - l.Relatorio().pageSetup().margins().right();
    const report::DrawnItem pagina = p.page(0).named(QStringLiteral("QRSysData2")).first();
    EXPECT_NEAR(pagina.rect.right(), direita, 1.0) << "the footer follows the wider page";
}

TEST_F(Listagem, DadosVaziosSemGradeEVisoes)
{
    // The condition is never true, so the columns are known but there are no rows.
    dados.setSqlText(QStringLiteral("select id, nome, valor from t_forms2_lista where 1 = 0"));
    {
        TF_Listagem l;
        l.CriaRelatorio(grade());
        EXPECT_EQ(l.Gera().pageCount(), 0) << "nothing is printed for an empty data set";
        TF_Listagem5 l5;
        l5.CriaRelatorio(grade());
        // Unlike TF_Listagem, this class still prints one page for empty data, with headings and a
        // page number.
        const report::PageModel p = l5.Gera();
        ASSERT_EQ(p.pageCount(), 1);
        EXPECT_EQ(textos(p, 0, QStringLiteral("QRSysData2")), QStringList{QStringLiteral("1")});
        EXPECT_EQ(textos(p, 0, QStringLiteral("Head_NOME")), QStringList{QStringLiteral("Nome")});
    }
    {
        TF_Listagem l;
        // This grid has a column but no data source, so CriaRelatorio leaves the report without
        // elements and without a data set.
        auto* semDados = new DBGrid(QStringLiteral("DBGrid2"), &janela);
        semDados->addColumn(QStringLiteral("ID"));
        l.CriaRelatorio(semDados);
        EXPECT_TRUE(l.Relatorio().columnHeader().elements().empty());
        EXPECT_EQ(l.DataSet(), nullptr);
    }
    dados.setSqlText(QStringLiteral("select id, nome, valor, ativo from t_forms2_lista where id <= 3 order by id"));
    for (bool bandas : {false, true}) {
        SCOPED_TRACE(bandas);
        // The grid lives for one round of the loop and the view belongs to it. The listing is
        // declared later and so is destroyed first, before the view it was built from.
        CxGrid g(QStringLiteral("cxGrid1"), &janela, QStringLiteral("cxGrid1DBTableView1"), bandas);
        CxGridTableView* v = g.view();
        v->addColumn(QStringLiteral("c1"), QStringLiteral("ID"), QStringLiteral("Código"), 60);
        v->addColumn(QStringLiteral("c2"), QStringLiteral("NOME"), QStringLiteral("Nome"), 160);
        v->addColumn(QStringLiteral("c3"), QStringLiteral("ATIVO"), QStringLiteral("Ativo"), 40)->Visible = false;
        v->setDataSource(fonte);
        TF_Listagem5 l;
        l.CriaRelatorio(v);
        const report::PageModel p = l.Gera();
        ASSERT_EQ(p.pageCount(), 1);
        EXPECT_EQ(textos(p, 0, QStringLiteral("Data_NOME")).size(), 3);
        // Compares with the flag itself: the plain view (false) must have the heading and the
        // banded view (true) must not.
        EXPECT_EQ(textos(p, 0, QStringLiteral("Head_ATIVO")).isEmpty(), bandas)
            << "a table view prints its hidden columns, a banded view does not";
        EXPECT_EQ(p.page(0).named(QStringLiteral("Data_NOME")).first().style.alignment & Qt::AlignHorizontal_Mask,
                  Qt::AlignRight)
            << "grid views right-align text too";
    }
}

namespace {

// The newer kind of screen: the base already provides the query and its data source, so only the
// SQL, the grid and the cxGridTV pointer are filled in. Five rows keep the count easy to check.
struct ListaItens5 : TF_EntryGrid5 {
    CxGrid* cxGrid1;
    ListaItens5()
    {
        setWindowTitle(QStringLiteral("Itens"));
        MainTable->setSqlText(QStringLiteral("select id, nome, valor from t_forms2_lista where id <= 5 order by id"));
        cxGrid1 = new CxGrid(QStringLiteral("cxGrid1"), this, QStringLiteral("cxGrid1DBTableView1"));
        setAlign(cxGrid1, Align::Client);
        cxGridTV = cxGrid1->view();
        cxGridTV->addColumn(QStringLiteral("c1"), QStringLiteral("ID"), QStringLiteral("Código"), 60);
        cxGridTV->addColumn(QStringLiteral("c2"), QStringLiteral("NOME"), QStringLiteral("Nome"), 200);
        cxGridTV->setDataSource(DS_MainTable);
    }
};

} // namespace

TEST_F(Listagem, TelaDeGradeImprimeAVisaoComOTituloTraduzido)
{
    ListaItens5 f;
    f.show();
    ASSERT_TRUE(f.B_Print->isEnabled());
    int linhas = 0;
    QTimer::singleShot(0, &f, [&] {
        auto* previa = applicationOwner()->findChild<TF_Preview*>();
        ASSERT_NE(previa, nullptr);
        whenModal(previa, [&, previa] {
            ASSERT_NE(F_Listagem5, nullptr);
            EXPECT_EQ(F_Listagem5->QRLabel1->text(), QStringLiteral("Listagem Itens"));
            // Generates the report a second time while the preview is open and counts the names
            // over all its pages. The listing must allow that without disturbing the preview.
            linhas = int(F_Listagem5->Gera().named(QStringLiteral("Data_NOME")).size());
            // Escape in the page number box must close the preview. If it did not, the click below
            // would not return until the guard timer stepped in.
            QTest::keyClick(previa->NumEdit1, Qt::Key_Escape);
        });
    });
    f.B_Print->Click();
    EXPECT_EQ(linhas, 5);
    EXPECT_EQ(F_Listagem5, nullptr);
    f.close();
}
