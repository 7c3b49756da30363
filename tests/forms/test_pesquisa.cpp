/*
 * Checks the four lookup dialogs, in which a user searches a query and picks a row whose column
 * value goes back to the caller. The tests arm a callback with whenModal and then call Open, which
 * blocks. The callback types, clicks and checks the query's SQL, parameters and row count while
 * the dialog is up, and the value Open returns is checked last. One test calls the title-sorting
 * code without a modal dialog, and another follows the global dialog instances from library start
 * to shutdown.
 */
#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "forms/C_PesquisaGlobal5.h"
#include "forms/C_PesquisaGlobal5Report.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/plugin/U_Biblioteca.h"
#include "frame/plugin/U_Erro.h"
#include "platform/ui/application.h"
#include "tests/forms/formsfixture.h"
#include "tests/platform/ui/guitest.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace skorv::test {
/// Fails the running test and rejects any modal window still open after some
/// seconds, so that a dialog the test did not close cannot hang the program.
std::unique_ptr<QTimer> redeDeSeguranca();
} // namespace skorv::test

using namespace skorv;
using namespace skorv::ui;
using skorv::test::whenModal;

namespace {

// Five items whose names hold a quote, a colon and both letter cases, with a
// number, a date (one missing) and an active flag.
class Pesquisa : public skorv::test::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // The table is dropped and filled again for each test, so nothing a test writes to it
        // reaches the next one.
        test::execOrDie(conn, QStringLiteral(
                                  "DROP TABLE IF EXISTS t_forms2_item; "
                                  "CREATE TABLE t_forms2_item (id integer PRIMARY KEY, nome varchar(40), "
                                  "valor numeric(12,2), data date, ativo integer); "
                                  "INSERT INTO t_forms2_item VALUES (1, 'ALFA', 10.50, '2024-01-01', 1), "
                                  "(2, 'BETA', 20.00, '2024-02-15', 1), (3, 'O''BRIEN: X', 30.25, '2024-03-10', 0), "
                                  "(4, 'GAMA', 5.00, NULL, 1), (5, 'alfabeto', 7.00, '2024-02-15', 0)"));
        rede = test::redeDeSeguranca();
    }
    void TearDown() override
    {
        rede.reset();
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << "left open: " << w->objectName();
        FormsTest::TearDown();
    }

    std::unique_ptr<QTimer> rede;

    // Counts SQL lines that begin with a capital WHERE and a blank. A repeated search must replace
    // its line and not add another, so the expected count is 1. A where inside the caller's own
    // text is not counted.
    static int linhasWhere(const db::Query& q)
    {
        int n = 0;
        for (const QString& l : q.sql())
            n += l.startsWith(QStringLiteral("WHERE ")) ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(Pesquisa, GlobalComTextoVazioListaTudoEDevolveALinhaClicada)
{
    TF_PesquisaGlobal f;
    f.Query->setSqlText(QStringLiteral("select id, nome from t_forms2_item where upper(nome) like :WordSearch order by id"));
    // Result columns count from 1, so 2 stands for nome and GetResults(1) for id.
    f.ResultField = 2;
    f.WordSearch = true;
    whenModal(&f, [&] {
        // An empty search text still gets both wildcards, and that pattern matches every name that
        // is not null.
        EXPECT_EQ(f.Query->paramByName(QStringLiteral("WordSearch")).asString(), QStringLiteral("%%"));
        EXPECT_EQ(f.Query->recordCount(), 5);
        EXPECT_TRUE(f.Panel1->isVisible());
        EXPECT_TRUE(f.Pesquisar1->isEnabled());
        // Model rows count from 0, so this is the second record, id 2. The single click moves the
        // grid to it before the double click accepts it.
        const QModelIndex linha = f.DBGrid1->model()->index(1, 0);
        const QPoint ponto = f.DBGrid1->visualRect(linha).center();
        QTest::mouseClick(f.DBGrid1->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(f.DBGrid1->viewport(), Qt::LeftButton, {}, ponto);
    });
    EXPECT_EQ(f.Open().toString(), QStringLiteral("BETA"));
    EXPECT_EQ(f.GetResults(1).toInt(), 2);
    // The values are copied out of the row, because the query is closed by the time Open returns.
    EXPECT_EQ(f.Results.size(), 2);
    EXPECT_FALSE(f.Query->active());
}

TEST_F(Pesquisa, GlobalModosDePesquisaLigamOPadraoComoParametro)
{
    TF_PesquisaGlobal f;
    // The parameter is written in small letters here and looked up in mixed case below, so names
    // must match regardless of case.
    f.Query->setSqlText(QStringLiteral("select id, nome from t_forms2_item where upper(nome) like :wordsearch"));
    f.WordSearch = true;
    struct Caso {
        // A pointer to member lets the table name a radio button before any dialog is involved. It
        // is applied to the open dialog inside the loop.
        QRadioButton* TF_PesquisaGlobal::*modo;
        const char* digitado;
        const char* padrao;
        int linhas;
    };
    // The typed text is trimmed, put in capitals and given wildcards by mode: contains, starts
    // with, ends with. "AL%" finds ALFA and alfabeto, and "%A" finds ALFA, BETA and GAMA. In the
    // last case SQL typed as a search text is only a value to compare, so it finds nothing.
    const Caso casos[] = {
        {&TF_PesquisaGlobal::RadioButton1, " o'brien: x ", "%O'BRIEN: X%", 1},
        {&TF_PesquisaGlobal::RadioButton2, "al", "AL%", 2},
        {&TF_PesquisaGlobal::RadioButton3, "a", "%A", 3},
        {&TF_PesquisaGlobal::RadioButton1, "'; delete from t_forms2_item; --", "%'; DELETE FROM T_FORMS2_ITEM; --%", 0},
    };
    whenModal(&f, [&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.digitado);
            (f.*c.modo)->setChecked(true);
            f.Word_Search->setText(QString::fromUtf8(c.digitado));
            QTest::keyClick(f.Word_Search, Qt::Key_Return);
            EXPECT_EQ(f.Query->paramByName(QStringLiteral("WordSearch")).asString(), QString::fromUtf8(c.padrao));
            EXPECT_EQ(f.Query->recordCount(), c.linhas);
        }
        EXPECT_TRUE(f.DBGrid1->hasFocus()) << "Enter in the search text moves on to the grid";
        QTest::keyClick(f.DBGrid1, Qt::Key_Escape);
    });
    EXPECT_TRUE(f.Open().isNull());
    // Counts in the database itself that all five rows are still there after the text with a
    // delete in it.
    EXPECT_EQ(gravado(QStringLiteral("select count(*) from t_forms2_item")), QStringLiteral("5"));
}

