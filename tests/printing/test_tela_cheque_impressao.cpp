// The print run of the cheque screen and what hangs off it: range refusals,
// faces issued in the run's order, the list taken out, copies, the list of
// issued cheques and the receipts (as PDF and a page as PNG).
#include "forms/U_Preview.h"
#include "platform/report/output.h"
#include "printing/U_Impressao_Cheque_Orvalis_Numero.h"
#include "printing/U_Rel_Cheque_Emitido.h"
#include "printing/U_Recibo_Cheque.h"
#include "printing/U_Relatorio_Recibo.h"
#include "tests/printing/telafixture.h"

#include <QImage>
#include <QItemSelectionModel>
#include <QProcess>

namespace {

using skorv::test::execOrDie;
namespace ui = skorv::ui;

class ImpressaoTela : public skorv::test::TelaChequeTest {
protected:
    // One key=document pair per bank movement of the account, in key order. In PostgreSQL, joining
    // with a null gives null and string_agg skips it, so a movement with a null document would be
    // absent from the string; the "-" the tests expect is stored text.
    QString movimentos()
    {
        return gravado(QStringLiteral("select string_agg(sequencial_movimento_bancario || '=' || documento, ' ' order by "
                                      "sequencial_movimento_bancario) from skorv_fin.movimento_bancario where "
                                      "sequencial_conta_corrente = 10"));
    }
    // The same pairs from the work table, with imprime after the slash: "1001=100/0" is movement
    // 1001 with document 100 and imprime 0. Compared with movimentos(), it tells a number merely
    // given in the list from one that was issued.
    QString trabalho()
    {
        return gravado(QStringLiteral("select string_agg(sequencial_movimento_bancario || '=' || documento || '/' || "
                                      "imprime, ' ' order by sequencial_movimento_bancario) from \"FINANCEIRO\".work_cheque "
                                      "where sequencial_conta_corrente = 10"));
    }
    /// A report's first page as a picture and its text, saved in the build folder.
    QString salva(skorv::forms::RelatorioBase& relatorio, const QString& nome)
    {
        const QString pasta = QStringLiteral(SKORV_BINARY_DIR "/printouts/");
        QDir().mkpath(pasta);
        const skorv::report::PageModel paginas = relatorio.Gera();
        EXPECT_GT(paginas.pageCount(), 0);
        relatorio.SalvaPdf(pasta + nome + QStringLiteral(".pdf"));
        const QImage pagina = skorv::report::renderPage(paginas, 0, 96);
        pagina.save(pasta + nome + QStringLiteral(".png"));
        EXPECT_FALSE(pagina.isNull());
        QProcess texto;
        // The text is taken from the PDF just written, so callers check the file itself and not
        // the page model. "-layout" keeps columns side by side and "-" sends the text to standard
        // output. Without pdftotext on the machine the result is empty, and the callers' searches
        // for expected texts fail.
        texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pasta + nome + QStringLiteral(".pdf"),
                                                  QStringLiteral("-")});
        texto.waitForFinished(30000);
        return QString::fromUtf8(texto.readAllStandardOutput());
    }
};

// A refused range must leave nothing recorded as drawn, both tables unchanged and no question
// asked beyond the refusal itself.
TEST_F(ImpressaoTela, RangeRefusalsRunNothing)
{
    TF_Impressao_Cheque_Orvalis* t = abre();
    escolheConta10(t);
    const QString antes = movimentos() + trabalho();
    struct Caso {
        int inicial, final;
        QString mensagem;
    };
    // Zero is tried at each end, then the reversed range closest to a valid one: 10 to 9, just
    // short of the single number 10 to 10.
    for (const Caso& c : {Caso{0, 10, QStringLiteral("Número inicial e/ou final não pode ser ZERO !")},
                          Caso{5, 0, QStringLiteral("Número inicial e/ou final não pode ser ZERO !")},
                          Caso{10, 9, QStringLiteral("Número inicial não pode ser maior que o final !")}}) {
        SCOPED_TRACE(c.mensagem.toStdString());
        t->SpinEdit3->setValue(c.inicial);
        t->SpinEdit4->setValue(c.final);
        script->clear();
        // The focus starts on the grid, so finding it on SpinEdit3 afterwards shows that the
        // refusal moved it there, even in the 5 to 0 case, where the other box holds the zero.
        focaSemSair(t->DBGrid1);
        clica(t->B_Print);
        EXPECT_EQ(mensagens(), QStringList{c.mensagem});
        EXPECT_EQ(t->focusWidget(), t->SpinEdit3);
    }
    EXPECT_TRUE(gravacao->linhas().isEmpty());
    EXPECT_EQ(movimentos() + trabalho(), antes);
    t->Close();
}

