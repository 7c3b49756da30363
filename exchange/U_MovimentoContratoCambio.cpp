/*
 * Lists the links between invoices and exchange contracts, and holds the rules a movement must
 * meet before it is saved or deleted. The list and its editor form share MainTable: the buttons
 * hand the query to the editor, and the hooks set in the constructor fill new rows, check them
 * before a post and block the deletion of settled ones. The check before a post also asks the
 * editor for fresh balances and for the settlement date it recorded. FormCreate must have run
 * before a button is used, because it creates the editor.
 */
#include "exchange/U_MovimentoContratoCambio.h"

#include "exchange/FiltroEmpresa.h"
#include "exchange/U_ContratoCambioDetalhe.h"
#include "exchange/U_MovimentoContratoCambioDetalhe.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// Wrapped as a subquery so that a caller can add conditions to the outer
// statement. A rate not stored reads as the currency's value on the
// settlement date.
const char* const kSqlMovimentos[] = {
    "SELECT * FROM(",
    "SELECT M.ID_MOVIMENTO_CONTRATO_CAMBIO, M.ID_CONTRATO_CAMBIO, M.ID_INVOICE, M.CODIGO_EMPRESA,",
    "       M.DATA_CRIACAO, M.USUARIO_CRIACAO, NVL(M.DATA_MOVIMENTO, CAST(TRUNC(M.DATA_CRIACAO) AS TIMESTAMP)) DATA_MOVIMENTO,",
    "       M.VALOR, M.ADIANTAMENTO, M.OBSERVACAO, M.DATA_LIQUIDACAO,",
    "       NVL(M.TAXA_CONVERSAO, (SELECT MI.VALOR FROM SKORV_FIN.MOVIMENTO_INDICE MI",
    "                               WHERE MI.CODIGO_INDICE = C.MOEDA AND MI.DATA = TRUNC(M.DATA_LIQUIDACAO))) TAXA_CONVERSAO,",
    "       M.SEQUENCIAL_NOTA_SAIDA, INV.NUMERO_INVOICE, I.CIFRA, I.CODIGO_INDICE,",
    "       CONCAT(CASE C.OPERACAO WHEN 'P' THEN 'Pronto' WHEN 'F' THEN 'Pronto' WHEN 'C' THEN 'ACC'",
    "                              WHEN 'E' THEN 'ACE' END, ' - ', C.NUMERO_CONTRATO) NUMERO_CONTRATO,",
    "       OV.NUMERO_REFERENCIA_FRIGORIFICO ORDEM_VENDA, NS.NOTA_SAIDA,",
    "       CASE WHEN NS.SEQUENCIAL_NOTA_SAIDA IS NOT NULL THEN CONCAT('NF: ', NS.NOTA_SAIDA, ' Serie: ', NS.SERIE,",
    "            ' Valor: ', TRANSLATE(TO_CHAR(NS.VALOR_TOTAL, 'FM9,999,999,999.99'), ',.', '.,')) END DESC_NOTA_SAIDA",
    "  FROM SKORV_FIN.MOVIMENTO_CONTRATO_CAMBIO M",
    "  LEFT JOIN SKORV_FIN.CONTRATO_CAMBIO C ON C.ID_CONTRATO_CAMBIO = M.ID_CONTRATO_CAMBIO",
    "  LEFT JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = C.MOEDA",
    "  LEFT JOIN SKORV_VEN.INVOICE INV ON INV.ID_INVOICE = M.ID_INVOICE",
    "  LEFT JOIN SKORV_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = INV.ID_ORDEM_VENDA",
    "  LEFT JOIN SKORV_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = M.SEQUENCIAL_NOTA_SAIDA",
    " WHERE (NVL(:CODIGO_EMPRESA, 0) = 0 OR M.CODIGO_EMPRESA = :CODIGO_EMPRESA)",
    "   AND NVL(M.DATA_MOVIMENTO, CAST(TRUNC(M.DATA_CRIACAO) AS TIMESTAMP)) BETWEEN :DATA_INICIAL AND :DATA_FINAL",
    ") MOVIMENTOS",
};

