#pragma once

#include "platform/db/field.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

namespace skorv::db {

/// One named parameter of a statement: a value and the type it is sent as.
/// A String parameter is sent untyped, so the server converts the text to
/// whatever the statement needs (dates as "dd/mm/yyyy"); the other types are
/// sent typed. An empty text is sent as null.
class Param {
public:
    Param() = default;
    explicit Param(const QString& name) : name_(name) {}

    QString name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    FieldType dataType() const { return type_; }
    void setDataType(FieldType type) { type_ = type; }

    QVariant value() const { return value_; }
    /// Stores the value; a parameter still without a type takes the value's
    /// (QString -> String, int -> Integer, qlonglong -> LargeInt, double ->
    /// Float, QDate -> Date, QDateTime -> DateTime, bool -> Boolean,
    /// QByteArray -> Blob).
    void setValue(const QVariant& value);

    /// Text in the Brazilian settings, "" for null.
    QString asString() const;
    void setAsString(const QString& value);
    qint64 asInteger() const;
    void setAsInteger(qint64 value);
    double asFloat() const;
    void setAsFloat(double value);
    QDate asDate() const;
    void setAsDate(const QDate& value);
    QDateTime asDateTime() const;
    void setAsDateTime(const QDateTime& value);
    bool asBoolean() const;
    void setAsBoolean(bool value);
    QByteArray asBlob() const;
    void setAsBlob(const QByteArray& value);

    /// Null, keeping the type.
    void clear();
    /// Null or empty text.
    bool isNull() const;
    /// Whether a value (null included) was ever given.
    bool bound() const { return bound_; }

private:
    QString name_;
    FieldType type_ = FieldType::Unknown;
    QVariant value_;
    bool bound_ = false;
};

/// The parameters of a statement, one per distinct name (any letter case),
/// in order of first appearance. A plain value type: copy it to save the
/// values before a change of text and assignValues to bring them back.
class Params {
public:
    int count() const { return int(items_.size()); }
    bool isEmpty() const { return items_.isEmpty(); }
    Param& at(int index) { return items_[index]; }
    const Param& at(int index) const { return items_[index]; }
    Param& operator[](int index) { return items_[index]; }
    const Param& operator[](int index) const { return items_[index]; }

    /// The parameter of that name, any letter case; raises DatabaseError naming it when missing.
    Param& byName(const QString& name);
    const Param& byName(const QString& name) const;
    Param* findParam(const QString& name);
    const Param* findParam(const QString& name) const;

    /// Appends a parameter (no check for an existing name).
    Param& add(const QString& name);
    void clear() { items_.clear(); }

    /// Every parameter here whose name is in `other` takes its type, value and bound state.
    void assignValues(const Params& other);

    QVector<Param>::iterator begin() { return items_.begin(); }
    QVector<Param>::iterator end() { return items_.end(); }
    QVector<Param>::const_iterator begin() const { return items_.begin(); }
    QVector<Param>::const_iterator end() const { return items_.end(); }

private:
    QVector<Param> items_;
};

} // namespace skorv::db
