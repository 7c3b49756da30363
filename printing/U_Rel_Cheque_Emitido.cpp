/*
 * Lists the issued cheques of a set of bank movements, with a total for each group and one for the
 * whole list. The constructor adds columns, group and totals to the frame it hands to the base
 * report. Abre writes the bank's name into the header and runs the query, whose field names the
 * columns and the group rely on. ImprimeRelacaoChequesEmitidos does the full round: it makes the
 * report, opens it, and either shows the preview or says there is nothing to list.
 */
#include "printing/U_Rel_Cheque_Emitido.h"

#include "platform/db/query.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/dbtext.h"
#include "platform/report/label.h"
#include "platform/report/pageframe.h"
#include "platform/report/report.h"
#include "platform/report/shape.h"
#include "platform/report/summaryfield.h"
#include "platform/ui/messages.h"
#include "printing/TextoImpressao.h"

#include <memory>

using namespace skorv;
using namespace skorv::report;

QPointer<TF_Rel_Cheque_Emitido> F_Rel_Cheque_Emitido;

namespace {

const char* const kValor = "###,###,##0.00";
constexpr double kFonte = 8;
// The amount column, where the group and summary totals line up.
constexpr double kValorEsquerda = 168;
// With the left edge at 168 this puts the right edge at 190 mm, for the rows and the totals alike.
constexpr double kValorLargura = 22;

PageFrame moldura()
{
    PageFrame f;
    f.title = QStringLiteral("Relação Cheques Emitidos");
    // Abre finds this line by its name to fill in the bank; under another name the lookup fails
    // and the text stays unchanged.
    f.lines = {HeaderLine{QStringLiteral("QRLabel_Banco"), QStringLiteral("Banco:"), QString()}};
    return f;
}

// Left edge and width are in millimetres, with 2 mm between neighbours: the first column ends at
// 22 and the second starts at 24, and so on up to 114 + 52 = 166 before the amount at 168. A
// column that grows has to push those after it.
QList<BandColumn> colunas()
{
    // Built apart from the list because its display format is set after construction.
    BandColumn valor(QStringLiteral("Valor"), QStringLiteral("VALOR"), kValorEsquerda, kValorLargura, Qt::AlignRight);
    valor.displayFormat = QString::fromLatin1(kValor);
    return {
        BandColumn(QStringLiteral("Cta. Contabil"), QStringLiteral("CODIGO_CONTA_CONTABIL"), 0, 22, Qt::AlignRight),
        BandColumn(QStringLiteral("No. Título"), QStringLiteral("NUMERO_TITULO"), 24, 24),
        BandColumn(QStringLiteral("No. Tit. Banco"), QStringLiteral("NUMERO_TITULO_BANCO"), 50, 24),
        BandColumn(QStringLiteral("Data"), QStringLiteral("DATA"), 76, 18),
        BandColumn(QStringLiteral("Cheque"), QStringLiteral("DOCUMENTO"), 96, 16),
        BandColumn(QStringLiteral("Favorecido"), QStringLiteral("NOMINAL"), 114, 52),
        valor,
    };
}

// Serves both the group footer and the report summary: a rule over the amount column and the sum
// of VALOR below it. The font size is left to the loop at the end of the constructor.
void total(Band& banda, const QString& nome, bool negrito, bool italico)
{
    banda.add<Shape>(Shape::Kind::HorizontalLine, kValorEsquerda, 0.5, kValorLargura, 0);
    auto& soma = banda.add<SummaryField>(SummaryField::Kind::Sum, QStringLiteral("VALOR"), kValorEsquerda, 1,
                                         kValorLargura);
    soma.setName(nome);
    soma.setDisplayFormat(QString::fromLatin1(kValor));
    soma.setAlignment(Qt::AlignRight);
    soma.setBold(negrito);
    soma.setItalic(italico);
    banda.setHeight(5);
}

// The first half gives one row per title paid, with the amount paid on that title: a cheque of 175
// for titles of 100, 50 and 25 gives three rows, and the sum is still 175. DECODE tests for null
// to choose between supplier and client data. The second half adds each cheque without titles
// once, at its full amount; its typed nulls keep the columns matched by position. Date sorts
// before supplier, so one supplier's rows on two dates can have other suppliers between them.
const QStringList sqlRelacao = {
    QStringLiteral("SELECT movimento.documento "),
    QStringLiteral("     , DECODE(Titulo.codigo_cliente,null, "),
    QStringLiteral("              Fornecedor.Codigo_Conta_Contabil,"),
    QStringLiteral("              Cliente.Codigo_conta_contabil) Codigo_conta_contabil "),
    QStringLiteral("     , DECODE(Titulo.Codigo_Fornecedor, NULL, "),
    QStringLiteral("              Cliente.razao_social, "),
    QStringLiteral("              Fornecedor.Razao_Social) RAZAO_SOCIAL_FORNECEDOR "),
    QStringLiteral("     , DECODE(Titulo.Codigo_Fornecedor, NULL, "),
    QStringLiteral("              Titulo.codigo_cliente, "),
    QStringLiteral("              Titulo.Codigo_Fornecedor) Codigo_Fornecedor "),
    QStringLiteral("     , movimento.nominal "),
    QStringLiteral("     , Pagamento.Valor_Liquido valor "),
    QStringLiteral("     , Titulo.Sequencial_Titulo_Pagar "),
    QStringLiteral("     , Titulo.Numero_Titulo "),
    QStringLiteral("     , Titulo.Numero_Titulo_Banco "),
    QStringLiteral("     , Titulo.Data_Vencimento "),
    QStringLiteral("     , Movimento.Data "),
    QStringLiteral("  FROM SKORV_FIN.Movimento_Bancario Movimento "),
    QStringLiteral("  JOIN SKORV_FIN.Pagamento_Titulo Pagamento "),
    QStringLiteral("    ON Movimento.Sequencial_Movimento_Bancario = Pagamento.Sequencial_Movimento_Bancario "),
    QStringLiteral("  JOIN SKORV_FIN.Titulo_Pagar Titulo "),
    QStringLiteral("    ON Pagamento.Sequencial_Titulo_Pagar = Titulo.Sequencial_Titulo_Pagar "),
    QStringLiteral("  LEFT JOIN SKORV_MAT.Fornecedor Fornecedor ON Titulo.Codigo_Fornecedor = Fornecedor.Codigo_Fornecedor "),
    QStringLiteral("  LEFT JOIN SKORV_FIN.cliente ON Titulo.Codigo_Cliente = Cliente.Codigo_Cliente "),
    QStringLiteral(" WHERE MOVIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = ANY(CAST(:movimentos AS numeric[])) "),
    QStringLiteral("UNION ALL "),
    QStringLiteral("SELECT movimento.documento "),
    QStringLiteral("     , CAST('0' AS varchar) Codigo_Conta_Contabil "),
    QStringLiteral("     , Movimento.Nominal RAZAO_SOCIAL_FORNECEDOR "),
    QStringLiteral("     , 0 Codigo_Fornecedor "),
    QStringLiteral("     , movimento.nominal "),
    QStringLiteral("     , movimento.Valor valor "),
    QStringLiteral("     , 0 Sequencial_Titulo_Pagar "),
    QStringLiteral("     , CAST(NULL AS varchar) Numero_Titulo "),
    QStringLiteral("     , CAST(NULL AS varchar) Numero_Titulo_Banco "),
    QStringLiteral("     , CAST(NULL AS timestamp) Data_Vencimento "),
    QStringLiteral("     , Movimento.Data "),
    QStringLiteral("  FROM SKORV_FIN.Movimento_Bancario Movimento "),
    QStringLiteral(" WHERE NOT EXISTS (SELECT P.Valor_Liquido FROM SKORV_FIN.Pagamento_Titulo P "),
    QStringLiteral("                    WHERE P.Sequencial_Movimento_Bancario = Movimento.Sequencial_Movimento_Bancario "),
    QStringLiteral("                      AND P.Sequencial_Titulo_Pagar > 0 "),
    QStringLiteral("                   ) "),
    QStringLiteral("   AND MOVIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = ANY(CAST(:movimentos AS numeric[])) "),
    QStringLiteral("ORDER BY Data, Codigo_Fornecedor, Documento "),
};

} // namespace