// The first branch names the columns for both, and LocalizaNotaFiscal relies on those quoted names
// and on SEQUENCIAL_NOTA_SAIDA. UNION ALL keeps repeats, so two containers of the same order list
// its nota twice.
const char* const kSqlNotasFiscais =
    "SELECT NS.NOTA_SAIDA \"Número\", NS.SERIE \"Série\", NS.VALOR_TOTAL \"Valor Nota\", "
    "NS.VALOR_TAXA_CAMBIO \"Valor Taxa Cambio\", NS.SEQUENCIAL_NOTA_SAIDA "
    "FROM SKORV_VEN.CONTAINER CT "
    "INNER JOIN SKORV_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = CT.SEQUENCIAL_PEDIDO "
    "INNER JOIN SKORV_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
    "WHERE CT.ID_INVOICE = :ID_INVOICE "
    "UNION ALL "
    "SELECT NS.NOTA_SAIDA, NS.SERIE, NS.VALOR_TOTAL, NS.VALOR_TAXA_CAMBIO, NS.SEQUENCIAL_NOTA_SAIDA "
    "FROM SKORV_VEN.CONTAINER CT "
    "INNER JOIN SKORV_VEN.BOLETIM_OCORRENCIA_DEV B ON B.SEQUENCIAL_PEDIDO = CT.SEQUENCIAL_PEDIDO "
    "INNER JOIN SKORV_VEN.BOLETIM_PEDIDO_REFATURADO R ON R.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV "
    "INNER JOIN SKORV_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO "
    "WHERE CT.ID_INVOICE = :ID_INVOICE";

constexpr Column kColunas[] = {
    {.field = "ID_MOVIMENTO_CONTRATO_CAMBIO", .caption = "Código", .width = 70},
    {.field = "NUMERO_CONTRATO", .caption = "Contrato", .width = 140},
    {.field = "NUMERO_INVOICE", .caption = "Invoice", .width = 90},
    {.field = "DATA_MOVIMENTO", .caption = "Data Vinculação", .width = 90},
    {.field = "VALOR", .caption = "Valor", .width = 100, .alignment = Qt::AlignRight},
    {.field = "DATA_LIQUIDACAO", .caption = "Data Liquidação", .width = 90},
    {.field = "TAXA_CONVERSAO", .caption = "Cotação", .width = 80, .alignment = Qt::AlignRight},
};

constexpr Control kTela[] = {
    {.name = "cxGrid1", .cls = "TcxGrid", .dock = Align::Client},
    {.name = "cxGrid1DBTableView1", .cls = "TcxGridDBTableView", .parent = "cxGrid1", .source = "DS_MainTable",
     .gridColumns = kColunas},
};

} // namespace

TF_MovimentoContratoCambio::TF_MovimentoContratoCambio(TF_ContratoCambioDetalhe* AOwner)
    : TF_EntryGrid5(AOwner), Detalhe(AOwner)
{
    Q_Empresa = new db::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->setSqlText(FiltroEmpresa::Sql());
    DS_Empresa = new DataSource(QStringLiteral("DS_Empresa"), this, Q_Empresa);

    QStringList sql;
    for (const char* linha : kSqlMovimentos)
        sql << QString::fromLatin1(linha);
    MainTable->setSql(sql);
    MainTable->paramByName(QStringLiteral("CODIGO_EMPRESA")).setDataType(db::FieldType::Integer);
    MainTable->paramByName(QStringLiteral("DATA_INICIAL")).setDataType(db::FieldType::Date);
    MainTable->paramByName(QStringLiteral("DATA_FINAL")).setDataType(db::FieldType::Date);
    // Only columns of the table itself are written. Fields joined in for display, such as
    // NUMERO_INVOICE and DESC_NOTA_SAIDA, stay out, so the stored link to the nota is
    // SEQUENCIAL_NOTA_SAIDA alone.
    UPD_MainTable.insertSql = {
        QStringLiteral("INSERT INTO SKORV_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, "
                       "ID_CONTRATO_CAMBIO, ID_INVOICE, CODIGO_EMPRESA, DATA_MOVIMENTO, VALOR, ADIANTAMENTO, "
                       "DATA_LIQUIDACAO, TAXA_CONVERSAO, SEQUENCIAL_NOTA_SAIDA)"),
        QStringLiteral("VALUES (:ID_MOVIMENTO_CONTRATO_CAMBIO, :ID_CONTRATO_CAMBIO, :ID_INVOICE, :CODIGO_EMPRESA, "
                       ":DATA_MOVIMENTO, :VALOR, :ADIANTAMENTO, :DATA_LIQUIDACAO, :TAXA_CONVERSAO, "
                       ":SEQUENCIAL_NOTA_SAIDA)")};
    // The query shows a computed value where TAXA_CONVERSAO or DATA_MOVIMENTO is empty in the
    // table. The update writes what the fields hold, so saving a change also stores those computed
    // values. CODIGO_EMPRESA is not in the list and keeps the value it was inserted with.
    UPD_MainTable.modifySql = {
        QStringLiteral("UPDATE SKORV_FIN.MOVIMENTO_CONTRATO_CAMBIO SET ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO, "
                       "ID_INVOICE = :ID_INVOICE, DATA_MOVIMENTO = :DATA_MOVIMENTO, VALOR = :VALOR, "
                       "ADIANTAMENTO = :ADIANTAMENTO, DATA_LIQUIDACAO = :DATA_LIQUIDACAO, "
                       "TAXA_CONVERSAO = :TAXA_CONVERSAO, SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO")};
    UPD_MainTable.deleteSql = {
        QStringLiteral("DELETE FROM SKORV_FIN.MOVIMENTO_CONTRATO_CAMBIO"),
        QStringLiteral(" WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO")};
    MainTable->onNewRecord = [this](db::DataSet& d) { MainTableNewRecord(d); };
    MainTable->beforePost = [this](db::DataSet& d) { MainTableBeforePost(d); };
    MainTable->beforeDelete = [this](db::DataSet& d) { MainTableBeforeDelete(d); };

    buildScreen(this, FiltroEmpresa::Controles(), DS_MainTable);
    const ScreenControls c = buildScreen(this, kTela, DS_MainTable);
    setUpWindow(this, {.name = "F_MovimentoContratoCambio", .cls = "TF_MovimentoContratoCambio",
                       .caption = "Movimento de Contratos de Câmbio", .width = 800, .height = 480});
    c.into(lcbEmpresa, "lcbEmpresa");
    c.into(edtDataInicial, "edtDataInicial");
    c.into(edtDataFinal, "edtDataFinal");
    c.into(cxGrid1DBTableView1, "cxGrid1DBTableView1");
    cxGridTV = cxGrid1DBTableView1;
}

