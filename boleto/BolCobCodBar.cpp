#include "boleto/BolCobCodBar.h"

#include "boleto/BolRotinas.h"

namespace skorv::boleto {
namespace {

constexpr const char* kLarguras[10] = {"00110", "10001", "01001", "11000", "00101",
                                       "10100", "01100", "00011", "10010", "01010"};

// Five digits, ".", the rest and its check digit, then a blank.
char16_t* campoLinha(char16_t* o, const char16_t* parte, qsizetype n)
{
    for (qsizetype i = 0; i < 5; ++i)
        *o++ = parte[i];
    *o++ = u'.';
    for (qsizetype i = 5; i < n; ++i)
        *o++ = parte[i];
    *o++ = char16_t(u'0' + DigitoModulo10(QStringView(parte, n)));
    *o++ = u' ';
    return o;
}

// The line of a complete barcode, written straight into its text.
QString linhaDe44(QStringView c)
{
    const char16_t* d = c.utf16();
    char16_t primeiro[9];
    for (int i = 0; i < 4; ++i)
        primeiro[i] = d[i];
    for (int i = 0; i < 5; ++i)
        primeiro[4 + i] = d[19 + i];

    QString linha(54, Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(linha.data());
    o = campoLinha(o, primeiro, 9);
    o = campoLinha(o, d + 24, 10);
    o = campoLinha(o, d + 34, 10);
    *o++ = d[4];
    *o++ = u' ';
    for (int i = 5; i < 19; ++i)
        *o++ = d[i];
    return linha;
}

// "Erro" in a 5 x 7 pixel face of its own, so that the picture comes out the
// same with or without the fonts of a window system.
constexpr const char* kErro[7] = {
    "##### ..... ..... .....",
    "#.... ..... ..... .....",
    "#.... #.##. #.##. .###.",
    "####. ##..# ##..# #...#",
    "#.... #.... #.... #...#",
    "#.... #.... #.... #...#",
    "##### #.... #.... .###.",
};

// The picture of a code that cannot be drawn: white, as high as the bars,
// "Erro" written in black at its top left corner.
QImage imagemErro()
{
    QImage imagem(TBolCobCodBar::LarguraErro, TBolCobCodBar::AlturaBarras, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < TBolCobCodBar::LarguraErro; ++x)
            if (kErro[y][x] == '#')
                imagem.setPixel(x, y, qRgb(0, 0, 0));
    return imagem;
}

} // namespace

QString TBolCobCodBar::LinhaDigitavel() const
{
    // Composed in a buffer: the line is made for every boleto a batch prints.
    const QStringView c = Codigo;
    if (c.size() == 44)
        return linhaDe44(c);
    char16_t linha[60];
    qsizetype n = 0;
    auto copia = [&](QStringView parte) {
        for (const QChar ch : parte)
            linha[n++] = ch.unicode();
    };
    // Five digits, ".", the rest and its check digit, then a blank.
    auto campo = [&](QStringView parte) {
        copia(parte.left(5));
        linha[n++] = u'.';
        copia(parte.mid(5));
        copia(Modulo10(parte));
        linha[n++] = u' ';
    };

    char16_t primeiro[9];
    qsizetype n1 = 0;
    for (const QChar ch : c.mid(0, 4))
        primeiro[n1++] = ch.unicode();
    for (const QChar ch : c.mid(19, 5))
        primeiro[n1++] = ch.unicode();
    const QStringView campo1(primeiro, n1);

    campo(campo1);
    campo(c.mid(24, 10));
    campo(c.mid(34, 10));
    copia(c.mid(4, 1));
    linha[n++] = u' ';
    copia(c.mid(5, 14));
    return QString(reinterpret_cast<const QChar*>(linha), n);
}

QString TBolCobCodBar::SequenciaBarras() const
{
    for (const QChar c : Codigo)
        if (c < u'0' || c > u'9')
            return QStringLiteral("Erro");

    const QString digitos = Codigo.size() % 2 ? QStringLiteral("0") + Codigo : Codigo;
    QString seq = QStringLiteral("0000");
    seq.reserve(4 + digitos.size() * 5 + 3);
    for (qsizetype i = 0; i + 1 < digitos.size(); i += 2) {
        const char* barras = kLarguras[digitos[i].unicode() - u'0'];
        const char* espacos = kLarguras[digitos[i + 1].unicode() - u'0'];
        for (int k = 0; k < 5; ++k) {
            seq += QLatin1Char(barras[k]);
            seq += QLatin1Char(espacos[k]);
        }
    }
    seq += QStringLiteral("100");
    return seq;
}

QImage TBolCobCodBar::Imagem() const
{
    const QString seq = SequenciaBarras();
    if (seq == QStringLiteral("Erro"))
        return imagemErro();

    int largura = 0;
    for (const QChar c : seq)
        largura += c == u'1' ? LarguraLarga : LarguraEstreita;

    QImage imagem(largura, AlturaBarras, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    const QRgb preto = qRgb(0, 0, 0);
    int x = 0;
    for (qsizetype i = 0; i < seq.size(); ++i) {
        const int w = seq[i] == u'1' ? LarguraLarga : LarguraEstreita;
        if (i % 2 == 0)
            for (int y = 0; y < AlturaBarras; ++y) {
                QRgb* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
                for (int k = 0; k < w; ++k)
                    linha[x + k] = preto;
            }
        x += w;
    }
    return imagem;
}

} // namespace skorv::boleto
