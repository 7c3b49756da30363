/*
 * Checks how the origin of a payable title behaves in the detail window: which origins can be
 * chosen, what a change does to linked invoices, and which tabs appear. The fixture loads SQL data
 * and creates the list form, whose query feeds the detail. naTela opens the detail on one title,
 * runs a test's lambda while the window is up and closes the window if the lambda left it open, so
 * checks placed after the call read what the visit left in the database.
 */
#include "platform/ui/dbgrid.h"
#include "tests/payables/telafixture.h"

#include <QTest>

using namespace skorv;
using namespace skorv::ui;
using skorv::test::whenModal;

namespace {

// Labels of a panel whose text does not fit them: a clipped caption.
QStringList cortados(QWidget* painel)
{
    QStringList nomes;
    // isVisibleTo(painel) does not need the panel itself to be on screen. The text is measured as
    // one line, so a word-wrapped caption would be listed too.
    for (Label* l : painel->findChildren<Label*>())
        if (l->isVisibleTo(painel) && l->width() < l->fontMetrics().horizontalAdvance(l->text()))
            nomes << l->objectName();
    return nomes;
}

class Origem : public test::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        executa(test::leDados("parte2.sql"));
        lista = Form::create<TF_Titulo_Pagar>();
    }
    void TearDown() override
    {
        delete lista;
        TelaTest::TearDown();
    }
    /// Runs `acao` with the detail changing `chave`; the detail's own window is not the list's.
    void naTela(int chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& acao)
    {
        db::Query& q = *lista->Q_TituloPagar;
        q.close();
        q.paramByName(QStringLiteral("chave")).setAsInteger(chave);
        q.paramByName(QStringLiteral("empresa")).setAsInteger(0);
        q.paramByName(QStringLiteral("Usuario")).setAsString(QStringLiteral("FINANCEIRO"));
        for (const char* s : {"aberto", "liquidado", "vencido"})
            q.paramByName(QLatin1String(s)).setAsString(QStringLiteral("S"));
        q.open();
        TF_Titulo_Pagar_Detalhe* d = lista->F_Titulo_Pagar_Detalhe;
        d->AtivaOuDesativa = true;
        // Registered before AlteraRegistro, which shows the detail modally and returns only when
        // it closes. The script is emptied first so that whatever opening the window left there
        // does not mix with the action's own answers and messages. A window still visible
        // afterwards gets a No for the close question and is left through B_Sair.
        whenModal(d, [&] {
            script->clear();
            acao(*d);
            if (d->isVisible()) {
                script->answer(mrNo);
                d->B_Sair->Click();
            }
        });
        d->AlteraRegistro(&q);
    }
    QString nota(int chave)
    {
        // Joins the title's invoice key and the number of vencimentos_nota rows that point at the
        // title: 500/1 while linked, -/0 once released. A single arg() call fills both %1 markers.
        return gravado(QStringLiteral("select coalesce(cast(sequencial_nota_entrada as varchar), '-') || '/' || (select count(*)"
                                      " from skorv_mat.vencimentos_nota where sequencial_titulo_pagar = %1)"
                                      " from skorv_fin.titulo_pagar where sequencial_titulo_pagar = %1")
                           .arg(chave));
    }
    static void escolhe(TF_Titulo_Pagar_Detalhe& d, int item)
    {
        // Replays a user's choice step by step. OnEnter runs while the old index is still set, the
        // last moment at which the previous origin can be noted for a No answer. The field gets
        // the item's value before OnClick runs.
        d.RG_Origem->OnEnter(d.RG_Origem);
        d.RG_Origem->setItemIndex(item);
        d.Titulo().fieldByName(QStringLiteral("ORIGEM")).setAsString(d.RG_Origem->values().value(item));
        d.RG_Origem->OnClick(d.RG_Origem);
    }
    TF_Titulo_Pagar* lista = nullptr;
};

