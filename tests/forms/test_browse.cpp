/*
 * Checks the shared behaviour of the base browse and edit forms: what Enter and Escape do, how
 * permissions and row counts switch the commands, how a title click rewrites the list's SQL, and
 * how HabilitaEdicao makes fields read-only. The Enter and Escape tests add the same set of
 * controls to several base forms, while the list tests use a small browse form over the fixture's
 * two-row table. Rights are stored before a form is built. The last test shows a list and a record
 * editor that share one query and saves both in one picture.
 */
#include "forms/C_DetailGrid2.h"
#include "forms/C_EntryGrid2.h"
#include "forms/C_EntryGrid5.h"
#include "forms/C_Filter.h"
#include "forms/C_Form.h"
#include "forms/C_Form5.h"
#include "frame/U_SKORV_Controles.h"
#include "platform/db/memdataset.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/datacontrols.h"
#include "tests/forms/formsfixture.h"
#include "tests/platform/ui/guitest.h"

#include <QDir>
#include <QPainter>
#include <QTest>

using namespace skorv;
using namespace skorv::ui;
using skorv::test::whenModal;

namespace {

// The controls of the Enter tests, placed in tab order.
struct EnterControls {
    Edit* Edit1;
    Memo* Memo1;
    DBGrid* DBGrid1;
    Edit* Edit2;
    db::MemDataSet* dados;
    DataSource* ds;
    // Creation order is tab order here: Edit1, Memo1, DBGrid1, Edit2. Everything is created with
    // the form as parent or owner, and the pointers serve only for access. The grid gets three
    // columns and a single posted row, so its last column is index 2 and Enter has no further row
    // to go to.
    void build(Form* f)
    {
        Edit1 = new Edit(QStringLiteral("Edit1"), f);
        Edit1->setGeometry(10, 50, 100, 22);
        Memo1 = new Memo(QStringLiteral("Memo1"), f);
        Memo1->setGeometry(10, 80, 200, 60);
        dados = new db::MemDataSet(f);
        for (const char* n : {"A", "B", "C"})
            dados->addFieldDef(QString::fromLatin1(n), db::FieldType::String, 10);
        dados->createDataSet();
        dados->append();
        dados->field(0).setAsString(QStringLiteral("a"));
        dados->post();
        ds = new DataSource(QStringLiteral("DS"), f, dados);
        DBGrid1 = new DBGrid(QStringLiteral("DBGrid1"), f);
        DBGrid1->setGeometry(10, 150, 300, 80);
        DBGrid1->setDataSource(ds);
        Edit2 = new Edit(QStringLiteral("Edit2"), f);
        Edit2->setGeometry(10, 240, 100, 22);
    }
};

// Puts the controls on whichever base form is given. F is the first base, so the form is fully
// built before the constructor body adds the controls to it.
template <typename F>
struct WithControls : F, EnterControls {
    WithControls() { build(this); }
};

struct EnterCase {
    const char* form;
    // 'A': Enter leaves the memo and wraps inside the grid. 'B': the memo keeps Enter as a line
    // break, the grid wraps. 'C': Enter leaves both the memo and, from its last column, the grid.
    char rule;
};

class BrowseForms : public skorv::test::FormsTest {};

// The returned pointer owns the form and `controls` points into the same object, so it is valid
// only as long as the form lives. A kind that matches none of the names gets TF_EntryGrid2.
std::unique_ptr<Form> enterForm(const QString& kind, EnterControls*& controls)
{
    if (kind == QStringLiteral("TF_Single_Form")) {
        auto* f = new WithControls<TF_Single_Form>;
        controls = f;
        return std::unique_ptr<Form>(f);
    }
    if (kind == QStringLiteral("TF_Single_Form5")) {
        auto* f = new WithControls<TF_Single_Form5>;
        controls = f;
        return std::unique_ptr<Form>(f);
    }
    if (kind == QStringLiteral("TFilter")) {
        auto* f = new WithControls<TFilter>;
        controls = f;
        return std::unique_ptr<Form>(f);
    }
    auto* f = new WithControls<TF_EntryGrid2>;
    controls = f;
    return std::unique_ptr<Form>(f);
}

} // namespace

