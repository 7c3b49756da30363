/*
 * Drives the payable list and its detail screen with clicks to check the rules for a title's cost
 * lines: which account and cost object a line may carry, who may add or delete lines, and when an
 * entry invoice locks them. Each test hands an action to one helper, which opens the list, locates
 * a title, runs the action inside the modal detail and leaves without saving the title. Questions
 * and messages go through a shared script, so an answer must be set before the click that raises
 * its question. Results are read from the messages, the fields or the cost table in the database.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "tests/payables/telafixture.h"

#include <QTest>

using namespace skorv;
using namespace skorv::ui;
using skorv::test::whenModal;

namespace {

class Custo : public test::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        executa(test::leDados("parte2.sql"));
    }
    void TearDown() override
    {
        // The form goes first, before the base class takes down what it set up. Deleting a null
        // pointer does nothing, which covers a test that failed before the list was created.
        delete lista;
        TelaTest::TearDown();
    }
    /// Runs `naTela` with the detail open on `chave` to change it, then closes it without saving.
    void naTela(int chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& acao)
    {
        // A test may call this helper several times, and the form of the preceding call is still
        // held here.
        delete lista;
        lista = Form::create<TF_Titulo_Pagar>();
        lista->Show();
        // A click toggles, so a box already ticked is skipped. The point lies six pixels from the
        // left edge at mid height, where the box itself is drawn, because the centre of a wide
        // check box can fall beyond its label and miss.
        for (CheckBox* c : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3})
            if (!c->isChecked())
                QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        QTest::mouseClick(lista->B_Pesquisa, Qt::LeftButton);
        ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
        TF_Titulo_Pagar_Detalhe* d = lista->F_Titulo_Pagar_Detalhe;
        // The action is handed over before B_Altera is clicked, because that click does not return
        // until the modal detail is closed.
        whenModal(d, [&] {
            // Clearing here drops whatever was raised while the list and the detail opened, so the
            // action sees only its own messages.
            script->clear();
            acao(*d);
            // Pending changes to the title are discarded and the answer is set before B_Sair is
            // clicked, so that no question can hold the modal detail open.
            d->Titulo().cancelUpdates();
            script->answer(mrNo);
            d->B_Sair->Click();
        });
        lista->B_Altera->Click();
        lista->Close();
    }
    // Gives the stored lines of a title as one text, for example "3.1.01/ADM=600.00
    // 3.1.02/FAB=400.00". A line without a cost object shows "-": joining a null would make the
    // whole entry null, and string_agg would leave it out. Ordering by account and amount keeps
    // the text stable.
    QString linhas(int chave)
    {
        return gravado(QStringLiteral("select string_agg(codigo_empenho || '/' || coalesce(codigo_objeto_custo, '-') || '='"
                                      " || valor, ' ' order by codigo_empenho, valor) from skorv_fin.custo_titulo_pagar"
                                      " where sequencial_titulo_pagar = %1")
                           .arg(chave));
    }
    TF_Titulo_Pagar* lista = nullptr;
};

TEST_F(Custo, VerificacoesAntesDeGravarALinha)
{
    struct Caso {
        const char* nome;
        bool unificado;
        bool metodoC;
        const char* empenho;
        const char* objeto;
        const char* mensagem; ///< empty: the line is written
    };
    // The order of the checks shows in which message comes first. Account 3.1.01 with object FAB
    // is stopped by the user's object check, but under METODO_C the same pair gets past it and is
    // stopped by the link between account and object.
    const Caso casos[] = {
        {"empenho e objeto do usuário", false, false, "3.1.01", "ADM", ""},
        {"objeto de outro empenho", false, false, "3.1.01", "FAB",
         "Objeto Custo Inexistente ou não permitido para o usuário!"},
        {"sem objeto não há vínculo", false, false, "3.1.01", nullptr,
         "Empenho não cadastrado ou não permitido para o objeto de custo!"},
        {"METODO_C pula as do usuário", false, true, "3.1.01", "FAB",
         "Empenho não cadastrado ou não permitido para o objeto de custo!"},
        {"grupo de receitas", false, false, "4.1.01", "ADM",
         "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
        {"conta com um só objeto", true, false, "3.1.02", "FAB", ""},
        {"objeto fora da conta", true, false, "3.1.01", "VEN",
         "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no "
         "Plano de Contas Unificado, aba Objeto Custo!"},
        {"conta sintética", true, false, "3.1", nullptr,
         "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The settings are stored before the detail opens; the flag held by the line editor is set
        // separately below, so both agree for the case.
        executa(QStringLiteral("update skorv.config_skorv set plano_contas_unificado = %1, calculo_faturamento = %2")
                    .arg(c.unificado ? 1 : 0)
                    .arg(c.metodoC ? QStringLiteral("'METODO_C'") : QStringLiteral("null")));
        script->clear();
        naTela(20, [&](TF_Titulo_Pagar_Detalhe& d) {
            auto* editor = d.findChild<TF_Titulo_Pagar_Detalhe_Custo*>();
            // A failed ASSERT leaves only this lambda, so the helper still closes the detail
            // afterwards.
            ASSERT_NE(editor, nullptr);
            editor->plano_contas_unificado = c.unificado ? 1 : 0;
            db::Query& q = *d.Q_Custo_Titulo_Pagar;
            q.append();
            EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR")).asFloat(), 0) << "the lines already cover the title";
            q.fieldByName(QStringLiteral("VALOR")).setAsFloat(10);
            q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsString(QLatin1String(c.empenho));
            if (c.objeto)
                q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsString(QLatin1String(c.objeto));
            // Setting the field from code does not pass through the editor's controls, so its
            // account check is called by hand for the unified plan.
            if (c.unificado)
                editor->verifica_conta_contabil(QLatin1String(c.empenho));
            bool gravou = true;
            try {
                // A refused line shows its message and then aborts the post with EAbort. The row
                // is still being inserted at that point, so cancel is needed before the query can
                // be used further.
                q.post();
            } catch (const EAbort&) {
                gravou = false;
                q.cancel();
            }
            EXPECT_EQ(gravou, qstrlen(c.mensagem) == 0);
            // value(0) gives an empty text when there are no messages, so the accepted cases also
            // prove that nothing was shown.
            EXPECT_EQ(mensagens().value(0), QString::fromUtf8(c.mensagem));
            // Accepted lines are dropped here, so each case starts from the same two lines of
            // title 20.
            q.cancelUpdates();
        });
    }
}

TEST_F(Custo, PermissaoAvisoDeExclusaoTravaDaNotaETabela)
{
    executa(QStringLiteral("update skorv_rh.funcionario set permite_excluir_distrib_fin = 0"));
    naTela(20, [&](TF_Titulo_Pagar_Detalhe& d) {
        d.b_adiciona->click();
        EXPECT_EQ(mensagens().last(), QStringLiteral("Usuário não possui permissão para adicionar a Distribuição Financeira !"));
        d.b_exclui->click();
        EXPECT_EQ(mensagens().last(), QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira !"));
    });
    EXPECT_EQ(linhas(20), QStringLiteral("3.1.01/ADM=600.00 3.1.02/FAB=400.00"));

    executa(QStringLiteral("update skorv_rh.funcionario set permite_excluir_distrib_fin = 1"));
    naTela(20, [&](TF_Titulo_Pagar_Detalhe& d) {
        // The first line is the one of 600. Without it only the 400 line is left, hence the 600
        // reported as missing.
        d.Q_Custo_Titulo_Pagar->first();
        script->answer(mrYes);
        d.b_exclui->click();
        EXPECT_EQ(mensagens().last(), QStringLiteral("Atenção! Faltam 600 a serem distribuídos na apuração dos custos!!!"));

        d.PageControl1->setActivePage(d.TabSheet2);
        d.Edit2->setFocus();
        d.Edit2->setText(QStringLiteral("1"));
        // Moving the focus away from Edit2 is what makes the screen look up table 1 and show its
        // name.
        d.DBGrid2->setFocus();
        EXPECT_EQ(d.Label44->text(), QStringLiteral("Rateio administrativo"));
        // The question is declined once and then accepted; the lines read afterwards show the
        // table applied a single time.
        script->answer(mrNo);
        d.findChild<SpeedButton*>(QStringLiteral("SpeedButton5"))->click();
        EXPECT_EQ(mensagens().last(), QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela Rateio "
                                                     "administrativo?"));
        script->answer(mrYes);
        d.findChild<SpeedButton*>(QStringLiteral("SpeedButton5"))->click();
    });
    // The 400 line that stayed is joined by 600 and 400 from the table. The helper closed the
    // detail without saving the title, so these line changes do not wait for the title's own save.
    EXPECT_EQ(linhas(20), QStringLiteral("3.1.01/ADM=600.00 3.1.02/FAB=400.00 3.1.02/FAB=400.00"))
        << "the deleted line gone, the table's two lines added";

    // Lines of a title that follows its entry invoice's distribution are locked.
    executa(QStringLiteral("update skorv.config_skorv set data_sistema_custo_ne = current_date - 30"));
    naTela(21, [&](TF_Titulo_Pagar_Detalhe& d) {
        const QString trava = QStringLiteral("Operação não permitida ! Para ajustar a Distribuição Financeira de "
                                             "Títulos originados de Notas de Entrada, é necessário ajustar a "
                                             "Distribuição Financeira da Nota!");
        db::Query& q = *d.Q_Custo_Titulo_Pagar;
        q.first();
        EXPECT_THROW(q.deleteRecord(), EAbort);
        EXPECT_EQ(mensagens().last(), trava);
        // The change to 299 is posted without an exception, while changing the object aborts.
        // cancel leaves the refused edit and cancelUpdates then drops the accepted amount.
        q.edit();
        q.fieldByName(QStringLiteral("VALOR")).setAsFloat(299);
        q.post();
        q.edit();
        q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsString(QStringLiteral("FAB"));
        EXPECT_THROW(q.post(), EAbort) << "the amount may change, the destination not";
        q.cancel();
        q.cancelUpdates();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Custo, TelaDaLinha)
{
    naTela(20, [&](TF_Titulo_Pagar_Detalhe& d) {
        auto* editor = d.findChild<TF_Titulo_Pagar_Detalhe_Custo*>();
        // Two modal windows are nested here: the editor's callback is registered from inside the
        // detail's action, before b_modifica opens the editor. Nothing is compared; the test
        // passes if both windows open, are saved as pictures and close.
        whenModal(editor, [&] {
            editor->grab().save(imagem(QStringLiteral("payables_custo_linha")));
            script->answer(mrNo);
            editor->B_Sair->Click();
        });
        d.b_modifica->click();
        d.PageControl1->setActivePage(d.TabSheet2);
        d.grab().save(imagem(QStringLiteral("payables_detalhe_distribuicao")));
    });
}

} // namespace
