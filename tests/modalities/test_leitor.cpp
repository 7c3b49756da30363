/*
 * Plays a barcode reader against the payment editor: bytes written into one end of a
 * pseudo-terminal pair come out at the port the editor has open, and edits, labels and recorded
 * message requests show the result. Where a test needs reader settings, their row is written
 * before the title is opened, as the port is expected to be connected as soon as a new line
 * starts. The bank and payment form chosen next decide which edit takes the reading. Bytes arrive
 * through the event loop, so results are waited for and not read at once.
 */
#include "tests/modalities/modalidadefixture.h"

#include "frame/U_SKORV.h"
#include "platform/ui/comport.h"
#include "platform/ui/controls.h"
#include "tests/support/ptypair.h"

#include <QTest>

using namespace skorv;
using namespace skorv::ui;

namespace {

class Leitor : public test::ModalidadeTest {
protected:
    // The workstation's reader settings, on `porta`.
    void configura(const QString& porta)
    {
        executa(QStringLiteral("insert into skorv_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, "
                               "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, "
                               "controle_fluxo_leitor) values (1, '%1', '%2', 9600, 8, 1, 'Nenhum', 'Nenhum')")
                    .arg(NomeEstacao().toUpper(), porta));
    }
    // A reading as the reader sends it; true once it shows in edit `nome`.
    bool le(test::PtyPair& par, const QString& leitura, const char* nome)
    {
        // The CR LF ends the reading, and the wait below compares with the trimmed text: "  341"
        // sent must show as "341", so the padding has to be gone from the edit.
        par.envia(leitura.toLatin1() + "\r\n");
        auto* edit = c<QLineEdit>(nome);
        // Waiting runs the event loop for up to five seconds; a reading that never shows gives
        // false, which the caller reports.
        return QTest::qWaitFor([&] { return edit->text() == leitura.trimmed(); }, 5000);
    }
};

TEST_F(Leitor, AReadingLandsInTheBarcodeEditOfThePayingBank)
{
    test::PtyPair par;
    ASSERT_TRUE(par.ok()) << "socat";
    configura(par.porta());
    const struct {
        int banco;
        const char* leiaute;
        const char* lista;
        // Used just where codigo is null; the rows with a code, such as "CAB", select by it and
        // their 0 is not read.
        int posicao;
        const char* codigo;
        const char* edit;
        const char* led;
    } casos[] = {
        {341, nullptr, "dbFormaLancamentoItau", 16, nullptr, "edtCodBarItau", "lblCodBarraItau"},
        {33, nullptr, "dbFormaLancamentoSantander", 15, nullptr, "edtCodBarSantander", nullptr},
        // Bills and taxes go to the collection-barcode edit.
        {33, nullptr, "dbFormaLancamentoSantander", 4, nullptr, "edtCodBarraSantanderCtaTriComCodigoBarra", nullptr},
        {237, "CNAB 240", "DBCBFormaLancamentoBradesco", 12, nullptr, "edtCodBarBradesco", nullptr},
        {237, "CNAB 240", "DBCBFormaLancamentoBradesco", 15, nullptr, "edtCodBarraBradescoCtaTriComCodigoBarra", nullptr},
        {237, "CNAB 500", "DBComboBox1", 6, nullptr, "ed_Codigo_Barra", nullptr},
        {422, nullptr, "cmbSafraModalidade", 0, "CAB", "edtSafraCodBarraTT", nullptr},
        {756, nullptr, "DBLkC_ModalidadeSicoob", 0, "11", "EdtCodBarraSicoobCtaTriComCodigoBarra", nullptr},
    };
    abreTitulo(1);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.edit);
        novaLinha([&] {
            EXPECT_TRUE(editor->ComPortLeitor->Connected());
            EXPECT_TRUE(script->requests().isEmpty());
            abreBanco(caso.banco, caso.leiaute);
            if (caso.codigo)
                escolheCodigo(caso.lista, caso.codigo);
            else
                escolhe(caso.lista, caso.posicao);
            if (caso.led)
                EXPECT_EQ(c<QLabel>(caso.led)->text(), QStringLiteral("Leitor CodBar ativado"));
            // Choosing the bank and form may have recorded requests; clearing them makes the check
            // below speak of the reading alone.
            script->clear();
            EXPECT_TRUE(le(par, QStringLiteral("  ") + test::kCodigoItau, caso.edit));
            EXPECT_TRUE(script->requests().isEmpty()) << "the reading only fills the edit";
        });
    }
    // No paying bank: the reading is dropped with a message.
    novaLinha([&] {
        abreBanco(0);
        script->clear();
        par.envia(test::kCodigoItau.toLatin1() + "\r\n");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !script->requests().isEmpty(); }, 5000));
        EXPECT_EQ(script->requests()[0].text, QStringLiteral("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"));
    });
}

