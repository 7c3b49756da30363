#pragma once

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// Text and check-digit routines shared by both libraries. None touches the
// database or keeps state. A "blank" is the space character only.

/// The text without trailing and then leading blanks.
QString RetiraEspacos(const QString& texto);
/// The text without leading blanks; inner blanks stay.
QString RetiraEspacosEsquerda(const QString& texto);
/// The text without trailing blanks.
QString RetiraEspacosDireita(const QString& texto);

/// The character repeated; empty for a count of 0 or less.
QString ReplicaCaractere(QChar caractere, int quantidade);

/// Zeros for (largura - length of the untrimmed text), then the trimmed text.
/// Never cuts a text that is already as long as largura.
QString CompletaZerosEsquerda(const QString& texto, int largura);
/// The same with blanks as the pad.
QString CompletaBrancosEsquerda(const QString& texto, int largura);

/// The characters "0" to "9" of the text, in order.
QString SomenteNumeros(const QString& texto);
QString SomenteNumeros(QStringView texto);
/// That many blanks; empty for 0 or less.
QString Espacos(int quantidade);
/// "Janeiro" .. "Dezembro" for 1 .. 12; empty text outside that range.
QString NomeMes(int mes);

/// The parts of a date-time, as seven unsigned 16-bit numbers.
struct DataHoraDecomposta {
    quint16 ano = 0;
    quint16 mes = 0;
    quint16 dia = 0;
    quint16 hora = 0;
    quint16 minuto = 0;
    quint16 segundo = 0;
    quint16 milissegundo = 0;
};
DataHoraDecomposta DecompoeDataHora(const QDateTime& dataHora);

/// One character for one: accented letters to plain letters, quotes and a few
/// signs to a blank; everything else stays (Ü, ü, ð and š included).
QString RetiraAcentos(const QString& texto);
/// RetiraAcentos of one character.
char16_t SemAcento(char16_t c);

/// The digits of the text as a number, zero-filled to at least 15 places.
QString FormataDigitos15(const QString& texto);
/// The digits of the text as a number, zero-filled to at least 8 places.
QString FormataDigitos8(const QString& texto);

/// Every occurrence of `de` replaced by `para`.
QString TrocaCaractere(const QString& texto, QChar de, QChar para);

/// Whether position 5 of a 44-digit boleto barcode holds its modulo-11 check
/// digit. Every character must be a digit (EInvalidInteger otherwise);
/// positions missing at the end count as 0.
bool ValidaCodigoBarras(const QString& codigo);

/// The modulo-11 check digit (1 to 9) of a boleto barcode, position 5 left
/// out. The text is trimmed, cut or right-padded with "0" to 44 characters; a
/// character that is not a digit counts as 0, so this never fails.
int DigitoCodigoBarras(const QString& codigo);

/// Whether the three field check digits (positions 10, 21 and 32) of a
/// 47-digit typeable line are right. Every character must be a digit
/// (EInvalidInteger otherwise).
bool ValidaLinhaDigitavel(const QString& linha);

/// Check digit of a number of up to 7 digits with weights 2,7,6,5,4,3,2, as
/// text ("0" to "10"). A character that is not a digit raises EInvalidInteger.
QString DigitoModulo11Base7(const QString& texto);

/// Check digit of a digit string by modulus 10 or 11 (0 for any other
/// modulus). Characters that are not digits are skipped.
int DigitoModulo10ou11(const QString& texto, int modulo);

/// The value rounded to `casas` decimal places; an exact half of the scaled
/// binary value goes to the even neighbour.
double ArredondaDecimais(quint8 casas, double valor);

/// The value cut toward zero to `casas` decimal places. The scaled value is
/// first rounded to 9 decimal places, so that an amount that has exactly
/// that many decimals (0.57, whose binary form scales to 56.999...) is not
/// cut one unit below.
double TruncaDecimais(quint8 casas, double valor);