// The range 100 to 102 has three numbers for a list of five cheques, so the run ends after the
// third and 1003 and 1005 stay behind unnumbered.
TEST_F(ImpressaoTela, ARunPrintsTheRangeIssuesItAndTakesItOutOfTheList)
{
    TF_Impressao_Cheque_Orvalis* t = abre();
    escolheConta10(t);
    t->SpinEdit3->setValue(100);
    t->SpinEdit4->setValue(102);
    // The answers are used up in the order the questions appear: Yes to the faces, then No to the
    // back sides, the copies and the list of issued cheques.
    for (int r : {ui::mrYes, ui::mrNo, ui::mrNo, ui::mrNo})
        script->answer(r);
    focaSemSair(t->DBGrid1);
    clica(t->B_Print);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(mensagens(), (QStringList{QStringLiteral("Deseja imprimir o(s) cheque(s) ?"),
                                        QStringLiteral("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?"),
                                        QStringLiteral("Deseja imprimir a(s) cópia(s) de cheque(s) ?"),
                                        QStringLiteral("Deseja imprimir a relação de cheques emitidos ?")}));
    // The first three in the order document, payee, movement key.
    EXPECT_EQ(movimentos(), QStringLiteral("1001=100 1002=102 1003=- 1004=101 1005=-"));
    EXPECT_EQ(trabalho(), QStringLiteral("1001=100/0 1002=102/0 1003=-/1 1004=101/0 1005=-/1"));
    EXPECT_EQ(lista(t), (QStringList{QStringLiteral("1003=-"), QStringLiteral("1005=-")}));
    // The keys stand in numbering order, not key order: 1001 took 100, 1004 took 101 and 1002 took
    // 102.
    EXPECT_EQ(t->clausula_in_movimento, QStringLiteral("1001,1004,1002"));
    EXPECT_EQ(t->DBEdit1->text(), QStringLiteral("510,00"));
    ASSERT_EQ(gravacao->documentos().size(), 1);
    EXPECT_TRUE(gravacao->documentos()[0].impresso);
    // The amounts follow the same order within the single document. The middle figure grows by 80
    // from one cheque to the next: 60, 140, 220.
    EXPECT_EQ(textos().filter(QStringLiteral("imp 2 ")),
              (QStringList{QStringLiteral("imp 2 60 \"(1.234,56)\""), QStringLiteral("imp 2 140 \"(99,90)\""),
                           QStringLiteral("imp 2 220 \"(30,00)\"")}));
    t->Close();
}

// Refusing the faces still leaves 7 and 8 in the work table, on 1001 and 1004, while all five bank
// movements keep "-". The other three questions are asked all the same.
TEST_F(ImpressaoTela, NoToTheFacesIssuesNothingYetTheRunGoesOn)
{
    TF_Impressao_Cheque_Orvalis* t = abre();
    escolheConta10(t);
    t->SpinEdit3->setValue(7);
    t->SpinEdit4->setValue(8);
    // No to the faces, Yes to the back side and to the copies (first copy 20), No to the list.
    for (int r : {ui::mrNo, ui::mrYes, ui::mrYes, ui::mrNo})
        script->answer(r);
    // Registered before the click on B_Print, because that click does not return until the modal
    // dialog is closed; the handler has to fill it in and accept it from inside. The 20 becomes
    // the number of the first copy.
    quandoModal(QStringLiteral("F_Impressao_Cheque_Orvalis_Numero"), [](QWidget* w) {
        auto* d = static_cast<TF_Impressao_Cheque_Orvalis_Numero*>(w);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Informe o número da cópia cheque..."));
        d->SpinEdit1->setValue(20);
        fotografa(d, QStringLiteral("F_Impressao_Cheque_Orvalis_Numero"));
        d->B_OK->Click();
    });
    focaSemSair(t->DBGrid1);
    clica(t->B_Print);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(mensagens().size(), 4);
    EXPECT_EQ(movimentos(), QStringLiteral("1001=- 1002=- 1003=- 1004=- 1005=-"));
    EXPECT_EQ(trabalho(), QStringLiteral("1001=7/0 1002=-/1 1003=-/1 1004=8/0 1005=-/1"));
    // The back side covers the whole list as it stood (numbered rows included).
    ASSERT_EQ(gravacao->documentos().size(), 1);
    EXPECT_TRUE(textos().contains(QStringLiteral("imp 4 46 \"DUP-BCO-77, NF-NF 10\"")));
    // The copies of the list in document order: 1003 on a commitment (copy
    // 20), then the numbered 1001 (21) and 1004 (22); the others pay nothing.
    const QByteArray copias = skorv::test::lerArquivo(porta);
    // indexOf gives -1 for a missing text, so one rising chain starting at zero or above proves
    // that all three copies are there and in order.
    const int c20 = int(copias.indexOf("Copia: 20/1")), c21 = int(copias.indexOf("Copia: 21/1")),
              c22 = int(copias.indexOf("Copia: 22/1"));
    EXPECT_TRUE(c20 >= 0 && c20 < c21 && c21 < c22) << copias.left(300).constData();
    EXPECT_TRUE(copias.mid(c20, 2000).contains("Empenho da merenda escolar"));
    EXPECT_FALSE(copias.contains("Copia: 23/1"));
    t->Close();
}

