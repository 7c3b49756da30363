#pragma once

#include <QString>

// A folder that behaves like a full disk, on any machine and without
// privileges: while a DiscoCheio lives, the program's writes into files of
// that folder take only the bytes still free (a short write) and then fail
// with ENOSPC, as the kernel answers when a file system fills up. Link
// disco_cheio.cpp into the test program itself: it stands in for the C
// library's write() of the whole process.
namespace remessa_teste {

class DiscoCheio {
public:
    DiscoCheio(const QString& pasta, long long bytesLivres);
    ~DiscoCheio();
    DiscoCheio(const DiscoCheio&) = delete;
    DiscoCheio& operator=(const DiscoCheio&) = delete;
};

} // namespace remessa_teste
