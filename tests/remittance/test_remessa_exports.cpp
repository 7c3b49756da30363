// The four remittance exports of bankplug as the host calls them: the library
// loaded with dlopen, attached through DBSync, each export called with the
// host's batch and control; the written files compared byte for byte.
#include "host/remessa_host.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/core/errors.h"
#include "platform/db/database.h"
#include "remittance/LeiauteCitibankPay.h"
#include "remittance/LeiautePagfor500.h"
#include "remittance/LeiauteSafra400.h"
#include "remittance/LeiauteUnibanco320.h"
#include "tests/remittance/remessa_teste.h"
#include "tests/support/pgtest.h"

#include <QApplication>
#include <QWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace remessa_teste;
using skorv::test::scalar;

namespace {

using ExportRemessa = void (*)(TLotePagamentoEletronico**, TControleRemessa*);
using DBSyncFn = void (*)(void*, pg_conn*, void*);
using LibExitFn = void (*)();

// Picks the field table that Diferenca uses to read one line of the file, from the line's first
// character alone. Whatever starts with neither '0' nor '9' is read as a detail record.
std::span<const remessa::Campo> leiautePagfor(const QByteArray& l)
{
    if (l.startsWith('0'))
        return remessa::pagfor500::Header;
    if (l.startsWith('9'))
        return remessa::pagfor500::Trailer;
    return remessa::pagfor500::Detalhe;
}

std::span<const remessa::Campo> leiauteSafra(const QByteArray& l)
{
    if (l.startsWith('0'))
        return remessa::safra400::Header;
    if (l.startsWith('9'))
        return remessa::safra400::Trailer;
    return remessa::safra400::Detalhe;
}

std::span<const remessa::Campo> leiauteCitibank(const QByteArray& l)
{
    // One arm is converted to a span by name so that the conditional has a single type; the other
    // arm then converts to it. A line that does not start with TRL is read as a PAY record.
    return l.startsWith("TRL") ? std::span<const remessa::Campo>(remessa::citibank::Trl) : remessa::citibank::Pay;
}

std::span<const remessa::Campo> leiauteUnibanco(const QByteArray& l)
{
    namespace u = remessa::unibanco320;
    if (l.startsWith('0'))
        return u::Header;
    if (l.startsWith('9'))
        return u::Trailer;
    // Unibanco has two kinds of item record, so '1' selects Cobranca and whatever is left after
    // header and trailer falls to Credito.
    if (l.startsWith('1'))
        return u::Cobranca;
    return u::Credito;
}

// Batches whose file the check rejects: a total the items do not add up to,
// or (Unibanco, which sums its own total) a batch header that names a bank
// without a layout, whose lines have no right length.
void BancoSemLeiaute(TLotePagamentoEletronico& lote)
{
    auto& cabecalho = lote.Q_Pagamento;
    // Read while the query is still open, because the value has to be bound again once the SQL
    // text has been replaced.
    const double sequencial = cabecalho.fieldByName(QStringLiteral("sequencial_pagamento")).asFloat();
    QString sql = cabecalho.sqlText();
    const QString visao = QStringLiteral("FROM SKORV_FIN.V_PAGAMENTO_ELETRONICO V");
    // Without this check a changed view name would make the replace below do nothing, and the
    // batch would stay valid. ASSERT returns from this helper only; the calling test goes on with
    // the failure recorded.
    ASSERT_TRUE(sql.contains(visao));
    // The derived table keeps the alias V, so the rest of the query still resolves. It passes the
    // view's columns through, except codigo_banco, which becomes the constant 104, and
    // leiaute_pagfor, which becomes null.
    sql.replace(visao, QStringLiteral("FROM (SELECT sequencial_pagamento, numero_pagamento, codigo_empresa, "
                                      "razao_social_empresa, sequencial_conta_corrente, 104 AS codigo_banco, nome_banco, "
                                      "CAST(NULL AS VARCHAR) AS leiaute_pagfor, data_pagamento, nome_arquivo, situacao, remessa_pix, usuario "
                                      "FROM SKORV_FIN.V_PAGAMENTO_ELETRONICO) V"));
    // The query is closed before its text changes and opened again with the same batch key, so the
    // export finds the altered header already loaded.
    cabecalho.close();
    cabecalho.setSqlText(sql);
    cabecalho.paramByName(QStringLiteral("sequencial_pagamento")).setAsFloat(sequencial);
    cabecalho.open();
}

// One export with its batch and what its run must leave behind. The same rows drive the success,
// failure and daily discount tests.
struct Caso {
    const char* exportacao;
    int lote;
    // Name of the golden file. The part before the dot also becomes the test name, so it must be
    // unique and hold only letters, digits and underscores.
    const char* esperado;
    LeiauteDaLinha leiaute;
    // Key of the parameter row whose file counter the tests read back.
    int contaCorrente;
    // The counter as text, as scalar returns it: a failed run must leave sequenciaAntes and a
    // booked one sequenciaDepois, for example "7" and "8" for Bradesco.
    const char* sequenciaAntes;
    const char* sequenciaDepois;
    // Spoils the mounted batch so that the final check rejects its file; called only for
    // Falha::Verificacao.
    void (*quebraVerificacao)(TLotePagamentoEletronico&);
    int titulo; // an item whose amounts take its title's deductions
    QStringList derivados; // fields that a discount changes besides the amounts
};

// The order matters: CitibankTrailerSumsThePayRecords takes kCasos[2], and the rows of kSemData
// point here by index (0, 1 and 3). A row inserted before these would silently send those tests to
// another export.
const Caso kCasos[] = {
    {"ex_gera_pagamento_eletronico_bradesco", 1, "bradesco_pagfor500.REM", leiautePagfor, 10, "7", "8", TotalQueNaoConfere, 1001,
     {QStringLiteral("data_limite_desconto")}},
    {"ex_gera_pagamento_eletronico_safra", 2, "safra400.REM", leiauteSafra, 20, "", "1", TotalQueNaoConfere, 2003, {}},
    {"ex_gera_pagamento_eletronico_citibank", 3, "citibank_pay.REM", leiauteCitibank, 30, "3", "4", TotalQueNaoConfere, 3001, {}},
    {"ex_gera_pagamento_eletronico_unibanco", 4, "unibanco320.REM", leiauteUnibanco, 40, "0", "1", BancoSemLeiaute, 4001,
     {QStringLiteral("controle")}},
};

// GoogleTest finds this by argument-dependent lookup and prints the file name for a failing
// parameter instead of the raw bytes of the struct.
void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.esperado; }

