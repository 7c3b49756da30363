#pragma once

#include "boleto/impressao/BolImpressao.h"
#include "boleto/impressao/BolLayout.h"
#include "platform/report/pagemodel.h"
#include "tests/boleto/fixtures.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace skorv::boleto::test {

// The bank data of the four layouts' own banks and of a few exceptions of
// the general one; each gives a valid barcode.
inline const DadosTitulo kItau{.banco = "341", .agencia = "0057", .conta = "12345", .digitoConta = "7",
                               .cedente = "12345", .digitoCedente = "7", .carteira = "109", .nossoNumero = "12345",
                               .especie = edDuplicataMercantil, .vencimento = QDate(2025, 1, 15), .valor = 150.0};
inline const DadosTitulo kBanestes{.banco = "021", .agencia = "123", .conta = "12345678", .digitoConta = "9",
                                   .cedente = "12345678901", .digitoCedente = "2", .carteira = "11",
                                   .nossoNumero = "12345678", .vencimento = QDate(2025, 2, 21), .valor = 10.01};
inline const DadosTitulo kCaixa{.banco = "104", .agencia = "1234", .usoBanco = " X ", .cedente = "123456",
                                .digitoCedente = "7", .carteira = "RG", .nossoNumero = "14000000000000001",
                                .especie = edDuplicataMercantil, .vencimento = QDate(2025, 4, 30), .valor = 87.65};
inline const DadosTitulo kHsbc{.banco = "399", .agencia = "1234", .cedente = "1234567", .carteira = "CNR",
                               .nossoNumero = "12345678901234", .vencimento = QDate(2025, 6, 6), .valor = 1234.56,
                               .registrada = 0, .dataJuliana = "1575", .parcela = "01"};

// Digits for every field the rules of any bank read: only the bank differs.
inline DadosTitulo dadosBanco(const char* banco)
{
    return {.banco = banco, .agencia = "1234", .digitoAgencia = "5", .posto = "05", .conta = "12345",
            .digitoConta = "6", .cedente = "1234567", .digitoCedente = "1", .convenio = "1234567",
            .empresaBanco = "12345678", .carteira = "11", .nossoNumero = "12345678",
            .especie = edDuplicataMercantil, .vencimento = QDate(2025, 6, 30), .valor = 100.0,
            .dataJuliana = "1575", .parcela = "1"};
}

// A title with everything a printed boleto shows: the bank data of `d`, a
// payee with its address line, a payer, instructions and document data.
inline void preencheImpressao(TBolTitulo& t, const DadosTitulo& d)
{
    preenche(t, d);
    t.NumeroDocumento = QStringLiteral("4521/1");
    t.DataDocumento = QDate(2025, 6, 2);
    t.AceiteDocumento = adNao;
    TBolCedente& ced = t.Cedente;
    ced.Nome = QStringLiteral("Comércio de Peças Exemplo Ltda");
    ced.RazaoSocial = QStringLiteral("Comércio de Peças Exemplo Ltda");
    ced.TipoInscricao = tiPessoaJuridica;
    ced.NumeroCPFCGC = QStringLiteral("12345678000195");
    ced.EnderecoCedente = QStringLiteral("Rua das Acácias, 250 - Centro - Curitiba/PR - 80010-000");
    ced.Endereco.Rua = QStringLiteral("Rua das Acácias");
    ced.Endereco.Numero = QStringLiteral("250");
    ced.Endereco.Complemento = QStringLiteral("Sala 3");
    ced.Endereco.Bairro = QStringLiteral("Centro");
    ced.Endereco.Cidade = QStringLiteral("Curitiba");
    ced.Endereco.Estado = QStringLiteral("PR");
    ced.Endereco.CEP = QStringLiteral("80010000");
    TBolPessoa& s = t.Sacado;
    s.Nome = QStringLiteral("José da Silva Araújo");
    s.TipoInscricao = tiPessoaFisica;
    s.NumeroCPFCGC = QStringLiteral("12345678909");
    s.Endereco.Rua = QStringLiteral("Avenida Brasil");
    s.Endereco.Numero = QStringLiteral("1500");
    s.Endereco.Complemento = QStringLiteral("Apto 12");
    s.Endereco.Bairro = QStringLiteral("Jardim América");
    s.Endereco.Cidade = QStringLiteral("São Paulo");
    s.Endereco.Estado = QStringLiteral("SP");
    s.Endereco.CEP = QStringLiteral("01430001");
    t.Instrucoes = {QStringLiteral("Não receber após 30 dias do vencimento."),
                    QStringLiteral("Após o vencimento, multa de 2%.")};
}

// Registers the bank rules and the printing, pins the clock and sends the
// temporary folder into a folder of the test's own.
class ImpressaoTest : public BoletoTest {
protected:
    void SetUp() override
    {
        BoletoTest::SetUp();
        impressao::RegistraImpressaoBoletos();
        tempAnterior_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", pasta_.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("TMPDIR", tempAnterior_);
        BoletoTest::TearDown();
    }

    // The text of the first item the component drew, or "<ausente>" when it
    // drew nothing.
    static QString texto(const report::PageModel& paginas, const QString& nome)
    {
        const QList<report::DrawnItem> itens = paginas.named(nome);
        return itens.isEmpty() ? QStringLiteral("<ausente>") : itens.first().text;
    }

    // The title filled into the layout that serves it, laid out.
    static report::PageModel paginas(TBolTitulo& t)
    {
        return impressao::TBolImpressao::LayoutPreenchido(t)->generate();
    }

    QTemporaryDir pasta_;
    QByteArray tempAnterior_;
};

// Runs a command-line tool and returns what it wrote; fails the test when it
// cannot run or exits with an error.
inline QByteArray executa(const QString& programa, const QStringList& argumentos)
{
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(60000) || processo.exitCode() != 0) {
        ADD_FAILURE() << programa.toStdString() << " " << argumentos.join(u' ').toStdString() << ": "
                      << processo.readAllStandardError().toStdString();
        return {};
    }
    return processo.readAllStandardOutput();
}

} // namespace skorv::boleto::test
