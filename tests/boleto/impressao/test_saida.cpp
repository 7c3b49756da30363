// What leaves the layouts: PDF files checked with poppler's tools as a bank
// would read them, golden pictures, printing, preview and the pictures of
// the boleto.
#include "tests/boleto/impressao/impressao_fixtures.h"

#include "boleto/impressao/BolPreenchimento.h"
#include "boleto/impressao/Boleto.h"
#include "platform/core/errors.h"
#include "platform/report/output.h"
#include "platform/report/printerservice.h"
#include "platform/report/previewviewer.h"
#include "platform/report/previewwidget.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTimer>

#include <functional>

using namespace skorv;
using namespace skorv::boleto;
using namespace skorv::boleto::test;

namespace {

// Pages and difference pictures stay here in the build tree after a run, so a failed comparison
// can be looked at; the PDFs themselves go to the fixture's folder pasta_.
const QString kSaida = QStringLiteral(SKORV_BINARY_DIR "/tests/boleto/impressao");

// A boleto as a clerk gets it: the typeable line on the receipt, a guarantor
// and the generated instruction lines.
void tituloCompleto(TBolTitulo& t, const DadosTitulo& d)
{
    // The base data goes in first, because the lines below add to it or override it.
    preencheImpressao(t, d);
    // The switch is a text, "1" for on. CompensationBandCarriesWhatTheBankChecks sets it back to
    // "0" to tell the layouts apart.
    t.Cedente.LinhaDigitavelRecibPagador = QStringLiteral("1");
    t.SacadoAvalista.Nome = QStringLiteral("Avalista Garantidor S.A.");
    t.SacadoAvalista.TipoInscricao = tiPessoaJuridica;
    t.SacadoAvalista.NumeroCPFCGC = QStringLiteral("98765432000110");
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.DataProtesto = QDate(2025, 12, 1);
    t.ValorMoraJuros = money::Currency::fromDouble(0.5);
    // Interest runs from the day after the due date: due 15/01/2025, charged from 16/01/2025.
    t.DataMoraJuros = d.vencimento.addDays(1);
}

// The name is only a trace label and part of the golden file's name, as in boleto_TBoleto021.png.
// It is never handed to the code under test: the layout follows from the title's data alone.
struct Layout {
    const char* nome;
    DadosTitulo dados;
};
const Layout kLayouts[] = {
    {"TBoleto", kItau}, {"TBoleto021", kBanestes}, {"TBoleto104", kCaixa}, {"TBoletoSemRegistro", kHsbc}};

// Grey levels of two pictures differ at a pixel when they are further apart
// than this; the pages match while no more than kPixelsDiferentes do (room
// for a different rasteriser build, far too little for a moved box or text).
constexpr int kToleranciaCinza = 64;
// A share of all pixels, not a count. A picture of 794 by 1123 has 891662 pixels, so 89 may differ
// and the 90th fails the page.
constexpr double kPixelsDiferentes = 0.0001;

// Keeps each test's printer choice to itself: the environment variable is put aside before the
// test and restored after it, and an installed printer service is taken out again. The helpers
// turn a title into a PDF and read that PDF back as text or as grey pixels.
class SaidaTest : public ImpressaoTest {
protected:
    void SetUp() override
    {
        ImpressaoTest::SetUp();
        QDir().mkpath(kSaida);
        // Must be read before the next line removes it, or TearDown would have nothing to restore.
        impressoraAnterior_ = qgetenv("SKORV_PRINTER");
        qunsetenv("SKORV_PRINTER");
    }
    void TearDown() override
    {
        // A test may install the address of a local object, which is gone once its body ends, so
        // the pointer must not stay behind for the next test.
        report::PrinterService::install(nullptr);
        // qgetenv gives an empty array for an unset variable as well as for an empty one, so both
        // come back as unset.
        if (impressoraAnterior_.isEmpty())
            qunsetenv("SKORV_PRINTER");
        else
            qputenv("SKORV_PRINTER", impressoraAnterior_);
        ImpressaoTest::TearDown();
    }

    // Returns the path of the PDF. With the defaults nothing is printed or shown. The instruction
    // lines written to the list are dropped here; tests that look at them call GerarPDF
    // themselves.
    QString gera(TBolTitulo& t, const QString& operacao = QString(), const QString& origem = QStringLiteral("A"))
    {
        QStringList mensagens;
        return t.GerarPDF(operacao, origem, mensagens);
    }

