/*
 * Checks how the criteria dialog turns rows of connector, field, operator and values into SQL
 * lines of a list query, and when it leaves that query alone. A test typically puts rows into the
 * dialog's Q_Criterio, arms a callback that presses a button once the dialog is modal, and then
 * calls Filtro, which blocks until that press. Afterwards it compares the list's SQL text, its
 * parameters and the ids it returns. The last test goes through a grid screen instead, which opens
 * the dialog itself and keeps the criteria between uses.
 */
#include "forms/C_EntryGrid5.h"
#include "forms/C_FiltroGlobal2.h"
#include "platform/db/dberror.h"
#include "tests/forms/formsfixture.h"
#include "tests/platform/ui/guitest.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace skorv::test {
// The listing and lookup tests repeat this declaration by hand, so a change of signature has to be
// made in all three places.
std::unique_ptr<QTimer> redeDeSeguranca();
} // namespace skorv::test

using namespace skorv;
using namespace skorv::ui;
using skorv::test::whenModal;

namespace {

// Criteria land between the two marker comments, which must stay whole lines because the tests
// find them by exact match. The inner where sits in a subquery, so the filter can add its own
// WHERE outside it, and :pmin shows that a caller's parameter survives the rewrite.
const QStringList BaseLista{
    QStringLiteral("select * from (select id, nome, valor, data from t_forms2_item where id >= :pmin) b"),
    QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY id")};

// One criteria row, in UTF-8. The first row's conector is left out of the SQL, valor2 matters for
// ENTRE, and NULO needs neither value.
struct Criterio {
    const char* conector;
    const char* campo;
    const char* operador;
    const char* valor1;
    const char* valor2;
};

class Filtro2 : public skorv::test::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // The rows are picked to tell cases apart: id 3 has a quote and a colon in its name, id 4
        // has no date, id 5 is lower case and so shows case-sensitive matching, and ids 2 and 5
        // share a date.
        test::execOrDie(conn, QStringLiteral(
                                  "DROP TABLE IF EXISTS t_forms2_item; "
                                  "CREATE TABLE t_forms2_item (id integer PRIMARY KEY, nome varchar(40), "
                                  "valor numeric(12,2), data date, ativo integer); "
                                  "INSERT INTO t_forms2_item VALUES (1, 'ALFA', 10.50, '2024-01-01', 1), "
                                  "(2, 'BETA', 20.00, '2024-02-15', 1), (3, 'O''BRIEN: X', 30.25, '2024-03-10', 0), "
                                  "(4, 'GAMA', 5.00, NULL, 1), (5, 'alfabeto', 7.00, '2024-02-15', 0)"));
        forms::RegistraFiltroGlobal2();
        lista.setSql(BaseLista);
        // Must be set before opening: a bound of 1 keeps all five rows, while a null bound would
        // match none.
        lista.paramByName(QStringLiteral("pmin")).setAsInteger(1);
        lista.open();
        rede = test::redeDeSeguranca();
    }
    void TearDown() override
    {
        // The guard timer goes first, so that it cannot fire while the pending events run. The
        // check after them uses EXPECT, so the base tear-down still runs when a window was left
        // open.
        rede.reset();
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << "left open: " << w->objectName();
        FormsTest::TearDown();
    }

    static void acrescenta(db::DataSet& criterios, const Criterio& c)
    {
        // The row is posted at once, so the dialog finds a finished record and not one still being
        // inserted.
        criterios.append();
        criterios.fieldByName(QStringLiteral("CONECTOR")).setAsString(QString::fromUtf8(c.conector));
        criterios.fieldByName(QStringLiteral("CAMPO")).setAsString(QString::fromUtf8(c.campo));
        criterios.fieldByName(QStringLiteral("OPERADOR")).setAsString(QString::fromUtf8(c.operador));
        criterios.fieldByName(QStringLiteral("VALOR1")).setAsString(QString::fromUtf8(c.valor1));
        criterios.fieldByName(QStringLiteral("VALOR2")).setAsString(QString::fromUtf8(c.valor2));
        criterios.post();
    }

