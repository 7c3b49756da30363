// The ten return exports of bankplug, as the host calls them: the library is
// loaded with dlopen, synchronised on the test database with DBSync, and each
// export reads a return file into a host return screen. Every column of every
// result row is compared, with the confirmation kind, the caption and the
// process button.
#include "host/retorno_host.h"
#include "hostapi/TProcessamentoRetorno.h"
#include "platform/core/errors.h"
#include "platform/db/database.h"
#include "tests/returns/LinhasEsperadas.h"
#include "tests/support/pgtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sys/stat.h>

using skorv::test::connectTestDatabase;
using skorv::test::execOrDie;

namespace {

using DBSyncFn = void (*)(void*, pg_conn*, void*);
using LibExitFn = void (*)();
using ExportFn = void (*)(TProcessamentoRetorno**);

// Expected Label8 captions. In the tests below, kPagamentos goes with TipoConfirmacao 0 and
// kAgendamento with 1. kAgendamento is also what a new screen shows before an export writes the
// caption, which the Santander refusal test relies on.
const QString kPagamentos = QStringLiteral("Confirmação de Pagamentos");
const QString kAgendamento = QStringLiteral("Confirmação de Agendamento");

// The directory macro must expand to a quoted string, because it is joined to the slash as
// adjacent literals at compile time. The path is built without a check that the file exists, and
// the test of a missing file depends on that.
QString arquivo(const char* nome)
{
    return QStringLiteral(SKORV_TEST_DATA_DIR "/") + QString::fromLatin1(nome);
}

// Answers the message box that the library shows (through its own copy of
// the message service) by pressing its only button, and keeps its text.
class RespondeAviso {
public:
    // A modal box keeps the export call from returning, so the answer has to come from a timer
    // that fires inside the box's own event loop. Build this object before calling the export and
    // keep it in scope until the call ends. The lambda captures this. That is sound because timer_
    // is a member and its connection ends when it is destroyed, before the fields declared ahead
    // of it.
    RespondeAviso()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The cast gives null both when no modal widget is open and when the open one is not a
            // message box. In either case this tick does nothing and the next one looks again.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Text, icon and button count are copied before the click, because the click closes
            // the box and the library may then destroy it.
            texto = box->text();
            icone = box->icon();
            botoes = int(box->buttons().size());
            // The click ends the modal loop, and with it the wait inside the library, so the
            // export can go on to its abort.
            box->buttons().first()->click();
        });
        // The timer repeats every 10 ms until this object is destroyed. If an export showed two
        // boxes, both would be answered, and the fields would hold what the second one said.
        timer_.start(10);
    }
    // Empty text, NoIcon and zero buttons together mean that no box was seen, so a refusal that
    // shows no warning fails the comparisons in the tests.
    QString texto;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    int botoes = 0;

private:
    QTimer timer_;
};

// Connection, library handle and host database component are static and shared by the whole suite.
// What a test may change freely is its own TProcessamentoRetorno, built anew in each one, so the
// tests can run in any order.
class ExportsRetorno : public ::testing::Test {
protected:
    // The seeded keys explain the expected rows. Item 101 belongs to title 5001 and modality 7001,
    // so a line for payment 101 must show those two numbers, and so on for the others. Item 109
    // has no modality, 901 and 902 are transfer items, and modality 7021 belongs to a title
    // without an item. Numbers 103 and 902, stored with retorno 'O', appear as NUMERO_PAGAMENTO in
    // no expected row. Changing a row here means changing the expected tables too.
    static void SetUpTestSuite()
    {
        // This one connection serves the seeding, the library and the host component, so it is
        // opened first and closed last.
        conn_ = connectTestDatabase();
        // Each suite of this program sets the rows up; the first one leaves them.
        execOrDie(conn_, QStringLiteral(R"(
            insert into skorv_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento) values (1, 42) on conflict do nothing;
            insert into skorv_fin.item_pagamento_eletronico
                   (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno)
            values (101, 1, 5001, 7001, null), (102, 1, 5002, 7002, null), (103, 1, 5003, 7003, 'O'),
                   (104, 1, 5004, 7004, 'R'), (105, 1, 5005, 7005, null), (106, 1, 5006, 7006, null),
                   (107, 1, 5007, 7007, null), (108, 1, 5008, 7008, null), (109, 1, 5009, null, null),
                   (110, 1, 5010, 7010, null), (120, 1, 5020, 7020, null) on conflict do nothing;
            insert into skorv_fin.item_pagamento_transferencia
                   (id_item_pagamento_transf, sequencial_pagamento, sequencial_conta_corrente_destino, retorno)
            values (901, 1, 1, null), (902, 1, 1, 'O') on conflict do nothing;
            insert into skorv_fin.titulo_pagar (sequencial_titulo_pagar) values (5020), (5021) on conflict do nothing;
            insert into skorv_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_rastreamento)
            values (7020, 5020, 'RASTRO0001'), (7021, 5021, 'RASTRO0002') on conflict do nothing;
        )"));
        // RTLD_NOW resolves the library's functions at load time, so a missing one fails here and
        // not in the middle of a test. RTLD_LOCAL keeps its symbols out of the lookup of objects
        // loaded later, and the tests reach every entry point through dlsym.
        lib_ = dlopen(BANKPLUG_PATH, RTLD_NOW | RTLD_LOCAL);
        // A failed load ends the setup here, since the steps below need the handle. dlerror
        // supplies the loader's reason.
        ASSERT_NE(lib_, nullptr) << dlerror();
        // The library gets its database connection through this call, so it has to come before the
        // first export. The fixture still closes the connection itself, in TearDownTestSuite.
        reinterpret_cast<DBSyncFn>(dlsym(lib_, "DBSync"))(nullptr, conn_, nullptr);
        // The host's own database component, on which its item query runs.
        hostDb_ = new skorv::db::Database(QStringLiteral("Data_Base"));
        // The component works on the same connection as the library, so both see the same session
        // and the same seeded rows.
        hostDb_->attach(conn_);
    }

    // The order matters. The host component goes first, then the library shuts down while its code
    // is still mapped, then it is unloaded, and the connection that both of them used is closed
    // last. Calling LibExit after dlclose would jump into unmapped code.
    static void TearDownTestSuite()
    {
        delete hostDb_;
        // The handle is null when dlopen failed, and then there is nothing to shut down or unload.
        if (lib_) {
            reinterpret_cast<LibExitFn>(dlsym(lib_, "LibExit"))();
            dlclose(lib_);
        }
        PQfinish(conn_);
    }

    // The ASSERT macros of gtest return without a value, so they cannot be used in a function that
    // returns one. EXPECT records a missing export under its name instead.
    static ExportFn exportacao(const char* nome)
    {
        auto fn = reinterpret_cast<ExportFn>(dlsym(lib_, nome));
        EXPECT_NE(fn, nullptr) << nome;
        return fn;
    }

    // The screen as the host leaves it between runs, then the export.
    static void roda(const char* nomeExportacao, const QString& caminho, TProcessamentoRetorno& tela)
    {
        // The export takes no path argument. It finds the file name in this edit field of the
        // screen, so the field has to be filled before the call.
        tela.Edit2.Text = caminho;
        // The exports expect the address of a pointer to the screen, not the screen itself, so a
        // local variable holds that pointer for the length of the call.
        TProcessamentoRetorno* variavel = &tela;
        // Nothing is caught here. Whatever the export throws passes on to the test, and the
        // refusal and error tests depend on that.
        exportacao(nomeExportacao)(&variavel);
    }

    // The checks use EXPECT, so a wrong kind does not hide a wrong caption or button, and the row
    // comparison that follows still runs.
    static void confereTela(const TProcessamentoRetorno& tela, int tipo, const QString& legenda, bool habilitado)
    {
        EXPECT_EQ(tela.TipoConfirmacao, tipo);
        EXPECT_EQ(tela.Label8.Caption, legenda);
        EXPECT_EQ(tela.b_processa.Enabled, habilitado);
    }

    // Owned by the fixture and lent to the library and to hostDb_, neither of which may use it
    // after PQfinish.
    static inline PGconn* conn_ = nullptr;
    static inline void* lib_ = nullptr;
    // Owned by the fixture. The host printing test deletes it and builds a new one, so no test
    // should keep a copy of this pointer.
    static inline skorv::db::Database* hostDb_ = nullptr;
};

// ------------------------------------------------------------ CNAB 240

