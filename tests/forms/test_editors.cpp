/*
 * Drives two record-editor forms with simulated keys and clicks, then checks what the list's
 * cache, the table and the scripted message boxes hold. A template adds the same edits, grid and
 * button to either base form, and a fixture supplies a list query with cached updates over a table
 * of two rows. A test creates an editor, queues the answers to the questions it expects and
 * registers with whenModal the steps to run while the editor is modal. Only then does it call
 * AlteraRegistro or NovoRegistro, which returns once those steps have closed the editor.
 * ExcluiRegistro asks its question and deletes without such steps.
 */
#include "forms/C_DetailGrid2.h"
#include "forms/C_DetailGrid5.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/dbgrid.h"
#include "tests/forms/formsfixture.h"
#include "tests/platform/ui/guitest.h"

#include <QTest>

using namespace skorv;
using namespace skorv::ui;
using skorv::test::whenModal;

namespace {

// A record editor as the screens build them: two data-aware edits, a grid
// of sub-rows and a screen button of its own.
template <typename Base>
struct Editor : Base {
    // The children are created with the form as their parent, so the tests delete only the form
    // itself.
    DataSource* DS;
    DBEdit* DBEdit1;
    DBEdit* DBEdit2;
    DBGrid* DBGrid1;
    SpeedButton* B_Extra;
    explicit Editor(db::DataSet* lista)
    {
        DS = new DataSource(QStringLiteral("DS_Registro"), this, lista);
        DBEdit1 = new DBEdit(QStringLiteral("DBEdit1"), this);
        DBEdit1->setGeometry(10, 50, 100, 22);
        DBEdit1->setDataSource(DS);
        DBEdit1->setDataField(QStringLiteral("ID"));
        DBEdit2 = new DBEdit(QStringLiteral("DBEdit2"), this);
        DBEdit2->setGeometry(10, 80, 200, 22);
        DBEdit2->setDataSource(DS);
        DBEdit2->setDataField(QStringLiteral("NOME"));
        DBGrid1 = new DBGrid(QStringLiteral("DBGrid1"), this);
        DBGrid1->setGeometry(10, 110, 300, 120);
        // The base class is a template parameter, so its members are found only through this->; a
        // bare ToolBar1 would not compile.
        B_Extra = this->ToolBar1->addButton(QStringLiteral("B_Extra"), QStringLiteral("E&xtra"));
        // The tests that add a row type into DBEdit1 without focusing it first, while those that
        // start in DBEdit2 call setFocus.
        this->FirstTabField = DBEdit1;
    }
};

using Editor2 = Editor<TF_DetailGrid2>;
using Editor5 = Editor<TF_DetailGrid5>;

class RecordEditors : public skorv::test::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        preparaLista(lista, upd);
    }
    /// The two rows again, and the list read anew.
    void reinicia()
    {
        // Needed between the cases of one test. The first case of SaveInsideTheCallersTransaction
        // commits rows 5 and 9, and without this reset the second would find them and miss its
        // expected 1ALFA,2BETA. The list is closed first and reopened last, so it holds no rows
        // from before the reset.
        lista.close();
        skorv::test::execOrDie(conn, QStringLiteral("DELETE FROM t_ui_registro; "
                                                    "INSERT INTO t_ui_registro VALUES (1, 'ALFA'), (2, 'BETA')"));
        lista.open();
    }
    // GoogleTest builds a new fixture object for each test, so rows and pending updates held here
    // do not pass from one test to the next.
    db::Query lista;
    db::UpdateSql upd;
};

} // namespace

