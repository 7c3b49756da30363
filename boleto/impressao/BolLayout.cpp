/*
 * Assembles the boleto form from the tables of a Modelo. The constructor sizes the four bands,
 * then monta and adiciona place the elements, montaLogos adds the logos, and the captions are set
 * last because they are found by component name. registra files each named element under the name
 * that Nome derives for its band, and Componente is the way back from a name to its element. Table
 * coordinates are form pixels, converted to millimetres on placement.
 */
#include "boleto/impressao/BolLayout.h"

#include "boleto/impressao/BolLayoutGrade.h"
#include "platform/core/errors.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/memo.h"
#include "platform/report/pagesetup.h"
#include "platform/report/shape.h"

#include <QImage>

// Resources of a static library are linked in only when asked for by name.
static void carregaRecursosLogos()
{
    // The macro declares a function at the point of use, so this wrapper has to stay outside every
    // namespace or the program would not link.
    Q_INIT_RESOURCE(logos);
}

namespace skorv::boleto::impressao {
namespace {

using report::pixelsToMm;

// Metric-compatible with Arial, the font the forms were measured in, and
// installed with the system, so texts keep their widths everywhere.
const QString kFonte = QStringLiteral("Liberation Sans");

struct Estilo {
    double pontos;
    bool negrito;
};

Estilo estilo(Fonte fonte)
{
    switch (fonte) {
    case Fonte::Legenda: return {6, false};
    case Fonte::Pequena: return {7, false};
    case Fonte::Valor: return {8, false};
    case Fonte::Destaque: return {8, true};
    case Fonte::NomeBanco: return {10, true};
    case Fonte::Codigo: return {14, true};
    case Fonte::Titulo: return {11, true};
    case Fonte::Linha: return {10.5, true};
    }
    // Reached only by a value outside the enumeration, which gets the same style as Fonte::Valor.
    return {8, false};
}

Qt::Alignment alinhamento(Alinha a)
{
    switch (a) {
    case Alinha::Direita: return Qt::AlignRight;
    case Alinha::Centro: return Qt::AlignHCenter;
    case Alinha::Esquerda: break;
    }
    return Qt::AlignLeft;
}

void aplicaFonte(report::Element& elemento, Fonte fonte, Alinha a)
{
    const Estilo e = estilo(fonte);
    elemento.style().family = kFonte;
    elemento.setFontSize(e.pontos);
    elemento.setBold(e.negrito);
    elemento.setAlignment(alinhamento(a));
}

// The pictures are decoded once and shared by every layout, so a PDF of
// many boletos stores each logo once.
QImage figuraLogo(const char* arquivo)
{
    // Lives until the program ends. QImage shares its pixels between copies, so returning by value
    // costs little. A picture that fails to load is remembered as a null image and not tried
    // again.
    static QHash<QString, QImage> figuras;
    const QString nome = QString::fromLatin1(arquivo);
    auto it = figuras.constFind(nome);
    if (it == figuras.constEnd()) {
        // Has to run before the first ":/boleto/logos/" path is opened, or the resource would not
        // be found.
        carregaRecursosLogos();
        it = figuras.insert(nome, QImage(QStringLiteral(":/boleto/logos/") + nome + QStringLiteral(".png")));
    }
    return *it;
}

constexpr double kLinha = 1;   // rule width in form pixels
constexpr double kGrossa = 2;
constexpr int kTraco = 4;      // dash and gap of a cutting line

} // namespace

TBolLayout::TBolLayout(const Modelo& modelo)
    : QRBandComprovanteEntrega(titleBand())
    , QRSubDetail1(addSubDetail(QStringLiteral("QRSubDetail1")))
    , QRFichaRegistro(addSubDetail(QStringLiteral("QRFichaRegistro")))
    , bandDetalhe(summary())
    , modelo_(modelo)
{
    pageSetup().setPaper(report::PageSetup::Paper::A4);
    pageSetup().setOrientation(report::PageSetup::Orientation::Portrait);
    pageSetup().setMargins(QMarginsF(pixelsToMm(grade::MargemLateral), pixelsToMm(grade::MargemVertical),
                                     pixelsToMm(grade::MargemLateral), pixelsToMm(grade::MargemVertical)));
    QRBandComprovanteEntrega.setName(QStringLiteral("QRBandComprovanteEntrega"));
    QRBandComprovanteEntrega.setHeight(pixelsToMm(grade::AlturaEntrega));
    QRSubDetail1.setHeight(pixelsToMm(grade::AlturaRecibo));
    QRFichaRegistro.setHeight(pixelsToMm(grade::AlturaRegistro));
    bandDetalhe.setName(QStringLiteral("bandDetalhe"));
    bandDetalhe.setHeight(pixelsToMm(grade::AlturaFicha));

    // The last argument says whether rows are shifted down to their band's place. The header and
    // delivery tables already hold final positions, while the grid and the layout's own rows use
    // one set of coordinates for several bands.
    monta(modelo.cabecalho, bTodas, false);
    monta(modelo.entrega, bEntrega, false);
    monta(modelo.grade, bInferiores, true);
    monta(modelo.proprios, bTodas, true);
    montaLogos();
    // One caption row can serve several bands: each bit set in l.bandas yields its own component
    // name and sets that label's text.
    for (const Legenda& l : modelo.legendas)
        for (const Banda banda : {bEntrega, bRecibo, bRegistro, bFicha})
            if (l.bandas & banda)
                Rotulo(Nome(l.nome, banda)).setText(QString::fromUtf8(l.texto));
}

TBolLayout::~TBolLayout() = default;

// Gives each band its own version of a base name: imgCodigoBarras becomes imgCodigoBarrasEntrega,
// imgCodigoBarras, imgCodigoBarras2 and imgCodigoBarras3, in the order delivery, receipt,
// registration, ficha. Code that looks components up depends on this pattern.
QString TBolLayout::Nome(const char* base, Banda banda)
{
    const QString nome = QString::fromLatin1(base);
    switch (banda) {
    case bEntrega: return nome + QStringLiteral("Entrega");
    case bRecibo: return nome;
    case bRegistro:
        // The one component of the forms that breaks the pattern.
        return nome == QStringLiteral("txtCIP") ? QStringLiteral("txtCip2") : nome + u'2';
    case bFicha: return nome + u'3';
    }
    return nome;
}

report::Band& TBolLayout::BandaDoLayout(Banda banda)
{
    switch (banda) {
    case bEntrega: return QRBandComprovanteEntrega;
    case bRecibo: return QRSubDetail1;
    case bRegistro: return QRFichaRegistro;
    case bFicha: break;
    }
    return bandDetalhe;
}

// bandas is a bit mask. A row is placed only where both this mask and its own e.bandas have the
// band's bit, and it creates a separate element in each such band.
void TBolLayout::monta(std::span<const Elemento> linhas, unsigned bandas, bool grade)
{
    for (const Banda banda : {bEntrega, bRecibo, bRegistro, bFicha}) {
        if (!(bandas & banda))
            continue;
        int dy = 0;
        // The delivery band is never shifted, even when grade is true.
        if (grade && banda != bEntrega)
            dy = banda == bRegistro ? grade::DeslocamentoRegistro
                 : banda == bFicha  ? grade::DeslocamentoFicha
                                    : grade::DeslocamentoRecibo;
        for (const Elemento& e : linhas)
            if (e.bandas & banda)
                adiciona(e, banda, dy);
    }
}

void TBolLayout::adiciona(const Elemento& e, Banda banda, int dy)
{
    const QString nome = e.nome ? Nome(e.nome, banda) : QString();
    // Omissions name the base, without band suffix, and remove the whole row; for a Caixa that
    // means caption and value together. qstrcmp accepts null, so an unnamed element does not match
    // a named omission.
    for (const Omissao& o : modelo_.omitidos)
        if ((o.bandas & banda) && qstrcmp(o.nome, e.nome) == 0)
            return;

    report::Band& b = BandaDoLayout(banda);
    const double x = pixelsToMm(e.x), y = pixelsToMm(e.y + dy), w = pixelsToMm(e.w), h = pixelsToMm(e.h);
    const QString texto = e.texto ? QString::fromUtf8(e.texto) : QString();
    // Returns the shape so that a caller can register it; the thickness is given in form pixels
    // like the coordinates.
    auto linha = [&](report::Shape::Kind tipo, double lx, double ly, double lw, double lh, double espessura) {
        auto& s = b.add<report::Shape>(tipo, lx, ly, lw, lh);
        s.setPenWidth(pixelsToMm(espessura));
        return &s;
    };

    switch (e.peca) {
    case Peca::Texto:
    case Peca::Valor: {
        auto& l = b.add<report::Label>(texto, x, y, w, h);
        aplicaFonte(l, e.fonte, e.alinha);
        registra(l, nome);
        break;
    }
    // A box holds a small caption on top and, if e.valor is set, a value below it, both inset by 3
    // pixels at each side. With x 100 and w 200, both start at 103 and are 194 wide. Caption and
    // value are registered under separate names.
    case Peca::Caixa: {
        auto& legenda = b.add<report::Label>(texto, pixelsToMm(e.x + 3), pixelsToMm(e.y + dy + 1),
                                             pixelsToMm(e.w - 6), pixelsToMm(9));
        aplicaFonte(legenda, Fonte::Legenda, Alinha::Esquerda);
        registra(legenda, nome);
        if (!e.valor)
            break;
        auto& valor = b.add<report::Label>(QString(), pixelsToMm(e.x + 3), pixelsToMm(e.y + dy + 11),
                                           pixelsToMm(e.w - 6), pixelsToMm(13));
        aplicaFonte(valor, e.fonte, e.alinha);
        registra(valor, Nome(e.valor, banda));
        break;
    }
    case Peca::Memo: {
        auto& m = b.add<report::Memo>(x, y, w, h);
        m.setText(texto);
        aplicaFonte(m, e.fonte, e.alinha);
        registra(m, nome);
        break;
    }
    case Peca::Figura: {
        auto& f = b.add<report::Image>(x, y, w, h);
        f.setFit(report::Image::Fit::Stretch);
        // Bars are read by machines: never blurred.
        f.setSmooth(false);
        registra(f, nome);
        break;
    }
    case Peca::LinhaH:
        linha(report::Shape::Kind::HorizontalLine, x, y, w, 0, kLinha);
        break;
    case Peca::Grossa:
        linha(report::Shape::Kind::HorizontalLine, x, y, w, 0, kGrossa);
        break;
    case Peca::LinhaV:
        // Only named vertical lines are registered, so that they can be found later; the other
        // lines remain anonymous.
        if (auto* s = linha(report::Shape::Kind::VerticalLine, x, y, 0, h, kLinha); !nome.isEmpty())
            registra(*s, nome);
        break;
    case Peca::Tracejado:
        // Each step covers one dash and one gap of 4 pixels: a width of 20 gives dashes at 0, 8
        // and 16.
        for (int dx = 0; dx < e.w; dx += 2 * kTraco)
            linha(report::Shape::Kind::HorizontalLine, pixelsToMm(e.x + dx), y, pixelsToMm(kTraco), 0, kLinha);
        break;
    case Peca::Retangulo:
        linha(report::Shape::Kind::Rectangle, x, y, w, h, kLinha);
        break;
    }
}

// Elements without a name are still drawn but cannot be looked up. The map stores a plain pointer
// and does not own the element. Registering a name again replaces the earlier entry, so names must
// be unique within a layout.
void TBolLayout::registra(report::Element& elemento, const QString& nome)
{
    if (nome.isEmpty())
        return;
    elemento.setName(nome);
    componentes_.insert(nome, &elemento);
}

void TBolLayout::montaLogos()
{
    // Each logo gets an image in every band for which it has a name; a null name leaves that band
    // out. Logos with the same comNome value land on the same spot of a band, one over another.
    for (const Logo& logo : modelo_.logos) {
        const QImage figura = figuraLogo(logo.arquivo);
        for (const Banda banda : {bEntrega, bRecibo, bRegistro, bFicha}) {
            const char* nome = NomeLogo(logo, banda);
            if (!nome)
                continue;
            auto& f = logo.comNome ? BandaDoLayout(banda).add<report::Image>(
                                         pixelsToMm(grade::LogoNomeX), pixelsToMm(grade::LogoNomeY),
                                         pixelsToMm(grade::LogoNomeW), pixelsToMm(grade::LogoNomeH))
                                   : BandaDoLayout(banda).add<report::Image>(
                                         pixelsToMm(grade::LogoX), pixelsToMm(grade::LogoY),
                                         pixelsToMm(grade::LogoW), pixelsToMm(grade::LogoH));
            f.setFit(report::Image::Fit::KeepAspect);
            f.setImage(figura);
            registra(f, QString::fromLatin1(nome));
        }
    }
}

const char* TBolLayout::NomeLogo(const Logo& logo, Banda banda)
{
    switch (banda) {
    case bEntrega: return logo.entrega;
    case bRecibo: return logo.recibo;
    case bRegistro: return logo.registro;
    case bFicha: break;
    }
    return logo.ficha;
}

// The result points into the model's own table, so it must not be freed; null means that the model
// has no logo for this code.
const Logo* TBolLayout::LogoDoBanco(const QString& codigo) const
{
    for (const Logo& logo : modelo_.logos)
        if (codigo == QLatin1String(logo.banco))
            return &logo;
    return nullptr;
}

template <class T>
T& TBolLayout::Componente(const QString& nome) const
{
    // An unknown name yields null here and throws below. A known name of the wrong class fails the
    // dynamic_cast and throws a different message, so a caller never receives a null reference.
    report::Element* elemento = componentes_.value(nome);
    if (!elemento)
        throw Exception(QStringLiteral("O layout do boleto não tem o componente %1").arg(nome));
    auto* componente = dynamic_cast<T*>(elemento);
    if (!componente)
        throw Exception(QStringLiteral("O componente %1 do layout do boleto é de outro tipo").arg(nome));
    return *componente;
}

// The template's body is visible only in this source file, so each type used elsewhere needs its
// line here; another type would compile but fail to link.
template report::Element& TBolLayout::Componente<report::Element>(const QString&) const;
template report::Label& TBolLayout::Componente<report::Label>(const QString&) const;
template report::Memo& TBolLayout::Componente<report::Memo>(const QString&) const;
template report::Image& TBolLayout::Componente<report::Image>(const QString&) const;

QStringList TBolLayout::LinhasInstrucao() const
{
    // The name without suffix is the receipt band's, so the lines come from that copy of the
    // instructions.
    return Memo(QStringLiteral("txtInstrucoes")).lines();
}

void TBolLayout::bandDetalheBeforePrint(report::Band&, bool&)
{
    // The bar picture is set after construction, so its size is known only now. Giving the element
    // one form pixel per image pixel keeps the Stretch fit from distorting the bars: an image 400
    // by 50 gets a frame of 400 by 50 form pixels.
    report::Image& barras = Figura(QStringLiteral("imgCodigoBarras3"));
    barras.setWidth(pixelsToMm(barras.image().width()));
    barras.setHeight(pixelsToMm(barras.image().height()));
}

} // namespace skorv::boleto::impressao
