/*
 * Types into the editor of a new title the way a user would and checks what leaving each field
 * does to the record, the messages and the focus. The fixture opens the list window and takes the
 * detail from it; `novo` starts a title, runs the test's steps while the editor is modal and
 * leaves without saving. `digita` is the usual way in: it fills an edit and moves the focus, which
 * sets off the exit step under test. Within a test the steps build on each other, as they share
 * one record and one growing list of messages and errors, so their order matters.
 */
#include "tests/payables/telafixture.h"
#include "tests/support/modais.h"

#include <QTest>

using namespace skorv;
using namespace skorv::ui;
using skorv::test::whenModal;

namespace {

// A new title started from the list window: the header and "Documento" as
// the user types into them.
class Campos : public test::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        // The settings are written before the window is created, so that the list and its detail
        // start with them.
        executa(QStringLiteral("UPDATE skorv.config_skorv SET aprovacao_pagamento = 0; "
                               "UPDATE skorv_fin.parametros SET altera_titulo_pagar = 0"));
        lista = Form::create<TF_Titulo_Pagar>();
        lista->Show();
        // The detail belongs to the list and goes with it, so TearDown deletes only the list.
        d = lista->F_Titulo_Pagar_Detalhe;
    }
    void TearDown() override
    {
        lista->Close();
        delete lista;
        TelaTest::TearDown();
    }
    /// Runs `acao` in a new title's editor, then leaves it without saving.
    void novo(const std::function<void()>& acao)
    {
        // Registered before B_Novo is clicked, because that click returns only after the editor
        // has closed. The action is captured by copy and runs inside the modal loop.
        whenModal(d, [this, acao] {
            acao();
            // Queued ahead of the exit button, which asks about the unsaved title. Without an
            // answer and the click, the editor would stay open and `novo` would never return.
            script->answer(mrNo);
            QTest::mouseClick(d->B_Sair, Qt::LeftButton);
            QApplication::processEvents();
        });
        lista->B_Novo->Click();
    }
    // Looks the field up again at each call, so it reads the record as it stands after the last
    // exit step.
    db::Field& f(const char* nome) { return d->Titulo().fieldByName(QLatin1String(nome)); }
    /// Types into an edit and moves on, as the user does; the edit's exit runs.
    void digita(QWidget* edit, const QString& texto, QWidget* proximo)
    {
        // Selecting and deleting comes before typing, so an empty `texto` clears the field instead
        // of leaving the old value.
        edit->setFocus();
        // `edit` has to be a QLineEdit or derive from it, since the cast is used without a check.
        qobject_cast<QLineEdit*>(edit)->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, texto);
        // Moving the focus is what triggers the exit step, so `proximo` must be another control
        // that can take it. Processing events afterwards lets a focus change posted by that step,
        // such as a return to the refused field, happen before the test looks.
        proximo->setFocus();
        QApplication::processEvents();
    }
    QString ultima() const { return mensagens().isEmpty() ? QString() : mensagens().last(); }
    TF_Titulo_Pagar* lista = nullptr;
    TF_Titulo_Pagar_Detalhe* d = nullptr;
};

} // namespace

