/*
 * Checks the bank register's data modules against a real database, from new-record defaults to
 * refused changes, deletions and copies. Three fixtures build on one another: the first opens the
 * banks, the second adds the details of bank 237, and the third adds the barcode fields of type
 * 501. Setup runs from the base outward and teardown in reverse, since each module works on a
 * dataset of the one before. Edits are posted, applied and committed, and the stored result is
 * then read back with SQL. Refusals show up as exceptions, and the messages are read from the
 * scripted dialogs, which also supply the answers.
 */
#include "bankregister/DadosBanco.h"
#include "bankregister/DadosDetalheBanco.h"
#include "bankregister/DadosTipoCodBar.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "tests/bankregister/bancofixture.h"

#include <QObject>

using namespace skorv;
using skorv::test::BancoTest;
using skorv::test::execOrDie;

namespace {

class Bancos : public BancoTest {
protected:
    // The base setup comes first because opening Q_Banco reads the rows that the fixture script
    // loads.
    void SetUp() override
    {
        BancoTest::SetUp();
        dados = std::make_unique<DadosBanco>(&dono);
        dados->Q_Banco->open();
    }
    void TearDown() override
    {
        // The module goes before the base teardown, so its open dataset is gone by the time the
        // base class cleans up.
        dados.reset();
        BancoTest::TearDown();
    }
    // Returns a reference into the current record, so what it reads or changes depends on the last
    // locate or append.
    db::Field& campo(const char* nome) { return dados->Q_Banco->fieldByName(QLatin1String(nome)); }
    // Takes an edited or new bank all the way to the table: post ends the edit in the dataset,
    // applyUpdates writes it, and commitUpdates drops it from the pending changes. A refusal in
    // post leaves by exception before anything is written.
    void grava()
    {
        dados->Q_Banco->post();
        dados->Q_Banco->applyUpdates();
        dados->Q_Banco->commitUpdates();
    }

