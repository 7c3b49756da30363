/*
 * Drives the PIX part of the modality editor through its widgets and checks what is typed,
 * refused, stored and saved. A table describes the four tabs, and the first three tests run the
 * same steps on each of them in a new row; the last three take Banrisul or Itaú alone. The fixture
 * opens the title and the row, finds controls by name, and records in `script` the messages the
 * editor asks to show. Those requests add up, so a step clears them before the action whose
 * messages it counts.
 */
#include "tests/modalities/modalidadefixture.h"

#include "platform/ui/controls.h"

#include <QApplication>
#include <QTest>

using namespace skorv;
using namespace skorv::ui;

namespace {

// Expected twice: when the PIX chamber is clicked without a PIX transfer, and when a row in that
// state is saved.
const QString kPixSomente = QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = "
                                           "\"Transferências via PIX\"");
const QString kIndisponivel = QStringLiteral(".:: Opção Não Disponível ::.");
const QString kEmail = QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
const QString kCpf = QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");

// The four tabs that take a PIX key, and how a new row becomes a PIX transfer on each.
struct AbaPix {
    int banco;
    // Given for Bradesco alone, whose bank number 237 serves two tabs told apart by layout.
    const char* leiaute;
    const char* lista;
    // Exactly one of `texto` and `codigo` is set in each entry; `transferencia` tests `codigo`
    // first.
    const char* texto;  // plain lists: the entry's caption
    const char* codigo; // database lists: the code
    // The radio group's index starts at 0 while TIPO_CHAVE holds two digits from 01: index 1,
    // e-mail, is stored as "02".
    const char* tipo;
    const char* chave;
};
// The order matters: tests below take Itaú as entry 0 and Banrisul as entry 3.
const AbaPix kAbas[] = {
    {341, nullptr, "dbFormaLancamentoItau", "PIX TRANSFERÊNCIA", nullptr, "cxTipoChave", "memoChave"},
    {237, "CNAB 240", "DBCBFormaLancamentoBradesco", "Pix Transferência", nullptr, "cxDBRG_tipo_chave_pix",
     "DBM_chave_pix"},
    {637, nullptr, "cmbSofisaModalidade", nullptr, "45", "ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix"},
    {41, nullptr, "cmbBanrisulModalidade", nullptr, "45", "ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix"},
};

class Pix : public test::ModalidadeTest {
protected:
    // The paying bank typed and left, then the PIX transfer chosen.
    void transferencia(const AbaPix& aba)
    {
        // The bank goes first, as the list of modalities belongs to that bank's tab.
        digitaBanco(aba.banco, aba.leiaute);
        if (aba.codigo)
            escolheCodigo(aba.lista, aba.codigo);
        else
            escolheTexto(aba.lista, aba.texto);
        // Both ways of choosing must end in the same code, 45, with the key open for typing. A
        // failed ASSERT leaves just this function, not the test that called it.
        ASSERT_EQ(campo("MODALIDADE_PAGAMENTO").asString(), QStringLiteral("45"));
        ASSERT_TRUE(c<QWidget>(aba.chave)->isEnabled());
        // Drops whatever the bank and the choice asked, so a caller counts from zero.
        script->clear();
    }
    // Reads the text the control shows, which the tests compare apart from the CHAVE_PIX field.
    QString chave(const AbaPix& aba) { return c<Memo>(aba.chave)->toPlainText(); }
    // Puts the focus in the key and moves it on, as the user leaves it.
    void saiDaChave(const AbaPix& aba)
    {
        // Events are processed after each move, so the key has really gained the focus before it
        // loses it. If the check refuses the key, the focus ends up back in it.
        c<QWidget>(aba.chave)->setFocus();
        QApplication::processEvents();
        c<QWidget>("DBEdit1")->setFocus();
        QApplication::processEvents();
    }
};

