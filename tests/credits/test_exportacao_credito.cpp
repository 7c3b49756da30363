// The credit register as the host reaches it: the real bankplug loaded with
// dlopen, DBSync on the host's connection, then Ex_F_Identificacao_Credito.
// Its screens are driven by their widgets' names; its message boxes are
// real ones, answered by Caixas.
#include "tests/credits/exportacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using skorv::test::Caixas;
using skorv::test::execOrDie;
using skorv::test::quandoModal;
using skorv::test::salvaTela;
using skorv::test::scalar;

namespace {

using Exportacao = skorv::test::ExportacaoCredito;
using skorv::test::achar;
using skorv::test::ativa;
using skorv::test::TelaFn;
using skorv::test::clica;
using skorv::test::digita;
using skorv::test::texto;

TEST_F(Exportacao, OpensOnTodaysPendingCreditsOfAllAccountsAndFiltersByStatus)
{
    salvaTela(registro, QStringLiteral("TF_Identificacao_Credito"));
    EXPECT_EQ(texto(registro, "Label14"), QStringLiteral("< Todas >"));
    // Only the pending credit appears before any box is touched.
    EXPECT_EQ(coluna(4), QStringList{QStringLiteral("PEND")});
    EXPECT_EQ(achar<QComboBox>(registro, "DBLookupComboBox1")->currentText(), QStringLiteral("(01) Orvalis Alimentos Ltda"));

    // The flags are pending, identified and reversed, in the order of the boxes. Both reversed
    // credits come with the third box, whether or not they were identified. The combination with
    // all three off is left out because the screen does not allow it.
    const struct {
        bool p, i, e;
        const char* documentos;
    } casos[] = {
        {true, false, false, "PEND"},
        {false, true, false, "IDENT"},
        {false, false, true, "ESTPEND,ESTIDENT"},
        {true, true, false, "PEND,IDENT"},
        {true, false, true, "PEND,ESTPEND,ESTIDENT"},
        {false, true, true, "IDENT,ESTPEND,ESTIDENT"},
        {true, true, true, "PEND,IDENT,ESTPEND,ESTIDENT"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.documentos);
        caixasSituacao(c.p, c.i, c.e);
        executa();
        QStringList docs = coluna(4);
        // Both lists are sorted, so the comparison is about which credits appear and not about
        // their order.
        docs.sort();
        QStringList esperado = QString::fromLatin1(c.documentos).split(u',');
        esperado.sort();
        EXPECT_EQ(docs, esperado);
    }

    // Never all unchecked; a click does not run the query.
    const struct {
        const char* sozinha;
        const char* volta;
    } sozinhas[] = {{"CheckBox1", "CheckBox2"}, {"CheckBox2", "CheckBox1"}, {"CheckBox3", "CheckBox1"}};
    for (const auto& s : sozinhas) {
        SCOPED_TRACE(s.sozinha);
        caixasSituacao(qstrcmp(s.sozinha, "CheckBox1") == 0, qstrcmp(s.sozinha, "CheckBox2") == 0,
                       qstrcmp(s.sozinha, "CheckBox3") == 0);
        executa();
        // The number of rows before the click; it must stay the same, since the new choice waits
        // for the query to be run.
        const int antes = linhas();
        QTest::mouseClick(achar<QCheckBox>(registro, s.sozinha), Qt::LeftButton);
        EXPECT_FALSE(achar<QCheckBox>(registro, s.sozinha)->isChecked());
        EXPECT_TRUE(achar<QCheckBox>(registro, s.volta)->isChecked());
        EXPECT_EQ(linhas(), antes);
    }
    EXPECT_TRUE(caixas.textos().isEmpty());
}

TEST_F(Exportacao, AccountExitAndTheActionsThatNeedOneAccount)
{
    // With all accounts, new and change are refused.
    clica(registro, "B_Novo");
    clica(registro, "B_Altera");
    EXPECT_EQ(caixas.textos(), (QStringList{QStringLiteral("Número de Conta Corrente Inválido !"),
                                            QStringLiteral("Número de Conta Corrente Inválido ou Crédito Estornado !")}));
    caixas.limpa();

    // The name and bank expected after leaving the field, "-" being what the labels show when
    // there is none. An empty number is valid and goes back to all accounts.
    const struct {
        const char* numero;
        const char* nome;
        const char* banco;
        bool aceito;
    } casos[] = {
        {"77002", "Bradesco Cobrança", "237", true},
        {"55001", "BB Movimento", "1", true},
        {"66004", "-", "-", false},
        {"99009", "-", "-", false},
        {"", "< Todas >", "-", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        caixas.limpa();
        digita(registro, "Edit2", QLatin1String(c.numero));
        EXPECT_EQ(texto(registro, "Label14"), QString::fromUtf8(c.nome));
        EXPECT_EQ(texto(registro, "Label3"), QLatin1String(c.banco));
        EXPECT_EQ(caixas.textos(), c.aceito ? QStringList() : QStringList{QStringLiteral("Número de Conta Corrente Inválido !")});
        if (!c.aceito) {
            EXPECT_EQ(registro->focusWidget(), achar(registro, "Edit2")) << "the refused number keeps the focus";
            // Running the query after a refusal must not bring up the credits of the account that
            // was valid before.
            executa();
            EXPECT_EQ(linhas(), 0) << "a refused account keeps the list closed";
        }
    }

    // The lookup finds the account by its key, also where another agency
    // has the same number; typing another number forgets the key.
    quandoModal(QStringLiteral("F_PesquisaGlobal"), [&](QWidget* w) {
        // The number 55001 appears for two accounts, so the row is chosen by the key in its fourth
        // column.
        auto* g = achar<QTableView>(w, "DBGrid1");
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (g->model()->index(r, 3).data().toString() == QLatin1String("102"))
                g->setCurrentIndex(g->model()->index(r, 0));
        clica(w, "B_OK");
    });
    clica(registro, "b_Conta");
    EXPECT_EQ(texto(registro, "Edit2"), QStringLiteral("55001"));
    EXPECT_EQ(texto(registro, "Label14"), QStringLiteral("Bradesco Mesmo Número"));
    digita(registro, "Edit2", QStringLiteral("55001"));
    EXPECT_EQ(texto(registro, "Label14"), QStringLiteral("Bradesco Mesmo Número")) << "the same text keeps the key";
    // Passing through another number is what drops the key. 55001 is then searched by its number
    // again and gives the first account, not the one chosen in the lookup.
    digita(registro, "Edit2", QStringLiteral("77002"));
    digita(registro, "Edit2", QStringLiteral("55001"));
    EXPECT_EQ(texto(registro, "Label14"), QStringLiteral("BB Movimento"));
}

TEST_F(Exportacao, ManualCreditItsRefusalsReturnsLimitAndIdentificationDate)
{
    // A single account has to be chosen first, because a new credit is refused while all accounts
    // are shown.
    digita(registro, "Edit2", QStringLiteral("55001"));
    executa();
    // Registered now but run by the click on B_Novo further down: that click does not return until
    // the editor closes, so the whole dialogue has to be prepared beforehand.
    quandoModal(QStringLiteral("F_Identificacao_Credito_Detalhe"), [&](QWidget* ed) {
        salvaTela(ed, QStringLiteral("TF_Identificacao_Credito_Detalhe"));
        EXPECT_EQ(texto(ed, "DBEdit8"), QStringLiteral("0,00")) << "a new credit's value";
        // Collects every checked option, so the comparison also proves that no second one is
        // checked.
        QStringList marcados;
        for (QRadioButton* r : achar(ed, "DBRadioGroup1")->findChildren<QRadioButton*>())
            if (r->isChecked())
                marcados << r->text();
        EXPECT_EQ(marcados, QStringList{QStringLiteral("Indefinido")});
        EXPECT_FALSE(achar(ed, "pnlCliente")->isVisible()) << "Indefinido hides the customer";
        EXPECT_FALSE(achar<QLineEdit>(ed, "DBEdit4")->isReadOnly()) << "the header is typed while inserting";
        EXPECT_FALSE(achar(ed, "B_Novo")->isVisible());
        // A history reserved for the bank statement is accepted while typing, with its description
        // shown, and refused on saving. The editor stays open so it can be corrected.
        digita(ed, "DBEdit4", QStringLiteral("12"));
        digita(ed, "DBEdit3", QStringLiteral("1"));
        EXPECT_EQ(texto(ed, "DBText2"), QStringLiteral("Baixa bancária"));
        digita(ed, "DBEdit2", QStringLiteral("DEP-900"));
        digita(ed, "DBEdit8", QStringLiteral("250"));
        clica(ed, "B_Grava");
        EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral(
                                       "ATENÇÃO: O histórico bancário informado está configurado para gerar crédito "
                                       "indefinido \re só poderá ser usado a partir do extrato bancário. \rPor favor, "
                                       "informe um outro histórico.")});
        EXPECT_TRUE(ed->isVisible());
        caixas.limpa();
        // Leaving the field with a valid history fills in its description and its usual species.
        digita(ed, "DBEdit4", QStringLiteral("10"));
        EXPECT_EQ(texto(ed, "DBText1"), QStringLiteral("Depósito em conta"));
        EXPECT_EQ(texto(ed, "DBEdit1"), QStringLiteral("DEP"));
        clica(ed, "B_Grava");
    });
    clica(registro, "B_Novo");
    EXPECT_TRUE(caixas.textos().isEmpty()) << caixas.textos().join(u'\n').toStdString();
    // Finds the new credit by its manual origin and by a key above 100, which leaves out the
    // fixture's credits.
    const QString id = gravado(QStringLiteral("SELECT id_credito_indefinido FROM skorv_fin.credito_indefinido WHERE origem = 'M' "
                                              "AND id_credito_indefinido > 100"));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(gravado(QStringLiteral("SELECT m.documento || '|' || m.codigo_historico || '|' || m.valor || '|' || ci.tipo_criacao "
                                     "FROM skorv_fin.credito_indefinido ci JOIN skorv_fin.movimento_bancario m ON "
                                     "m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario WHERE "
                                     "ci.id_credito_indefinido = %1").arg(id)),
              QStringLiteral("DEP-900|10|250.00|I"));
    ASSERT_TRUE(coluna(4).contains(QStringLiteral("DEP-900"))) << "the register shows the stored row";

