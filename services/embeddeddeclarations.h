#pragma once

#include <span>

namespace skorv::services {

/// A declaration file compiled into the library (UTF-8 text).
struct EmbeddedDeclaration {
    const char* fileName;
    const char* text;
};

/// The declaration files, in the order their units register. The build
/// generates the definition from the files under services/declarations/.
std::span<const EmbeddedDeclaration> embeddedDeclarations();

} // namespace skorv::services