// Types real keystrokes into an empty key for each type and compares what the control let in.
TEST_F(Pix, EachKeyTypeTakesItsDigitsAndLength)
{
    const struct {
        // Radio index: 0 phone, 1 e-mail, 2 CPF/CNPJ, 3 random key, 4 bank data.
        int tipo;
        QString digitado;
        // What is left after filtering and cutting. The phone entry has 12 digits and keeps 11
        // after "+55"; the e-mail has 85 characters and stops at 77, just after the "@"; the CNPJ
        // has 15 digits and loses the last one.
        QString chave;
    } casos[] = {
        // Letters and signs do not go into a phone key; "+55" and 11 digits fill it.
        {0, QStringLiteral("11x98765-4321 9"), QStringLiteral("+5511987654321")},
        {1, QString(76, u'a') + QStringLiteral("@acao.com"), QString(76, u'a') + u'@'},
        {2, QStringLiteral("123.456.789/0001-95x"), QStringLiteral("12345678900019")},
        {3, QString(41, u'b'), QString(40, u'b')},
        {4, QString(41, u'c'), QString(40, u'c')},
    };
    abreTitulo(1);
    for (const AbaPix& aba : kAbas) {
        SCOPED_TRACE(aba.chave);
        novaLinha([&] {
            transferencia(aba);
            // Taken before any key is typed; the name of the key control gives each tab its own
            // picture.
            test::salvaTela(editor, QStringLiteral("modalidade_pix_") + QLatin1String(aba.chave));
            for (const auto& caso : casos) {
                // A tab may offer fewer types: with four items, type 4 is skipped there.
                if (caso.tipo >= c<RadioGroup>(aba.tipo)->items().size())
                    continue;
                SCOPED_TRACE(caso.tipo);
                marca(aba.tipo, caso.tipo);
                // Needed between cases, because on tabs other than Itaú a change of type keeps the
                // old key. The next line also shows that the control follows the field.
                campo("CHAVE_PIX").clear();
                ASSERT_TRUE(chave(aba).isEmpty());
                c<QWidget>(aba.chave)->setFocus();
                // One key event per character, so the filter sees each of them as it would from a
                // user.
                QTest::keyClicks(c<QWidget>(aba.chave), caso.digitado);
                EXPECT_EQ(chave(aba), caso.chave);
            }
            // Backspace still goes into a phone key.
            marca(aba.tipo, 0);
            campo("CHAVE_PIX").clear();
            c<QWidget>(aba.chave)->setFocus();
            QTest::keyClicks(c<QWidget>(aba.chave), QStringLiteral("119"));
            QTest::keyClick(c<QWidget>(aba.chave), Qt::Key_Backspace);
            // "119" became "+55119", and Backspace took the 9.
            EXPECT_EQ(chave(aba), QStringLiteral("+5511"));
            // Erasing the one digit of a phone key empties it rather than leaving "+55".
            campo("CHAVE_PIX").clear();
            QTest::keyClick(c<QWidget>(aba.chave), Qt::Key_1);
            QTest::keyClick(c<QWidget>(aba.chave), Qt::Key_Backspace);
            EXPECT_EQ(chave(aba), QString());
            // Typing alone must raise no message, not even for a key that is incomplete; this
            // covers every case since the transfer was chosen.
            EXPECT_TRUE(script->requests().isEmpty()) << mensagens().join(u'\n').toStdString();
        });
    }
}

// Puts each key straight into the field, leaves the control, and expects either one error with the
// focus held or a silent change to upper case.
TEST_F(Pix, TheKeyIsCheckedAgainstItsTypeWhenLeftAndStoredInUpperCase)
{
    const struct {
        int tipo;
        const char* chave;
        // Null when the key passes; then `gravada` holds the expected field value.
        const QString* mensagem;
        // Empty and blank keys pass here whatever their type, and the two spaces come back
        // untrimmed.
        const char* gravada; // when it passes
    } casos[] = {
        {1, "fulano.acao.com.br", &kEmail, nullptr},
        {1, "fulano@acao.com.br", nullptr, "FULANO@ACAO.COM.BR"},
        {2, "123456789012", &kCpf, nullptr},
        {2, "1234567890123", &kCpf, nullptr},
        {2, "12345678901", nullptr, "12345678901"},
        {2, "12345678000195", nullptr, "12345678000195"},
        {0, "", nullptr, ""},
        {1, "  ", nullptr, "  "},
        {2, "", nullptr, ""},
        {3, "7d9f0335-8dcc-4054-9bf9-0c2c0a2e6bd7", nullptr, "7D9F0335-8DCC-4054-9BF9-0C2C0A2E6BD7"},
        // Only a to z change.
        {3, "chave-ção", nullptr, "CHAVE-çãO"},
    };
    abreTitulo(1);
    for (const AbaPix& aba : kAbas) {
        SCOPED_TRACE(aba.chave);
        novaLinha([&] {
            transferencia(aba);
            for (const auto& caso : casos) {
                SCOPED_TRACE(caso.chave);
                script->clear();
                // The type comes before the key, because on Itaú changing the type empties the
                // key.
                marca(aba.tipo, caso.tipo);
                campo("CHAVE_PIX").setAsString(QString::fromUtf8(caso.chave));
                saiDaChave(aba);
                if (caso.mensagem) {
                    // Fatal, since the lines below read the first request.
                    ASSERT_EQ(script->requests().size(), 1);
                    EXPECT_EQ(script->requests()[0].text, *caso.mensagem);
                    EXPECT_EQ(script->requests()[0].icon, MessageIcon::Error);
                    EXPECT_TRUE(c<QWidget>(aba.chave)->hasFocus());
                    EXPECT_EQ(campo("CHAVE_PIX").asString(), QString::fromUtf8(caso.chave)) << "kept as typed";
                    // The key cannot be left until it is mended.
                    campo("CHAVE_PIX").clear();
                    // An empty key passes, so the focus can move away and the next case starts
                    // outside the key.
                    c<QWidget>("DBEdit1")->setFocus();
                    QApplication::processEvents();
                } else {
                    EXPECT_TRUE(script->requests().isEmpty());
                    EXPECT_EQ(campo("CHAVE_PIX").asString(), QString::fromUtf8(caso.gravada));
                }
            }
        });
    }
}

