/*
 * Checks how the modality editor reacts to the paying bank: which bank tab it shows, which banks
 * it refuses and which it offers on F3, and how stored PIX rows open. Each test opens title 1 and
 * then works inside a callback given to novaLinha or alteraLinha, where editor, campo and script
 * reach the form, the row's fields and the messages raised. The messages pile up in script, so it
 * is cleared before a step whose messages are counted. The last test leaves one picture per bank
 * tab.
 */
#include "tests/modalities/modalidadefixture.h"

#include "forms/C_PesquisaGlobal.h"
#include "modalities/DefinicaoAba.h"
#include "platform/ui/controls.h"

#include <QApplication>
#include <QTest>

using namespace skorv;
using namespace skorv::ui;

namespace {

using Editor = test::ModalidadeTest;

// The bank tabs shown, by name.
QStringList abasVisiveis(TF_Titulo_Pagar_Detalhe_Modalidade* editor)
{
    // The names come in the order of modalidades::Abas(). Comparing the result with a one-name
    // list therefore proves two things at once: the expected tab shows, and no other registered
    // tab does.
    QStringList nomes;
    for (const modalidades::DefinicaoAba* aba : modalidades::Abas())
        if (editor->controle<TabSheet>(aba->aba)->tabVisible())
            nomes << QLatin1String(aba->aba);
    return nomes;
}

TEST_F(Editor, ThePayingBankChoosesItsTab)
{
    // Bank 237 comes three times running with different layouts, so its tab can only be right if
    // the layout is read again although the number typed stays the same. The layout is compared
    // whole: "CNAB 240" gives TabBradescoCNAB240, while "CNAB 2400" falls back to TabBradesco.
    const struct {
        int banco;
        const char* leiaute; // Bradesco's layout in the bank register
        const char* aba;
        const char* nome;
    } casos[] = {
        {1, nullptr, "TabBrasil", "Banco do Brasil S.A."},
        {33, nullptr, "TabSantander", "Banco Santander (Brasil) S.A."},
        {41, nullptr, "tabBanrisul", "Banrisul S.A."},
        {237, "CNAB 500", "TabBradesco", "Banco Bradesco S.A."},
        {237, "CNAB 240", "TabBradescoCNAB240", "Banco Bradesco S.A."},
        {237, "CNAB 2400", "TabBradesco", "Banco Bradesco S.A."},
        {341, nullptr, "TabItau", "Itau Unibanco S.A."},
        {356, nullptr, "TabReal", "Banco Real S.A."},
        {399, nullptr, "TabHSBC", "HSBC Bank Brasil S.A."},
        {409, nullptr, "TabUnibanco", "Unibanco S.A."},
        {422, nullptr, "tabSafra", "Banco Safra S.A."},
        {637, nullptr, "tabSofisa", "Banco Sofisa S.A."},
        {745, nullptr, "TabCitibank", "Banco Citibank S.A."},
        {756, nullptr, "TbSSicoob", "Banco Cooperativo Sicoob S.A."},
    };
    abreTitulo(1);
    novaLinha([&] {
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.aba);
            // Null leaves the bank register alone. The update below is tied to bank 237, so a
            // layout given to another bank's case would change Bradesco's row instead.
            if (caso.leiaute)
                executa(QStringLiteral("update skorv_fin.banco set leiaute_pagfor = '%1' where codigo_banco = 237")
                            .arg(QLatin1String(caso.leiaute)));
            digita("DBEdit2", QString::number(caso.banco), "DBEdit1");
            EXPECT_TRUE(script->requests().isEmpty());
            EXPECT_EQ(abasVisiveis(editor), QStringList{QLatin1String(caso.aba)});
            EXPECT_EQ(c<TabSheet>(caso.aba)->pageControl()->activePage(), c<TabSheet>(caso.aba));
            EXPECT_EQ(campo("BANCO_MODALIDADE").asString(), QString::fromUtf8(caso.nome));
            EXPECT_EQ(c<QLabel>("DBText2")->text(), QString::fromUtf8(caso.nome));
        }
        // A row whose layout is empty is no CNAB 240 row.
        campo("CODIGO_BANCO_MODALIDADE").setAsInteger(237);
        // The loop ended on 756, hence the bank set back to 237 just before. Nothing is typed
        // here, so MostraTabBanco has to be called by hand to choose the tab again.
        editor->setLeiaute_pagfor(QString());
        editor->MostraTabBanco();
        EXPECT_EQ(abasVisiveis(editor), QStringList{QStringLiteral("TabBradesco")});
        // No bank: no tab, and the rules still run.
        digita("DBEdit2", QStringLiteral("0"), "DBEdit1");
        EXPECT_TRUE(abasVisiveis(editor).isEmpty());
        // Zero counts as no bank rather than an unknown one: 999 raises a message, 0 does not.
        EXPECT_TRUE(script->requests().isEmpty());
    });
}