// MainTable is used by the base form and outlives this class's own part, so the hooks that capture
// this are removed first. The editor is deleted here, while the query it works on still exists; if
// FormCreate never ran, the pointer is null and delete does nothing.
TF_MovimentoContratoCambio::~TF_MovimentoContratoCambio()
{
    MainTable->onNewRecord = nullptr;
    MainTable->beforePost = nullptr;
    MainTable->beforeDelete = nullptr;
    delete F_MovimentoContratoCambioDetalhe;
}

// The editor is created once the base has finished its own set-up. Its constructor reads this
// list's DS_MainTable, and the buttons use the pointer without a null test.
void TF_MovimentoContratoCambio::FormCreate(QObject* Sender)
{
    TF_EntryGrid5::FormCreate(Sender);
    F_MovimentoContratoCambioDetalhe = Form::create<TF_MovimentoContratoCambioDetalhe>(this);
}

// kSqlMovimentos ends right after the closed subquery, so a WHERE can follow it directly. Call
// this once per list: a second call would add a second WHERE and break the statement. The column
// is the one the subquery exposes, so it takes no inner table alias.
void TF_MovimentoContratoCambio::RestringeContrato(double id_contrato_cambio)
{
    QStringList sql = MainTable->sql();
    sql << QStringLiteral("WHERE ID_CONTRATO_CAMBIO = :ID_CONTRATO_FILTRO");
    MainTable->setSql(sql);
    MainTable->paramByName(QStringLiteral("ID_CONTRATO_FILTRO")).setValue(id_contrato_cambio);
}

// The condition starts with AND, so RestringeContrato must have added the WHERE first.
void TF_MovimentoContratoCambio::RestringeMovimento(double id_movimento_contrato_cambio)
{
    QStringList sql = MainTable->sql();
    sql << QStringLiteral("AND ID_MOVIMENTO_CONTRATO_CAMBIO = :ID_MOVIMENTO_FILTRO");
    MainTable->setSql(sql);
    MainTable->paramByName(QStringLiteral("ID_MOVIMENTO_FILTRO")).setValue(id_movimento_contrato_cambio);
}

int TF_MovimentoContratoCambio::EmpresaSelecionada() const
{
    return FiltroEmpresa::Selecionada(*lcbEmpresa);
}

void TF_MovimentoContratoCambio::SelecionaEmpresa(int codigo)
{
    FiltroEmpresa::Seleciona(*lcbEmpresa, *Q_Empresa, codigo);
}

// The column names contain accented letters, so the text is read as UTF-8.
QString TF_MovimentoContratoCambio::SqlNotasFiscais()
{
    return QString::fromUtf8(kSqlNotasFiscais);
}