TEST_F(Campos, HeaderExitsCheckAndFillTheTitle)
{
    novo([&] {
        EXPECT_EQ(d->Titulo().state(), db::DataSet::State::Insert);
        // Title number: accents and symbols the bank files cannot carry.
        digita(d->DBEdit1, QStringLiteral("ÃÇ$1"), d->DBEdit2);
        // Ã loses its accent, Ç stays and $ becomes a dot, so the clean-up runs on leaving the
        // field and its result reaches the record.
        EXPECT_EQ(f("NUMERO_TITULO").asString(), QStringLiteral("AÇ.1"));

        // Species among the user's own only.
        digita(d->DBEdit15, QStringLiteral("rec"), d->DBEdit1);
        EXPECT_EQ(ultima(), QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"));
        // A refused species must leave neither its code nor a description behind, or the title
        // could be saved with it.
        EXPECT_TRUE(f("CODIGO_ESPECIE").isNull());
        EXPECT_TRUE(f("DESCRICAO_ESPECIE_TITULO").isNull());
        EXPECT_TRUE(d->DBEdit15->hasFocus()) << "the focus stays in the species";
        // Typed in lower case, the code still finds its species.
        digita(d->DBEdit15, QStringLiteral("tit"), d->DBEdit1);
        EXPECT_EQ(f("DESCRICAO_ESPECIE_TITULO").asString(), QStringLiteral("Título"));

        // Companies: only the permitted ones.
        digita(d->DBEdit20, QStringLiteral("3"), d->DBEdit15);
        // A refused company arrives as an error and not as a message. The list keeps growing, so 1
        // here and 2 after the second company field also show that the permitted company between
        // them raised nothing.
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors.last(), QStringLiteral("Empresa não permitida!"));
        EXPECT_TRUE(d->DBEdit20->hasFocus());
        digita(d->DBEdit20, QStringLiteral("2"), d->DBEdit15);
        EXPECT_EQ(f("RAZAO_SOCIAL_EMPRESA").asString(), QStringLiteral("Quarnfield Comercio S.A."));
        digita(d->DBEdit13, QStringLiteral("3"), d->DBEdit15);
        EXPECT_EQ(errors.size(), 2);
        digita(d->DBEdit13, QStringLiteral("1"), d->DBEdit15);
        EXPECT_EQ(f("RAZAO_SOCIAL_LOCAL").asString(), QStringLiteral("Orvalis Alimentos Ltda"));

        // Suppliers: unknown, of an inactive entity, blocked, valid.
        digita(d->DBEdit2, QStringLiteral("99"), d->DBEdit1);
        // An unknown code only leaves the name empty, while the inactive and blocked suppliers
        // that follow bring up a message.
        EXPECT_TRUE(f("RAZAO_SOCIAL_FORNECEDOR").isNull());
        digita(d->DBEdit2, QStringLiteral("12"), d->DBEdit1);
        EXPECT_EQ(ultima(), QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                                           "Cadastro de Entidades! "));
        digita(d->DBEdit2, QStringLiteral("13"), d->DBEdit1);
        ASSERT_FALSE(script->requests().isEmpty());
        EXPECT_EQ(script->requests().last().caption, QStringLiteral("Fornecedor bloqueado"));
        EXPECT_EQ(ultima(), QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"));
        EXPECT_EQ(f("RAZAO_SOCIAL_FORNECEDOR").asString(), QStringLiteral("Bloqueada Transportes Ltda"))
            << "the name is shown before the refusal";
        EXPECT_TRUE(d->DBEdit2->hasFocus());
        // A valid supplier after the refusals shows that the field recovers and that the name and
        // registration number are replaced.
        digita(d->DBEdit2, QStringLiteral("10"), d->DBEdit1);
        EXPECT_EQ(f("RAZAO_SOCIAL_FORNECEDOR").asString(), QStringLiteral("Fornecedora Ação Ltda"));
        EXPECT_EQ(f("CGC_FORNECEDOR").asString(), QStringLiteral("12345678000195"));

        // Bank holding the title.
        digita(d->DBEdit10, QStringLiteral("237"), d->DBEdit11);
        EXPECT_EQ(f("NOME_BANCO").asString(), QStringLiteral("Banco Bradesco S.A."));
    });
}