    // The text pdftotext reads in a part of page `pagina`, in points from
    // the top left corner, blanks normalised.
    static QString textoPdf(const QString& pdf, int pagina, int y = 0, int altura = 842)
    {
        // The same number as first and last page limits the reading to that page.
        const QString n = QString::number(pagina);
        // The default window of 595 by 842 points is a whole A4 page. The final "-" sends the text
        // to standard output, which executa hands back. Since simplified() folds every run of
        // blanks into one, a text searched for in the result has to be simplified too.
        return QString::fromUtf8(executa(QStringLiteral("pdftotext"),
                                         {QStringLiteral("-f"), n, QStringLiteral("-l"), n, QStringLiteral("-x"),
                                          QStringLiteral("0"), QStringLiteral("-y"), QString::number(y),
                                          QStringLiteral("-W"), QStringLiteral("595"), QStringLiteral("-H"),
                                          QString::number(altura), QStringLiteral("-layout"), pdf,
                                          QStringLiteral("-")}))
            .simplified();
    }

    // Page `pagina` rendered by pdftoppm in grey at `dpi`, optionally only a
    // part of it (device pixels).
    static QImage renderiza(const QString& pdf, int pagina, int dpi, QRect parte = {})
    {
        // No extension here: pdftoppm adds ".png" itself, and -singlefile keeps it from adding a
        // page number, so the name to load is known. Every call writes to this same name.
        const QString base = QDir(trabalho_.path()).filePath(QStringLiteral("pagina"));
        QStringList args{QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
                         QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-png"),
                         QStringLiteral("-singlefile")};
        // A null rectangle means the whole page, so no crop options are passed.
        if (!parte.isNull())
            args << QStringLiteral("-x") << QString::number(parte.x()) << QStringLiteral("-y")
                 << QString::number(parte.y()) << QStringLiteral("-W") << QString::number(parte.width())
                 << QStringLiteral("-H") << QString::number(parte.height());
        executa(QStringLiteral("pdftoppm"), args << pdf << base);
        // One byte per pixel, which the tests rely on when they index a scan line by x. A picture
        // that can't be loaded comes back null.
        return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
    }

