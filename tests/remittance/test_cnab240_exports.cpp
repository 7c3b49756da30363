// The seven CNAB 240 remittance exports of bankplug as the host calls them:
// the library loaded with dlopen and attached through DBSync, each export
// called with the host's batch and control on the batches of the fixture, the
// written file compared byte for byte with its golden file and read back for
// its counts and totals; then the items each writer refuses.
#include "host/remessa_host.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/core/errors.h"
#include "platform/db/database.h"
#include "remittance/cnab240/LeiauteBradesco240.h"
#include "remittance/cnab240/LeiauteBrasil240.h"
#include "remittance/cnab240/LeiauteHSBC240.h"
#include "remittance/cnab240/LeiauteItau240.h"
#include "remittance/cnab240/LeiauteSantander240.h"
#include "tests/remittance/cnab240_arquivo.h"
#include "tests/remittance/remessa_teste.h"
#include "tests/support/pgtest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace cnab240_teste;
using remessa_teste::RespondeJanelas;
using skorv::test::execOrDie;
using skorv::test::scalar;
namespace c240 = remessa::cnab240;

namespace {

using ExportRemessa = void (*)(TLotePagamentoEletronico**, TControleRemessa*);
using DBSyncFn = void (*)(void*, pg_conn*, void*);
using LibExitFn = void (*)();
using Leiaute = std::span<const Field>;

bool Em(const QString& modalidade, const std::vector<const char*>& codigos)
{
    for (const char* c : codigos)
        if (modalidade == QLatin1StringView(c))
            return true;
    return false;
}

// The record a line is, told by its type, its segment and its lote.
struct Regra {
    char tipo;
    char segmento; // '2' stands for J-52, 0 for any
    std::vector<const char*> modalidades; // empty for any (held, not a list that dies with its statement)
    Leiaute leiaute;
};

LeiauteDaLinha PorRegras(std::vector<Regra> regras)
{
    return [regras = std::move(regras)](const QByteArray& l, const QString& modalidade) -> Leiaute {
        const char tipo = l.size() > 8 ? l[7] : '?';
        const char segmento = SegmentoJ52(l) ? '2' : (l.size() > 14 ? l[13] : '?');
        for (const Regra& r : regras) {
            if (r.tipo != tipo || (r.segmento && tipo == '3' && r.segmento != segmento))
                continue;
            if (r.modalidades.size() == 0 || Em(modalidade, r.modalidades))
                return r.leiaute;
        }
        return {};
    };
}

namespace fb = c240::febraban;

LeiauteDaLinha LeiauteFebraban()
{
    return PorRegras({{'0', 0, {}, fb::HeaderArquivo}, {'1', 0, {}, fb::HeaderLote}, {'3', 'A', {}, fb::SegmentoA},
                      {'3', 'B', {}, fb::SegmentoB}, {'3', 'J', {}, fb::SegmentoJ}, {'3', '2', {}, fb::SegmentoJ52},
                      {'3', 'O', {}, fb::SegmentoO}, {'3', 'W', {}, fb::SegmentoW}, {'3', 'N', {"16"}, fb::SegmentoNDarf},
                      {'3', 'N', {"17"}, fb::SegmentoNGps}, {'3', 'N', {"18"}, fb::SegmentoNDarfSimples},
                      {'5', 0, {}, fb::TrailerLote}, {'9', 0, {}, fb::TrailerArquivo}});
}

LeiauteDaLinha LeiauteBrasil()
{
    namespace bb = c240::brasil;
    return PorRegras({{'0', 0, {}, bb::HeaderArquivo}, {'1', 0, {}, bb::HeaderLote}, {'3', 'A', {}, bb::SegmentoA},
                      {'3', 'B', {}, bb::SegmentoB}, {'3', 'J', {}, bb::SegmentoJ}, {'3', '2', {}, fb::SegmentoJ52},
                      {'3', 'O', {}, fb::SegmentoO}, {'3', 'W', {}, fb::SegmentoWFgts},
                      {'3', 'N', {"16"}, fb::SegmentoNDarf}, {'3', 'N', {"17"}, fb::SegmentoNGps},
                      {'3', 'N', {"18"}, fb::SegmentoNDarfSimples}, {'3', 'N', {"21"}, fb::SegmentoNDarj},
                      {'3', 'N', {"22", "23", "24"}, fb::SegmentoNGare}, {'3', 'N', {}, bb::SegmentoNVeiculo},
                      {'5', 0, {}, fb::TrailerLote}, {'9', 0, {}, fb::TrailerArquivo}});
}

LeiauteDaLinha LeiauteHSBC()
{
    namespace h = c240::hsbc;
    return PorRegras({{'0', 0, {}, h::HeaderArquivo}, {'1', 0, {}, h::HeaderLote}, {'3', 'A', {}, h::SegmentoA},
                      {'3', 'B', {}, h::SegmentoB}, {'3', 'D', {}, h::SegmentoD}, {'3', 'J', {}, h::SegmentoJ},
                      {'5', 0, {}, h::TrailerLote}, {'9', 0, {}, fb::TrailerArquivo}});
}

LeiauteDaLinha LeiauteItau()
{
    namespace i = c240::itau;
    return PorRegras({{'0', 0, {}, i::HeaderArquivo}, {'1', 0, {}, i::HeaderLote}, {'3', 'A', {}, i::SegmentoA},
                      {'3', 'B', {"16", "17", "18", "22", "25", "27"}, i::SegmentoBTributo},
                      {'3', 'B', {}, i::SegmentoB}, {'3', 'J', {}, i::SegmentoJ}, {'3', '2', {"47"}, i::SegmentoJ52Pix},
                      {'3', '2', {}, fb::SegmentoJ52}, {'3', 'O', {}, i::SegmentoO}, {'3', 'N', {"17"}, i::SegmentoNGps},
                      {'3', 'N', {"16"}, i::SegmentoNDarf}, {'3', 'N', {"18"}, i::SegmentoNDarfSimples},
                      {'3', 'N', {"22"}, i::SegmentoNGare}, {'3', 'N', {}, i::SegmentoNVeiculo},
                      {'5', 0, {"13", "19", "28"}, i::TrailerLoteO},
                      {'5', 0, {"16", "17", "18", "22", "25", "27"}, i::TrailerLoteN}, {'5', 0, {}, i::TrailerLote},
                      {'9', 0, {}, fb::TrailerArquivo}});
}

LeiauteDaLinha LeiauteSantander()
{
    namespace s = c240::santander;
    return PorRegras({{'0', 0, {}, s::HeaderArquivo}, {'1', 0, {}, s::HeaderLote}, {'3', 'A', {}, s::SegmentoA},
                      {'3', 'B', {}, s::SegmentoB}, {'3', 'I', {}, s::SegmentoI}, {'3', 'J', {}, s::SegmentoJ},
                      {'3', '2', {}, fb::SegmentoJ52}, {'3', 'O', {}, s::SegmentoO}, {'3', 'N', {"16"}, s::SegmentoNDarf},
                      {'3', 'N', {"17"}, s::SegmentoNGps}, {'3', 'N', {"18"}, s::SegmentoNDarfSimples},
                      {'3', 'N', {"22", "23", "24"}, s::SegmentoNGare}, {'3', 'N', {"26"}, s::SegmentoNLicenciamento},
                      {'3', 'N', {}, s::SegmentoNVeiculo}, {'5', 0, {}, fb::TrailerLote},
                      {'9', 0, {}, fb::TrailerArquivo}});
}

LeiauteDaLinha LeiauteBradesco()
{
    namespace b = c240::bradesco;
    return PorRegras({{'0', 0, {}, fb::HeaderArquivo}, {'1', 0, {}, fb::HeaderLote}, {'3', 'A', {}, fb::SegmentoA},
                      {'3', 'B', {"45", "47"}, b::SegmentoBPix}, {'3', 'B', {}, b::SegmentoB},
                      {'3', 'J', {}, fb::SegmentoJ}, {'3', '2', {"45", "47"}, b::SegmentoJ52Pix},
                      {'3', '2', {}, fb::SegmentoJ52}, {'3', 'O', {}, fb::SegmentoO}, {'3', 'W', {}, fb::SegmentoWFgts},
                      {'3', 'N', {"16"}, fb::SegmentoNDarf}, {'3', 'N', {"17"}, fb::SegmentoNGps},
                      {'3', 'N', {"18"}, fb::SegmentoNDarfSimples}, {'3', 'N', {"21"}, fb::SegmentoNDarj},
                      {'3', 'N', {}, fb::SegmentoNGare}, {'5', 0, {}, fb::TrailerLote},
                      {'9', 0, {}, fb::TrailerArquivo}});
}

// Where each bank's records carry the amount that the lote trailer sums.
std::optional<Montante> MontanteFebraban(const QByteArray& l, const QString& modalidade, int inicioJ)
{
    switch (l[13]) {
    case 'A':
        return Montante{120, 15};
    case 'J':
        if (SegmentoJ52(l) || Em(modalidade, {"45", "47"}))
            return std::nullopt;
        return Montante{inicioJ, 15};
    case 'N':
        return Montante{96, 15};
    case 'O':
        return Montante{108, 15};
    default:
        return std::nullopt;
    }
}

const Totais kTotaisFebraban = {[](const QByteArray& l, const QString& m) { return MontanteFebraban(l, m, 153); },
                                [](const QString&) { return Montante{24, 18}; }};
const Totais kTotaisReal = {[](const QByteArray& l, const QString& m) { return MontanteFebraban(l, m, 100); },
                            [](const QString&) { return Montante{24, 18}; }};
const Totais kTotaisHSBC = {[](const QByteArray& l, const QString&) -> std::optional<Montante> {
                                if (l[13] == 'A')
                                    return Montante{122, 13};
                                if (l[13] == 'J')
                                    return Montante{102, 13};
                                return std::nullopt;
                            },
                            [](const QString&) { return Montante{27, 15}; }, true};
const Totais kTotaisItau = {[](const QByteArray& l, const QString& m) -> std::optional<Montante> {
                                switch (l[13]) {
                                case 'A':
                                    return Montante{120, 15};
                                case 'J':
                                    if (SegmentoJ52(l) || m == u"47")
                                        return std::nullopt;
                                    return Montante{100, 15};
                                case 'O':
                                    return Montante{107, 15};
                                case 'N':
                                    if (m == u"17")
                                        return Montante{86, 14};
                                    if (m == u"22")
                                        return Montante{125, 14};
                                    if (Em(m, {"25", "27"}))
                                        return Montante{95, 14};
                                    return Montante{106, 14};
                                default:
                                    return std::nullopt;
                                }
                            },
                            [](const QString& m) {
                                return Em(m, {"16", "17", "18", "22", "25", "27"}) ? Montante{66, 14} : Montante{24, 18};
                            }};

struct Caso {
    const char* exportacao;
    int lote;
    const char* esperado;
    const char* extensao;
    const char* mensagem; // after the path
    int conta;
    const char* sequenciaDepois;
    LeiauteDaLinha leiaute;
    const Totais* totais;
    int titulo; // an item whose amounts take its title's deductions
};

const Caso kCasos[] = {
    {"ex_gera_pagamento_eletronico_cnab240", 2401, "cnab240/generico.REM", ".REM", " gerado !", 24010, "5",
     LeiauteFebraban(), &kTotaisFebraban, 240101},
    {"ex_gera_pagamento_eletronico_brasil", 2402, "cnab240/brasil.REM", ".REM", " gerado !", 24020, "11",
     LeiauteBrasil(), &kTotaisFebraban, 240201},
    {"ex_gera_pagamento_eletronico_hsbc", 2403, "cnab240/hsbc.REM", ".REM", " gerado !", 24030, "3", LeiauteHSBC(),
     &kTotaisHSBC, 240303},
    {"ex_gera_pagamento_eletronico_itau", 2404, "cnab240/itau.REM", ".REM", " gerado !", 24040, "1", LeiauteItau(),
     &kTotaisItau, 240404},
    {"ex_gera_pagamento_eletronico_real", 2405, "cnab240/real.REM", ".REM", " gerado !", 24050, "6", LeiauteBrasil(),
     &kTotaisReal, 240501},
    {"ex_gera_pagamento_eletronico_santander", 2406, "cnab240/santander.TXT", ".TXT", " gerado!", 24060, "2",
     LeiauteSantander(), &kTotaisFebraban, 240601},
    {"ex_gera_pagamento_eletronico_bradescocnab240", 2407, "cnab240/bradesco.REM", ".REM", " gerado !", 24070, "21",
     LeiauteBradesco(), &kTotaisFebraban, 240701},
};

void PrintTo(const Caso& caso, std::ostream* os)
{
    *os << caso.exportacao;
}

// The library, the application and the fixture's database, once for the
// whole program.
struct Ambiente {
    QApplication* app = nullptr;
    pg_conn* conn = nullptr;
    skorv::db::Database* base = nullptr;
    void* biblioteca = nullptr;
};

Ambiente& ambiente()
{
    static Ambiente a;
    return a;
}

class AmbienteCnab240 : public ::testing::Environment {
public:
    void SetUp() override
    {
        Ambiente& a = ambiente();
        qputenv("SKORV_CLOCK", remessa_teste::kRelogio);
        static int argc = 1;
        static char nome[] = "test_cnab240_exports";
        static char* argv[] = {nome, nullptr};
        a.app = new QApplication(argc, argv);
        a.conn = skorv::test::connectTestDatabase();
        remessa_teste::CarregaSobreDemo(a.conn, QStringLiteral("cnab240/fixture.sql"),
                                        QStringLiteral("120_cnab240_demo.sql"), QStringLiteral("cnab240/ajustes.sql"));
        remessa_teste::InstalaFimDeConexao(a.conn);
        execOrDie(a.conn, QStringLiteral("CREATE TABLE cnab240_estado AS SELECT sequencial_conta_corrente, "
                                         "sequencial_paga_eletronico FROM skorv_fin.parametro_pagamento_eletronico"));
        a.base = new skorv::db::Database(QStringLiteral("Data_Base"));
        a.base->attach(a.conn);
        a.biblioteca = dlopen(BANKPLUG_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(a.biblioteca, nullptr) << dlerror();
        reinterpret_cast<DBSyncFn>(dlsym(a.biblioteca, "DBSync"))(nullptr, a.conn, nullptr);
    }

    void TearDown() override
    {
        Ambiente& a = ambiente();
        if (a.biblioteca) {
            reinterpret_cast<LibExitFn>(dlsym(a.biblioteca, "LibExit"))();
            dlclose(a.biblioteca);
        }
        delete a.base;
        PQfinish(a.conn);
        delete a.app;
    }
};

[[maybe_unused]] const ::testing::Environment* const kAmbiente =
    ::testing::AddGlobalTestEnvironment(new AmbienteCnab240);

class ExportacaoCnab240 : public ::testing::Test {
protected:
    void SetUp() override
    {
        execOrDie(conn_, QStringLiteral(
            "UPDATE skorv_fin.pagamento_eletronico SET nome_arquivo = NULL, situacao = 'A';"
            "UPDATE skorv_fin.parametro_pagamento_eletronico p SET sequencial_paga_eletronico = e.sequencial_paga_eletronico "
            "  FROM cnab240_estado e WHERE e.sequencial_conta_corrente = p.sequencial_conta_corrente;"
            "DELETE FROM skorv_fin.log_remessa_pagfor;"));
    }