// The library loaded once for the whole program, as a host keeps it.
class Biblioteca : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The fixed clock is set before the application and the library exist, so code that reads
        // the variable while starting up gets the test date too.
        qputenv("SKORV_CLOCK", kRelogio);
        // QApplication keeps referring to argc and argv for as long as it lives, so they are
        // static rather than locals of SetUp.
        static int argc = 1;
        static char nome[] = "test_remessa_exports";
        static char* argv[] = {nome, nullptr};
        app = new QApplication(argc, argv);
        conn = skorv::test::connectTestDatabase();
        CarregaFixture(conn);
        InstalaFimDeConexao(conn);
        base = new skorv::db::Database(QStringLiteral("Data_Base"));
        base->attach(conn);
        // RTLD_NOW resolves the library's symbols at once, so a missing one fails here with a
        // dlerror text and not in the middle of an export. RTLD_LOCAL keeps its symbols from
        // serving libraries loaded later.
        handle = dlopen(BANKPLUG_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        // The library gets the same connection as base, so host and exports work in one database
        // session. That is what lets ExecutaAlterado show an export changes that were not
        // committed.
        reinterpret_cast<DBSyncFn>(dlsym(handle, "DBSync"))(nullptr, conn, nullptr);
    }

    void TearDown() override
    {
        // LibExit is code inside the library, so it has to run before dlclose, and it runs while
        // the connection and the application still exist. The rest goes in reverse order of
        // creation: base before the connection it was attached to, the application last.
        reinterpret_cast<LibExitFn>(dlsym(handle, "LibExit"))();
        dlclose(handle);
        delete base;
        PQfinish(conn);
        delete app;
    }

    /// A new connection in place of one that a test ended.
    static void Reconecta()
    {
        // The old connection is freed only after base and the library have both been given the new
        // one, so neither is left holding a freed pointer. PQfinish is needed even for a broken
        // connection, to release its memory.
        pg_conn* antiga = conn;
        conn = skorv::test::connectTestDatabase();
        base->attach(conn);
        reinterpret_cast<DBSyncFn>(dlsym(handle, "DBSync"))(nullptr, conn, nullptr);
        PQfinish(antiga);
    }

    static inline QApplication* app = nullptr;
    static inline pg_conn* conn = nullptr;
    static inline skorv::db::Database* base = nullptr;
    static inline void* handle = nullptr;
};

