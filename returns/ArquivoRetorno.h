#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

namespace skorv::retorno {

/// A return file read whole into memory and split into its lines. The bank's
/// code page is Windows-1252, one byte per position; the text is decoded once
/// and its lines are views into it, so reading a line copies nothing. A line
/// ends at a line feed, with or without a carriage return before it; a Ctrl+Z
/// ends the file, as it does for the text files of the original workstations.
class ArquivoRetorno {
public:
    /// Reads the file; raises skorv::Exception when it cannot be opened or
    /// read, when it is no regular file (a FIFO, a device, a folder) and when
    /// it is larger than 2 GiB, before reading anything.
    explicit ArquivoRetorno(const QString& caminho);
    /// A file's content already in memory.
    static ArquivoRetorno doConteudo(QByteArray bytes);

    int quantidadeLinhas() const { return int(linhas_.size()); }
    /// Line `indice`, from 0, without its line end; valid while the file lives.
    QStringView linha(int indice) const { return linhas_[size_t(indice)]; }

private:
    ArquivoRetorno() = default;
    /// The file's next bytes.
    void acrescenta(QByteArrayView bytes);
    /// After the last bytes: the line without a line feed at the end.
    void termina();
    void decodifica(QByteArrayView bytes);

    /// The text, decoded a few megabytes of whole lines at a time.
    std::vector<QString> blocos_;
    std::vector<QStringView> linhas_;
    /// The start of a line whose end is in bytes still to come.
    QByteArray resto_;
    /// A Ctrl+Z was met: what follows is no text.
    bool encerrado_ = false;
};

} // namespace skorv::retorno
