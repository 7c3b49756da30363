#pragma once

#include "platform/db/query.h"
#include "platform/db/updatesql.h"

#include <memory>

class TF_GerarParcelasContasPagar;
class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_Detalhe_Anexos;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;

namespace skorv::ui {
struct GridColumn;
}

namespace skorv::payables {

class AnexoTitulo;
class EditorModalidade;
class ModalidadeTitulo;
class OcorrenciaTitulo;

/// The tabs "Modalidade Pagamento", "Ocorrências" and "Anexos" of the title
/// detail and its installments button: their queries, the dialogs the
/// detail owns for them, their commands and what showing the detail and
/// changing its page do to them.
class AbasTitulo {
public:
    explicit AbasTitulo(TF_Titulo_Pagar_Detalhe& tela);
    ~AbasTitulo();

    /// Creates the owned dialogs and binds the tabs' commands.
    void prepara();
    /// The rows of the title again, as showing the detail does.
    void reabre();
    /// The modality rows when their page comes into view.
    void reabreModalidades();

    db::Query Q_Titulo_Modalidade;
    db::UpdateSql Upd_Titulo_Modalidade;
    db::Query Q_Total_Modalidade;
    db::Query Q_HistoricoOcorrencia;
    db::UpdateSql Upd_HistoricoOcorrencia;
    db::Query Q_TituloPagarAnexos;
    db::UpdateSql UPD_TituloPagarAnexos;

    TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;
    TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
    TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;
    /// The modality editor; null until the library's start-up gives the factory.
    EditorModalidade* F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

    void b_parcelaClick(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void SpeedButton3Click(QObject* Sender);
    void DBGrid3DblClick(QObject* Sender);
    void DBGrid4CellClick(ui::GridColumn* Column);
    void tabAnexosShow(QObject* Sender);
    void B_AdicionaAnexosClick(QObject* Sender);
    void B_ModificaAnexosClick(QObject* Sender);
    void B_ExcluiAnexosClick(QObject* Sender);

private:
    void gravaEEdita();
    void reabreAnexos();
    void tituloEmEdicao();
    EditorModalidade* editor();

    TF_Titulo_Pagar_Detalhe& tela_;
    std::unique_ptr<ModalidadeTitulo> modalidade_;
    std::unique_ptr<OcorrenciaTitulo> ocorrencia_;
    std::unique_ptr<AnexoTitulo> anexo_;
};

} // namespace skorv::payables
