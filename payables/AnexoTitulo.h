#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>

namespace skorv::db {
class DataSet;
class Query;
class UpdateSql;
} // namespace skorv::db

class TF_Titulo_Pagar_Detalhe_Anexos;

namespace skorv::payables {

/// The attachments of a title on the detail: the list of the title's files
/// (their content is not read into it), the defaults and checks of a row,
/// the content stored with the row's own save, and a stored file opened
/// with the program the desktop associates with it.
class AnexoTitulo {
public:
    /// `titulo` is the current row of the title list's query; `editor` the
    /// attachment editor whose chosen file the save stores.
    AnexoTitulo(db::Query& anexos, db::UpdateSql& gravacao, db::DataSet& titulo, TF_Titulo_Pagar_Detalhe_Anexos& editor);

    /// The title's attachments again.
    void reabre();
    void Q_TituloPagarAnexosAfterInsert(db::DataSet& DataSet);
    void Q_TituloPagarAnexosBeforePost(db::DataSet& DataSet);
    /// Inside the editor's save, after the row was written: the chosen
    /// file's bytes into the row. A change without a new file keeps the
    /// stored content.
    void gravaConteudo();
    /// Opens the current attachment (the "Arquivo" hyperlink).
    void abreAtual();

private:
    db::Query& anexos_;
    QPointer<db::DataSet> titulo_;
    TF_Titulo_Pagar_Detalhe_Anexos& editor_;
};

/// Writes a stored file under the base name of `nome`, in a private folder
/// of the temporary folder, never executable, replacing a file of that
/// name, and opens it with the desktop's program for its type. A failure
/// shows "Não foi possível abrir o anexo: " and the reason.
void AbreAnexo(const QString& nome, const QByteArray& conteudo);

} // namespace skorv::payables
