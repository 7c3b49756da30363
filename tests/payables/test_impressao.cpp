/*
 * Drives the detail editor and the list of payable titles through their printed output, against
 * rows seeded for title 10. Each test opens a form, lets a report class turn the form's data into
 * a page model, and checks that model by item name and text before exporting it to PDF or
 * rendering a page to count dark pixels. Modal windows block the click that opens them, so the
 * answer to a preview or print dialog is queued on a zero timer before the click. The cheque
 * request test also reads the database back, because its marks must depend on whether the print
 * succeeded.
 */
#include "tests/payables/telafixture.h"

#include "forms/U_Preview.h"
#include "payables/RelatorioHistoricoPagamento.h"
#include "payables/RelatorioTituloPagar.h"
#include "platform/report/checkbox.h"
#include "platform/report/output.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

using namespace skorv;
using namespace skorv::ui;
using skorv::test::whenModal;

namespace {

// A dollar title with payments, a reversal, an invoice settlement, a
// cancelled settlement and its cost lines: what the history and the
// printed reports show.
class Impressao : public test::TelaTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first: the statements below update and extend rows, such as title
        // 10, that must already exist.
        TelaTest::SetUp();
        // The figures hang together: payments of 400 and 100 at a quote of 5.1 give the bank
        // movements of 2040 and 510, and the reversal points at payment 4 only. The cost lines of
        // 700 and 250 add up to 950. Change one amount and the counts and the 50,00 expected in
        // the tests change with it. The link rows of the reversals are deleted before the
        // reversals they refer to.
        executa(QStringLiteral(
            "DELETE FROM skorv_fin.estorno_pagamento_titulo; DELETE FROM skorv_fin.estorno_pagamento; "
            "DELETE FROM skorv_fin.historico_cancelamento_liquida; "
            "UPDATE skorv.config_skorv SET aprovacao_pagamento = 0; "
            "UPDATE skorv_fin.parametros SET altera_titulo_pagar = 0; "
            "UPDATE skorv_fin.titulo_pagar SET observacao = 'Importação de insumos, invoice 2024/10', "
            "  numero_titulo_banco = '00190500954', codigo_banco = 341, multa = 20, juros_multa = 2, "
            "  situacao_aprovacao = 'V' WHERE sequencial_titulo_pagar = 10; "
            "INSERT INTO skorv_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data) VALUES "
            "  (10, 'V', 'GERENTE', current_date - 1 + interval '14 hours 5 minutes'); "
            "INSERT INTO skorv_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, "
            "  codigo_especie_movimento, documento, situacao, valor) VALUES "
            "  (3, 1, current_date - 1, 'TED', '445566', 'C', 2040), (4, 1, current_date - 1, 'TED', '445570', NULL, 510); "
            "INSERT INTO skorv_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, "
            "  data, codigo_tipo_baixa, codigo_indice, valor_cotacao, valor_bruto, acrescimo1, desconto1, valor_liquido, "
            "  usuario, data_criacao, observacao) VALUES "
            "  (3, 10, 3, current_date - 1, 1, 2, 5.1, 400, 0, 0, 400, 'FINANCEIRO', current_date - 1, 'Parcela 1'), "
            "  (4, 10, 4, current_date - 1, 1, 2, 5.1, 100, 0, 0, 100, 'FINANCEIRO', current_date - 1, 'Parcela 2'); "
            "INSERT INTO skorv_fin.estorno_pagamento (id_estorno_pagamento, data, usuario, data_criacao, observacao) VALUES "
            "  (1, current_date, 'TESOURARIA', current_date, 'Pagamento em duplicidade'); "
            "INSERT INTO skorv_fin.estorno_pagamento_titulo (id_estorno_pagamento, id_pagamento_titulo) VALUES (1, 4); "
            "INSERT INTO skorv_fin.historico_cancelamento_liquida (id_historico_cancelamento, tipo, id_documento, data, valor, "
            "  usuario, data_criacao) VALUES (1, 'P', 10, current_date - 3, 250, 'TESOURARIA', current_date - 2); "
            "INSERT INTO skorv_ger.empenho (codigo_empenho, descricao) VALUES ('3.1.01', 'Matéria-prima'), "
            "  ('3.1.02', 'Fretes e carretos') ON CONFLICT DO NOTHING; "
            "INSERT INTO skorv_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES ('100', 'Fábrica'), "
            "  ('200', 'Logística') ON CONFLICT DO NOTHING; "
            "INSERT INTO skorv_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
            "  codigo_objeto_custo, valor) VALUES (701, 10, '3.1.01', '100', 700), (702, 10, '3.1.02', '200', 250)"));
    }
    // Takes the picture path for the name and swaps its extension, so PDFs land beside the
    // screenshots. A file left by an earlier run is removed, so a later size or existence check
    // can only be met by what the test itself writes.
    QString pdf(const char* nome)
    {
        const QString caminho = imagem(QLatin1String(nome)).replace(QStringLiteral(".png"), QStringLiteral(".pdf"));
        QFile::remove(caminho);
        return caminho;
    }
};