// Initialising this variable registers the environment before main runs the tests. GoogleTest owns
// the object from then on, so it must not be deleted here.
[[maybe_unused]] const auto* const kBiblioteca = ::testing::AddGlobalTestEnvironment(new Biblioteca);

// Serves both TEST_P and TEST_F. The TEST_F tests run without a parameter and must not call
// GetParam.
class ExportacaoRemessa : public ::testing::TestWithParam<Caso> {
protected:
    // A successful export leaves its batch booked and the counter advanced, so the batches are put
    // back before each test.
    void SetUp() override { RestauraLotes(conn_); }

    ExportRemessa exportacao(const char* nome)
    {
        return reinterpret_cast<ExportRemessa>(dlsym(Biblioteca::handle, nome));
    }

    // Copied when the fixture object is built, which happens anew for each test, so a connection
    // replaced by Reconecta in an earlier test is picked up. It would go stale if Reconecta ran
    // within the same test.
    pg_conn* const conn_ = Biblioteca::conn;
};

TEST_P(ExportacaoRemessa, WritesTheFileAndBooksTheBatch)
{
    const Caso& caso = GetParam();
    QTemporaryDir pasta;
    const QString diretorio = pasta.path() + u'/';
    TLotePagamentoEletronico lote;
    MontaLotePagamento(lote, caso.lote, diretorio);
    TControleRemessa controle;
    // The export takes the address of the host's batch pointer, so the pointer needs a variable of
    // its own.
    TLotePagamentoEletronico* variavel = &lote;

    // Must exist before the call and outlive it: it answers the windows that the export opens and
    // collects their messages.
    RespondeJanelas janelas;
    ASSERT_NO_THROW(exportacao(caso.exportacao)(&variavel, &controle));

    const QString caminho = diretorio + QStringLiteral("PG141200.REM");
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << caminho;
    const QByteArray obtido = arquivo.readAll();
    // The layout function is passed along so that each line is compared with the field table of
    // its record type. An empty result means that the files agree.
    const QString diferenca = Diferenca(Arquivo(QString::fromLatin1(caso.esperado)), obtido, caso.leiaute);
    // EXPECT and not ASSERT, so that a difference still reaches the block below, which saves the
    // file obtained.
    EXPECT_TRUE(diferenca.isEmpty()) << diferenca;
    if (!diferenca.isEmpty()) {
        // Kept in the build folder for a look; the golden file is never touched.
        QFile copia(QStringLiteral(SKORV_BINARY_DIR "/obtido_") + QString::fromLatin1(caso.esperado));
        if (copia.open(QIODevice::WriteOnly))
            copia.write(obtido);
    }

    EXPECT_EQ(janelas.mensagens, QStringList{QStringLiteral("Arquivo %1 gerado !").arg(caminho)});
    // The whole listing is compared, hidden files included, so a leftover working file or an
    // .INVALIDO copy fails the test.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("PG141200.REM")});
    const QString chave = QString::number(caso.lote);
    // A booked batch has situacao E and the file name without its extension.
    EXPECT_EQ(scalar(conn_, QStringLiteral("select situacao || ' ' || nome_arquivo from skorv_fin.pagamento_eletronico "
                                           "where sequencial_pagamento = %1").arg(chave)),
              QStringLiteral("E PG141200"));
    EXPECT_EQ(scalar(conn_, QStringLiteral("select sequencial_paga_eletronico from skorv_fin.parametro_pagamento_eletronico "
                                           "where sequencial_conta_corrente = %1").arg(caso.contaCorrente)),
              QString::fromLatin1(caso.sequenciaDepois));
}