TEST_F(BrowseForms, EnterRulesOfTheBaseForms)
{
    const EnterCase cases[] = {
        {"TF_Single_Form", 'A'}, {"TF_Single_Form5", 'B'}, {"TFilter", 'B'}, {"TF_EntryGrid2", 'C'}};
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.form);
        EnterControls* k = nullptr;
        std::unique_ptr<Form> f = enterForm(QString::fromLatin1(c.form), k);
        f->show();
        // hasFocus() is true only in the active window, so the focus checks below would mean
        // nothing before activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));

        k->Edit1->setFocus();
        QTest::keyClick(k->Edit1, Qt::Key_Return);
        EXPECT_TRUE(k->Memo1->hasFocus()) << "an edit moves on";

        QTest::keyClick(k->Memo1, Qt::Key_Return);
        if (c.rule == 'B') {
            EXPECT_TRUE(k->Memo1->hasFocus());
            // The line break in the text shows that the memo itself took the key; under the other
            // rules the text must stay empty although focus moved.
            EXPECT_EQ(k->Memo1->toPlainText(), QStringLiteral("\n"));
        } else {
            EXPECT_TRUE(k->DBGrid1->hasFocus());
            EXPECT_EQ(k->Memo1->toPlainText(), QString());
        }

        k->DBGrid1->setFocus();
        // Index 2 is the last of the three columns. Under 'A' and 'B' the first Enter goes from 2
        // to 0 and the next from 0 to 1, with focus staying in the grid; under 'C' focus passes to
        // Edit2.
        k->DBGrid1->setSelectedIndex(2);
        QTest::keyClick(k->DBGrid1, Qt::Key_Return);
        if (c.rule == 'C') {
            EXPECT_TRUE(k->Edit2->hasFocus());
        } else {
            EXPECT_TRUE(k->DBGrid1->hasFocus());
            EXPECT_EQ(k->DBGrid1->SelectedIndex(), 0) << "the last column wraps to the first";
            QTest::keyClick(k->DBGrid1, Qt::Key_Return);
            EXPECT_EQ(k->DBGrid1->SelectedIndex(), 1);
        }
        f->hide();
    }
}

TEST_F(BrowseForms, EscapeClosesLikeTheExitButtonTFilterIgnoresIt)
{
    {
        WithControls<TF_Single_Form5> f;
        int saidas = 0;
        // Replaces the button's handler with one that counts and then calls the form's own. The
        // count shows that Escape goes through the button's binding, and the forwarded call is
        // what closes the form and lets ShowModal return.
        f.B_Sair->OnClick = [&](QObject* s) {
            ++saidas;
            f.B_SairClick(s);
        };
        // Scheduled before ShowModal, which blocks until the form closes.
        whenModal(&f, [&] {
            f.Memo1->setFocus();
            QTest::keyClick(f.Memo1, Qt::Key_Escape);
        });
        EXPECT_EQ(f.ShowModal(), int(mrCancel));
        EXPECT_EQ(saidas, 1) << "Escape runs whatever is bound to B_Sair";
    }
    {
        WithControls<TFilter> f;
        whenModal(&f, [&] {
            QTest::keyClick(f.Edit1, Qt::Key_Escape);
            // The short delay gives an Escape that did close the form time to take effect, so a
            // visible form here means the key was ignored. OK then ends the modal loop.
            QTimer::singleShot(20, &f, [&] {
                EXPECT_TRUE(f.isVisible());
                f.B_OK->Click();
            });
        });
        EXPECT_EQ(f.ShowModal(), int(mrCancel)) << "OK of the base answers cancel too";
    }
}

