/*
 * Lists the rows of skorv_fis.inconsistencia_contabilizacao in a grid and hands the form to a
 * printing function. The constructor wires query, data source and grid without opening the query;
 * FormCreate works out the company and period texts and then opens it. Printing goes through a
 * function stored once for the whole class, so this code needs no knowledge of the report. That
 * function has to be registered before B_Imprime can print.
 */
#include "frame/plugin/U_ProcessarContabilizacaoInconsistencia.h"

#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/ui/controlclass.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// The local static is built on first use, so registering works whatever the order in which static
// objects are initialised.
TF_ProcessarContabilizacaoInconsistencia::Impressao& impressao()
{
    static TF_ProcessarContabilizacaoInconsistencia::Impressao f;
    return f;
}

} // namespace

// A later registration replaces the earlier one, for forms already open too.
void TF_ProcessarContabilizacaoInconsistencia::registerImpressao(Impressao f)
{
    impressao() = std::move(f);
}

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* AOwner)
    : TF_Single_Form5(AOwner)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setControlClass(this, QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(760, 420);

    ToolBar1->addDivider(QStringLiteral("ToolButton1"));
    B_Imprime = ToolBar1->addButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                    QStringLiteral("Imprimir o relatório"));
    B_Imprime->setGlyphAbove(true);
    B_Imprime->OnClick = [this](QObject* s) { B_ImprimeClick(s); };

    Q_Inconsistencia = new db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    // The grid shows descricao, cut to 250 characters; i.* still brings the full descricao_erro,
    // which the printed report uses. A 400-character text thus appears cut on screen but reaches
    // the report whole.
    Q_Inconsistencia->setSql({QStringLiteral("select i.*, substr(i.descricao_erro, 1, 250) descricao"),
                              QStringLiteral("  from skorv_fis.inconsistencia_contabilizacao i"),
                              QStringLiteral(" order by i.data, i.especie")});
    DS_Inconsistencia = new DataSource(QStringLiteral("DS_Inconsistencia"), this, Q_Inconsistencia);

    cxGrid1 = new CxGrid(QStringLiteral("cxGrid1"), this, QStringLiteral("cxGrid1DBTableView1"));
    setAlign(cxGrid1, Align::Client);
    cxGrid1DBTableView1 = cxGrid1->view();
    cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1CODIGO_EMPRESA"), QStringLiteral("CODIGO_EMPRESA"),
                                   QStringLiteral("Empresa"), 60);
    cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1DATA"), QStringLiteral("DATA"),
                                   QStringLiteral("Data"), 80);
    cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1CHAVE"), QStringLiteral("CHAVE"),
                                   QStringLiteral("Chave"), 110);
    cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1ESPECIE"), QStringLiteral("ESPECIE"),
                                   QStringLiteral("Espécie"), 80);
    cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1DOCUMENTO"), QStringLiteral("DOCUMENTO"),
                                   QStringLiteral("Documento"), 100);
    cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1DESCRICAO"), QStringLiteral("DESCRICAO"),
                                   QStringLiteral("Descrição"), 300);
    // Counts rows; it only sits under the company column and does not add up the codes.
    cxGrid1DBTableView1->addFooterSummary(QStringLiteral("cxGrid1DBTableView1CODIGO_EMPRESA"),
                                          FooterSummary::Kind::Count, QStringLiteral("Total:,0"));
    cxGrid1DBTableView1->setDataSource(DS_Inconsistencia);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(QObject* Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    sEmpresaContabil = RazaoSocialEmpresa(EmpresaAtual().toDouble());
    // Both ends take the server's date, not the workstation's, so the period names a single day.
    const QString inicio = fmt::dateToStr(DataServidor().date());
    const QString fim = fmt::dateToStr(DataServidor().date());
    sPeriodoContabil = inicio + QStringLiteral(" a ") + fim;
    Q_Inconsistencia->open();
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject*)
{
    // Calling an empty std::function would throw std::bad_function_call; this check gives the user
    // a readable message.
    if (!impressao())
        throw Exception(QStringLiteral("Relatório não disponível."));
    impressao()(*this);
}
