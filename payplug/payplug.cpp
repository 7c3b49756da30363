// payplug: the payables desk's library. Its export table is DBSync and
// LibExit (frame/plugin/Exportacoes.cpp) plus the screen entries below.

void RegistrosDaBiblioteca()
{
}
