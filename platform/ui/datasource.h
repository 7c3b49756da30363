#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

namespace skorv::db {
class DataSet;
class Field;
} // namespace skorv::db

namespace skorv::ui {

/// Links data-aware controls to a data set. With autoEdit on, typing in a
/// control puts the data set into edit state.
class DataSource : public QObject {
    Q_OBJECT
public:
    DataSource(const QString& name, QObject* parent, db::DataSet* dataSet = nullptr);
    db::DataSet* dataSet() const;
    void setDataSet(db::DataSet* dataSet);
    bool autoEdit = true;

signals:
    /// The data set was replaced.
    void dataSetReplaced();
    /// Forwarded from the data set.
    void dataSetChanged();
    void recordChanged(skorv::db::Field* field);
    void scrolled();
    void stateChanged();
    void rowsReset();
    void rowInserted(int row);
    void rowRemoved(int row);

private:
    QPointer<db::DataSet> dataSet_;
    QList<QMetaObject::Connection> links_;
};

/// Visits every record of a data set in browse state without running its
/// scroll events or repainting its controls, and comes back to the record
/// it started on. Does nothing unless the data set is open in browse state.
void forEachRecord(db::DataSet* dataSet, const std::function<void()>& visit);

/// The binding of one control to one field of a data source.
class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QObject* control);

    DataSource* dataSource() const { return source_; }
    void setDataSource(DataSource* source);
    QString fieldName() const { return fieldName_; }
    void setFieldName(const QString& name);

    /// The bound field while the data set is open; null otherwise.
    db::Field* field() const;
    /// Whether the data set is in edit or insert state.
    bool editing() const;
    /// Puts the data set into edit state when it may (auto edit); answers
    /// whether the field can take a value now.
    bool edit();
    /// The user changed the control's text. On the first change puts the data
    /// set into edit state (under the guard) and marks the control modified;
    /// false when the field refuses, so the control shows the field again.
    /// True when the control is already modified or bound to no field.
    bool markModified();
    /// Stores a value the user chose in the field at once: puts the data set
    /// into edit state and, when the field can take it, runs `write`, all
    /// under the guard. False, doing nothing, when bound to no field.
    bool store(const std::function<void(db::Field& field)>& write);
    /// The control holds a value that the field does not have yet.
    bool modified = false;

    /// Called when the control must show the field again.
    std::function<void()> onRefresh;

private:
    void refresh();

    bool entering_ = false;
    QPointer<DataSource> source_;
    QString fieldName_;
    QList<QMetaObject::Connection> links_;
};

} // namespace skorv::ui
