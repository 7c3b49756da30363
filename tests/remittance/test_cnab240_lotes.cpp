// The lotes of a CNAB 240 remittance dealt from the items read once: for
// every lote row, the items and their order must be those the server gives
// the host's item query narrowed by the lote's modality and purpose (bound as
// text), whatever the columns' types; the item current when a lote begins is
// its first, as on the query re-opened for it.
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "remittance/cnab240/LotesDoHost.h"
#include "tests/support/basedasuite.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

using remessa::cnab240::LotesDoHost;
using remessa::cnab240::LoteCnab240;

struct Caso {
    const char* nome;
    // SQL types of the items' MODALIDADE_PAGAMENTO and FINALIDADE_DOC.
    const char* tipoModalidade;
    const char* tipoFinalidade;
    // Items as "key, modality, purpose" SQL literals.
    QStringList itens;
    // Lote rows as "modality, purpose" SQL literals, in lote order.
    QStringList lotes;
};

const Caso kCasos[] = {
    {"TextColumns", "varchar", "varchar",
     {"1, '01', '20'", "2, '30', '20'", "3, '01', '20'", "4, '01', NULL", "5, '01', ''", "6, '01', '20 '",
      "7, ' 01', '20'", "8, '30', '01'", "9, '01', '20'"},
     {"'01', '20'", "'30', '01'", "'30', '20'", "'41', '20'", "'01', '20 '"}},
    // char(n): the server pads the values and compares them without the trailing blanks.
    {"FixedLengthColumns", "char(3)", "char(5)",
     {"1, '01', '20'", "2, '01 ', '20  '", "3, '30', '20'", "4, '01', NULL"},
     {"'01', '20'", "'01  ', '20   '", "'30', '20'"}},
    // A number column reads the bound text as a number.
    {"NumberPurpose", "varchar", "numeric",
     {"1, '01', 20", "2, '01', 20.0", "3, '01', 21", "4, '03', 20", "5, '01', NULL"},
     {"'01', '20'", "'01', '21.00'", "'03', '2E1'", "'01', '22'"}},
    // An empty purpose in the lote groups is bound as null: nothing matches it.
    {"EmptyPurposeIsNull", "varchar", "varchar",
     {"1, '01', ''", "2, '01', NULL", "3, '01', '20'"},
     {"'01', ''", "'01', '20'"}},
};

void PrintTo(const Caso& caso, std::ostream* os)
{
    *os << caso.nome;
}

class LotesEmMemoria : public skorv::test::BaseDaSuite<::testing::TestWithParam<Caso>> {
protected:
    // The items as the host's query gives them: newest key first.
    static QString sqlItens(const Caso& c)
    {
        QStringList linhas;
        for (const QString& i : c.itens)
            linhas << u'(' + i + u')';
        return QStringLiteral("SELECT V.* FROM (SELECT K AS CHAVE, CAST(M AS %1) AS MODALIDADE_PAGAMENTO, "
                              "CAST(F AS %2) AS FINALIDADE_DOC FROM (VALUES %3) AS X(K, M, F)) V")
            .arg(QLatin1StringView(c.tipoModalidade), QLatin1StringView(c.tipoFinalidade), linhas.join(u','));
    }

    static QString sqlLotes(const Caso& c)
    {
        QStringList linhas;
        for (int n = 0; n < c.lotes.size(); ++n)
            linhas << QStringLiteral("(%1, %2)").arg(n + 1).arg(c.lotes[n]);
        return QStringLiteral("SELECT CAST(M AS varchar) AS MODALIDADE_PAGAMENTO, CAST(F AS varchar) AS FINALIDADE_DOC, "
                              "N AS NUMERO_LOTE, COUNT(*) OVER () AS QTDE_LOTES FROM (VALUES %1) AS X(N, M, F) "
                              "WHERE CAST(:SEQUENCIAL_PAGAMENTO AS numeric) IS NOT NULL ORDER BY N")
            .arg(linhas.join(u','));
    }

    // The keys the per-lote query selects, in its order.
    static QList<qint64> doServidor(const Caso& c, const QString& modalidade, const QString& finalidade)
    {
        skorv::db::Query q;
        q.setSqlText(sqlItens(c) + QStringLiteral("\nWHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO \n"
                                                  "  AND V.FINALIDADE_DOC = :FINALIDADE_DOC \nORDER BY V.CHAVE DESC"));
        q.paramByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setAsString(modalidade);
        q.paramByName(QStringLiteral("FINALIDADE_DOC")).setAsString(finalidade);
        q.open();
        QList<qint64> chaves;
        for (; !q.eof(); q.next())
            chaves << q.fieldByName(QStringLiteral("CHAVE")).asInteger();
        return chaves;
    }
};

TEST_P(LotesEmMemoria, EachLoteHasTheItemsAndOrderOfItsQuery)
{
    const Caso& c = GetParam();
    TLotePagamentoEletronico batch;
    batch.Q_Pagamento.setSqlText(QStringLiteral("SELECT 7 AS SEQUENCIAL_PAGAMENTO"));
    batch.Q_Pagamento.open();
    batch.SQLArquivo = sqlItens(c) + QStringLiteral("\nORDER BY V.CHAVE DESC");
    batch.Q_Arquivo.setSqlText(batch.SQLArquivo);
    batch.Q_Arquivo.open();
    batch.Q_Lote.setSqlText(sqlLotes(c));

    LotesDoHost lotes(batch);
    skorv::db::Query grupos;
    grupos.setSqlText(sqlLotes(c));
    grupos.paramByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).setAsFloat(7);
    grupos.open();
    LoteCnab240 lote;
    for (; !grupos.eof(); grupos.next()) {
        const QString modalidade = grupos.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
        const QString finalidade = grupos.fieldByName(QStringLiteral("FINALIDADE_DOC")).asString();
        SCOPED_TRACE(qPrintable(modalidade + u'|' + finalidade + u'|'));
        ASSERT_TRUE(lotes.Proximo(lote));
        EXPECT_EQ(lote.numero, grupos.fieldByName(QStringLiteral("NUMERO_LOTE")).asInteger());
        EXPECT_EQ(lote.modalidade, modalidade.trimmed());
        EXPECT_EQ(lote.quantidade, c.lotes.size());
        const QList<qint64> esperadas = doServidor(c, modalidade, finalidade);
        skorv::db::Field& chave = lotes.Itens().fieldByName(QStringLiteral("CHAVE"));
        // The lote begins on its first item, as the re-opened query did.
        if (!esperadas.isEmpty())
            EXPECT_EQ(chave.asInteger(), esperadas.first());
        QList<qint64> lidas;
        while (lotes.ProximoItem()) {
            lidas << chave.asInteger();
            EXPECT_EQ(lotes.ItemLido(), lotes.Itens().recNo() - 1);
        }
        EXPECT_EQ(lidas, esperadas);
        // After the last item the record stays on it.
        if (!esperadas.isEmpty())
            EXPECT_EQ(chave.asInteger(), esperadas.last());
    }
    EXPECT_FALSE(lotes.Proximo(lote));
}

INSTANTIATE_TEST_SUITE_P(Tipos, LotesEmMemoria, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