TEST_F(RecordEditors, ReadOnlyViewAndItsUndoAfterSeveralViews)
{
    // The 1 in the middle is what makes the editor open read only; the later call with 0 in its
    // place lifts this for the same form object.
    permissoes(0, 1, 0);
    auto* f = skorv::ui::Form::create<Editor2>(&lista);
    // Disabled by the screen itself before any view. Leaving read-only mode has to give each
    // button its earlier state back, so this one must still be disabled in the editable pass
    // below, while B_Novo becomes enabled again.
    f->B_Extra->setEnabled(false);
    // Two views in a row catch an editor that takes the disabled state left by the first view for
    // the original one; B_Novo would then stay disabled in the editable pass.
    for (int vez = 0; vez < 2; ++vez) {
        whenModal(f, [&] {
            EXPECT_FALSE(f->B_Novo->isEnabled());
            EXPECT_FALSE(f->B_Grava->isEnabled());
            EXPECT_TRUE(f->B_Sair->isEnabled());
            EXPECT_FALSE(f->Novo1->isEnabled());
            EXPECT_FALSE(f->Grava1->isEnabled());
            EXPECT_FALSE(f->Adiciona1->isEnabled());
            EXPECT_TRUE(f->Sair1->isEnabled());
            EXPECT_TRUE(f->DBGrid1->readOnly());
            // Edits stay typeable, but nothing typed is kept.
            f->DBEdit2->setFocus();
            QTest::keyClicks(f->DBEdit2, QStringLiteral("ZZ"));
            // Leaving the edit is the moment its text would pass to the field, so the check for
            // ALFA after closing covers more than unfinished typing.
            QTest::keyClick(f->DBEdit2, Qt::Key_Tab);
            QTest::keyClick(f->DBEdit1, Qt::Key_Escape);
        });
        f->AlteraRegistro(&lista);
        EXPECT_EQ(lista.state(), db::DataSet::State::Browse);
        EXPECT_EQ(lista.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("ALFA"));
        EXPECT_FALSE(lista.updatesPending());
    }
    EXPECT_TRUE(script->requests().isEmpty());

    permissoes(0, 0, 0);
    whenModal(f, [&] {
        EXPECT_TRUE(f->B_Novo->isEnabled());
        EXPECT_TRUE(f->B_Grava->isEnabled());
        EXPECT_FALSE(f->B_Extra->isEnabled());
        EXPECT_TRUE(f->Grava1->isEnabled());
        EXPECT_FALSE(f->DBGrid1->readOnly());
        QTest::keyClick(f->DBEdit1, Qt::Key_Escape);
    });
    f->NovoRegistro(&lista);
    EXPECT_EQ(lista.state(), db::DataSet::State::Browse);
    // NovoRegistro had added a third row; Escape drops it because nothing was typed, which brings
    // the count back to 2.
    EXPECT_EQ(lista.recordCount(), 2);
    EXPECT_TRUE(script->requests().isEmpty()) << "a new row left alone asks nothing";
    delete f;
}

// Key 2 already belongs to BETA, so the first save fails and has to leave the typed row in the
// list's cache, ready to be corrected. With key 3 the same pending row is written, giving
// 1ALFA,2BETA,3GAMA.
TEST_F(RecordEditors, FailedSaveKeepsTheEditorOpenAndTheCacheThenSavesOnce)
{
    auto* f = skorv::ui::Form::create<Editor2>(&lista);
    whenModal(f, [&] {
        QTest::keyClicks(f->DBEdit1, QStringLiteral("2"));
        QTest::keyClick(f->DBEdit1, Qt::Key_Tab);
        QTest::keyClicks(f->DBEdit2, QStringLiteral("GAMA"));
        // Ctrl+S is pressed with GAMA still in the focused edit and no Tab after it, so the save
        // must first move that text into the record.
        QTest::keyClick(f->DBEdit2, Qt::Key_S, Qt::ControlModifier);
        // The key already exists: the save fails.
        EXPECT_EQ(errors.size(), 1);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(lista.state(), db::DataSet::State::Edit);
        EXPECT_TRUE(lista.updatesPending());
        EXPECT_EQ(lista.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("GAMA"));
        EXPECT_EQ(gravado(QStringLiteral("select count(*) from t_ui_registro")), QStringLiteral("2"));
        // The failure must also end the transaction of the save, as the server would refuse
        // further statements inside a failed one.
        EXPECT_FALSE(base->inTransaction());
        // Corrected, saved again: written once.
        f->DBEdit1->setFocus();
        // Selecting the old key makes the typed 3 replace the 2 instead of being added to it.
        f->DBEdit1->selectAll();
        QTest::keyClicks(f->DBEdit1, QStringLiteral("3"));
        QTest::keyClick(f->DBEdit1, Qt::Key_S, Qt::ControlModifier);
    });
    // Returns after the second Ctrl+S, since a successful save closes the editor by itself; no
    // Escape is sent.
    f->NovoRegistro(&lista);
    EXPECT_EQ(gravado(QStringLiteral("select string_agg(id || nome, ',' order by id) from t_ui_registro")),
              QStringLiteral("1ALFA,2BETA,3GAMA"));
    EXPECT_FALSE(lista.updatesPending());
    EXPECT_EQ(lista.state(), db::DataSet::State::Browse);
    delete f;
}

