#pragma once

#include "forms/recordeditor.h"

/// Modal editor of one record of a list query that works with cached
/// updates: new, change (read-only without the update right), view and
/// delete entries; saves in a transaction on the shared connection, joining
/// one that the caller opened. `Novo` and `Grava` may be overridden.
class TF_DetailGrid2 : public skorv::forms::RecordEditor {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* AOwner = nullptr);

    skorv::i18n::SiLang* siLang_F_DetailGrid2;

    void NovoRegistro(skorv::db::DataSet* MTable);
    void AlteraRegistro(skorv::db::DataSet* MTable);
    void ExcluiRegistro(skorv::db::DataSet* MTable);
    void ConsultaRegistro(skorv::db::DataSet* MTable);
    virtual void Novo();
    void Altera();
    virtual void Grava();
    void Cancela();
    void ExecutaOnExit();

    virtual void B_NovoClick(QObject* Sender);
    virtual void B_GravaClick(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);
    virtual void FormShow(QObject* Sender);
    virtual void Sair1Click(QObject* Sender);
    virtual void Grava1Click(QObject* Sender);
    virtual void Novo1Click(QObject* Sender);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);
    virtual void FormCreate(QObject* Sender);
    virtual void FormClose(QObject* Sender, skorv::ui::CloseAction& Action);
    virtual void FormActivate(QObject* Sender);
};