TEST_F(Campos, F3InACodeEditPressesItsLookupButton)
{
    novo([&] {
        QStringList oferecidas;
        // The lookup dialog is created only when F3 is pressed, so the handler is registered by
        // the window's name. It notes the codes offered before choosing one, since pressing OK
        // closes the dialog.
        test::quandoModal(QStringLiteral("F_PesquisaGlobal"), [&oferecidas](QWidget* w) {
            auto* p = static_cast<TF_PesquisaGlobal*>(w);
            for (p->Query->first(); !p->Query->eof(); p->Query->next())
                oferecidas << p->Query->fieldByName(QStringLiteral("Código")).asString();
            ASSERT_TRUE(p->Query->locate(QStringLiteral("Código"), QStringLiteral("TIT")));
            p->B_OK->Click();
        });
        d->DBEdit15->setFocus();
        QTest::keyClick(d->DBEdit15, Qt::Key_F3);
        QApplication::processEvents();
        EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("DUP"), QStringLiteral("NF"), QStringLiteral("TIT")}))
            << "only the species granted to the user";
        EXPECT_EQ(f("CODIGO_ESPECIE").asString(), QStringLiteral("TIT"));
        // The lookup returns just the code; the description shows that the same exit step ran as
        // after typing.
        EXPECT_EQ(f("DESCRICAO_ESPECIE_TITULO").asString(), QStringLiteral("Título")) << "the exit step ran";

        // The favoured party's button answers F3 only while enabled; without
        // a supplier, pressing it asks for one.
        d->PageControl1->setActivePage(d->tbFavorecido);
        // The tab must be showing before an edit on it can take the focus, and F3 has to reach the
        // edit that has it.
        QApplication::processEvents();
        d->edtFavorecido->setFocus();
        d->btnFavorecido->setEnabled(false);
        // Comparing counts catches a message with any text, which looking at the last one would
        // not.
        const int antes = int(mensagens().size());
        QTest::keyClick(d->edtFavorecido, Qt::Key_F3);
        EXPECT_EQ(mensagens().size(), antes) << "the disabled button was not pressed";
        d->btnFavorecido->setEnabled(true);
        QTest::keyClick(d->edtFavorecido, Qt::Key_F3);
        EXPECT_EQ(ultima(), QStringLiteral("Informe o Fornecedor!"));
    });
}

