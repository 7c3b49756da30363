// Host stand-in: opens the database, writes the hand-over rows, loads a
// library, calls DBSync with its connection, then one export, then LibExit,
// and unloads the library, as the host program does.

#include "host/host_run.h"
#include "host/impressao_host.h"
#include "host/remessa_host.h"
#include "host/retorno_host.h"
#include "host/tela_host.h"
#include "platform/core/errors.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QFile>
#include <QTextStream>
#include <dlfcn.h>
#include <libpq-fe.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Ties an export-name prefix to the function that knows how to call exports of that kind. The
// prefix is matched at the start of the name, with upper and lower case told apart.
struct RunnerEntry {
    const char* prefix;
    ExportRunner runner;
};

// Batch and screen exports are reached through runners by name prefix; each
// subsystem adds its runner here.
const std::vector<RunnerEntry>& runners()
{
    // runnerFor takes the first match, so a prefix that begins another one would have to stand
    // below it; at present none begins another. The table is static, so the returned reference
    // stays valid.
    static const std::vector<RunnerEntry> table = {
        {"ex_gera_pagamento_eletronico_", runRemittanceExport},
        {"ex_processar_retorno_", runReturnExport},
        {"ex_imprime_boletos_nota_saida_", runBoletoExport},
        {"ex_impressao_boleto_", runBoletoExport},
        {"ex_impressao_duplicata_", runDuplicataExport},
        {"Ex_F_", runScreenExport},
        {"ex_impressao_cheque_", runScreenExport},
    };
    return table;
}

// For example, ex_impressao_boleto_abc goes to runBoletoExport, while ex_F_abc finds nothing
// because the entry is spelled Ex_F_. Null means no runner; main turns that into a message and
// code 2.
ExportRunner runnerFor(const QString& exportName)
{
    for (const auto& entry : runners())
        if (exportName.startsWith(QLatin1String(entry.prefix)))
            return entry.runner;
    return nullptr;
}

// Puts a value in the single-quoted form of a libpq connection string, so that spaces, quotes or
// an empty value stay one setting: a'b\c becomes 'a\'b\\c'.
QString quoteConnValue(const QString& value)
{
    QString v = value;
    // Backslashes are doubled before quotes are escaped. The other way round, the backslash just
    // put before a quote would be doubled too and the quote would end the value.
    v.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + v + u'\'';
}

// Inserts one row per parameter, numbered from 1: LANGUAGE=1 as the first gives the name
// *BDE*LANGUAGE, the value 1 and the number 1. It stops at the first failure and leaves the rows
// already written, so the caller must run discardHandOver when it returns false.
bool writeHandOver(PGconn* conn, const QStringList& params, QTextStream& err)
{
    int order = 1;
    for (const QString& p : params) {
        // Splits at the first equals sign, so A=b=c gives the name A and the value b=c. The test
        // below refuses an empty name as well as a missing sign.
        const int eq = p.indexOf(u'=');
        if (eq <= 0) {
            err << "host: parameter without '=': " << p << "\n";
            return false;
        }
        // These byte arrays need names of their own: values[] holds bare pointers into them, which
        // must stay valid until PQexecParams returns.
        const QByteArray name = ("*BDE*" + p.left(eq)).toUtf8();
        const QByteArray value = p.mid(eq + 1).toUtf8();
        const QByteArray n = QByteArray::number(order++);
        const char* values[] = {name.constData(), value.constData(), n.constData()};
        PGresult* r = PQexecParams(conn,
            "insert into skorv.skorv_session (name, c_value, n_value) values ($1, $2, $3)",
            3, nullptr, values, nullptr, nullptr, 0);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        if (!ok) {
            err << "host: hand-over rows: " << PQerrorMessage(conn);
            return false;
        }
    }
    return true;
}

// The hand-over rows carry the connection's parameters, the password among
// them: once the library has not taken them, nobody may find them later.
void discardHandOver(PGconn* conn)
{
    // A broken connection could not carry out the delete. The result is freed unread, so a failed
    // clean-up does not replace the error that led here.
    if (PQstatus(conn) == CONNECTION_OK)
        PQclear(PQexec(conn, "delete from skorv.skorv_session where name like '*BDE*%'"));
}

