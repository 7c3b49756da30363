/*
 * Stores the member values of a data-contract object in a vector of fields that runs parallel to
 * the members of its type information. A typed accessor first goes through indexOf, which finds
 * the member by name and checks that its declared type suits the accessor; what follows relies on
 * that check, including the static casts from Remotable. Setters validate first, then store, then
 * let assigned raise the specified flag, so an exception leaves the object unchanged. Nested
 * contracts form a tree, which checkPlacement keeps free of cycles.
 */
#include "platform/soap/datacontract.h"

#include "platform/soap/soaperror.h"

#include <limits>
#include <utility>

namespace skorv::soap {

namespace {

bool isIntegerType(ScalarType t)
{
    return t == ScalarType::Int || t == ScalarType::Long || t == ScalarType::Short || t == ScalarType::UnsignedByte;
}

// Long falls to the default because a qint64 cannot exceed it. As an example, 40000 fits Int but
// not Short, whose maximum is 32767, nor UnsignedByte.
bool fitsIntegerType(ScalarType t, qint64 v)
{
    switch (t) {
    case ScalarType::Int:
        return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
    case ScalarType::Short:
        return v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max();
    case ScalarType::UnsignedByte:
        return v >= 0 && v <= 255;
    default:
        return true;
    }
}

// Serves both as a test and as access to the type: the result is null when the reference names no
// declared type or one of another kind.
const TypeInfo* declared(const TypeRef& ref, TypeKind kind)
{
    return ref.type && ref.type->kind() == kind ? ref.type : nullptr;
}

// An array member's item type, or a null reference when the member is no array.
TypeRef arrayItem(const MemberInfo& m)
{
    if (const TypeInfo* array = declared(m.type, TypeKind::Array))
        return array->itemType();
    return {};
}

// Seeds the scalar slot so that getters work on a new object. Enumerations start at ordinal 0 as
// an int, the form enumValue uses to index the value names. Types kept in another slot, such as
// decimals, contracts and arrays, get an invalid QVariant, and so does AnyType until it is
// assigned.
QVariant initialValue(const MemberInfo& m)
{
    const ScalarType s = m.type.scalar;
    if (s == ScalarType::String || declared(m.type, TypeKind::Text))
        return QString();
    if (isIntegerType(s))
        return qint64(0);
    if (s == ScalarType::Boolean)
        return false;
    if (s == ScalarType::Double)
        return 0.0;
    if (declared(m.type, TypeKind::Enumeration))
        return 0;
    return {};
}

// Looks at the stored type, not at whether a conversion would succeed, so the text "12", the
// double 3.0 and a Boolean do not count as integers.
bool isIntegral(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// Checks one item of an array of scalars or enumeration values and gives it
// the form that values() hands back.
QVariant arrayValue(const TypeRef& item, const QVariant& value, const QString& where)
{
    // Enumeration items stay value names, whereas a single enumeration member is stored as its
    // ordinal.
    if (const TypeInfo* e = declared(item, TypeKind::Enumeration)) {
        if (value.typeId() != QMetaType::QString || e->ordinalOf(value.toString()) < 0)
            throw ESoapError(QStringLiteral("%1: '%2' is not a value of %3").arg(where, value.toString(), e->name()));
        return value;
    }
    // Inside this switch a break means rejection: it leads to the throw at the end of the
    // function.
    switch (item.scalar) {
    case ScalarType::AnyType:
        return value;
    case ScalarType::String:
        if (value.typeId() != QMetaType::QString)
            break;
        return value;
    case ScalarType::Boolean:
        if (value.typeId() != QMetaType::Bool)
            break;
        return value;
    case ScalarType::Double:
        if (!isIntegral(value) && value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float)
            break;
        // Integers are accepted here and widened, so an item given as 7 is handed back as 7.0.
        return value.toDouble();
    default:
        if (isIntegerType(item.scalar) && isIntegral(value)) {
            // An unsigned value above the qint64 maximum must be refused before toLongLong, which
            // would wrap it: 18446744073709551615 would turn into -1 and pass as an Int.
            if (value.typeId() == QMetaType::ULongLong && value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
                break;
            const qint64 v = value.toLongLong();
            if (!fitsIntegerType(item.scalar, v))
                break;
            // The item is handed back as a qint64 whatever integer type it came in or the array
            // declares.
            return v;
        }
        break;
    }
    throw ESoapError(QStringLiteral("%1: item of type %2 expected").arg(where, item.name()));
}

} // namespace

// Keeps a pointer to cls, not a copy, so the type information must outlive the object. Field i
// belongs to member i from here on; the vector is not resized again.
DataContract::DataContract(const TypeInfo& cls) : class_(&cls)
{
    if (cls.kind() != TypeKind::Class)
        throw ESoapError(QStringLiteral("%1 is not a data-contract class").arg(cls.name()));
    const auto& members = cls.members();
    fields_.resize(members.size());
    for (std::size_t i = 0; i < members.size(); ++i)
        fields_[i].scalar = initialValue(members[i]);
}

DataContract::~DataContract()
{
    // Each owned object leaves its field before it is freed.
    for (auto& f : fields_) {
        f.object.reset();
        for (auto& item : f.contracts)
            item.reset();
        f.contracts.clear();
    }
}

// Decides which accessor family may touch a member. The getters and setters cast and convert
// without further checks on the strength of this answer, so a case widened here needs matching
// storage in the accessors.
bool DataContract::accepts(const MemberInfo& m, Access access)
{
    const ScalarType s = m.type.scalar;
    const TypeRef item = arrayItem(m);
    switch (access) {
    case Access::Text: // strings, and texts registered as types of their own
        return s == ScalarType::String || declared(m.type, TypeKind::Text);
    case Access::Integer:
        return isIntegerType(s);
    case Access::Boolean:
        return s == ScalarType::Boolean;
    case Access::Double:
        return s == ScalarType::Double;
    case Access::Variant:
        return s == ScalarType::AnyType;
    case Access::Enum:
        return declared(m.type, TypeKind::Enumeration) != nullptr;
    case Access::Decimal:
        return s == ScalarType::Decimal;
    case Access::DateTime:
        return s == ScalarType::DateTime;
    case Access::Contract:
        return declared(m.type, TypeKind::Class) != nullptr;
    case Access::Contracts:
        return item.type && item.type->kind() == TypeKind::Class;
    case Access::Values:
        // Array members are split by item type: class items belong to Contracts and the others to
        // Values, so one member cannot be filled through both lists.
        return !item.isNull() && !(item.type && item.type->kind() == TypeKind::Class);
    case Access::Document:
        return s == ScalarType::XmlDocument;
    }
    return false;
}

// Raises before the caller has changed anything, which is why setters call it first. The two
// errors are kept apart: an unknown name, and a known member of another type.
int DataContract::indexOf(QStringView member, Access access) const
{
    const int index = class_->memberIndex(member);
    if (index < 0)
        throw ESoapError(QStringLiteral("%1 has no member %2").arg(class_->name(), member));
    if (!accepts(info(index), access))
        throw ESoapError(QStringLiteral("%1.%2 is of type %3").arg(class_->name(), member, info(index).type.name()));
    return index;
}

// Setters call this after storing the value. Members that are not optional keep their flag at
// false, and isStored does not look at it for them.
void DataContract::assigned(int index)
{
    if (info(index).isOptional())
        fields_[static_cast<std::size_t>(index)].specified = true;
}

// Looks the member up directly, not through indexOf, because the question applies to members of
// whatever type. For a member that is not optional this answers false while isStored answers true.
bool DataContract::isSpecified(QStringView member) const
{
    const int index = class_->memberIndex(member);
    if (index < 0)
        throw ESoapError(QStringLiteral("%1 has no member %2").arg(class_->name(), member));
    return info(index).isOptional() && fields_[static_cast<std::size_t>(index)].specified;
}

bool DataContract::isStored(QStringView member) const
{
    const int index = class_->memberIndex(member);
    if (index < 0)
        throw ESoapError(QStringLiteral("%1 has no member %2").arg(class_->name(), member));
    return !info(index).isOptional() || fields_[static_cast<std::size_t>(index)].specified;
}

void DataContract::setText(QStringView member, const QString& value)
{
    const int i = indexOf(member, Access::Text);
    fields_[static_cast<std::size_t>(i)].scalar = value;
    assigned(i);
}

QString DataContract::text(QStringView member) const
{
    return fields_[static_cast<std::size_t>(indexOf(member, Access::Text))].scalar.toString();
}

void DataContract::setInteger(QStringView member, qint64 value)
{
    const int i = indexOf(member, Access::Integer);
    // The range check precedes the store: setting 300 on an UnsignedByte member raises and keeps
    // both the old value and the old flag.
    if (!fitsIntegerType(info(i).type.scalar, value))
        throw ESoapError(QStringLiteral("%1.%2: %3 does not fit %4")
                             .arg(class_->name(), member)
                             .arg(value)
                             .arg(info(i).type.name()));
    fields_[static_cast<std::size_t>(i)].scalar = value;
    assigned(i);
}

qint64 DataContract::integer(QStringView member) const
{
    return fields_[static_cast<std::size_t>(indexOf(member, Access::Integer))].scalar.toLongLong();
}

void DataContract::setBoolean(QStringView member, bool value)
{
    const int i = indexOf(member, Access::Boolean);
    fields_[static_cast<std::size_t>(i)].scalar = value;
    assigned(i);
}

bool DataContract::boolean(QStringView member) const
{
    return fields_[static_cast<std::size_t>(indexOf(member, Access::Boolean))].scalar.toBool();
}

void DataContract::setDouble(QStringView member, double value)
{
    const int i = indexOf(member, Access::Double);
    fields_[static_cast<std::size_t>(i)].scalar = value;
    assigned(i);
}

double DataContract::doubleValue(QStringView member) const
{
    return fields_[static_cast<std::size_t>(indexOf(member, Access::Double))].scalar.toDouble();
}

// The value is stored as it comes, with no check of its type, since the member is declared as
// AnyType.
void DataContract::setVariant(QStringView member, const QVariant& value)
{
    const int i = indexOf(member, Access::Variant);
    fields_[static_cast<std::size_t>(i)].scalar = value;
    assigned(i);
}

QVariant DataContract::variant(QStringView member) const
{
    return fields_[static_cast<std::size_t>(indexOf(member, Access::Variant))].scalar;
}

// Translates the name to its position among the type's values and stores that int, so for the
// values Low and High, High is stored as 1.
void DataContract::setEnumValue(QStringView member, QStringView valueName)
{
    const int i = indexOf(member, Access::Enum);
    const int ordinal = info(i).type.type->ordinalOf(valueName);
    if (ordinal < 0)
        throw ESoapError(QStringLiteral("%1.%2: '%3' is not a value of %4")
                             .arg(class_->name(), member, valueName, info(i).type.type->name()));
    fields_[static_cast<std::size_t>(i)].scalar = ordinal;
    assigned(i);
}

void DataContract::setEnumOrdinal(QStringView member, int ordinal)
{
    const int i = indexOf(member, Access::Enum);
    // Keeps the stored ordinal between 0 and the number of values minus one, which enumValue needs
    // because it indexes the list with at().
    if (ordinal < 0 || ordinal >= info(i).type.type->values().size())
        throw ESoapError(QStringLiteral("%1.%2: %3 is not an ordinal of %4")
                             .arg(class_->name(), member)
                             .arg(ordinal)
                             .arg(info(i).type.type->name()));
    fields_[static_cast<std::size_t>(i)].scalar = ordinal;
    assigned(i);
}

QString DataContract::enumValue(QStringView member) const
{
    const int i = indexOf(member, Access::Enum);
    return info(i).type.type->values().at(fields_[static_cast<std::size_t>(i)].scalar.toInt());
}

int DataContract::enumOrdinal(QStringView member) const
{
    return fields_[static_cast<std::size_t>(indexOf(member, Access::Enum))].scalar.toInt();
}

// The value is an rvalue reference, so it still belongs to the caller until the move below; when
// indexOf raises, the caller's pointer is intact. The result is null if the member held nothing.
std::unique_ptr<XSDecimal> DataContract::setDecimal(QStringView member, std::unique_ptr<XSDecimal>&& value)
{
    const int i = indexOf(member, Access::Decimal);
    auto& field = fields_[static_cast<std::size_t>(i)];
    // The cast down from Remotable holds because this slot is filled for a Decimal member by this
    // setter alone. Releasing the field first hands the former object over instead of letting the
    // assignment free it.
    std::unique_ptr<XSDecimal> former(static_cast<XSDecimal*>(field.object.release()));
    field.object = std::move(value);
    assigned(i);
    return former;
}

// The contract keeps ownership of the object returned; the result is null until one is assigned.
const XSDecimal* DataContract::decimal(QStringView member) const
{
    return static_cast<const XSDecimal*>(fields_[static_cast<std::size_t>(indexOf(member, Access::Decimal))].object.get());
}

std::unique_ptr<XSDateTime> DataContract::setDateTime(QStringView member, std::unique_ptr<XSDateTime>&& value)
{
    const int i = indexOf(member, Access::DateTime);
    auto& field = fields_[static_cast<std::size_t>(i)];
    std::unique_ptr<XSDateTime> former(static_cast<XSDateTime*>(field.object.release()));
    field.object = std::move(value);
    assigned(i);
    return former;
}

const XSDateTime* DataContract::dateTime(QStringView member) const
{
    return static_cast<const XSDateTime*>(
        fields_[static_cast<std::size_t>(indexOf(member, Access::DateTime))].object.get());
}

// Searches depth first through single contracts and arrays of contracts. The dynamic_cast skips
// decimals and dates, which share the object slot but cannot contain a contract. The recursion
// ends because checkPlacement admits no cycles.
bool DataContract::holds(const DataContract* target) const
{
    if (this == target)
        return true;
    for (const auto& f : fields_) {
        if (auto* c = dynamic_cast<const DataContract*>(f.object.get()); c && c->holds(target))
            return true;
        for (const auto& item : f.contracts) {
            if (item && item->holds(target))
                return true;
        }
    }
    return false;
}

// Expects a member already accepted as Contract or Contracts, since it dereferences the declared
// type unchecked. A null value passes, which lets a setter clear a member or store an empty array
// item.
void DataContract::checkPlacement(const MemberInfo& m, const DataContract* value) const
{
    if (!value)
        return;
    // For an array member the class to match is that of its items, not the array type itself.
    const TypeInfo* expected = m.type.type->kind() == TypeKind::Array ? m.type.type->itemType().type : m.type.type;
    if (!value->classInfo().inheritsFrom(*expected))
        throw ESoapError(QStringLiteral("%1.%2 takes %3, not %4")
                             .arg(class_->name(), m.name, expected->name(), value->classInfo().name()));
    // An object that holds its container would own itself and never be freed.
    if (value->holds(this))
        throw ESoapError(QStringLiteral("%1.%2: an object cannot be placed inside itself").arg(class_->name(), m.name));
}

std::unique_ptr<DataContract> DataContract::setContract(QStringView member, std::unique_ptr<DataContract>&& value)
{
    const int i = indexOf(member, Access::Contract);
    // Runs while the caller still owns the value, so a refused placement loses nothing.
    checkPlacement(info(i), value.get());
    auto& field = fields_[static_cast<std::size_t>(i)];
    std::unique_ptr<DataContract> former(static_cast<DataContract*>(field.object.release()));
    field.object = std::move(value);
    assigned(i);
    return former;
}

DataContract* DataContract::contract(QStringView member)
{
    return static_cast<DataContract*>(fields_[static_cast<std::size_t>(indexOf(member, Access::Contract))].object.get());
}

const DataContract* DataContract::contract(QStringView member) const
{
    return static_cast<const DataContract*>(
        fields_[static_cast<std::size_t>(indexOf(member, Access::Contract))].object.get());
}

DataContract::ContractList DataContract::setContracts(QStringView member, ContractList&& items)
{
    const int i = indexOf(member, Access::Contracts);
    // The whole list is checked before the field is touched, so one unsuitable item leaves both
    // the stored list and the caller's list as they were.
    for (const auto& item : items)
        checkPlacement(info(i), item.get());
    auto& field = fields_[static_cast<std::size_t>(i)];
    ContractList former = std::move(field.contracts);
    field.contracts = std::move(items);
    assigned(i);
    return former;
}

const DataContract::ContractList& DataContract::contracts(QStringView member) const
{
    return fields_[static_cast<std::size_t>(indexOf(member, Access::Contracts))].contracts;
}

void DataContract::setValues(QStringView member, const QVariantList& items)
{
    const int i = indexOf(member, Access::Values);
    const TypeRef item = arrayItem(info(i));
    const QString where = class_->name() + u'.' + member.toString();
    // Items are converted into a separate list, so when the third of five is refused the member
    // keeps its former values.
    QVariantList checked;
    checked.reserve(items.size());
    for (const auto& v : items)
        checked.append(arrayValue(item, v, where));
    fields_[static_cast<std::size_t>(i)].values = std::move(checked);
    assigned(i);
}

QVariantList DataContract::values(QStringView member) const
{
    return fields_[static_cast<std::size_t>(indexOf(member, Access::Values))].values;
}

void DataContract::setDocument(QStringView member, std::shared_ptr<const XmlDocument> document)
{
    const int i = indexOf(member, Access::Document);
    // The former reference is released here instead of being handed back as with owned objects;
    // the document itself lives on while another holder remains.
    fields_[static_cast<std::size_t>(i)].document = std::move(document);
}

std::shared_ptr<const XmlDocument> DataContract::document(QStringView member) const
{
    return fields_[static_cast<std::size_t>(indexOf(member, Access::Document))].document;
}

} // namespace skorv::soap
