/*
 * Prints the rows one remittance run logged and shows them in a modal preview. The constructor
 * binds the run's number into the query, lays out the columns and looks up three header labels
 * that start out empty. LigaRelatorioLogRemessa registers the callback that builds a fresh report
 * per call, fills those labels and then calls Mostra. The texts must be set before Mostra, because
 * it generates the pages that the preview displays.
 */
#include "remittance/relatorio/U_Relatorio_Log_Remessa_Pagfor.h"

#include "platform/core/formats.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/label.h"
#include "platform/report/previewwidget.h"
#include "platform/report/report.h"
#include "remittance/RelatorioLogRemessa.h"

#include <QDialog>
#include <QVBoxLayout>

using namespace skorv::report;

namespace {

PageFrame moldura()
{
    PageFrame m;
    m.title = QStringLiteral("Inconsistências Arquivo Remessa Pag-For");
    // The lines are created blank and only named here; localizaElementos finds them by these same
    // names, so a rename must be made in both places.
    m.lines = {{QStringLiteral("QRLabel2"), QString(), QString()},
               {QStringLiteral("QRLabel11"), QString(), QString()},
               {QStringLiteral("QRLabel3"), QString(), QString()}};
    return m;
}

// The supplier's name prints beside its code, under the one head "Fornecedor".
const QList<BandColumn> Colunas = {
    {QStringLiteral("Chave"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 0, 18},
    {QStringLiteral("Título"), QStringLiteral("NUMERO_TITULO"), 20, 25},
    {QStringLiteral("Fornecedor"), QStringLiteral("CODIGO_FORNECEDOR"), 47, 18, Qt::AlignRight},
    {QString(), QStringLiteral("RAZAO_SOCIAL"), 67, 51},
    {QStringLiteral("Observação"), QStringLiteral("OBSERVACAO"), 120, 70, Qt::AlignLeft, true},
};

} // namespace

TF_Relatorio_Log_Remessa_Pagfor::TF_Relatorio_Log_Remessa_Pagfor(double execucao, QObject* AOwner)
    : TF_Relatorio_Default(AOwner, moldura())
{
    setObjectName(QStringLiteral("F_Relatorio_Log_Remessa_Pagfor"));
    // The left joins keep a logged row even when its title or supplier is not found; the title
    // number or the name is then null. The name is reached through the title's supplier, while the
    // printed code comes from the log row itself.
    Q_Relatorio.setSqlText(QStringLiteral(
        "SELECT L.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, L.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, L.OBSERVACAO\n"
        "  FROM SKORV_FIN.LOG_REMESSA_PAGFOR L\n"
        "  LEFT JOIN SKORV_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN SKORV_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        " WHERE L.ID_EXECUCAO = :execucao"));
    Q_Relatorio.paramByName(QStringLiteral("execucao")).setAsFloat(execucao);
    setDataSet(&Q_Relatorio);

    BandColumnStyle estilo;
    estilo.fontSize = 8;
    addBandColumns(Relatorio().columnHeader(), Relatorio().detail(), Colunas, estilo);
    // While the base constructor runs, a virtual call cannot reach this class's override, so the
    // label pointers are filled by this call.
    localizaElementos();
}

TF_Relatorio_Log_Remessa_Pagfor::~TF_Relatorio_Log_Remessa_Pagfor() = default;

void TF_Relatorio_Log_Remessa_Pagfor::localizaElementos()
{
    TF_Relatorio_Default::localizaElementos();
    Report& r = Relatorio();
    QRLabel2 = r.find<Label>(QStringLiteral("QRLabel2"));
    QRLabel11 = r.find<Label>(QStringLiteral("QRLabel11"));
    QRLabel3 = r.find<Label>(QStringLiteral("QRLabel3"));
}

void TF_Relatorio_Log_Remessa_Pagfor::Mostra()
{
    // Closing first makes the open run the query again, so a repeated call shows the rows as they
    // are now.
    Q_Relatorio.close();
    Q_Relatorio.open();
    PageModel paginas = Gera();
    QDialog janela;
    janela.setObjectName(QStringLiteral("TF_Relatorio_Log_Remessa_Pagfor"));
    janela.setWindowTitle(Relatorio().documentName());
    // The layout and the preview belong to the dialog, which deletes them when it goes out of
    // scope.
    auto* layout = new QVBoxLayout(&janela);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* previa = new PreviewWidget(&janela);
    previa->setObjectName(QStringLiteral("Preview"));
    previa->setPages(std::move(paginas));
    layout->addWidget(previa);
    QObject::connect(previa, &PreviewWidget::closeRequested, &janela, &QDialog::accept);
    janela.resize(900, 700);
    // Blocks until the dialog closes, so the caller's local report and its query outlive the
    // preview.
    janela.exec();
}

namespace remessa {

void LigaRelatorioLogRemessa()
{
    DefineRelatorioLog([](const ExecucaoLog& e) {
        TF_Relatorio_Log_Remessa_Pagfor relatorio(e.execucao);
        relatorio.QRLabel2->setText(QStringLiteral("Empresa: ") + e.empresa);
        relatorio.QRLabel3->setText(QStringLiteral("Data Pagamento: ") + skorv::fmt::dateToStr(e.dataPagamento));
        relatorio.QRLabel11->setText(QStringLiteral("Número Pagamento: ") + e.numeroPagamento);
        relatorio.Mostra();
    });
}

} // namespace remessa
