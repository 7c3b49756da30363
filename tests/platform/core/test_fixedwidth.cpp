/*
 * Checks fixed-width records from layout to bytes: isContiguous judges a field table at compile
 * time, and RecordWriter fills the same table with values by name. Padding, cutting and code page
 * conversion are compared on the finished record.
 */
#include "platform/core/errors.h"
#include "platform/core/fixedwidth.h"

#include <gtest/gtest.h>

namespace skorv::fixedwidth {
namespace {

// Positions count from 1, and each field starts where the one before ends; the last covers 30 to
// 32.
constexpr Field kRegistro[] = {
    literal("Tipo", 1, "1"),
    numeric("Numero", 2, 5),
    alpha("Nome", 7, 6),
    alphaRight("Estado", 13, 3),
    alphaZeros("CEP", 16, 8),
    constant("Servico", 24, 4, "AB"),
    blanks(28, 2),
    zeros(30, 3),
};
static_assert(isContiguous(kRegistro, 32));

TEST(FixedWidth, ContiguityIsCheckedOnTheLayout)
{
    // In turn: position 3 is left open, position 3 is taken twice, three characters are put into
    // two, and position 1 is skipped.
    constexpr Field lacuna[] = {numeric("A", 1, 2), numeric("B", 4, 2)};
    constexpr Field sobreposto[] = {numeric("A", 1, 3), numeric("B", 3, 2)};
    constexpr Field constanteLonga[] = {constant("A", 1, 2, "ABC")};
    constexpr Field naoComeca[] = {numeric("A", 2, 2)};
    static_assert(!isContiguous(lacuna, 5));
    static_assert(!isContiguous(sobreposto, 4));
    static_assert(!isContiguous(constanteLonga, 2));
    static_assert(!isContiguous(naoComeca, 3));
    static_assert(!isContiguous(kRegistro, 31));
    SUCCEED();
}

TEST(FixedWidth, FieldsArePaddedOrCutByTheirKind)
{
    struct Caso {
        const char* nome;
        qint64 numero;
        const char* texto;
        const char* estado;
        const char* cep;
        const char* registro;
    };
    //                                                     1234567890123456789012345678901 2
    const Caso casos[] = {
        {"curto", 42, "Ana", "SP", "12345", "100042Ana    SP12345000AB    000"},
        {"longo", 1234567, "Fernanda", "ABCD", "123456789", "134567FernanBCD12345678AB    000"},
        {"vazio", 0, "", "", "", "100000         00000000AB    000"},
    };
    // Numbers and right-aligned text keep their end, the others their start: 1234567 becomes 34567
    // and ABCD becomes BCD, but Fernanda becomes Fernan.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        RecordWriter w(kRegistro, 32);
        w.set("Numero", c.numero)
            .set("Nome", QString::fromUtf8(c.texto))
            .set("Estado", QString::fromUtf8(c.estado))
            .set("CEP", QString::fromUtf8(c.cep));
        EXPECT_EQ(w.bytes(), QByteArray(c.registro));
    }
    // Fields left unset take their fill.
    EXPECT_EQ(RecordWriter(kRegistro, 32).bytes(), QByteArray("100000         00000000AB    000"));
}

TEST(FixedWidth, ValuesAreMeasuredOnTheirWindows1252Bytes)
{
    RecordWriter w(kRegistro, 32);
    // Eight characters for six places: conversion comes first, so the cut counts one byte per
    // character and never splits one.
    w.set("Nome", QStringLiteral("Ção€中xyz"));
    const QByteArray registro = w.bytes();
    ASSERT_EQ(registro.size(), 32);
    // Each character is one byte; one the code page lacks is "?".
    EXPECT_EQ(registro.mid(6, 6), QByteArray("\xC7\xE3o\x80?x"));
    // text() is read back from the converted bytes, so the replaced character stays "?".
    EXPECT_EQ(w.text().mid(6, 6), QStringLiteral("Ção€?x"));
}

TEST(FixedWidth, UnknownOrConstantFieldsAreRefused)
{
    RecordWriter w(kRegistro, 32);
    EXPECT_THROW(w.set("NaoExiste", QStringLiteral("x")), Exception);
    EXPECT_THROW(w.set("Tipo", QStringLiteral("2")), Exception);
    // A layout shorter than the record length it is used with.
    EXPECT_THROW(RecordWriter(kRegistro, 40).bytes(), Exception);
}

} // namespace
} // namespace skorv::fixedwidth
