/*
 * Drives the user interface layer with simulated keys, clicks and scripted answers and checks what
 * handlers, fields and dialogs see. Small fixtures support the tests: an in-memory data set behind
 * a data source, a form that logs key events, and a catcher for errors that reach the global
 * handler. Screens are either built from constant Control tables by buildScreen, with handlers
 * attached by name through bindEvent, or put together by hand. Focus matters in many tests, so
 * those wait for the window to become active before they send input. The error handler and the
 * file presenter are process-wide, so a test that replaces one puts the earlier one back.
 */
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/db/memdataset.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/dbctrlgrid.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/gridview.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"
#include "platform/ui/spinedit.h"

#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace skorv;
using namespace skorv::ui;

namespace {

// Swaps in an error handler for the lifetime of the object and restores the earlier one on
// destruction. The handler holds this object's address, so the object has to stay where it was
// created.
struct CapturedErrors {
    // Declared before previous, whose initializer installs the handler that writes here; members
    // are built in this order, so the list exists before the first error can arrive.
    QStringList texts;
    ErrorHandler previous = setErrorHandler([this](const std::exception& e) {
        // The project's own exceptions carry a QString message; a standard exception offers just
        // what(), which is read as UTF-8.
        auto* s = dynamic_cast<const Exception*>(&e);
        texts << (s ? s->message() : QString::fromUtf8(e.what()));
    });
    ~CapturedErrors() { setErrorHandler(previous); }
};

// Rows of one text column, for the grids.
struct Linhas {
    // The data set comes before the source that points to it, so destruction in reverse order
    // takes the source down first.
    db::MemDataSet ds;
    DataSource source{QStringLiteral("DS_Linhas"), nullptr, &ds};
    // Fills rows 1 to n, so row 3 holds "NOME 3" and "30". With n of 0 the data set is created but
    // has no rows.
    explicit Linhas(int n)
    {
        ds.addFieldDef(QStringLiteral("NOME"), db::FieldType::String, 20);
        ds.addFieldDef(QStringLiteral("VALOR"), db::FieldType::String, 10);
        ds.createDataSet();
        for (int i = 1; i <= n; ++i) {
            ds.append();
            ds.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("NOME %1").arg(i));
            ds.fieldByName(QStringLiteral("VALOR")).setAsString(QString::number(i * 10));
            ds.post();
        }
        // Appending leaves the cursor on the last row; the tests count on starting at row 1.
        ds.first();
    }
    QString nome() { return ds.fieldByName(QStringLiteral("NOME")).asString(); }
};

// Covers the different kinds of key receiver: a line edit, a combo box, a memo and two grids. The
// combo items A, B and C let a replaced letter show up as a different selection.
constexpr Control kTeclas[] = {
    {.name = "Edit1", .cls = "TEdit", .at = {8, 8, 120, 22}},
    {.name = "ComboBox1", .cls = "TcxComboBox", .at = {8, 36, 120, 22}, .items = {{"A"}, {"B"}, {"C"}}},
    {.name = "Memo1", .cls = "TMemo", .at = {8, 64, 200, 60}},
    {.name = "DBGrid1", .cls = "TDBGrid", .at = {8, 130, 300, 100}},
    {.name = "cxGrid1", .cls = "TcxGrid", .at = {8, 236, 300, 100}},
    {.name = "Edit2", .cls = "TEdit", .at = {140, 8, 120, 22}},
};