// A refused batch ends the export with the silent abort, caught by its type
// across the library boundary, after the log report and the cancel message.
TEST_F(ExportacaoRemessa, ARefusedBatchEndsWithTheSilentAbort)
{
    // Giving title 1001 a data_baixa is what makes the export refuse batch 1.
    skorv::test::execOrDie(conn_, QStringLiteral("update skorv_fin.titulo_pagar set data_baixa = '10/12/2024' "
                                                 "where sequencial_titulo_pagar = 1001"));
    QTemporaryDir pasta;
    TLotePagamentoEletronico lote;
    MontaLotePagamento(lote, 1, pasta.path() + u'/');
    TControleRemessa controle;
    TLotePagamentoEletronico* variavel = &lote;
    RespondeJanelas janelas;
    QStringList janelasVistas;
    // Windows other than the message boxes come here; only the title is kept, to show that the log
    // report appeared.
    janelas.outraJanela = [&janelasVistas](QWidget* janela) { janelasVistas << janela->windowTitle(); };

    EXPECT_THROW(exportacao("ex_gera_pagamento_eletronico_bradesco")(&variavel, &controle), skorv::EAbort);
    // This test has no transaction to roll back, so the date is cleared by hand. EXPECT_THROW does
    // not leave the test, so this runs even when the wrong exception or none arrives.
    skorv::test::execOrDie(conn_, QStringLiteral("update skorv_fin.titulo_pagar set data_baixa = null "
                                                 "where sequencial_titulo_pagar = 1001"));
    EXPECT_EQ(janelasVistas, QStringList{QStringLiteral("Inconsistências Arquivo Remessa Pag-For")});
    EXPECT_EQ(janelas.mensagens, QStringList{QStringLiteral("Envio do arquivo cancelado !")});
    // A refusal leaves not even an .INVALIDO file, unlike the failures tested by FalhaRemessa.
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
    EXPECT_EQ(scalar(conn_, QStringLiteral("select situacao from skorv_fin.pagamento_eletronico where sequencial_pagamento = 1")),
              QStringLiteral("A"));
}

// A run that fails once its file was opened leaves no file under the final
// name, only what it wrote under that name plus ".INVALIDO", books nothing,
// and its error gives the reason and that file.
class FalhaRemessa : public ::testing::TestWithParam<std::tuple<Caso, Falha>> {
protected:
    void SetUp() override { RestauraLotes(Biblioteca::conn); }
};

TEST_P(FalhaRemessa, KeepsTheFileOnlyAsInvalidAndBooksNothing)
{
    const auto& [caso, falha] = GetParam();
    QTemporaryDir pasta;
    const QString diretorio = pasta.path() + u'/';
    TLotePagamentoEletronico lote;
    MontaLotePagamento(lote, caso.lote, diretorio);
    // Only this failure is prepared in the batch itself; the others are brought about by
    // ExecutaComFalha around the call.
    if (falha == Falha::Verificacao)
        caso.quebraVerificacao(lote);
    TControleRemessa controle;
    TLotePagamentoEletronico* variavel = &lote;
    RespondeJanelas janelas;
    const auto exportacao = reinterpret_cast<ExportRemessa>(dlsym(Biblioteca::handle, caso.exportacao));
    const Falhou r = ExecutaComFalha(falha, Biblioteca::conn, pasta.path(), [&] { exportacao(&variavel, &controle); });
    // Some failures end the connection. It is replaced before the checks below, which query the
    // database, and for the tests that follow.
    if (PQstatus(Biblioteca::conn) != CONNECTION_OK)
        Biblioteca::Reconecta();

    const QString invalido = diretorio + QStringLiteral("PG141200.REM.INVALIDO");
    EXPECT_TRUE(r.erro);
    EXPECT_TRUE(r.mensagem.contains(MotivoDaFalha(falha))) << r.mensagem;
    EXPECT_TRUE(r.mensagem.contains(invalido)) << r.mensagem;
    EXPECT_EQ(r.arquivos, QStringList{QStringLiteral("PG141200.REM.INVALIDO")});
    // With the disk full the file holds exactly the bytes that fitted. The other failures come
    // later, so more than that must have been written.
    if (falha == Falha::DiscoCheio)
        EXPECT_EQ(QFileInfo(invalido).size(), kBytesLivres);
    else
        EXPECT_GT(QFileInfo(invalido).size(), kBytesLivres);
    const QString chave = QString::number(caso.lote);
    // Read only now, since Reconecta may have replaced the connection above.
    pg_conn* conn = Biblioteca::conn;
    // In SQL, joining text to null gives null, so coalesce is needed to see the state of a batch
    // without a file name: "A-" means state A and no name.
    EXPECT_EQ(scalar(conn, QStringLiteral("select situacao || coalesce(nome_arquivo, '-') from skorv_fin.pagamento_eletronico "
                                          "where sequencial_pagamento = %1").arg(chave)),
              QStringLiteral("A-"));
    EXPECT_EQ(scalar(conn, QStringLiteral("select sequencial_paga_eletronico from skorv_fin.parametro_pagamento_eletronico "
                                          "where sequencial_conta_corrente = %1").arg(caso.contaCorrente)),
              QString::fromLatin1(caso.sequenciaAntes));
}

