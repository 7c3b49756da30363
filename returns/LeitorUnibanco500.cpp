/*
 * Reads two record layouts by fixed positions and turns them into rows. A type "1" line has one
 * layout; a type "2" line is split further by the kind at 65, which moves the account, key, date
 * and code positions. Both le and preenche call registro on the same line, the first for the
 * lookup key and the second for the row, so no record is stored between them. The status is
 * decided last, from the payment date, the first occurrence code and the bank's answer, in that
 * order.
 */
#include "returns/LeitorUnibanco500.h"

namespace skorv::retorno {

using C = TLinhaRetorno;

// Texts are views into the line, which outlives the record.
struct LeitorUnibanco500::Registro {
    // Stays Outra when position 65 holds no known kind; such a record has no lookup and gives no
    // row.
    Especie especie = Especie::Outra;
    QStringView chave;
    BuscaItem busca;
    QStringView fornecedor;
    QVariant banco;
    QStringView agencia, digitoAgencia;
    QVariant conta;
    QStringView digitoConta;
    double valorDocumento = 0;
    double valorPagamento = 0;
    // Whether the answer at 376 is one that this record's type accepts: "17" or "22" for type "1",
    // "52" for type "2".
    bool processar = false;
    QStringView codigos[5];
    QStringView tributo;
    DataCampo vencimento, pagamento;
    // Start of the payment date, which differs by kind; preenche needs it to report the positions
    // of a blank date.
    int pagamentoDe = 0;
};

QString LeitorUnibanco500::etiqueta() const
{
    return QStringLiteral("/*PRG #7973*/");
}

LeitorUnibanco500::Registro LeitorUnibanco500::registro(const CamposLinha& linha) const
{
    const auto txt = [&](int de, int ate, const QString& campo) { return linha.texto(de, ate, campo); };
    // Dates take six positions, so a start is enough: 378 reads 378 to 383. The year has two
    // digits, and the windowed rule picks its century.
    const auto data = [&](int de, const QString& campo, FormatoData formato) {
        return linha.data(de, de + 5, campo, formato, SeculoAno::Janela);
    };
    // Each code takes two positions. The starts are passed one by one because they are not evenly
    // spaced in any of the layouts.
    const auto codigos = [&](Registro& r, const int (&posicoes)[5]) {
        for (int i = 0; i < 5; ++i)
            r.codigos[i] = txt(posicoes[i], posicoes[i] + 1, nomeCodigo(i));
    };

    Registro r;
    // This layout carries no occurrence codes. They stay empty, so preenche cannot mark a type "1"
    // record as rejected.
    if (linha.trechoAparado(1, 1) == u"1") {
        r.especie = Especie::Tipo1;
        r.fornecedor = txt(165, 194, QStringLiteral("FORNECEDOR"));
        r.banco = linha.numero(215, 217, QStringLiteral("BANCO"));
        r.agencia = txt(195, 198, QStringLiteral("AGENCIA"));
        r.conta = linha.numero(199, 204, QStringLiteral("CONTA_CORRENTE"));
        r.digitoConta = txt(205, 205, QStringLiteral("DIGITO_CONTA_CORRENTE"));
        r.chave = txt(273, 282, QStringLiteral("NUMERO_PAGAMENTO"));
        const QStringView resposta = txt(376, 377, QStringLiteral("PROCESSAR"));
        r.processar = resposta == u"17" || resposta == u"22";
        r.pagamentoDe = 378;
        r.pagamento = data(378, QStringLiteral("DATA_PAGAMENTO"), FormatoData::DDMMAA);
        r.vencimento = data(399, QStringLiteral("DATA_VENCIMENTO"), FormatoData::DDMMAA);
        r.valorDocumento = linha.valor(405, 417, QStringLiteral("VALOR_DOCUMENTO"));
        r.valorPagamento = linha.valor(488, 500, QStringLiteral("VALOR_PAGAMENTO"));
        r.busca = BuscaItem::numerica(BuscaItem::Tabela::Titulo, r.chave);
        return r;
    }

    const QStringView especie = txt(65, 65, QStringLiteral("tipo de pagamento"));
    // The amount and the answer sit at the same positions for all type "2" kinds, so they are read
    // before the kind is known. The one amount fills both columns.
    r.valorDocumento = r.valorPagamento = linha.valor(66, 78, QStringLiteral("VALOR_PAGAMENTO"));
    r.processar = txt(376, 377, QStringLiteral("PROCESSAR")) == u"52";
    // The length test matters in the last case: an empty text is contained in every string, so a
    // blank position would otherwise count as an account payment. An unknown kind returns here
    // with no key and no lookup.
    if (especie == u"9")
        r.especie = Especie::Boleto;
    else if (especie == u"6")
        r.especie = Especie::Tributo;
    else if (especie.size() == 1 && QStringView(u"0123478").contains(especie))
        r.especie = Especie::Conta;
    else
        return r;

    if (r.especie == Especie::Tributo) {
        // The bank is not read from the line for a tax; it is the same constant that preenche
        // writes to CODIGO_BANCO.
        r.banco = 409.0;
        r.agencia = txt(2, 5, QStringLiteral("AGENCIA"));
        r.conta = linha.numero(6, 11, QStringLiteral("CONTA_CORRENTE"));
        r.digitoConta = txt(12, 12, QStringLiteral("DIGITO_CONTA_CORRENTE"));
        r.fornecedor = txt(13, 42, QStringLiteral("FORNECEDOR"));
        r.tributo = txt(334, 334, QStringLiteral("CAMPO_TOTAL"));
        r.pagamentoDe = 351;
        // One date serves as due date and payment date, and the year comes first. The text 050310
        // is 10 March here, but 5 March in an account record, which reads the same positions with
        // the day first.
        r.vencimento = r.pagamento = data(351, QStringLiteral("DATA_PAGAMENTO"), FormatoData::AAMMDD);
        r.chave = txt(357, 367, QStringLiteral("NUMERO_PAGAMENTO"));
        // The first three codes are adjacent, ending at 389; the last two start again at 400.
        codigos(r, {384, 386, 388, 400, 402});
    } else {
        r.banco = linha.numero(44, 47, QStringLiteral("BANCO"));
        r.fornecedor = txt(106, 135, QStringLiteral("FORNECEDOR"));
        r.vencimento = data(253, QStringLiteral("DATA_VENCIMENTO"), FormatoData::DDMMAA);
        if (r.especie == Especie::Conta) {
            r.agencia = txt(48, 51, QStringLiteral("AGENCIA"));
            r.digitoAgencia = txt(324, 324, QStringLiteral("DIGITO_AGENCIA"));
            r.conta = linha.numero(52, 61, QStringLiteral("CONTA_CORRENTE"));
            r.digitoConta = txt(325, 325, QStringLiteral("DIGITO_CONTA_CORRENTE"));
            r.chave = txt(79, 93, QStringLiteral("NUMERO_PAGAMENTO"));
            r.pagamentoDe = 351;
            r.pagamento = data(351, QStringLiteral("DATA_PAGAMENTO"), FormatoData::DDMMAA);
            codigos(r, {384, 386, 388, 400, 402});
        } else {
            // A bill has its payment date, key and codes in places of its own, and no account
            // fields are read.
            r.pagamentoDe = 100;
            r.pagamento = data(100, QStringLiteral("DATA_PAGAMENTO"), FormatoData::DDMMAA);
            r.chave = txt(231, 245, QStringLiteral("NUMERO_PAGAMENTO"));
            // The third code begins one position after the second one ends.
            codigos(r, {378, 380, 383, 385, 387});
        }
    }
    // Must follow the branches above, since each kind takes its key from a different position.
    r.busca = BuscaItem::numerica(BuscaItem::Tabela::Titulo, r.chave);
    return r;
}

LeitorRetorno::Acao LeitorUnibanco500::le(const CamposLinha& linha, BuscaItem& busca)
{
    // Other lines are skipped, a trailer included. This reader does not end the loop itself, so
    // reading goes on to the last line.
    const QStringView tipo = linha.trechoAparado(1, 1);
    if (tipo != u"1" && tipo != u"2")
        return Acao::Ignora;
    busca = registro(linha).busca;
    return Acao::Conta;
}

bool LeitorUnibanco500::preenche(const CamposLinha& linha, int, const BuscaItem&, const ItemEncontrado* item,
                                 EstadoTela&, ValoresLinha& v)
{
    // No item, no row: this covers both a key that was not found and a record that asked for no
    // lookup.
    if (!item)
        return false;
    const Registro r = registro(linha);

    v.texto(C::FORNECEDOR, r.fornecedor);
    v.numero(C::BANCO, r.banco);
    // Each case sets the account columns before CAMPO_TOTAL, because the summary is built from the
    // text those columns then hold.
    switch (r.especie) {
    case Especie::Tipo1:
        v.texto(C::AGENCIA, r.agencia);
        v.numero(C::CONTA_CORRENTE, r.conta);
        v.texto(C::DIGITO_CONTA_CORRENTE, r.digitoConta);
        // The result has the shape bank/branch/account-digit/supplier.
        v.texto(C::CAMPO_TOTAL, v.textoColuna(C::BANCO) + u'/' + v.textoColuna(C::AGENCIA) + u'/'
                                    + v.textoColuna(C::CONTA_CORRENTE) + u'-' + v.textoColuna(C::DIGITO_CONTA_CORRENTE)
                                    + u'/' + v.textoColuna(C::FORNECEDOR));
        break;
    case Especie::Conta:
        v.texto(C::AGENCIA, r.agencia);
        v.texto(C::DIGITO_AGENCIA, r.digitoAgencia);
        v.numero(C::CONTA_CORRENTE, r.conta);
        v.texto(C::DIGITO_CONTA_CORRENTE, r.digitoConta);
        v.campoTotalConta();
        break;
    case Especie::Boleto:
        // A bill names no account, so these columns are emptied explicitly before the summary is
        // made.
        v.esvazia(C::AGENCIA);
        v.esvazia(C::CONTA_CORRENTE);
        v.esvazia(C::DIGITO_CONTA_CORRENTE);
        v.campoTotalBoleto();
        break;
    case Especie::Tributo:
        v.texto(C::AGENCIA, r.agencia);
        v.numero(C::CONTA_CORRENTE, r.conta);
        v.texto(C::DIGITO_CONTA_CORRENTE, r.digitoConta);
        // The tax type at 334 picks the label in the middle; a value other than "1" or "2" leaves
        // CAMPO_TOTAL unset.
        if (r.tributo == u"1")
            v.texto(C::CAMPO_TOTAL, v.textoColuna(C::BANCO) + QStringLiteral("/DARF/") + r.fornecedor.toString());
        else if (r.tributo == u"2")
            v.texto(C::CAMPO_TOTAL, v.textoColuna(C::BANCO) + QStringLiteral("/GPS/") + r.fornecedor.toString());
        break;
    case Especie::Outra:
        // Columns already set do no harm, as leRetorno clears the values before each row and
        // passes on only those accepted.
        return false;
    }
    v.texto(C::NUMERO_PAGAMENTO, r.chave);
    v.texto(C::TIPO, QStringLiteral("D"));
    v.numero(C::VALOR_DOCUMENTO, r.valorDocumento);
    v.numero(C::VALOR_PAGAMENTO, r.valorPagamento);
    v.numero(C::PROCESSAR, r.processar ? 1.0 : 0.0);
    v.numero(C::TIPO_DOCUMENTO, 0.0);
    v.esvazia(C::FORMA_PAGAMENTO);
    for (int i = 0; i < 5; ++i) {
        if (r.especie == Especie::Tipo1)
            v.esvazia(C::Coluna(C::IR1 + i));
        else
            v.texto(C::Coluna(C::IR1 + i), r.codigos[i]);
    }
    // The title number comes from the item found, not from the line.
    v.texto(C::NUMERO_TITULO, textoChave(item->sequencialTituloPagar));
    v.numero(C::ID_TITULO_PAGAR_MODALIDADE, item->idTituloPagarModalidade);
    v.data(C::DATA_VENCIMENTO, r.vencimento.data);

    if (r.pagamento.estado != DataCampo::Estado::Zeros) {
        // The first code outweighs the answer: a record with a code there is rejected even if
        // processar is true. With neither a code nor an accepted answer, status and payment date
        // stay unset.
        if (!r.codigos[0].isEmpty()) {
            v.texto(C::SITUACAO, QStringLiteral("REJEITADO"));
            v.esvazia(C::DATA_PAGAMENTO);
        } else if (r.processar) {
            // The date is checked only on this path, so a blank one is tolerated in a rejected or
            // unanswered record.
            if (r.pagamento.estado != DataCampo::Estado::Valida)
                linha.falha(QStringLiteral("DATA_PAGAMENTO"), r.pagamentoDe, r.pagamentoDe + 5,
                            QStringLiteral("a data de um pagamento confirmado está em branco"));
            v.texto(C::SITUACAO, QStringLiteral("OK"));
            v.data(C::DATA_PAGAMENTO, r.pagamento.data);
        }
    }
    v.numero(C::CODIGO_BANCO, 409.0);
    return true;
}

void LeitorUnibanco500::fim(EstadoTela& estado)
{
    // Enabled whatever the records held.
    estado.processaHabilitado = true;
}

} // namespace skorv::retorno
