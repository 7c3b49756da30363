/*
 * Checks the title detail screen as opened from an exchange contract: saving a new title, refusing
 * an incomplete one, the question asked at closing, the fields locked by a title's condition, and
 * the saves that must leave no trace when they fail. SetUp stores the contract and resets the
 * settings that tests change. Helpers open the screen for a new or an existing title and run a
 * callback on it; the callback edits through the controls or the dataset and then saves or leaves.
 * Outcomes are read back from the database, and from the lists of messages and errors, which keep
 * growing until they are cleared.
 */
#include "tests/payables/telafixture.h"

#include "platform/ui/controlclass.h"

#include <QTest>

using namespace skorv;
using namespace skorv::ui;
using test::ContratoCambio;

namespace {

class Detalhe : public test::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        // Approval, the cost start date and the change permission are put back to neutral values,
        // since tests switch them on; a test that needs one sets it itself. The contract may
        // already exist, which ON CONFLICT lets pass.
        executa(QStringLiteral(
            "INSERT INTO skorv_fin.contrato_cambio (id_contrato_cambio, numero_contrato, codigo_empresa) "
            "VALUES (40, 'ACC-2024/40', 1) ON CONFLICT DO NOTHING; "
            "UPDATE skorv.config_skorv SET aprovacao_pagamento = 0, data_sistema_custo_ne = NULL; "
            "UPDATE skorv_fin.parametros SET altera_titulo_pagar = 0; "
            "DELETE FROM skorv.log_skorv"));
        dono = new QWidget;
    }
    void TearDown() override
    {
        delete dono;
        TelaTest::TearDown();
    }
    static db::Field& f(TF_Titulo_Pagar_Detalhe& d, const char* nome)
    {
        return d.Titulo().fieldByName(QLatin1String(nome));
    }
    /// Types into a data-aware edit and leaves it, as the user does.
    static void digita(QWidget* edit, const QString& texto, QWidget* proximo)
    {
        edit->setFocus();
        auto* e = qobject_cast<QLineEdit*>(edit);
        e->selectAll();
        QTest::keyClicks(edit, texto);
        proximo->setFocus();
    }
    /// Closes as the user does; the close runs once the click's handler is done.
    static void sai(TF_Titulo_Pagar_Detalhe& d)
    {
        QTest::mouseClick(d.B_Sair, Qt::LeftButton);
        QApplication::processEvents();
    }
    /// A value typed into the title: the row goes into edit first, as a control puts it.
    static void muda(TF_Titulo_Pagar_Detalhe& d, const char* campo, const QVariant& valor)
    {
        // Calling edit on a row already being edited or inserted is avoided, so several fields can
        // be changed one after another.
        if (!d.editandoTitulo())
            d.Titulo().edit();
        f(d, campo).setValue(valor);
    }
    /// The control's own enabled state (a disabled panel around it aside).
    static bool habilitado(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }
    QString contagem(const QString& where)
    {
        return gravado(QStringLiteral("select count(*) from skorv_fin.titulo_pagar where ") + where);
    }
    QWidget* dono = nullptr;
    // The values must match the contract row inserted in SetUp. The last one, 10, comes back as
    // the supplier of the saved title.
    const ContratoCambio contrato{40, QStringLiteral("ACC-2024/40"), 1, 10};
};

} // namespace

