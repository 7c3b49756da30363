/*
 * Writes and reads the 400-character collection files of the banks that share this layout. Writing
 * hands LinhasRemessa400 two lambdas, one for the header and one for a title, and each fills a
 * RecordWriter over a field table checked at compile time. Reading checks the first line and its
 * bank, takes the header's data and then hands LerDetalhesRetorno400 a lambda that turns a detail
 * line into a title. The functions in between translate the program's enums to the bank's codes
 * and back.
 */
#include "boleto/BolCnab400Itau.h"

#include "boleto/BolArquivos.h"
#include "boleto/BolCobranca.h"
#include "boleto/BolTitulo.h"
#include "platform/core/errors.h"
#include "platform/core/fixedwidth.h"

namespace skorv::boleto {
namespace {

using namespace arquivos;
using namespace fixedwidth;

// An entry gives a name, a start column counted from 1 and a width; a literal is as wide as its
// text, so "01REMESSA01" fills 1 to 11 and Servico starts at 12. Values are set by these names, so
// a field renamed here must be renamed where it is set.
constexpr Field kHeader[] = {
    literal("Identificacao", 1, "01REMESSA01"),
    constant("Servico", 12, 15, "COBRANCA"),
    numeric("Agencia", 27, 4),
    literal("Zeros", 31, "00"),
    numeric("Conta", 33, 5),
    alpha("DigitoConta", 38, 1),
    blanks(39, 8),
    alpha("NomeCedente", 47, 30),
    numeric("CodigoBanco", 77, 3),
    alpha("NomeBanco", 80, 15),
    numeric("DataArquivo", 95, 6),
    blanks(101, 294),
    literal("Sequencial", 395, "000001"),
};
// The build fails unless the fields follow each other up to column 400, so a changed width moves
// all the fields after it. Sequencial closes the record: 395 plus six characters ends at 400.
static_assert(isContiguous(kHeader, kRegistro400));

// This table serves writing only. The return detail has columns of its own: Carteira is at 84 to
// 86 here but is read from 83 to 85 there.
constexpr Field kDetalhe[] = {
    literal("TipoRegistro", 1, "1"),
    numeric("TipoInscricaoCedente", 2, 2),
    numeric("CPFCNPJCedente", 4, 14),
    numeric("Agencia", 18, 4),
    literal("Zeros", 22, "00"),
    numeric("Conta", 24, 5),
    alpha("DigitoConta", 29, 1),
    blanks(30, 8),
    alpha("SeuNumero", 38, 25),
    numeric("NossoNumero", 63, 8),
    zeros(71, 13),
    numeric("Carteira", 84, 3),
    blanks(87, 21),
    literal("CodigoCarteira", 108, "I"),
    numeric("Ocorrencia", 109, 2),
    alpha("NumeroDocumento", 111, 10),
    numeric("Vencimento", 121, 6),
    numeric("Valor", 127, 13),
    numeric("CodigoBanco", 140, 3),
    zeros(143, 5),
    numeric("Especie", 148, 2),
    alpha("Aceite", 150, 1),
    numeric("DataDocumento", 151, 6),
    blanks(157, 4),
    numeric("MoraJuros", 161, 13),
    numeric("DataDesconto", 174, 6),
    numeric("Desconto", 180, 13),
    numeric("IOF", 193, 13),
    numeric("Abatimento", 206, 13),
    numeric("TipoInscricaoSacado", 219, 2),
    numeric("CPFCNPJSacado", 221, 14),
    alpha("NomeSacado", 235, 30),
    blanks(265, 10),
    alpha("EnderecoSacado", 275, 40),
    alpha("BairroSacado", 315, 12),
    alphaZeros("CEPSacado", 327, 8),
    alpha("CidadeSacado", 335, 15),
    alphaRight("EstadoSacado", 350, 2),
    blanks(352, 43),
    numeric("Sequencial", 395, 6),
};
static_assert(isContiguous(kDetalhe, kRegistro400));

// RecusaOcorrencia has to raise, as no value is returned after it. An occurrence without a code
// thus stops the file instead of going out under a wrong one.
QString codigoMovimento(const TBolTitulo& t)
{
    switch (t.TipoOcorrencia) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("04");
    case toRemessaCancelarAbatimento: return QStringLiteral("05");
    case toRemessaAlterarVencimento: return QStringLiteral("06");
    case toRemessaAlterarNumeroControle: return QStringLiteral("08");
    case toRemessaProtestar: return QStringLiteral("09");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("18");
    case toRemessaDispensarJuros: return QStringLiteral("47");
    default: RecusaOcorrencia(t);
    }
}

// Some kinds share a code, so the way back is not exact: a rural promissory note goes out as "02"
// and especieRetorno reads 2 as edNotaPromissoria. A kind without a code is not refused but goes
// out as "99".
QString codigoEspecie(TEspecieDocumento especie)
{
    switch (especie) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao: return QStringLiteral("01");
    case edNotaPromissoria:
    case edNotaPromissoriaRural: return QStringLiteral("02");
    case edNotaSeguro: return QStringLiteral("03");
    case edMensalidadeEscolar: return QStringLiteral("04");
    case edRecibo: return QStringLiteral("05");
    case edContrato: return QStringLiteral("06");
    case edCosseguros: return QStringLiteral("07");
    case edDuplicataServico:
    case edDuplicataServicoIndicacao: return QStringLiteral("08");
    case edLetraCambio: return QStringLiteral("09");
    case edNotaDebito: return QStringLiteral("13");
    default: return QStringLiteral("99");
    }
}

