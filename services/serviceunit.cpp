/*
 * Builds the runtime types and port types of one unit from its parsed declaration file, and later
 * hands them to the SOAP registries. Construction runs in passes over shared tables: types are
 * entered by name, element classes take over the XML identity of their parent, an index by XML
 * name is filled, and then members and port types are resolved against these tables. Registration
 * reads the finished entries and a kept copy of the port declarations. A declaration that does not
 * resolve raises during construction.
 */
#include "services/serviceunit.h"

#include "platform/soap/attributetext.h"
#include "platform/soap/invokableregistry.h"
#include "platform/soap/remotabletyperegistry.h"
#include "platform/soap/soaperror.h"

#include <QSet>
#include <QUuid>

namespace skorv::services {

using soap::TypeInfo;
using soap::TypeKind;
using soap::TypeRef;

namespace {

QString xmlKey(const QString& uri, const QString& xmlName)
{
    return uri + u' ' + xmlName;
}

// Element declarations do not come here, since declare() enters them as classes directly. For a
// copy, the kind passed is that of the definition found, not Copy.
TypeKind kindOf(TypeDeclaration::Kind kind)
{
    switch (kind) {
    case TypeDeclaration::Kind::Array:
        return TypeKind::Array;
    case TypeDeclaration::Kind::Enumeration:
        return TypeKind::Enumeration;
    case TypeDeclaration::Kind::Text:
        return TypeKind::Text;
    default:
        return TypeKind::Class;
    }
}

// Options of the method information that `methodinfo standard` registers:
// the result element is optional and nillable; the result parameter nillable.
constexpr int kStandardMethodOptions = soap::Optional | soap::Nillable;
constexpr int kStandardResultOptions = soap::Nillable;

} // namespace

ServiceUnit::ServiceUnit(const DeclarationFile& file, const NamespaceSettings& settings,
                         const DefinitionFinder& findDefinition)
    : name_(file.unitName), fileName_(file.fileName), settings_(settings)
{
    // The order of the passes matters. Every name must be entered before elements look for their
    // parents, and every type must be in both tables before fill() resolves members. This lets a
    // declaration refer to types further down in the file, or to itself.
    for (const auto& decl : file.types)
        declare(decl, findDefinition);
    completeElements();
    // Lookups by XML name demand exactly one match. An element class has the URI and XML name of
    // its parent, so indexing it would make the parent ambiguous.
    for (auto& e : entries_) {
        if (!e->isElement)
            byXml_.insert(xmlKey(e->uri, e->xmlName), e.get());
    }
    for (auto& e : entries_)
        fill(*e);
    for (const auto& port : file.portTypes)
        buildPortType(port);
    // registerInto() pairs these declarations with portTypes_ by index, so both must keep the same
    // order and length.
    portDeclarations_ = file.portTypes;
}

ServiceUnit::~ServiceUnit() = default;

// Always throws, so callers go on after a failed check without returning.
void ServiceUnit::fail(const QString& file, int line, const QString& message) const
{
    throw soap::ESoapError(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message));
}

ServiceUnit::Entry& ServiceUnit::add(TypeKind kind, const QString& name, int line)
{
    if (name.isEmpty() || byName_.contains(name))
        fail(fileName_, line, QStringLiteral("name '%1' is empty or already declared in %2").arg(name, name_));
    // resolve() tries scalar names first, so a type declared under such a name could never be
    // reached by it.
    if (soap::scalarTypeFromName(name) != soap::ScalarType::None)
        fail(fileName_, line, QStringLiteral("'%1' is the name of a scalar type").arg(name));
    // Each entry and its TypeInfo have their own allocation, so the returned reference and the
    // pointers in the tables stay valid while entries_ grows. declare() relies on this when it
    // adds an element class after its type.
    auto entry = std::make_unique<Entry>();
    entry->info = std::make_unique<TypeInfo>(kind, name, name_);
    entry->line = line;
    Entry& ref = *entry;
    byName_.insert(name, entry.get());
    entries_.push_back(std::move(entry));
    return ref;
}