TEST_F(Pesquisa, GlobalSemBuscaEscondeOPainelECancelaDevolveNull)
{
    TF_PesquisaGlobal f;
    f.Query->setSqlText(QStringLiteral("select id, nome from t_forms2_item order by id"));
    // Without a word search the SQL needs no parameter, and the dialog opens straight onto all the
    // rows.
    f.WordSearch = false;
    whenModal(&f, [&] {
        EXPECT_FALSE(f.Panel1->isVisible());
        EXPECT_FALSE(f.Pesquisar1->isEnabled());
        EXPECT_EQ(f.Query->recordCount(), 5);
        f.B_Cancela->Click();
    });
    EXPECT_TRUE(f.Open().isNull());
    EXPECT_TRUE(f.Results.isEmpty());
}

TEST_F(Pesquisa, AlternaOrdemGridAlternaADirecaoEVoltaAtrasQuandoOBancoRecusa)
{
    TF_PesquisaGlobal f;
    f.Query->setSqlText(QStringLiteral("select id, nome from t_forms2_item where upper(nome) like :WordSearch order by nome"));
    // The dialog is not run here, so the test binds the pattern and opens the query itself. Of the
    // five names only O'BRIEN: X has no A, which leaves four.
    f.Query->paramByName(QStringLiteral("WordSearch")).setAsString(QStringLiteral("%A%"));
    f.Query->open();
    // The grid makes its columns anew whenever the query reopens.
    auto id = [&] { return f.DBGrid1->column(0); };
    ASSERT_NE(id(), nullptr);

    f.DBGrid1TitleClick(id());
    // The caller's ordering is replaced, and the trailing comment records the direction. The next
    // click on the same column turns it round, as the steps below show: ascending, descending,
    // ascending.
    EXPECT_TRUE(f.Query->sqlText().contains(QStringLiteral(" where upper(nome) like :WordSearch order by \"id\" ASC /* ORDER ASC */")))
        << f.Query->sqlText();
    EXPECT_EQ(f.Query->field(0).asInteger(), 1);
    EXPECT_EQ(f.Query->recordCount(), 4) << "the parameter keeps its value";
    f.DBGrid1TitleClick(id());
    EXPECT_TRUE(f.Query->sqlText().contains(QStringLiteral("order by \"id\" DESC /* ORDER DESC */")));
    EXPECT_EQ(f.Query->field(0).asInteger(), 5);
    f.DBGrid1TitleClick(id());
    EXPECT_TRUE(f.Query->sqlText().contains(QStringLiteral("order by \"id\" ASC /* ORDER ASC */")));

    // A column that spells its field in capitals sorts by the field as the server names it.
    GridColumn* nome = f.DBGrid1->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"));
    f.DBGrid1TitleClick(nome);
    EXPECT_TRUE(f.Query->sqlText().contains(QStringLiteral("order by \"nome\" ASC /* ORDER ASC */")))
        << f.Query->sqlText().toStdString();
    EXPECT_TRUE(script->requests().isEmpty());

    const QString antes = f.Query->sqlText();
    // This column belongs to no grid and names a field that the query does not have, so reopening
    // with the new ordering must fail.
    GridColumn inexistente;
    inexistente.FieldName = QStringLiteral("naoexiste");
    EXPECT_THROW(AlternaOrdemGrid(f.DBGrid1, &inexistente), EAbort);
    ASSERT_EQ(script->requests().size(), 1);
    EXPECT_EQ(script->requests()[0].text, QStringLiteral("Erro no filtro!"));
    // After the failure the earlier text is back and the query is open again with its parameter
    // value, so the user keeps the list as it was.
    EXPECT_EQ(f.Query->sqlText(), antes);
    EXPECT_TRUE(f.Query->active());
    EXPECT_EQ(f.Query->recordCount(), 4);
}