    // Declared before the module it is passed to as owner, so it is destroyed after it.
    QObject dono;
    std::unique_ptr<DadosBanco> dados;
};

TEST_F(Bancos, NewBankDefaults)
{
    // The record is never posted; the defaults must be there as soon as it is appended.
    dados->Q_Banco->append();
    // An empty expected value means that the column gets no default and reads as empty text, as
    // with NOME and LINHA_VENCIMENTO. The trailing space in "BOM PARA " is part of the value.
    const struct {
        const char* coluna;
        QString valor;
    } padroes[] = {
        {"BANCO_CORRESPONDENTE", "0"}, {"TIPO_NUMERACAO_BOLETO", "B"}, {"NUMERO_DOCUMENTO_BOLETO", "T"},
        {"COLUNA_VALOR_CHEQUE2", "0"}, {"COLUNA_ANO_CHEQUE3", "0"},     {"IMPRESSAO_OITAVOS", "0"},
        {"LINHA_ANO", "0"},            {"COLUNA_ANO", "0"},             {"LINHA_DATA", "0"},
        {"COLUNA_DATA", "0"},          {"LINHA_NOMINAL", "0"},          {"COLUNA_NOMINAL", "0"},
        {"LINHA_EXTENSO2", "0"},       {"COLUNA_EXTENSO2", "0"},        {"LINHA_EXTENSO1", "0"},
        {"COLUNA_EXTENSO1", "0"},      {"LINHA_VALOR", "0"},            {"COLUNA_VALOR", "0"},
        {"QUANTIDADE_CHEQUES", "0"},   {"LARGURA", "0"},                {"QUANTIDADE_LINHAS", "0"},
        {"ANO_QUANTIDADE_CASAS", "4"}, {"DESCRICAO_VENCIMENTO", "BOM PARA "}, {"LEIAUTE_PAGFOR", "CNAB 240"},
        {"NUMERO_INICIAL_REMESSA_PAGFOR", "1"}, {"LINHA_VENCIMENTO", ""}, {"COLUNA_VENCIMENTO", ""},
        {"NOME", ""}, {"REMESSA_PAGAMENTO_ELETRONICO", ""},
    };
    for (const auto& p : padroes) {
        SCOPED_TRACE(p.coluna);
        EXPECT_EQ(campo(p.coluna).asString(), p.valor);
    }
    // Covers the same six columns for the second and the third cheque, which must start at 0 and
    // not empty.
    for (const char* coluna : {"COLUNA_VALOR_CHEQUE2", "COLUNA_EXTENSO1_CHEQUE2", "COLUNA_EXTENSO2_CHEQUE2",
                               "COLUNA_NOMINAL_CHEQUE2", "COLUNA_DATA_CHEQUE2", "COLUNA_ANO_CHEQUE2",
                               "COLUNA_VALOR_CHEQUE3", "COLUNA_EXTENSO1_CHEQUE3", "COLUNA_EXTENSO2_CHEQUE3",
                               "COLUNA_NOMINAL_CHEQUE3", "COLUNA_DATA_CHEQUE3", "COLUNA_ANO_CHEQUE3"}) {
        SCOPED_TRACE(coluna);
        EXPECT_EQ(campo(coluna).asString(), QStringLiteral("0"));
    }
}

// What the register writes is what the remittance and printing read back:
// the folder keeps its case and the first remittance number never falls below 1.
TEST_F(Bancos, FirstRemittanceNumberNeverBelowOne)
{
    // A missing, zero or negative number is stored as 1, while 37 stays 37. Each case uses its own
    // bank code, so every pass inserts a new row.
    const struct {
        const char* nome;
        int codigo;
        QVariant numero;
        const char* gravado;
    } casos[] = {
        {"empty", 901, QVariant(), "1"}, {"zero", 902, 0, "1"}, {"negative", 903, -5, "1"}, {"kept", 904, 37, "37"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dados->Q_Banco->append();
        campo("CODIGO_BANCO").setValue(c.codigo);
        campo("NOME").setAsString(QStringLiteral("Banco de teste"));
        campo("REMESSA_PAGAMENTO_ELETRONICO").setAsString(QStringLiteral("/srv/Pagfor/Remessa"));
        campo("NUMERO_INICIAL_REMESSA_PAGFOR").setValue(c.numero);
        grava();
        // Joins three columns into one text, so the case -5 must give "1|/srv/Pagfor/Remessa|CNAB
        // 240". The layout is never set here and comes from the defaults of the new record. A null
        // in one of the columns would make the whole text null and fail the comparison.
        EXPECT_EQ(gravado(QStringLiteral("SELECT numero_inicial_remessa_pagfor || '|' || remessa_pagamento_eletronico "
                                         "|| '|' || leiaute_pagfor FROM skorv_fin.banco WHERE codigo_banco = %1")
                              .arg(c.codigo)),
                  QStringLiteral("%1|/srv/Pagfor/Remessa|CNAB 240").arg(QLatin1String(c.gravado)));
    }
}

TEST_F(Bancos, CodeChangesOnlyWhileNothingNamesTheBank)
{
    // Bank 422 is tied only by a barcode type whose default flag is null, so the check must count
    // types whatever their flag. Bank 341 has nothing tied to it and may move to 342.
    const struct {
        const char* nome;
        int de;
        int para;
        bool aceito;
    } casos[] = {
        {"agencies", 1, 2, false},          {"barcode types", 237, 238, false},
        {"types without default", 422, 423, false}, {"products", 104, 105, false},
        {"nothing", 341, 342, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Empties the recorded dialogs, so the message compared below can only come from this
        // case.
        script->clear();
        ASSERT_TRUE(dados->Q_Banco->locate(QStringLiteral("CODIGO_BANCO"), c.de));
        dados->Q_Banco->edit();
        campo("CODIGO_BANCO").setValue(c.para);
        if (c.aceito) {
            grava();
            EXPECT_EQ(gravado(QStringLiteral("SELECT nome FROM skorv_fin.banco WHERE codigo_banco = %1").arg(c.para)),
                      QStringLiteral("Itau Unibanco S.A."));
            // An accepted change must go through without showing a dialog.
            EXPECT_TRUE(script->requests().isEmpty());
        } else {
            EXPECT_THROW(dados->Q_Banco->post(), EAbort);
            EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Operação não permitida! O Banco possui agências, tipos "
                                                              "de código de barras, históricos ou produtos vinculados.")});
            // The refused post leaves the record in edit state, so the edit is dropped before the
            // next pass moves to another bank.
            dados->Q_Banco->cancel();
            // Counts by the old code: one row means that the stored bank kept its key.
            EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.banco WHERE codigo_banco = %1").arg(c.de)),
                      QStringLiteral("1"));
        }
    }
    // The statement histories name a bank too.
    execOrDie(conn, QStringLiteral("INSERT INTO skorv_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, "
                                   "codigo_banco, historico_correspondente) VALUES (802, 342, 'TED')"));
    dados->Q_Banco->close();
    dados->Q_Banco->open();
    // Bank 342 is the former 341, which was free to change its code in the loop. Statement history
    // 802 is now its only tie, so the refusal below can come from nothing else.
    ASSERT_TRUE(dados->Q_Banco->locate(QStringLiteral("CODIGO_BANCO"), 342));
    dados->Q_Banco->edit();
    campo("CODIGO_BANCO").setValue(343);
    EXPECT_THROW(dados->Q_Banco->post(), EAbort);
}

