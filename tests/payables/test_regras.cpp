/*
 * Drives the payable title query through insert, edit and post, and compares its fields, the
 * messages it raises and the stored rows with what its event rules must yield. A test opens the
 * query with abre, changes fields through f and calls posta, which posts under guard; a refusal
 * shows as a false result plus the requests recorded in script. Accepted posts stay in the query's
 * cached updates, so tests drop them with cancelUpdates, or write them with applyUpdates where the
 * database row matters. The last test leaves the query aside and calls the form's audit logging
 * directly.
 */
#include "tests/payables/telafixture.h"

#include "frame/U_SKORV.h"

#include <QTest>

using namespace skorv;
using namespace skorv::ui;

namespace {

// The title list as the contract screens keep it: never shown, so its
// query's events are the only rules that run.
class Regras : public test::TelaTest {
public:
    // Public because the case tables call it through a Regras&: C++ refuses a protected member to
    // a derived test class when the object is reached through a base reference. The name is looked
    // up again on each call, so no test keeps a field across a reopen.
    db::Field& f(const char* nome) { return q->fieldByName(QLatin1String(nome)); }

protected:
    void SetUp() override
    {
        // The base fixture comes first, because the SQL and the form below build on it.
        TelaTest::SetUp();
        // Contract 1 matches the title's supplier 10, contract 2 belongs to supplier 14, contract
        // 3 has no supplier and contract 4 has the other contract type. Enrolments lead through
        // series and course to a company: 100 and 300 to company 1, 200 to company 2. ON CONFLICT
        // DO NOTHING lets this run again over rows already present, and the DELETE and UPDATE
        // reset settings that another test may have changed.
        executa(QStringLiteral(
            "INSERT INTO skorv_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (1, 'Fornecimento', 'FO'), "
            "(2, 'Outro', 'XX') ON CONFLICT DO NOTHING; "
            "INSERT INTO skorv_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor) VALUES "
            "(1, 1, 1, 10), (2, 1, 1, 14), (3, 1, 1, NULL), (4, 2, 1, 10) ON CONFLICT DO NOTHING; "
            "INSERT INTO skorv_acad.curso (id_curso, codigo_empresa) VALUES (1, 1), (2, 2) ON CONFLICT DO NOTHING; "
            "INSERT INTO skorv_acad.serie (id_serie, id_curso) VALUES (1, 1), (2, 2) ON CONFLICT DO NOTHING; "
            "INSERT INTO skorv_acad.matricula (id_matricula, id_serie, id_pessoa_contratante) VALUES (100, 1, 7), "
            "(200, 2, 8), (300, 1, NULL) ON CONFLICT DO NOTHING; "
            "DELETE FROM skorv_fis.parametro_contabil; "
            "UPDATE skorv.config_skorv SET aprovacao_pagamento = 0"));
        lista = Form::create<TF_Titulo_Pagar>();
        // Only an alias into the form, so it must not be used after lista is deleted.
        q = lista->Q_TituloPagar;
        abre(0);
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the form goes while what the base fixture provides still stands.
        delete lista;
        TelaTest::TearDown();
    }
    // Reopens the query for one key, as abre(1) does before title 1 is edited. Closing first makes
    // the following open run with the new parameters instead of keeping the old rows.
    void abre(int chave)
    {
        q->close();
        q->paramByName(QStringLiteral("chave")).setAsInteger(chave);
        q->paramByName(QStringLiteral("empresa")).setAsInteger(0);
        q->paramByName(QStringLiteral("Usuario")).setAsString(QStringLiteral("FINANCEIRO"));
        for (const char* s : {"aberto", "liquidado", "vencido"})
            q->paramByName(QLatin1String(s)).setAsString(QStringLiteral("S"));
        q->open();
    }
    /// A new title that passes every check.
    void novoValido()
    {
        // insert runs the default rules first, so the assignments below override or complete them;
        // the reverse order is impossible, as fields need a record being edited. The record is
        // left unposted, and the caller must post or cancel it.
        q->insert();
        f("CODIGO_FORNECEDOR").setAsInteger(10);
        // Set beside the code because a missing name alone is enough to refuse the post, as the
        // "no supplier name" case shows.
        f("RAZAO_SOCIAL_FORNECEDOR").setAsString(QStringLiteral("Fornecedora Ação Ltda"));
        f("NUMERO_TITULO").setAsString(QStringLiteral("NOVO 1"));
        f("VALOR").setAsFloat(250);
        f("DATA_VENCIMENTO_ORIGINAL").setAsDate(hoje.addDays(10));
        f("DATA_VENCIMENTO").setAsDate(hoje.addDays(10));
    }
    /// Posts under the guard, as a screen's save does; true when it went through.
    bool posta()
    {
        // Drops earlier requests, so that a count of 1 after the call means one message from this
        // post.
        script->clear();
        const bool ok = guard([&] { q->post(); });
        // A refused post leaves the record in edit or insert state; cancelling it lets the next
        // insert or edit start cleanly. The typed values are lost with it, so a caller that tries
        // again must call edit and set them anew.
        if (!ok && q->state() != db::DataSet::State::Browse)
            q->cancel();
        return ok;
    }
    TF_Titulo_Pagar* lista = nullptr;
    db::Query* q = nullptr;
};

} // namespace

