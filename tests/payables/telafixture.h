#pragma once

// The payables screens on the stand-in: the lookup dialogs of the library,
// the clock pinned to the server's date, and what the exchange-contract
// screens do to reach the title screens.

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal5.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "tests/payables/payablesfixture.h"
#include "tests/platform/ui/guitest.h"

#include <QApplication>
#include <functional>

namespace skorv::test {

/// A contract of the exchange screens as the title sequences use it.
struct ContratoCambio {
    int id = 0;
    QString numero;
    int empresa = 1;
    /// Supplier of the contract's bank account; 0 for none.
    int fornecedor = 0;
};

/// The title list as the contract screens create it: hidden, owned by
/// `dono`, its query open on the one title `chave` (0 for none).
TF_Titulo_Pagar* CriaListaTitulos(QWidget* dono, double chave);

/// Adds a discount title to a contract: the list created hidden with
/// `dono` as owner, a new row with the contract's values, the detail locked
/// as the contract screen locks it and shown modally; `naTela` runs while
/// the detail is modal and must close it. The list is released afterwards,
/// also after an error. Returns the new title's key.
double NovoTituloDoContrato(QWidget* dono, const ContratoCambio& contrato,
                            const std::function<void(TF_Titulo_Pagar_Detalhe&)>& naTela);

/// Opens a discount title of a contract: the list created hidden, its query
/// on the one key, the detail's save commands hidden, `Panel1` disabled,
/// the header and "Documento" editable unless the title was created
/// automatically, then shown modally as above.
void AlteraTituloDoContrato(QWidget* dono, double chave, bool automatico,
                            const std::function<void(TF_Titulo_Pagar_Detalhe&)>& naTela);

class TelaTest : public PayablesTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The server's today, as the stand-in's titles are dated from it.
    QDate hoje;
    /// Folder of the screenshots.
    static QString imagem(const QString& nome);
};

} // namespace skorv::test
