/*
 * Runs class naming, message dialogs, the guard around event code, and the keyboard, closing and
 * focus rules of forms against real widgets. Messages and errors leave the tested code through
 * replaceable hooks, so two helper structs install a recording hook when built and put the earlier
 * one back when destroyed. A test queues its answers before the calls that use them and then reads
 * the recorded requests in call order. The form tests share one small form whose two counters show
 * which menu or button acted on a key.
 */
#include "platform/core/errors.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "tests/platform/ui/guitest.h"

#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace skorv;
using namespace skorv::ui;

namespace {

// The member order matters: script has to exist before the initializer of previous hands it to
// setMessagePresenter. That call returns the presenter used until then, and the destructor
// restores it even when a failing ASSERT leaves the test early.
struct ScriptedMessages {
    std::shared_ptr<ScriptedPresenter> script = std::make_shared<ScriptedPresenter>();
    std::shared_ptr<MessagePresenter> previous = setMessagePresenter(script);
    ~ScriptedMessages() { setMessagePresenter(previous); }
};

// The installed handler captures this, so the object must stay where it was built for as long as
// the handler is in place. texts comes before previous so that the list already exists when the
// handler is installed.
struct CapturedErrors {
    QStringList texts;
    ErrorHandler previous = setErrorHandler([this](const std::exception& e) {
        // An Exception gives its QString message directly; for other standard exceptions the cast
        // yields null and what() is read as UTF-8.
        auto* s = dynamic_cast<const Exception*>(&e);
        texts << (s ? s->message() : QString::fromUtf8(e.what()));
    });
    ~CapturedErrors() { setErrorHandler(previous); }
};

} // namespace

TEST(ControlClass, MatchesOriginalClassTree)
{
    // Each row asks whether cls counts as base. TDBMemo matches both TCustomMemo and TCustomEdit,
    // TDBGrid matches itself, and similar names prove nothing: TcxDBMemo is not a TCustomEdit.
    struct Case {
        const char* cls;
        const char* base;
        bool expected;
    };
    const Case cases[] = {
        {"TDBEdit", "TCustomEdit", true},      {"TDBMemo", "TCustomMemo", true},
        {"TDBMemo", "TCustomEdit", true},      {"TcxDBMemo", "TCustomEdit", false},
        {"TDBRadioGroup", "TCustomRadioGroup", true}, {"TcxDBRadioGroup", "TcxRadioGroup", false},
        {"TSpeedButton", "TButton", false},    {"TcxButton", "TButton", true},
        {"TDBGrid", "TDBGrid", true},          {"TMinhaGrade", "TDBGrid", false},
    };
    for (const Case& c : cases) {
        // A plain QObject is enough because the class is a name attached by setControlClass, not
        // the C++ type. A fresh one for each row keeps the previous name out of the check.
        QObject o;
        setControlClass(&o, QString::fromLatin1(c.cls));
        EXPECT_EQ(inheritsControlClass(&o, QString::fromLatin1(c.base)), c.expected) << c.cls << " / " << c.base;
    }
    QObject label;
    setControlClass(&label, QStringLiteral("TLabel"));
    EXPECT_FALSE(isWindowedControl(&label));
}

TEST(ControlClass, ChildControlsLookThroughQtInnerWidgets)
{
    // Parents are declared before their children, so the children are destroyed first and detach
    // themselves. In the reverse order a parent would delete objects that live on the stack.
    QWidget top;
    Panel panel(QStringLiteral("Panel1"), &top);
    PageControl pages(QStringLiteral("PageControl1"), &panel);
    TabSheet a(QStringLiteral("TabSheet1"), QStringLiteral("A"), &pages);
    TabSheet b(QStringLiteral("TabSheet2"), QStringLiteral("B"), &pages);
    // The search stops at the first control on the way down: the panel reports the page control
    // and not the two sheets inside it.
    const QList<QWidget*> ofPanel = childControls(&panel);
    ASSERT_EQ(ofPanel.size(), 1);
    EXPECT_EQ(ofPanel[0], &pages);
    // The sheets come back in the order they were created.
    const QList<QWidget*> ofPages = childControls(&pages);
    ASSERT_EQ(ofPages.size(), 2);
    EXPECT_EQ(ofPages[0], &a);
    EXPECT_EQ(ofPages[1], &b);
}