namespace {

// A browse form over the fixture table, wired by hand: query, data source, grid. Its statement has
// no ORDER BY, so any order seen after a title click comes from the click.
struct Lista2 : TF_EntryGrid2 {
    db::Query Q_Lista;
    DataSource* DS;
    Lista2()
    {
        setWindowTitle(QStringLiteral("Cadastro de Registros"));
        // The query is a member that also has the form as parent. Members are destroyed before the
        // base class deletes its children, so the query has left the child list by then and is not
        // deleted twice.
        Q_Lista.setParent(this);
        Q_Lista.setSqlText(QStringLiteral("select id, nome from t_ui_registro"));
        // MainTable and Grid are the base form's hooks: through them its commands and title
        // sorting reach this list, so both must be set before the form is shown.
        MainTable = &Q_Lista;
        DS = new DataSource(QStringLiteral("DS_Lista"), this, &Q_Lista);
        Grid = new DBGrid(QStringLiteral("DBGrid1"), this);
        setAlign(Grid, Align::Client);
        Grid->addColumn(QStringLiteral("ID"), QStringLiteral("Código"), 80);
        Grid->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 250);
        Grid->setDataSource(DS);
        Grid->setReadOnly(true);
        Grid->OnTitleClick = [this](GridColumn* c) { OnCliqueTitulo(c); };
    }
};

} // namespace

TEST_F(BrowseForms, PermissionsDriveTheCommands)
{
    struct Case {
        int ins, upd, del;
        bool novo;
        const char* altera;
        bool exclui;
    };
    // The three numbers are prohibitions, 1 meaning denied. Without the update right the change
    // button stays enabled and turns into "&Visualiza", so {0, 1, 0} still allows new and delete
    // but only viewing.
    const Case cases[] = {{0, 0, 0, true, "&Altera", true}, {1, 1, 1, false, "&Visualiza", false}, {0, 1, 0, true, "&Visualiza", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.altera);
        permissoes(c.ins, c.upd, c.del);
        Lista2 f;
        f.show();
        EXPECT_EQ(f.B_Novo->isEnabled(), c.novo);
        EXPECT_EQ(f.Novo1->isEnabled(), c.novo);
        EXPECT_EQ(f.B_Altera->text(), QString::fromLatin1(c.altera));
        EXPECT_TRUE(f.B_Altera->isEnabled());
        EXPECT_EQ(f.B_Exclui->isEnabled(), c.exclui);
        EXPECT_EQ(f.Exclui1->isEnabled(), c.exclui);
        EXPECT_TRUE(f.Q_Lista.active());
        // The form keeps the statement it started with, and the text comes back with a line end
        // after its last line.
        EXPECT_EQ(f.SQL_INICIAL_Filtro, QStringLiteral("select id, nome from t_ui_registro\n"));
        f.hide();
    }
}