TF_Rel_Cheque_Emitido::TF_Rel_Cheque_Emitido(QObject* AOwner) : TF_Relatorio_Default(AOwner, moldura())
{
    setObjectName(QStringLiteral("F_Rel_Cheque_Emitido"));
    Q_Relatorio = new db::Query(this);
    Q_Relatorio->setObjectName(QStringLiteral("Q_Relatorio"));
    Report& r = Relatorio();
    r.pageSetup().setPaper(PageSetup::Paper::Letter);
    QRLabel1->setFontSize(14);
    QRBand4->setEnabled(false);

    BandColumnStyle estilo;
    estilo.fontSize = kFonte;
    addBandColumns(r.columnHeader(), r.detail(), colunas(), estilo);

    // Groups by the code and not by the name shown in the header, so two suppliers with the same
    // name stay apart.
    Group& grupo = r.addGroup(QStringLiteral("Codigo_Fornecedor"));
    auto& rotulo = grupo.header().add<Label>(QStringLiteral("Fornecedor"), 0, 0.5);
    rotulo.setName(QStringLiteral("QRLabel_Fornecedor"));
    auto& fornecedor = grupo.header().add<DBText>(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), 20, 0.5, 150);
    fornecedor.setName(QStringLiteral("QRDBText_Fornecedor"));
    // The casts give the braced list a single element type; a Label* and a DBText* side by side
    // would not compile.
    for (Element* e : {static_cast<Element*>(&rotulo), static_cast<Element*>(&fornecedor)}) {
        e->setItalic(true);
        e->setFontSize(kFonte);
    }
    grupo.header().setHeight(5);
    total(grupo.footer(), QStringLiteral("QRExpr1"), false, true);
    total(r.summary(), QStringLiteral("QRExpr2"), true, false);
    // Has to come after everything is added, as it only reaches elements that already exist, the
    // totals among them. The page header is skipped so that its own font sizes survive.
    for (Band* b : r.bands())
        for (const auto& e : b->elements())
            if (b != &r.pageHeader())
                e->setFontSize(kFonte);
    setDataSet(Q_Relatorio);
}

