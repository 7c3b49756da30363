/*
 * Keeps the amounts of a payable title consistent while the user edits it on the detail screen.
 * liga ties the exits of the amount, date and currency edits to handlers here; most of these
 * adjust related fields of the title's row and then call Calcula_Valor_Liquido, which refreshes
 * the updated and net values. The title's current row is the shared state: handlers read from it
 * and write to it, and nearly all writes wait for editandoTitulo. A change of currency also
 * decides which exchange-rate panels and labels are visible.
 */
#include "payables/ValoresTituloDetalhe.h"

#include "forms/C_PesquisaGlobal.h"
#include "frame/U_SKORV.h"
#include "payables/HistoricoPagamentoTitulo.h"
#include "payables/Recusa.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/ValorLiquidoTitulo.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/ui/handlers.h"

namespace skorv::payables {

using ui::MsgDlgType;

namespace {

using Saida = void (ValoresTituloDetalhe::*)(QObject*);

// One row of the wiring table: the control's name, the event and the method that answers it.
struct Ligacao {
    const char* controle;
    ui::Event evento;
    Saida metodo;
};

// DBEdit3 shares the handler of DBEdit7, and DBDateEdit4 that of DBEdit8, so a change to either
// handler affects two controls. Controls are found by name, so renaming one on the screen means
// changing its row here.
constexpr Ligacao Ligacoes[] = {
    {"DBEdit7", ui::Event::Exit, &ValoresTituloDetalhe::DBEdit7Exit},
    {"DBEdit3", ui::Event::Exit, &ValoresTituloDetalhe::DBEdit7Exit},
    {"dbMultaPerc", ui::Event::Exit, &ValoresTituloDetalhe::dbMultaPercExit},
    {"dbMoraPerc", ui::Event::Exit, &ValoresTituloDetalhe::dbMoraPercExit},
    {"DBEdit8", ui::Event::Exit, &ValoresTituloDetalhe::DBEdit8Exit},
    {"DBDateEdit4", ui::Event::Exit, &ValoresTituloDetalhe::DBEdit8Exit},
    {"DBEdit9", ui::Event::Exit, &ValoresTituloDetalhe::DBEdit9Exit},
    {"DBEdit12", ui::Event::Exit, &ValoresTituloDetalhe::DBEdit12Exit},
    {"DBEdit16", ui::Event::Exit, &ValoresTituloDetalhe::DBEdit16Exit},
    {"DBCalcEditDesconto", ui::Event::Exit, &ValoresTituloDetalhe::DBCalcEditDescontoExit},
    {"DBComboBox1", ui::Event::Exit, &ValoresTituloDetalhe::DBComboBox1Exit},
    {"dbEdtTaxaBoleto", ui::Event::Exit, &ValoresTituloDetalhe::dbEdtTaxaBoletoExit},
    {"DBDateEdit2", ui::Event::Exit, &ValoresTituloDetalhe::DBDateEdit2Exit},
    {"DBDateEdit3", ui::Event::Exit, &ValoresTituloDetalhe::DBDateEdit3Exit},
    {"DBEdit4", ui::Event::Exit, &ValoresTituloDetalhe::DBEdit4Exit},
    {"b_indice", ui::Event::Click, &ValoresTituloDetalhe::b_indiceClick},
};

const QString MensagemDataDesconto = QStringLiteral(
    "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!");

} // namespace

ValoresTituloDetalhe::ValoresTituloDetalhe(TF_Titulo_Pagar_Detalhe& tela) : tela_(tela) {}

// The handlers capture this object, so it must live as long as the screen's controls and Q_Cotacao
// can call them.
void ValoresTituloDetalhe::liga()
{
    for (const Ligacao& l : Ligacoes) {
        const Saida m = l.metodo;
        ui::bindEvent(&tela_, l.controle, l.evento, ui::NotifyEvent([this, m](QObject* s) { (this->*m)(s); }));
    }
    tela_.Q_Cotacao->beforeOpen = [this](db::DataSet& d) { Q_CotacaoBeforeOpen(d); };
    tela_.Q_Cotacao->afterOpen = [this](db::DataSet& d) { Q_CotacaoAfterOpen(d); };
}

double ValoresTituloDetalhe::ValorLiquidoTitulo()
{
    // The namespace prefix is needed: inside the class the bare name finds this method, which
    // hides the free function.
    return payables::ValorLiquidoTitulo(ValoresTitulo::doRegistro(tela_.Titulo()), clock::today());
}

// Reopens Q_ValorAtualizado for the current title even when it is just being viewed, but writes to
// the row only while editing. VALOR_ATUALIZADO comes from that query by the title's key, while
// VALOR_LIQUIDO is calculated here from the row's present field values, so callers must finish
// their own field changes before calling.
void ValoresTituloDetalhe::Calcula_Valor_Liquido()
{
    db::Query& q = *tela_.Q_ValorAtualizado;
    q.close();
    q.paramByName(QStringLiteral("sequencial_titulo_pagar"))
        .setAsFloat(tela_.Titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    q.open();
    if (!tela_.editandoTitulo())
        return;
    tela_.Titulo().fieldByName(QStringLiteral("VALOR_ATUALIZADO")).setValue(q.field(0).value());
    tela_.Titulo().fieldByName(QStringLiteral("VALOR_LIQUIDO")).setAsFloat(ValorLiquidoTitulo());
}

// Derives the fine from its percentage: 2% of a VALOR of 1500 gives a MULTA of 30. A percentage of
// 0 leaves a fine typed by hand as it is.
void ValoresTituloDetalhe::multaPorPercentual()
{
    db::Query& t = tela_.Titulo();
    const double percentual = t.fieldByName(QStringLiteral("JUROS_MULTA")).asFloat();
    if (tela_.editandoTitulo() && percentual > 0)
        t.fieldByName(QStringLiteral("MULTA"))
            .setAsFloat(percentual * t.fieldByName(QStringLiteral("VALOR")).asFloat() / 100);
    Calcula_Valor_Liquido();
}

// Derives the mora for one day from its percentage: 0.1% of 1500 gives 1.50 a day, which
// ValorLiquidoTitulo multiplies by the days overdue. If interest is also present, mora wins here
// and the interest is zeroed; DBEdit12Exit settles the same conflict the other way round.
void ValoresTituloDetalhe::moraPorPercentual()
{
    db::Query& t = tela_.Titulo();
    if (tela_.editandoTitulo()) {
        const double percentual = t.fieldByName(QStringLiteral("JUROS_MORA")).asFloat();
        if (percentual > 0)
            t.fieldByName(QStringLiteral("MORA_DIARIA"))
                .setAsFloat(percentual * t.fieldByName(QStringLiteral("VALOR")).asFloat() / 100);
        // Mora and interest exclude each other.
        if (t.fieldByName(QStringLiteral("MORA_DIARIA")).asFloat() != 0
            && t.fieldByName(QStringLiteral("VALOR_JUROS")).asFloat() != 0)
            t.fieldByName(QStringLiteral("VALOR_JUROS")).setAsFloat(0);
    }
    Calcula_Valor_Liquido();
}

void ValoresTituloDetalhe::dbMultaPercExit(QObject*) { multaPorPercentual(); }

void ValoresTituloDetalhe::dbMoraPercExit(QObject*) { moraPorPercentual(); }

void ValoresTituloDetalhe::DBEdit9Exit(QObject*) { Calcula_Valor_Liquido(); }

void ValoresTituloDetalhe::DBEdit12Exit(QObject*)
{
    db::Query& t = tela_.Titulo();
    if (tela_.editandoTitulo() && t.fieldByName(QStringLiteral("VALOR_JUROS")).asFloat() != 0
        && t.fieldByName(QStringLiteral("MORA_DIARIA")).asFloat() != 0) {
        // The percentage goes too; otherwise the next moraPorPercentual would fill MORA_DIARIA
        // again and wipe the interest just typed.
        t.fieldByName(QStringLiteral("MORA_DIARIA")).setAsFloat(0);
        t.fieldByName(QStringLiteral("JUROS_MORA")).setAsFloat(0);
    }
    Calcula_Valor_Liquido();
}

// The daily discount and the dated discount exclude each other, and the one just left wins. Here
// the dated one loses both its amount and its limit date; DBCalcEditDescontoExit and
// DBComboBox1Exit zero the daily one instead.
void ValoresTituloDetalhe::DBEdit16Exit(QObject*)
{
    db::Query& t = tela_.Titulo();
    if (tela_.editandoTitulo() && t.fieldByName(QStringLiteral("DESCONTO_DIARIO")).asFloat() > 0
        && t.fieldByName(QStringLiteral("DESCONTO")).asFloat() > 0) {
        t.fieldByName(QStringLiteral("DESCONTO")).setAsFloat(0);
        t.fieldByName(QStringLiteral("DATA_DESCONTO")).clear();
    }
    Calcula_Valor_Liquido();
}

void ValoresTituloDetalhe::DBCalcEditDescontoExit(QObject*)
{
    db::Query& t = tela_.Titulo();
    if (tela_.editandoTitulo()) {
        if (t.fieldByName(QStringLiteral("DESCONTO")).asFloat() != 0) {
            // The controls are enabled before the focus moves, because Qt gives no focus to a
            // disabled widget. From here the user goes on to the discount type and then, through
            // DBComboBox1Exit, to the limit date.
            tela_.DBDateEdit4->setEnabled(true);
            tela_.DBComboBox1->setEnabled(true);
            ui::setControlColor(tela_.DBComboBox1, ui::colorWindow());
            if (t.fieldByName(QStringLiteral("DESCONTO_DIARIO")).asFloat() != 0)
                t.fieldByName(QStringLiteral("DESCONTO_DIARIO")).setAsFloat(0);
            tela_.DBComboBox1->setFocus(Qt::OtherFocusReason);
        } else {
            // Without a discount its limit date has no meaning, so it is cleared and locked, and
            // the focus skips to the daily discount.
            t.fieldByName(QStringLiteral("DATA_DESCONTO")).clear();
            tela_.DBDateEdit4->setEnabled(false);
            tela_.DBComboBox1->setEnabled(false);
            ui::setControlColor(tela_.DBComboBox1, ui::colorMenu());
            tela_.DBEdit16->setFocus(Qt::OtherFocusReason);
        }
    }
    Calcula_Valor_Liquido();
}

// Second step of entering a dated discount: applies the same rules as DBCalcEditDescontoExit, but
// passes the focus on to the limit date.
void ValoresTituloDetalhe::DBComboBox1Exit(QObject*)
{
    db::Query& t = tela_.Titulo();
    if (tela_.editandoTitulo()) {
        if (t.fieldByName(QStringLiteral("DESCONTO")).asFloat() != 0) {
            tela_.DBDateEdit4->setEnabled(true);
            if (t.fieldByName(QStringLiteral("DESCONTO_DIARIO")).asFloat() != 0)
                t.fieldByName(QStringLiteral("DESCONTO_DIARIO")).setAsFloat(0);
            tela_.DBDateEdit4->setFocus(Qt::OtherFocusReason);
        } else {
            t.fieldByName(QStringLiteral("DATA_DESCONTO")).clear();
            tela_.DBDateEdit4->setEnabled(false);
            tela_.DBEdit16->setFocus(Qt::OtherFocusReason);
        }
    }
    Calcula_Valor_Liquido();
}

// Accepts a discount date up to and including DATA_VENCIMENTO: with the title due on the 10th, the
// 10th passes and the 12th is reported. Outside editing the user gets the message, but the date
// stays.
void ValoresTituloDetalhe::conferirDataDesconto()
{
    db::Query& t = tela_.Titulo();
    const QDate desconto = t.fieldByName(QStringLiteral("DATA_DESCONTO")).asDate();
    if (!desconto.isValid())
        return;
    // An empty due date counts as before any discount date.
    const QDate vencimento = t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDate();
    if (vencimento.isValid() && vencimento >= desconto)
        return;
    ui::MessageDlg(MensagemDataDesconto, MsgDlgType::Information, ui::mbOK);
    if (tela_.editandoTitulo())
        t.fieldByName(QStringLiteral("DATA_DESCONTO")).clear();
    FocaSePuder(tela_.DBDateEdit4);
}

void ValoresTituloDetalhe::DBEdit8Exit(QObject*)
{
    // The check comes first because it may clear the date, and the net value must be calculated
    // without that discount.
    conferirDataDesconto();
    Calcula_Valor_Liquido();
}

void ValoresTituloDetalhe::dbEdtTaxaBoletoExit(QObject*)
{
    if (tela_.editandoTitulo() && tela_.Titulo().fieldByName(QStringLiteral("TAXA_BOLETO")).asFloat() != 0)
        Calcula_Valor_Liquido();
}

// Proposes the original due date as the due date. It does so only if the due date is still empty
// and its edit is visible and enabled, so a date already entered is never overwritten.
void ValoresTituloDetalhe::DBDateEdit2Exit(QObject*)
{
    db::Query& t = tela_.Titulo();
    if (!tela_.DBDateEdit3->isEnabled() || !tela_.DBDateEdit3->isVisible())
        return;
    if (!t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).isNull() || !tela_.editandoTitulo())
        return;
    const QVariant original = t.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).value();
    if (!original.isNull())
        t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setValue(original);
}

