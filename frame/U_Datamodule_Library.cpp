/*
 * Sets up a library's shared database handle, its translation objects and the session state its
 * queries depend on. The constructor installs the connect handler and the dispatcher, then loads
 * the grid translation; it does not open the connection itself. Queries reach the connection
 * through the name "Data_Base", not through a pointer. LeParametrosSessao works apart from the
 * module object but uses the same name, so that database must be available when it is called.
 */
#include "frame/U_Datamodule_Library.h"

#include "platform/core/formats.h"
#include "platform/db/query.h"
#include "platform/i18n/silang.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

// The constructor and destructor do not touch this pointer; whoever creates the module must set
// and clear it.
TDataModule_Library* DataModule_Library = nullptr;

namespace {

// The application role's password is a deployment setting: it comes from the
// environment of the workstation, is bound as a parameter and never shown.
QString senhaPapelAplicacao()
{
    return qEnvironmentVariable("SKORV_ROLE_PASSWORD");
}

} // namespace

TDataModule_Library::TDataModule_Library(QObject* owner) : QObject(owner)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    // Installed before a connection can be opened through this module, so the session set-up is
    // not missed.
    Database1.afterConnect = [this](skorv::db::Database&) { Database1AfterConnect(); };
    // The translated screens follow this dispatcher.
    skorv::i18n::setLibraryDispatcher(&siLangDispatcher_Main);
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    // Unregisters only its own dispatcher, so one registered later by another module stays in
    // place.
    if (skorv::i18n::libraryDispatcher() == &siLangDispatcher_Main)
        skorv::i18n::setLibraryDispatcher(nullptr);
    // Closing an attached handle leaves the host's connection open.
    Database1.close();
}

void TDataModule_Library::DataModuleCreate()
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kArquivoTraducaoGrade));
    // Without the file the localizer is left as constructed, neither loaded nor activated.
    if (!QFileInfo::exists(path))
        return;
    cxLocalizer.loadFromFile(path);
    cxLocalizer.setLanguageIndex(1);
    cxLocalizer.setActive(true);
}

void TDataModule_Library::Database1AfterConnect()
{
    // The server functions are called by opening a SELECT on DUAL. The returned row is not read,
    // as only the effect on the session matters, and the query is closed before its text changes.
    skorv::db::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSqlText(QStringLiteral("SELECT skorv.set_role_skorv_user(:senha) FROM DUAL"));
    q.paramByName(QStringLiteral("senha")).setAsString(senhaPapelAplicacao());
    q.open();
    q.close();
    q.setSqlText(QStringLiteral("SELECT skorv.set_nls_parameters() FROM DUAL"));
    q.open();
    q.close();
    // A DEFAULT COMPANY parameter that is not a number falls back to company 1.
    q.setSqlText(QStringLiteral("SELECT skorv.pkg_skorv_set_empresa(:empresa) FROM DUAL"));
    q.paramByName(QStringLiteral("empresa"))
        .setAsFloat(skorv::fmt::strToFloatDef(Database1.param(QStringLiteral("DEFAULT COMPANY")), 1));
    q.open();
    q.close();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    skorv::db::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSqlText(QStringLiteral("SELECT skorv.pkg_skorv_set_empresa(:empresa) FROM DUAL"));
    q.paramByName(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    q.open();
}

QString LeParametrosSessao()
{
    skorv::db::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSqlText(QStringLiteral("select * from skorv.skorv_session where name like '*BDE*%' order by n_value"));
    q.open();
    QString linhas;
    for (q.first(); !q.eof(); q.next()) {
        QString nome = q.fieldByName(QStringLiteral("name")).asString();
        // A row named "*BDE*DEFAULT COMPANY" with c_value 3 becomes the line "DEFAULT COMPANY=3".
        nome.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
        linhas += nome + u'=' + q.fieldByName(QStringLiteral("c_value")).asString() + u'\n';
    }
    q.close();
    // Deleted only after the loop has read the rows, with the same filter. The parameters can thus
    // be fetched once; a repeated call finds nothing until new rows are written.
    q.setSqlText(QStringLiteral("delete from skorv.skorv_session where name like '*BDE*%'"));
    q.execSql();
    return linhas;
}