// Joins the golden file's stem and the failure's name, as in "bradesco_pagfor500_" plus the
// failure. The extension is cut because GoogleTest does not accept a dot in a test name.
std::string NomeDoCaso(const ::testing::TestParamInfo<std::tuple<Caso, Falha>>& info)
{
    const std::string arquivo = std::get<0>(info.param).esperado;
    return arquivo.substr(0, arquivo.find('.')) + "_" + NomeDaFalha(std::get<1>(info.param));
}

// Each of the four exports meets each of the four failures, which gives 16 tests.
INSTANTIATE_TEST_SUITE_P(Leiautes, FalhaRemessa,
                         ::testing::Combine(::testing::ValuesIn(kCasos),
                                            ::testing::Values(Falha::Verificacao, Falha::DiscoCheio,
                                                              Falha::FimNoLancamento, Falha::FimNoCommit)),
                         NomeDoCaso);

// A run of the case's export inside a transaction that is rolled back
// afterwards.
ResultadoRemessa ExecutaAlterado(const Caso& caso, const QString& alteracao)
{
    return ExecutaEmTransacao(Biblioteca::conn, alteracao, caso.lote, QStringLiteral("PG141200.REM"),
                              [&caso](const QString& pasta) {
                                  // The batch is mounted inside the callback so that its queries
                                  // run within the transaction and see the alteration.
                                  TLotePagamentoEletronico lote;
                                  MontaLotePagamento(lote, caso.lote, pasta);
                                  TControleRemessa controle;
                                  TLotePagamentoEletronico* variavel = &lote;
                                  RespondeJanelas janelas;
                                  reinterpret_cast<ExportRemessa>(dlsym(Biblioteca::handle, caso.exportacao))(
                                      &variavel, &controle);
                              });
}

// Fills in the case's batch and title. A porDia of 0 gives the baseline that the discounted run is
// compared with.
QString DescontoDiario(const Caso& caso, double porDia, const char* vencimentoOriginal, const char* pagamento)
{
    return DescontoDiarioDoTitulo(caso.lote, caso.titulo, porDia, vencimentoOriginal, pagamento);
}

// A separate suite name, so that these tests are instantiated apart from those of
// ExportacaoRemessa while sharing its setup.
class DescontoDiarioRemessa : public ExportacaoRemessa {};

// The daily discount counts the days from today (14/12) to the original due
// date, and is never below 0: a batch made ten days after that date goes out
// as if the title had no daily discount, and is booked.
TEST_P(DescontoDiarioRemessa, CountsFromTodayAndNeverBelowZero)
{
    const Caso& caso = GetParam();
    const ResultadoRemessa semDesconto = ExecutaAlterado(caso, DescontoDiario(caso, 0, "04/12/2024", "02/12/2024"));
    // Same dates as the baseline, only the rate differs. From 14/12 back to 04/12 is -10 days, so
    // without the floor at 0 the discount would be -20.00 and the amounts would change.
    const ResultadoRemessa atrasado = ExecutaAlterado(caso, DescontoDiario(caso, 2, "04/12/2024", "02/12/2024"));
    // An empty baseline would match another empty file, and the comparison below would prove
    // nothing.
    ASSERT_FALSE(semDesconto.arquivo.isEmpty()) << semDesconto.log.join(u'\n');
    EXPECT_EQ(atrasado.log, QStringList());
    EXPECT_EQ(atrasado.situacao, QStringLiteral("E PG141200"));
    EXPECT_TRUE(Diferenca(semDesconto.arquivo, atrasado.arquivo, caso.leiaute).isEmpty())
        << Diferenca(semDesconto.arquivo, atrasado.arquivo, caso.leiaute);

    // Due 4 days after today, 2 after the payment date: 4 days of 2.00.
    const ResultadoRemessa base = ExecutaAlterado(caso, DescontoDiario(caso, 0, "18/12/2024", "16/12/2024"));
    const ResultadoRemessa comDesconto = ExecutaAlterado(caso, DescontoDiario(caso, 2, "18/12/2024", "16/12/2024"));
    EXPECT_EQ(comDesconto.situacao, QStringLiteral("E PG141200"));
    // 800 is the expected change in cents: 4 days of 2.00. Counting from the payment date would
    // give 2 days, or 400. The fields named in derivados may change as well; other differences are
    // gathered in outras.
    const DiferencaDeValor d = DiferencasDeValor(base.arquivo, comDesconto.arquivo, Trechos(caso.leiaute), 800, caso.derivados);
    // If the discount had no effect at all, outras would be empty too, so at least one amount must
    // have changed.
    EXPECT_GT(d.campos, 0);
    EXPECT_TRUE(d.outras.isEmpty()) << d.outras.join(u'\n');
}

