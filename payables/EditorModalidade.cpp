/*
 * Keeps one process-wide factory behind a setter and a getter.
 */
#include "payables/EditorModalidade.h"

namespace skorv::payables {

EditorModalidade::~EditorModalidade() = default;

namespace {
FabricaEditorModalidade& fabrica()
{
    // Built on first use, so a static initialiser elsewhere can already set it.
    static FabricaEditorModalidade f;
    return f;
}
} // namespace

void DefineFabricaEditorModalidade(FabricaEditorModalidade nova)
{
    fabrica() = std::move(nova);
}

const FabricaEditorModalidade& FabricaDoEditorModalidade()
{
    return fabrica();
}

} // namespace skorv::payables