TEST_F(Detalhe, NewContractTitleIsSavedEndToEnd)
{
    // The key stays at zero unless the helper returns one, so the check after the dialog also
    // catches a save that never took place.
    double chave = 0;
    chave = test::NovoTituloDoContrato(dono, contrato, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_EQ(d.Titulo().state(), db::DataSet::State::Insert);
        EXPECT_FALSE(d.B_Novo->isVisible()) << "no new title for contract origin";
        EXPECT_FALSE(d.Novo1->isEnabled());
        EXPECT_TRUE(d.Novo1->shortcut().isEmpty());
        EXPECT_FALSE(d.b_parcela->isVisible());
        EXPECT_EQ(d.RG_Origem->itemIndex(), 1) << "Contratos";
        EXPECT_EQ(d.PageControl1->activePage(), d.TabSheet1);
        d.DBDateEdit3->setFocus();
        digita(d.DBEdit7, QStringLiteral("1234,56"), d.dbMultaPerc);
        digita(d.dbMultaPerc, QStringLiteral("2"), d.DBEdit8);
        // 2 % of 1234.56 is 24.6912. The field keeps all four decimals, while the column read back
        // below holds 24.69.
        EXPECT_DOUBLE_EQ(f(d, "MULTA").asFloat(), 24.6912) << "fine from its percentage";
        // These three are emptied on purpose: the save must fill them in, and they come back as
        // ".", 0.0000 and 0.00.
        f(d, "NUMERO_TITULO_BANCO").clear();
        f(d, "MORA_DIARIA").clear();
        f(d, "DESPESAS").clear();
        QTest::mouseClick(d.B_Grava, Qt::LeftButton);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QStringLiteral(" | "));
    ASSERT_GT(chave, 0);
    // concat_ws skips nulls, so a column left null would shorten the text and fail the comparison.
    // The two times at 00:00:00 show that the dates are stored without a time of day.
    EXPECT_EQ(gravado(QStringLiteral(
                  "select concat_ws('|', numero_titulo, origem, id_contrato_cambio, codigo_fornecedor, valor, multa, "
                  "mora_diaria, despesas, numero_titulo_banco, to_char(data_emissao, 'HH24:MI:SS'), "
                  "to_char(data_vencimento, 'HH24:MI:SS'), usuario_criacao, modalidade_pagamento, codigo_empresa_local) "
                  "from skorv_fin.titulo_pagar where sequencial_titulo_pagar = %1")
                  .arg(chave)),
              QStringLiteral("ACC-2024/40-1|T|40|10|1234.56|24.69|0.0000|0.00|.|00:00:00|00:00:00|FINANCEIRO|00|1"));
}

TEST_F(Detalhe, EmptyNumberOrSpeciesIsRefusedAndNothingIsWritten)
{
    struct Caso {
        const char* campo;
        const char* mensagem;
    };
    // Each case fills the value and empties one required field, so the refusal can only come from
    // that field. An empty species is answered with the message for a species not permitted to the
    // user.
    for (const Caso c : {Caso{"NUMERO_TITULO", "Numero do Titulo Precisa Ser Preenchido !"},
                         Caso{"CODIGO_ESPECIE", "Espécie de Título não permitida para o usuário! Por favor, verifique!"}}) {
        SCOPED_TRACE(c.campo);
        script->clear();
        test::NovoTituloDoContrato(dono, contrato, [&](TF_Titulo_Pagar_Detalhe& d) {
            f(d, "VALOR").setAsFloat(10);
            f(d, c.campo).clear();
            QTest::mouseClick(d.B_Grava, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible()) << "the editor stays open";
            // The refused title is still pending and leaving asks about it, so the answer that
            // discards it is set before closing.
            script->answer(mrNo);
            sai(d);
        });
        ASSERT_GE(mensagens().size(), 1);
        // The refusal comes before anything asked at closing, so it is the first entry, and the
        // icon is taken from that same entry.
        EXPECT_EQ(mensagens()[0], QString::fromUtf8(c.mensagem));
        EXPECT_EQ(script->requests()[0].icon, MessageIcon::Error);
        EXPECT_EQ(contagem(QStringLiteral("id_contrato_cambio = 40")), QStringLiteral("0"));
    }
}

