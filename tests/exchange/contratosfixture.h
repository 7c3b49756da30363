#pragma once

// The exchange-contract tests' fixture: the shared database fixture with the
// rows of data/contratos.sql, the library-wide lookup dialog, and the
// contract list opened on a period.

#include "exchange/U_ContratoCambio.h"
#include "exchange/U_ContratoCambioDetalhe.h"
#include "forms/C_PesquisaGlobal5.h"
#include "tests/platform/ui/guitest.h"
#include "tests/support/dados.h"
#include "tests/support/databasetest.h"
#include "tests/support/modais.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace skorv::test {

class ContratosTest : public DataBaseTest {
protected:
    QStringList dadosDoTeste() const override { return {arquivoDeDados(QStringLiteral("contratos.sql"))}; }

    void SetUp() override
    {
        DataBaseTest::SetUp();
        if (!F_PesquisaGlobal5)
            F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
        rede = redeDeProtecao(90);
    }
    void TearDown() override
    {
        lista.reset();
        rede.reset();
        DataBaseTest::TearDown();
    }

    /// Shows the list and searches a period of contract dates (or of due
    /// dates) of a company (0: all).
    TF_ContratoCambio& abreLista(const QDate& inicio = QDate(2024, 3, 1), const QDate& fim = QDate(2024, 3, 31),
                                 int empresa = 0, bool vencimento = false)
    {
        lista.reset(ui::Form::create<TF_ContratoCambio>(nullptr));
        lista->show();
        lista->SelecionaEmpresa(empresa);
        lista->edtDataInicial->setDate(inicio);
        lista->edtDataFinal->setDate(fim);
        lista->rgPeriodo->setItemIndex(vencimento ? 1 : 0);
        lista->B_Localiza->click();
        return *lista;
    }
    /// Puts the rows of data/contratos.sql back.
    void recarrega() { execOrDie(conn, arquivoDeDados(QStringLiteral("contratos.sql"))); }
    TF_ContratoCambioDetalhe& editor() { return *lista->F_ContratoCambioDetalhe; }
    db::DataSet& contratos() { return *lista->MainTable; }
    bool vaiPara(int contrato) { return contratos().locate(QStringLiteral("ID_CONTRATO_CAMBIO"), contrato); }

    /// Opens the editor on a contract (0: a new one) and runs `acao` while it
    /// shows; the editor is closed afterwards unless `acao` closed it.
    void edita(int contrato, const std::function<void(TF_ContratoCambioDetalhe&)>& acao)
    {
        TF_ContratoCambioDetalhe* e = lista->F_ContratoCambioDetalhe;
        whenModal(e, [e, acao] {
            acao(*e);
            if (e->isVisible())
                e->B_Sair->click();
        });
        if (contrato == 0) {
            lista->B_Novo->click();
        } else {
            ASSERT_TRUE(vaiPara(contrato));
            lista->B_Altera->click();
        }
    }

    QString campo(const char* nome) { return contratos().fieldByName(QString::fromLatin1(nome)).asString(); }

    std::unique_ptr<TF_ContratoCambio> lista;
    std::unique_ptr<QTimer> rede;
};

} // namespace skorv::test

namespace skorv::test {

/// Answers the next lookup: runs `escolhe` on the lookup dialog's rows, then
/// confirms the current row (or cancels when `escolhe` answers false).
inline void respondePesquisa(const std::function<bool(db::Query&)>& escolhe)
{
    TF_PesquisaGlobal5* p = F_PesquisaGlobal5;
    whenModal(p, [p, escolhe] {
        if (escolhe(*p->Query))
            p->B_OK->click();
        else
            p->B_Cancela->click();
    });
}

/// The values of one column of a data set's rows, in order.
inline QStringList coluna(db::DataSet& d, const QString& campo)
{
    QStringList out;
    ui::forEachRecord(&d, [&] { out << d.fieldByName(campo).asString(); });
    return out;
}

} // namespace skorv::test
