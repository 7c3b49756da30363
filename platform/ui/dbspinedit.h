#pragma once

#include "platform/ui/datasource.h"
#include "platform/ui/spinedit.h"

namespace skorv::ui {

/// Whole-number editor with up and down arrows bound to a field
/// ("TcxDBSpinEdit"): shows the field (empty for null), puts the data set
/// into edit state when the user types or steps, and hands the value to the
/// field when the focus leaves it (an emptied editor stores null).
class DBSpinEdit : public SpinEdit {
    Q_OBJECT
public:
    DBSpinEdit(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TcxDBSpinEdit"));
    void setDataSource(DataSource* source) { link->setDataSource(source); }
    void setDataField(const QString& name) { link->setFieldName(name); }
    db::Field* field() const { return link->field(); }
    void commitValue() override;
    /// Whether the editor shows no value.
    bool isEmpty() const { return empty_; }
    FieldLink* link;

protected:
    QString textFromValue(int value) const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void stepBy(int steps) override;

private:
    void show();
    bool empty_ = true;
};

} // namespace skorv::ui
