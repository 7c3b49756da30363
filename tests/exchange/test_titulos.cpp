/*
 * Exercises the payable titles tab of contract 9: numbering, ticking, linking, unlinking,
 * deleting, creating and changing titles. The tests reach the tab through one helper, act by
 * button clicks or grid model edits, and then compare three things: the messages shown, the rows
 * of the tab's query and what the database holds. Answers to questions are scripted before the
 * click that raises them, because the click returns only once the question is answered. The tab
 * starts with titles 91, 92, 93 and 99, where 91 is the automatic one and has rules of its own.
 */
#include "tests/exchange/contratosfixture.h"

#include "exchange/TitulosPagarContrato.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

using namespace skorv;
using namespace skorv::ui;
using skorv::test::ContratosTest;
using skorv::test::coluna;
using skorv::test::execOrDie;
using skorv::test::quandoModal;

namespace {

class Titulos : public ContratosTest {
protected:
    /// Opens contract 9 on its titles' tab and runs `acao` there.
    void naAba(const std::function<void(TF_ContratoCambioDetalhe&, TitulosPagarContrato&)>& acao)
    {
        edita(9, [&](TF_ContratoCambioDetalhe& e) {
            e.PageControl1->setActivePage(e.tsTitulosPagar);
            acao(e, *e.TitulosPagar);
            // Scripted only after `acao` has returned, so a question raised inside `acao` needs an
            // answer of its own beforehand.
            script->answer(mrNo);
        });
    }
    // Reads the links from the database rather than from the grid, sorted by key so that the text
    // can be compared whole. Title 91 is listed on the tab but does not appear here: the untouched
    // contract gives "92,93,99".
    QString vinculados()
    {
        return gravado(QStringLiteral("select string_agg(sequencial_titulo_pagar::text, ',' order by sequencial_titulo_pagar) "
                                      "from skorv_fin.titulo_pagar where id_contrato_cambio = 9"));
    }
    // The name must match a button of the editor, since the result of findChild is used unchecked.
    // Qt ignores click() on a disabled button, so a missing message after this call can also mean
    // that the button was off.
    static void clica(TF_ContratoCambioDetalhe& e, const char* nome)
    {
        e.findChild<QAbstractButton*>(QString::fromLatin1(nome))->click();
    }
};

TEST_F(Titulos, TheNextTitleNumberFollowsTheLargestWholeSuffix)
{
    // "C-9/1" to "C-9/10" start with the contract number but have no "-" after it, so neither
    // "C-9" nor "C-9/" finds a suffix to count from and both begin at 1.
    QStringList um_a_dez;
    for (int i = 1; i <= 10; ++i)
        um_a_dez << QStringLiteral("C-9/%1").arg(i);
    const struct {
        const char* contrato;
        QStringList numeros;
        const char* esperado;
    } casos[] = {
        {"C-9", um_a_dez, "C-9-1"},
        {"C-9/", um_a_dez, "C-9/-1"},
        {"000109", {"000109-1", "000109-2", "000109-10"}, "000109-11"},
        {"000109", {}, "000109-1"},
        {"000109", {"000109-x", "000109-3a", "000109-2"}, "000109-3"},
        {"000109", {"OUTRO-7", "000109"}, "000109-1"},
        // A contract number with its own "-" counts from after it, never "-1" again.
        {"2024-01", {"2024-01-3", "2024-01-1"}, "2024-01-4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contrato);
        EXPECT_EQ(TitulosPagarContrato::ProximoNumeroTitulo(QString::fromLatin1(c.contrato), c.numeros),
                  QString::fromLatin1(c.esperado));
    }
}

TEST_F(Titulos, TheAutomaticTitleComesFirstAndCannotBeTicked)
{
    abreLista();
    naAba([&](TF_ContratoCambioDetalhe& e, TitulosPagarContrato& t) {
        db::Query& q = *t.Q_TitulosPagarDesagio;
        EXPECT_EQ(coluna(q, QStringLiteral("CHAVE")),
                  (QStringList{QStringLiteral("91"), QStringLiteral("92"), QStringLiteral("93"), QStringLiteral("99")}));
        EXPECT_EQ(coluna(q, QStringLiteral("AUTOMATICO")).value(0), QStringLiteral("1"));
        EXPECT_EQ(coluna(q, QStringLiteral("SITUACAO")).value(1), QStringLiteral("Pendente"));
        EXPECT_EQ(t.cxGridTitulosDBBandedTableView1->grid()->table()->model()->data(
                      t.cxGridTitulosDBBandedTableView1->grid()->table()->model()->index(0, 1), Qt::ForegroundRole),
                  QVariant(QColor(0x00, 0x00, 0x80)))
            << "the automatic title in the legend's navy";
        QAbstractItemModel* m = t.cxGridTitulosDBBandedTableView1->grid()->table()->model();
        // The model itself refuses the tick on row 0, so the refusal holds for an edit that does
        // not come from the mouse. SELECAO stays 0 and the reason is shown as a message.
        EXPECT_FALSE(m->setData(m->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        EXPECT_EQ(q.fieldByName(QStringLiteral("SELECAO")).asInteger(), 0);
        EXPECT_EQ(mensagens().value(0), QStringLiteral("Não é permitido selecionar um Título criado automaticamente "
                                                       "para Contratos ACC e ACE!"));
        // Ticking everything passes over the automatic title, giving 0,1,1,1. Inverting must pass
        // over it too: the three others go back to 0 and the count is 0, whereas an inversion that
        // included it would leave 1.
        t.MarcaTitulos(1);
        EXPECT_EQ(coluna(q, QStringLiteral("SELECAO")),
                  (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}));
        t.InverteSelecaoTitulos();
        EXPECT_EQ(t.ContaTitulosSelecionados(), 0);
        clica(e, "btnTitulosPagarDesagioExcluir");
        // Index 1, because the refused tick already left message 0. value() gives an empty string
        // for an index out of range, so an absent message fails the comparison instead of crashing
        // the test.
        EXPECT_EQ(mensagens().value(1),
                  QStringLiteral("Não é permitido excluir um Título criado automaticamente para Contratos ACC e ACE!"));
    });
    EXPECT_EQ(vinculados(), QStringLiteral("92,93,99"));
}

TEST_F(Titulos, UnlinkTheTickedTitlesAfterAskingInTheRightNumber)
{
    abreLista();
    naAba([&](TF_ContratoCambioDetalhe& e, TitulosPagarContrato& t) {
        db::Query& q = *t.Q_TitulosPagarDesagio;
        clica(e, "btnExcluiTitulo");
        EXPECT_EQ(mensagens().value(0),
                  QStringLiteral("Para realizar a exclusão é necessário que ao menos um título esteja selecionado!"));
        QAbstractItemModel* m = t.cxGridTitulosDBBandedTableView1->grid()->table()->model();
        // Row 2 is title 93 in the order 91, 92, 93, 99. One ticked title asks the question in the
        // singular.
        EXPECT_TRUE(m->setData(m->index(2, 0), Qt::Checked, Qt::CheckStateRole));
        script->answer(mrNo);
        clica(e, "btnExcluiTitulo");
        EXPECT_EQ(mensagens().value(1),
                  QStringLiteral("Confirma exclusão do titulo selecionado do Contrato de Câmbio?"));
        // The refused question left title 93 ticked, so adding row 1 (title 92) makes two and the
        // question turns plural. After the yes both rows go, leaving 91 and 99.
        EXPECT_TRUE(m->setData(m->index(1, 0), Qt::Checked, Qt::CheckStateRole));
        script->answer(mrYes);
        clica(e, "btnExcluiTitulo");
        EXPECT_EQ(mensagens().value(2),
                  QStringLiteral("Confirma exclusão dos titulos selecionados do Contrato de Câmbio?"));
        EXPECT_EQ(coluna(q, QStringLiteral("CHAVE")), (QStringList{QStringLiteral("91"), QStringLiteral("99")}));
    });
    EXPECT_EQ(vinculados(), QStringLiteral("99"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Only open "Outras Despesas" titles of the company that no contract holds
// may be linked.
TEST_F(Titulos, LinkATitleByItsKey)
{
    abreLista();
    // `disponivel` is the lookup's answer alone, `mensagem` what the add button says. The two
    // differ for 95, which is found and available but refused for its origin. A null message means
    // the title is linked without a word. 94 comes last because the checks after the loop look at
    // the state it leaves behind.
    const struct {
        const char* chave;
        bool disponivel;
        const char* mensagem;
    } casos[] = {
        {"95", true, "Não é permitdo incluir Títulos a Pagar que tenham Origem diferente de \"Outras Despesas\"!"},
        {"96", false, "Título já vinculado ao Contrato de Câmbio 1 !"},
        {"97", false, "Título inexistente ou título já foi baixado !"},
        {"98", false, "Título inexistente ou título já foi baixado !"},
        {"9x", false, "Título inexistente ou título já foi baixado !"},
        {"94", true, nullptr},
    };
    naAba([&](TF_ContratoCambioDetalhe& e, TitulosPagarContrato& t) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.chave);
            // Drops the messages of the previous case, so that index 0 below belongs to this one.
            script->clear();
            t.edtTituloPagar->setText(QString::fromLatin1(c.chave));
            EXPECT_EQ(t.TituloDisponivel(t.edtTituloPagar->text()), c.disponivel);
            // A click on a disabled button does nothing, so enabling it by hand makes the button's
            // own check run even for a key the lookup has turned down.
            t.btnAdicionaTitulo->setEnabled(true);
            t.btnAdicionaTitulo->click();
            EXPECT_EQ(mensagens().value(0), c.mensagem ? QString::fromUtf8(c.mensagem) : QString());
        }
        // After a successful link the key field is emptied and the new title becomes the current
        // row.
        EXPECT_EQ(t.edtTituloPagar->text(), QString());
        EXPECT_EQ(t.Q_TitulosPagarDesagio->fieldByName(QStringLiteral("CHAVE")).asInteger(), 94);
        EXPECT_TRUE(t.btnExcluiTitulo->isEnabled());
    });
    EXPECT_EQ(vinculados(), QStringLiteral("92,93,94,99"));
}

// Only an open title created for the contract is deleted; a linked one is
// only unlinked.
TEST_F(Titulos, DeleteOnlyAnOpenTitleCreatedForTheContract)
{
    abreLista();
    naAba([&](TF_ContratoCambioDetalhe& e, TitulosPagarContrato& t) {
        db::Query& q = *t.Q_TitulosPagarDesagio;
        // 93 and 99 are turned down outright: two identical messages and no question in between,
        // which is why no answer is scripted here.
        for (int chave : {93, 99}) {
            ASSERT_TRUE(q.locate(QStringLiteral("CHAVE"), chave));
            clica(e, "btnTitulosPagarDesagioExcluir");
        }
        EXPECT_EQ(mensagens(), QStringList(2, QStringLiteral("Operação não permitida! Somente títulos criados para o "
                                                             "Contrato de Câmbio e em aberto podem ser excluídos. "
                                                             "Para desvincular, marque o título e use &Exclui.")));
        ASSERT_TRUE(q.locate(QStringLiteral("CHAVE"), 92));
        script->answer(mrYes);
        clica(e, "btnTitulosPagarDesagioExcluir");
        EXPECT_EQ(mensagens().value(2), QStringLiteral("Deseja excluir registro?"));
    });
    // Selects by title key and not by contract, because a title that was merely unlinked would
    // also vanish from `vinculados`. Only 92 is gone from the table itself.
    EXPECT_EQ(gravado(QStringLiteral("select string_agg(sequencial_titulo_pagar::text, ',' order by sequencial_titulo_pagar) "
                                     "from skorv_fin.titulo_pagar where sequencial_titulo_pagar in (92, 93, 99)")),
              QStringLiteral("93,99"));
}

TEST_F(Titulos, ANewTitleIsPreparedForTheContractInThePayableTitleEditor)
{
    abreLista();
    naAba([&](TF_ContratoCambioDetalhe& e, TitulosPagarContrato& t) {
        // Registered before the click below, which blocks while the title editor is open; the
        // checks run inside that modal loop.
        quandoModal(QStringLiteral("F_Titulo_Pagar_Detalhe"), [&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            db::DataSet& titulo = *d->MainTable;
            auto f = [&](const char* n) { return titulo.fieldByName(QString::fromLatin1(n)).asString(); };
            EXPECT_EQ(titulo.state(), db::DataSet::State::Insert);
            // By the numbering rule tested above, suffix 2 is what follows a largest suffix of 1.
            EXPECT_EQ(f("NUMERO_TITULO"), QStringLiteral("00010924-2"));
            EXPECT_EQ(f("ORIGEM"), QStringLiteral("T"));
            EXPECT_EQ(f("ID_CONTRATO_CAMBIO"), QStringLiteral("9"));
            EXPECT_EQ(f("CONTRATO_CAMBIO"), QStringLiteral("1"));
            EXPECT_EQ(f("CODIGO_EMPRESA"), QStringLiteral("1"));
            EXPECT_EQ(f("CODIGO_FORNECEDOR"), QStringLiteral("900")) << "the supplier of the account's entity";
            EXPECT_EQ(f("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("1"));
            EXPECT_EQ(f("DESCRICAO_ESPECIE_TITULO"), QStringLiteral("Título"));
            EXPECT_TRUE(d->AtivaOuDesativa);
            EXPECT_FALSE(d->B_Novo->isEnabled());
            EXPECT_EQ(d->B_Novo->width(), 0);
            EXPECT_FALSE(d->b_parcela->isVisible());
            // Answers the question about saving that B_Sair raises for the changed record. With
            // no, the inserted title is dropped and the tab still has its four rows.
            script->answer(mrNo);
            d->B_Sair->click();
        });
        clica(e, "btnTitulosPagarDesagioAdicionar");
        EXPECT_EQ(t.Q_TitulosPagarDesagio->recordCount(), 4) << "the title was not kept";
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    });
    EXPECT_EQ(vinculados(), QStringLiteral("92,93,99"));

    script->clear();
    // With no title kind left for any user, the add button answers with a message. The script was
    // cleared first so that this message has index 0.
    execOrDie(conn, QStringLiteral("DELETE FROM skorv_fin.especie_titulo_usuario"));
    naAba([&](TF_ContratoCambioDetalhe& e, TitulosPagarContrato&) { clica(e, "btnTitulosPagarDesagioAdicionar"); });
    EXPECT_EQ(mensagens().value(0), QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"));
}

// Runs the same steps for the automatic title 91 and the linked title 93, so most expectations are
// written as `chave != 91`. Panel1 is disabled for both; the save button and the value field tell
// them apart.
TEST_F(Titulos, ChangingTheAutomaticTitleOpensItReadOnly)
{
    abreLista();
    for (int chave : {91, 93}) {
        SCOPED_TRACE(chave);
        naAba([&](TF_ContratoCambioDetalhe& e, TitulosPagarContrato& t) {
            ASSERT_TRUE(t.Q_TitulosPagarDesagio->locate(QStringLiteral("CHAVE"), chave));
            quandoModal(QStringLiteral("F_Titulo_Pagar_Detalhe"), [&](QWidget* w) {
                auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
                EXPECT_EQ(d->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger(), chave);
                EXPECT_EQ(d->AtivaOuDesativa, chave != 91);
                EXPECT_EQ(d->B_Grava->isVisible(), chave != 91);
                EXPECT_FALSE(d->Panel1->isEnabled());
                // A field can be enabled and still read-only, so both are needed to call it
                // editable. Its colour must agree: the button colour for 91, the window colour for
                // 93.
                const bool valorEditavel = d->DBEdit7->isEnabled() && !isReadOnly(d->DBEdit7);
                EXPECT_EQ(valorEditavel, chave != 91);
                EXPECT_EQ(controlColor(d->DBEdit7), chave == 91 ? d->palette().color(QPalette::Button) : colorWindow());
                script->answer(mrNo);
                d->B_Sair->click();
            });
            clica(e, "btnTitulosPagarDesagioAlterar");
        });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
