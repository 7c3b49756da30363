/*
 * Lays out and fills the printed list of bank credits, either short, with one line per credit, or
 * detailed. The constructor builds the bands once; for the detailed form it also creates three
 * queries, a pipeline over each and three nested reports under the credit's line. During printing
 * the detail band's beforePrint hook reruns those queries for the credit on which the register's
 * data set stands, so the nested reports show that credit's rows. The texts of the page frame and
 * the user's name stay empty until antesDeImprimir fills them.
 */
#include "credits/RelatorioIdentificacaoCredito.h"

#include "credits/U_Identificacao_Credito.h"
#include "frame/U_SKORV.h"
#include "platform/db/query.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/datasetpipeline.h"
#include "platform/report/label.h"
#include "platform/report/pageframe.h"
#include "platform/report/report.h"
#include "platform/report/subreport.h"
#include "platform/report/summaryfield.h"
#include "platform/ui/controls.h"
#include "platform/ui/editors.h"

using namespace skorv;
using namespace skorv::report;

namespace {

// The part after the semicolon formats negative amounts: in parentheses on the credit's line and
// in the grand totals, with a minus sign (kItem) in the blocks below it.
const QString kValor = QStringLiteral("#,0.00;(#,0.00)");
const QString kItem = QStringLiteral("#,0.00;-#,0.00");

// The two numbers of each column are its left edge and width: Valor starts at 110 and is 18 wide,
// so it ends at 128, before the next column at 130. The constructor calls this twice, for the
// columns and again for the totals, which is what keeps each total under its column.
QList<BandColumn> colunasCredito()
{
    QList<BandColumn> c = {
        {QStringLiteral("Origem"), QStringLiteral("DESCRICAO_ORIGEM"), 0, 19},
        {QStringLiteral("Conta"), QStringLiteral("NUMERO_CONTA"), 20, 15},
        {QStringLiteral("Data"), QStringLiteral("DATA"), 36, 17},
        {QStringLiteral("Histórico"), QStringLiteral("DESCRICAO_HISTORICO"), 54, 33},
        {QStringLiteral("Documento"), QStringLiteral("DOCUMENTO"), 88, 21},
        {QStringLiteral("Valor"), QStringLiteral("VALOR"), 110, 18, Qt::AlignRight},
        {QStringLiteral("Data Identificação"), QStringLiteral("DATA_IDENTIFICACAO"), 130, 21},
        {QStringLiteral("Situação"), QStringLiteral("SITUACAO"), 152, 19},
        {QStringLiteral("Pendente"), QStringLiteral("VL_PENDENTE"), 172, 18, Qt::AlignRight},
    };
    // Formats are set by position: 5 is VALOR and 8 is VL_PENDENTE. A column inserted before them
    // shifts these indexes.
    c[5].displayFormat = kValor;
    c[8].displayFormat = kValor;
    return c;
}

// The receipts and cheque movements share their columns; only the key and
// the number differ.
QList<BandColumn> colunasItem(const QString& chave, const QString& numero, const QString& legendaNumero)
{
    // Apart from the key and the number, the field names are fixed here, so the title and the
    // cheque query must both return them under the same aliases (CLIENTE, ACRESCIMOS, DESCONTOS
    // and so on).
    QList<BandColumn> c = {
        {QStringLiteral("Chave"), chave, 0, 12, Qt::AlignRight},
        {legendaNumero, numero, 13, 22},
        {QStringLiteral("Esp."), QStringLiteral("CODIGO_ESPECIE"), 36, 8},
        {QStringLiteral("Cliente"), QStringLiteral("CLIENTE"), 45, 34},
        {QStringLiteral("Usuário Criação"), QStringLiteral("USUARIO_CRIACAO"), 80, 34},
        {QStringLiteral("Valor Bruto"), QStringLiteral("VALOR_BRUTO"), 115, 17, Qt::AlignRight},
        {QStringLiteral("Acrésc."), QStringLiteral("ACRESCIMOS"), 133, 13, Qt::AlignRight},
        {QStringLiteral("Desc."), QStringLiteral("DESCONTOS"), 147, 12, Qt::AlignRight},
        {QStringLiteral("Valor Líquido"), QStringLiteral("VALOR_LIQUIDO"), 160, 20, Qt::AlignRight},
    };
    // From position 5, the gross value, to the end the columns are amounts; a text column has to
    // go before them or it gets the number format too.
    for (int i = 5; i < c.size(); ++i)
        c[i].displayFormat = kItem;
    return c;
}

QList<BandColumn> colunasDevolucao()
{
    QList<BandColumn> c = {
        {QStringLiteral("Data"), QStringLiteral("DATA"), 0, 17},
        {QStringLiteral("Espécie"), QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), 18, 14},
        {QStringLiteral("Documento"), QStringLiteral("DOCUMENTO"), 33, 28},
        {QStringLiteral("Histórico"), QStringLiteral("DESCRICAO_HISTORICO"), 62, 60},
        {QStringLiteral("Valor"), QStringLiteral("VALOR"), 123, 20, Qt::AlignRight},
        {QStringLiteral("Conta"), QStringLiteral("NUMERO_CONTA"), 146, 30},
    };
    // Position 4 is VALOR, the one amount among these columns.
    c[4].displayFormat = kItem;
    return c;
}