TEST_F(Pesquisa, AlternaOrdemGridIgnoraWhereEOrderByDeSubconsultasTextosEComentarios)
{
    TF_PesquisaGlobal f;
    // The text holds decoys: a where in a subquery, "order by" in a string literal and a where in
    // a comment. Only the outer clauses may be touched.
    f.Query->setSqlText(QStringLiteral(
        "select id, nome, (select count(*) from t_forms2_item x where x.id <= t.id) posicao,\n"
        "       'order by' rotulo /* where */\n"
        "  from t_forms2_item t where ativo = 1 order by nome"));
    f.Query->open();
    f.DBGrid1TitleClick(f.DBGrid1->column(0));
    ASSERT_TRUE(f.Query->active());
    // The expected text has two blanks before the outer where, one from the original and one added
    // by the rewrite.
    EXPECT_TRUE(f.Query->sqlText().contains(
        QStringLiteral("where x.id <= t.id) posicao,\n       'order by' rotulo /* where */\n  from t_forms2_item t "
                       " where ativo = 1 order by \"id\" ASC /* ORDER ASC */")))
        << f.Query->sqlText();
    // Ids 1, 2 and 4 are active, so the descending order reached by the second click starts at 4.
    EXPECT_EQ(f.Query->recordCount(), 3);
    f.DBGrid1TitleClick(f.DBGrid1->column(0));
    EXPECT_EQ(f.Query->field(0).asInteger(), 4);
    EXPECT_TRUE(script->requests().isEmpty());
}

TEST_F(Pesquisa, Global2BuscaComValorLigadoEUmaSoLinhaWhere)
{
    TF_PesquisaGlobal2 f;
    whenModal(&f, [&] {
        EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("nome"));
        EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("Contendo"));
        EXPECT_TRUE(f.Word_Search->hasFocus());
        // A first search with the Enter key, so that the button search below has a WHERE line to
        // replace.
        f.Word_Search->setText(QStringLiteral("brien: x"));
        QTest::keyClick(f.Word_Search, Qt::Key_Return);
        EXPECT_TRUE(f.DBGrid1->hasFocus());
        f.Word_Search->setText(QStringLiteral(" o'brien "));
        f.B_Pesquisa->Click();
        EXPECT_EQ(linhasWhere(*f.Query), 1);
        const QStringList l = f.Query->sql();
        // The caller's SQL has no markers, so the dialog adds them. The condition must be the only
        // line between them.
        const int marca = int(l.indexOf(QStringLiteral("/* Clausula WHERE */")));
        ASSERT_GE(marca, 0);
        EXPECT_EQ(l.value(marca + 1), QStringLiteral("WHERE Upper(\"nome\") LIKE :PVALORPESQUISA"));
        EXPECT_EQ(l.value(marca + 2), QStringLiteral("/* Clausula ORDER BY */"));
        EXPECT_EQ(f.Query->paramByName(QStringLiteral("PVALORPESQUISA")).asString(), QStringLiteral("%O'BRIEN%"));
        EXPECT_EQ(f.Query->recordCount(), 1);
        QTest::keyClick(f.DBGrid1, Qt::Key_Return);
    });
    // The first number picks the column to return and the second the search column offered at the
    // start, both counted from 1: the result is the id, and nome is preselected.
    const QVariant r = f.Open(QStringLiteral("select id, nome, valor from t_forms2_item"), 1, 2, 1, pgWordSearch);
    EXPECT_EQ(r.toInt(), 3);
    EXPECT_FALSE(f.Query->active());
}