    static ExportRemessa Exportacao(const char* nome)
    {
        return reinterpret_cast<ExportRemessa>(dlsym(ambiente().biblioteca, nome));
    }

    /// Runs an export on a batch, answering every window; the messages shown.
    static QStringList Executa(const char* exportacao, int lote, const QString& diretorio, TControleRemessa& controle,
                               const std::function<void(TLotePagamentoEletronico&)>& prepara = {})
    {
        TLotePagamentoEletronico batch;
        MontaLotePagamento(batch, lote, diretorio);
        if (prepara)
            prepara(batch);
        TLotePagamentoEletronico* variavel = &batch;
        RespondeJanelas janelas;
        Exportacao(exportacao)(&variavel, &controle);
        return janelas.mensagens;
    }

    static QStringList Log()
    {
        const QString linhas = scalar(conn_, QStringLiteral("SELECT string_agg(observacao, '|' ORDER BY data_log, ctid) "
                                                            "FROM skorv_fin.log_remessa_pagfor"));
        return linhas.isEmpty() ? QStringList() : linhas.split(u'|');
    }

    static QString Situacao(int lote)
    {
        return scalar(conn_, QStringLiteral("SELECT situacao || ' ' || COALESCE(nome_arquivo, '-') FROM "
                                            "skorv_fin.pagamento_eletronico WHERE sequencial_pagamento = %1")
                                 .arg(lote));
    }

