/*
 * Tests the payment receipts prepared by the payment-date dialog. leiaute writes the receipt
 * layout to the configuration, PreparaRecibos takes the selected titles and returns a report, and
 * gera lays it out, leaves a PDF and a picture, and hands back the pages whose texts are then
 * counted. Layouts C and D ask for the payment date in the dialog itself, so its handling is
 * registered before the call. A refusal raises EAbort, while a cancelled dialog gives a null
 * report.
 */
#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "platform/report/output.h"
#include "platform/report/pagemodel.h"
#include "platform/report/report.h"
#include "tests/payables/payablesfixture.h"
#include "tests/platform/ui/guitest.h"
#include "tests/support/leiaute.h"

#include <QDir>
#include <QFile>

using namespace skorv;
using namespace skorv::ui;

namespace {

class Recibos : public test::PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        executa(test::leDados("parte2.sql"));
        dialogo = std::make_unique<TF_Titulo_Pagar_DataPagamento>();
    }
    void TearDown() override
    {
        dialogo.reset();
        PayablesTest::TearDown();
    }
    void leiaute(const char* valor)
    {
        // A null pointer writes SQL null, the setting under which one receipt per title is
        // printed; other values are put between quotes.
        executa(QStringLiteral("update skorv.config_skorv set imprime_recibo_pagar = %1")
                    .arg(valor ? u'\'' + QLatin1String(valor) + u'\'' : QStringLiteral("null")));
    }
    static SelecaoRecibo selecao(QList<double> chaves, double atual, const char* numero = "DUP 300")
    {
        return {chaves, atual, 1, QString::fromUtf8(numero)};
    }
    /// Lays the report out and leaves it as PDF and as a picture of its first page.
    report::PageModel gera(report::Report* r, const QString& nome)
    {
        // EXPECT is used because ASSERT needs a function returning void. A null report is recorded
        // as a failure and an empty A4 model is returned, so the caller's checks go on without
        // touching the pointer.
        EXPECT_NE(r, nullptr);
        if (!r)
            return report::PageModel({210, 297}, QString());
        report::PageModel paginas = r->generate();
        const QDir saida(QStringLiteral(SKORV_BINARY_DIR));
        report::exportPdf(paginas, saida.filePath(nome + QStringLiteral(".pdf")));
        if (paginas.pageCount() > 0)
            EXPECT_TRUE(report::renderPage(paginas, 0, 90).save(saida.filePath(nome + QStringLiteral(".png"))));
        return paginas;
    }
    /// The amount in words as the receipts print it.
    static QString palavras(double valor) { return u'(' + TExtenso().GetExtenso(valor) + u')'; }
    static int conta(const QStringList& textos, const QString& texto)
    {
        // Matches whole texts only; a phrase inside a longer text is not counted.
        return int(std::count(textos.begin(), textos.end(), texto));
    }

    std::unique_ptr<TF_Titulo_Pagar_DataPagamento> dialogo;
};

TEST_F(Recibos, LeiauteBUmReciboPorFavorecido)
{
    leiaute("LAYOUT_B");
    const report::PageModel paginas = gera(dialogo->PreparaRecibos(selecao({3, 4, 30, 31}, 30)),
                                           QStringLiteral("payables_recibo_b"));
    // Four titles make three receipts because supplier 14 has two of them, and each receipt comes
    // in two copies. An amount in words therefore shows up twice, while 1ª Via counts the
    // receipts.
    const QStringList textos = paginas.allTexts();
    EXPECT_EQ(conta(textos, QStringLiteral("1ª Via")), 3) << "two suppliers and a customer";
    EXPECT_EQ(conta(textos, QStringLiteral("2ª Via")), 3);
    EXPECT_EQ(conta(textos, palavras(750)), 2) << "supplier 14: 300 + 450";
    EXPECT_EQ(conta(textos, palavras(640.50)), 2);
    // The words give the title's 1200; the figure 1.220,00 below adds the fine of 20.
    EXPECT_EQ(conta(textos, palavras(1200)), 2);
    EXPECT_TRUE(textos.contains(QStringLiteral("1.220,00"))) << "paid with the fine";
    EXPECT_TRUE(textos.contains(QStringLiteral("Cliente Devolução Ltda"))) << "the customer is the payee";
    EXPECT_TRUE(textos.contains(QStringLiteral("12.345.678/0001-95")));
    EXPECT_TRUE(textos.contains(QStringLiteral("529.982.247-25")));
    EXPECT_TRUE(textos.contains(QStringLiteral("REC 77, REC 78")));

    // An unsettled title of a supplier already there gives that supplier a receipt of its own.
    const report::PageModel mais = dialogo->PreparaRecibos(selecao({3, 4, 30, 31, 32}, 30))->generate();
    EXPECT_EQ(conta(mais.allTexts(), QStringLiteral("1ª Via")), 4);
}

