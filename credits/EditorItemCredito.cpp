/*
 * Drives the window that edits the amounts of one identified item: gross, net, two additions, two
 * discounts and the ledger account of each of those four. The constructor joins a header given by
 * the derived editor to a common block of amounts, and a Variante switches the behaviours that
 * differ between editors. Leaving an amount field runs Atualiza_Valor, which computes the side
 * that is not typed and then gives each non-zero amount a default account. Edits go to the item's
 * dataset; GravaLinhaDeTrabalho posts the row, calls the caller's callback and closes.
 */
#include "credits/EditorItemCredito.h"

#include "credits/DadosIdentificacao.h"
#include "credits/ParametrosReceber.h"
#include "forms/C_PesquisaGlobal.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/core/money.h"
#include "platform/db/query.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/handlers.h"

#include <QRadioButton>

#include <vector>

using namespace skorv;
using namespace skorv::ui;

namespace colunas_item {
// These four lists run in parallel, and so do the control arrays: 0 and 1 are the additions, 2 and
// 3 the discounts. Each loop to 4 in this file relies on that order, so an entry moved in one list
// must move in the others.
const std::array<QString, 4> valores{QStringLiteral("ACRESCIMO1"), QStringLiteral("ACRESCIMO2"),
                                     QStringLiteral("DESCONTO1"), QStringLiteral("DESCONTO2")};
const std::array<QString, 4> contas{QStringLiteral("CONTA_CA1"), QStringLiteral("CONTA_CA2"),
                                    QStringLiteral("CONTA_CD1"), QStringLiteral("CONTA_CD2")};
const std::array<QString, 4> descricoes{QStringLiteral("DESCRICAO_CONTA_CA1"), QStringLiteral("DESCRICAO_CONTA_CA2"),
                                        QStringLiteral("DESCRICAO_CONTA_CD1"), QStringLiteral("DESCRICAO_CONTA_CD2")};
// The internal codes of the accounts, as opposed to the account numbers the user types, which are
// in contas.
const std::array<QString, 4> codigos{QStringLiteral("CONTA_ACRESCIMO1"), QStringLiteral("CONTA_ACRESCIMO2"),
                                     QStringLiteral("CONTA_DESCONTO1"), QStringLiteral("CONTA_DESCONTO2")};
} // namespace colunas_item

namespace {

const QString kBruto = QStringLiteral("VALOR_BRUTO");
const QString kLiquido = QStringLiteral("VALOR_LIQUIDO");

void habilita(QWidget* w, bool ligado, const QColor& cor)
{
    w->setEnabled(ligado);
    setControlColor(w, cor);
}

// Spaces alone count as empty, so a blanked-out account gets the default again.
bool contaVazia(const db::Field& f)
{
    return f.isNull() || f.asString().trimmed().isEmpty();
}

// Description and internal code of the company's ledger account with that
// number (the company bound, never spliced).
std::pair<QVariant, QVariant> leConta(const QString& numero, const QVariant& empresa, const QString& tag)
{
    db::Query q;
    // The condition taken from CondicaoContaDaEmpresa brings the :CODIGO_EMPRESA parameter that is
    // bound below, so the same number in another company's chart is not picked up. The tag goes
    // into the text as it is and must be an SQL comment or empty.
    q.setSql({QStringLiteral("SELECT %1 CC.DESCRICAO, CC.CODIGO_CONTA_CONTABIL").arg(tag),
              QStringLiteral("  FROM SKORV_FIS.CONTA_CONTABIL CC"),
              QStringLiteral(" WHERE CC.CONTA = :CONTA"),
              QStringLiteral("   AND ") + DadosIdentificacao::CondicaoContaDaEmpresa(QStringLiteral("CC"))});
    q.paramByName(QStringLiteral("CONTA")).setAsString(numero);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa.toDouble());
    q.open();
    return {q.fieldByName(QStringLiteral("DESCRICAO")).value(), q.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value()};
}