void ServiceUnit::declare(const TypeDeclaration& decl, const DefinitionFinder& findDefinition)
{
    const QString uri = settings_.uri(decl.namespaceToken);
    // The parent may be declared further down, so only its name is kept here; completeElements()
    // supplies the URI and XML name.
    if (decl.kind == TypeDeclaration::Kind::Element) {
        Entry& e = add(TypeKind::Class, decl.name, decl.line);
        e.isElement = true;
        e.parentName = decl.ofType;
        return;
    }
    const TypeDeclaration* shape = &decl;
    QString name = decl.name;
    QString origin = fileName_;
    const bool copied = decl.kind == TypeDeclaration::Kind::Copy;
    // A copy takes its shape from the defining unit but its names from this declaration. Without
    // `as`, the XML name also serves as the declared name.
    if (copied) {
        shape = findDefinition(uri, decl.xmlName);
        if (!shape)
            fail(fileName_, decl.line, QStringLiteral("no unit defines %1 in %2").arg(decl.xmlName, decl.namespaceToken));
        if (name.isEmpty())
            name = decl.xmlName;
        origin = QStringLiteral("(definition copied by %1:%2)").arg(fileName_).arg(decl.line);
    }
    Entry& e = add(kindOf(shape->kind), name, decl.line);
    e.uri = uri;
    e.xmlName = decl.xmlName;
    // Points into the parsed declarations, which the catalog drops after construction; read it
    // only while the unit is being built.
    e.shape = shape;
    e.copied = copied;
    e.origin = origin;
    if (!decl.elementName.isEmpty()) {
        if (shape->kind != TypeDeclaration::Kind::Class)
            fail(fileName_, decl.line, QStringLiteral("only a class has an element class"));
        // The element class is tied to the declared name, so a copy renamed with `as` becomes the
        // parent under its new name.
        Entry& element = add(TypeKind::Class, decl.elementName, decl.line);
        element.isElement = true;
        element.parentName = name;
    }
}

void ServiceUnit::completeElements()
{
    for (auto& e : entries_) {
        if (!e->isElement)
            continue;
        // An element class cannot be the parent of another one. The URI and XML name of a parent
        // are therefore already set by declare(), and the order of the entries does not matter
        // here.
        Entry* parent = byName_.value(e->parentName);
        if (!parent || parent->isElement || parent->info->kind() != TypeKind::Class)
            fail(fileName_, e->line, QStringLiteral("%1: no type class %2").arg(e->info->name(), e->parentName));
        e->info->setParent(parent->info.get());
        e->uri = parent->uri;
        e->xmlName = parent->xmlName;
    }
}

// Tries a token as a scalar, then as <XmlName>@<namespace>, then as a declared name. `from` is the
// entry whose shape holds the token, or null for tokens of port types; it decides whether declared
// names are allowed and which file a message names.
TypeRef ServiceUnit::resolve(const QString& token, const Entry* from, int line) const
{
    const QString file = from && from->copied ? from->origin : fileName_;
    TypeRef ref;
    ref.scalar = soap::scalarTypeFromName(token);
    if (ref.scalar != soap::ScalarType::None)
        return ref;
    const qsizetype at = token.indexOf(u'@');
    // "Item@Arrays" has its '@' at 4, which gives the XML name "Item" and the namespace "Arrays",
    // expanded by the settings. Only types of this unit are searched, so a copied definition also
    // needs the types it refers to declared here.
    if (at > 0) {
        const QString key = xmlKey(settings_.uri(token.mid(at + 1)), token.left(at));
        const auto found = byXml_.values(key);
        if (found.size() != 1)
            fail(file, line, QStringLiteral("%1 declares %2 %3").arg(name_, found.isEmpty() ? QStringLiteral("no") : QStringLiteral("several"), token));
        ref.type = found.first()->info.get();
        return ref;
    }
    // Names of this unit's declarations mean nothing to another unit.
    if (from && from->copied)
        fail(file, line, QStringLiteral("a copied definition names %1 without namespace").arg(token));
    const Entry* e = byName_.value(token);
    if (!e)
        fail(file, line, QStringLiteral("%1 declares no type %2").arg(name_, token));
    ref.type = e->info.get();
    return ref;
}