// Several codes can fold into one occurrence, as 6 and 8 do into toRetornoLiquidado. A number not
// listed becomes toRetornoOutrasOcorrencias, so an unknown code does not stop the reading.
TTipoOcorrencia ocorrenciaRetorno(qint64 codigo)
{
    switch (codigo) {
    case 2: return toRetornoRegistroConfirmado;
    case 3: return toRetornoRegistroRecusado;
    case 6: case 8: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 11: return toRetornoTituloEmSer;
    case 12: return toRetornoAbatimentoConcedido;
    case 13: return toRetornoAbatimentoCancelado;
    case 14: return toRetornoVencimentoAlterado;
    case 16: case 17: return toRetornoComandoRecusado;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 32: return toRetornoProtestado;
    case 34: case 45: return toRetornoDespesasProtesto;
    case 35: case 46: return toRetornoDespesasSustacaoProtesto;
    case 26: case 27: case 28: case 29: case 30: case 33: case 36: case 37: case 38: case 39: case 40:
    case 41: case 42: case 43: case 44: case 48: case 51: case 52: case 53: case 54: case 55: case 56:
        return toRetornoDebitoTarifas;
    default: return toRetornoOutrasOcorrencias;
    }
}

TEspecieDocumento especieRetorno(qint64 codigo)
{
    switch (codigo) {
    case 1: return edDuplicataMercantil;
    case 2: return edNotaPromissoria;
    case 3: return edNotaSeguro;
    case 4: return edMensalidadeEscolar;
    case 5: return edRecibo;
    case 6: return edContrato;
    case 7: return edCosseguros;
    case 8: return edDuplicataServico;
    case 9: return edLetraCambio;
    case 13: return edNotaDebito;
    default: return edOutros;
    }
}

} // namespace

