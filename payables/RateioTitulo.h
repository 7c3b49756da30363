#pragma once

#include <QString>

class QObject;

class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_Detalhe_Custo;

namespace skorv::db {
class DataSet;
}

namespace skorv::payables {

/// The cost lines of a title as the detail edits them: who may add, change
/// and delete them, the line editor, the defaults of a new line, the checks
/// before a line is written, the entry-invoice lock, and the lines added
/// from a distribution table.
class RateioTitulo {
public:
    explicit RateioTitulo(TF_Titulo_Pagar_Detalhe& tela);
    ~RateioTitulo();

    /// Creates the line editor and binds the tab's commands and the lines' events.
    void prepara();

    TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;

    /// 0 add, 1 change, 2 delete: returns, or refuses with the reason.
    void PermiteDistribuicao(int operacao);
    void b_adicionaClick(QObject* Sender);
    void b_modificaClick(QObject* Sender);
    void b_excluiClick(QObject* Sender);
    void Q_Custo_Titulo_PagarAfterInsert(db::DataSet& DataSet);
    void Q_Custo_Titulo_PagarBeforePost(db::DataSet& DataSet);
    void Q_Custo_Titulo_PagarBeforeDelete(db::DataSet& DataSet);
    void SpeedButton4Click(QObject* Sender);
    void SpeedButton5Click(QObject* Sender);
    void Edit2Exit(QObject* Sender);

    /// Whether the title's lines follow its entry invoice's distribution.
    bool TravaNotaEntrada();

private:
    void prazoMinimo(const QString& empenho);
    bool valorAlterado();

    TF_Titulo_Pagar_Detalhe& tela_;
};

} // namespace skorv::payables
