/*
 * Holds the paged collection report against the plain lines that GerarRelatorio gives for the same
 * collection. The fixture fills cobranca_, relatorio_ turns it into a PageModel, and the tests
 * read texts and positions off that model. Its page count and texts then serve as the yardstick
 * for the PDF file, the printer output and the preview window. The last test makes the lines
 * themselves fail and expects neither window nor file.
 */
#include "platform/core/errors.h"
#include "platform/report/pagemodel.h"
#include "platform/report/previewviewer.h"
#include "platform/report/previewwidget.h"
#include "relatorio_fixtures.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

namespace skorv::boleto::test {
namespace {

using report::DrawnItem;
using report::ItemKind;
using report::PageModel;

// What the pages should show of the report's lines: an item of several lines
// prints each of them, trailing blanks are not drawn and empty lines only
// take room.
QStringList linhasImpressas(const QStringList& linhas)
{
    QStringList impressas;
    for (const QString& item : linhas)
        for (QString linha : item.split(u'\n')) {
            // Only the end is trimmed, so indentation counts in the comparison. The emptiness test
            // comes after the trim, so a line made of blanks alone is dropped as well.
            while (!linha.isEmpty() && linha.back().isSpace())
                linha.chop(1);
            if (!linha.isEmpty())
                impressas << linha;
        }
    return impressas;
}

QStringList textosDesenhados(const PageModel& paginas)
{
    QStringList textos;
    // Empty texts go, as in linhasImpressas, but nothing is trimmed: a drawn line that kept its
    // trailing blanks would make the two lists differ.
    for (const QString& texto : paginas.allTexts())
        if (!texto.isEmpty())
            textos << texto;
    return textos;
}

int paginasPdf(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = arquivo.readAll();
    if (!pdf.startsWith("%PDF-"))
        return -1;
    // The lookahead leaves out the page tree node, /Type /Pages, which would add one to the count.
    // Only page objects that stand uncompressed in the file are found.
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(pagina));
}

class RelatorioPaginasTest : public RelatorioCobrancaTest {
protected:
    // A paid title, a refused registration, a write-off and a protest
    // instruction: four occurrences, one block each.
    void quatroOcorrencias()
    {
        cobranca_.NomeArquivo = QStringLiteral("CN150601.RET");
        cobranca_.NumeroArquivo = 27;
        cobranca_.DataArquivo = QDateTime(QDate(2025, 6, 15), QTime(14, 30, 5));
        tituloLiquidado(novoTitulo());

        TBolTitulo& recusado = novoTitulo();
        cedenteItau(recusado);
        recusado.TipoOcorrencia = toRetornoRegistroRecusado;
        recusado.MotivoRejeicaoComando = QStringLiteral("03");
        recusado.SeuNumero = QStringLiteral("NF000124");
        recusado.ValorDocumento = reais(99.9);

        TBolTitulo& baixado = novoTitulo();
        cedenteItau(baixado);
        baixado.TipoOcorrencia = toRetornoBaixado;
        baixado.SeuNumero = QStringLiteral("NF000125");
        baixado.DataCredito = QDate(2025, 7, 3);
        baixado.ValorDocumento = reais(500);
        // The credit is the document value less this charge: 500,00 - 1,75 gives the 498,25 looked
        // for in the first test.
        baixado.ValorDespesaCobranca = reais(1.75);

        TBolTitulo& protestar = novoTitulo();
        cedenteItau(protestar);
        protestar.TipoOcorrencia = toRemessaProtestar;
        protestar.SeuNumero = QStringLiteral("NF000126");
        protestar.ValorDocumento = reais(10);
    }
};

TEST_F(RelatorioPaginasTest, PagesShowEveryLineOfTheReportInOrder)
{
    quatroOcorrencias();
    const PageModel paginas = relatorio_.Paginas(cobranca_);
    ASSERT_FALSE(paginas.isEmpty());
    EXPECT_EQ(paginas.title(), QStringLiteral("Relatório de cobrança"));
    EXPECT_FALSE(paginas.landscape());

    const QStringList textos = textosDesenhados(paginas);
    // List equality covers order, gaps and repeats, but not a line lacking on both sides. The
    // literal lines below close that hole, each due exactly once in the whole report.
    EXPECT_EQ(textos, linhasImpressas(relatorio_.GerarRelatorio(cobranca_)));

    for (const char* linha : {"Tipo ocorrência  : O título foi liquidado",
                              "Tipo ocorrência  : Registro do título foi recusado", "Motivo rejeição  : 03",
                              "Tipo ocorrência  : O título foi baixado", "Tipo ocorrência  : Protestar o título",
                              "Valor documento  : 1.234,56", "Valor do crédito : 1.215,57",
                              "Valor documento  : 99,90", "Valor documento  : 500,00", "Valor do crédito : 498,25",
                              "Valor documento  : 10,00", "Não receber após 30 dias", "Juros de 1% ao mês"})
        EXPECT_EQ(textos.count(QString::fromUtf8(linha)), 1) << linha;
}

TEST_F(RelatorioPaginasTest, LinesAreFixedPitchInsideTheMarginsOneBelowTheOther)
{
    quatroOcorrencias();
    const PageModel paginas = relatorio_.Paginas(cobranca_);
    for (int p = 0; p < paginas.pageCount(); ++p) {
        // Starts again on each page, because positions do too; being negative, it lets a first
        // line at the very top pass.
        double topo = -1;
        for (const DrawnItem& item : paginas.page(p).items) {
            if (item.kind != ItemKind::Text)
                continue;
            SCOPED_TRACE(item.text);
            EXPECT_EQ(item.name, QStringLiteral("Linha"));
            EXPECT_EQ(item.style.family, QStringLiteral("DejaVu Sans Mono"));
            EXPECT_GE(item.rect.left(), 10.0 - 1e-6);
            EXPECT_LE(item.rect.right(), 200.0 + 1e-6);
            EXPECT_LE(item.rect.bottom(), 287.0 + 1e-6);
            // The tolerance is added here, so two lines drawn at the same height fail.
            EXPECT_GT(item.rect.top(), topo + 1e-6);
            topo = item.rect.top();
        }
    }
}

TEST_F(RelatorioPaginasTest, ALongCollectionFlowsOverPagesKeepingEachInstructionBlockWhole)
{
    for (int i = 0; i < 30; ++i)
        tituloLiquidado(novoTitulo());
    const PageModel paginas = relatorio_.Paginas(cobranca_);
    // At least three pages give a middle page, with a break on both sides.
    ASSERT_GT(paginas.pageCount(), 2);
    EXPECT_EQ(textosDesenhados(paginas), linhasImpressas(relatorio_.GerarRelatorio(cobranca_)));

    for (int p = 0; p < paginas.pageCount(); ++p) {
        const QStringList textos = paginas.page(p).texts();
        // Both texts belong to one instruction block. On the first page that ended inside a block
        // between them, the first text would be counted once more than the second.
        EXPECT_EQ(textos.count(QStringLiteral("Não receber após 30 dias")),
                  textos.count(QStringLiteral("Juros de 1% ao mês")))
            << "page " << p + 1;
    }
}

TEST_F(RelatorioPaginasTest, PdfAndPrinterGetEveryPage)
{
    for (int i = 0; i < 12; ++i)
        tituloLiquidado(novoTitulo());
    const int esperadas = relatorio_.Paginas(cobranca_).pageCount();
    // With a single page, output that stopped after the first page would go unnoticed.
    ASSERT_GT(esperadas, 1);

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("relatorio.pdf"));
    relatorio_.GerarPDF(cobranca_, pdf);
    EXPECT_EQ(paginasPdf(pdf), esperadas);