TEST_F(Bancos, OneRowCheckOfTheBankWrite)
{
    ASSERT_TRUE(dados->Q_Banco->locate(QStringLiteral("CODIGO_BANCO"), 341));
    dados->Q_Banco->edit();
    campo("HOME_PAGE").setAsString(QStringLiteral("www.itau.com.br"));
    // Deletes the row through the other connection while the dataset still holds it in edit. Bank
    // 341 suits this because no fixture row refers to it.
    execOrDie(other, QStringLiteral("DELETE FROM skorv_fin.banco WHERE codigo_banco = 341"));
    // Posting still succeeds, because it only stores the change in the dataset; the missing row is
    // noticed when the update is applied.
    dados->Q_Banco->post();
    // A try block is used instead of EXPECT_THROW because the message is compared too. ADD_FAILURE
    // catches the case where no exception comes.
    try {
        dados->Q_Banco->applyUpdates();
        ADD_FAILURE() << "a bank deleted meanwhile was written";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Registro alterado ou excluído por outro usuário."));
    }
    // A failed apply must keep the change pending, so the user's edit is not lost without notice.
    EXPECT_TRUE(dados->Q_Banco->updatesPending());
}

TEST_F(Bancos, BoletoHomologationLocksTheBankAndItsCorrespondent)
{
    // Bank 1 is found through homologated account 101, and bank 104 through account 106, which 101
    // names as its correspondent.
    EXPECT_TRUE(DadosBanco::ExisteHomologacaoBoleto(1)) << "an account of the bank is homologated";
    EXPECT_TRUE(DadosBanco::ExisteHomologacaoBoleto(104)) << "its account is the correspondent of a homologated one";
    // Bank 237 has account 102, but it is neither homologated nor a correspondent. Code 999
    // matches no bank and gives false as well.
    EXPECT_FALSE(DadosBanco::ExisteHomologacaoBoleto(237));
    EXPECT_FALSE(DadosBanco::ExisteHomologacaoBoleto(999));
}

