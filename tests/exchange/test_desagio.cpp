/*
 * Checks the interest calculated for each link of an exchange contract, and the workbook file that
 * the calculation leaves behind. Each run opens the contract list, opens the editor on a contract
 * and reads the data set of the interest tab. The fixture points TMPDIR at a directory of its own,
 * so the workbook lands where the tests can unzip it and search its XML parts. Further cases
 * change the routine, the index values or the release date in the database and compare both the
 * results and the messages shown.
 */
#include "tests/exchange/contratosfixture.h"

#include "exchange/DesagioContrato.h"
#include "platform/core/formats.h"

#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

using namespace skorv;
using namespace skorv::ui;
using skorv::test::ContratosTest;
using skorv::test::coluna;
using skorv::test::execOrDie;

namespace {

// Returns one entry of a zip archive as text, using the unzip program, whose -p option writes the
// entry to standard output. A program that does not start, a timeout of 30 seconds and a missing
// entry all give an empty string, so callers see a failure as missing text.
QString parte(const QString& arquivo, const QString& nome)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, nome});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return QString();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

class Desagio : public ContratosTest {
protected:
    void SetUp() override
    {
        ContratosTest::SetUp();
        // The old value is kept so that TearDown can put it back for the tests that follow in the
        // same process. `pasta` already exists by now, so it was created under the old TMPDIR, and
        // it is removed with the fixture object after TearDown.
        antes = qgetenv("TMPDIR");
        qputenv("TMPDIR", pasta.path().toUtf8());
    }
    void TearDown() override
    {
        qputenv("TMPDIR", antes);
        ContratosTest::TearDown();
    }
    /// Contract 1's interest per link as the tab calculates it.
    QStringList juros(const char* coluna = "JUROS_MOEDA")
    {
        QStringList out;
        abreLista();
        edita(1, [&](TF_ContratoCambioDetalhe& e) {
            e.PageControl1->setActivePage(e.tsDesagio);
            // The qualified name is needed: the parameter `coluna` hides the function of the same
            // name. The values are copied out here because the data set is read while the editor
            // is open.
            out = skorv::test::coluna(*e.Desagio->Q_Desagio, QString::fromLatin1(coluna));
            // Queued in advance for the question on leaving, since edita clicks B_Sair as soon as
            // this lambda returns.
            script->answer(mrNo);
        });
        return out;
    }
    QString arquivo() const { return pasta.filePath(QStringLiteral("calculos_juros_ACC_ACE.xls")); }

    QTemporaryDir pasta;
    QByteArray antes;
};