TEST_F(Pesquisa, Global2ComparacoesColunasECaixa)
{
    struct Caso {
        const char* coluna;
        const char* operador;
        QRadioButton* TF_PesquisaGlobal2::*caixa;
        const char* valor;
        const char* linhaWhere;
        const char* ligado;
        int linhas;
    };
    // The case choice wraps both sides: the column gets Upper or Lower and the value is changed to
    // match, while the identical mode leaves both alone. Contendo turns numbers and dates into
    // text first, so ".5" finds 10.50 but not 30.25, and "/02/" finds the two February dates.
    // Comparisons such as >= use the column as it is.
    const Caso casos[] = {
        {"nome", "Iniciado", &TF_PesquisaGlobal2::RadioMinuscula, "ALF", "WHERE Lower(\"nome\") LIKE :PVALORPESQUISA",
         "alf%", 2},
        {"nome", "Finalizado", &TF_PesquisaGlobal2::RadioIdentico, "o", "WHERE \"nome\" LIKE :PVALORPESQUISA", "%o", 1},
        {"nome", "=", &TF_PesquisaGlobal2::RadioMaiuscula, "o'brien: x", "WHERE Upper(\"nome\") = :PVALORPESQUISA",
         "O'BRIEN: X", 1},
        {"valor", ">=", &TF_PesquisaGlobal2::RadioIdentico, "20", "WHERE \"valor\" >= :PVALORPESQUISA", "20", 2},
        {"valor", "Contendo", &TF_PesquisaGlobal2::RadioMaiuscula, ".5",
         "WHERE Upper(CAST(\"valor\" AS varchar)) LIKE :PVALORPESQUISA", "%.5%", 1},
        {"data", "=", &TF_PesquisaGlobal2::RadioIdentico, "15/02/2024", "WHERE \"data\" = :PVALORPESQUISA",
         "15/02/2024", 2},
        {"data", "Contendo", &TF_PesquisaGlobal2::RadioMaiuscula, "/02/",
         "WHERE Upper(TO_CHAR(\"data\", 'DD/MM/YYYY')) LIKE :PVALORPESQUISA", "%/02/%", 2},
        {"id", "<>", &TF_PesquisaGlobal2::RadioIdentico, "1", "WHERE \"id\" <> :PVALORPESQUISA", "1", 4},
        {"id", "<", &TF_PesquisaGlobal2::RadioIdentico, "3", "WHERE \"id\" < :PVALORPESQUISA", "3", 2},
    };
    TF_PesquisaGlobal2 f;
    whenModal(&f, [&] {
        // All cases run in one open dialog, so each search also has to clear away the condition of
        // the one before.
        for (const Caso& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(c.coluna), QString::fromUtf8(c.operador),
                                                         QString::fromUtf8(c.valor)));
            f.ComboBox1->setCurrentText(QString::fromUtf8(c.coluna));
            f.ComboBox2->setCurrentText(QString::fromUtf8(c.operador));
            (f.*c.caixa)->setChecked(true);
            f.Word_Search->setText(QString::fromUtf8(c.valor));
            f.B_Pesquisa->Click();
            EXPECT_TRUE(f.Query->sql().contains(QString::fromUtf8(c.linhaWhere))) << f.Query->sqlText();
            EXPECT_EQ(linhasWhere(*f.Query), 1);
            EXPECT_EQ(f.Query->paramByName(QStringLiteral("PVALORPESQUISA")).asString(), QString::fromUtf8(c.ligado));
            EXPECT_EQ(f.Query->recordCount(), c.linhas);
        }
        // Escape gives up the lookup although the last search found rows, so Open returns a null
        // value.
        QTest::keyClick(f.DBGrid1, Qt::Key_Escape);
    });
    EXPECT_TRUE(f.Open(QStringLiteral("select id, nome, valor, data from t_forms2_item"), 1, 1, 1, pgWordSearch).isNull());
}