void ServiceUnit::fill(Entry& e)
{
    // Element classes have no shape of their own, so they must leave before it is read;
    // setParent() has already tied them to their class.
    if (e.isElement)
        return;
    const TypeDeclaration& shape = *e.shape;
    const QString file = e.copied ? e.origin : fileName_;
    switch (shape.kind) {
    case TypeDeclaration::Kind::Class:
        for (const auto& m : shape.members) {
            soap::MemberInfo member{m.name, resolve(m.type, &e, m.line), m.flags};
            // The kind is set when a type is entered, so this test also works for an array that is
            // not filled yet.
            const bool isArray = member.type.type && member.type.type->kind() == TypeKind::Array;
            if (!m.itemName.isEmpty()) {
                if (!isArray)
                    fail(file, m.line, QStringLiteral("%1 is no array and takes no item name").arg(m.name));
                e.itemNames.emplace_back(m.name, m.itemName);
            }
            if ((m.flags & soap::ByReference) && member.type.scalar != soap::ScalarType::XmlDocument)
                fail(file, m.line, QStringLiteral("only an XML document member is by reference"));
            e.info->addMember(std::move(member));
        }
        break;
    case TypeDeclaration::Kind::Array:
        e.info->setItemType(resolve(shape.ofType, &e, shape.line));
        break;
    case TypeDeclaration::Kind::Enumeration: {
        // The set drops duplicates: the values A, B, A leave 2 against 3 in the list.
        if (QSet<QString>(shape.values.begin(), shape.values.end()).size() != shape.values.size())
            fail(file, shape.line, QStringLiteral("%1 repeats a value").arg(shape.name));
        e.info->setValues(shape.values);
        break;
    }
    case TypeDeclaration::Kind::Text:
        break;
    default:
        fail(file, shape.line, QStringLiteral("%1 cannot be copied").arg(shape.xmlName));
    }
}

void ServiceUnit::buildPortType(const PortTypeDeclaration& decl)
{
    const QUuid guid(decl.guid);
    // QUuid turns malformed text into the null GUID, so this refuses both bad text and a GUID of
    // all zeros.
    if (guid.isNull())
        fail(fileName_, decl.line, QStringLiteral("invalid GUID %1").arg(decl.guid));
    if (portType(decl.name))
        fail(fileName_, decl.line, QStringLiteral("port type %1 declared twice").arg(decl.name));
    auto port = std::make_unique<soap::PortTypeInfo>(decl.name, guid, name_);
    // Operations and parameters are added in declaration order, because registerInto() finds their
    // resolved types by index.
    for (const auto& op : decl.operations) {
        soap::OperationInfo info;
        info.name = op.name;
        // An operation without a type keeps the default result, which registerInto() recognises
        // with isNull().
        if (!op.resultType.isEmpty())
            info.result = resolve(op.resultType, nullptr, op.line);
        for (const auto& p : op.params)
            info.params.push_back(soap::ParamInfo{p.name, resolve(p.type, nullptr, p.line), p.direction});
        port->addOperation(std::move(info));
    }
    portTypes_.push_back(std::move(port));
}

std::vector<const soap::PortTypeInfo*> ServiceUnit::portTypes() const
{
    std::vector<const soap::PortTypeInfo*> result;
    for (const auto& p : portTypes_)
        result.push_back(p.get());
    return result;
}

const soap::PortTypeInfo* ServiceUnit::portType(QStringView name) const
{
    for (const auto& p : portTypes_) {
        if (p->name() == name)
            return p.get();
    }
    return nullptr;
}

// Lists the types in declaration order, element classes included; one declared along with its
// class follows directly after it. The unit keeps ownership.
std::vector<const TypeInfo*> ServiceUnit::types() const
{
    std::vector<const TypeInfo*> result;
    result.reserve(entries_.size());
    for (const auto& e : entries_)
        result.push_back(e->info.get());
    return result;
}

const TypeInfo* ServiceUnit::type(QStringView declaredName) const
{
    const Entry* e = byName_.value(declaredName.toString());
    return e ? e->info.get() : nullptr;
}

const TypeInfo* ServiceUnit::type(QStringView xmlName, const QString& nameSpace) const
{
    // Unlike resolve(), this returns null both for no match and for several. A namespace that
    // cannot be turned into a URI still raises.
    const auto found = byXml_.values(xmlKey(settings_.uri(nameSpace), xmlName.toString()));
    return found.size() == 1 ? found.first()->info.get() : nullptr;
}

const ServiceUnit::Entry* ServiceUnit::entryOf(const TypeInfo& type) const
{
    const Entry* e = byName_.value(type.name());
    // Units can declare types of the same name, for instance through copies, so the name alone
    // does not prove membership; the address must match too.
    if (!e || e->info.get() != &type)
        throw soap::ESoapError(QStringLiteral("%1 is not a type of %2").arg(type.name(), name_));
    return e;
}

