/*
 * Finds the database items for a whole file with at most one statement per table, plus one query
 * for each tracking code that has a modality. localiza sorts the requested keys by table, runs the
 * statements and stores the rows in memory; encontrado then answers from memory alone, so it must
 * come after. Numeric keys are held as integers where possible and as text otherwise, and storing
 * and searching share the same test, so both go to the same table. The pointers handed out refer
 * to this object's own storage and last until the next localiza.
 */
#include "returns/LocalizadorBanco.h"

#include "platform/db/query.h"


namespace skorv::retorno {

namespace {

// The keys travel as one array parameter; the server reads the literal, so a
// key is never part of the statement's text.
QString listaNumeros(const QStringList& chaves)
{
    // Keys 12 and 345 become {12,345}.
    return u'{' + chaves.join(u',') + u'}';
}

QString listaTextos(const QStringList& textos)
{
    QStringList citados;
    citados.reserve(textos.size());
    for (QString t : textos) {
        // Backslashes must be doubled first; the other order would double those just put before
        // the quotes. The surrounding quotes keep commas and braces inside a text from being read
        // as part of the array.
        t.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        citados << u'"' + t + u'"';
    }
    return u'{' + citados.join(u',') + u'}';
}

// The key's text as the server sent it; a null key is an empty text.
std::string_view chaveDe(const skorv::db::Field& campo)
{
    // Only a view: guardaPrimeiro turns it into a number or a text of its own before the cursor
    // moves on.
    std::string_view texto;
    if (!campo.serverText(texto))
        texto = {};
    return texto;
}

unsigned unidade(QChar c)
{
    return c.unicode();
}

unsigned unidade(char c)
{
    return static_cast<unsigned char>(c);
}

// Accepts plain digits only, and writes the number only on success. Eighteen digits is the limit
// because any such number fits a qint64. A leading zero is refused, except in "0" itself, so that
// two different texts such as "7" and "07" never share one number.
template <typename Texto>
bool numeroDosDigitos(const Texto& chave, qint64& numero)
{
    const auto tamanho = chave.size();
    if (tamanho < 1 || tamanho > 18 || (tamanho > 1 && unidade(chave[0]) == '0'))
        return false;
    qint64 n = 0;
    for (decltype(chave.size()) i = 0; i < tamanho; ++i) {
        // The subtraction is unsigned, so a character below '0' wraps to a huge value and one
        // comparison rejects both sides.
        const unsigned digito = unidade(chave[i]) - '0';
        if (digito > 9)
            return false;
        n = n * 10 + digito;
    }
    numero = n;
    return true;
}

} // namespace

// The two overloads share one rule because the file's keys are UTF-16 and the server's are bytes;
// the same digits must give the same number.
bool numeroDaChave(QStringView chave, qint64& numero)
{
    return numeroDosDigitos(chave, numero);
}

bool numeroDaChave(std::string_view chave, qint64& numero)
{
    return numeroDosDigitos(chave, numero);
}

// All three go together: the tables hold positions in itens_, which mean nothing once it is
// emptied.
void LocalizadorBanco::ItensPorChave::limpa()
{
    itens_.clear();
    numeros_.clear();
    textos_.clear();
}

template <typename Chave>
void LocalizadorBanco::ItensPorChave::guardaNovo(QHash<Chave, qsizetype>& tabela, const Chave& chave,
                                                 ItemEncontrado&& item)
{
    // One look-up: the key's entry is made if it is new, and only then filled.
    const qsizetype antes = tabela.size();
    // The size tells whether the entry is new. If it did not grow, the key was already there and
    // the first item stays.
    qsizetype& posicao = tabela[chave];
    if (tabela.size() == antes)
        return;
    // Taken before the push, so it is the index the item is about to get. An index stays right
    // when the vector grows and moves its items, where a pointer would not.
    posicao = qsizetype(itens_.size());
    itens_.push_back(std::move(item));
}

void LocalizadorBanco::ItensPorChave::guardaPrimeiro(std::string_view chave, ItemEncontrado item)
{
    qint64 numero;
    if (numeroDaChave(chave, numero))
        guardaNovo(numeros_, numero, std::move(item));
    else
        guardaNovo(textos_, QString::fromUtf8(chave.data(), qsizetype(chave.size())), std::move(item));
}

const ItemEncontrado* LocalizadorBanco::ItensPorChave::encontra(const QString& chave) const
{
    qint64 numero;
    if (numeroDaChave(QStringView(chave), numero)) {
        const auto it = numeros_.constFind(numero);
        return it == numeros_.constEnd() ? nullptr : &itens_[size_t(it.value())];
    }
    const auto it = textos_.constFind(chave);
    return it == textos_.constEnd() ? nullptr : &itens_[size_t(it.value())];
}

// The tag brings its own trailing space, so an empty one leaves the statement without a gap.
LocalizadorBanco::LocalizadorBanco(const QString& etiqueta, skorv::db::Query& localizaPagamento)
    : etiqueta_(etiqueta.isEmpty() ? QString() : etiqueta + u' '), localizaPagamento_(localizaPagamento)
{
}

void LocalizadorBanco::localiza(const std::vector<BuscaItem>& buscas)
{
    titulos_.limpa();
    transferencias_.limpa();
    rastreamentos_.clear();
    // A key that repeats costs the server nothing more: no need to weed them out.
    QStringList chaves[4];
    // The table's enumeration value is the index here, so the values of searchable tables must
    // stay below 4.
    for (const BuscaItem& b : buscas)
        if (b.tabela != BuscaItem::Tabela::Nenhuma)
            chaves[int(b.tabela)] << b.chave;
    if (!chaves[int(BuscaItem::Tabela::Titulo)].isEmpty())
        localizaTitulos(chaves[int(BuscaItem::Tabela::Titulo)]);
    if (!chaves[int(BuscaItem::Tabela::Transferencia)].isEmpty())
        localizaTransferencias(chaves[int(BuscaItem::Tabela::Transferencia)]);
    if (!chaves[int(BuscaItem::Tabela::Rastreamento)].isEmpty())
        localizaRastreamentos(chaves[int(BuscaItem::Tabela::Rastreamento)]);
}

// A null result stands for both a key not found and a lookup that asked for nothing.
const ItemEncontrado* LocalizadorBanco::encontrado(const BuscaItem& busca) const
{
    switch (busca.tabela) {
    case BuscaItem::Tabela::Titulo:
        return titulos_.encontra(busca.chave);
    case BuscaItem::Tabela::Transferencia:
        return transferencias_.encontra(busca.chave);
    case BuscaItem::Tabela::Rastreamento: {
        const auto it = rastreamentos_.constFind(busca.chave);
        return it == rastreamentos_.constEnd() ? nullptr : &it.value();
    }
    case BuscaItem::Tabela::Nenhuma:
        break;
    }
    return nullptr;
}

void LocalizadorBanco::localizaTitulos(const QStringList& chaves)
{
    skorv::db::Query q;
    // The double cast gives the key as whole digits without decimals, the form numeroDaChave
    // reads. The null test is spelled out because a comparison with null is not true and would
    // drop those rows.
    q.setSql({
        QStringLiteral("SELECT %1CAST(CAST(SEQUENCIAL_ITEM_PAGAMENTO AS numeric(38,0)) AS varchar(40)) AS CHAVE,")
            .arg(etiqueta_),
        QStringLiteral("       SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE"),
        QStringLiteral("  FROM SKORV_FIN.ITEM_PAGAMENTO_ELETRONICO"),
        QStringLiteral(" WHERE SEQUENCIAL_ITEM_PAGAMENTO = ANY (CAST(:sequencial AS numeric[]))"),
        QStringLiteral("   AND (retorno <> 'O' or retorno is null)"),
    });
    q.paramByName(QStringLiteral("sequencial")).setAsString(listaNumeros(chaves));
    q.open();
    titulos_.reserva(q.recordCount());
    // The fields are fetched by name once; the same references then give each row's values as the
    // cursor moves.
    skorv::db::Field& chave = q.fieldByName(QStringLiteral("CHAVE"));
    skorv::db::Field& titulo = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    skorv::db::Field& modalidade = q.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"));
    for (; !q.eof(); q.next())
        titulos_.guardaPrimeiro(chaveDe(chave), ItemEncontrado{titulo.value(), modalidade.value(), {}});
}

void LocalizadorBanco::localizaTransferencias(const QStringList& chaves)
{
    skorv::db::Query q;
    q.setSql({
        QStringLiteral("SELECT %1CAST(CAST(ID_ITEM_PAGAMENTO_TRANSF AS numeric(38,0)) AS varchar(40)) AS CHAVE")
            .arg(etiqueta_),
        QStringLiteral("  FROM SKORV_FIN.ITEM_PAGAMENTO_TRANSFERENCIA"),
        QStringLiteral(" WHERE ID_ITEM_PAGAMENTO_TRANSF = ANY (CAST(:sequencial AS numeric[]))"),
        QStringLiteral("   AND (retorno <> 'O' or retorno is null)"),
    });
    q.paramByName(QStringLiteral("sequencial")).setAsString(listaNumeros(chaves));
    q.open();
    skorv::db::Field& chave = q.fieldByName(QStringLiteral("CHAVE"));
    // Only existence matters for a transfer: the stored item is empty, and a non-null pointer is
    // the answer.
    for (; !q.eof(); q.next())
        transferencias_.guardaPrimeiro(chaveDe(chave), ItemEncontrado{});
}

void LocalizadorBanco::localizaRastreamentos(const QStringList& codigos)
{
    skorv::db::Query q;
    q.setSql({
        QStringLiteral("SELECT %1CODIGO_RASTREAMENTO, ID_TITULO_PAGAR_MODALIDADE").arg(etiqueta_),
        QStringLiteral("  FROM SKORV_FIN.TITULO_PAGAR_MODALIDADE"),
        QStringLiteral(" WHERE CODIGO_RASTREAMENTO = ANY (CAST(:codigo_rastreamento AS varchar[]))"),
    });
    q.paramByName(QStringLiteral("codigo_rastreamento")).setAsString(listaTextos(codigos));
    q.open();
    skorv::db::Field& codigo = q.fieldByName(QStringLiteral("CODIGO_RASTREAMENTO"));
    skorv::db::Field& modalidade = q.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"));
    for (; !q.eof(); q.next()) {
        const QString k = codigo.asString();
        // The first row of a repeated code wins, as in the other two lookups.
        if (!rastreamentos_.contains(k))
            rastreamentos_.insert(k, ItemEncontrado{{}, modalidade.value(), {}});
    }

    // The batch item that pays each modality row found, through the host's query.
    for (ItemEncontrado& item : rastreamentos_) {
        // Without a modality there is nothing to search by, so the item keeps a null batch number.
        if (item.idTituloPagarModalidade.isNull())
            continue;
        // The query belongs to the caller and is reused for each item, so it is closed before its
        // parameter changes and closed again after its value is copied out.
        localizaPagamento_.close();
        localizaPagamento_.paramByName(QStringLiteral("id_titulo_pagar_modalidade"))
            .setAsFloat(item.idTituloPagarModalidade.toDouble());
        localizaPagamento_.open();
        if (!localizaPagamento_.isEmpty())
            item.sequencialItemPagamento
                = localizaPagamento_.fieldByName(QStringLiteral("sequencial_item_pagamento")).value();
        localizaPagamento_.close();
    }
}

} // namespace skorv::retorno
