/*
 * Runs the shared search dialog with the parameters of this call, clearing the dialog's earlier
 * ones first because the same form object serves one search after another.
 */
#include "exchange/PesquisaComParametros.h"

#include "forms/C_PesquisaGlobal5.h"

QVariant PesquisaComParametros(const QString& sql, const QList<std::pair<QString, QVariant>>& parametros,
                               int resultado, int colunaPadrao, int operadorPadrao, pgStyle estilo,
                               const QString& ordem)
{
    F_PesquisaGlobal5->Parametros.clear();
    for (const auto& [nome, valor] : parametros)
        F_PesquisaGlobal5->Parametros.add(nome).setValue(valor);
    return F_PesquisaGlobal5->Open(sql, resultado, colunaPadrao, operadorPadrao, estilo, ordem);
}
