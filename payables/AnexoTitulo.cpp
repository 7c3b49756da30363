/*
 * Keeps the attachment rows of the current title and moves the file bytes in and out of the
 * database separately from those rows. The list query holds only keys, description and file name,
 * and its edits are cached and written through the statements set up in the constructor. The bytes
 * travel by their own statements: gravaConteudo stores the editor's chosen file under the current
 * row's key, and abreAtual fetches them by that key and hands them to AbreAnexo. The row has to be
 * in the table before gravaConteudo runs, because its UPDATE would otherwise match nothing.
 */
#include "payables/AnexoTitulo.h"

#include "frame/U_SKORV.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "platform/core/errors.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace skorv::payables {

namespace {

// Abort has to leave by an exception, as the noreturn mark promises; that is what keeps a refused
// row from being posted.
[[noreturn]] void recusa(const QString& texto)
{
    ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK);
    Abort();
}

void naoAbriu(const QString& motivo)
{
    ui::MessageDlg(QStringLiteral("Não foi possível abrir o anexo: ") + motivo, ui::MsgDlgType::Error, ui::mbOK);
}

} // namespace

AnexoTitulo::AnexoTitulo(db::Query& anexos, db::UpdateSql& gravacao, db::DataSet& titulo,
                         TF_Titulo_Pagar_Detalhe_Anexos& editor)
    : anexos_(anexos), titulo_(&titulo), editor_(editor)
{
    anexos_.setSqlText(QStringLiteral(
        "SELECT ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO\n"
        "  FROM SKORV_FIN.TITULO_PAGAR_ANEXOS WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
        " ORDER BY ID_TITULO_PAGAR_ANEXOS"));
    anexos_.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setDataType(db::FieldType::Float);
    gravacao.insertSql = {QStringLiteral(
        "INSERT INTO SKORV_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, "
        "NOME_ARQUIVO) VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)")};
    // ARQUIVO is absent from the insert and modify statements, so saving a row leaves the stored
    // bytes alone. The OLD_ parameter carries the key as it was read, which finds the row even if
    // the field was changed since.
    gravacao.modifySql = {QStringLiteral(
        "UPDATE SKORV_FIN.TITULO_PAGAR_ANEXOS SET ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS, "
        "SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO "
        "WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS")};
    gravacao.deleteSql = {QStringLiteral(
        "DELETE FROM SKORV_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS")};
    anexos_.setCachedUpdates(true);
    anexos_.setUpdateObject(&gravacao);
    anexos_.afterInsert = [this](db::DataSet& d) { Q_TituloPagarAnexosAfterInsert(d); };
    anexos_.beforePost = [this](db::DataSet& d) { Q_TituloPagarAnexosBeforePost(d); };
}

void AnexoTitulo::reabre()
{
    anexos_.close();
    anexos_.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setAsFloat(titulo_->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    anexos_.open();
}

// The key is drawn when the row is created, not when it is saved, so gravaConteudo can already
// address the row by it.
void AnexoTitulo::Q_TituloPagarAnexosAfterInsert(db::DataSet& d)
{
    d.fieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        .setAsFloat(ProximoSequencial(QStringLiteral("SKORV_FIN.SQ_TITULO_PAGAR_ANEXOS")));
    d.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setAsFloat(titulo_->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
}

// Blanks alone count as missing. The file is checked first, so a row lacking both gets only the
// message about the file.
void AnexoTitulo::Q_TituloPagarAnexosBeforePost(db::DataSet& d)
{
    if (d.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString().trimmed().isEmpty())
        recusa(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
    if (d.fieldByName(QStringLiteral("DESCRICAO")).asString().trimmed().isEmpty())
        recusa(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor "
                              "verifique."));
}

void AnexoTitulo::gravaConteudo()
{
    if (editor_.arquivoAnexado.isEmpty())
        return;
    QFile arquivo(editor_.arquivoAnexado);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                            .arg(QDir::toNativeSeparators(editor_.arquivoAnexado), arquivo.errorString()));
    db::Query conteudo;
    conteudo.setSqlText(QStringLiteral("UPDATE SKORV_FIN.TITULO_PAGAR_ANEXOS SET ARQUIVO = :ARQUIVO "
                                       "WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS"));
    conteudo.paramByName(QStringLiteral("ARQUIVO")).setAsBlob(arquivo.readAll());
    // The list must still be on the row just saved, since its key decides which record receives
    // the bytes.
    conteudo.paramByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        .setAsFloat(anexos_.fieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).asFloat());
    conteudo.execSql();
    // Cleared only after the UPDATE went through: a failure keeps the choice for another try, and
    // a later save does not store the same file again.
    editor_.arquivoAnexado.clear();
}

void AnexoTitulo::abreAtual()
{
    if (!anexos_.active() || anexos_.isEmpty())
        return;
    db::Query arquivo;
    arquivo.setSqlText(QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM SKORV_FIN.TITULO_PAGAR_ANEXOS "
                                      "WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS"));
    arquivo.paramByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        .setAsFloat(anexos_.fieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).asFloat());
    arquivo.open();
    // The row may exist only in the cached list, or have been deleted by someone else since; then
    // there is nothing to open.
    if (arquivo.isEmpty())
        return;
    AbreAnexo(arquivo.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString(),
              arquivo.fieldByName(QStringLiteral("ARQUIVO")).asBytes());
}

void AbreAnexo(const QString& nome, const QByteArray& conteudo)
{
    // Only the name's last part counts: a stored name cannot lead the file
    // out of the folder, whatever separators it carries.
    const QString base = QFileInfo(QString(nome).replace(u'\\', u'/')).fileName();
    // A stored ..\..\nota.pdf becomes ../../nota.pdf and then nota.pdf, while docs/ yields an
    // empty name and a bare .. stays as it is, so both of these end here.
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String("..")) {
        naoAbriu(QStringLiteral("nome de arquivo inválido (%1)").arg(nome));
        return;
    }
    const QString pasta = QDir(PastaTemporaria()).filePath(QStringLiteral("skorv_anexos_") + UsuarioBanco().toLower());
    if (!QDir().mkpath(pasta)) {
        naoAbriu(QStringLiteral("a pasta %1 não pôde ser criada").arg(QDir::toNativeSeparators(pasta)));
        return;
    }
    QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString caminho = QDir(pasta).filePath(base);
    // QSaveFile writes to a temporary file and renames it at commit, so a failed or short write
    // leaves an earlier copy intact. The conditions run left to right: commit is reached only
    // after the whole content was accepted.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit()) {
        naoAbriu(arquivo.errorString());
        return;
    }
    QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner);
    if (!ui::ShellOpen(caminho))
        naoAbriu(QStringLiteral("nenhum programa abriu %1").arg(QDir::toNativeSeparators(caminho)));
}

} // namespace skorv::payables
