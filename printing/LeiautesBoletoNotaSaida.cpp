/*
 * Holds, for five boleto forms, a fixed table of the texts to print and where each one goes. A
 * caller picks a table, applies its page settings, fills a LinhaBoleto for the current row and
 * passes both to ImprimeLeiaute, which walks the entries in order. For each entry the condition is
 * asked first, then the content function reads the row, and an end-anchored text is moved left by
 * its length. The small functions below are the contents and conditions the tables share. The
 * tables hold no row data, so one table serves a whole run.
 */
#include "printing/LeiautesBoletoNotaSaida.h"

#include "platform/core/formats.h"
#include "platform/db/dataset.h"
#include "printing/TextoImpressao.h"

using skorv::textprint::Fonte;
using skorv::textprint::Fontes;
using skorv::textprint::LinhasPorPolegada;
using skorv::textprint::TamanhoFonte;
using L = LinhaBoleto;

// Reads the row the dataset stands on at the time of the call, so the same LinhaBoleto gives new
// values once the dataset moves. The dataset is held by reference and must outlive this object.
QString LinhaBoleto::texto(const char* campo) const
{
    return dados.fieldByName(QString::fromLatin1(campo)).asString();
}

// The amount comes back as a double, ready for the arithmetic and comparisons some layouts make
// before formatting it.
double LinhaBoleto::numero(const char* campo) const
{
    return dados.fieldByName(QString::fromLatin1(campo)).asFloat();
}

namespace {

// The pattern asks for thousands grouping and exactly two decimals, with no currency sign in it.
QString valor(const L& l) { return skorv::fmt::formatFloat(QStringLiteral("#,0.00"), l.numero("VALOR")); }
QString moeda(double v) { return skorv::fmt::formatCurrency(v); }
// N is a double, but the pattern has no decimal places, so a whole number is printed.
QString numeroBoleto(const L& l) { return skorv::fmt::formatFloat(QStringLiteral("#,0"), l.N); }
// The separator is added even when one side is empty: a blank BAIRRO leaves the address followed
// by " - ".
QString e(const QString& a, const QString& b) { return a + QStringLiteral(" - ") + b; }

QString vencimento(const L& l) { return l.texto("DATA_VENCIMENTO"); }
QString emissao(const L& l) { return l.texto("DATA_EMISSAO"); }
QString titulo(const L& l) { return l.texto("NUMERO_TITULO"); }
QString cidade(const L& l) { return l.texto("CIDADE"); }
QString nomeCgc(const L& l) { return l.texto("NOME_CGC_CLIENTE"); }
QString razaoCnpj(const L& l) { return e(l.texto("RAZAO_SOCIAL"), l.texto("CNPJ_CLIENTE")); }
QString enderecoBairro(const L& l) { return e(l.texto("ENDERECO"), l.texto("BAIRRO")); }
QString cepCidade(const L& l) { return e(l.texto("CEP"), l.texto("CIDADE")); }
// Nests the joiner, giving CEP, city and UF with " - " between each pair.
QString cepCidadeUf(const L& l) { return e(cepCidade(l), l.texto("UF")); }
// The invoice line is split over two printed rows: characters 1 to 55 here, 56 to 166 in
// notaFiscal2. A text of 60 characters puts 55 on the first row and 5 on the second.
QString notaFiscal1(const L& l) { return TrechoTexto(l.notaFiscal, 1, 55); }
QString notaFiscal2(const L& l) { return TrechoTexto(l.notaFiscal, 56, 166); }
// Used as conditions, so that an absent invoice text skips the print call instead of sending an
// empty string.
bool temNotaFiscal1(const L& l) { return !notaFiscal1(l).isEmpty(); }
// True only from the 56th character on; a text of exactly 55 characters uses the first row alone.
bool temNotaFiscal2(const L& l) { return !notaFiscal2(l).isEmpty(); }

// A fixed text of a layout.
#define TEXTO(t) [](const L&) { return QStringLiteral(t); }

// The empty font set: no flag is turned on for the text.
constexpr Fontes padrao{};
constexpr Fontes vencimentoDestacado = Fonte::negrito | Fonte::comp12;

} // namespace

