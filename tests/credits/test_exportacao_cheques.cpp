// The "Cheques" tab of the identification through the real export: the
// interest of a cheque as addition 1 or 2, a settlement type without
// interest, refusals, removal of link and movement together, the movement
// date asked for, and the cheque editor.
#include "tests/credits/exportacaoitens.h"

using namespace skorv::test;

namespace {

// A day counted from today, in the format used by the messages and by the movement lines compared
// below.
QString data(int dias)
{
    return QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy"));
}


TEST_F(ExportacaoItens, InterestIntoAdditionOneOrTwoByTheParameterAndRemoval)
{
    // In the expected line %1 stands for today's date. The cheque of 600.00 with 6.00 of interest
    // gives 606.00 in both of the first cases; what moves is the column of the interest and the
    // account, C4101 for addition 1 and C4102 for addition 2. Without interest the net amount
    // stays 600.00 and no account is filled.
    const struct {
        const char* nome;
        int mora1;
        const char* credito;
        int movimento;
        const char* esperado;
    } casos[] = {
        {"interest in addition 1", 1, "GRANDE", 1020, "703:%1:600.00:6.00:0.00:606.00:C4101::1"},
        {"interest in addition 2", 0, "GRANDE", 1020, "703:%1:600.00:0.00:6.00:606.00::C4102:1"},
        {"a settlement type that charges no interest", 1, "SEMJUROS", 1022, "703:%1:600.00:0.00:0.00:600.00:::1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Set before the editor opens, so the settlement works with this case's parameter.
        execOrDie(conn, QStringLiteral("UPDATE skorv_fin.parametros SET rec_acrescimo1_mora = %1").arg(c.mora1));
        naIdentificacao(QLatin1String(c.credito), [&](QWidget* ed) {
            paginaCheques(ed);
            pesquisa(ed, "ePesqCheque", QStringLiteral("703"), "b_baixarCh");
            EXPECT_EQ(movimentos(c.movimento), QString::fromLatin1(c.esperado).arg(data(0)));
            // A settled cheque empties the search box, ready for the next number.
            EXPECT_TRUE(texto(ed, "ePesqCheque").isEmpty());
            // The answer is prepared before the click, because the confirmation blocks until it is
            // answered.
            caixas.responde(QStringLiteral("&Sim"));
            linhaDaGrade(ed, "gCheque", 0, QStringLiteral("703"));
            clica(ed, "b_ExcluiCh");
            EXPECT_TRUE(movimentos(c.movimento).isEmpty());
        });
        EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("Deseja excluir registro?")});
        EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.credito_identificado_cheque")), QStringLiteral("0"))
            << "removal deletes link and movement together";
        // Forgets the texts of this case; otherwise the next one would find two confirmations.
        caixas.limpa();
    }
}

TEST_F(ExportacaoItens, RefusedChequesWriteNothing)
{
    naIdentificacao(QStringLiteral("GRANDE"), [&](QWidget* ed) {
        paginaCheques(ed);
        pesquisa(ed, "ePesqCheque", QStringLiteral("705"), "b_baixarCh");
        pesquisa(ed, "ePesqCheque", QStringLiteral("706"), "b_baixarCh");
        // The second way of searching asks for bank, agency and account besides the number, and
        // shows their fields.
        escolhe(ed, "ComboBox2", 1);
        EXPECT_TRUE(achar(ed, "edBanco")->isVisible());
        digita(ed, "edBanco", QStringLiteral("237"));
        digita(ed, "edAgencia", QStringLiteral("3456"));
        // The first search for 410077 uses a wrong account and must find nothing. With only the
        // account corrected, the same number finds cheque 704.
        digita(ed, "edConta", QStringLiteral("000000"));
        pesquisa(ed, "ePesqCheque", QStringLiteral("410077"), "b_baixarCh");
        digita(ed, "edConta", QStringLiteral("778899"));
        pesquisa(ed, "ePesqCheque", QStringLiteral("410077"), "b_baixarCh");
        escolhe(ed, "ComboBox2", 0);
        EXPECT_FALSE(achar(ed, "edBanco")->isVisible());
    });
    EXPECT_EQ(caixas.textos(), (QStringList{QStringLiteral("Moeda do Cheque e da Conta Corrente devem ser iguais !"),
                                            QStringLiteral("Cheque Inexistente nesta empresa!"),
                                            QStringLiteral("Cheque Inexistente nesta empresa!")}));
    // One line for the whole movement: neither 705 nor 706 left anything behind.
    EXPECT_EQ(movimentos(1020), QStringLiteral("704:%1:350.00:0.00:0.00:350.00:::1").arg(data(0)))
        << "the number with its bank, agency and account";
}

