/*
 * Loads the data the remittance tests run on, starts runs under chosen conditions and reports what
 * they left behind. A run goes either inside a transaction that is rolled back, giving its file,
 * status and log, or under an arranged failure, giving the error and the files in the folder. The
 * triggers that end a connection must be installed before such a failure is asked for. Comparisons
 * of files and an answerer for modal windows serve the checks around these runs.
 */
#include "tests/remittance/remessa_teste.h"

#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/core/errors.h"
#include "tests/remittance/disco_cheio.h"
#include "tests/support/pgtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <libpq-fe.h>

#include <memory>

namespace remessa_teste {

QByteArray Arquivo(const QString& nome)
{
    QFile f(QStringLiteral(SKORV_TEST_DATA_DIR "/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(f.fileName()));
    return f.readAll();
}

// The demo file and the first script are both opened before any SQL runs, so a missing one stops
// the program with the database untouched. The demo data goes on top of antes, and depois adjusts
// the result.
void CarregaSobreDemo(pg_conn* conn, const QString& antes, const QString& demo, const QString& depois)
{
    QFile f(QStringLiteral(SKORV_DEMO_DATA_DIR "/") + demo);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing demo data %s", qPrintable(f.fileName()));
    skorv::test::execOrDie(conn, QString::fromUtf8(Arquivo(antes)));
    skorv::test::execOrDie(conn, QString::fromUtf8(f.readAll()));
    skorv::test::execOrDie(conn, QString::fromUtf8(Arquivo(depois)));
}

void CarregaFixture(pg_conn* conn)
{
    CarregaSobreDemo(conn, QStringLiteral("remessa_fixture.sql"), QStringLiteral("100_remittance_demo.sql"),
                     QStringLiteral("remessa_ajustes.sql"));
}

// Lets another run start from the same counters: 7 for account 10, 3 for 30 and 0 for 40. The CASE
// has no ELSE, so an account outside these three would get null.
void RestauraLotes(pg_conn* conn)
{
    skorv::test::execOrDie(conn, QStringLiteral(
        "UPDATE skorv_fin.pagamento_eletronico SET nome_arquivo = NULL, situacao = 'A';"
        "UPDATE skorv_fin.parametro_pagamento_eletronico SET sequencial_paga_eletronico = "
        "  CASE sequencial_conta_corrente WHEN 10 THEN 7 WHEN 30 THEN 3 WHEN 40 THEN 0 END;"
        "DELETE FROM skorv_fin.log_remessa_pagfor;"));
}

QString Diferenca(const QByteArray& esperado, const QByteArray& obtido, const LeiauteDaLinha& leiaute)
{
    if (esperado == obtido)
        return {};
    const QList<QByteArray> a = esperado.split('\n');
    const QList<QByteArray> b = obtido.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray la = i < a.size() ? a[i] : QByteArray();
        const QByteArray lb = i < b.size() ? b[i] : QByteArray();
        if (la == lb)
            continue;
        qsizetype c = 0;
        while (c < la.size() && c < lb.size() && la[c] == lb[c])
            ++c;
        QString campo = QStringLiteral("?");
        if (const remessa::Campo* f = remessa::CampoNaPosicao(leiaute(la), int(c) + 1))
            campo = QString::fromLatin1(f->nome);
        return QStringLiteral("record %1, column %2 (field %3):\n expected [%4]\n      got [%5]")
            .arg(i + 1)
            .arg(c + 1)
            .arg(campo, QString::fromLatin1(la.mid(c, 40)), QString::fromLatin1(lb.mid(c, 40)));
    }
    return QStringLiteral("files differ");
}

// Counts the fields whose number moved by exactly centavos, up or down: with 100, "0050000" to
// "0050100" adds one to campos. Other changes go to outras unless the field is named in derivados.
// Bytes outside the pieces given by trechos are not compared.
DiferencaDeValor DiferencasDeValor(const QByteArray& antes, const QByteArray& depois, const TrechosDaLinha& trechos,
                                   qint64 centavos, const QStringList& derivados)
{
    DiferencaDeValor r;
    const QList<QByteArray> a = antes.split('\n');
    const QList<QByteArray> b = depois.split('\n');
    if (a.size() != b.size()) {
        r.outras << QStringLiteral("%1 records against %2").arg(a.size()).arg(b.size());
        return r;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Called for equal lines too, so a trechos that remembers something from line to line sees
        // each record.
        const QList<Trecho> campos = trechos(a[i]);
        if (a[i] == b[i])
            continue;
        for (const Trecho& t : campos) {
            const QByteArray va = a[i].mid(t.inicio - 1, t.tamanho);
            const QByteArray vb = b[i].mid(t.inicio - 1, t.tamanho);
            if (va == vb || derivados.contains(t.nome))
                continue;
            bool okA = false, okB = false;
            const qint64 na = va.trimmed().toLongLong(&okA);
            const qint64 nb = vb.trimmed().toLongLong(&okB);
            if (okA && okB && (nb - na == centavos || na - nb == centavos))
                ++r.campos;
            else
                r.outras << QStringLiteral("record %1, field %2: %3 -> %4")
                                .arg(i + 1)
                                .arg(t.nome, QString::fromLatin1(va), QString::fromLatin1(vb));
        }
    }
    return r;
}

// leiaute is captured by value, so the returned function can outlive the argument.
TrechosDaLinha Trechos(const LeiauteDaLinha& leiaute)
{
    return [leiaute](const QByteArray& linha) {
        QList<Trecho> r;
        for (const remessa::Campo& c : leiaute(linha))
            r.append({QString::fromLatin1(c.nome), c.inicio, c.tamanho});
        return r;
    };
}

// Runs executa on altered data and reads the results before ROLLBACK undoes both. This holds only
// while executa does not commit on conn itself.
ResultadoRemessa ExecutaEmTransacao(pg_conn* conn, const QString& alteracao, int lote, const QString& arquivo,
                                    const std::function<void(const QString& pasta)>& executa)
{
    skorv::test::execOrDie(conn, QStringLiteral("BEGIN"));
    skorv::test::execOrDie(conn, alteracao);
    QTemporaryDir pasta;
    // A refused run is a result too: the exception is swallowed, and the caller judges by the
    // file, the status and the log.
    try {
        executa(pasta.path() + u'/');
    } catch (const skorv::Exception&) {
    }
    ResultadoRemessa r;
    QFile gravado(pasta.filePath(arquivo));
    if (gravado.open(QIODevice::ReadOnly))
        r.arquivo = gravado.readAll();
    r.situacao = skorv::test::scalar(conn, QStringLiteral("SELECT situacao || ' ' || COALESCE(nome_arquivo, '-') FROM "
                                                          "skorv_fin.pagamento_eletronico WHERE sequencial_pagamento = %1")
                                               .arg(lote));
    // Rows with the same data_log fall back to ctid, their physical position, which settles the
    // order of equal times.
    const QString log = skorv::test::scalar(
        conn, QStringLiteral("SELECT string_agg(observacao, '|' ORDER BY data_log, ctid) FROM skorv_fin.log_remessa_pagfor"));
    r.log = log.isEmpty() ? QStringList() : log.split(u'|');
    skorv::test::execOrDie(conn, QStringLiteral("ROLLBACK"));
    return r;
}

// Zeroes the title's other charges and reductions and sets its modality to 500, which leaves the
// daily discount as the adjustment at work. arg() writes porDia with a decimal point in any
// locale, as SQL needs.
QString DescontoDiarioDoTitulo(int lote, int titulo, double porDia, const char* vencimentoOriginal,
                               const char* pagamento)
{
    return QStringLiteral(
               "UPDATE skorv_fin.titulo_pagar SET desconto_diario = %1, data_vencimento_original = '%2', desconto = 0, "
               "abatimento = 0, despesas = 0, multa = 0, mora_diaria = 0, taxa_boleto = 0 "
               "WHERE sequencial_titulo_pagar = %3;"
               "UPDATE skorv_fin.titulo_pagar_modalidade SET valor = 500 WHERE sequencial_titulo_pagar = %3;"
               "UPDATE skorv_fin.pagamento_eletronico SET data_pagamento = '%4' WHERE sequencial_pagamento = %5")
        .arg(porDia)
        .arg(QString::fromLatin1(vencimentoOriginal))
        .arg(titulo)
        .arg(QString::fromLatin1(pagamento))
        .arg(lote);
}

// Indexed by the enumerator's value, so the names must keep the order of Falha.
const char* NomeDaFalha(Falha falha)
{
    static const char* const nomes[] = {"Verificacao", "DiscoCheio", "FimNoLancamento", "FimNoCommit"};
    return nomes[int(falha)];
}

// The triggers stay idle until teste.termina names them; with the setting absent, current_setting
// gives null and the IF does not hold. 'lancamento' strikes during the update of the parameters,
// while the deferred trigger waits for COMMIT and strikes there.
void InstalaFimDeConexao(pg_conn* conn)
{
    // The server ends a session that terminates itself at its next check for
    // interrupts: the sleep is one, right away.
    skorv::test::execOrDie(conn, QStringLiteral(
        "CREATE FUNCTION teste_termina_conexao() RETURNS trigger LANGUAGE plpgsql AS $$ "
        "BEGIN IF current_setting('teste.termina', true) = TG_ARGV[0] THEN "
        "PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(5); END IF; RETURN NEW; END $$;"
        "CREATE TRIGGER teste_termina_lancamento BEFORE UPDATE ON skorv_fin.parametro_pagamento_eletronico "
        "FOR EACH ROW EXECUTE FUNCTION teste_termina_conexao('lancamento');"
        "CREATE CONSTRAINT TRIGGER teste_termina_commit AFTER UPDATE ON skorv_fin.pagamento_eletronico "
        "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION teste_termina_conexao('commit');"));
}

// Falha::Verificacao gets nothing arranged here, so the caller must bring its cause. The setting
// that wakes a trigger is made for the session (the false), so it outlasts the transactions
// executa opens.
Falhou ExecutaComFalha(Falha falha, pg_conn* conn, const QString& pasta, const std::function<void()>& executa)
{
    Falhou r;
    std::unique_ptr<DiscoCheio> disco;
    if (falha == Falha::DiscoCheio)
        disco = std::make_unique<DiscoCheio>(pasta, kBytesLivres);
    else if (falha == Falha::FimNoLancamento || falha == Falha::FimNoCommit)
        skorv::test::execOrDie(conn, QStringLiteral("SELECT set_config('teste.termina', '%1', false)")
                                         .arg(falha == Falha::FimNoLancamento ? u"lancamento" : u"commit"));
    // An EAbort counts as a stop without an error: erro and mensagem keep their initial values.
    try {
        executa();
    } catch (const skorv::EAbort&) {
    } catch (const skorv::Exception& e) {
        r.erro = true;
        r.mensagem = e.message();
    }
    disco.reset();
    // Hidden files are listed as well, so a leftover under a dotted name shows up.
    r.arquivos = QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // After a terminated session there is nothing to reset: the setting ended with it.
    if (PQstatus(conn) == CONNECTION_OK)
        PQclear(PQexec(conn, "SELECT set_config('teste.termina', '', false)"));
    return r;
}

// Puts the query's total 1 above the true one, under the same column name. If the text were not
// found, the replacement would change nothing and the run would go on with a correct total, hence
// the stop.
void TotalQueNaoConfere(TLotePagamentoEletronico& lote)
{
    const QString total = QStringLiteral("S.VALOR_TOTAL");
    if (!lote.SQLArquivo.contains(total))
        qFatal("the host's item query has no total");
    lote.SQLArquivo.replace(total, QStringLiteral("S.VALOR_TOTAL + 1 AS VALOR_TOTAL"));
}

QString MotivoDaFalha(Falha falha)
{
    // Both lost connections share the message after the switch. The disk and connection texts are
    // the English ones of the system and the server.
    switch (falha) {
    case Falha::Verificacao:
        return QStringLiteral("não passou na verificação.");
    case Falha::DiscoCheio:
        return QStringLiteral("No space left on device");
    case Falha::FimNoLancamento:
    case Falha::FimNoCommit:
        break;
    }
    return QStringLiteral("terminating connection due to administrator command");
}

// A modal window runs its own event loop, so the timer keeps firing while the test is blocked in
// it; every 10 ms responde looks for a window to answer.
RespondeJanelas::RespondeJanelas()
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { responde(); });
    timer_.start(10);
}

RespondeJanelas::~RespondeJanelas() = default;

void RespondeJanelas::responde()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
        mensagens << caixa->text();
        const auto botoes = caixa->buttons();
        if (!botoes.isEmpty())
            botoes.first()->click();
        else
            caixa->reject();
        return;
    }
    if (outraJanela)
        outraJanela(modal);
    // outraJanela may already have closed the window, so visibility is checked first. It must not
    // delete the window, since modal is used again here.
    if (auto* janela = qobject_cast<QDialog*>(modal); janela && janela->isVisible())
        janela->reject();
    else if (modal->isVisible())
        modal->close();
}

} // namespace remessa_teste
