/*
 * Builds and shows the printed list of messages that one remittance run logged. The constructor
 * fixes the SQL text and the run number and lays out the page bands once; the data is read later,
 * when Gera opens the query and the report walks its rows through the pipeline. Mostra calls Gera
 * first and then puts the finished pages in a modal preview. The batch details in the page header
 * start blank, so a caller has to fill those labels before the pages are generated.
 */
#include "remittance/U_Relatorio_Log_Remessa_Pagfor.h"

#include "frame/U_SKORV.h"
#include "platform/report/dbtext.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/memo.h"
#include "platform/report/previewwidget.h"
#include "platform/report/shape.h"
#include "platform/report/systemfield.h"

#include <QDialog>
#include <QVBoxLayout>

using namespace skorv::report;

// The pipeline is bound to Q_Relatorio here, which works because the query is declared before
// pipeline_ in the class and so is constructed first. Keep that declaration order.
TF_Relatorio_Log_Remessa_Pagfor::TF_Relatorio_Log_Remessa_Pagfor(double execucao)
    : pipeline_(Q_Relatorio, QStringLiteral("Q_Relatorio"))
{
    // The outer joins keep a log row whose title or supplier is not found; its missing columns
    // just come out null. The supplier's name is reached through the title, while the printed code
    // comes from the log row itself, so a row without a title can still show a code but has no
    // name.
    Q_Relatorio.setSqlText(QStringLiteral(
        "SELECT L.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, L.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, L.OBSERVACAO\n"
        "  FROM SKORV_FIN.LOG_REMESSA_PAGFOR L\n"
        "  LEFT JOIN SKORV_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN SKORV_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        " WHERE L.ID_EXECUCAO = :execucao"));
    Q_Relatorio.paramByName(QStringLiteral("execucao")).setAsFloat(execucao);
    monta();
}

TF_Relatorio_Log_Remessa_Pagfor::~TF_Relatorio_Log_Remessa_Pagfor() = default;

void TF_Relatorio_Log_Remessa_Pagfor::monta()
{
    relatorio_.setDocumentName(QStringLiteral("Inconsistências Arquivo Remessa Pag-For"));
    relatorio_.setPipeline(&pipeline_);
    // The last column and the title take what is left of this width, so a change of page setup
    // must be made before this point to be followed.
    const double largura = relatorio_.pageSetup().bodyWidth();

    Band& cabecalho = relatorio_.pageHeader();
    cabecalho.setHeight(38);
    QRImage1 = &cabecalho.add<Image>(0, 0, 30, 15);
    QRImage1->setName(QStringLiteral("QRImage1"));
    QRImage1->setFit(Image::Fit::KeepAspect);
    QRLabel1 = &cabecalho.add<Label>(QStringLiteral("Inconsistências Arquivo Remessa Pag-For"), 35, 3, largura - 35, 7);
    QRLabel1->setName(QStringLiteral("QRLabel1"));
    QRLabel1->setFontSize(14);
    QRLabel1->setBold();
    // These three lines are created empty and are reached from outside through the public
    // pointers.
    QRLabel2 = &cabecalho.add<Label>(QString(), 0, 17, largura, 5);
    QRLabel11 = &cabecalho.add<Label>(QString(), 0, 23, largura, 5);
    QRLabel3 = &cabecalho.add<Label>(QString(), 0, 29, largura, 5);
    QRLabel2->setName(QStringLiteral("QRLabel2"));
    QRLabel11->setName(QStringLiteral("QRLabel11"));
    QRLabel3->setName(QStringLiteral("QRLabel3"));
    for (Label* l : {QRLabel2, QRLabel11, QRLabel3})
        l->setBold();
    cabecalho.add<Shape>(Shape::Kind::HorizontalLine, 0, 36, largura, 0);

    Band& colunas = relatorio_.columnHeader();
    colunas.setHeight(7);
    colunas.add<Label>(QStringLiteral("Chave"), 0, 1, 18, 5).setBold();
    colunas.add<Label>(QStringLiteral("Título"), 20, 1, 25, 5).setBold();
    auto& fornecedor = colunas.add<Label>(QStringLiteral("Fornecedor"), 47, 1, 20, 5);
    fornecedor.setBold();
    fornecedor.setAlignment(Qt::AlignRight);
    colunas.add<Label>(QStringLiteral("Observação"), 120, 1, largura - 120, 5).setBold();
    colunas.add<Shape>(Shape::Kind::HorizontalLine, 0, 6.5, largura, 0);

    Band& detalhe = relatorio_.detail();
    detalhe.setHeight(5);
    // Inside this helper, largura is the column's own width and hides the page width of the same
    // name. Positions and widths repeat those of the heading labels above, so move both together;
    // the name column, which has no heading of its own, ends at 69 + 49 = 118, just before the
    // message at 120.
    auto texto = [&](const char* campo, double esquerda, double largura) -> DBText& {
        auto& t = detalhe.add<DBText>(QString::fromLatin1(campo), esquerda, 0, largura, 5);
        t.setName(QString::fromLatin1(campo));
        return t;
    };
    texto("SEQUENCIAL_TITULO_PAGAR", 0, 18);
    texto("NUMERO_TITULO", 20, 25);
    texto("CODIGO_FORNECEDOR", 47, 20).setAlignment(Qt::AlignRight);
    texto("RAZAO_SOCIAL", 69, 49);
    auto& observacao = detalhe.add<Memo>(120, 0, largura - 120, 5);
    observacao.setName(QStringLiteral("OBSERVACAO"));
    observacao.setField(QStringLiteral("OBSERVACAO"));
    observacao.setStretch(true);

    Band& rodape = relatorio_.pageFooter();
    rodape.setHeight(8);
    rodape.add<Shape>(Shape::Kind::HorizontalLine, 0, 0.5, largura, 0);
    auto& emissao = rodape.add<SystemField>(SystemField::Kind::DateTime, 0, 2, 70, 5);
    emissao.setPrefix(QStringLiteral("Emissão: "));
    auto& pagina = rodape.add<SystemField>(SystemField::Kind::PageNumber, largura - 40, 2, 40, 5);
    pagina.setPrefix(QStringLiteral("Página: "));
    pagina.setAlignment(Qt::AlignRight);

    // The logo is read once; without one the image stays empty.
    relatorio_.beforePrint = [this](Report&) {
        if (logotipoLido_)
            return;
        // Set before the load, so that a load that fails or gives no image is not tried again when
        // the same report is generated a second time.
        logotipoLido_ = true;
        QRImage1->setImage(LogotipoEmpresa());
    };
}

PageModel TF_Relatorio_Log_Remessa_Pagfor::Gera()
{
    Q_Relatorio.close();
    Q_Relatorio.open();
    return relatorio_.generate();
}

void TF_Relatorio_Log_Remessa_Pagfor::Mostra()
{
    // The pages are generated before the window exists, so an error from the query leaves this
    // method without a dialog having appeared.
    PageModel paginas = Gera();
    QDialog janela;
    janela.setObjectName(QStringLiteral("TF_Relatorio_Log_Remessa_Pagfor"));
    janela.setWindowTitle(relatorio_.documentName());
    // The layout and the preview are children of the dialog, which sits on the stack and deletes
    // them when this method returns.
    auto* layout = new QVBoxLayout(&janela);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* previa = new PreviewWidget(&janela);
    previa->setObjectName(QStringLiteral("Preview"));
    previa->setPages(std::move(paginas));
    layout->addWidget(previa);
    QObject::connect(previa, &PreviewWidget::closeRequested, &janela, &QDialog::accept);
    janela.resize(900, 700);
    janela.exec();
}
