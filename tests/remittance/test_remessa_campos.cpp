// Field notation, amount rules and the Unibanco control field.
#include "remittance/CampoControleUnibanco.h"
#include "remittance/CamposRemessa.h"
#include "remittance/ValoresItem.h"
#include "platform/core/errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CamposRemessa, PaddingNeverShortensAValue)
{
    EXPECT_EQ(ZerosEsquerda(QStringLiteral("123"), 2), QStringLiteral("123"));
    EXPECT_EQ(EspacosDireita(QStringLiteral("ABCDE"), 3), QStringLiteral("ABCDE"));
    EXPECT_EQ(ZerosEsquerda(QString(), 3), QStringLiteral("000"));
    EXPECT_EQ(EspacosDireita(QString(), 2), QStringLiteral("  "));
    EXPECT_EQ(ZerosEsquerda(QStringLiteral("7"), 4), QStringLiteral("0007"));
}

TEST(CamposRemessa, TextFieldsLoseAccentsBeforeTheyAreUpperCased)
{
    EXPECT_EQ(remessa::Texto(QStringLiteral("Ação"), 6), QStringLiteral("ACAO  "));
    EXPECT_EQ(remessa::Texto(QStringLiteral("Distribuidora Çeará"), 10), QStringLiteral("DISTRIBUID"));
    EXPECT_EQ(remessa::MaiusculasAZ(QStringLiteral("ação")), QStringLiteral("AçãO"));
}

TEST(CamposRemessa, DocumentNumberDropsTheFirstDashAndSlashOfItsFirstTenCharacters)
{
    EXPECT_EQ(remessa::NumeroDocumento(QStringLiteral("12-34/5-6/7")), QStringLiteral("12345-6/"));
    EXPECT_EQ(remessa::NumeroDocumento(QStringLiteral("1234567890123")), QStringLiteral("1234567890"));
}

TEST(CamposRemessa, AmountsAreWholeCentsRoundedHalfAwayFromZero)
{
    EXPECT_EQ(remessa::Valor(1.005, 5), QStringLiteral("00101"));
    EXPECT_EQ(remessa::Valor(0.0, 3), QStringLiteral("000"));
    EXPECT_EQ(remessa::Valor(123456789012.34, 15), QStringLiteral("012345678901234"));
    // A negative amount keeps its sign inside the zeros, which is why the runs
    // refuse negative amounts before writing.
    EXPECT_EQ(remessa::Valor(-2.5, 6), QStringLiteral("00-250"));
}

TEST(CamposRemessa, DatesAndCountsInTheirFileForms)
{
    const QDate d(2024, 12, 16);
    EXPECT_EQ(remessa::DDMMYYYY(d), QStringLiteral("16122024"));
    EXPECT_EQ(remessa::YYYYMMDD(d), QStringLiteral("20241216"));
    EXPECT_EQ(remessa::DDMMYY(d), QStringLiteral("161224"));
    EXPECT_EQ(remessa::YYMMDD(d), QStringLiteral("241216"));
    EXPECT_EQ(remessa::HHNNSS(QTime(9, 5, 7)), QStringLiteral("090507"));
    EXPECT_EQ(remessa::DDMMYY(QDate()), QString());
    EXPECT_EQ(remessa::Contagem(12.0, 6), QStringLiteral("000012"));
    // Z of the rounded count's digits, a sign kept and a longer count whole.
    for (const double contador : {0.0, 1.0, 12.0, 12.5, -2.5, -7.0, 999999.0, 1234567.0, 99.4999})
        for (const int largura : {-1, 0, 1, 6})
            EXPECT_EQ(remessa::Contagem(contador, largura),
                      ZerosEsquerda(QString::number(qint64(std::llround(contador))), largura))
                << contador << ' ' << largura;
}

struct CasoControle {
    const char* nome;
    const char* favorecido;
    const char* valor;
    const char* operacao;
    const char* esperado;
};

const CasoControle kControle[] = {
    {"doc_da_agencia", "040912340000123456", "0000000100000", "5", "204561700001117280"},
    // 19 digits: the units digit is not written.
    {"referencia_de_tributo", "987654321098765430", "0000000100000", "5", "493827160549432715"},
    {"sem_favorecido", "000000000000000000", "0000000100000", "7", "000000000000700000"},
    {"sem_camara", "040912340000123456", "0000000100000", "0", "000000000000000000"},
    {"operando_vazio", "", "0000000100000", "5", "000000000000000000"},
    // Past 2^63: (999999999999999999 + 99999999999999) x 9 = 9000899999999999982 has 19 digits.
    {"alem_de_64_bits", "999999999999999999", "99999999999999", "9", "900089999999999998"},
    // A longer amount (written whole) makes the product longer still.
    {"valor_longo", "999999999999999999", "99999999999999999999", "9", "899999999999999998"},
};

class ControleUnibanco : public ::testing::TestWithParam<CasoControle> {};

