/*
 * Shows in one grid the attachments of an entry invoice together with those of the payable titles
 * linked to it, and opens the one clicked. `Mostra` is the way in: it has `Abre` run the list
 * query and shows the window only when rows came back. The list carries names and keys but not the
 * file contents; a click fetches those for the single row, using `TIPO` to choose the table and
 * `ID_ANEXO` as the key.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "payables/AnexoTitulo.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

constexpr Column kColunas[] = {
    {.field = "ORIGEM", .caption = "Origem", .width = 120},
    {.field = "DESCRICAO", .caption = "Descrição", .width = 260, .kind = ColumnKind::Memo},
    {.field = "NOME_ARQUIVO", .caption = "Arquivo", .width = 160, .kind = ColumnKind::HyperLink},
};

constexpr Control kTela[] = {
    {.name = "cxGridAnexos", .cls = "TcxGrid", .source = "DS_NotaEntradaAnexos", .dock = Align::Client},
    {.name = "cxGridAnexosDBTV", .cls = "TcxGridDBTableView", .parent = "cxGridAnexos",
     .source = "DS_NotaEntradaAnexos", .gridColumns = kColunas, .columnAutoWidth = true},
};

using F = TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada;
// The column's name is the view's name followed by its field, `cxGridAnexosDBTV` plus
// `NOME_ARQUIVO`; renaming either one means changing this entry too.
const Handler<F> kEventos[] = {
    {"cxGridAnexosDBTVNOME_ARQUIVO", Event::StartClick, &F::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick},
};

// The titles paying an invoice, each set with its own condition.
QString anexosDeTitulos(const char* titulos)
{
    // Builds one title branch of the union. Its seven columns must keep the order and types of the
    // invoice branch, which is why the invoice attachment key, absent here, is a typed NULL.
    // `titulos` is pasted into the SQL as it stands, so pass only fixed text and leave values to
    // parameters.
    return QStringLiteral(
               "SELECT 'T' TIPO, CONCAT('Título', ' - ', T.NUMERO_TITULO) ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO,\n"
               "       CAST(NULL AS NUMERIC) ID_NOTA_ENTRADA_ANEXOS,\n"
               "       CAST(:SEQUENCIAL_NOTA_ENTRADA AS NUMERIC) SEQUENCIAL_NOTA_ENTRADA,\n"
               "       A.ID_TITULO_PAGAR_ANEXOS ID_ANEXO\n"
               "  FROM SKORV_FIN.TITULO_PAGAR_ANEXOS A\n"
               "  JOIN SKORV_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR\n"
               " WHERE ")
           + QLatin1String(titulos) + u'\n';
}

} // namespace

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* AOwner)
    : TF_Single_Form(AOwner)
{
    Q_NotaEntradaAnexos = new db::Query(this);
    Q_NotaEntradaAnexos->setObjectName(QStringLiteral("Q_NotaEntradaAnexos"));
    // A title can be tied to the invoice in three ways: by its own invoice column, through
    // `VENCIMENTOS_NOTA`, or through an `ACERTO` that includes the invoice. UNION ALL keeps
    // duplicates, so the first way applies only when the invoice has no `VENCIMENTOS_NOTA` rows
    // and the title is in no `ACERTO_FORMA_PAGAMENTO` row. For example, if invoice 500 has due
    // rows naming titles 71 and 72, the first title branch returns nothing, even when both titles
    // carry 500 themselves, and their attachments come from the second.
    Q_NotaEntradaAnexos->setSqlText(
        QStringLiteral(
            "SELECT 'N' TIPO, 'Nota Entrada' ORIGEM, N.DESCRICAO, N.NOME_ARQUIVO, N.ID_NOTA_ENTRADA_ANEXOS,\n"
            "       N.SEQUENCIAL_NOTA_ENTRADA, N.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO\n"
            "  FROM SKORV_MAT.NOTA_ENTRADA_ANEXOS N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
            "UNION ALL\n")
        + anexosDeTitulos(
            "T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
            "   AND NOT EXISTS (SELECT 1 FROM SKORV_MAT.VENCIMENTOS_NOTA V\n"
            "                    WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)\n"
            "   AND NOT EXISTS (SELECT 1 FROM SKORV_PEC.ACERTO_FORMA_PAGAMENTO FP\n"
            "                    WHERE FP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)")
        + QStringLiteral("UNION ALL\n")
        + anexosDeTitulos("T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM SKORV_MAT.VENCIMENTOS_NOTA V\n"
                          "                                WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)")
        + QStringLiteral("UNION ALL\n")
        + anexosDeTitulos(
            "T.SEQUENCIAL_TITULO_PAGAR IN (SELECT FP.SEQUENCIAL_TITULO_PAGAR FROM SKORV_PEC.ACERTO_FORMA_PAGAMENTO FP\n"
            "                                JOIN SKORV_PEC.ACERTO_NOTA_FISCAL NF ON NF.ID_ACERTO = FP.ID_ACERTO\n"
            "                               WHERE NF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)"));
    Q_NotaEntradaAnexos->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setDataType(db::FieldType::Float);
    // The control table names this data source, so it has to exist before `buildScreen` runs.
    DS_NotaEntradaAnexos = new DataSource(QStringLiteral("DS_NotaEntradaAnexos"), this, Q_NotaEntradaAnexos);
    const ScreenControls c = buildScreen(this, kTela);
    setUpWindow(this, {.name = "F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada",
                       .cls = "TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada",
                       .caption = "Titulo Pagar Detalhe Anexos Nota Entrada", .width = 620, .height = 320});
    c.into(cxGridAnexos, "cxGridAnexos");
    bindHandlers(this, kEventos);
}

// Closing first makes the query run again with the new key. The result stays open for the grid,
// and false means that neither the invoice nor its linked titles have attachments.
bool TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Abre(double sequencial_nota_entrada)
{
    Q_NotaEntradaAnexos->close();
    Q_NotaEntradaAnexos->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(sequencial_nota_entrada);
    Q_NotaEntradaAnexos->open();
    return !Q_NotaEntradaAnexos->isEmpty();
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Mostra(double sequencial_nota_entrada)
{
    // The form can live on the stack because `ShowModal` returns only after the window is closed.
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada visualizador;
    if (visualizador.Abre(sequencial_nota_entrada))
        visualizador.ShowModal();
    else
        MessageDlg(QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."), MsgDlgType::Warning, mbOK);
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(QObject*)
{
    // The two attachment tables number their rows separately, so `ID_ANEXO` means nothing without
    // `TIPO`: key 15 with `N` is an invoice attachment, while 15 with `T` belongs to a title.
    const bool daNota = Q_NotaEntradaAnexos->fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("N");
    db::Query arquivo;
    arquivo.setSqlText(daNota ? QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM SKORV_MAT.NOTA_ENTRADA_ANEXOS "
                                               "WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_ANEXO")
                              : QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM SKORV_FIN.TITULO_PAGAR_ANEXOS "
                                               "WHERE ID_TITULO_PAGAR_ANEXOS = :ID_ANEXO"));
    arquivo.paramByName(QStringLiteral("ID_ANEXO"))
        .setAsFloat(Q_NotaEntradaAnexos->fieldByName(QStringLiteral("ID_ANEXO")).asFloat());
    arquivo.open();
    // The row may have been deleted after the list was loaded; the click then does nothing.
    if (!arquivo.isEmpty())
        payables::AbreAnexo(arquivo.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString(),
                            arquivo.fieldByName(QStringLiteral("ARQUIVO")).asBytes());
}