TEST(Messages, DialogsBoxesAndInputAreAnsweredAndRecorded)
{
    ScriptedMessages s;
    // An answer is used up by the next message, so each one is queued just before its call.
    s.script->answer(mrNo);
    EXPECT_EQ(MessageDlg(QStringLiteral("Deseja excluir registro?"), MsgDlgType::Confirmation, mbYes | mbNo), int(mrNo));
    s.script->answer(IDYES);
    EXPECT_EQ(MessageBox(QStringLiteral("Banco sem layout."), QStringLiteral(".:: Advertência ::."),
                         MB_YESNO | MB_ICONWARNING),
              int(IDYES));
    // An input answer carries both the button and the typed text; accepting it replaces the "0" in
    // valor with "123".
    s.script->answer(mrOk, QStringLiteral("123"));
    QString valor = QStringLiteral("0");
    EXPECT_TRUE(InputQuery(QStringLiteral("Valor Inicial"), QString(), valor));
    EXPECT_EQ(valor, QStringLiteral("123"));
    // Unanswered: the cancel-like answer, and the input keeps its default.
    EXPECT_EQ(InputBox(QStringLiteral("Valor Final"), QString(), QStringLiteral("9")), QStringLiteral("9"));
    EXPECT_EQ(MessageDlg(QStringLiteral("Gravar?"), MsgDlgType::Confirmation, mbYesNoCancel), int(mrCancel));

    const QList<MessageRequest>& r = s.script->requests();
    // A failed ASSERT ends the test here, before the indexes below could run past the list.
    ASSERT_EQ(r.size(), 5);
    // No caption was passed to MessageDlg; this one follows from the Confirmation type, while
    // MessageBox shows the caption it was given.
    EXPECT_EQ(r[0].caption, QStringLiteral("Confirmação"));
    EXPECT_EQ(r[0].buttons, (QList<int>{mrYes, mrNo}));
    EXPECT_EQ(r[1].kind, MessageRequest::Kind::Box);
    EXPECT_EQ(r[1].caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(r[1].icon, MessageIcon::Warning);
    // Boxes report their buttons as ID codes and dialogs as mr codes, so the answers above are
    // queued in the matching family.
    EXPECT_EQ(r[1].buttons, (QList<int>{IDYES, IDNO}));
    EXPECT_EQ(r[2].kind, MessageRequest::Kind::Input);
    EXPECT_EQ(r[4].buttons, (QList<int>{mrYes, mrNo, mrCancel}));
    // The InputBox and the last MessageDlg had no queued answer. They are counted here and still
    // recorded among the five requests.
    EXPECT_EQ(s.script->unanswered(), 2);
}

// Code without screens tells its notices through the core; once wired they
// are message dialogs with one OK button, answered like any other message.
TEST(Messages, WiredNoticesBecomeDialogsWithOneOkButton)
{
    ScriptedMessages s;
    // wireNotices returns the sink it replaces, which is needed to undo the wiring.
    const NoticeSink previous = wireNotices();
    const struct {
        NoticeKind kind;
        const char* caption;
        MessageIcon icon;
    } cases[] = {{NoticeKind::Information, "Informação", MessageIcon::Information},
                 {NoticeKind::Warning, "Advertência", MessageIcon::Warning},
                 {NoticeKind::Error, "Erro", MessageIcon::Error}};
    for (const auto& c : cases)
        notify(c.kind, QString::fromUtf8(c.caption) + QStringLiteral(" do arquivo"));
    // Restored before the assertions, since a failing ASSERT_EQ would return and leave the notices
    // wired for later tests.
    setNoticeSink(previous);

    const QList<MessageRequest>& r = s.script->requests();
    ASSERT_EQ(r.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].caption);
        EXPECT_EQ(r[i].kind, MessageRequest::Kind::Dialog);
        // The caption comes from the notice kind and the text from the caller: a Warning has the
        // caption "Advertência" and here the text "Advertência do arquivo".
        EXPECT_EQ(r[i].caption, QString::fromUtf8(cases[i].caption));
        EXPECT_EQ(r[i].icon, cases[i].icon);
        EXPECT_EQ(r[i].text, QString::fromUtf8(cases[i].caption) + QStringLiteral(" do arquivo"));
        EXPECT_EQ(r[i].buttons, QList<int>{mrOk});
    }
}

