/*
 * Prepares a record layout for repeated filling: it checks each field's bounds, draws the blank
 * line with constants and fills, and enters the other fields in a hash table by name key.
 */
#include "remittance/cnab240/Molde240.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace remessa::cnab240 {

using skorv::fixedwidth::Kind;

Molde240::Molde240(std::span<const Field> leiaute)
    : leiaute_(leiaute)
{
    if (leiaute.size() > kMaximoCampos)
        throw std::logic_error("record layout of more than 64 fields");
    vazia_.fill(' ');
    for (std::size_t i = 0; i < leiaute.size(); ++i) {
        const Field& f = leiaute[i];
        // Positions count from 1: a field at 231 of width 10 ends at 240 and passes, one of width
        // 11 does not.
        if (f.first < 1 || f.width < 1 || f.first - 1 + f.width > kTamanhoRegistro)
            throw std::logic_error("record field outside the line: " + std::string(f.name));
        char* destino = vazia_.data() + f.first - 1;
        // A constant gets neither a required bit nor a table entry, so a writer cannot set it by
        // name.
        if (f.kind == Kind::Constant) {
            std::fill(destino, destino + f.width, f.fill);
            std::copy(f.text.begin(), f.text.end(), destino);
            continue;
        }
        if (f.fill != '\0')
            std::fill(destino, destino + f.width, f.fill);
        lugares_[i] = {std::uint8_t(f.first - 1), std::uint8_t(f.width), f.kind == Kind::Right,
                       f.kind == Kind::Right && f.fill == '0', f.fill == '\0'};
        exigidos_ |= std::uint64_t(1) << i;
        const std::uint64_t chave = NomeCampo::DeTexto(f.name).chave();
        std::size_t s = chave % kEntradas;
        // The table has twice as many slots as there can be fields, so a free one always ends this
        // search and the one in indice().
        for (; tabela_[s].indice != kVazia; s = (s + 1) % kEntradas)
            if (tabela_[s].chave == chave)
                throw std::logic_error("record fields of one key: " + std::string(f.name));
        tabela_[s] = {chave, std::uint8_t(i)};
    }
}

} // namespace remessa::cnab240