// Combines the delete right with the presence of rows. Change and print need a row, delete needs a
// row and the right, and new needs neither, since an empty list must still accept its first
// record.
TEST_F(BrowseForms, AtivaDesativaBotoes)
{
    struct Case {
        const char* nome;
        int del;
        bool vazio;
        bool altera, exclui;
    };
    const Case cases[] = {
        {"rows, all rights", 0, false, true, true},
        {"no rows", 0, true, false, false},
        {"rows, no delete right", 1, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        permissoes(0, 0, c.del);
        TF_EntryGrid5 f;
        // "where 1 = 0" opens normally with the same columns and no rows, so the empty case
        // differs from the others in the row count alone.
        f.MainTable->setSqlText(c.vazio ? QStringLiteral("select id, nome from t_ui_registro where 1 = 0")
                                        : QStringLiteral("select id, nome from t_ui_registro"));
        // Switched off before the form is shown, to prove that updating the buttons does not
        // switch it on again.
        f.B_Pesquisa_Principal->setEnabled(false);
        f.show();
        EXPECT_TRUE(f.B_Novo->isEnabled());
        EXPECT_EQ(f.B_Altera->isEnabled(), c.altera);
        EXPECT_EQ(f.B_Print->isEnabled(), c.altera);
        EXPECT_EQ(f.Imprime1->isEnabled(), c.altera);
        EXPECT_EQ(f.B_Exclui->isEnabled(), c.exclui);
        EXPECT_EQ(f.Exclui1->isEnabled(), c.exclui);
        EXPECT_FALSE(f.B_Pesquisa_Principal->isEnabled()) << "a hidden button keeps its state";
        f.hide();
    }
}

TEST_F(BrowseForms, TitleClickSortsAscendingThenDescending)
{
    Lista2 f;
    f.show();
    GridColumn* nome = f.Grid->Columns()[1];
    f.OnCliqueTitulo(nome);
    // The first click wraps the statement as a subquery X and adds the sort after a marker
    // comment. Later clicks change only the direction, ASC to DESC and back.
    EXPECT_EQ(f.Q_Lista.sqlText(), QStringLiteral("SELECT * FROM (select id, nome from t_ui_registro\n) X\n"
                                                  "/* Clausula ORDER BY */\nORDER BY \"nome\" ASC /* ORDER ASC */\n"));
    EXPECT_EQ(f.Q_Lista.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("ALFA"));
    EXPECT_EQ(f.ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"nome\""));
    f.OnCliqueTitulo(nome);
    EXPECT_TRUE(f.Q_Lista.sqlText().endsWith(QStringLiteral("ORDER BY \"nome\" DESC /* ORDER DESC */\n")));
    // Still one wrapper after the second click: the sort was rewritten in place and not nested
    // once more, which would make the statement grow with every click.
    EXPECT_EQ(f.Q_Lista.sqlText().count(QStringLiteral("SELECT * FROM (")), 1);
    EXPECT_EQ(f.Q_Lista.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("BETA"));
    f.OnCliqueTitulo(nome);
    EXPECT_TRUE(f.Q_Lista.sqlText().endsWith(QStringLiteral("ORDER BY \"nome\" ASC /* ORDER ASC */\n")));
    f.hide();
}

TEST_F(BrowseForms, TitleClickAfterAFilterLeavesTheListsOwnMarkersAlone)
{
    // The list's own text already begins with "SELECT * FROM (" and holds the ORDER BY marker, so
    // neither proves that a title click has wrapped it.
    Lista2 f;
    // A filtered list: its own statement, markers included, wrapped.
    f.Q_Lista.setSqlText(QStringLiteral("SELECT * FROM ( select id, nome from t_ui_registro\n"
                                        "/* Clausula WHERE */\n/* Clausula ORDER BY */\norder by id\n) X"
                                        " where (id > 0)"));
    f.show();
    f.OnCliqueTitulo(f.Grid->Columns()[1]);
    ASSERT_TRUE(f.Q_Lista.active());
    EXPECT_TRUE(f.Q_Lista.sqlText().startsWith(QStringLiteral("SELECT * FROM (SELECT * FROM ( select id")))
        << f.Q_Lista.sqlText();
    // The second click must sort the outer statement in descending order: BETA comes first
    // although the inner text still says "order by id". The count looks for "(SELECT" without a
    // space, which matches the wrapper of the click but not the list's own "( select".
    f.OnCliqueTitulo(f.Grid->Columns()[1]);
    EXPECT_EQ(f.Q_Lista.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("BETA"));
    EXPECT_EQ(f.Q_Lista.sqlText().count(QStringLiteral("SELECT * FROM (SELECT")), 1);
    f.hide();
}

