/*
 * Sends requests to choose or open a file through one replaceable presenter, so the same calling
 * code works against the desktop or a prepared script. Execute and ShellOpen fill a FileRequest
 * and hand it to the presenter held by current(). The desktop presenter turns it into Qt calls;
 * the scripted one records it and answers from its own state.
 */
#include "platform/ui/filedialog.h"

#include "platform/ui/controlclass.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace skorv::ui {
namespace {

std::shared_ptr<FilePresenter>& current()
{
    static std::shared_ptr<FilePresenter> presenter = std::make_shared<DesktopFilePresenter>();
    return presenter;
}

// "Remessa|*.REM;*.TXT|Todos|*.*" as Qt writes it: "Remessa (*.REM *.TXT);;Todos (*.*)".
QString qtFilter(const QString& filter)
{
    // Names and patterns are read in pairs, so "A|*.X|B" gives "A (*.X)" and the unpaired B is
    // dropped. A text without a bar is passed on as it is.
    const QStringList parts = filter.split(u'|');
    if (parts.size() < 2)
        return filter;
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')';
    return out.join(QStringLiteral(";;"));
}

} // namespace

FilePresenter::~FilePresenter() = default;

QString DesktopFilePresenter::chooseFile(const FileRequest& request)
{
    // An absolute file name wins over the initial directory and a relative one is joined to it.
    // With no name the dialog starts in the directory itself.
    QString start = request.initialDir;
    if (!request.fileName.isEmpty())
        start = QFileInfo(request.fileName).isAbsolute() || start.isEmpty()
                    ? request.fileName
                    : start + u'/' + request.fileName;
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), request.title, start,
                                        qtFilter(request.filter));
}

bool DesktopFilePresenter::openDocument(const FileRequest& request)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(request.fileName));
}

QString ScriptedFilePresenter::chooseFile(const FileRequest& request)
{
    requests_ << request;
    return answers_.isEmpty() ? QString() : answers_.takeFirst();
}

bool ScriptedFilePresenter::openDocument(const FileRequest& request)
{
    requests_ << request;
    return openSucceeds;
}

void ScriptedFilePresenter::answer(const QString& path)
{
    answers_ << path;
}

void ScriptedFilePresenter::clear()
{
    requests_.clear();
    answers_.clear();
}

std::shared_ptr<FilePresenter> setFilePresenter(std::shared_ptr<FilePresenter> presenter)
{
    // A copy taken before the swap, so the caller shares ownership of the old presenter and can
    // install it again later.
    auto previous = current();
    current() = presenter ? std::move(presenter) : std::make_shared<DesktopFilePresenter>();
    return previous;
}

OpenDialog::OpenDialog(const QString& name, QObject* owner) : QObject(owner)
{
    setObjectName(name);
    setControlClass(this, QStringLiteral("TOpenDialog"));
}

bool OpenDialog::Execute()
{
    FileRequest r;
    r.kind = FileRequest::Kind::OpenFile;
    r.title = Title;
    r.filter = Filter;
    r.initialDir = InitialDir;
    r.fileName = FileName;
    // Keep the presenter alive while it answers, even if it replaces itself.
    const std::shared_ptr<FilePresenter> presenter = current();
    QString chosen = presenter->chooseFile(r);
    if (chosen.isEmpty())
        return false;
    // With DefaultExt "txt" a chosen "lote" becomes "lote.txt", while "lote.rem" stays. A
    // cancelled dialog has already returned, leaving FileName untouched.
    if (!DefaultExt.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
        chosen += u'.' + DefaultExt;
    FileName = chosen;
    return true;
}

bool ShellOpen(const QString& path)
{
    FileRequest r;
    r.kind = FileRequest::Kind::OpenDocument;
    r.fileName = path;
    const std::shared_ptr<FilePresenter> presenter = current();
    return presenter->openDocument(r);
}

} // namespace skorv::ui
