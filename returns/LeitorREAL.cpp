/*
 * Adapts the shared CNAB 240 reading to one bank: the constructor moves segment A's amounts and
 * date, and the status rests on the first occurrence code alone.
 */
#include "returns/LeitorREAL.h"

namespace skorv::retorno {

using C = TLinhaRetorno;

LeitorREAL::LeitorREAL()
{
    chaveNumerica_ = true;
    Segmento& a = segmento(u'A');
    a.valorDocumento = a.valorPagamento = {120, 134};
    a.pagamento = {94, 101};
}

QString LeitorREAL::etiqueta() const
{
    return QStringLiteral("/*PRG #7967*/");
}

void LeitorREAL::situacao(const CamposLinha& linha, const Registro& r, ValoresLinha& v, EstadoTela&)
{
    // A zeroed date leaves both the status and the payment date unset.
    if (r.pagamento.estado == DataCampo::Estado::Zeros)
        return;
    if (r.codigos[0] == u"00" || r.codigos[0] == u"BD") {
        v.texto(C::SITUACAO, QStringLiteral("OK"));
        v.data(C::DATA_PAGAMENTO, dataPagamento(linha, r));
    } else {
        v.texto(C::SITUACAO, QStringLiteral("REJEITADO"));
        v.esvazia(C::DATA_PAGAMENTO);
    }
}

} // namespace skorv::retorno