// Wraps the invoice's list of notas and keeps those with the given number. The number is compared
// as text after trimming: ' 123 ' finds nota 123, '0123' is a different text and does not, and
// letters simply match nothing. When several rows carry the number, the first one returned is
// used. With formatado, TRANSLATE swaps both separators in one pass, so 1234.56 goes from
// '1,234.56' to '1.234,56'.
std::optional<TF_MovimentoContratoCambio::NotaFiscal>
TF_MovimentoContratoCambio::LocalizaNotaFiscal(const QVariant& id_invoice, const QString& numero, bool formatado)
{
    std::unique_ptr<db::Query> q;
    AbreConsulta(q,
                 QStringLiteral("SELECT X.SEQUENCIAL_NOTA_SAIDA, CONCAT('NF: ', X.\"Número\", ' Serie: ', X.\"Série\", "
                                "' Valor: ', ")
                     + (formatado ? QStringLiteral("TRANSLATE(TO_CHAR(X.\"Valor Nota\", 'FM9,999,999,999.99'), ',.', '.,')")
                                  : QStringLiteral("X.\"Valor Nota\""))
                     + QStringLiteral(") DESCRICAO FROM (") + SqlNotasFiscais()
                     + QStringLiteral(") X WHERE CAST(X.\"Número\" AS VARCHAR) = :NUMERO"),
                 {{QStringLiteral("ID_INVOICE"), id_invoice}, {QStringLiteral("NUMERO"), numero.trimmed()}});
    if (q->isEmpty())
        return std::nullopt;
    return NotaFiscal{q->field(0).value(), q->field(1).asString()};
}

void TF_MovimentoContratoCambio::MainTableAfterOpen(db::DataSet& DataSet)
{
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    MainTable->fieldByName(QStringLiteral("TAXA_CONVERSAO")).setDisplayFormat(QStringLiteral(",0.0000"));
    MainTable->fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
}

void TF_MovimentoContratoCambio::B_NovoClick(QObject*)
{
    F_MovimentoContratoCambioDetalhe->NovoRegistro(MainTable);
}

void TF_MovimentoContratoCambio::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid5::B_AlteraClick(Sender);
    if (!MainTable->isEmpty())
        F_MovimentoContratoCambioDetalhe->AlteraRegistro(MainTable);
}

void TF_MovimentoContratoCambio::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid5::B_ExcluiClick(Sender);
    if (!MainTable->isEmpty())
        F_MovimentoContratoCambioDetalhe->ExcluiRegistro(MainTable, true, mrNone);
}

