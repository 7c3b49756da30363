/*
 * A stand-alone row source for the report engine that keeps its rows in a list and walks them with
 * an index and an end flag. It also counts the starts and ends of runs, so a test can check that
 * they pair up.
 */
#pragma once

#include "platform/report/pipeline.h"

#include <QList>
#include <QStringList>
#include <QVariant>

namespace skorv::report::test {

/// Rows in memory behind the pipeline interface, for tests of the engine
/// that need no data set. Texts show values as QVariant::toString does.
class RowsPipeline : public Pipeline {
public:
    // Rows given here are not readable as a run yet: eof() stays true until first() is called.
    RowsPipeline(QString name, QStringList fields, QList<QVariantList> rows = {})
        : name_(std::move(name))
        , fields_(std::move(fields))
        , rows_(std::move(rows))
    {
    }

    void setRows(QList<QVariantList> rows)
    {
        rows_ = std::move(rows);
        row_ = 0;
        eof_ = rows_.isEmpty();
    }

    QString name() const override { return name_; }
    void beginRun() override { ++begun; }
    void endRun() override { ++ended; }
    void first() override
    {
        row_ = 0;
        eof_ = rows_.isEmpty();
    }
    // At the end the index stays on the last row and the flag alone changes, so value() still
    // reads that row. With three rows the third call leaves row_ at 2 and sets eof_.
    void next() override
    {
        if (row_ + 1 < rows_.size())
            ++row_;
        else
            eof_ = true;
    }
    bool eof() const override { return eof_; }
    QVariant bookmark() const override { return row_; }
    // The mark must come from bookmark() over the same rows, as it is not checked against their
    // number.
    void gotoBookmark(const QVariant& mark) override
    {
        row_ = mark.toInt();
        eof_ = false;
    }
    bool hasField(const QString& field) const override { return fields_.contains(field); }
    // With rows present the field must exist: an unknown name gives index -1. Ask hasField()
    // first.
    QVariant value(const QString& field) const override
    {
        return rows_.isEmpty() ? QVariant() : rows_.at(row_).at(fields_.indexOf(field));
    }
    QString displayText(const QString& field) const override { return value(field).toString(); }

    int begun = 0;
    int ended = 0;

private:
    QString name_;
    QStringList fields_;
    QList<QVariantList> rows_;
    qsizetype row_ = 0;
    bool eof_ = true;
};

} // namespace skorv::report::test
