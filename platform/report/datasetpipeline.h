#pragma once

#include "platform/report/pipeline.h"

namespace skorv::db {
class DataSet;
}

namespace skorv::report {

/// A report pipeline over a data set (not owned). A run opens the data set
/// when it is closed; during the run its controls are disabled, so grids
/// bound to it do not follow the report, and afterwards it returns to the row
/// it was on.
class DataSetPipeline : public Pipeline {
public:
    DataSetPipeline(db::DataSet& dataSet, QString name = {});

    db::DataSet& dataSet() const { return dataSet_; }

    QString name() const override;
    void beginRun() override;
    void endRun() override;
    void first() override;
    void next() override;
    bool eof() const override;
    QVariant bookmark() const override;
    void gotoBookmark(const QVariant& mark) override;
    bool hasField(const QString& field) const override;
    QVariant value(const QString& field) const override;
    QString displayText(const QString& field) const override;
    QByteArray bytes(const QString& field) const override;

private:
    db::DataSet& dataSet_;
    QString name_;
    QVariant start_;
    int runs_ = 0;
};

} // namespace skorv::report