TEST_P(ControleUnibanco, ComputesTheProductExactly)
{
    const CasoControle& c = GetParam();
    EXPECT_EQ(CampoControleUnibanco(QString::fromLatin1(c.favorecido), QString::fromLatin1(c.valor),
                                    QString::fromLatin1(c.operacao)),
              QString::fromLatin1(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, ControleUnibanco, ::testing::ValuesIn(kControle),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(ControleUnibancoErro, AnOperandThatIsNotANumberIsAnError)
{
    EXPECT_THROW(CampoControleUnibanco(QStringLiteral("12A4"), QStringLiteral("100"), QStringLiteral("5")),
                 skorv::EConvertError);
    EXPECT_THROW(CampoControleUnibanco(QStringLiteral("1234"), QStringLiteral("-100"), QStringLiteral("5")),
                 skorv::EConvertError);
}

struct CasoValores {
    const char* nome;
    DadosValoresItem item;
    double acrescimos;
    double deducoes;
};

const QDate kPagamento(2024, 12, 16);
const QDate kHoje(2024, 12, 14);

DadosValoresItem item(std::function<void(DadosValoresItem&)> ajuste)
{
    DadosValoresItem d;
    d.valorBruto = 1000;
    ajuste(d);
    return d;
}

const CasoValores kValores[] = {
    {"sem_extras", item([](auto&) {}), 0, 0},
    {"atraso_sem_despesa_soma_multa_e_mora",
     item([](auto& d) { d.diasAtraso = 3; d.multa = 20; d.valorMora = 4.5; d.moraDiaria = 1.5; }), 24.5, 0},
    {"atraso_com_despesa_troca_mora_pela_multa",
     item([](auto& d) { d.diasAtraso = 3; d.despesas = 7; d.multa = 20; d.valorMora = 4.5; d.moraDiaria = 1.5; }), 27, 0},
    {"atraso_com_despesa_sem_multa_usa_mora",
     item([](auto& d) { d.diasAtraso = 3; d.despesas = 7; d.valorMora = 4.5; d.moraDiaria = 1.5; }), 11.5, 0},
    {"em_dia_so_despesa", item([](auto& d) { d.despesas = 7; d.multa = 20; }), 7, 0},
    {"desconto_percentual_ate_o_pagamento",
     item([](auto& d) { d.desconto = 5; d.tipoDesconto = QStringLiteral("P"); d.dataDesconto1 = kPagamento; }), 0, 50},
    {"desconto_vencido_nao_vale",
     item([](auto& d) { d.desconto = 5; d.dataDesconto1 = kPagamento.addDays(-1); }), 0, 0},
    {"abatimento_mais_desconto_em_valor",
     item([](auto& d) { d.abatimento = 25; d.desconto = 10; d.dataDesconto1 = kPagamento; }), 0, 35},
    // The daily discount counts from the sending day (today), not from the payment date.
    {"desconto_diario_desde_hoje",
     item([](auto& d) { d.descontoDiario = 0.5; d.dataVencimentoOriginal = QDate(2024, 12, 20); }), 0, 3},
    {"desconto_diario_depois_do_vencimento_nao_vale",
     item([](auto& d) { d.descontoDiario = 0.5; d.dataVencimentoOriginal = QDate(2024, 12, 13); }), 0, 0},
    {"transferencia_nao_tem_extras",
     item([](auto& d) { d.titulo = false; d.despesas = 7; d.abatimento = 3; d.diasAtraso = 2; d.multa = 1; }), 0, 0},
};

class RegrasDeValor : public ::testing::TestWithParam<CasoValores> {};

TEST_P(RegrasDeValor, AdditionsAndDeductions)
{
    const CasoValores& c = GetParam();
    const ValoresItem v = CalculaValoresItem(c.item, kPagamento, kHoje);
    EXPECT_DOUBLE_EQ(v.acrescimos(), c.acrescimos);
    EXPECT_DOUBLE_EQ(v.deducoes(), c.deducoes);
}

INSTANTIATE_TEST_SUITE_P(Casos, RegrasDeValor, ::testing::ValuesIn(kValores),
                         [](const auto& info) { return std::string(info.param.nome); });

// 10 % of 1,15 is 0,115 one way and just below it the other: a cent apart
// once written.
TEST(RegrasDeValorOrdem, APercentageIsTakenInTheBanksOrder)
{
    DadosValoresItem d;
    d.valorBruto = 1.15;
    d.desconto = 10;
    d.tipoDesconto = QStringLiteral("P");
    d.dataDesconto1 = kPagamento;
    EXPECT_EQ(remessa::Centavos(CalculaValoresItem(d, kPagamento, kHoje, OrdemPercentual::ValorVezesPercentual).deducoes()),
              QStringLiteral("12"));
    EXPECT_EQ(remessa::Centavos(CalculaValoresItem(d, kPagamento, kHoje, OrdemPercentual::PercentualVezesValor).deducoes()),
              QStringLiteral("11"));
}

} // namespace
