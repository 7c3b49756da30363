/*
 * Builds the collections the report tests read: a test appends empty titles to cobranca_ through
 * novoTitulo, fills them in place with cedenteItau or tituloLiquidado, and passes the collection
 * to relatorio_. The expected report lines are written against these exact values, so changing one
 * here means changing them too. Only the account is filled by cedenteItau; tituloLiquidado calls
 * it first and adds the rest.
 */
#pragma once

#include "boleto/BolCobranca.h"
#include "boleto/BolTitulo.h"
#include "boleto/relatorio/BolRelatorioCobranca.h"
#include "tests/boleto/fixtures.h"

#include <QDate>
#include <gtest/gtest.h>

namespace skorv::boleto::test {

// Takes a double for short test data; amounts are compared later as the report's formatted text.
inline money::Currency reais(double v)
{
    return money::Currency::fromDouble(v);
}

// The payee of the collection: a company with its account at Itaú.
inline void cedenteItau(TBolTitulo& t)
{
    auto& ced = t.Cedente;
    ced.TipoInscricao = tiPessoaJuridica;
    ced.NumeroCPFCGC = QStringLiteral("12345678000195");
    ced.Nome = QStringLiteral("Empresa Exemplo Ltda");
    ced.Endereco.Rua = QStringLiteral("Rua A");
    ced.Endereco.Numero = QStringLiteral("10");
    ced.Endereco.Bairro = QStringLiteral("Centro");
    ced.Endereco.Cidade = QStringLiteral("São Paulo");
    ced.Endereco.Estado = QStringLiteral("SP");
    ced.Endereco.CEP = QStringLiteral("01310100");
    // The blanks around this and the other codes are deliberate: the report must trim them, giving
    // "12345-7" from " 12345 " and "7 ".
    ced.CodigoCedente = QStringLiteral(" 12345 ");
    ced.DigitoCodigoCedente = QStringLiteral("7 ");
    auto& conta = ced.ContaBancaria;
    // Only the code is given; the report's "341-7 - Banco Itaú S.A." gets its digit and name from
    // it.
    conta.Banco.SetCodigo(QStringLiteral("341"));
    conta.CodigoAgencia = QStringLiteral("0057 ");
    conta.NumeroConta = QStringLiteral(" 12345");
    conta.DigitoConta = QStringLiteral("7");
}

// A paid title with every date and amount the report shows.
inline void tituloLiquidado(TBolTitulo& t)
{
    cedenteItau(t);
    // Makes the report add the check digit, "12345678-8"; with cedenteItau alone the number stays
    // "12345678".
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    t.TipoOcorrencia = toRetornoLiquidado;
    t.SeuNumero = QStringLiteral("NF000123");
    t.NossoNumero = QStringLiteral("12345678");
    t.Carteira = QStringLiteral("110");
    t.NumeroDocumento = QStringLiteral("000123");
    t.DataDocumento = QDate(2025, 6, 2);
    t.DataVencimento = QDate(2025, 6, 30);
    t.DataOcorrencia = QDate(2025, 7, 1);
    t.DataCredito = QDate(2025, 7, 2);
    t.ValorDocumento = reais(1234.56);
    t.ValorDespesaCobranca = reais(2.5);
    t.ValorAbatimento = reais(10);
    t.ValorDesconto = reais(5);
    t.DataDesconto = QDate(2025, 6, 25);
    t.ValorMoraJuros = reais(0.41);
    t.ValorOutrosCreditos = reais(1.1);
    // Has its own line in the report but no part in the credit amount.
    t.ValorIOF = reais(0.38);
    t.ValorOutrasDespesas = reais(3);
    t.DataProtesto = QDate(2025, 7, 15);
    t.DataBaixa = QDate(2025, 7, 30);
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("12345678901");
    t.Sacado.Nome = QStringLiteral("José da Silva");
    t.Sacado.Endereco.Rua = QStringLiteral("Rua das Flores");
    t.Sacado.Endereco.Numero = QStringLiteral("123");
    t.Sacado.Endereco.Complemento = QStringLiteral("Apto 4");
    t.Sacado.Endereco.Bairro = QStringLiteral("Jardim");
    t.Sacado.Endereco.Cidade = QStringLiteral("Campinas");
    t.Sacado.Endereco.Estado = QStringLiteral("SP");
    t.Sacado.Endereco.CEP = QStringLiteral("13010000");
    t.Instrucoes = QStringList{QStringLiteral("Não receber após 30 dias"), QStringLiteral("Juros de 1% ao mês")};
}

class RelatorioCobrancaTest : public BoletoTest {
protected:
    // A new title at the end of the collection, filled in place (a copy
    // would not carry the account's switches).
    TBolTitulo& novoTitulo()
    {
        // Inserted while still empty, at the index after the last title. The list holds this very
        // object, so what the caller sets through the reference shows in the report.
        auto* t = new TBolTitulo;
        cobranca_.Titulos.Insert(cobranca_.Titulos.Count(), t);
        return *t;
    }

    TBolCobranca cobranca_;
    TBolRelatorioCobranca relatorio_;
};

} // namespace skorv::boleto::test
