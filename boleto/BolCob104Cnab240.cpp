// The 240-character collection layout of bank 104.
#include "boleto/BolArquivos.h"
#include "boleto/BolCob104.h"
#include "boleto/BolCobranca.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"
#include "platform/core/errors.h"
#include "platform/core/fixedwidth.h"

namespace skorv::boleto {
namespace {

using namespace arquivos;
using namespace fixedwidth;

// Record length for the table checks, the writers and the readers alike.
constexpr int kRegistro240 = 240;

// Columns count from 1 and a literal is as wide as its text. The payee and account fields bear the
// same names as in kHeaderLote, because cedenteNoHeader fills both records by name.
constexpr Field kHeaderArquivo[] = {
    literal("Banco", 1, "104"),
    literal("Lote", 4, "0000"),
    literal("TipoRegistro", 8, "0"),
    blanks(9, 9),
    alpha("TipoInscricao", 18, 1),
    numeric("CPFCNPJ", 19, 14),
    numeric("CodigoCedente", 33, 16),
    blanks(49, 4),
    numeric("Agencia", 53, 5),
    numeric("DigitoAgencia", 58, 1),
    numeric("Conta", 59, 12),
    numeric("DigitoConta", 71, 1),
    alpha("DigitoAgenciaConta", 72, 1),
    alpha("NomeCedente", 73, 30),
    constant("NomeBanco", 103, 30, "CAIXA ECONOMICA FEDERAL"),
    blanks(133, 10),
    literal("Remessa", 143, "1"),
    numeric("DataArquivo", 144, 8),
    numeric("HoraArquivo", 152, 6),
    numeric("NumeroArquivo", 158, 6),
    literal("VersaoLayout", 164, "030"),
    zeros(167, 5),
    blanks(172, 20),
    alpha("Teste", 192, 20),
    blanks(212, 29),
};
// The build fails unless the fields follow each other up to column 240, so a field cannot be
// widened alone.
static_assert(isContiguous(kHeaderArquivo, kRegistro240));

// CPFCNPJ has 15 digits here against 14 in the file header, which puts the payee and account
// fields after it one column further on. The lot number is fixed, as a remittance has one lot.
constexpr Field kHeaderLote[] = {
    literal("Banco", 1, "104"),
    literal("Lote", 4, "0001"),
    literal("TipoRegistro", 8, "1"),
    literal("Operacao", 9, "R"),
    literal("Servico", 10, "01"),
    literal("Zeros", 12, "00"),
    literal("VersaoLayout", 14, "020"),
    blanks(17, 1),
    alpha("TipoInscricao", 18, 1),
    numeric("CPFCNPJ", 19, 15),
    numeric("CodigoCedente", 34, 16),
    blanks(50, 4),
    numeric("Agencia", 54, 5),
    numeric("DigitoAgencia", 59, 1),
    numeric("Conta", 60, 12),
    numeric("DigitoConta", 72, 1),
    alpha("DigitoAgenciaConta", 73, 1),
    alpha("NomeCedente", 74, 30),
    blanks(104, 40),
    blanks(144, 40),
    numeric("NumeroArquivo", 184, 8),
    numeric("DataArquivo", 192, 8),
    blanks(200, 41),
};
static_assert(isContiguous(kHeaderLote, kRegistro240));

// First of the two records of a title: the terms of the debt. The juros and desconto amounts and
// dates and the day counts are set only when they apply and otherwise stay as RecordWriter leaves
// them.
constexpr Field kSegmentoP[] = {
    literal("Banco", 1, "104"),
    literal("Lote", 4, "0001"),
    literal("TipoRegistro", 8, "3"),
    numeric("Sequencial", 9, 5),
    literal("Segmento", 14, "P"),
    blanks(15, 1),
    numeric("Movimento", 16, 2),
    numeric("Agencia", 18, 5),
    numeric("DigitoAgencia", 23, 1),
    numeric("Conta", 24, 12),
    numeric("DigitoConta", 36, 1),
    alpha("DigitoAgenciaConta", 37, 1),
    blanks(38, 9),
    numeric("NossoNumero", 47, 11),
    literal("Carteira", 58, "1"),
    literal("Cadastramento", 59, "1"),
    literal("Documento", 60, "1"),
    numeric("EmissaoDistribuicao", 61, 2),
    numeric("SeuNumero", 63, 11),
    blanks(74, 4),
    numeric("Vencimento", 78, 8),
    numeric("Valor", 86, 15),
    zeros(101, 5),
    blanks(106, 1),
    numeric("Especie", 107, 2),
    alpha("Aceite", 109, 1),
    numeric("DataDocumento", 110, 8),
    numeric("CodigoJuros", 118, 1),
    numeric("DataJuros", 119, 8),
    numeric("Juros", 127, 15),
    numeric("CodigoDesconto", 142, 1),
    numeric("DataDesconto", 143, 8),
    numeric("Desconto", 151, 15),
    numeric("IOF", 166, 15),
    numeric("Abatimento", 181, 15),
    alpha("UsoEmpresa", 196, 25),
    numeric("CodigoProtesto", 221, 1),
    numeric("DiasProtesto", 222, 2),
    numeric("CodigoBaixa", 224, 1),
    numeric("DiasBaixa", 225, 3),
    literal("Moeda", 228, "09"),
    blanks(230, 11),
};
static_assert(isContiguous(kSegmentoP, kRegistro240));

// Second record of a title: the payer. No guarantor is written, so its type and number are fixed
// zeros.
constexpr Field kSegmentoQ[] = {
    literal("Banco", 1, "104"),
    literal("Lote", 4, "0001"),
    literal("TipoRegistro", 8, "3"),
    numeric("Sequencial", 9, 5),
    literal("Segmento", 14, "Q"),
    blanks(15, 1),
    numeric("Movimento", 16, 2),
    numeric("TipoInscricaoSacado", 18, 1),
    numeric("CPFCNPJSacado", 19, 15),
    alpha("NomeSacado", 34, 40),
    alpha("EnderecoSacado", 74, 40),
    alpha("BairroSacado", 114, 15),
    alphaZeros("CEPSacado", 129, 8),
    alpha("CidadeSacado", 137, 15),
    alphaRight("EstadoSacado", 152, 2),
    literal("TipoInscricaoAvalista", 154, "0"),
    zeros(155, 15),
    blanks(170, 71),
};
static_assert(isContiguous(kSegmentoQ, kRegistro240));

// Only the record count varies; the number groups at 24 to 46 and 70 to 92 always go out as zeros.
constexpr Field kTrailerLote[] = {
    literal("Banco", 1, "104"),
    literal("Lote", 4, "0001"),
    literal("TipoRegistro", 8, "5"),
    blanks(9, 9),
    numeric("QuantidadeRegistros", 18, 6),
    zeros(24, 6),
    zeros(30, 17),
    blanks(47, 23),
    zeros(70, 6),
    zeros(76, 17),
    blanks(93, 148),
};
static_assert(isContiguous(kTrailerLote, kRegistro240));

// The count of lots is fixed at one, in step with the fixed lot number of the records above.
// Writing a second lot would mean changing both.
constexpr Field kTrailerArquivo[] = {
    literal("Banco", 1, "104"),
    literal("Lote", 4, "9999"),
    literal("TipoRegistro", 8, "9"),
    blanks(9, 9),
    literal("QuantidadeLotes", 18, "000001"),
    numeric("QuantidadeRegistros", 24, 6),
    blanks(30, 211),
};
static_assert(isContiguous(kTrailerArquivo, kRegistro240));

const QString kCodigo = QStringLiteral("104");

// The callers bring the code for other types because the records differ in it: the headers use "3"
// and segment Q uses "9".
QString tipoInscricao(TTipoInscricao tipo, const QString& outro)
{
    switch (tipo) {
    case tiPessoaFisica:
        return QStringLiteral("1");
    case tiPessoaJuridica:
        return QStringLiteral("2");
    default:
        return outro;
    }
}

// The digit covers 17 digits, agency and account each filled with zeros first. Agency 1234 with
// account 56789 is taken as 01234000000056789.
QString digitoAgenciaConta(const TBolContaBancaria& conta)
{
    return Modulo11(FormatarTexto(conta.CodigoAgencia, 5, false, u'0') + FormatarTexto(conta.NumeroConta, 12, false, u'0'),
                    9, false);
}

// These codes belong to this layout alone. Two occurrences share "31", and one without a code is
// refused by RecusaOcorrencia, which has to raise since no value follows it.
QString codigoMovimento(const TBolTitulo& t)
{
    switch (t.TipoOcorrencia) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("04");
    case toRemessaCancelarAbatimento: return QStringLiteral("05");
    case toRemessaAlterarVencimento: return QStringLiteral("06");
    case toRemessaConcederDesconto: return QStringLiteral("07");
    case toRemessaCancelarDesconto: return QStringLiteral("08");
    case toRemessaProtestar: return QStringLiteral("09");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("10");
    case toRemessaDispensarJuros:
    case toRemessaAlterarNomeEnderecoSacado: return QStringLiteral("31");
    default: RecusaOcorrencia(t);
    }
}

// An issue mode not listed is not refused but goes out as "52".
QString codigoEmissao(TEmissaoBoleto emissao)
{
    switch (emissao) {
    case ebBancoEmite: return QStringLiteral("11");
    case ebClienteEmite: return QStringLiteral("22");
    case ebBancoReemite: return QStringLiteral("41");
    default: return QStringLiteral("52");
    }
}

// Each listed kind has a code of its own, from "01" to "22"; the rest go out as "99".
QString codigoEspecie(TEspecieDocumento especie)
{
    switch (especie) {
    case edCheque: return QStringLiteral("01");
    case edDuplicataMercantil: return QStringLiteral("02");
    case edDuplicataMercantialIndicacao: return QStringLiteral("03");
    case edDuplicataServico: return QStringLiteral("04");
    case edDuplicataServicoIndicacao: return QStringLiteral("05");
    case edDuplicataRural: return QStringLiteral("06");
    case edLetraCambio: return QStringLiteral("07");
    case edNotaCreditoComercial: return QStringLiteral("08");
    case edNotaCreditoExportacao: return QStringLiteral("09");
    case edNotaCreditoIndustrial: return QStringLiteral("10");
    case edNotaCreditoRural: return QStringLiteral("11");
    case edNotaPromissoria: return QStringLiteral("12");
    case edNotaPromissoriaRural: return QStringLiteral("13");
    case edTriplicataMercantil: return QStringLiteral("14");
    case edTriplicataServico: return QStringLiteral("15");
    case edNotaSeguro: return QStringLiteral("16");
    case edRecibo: return QStringLiteral("17");
    case edFatura: return QStringLiteral("18");
    case edNotaDebito: return QStringLiteral("19");
    case edApoliceSeguro: return QStringLiteral("20");
    case edMensalidadeEscolar: return QStringLiteral("21");
    case edParcelaConsorcio: return QStringLiteral("22");
    default: return QStringLiteral("99");
    }
}

// The return numbers are not those of codigoMovimento: 9 is a protest order on the way out and a
// write-off on the way back. Some fold together, as 6 and 17 do into toRetornoLiquidado, and an
// unlisted one becomes toRetornoOutrasOcorrencias instead of stopping the reading.
TTipoOcorrencia ocorrenciaRetorno(qint64 codigo)
{
    switch (codigo) {
    case 2: return toRetornoRegistroConfirmado;
    case 3: case 30: return toRetornoRegistroRecusado;
    case 6: case 17: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 12: return toRetornoRecebimentoInstrucaoConcederAbatimento;
    case 13: return toRetornoRecebimentoInstrucaoCancelarAbatimento;
    case 14: return toRetornoRecebimentoInstrucaoAlterarVencimento;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 24: return toRetornoRetiradoDeCartorio;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoComandoRecusado;
    case 27: return toRetornoRecebimentoInstrucaoAlterarDados;
    case 28: return toRetornoDebitoTarifas;
    case 36: return toRetornoRecebimentoInstrucaoConcederDesconto;
    case 37: return toRetornoRecebimentoInstrucaoCancelarDesconto;
    case 43: return toRetornoProtestoOuSustacaoEstornado;
    case 44: return toRetornoBaixaOuLiquidacaoEstornada;
    case 45: return toRetornoDadosAlterados;
    default: return toRetornoOutrasOcorrencias;
    }
}

// Reverses tipoInscricao for "1" and "2". Any other text, a blank included, is tiOutro and raises
// nothing.
TTipoInscricao inscricaoRetorno(const QString& codigo)
{
    if (codigo == QStringLiteral("1"))
        return tiPessoaFisica;
    if (codigo == QStringLiteral("2"))
        return tiPessoaJuridica;
    return tiOutro;
}

// A protest or write-off after the due date: code "1" and the days in
// between; otherwise the other code and no days. Days beyond the field are
// refused: cut to their last digits they would tell the bank another term.
void prazo(RecordWriter& p, const char* campoCodigo, const char* campoDias, int maximoDias, const QString& nome,
           const QDate& vencimento, const QDate& data, const char* outroCodigo)
{
    // The due date goes through DataOuDiaZero first, so the comparison and the day count below use
    // the same date.
    const QDate venc = DataOuDiaZero(vencimento);
    // A date on the due day itself does not count as a term. Due on 10 March with protest on 15
    // March gives code "1" and 5 days; protest on 10 March, or no valid date, gives the other
    // code.
    if (data.isValid() && data > venc) {
        const qint64 dias = venc.daysTo(data);
        if (dias > maximoDias)
            throw Exception(QStringLiteral("Prazo de %1 acima do limite do arquivo: %2 dias.").arg(nome).arg(dias));
        p.set(campoCodigo, QStringLiteral("1")).set(campoDias, dias);
    } else {
        p.set(campoCodigo, QString::fromLatin1(outroCodigo));
    }
}

// The records carry the bank code as a fixed text, so a title of another bank would otherwise go
// out under 104.
void conferirBanco(const TBolTitulo& t, const QString& nomeBanco)
{
    if (!TituloDoBanco(t, kCodigo))
        throw Exception(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                            .arg(t.NossoNumero, kCodigo, nomeBanco));
}

// The account as the headers and segment P carry it.
void contaNoRegistro(RecordWriter& r, const TBolContaBancaria& conta, const QString& digito)
{
    // The check digit comes from the caller, so that the two headers can share one calculation
    // while each segment P brings its own title's.
    r.set("Agencia", T(conta.CodigoAgencia))
        .set("DigitoAgencia", T(conta.DigitoAgencia))
        .set("Conta", T(conta.NumeroConta))
        .set("DigitoConta", T(conta.DigitoConta))
        .set("DigitoAgenciaConta", digito);
}

// The payee and its account as both headers carry them.
void cedenteNoHeader(RecordWriter& r, const TBolCedente& ced, const QString& inscricao, const QString& digito)
{
    // Works on either header table, since the fields are found by name and not by column.
    r.set("TipoInscricao", inscricao)
        .set("CPFCNPJ", T(ced.NumeroCPFCGC))
        .set("CodigoCedente", T(ced.CodigoCedente))
        .set("NomeCedente", T(ced.Nome));
    contaNoRegistro(r, ced.ContaBancaria, digito);
}

} // namespace

