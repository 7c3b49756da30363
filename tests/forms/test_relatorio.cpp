/*
 * Checks generated reports by reading the drawn items back from their page model, then checks the
 * forms that start printing. The fixture fills a small item table and a company with a logo, and
 * each report test calls Gera and looks items up by the names given to the layout elements. Later
 * tests drive the print dialog from a queued callback and press a form's buttons while its own
 * handler is still running. The fixture's teardown requires that no window stays visible.
 */
#include "forms/C_Print_Form.h"
#include "forms/U_Relatorio_Default.h"
#include "forms/U_Relatorio_Default5.h"
#include "frame/plugin/U_ProcessarContabilizacaoInconsistencia.h"
#include "frame/plugin/U_RelatorioInconsistencia.h"
#include "platform/report/dbtext.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/report.h"
#include "platform/report/summaryfield.h"
#include "tests/forms/formsfixture.h"
#include "tests/platform/ui/guitest.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>

namespace skorv::test {
// Defined in tests/forms/test_preview.cpp, so both files must be linked into the same program, and
// a change of name or parameters there has to be repeated here.
std::unique_ptr<QTimer> redeDeSeguranca();
} // namespace skorv::test

using namespace skorv;
using namespace skorv::report;

namespace {

// Returns a PNG as hex digits, the form that decode(..., 'hex') takes in the SQL below. The size
// is what tells one logo from another in the tests. The fill is needed because a new QImage has
// uninitialised pixels.
QString pngHex(const QSize& tamanho)
{
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toHex());
}

// Ten items of two kinds, and the current company with a logo.
class Relatorio : public skorv::test::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // The drop and the delete come before the inserts so that the script can run again on a
        // database that still holds rows from an earlier run. Item i is worth i * 1.5, and its
        // kind is i % 2: even items are kind 0, odd ones kind 1, five of each.
        test::execOrDie(conn, QStringLiteral(
                                  "DROP TABLE IF EXISTS t_forms2_lista; "
                                  "CREATE TABLE t_forms2_lista (id integer PRIMARY KEY, nome varchar(40), "
                                  "valor numeric(12,2), ativo integer); "
                                  "INSERT INTO t_forms2_lista SELECT i, 'ITEM ' || i, i * 1.5, i % 2 "
                                  "FROM generate_series(1, 10) i; "
                                  "DELETE FROM skorv_fis.empresa WHERE codigo_empresa = 77; "
                                  "INSERT INTO skorv_fis.empresa (codigo_empresa, razao_social, logotipo) "
                                  "VALUES (77, 'Empresa de Teste', decode('%1', 'hex')); "
                                  "SELECT skorv.pkg_skorv_set_empresa(77)")
                                  .arg(pngHex(QSize(40, 20))));
        rede = test::redeDeSeguranca();
    }
    void TearDown() override
    {
        rede.reset();
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << "left open: " << w->objectName();
        FormsTest::TearDown();
    }

    // Gives one entry per drawn item with that name, so the size of the list tells how often an
    // element was printed, and its order can be compared with the row order.
    static QStringList textos(const PageModel& paginas, const QString& elemento)
    {
        QStringList r;
        for (const DrawnItem& i : paginas.named(elemento))
            r << i.text;
        return r;
    }

    std::unique_ptr<QTimer> rede;
};

