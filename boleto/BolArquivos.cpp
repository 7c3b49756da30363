/*
 * Builds and reads the parts that the banks' collection files have in common, leaving each bank's
 * own fields to callbacks. For a remittance, LinhasRemessa400 drives the caller's header and
 * detail functions, which can fill their records through CedenteNoHeader400 and
 * TituloNoDetalhe400. For a 400-character return, the caller starts with PrimeiraLinhaRetorno,
 * checks length and bank, reads the header and hands the payee's name to LerDetalhesRetorno400.
 * LinhaRetorno cuts and converts the fields there, and a bad one raises an exception that names
 * its line. LeituraRetorno empties the title list if such an exception ends the detail loop early.
 */
#include "boleto/BolArquivos.h"

#include "boleto/BolCedente.h"
#include "boleto/BolCobranca.h"
#include "boleto/BolPessoa.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"
#include "boleto/BolTituloList.h"
#include "platform/core/errors.h"

namespace skorv::boleto::arquivos {
namespace {

bool soDigitos(const QString& texto)
{
    // An empty text is not a number, so a field that is blank after trimming is refused instead of
    // being read as 0.
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool soCaractere(const QString& texto, QChar c)
{
    for (const QChar x : texto)
        if (x != c)
            return false;
    return true;
}

} // namespace

QString T(const QString& texto) { return PrepararTexto(texto); }

QString ddmmyy(const QDate& data)
{
    return data.isValid() ? data.toString(QStringLiteral("ddMMyy")) : QStringLiteral("000000");
}

QString ddmmyyyy(const QDate& data)
{
    return data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("00000000");
}

QString hhmmss(const QDateTime& momento)
{
    // Midnight is written as 000000 too, so the text alone does not tell it from a time that is
    // not set.
    return momento.isValid() ? momento.time().toString(QStringLiteral("HHmmss")) : QStringLiteral("000000");
}

QString CodigoInscricao(TTipoInscricao tipo)
{
    switch (tipo) {
    case tiPessoaFisica:
        return QStringLiteral("01");
    case tiPessoaJuridica:
        return QStringLiteral("02");
    default:
        return QStringLiteral("03");
    }
}

TTipoInscricao TipoInscricaoRetorno(const QString& codigo)
{
    if (codigo == QStringLiteral("01"))
        return tiPessoaFisica;
    if (codigo == QStringLiteral("02"))
        return tiPessoaJuridica;
    return tiOutro;
}

bool TituloDoBanco(const TBolTitulo& titulo, const QString& codigoBanco)
{
    // The comparison is between texts, so codigoBanco has to be passed with its leading zeros, as
    // in "001".
    return FormatarTexto(titulo.Cedente.ContaBancaria.Banco.Codigo(), 3, false, u'0') == codigoBanco;
}

QString InstrucoesEmUmaLinha(const QStringList& instrucoes) { return instrucoes.join(QStringLiteral("  ")); }

void RecusaOcorrencia(const TBolTitulo& t)
{
    // Both numbers go into one arg() call, which replaces them in a single pass, so a percent sign
    // in the first is not taken for a marker.
    throw Exception(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
                        .arg(t.NossoNumero, t.SeuNumero));
}

void SacadoNaRemessa(fixedwidth::RecordWriter& registro, const TBolPessoa& sacado)
{
    const TBolEndereco& endereco = sacado.Endereco;
    registro.set("CPFCNPJSacado", T(sacado.NumeroCPFCGC))
        .set("NomeSacado", T(sacado.Nome))
        .set("EnderecoSacado", T(endereco.Rua + u' ' + endereco.Numero + u' ' + endereco.Complemento))
        .set("BairroSacado", T(endereco.Bairro))
        .set("CEPSacado", T(endereco.CEP))
        .set("CidadeSacado", T(endereco.Cidade))
        .set("EstadoSacado", T(endereco.Estado));
}

QStringList LinhasRemessa400(const TBolCobranca& ACobranca, const QString& codigoBanco, const QString& nomeBanco,
                             const std::function<QString(const TBolTitulo&)>& header,
                             const std::function<QString(const TBolTitulo&, qint64 sequencial)>& detalhe)
{
    QStringList linhas;
    for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
        const TBolTitulo& t = *ACobranca.Titulos[i];
        // The bank is checked before either callback sees the title. An exception discards the
        // local list, so the caller gets the whole file or nothing.
        if (!TituloDoBanco(t, codigoBanco))
            throw Exception(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(codigoBanco, nomeBanco));
        if (i == 0)
            linhas << header(t);
        linhas << detalhe(t, qint64(i + 2));
    }
    linhas << fixedwidth::RecordWriter(kTrailer400, kRegistro400)
                  .set("Sequencial", qint64(ACobranca.Titulos.Count() + 2))
                  .text();
    return linhas;
}

void CedenteNoHeader400(fixedwidth::RecordWriter& header, const TBolCedente& ced, const QDateTime& dataArquivo)
{
    const TBolContaBancaria& conta = ced.ContaBancaria;
    header.set("Agencia", T(conta.CodigoAgencia))
        .set("Conta", T(conta.NumeroConta))
        .set("DigitoConta", T(conta.DigitoConta))
        .set("NomeCedente", T(ced.Nome))
        .set("CodigoBanco", T(conta.Banco.Codigo()))
        .set("DataArquivo", ddmmyy(dataArquivo.date()));
}

void TituloNoDetalhe400(fixedwidth::RecordWriter& detalhe, const TBolTitulo& t, const QString& movimento,
                        qint64 sequencial)
{
    const TBolCedente& ced = t.Cedente;
    const TBolContaBancaria& conta = ced.ContaBancaria;
    detalhe.set("TipoInscricaoCedente", CodigoInscricao(ced.TipoInscricao))
        .set("CPFCNPJCedente", T(ced.NumeroCPFCGC))
        .set("Agencia", T(conta.CodigoAgencia))
        .set("Conta", T(conta.NumeroConta))
        .set("DigitoConta", T(conta.DigitoConta))
        .set("SeuNumero", T(t.SeuNumero))
        .set("NossoNumero", T(t.NossoNumero))
        .set("Carteira", T(t.Carteira))
        .set("Ocorrencia", movimento)
        .set("Vencimento", ddmmyy(t.DataVencimento))
        .set("Valor", t.ValorDocumento.cents())
        .set("CodigoBanco", T(conta.Banco.Codigo()))
        .set("DataDocumento", ddmmyy(t.DataDocumento))
        .set("TipoInscricaoSacado", CodigoInscricao(t.Sacado.TipoInscricao))
        .set("Sequencial", sequencial);
    SacadoNaRemessa(detalhe, t.Sacado);
}

void RecusaLinha(int linha, const QString& motivo)
{
    throw Exception(QStringLiteral("Linha %1 do retorno: %2").arg(linha).arg(motivo));
}

LinhaRetorno::LinhaRetorno(const QString& texto, int numero, int tamanhoRegistro)
    : texto_(texto), numero_(numero)
{
    // Checking the length once here lets the readers cut any position of the layout without
    // getting a shortened field. A wrong length throws from the constructor, so no such object
    // exists.
    if (texto.size() != tamanhoRegistro)
        RecusaLinha(numero, QStringLiteral("o registro tem %1 caracteres; o layout tem %2")
                                .arg(texto.size())
                                .arg(tamanhoRegistro));
}

QString LinhaRetorno::campo(int primeira, int ultima) const
{
    // Positions 95 to 100 become mid(94, 6), since QString counts from 0 and both ends are
    // included.
    return texto_.mid(primeira - 1, ultima - primeira + 1);
}

void LinhaRetorno::recusaCampo(int primeira, int ultima, const char* nome, const QString& oQue) const
{
    throw EConvertError(QStringLiteral("Linha %1 do retorno: o campo %2 (posições %3 a %4) não é %5: \"%6\"")
                            .arg(numero_)
                            .arg(QString::fromLatin1(nome))
                            .arg(primeira)
                            .arg(ultima)
                            .arg(oQue, campo(primeira, ultima)));
}

qint64 LinhaRetorno::numeroInteiro(int primeira, int ultima, const char* nome) const
{
    const QString texto = campo(primeira, ultima);
    if (!soDigitos(texto))
        recusaCampo(primeira, ultima, nome, QStringLiteral("um número"));
    // The digits are already verified, and a field of up to 18 of them fits in a qint64.
    return texto.toLongLong();
}

qint64 LinhaRetorno::numeroAparado(int primeira, int ultima, const char* nome) const
{
    // Only outer blanks are dropped; a blank between digits is still refused, and so is a field
    // that is entirely blank.
    const QString texto = campo(primeira, ultima).trimmed();
    if (!soDigitos(texto))
        recusaCampo(primeira, ultima, nome, QStringLiteral("um número"));
    return texto.toLongLong();
}

money::Currency LinhaRetorno::valor(int primeira, int ultima, const char* nome) const
{
    // The raw value carries four decimals and the file carries two, hence the factor:
    // "0000000012345" is 12345 cents, raw 1234500, or 123.45.
    return money::Currency::fromRaw(numeroInteiro(primeira, ultima, nome) * 100);
}

money::Currency LinhaRetorno::valorAparado(int primeira, int ultima, const char* nome) const
{
    return money::Currency::fromRaw(numeroAparado(primeira, ultima, nome) * 100);
}

QDate LinhaRetorno::data(int primeira, int ultima, const char* nome) const
{
    const QString texto = campo(primeira, ultima);
    const int largura = ultima - primeira + 1;
    QDate d;
    // A field with another width or a character that is not a digit leaves d null, so it ends in
    // the same refusal as an impossible date.
    if (soDigitos(texto) && (largura == 6 || largura == 8)) {
        int ano = texto.mid(4).toInt();
        if (largura == 6)
            ano += ano > 69 ? 1900 : 2000;
        // QDate is invalid for a day or month that does not exist, so "310224" is refused below.
        d = QDate(ano, texto.mid(2, 2).toInt(), texto.left(2).toInt());
    }
    if (!d.isValid())
        recusaCampo(primeira, ultima, nome, QStringLiteral("uma data válida"));
    return d;
}

QDate LinhaRetorno::dataOpcional(int primeira, int ultima, const char* nome) const
{
    const QString texto = campo(primeira, ultima);
    // This has to come before data(), which would refuse month 0. A mixture of zeros and blanks is
    // not "no date" and goes on to be refused.
    if (soCaractere(texto, u'0') || soCaractere(texto, u' '))
        return {};
    return data(primeira, ultima, nome);
}

LeituraRetorno::~LeituraRetorno()
{
    // This also runs while an exception unwinds the reader. It empties the whole list, not just
    // the titles added since construction, so the list should be empty when reading starts.
    if (!concluida_)
        titulos_.Clear();
}

void ConferirQuantidadeRegistros(qint64 informados, qsizetype contados, bool doLote)
{
    if (informados == contados)
        return;
    const QString texto =
        doLote ? QStringLiteral("Arquivo de retorno inválido: o trailer do lote informa %1 registros, o lote tem %2.")
               : QStringLiteral("Arquivo de retorno inválido: o trailer informa %1 registros, o arquivo tem %2.");
    throw Exception(texto.arg(informados).arg(contados));
}

void RecusaSemTrailer(bool doLote)
{
    throw Exception(doLote
                        ? QStringLiteral("Arquivo de retorno inválido: a penúltima linha não é o trailer do lote.")
                        : QStringLiteral("Arquivo de retorno inválido: a última linha não é o trailer do arquivo."));
}

const QString& PrimeiraLinhaRetorno(TBolCobranca& ACobranca, const QStringList& Retorno)
{
    // Clearing comes before the empty check, so even a refused file leaves no titles of an earlier
    // return behind. The returned reference points into Retorno, which must outlive it.
    ACobranca.Titulos.Clear();
    if (Retorno.isEmpty())
        throw Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    return Retorno.first();
}

void ConferirTamanhoRetorno(TBolCobranca& ACobranca, const QString& primeira, int tamanho, TLayoutArquivo layout)
{
    if (primeira.size() != tamanho) {
        // The layout is marked before the throw, so a caller that catches the exception finds
        // laOutro and not the layout of an earlier file.
        ACobranca.LayoutArquivo = laOutro;
        throw Exception(QStringLiteral("Tamanho de registro diferente de %1 bytes. Tamanho = %2 bytes")
                            .arg(tamanho)
                            .arg(primeira.size()));
    }
    ACobranca.LayoutArquivo = layout;
}

void ConferirBancoRetorno(const QString& codigoNoArquivo, const QString& codigoBanco, const QString& nomeBanco)
{
    if (codigoNoArquivo != codigoBanco)
        throw Exception(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(codigoBanco, nomeBanco));
}

QString LerHeaderRetorno400(TBolCobranca& ACobranca, const QString& primeira, int primeiraNumero, int ultimaNumero)
{
    const LinhaRetorno header(primeira, 1, kRegistro400);
    const QString nomeCedente = header.campo(47, 76).trimmed();
    ACobranca.DataArquivo = QDateTime(header.data(95, 100, "DataArquivo"), QTime(0, 0));
    ACobranca.NumeroArquivo = int(header.numeroAparado(primeiraNumero, ultimaNumero, "NumeroArquivo"));
    return nomeCedente;
}

void LerDetalhesRetorno400(TBolCobranca& ACobranca, const QStringList& Retorno, const QString& codigoBanco,
                           const QString& nomeCedente,
                           const std::function<void(const LinhaRetorno&, TBolTitulo&)>& preencher)
{
    // Retorno must not be empty, which PrimeiraLinhaRetorno ensures. In a file of five lines
    // ultima is 4, the trailer is numbered 5 and the loop visits indexes 1 to 3.
    const int ultima = int(Retorno.size()) - 1;
    const LinhaRetorno trailer(Retorno[ultima], ultima + 1, kRegistro400);
    if (trailer.campo(1, 1) != QStringLiteral("9"))
        RecusaSemTrailer();
    // The count includes the header, the trailer and lines of other types, so a five-line file
    // must carry "000005" here.
    ConferirQuantidadeRegistros(trailer.numeroInteiro(395, 400, "QuantidadeRegistros"), Retorno.size());

    // Created after the trailer checks and before the first Add, so it covers each title that the
    // loop appends.
    LeituraRetorno leitura(ACobranca.Titulos);
    TBolTitulo titulo;
    TBolCedente& ced = titulo.Cedente;
    for (int i = 1; i < ultima; ++i) {
        // Lines of other types are skipped before a LinhaRetorno is built, so their length is not
        // checked.
        if (!Retorno[i].startsWith(u'1'))
            continue;
        const LinhaRetorno linha(Retorno[i], i + 1, kRegistro400);
        ced.TipoInscricao = TipoInscricaoRetorno(linha.campo(2, 3));
        ced.NumeroCPFCGC = linha.campo(4, 17);
        ced.Nome = nomeCedente;
        ced.ContaBancaria.Banco.SetCodigo(codigoBanco);
        ced.ContaBancaria.CodigoAgencia = linha.campo(18, 21);
        titulo.SeuNumero = linha.campo(38, 62);
        titulo.Sacado.Nome = linha.campo(325, 354);
        // The bank's callback runs after the shared fields, so it can read or replace them, and
        // before the title is added.
        preencher(linha, titulo);
        ACobranca.Titulos.Add(titulo);
    }
    // This must stay after the loop: once it is called, the destructor keeps the titles.
    leitura.concluir();
}

void ValoresDoDetalhe400(const LinhaRetorno& linha, TBolTitulo& titulo)
{
    // These five amounts are assigned on every call, so a reused title does not carry them over
    // from the line before. Positions 254 to 266 are not read here.
    titulo.ValorIOF = linha.valor(215, 227, "ValorIOF");
    titulo.ValorAbatimento = linha.valor(228, 240, "ValorAbatimento");
    titulo.ValorDesconto = linha.valor(241, 253, "ValorDesconto");
    titulo.ValorMoraJuros = linha.valor(267, 279, "ValorMoraJuros");
    // This amount may be padded with blanks, unlike the four above, but it still needs at least
    // one digit.
    titulo.ValorOutrosCreditos = linha.valorAparado(280, 292, "ValorOutrosCreditos");
}

} // namespace skorv::boleto::arquivos
