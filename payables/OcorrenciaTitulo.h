#pragma once

#include <QPointer>
#include <QString>
#include <functional>

namespace skorv::db {
class DataSet;
class Query;
class UpdateSql;
} // namespace skorv::db
namespace skorv::ui {
struct GridColumn;
}

class TF_Titulo_Pagar_Detalhe_Ocorrencia;

namespace skorv::payables {

/// The occurrence history of a title on the detail: the rows of the title,
/// their defaults and checks, adding and deleting through the occurrence
/// dialog (title-updating kinds last in, first out), and the observation
/// viewer.
class OcorrenciaTitulo {
public:
    /// What the detail lends.
    struct Tela {
        /// The title: the current row of the title list's query.
        QPointer<db::DataSet> titulo;
        /// The detail's save, leaving the title in edit state.
        std::function<void()> gravaTitulo;
        /// Reads the title again after the database changed it.
        std::function<void()> recarregaTitulo;
        /// The audit text of the title list.
        std::function<void(const QString&)> registraLog;
    };

    OcorrenciaTitulo(db::Query& historico, db::UpdateSql& gravacao, TF_Titulo_Pagar_Detalhe_Ocorrencia& dialogo,
                     Tela tela);

    void reabre();
    void b_add_ocorrenciaClick(QObject* Sender);
    void b_del_ocorrenciaClick(QObject* Sender);
    void Q_HistoricoOcorrenciaAfterInsert(db::DataSet& DataSet);
    void Q_HistoricoOcorrenciaBeforePost(db::DataSet& DataSet);
    void Q_HistoricoOcorrenciaAfterPost(db::DataSet& DataSet);
    void Q_HistoricoOcorrenciaBeforeDelete(db::DataSet& DataSet);
    /// A click on the description cell shows the row's observation.
    void DBGrid4CellClick(ui::GridColumn* Column, int indice);

private:
    void tituloEmEdicao();
    [[noreturn]] void recusa(const QString& texto, int tipo);

    db::Query& historico_;
    TF_Titulo_Pagar_Detalhe_Ocorrencia& dialogo_;
    Tela tela_;
};

} // namespace skorv::payables