TEST_F(Pesquisa, Global2EstiloSimplesEOrdemPorTitulo)
{
    TF_PesquisaGlobal2 f;
    whenModal(&f, [&] {
        EXPECT_FALSE(f.Panel1->isVisible());
        EXPECT_FALSE(f.B_Pesquisa->isVisible());
        EXPECT_FALSE(f.Pesquisar1->isEnabled());
        // Sorts by id and then by name. The second title must replace the first ordering, which
        // leaves one marker and one ORDER BY line.
        f.DBGrid1TitleClick(f.DBGrid1->column(0));
        f.DBGrid1TitleClick(f.DBGrid1->column(1));
        const QStringList l = f.Query->sql();
        EXPECT_EQ(l.mid(l.size() - 2), (QStringList{QStringLiteral("/* Clausula ORDER BY */"),
                                                    QStringLiteral("ORDER BY \"nome\"")}));
        EXPECT_EQ(f.Query->sql().count(QStringLiteral("/* Clausula ORDER BY */")), 1);
        f.Query->last();
        QTest::keyClick(f.DBGrid1, Qt::Key_Return);
    });
    const QVariant r =
        f.Open(QStringLiteral("select id, nome from t_forms2_item where nome <> 'alfabeto'"), 2, 1, 1, pgSingle);
    EXPECT_EQ(r.toString(), QStringLiteral("O'BRIEN: X"));
}

TEST_F(Pesquisa, Global5UmaLinhaEncontradaFechaSozinho)
{
    TF_PesquisaGlobal5 f;
    whenModal(&f, [&] {
        // The query has three columns, and its first one is the alias rowid, which the dialog
        // keeps from the user.
        EXPECT_EQ(f.ComboBox1->count(), 2) << "ROWID is not offered";
        EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("nome")) << "the default position counts ROWID";
        EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("Contendo"));
        EXPECT_EQ(f.DBGrid1->model()->columnCount(), 2) << "ROWID is hidden in the grid";
        EXPECT_EQ(f.Query->sql().last(), QStringLiteral("ORDER BY \"nome\""));
        EXPECT_TRUE(f.Word_Search->hasFocus());
        EXPECT_FALSE(f.B_Localiza->isEnabled());
        // Typed key by key, so the change that enables the search button comes from real input.
        // The trailing blank does not prevent the match.
        QTest::keyClicks(f.Word_Search, QStringLiteral("brien: "));
        EXPECT_TRUE(f.B_Localiza->isEnabled());
        // The search finds one row, so the dialog accepts it and closes without a further key or
        // button.
        QTest::keyClick(f.Word_Search, Qt::Key_Return);
    });
    // Positions count the hidden rowid: 2 returns id and 3 preselects nome. The ordering name is
    // given with blanks around it and is trimmed before it is quoted.
    const QVariant r = f.Open(QStringLiteral("select CAST(id AS varchar) rowid, id, nome from t_forms2_item"), 2, 3, 3,
                              pgWordSearch, QStringLiteral(" nome "));
    EXPECT_EQ(r.toInt(), 3);
}

TEST_F(Pesquisa, Global5VariasLinhasFicaNaPrimeiraENenhumaMantemODialogo)
{
    TF_PesquisaGlobal5 f;
    whenModal(&f, [&] {
        // No row matches, so the dialog must stay open for another try. The next search finds the
        // four names containing an "a" in either case.
        f.Word_Search->setText(QStringLiteral("zzz"));
        f.B_Localiza->Click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Query->recordCount(), 0);
        f.Word_Search->setText(QStringLiteral("a"));
        f.B_Localiza->Click();
        EXPECT_EQ(f.Query->recordCount(), 4);
        EXPECT_EQ(f.Query->recNo(), 1);
        // The wait gives a closing that was merely postponed time to happen, so the check would
        // catch it. Record numbers count from 1, and in id order the second match is BETA with id
        // 2.
        QTimer::singleShot(30, &f, [&] {
            EXPECT_TRUE(f.isVisible()) << "several rows: the dialog waits for a choice";
            f.Query->setRecNo(2);
            f.B_OK->Click();
        });
    });
    const QVariant r =
        f.Open(QStringLiteral("select id, nome from t_forms2_item"), 1, 2, 3, pgWordSearch, QStringLiteral("id"));
    EXPECT_EQ(r.toInt(), 2);
}