TEST_F(ImpressaoTela, TheListOfIssuedChequesKeepsTheRunsChoice)
{
    TF_Impressao_Cheque_Orvalis* t = abre();
    escolheConta10(t);
    t->SpinEdit3->setValue(100);
    t->SpinEdit4->setValue(102);
    for (int r : {ui::mrYes, ui::mrNo, ui::mrNo, ui::mrYes})
        script->answer(r);
    QStringList documentos;
    // The report's query is read while the preview is open. If the form's global pointer is null,
    // documentos stays empty and the comparison below fails without a crash. Closing the preview
    // lets the click on B_Print return.
    quandoModal(QStringLiteral("F_Preview"), [&](QWidget* w) {
        if (F_Rel_Cheque_Emitido)
            for (auto* q = F_Rel_Cheque_Emitido->Q_Relatorio; !q->eof(); q->next())
                documentos << q->fieldByName(QStringLiteral("DOCUMENTO")).asString();
        static_cast<ui::Form*>(w)->Close();
    });
    focaSemSair(t->DBGrid1);
    clica(t->B_Print);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // After numbering, text order would have picked an unprinted cheque; the
    // list shows the three the run issued.
    documentos.sort();
    // The query gives a row per title, so a cheque that pays several titles repeats its document.
    documentos.removeDuplicates();
    EXPECT_EQ(documentos, (QStringList{QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("102")}));
    t->Close();
}

