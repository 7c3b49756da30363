/*
 * Ties editors to dataset fields through a FieldLink held by each control. Data flows in when the
 * link calls onRefresh, which redraws the control from the field. It flows out in two ways: the
 * text edit and the memo only mark the link modified while the user types and write the field in
 * commitValue, whereas check boxes, radio groups and combos write at once through link->store. The
 * lookup combo also reads a second dataset, its list source, into a model of its own, and finds
 * the row to show by comparing keys.
 */
#include "platform/ui/datacontrols.h"

#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/ui/controlclass.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QScopedValueRollback>

namespace skorv::ui {

// ---------------------------------------------------------------- DBEdit

DBEdit::DBEdit(const QString& name, QWidget* parent, const QString& className)
    : Edit(name, parent, className), link(new FieldLink(this))
{
    link->onRefresh = [this] { show(); };
    // textEdited fires for typing but not for setText, so show() never marks the link modified. If
    // the link declines the edit, show() puts the field's text back over what was typed.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!link->markModified())
            show();
    });
}

void DBEdit::show()
{
    db::Field* f = link->field();
    if (!f) {
        setText(QString());
        return;
    }
    // A field without a mask leaves the control's own mask alone, which is how the date and time
    // edits keep the one set in their constructors.
    if (!f->editMask().isEmpty() && editMask() != f->editMask())
        setEditMask(f->editMask());
    // 32767 is QLineEdit's default limit, so the field's size applies only while no other limit is
    // in place. A String field of size 10 sets 10, and later refreshes then skip this step.
    if (maxLength() == 32767 && f->size() > 0 && f->dataType() == db::FieldType::String)
        setMaxLength(f->size());
    // An edit with focus or a mask gets the plain value, which can be typed over; otherwise the
    // formatted display text is shown.
    setText(hasFocus() || !editMask().isEmpty() ? f->asString() : f->displayText());
}

void DBEdit::commitValue()
{
    if (!link->modified)
        return;
    db::Field* f = link->field();
    if (!f)
        return;
    // The flag is cleared only after the write, so if the field raises, the typed text stays
    // pending and show() does not replace it.
    f->setAsString(valueText());
    link->modified = false;
    show();
}

void DBEdit::focusInEvent(QFocusEvent* event)
{
    // The text is swapped before the base handler runs, because a later setText would drop the
    // selection made on tabbing in. Pending input is left untouched.
    if (!link->modified)
        if (db::Field* f = link->field(); f && text() != f->asString())
            setText(f->asString());
    Edit::focusInEvent(event);
}

void DBEdit::focusOutEvent(QFocusEvent* event)
{
    Edit::focusOutEvent(event);
    if (!link->modified)
        if (db::Field* f = link->field(); f && editMask().isEmpty())
            setText(f->displayText());
}

DBDateEdit::DBDateEdit(const QString& name, QWidget* parent, const QString& className)
    : DBEdit(name, parent, className)
{
    setEditMask(kDateMask);
}

QString DBDateEdit::valueText() const
{
    return typedText(text());
}

DBTimeEdit::DBTimeEdit(const QString& name, QWidget* parent, const QString& className)
    : DBEdit(name, parent, className)
{
    setEditMask(kTimeMask);
}

QString DBTimeEdit::valueText() const
{
    return typedText(text());
}

DBNumEdit::DBNumEdit(const QString& name, QWidget* parent, const QString& className)
    : DBEdit(name, parent, className)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// ---------------------------------------------------------------- DBText

DBText::DBText(const QString& name, QWidget* parent, const QString& className)
    : Label(name, QString(), parent, className), link(new FieldLink(this))
{
    link->onRefresh = [this] {
        db::Field* f = link->field();
        setText(f ? f->displayText() : QString());
    };
}

// ---------------------------------------------------------------- DBMemo

