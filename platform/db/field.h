#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <string_view>

namespace skorv::db {

class DataSet;
class RowSource;

/// Data type of a field or parameter. Server types map as follows: numeric,
/// real and double precision to Float; smallint and integer to Integer;
/// bigint to LargeInt; char, varchar and text to String; date to Date;
/// timestamp to DateTime; time to Time; boolean to Boolean; bytea to Blob.
/// Unknown is the type of a parameter that was never given one.
enum class FieldType { Unknown, String, Integer, LargeInt, Float, Date, DateTime, Time, Boolean, Blob, Memo };

/// One column of a data set's current record. Owned by its data set and kept
/// across close and open while the column exists, so its display settings and
/// handlers stay put. Reads come from the current record (or the edit buffer
/// in edit and insert state); writes need edit or insert state.
///
/// Empty text is null: setting "" stores null and a '' read from the server
/// reads as null.
class Field {
public:
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;
    ~Field();

    DataSet* dataSet() const { return dataSet_; }
    const QString& fieldName() const { return name_; }
    FieldType dataType() const { return type_; }
    /// Position among the data set's fields, from 0.
    int index() const { return index_; }
    /// Declared length of a text column (0 when unbounded or not text).
    int size() const { return size_; }
    /// A fixed-length text column (char(n)): the server pads its values with
    /// blanks and compares them without the trailing ones.
    bool blankPadded() const { return padded_; }

    /// The value as its type's QVariant (int, qlonglong, double, QDate,
    /// QDateTime, QTime, bool, QString, QByteArray); a null QVariant for null.
    QVariant value() const;
    /// Converts `value` to the field's type, runs onValidate (which sees the
    /// new value; any exception, the silent abort included, rejects it and
    /// leaves the old one), stores it, then runs onChange.
    void setValue(const QVariant& value);
    /// The same for a value the caller gives up: one already of the field's
    /// type (see the conversions above) is moved in, not copied.
    void setValue(QVariant&& value);

    /// Text in the fixed Brazilian settings ("1234,5", "31/01/2024"); "" for null.
    QString asString() const;
    /// Reads text the way asString writes it; raises EInvalidInteger,
    /// EInvalidFloat or EInvalidDate when it does not convert. "" stores null.
    void setAsString(const QString& text);
    /// 0 for null; a Float is rounded half away from zero.
    qint64 asInteger() const;
    void setAsInteger(qint64 value);
    /// 0 for null.
    double asFloat() const;
    void setAsFloat(double value);
    /// Invalid for null; a Date reads as its midnight.
    QDateTime asDateTime() const;
    void setAsDateTime(const QDateTime& value);
    /// Invalid for null.
    QDate asDate() const;
    void setAsDate(const QDate& value);
    /// false for null.
    bool asBoolean() const;
    void setAsBoolean(bool value);
    /// Raw content of a blob (UTF-8 of any other value).
    QByteArray asBytes() const;
    void setAsBytes(const QByteArray& value);

    bool isNull() const;
    /// The value's text as the server sent it (UTF-8), while the field reads
    /// it from the fetched rows: not null and unchanged since the fetch; the
    /// text lives as long as those rows. False otherwise. For readers that
    /// convert many values and want to skip a copy; asString always answers.
    bool serverText(std::string_view& text) const;
    /// The number that asFloat gives for `text` as the server sent it in this
    /// column, for readers of serverText; false, with nothing set, for a
    /// column that is not a number (Integer, LargeInt or Float).
    bool numberOfServerText(std::string_view text, double& number) const;
    /// asString, asFloat, asDate and isNull of row `row` of `source`, the
    /// rows this field's data set fetched, whatever record the data set is
    /// on: for a reader that keeps a fetched row of its own, on any thread,
    /// while the data set is neither reopened nor changed.
    QString asStringAt(const RowSource& source, int row) const;
    double asFloatAt(const RowSource& source, int row) const;
    QDate asDateAt(const RowSource& source, int row) const;
    bool isNullAt(const RowSource& source, int row) const;
    /// Sets null (through setValue, so the handlers run).
    void clear();
    /// The value the record had on the server: for a record changed in the
    /// cache, the value before the first change; in insert state, null.
    QVariant oldValue() const;
    /// Whether a value was stored in this field since the record entered edit
    /// or insert state (a blob written by a control counts as a change).
    bool modified() const;

    /// Picture for displayText: "#,0.00" for numbers, "dd/mm/yyyy hh:nn" for dates.
    QString displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format) { displayFormat_ = format; }
    QString editFormat() const { return editFormat_; }
    void setEditFormat(const QString& format) { editFormat_ = format; }
    /// Edit mask in the original notation ("999999/99;0"): editors take it,
    /// and a text field's displayText shows its value through it.
    QString editMask() const { return editMask_; }
    void setEditMask(const QString& mask) { editMask_ = mask; }
    /// Caption for grids and messages; the field name until one is set.
    QString displayLabel() const { return displayLabel_.isEmpty() ? name_ : displayLabel_; }
    void setDisplayLabel(const QString& label) { displayLabel_ = label; }
    int displayWidth() const;
    void setDisplayWidth(int width) { displayWidth_ = width; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    /// A required field must not be null when its record is posted.
    bool required() const { return required_; }
    void setRequired(bool required) { required_ = required; }

    /// The value formatted for display: numbers through displayFormat with
    /// the Brazilian separators, dates through their picture, text through
    /// the edit mask (fmt::EditMask::format; the stored value keeps what the
    /// mask saves, literals or not), "" for null.
    QString displayText() const;

    std::function<void(Field&)> onChange;
    std::function<void(Field&)> onValidate;

private:
    friend class DataSet;
    Field(DataSet* dataSet, const QString& name, FieldType type, int size);
    QVariant valueAt(const RowSource& source, int row) const;
    QDateTime asDateTimeAt(const RowSource& source, int row) const;

    DataSet* dataSet_;
    QString name_;
    FieldType type_;
    int size_;
    bool padded_ = false;
    int index_ = -1;
    QString displayFormat_;
    QString editFormat_;
    QString editMask_;
    QString displayLabel_;
    int displayWidth_ = -1;
    bool visible_ = true;
    bool readOnly_ = false;
    bool required_ = false;
};

} // namespace skorv::db