TEST(Guard, SilentAbortIsSwallowedOtherErrorsReachTheHandler)
{
    CapturedErrors errors;
    // guard returns false for an abort as well, so a caller can tell that the action did not
    // finish even though nothing was reported.
    EXPECT_FALSE(guard([] { Abort(); }));
    EXPECT_TRUE(errors.texts.isEmpty());
    EXPECT_FALSE(guard([] { throw Exception(QStringLiteral("Fornecedor inexistente ou inativo!")); }));
    EXPECT_FALSE(guard([] { throw std::runtime_error("boom"); }));
    EXPECT_TRUE(guard([] {}));
    // Three calls failed but two texts arrived, in the order thrown; the abort left none.
    EXPECT_EQ(errors.texts, (QStringList{QStringLiteral("Fornecedor inexistente ou inativo!"), QStringLiteral("boom")}));
}

TEST(Guard, FailingHandlerFallsBackToTheErrorDialog)
{
    // The fallback opens a message dialog, which the scripted presenter records instead of
    // showing.
    ScriptedMessages s;
    ErrorHandler previous = setErrorHandler([](const std::exception&) { throw Exception(QStringLiteral("sem conexão")); });
    guard([] { throw Exception(QStringLiteral("primeiro")); });
    setErrorHandler(previous);
    ASSERT_EQ(s.script->requests().size(), 1);
    EXPECT_EQ(s.script->requests()[0].caption, QStringLiteral("Erro"));
    // The dialog carries the error thrown by the handler itself, not the "primeiro" that the
    // handler was called with.
    EXPECT_EQ(s.script->requests()[0].text, QStringLiteral("sem conexão"));
}

namespace {

// A small form: two edits, a button that counts, a popup menu with Escape
// and Insert, and an inner grid-like control with its own Insert.
struct TestForm : Form {
    Edit* Edit1;
    Edit* Edit2;
    SpeedButton* B_Conta;
    PopupMenu* Menu;
    MenuItem* Sair1;
    MenuItem* Conta1;
    Edit* Inner;
    PopupMenu* InnerMenu;
    // contados counts clicks of B_Conta and internos the Insert item of the inner menu, so
    // together they tell which menu took the key.
    int contados = 0;
    int internos = 0;
    TestForm()
    {
        auto* box = new QVBoxLayout(this);
        Edit1 = new Edit(QStringLiteral("Edit1"), this);
        Edit2 = new Edit(QStringLiteral("Edit2"), this);
        Inner = new Edit(QStringLiteral("Inner"), this);
        B_Conta = new SpeedButton(QStringLiteral("B_Conta"), QStringLiteral("&Conta"), this);
        // The casts give the braced list a single element type; Edit and SpeedButton pointers
        // mixed would not deduce one.
        for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Inner),
                           static_cast<QWidget*>(B_Conta)})
            box->addWidget(w);
        Menu = new PopupMenu(QStringLiteral("PopupMenu1"), this);
        Sair1 = Menu->add(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
        // Insert is bound here and again in the inner menu on purpose, so that the two menus
        // compete for the same key.
        Conta1 = Menu->add(QStringLiteral("Conta1"), QStringLiteral("&Conta"), QKeySequence(Qt::Key_Insert));
        setPopupMenu(Menu);
        InnerMenu = new PopupMenu(QStringLiteral("PopupMenu2"), this);
        InnerMenu->add(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert))->OnClick =
            [this](QObject*) { ++internos; };
        // The qualified name is needed because the setPopupMenu member of the form, used above,
        // hides the free function that takes a control.
        skorv::ui::setPopupMenu(Inner, InnerMenu);
        B_Conta->OnClick = [this](QObject*) { ++contados; };
        // Insert reaches the counter through the button, so the form can show what Click does
        // while the button is disabled.
        Conta1->OnClick = [this](QObject*) { B_Conta->Click(); };
        Sair1->OnClick = [this](QObject*) { Close(); };
    }
};

} // namespace

