/*
 * Keeps what is registered about port types, their operations and their parameters, and answers
 * lookups by port type name or by the identity of its type information. A port type has to go
 * through registerInterface first, because the other registrations add to its entry and raise when
 * there is none. Public registrations and queries lock one mutex, and queries return copies, so
 * callers work on their results without holding the lock. Registering the same item again replaces
 * it or has no further effect.
 */
#include "platform/soap/invokableregistry.h"

#include "platform/soap/soaperror.h"

#include <algorithm>

namespace skorv::soap {

InvokableRegistry::InvokableRegistry() = default;
InvokableRegistry::~InvokableRegistry() = default;

// The registry is created on the first call; C++ guarantees that concurrent first calls construct
// it once.
InvokableRegistry& InvokableRegistry::instance()
{
    static InvokableRegistry registry;
    return registry;
}

// Matches by the address of the type information, not by name. Takes no lock, so the caller must
// hold mutex_ for as long as it uses the reference.
InvokableRegistry::Interface& InvokableRegistry::entryFor(const PortTypeInfo& info)
{
    for (auto& entry : interfaces_) {
        if (entry->info == &info)
            return *entry;
    }
    throw ESoapError(QStringLiteral("Port type %1 is not registered").arg(info.name()));
}

// Registering the same type information again refreshes these four texts and keeps the methods,
// parameters, options and default action already recorded. The entry stores the address of info,
// which must therefore outlive the registry's use of it.
void InvokableRegistry::registerInterface(const PortTypeInfo& info, const QString& nameSpace,
                                          const QString& wsdlEncoding, const QString& documentation,
                                          const QString& externalName)
{
    std::lock_guard lock(mutex_);
    Interface* entry = nullptr;
    for (auto& e : interfaces_) {
        if (e->info == &info)
            entry = e.get();
        else if (e->info->name() == info.name())
            throw ESoapError(QStringLiteral("Another port type %1 is already registered").arg(info.name()));
    }
    if (!entry) {
        interfaces_.push_back(std::make_unique<Interface>());
        entry = interfaces_.back().get();
        entry->info = &info;
    }
    entry->nameSpace = nameSpace;
    entry->wsdlEncoding = wsdlEncoding;
    entry->documentation = documentation;
    entry->externalName = externalName;
}

void InvokableRegistry::registerDefaultSOAPAction(const PortTypeInfo& info, const QString& defaultSoapAction)
{
    std::lock_guard lock(mutex_);
    entryFor(info).defaultSoapAction = defaultSoapAction;
}

void InvokableRegistry::registerInvokeOptions(const PortTypeInfo& info, InvokeOption option)
{
    std::lock_guard lock(mutex_);
    auto& options = entryFor(info).invokeOptions;
    // The options behave as a set: repeating one leaves the list as it is.
    if (std::find(options.begin(), options.end(), option) == options.end())
        options.push_back(option);
}

void InvokableRegistry::registerMethodInfo(const PortTypeInfo& info, const QString& internalName,
                                           const QString& externalName, const QString& returnName,
                                           int xmlOptions)
{
    std::lock_guard lock(mutex_);
    auto& entry = entryFor(info);
    // The operation is checked against the port type before anything is recorded, so a misspelt
    // name raises instead of leaving a registration that no operation matches.
    if (!info.operation(internalName))
        throw ESoapError(QStringLiteral("%1 has no operation %2").arg(info.name(), internalName));
    MethodRegistration reg{internalName, externalName, returnName, xmlOptions};
    // A repeated internal name overwrites the record in place, keeping its position in the list.
    for (auto& m : entry.methods) {
        if (m.internalName == internalName) {
            m = reg;
            return;
        }
    }
    entry.methods.push_back(reg);
}

void InvokableRegistry::registerParamInfo(const PortTypeInfo& info, const QString& methodName,
                                          const QString& internalParamName, const QString& externalParamName,
                                          const QString& nameSpace, int xmlOptions)
{
    std::lock_guard lock(mutex_);
    auto& entry = entryFor(info);
    if (!info.operation(methodName))
        throw ESoapError(QStringLiteral("%1 has no operation %2").arg(info.name(), methodName));
    ParamRegistration reg{methodName, internalParamName, externalParamName, nameSpace, xmlOptions};
    for (auto& p : entry.params) {
        // A parameter is identified by method and internal name together, so two operations can
        // each have a parameter of the same name.
        if (p.methodName == methodName && p.internalName == internalParamName) {
            p = reg;
            return;
        }
    }
    entry.params.push_back(reg);
}

// Returns a snapshot: later registrations do not appear in it, though the copied entries still
// point to the same type information.
std::vector<InvokableRegistry::Interface> InvokableRegistry::interfaces() const
{
    std::lock_guard lock(mutex_);
    std::vector<Interface> result;
    result.reserve(interfaces_.size());
    for (const auto& e : interfaces_)
        result.push_back(*e);
    return result;
}

// Takes no lock itself. The pointer leads into the registry, so callers hold mutex_ and copy what
// they need before letting it go.
const InvokableRegistry::Interface* InvokableRegistry::lookup(QStringView portTypeName) const
{
    for (const auto& e : interfaces_) {
        if (e->info->name() == portTypeName)
            return e.get();
    }
    return nullptr;
}

std::optional<InvokableRegistry::Interface> InvokableRegistry::find(QStringView portTypeName) const
{
    std::lock_guard lock(mutex_);
    if (const Interface* e = lookup(portTypeName))
        return *e;
    return std::nullopt;
}

std::optional<InvokableRegistry::Interface> InvokableRegistry::find(const PortTypeInfo& info) const
{
    std::lock_guard lock(mutex_);
    for (const auto& e : interfaces_) {
        if (e->info == &info)
            return *e;
    }
    return std::nullopt;
}

// Unlike the other queries by name, this one raises for an unknown port type or operation instead
// of returning an empty answer.
QString InvokableRegistry::soapAction(QStringView portTypeName, QStringView operationName) const
{
    std::lock_guard lock(mutex_);
    const Interface* e = lookup(portTypeName);
    if (!e)
        throw ESoapError(QStringLiteral("Port type %1 is not registered").arg(portTypeName));
    if (!e->info->operation(operationName))
        throw ESoapError(QStringLiteral("%1 has no operation %2").arg(portTypeName, operationName));
    QString action = e->defaultSoapAction;
    // Works on a copy, leaving the registered template intact. The template
    // urn:calc#%operationName% with the operation Add gives urn:calc#Add; one without the
    // placeholder is returned unchanged for each operation.
    action.replace(QStringLiteral("%operationName%"), operationName.toString());
    return action;
}

bool InvokableRegistry::isDocumentStyle(QStringView portTypeName) const
{
    std::lock_guard lock(mutex_);
    const Interface* e = lookup(portTypeName);
    // An unregistered port type answers false, just like one registered without the Document
    // option.
    return e && std::find(e->invokeOptions.begin(), e->invokeOptions.end(), InvokeOption::Document)
        != e->invokeOptions.end();
}

// An empty result does not tell an unknown port type from an operation without a registration of
// its own.
std::optional<InvokableRegistry::MethodRegistration> InvokableRegistry::methodInfo(QStringView portTypeName,
                                                                                 QStringView operationName) const
{
    std::lock_guard lock(mutex_);
    if (const Interface* e = lookup(portTypeName)) {
        for (const auto& m : e->methods) {
            if (m.internalName == operationName)
                return m;
        }
    }
    return std::nullopt;
}

// Parameters come in the order of their first registration, since a repeated one is replaced in
// place. The list is empty when the port type is unknown or nothing was registered for the
// operation.
std::vector<InvokableRegistry::ParamRegistration> InvokableRegistry::paramInfos(QStringView portTypeName,
                                                                              QStringView operationName) const
{
    std::lock_guard lock(mutex_);
    std::vector<ParamRegistration> result;
    if (const Interface* e = lookup(portTypeName)) {
        for (const auto& p : e->params) {
            if (p.methodName == operationName)
                result.push_back(p);
        }
    }
    return result;
}

} // namespace skorv::soap
