/*
 * Builds payment receipts for the selected payable titles and shows or prints them. ImprimeRecibos
 * hands the selection to PreparaRecibos, which stores the title keys, opens the company queries,
 * reads the configured layout, asks for a payment date where that layout needs one and returns one
 * of six reports built in the constructor. While that report is generated, its band hooks read the
 * current query row to fill in the amounts in words, the wording and the payment lines. The hooks
 * depend on Q_Recibo or Q_Recibo_layoutA being open already, so a report should be generated only
 * after PreparaRecibos has returned it.
 */
#include "payables/U_Titulo_Pagar_DataPagamento.h"

#include "forms/U_Preview.h"
#include "frame/U_SKORV.h"
#include "payables/ReciboLeiautes.h"
#include "payables/ReciboTituloPagarSql.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/report/datasetpipeline.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/memo.h"
#include "platform/report/report.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

constexpr Control kTela[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Client},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Data Pagamento", .at = {16, 16, 110, 16}},
    {.name = "data_pagamento", .cls = "TcxDateEdit", .parent = "Panel1", .at = {16, 36, 110, 22}},
};

using F = TF_Titulo_Pagar_DataPagamento;
const Handler<F> kEventos[] = {
    {"B_OK", Event::Click, &F::B_OKClick},
};

// Shared by both partial cases in historico, whether there is one settlement or several.
const QString kParcial = QStringLiteral("referente ao pagamento parcial do(s):");

// Gives null when the report has no element of that name and type, which lets one routine serve
// layouts with different elements.
template <class T>
T* elemento(report::Report& r, const QString& nome)
{
    return r.find<T>(nome);
}

void texto(report::Report& r, const QString& nome, const QString& valor)
{
    if (auto* l = elemento<report::Label>(r, nome))
        l->setText(valor);
}

// Numbers the element names of the receipt copies: via("lbExtenso", 2) gives "lbExtenso2".
QString via(const char* base, int n)
{
    return QLatin1String(base) + QString::number(n);
}

} // namespace

