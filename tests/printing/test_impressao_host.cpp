// The host stand-in runs the boleto and duplicata exports of the built
// bankplug from its command line: the print log, the port and the
// transaction around the duplicatas.
#include "tests/printing/impressaofixture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

namespace {

using skorv::test::execOrDie;
using skorv::test::lerArquivo;

// Starts the host program as a child process with one export on its command line, then judges the
// run from outside by its exit code, its output, the files it wrote and the database. By the time
// a test queries a table the child has ended and its session with it, so a changed row proves a
// commit and not just an update. The tests share host(), which adds the connection arguments and
// leaves the text of the latest run in saida. The paths pasta and porta come from the fixture.
class HostImpressao : public skorv::test::ImpressaoTest {
protected:
    QStringList fixtures() const override { return {QStringLiteral("recebiveis.sql"), QStringLiteral("cheques_host.sql")}; }

    // Returns the exit code of the child, or -1 when it cannot start or is still running after 60
    // seconds. In the -1 case saida is not refilled and still holds the text of an earlier run.
    int host(const QStringList& argumentos)
    {
        QProcess p;
        // Standard error is merged into standard output, so the one readAll() below also catches
        // error messages for saida.
        p.setProcessChannelMode(QProcess::MergedChannels);
        // Only the command line names the port.
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove(QStringLiteral("SKORV_PRINTER_PORT"));
        p.setProcessEnvironment(ambiente);
        // These options come before the caller's, whose "--" must stay behind them: what follows
        // it are the arguments of the export itself.
        QStringList a = {QStringLiteral("--library"), QStringLiteral(BANKPLUG_PATH), QStringLiteral("--database"),
                         skorv::test::testDatabaseName(), QStringLiteral("--socket"),
                         qEnvironmentVariable("SKORV_PG_SOCKET_DIR", QStringLiteral(SKORV_PG_SOCKET_DIR_DEFAULT))};
        p.start(QStringLiteral(SKORV_HOST_PATH), a + argumentos);
        if (!p.waitForFinished(60000))
            return -1;
        saida = QString::fromUtf8(p.readAll());
        return p.exitCode();
    }
    QString saida;
};

// The numbers run from 500 in the order of the arguments, not of the keys: 3004 comes first and
// gets 500, 3001 gets 501. The query at the end sorts by key and so shows them the other way
// round.
TEST_F(HostImpressao, BoletosOnThePrintLogWithTheirNumbersCommitted)
{
    const QString registro = pasta.filePath(QStringLiteral("boletos.log"));
    ASSERT_EQ(host({QStringLiteral("--print-log"), registro, QStringLiteral("--export"),
                    QStringLiteral("ex_imprime_boletos_nota_saida_bradesco"), QStringLiteral("--"), QStringLiteral("500"),
                    QStringLiteral("3004"), QStringLiteral("3001")}),
              0)
        << saida.toStdString();
    const QStringList linhas = QString::fromUtf8(lerArquivo(registro)).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.first(), QStringLiteral("abrir linhas=24 colunas=82 lpp=6 fonte=S12cpp"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("imp 10 1 \"500\"")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("imp 10 1 \"501\"")));
    // Two boletos need one page change, the one between them.
    EXPECT_EQ(linhas.count(QStringLiteral("novapagina")), 1);
    EXPECT_TRUE(linhas.last().startsWith(QStringLiteral("fechar impresso")));
    EXPECT_FALSE(QFile::exists(porta)) << "a print log without a port sends nothing";
    EXPECT_EQ(gravado(QStringLiteral("select string_agg(sequencial_titulo_receber || '=' || numero_titulo_banco, ' ' "
                                     "order by sequencial_titulo_receber) from skorv_fin.titulo_receber "
                                     "where situacao = 'I'")),
              QStringLiteral("3001=501 3004=500"));
}

// Both runs print the same duplicata, and the failing one must come first: its title has to be
// found still at "G" before the second run moves it to "I".
TEST_F(HostImpressao, DuplicatasCommittedWhenSentAndRolledBackWhenThePortFails)
{
    struct Caso {
        const char* nome;
        QString porta;
        int codigo;
        const char* situacao;
    };
    const Caso casos[] = {
        {"a port that cannot be written", pasta.filePath(QStringLiteral("sem/pasta")), 1, "G"},
        {"a file standing in for the port", porta, 0, "I"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(host({QStringLiteral("--printer-port"), c.porta, QStringLiteral("--out"), pasta.path(),
                        QStringLiteral("--export"), QStringLiteral("ex_impressao_duplicata_quarnfield"),
                        QStringLiteral("--"), QStringLiteral("4001")}),
                  c.codigo)
            << saida.toStdString();
        EXPECT_EQ(gravado(QStringLiteral("select situacao_duplicata from skorv_fin.titulo_receber "
                                         "where sequencial_titulo_receber = 3001")),
                  QString::fromLatin1(c.situacao));
    }
    // Both checks after the loop concern the last run, the one that succeeded. What reached the
    // port must equal, byte for byte, the Dup.txt written to the --out folder.
    EXPECT_EQ(lerArquivo(porta), lerArquivo(pasta.filePath(QStringLiteral("Dup.txt"))));
    EXPECT_TRUE(saida.contains(QStringLiteral("Duplicatas: 1")));
}

// Nothing is written to the child's input, so a question that waited for a person would end in the
// timeout and -1. The caption in the output shows that the question came up, and the 5,00% line
// that printing went on after it.
TEST_F(HostImpressao, TremadinaAnswersTheQuestionUnattended)
{
    const QString registro = pasta.filePath(QStringLiteral("tremadina.log"));
    ASSERT_EQ(host({QStringLiteral("--print-log"), registro, QStringLiteral("--export"),
                    QStringLiteral("ex_impressao_duplicata_tremadina"), QStringLiteral("--"), QStringLiteral("3004")}),
              0)
        << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("[Condições Especiais]")));
    EXPECT_TRUE(QString::fromUtf8(lerArquivo(registro))
                    .contains(QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES")));
    EXPECT_EQ(gravado(QStringLiteral("select situacao_duplicata from skorv_fin.titulo_receber "
                                     "where sequencial_titulo_receber = 3004")),
              QStringLiteral("I"));
}

TEST_F(HostImpressao, TheChequeScreenOpensFromTheCommandLineAndLeavesNoTable)
{
    const QString foto = QStringLiteral(SKORV_BINARY_DIR "/screenshots/ex_impressao_cheque_orvalis.png");
    QDir().mkpath(QFileInfo(foto).path());
    // A picture left by an earlier run would satisfy the isNull() check below, so it is removed
    // first.
    QFile::remove(foto);
    ASSERT_EQ(host({QStringLiteral("--export"), QStringLiteral("ex_impressao_cheque_orvalis"), QStringLiteral("--modal"),
                    QStringLiteral("0"), QStringLiteral("--screenshot"), foto}),
              0)
        << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("F_Impressao_Cheque_Orvalis"))) << saida.toStdString();
    EXPECT_FALSE(QImage(foto).isNull());
    // Without a filter on the schema, this finds a table left behind under any user.
    EXPECT_EQ(gravado(QStringLiteral("select count(*) from pg_tables where tablename = 'work_cheque'")),
              QStringLiteral("0"));
}

} // namespace