// Rows of cnab240.ret as the generic reader shows them; `numeros` are the
// NUMERO_PAGAMENTO texts, which differ between the generic and Bradesco readers.
std::vector<LinhaEsperada> linhasCnab240(const QStringList& numeros)
{
    // `numeros` needs eight entries, used in row order: numeros[1] belongs to the row with ID 3,
    // since IDs 2 and 9 do not appear. CAMPO_TOTAL is bank/branch-digit/account-digit, as in
    // 341/01234-5/123456-7, and a missing digit still leaves its dash, as in 356/1234-/1234567-.
    // Other rows show bank/name or only 1/-/-. In every expected table of this program
    // DATA_PAGAMENTO stands exactly on the rows whose SITUACAO is OK. The last row has no modality
    // because item 109 has none.
    return {
        {{"ID", 1}, {"SITUACAO", "OK"}, {"FORNECEDOR", "FORNECEDOR A LTDA"}, {"BANCO", 341}, {"AGENCIA", "01234"},
         {"DIGITO_AGENCIA", "5"}, {"CONTA_CORRENTE", 123456}, {"DIGITO_CONTA_CORRENTE", "7"},
         {"CAMPO_TOTAL", "341/01234-5/123456-7"}, {"NUMERO_PAGAMENTO", numeros[0]}, {"VALOR_DOCUMENTO", 1500.50},
         {"VALOR_PAGAMENTO", 1500.50}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 1},
         {"DATA_VENCIMENTO", data(2024, 3, 15)}, {"DATA_PAGAMENTO", data(2024, 3, 15)}, {"IR1", "00"},
         {"NUMERO_TITULO", "5001"}, {"TIPO", "D"}, {"CODIGO_BANCO", 1}, {"ID_TITULO_PAGAR_MODALIDADE", 7001},
         {"AGENDAMENTO", 0}},
        {{"ID", 3}, {"SITUACAO", "OK"}, {"FORNECEDOR", "FORNECEDOR B ME"}, {"BANCO", 237}, {"AGENCIA", "00987"},
         {"DIGITO_AGENCIA", "0"}, {"CONTA_CORRENTE", 54321}, {"DIGITO_CONTA_CORRENTE", "X"},
         {"CAMPO_TOTAL", "237/00987-0/54321-X"}, {"NUMERO_PAGAMENTO", numeros[1]}, {"VALOR_DOCUMENTO", 250},
         {"VALOR_PAGAMENTO", 250}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 1},
         {"DATA_VENCIMENTO", data(2024, 3, 20)}, {"DATA_PAGAMENTO", data(2024, 3, 20)}, {"IR1", "BD"},
         {"IR2", "00"}, {"NUMERO_TITULO", "5002"}, {"TIPO", "D"}, {"CODIGO_BANCO", 1},
         {"ID_TITULO_PAGAR_MODALIDADE", 7002}, {"AGENDAMENTO", 1}},
        {{"ID", 4}, {"SITUACAO", "OK"}, {"FORNECEDOR", "CEDENTE BOLETO SA"}, {"BANCO", 237},
         {"CAMPO_TOTAL", "237/CEDENTE BOLETO SA"}, {"NUMERO_PAGAMENTO", numeros[2]}, {"VALOR_DOCUMENTO", 1000},
         {"VALOR_PAGAMENTO", 1000}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 31},
         {"DATA_VENCIMENTO", data(2024, 3, 10)}, {"DATA_PAGAMENTO", data(2024, 3, 11)}, {"IR1", "BD"},
         {"NUMERO_TITULO", "5004"}, {"TIPO", "D"}, {"CODIGO_BANCO", 1}, {"ID_TITULO_PAGAR_MODALIDADE", 7004},
         {"AGENDAMENTO", 1}},
        {{"ID", 5}, {"SITUACAO", "REJEITADO"}, {"FORNECEDOR", "OUTRO CEDENTE LTDA"}, {"BANCO", 1},
         {"CAMPO_TOTAL", "1/OUTRO CEDENTE LTDA"}, {"NUMERO_PAGAMENTO", numeros[3]}, {"VALOR_DOCUMENTO", 123.45},
         {"VALOR_PAGAMENTO", 123.45}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 31},
         {"DATA_VENCIMENTO", data(2024, 3, 12)}, {"IR1", "AR"}, {"NUMERO_TITULO", "5005"}, {"TIPO", "D"},
         {"CODIGO_BANCO", 1}, {"ID_TITULO_PAGAR_MODALIDADE", 7005}, {"AGENDAMENTO", 0}},
        {{"ID", 6}, {"SITUACAO", "OK"}, {"FORNECEDOR", "AGUA E ESGOTO"}, {"BANCO", 356}, {"AGENCIA", "1234"},
         {"CONTA_CORRENTE", 1234567}, {"CAMPO_TOTAL", "356/1234-/1234567-"}, {"NUMERO_PAGAMENTO", numeros[4]},
         {"VALOR_DOCUMENTO", 32.10}, {"VALOR_PAGAMENTO", 32.10}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 11},
         {"DATA_VENCIMENTO", data(2024, 3, 5)}, {"DATA_PAGAMENTO", data(2024, 3, 5)}, {"IR1", "00"},
         {"NUMERO_TITULO", "5006"}, {"TIPO", "D"}, {"CODIGO_BANCO", 1}, {"ID_TITULO_PAGAR_MODALIDADE", 7006},
         {"AGENDAMENTO", 0}},
        {{"ID", 7}, {"FORNECEDOR", "ENERGIA ELETRICA"}, {"BANCO", 836}, {"CAMPO_TOTAL", "836/ENERGIA ELETRICA"},
         {"NUMERO_PAGAMENTO", numeros[5]}, {"VALOR_DOCUMENTO", 77.77}, {"VALOR_PAGAMENTO", 77.77},
         {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 11}, {"DATA_VENCIMENTO", data(2024, 3, 6)}, {"IR1", "00"},
         {"NUMERO_TITULO", "5007"}, {"TIPO", "D"}, {"CODIGO_BANCO", 1}, {"ID_TITULO_PAGAR_MODALIDADE", 7007}},
        {{"ID", 8}, {"SITUACAO", "OK"}, {"FORNECEDOR", "CONTRIBUINTE LTDA"}, {"BANCO", 1}, {"CAMPO_TOTAL", "1/-/-"},
         {"NUMERO_PAGAMENTO", numeros[6]}, {"VALOR_DOCUMENTO", 456.78}, {"VALOR_PAGAMENTO", 456.78},
         {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 16}, {"DATA_VENCIMENTO", data(2024, 3, 20)},
         {"DATA_PAGAMENTO", data(2024, 3, 20)}, {"IR1", "00"}, {"NUMERO_TITULO", "5008"}, {"TIPO", "D"},
         {"CODIGO_BANCO", 1}, {"ID_TITULO_PAGAR_MODALIDADE", 7008}, {"AGENDAMENTO", 0}},
        {{"ID", 10}, {"SITUACAO", "REJEITADO"}, {"FORNECEDOR", "CONTRIBUINTE REJEITADO"}, {"BANCO", 1},
         {"CAMPO_TOTAL", "1/-/-"}, {"NUMERO_PAGAMENTO", numeros[7]}, {"VALOR_DOCUMENTO", 10},
         {"VALOR_PAGAMENTO", 10}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 16},
         {"DATA_VENCIMENTO", data(2024, 3, 21)}, {"NUMERO_TITULO", "5009"}, {"TIPO", "D"}, {"CODIGO_BANCO", 1},
         {"AGENDAMENTO", 0}},
    };
}

// Ten digits each, in the row order of linhasCnab240. The list skips 103, so position 2 holds 104,
// and an entry added or moved here would shift the numbers of all later rows.
const QStringList kNumerosComZeros = {QStringLiteral("0000000101"), QStringLiteral("0000000102"),
                                      QStringLiteral("0000000104"), QStringLiteral("0000000105"),
                                      QStringLiteral("0000000106"), QStringLiteral("0000000107"),
                                      QStringLiteral("0000000108"), QStringLiteral("0000000109")};

// The generic reader and Banco do Brasil's read the same file the same way.
TEST_F(ExportsRetorno, GenericoEBrasilLeemTodosOsSegmentos)
{
    // One set of expected rows serves both exports, so any difference between the two readers
    // makes one of the passes fail.
    for (const char* nome : {"ex_processar_retorno_cnab240", "ex_processar_retorno_brasil"}) {
        // Adds the export's name to each failure message of this pass, which would otherwise be
        // the same for both readers.
        SCOPED_TRACE(nome);
        // A new screen for each pass, so the second export cannot pass on values left by the
        // first.
        TProcessamentoRetorno tela;
        // Starts from the opposite kind. The 0 expected below can then only come from the export.
        tela.TipoConfirmacao = 1;
        roda(nome, arquivo("cnab240.ret"), tela);
        confereTela(tela, 0, kPagamentos, true);
        confereLinhas(tela.Q_Retorno, linhasCnab240(kNumerosComZeros));
    }
}

// Uses the rows of the generic reader again, so the number text is the one difference allowed:
// "0000000101" there is "101" here. Every other column must match for the same file.
TEST_F(ExportsRetorno, BradescoCnab240MostraONumeroSemZeros)
{
    TProcessamentoRetorno tela;
    roda("ex_processar_retorno_bradescocnab240", arquivo("cnab240.ret"), tela);
    confereTela(tela, 0, kPagamentos, true);
    confereLinhas(tela.Q_Retorno,
                  linhasCnab240({QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("104"),
                                 QStringLiteral("105"), QStringLiteral("106"), QStringLiteral("107"),
                                 QStringLiteral("108"), QStringLiteral("109")}));
}

