// The contract list as the host reaches it: the real payplug loaded with
// dlopen, DBSync on the host's connection, then Ex_F_ContratoCambio. Its
// screens are driven by their widgets' names and the keyboard; its message
// boxes are real ones, answered by Caixas.
#include "tests/support/caixas.h"
#include "tests/support/controles.h"
#include "tests/support/dados.h"
#include "tests/support/modais.h"
#include "tests/support/sessoes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <dlfcn.h>

using namespace skorv::test;

namespace {

using DBSyncFn = void (*)(void*, pg_conn*, void*);
using LibExitFn = void (*)();
using TelaFn = void (*)(void*, unsigned char);

// Handle shared by the whole suite: loaded once before the first test, used by each SetUp to look
// up the exports, and by LibExit after the last test.
void* biblioteca = nullptr;

// Drives the exported list from outside, with no access to its classes: widgets are found by
// object name and grid cells by column title. SetUp leaves the window, its grid and its company
// combo in the fields that the helpers work on, and TearDown closes the window and checks that
// nothing stayed open.
class Exportacao : public SessoesTest {
protected:
    static void SetUpTestSuite()
    {
        // RTLD_NOW resolves the functions at load time, so an unresolved one fails here with the
        // text of dlerror and not in the middle of a test. RTLD_LOCAL keeps the library's symbols
        // out of the lookup of libraries loaded later.
        biblioteca = dlopen(PAYPLUG_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(biblioteca, nullptr) << dlerror();
    }
    static void TearDownTestSuite() { reinterpret_cast<LibExitFn>(dlsym(biblioteca, "LibExit"))(); }

    /// The contract fixture, then company 1 as the session's.
    QStringList dadosDoTeste() const override
    {
        return {arquivoDeDados(QStringLiteral("contratos.sql")), QStringLiteral("SELECT skorv.pkg_skorv_set_empresa(1)")};
    }

    // The order matters: the base class comes first because DBSync is given conn, and DBSync comes
    // before the export, whose window works on that connection.
    void SetUp() override
    {
        SessoesTest::SetUp();
        // Held until TearDown resets it, so it covers the opening and the closing of the list as
        // well as the test body.
        rede = redeDeProtecao(90);
        reinterpret_cast<DBSyncFn>(dlsym(biblioteca, "DBSync"))(nullptr, conn, nullptr);
        reinterpret_cast<TelaFn>(dlsym(biblioteca, "Ex_F_ContratoCambio"))(nullptr, 0);
        // The export returns nothing, so its window has to be searched among the top-level ones.
        // The visibility check passes over a window of the same name that is not on screen.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_ContratoCambio") && w->isVisible())
                lista = w;
        ASSERT_NE(lista, nullptr) << "the export shows the list modeless";
        ativa(lista);
        // cxGrid1 is the container; the table view with the model is a child of it.
        grade = achar(lista, "cxGrid1")->findChild<QTableView*>();
        ASSERT_NE(grade, nullptr);
        empresa = achar<QComboBox>(lista, "lcbEmpresa");
    }
    void TearDown() override
    {
        // lista is still null when SetUp stopped before finding the window, and then there is
        // nothing to close.
        if (lista)
            clica(lista, "B_Sair");
        // Lets pending events run, so that a window about to hide is not reported as left open.
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << "left open: " << w->objectName().toStdString();
        // Fails a test in which the error form appeared, even if the test body never looked at the
        // messages. Texts dropped by an earlier limpa are no longer seen here.
        for (const QString& t : caixas.textos())
            EXPECT_FALSE(t.startsWith(QLatin1String("F_Erro"))) << t.toStdString();
        rede.reset();
        SessoesTest::TearDown();
    }

    /// Searches March 2024 by contract date.
    void marco()
    {
        digita(lista, "edtDataInicial", QStringLiteral("01/03/2024"));
        digita(lista, "edtDataFinal", QStringLiteral("31/03/2024"));
        clica(lista, "B_Localiza");
    }
    /// Picks a company with the keyboard, as the user's choice fires it.
    void escolheEmpresa(const QString& prefixo)
    {
        empresa->setFocus();
        // Starts from the first entry and steps down until the prefix matches, at most count()
        // times, so an unknown company ends in the assertion and not in an endless loop. Keys are
        // used because setCurrentIndex does not emit the combo's activated signal. Companies
        // passed on the way are chosen for a moment too.
        QTest::keyClick(empresa, Qt::Key_Home);
        for (int i = 0; i < empresa->count() && !empresa->currentText().startsWith(prefixo); ++i)
            QTest::keyClick(empresa, Qt::Key_Down);
        ASSERT_TRUE(empresa->currentText().startsWith(prefixo)) << prefixo.toStdString();
    }
    // Looks the column up by its visible title. A missing title records a failure but does not
    // stop the test, so callers go on with -1.
    int coluna(const QString& titulo)
    {
        for (int c = 0; c < grade->model()->columnCount(); ++c)
            if (grade->model()->headerData(c, Qt::Horizontal).toString() == titulo)
                return c;
        ADD_FAILURE() << "no column " << titulo.toStdString();
        return -1;
    }
    // Collects the displayed text of a column, masks and number formats included, in the order of
    // the model. Tests that expect several contracts sort the result first.
    QStringList textos(const QString& titulo)
    {
        QStringList out;
        const int c = coluna(titulo);
        for (int r = 0; r < grade->model()->rowCount(); ++r)
            out << grade->model()->index(r, c).data().toString();
        return out;
    }
    // The contract is found by its number as displayed, such as 000101/24, not as stored. A
    // contract that is not listed gives an empty string, which no expected amount equals.
    QString celula(const QString& numero, const QString& titulo)
    {
        const int r = int(textos(QStringLiteral("Nro. Contrato")).indexOf(numero));
        return r < 0 ? QString() : grade->model()->index(r, coluna(titulo)).data().toString();
    }
    // Makes the contract's row the current one, the row that B_Altera then opens. Takes the
    // displayed number, like celula.
    void escolheContrato(const QString& numero)
    {
        const int r = int(textos(QStringLiteral("Nro. Contrato")).indexOf(numero));
        ASSERT_GE(r, 0) << numero.toStdString();
        grade->setCurrentIndex(grade->model()->index(r, 0));
    }
    /// Opens the editor with `botao` and runs `acao` while it shows; the
    /// editor is left with "Sair" unless `acao` closed it.
    void edita(const char* botao, const std::function<void(QWidget*)>& acao)
    {
        bool abriu = false;
        // Has to be set up before the click: the editor is modal, so the click returns only after
        // it closes, and acao can run only from inside that loop. This is also why capturing the
        // locals by reference works.
        quandoModal(QStringLiteral("F_ContratoCambioDetalhe"), [&](QWidget* e) {
            abriu = true;
            acao(e);
            // A modal editor hides once its loop sees the result.
            QTimer::singleShot(0, e, [e] {
                // Still visible means that acao did not end the editor. Leaving with changes
                // raises the question about saving, so acao must have queued an answer in that
                // case.
                if (e->isVisible())
                    clica(e, "B_Sair");
            });
        });
        clica(lista, botao);
        // Without this, an editor that never opened would skip every check inside acao and the
        // test would pass.
        EXPECT_TRUE(abriu);
    }
    // Null until SetUp finds the window; TearDown relies on that.
    QWidget* lista = nullptr;
    QTableView* grade = nullptr;
    QComboBox* empresa = nullptr;
    Caixas caixas;
    std::unique_ptr<QTimer> rede;
};

TEST_F(Exportacao, ThePeriodCompanyAndKindOfDateChooseTheContractsWithTheirBalances)
{
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Contratos de Câmbio"));
    EXPECT_TRUE(empresa->currentText().startsWith(QLatin1String("( 01)"))) << "the session's company";
    marco();
    QStringList numeros = textos(QStringLiteral("Nro. Contrato"));
    numeros.sort();
    // Numbers show through company 1's mask; they are stored without its literals.
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("000101/24"), QStringLiteral("000102/24"),
                                    QStringLiteral("000103/24"), QStringLiteral("000108/24"),
                                    QStringLiteral("000109/24")}));
    // Contract 1: links of 60 000 (received) and 30 000, expenses of 1 300 in
    // reais at a rate of 5.
    const struct {
        const char* coluna;
        const char* texto;
    } saldos[] = {{"Valor Contrato", "100.000,00"}, {"Invoices Vinculadas", "90.000,00"},
                  {"Saldo a Vincular", "10.000,00"}, {"Valor Liquidado", "60.000,00"},
                  {"Saldo a Liquidar", "30.000,00"}, {"Despesas", "260,00"},
                  {"Operação", "ACC"},               {"Moeda", "Dólar Americano"}};
    // The balances follow from the links and the expenses: 60 000 + 30 000 = 90 000 linked, 100
    // 000 - 90 000 = 10 000 still to link, 90 000 - 60 000 = 30 000 to settle, and 1 300 / 5 = 260
    // of expenses in the contract's currency.
    for (const auto& s : saldos)
        EXPECT_EQ(celula(QStringLiteral("000101/24"), QString::fromUtf8(s.coluna)), QString::fromUtf8(s.texto))
            << s.coluna;
    salvaTela(lista, QStringLiteral("TF_ContratoCambio_exportacao"));

    // Choosing a company refreshes the grid by itself; B_Localiza is not clicked before the next
    // check.
    escolheEmpresa(QStringLiteral("( 02)"));
    // Company 2 has no mask of its own: the number keeps the one it had.
    EXPECT_EQ(textos(QStringLiteral("Nro. Contrato")), QStringList{QStringLiteral("0200-1/  ")});
    escolheEmpresa(QStringLiteral("(00)"));
    // The second button of the group switches the search to due dates. Unlike the company, it is
    // followed by B_Localiza before the grid is read.
    QTest::mouseClick(achar<QGroupBox>(lista, "rgPeriodo")->findChildren<QRadioButton*>().value(1), Qt::LeftButton);
    clica(lista, "B_Localiza");
    numeros = textos(QStringLiteral("Nro. Contrato"));
    numeros.sort();
    // Contract 7 has its contract date in February and appears only now; contracts without a due
    // date drop out.
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("000103/24"), QStringLiteral("000107/24")})) << "by due date";
    EXPECT_TRUE(caixas.textos().isEmpty()) << caixas.textos().join(u'\n').toStdString();
}

