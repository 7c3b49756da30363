/*
 * Pads, filters and converts text, computes check digits and rounds numbers, with results that
 * depend on the arguments alone. The public routines are thin layers over the helpers in the
 * unnamed namespace, whose tables are constant. Check digits come in two manners: digitoOuErro
 * makes validation raise on a character that is not a digit, while digitoOuZero and the skipping
 * in DigitoModulo10ou11 tolerate it. The padding routines rely on ReplicaCaractere accepting
 * negative counts.
 */
#include "frame/Rotinas.h"

#include "platform/core/errors.h"

#include <array>
#include <cmath>

namespace {

constexpr QChar kBlank = u' ';

// Reads one character as its digit value; the check-digit routines that
// validate typed codes refuse anything else, as a typed number would.
int digitoOuErro(QChar c)
{
    if (c < u'0' || c > u'9')
        throw skorv::EInvalidInteger(QString(c));
    return c.unicode() - u'0';
}

int digitoOuZero(QChar c)
{
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

// Modulo-11 digit of the 44 barcode digits, position 5 (index 4) left out:
// weights 2..9 repeating from position 44 leftwards.
int digitoModulo11Barras(const std::array<int, 44>& digitos)
{
    int soma = 0;
    int peso = 2;
    for (int i = 43; i >= 0; --i) {
        // The skipped position does not use up a weight: index 5 has weight 8 and index 3 goes on
        // with 9.
        if (i == 4)
            continue;
        soma += digitos[i] * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so they become 1;
    // remainder 10 gives 1 anyway. The result is therefore 1 to 9, and a barcode with 0 in
    // position 5 never validates.
    return (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
}

// Check digit of one typeable-line field: weights 2,1,2,1... from the right,
// products above 9 reduced to the sum of their digits.
int digitoCampoLinha(const QString& linha, int inicio, int tamanho)
{
    // For "123456789" the reduced products from the right are 9, 8, 5, 6, 1, 4, 6, 2 and 2; they
    // add up to 43, so the digit is 10 - 3 = 7.
    int soma = 0;
    int peso = 2;
    for (int i = inicio + tamanho - 1; i >= inicio; --i) {
        const int digito = i < linha.size() ? digitoOuErro(linha.at(i)) : 0;
        int produto = digito * peso;
        if (produto > 9)
            produto = produto / 10 + produto % 10;
        soma += produto;
        peso = peso == 2 ? 1 : 2;
    }
    const int resto = soma % 10;
    return resto == 0 ? 0 : 10 - resto;
}

QString completaEsquerda(const QString& texto, int largura, QChar pad)
{
    // The fill is measured before trimming, so outer blanks shorten the result: " 123" at width 7
    // gets three zeros and ends with six characters.
    return ReplicaCaractere(pad, largura - int(texto.size())) + RetiraEspacos(texto);
}

QString formataDigitos(const QString& texto, int largura)
{
    QString digitos = SomenteNumeros(texto);
    int zeros = 0;
    // Leading zeros go first so that they cannot push the result past the width; the last digit
    // stays even when it is 0. At width 8, "0000000012-3" becomes "00000123", and a text without
    // digits becomes eight zeros.
    while (zeros < digitos.size() - 1 && digitos.at(zeros) == u'0')
        ++zeros;
    digitos.remove(0, zeros);
    if (digitos.isEmpty())
        digitos = QStringLiteral("0");
    return ReplicaCaractere(u'0', largura - int(digitos.size())) + digitos;
}

// Replacement of RetiraAcentos for the Latin-1 range (0 = unchanged).
constexpr std::array<char16_t, 256> tabelaAcentos()
{
    // Indexed by character code and built at compile time. The entries do not overlap, so their
    // order is free; a code left at 0 passes through semAcento unchanged.
    std::array<char16_t, 256> t{};
    auto faixa = [&t](int de, int ate, char16_t para) {
        for (int c = de; c <= ate; ++c)
            t[c] = para;
    };
    for (int c : {34, 39, 163, 164, 169, 172, 177, 182, 188, 189, 190, 191, 222, 247, 254})
        t[c] = u' ';
    t[161] = u'I';
    t[162] = t[231] = u'c';
    t[165] = t[253] = t[255] = u'y';
    t[166] = t[170] = u'a';
    faixa(224, 230, u'a');
    t[167] = t[176] = t[186] = t[248] = u'o';
    faixa(242, 246, u'o');
    t[178] = u'2';
    t[179] = u'3';
    t[181] = u'u';
    faixa(249, 251, u'u');
    faixa(192, 198, u'A');
    t[199] = u'C';
    faixa(200, 203, u'E');
    faixa(204, 207, u'I');
    t[208] = u'D';
    t[209] = u'N';
    faixa(210, 214, u'O');
    t[216] = u'O';
    faixa(217, 219, u'U');
    t[221] = u'Y';
    t[223] = u'b';
    faixa(232, 235, u'e');
    faixa(236, 239, u'i');
    t[241] = u'n';
    return t;
}

char16_t semAcento(char16_t c)
{
    static constexpr auto tabela = tabelaAcentos();
    if (c < 256)
        return tabela[c] ? tabela[c] : c;
    switch (c) {
    case 338: return u'R';  // Œ
    case 339:               // œ
    case 352: return u'S';  // Š
    case 376: return u'Y';  // Ÿ
    case 381: return u'Z';  // Ž
    case 382: return u'z';  // ž
    case 402: return u'f';  // ƒ
    case 8221:              // ”
    case 8224:              // †
    case 8225: return u' '; // ‡
    default: return c;
    }
}

const char16_t* const kMeses[12] = {
    u"Janeiro", u"Fevereiro", u"Março", u"Abril", u"Maio", u"Junho",
    u"Julho", u"Agosto", u"Setembro", u"Outubro", u"Novembro", u"Dezembro",
};

} // namespace

QString RetiraEspacos(const QString& texto)
{
    return RetiraEspacosEsquerda(RetiraEspacosDireita(texto));
}

QString RetiraEspacosEsquerda(const QString& texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto.at(i) == kBlank)
        ++i;
    return texto.mid(i);
}

QString RetiraEspacosDireita(const QString& texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1) == kBlank)
        --n;
    return texto.left(n);
}

