#pragma once

#include "forms/C_Filter.h"

#include <QPointer>

namespace skorv::db {
class DataSet;
} // namespace skorv::db
namespace skorv::ui {
class DateEdit;
} // namespace skorv::ui

/// The movement date of a cheque item: "OK" writes the date into the field
/// DATA of the record its caller is editing.
class TF_DataMovimentoCheque : public TFilter {
    Q_OBJECT
public:
    explicit TF_DataMovimentoCheque(QWidget* AOwner = nullptr);

    skorv::ui::DateEdit* DATA;
    /// The record whose DATA receives the date (set by the caller).
    QPointer<skorv::db::DataSet> Registro;

    void B_OKClick(QObject* Sender) override;
};
