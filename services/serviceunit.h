#pragma once

#include "platform/soap/porttypeinfo.h"
#include "platform/soap/typeinfo.h"
#include "services/declarationfile.h"
#include "services/namespacesettings.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <vector>

namespace skorv::soap {
class InvokableRegistry;
class RemotableTypeRegistry;
} // namespace skorv::soap

namespace skorv::services {

/// One service unit built from its declaration file: the run-time type
/// information of its port types and types, which it owns for its whole life,
/// and the registrations it makes with the SOAP registries.
class ServiceUnit {
public:
    /// Finds the type that some unit defines (not copies) under a namespace
    /// URI and XML name; null when none does.
    using DefinitionFinder = std::function<const TypeDeclaration*(const QString& uri, const QString& xmlName)>;

    /// Raises ESoapError, naming file and line, when a declaration does not
    /// resolve: unknown or ambiguous type, duplicate name, bad GUID.
    ServiceUnit(const DeclarationFile& file, const NamespaceSettings& settings, const DefinitionFinder& findDefinition);
    ~ServiceUnit();
    ServiceUnit(const ServiceUnit&) = delete;
    ServiceUnit& operator=(const ServiceUnit&) = delete;

    const QString& name() const { return name_; }

    std::vector<const soap::PortTypeInfo*> portTypes() const;
    const soap::PortTypeInfo* portType(QStringView name) const;

    /// Every class, element class, array, enumeration and text, in the order
    /// of registration.
    std::vector<const soap::TypeInfo*> types() const;
    /// A type by its declared name; null when the unit has none.
    const soap::TypeInfo* type(QStringView declaredName) const;
    /// The type class, array, enumeration or text under an XML name and a
    /// declaration namespace (as "Dominio.Enumeradores"); null when none or
    /// more than one.
    const soap::TypeInfo* type(QStringView xmlName, const QString& nameSpace) const;
    QString namespaceUri(const soap::TypeInfo& type) const;
    QString xmlName(const soap::TypeInfo& type) const;

    /// Registers the port types (interface, SOAPAction, style, method and
    /// parameter information) and then the types, in declaration order.
    void registerInto(soap::InvokableRegistry& invokables, soap::RemotableTypeRegistry& types) const;

private:
    struct Entry {
        std::unique_ptr<soap::TypeInfo> info;
        QString uri;
        QString xmlName;
        bool isElement = false;
        QString parentName;
        const TypeDeclaration* shape = nullptr;  ///< members, values or item type
        bool copied = false;
        QString origin;  ///< file of the shape, for messages
        int line = 0;
        std::vector<std::pair<QString, QString>> itemNames;
    };

    void declare(const TypeDeclaration& decl, const DefinitionFinder& findDefinition);
    Entry& add(soap::TypeKind kind, const QString& name, int line);
    void completeElements();
    void fill(Entry& entry);
    soap::TypeRef resolve(const QString& token, const Entry* from, int line) const;
    void buildPortType(const PortTypeDeclaration& decl);
    QString parameterNamespace(const soap::TypeRef& type) const;
    const Entry* entryOf(const soap::TypeInfo& type) const;
    [[noreturn]] void fail(const QString& file, int line, const QString& message) const;

    QString name_;
    QString fileName_;
    NamespaceSettings settings_;
    std::vector<std::unique_ptr<Entry>> entries_;
    QHash<QString, Entry*> byName_;
    QMultiHash<QString, Entry*> byXml_;  ///< key: uri + ' ' + XML name; type classes, arrays, enumerations, texts
    std::vector<std::unique_ptr<soap::PortTypeInfo>> portTypes_;
    std::vector<PortTypeDeclaration> portDeclarations_;
};

} // namespace skorv::services