bool GerarRemessaCnab400Itau(const QString& codigoBanco, const QString& nomeBanco, TBolCobranca& ACobranca,
                             QStringList& Remessa)
{
    // Cleared before anything can raise, so a refused title leaves an empty list and not the lines
    // of an earlier file.
    Remessa.clear();
    const auto header = [&ACobranca](const TBolTitulo& t) {
        RecordWriter h(kHeader, kRegistro400);
        CedenteNoHeader400(h, t.Cedente, ACobranca.DataArquivo);
        h.set("NomeBanco", T(t.Cedente.ContaBancaria.Banco.Nome()));
        return h.text();
    };
    // The sequence number comes from the caller, which knows the line's place in the file. The
    // shared helper fills the columns that are not set here; amounts go out in cents, so 150.25 is
    // written from 15025.
    const auto detalhe = [](const TBolTitulo& t, qint64 sequencial) {
        RecordWriter d(kDetalhe, kRegistro400);
        TituloNoDetalhe400(d, t, codigoMovimento(t), sequencial);
        d.set("NumeroDocumento", T(t.NumeroDocumento))
            .set("Especie", codigoEspecie(t.EspecieDocumento))
            .set("Aceite", t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"))
            .set("MoraJuros", t.ValorMoraJuros.cents())
            .set("DataDesconto", ddmmyy(t.DataDesconto))
            .set("Desconto", t.ValorDesconto.cents())
            .set("IOF", t.ValorIOF.cents())
            .set("Abatimento", t.ValorAbatimento.cents());
        return d.text();
    };
    Remessa = LinhasRemessa400(ACobranca, codigoBanco, nomeBanco, header, detalhe);
    return true;
}

bool LerRetornoCnab400Itau(const QString& codigoBanco, const QString& nomeBanco, TBolCobranca& ACobranca,
                           const QStringList& Retorno)
{
    const QString& primeira = PrimeiraLinhaRetorno(ACobranca, Retorno);
    // The text covers columns 1 to 19, so a remittance, which starts with "01REMESSA01", is turned
    // away before its columns are read as a return.
    if (!primeira.startsWith(QStringLiteral("02RETORNO01COBRANCA")))
        throw Exception(ACobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança"));
    // mid counts from 0: position 76 with three characters is columns 77 to 79, where the outgoing
    // header has CodigoBanco too.
    ConferirBancoRetorno(primeira.mid(76, 3), codigoBanco, nomeBanco);
    const QString nomeCedente = LerHeaderRetorno400(ACobranca, primeira, 109, 113);

    const auto detalhe = [](const LinhaRetorno& linha, TBolTitulo& titulo) {
        TBolCedente& ced = titulo.Cedente;
        TBolContaBancaria& conta = ced.ContaBancaria;
        // In this layout the account doubles as the payee's code: columns 24 to 28 fill both
        // numbers and column 29 both digits.
        conta.NumeroConta = linha.campo(24, 28);
        ced.CodigoCedente = conta.NumeroConta;
        conta.DigitoConta = linha.campo(29, 29);
        ced.DigitoCodigoCedente = conta.DigitoConta;
        titulo.NossoNumero = linha.campo(63, 70);
        titulo.Carteira = linha.campo(83, 85);
        titulo.TipoOcorrencia = ocorrenciaRetorno(linha.numeroInteiro(109, 110, "TipoOcorrencia"));
        titulo.ValorDocumento = linha.valor(153, 165, "ValorDocumento");
        // Blank columns are tested first and give edOutros, which keeps them away from the number
        // reading below.
        titulo.EspecieDocumento = linha.campo(174, 175).trimmed().isEmpty()
                                      ? edOutros
                                      : especieRetorno(linha.numeroAparado(174, 175, "EspecieDocumento"));
        titulo.ValorDespesaCobranca = linha.valor(176, 188, "ValorDespesaCobranca");
        ValoresDoDetalhe400(linha, titulo);
        titulo.DataCredito = linha.dataOpcional(296, 301, "DataCredito");
        // No registration type is read from the line for the payer, so it is set to tiOutro
        // outright.
        titulo.Sacado.TipoInscricao = tiOutro;
    };
    LerDetalhesRetorno400(ACobranca, Retorno, codigoBanco, nomeCedente, detalhe);
    return true;
}

} // namespace skorv::boleto
