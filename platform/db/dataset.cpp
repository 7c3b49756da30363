/*
 * Keeps a list of records in memory with one of them current, and lets callers scroll, edit,
 * filter and search it. A record starts as a mere row number in the fetched source and gets values
 * of its own when a change is posted to it. Edits go into one buffer, which post hands to the
 * record, and field reads go through cell, which chooses between buffer, record and source.
 * Navigation and inserts first settle an open edit, then run the before-events, change the
 * position or rows, and end with after-events and signals. With cached updates on, changes are
 * also noted in pending and undo; applyUpdates writes them, and commitUpdates or cancelUpdates
 * then empties both.
 */
#include "platform/db/dataset.h"

#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/fieldtext.h"
#include "platform/db/rowsource.h"
#include "platform/db/transactionscope.h"
#include "platform/db/updatesql.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace skorv::db {

// Held through a unique_ptr, so its address stays the same while it moves between the records and
// removed lists; pending and undo rely on that. With neither values nor a source row it reads as
// all null, as a new record does until it is posted.
struct DataSet::Record {
    quint64 id = 0;
    // Row of the fetched source; -1 for a record added here.
    int sourceRow = -1;
    // Own values once the record was changed (or when there is no source);
    // held in place, as nearly every record of a filled-in data set has them.
    std::optional<QVector<QVariant>> values;
    // Values as fetched, kept from the first cached change until the cache is committed.
    std::unique_ptr<QVector<QVariant>> original;
    UpdateStatus status = UpdateStatus::Unmodified;
    // A new record in insert state, not yet posted.
    bool unposted = false;
    // Inserted and deleted again within the cache: nothing to write.
    bool dropped = false;
};

namespace {

// Positional changes of the cache, undone in reverse order by cancelUpdates,
// which puts every deleted record back exactly where it was.
struct UndoStep {
    enum Kind { Added, Removed } kind;
    // Used for identity alone, compared with the owned pointers; Record is a private type of
    // DataSet and cannot be named here.
    const void* record;
    // Position at the moment of the step, which is right again once the later steps have been
    // undone.
    int index;
};

[[noreturn]] void notEditing()
{
    throw DatabaseError(QStringLiteral("Conjunto de dados não está em modo de edição ou inserção"));
}

// Exceptions pass through, which is how a before-event aborts the operation that fired it.
void fire(const std::function<void(DataSet&)>& event, DataSet& ds)
{
    if (event)
        event(ds);
}

} // namespace

struct DataSet::Private {
    State state = State::Inactive;
    // Owns every field ever created, including those whose column is gone from the latest fetch,
    // so Field pointers held by callers outlive a new fetch.
    std::vector<std::unique_ptr<Field>> allFields;
    // The fields of the open columns in column order; a field's index_ is its position here and in
    // each record's values.
    QVector<Field*> fields;
    std::shared_ptr<const RowSource> source;
    std::vector<std::unique_ptr<Record>> records;
    // Keeps deleted records alive while the cache may still write or restore them.
    std::vector<std::unique_ptr<Record>> removed;
    // Not owning, in order of first change; a record enters once, on its first cached change.
    // Clear it no later than the records it points to.
    std::vector<Record*> pending;
    std::vector<UndoStep> undo;
    // Index into records, -1 when there is no current record.
    int cur = -1;
    int beforeInsert = -1;
    bool eof = true;
    bool bof = true;
    // Values being typed, one per field; filled only in edit and insert state.
    QVector<QVariant> buffer;
    std::vector<bool> modifiedFlags;
    // Decides whether checkBrowseMode posts or drops the open edit.
    bool recordModified = false;
    // Set while applyUpdates writes a record, so that the fields show that record instead of the
    // current one, even if it is already deleted.
    Record* applying = nullptr;
    // Starts at 1 because an id of 0 marks an invalid bookmark. It keeps counting across fetches,
    // so an old bookmark does not match a newly loaded record.
    quint64 nextId = 1;
    int disableCount = 0;
    bool heldBack = false;
    // Rows came, went or changed while the controls were disabled.
    bool heldBackRows = false;
    // The row that readRow shows instead of the current record.
    const Record* peeking = nullptr;
    UpdateSql* updateObject = nullptr;
    std::function<bool(DataSet&)> recordFilter;
};

DataSet::DataSet(QObject* parent) : QObject(parent), d(std::make_unique<Private>()) {}

DataSet::~DataSet()
{
    // The link runs both ways; it is cut only if the update object still points here, as it may
    // have been given to another data set since.
    if (d->updateObject && d->updateObject->dataSet() == this)
        d->updateObject->setDataSet(nullptr);
}

// ---------------------------------------------------------------- open/close

