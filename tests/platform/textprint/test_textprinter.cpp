/*
 * Drives a text printer through opening, placing texts, set-up and closing, and compares what a
 * recording output kept: a log line per accepted call and, for each closed document, its pages,
 * its bytes and whether it was printed. The fixture shares one recording with the printer and
 * answers the set-up question from a list. Texts and page breaks are accepted only between opening
 * and closing. The last tests replace the plain recording with a real port, or let environment
 * variables choose the output.
 */
#include "platform/core/errors.h"
#include "platform/textprint/recordingoutput.h"
#include "platform/textprint/textprinter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skorv::textprint;

namespace {

struct Impressora : ::testing::Test {
    TextPrinter printer;
    // Shared with the printer, so the tests can still read the log and the documents after the
    // printer has closed them.
    std::shared_ptr<RecordingOutput> gravacao = std::make_shared<RecordingOutput>();
    // The answers the user gives to the set-up question, in order.
    QList<bool> respostas;
    // The port names the question was asked about; an empty list proves that the user was not
    // asked.
    QStringList perguntas;

    void SetUp() override
    {
        printer.setOutput(gravacao);
        // The question is global and this lambda captures the fixture, so it must be removed in
        // TearDown before the fixture is destroyed.
        setSetupQuestion([this](const QString& porta) {
            perguntas << porta;
            // Once the listed answers run out the set-up is confirmed, so tests that do not care
            // about it need no answer.
            return respostas.isEmpty() ? true : respostas.takeFirst();
        });
    }
    void TearDown() override { setSetupQuestion({}); }
};

TEST_F(Impressora, RecordsEveryCallAndPrintsAfterAConfirmedSetup)
{
    qunsetenv("SKORV_PRINTER_PORT");
    printer.TamanhoQteLinhas = 24;
    printer.TamanhoQteColunas = 82;
    printer.FonteTamanhoPadrao = TamanhoFonte::S12cpp;
    printer.Abrir();
    printer.ImpF(2, 67, QStringLiteral("10/01/2025"), Fonte::negrito | Fonte::comp12);
    printer.Novapagina();
    printer.Imp(5, 2, QStringLiteral("DM"));
    respostas << true;
    EXPECT_TRUE(printer.Setup());
    EXPECT_EQ(printer.paginas(), 2);
    printer.Fechar();
    EXPECT_FALSE(printer.documentoAberto());

    // With the variable unset the question names the default port, and it is asked once for the
    // one Setup call.
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("/dev/lp0")});
    ASSERT_EQ(gravacao->documentos().size(), 1);
    const auto& fechado = gravacao->documentos()[0];
    EXPECT_TRUE(fechado.impresso);
    EXPECT_EQ(fechado.documento.paginas.size(), 2);
    // The log holds one line per call in call order. The 6 lines per inch were not set by the
    // test, so they are the printer's default; the byte count is taken from the recorded document
    // itself.
    const QStringList esperado = {
        QStringLiteral("abrir linhas=24 colunas=82 lpp=6 fonte=S12cpp"),
        QStringLiteral("imp 2 67 [negrito,comp12] \"10/01/2025\""),
        QStringLiteral("novapagina"),
        QStringLiteral("imp 5 2 \"DM\""),
        QStringLiteral("setup sim"),
        QStringLiteral("fechar impresso %1 bytes").arg(fechado.bytes.size()),
    };
    EXPECT_EQ(gravacao->linhas(), esperado);
}