TEST_F(Regras, InsertDefaults)
{
    // The checks below read the record before any post, so they see what insert and novoValido set
    // and nothing that posting derives.
    novoValido();
    EXPECT_GT(f("SEQUENCIAL_TITULO_PAGAR").asInteger(), 0);
    EXPECT_EQ(f("CODIGO_EMPRESA").asInteger(), 1) << "no company chosen: the connection's";
    EXPECT_EQ(f("RAZAO_SOCIAL_EMPRESA").asString(), QStringLiteral("Orvalis Alimentos Ltda"));
    EXPECT_EQ(f("CODIGO_EMPRESA_LOCAL").asInteger(), 2) << "the company's collection parameter";
    EXPECT_EQ(f("RAZAO_SOCIAL_LOCAL").asString(), QStringLiteral("Quarnfield Comercio S.A."));
    EXPECT_EQ(f("ORIGEM").asString(), QStringLiteral("D"));
    EXPECT_EQ(f("USUARIO_CRIACAO").asString(), QStringLiteral("FINANCEIRO"));
    EXPECT_EQ(f("CODIGO_USUARIO").asInteger(), CodigoUsuarioBanco());
    EXPECT_EQ(f("MODALIDADE_PAGAMENTO").asString(), QStringLiteral("00"));
    EXPECT_EQ(f("CODIGO_ESPECIE").asString(), QStringLiteral("DUP")) << "DUP before TIT";
    EXPECT_EQ(f("DESCRICAO_ESPECIE_TITULO").asString(), QStringLiteral("Duplicata"));
    EXPECT_EQ(f("CODIGO_INDICE").asInteger(), 1);
    EXPECT_EQ(f("DESCRICAO_INDICE").asString(), QStringLiteral("Real"));
    EXPECT_EQ(f("TIPO_DESCONTO").asString(), QStringLiteral("P"));
    EXPECT_EQ(f("DESC_TIPO_DESCONTO").asString(), QStringLiteral("%"));
    EXPECT_EQ(f("DATA_EMISSAO").asDate(), hoje);
    for (const char* zero : {"VALOR_PAGO", "DESPESAS", "ABATIMENTO", "MULTA", "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
        EXPECT_FALSE(f(zero).isNull()) << zero;
    q->cancel();

    // The company chosen in the list's combo wins over the connection's.
    lista->Q_Empresa->open();
    // An assertion rather than an expectation: if company 2 were not found, the insert would say
    // nothing about the combo.
    ASSERT_TRUE(lista->Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), 2));
    q->insert();
    EXPECT_EQ(f("CODIGO_EMPRESA").asInteger(), 2);
    q->cancel();
    // Without a collection parameter the connection's company is the local one.
    executa(QStringLiteral("UPDATE skorv_fin.parametros SET codigo_empresa_local_tit_pagar = NULL WHERE codigo_empresa = 1"));
    // The combo's query still stands on company 2, so the 1 expected here can only be the
    // connection's company.
    q->insert();
    EXPECT_EQ(f("CODIGO_EMPRESA_LOCAL").asInteger(), 1);
    q->cancel();
    // Puts back the 2 that the first part of this test relies on.
    executa(QStringLiteral("UPDATE skorv_fin.parametros SET codigo_empresa_local_tit_pagar = 2 WHERE codigo_empresa = 1"));
}

