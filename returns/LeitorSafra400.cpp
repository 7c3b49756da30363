/*
 * Reads fixed-position payment lines in which the kind at 108 decides where amounts, bank data and
 * the payment date lie. One parser, registro, serves both passes: le runs it to get the lookup
 * key, and preenche runs it again on the same line once the item is known. Nothing is kept in the
 * reader between the passes, so both must draw the same result from the line. A record becomes a
 * row only when its item was found, and its status then comes from the payment date and the five
 * codes.
 */
#include "returns/LeitorSafra400.h"

namespace skorv::retorno {

using C = TLinhaRetorno;

// Texts are views into the line, which outlives the record.
struct LeitorSafra400::Registro {
    QStringView tipoItem;
    QStringView numeroItem;
    BuscaItem busca;
    QStringView cgc, fornecedor, numeroTitulo;
    QStringView especie;
    QStringView ocorrencia;
    QVariant banco;
    QStringView agencia;
    QVariant conta;
    double valorDocumento = 0;
    double valorPagamento = 0;
    QStringView codigos[5];
    DataCampo vencimento;
    DataCampo pagamento;
    // First position of the payment date, or 0 when the kind has none. It is kept so that preenche
    // can name the positions when it reports a blank date.
    int pagamentoDe = 0;
};

namespace {
const QString kOcorrenciasRejeicao = QStringLiteral("11,12,13,14,15,16,19,20,21");
}

QString LeitorSafra400::etiqueta() const
{
    return QStringLiteral("/*PRG# 7327*/");
}

bool LeitorSafra400::cabecalho(const CamposLinha& linha, EstadoTela&)
{
    // The remittance header has "1" at 2, the return header "2".
    return linha.texto(2, 2, QStringLiteral("código remessa/retorno")) != u"1";
}

LeitorSafra400::Registro LeitorSafra400::registro(const CamposLinha& linha) const
{
    Registro r;
    r.tipoItem = linha.texto(38, 38, QStringLiteral("TIPO"));
    r.numeroItem = linha.texto(39, 62, QStringLiteral("NUMERO_PAGAMENTO"));
    r.especie = linha.texto(108, 108, QStringLiteral("tipo do registro"));
    r.ocorrencia = linha.texto(109, 110, QStringLiteral("IR1"));
    // The item type picks the table: "T" searches the transfers, anything else the titles. A title
    // lookup is dropped for key "0", for kind "A", and for kind "K" with occurrence 11. The lookup
    // then stays empty, no item is found, and preenche adds no row.
    if (r.tipoItem == u"T") {
        r.busca = BuscaItem::numerica(BuscaItem::Tabela::Transferencia, r.numeroItem);
    } else {
        const BuscaItem titulo = BuscaItem::numerica(BuscaItem::Tabela::Titulo, r.numeroItem);
        const bool bloqueado = r.especie == u"A" || (r.especie == u"K" && r.ocorrencia == u"11");
        if (titulo.tabela != BuscaItem::Tabela::Nenhuma && titulo.chave != u"0" && !bloqueado)
            r.busca = titulo;
    }

    r.cgc = linha.texto(63, 76, QStringLiteral("CGC"));
    r.fornecedor = linha.texto(296, 325, QStringLiteral("FORNECEDOR"));
    if (r.especie == u"C") {
        r.banco = linha.numero(127, 129, QStringLiteral("BANCO"));
        r.agencia = linha.texto(346, 352, QStringLiteral("AGENCIA"));
        r.conta = linha.numero(353, 362, QStringLiteral("CONTA_CORRENTE"));
        // This kind has a single amount, which fills both columns, and no payment date, so
        // pagamentoDe stays 0.
        r.valorDocumento = r.valorPagamento = linha.valor(153, 165, QStringLiteral("VALOR_PAGAMENTO"));
    } else if (r.especie == u"L") {
        r.banco = linha.numero(247, 249, QStringLiteral("BANCO"));
        r.agencia = linha.texto(250, 256, QStringLiteral("AGENCIA"));
        r.conta = linha.numero(260, 269, QStringLiteral("CONTA_CORRENTE"));
        // Here the document amount and the amount paid are separate fields, and the date paid lies
        // at 385 to 390.
        r.valorDocumento = linha.valor(153, 165, QStringLiteral("VALOR_DOCUMENTO"));
        r.valorPagamento = linha.valor(218, 230, QStringLiteral("VALOR_PAGAMENTO"));
        r.pagamentoDe = 385;
    } else if (r.especie == u"K") {
        r.valorDocumento = r.valorPagamento = linha.valor(358, 370, QStringLiteral("VALOR_PAGAMENTO"));
        r.pagamentoDe = 371;
    }

    // "00" is the filler for each slot that the line does not set; preenche compares the codes
    // against it.
    for (QStringView& codigo : r.codigos)
        codigo = u"00";
    // The test for empty text is needed because every string contains the empty one, so a blank
    // occurrence would pass as listed.
    if (!r.ocorrencia.isEmpty() && kOcorrenciasRejeicao.contains(r.ocorrencia)) {
        r.codigos[0] = r.ocorrencia;
        r.codigos[1] = linha.texto(166, 168, QStringLiteral("IR2"));
        // Further codes are packed three characters each. With "012034" the third code is "012",
        // the fourth "034", and the fifth keeps its "00" because fewer than nine characters are
        // present.
        const QStringView mais = linha.texto(169, 273, QStringLiteral("IR3"));
        if (!mais.isEmpty())
            r.codigos[2] = apara(mais.mid(0, 3));
        if (mais.size() >= 6)
            r.codigos[3] = apara(mais.mid(3, 3));
        if (mais.size() >= 9)
            r.codigos[4] = apara(mais.mid(6, 3));
    }

    r.numeroTitulo = linha.texto(80, 89, QStringLiteral("NUMERO_TITULO"));
    r.vencimento = linha.data(147, 152, QStringLiteral("DATA_VENCIMENTO"), FormatoData::DDMMAA);
    // A kind without a payment date is given the state of a zeroed one, so preenche leaves the
    // status and the date alone.
    if (r.pagamentoDe)
        r.pagamento
            = linha.data(r.pagamentoDe, r.pagamentoDe + 5, QStringLiteral("DATA_PAGAMENTO"), FormatoData::DDMMAA);
    else
        r.pagamento.estado = DataCampo::Estado::Zeros;
    return r;
}

LeitorRetorno::Acao LeitorSafra400::le(const CamposLinha& linha, BuscaItem& busca)
{
    // Tested before registro, so the trailer is not read as a payment.
    if (linha.trecho(1, 1) == u"9")
        return Acao::Termina;
    // The whole record is parsed although only the lookup is kept: a bad field must show up in
    // this pass, before rows are built.
    busca = registro(linha).busca;
    return Acao::Conta;
}

bool LeitorSafra400::preenche(const CamposLinha& linha, int, const BuscaItem&, const ItemEncontrado* item,
                              EstadoTela&, ValoresLinha& v)
{
    // A line whose item is not found, or that looks nothing up, adds no row.
    if (!item)
        return false;
    const Registro r = registro(linha);
    const bool transferencia = r.busca.tabela == BuscaItem::Tabela::Transferencia;
    // A transfer lookup brings back no modality, so 0 is written in its place.
    const QVariant modalidade = transferencia ? QVariant(0.0) : item->idTituloPagarModalidade;

    v.texto(C::CGC, r.cgc);
    v.texto(C::FORNECEDOR, r.fornecedor);
    if (r.especie == u"C" || r.especie == u"L") {
        v.numero(C::BANCO, r.banco);
        v.texto(C::AGENCIA, r.agencia);
        v.numero(C::CONTA_CORRENTE, r.conta);
        // The summary is joined from the columns' own text, so bank, branch and account must be
        // set before it.
        v.texto(C::CAMPO_TOTAL, v.textoColuna(C::BANCO) + u'/' + v.textoColuna(C::AGENCIA) + u'/'
                                    + v.textoColuna(C::CONTA_CORRENTE));
    } else if (r.especie == u"K") {
        v.esvazia(C::AGENCIA);
        v.esvazia(C::CONTA_CORRENTE);
        v.esvazia(C::DIGITO_AGENCIA);
        v.esvazia(C::DIGITO_CONTA_CORRENTE);
        v.campoTotalBoleto();
    }
    v.texto(C::NUMERO_PAGAMENTO, r.busca.chave);
    if (transferencia)
        v.texto(C::TIPO, QStringLiteral("T"));
    else
        v.texto(C::TIPO, modalidade.toDouble() > 0 ? r.tipoItem : QStringView(u"X"));
    v.numero(C::VALOR_DOCUMENTO, r.valorDocumento);
    v.numero(C::VALOR_PAGAMENTO, r.valorPagamento);
    v.numero(C::TIPO_DOCUMENTO, 0.0);
    v.numero(C::FORMA_PAGAMENTO, 0.0);
    // Relies on the five code columns following one another in the enumeration.
    for (int i = 0; i < 5; ++i)
        v.texto(C::Coluna(C::IR1 + i), r.codigos[i]);
    v.texto(C::NUMERO_TITULO, r.numeroTitulo);
    v.numero(C::ID_TITULO_PAGAR_MODALIDADE, modalidade);
    v.data(C::DATA_VENCIMENTO, r.vencimento.data);

    // A zeroed date means no outcome to show: status and payment date both stay unset.
    if (r.pagamento.estado != DataCampo::Estado::Zeros) {
        bool todosRejeitam = true;
        for (QStringView codigo : r.codigos)
            todosRejeitam = todosRejeitam && codigo != u"00";
        if (todosRejeitam) {
            v.texto(C::SITUACAO, QStringLiteral("REJEITADO"));
            v.esvazia(C::DATA_PAGAMENTO);
        } else {
            // Only a confirmed payment needs a usable date. For kind "L" the failure names
            // positions 385 to 390.
            if (r.pagamento.estado != DataCampo::Estado::Valida)
                linha.falha(QStringLiteral("DATA_PAGAMENTO"), r.pagamentoDe, r.pagamentoDe + 5,
                            QStringLiteral("a data de um pagamento confirmado está em branco"));
            v.texto(C::SITUACAO, QStringLiteral("OK"));
            v.data(C::DATA_PAGAMENTO, r.pagamento.data);
        }
    }
    return true;
}

void LeitorSafra400::fim(EstadoTela& estado)
{
    // This reader does not set TipoConfirmacao, so the value already in the state decides.
    estado.processaHabilitado = estado.TipoConfirmacao != 1;
}

} // namespace skorv::retorno
