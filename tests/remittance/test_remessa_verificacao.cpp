// The file check that decides whether a written remittance file may be booked.
#include "remittance/VerificaArquivoRemessa.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A line of `tamanho` blanks with texts put at positions counted from 1.
QByteArray linha(int tamanho, std::initializer_list<std::pair<int, const char*>> campos = {})
{
    // The line starts at its full width and each text overwrites as many blanks as it has bytes,
    // so the width holds as long as the text ends inside it. A text running past the end would
    // lengthen the line and turn a good record into a length fault.
    QByteArray l(tamanho, ' ');
    for (const auto& [posicao, texto] : campos)
        l.replace(posicao - 1, qstrlen(texto), texto);
    return l;
}

QByteArray arquivo(const QList<QByteArray>& linhas)
{
    // The last line gets its CR LF too, and an empty list gives an empty array.
    QByteArray a;
    for (const QByteArray& l : linhas)
        a += l + "\r\n";
    return a;
}

// The expected messages are compared as whole strings, line breaks and accents included, so any
// change of wording in the check must be repeated here.
const QString kTamanho3 = QStringLiteral("Arquivo com erro na linha 3 (Tamanho inválido).\nTente gerá-lo novamente!");
const QString kTamanho1 = QStringLiteral("Arquivo com erro na linha 1 (Tamanho inválido).\nTente gerá-lo novamente!");
const QString kHeader = QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!");
const QString kFaltaTrailer =
    QStringLiteral("Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!");
const QString kFaltandoLinhas = QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!");
const QString kQuantidade =
    QStringLiteral("A quantidade de títulos que deveriam ser enviados ao banco,\nnão confere com a quantidade gerada!");
// The space before the line break is part of the expected message.
const QString kTotal = QStringLiteral("O Valor Total a Pagar não confere com a soma \ndos valores de pagamento de cada título!");

// Sum and total both default to 10, so the amounts agree unless a case sets them apart, and a case
// about lines or titles cannot fail on its totals.
ContadoresRemessa contadores(double titulos, double registros = 0, double controle = 0, double soma = 10,
                             double total = 10)
{
    ContadoresRemessa c;
    c.titulos = titulos;
    c.registrosRemessa = registros;
    c.registrosControle = controle;
    c.somaValores = soma;
    c.valorTotal = total;
    return c;
}

// Four lines whose kind is the character at position 8: 0, 1, 3 and the trailer's. Passing 239 for
// `tamanhoLinha3` shortens only the third line, by one blank at its end.
QByteArray cnab240(int banco, int tamanhoLinha3 = 240, char trailer = '9')
{
    // Held in a named variable because the lines below take raw pointers into it. Bank 1 becomes
    // "001".
    const QByteArray b = QByteArray::number(banco).rightJustified(3, '0');
    return arquivo({linha(240, {{1, b.constData()}, {8, "0"}}), linha(240, {{1, b.constData()}, {8, "1"}}),
                    linha(tamanhoLinha3, {{1, b.constData()}, {8, "3"}}),
                    linha(240, {{1, b.constData()}, {8, QByteArray(1, trailer).constData()}})});
}

// Five lines numbered at 495-500, three of them of kind "1". The passing case therefore states 3
// titles and a trailer number of "000005"; "000004" disagrees with the five lines present.
QByteArray pagfor(const char* trailer495, char tipoTrailer = '9', const char* header495 = "000001")
{
    return arquivo({linha(500, {{1, "0"}, {495, header495}}), linha(500, {{1, "1"}, {495, "000002"}}),
                    linha(500, {{1, "1"}, {495, "000003"}}), linha(500, {{1, "1"}, {495, "000004"}}),
                    linha(500, {{1, QByteArray(1, tipoTrailer).constData()}, {495, trailer495}})});
}

// The trailer's quantity covers the four PAY lines and not itself: a quantity of 4 passes, and 5
// is reported as missing lines.
QByteArray citibank(const char* quantidade)
{
    QList<QByteArray> ls;
    for (int i = 0; i < 4; ++i)
        ls << linha(600, {{1, "PAY"}});
    ls << linha(100, {{1, "TRL"}, {4, quantidade}});
    return arquivo(ls);
}

// The trailer repeats the number of lines, its own included: "000003" fits the three lines and
// "000002" does not.
QByteArray unibanco(const char* trailer315)
{
    return arquivo({linha(320, {{1, "0"}, {315, "000001"}}), linha(320, {{1, "2"}, {315, "000002"}}),
                    linha(320, {{1, "9"}, {315, trailer315}})});
}

