// The 400-character collection layout of bank 104.
#include "boleto/BolArquivos.h"
#include "boleto/BolCob104.h"
#include "boleto/BolCobranca.h"
#include "boleto/BolTitulo.h"
#include "platform/core/errors.h"
#include "platform/core/fixedwidth.h"

namespace skorv::boleto {
namespace {

using namespace arquivos;
using namespace fixedwidth;

// Columns count from 1 and each entry starts where the previous one ends: "01REMESSA01" takes
// columns 1 to 11, so the service name starts at 12, and the six-digit sequence at 395 closes the
// record at 400. Widening one field means moving every later start. The names are also the keys
// that set() uses when the record is filled, so a rename has to be made in both places.
constexpr Field kHeader[] = {
    literal("Identificacao", 1, "01REMESSA01"),
    constant("Servico", 12, 15, "COBRANCA"),
    numeric("Agencia", 27, 4),
    numeric("Conta", 31, 11),
    alpha("DigitoConta", 42, 1),
    blanks(43, 4),
    alpha("NomeCedente", 47, 30),
    numeric("CodigoBanco", 77, 3),
    constant("NomeBanco", 80, 15, "C ECON FEDERAL"),
    numeric("DataArquivo", 95, 6),
    blanks(101, 289),
    numeric("NumeroArquivo", 390, 5),
    literal("Sequencial", 395, "000001"),
};
// A table that fails this check against the 400-column length stops the build, so a slipped start
// or width is caught before a record is written.
static_assert(isContiguous(kHeader, kRegistro400));

// One title per record. Agency, account, account digit, nosso número and carteira sit in the same
// columns that LerRetornoCNAB400 reads back, for example 63 to 72 for the nosso número, but the
// two sides share no table, so a moved column has to be changed in both.
constexpr Field kDetalhe[] = {
    literal("TipoRegistro", 1, "1"),
    numeric("TipoInscricaoCedente", 2, 2),
    numeric("CPFCNPJCedente", 4, 14),
    numeric("Agencia", 18, 4),
    numeric("Conta", 22, 11),
    alpha("DigitoConta", 33, 1),
    blanks(34, 2),
    literal("Zeros", 36, "00"),
    alpha("SeuNumero", 38, 25),
    numeric("NossoNumero", 63, 10),
    numeric("DigitoNossoNumero", 73, 1),
    blanks(74, 3),
    alpha("Instrucoes", 77, 30),
    numeric("Carteira", 107, 2),
    numeric("Ocorrencia", 109, 2),
    alpha("SeuNumeroResumido", 111, 10),
    numeric("Vencimento", 121, 6),
    numeric("Valor", 127, 13),
    numeric("CodigoBanco", 140, 3),
    zeros(143, 5),
    literal("Especie", 148, "09"),
    literal("Aceite", 150, "N"),
    numeric("DataDocumento", 151, 6),
    blanks(157, 4),
    zeros(161, 13),
    zeros(174, 6),
    zeros(180, 39),
    numeric("TipoInscricaoSacado", 219, 2),
    numeric("CPFCNPJSacado", 221, 14),
    alpha("NomeSacado", 235, 40),
    alpha("EnderecoSacado", 275, 40),
    alpha("BairroSacado", 315, 12),
    alphaZeros("CEPSacado", 327, 8),
    alpha("CidadeSacado", 335, 15),
    alphaRight("EstadoSacado", 350, 2),
    zeros(352, 6),
    zeros(358, 10),
    blanks(368, 22),
    literal("Moeda", 390, "0000"),
    literal("Fixo", 394, "1"),
    numeric("Sequencial", 395, 6),
};
static_assert(isContiguous(kDetalhe, kRegistro400));

const QString kCodigo = QStringLiteral("104");

// The bank's own movement codes; the codes of the confirmations in its return
// (1 registered, 2 written off, 3 and 4 rebate, 5 due date) answer them. An
// instruction without a code here is refused rather than sent as a new
// registration.
QString codigoMovimento(const TBolTitulo& t)
{
    switch (t.TipoOcorrencia) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("03");
    case toRemessaCancelarAbatimento: return QStringLiteral("04");
    case toRemessaAlterarVencimento: return QStringLiteral("05");
    // No value is returned after this call, so it must leave by throwing.
    default: RecusaOcorrencia(t);
    }
}

// Several bank codes fold into one occurrence: 21 and 22 both become toRetornoLiquidado, and 2, 23
// and 24 all become toRetornoBaixado. The reader therefore keeps the raw code as well.
TTipoOcorrencia ocorrenciaRetorno(qint64 codigo)
{
    switch (codigo) {
    case 1: return toRetornoRegistroConfirmado;
    case 2: case 23: case 24: return toRetornoBaixado;
    case 3: return toRetornoAbatimentoConcedido;
    case 4: return toRetornoAbatimentoCancelado;
    case 5: return toRetornoVencimentoAlterado;
    case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 30: return toRetornoDadosAlterados;
    case 20: return toRetornoTituloEmSer;
    case 21: case 22: return toRetornoLiquidado;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoEncaminhadoACartorio;
    case 27: return toRetornoProtestoSustado;
    case 28: case 29: return toRetornoProtestoOuSustacaoEstornado;
    case 31: case 32: return toRetornoDebitoTarifas;
    case 33: return toRetornoBaixaOuLiquidacaoEstornada;
    case 99: return toRetornoRegistroRecusado;
    // An unlisted code is accepted under a general occurrence, so a new bank code does not stop
    // the reading of the file.
    default: return toRetornoOutrasOcorrencias;
    }
}

} // namespace

