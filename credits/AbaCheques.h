#pragma once

#include "credits/DadosCheques.h"

#include <QObject>

class TF_Identificacao_Credito_Detalhe;
class TF_Identificacao_Credito_Cheque;

namespace skorv::db {
class DataSet;
} // namespace skorv::db
namespace skorv::ui {
class Button;
class ComboBox;
class DataSource;
class DBGrid;
class Edit;
class SpeedButton;
} // namespace skorv::ui

/// The "Cheques" tab of the identification of one credit: an open cheque of
/// the company, found by key, number (with bank, agency and account) or
/// barcode, becomes a movement of the cheque on the credit's bank movement
/// and a link to the credit, at once ("&Baixar") or through the cheque editor.
class AbaCheques : public QObject {
    Q_OBJECT
public:
    explicit AbaCheques(TF_Identificacao_Credito_Detalhe* identificacao);
    ~AbaCheques() override;

    DadosCheques Dados;
    skorv::ui::DataSource* DS_Cheque;
    skorv::ui::ComboBox* ComboBox2;
    skorv::ui::Edit* ePesqCheque;
    skorv::ui::Edit* edBanco;
    skorv::ui::Edit* edAgencia;
    skorv::ui::Edit* edConta;
    skorv::ui::SpeedButton* b_Cheque;
    skorv::ui::Button* b_baixarCh;
    skorv::ui::Button* b_baixardetalheCh;
    skorv::ui::Button* b_ModificaCh;
    skorv::ui::Button* b_ExcluiCh;
    skorv::ui::DBGrid* gCheque;
    TF_Identificacao_Credito_Cheque* F_Identificacao_Credito_Cheque = nullptr;
    /// The cheque found by the last search (0 when none).
    double ChequeSelecionado = 0;

    /// At the identification's creation: the cheque editor.
    void Cria();
    /// Entering the tab.
    void Entra();
    void AbreCheques();

    void ComboBox2Change(QObject* Sender);
    void ePesqChequeChange(QObject* Sender);
    void b_ChequeClick(QObject* Sender);
    void b_baixarChClick(QObject* Sender);
    void b_baixardetalheChClick(QObject* Sender);
    void b_ModificaChClick(QObject* Sender);
    void b_excluiChClick(QObject* Sender);

private:
    void LocalizaCheque();
    void Q_ChequeAfterOpen(skorv::db::DataSet& ds);
    void Q_ChequeAfterInsert(skorv::db::DataSet& ds);
    void preencheNovoCheque(skorv::db::DataSet& ds);
    void Q_ChequeBeforePost(skorv::db::DataSet& ds);
    void recusa(const QString& mensagem);
    void limpaPesquisa();
    skorv::db::DataSet& credito() const;
    QVariant empresa() const;

    TF_Identificacao_Credito_Detalhe* id_;
};
