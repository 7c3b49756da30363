#pragma once

#include <QString>
#include <QVariant>

#include <array>

/// A company's receivable parameters (one row of SKORV_FIN.PARAMETROS): the
/// default ledger accounts of the two additions and two discounts of a
/// receipt, what each addition and discount is made of, and which amounts
/// and accounts the user may type in the item editors. The four slots of
/// each array are addition 1, addition 2, discount 1, discount 2.
struct ParametrosReceber {
    bool existe = false;
    /// Account numbers (`Conta`) of the default accounts; empty when the
    /// parameters name none.
    std::array<QString, 4> contas;
    /// Internal codes (`codigo_conta_contabil`) of the same accounts.
    std::array<QVariant, 4> codigos;
    /// The user may type the account (`Rec_..._Permite_Conta` = 1).
    std::array<bool, 4> permiteConta{};
    /// The user may type the amount (`Rec_..._Permite_Valor` = 1).
    std::array<bool, 4> permiteValor{};
    bool multa1 = false;
    bool mora1 = false;
    bool multa2 = false;
    bool mora2 = false;
    bool descontoAte1 = false;
    bool descontoAte2 = false;
    bool abatimento1 = false;
    bool abatimento2 = false;

    /// Reads the company's row; `tag` is the statement's comment tag
    /// ("/*PRG # 6362*/"). Nothing exists when the company has no row.
    static ParametrosReceber Le(const QVariant& empresa, const QString& tag);
};
