/*
 * Collects placed texts in an optional document, whose presence is what "open" means, and renders
 * it to ESC/P on closing. Each text is checked against the page in 1/60 inch before it is reported
 * or stored, so a refused one leaves no trace. The answer of Setup is held in a flag that decides
 * at closing whether bytes are made, and that opening, closing and cancelling all reset.
 */
#include "platform/textprint/textprinter.h"

#include "platform/core/errors.h"
#include "platform/textprint/escp.h"
#include "platform/textprint/printerport.h"
#include "platform/textprint/textprintoutput.h"

#include <algorithm>

namespace skorv::textprint {
namespace {

PerguntaSetup& perguntaInstalada()
{
    static PerguntaSetup pergunta;
    return pergunta;
}

} // namespace

PerguntaSetup setSetupQuestion(PerguntaSetup pergunta)
{
    PerguntaSetup anterior = std::move(perguntaInstalada());
    perguntaInstalada() = std::move(pergunta);
    return anterior;
}

TextPrinter::TextPrinter(QObject* owner)
    : QObject(owner), output_(saidaPadrao())
{
}

TextPrinter::~TextPrinter() = default;

void TextPrinter::setOutput(std::shared_ptr<TextPrintOutput> output)
{
    // The default is built anew here, so the environment is read again at this moment.
    output_ = output ? std::move(output) : saidaPadrao();
}

ConfiguracaoPagina TextPrinter::configuracao() const
{
    ConfiguracaoPagina c;
    c.linhas = TamanhoQteLinhas;
    c.colunas = TamanhoQteColunas;
    c.lpp = TamanhoQteLPP;
    c.fonte = FonteTamanhoPadrao;
    c.transliterar = Transliterar;
    return c;
}

void TextPrinter::Abrir()
{
    if (documento_)
        throw Exception(QStringLiteral("Já existe um documento de impressão aberto."));
    documento_.emplace();
    setupCancelado_ = false;
    output_->aberto(configuracao());
}

bool TextPrinter::Setup()
{
    bool confirmado = true;
    // The printer's own handler goes before the installed question; with neither, the answer is
    // yes.
    if (OnSetup)
        confirmado = OnSetup(*this);
    else if (const PerguntaSetup& pergunta = perguntaInstalada())
        confirmado = pergunta(printerPort());
    // An answer given while no document is open is returned and reported but not remembered, so it
    // cannot suppress a later document.
    if (documento_)
        setupCancelado_ = !confirmado;
    output_->setup(confirmado);
    return confirmado;
}

void TextPrinter::Imp(int linha, int coluna, const QString& texto)
{
    ImpF(linha, coluna, texto, {});
}

void TextPrinter::ImpF(int linha, int coluna, const QString& texto, Fontes fontes)
{
    if (!documento_)
        throw Exception(QStringLiteral("Nenhum documento de impressão aberto."));
    TextoPosicionado t{linha, coluna, texto, fontes};
    const QString naPagina = textoNaPagina(t);
    // The output gets the text as the caller gave it, while the page stores it with overrunning
    // blanks cut.
    output_->texto(t);
    // Nothing left to print, so no first page is created for it and paginas() may still be 0.
    if (naPagina.isEmpty())
        return;
    t.texto = naPagina;
    if (documento_->paginas.isEmpty())
        documento_->paginas.append(QVector<TextoPosicionado>());
    documento_->paginas.last().append(t);
}

QString TextPrinter::textoNaPagina(const TextoPosicionado& t) const
{
    // Blanks that run past the right edge print nothing and are dropped; a
    // printable character that does not fit the page is refused.
    const double largura = inicioColuna(TamanhoQteColunas + 1, FonteTamanhoPadrao) + 0.01;
    const double inicio = inicioColuna(t.coluna, FonteTamanhoPadrao);
    const double caractere = larguraCaractere(t.fontes, FonteTamanhoPadrao);
    qsizetype impressos = t.texto.size();
    while (impressos > 0 && t.texto.at(impressos - 1) == u' ')
        --impressos;
    const bool naPagina = t.linha >= 1 && t.linha <= TamanhoQteLinhas && t.coluna >= 1;
    if (!naPagina || (impressos > 0 && (t.coluna > TamanhoQteColunas || inicio + impressos * caractere > largura)))
        throw Exception(QStringLiteral("Posição fora da página: linha %1, coluna %2 (página de %3 linhas e %4 colunas).")
                            .arg(t.linha)
                            .arg(t.coluna)
                            .arg(TamanhoQteLinhas)
                            .arg(TamanhoQteColunas));
    // Only blanks get this far past the edge, and the room computed below would be zero or
    // negative.
    if (t.coluna > TamanhoQteColunas)
        return {};
    const qsizetype cabem = qsizetype((largura - inicio) / caractere);
    // The maximum protects the printable characters, should the division round down below their
    // count.
    return t.texto.left(std::max(impressos, std::min(t.texto.size(), cabem)));
}

void TextPrinter::Novapagina()
{
    if (!documento_)
        throw Exception(QStringLiteral("Nenhum documento de impressão aberto."));
    // A new page right after Abrir ends an empty first page.
    if (documento_->paginas.isEmpty())
        documento_->paginas.append(QVector<TextoPosicionado>());
    documento_->paginas.append(QVector<TextoPosicionado>());
    output_->novaPagina();
}

void TextPrinter::Fechar()
{
    if (!documento_)
        return;
    // The document is taken out and the state reset before the output is called, so when printing
    // throws, the printer is already free for the next Abrir.
    DocumentoTexto documento = std::move(*documento_);
    documento_.reset();
    documento.pagina = configuracao();
    const bool imprime = !setupCancelado_;
    setupCancelado_ = false;
    output_->fechado(documento, imprime ? renderEscP(documento) : QByteArray(), imprime);
}

void TextPrinter::Cancelar()
{
    if (!documento_)
        return;
    documento_.reset();
    setupCancelado_ = false;
    output_->cancelado();
}

int TextPrinter::paginas() const
{
    return documento_ ? int(documento_->paginas.size()) : 0;
}

} // namespace skorv::textprint
