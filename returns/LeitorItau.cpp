/*
 * Derives the kind of confirmation from the records. `registroContado` sets the state for the
 * current record just before `situacao` uses it, while two flags remember across the run whether a
 * payment was seen and whether a scheduling was rejected. `fim` then replaces the state left by
 * the last record with the one for the whole file.
 */
#include "returns/LeitorItau.h"

namespace skorv::retorno {

using C = TLinhaRetorno;

// With pagamento set, rejeitado is ignored and the button is enabled in any case.
void fimPorRegistros(EstadoTela& estado, bool pagamento, bool rejeitado)
{
    if (pagamento) {
        estado.TipoConfirmacao = 0;
        estado.legenda = kConfirmacaoPagamentos;
        estado.processaHabilitado = true;
    } else {
        estado.TipoConfirmacao = 1;
        estado.legenda = kConfirmacaoAgendamento;
        estado.processaHabilitado = rejeitado;
    }
}

LeitorItau::LeitorItau()
{
    chaveNumerica_ = true;
    Segmento& a = segmento(u'A');
    a.valorDocumento = {120, 134};
    a.valorPagamento = {163, 177};

    Segmento& j = segmento(u'J');
    j.valorDocumento = {100, 114};
    j.valorPagamento = {153, 167};

    Segmento& o = segmento(u'O');
    o.fornecedor = {66, 95};
    o.bancoComConta = 341;
    o.chave = {175, 194};
    o.valorDocumento = o.valorPagamento = {122, 136};
    o.vencimento = {96, 103};
    o.pagamento = {137, 144};

    Segmento& n = segmento(u'N');
    n.fornecedor = {166, 195};
    n.chave = {196, 215};
    n.valorDocumento = {44, 58};
    n.valorPagamento = {86, 100};
    n.vencimento = n.pagamento = {100, 107};
}

QString LeitorItau::etiqueta() const
{
    return QStringLiteral("/*PRG# 7327*/");
}

void LeitorItau::inicio(EstadoTela& estado)
{
    estado.TipoConfirmacao = 1;
    pagamento_ = false;
    rejeitado_ = false;
}

void LeitorItau::registroContado(const Registro& r, EstadoTela& estado)
{
    if (algumCodigo(r.codigos, u"00")) {
        // This holds for one record only: "00" followed by a record with just "BD" leaves 1 here,
        // but pagamento_ stays true and `fim` ends at 0.
        estado.TipoConfirmacao = 0;
        estado.legenda = kConfirmacaoPagamentos;
        pagamento_ = true;
    } else {
        estado.TipoConfirmacao = 1;
        estado.legenda = kConfirmacaoAgendamento;
    }
}

void LeitorItau::situacao(const CamposLinha& linha, const Registro& r, ValoresLinha& v, EstadoTela& estado)
{
    if (r.pagamento.estado == DataCampo::Estado::Zeros)
        return;
    // Given `registroContado` above, a record with "00" is OK, one with "BD" but no "00" is OK as
    // a scheduling, and one with neither is REJEITADO.
    const QStringView confirma = estado.TipoConfirmacao == 1 ? QStringView(u"BD") : QStringView(u"00");
    if (algumCodigo(r.codigos, confirma)) {
        v.texto(C::SITUACAO, QStringLiteral("OK"));
        v.data(C::DATA_PAGAMENTO, dataPagamento(linha, r));
    } else {
        v.texto(C::SITUACAO, QStringLiteral("REJEITADO"));
        v.esvazia(C::DATA_PAGAMENTO);
        if (estado.TipoConfirmacao == 1)
            rejeitado_ = true;
    }
}

void LeitorItau::fim(EstadoTela& estado)
{
    fimPorRegistros(estado, pagamento_, rejeitado_);
}

} // namespace skorv::retorno
