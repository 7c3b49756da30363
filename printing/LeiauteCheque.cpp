/*
 * Reads a bank's cheque layout from the current row of a data set and checks it before use. Le
 * fills the members through a table of column names and does not judge them; verifica throws for
 * an unusable layout, including the all-zero one that Le returns without a row.
 */
#include "printing/LeiauteCheque.h"

#include "platform/core/errors.h"
#include "platform/db/dataset.h"

namespace {

struct Coluna {
    const char* nome;
    int LeiauteCheque::*membro;
};

// The names must match the data set's columns. A member without an entry here keeps its default of
// 0.
constexpr Coluna colunas[] = {
    {"IMPRESSAO_OITAVOS", &LeiauteCheque::IMPRESSAO_OITAVOS},
    {"LARGURA", &LeiauteCheque::LARGURA},
    {"QUANTIDADE_CHEQUES", &LeiauteCheque::QUANTIDADE_CHEQUES},
    {"QUANTIDADE_LINHAS", &LeiauteCheque::QUANTIDADE_LINHAS},
    {"LINHA_VALOR", &LeiauteCheque::LINHA_VALOR},
    {"COLUNA_VALOR", &LeiauteCheque::COLUNA_VALOR},
    {"LINHA_EXTENSO1", &LeiauteCheque::LINHA_EXTENSO1},
    {"COLUNA_EXTENSO1", &LeiauteCheque::COLUNA_EXTENSO1},
    {"LINHA_EXTENSO2", &LeiauteCheque::LINHA_EXTENSO2},
    {"COLUNA_EXTENSO2", &LeiauteCheque::COLUNA_EXTENSO2},
    {"LINHA_NOMINAL", &LeiauteCheque::LINHA_NOMINAL},
    {"COLUNA_NOMINAL", &LeiauteCheque::COLUNA_NOMINAL},
    {"LINHA_DATA", &LeiauteCheque::LINHA_DATA},
    {"COLUNA_DATA", &LeiauteCheque::COLUNA_DATA},
    {"LINHA_ANO", &LeiauteCheque::LINHA_ANO},
    {"COLUNA_ANO", &LeiauteCheque::COLUNA_ANO},
};

} // namespace

LeiauteCheque LeiauteCheque::Le(skorv::db::DataSet& banco)
{
    LeiauteCheque l;
    // The order matters: isEmpty() is not asked of a closed data set.
    if (!banco.active() || banco.isEmpty())
        return l;
    for (const Coluna& c : colunas)
        l.*c.membro = int(banco.fieldByName(QString::fromLatin1(c.nome)).asInteger());
    return l;
}

void LeiauteCheque::verifica() const
{
    if (!valido())
        throw skorv::Exception(QStringLiteral("Layout de impressão de cheque do banco inválido."));
}
