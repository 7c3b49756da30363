/*
 * Checks the rules that ModalidadeTitulo attaches to the payment rows of a payable title. The
 * fixture loads test data, opens title 1, prepares the row and total queries and hands them to the
 * rules object together with callbacks that stand for the screen. From then on the tests work
 * mainly through the row dataset: opening, appending and posting rows is what makes the rules run.
 * Results are read back from the fields, the messages shown, the values the callbacks recorded and
 * the stored rows. Data changed by direct SQL reaches an open dataset only when it is opened
 * again.
 */
#include "payables/ModalidadeTitulo.h"
#include "payables/ModalidadeTituloSql.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"
#include "tests/payables/payablesfixture.h"

#include <optional>

using namespace skorv;
using namespace skorv::payables;

namespace {

// Stands in for the title screen. Each callback given to the rules either returns a member or
// records its argument in one, so a test can tell what the screen would have been told without
// having any widgets.
class Modalidades : public test::PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        // Loaded after the base SetUp, and before the title is opened, because the query below
        // reads rows from it.
        executa(test::leDados("parte2.sql"));
        // Turns on the check of the favoured party's CPF or CNPJ. The invalid document cases
        // depend on it, and AjustesAoGravar switches it off again to see the difference.
        executa(QStringLiteral("update skorv.config_skorv set validar_cnpj_cpf = 1"));
        // The amounts are computed by the database for the current date. VALOR_ATUALIZADO and
        // VALOR_LIQUIDO come from the same function with the same arguments, so they start out
        // equal here.
        titulo.setSqlText(QStringLiteral(
            "SELECT T.*, SKORV_FIN.PKG_TITULO_PAGAR_VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, CURRENT_DATE) "
            "VALOR_ATUALIZADO, SKORV_FIN.PKG_TITULO_PAGAR_VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, CURRENT_DATE) "
            "VALOR_LIQUIDO, SKORV_FIN.PKG_TITULO_PAGAR_VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, CURRENT_DATE) VALOR_ABERTO "
            "FROM SKORV_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
        titulo.paramByName(QStringLiteral("CHAVE")).setAsInteger(1);
        titulo.open();
        PreparaModalidadeTitulo(linhas, gravacao);
        PreparaTotalModalidade(total);
        ModalidadeTitulo::Tela tela;
        tela.titulo = &titulo;
        // The open amount the rules work with is this member, not the VALOR_ABERTO column, so the
        // expected sums do not depend on the day the test runs.
        tela.valorAberto = [this] { return aberto; };
        tela.calculaValorLiquido = [this] { ++calculos; };
        tela.habilitaAdiciona = [this](bool on) { adiciona = on; };
        tela.habilitaFavorecido = [this](bool on) { favorecido = on; };
        tela.mostraValorCarteira = [this](double v) { carteiraMostrada = v; };
        regras = std::make_unique<ModalidadeTitulo>(linhas, total, tela);
    }
    // Opens the rows of title 1 afresh. Closing first makes rows inserted by SQL since the last
    // open visible, and each open also makes the rules refresh the screen callbacks, which
    // AbrirNaoGravaNada relies on.
    void abreLinhas()
    {
        linhas.close();
        linhas.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(1);
        linhas.open();
    }
    // Inserts a row straight into the table, so none of the checks made on post apply to it. The
    // bank is placed in the statement without quotes and therefore has to be a plain number.
    void linhaGravada(int id, double valor, const char* banco = "341", const char* retorno = nullptr)
    {
        executa(QStringLiteral("insert into skorv_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade,"
                               " sequencial_titulo_pagar, valor, modalidade_pagamento, codigo_banco_modalidade) values (%1, 1, %2, '01', %3)")
                    .arg(id)
                    .arg(valor)
                    .arg(QLatin1String(banco)));
        // Without a return code the row has no electronic payment item at all. With one, the same
        // id serves as the key of the item and as its reference to the row, so ids must not repeat
        // within a test.
        if (retorno)
            executa(QStringLiteral("insert into skorv_fin.item_pagamento_eletronico (sequencial_item_pagamento,"
                                   " sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)"
                                   " values (%1, 1, 1, %1, '%2')")
                        .arg(id)
                        .arg(QLatin1String(retorno)));
    }

    db::Query titulo;
    db::Query linhas;
    db::UpdateSql gravacao;
    db::Query total;
    // Declared after the queries it works on, so it is destroyed before them.
    std::unique_ptr<ModalidadeTitulo> regras;
    // The base of the sums in the tests: 1500 less a stored row of 500 leaves 1000 for a new row.
    double aberto = 1500;
    int calculos = 0;
    // Empty until the callback runs, which keeps "never told" apart from "told false".
    std::optional<bool> adiciona;
    std::optional<bool> favorecido;
    std::optional<double> carteiraMostrada;
};

// Looks at the values a row receives on append, before anything is posted, first with the title's
// original supplier and then with supplier 14.
TEST_F(Modalidades, NovaLinhaTemOsPadroes)
{
    linhaGravada(801, 500);
    // Were this row counted, the proposed value would be 1500 - 500 - 200 = 800. Its return code
    // leaves it out, so 1000 is expected.
    linhaGravada(802, 200, "341", "R");
    abreLinhas();
    linhas.append();
    // The key is already assigned on append, not when the row is written.
    EXPECT_GT(linhas.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).asInteger(), 0);
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger(), 1);
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString(), QStringLiteral("01"));
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).asString(),
              QStringLiteral("Crédito Conta Corrente"));
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("CODIGO_INDICE")).asInteger(), 1);
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("PAGAMENTO_FGTS")).asFloat(), 0);
    EXPECT_DOUBLE_EQ(linhas.fieldByName(QStringLiteral("VALOR")).asFloat(), 1000)
        << "what is still open: the rejected row does not count";
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("TIPO_CONTA")).asString(), QStringLiteral("1"));
    linhas.cancel();

    executa(QStringLiteral("update skorv_fin.titulo_pagar set codigo_fornecedor = 14 where sequencial_titulo_pagar = 1"));
    // The title has to be read again, because the open dataset would still carry the previous
    // supplier code.
    titulo.close();
    titulo.open();
    abreLinhas();
    linhas.append();
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("TIPO_CONTA")).asString(), QStringLiteral("2"))
        << "the supplier's savings account";
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asInteger(), 0)
        << "a new row has no stored bank";
    linhas.cancel();
    // The stored rows show the supplier's bank data when they have none of their own.
    linhas.first();
    // linhaGravada fills in only the paying bank, 341, so a 237 here can only have come from the
    // supplier's data.
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asInteger(), 237);
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("CONTA_CORRENTE_FORNECEDOR")).asInteger(), 112233);
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("BANCO_CREDITO")).asString(), QStringLiteral("Banco Bradesco S.A."));
}

