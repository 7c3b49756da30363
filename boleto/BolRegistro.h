#pragma once

#include "platform/core/errors.h"

#include <QString>
#include <QStringList>

namespace skorv::boleto {

class TBolTitulo;
class TBolCobranca;

// The published operations of one bank-rule class. The rules keep no state,
// so a class is its table of operations; an operation left empty counts as
// one the class does not publish.
struct TBolBancoClasse {
    QString (*GetNomeBanco)() = nullptr;
    QString (*GetCampoLivreCodigoBarra)(const TBolTitulo& ATitulo) = nullptr;
    QString (*CalcularDigitoNossoNumero)(const TBolTitulo& ATitulo) = nullptr;
    void (*FormatarBoleto)(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                           QString& ANossoNumero, QString& ACarteira, QString& AEspecieDocumento,
                           QString& AUsoBanco) = nullptr;
    bool (*LerRetorno)(TBolCobranca& ACobranca, const QStringList& Retorno) = nullptr;
    bool (*GerarRemessa)(TBolCobranca& ACobranca, QStringList& Remessa) = nullptr;
};

// The library's registry of bank-rule classes, by class name ("TBolBanco341").
// Filled at load, only read afterwards.
void RegisterClass(const QString& nomeClasse, const TBolBancoClasse& classe);
const TBolBancoClasse* FindClass(const QString& nomeClasse);
// FindClass("TBolBanco" + codigoBanco).
const TBolBancoClasse* FindClassBanco(const QString& codigoBanco);

// Registers the 28 bank-rule classes; each library's start-up calls it once
// (calling it again changes nothing).
void RegistraClassesBancos();

// The operation of the rules of bank `codigoBanco` (three digits), raising the
// caller's message (with the code in place of %1) when the class is not
// registered or does not publish the operation.
template <typename Operacao>
Operacao OperacaoBanco(const QString& codigoBanco, Operacao TBolBancoClasse::*operacao,
                       const QString& erroSemClasse, const QString& erroSemOperacao)
{
    const TBolBancoClasse* classe = FindClassBanco(codigoBanco);
    if (!classe)
        throw Exception(erroSemClasse.arg(codigoBanco));
    Operacao op = classe->*operacao;
    if (!op)
        throw Exception(erroSemOperacao.arg(codigoBanco));
    return op;
}

// FormatarBoleto of the rules of the payee account's bank, for the boleto
// layouts: the five texts come in with the layout's defaults and keep them
// when the bank has no rules. Returns whether the rules were called.
bool FormatarBoletoDoBanco(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                           QString& ANossoNumero, QString& ACarteira, QString& AEspecieDocumento,
                           QString& AUsoBanco);

} // namespace skorv::boleto
