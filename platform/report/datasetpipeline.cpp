/*
 * Lets a report walk a data set through the pipeline interface. The outermost beginRun() prepares
 * the data set and remembers its row, and the matching endRun() undoes that, so the calls must be
 * paired. Moves and field reads in between go straight to the data set.
 */
#include "platform/report/datasetpipeline.h"

#include "platform/db/dataset.h"

namespace skorv::report {

DataSetPipeline::DataSetPipeline(db::DataSet& dataSet, QString name)
    : dataSet_(dataSet)
    , name_(std::move(name))
{
}

QString DataSetPipeline::name() const
{
    return name_.isEmpty() ? dataSet_.objectName() : name_;
}

void DataSetPipeline::beginRun()
{
    // Runs may nest: a pipeline that drives a sub-detail is also read by
    // the report around it.
    if (runs_++ > 0)
        return;
    if (!dataSet_.active())
        dataSet_.open();
    dataSet_.disableControls();
    // Recorded before the caller moves; an empty or closed data set leaves it invalid, and
    // endRun() then restores nothing.
    start_ = dataSet_.active() && !dataSet_.isEmpty() ? bookmark() : QVariant();
}

void DataSetPipeline::endRun()
{
    if (--runs_ > 0)
        return;
    if (start_.isValid() && dataSet_.active()) {
        const db::Bookmark mark{start_.toULongLong()};
        // The marked row may no longer exist by now, so the bookmark is checked before the jump.
        if (dataSet_.bookmarkValid(mark))
            dataSet_.gotoBookmark(mark);
    }
    start_ = QVariant();
    // Controls come back on only after the row is restored, so the jump happens while they are
    // still disabled.
    dataSet_.enableControls();
}

void DataSetPipeline::first()
{
    dataSet_.first();
}

void DataSetPipeline::next()
{
    dataSet_.next();
}

bool DataSetPipeline::eof() const
{
    return dataSet_.eof();
}

QVariant DataSetPipeline::bookmark() const
{
    // Only the numeric id travels in the variant; gotoBookmark() builds the bookmark from it
    // again.
    return QVariant(qulonglong(dataSet_.bookmark().id));
}

void DataSetPipeline::gotoBookmark(const QVariant& mark)
{
    dataSet_.gotoBookmark(db::Bookmark{mark.toULongLong()});
}

bool DataSetPipeline::hasField(const QString& field) const
{
    return dataSet_.findField(field) != nullptr;
}

QVariant DataSetPipeline::value(const QString& field) const
{
    return dataSet_.fieldByName(field).value();
}

QString DataSetPipeline::displayText(const QString& field) const
{
    return dataSet_.fieldByName(field).displayText();
}

QByteArray DataSetPipeline::bytes(const QString& field) const
{
    return dataSet_.fieldByName(field).asBytes();
}

} // namespace skorv::report