// Real: the amount and the date that the remittance asked for; a key with a
// letter matches nothing; a J-52 after a J is never read as a J.
TEST_F(ExportsRetorno, RealLeValorEDataPedidos)
{
    TProcessamentoRetorno tela;
    roda("ex_processar_retorno_real", arquivo("real.ret"), tela);
    confereTela(tela, 0, kPagamentos, true);
    // Document and payment amount are equal in every row here, 1600 and 1600 in the first, whereas
    // the Itaú and Santander tables have 1600 against 1500.50. The row with ID 5 has the code "00"
    // but neither date, and it expects no SITUACAO, so "00" alone does not make a row OK. The row
    // with ID 4 keeps its due date and is rejected with "XX". ID 2 is absent, so IDs do not count
    // the rows shown.
    confereLinhas(tela.Q_Retorno, {
        {{"ID", 1}, {"SITUACAO", "OK"}, {"FORNECEDOR", "FORNECEDOR A LTDA"}, {"BANCO", 341}, {"AGENCIA", "01234"},
         {"DIGITO_AGENCIA", "5"}, {"CONTA_CORRENTE", 123456}, {"DIGITO_CONTA_CORRENTE", "7"},
         {"CAMPO_TOTAL", "341/01234-5/123456-7"}, {"NUMERO_PAGAMENTO", "101"}, {"VALOR_DOCUMENTO", 1600},
         {"VALOR_PAGAMENTO", 1600}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 3},
         {"DATA_VENCIMENTO", data(2024, 3, 15)}, {"DATA_PAGAMENTO", data(2024, 3, 15)}, {"IR1", "00"},
         {"NUMERO_TITULO", "5001"}, {"TIPO", "D"}, {"CODIGO_BANCO", 356}, {"ID_TITULO_PAGAR_MODALIDADE", 7001}},
        {{"ID", 3}, {"SITUACAO", "OK"}, {"FORNECEDOR", "FORNECEDOR B ME"}, {"BANCO", 237}, {"AGENCIA", "00987"},
         {"DIGITO_AGENCIA", "0"}, {"CONTA_CORRENTE", 54321}, {"DIGITO_CONTA_CORRENTE", "X"},
         {"CAMPO_TOTAL", "237/00987-0/54321-X"}, {"NUMERO_PAGAMENTO", "102"}, {"VALOR_DOCUMENTO", 250},
         {"VALOR_PAGAMENTO", 250}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 3},
         {"DATA_VENCIMENTO", data(2024, 3, 20)}, {"DATA_PAGAMENTO", data(2024, 3, 20)}, {"IR1", "BD"},
         {"NUMERO_TITULO", "5002"}, {"TIPO", "D"}, {"CODIGO_BANCO", 356}, {"ID_TITULO_PAGAR_MODALIDADE", 7002}},
        {{"ID", 4}, {"SITUACAO", "REJEITADO"}, {"FORNECEDOR", "FORNECEDOR REJEITADO"}, {"BANCO", 33},
         {"AGENCIA", "00001"}, {"DIGITO_AGENCIA", "1"}, {"CONTA_CORRENTE", 11}, {"DIGITO_CONTA_CORRENTE", "2"},
         {"CAMPO_TOTAL", "33/00001-1/11-2"}, {"NUMERO_PAGAMENTO", "104"}, {"VALOR_DOCUMENTO", 300},
         {"VALOR_PAGAMENTO", 300}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 3},
         {"DATA_VENCIMENTO", data(2024, 3, 21)}, {"IR1", "XX"}, {"NUMERO_TITULO", "5004"}, {"TIPO", "D"},
         {"CODIGO_BANCO", 356}, {"ID_TITULO_PAGAR_MODALIDADE", 7004}},
        {{"ID", 5}, {"FORNECEDOR", "FORNECEDOR SEM DATA"}, {"BANCO", 33}, {"AGENCIA", "00001"},
         {"DIGITO_AGENCIA", "1"}, {"CONTA_CORRENTE", 11}, {"DIGITO_CONTA_CORRENTE", "2"},
         {"CAMPO_TOTAL", "33/00001-1/11-2"}, {"NUMERO_PAGAMENTO", "105"}, {"VALOR_DOCUMENTO", 400},
         {"VALOR_PAGAMENTO", 400}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 3}, {"IR1", "00"},
         {"NUMERO_TITULO", "5005"}, {"TIPO", "D"}, {"CODIGO_BANCO", 356}, {"ID_TITULO_PAGAR_MODALIDADE", 7005}},
        {{"ID", 6}, {"SITUACAO", "OK"}, {"FORNECEDOR", "CEDENTE BOLETO SA"}, {"BANCO", 237},
         {"CAMPO_TOTAL", "237/CEDENTE BOLETO SA"}, {"NUMERO_PAGAMENTO", "106"}, {"VALOR_DOCUMENTO", 1000},
         {"VALOR_PAGAMENTO", 1000}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 31},
         {"DATA_VENCIMENTO", data(2024, 3, 10)}, {"DATA_PAGAMENTO", data(2024, 3, 11)}, {"IR1", "00"},
         {"NUMERO_TITULO", "5006"}, {"TIPO", "D"}, {"CODIGO_BANCO", 356}, {"ID_TITULO_PAGAR_MODALIDADE", 7006}},
    });
}

// Itaú: records with "00" are judged as payments, the others as schedulings;
// one payment makes the file a payment confirmation.
TEST_F(ExportsRetorno, ItauJulgaCadaRegistroPeloSeuTipo)
{
    TProcessamentoRetorno tela;
    roda("ex_processar_retorno_itau", arquivo("itau.ret"), tela);
    confereTela(tela, 0, kPagamentos, true);
    // The two amounts differ on purpose in three rows: 1600 and 1500.50, 987.65 and 1000, 450 and
    // 456.72. A reader that swapped the columns would be caught there. Rows 3 and 4 have the same
    // payment form, yet the first shows branch and account, 341/4321-/7654321-, and the second
    // only bank and name. Row 2 is OK with "BD" although the file as a whole counts as a payment
    // confirmation.
    confereLinhas(tela.Q_Retorno, {
        {{"ID", 1}, {"SITUACAO", "OK"}, {"FORNECEDOR", "FORNECEDOR A LTDA"}, {"BANCO", 341}, {"AGENCIA", "01234"},
         {"DIGITO_AGENCIA", "5"}, {"CONTA_CORRENTE", 123456}, {"DIGITO_CONTA_CORRENTE", "7"},
         {"CAMPO_TOTAL", "341/01234-5/123456-7"}, {"NUMERO_PAGAMENTO", "101"}, {"VALOR_DOCUMENTO", 1600},
         {"VALOR_PAGAMENTO", 1500.50}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 1},
         {"DATA_VENCIMENTO", data(2024, 3, 15)}, {"DATA_PAGAMENTO", data(2024, 3, 15)}, {"IR1", "00"},
         {"NUMERO_TITULO", "5001"}, {"TIPO", "D"}, {"CODIGO_BANCO", 341}, {"ID_TITULO_PAGAR_MODALIDADE", 7001}},
        {{"ID", 2}, {"SITUACAO", "OK"}, {"FORNECEDOR", "CEDENTE BOLETO SA"}, {"BANCO", 237},
         {"CAMPO_TOTAL", "237/CEDENTE BOLETO SA"}, {"NUMERO_PAGAMENTO", "104"}, {"VALOR_DOCUMENTO", 987.65},
         {"VALOR_PAGAMENTO", 1000}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 31},
         {"DATA_VENCIMENTO", data(2024, 3, 10)}, {"DATA_PAGAMENTO", data(2024, 3, 11)}, {"IR1", "BD"},
         {"NUMERO_TITULO", "5004"}, {"TIPO", "D"}, {"CODIGO_BANCO", 341}, {"ID_TITULO_PAGAR_MODALIDADE", 7004}},
        {{"ID", 3}, {"SITUACAO", "OK"}, {"FORNECEDOR", "CONCESSIONARIA ITAU"}, {"BANCO", 341}, {"AGENCIA", "4321"},
         {"CONTA_CORRENTE", 7654321}, {"CAMPO_TOTAL", "341/4321-/7654321-"}, {"NUMERO_PAGAMENTO", "106"},
         {"VALOR_DOCUMENTO", 32.10}, {"VALOR_PAGAMENTO", 32.10}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 13},
         {"DATA_VENCIMENTO", data(2024, 3, 5)}, {"DATA_PAGAMENTO", data(2024, 3, 5)}, {"IR1", "00"},
         {"NUMERO_TITULO", "5006"}, {"TIPO", "D"}, {"CODIGO_BANCO", 341}, {"ID_TITULO_PAGAR_MODALIDADE", 7006}},
        {{"ID", 4}, {"SITUACAO", "OK"}, {"FORNECEDOR", "CONCESSIONARIA REAL"}, {"BANCO", 356},
         {"CAMPO_TOTAL", "356/CONCESSIONARIA REAL"}, {"NUMERO_PAGAMENTO", "107"}, {"VALOR_DOCUMENTO", 43.21},
         {"VALOR_PAGAMENTO", 43.21}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 13},
         {"DATA_VENCIMENTO", data(2024, 3, 6)}, {"DATA_PAGAMENTO", data(2024, 3, 6)}, {"IR1", "00"},
         {"NUMERO_TITULO", "5007"}, {"TIPO", "D"}, {"CODIGO_BANCO", 341}, {"ID_TITULO_PAGAR_MODALIDADE", 7007}},
        {{"ID", 5}, {"SITUACAO", "REJEITADO"}, {"FORNECEDOR", "CONTRIBUINTE LTDA"}, {"BANCO", 341},
         {"CAMPO_TOTAL", "341/-/-"}, {"NUMERO_PAGAMENTO", "108"}, {"VALOR_DOCUMENTO", 450},
         {"VALOR_PAGAMENTO", 456.72}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 16},
         {"DATA_VENCIMENTO", data(2024, 3, 20)}, {"IR1", "AB"}, {"NUMERO_TITULO", "5008"}, {"TIPO", "D"},
         {"CODIGO_BANCO", 341}, {"ID_TITULO_PAGAR_MODALIDADE", 7008}},
    });
}

