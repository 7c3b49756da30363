#pragma once

#include <QString>
#include <QVariant>

#include <optional>

/// An active bank account of a company as the credit forms show it: with its
/// agency, bank and currency.
struct ContaCorrente {
    double sequencial = 0;
    double sequencialAgencia = 0;
    int indice = 0;
    QString descricaoIndice;
    QString numero;
    QString nome;
    QString codigoBanco;
    QString nomeBanco;
    QString codigoAgencia;
    QString nomeAgencia;

    /// The first active account with that number (bound as text) of the
    /// company, restricted to the key `sequencial` when one is given; with
    /// `tambemInativas` an inactive account is found too.
    static std::optional<ContaCorrente> Le(const QString& numero, const QVariant& empresa,
                                           const QVariant& sequencial = QVariant(), bool tambemInativas = false);
    /// Lookup text of the company's active accounts by name (`:WordSearch`,
    /// company `:CODIGO_EMPRESA`): "Conta", "Nome", "Agência" and, when asked, "ID".
    static QString SqlPesquisa(bool comChave);
};
