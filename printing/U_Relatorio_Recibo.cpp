/*
 * Previews or prints the receipts of the cheques selected on the cheque screen. Both buttons share
 * one handler, which reads the selection, opens a receipt report for it, names the cheques that
 * got none, and then shows or prints the rest. The cheque screen has to exist, since the
 * selection, the account and the cheque numbers come from it; without it the handler does nothing.
 */
#include "printing/U_Relatorio_Recibo.h"

#include "platform/db/query.h"
#include "platform/db/tabledataset.h"
#include "platform/report/output.h"
#include "platform/ui/messages.h"
#include "printing/U_Impressao_Cheque_Orvalis.h"
#include "printing/U_Recibo_Cheque.h"

#include <QPrintDialog>
#include <QPrinter>
#include <memory>

using namespace skorv;

QPointer<TF_Relatorio_Recibo> F_Relatorio_Recibo;

namespace {

// The numbers of the selected cheques that got no receipt (their titles
// belong to another company, or are left out by species, origin or bank).
QStringList chequesSemRecibo(TF_Impressao_Cheque_Orvalis& tela, const QVector<qint64>& selecionados,
                             db::Query& recibos)
{
    // A set, because one cheque can give several receipts. With movements 10, 11 and 12 selected
    // and rows for 10 and 12, only the cheque number of 11 is returned.
    QSet<qint64> comRecibo;
    for (recibos.first(); !recibos.eof(); recibos.next())
        comRecibo << recibos.fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).asInteger();
    recibos.first();
    QStringList numeros;
    db::DataSet& lista = *tela.TB_Work_Cheque;
    for (qint64 m : selecionados)
        if (!comRecibo.contains(m) && lista.locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), m))
            numeros << lista.fieldByName(QStringLiteral("DOCUMENTO")).asString();
    return numeros;
}

} // namespace

TF_Relatorio_Recibo::TF_Relatorio_Recibo(QWidget* AOwner) : TF_Print_Form(AOwner)
{
    setObjectName(QStringLiteral("F_Relatorio_Recibo"));
    setWindowTitle(QStringLiteral("Impressão de Recibos"));
    B_Visualiza->OnClick = [this](QObject* s) { B_ImprimeClick(s); };
    B_Imprime->OnClick = [this](QObject* s) { B_ImprimeClick(s); };
}

void TF_Relatorio_Recibo::FormShow(QObject* Sender)
{
    // The base runs first, so both buttons end up enabled whatever it did to them.
    TF_Print_Form::FormShow(Sender);
    B_Imprime->setEnabled(true);
    B_Visualiza->setEnabled(true);
}

void TF_Relatorio_Recibo::B_ImprimeClick(QObject* Sender)
{
    TF_Impressao_Cheque_Orvalis* tela = F_Impressao_Cheque_Orvalis;
    if (!tela)
        return;
    const QVector<qint64> selecionados = tela->ChequesSelecionados();
    const bool imprime = Sender == B_Imprime;
    if (imprime && PrintDialog1->exec() != QDialog::Accepted)
        return;
    // The form is the parent, but the unique_ptr deletes the report on return; Qt then removes it
    // from the form's children, so it is not deleted twice.
    F_Recibo_Cheque = new TF_Recibo_Cheque(this);
    std::unique_ptr<TF_Recibo_Cheque> recibo(F_Recibo_Cheque.data());
    if (selecionados.isEmpty())
        return;
    recibo->Abre(selecionados, tela->seq_conta);
    const QStringList semRecibo = chequesSemRecibo(*tela, selecionados, *recibo->Q_Recibo);
    if (!semRecibo.isEmpty())
        ui::MessageDlg(QStringLiteral("Cheques sem recibo: ") + semRecibo.join(QStringLiteral(", ")),
                       ui::MsgDlgType::Information, ui::mbOK);
    if (recibo->Q_Recibo->isEmpty())
        return;
    if (imprime) {
        // The printer's page numbers are used only when a range was chosen; otherwise both go as
        // 0.
        const bool intervalo = Impressora->printRange() == QPrinter::PageRange;
        report::printPages(recibo->Gera(), *Impressora, intervalo ? Impressora->fromPage() : 0,
                           intervalo ? Impressora->toPage() : 0);
    } else {
        recibo->Preview();
    }
}