TEST_F(Exportacao, NewOnAllCompaniesIsRefusedBeforeTheEditorOpens)
{
    marco();
    escolheEmpresa(QStringLiteral("(00)"));
    // Counted after the change of company, which reloads the grid, so that only the refused insert
    // could alter it.
    const int linhas = grade->model()->rowCount();
    // Clicked directly and not through edita, which would fail because no editor opens.
    clica(lista, "B_Novo");
    EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("A Empresa precisa ser informada! Por favor escolha uma "
                                                          "empresa diferente de (00) Todas.")});
    EXPECT_EQ(grade->model()->rowCount(), linhas);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == QLatin1String("F_ContratoCambioDetalhe") && w->isVisible());
}

// Typed field by field: each save stops on the first missing field with its
// message, its tab and its control in front, and stores nothing; once all is
// filled in, the contract is committed.
TEST_F(Exportacao, ANewContractTypedInTheEditorIsSavedAfterItsChecks)
{
    // Leaves company 1 chosen, which the new contract takes over: the stored row has company 1
    // although it is never typed.
    marco();
    // Listed in the order in which the editor makes its checks. Each round ends by filling its own
    // field, so the next save gets one check further; another order here would expect the wrong
    // message.
    const struct {
        const char* mensagem;
        const char* controle;
        const char* texto;
    } faltas[] = {
        {"A conta corrente precisa ser informada!", "edtContaCorrente", "1002"},
        {"A conta contábil precisa ser informada!", "edtContaContabil", "3.1.03"},
        {"O histórico precisa ser informado!", "edtHistorico", "1"},
        {"A data do movimento bancário precisa ser informada!", "edtDataLiberacao", "21/03/2024"},
    };
    edita("B_Novo", [&](QWidget* e) {
        auto* paginas = achar<QTabWidget>(e, "PageControl1");
        // These six fields satisfy the save as far as the general data goes, so what is still
        // missing lies on tsLiberacaoCredito.
        digita(e, "edtNumeroContrato", QStringLiteral("55555555"));
        digita(e, "edtBanco", QStringLiteral("1"));
        digita(e, "edtDataContrato", QStringLiteral("20/03/2024"));
        digita(e, "edtValorContrato", QStringLiteral("1000"));
        digita(e, "edtMoeda", QStringLiteral("2"));
        digita(e, "edtCotacao", QStringLiteral("5"));
        for (const auto& f : faltas) {
            SCOPED_TRACE(f.controle);
            caixas.limpa();
            // Goes back to the first tab, so that finding the other one in front proves the save
            // switched to it.
            paginas->setCurrentWidget(achar(e, "tsGeral"));
            clica(e, "B_Grava");
            EXPECT_EQ(caixas.textos(), QStringList{QString::fromUtf8(f.mensagem)});
            EXPECT_EQ(paginas->currentWidget(), achar(e, "tsLiberacaoCredito"));
            // Asks the editor for its own focus child, which holds even when the window is not the
            // active one.
            EXPECT_EQ(e->focusWidget(), achar(e, f.controle));
            EXPECT_EQ(gravado(QStringLiteral("select count(*) from skorv_fin.contrato_cambio "
                                             "where id_contrato_cambio = 101")),
                      QStringLiteral("0"));
            digita(e, f.controle, QString::fromUtf8(f.texto));
        }
        // The fourth refusal left its message behind; without this the check for no messages after
        // the final save would fail.
        caixas.limpa();
        salvaTela(e, QStringLiteral("TF_ContratoCambioDetalhe_exportacao"));
        clica(e, "B_Grava");
    });
    EXPECT_TRUE(caixas.textos().isEmpty()) << caixas.textos().join(u'\n').toStdString();
    // Two typed values were resolved on the way: account 1002 became sequence 11, and 3.1.03
    // became code CT3. Operation P was never typed. The rate 5 is kept with six decimals and the
    // dates carry a time of midnight.
    EXPECT_EQ(gravado(QStringLiteral("select concat_ws('|', codigo_empresa, numero_contrato, operacao, codigo_banco, "
                                     "sequencial_conta_corrente, moeda, data_contrato, valor_total, valor_cambio, "
                                     "codigo_conta_contabil, codigo_historico, data_credito) "
                                     "from skorv_fin.contrato_cambio where id_contrato_cambio = 101")),
              QStringLiteral("1|55555555|P|1|11|2|2024-03-20 00:00:00|1000.00|5.000000|CT3|1|2024-03-21 00:00:00"));
    // The new contract is listed without another search, its 55555555 shown through the mask
    // 999999/99 as 555555/55.
    EXPECT_TRUE(textos(QStringLiteral("Nro. Contrato")).contains(QStringLiteral("555555/55")));
}