// A block under a credit: its name, the column heads, a row per item and a
// total line summing `somas`.
void montaBloco(SubReport& bloco, Pipeline& pipeline, const QString& nome, const QList<BandColumn>& colunas,
                const QStringList& somas)
{
    // The nested report gets the pipeline's address, not ownership; the pipelines belong to the
    // form's pipelines_ list.
    Report& r = bloco.report();
    r.setPipeline(&pipeline);
    // Without this a credit with no rows in the block would still get the block's title, heads and
    // total line.
    r.setPrintIfEmpty(false);
    auto& titulo = r.titleBand().add<Label>(nome, 0, 0.5, 60, 4);
    titulo.setBold();
    titulo.setFontSize(8);
    r.titleBand().setHeight(5);
    BandColumnStyle estilo;
    estilo.fontSize = 7;
    // The block's name goes in front of the element names because the blocks share field names:
    // VALOR_BRUTO is in both titles and cheques, and the prefix keeps their heads, values and
    // totals apart.
    estilo.headPrefix = nome + QStringLiteral("_Head_");
    estilo.valuePrefix = nome + u'_';
    addBandColumns(r.columnHeader(), r.detail(), colunas, estilo);
    auto& total = r.summary().add<Label>(QStringLiteral("Total:"), 0, 0.5, 20, 4);
    total.setBold();
    total.setFontSize(7);
    // Each sum takes the left edge, width and format of its own column, so it prints right below
    // it. A name in `somas` that matches no column is passed over without an error. The sums sit
    // in the nested report's summary and so cover the rows of one credit.
    for (const BandColumn& c : colunas) {
        if (!somas.contains(c.field))
            continue;
        auto& soma = r.summary().add<SummaryField>(SummaryField::Kind::Sum, c.field, c.left, 0.5, c.width, 4);
        soma.setName(nome + QStringLiteral("_Total_") + c.field);
        soma.setDisplayFormat(c.displayFormat);
        soma.setAlignment(Qt::AlignRight);
        soma.setBold();
        soma.setFontSize(7);
    }
    r.summary().setHeight(6);
}

// The query is created with `dono` as its owner, and callers keep a plain pointer. The object name
// matters beyond debugging: montaBlocos also gives it to the pipeline built over the query.
db::Query* consulta(QObject* dono, const QString& nome, const QStringList& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(nome);
    q->setSql(sql);
    return q;
}

// A free function because its result goes to the base class's constructor, before the members of
// the report exist.
PageFrame moldura(bool analitico)
{
    PageFrame m;
    m.title = analitico ? QStringLiteral("Identificação de Créditos - Analítico")
                        : QStringLiteral("Identificação de Créditos - Sintético");
    // The first text of each line is the name by which antesDeImprimir finds the label; the empty
    // last one is the value it fills in. Renaming a line here without renaming it there leaves its
    // value blank.
    m.lines = {{QStringLiteral("ppEmpresa"), QStringLiteral("Empresa:"), QString()},
               {QStringLiteral("ppConta"), QStringLiteral("Conta:"), QString()},
               {QStringLiteral("ppBanco"), QStringLiteral("Banco:"), QString()},
               {QStringLiteral("ppAgencia"), QStringLiteral("Agência:"), QString()},
               {QStringLiteral("ppPeriodo"), QStringLiteral("Periodo:"), QString()}};
    m.printed = SystemField::Kind::Date;
    m.pageCaption = QStringLiteral("Pag.:");
    m.captionsAsPrefix = true;
    return m;
}

} // namespace