TEST_F(Regras, AUserWithoutDupOrTitGetsHisOtherSpecies)
{
    pg_conn* tesouraria = test::connectTestDatabase(QStringLiteral("TESOURARIA"));
    // From here the form's rules run as another user, whose species grants can be changed without
    // touching those of FINANCEIRO.
    base->attach(tesouraria);
    // Species 1 is DUP; without this grant the default falls to REC.
    executa(QStringLiteral("DELETE FROM skorv_fin.especie_titulo_usuario WHERE usuario = 'TESOURARIA' AND id_especie_titulo = 1"));
    abre(0);
    q->insert();
    EXPECT_EQ(f("CODIGO_ESPECIE").asString(), QStringLiteral("REC"));
    q->cancel();
    executa(QStringLiteral("INSERT INTO skorv_fin.especie_titulo_usuario VALUES (1, 'TESOURARIA')"));
    // The query was not reopened after the grant came back, yet the default changes to DUP: grants
    // are read at the insert, not kept from the open.
    q->insert();
    EXPECT_EQ(f("CODIGO_ESPECIE").asString(), QStringLiteral("DUP"));
    q->cancel();
    // The original connection must be attached before the other is finished, or base would be left
    // holding a freed one.
    base->attach(conn);
    PQfinish(tesouraria);
}

TEST_F(Regras, TableOfTheChecksBeforePosting)
{
    executa(QStringLiteral(
        "INSERT INTO skorv_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, valor) "
        "VALUES (900, 2, '3.1.01', 1000); "
        "INSERT INTO skorv_ger.empenho (codigo_empenho, descricao) VALUES ('3.1.01', 'Material') ON CONFLICT DO NOTHING"));
    // One row is one change to a valid title. A null mensagem means the post must go through, and
    // icone is then not compared. muda receives the fixture as an argument because the table's
    // lambdas capture nothing of the test.
    struct Caso {
        const char* nome;
        std::function<void(Regras&)> muda;
        const char* mensagem;
        MessageIcon icone;
    };
    // Builds a change of a single field. Name and value are captured by copy, since the returned
    // lambda outlives this call; an empty QVariant clears the field.
    auto campo = [](const char* nome, QVariant valor) {
        return [nome, valor](Regras& r) { r.f(nome).setValue(valor); };
    };
    const Caso casos[] = {
        {"valid", [](Regras&) {}, nullptr, MessageIcon::None},
        {"no supplier name", campo("RAZAO_SOCIAL_FORNECEDOR", QVariant()), "Fornecedor inexistente ou inativo!",
         MessageIcon::Error},
        {"inactive supplier", campo("CODIGO_FORNECEDOR", 11), "ATENÇÃO: Este fornecedor está inativo !",
         MessageIcon::Error},
        {"supplier of an inactive entity", campo("CODIGO_FORNECEDOR", 12),
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
         MessageIcon::Error},
        {"contract origin without contract", campo("ORIGEM", QStringLiteral("T")), "É necessário informar o contrato !",
         MessageIcon::Warning},
        {"contract of another supplier",
         [](Regras& r) {
             // Contract 2 is of the allowed type but belongs to supplier 14, while the title has
             // supplier 10.
             r.f("ORIGEM").setAsString(QStringLiteral("T"));
             r.f("ID_CONTRATO").setAsInteger(2);
         },
         "Este contrato não pertence a este fornecedor !", MessageIcon::Warning},
        {"contract of a kind not allowed",
         [](Regras& r) {
             // The supplier matches here, so only the contract's type 2 is left to refuse it; the
             // user gets the same text as for a foreign contract.
             r.f("ORIGEM").setAsString(QStringLiteral("T"));
             r.f("ID_CONTRATO").setAsInteger(4);
         },
         "Este contrato não pertence a este fornecedor !", MessageIcon::Warning},
        {"contract without a supplier of its own",
         [](Regras& r) {
             // Contract 3 has a NULL supplier, which counts as no conflict with the title's
             // supplier 10.
             r.f("ORIGEM").setAsString(QStringLiteral("T"));
             r.f("ID_CONTRATO").setAsInteger(3);
         },
         nullptr, MessageIcon::None},
        {"title of an exchange contract needs no supplier contract",
         [](Regras& r) {
             // ID_CONTRATO stays unset: the exchange mark alone lifts the demand for a contract
             // that the earlier origin T case meets.
             r.f("ORIGEM").setAsString(QStringLiteral("T"));
             r.f("CONTRATO_CAMBIO").setAsInteger(1);
         },
         nullptr, MessageIcon::None},
        {"company not permitted", campo("CODIGO_EMPRESA", 3), "Empresa não permitida para este usuário! ",
         MessageIcon::Error},
        {"local company not permitted", campo("CODIGO_EMPRESA_LOCAL", 3),
         "Local de Cobrança não permitido para este usuário! ", MessageIcon::Error},
        {"discount without its date", campo("DESCONTO", 5),
         "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!",
         MessageIcon::Error},
        {"species not granted", campo("CODIGO_ESPECIE", QStringLiteral("REC")),
         "Espécie de título não permitida para o usuário! Por favor, verifique!", MessageIcon::Error},
        {"academic enrolment of another company",
         [](Regras& r) {
             // DOCUMENTO carries the enrolment number as text. Enrolment 200 leads to series 2,
             // course 2 and so company 2, against the title's company 1.
             r.f("ORIGEM").setAsString(QStringLiteral("C"));
             r.f("DOCUMENTO").setAsString(QStringLiteral("200"));
         },
         "A matrícula informada não pertence a mesma empresa do título!", MessageIcon::Error},
        {"academic enrolment without contracting person",
         [](Regras& r) {
             // Enrolment 300 does lead to company 1; the missing contracting person is what
             // refuses it, under the same message.
             r.f("ORIGEM").setAsString(QStringLiteral("C"));
             r.f("DOCUMENTO").setAsString(QStringLiteral("300"));
         },
         "A matrícula informada não pertence a mesma empresa do título!", MessageIcon::Error},
        {"academic enrolment of the title's company",
         [](Regras& r) {
             r.f("ORIGEM").setAsString(QStringLiteral("C"));
             r.f("DOCUMENTO").setAsString(QStringLiteral("100"));
         },
         nullptr, MessageIcon::None},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a fresh valid title, so a refusal can come only from the one
        // change made to it.
        novoValido();
        c.muda(*this);
        const bool passou = posta();
        EXPECT_EQ(passou, c.mensagem == nullptr);
        if (c.mensagem) {
            // Exactly one request shows that the first failed check ends the post before another
            // can speak. It also guards the index 0 used below.
            ASSERT_EQ(script->requests().size(), 1) << mensagens().join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(script->requests()[0].text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(script->requests()[0].icon, c.icone);
        } else {
            EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QStringLiteral(" | "));
            // An accepted row waits in the cache and would pile up with those of later cases.
            // Refused ones were already cancelled in posta.
            q->cancelUpdates();
        }
    }
    // A text that is no enrolment number stops the post with the conversion error.
    novoValido();
    f("ORIGEM").setAsString(QStringLiteral("C"));
    f("DOCUMENTO").setAsString(QStringLiteral("MAT-1"));
    EXPECT_FALSE(posta());
    // The conversion failure arrives in errors as an exception text, not among the script's
    // message requests.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("MAT-1")));
}