// The order matters: the queries come first, then the pipelines that refer to them, then the
// layouts that take the pipelines, and last the band hooks, since the bands they attach to come
// from the layouts.
TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(QWidget* AOwner) : TFilter(AOwner)
{
    const ScreenControls c = buildScreen(this, kTela);
    setUpWindow(this, {.name = "F_Titulo_Pagar_DataPagamento", .cls = "TF_Titulo_Pagar_DataPagamento",
                       .caption = "Informe a data", .width = 260, .height = 130});
    c.into(Label1, "Label1");
    c.into(data_pagamento, "data_pagamento");
    bindHandlers(this, kEventos);
    Extenso1 = new TExtenso(this);
    Extenso1->setObjectName(QStringLiteral("Extenso1"));
    Extenso1->setCurrency({QStringLiteral("real"), QStringLiteral("reais"), QStringLiteral("centavo"),
                           QStringLiteral("centavos")});

    const auto consulta = [this](const char* nome, const QString& sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QLatin1String(nome));
        q->setSqlText(sql);
        return q;
    };
    Q_Empresa_Report = consulta("Q_Empresa_Report", payables::SqlEmpresaRecibo());
    Q_Firma = consulta("Q_Firma", payables::SqlFirmaRecibo());
    Q_Recibo = consulta("Q_Recibo", payables::SqlRecibo());
    Q_HistoricoPagamento = consulta("Q_HistoricoPagamento", payables::SqlHistoricoPagamento());
    Q_FormaPagamento = consulta("Q_FormaPagamento", payables::SqlFormaPagamento());
    Q_Pagamento = consulta("Q_Pagamento", payables::SqlPagamento());
    Q_Recibo_layoutA = consulta("Q_Recibo_layoutA", payables::SqlReciboLayoutA());
    // These two queries fill their own parameters whenever they open. Q_Pagamento and
    // Q_HistoricoPagamento have no such hook, so reabrePagamento and historico set theirs before
    // opening them.
    Q_Recibo->beforeOpen = [this](db::DataSet& d) { Q_ReciboBeforeOpen(d); };
    Q_FormaPagamento->beforeOpen = [this](db::DataSet& d) { Q_FormaPagamentoBeforeOpen(d); };

    plRecibo_ = std::make_unique<report::DataSetPipeline>(*Q_Recibo, QStringLiteral("Q_Recibo"));
    plEmpresa_ = std::make_unique<report::DataSetPipeline>(*Q_Empresa_Report, QStringLiteral("Q_Empresa_Report"));
    plFirma_ = std::make_unique<report::DataSetPipeline>(*Q_Firma, QStringLiteral("Q_Firma"));
    plPagamento_ = std::make_unique<report::DataSetPipeline>(*Q_Pagamento, QStringLiteral("Q_Pagamento"));
    plForma_ = std::make_unique<report::DataSetPipeline>(*Q_FormaPagamento, QStringLiteral("Q_FormaPagamento"));
    plLayoutA_ = std::make_unique<report::DataSetPipeline>(*Q_Recibo_layoutA, QStringLiteral("Q_Recibo_layoutA"));
    // Holds plain pointers; the pipelines stay owned by the form's members.
    payables::FontesRecibo fontes{plRecibo_.get(), plEmpresa_.get(), plFirma_.get(), plPagamento_.get(),
                                  plForma_.get()};

    // The logo hook goes on all six reports here, while the hooks that fill in text are set one by
    // one below because they differ by layout.
    for (auto* r : {&ppReport1, &ppReport2, &ppReport3, &ppReport4, &ppReport5, &ppRLayout_F}) {
        *r = std::make_unique<report::Report>();
        (*r)->beforePrint = [this](report::Report& rep) { ppReportBeforePrint(rep); };
    }
    ppReport1->setDocumentName(QStringLiteral("ppReport1"));
    payables::leiaute::Padrao(*ppReport1, fontes, false);
    ppReport1->detail().beforePrint = [this](report::Band& b, bool& p) { ppDetailBand3BeforePrint(b, p); };
    ppReport5->setDocumentName(QStringLiteral("ppReport5"));
    payables::leiaute::Padrao(*ppReport5, fontes, true);
    ppReport5->detail().beforePrint = [this](report::Band& b, bool& p) { ppDetailBand5BeforePrint(b, p); };
    ppReport2->setDocumentName(QStringLiteral("ppReport2"));
    payables::leiaute::ComHistorico(*ppReport2, fontes);
    ppReport2->detail().beforePrint = [this](report::Band& b, bool& p) { ppDetailBand1BeforePrint(b, p); };
    ppReport3->setDocumentName(QStringLiteral("ppReport3"));
    payables::leiaute::PorFavorecido(*ppReport3, fontes);
    // The hook sits on the first group's header, so PorFavorecido must already have created that
    // group when front() is called.
    ppReport3->groups().front()->header().beforePrint = [this](report::Band& b, bool& p) {
        ppGroupHeaderBand2BeforePrint(b, p);
    };
    ppRLayout_F->setDocumentName(QStringLiteral("ppRLayout_F"));
    payables::leiaute::ComFormas(*ppRLayout_F, fontes);
    ppRLayout_F->detail().beforePrint = [this](report::Band& b, bool& p) { ppDetailBand6BeforePrint(b, p); };
    ppReport4->setDocumentName(QStringLiteral("ppReport4"));
    // ppReport4 uses the same sources except for the receipt rows, which come from
    // Q_Recibo_layoutA. Changing a copy leaves the sources given to the other layouts as they
    // were.
    payables::FontesRecibo fontesA = fontes;
    fontesA.recibo = plLayoutA_.get();
    payables::leiaute::PorTitulo(*ppReport4, fontesA);
    ppReport4->groups().front()->header().beforePrint = [this](report::Band& b, bool& p) {
        ppGroupHeaderBand4BeforePrint(b, p);
    };
    FormCreate(this);
}

TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento() = default;

void TF_Titulo_Pagar_DataPagamento::FormCreate(QObject*)
{
    // Q_Recibo, Q_FormaPagamento and Q_Pagamento all receive this flag as a parameter, so it needs
    // a value before the first of them opens.
    v_lista_valor_liquidado = QStringLiteral("N");
}

void TF_Titulo_Pagar_DataPagamento::B_OKClick(QObject*)
{
    // A date the receipts cannot stand on is refused here, not sent as no date.
    const QDate data = data_pagamento->date();
    // The accepted range runs from 1 January 1970 to 3650 days after today, both ends included.
    // Q_ReciboBeforeOpen repeats the same limits, so the two must change together.
    const QDate hoje = clock::today();
    if (!data.isValid() || data < QDate(1970, 1, 1) || data > hoje.addDays(3650)) {
        MessageDlg(QStringLiteral("Informe uma data válida !"), MsgDlgType::Error, mbOK);
        data_pagamento->setFocus(Qt::OtherFocusReason);
        // Abort has to leave the handler here; otherwise mrOk would be set below and the dialog
        // would close with the refused date.
        Abort();
    }
    setModalResult(mrOk);
}

void TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen(db::DataSet&)
{
    db::Param& data = Q_Recibo->paramByName(QStringLiteral("data"));
    data.setDataType(db::FieldType::Date);
    const QDate d = data_pagamento->date();
    // A date outside the range becomes a null parameter. This is the normal path for the layouts
    // without a date, because PreparaRecibos empties the date field for them.
    if (d.isValid() && d >= QDate(1970, 1, 1) && d <= clock::today().addDays(3650))
        data.setAsDate(d);
    else
        data.clear();
    Q_Recibo->paramByName(QStringLiteral("LISTA_VALOR_LIQUIDADO")).setAsString(v_lista_valor_liquidado);
}

