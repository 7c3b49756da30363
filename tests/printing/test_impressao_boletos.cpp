// The invoice boleto family on a recording printer: the placements of each
// layout, numbering, conditional rows and what is stored and committed.
#include "hostapi/TBoletoNotaSaida.h"
#include "platform/db/memdataset.h"
#include "platform/db/query.h"
#include "printing/U_Imprime_Boletos_Nota_Saida.h"
#include "tests/printing/impressaofixture.h"

namespace {

using skorv::test::execOrDie;
using Rotina = void (*)(skorv::db::DataSet**, TRDprint**);

// Only the title key and number differ between rows; the other values are fixed so that the
// expected texts can be literals. A test that needs another value changes the returned copy, as
// ConditionalRows does with VALOR_MINIMO_BOLETO.
TBoletoNotaSaida linha(double sequencial, const QString& numero)
{
    TBoletoNotaSaida r;
    r.numero_primeiro_boleto = 1234;
    r.sequencial_titulo_receber = sequencial;
    r.DATA_VENCIMENTO = QDateTime(QDate(2025, 1, 15), QTime(0, 0));
    r.DATA_EMISSAO = QDateTime(QDate(2024, 12, 16), QTime(0, 0));
    r.NUMERO_TITULO = numero;
    r.VALOR = 1234.5;
    r.MORA_DIARIA = 4.07;
    r.MORA = 0.01;
    r.CNPJ = QStringLiteral("11222333000181");
    // This field joins name and number with a comma, while the layouts that read RAZAO_SOCIAL and
    // CNPJ_CLIENTE put a hyphen between them, so the separator in an expected text tells which
    // fields were used.
    r.NOME_CGC_CLIENTE = QStringLiteral("Mercado Bom Preço Ltda, 12.345.678/0001-95");
    r.RAZAO_SOCIAL = QStringLiteral("Mercado Bom Preço Ltda");
    r.CNPJ_CLIENTE = QStringLiteral("12.345.678/0001-95");
    r.ENDERECO = QStringLiteral("Rua da Cobrança 55");
    r.BAIRRO = QStringLiteral("Centro");
    r.CEP = QStringLiteral("13010-000");
    r.CIDADE = QStringLiteral("Campinas");
    r.UF = QStringLiteral("SP");
    r.CODIGO_CLIENTE = QStringLiteral("910");
    r.CODIGO_REPRESENTANTE = QStringLiteral("30");
    r.CODIGO_CLIENTE_REPRESENTANTE = QStringLiteral("910/30");
    r.VALOR_DESCONTO = 12.35;
    r.DATA_DESCONTO = QDateTime(QDate(2025, 1, 5), QTime(0, 0));
    r.VALOR_MINIMO_BOLETO = 2000;
    r.TAXA_ADICIONAL = 2.5;
    r.observacao_especie = QStringLiteral("Especie: duplicata mercantil");
    return r;
}

// Runs one boleto routine at a time on rows a test builds, against the titles of recebiveis.sql.
// Results are read from two sides: the printer calls in gravacao and the committed titles through
// numeros().
class Boletos : public skorv::test::ImpressaoTest {
protected:
    QStringList fixtures() const override { return {QStringLiteral("recebiveis.sql")}; }

    // Creates the fields anew and fills the data set on each call, so a test can print several
    // times. The check for a single page in EachLayoutPlacesItsTexts holds only if no row of the
    // previous call is left.
    void imprime(Rotina rotina, const QList<TBoletoNotaSaida>& linhas)
    {
        TBoletoNotaSaida::CriaCampos(dados);
        for (const TBoletoNotaSaida& l : linhas)
            l.Acrescenta(dados);
        skorv::db::DataSet* d = &dados;
        TRDprint* p = &impressora;
        rotina(&d, &p);
    }
    // Gives each title as key=number followed by its situacao, in key order: 3002=-A has no number
    // and situacao A. Without the coalesce a null number would make the whole item null, and
    // string_agg would drop that title instead of showing it as unnumbered.
    QString numeros()
    {
        return gravado(QStringLiteral("select string_agg(sequencial_titulo_receber || '=' || coalesce(numero_titulo_banco, "
                                      "'-') || situacao, ' ' order by sequencial_titulo_receber) from "
                                      "skorv_fin.titulo_receber"));
    }