TEST_F(Regras, DueDateTermIsLimitedOnlyWhenTheEditorHoldsCostLines)
{
    executa(QStringLiteral(
        "UPDATE skorv_fin.parametros SET dias_vencimento_futuro_pagar = 30 WHERE codigo_empresa = 1; "
        "INSERT INTO skorv_ger.empenho (codigo_empenho, descricao) VALUES ('3.1.01', 'Material') ON CONFLICT DO NOTHING; "
        "INSERT INTO skorv_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, valor) "
        "VALUES (901, 1, '3.1.01', 1500)"));
    abre(1);
    // The rule looks at the rows loaded in this query of the detail form, not at the table: the
    // cost line exists in the database in both rounds.
    db::Query& custo = *lista->F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar;
    for (const bool comLinhas : {false, true}) {
        SCOPED_TRACE(comLinhas);
        custo.close();
        if (comLinhas) {
            custo.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(1);
            custo.open();
        }
        q->edit();
        // The term runs from the issue date, not from today: 31 days is one past the limit of 30.
        f("DATA_VENCIMENTO").setAsDate(f("DATA_EMISSAO").asDate().addDays(31));
        EXPECT_EQ(posta(), !comLinhas);
        if (comLinhas) {
            EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Data vencimento maior que 30 dias!")});
            // The refusal cancelled the edit, so the record must be opened for editing again.
            q->edit();
            f("DATA_VENCIMENTO").setAsDate(f("DATA_EMISSAO").asDate().addDays(30));
            EXPECT_TRUE(posta()) << "exactly the limit";
        }
        // Drops the posted due date, so the next round starts from the stored title.
        q->cancelUpdates();
    }
    // Leaves the term at 0, so the 30 days do not bind tests that run later.
    executa(QStringLiteral("UPDATE skorv_fin.parametros SET dias_vencimento_futuro_pagar = 0"));
}