INSTANTIATE_TEST_SUITE_P(Leiautes, DescontoDiarioRemessa, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             return std::string(info.param.esperado).substr(0, std::string(info.param.esperado).find('.'));
                         });

// The trailer sums the amounts that the PAY records carry: a late item pays
// 110.00 less its 10.00 fine, and the trailer counts the 100.00 written.
TEST_F(ExportacaoRemessa, CitibankTrailerSumsThePayRecords)
{
    // The "select 1" alters nothing; the helper is used here for its rollback and for the file it
    // returns.
    const ResultadoRemessa r = ExecutaAlterado(kCasos[2], QStringLiteral("select 1"));
    qint64 soma = 0;
    QByteArray trailer;
    for (const QByteArray& linha : r.arquivo.split('\n')) {
        if (linha.startsWith("PAY")) {
            // The amount takes 15 digits from offset 75, counted from 0, and is in cents with no
            // decimal point.
            soma += linha.mid(75, 15).toLongLong();
            // Item 702 is the late one: 110.00 less 10.00 is 100.00, written as 10000 cents filled
            // with zeros to 15 digits.
            if (linha.mid(25, 15).toLongLong() == 702)
                EXPECT_EQ(linha.mid(75, 15), QByteArray("000000000010000"));
        } else if (linha.startsWith("TRL")) {
            trailer = linha;
        }
    }
    EXPECT_EQ(trailer.mid(18, 15).toLongLong(), soma);
}

// A date that a record must carry and the item lacks refuses the item: no
// file, nothing booked, the column named in the log.
struct SemData {
    // Used as the test name, so letters and digits only.
    const char* nome;
    // Index into kCasos, which picks the export to run.
    int caso;
    const char* alteracao;
    const char* mensagem;
};

// The alterations clear columns of titulo_pagar, but the messages name the column that the export
// reads, hence the _SEM_FORMATO in some rows. Unibanco has two rows because a credit order needs
// the original due date and a boleto the due date.
const SemData kSemData[] = {
    {"PagforDueDate", 0, "update skorv_fin.titulo_pagar set data_vencimento = null where sequencial_titulo_pagar = 1001",
     "Data não informada: DATA_VENCIMENTO"},
    {"SafraDueDate", 1, "update skorv_fin.titulo_pagar set data_vencimento = null where sequencial_titulo_pagar = 2001",
     "Data não informada: DATA_VENCIMENTO_SEM_FORMATO"},
    {"UnibancoOriginalDueDateOfACreditOrder", 3,
     "update skorv_fin.titulo_pagar set data_vencimento_original = null where sequencial_titulo_pagar = 4003",
     "Data não informada: DATA_VENCIMENTO_ORIGINAL"},
    {"UnibancoDueDateOfABoleto", 3,
     "update skorv_fin.titulo_pagar set data_vencimento = null where sequencial_titulo_pagar = 4009",
     "Data não informada: DATA_VENCIMENTO_SEM_FORMATO"},
};

class SemDataRemessa : public ::testing::TestWithParam<SemData> {};

TEST_P(SemDataRemessa, TheItemIsRefusedAndNothingIsBooked)
{
    const SemData& c = GetParam();
    const ResultadoRemessa r = ExecutaAlterado(kCasos[c.caso], QString::fromUtf8(c.alteracao));
    // The complete log is compared, so a second refusal in the same batch would fail too. The
    // texts are decoded as UTF-8 because they hold accented letters.
    EXPECT_EQ(r.log, QStringList{QString::fromUtf8(c.mensagem)});
    EXPECT_TRUE(r.arquivo.isEmpty());
    EXPECT_EQ(r.situacao, QStringLiteral("A -"));
}

INSTANTIATE_TEST_SUITE_P(Itens, SemDataRemessa, ::testing::ValuesIn(kSemData),
                         [](const auto& info) { return std::string(info.param.nome); });

// Gives parameters only to the TEST_P tests of this fixture; its TEST_F tests run once each,
// outside this instantiation.
INSTANTIATE_TEST_SUITE_P(Leiautes, ExportacaoRemessa, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             return std::string(info.param.esperado).substr(0, std::string(info.param.esperado).find('.'));
                         });

} // namespace
