/*
 * Drives the tax pages of the payment-modality editor through real key presses and clicks, then
 * checks the row's fields, the focus and the messages raised. The tests open a title, loop over a
 * table of banks and run the same steps for each bank in a new row, since each page has its own
 * widget names and some answer differently. Values are typed with DBEdit1 as the place to go next,
 * because the lookups and checks run when an edit is left. Messages collect in script, so it is
 * cleared before a step whose messages are counted.
 */
#include "tests/modalities/modalidadefixture.h"

#include "forms/C_PesquisaGlobal.h"
#include "platform/ui/controls.h"
#include "tests/support/modais.h"

#include <QApplication>
#include <QTest>

using namespace skorv;
using namespace skorv::ui;

namespace {

// The message texts are compared whole, so the carriage return, the accents and the spelling have
// to stay exactly as the editor shows them.
const QString kNaoLocalizado = QStringLiteral("Atenção! \rCódigo de Pagamento não localizado!");
const QString kDozeDigitos =
    QStringLiteral("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
const QString kBlocoUm = QStringLiteral(
    "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
const QString kDigito = QStringLiteral("Atenção! Dígito Verificardo não confere!");

// A bill's collection barcode (modulus 10, value 123,45, due 31/12/2030) and its four blocks.
const QString kConta = QStringLiteral("81670000001234500012030123112345678901234567");
// Each block is eleven digits of the barcode plus its own modulus 10 digit. For 23450001203,
// weights 2 and 1 from the right give 6+0+4+1+0+0+0+5+8+3+4 = 31, and 9 is missing to 40, hence
// 234500012039.
const char* const kBlocos[] = {"816700000010", "234500012039", "012311234566", "789012345672"};

class Tributos : public test::ModalidadeTest {
protected:
    // Sends a true mouse click rather than calling a slot, so a disabled widget does not react.
    // Pending events are run before returning, so checks that follow see the settled focus and
    // fields.
    void clica(const char* nome)
    {
        QTest::mouseClick(c<QWidget>(nome), Qt::LeftButton);
        QApplication::processEvents();
    }
    // Null when no widget of the program has the focus, so a comparison with an edit then fails
    // instead of crashing.
    QWidget* foco() const { return QApplication::focusWidget(); }
};

// Types a known code, nought and an unknown code in that order, because the later steps look at
// what is left of id 72 from the first.
TEST_F(Tributos, TheInssPaymentCodeIsLookedUpWhenLeft)
{
    const struct {
        int banco;
        const char* leiaute;
        const char* codigo; // the modality that shows the code
        const char* edit;
        const char* descricao;
        // True where an unknown code raises no message and leaves the earlier id in the row; the
        // other banks report it and empty the id.
        bool quieto;
    } abas[] = {
        {399, nullptr, "34", "DBEdit11", "DBText4", true},
        {341, nullptr, "16", "dbtCodigoPagamentoItau", "lblCodigoPagamentoItau", false},
        {237, "CNAB 240", "16", "dbtCodigoPagamentoBradesco", "DBText22", false},
        {756, nullptr, "16", "Edt_CodigoPagamentoSicoob", "DBText25", false},
        {637, nullptr, "16", "edtSofisaTributoCodPagamento", "ettSofisaTributoCodPagamento", false},
        {41, nullptr, "16", "edtBanrisulTributoCodPagamento", "ettBanrisulTributoCodPagamento", false},
    };
    abreTitulo(1);
    for (const auto& aba : abas) {
        SCOPED_TRACE(aba.edit);
        // An ASSERT inside the lambda returns from the lambda, not from the test function.
        novaLinha([&] {
            digitaBanco(aba.banco, aba.leiaute);
            ajusta(aba.codigo);
            ASSERT_TRUE(c<QWidget>(aba.edit)->isVisible());
            // Drops whatever choosing the bank and modality may have raised, so that the later
            // count of one message belongs to the lookup.
            script->clear();

            digita(aba.edit, QStringLiteral("2631"), "DBEdit1");
            EXPECT_TRUE(script->requests().isEmpty());
            confere(QStringLiteral("F:ID_PARAMETRO_PAGAMENTO_INSS=72|"
                                   "F:DESCRICAO_PARAMETRO_PAG_INSS=CONTRIBUIÇÃO RETIDA SOBRE A NF/FATURA"));

            // Nought is no code: nothing is looked up.
            digita(aba.edit, QStringLiteral("0"), "DBEdit1");
            EXPECT_TRUE(script->requests().isEmpty());
            confere(QStringLiteral("F:ID_PARAMETRO_PAGAMENTO_INSS=72"));

            // The typed code stays in the row and its description is emptied on every page; what
            // differs is the id and the message. With bank 399 the row ends as code 9999 with id
            // 72, with the others as code 9999 with no id.
            digita(aba.edit, QStringLiteral("9999"), "DBEdit1");
            EXPECT_TRUE(c<QWidget>("DBEdit1")->hasFocus()) << "leaving is not stopped";
            confere(QStringLiteral("F:CODIGO_PARAMETRO_PAG_INSS=9999|F:DESCRICAO_PARAMETRO_PAG_INSS="));
            if (aba.quieto) {
                EXPECT_TRUE(script->requests().isEmpty());
                confere(QStringLiteral("F:ID_PARAMETRO_PAGAMENTO_INSS=72"));
            } else {
                ASSERT_EQ(script->requests().size(), 1);
                EXPECT_EQ(script->requests()[0].text, kNaoLocalizado);
                EXPECT_EQ(script->requests()[0].icon, MessageIcon::Error);
                confere(QStringLiteral("F:ID_PARAMETRO_PAGAMENTO_INSS="));
            }
        });
    }
}

// Picks a code through the search form opened by F3 and expects the id and description as well,
// which shows that the exit lookup ran without the edit being left by hand.
TEST_F(Tributos, F3OnTheInssCodeLooksItUpAndRunsTheExit)
{
    const struct {
        int banco;
        const char* leiaute;
        const char* edit;
        const char* botao;
        bool sempre; // F3 also while the button is disabled
    } abas[] = {
        {399, nullptr, "DBEdit11", "SpeedButton9", true},
        {341, nullptr, "dbtCodigoPagamentoItau", "psqCodigoPagamentoItau", false},
        {237, "CNAB 240", "dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco", false},
        {756, nullptr, "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", false},
        {637, nullptr, "edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento", false},
        {41, nullptr, "edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", false},
    };
    abreTitulo(1);
    for (const auto& aba : abas) {
        SCOPED_TRACE(aba.edit);
        novaLinha([&] {
            digitaBanco(aba.banco, aba.leiaute);
            ajusta(aba.banco == 399 ? "34" : "16");
            QStringList oferecidas;
            // Set up before the key press because the search form is modal: its handler has to be
            // waiting when the form opens. The list is captured by reference and read once the
            // form has closed.
            test::quandoModal(QStringLiteral("F_PesquisaGlobal"), [&oferecidas](QWidget* w) {
                auto* p = static_cast<TF_PesquisaGlobal*>(w);
                for (p->Query->first(); !p->Query->eof(); p->Query->next())
                    oferecidas << p->Query->fieldByName(QStringLiteral("Código")).asString();
                // The walk above left the query at its end, so the row to be chosen has to be
                // located again before OK takes the current one.
                ASSERT_TRUE(p->Query->locate(QStringLiteral("Código"), QStringLiteral("2100")));
                p->B_OK->Click();
            });
            c<QWidget>(aba.edit)->setFocus();
            QTest::keyClick(c<QWidget>(aba.edit), Qt::Key_F3);
            QApplication::processEvents();
            // The form must offer codes other than the one picked, so 2631 is looked for although
            // 2100 is chosen.
            EXPECT_TRUE(oferecidas.contains(QStringLiteral("2631")));
            confere(QStringLiteral("F:CODIGO_PARAMETRO_PAG_INSS=2100|F:ID_PARAMETRO_PAGAMENTO_INSS=71|"
                                   "F:DESCRICAO_PARAMETRO_PAG_INSS=EMPRESAS EM GERAL CNPJ"));

            // A disabled button is not pressed by F3, but on HSBC.
            c<QWidget>(aba.botao)->setEnabled(false);
            bool abriu = false;
            // A handler is registered just where the form is expected. It cancels, so the second
            // F3 does not pick another code.
            if (aba.sempre)
                test::quandoModal(QStringLiteral("F_PesquisaGlobal"), [&abriu](QWidget* w) {
                    abriu = true;
                    static_cast<TF_PesquisaGlobal*>(w)->B_Cancela->Click();
                });
            QTest::keyClick(c<QWidget>(aba.edit), Qt::Key_F3);
            QApplication::processEvents();
            EXPECT_EQ(abriu, aba.sempre);
            // With the editor again the active modal window, no search form is left above it.
            EXPECT_EQ(QApplication::activeModalWidget(), editor);
        });
    }
}

// Ticking the FGTS box sets the contributor type to 2 in a row being inserted, but leaves the type
// alone in a row already saved. Both halves start from type 1, so the same click gives 2 in the
// first and 1 in the second.
TEST_F(Tributos, PayingFgtsMakesANewRowsContributorTwo)
{
    const struct {
        int banco;
        const char* caixa;
    } abas[] = {{356, "ckPagFGTSReal"}, {756, "CkBPgtoFGTSSicoob"}, {637, "cxDBCheckBox1"}, {41, "cxDBCheckBox2"}};
    abreTitulo(1);
    // Raised before each use: the four saved rows are expected under ids 721 to 724. A further
    // bank or another row saved in this test shifts the numbers after it.
    int id = 720;
    for (const auto& aba : abas) {
        SCOPED_TRACE(aba.caixa);
        novaLinha([&] {
            abreBanco(aba.banco);
            ajusta("11", "PAGAMENTO_FGTS=0");
            campo("TIPO_CONTRIBUINTE").setAsString(QStringLiteral("1"));
            clica(aba.caixa);
            confere(QStringLiteral("F:PAGAMENTO_FGTS=1|F:TIPO_CONTRIBUINTE=2"));
        });
        linhaGravada(++id, QString::number(aba.banco), QStringLiteral("11"));
        // Puts the saved row back to unticked and type 1 directly in the database, so the second
        // click starts where the first did.
        executa(QStringLiteral("update skorv_fin.titulo_pagar_modalidade set pagamento_fgts = 0, tipo_contribuinte = '1' "
                               "where id_titulo_pagar_modalidade = %1")
                    .arg(id));
        // The open query still holds the values from before the update, so it is reopened to read
        // the reset row.
        linhas.close();
        linhas.open();
        alteraLinha(id, [&] {
            clica(aba.caixa);
            confere(QStringLiteral("F:PAGAMENTO_FGTS=1|F:TIPO_CONTRIBUINTE=1"));
        });
    }
}

// The bills-and-taxes pages with a barcode: what Santander does is in the
// boleto tests; these are the other four, where the focus after a refused
// block differs.
TEST_F(Tributos, BillsAndTaxesPagesTakeTheBarcodeOrItsBlocks)
{
    const struct {
        int banco;
        const char* leiaute;
        const char* codigo;
        const char* blocos[4];
        const char* layout;
        const char* limpaCodigo;
        const char* limpaBlocos;
        const char* vencimento;
        bool focaOutro; // after "Bloco 1" the barcode, after a wrong digit block 1
    } abas[] = {
        {237, "CNAB 240", "edtCodBarraBradescoCtaTriComCodigoBarra",
         {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
          "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
         "rgTipoLayoutBradescoCtaTriComCodigoBarra", "SpeedButton27", "SpeedButton13",
         "edtDataVencimentoCtaTriComCodigoBarra", false},
        {756, nullptr, "EdtCodBarraSicoobCtaTriComCodigoBarra",
         {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
          "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
         "RdGTipoLayoutTributosSicoob", "SpeedButton30", "SpeedButton32", "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
         false},
        {637, nullptr, "EdtCodBarraSofisaCtaTriComCodigoBarra",
         {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
          "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
         "RdGTipoLayoutTributosSofisa", "btnCodBarraSofisaCtaTriComCodigoBarra", "btnSofisaCodBrrasLimpaLinhaDigitavel",
         "EdtDataVencimentoSofisaCtaTriComCodigoBarra", true},
        {41, nullptr, "EdtCodBarraBanrisulCtaTriComCodigoBarra",
         {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
          "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
         "RdGTipoLayoutTributosBanrisul", "SpeedButton39", "btnBanrisulCodBrrasLimpaLinhaDigitavel",
         "edtDataVencimentoBanrisulCtaTriComCodigoBarra", true},
    };
    // The full line is the four blocks joined, 4 x 12 = 48 digits, check digits included.
    const QString preenchida = QStringLiteral("F:LINHA_DIGITAVEL_BLOCO1=816700000010|F:LINHA_DIGITAVEL_BLOCO2=234500012039|"
                                              "F:LINHA_DIGITAVEL_BLOCO3=012311234566|F:LINHA_DIGITAVEL_BLOCO4=789012345672|"
                                              "F:LINHA_DIGITAVEL_BOLETO=816700000010234500012039012311234566789012345672");
    // Both come out of the barcode: after 8167 the eleven digits 00000012345 are 123.45, and
    // 20301231 after the next four is the due date. Each number runs across two blocks, so neither
    // can be read from one block alone.
    const auto valorEVencimento = [&] {
        EXPECT_DOUBLE_EQ(campo("VALOR").asFloat(), 123.45);
        EXPECT_EQ(campo("DATA_VENCIMENTO_BOLETO").asDateTime().date(), QDate(2030, 12, 31));
    };
    abreTitulo(1);
    for (const auto& aba : abas) {
        SCOPED_TRACE(aba.codigo);
        novaLinha([&] {
            digitaBanco(aba.banco, aba.leiaute);
            ajusta("11");
            // The starting state takes the barcode and not the blocks. The due date is still open
            // here and is expected locked once a barcode has been read.
            confere(QStringLiteral("W:%1|R:%2|W:%3").arg(QLatin1String(aba.codigo), QLatin1String(aba.blocos[0]),
                                                            QLatin1String(aba.vencimento)));
            script->clear();

            // The barcode fills the blocks, the line, the value and the due date, which it then locks.
            digita(aba.codigo, kConta, "DBEdit1");
            EXPECT_TRUE(script->requests().isEmpty()) << mensagens().join(u'\n').toStdString();
            confere(preenchida + QStringLiteral("|R:") + QLatin1String(aba.vencimento));
            valorEVencimento();

            clica(aba.limpaCodigo);
            // The field has to be null, and the edit is checked apart from it because a cleared
            // field alone does not prove that the screen followed.
            EXPECT_TRUE(campo("CODIGO_BARRA_BOLETO").isNull());
            EXPECT_TRUE(c<QLineEdit>(aba.codigo)->text().isEmpty());
            EXPECT_EQ(foco(), c<QWidget>(aba.codigo));
            clica(aba.limpaBlocos);
            confere(QStringLiteral("F:LINHA_DIGITAVEL_BOLETO=|F:LINHA_DIGITAVEL_BLOCO1="));
            for (const char* b : aba.blocos)
                EXPECT_TRUE(c<QLineEdit>(b)->text().isEmpty()) << b;

            // By blocks.
            marca(aba.layout, 1);
            confere(QStringLiteral("R:%1|W:%2").arg(QLatin1String(aba.codigo), QLatin1String(aba.blocos[3])));
            // The order matters: block 2 is tried while block 1 is empty, then block 1 one digit
            // short, then right, and only then block 2 with 8 in place of its check digit 9.
            // Accepted blocks stay in the row for the steps after them.
            const struct {
                int bloco;
                const char* texto;
                const QString* mensagem;
                // Counted from 0 like bloco, so 1 is the second block. It is read for refused
                // steps alone; the accepted ones carry a 0 that nothing looks at.
                int foco; // -1 the barcode edit
            } passos[] = {
                {1, kBlocos[1], &kBlocoUm, aba.focaOutro ? -1 : 1},
                {0, "81670000001", &kDozeDigitos, 0},
                {0, kBlocos[0], nullptr, 0},
                {1, "234500012038", &kDigito, aba.focaOutro ? 0 : 1},
                {1, kBlocos[1], nullptr, 0},
                {2, kBlocos[2], nullptr, 0},
                {3, kBlocos[3], nullptr, 0},
            };
            for (const auto& p : passos) {
                SCOPED_TRACE(p.texto);
                script->clear();
                digita(aba.blocos[p.bloco], QLatin1String(p.texto), "DBEdit1");
                if (!p.mensagem) {
                    EXPECT_TRUE(script->requests().isEmpty()) << mensagens().join(u'\n').toStdString();
                    continue;
                }
                ASSERT_EQ(script->requests().size(), 1);
                EXPECT_EQ(script->requests()[0].text, *p.mensagem);
                // After 234500012038, banks 637 and 41 go to block 1, while 237 and 756 stay on
                // block 2.
                EXPECT_EQ(foco(), c<QWidget>(p.foco < 0 ? aba.codigo : aba.blocos[p.foco]));
                // Empties the refused block so that the next step does not start from its text.
                // Refusals occur in blocks 1 and 2 alone, so two field names are enough.
                campo(p.bloco == 0 ? "LINHA_DIGITAVEL_BLOCO1" : "LINHA_DIGITAVEL_BLOCO2").clear();
                c<QWidget>("DBEdit1")->setFocus();
                QApplication::processEvents();
            }
            // Spoils the value and the date first, so the check after block 4 is left again proves
            // that they were worked out anew. The barcode is rebuilt by dropping the twelfth digit
            // of each block: 48 - 4 = 44 digits.
            campo("VALOR").setAsFloat(1);
            campo("DATA_VENCIMENTO_BOLETO").clear();
            digita(aba.blocos[3], QLatin1String(kBlocos[3]), "DBEdit1");
            confere(preenchida + QStringLiteral("|F:CODIGO_BARRA_BOLETO=") + kConta);
            valorEVencimento();
        });
    }
}

} // namespace
