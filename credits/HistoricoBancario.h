#pragma once

#include <QString>
#include <QVariant>

#include <optional>

/// A bank history as the credit forms check it: its species and the type of
/// that species ('C' credit, 'D' debit), and the switches that reserve it
/// for statement imports and transfers.
struct HistoricoBancario {
    bool existe = false;
    QString descricao;
    QString especie;
    /// Type of the history's species; empty when the species is missing.
    QString tipoEspecie;
    bool geraCreditoIndefinido = false;
    bool transferencia = false;

    /// Reads the history with that code (bound as a value).
    static HistoricoBancario Le(const QVariant& codigo);
    /// Type of a movement species; nothing when there is no such species.
    static std::optional<QString> TipoDaEspecie(const QVariant& especie);
    /// The history search of the credit forms: histories open to manual
    /// movements whose species has that type ('C' or 'D').
    static QString SqlPesquisa(QChar tipoEspecie);
};

/// The refusals that every manual movement of the credit forms shares: a
/// history that only statement imports may use, and a transfer history. Each
/// shows its error box and ends with the silent abort.
void RecusaHistoricoReservado(const HistoricoBancario& historico);

/// An error box with OK, then the silent abort.
[[noreturn]] void RecusaCredito(const QString& mensagem);
