#pragma once

#include <QDateTime>
#include <QString>

namespace skorv::db {
class MemDataSet;
} // namespace skorv::db

/// One row of the host's boleto-print data set. The boleto exports receive
/// the address of the host's variable holding the data set (any data set
/// with fields of these names) and read the rows by field name; they never
/// write them. Dates are date-time fields: their text carries the time of
/// day only when it is not midnight.
struct TBoletoNotaSaida {
    /// The number of the first boleto, as the user typed it; the same in every row.
    double numero_primeiro_boleto = 0;
    /// Key of the receivable title.
    double sequencial_titulo_receber = 0;
    QDateTime DATA_VENCIMENTO;
    QDateTime DATA_EMISSAO;
    QString NUMERO_TITULO;
    double VALOR = 0;
    /// Interest amount per day of delay.
    double MORA_DIARIA = 0;
    /// Daily interest rate as a fraction of the amount.
    double MORA = 0;
    /// CNPJ of the issuing company.
    QString CNPJ;
    /// Payer's name, a comma and the payer's formatted CNPJ.
    QString NOME_CGC_CLIENTE;
    QString RAZAO_SOCIAL;
    QString CNPJ_CLIENTE;
    /// Billing street and number (main address when none).
    QString ENDERECO;
    QString BAIRRO;
    QString CEP;
    QString CIDADE;
    QString UF;
    QString CODIGO_CLIENTE;
    QString CODIGO_REPRESENTANTE;
    /// Customer code, "/" and representative code.
    QString CODIGO_CLIENTE_REPRESENTANTE;
    double VALOR_DESCONTO = 0;
    QDateTime DATA_DESCONTO;
    /// Minimum boleto amount of the collection species.
    double VALOR_MINIMO_BOLETO = 0;
    /// Fee charged below that minimum.
    double TAXA_ADICIONAL = 0;
    QString observacao_especie;

    /// Declares the fields of the row on a data set and opens it empty.
    static void CriaCampos(skorv::db::MemDataSet& dados);
    /// Appends this row to a data set made by CriaCampos.
    void Acrescenta(skorv::db::MemDataSet& dados) const;
};