// Looks at the raw arguments because the kind of application object depends on the answer. An
// option counts alone or with a value attached: --screenshot=a.png matches, --screenshots does
// not. The search ends at "--", as what follows belongs to the export.
bool hasOption(int argc, char** argv, std::initializer_list<const char*> names)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        for (const char* name : names) {
            const std::size_t n = std::strlen(name);
            // Once the first n characters agree, argv[i] is at least n long, so reading argv[i][n]
            // meets its terminator at the latest.
            if (std::strncmp(argv[i], name, n) == 0 && (argv[i][n] == '\0' || argv[i][n] == '='))
                return true;
        }
    }
    return false;
}

} // namespace

// Returns 2 when the call or the set-up is wrong, 1 when the library raises, otherwise the
// runner's own code, or 0 if no export was asked for. The order matters: hand-over rows before
// DBSync, LibExit before unloading, and the connection closed last.
int main(int argc, char** argv)
{
    // Help needs no display, so it gets no widget application.
    const bool helpOnly = hasOption(argc, argv, {"-h", "--help", "-?", "--help-all"});
    // A screenshot needs no screen either: unless told otherwise, draw offscreen.
    if (hasOption(argc, argv, {"--screenshot"}) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application;
    if (helpOnly) {
        application = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        auto* widgets = new QApplication(argc, argv);
        // Library screens are windows of the libraries' own hidden owner;
        // closing the last one must not end the host.
        widgets->setQuitOnLastWindowClosed(false);
        application.reset(widgets);
    }
    QCoreApplication& app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("skorv_host"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral(
        "Host stand-in: loads a plug-in library, hands it the database connection and calls one export.\n"
        "Export arguments follow \"--\"."));
    cli.addHelpOption();
    const QCommandLineOption library({QStringLiteral("l"), QStringLiteral("library")}, QStringLiteral("Library to load (.so)."), QStringLiteral("path"));
    const QCommandLineOption database({QStringLiteral("d"), QStringLiteral("database")}, QStringLiteral("Database name."), QStringLiteral("name"), QStringLiteral("skorv_demo"));
    const QCommandLineOption socket(QStringLiteral("socket"), QStringLiteral("Folder of the database server's socket."), QStringLiteral("dir"));
    const QCommandLineOption user({QStringLiteral("u"), QStringLiteral("user")}, QStringLiteral("Database login."), QStringLiteral("role"), QStringLiteral("FINANCEIRO"));
    const QCommandLineOption date(QStringLiteral("date"), QStringLiteral("Pins the workstation clock: \"dd/mm/yyyy[ hh:mm:ss]\"."), QStringLiteral("moment"));
    const QCommandLineOption param({QStringLiteral("p"), QStringLiteral("param")}, QStringLiteral("Connection parameter NAME=VALUE handed over (repeatable; default LANGUAGE=1)."), QStringLiteral("name=value"));
    const QCommandLineOption exportName({QStringLiteral("e"), QStringLiteral("export")}, QStringLiteral("Export to call after DBSync (none: only DBSync and LibExit)."), QStringLiteral("name"));
    const QCommandLineOption modal(QStringLiteral("modal"), QStringLiteral("Modal flag for screen exports (0 or 1)."), QStringLiteral("flag"), QStringLiteral("1"));
    const QCommandLineOption outDir(QStringLiteral("out"), QStringLiteral("Folder for the files that batch exports write."), QStringLiteral("dir"), QStringLiteral("."));
    const QCommandLineOption printerPort(QStringLiteral("printer-port"), QStringLiteral("Printer port (a device, or a file standing in for it; default /dev/lp0)."), QStringLiteral("path"));
    const QCommandLineOption printLog(QStringLiteral("print-log"), QStringLiteral("Writes the text printers' calls to this file, one per line; without --printer-port nothing goes to a port."), QStringLiteral("file"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Screen exports: saves the first window shown as a PNG picture and closes it (offscreen unless QT_QPA_PLATFORM says otherwise)."), QStringLiteral("file"));
    cli.addOptions({library, database, socket, user, date, param, exportName, modal, outDir, screenshot, printerPort, printLog});
    // Prints the help or an error for an unknown option and ends the process by itself, so the
    // code below sees only options it knows.
    cli.process(app);

    if (!cli.isSet(library)) {
        err << "host: --library is required\n";
        return 2;
    }
    if (cli.value(modal) != u"0" && cli.value(modal) != u"1") {
        err << "host: --modal takes 0 or 1\n";
        return 2;
    }
    if (cli.isSet(date)) {
        // Each library carries its own clock; they all read the pin from here.
        qputenv("SKORV_CLOCK", cli.value(date).toUtf8());
    }
    // The libraries' printers read their port and print log from here as well.
    if (cli.isSet(printerPort))
        qputenv("SKORV_PRINTER_PORT", cli.value(printerPort).toUtf8());
    // The old log is removed first, so lines of an earlier run cannot mix with this one's.
    if (cli.isSet(printLog)) {
        QFile::remove(cli.value(printLog));
        qputenv("SKORV_PRINT_LOG", cli.value(printLog).toUtf8());
    }

    // The two-value form of arg() replaces both places in one pass, so a database name that
    // contains %2 is left as it is.
    QString conninfo = QStringLiteral("dbname=%1 user=%2").arg(quoteConnValue(cli.value(database)), quoteConnValue(cli.value(user)));
    if (cli.isSet(socket))
        conninfo += QStringLiteral(" host=%1").arg(quoteConnValue(cli.value(socket)));
    PGconn* conn = PQconnectdb(conninfo.toUtf8().constData());
    // libpq hands back a connection object for a failed attempt too; it holds the message and
    // still has to be freed with PQfinish.
    if (PQstatus(conn) != CONNECTION_OK) {
        err << "host: cannot open the database: " << PQerrorMessage(conn);
        PQfinish(conn);
        return 2;
    }
    QStringList params = cli.values(param);
    if (params.isEmpty())
        params << QStringLiteral("LANGUAGE=1");
    if (!writeHandOver(conn, params, err)) {
        discardHandOver(conn);
        PQfinish(conn);
        return 2;
    }

    // RTLD_NOW resolves the library's functions at load time, so a missing one is reported here
    // and not halfway through an export.
    void* lib = dlopen(cli.value(library).toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        err << "host: " << dlerror() << "\n";
        discardHandOver(conn);
        PQfinish(conn);
        return 2;
    }
    using DBSyncFn = void (*)(void*, pg_conn*, void*);
    using LibExitFn = void (*)();
    // Both entry points are looked up before either is called, so a library that could not be
    // ended is not started.
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(lib, "DBSync"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(lib, "LibExit"));
    if (!dbSync || !libExit) {
        err << "host: the library lacks DBSync or LibExit\n";
        dlclose(lib);
        discardHandOver(conn);
        PQfinish(conn);
        return 2;
    }

    int code = 0;
    try {
        dbSync(nullptr, conn, nullptr);
        out << "DBSync: ok\n";
        if (cli.isSet(exportName)) {
            HostRun run;
            run.conn = conn;
            run.exportName = cli.value(exportName);
            run.args = cli.positionalArguments();
            run.outputDir = cli.value(outDir);
            run.modal = cli.value(modal) == u"1";
            run.screenshot = cli.value(screenshot);
            run.out = &out;
            // The symbol is looked up before the runner, which gives a misspelled export and one
            // the host cannot call different messages. Both set code 2 and still reach LibExit.
            void* symbol = dlsym(lib, run.exportName.toUtf8().constData());
            if (!symbol) {
                err << "host: the library has no export " << run.exportName << "\n";
                code = 2;
            } else if (ExportRunner runner = runnerFor(run.exportName)) {
                code = runner(run, symbol);
            } else {
                err << "host: the stand-in cannot call " << run.exportName << " (no runner for it)\n";
                code = 2;
            }
        }
    } catch (const skorv::EAbort&) {
        // The library has told the user why; the host shows nothing.
        code = 1;
    } catch (const skorv::Exception& e) {
        // out and err are buffered separately; flushing out first puts what the export printed
        // ahead of the error.
        out.flush();
        err << "Erro: " << e.message() << "\n";
        code = 1;
    } catch (const std::exception& e) {
        out.flush();
        err << "Erro: " << e.what() << "\n";
        code = 1;
    }
    out.flush();
    // Runs after a failed DBSync or export as well, since their exceptions end in the handlers
    // above.
    try {
        libExit();
        out << "LibExit: ok\n";
    } catch (const std::exception& e) {
        err << "Erro em LibExit: " << e.what() << "\n";
        // An earlier result is kept: 2 stays 2, and only 0 becomes 1.
        code = code ? code : 1;
    }
    out.flush();
    // By now the handlers have ended and released their exceptions, whose code may lie in the
    // library being unloaded.
    dlclose(lib);
    // A DBSync that failed may have left them.
    discardHandOver(conn);
    // Closed last because the library has held this connection since DBSync and the delete above
    // needs it.
    PQfinish(conn);
    return code;
}