TEST_F(Leitor, WithoutSettingsThereIsNoReaderAndNoMessage)
{
    abreTitulo(1);
    novaLinha([&] {
        EXPECT_FALSE(editor->ComPortLeitor->Connected());
        EXPECT_TRUE(script->requests().isEmpty());
    });
}

TEST_F(Leitor, APortThatDoesNotOpenIsToldAndTheEditorOpensAnyway)
{
    configura(QStringLiteral("/dev/skorv-leitor-inexistente"));
    abreTitulo(1);
    // Stays false if the lambda never runs, so the check after it also proves that the editor was
    // entered.
    bool aberto = false;
    novaLinha([&] {
        aberto = editor->isVisible();
        EXPECT_FALSE(editor->ComPortLeitor->Connected());
        abreBanco(341);
        escolhe("dbFormaLancamentoItau", 16);
        // Neither "ativado" nor "desativado": the label reads so when the port never opened, while
        // a failed reopening through the button gives "desativado".
        EXPECT_EQ(c<QLabel>("lblCodBarraItau")->text(), QStringLiteral("Leitor CodBar"));
    });
    EXPECT_TRUE(aberto);
    ASSERT_EQ(script->requests().size(), 1);
    EXPECT_EQ(script->requests()[0].text,
              QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no "
                             "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"));
    EXPECT_EQ(script->requests()[0].icon, MessageIcon::Error);
}

// The reader's own settings dialog, answered: another port, then back.
class Respostas : public SerialSetupPresenter {
public:
    bool present(SerialSettings& settings) override
    {
        settings.port = porta;
        return true;
    }
    // Read at each call of present, so a test can change it between two clicks through the shared
    // pointer it kept.
    QString porta;
};

TEST_F(Leitor, TheReaderButtonReopensThePortWithTheDialogsSettings)
{
    test::PtyPair par;
    ASSERT_TRUE(par.ok()) << "socat";
    configura(par.porta());
    auto respostas = std::make_shared<Respostas>();
    auto anterior = setSerialSetupPresenter(respostas);
    abreTitulo(1);
    novaLinha([&] {
        abreBanco(341);
        escolhe("dbFormaLancamentoItau", 16);
        // A fatal check inside the lambda leaves only the lambda, so the previous presenter is
        // still put back at the end.
        ASSERT_TRUE(editor->ComPortLeitor->Connected());
        EXPECT_EQ(c<QLabel>("lblCodBarraItau")->text(), QStringLiteral("Leitor CodBar ativado"));
        respostas->porta = QStringLiteral("/dev/skorv-leitor-inexistente");
        c<QAbstractButton>("B_Leitor")->click();
        EXPECT_FALSE(editor->ComPortLeitor->Connected());
        EXPECT_EQ(c<QLabel>("lblCodBarraItau")->text(), QStringLiteral("Leitor CodBar desativado"));
        EXPECT_TRUE(script->requests().isEmpty()) << "the dialog's errors are not told";
        // The pseudo-terminal is still held by par, so the same port name can be opened again.
        respostas->porta = par.porta();
        c<QAbstractButton>("B_Leitor")->click();
        EXPECT_TRUE(editor->ComPortLeitor->Connected());
        EXPECT_TRUE(le(par, test::kCodigoItau, "edtCodBarItau"));
    });
    setSerialSetupPresenter(anterior);
}

} // namespace