DBMemo::DBMemo(const QString& name, QWidget* parent, const QString& className)
    : Memo(name, parent, className), link(new FieldLink(this))
{
    link->onRefresh = [this] {
        db::Field* f = link->field();
        // textChanged also fires for setPlainText, so this flag keeps a refresh from counting as
        // user input.
        showing_ = true;
        setPlainText(f ? f->asString() : QString());
        showing_ = false;
    };
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_)
            link->markModified();
    });
}

void DBMemo::commitValue()
{
    if (!link->modified)
        return;
    if (db::Field* f = link->field())
        f->setAsString(toPlainText());
    link->modified = false;
}

// ---------------------------------------------------------------- DBCheckBox

DBCheckBox::DBCheckBox(const QString& name, const QString& caption, QWidget* parent, const QString& className)
    : CheckBox(name, caption, parent, className), link(new FieldLink(this))
{
    link->onRefresh = [this] { show(); };
}

void DBCheckBox::show()
{
    db::Field* f = link->field();
    bool on = false;
    // A null field shows as unchecked. For non-Boolean fields the text must equal ValueChecked,
    // ignoring case; any other text is unchecked too.
    if (f && !f->isNull())
        on = f->dataType() == db::FieldType::Boolean
                 ? f->asBoolean()
                 : f->asString().compare(ValueChecked, Qt::CaseInsensitive) == 0;
    setChecked(on);
}

void DBCheckBox::nextCheckState()
{
    // Qt calls this on a click before the state changes, so the new value is the opposite of
    // isChecked(). The box is then set from the field, and toggles by itself only when store
    // returns false.
    const bool bound = link->store([this](db::Field& f) {
        const bool on = !isChecked();
        if (f.dataType() == db::FieldType::Boolean)
            f.setAsBoolean(on);
        else
            f.setAsString(on ? ValueChecked : ValueUnchecked);
    });
    if (bound)
        show();
    else
        CheckBox::nextCheckState();
}

// ---------------------------------------------------------------- DBRadioGroup

DBRadioGroup::DBRadioGroup(const QString& name, const QString& caption, QWidget* parent, const QString& className)
    : RadioGroup(name, caption, parent, className), link(new FieldLink(this))
{
    link->onRefresh = [this] { show(); };
}

void DBRadioGroup::itemChosen(int index)
{
    // The field is written first, so the handlers run by the base class already see the new value.
    chosen(index);
    RadioGroup::itemChosen(index);
}

void DBRadioGroup::setValues(const QStringList& values)
{
    values_ = values;
    show();
}

void DBRadioGroup::show()
{
    db::Field* f = link->field();
    if (!f) {
        setItemIndex(-1);
        return;
    }
    // A value with no matching key gives -1, which leaves no button chosen.
    setItemIndex(int(keys().indexOf(f->asString())));
}

void DBRadioGroup::chosen(int index)
{
    if (link->store([&](db::Field& f) { f.setAsString(keys().value(index)); }))
        show();
}

QStringList DBRadioGroup::keys() const
{
    // Values pair with items by position: with items Yes, No and values 1, 0, choosing index 1
    // stores 0. Without values the captions themselves are stored.
    return values_.isEmpty() ? items() : values_;
}

// ---------------------------------------------------------------- DBComboBox

DBComboBox::DBComboBox(const QString& name, QWidget* parent, const QString& className)
    : ComboBox(name, parent, className), link(new FieldLink(this))
{
    link->onRefresh = [this] { show(); };
    // activated fires only for a user's choice, so setCurrentIndex in show() does not write back
    // to the field.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (link->store([&](db::Field& f) { f.setAsString(itemText(index)); }))
            show();
    });
}

void DBComboBox::show()
{
    db::Field* f = link->field();
    const QString v = f ? f->asString() : QString();
    const int i = findText(v);
    // Text missing from the list can be shown only by an editable combo; otherwise the index
    // becomes -1.
    if (i >= 0 || !isEditable())
        setCurrentIndex(i);
    else
        setEditText(v);
}

// ---------------------------------------------------------------- DBLookupComboBox

DBLookupComboBox::DBLookupComboBox(const QString& name, QWidget* parent, const QString& className)
    : ComboBox(name, parent, className), link(new FieldLink(this))
{
    link->onRefresh = [this] { show(); };
}