QString ReplicaCaractere(QChar caractere, int quantidade)
{
    // A text longer than the wanted width reaches this as a negative count and simply gets no
    // fill.
    return quantidade > 0 ? QString(quantidade, caractere) : QString();
}

QString CompletaZerosEsquerda(const QString& texto, int largura)
{
    return completaEsquerda(texto, largura, u'0');
}

QString CompletaBrancosEsquerda(const QString& texto, int largura)
{
    return completaEsquerda(texto, largura, kBlank);
}

QString SomenteNumeros(const QString& texto)
{
    return SomenteNumeros(QStringView(texto));
}

QString SomenteNumeros(QStringView texto)
{
    // Sized for the case where the whole text is digits; the truncate below drops the tail that
    // was never written.
    QString out(texto.size(), Qt::Uninitialized);
    QChar* p = out.data();
    qsizetype n = 0;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9')
            p[n++] = c;
    out.truncate(n);
    return out;
}

QString Espacos(int quantidade)
{
    return ReplicaCaractere(kBlank, quantidade);
}

QString NomeMes(int mes)
{
    if (mes < 1 || mes > 12)
        return {};
    return QString::fromUtf16(kMeses[mes - 1]);
}

DataHoraDecomposta DecompoeDataHora(const QDateTime& dataHora)
{
    const QDate d = dataHora.date();
    const QTime t = dataHora.time();
    DataHoraDecomposta r;
    r.ano = quint16(d.year());
    r.mes = quint16(d.month());
    r.dia = quint16(d.day());
    r.hora = quint16(t.hour());
    r.minuto = quint16(t.minute());
    r.segundo = quint16(t.second());
    r.milissegundo = quint16(t.msec());
    return r;
}

char16_t SemAcento(char16_t c)
{
    return semAcento(c);
}

QString RetiraAcentos(const QString& texto)
{
    // Most texts have nothing to replace and come back as they are, uncopied.
    const QChar* p = texto.constData();
    const qsizetype n = texto.size();
    qsizetype i = 0;
    // Stops at the first character that changes. The second loop resumes there, since what
    // precedes it is already right.
    while (i < n && semAcento(p[i].unicode()) == p[i].unicode())
        ++i;
    if (i == n)
        return texto;
    QString out = texto;
    // data() detaches out from the shared buffer, so the caller's text is not altered.
    QChar* q = out.data();
    for (; i < n; ++i)
        q[i] = QChar(semAcento(q[i].unicode()));
    return out;
}

QString FormataDigitos15(const QString& texto)
{
    return formataDigitos(texto, 15);
}

QString FormataDigitos8(const QString& texto)
{
    return formataDigitos(texto, 8);
}

QString TrocaCaractere(const QString& texto, QChar de, QChar para)
{
    QString out = texto;
    out.replace(de, para);
    return out;
}

