// The exports and load/unload steps that both libraries share. Compiled into
// each library itself (not through a static archive) so that the linker keeps
// the entry points.
#include "frame/plugin/U_Biblioteca.h"
#include "platform/core/errors.h"

extern "C" {

SKORV_EXPORT void DBSync(void* /*ignorado*/, pg_conn* handle, void* /*ignorado*/)
{
    skorv::plugin::DBSync(handle);
}

SKORV_EXPORT void LibExit()
{
    skorv::plugin::LibExit();
}

} // extern "C"

namespace {

__attribute__((constructor)) void carregaBiblioteca()
{
    skorv::plugin::InicializaBiblioteca();
}

__attribute__((destructor)) void descarregaBiblioteca()
{
    skorv::plugin::FinalizaBiblioteca();
}

} // namespace
