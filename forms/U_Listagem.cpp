/*
 * Prints the contents of a grid as a listing. A registered handler takes each request, picks one
 * of two report classes, lets the new object build its layout from the grid, sets the title and
 * opens the preview. The object lives for that one request and can be reached meanwhile through a
 * library-wide variable.
 */
#include "forms/U_Listagem.h"

#include "forms/U_Listagem5.h"
#include "forms/dialogs.h"
#include "platform/db/dataset.h"
#include "platform/report/band.h"
#include "platform/report/label.h"
#include "platform/report/listingbuilder.h"
#include "platform/report/report.h"
#include "platform/report/shape.h"
#include "platform/ui/application.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/gridview.h"

using namespace skorv;

TF_Listagem* F_Listagem = nullptr;

namespace {

// Falls back from the column's own title to the field's display label, and to the bare field name
// when the data set lacks the field.
QString tituloDaColuna(const ui::GridColumn* coluna, db::DataSet* dados)
{
    if (!coluna->Title.isEmpty())
        return coluna->Title;
    db::Field* campo = dados->findField(coluna->FieldName);
    return campo ? campo->displayLabel() : coluna->FieldName;
}

// Creates the listing into its library-wide variable, prints it through the
// preview and frees it, also when anything fails on the way.
template <typename T>
void lista(T*& variavel, const forms::PedidoListagem& pedido, const std::function<void(T&)>& cria)
{
    variavel = new T(ui::applicationOwner());
    struct Libera {
        T*& v;
        ~Libera()
        {
            // The variable is emptied before the delete, so nobody can reach a half-destroyed
            // listing through it.
            T* objeto = v;
            v = nullptr;
            delete objeto;
        }
    } libera{variavel};
    cria(*variavel);
    // The title follows cria because building the listing exchanges the report; set earlier, it
    // could be lost with the old layout.
    variavel->QRLabel1->setText(pedido.titulo);
    variavel->Relatorio().setDocumentName(pedido.titulo);
    variavel->Preview();
}

} // namespace

namespace skorv::forms {

void RegistraListagens()
{
    registerListagem([](const PedidoListagem& pedido) {
        if (pedido.listagem5)
            lista<TF_Listagem5>(F_Listagem5, pedido, [&](TF_Listagem5& l) {
                // A grid takes precedence; the view is used only when the request carries no grid.
                if (pedido.grid)
                    l.CriaRelatorio(pedido.grid);
                else
                    l.CriaRelatorio(pedido.view);
            });
        else
            lista<TF_Listagem>(F_Listagem, pedido, [&](TF_Listagem& l) { l.CriaRelatorio(pedido.grid); });
    });
}

} // namespace skorv::forms

TF_Listagem::TF_Listagem(QObject* AOwner) : TF_Relatorio_Default(AOwner)
{
    setObjectName(QStringLiteral("F_Listagem"));
    report::Report& r = Relatorio();
    r.columnHeader().setName(QStringLiteral("ColumnHeaderBand1"));
    r.columnHeader().setBackground(QColor(0xC0, 0xC0, 0xC0));
    r.detail().setName(QStringLiteral("DetailBand1"));
    r.detail().setBackground(Qt::white);
    QRShape1->setVisible(false);
    QRShape2->setVisible(false);
    localizaElementos();
}

TF_Listagem::~TF_Listagem()
{
    // Covers a listing deleted by other means than lista, such as by its owner, which would leave
    // the variable dangling.
    if (F_Listagem == this)
        F_Listagem = nullptr;
}

void TF_Listagem::localizaElementos()
{
    // The band pointers aim into the current report, so they have to be looked up again whenever
    // that report is replaced.
    TF_Relatorio_Default::localizaElementos();
    ColumnHeaderBand1 = &Relatorio().columnHeader();
    DetailBand1 = &Relatorio().detail();
}

void TF_Listagem::CriaRelatorio(ui::DBGrid* Grid)
{
    // Without a grid, data source or data set the method returns early and the constructor's
    // layout stays.
    db::DataSet* dados = Grid && Grid->dataSource() ? Grid->dataSource()->dataSet() : nullptr;
    if (!dados)
        return;
    setDataSet(dados);
    report::ListingBuilder construtor(Relatorio().pipeline());
    construtor.setProductLine(LinhaProduto());
    construtor.setPrintIfEmpty(false);
    for (int i = 0; i < Grid->FieldCount(); ++i) {
        const ui::GridColumn* coluna = Grid->column(i);
        if (!coluna)
            continue;
        report::ListingColumn c;
        c.caption = tituloDaColuna(coluna, dados);
        c.field = coluna->FieldName;
        // A column with Width 120 keeps 120; one with 0 takes the width the grid reports for it.
        c.width = coluna->Width > 0 ? coluna->Width : Grid->columnWidth(i);
        // The mask drops the vertical part: AlignRight with AlignVCenter becomes AlignRight.
        c.alignment = coluna->Alignment & Qt::AlignHorizontal_Mask;
        c.titleAlignment = Qt::AlignLeft;
        construtor.addColumn(c);
    }
    // The layout is swapped in last, once all columns are in the builder.
    trocaRelatorio(construtor.build());
}
