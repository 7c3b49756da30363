// The remittance run around the writers, linked in: refusals into the run's
// log and its report, file name and directory, the existing-file dialog, the
// file check and the booking.
#include "host/remessa_host.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/report/output.h"
#include "platform/report/previewwidget.h"
#include "platform/report/previewviewer.h"
#include "platform/ui/messages.h"
#include "remittance/ArquivoRemessa.h"
#include "remittance/RemessaPagamento.h"
#include "remittance/U_GeraPagamentoEletronicoBradesco.h"
#include "remittance/U_GeraPagamentoEletronicoCitiBank.h"
#include "remittance/U_GeraPagamentoEletronicoSafra.h"
#include "remittance/U_GeraPagamentoEletronicoUnibanco.h"
#include "remittance/relatorio/U_Relatorio_Log_Remessa_Pagfor.h"
#include "tests/remittance/ambiente_remessa.h"
#include "tests/remittance/remessa_teste.h"
#include "tests/support/pgtest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <algorithm>
#include <memory>

using namespace remessa_teste;
using skorv::test::execOrDie;
using skorv::test::scalar;

namespace {

using Escritor = void (*)(TLotePagamentoEletronico**, TControleRemessa*);

enum class Fim { Normal, Abortou, Erro };

// What one run did and showed.
struct Execucao {
    Fim fim = Fim::Normal;
    QString erro;
    QStringList mensagens;
    QStringList relatorio;         ///< every text of the log report, when shown
    QStringList observacoes;       ///< the report's message column, one entry per log row
    QStringList titulos;           ///< the report's title-number column
    QStringList fornecedores;      ///< the report's supplier-name column
};

class ExecucaoRemessa : public AmbienteRemessa {
protected:
    void SetUp() override
    {
        skorv::clock::pin(QDateTime(QDate(2024, 12, 14), QTime(10, 30)));
        RestauraLotes(conn_);
        mensagens_->clear();
        diretorio_ = pasta_.path() + u'/';
    }

    void TearDown() override { skorv::clock::unpin(); }

    Execucao executa(Escritor escritor, int lote, TControleRemessa& controle, const QString& diretorio)
    {
        Execucao r;
        mensagens_->clear();
        RespondeJanelas janelas;
        janelas.outraJanela = [&r](QWidget* janela) {
            auto* previa = janela->findChild<skorv::report::PreviewWidget*>();
            if (!previa)
                return;
            const skorv::report::PageModel& paginas = previa->viewer().pages();
            skorv::report::exportPdf(paginas, QStringLiteral(SKORV_BINARY_DIR "/tests/remittance/log_remessa.pdf"));
            r.relatorio = paginas.allTexts();
            for (const auto& item : paginas.named(QStringLiteral("NUMERO_TITULO")))
                r.titulos << item.text;
            for (const auto& item : paginas.named(QStringLiteral("RAZAO_SOCIAL")))
                r.fornecedores << item.text;
            QString linhas;
            for (const auto& item : paginas.named(QStringLiteral("OBSERVACAO")))
                linhas += item.text + u' ';
            r.observacoes << linhas.simplified();
        };
        TLotePagamentoEletronico objeto;
        MontaLotePagamento(objeto, lote, diretorio);
        TLotePagamentoEletronico* variavel = &objeto;
        try {
            escritor(&variavel, &controle);
        } catch (const skorv::EAbort&) {
            r.fim = Fim::Abortou;
        } catch (const skorv::Exception& e) {
            r.fim = Fim::Erro;
            r.erro = e.message();
        }
        for (const auto& pedido : mensagens_->requests())
            r.mensagens << pedido.text;
        return r;
    }

    Execucao executa(Escritor escritor, int lote)
    {
        TControleRemessa controle;
        return executa(escritor, lote, controle, diretorio_);
    }

    QString situacao(int lote)
    {
        return scalar(conn_, QStringLiteral("select situacao || ' ' || coalesce(nome_arquivo, '-') from "
                                            "skorv_fin.pagamento_eletronico where sequencial_pagamento = %1")
                                 .arg(lote));
    }

