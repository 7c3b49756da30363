// The host's CPF and CNPJ validators and its file dialog.
#include "hostapi/TCheckCGC.h"
#include "hostapi/TCheckCPF.h"
#include "hostapi/TOpenDialog.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* texto;
    bool valido;
};

// Worked example for 529982247: weights 10 down to 2 give 295, remainder 9 by 11, so the first
// check digit is 11 - 9 = 2. With that digit added, weights 11 down to 2 give 347, remainder 6, so
// the second is 5. Punctuation is ignored, but a letter makes the number invalid.
const Caso kCpf[] = {
    {"52998224725", true},
    {"529.982.247-25", true},
    {"111.444.777-35", true},
    {"12345678909", true},
    {"52998224724", false},  // last check digit wrong
    {"52998224715", false},  // first check digit wrong
    {"5299822472", false},   // ten digits
    {"529982247250", false}, // twelve digits
    {"52998224725529982247255", false}, // more digits than any tax number holds
    {"529.982.247-2A", false},
    {"", false},
};

// For 112223330001 the weighted sum is 102, remainder 3 by 11, giving 8; with the 8 included it is
// 120, remainder 10, giving 1. Hence the ending 81.
const Caso kCnpj[] = {
    {"11222333000181", true},
    {"11.222.333/0001-81", true},
    {"98765432000198", true},
    {"12345678000195", true},
    {"11222333000182", false},
    {"11222333000191", false},
    {"1122233300018", false},
    {"112223330001811", false}, // fifteen digits
    {"11.222.333/0001-8X", false},
    {"52998224725", false}, // a CPF is no CNPJ
    {"", false},
};

// Two empty classes keep the suites apart, so each table of numbers runs only against its own
// validator.
class Cpf : public ::testing::TestWithParam<Caso> {};
class Cnpj : public ::testing::TestWithParam<Caso> {};

TEST_P(Cpf, ChecksBothDigits)
{
    TCheckCPF check;
    check.setText(QString::fromLatin1(GetParam().texto));
    EXPECT_EQ(check.valid(), GetParam().valido) << GetParam().texto;
}

TEST_P(Cnpj, ChecksBothDigits)
{
    TCheckCGC check;
    check.setText(QString::fromLatin1(GetParam().texto));
    EXPECT_EQ(check.valid(), GetParam().valido) << GetParam().texto;
}

INSTANTIATE_TEST_SUITE_P(Casos, Cpf, ::testing::ValuesIn(kCpf));
INSTANTIATE_TEST_SUITE_P(Casos, Cnpj, ::testing::ValuesIn(kCnpj));

TEST(OpenDialog, UnansweredCountsAsCancelled)
{
    TOpenDialog dialogo;
    dialogo.FileName = QStringLiteral("/tmp/PG141200.REM");
    // With no OnExecute handler nobody can answer, so Execute reports a cancel and the proposed
    // name stays.
    EXPECT_FALSE(dialogo.Execute());
    EXPECT_EQ(dialogo.FileName, QStringLiteral("/tmp/PG141200.REM"));
    EXPECT_EQ(dialogo.DefaultExt, QStringLiteral("REM"));
}

TEST(OpenDialog, TheAnswerSetsTheFileName)
{
    TOpenDialog dialogo;
    // The handler plays the user: it changes the dialog through the reference, and its true makes
    // Execute report acceptance.
    dialogo.OnExecute = [](TOpenDialog& d) {
        d.FileName = QStringLiteral("/tmp/OUTRO.REM");
        return true;
    };
    EXPECT_TRUE(dialogo.Execute());
    EXPECT_EQ(dialogo.FileName, QStringLiteral("/tmp/OUTRO.REM"));
}

} // namespace