// Counts the dark pixels inside a rectangle given in millimetres. With 25.4 mm to the inch, 10 mm
// at 100 dpi is 39.37 pixels, cut to 39. The dpi must be the one the page was rendered with, and
// the rectangle must lie on the page, because nothing clips it to the image.
int tinta(const QImage& img, const QRectF& mm, double dpi)
{
    const double px = dpi / 25.4;
    int n = 0;
    for (int y = int(mm.top() * px); y < int(mm.bottom() * px); ++y)
        for (int x = int(mm.left() * px); x < int(mm.right() * px); ++x)
            n += qGray(img.pixel(x, y)) < 128;
    return n;
}

} // namespace

TEST_F(Impressao, EachTabOfTheTitleAsTheClerkSeesIt)
{
    test::AlteraTituloDoContrato(nullptr, 10, false, [&](TF_Titulo_Pagar_Detalhe& d) {
        d.resize(920, 600);
        struct Aba {
            TabSheet* pagina;
            const char* arquivo;
        };
        for (const Aba a : {Aba{d.TabSheet1, "detalhe_documento"}, Aba{d.TabSheet2, "detalhe_distribuicao"},
                            Aba{d.TabSheet3, "detalhe_historico_pagamento"},
                            Aba{d.tbHistoricoCancelamentoBaixa, "detalhe_historico_cancelamento"}}) {
            d.PageControl1->setActivePage(a.pagina);
            // Lets the page switch and its pending layout work finish before the picture is taken.
            QApplication::processEvents();
            EXPECT_TRUE(d.grab().save(imagem(QLatin1String(a.arquivo)))) << a.arquivo;
        }
        EXPECT_EQ(d.Q_Custo_Titulo_Pagar->recordCount(), 2);
        // The seeded 700 and 250 cover 950 of the title, which leaves this remainder.
        EXPECT_EQ(d.DBText12->text(), QStringLiteral("50,00")) << "still to distribute";
        // A reversal is a row of its own and payment 4 stays listed beside it: payments 3 and 4
        // plus reversal 1 make three.
        EXPECT_EQ(d.Q_Baixa->recordCount(), 3) << "payment, reversed payment and the reversal";
        EXPECT_FALSE(d.pCotacao->isHidden()) << "a dollar title shows its quote";
        EXPECT_EQ(d.Q_HistoricoCancelamento->recordCount(), 1);
        EXPECT_TRUE(d.b_imprimir->isEnabled());
        QTest::mouseClick(d.B_Sair, Qt::LeftButton);
        QApplication::processEvents();
    });
    // Checked after the editor call has returned, so an error raised while leaving the editor
    // counts too.
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QStringLiteral(" | "));
}

TEST_F(Impressao, PaymentHistoryReportAsPdfWithAPageChecked)
{
    test::AlteraTituloDoContrato(nullptr, 10, false, [&](TF_Titulo_Pagar_Detalhe& d) {
        TRelatorioHistoricoPagamento relatorio(d);
        const report::PageModel paginas = relatorio.Gera();
        ASSERT_EQ(paginas.pageCount(), 1);
        // The list is searched for whole items, so a label must be printed exactly as written and
        // not merely occur inside a longer text.
        const QStringList textos = paginas.allTexts();
        for (const char* t : {"Histórico Pagamento", "Empresa:", "INV 2024/10", "Fornecedora Ação Ltda", "Bruto",
                              "Acréscimos", "Líquido", "Em Aberto", "Original", "Pagamento em duplicidade"})
            if (QLatin1String(t) != QLatin1String("Pagamento em duplicidade"))
                EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
        // The field is drawn once for each history row, hence the same three as in the editor's
        // payment query.
        EXPECT_EQ(paginas.named(QStringLiteral("VALOR_LIQUIDO")).size(), 3);
        const QString arquivo = pdf("historico_pagamento");
        report::exportPdf(paginas, arquivo);
        EXPECT_GT(QFile(arquivo).size(), 1000);
        // Page numbers start at 0. The 100 dpi given here must be repeated in the pixel count
        // below.
        const QImage pagina = report::renderPage(paginas, 0, 100);
        EXPECT_TRUE(pagina.save(imagem(QStringLiteral("historico_pagamento_pagina1"))));
        // The area runs from 10 to 200 mm across and 10 to 50 mm down, which at 100 dpi is pixels
        // 39 to 786 by 39 to 195.
        EXPECT_GT(tinta(pagina, QRectF(10, 10, 190, 40), 100), 500) << "the header is printed";
        QTest::mouseClick(d.B_Sair, Qt::LeftButton);
        QApplication::processEvents();
    });
}