void TF_Titulo_Pagar_DataPagamento::Q_FormaPagamentoBeforeOpen(db::DataSet&)
{
    // Takes the supplier from the current row of Q_Recibo, which must therefore be open and on the
    // row being printed.
    Q_FormaPagamento->paramByName(QStringLiteral("codigo_fornecedor"))
        .setAsFloat(Q_Recibo->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
    Q_FormaPagamento->paramByName(QStringLiteral("lista_valor_liquidado")).setAsString(v_lista_valor_liquidado);
}

// Reloads the payments for the supplier on the current Q_Recibo row. PreparaRecibos calls it to
// check the first row, and the detail hooks call it again as the report moves from row to row.
void TF_Titulo_Pagar_DataPagamento::reabrePagamento()
{
    Q_Pagamento->close();
    Q_Pagamento->paramByName(QStringLiteral("codigo_fornecedor"))
        .setAsFloat(Q_Recibo->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
    Q_Pagamento->paramByName(QStringLiteral("lista_valor_liquidado")).setAsString(v_lista_valor_liquidado);
    Q_Pagamento->open();
}

QString TF_Titulo_Pagar_DataPagamento::extenso(double valor) const
{
    return u'(' + Extenso1->GetExtenso(valor) + u')';
}

void TF_Titulo_Pagar_DataPagamento::ppReportBeforePrint(report::Report& r)
{
    // Each logo image is read once per dialog.
    for (report::Band* band : r.bands())
        for (const auto& e : band->elements()) {
            auto* imagem = dynamic_cast<report::Image*>(e.get());
            if (!imagem || !imagem->visible() || !imagem->name().startsWith(QLatin1String("imgLogo"))
                || logosCarregados_.contains(imagem))
                continue;
            // Marked before the read, so a logo that fails is not tried again on the next
            // printing. Hidden images are skipped without being marked and can still be loaded if
            // they become visible later.
            logosCarregados_.insert(imagem);
            try {
                imagem->setImage(LogotipoEmpresa());
            } catch (const std::exception&) {
                // A logo that cannot be read leaves the image as designed.
            }
        }
}

void TF_Titulo_Pagar_DataPagamento::ppDetailBand3BeforePrint(report::Band&, bool&)
{
    const QString palavras = extenso(Q_Recibo->fieldByName(QStringLiteral("valor_titulo")).asFloat());
    for (int n = 1; n <= 2; ++n)
        texto(*ppReport1, via("lbExtenso", n), palavras);
    // The text above belongs to the row about to print, so the payments are moved to that row's
    // supplier as well.
    reabrePagamento();
}

void TF_Titulo_Pagar_DataPagamento::ppDetailBand5BeforePrint(report::Band&, bool&)
{
    const QString palavras = extenso(Q_Recibo->fieldByName(QStringLiteral("valor_titulo")).asFloat());
    for (int n = 1; n <= 2; ++n)
        texto(*ppReport5, via("lbExtenso", n), palavras);
    reabrePagamento();
}

// Fills a receipt from the supplier's payment history on the chosen date. `copias` is the number
// of numbered element sets to fill; `primeirasQuatro` limits the payment lines to four and also
// turns on the title and observation lists.
void TF_Titulo_Pagar_DataPagamento::historico(report::Report& r, int copias, bool primeirasQuatro)
{
    // The report objects are reused and the loops below append, so lines from the previous receipt
    // must be cleared first.
    for (int n = 1; n <= copias; ++n)
        for (const char* memo : {"mmPagamento", "mmTitulos", "mmObservacoes"})
            if (auto* m = elemento<report::Memo>(r, via(memo, n)))
                m->clear();
    // Stays zero when the history is empty; the receipt then shows a zero total and no wording.
    v_valor_titulo = 0;
    QString wording;
    db::Query& h = *Q_HistoricoPagamento;
    h.close();
    h.paramByName(QStringLiteral("CODIGO_FORNECEDOR"))
        .setAsFloat(Q_Recibo->fieldByName(QStringLiteral("codigo_fornecedor")).asFloat());
    h.paramByName(QStringLiteral("Data")).setAsDate(data_pagamento->date());
    h.open();
    if (!h.isEmpty()) {
        h.first();
        // The wording depends on the first row alone. With equal dates, one settlement gives
        // "pagamento total" and three give "pagamento final"; with different dates both give the
        // partial text. A count of zero leaves the wording empty.
        const qint64 baixas = h.fieldByName(QStringLiteral("qtd_baixas")).asInteger();
        const bool diferem = h.fieldByName(QStringLiteral("Data_Baixa")).asDate()
                             != h.fieldByName(QStringLiteral("Data_Pagamento")).asDate();
        if (baixas == 1)
            wording = diferem ? kParcial : QStringLiteral("referente ao pagamento total do(s):");
        else if (baixas > 1)
            wording = diferem ? kParcial : QStringLiteral("referente ao pagamento final do(s):");
        // The total is read from the first row and not summed over the rows.
        v_valor_titulo = h.fieldByName(QStringLiteral("total_valor_liquido")).asFloat();
    }
    // With six history rows, the limited form prints four descriptions and the other prints six.
    int linhas = 0;
    for (h.first(); !h.eof() && (!primeirasQuatro || linhas < 4); h.next(), ++linhas)
        for (int n = 1; n <= copias; ++n)
            if (auto* m = elemento<report::Memo>(r, via("mmPagamento", n)))
                m->append(h.fieldByName(QStringLiteral("descricao")).asString());
    if (primeirasQuatro) {
        int observacoes = 0;
        // Starts at a value meant to match no title key, so the first observation shows its title
        // number.
        double ultimo = -1;
        for (h.first(); !h.eof() && observacoes < 4; h.next()) {
            const QString obs = h.fieldByName(QStringLiteral("observacao")).asString();
            if (obs.isEmpty())
                continue;
            const double titulo = h.fieldByName(QStringLiteral("sequencial_titulo_pagar")).asFloat();
            for (int n = 1; n <= copias; ++n) {
                // The number is written once for a run of rows of the same title. If title 10 has
                // two observations, the first line gets its number and the second an empty string,
                // so both memos receive the same number of entries and stay side by side.
                elemento<report::Memo>(r, via("mmTitulos", n))
                    ->append(titulo != ultimo ? h.fieldByName(QStringLiteral("numero_titulo")).asString() : QString());
                elemento<report::Memo>(r, via("mmObservacoes", n))->append(obs);
            }
            ultimo = titulo;
            // Rows without an observation were skipped earlier and do not use up one of the four
            // places.
            ++observacoes;
        }
    }
    const QString total = fmt::formatFloat(QStringLiteral("#,0.00"), v_valor_titulo);
    for (int n = 1; n <= copias; ++n) {
        texto(r, via("lbReferente", n), wording);
        texto(r, via("lbTotal", n), total);
        texto(r, via("lbValor", n), total);
        texto(r, via("lbExtenso", n), extenso(v_valor_titulo));
        if (auto* l = elemento<report::Label>(r, via("lbFormas", n)))
            l->setVisible(true);
        if (auto* m = elemento<report::Memo>(r, via("mmPagamento", n)))
            m->setVisible(true);
    }
}

void TF_Titulo_Pagar_DataPagamento::ppDetailBand1BeforePrint(report::Band&, bool&)
{
    historico(*ppReport2, 2, true);
}

void TF_Titulo_Pagar_DataPagamento::ppGroupHeaderBand2BeforePrint(report::Band&, bool&)
{
    // Runs from the group header rather than the detail band, with a single copy and no limit on
    // the payment lines.
    historico(*ppReport3, 1, false);
}

void TF_Titulo_Pagar_DataPagamento::ppGroupHeaderBand4BeforePrint(report::Band&, bool&)
{
    // This layout reads its amount from Q_Recibo_layoutA, because Q_Recibo is not opened on this
    // path.
    texto(*ppReport4, QStringLiteral("lbExtenso1"),
          extenso(Q_Recibo_layoutA->fieldByName(QStringLiteral("valor")).asFloat()));
}

void TF_Titulo_Pagar_DataPagamento::ppDetailBand6BeforePrint(report::Band&, bool&)
{
    const QString palavras = extenso(Q_Recibo->fieldByName(QStringLiteral("valor_titulo")).asFloat());
    // Any text other than "0" counts as settled and selects the closing sentence that gives full
    // discharge.
    const bool liquidado = Q_Recibo->fieldByName(QStringLiteral("BAIXA_LIQUIDADA")).asString() != QLatin1String("0");
    const QString fechamento = liquidado ? QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral "
                                                          "e irrevogável quitação, nada mais tendo a receber. ")
                                         : QStringLiteral("Por ser verdade, firmo o presente recibo. ");
    for (int n = 1; n <= 2; ++n) {
        texto(*ppRLayout_F, via("lbExtenso", n), palavras);
        texto(*ppRLayout_F, via("lbFechamento", n), fechamento);
    }
    // Closing and reopening runs Q_FormaPagamentoBeforeOpen, which picks up the supplier of the
    // row now being printed.
    Q_FormaPagamento->close();
    Q_FormaPagamento->open();
    reabrePagamento();
}

// Returns null when there is no current title or the date dialog is not confirmed, and the caller
// then prints nothing. The cases that show a message end through Abort instead. The returned
// report still belongs to this form.
report::Report* TF_Titulo_Pagar_DataPagamento::PreparaRecibos(const SelecaoRecibo& s)
{
    if (s.chaveAtual == 0)
        return nullptr;
    // The current title must be part of the selection: keys 5 and 7 with current title 9 are
    // refused just like an empty selection.
    if (s.chaves.isEmpty() || !s.chaves.contains(s.chaveAtual)) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !"), MsgDlgType::Information, mbOK);
        Abort();
    }
    // List 0 is emptied first so that keys from an earlier printing do not mix with these. The
    // receipt queries get no title key as a parameter here, so the list is filled before they
    // open.
    LimpaClausulaIn(0);
    for (double chave : s.chaves)
        InsereClausulaIn(0, chave);
    Q_Empresa_Report->close();
    Q_Empresa_Report->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(s.empresaAtual);
    Q_Empresa_Report->open();
    // Must follow the opening of Q_Empresa_Report, whose row supplies the company code.
    Q_Firma->close();
    Q_Firma->paramByName(QStringLiteral("codigo_empresa"))
        .setAsFloat(Q_Empresa_Report->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    Q_Firma->open();

    const QString layout = ValorConfiguracao(QStringLiteral("IMPRIME_RECIBO_PAGAR")).toString();
    const bool comData = layout == QLatin1String("LAYOUT_C") || layout == QLatin1String("LAYOUT_D");
    if (comData) {
        db::Query ultimo;
        ultimo.setSqlText(payables::SqlUltimoPagamento());
        ultimo.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(s.chaveAtual);
        ultimo.open();
        // Tests the value rather than the row count, so a row holding a null date is also treated
        // as no payment.
        if (ultimo.field(0).isNull()) {
            MessageDlg(QStringLiteral("Não existe Pagamento nesta data!"), MsgDlgType::Warning, mbOK);
            Abort();
        }
        // Offers the date found for the current title as the starting value; the user may change
        // it before confirming.
        data_pagamento->setDate(ultimo.field(0).asDate());
        if (ShowModal() != mrOk)
            return nullptr;
    } else {
        // Clears a date left from an earlier printing, so that Q_Recibo opens with a null date.
        data_pagamento->setDate(QDate());
    }

    // The layout by title is also the fallback: an empty or unknown setting ends here, as does any
    // value other than LAYOUT_B to LAYOUT_F.
    const bool porTitulo = !comData && layout != QLatin1String("LAYOUT_B") && layout != QLatin1String("LAYOUT_E")
                           && layout != QLatin1String("LAYOUT_F");
    if (porTitulo) {
        Q_Recibo_layoutA->close();
        Q_Recibo_layoutA->open();
        return ppReport4.get();
    }
    // The query must be closed first so that opening it runs Q_ReciboBeforeOpen again with the
    // date just settled. reabrePagamento then needs its first row for the supplier.
    Q_Recibo->close();
    Q_Recibo->open();
    reabrePagamento();
    if (Q_Pagamento->fieldByName(QStringLiteral("valor_pago")).asFloat() <= 0) {
        MessageDlg(QStringLiteral("Não existe pagamento para o título ") + s.numeroAtual + u'!', MsgDlgType::Warning,
                   mbOK);
        Abort();
    }
    if (layout == QLatin1String("LAYOUT_B"))
        return ppReport1.get();
    if (layout == QLatin1String("LAYOUT_C"))
        return ppReport2.get();
    if (layout == QLatin1String("LAYOUT_D"))
        return ppReport3.get();
    if (layout == QLatin1String("LAYOUT_E"))
        return ppReport5.get();
    // LAYOUT_F is the one value left, since porTitulo has already taken the unknown ones.
    return ppRLayout_F.get();
}

// With `tela` set the report goes to the preview window; otherwise its pages are generated and
// sent to ImprimePaginas. An Abort raised during preparation passes through to the caller.
void TF_Titulo_Pagar_DataPagamento::ImprimeRecibos(const SelecaoRecibo& selecao, bool tela)
{
    report::Report* relatorio = PreparaRecibos(selecao);
    if (!relatorio)
        return;
    if (tela) {
        TF_Preview preview(parentWidget());
        preview.Execute(relatorio);
    } else {
        ImprimePaginas(relatorio->generate(), this);
    }
}
