// A remittance file of many blocks, written while the records are still being
// built: every byte reaches the file in the order it was handed over, and a
// disk that fills up stops the file at the bytes it took, with the system's
// reason, whichever call comes next.
#include "remittance/ArquivoRemessa.h"
#include "tests/remittance/disco_cheio.h"

#include "platform/core/errors.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

namespace {

enum class Escrita {
    Blocos, ///< blocks of 1 MB, as the CNAB 240 writer hands them over
    Linhas  ///< a record and its line end at a time, as the PAGFOR writer does
};

struct Caso {
    const char* nome;
    Escrita escrita;
    qint64 tamanho;
    qint64 livres; ///< bytes the disk still takes; -1 for a disk with room
};

constexpr qint64 kMega = 1 << 20;
constexpr qint64 kLinha = 240;

// Bytes that tell their own place: a block written twice, out of order or
// left out changes what the file holds.
QByteArray conteudo(qint64 tamanho)
{
    QByteArray bytes(tamanho, Qt::Uninitialized);
    for (qint64 i = 0; i < tamanho; ++i)
        bytes[i] = char('A' + (i * 7 + i / 4099) % 26);
    return bytes;
}

void escreve(const QByteArray& dados, Escrita escrita)
{
    if (escrita == Escrita::Blocos) {
        for (qint64 i = 0; i < dados.size(); i += kMega)
            ArquivoRemessa.escreveBytes(dados.mid(i, kMega));
        return;
    }
    for (qint64 i = 0; i < dados.size(); i += kLinha + 2) {
        ArquivoRemessa.escreveBytes(dados.constData() + i, kLinha);
        ArquivoRemessa.fimDeLinha();
    }
}

// What the file holds against what it must: its size and the first byte
// that differs (-1 for none), rather than megabytes of text.
std::pair<qint64, qint64> comparado(const QString& caminho, const QByteArray& esperado)
{
    QFile f(caminho);
    const QByteArray lido = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    qint64 i = 0;
    while (i < lido.size() && i < esperado.size() && lido[i] == esperado[i])
        ++i;
    return {lido.size(), i == lido.size() && i == esperado.size() ? -1 : i};
}

class ArquivoGrande : public ::testing::TestWithParam<Caso> {};

TEST_P(ArquivoGrande, HoldsEveryByteInOrderOrStopsWhereTheDiskFilledUp)
{
    const Caso& c = GetParam();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString destino = pasta.path() + QStringLiteral("/PG141200.REM");
    // Lines end in CR LF: the pattern's own bytes are replaced by them.
    QByteArray dados = conteudo(c.tamanho);
    if (c.escrita == Escrita::Linhas)
        for (qint64 i = kLinha; i + 1 < dados.size(); i += kLinha + 2) {
            dados[i] = '\r';
            dados[i + 1] = '\n';
        }

    std::unique_ptr<remessa_teste::DiscoCheio> disco;
    if (c.livres >= 0)
        disco = std::make_unique<remessa_teste::DiscoCheio>(pasta.path(), c.livres);
    ArquivoRemessa.abre(destino);
    const QString temporario = ArquivoRemessa.nome();

    std::optional<QString> erro;
    try {
        escreve(dados, c.escrita);
        ArquivoRemessa.conclui();
        // Everything handed over is in the file before it is closed.
        EXPECT_EQ(comparado(temporario, dados), std::make_pair(dados.size(), qint64(-1)));
    } catch (const skorv::Exception& e) {
        erro = e.message();
    }
    try {
        ArquivoRemessa.fecha();
    } catch (const skorv::Exception& e) {
        if (!erro)
            erro = e.message();
    }
    disco.reset();

    EXPECT_FALSE(ArquivoRemessa.aberto());
    if (c.livres < 0) {
        EXPECT_FALSE(erro) << erro->toStdString();
        EXPECT_EQ(comparado(temporario, dados), std::make_pair(dados.size(), qint64(-1)));
    } else {
        EXPECT_EQ(erro, QStringLiteral("Erro ao gravar o arquivo %1: No space left on device").arg(destino));
        EXPECT_EQ(comparado(temporario, dados.left(c.livres)), std::make_pair(c.livres, qint64(-1)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArquivoGrande,
    ::testing::Values(Caso{"Blocos", Escrita::Blocos, 6 * kMega + 1234, -1},
                      Caso{"Linhas", Escrita::Linhas, 12000 * (kLinha + 2), -1},
                      Caso{"BlocosDiscoCheioNoMeio", Escrita::Blocos, 6 * kMega, 2 * kMega + kMega / 2 + 7},
                      Caso{"LinhasDiscoCheioNoMeio", Escrita::Linhas, 12000 * (kLinha + 2), kMega + 17},
                      Caso{"DiscoCheioDesdeOInicio", Escrita::Blocos, 3 * kMega, 0},
                      Caso{"DiscoCheioNoUltimoByte", Escrita::Linhas, 5000 * (kLinha + 2), 5000 * (kLinha + 2) - 1}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

} // namespace