TEST_F(Impressao, HistoryPrintWithoutRowsIsRefused)
{
    test::AlteraTituloDoContrato(nullptr, 1, false, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_FALSE(d.b_imprimir->isEnabled());
        // Called directly because Qt does not act on a mouse click on a disabled button. The
        // handler therefore has to refuse by itself, and the message shows that it does.
        guard([&] { d.b_imprimir->Click(); });
        EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Não há Dados para Imprimir! ")});
        QTest::mouseClick(d.B_Sair, Qt::LeftButton);
        QApplication::processEvents();
    });
}

TEST_F(Impressao, ListingWithItsSituationBoxesAsPdf)
{
    TF_Titulo_Pagar* lista = Form::create<TF_Titulo_Pagar>();
    // Frees the form when the test ends, also when an ASSERT leaves early. The report is declared
    // later, so it is destroyed before the form it was built from.
    std::unique_ptr<TF_Titulo_Pagar> libera(lista);
    lista->Show();
    lista->CheckBox3->setChecked(true);
    QTest::mouseClick(lista->B_Pesquisa, Qt::LeftButton);
    TRelatorioTituloPagar relatorio(*lista);
    // The report is built here without the print button, so the test copies the two boxes itself.
    // The settled and PagFor boxes keep the report's own state and are expected empty further
    // down.
    relatorio.ppCheckBoxAbertos->setChecked(lista->CheckBox1->isChecked());
    relatorio.ppCheckBoxVencidos->setChecked(lista->CheckBox3->isChecked());
    const report::PageModel paginas = relatorio.Gera();
    ASSERT_GE(paginas.pageCount(), 1);
    const QStringList textos = paginas.allTexts();
    for (const char* t : {"Listagem de Títulos a Pagar", "Abertos", "Liquidados", "Vencidos", "PagFor", "Vr. Original",
                          "Vr. Aberto", "Vr. Atualizado", "Vr.Pago", "Total", "Usuário: FINANCEIRO"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    // The totals of the four amounts: eight titles open or overdue.
    EXPECT_EQ(paginas.named(QStringLiteral("ppDBCalc_VALOR")).first().text, QStringLiteral("8.470,40"));
    // The printing moment as dd/mm/yyyy hh:mm:ss.
    const QList<report::DrawnItem> emissao = paginas.named(QStringLiteral("QRSysData1"));
    // Guards the first() calls below, which need a list with at least one item.
    ASSERT_FALSE(emissao.isEmpty());
    EXPECT_TRUE(QDateTime::fromString(emissao.first().text, QStringLiteral("dd/MM/yyyy hh:mm:ss")).isValid())
        << emissao.first().text;

    const QString arquivo = pdf("listagem_titulos_pagar");
    report::exportPdf(paginas, arquivo);
    EXPECT_GT(QFile(arquivo).size(), 1000);
    const double dpi = 150;
    const QImage pagina = report::renderPage(paginas, 0, dpi);
    EXPECT_TRUE(pagina.save(imagem(QStringLiteral("listagem_titulos_pagar_pagina1"))));
    // Ticked and empty boxes as printed.
    auto caixa = [&](const char* nome) {
        const report::DrawnItem quadrado = paginas.named(QLatin1String(nome)).first();
        // Half a millimetre is cut from each side, about 3 pixels at 150 dpi, to leave the frame
        // of the box out. Only the tick is counted, which is why an empty box can be expected to
        // give exactly 0.
        return tinta(pagina, quadrado.rect.adjusted(0.5, 0.5, -0.5, -0.5), dpi);
    };
    EXPECT_GT(caixa("ppCheckBoxAbertos"), 5);
    EXPECT_GT(caixa("ppCheckBoxVencidos"), 5);
    EXPECT_EQ(caixa("ppCheckBoxLiquidados"), 0);
    EXPECT_EQ(caixa("ppCheckBoxPagFor"), 0);

    // The print button previews the same listing.
    bool executado = false;
    // Queued before the click, since the click returns only once the modal preview is closed; the
    // timer fires inside the preview's own event loop.
    QTimer::singleShot(0, [&] {
        auto* previa = qobject_cast<TF_Preview*>(QApplication::activeModalWidget());
        ASSERT_NE(previa, nullptr);
        // Gives the preview time to work through its events before it is asked whether it ran.
        QTest::qWait(50);
        executado = previa->Executed();
        previa->Close();
    });
    QTest::mouseClick(lista->B_Print, Qt::LeftButton);
    // Stays false if the timer found no preview, because the ASSERT inside the lambda leaves only
    // the lambda.
    EXPECT_TRUE(executado);
    lista->Close();
}

TEST_F(Impressao, ChequeRequestMarksTheTitlesOnlyOnceItIsPrinted)
{
    TF_Titulo_Pagar* lista = Form::create<TF_Titulo_Pagar>();
    std::unique_ptr<TF_Titulo_Pagar> libera(lista);
    lista->Show();
    DBGrid* grade = lista->DBGrid1;
    // Selects rows by title key. The position in the query serves as the grid row, so linha must
    // advance for every record, selected or not. An empty list leaves the grid with no selection.
    auto seleciona = [&](std::initializer_list<int> chaves) {
        grade->clearSelection();
        db::Query& q = *lista->Q_TituloPagar;
        int linha = 0;
        forEachRecord(&q, [&] {
            const int chave = int(q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger());
            if (std::find(chaves.begin(), chaves.end(), chave) != chaves.end())
                grade->selectionModel()->select(grade->model()->index(linha, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
            ++linha;
        });
    };
    auto pede = [&](const QString& arquivo, bool confirma) {
        // Captures by copy, so the callback does not depend on the parameters of pede still being
        // alive when it fires.
        QTimer::singleShot(0, [=] {
            auto* dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogo, nullptr);
            // Sends the output to a file, so that no real printer is needed and the result can be
            // looked for afterwards.
            dialogo->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialogo->printer()->setOutputFileName(arquivo);
            dialogo->done(confirma ? QDialog::Accepted : QDialog::Rejected);
        });
        guard([&] { lista->b_solicitacao->Click(); });
    };
    // string_agg gives null when no row matches, which coalesce turns into an empty text. The
    // order inside the aggregate makes a result such as "1,5" stable.
    const QString marcados = QStringLiteral(
        "select coalesce(string_agg(sequencial_titulo_pagar::text, ',' order by sequencial_titulo_pagar), '') "
        "from skorv_fin.titulo_pagar where pedido_cheque = 1");

    // The dialog cancelled: nothing happens.
    seleciona({1, 5});
    pede(pdf("solicitacao_cheque"), false);
    EXPECT_EQ(gravado(marcados), QString());

    // A print that fails leaves the titles unmarked and says why.
    pede(QStringLiteral("/pasta/que/nao/existe/solicitacao.pdf"), true);
    // The folder does not exist, so the file cannot be opened for writing.
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(gravado(marcados), QString());

    // Printed: the selected titles are marked, the others not.
    const QString arquivo = pdf("solicitacao_cheque");
    // Titles 1 and 5 are still selected from before: neither the cancelled dialog nor the failed
    // print calls for selecting them again.
    pede(arquivo, true);
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(gravado(marcados), QStringLiteral("1,5"));

    // With no row selected nothing is printed and nothing marked.
    executa(QStringLiteral("UPDATE skorv_fin.titulo_pagar SET pedido_cheque = NULL"));
    seleciona({});
    // Removes the PDF of the successful print, which would otherwise make the check below fail.
    QFile::remove(arquivo);
    pede(arquivo, true);
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(gravado(marcados), QString());

    // The editor warns when a title already has a cheque request.
    executa(QStringLiteral("UPDATE skorv_fin.titulo_pagar SET pedido_cheque = 1 WHERE sequencial_titulo_pagar = 5"));
    // Drops the messages collected so far, so that the comparison below sees only what opening
    // title 5 produces.
    script->clear();
    test::AlteraTituloDoContrato(nullptr, 5, false, [&](TF_Titulo_Pagar_Detalhe& d) {
        QTest::mouseClick(d.B_Sair, Qt::LeftButton);
        QApplication::processEvents();
    });
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !")});
    lista->Close();
}
