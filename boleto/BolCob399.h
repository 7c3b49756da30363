#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace skorv::boleto {

class TBolTitulo;
class TBolCobranca;

class TBolBanco399 {
public:
    static QString GetNomeBanco();
    // Day of the year and last digit of the year ("DDDY"); no boleto operation uses it.
    static int DataJuliano(const QDateTime& DT);
    static QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo);
    static QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo);
    static void FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                               QString& ANossoNumero, QString& ACarteira,
                               QString& AEspecieDocumento, QString& AUsoBanco);
    static bool LerRetorno(TBolCobranca& ACobranca, const QStringList& Retorno);
    static bool GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa);
};

} // namespace skorv::boleto