TEST(Form, ShortcutsActWhereverTheFocusIsInnerMenuFirst)
{
    TestForm f;
    f.show();
    // Key presses and focus changes depend on the window being active, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Edit2->setFocus();
    // Edit2 has no popup menu of its own, so the key goes on to the menu of the form and from
    // there to B_Conta.
    QTest::keyClick(f.Edit2, Qt::Key_Insert);
    EXPECT_EQ(f.contados, 1);
    // The control's own popup menu answers first.
    f.Inner->setFocus();
    QTest::keyClick(f.Inner, Qt::Key_Insert);
    // The count stays at 1 because one key press runs one menu item, here that of the inner menu.
    EXPECT_EQ(f.contados, 1);
    EXPECT_EQ(f.internos, 1);
    // A disabled button still runs when its menu item clicks it; a disabled
    // menu item does nothing.
    f.B_Conta->setEnabled(false);
    QTest::keyClick(f.Edit1, Qt::Key_Insert);
    EXPECT_EQ(f.contados, 2);
    f.Conta1->setEnabled(false);
    QTest::keyClick(f.Edit1, Qt::Key_Insert);
    EXPECT_EQ(f.contados, 2);
    // Escape through the popup item closes a modeless form (hidden).
    f.Edit1->setFocus();
    QTest::keyClick(f.Edit1, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

TEST(Form, ModalResultCloseVetoAndEscapeInModalLoop)
{
    TestForm f;
    int perguntas = 0;
    // The first close request is vetoed with CloseAction::None and later ones pass, so perguntas
    // ends at 2.
    f.OnClose = [&](QObject*, CloseAction& a) {
        if (++perguntas == 1)
            a = CloseAction::None;
    };
    // Registered before ShowModal, which does not return until the form closes; the steps run
    // while it is waiting.
    skorv::test::whenModal(&f, [&] {
        QTest::keyClick(f.Edit1, Qt::Key_Escape);
        // The delay lets the modal loop deal with the vetoed close before the state is checked.
        // The form must still be visible with its result back at mrNone, or the loop would end.
        QTimer::singleShot(20, &f, [&] {
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.ModalResult(), int(mrNone));
            QTest::keyClick(f.Edit2, Qt::Key_Escape);
        });
    });
    // The second Escape is accepted, and closing without a chosen result yields mrCancel.
    EXPECT_EQ(f.ShowModal(), int(mrCancel));
    EXPECT_EQ(perguntas, 2);
    EXPECT_FALSE(f.isVisible());
}

TEST(Form, RefusingExitHandlerKeepsTheFocus)
{
    // Declared before the form so that it outlives it and still catches errors raised while the
    // form is being destroyed.
    CapturedErrors errors;
    TestForm f;
    int saidas = 0;
    f.Edit1->OnExit = [&](QObject*) {
        // Counted before the check, so refused exits are included in saidas.
        ++saidas;
        if (f.Edit1->text().isEmpty())
            throw Exception(QStringLiteral("Informe o valor!"));
    };
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Edit1->setFocus();
    QTest::keyClick(f.Edit1, Qt::Key_Tab);
    // Exactly one exit: returning the focus to Edit1 must not run the handler a second time.
    EXPECT_EQ(saidas, 1);
    EXPECT_TRUE(f.Edit1->hasFocus());
    EXPECT_EQ(errors.texts, QStringList{QStringLiteral("Informe o valor!")});

    // Clearing the active control runs the exit step at once and passes
    // its error to the caller, the focus staying in place.
    EXPECT_THROW(f.setActiveControl(nullptr), Exception);
    EXPECT_EQ(saidas, 2);
    EXPECT_TRUE(f.Edit1->hasFocus());
    // With text in the field the handler no longer throws, so the third exit succeeds and the
    // focus leaves.
    QTest::keyClicks(f.Edit1, QStringLiteral("x"));
    f.setActiveControl(nullptr);
    EXPECT_EQ(saidas, 3);
    EXPECT_FALSE(f.Edit1->hasFocus());
}
