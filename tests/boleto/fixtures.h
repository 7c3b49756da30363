/*
 * Turns a flat table of title data into a TBolTitulo for tests of the bank rules. A test states a
 * DadosTitulo and preenche copies it into the title, while BoletoTest has already registered the
 * rules and fixed the date. A fixture that derives from BoletoTest and overrides SetUp or TearDown
 * has to call the base version too.
 */
#pragma once

#include "boleto/BolRegistro.h"
#include "boleto/BolTitulo.h"
#include "platform/core/clock.h"

#include <QDate>
#include <gtest/gtest.h>

namespace skorv::boleto::test {

// The fields of a title that the bank rules read, as a test table states them.
struct DadosTitulo {
    // The defaults let a table row name only the fields its bank needs. Designated initialisers
    // must follow the declaration order, so moving a field here can break the rows that use them.
    const char* banco = "";
    const char* agencia = "";
    const char* digitoAgencia = "";
    const char* posto = "";
    const char* conta = "";
    const char* digitoConta = "";
    const char* tipoConta = "";
    const char* tipoContrato = "";
    const char* numeroContrato = "";
    const char* digitoContrato = "";
    const char* correspondente = "";
    const char* agenciaCorrespondente = "";
    const char* usoBanco = "";
    int imprimirDigito = 0;
    int regraPadrao = 0;
    const char* cedente = "";
    const char* digitoCedente = "";
    const char* convenio = "";
    const char* empresaBanco = "";
    bool cedente7 = false;
    const char* carteira = "";
    const char* nossoNumero = "";
    TEspecieDocumento especie = edRecibo;
    // A row that gives no date leaves this a null QDate, which is copied to the title as it is.
    QDate vencimento;
    double valor = 0;
    int registrada = 1;
    const char* dataJuliana = "";
    const char* parcela = "";
};

// Writes each field of DadosTitulo, defaults included, so whatever the title held there before is
// replaced. Special values for these fields have to be set after this call; names and addresses
// are not touched.
inline void preenche(TBolTitulo& t, const DadosTitulo& d)
{
    auto& ced = t.Cedente;
    auto& conta = ced.ContaBancaria;
    conta.Banco.SetCodigo(QString::fromUtf8(d.banco));
    conta.CodigoAgencia = QString::fromUtf8(d.agencia);
    conta.DigitoAgencia = QString::fromUtf8(d.digitoAgencia);
    conta.PostoAgencia = QString::fromUtf8(d.posto);
    conta.NumeroConta = QString::fromUtf8(d.conta);
    conta.DigitoConta = QString::fromUtf8(d.digitoConta);
    conta.TipoConta = QString::fromUtf8(d.tipoConta);
    conta.TipoContrato = QString::fromUtf8(d.tipoContrato);
    conta.NumeroContrato = QString::fromUtf8(d.numeroContrato);
    conta.DigitoContrato = QString::fromUtf8(d.digitoContrato);
    conta.BancoCorrespondente = QString::fromUtf8(d.correspondente);
    conta.CodigoAgenciaCorrespondente = QString::fromUtf8(d.agenciaCorrespondente);
    conta.UsoBanco = QString::fromUtf8(d.usoBanco);
    conta.ImprimirDigitoBoleto = d.imprimirDigito;
    conta.NossoNumeroRegraPadrao = d.regraPadrao;
    ced.CodigoCedente = QString::fromUtf8(d.cedente);
    ced.DigitoCodigoCedente = QString::fromUtf8(d.digitoCedente);
    ced.CodigoConvenio = QString::fromUtf8(d.convenio);
    ced.CodigoEmpresaBanco = QString::fromUtf8(d.empresaBanco);
    ced.Cedente7posicoes = d.cedente7;
    t.Carteira = QString::fromUtf8(d.carteira);
    t.NossoNumero = QString::fromUtf8(d.nossoNumero);
    t.EspecieDocumento = d.especie;
    t.DataVencimento = d.vencimento;
    t.ValorDocumento = money::Currency::fromDouble(d.valor);
    t.CobrancaRegistrada = d.registrada;
    t.DataJuliana = QString::fromUtf8(d.dataJuliana);
    t.Parcela = QString::fromUtf8(d.parcela);
}

// Registers the bank rules and pins the clock inside 2025, the year some
// banks put into their fields.
class BoletoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegistraClassesBancos();
        clock::pin(QDateTime(QDate(2025, 6, 15), QTime(10, 0)));
    }
    // The pinned time is not tied to the fixture object, so it is lifted here; otherwise later
    // tests would still run on the fixed date.
    void TearDown() override { clock::unpin(); }
};

} // namespace skorv::boleto::test