    // Static because renderiza is; one folder serves all the tests and is removed when the program
    // ends.
    static inline QTemporaryDir trabalho_;
    // Carries the variable's value from SetUp to TearDown.
    QByteArray impressoraAnterior_;
};

// Answers the list of printers; printing goes the usual way, so a name
// ending in ".pdf" receives the pages as a file.
class Impressoras : public report::PrinterService {
public:
    explicit Impressoras(QStringList nomes) : nomes_(std::move(nomes)) {}
    // PrintingGoesToThePrinterSetting depends on this order: the first name ending in ".pdf" is
    // the one expected to be chosen.
    QStringList printerNames() const override { return nomes_; }

private:
    QStringList nomes_;
};

// Bars and spaces of one row of pixels from the first dark pixel on: the
// widths of the runs, alternating from a bar.
QList<int> corridas(const QImage& linha)
{
    QList<int> larguras;
    // Looks at the first row only, and takes one byte for each pixel, so the picture must already
    // be in 8 bit grey.
    const uchar* p = linha.constScanLine(0);
    int x = 0;
    // Skips the light margin on the left, so that the first width is a bar's. An all light row
    // runs to the end here and gives an empty list.
    while (x < linha.width() && p[x] >= 128)
        ++x;
    while (x < linha.width()) {
        const bool escuro = p[x] < 128;
        int n = 0;
        while (x < linha.width() && (p[x] < 128) == escuro) {
            ++n;
            ++x;
        }
        // A light run that reaches the right edge is margin and is dropped, while a dark run there
        // is kept. Two light, three dark, one light, two dark and four light pixels give 3, 1, 2.
        if (x < linha.width() || escuro)
            larguras << n;
    }
    return larguras;
}

// Interleaved 2 of 5 read back from element widths (narrow under the
// threshold): the digits, or empty when the widths make no code.
QString decodifica(const QList<int>& larguras, int limiar)
{
    // The index is the digit and 1 marks a wide element; each pattern has two wide ones among its
    // five.
    static const char* const padroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                            "10100", "01100", "00011", "10010", "01010"};
    // A pattern that is not in the table gives a null QChar, which the loop below takes as a
    // failed reading.
    auto digito = [&](const QString& padrao) {
        for (int d = 0; d < 10; ++d)
            if (padrao == QLatin1String(padroes[d]))
                return QChar(u'0' + d);
        return QChar();
    };
    // Start and stop take four and three elements, so fewer than seven can't be a code.
    if (larguras.size() < 7)
        return {};
    QString bits;
    // A width equal to the threshold still counts as narrow.
    for (int w : larguras)
        bits += w > limiar ? u'1' : u'0';
    // The start is four narrow elements and the stop is one wide and two narrow. Checking both
    // also catches a row cut short or read from the wrong place.
    if (!bits.startsWith(QStringLiteral("0000")) || !bits.endsWith(QStringLiteral("100")))
        return {};
    // What is left between start and stop: 227 widths leave 220, which is 22 pairs or 44 digits.
    const QString meio = bits.mid(4, bits.size() - 7);
    // Two digits share ten elements, five bars and five spaces, so any remainder means a broken
    // code.
    if (meio.size() % 10)
        return {};
    QString digitos;
    for (qsizetype i = 0; i < meio.size(); i += 10) {
        QString barras, espacos;
        for (int k = 0; k < 5; ++k) {
            // The first digit of a pair lies in the bars, the second in the spaces between them.
            // For "12", bars 10001 and spaces 01001 are interleaved as 1001000011.
            barras += meio[i + 2 * k];
            espacos += meio[i + 2 * k + 1];
        }
        const QChar a = digito(barras), b = digito(espacos);
        // One unreadable digit voids the whole code; the digits found so far are not returned.
        if (a.isNull() || b.isNull())
            return {};
        digitos += a;
        digitos += b;
    }
    return digitos;
}

TEST_F(SaidaTest, EachLayoutMatchesItsGoldenPage)
{
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(l.nome);
        TBolTitulo t;
        tituloCompleto(t, l.dados);
        const QImage pagina = renderiza(gera(t), 1, 96);
        const QString nome = QStringLiteral("boleto_") + QLatin1String(l.nome);
        // Saved before the comparison, so the picture is at hand even when there is no golden page
        // to compare it with.
        pagina.save(QDir(kSaida).filePath(nome + QStringLiteral(".png")));

        const QString caminho = QStringLiteral(SKORV_BOLETO_DATA_DIR "/") + nome + QStringLiteral(".png");
        const QImage golden = QImage(caminho).convertToFormat(QImage::Format_Grayscale8);
        // The loops below index both pictures with this page's width and height, so the sizes must
        // agree. A failure here skips to the next layout, and the others are still compared.
        if (golden.isNull() || golden.size() != pagina.size()) {
            ADD_FAILURE() << "no golden page of this size at " << caminho.toStdString() << "; the page was written to "
                          << kSaida.toStdString();
            continue;
        }
        QImage diferenca(pagina.size(), QImage::Format_RGB32);
        qsizetype diferentes = 0;
        for (int y = 0; y < pagina.height(); ++y) {
            const uchar* a = pagina.constScanLine(y);
            const uchar* b = golden.constScanLine(y);
            auto* d = reinterpret_cast<QRgb*>(diferenca.scanLine(y));
            for (int x = 0; x < pagina.width(); ++x) {
                // The limit itself is allowed: grey levels 100 and 164 match, 100 and 165 differ.
                const bool difere = std::abs(int(a[x]) - int(b[x])) > kToleranciaCinza;
                diferentes += difere;
                // Matching pixels show the golden page in pale grey, black as 127 and white as
                // 254, so that the red ones stand out.
                d[x] = difere ? qRgb(255, 0, 0) : qRgb(b[x] / 2 + 127, b[x] / 2 + 127, b[x] / 2 + 127);
            }
        }
        if (diferentes > kPixelsDiferentes * pagina.width() * pagina.height()) {
            diferenca.save(QDir(kSaida).filePath(nome + QStringLiteral("_diferenca.png")));
            ADD_FAILURE() << diferentes << " pixels differ from " << caminho.toStdString() << "; see "
                          << kSaida.toStdString();
        }
    }
}

