#pragma once

// The credit fixture with the items of an identification (titles, cheques,
// receivable parameters, credits for the settlement by several credits).

#include "tests/credits/creditofixture.h"

namespace skorv::test {

/// The credit fixture with the items of tests/credits/data/itens.sql.
class ItensTest : public CreditoTest {
protected:
    void SetUp() override
    {
        CreditoTest::SetUp();
        execOrDie(conn, arquivoDeDados(QStringLiteral("itens.sql")));
    }
};

} // namespace skorv::test