TEST_F(Recibos, LeiautesEeF)
{
    leiaute("LAYOUT_E");
    QStringList textos = gera(dialogo->PreparaRecibos(selecao({3, 4, 30, 31}, 30)), QStringLiteral("payables_recibo_e"))
                             .allTexts();
    // Three receipts in two copies give six.
    EXPECT_EQ(conta(textos, QStringLiteral("Vencimento(s):")), 6);
    EXPECT_EQ(conta(textos, QStringLiteral("1ª Via")), 3);

    leiaute("LAYOUT_F");
    const report::PageModel f =
        gera(dialogo->PreparaRecibos(selecao({3, 4, 30, 31, 32}, 30)), QStringLiteral("payables_recibo_f"));
    EXPECT_EQ(f.pageCount(), 4) << "every payee starts a page";
    textos = f.allTexts();
    // Four receipts in two copies end in eight sentences: two short ones for unsettled title 32
    // and six long ones for the other three receipts. The trailing spaces belong to the texts,
    // since conta compares them whole.
    EXPECT_EQ(conta(textos, QStringLiteral("Por ser verdade, firmo o presente recibo. ")), 2)
        << "the unsettled receipt ends with the short sentence";
    EXPECT_EQ(conta(textos, QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e "
                                           "irrevogável quitação, nada mais tendo a receber. ")),
              6);
    // Joined into one string so that part of a text can be found, which contains() on the list
    // would not do.
    const QString tudo = textos.join(u'|');
    EXPECT_TRUE(tudo.contains(QStringLiteral("Documento: (TED) 5001"))) << "the ways of payment, from the sub-report";
    EXPECT_TRUE(tudo.contains(QStringLiteral("Valor : 1.220,00"))) << "Brazilian separators";
    EXPECT_TRUE(tudo.contains(QStringLiteral("Valor : 250,00")));
}

TEST_F(Recibos, LeiautesCeDComAData)
{
    leiaute("LAYOUT_C");
    // The expected date comes from the database's own current_date, so the check does not depend
    // on the clock of the test machine.
    const QDate pagamento = QDate::fromString(gravado(QStringLiteral("select to_char(current_date - 3, 'DD/MM/YYYY')")),
                                              QStringLiteral("dd/MM/yyyy"));
    test::whenModal(dialogo.get(), [&] {
        EXPECT_EQ(dialogo->data_pagamento->date(), pagamento) << "the latest payment of the current title";
        dialogo->B_OK->click();
    });
    QStringList textos = gera(dialogo->PreparaRecibos(selecao({30, 33}, 30)), QStringLiteral("payables_recibo_c"))
                             .allTexts();
    EXPECT_EQ(conta(textos, QStringLiteral("referente ao pagamento total do(s):")), 2) << "one payment settled the title";
    EXPECT_EQ(conta(textos, QStringLiteral("referente ao pagamento final do(s):")), 2) << "the last of two payments";
    EXPECT_EQ(conta(textos, palavras(1220)), 2);
    EXPECT_TRUE(textos.contains(QStringLiteral("Serviço de frete")) || textos.contains(QStringLiteral("Pago com multa")));

    leiaute("LAYOUT_D");
    // Two days earlier is the first payment of title 33. The title that read as final in layout C
    // now shows a partial payment of 400, and the counts of 1 show a single copy where C prints
    // two.
    const QDate primeira = pagamento.addDays(-2);
    test::whenModal(dialogo.get(), [&] {
        dialogo->data_pagamento->setDate(primeira);
        dialogo->B_OK->click();
    });
    textos = gera(dialogo->PreparaRecibos(selecao({33}, 33, "NF 3300")), QStringLiteral("payables_recibo_d")).allTexts();
    EXPECT_EQ(conta(textos, QStringLiteral("referente ao pagamento parcial do(s):")), 1)
        << "the first payment's date: a partial payment";
    EXPECT_EQ(conta(textos, palavras(400)), 1);
}

