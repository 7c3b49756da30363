#pragma once

// The credit identification's fixture: DataBaseTest with one company's
// accounts, histories and credits of every status dated today.

#include "tests/support/dados.h"
#include "tests/support/databasetest.h"

namespace skorv::test {

/// The fixture's rows (tests/credits/data/creditos.sql), put back before each test.
inline QString creditosFixture()
{
    return arquivoDeDados(QStringLiteral("creditos.sql"));
}

class CreditoTest : public DataBaseTest {
protected:
    QStringList dadosDoTeste() const override { return {creditosFixture()}; }
};

} // namespace skorv::test