void DataSet::open()
{
    if (d->state != State::Inactive)
        return;
    // Event, fetch and loading all come before the state change, so an exception from any of them
    // leaves the data set inactive.
    fire(beforeOpen, *this);
    QVector<ColumnDef> columns;
    std::shared_ptr<const RowSource> rows;
    fetch(columns, rows);
    loadRows(columns, std::move(rows));
    d->cur = d->records.empty() ? -1 : 0;
    d->bof = true;
    d->eof = d->records.empty();
    setState(State::Browse);
    fire(afterOpen, *this);
    // With no rows there is no record to arrive at, so the scroll event is left out.
    if (!d->records.empty())
        fire(afterScroll, *this);
    notifyReset();
}

void DataSet::close()
{
    if (d->state == State::Inactive)
        return;
    fire(beforeClose, *this);
    // The rows go before the state changes: whoever hears stateChanged already finds the data set
    // empty.
    dropRows();
    setState(State::Inactive);
    closed();
    fire(afterClose, *this);
    notifyReset();
}

bool DataSet::active() const { return d->state != State::Inactive; }

DataSet::State DataSet::state() const { return d->state; }

void DataSet::loadRows(const QVector<ColumnDef>& columns, std::shared_ptr<const RowSource> rows)
{
    // An index of -1 means "not matched yet" in the loop below, and afterwards "not part of the
    // open records", which reads and writes check for.
    for (Field* f : d->fields)
        f->index_ = -1;
    QVector<Field*> fields;
    fields.reserve(columns.size());
    for (const ColumnDef& c : columns) {
        Field* field = nullptr;
        // Reuses the field of the same name from an earlier fetch. A field already matched is
        // skipped, so two columns named "ID" and "id" get two fields, and get the same two in the
        // same order on the next fetch.
        for (const auto& f : d->allFields)
            if (f->index_ < 0 && f->name_.compare(c.name, Qt::CaseInsensitive) == 0) {
                field = f.get();
                break;
            }
        if (!field) {
            d->allFields.push_back(std::unique_ptr<Field>(new Field(this, c.name, c.type, c.size)));
            field = d->allFields.back().get();
        }
        field->name_ = c.name;
        field->type_ = c.type;
        field->size_ = c.size;
        field->padded_ = c.padded;
        field->index_ = int(fields.size());
        fields.append(field);
    }
    // Must come before the new source is set, because it resets the source too.
    dropRows();
    d->fields = fields;
    d->source = std::move(rows);
    const int n = d->source ? d->source->rowCount() : 0;
    d->records.reserve(size_t(n));
    for (int r = 0; r < n; ++r) {
        auto rec = std::make_unique<Record>();
        rec->id = d->nextId++;
        // No values are read here; storedValue converts a cell from the source when it is asked
        // for, so loading costs little per row.
        rec->sourceRow = r;
        d->records.push_back(std::move(rec));
    }
    // Runs last because the filter reads fields, which need the new columns, source and records in
    // place.
    filterRows();
}

void DataSet::setRecordFilter(std::function<bool(DataSet&)> keep) { d->recordFilter = std::move(keep); }

// A filter that fails leaves no rows rather than some of them.
void DataSet::filterRows()
{
    if (!d->recordFilter)
        return;
    // The answers are collected first and the records moved afterwards, so d->cur points at the
    // right record each time the filter is asked.
    std::vector<bool> keep(d->records.size());
    try {
        for (size_t i = 0; i < d->records.size(); ++i) {
            d->cur = int(i);
            keep[i] = d->recordFilter(*this);
        }
    } catch (...) {
        dropRows();
        throw;
    }
    std::vector<std::unique_ptr<Record>> kept;
    for (size_t i = 0; i < d->records.size(); ++i)
        if (keep[i])
            kept.push_back(std::move(d->records[i]));
    d->records = std::move(kept);
    // The position is meaningless after filtering; open and refetch set it once this returns.
    d->cur = -1;
}

void DataSet::dropRows()
{
    // pending and undo hold bare pointers into records and removed, so all four are emptied
    // together. The fields and the id counter stay.
    d->records.clear();
    d->removed.clear();
    d->pending.clear();
    d->undo.clear();
    d->source.reset();
    d->buffer.clear();
    d->applying = nullptr;
    d->cur = -1;
    d->eof = d->bof = true;
}

void DataSet::refetch()
{
    checkActive();
    checkBrowseMode();
    // Changes that cancel out, such as a cached insert deleted again, do not count and do not
    // block the fetch.
    if (updatesPending())
        throw DatabaseError(QStringLiteral("Não é possível atualizar os registros com alterações pendentes"));
    // Read after checkBrowseMode, since dropping an untouched new record moves the position.
    const int keep = d->cur;
    QVector<ColumnDef> columns;
    std::shared_ptr<const RowSource> rows;
    // A fetch that throws leaves the old rows in place, as they are dropped only in loadRows.
    fetch(columns, rows);
    loadRows(columns, std::move(rows));
    const int n = int(d->records.size());
    // With the position at index 7 and only 5 rows back, clamp(7, 0, 4) gives 4, the last row. No
    // scroll event runs.
    d->cur = n == 0 ? -1 : std::clamp(keep, 0, n - 1);
    d->bof = d->eof = n == 0;
    notifyReset();
}

