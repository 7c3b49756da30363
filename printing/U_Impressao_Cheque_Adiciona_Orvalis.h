#pragma once

#include "forms/C_Form.h"

#include <QPointer>

namespace skorv::db {
class Query;
} // namespace skorv::db
namespace skorv::ui {
class DBGrid;
class DataSource;
class DateEdit;
class Label;
class RadioGroup;
} // namespace skorv::ui

/// Adds cheques of the chosen account to the print list: those not printed
/// yet, or those printed in a period; "&OK" adds the cheque in view and the
/// dialog stays open for the next.
class TF_Impressao_Cheque_Adiciona_Orvalis : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Impressao_Cheque_Adiciona_Orvalis(QWidget* AOwner = nullptr);

    skorv::ui::RadioGroup* RadioGroup1;
    skorv::ui::Label* Label1;
    skorv::ui::Label* Label2;
    skorv::ui::DateEdit* DateEdit1;
    skorv::ui::DateEdit* DateEdit2;
    skorv::ui::SpeedButton* b_executa;
    skorv::ui::SpeedButton* B_Cancela;
    skorv::ui::DBGrid* DBGrid1;
    skorv::db::Query* Q_Nao_Impresso;
    skorv::db::Query* Q_Impresso;
    skorv::ui::DataSource* DS_Nao_Impresso;
    skorv::ui::DataSource* DS_Impresso;

    void FormCreate(QObject* Sender) override;
    void RadioGroup1Click(QObject* Sender);
    void b_executaClick(QObject* Sender);
    /// "&OK": adds the cheque in view.
    void B_SairClick(QObject* Sender) override;
    /// Escape leaves the dialog, as "&Cancela" does.
    void Sair1Click(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender);
    void DBGrid1DblClick(QObject* Sender);

private:
    skorv::db::Query* consultaEmVista() const;
    void mostra(skorv::db::Query* consulta);
};

extern QPointer<TF_Impressao_Cheque_Adiciona_Orvalis> F_Impressao_Cheque_Adiciona_Orvalis;