    QStringList arquivos() const { return QDir(pasta_.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir pasta_;
    QString diretorio_;
};

// The report wraps long messages: compare texts without their blanks.
QString semBrancos(QString texto)
{
    texto.remove(QRegularExpression(QStringLiteral("\\s")));
    return texto;
}

// The log report lists its rows in no set order: the report's text must be
// the logged messages ("|" between rows) in one order or another.
bool mensagensEmAlgumaOrdem(const QString& noRelatorio, const QString& esperado)
{
    QStringList partes = esperado.split(u'|');
    std::sort(partes.begin(), partes.end());
    const QString obtido = semBrancos(noRelatorio);
    do {
        if (obtido == semBrancos(partes.join(QString())))
            return true;
    } while (std::next_permutation(partes.begin(), partes.end()));
    return false;
}

// One refused item per check: the run shows the log report with the check's
// message (every row the run logged, "|" between rows), cancels, and writes
// and books nothing.
struct Recusa {
    const char* nome;
    Escritor escritor;
    int lote;
    const char* alteracao;
    const char* mensagem;
};

void PrintTo(const Recusa& r, std::ostream* os) { *os << r.nome; }

const Recusa kRecusas[] = {
    {"titulo_liquidado", GeraPagamentoEletronicoBradesco, 1,
     "update skorv_fin.titulo_pagar set data_baixa = '10/12/2024' where sequencial_titulo_pagar = 1001",
     "Título já está liquidado!"},
    {"cnpj_invalido", GeraPagamentoEletronicoBradesco, 1,
     "update skorv_mat.fornecedor set cgc = '12.345.678/0001-96' where codigo_fornecedor = 100",
     "CNPJ 12.345.678/0001-96 está inválido!|CNPJ 12.345.678/0001-96 está inválido!"},
    {"cpf_invalido", GeraPagamentoEletronicoBradesco, 1,
     "update skorv_mat.fornecedor set cgc = '529.982.247-26' where codigo_fornecedor = 101",
     "CPF 529.982.247-26 está inválido!|CPF 529.982.247-26 está inválido!"},
    {"modalidade_vazia", GeraPagamentoEletronicoBradesco, 1,
     "update skorv_fin.titulo_pagar_modalidade set modalidade_pagamento = ' ' where id_titulo_pagar_modalidade = 11001",
     "Modalidade de pagamento inválida ou não preenchida!"},
    {"banco_do_fornecedor", GeraPagamentoEletronicoBradesco, 1,
     "update skorv_fin.titulo_pagar_modalidade set codigo_banco_fornecedor = null where id_titulo_pagar_modalidade = 11002",
     "Código banco fornecedor incorreto!"},
    {"agencia_da_ordem_de_pagamento", GeraPagamentoEletronicoBradesco, 1,
     "update skorv_fin.titulo_pagar_modalidade set digito_agencia_fornecedor = null where id_titulo_pagar_modalidade = 11005",
     "Verifique a Agencia e dígito da Agência!"},
    {"conta_do_credito", GeraPagamentoEletronicoBradesco, 1,
     "update skorv_fin.titulo_pagar_modalidade set conta_corrente_fornecedor = null where id_titulo_pagar_modalidade = 11001",
     "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"},
    {"conta_do_doc", GeraPagamentoEletronicoBradesco, 1,
     "update skorv_fin.titulo_pagar_modalidade set digito_conta_fornecedor = null where id_titulo_pagar_modalidade = 11002",
     "Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"},
    {"carteira_do_boleto_proprio", GeraPagamentoEletronicoBradesco, 1,
     "update skorv_fin.titulo_pagar_modalidade set carteira = null where id_titulo_pagar_modalidade = 11004",
     "O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"},
    {"nosso_numero_do_boleto_proprio", GeraPagamentoEletronicoBradesco, 1,
     "update skorv_fin.titulo_pagar_modalidade set nosso_numero = null where id_titulo_pagar_modalidade = 11004",
     "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"
     "|A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"},
    {"codigo_de_barras", GeraPagamentoEletronicoBradesco, 1,
     "update skorv_fin.titulo_pagar_modalidade set campo_livre = '1234' where id_titulo_pagar_modalidade = 11003",
     "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"},
    {"fator_de_vencimento", GeraPagamentoEletronicoBradesco, 1,
     "update skorv_fin.titulo_pagar_modalidade set fator_vencimento = null where id_titulo_pagar_modalidade = 11003",
     "O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"},
    {"numero_do_titulo", GeraPagamentoEletronicoBradesco, 1,
     "update skorv_fin.titulo_pagar set numero_titulo = 'NF-12/A' where sequencial_titulo_pagar = 1001",
     "Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"},
    {"modalidade_fora_do_pagfor", GeraPagamentoEletronicoBradesco, 1,
     "update skorv_fin.titulo_pagar_modalidade set modalidade_pagamento = '09' where id_titulo_pagar_modalidade = 11001",
     "A modalidade de pagamento 09 não é aceita no leiaute PAGFOR 500!"},
    {"valor_negativo_pagfor", GeraPagamentoEletronicoBradesco, 1,
     "update skorv_fin.titulo_pagar_modalidade set valor = 5 where id_titulo_pagar_modalidade = 11006",
     "O valor a pagar ficou negativo (-4,34)! Verifique valor, descontos, abatimento, multa e juros do título!"},
    {"vencimento_safra", GeraPagamentoEletronicoSafra, 2,
     "update skorv_fin.titulo_pagar set data_vencimento = null where sequencial_titulo_pagar = 2001",
     "Data não informada: DATA_VENCIMENTO_SEM_FORMATO"},
    {"titulo_liquidado_safra", GeraPagamentoEletronicoSafra, 2,
     "update skorv_fin.titulo_pagar set data_baixa = '10/12/2024' where sequencial_titulo_pagar = 2002",
     "Título já está liquidado!"},
    {"filial_do_cheque_administrativo", GeraPagamentoEletronicoCitiBank, 3,
     "update skorv_fin.titulo_pagar_modalidade set codigo_filial = null where id_titulo_pagar_modalidade = 13004",
     "Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!"},
    {"valor_negativo_citibank", GeraPagamentoEletronicoCitiBank, 3,
     "update skorv_fin.titulo_pagar_modalidade set valor = 5 where id_titulo_pagar_modalidade = 13002",
     "O valor a pagar ficou negativo (-5,00)! Verifique valor, descontos, abatimento, multa e juros do título!"},
    {"modalidade_vazia_da_transferencia", GeraPagamentoEletronicoCitiBank, 3,
     "update skorv_fin.item_pagamento_transferencia set modalidade_pagamento = null where id_item_pagamento_transf = 903",
     "Modalidade de pagamento inválida ou não preenchida!"},
    {"doc_fora_do_unibanco", GeraPagamentoEletronicoUnibanco, 4,
     "update skorv_fin.titulo_pagar_modalidade set codigo_banco_fornecedor = 341 where id_titulo_pagar_modalidade = 14002",
     "Para esta modalidade DOC/TED o banco do favorecido deve ser 409-Unibanco!"},
    {"camara_de_compensacao", GeraPagamentoEletronicoUnibanco, 4,
     "update skorv_fin.titulo_pagar_modalidade set codigo_compensacao = '3' where id_titulo_pagar_modalidade = 14002",
     "Para esta modalidade DOC/TED deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!"},
    {"ordem_de_credito_fora_do_unibanco", GeraPagamentoEletronicoUnibanco, 4,
     "update skorv_fin.titulo_pagar_modalidade set codigo_banco_fornecedor = 237 where id_titulo_pagar_modalidade = 14003",
     "Para esta modalidade Ordem de crédito o banco do favorecido deve ser 409-Unibanco!"},
    {"numero_da_ordem_de_credito", GeraPagamentoEletronicoUnibanco, 4,
     "update skorv_fin.titulo_pagar set numero_titulo_banco = '.' where sequencial_titulo_pagar = 4003",
     "É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!"},
    {"cheque_fora_do_unibanco", GeraPagamentoEletronicoUnibanco, 4,
     "update skorv_fin.titulo_pagar_modalidade set codigo_banco_fornecedor = null where id_titulo_pagar_modalidade = 14004",
     "Para esta modalidade Cheque o banco do favorecido deve ser 409-Unibanco!"},
    {"nosso_numero_da_cobranca", GeraPagamentoEletronicoUnibanco, 4,
     "update skorv_fin.titulo_pagar_modalidade set nosso_numero = '.' where id_titulo_pagar_modalidade = 14008",
     "É necessário informar o \"Nosso Número\" na modalidade de pagamento!"},
    {"campo_livre_da_cobranca", GeraPagamentoEletronicoUnibanco, 4,
     "update skorv_fin.titulo_pagar_modalidade set campo_livre = null where id_titulo_pagar_modalidade = 14008",
     "É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!"},
    {"cobranca_sem_registro", GeraPagamentoEletronicoUnibanco, 4,
     "update skorv_fin.titulo_pagar_modalidade set campo_livre = ' 5123456789' where id_titulo_pagar_modalidade = 14008",
     "Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança sem registro!"},
    {"banco_do_boleto", GeraPagamentoEletronicoUnibanco, 4,
     "update skorv_fin.titulo_pagar_modalidade set codigo_banco_fornecedor = null where id_titulo_pagar_modalidade = 14009",
     "É necessário informar o \"Código Banco Favorecido\" na modalidade de pagamento!"},
    {"digito_do_boleto", GeraPagamentoEletronicoUnibanco, 4,
     "update skorv_fin.titulo_pagar_modalidade set digito_codigo_barra = null where id_titulo_pagar_modalidade = 14009",
     "É necessário informar o \"Dígito do Código de Barra\" na modalidade de pagamento!"},
    {"fator_do_boleto", GeraPagamentoEletronicoUnibanco, 4,
     "update skorv_fin.titulo_pagar_modalidade set fator_vencimento = null where id_titulo_pagar_modalidade = 14009",
     "É necessário informar o \"Fator de Vencimento\" na modalidade de pagamento!"},
    {"campo_livre_do_boleto", GeraPagamentoEletronicoUnibanco, 4,
     "update skorv_fin.titulo_pagar_modalidade set campo_livre = null where id_titulo_pagar_modalidade = 14009",
     "É necessário informar o \"Campo Livre\" na modalidade de pagamento!"},
    {"valor_do_boleto", GeraPagamentoEletronicoUnibanco, 4,
     "update skorv_fin.titulo_pagar_modalidade set valor_documento = null where id_titulo_pagar_modalidade = 14009",
     "É necessário informar o \"Valor Documento\" na modalidade de pagamento!"},
    {"modalidade_vazia_unibanco", GeraPagamentoEletronicoUnibanco, 4,
     "update skorv_fin.titulo_pagar_modalidade set modalidade_pagamento = null where id_titulo_pagar_modalidade = 14001",
     "Modalidade de pagamento inválida ou não preenchida!"},
    {"modalidade_fora_do_unibanco", GeraPagamentoEletronicoUnibanco, 4,
     "update skorv_fin.titulo_pagar_modalidade set modalidade_pagamento = '08' where id_titulo_pagar_modalidade = 14001",
     "A modalidade de pagamento 08 não é aceita no leiaute UNIBANCO 320!"},
    {"receita_bruta_do_darf", GeraPagamentoEletronicoUnibanco, 4,
     "update skorv_fin.titulo_pagar_modalidade set valor_receita_bruta_acumulada = null where id_titulo_pagar_modalidade = 14005",
     "Para a modalidade 05 é necessário informar o valor da receita bruta acumulada!"},
    {"vencimento_da_ordem_de_credito", GeraPagamentoEletronicoUnibanco, 4,
     "update skorv_fin.titulo_pagar set data_vencimento_original = null where sequencial_titulo_pagar = 4003",
     "Data não informada: DATA_VENCIMENTO_ORIGINAL"},
};

class RecusaDoItem : public ExecucaoRemessa, public ::testing::WithParamInterface<Recusa> {};

TEST_P(RecusaDoItem, ShowsTheMessageInTheLogReportAndCancels)
{
    const Recusa& caso = GetParam();
    execOrDie(conn_, QStringLiteral("BEGIN"));
    execOrDie(conn_, QString::fromUtf8(caso.alteracao));
    const Execucao r = executa(caso.escritor, caso.lote);
    const QString esperado = QString::fromUtf8(caso.mensagem);
    const QString noLog = scalar(conn_, QStringLiteral("select string_agg(observacao, '|') from skorv_fin.log_remessa_pagfor"));
    execOrDie(conn_, QStringLiteral("ROLLBACK"));

    EXPECT_EQ(r.fim, Fim::Abortou) << r.erro;
    EXPECT_EQ(noLog, esperado);
    EXPECT_TRUE(mensagensEmAlgumaOrdem(r.observacoes.join(QString()), esperado)) << r.observacoes.join(QString()).toStdString();
    EXPECT_TRUE(r.relatorio.contains(QStringLiteral("Inconsistências Arquivo Remessa Pag-For")));
    EXPECT_EQ(r.mensagens, QStringList{QStringLiteral("Envio do arquivo cancelado !")});
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_EQ(situacao(caso.lote), QStringLiteral("A -"));
}

INSTANTIATE_TEST_SUITE_P(Verificacoes, RecusaDoItem, ::testing::ValuesIn(kRecusas),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ExecucaoRemessa, TheLogReportListsTheRunsRowsWithTheBatchHeader)
{
    execOrDie(conn_, QStringLiteral("BEGIN"));
    execOrDie(conn_, QStringLiteral(
        "update skorv_fin.titulo_pagar set data_baixa = '10/12/2024' where sequencial_titulo_pagar = 3001;"
        "update skorv_fin.item_pagamento_transferencia set modalidade_pagamento = null where id_item_pagamento_transf = 903;"
        // Rows of some other run stay out of this run's report.
        "insert into skorv_fin.log_remessa_pagfor (sequencial_titulo_pagar, codigo_fornecedor, observacao, id_execucao) "
        "values (1001, 100, 'De outra execução', 999999)"));
    const Execucao r = executa(GeraPagamentoEletronicoCitiBank, 3);
    execOrDie(conn_, QStringLiteral("ROLLBACK"));

    EXPECT_EQ(r.fim, Fim::Abortou);
    EXPECT_TRUE(r.relatorio.contains(QStringLiteral("Empresa: Orvalis Alimentos Ltda")));
    EXPECT_TRUE(r.relatorio.contains(QStringLiteral("Número Pagamento: 3")));
    EXPECT_TRUE(r.relatorio.contains(QStringLiteral("Data Pagamento: 16/12/2024")));
    EXPECT_TRUE(r.relatorio.contains(QStringLiteral("3001")));
    EXPECT_FALSE(r.relatorio.join(u' ').contains(QStringLiteral("De outra execução")));
    // The transfer's row (title key 0) has no title number and no supplier name.
    EXPECT_EQ(r.titulos, (QStringList{QStringLiteral("NF 3001"), QString()}));
    EXPECT_EQ(r.fornecedores, (QStringList{QStringLiteral("Fornecedora Ação Ltda"), QString()}));
    EXPECT_TRUE(r.observacoes.value(0).contains(QStringLiteral("Título já está liquidado!")));
    EXPECT_TRUE(r.observacoes.value(0).contains(QStringLiteral("Modalidade de pagamento inválida ou não preenchida!")));
}

// A run reads and reports only its own log rows, and deletes nobody's: rows
// that another run left behind do not stop this one.
TEST_F(ExecucaoRemessa, RowsOfOtherRunsNeitherStopTheRunNorVanish)
{
    execOrDie(conn_, QStringLiteral("insert into skorv_fin.log_remessa_pagfor (sequencial_titulo_pagar, codigo_fornecedor, "
                                    "observacao, id_execucao) values (1001, 100, 'Título já está liquidado!', 999999)"));
    EXPECT_EQ(executa(GeraPagamentoEletronicoUnibanco, 4).fim, Fim::Normal);
    EXPECT_EQ(situacao(4), QStringLiteral("E PG141200"));
    EXPECT_EQ(scalar(conn_, QStringLiteral("select count(*) from skorv_fin.log_remessa_pagfor")), QStringLiteral("1"));
}

// Writing the log commits nothing of the host's own pending work: inside the
// host's transaction the rows go with it.
TEST_F(ExecucaoRemessa, TheLogDoesNotCommitTheHostsPendingWork)
{
    execOrDie(conn_, QStringLiteral("BEGIN"));
    execOrDie(conn_, QStringLiteral("update skorv_fin.pagamento_eletronico set numero_pagamento = 777 where sequencial_pagamento = 2;"
                                    "update skorv_fin.titulo_pagar set data_baixa = '10/12/2024' where sequencial_titulo_pagar = 1001"));
    EXPECT_EQ(executa(GeraPagamentoEletronicoBradesco, 1).fim, Fim::Abortou);
    execOrDie(conn_, QStringLiteral("ROLLBACK"));
    EXPECT_EQ(scalar(conn_, QStringLiteral("select numero_pagamento from skorv_fin.pagamento_eletronico where sequencial_pagamento = 2")),
              QStringLiteral("8"));
}

// The batch's settled titles and its suppliers' person kinds, each read in
// one statement for the whole batch, find what the former statements found
// (the keys compared with = ANY of a list the server split): a batch large
// enough for the server to hash its keys, titles settled in it and outside
// it, a title paid by two items, and suppliers of each kind.
TEST_F(ExecucaoRemessa, TheBatchLookupsFindWhatTheFormerStatementsFound)
{
    execOrDie(conn_, QStringLiteral("BEGIN"));
    execOrDie(conn_, QStringLiteral(R"(
insert into skorv_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc)
  values (9001, 'Pessoa física', 'F', '529.982.247-25'), (9002, 'Pessoa jurídica', 'J', '529.982.247-25'),
         (9003, 'Sem tipo', null, '529.982.247-25');
insert into skorv_fin.titulo_pagar
  select (jsonb_populate_record(t, jsonb_build_object('sequencial_titulo_pagar', 100000 + n,
          'codigo_fornecedor', 9001 + n % 3, 'data_baixa', case when n % 7 = 0 then '2024-12-10' end))).*
    from skorv_fin.titulo_pagar t, generate_series(1, 3000) n where t.sequencial_titulo_pagar = 1001;
insert into skorv_fin.titulo_pagar_modalidade
  select (jsonb_populate_record(m, jsonb_build_object('id_titulo_pagar_modalidade', 200000 + n,
          'sequencial_titulo_pagar', 100000 + case when n = 3001 then 1 else n end))).*
    from skorv_fin.titulo_pagar_modalidade m, generate_series(1, 3001) n where m.id_titulo_pagar_modalidade = 11001;
insert into skorv_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
    id_titulo_pagar_modalidade)
  select 100000 + m.id_titulo_pagar_modalidade, 1, m.sequencial_titulo_pagar, m.id_titulo_pagar_modalidade
    from skorv_fin.titulo_pagar_modalidade m where m.id_titulo_pagar_modalidade > 200000;
update skorv_fin.titulo_pagar set data_baixa = '2024-12-10' where sequencial_titulo_pagar in (1003, 2001, 100001);
)"));
    // The former statements on the keys of the batch, then what each item logs.
    const QString itens = QStringLiteral("(select sequencial_titulo_pagar, t.codigo_fornecedor from "
                                         "skorv_fin.item_pagamento_eletronico i join skorv_fin.titulo_pagar t "
                                         "using (sequencial_titulo_pagar) where i.sequencial_pagamento = 1)");
    const QString chaves = QStringLiteral("(select string_agg(distinct cast(%1 as varchar), ',') from %2 b)");
    const QString liquidados = QStringLiteral(
        "select sequencial_titulo_pagar, codigo_fornecedor from skorv_fin.titulo_pagar where data_baixa is not null "
        "and sequencial_titulo_pagar = any (cast(string_to_array(%1, ',') as numeric[]))")
                                   .arg(chaves.arg(QStringLiteral("sequencial_titulo_pagar"), itens));
    const QString tipos = QStringLiteral("select codigo_fornecedor, tipo_pessoa from skorv_mat.fornecedor "
                                         "where codigo_fornecedor = any (cast(string_to_array(%1, ',') as numeric[]))")
                              .arg(chaves.arg(QStringLiteral("codigo_fornecedor"), itens));
    const QString esperado = scalar(conn_, QStringLiteral(
        "select string_agg(linha, '|' order by linha) from ("
        "select l.sequencial_titulo_pagar || ' ' || l.codigo_fornecedor || ' Título já está liquidado!' "
        "from %1 b join (%2) l using (sequencial_titulo_pagar) "
        "union all "
        "select b.sequencial_titulo_pagar || ' ' || b.codigo_fornecedor || ' CNPJ ' || f.cgc || ' está inválido!' "
        "from %1 b join skorv_mat.fornecedor f on f.codigo_fornecedor = b.codigo_fornecedor "
        "left join (%3) k on k.codigo_fornecedor = b.codigo_fornecedor "
        "where coalesce(k.tipo_pessoa, '') <> 'F' and f.cgc = '529.982.247-25') x(linha)")
                                               .arg(itens, liquidados, tipos));

    TLotePagamentoEletronico objeto;
    MontaLotePagamento(objeto, 1, diretorio_);
    TControleRemessa controle;
    RemessaPagamento run(objeto, controle, QStringLiteral("/*teste*/"));
    run.ReabreItens();
    run.CarregaDadosVerificacao(true);
    skorv::db::Query& q = objeto.Q_Arquivo;
    for (q.first(); !q.eof(); q.next()) {
        if (run.item().aparado("tipo") != u"D")
            continue;
        run.VerificaTituloLiquidado();
        run.VerificaCpfCnpj();
    }
    const QString logado = scalar(conn_, QStringLiteral("select string_agg(linha, '|' order by linha) from (select "
                                                        "sequencial_titulo_pagar || ' ' || codigo_fornecedor || ' ' || "
                                                        "observacao from skorv_fin.log_remessa_pagfor) x(linha)"));
    const QString contagem = scalar(conn_, QStringLiteral("select count(*) filter (where observacao like 'Título%') || ' ' || "
                                                          "count(*) filter (where observacao like 'CNPJ%') from skorv_fin.log_remessa_pagfor"));
    execOrDie(conn_, QStringLiteral("ROLLBACK"));

    EXPECT_EQ(logado, esperado);
    // 428 titles settled in the batch, 1003, and 100001 for each of its two
    // items (2001 is outside the batch); every supplier but the "F" one is
    // checked as a CNPJ: 2,000 items and the second item of 100001.
    EXPECT_EQ(contagem, QStringLiteral("431 2001"));
}

TEST_F(ExecucaoRemessa, NoDirectoryCancelsBeforeAnythingIsWritten)
{
    execOrDie(conn_, QStringLiteral("update skorv_fin.parametro_pagamento_eletronico set diretorio_arquivo_remessa = null"));
    for (Escritor escritor : {GeraPagamentoEletronicoBradesco, GeraPagamentoEletronicoSafra,
                              GeraPagamentoEletronicoCitiBank, GeraPagamentoEletronicoUnibanco}) {
        TControleRemessa controle;
        const Execucao r = executa(escritor, escritor == GeraPagamentoEletronicoBradesco ? 1 : escritor == GeraPagamentoEletronicoSafra ? 2
                                             : escritor == GeraPagamentoEletronicoCitiBank ? 3 : 4,
                                   controle, QString());
        EXPECT_EQ(r.fim, Fim::Abortou);
        EXPECT_EQ(r.mensagens, QStringList{QStringLiteral("É necessário parametrizar o diretório do arquivo de remessa!")});
    }
    execOrDie(conn_, QStringLiteral("update skorv_fin.parametro_pagamento_eletronico set diretorio_arquivo_remessa = '/remessa/'"));
    EXPECT_EQ(scalar(conn_, QStringLiteral("select count(*) from skorv_fin.pagamento_eletronico where situacao = 'E'")),
              QStringLiteral("0"));
}

TEST_F(ExecucaoRemessa, ATakenNameAsksAgainUntilAFreeOneIsChosen)
{
    const QString tomado = diretorio_ + QStringLiteral("PG141200.REM");
    QFile(tomado).open(QIODevice::WriteOnly);
    const QString escolhido = diretorio_ + QStringLiteral("OUTRO.REM");
    QStringList respostas{tomado, escolhido};
    TControleRemessa controle;
    controle.OpenDialog1.OnExecute = [&respostas](TOpenDialog& d) {
        d.FileName = respostas.takeFirst();
        return true;
    };
    const Execucao r = executa(GeraPagamentoEletronicoSafra, 2, controle, diretorio_);

    EXPECT_EQ(r.fim, Fim::Normal);
    const QString aviso = QStringLiteral("O arquivo %1 já existe no diretório! Por favor, digite outro nome!").arg(tomado);
    EXPECT_EQ(r.mensagens, (QStringList{aviso, aviso, QStringLiteral("Arquivo %1 gerado !").arg(escolhido)}));
    EXPECT_EQ(situacao(2), QStringLiteral("E OUTRO"));
    EXPECT_EQ(QFileInfo(tomado).size(), 0);
    EXPECT_GT(QFileInfo(escolhido).size(), 0);
}

TEST_F(ExecucaoRemessa, CancellingTheDialogCancelsTheRun)
{
    QFile(diretorio_ + QStringLiteral("PG141200.REM")).open(QIODevice::WriteOnly);
    TControleRemessa controle;
    const Execucao r = executa(GeraPagamentoEletronicoBradesco, 1, controle, diretorio_);
    EXPECT_EQ(r.fim, Fim::Abortou);
    EXPECT_EQ(arquivos(), QStringList{QStringLiteral("PG141200.REM")});
    EXPECT_EQ(situacao(1), QStringLiteral("A -"));
}

// The counter follows the files of the payment date; the day and month are
// the sending day's.
TEST_F(ExecucaoRemessa, FileNamesCountTheFilesOfThePaymentDate)
{
    EXPECT_EQ(executa(GeraPagamentoEletronicoBradesco, 1).fim, Fim::Normal);
    EXPECT_EQ(executa(GeraPagamentoEletronicoSafra, 2).fim, Fim::Normal);
    skorv::clock::pin(QDateTime(QDate(2025, 1, 20), QTime(8, 0)));
    EXPECT_EQ(executa(GeraPagamentoEletronicoCitiBank, 3).fim, Fim::Normal);
    EXPECT_EQ(situacao(1), QStringLiteral("E PG141200"));
    EXPECT_EQ(situacao(2), QStringLiteral("E PG141201"));
    EXPECT_EQ(situacao(3), QStringLiteral("E PG200102"));

    // Z never cuts: the hundredth file gets a three-digit counter.
    execOrDie(conn_, QStringLiteral("update skorv_fin.pagamento_eletronico set nome_arquivo = 'PG141299' where sequencial_pagamento = 1"));
    EXPECT_EQ(executa(GeraPagamentoEletronicoUnibanco, 4).fim, Fim::Normal);
    EXPECT_EQ(situacao(4), QStringLiteral("E PG2001100"));
}

TEST_F(ExecucaoRemessa, ABatchWithoutItemsEndsQuietly)
{
    execOrDie(conn_, QStringLiteral("BEGIN"));
    execOrDie(conn_, QStringLiteral("delete from skorv_fin.item_pagamento_eletronico where sequencial_pagamento = 1;"
                                    "delete from skorv_fin.item_pagamento_transferencia where sequencial_pagamento = 1"));
    const Execucao r = executa(GeraPagamentoEletronicoBradesco, 1);
    const QString depois = situacao(1);
    execOrDie(conn_, QStringLiteral("ROLLBACK"));
    EXPECT_EQ(r.fim, Fim::Normal);
    EXPECT_TRUE(r.mensagens.isEmpty());
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_EQ(depois, QStringLiteral("A -"));
}

// A value longer than its field makes the line too long: the check rejects
// the file, the batch stays unsent, and what was written stays only under
// the ".INVALIDO" name (an older one replaced), as the error and the log
// report say. The next run then takes the same name, without a dialog.
TEST_F(ExecucaoRemessa, AFailedCheckKeepsTheFileOnlyAsInvalid)
{
    const QString invalido = diretorio_ + QStringLiteral("PG141200.REM.INVALIDO");
    {
        QFile antigo(invalido);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("de uma execução anterior");
    }
    execOrDie(conn_, QStringLiteral("update skorv_fin.parametro_pagamento_eletronico set identificacao_empresa = '123456789' "
                                    "where sequencial_conta_corrente = 10"));
    const Execucao r = executa(GeraPagamentoEletronicoBradesco, 1);
    execOrDie(conn_, QStringLiteral("update skorv_fin.parametro_pagamento_eletronico set identificacao_empresa = '123456' "
                                    "where sequencial_conta_corrente = 10"));
    // The longer header also moves its sequence number out of place.
    const QStringList falhas{QStringLiteral("Arquivo com erro na linha 1 (Tamanho inválido).\nTente gerá-lo novamente!"),
                             QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!")};
    EXPECT_EQ(r.fim, Fim::Erro);
    EXPECT_EQ(r.mensagens, falhas);
    const QString nota = QStringLiteral("O arquivo %1PG141200.REM não foi gerado. O que foi gravado ficou em %2 apenas "
                                        "para conferência: não o envie ao banco.")
                             .arg(diretorio_, invalido);
    EXPECT_EQ(r.erro, QStringLiteral("O arquivo %1PG141200.REM não passou na verificação.\n").arg(diretorio_)
                          + falhas.join(u'\n') + u'\n' + nota);
    EXPECT_EQ(semBrancos(r.observacoes.join(QString())), semBrancos(nota));
    EXPECT_EQ(ErroArquivoRemessa, 1);
    EXPECT_EQ(arquivos(), QStringList{QStringLiteral("PG141200.REM.INVALIDO")});
    EXPECT_GT(QFileInfo(invalido).size(), 500);
    EXPECT_EQ(situacao(1), QStringLiteral("A -"));
    EXPECT_EQ(scalar(conn_, QStringLiteral("select sequencial_paga_eletronico from skorv_fin.parametro_pagamento_eletronico "
                                           "where sequencial_conta_corrente = 10")),
              QStringLiteral("7"));

    const Execucao segunda = executa(GeraPagamentoEletronicoBradesco, 1);
    EXPECT_EQ(segunda.fim, Fim::Normal) << segunda.erro;
    EXPECT_EQ(segunda.mensagens, QStringList{QStringLiteral("Arquivo %1PG141200.REM gerado !").arg(diretorio_)});
    EXPECT_EQ(situacao(1), QStringLiteral("E PG141200"));
    EXPECT_EQ(arquivos(), (QStringList{QStringLiteral("PG141200.REM"), QStringLiteral("PG141200.REM.INVALIDO")}));
}

// An error while the records are written reaches the caller after the file
// was closed and checked; such a file is never booked, whatever the check says.
TEST_F(ExecucaoRemessa, AWriteErrorIsReportedAndNotBooked)
{
    execOrDie(conn_, QStringLiteral("BEGIN"));
    execOrDie(conn_, QStringLiteral("update skorv_fin.titulo_pagar_modalidade set numero_referencia_tributo = '9876-5' "
                                    "where id_titulo_pagar_modalidade = 14006"));
    const Execucao r = executa(GeraPagamentoEletronicoUnibanco, 4);
    const QString depois = situacao(4);
    execOrDie(conn_, QStringLiteral("ROLLBACK"));
    EXPECT_EQ(r.fim, Fim::Erro);
    EXPECT_TRUE(r.mensagens.contains(QStringLiteral("Problemas com o registro Trailler(linha 7)! Tente gerá-lo novamente!")))
        << r.mensagens.join(u'|');
    EXPECT_EQ(depois, QStringLiteral("A -"));
    EXPECT_FALSE(ArquivoRemessa.aberto());
    EXPECT_EQ(arquivos(), QStringList{QStringLiteral("PG141200.REM.INVALIDO")});
}

// The three booking statements go together: when one fails, none stays, and
// the file never gets its final name.
TEST_F(ExecucaoRemessa, BookingIsOneTransaction)
{
    execOrDie(conn_, QStringLiteral(
        "create function recusa_envio() returns trigger language plpgsql as "
        "$$ begin if new.situacao = 'E' and current_setting('teste.recusa_envio', true) = '1' then "
        "raise exception 'envio recusado'; end if; return new; end $$;"
        "create trigger recusa_envio before update on skorv_fin.pagamento_eletronico "
        "for each row execute function recusa_envio();"
        "select set_config('teste.recusa_envio', '1', false)"));
    const Execucao r = executa(GeraPagamentoEletronicoCitiBank, 3);
    execOrDie(conn_, QStringLiteral("select set_config('teste.recusa_envio', '0', false)"));
    EXPECT_EQ(r.fim, Fim::Erro);
    EXPECT_TRUE(r.erro.startsWith(QStringLiteral("envio recusado\nO arquivo "))) << r.erro;
    EXPECT_EQ(arquivos(), QStringList{QStringLiteral("PG141200.REM.INVALIDO")});
    EXPECT_EQ(situacao(3), QStringLiteral("A -"));
    EXPECT_EQ(scalar(conn_, QStringLiteral("select sequencial_paga_eletronico from skorv_fin.parametro_pagamento_eletronico "
                                           "where sequencial_conta_corrente = 30")),
              QStringLiteral("3"));
    EXPECT_EQ(PQtransactionStatus(conn_), PQTRANS_IDLE);
}

} // namespace
