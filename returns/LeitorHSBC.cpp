/*
 * Adapts the generic reader to a file whose header fixes the kind of confirmation. `cabecalho`
 * stores that kind in the screen state, `situacao` picks the confirming code by it and notes
 * rejections, and `fim` enables the button from both, so it must come after the last row.
 */
#include "returns/LeitorHSBC.h"

namespace skorv::retorno {

using C = TLinhaRetorno;

LeitorHSBC::LeitorHSBC()
{
    chaveNumerica_ = true;
    codigosLidos_ = 1;
    // Only A and J stay counted. Removal comes first because it would invalidate the references
    // taken below.
    descartaSegmento(u'O');
    descartaSegmento(u'N');

    // The amounts are read from their units (122-132, 155-165) and
    // hundredths (133-134, 166-167); the two places before them are not read.
    Segmento& a = segmento(u'A');
    a.digitoAgencia = {};
    a.chave = {74, 89};
    a.valorDocumento = a.valorPagamento = {122, 134};
    // The same positions as the due date inherited for A, so both dates come from one field.
    a.pagamento = {94, 101};

    Segmento& j = segmento(u'J');
    j.valorDocumento = j.valorPagamento = {155, 167};
}

QString LeitorHSBC::etiqueta() const
{
    return QStringLiteral("/*PRG# 7328*/");
}

bool LeitorHSBC::cabecalho(const CamposLinha& linha, EstadoTela& estado)
{
    const QStringView tipo = linha.texto(181, 181, QStringLiteral("TipoConfirmacao"));
    if (tipo.size() != 1 || !soDigitos(tipo))
        linha.falha(QStringLiteral("TipoConfirmacao"), 181, 181,
                    u'"' + tipo.toString() + QStringLiteral("\" não é um número"));
    estado.TipoConfirmacao = tipo.toInt();
    estado.legenda = estado.TipoConfirmacao == 1 ? kConsistenciaArquivo : kConfirmacaoPagamentos;
    rejeitado_ = false;
    return true;
}

void LeitorHSBC::leLote(const CamposLinha& linha, Lote& lote) const
{
    LeitorCNAB240::leLote(linha, lote);
    lote.tipoServico = linha.numero(10, 11, QStringLiteral("TIPO_DOCUMENTO"));
    lote.transferencia = linha.texto(10, 11, QStringLiteral("TIPO_DOCUMENTO")) == u"50";
    lote.tipo = lote.transferencia ? QStringLiteral("T") : QStringLiteral("D");
}

// A transfer takes its key from 74-89 whatever the segment, even for a J, whose own key field is
// 183-202.
BuscaItem LeitorHSBC::busca(const CamposLinha& linha, const Registro& registro) const
{
    if (registro.lote->transferencia)
        return BuscaItem::numerica(BuscaItem::Tabela::Transferencia,
                                   linha.texto(74, 89, QStringLiteral("NUMERO_PAGAMENTO")));
    return LeitorCNAB240::busca(linha, registro);
}

void LeitorHSBC::preencheColunas(const Registro& r, const BuscaItem& busca, const ItemEncontrado& item,
                                 ValoresLinha& v) const
{
    // The base writes "D" and 0 first; the two lines below replace them.
    LeitorCNAB240::preencheColunas(r, busca, item, v);
    v.texto(C::TIPO, r.lote->tipo);
    v.numero(C::TIPO_DOCUMENTO, r.lote->tipoServico);
}

void LeitorHSBC::situacao(const CamposLinha& linha, const Registro& r, ValoresLinha& v, EstadoTela& estado)
{
    // Only a zero date leaves the row without a status. A blank one goes on, and with the expected
    // code ends in the failure raised by `dataPagamento`.
    if (r.pagamento.estado == DataCampo::Estado::Zeros)
        return;
    const bool consistencia = estado.TipoConfirmacao == 1;
    if (r.codigos[0] == (consistencia ? QStringView(u"BD") : QStringView(u"00"))) {
        v.texto(C::SITUACAO, QStringLiteral("OK"));
        v.data(C::DATA_PAGAMENTO, dataPagamento(linha, r));
    } else {
        v.texto(C::SITUACAO, QStringLiteral("REJEITADO"));
        v.esvazia(C::DATA_PAGAMENTO);
        if (consistencia)
            rejeitado_ = true;
    }
}

void LeitorHSBC::fim(EstadoTela& estado)
{
    estado.processaHabilitado = estado.TipoConfirmacao != 1 || rejeitado_;
}

} // namespace skorv::retorno