    QPrinter impressora(QPrinter::HighResolution);
    // Printing to a PDF file needs no device and lets paginasPdf count these pages too.
    impressora.setOutputFormat(QPrinter::PdfFormat);
    const QString impresso = pasta.filePath(QStringLiteral("impresso.pdf"));
    impressora.setOutputFileName(impresso);
    relatorio_.Imprimir(cobranca_, impressora);
    EXPECT_EQ(paginasPdf(impresso), esperadas);
}

TEST_F(RelatorioPaginasTest, PdfThatCannotBeWrittenRaises)
{
    tituloLiquidado(novoTitulo());
    QTemporaryDir pasta;
    // The folders sem/pasta are never created, so the file cannot be opened for writing.
    EXPECT_THROW(relatorio_.GerarPDF(cobranca_, pasta.filePath(QStringLiteral("sem/pasta/relatorio.pdf"))), Exception);
}

TEST_F(RelatorioPaginasTest, PreviewShowsThePagesModallyUntilClosed)
{
    quatroOcorrencias();
    const PageModel esperadas = relatorio_.Paginas(cobranca_);

    int paginasVistas = -1;
    QStringList textosVistos;
    QString nomeJanela;
    QTimer espera;
    // Visualizar returns only after its window is closed, so this runs from inside its event loop,
    // and the timer has to be started before the call. A tick that finds no modal window yet waits
    // for the next one.
    QObject::connect(&espera, &QTimer::timeout, [&] {
        QWidget* janela = QApplication::activeModalWidget();
        if (!janela)
            return;
        espera.stop();
        nomeJanela = janela->objectName();
        if (auto* previa = janela->findChild<report::PreviewWidget*>(QStringLiteral("Preview"))) {
            paginasVistas = previa->viewer().pageCount();
            textosVistos = previa->viewer().pages().allTexts();
            previa->closePreview();
        } else {
            // An unexpected modal window is closed too; otherwise Visualizar would not return and
            // the test would hang.
            janela->close();
        }
    });
    espera.start(10);

    relatorio_.Visualizar(cobranca_);

    EXPECT_EQ(nomeJanela, QStringLiteral("F_RelatorioCobranca"));
    EXPECT_EQ(paginasVistas, esperadas.pageCount());
    EXPECT_EQ(textosVistos, esperadas.allTexts());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName();
}

TEST_F(RelatorioPaginasTest, ErrorOfTheLinesStopsBeforeAnyWindowOrFile)
{
    novoTitulo().Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("998"));
    // No timer would close a window here, so the error has to come before one opens.
    EXPECT_THROW(relatorio_.Visualizar(cobranca_), Exception);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("relatorio.pdf"));
    EXPECT_THROW(relatorio_.GerarPDF(cobranca_, pdf), Exception);
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
} // namespace skorv::boleto::test
