#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace skorv::db {
class DataSet;
class Query;
class UpdateSql;
} // namespace skorv::db

/// The rows that hang on a bank and that the bank editor keeps in its tabs:
/// barcode types, statement-history mappings and financial-product links,
/// each a query of the bank's rows with its update object, and their rules.
/// Types and histories are saved by their own editors; product links are
/// committed as soon as they are added or removed.
class DadosDetalheBanco {
public:
    /// `banco` is the bank row being edited (the list's Q_Banco).
    DadosDetalheBanco(QObject* dono, skorv::db::DataSet* banco);
    ~DadosDetalheBanco();
    DadosDetalheBanco(const DadosDetalheBanco&) = delete;
    DadosDetalheBanco& operator=(const DadosDetalheBanco&) = delete;

    skorv::db::Query* Q_TipoCodBar;
    skorv::db::UpdateSql* Upd_TipoCodBar;
    skorv::db::Query* Q_HistConcBanco;
    skorv::db::UpdateSql* Upd_HistConcBanco;
    skorv::db::Query* Q_ProdutoFinanceiro;
    skorv::db::UpdateSql* Upd_BancoProdutoFinanceiro;

    /// Reads the three tabs again for the bank's current code.
    void Abre();
    /// The code of the bank being edited.
    QVariant CodigoBanco() const;

    /// A default type refused while the bank has another one.
    static void Q_TipoCodBarBeforePost(skorv::db::DataSet& tipo);
    static bool ExisteOutroTipoPadrao(const QVariant& codigoBanco, const QVariant& idTipoCodBar);
    /// First step of deleting the current type: nothing to delete is
    /// refused; fields of the type are deleted at once once the user agrees.
    /// False when the deletion must stop.
    bool ExcluiCamposDoTipo();

    /// An empty statement description is refused.
    static void Q_HistConcBancoBeforePost(skorv::db::DataSet& historico);
    /// The description of a bank history for a mapping whose species must be
    /// of `tipo` ('C' credit, 'D' debit); a missing history or one of the
    /// other type is refused with its message.
    static QString DescricaoHistorico(const QString& codigo, QChar tipo);

    /// Lookup text of the products that this bank does not offer yet.
    QString SqlProdutosNaoVinculados() const;
    /// Links a product to the bank and commits the link.
    void AdicionaProduto(const QVariant& idProduto);
    /// Asks, then removes the current link and commits.
    void ExcluiProduto();

private:
    skorv::db::DataSet* banco_;
    std::unique_ptr<skorv::db::UpdateSql> tipos_;
    std::unique_ptr<skorv::db::UpdateSql> historicos_;
    std::unique_ptr<skorv::db::UpdateSql> produtos_;
};