TEST_F(Campos, FavouredPartyThroughTheSuppliersAccounts)
{
    novo([&] {
        d->PageControl1->setActivePage(d->tbFavorecido);
        QApplication::processEvents();
        QTest::mouseClick(d->btnFavorecido, Qt::LeftButton);
        EXPECT_EQ(ultima(), QStringLiteral("Informe o Fornecedor!"));

        // Written straight to the field, so the supplier edit's own exit checks stay out of this
        // test.
        d->Titulo().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsInteger(10);
        // The favoured party is looked up among the accounts of supplier 10, and the bank, branch
        // and account number come from the account found.
        digita(d->edtFavorecido, QStringLiteral("14"), d->btnFavorecido);
        EXPECT_EQ(f("RAZAO_FAVORECIDO").asString(), QStringLiteral("José da Silva Araújo"));
        EXPECT_EQ(f("BANCO_FAV").asString(), QStringLiteral("237-Banco Bradesco S.A."));
        EXPECT_EQ(f("CODIGO_AGENCIA_FAV").asString(), QStringLiteral("3456-7"));
        EXPECT_EQ(f("CONTA_CORRENTE_FAV").asString(), QStringLiteral("112233-0"));
        EXPECT_EQ(d->lblCNPJ->text(), QStringLiteral("CPF"));
        // The label and the mask follow the kind of party: party 14 is a person with a CPF, and
        // party 15 a company with a CNPJ. Going from one to the other shows that both are switched
        // and not just set once.
        EXPECT_EQ(d->txtCNPJ->editMask(), QStringLiteral("999.999.999-99;0;_"));

        digita(d->edtFavorecido, QStringLiteral("15"), d->btnFavorecido);
        EXPECT_EQ(f("RAZAO_FAVORECIDO").asString(), QStringLiteral("Favorecida O'Brien Ltda"));
        EXPECT_EQ(d->lblCNPJ->text(), QStringLiteral("CNPJ"));
        EXPECT_EQ(d->txtCNPJ->editMask(), QStringLiteral("99.999.999/9999-99;0;_"));
        EXPECT_TRUE(d->grab().save(imagem(QStringLiteral("detalhe_favorecido"))));

        // A party that has no account of the title's supplier.
        digita(d->edtFavorecido, QStringLiteral("11"), d->btnFavorecido);
        // Party 11 follows a valid one on purpose: the five fields still hold the data of party 15
        // and have to be emptied, or the title would pay an account that does not match its code.
        EXPECT_EQ(ultima(), QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"));
        EXPECT_EQ(script->requests().last().icon, MessageIcon::Warning);
        for (const char* c : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
            EXPECT_TRUE(f(c).isNull()) << c;
    });
}

TEST_F(Campos, AmountExitsTieChargesAndDiscountsTogether)
{
    novo([&] {
        // The value comes first because the percentages are worked out on it: 2 % of 1000 gives a
        // fine of 20.
        digita(d->DBEdit7, QStringLiteral("1000"), d->dbMultaPerc);
        digita(d->dbMultaPerc, QStringLiteral("2"), d->DBEdit8);
        EXPECT_DOUBLE_EQ(f("MULTA").asFloat(), 20);

        // Mora and interest exclude each other.
        digita(d->DBEdit12, QStringLiteral("15"), d->dbEdtTaxaBoleto);
        // 0,1 % of 1000 is 1 per day. The interest of 15 typed just before must drop to 0, and
        // typing 7 afterwards clears both the daily amount and its percentage.
        digita(d->dbMoraPerc, QStringLiteral("0,1"), d->DBEdit9);
        EXPECT_DOUBLE_EQ(f("MORA_DIARIA").asFloat(), 1);
        EXPECT_DOUBLE_EQ(f("VALOR_JUROS").asFloat(), 0);
        digita(d->DBEdit12, QStringLiteral("7"), d->dbEdtTaxaBoleto);
        EXPECT_DOUBLE_EQ(f("MORA_DIARIA").asFloat(), 0);
        EXPECT_DOUBLE_EQ(f("JUROS_MORA").asFloat(), 0);

        // A discount and a daily discount exclude each other; leaving the
        // discount leads on to its kind and its date.
        const QString data = hoje.addDays(5).toString(QStringLiteral("dd/MM/yyyy"));
        // Both due dates are set directly: the limit date of the discount is checked against them,
        // and without them the net value below could not count as not yet due.
        d->Titulo().fieldByName(QStringLiteral("DATA_VENCIMENTO")).setAsDate(hoje.addDays(10));
        d->Titulo().fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).setAsDate(hoje.addDays(10));
        digita(d->DBCalcEditDesconto, QStringLiteral("5"), d->DBEdit16);
        // The exit step overrides the focus that `digita` gave to the daily discount and sends it
        // to the kind of discount.
        EXPECT_TRUE(d->DBComboBox1->hasFocus()) << "on to the discount kind";
        d->DBDateEdit4->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(d->DBDateEdit4->isEnabled());
        digita(d->DBDateEdit4, data, d->DBEdit16);
        EXPECT_EQ(f("DATA_DESCONTO").asDate(), hoje.addDays(5));
        digita(d->DBEdit16, QStringLiteral("2"), d->DBEdit14);
        // The daily discount removes the fixed one together with its date, so no limit date
        // remains without a discount.
        EXPECT_DOUBLE_EQ(f("DESCONTO").asFloat(), 0);
        EXPECT_TRUE(f("DATA_DESCONTO").isNull());
        digita(d->DBCalcEditDesconto, QStringLiteral("5"), d->DBEdit16);
        EXPECT_DOUBLE_EQ(f("DESCONTO_DIARIO").asFloat(), 0);

        // The net value follows: not yet due, so value + interest − 5 % discount.
        d->DBDateEdit4->setFocus();
        // The limit date is typed a second time, as the daily discount cleared it a few steps
        // earlier.
        QApplication::processEvents();
        digita(d->DBDateEdit4, data, d->DBEdit9);
        digita(d->DBEdit9, QStringLiteral("0"), d->DBEdit12);
        // 5 % of 1000 is 50, so 957 is left. The fine of 20 is still in the record but does not
        // count, since the title falls due in ten days.
        EXPECT_DOUBLE_EQ(f("VALOR_LIQUIDO").asFloat(), 1000 + 7 - 50);

        // A discount date after the due date is refused and cleared.
        digita(d->DBDateEdit4, hoje.addDays(11).toString(QStringLiteral("dd/MM/yyyy")), d->DBEdit16);
        // The due date is ten days ahead and the limit eleven, one day too late. On day ten or
        // before it would be accepted.
        EXPECT_EQ(ultima(), QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de "
                                           "Vencimento do Título!"));
        EXPECT_TRUE(f("DATA_DESCONTO").isNull());

        // The due date is required.
        d->Titulo().fieldByName(QStringLiteral("DATA_VENCIMENTO")).clear();
        // Entering and leaving the date without typing is enough, because the check belongs to the
        // exit and not to a change.
        d->DBDateEdit3->setFocus();
        d->DBEdit4->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(ultima(), QStringLiteral("Atenção! Informe a data de vencimento! "));
        EXPECT_TRUE(d->DBDateEdit3->hasFocus());
        // Put back so that the missing date does not interfere with the currency steps that
        // follow.
        d->Titulo().fieldByName(QStringLiteral("DATA_VENCIMENTO")).setAsDate(hoje.addDays(10));

        // A foreign currency shows its quote and the exchange closing.
        digita(d->DBEdit4, QString(), d->DBEdit7);
        EXPECT_EQ(ultima(), QStringLiteral("Moeda Inválida"));
        EXPECT_TRUE(d->DBEdit4->hasFocus());
        digita(d->DBEdit4, QStringLiteral("3"), d->DBEdit7);
        EXPECT_TRUE(d->Label45->isVisible());
        EXPECT_TRUE(d->pnlFechamentoCambio->isVisible());
        // Only the end of the text is compared, which is where the day's quote stands, with three
        // decimals.
        EXPECT_TRUE(f("COTACAO_DIA").asString().endsWith(QStringLiteral(" - 6,100"))) << f("COTACAO_DIA").asString();
        // A closing rate is planted so that going back to currency 1 has something to remove;
        // otherwise the 0 expected below would prove nothing.
        d->Titulo().fieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO")).setAsFloat(6.05);
        digita(d->DBEdit4, QStringLiteral("1"), d->DBEdit7);
        EXPECT_FALSE(d->Label45->isVisible());
        EXPECT_FALSE(d->pnlFechamentoCambio->isVisible());
        EXPECT_DOUBLE_EQ(f("VALOR_FECHAMENTO_CAMBIO").asFloat(), 0) << "a national title has no closing rate";
        digita(d->DBEdit4, QStringLiteral("2"), d->DBEdit7);
        EXPECT_FALSE(d->Label45->isVisible()) << "the first foreign currency shows no day's quote";
        // Currency 2 differs from currency 3 only in the quote label; the closing panel appears
        // for both.
        EXPECT_TRUE(d->pnlFechamentoCambio->isVisible());

        // A new title in a foreign currency gets its national value from today's quote.
        digita(d->DBEdit7, QStringLiteral("100"), d->dbMultaPerc);
        // Currency 2 is still selected and its quote of the day is 5.25, so 100 × 5.25 = 525 is
        // the national value, while the total stays in the title's own currency.
        EXPECT_DOUBLE_EQ(f("VALOR_TITULO").asFloat(), 525);
        EXPECT_DOUBLE_EQ(f("VALOR_TOTAL").asFloat(), 100);
    });
}
