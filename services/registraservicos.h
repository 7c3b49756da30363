#pragma once

namespace skorv::services {

class ServiceCatalog;

/// Registers the port types and types of every web service with the
/// library's SOAP registries. Each library calls it from its start-up, before
/// the host calls any entry point; only the first call registers, later calls
/// do nothing, and nothing is ever unregistered.
void RegistraServicos();

/// The service units the libraries carry (built on first use, kept for the
/// life of the library).
const ServiceCatalog& CatalogoServicos();

} // namespace skorv::services
