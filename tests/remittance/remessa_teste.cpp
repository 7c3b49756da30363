#include "tests/remittance/remessa_teste.h"

#include "tests/support/pgtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>

namespace remessa_teste {

QByteArray Arquivo(const QString& nome)
{
    QFile f(QStringLiteral(SKORV_TEST_DATA_DIR "/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(f.fileName()));
    return f.readAll();
}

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
    if (auto* janela = qobject_cast<QDialog*>(modal); janela && janela->isVisible())
        janela->reject();
    else if (modal->isVisible())
        modal->close();
}

} // namespace remessa_teste
