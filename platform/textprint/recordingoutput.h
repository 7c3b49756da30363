#pragma once

#include "platform/textprint/textprintoutput.h"

#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

namespace skorv::textprint {

/// Records a text printer's calls, one line each, and keeps the closed
/// documents with their bytes, so a print run can be inspected without a
/// printer. Lines:
///   abrir linhas=24 colunas=82 lpp=6 fonte=S12cpp
///   setup sim | setup nao
///   imp 2 67 [negrito,comp12] "10/01/2025"   (no brackets without attributes)
///   novapagina
///   fechar impresso 1234 bytes | fechar sem impressao | fechar falhou: <error>
///   cancelar
/// A following output, when given, receives every call as well (the host's
/// print log still sends to the port).
class RecordingOutput : public TextPrintOutput {
public:
    explicit RecordingOutput(std::shared_ptr<TextPrintOutput> seguinte = nullptr);

    struct Fechado {
        DocumentoTexto documento;
        QByteArray bytes;
        bool impresso = false;
    };

    void aberto(const ConfiguracaoPagina& pagina) override;
    void setup(bool confirmado) override;
    void texto(const TextoPosicionado& texto) override;
    void novaPagina() override;
    void fechado(const DocumentoTexto& documento, const QByteArray& bytes, bool impresso) override;
    void cancelado() override;

    const QStringList& linhas() const { return linhas_; }
    const QVector<Fechado>& documentos() const { return documentos_; }
    /// Called with each line as it is recorded.
    std::function<void(const QString&)> aoRegistrar;
    void limpa();

    /// The line that a placed text records.
    static QString linhaTexto(const TextoPosicionado& texto);

private:
    void registra(const QString& linha);

    std::shared_ptr<TextPrintOutput> seguinte_;
    QStringList linhas_;
    QVector<Fechado> documentos_;
};

} // namespace skorv::textprint