QString ServiceUnit::namespaceUri(const TypeInfo& type) const
{
    return entryOf(type)->uri;
}

QString ServiceUnit::xmlName(const TypeInfo& type) const
{
    return entryOf(type)->xmlName;
}

// Builds the namespace text for a parameter or result that declares none. Scalars get an empty
// text, classes, enumerations and texts their URI, and arrays in general the URI with the name of
// their item type.
QString ServiceUnit::parameterNamespace(const TypeRef& type) const
{
    if (!type.type)
        return {};
    const QString uri = namespaceUri(*type.type);
    if (type.type->kind() != TypeKind::Array)
        return soap::namespaceAttribute(uri);
    const TypeRef& item = type.type->itemType();
    // A byte array travels as base64 content, without item elements.
    if (item.scalar == soap::ScalarType::UnsignedByte)
        return soap::namespaceAttribute(uri);
    return soap::namespaceAttribute(uri, item.type ? xmlName(*item.type) : item.name());
}

void ServiceUnit::registerInto(soap::InvokableRegistry& invokables, soap::RemotableTypeRegistry& types) const
{
    for (std::size_t i = 0; i < portDeclarations_.size(); ++i) {
        const PortTypeDeclaration& decl = portDeclarations_[i];
        const soap::PortTypeInfo& port = *portTypes_[i];
        invokables.registerInterface(port, settings_.expand(decl.nameSpace), decl.encoding);
        if (decl.soapAction)
            invokables.registerDefaultSOAPAction(port, settings_.expand(*decl.soapAction));
        if (decl.documentStyle)
            invokables.registerInvokeOptions(port, soap::InvokeOption::Document);
        for (std::size_t k = 0; k < decl.operations.size(); ++k) {
            const OperationDeclaration& op = decl.operations[k];
            const soap::OperationInfo& info = port.operations()[k];
            // An explicit `returns` takes precedence over the standard method information. With
            // the standard form, an operation GetItem gets the return name GetItemResult.
            if (op.returnName) {
                invokables.registerMethodInfo(port, op.name, {}, soap::returnNameAttribute(*op.returnName),
                                              op.methodOptions);
            } else if (decl.standardMethodInfo) {
                invokables.registerMethodInfo(port, op.name, {}, soap::returnNameAttribute(op.name + QStringLiteral("Result")),
                                              kStandardMethodOptions);
            }
            for (std::size_t p = 0; p < op.params.size(); ++p) {
                const ParamDeclaration& param = op.params[p];
                if (!param.registered)
                    continue;
                // A namespace text given in the declaration wins even when it is empty. The
                // argument of value_or() is evaluated in either case, so parameterNamespace() must
                // be able to handle the type even if its text is not used.
                invokables.registerParamInfo(port, op.name, param.name, {},
                                             param.namespaceText.value_or(parameterNamespace(info.params[p].type)),
                                             param.options);
            }
            // Decided separately from the return name: an operation with `returns` but no `result`
            // still gets the standard result registration if the port type asks for it. Operations
            // that return nothing are left out of the standard form.
            if (op.result) {
                invokables.registerParamInfo(port, op.name, op.result->name, {},
                                             op.result->namespaceText.value_or(parameterNamespace(info.result)),
                                             op.result->options);
            } else if (decl.standardMethodInfo && !info.result.isNull()) {
                invokables.registerParamInfo(port, op.name, op.name + QStringLiteral("Result"), {}, parameterNamespace(info.result),
                                             kStandardResultOptions);
            }
        }
    }
    for (const auto& e : entries_) {
        const TypeInfo& info = *e->info;
        // The external name is passed only where it differs from the declared one: a type Item1
        // with the XML name Item passes "Item", while a type Item with the same XML name passes an
        // empty string.
        const QString external = info.name() == e->xmlName ? QString() : e->xmlName;
        if (info.kind() != TypeKind::Class) {
            types.registerXSInfo(info, e->uri, info.name(), external);
            continue;
        }
        types.registerXSClass(info, e->uri, info.name(), external, false, soap::MultiRefOption::Default);
        // Only class members can carry item names; fill() has already checked that each of these
        // members is an array.
        for (const auto& [member, item] : e->itemNames)
            types.registerExternalPropName(info, member, soap::arrayItemNameAttribute(item));
    }
}

} // namespace skorv::services