// Santander: segment I is read like a bill, J and O show the paying bank, and
// a name of 40 characters is kept whole.
TEST_F(ExportsRetorno, SantanderLeSegmentoIComoBoleto)
{
    TProcessamentoRetorno tela;
    roda("ex_processar_retorno_santander", arquivo("santander.ret"), tela);
    confereTela(tela, 0, kPagamentos, true);
    // The expected kind 0 has to be written by the reader, since this export first sets the screen
    // to 1, as the refusal test further down shows. BANCO is 33 in the rows with IDs 2, 3 and 4,
    // which are shown as bank/name. Only the first row, a credit to an account, keeps the payee's
    // bank 341. The long name fills exactly 40 characters, so a cut by even one would show in both
    // FORNECEDOR and CAMPO_TOTAL.
    confereLinhas(tela.Q_Retorno, {
        {{"ID", 1}, {"SITUACAO", "OK"}, {"FORNECEDOR", "FORNECEDOR A LTDA"}, {"BANCO", 341}, {"AGENCIA", "01234"},
         {"DIGITO_AGENCIA", "5"}, {"CONTA_CORRENTE", 123456}, {"DIGITO_CONTA_CORRENTE", "7"},
         {"CAMPO_TOTAL", "341/01234-5/123456-7"}, {"NUMERO_PAGAMENTO", "101"}, {"VALOR_DOCUMENTO", 1600},
         {"VALOR_PAGAMENTO", 1500.50}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 1},
         {"DATA_VENCIMENTO", data(2024, 3, 15)}, {"DATA_PAGAMENTO", data(2024, 3, 15)}, {"IR1", "BD"},
         {"NUMERO_TITULO", "5001"}, {"TIPO", "D"}, {"CODIGO_BANCO", 33}, {"ID_TITULO_PAGAR_MODALIDADE", 7001}},
        {{"ID", 2}, {"SITUACAO", "OK"}, {"FORNECEDOR", "CONTRIBUINTE COM UM NOME BEM COMPRIDO SA"}, {"BANCO", 33},
         {"CAMPO_TOTAL", "33/CONTRIBUINTE COM UM NOME BEM COMPRIDO SA"}, {"NUMERO_PAGAMENTO", "110"},
         {"VALOR_DOCUMENTO", 75}, {"VALOR_PAGAMENTO", 75}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 16},
         {"DATA_VENCIMENTO", data(2024, 3, 22)}, {"DATA_PAGAMENTO", data(2024, 3, 22)}, {"IR1", "00"},
         {"NUMERO_TITULO", "5010"}, {"TIPO", "D"}, {"CODIGO_BANCO", 33}, {"ID_TITULO_PAGAR_MODALIDADE", 7010}},
        {{"ID", 3}, {"SITUACAO", "REJEITADO"}, {"FORNECEDOR", "CEDENTE BOLETO SA"}, {"BANCO", 33},
         {"CAMPO_TOTAL", "33/CEDENTE BOLETO SA"}, {"NUMERO_PAGAMENTO", "104"}, {"VALOR_DOCUMENTO", 987.65},
         {"VALOR_PAGAMENTO", 1000}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 31},
         {"DATA_VENCIMENTO", data(2024, 3, 10)}, {"IR1", "AB"}, {"NUMERO_TITULO", "5004"}, {"TIPO", "D"},
         {"CODIGO_BANCO", 33}, {"ID_TITULO_PAGAR_MODALIDADE", 7004}},
        {{"ID", 4}, {"SITUACAO", "OK"}, {"FORNECEDOR", "AGUA E ESGOTO"}, {"BANCO", 33},
         {"CAMPO_TOTAL", "33/AGUA E ESGOTO"}, {"NUMERO_PAGAMENTO", "106"}, {"VALOR_DOCUMENTO", 32.10},
         {"VALOR_PAGAMENTO", 32.10}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 31},
         {"DATA_VENCIMENTO", data(2024, 3, 5)}, {"DATA_PAGAMENTO", data(2024, 3, 5)}, {"IR1", "BD"},
         {"NUMERO_TITULO", "5006"}, {"TIPO", "D"}, {"CODIGO_BANCO", 33}, {"ID_TITULO_PAGAR_MODALIDADE", 7006}},
    });
}

// HSBC: only IR1 is shown; service type 50 makes a transfer lote whose rows
// point at transfer items.
TEST_F(ExportsRetorno, HsbcLeTransferenciasEIgnoraSegmentoO)
{
    TProcessamentoRetorno tela;
    roda("ex_processar_retorno_hsbc", arquivo("hsbc.ret"), tela);
    confereTela(tela, 0, kPagamentos, true);
    // The third row comes from the transfer lote. Its TIPO_DOCUMENTO is 50, its number 901 is the
    // key of a seeded transfer item, and NUMERO_TITULO repeats that key because there is no title
    // behind it. TIPO is therefore "T" and the modality 0, not absent. The branch has no digit,
    // which leaves the bare dash in 399/01234-/123456-7.
    confereLinhas(tela.Q_Retorno, {
        {{"ID", 1}, {"SITUACAO", "OK"}, {"FORNECEDOR", "FORNECEDOR A LTDA"}, {"BANCO", 399}, {"AGENCIA", "01234"},
         {"CONTA_CORRENTE", 123456}, {"DIGITO_CONTA_CORRENTE", "7"}, {"CAMPO_TOTAL", "399/01234-/123456-7"},
         {"NUMERO_PAGAMENTO", "101"}, {"VALOR_DOCUMENTO", 1500.50}, {"VALOR_PAGAMENTO", 1500.50},
         {"TIPO_DOCUMENTO", 20}, {"FORMA_PAGAMENTO", 3}, {"DATA_VENCIMENTO", data(2024, 3, 15)},
         {"DATA_PAGAMENTO", data(2024, 3, 15)}, {"IR1", "00"}, {"NUMERO_TITULO", "5001"}, {"TIPO", "D"},
         {"CODIGO_BANCO", 399}, {"ID_TITULO_PAGAR_MODALIDADE", 7001}},
        {{"ID", 2}, {"SITUACAO", "REJEITADO"}, {"FORNECEDOR", "CEDENTE BOLETO SA"}, {"BANCO", 237},
         {"CAMPO_TOTAL", "237/CEDENTE BOLETO SA"}, {"NUMERO_PAGAMENTO", "104"}, {"VALOR_DOCUMENTO", 1000},
         {"VALOR_PAGAMENTO", 1000}, {"TIPO_DOCUMENTO", 20}, {"FORMA_PAGAMENTO", 3},
         {"DATA_VENCIMENTO", data(2024, 3, 10)}, {"IR1", "BD"}, {"NUMERO_TITULO", "5004"}, {"TIPO", "D"},
         {"CODIGO_BANCO", 399}, {"ID_TITULO_PAGAR_MODALIDADE", 7004}},
        {{"ID", 3}, {"SITUACAO", "OK"}, {"FORNECEDOR", "CONTA PROPRIA"}, {"BANCO", 399}, {"AGENCIA", "01234"},
         {"CONTA_CORRENTE", 123456}, {"DIGITO_CONTA_CORRENTE", "7"}, {"CAMPO_TOTAL", "399/01234-/123456-7"},
         {"NUMERO_PAGAMENTO", "901"}, {"VALOR_DOCUMENTO", 5000}, {"VALOR_PAGAMENTO", 5000},
         {"TIPO_DOCUMENTO", 50}, {"FORMA_PAGAMENTO", 1}, {"DATA_VENCIMENTO", data(2024, 3, 16)},
         {"DATA_PAGAMENTO", data(2024, 3, 16)}, {"IR1", "00"}, {"NUMERO_TITULO", "901"}, {"TIPO", "T"},
         {"CODIGO_BANCO", 399}, {"ID_TITULO_PAGAR_MODALIDADE", 0}},
    });
}

// The third outcome of the HSBC reader: kind 1 as for a scheduling, but with a caption of its own.
// Both rows have "BD" and neither is rejected, so there is nothing to process and the button must
// be off.
TEST_F(ExportsRetorno, HsbcConsistenciaSemRejeicaoDesabilitaOProcesso)
{
    TProcessamentoRetorno tela;
    // Switched on beforehand, so the false expected below proves that the export turned it off.
    tela.b_processa.Enabled = true;
    roda("ex_processar_retorno_hsbc", arquivo("hsbc_consistencia.ret"), tela);
    confereTela(tela, 1, QStringLiteral("Consistência de Arquivo"), false);
    confereLinhas(tela.Q_Retorno, {
        {{"ID", 1}, {"SITUACAO", "OK"}, {"FORNECEDOR", "FORNECEDOR A LTDA"}, {"BANCO", 399}, {"AGENCIA", "01234"},
         {"CONTA_CORRENTE", 123456}, {"DIGITO_CONTA_CORRENTE", "7"}, {"CAMPO_TOTAL", "399/01234-/123456-7"},
         {"NUMERO_PAGAMENTO", "101"}, {"VALOR_DOCUMENTO", 1500.50}, {"VALOR_PAGAMENTO", 1500.50},
         {"TIPO_DOCUMENTO", 20}, {"FORMA_PAGAMENTO", 3}, {"DATA_VENCIMENTO", data(2024, 3, 15)},
         {"DATA_PAGAMENTO", data(2024, 3, 15)}, {"IR1", "BD"}, {"NUMERO_TITULO", "5001"}, {"TIPO", "D"},
         {"CODIGO_BANCO", 399}, {"ID_TITULO_PAGAR_MODALIDADE", 7001}},
        {{"ID", 2}, {"SITUACAO", "OK"}, {"FORNECEDOR", "FORNECEDOR B ME"}, {"BANCO", 399}, {"AGENCIA", "01234"},
         {"CONTA_CORRENTE", 123456}, {"DIGITO_CONTA_CORRENTE", "7"}, {"CAMPO_TOTAL", "399/01234-/123456-7"},
         {"NUMERO_PAGAMENTO", "102"}, {"VALOR_DOCUMENTO", 250}, {"VALOR_PAGAMENTO", 250}, {"TIPO_DOCUMENTO", 20},
         {"FORMA_PAGAMENTO", 3}, {"DATA_VENCIMENTO", data(2024, 3, 20)}, {"DATA_PAGAMENTO", data(2024, 3, 20)},
         {"IR1", "BD"}, {"NUMERO_TITULO", "5002"}, {"TIPO", "D"}, {"CODIGO_BANCO", 399},
         {"ID_TITULO_PAGAR_MODALIDADE", 7002}},
    });
}

