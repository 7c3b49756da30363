#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace skorv::soap {

/// Built-in XML Schema types that members, parameters, results and array
/// items can take.
enum class ScalarType {
    None,          ///< not a scalar: the value is a declared type
    String,        ///< string
    Int,           ///< int, 32-bit signed
    Long,          ///< long, 64-bit signed
    Short,         ///< short, 16-bit signed
    UnsignedByte,  ///< unsignedByte
    Boolean,       ///< boolean
    Double,        ///< double
    Decimal,       ///< decimal, held as an owned XSDecimal object
    DateTime,      ///< dateTime, held as an owned XSDateTime object
    AnyType,       ///< anyType, held as a variant
    XmlDocument,   ///< an embedded XML element, held as a counted document reference
};

/// The name declarations give a scalar type: its XML Schema name ("string",
/// "int", ...), or "xml" for an embedded document; empty for None.
QString scalarTypeName(ScalarType type);

/// The scalar type of such a name; None when the name is not one.
ScalarType scalarTypeFromName(QStringView name);

/// Member and parameter options, with the numbers the registrations pass.
enum MemberFlag : unsigned {
    Optional = 1,       ///< may be absent; written only once assigned
    Unbounded = 2,      ///< array items inline, without an enclosing element
    Nillable = 4,       ///< may stand as an empty element marked nil
    Unqualified = 8,    ///< element name without namespace
    ByReference = 128,  ///< refers to a globally declared element
};

enum class TypeKind {
    Class,        ///< a data contract (type class or element class)
    Enumeration,  ///< a closed list of value names
    Array,        ///< a dynamic array of one item type
    Text,         ///< a text registered as an XML type of its own
};

class TypeInfo;

/// What a member, parameter, result or array item holds: a built-in scalar
/// type or a declared type, never both.
struct TypeRef {
    ScalarType scalar = ScalarType::None;
    const TypeInfo* type = nullptr;

    bool isNull() const { return scalar == ScalarType::None && type == nullptr; }
    /// The scalar's XML Schema name or the declared type's name.
    QString name() const;
    bool operator==(const TypeRef&) const = default;
};

/// One published member of a data contract, in declaration order.
struct MemberInfo {
    QString name;
    TypeRef type;
    unsigned flags = 0;

    bool isOptional() const { return (flags & Optional) != 0; }
    bool isNillable() const { return (flags & Nillable) != 0; }
    /// Array member whose items are data contracts.
    bool isContractArray() const;
    /// Member that a contract owns and releases: a data contract, a decimal,
    /// a dateTime, or an array of data contracts.
    bool isOwned() const;
};

/// Run-time description of one declared type: what a compiled class or type
/// would carry as type information. Built once by the unit that declares the
/// type and never changed after its registration.
class TypeInfo {
public:
    TypeInfo(TypeKind kind, QString name, QString unitName);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    TypeKind kind() const { return kind_; }
    /// The declared name (class or type name), unique within its unit.
    const QString& name() const { return name_; }
    /// The unit that declares the type.
    const QString& unitName() const { return unitName_; }

    // Classes --------------------------------------------------------------
    /// The type class an element class derives from; null for a type class.
    const TypeInfo* parent() const { return parent_; }
    void setParent(const TypeInfo* parent);
    /// Members in declaration order, those of the parent included.
    const std::vector<MemberInfo>& members() const;
    void addMember(MemberInfo member);
    /// Index of a member by name, -1 when the class has none of that name.
    int memberIndex(QStringView name) const;
    /// True when the class is `base` or derives from it.
    bool inheritsFrom(const TypeInfo& base) const;
    /// True when destroying an object of the class releases members of its
    /// own: owned objects, or references to XML documents.
    bool releasesMembers() const;

    // Enumerations ---------------------------------------------------------
    /// Value names in ordinal order.
    const QStringList& values() const { return values_; }
    void setValues(QStringList values);
    /// Ordinal of a value name (exact letter case), -1 when not a value.
    int ordinalOf(QStringView valueName) const;

    // Arrays -----------------------------------------------------------------
    const TypeRef& itemType() const { return itemType_; }
    void setItemType(TypeRef item);

private:
    TypeKind kind_;
    QString name_;
    QString unitName_;
    const TypeInfo* parent_ = nullptr;
    std::vector<MemberInfo> members_;
    QStringList values_;
    TypeRef itemType_;
};

} // namespace skorv::soap
