#pragma once

#include "platform/db/database.h"
#include "platform/i18n/gridlocalizer.h"
#include "platform/i18n/langdispatcher.h"

#include <QObject>
#include <QString>

/// The data module of a library: its one database component, published as
/// "Data_Base" so that every query of the library runs on the connection it
/// stands for, the translation dispatcher and the grid localizer.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* owner = nullptr);
    ~TDataModule_Library() override;

    skorv::db::Database Database1{QStringLiteral("Data_Base")};
    skorv::i18n::LangDispatcher siLangDispatcher_Main;
    skorv::i18n::GridLocalizer cxLocalizer;

    /// Makes the company the current one of the connection.
    void SetEmpresa(double codigo_empresa);

    /// Creation handler: loads the grid translation file beside the host program.
    void DataModuleCreate();
    /// Runs only when Database1 opens a connection of its own.
    void Database1AfterConnect();
};

/// The library's single data module (empty outside start-up .. LibExit).
extern TDataModule_Library* DataModule_Library;

/// Name of the grid translation file looked for beside the host program.
inline constexpr const char* kArquivoTraducaoGrade = "traducaodevexpress.ini";

/// Reads the connection parameters that the host left in the hand-over table
/// (names starting "*BDE*", in n_value order), deletes them there, and returns
/// them as "name=value" lines, each followed by a line break.
QString LeParametrosSessao();