TEST_F(Bancos, TypedCodeBringsTheStoredNameAndPage)
{
    dados->Q_Banco->append();
    campo("CODIGO_BANCO").setValue(237);
    // Looks up the code in the current record and fills name and page from the stored bank,
    // without posting the record.
    DadosBanco::CopiaNomeDoBancoGravado(*dados->Q_Banco);
    EXPECT_EQ(campo("NOME").asString(), QStringLiteral("Banco Bradesco S.A."));
    EXPECT_EQ(campo("HOME_PAGE").asString(), QStringLiteral("www.bradesco.com.br"));
    // The same unposted record now gets an unknown code. Both fields must become null, or the name
    // and page of bank 237 would stay beside code 555.
    campo("CODIGO_BANCO").setValue(555);
    DadosBanco::CopiaNomeDoBancoGravado(*dados->Q_Banco);
    EXPECT_TRUE(campo("NOME").isNull());
    EXPECT_TRUE(campo("HOME_PAGE").isNull());
}

class DetalheBanco : public Bancos {
protected:
    void SetUp() override
    {
        Bancos::SetUp();
        // The bank is selected before the details are opened, because Abre loads the rows of the
        // bank that is current in Q_Banco.
        ASSERT_TRUE(dados->Q_Banco->locate(QStringLiteral("CODIGO_BANCO"), 237));
        detalhe = std::make_unique<DadosDetalheBanco>(&dono, dados->Q_Banco);
        detalhe->Abre();
    }
    void TearDown() override
    {
        // The detail module works on the Q_Banco dataset of the bank module, so it must go before
        // Bancos::TearDown destroys that.
        detalhe.reset();
        Bancos::TearDown();
    }
    // Does for barcode types what grava does for banks; a refusal in post passes to the caller as
    // an exception.
    void gravaTipo()
    {
        detalhe->Q_TipoCodBar->post();
        detalhe->Q_TipoCodBar->applyUpdates();
        detalhe->Q_TipoCodBar->commitUpdates();
    }
    std::unique_ptr<DadosDetalheBanco> detalhe;
};

TEST_F(DetalheBanco, OneDefaultTypePerBank)
{
    db::Query& tipos = *detalhe->Q_TipoCodBar;
    tipos.append();
    // The bank code comes from the current bank, and the key is already assigned on append, before
    // the row is posted.
    EXPECT_EQ(tipos.fieldByName(QStringLiteral("CODIGO_BANCO")).asString(), QStringLiteral("237"));
    EXPECT_EQ(tipos.fieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).asString(), QStringLiteral("0"));
    EXPECT_GT(tipos.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asFloat(), 0);
    tipos.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Outro"));
    // Type 501 is already the default of bank 237, so posting a second one must be refused.
    tipos.fieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).setValue(1);
    EXPECT_THROW(tipos.post(), EAbort);
    ASSERT_EQ(script->requests().size(), 1);
    EXPECT_EQ(script->requests()[0].text,
              QStringLiteral("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."));
    EXPECT_EQ(script->requests()[0].caption, QStringLiteral(".:: Informação ::."));
    EXPECT_EQ(script->requests()[0].icon, ui::MessageIcon::Information);
    // Drops the refused new row, so the dataset can move to the existing types.
    tipos.cancel();

    // Unticking the first lets the second become the default.
    ASSERT_TRUE(tipos.locate(QStringLiteral("ID_TIPO_CODBAR"), 501));
    tipos.edit();
    tipos.fieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).setValue(0);
    // This change must be stored before 502 is ticked; with 501 still marked as default, the check
    // would refuse the second one.
    gravaTipo();
    ASSERT_TRUE(tipos.locate(QStringLiteral("ID_TIPO_CODBAR"), 502));
    tipos.edit();
    tipos.fieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).setValue(1);
    gravaTipo();
    EXPECT_EQ(gravado(QStringLiteral("SELECT string_agg(id_tipo_codbar || ':' || codigo_barra_padrao, ',' ORDER BY 1) "
                                     "FROM skorv_fin.tipo_codbar WHERE codigo_banco = 237")),
              QStringLiteral("501:0,502:1"));
    // A bank may have no default type: re-saving the default itself is fine.
    tipos.edit();
    // The current row is still 502, now the default. Saving it again passes only if the check
    // leaves the row itself out when it looks for another default.
    tipos.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Convênio 7"));
    gravaTipo();
}