    // The stored credit: header read-only; a return above its value is
    // refused, one of the whole value identifies it on saving.
    escolheCredito(QStringLiteral("DEP-900"));
    // A handler within a handler: the return's editor opens from inside the credit's editor, so it
    // is prepared before b_addDevolucao is clicked.
    quandoModal(QStringLiteral("F_Identificacao_Credito_Detalhe"), [&](QWidget* ed) {
        EXPECT_TRUE(achar<QLineEdit>(ed, "DBEdit4")->isReadOnly());
        EXPECT_FALSE(achar(ed, "b_Historico")->isEnabled());
        auto* abas = achar<QTabWidget>(ed, "PageControl1");
        // The tab has to be in front before the controls on it can be clicked.
        abas->setCurrentWidget(achar(ed, "TabSheet3"));
        salvaTela(ed, QStringLiteral("TF_Identificacao_Credito_Detalhe_Devolucoes"));
        quandoModal(QStringLiteral("F_Identificacao_Credito_Detalhe_Devolucao"), [&](QWidget* dev) {
            salvaTela(dev, QStringLiteral("TF_Identificacao_Credito_Detalhe_Devolucao"));
            EXPECT_EQ(texto(dev, "DBEdit3"), QStringLiteral("55001")) << "the credit's account is the default";
            EXPECT_EQ(texto(dev, "lbEmpenho"), QStringLiteral("Empenho"));
            // Saved untouched on purpose: the new return has no usable history yet, and that is
            // the first complaint.
            clica(dev, "B_Grava");
            EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("ATENÇÃO: Não é pemitido lançar uma Devolução de Crédito "
                                                                  "com Histórico Bancário do tipo \"CRÉDITO\" ")});
            caixas.limpa();
            digita(dev, "DBEdit5", QStringLiteral("20"));
            EXPECT_EQ(texto(dev, "DBEdit6"), QStringLiteral("DEB"));
            digita(dev, "DBEdtEmpenho", QStringLiteral("EMP-1"));
            EXPECT_EQ(texto(dev, "DBText7"), QStringLiteral("Empenho comum"));
            digita(dev, "DBEdit2", QStringLiteral("mercado"));
            EXPECT_EQ(texto(dev, "DBEdit2"), QStringLiteral("MERCADO"));
            digita(dev, "cxDBDateEdit1", QDate::currentDate().toString(QStringLiteral("ddMMyyyy")));
            // One cent over the credit's 250,00 is refused; the same return with 250 passes and
            // brings the pending amount to 0,00.
            digita(dev, "DBEdit1", QStringLiteral("250,01"));
            clica(dev, "B_Grava");
            EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("ATENÇÃO: O Total líquido dos (Títulos, Cheques e "
                                                                  "Devoluções Créditos) ultrapassam o valor do crédito!")});
            caixas.limpa();
            digita(dev, "DBEdit1", QStringLiteral("250"));
            clica(dev, "B_Grava");
        });
        clica(ed, "b_addDevolucao");
        EXPECT_EQ(texto(ed, "lValorPendente"), QStringLiteral("0,00"));
        EXPECT_EQ(texto(ed, "DBText13"), QStringLiteral("250,00"));
        // The return is already stored here; saving the credit is what writes the identification
        // date.
        clica(ed, "B_Grava");
    });
    clica(registro, "B_Altera");
    EXPECT_TRUE(caixas.textos().isEmpty()) << caixas.textos().join(u'\n').toStdString();
    const QString dataIdentificacao = QStringLiteral("SELECT coalesce(to_char(data_identificacao, 'DD/MM/YYYY'), '-') FROM "
                                                     "skorv_fin.credito_indefinido WHERE id_credito_indefinido = %1").arg(id);
    // Compared with the date of the database, so the check does not depend on the clock of the
    // machine running it.
    EXPECT_EQ(gravado(dataIdentificacao), QStringLiteral("%1").arg(gravado(QStringLiteral("SELECT to_char(current_date, 'DD/MM/YYYY')"))));
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.credito_identificado_devolucao WHERE id_credito_indefinido = %1")
                          .arg(id)),
              QStringLiteral("1"));

    // Removing the return removes its movement; the next save clears the date.
    caixasSituacao(true, true, true);
    executa();
    escolheCredito(QStringLiteral("DEP-900"));
    quandoModal(QStringLiteral("F_Identificacao_Credito_Detalhe"), [&](QWidget* ed) {
        achar<QTabWidget>(ed, "PageControl1")->setCurrentWidget(achar(ed, "TabSheet3"));
        caixas.responde(QStringLiteral("&Sim"));
        clica(ed, "b_delDevolucao");
        // The pending amount returns to the full 250,00 as soon as the return is gone, before the
        // credit itself is saved.
        EXPECT_EQ(texto(ed, "lValorPendente"), QStringLiteral("250,00"));
        clica(ed, "B_Grava");
    });
    clica(registro, "B_Altera");
    EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("Deseja excluir registro?")});
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.movimento_bancario WHERE origem = 'R' AND valor = 250")),
              QStringLiteral("0"));
    EXPECT_EQ(gravado(dataIdentificacao), QStringLiteral("-"));
}