TEST_F(Impressora, ACancelledSetupEndsTheDocumentWithoutPrinting)
{
    printer.Abrir();
    printer.Imp(1, 1, QStringLiteral("X"));
    respostas << false;
    EXPECT_FALSE(printer.Setup());
    printer.Fechar();
    ASSERT_EQ(gravacao->documentos().size(), 1);
    EXPECT_FALSE(gravacao->documentos()[0].impresso);
    // After a refusal the document is still closed and recorded, but no printer bytes are produced
    // for it.
    EXPECT_TRUE(gravacao->documentos()[0].bytes.isEmpty());
    EXPECT_EQ(gravacao->linhas().last(), QStringLiteral("fechar sem impressao"));

    // The next document is not affected by the earlier answer.
    printer.Abrir();
    printer.Fechar();
    EXPECT_TRUE(gravacao->documentos()[1].impresso);
    // A page comes into being with the first text or page break, so opening and closing alone
    // leaves no page and therefore no form feed.
    EXPECT_TRUE(gravacao->documentos()[1].documento.paginas.isEmpty()) << "nothing printed: no page";
    EXPECT_FALSE(gravacao->documentos()[1].bytes.contains('\x0c'));
}

TEST_F(Impressora, WithoutAQuestionInstalledTheSetupConfirms)
{
    setSetupQuestion({});
    printer.Abrir();
    EXPECT_TRUE(printer.Setup());
}

TEST_F(Impressora, OnSetupAnswersInsteadOfTheUser)
{
    int respondidas = 0;
    printer.OnSetup = [&](TextPrinter&) { ++respondidas; return false; };
    printer.Abrir();
    EXPECT_FALSE(printer.Setup());
    EXPECT_EQ(respondidas, 1);
    // The printer's own handler comes before the installed question, which is not consulted at
    // all.
    EXPECT_TRUE(perguntas.isEmpty());
}

TEST_F(Impressora, RefusesPlacesOutsideThePageAndCallsOutsideADocument)
{
    EXPECT_THROW(printer.Imp(1, 1, QStringLiteral("X")), skorv::Exception);
    EXPECT_THROW(printer.Novapagina(), skorv::Exception);
    printer.Fechar(); // nothing open: nothing happens
    EXPECT_TRUE(gravacao->documentos().isEmpty());

    printer.TamanhoQteLinhas = 10;
    printer.TamanhoQteColunas = 20;
    printer.Abrir();
    EXPECT_THROW(printer.Abrir(), skorv::Exception);
    struct Caso { int linha, coluna; };
    // Each case is one step outside one side of the 10 by 20 page: above, below, left and right.
    // Rows and columns count from 1, so zero is already outside.
    for (const Caso c : {Caso{0, 1}, Caso{11, 1}, Caso{1, 0}, Caso{1, 21}}) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.linha).arg(c.coluna).toStdString());
        try {
            printer.Imp(c.linha, c.coluna, QStringLiteral("X"));
            ADD_FAILURE() << "no error";
        } catch (const skorv::Exception& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Posição fora da página: linha %1, coluna %2")
                                                   .arg(c.linha)
                                                   .arg(c.coluna)))
                << e.message();
        }
    }
    // The last row and column are still inside, which fixes the limits as inclusive.
    printer.Imp(10, 20, QStringLiteral("Z"));
    // Cancelling drops the document: the log notes it, but nothing joins the list of closed
    // documents, unlike a close after a refused set-up.
    printer.Cancelar();
    EXPECT_FALSE(printer.documentoAberto());
    EXPECT_EQ(gravacao->linhas().last(), QStringLiteral("cancelar"));
    EXPECT_TRUE(gravacao->documentos().isEmpty());
}

