/*
 * Sends dialogs, message boxes, input prompts and notices through one replaceable presenter. The
 * public functions fill in a MessageRequest, ask() hands it to the presenter installed at that
 * moment, and the number of the chosen button travels back as the result. The installed presenter
 * is the one piece of shared state; it starts as the widget presenter, and setMessagePresenter
 * swaps it for another, such as the scripted one that answers from a queue. With the widget
 * presenter, calls belong on the GUI thread and block until the user answers.
 */
#include "platform/ui/messages.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace skorv::ui {
namespace {

// Returns a reference to the holder, not a copy, because setMessagePresenter assigns through it.
// The presenter is created on first use, so static initialisation order does not matter.
std::shared_ptr<MessagePresenter>& current()
{
    static std::shared_ptr<MessagePresenter> presenter = std::make_shared<WidgetPresenter>();
    return presenter;
}

MessageAnswer ask(const MessageRequest& request)
{
    // Keep the presenter alive while it answers, even if it replaces itself.
    std::shared_ptr<MessagePresenter> presenter = current();
    return presenter->present(request);
}

// A number without a caption shows as its digits: 9 gives a button reading "9".
QString buttonCaption(int result)
{
    switch (result) {
    case mrYes: return QStringLiteral("&Sim");
    case mrNo: return QStringLiteral("&Não");
    case mrOk: return QStringLiteral("OK");
    case mrCancel: return QStringLiteral("Cancela");
    case mrAbort: return QStringLiteral("&Abortar");
    case mrRetry: return QStringLiteral("&Repetir");
    case mrIgnore: return QStringLiteral("&Ignorar");
    case mrAll: return QStringLiteral("&Todos");
    default: return QString::number(result);
    }
}

// The role decides where the style places the button and what Escape does: with exactly one
// reject-role button, Qt lets Escape press it. Abort, retry, ignore and all share the neutral
// action role.
QMessageBox::ButtonRole roleOf(int result)
{
    switch (result) {
    case mrYes: return QMessageBox::YesRole;
    case mrNo: return QMessageBox::NoRole;
    case mrOk: return QMessageBox::AcceptRole;
    case mrCancel: return QMessageBox::RejectRole;
    default: return QMessageBox::ActionRole;
    }
}

QMessageBox::Icon iconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

MessagePresenter::~MessagePresenter() = default;

MessageAnswer WidgetPresenter::present(const MessageRequest& request)
{
    if (request.kind == MessageRequest::Kind::Input) {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), request.caption, request.text,
                                                   QLineEdit::Normal, request.value, &ok);
        return ok ? MessageAnswer{mrOk, text} : MessageAnswer{mrCancel, request.value};
    }
    QMessageBox box(iconOf(request.icon), request.caption, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Kept parallel to request.buttons, so an index in one list is valid in the other; both the
    // default button and the chosen answer rely on this.
    QList<QAbstractButton*> buttons;
    for (int result : request.buttons)
        buttons << box.addButton(buttonCaption(result), roleOf(result));
    // An index outside the list leaves the choice of default button to Qt.
    if (request.defaultButton >= 0 && request.defaultButton < buttons.size())
        box.setDefaultButton(static_cast<QPushButton*>(buttons[request.defaultButton]));
    box.exec();
    const int chosen = int(buttons.indexOf(box.clickedButton()));
    // For example, Yes/No/Cancel gives mrCancel, a lone OK gives mrOk, and Yes/No gives mrNone
    // because neither can be assumed.
    if (chosen < 0) {
        // Closed without a button: the platform answers with cancel when it
        // is offered, else with the only (OK) button.
        return {request.buttons.contains(mrCancel) ? int(mrCancel)
                                                   : (request.buttons.size() == 1 ? request.buttons[0] : int(mrNone)),
                QString()};
    }
    return {request.buttons[chosen], QString()};
}

MessageAnswer ScriptedPresenter::present(const MessageRequest& request)
{
    // Recorded before an answer is looked up, so requests that fall back to a default appear in
    // the list too.
    requests_ << request;
    if (!answers_.isEmpty()) {
        // Answers are used in the order queued and are not checked against the buttons offered. A
        // cancelled input gets the offered text back, as the widget presenter does.
        MessageAnswer a = answers_.takeFirst();
        if (request.kind == MessageRequest::Kind::Input && a.result != mrOk)
            a.value = request.value;
        return a;
    }
    // Fallback order: an input is cancelled with its text unchanged, then Cancel, then No, then
    // the first button, and mrNone when no button is offered.
    ++unanswered_;
    if (request.kind == MessageRequest::Kind::Input)
        return {mrCancel, request.value};
    if (request.buttons.contains(mrCancel))
        return {mrCancel, QString()};
    if (request.buttons.contains(mrNo))
        return {mrNo, QString()};
    return {request.buttons.isEmpty() ? int(mrNone) : request.buttons.first(), QString()};
}

void ScriptedPresenter::answer(int result, const QString& value)
{
    answers_ << MessageAnswer{result, value};
}

void ScriptedPresenter::clear()
{
    requests_.clear();
    answers_.clear();
    unanswered_ = 0;
}

