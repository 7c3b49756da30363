#pragma once

#include <QFile>
#include <QString>

#include <memory>
#include <optional>

/// The remittance file being written: text in the single-byte code page of
/// the bank files, each record ended by a carriage return and a line feed.
///
/// A file that a user could send to the bank exists only for a booked batch:
/// the records are written under a temporary name in the folder of the final
/// path, and the file takes its final name through `publica`, which the run
/// calls just before the booking commits. A run that fails keeps what it
/// wrote under the final name plus ".INVALIDO" (`invalida`).
class TArquivoRemessa {
public:
    /// Starts the file of `caminho` under a new temporary name in the same
    /// folder. Raises an error with the system's reason when the file cannot
    /// be created.
    void abre(const QString& caminho);
    /// Encoded to Windows-1252 (a character it cannot hold becomes "?").
    void escreve(const QString& texto);
    /// Bytes already in Windows-1252, written as they are.
    void escreveBytes(const QByteArray& bytes);
    void escreveBytes(const char* bytes, qsizetype tamanho);
    void fimDeLinha();
    /// Waits until every byte handed over so far is written to the file;
    /// raises the system's reason when one could not be. A file of more
    /// than one block is written by a thread of its own while the caller
    /// goes on building records.
    void conclui();
    /// Writes out what is pending, makes it durable and closes the file;
    /// nothing happens when it is not open. Raises an error with the
    /// system's reason ("No space left on device") when what was written
    /// cannot be saved.
    void fecha();
    bool aberto() const { return arquivo_.isOpen(); }
    /// The path the written bytes are under now: the temporary name until
    /// `publica`, then the final one (after `invalida`, the ".INVALIDO" one).
    QString nome() const { return arquivo_.fileName(); }
    /// The final path the file was opened for.
    QString destino() const { return destino_; }
    /// Gives the closed file its final name. Never replaces a file: when the
    /// name has been taken meanwhile it raises an error and changes nothing.
    void publica();
    /// Closes the file and renames it to the final path plus ".INVALIDO",
    /// replacing an older file of that name. Returns where the bytes stay
    /// (empty when nothing was kept). A file that already had its final name
    /// and cannot be renamed is removed: no sendable name survives. Raises
    /// nothing.
    QString invalida();

    TArquivoRemessa();
    ~TArquivoRemessa();

private:
    class Gravador;
    /// Hands what is pending to the file's thread, which is started with
    /// the first block; raises an earlier block's failure. The `ultimo`
    /// block of a file without a thread is written here and now.
    void descarrega(bool ultimo = false);
    /// Stops the file's thread once every block is written; the reason of a
    /// block that could not be.
    std::optional<QString> terminaGravacao();
    QString erroGravacao(const QString& motivo) const;
    [[noreturn]] void falhaGravacao(const QString& motivo) const;
    QFile arquivo_;
    QString destino_;
    // Records gather here and reach the file in large writes.
    QByteArray pendente_;
    std::unique_ptr<Gravador> gravador_;
};

/// The library's remittance file: one run at a time writes it and the file
/// check reads it back under the same name.
extern TArquivoRemessa ArquivoRemessa;
/// The record count that the file check compares; each writer says what it
/// counts. It keeps its value after a run until the next run sets it.
extern double QuantidadeTitulosRemessa;
/// 0 while the run may book its batch; 1 when the log held rows or the file
/// check found a fault.
extern int ErroArquivoRemessa;