struct Caso {
    const char* nome;
    // Null leaves the paying bank unset, which is itself one of the cases.
    const char* banco;
    const char* modalidade;
    // Fields set after the common ones, so they can replace them. The list only refers to its
    // pairs, which live as long as the braced object they were written in; do not keep a copy of a
    // case beyond the table.
    std::initializer_list<std::pair<const char*, const char*>> campos;
    const char* mensagem; ///< empty: the row is written
};

// Posts one new row per case and compares the first message with the expected one. Each case
// starts from a row of value 100 and changes only what its rule looks at.
TEST_F(Modalidades, VerificacoesAntesDeGravar)
{
    // Pairs on either side of a limit belong together. With 1500 open, 1500.01 is refused while
    // 1500.004 rounds to 1500.00 and passes. The boleto cases compare VALOR_DOCUMENTO with the
    // open amount and not with the row's own value, which stays at 100. For modality 45, banks 237
    // and 341 ask for different sets of fields, hence the two messages.
    const Caso casos[] = {
        {"PIX e-mail sem arroba", "237", "45", {{"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "financeiro.acao.com.br"}},
         "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."},
        {"PIX tipo sem chave", "237", "45", {{"TIPO_CHAVE", "04"}},
         "O tipo de chave está marcado, necessário informar a chave pix."},
        {"PIX CPF/CNPJ de 12", "341", "45", {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "123456789012"}},
         "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."},
        {"PIX 237 sem tipo de serviço", "237", "45", {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "12345678901"}},
         "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade "
         "45.\r\nFavor Verificar!"},
        {"PIX 341 sem tipo de serviço", "341", "45", {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "12345678901"}},
         "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor "
         "Verificar!"},
        {"QR-CODE 341 sem código", "341", "47", {{"FINALIDADE_DOC", "01"}},
         "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!"},
        {"PIX completo", "237", "45",
         {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "12345678901"}, {"FINALIDADE_DOC", "01"}}, ""},
        {"CNPJ do favorecido inválido", "237", "01",
         {{"RAZAO_SOCIAL_FAVORECIDO", "ACAO LTDA"}, {"TIPO_PESSOA_FAVORECIDO", "J"}, {"CNPJ_CPF_FAVORECIDO", "12345678000100"}},
         "CNPJ do Favorecido inválido !"},
        {"CPF do favorecido inválido", "341", "01",
         {{"RAZAO_SOCIAL_FAVORECIDO", "JOSE"}, {"TIPO_PESSOA_FAVORECIDO", "F"}, {"CNPJ_CPF_FAVORECIDO", "52998224700"}},
         "CPF do Favorecido inválido !"},
        {"CPF do favorecido válido", "341", "01",
         {{"RAZAO_SOCIAL_FAVORECIDO", "JOSE"}, {"TIPO_PESSOA_FAVORECIDO", "F"}, {"CNPJ_CPF_FAVORECIDO", "52998224725"}}, ""},
        {"imposto sem conferência do favorecido", "1", "16",
         {{"RAZAO_SOCIAL_FAVORECIDO", "X"}, {"TIPO_PESSOA_FAVORECIDO", "J"}, {"CNPJ_CPF_FAVORECIDO", "1"}}, ""},
        {"HSBC finalidade 22 sem conferência", "399", "03",
         {{"FINALIDADE_DOC", "22"}, {"TIPO_PESSOA_FAVORECIDO", "J"}, {"CNPJ_CPF_FAVORECIDO", "1"}}, ""},
        {"HSBC crédito exige o mesmo banco", "399", "01", {},
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"},
        {"HSBC DOC exige outro banco", "399", "03", {{"CODIGO_BANCO_FORNECEDOR", "399"}},
         "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"},
        {"Unibanco só entre contas 409", "409", "02", {},
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."},
        {"um centavo acima do título", "341", "01", {{"VALOR", "1500.01"}},
         "O valor a pagar não pode ser maior que o valor do título!"},
        {"frações de centavo não contam", "341", "01", {{"VALOR", "1500.004"}}, ""},
        {"boleto de outro valor", "341", "31", {{"VALOR_DOCUMENTO", "1499.99"}},
         "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!"},
        {"boleto do valor do título", "341", "31", {{"VALOR_DOCUMENTO", "1500"}}, ""},
        {"boleto Santander não é conferido", "341", "31",
         {{"VALOR_DOCUMENTO", "1499.99"}, {"CODIGO_BANCO_FORNECEDOR", "33"}}, ""},
        {"sem banco pagador", nullptr, "01", {}, "É necessário informar o Banco! "},
        {"Sicoob conta sem código de barras", "756", "11", {},
         "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."},
        {"Sicoob conta sem vencimento", "756", "11", {{"CODIGO_BARRA_BOLETO", "1"}},
         "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The check below reads the first message, so those of earlier cases have to go.
        script->clear();
        abreLinhas();
        linhas.append();
        linhas.fieldByName(QStringLiteral("VALOR")).setAsFloat(100);
        if (c.banco)
            linhas.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).setAsString(QLatin1String(c.banco));
        linhas.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setAsString(QLatin1String(c.modalidade));
        for (const auto& [campo, valor] : c.campos) {
            db::Field& f = linhas.fieldByName(QLatin1String(campo));
            if (f.dataType() == db::FieldType::Float)
                f.setAsFloat(QString::fromUtf8(valor).toDouble());
            else
                f.setAsString(QString::fromUtf8(valor));
        }
        bool gravou = true;
        try {
            linhas.post();
        } catch (const EAbort&) {
            gravou = false;
        }
        const QString esperado = QString::fromUtf8(c.mensagem);
        EXPECT_EQ(gravou, esperado.isEmpty());
        // value(0) gives an empty string when the list is empty, so an accepted row must also have
        // shown no message.
        EXPECT_EQ(mensagens().value(0), esperado);
        // After a refusal the row is still being inserted and has to be abandoned before the next
        // append.
        if (!gravou)
            linhas.cancel();
        // Accepted rows exist only in the update cache, as nothing here applies them. Dropping
        // them keeps the next case from starting with part of the open amount taken.
        linhas.cancelUpdates();
    }
}