TF_Rel_Cheque_Emitido::~TF_Rel_Cheque_Emitido() = default;

// The SQL is set before the parameter, which is looked up by its name in that text. The name
// occurs in both halves of the union and is set once.
void TF_Rel_Cheque_Emitido::Abre(const QVector<qint64>& movimentos, const QString& banco)
{
    if (auto* linha = Relatorio().find<Label>(QStringLiteral("QRLabel_Banco")))
        linha->setText(banco);
    Q_Relatorio->close();
    Q_Relatorio->setSql(sqlRelacao);
    Q_Relatorio->paramByName(QStringLiteral("movimentos")).setAsString(ListaParaArray(movimentos));
    Q_Relatorio->open();
}

// The report has no parent, so the unique_ptr is its only owner and frees it on both ways out,
// after which F_Rel_Cheque_Emitido is null again. The report lives only until Preview() returns.
void ImprimeRelacaoChequesEmitidos(const QVector<qint64>& movimentos, const QString& banco)
{
    F_Rel_Cheque_Emitido = new TF_Rel_Cheque_Emitido();
    std::unique_ptr<TF_Rel_Cheque_Emitido> relatorio(F_Rel_Cheque_Emitido.data());
    relatorio->Abre(movimentos, banco);
    if (relatorio->Q_Relatorio->isEmpty()) {
        ui::MessageDlg(QStringLiteral("Nenhum cheque emitido a relacionar."), ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    relatorio->Preview();
}
