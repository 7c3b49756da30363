/*
 * Drives the dialog that creates further installments from an existing payable title. abre opens
 * the title in a query the dialog points at, gera fills in the form and confirms, and geradas and
 * linhas read the new titles and their cost lines back from the database. The tests cover due
 * dates and numbering, the split of the value and of its cost lines, the checks that stop a run,
 * and the rule that a failed run leaves no title behind.
 */
#include "payables/U_GerarParcelasContasPagar.h"
#include "platform/db/query.h"
#include "tests/payables/payablesfixture.h"
#include "tests/support/leiaute.h"

#include <QDir>

using namespace skorv;
using namespace skorv::ui;

namespace {

class Parcelas : public test::PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        executa(test::leDados("parte2.sql"));
        titulo.setSqlText(QStringLiteral("SELECT T.* FROM SKORV_FIN.TITULO_PAGAR T "
                                         "WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
        dialogo = std::make_unique<TF_GerarParcelasContasPagar>();
        dialogo->Titulo = &titulo;
    }
    void TearDown() override
    {
        dialogo.reset();
        PayablesTest::TearDown();
    }
    void abre(int chave)
    {
        titulo.close();
        titulo.paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
        titulo.open();
    }
    /// Shows the dialog as the editor does and generates `quantidade`
    /// installments from `base` in `modo`, answering Yes to the confirmation.
    void gera(int quantidade, int modo, const QDate& base, const QString& dias = QStringLiteral("30"))
    {
        // Mode 0 is one fixed date, 1 the same day in each month and 2 steps of `dias` days. Date
        // and days are filled in after FormShow and the mode's click handler, so nothing those two
        // put in the fields can replace them. The Yes is queued before the click because the
        // question is asked and answered inside it.
        dialogo->Edit1->setText(QString::number(quantidade));
        dialogo->FormShow(dialogo.get());
        dialogo->RadioGroupVencimento->setItemIndex(modo);
        dialogo->RadioGroupVencimentoClick(dialogo->RadioGroupVencimento);
        dialogo->cxDateEdit1->setDate(base);
        dialogo->Edit2->setText(dias);
        script->answer(mrYes);
        dialogo->B_OK->click();
    }
    /// Number, due date and value of the titles created after the fixture, as
    /// another session sees them.
    QString geradas()
    {
        // Relies on fixture titles having keys up to 100 and generated ones starting at 101. A
        // null in one of the joined columns makes that title's whole text null and string_agg
        // skips it, so a missing entry can also mean an unfilled column. With no rows the result
        // is null, which the tests compare with an empty QString.
        return gravado(QStringLiteral(
            "select string_agg(numero_titulo || ' ' || to_char(data_vencimento, 'DD/MM/YYYY') || ' '"
            " || to_char(data_vencimento_original, 'DD/MM/YYYY') || ' ' || valor || ' ' || origem, '; '"
            " order by sequencial_titulo_pagar) from skorv_fin.titulo_pagar where sequencial_titulo_pagar > 100"));
    }
    QString linhas(const QString& chave)
    {
        // Gives one entry per cost line, such as 3.1.02=400.00/7; a dash marks a line without
        // id_historico.
        return gravado(QStringLiteral("select string_agg(codigo_empenho || '=' || valor || '/' || coalesce(cast(id_historico"
                                      " as varchar), '-'), ' ' order by id_custo_titulo_pagar) "
                                      "from skorv_fin.custo_titulo_pagar where sequencial_titulo_pagar = ")
                       + chave);
    }

    // Declared before dialogo so that it is destroyed after it: the dialog keeps a pointer to this
    // query.
    db::Query titulo;
    std::unique_ptr<TF_GerarParcelasContasPagar> dialogo;
};

TEST_F(Parcelas, ModosDeVencimentoENumeracao)
{
    struct Caso {
        const char* nome;
        int modo;
        const char* esperado;
    };
    // The dates follow from the base 31/01/2025. Mode 2 adds 30 days at a time: 02/03, 01/04,
    // 01/05. Mode 1 gives 28/02, 31/03 and 30/04; a month added to the previous due date would
    // give 28/03, so the short February must not carry over. Mode 0 repeats the base. The part
    // after the slash stays as it is, which is why the third new number reads 1234-4/3.
    const Caso casos[] = {
        {"Projeção Dias: 30 dias depois da anterior", 2,
         "1234-2/3 02/03/2025 02/03/2025 1000.00 D; 1234-3/3 01/04/2025 01/04/2025 1000.00 D; "
         "1234-4/3 01/05/2025 01/05/2025 1000.00 D"},
        {"Dia Fixo: meses pelo banco, fim de mês mantido", 1,
         "1234-2/3 28/02/2025 28/02/2025 1000.00 D; 1234-3/3 31/03/2025 31/03/2025 1000.00 D; "
         "1234-4/3 30/04/2025 30/04/2025 1000.00 D"},
        {"Data Fixa: a mesma data", 0,
         "1234-2/3 31/01/2025 31/01/2025 1000.00 D; 1234-3/3 31/01/2025 31/01/2025 1000.00 D; "
         "1234-4/3 31/01/2025 31/01/2025 1000.00 D"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears the previous case, cost lines before their titles. setval to 100 makes the next
        // key 101, so three installments end at 103, the key checked below.
        executa(QStringLiteral("delete from skorv_fin.custo_titulo_pagar where sequencial_titulo_pagar > 100;"
                               "delete from skorv_fin.titulo_pagar where sequencial_titulo_pagar > 100;"
                               "select setval('skorv_fin.sq_titulo_pagar', 100)"));
        clock::pin(QDateTime(QDate(2025, 1, 15), QTime(9, 0)));
        abre(20);
        gera(3, c.modo, QDate(2025, 1, 31));
        EXPECT_EQ(geradas(), QString::fromUtf8(c.esperado));
        EXPECT_EQ(dialogo->v_new_sequencial, 103);
        EXPECT_EQ(mensagens().last(), QStringLiteral("Parcelas geradas com sucesso !"));
        // 600.00 + 400.00 already equals the installment's 1000.00, so the lines are copied
        // unscaled, together with the 7 of the second one.
        EXPECT_EQ(linhas(QStringLiteral("103")), QStringLiteral("3.1.01=600.00/- 3.1.02=400.00/7"))
            << "the distribution travels whole when it adds up";
        EXPECT_EQ(gravado(QStringLiteral("select usuario_criacao || ' ' || codigo_fornecedor || ' ' || observacao "
                                         "from skorv_fin.titulo_pagar where sequencial_titulo_pagar = 101")),
                  QStringLiteral("FINANCEIRO 10 Contrato de manutenção"));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Parcelas, ConfirmacaoNegadaNaoGeraNada)
{
    abre(20);
    dialogo->Edit1->setText(QStringLiteral("2"));
    dialogo->FormShow(dialogo.get());
    script->answer(mrNo);
    dialogo->B_OK->click();
    // Comparing the whole list also proves that no other message follows the No.
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Confirma a criação das parcelas?")});
    EXPECT_EQ(gravado(QStringLiteral("select count(*) from skorv_fin.titulo_pagar where sequencial_titulo_pagar > 100")),
              QStringLiteral("0"));
}

TEST_F(Parcelas, NumeroRepetidoNaoInsereNenhuma)
{
    // The third installment's number exists already for the same supplier, species and company.
    executa(QStringLiteral("insert into skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
                           " numero_titulo, sequencial_especie_titulo, valor) values (90, 1, 10, '1234-4/3', 1, 5)"));
    abre(20);
    gera(3, 2, QDate(2025, 1, 31));
    EXPECT_EQ(mensagens().last(), QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo "
                                                 "número, fornecedor, espécie e empresa!"));
    EXPECT_EQ(script->requests().last().icon, MessageIcon::Warning);
    // The clashing title was inserted with key 90, below the range geradas reads. An empty result
    // therefore means that the first two installments, whose numbers were free, are absent as
    // well.
    EXPECT_EQ(geradas(), QString()) << "nothing of the run stays";
    EXPECT_EQ(dialogo->v_new_sequencial, 0);
}

TEST_F(Parcelas, RestoDaNotaNaUltimaEDistribuicaoAjustada)
{
    // An invoice of 1000 with a title of 400: two installments of 400 and 200.
    abre(21);
    // The invoice leaves 1000 - 400 = 600 to spread: the first installment repeats the title's 400
    // and the last takes the remaining 200. Thirty days from 10/02 give 12/03, and thirty more
    // give 11/04.
    gera(2, 2, QDate(2025, 2, 10));
    EXPECT_EQ(geradas(), QStringLiteral("NF-2 12/03/2025 12/03/2025 400.00 M; NF-3 11/04/2025 11/04/2025 200.00 M"));
    EXPECT_EQ(dialogo->Label7->text(), QStringLiteral("200,00"));
    const QString segunda = QString::number(qint64(dialogo->v_new_sequencial));
    EXPECT_EQ(linhas(segunda), QStringLiteral("3.1.01=150.00/- 3.1.02=50.00/-"))
        << "copied lines add up to the installment and none turns negative";
}

TEST_F(Parcelas, PrevisaoExigeLocalEEmissao)
{
    abre(20);
    dialogo->Edit1->setText(QStringLiteral("2"));
    dialogo->FormShow(dialogo.get());
    // Item 1 is the forecast choice, saved as origin P; with it the dialog shows Panel2 and
    // insists on a local company and an issue date.
    dialogo->cxRadioGroup1->setItemIndex(1);
    dialogo->cxRadioGroup1Click(dialogo->cxRadioGroup1);
    EXPECT_TRUE(dialogo->Panel2->isVisibleTo(dialogo.get()));
    EXPECT_EQ(dialogo->EditEmpresaLocal->text(), QStringLiteral("1"));
    dialogo->EditEmpresaLocal->clear();
    dialogo->cxDateEdit1->setDate(QDate(2025, 1, 31));
    script->answer(mrYes);
    dialogo->B_OK->click();
    EXPECT_EQ(mensagens().last(), QStringLiteral("É necessário informar a Empresa Local!  "));

    dialogo->EditEmpresaLocal->setText(QStringLiteral("2"));
    dialogo->cxDateEdit2->setDate(QDate());
    script->answer(mrYes);
    dialogo->B_OK->click();
    EXPECT_EQ(mensagens().last(), QStringLiteral("É necessário informar data de Emissão!  "));
    EXPECT_EQ(geradas(), QString());

    dialogo->cxDateEdit2->setDate(QDate(2025, 1, 20));
    script->answer(mrYes);
    dialogo->B_OK->click();
    EXPECT_EQ(mensagens().last(), QStringLiteral("Parcelas geradas com sucesso !")) << errors.join(u' ').toStdString();
    EXPECT_EQ(gravado(QStringLiteral("select string_agg(origem || ' ' || codigo_empresa_local || ' ' ||"
                                     " to_char(data_emissao, 'DD/MM/YYYY'), '; ') from skorv_fin.titulo_pagar"
                                     " where sequencial_titulo_pagar > 100")),
              QStringLiteral("P 2 20/01/2025; P 2 20/01/2025"));
}

TEST_F(Parcelas, RegraDoRateioEErroDoBancoNaoDeixamNada)
{
    abre(20);
    int gravacoes = 0;
    dialogo->AtivaOuDesativa = true;
    dialogo->GravaTitulo = [&] { ++gravacoes; };
    // Plays the part of a cost split that does not match the title: it reports the difference and
    // aborts, and the run has to end with no title created.
    dialogo->Verifica_Rateio = [] {
        MessageDlg(QStringLiteral("O total do rateio custo ( 1,00 ) não confere com o \r\nvalor do título ( 2,00 ) !"),
                   MsgDlgType::Error, mbOK);
        Abort();
    };
    // The edit state is what makes the dialog call GravaTitulo, which here only counts the call.
    titulo.edit();
    gera(2, 2, QDate(2025, 1, 31));
    EXPECT_EQ(gravacoes, 1) << "a title being edited is saved first";
    EXPECT_EQ(geradas(), QString());
    titulo.cancel();

    // A failing insert (a number too long for the column) rolls the earlier installments back.
    dialogo->Verifica_Rateio = nullptr;
    // 25 nines plus -8/33 are 30 characters. The next number ends in -9/33 and is just as long,
    // while the one after ends in -10/33 and needs 31, so the insert fails on the second
    // installment with the first already made.
    executa(QStringLiteral("update skorv_fin.titulo_pagar set numero_titulo = '") + QString(25, u'9')
            + QStringLiteral("-8/33' where sequencial_titulo_pagar = 20"));
    abre(20);
    gera(2, 2, QDate(2025, 1, 31));
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_EQ(geradas(), QString());
    EXPECT_EQ(dialogo->v_new_sequencial, 0);
}

TEST_F(Parcelas, QuantidadeInvalidaEVazia)
{
    abre(20);
    dialogo->Edit1->setText(QStringLiteral("1,5"));
    dialogo->B_OK->click();
    EXPECT_TRUE(mensagens().isEmpty()) << "the conversion error comes before the question";
    ASSERT_EQ(errors.size(), 1);

    dialogo->Edit1->setText(QString());
    // Called directly, so the exception reaches the test; the conversion error raised under
    // click() above ended up in errors instead.
    EXPECT_THROW(dialogo->Edit1Exit(dialogo->Edit1), EAbort);
    EXPECT_EQ(mensagens().last(), QStringLiteral("Digite a quantidade de parcelas !"));
}

TEST_F(Parcelas, Tela)
{
    abre(20);
    dialogo->Edit1->setText(QStringLiteral("3"));
    dialogo->RazaoSocialLocal = QStringLiteral("Orvalis Alimentos Ltda");
    dialogo->show();
    // Captions are filled in after show(), so the form's own show handling cannot replace what the
    // picture needs.
    dialogo->Label7->setText(QStringLiteral("1.000,00"));
    dialogo->Label2->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{dialogo->Label5, dialogo->Label8, dialogo->Label6, dialogo->DBText1})
        w->setVisible(false);
    dialogo->RadioGroupVencimento->setItemIndex(2);
    dialogo->RadioGroupVencimentoClick(dialogo->RadioGroupVencimento);
    dialogo->cxDateEdit1->setDate(QDate(2025, 1, 31));
    dialogo->cxRadioGroup1->setItemIndex(1);
    dialogo->cxRadioGroup1Click(dialogo->cxRadioGroup1);
    const QString caminho = QDir(QStringLiteral(SKORV_BINARY_DIR)).filePath(QStringLiteral("payables_parcelas.png"));
    skorv::test::confereLeiaute(dialogo.get());
    EXPECT_TRUE(dialogo->grab().save(caminho));
    dialogo->hide();
}

} // namespace
