#pragma once

#include "remittance/Texto1252.h"

#include <QDate>
#include <QString>
#include <QTime>

// The field notation shared by every remittance writer. None of these cuts a
// value: a value longer than its field is written whole and the file check
// then rejects the line, so a wrong value never hides behind a truncation.

/// Z(x, n): "0" put in front until the text has n characters.
QString ZerosEsquerda(const QString& texto, int largura);
/// B(x, n): blanks appended until the text has n characters.
QString EspacosDireita(const QString& texto, int largura);

namespace remessa {

/// U(x): only the letters a to z turned to upper case.
QString MaiusculasAZ(const QString& texto);

/// A name or free text of a record: the first n characters, accents removed,
/// then upper-cased and blank-filled to n. Accents go first so that "Ação"
/// becomes "ACAO" and not "AcAO".
QString Texto(const QString& texto, int largura);

/// The amount in whole cents as digits (a leading "-" when negative).
QString Centavos(double valor);
/// Z(cents(v), n).
QString Valor(double valor, int largura);

/// The first 10 characters of a title number without their first "-" and
/// then their first "/", as document numbers are sent.
QString NumeroDocumento(const QString& numeroTitulo);
Texto1252 NumeroDocumento(const Texto1252& numeroTitulo);

/// A whole count written without decimals.
QString Contagem(double contador, int largura);

/// The refusal of an item that lacks a date its record must carry, naming
/// the item column: "Data não informada: " + the column in upper case.
QString DataNaoInformada(const char* coluna);

QString DDMMYYYY(const QDate& data);
QString YYYYMMDD(const QDate& data);
QString DDMMYY(const QDate& data);
QString YYMMDD(const QDate& data);
QString HHNNSS(const QTime& hora);

} // namespace remessa