TEST_F(Detalhe, CloseQuestionYesSavesNoDiscardsCancelStays)
{
    // Yes saves.
    test::AlteraTituloDoContrato(dono, 1, false, [&](TF_Titulo_Pagar_Detalhe& d) {
        muda(d, "OBSERVACAO", QStringLiteral("conferido com o fornecedor"));
        script->answer(mrYes);
        sai(d);
    });
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    EXPECT_EQ(gravado(QStringLiteral("select observacao from skorv_fin.titulo_pagar where sequencial_titulo_pagar = 1")),
              QStringLiteral("conferido com o fornecedor"));

    // Cancel keeps the editor open with the typed value; No then discards it.
    script->clear();
    // The editor is left twice in one session. Each attempt asks once, which makes two messages,
    // and the stored value must still be 1500.00 instead of the 9999 typed.
    test::AlteraTituloDoContrato(dono, 1, false, [&](TF_Titulo_Pagar_Detalhe& d) {
        muda(d, "VALOR", 9999.0);
        script->answer(mrCancel);
        sai(d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_DOUBLE_EQ(f(d, "VALOR").asFloat(), 9999);
        script->answer(mrNo);
        sai(d);
    });
    EXPECT_EQ(mensagens().size(), 2);
    EXPECT_EQ(gravado(QStringLiteral("select valor from skorv_fin.titulo_pagar where sequencial_titulo_pagar = 1")),
              QStringLiteral("1500.00"));

    // Closing after a save asks nothing.
    script->clear();
    // The callback ends with the save and does not call sai. No message may appear, and the count
    // of 1 shows that the title was really written.
    test::NovoTituloDoContrato(dono, contrato, [&](TF_Titulo_Pagar_Detalhe& d) {
        f(d, "VALOR").setAsFloat(10);
        QTest::mouseClick(d.B_Grava, Qt::LeftButton);
    });
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QStringLiteral(" | "));
    EXPECT_EQ(contagem(QStringLiteral("id_contrato_cambio = 40")), QStringLiteral("1"));
}

TEST_F(Detalhe, ChangeFromTheContractLocksPanelAndDocumentOfAnAutomaticTitle)
{
    for (const bool automatico : {false, true}) {
        SCOPED_TRACE(automatico);
        // Title 1 is opened twice, first as an ordinary title and then as an automatic one. The
        // panel is disabled both times, so the difference has to be read from each control's own
        // state.
        test::AlteraTituloDoContrato(dono, 1, automatico, [&](TF_Titulo_Pagar_Detalhe& d) {
            EXPECT_FALSE(d.Panel1->isEnabled());
            EXPECT_EQ(d.AtivaOuDesativa, !automatico);
            EXPECT_EQ(d.B_Grava->isVisible(), !automatico);
            EXPECT_FALSE(d.B_Novo->isEnabled());
            EXPECT_FALSE(d.b_parcela->isVisible());
            EXPECT_FALSE(d.Grava1->isVisible());
            EXPECT_EQ(skorv::ui::isReadOnly(d.DBEdit1), automatico);
            EXPECT_EQ(skorv::ui::isReadOnly(d.edmObservacao), automatico);
            EXPECT_EQ(habilitado(d.DBDateEdit2), !automatico);
            // Opening must not put the row into edit; this is why leaving straight away asks
            // nothing.
            EXPECT_EQ(d.Titulo().state(), db::DataSet::State::Browse);
            sai(d);
        });
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QStringLiteral(" | "));
    }
}

