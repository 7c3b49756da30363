#pragma once

#include "remittance/RegistroRemessa.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <span>

struct pg_conn;
class TLotePagamentoEletronico;
class QWidget;

// Shared pieces of the remittance tests: the batches of the fixture, the
// golden files and a reader of what the run shows.
namespace remessa_teste {

/// The moment every remittance test runs at (a Saturday; the batches are
/// paid on Monday 16/12/2024).
inline constexpr const char* kRelogio = "14/12/2024 10:30:00";

/// Loads the remittance batches: data/remessa_fixture.sql, the remittance
/// demo and data/remessa_ajustes.sql.
void CarregaFixture(pg_conn* conn);

/// Puts the fixture's batches back as they were before any run: not sent,
/// no file name, the accounts' sequences as loaded, no log rows.
void RestauraLotes(pg_conn* conn);

/// A file of data/ as bytes.
QByteArray Arquivo(const QString& nome);
/// Loads `antes` (test data), then the demo file `demo` of host/db/demo, then
/// `depois` (test data): the demo's batches with what the tests set around them.
void CarregaSobreDemo(pg_conn* conn, const QString& antes, const QString& demo, const QString& depois);

/// The layout a line of a file follows, for naming the field of a difference.
using LeiauteDaLinha = std::function<std::span<const remessa::Campo>(const QByteArray& linha)>;

/// Empty when the two files are the same bytes; otherwise where they first
/// differ: record number, column and the field there.
QString Diferenca(const QByteArray& esperado, const QByteArray& obtido, const LeiauteDaLinha& leiaute);

/// A field of a line: its name and where it stands (from 1).
struct Trecho {
    QString nome;
    int inicio;
    int tamanho;
};
/// The fields of a line, read in file order (a reader may keep what a lote
/// header said for the lines after it).
using TrechosDaLinha = std::function<QList<Trecho>(const QByteArray& linha)>;

/// How two files of one layout differ, field by field: how many fields differ
/// by exactly `centavos` (either way, as whole numbers), and every other
/// difference ("record N, field F: A -> B") but in the fields of `derivados`,
/// which follow the amount in ways of their own (a check field, a date that
/// is written only with a discount).
struct DiferencaDeValor {
    int campos = 0;
    QStringList outras;
};
DiferencaDeValor DiferencasDeValor(const QByteArray& antes, const QByteArray& depois, const TrechosDaLinha& trechos,
                                   qint64 centavos, const QStringList& derivados = {});
/// The fields of a line of the bank-own layouts (LeiauteDaLinha).
TrechosDaLinha Trechos(const LeiauteDaLinha& leiaute);

/// What a run inside a rolled-back transaction left: its file, the batch's
/// situation and name ("E PG141200", "A -") and its log.
struct ResultadoRemessa {
    QByteArray arquivo;
    QString situacao;
    QStringList log;
};

/// Runs `executa` (which writes into the folder it is given) on the batch
/// `lote` inside a transaction that starts with `alteracao` and is rolled
/// back afterwards; `arquivo` is the name of the file it should write.
ResultadoRemessa ExecutaEmTransacao(pg_conn* conn, const QString& alteracao, int lote, const QString& arquivo,
                                    const std::function<void(const QString& pasta)>& executa);

/// One item of 500.00 of the batch, whose title earns `porDia` a day until
/// its original due date and has nothing else off or on, on a batch paid on
/// `pagamento` (dates dd/mm/yyyy).
QString DescontoDiarioDoTitulo(int lote, int titulo, double porDia, const char* vencimentoOriginal,
                               const char* pagamento);

/// The ways a run can fail after its file was opened.
enum class Falha {
    Verificacao,        ///< the file check finds a fault (the caller's batch makes it)
    DiscoCheio,         ///< the output folder fills up while the file is written
    FimNoLancamento,    ///< the connection ends at the booking's first statement
    FimNoCommit,        ///< the connection ends while the booking commits
};

/// The fault's name in test names.
const char* NomeDaFalha(Falha falha);

/// Test triggers that end the calling session's connection at a moment of
/// the booking, when that session asked for it (TerminaConexaoEm).
void InstalaFimDeConexao(pg_conn* conn);

/// What a failed run left behind.
struct Falhou {
    bool erro = false;  ///< ended with an error (not the silent abort, not normally)
    QString mensagem;   ///< the error's text
    QStringList arquivos;
};

/// Runs `executa` under `falha`: a full folder (a little room left) or a
/// connection that ends while booking. `executa` makes the check fail itself.
Falhou ExecutaComFalha(Falha falha, pg_conn* conn, const QString& pasta, const std::function<void()>& executa);

/// What the error of a run that failed so must say, besides the ".INVALIDO"
/// file.
QString MotivoDaFalha(Falha falha);

/// Makes the file check of the batch's run fail: the host's item query gives
/// a total that the items do not add up to.
void TotalQueNaoConfere(TLotePagamentoEletronico& lote);

/// The bytes a full folder still takes (ExecutaComFalha).
inline constexpr long long kBytesLivres = 300;

/// Answers every modal window of the application while it lives: a message
/// box is recorded and confirmed with its first button; any other modal
/// window is handed to `outraJanela` (or closed).
class RespondeJanelas {
public:
    RespondeJanelas();
    ~RespondeJanelas();
    QStringList mensagens;
    std::function<void(QWidget*)> outraJanela;

private:
    void responde();
    QTimer timer_;
};

} // namespace remessa_teste
