/*
 * Keeps two lists behind one mutex: entries that tie a type to its namespace and XML name, and
 * external names of class members. Both are keyed by the address of the TypeInfo, which is stored
 * as a plain pointer and so must outlive the registry. Registering checks the type's kind, takes
 * the lock and replaces or appends; lookups take the same lock, scan in registration order and
 * hand back copies or the TypeInfo pointer.
 */
#include "platform/soap/remotabletyperegistry.h"

#include "platform/soap/attributetext.h"
#include "platform/soap/soaperror.h"

namespace skorv::soap {

RemotableTypeRegistry::RemotableTypeRegistry() = default;
RemotableTypeRegistry::~RemotableTypeRegistry() = default;

RemotableTypeRegistry& RemotableTypeRegistry::instance()
{
    // Constructed on the first call; the language makes that initialization happen once even when
    // several threads arrive together.
    static RemotableTypeRegistry registry;
    return registry;
}

// Expects the caller to hold mutex_. Locking here as well would deadlock, because std::mutex is
// not recursive.
void RemotableTypeRegistry::store(Entry entry)
{
    if (entry.uri.isEmpty() || entry.name.isEmpty())
        throw ESoapError(QStringLiteral("Type %1 registered without namespace or name").arg(entry.info->name()));
    // Replacing in place keeps the type's position in registration order. Another type under the
    // same namespace and name does not match here and gets its own entry.
    for (auto& e : entries_) {
        if (e.info == entry.info) {
            e = std::move(entry);
            return;
        }
    }
    entries_.push_back(std::move(entry));
}

void RemotableTypeRegistry::registerXSClass(const TypeInfo& cls, const QString& uri, const QString& name,
                                            const QString& externalName, bool isScalar, MultiRefOption multiRef)
{
    if (cls.kind() != TypeKind::Class)
        throw ESoapError(QStringLiteral("%1 is not a class").arg(cls.name()));
    std::lock_guard lock(mutex_);
    store(Entry{&cls, uri, name, externalName, isScalar, multiRef});
}

void RemotableTypeRegistry::registerXSInfo(const TypeInfo& info, const QString& uri, const QString& name,
                                           const QString& externalName)
{
    if (info.kind() == TypeKind::Class)
        throw ESoapError(QStringLiteral("%1 is a class").arg(info.name()));
    std::lock_guard lock(mutex_);
    store(Entry{&info, uri, name, externalName, false, MultiRefOption::Default});
}

void RemotableTypeRegistry::registerExternalPropName(const TypeInfo& cls, const QString& internalName,
                                                     const QString& externalName)
{
    // memberIndex also sees inherited members, so a derived class can carry its own external name
    // for a member its parent declares.
    if (cls.kind() != TypeKind::Class || cls.memberIndex(internalName) < 0)
        throw ESoapError(QStringLiteral("%1 has no member %2").arg(cls.name(), internalName));
    std::lock_guard lock(mutex_);
    for (auto& p : propNames_) {
        if (p.info == &cls && p.internalName == internalName) {
            p.externalName = externalName;
            return;
        }
    }
    propNames_.push_back(PropName{&cls, internalName, externalName});
}

std::vector<RemotableTypeRegistry::Entry> RemotableTypeRegistry::entries() const
{
    // The copy is made under the lock, so the caller can iterate it while other threads register;
    // later registrations do not show in it.
    std::lock_guard lock(mutex_);
    return entries_;
}

std::optional<RemotableTypeRegistry::Entry> RemotableTypeRegistry::entry(const TypeInfo& info) const
{
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_) {
        if (e.info == &info)
            return e;
    }
    return std::nullopt;
}

std::vector<RemotableTypeRegistry::Entry> RemotableTypeRegistry::find(QStringView uri, QStringView xmlName) const
{
    std::lock_guard lock(mutex_);
    std::vector<Entry> result;
    for (const auto& e : entries_) {
        // Compares the effective name: an entry with name "Pedido2" and external name "Pedido" is
        // found under "Pedido" and not under "Pedido2".
        if (e.uri == uri && e.xmlName() == xmlName)
            result.push_back(e);
    }
    return result;
}

std::vector<RemotableTypeRegistry::Entry> RemotableTypeRegistry::findByXmlName(QStringView xmlName) const
{
    std::lock_guard lock(mutex_);
    std::vector<Entry> result;
    for (const auto& e : entries_) {
        if (e.xmlName() == xmlName)
            result.push_back(e);
    }
    return result;
}

const TypeInfo* RemotableTypeRegistry::typeClass(QStringView unitName, QStringView uri, QStringView xmlName) const
{
    std::lock_guard lock(mutex_);
    // The unit name narrows the search because types of several units may share a namespace and
    // XML name. Classes with a parent are skipped, and the first match wins.
    for (const auto& e : entries_) {
        if (e.info->kind() == TypeKind::Class && !e.info->parent() && e.info->unitName() == unitName
            && e.uri == uri && e.xmlName() == xmlName)
            return e.info;
    }
    return nullptr;
}

std::vector<RemotableTypeRegistry::PropName> RemotableTypeRegistry::externalPropNames() const
{
    std::lock_guard lock(mutex_);
    return propNames_;
}

QString RemotableTypeRegistry::externalPropName(const TypeInfo& cls, QStringView member) const
{
    std::lock_guard lock(mutex_);
    // Starts at the class itself and moves up, so a name registered for a derived class hides the
    // one registered for its parent.
    for (const TypeInfo* t = &cls; t; t = t->parent()) {
        for (const auto& p : propNames_) {
            if (p.info == t && p.internalName == member)
                return p.externalName;
        }
    }
    return {};
}

QString RemotableTypeRegistry::arrayItemName(const TypeInfo& cls, QStringView member) const
{
    // Takes no lock of its own: externalPropName locks and returns a copy, and holding mutex_
    // around that call would deadlock.
    return attributeValue(externalPropName(cls, member), u"ArrayItemName");
}

} // namespace skorv::soap
