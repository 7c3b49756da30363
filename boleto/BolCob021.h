#pragma once

#include <QString>
#include <QStringList>

namespace skorv::boleto {

class TBolTitulo;
class TBolCobranca;

// Check digits of the bank-021 key: the first by weights 2 and 1 from the
// right (a product above 9 less 9), the second by modulo 11 with weights 2 to
// 7 over the text and the first digit; a remainder of 1 raises the first
// digit by one (9 becomes 0) and takes the second again.
QString PrimeiroDigitoAsbace(const QString& texto);
QString SegundoDigitoAsbace(const QString& texto, int& primeiroDigito);
// Both digits, the first as finally raised.
QString DuploDigitoAsbace(const QString& texto);

class TBolBanco021 {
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