// ------------------------------------------------------------ PAGFOR 500

TEST_F(ExportsRetorno, BradescoPagforLeTitulosTransferenciasERastreamento)
{
    TProcessamentoRetorno tela;
    roda("ex_processar_retorno_bradesco", arquivo("pagfor.ret"), tela);
    confereTela(tela, 0, kPagamentos, true);
    // TIPO tells how a row was matched: "D" for a payment item, "T" for a transfer item and "X"
    // for the last two rows, which lead to the modalities seeded with tracking codes. Modality
    // 7020 belongs to title 5020, which has item 120, so the number is "120". Modality 7021
    // belongs to title 5021, which has no item, so the number is "0" and only the modality
    // identifies it. NUMERO_TITULO is free text here, up to a whole phrase, and not the title's
    // key.
    confereLinhas(tela.Q_Retorno, {
        {{"ID", 1}, {"SITUACAO", "OK"}, {"CGC", "012345678000190"}, {"FORNECEDOR", "FORNECEDOR A LTDA"},
         {"BANCO", 237}, {"AGENCIA", "01234"}, {"DIGITO_AGENCIA", "5"}, {"CONTA_CORRENTE", 123456},
         {"DIGITO_CONTA_CORRENTE", "7"}, {"CAMPO_TOTAL", "237/01234-5/123456-7"}, {"NUMERO_PAGAMENTO", "101"},
         {"VALOR_DOCUMENTO", 1500.50}, {"VALOR_PAGAMENTO", 1500.50}, {"TIPO_DOCUMENTO", 1},
         {"FORMA_PAGAMENTO", 1}, {"DATA_VENCIMENTO", data(2024, 3, 15)}, {"DATA_PAGAMENTO", data(2024, 3, 15)},
         {"IR1", "00"}, {"IR2", "BW"}, {"NUMERO_TITULO", "NF 12345/1 - PARCELA UNICA DO MES 3"}, {"TIPO", "D"},
         {"ID_TITULO_PAGAR_MODALIDADE", 7001}},
        {{"ID", 2}, {"SITUACAO", "REJEITADO"}, {"CGC", "000012345678909"}, {"FORNECEDOR", "FORNECEDOR B ME"},
         {"BANCO", 341}, {"AGENCIA", "00987"}, {"DIGITO_AGENCIA", "0"}, {"CONTA_CORRENTE", 54321},
         {"DIGITO_CONTA_CORRENTE", "X"}, {"CAMPO_TOTAL", "341/00987-0/54321-X"}, {"NUMERO_PAGAMENTO", "102"},
         {"VALOR_DOCUMENTO", 250}, {"VALOR_PAGAMENTO", 250}, {"TIPO_DOCUMENTO", 4}, {"FORMA_PAGAMENTO", 3},
         {"DATA_VENCIMENTO", data(2024, 3, 20)}, {"IR1", "BD"}, {"NUMERO_TITULO", "NF 777"}, {"TIPO", "D"},
         {"ID_TITULO_PAGAR_MODALIDADE", 7002}},
        {{"ID", 3}, {"CGC", "012345678000190"}, {"FORNECEDOR", "CONTA PROPRIA"}, {"BANCO", 237},
         {"AGENCIA", "04567"}, {"DIGITO_AGENCIA", "1"}, {"CONTA_CORRENTE", 777}, {"DIGITO_CONTA_CORRENTE", "0"},
         {"CAMPO_TOTAL", "237/04567-1/777-0"}, {"NUMERO_PAGAMENTO", "901"}, {"VALOR_DOCUMENTO", 0},
         {"VALOR_PAGAMENTO", 5000}, {"TIPO_DOCUMENTO", 1}, {"FORMA_PAGAMENTO", 5}, {"TIPO", "T"},
         {"ID_TITULO_PAGAR_MODALIDADE", 0}},
        {{"ID", 4}, {"SITUACAO", "OK"}, {"CGC", "098765432000110"}, {"FORNECEDOR", "CEDENTE DDA SA"},
         {"BANCO", 1}, {"AGENCIA", "00000"}, {"CONTA_CORRENTE", 0}, {"CAMPO_TOTAL", "1/00000-/0-"},
         {"NUMERO_PAGAMENTO", "120"}, {"VALOR_DOCUMENTO", 987.65}, {"VALOR_PAGAMENTO", 1000},
         {"TIPO_DOCUMENTO", 4}, {"FORMA_PAGAMENTO", 30}, {"DATA_VENCIMENTO", data(2024, 3, 10)},
         {"DATA_PAGAMENTO", data(2024, 3, 11)}, {"IR1", "HF"}, {"NUMERO_TITULO", "BOLETO DDA"}, {"TIPO", "X"},
         {"ID_TITULO_PAGAR_MODALIDADE", 7020}},
        {{"ID", 5}, {"SITUACAO", "OK"}, {"CGC", "098765432000110"}, {"FORNECEDOR", "CEDENTE DDA SA"},
         {"BANCO", 1}, {"AGENCIA", "00000"}, {"CONTA_CORRENTE", 0}, {"CAMPO_TOTAL", "1/00000-/0-"},
         {"NUMERO_PAGAMENTO", "0"}, {"VALOR_DOCUMENTO", 10}, {"VALOR_PAGAMENTO", 10}, {"TIPO_DOCUMENTO", 4},
         {"FORMA_PAGAMENTO", 30}, {"DATA_VENCIMENTO", data(2024, 3, 10)}, {"DATA_PAGAMENTO", data(2024, 3, 11)},
         {"IR1", "BW"}, {"NUMERO_TITULO", "BOLETO SEM ITEM"}, {"TIPO", "X"}, {"ID_TITULO_PAGAR_MODALIDADE", 7021}},
    });
}

// Counterpart of the HSBC consistency test. This file is also of kind 1, but it holds a rejected
// row, so there is something to process and the button must be on.
TEST_F(ExportsRetorno, BradescoPagforAgendamentoRejeitadoHabilitaOProcesso)
{
    TProcessamentoRetorno tela;
    roda("ex_processar_retorno_bradesco", arquivo("pagfor_agendamento.ret"), tela);
    confereTela(tela, 1, kAgendamento, true);
    // Rows 2 and 3 both have the code "AB", but only row 2 is expected as REJEITADO. They differ
    // in the stored item: 102 has no retorno yet, while 104 is seeded with 'R'. Row 3 still has to
    // be listed, with its SITUACAO left out.
    confereLinhas(tela.Q_Retorno, {
        {{"ID", 1}, {"SITUACAO", "OK"}, {"CGC", "012345678000190"}, {"FORNECEDOR", "FORNECEDOR A LTDA"},
         {"BANCO", 237}, {"AGENCIA", "01234"}, {"DIGITO_AGENCIA", "5"}, {"CONTA_CORRENTE", 123456},
         {"DIGITO_CONTA_CORRENTE", "7"}, {"CAMPO_TOTAL", "237/01234-5/123456-7"}, {"NUMERO_PAGAMENTO", "101"},
         {"VALOR_DOCUMENTO", 1500.50}, {"VALOR_PAGAMENTO", 1500.50}, {"TIPO_DOCUMENTO", 1},
         {"FORMA_PAGAMENTO", 1}, {"DATA_VENCIMENTO", data(2024, 3, 15)}, {"DATA_PAGAMENTO", data(2024, 3, 15)},
         {"IR1", "HA"}, {"NUMERO_TITULO", "NF 1"}, {"TIPO", "D"}, {"ID_TITULO_PAGAR_MODALIDADE", 7001}},
        {{"ID", 2}, {"SITUACAO", "REJEITADO"}, {"CGC", "000012345678909"}, {"FORNECEDOR", "FORNECEDOR B ME"},
         {"BANCO", 341}, {"AGENCIA", "00987"}, {"DIGITO_AGENCIA", "0"}, {"CONTA_CORRENTE", 54321},
         {"DIGITO_CONTA_CORRENTE", "X"}, {"CAMPO_TOTAL", "341/00987-0/54321-X"}, {"NUMERO_PAGAMENTO", "102"},
         {"VALOR_DOCUMENTO", 250}, {"VALOR_PAGAMENTO", 250}, {"TIPO_DOCUMENTO", 4}, {"FORMA_PAGAMENTO", 3},
         {"DATA_VENCIMENTO", data(2024, 3, 20)}, {"IR1", "AB"}, {"NUMERO_TITULO", "NF 2"}, {"TIPO", "D"},
         {"ID_TITULO_PAGAR_MODALIDADE", 7002}},
        {{"ID", 3}, {"CGC", "000012345678909"}, {"FORNECEDOR", "FORNECEDOR C"}, {"BANCO", 341},
         {"AGENCIA", "00987"}, {"DIGITO_AGENCIA", "0"}, {"CONTA_CORRENTE", 54321}, {"DIGITO_CONTA_CORRENTE", "X"},
         {"CAMPO_TOTAL", "341/00987-0/54321-X"}, {"NUMERO_PAGAMENTO", "104"}, {"VALOR_DOCUMENTO", 250},
         {"VALOR_PAGAMENTO", 250}, {"TIPO_DOCUMENTO", 4}, {"FORMA_PAGAMENTO", 3},
         {"DATA_VENCIMENTO", data(2024, 3, 20)}, {"IR1", "AB"}, {"NUMERO_TITULO", "NF 3"}, {"TIPO", "D"},
         {"ID_TITULO_PAGAR_MODALIDADE", 7004}},
    });
}

