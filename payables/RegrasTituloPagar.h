#pragma once

#include <QString>

class TF_Titulo_Pagar;

namespace skorv::db {
class DataSet;
}

namespace skorv::payables {

/// What the title list's query does when a title is inserted, put into edit,
/// posted or deleted, wherever that happens: the defaults of a new title,
/// the checks that refuse a post, the derived columns kept in step, the
/// editor's origin choices after edit and post, and the delete refusals.
/// Every refusal shows its message and stops with the silent abort.
class RegrasTituloPagar {
public:
    explicit RegrasTituloPagar(TF_Titulo_Pagar& lista) : lista_(lista) {}

    void Q_TituloPagarAfterInsert(db::DataSet& DataSet);
    void Q_TituloPagarBeforePost(db::DataSet& DataSet);
    void Q_TituloPagarAfterEdit(db::DataSet& DataSet);
    void Q_TituloPagarAfterPost(db::DataSet& DataSet);
    void Q_TituloPagarBeforeDelete(db::DataSet& DataSet);

    bool habilitarDataEmissao(db::DataSet* dataSet);
    void Registra_Log_Skorv(QString& log, const QString& action, const QString& form);

private:
    void AjustaTipoDesconto(db::DataSet& titulo);
    qint16 DiasEmissaoAvulso();
    bool ValidaDataEmissao(db::DataSet& titulo);
    void validaAcademico(db::DataSet& titulo);
    void validaPrazoFuturo(db::DataSet& titulo);
    void validaFornecedor(db::DataSet& titulo);
    void validaContrato(db::DataSet& titulo);
    void ajustaAbatimento(db::DataSet& titulo);
    void validaEmpresas(db::DataSet& titulo);
    void validaEspecie(db::DataSet& titulo);
    void ajustaContaFavorecido(db::DataSet& titulo);
    void ajustaOrigens(db::DataSet& titulo);

    TF_Titulo_Pagar& lista_;
};

} // namespace skorv::payables
