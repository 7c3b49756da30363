#pragma once

#include "platform/db/field.h"

#include <QFlags>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <memory>

namespace skorv::db {

class Database;
class RowSource;
class UpdateSql;

enum class LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)

/// A record's place that survives scrolling, inserts and deletes; invalid
/// after the data set is closed or refreshed.
struct Bookmark {
    quint64 id = 0;
    bool isValid() const { return id != 0; }
    friend bool operator==(const Bookmark&, const Bookmark&) = default;
};

/// What the cache holds for a record until the updates are committed.
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

/// Rows with a current record, navigation, editing with events, and cached
/// updates. Query and MemDataSet differ only in where the rows come from.
///
/// Events: a before-event may throw (the silent abort included) to cancel the
/// operation; nothing has changed then and the exception propagates. The
/// Qt signals tell data-aware controls what to repaint and are held back
/// between disableControls and enableControls; the events are not.
///
/// Cached updates: with `cachedUpdates` on, post and delete change only the
/// rows in memory; applyUpdates writes every pending change through the
/// update object, commitUpdates then empties the cache and cancelUpdates
/// brings the rows back as they were. Without cached updates but with an
/// update object, post and delete write at once; without either, changes
/// stay in memory.
class DataSet : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    explicit DataSet(QObject* parent = nullptr);
    ~DataSet() override;

    /// Fetches the rows and moves to the first; nothing when already open.
    void open();
    /// Drops the rows, an unposted edit and the cache; nothing when closed.
    void close();
    bool active() const;
    void setActive(bool active) { active ? open() : close(); }
    State state() const;

    /// Navigation posts an open edit that changed something (and drops an
    /// untouched one) first, then runs beforeScroll and afterScroll.
    void first();
    void next();
    void prior();
    void last();
    /// Moves by `distance` records and answers how many it moved; stops at the ends.
    int moveBy(int distance);
    /// True after moving past the last record (or on an empty data set).
    bool eof() const;
    /// True after moving before the first record, after first() and open (or when empty).
    bool bof() const;
    int recordCount() const;
    bool isEmpty() const;
    /// Current record, from 1; 0 when there is none.
    int recNo() const;
    void setRecNo(int recNo);
    /// The records as a grid lists them: recordCount and, in insert state,
    /// the new record too. Row recNo() - 1 is the current record.
    int rowCount() const;
    /// Runs `read` with the fields showing row `row` (from 0) instead of the
    /// current record, without moving there and without any event; the
    /// current row in edit or insert state shows what is being typed. For
    /// grids, which must not scroll to paint a row.
    void readRow(int row, const std::function<void()>& read) const;

    Bookmark bookmark() const;
    /// Raises DatabaseError when the record is gone.
    void gotoBookmark(const Bookmark& bookmark);
    bool bookmarkValid(const Bookmark& bookmark) const;
    /// Moves to the first record whose fields `keyFields` ("A;B") hold `values`
    /// and answers true; answers false and stays put when none does.
    bool locate(const QString& keyFields, const QVariantList& values, LocateOptions options = {});
    bool locate(const QString& keyField, const QVariant& value, LocateOptions options = {})
    {
        return locate(keyField, QVariantList{value}, options);
    }

    /// The fetched rows that the current record shows as they were fetched
    /// (browse mode, not changed since, no other row read instead), with its
    /// row in `row`; null when its fields read it from anywhere else. For
    /// readers of many cells of one record, which may keep the rows alive
    /// and read them directly while the record stays current and unchanged.
    std::shared_ptr<const RowSource> fetchedRow(int& row) const;

    int fieldCount() const;
    /// By position, from 0; raises DatabaseError when out of range.
    Field& field(int index);
    /// Any letter case; raises DatabaseError naming the field when missing.
    Field& fieldByName(const QString& name);
    /// nullptr when missing.
    Field* findField(const QString& name);
    QStringList fieldNames() const;

    /// New empty record before the current one, in insert state; runs onNewRecord.
    void insert();
    /// As insert, after the last record.
    void append();
    /// Edit state on the current record (insert when the data set is empty).
    void edit();
    /// Writes the edited record (see the class comment) and returns to browse.
    void post();
    /// Drops the edit; a new record disappears.
    void cancel();
    /// Deletes the current record (an unposted new record is cancelled instead).
    void deleteRecord();
    /// Fetches the rows again and stays on the same record number (an open
    /// edit is posted first). Raises DatabaseError while cached updates are
    /// pending, which a new fetch would lose.
    virtual void refresh();

    /// Holds back the signals (nesting); the last enableControls sends one
    /// dataSetChanged when anything happened meanwhile.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const;

    /// Keep changes in memory until applyUpdates.
    bool cachedUpdates = false;
    void setCachedUpdates(bool on) { cachedUpdates = on; }
    /// The object whose statements write this data set's changes; not owned.
    void setUpdateObject(UpdateSql* updateObject);
    UpdateSql* updateObject() const;
    /// Writes every pending change, in the order the records were first
    /// changed, through the update object. Posts an edit first. Runs in the
    /// open transaction, or in one of its own that it commits. On error the
    /// rest is not written, its own transaction is rolled back, and the cache
    /// and the rows stay as they were, so the caller can fix and apply again.
    void applyUpdates();
    /// Forgets the applied changes: the rows as they are become the rows as fetched.
    void commitUpdates();
    /// Brings back every record as fetched; deleted ones return to their place.
    void cancelUpdates();
    /// Whether the cache holds posted changes not yet committed (an open edit does not count).
    bool updatesPending() const;
    /// What the cache holds for the current record.
    UpdateStatus updateStatus() const;

    /// The database the rows come from, if any.
    virtual Database* database() const { return nullptr; }

    std::function<void(DataSet&)> beforeOpen, afterOpen, beforeClose, afterClose;
    std::function<void(DataSet&)> beforeInsert, afterInsert, beforeEdit, afterEdit;
    std::function<void(DataSet&)> beforePost, afterPost, beforeCancel, afterCancel;
    std::function<void(DataSet&)> beforeDelete, afterDelete, beforeScroll, afterScroll;
    std::function<void(DataSet&)> onNewRecord;