TEST_F(Exportacao, CreditToReturnGetsItsMovementOnce)
{
    // Turns the pending credit into one to be returned, with the history, species, document and
    // date its movement needs already filled in.
    execOrDie(other, QStringLiteral("UPDATE skorv_fin.credito_indefinido SET tipo = 'V', tipo_criacao = 'V', "
                                    "historico_bancario_devolucao = 20, especie_movimento_devolucao = 'DEB', "
                                    "documento_devolucao = 'DEV-V', data_devolucao = localtimestamp(0) "
                                    "WHERE id_credito_indefinido = 1"));
    digita(registro, "Edit2", QStringLiteral("55001"));
    executa();
    const QString movimentos = QStringLiteral("SELECT count(*) FROM skorv_fin.movimento_bancario WHERE origem = 'B'");
    // Saves the same credit twice. The first save creates the movement, and the second must find
    // it there and leave the count at 1.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        escolheCredito(QStringLiteral("PEND"));
        quandoModal(QStringLiteral("F_Identificacao_Credito_Detalhe"), [&](QWidget* ed) { clica(ed, "B_Grava"); });
        clica(registro, "B_Altera");
        EXPECT_EQ(gravado(movimentos), QStringLiteral("1"));
    }
    // The credit now holds the number of its return movement, which ties the two together.
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.credito_indefinido WHERE id_credito_indefinido = 1 "
                                     "AND sequencial_movimento_devolucao IS NOT NULL")),
              QStringLiteral("1"));
    EXPECT_TRUE(caixas.textos().isEmpty()) << caixas.textos().join(u'\n').toStdString();
}