std::shared_ptr<MessagePresenter> setMessagePresenter(std::shared_ptr<MessagePresenter> presenter)
{
    // A copy of the pointer, so the old presenter survives the assignment below and the caller can
    // reinstall it later.
    auto previous = current();
    current() = presenter ? std::move(presenter) : std::make_shared<WidgetPresenter>();
    return previous;
}

int MessageDlg(const QString& message, MsgDlgType type, int buttons, int)
{
    MessageRequest r;
    r.kind = MessageRequest::Kind::Dialog;
    r.text = message;
    switch (type) {
    case MsgDlgType::Warning:
        r.caption = QStringLiteral("Advertência");
        r.icon = MessageIcon::Warning;
        break;
    case MsgDlgType::Error:
        r.caption = QStringLiteral("Erro");
        r.icon = MessageIcon::Error;
        break;
    case MsgDlgType::Information:
        r.caption = QStringLiteral("Informação");
        r.icon = MessageIcon::Information;
        break;
    case MsgDlgType::Confirmation:
        r.caption = QStringLiteral("Confirmação");
        r.icon = MessageIcon::Question;
        break;
    case MsgDlgType::Custom:
        r.caption = QApplication::applicationName();
        break;
    }
    // Fixes the button order whatever the flags' numeric order: mbOK | mbCancel | mbYes yields
    // Yes, OK, Cancel, and the default is then index 1, the OK button.
    static const std::pair<int, int> order[] = {{mbYes, mrYes},     {mbNo, mrNo},         {mbOK, mrOk},
                                                {mbCancel, mrCancel}, {mbAbort, mrAbort}, {mbRetry, mrRetry},
                                                {mbIgnore, mrIgnore}, {mbAll, mrAll}};
    for (const auto& [flag, result] : order)
        if (buttons & flag)
            r.buttons << result;
    // No recognised flag still gives a dialog that can be answered.
    if (r.buttons.isEmpty())
        r.buttons << mrOk;
    // The platform's default button: OK, else Yes, else the first.
    r.defaultButton = r.buttons.contains(mrOk) ? int(r.buttons.indexOf(mrOk))
                      : r.buttons.contains(mrYes) ? int(r.buttons.indexOf(mrYes))
                                                  : 0;
    return ask(r).result;
}

NoticeSink wireNotices()
{
    // The chosen button is dropped, as a notice expects no answer. Kinds other than warning and
    // error appear as information.
    return setNoticeSink([](NoticeKind kind, const QString& text) {
        const MsgDlgType type = kind == NoticeKind::Warning ? MsgDlgType::Warning
                                : kind == NoticeKind::Error ? MsgDlgType::Error
                                                            : MsgDlgType::Information;
        MessageDlg(text, type, mbOK);
    });
}

void ShowMessage(const QString& message)
{
    // The icon stays None and the kind stays Dialog, the defaults of the request.
    MessageRequest r;
    r.caption = QApplication::applicationName();
    r.text = message;
    r.buttons = {mrOk};
    ask(r);
}

int MessageBox(const QString& text, const QString& caption, int flags)
{
    MessageRequest r;
    r.kind = MessageRequest::Kind::Box;
    r.caption = caption;
    r.text = text;
    // The flags are packed by hexadecimal digit: button set lowest, icon next, default button
    // above. 0x124 reads as Yes/No (4), question icon (0x20) and second button as default (0x100).
    // The ID values equal the ModalResult ones, so captions and roles work unchanged.
    switch (flags & 0xF) {
    case MB_OKCANCEL: r.buttons = {IDOK, IDCANCEL}; break;
    case MB_ABORTRETRYIGNORE: r.buttons = {IDABORT, IDRETRY, IDIGNORE}; break;
    case MB_YESNOCANCEL: r.buttons = {IDYES, IDNO, IDCANCEL}; break;
    case MB_YESNO: r.buttons = {IDYES, IDNO}; break;
    case MB_RETRYCANCEL: r.buttons = {IDRETRY, IDCANCEL}; break;
    default: r.buttons = {IDOK}; break;
    }
    switch (flags & 0xF0) {
    case MB_ICONERROR: r.icon = MessageIcon::Error; break;
    case MB_ICONQUESTION: r.icon = MessageIcon::Question; break;
    case MB_ICONWARNING: r.icon = MessageIcon::Warning; break;
    case MB_ICONINFORMATION: r.icon = MessageIcon::Information; break;
    default: break;
    }
    r.defaultButton = (flags & MB_DEFBUTTON3) ? 2 : (flags & MB_DEFBUTTON2) ? 1 : 0;
    // Two buttons with MB_DEFBUTTON3 would give index 2, past the end, so the first button becomes
    // the default.
    if (r.defaultButton >= r.buttons.size())
        r.defaultButton = 0;
    return ask(r).result;
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue)
{
    QString value = defaultValue;
    // The result can be ignored: on cancel the value still holds the default.
    InputQuery(caption, prompt, value);
    return value;
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    MessageRequest r;
    r.kind = MessageRequest::Kind::Input;
    r.caption = caption;
    r.text = prompt;
    r.value = value;
    r.buttons = {mrOk, mrCancel};
    const MessageAnswer a = ask(r);
    // Accepting an empty line counts as an answer: the result is true and the value becomes empty.
    if (a.result != mrOk)
        return false;
    value = a.value;
    return true;
}

} // namespace skorv::ui
