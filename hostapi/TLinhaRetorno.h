#pragma once

#include <QString>

namespace skorv::db {
class MemDataSet;
}

/// One result row of the host's return screen: the columns of its in-memory
/// data set, in the host's order. The readers fill these and nothing else.
struct TLinhaRetorno {
    enum Coluna : int {
        ID,
        SITUACAO,
        CGC,
        FORNECEDOR,
        BANCO,
        AGENCIA,
        DIGITO_AGENCIA,
        CONTA_CORRENTE,
        DIGITO_CONTA_CORRENTE,
        CAMPO_TOTAL,
        NUMERO_PAGAMENTO,
        VALOR_DOCUMENTO,
        VALOR_PAGAMENTO,
        TIPO_DOCUMENTO,
        FORMA_PAGAMENTO,
        DATA_VENCIMENTO,
        DATA_PAGAMENTO,
        IR1,
        IR2,
        IR3,
        IR4,
        IR5,
        NUMERO_TITULO,
        TIPO,
        CODIGO_BANCO,
        ID_TITULO_PAGAR_MODALIDADE,
        PROCESSAR,
        AGENDAMENTO,
        QuantidadeColunas
    };

    enum class Tipo { Texto, Numero, Data };

    struct Definicao {
        const char* nome;
        Tipo tipo;
        int tamanho;  ///< characters of a text column
    };

    static const Definicao& definicao(Coluna coluna);
    static QString nome(Coluna coluna) { return QString::fromLatin1(definicao(coluna).nome); }

    /// Adds the columns to a data set that has none yet.
    static void defineCampos(skorv::db::MemDataSet& dataSet);
};

// Text widths: a favoured party's name takes up to 40 characters (a bill of
// the Santander layout) and a title number up to 35 (the PAGFOR layout);
// the columns hold them whole.
inline constexpr TLinhaRetorno::Definicao kColunasLinhaRetorno[TLinhaRetorno::QuantidadeColunas] = {
    {"ID", TLinhaRetorno::Tipo::Numero, 0},
    {"SITUACAO", TLinhaRetorno::Tipo::Texto, 26},
    {"CGC", TLinhaRetorno::Tipo::Texto, 26},
    {"FORNECEDOR", TLinhaRetorno::Tipo::Texto, 40},
    {"BANCO", TLinhaRetorno::Tipo::Numero, 0},
    {"AGENCIA", TLinhaRetorno::Tipo::Texto, 26},
    {"DIGITO_AGENCIA", TLinhaRetorno::Tipo::Texto, 26},
    {"CONTA_CORRENTE", TLinhaRetorno::Tipo::Numero, 0},
    {"DIGITO_CONTA_CORRENTE", TLinhaRetorno::Tipo::Texto, 26},
    {"CAMPO_TOTAL", TLinhaRetorno::Tipo::Texto, 51},
    {"NUMERO_PAGAMENTO", TLinhaRetorno::Tipo::Texto, 26},
    {"VALOR_DOCUMENTO", TLinhaRetorno::Tipo::Numero, 0},
    {"VALOR_PAGAMENTO", TLinhaRetorno::Tipo::Numero, 0},
    {"TIPO_DOCUMENTO", TLinhaRetorno::Tipo::Numero, 0},
    {"FORMA_PAGAMENTO", TLinhaRetorno::Tipo::Numero, 0},
    {"DATA_VENCIMENTO", TLinhaRetorno::Tipo::Data, 0},
    {"DATA_PAGAMENTO", TLinhaRetorno::Tipo::Data, 0},
    {"IR1", TLinhaRetorno::Tipo::Texto, 26},
    {"IR2", TLinhaRetorno::Tipo::Texto, 26},
    {"IR3", TLinhaRetorno::Tipo::Texto, 26},
    {"IR4", TLinhaRetorno::Tipo::Texto, 26},
    {"IR5", TLinhaRetorno::Tipo::Texto, 26},
    {"NUMERO_TITULO", TLinhaRetorno::Tipo::Texto, 35},
    {"TIPO", TLinhaRetorno::Tipo::Texto, 1},
    {"CODIGO_BANCO", TLinhaRetorno::Tipo::Numero, 0},
    {"ID_TITULO_PAGAR_MODALIDADE", TLinhaRetorno::Tipo::Numero, 0},
    {"PROCESSAR", TLinhaRetorno::Tipo::Numero, 0},
    {"AGENDAMENTO", TLinhaRetorno::Tipo::Numero, 0},
};

inline const TLinhaRetorno::Definicao& TLinhaRetorno::definicao(Coluna coluna)
{
    return kColunasLinhaRetorno[coluna];
}