bool TBolBanco104::GerarRemessaCNAB400(TBolCobranca& ACobranca, QStringList& Remessa)
{
    // Cleared first and assigned only once the lines are built, so a refusal thrown on the way
    // leaves the list empty instead of holding an earlier file.
    Remessa.clear();
    // The beneficiary data comes from a title, while the file date and number come from the
    // collection.
    const auto header = [&ACobranca](const TBolTitulo& t) {
        RecordWriter h(kHeader, kRegistro400);
        CedenteNoHeader400(h, t.Cedente, ACobranca.DataArquivo);
        h.set("NumeroArquivo", qint64(ACobranca.NumeroArquivo));
        return h.text();
    };
    const auto detalhe = [](const TBolTitulo& t, qint64 sequencial) {
        // The digit is worked out before the movement code, so a title wrong
        // in both is refused for its nosso número.
        const QString digito = T(t.CalcularDigitoNossoNumero());
        RecordWriter d(kDetalhe, kRegistro400);
        // codigoMovimento runs as an argument, before this call writes anything, so an unsupported
        // instruction ends the record here.
        TituloNoDetalhe400(d, t, codigoMovimento(t), sequencial);
        d.set("DigitoNossoNumero", digito)
            .set("Instrucoes", T(InstrucoesEmUmaLinha(t.Instrucoes)))
            .set("SeuNumeroResumido", T(t.SeuNumero));
        return d.text();
    };
    Remessa = LinhasRemessa400(ACobranca, kCodigo, GetNomeBanco(), header, detalhe);
    return true;
}

bool TBolBanco104::LerRetornoCNAB400(TBolCobranca& ACobranca, const QStringList& Retorno)
{
    const QString& primeira = PrimeiraLinhaRetorno(ACobranca, Retorno);
    // The length check comes before the fixed columns below are read from the line.
    ConferirTamanhoRetorno(ACobranca, primeira, kRegistro400, laCNAB400);
    if (!primeira.startsWith(QStringLiteral("02RETORNO01COBRANCA")))
        throw Exception(ACobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
    // mid() counts from 0, so 76 with length 3 is columns 77 to 79, where the remittance header
    // also carries the bank code.
    ConferirBancoRetorno(primeira.mid(76, 3), kCodigo, GetNomeBanco());
    const QString nomeCedente = LerHeaderRetorno400(ACobranca, primeira, 390, 394);

    // Runs on a detail line and fills the title. Column pairs are inclusive and count from 1, so
    // 153 to 165 is a 13-digit amount.
    const auto detalhe = [](const LinhaRetorno& linha, TBolTitulo& titulo) {
        TBolContaBancaria& conta = titulo.Cedente.ContaBancaria;
        titulo.ValorDocumento = linha.valor(153, 165, "ValorDocumento");
        ValoresDoDetalhe400(linha, titulo);
        // Ten digits only; the check digit, which the remittance writes in column 73, is not taken
        // from the line here.
        titulo.NossoNumero = linha.campo(63, 72);
        conta.NumeroConta = linha.campo(22, 32);
        conta.DigitoConta = linha.campo(33, 33);
        titulo.TipoOcorrencia = ocorrenciaRetorno(linha.numeroInteiro(80, 82, "TipoOcorrencia"));
        // The same three columns as the occurrence, kept as text so that codes merged by
        // ocorrenciaRetorno can still be told apart.
        titulo.MotivoRejeicaoComando = linha.campo(80, 82);
        titulo.Carteira = linha.campo(107, 108);
        titulo.ValorDespesaCobranca = linha.valor(176, 188, "ValorDespesaCobranca");
        titulo.DataCredito = linha.dataOpcional(294, 299, "DataCredito");
    };
    LerDetalhesRetorno400(ACobranca, Retorno, kCodigo, nomeCedente, detalhe);
    // Failures leave by exception, so the result is never false.
    return true;
}

} // namespace skorv::boleto