TEST_F(Regras, DerivedColumnsAndTheCommittedRow)
{
    // Occurrence 1 has a numeric complement and acts on the abatement; occurrence 2 is plain text.
    // The history is emptied so that the first post finds no occurrence at all.
    executa(QStringLiteral(
        "INSERT INTO skorv_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, campo_modificacao, "
        "tipo_modificacao, atualiza_titulo) VALUES (1, 'Abatimento', 'N', 'A', 'A', 1), (2, 'Nota', 'T', NULL, NULL, 0) "
        "ON CONFLICT DO NOTHING; "
        "DELETE FROM skorv_fin.historico_ocorrencia"));
    novoValido();
    // Typed on purpose to be overwritten: posting recomputes the abatement from the occurrences,
    // and with none it becomes 0.
    f("ABATIMENTO").setAsFloat(50);
    f("DESC_TIPO_DESCONTO").setAsString(QStringLiteral("$"));
    // Posting looks up the account of this favoured party, which gives the 70 expected below.
    f("CODIGO_FAVORECIDO").setAsInteger(15);
    ASSERT_TRUE(posta());
    EXPECT_EQ(f("ABATIMENTO").asFloat(), 0) << "no abatement occurrence";
    EXPECT_EQ(f("TIPO_DESCONTO").asString(), QStringLiteral("V"));
    EXPECT_EQ(f("SEQUENCIAL_ESPECIE_TITULO").asInteger(), 1);
    EXPECT_EQ(f("ID_CONTA_CORRENTE_ENTIDADE").asInteger(), 70);
    // Unlike the other posts in this fixture, this one is written out, because the SQL below reads
    // the row back.
    q->applyUpdates();
    q->commitUpdates();
    const QString chave = f("SEQUENCIAL_TITULO_PAGAR").asString();
    // Casting to text makes the scale count, as in 0.00 against 0.0000. concat_ws skips NULLs, so
    // a column left null would shorten the string and fail the comparison.
    EXPECT_EQ(gravado(QStringLiteral("select concat_ws('|', numero_titulo, abatimento, tipo_desconto, id_conta_corrente_entidade, "
                                     "numero_titulo_banco, multa, mora_diaria, to_char(data_vencimento, 'HH24:MI')) "
                                     "from skorv_fin.titulo_pagar where sequencial_titulo_pagar = %1")
                          .arg(chave)),
              QStringLiteral("NOVO 1|0.00|V|70|.|0.00|0.0000|00:00"));

    // Numeric abatement occurrences set the abatement; others do not count.
    executa(QStringLiteral(
        "INSERT INTO skorv_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar, "
        "complemento) VALUES (1, 1, %1, '12,50'), (2, 1, %1, '7.5'), (3, 2, %1, '99')")
                .arg(chave));
    q->edit();
    f("CODIGO_FAVORECIDO").setAsInteger(0);
    ASSERT_TRUE(posta());
    // '12,50' and '7.5' add up to 20, so both decimal signs are read; counting the 99 of the text
    // occurrence would give 119.
    EXPECT_DOUBLE_EQ(f("ABATIMENTO").asFloat(), 20.0);
    EXPECT_TRUE(f("ID_CONTA_CORRENTE_ENTIDADE").isNull()) << "favoured party removed";
    q->cancelUpdates();
}

TEST_F(Regras, FavouredPartyOfAnApprovedTitleCannotChange)
{
    executa(QStringLiteral("UPDATE skorv_fin.titulo_pagar SET codigo_favorecido = 15, id_conta_corrente_entidade = 70 "
                           "WHERE sequencial_titulo_pagar = 11"));
    // Opened after the UPDATE so that the query loads favoured party 15 as the old value the rule
    // compares with.
    abre(11);
    q->edit();
    f("CODIGO_FAVORECIDO").setAsInteger(14);
    EXPECT_FALSE(posta());
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, "
                                                      "caso necessário desfaça o processo de aprovação!")});
    q->edit();
    f("CODIGO_FAVORECIDO").setAsInteger(0);
    EXPECT_TRUE(posta()) << "removing it is allowed";
    // Brings 15 back; otherwise the next post would start from a title without a favoured party
    // and prove nothing about an unchanged one.
    q->cancelUpdates();
    q->edit();
    f("NUMERO_TITULO").setAsString(QStringLiteral("NF 1100-A"));
    EXPECT_TRUE(posta()) << "the same favoured party";
    q->cancelUpdates();
}