// ------------------------------------------------------------ Safra 400

// Rows of safra.ret; the reader takes no confirmation kind from the file.
std::vector<LinhaEsperada> linhasSafra()
{
    // Takes the row by value and returns it with IR1 to IR5 added, all "00", so the table need not
    // repeat them. A row with other codes must not pass through here, or its IR columns would be
    // listed twice.
    const auto ok00 = [](LinhaEsperada l) {
        for (const char* ir : {"IR1", "IR2", "IR3", "IR4", "IR5"})
            l.emplace_back(ir, "00");
        return l;
    };
    // Row 2 is written out in full because its five codes differ. CAMPO_TOTAL has no digits in
    // this layout, as in 341/0001234/12345, and the bill in row 4 has no bank, which leaves
    // "/CEDENTE BOLETO SA". Row 3 pays 299 on a document of 300, so the two amounts cannot be
    // mixed up unnoticed. The last row belongs to item 109, which has no modality: it gets TIPO
    // "X" and no modality column. IDs 5 and 6 do not appear.
    return {
        ok00({{"ID", 1}, {"CGC", "12345678000190"}, {"FORNECEDOR", "FORNECEDOR A LTDA"}, {"BANCO", 341},
              {"AGENCIA", "0001234"}, {"CONTA_CORRENTE", 12345}, {"CAMPO_TOTAL", "341/0001234/12345"},
              {"NUMERO_PAGAMENTO", "101"}, {"VALOR_DOCUMENTO", 1500.50}, {"VALOR_PAGAMENTO", 1500.50},
              {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 0}, {"DATA_VENCIMENTO", data(2024, 3, 15)},
              {"NUMERO_TITULO", "NF 100"}, {"TIPO", "D"}, {"ID_TITULO_PAGAR_MODALIDADE", 7001}}),
        {{"ID", 2}, {"SITUACAO", "REJEITADO"}, {"CGC", "00012345678909"}, {"FORNECEDOR", "FORNECEDOR B ME"},
         {"BANCO", 237}, {"AGENCIA", "0000987"}, {"CONTA_CORRENTE", 54321}, {"CAMPO_TOTAL", "237/0000987/54321"},
         {"NUMERO_PAGAMENTO", "102"}, {"VALOR_DOCUMENTO", 250}, {"VALOR_PAGAMENTO", 250}, {"TIPO_DOCUMENTO", 0},
         {"FORMA_PAGAMENTO", 0}, {"DATA_VENCIMENTO", data(2024, 3, 20)}, {"IR1", "11"}, {"IR2", "AB"},
         {"IR3", "101"}, {"IR4", "102"}, {"IR5", "103"}, {"NUMERO_TITULO", "NF 200"}, {"TIPO", "D"},
         {"ID_TITULO_PAGAR_MODALIDADE", 7002}},
        ok00({{"ID", 3}, {"SITUACAO", "OK"}, {"CGC", "00012345678909"}, {"FORNECEDOR", "FORNECEDOR C"},
              {"BANCO", 33}, {"AGENCIA", "0000001"}, {"CONTA_CORRENTE", 11}, {"CAMPO_TOTAL", "33/0000001/11"},
              {"NUMERO_PAGAMENTO", "104"}, {"VALOR_DOCUMENTO", 300}, {"VALOR_PAGAMENTO", 299},
              {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 0}, {"DATA_VENCIMENTO", data(2024, 3, 20)},
              {"DATA_PAGAMENTO", data(2024, 3, 15)}, {"NUMERO_TITULO", "NF 300"}, {"TIPO", "D"},
              {"ID_TITULO_PAGAR_MODALIDADE", 7004}}),
        ok00({{"ID", 4}, {"SITUACAO", "OK"}, {"CGC", "98765432000110"}, {"FORNECEDOR", "CEDENTE BOLETO SA"},
              {"CAMPO_TOTAL", "/CEDENTE BOLETO SA"}, {"NUMERO_PAGAMENTO", "105"}, {"VALOR_DOCUMENTO", 1000},
              {"VALOR_PAGAMENTO", 1000}, {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 0},
              {"DATA_VENCIMENTO", data(2024, 3, 10)}, {"DATA_PAGAMENTO", data(2024, 3, 11)},
              {"NUMERO_TITULO", "BOL 1"}, {"TIPO", "D"}, {"ID_TITULO_PAGAR_MODALIDADE", 7005}}),
        ok00({{"ID", 7}, {"SITUACAO", "OK"}, {"CGC", "12345678000190"}, {"FORNECEDOR", "CONTA PROPRIA"},
              {"BANCO", 422}, {"AGENCIA", "0001234"}, {"CONTA_CORRENTE", 98765}, {"CAMPO_TOTAL", "422/0001234/98765"},
              {"NUMERO_PAGAMENTO", "901"}, {"VALOR_DOCUMENTO", 5000}, {"VALOR_PAGAMENTO", 5000},
              {"TIPO_DOCUMENTO", 0}, {"FORMA_PAGAMENTO", 0}, {"DATA_VENCIMENTO", data(2024, 3, 16)},
              {"DATA_PAGAMENTO", data(2024, 3, 16)}, {"NUMERO_TITULO", "TRANSF"}, {"TIPO", "T"},
              {"ID_TITULO_PAGAR_MODALIDADE", 0}}),
        ok00({{"ID", 8}, {"CGC", "12345678000190"}, {"FORNECEDOR", "FORNECEDOR SEM MODALIDADE"}, {"BANCO", 1},
              {"AGENCIA", "0000001"}, {"CONTA_CORRENTE", 1}, {"CAMPO_TOTAL", "1/0000001/1"},
              {"NUMERO_PAGAMENTO", "109"}, {"VALOR_DOCUMENTO", 10}, {"VALOR_PAGAMENTO", 10}, {"TIPO_DOCUMENTO", 0},
              {"FORMA_PAGAMENTO", 0}, {"NUMERO_TITULO", "NF 900"}, {"TIPO", "X"}}),
    };
}

TEST_F(ExportsRetorno, SafraLeCadaEspecieDeLinha)
{
    TProcessamentoRetorno tela;
    tela.TipoConfirmacao = 0;
    // A marker that no reader would write. Finding it again after the call shows that this export
    // leaves the caption alone, just as it leaves the kind set by the host.
    tela.Label8.Caption = QStringLiteral("intocada");
    roda("ex_processar_retorno_safra", arquivo("safra.ret"), tela);
    confereTela(tela, 0, QStringLiteral("intocada"), true);
    confereLinhas(tela.Q_Retorno, linhasSafra());
}

TEST_F(ExportsRetorno, SafraDesabilitaOProcessoNumaConfirmacaoDeAgendamento)
{
    TProcessamentoRetorno tela;
    // The file is the same as in the test above and only the kind set by the host changes. That
    // alone must turn the button off, even though the file holds a rejected row, which in the
    // Bradesco scheduling test keeps it on.
    tela.TipoConfirmacao = 1;
    // Set to true first, so the expected false cannot be a leftover of the screen's start state.
    tela.b_processa.Enabled = true;
    roda("ex_processar_retorno_safra", arquivo("safra.ret"), tela);
    confereTela(tela, 1, QStringLiteral("Confirmação de Agendamento"), false);
    confereLinhas(tela.Q_Retorno, linhasSafra());
}

// ------------------------------------------------------------ Unibanco 500

