#pragma once

#include "platform/soap/remotable.h"
#include "platform/soap/typeinfo.h"
#include "platform/soap/xmldocument.h"
#include "platform/soap/xsdatetime.h"
#include "platform/soap/xsdecimal.h"

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

namespace skorv::soap {

/// An object of a data-contract class, driven by the class's type
/// information: one field per published member, in declaration order.
///
/// Specified rule: an optional member has a specified flag, false in a new
/// object; every setter stores the value and sets the flag whatever the value
/// (an empty text, 0, false, a null object or an empty array included). The
/// stored test, which decides whether the runtime writes the member's element,
/// answers the flag for an optional member and true for any other.
///
/// Ownership rule: the contract owns the objects in its members (data
/// contracts, decimals, dates and times, the items of its arrays of data
/// contracts) and frees them when it is destroyed. A setter never frees what
/// it replaces: it hands the former value back to the caller.
///
/// Accessing a member the class does not have, or with a value of another
/// type, raises ESoapError; a setter that raises leaves the object and the
/// value it was given as they were.
class DataContract : public Remotable {
public:
    using ContractList = std::vector<std::unique_ptr<DataContract>>;

    /// A new object of `cls` (a type class or an element class).
    explicit DataContract(const TypeInfo& cls);
    ~DataContract() override;

    const TypeInfo& classInfo() const { return *class_; }

    /// The member's specified flag; false for a member that has none.
    bool isSpecified(QStringView member) const;
    /// The member's stored test: whether the runtime writes its element.
    bool isStored(QStringView member) const;

    // Texts, numbers, Booleans -------------------------------------------------
    void setText(QStringView member, const QString& value);
    QString text(QStringView member) const;
    /// int, long, short and unsignedByte members; the value must fit the type.
    void setInteger(QStringView member, qint64 value);
    qint64 integer(QStringView member) const;
    void setBoolean(QStringView member, bool value);
    bool boolean(QStringView member) const;
    void setDouble(QStringView member, double value);
    double doubleValue(QStringView member) const;
    /// anyType members.
    void setVariant(QStringView member, const QVariant& value);
    QVariant variant(QStringView member) const;

    // Enumerations (a new object holds the first value) ----------------------
    void setEnumValue(QStringView member, QStringView valueName);
    void setEnumOrdinal(QStringView member, int ordinal);
    QString enumValue(QStringView member) const;
    int enumOrdinal(QStringView member) const;

    // Owned objects: none until assigned; setters hand back the former value --
    std::unique_ptr<XSDecimal> setDecimal(QStringView member, std::unique_ptr<XSDecimal>&& value);
    const XSDecimal* decimal(QStringView member) const;
    std::unique_ptr<XSDateTime> setDateTime(QStringView member, std::unique_ptr<XSDateTime>&& value);
    const XSDateTime* dateTime(QStringView member) const;
    /// The value must be of the member's class or derive from it, and must
    /// not be this object nor hold it.
    std::unique_ptr<DataContract> setContract(QStringView member, std::unique_ptr<DataContract>&& value);
    DataContract* contract(QStringView member);
    const DataContract* contract(QStringView member) const;

    // Arrays -------------------------------------------------------------------
    /// Arrays of data contracts: the contract owns the items.
    ContractList setContracts(QStringView member, ContractList&& items);
    const ContractList& contracts(QStringView member) const;
    /// Arrays of scalars or enumeration values; enumeration items are value names.
    void setValues(QStringView member, const QVariantList& items);
    QVariantList values(QStringView member) const;

    // A member by reference holds a counted reference to an XML document ---
    /// Stores the reference (such a member has no specified flag).
    void setDocument(QStringView member, std::shared_ptr<const XmlDocument> document);
    std::shared_ptr<const XmlDocument> document(QStringView member) const;

private:
    struct Field {
        QVariant scalar;
        std::unique_ptr<Remotable> object;
        ContractList contracts;
        QVariantList values;
        std::shared_ptr<const XmlDocument> document;
        bool specified = false;
    };

    enum class Access { Text, Integer, Boolean, Double, Variant, Enum, Decimal, DateTime, Contract,
                        Contracts, Values, Document };

    static bool accepts(const MemberInfo& m, Access access);
    int indexOf(QStringView member, Access access) const;
    const MemberInfo& info(int index) const { return class_->members()[static_cast<std::size_t>(index)]; }
    void assigned(int index);
    /// True when `target` is this object or lies anywhere in its members.
    bool holds(const DataContract* target) const;
    void checkPlacement(const MemberInfo& m, const DataContract* value) const;

    const TypeInfo* class_;
    std::vector<Field> fields_;
};

} // namespace skorv::soap
