#pragma once

#include "credits/DadosTitulos.h"

#include <QObject>

class TF_Identificacao_Credito_Detalhe;
class TF_Identificacao_Credito_Titulo;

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

/// The "Títulos" tab of the identification of one credit: a title found by
/// key, number or barcode is settled at once ("&Baixar") or through the
/// title editor, changed (its accounts only) or removed; every title must
/// belong to the credit's customer or network.
class AbaTitulos : public QObject {
    Q_OBJECT
public:
    /// Builds the tab's controls on the identification's "Títulos" page.
    explicit AbaTitulos(TF_Identificacao_Credito_Detalhe* identificacao);
    ~AbaTitulos() override;

    DadosTitulos Dados;
    skorv::ui::DataSource* DS_Titulo;
    skorv::ui::ComboBox* ComboBox1;
    skorv::ui::Edit* edPesquisa;
    skorv::ui::SpeedButton* b_titulos;
    skorv::ui::Button* b_baixar;
    skorv::ui::Button* b_baixardetalhe;
    skorv::ui::Button* b_modifica;
    skorv::ui::Button* b_exclui;
    skorv::ui::DBGrid* DBGrid1;
    /// The title editor, created with the identification and freed with it.
    TF_Identificacao_Credito_Titulo* F_Identificacao_Credito_Titulo = nullptr;

    /// At the identification's creation: the title editor.
    void Cria();
    /// At its showing: criterion "Chave" and the credit's titles.
    void Abre();
    /// The customer checks of "&Grava" and "&Sair": settled titles of
    /// another customer or network are refused (the credit's customer is
    /// cleared), as are titles of unrelated customers.
    void VerificaClientes();
    void AbreTitulos();

    void b_titulosClick(QObject* Sender);
    void edPesquisaChange(QObject* Sender);
    void b_baixarClick(QObject* Sender);
    void b_baixardetalheClick(QObject* Sender);
    void b_modificaClick(QObject* Sender);
    void b_excluiClick(QObject* Sender);

private:
    void Q_TituloAfterOpen(skorv::db::DataSet& ds);
    void Q_TituloAfterInsert(skorv::db::DataSet& ds);
    void preencheNovoTitulo(skorv::db::DataSet& ds);
    void Q_TituloBeforePost(skorv::db::DataSet& ds);
    void GravaCreditoIdentificadoDetalhe(quint8 Codigo);
    /// In the settlement's transaction, once the new title is linked.
    void depoisDeLigar(double titulo);
    void gravaCredito();
    void validaClienteTitulos(const QString& mensagem);
    void recusa(const QString& mensagem);
    DadosTitulos::Criterio criterio() const;
    skorv::db::DataSet& credito() const;
    QVariant empresa() const;

    TF_Identificacao_Credito_Detalhe* id_;
};