TEST_F(ExportsRetorno, UnibancoMarcaOsRegistrosAProcessar)
{
    TProcessamentoRetorno tela;
    // The host chooses the kind here, and the test expects the export to leave it at 1 with the
    // matching caption.
    tela.TipoConfirmacao = 1;
    roda("ex_processar_retorno_unibanco", arquivo("unibanco.ret"), tela);
    confereTela(tela, 1, kAgendamento, true);
    // PROCESSAR is 1 exactly on the rows that have a SITUACAO, the rejected one included, and 0 on
    // IDs 4 and 8, which have none. CAMPO_TOTAL has four shapes here: account with name,
    // 341/0123/45678-9/FORNECEDOR TESTE, account with digits, 237/0987-0/54321-X, bank with name,
    // and bank with a tax word, as in 409/GPS/ or 409/DARF/. No row expects a FORMA_PAGAMENTO. In
    // row 1 the payment of 1500 differs from the document's 1500.50.
    confereLinhas(tela.Q_Retorno, {
        {{"ID", 1}, {"SITUACAO", "OK"}, {"FORNECEDOR", "FORNECEDOR TESTE"}, {"BANCO", 341}, {"AGENCIA", "0123"},
         {"CONTA_CORRENTE", 45678}, {"DIGITO_CONTA_CORRENTE", "9"}, {"CAMPO_TOTAL", "341/0123/45678-9/FORNECEDOR TESTE"},
         {"NUMERO_PAGAMENTO", "101"}, {"VALOR_DOCUMENTO", 1500.50}, {"VALOR_PAGAMENTO", 1500},
         {"TIPO_DOCUMENTO", 0}, {"DATA_VENCIMENTO", data(2024, 3, 10)}, {"DATA_PAGAMENTO", data(2024, 3, 15)},
         {"NUMERO_TITULO", "5001"}, {"TIPO", "D"}, {"CODIGO_BANCO", 409}, {"ID_TITULO_PAGAR_MODALIDADE", 7001},
         {"PROCESSAR", 1}},
        {{"ID", 2}, {"SITUACAO", "OK"}, {"FORNECEDOR", "FORNECEDOR B ME"}, {"BANCO", 237}, {"AGENCIA", "0987"},
         {"DIGITO_AGENCIA", "0"}, {"CONTA_CORRENTE", 54321}, {"DIGITO_CONTA_CORRENTE", "X"},
         {"CAMPO_TOTAL", "237/0987-0/54321-X"}, {"NUMERO_PAGAMENTO", "102"}, {"VALOR_DOCUMENTO", 250},
         {"VALOR_PAGAMENTO", 250}, {"TIPO_DOCUMENTO", 0}, {"DATA_VENCIMENTO", data(2024, 3, 20)},
         {"DATA_PAGAMENTO", data(2024, 3, 20)}, {"NUMERO_TITULO", "5002"}, {"TIPO", "D"}, {"CODIGO_BANCO", 409},
         {"ID_TITULO_PAGAR_MODALIDADE", 7002}, {"PROCESSAR", 1}},
        {{"ID", 3}, {"SITUACAO", "REJEITADO"}, {"FORNECEDOR", "FORNECEDOR REJEITADO"}, {"BANCO", 33},
         {"AGENCIA", "0001"}, {"DIGITO_AGENCIA", "1"}, {"CONTA_CORRENTE", 11}, {"DIGITO_CONTA_CORRENTE", "2"},
         {"CAMPO_TOTAL", "33/0001-1/11-2"}, {"NUMERO_PAGAMENTO", "104"}, {"VALOR_DOCUMENTO", 300},
         {"VALOR_PAGAMENTO", 300}, {"TIPO_DOCUMENTO", 0}, {"DATA_VENCIMENTO", data(2024, 3, 21)}, {"IR1", "BD"},
         {"NUMERO_TITULO", "5004"}, {"TIPO", "D"}, {"CODIGO_BANCO", 409}, {"ID_TITULO_PAGAR_MODALIDADE", 7004},
         {"PROCESSAR", 1}},
        {{"ID", 4}, {"FORNECEDOR", "CEDENTE BOLETO SA"}, {"BANCO", 237}, {"CAMPO_TOTAL", "237/CEDENTE BOLETO SA"},
         {"NUMERO_PAGAMENTO", "105"}, {"VALOR_DOCUMENTO", 1000}, {"VALOR_PAGAMENTO", 1000}, {"TIPO_DOCUMENTO", 0},
         {"DATA_VENCIMENTO", data(2024, 3, 10)}, {"IR3", "XY"}, {"NUMERO_TITULO", "5005"}, {"TIPO", "D"},
         {"CODIGO_BANCO", 409}, {"ID_TITULO_PAGAR_MODALIDADE", 7005}, {"PROCESSAR", 0}},
        {{"ID", 5}, {"SITUACAO", "OK"}, {"FORNECEDOR", "CONTRIBUINTE GPS LTDA"}, {"BANCO", 409},
         {"AGENCIA", "0409"}, {"CONTA_CORRENTE", 123456}, {"DIGITO_CONTA_CORRENTE", "7"},
         {"CAMPO_TOTAL", "409/GPS/CONTRIBUINTE GPS LTDA"}, {"NUMERO_PAGAMENTO", "106"}, {"VALOR_DOCUMENTO", 456.78},
         {"VALOR_PAGAMENTO", 456.78}, {"TIPO_DOCUMENTO", 0}, {"DATA_VENCIMENTO", data(2024, 3, 15)},
         {"DATA_PAGAMENTO", data(2024, 3, 15)}, {"NUMERO_TITULO", "5006"}, {"TIPO", "D"}, {"CODIGO_BANCO", 409},
         {"ID_TITULO_PAGAR_MODALIDADE", 7006}, {"PROCESSAR", 1}},
        {{"ID", 8}, {"FORNECEDOR", "CONTRIBUINTE DARF LTDA"}, {"BANCO", 409}, {"AGENCIA", "0409"},
         {"CONTA_CORRENTE", 123456}, {"DIGITO_CONTA_CORRENTE", "7"}, {"CAMPO_TOTAL", "409/DARF/CONTRIBUINTE DARF LTDA"},
         {"NUMERO_PAGAMENTO", "108"}, {"VALOR_DOCUMENTO", 10}, {"VALOR_PAGAMENTO", 10}, {"TIPO_DOCUMENTO", 0},
         {"NUMERO_TITULO", "5008"}, {"TIPO", "D"}, {"CODIGO_BANCO", 409}, {"ID_TITULO_PAGAR_MODALIDADE", 7008},
         {"PROCESSAR", 0}},
    });
}

// ------------------------------------------------------------ refusals and errors

// A remittance handed to a reader that checks the header: the warning, then
// the silent abort, caught by type in the host; the grid is left empty.
TEST_F(ExportsRetorno, ArquivoDeRemessaERecusadoComAviso)
{
    // Pairs an export with a remittance file in that bank's own layout, so that the refusal comes
    // from the header check and not from lines that cannot be read.
    struct Caso {
        const char* exportacao;
        const char* arquivo;
    };
    for (const Caso& caso : {Caso{"ex_processar_retorno_santander", "santander_remessa.rem"},
                             Caso{"ex_processar_retorno_bradesco", "pagfor_remessa.rem"},
                             Caso{"ex_processar_retorno_safra", "safra_remessa.rem"}}) {
        SCOPED_TRACE(caso.exportacao);
        TProcessamentoRetorno tela;
        tela.TipoConfirmacao = 0;
        // Switched on so that the last check of the pass can tell a button left alone from one
        // that was turned off.
        tela.b_processa.Enabled = true;
        // Has to exist before the export runs, because nobody else would press the button and the
        // call would never return. A new one for each pass also keeps the text of the previous
        // warning from satisfying the checks.
        RespondeAviso aviso;
        bool abortou = false;
        try {
            // Another exception type is not caught here. It would leave the test body, and gtest
            // would report it as a failure.
            roda(caso.exportacao, arquivo(caso.arquivo), tela);
        } catch (const skorv::EAbort&) {
            abortou = true;
        }
        EXPECT_TRUE(abortou);
        EXPECT_EQ(aviso.texto, QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"));
        EXPECT_EQ(aviso.icone, QMessageBox::Warning);
        EXPECT_EQ(aviso.botoes, 1);
        // A new screen starts with one placeholder row, as the test of the missing file shows, so
        // 0 means that the export emptied the grid before it gave up.
        EXPECT_EQ(tela.Q_Retorno.recordCount(), 0);
        EXPECT_TRUE(tela.b_processa.Enabled) << "the button keeps its state";
    }
}

// Santander's start state reaches the screen before the refusal.
TEST_F(ExportsRetorno, SantanderRecusaDepoisDeMarcarAgendamento)
{
    TProcessamentoRetorno tela;
    tela.TipoConfirmacao = 0;
    // Its fields are not checked here, but without it the warning box would block the call for
    // good.
    RespondeAviso aviso;
    EXPECT_THROW(roda("ex_processar_retorno_santander", arquivo("santander_remessa.rem"), tela), skorv::EAbort);
    // The host had set 0, so the 1 was written by the export before it aborted. The abort does not
    // roll it back.
    EXPECT_EQ(tela.TipoConfirmacao, 1);
    EXPECT_EQ(tela.Label8.Caption, kAgendamento) << "caption untouched since the screen opened";
}

// A malformed line crosses into the host as a conversion error naming the
// line and the field; no row is left in the grid.
TEST_F(ExportsRetorno, LinhaMalFormadaChegaAoHostComLinhaECampo)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("ruim.ret")));
    QFile origem(arquivo("cnab240.ret"));
    ASSERT_TRUE(origem.open(QIODevice::ReadOnly));
    // Splitting and joining on the newline alone keeps any carriage return at the end of its line,
    // so the copy differs from the good file only in the bytes replaced below.
    QList<QByteArray> linhas = origem.readAll().split('\n');
    linhas[21].replace(95, 4, "12A4");  // line 22, amount of segment N
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(linhas.join('\n'));
    // Closing writes the buffered bytes out. The export opens the file by name and would otherwise
    // find it short or empty.
    f.close();

    TProcessamentoRetorno tela;
    try {
        roda("ex_processar_retorno_cnab240", f.fileName(), tela);
        // Reached only if the export accepted the damaged line. Without it, a missing error would
        // pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const skorv::EConvertError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("linha 22"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("VALOR_DOCUMENTO"))) << e.message().toStdString();
    }
    // The lines before the damaged one are well formed, so this also shows that the export does
    // not leave a partly filled grid behind.
    EXPECT_EQ(tela.Q_Retorno.recordCount(), 0);
}

