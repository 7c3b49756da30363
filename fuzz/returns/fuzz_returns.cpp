// Fuzz target for the return readers: the first byte picks the reader and
// the screen's confirmation kind, the rest is the return file. Every lookup
// with a key whose last character has an even code finds an item, so both
// the matched and the unmatched paths run. A malformed line must end in the
// system's own error, never in a crash, a hang or undefined behaviour.
#include "platform/core/errors.h"
#include "returns/ArquivoRetorno.h"
#include "returns/LeitorBradescoCNAB240.h"
#include "returns/LeitorCNAB240.h"
#include "returns/LeitorHSBC.h"
#include "returns/LeitorItau.h"
#include "returns/LeitorPagfor500.h"
#include "returns/LeitorREAL.h"
#include "returns/LeitorSafra400.h"
#include "returns/LeitorSantander.h"
#include "returns/LeitorUnibanco500.h"
#include "returns/LeituraRetorno.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace skorv::retorno;

namespace {

class LocalizadorParidade : public LocalizadorItens {
public:
    // A lookup is made only with a key: digits without leading zeros for the
    // item tables, a code without control characters for tracking codes.
    void localiza(const std::vector<BuscaItem>& buscas) override
    {
        for (const BuscaItem& b : buscas) {
            if (b.tabela == BuscaItem::Tabela::Nenhuma)
                continue;
            if (b.chave.isEmpty())
                std::abort();
            if (b.tabela != BuscaItem::Tabela::Rastreamento) {
                for (QChar c : b.chave)
                    if (c < u'0' || c > u'9')
                        std::abort();
                if (b.chave.size() > 1 && b.chave[0] == u'0')
                    std::abort();
            }
        }
    }
    const ItemEncontrado* encontrado(const BuscaItem& busca) const override
    {
        if (busca.tabela == BuscaItem::Tabela::Nenhuma || busca.chave.back().unicode() % 2)
            return nullptr;
        item_.sequencialTituloPagar = busca.chave.size() % 3 ? QVariant(double(busca.chave.size())) : QVariant();
        item_.idTituloPagarModalidade = busca.chave.size() % 5 ? QVariant(7000.0) : QVariant();
        item_.sequencialItemPagamento = busca.chave.size() % 2 ? QVariant(120.0) : QVariant();
        return &item_;
    }

private:
    mutable ItemEncontrado item_;
};

std::unique_ptr<LeitorRetorno> leitor(int qual)
{
    switch (qual) {
    case 0: return std::make_unique<LeitorCNAB240>();
    case 1: return std::make_unique<LeitorBradescoCNAB240>();
    case 2: return std::make_unique<LeitorREAL>();
    case 3: return std::make_unique<LeitorItau>();
    case 4: return std::make_unique<LeitorSantander>();
    case 5: return std::make_unique<LeitorHSBC>();
    case 6: return std::make_unique<LeitorPagfor500>();
    case 7: return std::make_unique<LeitorSafra400>();
    default: return std::make_unique<LeitorUnibanco500>();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    if (tamanho < 1)
        return 0;
    const ArquivoRetorno arquivo
        = ArquivoRetorno::doConteudo(QByteArray(reinterpret_cast<const char*>(dados) + 1, qsizetype(tamanho - 1)));
    std::unique_ptr<LeitorRetorno> l = leitor(dados[0] % 9);
    LocalizadorParidade localizador;
    EstadoTela estado;
    estado.TipoConfirmacao = (dados[0] / 9) % 3;
    l->inicio(estado);
    try {
        int anterior = 0;
        leRetorno(arquivo, *l, localizador, estado, [&anterior](int id, const ValoresLinha& linha) {
            // IDs grow with the records read; every row carries its type.
            if (id <= anterior || !linha.definida(TLinhaRetorno::TIPO))
                std::abort();
            anterior = id;
        });
    } catch (const skorv::Exception&) {
        // Malformed lines and dates end the run with the system's own error.
    }
    return 0;
}
