#pragma once

#include "platform/core/notices.h"

#include <QList>
#include <QString>
#include <memory>

namespace skorv::ui {

/// Results of modal windows and message dialogs (the platform's numbering:
/// the same numbers answer a plain message box).
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
};

/// Answers of a plain message box.
enum BoxResult : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

/// Buttons and icon of a plain message box, combined with `|`.
enum BoxFlag : int {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
};

/// Icon and caption of a message dialog.
enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };

/// Buttons of a message dialog, combined with `|`.
enum MsgDlgBtn : int {
    mbYes = 0x01,
    mbNo = 0x02,
    mbOK = 0x04,
    mbCancel = 0x08,
    mbAbort = 0x10,
    mbRetry = 0x20,
    mbIgnore = 0x40,
    mbAll = 0x80,
};
inline constexpr int mbYesNo = mbYes | mbNo;
inline constexpr int mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr int mbOKCancel = mbOK | mbCancel;

/// Icons as the presentation draws them.
enum class MessageIcon { None, Error, Warning, Information, Question };

/// One message that a screen wants answered.
struct MessageRequest {
    enum class Kind { Dialog, Box, Input };
    Kind kind = Kind::Dialog;
    QString caption;
    QString text;            ///< the message (the prompt of an input box)
    MessageIcon icon = MessageIcon::None;
    QList<int> buttons;      ///< the answers offered, as ModalResult values, in button order
    int defaultButton = 0;   ///< index into buttons
    QString value;           ///< input box: the text offered
};

/// The answer to a message: a ModalResult (Box: the same numbers), and the
/// typed text for an input box.
struct MessageAnswer {
    int result = mrNone;
    QString value;
};

/// Shows messages to the user. The library uses widgets; an unattended run
/// (tests, batch jobs of the host stand-in) answers from a script.
class MessagePresenter {
public:
    virtual ~MessagePresenter();
    virtual MessageAnswer present(const MessageRequest& request) = 0;
};

/// Presents messages in modal Qt message boxes and input dialogs.
class WidgetPresenter : public MessagePresenter {
public:
    MessageAnswer present(const MessageRequest& request) override;
};

/// Answers messages from a queue of prepared answers and records every
/// message it was asked; with the queue empty it gives the fallback answer
/// (the cancel-like button when offered, else the first one).
class ScriptedPresenter : public MessagePresenter {
public:
    MessageAnswer present(const MessageRequest& request) override;

    /// Queues the answer to the next message.
    void answer(int result, const QString& value = QString());
    /// Messages asked so far, in order.
    const QList<MessageRequest>& requests() const { return requests_; }
    /// Answers still queued.
    int pending() const { return int(answers_.size()); }
    /// Messages that found no queued answer.
    int unanswered() const { return unanswered_; }
    void clear();

private:
    QList<MessageRequest> requests_;
    QList<MessageAnswer> answers_;
    int unanswered_ = 0;
};

/// Installs the presenter that every message goes through; returns the one
/// that was installed. A null presenter restores the widget presentation.
std::shared_ptr<MessagePresenter> setMessagePresenter(std::shared_ptr<MessagePresenter> presenter);

/// The platform's message dialog: icon and caption from the type
/// ("Advertência", "Erro", "Informação", "Confirmação"), the given buttons.
/// Returns the ModalResult of the button chosen.
int MessageDlg(const QString& message, MsgDlgType type, int buttons, int helpContext = 0);

/// Wires the notices of code without screens (skorv::notify) to message
/// dialogs with one OK button, so that they go through the presenter too.
/// Returns the notice sink that was wired before.
NoticeSink wireNotices();

/// A plain information dialog with OK.
void ShowMessage(const QString& message);

/// A plain message box with its own caption (".:: Advertência ::.");
/// `flags` combines one MB_ button set with one icon. Returns an ID value.
int MessageBox(const QString& text, const QString& caption, int flags);

/// Asks for one line of text; the default when the user cancels.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue);

/// Asks for one line of text; false (value unchanged) when the user cancels.
bool InputQuery(const QString& caption, const QString& prompt, QString& value);

} // namespace skorv::ui
