#pragma once

#include <QDate>
#include <QString>

class ItemRemessa;

/// What the amount rules of the remittance writers read of one item.
struct DadosValoresItem {
    bool titulo = true; ///< a payable title ("D"); transfers carry no extras
    double despesas = 0;
    double multa = 0;
    double valorMora = 0;
    double moraDiaria = 0;
    double abatimento = 0;
    double desconto = 0;
    double descontoDiario = 0;
    double valorBruto = 0;
    double diasAtraso = 0;
    QString tipoDesconto;          ///< "P": desconto is a percentage of valorBruto (read when desconto is not 0)
    QDate dataDesconto1;           ///< last day of the discount
    QDate dataVencimentoOriginal;
};

/// How a percentage discount is computed; the banks' writers differ in the
/// order of the operations, which can move a result by a cent at a half.
enum class OrdemPercentual {
    ValorVezesPercentual, ///< desconto x valorBruto / 100
    PercentualVezesValor, ///< desconto / 100 x valorBruto
};

/// The parts that turn the gross amount of an item into the amount the bank
/// is told to collect: additions (expenses and the late part) and deductions
/// (rebate and discount).
struct ValoresItem {
    double despesa = 0;
    double mora = 0;
    double abatimento = 0;
    double desconto = 0;

    double acrescimos() const { return despesa + mora; }
    double deducoes() const { return abatimento + desconto; }
};

/// The daily discount: `descontoDiario` for each day from today (the sending
/// day) to the original due date, as the banks' manuals count it. Never below
/// 0: a batch made on or after that date, or a negative rate, earns none, so
/// no discount ever raises the amount paid.
double DescontoDiario(double descontoDiario, const QDate& vencimentoOriginal, const QDate& hoje);

/// The amount rules shared by the banks' own layouts; the daily discount's
/// condition looks at the payment date, its amount at today (DescontoDiario).
ValoresItem CalculaValoresItem(const DadosValoresItem& item, const QDate& dataPagamento, const QDate& hoje,
                               OrdemPercentual ordem = OrdemPercentual::ValorVezesPercentual);

/// The amount fields of the current item ("D" is a payable title).
DadosValoresItem LeDadosValoresItem(const ItemRemessa& item);