// Covers the values that the rules change on their own while a row is posted, then checks that the
// changed values are the ones stored.
TEST_F(Modalidades, AjustesAoGravar)
{
    abreLinhas();
    linhas.append();
    linhas.fieldByName(QStringLiteral("VALOR")).setAsFloat(100);
    linhas.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).setAsInteger(237);
    linhas.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setAsString(QStringLiteral("45"));
    linhas.fieldByName(QStringLiteral("TIPO_CHAVE")).setAsString(QStringLiteral("03"));
    linhas.fieldByName(QStringLiteral("CHAVE_PIX")).setAsString(QStringLiteral("12345678000195"));
    linhas.fieldByName(QStringLiteral("FINALIDADE_DOC")).setAsString(QStringLiteral("01"));
    linhas.fieldByName(QStringLiteral("TIPO_CONTA")).setAsString(QStringLiteral("1"));
    linhas.post();
    // Entered as "1", the account type becomes "01" for a modality 45 row of bank 237. The
    // Santander row below keeps the "1" it got on append.
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("TIPO_CONTA")).asString(), QStringLiteral("01"));

    linhas.append();
    // The modality is left at its default, "01", so the barcode set below does not belong to a
    // bill or boleto.
    linhas.fieldByName(QStringLiteral("VALOR")).setAsFloat(10);
    linhas.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).setAsInteger(33);
    linhas.fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).setAsString(QStringLiteral("34191"));
    linhas.post();
    EXPECT_TRUE(linhas.fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).isNull())
        << "Santander keeps a barcode only for bills and boletos";
    linhas.applyUpdates();
    linhas.commitUpdates();
    // The rows are joined in key order, so the text also expects the row appended first to have
    // the lower key.
    EXPECT_EQ(gravado(QStringLiteral("select string_agg(codigo_banco_modalidade || ':' || tipo_conta || ':' ||"
                                     " coalesce(codigo_barra_boleto, '-'), ' ' order by id_titulo_pagar_modalidade)"
                                     " from skorv_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 1")),
              QStringLiteral("237:01:- 33:1:-"));

    // Without the configuration the favoured party's document is not checked.
    executa(QStringLiteral("update skorv.config_skorv set validar_cnpj_cpf = 0"));
    // The same rules object is still in use, so the changed setting has to take effect without
    // building it again.
    linhas.append();
    linhas.fieldByName(QStringLiteral("VALOR")).setAsFloat(10);
    linhas.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).setAsInteger(341);
    linhas.fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).setAsString(QStringLiteral("J"));
    linhas.fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).setAsString(QStringLiteral("1"));
    EXPECT_NO_THROW(linhas.post());
}

