#pragma once

#include "returns/CamposLinha.h"
#include "returns/LocalizadorItens.h"
#include "returns/ValoresLinha.h"

#include <QString>

namespace skorv::retorno {

/// What a run reads and writes of the return screen besides the rows.
struct EstadoTela {
    int TipoConfirmacao = 0;
    QString legenda;                  ///< caption of Label8
    bool processaHabilitado = false;  ///< enabled state of b_processa
};

inline const QString kConfirmacaoPagamentos = QStringLiteral("Confirmação de Pagamentos");
inline const QString kConfirmacaoAgendamento = QStringLiteral("Confirmação de Agendamento");
inline const QString kConsistenciaArquivo = QStringLiteral("Consistência de Arquivo");

/// The part of one bank's return reader that needs no database: it tells the
/// lines apart, reads their fields, says which item to look for, and builds
/// the row of a record from its line and the item found. The run
/// (ProcessamentoRetorno) reads the file, does the lookups and writes the
/// screen. A reader object serves one run.
///
/// Every line is first read by `le`, in file order; then, once every key has
/// been looked up, `preenche` is called for each counted record in the same
/// order. A malformed line therefore stops the run before any row is posted.
/// The lines' texts stay where they are for the whole run, so a reader may
/// keep views into them from `le` to `preenche`.
class LeitorRetorno {
public:
    enum class Acao {
        Ignora,   ///< not a payment record: skipped, not counted
        Conta,    ///< a payment record: counted, its item looked up
        Termina,  ///< the file trailer: reading ends here
    };

    virtual ~LeitorRetorno();

    /// Comment tag that the lookup statements carry after their first keyword.
    virtual QString etiqueta() const = 0;

    /// Start state, before the result rows are emptied.
    virtual void inicio(EstadoTela&) {}
    /// After the file was opened and read.
    virtual void aposLeitura(EstadoTela&) {}

    /// Whether the first line is the header read apart from the loop.
    virtual bool leCabecalho() const { return false; }
    /// Reads the header; false when the file is a remittance, which the run refuses.
    virtual bool cabecalho(const CamposLinha&, EstadoTela&) { return true; }

    /// Reads one line of the loop. For a counted record, fills the lookup
    /// (left as Nenhuma when the record can match nothing).
    virtual Acao le(const CamposLinha& linha, BuscaItem& busca) = 0;

    /// The row of the k-th counted record (from 0), from its line (or what
    /// `le` kept of it), with the lookup that `le` gave for it and the item
    /// found (nullptr when none), set into `valores`, which comes with no
    /// column set; false when no row is added. ID is the run's business.
    virtual bool preenche(const CamposLinha& linha, int k, const BuscaItem& busca, const ItemEncontrado* item,
                          EstadoTela& estado, ValoresLinha& valores) = 0;

    /// After the last record.
    virtual void fim(EstadoTela&) {}
};

/// "IR1" .. "IR5" for 0 .. 4: the names of the occurrence-code columns.
const QString& nomeCodigo(int indice);

/// Whether one of the texts equals the code.
bool algumCodigo(const QStringView (&codigos)[5], QStringView codigo);

/// The key of a matched item as plain decimal text.
QString textoChave(const QVariant& numero);

} // namespace skorv::retorno