// The product's formula over the link's variables: 60 000 anticipated 30
// days at a CDI of 4% gives 60 000 × (1.04^(30/360) − 1), and the link not
// yet settled has no period.
TEST_F(Desagio, TheRoutinesFormulaGivesEachLinksInterest)
{
    // 30.0 keeps the division from being done in integers, where 30 / 360 would be 0 and the
    // interest with it. The result is 196.42 after rounding to cents.
    const double esperado = std::round(60000 * (std::pow(1.04, 30.0 / 360) - 1) * 100) / 100;
    EXPECT_EQ(juros(), (QStringList{fmt::floatToStr(esperado), QStringLiteral("0")}));
    // The amount in reais is the already rounded interest times 5: 196.42 × 5 = 982.10. Each call
    // of juros opens the list and the editor anew.
    EXPECT_EQ(juros("JUROS_REAIS"), (QStringList{fmt::floatToStr(esperado * 5), QStringLiteral("0")}));
    EXPECT_EQ(juros("PERIODO"), (QStringList{QStringLiteral("30"), QStringLiteral("0")}));
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The file holds the last row calculated: its variables under their names,
// the labels in blue, the formula in one line with its cached value.
TEST_F(Desagio, TheWorkbookFileHoldsTheLastRowCalculated)
{
    juros();
    // The file is named .xls, but it is read as a zip package with XML parts.
    const QString livro = parte(arquivo(), QStringLiteral("xl/workbook.xml"));
    ASSERT_FALSE(livro.isEmpty()) << "no workbook in " << arquivo().toStdString();
    // Each entry holds the end of the name attribute and the cell reference together, so one
    // search checks that the name exists and points at its own cell.
    const char* nomes[] = {"RESULTADO_FORMULA\">Sheet1!$B$1", "VALOR\">Sheet1!$B$2", "PERIODO\">Sheet1!$B$3",
                           "VALOR_CDI\">Sheet1!$B$4", "PERCENTUAL_CDI\">Sheet1!$B$5",
                           "DATA_LIQUIDACAO\">Sheet1!$B$6", "IOF\">Sheet1!$B$7"};
    for (const char* n : nomes)
        EXPECT_TRUE(livro.contains(QStringLiteral("<definedName name=\"%1</definedName>").arg(QLatin1String(n))))
            << n << livro.toStdString();
    // The cached value is 0 because the last row is the link not yet settled: with PERIODO at 0
    // the power is 1, and 1 - 1 leaves nothing.
    const QString folha = parte(arquivo(), QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(folha.contains(QStringLiteral(
        "<c r=\"B1\"><f>ROUND(VALOR * (POWER(1 + VALOR_CDI * percentual_cdi / 100, PERIODO / 360) - 1), 2)</f>"
        "<v>0</v></c>")))
        << folha.toStdString();
    EXPECT_TRUE(folha.contains(QStringLiteral("<c r=\"B2\"><v>30000</v></c>"))) << "the second link's value";
    EXPECT_FALSE(folha.contains(QStringLiteral("r=\"B6\""))) << "the unsettled link has no settlement date";
    EXPECT_FALSE(folha.contains(QStringLiteral("r=\"B7\""))) << "no column feeds IOF";
    const QString textos = parte(arquivo(), QStringLiteral("xl/sharedStrings.xml"));
    for (const char* rotulo : {"RESULTADO_FORMULA:", "VALOR:", "IOF:"})
        EXPECT_TRUE(textos.contains(QStringLiteral("<t>%1</t>").arg(QLatin1String(rotulo)))) << rotulo;
    EXPECT_TRUE(parte(arquivo(), QStringLiteral("xl/styles.xml")).contains(QStringLiteral("<color rgb=\"FF0000FF\"/>")));
}

TEST_F(Desagio, RoutinesThatCannotGiveAnInterest)
{
    // The 90 in the first case is not the formula's result, which would be 196.42: the routine is
    // stopped before any row is recalculated. The refused formula reports once per link, hence two
    // messages, while the missing index value is reported once for both links.
    const struct {
        const char* caso;
        const char* sql;
        QStringList juros;
        QStringList mensagens;
    } casos[] = {
        {"a routine flagged with errors stops before any row",
         "UPDATE skorv_fin.produto_financeiro SET id_rotina_calculo = 2 WHERE id_produto_financeiro = 1",
         {QStringLiteral("90"), QStringLiteral("0")},
         {QStringLiteral("Fórmula 2 - Rotina Quebrada está com erros. Por favor, acessar o cadastro de fórmulas e "
                         "corrigir o problema")}},
        {"a formula the evaluator refuses gives 0, never the row before",
         "UPDATE skorv_fin.produto_financeiro SET id_rotina_calculo = 3 WHERE id_produto_financeiro = 1",
         {QStringLiteral("0"), QStringLiteral("0")},
         QStringList(2, QStringLiteral("Falha ao Calcular os Juros -> Fórmula inválida: falta ')'"))},
        {"an error value gives 0 without a message",
         "UPDATE skorv_fin.produto_financeiro SET id_rotina_calculo = 4 WHERE id_produto_financeiro = 1",
         {QStringLiteral("0"), QStringLiteral("0")},
         {}},
        {"a product without routine", "UPDATE skorv_fin.produto_financeiro SET id_rotina_calculo = NULL",
         {QStringLiteral("0"), QStringLiteral("0")},
         {}},
        {"no index value on the release date is told once", "DELETE FROM skorv_fin.indice_valor WHERE codigo_indice = 4",
         {QStringLiteral("0"), QStringLiteral("0")},
         {QStringLiteral("É Necessário informar a movimentação do indice na data (05/03/2024)")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(arquivo());
        // The data is put back before the case's own SQL; the other order would undo the change
        // under test.
        recarrega();
        execOrDie(conn, QString::fromLatin1(c.sql));
        // The messages are compared as a whole list, so those of the previous case have to be
        // dropped first.
        script->clear();
        EXPECT_EQ(juros(), c.juros);
        EXPECT_EQ(mensagens(), c.mensagens) << mensagens().join(u'\n').toStdString();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Desagio, AContractWithoutLinksOrReleaseDate)
{
    execOrDie(conn, QStringLiteral("UPDATE skorv_fin.contrato_cambio SET data_credito = NULL WHERE id_contrato_cambio = 1"));
    // Without a release date even the settled link, which otherwise has 30 days, gets a period of
    // 0.
    EXPECT_EQ(juros("PERIODO"), (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    abreLista();
    // Contract 2 is the one without links. The single message expected below covers both this
    // opening of the editor and the one made by juros above.
    edita(2, [&](TF_ContratoCambioDetalhe& e) {
        e.PageControl1->setActivePage(e.tsDesagio);
        EXPECT_TRUE(e.Desagio->Q_Desagio->isEmpty());
        script->answer(mrNo);
    });
    // Without a release date the index is looked up on today's date.
    EXPECT_EQ(mensagens(), QStringList(QStringLiteral("É Necessário informar a movimentação do indice na data (")
                                       + fmt::dateToStr(QDate::currentDate()) + u')'));
}

} // namespace
