#include "returns/LeituraRetorno.h"

#include "returns/ArquivoRetorno.h"

#include <vector>

namespace skorv::retorno {

namespace {

// Asks for a line's memory ahead of its use, a cache line at a time.
void antecipa(QStringView linha)
{
    const char* p = reinterpret_cast<const char*>(linha.data());
    const char* const fim = p + linha.size() * qsizetype(sizeof(QChar));
    for (; p < fim; p += 64)
        __builtin_prefetch(p);
}

} // namespace

bool leRetorno(const ArquivoRetorno& arquivo, LeitorRetorno& leitor, LocalizadorItens& localizador,
               EstadoTela& estado, const RecebeLinha& recebe)
{
    leitor.aposLeitura(estado);

    int indice = 0;
    if (leitor.leCabecalho()) {
        const QStringView texto = arquivo.quantidadeLinhas() > 0 ? arquivo.linha(0) : QStringView();
        const CamposLinha cabecalho(texto, 1);
        indice = 1;
        if (!leitor.cabecalho(cabecalho, estado))
            return false;
    }

    std::vector<int> contados;
    std::vector<BuscaItem> buscas;
    contados.reserve(size_t(arquivo.quantidadeLinhas()));
    buscas.reserve(size_t(arquivo.quantidadeLinhas()));
    for (; indice < arquivo.quantidadeLinhas(); ++indice) {
        const QStringView texto = arquivo.linha(indice);
        const CamposLinha linha(texto, indice + 1);
        BuscaItem busca;
        const LeitorRetorno::Acao acao = leitor.le(linha, busca);
        if (acao == LeitorRetorno::Acao::Termina)
            break;
        if (acao == LeitorRetorno::Acao::Conta) {
            contados.push_back(indice);
            buscas.push_back(std::move(busca));
        }
    }

    localizador.localiza(buscas);

    // One row's columns, set afresh for each row.
    ValoresLinha valores;
    for (size_t k = 0; k < contados.size(); ++k) {
        // Every line was read before the lookups, and a long file's have
        // left the cache since: the next row's line is fetched while this
        // row is built.
        if (k + 1 < contados.size())
            antecipa(arquivo.linha(contados[k + 1]));
        const QStringView texto = arquivo.linha(contados[k]);
        const CamposLinha linha(texto, contados[k] + 1);
        valores.limpa();
        if (leitor.preenche(linha, int(k), buscas[k], localizador.encontrado(buscas[k]), estado, valores))
            recebe(int(k) + 1, valores);
    }
    leitor.fim(estado);
    return true;
}

} // namespace skorv::retorno