    /// Runs the dialog with these criteria and presses OK.
    void filtra(const QList<Criterio>& criterios, TF_FiltroGlobal2& f)
    {
        for (const Criterio& c : criterios)
            acrescenta(*f.Q_Criterio, c);
        // Has to be armed before Filtro is called, because control does not return here until the
        // dialog closes.
        whenModal(&f, [&] { f.B_OK->Click(); });
        f.Filtro(lista);
    }

    QList<int> ids()
    {
        // Walks the list's own cursor and leaves it at the end. The order is that of the SQL, so
        // expected ids are given in ascending order.
        QList<int> r;
        for (lista.first(); !lista.eof(); lista.next())
            r << int(lista.fieldByName(QStringLiteral("id")).asInteger());
        return r;
    }

    /// The lines between the criterion marker and the ordering marker.
    QStringList linhasDoCriterio() const
    {
        const QStringList l = lista.sql();
        const int w = int(l.indexOf(QStringLiteral("/* Clausula WHERE */")));
        const int o = int(l.indexOf(QStringLiteral("/* Clausula ORDER BY */")));
        // For one criterion the WHERE marker is at 1 and the ORDER BY marker at 4, so mid(2, 2)
        // yields the bare WHERE line and the criterion. Without the WHERE marker the result is
        // empty.
        return w < 0 ? QStringList() : l.mid(w + 1, o - w - 1);
    }

    db::Query lista;
    std::unique_ptr<QTimer> rede;
};

} // namespace

TEST_F(Filtro2, CadaValorViraUmParametroLigado)
{
    TF_FiltroGlobal2 f;
    // Values are typed with stray blanks to show that they are trimmed, also inside the comma
    // list. AND binds tighter than OR, so id 3 matches by name alone, while id 2 must meet the
    // value, date and id conditions together. Id 1 fails on its date.
    filtra({{"E", "nome", "CONTENDO", " BRIEN: X ", ""},
            {"OU", "valor", "ENTRE", "10", " 20 "},
            {"E", "data", "IGUAL", "15/02/2024", ""},
            {"E", "id", "DENTRO", " 1, 2 ,3", ""}},
           f);
    EXPECT_TRUE(f.OK);
    // Parameter numbers run on across the rows: one for the name, two for ENTRE, one for the date,
    // and one for each of the three ids, seven in all.
    EXPECT_EQ(linhasDoCriterio(),
              (QStringList{QStringLiteral("WHERE "), QStringLiteral("  \"nome\" LIKE :PCRITERIO_1"),
                           QStringLiteral("OR  \"valor\" BETWEEN :PCRITERIO_2 AND :PCRITERIO_3"),
                           QStringLiteral("AND  \"data\" = :PCRITERIO_4"),
                           QStringLiteral("AND  \"id\" IN (:PCRITERIO_5,:PCRITERIO_6,:PCRITERIO_7)")}));
    EXPECT_EQ(lista.sql().mid(lista.sql().size() - 2), BaseLista.mid(2)) << "the ordering part is kept";
    const db::Params& p = lista.params();
    EXPECT_EQ(p.byName(QStringLiteral("pmin")).asInteger(), 1);
    EXPECT_EQ(p.byName(QStringLiteral("PCRITERIO_1")).asString(), QStringLiteral("%BRIEN: X%"));
    EXPECT_EQ(p.byName(QStringLiteral("PCRITERIO_3")).asString(), QStringLiteral("20"));
    // The text goes in as a real date, so the comparison does not depend on how the server reads
    // day and month.
    EXPECT_EQ(p.byName(QStringLiteral("PCRITERIO_4")).dataType(), db::FieldType::Date);
    EXPECT_EQ(p.byName(QStringLiteral("PCRITERIO_4")).asDate(), QDate(2024, 2, 15));
    EXPECT_EQ(p.byName(QStringLiteral("PCRITERIO_6")).asString(), QStringLiteral("2"));
    EXPECT_EQ(ids(), (QList<int>{2, 3}));
    // The dialog tries the criteria on a query of its own first. The closing condition begins with
    // AND here because the criteria have already written a WHERE.
    EXPECT_EQ(f.QryTeste->sql().last(), QStringLiteral("AND 1 = 0"));
    EXPECT_TRUE(script->requests().isEmpty());
}