TEST_F(Recibos, LeiauteAUmReciboPorTitulo)
{
    leiaute(nullptr);
    const QStringList textos =
        gera(dialogo->PreparaRecibos(selecao({30, 31}, 30)), QStringLiteral("payables_recibo_a")).allTexts();
    EXPECT_EQ(conta(textos, QStringLiteral("R E C I B O")), 2);
    EXPECT_TRUE(textos.contains(palavras(1200)));
    // contains() on a list compares whole texts, so 1.220,00 cannot pass for 20,00.
    EXPECT_TRUE(textos.contains(QStringLiteral("20,00"))) << "the fine once, paid after the due date";
    EXPECT_TRUE(textos.contains(QStringLiteral("1.220,00")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Recebemos de ORVALIS ALIMENTOS LTDA")));
}

TEST_F(Recibos, Recusas)
{
    leiaute("LAYOUT_B");
    // The selection leaves out the current title 30; together with it, titles 3 and 4 are accepted
    // in this layout.
    EXPECT_THROW(dialogo->PreparaRecibos(selecao({3, 4}, 30)), EAbort);
    EXPECT_EQ(mensagens().last(), QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !"));
    EXPECT_THROW(dialogo->PreparaRecibos(selecao({1}, 1, "NF 1001")), EAbort);
    EXPECT_EQ(mensagens().last(), QStringLiteral("Não existe pagamento para o título NF 1001!"));
    leiaute("LAYOUT_C");
    EXPECT_THROW(dialogo->PreparaRecibos(selecao({1}, 1, "NF 1001")), EAbort);
    EXPECT_EQ(mensagens().last(), QStringLiteral("Não existe Pagamento nesta data!"));

    // The date dialog: an empty date or one out of range stays in the dialog.
    for (const QDate& d : {QDate(), QDate(1969, 12, 31), QDate::currentDate().addDays(3651)}) {
        dialogo->data_pagamento->setDate(d);
        // The handler is called directly so that EAbort reaches EXPECT_THROW. The dates tried are
        // an empty one, the day before 1970 and one 3651 days ahead.
        EXPECT_THROW(dialogo->B_OKClick(dialogo->B_OK), EAbort);
        EXPECT_EQ(mensagens().last(), QStringLiteral("Informe uma data válida !"));
    }
    // LAYOUT_C is still set, so the call opens the date dialog; cancelling it returns null instead
    // of raising.
    test::whenModal(dialogo.get(), [&] { dialogo->B_Cancela->click(); });
    EXPECT_EQ(dialogo->PreparaRecibos(selecao({30}, 30)), nullptr) << "only OK goes on";
}

TEST_F(Recibos, TelaDaData)
{
    // A fixed date keeps the saved picture from changing with the day of the run.
    dialogo->data_pagamento->setDate(QDate(2025, 3, 14));
    dialogo->show();
    skorv::test::confereLeiaute(dialogo.get());
    EXPECT_TRUE(dialogo->grab().save(QDir(QStringLiteral(SKORV_BINARY_DIR))
                                         .filePath(QStringLiteral("payables_recibo_data.png"))));
    dialogo->hide();
}

} // namespace