TEST_F(Detalhe, ApprovalTaxationAndCurrencyLocks)
{
    // Title 13 is not approved but carries an entry taxation, so its locks come from that alone.
    // Title 14 is approved like title 11 but has origin P, which shows that a forecast escapes the
    // approval lock.
    executa(QStringLiteral(
        "UPDATE skorv.config_skorv SET aprovacao_pagamento = 1; "
        "INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, "
        "numero_titulo, sequencial_especie_titulo, codigo_indice, data_emissao, data_vencimento_original, data_vencimento, "
        "valor, origem, usuario_criacao, situacao_aprovacao, sequencial_tributacao_entrada) VALUES "
        "(13, 1, 1, 10, 'TRIB 13', 1, 1, current_date, current_date + 5, current_date + 5, 80, 'D', 'FINANCEIRO', 'N', 77), "
        "(14, 1, 1, 10, 'PREV 14', 1, 1, current_date, current_date + 5, current_date + 5, 90, 'P', 'FINANCEIRO', 'A', NULL)"));
    // An approved stand-alone title: dates, value and supplier locked, number and observations open.
    test::AlteraTituloDoContrato(dono, 11, false, [&](TF_Titulo_Pagar_Detalhe& d) {
        // The casts give the braced list one element type; the controls belong to different
        // classes, and the loop could not deduce a common one.
        for (QWidget* w : {static_cast<QWidget*>(d.DBDateEdit2), static_cast<QWidget*>(d.DBEdit7),
                           static_cast<QWidget*>(d.DBEdit15), static_cast<QWidget*>(d.DBCalcEditDesconto)})
            EXPECT_FALSE(habilitado(w)) << w->objectName();
        EXPECT_TRUE(habilitado(d.DBEdit1));
        EXPECT_TRUE(habilitado(d.DBEdit4)) << "no payments: currency still open";
        EXPECT_FALSE(skorv::ui::isReadOnly(d.edmObservacao));
        sai(d);
    });
    // The same kind of title as a forecast keeps dates, value and number open.
    test::AlteraTituloDoContrato(dono, 14, false, [&](TF_Titulo_Pagar_Detalhe& d) {
        for (QWidget* w : {static_cast<QWidget*>(d.DBDateEdit2), static_cast<QWidget*>(d.DBEdit7),
                           static_cast<QWidget*>(d.DBEdit15), static_cast<QWidget*>(d.DBEdit1)})
            EXPECT_TRUE(habilitado(w)) << w->objectName();
        EXPECT_FALSE(d.TabSheet6->tabVisible());
        sai(d);
    });
    // From an entry taxation: everything locked but the modality changes, occurrences and observations.
    test::AlteraTituloDoContrato(dono, 13, false, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_TRUE(skorv::ui::isReadOnly(d.DBEdit1));
        EXPECT_FALSE(habilitado(d.DBDateEdit2));
        EXPECT_FALSE(d.b_adiciona->isEnabled());
        EXPECT_FALSE(d.b_exclui->isEnabled());
        EXPECT_TRUE(d.b_modifica->isEnabled());
        EXPECT_TRUE(d.SpeedButton2->isEnabled());
        EXPECT_TRUE(d.b_add_ocorrencia->isEnabled());
        EXPECT_TRUE(d.edmObservacao->isEnabled());
        EXPECT_FALSE(skorv::ui::isReadOnly(d.edmObservacao));
        sai(d);
    });
    // A title with payments keeps its currency, also when it was paid
    // through one of its payment modalities.
    for (const bool pelaModalidade : {false, true}) {
        // The first pass uses payment 1 as loaded. The second ties it to a modality of title 3,
        // and the currency must stay locked on that route too.
        if (pelaModalidade)
            executa(QStringLiteral(
                "INSERT INTO skorv_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,"
                "  modalidade_pagamento, codigo_banco_modalidade) VALUES (961, 3, 300, '01', 341);"
                "UPDATE skorv_fin.pagamento_titulo SET id_titulo_pagar_modalidade = 961 WHERE id_pagamento_titulo = 1"));
        test::AlteraTituloDoContrato(dono, 3, false, [&](TF_Titulo_Pagar_Detalhe& d) {
            EXPECT_FALSE(habilitado(d.DBEdit4)) << pelaModalidade;
            EXPECT_FALSE(habilitado(d.b_indice)) << pelaModalidade;
            EXPECT_TRUE(d.b_imprimir->isEnabled()) << "it has a history to print " << pelaModalidade;
            sai(d);
        });
    }
    // Without the approval workflow an approved title opens without that lock.
    executa(QStringLiteral("UPDATE skorv.config_skorv SET aprovacao_pagamento = 0"));
    test::AlteraTituloDoContrato(dono, 11, false, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_TRUE(habilitado(d.DBEdit7));
        EXPECT_TRUE(habilitado(d.DBDateEdit2));
        sai(d);
    });
    // Nothing was typed into any of these titles, so none of the closings may have asked to save.
    // The list was not cleared in between and covers the whole test.
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QStringLiteral(" | "));
}

