/*
 * Gives the boleto rules of bank 104 and opens its two collection layouts. The free field and the
 * printed texts rest on a nosso número of 17 digits. For files this code only selects: a
 * remittance goes by the layout set in the collection, a return by the length of its first line,
 * and the reading or writing itself is done by the CNAB240 and CNAB400 functions.
 */
#include "boleto/BolCob104.h"

#include "boleto/BolCobranca.h"
#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"
#include "platform/core/errors.h"

namespace skorv::boleto {

using namespace regras;

namespace {

// With a seven-position payee code the code carries no separate digit.
QString codigoCedente(const TBolCedente& ced)
{
    if (ced.Cedente7posicoes)
        return N(ced.CodigoCedente, 7);
    // Six digits and one more make seven, the same length as the branch above, so the free field
    // does not change its size.
    return N(ced.CodigoCedente, 6) + N(ced.DigitoCodigoCedente, 1);
}

// Abbreviations for the printed boleto only; the files use number codes. A kind without one prints
// as an empty text.
QString especie(TEspecieDocumento especie)
{
    switch (especie) {
    case edApoliceSeguro: return QStringLiteral("AP");
    case edCheque: return QStringLiteral("CH");
    case edDuplicataMercantil: return QStringLiteral("DM");
    case edDuplicataMercantialIndicacao: return QStringLiteral("DMI");
    case edDuplicataRural: return QStringLiteral("DR");
    case edDuplicataServico: return QStringLiteral("DS");
    case edDuplicataServicoIndicacao: return QStringLiteral("DSI");
    case edFatura: return QStringLiteral("FAT");
    case edLetraCambio: return QStringLiteral("LC");
    case edMensalidadeEscolar: return QStringLiteral("ME");
    case edNotaCreditoComercial: return QStringLiteral("NCC");
    case edNotaCreditoExportacao: return QStringLiteral("NCE");
    case edNotaCreditoIndustrial: return QStringLiteral("NCI");
    case edNotaCreditoRural: return QStringLiteral("NCR");
    case edNotaDebito: return QStringLiteral("ND");
    case edNotaPromissoria: return QStringLiteral("NP");
    case edNotaPromissoriaRural: return QStringLiteral("NPR");
    case edNotaSeguro: return QStringLiteral("NS");
    case edParcelaConsorcio: return QStringLiteral("PC");
    case edRecibo: return QStringLiteral("RC");
    case edTriplicataMercantil: return QStringLiteral("TM");
    case edTriplicataServico: return QStringLiteral("TS");
    default: return QString();
    }
}

} // namespace

QString TBolBanco104::GetNomeBanco() { return QStringLiteral("Caixa Econ. Federal"); }

QString TBolBanco104::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    return Modulo11(N(ATitulo.NossoNumero, 17), 9, false);
}

QString TBolBanco104::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    const QString n = N(ATitulo.NossoNumero, 17);
    // The first two digits of the number are moved behind the groups that follow them. With
    // 14123456789012345 the text after the payee code is 123, 1, 456, 4, 789012345.
    const QString s = codigoCedente(ATitulo.Cedente) + n.mid(2, 3) + n.mid(0, 1) + n.mid(5, 3) + n.mid(1, 1)
                      + n.mid(8, 9);
    // The 24 digits so far get a digit of their own, which makes 25. It covers the payee code too
    // and is not the digit of the nosso número.
    return s + Modulo11(s, 9, false);
}

void TBolBanco104::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    AAgenciaCodigoCedente = AgenciaCodigoCedente(ced, ced.Cedente7posicoes ? 7 : 6);
    ANossoNumero = N(ATitulo.NossoNumero, 17) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = A(ATitulo.Carteira, 2);
    AEspecieDocumento = especie(ATitulo.EspecieDocumento);
    AUsoBanco = conta.UsoBanco.trimmed();
}

bool TBolBanco104::GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa)
{
    // With another layout the answer is false and Remessa keeps what it held.
    switch (ACobranca.LayoutArquivo) {
    case laCNAB240:
        return GerarRemessaCNAB240(ACobranca, Remessa);
    case laCNAB400:
        return GerarRemessaCNAB400(ACobranca, Remessa);
    default:
        return false;
    }
}

bool TBolBanco104::LerRetorno(TBolCobranca& ACobranca, const QStringList& Retorno)
{
    if (Retorno.isEmpty())
        throw Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    // Only the first line is measured here. The layout is stored before the reader is called, so
    // it stays set even when the reading fails.
    switch (Retorno.first().size()) {
    case 240:
        ACobranca.LayoutArquivo = laCNAB240;
        return LerRetornoCNAB240(ACobranca, Retorno);
    case 400:
        ACobranca.LayoutArquivo = laCNAB400;
        return LerRetornoCNAB400(ACobranca, Retorno);
    default:
        // Set before raising, so the collection does not keep the layout of an earlier file.
        ACobranca.LayoutArquivo = laOutro;
        throw Exception(QStringLiteral("Tamanho de registro inválido: %1").arg(Retorno.first().size()));
    }
}

} // namespace skorv::boleto
