/*
 * Draws five receipt layouts in code on report bands that start out empty. A small drawing helper
 * carries a vertical position down one band: each part places its elements at that position and
 * then moves it, so the order of the calls is the order on paper. Fixed texts and database fields
 * are placed directly, while elements whose content is computed elsewhere stay empty and get a
 * name ending in the copy's number. Each layout sets up the page and the grouping first, draws its
 * parts, and at the end sets the band height from the position reached.
 */
#include "payables/ReciboLeiautes.h"

#include "platform/report/dbtext.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/memo.h"
#include "platform/report/report.h"
#include "platform/report/shape.h"
#include "platform/report/subreport.h"

namespace skorv::payables::leiaute {

namespace {

using report::Band;
using report::DBText;
using report::Label;
using report::Memo;
using report::Pipeline;
using report::Shape;

// Width left for drawing: with the side margins of 10 set in preparaPagina it fills a sheet 210
// wide.
constexpr double kLargura = 190;
// Height of a normal text row, used also as the basic step of desce, so changing it moves
// everything below.
constexpr double kLinha = 4.5;
// Lines of the small texts (addresses, registrations).
constexpr double kMiuda = 3.6;
// Two sections, the second for negative amounts, both with grouped thousands and two decimals.
const QString kMoeda = QStringLiteral("#,0.00;-#,0.00");
const QString kFechamento = QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável "
                                           "quitação, nada mais tendo a receber. ");

// Draws one copy's parts down a band, naming the elements the printing code
// fills after the copy's number.
class Folha {
public:
    // Keeps references to the band and the sources, so both must outlive this object. `topo` is
    // where the copy starts inside the band, which lets two copies share one band.
    Folha(Band& band, const FontesRecibo& f, int via, double topo = 0) : band_(band), f_(f), via_(via), y_(topo) {}
    double y() const { return y_; }
    // Moves the position only: the band does not grow, so whoever draws must set its height from
    // y() at the end.
    void desce(double mm) { y_ += mm; }
    // The copy's number keeps names apart when both copies lie in one band: "lbExtenso" gives
    // "lbExtenso1" and "lbExtenso2".
    QString nome(const char* base) const { return QLatin1String(base) + QString::number(via_); }

    // Leaves the position where it is, so that several elements can share a row; the caller calls
    // desce when the row is complete. The returned reference lets the caller add a name or an
    // alignment.
    Label& rotulo(const QString& texto, double x, double w = 0, double tamanho = 9, bool negrito = false)
    {
        Label& l = band_.add<Label>(texto, x, y_, w, kLinha);
        l.setFontSize(tamanho);
        l.setBold(negrito);
        return l;
    }
    // The pipeline is given for each field because one band mixes data of several sources, such as
    // the payer's name beside the amount of the receipt. Like rotulo, it does not move the
    // position.
    DBText& campo(const char* campo, Pipeline* p, double x, double w, const QString& formato = {})
    {
        DBText& t = band_.add<DBText>(QLatin1String(campo), x, y_, w, kLinha);
        t.setPipeline(p);
        t.setFontSize(9);
        t.setDisplayFormat(formato);
        return t;
    }
    void linha(double x, double w) { band_.add<Shape>(Shape::Kind::HorizontalLine, x, y_, w, 0.3); }

