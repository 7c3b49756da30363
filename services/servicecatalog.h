#pragma once

#include "services/namespacesettings.h"
#include "services/serviceunit.h"

#include <QString>
#include <QStringView>
#include <memory>
#include <utility>
#include <vector>

namespace skorv::services {

/// The service units of the libraries, built from their declaration files by
/// one generic runtime. Each unit declares its own classes, also for types
/// that another unit declares identically (a `copy` takes the definition of
/// the unit that defines the type).
class ServiceCatalog {
public:
    /// Files as (file name, text), in the order their units register.
    ServiceCatalog(const std::vector<std::pair<QString, QString>>& files, const NamespaceSettings& settings);
    ~ServiceCatalog();
    ServiceCatalog(const ServiceCatalog&) = delete;
    ServiceCatalog& operator=(const ServiceCatalog&) = delete;

    const std::vector<std::unique_ptr<ServiceUnit>>& units() const { return units_; }
    /// A unit by name; null when none.
    const ServiceUnit* unit(QStringView name) const;

    /// Registers every unit, in order.
    void registerInto(soap::InvokableRegistry& invokables, soap::RemotableTypeRegistry& types) const;

private:
    std::vector<std::unique_ptr<ServiceUnit>> units_;
};

} // namespace skorv::services
