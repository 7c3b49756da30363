#include "credits/U_Identificacao_Credito_Por_Cheque_Detalhe.h"

#include "platform/ui/datasource.h"

using namespace skorv::ui;

namespace {

const EditorItemCredito::Controles kControles{
    .bruto = "DBEdit1",
    .liquido = "DBEdit6",
    .valores = {"DBEdit7", "DBEdit8", "DBEdit9", "DBEdit10"},
    .contas = {"DBEdit11", "DBEdit12", "DBEdit13", "DBEdit14"},
    .botoes = {"b_ca1", "b_ca2", "b_cd1", "b_cd2"},
    .descricoes = {"DBText6", "DBText7", "DBText8", "DBText9"},
    .legendaSugestao = "Label1",
    .valorSugestao = "Label2",
};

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
                        CabecalhoCheque(false), 140, kControles, kVariante, std::move(contexto))
{
    MainTable = contexto_.item->dataSet();
}

void TF_Identificacao_Credito_Por_Cheque_Detalhe::B_GravaClick(QObject*)
{
    setActiveControl(nullptr);
    if (editandoItem())
        SomaAcrescimosDescontos(item());
    VerificaContasFaltando();
    GravaLinhaDeTrabalho();
}