void ValoresTituloDetalhe::DBDateEdit3Exit(QObject*)
{
    db::Query& t = tela_.Titulo();
    if (t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).isNull())
        Recusa(QStringLiteral("Atenção! Informe a data de vencimento! "), MsgDlgType::Information);
    // Moving the due date back can leave an existing discount date after it, so the check is
    // repeated here.
    conferirDataDesconto();
}

// Brings everything that depends on VALOR up to date. Fine and mora are recalculated from their
// percentages in any state, while the currency amounts below are filled only for a title being
// inserted; an existing title keeps its own.
void ValoresTituloDetalhe::DBEdit7Exit(QObject*)
{
    tela_.GeraCustoTituloPagar();
    multaPorPercentual();
    moraPorPercentual();
    db::Query& t = tela_.Titulo();
    if (t.state() != db::DataSet::State::Insert)
        return;
    // Closing and reopening runs Q_CotacaoBeforeOpen again, so the query sees the row's present
    // currency, issue date and exchange value.
    tela_.Q_Cotacao->close();
    tela_.Q_Cotacao->open();
    const double cotacao = CotacaoMoeda(t.fieldByName(QStringLiteral("CODIGO_INDICE")).value());
    const double valor = t.fieldByName(QStringLiteral("VALOR")).asFloat();
    // With VALOR 100 and a rate of 5, a currency other than 1 gets VALOR_TOTAL 100 and
    // VALOR_TITULO 500; currency 1 gets them the other way round, 500 and 100. In both cases
    // VALOR_ATUALIZADO is 500 and VALOR_ABERTO 100.
    if (t.fieldByName(QStringLiteral("CODIGO_INDICE")).asInteger() != 1) {
        t.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsFloat(valor);
        t.fieldByName(QStringLiteral("VALOR_TITULO")).setAsFloat(valor * cotacao);
    } else {
        t.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsFloat(valor * cotacao);
        t.fieldByName(QStringLiteral("VALOR_TITULO")).setAsFloat(valor);
    }
    // Replaces the figure that Calcula_Valor_Liquido may have written during the percentage calls
    // above, so it has to come after them.
    t.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).setAsFloat(valor * cotacao);
    t.fieldByName(QStringLiteral("VALOR_ABERTO")).setAsFloat(valor);
    // VALOR_CAMBIO goes into the query as its VALOR parameter and is overwritten here with the
    // query's answer.
    t.fieldByName(QStringLiteral("VALOR_CAMBIO")).setValue(tela_.Q_Cotacao->fieldByName(QStringLiteral("VALOR_CAMBIO")).value());
    t.fieldByName(QStringLiteral("COTACAO_HOJE")).setValue(tela_.Q_Cotacao->fieldByName(QStringLiteral("COTACAO_HOJE")).value());
}

