/*
 * Reads a CNAB 240 return in two steps: `le` classifies a line, stores the record and gives the
 * lookup to make, and `preenche` later turns the stored record and the item found into a row. The
 * segment table filled in the constructor says where each field stands, so derived readers change
 * positions there and not in the reading code. Records point into that table, so it must stay as
 * it is once reading has begun. The k given to `preenche` is the order in which `le` counted the
 * records.
 */
#include "returns/LeitorCNAB240.h"

#include "frame/Rotinas.h"

namespace skorv::retorno {

using C = TLinhaRetorno;

LeitorCNAB240::LeitorCNAB240()
{
    Segmento a;
    a.letra = u'A';
    a.chave = {74, 93};
    a.fornecedor = {44, 73};
    a.banco = {21, 23};
    a.favorecido = Favorecido::Conta;
    a.agencia = {24, 28};
    a.digitoAgencia = {29, 29};
    a.conta = {30, 41};
    a.digitoConta = {42, 42};
    a.valorDocumento = a.valorPagamento = {163, 177};
    a.vencimento = {94, 101};
    a.pagamento = {155, 162};

    Segmento j;
    j.letra = u'J';
    j.chave = {183, 202};
    j.fornecedor = {62, 91};
    j.banco = {18, 20};
    j.favorecido = Favorecido::Boleto;
    j.valorDocumento = j.valorPagamento = {153, 167};
    j.vencimento = {92, 99};
    j.pagamento = {145, 152};

    // No digit ranges are set for O: a Faixa left at 0 counts as not read, and the digit columns
    // are then emptied. Agency and account are used only when the bank at 18-20 is 356.
    Segmento o;
    o.letra = u'O';
    o.chave = {123, 142};
    o.fornecedor = {62, 91};
    o.banco = {18, 20};
    o.favorecido = Favorecido::BoletoOuConta;
    o.bancoComConta = 356;
    o.agencia = {38, 41};
    o.conta = {42, 48};
    o.valorDocumento = o.valorPagamento = {108, 122};
    o.vencimento = {92, 99};
    o.pagamento = {100, 107};

    // N has one date field, 88-95, used both as due date and as payment date; its bank is the one
    // at the start of the line.
    Segmento n;
    n.letra = u'N';
    n.chave = {18, 37};
    n.fornecedor = {58, 87};
    n.banco = {1, 3};
    n.favorecido = Favorecido::Tributo;
    n.valorDocumento = n.valorPagamento = {96, 110};
    n.vencimento = {88, 95};
    n.pagamento = {88, 95};

    segmentos_ = {a, j, o, n};
    // A first empty lote, so that `lotes_.back()` exists even when a segment comes before any lote
    // header.
    lotes_.push_back(Lote{});
}

QString LeitorCNAB240::etiqueta() const
{
    return QStringLiteral("/*PRG #8027*/");
}

// The letter must be in the table, since a miss ends in Q_UNREACHABLE, which is undefined
// behaviour. The reference holds only until a segment is added or removed.
LeitorCNAB240::Segmento& LeitorCNAB240::segmento(QChar letra)
{
    for (Segmento& s : segmentos_)
        if (s.letra == letra)
            return s;
    Q_UNREACHABLE();
}

void LeitorCNAB240::contaSegmento(const Segmento& segmento)
{
    segmentos_.push_back(segmento);
}

void LeitorCNAB240::descartaSegmento(QChar letra)
{
    std::erase_if(segmentos_, [letra](const Segmento& s) { return s.letra == letra; });
}

void LeitorCNAB240::aposLeitura(EstadoTela& estado)
{
    estado.TipoConfirmacao = 0;
    estado.legenda = kConfirmacaoPagamentos;
}

void LeitorCNAB240::fim(EstadoTela& estado)
{
    estado.processaHabilitado = true;
}

bool LeitorCNAB240::ehJ52(const CamposLinha& linha)
{
    return igual(linha.trechoAparado(14, 14), u"J") && igual(linha.trechoAparado(18, 19), u"52")
        && !igual(linha.trecho(21, 21), u"9");
}

// Null means a line that is not counted: not type 3 at position 8, no single letter at 14, a J-52,
// or a letter without a layout in the table.
const LeitorCNAB240::Segmento* LeitorCNAB240::segmentoContado(const CamposLinha& linha) const
{
    if (!igual(linha.trechoAparado(8, 8), u"3"))
        return nullptr;
    const QStringView letra = linha.trechoAparado(14, 14);
    if (letra.size() != 1 || (letra[0] == u'J' && ehJ52(linha)))
        return nullptr;
    for (const Segmento& s : segmentos_)
        if (s.letra == letra[0])
            return &s;
    return nullptr;
}

void LeitorCNAB240::leLote(const CamposLinha& linha, Lote& lote) const
{
    lote.forma = linha.numero(12, 13, QStringLiteral("FORMA_PAGAMENTO"));
}

LeitorCNAB240::Acao LeitorCNAB240::le(const CamposLinha& linha, BuscaItem& busca)
{
    const QStringView tipo = linha.trechoAparado(8, 8);
    if (igual(tipo, u"9"))
        return Acao::Termina;
    if (igual(tipo, u"1")) {
        Lote lote;
        leLote(linha, lote);
        lotes_.push_back(lote);
        return Acao::Ignora;
    }
    const Segmento* s = segmentoContado(linha);
    if (!s)
        return Acao::Ignora;
    // Pushed together with the record, so that index k means the same record in both lists. An
    // index is kept because a later push to `lotes_` can move the lotes.
    loteDoRegistro_.push_back(int(lotes_.size()) - 1);
    // Read once, where it is kept: the row is built from it after the lookups.
    Registro& r = novoRegistro();
    leRegistro(linha, *s, lotes_.back(), r);
    // `this->` is needed because the parameter hides the method. The lote pointer in r is still
    // valid here, as no lote has been pushed since it was set.
    busca = this->busca(linha, r);
    return Acao::Conta;
}

// A new block is made when the count reaches a multiple of 1024: record 1024 opens block 1 at slot
// 0. Growing the outer vector moves only the block pointers, so references to records stay valid.
LeitorCNAB240::Registro& LeitorCNAB240::novoRegistro()
{
    if (contados_ % kPorBloco == 0)
        registros_.push_back(std::make_unique<Registro[]>(kPorBloco));
    return contado(contados_++);
}

void LeitorCNAB240::leRegistro(const CamposLinha& linha, const Segmento& s, const Lote& lote, Registro& r) const
{
    r.segmento = &s;
    r.lote = &lote;
    r.chave = linha.texto(s.chave.de, s.chave.ate, QStringLiteral("NUMERO_PAGAMENTO"));
    r.fornecedor = linha.texto(s.fornecedor.de, s.fornecedor.ate, QStringLiteral("FORNECEDOR"));
    r.banco = linha.numeroOpcional(s.banco.de, s.banco.ate, QStringLiteral("BANCO"));
    // An O record that gives no bank, or one other than bancoComConta, has no account data, and
    // its agency and account positions are then not read at all.
    r.comConta = s.favorecido == Favorecido::Conta
        || (s.favorecido == Favorecido::BoletoOuConta && r.banco && *r.banco == s.bancoComConta);
    if (r.comConta) {
        r.agencia = linha.texto(s.agencia.de, s.agencia.ate, QStringLiteral("AGENCIA"));
        if (s.digitoAgencia.lida())
            r.digitoAgencia = linha.texto(s.digitoAgencia.de, s.digitoAgencia.ate, QStringLiteral("DIGITO_AGENCIA"));
        r.conta = linha.numeroOpcional(s.conta.de, s.conta.ate, QStringLiteral("CONTA_CORRENTE"));
        if (s.digitoConta.lida())
            r.digitoConta = linha.texto(s.digitoConta.de, s.digitoConta.ate, QStringLiteral("DIGITO_CONTA_CORRENTE"));
    }
    r.valorDocumento = linha.valor(s.valorDocumento.de, s.valorDocumento.ate, QStringLiteral("VALOR_DOCUMENTO"));
    r.valorPagamento = linha.valor(s.valorPagamento.de, s.valorPagamento.ate, QStringLiteral("VALOR_PAGAMENTO"));
    r.vencimento
        = linha.data(s.vencimento.de, s.vencimento.ate, QStringLiteral("DATA_VENCIMENTO"), FormatoData::DDMMAAAA);
    r.pagamento = linha.data(s.pagamento.de, s.pagamento.ate, QStringLiteral("DATA_PAGAMENTO"), FormatoData::DDMMAAAA);
    // Two characters per code: i = 0 reads 231-232 and i = 4 reads 239-240, the end of the line.
    for (int i = 0; i < codigosLidos_; ++i)
        r.codigos[i] = linha.texto(231 + 2 * i, 232 + 2 * i, nomeCodigo(i));
    r.codigoBanco = linha.numeroOpcional(1, 3, QStringLiteral("CODIGO_BANCO"));
}

BuscaItem LeitorCNAB240::busca(const CamposLinha&, const Registro& registro) const
{
    if (chaveNumerica_)
        return BuscaItem::numerica(BuscaItem::Tabela::Titulo, registro.chave);
    return BuscaItem::dosDigitos(BuscaItem::Tabela::Titulo, registro.chave);
}

QString LeitorCNAB240::numeroPagamento(const Registro& registro) const
{
    return chaveNumerica_ ? registro.chave.toString() : SomenteNumeros(registro.chave);
}

bool LeitorCNAB240::preenche(const CamposLinha& linha, int k, const BuscaItem& busca, const ItemEncontrado* item,
                             EstadoTela& estado, ValoresLinha& v)
{
    Registro& r = contado(k);
    // The lotes may have moved in memory since the record was read.
    r.lote = &lotes_[loteDoRegistro_[k]];
    // Runs before the test for an item, so a record without a match can still change the screen
    // state.
    registroContado(r, estado);
    if (!item)
        return false;
    preencheColunas(r, busca, *item, v);
    situacao(linha, r, v, estado);
    v.numero(C::CODIGO_BANCO, r.codigoBanco);
    return true;
}

void LeitorCNAB240::preencheColunas(const Registro& r, const BuscaItem& busca, const ItemEncontrado& item,
                                    ValoresLinha& v) const
{
    const Segmento& s = *r.segmento;
    v.texto(C::FORNECEDOR, r.fornecedor);
    v.numero(C::BANCO, r.banco);
    if (r.comConta) {
        v.texto(C::AGENCIA, r.agencia);
        // With no range, the agency digit column is emptied only for O; a Conta segment without
        // one leaves the column untouched.
        if (s.digitoAgencia.lida())
            v.texto(C::DIGITO_AGENCIA, r.digitoAgencia);
        else if (s.favorecido == Favorecido::BoletoOuConta)
            v.esvazia(C::DIGITO_AGENCIA);
        v.numero(C::CONTA_CORRENTE, r.conta);
        if (s.digitoConta.lida())
            v.texto(C::DIGITO_CONTA_CORRENTE, r.digitoConta);
        else
            v.esvazia(C::DIGITO_CONTA_CORRENTE);
    } else {
        v.esvazia(C::AGENCIA);
        if (s.favorecido != Favorecido::Boleto)
            v.esvazia(C::DIGITO_AGENCIA);
        v.esvazia(C::CONTA_CORRENTE);
        v.esvazia(C::DIGITO_CONTA_CORRENTE);
    }
    // A tax has its account columns emptied but still takes the account form of the total field.
    if (r.comConta || s.favorecido == Favorecido::Tributo)
        v.campoTotalConta();
    else
        v.campoTotalBoleto();

    v.texto(C::NUMERO_PAGAMENTO, numeroPagamento(r));
    v.texto(C::TIPO, QStringLiteral("D"));
    v.numero(C::VALOR_DOCUMENTO, r.valorDocumento);
    v.numero(C::VALOR_PAGAMENTO, r.valorPagamento);
    v.numero(C::TIPO_DOCUMENTO, 0.0);
    v.numero(C::FORMA_PAGAMENTO, r.lote->forma);
    for (int i = 0; i < codigosLidos_; ++i)
        v.texto(C::Coluna(C::IR1 + i), r.codigos[i]);
    // For a transfer the searched key itself is shown as the title number, with modality id 0,
    // instead of values from the item.
    if (busca.tabela == BuscaItem::Tabela::Transferencia) {
        v.texto(C::NUMERO_TITULO, busca.chave);
        v.numero(C::ID_TITULO_PAGAR_MODALIDADE, 0.0);
    } else {
        v.texto(C::NUMERO_TITULO, textoChave(item.sequencialTituloPagar));
        v.numero(C::ID_TITULO_PAGAR_MODALIDADE, item.idTituloPagarModalidade);
    }
    v.data(C::DATA_VENCIMENTO, r.vencimento.data);
}

// The check matters to derived readers that let a blank date through to an OK row; the base
// `situacao` returns before that.
QDate LeitorCNAB240::dataPagamento(const CamposLinha& linha, const Registro& registro)
{
    if (registro.pagamento.estado != DataCampo::Estado::Valida)
        linha.falha(QStringLiteral("DATA_PAGAMENTO"), registro.segmento->pagamento.de, registro.segmento->pagamento.ate,
                    QStringLiteral("a data de um pagamento confirmado está em branco"));
    return registro.pagamento.data;
}

// Only IR1 decides: "00" is OK with AGENDAMENTO 0, "BD" is OK with 1, and another code is
// REJEITADO with the date emptied. Without a valid payment date all three columns are left as they
// were.
void LeitorCNAB240::situacao(const CamposLinha& linha, const Registro& r, ValoresLinha& v, EstadoTela&)
{
    if (r.pagamento.estado != DataCampo::Estado::Valida)
        return;
    const QStringView ir1 = r.codigos[0];
    if (igual(ir1, u"00") || igual(ir1, u"BD")) {
        v.texto(C::SITUACAO, QStringLiteral("OK"));
        v.numero(C::AGENDAMENTO, igual(ir1, u"BD") ? 1.0 : 0.0);
        v.data(C::DATA_PAGAMENTO, dataPagamento(linha, r));
    } else {
        v.texto(C::SITUACAO, QStringLiteral("REJEITADO"));
        v.numero(C::AGENDAMENTO, 0.0);
        v.esvazia(C::DATA_PAGAMENTO);
    }
}

} // namespace skorv::retorno