// Enters an e-mail key, then switches the type from e-mail to CPF/CNPJ without leaving the key.
TEST_F(Pix, OnlyItauEmptiesTheKeyWhenTheTypeChanges)
{
    abreTitulo(1);
    for (const AbaPix& aba : kAbas) {
        SCOPED_TRACE(aba.chave);
        novaLinha([&] {
            transferencia(aba);
            marca(aba.tipo, 1);
            campo("CHAVE_PIX").setAsString(QStringLiteral("fulano@acao.com.br"));
            marca(aba.tipo, 2);
            if (aba.banco == 341) {
                EXPECT_TRUE(chave(aba).isEmpty());
                // Null, not merely an empty string.
                EXPECT_TRUE(campo("CHAVE_PIX").isNull());
                // Ends this row's lambda; the loop goes on to the next tab.
                return;
            }
            // The others keep it, and leaving it checks it against the new type.
            EXPECT_EQ(campo("CHAVE_PIX").asString(), QStringLiteral("fulano@acao.com.br"));
            saiDaChave(aba);
            // The e-mail has 18 characters, neither 11 nor 14, so the CPF/CNPJ message is due.
            ASSERT_EQ(script->requests().size(), 1);
            EXPECT_EQ(script->requests()[0].text, kCpf);
        });
    }
}

// Walks one Banrisul row through three states: a credit code, the PIX transfer, and another
// chamber.
TEST_F(Pix, BanrisulTiesThePixChamberToThePixTransfer)
{
    const AbaPix& banrisul = kAbas[3];
    abreTitulo(1);
    novaLinha([&] {
        abreBanco(41);
        escolheCodigo("cmbBanrisulModalidade", "01");
        // In the fixture's notation E and D are enabled and disabled, W and R writable and
        // read-only, and F a field's value.
        confere(QStringLiteral("E:rgpBanrisulCamaraCompensacao|D:pnlBanrisulPix|D:ckb_Banrisul_tipo_chave_pix"));
        // Both fields are filled first, so finding them empty later proves that the refusal
        // cleared them.
        campo("TIPO_CHAVE").setAsString(QStringLiteral("02"));
        campo("CHAVE_PIX").setAsString(QStringLiteral("fulano@acao.com.br"));
        script->clear();
        marca("rgpBanrisulCamaraCompensacao", 2);
        ASSERT_EQ(script->requests().size(), 1);
        EXPECT_EQ(script->requests()[0].text, kPixSomente);
        EXPECT_EQ(script->requests()[0].caption, kIndisponivel);
        EXPECT_EQ(script->requests()[0].icon, MessageIcon::Information);
        confere(QStringLiteral("F:CHAVE_PIX=|F:TIPO_CHAVE="));

        // A PIX transfer opens the key, and the key type decides whether the account is typed.
        transferencia(banrisul);
        // The same click that was refused under code 01 is now silent.
        marca("rgpBanrisulCamaraCompensacao", 2);
        EXPECT_TRUE(script->requests().isEmpty());
        confere(QStringLiteral("E:pnlBanrisulPix|E:ckb_Banrisul_tipo_chave_pix|E:ckb_Banrisul_tipo_conta_pix|"
                               "W:edt_Banrisul_chave_pix|F:CODIGO_COMPENSACAO=009"));
        const char* const conta = "edtBanrisulBancoFornecedor edtBanrisulAgenciaFornecedor "
                                  "edtBanrisulDigitoAgenciaFornecedor edtBanrisulContaCorrenteFornecedor "
                                  "edtBanrisulDigitoContaCorrenteFornecedor";
        // The account's edits are checked as writable or read-only, its search button as enabled
        // or disabled.
        const auto contaEditavel = [&](bool editavel) {
            for (const QString& e : QString::fromLatin1(conta).split(u' '))
                confere((editavel ? QStringLiteral("W:") : QStringLiteral("R:")) + e);
            confere((editavel ? QStringLiteral("E:") : QStringLiteral("D:")) + QStringLiteral("btnBanrisulBancoFornecedor"));
        };
        for (int tipo = 0; tipo < 5; ++tipo) {
            SCOPED_TRACE(tipo);
            marca("ckb_Banrisul_tipo_chave_pix", tipo);
            // Only bank data, index 4, identifies the payee by account; the other four types lock
            // it.
            contaEditavel(tipo == 4);
        }
        // Another chamber closes the key.
        marca("rgpBanrisulCamaraCompensacao", 1);
        confere(QStringLiteral("D:pnlBanrisulPix|D:ckb_Banrisul_tipo_chave_pix|R:edt_Banrisul_chave_pix"));
    });
}

