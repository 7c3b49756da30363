#pragma once

#include "forms/C_PesquisaGlobalBusca.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

/// The library-wide lookup dialog (TF_PesquisaGlobal5) on a statement with
/// named parameters: each name with its value, bound for this one search.
/// Hands back the chosen row's result column, or Null when cancelled.
QVariant PesquisaComParametros(const QString& sql, const QList<std::pair<QString, QVariant>>& parametros,
                               int resultado, int colunaPadrao, int operadorPadrao, pgStyle estilo,
                               const QString& ordem = QString());
