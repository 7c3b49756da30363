/*
 * Builds the catalog from the embedded declaration files on first use and registers it once with
 * the global SOAP registries.
 */
#include "services/registraservicos.h"

#include "platform/soap/invokableregistry.h"
#include "platform/soap/remotabletyperegistry.h"
#include "services/embeddeddeclarations.h"
#include "services/servicecatalog.h"

#include <mutex>

namespace skorv::services {

const ServiceCatalog& CatalogoServicos()
{
    // Initialisation of a local static is thread-safe; if a declaration raises, the next call
    // builds the catalog anew.
    static const ServiceCatalog catalog = [] {
        std::vector<std::pair<QString, QString>> files;
        for (const auto& f : embeddedDeclarations())
            files.emplace_back(QString::fromUtf8(f.fileName), QString::fromUtf8(f.text));
        return ServiceCatalog(files, NamespaceSettings());
    }();
    return catalog;
}

void RegistraServicos()
{
    static std::once_flag registered;
    // An exception leaves the flag unset, so a later call runs the registration again.
    std::call_once(registered, [] {
        CatalogoServicos().registerInto(soap::InvokableRegistry::instance(), soap::RemotableTypeRegistry::instance());
    });
}

} // namespace skorv::services
