#pragma once

#include "boleto/impressao/BolLayoutTabela.h"
#include "platform/report/report.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace skorv::report {
class Element;
class Image;
class Label;
class Memo;
} // namespace skorv::report

namespace skorv::boleto::impressao {

// A boleto page layout: an A4 portrait report with four bands, the delivery
// receipt as title band, the payer's receipt and the registration band as
// sub-details and the compensation band as summary, built from the rows of
// its Modelo. Components are found by the names the fill writes into.
class TBolLayout : public report::Report {
public:
    virtual ~TBolLayout();

    report::Band& QRBandComprovanteEntrega;
    report::Band& QRSubDetail1;
    report::Band& QRFichaRegistro;
    report::Band& bandDetalhe;

    // The component called `nome`; raises when the layout has none or it is
    // of another kind.
    template <class T = report::Element>
    T& Componente(const QString& nome) const;
    report::Label& Rotulo(const QString& nome) const { return Componente<report::Label>(nome); }
    report::Memo& Memo(const QString& nome) const { return Componente<report::Memo>(nome); }
    report::Image& Figura(const QString& nome) const { return Componente<report::Image>(nome); }
    bool Tem(const QString& nome) const { return componentes_.contains(nome); }
    // The report band of a layout band.
    report::Band& BandaDoLayout(Banda banda);

    // The name of a shared row in a band: `base` with the band's suffix.
    static QString Nome(const char* base, Banda banda);

    // The logo rows of the layout, and the one of bank `codigo` (null when
    // the bank has no logo here).
    std::span<const Logo> Logos() const { return modelo_.logos; }
    const Logo* LogoDoBanco(const QString& codigo) const;
    // The logo picture a row names for a band (null name: none).
    static const char* NomeLogo(const Logo& logo, Banda banda);

    // The lines of the payer's receipt's instruction memo.
    QStringList LinhasInstrucao() const;

protected:
    explicit TBolLayout(const Modelo& modelo);

    // Lays the bars out at their own size, a narrow bar one form pixel,
    // whatever width the barcode came with; the band always prints.
    void bandDetalheBeforePrint(report::Band& Sender, bool& PrintBand);

private:
    void monta(std::span<const Elemento> linhas, unsigned bandas, bool grade);
    void adiciona(const Elemento& e, Banda banda, int dy);
    void registra(report::Element& elemento, const QString& nome);
    void montaLogos();

    Modelo modelo_;
    QHash<QString, report::Element*> componentes_;
};

} // namespace skorv::boleto::impressao
