#pragma once

#include "platform/db/query.h"
#include "platform/db/updatesql.h"

#include <QObject>

class TF_ContratoCambioDetalhe;
class TF_Titulo_Pagar;

namespace skorv::ui {
class CxGridTableView;
class DataSource;
class Edit;
class Button;
} // namespace skorv::ui

/// The tab "Títulos a Pagar" of the contract editor: the automatic title of
/// an ACC or ACE contract and the titles linked to the contract; links
/// "Outras Despesas" titles by key, unlinks ticked ones and deletes the open
/// titles created for the contract.
class TitulosPagarContrato : public QObject {
    Q_OBJECT
public:
    explicit TitulosPagarContrato(TF_ContratoCambioDetalhe* editor);
    ~TitulosPagarContrato() override;

    skorv::db::Query* Q_TitulosPagarDesagio;
    skorv::db::UpdateSql UPD_TitulosPagarDesagio;
    skorv::ui::DataSource* DS_TitulosPagarDesagio;
    skorv::ui::CxGridTableView* cxGridTitulosDBBandedTableView1;
    skorv::ui::Edit* edtTituloPagar;
    skorv::ui::Button* btnAdicionaTitulo;
    skorv::ui::Button* btnExcluiTitulo;

    /// Reopens the contract's titles.
    void Abre();
    /// Whether a typed key names an open title of the contract's company
    /// that no contract holds yet.
    bool TituloDisponivel(const QString& texto) const;
    /// The number of the contract's next title: the contract number, "-" and
    /// one more than the largest whole suffix after it among `numeros` (1
    /// when there is none).
    static QString ProximoNumeroTitulo(const QString& numeroContrato, const QStringList& numeros);
    QString ProximoNumeroTitulo() const;

    void MarcaTitulos(int marca);
    void InverteSelecaoTitulos();
    int ContaTitulosSelecionados();
    QString ListaTitulosAutomaticosSelecionados();
    void DesvinculaTitulosSelecionados();

    void btnAdicionaTituloClick(QObject* Sender);
    void btnExcluiTituloClick(QObject* Sender);
    void btnPesquisaTituloPagarClick(QObject* Sender);
    void btnTitulosPagarDesagioExcluirClick(QObject* Sender);
    /// Creates a title for the contract in the payable-title editor.
    void btnTitulosPagarDesagioAdicionarClick(QObject* Sender);
    /// Opens the current title in the payable-title editor (the automatic
    /// one read only).
    void btnTitulosPagarDesagioAlterarClick(QObject* Sender);
    void edtTituloPagarChange(QObject* Sender);
    void edtTituloPagarExit(QObject* Sender);
    void edtTituloPagarKeyDown(QObject* Sender, int& Key, int Shift);

private:
    bool automatico() const;
    void aposAbrir();
    void percorre(const std::function<void()>& acao);
    void atualizaTitulo(const QVariant& contrato, const QVariant& titulo);
    /// The payable-title list, hidden, for one action on a title (`chave`,
    /// 0 for none).
    TF_Titulo_Pagar* criaListaTitulos(double chave);
    /// Reopens the titles with the grid's updates held back and goes to a title.
    void reabreEm(const QVariant& chave);

    TF_ContratoCambioDetalhe* editor_;
};
