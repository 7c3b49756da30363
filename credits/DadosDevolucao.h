#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace skorv::db {
class DataSet;
class Query;
class UpdateSql;
} // namespace skorv::db

class DadosIdentificacao;

/// The returns of a credit: each one a debit movement of its own and a link
/// row to the credit. A new return takes the credit's account as its default,
/// is checked (account, debit history, species, commitment or ledger
/// account, the credit's limit) and written with its link in the return
/// editor's save; removing a return removes its movement with the link.
class DadosDevolucao {
public:
    /// `credito` is the register's list (its current row is the credit),
    /// `identificacao` the frame whose limit a return counts in; `empresa`
    /// and `planoUnificado` answer the register's company and switch.
    DadosDevolucao(QObject* dono, skorv::db::DataSet* credito, DadosIdentificacao* identificacao,
                   std::function<QVariant()> empresa, std::function<bool()> planoUnificado);
    ~DadosDevolucao();
    DadosDevolucao(const DadosDevolucao&) = delete;
    DadosDevolucao& operator=(const DadosDevolucao&) = delete;

    skorv::db::Query* Q_DevolucaoCredito;
    skorv::db::UpdateSql* Upd_DevolucaoCredito;
    /// Runs after a return was written (the credit's header becomes read-only).
    std::function<void()> AoGravar;

    /// Reads the credit's returns again.
    void Abre();
    /// Leaving the account number: the active account of the company with
    /// that number fills the return's account; a blank number clears it; an
    /// unknown one clears all but the number and is refused.
    void VerificaConta();
    /// Leaving the commitment: shows its description; an inactive one, or one
    /// not enabled for the finance module, is refused.
    void VerificaEmpenho();
    /// The label of the commitment edit.
    QString LegendaEmpenho() const;

private:
    void antesDeGravar(skorv::db::DataSet& devolucao);
    void depoisDeGravar(skorv::db::DataSet& devolucao);

    skorv::db::DataSet* credito_;
    DadosIdentificacao* identificacao_;
    std::function<QVariant()> empresa_;
    std::function<bool()> planoUnificado_;
    std::unique_ptr<skorv::db::UpdateSql> atualizacao_;
};
