/*
 * Declares the rules of bank 104 as static functions without state, so all they work on comes in
 * through the title or collection passed. LerRetorno and GerarRemessa are the general entries, and
 * each passes the work to the function for the 240 or the 400 layout.
 */
#pragma once

#include <QString>
#include <QStringList>

namespace skorv::boleto {

// Forward declarations are enough, as both types appear here by reference only.
class TBolTitulo;
class TBolCobranca;

class TBolBanco104 {
public:
    static QString GetNomeBanco();
    static QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo);
    static QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo);
    // The five texts are outputs, and each is overwritten.
    static void FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                               QString& ANossoNumero, QString& ACarteira,
                               QString& AEspecieDocumento, QString& AUsoBanco);
    static bool LerRetorno(TBolCobranca& ACobranca, const QStringList& Retorno);
    static bool GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa);

    // The bank's two collection layouts (BolCob104Cnab400.cpp, BolCob104Cnab240.cpp).
    static bool GerarRemessaCNAB400(TBolCobranca& ACobranca, QStringList& Remessa);
    static bool LerRetornoCNAB400(TBolCobranca& ACobranca, const QStringList& Retorno);
    static bool GerarRemessaCNAB240(TBolCobranca& ACobranca, QStringList& Remessa);
    static bool LerRetornoCNAB240(TBolCobranca& ACobranca, const QStringList& Retorno);
};

} // namespace skorv::boleto