// Every key handler writes down who saw which key.
struct TelaDeTeclas : Form {
    // One list shared by the form's and the controls' handlers, so the order of its entries shows
    // who was asked first.
    QStringList visto;
    explicit TelaDeTeclas(DataSource* source)
    {
        buildScreen(this, kTeclas, source);
        resize(400, 360);
        for (const char* nome : {"Edit1", "ComboBox1", "Memo1", "DBGrid1", "cxGrid1"}) {
            // The key code is passed by reference: a handler that sets it to 0 ends the key there.
            // The entry is written first, so a consumed key still appears in the log.
            bindEvent(this, nome, Event::KeyDown, KeyEvent([this](QObject* s, int& k, ShiftState sh) {
                          visto << QStringLiteral("%1 down %2 %3").arg(s->objectName()).arg(k).arg(sh);
                          if (k == VK_F3)
                              k = 0;
                      }));
            // A null character drops the key press, while another character takes its place: x
            // disappears and a becomes b. The log keeps the character as it arrived, before this
            // handler changes it.
            bindEvent(this, nome, Event::KeyPress, KeyPressEvent([this](QObject* s, QChar& k) {
                          visto << s->objectName() + QStringLiteral(" press ") + k;
                          if (k == u'x')
                              k = QChar();
                          else if (k == u'a')
                              k = u'b';
                      }));
        }
        // The form has its own keys to consume or replace, F9 and z, distinct from those of the
        // controls. That way a result tells which of the two levels caused it.
        OnKeyDown = [this](QObject*, int& k, ShiftState) {
            visto << QStringLiteral("form down %1").arg(k);
            if (k == VK_F9)
                k = 0;
        };
        OnKeyPress = [this](QObject*, QChar& k) {
            visto << QStringLiteral("form press ") + k;
            if (k == u'z')
                k = u'y';
        };
    }
};

} // namespace

TEST(Keys, FormUnderKeyPreviewThenTheControlSeeEveryKey)
{
    // Declared before the form so that the form and its bound grids are destroyed while the data
    // source still exists.
    Linhas linhas(3);
    TelaDeTeclas tela(&linhas.source);
    tela.setKeyPreview(true);
    tela.show();
    // A widget receives keyboard focus only in an active window, so the test stops here if
    // activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));

    struct Caso {
        const char* controle;
        Qt::Key tecla;
        Qt::KeyboardModifiers mod;
        const char* texto;
        QStringList visto;
    };
    // The last number of a control's entry is the shift state: 1 for Shift, 2 for Alt, 4 for Ctrl
    // and 0 for none. F3 has code 114 and F9 code 120.
    const Caso casos[] = {
        // F9 ends at the form; F3 at the control; both never reach the control's own handling.
        {"Edit1", Qt::Key_F9, Qt::NoModifier, "", {"form down 120"}},
        {"Edit1", Qt::Key_F3, Qt::ShiftModifier, "", {"form down 114", "Edit1 down 114 1"}},
        {"ComboBox1", Qt::Key_F3, Qt::ControlModifier, "", {"form down 114", "ComboBox1 down 114 4"}},
        {"DBGrid1", Qt::Key_F3, Qt::NoModifier, "", {"form down 114", "DBGrid1 down 114 0"}},
        {"cxGrid1", Qt::Key_F3, Qt::AltModifier, "", {"form down 114", "cxGrid1 down 114 2"}},
        // Enter is key 13 and character 13.
        {"Edit1", Qt::Key_Return, Qt::NoModifier, "\r",
         {"form down 13", "Edit1 down 13 0", "form press \r", "Edit1 press \r"}},
        {"Memo1", Qt::Key_Q, Qt::NoModifier, "q",
         {"form down 81", "Memo1 down 81 0", "form press q", "Memo1 press q"}},
        // The form's replacement is what the control's handler sees.
        {"Memo1", Qt::Key_Z, Qt::NoModifier, "z",
         {"form down 90", "Memo1 down 90 0", "form press z", "Memo1 press y"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controle);
        tela.visto.clear();
        QWidget* w = tela.findChild<QWidget*>(QString::fromLatin1(c.controle));
        // The keys of a CxGrid go to its inner table, so that is the widget to focus and type
        // into. The handler still gets the grid as sender, hence "cxGrid1" in the expected log.
        QWidget* alvo = qobject_cast<CxGrid*>(w) ? static_cast<CxGrid*>(w)->table() : w;
        alvo->setFocus();
        QTest::keyClick(alvo, c.tecla, c.mod);
        EXPECT_EQ(tela.visto, c.visto);
    }

    // A character consumed or replaced by a handler, in an edit, a memo and
    // a combo box.
    auto* edit = tela.findChild<Edit*>(QStringLiteral("Edit1"));
    // The three letters take three paths: x is dropped by the edit's handler, a is turned into b
    // there, and z becomes y at the form before the edit sees it. The result is "by".
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("xaz"));
    EXPECT_EQ(edit->text(), QStringLiteral("by"));
    auto* memo = tela.findChild<Memo*>(QStringLiteral("Memo1"));
    // The cases above typed letters into this memo, so it is emptied first. Of "axa" both a's
    // arrive as b and the x is lost.
    memo->clear();
    QTest::keyClicks(memo, QStringLiteral("axa"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("bb"));
    auto* combo = tela.findChild<ComboBox*>(QStringLiteral("ComboBox1"));
    // Starting at A makes the two outcomes differ: the dropped x leaves index 0, and a typed a
    // moves to B because the search gets the replacement letter.
    combo->setCurrentIndex(0);
    QTest::keyClicks(combo, QStringLiteral("x"));
    EXPECT_EQ(combo->currentIndex(), 0);
    QTest::keyClicks(combo, QStringLiteral("a"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("B")) << "the combo searched the replaced letter";

    // Without key preview the form sees nothing; the controls still do.
    tela.setKeyPreview(false);
    tela.visto.clear();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F3);
    // F3 carries no character, so the log holds the key down entry alone, with no press entry
    // after it.
    EXPECT_EQ(tela.visto, QStringList{QStringLiteral("Edit1 down 114 0")});
    tela.close();
}

TEST(Keys, ControlsOutsideAFormAndAHandlerThatFreesTheForm)
{
    QWidget janela;
    // A plain QWidget is the parent here, so no Form takes part in passing on the key. The edit is
    // declared after its parent and is destroyed first, which keeps the parent from deleting a
    // stack object.
    Edit edit(QStringLiteral("Edit1"), &janela);
    QStringList visto;
    edit.OnKeyDown = [&](QObject*, int& k, ShiftState) { visto << QString::number(k); };
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_F3);
    EXPECT_EQ(visto, QStringList{QStringLiteral("114")});

    // A form freed by its own key handler swallows the key safely.
    auto* tela = new Form;
    // The form and its edit live on the heap because the handler deletes the form, and the edit
    // goes with it as a child. Neither pointer may be used after the key click.
    auto* e = new Edit(QStringLiteral("Edit1"), tela);
    tela->setKeyPreview(true);
    // Deleting the form also destroys this function object, which is a member of it, so nothing
    // may follow the delete inside the body.
    tela->OnKeyDown = [tela](QObject*, int&, ShiftState) { delete tela; };
    // A QPointer turns null when its object is destroyed, so the result can be checked without
    // touching freed memory.
    QPointer<Form> viva(tela);
    tela->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela));
    e->setFocus();
    QTest::keyClick(e, Qt::Key_F9);
    EXPECT_TRUE(viva.isNull());
}