void ValoresTituloDetalhe::Q_CotacaoBeforeOpen(db::DataSet&)
{
    db::Query& t = tela_.Titulo();
    db::Query& q = *tela_.Q_Cotacao;
    q.paramByName(QStringLiteral("ORIGEM")).setAsString(t.fieldByName(QStringLiteral("ORIGEM")).asString());
    q.paramByName(QStringLiteral("VALOR")).setAsFloat(t.fieldByName(QStringLiteral("VALOR_CAMBIO")).asFloat());
    // HOJE receives the title's issue date, not the current day, so the quotation is asked for
    // that date.
    q.paramByName(QStringLiteral("HOJE")).setAsDate(t.fieldByName(QStringLiteral("DATA_EMISSAO")).asDate());
    q.paramByName(QStringLiteral("CODIGO_INDICE")).setAsFloat(t.fieldByName(QStringLiteral("CODIGO_INDICE")).asFloat());
}

void ValoresTituloDetalhe::Q_CotacaoAfterOpen(db::DataSet& d)
{
    d.fieldByName(QStringLiteral("VALOR_CAMBIO")).setDisplayFormat(QStringLiteral(",0.00"));
    d.fieldByName(QStringLiteral("COTACAO_HOJE")).setDisplayFormat(QStringLiteral(",0.00"));
}