    // Takes 33.6 of height: 8 for the title, six rows of 3.6, and 2 on each side of the closing
    // rule. With `totalCalculado` the amount is an empty named label instead of a field.
    void cabecalho(bool totalCalculado, const QString& titulo = QStringLiteral("  Recibo"))
    {
        // The rows below move the position, so the start is kept to anchor the amount box beside
        // them.
        const double topo = y_;
        report::Image& logo = band_.add<report::Image>(0, y_, 32, 16);
        logo.setName(nome("imgLogo"));
        logo.setFit(report::Image::Fit::KeepAspect);
        rotulo(titulo, 36, 60, 16, true).setHeight(8);
        rotulo(QString::fromUtf8(via_ == 1 ? "1ª Via" : "2ª Via"), 160, 30, 9, true).setAlignment(Qt::AlignRight);
        desce(8);
        const struct {
            const char* legenda;
            const char* campo;
        } linhas[] = {{"Empresa", "RAZAO_SOCIAL"}, {"Filial", "FILIAL"}, {"Endereço", "ENDERECO"},
                      {"Inscr. Est.", "INSCRICAO_ESTADUAL_FORMATADO"}, {"CNPJ", "CGC_FORMATADO"},
                      {"Fone/Fax", "FAX"}};
        // These rows end at 57 + 90 = 147, just short of the amount box at 150; a wider field
        // would run into it.
        for (const auto& l : linhas) {
            rotulo(QString::fromUtf8(l.legenda), 36, 20, 8);
            campo(l.campo, f_.empresa, 57, 90).setFontSize(8);
            desce(kMiuda);
        }
        // The box with the amount received.
        const double caixa = topo + 9;
        // The box goes from 9 to 25 below the start, inside the 29.6 taken by the title and the
        // rows, so it needs no step of its own.
        band_.add<Shape>(Shape::Kind::Rectangle, 150, caixa, 40, 16);
        band_.add<Label>(QStringLiteral("Valor Recebido"), 152, caixa + 1, 36, kLinha).setFontSize(8);
        band_.add<Label>(QStringLiteral("R$"), 152, caixa + 8, 8, kLinha).setBold();
        // Only one of the two elements exists in a layout: "lbTotal" has to be filled by name,
        // whereas VALOR_PAGO comes from the payment pipeline without help.
        if (totalCalculado) {
            Label& total = band_.add<Label>(QString(), 160, caixa + 8, 28, kLinha);
            total.setName(nome("lbTotal"));
            total.setBold();
            total.setAlignment(Qt::AlignRight);
        } else {
            DBText& pago = band_.add<DBText>(QStringLiteral("VALOR_PAGO"), 160, caixa + 8, 28, kLinha);
            pago.setPipeline(f_.pagamento);
            pago.setDisplayFormat(kMoeda);
            pago.setBold();
            pago.setAlignment(Qt::AlignRight);
        }
        desce(2);
        linha(0, kLargura);
        desce(2);
    }

