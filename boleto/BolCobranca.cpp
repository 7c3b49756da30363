/*
 * Moves a collection between its titles and a bank file. For a remittance the bank comes from the
 * first title, its rules produce the lines, and these are encoded and saved. For a return the file
 * is decoded and split, its first line tells layout and bank, and that bank's rules receive all
 * the lines. Failures in the file or its format raise an exception, while False means too few
 * lines or a False from the rules.
 */
#include "boleto/BolCobranca.h"

#include "boleto/BolRegistro.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"
#include "platform/core/encoding.h"
#include "platform/core/errors.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace skorv::boleto {
namespace {

// The file as text: Windows-1252 unless it starts with a Unicode signature;
// lines end at CR LF, LF or CR.
QStringList linhasDoArquivo(const QByteArray& bytes)
{
    QString texto;
    // The signature is dropped, since as a character of the first line it would spoil the 240 or
    // 400 length test in LerRetorno.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        texto = QString::fromUtf8(bytes.mid(3));
    else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        texto = QStringDecoder(QStringDecoder::Utf16)(bytes);
    else
        texto = encoding::fromCp1252(bytes);

    QStringList linhas;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c != u'\r' && c != u'\n')
            continue;
        linhas << texto.mid(inicio, i - inicio);
        // CR LF counts as one end: in "a", CR, LF, "b" the LF is skipped and the next line starts
        // at 3. Otherwise an empty line would come between the two.
        if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
            ++i;
        inicio = i + 1;
    }
    // A last line without an end is kept, while an end at the very close of the file adds no empty
    // line.
    if (inicio < texto.size())
        linhas << texto.mid(inicio);
    return linhas;
}

const QString kIndisponivel = QStringLiteral("Processamento de arquivos remessa / retorno para o banco %1 não está disponível");

} // namespace

TBolCobranca::TBolCobranca(QObject* AOwner) : QObject(AOwner) {}

TBolCobranca::~TBolCobranca() = default;

bool TBolCobranca::GerarRemessa()
{
    if (Titulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    // A new collection starts as tmRetorno, so anything but the two remittance kinds is turned
    // into tmRemessa before the rules see it; a test remittance stays one.
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste)
        TipoMovimento = tmRemessa;

    // The whole file goes by the bank of the first title; the others are not compared with it
    // here.
    const QString banco = FormatarTexto(Titulos[0]->Cedente.ContaBancaria.Banco.Codigo(), 3, false, u'0');
    const auto gerar = OperacaoBanco(banco, &TBolBancoClasse::GerarRemessa, kIndisponivel,
                                     QStringLiteral("A geração de arquivo remessa para o banco %1 não está disponível"));
    QStringList remessa;
    if (!gerar(*this, remessa))
        return false;

    QByteArray conteudo;
    for (const QString& linha : remessa) {
        conteudo += encoding::toCp1252(linha);
        conteudo += "\r\n";
    }
    // Written aside and renamed, so a failed write never leaves half a file.
    QSaveFile arquivo(NomeArquivo);
    // The order matters: commit is reached only after a complete write, and without it QSaveFile
    // discards the temporary file.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(NomeArquivo, arquivo.errorString()));
    return true;
}

bool TBolCobranca::LerRetorno()
{
    // Cleared before any check, so a failed read leaves no titles of an earlier file behind.
    Titulos.Clear();
    QFile arquivo(NomeArquivo);
    if (NomeArquivo.isEmpty() || !arquivo.exists())
        throw Exception(QStringLiteral("O arquivo %1 não foi localizado").arg(NomeArquivo));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(NomeArquivo, arquivo.errorString()));
    const QStringList retorno = linhasDoArquivo(arquivo.readAll());
    if (retorno.size() <= 2)
        return false;

    const QString& primeira = retorno.first();
    QString banco;
    // Lengths are counted in characters after decoding. LayoutArquivo is set before the content
    // check and so keeps the detected layout even when that check raises; TipoMovimento changes
    // only after all checks.
    if (primeira.size() == 240) {
        LayoutArquivo = laCNAB240;
        // Index 142 is column 143 of the CNAB240 header, where "2" marks a return file.
        if (primeira[142] != u'2')
            throw Exception(NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
        banco = primeira.left(3);
    } else if (primeira.size() == 400) {
        LayoutArquivo = laCNAB400;
        if (!primeira.startsWith(QStringLiteral("02RETORNO01COBRANCA")))
            throw Exception(NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
        // The bank code stands in columns 77 to 79 here, while CNAB240 opens with it.
        banco = primeira.mid(76, 3);
    } else {
        LayoutArquivo = laOutro;
        throw Exception(NomeArquivo
                        + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
    }
    TipoMovimento = tmRetorno;

    const auto ler = OperacaoBanco(banco, &TBolBancoClasse::LerRetorno, kIndisponivel,
                                   QStringLiteral("O processamento de arquivo retorno do banco %1 não está disponível"));
    return ler(*this, retorno);
}

QStringList TBolCobranca::GerarRelatorio() const
{
    if (!Relatorio)
        throw Exception(
            QStringLiteral("O relatório da cobrança não está disponível: nenhum gerador de relatório foi definido"));
    return Relatorio->GerarRelatorio(*this);
}

} // namespace skorv::boleto