// The amount block of every editor of the family, from `topo` down: the
// radio choice, gross and net, then one line per addition and discount with
// its amount, account, lookup button and description, and the suggestion.
std::vector<Control> blocoValores(const EditorItemCredito::Controles& n, int topo)
{
    static const char* const kLegendas[] = {"Acréscimo 1", "Acréscimo 2", "Desconto 1", "Desconto 2"};
    static const char* const kNomesLegendas[] = {"LabelAcrescimo1", "LabelAcrescimo2", "LabelDesconto1",
                                                 "LabelDesconto2"};
    // Gross starts checked, so a new window computes the net. Positions are relative to topo,
    // which lets editors with headers of different heights share the block. The names taken from n
    // are the ones the constructor looks up afterwards.
    std::vector<Control> t{
        {.name = "Radio_Bruto", .cls = "TRadioButton", .caption = "&Bruto", .at = {16, topo, 80, 20}, .checked = true},
        {.name = "Radio_Liquido", .cls = "TRadioButton", .caption = "&Líquido", .at = {104, topo, 90, 20}},
        {.name = "LabelBruto", .cls = "TLabel", .caption = "Valor Bruto", .at = {16, topo + 31, 90, 16}},
        {.name = n.bruto, .cls = "TDBEdit", .field = "VALOR_BRUTO", .at = {124, topo + 28, 110, 22}},
        {.name = "LabelLiquido", .cls = "TLabel", .caption = "Valor Líquido", .at = {258, topo + 31, 90, 16}},
        {.name = n.liquido, .cls = "TDBEdit", .field = "VALOR_LIQUIDO", .at = {352, topo + 28, 110, 22}},
        {.name = "LabelValor", .cls = "TLabel", .caption = "Valor", .at = {124, topo + 62, 100, 16}},
        {.name = "LabelConta", .cls = "TLabel", .caption = "Conta Contábil", .at = {244, topo + 62, 110, 16}},
        {.name = "LabelDescricao", .cls = "TLabel", .caption = "Descrição", .at = {396, topo + 62, 100, 16}},
    };
    // The same fields in the same order as in colunas_item; the two must be changed together, or a
    // control would show one field while the calculation uses another.
    static const char* const kValores[] = {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"};
    static const char* const kContas[] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
    static const char* const kDescricoes[] = {"DESCRICAO_CONTA_CA1", "DESCRICAO_CONTA_CA2", "DESCRICAO_CONTA_CD1",
                                              "DESCRICAO_CONTA_CD2"};
    for (int i = 0; i < 4; ++i) {
        // Lines are 28 pixels apart. With topo at 150 they fall at 230, 258, 286 and 314, and the
        // suggestion at topo + 200 lands on 350, just below the last one. A fifth line would run
        // into it.
        const int y = topo + 80 + 28 * i;
        t.push_back({.name = kNomesLegendas[i], .cls = "TLabel", .caption = kLegendas[i], .at = {16, y + 3, 90, 16}});
        t.push_back({.name = n.valores[i], .cls = "TDBEdit", .field = kValores[i], .at = {124, y, 110, 22}});
        t.push_back({.name = n.contas[i], .cls = "TDBEdit", .field = kContas[i], .at = {244, y, 120, 22}});
        t.push_back({.name = n.botoes[i], .cls = "TSpeedButton", .caption = "...", .at = {366, y, 24, 22},
                     .hint = "Pesquisa conta contábil (F3)"});
        t.push_back({.name = n.descricoes[i], .cls = "TDBText", .field = kDescricoes[i], .at = {396, y + 3, 230, 16}});
    }
    t.push_back({.name = n.legendaSugestao, .cls = "TLabel", .caption = "Acr/Desc Sugerido",
                 .at = {16, topo + 200, 130, 16}});
    t.push_back({.name = n.valorSugestao, .cls = "TLabel", .caption = "0,00", .at = {160, topo + 200, 110, 16}});
    return t;
}

// The customer's label and text must stay the last two entries, because CabecalhoCheque leaves
// them out by cutting the end of the table.
constexpr Control kCabecalhoCheque[] = {
    {.name = "LabelCheque", .cls = "TLabel", .caption = "Cheque:", .at = {16, 48, 90, 16}},
    {.name = "DBText1", .cls = "TDBText", .field = "CODIGO_ESPECIE", .at = {124, 48, 28, 16}},
    {.name = "LabelHifen", .cls = "TLabel", .caption = "-", .at = {154, 48, 8, 16}},
    {.name = "DBText2", .cls = "TDBText", .field = "NUMERO_CHEQUE", .at = {164, 48, 200, 16}},
    {.name = "LabelVencimento", .cls = "TLabel", .caption = "Vencimento:", .at = {16, 68, 90, 16}},
    {.name = "DBText3", .cls = "TDBText", .field = "VENCIMENTO", .at = {124, 68, 100, 16}},
    {.name = "LabelValorCheque", .cls = "TLabel", .caption = "Valor:", .at = {16, 88, 90, 16}},
    {.name = "DBText4", .cls = "TDBText", .field = "VALOR", .at = {124, 88, 100, 16}},
    {.name = "LabelValorAberto", .cls = "TLabel", .caption = "Valor em Aberto:", .at = {16, 108, 106, 16}},
    {.name = "DBText5", .cls = "TDBText", .field = "VALOR_ABERTO", .at = {124, 108, 90, 16}},
    {.name = "LabelEm1", .cls = "TLabel", .caption = "em", .at = {218, 108, 18, 16}},
    {.name = "DBText10", .cls = "TDBText", .field = "DATA", .at = {240, 108, 80, 16}},
    {.name = "DBText11", .cls = "TDBText", .field = "VALOR_ABERTO_DIA", .at = {340, 108, 90, 16}},
    {.name = "LabelEm2", .cls = "TLabel", .caption = "em", .at = {434, 108, 18, 16}},
    {.name = "DBText12", .cls = "TDBText", .field = "DATA_DIA", .at = {456, 108, 80, 16}},
    {.name = "LabelCliente", .cls = "TLabel", .caption = "Cliente:", .at = {16, 128, 90, 16}},
    {.name = "DBText13", .cls = "TDBText", .field = "CLIENTE", .at = {124, 128, 480, 16}},
};

} // namespace

