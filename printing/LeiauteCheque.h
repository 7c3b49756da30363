#pragma once

namespace skorv::db {
class DataSet;
} // namespace skorv::db

/// The cheque layout of a bank (columns of SKORV_FIN.BANCO): print lines and
/// character columns of each field of a cheque face, the width of one
/// cheque, the cheques side by side on a sheet and the lines of a sheet.
struct LeiauteCheque {
    int IMPRESSAO_OITAVOS = 0;
    int LARGURA = 0;
    int QUANTIDADE_CHEQUES = 0;
    int QUANTIDADE_LINHAS = 0;
    int LINHA_VALOR = 0;
    int COLUNA_VALOR = 0;
    int LINHA_EXTENSO1 = 0;
    int COLUNA_EXTENSO1 = 0;
    int LINHA_EXTENSO2 = 0;
    int COLUNA_EXTENSO2 = 0;
    int LINHA_NOMINAL = 0;
    int COLUNA_NOMINAL = 0;
    int LINHA_DATA = 0;
    int COLUNA_DATA = 0;
    int LINHA_ANO = 0;
    int COLUNA_ANO = 0;

    /// The layout of the bank row that the data set stands on; all zero
    /// when it stands on none.
    static LeiauteCheque Le(skorv::db::DataSet& banco);
    /// At least one cheque a sheet, with a width and lines.
    bool valido() const { return QUANTIDADE_CHEQUES >= 1 && LARGURA > 0 && QUANTIDADE_LINHAS > 0; }
    /// Raises "Layout de impressão de cheque do banco inválido." unless valid.
    void verifica() const;
};
