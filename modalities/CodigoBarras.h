#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace skorv::db {
enum class FieldType;
}

namespace skorv::modalidades {

/// A collection barcode taken apart (bills and taxes): the barcode, the four
/// blocks of its typeable line with their check digits, the due date it
/// holds (invalid when none) and its value.
struct TCodBarFEBRABAN {
    QString codigoBarra;
    QString linhaDigitavelBloco1;
    QString linhaDigitavelBloco2;
    QString linhaDigitavelBloco3;
    QString linhaDigitavelBloco4;
    QDate DataVencimento;
    double Valor = 0;
};

/// The refusal of a barcode (or typeable line) typed or read on a boleto
/// page, or an empty text when it is sound: its count of digits, then its
/// check digits.
QString RecusaCodigo(const QString& texto, bool linhaDigitavel);

/// The 44-digit barcode a 47-digit typeable line stands for; no check is made.
QString LinhaDigitavelParaCodigoBarra(const QString& linha);

/// The due date a collection barcode holds (year, month and day at 20-27,
/// at 24-31 for segment "6"), when it is a date on or after `emissao`;
/// invalid otherwise.
QDate VencimentoCodBarFEBRABAN(const QString& codigo, const QDate& emissao);

/// Whether a barcode of exactly 44 characters holds a usable due date.
bool CodBarTemVencimento(const QString& codigo, const QDate& emissao);

/// Takes a collection barcode apart. A refusal leaves the result untouched
/// and answers its message.
QString DecompoeCodBarFEBRABAN(const QString& codigo, const QDate& emissao, TCodBarFEBRABAN& resultado);

/// The check digit of a block of a collection line (modulus 10 when the
/// third digit of block 1 is 6 or 7, else 11).
int ModuloDoBloco(const QString& bloco1);

/// One field of a barcode layout, in the order of the split.
struct CampoLeiaute {
    QString nome;
    int posicao = 1;
    int tamanho = 0;
};

/// What one column of the modality row receives from a split.
struct ValorCampo {
    QString nome;
    QVariant valor;
};

/// Splits a barcode or typeable line by a layout. The pieces of a column
/// named more than once are joined in layout order and converted once:
/// VALOR_DOCUMENTO as the digits over 100, any other number column as the
/// digits read as a number, a date as dd/mm/yyyy, text as it stands.
/// `tipo` answers the type of a column, false when the row has no such
/// column. Raises the platform's conversion error for a piece that does
/// not convert, and an error naming a field that is not a column, before
/// anything is answered: all or nothing.
QList<ValorCampo> DivideCodigo(const QString& texto, const QList<CampoLeiaute>& leiaute,
                               const std::function<bool(const QString& nome, db::FieldType& tipo)>& tipo);

/// The text of a number in the barcode-field grid ("0.##", "." as the
/// decimal point under any locale), and back.
QString TextoNumeroGrade(double valor);
double NumeroDaGrade(const QString& texto);

} // namespace skorv::modalidades