TEST(Controls, TabSheetShowRunsEachTimeItsPageComesIntoView)
{
    Form tela;
    PageControl pages(QStringLiteral("PageControl1"), &tela);
    TabSheet a(QStringLiteral("TabSheet1"), QStringLiteral("A"), &pages);
    TabSheet b(QStringLiteral("TabSheet2"), QStringLiteral("B"), &pages);
    TabSheet c(QStringLiteral("TabSheet3"), QStringLiteral("C"), &pages);
    QStringList vistas;
    for (TabSheet* t : {&a, &b, &c})
        t->OnShow = [&](QObject* s) { vistas << s->objectName(); };
    // The choice made while hidden is remembered: the form's first show below reports TabSheet2,
    // the page picked here.
    pages.setActivePage(&b);
    EXPECT_TRUE(vistas.isEmpty()) << "nothing shows while the form is hidden";
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    EXPECT_EQ(vistas, QStringList{QStringLiteral("TabSheet2")});
    pages.setActivePage(&c);
    pages.setActivePage(&b);
    // TabSheet3 is not the active page at this point, so hiding its tab adds no entry to the log.
    c.setTabVisible(false);
    pages.setActivePage(&a);
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("TabSheet2"), QStringLiteral("TabSheet3"), QStringLiteral("TabSheet2"),
                                   QStringLiteral("TabSheet1")}));
    // The four entries so far are sheets 2, 3, 2 and 1. Hiding adds none and showing again adds
    // the active page, which makes five.
    tela.hide();
    tela.show();
    EXPECT_EQ(vistas.last(), QStringLiteral("TabSheet1")) << "showing the form again shows its active page";
    EXPECT_EQ(vistas.size(), 5);
}