TEST_F(Detalhe, CostDistributionMustAddUpToTheCent)
{
    // Three lines of 333.33 add up to 999.99 against a title of 1000, a gap of one cent, which is
    // the smallest that must still be refused.
    executa(QStringLiteral(
        "UPDATE skorv_fin.titulo_pagar SET sequencial_especie_titulo = 3, valor = 1000 WHERE sequencial_titulo_pagar = 1; "
        "INSERT INTO skorv_ger.empenho (codigo_empenho, descricao) VALUES ('3.1.01', 'Material'), ('3.1.02', 'Fretes') "
        "ON CONFLICT DO NOTHING; "
        "INSERT INTO skorv_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, valor) "
        "VALUES (801, 1, '3.1.01', 333.33), (802, 1, '3.1.02', 333.33), (803, 1, '3.1.01', 333.33)"));
    test::AlteraTituloDoContrato(dono, 1, false, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_EQ(d.Q_Custo_Titulo_Pagar->recordCount(), 3);
        EXPECT_EQ(d.DBText12->text(), QStringLiteral("0,01")) << "still to distribute";
        script->answer(mrNo);
        sai(d);
        EXPECT_TRUE(d.isVisible()) << "refused at closing";
        // The correction goes straight to the table while the editor is open: 333.33 + 333.33 +
        // 333.34 = 1000.00. The second attempt can pass only if the total is read again from the
        // database and not taken from the lines loaded at opening.
        executa(QStringLiteral("UPDATE skorv_fin.custo_titulo_pagar SET valor = 333.34 WHERE id_custo_titulo_pagar = 803"));
        sai(d);
    });
    const QStringList m = mensagens();
    ASSERT_GE(m.size(), 1);
    // The totals appear in Brazilian notation, 999,99 and 1.000,00. The whole list is searched
    // because other messages may stand beside this one.
    EXPECT_TRUE(m.contains(QStringLiteral("O total do rateio custo ( 999,99 ) não confere com o \r\nvalor do título ( 1.000,00 ) !")))
        << m.join(QStringLiteral(" | "));
}