TEST_F(Regras, IssueDateWindowOfStandAloneTitlesAtItsEdges)
{
    executa(QStringLiteral("INSERT INTO skorv_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5)"));
    struct Caso {
        int dias;
        bool passa;
    };
    // With a parameter of 5 the window runs from five days ago to today, both ends included: -5
    // and 0 pass, -6 and 1 do not.
    for (const Caso c : {Caso{-6, false}, Caso{-5, true}, Caso{0, true}, Caso{1, false}}) {
        SCOPED_TRACE(c.dias);
        novoValido();
        // The title is new and has the default origin D, and the window is above 0: together these
        // open the issue date for editing.
        EXPECT_TRUE(lista->habilitarDataEmissao(q));
        f("DATA_EMISSAO").setAsDate(hoje.addDays(c.dias));
        EXPECT_EQ(posta(), c.passa);
        if (!c.passa) {
            ASSERT_EQ(script->requests().size(), 1);
            const MessageRequest& r = script->requests()[0];
            EXPECT_EQ(r.kind, MessageRequest::Kind::Box);
            EXPECT_EQ(r.caption, QStringLiteral("Atenção"));
            EXPECT_EQ(r.icon, MessageIcon::Warning);
            EXPECT_EQ(r.text, QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre %1 e %2")
                                  .arg(hoje.addDays(-5).toString(QStringLiteral("dd/MM/yyyy")),
                                       hoje.toString(QStringLiteral("dd/MM/yyyy"))));
        } else {
            EXPECT_FALSE(lista->F_Titulo_Pagar_Detalhe->DBDateEdit1->isEnabled()) << "locked once accepted";
            q->cancelUpdates();
        }
    }
    // Other origins, titles being changed and a window of 0 days are never checked.
    novoValido();
    // Origin P takes the title out of the rule, so even 60 days back is accepted.
    f("ORIGEM").setAsString(QStringLiteral("P"));
    f("DATA_EMISSAO").setAsDate(hoje.addDays(-60));
    EXPECT_FALSE(lista->habilitarDataEmissao(q));
    EXPECT_TRUE(posta());
    q->cancelUpdates();
    abre(1);
    // Same default window, but the record is edited rather than inserted, which is enough to skip
    // the check.
    q->edit();
    f("DATA_EMISSAO").setAsDate(hoje.addDays(-60));
    EXPECT_FALSE(lista->habilitarDataEmissao(q));
    EXPECT_TRUE(posta());
    q->cancelUpdates();
    executa(QStringLiteral("UPDATE skorv_fis.parametro_contabil SET valor_n = 0"));
    novoValido();
    EXPECT_FALSE(lista->habilitarDataEmissao(q));
    // Nothing was posted here, so the pending insert is cancelled rather than the cached updates.
    q->cancel();
}

TEST_F(Regras, AuditRowOnlyWhenTheConfigurationSaysZero)
{
    executa(QStringLiteral("DELETE FROM skorv.log_skorv"));
    // "0" comes last so that logging is still switched on for the transaction part below.
    for (const char* valor : {"1", "NULL", "0"}) {
        SCOPED_TRACE(valor);
        executa(QStringLiteral("UPDATE skorv.config_skorv SET ativa_log_auditoria = %1").arg(QLatin1String(valor)));
        // Both kinds of quotes must reach the table unchanged, so the text cannot simply be pasted
        // into an SQL literal.
        QString log = QStringLiteral("Chave: 1; it's \"quoted\"");
        lista->Registra_Log_Skorv(log, QStringLiteral("ALTERA"), QStringLiteral("F_Titulo_Pagar"));
        // The caller's text is emptied in all three rounds, even when no row is written.
        EXPECT_TRUE(log.isEmpty());
    }
    EXPECT_EQ(gravado(QStringLiteral("select concat_ws('|', usuario, form, action, observacao) from skorv.log_skorv")),
              QStringLiteral("FINANCEIRO|F_Titulo_Pagar|ALTERA|Chave: 1; it's \"quoted\""));
    // Inside a save the row stands or falls with it.
    base->startTransaction();
    QString log = QStringLiteral("desfeito");
    lista->Registra_Log_Skorv(log, QStringLiteral("EXCLUI"), QStringLiteral("F_Titulo_Pagar"));
    // Logging must neither commit nor end a transaction that its caller opened, or the rollback
    // could not take the row back.
    EXPECT_TRUE(base->inTransaction());
    base->rollback();
    // The 1 is the row from the "0" round; the rolled back one is gone.
    EXPECT_EQ(gravado(QStringLiteral("select count(*) from skorv.log_skorv")), QStringLiteral("1"));
    executa(QStringLiteral("UPDATE skorv.config_skorv SET ativa_log_auditoria = 1"));
}
