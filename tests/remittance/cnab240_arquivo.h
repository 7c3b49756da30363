#pragma once

#include "platform/core/fixedwidth.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>

// Reading a written CNAB 240 payment file back in the tests: where two files
// first differ, and whether the trailers' counts and totals agree with the
// records they close.
namespace cnab240_teste {

using skorv::fixedwidth::Field;

/// The layout a line follows, given the modality of the lote it is in.
using LeiauteDaLinha = std::function<std::span<const Field>(const QByteArray& linha, const QString& modalidade)>;

struct Montante {
    int inicio;
    int tamanho;
};

/// How a bank's file keeps its lote totals: where a detail line of a lote of
/// the modality carries the amount that its lote trailer sums (if it does),
/// where that trailer keeps the sum, and whether the records of one item share
/// their sequence number.
struct Totais {
    std::function<std::optional<Montante>(const QByteArray& linha, const QString& modalidade)> detalhe;
    std::function<Montante(const QString& modalidade)> trailerLote;
    bool mesmaSequenciaPorItem = false;
};

/// A segment J-52 (segment "J" with "52" at positions 18-19).
bool SegmentoJ52(const QByteArray& linha);

/// Empty when the files are the same bytes; otherwise the first record that
/// differs, its first differing column and the field there.
QString Diferenca(const QByteArray& esperado, const QByteArray& obtido, const LeiauteDaLinha& leiaute);

/// What the file's structure shows, one message per fault: a line that is not
/// 240 bytes or not ended by CR LF, lote numbers, the sequence of the detail
/// records, the lote trailers' record counts and amounts, the file trailer's
/// counts.
QStringList FalhasEstrutura(const QByteArray& arquivo, const Totais& totais);

} // namespace cnab240_teste