// Gives a new movement its key at once, from the sequence, so the balance functions can be asked
// about it before it is saved. VALOR starts at 0 because the editor proposes an amount only while
// it is 0. The company is the current row of the company query, or null when that query is closed
// or empty; the contract is the one open in the contract editor.
void TF_MovimentoContratoCambio::MainTableNewRecord(db::DataSet&)
{
    MainTable->fieldByName(QStringLiteral("ID_MOVIMENTO_CONTRATO_CAMBIO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("SKORV_FIN.SQ_MOVIMENTO_CONTRATO_CAMBIO")));
    MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(Q_Empresa->active() && !Q_Empresa->isEmpty()
                      ? Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()
                      : QVariant());
    MainTable->fieldByName(QStringLiteral("ADIANTAMENTO")).setAsInteger(0);
    MainTable->fieldByName(QStringLiteral("VALOR")).setAsFloat(0);
    MainTable->fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO"))
        .setAsFloat(Detalhe->Contrato().fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).asFloat());
}

// Runs before each post of MainTable, including the one that undoes a settlement. The checks go
// from the contract to the settlement data, the balances, the amount and finally the nota, and the
// first one that fails shows its message and aborts the post.
void TF_MovimentoContratoCambio::MainTableBeforePost(db::DataSet&)
{
    auto campo = [this](const char* nome) -> db::Field& { return MainTable->fieldByName(QString::fromLatin1(nome)); };
    // Abort does not return, so each check below can rely on the ones before it.
    auto recusa = [](const QString& mensagem, MsgDlgType tipo = MsgDlgType::Error) {
        MessageDlg(mensagem, tipo, mbOK);
        Abort();
    };
    TF_MovimentoContratoCambioDetalhe* editor = F_MovimentoContratoCambioDetalhe;

    const double contrato = campo("ID_CONTRATO_CAMBIO").asFloat();
    if (contrato == 0)
        recusa(QStringLiteral("Não Informado um Contrato de Câmbio, por favor verifique!"));
    if (BuscaValor(QStringLiteral("SKORV_FIN.CONTRATO_CAMBIO"), QStringLiteral("ID_CONTRATO_CAMBIO"),
                   QStringLiteral("ID_CONTRATO_CAMBIO"), QString(), contrato)
            .isNull())
        recusa(QStringLiteral("Este Contrato de Câmbio não pertence à empresa selecionada! "));

    const bool liquidado = !campo("DATA_LIQUIDACAO").isNull();
    if (liquidado) {
        // Only a settlement earlier than the link is refused; the same date and time passes.
        if (campo("DATA_MOVIMENTO").asDateTime() > campo("DATA_LIQUIDACAO").asDateTime())
            recusa(QStringLiteral("Operação não permitida!  A Data Liquidação deverá ser maior ou igual a Data de "
                                  "Movimento. Por favor verifique!"));
        if (campo("NOTA_SAIDA").asString().trimmed().isEmpty())
            recusa(QStringLiteral("Operação não permitida!  Para a Liquidação precisa ser Informado o Número da Nota "
                                  "Fiscal. Por favor verifique!"));
    }

    // Balances are tested for a new movement and for one that had no settlement date when the
    // editor recorded it. A movement that was already settled skips them, which lets
    // DesfazLiquidacao post its change even if the contract or the invoice has no balance left.
    if (MainTable->state() == db::DataSet::State::Insert || !editor->oldDataLiquidacao.isValid()) {
        // The balances are read again here, as they may have changed since the editor last showed
        // them.
        editor->AbreTotal();
        const db::Field& financeiro = editor->Q_Total->fieldByName(QStringLiteral("VALOR_SALDO_FINANCEIRO"));
        const db::Field& saldo = editor->Q_Total->fieldByName(QStringLiteral("VALOR_SALDO_CONTRATO"));
        if (financeiro.isNull() || financeiro.asFloat() <= 0)
            recusa(QStringLiteral("A Invoice não possui saldo a ser vinculado."));
        if (saldo.isNull() || saldo.asFloat() <= 0)
            recusa(QStringLiteral("O Contrato Câmbio não possui saldo a ser vinculado."));
        // The full balance may be used: with 1000.00 left, 1000.00 passes and 1000.01 is refused.
        if (campo("VALOR").asFloat() > saldo.asFloat())
            recusa(QStringLiteral("O  valor vinculado (") + fmt::floatToStr(campo("VALOR").asFloat())
                   + QStringLiteral(")ultrapassa o Saldo disponível do Contrato (") + fmt::floatToStr(saldo.asFloat())
                   + QStringLiteral(")."));
    }

    // This stands outside the block above, so it holds for movements that skip the balance tests
    // too.
    if (campo("VALOR").isNull() || campo("VALOR").asFloat() <= 0)
        recusa(QStringLiteral("Informe o Valor Maior que 0."));

    const QString numero = campo("NOTA_SAIDA").asString().trimmed();
    // A settled movement cannot reach this return, because an empty nota was refused above.
    if (numero.isEmpty())
        return;
    if (campo("ID_INVOICE").asFloat() == 0)
        recusa(QStringLiteral("Invoice Precisa ser Informada. Por favor verifique!"), MsgDlgType::Warning);
    // The editor fills only the number and the description; the key that is stored,
    // SEQUENCIAL_NOTA_SAIDA, is found here from the invoice and the number at the time of saving.
    if (const auto nota = LocalizaNotaFiscal(campo("ID_INVOICE").value(), numero, false)) {
        campo("SEQUENCIAL_NOTA_SAIDA").setValue(nota->sequencial);
        campo("DESC_NOTA_SAIDA").setAsString(nota->descricao);
        return;
    }
    // A settlement needs a nota fiscal of this invoice: one that is not
    // found stops the save instead of settling without it.
    if (liquidado)
        recusa(QStringLiteral("Nota Fiscal não localizada. Por favor verifique."), MsgDlgType::Warning);
    // Without a settlement the nota is optional: the user is warned, the three nota fields are
    // emptied and the save goes on.
    MessageDlg(QStringLiteral("Nota Fiscal não localizada. Por favor verifique."), MsgDlgType::Warning, mbOK);
    campo("NOTA_SAIDA").clear();
    campo("SEQUENCIAL_NOTA_SAIDA").clear();
    campo("DESC_NOTA_SAIDA").clear();
}

// A settled movement cannot be deleted; its settlement has to be undone first, which clears
// DATA_LIQUIDACAO.
void TF_MovimentoContratoCambio::MainTableBeforeDelete(db::DataSet&)
{
    if (!MainTable->fieldByName(QStringLiteral("DATA_LIQUIDACAO")).isNull()) {
        MessageDlg(QStringLiteral("Operação não permitida! O Movimento de Contratos de Câmbio já foi liquidado."),
                   MsgDlgType::Error, mbOK);
        Abort();
    }
}
