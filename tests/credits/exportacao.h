#pragma once

// The credit screens as the host reaches them: the real bankplug loaded with
// dlopen, DBSync on the host's connection, then Ex_F_Identificacao_Credito.
// The screens are driven by their widgets' names; their message boxes are
// real ones, answered by Caixas.

#include "tests/support/caixas.h"
#include "tests/support/controles.h"
#include "tests/support/dados.h"
#include "tests/support/modais.h"
#include "tests/support/sessoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <dlfcn.h>

namespace skorv::test {

using DBSyncFn = void (*)(void*, pg_conn*, void*);
using LibExitFn = void (*)();
using TelaFn = void (*)(void*, unsigned char);

/// The real bankplug loaded once per program, synchronised on this test's
/// connection after the credit fixture (and the rows of `fixturesExtras`),
/// with the register opened modeless by its export.
class ExportacaoCredito : public SessoesTest {
protected:
    static void SetUpTestSuite()
    {
        biblioteca = dlopen(BANKPLUG_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(biblioteca, nullptr) << dlerror();
    }
    static void TearDownTestSuite()
    {
        reinterpret_cast<LibExitFn>(dlsym(biblioteca, "LibExit"))();
    }

    /// Data files run after the credit fixture.
    virtual QStringList fixturesExtras() const { return {}; }

    /// The credit fixture, the extra files, then company 1 as the session's.
    QStringList dadosDoTeste() const override
    {
        QStringList dados{arquivoDeDados(QStringLiteral("creditos.sql"))};
        for (const QString& f : fixturesExtras())
            dados << arquivoDeDados(f);
        dados << QStringLiteral("SELECT skorv.pkg_skorv_set_empresa(1)");
        return dados;
    }

    void SetUp() override
    {
        SessoesTest::SetUp();
        rede = skorv::test::redeDeProtecao();
        reinterpret_cast<DBSyncFn>(dlsym(biblioteca, "DBSync"))(nullptr, conn, nullptr);
        reinterpret_cast<TelaFn>(dlsym(biblioteca, "Ex_F_Identificacao_Credito"))(nullptr, 0);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_Identificacao_Credito") && w->isVisible())
                registro = w;
        ASSERT_NE(registro, nullptr) << "the export shows the register modeless";
        ativa(registro);
        grade = achar<QTableView>(registro, "DBGrid1");
    }
    void TearDown() override
    {
        if (registro)
            clica(registro, "B_Sair");
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << "left open: " << w->objectName().toStdString();
        for (const QString& t : caixas.textos())
            EXPECT_FALSE(t.startsWith(QLatin1String("F_Erro"))) << t.toStdString();
        rede.reset();
        SessoesTest::TearDown();
    }

    int linhas() { return grade->model()->rowCount(); }
    /// The texts of a column of the grid, in its order.
    QStringList coluna(int c)
    {
        QStringList out;
        for (int r = 0; r < linhas(); ++r)
            out << grade->model()->index(r, c).data().toString();
        return out;
    }
    void escolheLinha(int r) { grade->setCurrentIndex(grade->model()->index(r, 0)); }
    void escolheCredito(const QString& documento)
    {
        const int r = int(coluna(4).indexOf(documento));
        ASSERT_GE(r, 0) << documento.toStdString();
        escolheLinha(r);
    }
    void executa() { clica(registro, "b_executa"); }
    void caixasSituacao(bool p, bool i, bool e)
    {
        const struct {
            const char* nome;
            bool quero;
        } caixasDeSituacao[] = {{"CheckBox1", p}, {"CheckBox2", i}, {"CheckBox3", e}};
        // Check first, so that no click leaves the three unchecked.
        for (const auto& c : caixasDeSituacao)
            if (c.quero && !achar<QCheckBox>(registro, c.nome)->isChecked())
                QTest::mouseClick(achar<QCheckBox>(registro, c.nome), Qt::LeftButton);
        for (const auto& c : caixasDeSituacao)
            if (!c.quero && achar<QCheckBox>(registro, c.nome)->isChecked())
                QTest::mouseClick(achar<QCheckBox>(registro, c.nome), Qt::LeftButton);
    }

    QWidget* registro = nullptr;
    QTableView* grade = nullptr;
    Caixas caixas;
    std::unique_ptr<QTimer> rede;
    static inline void* biblioteca = nullptr;
};

} // namespace skorv::test
