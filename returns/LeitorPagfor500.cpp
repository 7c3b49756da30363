/*
 * Handles a layout with one self-contained record per line, without segments or lotes. `registro`
 * parses a line in full and picks the lookup; `le` keeps only that lookup, and `preenche` parses
 * the same line again once the item is known, so no record is stored. The kind of confirmation
 * from `cabecalho` and the rejections noted by `preenche` meet in `fim`, which therefore has to
 * run last.
 */
#include "returns/LeitorPagfor500.h"

namespace skorv::retorno {

using C = TLinhaRetorno;

// Texts are views into the line, which outlives the record.
struct LeitorPagfor500::Registro {
    // Position 120: "D" or "T" is a type letter, and anything else is the first character of the
    // key.
    QStringView tipoItem;
    QStringView modalidade;
    QStringView chave;
    BuscaItem busca;
    QStringView cgc, fornecedor;
    QVariant banco;
    QStringView agencia, digitoAgencia;
    QVariant conta;
    QStringView digitoConta;
    double valorDocumento = 0;
    double valorPagamento = 0;
    QVariant tipoDocumento, forma;
    QStringView codigos[5];
    QStringView numeroTitulo;
    DataCampo vencimento, pagamento;
};

QString LeitorPagfor500::etiqueta() const
{
    return QStringLiteral("/*PRG# 7327*/");
}

// With "0" at 106 it returns false before it touches the screen state or rejeitado_.
bool LeitorPagfor500::cabecalho(const CamposLinha& linha, EstadoTela& estado)
{
    // The remittance header has "0" at 106.
    if (linha.texto(106, 106, QStringLiteral("código remessa/retorno")) == u"0")
        return false;
    estado.TipoConfirmacao = int(linha.inteiro(68, 68, QStringLiteral("TipoConfirmacao")));
    estado.legenda = estado.TipoConfirmacao == 1 ? kConfirmacaoAgendamento : kConfirmacaoPagamentos;
    rejeitado_ = false;
    return true;
}

LeitorPagfor500::Registro LeitorPagfor500::registro(const CamposLinha& linha) const
{
    Registro r;
    r.tipoItem = linha.trecho(120, 120);
    r.modalidade = linha.texto(264, 265, QStringLiteral("FORMA_PAGAMENTO"));
    // With a type letter the key is the 15 characters at 121-135; without one it is 16, from 120.
    const bool tipado = r.tipoItem == u"D" || r.tipoItem == u"T";
    r.chave = tipado ? linha.texto(121, 135, QStringLiteral("NUMERO_PAGAMENTO"))
                     : linha.texto(120, 135, QStringLiteral("NUMERO_PAGAMENTO"));
    // The order matters: a "T" is a transfer even with modality "30", while a "D" with "30" is
    // searched in Rastreamento, by the key as text.
    if (r.tipoItem == u"T")
        r.busca = BuscaItem::numerica(BuscaItem::Tabela::Transferencia, r.chave);
    else if (r.modalidade != u"30")
        r.busca = BuscaItem::numerica(BuscaItem::Tabela::Titulo, r.chave);
    else
        r.busca = BuscaItem::codigo(BuscaItem::Tabela::Rastreamento, r.chave.toString());

    r.cgc = linha.texto(3, 17, QStringLiteral("CGC"));
    r.fornecedor = linha.texto(18, 47, QStringLiteral("FORNECEDOR"));
    r.banco = linha.numero(96, 98, QStringLiteral("BANCO"));
    r.agencia = linha.texto(99, 103, QStringLiteral("AGENCIA"));
    r.digitoAgencia = linha.texto(104, 104, QStringLiteral("DIGITO_AGENCIA"));
    r.conta = linha.numero(105, 117, QStringLiteral("CONTA_CORRENTE"));
    r.digitoConta = linha.texto(118, 119, QStringLiteral("DIGITO_CONTA_CORRENTE"));
    // Whole part and hundredths, joined before the one division so that the
    // amount is the same double as the other layouts give.
    r.valorDocumento = (linha.inteiro(195, 202, QStringLiteral("VALOR_DOCUMENTO")) * 100
                        + linha.inteiro(203, 204, QStringLiteral("VALOR_DOCUMENTO")))
        / 100;
    r.valorPagamento = (linha.inteiro(205, 217, QStringLiteral("VALOR_PAGAMENTO")) * 100
                        + linha.inteiro(218, 219, QStringLiteral("VALOR_PAGAMENTO")))
        / 100;
    r.tipoDocumento = linha.numero(250, 251, QStringLiteral("TIPO_DOCUMENTO"));
    // Same positions as modalidade, read again as a number for the column; the text form serves
    // the comparison with "30".
    r.forma = linha.numero(264, 265, QStringLiteral("FORMA_PAGAMENTO"));
    for (int i = 0; i < 5; ++i)
        r.codigos[i] = linha.texto(279 + 2 * i, 280 + 2 * i, nomeCodigo(i));
    r.numeroTitulo = linha.texto(416, 450, QStringLiteral("NUMERO_TITULO"));
    // Dates here start with the year, unlike the DDMMAAAA of the CNAB 240 readers.
    r.vencimento = linha.data(166, 173, QStringLiteral("DATA_VENCIMENTO"), FormatoData::AAAAMMDD);
    r.pagamento = linha.data(266, 273, QStringLiteral("DATA_PAGAMENTO"), FormatoData::AAAAMMDD);
    return r;
}

LeitorRetorno::Acao LeitorPagfor500::le(const CamposLinha& linha, BuscaItem& busca)
{
    if (linha.trecho(1, 1) == u"9")
        return Acao::Termina;
    // Each line without "9" at position 1 counts; none is ignored. The full parse here means a bad
    // field shows up before the lookup, not when the row is built.
    busca = registro(linha).busca;
    return Acao::Conta;
}

bool LeitorPagfor500::preenche(const CamposLinha& linha, int, const BuscaItem&, const ItemEncontrado* item,
                               EstadoTela& estado, ValoresLinha& v)
{
    if (!item)
        return false;
    const Registro r = registro(linha);
    const bool transferencia = r.busca.tabela == BuscaItem::Tabela::Transferencia;
    const bool rastreamento = r.busca.tabela == BuscaItem::Tabela::Rastreamento;

    v.texto(C::CGC, r.cgc);
    v.texto(C::FORNECEDOR, r.fornecedor);
    v.numero(C::BANCO, r.banco);
    v.texto(C::AGENCIA, r.agencia);
    v.texto(C::DIGITO_AGENCIA, r.digitoAgencia);
    v.numero(C::CONTA_CORRENTE, r.conta);
    v.texto(C::DIGITO_CONTA_CORRENTE, r.digitoConta);
    v.campoTotalConta();
    // The key of such a record is not shown as the payment number; that comes from the item found,
    // or is "0" when the item has none.
    if (rastreamento)
        v.texto(C::NUMERO_PAGAMENTO, item->sequencialItemPagamento.isNull()
                                         ? QStringLiteral("0")
                                         : textoChave(item->sequencialItemPagamento));
    else
        v.texto(C::NUMERO_PAGAMENTO, r.chave);
    v.texto(C::TIPO, r.tipoItem == u"D" || r.tipoItem == u"T" ? r.tipoItem : QStringView(u"X"));
    v.numero(C::VALOR_DOCUMENTO, r.valorDocumento);
    v.numero(C::VALOR_PAGAMENTO, r.valorPagamento);
    v.numero(C::TIPO_DOCUMENTO, r.tipoDocumento);
    v.numero(C::FORMA_PAGAMENTO, r.forma);
    for (int i = 0; i < 5; ++i)
        v.texto(C::Coluna(C::IR1 + i), r.codigos[i]);
    v.texto(C::NUMERO_TITULO, r.numeroTitulo);
    v.numero(C::ID_TITULO_PAGAR_MODALIDADE, transferencia ? QVariant(0.0) : item->idTituloPagarModalidade);
    v.data(C::DATA_VENCIMENTO, r.vencimento.data);

    // A zero date leaves SITUACAO and DATA_PAGAMENTO unset, but the method still returns true.
    if (r.pagamento.estado != DataCampo::Estado::Zeros) {
        bool ok;
        // "HF" makes a row OK in either kind of file. Otherwise a scheduling file (1) needs "BD"
        // or "HA", and another needs "BW"; only a rejection in a scheduling file sets rejeitado_.
        if (estado.TipoConfirmacao != 1 || algumCodigo(r.codigos, u"HF")) {
            ok = algumCodigo(r.codigos, u"BW") || algumCodigo(r.codigos, u"HF");
        } else {
            ok = algumCodigo(r.codigos, u"BD") || algumCodigo(r.codigos, u"HA");
            if (!ok)
                rejeitado_ = true;
        }
        if (ok) {
            if (r.pagamento.estado != DataCampo::Estado::Valida)
                linha.falha(QStringLiteral("DATA_PAGAMENTO"), 266, 273,
                            QStringLiteral("a data de um pagamento confirmado está em branco"));
            v.texto(C::SITUACAO, QStringLiteral("OK"));
            v.data(C::DATA_PAGAMENTO, r.pagamento.data);
        } else {
            v.texto(C::SITUACAO, QStringLiteral("REJEITADO"));
            v.esvazia(C::DATA_PAGAMENTO);
        }
    }
    return true;
}

void LeitorPagfor500::fim(EstadoTela& estado)
{
    // A scheduling file without rejections leaves the button disabled.
    estado.processaHabilitado = estado.TipoConfirmacao != 1 || rejeitado_;
}

} // namespace skorv::retorno