    /// A new connection in place of one that a test ended.
    static void Reconecta()
    {
        Ambiente& a = ambiente();
        pg_conn* antiga = a.conn;
        a.conn = skorv::test::connectTestDatabase();
        a.base->attach(a.conn);
        reinterpret_cast<DBSyncFn>(dlsym(a.biblioteca, "DBSync"))(nullptr, a.conn, nullptr);
        PQfinish(antiga);
    }

    static inline pg_conn*& conn_ = ambiente().conn;
};

class ArquivoCnab240 : public ExportacaoCnab240, public ::testing::WithParamInterface<Caso> {};

TEST_P(ArquivoCnab240, WritesTheFileAndBooksTheBatch)
{
    const Caso& caso = GetParam();
    QTemporaryDir pasta;
    const QString diretorio = pasta.path() + u'/';
    TControleRemessa controle;
    QStringList mensagens;
    ASSERT_NO_THROW(mensagens = Executa(caso.exportacao, caso.lote, diretorio, controle)) << Log().join(u'\n').toStdString();

    const QString caminho = diretorio + QStringLiteral("PG141200") + QString::fromLatin1(caso.extensao);
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << caminho;
    const QByteArray obtido = arquivo.readAll();
    const QString diferenca =
        Diferenca(remessa_teste::Arquivo(QString::fromLatin1(caso.esperado)), obtido, caso.leiaute);
    EXPECT_TRUE(diferenca.isEmpty()) << diferenca;
    const QStringList falhas = FalhasEstrutura(obtido, *caso.totais);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n');

    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Arquivo ") + caminho + QString::fromUtf8(caso.mensagem)});
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("PG141200") + QString::fromLatin1(caso.extensao)});
    EXPECT_EQ(Situacao(caso.lote), QStringLiteral("E PG141200"));
    EXPECT_EQ(scalar(conn_, QStringLiteral("SELECT sequencial_paga_eletronico FROM skorv_fin.parametro_pagamento_eletronico "
                                           "WHERE sequencial_conta_corrente = %1").arg(caso.conta)),
              QString::fromLatin1(caso.sequenciaDepois));
    // The totals the file check compared: every item written, every record counted.
    EXPECT_EQ(controle.SomaValoresRemessa, controle.ValorTotalRemessa);
    EXPECT_GT(controle.ValorTotalRemessa, 0);
    EXPECT_EQ(controle.QuantidadeRegistrosRemessa, double(obtido.count('\n')));
}

