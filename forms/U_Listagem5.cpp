/*
 * Turns the columns of a data grid or a grid view into a printable listing. Both CriaRelatorio
 * overloads open the data set, bind it with setDataSet, convert the columns with coluna and hand
 * the report that ListingBuilder makes to trocaRelatorio. The binding must come first, because the
 * builder is constructed on the pipeline that setDataSet creates. A missing grid or data set
 * leaves the current report as it was.
 */
#include "forms/U_Listagem5.h"

#include "platform/db/dataset.h"
#include "platform/report/band.h"
#include "platform/report/listingbuilder.h"
#include "platform/report/report.h"
#include "platform/report/shape.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/gridview.h"

#include <QTableView>

using namespace skorv;

TF_Listagem5* F_Listagem5 = nullptr;

namespace {

constexpr int LarguraPadrao = 64;

bool numerico(db::FieldType tipo)
{
    return tipo == db::FieldType::Integer || tipo == db::FieldType::LargeInt || tipo == db::FieldType::Float;
}

// The grid views right-align text and dates too.
bool alinhadoADireitaNaVisao(db::FieldType tipo)
{
    return numerico(tipo) || tipo == db::FieldType::String || tipo == db::FieldType::Memo ||
           tipo == db::FieldType::Date || tipo == db::FieldType::DateTime;
}

report::ListingColumn coluna(const ui::GridColumn& c, db::DataSet& dados, int largura, bool visao)
{
    report::ListingColumn l;
    db::Field* campo = dados.findField(c.FieldName);
    // The column's own title wins, then the field's display label; a column whose field is not in
    // the data set shows its field name.
    l.caption = !c.Title.isEmpty() ? c.Title : campo ? campo->displayLabel() : c.FieldName;
    l.field = c.FieldName;
    // A set width beats the measured one: Width 90 with 120 measured gives 90, Width 0 gives 120,
    // and a hidden column with Width 0 gives 64.
    l.width = c.Width > 0 ? c.Width : largura > 0 ? largura : LarguraPadrao;
    const db::FieldType tipo = campo ? campo->dataType() : db::FieldType::Unknown;
    const bool direita = visao ? alinhadoADireitaNaVisao(tipo) : numerico(tipo);
    l.alignment = direita ? Qt::AlignRight : Qt::AlignLeft;
    l.titleAlignment = l.alignment;
    return l;
}

} // namespace

TF_Listagem5::TF_Listagem5(QObject* AOwner) : TF_Relatorio_Default5(AOwner)
{
    setObjectName(QStringLiteral("F_Listagem5"));
    report::Report& r = Relatorio();
    r.columnHeader().setName(QStringLiteral("ColumnHeaderBand1"));
    r.columnHeader().setBackground(QColor(0xC0, 0xC0, 0xC0));
    r.detail().setName(QStringLiteral("DetailBand1"));
    r.detail().setBackground(Qt::white);
    QRShape2->setVisible(false);
    ShapeRodape->setVisible(false);
    // The base constructor could only run its own localizaElementos, so the two band members are
    // still null here.
    localizaElementos();
}

TF_Listagem5::~TF_Listagem5()
{
    if (F_Listagem5 == this)
        F_Listagem5 = nullptr;
}

void TF_Listagem5::localizaElementos()
{
    TF_Relatorio_Default5::localizaElementos();
    ColumnHeaderBand1 = &Relatorio().columnHeader();
    DetailBand1 = &Relatorio().detail();
}

void TF_Listagem5::CriaRelatorio(ui::DBGrid* Grid)
{
    db::DataSet* dados = Grid && Grid->dataSource() ? Grid->dataSource()->dataSet() : nullptr;
    if (!dados)
        return;
    // The alignment follows the fields' types, which an open data set knows.
    dados->open();
    setDataSet(dados);
    report::ListingBuilder construtor(Relatorio().pipeline());
    construtor.setProductLine(LinhaProduto());
    construtor.setPrintIfEmpty(true);
    int secao = 0;
    for (const ui::GridColumn* c : Grid->dataModel()->columns()) {
        // Only visible columns use up a grid section: with A and C visible and B hidden, A reads
        // section 0, B gets 0 and C reads section 1.
        const int largura = c->Visible ? Grid->columnWidth(secao++) : 0;
        construtor.addColumn(coluna(*c, *dados, largura, false));
    }
    trocaRelatorio(construtor.build());
}

void TF_Listagem5::CriaRelatorio(ui::CxGridTableView* cxGridTV)
{
    db::DataSet* dados = cxGridTV ? cxGridTV->dataSet() : nullptr;
    if (!dados)
        return;
    dados->open();
    setDataSet(dados);
    report::ListingBuilder construtor(Relatorio().pipeline());
    construtor.setProductLine(LinhaProduto());
    construtor.setPrintIfEmpty(true);
    QTableView* tabela = cxGridTV->grid() ? cxGridTV->grid()->table() : nullptr;
    int secao = 0;
    for (const ui::ViewColumn* c : cxGridTV->columns()) {
        // Without a table there are no measured widths, so a column falls back to its own Width or
        // the default.
        const int largura = c->Visible && tabela ? tabela->columnWidth(secao++) : 0;
        if (cxGridTV->banded() && !c->Visible)
            continue;
        construtor.addColumn(coluna(*c, *dados, largura, true));
    }
    trocaRelatorio(construtor.build());
}
