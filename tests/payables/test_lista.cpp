#include "tests/payables/telafixture.h"

#include "platform/ui/dbgrid.h"

#include <QTest>
#include <set>

using namespace skorv;
using namespace skorv::ui;
using skorv::test::whenModal;

namespace {

class Lista : public test::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        lista = Form::create<TF_Titulo_Pagar>();
        lista->resize(1200, 560);
    }
    void TearDown() override
    {
        delete lista;
        TelaTest::TearDown();
    }
    std::set<int> chaves()
    {
        std::set<int> c;
        db::Query& q = *lista->Q_TituloPagar;
        if (!q.active())
            return c;
        forEachRecord(&q, [&] { c.insert(int(q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger())); });
        return c;
    }
    void marca(CheckBox* caixa, bool marcada)
    {
        if (caixa->isChecked() != marcada)
            QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
    }
    void pesquisa(bool abertos, bool liquidados, bool vencidos)
    {
        marca(lista->CheckBox1, abertos);
        marca(lista->CheckBox2, liquidados);
        marca(lista->CheckBox3, vencidos);
        QTest::mouseClick(lista->B_Pesquisa, Qt::LeftButton);
    }
    TF_Titulo_Pagar* lista = nullptr;
};

} // namespace

TEST_F(Lista, WindowOpensOnOpenTitlesOfAllCompaniesAndFollowsTheSituationBoxes)
{
    lista->Show();
    EXPECT_EQ(lista->Combo_Empresa->currentText(), QStringLiteral("<Todas>"));
    EXPECT_EQ(lista->v_origem, QStringLiteral("T"));
    EXPECT_FALSE(lista->B_Recibo->isVisible()) << "receipts only when configured";
    EXPECT_FALSE(lista->b_solicitacao->isVisible());
    EXPECT_EQ(chaves(), (std::set<int>{1, 5, 6, 9, 10, 11}));

    struct Caso {
        bool abertos, liquidados, vencidos;
        std::set<int> chaves;
    };
    const Caso casos[] = {
        {true, true, false, {1, 3, 4, 5, 6, 9, 10, 11}},
        {false, true, false, {3, 4}},
        {false, false, true, {2, 12}},
        {true, true, true, {1, 2, 3, 4, 5, 6, 9, 10, 11, 12}},
        {false, false, false, {1, 2, 3, 4, 5, 6, 9, 10, 11, 12}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.abertos).arg(c.liquidados).arg(c.vencidos));
        pesquisa(c.abertos, c.liquidados, c.vencidos);
        EXPECT_EQ(chaves(), c.chaves);
    }

    // "PagFor" ticks open and overdue, unticks settled, and lists what waits for a return.
    QTest::mouseClick(lista->CheckBox4, Qt::LeftButton, {}, QPoint(6, lista->CheckBox4->height() / 2));
    EXPECT_TRUE(lista->CheckBox1->isChecked());
    EXPECT_FALSE(lista->CheckBox2->isChecked());
    EXPECT_TRUE(lista->CheckBox3->isChecked());
    QTest::mouseClick(lista->B_Pesquisa, Qt::LeftButton);
    EXPECT_EQ(chaves(), std::set<int>{5});
    marca(lista->CheckBox2, true);
    EXPECT_FALSE(lista->CheckBox4->isChecked()) << "settled unticks PagFor";

    // The company combo narrows at once, keeping the boxes.
    pesquisa(true, true, true);
    const int empresa2 = lista->Combo_Empresa->findText(QStringLiteral("( 02) Quarnfield Comercio S.A."));
    ASSERT_GE(empresa2, 0) << lista->Combo_Empresa->itemText(1);
    lista->Combo_Empresa->setCurrentIndex(empresa2);
    emit lista->Combo_Empresa->activated(empresa2);
    EXPECT_EQ(chaves(), std::set<int>{6});
    lista->Close();
}

TEST_F(Lista, AUserWithoutTheViewSwitchSeesOnlyTheTitlesHeCreated)
{
    for (const char* valor : {"0", "NULL"}) {
        SCOPED_TRACE(valor);
        executa(QStringLiteral("UPDATE skorv_rh.funcionario SET visualizar_titulo_pagar = %1 WHERE username = 'FINANCEIRO'")
                    .arg(QLatin1String(valor)));
        lista->Show();
        pesquisa(true, true, true);
        EXPECT_EQ(chaves(), (std::set<int>{1, 2, 3, 4, 5, 6, 10, 11, 12}));
        lista->Close();
    }
    executa(QStringLiteral("DELETE FROM skorv_rh.funcionario WHERE username = 'FINANCEIRO'"));
    lista->Show();
    pesquisa(true, true, true);
    EXPECT_EQ(chaves().count(9), 0u) << "no employee row counts as denied";
    lista->Close();
    executa(QStringLiteral("INSERT INTO skorv_rh.funcionario (codigo_funcionario, nome, username, visualizar_titulo_pagar, "
                           "permite_excluir_distrib_fin, alterar_distribuicao) VALUES (1, 'Financeiro', 'FINANCEIRO', 1, 1, 1)"));
}