// The amount is anchored by its end at column 80: a text of 8 characters starts at 80 + 1 - 8 =
// 73, so amounts of different lengths line up on their last digit. The customer code in row 17 is
// placed the same way.
const MembroBoleto& BoletoBancoDoBrasil()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The lambdas must stay without captures, since the table stores plain function
    // pointers.
    static const MembroBoleto m{
        PaginaBoleto{24, 82, TamanhoFonte::S12cpp, std::nullopt},
        false,
        {
            {2, 67, vencimentoDestacado, vencimento},
            {5, 2, padrao, emissao},
            {5, 14, padrao, titulo},
            {5, 38, padrao, TEXTO("DM")},
            {5, 47, padrao, TEXTO("N")},
            {5, 51, padrao, emissao},
            {6, 80, padrao, valor, nullptr, Ancora::Fim},
            {8, 2, padrao, numeroBoleto},
            {9, 2, padrao,
             [](const L& l) { return QStringLiteral("Permanencia por dia: ") + moeda(l.numero("MORA_DIARIA")); }},
            {10, 2, padrao, TEXTO("Apos o vencimento pagar somente no Banco do Brasil.")},
            {11, 2, padrao, [](const L& l) { return QStringLiteral("CNPJ cedente : ") + l.texto("CNPJ"); }},
            {12, 2, padrao, TEXTO("PROTESTAR 05 DIAS APÓS O VENCIMENTO")},
            {15, 6, padrao, nomeCgc},
            {16, 6, padrao, enderecoBairro},
            {17, 6, padrao, cepCidade},
            {17, 80, padrao, [](const L& l) { return l.texto("CODIGO_CLIENTE_REPRESENTANTE"); }, nullptr, Ancora::Fim},
        }};
    return m;
}

// The entries do not follow row order: row 2 is sent before row 1, and the amount of row 6 after
// the texts of row 8. ImprimeLeiaute keeps this sequence, so moving an entry changes the order of
// the print calls.
const MembroBoleto& BoletoBradesco()
{
    static const MembroBoleto m{
        PaginaBoleto{24, 82, TamanhoFonte::S12cpp, std::nullopt},
        false,
        {
            {2, 1, padrao, cidade},
            {1, 68, vencimentoDestacado, vencimento},
            {5, 1, padrao, emissao},
            {5, 13, padrao, titulo},
            {5, 43, padrao, emissao},
            {8, 1, padrao, [](const L& l) { return moeda(l.numero("VALOR_DESCONTO")); }},
            {8, 23, padrao, [](const L& l) { return l.texto("DATA_DESCONTO"); }},
            {8, 35, padrao, [](const L& l) { return moeda(l.numero("MORA_DIARIA")); }},
            {6, 77, padrao, valor, nullptr, Ancora::Fim},
            {10, 1, padrao, numeroBoleto},
            {11, 1, padrao, [](const L& l) { return QStringLiteral("CNPJ cedente: ") + l.texto("CNPJ"); }},
            {12, 1, padrao, TEXTO("PROTESTAR 05 DIAS APÓS O VENCIMENTO")},
            {13, 1, padrao,
             [](const L& l) {
                 // This row appears only when the minimum is strictly above the amount: with a
                 // minimum of 50.00, a title of 49.99 gets it and one of 50.00 does not.
                 return QStringLiteral("Taxa Adicional: ")
                        + skorv::fmt::formatFloat(QStringLiteral("###,##0.00"), l.numero("TAXA_ADICIONAL"));
             },
             [](const L& l) { return l.numero("VALOR_MINIMO_BOLETO") > l.numero("VALOR"); }},
            {14, 1, padrao, [](const L& l) { return l.texto("observacao_especie"); }},
            {15, 5, padrao, razaoCnpj},
            {16, 5, padrao, enderecoBairro},
            {17, 5, padrao, cepCidadeUf},
            {17, 77, padrao,
             [](const L& l) { return l.texto("CODIGO_CLIENTE") + u'/' + l.texto("CODIGO_REPRESENTANTE"); }, nullptr,
             Ancora::Fim},
        }};
    return m;
}

