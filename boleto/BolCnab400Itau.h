#pragma once

#include <QString>
#include <QStringList>

namespace skorv::boleto {

class TBolCobranca;

// The 400-character collection layout that banks 341 and 653 share; each
// writes and checks its own code and name.
bool GerarRemessaCnab400Itau(const QString& codigoBanco, const QString& nomeBanco, TBolCobranca& ACobranca,
                             QStringList& Remessa);
bool LerRetornoCnab400Itau(const QString& codigoBanco, const QString& nomeBanco, TBolCobranca& ACobranca,
                           const QStringList& Retorno);

} // namespace skorv::boleto