// Writes a file header, a lot header, segments P and Q for each title and the two trailers, in
// that order. Returns false for a collection without titles and raises when a title cannot be
// written.
bool TBolBanco104::GerarRemessaCNAB240(TBolCobranca& ACobranca, QStringList& Remessa)
{
    Remessa.clear();
    if (ACobranca.Titulos.Count() == 0)
        return false;
    // The lines gather here and reach Remessa only when the file is complete, so an exception at a
    // later title leaves Remessa empty and not half written.
    QStringList linhas;
    const TBolTitulo& primeiro = *ACobranca.Titulos[0];
    // The first title supplies the payee and account of both headers, so its bank is checked
    // before they are built. The loop checks it again along with the others.
    conferirBanco(primeiro, GetNomeBanco());
    const TBolCedente& ced = primeiro.Cedente;
    const TBolContaBancaria& conta = ced.ContaBancaria;
    const QString inscricao = tipoInscricao(ced.TipoInscricao, QStringLiteral("3"));
    const QString digito = digitoAgenciaConta(conta);

    RecordWriter ha(kHeaderArquivo, kRegistro240);
    cedenteNoHeader(ha, ced, inscricao, digito);
    // The file header takes date and time, the lot header below only the date; both carry the same
    // file number.
    ha.set("DataArquivo", ddmmyyyy(ACobranca.DataArquivo.date()))
        .set("HoraArquivo", hhmmss(ACobranca.DataArquivo))
        .set("NumeroArquivo", qint64(ACobranca.NumeroArquivo))
        .set("Teste", ACobranca.TipoMovimento == tmRemessaTeste ? QStringLiteral("REMESSA-TESTE") : QString());
    linhas << ha.text();

    RecordWriter hl(kHeaderLote, kRegistro240);
    cedenteNoHeader(hl, ced, inscricao, digito);
    hl.set("NumeroArquivo", qint64(ACobranca.NumeroArquivo))
        .set("DataArquivo", ddmmyyyy(ACobranca.DataArquivo.date()));
    linhas << hl.text();

    for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
        const TBolTitulo& t = *ACobranca.Titulos[i];
        conferirBanco(t, GetNomeBanco());
        const TBolContaBancaria& c = t.Cedente.ContaBancaria;
        const QString movimento = codigoMovimento(t);
        // A default Currency is zero, so only an amount above zero turns the charge or the
        // discount on.
        const bool comJuros = t.ValorMoraJuros > money::Currency();
        const bool comDesconto = t.ValorDesconto > money::Currency();

        RecordWriter p(kSegmentoP, kRegistro240);
        contaNoRegistro(p, c, digitoAgenciaConta(c));
        // Numbers run through the lot two by title, P odd and Q even: the first title has 1 and 2,
        // the third 5 and 6. SeuNumero goes in twice, once in the numeric field and once in
        // UsoEmpresa.
        p.set("Sequencial", qint64(2 * i + 1))
            .set("Movimento", movimento)
            .set("NossoNumero", T(t.NossoNumero))
            .set("EmissaoDistribuicao", codigoEmissao(t.EmissaoBoleto))
            .set("SeuNumero", T(t.SeuNumero))
            .set("Vencimento", ddmmyyyy(t.DataVencimento))
            .set("Valor", t.ValorDocumento.cents())
            .set("Especie", codigoEspecie(t.EspecieDocumento))
            .set("Aceite", t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"))
            .set("DataDocumento", ddmmyyyy(t.DataDocumento))
            .set("CodigoJuros", comJuros ? QStringLiteral("1") : QStringLiteral("4"))
            .set("CodigoDesconto", comDesconto ? QStringLiteral("1") : QStringLiteral("0"))
            .set("IOF", t.ValorIOF.cents())
            .set("Abatimento", t.ValorAbatimento.cents())
            .set("UsoEmpresa", T(t.SeuNumero));
        // Without juros the code above is "4", and amount and date are left alone even if the
        // title has a date.
        if (comJuros)
            p.set("Juros", t.ValorMoraJuros.cents()).set("DataJuros", ddmmyyyy(t.DataMoraJuros));
        if (comDesconto)
            p.set("Desconto", t.ValorDesconto.cents()).set("DataDesconto", ddmmyyyy(t.DataDesconto));
        // The limits follow the field widths: two digits of DiasProtesto hold 99 days, three of
        // DiasBaixa hold 999. So 100 days are refused for a protest but accepted for a write-off.
        prazo(p, "CodigoProtesto", "DiasProtesto", 99, QStringLiteral("protesto"), t.DataVencimento, t.DataProtesto,
              "3");
        prazo(p, "CodigoBaixa", "DiasBaixa", 999, QStringLiteral("baixa"), t.DataVencimento, t.DataBaixa, "2");
        linhas << p.text();

        // Goes right after its P and repeats the movement code, because the two records together
        // describe one title.
        RecordWriter q(kSegmentoQ, kRegistro240);
        q.set("Sequencial", qint64(2 * i + 2))
            .set("Movimento", movimento)
            .set("TipoInscricaoSacado", tipoInscricao(t.Sacado.TipoInscricao, QStringLiteral("9")));
        // Fills the payer's other fields by name, so those of kSegmentoQ must fit what this shared
        // helper sets.
        SacadoNaRemessa(q, t.Sacado);
        linhas << q.text();
    }

    const qint64 titulos = ACobranca.Titulos.Count();
    // The lot counts its own header and trailer, and the file adds two more. Three titles make six
    // segments, so the lot says 8 and the file says 10.
    linhas << RecordWriter(kTrailerLote, kRegistro240).set("QuantidadeRegistros", 2 + 2 * titulos).text();
    linhas << RecordWriter(kTrailerArquivo, kRegistro240).set("QuantidadeRegistros", 4 + 2 * titulos).text();
    Remessa = linhas;
    return true;
}

