#pragma once

#include <QFile>
#include <QString>

/// The remittance file being written: text in the single-byte code page of
/// the bank files, each record ended by a carriage return and a line feed.
class TArquivoRemessa {
public:
    /// Creates the file, or empties it when it exists. Raises an error with
    /// the system's reason when the file cannot be created.
    void abre(const QString& caminho);
    /// Encoded to Windows-1252 (a character it cannot hold becomes "?").
    void escreve(const QString& texto);
    /// Bytes already in Windows-1252, written as they are.
    void escreveBytes(const QByteArray& bytes);
    void fimDeLinha();
    /// Closes the file; nothing happens when it is not open. Raises an error
    /// when what was written cannot be saved.
    void fecha();
    bool aberto() const { return arquivo_.isOpen(); }
    /// The path the file was (last) opened under.
    QString nome() const { return arquivo_.fileName(); }

private:
    void descarrega();
    QFile arquivo_;
    // Records gather here and reach the file in large writes.
    QByteArray pendente_;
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