std::span<const Control> EditorItemCredito::CabecalhoCheque(bool comCliente)
{
    // Gives the full 17 controls with the customer and the first 15 without. The span points into
    // a static table, so it stays valid after the return.
    return std::span<const Control>(kCabecalhoCheque).first(std::size(kCabecalhoCheque) - (comCliente ? 0 : 2));
}

EditorItemCredito::EditorItemCredito(QWidget* owner, const Window& janela, std::span<const Control> cabecalho,
                                     int topo, const Controles& controles, const Variante& variante,
                                     ContextoItem contexto)
    : TF_DetailGrid2(owner), contexto_(std::move(contexto)), variante_(variante)
{
    // The header and the block are built separately but bound to the same item source. The lookups
    // below search just the block's controls, so a header may use any layout it needs.
    buildScreen(this, cabecalho, contexto_.item);
    const std::vector<Control> bloco = blocoValores(controles, topo);
    const ScreenControls c = buildScreen(this, bloco, contexto_.item);
    setUpWindow(this, janela);
    c.into(Radio_Bruto, "Radio_Bruto");
    c.into(Radio_Liquido, "Radio_Liquido");
    c.into(EditBruto, controles.bruto);
    c.into(EditLiquido, controles.liquido);
    c.into(LegendaSugestao, controles.legendaSugestao);
    c.into(ValorSugestao, controles.valorSugestao);
    // Each handler captures its line number by value. Captured by reference, i would no longer
    // exist by the time an event arrives.
    for (int i = 0; i < 4; ++i) {
        c.into(EditValores[i], controles.valores[i]);
        c.into(EditContas[i], controles.contas[i]);
        c.into(BotoesConta[i], controles.botoes[i]);
        bindEvent(this, controles.botoes[i], Event::Click, NotifyEvent([this, i](QObject*) { contaClick(i); }));
        bindEvent(this, controles.contas[i], Event::Exit, NotifyEvent([this, i](QObject*) { contaExit(i); }));
        bindEvent(this, controles.contas[i], Event::KeyDown,
                  KeyEvent([this, i](QObject*, int& Key, ShiftState) { contaKeyDown(i, Key); }));
    }
    // One handler serves the six amount fields and tells them apart by the sender.
    for (DBEdit* e : {EditBruto, EditLiquido, EditValores[0], EditValores[1], EditValores[2], EditValores[3]})
        e->OnExit = [this](QObject* Sender) { valorExit(Sender); };
    bindHandler(this, "Radio_Bruto", Event::Click, &EditorItemCredito::Verifica_Opcao);
    bindHandler(this, "Radio_Liquido", Event::Click, &EditorItemCredito::Verifica_Opcao);
    // The new-record command is not one of these editors': Insert does nothing.
    Novo1->setEnabled(false);
}

// Variants without modes always answer 0, whatever Tag holds. Mode 0 is the one in which this
// class opens and colours the fields itself; in the others it mostly leaves the state it finds.
int EditorItemCredito::modo() const
{
    return variante_.comModo ? Tag : 0;
}

db::DataSet& EditorItemCredito::item() const
{
    return *contexto_.item->dataSet();
}

bool EditorItemCredito::editandoItem() const
{
    // The methods that write fields ask this first, because the window can also be shown over a
    // row that is just being browsed.
    const auto s = item().state();
    return s == db::DataSet::State::Edit || s == db::DataSet::State::Insert;
}

