#pragma once

// The payment-modality editor on the stand-in: the title list of the
// payables tests, its detail as the editor's owner, the detail's modality
// rows with their rules, and the editor made by the library's factory.

#include "modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/ModalidadeTitulo.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"
#include "tests/payables/telafixture.h"
#include "tests/support/modais.h"

#include <functional>
#include <memory>

namespace skorv::test {

class ModalidadeTest : public TelaTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Opens title `chave`, its rows and the editor.
    void abreTitulo(double chave);
    /// The editor open on a new row (or on row `id`) while `naTela` runs;
    /// what `naTela` leaves open is discarded.
    void novaLinha(const std::function<void()>& naTela);
    void alteraLinha(double id, const std::function<void()>& naTela);
    /// Discards the row and closes the editor.
    void descarta();
    /// A stored modality row of title 1 (value 100); other fields by SQL.
    void linhaGravada(int id, const QString& banco, const QString& modalidade);

    /// Components of the editor by name.
    template <typename T>
    T* c(const char* nome) const
    {
        return editor->controle<T>(nome);
    }
    db::Field& campo(const char* nome) { return linhas.fieldByName(QLatin1String(nome)); }
    /// Checks of the editor's state, "|"-separated: "@Page" the active page,
    /// "+X" / "-X" set visible or not, "E:X" / "D:X" enabled or not,
    /// "I:X/n" / "i:X/n" radio item n enabled or not, "L:X=text" caption,
    /// "M:X=n" most characters, "W:X" / "R:X" editable or read-only,
    /// "F:FIELD=value" the row's field.
    void confere(const QString& espera);
    /// Sets fields of the row, "FIELD=value|..."; "L:X=text" sets a label's caption; dates as yyyy-mm-dd.
    void define(const QString& campos);
    /// Chooses the paying bank's tab (with its file layout) as the editor does.
    void abreBanco(int banco, const char* leiaute = nullptr);
    /// Types the paying bank and leaves it, as the user does; `leiaute` is
    /// first written to the bank register.
    void digitaBanco(int banco, const char* leiaute = nullptr);
    /// Sets the fields `antes`, then the code, and runs the rules.
    void ajusta(const char* codigo, const char* antes = nullptr);
    /// Chooses an entry of a list as the user does.
    void escolhe(const char* lista, int posicao);
    /// Chooses the entry of a list by its text.
    void escolheTexto(const char* lista, const char* texto);
    /// Chooses an item of an option group as the user does.
    void marca(const char* grupo, int item);
    /// Chooses the entry of a database list that stores `codigo`.
    void escolheCodigo(const char* lista, const char* codigo);
    /// Types into edit `nome` and moves the focus to `proximo`, as the user does.
    void digita(const char* nome, const QString& texto, const char* proximo);
    /// Presses the editor's save button.
    void salva();
    /// How many modality rows the table holds, as another session sees it.
    QString linhasGravadas();
    /// Leaves control `nome` (its value handed over, its exit handler run);
    /// false when the exit refused.
    bool sai(const char* nome);

    std::unique_ptr<TF_Titulo_Pagar> lista;
    db::Query linhas;
    db::UpdateSql gravacao;
    db::Query total;
    std::unique_ptr<payables::ModalidadeTitulo> regras;
    TF_Titulo_Pagar_Detalhe_Modalidade* editor = nullptr;
};

/// A valid boleto barcode of bank 341 (value 123,45) and its typeable line.
inline const QString kCodigoItau = QStringLiteral("34191100000000123451091234567812345678901230");
inline const QString kLinhaItau = QStringLiteral("34191091233456781234156789012301110000000012345");

} // namespace skorv::test
