/*
 * Declares the boleto rules of bank 479 as static functions that work only on their arguments.
 */
#pragma once

#include <QString>
#include <QStringList>

namespace skorv::boleto {

class TBolTitulo;
class TBolCobranca;

class TBolBanco479 {
public:
    static QString GetNomeBanco();
    static QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo);
    static QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo);
    // Results come back through the five string references, so the caller must supply a variable
    // for each of them.
    static void FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                               QString& ANossoNumero, QString& ACarteira,
                               QString& AEspecieDocumento, QString& AUsoBanco);
    static bool LerRetorno(TBolCobranca& ACobranca, const QStringList& Retorno);
    static bool GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa);
};

} // namespace skorv::boleto