// A control object that still holds an earlier run's counts: every run starts
// its own from zero, so the second file of the day is booked as well.
TEST_P(ArquivoCnab240, SecondRunInTheSameControlIsBookedToo)
{
    const Caso& caso = GetParam();
    QTemporaryDir pasta;
    const QString diretorio = pasta.path() + u'/';
    TControleRemessa controle;
    ASSERT_NO_THROW(Executa(caso.exportacao, caso.lote, diretorio, controle));
    execOrDie(conn_, QStringLiteral("UPDATE skorv_fin.pagamento_eletronico SET situacao = 'A' WHERE "
                                    "sequencial_pagamento = %1").arg(caso.lote));
    ASSERT_NO_THROW(Executa(caso.exportacao, caso.lote, diretorio, controle));
    EXPECT_EQ(Situacao(caso.lote), QStringLiteral("E PG141201"));
    QFile primeiro(diretorio + QStringLiteral("PG141200") + QString::fromLatin1(caso.extensao));
    QFile segundo(diretorio + QStringLiteral("PG141201") + QString::fromLatin1(caso.extensao));
    ASSERT_TRUE(primeiro.open(QIODevice::ReadOnly));
    ASSERT_TRUE(segundo.open(QIODevice::ReadOnly));
    EXPECT_EQ(primeiro.readAll(), segundo.readAll());
}

INSTANTIATE_TEST_SUITE_P(Bancos, ArquivoCnab240, ::testing::ValuesIn(kCasos), [](const auto& info) {
    const std::string nome = info.param.esperado;
    return nome.substr(8, nome.find('.') - 8);
});

