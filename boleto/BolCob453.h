/*
 * Declares the boleto rules of bank 453 as static functions, so callers need no object and no
 * state lasts between calls.
 */
#pragma once

#include <QString>
#include <QStringList>

namespace skorv::boleto {

// Forward declarations are enough because the signatures only take references; a caller that
// builds these objects needs their full headers.
class TBolTitulo;
class TBolCobranca;

// The digits of a 21-digit text times those of "019731973197319731973",
// added up, mod 10.
int Modulo10Pesos1973(const QString& texto);

class TBolBanco453 {
public:
    static QString GetNomeBanco();
    static QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo);
    static QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo);
    static void FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                               QString& ANossoNumero, QString& ACarteira,
                               QString& AEspecieDocumento, QString& AUsoBanco);
    static bool LerRetorno(TBolCobranca& ACobranca, const QStringList& Retorno);
    static bool GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa);
};

} // namespace skorv::boleto