// A page change moves focus out of the current control first, so that control's exit handler can
// stop the change by throwing. The test tries this with a click on the tab and with a call from
// code, then lets the change through.
TEST(Controls, ChangingThePageLeavesItsControlFirstWhichMayRefuse)
{
    CapturedErrors erros;
    Form tela;
    PageControl pages(QStringLiteral("PageControl1"), &tela);
    TabSheet a(QStringLiteral("TabSheet1"), QStringLiteral("Documento"), &pages);
    TabSheet b(QStringLiteral("TabSheet2"), QStringLiteral("Favorecido"), &pages);
    Edit data(QStringLiteral("DBDateEdit2"), &a);
    Edit nome(QStringLiteral("edtFavorecido"), &b);
    QStringList log;
    bool recusa = true;
    data.OnExit = [&](QObject*) {
        log << QStringLiteral("exit");
        if (recusa)
            throw Exception(QStringLiteral("Data inválida!"));
    };
    b.OnShow = [&](QObject*) { log << QStringLiteral("show"); };
    pages.resize(300, 200);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    data.setFocus();
    // Tab index 1 belongs to TabSheet2, the page the clicks try to reach.
    const QPoint aba = pages.tabBar()->tabRect(1).center();
    QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, aba);
    EXPECT_EQ(pages.activePage(), &a);
    EXPECT_TRUE(data.hasFocus());
    // Called from code, the refusal reaches the caller as an exception instead of the error
    // handler. That is why erros still holds a single text, the one from the mouse click.
    EXPECT_THROW(pages.setActivePage(&b), Exception);
    EXPECT_EQ(pages.activePage(), &a);
    EXPECT_EQ(erros.texts, QStringList{QStringLiteral("Data inválida!")});
    recusa = false;
    QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, aba);
    EXPECT_EQ(pages.activePage(), &b);
    // Three attempts give three exits: the refused click, the refused call and the accepted click.
    // The last one alone goes on to show the page.
    EXPECT_EQ(log, (QStringList{QStringLiteral("exit"), QStringLiteral("exit"), QStringLiteral("exit"),
                                QStringLiteral("show")}))
        << "each change runs the exit handler once, before the new page shows";
}

TEST(Controls, RadioGroupItemsAreEnabledOneByOne)
{
    Form tela;
    RadioGroup grupo(QStringLiteral("rgTipoServicoItau"), QStringLiteral("Tipo do Serviço"), &tela,
                     QStringLiteral("TcxRadioGroup"));
    grupo.setItems({QStringLiteral("Dividendos"), QStringLiteral("Debêntures "), QStringLiteral("Fornecedores")});
    int cliques = 0;
    grupo.OnClick = [&](QObject*) { ++cliques; };
    // Disabled before the form is shown, so the state has to hold when the buttons first appear.
    grupo.setItemEnabled(1, false);
    tela.resize(300, 150);
    grupo.setGeometry(0, 0, 300, 150);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    const QList<QRadioButton*> botoes = grupo.findChildren<QRadioButton*>();
    // On the button's circle: the rest of its row takes no click.
    auto clica = [](QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); };
    // Stops the test before the list is indexed if the group did not make one button per item.
    ASSERT_EQ(botoes.size(), 3);
    EXPECT_TRUE(grupo.itemEnabled(0));
    EXPECT_FALSE(grupo.itemEnabled(1));
    clica(botoes[1]);
    EXPECT_EQ(grupo.itemIndex(), -1) << "a disabled item cannot be chosen";
    clica(botoes[2]);
    EXPECT_EQ(grupo.itemIndex(), 2);
    // The click on the disabled item ran no handler, so the count comes from the third button
    // alone.
    EXPECT_EQ(cliques, 1);
    // The whole group disabled keeps each item's own state.
    grupo.setEnabled(false);
    // itemEnabled reports the state set for the item itself. Qt's own isEnabled() would be false
    // for a child of a disabled group.
    EXPECT_TRUE(grupo.itemEnabled(0));
    EXPECT_FALSE(grupo.itemEnabled(1));
    grupo.setEnabled(true);
    grupo.setItemEnabled(1, true);
    EXPECT_TRUE(grupo.itemEnabled(1));
    // New items start enabled.
    grupo.setItemEnabled(0, false);
    grupo.setItems({QStringLiteral("X"), QStringLiteral("Y")});
    EXPECT_TRUE(grupo.itemEnabled(0));
    // Index 5 lies outside the two-item list and reads as not enabled instead of failing.
    EXPECT_FALSE(grupo.itemEnabled(5));
}

