/*
 * Lets the user settle one title of a credit and, once the row is saved, ties its receipt to that
 * credit. The base class builds the window from the header table and the variant given here and
 * calls back after showing and after recalculating. The first callback installs the commit step,
 * which reads both ids from the current rows when it runs. The gross value is kept twice, so the
 * value at show can be compared with the recalculated one.
 */
#include "credits/U_Identificacao_Credito_Titulo.h"

#include "credits/DadosTitulos.h"
#include "platform/db/dataset.h"
#include "platform/ui/datacontrols.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

constexpr Control kCabecalho[] = {
    {.name = "LabelTitulo", .cls = "TLabel", .caption = "Título:", .at = {16, 48, 90, 16}},
    {.name = "DBText1", .cls = "TDBText", .field = "CODIGO_ESPECIE", .at = {124, 48, 28, 16}},
    {.name = "LabelHifen", .cls = "TLabel", .caption = "-", .at = {154, 48, 8, 16}},
    {.name = "DBText2", .cls = "TDBText", .field = "NUMERO_TITULO", .at = {164, 48, 200, 16}},
    {.name = "LabelCliente", .cls = "TLabel", .caption = "Cliente:", .at = {16, 68, 90, 16}},
    {.name = "DBText3", .cls = "TDBText", .field = "CLIENTE", .at = {124, 68, 480, 16}},
    {.name = "LabelVencimento", .cls = "TLabel", .caption = "Vencimento:", .at = {16, 88, 90, 16}},
    {.name = "DBText4", .cls = "TDBText", .field = "DATA_VENCIMENTO", .at = {124, 88, 100, 16}},
    {.name = "LabelValorTitulo", .cls = "TLabel", .caption = "Valor:", .at = {16, 108, 90, 16}},
    {.name = "DBText5", .cls = "TDBText", .field = "VALOR", .at = {124, 108, 100, 16}},
    {.name = "LabelValorAberto", .cls = "TLabel", .caption = "Valor em Aberto:", .at = {16, 128, 106, 16}},
    {.name = "DBText10", .cls = "TDBText", .field = "VALOR_ABERTO", .at = {124, 128, 90, 16}},
    {.name = "LabelEm1", .cls = "TLabel", .caption = "em", .at = {218, 128, 18, 16}},
    {.name = "DBText11", .cls = "TDBText", .field = "DATA_BASE", .at = {240, 128, 80, 16}},
    {.name = "DBText12", .cls = "TDBText", .field = "VALOR_ABERTO_DIA", .at = {340, 128, 90, 16}},
    {.name = "LabelEm2", .cls = "TLabel", .caption = "em", .at = {434, 128, 18, 16}},
    {.name = "DBText14", .cls = "TDBText", .field = "DATA_DIA", .at = {456, 128, 80, 16}},
    {.name = "Label45", .cls = "TLabel", .caption = "Cotação Dia:", .at = {16, 148, 90, 16}},
    {.name = "DBText13", .cls = "TDBText", .field = "VALOR_COTACAO", .at = {124, 148, 100, 16}},
};

// The tag repeats the text passed to LigaRecebimento below, so a change to one calls for the same
// change to the other.
const EditorItemCredito::Variante kVariante{
    .tag = "/*PRG # 6362*/",
    .comModo = true,
    .somenteContasAtivas = true,
    .sugestaoAoSairLiquido = true,
    .recalculaAoMostrar = false,
    .contaComCodigo = false,
    .arredondaValores = false,
};

} // namespace

TF_Identificacao_Credito_Titulo::TF_Identificacao_Credito_Titulo(QWidget* AOwner, ContextoItem contexto)
    : EditorItemCredito(AOwner,
                        {.name = "F_Identificacao_Credito_Titulo", .cls = "TF_Identificacao_Credito_Titulo",
                         .caption = "Detalhes Identificação Crédito", .width = 630, .height = 420},
                        kCabecalho, 172, kControlesDados, kVariante, std::move(contexto))
{
    // The base constructor has already built the header, so both controls can be found by name. A
    // name changed in kCabecalho alone would give null here and crash in depoisDeMostrar.
    Label45 = findChild<Label*>(QStringLiteral("Label45"));
    DBText13 = findChild<Label*>(QStringLiteral("DBText13"));
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
}

void TF_Identificacao_Credito_Titulo::depoisDeMostrar()
{
    OnCommit = [this](quint8 codigo) { GravaCreditoIdentificadoTitulo(codigo); };
    // The quote matters only between two currencies: index 2 on the title and 1 on the credit
    // shows both controls, 1 and 1 hides them.
    const bool outraMoeda = item().fieldByName(QStringLiteral("CODIGO_INDICE")).asInteger()
                            != contexto_.credito->fieldByName(QStringLiteral("CODIGO_INDICE")).asInteger();
    Label45->setVisible(outraMoeda);
    DBText13->setVisible(outraMoeda);
    // Both start equal; only depoisDeRecalcular moves New_ValorBruto away from the value at show.
    Old_ValorBruto = New_ValorBruto = item().fieldByName(QStringLiteral("VALOR_BRUTO")).asFloat();
}

void TF_Identificacao_Credito_Titulo::depoisDeRecalcular()
{
    New_ValorBruto = item().fieldByName(QStringLiteral("VALOR_BRUTO")).asFloat();
}

void TF_Identificacao_Credito_Titulo::GravaCreditoIdentificadoTitulo(quint8 Codigo)
{
    // Both the mode and the code must be 0, so a change of accounts never links the receipt again.
    if (Tag != 0 || Codigo != 0)
        return;
    DadosTitulos::LigaRecebimento(QStringLiteral("/*PRG # 6362*/"),
                                  contexto_.credito->fieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).value(),
                                  item().fieldByName(QStringLiteral("ID_RECEBIMENTO_TITULO")).value());
    // The link comes first, so an exception from it keeps this step from running. The test is
    // needed because calling an empty std::function throws.
    if (AposLigacao)
        AposLigacao();
}