void DBLookupComboBox::chosen(int index)
{
    // The key is remembered even without a bound field, so that show() can restore the choice
    // after the list is reloaded.
    key_ = itemData(index);
    if (link->store([&](db::Field& f) { f.setValue(itemData(index)); }))
        show();
    ComboBox::chosen(index);
}

void DBLookupComboBox::setKeyValue(const QVariant& key)
{
    key_ = key;
    if (!link->store([&](db::Field& f) { f.setValue(key); }))
        show();
}

void DBLookupComboBox::setListSource(DataSource* source)
{
    // Without this, the previous source would go on triggering reloads.
    if (list_)
        disconnect(list_, nullptr, this, nullptr);
    list_ = source;
    if (source) {
        connect(source, &DataSource::dataSetChanged, this, &DBLookupComboBox::reloadList);
        connect(source, &DataSource::dataSetReplaced, this, &DBLookupComboBox::reloadList);
    }
    reloadList();
}

void DBLookupComboBox::setKeyField(const QString& name)
{
    keyField_ = name;
    reloadList();
}

void DBLookupComboBox::setListField(const QString& name)
{
    listField_ = name;
    reloadList();
}

void DBLookupComboBox::setShownField(int index)
{
    shown_ = index;
    reloadList();
}

void DBLookupComboBox::reloadList()
{
    // Walking the list source makes it announce a change once it is back on
    // its record, which would read the list again without end.
    if (loading_)
        return;
    const QScopedValueRollback<bool> loading(loading_, true);
    clear();
    db::DataSet* ds = list_ ? list_->dataSet() : nullptr;
    if (!ds || !ds->active() || keyField_.isEmpty())
        return;
    db::Field* key = ds->findField(keyField_);
    QList<db::Field*> listed;
    // The list field may name several columns separated by semicolons, and an empty one falls back
    // to the key field. One unknown name leaves the list empty.
    for (const QString& name : (listField_.isEmpty() ? keyField_ : listField_).split(u';'))
        listed << ds->findField(name.trimmed());
    if (!key || listed.contains(nullptr))
        return;
    auto* rows = new QStandardItemModel(0, int(listed.size()), this);
    forEachRecord(ds, [&] {
        QList<QStandardItem*> row;
        for (db::Field* f : listed) {
            auto* item = new QStandardItem(f->displayText());
            // itemData reads from the model column in use, so every cell of a row carries the key.
            item->setData(key->value(), Qt::UserRole);
            row << item;
        }
        rows->appendRow(row);
    });
    // The combo frees the model it replaces when it owns it.
    setModel(rows);
    // An index out of range is clamped: 5 with two columns selects column 1.
    setModelColumn(qBound(0, shown_, int(listed.size()) - 1));
    // The default popup shows a single column, so several need a table; later reloads reuse it.
    if (listed.size() > 1 && !qobject_cast<QTableView*>(view())) {
        auto* table = new QTableView(this);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setShowGrid(false);
        setView(table);
    }
    if (auto* table = qobject_cast<QTableView*>(view()))
        table->resizeColumnsToContents();
    // Setting a model makes the combo select its first row, so the current key has to be looked up
    // again.
    show();
}

QVariant DBLookupComboBox::keyValue() const
{
    return currentIndex() >= 0 ? itemData(currentIndex()) : QVariant();
}

void DBLookupComboBox::show()
{
    const bool bound = link->dataSource() && !link->fieldName().isEmpty();
    db::Field* f = link->field();
    // A bound link whose field is absent counts as a null key and does not fall back to the
    // remembered one.
    const QVariant key = bound ? (f ? f->value() : QVariant()) : key_;
    if (key.isNull()) {
        setCurrentIndex(-1);
        return;
    }
    int found = -1;
    for (int i = 0; i < count() && found < 0; ++i)
        if (itemData(i).toString() == key.toString())
            found = i;
    setCurrentIndex(found);
}

} // namespace skorv::ui