// Opening the rows recomputes the portfolio value, that is, the open amount less the rows. The
// three stages check where that value goes: to the callback while the title is browsed, and into
// the title's own field while it is edited.
TEST_F(Modalidades, AbrirNaoGravaNada)
{
    // A browsed title: the computed portfolio value is shown, the row untouched.
    abreLinhas();
    // No rows yet, so the whole 1500 is left.
    EXPECT_EQ(carteiraMostrada, std::optional<double>(1500));
    EXPECT_EQ(adiciona, std::optional<bool>(true));
    EXPECT_EQ(favorecido, std::optional<bool>(true)) << "no row yet: the favoured party may be chosen";
    EXPECT_EQ(titulo.state(), db::DataSet::State::Browse);
    EXPECT_FALSE(titulo.updatesPending());
    EXPECT_EQ(gravado(QStringLiteral("select coalesce(cast(valor_carteira as varchar), 'null') from"
                                     " skorv_fin.titulo_pagar where sequencial_titulo_pagar = 1")),
              QStringLiteral("1500.00"));

    // Rows covering the whole open amount: nothing more to add.
    linhaGravada(801, 1000);
    linhaGravada(802, 500);
    // Emptied so that the 0 expected below proves a new call rather than a value left by the first
    // open.
    carteiraMostrada.reset();
    abreLinhas();
    EXPECT_EQ(adiciona, std::optional<bool>(false));
    EXPECT_EQ(favorecido, std::optional<bool>(false));
    EXPECT_EQ(carteiraMostrada, std::optional<double>(0));

    // A title being edited takes the value for its own save.
    titulo.edit();
    abreLinhas();
    EXPECT_DOUBLE_EQ(titulo.fieldByName(QStringLiteral("VALOR_CARTEIRA")).asFloat(), 0);
    // One call in total: the two opens made while the title was only browsed did not ask for the
    // net value.
    EXPECT_EQ(calculos, 1);
    titulo.cancel();
    // The telling check: 0 was computed twice by now, yet the table still holds 1500.00.
    EXPECT_EQ(gravado(QStringLiteral("select coalesce(cast(valor_carteira as varchar), 'null') from"
                                     " skorv_fin.titulo_pagar where sequencial_titulo_pagar = 1")),
              QStringLiteral("1500.00"));
}

// Ties go to the even cent: 0.125 is 12.5 cents and gives 12, 0.375 is 37.5 cents and gives 38.
// Both numbers are exact in binary, so they are true ties; a value such as 0.135 would not be.
TEST(ArredondaCentavos, MeioParaOPar)
{
    EXPECT_DOUBLE_EQ(ModalidadeTitulo::ArredondaCentavos(1500.004), 1500.00);
    EXPECT_DOUBLE_EQ(ModalidadeTitulo::ArredondaCentavos(0.125), 0.12);
    EXPECT_DOUBLE_EQ(ModalidadeTitulo::ArredondaCentavos(0.375), 0.38);
}

} // namespace
