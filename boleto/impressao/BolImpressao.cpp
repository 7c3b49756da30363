/*
 * Turns a title into a filled layout and sends the generated pages to a preview, a printer, a PDF
 * file or a picture. Visualizar, Imprimir and GerarPDF get their layout from LayoutPreenchido,
 * which picks it by bank code, and then call generate(). The two picture methods always use
 * TBoleto, whatever the bank, and the compensation band is cut from the full picture. No state is
 * kept between calls.
 */
#include "boleto/impressao/BolImpressao.h"

#include "boleto/impressao/BolLayout.h"
#include "boleto/impressao/BolPreenchimento.h"
#include "boleto/impressao/Boleto.h"
#include "boleto/impressao/Boleto021.h"
#include "boleto/impressao/Boleto104.h"
#include "boleto/impressao/BoletoSemRegistro.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/report/output.h"
#include "platform/report/previewdialog.h"
#include "platform/report/printerservice.h"
#include "platform/ui/guard.h"

#include <QDir>
#include <QSaveFile>

namespace skorv::boleto::impressao {
namespace {

// Where the cut starts: the compensation band's top left corner on the
// picture of a boleto with its default bands, and its right edge.
constexpr int kFichaEsquerda = 35;
constexpr int kFichaTopo = 720;
constexpr int kFichaDireita = 762;

// The file name keeps the numbers as they are, only without what would lead
// out of the folder.
QString seguroEmNome(QString texto)
{
    // Replaces one character by one, so the length stays the same: "12/34" becomes "12_34".
    for (QChar& c : texto)
        if (c == u'/' || c == u'\\' || c == QChar(0))
            c = u'_';
    return texto;
}

// Keeps ASCII digits only, so "14:07:09" becomes "140709"; digits of other scripts are dropped
// too.
QString digitos(const QString& texto)
{
    QString out;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

void gravaPdf(const report::PageModel& paginas, const QString& arquivo)
{
    // QSaveFile writes to a temporary file that takes the final name only at commit. If exportPdf
    // throws, the destructor discards it and an earlier file of that name stays intact.
    QSaveFile destino(arquivo);
    if (!destino.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1").arg(arquivo));
    report::exportPdf(paginas, destino);
    if (!destino.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1").arg(arquivo));
}

} // namespace

std::unique_ptr<TBolLayout> TBolImpressao::LayoutPreenchido(TBolTitulo& ATitulo)
{
    // The code is compared as text, so the leading zero of "021" counts. A registered title of
    // bank 399 passes all three tests and gets TBoleto.
    const QString banco = ATitulo.Cedente.ContaBancaria.Banco.Codigo();
    if (banco == QStringLiteral("399") && ATitulo.CobrancaRegistrada == 0) {
        auto layout = std::make_unique<TBoletoSemRegistro>();
        TBolPreenchimento::PreencheBoletoSemRegistro(ATitulo, *layout);
        return layout;
    }
    if (banco == QStringLiteral("104")) {
        auto layout = std::make_unique<TBoleto104>();
        TBolPreenchimento::PreencheBoleto104(ATitulo, *layout);
        return layout;
    }
    if (banco == QStringLiteral("021")) {
        auto layout = std::make_unique<TBoleto021>();
        TBolPreenchimento::PreencheBoleto021(ATitulo, *layout);
        return layout;
    }
    auto layout = std::make_unique<TBoleto>();
    TBolPreenchimento::PreencheBoleto(ATitulo, *layout);
    return layout;
}

QString TBolImpressao::NomeArquivoPDF(const TBolTitulo& ATitulo)
{
    return QStringLiteral("Tit") + seguroEmNome(ATitulo.NossoNumero) + seguroEmNome(ATitulo.NumeroDocumento)
           + digitos(fmt::dateTimeToStr(clock::now())) + QStringLiteral(".pdf");
}

void TBolImpressao::SelecionaImpressoraPDF(TBolLayout& ALayout)
{
    // The first match ends the search; with no match the layout keeps the printer it had.
    for (const QString& nome : report::PrinterService::instance().printerNames()) {
        if (!nome.toUpper().contains(QStringLiteral("PDF")))
            continue;
        if (nome != ALayout.printerName())
            ALayout.setPrinterName(nome);
        return;
    }
}

void TBolImpressao::Visualizar(TBolTitulo& ATitulo) const
{
    const auto layout = LayoutPreenchido(ATitulo);
    // The callback receives a stored exception; rethrowing it inside ui::guard gives the guard a
    // live one to handle.
    report::previewModal(layout->generate(), QStringLiteral("F_VisualizaBoleto"), layout->documentName(),
                         [](std::exception_ptr erro) { ui::guard([&] { std::rethrow_exception(erro); }); });
}

void TBolImpressao::Imprimir(TBolTitulo& ATitulo) const
{
    const auto layout = LayoutPreenchido(ATitulo);
    report::PrinterService::instance().print(layout->generate(), layout->printerName());
}

QString TBolImpressao::GerarPDF(TBolTitulo& ATitulo, const QString& Operacao, const QString& OrigemGeracao,
                                QStringList& MensagemInstrucao) const
{
    const QString arquivo = QDir::temp().filePath(NomeArquivoPDF(ATitulo));
    const auto layout = LayoutPreenchido(ATitulo);
    MensagemInstrucao = layout->LinhasInstrucao();

    // The choice also governs the printing below: for an origin other than "A", operation "I"
    // prints to the PDF printer if one was found.
    if (OrigemGeracao != QStringLiteral("A"))
        SelecionaImpressoraPDF(*layout);
    // Generated once, so the file, the printout and the preview show the same pages.
    const report::PageModel paginas = layout->generate();
    gravaPdf(paginas, arquivo);

    // Only the first letter counts, and it must be upper case. Any other operation just writes the
    // file.
    if (Operacao.startsWith(u'I'))
        report::PrinterService::instance().print(paginas, layout->printerName());
    else if (Operacao.startsWith(u'V'))
        report::previewModal(paginas, QStringLiteral("F_VisualizaBoleto"), layout->documentName(),
                             [](std::exception_ptr erro) { ui::guard([&] { std::rethrow_exception(erro); }); });
    return arquivo;
}

QImage TBolImpressao::ImagemBoleto(TBolTitulo& ATitulo) const
{
    TBoleto layout;
    TBolPreenchimento::PreencheBoleto(ATitulo, layout);
    const report::PageModel paginas = layout.generate();
    // Thresholding makes each pixel plain black or white instead of scattering dots, which keeps
    // bar edges sharp.
    return report::renderPage(paginas, 0, 96).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

QImage TBolImpressao::ImagemFichaCompensacao(TBolTitulo& ATitulo) const
{
    const QImage boleto = ImagemBoleto(ATitulo);
    const int w = boleto.width(), h = boleto.height();
    // From a picture of 794 by 1123 the cut is 762 - 35 = 727 wide and 1123 - 720 = 403 high, then
    // stretched to 794 by 404. Fast scaling repeats pixels and blends no greys between the bars.
    const QImage ficha = boleto.copy(kFichaEsquerda, kFichaTopo, kFichaDireita - kFichaEsquerda, h - kFichaTopo);
    return ficha.scaled(w, h - kFichaTopo + 1, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

void RegistraImpressaoBoletos()
{
    TBolTitulo::RegistraImpressao(std::make_shared<TBolImpressao>());
}

} // namespace skorv::boleto::impressao