void EditorItemCredito::FormShow(QObject* Sender)
{
    // The order matters: the radio choice sets the basic state, the parameters may then close
    // fields, the derived editor's hook comes after both, and the inherited FormShow runs last,
    // once FirstTabField is known.
    Verifica_Opcao(Sender);
    EditLiquido->setEnabled(true);
    FirstTabField = Radio_Bruto->isChecked() ? EditBruto : EditLiquido;
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    // In mode 0 the side not chosen is closed again, which undoes the enabling of the net field
    // above. In other modes the net field stays enabled.
    if (modo() == 0) {
        habilita(EditBruto, Radio_Bruto->isChecked(), Radio_Bruto->isChecked() ? colorWindow() : colorMenu());
        habilita(EditLiquido, !Radio_Bruto->isChecked(), Radio_Bruto->isChecked() ? colorMenu() : colorWindow());
    }
    aplicaParametros();
    depoisDeMostrar();
    if (variante_.recalculaAoMostrar)
        Atualiza_Valor();
    TF_DetailGrid2::FormShow(Sender);
}

void EditorItemCredito::aplicaParametros()
{
    const ParametrosReceber p = ParametrosReceber::Le(contexto_.empresa(), QLatin1String(variante_.tag));
    for (int i = 0; i < 4; ++i) {
        // A missing default becomes the text "0", and that is the account number AjustaContaPadrao
        // then writes for the line.
        ContasPadrao[i] = p.contas[i].isEmpty() ? QStringLiteral("0") : p.contas[i];
        // A refusal closes the control in every mode. A permission opens it just in mode 0, so it
        // cannot reopen something another mode has closed.
        const auto aplica = [&](QWidget* w, bool permite) {
            if (!permite)
                habilita(w, false, colorMenu());
            else if (modo() == 0)
                habilita(w, true, colorWindow());
        };
        aplica(EditContas[i], p.permiteConta[i]);
        aplica(BotoesConta[i], p.permiteConta[i]);
        aplica(EditValores[i], p.permiteValor[i]);
    }
}

void EditorItemCredito::Verifica_Opcao(QObject*)
{
    const bool bruto = Radio_Bruto->isChecked();
    // Outside mode 0 the open field keeps the colour it has now, so this is read before the
    // controls are changed. The other side is always closed, since its value is computed and
    // typing there would be overwritten.
    const QColor aberto = modo() == 0 ? colorWindow() : controlColor(bruto ? EditBruto : EditLiquido);
    habilita(bruto ? EditBruto : EditLiquido, true, aberto);
    habilita(bruto ? EditLiquido : EditBruto, false, colorMenu());
    // The suggestion compares the net with the open value, so it is shown just while the net is
    // the typed side.
    LegendaSugestao->setVisible(!bruto);
    ValorSugestao->setVisible(!bruto);
    MostraSugestao();
}

void EditorItemCredito::MostraSugestao()
{
    // Compared as whole cents, so that a tiny binary difference does not produce a suggestion of
    // 0,00. With 100.00 open, a net of 90.00 suggests a discount of 10.00 and a net of 110.00 an
    // addition of 10.00. Equal values, or nothing open, leave both labels blank.
    const qint64 aberto = money::toCents(item().fieldByName(QStringLiteral("VALOR_ABERTO")).asFloat());
    const qint64 liquido = money::toCents(item().fieldByName(kLiquido).asFloat());
    QString legenda;
    QString valor;
    if (aberto > 0 && aberto < liquido) {
        legenda = QStringLiteral("Acréscimo Sugerido");
        valor = fmt::formatFloat(QStringLiteral("##,###,##0.00"), double(liquido - aberto) / 100.0);
    } else if (aberto > 0 && aberto > liquido) {
        legenda = QStringLiteral("Desconto Sugerido");
        valor = fmt::formatFloat(QStringLiteral("##,###,##0.00"), double(aberto - liquido) / 100.0);
    }
    LegendaSugestao->setText(legenda);
    ValorSugestao->setText(valor);
}

