#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

namespace skorv::ui {

/// One thing a screen asks of the desktop: a file chosen in a file-open
/// dialog, or a document opened with the program associated with it.
struct FileRequest {
    enum class Kind { OpenFile, OpenDocument };
    Kind kind = Kind::OpenFile;
    QString title;       ///< caption of the dialog
    QString filter;      ///< in the original notation: "Remessa|*.REM|Todos|*.*"
    QString initialDir;
    QString fileName;    ///< the name proposed; the document to open
};

/// Answers file requests. The library uses the desktop's dialogs; tests and
/// unattended runs answer from a script.
class FilePresenter {
public:
    virtual ~FilePresenter();
    /// The chosen file's full path; empty when the user cancels.
    virtual QString chooseFile(const FileRequest& request) = 0;
    /// Opens the document; false when the desktop could not.
    virtual bool openDocument(const FileRequest& request) = 0;
};

/// The desktop's file dialog, and its "open" of a document (no shell runs).
class DesktopFilePresenter : public FilePresenter {
public:
    QString chooseFile(const FileRequest& request) override;
    bool openDocument(const FileRequest& request) override;
};

/// Answers file dialogs from a queue of prepared paths (an empty path
/// cancels) and records every request; with the queue empty a dialog is
/// cancelled. Documents are not opened: `openSucceeds` is the answer.
class ScriptedFilePresenter : public FilePresenter {
public:
    QString chooseFile(const FileRequest& request) override;
    bool openDocument(const FileRequest& request) override;

    /// Queues the answer to the next file dialog.
    void answer(const QString& path);
    /// Requests so far, in order.
    const QList<FileRequest>& requests() const { return requests_; }
    /// Answers still queued.
    int pending() const { return int(answers_.size()); }
    void clear();
    bool openSucceeds = true;

private:
    QList<FileRequest> requests_;
    QList<QString> answers_;
};

/// Installs the presenter that every file request goes through; returns the
/// one that was installed. A null presenter restores the desktop's.
std::shared_ptr<FilePresenter> setFilePresenter(std::shared_ptr<FilePresenter> presenter);

/// The file-open dialog component ("TOpenDialog").
class OpenDialog : public QObject {
    Q_OBJECT
public:
    OpenDialog(const QString& name, QObject* owner);
    QString FileName;
    QString Filter;
    /// Added (after a dot) to a chosen name that has no extension.
    QString DefaultExt;
    QString InitialDir;
    QString Title;
    /// Shows the dialog; true when the user chose a file (FileName holds it).
    bool Execute();
};

/// Opens a document with the program that the desktop associates with it,
/// as the "open" verb does; false when it could not.
bool ShellOpen(const QString& path);

} // namespace skorv::ui
