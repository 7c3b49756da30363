#pragma once

#include "remittance/Texto1252.h"
#include "remittance/ValoresItem.h"

#include <QDate>
#include <QString>

class ItemRemessa;

// Values that several CNAB 240 writers put into their records. The record's
// layout pads every value; these only build it.
namespace remessa::cnab240 {

/// cents(v) as the number a record field takes (Registro240 writes its digits).
qint64 EmCentavos(double valor);

/// DDMMYYYY of a date the run itself knows (payment date, today).
QString Data(const QDate& data);
Texto1252 Data1252(const QDate& data);
/// DDMMYYYY of a date of the item column `coluna` that the record must
/// carry. An item without it is refused (skorv::Exception with
/// DataNaoInformada): a date of 30/12/1899 never goes to the bank.
QString Data(const QDate& data, const char* coluna);
Texto1252 Data(const ItemRemessa& item, const char* coluna);

/// A name or free text of a record: its first n characters, accents removed,
/// then upper-cased (the record pads it). Accents go first so that "Ação"
/// becomes "ACAO" and not "AcAO". A record field takes it as it is and does
/// the work while it copies the characters; anywhere else it becomes that
/// text.
struct TextoDeCampo {
    QString texto;
    int largura;
    operator QString() const;
};
TextoDeCampo Texto(const QString& texto, int largura);
/// The same of a value in the file's code page: MaiusculasSemAcentos(texto,
/// largura), which a record field does while it copies the bytes.
struct TextoDeCampo1252 {
    Texto1252 texto;
    int largura;
    operator Texto1252() const;
};
TextoDeCampo1252 Texto(const Texto1252& texto, int largura);

/// A numeric code column (bank, agency, item key) as its digits; empty when
/// null.
QString Inteiro(const ItemRemessa& item, const char* coluna);

/// "1" for a person ("F"), "2" for anything else.
QString TipoInscricao(const QString& tipoPessoa);
Texto1252 TipoInscricao(const Texto1252& tipoPessoa);

/// L(N(x), n): the first n digits of the text.
QString Digitos(const QString& texto, int n);
Texto1252 Digitos(const Texto1252& texto, int n);

/// The letters A to Z and a to z and the digits of the text, in order.
QString SomenteAlfanumericos(const QString& texto);

/// The company's own reference of an item: its kind and key, T("D" + key).
Texto1252 SeuNumero(const ItemRemessa& item);

/// The 44 characters of a boleto's barcode as the payment segment J carries
/// it. With `valor_documento` filled: the bank, "9", the stored check digit
/// and due factor, the document value and the free field. Without it the
/// due factor comes from the due date in `colunaVencimento` (one factor
/// routine, restarting at 1000 after 9999; an item without that date is
/// refused as Data refuses it), the value from `VALOR_BRUTO`, and position 5
/// gets the barcode's own check digit.
Texto1252 CodigoBarras(const ItemRemessa& item, const char* colunaVencimento);

/// The tax paid as a share of the gross revenue of a DARF Simples, in
/// hundredths of a per cent, a half rounded to the even neighbour. A revenue
/// of 0 has no share: it raises an error naming the field.
QString PercentualReceitaBruta(double valor, double receitaBruta);

/// The additions and deductions of an item as the FEBRABAN records compute
/// them: every expense, fee, late charge and fine is added; the rebate, the
/// discount valid on the payment date and the daily discount until the
/// original due date (counted from today, while today is before it) are
/// deducted. A percentage discount ("P") is that share of VALOR_BRUTO.
/// Transfers carry neither.
struct Valores240 {
    double acrescimos = 0;
    double deducoes = 0;
};
Valores240 ValoresFebraban(const ItemRemessa& item, const QDate& dataPagamento, const QDate& hoje);

/// The discount of an item as an amount: DESCONTO itself, or that share of
/// VALOR_BRUTO when it is a percentage ("P").
double DescontoEmValor(const ItemRemessa& item);

} // namespace remessa::cnab240