TEST_F(Exportacao, AChangeIsSavedOrCancelledAsTheUserAnswers)
{
    marco();
    escolheContrato(QStringLiteral("000101/24"));
    edita("B_Altera", [&](QWidget* e) {
        digita(e, "edtValorContrato", QStringLiteral("1"));
        // The answer names the button by its full text, ampersand included, and is queued before
        // the click that raises the question.
        caixas.responde(QStringLiteral("&Não"));
        clica(e, "B_Sair");
    });
    EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    EXPECT_EQ(gravado(QStringLiteral("select valor_total from skorv_fin.contrato_cambio where id_contrato_cambio = 1")),
              QStringLiteral("100000.00"));
    // The refused change must vanish from the grid as well, not only stay out of the database.
    EXPECT_EQ(celula(QStringLiteral("000101/24"), QStringLiteral("Valor Contrato")), QStringLiteral("100.000,00"));

    // Removes the question of the first half, so the check below shows that saving with B_Grava
    // asks nothing.
    caixas.limpa();
    escolheContrato(QStringLiteral("000101/24"));
    edita("B_Altera", [&](QWidget* e) {
        digita(e, "edtValorContrato", QStringLiteral("120000"));
        clica(e, "B_Grava");
    });
    EXPECT_TRUE(caixas.textos().isEmpty()) << caixas.textos().join(u'\n').toStdString();
    EXPECT_EQ(gravado(QStringLiteral("select valor_total from skorv_fin.contrato_cambio where id_contrato_cambio = 1")),
              QStringLiteral("120000.00"));
    // The row shows what was stored; its balances wait for the next search.
    EXPECT_EQ(celula(QStringLiteral("000101/24"), QStringLiteral("Valor Contrato")), QStringLiteral("120.000,00"));
    // Still 100 000 - 90 000, worked out before the change. The search below recomputes it from
    // the new value: 120 000 - 90 000 = 30 000.
    EXPECT_EQ(celula(QStringLiteral("000101/24"), QStringLiteral("Saldo a Vincular")), QStringLiteral("10.000,00"));
    clica(lista, "B_Localiza");
    EXPECT_EQ(celula(QStringLiteral("000101/24"), QStringLiteral("Saldo a Vincular")), QStringLiteral("30.000,00"));
}

} // namespace
