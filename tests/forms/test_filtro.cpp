/*
 * Tests the filter dialog, its text helpers and a list screen that uses it, against a table of
 * five rows. The dialog wraps the list's statement in an outer select, adds criterion, extra
 * condition and ordering, tries the result and returns it; on cancel it returns the current
 * statement, and a refused criterion shows a message and throws EAbort. The first tests call the
 * dialog directly, with or without showing it. The plain tests need only the text functions. The
 * last ones go through the list screen and check that it keeps its parameter, its former statement
 * after a refusal, and the state of the session.
 */
#include "forms/C_EntryGrid2.h"
#include "forms/C_FiltroGlobal.h"
#include "platform/ui/datasource.h"
#include "tests/forms/formsfixture.h"
#include "tests/platform/ui/guitest.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace skorv::test {
/// Fails the running test and rejects any modal window still open after some
/// seconds, so that a dialog the test did not close cannot hang the program.
std::unique_ptr<QTimer> redeDeSeguranca();
} // namespace skorv::test

using namespace skorv;
using namespace skorv::ui;
using skorv::test::whenModal;

namespace {

// The closing line break belongs to the text and reappears inside the parentheses of every wrapped
// statement. The parameter shows whether a filter keeps the list's own values: 1 lets all five
// rows through, 2 leaves four.
const QString BaseItens = QStringLiteral("select id, nome, valor, data, ativo from t_forms2_item where id >= :pmin\n");

class Filtro : public skorv::test::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // The rows are chosen for their edge cases. Row 3 has a quote and a colon, which is also
        // how a parameter starts in these statements; row 4 has no date; rows 2 and 5 share a
        // date, which tells a strict comparison from an inclusive one.
        test::execOrDie(conn, QStringLiteral(
                                  "DROP TABLE IF EXISTS t_forms2_item; "
                                  "CREATE TABLE t_forms2_item (id integer PRIMARY KEY, nome varchar(40), "
                                  "valor numeric(12,2), data date, ativo integer); "
                                  "INSERT INTO t_forms2_item VALUES (1, 'ALFA', 10.50, '2024-01-01', 1), "
                                  "(2, 'BETA', 20.00, '2024-02-15', 1), (3, 'O''BRIEN: X', 30.25, '2024-03-10', 0), "
                                  "(4, 'GAMA', 5.00, NULL, 1), (5, 'alfabeto', 7.00, '2024-02-15', 0)"));
        forms::RegistraFiltroGlobal();
        lista.setSqlText(BaseItens);
        // The parameter comes from the statement text, so the text is set before it, and its value
        // before the list opens.
        lista.paramByName(QStringLiteral("pmin")).setAsInteger(1);
        lista.open();
        rede = test::redeDeSeguranca();
    }
    void TearDown() override
    {
        // The guard timer goes first, so it cannot fire while the events still waiting are
        // handled. Windows that are visible after that were left open by the test and are reported
        // by name.
        rede.reset();
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << "left open: " << w->objectName();
        FormsTest::TearDown();
    }

    /// Rows of a statement run with the list's parameter.
    int linhas(const QString& sql)
    {
        db::Query q;
        q.setSqlText(sql);
        // A statement without the parameter is accepted too, as findParam then gives null and
        // nothing is set.
        if (db::Param* p = q.params().findParam(QStringLiteral("pmin")))
            p->setAsInteger(1);
        q.open();
        return q.recordCount();
    }

    db::Query lista;
    // Held by the fixture so that the timer lives for the whole test, not just for SetUp.
    std::unique_ptr<QTimer> rede;
};