TEST_F(ExportacaoItens, TheMovementDateAskedBothWays)
{
    // Cheque 704 already moved in two days' time on another credit.
    execOrDie(conn, QStringLiteral("INSERT INTO skorv_fin.movimento_cheque_pre (sequencial_movimento_bancario, "
                                   "sequencial_cheque_pre, tipo, data, valor_bruto, valor_liquido) "
                                   "VALUES (1001, 704, 1, CURRENT_DATE + 2, 50, 50)"));
    const QString pergunta = QStringLiteral("A última data de movimentação deste cheque (%1)\ré maior do que a data do "
                                            "crédito (%2)\rDeseja informar uma data válida ?")
                                 .arg(data(2), data(0));
    naIdentificacao(QStringLiteral("GRANDE"), [&](QWidget* ed) {
        paginaCheques(ed);
        // No answer has been prepared for this first search: the settlement is given up and
        // nothing is written.
        pesquisa(ed, "ePesqCheque", QStringLiteral("704"), "b_baixarCh");
        EXPECT_TRUE(movimentos(1020).isEmpty());
        caixas.responde(QStringLiteral("&Sim"));
        // The handler must be in place before the search, which does not return until the date
        // dialog closes.
        quandoModal(QStringLiteral("F_DataMovimentoCheque"), [&](QWidget* d) {
            // Typed as digits alone, without separators. The date equals the last movement of the
            // cheque, which is accepted.
            digita(d, "DATA", QDate::currentDate().addDays(2).toString(QStringLiteral("ddMMyyyy")));
            clica(d, "B_OK");
        });
        pesquisa(ed, "ePesqCheque", QStringLiteral("704"), "b_baixarCh");
    });
    EXPECT_EQ(caixas.textos(), (QStringList{pergunta, QStringLiteral("Data do movimento inválida. Baixa não efetuada."),
                                            pergunta}));
    // The movement carries the date given in the dialog, not the credit's. Its 300.00 is what
    // remains of the cheque's 350.00 after the 50 already moved on the other credit.
    EXPECT_EQ(movimentos(1020), QStringLiteral("704:%1:300.00:0.00:0.00:300.00:::1").arg(data(2)));
}

TEST_F(ExportacaoItens, TheChequeEditorLinksANewChequeAndNotAChange)
{
    naIdentificacao(QStringLiteral("GRANDE"), [&](QWidget* ed) {
        paginaCheques(ed);
        digita(ed, "ePesqCheque", QStringLiteral("703"));
        quandoModal(QStringLiteral("F_Identificacao_Credito_Cheque"), [&](QWidget* e) {
            // Starts a new item by keyboard; the button for a new one stays disabled while it is
            // being inserted.
            QTest::keyClick(e, Qt::Key_Insert);
            EXPECT_FALSE(achar(e, "B_Novo")->isEnabled());
            EXPECT_EQ(texto(e, "DBEdit6"), QStringLiteral("606,00"));
            EXPECT_EQ(texto(e, "DBEdit11"), QStringLiteral("4.1.01"));
            // A discount of 1 lowers the net from 606,00 to 605,00 at once and brings in its
            // default account.
            digita(e, "DBEdit9", QStringLiteral("1"));
            EXPECT_EQ(texto(e, "DBEdit6"), QStringLiteral("605,00"));
            EXPECT_EQ(texto(e, "DBEdit13"), QStringLiteral("3.1.03"));
            salvaTela(e, QStringLiteral("TF_Identificacao_Credito_Cheque"));
            clica(e, "B_Grava");
        });
        clica(ed, "b_baixardetalheCh");
        // The second opening edits the item just stored, so the cheque's number can no longer be
        // changed.
        quandoModal(QStringLiteral("F_Identificacao_Credito_Cheque"), [&](QWidget* e) {
            EXPECT_TRUE(achar<QLineEdit>(e, "DBEdit1")->isReadOnly());
            digita(e, "DBEdit13", QStringLiteral("3.1.04"));
            clica(e, "B_Grava");
        });
        linhaDaGrade(ed, "gCheque", 0, QStringLiteral("703"));
        clica(ed, "b_ModificaCh");
        salvaTela(ed, QStringLiteral("TF_Identificacao_Credito_Detalhe_Cheques"));
    });
    EXPECT_TRUE(caixas.textos().isEmpty()) << caixas.textos().join(u'|').toStdString();
    // Still a single line with 600.00 + 6.00 - 1.00 = 605.00: changing the account rewrote the
    // movement and did not add another.
    EXPECT_EQ(movimentos(1020), QStringLiteral("703:%1:600.00:6.00:0.00:605.00:C4101::1").arg(data(0)));
    // The account typed as 3.1.04 is stored by its internal code.
    EXPECT_EQ(gravado(QStringLiteral("SELECT conta_desconto1 FROM skorv_fin.movimento_cheque_pre")), QStringLiteral("C3104"));
}

} // namespace