// Checks the first line, the lot header and the trailers before it walks the details, so most
// wrong files are refused before a title is added. Each segment T becomes a title, completed by
// the U behind it if there is one.
bool TBolBanco104::LerRetornoCNAB240(TBolCobranca& ACobranca, const QStringList& Retorno)
{
    const QString& primeira = PrimeiraLinhaRetorno(ACobranca, Retorno);
    // Comes before the single characters below are read, since positions 142 and 7 must exist in
    // the line.
    ConferirTamanhoRetorno(ACobranca, primeira, kRegistro240, laCNAB240);
    // Position 142 is column 143, where the outgoing header has "1". This tells a return from a
    // remittance.
    if (primeira[142] != u'2')
        throw Exception(ACobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
    ConferirBancoRetorno(primeira.left(3), kCodigo, GetNomeBanco());
    if (primeira[7] != u'0')
        throw Exception(QStringLiteral("Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));
    const LinhaRetorno header(primeira, 1, kRegistro240);

    // The size is tested first because the second line is indexed next. Columns 9 to 11 must say
    // T01, where a remittance lot says R01.
    if (Retorno.size() < 2 || Retorno[1].mid(8, 3) != QStringLiteral("T01"))
        throw Exception(QStringLiteral("Este não é um lote de retorno de cobrança"));
    const LinhaRetorno lote(Retorno[1], 2, kRegistro240);
    // Date and number come from the lot header, in the same columns as in kHeaderLote. That record
    // gives no time, so the file is dated at midnight.
    ACobranca.DataArquivo = QDateTime(lote.data(192, 199, "DataArquivo"), QTime(0, 0));
    ACobranca.NumeroArquivo = int(lote.numeroAparado(184, 191, "NumeroArquivo"));

    // The payee and account of the header, which every title of the file carries.
    TBolTitulo cabecalho;
    // Both names refer into cabecalho, so filling them fills the pattern that every title copies
    // below. The columns are those of kHeaderArquivo.
    TBolCedente& ced = cabecalho.Cedente;
    TBolContaBancaria& conta = ced.ContaBancaria;
    ced.TipoInscricao = inscricaoRetorno(header.campo(18, 18));
    ced.NumeroCPFCGC = header.campo(19, 32);
    ced.CodigoCedente = header.campo(33, 48);
    ced.Nome = header.campo(73, 102).trimmed();
    conta.Banco.SetCodigo(header.campo(1, 3));
    conta.CodigoAgencia = header.campo(53, 57);
    conta.DigitoAgencia = header.campo(58, 58);
    conta.NumeroConta = header.campo(59, 70);
    conta.DigitoConta = header.campo(71, 71);

    // The trailers are checked before any title is read: a file cut short
    // would otherwise lose the titles of its last lines unseen.
    const int ultima = int(Retorno.size()) - 1;
    // Readers get a line number counted from 1, while the list counts from 0; hence the added one
    // here and below.
    const LinhaRetorno trailerArquivo(Retorno[ultima], ultima + 1, kRegistro240);
    if (trailerArquivo.campo(8, 8) != QStringLiteral("9"))
        RecusaSemTrailer();
    // The file trailer counts every line, itself and the headers included, so it is compared with
    // the whole size of the list.
    ConferirQuantidadeRegistros(trailerArquivo.numeroInteiro(24, 29, "QuantidadeRegistros"), Retorno.size());
    // A complete file has at least four lines: two headers and two trailers. The size test comes
    // first so that the lot header is not taken for the lot trailer in a shorter one.
    if (ultima < 3 || LinhaRetorno(Retorno[ultima - 1], ultima, kRegistro240).campo(8, 8) != QStringLiteral("5"))
        RecusaSemTrailer(true);

    // Details lie between the lot header and the file trailer. Each title
    // starts empty but for the header's data, so a T without its U takes
    // nothing of the pair before. The lot records in between (a file of
    // several lots) have their counts checked; any other record that is not
    // a segment T or U is refused, so the walk always moves on.
    LeituraRetorno leitura(ACobranca.Titulos);
    // Index of the current lot's header, starting with the one checked above, and the base for the
    // record count of its trailer.
    int inicioLote = 1;
    int i = 2;
    while (i < ultima) {
        const LinhaRetorno atual(Retorno[i], i + 1, kRegistro240);
        const QString tipo = atual.campo(8, 8);
        if (tipo == QStringLiteral("1")) {
            // Takes the index of this header before moving past it.
            inicioLote = i++;
            continue;
        }
        if (tipo == QStringLiteral("5")) {
            // Both ends belong to the lot, hence the added one. With the header at 1 and three
            // titles in 2 to 7, the trailer stands at 8 and must say 8.
            ConferirQuantidadeRegistros(atual.numeroInteiro(18, 23, "QuantidadeRegistros"), i - inicioLote + 1, true);
            ++i;
            continue;
        }
        if (tipo != QStringLiteral("3"))
            RecusaLinha(i + 1, QStringLiteral("registro do tipo \"%1\" no meio do lote").arg(tipo));
        const QString segmento = atual.campo(14, 14);
        // A U that follows its T is consumed together with it further down, so one that turns up
        // here has no T before it.
        if (segmento == QStringLiteral("U"))
            RecusaLinha(i + 1, QStringLiteral("segmento U sem o segmento T"));
        if (segmento != QStringLiteral("T"))
            RecusaLinha(i + 1, QStringLiteral("segmento \"%1\" desconhecido").arg(segmento));

        TBolTitulo titulo;
        // Copies the header's payee into the new title, so titles share no data with each other or
        // with cabecalho.
        titulo.Cedente.Assign(ced);
        titulo.TipoOcorrencia = ocorrenciaRetorno(atual.numeroInteiro(16, 17, "TipoOcorrencia"));
        titulo.NossoNumero = atual.campo(47, 56);
        titulo.SeuNumero = atual.campo(59, 69);
        titulo.DataVencimento = atual.data(74, 81, "DataVencimento");
        titulo.ValorDocumento = atual.valor(82, 96, "ValorDocumento");
        titulo.Sacado.TipoInscricao = inscricaoRetorno(atual.campo(133, 133));
        titulo.Sacado.NumeroCPFCGC = atual.campo(134, 148);
        titulo.Sacado.Nome = atual.campo(149, 188).trimmed();
        titulo.ValorDespesaCobranca = atual.valor(199, 213, "ValorDespesaCobranca");
        titulo.MotivoRejeicaoComando = atual.campo(214, 223);
        // Moves past the T before looking for its U, so the loop goes on even when there is none.
        ++i;
        // The bound keeps the file trailer out. Columns 8 and 14 are tested on the raw line, so a
        // record that is not a U is left for the next round, which reads or refuses it.
        if (i < ultima && Retorno[i].mid(7, 1) == QStringLiteral("3") && Retorno[i].mid(13, 1) == QStringLiteral("U")) {
            const LinhaRetorno u(Retorno[i], i + 1, kRegistro240);
            titulo.ValorMoraJuros = u.valor(18, 32, "ValorMoraJuros");
            titulo.ValorDesconto = u.valor(33, 47, "ValorDesconto");
            titulo.ValorAbatimento = u.valor(48, 62, "ValorAbatimento");
            titulo.ValorIOF = u.valor(63, 77, "ValorIOF");
            titulo.ValorOutrasDespesas = u.valorAparado(108, 122, "ValorOutrasDespesas");
            titulo.ValorOutrosCreditos = u.valorAparado(123, 137, "ValorOutrosCreditos");
            // The credit date may be missing, unlike the due date of segment T, which is read as a
            // required one.
            titulo.DataCredito = u.dataOpcional(146, 153, "DataCredito");
            ++i;
        }
        // Added only after the U has been read, so the collection receives the title with its
        // amounts.
        ACobranca.Titulos.Add(titulo);
    }
    // Reached only when all records up to the file trailer were accepted; a refusal leaves the
    // function without this call.
    leitura.concluir();
    return true;
}

} // namespace skorv::boleto