// A null code is looked up as 0, and a code without a row gives an empty string.
QString ValoresTituloDetalhe::CifraMoeda(const QVariant& codigo)
{
    db::Query q;
    q.setSqlText(QStringLiteral("SELECT CIFRA FROM SKORV_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO_MOEDA"));
    q.paramByName(QStringLiteral("CODIGO_MOEDA")).setAsFloat(codigo.toDouble());
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString();
}

// Asks the database for the currency's rate on the day given by DataServidor, not by
// clock::today(). If no row comes back the rate is 1, which leaves amounts multiplied by it
// unchanged.
double ValoresTituloDetalhe::CotacaoMoeda(const QVariant& codigo)
{
    db::Query q;
    q.setSqlText(QStringLiteral("SELECT SKORV_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL"));
    q.paramByName(QStringLiteral("INDICE")).setAsFloat(codigo.toDouble());
    q.paramByName(QStringLiteral("DATA")).setAsDate(DataServidor().date());
    q.open();
    return q.isEmpty() ? 1.0 : q.field(0).asFloat();
}

// Shows the exchange-closing panel when the title's currency differs from the national one. When
// it hides the panel during editing, it also empties the closing date and rate, so that no values
// stay behind in fields the user can't see.
void ValoresTituloDetalhe::AjustaFechamentoCambio()
{
    db::Query& t = tela_.Titulo();
    bool visivel = false;
    try {
        const QVariant nacional = ValorConfiguracao(QStringLiteral("moeda_nacional"));
        visivel = t.fieldByName(QStringLiteral("CODIGO_INDICE")).asFloat() != nacional.toDouble();
    } catch (const std::exception&) {
        // A setting that can't be read counts as national currency: the panel is hidden and, while
        // editing, the closing fields are emptied as well.
        visivel = false;
    }
    tela_.pnlFechamentoCambio->setVisible(visivel);
    if (visivel || !tela_.editandoTitulo())
        return;
    if (!t.fieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO")).isNull())
        t.fieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO")).clear();
    // An empty rate is saved as 0 already; only a rate that is there is cleared.
    if (t.fieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO")).asFloat() != 0)
        t.fieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO")).setAsFloat(0);
}

// Shows or hides the day's quotation and, if atualizaTexto is set during editing, writes its text
// to COTACAO_DIA. Passing false changes visibility alone and leaves the row untouched.
void ValoresTituloDetalhe::mostraCotacaoDia(bool atualizaTexto)
{
    db::Query& t = tela_.Titulo();
    const db::Field& indice = t.fieldByName(QStringLiteral("CODIGO_INDICE"));
    const QVariant nacional = ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    const QVariant estrangeira = ValorConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1"));
    // With 1 as the national and 2 as the first foreign currency, 1 and 2 hide the quotation and 3
    // shows it. If MOEDA_ESTRANGEIRA1 has no value, just the national currency is excluded; an
    // empty currency hides it too.
    const bool visivel = !indice.isNull() && indice.asFloat() != nacional.toDouble()
                         && (estrangeira.isNull() || indice.asFloat() != estrangeira.toDouble());
    for (QWidget* w : {static_cast<QWidget*>(tela_.Label45), static_cast<QWidget*>(tela_.DBText28),
                       static_cast<QWidget*>(tela_.Label46), static_cast<QWidget*>(tela_.DBText32)})
        w->setVisible(visivel);
    if (!visivel || !atualizaTexto || !tela_.editandoTitulo())
        return;
    db::Query q;
    // The database builds the whole text, its own current day followed by the rate with three
    // decimals; REPLACE turns a decimal point into a comma, so 5.25 reads 5,250.
    q.setSqlText(QStringLiteral("SELECT TO_CHAR(TRUNC(SYSDATE()), 'DD/MM/YYYY') || ' - ' || "
                                "REPLACE(TO_CHAR(SKORV_FIN.VALOR_INDICE(:INDICE, TRUNC(SYSDATE())), 'FM9990D000'), '.', ',') "
                                "FROM DUAL"));
    q.paramByName(QStringLiteral("INDICE")).setAsFloat(indice.asFloat());
    q.open();
    t.fieldByName(QStringLiteral("COTACAO_DIA")).setValue(q.field(0).value());
}

void ValoresTituloDetalhe::DBEdit4Exit(QObject*)
{
    db::Query& t = tela_.Titulo();
    // Remembers the empty currency so that Abort can wait until the end; the labels and panels are
    // first brought into line with it.
    bool vazio = false;
    if (tela_.editandoTitulo()) {
        const QVariant codigo = t.fieldByName(QStringLiteral("CODIGO_INDICE")).value();
        if (!codigo.isNull()) {
            t.fieldByName(QStringLiteral("DESCRICAO_INDICE"))
                .setValue(BuscaValor(QStringLiteral("SKORV_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("CODIGO_INDICE"), QString(), codigo));
        } else {
            ui::MessageDlg(QStringLiteral("Moeda Inválida"), MsgDlgType::Warning, ui::mbOK);
            vazio = true;
        }
        // The other amounts take over the display format of VALOR, so they show alike.
        const QString formato = t.fieldByName(QStringLiteral("VALOR")).displayFormat();
        for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
            t.fieldByName(QLatin1String(c)).setDisplayFormat(formato);
    }
    mostraCotacaoDia(true);
    AjustaFechamentoCambio();
    tela_.historico_->paineisPorMoeda();
    // An empty currency keeps the focus in its edit.
    if (vazio)
        Abort();
}

void ValoresTituloDetalhe::b_indiceClick(QObject*)
{
    tela_.DBEdit4->setFocus(Qt::OtherFocusReason);
    F_PesquisaGlobal->Query->close();
    F_PesquisaGlobal->Query->setSqlText(
        QStringLiteral("SELECT /*PRG #4044*/ descricao \"Descricao\", codigo_indice \"Código\" FROM SKORV_FIN.Indice"));
    // Picks the second column of the SELECT, codigo_indice, as the value Open returns; reordering
    // the columns means changing this number.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull())
        return;
    // The row enters editing only after a currency is chosen, so cancelling the search leaves the
    // title unchanged.
    if (!tela_.editandoTitulo())
        tela_.Titulo().edit();
    tela_.Titulo().fieldByName(QStringLiteral("CODIGO_INDICE")).setValue(codigo);
    // Called directly so that the description, quotation and panels follow the chosen currency at
    // once, without waiting for the user to leave the edit.
    DBEdit4Exit(tela_.DBEdit4);
}

} // namespace skorv::payables