// The only layout here that sets the line spacing: 32 rows at eight per inch make a form four
// inches high. Its flag asks for the invoice line, which must be in LinhaBoleto before printing,
// because rows 15 and 16 depend on it.
const MembroBoleto& BoletoCredinosp()
{
    static const MembroBoleto m{
        PaginaBoleto{32, 82, TamanhoFonte::S12cpp, LinhasPorPolegada::Oito},
        true,
        {
            {3, 62, vencimentoDestacado, vencimento},
            {7, 1, padrao, emissao},
            {7, 13, padrao, titulo},
            {7, 44, Fonte::comp17, emissao},
            {9, 69, padrao, valor, nullptr, Ancora::Fim},
            {12, 1, Fonte::comp12, TEXTO("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA")},
            {13, 1, Fonte::comp12, TEXTO("DE 5% AO MES")},
            {15, 1, Fonte::comp20, notaFiscal1, temNotaFiscal1},
            {16, 1, Fonte::comp20, notaFiscal2, temNotaFiscal2},
            {21, 3, Fonte::comp20, razaoCnpj},
            {22, 3, Fonte::comp20, enderecoBairro},
            {23, 3, Fonte::comp20, cepCidadeUf},
        }};
    return m;
}

// Positions are absolute, so when the invoice conditions fail rows 12 and 13 simply stay blank and
// the customer block still starts at row 15.
const MembroBoleto& BoletoReal()
{
    static const MembroBoleto m{
        PaginaBoleto{24, 82, TamanhoFonte::S12cpp, std::nullopt},
        true,
        {
            {2, 1, padrao, cidade},
            {2, 68, vencimentoDestacado, vencimento},
            {6, 1, padrao, emissao},
            {6, 13, padrao, titulo},
            {6, 47, padrao, emissao},
            {7, 77, padrao, valor, nullptr, Ancora::Fim},
            {9, 1, padrao, TEXTO("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%")},
            {10, 1, padrao, TEXTO("AO MES")},
            {12, 1, Fonte::comp20, notaFiscal1, temNotaFiscal1},
            {13, 1, Fonte::comp20, notaFiscal2, temNotaFiscal2},
            {15, 5, Fonte::comp20, razaoCnpj},
            {16, 5, Fonte::comp20, enderecoBairro},
            {17, 5, Fonte::comp20, cepCidadeUf},
        }};
    return m;
}

// Has no page settings, so the printer stays as the host left it. The charge in row 9 is worked
// out here as VALOR times MORA, which makes MORA a factor: 1000.00 with 0.002 prints 2.00. Other
// layouts print MORA_DIARIA as it is read.
const MembroBoleto& BoletoMolvera()
{
    static const MembroBoleto m{
        std::nullopt,
        false,
        {
            {2, 2, padrao, cidade},
            {2, 62, padrao, vencimento},
            {6, 2, padrao, emissao},
            {6, 14, padrao, titulo},
            {6, 30, padrao, TEXTO("DUPL.")},
            {6, 39, padrao, TEXTO("N")},
            {9, 36, padrao, [](const L& l) { return moeda(l.numero("VALOR") * l.numero("MORA")); }},
            {7, 71, padrao, valor, nullptr, Ancora::Fim},
            {11, 2, padrao, TEXTO("PROTESTAR APOS 03 DIAS DO VENCIMENTO")},
            {12, 2, padrao, TEXTO("NAO EFETUAR DEPOSITOS")},
            {16, 9, padrao, nomeCgc},
            {17, 9, padrao, enderecoBairro},
            {18, 9, padrao, cepCidade},
        }};
    return m;
}

#undef TEXTO