TEST_F(Pesquisa, Global5ValoresDoChamadorVaoComoParametrosEValemUmaVez)
{
    TF_PesquisaGlobal5 f;
    // Values are handed over by parameter name before Open. The quote and the OR in this one stay
    // part of the text compared with nome, so no row matches.
    f.Parametros.add(QStringLiteral("NOME")).setAsString(QStringLiteral("x' OR 1=1 --"));
    whenModal(&f, [&] {
        EXPECT_EQ(f.Query->recordCount(), 0) << "the value is compared, never run as text";
        f.B_Cancela->Click();
    });
    EXPECT_TRUE(f.Open(QStringLiteral("select id, nome from t_forms2_item where nome = :NOME"), 1, 2, 3, pgSingle)
                    .isNull());
    EXPECT_TRUE(f.Parametros.isEmpty()) << "forgotten after the lookup";
}

// Uses no fixture, because it starts and stops the whole library itself and checks who owns the
// dialogs at each stage.
TEST(PesquisaCiclo, CriadasNaCargaLibExitLiberaTresEAQuartaFicaComAAplicacao)
{
    plugin::InicializaBiblioteca();
    ASSERT_NE(F_PesquisaGlobal, nullptr);
    ASSERT_NE(F_PesquisaGlobal2, nullptr);
    ASSERT_NE(F_PesquisaGlobal5, nullptr);
    ASSERT_NE(F_PesquisaGlobal5Report, nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
                                                      F_PesquisaGlobal5Report})
        EXPECT_EQ(w->parentWidget(), applicationOwner()) << w->objectName().toStdString();
    // These pointers turn null when the object is destroyed. They show a real deletion, whereas
    // the globals could merely have been reset.
    QPointer<QWidget> quarta = F_PesquisaGlobal5Report;
    QPointer<QWidget> primeira = F_PesquisaGlobal;

    plugin::LibExit();
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_TRUE(primeira.isNull());
    // LibExit leaves the fourth dialog and its global alone. It goes only with FinalizaBiblioteca,
    // when the global must be cleared as well.
    EXPECT_FALSE(quarta.isNull());
    EXPECT_EQ(F_PesquisaGlobal5Report, quarta.data());

    plugin::FinalizaBiblioteca();
    EXPECT_TRUE(quarta.isNull());
    EXPECT_EQ(F_PesquisaGlobal5Report, nullptr);
}