// A report on the base layout: items grouped by kind, with the sum and the
// count of each kind and the sum of all.
struct RelatorioPorTipo : TF_Relatorio_Default {
    // A member, not a local of the constructor, because setDataSet receives its address and Gera
    // reads the rows later, possibly more than once.
    db::Query Q_Itens;
    RelatorioPorTipo()
    {
        // The sort must start with the grouped field. By id alone the kinds would alternate 1, 0,
        // 1, 0 and the rows of one kind would not be adjacent.
        Q_Itens.setSqlText(QStringLiteral("select ativo, id, nome, valor from t_forms2_lista order by ativo, id"));
        setDataSet(&Q_Itens);
        // Inside this struct, Relatorio() is the member inherited from the base form, not the test
        // fixture of the same name.
        Report& r = Relatorio();
        QRLabel1->setText(QStringLiteral("Itens por Tipo"));
        Group& tipo = r.addGroup(QStringLiteral("ATIVO"));
        tipo.header().setHeight(6);
        tipo.header().add<DBText>(QStringLiteral("ATIVO"), 0, 0, 20, 5).setName(QStringLiteral("Tipo"));
        r.detail().setHeight(5);
        r.detail().add<DBText>(QStringLiteral("NOME"), 10, 0, 60, 5).setName(QStringLiteral("Nome"));
        r.detail().add<DBText>(QStringLiteral("VALOR"), 80, 0, 30, 5).setName(QStringLiteral("Valor"));
        tipo.footer().setHeight(6);
        // The band decides what a sum covers: the same Sum of VALOR restarts for each kind in this
        // footer, but runs over all ten rows in the summary band below.
        tipo.footer()
            .add<SummaryField>(SummaryField::Kind::Sum, QStringLiteral("VALOR"), 80, 0, 30, 5)
            .setName(QStringLiteral("SomaTipo"));
        tipo.footer()
            .add<SummaryField>(SummaryField::Kind::Count, QString(), 120, 0, 20, 5)
            .setName(QStringLiteral("ContaTipo"));
        r.summary().setHeight(6);
        r.summary()
            .add<SummaryField>(SummaryField::Kind::Sum, QStringLiteral("VALOR"), 80, 0, 30, 5)
            .setName(QStringLiteral("SomaGeral"));
    }
};

} // namespace