TEST_F(Filtro2, OperadoresEValoresComoDigitados)
{
    // INICIADO and FINALIZADO compare text, so other column types are converted first: 20.00
    // becomes text starting with 2 and gives id 2, and a date is matched as DD/MM/YYYY. The name
    // ending in "o" finds only the lower-case row. In the last case id < 3 leaves 1 and 2, and
    // 20.00 fails the limit of 10.5, so only id 1 remains.
    const struct Caso {
        QList<Criterio> criterios;
        QStringList linhas;
        QList<int> ids;
    } casos[] = {
        {{{"E", "nome", "IGUAL", "O'BRIEN: X", ""}}, {QStringLiteral("  \"nome\" = :PCRITERIO_1")}, {3}},
        {{{"E", "data", "NULO", "", ""}}, {QStringLiteral("  \"data\" IS NULL ")}, {4}},
        {{{"E", "valor", "INICIADO", "2", ""}}, {QStringLiteral("  CAST(\"valor\" AS varchar) LIKE :PCRITERIO_1")}, {2}},
        {{{"E", "data", "FINALIZADO", "15/02/2024", ""}},
         {QStringLiteral("  TO_CHAR(\"data\", 'DD/MM/YYYY') LIKE :PCRITERIO_1")},
         {2, 5}},
        {{{"E", "nome", "FINALIZADO", "o", ""}}, {QStringLiteral("  \"nome\" LIKE :PCRITERIO_1")}, {5}},
        {{{"OU", "id", "MAIOR IGUAL", "4", ""}, {"OU", "nome", "DIFERENTE", "ALFA", ""}},
         {QStringLiteral("  \"id\" >= :PCRITERIO_1"), QStringLiteral("OR  \"nome\" <> :PCRITERIO_2")},
         {2, 3, 4, 5}},
        {{{"E", "id", "MENOR", "3", ""}, {"E", "valor", "MENOR IGUAL", "10.5", ""}, {"E", "id", "MAIOR", "0", ""}},
         {QStringLiteral("  \"id\" < :PCRITERIO_1"), QStringLiteral("AND  \"valor\" <= :PCRITERIO_2"),
          QStringLiteral("AND  \"id\" > :PCRITERIO_3")},
         {1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas.join(u'|'));
        // Puts back the bare text for the next case. The value of pmin is not set again, so the
        // expected ids also rely on the query keeping it.
        lista.setSql(BaseLista);
        TF_FiltroGlobal2 f;
        filtra(c.criterios, f);
        EXPECT_TRUE(f.OK);
        EXPECT_EQ(linhasDoCriterio(), QStringList{QStringLiteral("WHERE ")} + c.linhas);
        EXPECT_EQ(ids(), c.ids);
    }
}

TEST_F(Filtro2, SemCriteriosRemoveOCriterioETestaComWhere1Igual0)
{
    {
        // Filters to a single row first, so the second run has an old criterion to remove.
        TF_FiltroGlobal2 f;
        filtra({{"E", "id", "IGUAL", "2", ""}}, f);
        ASSERT_EQ(ids(), QList<int>{2});
    }
    TF_FiltroGlobal2 f;
    filtra({}, f);
    EXPECT_TRUE(f.OK);
    // With no criteria left the WHERE marker goes too, and only the ordering lines follow the
    // select.
    EXPECT_EQ(lista.sql(), (QStringList{BaseLista[0], BaseLista[2], BaseLista[3]}));
    EXPECT_EQ(f.QryTeste->sql().last(), QStringLiteral("WHERE 1 = 0"));
    EXPECT_EQ(ids(), (QList<int>{1, 2, 3, 4, 5}));
}

TEST_F(Filtro2, CriterioInvalidoNaoMudaALista)
{
    TF_FiltroGlobal2 f;
    // The text cannot be compared with an integer column. The failure ends in a message and OK
    // stays false, with the list still open on its old SQL.
    filtra({{"E", "id", "IGUAL", "abc", ""}}, f);
    EXPECT_FALSE(f.OK);
    ASSERT_EQ(script->requests().size(), 1);
    EXPECT_EQ(script->requests()[0].text, QStringLiteral("Erro no Critério de Seleção!"));
    EXPECT_EQ(script->requests()[0].icon, MessageIcon::Error);
    EXPECT_EQ(lista.sql(), BaseLista);
    EXPECT_TRUE(lista.active());
    EXPECT_EQ(ids().size(), 5);
}

TEST_F(Filtro2, DataInvalidaECampoInexistenteInterrompem)
{
    {
        TF_FiltroGlobal2 f;
        // The first date is valid and 31 February is not, which shows that the second value of
        // ENTRE is checked as well.
        acrescenta(*f.Q_Criterio, {"E", "data", "ENTRE", "01/01/2024", "31/02/2024"});
        whenModal(&f, [&] { f.B_OK->Click(); });
        EXPECT_THROW(f.Filtro(lista), EAbort);
        ASSERT_EQ(script->requests().size(), 1);
        EXPECT_EQ(script->requests()[0].text, QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
        EXPECT_FALSE(f.OK);
    }
    {
        TF_FiltroGlobal2 f;
        acrescenta(*f.Q_Criterio, {"E", "naoexiste", "IGUAL", "1", ""});
        whenModal(&f, [&] { f.B_OK->Click(); });
        // An unknown field surfaces as the database exception itself, unlike the bad date above,
        // which shows a message and then aborts.
        EXPECT_THROW(f.Filtro(lista), db::DatabaseError);
    }
    EXPECT_EQ(lista.sql(), BaseLista);
    EXPECT_EQ(ids().size(), 5);
}

TEST_F(Filtro2, CancelarNaoMudaNada)
{
    TF_FiltroGlobal2 f;
    acrescenta(*f.Q_Criterio, {"E", "id", "IGUAL", "2", ""});
    // The criterion is filled in and valid, so only the button explains why the list stays as it
    // was.
    whenModal(&f, [&] { f.B_Cancela->Click(); });
    f.Filtro(lista);
    EXPECT_FALSE(f.OK);
    EXPECT_EQ(lista.sql(), BaseLista);
    EXPECT_EQ(ids().size(), 5);
}

TEST_F(Filtro2, LinhasNovasEOTrocaDeOperador)
{
    TF_FiltroGlobal2 f;
    db::DataSet& c = *f.Q_Criterio;
    auto campo = [&](const char* nome) { return c.fieldByName(QString::fromLatin1(nome)).asString(); };
    // Selecting an index from code does not emit activated in Qt, so the signal is sent by hand to
    // run the dialog's handler as a user's choice would.
    auto escolhe = [&](const char* operador) {
        const int i = f.DBComboBox2->findText(QString::fromLatin1(operador));
        f.DBComboBox2->setCurrentIndex(i);
        emit f.DBComboBox2->activated(i);
    };
    whenModal(&f, [&] {
        f.nbInsert->Click();
        EXPECT_EQ(campo("CONECTOR"), QStringLiteral("E"));
        EXPECT_EQ(campo("OPERADOR"), QStringLiteral("IGUAL"));
        EXPECT_EQ(campo("CAMPO"), QStringLiteral("id")) << "the list's first field";
        c.fieldByName(QStringLiteral("VALOR1")).setAsString(QStringLiteral("1"));
        c.fieldByName(QStringLiteral("VALOR2")).setAsString(QStringLiteral("3"));
        escolhe("ENTRE");
        EXPECT_EQ(campo("VALOR2"), QStringLiteral("3"));
        // The click handler decides from the current operator whether the field may be edited: the
        // second value is open for ENTRE and locked for MAIOR.
        f.DBEdit2Click(f.DBEdit2);
        EXPECT_FALSE(f.DBEdit2->isReadOnly());
        escolhe("MAIOR");
        EXPECT_EQ(campo("OPERADOR"), QStringLiteral("MAIOR"));
        EXPECT_EQ(campo("VALOR1"), QStringLiteral("1"));
        EXPECT_TRUE(campo("VALOR2").isEmpty());
        f.DBEdit2Click(f.DBEdit2);
        EXPECT_TRUE(f.DBEdit2->isReadOnly());
        // NULO takes no value, so the first one is cleared and locked too.
        escolhe("NULO");
        EXPECT_TRUE(campo("VALOR1").isEmpty());
        f.DBEdit1Click(f.DBEdit1);
        EXPECT_TRUE(f.DBEdit1->isReadOnly());
        f.nbDelete->Click();
        EXPECT_TRUE(c.isEmpty()) << "delete asks nothing";
        EXPECT_TRUE(script->requests().isEmpty());
        f.B_Cancela->Click();
    });
    // The checks above run inside this call, while the dialog is open.
    f.Filtro(lista);
}

namespace {

struct Lista5 : TF_EntryGrid5 {
    Lista5()
    {
        setWindowTitle(QStringLiteral("Itens"));
        MainTable->setSql(BaseLista);
        MainTable->paramByName(QStringLiteral("pmin")).setAsInteger(1);
    }
};

} // namespace

TEST_F(Filtro2, TelaDeGradeGuardaOsCriteriosEntreUsos)
{
    Lista5 f;
    f.show();
    ASSERT_EQ(f.MainTable->recordCount(), 5);
    // The dialog does not exist until the button is clicked. This zero-delay timer fires inside
    // the dialog's own event loop, where it can be found among the screen's children.
    QTimer::singleShot(0, &f, [&] {
        auto* dialogo = f.findChild<TF_FiltroGlobal2*>();
        ASSERT_NE(dialogo, nullptr);
        whenModal(dialogo, [this, dialogo] {
            EXPECT_TRUE(dialogo->Q_Criterio->isEmpty());
            // The match is case-sensitive: ALFA, BETA and GAMA contain a capital A, which gives
            // the three rows expected below.
            acrescenta(*dialogo->Q_Criterio, {"E", "nome", "CONTENDO", "A", ""});
            dialogo->B_OK->Click();
        });
    });
    f.B_Filtro->Click();
    EXPECT_EQ(f.MainTable->recordCount(), 3);
    EXPECT_EQ(f.Q_Criterio_Filtro2->recordCount(), 1);

    QTimer::singleShot(0, &f, [&] {
        auto* dialogo = f.findChild<TF_FiltroGlobal2*>();
        ASSERT_NE(dialogo, nullptr);
        whenModal(dialogo, [dialogo] {
            EXPECT_EQ(dialogo->Q_Criterio->recordCount(), 1) << "the rows of the last filter come back";
            EXPECT_EQ(dialogo->Q_Criterio->fieldByName(QStringLiteral("VALOR1")).asString(), QStringLiteral("A"));
            // Deletes the row in the dialog and then cancels, to prove that the dialog works on a
            // copy of the screen's saved rows.
            dialogo->Q_Criterio->deleteRecord();
            dialogo->B_Cancela->Click();
        });
    });
    f.B_Filtro->Click();
    // Lets pending events run, so that a deletion put off until then is done before the search for
    // the dialog.
    QApplication::processEvents();
    EXPECT_EQ(f.findChild<TF_FiltroGlobal2*>(), nullptr) << "the dialog is released after each use";
    EXPECT_EQ(f.MainTable->recordCount(), 3);
    EXPECT_EQ(f.Q_Criterio_Filtro2->recordCount(), 1) << "a cancelled filter keeps the saved rows";
    f.close();
}