    // Takes 30 of height. `quem` ends the opening sentence, and the payer's name follows at 110 as
    // a field. `campoValor` counts only when `valorCalculado` is false.
    void declaracao(const QString& quem, bool valorCalculado, const char* campoValor = "VALOR_TITULO")
    {
        rotulo(QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da ") + quem, 0, 110);
        campo("RAZAO_SOCIAL", f_.firma, 110, 80).setBold();
        desce(kLinha + 1);
        rotulo(QStringLiteral("a importância líquida de R$"), 0, 45);
        if (valorCalculado) {
            Label& v = rotulo(QString(), 45, 30, 9, true);
            v.setName(nome("lbValor"));
        } else {
            campo(campoValor, f_.recibo, 45, 30, kMoeda).setBold();
        }
        desce(kLinha);
        // Stays empty here; the amount in words has to be set through the name, once per copy.
        Label& extenso = rotulo(QString(), 0, kLargura, 9, true);
        extenso.setName(nome("lbExtenso"));
        desce(kLinha + 1);
        Label& referente = rotulo(QStringLiteral("referente ao pagamento do(s):"), 0, 80);
        referente.setName(nome("lbReferente"));
        desce(kLinha);
        rotulo(QStringLiteral("Título(s):"), 0, 25);
        campo("NUMERO_TITULO", f_.recibo, 25, 165);
        desce(kLinha);
        rotulo(QStringLiteral("Emissão(ões):"), 0, 25);
        campo("EMISSAO", f_.recibo, 25, 165);
        desce(kLinha + 1);
    }

    void vencimentos()
    {
        rotulo(QStringLiteral("Vencimento(s):"), 0, 25);
        campo("VENCIMENTO", f_.recibo, 25, 165);
        desce(kLinha + 1);
    }

    // Takes 18 of height with the history memo and 10 without. The fixed memo does not stretch,
    // because other parts are drawn below it at set positions; the stretching one starts at a
    // single line and is the last element of its band.
    void formas(bool memoDoHistorico)
    {
        Label& legenda = rotulo(QStringLiteral("Através das formas de pagamento:"), 0, 80, 9, true);
        legenda.setName(nome("lbFormas"));
        desce(kLinha);
        Memo& m = band_.add<Memo>(4, y_, 186, memoDoHistorico ? 13 : kLinha);
        m.setName(nome("mmPagamento"));
        m.setFontSize(8);
        m.setStretch(!memoDoHistorico);
        desce(memoDoHistorico ? 13.5 : kLinha + 1);
    }

    // The two memos stand side by side, from 4 to 44 and from 45 to 190, with equal height and
    // font so that their lines can run level.
    void observacoes()
    {
        rotulo(QStringLiteral("Observações:"), 0, 30, 9, true);
        desce(kLinha);
        Memo& titulos = band_.add<Memo>(4, y_, 40, 13);
        titulos.setName(nome("mmTitulos"));
        titulos.setFontSize(8);
        Memo& obs = band_.add<Memo>(45, y_, 145, 13);
        obs.setName(nome("mmObservacoes"));
        obs.setFontSize(8);
        desce(13.5);
    }

    // Takes 34.9 of height, from the closing sentence to the payee's data under the signature.
    void fechamento()
    {
        Label& f = rotulo(kFechamento, 0, kLargura, 8);
        f.setName(nome("lbFechamento"));
        desce(kLinha + 1);
        // Aligned right to end at 40, so that the city meets the comma at 41 and the date at 45
        // whatever its length.
        campo("CIDADE", f_.firma, 0, 40).setAlignment(Qt::AlignRight);
        rotulo(QStringLiteral(","), 41, 3);
        campo("ATUAL_EMISSAO", f_.recibo, 45, 80);
        desce(kLinha + 4);
        linha(60, 90);
        desce(1);
        rotulo(QStringLiteral("Assinatura"), 95, 30, 8);
        desce(kLinha + 1);
        const struct {
            const char* legenda;
            const char* campo;
        } linhas[] = {{"Nome", "RAZAO_SOCIAL_FORNECEDOR"}, {"Endereço", "ENDERECO_FORNECEDOR"},
                      {"Cidade", "CIDADE_FORNECEDOR"}, {"CPF/CNPJ:", "CGC"}};
        // The payee's rows come from the receipt's own pipeline, unlike the company rows of the
        // header.
        for (const auto& l : linhas) {
            rotulo(QString::fromUtf8(l.legenda), 0, 20, 8);
            campo(l.campo, f_.recibo, 21, 150).setFontSize(8);
            desce(kMiuda);
        }
    }

private:
    Band& band_;
    const FontesRecibo& f_;
    int via_;
    // Next free position, measured from the top of the band and not of the page.
    double y_;
};

// Common start of the five layouts: the receipt pipeline drives the report, and the other sources
// are only reached by elements that name them.
void preparaPagina(report::Report& r, const FontesRecibo& f)
{
    r.setPipeline(f.recibo);
    r.pageSetup().setMargins(QMarginsF(10, 5, 10, 5));
}

// A copy's parts one under the other; returns where it ended.
double copia(Band& band, const FontesRecibo& f, int via, double topo, bool vencimentos)
{
    // Both parts read their amounts from fields here, so this copy has no "lbTotal" or "lbValor"
    // to fill.
    Folha folha(band, f, via, topo);
    folha.cabecalho(false);
    folha.declaracao(QStringLiteral("firma"), false);
    if (vencimentos)
        folha.vencimentos();
    folha.fechamento();
    return folha.y();
}

} // namespace

// Both copies lie in one detail band, so they print together for each record of the receipt
// pipeline.
void Padrao(report::Report& r, const FontesRecibo& f, bool vencimentos)
{
    preparaPagina(r, f);
    r.addGroup(QStringLiteral("CODIGO_FORNECEDOR")).setKeepTogether(true);
    Band& d = r.detail();
    // Without due dates a copy is 98.5 high, so the second starts at 106.5, the dividing rule lies
    // at 102.5 and the band ends at 207. Due dates add 5.5 to each copy.
    const double meio = copia(d, f, 1, 0, vencimentos) + 8;
    d.add<Shape>(Shape::Kind::HorizontalLine, 0, meio - 4, kLargura, 0.2);
    d.setHeight(copia(d, f, 2, meio, vencimentos) + 2);
}

// Amounts, payment texts and observations are all named elements here, to be filled for both
// copies.
void ComHistorico(report::Report& r, const FontesRecibo& f)
{
    preparaPagina(r, f);
    r.addGroup(QStringLiteral("CODIGO_FORNECEDOR")).setKeepTogether(true);
    Band& d = r.detail();
    double y = 0;
    for (int via = 1; via <= 2; ++via) {
        Folha folha(d, f, via, y);
        folha.cabecalho(true);
        folha.declaracao(QStringLiteral("firma"), true);
        folha.formas(true);
        folha.observacoes();
        folha.fechamento();
        // Each copy takes 134.5 plus a gap of 4, so the band reaches 277. A sheet 297 tall with
        // margins of 5 leaves 287, so only 10 remain for further rows.
        y = folha.y() + 4;
        if (via == 1)
            d.add<Shape>(Shape::Kind::HorizontalLine, 0, y - 2, kLargura, 0.2);
    }
    d.setHeight(y);
}

// Three drawing helpers, each starting at 0 in its own band, share the copy number 1. Their names
// do not clash because each part is drawn once.
void PorFavorecido(report::Report& r, const FontesRecibo& f)
{
    preparaPagina(r, f);
    report::Group& g = r.addGroup(QStringLiteral("CODIGO_FORNECEDOR"));
    g.setKeepTogether(true);
    Folha topo(g.header(), f, 1);
    topo.cabecalho(true);
    topo.declaracao(QStringLiteral("firma"), true);
    g.header().setHeight(topo.y());
    Folha meio(r.detail(), f, 1);
    // The stretching memo suits this band, where nothing is drawn below it.
    meio.formas(false);
    r.detail().setHeight(meio.y());
    Folha fim(g.footer(), f, 1);
    fim.fechamento();
    g.footer().setHeight(fim.y() + 4);
}

// Writes its declaration out instead of calling declaracao, since the wording, the rows and the
// observation field differ. Only "imgLogo", "lbExtenso", "srFormas" and "lbFechamento" carry names
// here.
void ComFormas(report::Report& r, const FontesRecibo& f)
{
    preparaPagina(r, f);
    r.addGroup(QStringLiteral("CODIGO_FORNECEDOR")).setNewPage(true);
    Band& d = r.detail();
    double y = 0;
    for (int via = 1; via <= 2; ++via) {
        Folha folha(d, f, via, y);
        folha.cabecalho(false);
        folha.rotulo(QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da empresa "), 0, 110);
        folha.campo("RAZAO_SOCIAL", f.firma, 110, 80).setBold();
        folha.desce(kLinha + 1);
        folha.rotulo(QStringLiteral("a importância líquida de R$"), 0, 45);
        folha.campo("VALOR_TITULO", f.recibo, 45, 30, kMoeda).setBold();
        folha.desce(kLinha);
        folha.rotulo(QString(), 0, kLargura, 9, true).setName(folha.nome("lbExtenso"));
        folha.desce(kLinha + 1);
        folha.rotulo(QStringLiteral("Título(s):"), 0, 25);
        folha.campo("NUMERO_TITULO", f.recibo, 25, 165);
        folha.desce(kLinha);
        folha.rotulo(QStringLiteral("Data de Emissão:"), 0, 30);
        folha.campo("EMISSAO", f.recibo, 30, 160);
        folha.desce(kLinha);
        folha.rotulo(QStringLiteral("Observação:"), 0, 25);
        folha.campo("OBSERVACAO", f.recibo, 25, 165);
        folha.desce(kLinha + 1);
        folha.rotulo(QStringLiteral("Através das formas de Pagamento:"), 0, 80, 9, true);
        folha.desce(kLinha);
        // The sub-report runs over its own pipeline, `forma`, with one row of height 4 per way of
        // payment.
        report::SubReport& sub = d.add<report::SubReport>(4, folha.y(), 186, 4);
        sub.setName(folha.nome("srFormas"));
        sub.report().setPipeline(f.forma);
        Band& linha = sub.report().detail();
        linha.setHeight(4);
        const struct {
            const char* campo;
            double x;
            double w;
        } colunas[] = {{"TIPO", 0, 55}, {"DOCUMENTO", 55, 65}, {"DATA", 120, 30}, {"VALOR", 150, 36}};
        // The columns adjoin and end at 150 + 36 = 186, the width of the sub-report. They need no
        // headings, as SqlFormaPagamento writes the caption into each text.
        for (const auto& c : colunas) {
            DBText& t = linha.add<DBText>(QLatin1String(c.campo), c.x, 0, c.w, 4);
            t.setFontSize(8);
        }
        folha.desce(6);
        folha.fechamento();
        // Each copy takes 109 plus a gap of 6, which puts the rule at 112 and the band's end at
        // 230.
        y = folha.y() + 6;
        if (via == 1)
            d.add<Shape>(Shape::Kind::HorizontalLine, 0, y - 3, kLargura, 0.2);
    }
    d.setHeight(y);
}

// The whole receipt sits in the group header and the detail has no height, so a receipt comes with
// each change of NUMERO_TITULO, the column by which SqlReciboLayoutA sorts.
void PorTitulo(report::Report& r, const FontesRecibo& f)
{
    preparaPagina(r, f);
    report::Group& g = r.addGroup(QStringLiteral("NUMERO_TITULO"));
    g.setKeepTogether(true);
    Folha folha(g.header(), f, 1);
    Label& titulo = folha.rotulo(QStringLiteral("R E C I B O"), 0, kLargura, 16, true);
    titulo.setAlignment(Qt::AlignHCenter);
    titulo.setHeight(8);
    folha.desce(10);
    const struct {
        const char* legenda;
        const char* campo;
    } valores[] = {{"VALOR .....................", "VALOR"}, {"ACRÉSCIMOS..........", "ACRESCIMOS"},
                   {"DESCONTOS...........", "DESCONTOS"}, {"LÍQUIDO...................", "VALOR_LIQUIDO"}};
    // The amounts end at 163 + 27 = 190, flush with the right edge.
    for (const auto& v : valores) {
        folha.rotulo(QString::fromUtf8(v.legenda), 110, 45);
        folha.rotulo(QStringLiteral("R$"), 155, 8);
        folha.campo(v.campo, f.recibo, 163, 27, kMoeda).setAlignment(Qt::AlignRight);
        folha.desce(kLinha);
    }
    folha.desce(3);
    folha.rotulo(QStringLiteral("A Importância de :"), 0, 35);
    // Written out in full because this layout has one copy; it equals what nome would give for
    // copy 1.
    folha.rotulo(QString(), 35, 155, 9, true).setName(QStringLiteral("lbExtenso1"));
    folha.desce(kLinha + 1);
    folha.rotulo(QStringLiteral("Referente a:"), 0, 35);
    folha.campo("NUMERO_TITULO", f.recibo, 35, 155);
    folha.desce(kLinha + 3);
    folha.rotulo(QStringLiteral("BANCO"), 0, 30, 8, true);
    folha.rotulo(QStringLiteral("AGENCIA"), 35, 30, 8, true);
    folha.rotulo(QStringLiteral("C/ CORRENTE"), 70, 40, 8, true);
    folha.desce(kLinha);
    folha.campo("CODIGO_BANCO", f.recibo, 0, 30);
    folha.campo("CODIGO_AGENCIA", f.recibo, 35, 30);
    folha.campo("CONTA_CORRENTE", f.recibo, 70, 40);
    folha.desce(kLinha + 3);
    folha.campo("RAZAO_SOCIAL", f.recibo, 0, 190).setBold();
    folha.desce(kLinha);
    folha.campo("ENDERECO", f.recibo, 0, 120);
    folha.desce(kLinha);
    folha.campo("CIDADE", f.recibo, 0, 80);
    folha.campo("UF", f.recibo, 82, 10);
    folha.desce(kLinha);
    folha.rotulo(QStringLiteral("CNPJ/CPF:"), 0, 18);
    folha.campo("CGC", f.recibo, 18, 50);
    folha.rotulo(QStringLiteral("FONE:"), 75, 12);
    folha.campo("FONE", f.recibo, 87, 40);
    folha.desce(kLinha + 4);
    folha.campo("RECEBEMOS_DE", f.recibo, 0, 190);
    folha.desce(kLinha + 8);
    folha.campo("DATA_VENCIMENTO_DESC", f.recibo, 0, 190).setAlignment(Qt::AlignRight);
    folha.desce(kLinha + 12);
    folha.linha(100, 90);
    folha.desce(10);
    // The steps above add up to 117, which becomes the height of the receipt.
    g.header().setHeight(folha.y());
    r.detail().setHeight(0);
}

} // namespace skorv::payables::leiaute