// A refused bank is tried from two starting points, because the outcome differs: with Banrisul's
// tab showing the tab stays, with Banco do Brasil's showing no tab is left.
TEST_F(Editor, APayingBankNotSetUpForElectronicPaymentIsRefusedAndKeepsTheFocus)
{
    abreTitulo(1);
    novaLinha([&] {
        // 104 is registered without a remittance folder; 999 not at all.
        for (const char* banco : {"104", "999"}) {
            SCOPED_TRACE(banco);
            digita("DBEdit2", QStringLiteral("41"), "DBEdit1");
            // Without Banrisul's tab here, the later check that it was kept would prove nothing.
            // In the second round the tab has to come back from an editor that shows none.
            ASSERT_EQ(abasVisiveis(editor), QStringList{QStringLiteral("tabBanrisul")});
            script->clear();
            digita("DBEdit2", QLatin1String(banco), "DBEdit1");
            // The next lines index the first message, so a wrong count must stop here. ASSERT
            // leaves only the callback, not the whole test.
            ASSERT_EQ(script->requests().size(), 1);
            EXPECT_EQ(script->requests()[0].text, QStringLiteral("Banco não Localizado! Por favor, verifique!"));
            EXPECT_EQ(script->requests()[0].icon, MessageIcon::Error);
            EXPECT_TRUE(c<QWidget>("DBEdit2")->hasFocus());
            // Banrisul and Sofisa keep what they showed.
            EXPECT_EQ(abasVisiveis(editor), QStringList{QStringLiteral("tabBanrisul")});
            digita("DBEdit2", QStringLiteral("1"), "DBEdit1");
            EXPECT_EQ(abasVisiveis(editor), QStringList{QStringLiteral("TabBrasil")});
            script->clear();
            digita("DBEdit2", QLatin1String(banco), "DBEdit1");
            // The same refusal as above, but the tab of bank 1 is not kept.
            EXPECT_TRUE(abasVisiveis(editor).isEmpty());
            EXPECT_TRUE(c<QWidget>("DBEdit2")->hasFocus());
            script->clear();
        }
    });
}

TEST_F(Editor, F3OnThePayingBankOffersTheBanksSetUpForElectronicPayment)
{
    abreTitulo(1);
    novaLinha([&] {
        QStringList oferecidos;
        // The handler is registered before F3 is pressed, because a modal form holds the caller
        // until it is closed; the click on B_OK inside the handler closes it.
        test::quandoModal(QStringLiteral("F_PesquisaGlobal"), [&oferecidos](QWidget* w) {
            auto* p = static_cast<TF_PesquisaGlobal*>(w);
            // Collecting the codes leaves the query at its end, so locate must then move it to 341
            // before OK takes the current record.
            for (p->Query->first(); !p->Query->eof(); p->Query->next())
                oferecidos << p->Query->fieldByName(QStringLiteral("Código")).asString();
            ASSERT_TRUE(p->Query->locate(QStringLiteral("Código"), QStringLiteral("341")));
            p->B_OK->Click();
        });
        c<QWidget>("DBEdit2")->setFocus();
        QTest::keyClick(c<QWidget>("DBEdit2"), Qt::Key_F3);
        QApplication::processEvents();
        EXPECT_FALSE(oferecidos.contains(QStringLiteral("104"))) << "no remittance folder";
        EXPECT_TRUE(oferecidos.contains(QStringLiteral("756")));
        // The choice is stored and left as if typed.
        EXPECT_EQ(campo("CODIGO_BANCO_MODALIDADE").asInteger(), 341);
        EXPECT_EQ(campo("BANCO_MODALIDADE").asString(), QStringLiteral("Itau Unibanco S.A."));
        EXPECT_EQ(abasVisiveis(editor), QStringList{QStringLiteral("TabItau")});
    });
}