TEST_F(DetalheBanco, DeletingATypeAsksAboutItsFieldsFirst)
{
    db::Query& tipos = *detalhe->Q_TipoCodBar;
    ASSERT_TRUE(tipos.locate(QStringLiteral("ID_TIPO_CODBAR"), 501));
    script->answer(ui::IDNO);
    // False tells the caller not to go on with deleting the type; the four fields of 501 must
    // still be there.
    EXPECT_FALSE(detalhe->ExcluiCamposDoTipo());
    ASSERT_EQ(script->requests().size(), 1);
    EXPECT_EQ(script->requests()[0].text, QStringLiteral("Existem registros de campos para esse tipo de CodBar.\rDeseja "
                                                         "excluir eles para poder continuar?"));
    EXPECT_EQ(script->requests()[0].caption, QStringLiteral(".:: Confirmação ::."));
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.config_boleto WHERE id_tipo_codbar = 501")),
              QStringLiteral("4"));

    script->answer(ui::IDYES);
    // After a yes the fields are deleted and stored at once, and true lets the caller go on to
    // delete the type.
    EXPECT_TRUE(detalhe->ExcluiCamposDoTipo());
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.config_boleto WHERE id_tipo_codbar = 501")),
              QStringLiteral("0"));
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.tipo_codbar WHERE id_tipo_codbar = 501")),
              QStringLiteral("1")) << "the type itself goes with the editor's own deletion";

    // A type without fields asks nothing; a bank without types is told so.
    script->clear();
    ASSERT_TRUE(tipos.locate(QStringLiteral("ID_TIPO_CODBAR"), 502));
    EXPECT_TRUE(detalhe->ExcluiCamposDoTipo());
    EXPECT_TRUE(script->requests().isEmpty());
    ASSERT_TRUE(dados->Q_Banco->locate(QStringLiteral("CODIGO_BANCO"), 341));
    // Moving to another bank does not replace this call: Abre runs again so that the details are
    // those of bank 341, which has no types.
    detalhe->Abre();
    // With no type to delete the answer is false too, but the user gets a warning instead of a
    // question.
    EXPECT_FALSE(detalhe->ExcluiCamposDoTipo());
    ASSERT_EQ(script->requests().size(), 1);
    EXPECT_EQ(script->requests()[0].text, QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"));
    EXPECT_EQ(script->requests()[0].caption, QStringLiteral(".:: Advertência ::."));
}

