/*
 * Declares the SICOOB rules as static functions without state; BolRegistro.cpp stores their
 * addresses in a TBolBancoClasse, through which callers reach them by bank code.
 */
#pragma once

#include <QString>
#include <QStringList>

namespace skorv::boleto {

class TBolTitulo;
class TBolCobranca;

class TBolBanco756 {
public:
    // The names and signatures of the public functions have to fit what classeDe assigns, or the
    // registration does not compile.
    static QString GetNomeBanco();
    static QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo);
    static QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo);
    static void FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                               QString& ANossoNumero, QString& ACarteira,
                               QString& AEspecieDocumento, QString& AUsoBanco);
    // False from this or from GerarRemessa is passed on by TBolCobranca as its own result.
    static bool LerRetorno(TBolCobranca& ACobranca, const QStringList& Retorno);
    static bool GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa);

private:
    // Agency (4), payee code with its digit (10) and nosso número (7) times
    // 3, 1, 9, 7 ... from the left, modulo 11.
    static QString CalcularDigitoSicoob(const QString& agencia, const QString& codigo,
                                        const QString& nossoNumero);
};

} // namespace skorv::boleto