TEST_F(Editor, AStoredPixRowOpensWithoutTheSuppliersAccount)
{
    // Both rows get the same QR code, key type and key below, so any difference on opening comes
    // from the code alone: 45 keeps the key and empties the QR code, 47 does the reverse.
    linhaGravada(704, QStringLiteral("341"), QStringLiteral("45"));
    linhaGravada(705, QStringLiteral("341"), QStringLiteral("47"));
    executa(QStringLiteral("update skorv_fin.titulo_pagar_modalidade set pix_qrcode = '00020126', tipo_chave = '01', "
                           "chave_pix = '+5511999990000' where id_titulo_pagar_modalidade in (704, 705)"));
    abreTitulo(1);
    alteraLinha(704, [&] {
        confere(QStringLiteral("+tbPIX|F:CODIGO_BANCO_FORNECEDOR=|F:CODIGO_AGENCIA_FORNECEDOR=|"
                               "F:CONTA_CORRENTE_FORNECEDOR=|F:DIGITO_CONTA_FORNECEDOR=|F:BANCO_CREDITO=|F:PIX_QRCODE=|"
                               "F:TIPO_CHAVE=01|F:CHAVE_PIX=+5511999990000"));
    });
    alteraLinha(705, [&] {
        confere(QStringLiteral("+tbPIX|F:CODIGO_BANCO_FORNECEDOR=|F:CONTA_CORRENTE_FORNECEDOR=|F:TIPO_CHAVE=|"
                               "F:CHAVE_PIX=|F:PIX_QRCODE=00020126"));
    });
}

// One form of launching per bank, chosen as the user does, and the tab as
// it then looks.
TEST_F(Editor, ScreenshotsOfTheThirteenBankTabs)
{
    // A case with a codigo is chosen by that code and its posicao is ignored; the others are
    // chosen by position. Bank 237 has two cases, since its layout decides between two tabs.
    const struct {
        int banco;
        const char* leiaute;
        const char* aba;
        const char* lista;
        int posicao;          // plain lists
        const char* codigo;   // database lists
    } casos[] = {
        {1, nullptr, "TabBrasil", "dbFormaLancamento", 0, nullptr},
        {33, nullptr, "TabSantander", "dbFormaLancamentoSantander", 1, nullptr},
        {41, nullptr, "tabBanrisul", "cmbBanrisulModalidade", 0, "03"},
        {237, "CNAB 500", "TabBradesco", "DBComboBox1", 0, nullptr},
        {237, "CNAB 240", "TabBradescoCNAB240", "DBCBFormaLancamentoBradesco", 3, nullptr},
        {341, nullptr, "TabItau", "dbFormaLancamentoItau", 16, nullptr},
        {356, nullptr, "TabReal", "dbFormaLancamentoReal", 0, nullptr},
        {399, nullptr, "TabHSBC", "DBComboBox2", 0, nullptr},
        {409, nullptr, "TabUnibanco", "dbFormaLancamentoUnb", 0, nullptr},
        {422, nullptr, "tabSafra", "cmbSafraModalidade", 0, "CC"},
        {637, nullptr, "tabSofisa", "cmbSofisaModalidade", 0, "01"},
        {745, nullptr, "TabCitibank", "dbFormaLancamentoCtb", 0, nullptr},
        {756, nullptr, "TbSSicoob", "DBLkC_ModalidadeSicoob", 0, "01"},
    };
    abreTitulo(1);
    // Each bank gets a new row of its own, unlike the first test, so nothing chosen for one bank
    // shows in the next picture.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.aba);
        novaLinha([&] {
            abreBanco(caso.banco, caso.leiaute);
            if (caso.codigo)
                escolheCodigo(caso.lista, caso.codigo);
            else
                escolhe(caso.lista, caso.posicao);
            // Checked after the form of launching is chosen, so the choice itself must not bring
            // up another bank's tab.
            EXPECT_EQ(abasVisiveis(editor), QStringList{QLatin1String(caso.aba)});
            test::salvaTela(editor, QStringLiteral("modalidade_") + QLatin1String(caso.aba));
        });
    }
}

} // namespace