signals:
    void stateChanged();
    /// Opened, closed, refreshed, or records added or removed.
    void dataSetChanged();
    /// The records were read again, closed, or changed while the controls
    /// were disabled: a list of them must be read anew. Sent before dataSetChanged.
    void rowsReset();
    /// A record came in at row `row` (from 0), or went from there: an
    /// insert or append, a delete, a new record cancelled.
    void rowInserted(int row);
    void rowRemoved(int row);
    /// A field (or, with nullptr, the whole current record) shows a new value.
    void recordChanged(skorv::db::Field* field);
    void scrolled();

protected:
    struct ColumnDef {
        QString name;
        FieldType type = FieldType::String;
        int size = 0;
        bool padded = false;
    };
    /// Fetches the rows: the columns and, when there are rows to show, their source.
    virtual void fetch(QVector<ColumnDef>& columns, std::shared_ptr<const RowSource>& rows) = 0;
    /// Called when the data set has closed.
    virtual void closed() {}
    /// Fetches again, keeping the fields and the record number.
    void refetch();
    /// From the next fetch on, keeps only the records for which `keep`
    /// answers true; it is asked with each record current in turn. An empty
    /// function keeps every record.
    void setRecordFilter(std::function<bool(DataSet&)> keep);

private:
    friend class Field;
    struct Record;
    struct Private;

    void checkActive() const;
    void checkBrowseMode();
    void setState(State state);
    void notifyDataSet();
    void notifyReset();
    void notifyRow(bool inserted, int row);
    void notifyRecord(Field* field);
    void notifyScroll();
    void loadRows(const QVector<ColumnDef>& columns, std::shared_ptr<const RowSource> rows);
    void dropRows();
    void filterRows();
    Record* currentRecord() const;
    void startInsert(bool atEnd);
    void writeBufferToRecord(Record* record, bool inserting);
    void removeCurrent();
    QVector<QVariant> recordValues(const Record* record) const;
    QVariant storedValue(const Record* record, int index) const;
    bool matches(const Record* record, const QVector<Field*>& keys, const QVariantList& values,
                 LocateOptions options) const;
    void moveTo(int index);

    // Field access (Field is a friend).
    struct Cell {
        const QVariant* own = nullptr;
        const RowSource* source = nullptr;
        int row = -1;
    };
    Cell cell(int index) const;
    /// The current record in browse mode, unless another row is read instead.
    const Record* browsedRecord() const;
    /// Field::serverText of column `index`.
    bool serverText(int index, std::string_view& text) const;
    QVariant oldValueOf(int index) const;
    void storeValue(Field& field, const QVariant& value);
    void storeValue(Field& field, QVariant&& value);
    // checkStorable and stored are inline, defined in the one file that
    // uses them: every value stored passes through both.
    /// Refuses a value for `field` outside edit and insert state or for a read-only field.
    inline void checkStorable(const Field& field) const;
    /// After a value went into the field's slot: flags, onChange, signal.
    inline void stored(Field& field);
    bool fieldModified(int index) const;

    std::unique_ptr<Private> d;
};

} // namespace skorv::db

Q_DECLARE_OPERATORS_FOR_FLAGS(skorv::db::LocateOptions)
