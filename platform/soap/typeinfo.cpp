/*
 * Describes declared types at run time and translates between scalar types and their names. A
 * TypeInfo is filled step by step through setters that check its kind, so members stay with
 * classes, values with enumerations and item types with arrays. A class with a parent has no
 * member list of its own: lookups, ownership checks and member listing all go through members(),
 * which forwards to the parent.
 */
#include "platform/soap/typeinfo.h"

#include "platform/soap/soaperror.h"

#include <array>
#include <utility>

namespace skorv::soap {

namespace {

struct ScalarName {
    ScalarType type;
    const char16_t* name;
};

// Serves both directions of the translation. None has no row, so it falls through to an empty
// name, and an unknown name falls through to None. The row count is written out and must grow with
// a new row.
constexpr std::array<ScalarName, 11> kScalarNames{{
    {ScalarType::String, u"string"},
    {ScalarType::Int, u"int"},
    {ScalarType::Long, u"long"},
    {ScalarType::Short, u"short"},
    {ScalarType::UnsignedByte, u"unsignedByte"},
    {ScalarType::Boolean, u"boolean"},
    {ScalarType::Double, u"double"},
    {ScalarType::Decimal, u"decimal"},
    {ScalarType::DateTime, u"dateTime"},
    {ScalarType::AnyType, u"anyType"},
    {ScalarType::XmlDocument, u"xml"},
}};

} // namespace

QString scalarTypeName(ScalarType type)
{
    for (const auto& s : kScalarNames) {
        if (s.type == type)
            return QString::fromUtf16(s.name);
    }
    return {};
}

ScalarType scalarTypeFromName(QStringView name)
{
    for (const auto& s : kScalarNames) {
        if (name == QStringView(s.name))
            return s.type;
    }
    return ScalarType::None;
}

QString TypeRef::name() const
{
    // A declared type takes precedence; a null reference ends up with the empty name of None.
    if (type)
        return type->name();
    return scalarTypeName(scalar);
}

bool MemberInfo::isContractArray() const
{
    // The item's type pointer is tested before its kind because an array of scalars, such as
    // strings, has none.
    return type.type && type.type->kind() == TypeKind::Array && type.type->itemType().type
        && type.type->itemType().type->kind() == TypeKind::Class;
}

bool MemberInfo::isOwned() const
{
    if (type.scalar == ScalarType::Decimal || type.scalar == ScalarType::DateTime)
        return true;
    if (type.type && type.type->kind() == TypeKind::Class)
        return true;
    // Arrays of scalars or enumerations end here as not owned, since their items are plain values.
    return isContractArray();
}

TypeInfo::TypeInfo(TypeKind kind, QString name, QString unitName)
    : kind_(kind), name_(std::move(name)), unitName_(std::move(unitName))
{
}

void TypeInfo::setParent(const TypeInfo* parent)
{
    // Members must still be empty because members() returns the parent's list once a parent is
    // set, which would hide any declared here. The parent is kept as a plain pointer and must
    // outlive this object.
    if (kind_ != TypeKind::Class || !parent || parent->kind() != TypeKind::Class || !members_.empty())
        throw ESoapError(QStringLiteral("%1 cannot derive from %2").arg(name_, parent ? parent->name() : QString()));
    parent_ = parent;
}

const std::vector<MemberInfo>& TypeInfo::members() const
{
    return parent_ ? parent_->members() : members_;
}

void TypeInfo::addMember(MemberInfo member)
{
    // Refused once a parent is set, since the added member would never be visible through
    // members().
    if (kind_ != TypeKind::Class || parent_)
        throw ESoapError(QStringLiteral("%1 cannot declare members").arg(name_));
    if (memberIndex(member.name) >= 0)
        throw ESoapError(QStringLiteral("%1 declares %2 twice").arg(name_, member.name));
    if (member.type.isNull())
        throw ESoapError(QStringLiteral("%1.%2 has no type").arg(name_, member.name));
    members_.push_back(std::move(member));
}

int TypeInfo::memberIndex(QStringView name) const
{
    const auto& list = members();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

bool TypeInfo::inheritsFrom(const TypeInfo& base) const
{
    // Compares addresses, not names, and begins with the class itself, so a class inherits from
    // itself.
    for (const TypeInfo* t = this; t; t = t->parent_) {
        if (t == &base)
            return true;
    }
    return false;
}

bool TypeInfo::releasesMembers() const
{
    for (const auto& m : members()) {
        // XML documents are tested separately: isOwned leaves them out because they are shared by
        // counted reference, yet the reference still has to be dropped.
        if (m.isOwned() || m.type.scalar == ScalarType::XmlDocument)
            return true;
    }
    return false;
}

void TypeInfo::setValues(QStringList values)
{
    if (kind_ != TypeKind::Enumeration)
        throw ESoapError(QStringLiteral("%1 is not an enumeration").arg(name_));
    // Ordinals travel in one unsigned byte.
    if (values.isEmpty() || values.size() > 256)
        throw ESoapError(QStringLiteral("%1 has %2 values").arg(name_).arg(values.size()));
    values_ = std::move(values);
}

int TypeInfo::ordinalOf(QStringView valueName) const
{
    // The position is the ordinal: with values "A" and "B", "B" gives 1 and "b" gives -1.
    for (int i = 0; i < values_.size(); ++i) {
        if (values_[i] == valueName)
            return i;
    }
    return -1;
}

void TypeInfo::setItemType(TypeRef item)
{
    if (kind_ != TypeKind::Array || item.isNull())
        throw ESoapError(QStringLiteral("%1 cannot take an item type").arg(name_));
    itemType_ = item;
}

} // namespace skorv::soap
