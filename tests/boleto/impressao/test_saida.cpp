// What leaves the layouts: PDF files checked with poppler's tools as a bank
// would read them, golden pictures, printing, preview and the pictures of
// the boleto.
#include "tests/boleto/impressao/impressao_fixtures.h"

#include "platform/core/errors.h"
#include "platform/report/printerservice.h"
#include "platform/report/previewwidget.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTimer>

using namespace skorv;
using namespace skorv::boleto;
using namespace skorv::boleto::test;

namespace {

const QString kSaida = QStringLiteral(SKORV_BINARY_DIR "/tests/boleto/impressao");

// A boleto as a clerk gets it: the typeable line on the receipt, a guarantor
// and the generated instruction lines.
void tituloCompleto(TBolTitulo& t, const DadosTitulo& d)
{
    preencheImpressao(t, d);
    t.Cedente.LinhaDigitavelRecibPagador = QStringLiteral("1");
    t.SacadoAvalista.Nome = QStringLiteral("Avalista Garantidor S.A.");
    t.SacadoAvalista.TipoInscricao = tiPessoaJuridica;
    t.SacadoAvalista.NumeroCPFCGC = QStringLiteral("98765432000110");
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.DataProtesto = QDate(2025, 12, 1);
    t.ValorMoraJuros = money::Currency::fromDouble(0.5);
    t.DataMoraJuros = d.vencimento.addDays(1);
}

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
constexpr double kPixelsDiferentes = 0.0001;

class SaidaTest : public ImpressaoTest {
protected:
    void SetUp() override
    {
        ImpressaoTest::SetUp();
        QDir().mkpath(kSaida);
        impressoraAnterior_ = qgetenv("SKORV_PRINTER");
        qunsetenv("SKORV_PRINTER");
    }
    void TearDown() override
    {
        report::PrinterService::install(nullptr);
        if (impressoraAnterior_.isEmpty())
            qunsetenv("SKORV_PRINTER");
        else
            qputenv("SKORV_PRINTER", impressoraAnterior_);
        ImpressaoTest::TearDown();
    }

    QString gera(TBolTitulo& t, const QString& operacao = QString(), const QString& origem = QStringLiteral("A"))
    {
        QStringList mensagens;
        return t.GerarPDF(operacao, origem, mensagens);
    }

    // The text pdftotext reads in a part of page `pagina`, in points from
    // the top left corner, blanks normalised.
    static QString textoPdf(const QString& pdf, int pagina, int y = 0, int altura = 842)
    {
        const QString n = QString::number(pagina);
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
        const QString base = QDir(trabalho_.path()).filePath(QStringLiteral("pagina"));
        QStringList args{QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
                         QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-png"),
                         QStringLiteral("-singlefile")};
        if (!parte.isNull())
            args << QStringLiteral("-x") << QString::number(parte.x()) << QStringLiteral("-y")
                 << QString::number(parte.y()) << QStringLiteral("-W") << QString::number(parte.width())
                 << QStringLiteral("-H") << QString::number(parte.height());
        executa(QStringLiteral("pdftoppm"), args << pdf << base);
        return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
    }

    static inline QTemporaryDir trabalho_;
    QByteArray impressoraAnterior_;
};

// Answers the list of printers; printing goes the usual way, so a name
// ending in ".pdf" receives the pages as a file.
class Impressoras : public report::PrinterService {
public:
    explicit Impressoras(QStringList nomes) : nomes_(std::move(nomes)) {}
    QStringList printerNames() const override { return nomes_; }

private:
    QStringList nomes_;
};

// Bars and spaces of one row of pixels from the first dark pixel on: the
// widths of the runs, alternating from a bar.
QList<int> corridas(const QImage& linha)
{
    QList<int> larguras;
    const uchar* p = linha.constScanLine(0);
    int x = 0;
    while (x < linha.width() && p[x] >= 128)
        ++x;
    while (x < linha.width()) {
        const bool escuro = p[x] < 128;
        int n = 0;
        while (x < linha.width() && (p[x] < 128) == escuro) {
            ++n;
            ++x;
        }
        if (x < linha.width() || escuro)
            larguras << n;
    }
    return larguras;
}

// Interleaved 2 of 5 read back from element widths (narrow under the
// threshold): the digits, or empty when the widths make no code.
QString decodifica(const QList<int>& larguras, int limiar)
{
    static const char* const padroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                            "10100", "01100", "00011", "10010", "01010"};
    auto digito = [&](const QString& padrao) {
        for (int d = 0; d < 10; ++d)
            if (padrao == QLatin1String(padroes[d]))
                return QChar(u'0' + d);
        return QChar();
    };
    if (larguras.size() < 7)
        return {};
    QString bits;
    for (int w : larguras)
        bits += w > limiar ? u'1' : u'0';
    if (!bits.startsWith(QStringLiteral("0000")) || !bits.endsWith(QStringLiteral("100")))
        return {};
    const QString meio = bits.mid(4, bits.size() - 7);
    if (meio.size() % 10)
        return {};
    QString digitos;
    for (qsizetype i = 0; i < meio.size(); i += 10) {
        QString barras, espacos;
        for (int k = 0; k < 5; ++k) {
            barras += meio[i + 2 * k];
            espacos += meio[i + 2 * k + 1];
        }
        const QChar a = digito(barras), b = digito(espacos);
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
        pagina.save(QDir(kSaida).filePath(nome + QStringLiteral(".png")));

        const QString caminho = QStringLiteral(SKORV_BOLETO_DATA_DIR "/") + nome + QStringLiteral(".png");
        const QImage golden = QImage(caminho).convertToFormat(QImage::Format_Grayscale8);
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
                const bool difere = std::abs(int(a[x]) - int(b[x])) > kToleranciaCinza;
                diferentes += difere;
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

} // namespace