// Reads the page in two parts that meet at 540 points, so a value found in the band can't come
// from the receipt above it.
TEST_F(SaidaTest, CompensationBandCarriesWhatTheBankChecks)
{
    struct Caso {
        DadosTitulo dados;
        QStringList campos; // code box, due date, amount, agency/code, nosso número
    };
    // The expected texts are as printed, with check digits and separators. The last title prints
    // its agency/code and its number without either.
    const Caso casos[] = {
        {kItau, {"341-7", "15/01/2025", "150,00", "0057/12345-7", "109/00012345-3"}},
        {kBanestes, {"021-3", "21/02/2025", "10,01", "0123/12345678901-2", "12345678-90"}},
        {kCaixa, {"104-0", "30/04/2025", "87,65", "1234/123456-7", "14000000000000001-4"}},
        {kHsbc, {"399-9", "06/06/2025", "1.234,56", "1234567", "12345678901234"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dados.banco);
        TBolTitulo t;
        tituloCompleto(t, c.dados);
        // Undoes what tituloCompleto switched on; otherwise the typeable line would be on every
        // receipt and the check below could not tell the layouts apart.
        t.Cedente.LinhaDigitavelRecibPagador = QStringLiteral("0");
        const QString pdf = gera(t);
        // The compensation band starts at form pixel 720, 540 points.
        const QString ficha = textoPdf(pdf, 1, 540, 302);
        // Ends where the band begins. The band's 302 points complete the page: 540 + 302 = 842.
        const QString recibo = textoPdf(pdf, 1, 0, 540);
        // Blanks are folded as textoPdf does, or a double blank in the line would hide a match.
        const QString linha = t.CodigoBarra().LinhaDigitavel().simplified();
        EXPECT_TRUE(ficha.contains(linha)) << ficha.toStdString();
        // Layout 104 always repeats the line on the receipt; the others only when asked.
        EXPECT_EQ(recibo.contains(linha), c.dados.banco == QLatin1String("104")) << recibo.toStdString();
        for (const QString& campo : c.campos)
            EXPECT_TRUE(ficha.contains(campo)) << campo.toStdString() << " in " << ficha.toStdString();
        // These texts also prove that accented letters can be read back from the PDF, not only
        // seen.
        EXPECT_TRUE(ficha.contains(QStringLiteral("COMÉRCIO DE PEÇAS EXEMPLO LTDA")));
        EXPECT_TRUE(ficha.contains(QStringLiteral("JOSÉ DA SILVA ARAÚJO")));
        EXPECT_TRUE(ficha.contains(QStringLiteral("CPF: 123.456.789-09")));
        // The guarantor's number from tituloCompleto, 98765432000110, with its separators put in.
        EXPECT_TRUE(ficha.contains(QStringLiteral("CNPJ: 98.765.432/0001-10")));
    }
}

// Reads the bars back the way a scanner does: one row of pixels becomes run widths, the widths
// become narrow or wide elements, and these become digits to compare with the title's own barcode.
TEST_F(SaidaTest, BarsAreSharpAt480DpiAndDecodeToTheBarcode)
{
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(l.nome);
        TBolTitulo t;
        tituloCompleto(t, l.dados);
        const QString pdf = gera(t);
        // The bars start 41 form pixels from the left and 1050 from the top:
        // five device pixels each at 480 dots per inch. One row through them.
        const QImage linha = renderiza(pdf, 1, 480, QRect(150, 5375, 2200, 1));
        // The picture holds page pixels 150 to 2349. The bars begin at 41 x 5 = 205, so 55 light
        // pixels come first, and row 5375 lies 125 pixels below their top.
        ASSERT_FALSE(linha.isNull());
        // Counts levels from 49 to 207. A bar edge that falls between two device pixels would be
        // smoothed to such a grey.
        int cinzas = 0;
        for (int x = 0; x < linha.width(); ++x)
            if (linha.constScanLine(0)[x] > 48 && linha.constScanLine(0)[x] < 208)
                ++cinzas;
        EXPECT_EQ(cinzas, 0) << "blurred bar edges";
        const QList<int> larguras = corridas(linha);
        // Four start elements, 44 digits of five elements each and three stop elements: 4 + 220 +
        // 3 = 227. Other counts end the test, since the widths would mean nothing.
        ASSERT_EQ(larguras.size(), 227);
        // A narrow element is one form pixel, five device pixels, and a wide one three times that.
        // One pixel either way is accepted for rounding.
        for (int w : larguras)
            EXPECT_TRUE(std::abs(w - 5) <= 1 || std::abs(w - 15) <= 1) << w;
        // The threshold 10 lies clear of both accepted ranges, 4 to 6 and 14 to 16, so no width
        // that passed above is misread.
        EXPECT_EQ(decodifica(larguras, 10), t.CodigoBarra().Codigo);
    }
}

