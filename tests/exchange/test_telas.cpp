#include "tests/exchange/contratosfixture.h"

#include <QDir>
#include <QImage>
#include <QSet>

using namespace skorv;
using namespace skorv::ui;
using skorv::test::ContratosTest;

namespace {

QString pasta()
{
    const QString p = QStringLiteral(SKORV_BINARY_DIR "/tests/exchange/telas");
    QDir().mkpath(p);
    return p;
}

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
    QCoreApplication::sendPostedEvents();
    const QImage foto = janela->grab().toImage();
    const QString arquivo = pasta() + u'/' + nome + QStringLiteral(".png");
    ASSERT_TRUE(foto.save(arquivo)) << arquivo.toStdString();
    EXPECT_GT(cores(foto), 8) << nome.toStdString() << ": an empty window";
}

class Telas : public ContratosTest {};

// The list and each tab of the editor as the clerk sees them, on the ACC
// contract with links, expenses, payment orders and titles.
TEST_F(Telas, ScreenshotsOfTheListAndOfEachEditorTab)
{
    abreLista();
    lista->resize(1100, 600);
    fotografa(lista.get(), QStringLiteral("F_ContratoCambio"));
    edita(1, [&](TF_ContratoCambioDetalhe& e) {
        for (TabSheet* aba : {e.tsGeral, e.tsLiberacaoCredito, e.tsDespesasFinanceiras, e.tsInvoicesVinculadas,
                              e.tsDesagio, e.tsOrdensPagamento}) {
            e.PageControl1->setActivePage(aba);
            fotografa(&e, QStringLiteral("F_ContratoCambioDetalhe_") + aba->objectName());
        }
        script->answer(mrNo);
    });
    edita(9, [&](TF_ContratoCambioDetalhe& e) {
        e.PageControl1->setActivePage(e.tsTitulosPagar);
        fotografa(&e, QStringLiteral("F_ContratoCambioDetalhe_tsTitulosPagar"));
        script->answer(mrNo);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