// A small list screen with a query of its own. Its parameter is 2, unlike the fixture's 1, so it
// starts with rows 2 to 5. The constructor does not open the query; the tests expect it to be
// active after show.
struct ListaFiltrada : TF_EntryGrid2 {
    db::Query Q_Lista;
    ListaFiltrada()
    {
        setWindowTitle(QStringLiteral("Itens"));
        Q_Lista.setParent(this);
        Q_Lista.setSqlText(BaseItens);
        Q_Lista.paramByName(QStringLiteral("pmin")).setAsInteger(2);
        MainTable = &Q_Lista;
        Grid = new DBGrid(QStringLiteral("DBGrid1"), this);
        Grid->addColumn(QStringLiteral("ID"), QStringLiteral("Código"), 80);
        Grid->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 250);
        Grid->setDataSource(new DataSource(QStringLiteral("DS_Lista"), this, &Q_Lista));
        Grid->OnTitleClick = [this](GridColumn* c) { OnCliqueTitulo(c); };
    }
};

} // namespace

// Each criterion is trimmed and put in its own parentheses, so an OR inside it cannot reach past
// the AND that joins the extra condition. For id > 1 with ativo = 1 only rows 2 and 4 remain.
TEST_F(Filtro, TextoDoComandoPorCriterioCondicaoExtraEOrdem)
{
    const QString base = lista.sqlText();
    const QString inicio = QStringLiteral("SELECT * FROM ( ") + base + QStringLiteral(") X");
    struct Caso {
        const char* criterio;
        const char* extra;
        const char* ordem;
        QString esperado;
        int linhas;
    };
    // In the order text an item with a space is quoted as a whole, direction included. The
    // statement needs the quotes around the column alone, so "data desc" becomes "data" desc,
    // while valor goes through as it is.
    const Caso casos[] = {
        {"", "", "", inicio, 5},
        {" nome = 'BETA' ", "", "", inicio + QStringLiteral(" where (nome = 'BETA')"), 1},
        {"id > 1", " ativo = 1 ", "", inicio + QStringLiteral(" where (id > 1) AND (ativo = 1)"), 2},
        {"", "ativo = 1", "", inicio + QStringLiteral(" where (ativo = 1)"), 3},
        {"", "", "\"data desc\",valor",
         inicio + QStringLiteral("/* Clausula ORDER BY */ order by \"data\" desc,valor"), 5},
        {"ativo = 0", "", "valor,\"data desc\"",
         inicio + QStringLiteral(" where (ativo = 0)/* Clausula ORDER BY */ order by valor,\"data\" desc"), 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        // A new dialog for each case, so no criterion or ordering is carried over from the one
        // before.
        TF_FiltroGlobal f;
        f.SQL_MAINTABLE = base;
        f.CONDICAO_EXTRA = QString::fromUtf8(c.extra);
        f.MemoWhere->setPlainText(QString::fromUtf8(c.criterio));
        f.defineOrdem(QString::fromUtf8(c.ordem));
        // With true the dialog builds and tries the statement without being shown; with false it
        // opens and waits for the user.
        const QString r = f.Filtro(lista, true);
        EXPECT_EQ(r, c.esperado);
        EXPECT_EQ(linhas(r), c.linhas);
        EXPECT_TRUE(f.Query1->sqlText().contains(QStringLiteral("1 = 0"))) << "the statement is tried without rows";
        // The returned text still contains :pmin, so the dialog also hands over the parameter's
        // name and value for whoever runs it.
        ASSERT_EQ(f.ParametersCount, 1);
        EXPECT_EQ(f.ParametersValues[0].name, QStringLiteral("pmin"));
        EXPECT_EQ(f.ParametersValues[0].value.toInt(), 1);
    }
    EXPECT_TRUE(script->requests().isEmpty());
}

TEST_F(Filtro, OrdemPelaTelaECriterioRecusadoMantemODialogo)
{
    TF_FiltroGlobal f;
    f.SQL_MAINTABLE = lista.sqlText();
    // Starts with id in the ordering, which is why the list of available fields below lacks it.
    f.defineOrdem(QStringLiteral("\"id\""));
    whenModal(&f, [&] {
        QStringList disponiveis;
        for (int i = 0; i < f.ListFieldOrder->count(); ++i)
            disponiveis << f.ListFieldOrder->item(i)->text();
        EXPECT_EQ(disponiveis, (QStringList{QStringLiteral("ativo"), QStringLiteral("data"), QStringLiteral("nome"),
                                            QStringLiteral("valor")}))
            << "a field already in the ordering is not offered";
        f.ListFieldOrderSelect->setCurrentRow(0);
        f.B_Remove->Click();
        f.ListFieldOrder->setCurrentItem(f.ListFieldOrder->findItems(QStringLiteral("data"), Qt::MatchExactly)[0]);
        // The box is read when B_adiciona is clicked, so it is set before each field: on for data,
        // off for valor.
        f.ckDesc->setChecked(true);
        f.B_adiciona->Click();
        f.ListFieldOrder->setCurrentItem(f.ListFieldOrder->findItems(QStringLiteral("valor"), Qt::MatchExactly)[0]);
        f.ckDesc->setChecked(false);
        f.B_adiciona->Click();
        EXPECT_EQ(f.ordemComoTexto(), QStringLiteral("\"data desc\",valor"));

        f.MemoWhere->setPlainText(QStringLiteral("nome = = 1"));
        // The trial fails on the doubled equals sign. The exception leaves the click handler after
        // the message was shown, and the dialog must stay open with its text.
        EXPECT_THROW(f.B_OK->Click(), EAbort);
        ASSERT_EQ(script->requests().size(), 1);
        const QString prefixo =
            QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r");
        EXPECT_TRUE(script->requests()[0].text.startsWith(prefixo));
        EXPECT_GT(script->requests()[0].text.size(), prefixo.size()) << "the database's own message follows";
        EXPECT_EQ(script->requests()[0].icon, MessageIcon::Error);
        // The correction comes from a later timer tick, which shows that the dialog really went on
        // running after the refusal. Its semicolon stands inside a literal and must be accepted.
        QTimer::singleShot(30, &f, [&] {
            EXPECT_TRUE(f.isVisible());
            f.MemoWhere->setPlainText(QStringLiteral("nome <> 'a;b'"));
            f.B_OK->Click();
        });
    });
    // All the steps above run inside this call, which returns after the second, accepted OK.
    const QString r = f.Filtro(lista, false);
    EXPECT_TRUE(r.endsWith(QStringLiteral(" where (nome <> 'a;b')/* Clausula ORDER BY */ order by \"data\" desc,valor")))
        << r;
    EXPECT_EQ(f.ordemComoTexto(), QStringLiteral("\"data desc\",valor"));
}

TEST_F(Filtro, CancelarDevolveOComandoAtual)
{
    TF_FiltroGlobal f;
    f.SQL_MAINTABLE = lista.sqlText();
    whenModal(&f, [&] {
        f.MemoWhere->setPlainText(QStringLiteral("id = 1"));
        f.B_Cancela->Click();
    });
    // The typed criterion is dropped, and the statement comes back as it was, without even the
    // outer select.
    EXPECT_EQ(f.Filtro(lista, false), lista.sqlText());
}

TEST_F(Filtro, CriterioQueEncerraOComandoERecusado)
{
    TF_FiltroGlobal f;
    f.SQL_MAINTABLE = lista.sqlText();
    // The text closes the parenthesis of the where clause, ends the statement and adds another,
    // and its last part would match the parenthesis left over. It is refused for the semicolon
    // outside any literal, and the count of 5 shows that the delete did not run.
    f.MemoWhere->setPlainText(QStringLiteral("1 = 1); delete from t_forms2_item; select (1"));
    EXPECT_THROW(f.Filtro(lista, true), EAbort);
    ASSERT_EQ(script->requests().size(), 1);
    EXPECT_TRUE(script->requests()[0].text.startsWith(QStringLiteral("Erro no filtro!\r")));
    EXPECT_TRUE(script->requests()[0].text.contains(u';'));
    EXPECT_EQ(gravado(QStringLiteral("select count(*) from t_forms2_item")), QStringLiteral("5"));
}

// The function looks for a semicolon that PostgreSQL would take as the end of the statement, so it
// must skip literals, quoted names, comments and dollar-quoted text. It works on text alone and
// needs no fixture.
TEST(FiltroTexto, CriterioEncerraComando)
{
    // A lone carriage return ends a line comment, so a semicolon after it counts. Block comments
    // nest: the first closing mark ends only the inner one. In an E literal a backslash keeps the
    // next quote from closing it, in contrast to the doubled quote of a plain literal. $1 is a
    // parameter and opens no dollar quote, so the semicolon behind it counts.
    const struct {
        const char* criterio;
        bool encerra;
    } casos[] = {
        {"nome = 'a'", false},
        {"nome = 'a;b'", false},
        {"nome = 'it''s;'", false},
        {"\"co;luna\" = 1", false},
        {"x = 1 -- ; comentario", false},
        {"x = 1 -- comentario\r; drop table t", true},
        {"x = 1 -- comentario\r\n; drop table t", true},
        {"x = 1 /* ; /* aninhado */ ; */", false},
        {"x = $$;$$", false},
        {"x = $tag$a;b$tag$", false},
        {"x = E'\\';'", false},
        {"x = 1; drop table t", true},
        {"x = 'a'; drop table t", true},
        {"x = 'it''s'; y", true},
        {"x = E'\\'' ; y", true},
        {"x = $1;", true},
        {";", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.criterio);
        EXPECT_EQ(forms::criterioEncerraComando(QString::fromUtf8(c.criterio)), c.encerra);
    }
}

// Items holding a space, comma or quote are written in quotes, with inner quotes doubled: a"b
// becomes "a""b". Each row is checked in both directions, and an empty list matches an empty text.
TEST(FiltroTexto, CommaTextIdaEVolta)
{
    const struct {
        QStringList itens;
        const char* texto;
    } casos[] = {
        {{}, ""},
        {{QStringLiteral("VALOR")}, "VALOR"},
        {{QStringLiteral("VALOR"), QStringLiteral("DATA desc")}, "VALOR,\"DATA desc\""},
        {{QStringLiteral("a\"b"), QStringLiteral("c,d")}, "\"a\"\"b\",\"c,d\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(forms::paraCommaText(c.itens), QString::fromUtf8(c.texto));
        EXPECT_EQ(forms::deCommaText(QString::fromUtf8(c.texto)), c.itens);
    }
    // These forms are only read. Needless quotes are dropped, and a space separates items just as
    // a comma does, which is why "DATA desc" has to be quoted when written.
    EXPECT_EQ(forms::deCommaText(QStringLiteral("\"nome\"")), QStringList{QStringLiteral("nome")});
    EXPECT_EQ(forms::deCommaText(QStringLiteral("a b, c")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST_F(Filtro, BotoesDeOperadorMontamOCriterio)
{
    TF_FiltroGlobal f;
    f.SQL_MAINTABLE = lista.sqlText();
    f.MemoWhere->setPlainText(QStringLiteral("ativo = 1"));
    // Picks a field by its exact name. The name must be in the list, since the first match is
    // taken without a check.
    auto campo = [&](const char* nome) {
        f.ListFieldWhere->setCurrentItem(f.ListFieldWhere->findItems(QString::fromLatin1(nome), Qt::MatchExactly)[0]);
    };
    whenModal(&f, [&] {
        f.SpeedButton1->Click();
        EXPECT_TRUE(f.MemoWhere->toPlainText().isEmpty());
        f.SpeedButton2->Click();
        EXPECT_EQ(f.MemoWhere->toPlainText(), QStringLiteral("ativo = 1")) << "Restaurar brings back the text shown at first";
        f.SpeedButton1->Click();

        // No field is selected yet. The value is asked for first and the complaint about the field
        // comes second, hence two requests, and the criterion stays empty.
        script->answer(mrOk, QStringLiteral("1"));
        f.SpeedButton3->Click();
        ASSERT_EQ(script->requests().size(), 2);
        EXPECT_EQ(script->requests()[1].text, QStringLiteral("Selecione um campo disponível!"));
        EXPECT_THROW(f.ExpressaoLike(2), Exception);
        EXPECT_TRUE(f.MemoWhere->toPlainText().isEmpty());

        campo("nome");
        // The quote in the value has to be doubled in the literal, giving 'O''BRIEN: X'.
        script->answer(mrOk, QStringLiteral("O'BRIEN: X"));
        f.SpeedButton3->Click();
        EXPECT_EQ(script->requests().last().caption, QStringLiteral("Valor igual a"));
        f.SpeedButton8->Click();
        campo("data");
        script->answer(mrOk, QStringLiteral("15/02/2024"));
        f.SpeedButton16->Click();
        f.SpeedButton8->Click();
        campo("valor");
        // The spaces around the 1 are trimmed, and the numeric column is cast to text so that like
        // can compare it, giving like '1%'.
        script->answer(mrOk, QStringLiteral(" 1 "));
        f.SpeedButton7->Click();
        EXPECT_EQ(script->requests().last().caption, QStringLiteral("Iniciado por"));
        f.SpeedButton8->Click();
        f.SpeedButton4->Click();
        campo("id");
        // The two answers are taken in order as the lower and upper bound of BETWEEN.
        script->answer(mrOk, QStringLiteral("2"));
        script->answer(mrOk, QStringLiteral("4"));
        f.SpeedButton12->Click();
        f.SpeedButton5->Click();
        // An empty value adds nothing: the expected text ends with the closing parenthesis from
        // the button before.
        script->answer(mrOk, QString());
        f.SpeedButton6->Click();
        EXPECT_EQ(f.MemoWhere->toPlainText(),
                  QStringLiteral(" \"nome\" = 'O''BRIEN: X' OR  \"data\" > TO_DATE('15/02/2024', 'DD-MM-YYYY') OR "
                                 " CAST(\"valor\" AS varchar) like '1%' OR  (  \"id\" BETWEEN 2 AND 4 ) "));

        const QString antes = f.MemoWhere->toPlainText();
        campo("data");
        // February has no 31st day, so the value is refused before the criterion is touched.
        script->answer(mrOk, QStringLiteral("31/02/2024"));
        EXPECT_THROW(f.SpeedButton15->Click(), EAbort);
        EXPECT_EQ(script->requests().last().text, QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"));
        EXPECT_EQ(f.MemoWhere->toPlainText(), antes);
        f.B_OK->Click();
    });
    const QString r = f.Filtro(lista, false);
    // Row 3 matches by name and by date, row 1 because 10.50 starts with 1, and rows 2 to 4 by the
    // id range. Row 5 stays out: its date equals 15/02/2024 and is not later, and 7.00 does not
    // start with 1. That leaves 4.
    EXPECT_EQ(linhas(r), 4);
}

TEST_F(Filtro, TelaDeListaFiltraMantendoParametrosEAplicaFiltroRecusado)
{
    ListaFiltrada f;
    f.show();
    ASSERT_TRUE(f.Q_Lista.active());
    EXPECT_EQ(f.Q_Lista.recordCount(), 4);
    // The dialog exists only once the filter command runs.
    QTimer::singleShot(0, &f, [&] {
        ASSERT_NE(F_FiltroGlobal, nullptr);
        whenModal(F_FiltroGlobal, [&] {
            F_FiltroGlobal->MemoWhere->setPlainText(QStringLiteral("nome <> 'BETA'"));
            F_FiltroGlobal->B_OK->Click();
        });
    });
    // Click does not return until the dialog closes, so the steps that close it had to be
    // scheduled beforehand.
    f.B_Filtro->Click();
    EXPECT_EQ(F_FiltroGlobal, nullptr) << "the dialog lives for one filter";
    EXPECT_EQ(f.ULTIMO_CRITERIO_Filtro, QStringLiteral("nome <> 'BETA'"));
    // Of rows 2 to 5 only BETA is removed, which leaves 3. Had the parameter gone back to 1, row 1
    // would make it 4.
    EXPECT_EQ(f.Q_Lista.recordCount(), 3) << "the list's own parameter keeps its value";
    EXPECT_EQ(f.Q_Lista.paramByName(QStringLiteral("pmin")).asInteger(), 2);

    const QString filtrado = f.Q_Lista.sqlText();
    // The broken condition is tried before anything is stored, so the statement of the last good
    // filter and the empty extra condition both survive.
    EXPECT_THROW(f.AplicaFiltro(QStringLiteral("ativo = = 1")), EAbort);
    ASSERT_EQ(script->requests().size(), 1);
    EXPECT_TRUE(script->requests()[0].text.startsWith(QStringLiteral("Erro no filtro!\r")));
    EXPECT_EQ(f.Q_Lista.sqlText(), filtrado);
    EXPECT_TRUE(f.ULTIMA_CONDICAO_EXTRA.isEmpty());

    f.AplicaFiltro(QStringLiteral("ativo = 1"));
    EXPECT_EQ(f.ULTIMA_CONDICAO_EXTRA, QStringLiteral("ativo = 1"));
    // Only row 4 has id from 2 up, a name other than BETA and ativo = 1.
    EXPECT_EQ(f.Q_Lista.recordCount(), 1) << "criterion and extra condition together";
    f.close();
}

// A free criterion runs read only, under a savepoint of the host's open
// transaction or in a transaction of its own, rolled back once the rows are
// read: whatever it calls, the shared session and the sequences stay as they
// were, in the dialog's trial, when the list applies it and whenever the list
// reads it again (sorted by a column title, refreshed after an edit, closed
// and opened). One that fails on the rows leaves the list as it was, with the
// database's reason.
TEST_F(Filtro, CriterioHostilNaoMudaASessaoNemAsSequencias)
{
    // A new sequence reads 1 and false until nextval is first called. PostgreSQL does not undo
    // nextval on rollback, so this pair would reveal even one call, and the sequence need not be
    // created again for each case.
    test::execOrDie(conn, QStringLiteral("DROP SEQUENCE IF EXISTS t_forms2_seq; CREATE SEQUENCE t_forms2_seq"));
    // motivo is a piece of the expected message and linhas the row count afterwards; a refused
    // criterion leaves all 4. set_config returns the value it sets, so the second case is true for
    // every row, while the last is never null there and only drops BETA, leaving 3. The criteria
    // with an extra parenthesis close the where clause early yet still form a valid statement.
    const struct Caso {
        const char* criterio;
        bool recusado;
        const char* motivo;
        int linhas;
    } casos[] = {
        {"nextval('t_forms2_seq') > 0", true, "read-only transaction", 4},
        {"set_config('teste.filtro', 'mudou', false) = 'mudou'", false, "", 4},
        {"id = 0) or (nextval('t_forms2_seq') > 0", true, "read-only transaction", 4},
        {"id = 0 -- comentario\r) or (nextval('t_forms2_seq') > 0", true, "read-only transaction", 4},
        {"id = 0 --\r; select nextval('t_forms2_seq')", true, ";", 4},
        {"nome <> 'BETA' or set_config('teste.filtro', 'mudou', false) is null", false, "", 3},
    };
    for (const bool transacaoDoHost : {false, true}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(QString::fromUtf8(c.criterio).toStdString() + (transacaoDoHost ? " (host transaction)" : ""));
            script->clear();
            // The uncommitted DELTA marks the host's work: undoing the criterion's effects must
            // not undo it. The new name does not alter the row counts, as it still differs from
            // BETA.
            if (transacaoDoHost)
                test::execOrDie(conn, QStringLiteral("BEGIN; UPDATE t_forms2_item SET nome = 'DELTA' WHERE id = 4"));
            ListaFiltrada f;
            f.show();
            QTimer::singleShot(0, &f, [&] {
                ASSERT_NE(F_FiltroGlobal, nullptr);
                whenModal(F_FiltroGlobal, [&] {
                    F_FiltroGlobal->MemoWhere->setPlainText(QString::fromUtf8(c.criterio));
                    try {
                        F_FiltroGlobal->B_OK->Click();
                    } catch (const EAbort&) {
                        // Refused in the trial: the dialog stays open until cancelled.
                        F_FiltroGlobal->B_Cancela->Click();
                    }
                });
            });
            try {
                f.B_Filtro->Click();
            } catch (const EAbort&) {
                // The refusal after its message; the button's guard would swallow it.
            }

            EXPECT_EQ(!script->requests().isEmpty(), c.recusado) << errors.join(u'\n').toStdString();
            if (c.recusado && !script->requests().isEmpty()) {
                EXPECT_TRUE(script->requests()[0].text.startsWith(QStringLiteral("Erro no filtro!\r")));
                EXPECT_TRUE(script->requests()[0].text.contains(QString::fromUtf8(c.motivo)))
                    << script->requests()[0].text.toStdString();
                EXPECT_TRUE(f.ULTIMO_CRITERIO_Filtro.isEmpty());
            }
            // Only an accepted criterion reaches the list, so only then are its reads done under a
            // rollback.
            EXPECT_EQ(f.Q_Lista.readsRolledBack(), !c.recusado) << "a list without a criterion reads as before";

            // The readings run one after another on the same open list, each of which runs the
            // criterion anew or could. The first does nothing, so the state right after filtering
            // is checked as well. The title clicks use the second column, NOME.
            const struct {
                const char* nome;
                std::function<void()> le;
            } leituras[] = {
                {"filter", [] {}},
                {"title click", [&] { f.OnCliqueTitulo(f.Grid->Columns()[1]); }},
                {"title click again", [&] { f.OnCliqueTitulo(f.Grid->Columns()[1]); }},
                {"refresh", [&] { f.Q_Lista.refresh(); }},
                {"close and open", [&] {
                     f.Q_Lista.close();
                     f.Q_Lista.open();
                 }},
            };
            for (const auto& leitura : leituras) {
                SCOPED_TRACE(leitura.nome);
                leitura.le();
                EXPECT_TRUE(f.Q_Lista.active());
                EXPECT_EQ(f.Q_Lista.recordCount(), c.linhas);
                EXPECT_EQ(test::scalar(conn, QStringLiteral("SELECT last_value || ' ' || is_called FROM t_forms2_seq")),
                          QStringLiteral("1 false"));
                // The true argument makes a setting that was never defined come back as null
                // instead of raising an error.
                EXPECT_EQ(test::scalar(conn, QStringLiteral("SELECT current_setting('teste.filtro', true)")),
                          QString());
                if (transacaoDoHost) {
                    // A statement that failed outside a savepoint would leave the connection in
                    // the error state, not in this one, and the next query for DELTA would be
                    // refused.
                    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_INTRANS) << "the host's transaction stays open";
                    EXPECT_EQ(test::scalar(conn, QStringLiteral("SELECT nome FROM t_forms2_item WHERE id = 4")),
                              QStringLiteral("DELTA"));
                } else {
                    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
                }
            }
            // Gives row 4 its name back and ends the transaction, so that the next case can begin
            // its own.
            if (transacaoDoHost)
                test::execOrDie(conn, QStringLiteral("ROLLBACK"));
            f.close();
        }
    }
}