void EditorItemCredito::Atualiza_Valor()
{
    // Outside edit and insert the row is left alone and just the hook at the end runs.
    if (editandoItem()) {
        db::DataSet& r = item();
        auto v = [&](const QString& c) { return static_cast<long double>(r.fieldByName(c).asFloat()); };
        const long double extras = v(colunas_item::valores[0]) + v(colunas_item::valores[1]);
        const long double abatidos = v(colunas_item::valores[2]) + v(colunas_item::valores[3]);
        // The two formulas are inverses. Gross 1000 with additions of 20 and discounts of 50 gives
        // net 970; typing net 970 with the same extras gives back 1000. The radio choice decides
        // which side is the source, and the other is overwritten on every call.
        if (Radio_Bruto->isChecked())
            r.fieldByName(kLiquido).setAsFloat(double(v(kBruto) + extras - abatidos));
        else
            r.fieldByName(kBruto).setAsFloat(double(v(kLiquido) - extras + abatidos));
        for (int i = 0; i < 4; ++i)
            AjustaContaPadrao(i);
    }
    depoisDeRecalcular();
}

void EditorItemCredito::AjustaContaPadrao(int i)
{
    db::DataSet& r = item();
    db::Field& conta = r.fieldByName(colunas_item::contas[i]);
    // An amount of zero needs no account, so the number and its description are removed. An
    // account the user already chose is kept for any other amount, and just an empty one receives
    // the default.
    if (r.fieldByName(colunas_item::valores[i]).asFloat() == 0) {
        conta.clear();
        r.fieldByName(colunas_item::descricoes[i]).clear();
        return;
    }
    if (!contaVazia(conta))
        return;
    conta.setAsString(ContasPadrao[i]);
    // Setting the field from code does not leave the control, so the exit step is called by hand
    // to fetch the description.
    contaExit(i);
}

void EditorItemCredito::contaClick(int i)
{
    // Focus goes to the account field of this line first, so the search starts and ends on the
    // field it fills.
    EditContas[i]->setFocus(Qt::OtherFocusReason);
    // The result is taken from column 2, CC.CONTA, through ResultField below; reordering the
    // select without changing that number would store the description as the account. Accounts
    // that have child accounts are excluded, as are inactive ones when the variant asks for it.
    QStringList sql{QStringLiteral("SELECT %1 CC.DESCRICAO \"Descrição\", CC.CONTA \"Conta Contábil\"")
                        .arg(QLatin1String(variante_.tag)),
                    QStringLiteral("  FROM SKORV_FIS.CONTA_CONTABIL CC"),
                    QStringLiteral(" WHERE UPPER(CC.DESCRICAO) LIKE :WordSearch"),
                    QStringLiteral("   AND ") + DadosIdentificacao::CondicaoContaDaEmpresa(QStringLiteral("CC")),
                    QStringLiteral("   AND SKORV_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0")};
    if (variante_.somenteContasAtivas)
        sql << QStringLiteral("   AND CC.ATIVA = 1");
    sql << QStringLiteral(" ORDER BY CC.DESCRICAO");
    F_PesquisaGlobal->Query->close();
    F_PesquisaGlobal->Query->setSql(sql);
    F_PesquisaGlobal->Query->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(contexto_.empresa().toDouble());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhida = F_PesquisaGlobal->Open();
    // Closing the search without a choice leaves the row untouched. The dataset is put into edit
    // just after this test, so a cancelled search does not mark it as changed.
    if (escolhida.isNull())
        return;
    if (!editandoItem())
        item().edit();
    item().fieldByName(colunas_item::contas[i]).setValue(escolhida);
    contaExit(i);
}

void EditorItemCredito::contaExit(int i)
{
    // Leaving the field while browsing must not write to the row.
    if (!editandoItem())
        return;
    db::DataSet& r = item();
    const db::Field& conta = r.fieldByName(colunas_item::contas[i]);
    // Variants that store the internal code do no lookup for an empty account and keep the
    // description and code as they are. The others look up even an empty number.
    if (variante_.contaComCodigo && contaVazia(conta))
        return;
    const auto [descricao, codigo] = leConta(conta.asString(), contexto_.empresa(), QLatin1String(variante_.tag));
    r.fieldByName(colunas_item::descricoes[i]).setValue(descricao);
    // The code is refreshed together with the description, so both belong to the number just
    // typed.
    if (variante_.contaComCodigo)
        r.fieldByName(colunas_item::codigos[i]).setValue(codigo);
}

QVariant EditorItemCredito::DescricaoConta(const QString& numero, const QVariant& empresa, const QString& tag)
{
    return leConta(numero, empresa, tag).first;
}

void EditorItemCredito::contaKeyDown(int i, int& Key)
{
    // F3 acts as a press of the line's button, and testing the button applies the permission set
    // by aplicaParametros to the keyboard too.
    if (Key == VK_F3 && BotoesConta[i]->isEnabled())
        BotoesConta[i]->Click();
}

