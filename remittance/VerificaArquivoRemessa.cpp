/*
 * Checks a written remittance file against the layout its bank expects and against the counters
 * kept while writing. VerificaArquivoRemessa reads the file back and gathers the counters;
 * FalhasArquivoRemessa does the checking on bytes alone, splitting the content into lines and
 * choosing a group of rules from the bank and layout. Line lengths come first, then the header,
 * the trailer and the quantities, and a bad header ends the check. Each step appends its messages
 * to one shared list, whose order is the order shown to the user.
 */
#include "remittance/VerificaArquivoRemessa.h"

#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "remittance/ArquivoRemessa.h"
#include "remittance/MensagemRemessa.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// The rule sets, not the banks: several banks share one. Fixo240 and PorLeiaute have their line
// lengths checked but no header, trailer or title count. A new value needs a case in each switch
// below.
enum class Grupo { Cnab240, Pagfor500, Unibanco320, Citibank, Fixo240, PorLeiaute };

// For most banks listed the code alone decides and the layout is ignored. Bank 237 is the
// exception, since it has one set of rules for 240 characters and another for 500.
Grupo grupoDoBanco(int banco, const QString& leiaute)
{
    switch (banco) {
    case 1:
    case 341:
    case 356:
    case 399:
        return Grupo::Cnab240;
    case 237:
        if (leiaute == u"CNAB 240")
            return Grupo::Cnab240;
        if (leiaute == u"CNAB 500")
            return Grupo::Pagfor500;
        return Grupo::PorLeiaute;
    case 409:
        return Grupo::Unibanco320;
    case 745:
        return Grupo::Citibank;
    case 33:
    case 756:
        return Grupo::Fixo240;
    default:
        return Grupo::PorLeiaute;
    }
}

int tamanhoPorLeiaute(const QString& leiaute)
{
    if (leiaute == u"CNAB 240")
        return 240;
    if (leiaute == u"CNAB 320")
        return 320;
    if (leiaute == u"CNAB 400")
        return 400;
    if (leiaute == u"CNAB 500")
        return 500;
    if (leiaute == u"CNAB 600")
        return 600;
    // An unlisted layout gives 0, which verificaTamanhos compares like a real length, so the first
    // line that is not empty is reported.
    return 0;
}

// Lines end with CR LF, a lone LF or a lone CR; a final line break does not
// open another line. The lines are views into the content.
std::vector<QByteArrayView> linhas(const QByteArray& conteudo)
{
    // The views point into conteudo, which must outlive the result and stay unchanged while it is
    // used.
    std::vector<QByteArrayView> r;
    const char* const comeco = conteudo.constData();
    const char* const fim = comeco + conteudo.size();
    r.reserve(size_t(conteudo.size() / 240 + 1));
    // The next carriage return and the next line feed, each found once.
    const auto proximo = [fim](const char* de, char c) {
        // Not found is reported as fim rather than null, so that the smaller of the two positions
        // is the next break and fim means there is none left.
        const void* p = std::memchr(de, c, size_t(fim - de));
        return p ? static_cast<const char*>(p) : fim;
    };
    const char* inicio = comeco;
    const char* cr = proximo(comeco, '\r');
    const char* lf = proximo(comeco, '\n');
    while (inicio < fim) {
        const char* quebra = std::min(cr, lf);
        if (quebra == fim)
            break;
        r.emplace_back(inicio, quebra - inicio);
        // A CR directly followed by LF is skipped as one break of two bytes. For "A", CR LF, "B",
        // CR, "C", LF the lines are A, B and C; the last break leaves inicio at fim and adds
        // nothing.
        inicio = quebra + (quebra == cr && quebra + 1 < fim && quebra[1] == '\n' ? 2 : 1);
        // A position is searched again only once it has been passed. Searching both after every
        // line would rescan the whole rest of a file that uses just one kind of break.
        if (cr < inicio)
            cr = proximo(inicio, '\r');
        if (lf < inicio)
            lf = proximo(inicio, '\n');
    }
    if (inicio < fim)
        r.emplace_back(inicio, fim - inicio);
    return r;
}