struct Caso {
    const char* nome;
    QByteArray conteudo;
    int banco;
    const char* leiaute;
    ContadoresRemessa contadores;
    // Messages in the order in which the check must report them; an empty list means that no fault
    // is expected.
    QStringList falhas;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// `Caso`. A failing case is then shown by its name.
void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

const Caso kCasos[] = {
    {"cnab240_ok", cnab240(341), 341, "CNAB 240", contadores(1, 4, 3), {}},
    // The length fault does not stop the later stages; the header is fine.
    {"cnab240_linha3_curta", cnab240(341, 239), 341, "CNAB 240", contadores(1, 4, 3), {kTamanho3}},
    {"cnab240_trailer_banco_do_brasil", cnab240(1, 240, '5'), 1, "CNAB 240", contadores(1, 4, 3), {kFaltaTrailer}},
    {"cnab240_trailer_itau", cnab240(341, 240, '5'), 341, "CNAB 240", contadores(1, 4, 3),
     {QStringLiteral("Problemas com o registro Trailler(linha 4)! Tente gerá-lo novamente!")}},
    {"cnab240_quantidade_banco_do_brasil", cnab240(1), 1, "CNAB 240", contadores(2, 4, 3),
     {QStringLiteral("A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\nnão confere com a "
                     "quantidade gerada!")}},
    // A header fault ends the check: the totals are not compared.
    {"cnab240_header_de_outro_banco", cnab240(237), 341, "CNAB 240", contadores(1, 4, 3, 10, 99), {kHeader}},
    {"cnab240_header_e_tamanho", cnab240(237, 239), 341, "CNAB 240", contadores(1, 4, 3, 10, 99), {kTamanho3, kHeader}},
    {"bradesco_cnab240_header_de_lote",
     arquivo({linha(240, {{1, "237"}, {8, "0"}}), linha(240, {{1, "237"}, {8, "3"}}), linha(240, {{1, "237"}, {8, "9"}})}),
     237, "CNAB 240", contadores(1, 3, 2), {QStringLiteral("Problemas com o Header do Lote, tente gerá-lo novamente!")}},
    // An empty file has no first line: a length fault, then a header fault.
    {"arquivo_vazio", QByteArray(), 1, "CNAB 240", contadores(0), {kTamanho1, kHeader}},
    {"banco_sem_leiaute", cnab240(104), 104, "", contadores(0), {kTamanho1}},
    {"banco_104_cnab240", cnab240(104), 104, "CNAB 240", contadores(0, 0, 0, 10, 11), {kTotal}},
    {"fixo_240_sem_registros", cnab240(33, 240, ' '), 33, "CNAB 240", contadores(7), {}},
    {"pagfor_ok", pagfor("000005"), 237, "CNAB 500", contadores(3), {}},
    {"pagfor_sem_trailer", pagfor("000005", '1'), 237, "CNAB 500", contadores(3), {kFaltaTrailer}},
    {"pagfor_linhas_faltando", pagfor("000004"), 237, "CNAB 500", contadores(3), {kFaltandoLinhas}},
    {"pagfor_contagem_sem_digitos", pagfor("00000X"), 237, "CNAB 500", contadores(3), {kFaltandoLinhas}},
    {"pagfor_header_sem_digitos", pagfor("000005", '9', "0000 1"), 237, "CNAB 500", contadores(3), {kHeader}},
    {"pagfor_quantidade", pagfor("000005"), 237, "CNAB 500", contadores(2), {kQuantidade}},
    {"pagfor_em_outro_leiaute_mede_pelo_nome", pagfor("000005"), 237, "PAGFOR", contadores(3), {kTamanho1}},
    {"unibanco_ok", unibanco("000003"), 409, "", contadores(3, 1, 2), {}},
    {"unibanco_linhas_faltando", unibanco("000002"), 409, "", contadores(3, 1, 2), {kFaltandoLinhas}},
    {"unibanco_quantidade", unibanco("000003"), 409, "", contadores(3, 1, 1), {kQuantidade}},
    {"citibank_ok", citibank("000000000000004"), 745, "", contadores(0), {}},
    {"citibank_linhas_faltando", citibank("000000000000005"), 745, "", contadores(0), {kFaltandoLinhas}},
    {"totais_iguais_em_dois_decimais", pagfor("000005"), 237, "CNAB 500", contadores(3, 0, 0, 10.001, 10.004), {}},
    {"totais_diferentes", pagfor("000005"), 237, "CNAB 500", contadores(3, 0, 0, 10.01, 10.02), {kTotal}},
};

class VerificacaoArquivo : public ::testing::TestWithParam<Caso> {};

TEST_P(VerificacaoArquivo, ReportsEachFault)
{
    const Caso& c = GetParam();
    // Comparing the whole list makes an unexpected extra message, or the right messages in another
    // order, fail as well.
    EXPECT_EQ(FalhasArquivoRemessa(c.conteudo, c.banco, QString::fromLatin1(c.leiaute), c.contadores), c.falhas);
}

// The case name becomes part of the test name, so it must be unique and hold only ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, VerificacaoArquivo, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(VerificacaoArquivoLinhas, AcceptsLinesEndedByALineFeedOrACarriageReturnOnly)
{
    for (const char* fim : {"\n", "\r"}) {
        SCOPED_TRACE(fim[0] == '\n' ? "LF" : "CR");
        QByteArray a = pagfor("000005");
        // All five line ends are replaced, leaving one byte per break; that is why chopping a
        // single byte later removes the whole last break.
        a.replace("\r\n", fim);
        EXPECT_EQ(FalhasArquivoRemessa(a, 237, QStringLiteral("CNAB 500"), contadores(3)), QStringList());
        // Without a break after the last line the count is the same.
        a.chop(1);
        EXPECT_EQ(FalhasArquivoRemessa(a, 237, QStringLiteral("CNAB 500"), contadores(3)), QStringList());
    }
    // A line feed before a carriage return ends a line each: an empty line more.
    QByteArray a = pagfor("000005");
    // Only the first break is swapped, so an empty line appears after the header. The test asks
    // for some fault and leaves open which one.
    a.replace(a.indexOf("\r\n"), 2, "\n\r");
    EXPECT_FALSE(FalhasArquivoRemessa(a, 237, QStringLiteral("CNAB 500"), contadores(3)).isEmpty());
}

} // namespace