TEST(Controls, SpinEditBoundsChangeAndExit)
{
    Form tela;
    SpinEdit banco(QStringLiteral("seBanco"), &tela);
    SpinEdit outro(QStringLiteral("seInicial"), &tela, QStringLiteral("TSpinEdit"));
    // Moves the second editor below the first so that they do not cover each other.
    outro.move(0, 40);
    int mudancas = 0, saidas = 0;
    banco.OnChange = [&](QObject*) { ++mudancas; };
    banco.OnExit = [&](QObject*) { ++saidas; };
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    EXPECT_EQ(banco.value(), 0);
    // Without bounds any whole number goes, negative ones too.
    banco.setValue(-5);
    // Close to the top of a signed 32-bit int, which ends at 2147483647, so a smaller built-in
    // limit would show here.
    banco.setValue(2000000000);
    EXPECT_EQ(banco.value(), 2000000000);
    EXPECT_EQ(mudancas, 0) << "a value set by the program is no change of the user";
    banco.setFocus();
    // With everything selected the first digit replaces the old number. The value then runs
    // through 2, 23 and 237, one change per keystroke, which gives the count of 3.
    banco.selectAll();
    QTest::keyClicks(&banco, QStringLiteral("237"));
    EXPECT_EQ(banco.value(), 237);
    EXPECT_EQ(mudancas, 3);
    QTest::keyClick(&banco, Qt::Key_Up);
    EXPECT_EQ(banco.value(), 238);
    EXPECT_EQ(mudancas, 4);
    // Moving the focus to the other editor is what makes the first one run its exit handler.
    outro.setFocus();
    EXPECT_EQ(saidas, 1);
    // Bounds clamp.
    banco.setMinValue(1);
    banco.setMaxValue(999999);
    // One below the minimum gives 1, and one above the maximum gives 999999: an out-of-range value
    // moves to the nearest bound and is not rejected.
    banco.setValue(0);
    EXPECT_EQ(banco.value(), 1);
    banco.setValue(1000000);
    EXPECT_EQ(banco.value(), 999999);
    // The class name is the one handed to the constructor, so two controls of the same C++ type
    // can report different names.
    EXPECT_EQ(controlClass(&outro), QStringLiteral("TSpinEdit"));
}

namespace {

// A height of 120 shared by 4 rows gives panels 30 high, the figure the test's click positions are
// computed from. The text and the edit name the grid as parent and so belong to its repeated
// panel.
constexpr Control kGradeDeControles[] = {
    {.name = "DBCtrlGrid1", .cls = "TDBCtrlGrid", .at = {0, 0, 320, 120}, .layout = Layout::Row, .margin = 2,
     .rows = 4},
    {.name = "DBText1", .cls = "TDBText", .parent = "DBCtrlGrid1", .field = "NOME", .stretch = 1},
    {.name = "dbeValor", .cls = "TDBEdit", .parent = "DBCtrlGrid1", .field = "VALOR"},
    {.name = "Edit1", .cls = "TEdit", .at = {0, 130, 100, 22}},
};

} // namespace

