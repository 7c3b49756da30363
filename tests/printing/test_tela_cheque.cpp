// The cheque screen driven offscreen on the stand-in: the work table, the
// account steps, the list and its maintenance, the print run, and what the
// database holds afterwards as a second session sees it.
#include "printing/U_Impressao_Cheque_Adiciona_Orvalis.h"
#include "printing/U_Impressao_Cheque_Modifica_Orvalis.h"
#include "printing/U_Impressao_Cheque_Orvalis_Numero.h"
#include "tests/printing/telafixture.h"

#include <QItemSelectionModel>

namespace {

using skorv::test::execOrDie;
namespace ui = skorv::ui;

// Drives the cheque screen through its own controls and compares what it shows with what the
// tables hold. Every test opens the screen with abre(), fills the bank, agency and account fields
// and leaves them with sai() where it needs their steps, and clicks with clica(). A click that
// opens a modal dialog does not return until the dialog closes, so the code that works the dialog
// is handed to quandoModal() before the click. Answers to questions are queued in script
// beforehand in the same way, and script also records the messages shown.
class TelaCheque : public skorv::test::TelaChequeTest {};

// Follows the work table through the life of the screen: created and filled on opening, untouched
// by a refused second opening, dropped on closing, and filled again with the same 8 cheques the
// next time.
TEST_F(TelaCheque, OpensOnAWorkTableOfTheUsersOwnAndDropsItWhenClosed)
{
    TF_Impressao_Cheque_Orvalis* t = abre();
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Impressão dos Cheques"));
    EXPECT_TRUE(botoesHabilitados(t, false));
    // Every unprinted cheque of every account, in the user's own schema.
    EXPECT_EQ(gravado(QStringLiteral("select count(*) from \"FINANCEIRO\".work_cheque where imprime = 1")),
              QStringLiteral("8"));
    EXPECT_EQ(gravado(QStringLiteral("select count(*) from pg_tables where tablename = 'work_cheque'")),
              QStringLiteral("1"));

    // A second screen of the same user is refused, here or in another session.
    EXPECT_THROW(skorv::plugin::CriaFormulario(F_Impressao_Cheque_Orvalis), skorv::Exception);
    try {
        // A fresh pointer shows that the refusal does not depend on the screen's usual pointer
        // being taken already.
        QPointer<TF_Impressao_Cheque_Orvalis> outra;
        skorv::plugin::CriaFormulario(outra);
    } catch (const skorv::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A impressão de cheques já está aberta para este usuário."));
    }
    EXPECT_EQ(gravado(QStringLiteral("select count(*) from \"FINANCEIRO\".work_cheque")), QStringLiteral("8"))
        << "the refused screen left the table alone";

    t->Close();
    EXPECT_EQ(gravado(QStringLiteral("select count(*) from pg_tables where tablename = 'work_cheque'")),
              QStringLiteral("0"));
    // Closed, the user may open the screen again.
    TF_Impressao_Cheque_Orvalis* segunda = abre();
    EXPECT_EQ(gravado(QStringLiteral("select count(*) from \"FINANCEIRO\".work_cheque")), QStringLiteral("8"));
    segunda->Close();
}

// The screen is guarded by a PostgreSQL advisory lock on two keys, one for the table name and one
// for the user. Taking the lock by hand in another session is enough to have the screen refused,
// with no second screen and no table there.
TEST_F(TelaCheque, AnotherSessionOfTheSameUserHoldsTheTable)
{
    execOrDie(other, QStringLiteral("SELECT pg_advisory_lock(hashtext('work_cheque'), hashtext(current_user))"));
    try {
        abre();
        ADD_FAILURE() << "no refusal";
    } catch (const skorv::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A impressão de cheques já está aberta para este usuário."));
    }
    // A session advisory lock outlives its statement, so it must be released here or the next
    // abre() would be refused as well.
    execOrDie(other, QStringLiteral("SELECT pg_advisory_unlock_all()"));
    // Another user has a table of his own.
    pg_conn* tesouraria = skorv::test::connectTestDatabase(QStringLiteral("TESOURARIA"));
    // For TESOURARIA current_user gives a different second key, so this lock does not stand in the
    // way of the screen opened next.
    execOrDie(tesouraria, QStringLiteral("SELECT pg_advisory_lock(hashtext('work_cheque'), hashtext(current_user))"));
    TF_Impressao_Cheque_Orvalis* t = abre();
    EXPECT_TRUE(t->isVisible());
    // Ending the session also releases the lock it holds.
    PQfinish(tesouraria);
    t->Close();
}

// Walks through the field steps in order, and the later parts build on the values left by the
// earlier ones. The account number typed by the user and seq_conta are different things: number
// 12345 belongs to key 10, and 777 to key 11.
TEST_F(TelaCheque, BankAgencyAndAccountSteps)
{
    TF_Impressao_Cheque_Orvalis* t = abre();
    struct Caso {
        const char* nome;
        std::function<void()> passo;
        QString mensagem;
        QWidget* foco;
    };
    // The bank's default account fills agency and account and proposes the
    // next number: none printed yet on account 10.
    t->SpinEdit1->setValue(237);
    sai(t->SpinEdit1);
    EXPECT_EQ(t->Edit2->text(), QStringLiteral("Banco Bradesco S.A."));
    EXPECT_EQ(t->Edit1->text(), QStringLiteral("3456"));
    EXPECT_EQ(t->Edit3->text(), QStringLiteral("Centro"));
    EXPECT_EQ(t->SpinEdit2->value(), 12345);
    EXPECT_EQ(t->Edit4->text(), QStringLiteral("Bradesco pagamentos"));
    EXPECT_EQ(t->seq_conta, 10);
    EXPECT_EQ(t->SpinEdit3->value(), 1);
    EXPECT_EQ(t->SpinEdit4->value(), 999999);
    EXPECT_TRUE(script->requests().isEmpty());

    // Another account keeps a number already proposed.
    t->SpinEdit3->setValue(50);
    // The number 50 is not 0, so the step of the new account leaves it in place.
    t->SpinEdit2->setValue(777);
    sai(t->SpinEdit2);
    EXPECT_EQ(t->seq_conta, 11);
    EXPECT_EQ(t->SpinEdit3->value(), 50);
    // With "Inicial" 0 the next number follows the highest whole number
    // (1000), not the highest text (999).
    t->SpinEdit3->setValue(0);
    sai(t->SpinEdit2);
    EXPECT_EQ(t->SpinEdit3->value(), 1001);

    // The steps are stored here and run later in the loop, one after the other on the same screen.
    // That is why the last one sets agency 0042 itself: the case before it leaves the unknown 9999
    // in the field.
    const Caso casos[] = {
        {"unknown bank", [&] { t->SpinEdit1->setValue(999); sai(t->SpinEdit1); }, QStringLiteral("Banco Inexistente !"),
         t->SpinEdit1},
        {"unknown agency", [&] { t->Edit1->setText(QStringLiteral("9999")); sai(t->Edit1); },
         QStringLiteral("Agência Inexistente !"), t->Edit1},
        {"account of another company", [&] {
             t->Edit1->setText(QStringLiteral("0042"));
             sai(t->Edit1);
             t->SpinEdit2->setValue(888);
             sai(t->SpinEdit2);
         }, QStringLiteral("Conta Inexistente !"), t->SpinEdit2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        script->clear();
        // Puts back the bank code that the first case replaced with 999, without leaving the
        // field, so that the bank step does not run and bring back the default account.
        t->SpinEdit1->setValue(237);
        c.passo();
        // One message for each case also shows, in the last one, that agency 0042 was accepted and
        // only the account was refused.
        ASSERT_EQ(script->requests().size(), 1);
        EXPECT_EQ(script->requests()[0].text, c.mensagem);
        EXPECT_EQ(script->requests()[0].buttons, QList<int>{ui::mrOk});
        // The focus goes back to the refused field, so the user can correct it at once.
        EXPECT_EQ(t->focusWidget(), c.foco);
    }
    EXPECT_EQ(t->Edit2->text(), QStringLiteral("Banco Bradesco S.A.")) << "a name keeps its old text";
    // After the refusals no account is chosen any more; key 11 from the earlier step must not stay
    // behind for a later list or print run.
    EXPECT_EQ(t->seq_conta, 0);

    // A bank code of 0 skips the step but resets the range.
    t->SpinEdit3->setValue(7);
    t->SpinEdit4->setValue(9);
    t->SpinEdit1->setValue(0);
    script->clear();
    sai(t->SpinEdit1);
    EXPECT_EQ(t->SpinEdit3->value(), 0);
    EXPECT_EQ(t->SpinEdit4->value(), 999999);
    EXPECT_TRUE(script->requests().isEmpty());
    t->Close();
}

// Opens the lookups for bank, agency and account in turn. The row that is current when OK is
// clicked supplies the value, and the step of the field then runs as if the user had typed it, so
// the bank lookup ends with the default account chosen too.
TEST_F(TelaCheque, LookupsPutTheChoiceIntoTheFieldAndRunItsStep)
{
    TF_Impressao_Cheque_Orvalis* t = abre();
    quandoModal(QStringLiteral("F_PesquisaGlobal"), [](QWidget* w) {
        auto* p = static_cast<TF_PesquisaGlobal*>(w);
        p->Word_Search->setText(QStringLiteral("BRADESCO"));
        p->B_Pesquisa->Click();
        p->B_OK->Click();
    });
    script->clear();
    clica(t->b_conta);
    EXPECT_EQ(t->SpinEdit1->value(), 0) << "the bank names are in mixed case: the upper-case pattern finds none";

    // With the stored names in upper case the same search finds the bank, even though the word is
    // now typed in small letters: the search text is converted, the column is not.
    execOrDie(conn, QStringLiteral("UPDATE skorv_fin.banco SET nome = upper(nome)"));
    quandoModal(QStringLiteral("F_PesquisaGlobal"), [](QWidget* w) {
        auto* p = static_cast<TF_PesquisaGlobal*>(w);
        p->Word_Search->setText(QStringLiteral("bradesco"));
        p->B_Pesquisa->Click();
        p->B_OK->Click();
    });
    clica(t->b_conta);
    EXPECT_EQ(t->SpinEdit1->value(), 237);
    EXPECT_EQ(t->seq_conta, 10) << "the bank step ran with its default account";

    // Agencies of the bank; accounts of the agency and the current company.
    execOrDie(conn, QStringLiteral("UPDATE skorv_fin.agencia SET nome = upper(nome); "
                                   "UPDATE skorv_fin.conta_corrente SET nome = upper(nome)"));
    quandoModal(QStringLiteral("F_PesquisaGlobal"), [](QWidget* w) {
        auto* p = static_cast<TF_PesquisaGlobal*>(w);
        // No search is clicked here: the dialog already has rows when it opens, and the last one
        // is taken.
        p->Query->last();
        p->B_OK->Click();
    });
    clica(t->SpeedButton3);
    EXPECT_EQ(t->Edit1->text(), QStringLiteral("3456"));
    quandoModal(QStringLiteral("F_PesquisaGlobal"), [](QWidget* w) {
        auto* p = static_cast<TF_PesquisaGlobal*>(w);
        EXPECT_EQ(p->Query->recordCount(), 2) << "two accounts of company 1 in agency 3456";
        // locate() makes the row of 777 the current one, the row that OK takes.
        EXPECT_TRUE(p->Query->locate(QStringLiteral("Nro. da Conta"), QStringLiteral("777")));
        p->B_OK->Click();
    });
    clica(t->SpeedButton4);
    EXPECT_EQ(t->SpinEdit2->value(), 777);
    EXPECT_EQ(t->seq_conta, 11);

    // A cancelled lookup changes nothing.
    quandoModal(QStringLiteral("F_PesquisaGlobal"), [](QWidget* w) { static_cast<TF_PesquisaGlobal*>(w)->B_Cancela->Click(); });
    // The account field already holds 777, and cancelling must leave it so.
    clica(t->SpeedButton4);
    EXPECT_EQ(t->SpinEdit2->value(), 777);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    t->Close();
}

// Follows the list, its total and its buttons while rows are deleted down to none. The total
// tracks the rows: 1.874,46 for five cheques falls to 639,90 once the first, worth 1.234,56, is
// gone.
TEST_F(TelaCheque, TheListOfTheAccountWithItsTotalAndButtons)
{
    TF_Impressao_Cheque_Orvalis* t = abre();
    escolheConta10(t);
    EXPECT_EQ(t->TB_Work_Cheque->recordCount(), 5);
    EXPECT_EQ(t->DBEdit1->text(), QStringLiteral("1.874,46"));
    EXPECT_TRUE(botoesHabilitados(t, true));
    fotografa(t, QStringLiteral("F_Impressao_Cheque_Orvalis"));

    // Select all: every row, the last one current.
    clica(t->B_selecionar);
    EXPECT_EQ(t->DBGrid1->selectedRecords().size(), 5);
    EXPECT_EQ(t->TB_Work_Cheque->recNo(), 5);

    // Delete: No keeps the row; Yes removes it from the list, not the movement.
    t->TB_Work_Cheque->first();
    // The answer has to be waiting before the click, because the question is asked and answered
    // inside it.
    script->answer(ui::mrNo);
    clica(t->b_exclui);
    EXPECT_EQ(t->TB_Work_Cheque->recordCount(), 5);
    // The key is read before the deletion, since afterwards the current row is another one.
    const QString primeiro = t->TB_Work_Cheque->fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).asString();
    script->answer(ui::mrYes);
    clica(t->b_exclui);
    EXPECT_EQ(script->requests().last().text, QStringLiteral("Deseja excluir o registro ?"));
    EXPECT_EQ(t->TB_Work_Cheque->recordCount(), 4);
    EXPECT_EQ(gravado(QStringLiteral("select count(*) from \"FINANCEIRO\".work_cheque where sequencial_movimento_bancario = ")
                      + primeiro),
              QStringLiteral("0"));
    // The bank movement survives the deletion and still carries "-", the document of a cheque
    // without a number.
    EXPECT_EQ(gravado(QStringLiteral("select documento from skorv_fin.movimento_bancario where sequencial_movimento_bancario = ")
                      + primeiro),
              QStringLiteral("-"));
    EXPECT_EQ(t->DBEdit1->text(), QStringLiteral("639,90"));

    // Deleting the last rows disables the buttons.
    while (!t->TB_Work_Cheque->isEmpty()) {
        // Each deletion asks again, so each pass queues its own answer.
        script->answer(ui::mrYes);
        clica(t->b_exclui);
    }
    EXPECT_TRUE(botoesHabilitados(t, false));
    // With no rows left the total is an empty text, not 0,00.
    EXPECT_EQ(t->DBEdit1->text(), QString());
    t->Close();
}

// Cancels first and confirms second on the same row, so the cancelled case can still expect the
// original payee. Both ways must bring the dataset back to Browse.
TEST_F(TelaCheque, ChangingThePayeeAndCancellingTheChange)
{
    TF_Impressao_Cheque_Orvalis* t = abre();
    escolheConta10(t);
    t->TB_Work_Cheque->first();
    const QString chave = t->TB_Work_Cheque->fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).asString();
    const QString nominal = gravado(QStringLiteral("select nominal from \"FINANCEIRO\".work_cheque where "
                                                   "sequencial_movimento_bancario = ") + chave);
    struct Caso {
        const char* nome;
        bool confirma;
        QString esperado;
    };
    for (const Caso& c : {Caso{"cancelled", false, nominal}, Caso{"confirmed", true, QStringLiteral("Novo Favorecido Ltda")}}) {
        SCOPED_TRACE(c.nome);
        reativa(t);
        // The last argument tests for the Edit state, which the handler relies on: the dialog has
        // no copy of its own and works on the current row of the screen's dataset.
        quandoModal(QStringLiteral("F_Impressao_Cheque_Modifica_Orvalis"), [&, c](QWidget* w) {
            auto* d = static_cast<TF_Impressao_Cheque_Modifica_Orvalis*>(w);
            EXPECT_FALSE(d->DBEdit1->isEnabled());
            EXPECT_FALSE(d->DBEdit2->isEnabled());
            EXPECT_EQ(d->focusWidget(), d->DBEdit3);
            EXPECT_EQ(t->TB_Work_Cheque->state(), skorv::db::DataSet::State::Edit);
            if (c.confirma)
                fotografa(d, QStringLiteral("F_Impressao_Cheque_Modifica_Orvalis"));
            // With the old name selected, the typed text replaces it instead of being added to it.
            d->DBEdit3->selectAll();
            QTest::keyClicks(d->DBEdit3, QStringLiteral("Novo Favorecido Ltda"));
            // Typing alone must not post the row, or the Cancel button would have nothing left to
            // undo.
            EXPECT_EQ(t->TB_Work_Cheque->state(), skorv::db::DataSet::State::Edit) << "after typing";
            ui::guard([&] { (c.confirma ? d->B_OK : d->B_Cancela)->Click(); });
        }, [&] { return t->TB_Work_Cheque->state() == skorv::db::DataSet::State::Edit; });
        // A double click on the list opens the change as the button does.
        if (c.confirma)
            clica(t->b_modifica);
        else
            t->DBGrid1->OnDblClick(t->DBGrid1);
        EXPECT_EQ(gravado(QStringLiteral("select nominal from \"FINANCEIRO\".work_cheque where "
                                         "sequencial_movimento_bancario = ") + chave),
                  c.esperado);
        EXPECT_EQ(t->TB_Work_Cheque->state(), skorv::db::DataSet::State::Browse);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
    // Even after the confirmed change the movement has its old payee, because the dialog writes to
    // the work table alone.
    EXPECT_EQ(gravado(QStringLiteral("select nominal from skorv_fin.movimento_bancario where "
                                     "sequencial_movimento_bancario = ") + chave),
              nominal)
        << "the movement changes only when its face is printed";
    t->Close();
}

// Account 777 has one unprinted cheque, 1101, and two printed ones. The test adds a printed one
// through the dialog, places the other in the table behind the dialog's back, and expects all
// three in the list at the end.
TEST_F(TelaCheque, AddingUnprintedAndPrintedChequesAndTheirRefusals)
{
    TF_Impressao_Cheque_Orvalis* t = abre();
    t->SpinEdit1->setValue(237);
    sai(t->SpinEdit1);
    t->SpinEdit2->setValue(777);
    sai(t->SpinEdit2);
    clica(t->b_executa);
    EXPECT_EQ(lista(t), QStringList{QStringLiteral("1101=-")});
    // The user went on from the account field (leaving the bank field again
    // would bring back the bank's default account).
    focaSemSair(t->SpinEdit2);

    quandoModal(QStringLiteral("F_Impressao_Cheque_Adiciona_Orvalis"), [&](QWidget* w) {
        auto* d = static_cast<TF_Impressao_Cheque_Adiciona_Orvalis*>(w);
        EXPECT_EQ(d->B_Sair->text(), QStringLiteral("&OK"));
        EXPECT_FALSE(d->DateEdit1->isEnabled());
        // Not printed: the one cheque of the account is in the list already.
        d->b_executa->Click();
        // Cheques already in the list are not offered again, so the dialog finds nothing and its
        // OK button stays disabled.
        EXPECT_TRUE(d->Q_Nao_Impresso->isEmpty());
        EXPECT_FALSE(d->B_Sair->isEnabled());

        // Index 1 switches the dialog to printed cheques, which are searched by period; the date
        // fields become usable with it.
        d->RadioGroup1->setItemIndex(1);
        d->RadioGroup1Click(d->RadioGroup1);
        EXPECT_TRUE(d->DateEdit1->isEnabled());
        struct Caso {
            QDate inicial, final;
            QString mensagem;
        };
        // An open start and a start after the end each stop the search with a message of their
        // own, and both send the focus to the first date.
        for (const Caso& c : {Caso{{}, QDate(2024, 12, 31), QStringLiteral("Período inicial e/ou final não pode ficar em branco !")},
                              Caso{QDate(2024, 12, 31), QDate(2024, 1, 1), QStringLiteral("Período inicial não pode ser maior que o final !")}}) {
            d->DateEdit1->setDate(c.inicial);
            d->DateEdit2->setDate(c.final);
            script->clear();
            ui::guard([&] { d->b_executaClick(d->b_executa); });
            EXPECT_EQ(mensagens(), QStringList{c.mensagem});
            EXPECT_EQ(d->focusWidget(), d->DateEdit1);
        }
        script->clear();
        // Printed in November: 999 and 1000.
        d->DateEdit1->setDate(QDate(2024, 11, 1));
        d->DateEdit2->setDate(QDate(2024, 11, 30));
        ui::guard([&] { d->b_executa->Click(); });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(mensagens(), QStringList()) << mensagens().join(u'|').toStdString();
        EXPECT_EQ(d->Q_Impresso->recordCount(), 2);
        fotografa(d, QStringLiteral("F_Impressao_Cheque_Adiciona_Orvalis"));
        d->Q_Impresso->first();
        // Despite its name this button adds the current row and leaves the dialog open, so that
        // several cheques can be added in a row.
        d->B_Sair->Click();
        EXPECT_EQ(d->Q_Impresso->recordCount(), 1) << "the added cheque leaves the dialog's list";

        // A row that entered the list meanwhile is refused.
        const QString outro = d->Q_Impresso->fieldByName(QStringLiteral("Sequencial_Movimento_Bancario")).asString();
        // Puts the remaining cheque straight into the work table while the dialog still shows it,
        // so its list is out of date when OK is pressed again.
        execOrDie(conn, QStringLiteral("INSERT INTO work_cheque SELECT documento, nominal, valor, 1, 0, "
                                       "sequencial_movimento_bancario, sequencial_conta_corrente, data FROM "
                                       "skorv_fin.movimento_bancario WHERE sequencial_movimento_bancario = ") + outro);
        script->clear();
        ui::guard([&] { d->B_SairClick(d->B_Sair); });
        EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Este registro já existe !")});
        // Closes the dialog, which lets the click on b_adiciona below return. Cancelling does not
        // take back the cheque added before.
        d->B_Cancela->Click();
    });
    clica(t->b_adiciona);
    // The list shows both printed cheques, one added with the button and one by the INSERT, each
    // with the number it was printed under.
    EXPECT_EQ(lista(t), (QStringList{QStringLiteral("1101=-"), QStringLiteral("1103=1000"), QStringLiteral("1102=999")}))
        << "a printed cheque keeps its number";
    EXPECT_EQ(t->DBEdit1->text(), QStringLiteral("2.503,00"));
    t->Close();
}

} // namespace
