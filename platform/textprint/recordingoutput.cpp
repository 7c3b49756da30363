/*
 * Turns each printer call into a text line, stores it, hands it to the aoRegistrar callback and
 * then passes the call on to the following output, if there is one. Closing is the exception: it
 * is passed on first, because its line tells how the printing ended. Lines and closed documents
 * pile up until limpa is called.
 */
#include "platform/textprint/recordingoutput.h"

#include <exception>

namespace skorv::textprint {

QString nomesFontes(Fontes fontes)
{
    // Names come in this fixed order, however the flags were combined, so equal sets give equal
    // log text.
    QStringList nomes;
    if (fontes & Fonte::negrito)
        nomes << QStringLiteral("negrito");
    if (fontes & Fonte::comp12)
        nomes << QStringLiteral("comp12");
    if (fontes & Fonte::comp17)
        nomes << QStringLiteral("comp17");
    if (fontes & Fonte::comp20)
        nomes << QStringLiteral("comp20");
    return nomes.join(u',');
}

QString nomeTamanhoFonte(TamanhoFonte fonte)
{
    switch (fonte) {
    case TamanhoFonte::S12cpp: return QStringLiteral("S12cpp");
    case TamanhoFonte::S17cpp: return QStringLiteral("S17cpp");
    case TamanhoFonte::S20cpp: return QStringLiteral("S20cpp");
    case TamanhoFonte::S10cpp: break;
    }
    return QStringLiteral("S10cpp");
}

RecordingOutput::RecordingOutput(std::shared_ptr<TextPrintOutput> seguinte) : seguinte_(std::move(seguinte)) {}

void RecordingOutput::registra(const QString& linha)
{
    // The line is stored before the callback runs. If the callback throws, the line remains but
    // the call does not reach the following output.
    linhas_ << linha;
    if (aoRegistrar)
        aoRegistrar(linha);
}

void RecordingOutput::limpa()
{
    // Drops only what was recorded; the callback and the following output stay in place.
    linhas_.clear();
    documentos_.clear();
}

QString RecordingOutput::linhaTexto(const TextoPosicionado& texto)
{
    // Row 3, column 10 and no attributes give: imp 3 10 "ABC". Quotes inside the text are not
    // escaped.
    QString linha = QStringLiteral("imp %1 %2 ").arg(texto.linha).arg(texto.coluna);
    if (texto.fontes)
        linha += u'[' + nomesFontes(texto.fontes) + QStringLiteral("] ");
    return linha + u'"' + texto.texto + u'"';
}

void RecordingOutput::aberto(const ConfiguracaoPagina& pagina)
{
    registra(QStringLiteral("abrir linhas=%1 colunas=%2 lpp=%3 fonte=%4")
                 .arg(pagina.linhas)
                 .arg(pagina.colunas)
                 .arg(pagina.lpp == LinhasPorPolegada::Oito ? 8 : 6)
                 .arg(nomeTamanhoFonte(pagina.fonte)));
    if (seguinte_)
        seguinte_->aberto(pagina);
}

void RecordingOutput::setup(bool confirmado)
{
    registra(confirmado ? QStringLiteral("setup sim") : QStringLiteral("setup nao"));
    if (seguinte_)
        seguinte_->setup(confirmado);
}

void RecordingOutput::texto(const TextoPosicionado& texto)
{
    registra(linhaTexto(texto));
    if (seguinte_)
        seguinte_->texto(texto);
}

void RecordingOutput::novaPagina()
{
    registra(QStringLiteral("novapagina"));
    if (seguinte_)
        seguinte_->novaPagina();
}

void RecordingOutput::fechado(const DocumentoTexto& documento, const QByteArray& bytes, bool impresso)
{
    // Kept before it is passed on, so a document whose printing failed can still be inspected.
    documentos_.append({documento, bytes, impresso});
    try {
        if (seguinte_)
            seguinte_->fechado(documento, bytes, impresso);
    } catch (const std::exception& e) {
        registra(QStringLiteral("fechar falhou: ") + QString::fromUtf8(e.what()));
        // Rethrown so that whoever closed the document still learns of the printer error.
        throw;
    }
    registra(impresso ? QStringLiteral("fechar impresso %1 bytes").arg(bytes.size())
                      : QStringLiteral("fechar sem impressao"));
}

void RecordingOutput::cancelado()
{
    registra(QStringLiteral("cancelar"));
    if (seguinte_)
        seguinte_->cancelado();
}

} // namespace skorv::textprint