// Goes through modes 0, 2 and 1 on the same window. A panel holding a single edit is left alone,
// as a leaf, while a panel with two has its edits switched.
TEST(HabilitaEdicao, PanelWithOneEditIsALeafPanelWithTwoIsEntered)
{
    // The window is declared first and its controls after it. Locals are destroyed in reverse
    // order, so each control is gone before its parent would try to delete it.
    QWidget janela;
    Panel um(QStringLiteral("Panel1"), &janela);
    Edit sozinho(QStringLiteral("Edit1"), &um);
    Panel dois(QStringLiteral("Panel2"), &janela);
    Edit a(QStringLiteral("Edit2"), &dois);
    DBEdit b(QStringLiteral("DBEdit1"), &dois);
    SpeedButton botao(QStringLiteral("B_Lookup"), QStringLiteral("..."), &janela);

    HabilitaEdicao(&janela, 0);
    EXPECT_FALSE(sozinho.isReadOnly());
    EXPECT_EQ(controlColor(&sozinho), colorWindow());
    // The cast gives both entries the type Edit*, which the braced list needs to have a single
    // element type. The DBEdit must follow the same rule as the plain edit.
    for (Edit* e : {&a, static_cast<Edit*>(&b)}) {
        EXPECT_TRUE(e->isReadOnly());
        EXPECT_FALSE(tabStop(e));
        EXPECT_EQ(controlColor(e), colorMenu());
        EXPECT_TRUE(e->isEnabled()) << "read-only never disables";
    }
    EXPECT_FALSE(botao.isEnabled());

    HabilitaEdicao(&janela, 2);
    EXPECT_FALSE(a.isReadOnly());
    EXPECT_TRUE(tabStop(&a));
    EXPECT_EQ(controlColor(&a), colorWindow());
    // Mode 2 brings the edits back but leaves the button as mode 0 left it.
    EXPECT_FALSE(botao.isEnabled()) << "only mode 1 enables buttons";
    HabilitaEdicao(&janela, 1);
    EXPECT_TRUE(botao.isEnabled());
}

namespace {

// A record editor over a query it does not own: the data source reads the list's dataset, so the
// fields show the list's current record and the list must outlive the editor.
struct EditorTela : TF_DetailGrid2 {
    DataSource* DS;
    explicit EditorTela(db::DataSet* lista)
    {
        setWindowTitle(QStringLiteral("Registro"));
        resize(420, 200);
        DS = new DataSource(QStringLiteral("DS_Registro"), this, lista);
        new Label(QStringLiteral("Label1"), QStringLiteral("Código"), this);
        findChild<Label*>(QStringLiteral("Label1"))->setGeometry(12, 52, 80, 18);
        auto* e1 = new DBEdit(QStringLiteral("DBEdit1"), this);
        e1->setGeometry(12, 70, 80, 22);
        e1->setDataSource(DS);
        e1->setDataField(QStringLiteral("ID"));
        auto* l2 = new Label(QStringLiteral("Label2"), QStringLiteral("Nome"), this);
        l2->setGeometry(12, 100, 80, 18);
        auto* e2 = new DBEdit(QStringLiteral("DBEdit2"), this);
        e2->setGeometry(12, 118, 300, 22);
        e2->setDataSource(DS);
        e2->setDataField(QStringLiteral("NOME"));
        FirstTabField = e1;
    }
};

} // namespace

TEST_F(BrowseForms, ScreenshotOfABrowseFormAndARecordEditor)
{
    Lista2 lista;
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    // Lets pending paint and layout events run before the window is grabbed.
    QTest::qWait(50);
    const QImage browse = lista.grab().toImage();
    // Declared after the list, so it is destroyed first, while the query it reads still exists.
    EditorTela editor(&lista.Q_Lista);
    editor.show();
    QTest::qWait(50);
    const QImage record = editor.grab().toImage();

    // Wide enough for both windows with a gap of 10 pixels, and as high as the taller one. The
    // grey fill shows in the gap and below the shorter window.
    QImage both(browse.width() + record.width() + 10, qMax(browse.height(), record.height()), QImage::Format_RGB32);
    both.fill(Qt::darkGray);
    QPainter p(&both);
    p.drawImage(0, 0, browse);
    p.drawImage(browse.width() + 10, 0, record);
    // Painting is ended explicitly so that the image is complete and released before it is saved.
    p.end();
    const QString path = QDir(QStringLiteral(SKORV_BINARY_DIR)).filePath(QStringLiteral("forms_screenshot.png"));
    ASSERT_TRUE(both.save(path));
    // Besides the picture, the grid model is checked for both rows, and column 1 for its caption
    // and its text in the second row.
    EXPECT_EQ(lista.Grid->model()->rowCount(), 2);
    EXPECT_EQ(lista.Grid->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Nome"));
    EXPECT_EQ(lista.Grid->model()->data(lista.Grid->model()->index(1, 1), Qt::DisplayRole).toString(),
              QStringLiteral("BETA"));
    editor.hide();
    lista.hide();
}