// The caller's row 9 is inserted before the editor opens and shares the fate of the save. Key 5 is
// free, so both rows are committed. Key 1 collides with ALFA, so the failed save takes 9CALLER
// away with it.
TEST_F(RecordEditors, SaveInsideTheCallersTransaction)
{
    struct Case {
        const char* nome;
        const char* id;
        bool salva;
        const char* esperado;
    };
    const Case cases[] = {
        {"committed with the save", "5", true, "1ALFA,2BETA,5EPSILON,9CALLER"},
        {"rolled back with the failed save", "1", false, "1ALFA,2BETA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        reinicia();
        auto* f = skorv::ui::Form::create<Editor2>(&lista);
        // Starts after reinicia on purpose: inside the transaction, the rollback of the failed
        // save would undo the reset as well and bring rows 5 and 9 back.
        base->startTransaction();
        db::Query caller;
        caller.setSqlText(QStringLiteral("insert into t_ui_registro values (9, 'CALLER')"));
        caller.execSql();
        whenModal(f, [&] {
            QTest::keyClicks(f->DBEdit1, QString::fromLatin1(c.id));
            QTest::keyClick(f->DBEdit1, Qt::Key_Tab);
            QTest::keyClicks(f->DBEdit2, QStringLiteral("EPSILON"));
            QTest::mouseClick(f->B_Grava, Qt::LeftButton);
            if (!c.salva) {
                EXPECT_TRUE(f->isVisible());
                f->B_Sair->Click();
                // The close question: discard.
            }
        });
        // The steps above run only when NovoRegistro opens the editor, so an answer queued here is
        // still in time for the question B_Sair raises about the unsaved row.
        if (!c.salva)
            script->answer(mrNo);
        f->NovoRegistro(&lista);
        // The test itself neither commits nor rolls back; in both cases the save has ended the
        // caller's transaction.
        EXPECT_FALSE(base->inTransaction());
        EXPECT_EQ(gravado(QStringLiteral("select string_agg(id || nome, ',' order by id) from t_ui_registro")),
                  QString::fromLatin1(c.esperado));
        delete f;
    }
}

TEST_F(RecordEditors, ARowAnotherUserDeletedIsNeitherChangedNorDeleted)
{
    const QString mensagem = QStringLiteral("Registro alterado ou excluído por outro usuário.");
    auto* f = skorv::ui::Form::create<Editor2>(&lista);
    // The list was read in SetUp, so it still shows ALFA after the row has gone from the table. A
    // save or delete based on that row finds nothing to change and must report it instead of
    // passing as done.
    skorv::test::execOrDie(other, QStringLiteral("delete from t_ui_registro where id = 1"));
    script->answer(mrNo);
    whenModal(f, [&] {
        f->DBEdit2->setFocus();
        // Moves the cursor to the end without selecting, so typing 2 gives ALFA2 and does not
        // replace the name.
        f->DBEdit2->end(false);
        QTest::keyClicks(f->DBEdit2, QStringLiteral("2"));
        QTest::keyClick(f->DBEdit2, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(errors, QStringList{mensagem});
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(lista.state(), db::DataSet::State::Edit);
        EXPECT_TRUE(lista.updatesPending());
        EXPECT_EQ(lista.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("ALFA2"));
        EXPECT_FALSE(base->inTransaction());
        QTest::keyClick(f->DBEdit2, Qt::Key_Escape);
    });
    f->AlteraRegistro(&lista);
    EXPECT_EQ(gravado(QStringLiteral("select string_agg(id || nome, ',' order by id) from t_ui_registro")),
              QStringLiteral("2BETA"));

    lista.first();
    script->answer(mrYes);
    // Caught by hand because the message is compared too; EXPECT_THROW would check only the type.
    try {
        f->ExcluiRegistro(&lista);
        ADD_FAILURE() << "deleted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), mensagem);
    }
    EXPECT_EQ(lista.recordCount(), 2) << "the row is back in the list";
    EXPECT_FALSE(lista.updatesPending());
    delete f;
}

TEST_F(RecordEditors, DeleteAnsweredNoChangesNothingYesDeletes)
{
    auto* f = skorv::ui::Form::create<Editor2>(&lista);
    script->answer(mrNo);
    f->ExcluiRegistro(&lista);
    ASSERT_EQ(script->requests().size(), 1);
    EXPECT_EQ(script->requests()[0].text, QStringLiteral("Deseja excluir registro?"));
    EXPECT_EQ(script->requests()[0].buttons, (QList<int>{mrYes, mrNo}));
    EXPECT_EQ(lista.recordCount(), 2);
    EXPECT_EQ(gravado(QStringLiteral("select count(*) from t_ui_registro")), QStringLiteral("2"));

    // OnCommit passes a quint8, which cannot be -1, so the value 1 proves that the callback ran.
    int codigo = -1;
    f->OnCommit = [&](quint8 c) { codigo = c; };
    script->answer(mrYes);
    f->ExcluiRegistro(&lista);
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(lista.recordCount(), 1);
    EXPECT_EQ(gravado(QStringLiteral("select string_agg(nome, ',') from t_ui_registro")), QStringLiteral("BETA"));
    delete f;
}

TEST_F(RecordEditors, CloseQuestionYesNoCancel)
{
    struct Case {
        const char* nome;
        // Answers in the order they are used. Their number is also the number of questions
        // expected, so the Cancel case must ask twice.
        QList<int> respostas;
        const char* esperado;
    };
    const Case cases[] = {
        {"Yes saves", {mrYes}, "ALFA2"},
        {"No discards", {mrNo}, "ALFA"},
        {"Cancel keeps the editor open, then No", {mrCancel, mrNo}, "ALFA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        // Drops the requests of the previous case, so that index 0 is this case's first question.
        script->clear();
        reinicia();
        auto* f = skorv::ui::Form::create<Editor2>(&lista);
        for (int r : c.respostas)
            script->answer(r);
        whenModal(f, [&] {
            f->DBEdit2->setFocus();
            f->DBEdit2->end(false);
            QTest::keyClicks(f->DBEdit2, QStringLiteral("2"));
            QTest::keyClick(f->DBEdit2, Qt::Key_Tab);
            QTest::keyClick(f->DBEdit1, Qt::Key_Escape);
            // After Cancel the editor is still modal and these steps are over. A later timer tick
            // checks that it is visible and sends the Escape that uses up the second answer;
            // without it AlteraRegistro would not return.
            if (c.respostas.size() > 1)
                QTimer::singleShot(20, f, [&] {
                    EXPECT_TRUE(f->isVisible());
                    QTest::keyClick(f->DBEdit1, Qt::Key_Escape);
                });
        });
        f->AlteraRegistro(&lista);
        ASSERT_EQ(script->requests().size(), c.respostas.size());
        EXPECT_EQ(script->requests()[0].text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        EXPECT_EQ(script->requests()[0].buttons, (QList<int>{mrYes, mrNo, mrCancel}));
        EXPECT_EQ(gravado(QStringLiteral("select nome from t_ui_registro where id = 1")), QString::fromLatin1(c.esperado));
        EXPECT_EQ(lista.state(), db::DataSet::State::Browse);
        delete f;
    }
}

// Both halves press the same keys, with no Tab between the X and Escape, so the text has not yet
// left the edit. Editor2 closes without asking and drops it; Editor5 counts it as a change and
// asks, and the queued No leaves ALFA in the table.
TEST_F(RecordEditors, EscapeWithAValueStillInTheEditAsksOnlyInTheTranslatedEditor)
{
    {
        auto* f = skorv::ui::Form::create<Editor2>(&lista);
        whenModal(f, [&] {
            f->DBEdit2->setFocus();
            QTest::keyClicks(f->DBEdit2, QStringLiteral("X"));
            QTest::keyClick(f->DBEdit2, Qt::Key_Escape);
        });
        f->AlteraRegistro(&lista);
        EXPECT_TRUE(script->requests().isEmpty());
        delete f;
    }
    {
        auto* f = skorv::ui::Form::create<Editor5>(&lista);
        script->answer(mrNo);
        whenModal(f, [&] {
            f->DBEdit2->setFocus();
            QTest::keyClicks(f->DBEdit2, QStringLiteral("X"));
            QTest::keyClick(f->DBEdit2, Qt::Key_Escape);
        });
        f->AlteraRegistro(&lista);
        ASSERT_EQ(script->requests().size(), 1);
        EXPECT_EQ(script->requests()[0].text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        EXPECT_EQ(gravado(QStringLiteral("select nome from t_ui_registro where id = 1")), QStringLiteral("ALFA"));
        delete f;
    }
}
