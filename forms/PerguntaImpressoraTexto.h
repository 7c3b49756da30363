#pragma once

namespace skorv::forms {

/// Makes the text printers' set-up ask the user through the message
/// service: "Imprimir em <port> ?" with OK and Cancel. The library's
/// start-up calls it.
void LigaPerguntaImpressoraTexto();

} // namespace skorv::forms
