/*
 * Checks the title model apart from barcodes: how a bank code is normalised, what a new title
 * contains, what Assign copies, and who frees the titles in a list. The copy tests fill a source
 * title, assign it to another and compare field by field, including those that must stay behind.
 * The list tests follow titles with QPointer, which turns null when its object is deleted, so
 * ownership is observed directly.
 */
#include "boleto/BolTitulo.h"
#include "boleto/BolTituloList.h"
#include "fixtures.h"
#include "platform/core/errors.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace skorv::boleto::test {
namespace {

class ModeloTest : public BoletoTest {};

TEST_F(ModeloTest, BankCodeIsFittedToThreeDigits)
{
    // Blanks around the code are removed, short codes are padded with zeros on the left and long
    // ones keep their last three digits. A code of zeros only counts as no bank and becomes empty.
    const std::pair<const char*, const char*> casos[] = {
        {"1", "001"}, {"", ""}, {"0", ""}, {"000", ""}, {"12345", "345"}, {" 341 ", "341"},
    };
    for (const auto& [valor, codigo] : casos) {
        TBolBanco banco;
        // Starts from another code, so that an empty result proves that the old code was cleared
        // and not merely that nothing was set.
        banco.SetCodigo(QStringLiteral("999"));
        banco.SetCodigo(QString::fromUtf8(valor));
        EXPECT_EQ(banco.Codigo(), QString::fromUtf8(codigo)) << valor;
    }
}

TEST_F(ModeloTest, BankDigitAndNameComeFromTheCodeAndTheRules)
{
    TBolBanco banco;
    EXPECT_EQ(banco.Digito(), QString());
    banco.SetCodigo(QStringLiteral("341"));
    // The digit agrees with modulo 11 and weights 2, 3, 4 from the right: 1×2 + 4×3 + 3×4 = 26
    // leaves 4, and 11 − 4 = 7. For 001 the sum is 2 and the digit 9. Without a code there is no
    // digit.
    EXPECT_EQ(banco.Digito(), QStringLiteral("7"));
    EXPECT_EQ(banco.Nome(), QStringLiteral("Banco Itaú S.A."));
    banco.SetCodigo(QStringLiteral("1"));
    EXPECT_EQ(banco.Digito(), QStringLiteral("9"));
    EXPECT_EQ(banco.Nome(), QStringLiteral("Banco do Brasil SA"));

    banco.SetCodigo(QStringLiteral("999"));
    try {
        banco.Nome();
        // Reached only if no exception came; without it a call that returns normally would pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O banco 999 não está disponível"));
    }
    // An empty code fails like an unknown one, but the message shows it padded as 000.
    banco.SetCodigo(QString());
    try {
        banco.Nome();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O banco 000 não está disponível"));
    }
}

TEST_F(ModeloTest, StateAndPostalCodeAreShortTexts)
{
    // The text is cut on assignment, to two characters for the state and eight for the postal
    // code, without an error.
    TBolEndereco endereco;
    endereco.Estado = QStringLiteral("SPX");
    endereco.CEP = QStringLiteral("123456789");
    EXPECT_EQ(endereco.Estado.texto(), QStringLiteral("SP"));
    EXPECT_EQ(endereco.CEP.texto(), QStringLiteral("12345678"));
    // A character that the short text cannot hold becomes a question mark and still takes one
    // place, so the x after it survives the cut to two.
    endereco.Estado = QStringLiteral("Ωx");
    EXPECT_EQ(endereco.Estado.texto(), QStringLiteral("?x"));
}

TEST_F(ModeloTest, ANewTitleHasItsDefaults)
{
    // Callers that set nothing get these values, so changing a default changes their boletos. The
    // defaults also reach into the nested payer, payee and account.
    const TBolTitulo t;
    EXPECT_EQ(t.TipoOcorrencia, toRemessaRegistrar);
    EXPECT_EQ(t.LocalPagamento, QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
    EXPECT_EQ(t.AceiteDocumento, adNao);
    EXPECT_EQ(t.ImprimeComprovanteEntrega, aNao);
    EXPECT_EQ(t.ImprimeFichaRegistro, tNao);
    EXPECT_EQ(t.EspecieDocumento, edRecibo);
    EXPECT_EQ(t.EmissaoBoleto, ebClienteEmite);
    EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(t.CobrancaRegistrada, 1);
    EXPECT_EQ(t.GeraObsevacaoPadraoVariaveis, 0);
    EXPECT_EQ(t.ValorDocumento, money::Currency());
    EXPECT_TRUE(t.DataVencimento.isNull());
    EXPECT_EQ(t.Sacado.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(t.Cedente.ContaBancaria.ImprimirDigitoBoleto, 0);
    EXPECT_FALSE(t.Cedente.Cedente7posicoes);
}

// A title with every field filled, so that Assign shows what it copies and
// what it leaves alone.
void preencheTudo(TBolTitulo& t)
{
    // Values differ from the defaults wherever a copy is to be proved, for example registrada 0
    // against 1 and edFatura against edRecibo. A field left at its default would look copied even
    // if Assign skipped it, so a new field needs such a value here too.
    preenche(t, {.banco = "341", .agencia = "57", .digitoAgencia = "1", .posto = "02", .conta = "12345",
                 .digitoConta = "7", .tipoConta = "CC", .tipoContrato = "01", .numeroContrato = "99",
                 .digitoContrato = "3", .correspondente = "422", .agenciaCorrespondente = "45",
                 .usoBanco = "USO", .imprimirDigito = 1, .regraPadrao = 1, .cedente = "12345",
                 .digitoCedente = "7", .convenio = "1234567", .empresaBanco = "EMP", .cedente7 = true,
                 .carteira = "109", .nossoNumero = "12345", .especie = edFatura,
                 .vencimento = QDate(2025, 1, 15), .valor = 150, .registrada = 0, .dataJuliana = "1575",
                 .parcela = "2"});
    // A reference, so the lines below write into the account of the title itself.
    auto& conta = t.Cedente.ContaBancaria;
    conta.DigitoAgenciaCorrespondente = QStringLiteral("1");
    conta.NumeroContaCorrespondente = QStringLiteral("777");
    conta.DigitoContaCorrespondente = QStringLiteral("8");
    conta.CIP = QStringLiteral("865");
    conta.NomeCliente = QStringLiteral("Cliente");
    conta.BoletoResponsabilidade = QStringLiteral("resp");
    t.Cedente.IdentificacaoEmpresa = QStringLiteral("ID");
    t.Cedente.LinhaDigitavelRecibPagador = QStringLiteral("1");
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
    t.Cedente.Nome = QStringLiteral("Cedente");
    t.Cedente.Endereco.Rua = QStringLiteral("Rua A");
    t.Cedente.Endereco.Estado = QStringLiteral("SP");
    t.Sacado.Nome = QStringLiteral("Sacado");
    t.Sacado.Endereco.CEP = QStringLiteral("12345678");
    t.SacadoAvalista.RazaoSocial = QStringLiteral("Avalista");
    t.TipoOcorrencia = toRemessaBaixar;
    t.OcorrenciaOriginal = QStringLiteral("02");
    t.MotivoRejeicaoComando = QStringLiteral("A1");
    t.SeuNumero = QStringLiteral("S1");
    t.NumeroDocumento = QStringLiteral("D1");
    t.AceiteDocumento = adSim;
    t.DataCredito = QDate(2025, 1, 20);
    t.DataBaixa = QDate(2025, 3, 1);
    t.ValorIOF = money::Currency::fromDouble(1.5);
    t.ValorOutrosCreditos = money::Currency::fromDouble(2.5);
    t.Instrucoes = {QStringLiteral("linha 1"), QStringLiteral("linha 2")};
    t.EmissaoBoleto = ebBancoEmite;
    t.ValorCobrado = money::Currency::fromDouble(151);
    // The default is 4, so the 2 found in the copy can only come from the source.
    t.TipoIdentificadorBoleto = 2;
    t.ChaveASBACE = QStringLiteral("chave");
    t.GeraObsevacaoPadraoVariaveis = 1;
}

TEST_F(ModeloTest, AssignCopiesTheListedPropertiesOnly)
{
    TBolTitulo origem;
    preencheTudo(origem);
    // A new title as target means that a field Assign skips still shows its default, which the
    // checks for the uncopied fields rely on.
    TBolTitulo copia;
    copia.Assign(origem);

    EXPECT_EQ(copia.TipoOcorrencia, toRemessaBaixar);
    EXPECT_EQ(copia.OcorrenciaOriginal, QStringLiteral("02"));
    EXPECT_EQ(copia.MotivoRejeicaoComando, QStringLiteral("A1"));
    EXPECT_EQ(copia.NossoNumero, QStringLiteral("12345"));
    EXPECT_EQ(copia.Carteira, QStringLiteral("109"));
    EXPECT_EQ(copia.EspecieDocumento, edFatura);
    EXPECT_EQ(copia.AceiteDocumento, adSim);
    EXPECT_EQ(copia.DataVencimento, QDate(2025, 1, 15));
    EXPECT_EQ(copia.DataCredito, QDate(2025, 1, 20));
    EXPECT_EQ(copia.DataBaixa, QDate(2025, 3, 1));
    // raw() counts ten-thousandths: 150 is 1500000 and 1.5 is 15000. Comparing whole numbers
    // avoids any rounding of doubles.
    EXPECT_EQ(copia.ValorDocumento.raw(), 1500000);
    EXPECT_EQ(copia.ValorIOF.raw(), 15000);
    EXPECT_EQ(copia.ValorOutrosCreditos.raw(), 25000);
    EXPECT_EQ(copia.Instrucoes, QStringList({"linha 1", "linha 2"}));
    EXPECT_EQ(copia.EmissaoBoleto, ebBancoEmite);
    EXPECT_EQ(copia.ValorCobrado.raw(), 1510000);
    EXPECT_EQ(copia.Parcela, QStringLiteral("2"));
    EXPECT_EQ(copia.TipoIdentificadorBoleto, 2);
    EXPECT_EQ(copia.CobrancaRegistrada, 0);
    EXPECT_EQ(copia.GeraObsevacaoPadraoVariaveis, 1);
    EXPECT_EQ(copia.Sacado.Nome, QStringLiteral("Sacado"));
    EXPECT_EQ(copia.Sacado.Endereco.CEP.texto(), QStringLiteral("12345678"));
    EXPECT_EQ(copia.SacadoAvalista.RazaoSocial, QStringLiteral("Avalista"));
    // Not copied by the title.
    EXPECT_EQ(copia.DataJuliana, QString());
    EXPECT_EQ(copia.ChaveASBACE, QString());

    // The payee and its account are copied along with the title, each with its own choice of
    // fields. A field added to one of them reaches the copy only if the copying at that level
    // includes it.
    const TBolCedente& c = copia.Cedente;
    EXPECT_EQ(c.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(c.NumeroCPFCGC, QStringLiteral("12345678000195"));
    EXPECT_EQ(c.Endereco.Rua, QStringLiteral("Rua A"));
    EXPECT_EQ(c.Endereco.Estado.texto(), QStringLiteral("SP"));
    EXPECT_EQ(c.CodigoConvenio, QStringLiteral("1234567"));
    EXPECT_EQ(c.CodigoCedente, QStringLiteral("12345"));
    EXPECT_EQ(c.DigitoCodigoCedente, QStringLiteral("7"));
    EXPECT_EQ(c.LinhaDigitavelRecibPagador, QStringLiteral("1"));
    EXPECT_TRUE(c.Cedente7posicoes);
    // Not copied by the payee.
    EXPECT_EQ(c.IdentificacaoEmpresa, QString());
    EXPECT_EQ(c.CodigoEmpresaBanco, QString());

    const TBolContaBancaria& conta = c.ContaBancaria;
    EXPECT_EQ(conta.Banco.Codigo(), QStringLiteral("341"));
    EXPECT_EQ(conta.CodigoAgencia, QStringLiteral("57"));
    EXPECT_EQ(conta.DigitoAgencia, QStringLiteral("1"));
    EXPECT_EQ(conta.PostoAgencia, QStringLiteral("02"));
    EXPECT_EQ(conta.NumeroConta, QStringLiteral("12345"));
    EXPECT_EQ(conta.DigitoConta, QStringLiteral("7"));
    EXPECT_EQ(conta.NomeCliente, QStringLiteral("Cliente"));
    EXPECT_EQ(conta.TipoConta, QStringLiteral("CC"));
    EXPECT_EQ(conta.UsoBanco, QStringLiteral("USO"));
    EXPECT_EQ(conta.TipoContrato, QStringLiteral("01"));
    EXPECT_EQ(conta.NumeroContrato, QStringLiteral("99"));
    EXPECT_EQ(conta.DigitoContrato, QStringLiteral("3"));
    // Not copied by the account.
    EXPECT_EQ(conta.BancoCorrespondente, QString());
    EXPECT_EQ(conta.CodigoAgenciaCorrespondente, QString());
    EXPECT_EQ(conta.DigitoAgenciaCorrespondente, QString());
    EXPECT_EQ(conta.NumeroContaCorrespondente, QString());
    EXPECT_EQ(conta.DigitoContaCorrespondente, QString());
    EXPECT_EQ(conta.CIP, QString());
    // The source has 1 in this field and in the next numeric one, so 0 is the untouched default of
    // the copy.
    EXPECT_EQ(conta.ImprimirDigitoBoleto, 0);
    EXPECT_EQ(conta.NossoNumeroRegraPadrao, 0);
    EXPECT_EQ(conta.BoletoResponsabilidade, QString());
}

TEST_F(ModeloTest, AssignLeavesWhatItDoesNotCopy)
{
    TBolTitulo origem;
    preenche(origem, {.banco = "341"});
    TBolTitulo destino;
    // These fields are set in the target and not in the source. They must survive, so Assign
    // neither empties the target first nor writes blanks over them. A title that is reused as a
    // target therefore keeps such values from its former use.
    destino.DataJuliana = QStringLiteral("1234");
    destino.Cedente.CodigoEmpresaBanco = QStringLiteral("EMP");
    destino.Cedente.ContaBancaria.CIP = QStringLiteral("130");
    destino.Assign(origem);
    EXPECT_EQ(destino.DataJuliana, QStringLiteral("1234"));
    EXPECT_EQ(destino.Cedente.CodigoEmpresaBanco, QStringLiteral("EMP"));
    EXPECT_EQ(destino.Cedente.ContaBancaria.CIP, QStringLiteral("130"));
}

TEST_F(ModeloTest, AListAddsCopiesAndOwnsWhatItIsGiven)
{
    // A local object: the list may copy it but must never hold it, since the list deletes its
    // items. The correspondent bank is set because copying drops it, which tells the copy from the
    // original.
    TBolTitulo original;
    preenche(original, {.banco = "341", .correspondente = "229", .nossoNumero = "1"});
    TBolTituloList lista;
    EXPECT_EQ(lista.Add(original), 0);
    // The copy in the list has no correspondent data.
    EXPECT_NE(lista[0], &original);
    EXPECT_EQ(lista[0]->NossoNumero, QStringLiteral("1"));
    EXPECT_EQ(lista[0]->Cedente.ContaBancaria.BancoCorrespondente, QString());

    // Gives the next title a parent, to show that inserting it ends that ownership. With two
    // owners it would be deleted twice.
    QObject dono;
    QPointer<TBolTitulo> inserido = new TBolTitulo(&dono);
    inserido->NossoNumero = QStringLiteral("2");
    // Unlike Add with a title, Insert stores the very object it is given. The earlier copy moves
    // from index 0 to 1.
    lista.Insert(0, inserido);
    EXPECT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.IndexOf(inserido), 0);
    EXPECT_EQ(lista[1]->NossoNumero, QStringLiteral("1"));
    // The list, not the former owner, frees it.
    EXPECT_EQ(inserido->parent(), nullptr);

    QPointer<TBolTitulo> terceiro = new TBolTitulo;
    // Takes the place of the copy at index 1; the list now holds the two titles created with new.
    lista.SetItem(1, terceiro);
    EXPECT_EQ(lista[1], terceiro.data());

    // Returns the index the title had and deletes it at once, with no event loop needed. The
    // pointer must not be used afterwards.
    EXPECT_EQ(lista.Remove(inserido), 0);
    EXPECT_TRUE(inserido.isNull());
    // The original was copied and not stored, so it is not found: lookups go by address and not by
    // content. Removing an unknown title gives -1 and leaves the list as it is.
    EXPECT_EQ(lista.Remove(&original), -1);
    EXPECT_EQ(lista.IndexOf(&original), -1);

    lista.Clear();
    EXPECT_TRUE(terceiro.isNull());
    EXPECT_EQ(lista.Count(), 0);
    // Reading beyond the end throws instead of returning null.
    EXPECT_THROW(lista.GetItem(0), Exception);
}

TEST_F(ModeloTest, AListFindsItemsByClass)
{
    // The temporaries end with their statements; what stays in the list are copies.
    TBolTituloList lista;
    lista.Add(TBolTitulo());
    lista.Add(TBolTitulo());
    // The last argument is the index to start from, so a search can go on after a hit with the
    // next index. Starting at 2, beyond the last of two items, gives -1 and no error.
    EXPECT_EQ(lista.FindInstanceOf(TBolTitulo::staticMetaObject, true, 0), 0);
    EXPECT_EQ(lista.FindInstanceOf(TBolTitulo::staticMetaObject, true, 1), 1);
    EXPECT_EQ(lista.FindInstanceOf(TBolTitulo::staticMetaObject, true, 2), -1);
    // With true the class must match exactly, so QObject finds nothing; with false a derived class
    // counts too, and the first title is found.
    EXPECT_EQ(lista.FindInstanceOf(QObject::staticMetaObject, true, 0), -1);
    EXPECT_EQ(lista.FindInstanceOf(QObject::staticMetaObject, false, 0), 0);
}

TEST_F(ModeloTest, ATitleDiesWithItsOwner)
{
    // Declared outside the block so that it outlives the owner and can show that the title was
    // deleted with it. This is the usual parent rule of QObject, which holds for a title until a
    // list takes it over.
    QPointer<TBolTitulo> titulo;
    {
        QObject dono;
        titulo = new TBolTitulo(&dono);
    }
    EXPECT_TRUE(titulo.isNull());
}

} // namespace
} // namespace skorv::boleto::test