TEST_F(DetalheBanco, StatementHistoryChecks)
{
    db::Query& historicos = *detalhe->Q_HistConcBanco;
    historicos.append();
    EXPECT_EQ(historicos.fieldByName(QStringLiteral("ATUALIZA_EXTRATO")).asString(), QStringLiteral("1"));
    EXPECT_EQ(historicos.fieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO")).asString(), QStringLiteral("0"));
    EXPECT_EQ(historicos.fieldByName(QStringLiteral("CODIGO_BANCO")).asString(), QStringLiteral("237"));
    // The description is still empty, so the post is refused. The record stays in insert state,
    // which lets the lines below fill the field and post the same row.
    EXPECT_THROW(historicos.post(), EAbort);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Campo descrição precisa ser preenchido.")});
    historicos.fieldByName(QStringLiteral("HISTORICO_CORRESPONDENTE")).setAsString(QStringLiteral("TED RECEBIDA"));
    historicos.post();
    historicos.applyUpdates();
    historicos.commitUpdates();
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.historico_conciliacao_extrato WHERE codigo_banco = 237 "
                                     "AND historico_correspondente = 'TED RECEBIDA' AND codigo_historico_bancario IS NULL")),
              QStringLiteral("1")) << "empty credit and debit histories are allowed";

    // A null mensagem marks a case that must succeed and return descricao. History 10 belongs to a
    // movement of type C and 20 to one of type D, so asking for either with the other letter is
    // refused. An empty code is accepted and gives an empty description.
    const struct {
        const char* nome;
        const char* codigo;
        QChar tipo;
        const char* mensagem;
        const char* descricao;
    } casos[] = {
        {"credit", "10", u'C', nullptr, "Depósito em conta"},
        {"debit", "20", u'D', nullptr, "Tarifa bancária"},
        {"empty", "", u'C', nullptr, ""},
        {"missing", "77", u'C', "Histórico Bancário Inexistente.", nullptr},
        {"debit as credit", "20", u'C', "Histórico Bancário não é do tipo 'Crédito'.", nullptr},
        {"credit as debit", "10", u'D', "Histórico Bancário não é do tipo 'Débito'.", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script->clear();
        if (c.mensagem) {
            EXPECT_THROW(DadosDetalheBanco::DescricaoHistorico(QLatin1String(c.codigo), c.tipo), EAbort);
            ASSERT_EQ(script->requests().size(), 1);
            EXPECT_EQ(script->requests()[0].text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(script->requests()[0].icon, ui::MessageIcon::Information);
        } else {
            EXPECT_EQ(DadosDetalheBanco::DescricaoHistorico(QLatin1String(c.codigo), c.tipo), QString::fromUtf8(c.descricao));
        }
    }
}

TEST_F(DetalheBanco, ProductLinksAreCommittedAtOnce)
{
    // Opens a new query on every call, so each result shows the links as stored at that moment and
    // not a list loaded earlier.
    auto ofertados = [&] {
        db::Query q;
        q.setSqlText(detalhe->SqlProdutosNaoVinculados());
        q.open();
        QStringList codigos;
        for (q.first(); !q.eof(); q.next())
            codigos << q.field(0).asString();
        return codigos.join(u',');
    };
    // All three products are on offer, because the only link in the fixture belongs to bank 104.
    EXPECT_EQ(ofertados(), QStringLiteral("1,2,3"));
    // No apply or commit follows in the test: the method must store the link itself and leave no
    // transaction open.
    detalhe->AdicionaProduto(2);
    EXPECT_EQ(gravado(QStringLiteral("SELECT string_agg(id_produto_financeiro::text, ',') FROM "
                                     "skorv_fin.banco_produto_financeiro WHERE codigo_banco = 237")),
              QStringLiteral("2"));
    EXPECT_FALSE(base->inTransaction());
    // The new link is also the current row and already shows the product's description.
    EXPECT_EQ(detalhe->Q_ProdutoFinanceiro->fieldByName(QStringLiteral("DESCRICAO")).asString(),
              QStringLiteral("Cobrança Registrada"));
    EXPECT_EQ(ofertados(), QStringLiteral("1,3"));

    // Answering no must leave the link in place; the same call with yes removes it.
    script->answer(ui::mrNo);
    detalhe->ExcluiProduto();
    EXPECT_EQ(detalhe->Q_ProdutoFinanceiro->recordCount(), 1);
    script->answer(ui::mrYes);
    detalhe->ExcluiProduto();
    // Both deletion attempts asked, so the list holds two messages and the last one belongs to the
    // confirmed attempt.
    EXPECT_EQ(mensagens().last(), QStringLiteral("Deseja excluir o registro ?"));
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.banco_produto_financeiro WHERE codigo_banco = 237")),
              QStringLiteral("0"));
    detalhe->Abre();
    EXPECT_EQ(ofertados(), QStringLiteral("1,2,3"));
    // A null product stands for a selection that was closed without a choice.
    detalhe->AdicionaProduto(QVariant());
    EXPECT_EQ(detalhe->Q_ProdutoFinanceiro->recordCount(), 0) << "no choice changes nothing";
}