TEST_F(Detalhe, AFailedSaveAfterCostGenerationCommitsNothing)
{
    // Invoice 500 is dated yesterday, after the cost start date of a year ago, and has one cost
    // line of 1500; title 1 is tied to it, so saving the title generates its lines from the
    // invoice. The trigger rejects an update only when the number is RECUSADO, which makes the
    // title's own write fail on demand.
    executa(QStringLiteral(
        "UPDATE skorv.config_skorv SET data_sistema_custo_ne = current_date - 365; "
        "INSERT INTO skorv_ger.empenho (codigo_empenho, descricao) VALUES ('3.1.01', 'Material') ON CONFLICT DO NOTHING; "
        "INSERT INTO skorv_mat.nota_entrada (sequencial_nota_entrada, origem, data_entrada, valor_total) "
        "VALUES (500, 'M', current_date - 1, 1500) ON CONFLICT DO NOTHING; "
        "DELETE FROM skorv_mat.nota_entrada_custo; "
        "INSERT INTO skorv_mat.nota_entrada_custo (sequencial_nota_entrada, codigo_empenho, valor) VALUES (500, '3.1.01', 1500); "
        "UPDATE skorv_fin.titulo_pagar SET sequencial_nota_entrada = 500 WHERE sequencial_titulo_pagar = 1; "
        "CREATE OR REPLACE FUNCTION skorv_fin.t_recusa_titulo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF NEW.numero_titulo = 'RECUSADO' THEN RAISE EXCEPTION 'gravação recusada pelo banco'; END IF; RETURN NEW; END $$; "
        "CREATE OR REPLACE TRIGGER t_recusa BEFORE UPDATE ON skorv_fin.titulo_pagar FOR EACH ROW EXECUTE FUNCTION skorv_fin.t_recusa_titulo()"));
    test::AlteraTituloDoContrato(dono, 1, false, [&](TF_Titulo_Pagar_Detalhe& d) {
        // The title has no cost lines when it opens, so lines found later were generated by a
        // save.
        EXPECT_EQ(d.Q_Custo_Titulo_Pagar->recordCount(), 0);
        muda(d, "NUMERO_TITULO", QStringLiteral("RECUSADO"));
        QTest::mouseClick(d.B_Grava, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        // After the failure the row must be open for editing again with its text intact, so that
        // the user can correct it and save once more.
        EXPECT_EQ(d.Titulo().state(), db::DataSet::State::Edit) << "back to editing";
        EXPECT_EQ(f(d, "NUMERO_TITULO").asString(), QStringLiteral("RECUSADO")) << "the typed value stays";
        script->answer(mrNo);
        sai(d);
    });
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("gravação recusada pelo banco"))) << errors[0];
    // Lines and title belong to one transaction. If the lines were committed on their own, they
    // would remain here although the title was never updated.
    EXPECT_EQ(gravado(QStringLiteral("select count(*) from skorv_fin.custo_titulo_pagar where sequencial_titulo_pagar = 1")),
              QStringLiteral("0"))
        << "the generated lines went with the failed save";
    EXPECT_EQ(gravado(QStringLiteral("select numero_titulo from skorv_fin.titulo_pagar where sequencial_titulo_pagar = 1")),
              QStringLiteral("NF 1001"));

    // The same save through goes with its lines.
    test::AlteraTituloDoContrato(dono, 1, false, [&](TF_Titulo_Pagar_Detalhe& d) {
        // This number passes the trigger, so the title and its generated lines are committed
        // together. Their sum of 1500.00 is the amount of the invoice's single cost line.
        muda(d, "NUMERO_TITULO", QStringLiteral("NF 1001-B"));
        QTest::mouseClick(d.B_Grava, Qt::LeftButton);
    });
    EXPECT_EQ(gravado(QStringLiteral("select sum(valor) from skorv_fin.custo_titulo_pagar where sequencial_titulo_pagar = 1")),
              QStringLiteral("1500.00"));
}

TEST_F(Detalhe, ASaveThatFindsNoRowIsNeverReportedAsSaved)
{
    test::AlteraTituloDoContrato(dono, 2, false, [&](TF_Titulo_Pagar_Detalhe& d) {
        muda(d, "NUMERO_TITULO", QStringLiteral("NF 1002-X"));
        // The row is deleted behind the open editor, after the change was typed. An UPDATE that
        // matches no row is not an error for the database, so the save has to notice the missing
        // row itself.
        test::execOrDie(other, QStringLiteral("DELETE FROM skorv_fin.titulo_pagar WHERE sequencial_titulo_pagar = 2"));
        QTest::mouseClick(d.B_Grava, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(f(d, "NUMERO_TITULO").asString(), QStringLiteral("NF 1002-X"));
        script->answer(mrNo);
        sai(d);
    });
    EXPECT_EQ(errors, QStringList{QStringLiteral("Registro alterado ou excluído por outro usuário.")});
    // The title must not come back under its new number either, as it would if the save fell back
    // to inserting it.
    EXPECT_EQ(contagem(QStringLiteral("numero_titulo = 'NF 1002-X'")), QStringLiteral("0"));
}