TEST_F(ImpressaoTela, ListOfIssuedChequesAsPdf)
{
    TF_Rel_Cheque_Emitido relatorio;
    relatorio.Abre({1001, 1002, 1004}, QStringLiteral("Banco Bradesco S.A."));
    EXPECT_EQ(relatorio.Q_Relatorio->recordCount(), 5) << "three titles, one of a customer, and a cheque without titles";
    const QString texto = salva(relatorio, QStringLiteral("Rel_Cheque_Emitido"));
    // 1.364,46 is the sum over the three cheques: 1.234,56 + 99,90 + 30,00.
    for (const char* esperado : {"Relação Cheques Emitidos", "Banco Bradesco S.A.", "Cta. Contabil", "No. Tit. Banco",
                                 "Acao Comercial Ltda", "Cliente Devolucao S.A.", "Jose Araujo", "1.234,56", "1.364,46",
                                 "NF 100", "BCO-77"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // The group of the supplier totals its titles; the summary all of them.
    EXPECT_TRUE(texto.contains(QStringLiteral("1.234,56"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Página:"))) << "no page footer";

    // With no cheque in the range there is nothing to list.
    script->clear();
    ImprimeRelacaoChequesEmitidos({}, QStringLiteral("Banco Bradesco S.A."));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Nenhum cheque emitido a relacionar.")});
}

// The figures of 1001 tie together: 1.230,00 plus 10,00 less 5,44 is 1.234,56, and the words must
// spell that same sum.
TEST_F(ImpressaoTela, ReceiptsAsPdfWithTheirOwnNetAmountInWords)
{
    TF_Recibo_Cheque recibo;
    recibo.Abre({1001, 1003, 1005}, 10);
    EXPECT_EQ(recibo.Q_Recibo->recordCount(), 3);
    const QString texto = salva(recibo, QStringLiteral("Recibo_Cheque"));
    for (const char* esperado : {"R E C I B O", "NUMERO DO CHEQUE:", "237 - Banco Bradesco S.A.", "1.230,00",
                                 "10,00", "5,44", "1.234,56", "Recebemos de ORVALIS ALIMENTOS LTDA",
                                 "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS",
                                 "NF 100, NF 101, NF 102", "SãO PAULO, 16 de DEZEMBRO de 2024", "Prefeitura Municipal",
                                 "Zeferino Transportes", "CNPJ/CPF", "12.345.678/0001-95"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();

    // Titles without a bank are left out when the bank is required: the
    // receipt states the rest, in words too.
    execOrDie(conn, QStringLiteral("UPDATE skorv.config_skorv SET obrigatorio_banco_pagar = 1"));
    // The same object is opened again, so Abre has to pick up the changed setting and replace the
    // three earlier rows with one.
    recibo.Abre({1001}, 10);
    ASSERT_EQ(recibo.Q_Recibo->recordCount(), 1);
    // 394,56 of the earlier 1.234,56 drops out. 840 has an exact binary form, so an exact
    // comparison works here.
    EXPECT_EQ(recibo.Q_Recibo->fieldByName(QStringLiteral("VALOR_LIQUIDO")).asFloat(), 840.0);
    const QString semBanco = salva(recibo, QStringLiteral("Recibo_Cheque_Banco_Obrigatorio"));
    EXPECT_TRUE(semBanco.contains(QStringLiteral("OITOCENTOS E QUARENTA REAIS"))) << semBanco.toStdString();
}

TEST_F(ImpressaoTela, ReceiptsOfTheSelectionThroughTheirDialog)
{
    TF_Impressao_Cheque_Orvalis* t = abre();
    escolheConta10(t);
    // No selection: told so, and nothing else.
    t->DBGrid1->clearSelection();
    script->clear();
    clica(t->SpeedButton2);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !")});

    // 1001 of the current company and 1004 whose title is of company 2: one receipt.
    execOrDie(conn, QStringLiteral("UPDATE skorv_fin.titulo_pagar SET codigo_empresa = 2 WHERE sequencial_titulo_pagar = 4"));
    // Rows are looked up by movement key, since the list is not in key order.
    QList<int> linhas;
    for (int linha = 0; linha < t->TB_Work_Cheque->recordCount(); ++linha) {
        // Record numbers start at 1, grid rows at 0.
        t->TB_Work_Cheque->setRecNo(linha + 1);
        const qint64 m = t->TB_Work_Cheque->fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).asInteger();
        if (m == 1001 || m == 1004)
            linhas << linha;
    }
    t->DBGrid1->clearSelection();
    for (int linha : linhas)
        t->DBGrid1->selectionModel()->select(t->DBGrid1->model()->index(linha, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(t->DBGrid1->selectedRecords().size(), 2);
    script->clear();
    // -1 means that the preview or its form never came up, as distinct from a preview with 0
    // receipts.
    int recibos = -1;
    // The windows nest: each handler is registered before the click that opens its window, and has
    // to close that window for the click to return.
    quandoModal(QStringLiteral("F_Relatorio_Recibo"), [&](QWidget* w) {
        auto* d = static_cast<TF_Relatorio_Recibo*>(w);
        EXPECT_TRUE(d->B_Visualiza->isEnabled());
        fotografa(d, QStringLiteral("F_Relatorio_Recibo"));
        quandoModal(QStringLiteral("F_Preview"), [&](QWidget* p) {
            recibos = F_Recibo_Cheque ? F_Recibo_Cheque->Q_Recibo->recordCount() : -1;
            static_cast<ui::Form*>(p)->Close();
        });
        d->B_Visualiza->Click();
        // Printing: the print dialog cancelled prints nothing.
        quandoModal(QStringLiteral("PrintDialog1"), [](QWidget* p) { static_cast<QDialog*>(p)->reject(); });
        d->B_Imprime->Click();
        d->B_Sair->Click();
    });
    clica(t->SpeedButton2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Only 1001 gets a receipt. The message that follows tells of the cheque left out, and its
    // dash agrees with the document 1004 has before any run numbers it.
    EXPECT_EQ(recibos, 1);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Cheques sem recibo: -")});
    t->Close();
}

} // namespace
