#pragma once

#include "forms/U_Relatorio_Default.h"

#include <QPointer>
#include <QVector>

namespace skorv::db {
class Query;
} // namespace skorv::db

/// "Relação Cheques Emitidos": the titles that the listed cheques paid,
/// grouped by supplier in date order with totals, and cheques without
/// titles by their payee. Letter paper, font size 8, no page footer.
class TF_Rel_Cheque_Emitido : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Rel_Cheque_Emitido(QObject* AOwner = nullptr);
    ~TF_Rel_Cheque_Emitido() override;

    skorv::db::Query* Q_Relatorio;

    /// Rebuilds Q_Relatorio for the movements and opens it; `banco` is the
    /// bank name shown in the page header.
    void Abre(const QVector<qint64>& movimentos, const QString& banco);
};

extern QPointer<TF_Rel_Cheque_Emitido> F_Rel_Cheque_Emitido;

/// Shows the list of issued cheques of the movements in the preview; with
/// none, says there is nothing to list.
void ImprimeRelacaoChequesEmitidos(const QVector<qint64>& movimentos, const QString& banco);
