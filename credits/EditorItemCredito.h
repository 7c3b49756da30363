#pragma once

#include "forms/C_DetailGrid2.h"

#include <QString>
#include <QVariant>

#include <array>
#include <functional>

class QRadioButton;

namespace skorv::ui {
class DataSource;
class DBEdit;
class Label;
class SpeedButton;
} // namespace skorv::ui

/// What an item editor reads from the screen that opens it.
struct ContextoItem {
    /// The data source of the item row the editor's controls show.
    skorv::ui::DataSource* item = nullptr;
    /// The company chosen in the credit register.
    std::function<QVariant()> empresa;
    /// The register's current credit (none for the settlement by title).
    skorv::db::DataSet* credito = nullptr;
};

/// The family of the item editors of a credit identification (the title and
/// cheque of one credit, and the title and cheque settled by several
/// credits): the amount settled typed as gross or net, two additions and two
/// discounts each with a ledger account, the recalculation of the other
/// amount and of the default accounts, the suggested addition or discount
/// against the open value, the account lookup and description, and the
/// company's parameters deciding what may be typed. Each member of the family
/// gives its controls' names and how it differs.
///
/// The four slots of the arrays are addition 1, addition 2, discount 1 and
/// discount 2; the item row's columns are VALOR_BRUTO, VALOR_LIQUIDO,
/// ACRESCIMO1 ... DESCONTO2, CONTA_CA1 ... CONTA_CD2 (account numbers),
/// DESCRICAO_CONTA_CA1 ... and CONTA_ACRESCIMO1 ... CONTA_DESCONTO2
/// (internal account codes).
class EditorItemCredito : public TF_DetailGrid2 {
    Q_OBJECT
public:
    /// Control names of one editor.
    struct Controles {
        const char* bruto;
        const char* liquido;
        std::array<const char*, 4> valores;
        std::array<const char*, 4> contas;
        std::array<const char*, 4> botoes;
        std::array<const char*, 4> descricoes;
        const char* legendaSugestao;
        const char* valorSugestao;
    };
    /// The data-aware names most editors of the family share.
    static const Controles kControlesDados;
    /// How one editor differs from the rest of its family.
    struct Variante {
        /// Comment tag of its statements ("/*PRG # 6362*/").
        const char* tag;
        /// The editor of an identification's item: the caller's Tag is the
        /// mode (0 a new item, 1 a change or a save without showing) and
        /// leaving with changes asks whether to save. Without it the editor
        /// works on a settlement's work row: everything the parameters allow
        /// opens, the save writes nothing to the database, and leaving
        /// discards the changes without a question.
        bool comModo;
        /// The account lookup lists active accounts only.
        bool somenteContasAtivas;
        /// Leaving the net amount also recomputes the suggestion.
        bool sugestaoAoSairLiquido;
        /// Showing ends with a recalculation.
        bool recalculaAoMostrar;
        /// Leaving the account edit also fills the account's internal code.
        bool contaComCodigo;
        /// Leaving an addition or discount rounds it to cents.
        bool arredondaValores;
    };

    QRadioButton* Radio_Bruto;
    QRadioButton* Radio_Liquido;
    skorv::ui::DBEdit* EditBruto;
    skorv::ui::DBEdit* EditLiquido;
    std::array<skorv::ui::DBEdit*, 4> EditValores{};
    std::array<skorv::ui::DBEdit*, 4> EditContas{};
    std::array<skorv::ui::SpeedButton*, 4> BotoesConta{};
    skorv::ui::Label* LegendaSugestao;
    skorv::ui::Label* ValorSugestao;

    /// Numbers of the company's default ledger accounts, read at each show.
    std::array<QString, 4> ContasPadrao;

    /// Enables the amount edit of the radio choice and shows the suggestion.
    void Verifica_Opcao(QObject* Sender);
    /// Recomputes the amount not typed from the other and fills or clears
    /// the default account of each addition and discount.
    void Atualiza_Valor();
    /// The suggested addition or discount against the open value.
    void MostraSugestao();

    /// Description of the ledger account with that number of the company
    /// (or of a company whose branch it is); Null when there is none.
    static QVariant DescricaoConta(const QString& numero, const QVariant& empresa, const QString& tag);
    /// ACRESCIMOS and DESCONTOS of an item row from its four amounts.
    static void SomaAcrescimosDescontos(skorv::db::DataSet& linha);
    /// The caller opens the amounts to typing (window colour) for a new
    /// item, or shows them read-only (button-face colour) for a change.
    void EditaValores(bool editavel);

    /// Settlement editors: hands the saved work row back to the settlement.
    std::function<void()> AoGravar;

    void FormShow(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    void FormClose(QObject* Sender, skorv::ui::CloseAction& Action) override;

protected:
    /// Builds the window with its heading (`cabecalho`, the item's figures)
    /// and, from `topo` down, the family's amount block with the names of
    /// `controles`.
    EditorItemCredito(QWidget* owner, const skorv::ui::Window& janela, std::span<const skorv::ui::Control> cabecalho,
                      int topo, const Controles& controles, const Variante& variante, ContextoItem contexto);

    /// The heading of the cheque editors: species and number, due date,
    /// value, open value at the credit's date and today, and (with
    /// `comCliente`) the customer.
    static std::span<const skorv::ui::Control> CabecalhoCheque(bool comCliente);

    /// The mode the editor works in (0 unless the caller's Tag decides).
    int modo() const;
    /// The item row (the caller's data set).
    skorv::db::DataSet& item() const;
    bool editandoItem() const;
    /// After each recalculation.
    virtual void depoisDeRecalcular() {}
    /// Right after a show is set up (the editor's own last steps).
    virtual void depoisDeMostrar() {}
    /// Leaving the gross amount, after the recalculation.
    virtual void depoisDeSairBruto() {}

    void contaClick(int i);
    void contaExit(int i);
    void contaKeyDown(int i, int& Key);
    void valorExit(QObject* Sender);
    /// The default account into an addition or discount that has an amount
    /// and no account; an amount of 0 clears the account.
    void AjustaContaPadrao(int i);
    /// An addition or discount above 0 without an account is refused
    /// ("Falta Conta Acréscimo 1 !").
    void VerificaContasFaltando();
    /// The save of a settlement editor: the typed value handed over, the row
    /// posted into the settlement's cached query (whose check may refuse and
    /// keep the editor open), handed back, and the editor closed.
    void GravaLinhaDeTrabalho();

    ContextoItem contexto_;

private:
    void aplicaParametros();

    Variante variante_;
};

/// Columns of the four amounts, account numbers, descriptions and codes.
namespace colunas_item {
extern const std::array<QString, 4> valores;
extern const std::array<QString, 4> contas;
extern const std::array<QString, 4> descricoes;
extern const std::array<QString, 4> codigos;
} // namespace colunas_item
