/*
 * Sets up the shared CNAB 240 reading with this bank's positions and derives the screen's state
 * from the records. A run starts as kind 1, and a counted record with code "00" turns it into a
 * payment confirmation. The two flags gather what the records showed, and fim hands them over to
 * settle the final state, so inicio must clear them first.
 */
#include "returns/LeitorSantander.h"

#include "returns/LeitorItau.h"

namespace skorv::retorno {

using C = TLinhaRetorno;

LeitorSantander::LeitorSantander()
{
    Segmento& a = segmento(u'A');
    a.valorDocumento = {120, 134};
    a.valorPagamento = {163, 177};

    Segmento& j = segmento(u'J');
    j.banco = {1, 3};
    j.valorDocumento = {100, 114};
    j.valorPagamento = {153, 167};

    // Bills and taxes with barcode show the paying bank and never an account.
    Segmento& o = segmento(u'O');
    o.banco = {1, 3};
    o.bancoComConta = -1;

    // This segment is built from nothing and then registered, unlike the others, which are
    // existing ones adjusted in place. One field serves both amounts and one date serves both
    // dates.
    Segmento i;
    i.letra = u'I';
    i.chave = {136, 155};
    i.fornecedor = {33, 72};
    i.banco = {1, 3};
    i.favorecido = Favorecido::Boleto;
    i.valorDocumento = i.valorPagamento = {113, 127};
    i.vencimento = i.pagamento = {128, 135};
    contaSegmento(i);
}

QString LeitorSantander::etiqueta() const
{
    return {};
}

void LeitorSantander::inicio(EstadoTela& estado)
{
    estado.TipoConfirmacao = 1;
    pagamento_ = false;
    rejeitado_ = false;
}

bool LeitorSantander::cabecalho(const CamposLinha& linha, EstadoTela&)
{
    // The remittance header has "1" at 143, the return header "2".
    return linha.texto(143, 143, QStringLiteral("código remessa/retorno")) != u"1";
}

void LeitorSantander::registroContado(const Registro& r, EstadoTela& estado)
{
    // One such record is enough for the whole run; no later record turns the kind back.
    if (algumCodigo(r.codigos, u"00")) {
        estado.TipoConfirmacao = 0;
        estado.legenda = kConfirmacaoPagamentos;
        pagamento_ = true;
    }
}

void LeitorSantander::situacao(const CamposLinha& linha, const Registro& r, ValoresLinha& v, EstadoTela&)
{
    if (r.pagamento.estado == DataCampo::Estado::Zeros)
        return;
    // "BD" also gives OK, but registroContado does not take it as a sign of payments.
    if (algumCodigo(r.codigos, u"00") || algumCodigo(r.codigos, u"BD")) {
        v.texto(C::SITUACAO, QStringLiteral("OK"));
        v.data(C::DATA_PAGAMENTO, dataPagamento(linha, r));
    } else {
        v.texto(C::SITUACAO, QStringLiteral("REJEITADO"));
        v.esvazia(C::DATA_PAGAMENTO);
        rejeitado_ = true;
    }
}

void LeitorSantander::fim(EstadoTela& estado)
{
    fimPorRegistros(estado, pagamento_, rejeitado_);
}

} // namespace skorv::retorno
