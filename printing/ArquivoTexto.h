#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class QFile;

// Plain text files for the printer port: lines in Windows-1252 ended by
// CR LF. Every operation is checked; a failing one raises "Erro de
// entrada/saída no arquivo <name>: <reason>".

/// Creates the file anew (an older one is overwritten) through `arquivo`.
void CriaArquivoTexto(QFile& arquivo, const QString& caminho);
/// Writes one line (text or raw bytes) and its CR LF.
void GravaLinha(QFile& arquivo, const QString& linha);
void GravaLinha(QFile& arquivo, const QByteArray& bytes);
/// Closes the file, checking that everything reached it.
void FechaArquivoTexto(QFile& arquivo);

/// One piece of a printed line: so many blanks, then a value of the data.
template <typename Dados>
struct TrechoLinha {
    int brancos;
    QString (*valor)(const Dados&);
};

/// A line of a printed form by its number (from 1); lines that a layout
/// does not name are empty.
template <typename Dados>
struct LinhaLeiaute {
    int linha;
    std::vector<TrechoLinha<Dados>> trechos;
};

/// The `total` lines of a form laid out from its table.
template <typename Dados>
QStringList MontaLinhas(int total, const std::vector<LinhaLeiaute<Dados>>& leiaute, const Dados& dados)
{
    QStringList linhas;
    for (int i = 0; i < total; ++i)
        linhas << QString();
    for (const auto& l : leiaute) {
        QString& texto = linhas[l.linha - 1];
        for (const auto& t : l.trechos)
            texto += QString(t.brancos, u' ') + t.valor(dados);
    }
    return linhas;
}
