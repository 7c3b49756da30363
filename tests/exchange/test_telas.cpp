/*
 * Drives the exchange contract list and its editor through the fixture and saves a picture of the
 * list, of editor tabs and of the dialogs opened from three of them. Contract 1 supplies the
 * general tabs and the dialogs, contract 9 the payable titles tab. A picture passes when it holds
 * enough distinct colours, so the check catches a blank window but not a misplaced control; the
 * saved files serve for looking at the rest.
 */
#include "tests/exchange/contratosfixture.h"

#include <QAbstractButton>
#include <QImage>
#include <QSet>

using namespace skorv;
using namespace skorv::ui;
using skorv::test::ContratosTest;
using skorv::test::quandoModal;

namespace {

// Samples one pixel in nine (every third column of every third row), which is enough to tell a
// drawn window from a blank one. A window of one flat colour gives 1, an empty image 0.
int cores(const QImage& imagem)
{
    QSet<QRgb> c;
    for (int y = 0; y < imagem.height(); y += 3)
        for (int x = 0; x < imagem.width(); x += 3)
            c.insert(imagem.pixel(x, y));
    return int(c.size());
}

void fotografa(QWidget* janela, const QString& nome)
{
    const QImage foto(skorv::test::salvaTela(janela, QStringLiteral("TF_ContratoCambio") + nome));
    EXPECT_GT(cores(foto), 8) << nome.toStdString() << ": an empty window";
}

class Telas : public ContratosTest {};

// The list and each tab of the editor as the clerk sees them, on the ACC
// contract with links, expenses, payment orders and titles.
TEST_F(Telas, ScreenshotsOfTheListAndOfEachEditorTab)
{
    abreLista();
    lista->resize(1100, 600);
    fotografa(lista.get(), QString());
    edita(1, [&](TF_ContratoCambioDetalhe& e) {
        for (TabSheet* aba : {e.tsGeral, e.tsLiberacaoCredito, e.tsDespesasFinanceiras, e.tsInvoicesVinculadas,
                              e.tsDesagio, e.tsOrdensPagamento}) {
            e.PageControl1->setActivePage(aba);
            fotografa(&e, QStringLiteral("Detalhe_") + aba->objectName());
        }
        script->answer(mrNo);
    });
    // The dialogs of the tabs, each on an existing row.
    edita(1, [&](TF_ContratoCambioDetalhe& e) {
        const struct {
            TabSheet* aba;
            const char* botao;
            const char* janela;
        } dialogos[] = {
            {e.tsDespesasFinanceiras, "btnDespesaAlterar", "F_ContratoCambioDetalheMovimento"},
            {e.tsInvoicesVinculadas, "btnInvoiceAlterar", "F_MovimentoContratoCambioDetalhe"},
            {e.tsOrdensPagamento, "btnOrdemAlterar", "F_ContratoCambioDetalheOrdemPagamento"},
        };
        for (const auto& d : dialogos) {
            e.PageControl1->setActivePage(d.aba);
            // The handler runs only if a window of that name opens, so without this flag a button
            // that opened nothing would pass unnoticed.
            bool mostrou = false;
            quandoModal(QString::fromLatin1(d.janela), [&](QWidget* w) {
                mostrou = true;
                fotografa(w, QStringLiteral("Detalhe_") + w->objectName());
                // Leaving through the dialog's own exit button ends its modal loop; until then the
                // click that opened it does not return.
                w->findChild<QAbstractButton*>(QStringLiteral("B_Sair"))->click();
            });
            e.findChild<QAbstractButton*>(QString::fromLatin1(d.botao))->click();
            EXPECT_TRUE(mostrou) << d.janela;
        }
        script->answer(mrNo);
    });
    edita(9, [&](TF_ContratoCambioDetalhe& e) {
        e.PageControl1->setActivePage(e.tsTitulosPagar);
        fotografa(&e, QStringLiteral("Detalhe_tsTitulosPagar"));
        script->answer(mrNo);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
