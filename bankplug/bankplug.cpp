// bankplug: the bank desk's library. Its export table is DBSync and LibExit
// (frame/plugin/Exportacoes.cpp) plus the batch and screen entries of the
// exports_*.cpp files.

void RegistrosDaBiblioteca()
{
}
