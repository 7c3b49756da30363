#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/datasource.h"
#include "platform/ui/editors.h"

namespace skorv::ui {

/// Edit bound to a field: shows the field (its display text while it does
/// not have the focus), takes the field's edit mask and length, puts the
/// data set into edit state when typed in, and hands the text to the field
/// when the focus leaves it (a value the field refuses keeps the focus).
class DBEdit : public Edit {
    Q_OBJECT
public:
    DBEdit(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TDBEdit"));
    void setDataSource(DataSource* source) { link->setDataSource(source); }
    void setDataField(const QString& name) { link->setFieldName(name); }
    db::Field* field() const { return link->field(); }
    void commitValue() override;
    FieldLink* link;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    /// Text to write into the field; empty stores null.
    virtual QString valueText() const { return storedText(); }
    void show();
};

/// Date editor bound to a field ("TcxDBDateEdit").
class DBDateEdit : public DBEdit {
    Q_OBJECT
public:
    DBDateEdit(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TcxDBDateEdit"));

protected:
    QString valueText() const override;
};

/// Time editor bound to a field ("TcxDBTimeEdit").
class DBTimeEdit : public DBEdit {
    Q_OBJECT
public:
    DBTimeEdit(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TcxDBTimeEdit"));

protected:
    QString valueText() const override;
};

/// Numeric editor bound to a field ("TcxDBCalcEdit", "TDBNumEdit"); the
/// field's display format shows the value.
class DBNumEdit : public DBEdit {
    Q_OBJECT
public:
    DBNumEdit(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TcxDBCalcEdit"));
};

/// Read-only text of a field ("TDBText").
class DBText : public Label {
    Q_OBJECT
public:
    DBText(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TDBText"));
    void setDataSource(DataSource* source) { link->setDataSource(source); }
    void setDataField(const QString& name) { link->setFieldName(name); }
    FieldLink* link;
};

class DBMemo : public Memo {
    Q_OBJECT
public:
    DBMemo(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TDBMemo"));
    void setDataSource(DataSource* source) { link->setDataSource(source); }
    void setDataField(const QString& name) { link->setFieldName(name); }
    void commitValue() override;
    FieldLink* link;

private:
    bool showing_ = false;
};

/// Check box storing one of two values ("S"/"N", "1"/"0"...) in its field;
/// a Boolean field stores true and false.
class DBCheckBox : public CheckBox {
    Q_OBJECT
public:
    DBCheckBox(const QString& name, const QString& caption, QWidget* parent,
               const QString& className = QStringLiteral("TDBCheckBox"));
    void setDataSource(DataSource* source) { link->setDataSource(source); }
    void setDataField(const QString& name) { link->setFieldName(name); }
    QString ValueChecked = QStringLiteral("True");
    QString ValueUnchecked = QStringLiteral("False");
    FieldLink* link;

protected:
    void nextCheckState() override;

private:
    void show();
};

/// Radio group storing the value of the chosen item (Values, or the item's
/// caption when there are no values).
class DBRadioGroup : public RadioGroup {
    Q_OBJECT
public:
    DBRadioGroup(const QString& name, const QString& caption, QWidget* parent,
                 const QString& className = QStringLiteral("TDBRadioGroup"));
    void setDataSource(DataSource* source) { link->setDataSource(source); }
    void setDataField(const QString& name) { link->setFieldName(name); }
    void setValues(const QStringList& values);
    QStringList values() const { return values_; }
    FieldLink* link;

protected:
    /// The item the user chose goes to the field at once.
    void itemChosen(int index) override;

private:
    void show();
    void chosen(int index);
    // What the items store: the values, or the captions when there are none.
    QStringList keys() const;
    QStringList values_;
};

/// Drop-down list storing the chosen item's text.
class DBComboBox : public ComboBox {
    Q_OBJECT
public:
    DBComboBox(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TDBComboBox"));
    void setDataSource(DataSource* source) { link->setDataSource(source); }
    void setDataField(const QString& name) { link->setFieldName(name); }
    FieldLink* link;

private:
    void show();
};

/// Drop-down list of the records of a list source: shows the list field,
/// stores the key field's value in its own field.
class DBLookupComboBox : public ComboBox {
    Q_OBJECT
public:
    DBLookupComboBox(const QString& name, QWidget* parent,
                     const QString& className = QStringLiteral("TDBLookupComboBox"));
    void setDataSource(DataSource* source) { link->setDataSource(source); }
    void setDataField(const QString& name) { link->setFieldName(name); }
    void setListSource(DataSource* source);
    void setKeyField(const QString& name);
    /// One field, or several ("A;B") listed side by side.
    void setListField(const QString& name);
    /// Which of the list fields (from 0) the closed combo shows.
    void setShownField(int index);
    /// The stored key of the chosen record (Null when none).
    QVariant keyValue() const;
    /// Chooses the record whose key is `key` (none when no record has it).
    /// A combo bound to a field stores the key there; an unbound one, which
    /// only offers a choice, keeps it across reloads of its list.
    void setKeyValue(const QVariant& key);
    /// Reads the list source's records again.
    void reloadList();
    FieldLink* link;

protected:
    /// The chosen key reaches the field before OnChange runs, so that the
    /// handler reads the new value.
    void chosen(int index) override;

private:
    void show();
    QPointer<DataSource> list_;
    QString keyField_;
    QString listField_;
    int shown_ = 0;
    QVariant key_;
    bool loading_ = false;
};

} // namespace skorv::ui