    skorv::db::MemDataSet dados;
};

// Each case prints one row and compares the whole list of texts, so a missing, extra, moved or
// reordered text fails. An entry reads imp, line, column, optional styles in brackets, then the
// text.
TEST_F(Boletos, EachLayoutPlacesItsTexts)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        QString abrir;
        QStringList textos;
    };
    const Caso casos[] = {
        {"Banco do Brasil", ImprimeBoletosNotaSaidaBancoDoBrasil, QStringLiteral("abrir linhas=24 colunas=82 lpp=6 fonte=S12cpp"),
         {QStringLiteral("imp 2 67 [negrito,comp12] \"15/01/2025\""), QStringLiteral("imp 5 2 \"16/12/2024\""),
          QStringLiteral("imp 5 14 \"000042-1\""), QStringLiteral("imp 5 38 \"DM\""), QStringLiteral("imp 5 47 \"N\""),
          QStringLiteral("imp 5 51 \"16/12/2024\""), QStringLiteral("imp 6 73 \"1.234,50\""),
          QStringLiteral("imp 8 2 \"1.234\""), QStringLiteral("imp 9 2 \"Permanencia por dia: R$ 4,07\""),
          QStringLiteral("imp 10 2 \"Apos o vencimento pagar somente no Banco do Brasil.\""),
          QStringLiteral("imp 11 2 \"CNPJ cedente : 11222333000181\""),
          QStringLiteral("imp 12 2 \"PROTESTAR 05 DIAS APÓS O VENCIMENTO\""),
          QStringLiteral("imp 15 6 \"Mercado Bom Preço Ltda, 12.345.678/0001-95\""),
          QStringLiteral("imp 16 6 \"Rua da Cobrança 55 - Centro\""), QStringLiteral("imp 17 6 \"13010-000 - Campinas\""),
          QStringLiteral("imp 17 75 \"910/30\"")}},
        {"Bradesco", ImprimeBoletosNotaSaidaBradesco, QStringLiteral("abrir linhas=24 colunas=82 lpp=6 fonte=S12cpp"),
         {QStringLiteral("imp 2 1 \"Campinas\""), QStringLiteral("imp 1 68 [negrito,comp12] \"15/01/2025\""),
          QStringLiteral("imp 5 1 \"16/12/2024\""), QStringLiteral("imp 5 13 \"000042-1\""),
          QStringLiteral("imp 5 43 \"16/12/2024\""), QStringLiteral("imp 8 1 \"R$ 12,35\""),
          QStringLiteral("imp 8 23 \"05/01/2025\""), QStringLiteral("imp 8 35 \"R$ 4,07\""),
          QStringLiteral("imp 6 70 \"1.234,50\""), QStringLiteral("imp 10 1 \"1.234\""),
          QStringLiteral("imp 11 1 \"CNPJ cedente: 11222333000181\""),
          QStringLiteral("imp 12 1 \"PROTESTAR 05 DIAS APÓS O VENCIMENTO\""),
          QStringLiteral("imp 13 1 \"Taxa Adicional: 2,50\""), QStringLiteral("imp 14 1 \"Especie: duplicata mercantil\""),
          QStringLiteral("imp 15 5 \"Mercado Bom Preço Ltda - 12.345.678/0001-95\""),
          QStringLiteral("imp 16 5 \"Rua da Cobrança 55 - Centro\""),
          QStringLiteral("imp 17 5 \"13010-000 - Campinas - SP\""), QStringLiteral("imp 17 72 \"910/30\"")}},
        {"Credinosp", ImprimeBoletosNotaSaidaCredinosp, QStringLiteral("abrir linhas=32 colunas=82 lpp=8 fonte=S12cpp"),
         {QStringLiteral("imp 3 62 [negrito,comp12] \"15/01/2025\""), QStringLiteral("imp 7 1 \"16/12/2024\""),
          QStringLiteral("imp 7 13 \"000042-1\""), QStringLiteral("imp 7 44 [comp17] \"16/12/2024\""),
          QStringLiteral("imp 9 62 \"1.234,50\""),
          QStringLiteral("imp 12 1 [comp12] \"APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA\""),
          QStringLiteral("imp 13 1 [comp12] \"DE 5% AO MES\""),
          QStringLiteral("imp 21 3 [comp20] \"Mercado Bom Preço Ltda - 12.345.678/0001-95\""),
          QStringLiteral("imp 22 3 [comp20] \"Rua da Cobrança 55 - Centro\""),
          QStringLiteral("imp 23 3 [comp20] \"13010-000 - Campinas - SP\"")}},
        {"Real", ImprimeBoletosNotaSaidaReal, QStringLiteral("abrir linhas=24 colunas=82 lpp=6 fonte=S12cpp"),
         {QStringLiteral("imp 2 1 \"Campinas\""), QStringLiteral("imp 2 68 [negrito,comp12] \"15/01/2025\""),
          QStringLiteral("imp 6 1 \"16/12/2024\""), QStringLiteral("imp 6 13 \"000042-1\""),
          QStringLiteral("imp 6 47 \"16/12/2024\""), QStringLiteral("imp 7 70 \"1.234,50\""),
          QStringLiteral("imp 9 1 \"APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%\""),
          QStringLiteral("imp 10 1 \"AO MES\""),
          QStringLiteral("imp 15 5 [comp20] \"Mercado Bom Preço Ltda - 12.345.678/0001-95\""),
          QStringLiteral("imp 16 5 [comp20] \"Rua da Cobrança 55 - Centro\""),
          QStringLiteral("imp 17 5 [comp20] \"13010-000 - Campinas - SP\"")}},
        // Molvera prints on the page the host left: 66 lines, 80 columns.
        {"Molvera", ImpressaoBoletoMolvera, QStringLiteral("abrir linhas=66 colunas=80 lpp=6 fonte=S10cpp"),
         {QStringLiteral("imp 2 2 \"Campinas\""), QStringLiteral("imp 2 62 \"15/01/2025\""),
          QStringLiteral("imp 6 2 \"16/12/2024\""), QStringLiteral("imp 6 14 \"000042-1\""),
          QStringLiteral("imp 6 30 \"DUPL.\""), QStringLiteral("imp 6 39 \"N\""), QStringLiteral("imp 9 36 \"R$ 12,35\""),
          QStringLiteral("imp 7 64 \"1.234,50\""), QStringLiteral("imp 11 2 \"PROTESTAR APOS 03 DIAS DO VENCIMENTO\""),
          QStringLiteral("imp 12 2 \"NAO EFETUAR DEPOSITOS\""),
          QStringLiteral("imp 16 9 \"Mercado Bom Preço Ltda, 12.345.678/0001-95\""),
          QStringLiteral("imp 17 9 \"Rua da Cobrança 55 - Centro\""), QStringLiteral("imp 18 9 \"13010-000 - Campinas\"")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        gravacao->limpa();
        // The cases share one printer object, and what a routine sets on it would carry over.
        // ImpressaoBoletoMolvera takes the page as it finds it, so without these four lines it
        // would open with the size of an earlier case, such as 24 lines and 82 columns, instead of
        // 66 and 80.
        impressora.TamanhoQteLinhas = 66;
        impressora.TamanhoQteColunas = 80;
        impressora.FonteTamanhoPadrao = skorv::textprint::TamanhoFonte::S10cpp;
        impressora.TamanhoQteLPP = skorv::textprint::LinhasPorPolegada::Seis;
        imprime(c.rotina, {linha(3001, QStringLiteral("000042-1"))});
        EXPECT_EQ(gravacao->linhas().value(0), c.abrir);
        EXPECT_EQ(textos(), c.textos);
        // The set-up has to be the last entry but one, after all texts and right before the
        // document is closed. The closing entry is compared with itself, so its wording is left
        // open here.
        EXPECT_EQ(gravacao->linhas().mid(gravacao->linhas().size() - 2),
                  (QStringList{QStringLiteral("setup sim"), gravacao->linhas().last()}));
        EXPECT_FALSE(gravacao->linhas().contains(QStringLiteral("novapagina"))) << "a single row makes one page";
    }
}

// The keys are passed out of order, 3004, 3001, 3003, and get 1234, 1235 and 1236 in that
// sequence, so the data set's order counts and not the key. 3002 is not in the data set and keeps
// its missing number and situacao A.
TEST_F(Boletos, TitlesNumberedInDataSetOrderAndCommittedOnceAfterPrinting)
{
    imprime(ImprimeBoletosNotaSaidaBancoDoBrasil,
            {linha(3004, QStringLiteral("A")), linha(3001, QStringLiteral("B")), linha(3003, QStringLiteral("C"))});
    EXPECT_EQ(numeros(), QStringLiteral("3001=1235I 3002=-A 3003=1236I 3004=1234I"));
    EXPECT_EQ(gravacao->linhas().count(QStringLiteral("novapagina")), 2);
    EXPECT_EQ(textos().filter(QStringLiteral("imp 8 2 ")),
              (QStringList{QStringLiteral("imp 8 2 \"1.234\""), QStringLiteral("imp 8 2 \"1.235\""),
                           QStringLiteral("imp 8 2 \"1.236\"")}));
    ASSERT_EQ(gravacao->documentos().size(), 1);
    EXPECT_EQ(gravacao->documentos()[0].documento.paginas.size(), 3);
}

// The routine commits on the connection it shares with the host, so a change the host has made but
// not yet committed becomes permanent along with the numbering.
TEST_F(Boletos, TheCommitAlsoEndsTheHostsPendingWork)
{
    base->startTransaction();
    skorv::db::Query host;
    host.setSqlText(QStringLiteral("UPDATE skorv_fin.titulo_receber SET situacao_duplicata = 'X' "
                                   "WHERE sequencial_titulo_receber = 3002"));
    host.execSql();
    imprime(ImprimeBoletosNotaSaidaReal, {linha(3001, QStringLiteral("B"))});
    EXPECT_FALSE(base->inTransaction());
    // Title 3002 still has no number, so its concatenation is null and PostgreSQL sorts it last.
    // The value read is therefore the one of 3001, G followed by 1234, and 3002 needs the query
    // below.
    EXPECT_EQ(gravado(QStringLiteral("select situacao_duplicata || numero_titulo_banco from skorv_fin.titulo_receber "
                                     "where sequencial_titulo_receber in (3001, 3002) order by 1")),
              QStringLiteral("G1234"));
    EXPECT_EQ(gravado(QStringLiteral("select situacao_duplicata from skorv_fin.titulo_receber "
                                     "where sequencial_titulo_receber = 3002")),
              QStringLiteral("X"));
}

// Three runs end without a printed document: no rows, a cancelled set-up and an exception. The
// titles are compared once at the end, so a number stored by any of them fails the test.
TEST_F(Boletos, NothingIsNumberedWithoutAPrintedDocument)
{
    const QString antes = numeros();
    // An empty data set: a document without pages, the set-up still shown.
    imprime(ImprimeBoletosNotaSaidaBradesco, {});
    EXPECT_EQ(gravacao->linhas(),
              (QStringList{QStringLiteral("abrir linhas=24 colunas=82 lpp=6 fonte=S12cpp"), QStringLiteral("setup sim"),
                           gravacao->linhas().value(2)}));
    EXPECT_TRUE(gravacao->documentos()[0].documento.paginas.isEmpty());

    // The user cancels the set-up dialog.
    skorv::textprint::setSetupQuestion([](const QString&) { return false; });
    imprime(ImprimeBoletosNotaSaidaBradesco, {linha(3001, QStringLiteral("B"))});
    // The question is set for the whole process and not for one printer, so it must be put back;
    // otherwise later runs would be cancelled too. With an empty function the set-up is accepted
    // again.
    skorv::textprint::setSetupQuestion({});
    EXPECT_EQ(gravacao->linhas().last(), QStringLiteral("fechar sem impressao"));

    // A field the layout reads is missing: the document is dropped.
    TBoletoNotaSaida::CriaCampos(dados);
    linha(3001, QStringLiteral("B")).Acrescenta(dados);
    skorv::db::MemDataSet semMora;
    for (const QString& nome : dados.fieldNames())
        if (nome != QStringLiteral("MORA"))
            semMora.addFieldDef(nome, dados.fieldByName(nome).dataType());
    semMora.createDataSet();
    semMora.append();
    // Walks the names of the copy and not of dados, because looking up MORA in semMora would fail
    // here, before the routine under test is reached.
    for (const QString& nome : semMora.fieldNames())
        semMora.fieldByName(nome).setValue(dados.fieldByName(nome).value());
    semMora.post();
    skorv::db::DataSet* d = &semMora;
    TRDprint* p = &impressora;
    // The exception reaches the caller, but the routine has first cancelled its document: the last
    // entry is cancelar instead of a closing one, and the printer is no longer open.
    EXPECT_THROW(ImpressaoBoletoMolvera(&d, &p), skorv::Exception);
    EXPECT_EQ(gravacao->linhas().last(), QStringLiteral("cancelar"));
    EXPECT_FALSE(impressora.documentoAberto());

    EXPECT_EQ(numeros(), antes);
}

TEST_F(Boletos, ConditionalRows)
{
    // Bradesco's fee row: only when the minimum is strictly above the amount.
    TBoletoNotaSaida igual = linha(3001, QStringLiteral("B"));
    igual.VALOR_MINIMO_BOLETO = igual.VALOR;
    imprime(ImprimeBoletosNotaSaidaBradesco, {igual});
    EXPECT_TRUE(textos().filter(QStringLiteral("imp 13 ")).isEmpty());

    // The invoice line of Credinosp and Real: only with a cooperative code
    // and observation rows; cut after 55 characters.
    struct Caso {
        const char* nome;
        Rotina rotina;
        int cooperativa;
        double titulo;
        QStringList esperado;
    };
    // Eight numbers of nine characters each, NF-000001 to NF-000008. With the 13 characters of the
    // heading and seven slashes the text has 13 + 72 + 7 = 92 characters, enough for a second row.
    execOrDie(conn, QStringLiteral("INSERT INTO skorv_fin.titulo_receber_observacao (id_titulo_receber_observacao, "
                                   "sequencial_titulo_receber, observacao2) SELECT 100 + i, 3004, "
                                   "'NF-' || lpad(CAST(i AS varchar), 6, '0') FROM generate_series(1, 8) i"));
    const QString longa = QStringLiteral("Nota Fiscal: NF-000001/NF-000002/NF-000003/NF-000004/NF-000005/NF-000006/"
                                         "NF-000007/NF-000008");
    // Each of the first two cases lacks one condition: 3001 has observation rows, as the third
    // case shows, but the code is 0; 3003 has the code but no rows. In the last case the cut
    // ignores words: the first 55 characters end in the NF of the fifth number and the other 37 go
    // to the next line.
    const Caso casos[] = {
        {"no cooperative code", ImprimeBoletosNotaSaidaCredinosp, 0, 3001, {}},
        {"no observation rows", ImprimeBoletosNotaSaidaReal, 5, 3003, {}},
        {"three rows", ImprimeBoletosNotaSaidaCredinosp, 5, 3001,
         {QStringLiteral("imp 15 1 [comp20] \"Nota Fiscal: 4411/4412/4413\"")}},
        {"a line of two rows", ImprimeBoletosNotaSaidaReal, 5, 3004,
         {QStringLiteral("imp 12 1 [comp20] \"%1\"").arg(longa.left(55)),
          QStringLiteral("imp 13 1 [comp20] \"%1\"").arg(longa.mid(55))}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        execOrDie(conn, QStringLiteral("UPDATE skorv.config_skorv SET codigo_cooperativa = %1").arg(c.cooperativa));
        gravacao->limpa();
        imprime(c.rotina, {linha(c.titulo, QStringLiteral("X"))});
        // The invoice rows are the only texts at column 1 in comp20.
        EXPECT_EQ(textos().filter(QRegularExpression(QStringLiteral("^imp \\d+ 1 \\[comp20\\]"))), c.esperado);
    }
}

} // namespace