// Saves one Banrisul row per case: a refusal shows one message, keeps the editor open and writes
// nothing, while a good row closes it.
TEST_F(Pix, BanrisulRowsAreCheckedBeforeTheyAreSaved)
{
    // Compared letter for letter, so the spelling must match the editor's. %1 takes the caption of
    // the missing field.
    const QString exige = QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o "
                                         "campo \"%1\" prenchido! Por favor verifique");
    const struct {
        const char* nome;
        const char* codigo;
        const char* campos;
        QString mensagem; // empty: the row is saved
    } casos[] = {
        {"the PIX chamber without a PIX transfer", "01", "CODIGO_COMPENSACAO=009", kPixSomente},
        {"a PIX transfer without a key type", "45", "TIPO_CHAVE=|CHAVE_PIX=", exige.arg(QStringLiteral("Tipo PIX"))},
        {"a phone type without a key", "45", "TIPO_CHAVE=01|CHAVE_PIX=  ", exige.arg(QStringLiteral("CHAVE PIX"))},
        {"a random key type without a key", "45", "TIPO_CHAVE=04|CHAVE_PIX=", exige.arg(QStringLiteral("CHAVE PIX"))},
        {"bank data need no key", "45", "TIPO_CHAVE=05|CHAVE_PIX=", QString()},
        {"a phone key", "45", "TIPO_CHAVE=01|CHAVE_PIX=+5511987654321", QString()},
    };
    abreTitulo(1);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The count of saved rows must speak for this case alone; reopening the dataset drops the
        // rows it still holds.
        executa(QStringLiteral("delete from skorv_fin.titulo_pagar_modalidade"));
        linhas.close();
        linhas.open();
        novaLinha([&] {
            abreBanco(41);
            escolheCodigo("cmbBanrisulModalidade", caso.codigo);
            // Set after the code is chosen, because choosing a code writes fields of its own.
            define(QString::fromLatin1(caso.campos));
            script->clear();
            salva();
            if (caso.mensagem.isEmpty()) {
                EXPECT_TRUE(script->requests().isEmpty()) << mensagens().join(u'\n').toStdString();
                EXPECT_FALSE(editor->isVisible());
                EXPECT_EQ(linhasGravadas(), QStringLiteral("1"));
                return;
            }
            ASSERT_EQ(script->requests().size(), 1);
            EXPECT_EQ(script->requests()[0].text, caso.mensagem);
            EXPECT_EQ(script->requests()[0].caption, kIndisponivel);
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(linhasGravadas(), QStringLiteral("0"));
        });
    }
}

// Saves without ever leaving the key, so the check must run on saving too.
TEST_F(Pix, APixTransferIsSavedOnlyWithAKeyOfItsType)
{
    abreTitulo(1);
    novaLinha([&] {
        transferencia(kAbas[0]);
        marca("cxTipoChave", 1);
        campo("CHAVE_PIX").setAsString(QStringLiteral("fulano.acao.com.br"));
        salva();
        ASSERT_EQ(script->requests().size(), 1);
        EXPECT_EQ(script->requests()[0].text, kEmail);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(linhasGravadas(), QStringLiteral("0"));
        // Forgets the first refusal, so the second save can be seen to raise none.
        script->clear();
        campo("CHAVE_PIX").setAsString(QStringLiteral("fulano@acao.com.br"));
        salva();
        EXPECT_TRUE(script->requests().isEmpty()) << mensagens().join(u'\n').toStdString();
        EXPECT_FALSE(editor->isVisible());
    });
    // Read from the table itself: radio index 1 was stored as "02", and the key in upper case.
    EXPECT_EQ(gravado(QStringLiteral("select tipo_chave || ' ' || chave_pix from skorv_fin.titulo_pagar_modalidade")),
              QStringLiteral("02 FULANO@ACAO.COM.BR"));
}

} // namespace