// A run that fails once its file was opened leaves no file under the final
// name, only what it wrote under that name plus ".INVALIDO", books nothing,
// and its error gives the reason and that file.
class FalhaCnab240 : public ExportacaoCnab240,
                     public ::testing::WithParamInterface<std::tuple<Caso, remessa_teste::Falha>> {};

TEST_P(FalhaCnab240, KeepsTheFileOnlyAsInvalidAndBooksNothing)
{
    using remessa_teste::Falha;
    const auto& [caso, falha] = GetParam();
    const QString sequencia = scalar(conn_, QStringLiteral("SELECT sequencial_paga_eletronico FROM "
                                                           "skorv_fin.parametro_pagamento_eletronico WHERE "
                                                           "sequencial_conta_corrente = %1").arg(caso.conta));
    QTemporaryDir pasta;
    const QString diretorio = pasta.path() + u'/';
    TControleRemessa controle;
    const remessa_teste::Falhou r = remessa_teste::ExecutaComFalha(falha, conn_, pasta.path(), [&] {
        Executa(caso.exportacao, caso.lote, diretorio, controle, [falha](TLotePagamentoEletronico& lote) {
            if (falha == Falha::Verificacao)
                remessa_teste::TotalQueNaoConfere(lote);
        });
    });
    if (PQstatus(conn_) != CONNECTION_OK)
        Reconecta();

    const QString invalido = diretorio + QStringLiteral("PG141200") + QString::fromLatin1(caso.extensao) +
                             QStringLiteral(".INVALIDO");
    EXPECT_TRUE(r.erro);
    EXPECT_TRUE(r.mensagem.contains(remessa_teste::MotivoDaFalha(falha))) << r.mensagem;
    EXPECT_TRUE(r.mensagem.contains(invalido)) << r.mensagem;
    EXPECT_EQ(r.arquivos, QStringList{QFileInfo(invalido).fileName()});
    if (falha == Falha::DiscoCheio)
        EXPECT_EQ(QFileInfo(invalido).size(), remessa_teste::kBytesLivres);
    else
        EXPECT_GT(QFileInfo(invalido).size(), remessa_teste::kBytesLivres);
    EXPECT_EQ(Situacao(caso.lote), QStringLiteral("A -"));
    EXPECT_EQ(scalar(conn_, QStringLiteral("SELECT sequencial_paga_eletronico FROM skorv_fin.parametro_pagamento_eletronico "
                                           "WHERE sequencial_conta_corrente = %1").arg(caso.conta)),
              sequencia);
}