TEST_F(SaidaTest, EveryLayoutPageIsAnA4PdfPage)
{
    for (const Layout& l : kLayouts) {
        // Both optional parts together take one more page, not one each.
        for (const bool opcionais : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(l.nome)).arg(opcionais));
            TBolTitulo t;
            tituloCompleto(t, l.dados);
            if (opcionais) {
                t.ImprimeComprovanteEntrega = aSim;
                t.ImprimeFichaRegistro = tSim;
            }
            // Counted on the generated pages, then compared with the PDF, so a page lost or added
            // while writing the file is noticed.
            const int paginas = impressao::TBolImpressao::LayoutPreenchido(t)->generate().pageCount();
            EXPECT_EQ(paginas, opcionais ? 2 : 1);
            // With a page range pdfinfo lists a size for each page instead of one for the
            // document; 9 is simply more than the pages expected.
            const QString info = QString::fromUtf8(executa(
                QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                            QStringLiteral("9"), gera(t)}));
            EXPECT_EQ(QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1),
                      QString::number(paginas));
            // The page number is padded to four places to match pdfinfo's columns, as in "Page
            // 1 size:".
            for (int p = 1; p <= paginas; ++p)
                EXPECT_TRUE(info.contains(QStringLiteral("Page %1 size:  595 x 842 pts (A4)").arg(p, 4)))
                    << info.toStdString();
        }
    }
}

TEST_F(SaidaTest, PdfNameInTheTemporaryFolder)
{
    // The name ends in the time as day, month, year, hour, minute and second, 14122026162610 here,
    // so the clock has to stand still.
    clock::pin(QDateTime(QDate(2026, 12, 14), QTime(16, 26, 10)));
    struct Caso {
        const char* documento;
        const char* nome;
    };
    // Slashes and backslashes in the document number become underscores and dots stay:
    // "../../etc/x" gives ".._.._etc_x". The literals are split where the time begins.
    const Caso casos[] = {
        {"456", "Tit12345456" "14122026162610.pdf"},
        {"../../etc/x", "Tit12345.._.._etc_x" "14122026162610.pdf"},
        {"a\\b", "Tit12345a_b" "14122026162610.pdf"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        TBolTitulo t;
        preencheImpressao(t, kItau);
        t.NumeroDocumento = QString::fromLatin1(c.documento);
        EXPECT_EQ(impressao::TBolImpressao::NomeArquivoPDF(t), QString::fromLatin1(c.nome));
        const QString caminho = gera(t);
        // Whatever the document number holds, the file must lie directly in the fixture's folder.
        EXPECT_EQ(caminho, QDir(pasta_.path()).filePath(QString::fromLatin1(c.nome)));
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        EXPECT_TRUE(arquivo.read(5).startsWith("%PDF-"));
    }
    // Nothing but the finished files: no temporary left behind.
    EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files).size(), 3);
    // Nor may the slashes of the second number have made anything beside that folder.
    EXPECT_FALSE(QFile::exists(QDir(pasta_.path()).filePath(QStringLiteral("../etc"))));
}