void DataSet::refresh()
{
    checkActive();
    checkBrowseMode();
    // Settles the open edit and makes the controls read everything anew from the rows in memory;
    // refetch is the one that fetches.
    notifyReset();
}

void DataSet::checkActive() const
{
    if (d->state == State::Inactive)
        throw DatabaseError(QStringLiteral("Não é possível executar esta operação em um conjunto de dados fechado"));
}

// An edit left open is posted when it changed something and dropped otherwise,
// so scrolling away from an untouched new record does not store it.
void DataSet::checkBrowseMode()
{
    checkActive();
    if (d->state == State::Edit || d->state == State::Insert) {
        if (d->recordModified)
            post();
        else
            cancel();
    }
}

// ---------------------------------------------------------------- signals

void DataSet::setState(State state)
{
    if (d->state == state)
        return;
    d->state = state;
    // Leaving an edit empties the buffer, so whoever still needs its values must take them before
    // calling this. Entering one keeps the buffer, so callers fill it first.
    if (state != State::Edit && state != State::Insert) {
        d->buffer.clear();
        d->modifiedFlags.assign(size_t(d->fields.size()), false);
        d->recordModified = false;
    }
    if (d->disableCount > 0)
        d->heldBack = true;
    else
        emit stateChanged();
}

void DataSet::notifyDataSet()
{
    if (d->disableCount > 0)
        d->heldBack = true;
    else
        emit dataSetChanged();
}

void DataSet::notifyReset()
{
    if (d->disableCount > 0) {
        // Single row signals cannot be replayed later, since their indexes would be out of date;
        // one rowsReset stands for them all.
        d->heldBack = d->heldBackRows = true;
        return;
    }
    emit rowsReset();
    emit dataSetChanged();
}

void DataSet::notifyRow(bool inserted, int row)
{
    if (d->disableCount > 0)
        d->heldBack = d->heldBackRows = true;
    else if (inserted)
        emit rowInserted(row);
    else
        emit rowRemoved(row);
}

void DataSet::notifyRecord(Field* field)
{
    if (d->disableCount > 0)
        d->heldBack = d->heldBackRows = true;
    else
        emit recordChanged(field);
}

void DataSet::notifyScroll()
{
    if (d->disableCount > 0)
        d->heldBack = true;
    else
        emit scrolled();
}

void DataSet::disableControls() { ++d->disableCount; }

void DataSet::enableControls()
{
    // A surplus call is ignored rather than taking the count below zero.
    if (d->disableCount == 0)
        return;
    if (--d->disableCount == 0 && d->heldBack) {
        // Both flags are cleared before their signals go out, so a slot that disables and enables
        // the controls again does not send them twice.
        d->heldBack = false;
        emit stateChanged();
        if (std::exchange(d->heldBackRows, false))
            emit rowsReset();
        emit dataSetChanged();
    }
}

bool DataSet::controlsDisabled() const { return d->disableCount > 0; }

// ---------------------------------------------------------------- navigation

void DataSet::moveTo(int index) { d->cur = index; }

void DataSet::first()
{
    checkBrowseMode();
    fire(beforeScroll, *this);
    moveTo(d->records.empty() ? -1 : 0);
    d->bof = true;
    d->eof = d->records.empty();
    fire(afterScroll, *this);
    notifyScroll();
}

void DataSet::last()
{
    checkBrowseMode();
    fire(beforeScroll, *this);
    // Gives -1 on an empty data set, which is the value for no current record.
    moveTo(int(d->records.size()) - 1);
    // The end counts as reached at once, so next() after last() does not move.
    d->eof = true;
    d->bof = d->records.empty();
    fire(afterScroll, *this);
    notifyScroll();
}

void DataSet::next() { moveBy(1); }

void DataSet::prior() { moveBy(-1); }

int DataSet::moveBy(int distance)
{
    checkBrowseMode();
    // Once an end was reached, a further step that way does nothing and runs no event.
    if (distance == 0 || (distance > 0 && d->eof) || (distance < 0 && d->bof))
        return 0;
    fire(beforeScroll, *this);
    const int n = int(d->records.size());
    int target = d->cur + distance;
    d->eof = d->bof = false;
    // With 5 records at index 3, moveBy(4) aims at 7, stops at 4, sets eof and answers 1. Landing
    // exactly on the last record leaves eof false; it takes one more next(), which moves 0, to set
    // it.
    if (target >= n) {
        target = n - 1;
        d->eof = true;
    } else if (target < 0) {
        target = 0;
        d->bof = true;
    }
    const int moved = target - d->cur;
    moveTo(target);
    fire(afterScroll, *this);
    notifyScroll();
    return moved;
}

bool DataSet::eof() const { return d->eof; }

bool DataSet::bof() const { return d->bof; }

int DataSet::recordCount() const
{
    const int n = int(d->records.size());
    // The unposted new record is already in the list but does not count yet.
    return d->state == State::Insert ? n - 1 : n;
}