TEST_F(ExportsRetorno, ArquivoInexistenteEErroComResultadoVazio)
{
    TProcessamentoRetorno tela;
    // Confirms the starting point. Without this one row, the 0 at the end would not prove that the
    // export cleared the grid.
    EXPECT_EQ(tela.Q_Retorno.recordCount(), 1) << "the host's placeholder row";
    EXPECT_THROW(roda("ex_processar_retorno_itau", arquivo("nao_existe.ret"), tela), skorv::Exception);
    EXPECT_EQ(tela.Q_Retorno.recordCount(), 0);
}

// A path that is no regular file, or a file no bank could have sent, is
// refused before anything is read: nothing waits for a writer that never
// comes, nothing reads without end, and the result stays empty.
enum class Caminho { Fifo, Pasta, Dispositivo, GrandeDemais };

// The source of the second test parameter, so an export added here gets all the path tests at
// once. Each name must begin with ex_processar_retorno_, because NomeDoCaminho cuts off that many
// characters.
const char* const kTodasAsExportacoes[] = {
    "ex_processar_retorno_cnab240", "ex_processar_retorno_brasil",  "ex_processar_retorno_bradescocnab240",
    "ex_processar_retorno_hsbc",    "ex_processar_retorno_itau",    "ex_processar_retorno_real",
    "ex_processar_retorno_santander", "ex_processar_retorno_bradesco", "ex_processar_retorno_safra",
    "ex_processar_retorno_unibanco"};

// Inherits the static setup, so this suite connects, seeds, loads and synchronises the library
// again after the first suite has shut it down. The insert statements say "on conflict do nothing"
// for this reason: they meet the rows that are already there. The parameter pairs a kind of path
// with the name of an export.
class CaminhoEstranho : public ExportsRetorno,
                        public ::testing::WithParamInterface<std::tuple<Caminho, const char*>> {};

TEST_P(CaminhoEstranho, ERecusadoDeImediato)
{
    const auto [tipo, exportacaoRetorno] = GetParam();
    QTemporaryDir dir;
    QString caminho = dir.filePath(QStringLiteral("retorno.ret"));
    // The message for the first three kinds. Only the case of the oversized file replaces it, and
    // the path is added when the two texts are compared.
    QString esperado = QStringLiteral("O arquivo de retorno não é um arquivo comum: ");
    switch (tipo) {
    case Caminho::Fifo:
        // Opening a pipe for reading normally waits until someone opens it for writing, and here
        // nobody does. An export that opened it before checking its kind would hang.
        ASSERT_EQ(::mkfifo(QFile::encodeName(caminho).constData(), 0600), 0);
        break;
    case Caminho::Pasta:
        // The temporary directory itself serves as the folder, so nothing more has to be created.
        caminho = dir.path();
        break;
    case Caminho::Dispositivo:
        // This device yields zero bytes without end, so reading up to the end of the file would
        // never finish.
        caminho = QStringLiteral("/dev/zero");
        break;
    case Caminho::GrandeDemais: {
        // Sparse: it takes no room on the disk.
        QFile grande(caminho);
        ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
        // One byte more than 2 GiB, which is 2147483649. The qint64 at the front makes the whole
        // product 64 bits wide, since in int it would overflow. The file object goes out of scope
        // at the end of the case and closes the file before the export sees it.
        ASSERT_TRUE(grande.resize(qint64(2) * 1024 * 1024 * 1024 + 1));
        esperado = QStringLiteral("O arquivo de retorno é grande demais: ");
        break;
    }
    }
    TProcessamentoRetorno tela;
    QElapsedTimer relogio;
    relogio.start();
    try {
        roda(exportacaoRetorno, caminho, tela);
        ADD_FAILURE() << "no error";
    } catch (const skorv::EAbort&) {
        // Handlers are tried in order, so a silent abort is reported here and is not compared as
        // if it carried the message.
        ADD_FAILURE() << "a silent abort says nothing";
    } catch (const skorv::Exception& e) {
        // The whole text is compared, path included, so the user is told which file was refused as
        // well as why.
        EXPECT_EQ(e.message(), esperado + caminho);
    }
    // Five seconds is generous for a refusal that reads nothing, so a slow machine does not fail
    // the test.
    EXPECT_LT(relogio.elapsed(), 5000);
    EXPECT_EQ(tela.Q_Retorno.recordCount(), 0);
}

std::string NomeDoCaminho(const ::testing::TestParamInfo<std::tuple<Caminho, const char*>>& info)
{
    // Indexed by the numeric value of Caminho, so the order must follow the enum. A new kind of
    // path needs an entry here, in the enum, in the switch and in the list of values below.
    static const char* const tipos[] = {"Fifo", "Pasta", "Dispositivo", "GrandeDemais"};
    // The prefix ex_processar_retorno_ has 21 characters, so Caminho::Pasta with
    // ex_processar_retorno_hsbc gives "Pasta_hsbc". The names must be unique and may hold only
    // letters, digits and underscores, which the bank part and the kind together provide.
    return std::string(tipos[int(std::get<0>(info.param))]) + "_" + std::string(std::get<1>(info.param)).substr(21);
}

// Combine forms every pair, so four kinds of path and ten exports make 40 tests.
INSTANTIATE_TEST_SUITE_P(Caminhos, CaminhoEstranho,
                         ::testing::Combine(::testing::Values(Caminho::Fifo, Caminho::Pasta, Caminho::Dispositivo,
                                                              Caminho::GrandeDemais),
                                            ::testing::ValuesIn(kTodasAsExportacoes)),
                         NomeDoCaminho);

// A database error while looking items up is an error, not "no match".
TEST_F(ExportsRetorno, ErroDoBancoNaBuscaEErro)
{
    // A second connection does the renaming, so the session that the library uses is not touched.
    // The rename needs an exclusive lock on the table and would wait if conn_ held an open
    // transaction on it.
    PGconn* admin = connectTestDatabase(QStringLiteral("postgres"));
    // The lookup then fails with an error from the server that names the table. An empty result
    // would have looked like a payment that is not on file.
    execOrDie(admin, QStringLiteral("alter table skorv_fin.item_pagamento_eletronico rename to item_pagamento_eletronico_x"));
    TProcessamentoRetorno tela;
    // The outcome is only noted here and judged after the table has its name back. An ASSERT
    // before that point would leave the test early, and the later tests would not find the table.
    bool erro = false;
    try {
        roda("ex_processar_retorno_cnab240", arquivo("cnab240.ret"), tela);
    } catch (const skorv::EAbort&) {
        ADD_FAILURE() << "not a silent abort";
    } catch (const skorv::Exception& e) {
        erro = true;
        EXPECT_TRUE(e.message().contains(QStringLiteral("item_pagamento_eletronico"))) << e.message().toStdString();
    }
    // Undoes the rename before the remaining checks, because the other tests and the next suite
    // look up items in this table.
    execOrDie(admin, QStringLiteral("alter table skorv_fin.item_pagamento_eletronico_x rename to item_pagamento_eletronico"));
    PQfinish(admin);
    EXPECT_TRUE(erro);
    EXPECT_EQ(tela.Q_Retorno.recordCount(), 0);
}

// The host stand-in prints what the export left on the screen.
TEST_F(ExportsRetorno, HostImprimeAsLinhasDoRetorno)
{
    QString saida;
    QTextStream out(&saida);
    HostRun run;
    run.conn = conn_;
    run.exportName = QStringLiteral("ex_processar_retorno_hsbc");
    run.args = {arquivo("hsbc.ret")};
    run.out = &out;
    delete hostDb_;  // the stand-in brings its own database component
    // Cleared so that the teardown does not delete the same object a second time if the run below
    // leaves the test early.
    hostDb_ = nullptr;
    const int codigo = runReturnExport(run, dlsym(lib_, "ex_processar_retorno_hsbc"));
    // Puts the fixture's component back before any check, so the tests that follow find it even if
    // an ASSERT below ends this one.
    hostDb_ = new skorv::db::Database(QStringLiteral("Data_Base"));
    hostDb_->attach(conn_);
    out.flush();
    EXPECT_EQ(codigo, 0);
    const QStringList linhas = saida.split(u'\n', Qt::SkipEmptyParts);
    // Three lines for the screen, one with the row count, one with the column names and one for
    // each of the three rows make eight. It is an ASSERT because the checks below index into the
    // list.
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_EQ(linhas[0], QStringLiteral("TipoConfirmacao: 0"));
    EXPECT_EQ(linhas[1], QStringLiteral("Label8: Confirmação de Pagamentos"));
    EXPECT_EQ(linhas[2], QStringLiteral("b_processa: habilitado"));
    EXPECT_EQ(linhas[3], QStringLiteral("Linhas: 3"));
    EXPECT_TRUE(linhas[4].startsWith(QStringLiteral("ID;SITUACAO;CGC;FORNECEDOR;")));
    // Columns without a value print as nothing between two semicolons. After "OK" the CGC is
    // empty, and after "00" four empty places stand for IR2 to IR5 before the title number 901.
    // Dates come out as day/month/year, amounts without decimals when they are whole, and the
    // modality 0 of a transfer is printed as 0, not left empty.
    EXPECT_EQ(linhas[7], QStringLiteral("3;OK;;CONTA PROPRIA;399;01234;;123456;7;399/01234-/123456-7;901;5000;5000;50;1;"
                                        "16/03/2024;16/03/2024;00;;;;;901;T;399;0;;"));
}

} // namespace

// The program needs its own main, because the warning box of the refusal tests is a widget and
// requires a QApplication in the process.
int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is built, so the variable must be
    // set before that. With "offscreen" the boxes open without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until main returns, so it outlasts every test. Qt removes its own options from the
    // arguments first, and gtest then takes its own from what is left.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
