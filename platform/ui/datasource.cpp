/*
 * Carries changes both ways between data sets and controls. A source re-emits the signals of the
 * data set it points to, and a link listens to the source and calls onRefresh when its control
 * must show the field again. The other way, markModified and store bring the data set into edit
 * state under the guard before a value reaches the field. Source and link each keep a list of
 * connections, which is cut before a new target is taken.
 */
#include "platform/ui/datasource.h"

#include "platform/db/dataset.h"
#include "platform/ui/guard.h"

namespace skorv::ui {

DataSource::DataSource(const QString& name, QObject* parent, db::DataSet* dataSet) : QObject(parent)
{
    setObjectName(name);
    setProperty("controlClass", QStringLiteral("TDataSource"));
    setDataSet(dataSet);
}

db::DataSet* DataSource::dataSet() const
{
    return dataSet_.data();
}

void DataSource::setDataSet(db::DataSet* dataSet)
{
    for (const auto& c : links_)
        disconnect(c);
    links_.clear();
    dataSet_ = dataSet;
    if (dataSet) {
        links_ << connect(dataSet, &db::DataSet::dataSetChanged, this, &DataSource::dataSetChanged);
        links_ << connect(dataSet, &db::DataSet::recordChanged, this, &DataSource::recordChanged);
        links_ << connect(dataSet, &db::DataSet::scrolled, this, &DataSource::scrolled);
        links_ << connect(dataSet, &db::DataSet::stateChanged, this, &DataSource::stateChanged);
        links_ << connect(dataSet, &db::DataSet::rowsReset, this, &DataSource::rowsReset);
        links_ << connect(dataSet, &db::DataSet::rowInserted, this, &DataSource::rowInserted);
        links_ << connect(dataSet, &db::DataSet::rowRemoved, this, &DataSource::rowRemoved);
    }
    emit dataSetReplaced();
}

void forEachRecord(db::DataSet* ds, const std::function<void()>& visit)
{
    if (!ds || !ds->active() || ds->state() != db::DataSet::State::Browse)
        return;
    // Each record is read where it stands: the data set neither scrolls nor
    // tells its controls anything, so lists that share it do not reload
    // one another.
    for (int row = 0; row < ds->recordCount(); ++row)
        ds->readRow(row, visit);
}

FieldLink::FieldLink(QObject* control) : QObject(control) {}

void FieldLink::setDataSource(DataSource* source)
{
    for (const auto& c : links_)
        disconnect(c);
    links_.clear();
    source_ = source;
    if (source) {
        links_ << connect(source, &DataSource::dataSetReplaced, this, &FieldLink::refresh);
        links_ << connect(source, &DataSource::dataSetChanged, this, &FieldLink::refresh);
        links_ << connect(source, &DataSource::scrolled, this, &FieldLink::refresh);
        // Entering edit or insert state must not refresh, or the field's old text would replace
        // what is being typed. Back in browse state, after a post or a cancel, the field is shown
        // again.
        links_ << connect(source, &DataSource::stateChanged, this, [this] {
            if (!editing())
                refresh();
        });
        // A null field stands for the whole record; otherwise the link answers just for its own
        // field.
        links_ << connect(source, &DataSource::recordChanged, this, [this](db::Field* f) {
            if (!f || f == field())
                refresh();
        });
    }
    refresh();
}

void FieldLink::setFieldName(const QString& name)
{
    fieldName_ = name;
    refresh();
}

db::Field* FieldLink::field() const
{
    if (!source_ || !source_->dataSet() || !source_->dataSet()->active() || fieldName_.isEmpty())
        return nullptr;
    return source_->dataSet()->findField(fieldName_);
}

bool FieldLink::editing() const
{
    if (!source_ || !source_->dataSet())
        return false;
    const auto s = source_->dataSet()->state();
    return s == db::DataSet::State::Edit || s == db::DataSet::State::Insert;
}

bool FieldLink::edit()
{
    db::Field* f = field();
    if (!f || f->readOnly())
        return false;
    if (!editing()) {
        if (!source_->autoEdit)
            return false;
        // The control keeps what was just typed while the data set announces
        // its new state.
        entering_ = true;
        // Clears the flag even when edit() throws; left set, it would keep refresh from doing
        // anything.
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{entering_};
        source_->dataSet()->edit();
    }
    return editing();
}

bool FieldLink::markModified()
{
    if (modified || !field())
        return true;
    // Stays false unless edit() runs to its end, so after a refusal the next change tries again.
    bool ok = false;
    guard([&] { ok = edit(); });
    modified = ok;
    return ok;
}

bool FieldLink::store(const std::function<void(db::Field& field)>& write)
{
    db::Field* f = field();
    if (!f)
        return false;
    guard([&] {
        if (edit())
            write(*f);
    });
    // True tells that the link is bound, not that the value was written: a refused edit ends here
    // too.
    return true;
}

void FieldLink::refresh()
{
    if (entering_)
        return;
    modified = false;
    if (onRefresh)
        onRefresh();
}

} // namespace skorv::ui
