#pragma once

#include <QString>
#include <QVariant>

namespace skorv::db {
class DataSet;
} // namespace skorv::db

/// Whether the titles that identify one credit belong to its customer: two
/// customers are one network when they share a non-empty CNPJ root
/// (`cgc_matriz`); the cedente of a title is tied to a customer K when the
/// cedente is the customer of some title `a` and shares its CNPJ root with
/// a customer that is K, or `a`'s cedente is K. Customers are bound as values.
class CoerenciaClientes {
public:
    /// The credit type that relates customers through the titles settled today.
    static inline const QString TipoIndefinido = QStringLiteral("I");

    /// Both customers have the same non-empty CNPJ root.
    static bool MesmaRede(const QVariant& a, const QVariant& b);

    /// Condition (SQL) that the cedente column `cedente` has a cedente tie to
    /// the customer bound as `:parametro`.
    static QString CondicaoVinculoCedente(const QString& cedente, const QString& parametro);

    /// Whether customer `b` counts as unrelated to the reference customer `a`
    /// for a credit of type `tipo`. A customer is never unrelated to itself.
    /// Any type but "Indefinido": `b` is neither `a` nor in `a`'s network.
    /// "Indefinido": related when a title settled today has `c` or `a` as its
    /// customer or cedente, or when `b` is in `a`'s network.
    static bool ClienteForaDaRede(const QString& tipo, const QVariant& a, const QVariant& b, const QVariant& c);

    /// False when the credit has a customer and a title named under key 2 of
    /// SKORV.CLAUSULA_IN (criterion 0: key, 1: title number, 2: bank
    /// number) is of another customer outside its network, with a cedente
    /// that is another one too and has no cedente tie to it. Only settled
    /// titles count, unless `tambemAbertos` (the check of a title being
    /// added, which is still open).
    static bool ValidaClienteTitulos(const QVariant& clienteCredito, int criterio, bool tambemAbertos);

    /// With F the customer of the first title, every title whose customer
    /// differs from F must be related to F. The titles are walked without
    /// moving the grid.
    static bool ValidaRedeTitulos(skorv::db::DataSet& titulos, const QString& tipo);

    /// A new title of customer `cliente` and cedente `cedente` (0 for none)
    /// against the titles already identified: with a cedente every title's
    /// customer must be related to `cliente` through it; without one, every
    /// title of another customer.
    static bool ValidaClienteTituloNovo(skorv::db::DataSet& titulos, const QString& tipo, const QVariant& cliente,
                                        const QVariant& cedente);
};