// A refused title must leave no trace: no file, no path, and the caller's list as it was.
TEST_F(SaidaTest, EmptyNossoNumeroWritesNoFile)
{
    TBolTitulo t;
    preencheImpressao(t, kItau);
    t.NossoNumero.clear();
    // Marker values: after the exception both variables must still hold them, which shows that the
    // list was not cleared before the number was checked.
    QStringList mensagens{QStringLiteral("fica")};
    QString caminho = QStringLiteral("nada");
    try {
        caminho = t.GerarPDF(QStringLiteral("I"), QString(), mensagens);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nosso Número em branco ou Inválido ()!"));
    }
    EXPECT_EQ(caminho, QStringLiteral("nada"));
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("fica")});
    // Hidden files are listed too, so a temporary one with a leading dot would also be found.
    EXPECT_TRUE(QDir(pasta_.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(SaidaTest, InstructionLinesReplaceTheCallersLines)
{
    TBolTitulo t;
    preencheImpressao(t, kItau);
    // Two old lines to start with, so that appending to the list would be told from replacing it.
    QStringList mensagens{QStringLiteral("linha antiga 1"), QStringLiteral("linha antiga 2")};
    t.GerarPDF(QString(), QStringLiteral("A"), mensagens);
    EXPECT_EQ(mensagens, t.Instrucoes);
}

// Each "printer" is a PDF path in a folder of its own, so the file that appears tells where the
// pages went.
TEST_F(SaidaTest, PrintingGoesToThePrinterSetting)
{
    const QString padrao = QDir(pasta_.path()).filePath(QStringLiteral("padrao/impressora.pdf"));
    const QString listada = QDir(pasta_.path()).filePath(QStringLiteral("lista/Impressora PDF.pdf"));
    // The folders must exist beforehand: printing into a missing one fails, as
    // PdfStaysWhenThePrintAfterItFails shows.
    QDir().mkpath(QFileInfo(padrao).path());
    QDir().mkpath(QFileInfo(listada).path());
    qputenv("SKORV_PRINTER", padrao.toLocal8Bit());
    // A printer that is not a PDF one comes first, so simply taking the first name would fail. The
    // object must live as long as it is installed, because only its address is passed on.
    const Impressoras impressoras({QStringLiteral("Laser do financeiro"), listada});
    report::PrinterService::install(&impressoras);

    // The existence check comes first, so pdftotext is run only on a file that is there.
    auto linhaNoArquivo = [](const QString& arquivo, const QString& linha) {
        return QFile::exists(arquivo) && textoPdf(arquivo, 1).contains(linha.simplified());
    };
    struct Caso {
        const char* nome;
        std::function<void(TBolTitulo&)> operacao;
        bool naPadrao, naListada;
    };
    // "I" and "Imprimir" both print. The origin is compared with regard to case: "a" counts as
    // somewhere else than "A".
    const Caso casos[] = {
        {"Imprimir prints on the default printer", [](TBolTitulo& t) { t.Imprimir(); }, true, false},
        {"I from anywhere but A takes the first PDF printer",
         [this](TBolTitulo& t) { gera(t, QStringLiteral("Imprimir"), QStringLiteral("a")); }, false, true},
        {"I from A keeps the default printer",
         [this](TBolTitulo& t) { gera(t, QStringLiteral("I"), QStringLiteral("A")); }, true, false},
        {"no operation prints nothing", [this](TBolTitulo& t) { gera(t, QString(), QString()); }, false, false},
        {"other operations print nothing",
         [this](TBolTitulo& t) { gera(t, QStringLiteral("X"), QString()); }, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Output left by the case before would pass for this one's, so both files go first.
        QFile::remove(padrao);
        QFile::remove(listada);
        TBolTitulo t;
        preencheImpressao(t, kCaixa);
        c.operacao(t);
        const QString linha = t.CodigoBarra().LinhaDigitavel();
        EXPECT_EQ(linhaNoArquivo(padrao, linha), c.naPadrao);
        EXPECT_EQ(linhaNoArquivo(listada, linha), c.naListada);
    }
}

TEST_F(SaidaTest, PdfStaysWhenThePrintAfterItFails)
{
    // The folders in this path are never made, so the print to the default printer has to fail.
    qputenv("SKORV_PRINTER", QDir(pasta_.path()).filePath(QStringLiteral("sem/pasta/impressora.pdf")).toLocal8Bit());
    clock::pin(QDateTime(QDate(2026, 12, 14), QTime(16, 26, 10)));
    TBolTitulo t;
    preencheImpressao(t, kItau);
    QStringList mensagens;
    // The exception keeps the path from being returned, so the file is looked up below by the name
    // the pinned clock gives it.
    EXPECT_THROW(t.GerarPDF(QStringLiteral("I"), QStringLiteral("A"), mensagens), Exception);
    EXPECT_TRUE(QFile::exists(QDir(pasta_.path()).filePath(QStringLiteral("Tit123454521_114122026162610.pdf"))));
}

// The preview blocks its caller in a modal loop, so a timer does the user's part from inside it:
// find the window, note its name and texts, and close it. Both ways in are tried, Visualizar and
// GerarPDF.
TEST_F(SaidaTest, PreviewShowsTheBoletoUntilClosed)
{
    for (const bool peloPdf : {false, true}) {
        SCOPED_TRACE(peloPdf);
        TBolTitulo t;
        preencheImpressao(t, kBanestes);
        const QStringList esperados = paginas(t).allTexts();
        QString janela;
        QStringList vistos;
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // The window may not be up yet; the timer keeps running and tries again at the next
            // tick.
            if (!modal)
                return;
            // Stopped before the window is handled, so that this is done only once.
            espera.stop();
            janela = modal->objectName();
            if (auto* previa = modal->findChild<report::PreviewWidget*>(QStringLiteral("Preview"))) {
                // Read before closing, while the viewer still has its pages.
                vistos = previa->viewer().pages().allTexts();
                previa->closePreview();
            } else {
                // Some other modal window came up. Closing it lets the blocked call return; vistos
                // stays empty and the comparison below fails instead of the test hanging.
                modal->close();
            }
        });
        // Started before the call that blocks, since nothing after that call runs until the window
        // is closed.
        espera.start(10);
        if (peloPdf)
            EXPECT_FALSE(gera(t, QStringLiteral("Visualizar")).isEmpty());
        else
            t.Visualizar();
        EXPECT_EQ(janela, QStringLiteral("F_VisualizaBoleto"));
        EXPECT_EQ(vistos, esperados);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(SaidaTest, PicturesOfTheBoletoAndItsCompensationBand)
{
    TBolTitulo t;
    preencheImpressao(t, kHsbc);
    const QImage boleto = t.ImagemBoleto();
    EXPECT_EQ(boleto.depth(), 1);
    // A4 at 96 dots per inch: 210 mm are 793.7 pixels and 297 mm are 1122.5, taken as 794 and
    // 1123.
    EXPECT_EQ(boleto.size(), QSize(794, 1123));

    // Always the general layout, also for 399 without registration.
    impressao::TBoleto geral;
    impressao::TBolPreenchimento::PreencheBoleto(t, geral);
    // The expected page goes through the same threshold conversion to one bit; another dither
    // would turn grey edges differently and the pictures would not be equal.
    EXPECT_EQ(boleto, report::renderPage(geral.generate(), 0, 96)
                          .convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));

    const QImage ficha = t.ImagemFichaCompensacao();
    EXPECT_EQ(ficha.depth(), 1);
    // The band is the page from row 719 down, which leaves 404 rows at full width.
    EXPECT_EQ(ficha.size(), QSize(794, 1123 - 719));
    // The bars are in it, near its bottom: a row crossing them changes
    // colour once per element.
    const QImage linha = ficha.copy(0, ficha.height() - 30, ficha.width(), 1).convertToFormat(QImage::Format_Grayscale8);
    // A whole code has 227 elements. The lower limit is enough to tell bars from a row of text or
    // rules.
    EXPECT_GE(corridas(linha).size(), 200);
    // And the band's top is its first rule: nothing of the receipt above.
    EXPECT_LT(corridas(ficha.copy(0, 0, ficha.width(), 1).convertToFormat(QImage::Format_Grayscale8)).size(), 3);
}

// The printing is registered for the class, not for one title. Without it a title can still be
// created and filled, but both the PDF and the picture raise.
TEST_F(SaidaTest, OperationsRaiseUntilThePrintingIsRegistered)
{
    TBolTitulo::RegistraImpressao(nullptr);
    TBolTitulo t;
    preencheImpressao(t, kItau);
    QStringList mensagens;
    EXPECT_THROW(t.GerarPDF(QString(), QString(), mensagens), Exception);
    EXPECT_THROW(t.ImagemBoleto(), Exception);
}

} // namespace