bool ValidaCodigoBarras(const QString& codigo)
{
    std::array<int, 44> digitos{};
    for (qsizetype i = 0; i < codigo.size(); ++i) {
        const int d = digitoOuErro(codigo.at(i));
        // Characters after the 44th must still be digits but do not enter the sum.
        if (i < 44)
            digitos[i] = d;
    }
    return digitoModulo11Barras(digitos) == digitos[4];
}

int DigitoCodigoBarras(const QString& codigo)
{
    const QString texto = codigo.trimmed().left(44);
    // The zero fill stands in for the padding of short codes. Position 5 is ignored by the sum, so
    // the caller may leave a placeholder there.
    std::array<int, 44> digitos{};
    for (qsizetype i = 0; i < texto.size(); ++i)
        digitos[i] = digitoOuZero(texto.at(i));
    return digitoModulo11Barras(digitos);
}

bool ValidaLinhaDigitavel(const QString& linha)
{
    // Checks the whole line beforehand, because the && chain below stops at the first wrong field
    // and would not reach a bad character further on.
    for (QChar c : linha)
        digitoOuErro(c);
    auto digitoEm = [&linha](int posicao) {
        return posicao <= linha.size() ? digitoOuErro(linha.at(posicao - 1)) : 0;
    };
    // The fields are positions 1 to 9, 11 to 20 and 22 to 31, each followed by its digit. Later
    // positions are not compared.
    return digitoCampoLinha(linha, 0, 9) == digitoEm(10)
        && digitoCampoLinha(linha, 10, 10) == digitoEm(21)
        && digitoCampoLinha(linha, 21, 10) == digitoEm(32);
}

QString DigitoModulo11Base7(const QString& texto)
{
    static constexpr int kPesos[7] = {2, 7, 6, 5, 4, 3, 2};
    const QString numero = CompletaZerosEsquerda(texto, 7);
    int soma = 0;
    for (int i = 0; i < 7; ++i) {
        // Padding can leave fewer than seven characters when the text had outer blanks. Of a
        // longer text only the first seven count.
        if (i >= numero.size())
            throw skorv::EInvalidInteger(QString());
        soma += digitoOuErro(numero.at(i)) * kPesos[i];
    }
    // "1234567" sums to 106, remainder 7, digit 4. Remainders 0 and 1 both give "0", so the result
    // stays one digit.
    const int r = soma % 11;
    return QString::number(r <= 1 ? 0 : 11 - r);
}

int DigitoModulo10ou11(const QString& texto, int modulo)
{
    if (modulo != 10 && modulo != 11)
        return 0;
    int soma = 0;
    int peso = 2;
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        const QChar c = texto.at(i);
        // A separator does not advance the weight, so "12-3" and "123" give the same digit.
        if (c < u'0' || c > u'9')
            continue;
        const int produto = (c.unicode() - u'0') * peso;
        if (modulo == 10) {
            // A product is at most 18, so adding its two digits is enough. "123" gives 6 + 2 + 2 =
            // 10, digit 0.
            soma += produto / 10 + produto % 10;
            peso = peso == 2 ? 1 : 2;
        } else {
            soma += produto;
            peso = peso == 9 ? 2 : peso + 1;
        }
    }
    const int r = soma % modulo;
    if (r == 0)
        return 0;
    if (modulo == 10)
        return 10 - r;
    // Remainder 1 would give 10 and becomes 0 here, whereas the barcode digit turns it into 1. By
    // modulus 11, "123" sums to 16, remainder 5, digit 6.
    return r == 1 ? 0 : 11 - r;
}

double ArredondaDecimais(quint8 casas, double valor)
{
    const double potencia = std::pow(10.0, casas);
    const double escalado = valor * potencia;
    double inteiro = std::floor(escalado);
    const double fracao = escalado - inteiro;
    // floor keeps the fraction from being negative, so one test serves both signs: with no
    // decimals, 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. fmod keeps the sign of an odd negative
    // number, hence the comparison with 0 and not with 1.
    if (fracao > 0.5 || (fracao == 0.5 && std::fmod(inteiro, 2.0) != 0))
        inteiro += 1;
    return inteiro / potencia;
}

double TruncaDecimais(quint8 casas, double valor)
{
    const double potencia = std::pow(10.0, casas);
    // A scaled value less than half a billionth below a whole number counts as that number; 0.579
    // at two places scales to 57.9 and is still cut to 0.57.
    const double escalado = std::round(valor * potencia * 1e9) / 1e9;
    return std::trunc(escalado) / potencia;
}
