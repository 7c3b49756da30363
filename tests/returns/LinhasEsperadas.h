#pragma once

#include "hostapi/TLinhaRetorno.h"
#include "platform/db/dataset.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

// One expected result row: the columns that hold a value. Every column that
// is not listed must be null, so a test states the whole row.
using LinhaEsperada = std::vector<std::pair<const char*, QVariant>>;

inline QVariant data(int ano, int mes, int dia)
{
    return QDate(ano, mes, dia);
}

// Compares every column of every row of the result with the expected rows,
// in order, naming the row and the column of a mismatch.
inline void confereLinhas(skorv::db::DataSet& linhas, const std::vector<LinhaEsperada>& esperadas)
{
    ASSERT_EQ(linhas.recordCount(), int(esperadas.size()));
    linhas.first();
    for (size_t r = 0; r < esperadas.size(); ++r, linhas.next()) {
        for (const auto& [nome, valor] : esperadas[r])
            EXPECT_NE(linhas.findField(QString::fromLatin1(nome)), nullptr) << "coluna desconhecida " << nome;
        for (int c = 0; c < TLinhaRetorno::QuantidadeColunas; ++c) {
            const auto coluna = TLinhaRetorno::Coluna(c);
            const QString nome = TLinhaRetorno::nome(coluna);
            SCOPED_TRACE(QStringLiteral("linha %1 (recNo %2), coluna %3").arg(r + 1).arg(linhas.recNo()).arg(nome).toStdString());
            QVariant esperado;
            for (const auto& [n, v] : esperadas[r])
                if (nome == QLatin1String(n))
                    esperado = v;
            const skorv::db::Field& campo = linhas.fieldByName(nome);
            if (esperado.isNull()) {
                EXPECT_TRUE(campo.isNull()) << "valor " << campo.asString().toStdString();
                continue;
            }
            ASSERT_FALSE(campo.isNull());
            switch (TLinhaRetorno::definicao(coluna).tipo) {
            case TLinhaRetorno::Tipo::Texto:
                EXPECT_EQ(campo.asString(), esperado.toString());
                break;
            case TLinhaRetorno::Tipo::Numero:
                EXPECT_DOUBLE_EQ(campo.asFloat(), esperado.toDouble());
                break;
            case TLinhaRetorno::Tipo::Data:
                EXPECT_EQ(campo.asDate(), esperado.toDate());
                break;
            }
        }
    }
}
