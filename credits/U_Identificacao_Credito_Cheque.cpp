/*
 * Saves one cheque movement of a credit's identification after checking its date against the
 * cheque's last movement, and links a new cheque to the credit. The shared editor does the
 * editing; showing it installs a commit step, and saving runs adjustments, account check, date
 * check and base save in that order. The mode held in Tag decides whether the commit step links
 * anything, so it has to be set before the save and stay unchanged until the commit has run.
 */
#include "credits/U_Identificacao_Credito_Cheque.h"

#include "credits/DadosCheques.h"
#include "credits/U_DataMovimentoCheque.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/db/query.h"
#include "platform/ui/datasource.h"
#include "platform/ui/editors.h"

#include <memory>

using namespace skorv;
using namespace skorv::ui;

namespace {

// The tag is an SQL comment repeated in this editor's own statements, so a change here has to be
// made there too.
const EditorItemCredito::Variante kVariante{
    .tag = "/*PRG # 6697*/",
    .comModo = true,
    .somenteContasAtivas = true,
    .sugestaoAoSairLiquido = false,
    .recalculaAoMostrar = true,
    .contaComCodigo = false,
    .arredondaValores = false,
};

} // namespace

TF_Identificacao_Credito_Cheque::TF_Identificacao_Credito_Cheque(QWidget* AOwner, ContextoItem contexto)
    : EditorItemCredito(AOwner,
                        {.name = "F_Identificacao_Credito_Cheque", .cls = "TF_Identificacao_Credito_Cheque",
                         .caption = "Detalhes Identificação Crédito Cheques", .width = 630, .height = 420},
                        CabecalhoCheque(true), 160, kControlesDados, kVariante, std::move(contexto))
{
}

void TF_Identificacao_Credito_Cheque::depoisDeMostrar()
{
    OnCommit = [this](quint8 codigo) { GravaCreditoIdentificadoCheque(codigo); };
}

// Both values must be zero: mode 1 changes a movement already linked, and a nonzero Codigo is not
// a save. Code that needs the link in mode 1 calls LigaCheque directly.
void TF_Identificacao_Credito_Cheque::GravaCreditoIdentificadoCheque(quint8 Codigo)
{
    if (Tag != 0 || Codigo != 0)
        return;
    LigaCheque();
}

void TF_Identificacao_Credito_Cheque::LigaCheque()
{
    // An unset ChequeSelecionado gives a null key here, because calling an empty std::function
    // would throw.
    DadosCheques::LigaCheque(QStringLiteral("/*PRG # 6697*/"),
                             contexto_.credito->fieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).value(),
                             contexto_.credito->fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).value(),
                             ChequeSelecionado ? ChequeSelecionado() : QVariant());
}

// Any exception, whether from the query or from the date dialog, counts as a refusal and not as an
// error of its own.
bool TF_Identificacao_Credito_Cheque::VerificaDataMovimento()
{
    try {
        db::Query ultima;
        ultima.setSql({QStringLiteral("SELECT /*PRG # 6697*/ MAX(DATA) ULTIMA_DATA   FROM SKORV_FIN.MOVIMENTO_CHEQUE_PRE  "
                                      "WHERE SEQUENCIAL_CHEQUE_PRE = :SEQUENCIAL_CHEQUE_PRE ")});
        ultima.paramByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE"))
            .setValue(item().fieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).value());
        ultima.open();
        // MAX without GROUP BY yields one row even for a cheque with no movements; its date is
        // then null, and the isValid test in the loop lets the movement pass.
        if (ultima.isEmpty())
            return true;
        const QDate limite = ultima.fieldByName(QStringLiteral("ULTIMA_DATA")).asDate();
        auto F_DataMovimentoCheque = std::unique_ptr<TF_DataMovimentoCheque>(Form::create<TF_DataMovimentoCheque>(this));
        F_DataMovimentoCheque->Registro = &item();
        db::Field& data = item().fieldByName(QStringLiteral("DATA"));
        F_DataMovimentoCheque->DATA->setDate(data.asDate());
        // The comparison is strict and reads the field again on each pass. With a last movement on
        // 10/05, a date of 08/05 asks again while 10/05 is accepted; answering No is the other way
        // out.
        while (limite.isValid() && data.asDate() < limite) {
            const QString pergunta =
                QStringLiteral("A última data de movimentação deste cheque (%1)\ré maior do que a data do crédito (%2)\r"
                               "Deseja informar uma data válida ?")
                    .arg(fmt::dateToStr(limite), fmt::dateToStr(data.asDate()));
            if (MessageDlg(pergunta, MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
                return false;
            F_DataMovimentoCheque->ShowModal();
        }
        return true;
    } catch (...) {
        return false;
    }
}

void TF_Identificacao_Credito_Cheque::B_GravaClick(QObject* Sender)
{
    // The focus is dropped before the values are worked out, so the editor being typed in is left
    // first.
    setActiveControl(nullptr);
    Atualiza_Valor();
    if (editandoItem())
        SomaAcrescimosDescontos(item());
    VerificaContasFaltando();
    // Stands before the base save, so a refused date aborts with nothing posted by it.
    if (!VerificaDataMovimento()) {
        MessageDlg(QStringLiteral("Data do movimento inválida. Baixa não efetuada."), MsgDlgType::Error, mbOK);
        Abort();
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Identificacao_Credito_Cheque::B_SairClick(QObject* Sender)
{
    EditorItemCredito::B_SairClick(Sender);
    // Reset only after the base exit, which still sees the mode the editor was opened in; the next
    // use starts in mode 0 unless its caller sets another.
    Tag = 0;
}
