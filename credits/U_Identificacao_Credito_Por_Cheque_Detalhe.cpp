/*
 * Sets up the shared item editor for a cheque, with its own header and caption and a variant whose
 * optional behaviours are all off, and works on the data set behind the source it is given. Saving
 * posts the work row.
 */
#include "credits/U_Identificacao_Credito_Por_Cheque_Detalhe.h"

#include "platform/ui/datasource.h"

using namespace skorv::ui;

namespace {

const EditorItemCredito::Variante kVariante{
    .tag = "/*PRG # 6765*/",
    .comModo = false,
    .somenteContasAtivas = false,
    .sugestaoAoSairLiquido = false,
    .recalculaAoMostrar = false,
    .contaComCodigo = false,
    .arredondaValores = false,
};

} // namespace

TF_Identificacao_Credito_Por_Cheque_Detalhe::TF_Identificacao_Credito_Por_Cheque_Detalhe(QWidget* AOwner,
                                                                                         ContextoItem contexto)
    : EditorItemCredito(AOwner,
                        {.name = "F_Identificacao_Credito_Por_Cheque_Detalhe",
                         .cls = "TF_Identificacao_Credito_Por_Cheque_Detalhe",
                         .caption = "Detalhes Identificação Crédito Cheques", .width = 630, .height = 400},
                        CabecalhoCheque(false), 140, kControlesDados, kVariante, std::move(contexto))
{
    MainTable = contexto_.item->dataSet();
}

void TF_Identificacao_Credito_Por_Cheque_Detalhe::B_GravaClick(QObject*)
{
    // Taking the focus away first lets a value still being typed reach the row. The sums come
    // before the post, so the row is stored with them.
    setActiveControl(nullptr);
    if (editandoItem())
        SomaAcrescimosDescontos(item());
    VerificaContasFaltando();
    GravaLinhaDeTrabalho();
}