bool DataSet::isEmpty() const { return d->records.empty(); }

int DataSet::recNo() const { return d->cur + 1; }

int DataSet::rowCount() const { return int(d->records.size()); }

void DataSet::readRow(int row, const std::function<void()>& read) const
{
    if (row < 0 || row >= int(d->records.size()))
        return;
    // The previous row is put back on both ways out, so calls may nest and a throwing reader does
    // not leave the fields on the wrong row.
    const Record* previous = std::exchange(d->peeking, d->records[size_t(row)].get());
    try {
        read();
    } catch (...) {
        d->peeking = previous;
        throw;
    }
    d->peeking = previous;
}

void DataSet::setRecNo(int recNo)
{
    checkBrowseMode();
    // A number out of range or the current one is ignored without an event, though the open edit
    // has been settled by then.
    if (recNo < 1 || recNo > int(d->records.size()) || recNo == d->cur + 1)
        return;
    fire(beforeScroll, *this);
    moveTo(recNo - 1);
    d->bof = d->eof = false;
    fire(afterScroll, *this);
    notifyScroll();
}

DataSet::Record* DataSet::currentRecord() const
{
    // The upper bound matters during a delete: after removing the last of 3 records d->cur is
    // still 2 while rowRemoved is sent, and this answers null.
    return d->cur >= 0 && d->cur < int(d->records.size()) ? d->records[size_t(d->cur)].get() : nullptr;
}

Bookmark DataSet::bookmark() const
{
    const Record* rec = currentRecord();
    return rec ? Bookmark{rec->id} : Bookmark{};
}

bool DataSet::bookmarkValid(const Bookmark& bookmark) const
{
    return bookmark.isValid()
        && std::any_of(d->records.begin(), d->records.end(), [&](const auto& r) { return r->id == bookmark.id; });
}

void DataSet::gotoBookmark(const Bookmark& bookmark)
{
    checkBrowseMode();
    const auto it = std::find_if(d->records.begin(), d->records.end(),
                                 [&](const auto& r) { return r->id == bookmark.id; });
    if (!bookmark.isValid() || it == d->records.end())
        throw DatabaseError(QStringLiteral("Registro não encontrado"));
    fire(beforeScroll, *this);
    moveTo(int(it - d->records.begin()));
    d->bof = d->eof = false;
    fire(afterScroll, *this);
    notifyScroll();
}

bool DataSet::matches(const Record* record, const QVector<Field*>& keys, const QVariantList& values,
                      LocateOptions options) const
{
    // Case matters unless asked otherwise, and the option affects text fields only.
    const Qt::CaseSensitivity cs =
        options.testFlag(LocateOption::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int k = 0; k < keys.size(); ++k) {
        const Field* f = keys[k];
        const QVariant stored = storedValue(record, f->index());
        const QVariant& wanted = values[k];
        // An empty string is searched as null, so it finds records whose field is null.
        const bool wantedNull = wanted.isNull() || (wanted.metaType().id() == QMetaType::QString
                                                    && wanted.toString().isEmpty());
        if (wantedNull || stored.isNull()) {
            if (wantedNull != stored.isNull())
                return false;
            continue;
        }
        // Text is compared as text. With both options set, "ana" finds "Ana Maria"; without
        // PartialKey the whole text must agree.
        if (f->dataType() == FieldType::String || f->dataType() == FieldType::Memo) {
            const QString s = stored.toString();
            const QString w = detail::textOf(wanted);
            if (options.testFlag(LocateOption::PartialKey) ? !s.startsWith(w, cs) : s.compare(w, cs) != 0)
                return false;
            continue;
        }
        QVariant converted;
        try {
            // Other types are compared by value after conversion to the field's type; a value that
            // cannot be converted matches no record, rather than failing the search.
            converted = detail::toFieldValue(wanted, f->dataType(), f->fieldName());
        } catch (const skorv::Exception&) {
            return false;
        }
        if (converted != stored)
            return false;
    }
    return true;
}

