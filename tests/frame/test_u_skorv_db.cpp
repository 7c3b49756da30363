/*
 * Runs the database helper routines against a real PostgreSQL database. Test data is written and
 * read back with plain SQL on conn_, the same connection that base_ is attached to, so the
 * routines see the session's current company and changes that are not committed yet. Tests that
 * need a missing database detach base_ and attach it again afterwards. The tests insert rows with
 * keys of their own, so they do not collide with one another.
 */
#include "frame/U_SKORV.h"

#include "platform/core/errors.h"
#include "platform/core/money.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/params.h"
#include "platform/db/query.h"
#include "tests/support/basedasuite.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>
#include <libpq-fe.h>

using skorv::test::execOrDie;
using skorv::test::scalar;

namespace {

class FrameDb : public skorv::test::BaseDaSuite<> {
protected:
    void TearDown() override
    {
        // A test that stops early can leave its transaction open, so it is ended here before the
        // connection is used again.
        if (base_->inTransaction())
            base_->rollback();
    }

    // This goes straight to the connection and not through base_, so it also works while base_ is
    // detached.
    static void exec(const QString& sql) { execOrDie(conn_, sql); }
    static QString value(const QString& sql) { return scalar(conn_, sql); }
};

TEST_F(FrameDb, CompanyNameAndCurrentCompany)
{
    exec(QStringLiteral("INSERT INTO skorv_fis.empresa (codigo_empresa, razao_social) VALUES (7, 'Indústria Ação Ltda')"));
    // The name comes back in capitals, accented letters included, although it was stored in mixed
    // case.
    EXPECT_EQ(RazaoSocialEmpresa(7), QStringLiteral("INDÚSTRIA AÇÃO LTDA"));
    EXPECT_EQ(RazaoSocialEmpresa(8), QString());

    // No company: answered without asking the database, which here has no
    // "Data_Base" at all.
    base_->detach();
    EXPECT_EQ(RazaoSocialEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(RazaoSocialEmpresa(-1), QStringLiteral("<Todas>"));
    // Company 7 exists, so the error comes from the detached database. It shows that 0 and -1 were
    // answered without a query.
    EXPECT_THROW(RazaoSocialEmpresa(7), skorv::db::DatabaseError);
    base_->attach(conn_);

    exec(QStringLiteral("SELECT skorv.pkg_skorv_set_empresa(7)"));
    EXPECT_EQ(EmpresaAtual(), QVariant(7));
    exec(QStringLiteral("SELECT skorv.pkg_skorv_set_empresa(12)"));
    // The second value shows that the company is read again on each call and not kept from the
    // first. Company 12 has no row in this test, so the number is not checked against the table.
    EXPECT_EQ(EmpresaAtual(), QVariant(12));
}

TEST_F(FrameDb, ConnectionUserAndServerDate)
{
    EXPECT_EQ(UsuarioBanco(), QStringLiteral("FINANCEIRO"));
    EXPECT_EQ(CodigoUsuarioBanco(), value(QStringLiteral("SELECT oid FROM pg_roles WHERE rolname = 'FINANCEIRO'")).toInt());
    // If the role did not exist, the expected value above would turn into 0 as well, and a failed
    // lookup would pass as equal.
    EXPECT_NE(CodigoUsuarioBanco(), 0);

    const QDateTime servidor = DataServidor();
    ASSERT_TRUE(servidor.isValid());
    // The server's time is read as text in a fixed format, so the comparison does not depend on
    // the connection's date style. The two reads happen at different moments, hence the tolerance
    // of two seconds.
    const QDateTime esperado = QDateTime::fromString(value(QStringLiteral("SELECT to_char(sysdate(), 'YYYY-MM-DD HH24:MI:SS')")),
                                                     QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_LE(std::abs(servidor.secsTo(esperado)), 2);
}

TEST_F(FrameDb, LogoOfTheCurrentCompany)
{
    // PNG is lossless, so the pixel read back can be compared exactly. The bytes travel as hex
    // text, which decode turns back into binary.
    QImage logo(4, 3, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(logo.save(&buffer, "PNG"));
    exec(QStringLiteral("INSERT INTO skorv_fis.empresa (codigo_empresa, razao_social, logotipo) VALUES "
                        "(21, 'Com logo', decode('%1', 'hex')), (22, 'Sem logo', NULL), (23, 'Logo ruim', 'xyz')")
             .arg(QString::fromLatin1(png.toHex())));

    exec(QStringLiteral("SELECT skorv.pkg_skorv_set_empresa(21)"));
    const QImage lido = LogotipoEmpresa();
    // Stops here on a null image, since the size and pixel checks below need a real one.
    ASSERT_FALSE(lido.isNull());
    EXPECT_EQ(lido.size(), QSize(4, 3));
    EXPECT_EQ(lido.pixelColor(1, 1), QColor(Qt::red));

    // A null logo, bytes that are not an image and a company without a row give the same null
    // image, so a caller cannot tell these cases apart.
    for (int empresa : {22, 23, 99}) {
        SCOPED_TRACE(empresa);
        exec(QStringLiteral("SELECT skorv.pkg_skorv_set_empresa(%1)").arg(empresa));
        EXPECT_TRUE(LogotipoEmpresa().isNull());
    }

    // Any failure means no logo, never an error.
    base_->detach();
    EXPECT_TRUE(LogotipoEmpresa().isNull());
    base_->attach(conn_);
}

TEST_F(FrameDb, BuscaValorByKey)
{
    exec(QStringLiteral("INSERT INTO skorv_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES "
                        "(237, 'Bradesco', 'CNAB 240'), (341, 'Itaú', NULL), (1, 'Banco do Brasil', 'PROPRIO')"));
    // Field, key and condition are SQL text and may be expressions, as in CODIGO_BANCO + 0.5
    // matched with 1.5. The condition with OR has to be applied as a whole: AND binds tighter, so
    // without parentheses bank 341, whose layout is null, would match too. A missing row and a
    // null column both answer null, while COUNT yields a row even when nothing matches and so
    // answers 0.
    const struct {
        const char* name;
        QString campo, chave, condicao;
        QVariant valor;
        QVariant expected;
    } cases[] = {
        {"integer key", QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(), QVariant(237),
         QVariant(QStringLiteral("Bradesco"))},
        {"floating key", QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(), QVariant(341.0),
         QVariant(QStringLiteral("Itaú"))},
        {"fractional key", QStringLiteral("CODIGO_BANCO"), QStringLiteral("CODIGO_BANCO + 0.5"), QString(),
         QVariant(1.5), QVariant(1.0)},
        {"text key", QStringLiteral("CODIGO_BANCO"), QStringLiteral("NOME"), QString(),
         QVariant(QStringLiteral("Banco do Brasil")), QVariant(1.0)},
        {"no row", QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(), QVariant(999), QVariant()},
        {"null column", QStringLiteral("LEIAUTE_PAGFOR"), QStringLiteral("CODIGO_BANCO"), QString(), QVariant(341),
         QVariant()},
        {"condition holds", QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
         QStringLiteral("LEIAUTE_PAGFOR = 'CNAB 240' OR LEIAUTE_PAGFOR IS NULL"), QVariant(237),
         QVariant(QStringLiteral("Bradesco"))},
        {"condition fails", QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
         QStringLiteral("LEIAUTE_PAGFOR = 'PROPRIO'"), QVariant(237), QVariant()},
        {"aggregate answers 0", QStringLiteral("COUNT(1)"), QStringLiteral("CODIGO_BANCO"), QString(), QVariant(999),
         QVariant(qlonglong(0))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QVariant v = BuscaValor(QStringLiteral("SKORV_FIN.BANCO B"), c.campo, c.chave, c.condicao, c.valor);
        // A null answer is checked just for being null; the type it carries is left open.
        EXPECT_EQ(v.isNull(), c.expected.isNull());
        if (!c.expected.isNull()) {
            EXPECT_EQ(v, c.expected);
        }
    }

    // The key is a value, never SQL.
    EXPECT_TRUE(BuscaValor(QStringLiteral("SKORV_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("NOME"), QString(),
                           QVariant(QStringLiteral("x' OR '1'='1")))
                    .isNull());
    // An unknown column raises the database error, so a wrong name is not mistaken for a missing
    // row.
    EXPECT_THROW(BuscaValor(QStringLiteral("SKORV_FIN.BANCO"), QStringLiteral("NAO_EXISTE"),
                            QStringLiteral("CODIGO_BANCO"), QString(), QVariant(237)),
                 skorv::db::DatabaseError);
}

TEST_F(FrameDb, BuscaRegistroAsTextParameters)
{
    exec(QStringLiteral("INSERT INTO skorv_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico) "
                        "VALUES (33, 'Santander', NULL, '/srv/Pagfor/033')"));
    // The row comes back as a parameter list with one entry for each selected column, in the order
    // of the field list. The result is empty when no row matches, so it must be tested before use.
    auto registro = BuscaRegistro(QStringLiteral("SKORV_FIN.BANCO"),
                                  QStringLiteral("CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, REMESSA_PAGAMENTO_ELETRONICO"),
                                  QStringLiteral("CODIGO_BANCO"), QString(), QVariant(33));
    ASSERT_TRUE(registro);
    ASSERT_EQ(registro->count(), 4);
    const struct {
        const char* name;
        skorv::db::FieldType type;
        QString text;
    } expected[] = {
        {"codigo_banco", skorv::db::FieldType::Float, QStringLiteral("33")},
        {"nome", skorv::db::FieldType::String, QStringLiteral("Santander")},
        {"leiaute_pagfor", skorv::db::FieldType::String, QString()},
        {"remessa_pagamento_eletronico", skorv::db::FieldType::String, QStringLiteral("/srv/Pagfor/033")},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].name);
        const auto& p = registro->at(i);
        EXPECT_EQ(p.name().toLower(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(p.dataType(), expected[i].type);
        EXPECT_EQ(p.asString(), expected[i].text);
    }
    EXPECT_EQ(registro->byName(QStringLiteral("NOME")).asString(), QStringLiteral("Santander"));

    // The key matches but the condition does not, and one failing part is enough for an empty
    // result.
    EXPECT_FALSE(BuscaRegistro(QStringLiteral("SKORV_FIN.BANCO"), QStringLiteral("NOME"),
                               QStringLiteral("CODIGO_BANCO"), QStringLiteral("NOME LIKE 'X%'"), QVariant(33)));
    EXPECT_FALSE(BuscaRegistro(QStringLiteral("SKORV_FIN.BANCO"), QStringLiteral("NOME"),
                               QStringLiteral("CODIGO_BANCO"), QString(), QVariant(34)));
}

TEST_F(FrameDb, ConfigurationValue)
{
    exec(QStringLiteral("UPDATE skorv.config_skorv SET ativa_log_auditoria = 0"));
    EXPECT_EQ(ValorConfiguracao(QStringLiteral("ativa_log_auditoria")).toInt(), 0);
    EXPECT_FALSE(ValorConfiguracao(QStringLiteral("ATIVA_LOG_AUDITORIA")).isNull());
    EXPECT_THROW(ValorConfiguracao(QStringLiteral("coluna_que_nao_existe")), skorv::db::DatabaseError);

    // The table is emptied inside a transaction on the shared connection, so ValorConfiguracao
    // sees no row, and the rollback then brings the configuration back. The value is fetched
    // before the rollback and checked after it, so a failed check cannot leave the table empty.
    exec(QStringLiteral("BEGIN; DELETE FROM skorv.config_skorv;"));
    const QVariant vazio = ValorConfiguracao(QStringLiteral("ativa_log_auditoria"));
    exec(QStringLiteral("ROLLBACK"));
    EXPECT_TRUE(vazio.isNull());
}

TEST_F(FrameDb, NextSequenceValue)
{
    exec(QStringLiteral("CREATE SEQUENCE IF NOT EXISTS skorv_fin.seq_teste_frame START 41"));
    // Each successful call advances the sequence, so 41, 42 and the later 43 depend on a newly
    // created sequence and on the order of the calls. The name may carry outer blanks and either
    // letter case.
    EXPECT_EQ(ProximoSequencial(QStringLiteral("SKORV_FIN.SEQ_TESTE_FRAME")), 41.0);
    EXPECT_EQ(ProximoSequencial(QStringLiteral("  skorv_fin.seq_teste_frame  ")), 42.0);

    const struct {
        const char* name;
        QString sequencia;
        QString message;
    } failures[] = {
        {"missing", QStringLiteral("  SKORV_FIN.SEQ_NAO_EXISTE "), QStringLiteral("Sequence SKORV_FIN.SEQ_NAO_EXISTE não existe!")},
        {"quote in name", QStringLiteral("a'b"), QStringLiteral("Sequence a'b não existe!")},
        {"empty", QStringLiteral("   "), QStringLiteral("Sequence  não existe!")},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        // DatabaseError has its own handler ahead of skorv::Exception, so a raw server error is
        // reported as such and its text is not compared with the expected message.
        try {
            ProximoSequencial(f.sequencia);
            ADD_FAILURE() << "no error";
        } catch (const skorv::db::DatabaseError&) {
            ADD_FAILURE() << "the database error came through";
        } catch (const skorv::Exception& e) {
            EXPECT_EQ(e.message(), f.message);
        }
    }

    // Inside a transaction the failure leaves the transaction usable.
    base_->startTransaction();
    // PostgreSQL refuses further statements in a transaction after one has failed, so the missing
    // sequence must be reported without leaving a failed statement behind. The next call proves
    // it: it succeeds, and 43 shows that the failure used up no number.
    EXPECT_THROW(ProximoSequencial(QStringLiteral("SEQ_NAO_EXISTE")), skorv::Exception);
    EXPECT_EQ(ProximoSequencial(QStringLiteral("skorv_fin.seq_teste_frame")), 43.0);
    // PostgreSQL does not undo sequence steps, so 43 stays used after this rollback.
    base_->rollback();
}

TEST_F(FrameDb, ActiveEntityAndDueDateRelease)
{
    exec(QStringLiteral("INSERT INTO skorv_ven.entidade (id_entidade, ativa) VALUES (10, 1), (11, 0)"));
    EXPECT_EQ(EntidadeAtiva(10), 1);
    EXPECT_EQ(EntidadeAtiva(11), 0);
    // An entity without a row answers 0, the same as an inactive one.
    EXPECT_EQ(EntidadeAtiva(12), 0);

    exec(QStringLiteral("INSERT INTO skorv_fin.liberacao_vencimento_pagar VALUES "
                        "(1, 500, 'NF-123', 'FINANCEIRO', CAST('10/03/2024' AS timestamp))"));
    const QDate vencimento(2024, 3, 10);
    EXPECT_NE(LiberacaoVencimentoPagar(1, 500, QStringLiteral("NF-123"), QStringLiteral("FINANCEIRO"), vencimento), 0);
    // This call and the two after it each change one argument of the matching call, namely the
    // date, the first number and the user, to show that each of them must match.
    EXPECT_EQ(LiberacaoVencimentoPagar(1, 500, QStringLiteral("NF-123"), QStringLiteral("FINANCEIRO"),
                                       vencimento.addDays(1)),
              0);
    EXPECT_EQ(LiberacaoVencimentoPagar(2, 500, QStringLiteral("NF-123"), QStringLiteral("FINANCEIRO"), vencimento), 0);
    EXPECT_EQ(LiberacaoVencimentoPagar(1, 500, QStringLiteral("NF-123"), QStringLiteral("TESOURARIA"), vencimento), 0);
}

TEST_F(FrameDb, InListTable)
{
    // The rows stay in a table grouped by the key, so a list is cleared before it is filled;
    // leftovers would otherwise join the new values.
    LimpaClausulaIn(5);
    LimpaClausulaIn(6);
    InsereClausulaIn(5, QVariant(12));
    InsereClausulaIn(5, QVariant(2.5));
    InsereClausulaIn(5, QVariant::fromValue(short(3)));
    InsereClausulaIn(5, QVariant(float(0.25f)));
    InsereClausulaIn(5, QVariant::fromValue(uchar(200)));
    // Currency keeps four decimals in an integer, so raw 12345678 stands for 1234.5678.
    InsereClausulaIn(5, QVariant::fromValue(skorv::money::Currency::fromRaw(12345678)));
    InsereClausulaIn(5, QVariant(QDate(2024, 1, 31)));
    InsereClausulaIn(5, QVariant(QDateTime(QDate(2024, 12, 1), QTime(13, 45, 10))));
    InsereClausulaIn(5, QVariant(QStringLiteral("Ação 'x'")));
    InsereClausulaIn(6, QVariant(99));

    // Each value fills one of the columns numero, data and caracter, and "-" marks the null ones.
    // PostgreSQL sorts nulls last, so the numbers come first, then the dates, then the text. A
    // date without a time is stored as midnight.
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT string_agg(coalesce(CAST(numero AS text), '-') || '|' || coalesce(to_char(data, "
                  "'DD/MM/YYYY HH24:MI:SS'), '-') || '|' || coalesce(caracter, '-'), ';' ORDER BY numero, data, caracter) "
                  "FROM skorv.clausula_in WHERE chave = 5")),
              QStringLiteral("0.25|-|-;2.5|-|-;3|-|-;12|-|-;200|-|-;1234.5678|-|-;"
                             "-|31/01/2024 00:00:00|-;-|01/12/2024 13:45:10|-;-|-|Ação 'x'"));

    // Acceptance goes by the exact type, not by whether the value would fit: int, short and uchar
    // are taken above, while the 64-bit, unsigned and signed byte integers here are refused. A
    // null is refused even when it has an accepted type, so callers must convert or filter first.
    const struct {
        const char* name;
        QVariant valor;
    } invalid[] = {
        {"Boolean", QVariant(true)},
        {"empty", QVariant()},
        {"Null", QVariant(QMetaType::fromType<int>())},
        {"64-bit integer", QVariant(qlonglong(1))},
        {"unsigned word", QVariant::fromValue(ushort(1))},
        {"signed byte", QVariant::fromValue(qint8(1))},
        {"unsigned integer", QVariant(uint(1))},
        {"object", QVariant::fromValue(static_cast<QObject*>(nullptr))},
    };
    for (const auto& c : invalid) {
        SCOPED_TRACE(c.name);
        try {
            InsereClausulaIn(5, c.valor);
            ADD_FAILURE() << "accepted";
        } catch (const skorv::Exception& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Tipo de dado inválido!"));
        }
    }
    // Still the nine values from above, so a refused value leaves no row behind.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM skorv.clausula_in WHERE chave = 5")), QStringLiteral("9"));

    LimpaClausulaIn(5);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM skorv.clausula_in WHERE chave = 5")), QStringLiteral("0"));
    // Clearing key 5 leaves the list of key 6 untouched, so lists with different keys can be in
    // use together.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM skorv.clausula_in WHERE chave = 6")), QStringLiteral("1"));
}

TEST_F(FrameDb, QuerySqlRoutines)
{
    exec(QStringLiteral("INSERT INTO skorv_fin.banco (codigo_banco, nome) VALUES (104, 'Caixa'), (756, 'Sicoob')"));
    std::unique_ptr<skorv::db::Query> q;
    // The query is placed in the caller's pointer and also returned by reference. The SQL text is
    // split at line breaks into the lines that sql() returns. The switched-off block is an SQL
    // comment, and its parameter is written with a double colon, so paramCount stays 0 until the
    // block is enabled.
    skorv::db::Query& aberta = AbreConsulta(q, QStringLiteral("SELECT CODIGO_BANCO FROM SKORV_FIN.BANCO\n"
                                                              " WHERE CODIGO_BANCO IN (104, 756)\n"
                                                              "/*FILTRO(R) AND CODIGO_BANCO = ::codigo FILTRO(R)*/"));
    ASSERT_TRUE(q);
    EXPECT_EQ(&aberta, q.get());
    EXPECT_TRUE(q->active());
    EXPECT_EQ(q->recordCount(), 2);
    EXPECT_EQ(q->paramCount(), 0);

    // Enabling the block brings its parameter in; the query closes.
    AlternaBlocosSQL(*q, {QStringLiteral("FILTRO")}, true);
    EXPECT_FALSE(q->active());
    EXPECT_EQ(q->sql(), (QStringList{QStringLiteral("SELECT CODIGO_BANCO FROM SKORV_FIN.BANCO"),
                                     QStringLiteral(" WHERE CODIGO_BANCO IN (104, 756)"),
                                     QStringLiteral("/*FILTRO(I)*/ AND CODIGO_BANCO = :codigo /*FILTRO(F)*/")}));
    // The parameter exists only while the block is enabled, so it is set after the switch and
    // before the query is opened again.
    q->paramByName(QStringLiteral("codigo")).setAsInteger(756);
    q->open();
    EXPECT_EQ(q->recordCount(), 1);

    AlternaBlocosSQL(*q, {QStringLiteral("FILTRO")}, false);
    EXPECT_FALSE(q->active());
    // Switching off restores the original text exactly, so a block can be switched any number of
    // times.
    EXPECT_EQ(q->sql().last(), QStringLiteral("/*FILTRO(R) AND CODIGO_BANCO = ::codigo FILTRO(R)*/"));
    EXPECT_EQ(q->paramCount(), 0);
    q->open();
    EXPECT_EQ(q->recordCount(), 2);

    // The replacement works on the SQL text and closes the query like the block switch does, so
    // the caller has to open it again to see the new result.
    SubstituiNoSQL(*q, QStringLiteral("(104, 756)"), QStringLiteral("(104)"));
    EXPECT_FALSE(q->active());
    EXPECT_EQ(q->sql().at(1), QStringLiteral(" WHERE CODIGO_BANCO IN (104)"));
    q->open();
    EXPECT_EQ(q->recordCount(), 1);

    std::unique_ptr<skorv::db::Query> falha;
    EXPECT_THROW(AbreConsulta(falha, QStringLiteral("SELECT * FROM TABELA_QUE_NAO_EXISTE")), skorv::db::DatabaseError);
    EXPECT_TRUE(falha);  // the caller's variable holds it, so it is freed
}

TEST_F(FrameDb, RegistroAlterado)
{
    exec(QStringLiteral("INSERT INTO skorv_fis.empresa (codigo_empresa, razao_social, logotipo) VALUES "
                        "(31, 'Registro', NULL)"));
    // A null pointer and a closed query count as unchanged, so callers need not test for them
    // first.
    EXPECT_FALSE(RegistroAlterado(nullptr));

    skorv::db::Query q;
    q.setSqlText(QStringLiteral("SELECT codigo_empresa, razao_social, cnpj, logotipo FROM skorv_fis.empresa "
                                "WHERE codigo_empresa = :c"));
    q.paramByName(QStringLiteral("c")).setAsInteger(31);
    EXPECT_FALSE(RegistroAlterado(&q));  // closed
    q.open();
    EXPECT_FALSE(RegistroAlterado(&q));

    q.edit();
    // Edit mode by itself is no change: the answer comes from comparing field values, so assigning
    // the stored text again also stays false.
    EXPECT_FALSE(RegistroAlterado(&q));
    q.fieldByName(QStringLiteral("razao_social")).setAsString(QStringLiteral("Registro"));
    EXPECT_FALSE(RegistroAlterado(&q));  // the same text is no change
    q.fieldByName(QStringLiteral("cnpj")).setAsString(QStringLiteral("123"));
    EXPECT_TRUE(RegistroAlterado(&q));
    q.cancel();

    q.edit();
    // Binary fields take part in the comparison too; here a null logo gets three bytes.
    q.fieldByName(QStringLiteral("logotipo")).setAsBytes(QByteArray("abc"));
    EXPECT_TRUE(RegistroAlterado(&q));
    q.cancel();
    // Cancelling brings the old values back and the answer returns to false. Each edit in this
    // test ends this way, so none of them is posted to the table.
    EXPECT_FALSE(RegistroAlterado(&q));

    q.append();
    EXPECT_FALSE(RegistroAlterado(&q));  // a new record with all fields null
    q.fieldByName(QStringLiteral("cnpj")).setAsString(QStringLiteral("9"));
    // One filled field is enough for a new record to count as changed.
    EXPECT_TRUE(RegistroAlterado(&q));
    q.cancel();

    q.close();
    // No company has the code -1, so the query opens with no rows. Appending to it must behave
    // just like appending to a query that has some.
    q.paramByName(QStringLiteral("c")).setAsInteger(-1);
    q.open();
    EXPECT_FALSE(RegistroAlterado(&q));  // no current record
    q.append();
    EXPECT_FALSE(RegistroAlterado(&q));
    q.fieldByName(QStringLiteral("codigo_empresa")).setAsInteger(32);
    EXPECT_TRUE(RegistroAlterado(&q));
    q.cancel();
}

} // namespace