TEST_F(Impressora, TheRightEdgeIsMeasuredInEachTextsOwnPitch)
{
    printer.TamanhoQteColunas = 80;
    printer.Abrir();
    // 50 condensed characters from column 38 end at 2.9 inches of the 8 of the line.
    printer.ImpF(14, 38, QString(50, u'X'), Fonte::comp17);
    // 43 default characters from column 38 end exactly at the edge.
    printer.Imp(15, 38, QString(43, u'Y'));
    // Blanks past the edge print nothing: dropped, also when they start past it.
    printer.Imp(16, 78, QStringLiteral("SP     "));
    printer.Imp(16, 95, QStringLiteral(" "));
    printer.Imp(16, 96, QString());
    // The 37 columns before column 38 plus 44 characters make 81, one more than the line holds.
    EXPECT_THROW(printer.Imp(17, 38, QString(44, u'W')), skorv::Exception);
    EXPECT_THROW(printer.Imp(17, 81, QStringLiteral("W")), skorv::Exception);
    // Column 60 starts at 5.9 inches, and 40 characters at 12 to the inch take 3.33 more, which
    // gives 9.23 inches on an 8 inch line.
    EXPECT_THROW(printer.ImpF(17, 60, QString(40, u'W'), Fonte::comp12), skorv::Exception);
    printer.Fechar();
    ASSERT_EQ(gravacao->documentos().size(), 1);
    const auto& pagina = gravacao->documentos()[0].documento.paginas.at(0);
    // Only the texts of rows 14, 15 and 16 are kept; the lone blank and the empty string leave
    // nothing on the page.
    ASSERT_EQ(pagina.size(), 3);
    // From column 78 to column 80 there is room for three characters, so one of the five trailing
    // blanks survives.
    EXPECT_EQ(pagina[2].texto, QStringLiteral("SP "));
    // The log keeps the calls as made; refused ones are not in it.
    EXPECT_EQ(gravacao->linhas().filter(QStringLiteral("imp ")).size(), 5);
}

TEST_F(Impressora, APortThatFailsIsRecordedAndRaised)
{
    QTemporaryDir pasta;
    qputenv("SKORV_PRINTER_PORT", pasta.path().toUtf8()); // a folder is no printer
    // The recording wraps a real port output, so a document is both recorded and sent, and the
    // failure of the port comes back through the recording.
    auto gravacaoComPorta = std::make_shared<RecordingOutput>(std::make_shared<PortOutput>());
    printer.setOutput(gravacaoComPorta);
    printer.OnSetup = [](TextPrinter&) { return true; };
    printer.Abrir();
    printer.Imp(1, 1, QStringLiteral("X"));
    EXPECT_THROW(printer.Fechar(), skorv::Exception);
    // The failed close still ends the document, so the printer is not left stuck with an open one.
    EXPECT_FALSE(printer.documentoAberto());
    EXPECT_TRUE(gravacaoComPorta->linhas().last().startsWith(QStringLiteral("fechar falhou: Não foi possível")));
    qunsetenv("SKORV_PRINTER_PORT");
}

} // namespace

namespace {

TEST(SaidaPadrao, APrintLogStandsInForThePrinter)
{
    QTemporaryDir pasta;
    const QString registro = pasta.filePath(QStringLiteral("impressao.log"));
    const QString porta = pasta.filePath(QStringLiteral("lp0"));
    // These tests set no output on the printer, so the variables must be in place before it is
    // created and used.
    qputenv("SKORV_PRINT_LOG", registro.toUtf8());
    qunsetenv("SKORV_PRINTER_PORT");
    {
        TextPrinter printer;
        printer.OnSetup = [](TextPrinter&) { return true; };
        printer.Abrir();
        printer.Imp(1, 1, QStringLiteral("X"));
        printer.Setup();
        printer.Fechar();
    }
    // With a port named as well, the documents reach it too.
    qputenv("SKORV_PRINTER_PORT", porta.toUtf8());
    {
        TextPrinter printer;
        printer.Abrir();
        printer.Imp(2, 3, QStringLiteral("Y"));
        printer.Fechar();
    }
    qunsetenv("SKORV_PRINT_LOG");
    qunsetenv("SKORV_PRINTER_PORT");

    QFile f(registro);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Four lines for the first document (open, text, set-up, close) and three for the second,
    // which skips the set-up; its text is therefore at index 5.
    ASSERT_EQ(linhas.size(), 7);
    EXPECT_EQ(linhas[1], QStringLiteral("imp 1 1 \"X\""));
    EXPECT_EQ(linhas[2], QStringLiteral("setup sim"));
    EXPECT_EQ(linhas[5], QStringLiteral("imp 2 3 \"Y\""));
    QFile p(porta);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    const QByteArray bytes = p.readAll();
    EXPECT_TRUE(bytes.contains('Y'));
    EXPECT_FALSE(bytes.contains('X')) << "the first document went to the log only";
}

} // namespace
