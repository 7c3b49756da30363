#pragma once

#include "bankregister/DetalheBancoCheque.h"

namespace skorv::db {
class Query;
} // namespace skorv::db
namespace skorv::ui {
class DataSource;
} // namespace skorv::ui

/// Where the cheque printer prints the year, and with how many digits.
class TF_Detalhe_Banco_Cheque_Ano : public DetalheBancoCheque {
    Q_OBJECT
public:
    explicit TF_Detalhe_Banco_Cheque_Ano(QWidget* AOwner = nullptr);

    /// The two year formats: 4 "4 - AAAA" and 2 "2 - AA".
    skorv::db::Query* Q_Caracteres;
    skorv::ui::DataSource* DS_Caracteres;

    void FormShow(QObject* Sender) override;
};
