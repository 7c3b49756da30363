/*
 * Deals the rows of the batch's item query into the lotes of its group query, in memory.
 * Construction reopens Q_Lote for the current payment and walks Q_Arquivo once, filing row numbers
 * under a pair of texts made from the two columns. Proximo steps through Q_Lote, makes the same
 * kind of pair from the group's values and takes the row list filed under it; ProximoItem then
 * walks that list by moving Q_Arquivo's current record. Item and group keys must follow the same
 * rules, or a lote comes out without its items.
 */
#include "remittance/cnab240/LotesDoHost.h"

#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/core/errors.h"
#include "platform/db/dataset.h"
#include "platform/db/query.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace remessa::cnab240 {

namespace {

using skorv::db::Field;
using skorv::db::FieldType;

bool numerico(const Field& campo)
{
    return campo.dataType() == FieldType::Integer || campo.dataType() == FieldType::LargeInt
        || campo.dataType() == FieldType::Float;
}

QString semBrancosFinais(QString texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto[n - 1] == u' ')
        --n;
    texto.truncate(n);
    return texto;
}

QString chaveDoNumero(double numero)
{
    // Seventeen significant digits tell any two different doubles apart, so numbers compare as
    // text without being merged by rounding.
    return QString::number(numero, 'g', 17);
}

// What the server compares of an item's column in "coluna = :valor":
// nothing for a null (an empty text reads as one), else the value in the
// form chaveDoValor gives a parameter.
std::optional<QString> chaveDoItem(const Field& campo)
{
    if (campo.isNull())
        return std::nullopt;
    if (numerico(campo))
        return chaveDoNumero(campo.asFloat());
    if (campo.blankPadded())
        return semBrancosFinais(campo.asString());
    return campo.asString();
}

// The same for the text bound to the parameter: the server reads it as the
// column's type. An empty text is bound as null and matches nothing.
std::optional<QString> chaveDoValor(const QString& valor, const Field& campo)
{
    if (valor.isEmpty())
        return std::nullopt;
    if (numerico(campo)) {
        bool ok = false;
        // The text goes through double and back so that spelling does not matter: " 007" becomes 7
        // and gets the key "7", the same as a numeric column holding 7.
        const double numero = valor.trimmed().toDouble(&ok);
        if (!ok)
            throw skorv::Exception(
                QStringLiteral("invalid input syntax for type numeric: \"%1\"").arg(valor));
        return chaveDoNumero(numero);
    }
    if (campo.blankPadded())
        return semBrancosFinais(valor);
    return valor;
}

} // namespace

// Q_Pagamento must already stand on the payment wanted, since its sequencial_pagamento becomes the
// parameter of Q_Lote. Distribui needs Q_Arquivo open as well.
LotesDoHost::LotesDoHost(TLotePagamentoEletronico& batch) : batch_(batch), grupo_(batch.Q_Lote)
{
    skorv::db::Query& lotes = batch_.Q_Lote;
    lotes.close();
    lotes.paramByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))
        .setAsFloat(batch_.Q_Pagamento.fieldByName(QStringLiteral("sequencial_pagamento")).asFloat());
    lotes.open();
    Distribui();
}

void LotesDoHost::Distribui()
{
    skorv::db::Query& itens = batch_.Q_Arquivo;
    // Both fields are kept because Proximo needs the columns' types to turn a group's text into a
    // key.
    modalidade_ = &itens.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"));
    finalidade_ = &itens.fieldByName(QStringLiteral("FINALIDADE_DOC"));
    // The rows of plain text columns are grouped by the server's bytes, and
    // each pair's key is made once.
    const auto textoSimples = [](const Field& f) {
        return (f.dataType() == FieldType::String || f.dataType() == FieldType::Memo) && !f.blankPadded();
    };
    const bool simples = textoSimples(*modalidade_) && textoSimples(*finalidade_);
    std::unordered_map<std::string, std::vector<int>> pares;
    std::string par;
    int linha = 0;
    // The counter moves on for every row, also for one that gets no key, so that it stays in step
    // with the record numbers of Q_Arquivo.
    for (itens.first(); !itens.eof(); itens.next(), ++linha) {
        std::string_view m, f;
        // A row with an empty value is left to chaveDoItem. It ends up in no lote, because
        // chaveDoValor gives no key for an empty text.
        if (simples && modalidade_->serverText(m) && finalidade_->serverText(f) && !m.empty() && !f.empty()) {
            par.assign(m);
            // The NUL keeps the two values apart: without it "1" with "23" and "12" with "3" would
            // both be filed under "123".
            par += '\0';
            par += f;
            pares[par].push_back(linha);
            continue;
        }
        auto modalidade = chaveDoItem(*modalidade_);
        auto finalidade = chaveDoItem(*finalidade_);
        if (modalidade && finalidade)
            itensPorChave_[{std::move(*modalidade), std::move(*finalidade)}].push_back(linha);
    }
    for (auto& [bytes, linhas] : pares) {
        const auto meio = bytes.find('\0');
        itensPorChave_.insert({QString::fromUtf8(bytes.data(), qsizetype(meio)),
                               QString::fromUtf8(bytes.data() + meio + 1, qsizetype(bytes.size() - meio - 1))},
                              std::move(linhas));
    }
}

bool LotesDoHost::Proximo(LoteCnab240& lote)
{
    skorv::db::Query& lotes = batch_.Q_Lote;
    if (primeiro_)
        lotes.first();
    else
        lotes.next();
    primeiro_ = false;
    if (lotes.eof())
        return false;
    lote.numero = int(grupo_.valor("numero_lote"));
    lote.modalidade = grupo_.aparado("modalidade_pagamento");
    lote.finalidade = grupo_.aparado("finalidade_doc");
    lote.quantidade = int(grupo_.valor("qtde_lotes"));

    // The previous lote's rows go first, so a group without a key or without a match yields no
    // items instead of repeating the old ones.
    itensDoLote_.clear();
    proximo_ = 0;
    const auto modalidade = chaveDoValor(grupo_.texto("modalidade_pagamento"), *modalidade_);
    const auto finalidade = chaveDoValor(grupo_.texto("finalidade_doc"), *finalidade_);
    if (modalidade && finalidade) {
        const auto it = itensPorChave_.constFind({*modalidade, *finalidade});
        if (it != itensPorChave_.constEnd())
            itensDoLote_ = *it;
    }
    // Row numbers count from 0 and records from 1: row 4 is record 5.
    if (!itensDoLote_.empty())
        batch_.Q_Arquivo.setRecNo(itensDoLote_.front() + 1);
    return true;
}

skorv::db::DataSet& LotesDoHost::Itens()
{
    return batch_.Q_Arquivo;
}

bool LotesDoHost::ProximoItem()
{
    if (proximo_ >= itensDoLote_.size())
        return false;
    // Proximo has already placed the first item. With rows 2 and 5 it goes to record 3, the first
    // call here stays there, the second moves to record 6, and the third returns false without
    // moving.
    if (proximo_ > 0)
        batch_.Q_Arquivo.setRecNo(itensDoLote_[proximo_] + 1);
    ++proximo_;
    return true;
}

int LotesDoHost::ItemLido() const
{
    // proximo_ is one ahead of the item being read; -1 means that ProximoItem has not yet
    // succeeded in this lote.
    return proximo_ > 0 ? itensDoLote_[proximo_ - 1] : -1;
}

} // namespace remessa::cnab240
