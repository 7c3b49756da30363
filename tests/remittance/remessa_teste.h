#pragma once

#include "remittance/RegistroRemessa.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <span>

struct pg_conn;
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