// M(line, p, n) read as a whole number; nothing when it is not all digits.
std::optional<qint64> numero(QByteArrayView linha, int posicao, int tamanho)
{
    // Positions count from 1, as in the layouts.
    const qsizetype de = posicao - 1;
    if (de < 0 || de >= linha.size() || tamanho <= 0)
        return std::nullopt;
    // A field that runs past the end of the line is cut there and the digits present are still
    // read: 6 characters from position 315 of a 318-character line give a 4-digit number.
    const QByteArrayView campo = linha.sliced(de, std::min<qsizetype>(tamanho, linha.size() - de));
    qint64 n = 0;
    for (char c : campo) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// A field that could not be read equals no expected value, so callers need no separate test for
// it.
bool igual(const std::optional<qint64>& lido, qint64 esperado) { return lido && *lido == esperado; }

char caractere(QByteArrayView linha, int posicao)
{
    // The zero byte stands for a missing position and differs from each record digit it is
    // compared with, so an empty or short line fails those tests.
    return posicao >= 1 && posicao <= linha.size() ? linha[posicao - 1] : '\0';
}

const QString kHeaderArquivo = QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!");
const QString kFaltaTrailer =
    QStringLiteral("Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!");
const QString kFaltandoLinhas = QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!");
const QString kQuantidadeTitulos =
    QStringLiteral("A quantidade de títulos que deveriam ser enviados ao banco,\nnão confere com a quantidade gerada!");

QString trailerNaLinha(qsizetype n)
{
    return QStringLiteral("Problemas com o registro Trailler(linha %1)! Tente gerá-lo novamente!").arg(n);
}

void verificaTamanhos(const std::vector<QByteArrayView>& ls, Grupo grupo, const QString& leiaute, QStringList& falhas)
{
    // An empty result means that the line has no length to check, which happens for Citibank lines
    // that start with neither PAY nor TRL.
    auto esperado = [&](QByteArrayView linha) -> std::optional<qsizetype> {
        switch (grupo) {
        case Grupo::Cnab240:
        case Grupo::Fixo240:
            return 240;
        case Grupo::Pagfor500:
            return 500;
        case Grupo::Unibanco320:
            return 320;
        case Grupo::Citibank:
            if (linha.startsWith("PAY"))
                return 600;
            if (linha.startsWith("TRL"))
                return 100;
            return std::nullopt;
        case Grupo::PorLeiaute:
            return tamanhoPorLeiaute(leiaute);
        }
        return std::nullopt;
    };
    auto falha = [&](qsizetype n) {
        falhas << QStringLiteral("Arquivo com erro na linha %1 (Tamanho inválido).\nTente gerá-lo novamente!").arg(n);
    };
    // A file without lines has no valid first line.
    if (ls.empty()) {
        falha(1);
        return;
    }
    for (std::size_t i = 0; i < ls.size(); ++i) {
        const auto tamanho = esperado(ls[i]);
        if (tamanho && ls[i].size() != *tamanho) {
            // Reports the first wrong line and stops, since one misplaced break would otherwise
            // bring a message for many of the lines after it.
            falha(qsizetype(i) + 1);
            return;
        }
    }
}

// True when the header passed (or the group has no header check).
bool verificaHeader(const std::vector<QByteArrayView>& ls, Grupo grupo, int banco, QStringList& falhas)
{
    const QByteArrayView primeira = ls.empty() ? QByteArrayView() : ls[0];
    switch (grupo) {
    case Grupo::Cnab240: {
        // Positions 1 to 3 hold the bank and position 8 the kind of record: 0 opens the file and
        // 1, on the second line, opens the batch.
        if (ls.empty() || !igual(numero(primeira, 1, 3), banco) || caractere(primeira, 8) != '0') {
            falhas << kHeaderArquivo;
            return false;
        }
        const QByteArrayView segunda = ls.size() > 1 ? ls[1] : QByteArrayView();
        if (ls.size() < 2 || !igual(numero(segunda, 1, 3), banco) || caractere(segunda, 8) != '1') {
            falhas << QStringLiteral("Problemas com o Header do Lote, tente gerá-lo novamente!");
            return false;
        }
        return true;
    }
    case Grupo::Pagfor500:
        // The sequence number sits in the last six characters of the line, here 495 to 500 and in
        // the 320-character layout 315 to 320. The header must be record 1.
        if (caractere(primeira, 1) != '0' || !igual(numero(primeira, 495, 6), 1)) {
            falhas << kHeaderArquivo;
            return false;
        }
        return true;
    case Grupo::Unibanco320:
        if (caractere(primeira, 1) != '0' || !igual(numero(primeira, 315, 6), 1)) {
            falhas << QStringLiteral("Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!");
            return false;
        }
        return true;
    case Grupo::Citibank:
    case Grupo::Fixo240:
    case Grupo::PorLeiaute:
        return true;
    }
    return true;
}

void verificaTrailer(const std::vector<QByteArrayView>& ls, Grupo grupo, int banco, QStringList& falhas)
{
    const qsizetype n = qsizetype(ls.size());
    const QByteArrayView ultima = ls.empty() ? QByteArrayView() : ls.back();
    switch (grupo) {
    case Grupo::Cnab240:
        if (caractere(ultima, 8) != '9')
            falhas << (banco == 1 || banco == 399 ? kFaltaTrailer : trailerNaLinha(n));
        break;
    case Grupo::Pagfor500:
        if (caractere(ultima, 1) != '9')
            falhas << kFaltaTrailer;
        else if (!igual(numero(ultima, 495, 6), n))
            falhas << kFaltandoLinhas;
        break;
    case Grupo::Unibanco320:
        if (caractere(ultima, 1) != '9')
            falhas << trailerNaLinha(n);
        else if (!igual(numero(ultima, 315, 6), n))
            falhas << kFaltandoLinhas;
        break;
    case Grupo::Citibank:
        // Here the trailer carries a count that leaves itself out: a file of 10 lines must say 9.
        if (!ultima.startsWith("TRL"))
            falhas << trailerNaLinha(n);
        else if (!igual(numero(ultima, 4, 15), n - 1))
            falhas << kFaltandoLinhas;
        break;
    case Grupo::Fixo240:
    case Grupo::PorLeiaute:
        break;
    }
}

void verificaQuantidades(qsizetype n, Grupo grupo, int banco, const ContadoresRemessa& c, QStringList& falhas)
{
    switch (grupo) {
    case Grupo::Cnab240:
        // How the counters combine depends on the group. Here the record count includes the
        // control records, so 12 records with 2 of control must match 10 titles.
        if (c.registrosRemessa - c.registrosControle != c.titulos)
            falhas << (banco == 1 ? QStringLiteral("A quantidade de títulos/lançamentos que deveriam ser enviados ao "
                                                   "banco,\nnão confere com a quantidade gerada!")
                                  : kQuantidadeTitulos);
        break;
    case Grupo::Pagfor500:
        // The two lines taken off are the header and the trailer, so this layout has to keep one
        // line per title.
        if (double(n - 2) != c.titulos)
            falhas << kQuantidadeTitulos;
        break;
    case Grupo::Unibanco320:
        // In this group the two counters are added, not subtracted.
        if (c.registrosRemessa + c.registrosControle != c.titulos)
            falhas << kQuantidadeTitulos;
        break;
    case Grupo::Citibank:
    case Grupo::Fixo240:
    case Grupo::PorLeiaute:
        break;
    }
    const QString formato = QStringLiteral("0.00");
    // Compared as text with two decimals, because a sum of doubles can differ from the total far
    // below a cent: 0.1 + 0.2 and 0.3 both give 0.30. This test runs for every group.
    if (skorv::fmt::formatFloat(formato, c.somaValores) != skorv::fmt::formatFloat(formato, c.valorTotal))
        falhas << QStringLiteral("O Valor Total a Pagar não confere com a soma \ndos valores de pagamento de cada título!");
}

} // namespace