TEST_F(Origem, LiberacaoDasNotasSoNaGravacao)
{
    // Gives title 21 the one vencimentos_nota row that nota() counts, so a kept link reads 500/1.
    executa(QStringLiteral("insert into skorv_mat.vencimentos_nota (id_vencimentos_nota, sequencial_nota_entrada,"
                           " sequencial_titulo_pagar, valor_pago) values (21, 500, 21, 400)"));
    naTela(21, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_TRUE(d.TabSheet6->tabVisible());
        script->answer(mrNo);
        escolhe(d, 3);
        EXPECT_EQ(mensagens().last(), QStringLiteral("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?"));
        EXPECT_EQ(d.RG_Origem->itemIndex(), 0) << "No puts the previous origin back";
        EXPECT_EQ(d.Titulo().fieldByName(QStringLiteral("ORIGEM")).asString(), QStringLiteral("M"));
    });
    EXPECT_EQ(nota(21), QStringLiteral("500/1"));

    // Yes, then No at the close question: the invoices stay.
    naTela(21, [&](TF_Titulo_Pagar_Detalhe& d) {
        script->answer(mrYes);
        escolhe(d, 3);
        EXPECT_EQ(nota(21), QStringLiteral("500/1")) << "nothing runs before the save";
    });
    EXPECT_EQ(nota(21), QStringLiteral("500/1"));

    // Yes, then the save: released inside it.
    naTela(21, [&](TF_Titulo_Pagar_Detalhe& d) {
        script->answer(mrYes);
        escolhe(d, 3);
        d.B_Grava->click();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Both links must be gone: the title's own invoice key is null and no vencimentos_nota row
    // refers to it.
    EXPECT_EQ(nota(21), QStringLiteral("-/0"));
    EXPECT_EQ(gravado(QStringLiteral("select origem from skorv_fin.titulo_pagar where sequencial_titulo_pagar = 21")),
              QStringLiteral("D"));
}

TEST_F(Origem, ItensContratoConversaoEAdiantamento)
{
    executa(QStringLiteral("update skorv_fin.titulo_pagar set origem = 'T', id_contrato = 1 where sequencial_titulo_pagar = 20"));
    naTela(20, [&](TF_Titulo_Pagar_Detalhe& d) {
        const int conversao = int(d.RG_Origem->values().indexOf(QStringLiteral("O")));
        EXPECT_FALSE(d.RG_Origem->itemEnabled(conversao)) << "the conversion item is never chosen by hand";
        EXPECT_FALSE(d.RG_Origem->itemEnabled(2)) << "no supplier advance behind the editor";
        EXPECT_TRUE(d.DBEdit18->isVisibleTo(&d)) << "a contract title not tied to an exchange contract";
        guard([&] { d.DBEdit18->OnExit(d.DBEdit18); });
    });
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Este contrato não pertence a este fornecedor !")))
        << mensagens().join(u'|').toStdString();

    // The conversion tab with the title's own row navy and bold.
    naTela(21, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(d.tbs_Conversao->tabVisible());
        d.PageControl1->setActivePage(d.tbs_Conversao);
        auto* destino = d.findChild<DBGrid*>(QStringLiteral("dbg_Destino"));
        const QImage figura = destino->grab().toImage();
        // Only exact navy pixels count, so blended letter edges add nothing; one match is enough
        // to show the colour was painted.
        int marinho = 0;
        for (int y = 0; y < figura.height(); ++y)
            for (int x = 0; x < figura.width(); ++x)
                marinho += figura.pixelColor(x, y) == QColor(0, 0, 128) ? 1 : 0;
        EXPECT_GT(marinho, 0);
        d.grab().save(imagem(QStringLiteral("payables_detalhe_conversao")));
        EXPECT_EQ(cortados(d.findChild<QWidget*>(QStringLiteral("Panel18"))), QStringList());
    });

    // The advance's compensation: 200 by the invoice's due date and 300 by a settlement.
    naTela(40, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_EQ(d.PageControl1->tabText(d.PageControl1->indexOf(d.TabSheet6)), QStringLiteral("Compensação"));
        EXPECT_EQ(d.findChild<DBText*>(QStringLiteral("DBText41"))->text(), QStringLiteral("500,00"));
        EXPECT_EQ(d.findChild<DBText*>(QStringLiteral("DBText43"))->text(), QStringLiteral("500,00"));
        EXPECT_FALSE(d.RG_Origem->isEnabled());
        // The page is made active before anything is measured, because Qt can put off laying out a
        // page that has not been shown.
        d.PageControl1->setActivePage(d.TabSheet6);
        d.grab().save(imagem(QStringLiteral("payables_detalhe_compensacao")));
        auto* total = d.findChild<QWidget*>(QStringLiteral("p_Total"));
        EXPECT_EQ(cortados(total), QStringList());
        // Invoices on top, the totals under them, the settlements below.
        const QRect notas = d.findChild<QWidget*>(QStringLiteral("gbNotaEntrada"))->geometry();
        const QRect baixas = d.findChild<QWidget*>(QStringLiteral("gbTipoBaixa"))->geometry();
        EXPECT_EQ(notas.top(), 0);
        // QRect::bottom() is the last pixel row inside the rectangle, so touching panels differ by
        // one: a group 100 pixels high at top 0 has bottom() 99, and the totals must start at 100.
        // geometry() is relative to the parent, so the three widgets have to share one.
        EXPECT_EQ(total->y(), notas.bottom() + 1);
        EXPECT_EQ(baixas.top(), total->geometry().bottom() + 1);
    });
    naTela(30, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(d.tabTitulosAdiantamento->tabVisible());
        d.PageControl1->setActivePage(d.tabTitulosAdiantamento);
        d.grab().save(imagem(QStringLiteral("payables_detalhe_adiantamentos")));
    });
}

TEST_F(Origem, PrevisaoSoViraOutrasDespesas)
{
    executa(QStringLiteral("update skorv_fin.titulo_pagar set origem = 'P', situacao_aprovacao = 'N'"
                           " where sequencial_titulo_pagar = 20"));
    naTela(20, [&](TF_Titulo_Pagar_Detalhe& d) {
        // Of items 0 to 6 only 3, the one saved as D in the first test, can be chosen for a title
        // of origin P.
        for (int i = 0; i <= 6; ++i)
            EXPECT_EQ(d.RG_Origem->itemEnabled(i), i == 3) << i;
        EXPECT_TRUE(d.RG_Origem->isEnabled());
    });
}

} // namespace