TEST_F(Exportacao, ReversalByTheRowsStateAndDeleteOnlyForManualCredits)
{
    // Links a title to credit 5, so that the table below has a credit that cannot be deleted
    // because of its link.
    execOrDie(other, QStringLiteral("INSERT INTO skorv_fin.credito_identificado (id_credito_identificado, id_credito_indefinido, "
                                    "id_recebimento_titulo) VALUES (1, 5, 1)"));
    caixasSituacao(true, true, true);
    // Starts the list ten days back, since the credit ANTIGO does not appear in the list of today.
    achar<QLineEdit>(registro, "cxDateEdit1")->setText(QDate::currentDate().addDays(-10).toString(QStringLiteral("dd/MM/yyyy")));
    executa();
    auto* estornar = achar<QToolButton>(registro, "bEstornar");
    auto* excluir = achar<QToolButton>(registro, "B_Exclui");
    // Caption and state of the reversal button, then whether deletion is enabled, for each kind of
    // row. A reversed credit can have its reversal undone even if it was identified. A pending
    // credit can be reversed but not deleted.
    const struct {
        const char* documento;
        const char* legenda;
        bool habilitado;
        bool exclui;
    } casos[] = {
        {"PEND", "Estornar", true, false},      {"ANTIGO", "Estornar", false, false},
        {"IDENT", "Estornar", false, true},     {"ESTPEND", "Desfazer Estorno", true, true},
        {"ESTIDENT", "Desfazer Estorno", true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.documento);
        escolheCredito(QLatin1String(c.documento));
        EXPECT_EQ(estornar->text(), QLatin1String(c.legenda));
        EXPECT_EQ(estornar->isEnabled(), c.habilitado);
        EXPECT_EQ(excluir->isEnabled(), c.exclui);
    }

    escolheCredito(QStringLiteral("PEND"));
    clica(registro, "bEstornar");
    // The user's name marks the credit as reversed; undoing the reversal sets it back to null.
    EXPECT_EQ(gravado(QStringLiteral("SELECT usuario_estorno FROM skorv_fin.credito_indefinido WHERE id_credito_indefinido = 1")),
              QStringLiteral("FINANCEIRO"));
    // The credit is chosen again after each action, so that the button reflects the row as it now
    // stands.
    escolheCredito(QStringLiteral("PEND"));
    EXPECT_EQ(estornar->text(), QStringLiteral("Desfazer Estorno"));
    clica(registro, "bEstornar");
    EXPECT_EQ(gravado(QStringLiteral("SELECT coalesce(usuario_estorno, '-') FROM skorv_fin.credito_indefinido "
                                     "WHERE id_credito_indefinido = 1")),
              QStringLiteral("-"));

    // Linked meanwhile by another user: nothing is reversed, and the list is read again.
    escolheCredito(QStringLiteral("PEND"));
    // The button was enabled by the row as it was read, and the link inserted next by another
    // connection does not change it. The refusal therefore has to come from a check made at the
    // moment of the click.
    ASSERT_TRUE(estornar->isEnabled());
    execOrDie(other, QStringLiteral("INSERT INTO skorv_fin.credito_identificado_cheque (id_credito_identificado_cheque, "
                                    "id_credito_indefinido) VALUES (1, 1)"));
    clica(registro, "bEstornar");
    EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("Registro alterado ou excluído por outro usuário.")});
    EXPECT_EQ(gravado(QStringLiteral("SELECT coalesce(usuario_estorno, '-') FROM skorv_fin.credito_indefinido "
                                     "WHERE id_credito_indefinido = 1")),
              QStringLiteral("-"));
    // With the list read again the new link is known, and the button is disabled.
    escolheCredito(QStringLiteral("PEND"));
    EXPECT_FALSE(estornar->isEnabled());

    // A manual credit is deleted after the confirmation; without the right it cannot be.
    escolheCredito(QStringLiteral("IDENT"));
    caixas.limpa();
    caixas.responde(QStringLiteral("&Sim"));
    clica(registro, "B_Exclui");
    EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("Deseja excluir registro?")});
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.credito_indefinido WHERE id_credito_indefinido = 2")),
              QStringLiteral("0"));
    // Changes the user's permissions; the screen is then closed and opened again so that it starts
    // with them.
    execOrDie(other, QStringLiteral("INSERT INTO skorv.permissao_usuario VALUES ('FINANCEIRO', 0, 0, 1)"));
    clica(registro, "B_Sair");
    // Opened through the library's exported function, the same way the host opens it.
    reinterpret_cast<TelaFn>(dlsym(biblioteca, "Ex_F_Identificacao_Credito"))(nullptr, 0);
    // Cleared first, so that a screen that fails to open is caught by the assertion below and not
    // mistaken for the old one.
    registro = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_Identificacao_Credito") && w->isVisible())
            registro = w;
    ASSERT_NE(registro, nullptr);
    ativa(registro);
    // The old grid belonged to the closed screen; the helpers that read and choose rows need the
    // new one.
    grade = achar<QTableView>(registro, "DBGrid1");
    caixasSituacao(true, true, true);
    executa();
    escolheCredito(QStringLiteral("ESTPEND"));
    // The same row allowed deletion in the table above, so what disables it now is the missing
    // right and not the state of the credit.
    EXPECT_FALSE(achar(registro, "B_Exclui")->isEnabled());
}

} // namespace
