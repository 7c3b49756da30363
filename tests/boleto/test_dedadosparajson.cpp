/*
 * Checks the lists that map title, payee, account and agreement fields to JSON names and types,
 * through lookups by key and by position. The lists are shared variables of the namespace: one
 * call creates them, tests read them through IndexOf, Strings and Objects, and another call frees
 * them and sets the variables back to null. Indexes and counts are fixed here, so inserting a
 * field in the middle of a checked list shifts the expected numbers.
 */
#include "boleto/DeDadosParaJSON.h"

#include <gtest/gtest.h>

namespace skorv::boleto {
namespace {

// Every test gets newly created lists. TearDown also runs after the test that has already freed
// them, so freeing must accept null variables.
class MapeamentoTest : public ::testing::Test {
protected:
    void SetUp() override { CriaListasMapeamento(); }
    void TearDown() override { LiberaListasMapeamento(); }
};

TEST_F(MapeamentoTest, TitleFieldsAreLookedUpByDatasetColumn)
{
    ASSERT_NE(CamposTitulo, nullptr);
    EXPECT_EQ(CamposTitulo->Count(), 58);

    // IndexOf gives the position by key, and the same position leads to the entry with the names
    // and the type. An unknown key gives -1.
    const int valor = CamposTitulo->IndexOf(QStringLiteral("VALOR"));
    ASSERT_EQ(valor, 22);
    EXPECT_EQ(CamposTitulo->Objects(valor)->NomeColunaDataSet, QStringLiteral("VALOR"));
    EXPECT_EQ(CamposTitulo->Objects(valor)->NomeColunaAPI, QStringLiteral("TituloValor"));
    EXPECT_EQ(CamposTitulo->Objects(valor)->TipoDoCampoJSON, tpMoney);

    // An empty key finds the first field without a local column.
    const int vazio = CamposTitulo->IndexOf(QString());
    ASSERT_EQ(vazio, 25);
    EXPECT_EQ(CamposTitulo->Objects(vazio)->NomeColunaAPI, QStringLiteral("TituloCodDesconto"));
    EXPECT_EQ(CamposTitulo->Objects(vazio)->NomeColunaDataSet, QString());

    EXPECT_EQ(CamposTitulo->Strings(0), QStringLiteral("LOCAL_PAGAMENTO"));
    EXPECT_EQ(CamposTitulo->Objects(57)->NomeColunaAPI, QStringLiteral("TituloTipoCobranca"));
    EXPECT_EQ(CamposTitulo->IndexOf(QStringLiteral("DIAS_PROTESTO")), 38);
    EXPECT_EQ(CamposTitulo->IndexOf(QStringLiteral("NAO_EXISTE")), -1);
}

TEST_F(MapeamentoTest, NameOnlyListsHoldKeysAndTypes)
{
    ASSERT_NE(CamposTipoImpressao, nullptr);
    ASSERT_EQ(CamposTipoImpressao->Count(), 1);
    EXPECT_EQ(CamposTipoImpressao->Objects(0)->NomeColunaAPI, QStringLiteral("TipoImpressao"));
    EXPECT_EQ(CamposTipoImpressao->Objects(0)->TipoDoCampoJSON, tpInteger);

    EXPECT_EQ(CamposCedente->Count(), 11);
    EXPECT_EQ(CamposConta->Count(), 10);
    EXPECT_EQ(CamposConvenio->Count(), 15);

    // In this list the key is the only name: both column names of the entry stay empty, unlike in
    // CamposTipoImpressao, where the API name is filled.
    const int conta = CamposConvenio->IndexOf(QStringLiteral("Conta"));
    ASSERT_EQ(conta, 8);
    EXPECT_EQ(CamposConvenio->Objects(conta)->TipoDoCampoJSON, tpInteger);
    EXPECT_EQ(CamposConvenio->Objects(conta)->NomeColunaAPI, QString());
    EXPECT_EQ(CamposConvenio->Objects(conta)->NomeColunaDataSet, QString());
    EXPECT_EQ(CamposConta->Objects(CamposConta->IndexOf(QStringLiteral("ContaValidacaoAtiva")))->TipoDoCampoJSON,
              tpBoolean);
    EXPECT_EQ(CamposCedente->Strings(10), QStringLiteral("CedenteEmail"));
}

TEST_F(MapeamentoTest, FreeingClearsTheVariables)
{
    // Freed twice in a row, then once more with all the others: the variable itself becomes null,
    // which makes the repeated call harmless.
    LiberaListaMapeamento(CamposConta);
    EXPECT_EQ(CamposConta, nullptr);
    LiberaListaMapeamento(CamposConta);
    EXPECT_EQ(CamposConta, nullptr);
    LiberaListasMapeamento();
    EXPECT_EQ(CamposTitulo, nullptr);
    EXPECT_EQ(CamposConvenio, nullptr);
}

} // namespace
} // namespace skorv::boleto
