#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace skorv::retorno {

/// A return file read whole into memory and split into its lines. The bank's
/// code page is Windows-1252, one byte per position; a line is decoded when
/// it is asked for, so a long file is held once, in its bytes. A line ends at
/// a line feed, with or without a carriage return before it; a Ctrl+Z ends
/// the file, as it does for the text files of the original workstations.
class ArquivoRetorno {
public:
    /// Reads the file; raises skorv::Exception when it cannot be opened or
    /// read, when it is no regular file (a FIFO, a device, a folder) and when
    /// it is larger than 2 GiB, before reading anything.
    explicit ArquivoRetorno(const QString& caminho);
    /// A file's content already in memory.
    static ArquivoRetorno doConteudo(QByteArray bytes);

    int quantidadeLinhas() const { return int(linhas_.size()); }
    /// Line `indice`, from 0, without its line end.
    QString linha(int indice) const;

private:
    ArquivoRetorno() = default;
    void divide(QByteArray bytes);

    QByteArray bytes_;
    bool soLatin1_ = true;
    std::vector<std::pair<qsizetype, qsizetype>> linhas_;
};

} // namespace skorv::retorno