std::string NomeDoCaso(const ::testing::TestParamInfo<std::tuple<Caso, remessa_teste::Falha>>& info)
{
    const std::string arquivo = std::get<0>(info.param).esperado;
    return arquivo.substr(8, arquivo.find('.') - 8) + "_" + NomeDaFalha(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Bancos, FalhaCnab240,
                         ::testing::Combine(::testing::ValuesIn(kCasos),
                                            ::testing::Values(remessa_teste::Falha::Verificacao,
                                                              remessa_teste::Falha::DiscoCheio,
                                                              remessa_teste::Falha::FimNoLancamento,
                                                              remessa_teste::Falha::FimNoCommit)),
                         NomeDoCaso);

class DescontoDiarioCnab240 : public ExportacaoCnab240, public ::testing::WithParamInterface<Caso> {
protected:
    // A run of the case's export inside a transaction that is rolled back
    // afterwards.
    static remessa_teste::ResultadoRemessa ExecutaAlterado(const Caso& caso, const QString& alteracao)
    {
        return remessa_teste::ExecutaEmTransacao(
            conn_, alteracao, caso.lote, QStringLiteral("PG141200") + QString::fromLatin1(caso.extensao),
            [&caso](const QString& pasta) {
                TControleRemessa controle;
                Executa(caso.exportacao, caso.lote, pasta, controle);
            });
    }

    static QString Desconto(const Caso& caso, double porDia, const char* vencimentoOriginal, const char* pagamento)
    {
        return remessa_teste::DescontoDiarioDoTitulo(caso.lote, caso.titulo, porDia, vencimentoOriginal, pagamento);
    }
};

// The fields of a line, by the modality of the lote it is in.
remessa_teste::TrechosDaLinha Trechos(const LeiauteDaLinha& leiaute)
{
    return [leiaute, modalidade = QString()](const QByteArray& linha) mutable {
        if (linha.size() > 13 && linha[7] == '1')
            modalidade = QString::fromLatin1(linha.mid(11, 2));
        QList<remessa_teste::Trecho> r;
        for (const Field& f : leiaute(linha, modalidade))
            r.append({QString::fromLatin1(f.name.data(), qsizetype(f.name.size())), f.first, f.width});
        return r;
    };
}

// The daily discount counts the days from today (14/12) to the original due
// date, and is never below 0: a batch made ten days after that date goes out
// as if the title had no daily discount, and is booked.
TEST_P(DescontoDiarioCnab240, CountsFromTodayAndNeverBelowZero)
{
    const Caso& caso = GetParam();
    const remessa_teste::ResultadoRemessa semDesconto = ExecutaAlterado(caso, Desconto(caso, 0, "04/12/2024", "02/12/2024"));
    const remessa_teste::ResultadoRemessa atrasado = ExecutaAlterado(caso, Desconto(caso, 2, "04/12/2024", "02/12/2024"));
    ASSERT_FALSE(semDesconto.arquivo.isEmpty()) << semDesconto.log.join(u'\n');
    EXPECT_EQ(atrasado.log, QStringList());
    EXPECT_EQ(atrasado.situacao, QStringLiteral("E PG141200"));
    EXPECT_TRUE(Diferenca(semDesconto.arquivo, atrasado.arquivo, caso.leiaute).isEmpty())
        << Diferenca(semDesconto.arquivo, atrasado.arquivo, caso.leiaute);

    // Due 4 days after today, 2 after the payment date: 4 days of 2.00.
    const remessa_teste::ResultadoRemessa base = ExecutaAlterado(caso, Desconto(caso, 0, "18/12/2024", "16/12/2024"));
    const remessa_teste::ResultadoRemessa comDesconto = ExecutaAlterado(caso, Desconto(caso, 2, "18/12/2024", "16/12/2024"));
    EXPECT_EQ(comDesconto.situacao, QStringLiteral("E PG141200"));
    const remessa_teste::DiferencaDeValor d =
        remessa_teste::DiferencasDeValor(base.arquivo, comDesconto.arquivo, Trechos(caso.leiaute), 800);
    EXPECT_GT(d.campos, 0);
    EXPECT_TRUE(d.outras.isEmpty()) << d.outras.join(u'\n');
}

INSTANTIATE_TEST_SUITE_P(Bancos, DescontoDiarioCnab240, ::testing::ValuesIn(kCasos), [](const auto& info) {
    const std::string nome = info.param.esperado;
    return nome.substr(8, nome.find('.') - 8);
});

// One batch (2490) on an account, with one item; what the item needs beyond
// a title of 100.00 is given as columns of its modality row.
struct Recusa {
    const char* nome;
    const char* exportacao;
    int conta;
    const char* colunas;
    const char* valores;
    const char* titulo; // extra title columns and values ("despesas = 200"), or empty
    QStringList log;
};

const QString kSemVencimento = QStringLiteral("Data não informada: DATA_VENCIMENTO_SEM_FORMATO");

const Recusa kRecusas[] = {
    {"WithoutPurpose", "ex_gera_pagamento_eletronico_cnab240", 24010,
     "modalidade_pagamento, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, "
     "conta_corrente_fornecedor, digito_conta_fornecedor",
     "'01', 341, 1234, '5', 98765, '4'", "",
     {QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!")}},
    {"ModalityWithoutSegment", "ex_gera_pagamento_eletronico_cnab240", 24010, "modalidade_pagamento, finalidade_doc",
     "'45', '20'", "", {QStringLiteral("A modalidade de pagamento 45 não é aceita no leiaute CNAB 240!")}},
    {"FreeFieldLongerThanTheBarcode", "ex_gera_pagamento_eletronico_cnab240", 24010,
     "modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, campo_livre, valor_documento",
     "'30', '20', 748, '12345678901234567890123456', 100", "",
     {QStringLiteral("O campo codigo_barras tem 45 caracteres e o leiaute do banco comporta 44 (Segmento J, posições 18 "
                     "a 61)!")}},
    {"DarfSimplesWithoutRevenue", "ex_gera_pagamento_eletronico_brasil", 24020,
     "modalidade_pagamento, finalidade_doc, valor_receita_bruta_acumulada", "'18', '20', 0", "",
     {QStringLiteral("O percentual do DARF Simples não pode ser calculado: o campo VALOR_RECEITA_BRUTA_ACUMULADA está "
                     "zerado!")}},
    {"BoletoWithoutCheckDigit", "ex_gera_pagamento_eletronico_hsbc", 24030,
     "modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, campo_livre, fator_vencimento, valor_documento",
     "'31', '20', 341, '1570012345678120987654321', '9932', 100", "",
     {QStringLiteral("O campo DIGITO_CODIGO_BARRA não está preenchido (Segmento J, posição 22)!")}},
    {"QrCodeLongerThanItsField", "ex_gera_pagamento_eletronico_itau", 24040,
     "modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, chave_pix, pix_qrcode",
     "'47', '20', 1, 'pix@acao.com.br', repeat('0', 120)", "",
     {QStringLiteral("O campo PIX_QRCODE tem 120 caracteres e o leiaute do banco comporta 77 (Segmento J-52, posições "
                     "132 a 208)!")}},
    {"TaxWithoutForm", "ex_gera_pagamento_eletronico_real", 24050, "modalidade_pagamento, finalidade_doc", "'19', '20'",
     "", {QStringLiteral("A modalidade de pagamento 19 não é aceita no leiaute CNAB 240 Real!")}},
    {"ExpensesAboveTheAmount", "ex_gera_pagamento_eletronico_real", 24050,
     "modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor", "'01', '20', 341", "despesas = 200",
     {QStringLiteral("O valor do campo valor_pagamento ficou negativo (Segmento A, posições 120 a 134)! Verifique valor, "
                     "descontos, abatimento, multa e juros do título!")}},
    {"AgreementLongerThanSegmentI", "ex_gera_pagamento_eletronico_santander", 24060,
     "modalidade_pagamento, finalidade_doc", "'35', '20'", "",
     {QStringLiteral("O campo codigo_convenio_santander tem 18 caracteres e o leiaute do banco comporta 9 (Segmento I, "
                     "posições 176 a 184)!")}},
    {"RandomKeyLongerThanJ52", "ex_gera_pagamento_eletronico_bradescocnab240", 24070,
     "modalidade_pagamento, finalidade_doc, tipo_chave, chave_pix, pix_qrcode",
     "'47', '20', '04', '123e4567-e89b-12d3-a456-426614174000', 'QR'", "",
     {QStringLiteral("O campo CHAVE_PIX tem 36 caracteres e o leiaute do banco comporta 30 (Segmento J-52, posições 211 "
                     "a 240)!")}},
    {"BrasilBoletoOutsideSundryPayments", "ex_gera_pagamento_eletronico_brasil", 24020,
     "modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, campo_livre", "'31', '20', 341, '1570012345678'", "",
     {QStringLiteral("Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!")}},
    {"ItauEmptyModality", "ex_gera_pagamento_eletronico_itau", 24040, "finalidade_doc", "'20'", "",
     {QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!"),
      QStringLiteral("Modalidade de pagamento inválida ou não preenchida!")}},
    {"ItauBillWithoutTypeableLine", "ex_gera_pagamento_eletronico_itau", 24040, "modalidade_pagamento, finalidade_doc",
     "'13', '20'", "", {QStringLiteral("\"Pagamento\" obriga que seja informado a linha digitável do boleto!")}},
    {"HsbcDocWithoutOurNumber", "ex_gera_pagamento_eletronico_hsbc", 24030,
     "modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, "
     "digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor",
     "'03', '20', 399, 1, '0', 654321, '09'", "",
     {QStringLiteral("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!")}},
    {"ModalityTheBankHasNoSegmentFor", "ex_gera_pagamento_eletronico_bradescocnab240", 24070,
     "modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, "
     "digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor",
     "'05', '20', 237, 3456, '7', 1234567, '8'", "",
     {QStringLiteral("A modalidade de pagamento 05 não é aceita no leiaute CNAB 240 Bradesco!")}},
    // A date a record must carry and the item lacks: never 30/12/1899, nor a
    // due factor "0000" in a barcode rebuilt from it.
    {"GenericWithoutDueDate", "ex_gera_pagamento_eletronico_cnab240", 24010,
     "modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, "
     "digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor",
     "'01', '20', 341, 1234, '5', 98765, '4'", "data_vencimento = NULL", {kSemVencimento}},
    {"BrasilBarcodeWithoutDueDate", "ex_gera_pagamento_eletronico_brasil", 24020,
     "modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, campo_livre, valor_documento",
     "'31', '98', 341, '1570012345678120987654321', 0", "data_vencimento = NULL", {kSemVencimento}},
    {"HsbcWithoutDueDate", "ex_gera_pagamento_eletronico_hsbc", 24030,
     "modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, "
     "digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor",
     "'01', '20', 399, 1, '0', 654321, '09'", "data_vencimento = NULL", {kSemVencimento}},
    {"ItauBoletoWithoutDueDate", "ex_gera_pagamento_eletronico_itau", 24040,
     "modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, campo_livre, digito_codigo_barra, "
     "fator_vencimento, valor_documento",
     "'30', '20', 341, '1570012345678120987654321', '3', '9932', 100", "data_vencimento = NULL", {kSemVencimento}},
    {"RealWithoutDueDate", "ex_gera_pagamento_eletronico_real", 24050,
     "modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor", "'01', '20', 341", "data_vencimento = NULL",
     {kSemVencimento}},
    {"SantanderWithoutDueDate", "ex_gera_pagamento_eletronico_santander", 24060,
     "modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, "
     "digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor",
     "'01', '20', 33, 1234, '5', 98765, '4'", "data_vencimento = NULL", {kSemVencimento}},
    {"BradescoWithoutDueDate", "ex_gera_pagamento_eletronico_bradescocnab240", 24070,
     "modalidade_pagamento, finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, "
     "digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor",
     "'01', '20', 237, 3456, '7', 1234567, '8'", "data_vencimento = NULL", {kSemVencimento}},
};

void PrintTo(const Recusa& recusa, std::ostream* os)
{
    *os << recusa.nome;
}

class RecusaCnab240 : public ExportacaoCnab240, public ::testing::WithParamInterface<Recusa> {
protected:
    void TearDown() override
    {
        execOrDie(conn_, QStringLiteral("DELETE FROM skorv_fin.pagamento_eletronico WHERE sequencial_pagamento >= 2490;"
                                        "DELETE FROM skorv_fin.titulo_pagar WHERE sequencial_titulo_pagar >= 249000;"));
    }

    static void Lote(int lote, int conta)
    {
        execOrDie(conn_, QStringLiteral("INSERT INTO skorv_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, "
                                        "codigo_empresa, sequencial_conta_corrente, data_pagamento) VALUES "
                                        "(%1, 1, 1, %2, '2024-12-16')")
                             .arg(lote)
                             .arg(conta));
    }
};

TEST_P(RecusaCnab240, ItemIsRefusedInTheLogAndNothingIsWritten)
{
    const Recusa& r = GetParam();
    Lote(2490, r.conta);
    const QString titulo = QString::fromLatin1(r.titulo);
    execOrDie(conn_, QStringLiteral("INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                                    "codigo_fornecedor, numero_titulo, data_emissao, data_vencimento_original, "
                                    "data_vencimento, valor, origem) VALUES (249001, 1, 100, 'NF 249001', '2024-12-01', "
                                    "'2024-12-16', '2024-12-16', 100, 'M')"));
    if (!titulo.isEmpty())
        execOrDie(conn_, QStringLiteral("UPDATE skorv_fin.titulo_pagar SET %1 WHERE sequencial_titulo_pagar = 249001").arg(titulo));
    execOrDie(conn_, QStringLiteral("INSERT INTO skorv_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                                    "sequencial_titulo_pagar, valor, razao_social_favorecido, tipo_pessoa_favorecido, "
                                    "cnpj_cpf_favorecido, %1) VALUES (249001, 249001, 100, 'Fornecedora Ação Ltda', 'J', "
                                    "'12.345.678/0001-95', %2)")
                         .arg(QString::fromLatin1(r.colunas), QString::fromLatin1(r.valores)));
    execOrDie(conn_, QStringLiteral("INSERT INTO skorv_fin.item_pagamento_eletronico (sequencial_item_pagamento, "
                                    "sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade) VALUES "
                                    "(249001, 2490, 249001, 249001)"));

    QTemporaryDir pasta;
    TControleRemessa controle;
    QStringList mensagens;
    EXPECT_THROW(mensagens = Executa(r.exportacao, 2490, pasta.path() + u'/', controle), skorv::EAbort);
    EXPECT_EQ(Log(), r.log);
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
    EXPECT_EQ(Situacao(2490), QStringLiteral("A -"));
}

INSTANTIATE_TEST_SUITE_P(Itens, RecusaCnab240, ::testing::ValuesIn(kRecusas),
                         [](const auto& info) { return std::string(info.param.nome); });

// A transfer between the company's accounts is refused like a title when it
// has no purpose: it would belong to no lote and leave the file unannounced.
TEST_F(ExportacaoCnab240, TransferWithoutPurposeIsRefused)
{
    execOrDie(conn_, QStringLiteral(
        "INSERT INTO skorv_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, "
        "sequencial_conta_corrente, data_pagamento) VALUES (2490, 1, 1, 24040, '2024-12-16');"
        "INSERT INTO skorv_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, "
        "sequencial_conta_corrente_destino, valor, modalidade_pagamento) VALUES (249099, 2490, 24090, 300, '01');"));
    QTemporaryDir pasta;
    TControleRemessa controle;
    EXPECT_THROW(Executa("ex_gera_pagamento_eletronico_itau", 2490, pasta.path() + u'/', controle), skorv::EAbort);
    EXPECT_EQ(Log(), QStringList{QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!")});
    execOrDie(conn_, QStringLiteral("DELETE FROM skorv_fin.pagamento_eletronico WHERE sequencial_pagamento = 2490"));
}

TEST_F(ExportacaoCnab240, EmptyBatchWritesNothingAndBooksNothing)
{
    execOrDie(conn_, QStringLiteral("INSERT INTO skorv_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, "
                                    "codigo_empresa, sequencial_conta_corrente, data_pagamento) VALUES "
                                    "(2491, 1, 1, 24020, '2024-12-16')"));
    QTemporaryDir pasta;
    TControleRemessa controle;
    controle.QuantidadeRegistrosControle = 7;
    QStringList mensagens;
    EXPECT_NO_THROW(mensagens = Executa("ex_gera_pagamento_eletronico_brasil", 2491, pasta.path() + u'/', controle));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u'\n').toStdString();
    EXPECT_TRUE(QDir(pasta.path()).isEmpty());
    EXPECT_EQ(Situacao(2491), QStringLiteral("A -"));
    EXPECT_EQ(controle.QuantidadeRegistrosControle, 0);
    execOrDie(conn_, QStringLiteral("DELETE FROM skorv_fin.pagamento_eletronico WHERE sequencial_pagamento = 2491"));
}

// An error once the file is open reaches the host; the file is not booked
// and keeps no sendable name.
TEST_F(ExportacaoCnab240, ErrorWhileWritingReachesTheHostAndBooksNothing)
{
    QTemporaryDir pasta;
    TControleRemessa controle;
    bool erro = false;
    try {
        Executa("ex_gera_pagamento_eletronico_cnab240", 2401, pasta.path() + u'/', controle,
                [](TLotePagamentoEletronico& lote) {
                    lote.Q_Lote.setSqlText(QStringLiteral(
                        "SELECT * FROM skorv_fin.lote_que_nao_existe WHERE sequencial_pagamento = :SEQUENCIAL_PAGAMENTO"));
                });
    } catch (const skorv::EAbort&) {
        ADD_FAILURE() << "the error was turned into a silent abort";
    } catch (const skorv::Exception& e) {
        erro = true;
        EXPECT_TRUE(e.message().contains(u"lote_que_nao_existe")) << e.message().toStdString();
    }
    EXPECT_TRUE(erro);
    EXPECT_EQ(Situacao(2401), QStringLiteral("A -"));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("PG141200.REM.INVALIDO")});
}

} // namespace