TEST(Controls, ControlGridRepeatsItsPanelPerRecordAndRunsExitHandlers)
{
    CapturedErrors erros;
    // Six records against four visible panels, so the view has to scroll to reach the end.
    Linhas linhas(6);
    Form tela;
    const ScreenControls c = buildScreen(&tela, kGradeDeControles, &linhas.source);
    auto* grade = c.get<DBCtrlGrid>(QStringLiteral("DBCtrlGrid1"));
    auto* valor = c.get<DBEdit>(QStringLiteral("dbeValor"));
    QStringList saidas;
    bool recusa = false;
    valor->OnExit = [&](QObject*) {
        // Logging the current record's name shows when the handler runs: "NOME 1" means the grid
        // had not yet moved to the clicked record.
        saidas << linhas.nome();
        if (recusa)
            throw Exception(QStringLiteral("Valor inválido!"));
    };
    tela.resize(340, 170);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));

    EXPECT_EQ(grade->RowCount(), 4);
    EXPECT_EQ(grade->PanelHeight(), 30);
    EXPECT_EQ(grade->currentRow(), 0);
    EXPECT_EQ(grade->panel()->geometry().top(), 0);
    // Panel rows count from 0 and records from 1, so row 2 shows the third record.
    EXPECT_EQ(grade->rowTexts(2), (QStringList{QStringLiteral("NOME 3"), QStringLiteral("30")}));
    EXPECT_EQ(grade->recordAt(4), 0) << "four panels in view";

    // Typing in the panel edits the current record; a click on another
    // panel leaves the control (value handed over, exit handler) and moves.
    valor->setFocus();
    valor->selectAll();
    QTest::keyClicks(valor, QStringLiteral("99"));
    // The click is at height 70, and 70 / 30 falls in row 2, which shows record 3.
    QTest::mouseClick(grade, Qt::LeftButton, {}, QPoint(10, 2 * 30 + 10));
    EXPECT_EQ(saidas, QStringList{QStringLiteral("NOME 1")});
    EXPECT_EQ(linhas.ds.recNo(), 3);
    EXPECT_EQ(grade->currentRow(), 2);
    EXPECT_EQ(grade->panel()->geometry().top(), 60);
    // Row 0 reads "99" although the cursor has moved on, so the typed text was written to record 1
    // before the move.
    EXPECT_EQ(grade->rowTexts(0), (QStringList{QStringLiteral("NOME 1"), QStringLiteral("99")}));

    // A refusing exit handler keeps the record and the focus.
    valor->setFocus();
    recusa = true;
    QTest::mouseClick(grade, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(linhas.ds.recNo(), 3);
    EXPECT_TRUE(valor->hasFocus());
    EXPECT_EQ(erros.texts, QStringList{QStringLiteral("Valor inválido!")});
    // The edit still has the focus and loses it again further down, so the handler must stop
    // throwing before that.
    recusa = false;

    // The view follows the current record; Up and Down move it.
    linhas.ds.last();
    EXPECT_EQ(grade->currentRow(), 3);
    EXPECT_EQ(grade->recordAt(0), 3);
    grade->setFocus();
    QTest::keyClick(grade, Qt::Key_Up);
    EXPECT_EQ(linhas.ds.recNo(), 5);
    QTest::keyClick(grade, Qt::Key_Down);
    // The second Down finds the cursor on the last record and leaves it at 6.
    QTest::keyClick(grade, Qt::Key_Down);
    EXPECT_EQ(linhas.ds.recNo(), 6);
    // Writes a picture of the form into the build directory; the test fails if the file cannot be
    // saved.
    EXPECT_TRUE(tela.grab().save(QStringLiteral(SKORV_BINARY_DIR "/dbctrlgrid.png")));

    // An empty data set keeps the panel, its controls empty.
    linhas.ds.emptyDataSet();
    EXPECT_EQ(grade->currentRow(), 0);
    EXPECT_EQ(valor->text(), QString());
    EXPECT_TRUE(grade->rowTexts(1).isEmpty());
    tela.close();
}

