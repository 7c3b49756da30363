#pragma once

#include "forms/recordeditor.h"
#include "platform/db/query.h"

namespace skorv::ui {
struct GridColumn;
}

/// The record editor with translated captions and messages: as
/// TF_DetailGrid2, with a delete entry that can take the caller's answer and
/// a close question that first hands over the focused control's value.
class TF_DetailGrid5 : public skorv::forms::RecordEditor {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* AOwner = nullptr);

    skorv::i18n::SiLang* siLang_F_DetailGrid5;

    void AlteraRegistro(skorv::db::DataSet* MTable);
    /// With Pergunta the editor asks; otherwise Retorno is the caller's
    /// answer as a modal result and only mrYes deletes.
    void ExcluiRegistro(skorv::db::DataSet* MTable, bool Pergunta, int Retorno);
    void ConsultaRegistro(skorv::db::DataSet* MTable);
    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    void ExecutaOnExit();
    void NovoRegistro(skorv::db::DataSet* MTable);

    virtual void B_NovoClick(QObject* Sender);
    virtual void B_GravaClick(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);
    virtual void FormShow(QObject* Sender);
    virtual void Sair1Click(QObject* Sender);
    virtual void Grava1Click(QObject* Sender);
    virtual void Novo1Click(QObject* Sender);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);
    virtual void FormCreate(QObject* Sender);
    /// Title click of a data grid inside a descendant: orders its query by
    /// the column (ascending).
    void CliqueTitulo(skorv::ui::GridColumn* Column);
    virtual void FormClose(QObject* Sender, skorv::ui::CloseAction& Action);
    virtual void FormActivate(QObject* Sender);
};

namespace skorv::forms {
/// Rewrites the ordering lines of a list query's SQL and reopens it:
/// the last "/* Clausula ORDER BY */" line (when not the first) and all
/// after it go; "/* Clausula WHERE */" is added when the text has no order
/// marker; then the marker and "ORDER BY" + the field in double quotes + `direcao`.
void OrdenaConsultaPorCampo(db::Query& consulta, const QString& campo, const QString& direcao = QString());
} // namespace skorv::forms