bool DataSet::locate(const QString& keyFields, const QVariantList& values, LocateOptions options)
{
    checkBrowseMode();
    QVector<Field*> keys;
    for (const QString& name : keyFields.split(u';', Qt::SkipEmptyParts))
        keys.append(&fieldByName(name.trimmed()));
    // matches reads one value per key without checking, so the counts must agree here.
    if (keys.isEmpty() || keys.size() != values.size())
        throw DatabaseError(QStringLiteral("Número de valores diferente do número de campos em '%1'").arg(keyFields));
    // Searches from the first record, not from the current one, so repeating a call finds the same
    // record again.
    for (size_t i = 0; i < d->records.size(); ++i) {
        if (!matches(d->records[i].get(), keys, values, options))
            continue;
        // Runs only once a match is known: a search without result causes no scroll event.
        fire(beforeScroll, *this);
        moveTo(int(i));
        d->bof = d->eof = false;
        fire(afterScroll, *this);
        notifyScroll();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- fields

int DataSet::fieldCount() const { return int(d->fields.size()); }

Field& DataSet::field(int index)
{
    if (index < 0 || index >= d->fields.size())
        throw DatabaseError(QStringLiteral("Índice de campo fora do intervalo: %1").arg(index));
    return *d->fields[index];
}

Field* DataSet::findField(const QString& name)
{
    // Read only: readers of fetched rows on other threads look fields up too.
    for (Field* f : std::as_const(d->fields))
        if (f->name_.compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}

Field& DataSet::fieldByName(const QString& name)
{
    if (Field* f = findField(name))
        return *f;
    // The object's name, when it has one, goes in front of the message to tell which data set
    // lacks the field.
    const QString owner = objectName().isEmpty() ? QString() : objectName() + QStringLiteral(": ");
    throw DatabaseError(QStringLiteral("%1Campo '%2' não encontrado").arg(owner, name));
}

QStringList DataSet::fieldNames() const
{
    QStringList names;
    for (const Field* f : d->fields)
        names << f->fieldName();
    return names;
}

QVariant DataSet::storedValue(const Record* record, int index) const
{
    // Own values take over completely; the source is not consulted once a record has them.
    if (record->values)
        return (*record->values)[index];
    // Null comes out as an invalid QVariant.
    if (!d->source || record->sourceRow < 0 || d->source->isNull(record->sourceRow, index))
        return {};
    const FieldType type = d->fields[index]->dataType();
    if (type == FieldType::Blob)
        return d->source->bytes(record->sourceRow, index);
    // Converted from the fetched text on every call, nothing is kept; loops over many cells pay
    // for it each time.
    return detail::valueFromText(d->source->text(record->sourceRow, index), type, d->source->dateOrder());
}

QVector<QVariant> DataSet::recordValues(const Record* record) const
{
    if (record->values)
        return *record->values;
    QVector<QVariant> out(d->fields.size());
    for (int i = 0; i < d->fields.size(); ++i)
        out[i] = storedValue(record, i);
    return out;
}

const DataSet::Record* DataSet::browsedRecord() const
{
    // A d->cur of -1 becomes a huge number as size_t, so this one comparison covers both bounds.
    if (d->state == State::Browse && !d->applying && !d->peeking && size_t(d->cur) < d->records.size())
        return d->records[size_t(d->cur)].get();
    return nullptr;
}

std::shared_ptr<const RowSource> DataSet::fetchedRow(int& row) const
{
    const Record* rec = browsedRecord();
    // Own values, once posted, hide the source row even though sourceRow is still set.
    if (!rec || rec->values || rec->sourceRow < 0 || !d->source)
        return nullptr;
    row = rec->sourceRow;
    return d->source;
}

bool DataSet::serverText(int index, std::string_view& text) const
{
    // Readers of many cells mostly read a fetched record in browse mode.
    if (const Record* rec = browsedRecord(); rec && index >= 0)
        return !rec->values && rec->sourceRow >= 0 && d->source && d->source->read(rec->sourceRow, index, text);
    // The other states take the full choice in cell. A value held in a buffer or record has no
    // fetched text, so the answer is then false.
    const Cell c = cell(index);
    return !c.own && c.source && c.source->read(c.row, index, text);
}

DataSet::Cell DataSet::cell(int index) const
{
    if (index < 0)
        return {};
    // Shortcut for the commonest read, giving the same cell as the full choice below.
    if (const Record* rec = browsedRecord()) {
        if (!rec->values && rec->sourceRow >= 0)
            return Cell{nullptr, d->source.get(), rec->sourceRow};
    }
    // Order of precedence: the record being applied, the row shown by readRow, the edit buffer,
    // the current record.
    const Record* rec = d->applying;
    if (!rec) {
        const bool editing = d->state == State::Edit || d->state == State::Insert;
        // While row 1 is being edited, readRow(3) shows record 3 as stored, but readRow(1) falls
        // through to the buffer so that the typed values appear.
        if (d->peeking && !(editing && d->peeking == currentRecord()))
            rec = d->peeking;
        else if (editing)
            return Cell{&d->buffer[index], nullptr, -1};
        else
            rec = currentRecord();
    }
    if (!rec || (!rec->values && rec->sourceRow < 0))
        return {};
    if (rec->values)
        return Cell{&(*rec->values)[index], nullptr, -1};
    return Cell{nullptr, d->source.get(), rec->sourceRow};
}

QVariant DataSet::oldValueOf(int index) const
{
    if (index < 0)
        return {};
    const Record* rec = d->applying ? d->applying : currentRecord();
    if (!rec)
        return {};
    // Cached changes keep the fetched values here, however often the record is edited before the
    // cache is committed.
    if (rec->original)
        return (*rec->original)[index];
    // A record that is not yet in the database has no old values.
    if (rec->unposted || rec->status == UpdateStatus::Inserted)
        return {};
    // Without cached changes the stored record is the old one, since post writes the buffer into
    // it only after the update object has run.
    return storedValue(rec, index);
}

namespace {

[[noreturn]] void notInRecords(const Field& field)
{
    throw DatabaseError(QStringLiteral("Campo '%1' não faz parte dos registros abertos").arg(field.fieldName()));
}

[[noreturn]] void notWritable(const Field& field)
{
    throw DatabaseError(QStringLiteral("Campo '%1' não pode ser modificado").arg(field.displayLabel()));
}

} // namespace

// Every stored value passes here: the refusals are kept out of line.
inline void DataSet::checkStorable(const Field& field) const
{
    // The buffer has slots only in these two states and only for indexes from 0, so both tests
    // must pass before a slot is touched.
    if (d->state != State::Edit && d->state != State::Insert)
        notEditing();
    if (field.index() < 0)
        notInRecords(field);
    if (field.readOnly())
        notWritable(field);
}

inline void DataSet::stored(Field& field)
{
    // Flags come before onChange, so the handler already finds the field modified, and the signal
    // comes last, after anything the handler stored in other fields.
    d->modifiedFlags[size_t(field.index())] = true;
    d->recordModified = true;
    if (field.onChange)
        field.onChange(field);
    notifyRecord(&field);
}

void DataSet::storeValue(Field& field, QVariant&& value)
{
    // The usual case, a value of the field's type for a field that nothing
    // validates, trades places with the slot's: no conversion, no copy.
    if (field.onValidate || !detail::storedAsItStands(value, field.dataType())) {
        // as_const picks the overload below; passing the value on as a temporary would call this
        // one again without end.
        storeValue(field, std::as_const(value));
        return;
    }
    checkStorable(field);
    d->buffer[field.index()].swap(value);
    stored(field);
}

void DataSet::storeValue(Field& field, const QVariant& value)
{
    checkStorable(field);
    // Converted before the slot is touched, so a value that does not fit leaves the old one
    // standing.
    QVariant converted = detail::toFieldValue(value, field.dataType(), field.fieldName());
    QVariant& slot = d->buffer[field.index()];
    if (field.onValidate) {
        // The handler reads the new value through the field; a refusal puts the old one back.
        QVariant previous = std::move(slot);
        slot = std::move(converted);
        try {
            field.onValidate(field);
        } catch (...) {
            d->buffer[field.index()] = previous;
            throw;
        }
    } else {
        slot = std::move(converted);
    }
    stored(field);
}

bool DataSet::fieldModified(int index) const
{
    // The flags are empty until the first open, hence the upper bound.
    return index >= 0 && size_t(index) < d->modifiedFlags.size() && d->modifiedFlags[size_t(index)];
}

// ---------------------------------------------------------------- editing

void DataSet::insert() { startInsert(false); }

void DataSet::append() { startInsert(true); }

// The new record really enters the list, unlike an edit, which lives in the buffer alone;
// removeCurrent takes it out if it is not posted.
void DataSet::startInsert(bool atEnd)
{
    checkBrowseMode();
    fire(beforeInsert, *this);
    fire(beforeScroll, *this);
    auto rec = std::make_unique<Record>();
    rec->id = d->nextId++;
    rec->unposted = true;
    // With 5 records at index 2, insert puts the new one at 2 and pushes the old current record to
    // 3, while append puts it at 5.
    const int index = atEnd || d->cur < 0 ? int(d->records.size()) : d->cur;
    // Remembered for a cancel. In the same example index 2 is the former record again once the new
    // one is gone, for insert and append alike.
    d->beforeInsert = d->cur;
    d->records.insert(d->records.begin() + index, std::move(rec));
    notifyRow(true, index);
    moveTo(index);
    d->eof = d->bof = false;
    // Sized before the state changes, because a slot on stateChanged may read the fields and would
    // then index this buffer.
    d->buffer = QVector<QVariant>(d->fields.size());
    d->modifiedFlags.assign(size_t(d->fields.size()), false);
    setState(State::Insert);
    try {
        fire(onNewRecord, *this);
    } catch (...) {
        // Out of insert state first: a grid that moves its current row as
        // the record goes must not post the record it is losing.
        setState(State::Browse);
        removeCurrent();
        throw;
    }
    // Defaults set for a new record do not make it worth keeping on their own.
    d->recordModified = false;
    // Values stored from here on do count as changes, unlike those from onNewRecord.
    fire(afterInsert, *this);
    fire(afterScroll, *this);
    notifyDataSet();
}

void DataSet::edit()
{
    checkActive();
    if (d->state == State::Edit || d->state == State::Insert)
        return;
    // There is nothing to edit, so a new record is started instead and its events run in place of
    // the edit ones.
    if (d->records.empty()) {
        insert();
        return;
    }
    fire(beforeEdit, *this);
    // A full copy: the record stays as it was until post, so cancel has only to drop the buffer.
    d->buffer = recordValues(currentRecord());
    d->modifiedFlags.assign(size_t(d->fields.size()), false);
    d->recordModified = false;
    setState(State::Edit);
    fire(afterEdit, *this);
    notifyRecord(nullptr);
}

void DataSet::post()
{
    checkActive();
    if (d->state != State::Edit && d->state != State::Insert)
        notEditing();
    fire(beforePost, *this);
    // Checked after beforePost, which may still fill in missing values. A throw leaves the edit
    // open with what was typed.
    for (Field* f : d->fields)
        if (f->required() && f->isNull())
            throw DatabaseError(QStringLiteral("Campo '%1' deve ter um valor").arg(f->displayLabel()));
    const bool inserting = d->state == State::Insert;
    // Without a cache the update object writes at once; the fields read the
    // edit buffer as new values and the stored record as old ones, so a
    // refusal leaves the record untouched and the edit open.
    if (!cachedUpdates && d->updateObject)
        d->updateObject->apply(inserting ? UpdateKind::Insert : UpdateKind::Modify);
    // Must precede setState, which would empty the buffer.
    writeBufferToRecord(currentRecord(), inserting);
    setState(State::Browse);
    fire(afterPost, *this);
    notifyRecord(nullptr);
}

void DataSet::writeBufferToRecord(Record* rec, bool inserting)
{
    // The buffer is done with: the record takes it over (a shared copy would
    // make the buffer's clearing allocate a new one).
    QVector<QVariant> values = std::move(d->buffer);
    if (cachedUpdates) {
        if (inserting) {
            // A new record has no original; its status alone tells applyUpdates to insert it.
            rec->status = UpdateStatus::Inserted;
            d->pending.push_back(rec);
            d->undo.push_back({UndoStep::Added, rec, d->cur});
        } else if (rec->status == UpdateStatus::Unmodified) {
            // Taken before the new values go in below. A second edit finds the status already
            // changed and keeps the first original, so old values stay those of the fetch and the
            // record is not queued twice.
            rec->original = std::make_unique<QVector<QVariant>>(recordValues(rec));
            rec->status = UpdateStatus::Modified;
            d->pending.push_back(rec);
        }
    }
    rec->values = std::move(values);
    rec->unposted = false;
}

void DataSet::cancel()
{
    if (d->state != State::Edit && d->state != State::Insert)
        return;
    fire(beforeCancel, *this);
    const bool inserting = d->state == State::Insert;
    // Drops the buffer and the flags; for an edit that is the whole undoing.
    setState(State::Browse);
    if (inserting)
        removeCurrent();
    fire(afterCancel, *this);
    if (inserting)
        notifyDataSet();
    else
        notifyRecord(nullptr);
}

// Takes the unposted new record out again and returns to the record that was
// current before the insert.
void DataSet::removeCurrent()
{
    // Relies on d->cur still standing on the new record.
    const int removed = d->cur;
    d->records.erase(d->records.begin() + removed);
    const int n = int(d->records.size());
    d->cur = n == 0 ? -1 : std::clamp(d->beforeInsert, 0, n - 1);
    d->eof = d->bof = n == 0;
    notifyRow(false, removed);
}

void DataSet::deleteRecord()
{
    checkActive();
    // An unposted record exists nowhere else, so cancelling it is enough and the delete events do
    // not run.
    if (d->state == State::Insert) {
        cancel();
        return;
    }
    if (d->records.empty())
        throw DatabaseError(QStringLiteral("Não é possível executar esta operação em um conjunto de dados vazio"));
    fire(beforeDelete, *this);
    fire(beforeScroll, *this);
    // Drops an open edit without posting it, so the update object reads the record's stored values
    // and not the buffer.
    setState(State::Browse);
    // Written before the record leaves the list: a refusal throws here and the record stays.
    if (!cachedUpdates && d->updateObject)
        d->updateObject->apply(UpdateKind::Delete);
    const int index = d->cur;
    // Taken out of its slot before the erase, which would destroy it; without cached updates it is
    // freed when this method ends.
    std::unique_ptr<Record> rec = std::move(d->records[size_t(index)]);
    d->records.erase(d->records.begin() + index);
    notifyRow(false, index);
    if (cachedUpdates) {
        // A cached insert deleted again stays in pending but is skipped when applying. A record
        // already modified keeps its original and its place in pending.
        if (rec->status == UpdateStatus::Inserted) {
            rec->dropped = true;
        } else if (rec->status == UpdateStatus::Unmodified) {
            rec->original = std::make_unique<QVector<QVariant>>(recordValues(rec.get()));
            d->pending.push_back(rec.get());
        }
        rec->status = UpdateStatus::Deleted;
        d->undo.push_back({UndoStep::Removed, rec.get(), index});
        d->removed.push_back(std::move(rec));
    }
    const int n = int(d->records.size());
    d->bof = n == 0;
    // Deleting the last of 3 leaves index 1 current with eof set, so a loop that deletes until eof
    // ends; deleting the first keeps index 0, now the following record, with eof clear.
    d->eof = n == 0 || index >= n;
    d->cur = n == 0 ? -1 : std::min(index, n - 1);
    fire(afterDelete, *this);
    fire(afterScroll, *this);
    notifyDataSet();
}

// ---------------------------------------------------------------- cached updates

void DataSet::setUpdateObject(UpdateSql* updateObject)
{
    // Releases the former update object, unless it has been attached to another data set
    // meanwhile.
    if (d->updateObject && d->updateObject != updateObject && d->updateObject->dataSet() == this)
        d->updateObject->setDataSet(nullptr);
    d->updateObject = updateObject;
    if (updateObject)
        updateObject->setDataSet(this);
}

UpdateSql* DataSet::updateObject() const { return d->updateObject; }

bool DataSet::updatesPending() const
{
    // Dropped records are still listed for cancelUpdates but need no writing.
    return std::any_of(d->pending.begin(), d->pending.end(), [](const Record* r) { return !r->dropped; });
}

UpdateStatus DataSet::updateStatus() const
{
    const Record* rec = currentRecord();
    return rec ? rec->status : UpdateStatus::Unmodified;
}

void DataSet::applyUpdates()
{
    checkActive();
    // An open edit is posted even when nothing was changed in it, unlike in checkBrowseMode.
    if (d->state == State::Edit || d->state == State::Insert)
        post();
    std::vector<Record*> work;
    for (Record* r : d->pending)
        if (!r->dropped && r->status != UpdateStatus::Unmodified)
            work.push_back(r);
    if (work.empty())
        return;
    if (!d->updateObject)
        throw DatabaseError(QStringLiteral("Conjunto de dados sem objeto de atualização"));
    // All or nothing: a failure leaves the database as before (the caller's
    // transaction, if any, stays open with its own work) and the cache can
    // be applied again.
    TransactionScope transaction(database());
    try {
        for (Record* rec : work) {
            const UpdateKind kind = rec->status == UpdateStatus::Inserted ? UpdateKind::Insert
                                  : rec->status == UpdateStatus::Deleted  ? UpdateKind::Delete
                                                                          : UpdateKind::Modify;
            // Makes the fields read this record, which need not be current and may be in the
            // removed list.
            d->applying = rec;
            d->updateObject->apply(kind);
            d->applying = nullptr;
        }
        // The cache is left filled on success as well. Call commitUpdates afterwards, or the next
        // applyUpdates writes the same changes again.
        transaction.commit();
    } catch (...) {
        d->applying = nullptr;
        transaction.rollback();
        throw;
    }
}

void DataSet::commitUpdates()
{
    // Goes through the pointers before removed is cleared, which frees the deleted records.
    for (Record* rec : d->pending) {
        rec->original.reset();
        if (rec->status != UpdateStatus::Deleted)
            rec->status = UpdateStatus::Unmodified;
    }
    d->pending.clear();
    // From here on the current values count as fetched, and cancelUpdates can no longer go back
    // past this point.
    d->undo.clear();
    d->removed.clear();
}

void DataSet::cancelUpdates()
{
    // An unposted record is in neither pending nor undo, so it has to leave the list first for the
    // noted positions to fit.
    if (d->state == State::Edit || d->state == State::Insert)
        cancel();
    if (d->pending.empty() && d->undo.empty())
        return;
    // Values and status are restored first, while all records still exist; the steps below destroy
    // the inserted ones.
    for (Record* rec : d->pending) {
        if (rec->original) {
            rec->values = std::move(*rec->original);
            rec->original.reset();
        }
        rec->status = UpdateStatus::Unmodified;
    }
    // Backwards is essential. Deleting A and then B from A, B, C notes index 0 twice; undoing B
    // first gives B, C and then A, B, C, whereas the other way round would end in B, A, C.
    for (auto step = d->undo.rbegin(); step != d->undo.rend(); ++step) {
        if (step->kind == UndoStep::Removed) {
            const auto it = std::find_if(d->removed.begin(), d->removed.end(),
                                         [&](const auto& r) { return r.get() == step->record; });
            // Ownership goes back from removed to records. A record inserted and then deleted also
            // returns here, and is erased when its earlier Added step is undone.
            std::unique_ptr<Record> rec = std::move(*it);
            d->removed.erase(it);
            const int at = std::min(step->index, int(d->records.size()));
            d->records.insert(d->records.begin() + at, std::move(rec));
        } else {
            // Found by address rather than by the noted index, and freed by the erase.
            const auto it = std::find_if(d->records.begin(), d->records.end(),
                                         [&](const auto& r) { return r.get() == step->record; });
            d->records.erase(it);
        }
    }
    d->pending.clear();
    d->undo.clear();
    d->removed.clear();
    const int n = int(d->records.size());
    // The position is kept by number, not by record, so another record may be current afterwards.
    d->cur = n == 0 ? -1 : std::clamp(d->cur, 0, n - 1);
    d->bof = d->eof = n == 0;
    notifyReset();
}

} // namespace skorv::db