void EditorItemCredito::valorExit(QObject* Sender)
{
    // Recalculated before anything else, so the suggestion and the derived editor's hook see
    // current totals.
    Atualiza_Valor();
    if (Sender == EditLiquido && variante_.sugestaoAoSairLiquido)
        MostraSugestao();
    if (Sender == EditBruto)
        depoisDeSairBruto();
    if (!variante_.arredondaValores || !editandoItem())
        return;
    for (int i = 0; i < 4; ++i)
        if (Sender == EditValores[i]) {
            // The first calculation used the amount as typed. It is now rounded to cents, 10.125
            // becoming 10.13, and the totals are computed again so that gross and net agree with
            // the stored amount.
            db::Field& f = item().fieldByName(colunas_item::valores[i]);
            f.setAsFloat(money::roundHalfUp(f.asFloat(), 2));
            Atualiza_Valor();
        }
}

void EditorItemCredito::B_SairClick(QObject* Sender)
{
    // Dropping the focus makes the field being typed in finish its exit handling, so its text is
    // in the row before the last calculation and the inherited exit.
    setActiveControl(nullptr);
    Atualiza_Valor();
    TF_DetailGrid2::B_SairClick(Sender);
}

void EditorItemCredito::FormClose(QObject* Sender, CloseAction& Action)
{
    // The inherited close handling runs just for variants with modes; the others close without it.
    if (variante_.comModo)
        TF_DetailGrid2::FormClose(Sender, Action);
}

void EditorItemCredito::EditaValores(bool editavel)
{
    // Read-only fields can still be focused and copied from, unlike those closed by habilita. The
    // accounts and their buttons are not affected.
    for (DBEdit* e : {EditBruto, EditLiquido, EditValores[0], EditValores[1], EditValores[2], EditValores[3]}) {
        e->setReadOnly(!editavel);
        setControlColor(e, editavel ? colorWindow() : colorMenu());
    }
}

void EditorItemCredito::SomaAcrescimosDescontos(db::DataSet& r)
{
    // Writes the two totals into the row passed in, which must already be in edit or insert.
    // Additions of 5 and 3 store 8 in ACRESCIMOS. The totals do not follow later changes by
    // themselves, so call this again after changing an amount.
    r.fieldByName(QStringLiteral("ACRESCIMOS"))
        .setAsFloat(r.fieldByName(colunas_item::valores[0]).asFloat() + r.fieldByName(colunas_item::valores[1]).asFloat());
    r.fieldByName(QStringLiteral("DESCONTOS"))
        .setAsFloat(r.fieldByName(colunas_item::valores[2]).asFloat() + r.fieldByName(colunas_item::valores[3]).asFloat());
}

void EditorItemCredito::VerificaContasFaltando()
{
    static const char* const kFaltas[] = {"Falta Conta Acréscimo 1 !", "Falta Conta Acréscimo 2 !",
                                          "Falta Conta Desconto 1 !", "Falta Conta Desconto 2 !"};
    // Tests the text on the screen, not the field behind it, and just for amounts above zero.
    // Abort() stops the save at the first missing account, so the user sees one message at a time.
    for (int i = 0; i < 4; ++i)
        if (item().fieldByName(colunas_item::valores[i]).asFloat() > 0 && EditContas[i]->text().isEmpty()) {
            MessageDlg(QString::fromUtf8(kFaltas[i]), MsgDlgType::Error, mbOK);
            Abort();
        }
}

void EditorItemCredito::GravaLinhaDeTrabalho()
{
    // Posted before the callback so that AoGravar finds the finished row in the dataset. The
    // callback is optional, and the window closes last.
    if (editandoItem())
        item().post();
    if (AoGravar)
        AoGravar();
    Close();
}

// The control names of one set of editors. The constructor finds its controls by these names, and
// the four entries of each list follow the order of colunas_item: additions first, then discounts.
const EditorItemCredito::Controles EditorItemCredito::kControlesDados{
    .bruto = "DBEdit1",
    .liquido = "DBEdit6",
    .valores = {"DBEdit7", "DBEdit8", "DBEdit9", "DBEdit10"},
    .contas = {"DBEdit11", "DBEdit12", "DBEdit13", "DBEdit14"},
    .botoes = {"b_ca1", "b_ca2", "b_cd1", "b_cd2"},
    .descricoes = {"DBText6", "DBText7", "DBText8", "DBText9"},
    .legendaSugestao = "Label1",
    .valorSugestao = "Label2",
};