TEST_F(Relatorio, GruposESumarioComOsTotaisCertos)
{
    RelatorioPorTipo r;
    const PageModel p = r.Gera();
    ASSERT_EQ(p.pageCount(), 1);
    EXPECT_EQ(textos(p, QStringLiteral("Tipo")), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    // Even ids add up to 30 and odd ids to 25, so the sums are 30 * 1.5 = 45,00 and 25 * 1.5 =
    // 37,50, and the grand total is 82,50. The texts carry a decimal comma and two places.
    EXPECT_EQ(textos(p, QStringLiteral("SomaTipo")), (QStringList{QStringLiteral("45,00"), QStringLiteral("37,50")}));
    EXPECT_EQ(textos(p, QStringLiteral("ContaTipo")), (QStringList{QStringLiteral("5"), QStringLiteral("5")}));
    EXPECT_EQ(textos(p, QStringLiteral("SomaGeral")), QStringList{QStringLiteral("82,50")});
    EXPECT_EQ(textos(p, QStringLiteral("Nome")).size(), 10);
    EXPECT_EQ(textos(p, QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Itens por Tipo")});
    EXPECT_EQ(textos(p, QStringLiteral("QRLabel5")), QStringList{QStringLiteral("Emissão:")});
    EXPECT_EQ(textos(p, QStringLiteral("QRSysData2")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(p.named(QStringLiteral("QRShape1")).size(), 1);
    EXPECT_EQ(p.named(QStringLiteral("QRShape2")).size(), 1);
    // SKORV_BINARY_DIR must expand to a string literal, as it is joined to the path at compile
    // time. No expectation reads this PDF; the step fails only if saving throws.
    r.SalvaPdf(QStringLiteral(SKORV_BINARY_DIR "/tests/forms/relatorio_grupos.pdf"));
}

TEST_F(Relatorio, LogotipoLidoUmaVezPorRelatorio)
{
    RelatorioPorTipo r;
    EXPECT_EQ(r.QRImage1Tag, 0);
    r.Gera();
    EXPECT_EQ(r.QRImage1Tag, 1);
    ASSERT_FALSE(r.QRImage1->image().isNull());
    EXPECT_EQ(r.QRImage1->image().size(), QSize(40, 20));
    // The stored logo shrinks to 8 x 8 between two runs of the same report object. The second run
    // must still show 40 x 20, which proves that the image was kept and not read again.
    test::execOrDie(conn, QStringLiteral("UPDATE skorv_fis.empresa SET logotipo = decode('%1', 'hex') "
                                         "WHERE codigo_empresa = 77")
                              .arg(pngHex(QSize(8, 8))));
    const PageModel p = r.Gera();
    EXPECT_EQ(r.QRImage1->image().size(), QSize(40, 20)) << "the logo is read once per report";
    EXPECT_EQ(p.named(QStringLiteral("QRImage1")).size(), 1);

    test::execOrDie(conn, QStringLiteral("UPDATE skorv_fis.empresa SET logotipo = decode('00ff', 'hex') "
                                         "WHERE codigo_empresa = 77"));
    // A new object is needed here, because r already holds its logo and would never meet the bad
    // bytes.
    RelatorioPorTipo semLogotipo;
    EXPECT_EQ(semLogotipo.Gera().pageCount(), 1) << "a logo that cannot be read is skipped";
    // The tag goes to 1 even though no image was loaded: it records that the read was attempted,
    // not that it succeeded.
    EXPECT_EQ(semLogotipo.QRImage1Tag, 1);
    EXPECT_TRUE(semLogotipo.QRImage1->image().isNull());
}

TEST_F(Relatorio, BaseCincoImprimeTambemSemDados)
{
    db::Query vazio;
    // The condition is false for every row, so the query has a column but no data. The two base
    // layouts differ on exactly this input: the first yields no page, the second one page with
    // title and footer.
    vazio.setSqlText(QStringLiteral("select id from t_forms2_lista where 1 = 0"));
    TF_Relatorio_Default padrao;
    padrao.setDataSet(&vazio);
    EXPECT_EQ(padrao.Gera().pageCount(), 0);
    TF_Relatorio_Default5 cinco;
    cinco.setDataSet(&vazio);
    const PageModel p = cinco.Gera();
    ASSERT_EQ(p.pageCount(), 1);
    EXPECT_EQ(textos(p, QStringLiteral("QRLabel1")), QStringList{QStringLiteral("Título do Relatório")});
    EXPECT_EQ(textos(p, QStringLiteral("QRLabel6")), QStringList{QStringLiteral("Página:")});
    EXPECT_EQ(p.named(QStringLiteral("ShapeRodape")).size(), 1);
    EXPECT_EQ(cinco.QRImage1Tag, 1);
}

TEST_F(Relatorio, InconsistenciasContabeisImpressas)
{
    // The later date is inserted first, so CH-2 before CH-1 in the output can only come from
    // sorting. The repeated text is 25 characters times 12, 300 in all, long enough to need
    // several lines.
    test::execOrDie(conn, QStringLiteral(
                              "INSERT INTO skorv_fis.inconsistencia_rows (codigo_empresa, data, chave, especie, "
                              "documento, descricao_erro) VALUES "
                              "(77, '2024-03-05 00:00:00', 'CH-1', 'NF', 'DOC 10', 'Conta contábil não informada'), "
                              "(77, '2024-03-04 00:00:00', 'CH-2', 'DUP', 'DOC 11', repeat('Centro de custo inválido ', 12))"));
    RegistraImpressaoInconsistencia();
    auto* lista = skorv::ui::Form::create<TF_ProcessarContabilizacaoInconsistencia>();
    std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> libera(lista);
    const QString hoje = test::scalar(conn, QStringLiteral("select to_char(current_date, 'DD/MM/YYYY')"));
    {
        // The block ends this report before the print button is clicked and before the form it was
        // built from is destroyed.
        TRelatorioInconsistencia r(*lista);
        const PageModel p = r.Gera();
        ASSERT_EQ(p.pageCount(), 1);
        const QStringList t = p.allTexts();
        EXPECT_TRUE(t.contains(QStringLiteral("Relação Inconsistências Contabilização")));
        EXPECT_EQ(textos(p, QStringLiteral("pplbEmpresa")), QStringList{QStringLiteral("EMPRESA DE TESTE")});
        // The period runs from today to today although both rows are older, so it is printed as a
        // heading and does not filter them.
        EXPECT_EQ(textos(p, QStringLiteral("pplbPeriodo")), QStringList{hoje + QStringLiteral(" a ") + hoje});
        for (const char* cabecalho : {"Empresa", "Espécie", "Documento", "Descrição", "Data", "Chave"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(cabecalho))) << cabecalho;
        EXPECT_EQ(textos(p, QStringLiteral("CHAVE")), (QStringList{QStringLiteral("CH-2"), QStringLiteral("CH-1")}))
            << "ordered by date";
        EXPECT_EQ(textos(p, QStringLiteral("DATA")).first().left(10), QStringLiteral("04/03/2024"));
        // Two rows without wrapping would give two items; more than three means that the
        // description was split into several drawn lines.
        EXPECT_GT(textos(p, QStringLiteral("DESCRICAO_ERRO")).size(), 3) << "the long description wraps in full";
        EXPECT_EQ(textos(p, QStringLiteral("ppSystemVariablePagina")), QStringList{QStringLiteral("Pag.: 1")});
    }

    const QString pdf = QStringLiteral(SKORV_BINARY_DIR "/tests/forms/inconsistencias.pdf");
    // A file left by an earlier run would satisfy the existence check at the end even if nothing
    // were printed.
    QFile::remove(pdf);
    // Queued before the click, because the click blocks in the print dialog and only that dialog's
    // event loop can run this callback. A failed ASSERT leaves just the lambda, not the test.
    QTimer::singleShot(0, [pdf] {
        auto* dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        dialogo->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialogo->printer()->setOutputFileName(pdf);
        dialogo->done(QDialog::Accepted);
    });
    lista->B_Imprime->Click();
    EXPECT_TRUE(QFile::exists(pdf));
}

namespace {

struct Impressao : TF_Print_Form {
    int previas = 0;
    bool falha = false;
    Impressao()
    {
        B_Visualiza->OnClick = [this](QObject*) {
            // Counted before the possible throw, so that failed runs are included in the total.
            ++previas;
            if (falha)
                throw Exception(QStringLiteral("falhou"));
            // A second click while the preview runs.
            QTest::mouseClick(B_Visualiza, Qt::LeftButton);
        };
    }
};

} // namespace

TEST_F(Relatorio, FormularioDeImpressaoExecutaUmaAcaoPorVez)
{
    auto* f = skorv::ui::Form::create<Impressao>();
    std::unique_ptr<Impressao> libera(f);
    f->show();
    EXPECT_TRUE(f->B_Visualiza->isEnabled());
    EXPECT_TRUE(f->B_Imprime->isEnabled());
    QTest::mouseClick(f->B_Visualiza, Qt::LeftButton);
    // The handler clicks the button again while it runs. Had that click been accepted, the handler
    // would have entered itself and the count would exceed 1.
    EXPECT_EQ(f->previas, 1);
    f->falha = true;
    // Click() is called directly so that the exception reaches EXPECT_THROW; Qt does not support
    // exceptions passing through its event delivery, which a simulated mouse click would use.
    EXPECT_THROW(f->B_Visualiza->Click(), Exception);
    f->falha = false;
    QTest::mouseClick(f->B_Visualiza, Qt::LeftButton);
    // The three runs are the first click, the one that threw and this one.
    EXPECT_EQ(f->previas, 3) << "the buttons work again after an error";
    f->B_Imprime->Click();
    f->B_Sair->Click();
    EXPECT_FALSE(f->isVisible());
}
