#pragma once

#include "boleto/BolTipos.h"
#include "platform/core/fixedwidth.h"
#include "platform/core/money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Pieces shared by the collection file layouts of the bank rules.
namespace skorv::boleto::arquivos {

// The trailer of the 400-character remittances: the number of lines.
inline constexpr int kRegistro400 = 400;
inline constexpr fixedwidth::Field kTrailer400[] = {
    fixedwidth::literal("TipoRegistro", 1, "9"),
    fixedwidth::blanks(2, 393),
    fixedwidth::numeric("Sequencial", 395, 6),
};
static_assert(fixedwidth::isContiguous(kTrailer400, kRegistro400));

// A field's text as every layout takes it: FormatarTexto before the fitting.
QString T(const QString& texto);

// Dates as the layouts write them; a date that is not set is 30/12/1899.
QString ddmmyy(const QDate& data);
QString ddmmyyyy(const QDate& data);
QString hhmmss(const QDateTime& momento);

// "01" individual (CPF), "02" company (CNPJ), "03" other.
QString CodigoInscricao(TTipoInscricao tipo);

// The instruction lines as one text, each line break two blanks.
QString InstrucoesEmUmaLinha(const QStringList& instrucoes);

// The readers' errors name the line: a record of the wrong length, a field
// that holds no number or no date, a segment the layout does not know.
[[noreturn]] void RecusaLinha(int linha, const QString& motivo);

// One line of a return file, numbered from 1, checked for its record length
// when it is taken. Fields are cut at positions counted from 1, inclusive.
class LinhaRetorno {
public:
    LinhaRetorno(const QString& texto, int numero, int tamanhoRegistro);

    int numero() const { return numero_; }
    const QString& texto() const { return texto_; }

    // The characters as they stand.
    QString campo(int primeira, int ultima) const;
    // Digits only; anything else raises EConvertError naming the field.
    qint64 numeroInteiro(int primeira, int ultima, const char* nome) const;
    // As numeroInteiro after trimming blanks.
    qint64 numeroAparado(int primeira, int ultima, const char* nome) const;
    // An amount written in cents.
    money::Currency valor(int primeira, int ultima, const char* nome) const;
    money::Currency valorAparado(int primeira, int ultima, const char* nome) const;
    // ddmmyy (years above 69 are 19yy, the others 20yy) or ddmmyyyy by the
    // width of the field; a date that does not exist raises EConvertError.
    QDate data(int primeira, int ultima, const char* nome) const;
    // As data, but all zeros or all blanks mean "no date" (a null QDate).
    QDate dataOpcional(int primeira, int ultima, const char* nome) const;

private:
    [[noreturn]] void recusaCampo(int primeira, int ultima, const char* nome, const QString& oQue) const;
    QString texto_;
    int numero_;
};

} // namespace skorv::boleto::arquivos