TEST(FileDialogs, OpenDialogAndShellOpenAreAnsweredAndRecorded)
{
    // The test keeps its own share of the presenter so that it can queue answers and read back the
    // requests after the dialogs have used it.
    auto script = std::make_shared<ScriptedFilePresenter>();
    const std::shared_ptr<FilePresenter> anterior = setFilePresenter(script);
    QObject dono;
    OpenDialog dialogo(QStringLiteral("OpenDialogAnexo"), &dono);
    EXPECT_EQ(controlClass(&dialogo), QStringLiteral("TOpenDialog"));
    dialogo.Filter = QStringLiteral("*.*");
    dialogo.DefaultExt = QStringLiteral("REM");
    dialogo.Title = QStringLiteral("Anexo");
    dialogo.InitialDir = QStringLiteral("/tmp");
    dialogo.FileName = QStringLiteral("PG1501.REM");

    // Answers are used up in the order queued, one per Execute. The first has an extension and is
    // kept as it is; the second, "PG1601", becomes "PG1601.REM".
    script->answer(QStringLiteral("/dados/nota fiscal.pdf"));
    script->answer(QStringLiteral("/dados/PG1601"));
    EXPECT_TRUE(dialogo.Execute());
    EXPECT_EQ(dialogo.FileName, QStringLiteral("/dados/nota fiscal.pdf"));
    EXPECT_TRUE(dialogo.Execute());
    EXPECT_EQ(dialogo.FileName, QStringLiteral("/dados/PG1601.REM")) << "a name without extension takes the default";
    // Nothing queued: cancelled, the name stays.
    EXPECT_FALSE(dialogo.Execute());
    EXPECT_EQ(dialogo.FileName, QStringLiteral("/dados/PG1601.REM"));

    EXPECT_TRUE(ShellOpen(QStringLiteral("/tmp/anexo.pdf")));
    // Makes the next open report failure. The request is recorded all the same, as r[4] shows.
    script->openSucceeds = false;
    EXPECT_FALSE(ShellOpen(QStringLiteral("/tmp/outro.xls")));

    const QList<FileRequest>& r = script->requests();
    // Three dialog runs and two opens make five, so the cancelled run at index 2 counts as well.
    // The check also guards the indexing below.
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r[0].kind, FileRequest::Kind::OpenFile);
    EXPECT_EQ(r[0].title, QStringLiteral("Anexo"));
    EXPECT_EQ(r[0].filter, QStringLiteral("*.*"));
    EXPECT_EQ(r[0].initialDir, QStringLiteral("/tmp"));
    EXPECT_EQ(r[0].fileName, QStringLiteral("PG1501.REM"));
    // A request records the name held before the dialog ran: the second one carries the first
    // answer, not its own.
    EXPECT_EQ(r[1].fileName, QStringLiteral("/dados/nota fiscal.pdf")) << "the dialog offers the last name";
    EXPECT_EQ(r[3].kind, FileRequest::Kind::OpenDocument);
    EXPECT_EQ(r[3].fileName, QStringLiteral("/tmp/anexo.pdf"));
    EXPECT_EQ(r[4].fileName, QStringLiteral("/tmp/outro.xls"));
    EXPECT_EQ(script->pending(), 0);
    setFilePresenter(anterior);
}

TEST(Controls, ClicksOfControlsWithoutAClickOfTheirOwn)
{
    static constexpr Control kTela[] = {
        {.name = "RadioButton1", .cls = "TRadioButton", .caption = "Conteúdo", .at = {8, 8, 120, 20}},
        {.name = "Image1", .cls = "TImage", .at = {8, 40, 40, 40}},
    };
    Form tela;
    buildScreen(&tela, kTela);
    QStringList log;
    // One handler serves both controls and tells them apart by the sender's name.
    const NotifyEvent anota = [&](QObject* s) { log << s->objectName(); };
    bindEvent(&tela, "RadioButton1", Event::Click, anota);
    bindEvent(&tela, "Image1", Event::Click, anota);
    bindEvent(&tela, "Image1", Event::DblClick, NotifyEvent([&](QObject*) { log << QStringLiteral("dbl"); }));
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    auto* radio = tela.findChild<QRadioButton*>(QStringLiteral("RadioButton1"));
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, 10));
    radio->setFocus();
    // The button is already checked from the mouse click, yet pressing Space on it counts as a
    // second click.
    QTest::keyClick(radio, Qt::Key_Space);
    auto* imagem = tela.findChild<QWidget*>(QStringLiteral("Image1"));
    QTest::mouseClick(imagem, Qt::LeftButton);
    QTest::mouseDClick(imagem, Qt::LeftButton);
    // The double click adds "dbl" without another "Image1" entry, so Image1 appears once, from the
    // single click before it.
    EXPECT_EQ(log, (QStringList{QStringLiteral("RadioButton1"), QStringLiteral("RadioButton1"), QStringLiteral("Image1"),
                                QStringLiteral("dbl")}));
}