QStringList FalhasArquivoRemessa(const QByteArray& conteudo, int codigoBanco, const QString& leiaute,
                                 const ContadoresRemessa& contadores)
{
    const std::vector<QByteArrayView> ls = linhas(conteudo);
    const Grupo grupo = grupoDoBanco(codigoBanco, leiaute);
    QStringList falhas;
    verificaTamanhos(ls, grupo, leiaute, falhas);
    // Without a good header the later checks would mostly repeat the same trouble, so the list
    // ends here. A wrong line length does not stop the check.
    if (!verificaHeader(ls, grupo, codigoBanco, falhas))
        return falhas;
    verificaTrailer(ls, grupo, codigoBanco, falhas);
    verificaQuantidades(qsizetype(ls.size()), grupo, codigoBanco, contadores, falhas);
    return falhas;
}

QStringList VerificaArquivoRemessa(TLotePagamentoEletronico& lote, TControleRemessa& controle)
{
    QFile arquivo(ArquivoRemessa.nome());
    if (!arquivo.open(QIODevice::ReadOnly))
        throw skorv::Exception(QStringLiteral("Não foi possível abrir o arquivo %1: %2")
                                   .arg(arquivo.fileName(), arquivo.errorString()));
    // Read whole and closed before the message boxes, so the file is not held open while the user
    // answers them.
    const QByteArray conteudo = arquivo.readAll();
    arquivo.close();

    ContadoresRemessa c;
    c.somaValores = controle.SomaValoresRemessa;
    c.valorTotal = controle.ValorTotalRemessa;
    c.registrosControle = controle.QuantidadeRegistrosControle;
    c.registrosRemessa = controle.QuantidadeRegistrosRemessa;
    // The title count comes from a global, unlike the other four values, which come from controle.
    // Both must still hold the figures of the run that wrote this file.
    c.titulos = QuantidadeTitulosRemessa;
    auto& cabecalho = lote.Q_Pagamento;
    const QStringList falhas =
        FalhasArquivoRemessa(conteudo, int(cabecalho.fieldByName(QStringLiteral("codigo_banco")).asFloat()),
                             cabecalho.fieldByName(QStringLiteral("LEIAUTE_PAGFOR")).asString(), c);
    for (const QString& falha : falhas) {
        remessa::Informa(falha);
        ErroArquivoRemessa = 1;
    }
    return falhas;
}