// Keeps a reference to the register and prints from the register's own data set, so the register
// must outlive the report.
RelatorioIdentificacaoCredito::RelatorioIdentificacaoCredito(TF_Identificacao_Credito& registro, bool analitico,
                                                             QObject* AOwner)
    : TF_Relatorio_Default(AOwner, moldura(analitico)), registro_(registro)
{
    setObjectName(analitico ? QStringLiteral("ppRelatorioAnalitico") : QStringLiteral("ppRelatorioSintetico"));
    setDataSet(registro.Q_Identificao_Credito);
    Report& r = Relatorio();
    // Placed 4.5 above the lower edge of the footer, whatever height the page frame gave it. The
    // text comes later, in antesDeImprimir.
    usuario_ = &r.pageFooter().add<Label>(QString(), 118, r.pageFooter().height() - 4.5, 50, 4);
    usuario_->setName(QStringLiteral("ppUsuario"));
    usuario_->setFontSize(7);

    BandColumnStyle estilo;
    estilo.fontSize = 7;
    if (analitico) {
        // The credit's line heads its own group, kept on one page with its blocks.
        Group& grupo = r.addGroup(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"));
        grupo.setKeepTogether(true);
        grupo.header().setName(QStringLiteral("ppGroupHeaderBand1"));
        // In the detailed form the column heads go into the group header, so they repeat for each
        // credit above its line; the short form puts them in the page's column header instead.
        addBandColumns(grupo.header(), r.detail(), colunasCredito(), estilo);
        // Must follow addBandColumns: montaBlocos measures the detail band as it stands then and
        // puts the blocks under the credit's line.
        montaBlocos();
    } else {
        addBandColumns(r.columnHeader(), r.detail(), colunasCredito(), estilo);
    }
    r.detail().setName(QStringLiteral("ppDetailBand1"));
    auto& total = r.summary().add<Label>(QStringLiteral("Total"), 0, 1, 30, 4);
    total.setBold();
    total.setFontSize(8);
    // The two summed columns are picked by field name, unlike the formats in colunasCredito, so
    // reordering the columns does not disturb the totals.
    for (const BandColumn& c : colunasCredito()) {
        if (c.field != QLatin1String("VALOR") && c.field != QLatin1String("VL_PENDENTE"))
            continue;
        auto& soma = r.summary().add<SummaryField>(SummaryField::Kind::Sum, c.field, c.left, 1, c.width, 4);
        soma.setName(QStringLiteral("ppTotal_") + c.field);
        soma.setDisplayFormat(kValor);
        soma.setAlignment(Qt::AlignRight);
        soma.setBold();
        soma.setFontSize(7);
    }
    r.summary().setHeight(7);
}

// Defined here because the header merely declares DataSetPipeline, and destroying the unique_ptr
// list needs the complete type.
RelatorioIdentificacaoCredito::~RelatorioIdentificacaoCredito() = default;

void RelatorioIdentificacaoCredito::montaBlocos()
{
    // The inner join with CREDITO_IDENTIFICADO leaves out receipts of the movement that have no
    // identification row. Kind and client are left joins, so a receipt without them still prints,
    // with those columns empty. NVL makes a null addition or discount count as 0; otherwise one
    // null would make the whole sum null.
    Q_Rel_Titulo = consulta(this, QStringLiteral("Q_Rel_Titulo"), {
        QStringLiteral("SELECT /*PRG # 6359*/ RT.SEQUENCIAL_TITULO_RECEBER, TR.NUMERO_TITULO, ET.CODIGO_ESPECIE,"),
        QStringLiteral("       CL.RAZAO_SOCIAL CLIENTE, RT.USUARIO || ' - ' || TO_CHAR(RT.DATA_CRIACAO, 'DD/MM/YYYY') USUARIO_CRIACAO,"),
        QStringLiteral("       RT.VALOR_BRUTO, NVL(RT.ACRESCIMO1, 0) + NVL(RT.ACRESCIMO2, 0) ACRESCIMOS,"),
        QStringLiteral("       NVL(RT.DESCONTO1, 0) + NVL(RT.DESCONTO2, 0) DESCONTOS, RT.VALOR_LIQUIDO"),
        QStringLiteral("  FROM SKORV_FIN.RECEBIMENTO_TITULO RT"),
        QStringLiteral("  JOIN SKORV_FIN.CREDITO_IDENTIFICADO CI ON CI.ID_RECEBIMENTO_TITULO = RT.ID_RECEBIMENTO_TITULO"),
        QStringLiteral("  JOIN SKORV_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = TR.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = TR.CODIGO_CLIENTE"),
        QStringLiteral(" WHERE RT.SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO"),
        QStringLiteral(" ORDER BY TR.NUMERO_TITULO"),
    });
    // Selects cheque movements by the bank movement alone, with no join to the identification
    // table. Its aliases mirror those of the title query, since colunasItem serves both.
    Q_Rel_Cheque = consulta(this, QStringLiteral("Q_Rel_Cheque"), {
        QStringLiteral("SELECT /*PRG # 6359*/ MC.SEQUENCIAL_CHEQUE_PRE, CP.NUMERO_CHEQUE, ET.CODIGO_ESPECIE,"),
        QStringLiteral("       CL.RAZAO_SOCIAL CLIENTE, MC.USUARIO || ' - ' || TO_CHAR(MC.DATA_CRIACAO, 'DD/MM/YYYY') USUARIO_CRIACAO,"),
        QStringLiteral("       MC.VALOR_BRUTO, NVL(MC.ACRESCIMO1, 0) + NVL(MC.ACRESCIMO2, 0) ACRESCIMOS,"),
        QStringLiteral("       NVL(MC.DESCONTO1, 0) + NVL(MC.DESCONTO2, 0) DESCONTOS, MC.VALOR_LIQUIDO"),
        QStringLiteral("  FROM SKORV_FIN.MOVIMENTO_CHEQUE_PRE MC"),
        QStringLiteral("  JOIN SKORV_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = MC.SEQUENCIAL_CHEQUE_PRE"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = CP.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = CP.CODIGO_CLIENTE"),
        QStringLiteral(" WHERE MC.SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO"),
        QStringLiteral(" ORDER BY CP.NUMERO_CHEQUE"),
    });
    // Looks up returns by the credit's own key, not by its bank movement: MB is here the movement
    // of the return, so date, document, value and account are those of the return.
    Q_Rel_Devolucao = consulta(this, QStringLiteral("Q_Rel_Devolucao"), {
        QStringLiteral("SELECT /*PRG # 6359*/ MB.DATA, MB.CODIGO_ESPECIE_MOVIMENTO, MB.DOCUMENTO,"),
        QStringLiteral("       HB.DESCRICAO DESCRICAO_HISTORICO, MB.VALOR, CC.NUMERO_CONTA"),
        QStringLiteral("  FROM SKORV_FIN.CREDITO_IDENTIFICADO_DEVOLUCAO D"),
        QStringLiteral("  JOIN SKORV_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = D.SEQUENCIAL_MOVIMENTO_BANCARIO"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.HISTORICO_BANCARIO HB ON HB.CODIGO_HISTORICO_BANCARIO = MB.CODIGO_HISTORICO"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral(" WHERE D.ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO"),
        QStringLiteral(" ORDER BY MB.DATA, MB.CODIGO_ESPECIE_MOVIMENTO"),
    });
    // Applied after every open, because the query is reopened for each credit. The other two
    // blocks need no such hook, as their SQL already turns the date into text.
    Q_Rel_Devolucao->afterOpen = [](db::DataSet& ds) {
        ds.fieldByName(QStringLiteral("DATA")).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    // The order fixes the indexes used below: 0 titles, 1 cheques, 2 returns. Holding each
    // pipeline by unique_ptr keeps its address unchanged when the vector grows, which the nested
    // reports rely on.
    for (db::Query* q : {Q_Rel_Titulo, Q_Rel_Cheque, Q_Rel_Devolucao})
        pipelines_.push_back(std::make_unique<DataSetPipeline>(*q, q->objectName()));

    const QStringList somas{QStringLiteral("VALOR_BRUTO"), QStringLiteral("ACRESCIMOS"), QStringLiteral("DESCONTOS"),
                            QStringLiteral("VALOR_LIQUIDO")};
    Band& detalhe = Relatorio().detail();
    // Height of the credit's line alone, taken before the blocks are added. With a height of 5 the
    // blocks would start at 5, 6 and 7 and the band would end at 8 (linha + 3).
    const double linha = detalhe.height();
    titulos_ = &detalhe.add<SubReport>(5, linha, 185, 1);
    titulos_->setName(QStringLiteral("ppSubReportTitulos"));
    montaBloco(*titulos_, *pipelines_[0], QStringLiteral("Títulos"),
               colunasItem(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("NUMERO_TITULO"),
                           QStringLiteral("Título")),
               somas);
    cheques_ = &detalhe.add<SubReport>(5, linha + 1, 185, 1);
    cheques_->setName(QStringLiteral("ppSubReportCheques"));
    montaBloco(*cheques_, *pipelines_[1], QStringLiteral("Cheques"),
               colunasItem(QStringLiteral("SEQUENCIAL_CHEQUE_PRE"), QStringLiteral("NUMERO_CHEQUE"),
                           QStringLiteral("Cheque")),
               somas);
    // Needs no member, since abreBlocos switches the visibility of the other two blocks and leaves
    // this one to the print-if-empty setting of montaBloco.
    auto& devolucoes = detalhe.add<SubReport>(5, linha + 2, 185, 1);
    devolucoes.setName(QStringLiteral("ppSubReportDevolucoes"));
    montaBloco(devolucoes, *pipelines_[2], QStringLiteral("Devoluções Créditos"), colunasDevolucao(),
               {QStringLiteral("VALOR")});
    detalhe.setHeight(linha + 3);
    // Runs before each printing of the detail band, so the detailed report executes three queries
    // per credit.
    detalhe.beforePrint = [this](Band&, bool&) { abreBlocos(); };
}

// The blocks of the credit being printed; a block without rows is not printed.
void RelatorioIdentificacaoCredito::abreBlocos()
{
    db::DataSet& credito = *registro_.Q_Identificao_Credito;
    // Read from the row the report is printing. Keys travel as double, which holds whole numbers
    // exactly up to 2^53.
    const double movimento = credito.fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).asFloat();
    for (db::Query* q : {Q_Rel_Titulo, Q_Rel_Cheque}) {
        // Closed first so that open executes the SQL again with the new key instead of keeping the
        // previous credit's rows.
        q->close();
        q->paramByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).setAsFloat(movimento);
        q->open();
    }
    Q_Rel_Devolucao->close();
    Q_Rel_Devolucao->paramByName(QStringLiteral("ID_CREDITO_INDEFINIDO"))
        .setAsFloat(credito.fieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).asFloat());
    Q_Rel_Devolucao->open();
    // Has to come after the opens, as it is the fresh result that tells whether there are rows.
    titulos_->setVisible(!Q_Rel_Titulo->isEmpty());
    cheques_->setVisible(!Q_Rel_Cheque->isEmpty());
}

void RelatorioIdentificacaoCredito::antesDeImprimir()
{
    TF_Relatorio_Default::antesDeImprimir();
    Report& r = Relatorio();
    // A name that the page frame does not have is ignored, so a line can be dropped from moldura
    // without breaking this.
    auto linha = [&](const char* nome, const QString& valor) {
        if (auto* l = r.find<Label>(QLatin1String(nome)))
            l->setText(valor);
    };
    db::Query& empresa = *registro_.Q_Empresa;
    // With the company query closed or empty the line is left blank, since there is no row to
    // read.
    linha("ppEmpresa", empresa.active() && !empresa.isEmpty()
                           ? empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString()
                           : QString());
    // These lines join what the register's controls show at this moment. With the account left
    // empty for all accounts, Edit2 gives nothing and Label14 "< Todas >", so the line reads " - <
    // Todas >".
    linha("ppConta", registro_.Edit2->text() + QStringLiteral(" - ") + registro_.Label14->text());
    linha("ppBanco", registro_.Label3->text() + QStringLiteral(" - ") + registro_.Label11->text());
    linha("ppAgencia", registro_.Label4->text() + QStringLiteral(" - ") + registro_.Label12->text());
    linha("ppPeriodo", registro_.cxDateEdit1->text() + QStringLiteral(" à ") + registro_.cxDateEdit2->text());
    usuario_->setText(QStringLiteral("Usuário: ") + UsuarioBanco());
}
