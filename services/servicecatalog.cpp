/*
 * Parses the declaration files, indexes the types they define and builds one ServiceUnit from
 * each, in the given order. All files are parsed and indexed before the first unit is built, so a
 * copy can take its definition from a file that comes later. Registration walks the units in the
 * same order.
 */
#include "services/servicecatalog.h"

#include "platform/soap/soaperror.h"
#include "services/declarationfile.h"

#include <QHash>

namespace skorv::services {

ServiceCatalog::ServiceCatalog(const std::vector<std::pair<QString, QString>>& files,
                               const NamespaceSettings& settings)
{
    // The index below points into these files: the vector must not change once indexing starts,
    // and its pointers must not be followed after the constructor returns.
    std::vector<DeclarationFile> parsed;
    parsed.reserve(files.size());
    for (const auto& [name, text] : files)
        parsed.push_back(DeclarationFile::parse(name, text));

    // The types that units define, by namespace URI and XML name; a key that
    // two definitions share is ambiguous and cannot be copied.
    QHash<QString, const TypeDeclaration*> definitions;
    QHash<QString, int> uses;
    for (const auto& file : parsed) {
        for (const auto& t : file.types) {
            // A copy counted here would make the type it copies look ambiguous.
            if (t.kind == TypeDeclaration::Kind::Copy || t.kind == TypeDeclaration::Kind::Element)
                continue;
            const QString key = settings.uri(t.namespaceToken) + u' ' + t.xmlName;
            definitions.insert(key, &t);
            ++uses[key];
        }
    }
    // Two units may define the same key as long as no copy asks for it. Null means that no unit
    // defines it.
    const auto find = [&](const QString& uri, const QString& xmlName) -> const TypeDeclaration* {
        const QString key = uri + u' ' + xmlName;
        if (uses.value(key) > 1)
            throw soap::ESoapError(QStringLiteral("Several units define %1 in %2").arg(xmlName, uri));
        return definitions.value(key);
    };

    for (const auto& file : parsed) {
        if (unit(file.unitName))
            throw soap::ESoapError(QStringLiteral("%1: unit %2 declared twice").arg(file.fileName, file.unitName));
        units_.push_back(std::make_unique<ServiceUnit>(file, settings, find));
    }
}

ServiceCatalog::~ServiceCatalog() = default;

const ServiceUnit* ServiceCatalog::unit(QStringView name) const
{
    for (const auto& u : units_) {
        if (u->name() == name)
            return u.get();
    }
    return nullptr;
}

void ServiceCatalog::registerInto(soap::InvokableRegistry& invokables, soap::RemotableTypeRegistry& types) const
{
    for (const auto& u : units_)
        u->registerInto(invokables, types);
}

} // namespace skorv::services