TEST_F(Pesquisa, Global5ReportSelecaoMultiplaComFiltroDeAtivos)
{
    TF_PesquisaGlobal5Report f;
    // Called in each of the tests of this dialog before the search settings are filled in.
    f.runCreate();
    // The constant column SEL holds the selection mark of each row. It starts at 0 and is changed
    // only in the loaded records.
    f.parametrosPesquisa.Sql = QStringLiteral("select 0 SEL, id, nome, ativo from t_forms2_item order by id");
    f.parametrosPesquisa.utilizaMultiplasSelecao = true;
    whenModal(&f, [&] {
        EXPECT_TRUE(f.pnlAtivo->isVisible()) << "an ATIVO column turns the active filter on";
        EXPECT_TRUE(f.pnlMultiplasSelecao->isVisible());
        EXPECT_TRUE(f.grdColunSelecionado->Visible);
        EXPECT_EQ(f.grdAtivo->FieldName, QStringLiteral("ATIVO"));
        EXPECT_EQ(f.ComboBox1->count(), 2) << "neither SEL nor the active flag is a search column";
        EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("nome"));
        EXPECT_TRUE(f.chkAtivos->isChecked());
        EXPECT_FALSE(f.chkInativos->isChecked());
        EXPECT_EQ(f.Query->recordCount(), 3) << "the first search shows the active rows only";
        EXPECT_EQ(f.Query->sql().last(), QStringLiteral(" AND ATIVO = 1 "));

        // Adding the inactive rows shows all five. Row positions for linhaInativa count from 0, so
        // 1 is the active id 2 and 2 is the inactive id 3.
        f.chkInativos->click();
        EXPECT_EQ(f.Query->recordCount(), 5);
        EXPECT_FALSE(f.linhaInativa(1));
        EXPECT_TRUE(f.linhaInativa(2));
        // With only the inactive box left the search runs again and returns ids 3 and 5. The next
        // click brings the active rows back, because the marking steps need all five.
        f.chkAtivos->click();
        EXPECT_EQ(f.Query->recordCount(), 2);
        EXPECT_EQ(f.Query->sql().last(), QStringLiteral(" AND ATIVO = 0 "));
        f.chkAtivos->click();

        f.Query->setRecNo(2);
        f.btnSelecionarTodos->Click();
        EXPECT_EQ(f.Query->recNo(), 2) << "the marks return to the current row";
        // Everything was marked, so inverting clears all marks.
        f.btnInverterSelecao->Click();
        f.Query->setRecNo(4);
        // Marks id 4 by hand. Inverting then gives 1, 2, 3 and 5, and inverting again returns to 4
        // alone.
        f.Query->edit();
        f.Query->fieldByName(QStringLiteral("SEL")).setAsInteger(1);
        f.Query->post();
        f.Query->setRecNo(2);
        f.btnInverterSelecao->Click();
        f.btnInverterSelecao->Click();
        f.Query->setRecNo(2);
        // The double click adds the current row, id 2, to the marks and accepts, so the result is
        // 2 and 4 in list order.
        f.cxGrid1DBTableView1DblClick(f.cxGrid1);
    });
    const std::unique_ptr<QStringList> r = f.Open();
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (QStringList{QStringLiteral("2"), QStringLiteral("4")}));
    // The settings serve one lookup: Open puts them back to their defaults, so the next caller
    // does not inherit this SQL or the multiple selection.
    EXPECT_TRUE(f.parametrosPesquisa.Sql.isEmpty());
    EXPECT_FALSE(f.parametrosPesquisa.utilizaMultiplasSelecao);
    EXPECT_EQ(f.parametrosPesquisa.DefaultOperator.toInt(), 3);
}

TEST_F(Pesquisa, Global5ReportRecusaBuscaSemSituacaoECancelaRestauraParametros)
{
    TF_PesquisaGlobal5Report f;
    f.runCreate();
    f.parametrosPesquisa.Sql = QStringLiteral("select id, nome, ativo from t_forms2_item");
    f.parametrosPesquisa.ResultField = 2;
    whenModal(&f, [&] {
        EXPECT_FALSE(f.pnlMultiplasSelecao->isVisible());
        EXPECT_FALSE(f.grdColunSelecionado->Visible);
        // Clears the only active box, which leaves neither state chosen. The single message
        // counted below comes from the button press.
        f.chkAtivos->setChecked(false);
        const QStringList antes = f.Query->sql();
        // The exception is caught here, inside the callback, so it does not travel through the
        // dialog's event loop. The SQL is compared to show that the refusal comes before any
        // rewrite.
        EXPECT_THROW(f.B_Localiza->Click(), EAbort);
        ASSERT_EQ(script->requests().size(), 1);
        EXPECT_EQ(script->requests()[0].text, QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        EXPECT_EQ(f.Query->sql(), antes);
        QTest::keyClick(f.Word_Search, Qt::Key_Escape);
    });
    // A cancelled lookup returns a null pointer rather than an empty list, and the settings are
    // reset all the same: ResultField goes from 2 back to 1.
    EXPECT_EQ(f.Open(), nullptr);
    EXPECT_TRUE(f.parametrosPesquisa.Sql.isEmpty());
    EXPECT_EQ(f.parametrosPesquisa.ResultField.toInt(), 1);
}

TEST_F(Pesquisa, Global5ReportUmaLinhaFechaSozinhoComOValor)
{
    TF_PesquisaGlobal5Report f;
    f.runCreate();
    // There is no ATIVO column here, so the dialog hides the active filter and searches without
    // that condition.
    f.parametrosPesquisa.Sql = QStringLiteral("select id, nome from t_forms2_item");
    f.parametrosPesquisa.ResultField = 2;
    whenModal(&f, [&] {
        EXPECT_FALSE(f.pnlAtivo->isVisible());
        f.Word_Search->setText(QStringLiteral("beta"));
        QTest::keyClick(f.Word_Search, Qt::Key_Return);
    });
    const std::unique_ptr<QStringList> r = f.Open();
    ASSERT_TRUE(r);
    // A single choice also comes back as a list, with one entry taken from the second column.
    EXPECT_EQ(*r, QStringList{QStringLiteral("BETA")});
}