class CamposTipo : public DetalheBanco {
protected:
    void SetUp() override
    {
        DetalheBanco::SetUp();
        // Selects type 501 before its fields are opened, since the module is given the barcode
        // type dataset and Abre depends on its current row.
        ASSERT_TRUE(detalhe->Q_TipoCodBar->locate(QStringLiteral("ID_TIPO_CODBAR"), 501));
        campos = std::make_unique<DadosTipoCodBar>(&dono, detalhe->Q_TipoCodBar);
        campos->Abre();
    }
    void TearDown() override
    {
        // Released first, because it works on the barcode type dataset that the parent fixture's
        // teardown destroys.
        campos.reset();
        DetalheBanco::TearDown();
    }
    std::unique_ptr<DadosTipoCodBar> campos;
};

TEST_F(CamposTipo, NewFieldTakesTheNextBarcodeOrder)
{
    db::Query& q = *campos->Q_Config_Boleto;
    EXPECT_EQ(q.recordCount(), 4);
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO_TIPO")).asString(), QStringLiteral("Código Barra"));
    q.append();
    // The next order is the highest of tipo 0 plus one: 5 + 1 = 6. The gap at 3 is not filled, and
    // order 9 is ignored because it belongs to tipo 1; counting it would give 10.
    EXPECT_EQ(q.fieldByName(QStringLiteral("ORDEM")).asString(), QStringLiteral("6")) << "orders 1, 2 and 5 give 6";
    EXPECT_EQ(q.fieldByName(QStringLiteral("TIPO")).asString(), QStringLiteral("0"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asString(), QStringLiteral("501"));
    // Changes the kind after the order was assigned. The order must stay 6 and not be worked out
    // again for tipo 1, where it would be 10.
    q.fieldByName(QStringLiteral("TIPO")).setValue(1);
    q.fieldByName(QStringLiteral("NOME_CAMPO")).setAsString(QStringLiteral("FATOR_VENCIMENTO"));
    q.fieldByName(QStringLiteral("POSICAO")).setValue(34);
    q.fieldByName(QStringLiteral("TAMANHO")).setValue(4);
    q.post();
    q.applyUpdates();
    q.commitUpdates();
    // The bank code of a field added this way stays null. The coalesce turns it into '-', since a
    // null would make the whole joined text null.
    EXPECT_EQ(gravado(QStringLiteral("SELECT tipo || '/' || ordem || '/' || coalesce(codigo_banco::text, '-') FROM "
                                     "skorv_fin.config_boleto WHERE nome_campo = 'FATOR_VENCIMENTO'")),
              QStringLiteral("1/6/-")) << "a changed kind keeps the order given";
    // Type 503 has one field with order 1, so the next is 2; type 502 has none and starts at 1.
    EXPECT_EQ(DadosTipoCodBar::ProximaOrdem(503), 2);
    EXPECT_EQ(DadosTipoCodBar::ProximaOrdem(502), 1);
}

TEST_F(CamposTipo, FieldNameMustBeAColumnExactly)
{
    // The comparison is exact and case-sensitive, so "campo_livre" fails although CAMPO_LIVRE is a
    // column. The last entry wraps a valid name in quotes and SQL text and must count as no
    // column.
    const struct {
        const char* nome;
        bool valido;
    } casos[] = {
        {"CAMPO_LIVRE", true}, {"NOSSO_NUMERO", true}, {"campo_livre", false}, {"Campo_Livre", false},
        {"CAMPO_INEXISTENTE", false}, {"", false}, {"CAMPO_LIVRE' OR '1'='1", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(DadosTipoCodBar::NomeCampoValido(QLatin1String(c.nome)), c.valido);
    }
    db::Query& q = *campos->Q_Config_Boleto;
    q.append();
    q.fieldByName(QStringLiteral("NOME_CAMPO")).setAsString(QStringLiteral("campo_livre"));
    // The same rule is applied when a field is posted, so a name that was typed and not picked
    // from the list is refused too.
    EXPECT_THROW(q.post(), EAbort);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Nome de Campo Inválido!")});
    EXPECT_EQ(script->requests()[0].icon, ui::MessageIcon::Error);
    q.cancel();
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.config_boleto WHERE id_tipo_codbar = 501")),
              QStringLiteral("4"));

    db::Query lista;
    lista.setSqlText(DadosTipoCodBar::SqlNomesDeCampo());
    lista.open();
    // The list query names its column "Nome do Campo", and locate must use exactly that text.
    EXPECT_TRUE(lista.locate(QStringLiteral("Nome do Campo"), QStringLiteral("CAMPO_LIVRE")));
    EXPECT_GT(lista.recordCount(), 50);
}

TEST_F(CamposTipo, CopyToAnotherBankAndToItself)
{
    // Copies type 501 with its fields to bank 341, which has no types before this; the call must
    // finish its own transaction.
    CopiaConfigBoleto(501, 341);
    EXPECT_FALSE(base->inTransaction());
    EXPECT_EQ(gravado(QStringLiteral("SELECT descricao || '|' || coalesce(codigo_barra_padrao::text, 'null') FROM "
                                     "skorv_fin.tipo_codbar WHERE codigo_banco = 341")),
              QStringLiteral("Padrão FEBRABAN|null")) << "the copy is never the default";
    // Finds the fields through their new type and also reads the bank code in each, which must be
    // the target's 341. Kinds, orders, positions and sizes stay as in the source, including the
    // gap between orders 2 and 5.
    EXPECT_EQ(gravado(QStringLiteral(
                  "SELECT string_agg(c.tipo || ':' || c.ordem || ':' || c.nome_campo || ':' || c.posicao || ':' || c.tamanho "
                  "|| ':' || c.codigo_banco, ',' ORDER BY c.tipo, c.ordem) FROM skorv_fin.config_boleto c JOIN "
                  "skorv_fin.tipo_codbar t ON t.id_tipo_codbar = c.id_tipo_codbar WHERE t.codigo_banco = 341")),
              QStringLiteral("0:1:CODIGO_BANCO:1:3:341,0:2:MOEDA:4:1:341,0:5:CAMPO_LIVRE:20:25:341,1:9:CODIGO_BANCO:1:3:341"));

    // Copying within the same bank adds a type and replaces none: 501, 502 and the copy make
    // three.
    CopiaConfigBoleto(501, 237);
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.tipo_codbar WHERE codigo_banco = 237")),
              QStringLiteral("3"));
    CopiaConfigBoleto(99999, 237);
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.tipo_codbar WHERE codigo_banco = 237")),
              QStringLiteral("3")) << "a missing source copies nothing";
}

TEST_F(CamposTipo, CopyRefusesAFieldThatIsNoColumn)
{
    // Spoils one of the four fields of type 501 with a lower-case name, while the others stay
    // valid.
    execOrDie(conn, QStringLiteral("UPDATE skorv_fin.config_boleto SET nome_campo = 'moeda' WHERE sequencial_config_boleto = 9002"));
    try {
        CopiaConfigBoleto(501, 341);
        ADD_FAILURE() << "copied a field that is no column";
    } catch (const db::DatabaseError& e) {
        // The failure comes as a database error that names the refused field, unlike the editor's
        // EAbort with a dialog.
        EXPECT_TRUE(e.message().contains(QStringLiteral("Nome de Campo Inválido! (moeda)"))) << e.message().toStdString();
    }
    EXPECT_FALSE(base->inTransaction());
    // The copy is all or nothing: after the failure not even the new type may remain at bank 341.
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.tipo_codbar WHERE codigo_banco = 341")),
              QStringLiteral("0"));
}

} // namespace
