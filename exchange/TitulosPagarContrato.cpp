/*
 * Shows the payable titles of one exchange contract and lets the user link, unlink, create, change
 * and delete them. Abre runs the list query, and its open events reset the buttons and prepare the
 * fields. Ticks live just in the cached rows, and percorre walks those rows to set, count or
 * collect them. Changes to titles go to the database through separate statements or through the
 * title form, so the list is reloaded afterwards. Handlers that write have the editor save the
 * contract first. Rows with AUTOMATICO equal to 1 are barred from ticking and deletion.
 */
#include "exchange/TitulosPagarContrato.h"

#include "exchange/U_ContratoCambioDetalhe.h"
#include "exchange/PesquisaComParametros.h"
#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_SKORV_Controles.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/ui/handlers.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenbuilder.h"

#include <QRegularExpression>
#include <QScopeGuard>

using namespace skorv;
using namespace skorv::ui;

namespace {

// AUTOMATICO is hidden but must stay a column, because the row colour function reads it from the
// grid by this name.
constexpr Column kColunas[] = {
    {.field = "SELECAO", .width = 24, .band = 0, .checkBox = true},
    {.field = "CHAVE", .caption = "Chave", .width = 70, .alignment = Qt::AlignRight, .band = 0},
    {.field = "CODIGO_ESPECIE", .caption = "Espécie", .width = 55, .band = 0},
    {.field = "NUMERO_TITULO", .caption = "Título", .width = 110, .band = 0},
    {.field = "CODIGO_FORNECEDOR", .caption = "Fornecedor", .width = 75, .alignment = Qt::AlignRight, .band = 0},
    {.field = "DESCRICAO_TITULO", .caption = "Favorecido", .width = 200, .band = 0},
    {.field = "DESCRICAO_INDICE", .caption = "Moeda", .width = 90, .band = 0},
    {.field = "VALOR", .caption = "Valor", .width = 95, .alignment = Qt::AlignRight, .band = 0,
     .footer = Summary::Sum, .format = "##,###,##0.00"},
    {.field = "VALOR_ABERTO", .caption = "Valor Aberto", .width = 95, .alignment = Qt::AlignRight, .band = 0,
     .footer = Summary::Sum, .format = "##,###,##0.00"},
    {.field = "VALOR_ATUALIZADO", .caption = "Valor Atualizado", .width = 95, .alignment = Qt::AlignRight,
     .band = 0, .footer = Summary::Sum, .format = "##,###,##0.00"},
    {.field = "VALOR_LIQUIDADO", .caption = "Valor Liquidado", .width = 95, .alignment = Qt::AlignRight, .band = 0,
     .footer = Summary::Sum, .format = "##,###,##0.00"},
    {.field = "SITUACAO", .caption = "Situação", .width = 90, .band = 0},
    {.field = "AUTOMATICO", .hidden = true},
};

// The navy of the legend: rows of automatic titles are drawn in it.
constexpr int kAzulMarinho = 0x000080;

// Two buttons look alike but differ: btnExcluiTitulo unlinks the ticked titles and keeps them in
// the database, while btnTitulosPagarDesagioExcluir deletes the current title. The disabled
// buttons wait for a loaded list or a checked key. The sheet tsTitulosPagar has to come from the
// editor.
constexpr Control kTela[] = {
    {.name = "pnlTituloPagar", .cls = "TPanel", .parent = "tsTitulosPagar", .dock = Align::Top, .at = {.height = 40}},
    {.name = "lblTituloPagar", .cls = "TLabel", .parent = "pnlTituloPagar", .caption = "Título Pagar", .at = {44, 12, 80, 16}},
    {.name = "edtTituloPagar", .cls = "TcxTextEdit", .parent = "pnlTituloPagar", .at = {126, 8, 100, 22}},
    {.name = "btnPesquisaTituloPagar", .cls = "TSpeedButton", .parent = "pnlTituloPagar", .caption = "...",
     .at = {228, 8, 22, 22}, .hint = "Pesquisa Título a Pagar"},
    {.name = "btnAdicionaTitulo", .cls = "TcxButton", .parent = "pnlTituloPagar", .caption = "&Adiciona",
     .at = {260, 7, 84, 24}, .disabled = true},
    {.name = "btnExcluiTitulo", .cls = "TcxButton", .parent = "pnlTituloPagar", .caption = "&Exclui",
     .at = {350, 7, 84, 24}, .disabled = true},
    {.name = "pnlBotoesTitulos", .cls = "TPanel", .parent = "tsTitulosPagar", .dock = Align::Left,
     .at = {.width = 34}},
    {.name = "btnTitulosPagarDesagioAdicionar", .cls = "TSpeedButton", .parent = "pnlBotoesTitulos", .caption = "+",
     .at = {4, 6, 26, 26}, .hint = "Inclui Título a Pagar  de Contratos de Câmbio"},
    {.name = "btnTitulosPagarDesagioAlterar", .cls = "TSpeedButton", .parent = "pnlBotoesTitulos", .caption = "±",
     .at = {4, 36, 26, 26}, .hint = "Altera Título a Pagar de Contratos de Câmbio", .disabled = true},
    {.name = "btnTitulosPagarDesagioExcluir", .cls = "TSpeedButton", .parent = "pnlBotoesTitulos", .caption = "−",
     .at = {4, 66, 26, 26}, .hint = "Exclui Título a Pagar de Contratos de Câmbio", .disabled = true},
    {.name = "pnlRodapeTitulos", .cls = "TPanel", .parent = "tsTitulosPagar", .dock = Align::Bottom,
     .at = {.height = 34}},
    {.name = "btnSelecionarTodos", .cls = "TSpeedButton", .parent = "pnlRodapeTitulos", .caption = "☑",
     .at = {4, 4, 26, 26}, .hint = "Selecionar Todos"},
    {.name = "btnDesmarcarTodos", .cls = "TSpeedButton", .parent = "pnlRodapeTitulos", .caption = "☐",
     .at = {34, 4, 26, 26}, .hint = "Desmarcar Todos"},
    {.name = "btnInverterSelecao", .cls = "TSpeedButton", .parent = "pnlRodapeTitulos", .caption = "⇄",
     .at = {64, 4, 26, 26}, .hint = "Inverter Seleção"},
    {.name = "pnlLegenda", .cls = "TPanel", .parent = "pnlRodapeTitulos", .at = {110, 9, 16, 16},
     .color = kAzulMarinho},
    {.name = "lblLegenda", .cls = "TLabel", .parent = "pnlRodapeTitulos",
     .caption = "Título criado automaticamente para Contratos ACC e ACE", .at = {132, 9}},
    {.name = "cxGridTitulos", .cls = "TcxGrid", .parent = "tsTitulosPagar", .dock = Align::Client},
    {.name = "cxGridTitulosDBBandedTableView1", .cls = "TcxGridDBBandedTableView", .parent = "cxGridTitulos",
     .source = "DS_TitulosPagarDesagio", .items = {{"Título"}}, .gridColumns = kColunas},
};

// The title columns of both parts of the list; "T" is the title.
const char* const kColunasTitulo =
    "0 SELECAO, T.SEQUENCIAL_TITULO_PAGAR, T.SEQUENCIAL_TITULO_PAGAR CHAVE, "
    "SUBSTR(SKORV_FIN.ESPECIE(T.SEQUENCIAL_ESPECIE_TITULO), 1, 3) CODIGO_ESPECIE, T.NUMERO_TITULO, "
    "T.CODIGO_FORNECEDOR, SUBSTR(SKORV_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40) DESCRICAO_TITULO, "
    "T.DATA_VENCIMENTO, I.DESCRICAO DESCRICAO_INDICE, T.VALOR, "
    "SKORV_FIN.PKG_TITULO_PAGAR_VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, SYSDATE()) VALOR_ABERTO, "
    "SKORV_FIN.PKG_TITULO_PAGAR_VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, SYSDATE()) VALOR_ATUALIZADO, "
    "SKORV_FIN.PKG_TITULO_PAGAR_VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, SYSDATE(), T.CODIGO_INDICE) "
    "VALOR_LIQUIDADO, T.VALOR_JUROS, "
    "CASE T.SITUACAO_APROVACAO WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado' WHEN 'A' THEN 'Aprovado' "
    "WHEN 'R' THEN 'Não Aprovado' END SITUACAO, T.ORIGEM, T.DATA_BAIXA";

// The first part returns the title the contract points to, when the operation is C or E and the
// title bears the contract's number. The second returns titles that point to the contract. UNION
// ALL removes no duplicates, so NOT EXISTS keeps an automatic title out of the second part. Both
// parts share one column list, which keeps their columns aligned, and ORDEM puts the automatic
// title on top.
QString sqlTitulos()
{
    // The column list contains accented text, so it has to be read as UTF-8.
    const QString colunas = QString::fromUtf8(kColunasTitulo);
    return QStringLiteral("SELECT X.* FROM (\n"
                          "SELECT 1 ORDEM, 1 AUTOMATICO, ")
           + colunas
           + QStringLiteral("\n  FROM SKORV_FIN.CONTRATO_CAMBIO C\n"
                            " INNER JOIN SKORV_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR\n"
                            "  LEFT JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
                            " WHERE C.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO AND C.OPERACAO IN ('C', 'E')\n"
                            "   AND T.NUMERO_TITULO = C.NUMERO_CONTRATO\n"
                            "UNION ALL\n"
                            "SELECT 2, 0, ")
           + colunas
           + QStringLiteral("\n  FROM SKORV_FIN.TITULO_PAGAR T\n"
                            "  LEFT JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
                            " WHERE T.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO\n"
                            "   AND NOT EXISTS (SELECT 1 FROM SKORV_FIN.CONTRATO_CAMBIO A\n"
                            "                    WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
                            "                      AND A.OPERACAO IN ('C', 'E') AND A.NUMERO_CONTRATO = T.NUMERO_TITULO)\n"
                            ") X\n"
                            "ORDER BY X.ORDEM, X.NUMERO_TITULO\n");
}

// A title key as typed: digits only (anything else names no title).
bool chaveValida(const QString& chave)
{
    // Accepts 1 to 18 digits, which fit a 64-bit integer. "123" passes, while an empty text, "-5"
    // and "12a" do not. Blanks are not accepted either, so callers trim first.
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,18}$"));
    return inteiro.match(chave).hasMatch();
}

} // namespace

TitulosPagarContrato::TitulosPagarContrato(TF_ContratoCambioDetalhe* editor) : QObject(editor), editor_(editor)
{
    Q_TitulosPagarDesagio = new db::Query(editor);
    Q_TitulosPagarDesagio->setObjectName(QStringLiteral("Q_TitulosPagarDesagio"));
    Q_TitulosPagarDesagio->setSqlText(sqlTitulos());
    Q_TitulosPagarDesagio->paramByName(QStringLiteral("ID_CONTRATO_CAMBIO")).setDataType(db::FieldType::Float);
    // The ticks stay on screen: the update object writes nothing.
    Q_TitulosPagarDesagio->setCachedUpdates(true);
    Q_TitulosPagarDesagio->setUpdateObject(&UPD_TitulosPagarDesagio);
    // Both buttons go off while the list is reloading. aposAbrir turns btnExcluiTitulo on again if
    // there are rows, and btnAdicionaTitulo waits for a new check of the typed key. The button
    // pointers are filled further down by c.into, so the query must not be opened before that.
    Q_TitulosPagarDesagio->beforeOpen = [this](db::DataSet&) {
        btnAdicionaTitulo->setEnabled(false);
        btnExcluiTitulo->setEnabled(false);
    };
    Q_TitulosPagarDesagio->afterOpen = [this](db::DataSet&) { aposAbrir(); };
    // The view in kTela finds its data through this name, so the two strings must match.
    DS_TitulosPagarDesagio = new DataSource(QStringLiteral("DS_TitulosPagarDesagio"), editor, Q_TitulosPagarDesagio);

    const ScreenControls c = buildScreen(editor, kTela);
    c.into(cxGridTitulosDBBandedTableView1, "cxGridTitulosDBBandedTableView1");
    c.into(edtTituloPagar, "edtTituloPagar");
    c.into(btnAdicionaTitulo, "btnAdicionaTitulo");
    c.into(btnExcluiTitulo, "btnExcluiTitulo");
    // An invalid QColor leaves the row in its normal colour, so just the automatic titles turn
    // navy.
    cxGridTitulosDBBandedTableView1->setRowFontColor([this](int row) {
        return cxGridTitulosDBBandedTableView1->rowValue(row, QStringLiteral("AUTOMATICO")).toInt() == 1
                   ? QColor(QRgb(kAzulMarinho))
                   : QColor();
    });
    // Wraps a plain function for handlers that take nothing but the sender. Key events have
    // another signature and are bound separately below.
    auto liga = [editor](const char* nome, Event evento, std::function<void(QObject*)> acao) {
        bindEvent(editor, nome, evento, NotifyEvent(std::move(acao)));
    };
    liga("btnAdicionaTitulo", Event::Click, [this](QObject* s) { btnAdicionaTituloClick(s); });
    liga("btnExcluiTitulo", Event::Click, [this](QObject* s) { btnExcluiTituloClick(s); });
    liga("btnPesquisaTituloPagar", Event::Click, [this](QObject* s) { btnPesquisaTituloPagarClick(s); });
    liga("btnTitulosPagarDesagioAdicionar", Event::Click,
         [this](QObject* s) { btnTitulosPagarDesagioAdicionarClick(s); });
    liga("btnTitulosPagarDesagioAlterar", Event::Click, [this](QObject* s) { btnTitulosPagarDesagioAlterarClick(s); });
    // A double click on the grid does the same as the change button, including its test for an
    // empty list.
    liga("cxGridTitulosDBBandedTableView1", Event::DblClick,
         [this](QObject* s) { btnTitulosPagarDesagioAlterarClick(s); });
    liga("btnTitulosPagarDesagioExcluir", Event::Click, [this](QObject* s) { btnTitulosPagarDesagioExcluirClick(s); });
    liga("btnSelecionarTodos", Event::Click, [this](QObject*) { MarcaTitulos(1); });
    liga("btnDesmarcarTodos", Event::Click, [this](QObject*) { MarcaTitulos(0); });
    liga("btnInverterSelecao", Event::Click, [this](QObject*) { InverteSelecaoTitulos(); });
    liga("edtTituloPagar", Event::Change, [this](QObject* s) { edtTituloPagarChange(s); });
    liga("edtTituloPagar", Event::Exit, [this](QObject* s) { edtTituloPagarExit(s); });
    // The key is passed by reference, which lets the handler swallow it by setting it to 0.
    bindEvent(editor, "edtTituloPagar", Event::KeyDown,
              KeyEvent([this](QObject* s, int& k, ShiftState sh) { edtTituloPagarKeyDown(s, k, sh); }));
}

// The query has the editor as its parent and its events capture this object, so they are removed
// before the object goes away.
TitulosPagarContrato::~TitulosPagarContrato()
{
    Q_TitulosPagarDesagio->beforeOpen = nullptr;
    Q_TitulosPagarDesagio->afterOpen = nullptr;
}

// The statement returns 0 for SELECAO, so each reload also clears the user's ticks.
void TitulosPagarContrato::Abre()
{
    Q_TitulosPagarDesagio->close();
    Q_TitulosPagarDesagio->paramByName(QStringLiteral("ID_CONTRATO_CAMBIO"))
        .setValue(editor_->Contrato().fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).asFloat());
    Q_TitulosPagarDesagio->open();
}

// Runs after each open, because the formats and the tick check have to be in place for the newly
// loaded list as well.
void TitulosPagarContrato::aposAbrir()
{
    db::DataSet& t = *Q_TitulosPagarDesagio;
    for (const char* f : {"VALOR", "VALOR_ABERTO", "VALOR_JUROS", "VALOR_ATUALIZADO", "VALOR_LIQUIDADO"})
        t.fieldByName(QString::fromLatin1(f)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    // A title created automatically for an ACC or ACE contract is never ticked.
    t.fieldByName(QStringLiteral("SELECAO")).onValidate = [](db::Field& f) {
        // Just the value 1 is refused, so an automatic row can still be cleared. The check belongs
        // to the field and therefore covers a click in the grid as well as code that sets the
        // value.
        if (f.dataSet()->fieldByName(QStringLiteral("AUTOMATICO")).asInteger() == 1 && f.asInteger() == 1) {
            MessageDlg(QStringLiteral("Não é permitido selecionar um Título criado automaticamente para Contratos ACC "
                                      "e ACE!"),
                       MsgDlgType::Warning, mbOK);
            Abort();
        }
    };
    // The buttons depend on there being rows, not on what the current row allows. The click
    // handlers test the row itself.
    const bool linhas = !t.isEmpty();
    btnExcluiTitulo->setEnabled(linhas);
    // These two buttons have no member pointer and are looked up by name. The result is used
    // unchecked, so the names must match those in kTela.
    editor_->findChild<QWidget*>(QStringLiteral("btnTitulosPagarDesagioExcluir"))->setEnabled(linhas);
    editor_->findChild<QWidget*>(QStringLiteral("btnTitulosPagarDesagioAlterar"))->setEnabled(linhas);
}

// Answers for the current row, so the list must be open and not empty. percorre guarantees this
// for its actions, and the button handlers test it themselves.
bool TitulosPagarContrato::automatico() const
{
    return Q_TitulosPagarDesagio->fieldByName(QStringLiteral("AUTOMATICO")).asInteger() == 1;
}

// Decides whether btnAdicionaTitulo may be enabled. The title must belong to the contract's
// company, be unsettled and have no exchange contract yet. The origin is not looked at here, so
// btnAdicionaTituloClick can still refuse a title that passes.
bool TitulosPagarContrato::TituloDisponivel(const QString& texto) const
{
    const QString chave = texto.trimmed();
    // Text that cannot be a key is turned down without a trip to the database.
    if (!chaveValida(chave))
        return false;
    std::unique_ptr<db::Query> q;
    AbreConsulta(q,
                 QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR, ID_CONTRATO_CAMBIO FROM SKORV_FIN.TITULO_PAGAR "
                                "WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE AND CODIGO_EMPRESA = :EMPRESA "
                                "AND DATA_BAIXA IS NULL"),
                 {{QStringLiteral("CHAVE"), chave.toDouble()},
                  {QStringLiteral("EMPRESA"), editor_->Contrato().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}});
    // A key of 0 passes the digit test, so the lower limit of 1 is checked here.
    return !q->isEmpty() && q->field(0).asFloat() >= 1 && q->field(1).isNull();
}

// Takes the highest numeric suffix in use and adds one. For contract "123" with titles "123-1",
// "123-7", "123-x" and "1234-9" the result is "123-8": the third has no number after the dash and
// the fourth has another prefix. Gaps are not filled, and with no matching title the result is
// "123-1".
QString TitulosPagarContrato::ProximoNumeroTitulo(const QString& numeroContrato, const QStringList& numeros)
{
    // The dash is part of the prefix, which keeps contract 123 from matching the titles of
    // contract 1234.
    const QString prefixo = numeroContrato + u'-';
    qint64 maior = 0;
    for (const QString& numero : numeros) {
        if (!numero.startsWith(prefixo))
            continue;
        bool inteiro = false;
        const qint64 sufixo = numero.mid(prefixo.size()).toLongLong(&inteiro);
        if (inteiro && sufixo > maior)
            maior = sufixo;
    }
    return prefixo + QString::number(maior + 1);
}

// Collects the numbers of titles linked to the contract and leaves the choice to the other
// overload. A title that bears the bare contract number, as an automatic one does, has no suffix
// and does not count.
QString TitulosPagarContrato::ProximoNumeroTitulo() const
{
    db::DataSet& contrato = editor_->Contrato();
    std::unique_ptr<db::Query> q;
    AbreConsulta(q,
                 QStringLiteral("SELECT NUMERO_TITULO FROM SKORV_FIN.TITULO_PAGAR WHERE ID_CONTRATO_CAMBIO = :CONTRATO"),
                 {{QStringLiteral("CONTRATO"), contrato.fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).asFloat()}});
    QStringList numeros;
    for (; !q->eof(); q->next())
        numeros << q->field(0).asString();
    return ProximoNumeroTitulo(contrato.fieldByName(QStringLiteral("NUMERO_CONTRATO")).asString(), numeros);
}

// Typing just switches the button off when the field becomes empty. The database check waits for
// Enter or for leaving the field, which avoids a query per keystroke.
void TitulosPagarContrato::edtTituloPagarChange(QObject*)
{
    if (edtTituloPagar->text().isEmpty())
        btnAdicionaTitulo->setEnabled(false);
}

void TitulosPagarContrato::edtTituloPagarExit(QObject*)
{
    btnAdicionaTitulo->setEnabled(TituloDisponivel(edtTituloPagar->text()));
}

void TitulosPagarContrato::edtTituloPagarKeyDown(QObject*, int& Key, int Shift)
{
    if (Key == VK_F3 && Shift == 0) {
        // Setting the key to 0 marks F3 as handled, so it is not processed further. Enter is left
        // as it is and goes on to its normal handling.
        Key = 0;
        btnPesquisaTituloPagarClick(edtTituloPagar);
    } else if (Key == VK_RETURN) {
        btnAdicionaTitulo->setEnabled(TituloDisponivel(edtTituloPagar->text()));
    }
}

void TitulosPagarContrato::btnPesquisaTituloPagarClick(QObject*)
{
    // The result number 5 selects the fifth column, "Chave", so reordering the select list would
    // return something else. A title with no approval status counts as approved through NVL.
    // TRANSLATE swaps the separators, turning 1,234.50 into 1.234,50. The filter on origin D
    // matches the rule btnAdicionaTituloClick applies, so titles of other origins are not offered.
    const QVariant chave = PesquisaComParametros(
        QStringLiteral("SELECT T.CODIGO_FORNECEDOR \"Código\", "
                       "SUBSTR(SKORV_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40) \"Razão Social\", "
                       "T.CODIGO_EMPRESA \"Empresa\", T.NUMERO_TITULO \"Número\", T.SEQUENCIAL_TITULO_PAGAR \"Chave\", "
                       "T.DATA_VENCIMENTO \"Vencimento\", "
                       "TRANSLATE(TO_CHAR(T.VALOR, 'FM999,999,999.90'), ',.', '.,') \"Valor Título\" "
                       "FROM SKORV_FIN.TITULO_PAGAR T WHERE T.CODIGO_EMPRESA = :EMPRESA "
                       "AND NVL(T.SITUACAO_APROVACAO, 'A') IN ('A', 'N') AND T.DATA_BAIXA IS NULL "
                       "AND T.ID_CONTRATO IS NULL AND T.ID_CONTRATO_CAMBIO IS NULL AND T.ORIGEM = 'D'"),
        {{QStringLiteral("EMPRESA"), editor_->Contrato().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}}, 5, 1,
        1, pgWordSearch);
    // A cancelled search empties the field as well, so a key typed earlier does not survive it.
    if (chave.isNull()) {
        edtTituloPagar->clear();
        btnAdicionaTitulo->setEnabled(false);
        return;
    }
    // Going through an integer gives plain digits with no decimals or exponent, the form
    // chaveValida accepts.
    edtTituloPagar->setText(QString::number(chave.toLongLong()));
    btnAdicionaTitulo->setEnabled(TituloDisponivel(edtTituloPagar->text()));
}

// Serves for linking and unlinking: a contract key links the title, and a null value releases it.
// It writes straight to the database, so the list shows the change after the next Abre.
void TitulosPagarContrato::atualizaTitulo(const QVariant& contrato, const QVariant& titulo)
{
    db::Query q;
    q.setSqlText(QStringLiteral("UPDATE SKORV_FIN.TITULO_PAGAR SET ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO "
                                "WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"));
    // The type is set explicitly because a null value, used for unlinking, carries none.
    q.paramByName(QStringLiteral("ID_CONTRATO_CAMBIO")).setDataType(db::FieldType::Float);
    q.paramByName(QStringLiteral("ID_CONTRATO_CAMBIO")).setValue(contrato);
    q.paramByName(QStringLiteral("SEQUENCIAL")).setValue(titulo);
    q.execSql();
}

// Reads the title again instead of relying on the button being enabled, since the title may have
// been settled or linked after the earlier check. The tests run from existence to origin to an
// existing link, and the first that fails aborts before anything is written to the title.
void TitulosPagarContrato::btnAdicionaTituloClick(QObject*)
{
    editor_->GravaContrato(true, true, true);
    db::DataSet& contrato = editor_->Contrato();
    const QString chave = edtTituloPagar->text().trimmed();
    // Stays null when the typed text is no valid key, and the test below treats that like a title
    // that was not found.
    std::unique_ptr<db::Query> q;
    if (chaveValida(chave))
        AbreConsulta(q,
                     QStringLiteral("SELECT ORIGEM, ID_CONTRATO_CAMBIO FROM SKORV_FIN.TITULO_PAGAR "
                                    "WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE AND CODIGO_EMPRESA = :EMPRESA "
                                    "AND DATA_BAIXA IS NULL"),
                     {{QStringLiteral("CHAVE"), chave.toDouble()},
                      {QStringLiteral("EMPRESA"), contrato.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}});
    if (!q || q->isEmpty()) {
        MessageDlg(QStringLiteral("Título inexistente ou título já foi baixado !"), MsgDlgType::Warning, mbOK);
        Abort();
    }
    if (q->fieldByName(QStringLiteral("ORIGEM")).asString() != u"D") {
        MessageDlg(QStringLiteral("Não é permitdo incluir Títulos a Pagar que tenham Origem diferente de \"Outras "
                                  "Despesas\"!"),
                   MsgDlgType::Error, mbOK);
        Abort();
    }
    if (!q->fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).isNull()) {
        MessageDlg(QStringLiteral("Título já vinculado ao Contrato de Câmbio ")
                       + q->fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).asString() + QStringLiteral(" !"),
                   MsgDlgType::Warning, mbOK);
        Abort();
    }
    // The contract's key is read after GravaContrato, so the title is linked to the contract as
    // saved.
    atualizaTitulo(contrato.fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).asFloat(), chave.toDouble());
    edtTituloPagar->clear();
    Abre();
    // The reload loses the position, so the cursor is placed on the title just linked.
    Q_TitulosPagarDesagio->locate(QStringLiteral("CHAVE"), chave.toDouble());
}

// Runs the action once per row and then returns to the row the user was on. It does nothing when
// the list is closed or empty, so callers need no test of their own. The action must not move the
// cursor or reopen the query, as the loop relies on both.
void TitulosPagarContrato::percorre(const std::function<void()>& acao)
{
    db::DataSet& t = *Q_TitulosPagarDesagio;
    if (!t.active() || t.isEmpty())
        return;
    const db::Bookmark atual = t.bookmark();
    // Keeps the grid from following the cursor through the rows during the loop.
    t.disableControls();
    // Restores the position and the controls even when the action throws. Without it an abort
    // halfway would leave the grid disconnected from the query. The position comes first, so the
    // grid is refreshed on the right row.
    const auto volta = qScopeGuard([&] {
        if (t.bookmarkValid(atual))
            t.gotoBookmark(atual);
        t.enableControls();
    });
    for (t.first(); !t.eof(); t.next())
        acao();
}

void TitulosPagarContrato::MarcaTitulos(int marca)
{
    percorre([&] {
        // Skipping automatic rows here avoids the field check, which would show its message and
        // abort the whole pass.
        if (automatico())
            return;
        Q_TitulosPagarDesagio->edit();
        Q_TitulosPagarDesagio->fieldByName(QStringLiteral("SELECAO")).setAsInteger(marca);
        Q_TitulosPagarDesagio->post();
    });
}

void TitulosPagarContrato::InverteSelecaoTitulos()
{
    percorre([&] {
        if (automatico())
            return;
        db::Field& selecao = Q_TitulosPagarDesagio->fieldByName(QStringLiteral("SELECAO"));
        // A row ticked with 1 becomes 0, and any other value becomes 1.
        const int marca = selecao.asInteger() == 1 ? 0 : 1;
        Q_TitulosPagarDesagio->edit();
        selecao.setAsInteger(marca);
        Q_TitulosPagarDesagio->post();
    });
}

int TitulosPagarContrato::ContaTitulosSelecionados()
{
    // Stays 0 when the list is closed or empty, because percorre then never calls the action.
    int n = 0;
    percorre([&] { n += Q_TitulosPagarDesagio->fieldByName(QStringLiteral("SELECAO")).asInteger() == 1 ? 1 : 0; });
    return n;
}

// A second barrier behind the field check, which already refuses ticks on automatic titles. An
// empty result means the unlinking may go on.
QString TitulosPagarContrato::ListaTitulosAutomaticosSelecionados()
{
    QString lista;
    percorre([&] {
        if (!automatico() || Q_TitulosPagarDesagio->fieldByName(QStringLiteral("SELECAO")).asInteger() != 1)
            return;
        const QString chave = Q_TitulosPagarDesagio->fieldByName(QStringLiteral("CHAVE")).asString();
        // The first entry has the title number and key, the following ones just the key: keys 10
        // and 11 with title 123 first give "123 - Chave 10, 11".
        lista += lista.isEmpty() ? Q_TitulosPagarDesagio->fieldByName(QStringLiteral("NUMERO_TITULO")).asString()
                                       + QStringLiteral(" - Chave ") + chave
                                 : QStringLiteral(", ") + chave;
    });
    return lista;
}

void TitulosPagarContrato::btnExcluiTituloClick(QObject*)
{
    const int selecionados = ContaTitulosSelecionados();
    if (selecionados == 0) {
        MessageDlg(QStringLiteral("Para realizar a exclusão é necessário que ao menos um título esteja selecionado!"),
                   MsgDlgType::Warning, mbOK);
        return;
    }
    // One automatic title among the ticked ones stops the whole action, so the user never gets a
    // partial unlink.
    const QString automaticos = ListaTitulosAutomaticosSelecionados();
    if (!automaticos.isEmpty()) {
        MessageDlg(QStringLiteral("O(s) Título(s) ") + automaticos + QStringLiteral(" não pode(em) ser excluído(s)!")
                       + u'\r' + QStringLiteral("Por favor, desmarque e tente novamente!"),
                   MsgDlgType::Error, mbOK);
        Abort();
    }
    // The suffix makes the question plural: 1 gives "do titulo selecionado", while 2 gives "dos
    // titulos selecionados".
    const QString s = selecionados >= 2 ? QStringLiteral("s") : QString();
    if (MessageDlg(QStringLiteral("Confirma exclusão do") + s + QStringLiteral(" titulo") + s +
                       QStringLiteral(" selecionado") + s + QStringLiteral(" do Contrato de Câmbio?"),
                   MsgDlgType::Confirmation, mbYesNo)
        == mrYes)
        DesvinculaTitulosSelecionados();
}

void TitulosPagarContrato::DesvinculaTitulosSelecionados()
{
    // Declared before the save, so the field is cleared and the list reloaded even if the save or
    // one of the updates fails. The grid then shows which titles are still linked.
    const auto reabre = qScopeGuard([this] {
        edtTituloPagar->clear();
        guard([this] { Abre(); });
    });
    editor_->GravaContrato(true, true, true);
    // The keys are gathered first and the updates run afterwards, which keeps database writes out
    // of the loop over the rows.
    QVariantList chaves;
    percorre([&] {
        const double chave = Q_TitulosPagarDesagio->fieldByName(QStringLiteral("CHAVE")).asFloat();
        if (chave != 0 && Q_TitulosPagarDesagio->fieldByName(QStringLiteral("SELECAO")).asInteger() == 1)
            chaves << chave;
    });
    // The empty QVariant becomes a null contract, which releases the title without deleting it.
    for (const QVariant& chave : chaves)
        atualizaTitulo(QVariant(), chave);
}

// Acts on the current row and ignores the ticks. Refusals return instead of aborting, since
// nothing has been started that would need to be stopped.
void TitulosPagarContrato::btnTitulosPagarDesagioExcluirClick(QObject*)
{
    if (!Q_TitulosPagarDesagio->active() || Q_TitulosPagarDesagio->isEmpty())
        return;
    if (automatico()) {
        MessageDlg(QStringLiteral("Não é permitido excluir um Título criado automaticamente para Contratos ACC e ACE!"),
                   MsgDlgType::Error, mbOK);
        return;
    }
    // Only a title made for this contract, still open, goes; a title linked
    // from elsewhere is only unlinked, never deleted.
    if (Q_TitulosPagarDesagio->fieldByName(QStringLiteral("ORIGEM")).asString() != u"T"
        || !Q_TitulosPagarDesagio->fieldByName(QStringLiteral("DATA_BAIXA")).isNull()) {
        MessageDlg(QStringLiteral("Operação não permitida! Somente títulos criados para o Contrato de Câmbio e em "
                                  "aberto podem ser excluídos. Para desvincular, marque o título e use &Exclui."),
                   MsgDlgType::Error, mbOK);
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), MsgDlgType::Confirmation, mbYesNo) != mrYes)
        return;
    // The key is read before the save, so the deletion applies to the row the user confirmed even
    // if the list moves in the meantime.
    const double chave = Q_TitulosPagarDesagio->fieldByName(QStringLiteral("CHAVE")).asFloat();
    const auto reabre = qScopeGuard([this] { guard([this] { Abre(); }); });
    editor_->GravaContrato(true, true, true);
    db::Query q;
    // The statement repeats the conditions on origin and settlement. The row on screen may be out
    // of date, and a title settled since the load then matches nothing and stays.
    q.setSqlText(QStringLiteral("DELETE FROM SKORV_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL "
                                "AND ORIGEM = 'T' AND DATA_BAIXA IS NULL"));
    q.paramByName(QStringLiteral("SEQUENCIAL")).setValue(chave);
    q.execSql();
}

// Prepares the title form around a single title: the given key when changing, or 0 when the caller
// is about to insert. Both callers put the result in a unique_ptr, so the form is destroyed when
// the click handler ends.
TF_Titulo_Pagar* TitulosPagarContrato::criaListaTitulos(double chave)
{
    auto* lista = Form::create<TF_Titulo_Pagar>(editor_);
    // The form's own statement is stored before the query is opened, as the starting text for its
    // filter.
    lista->SQL_INICIAL_Filtro = lista->Q_TituloPagar->sqlText();
    lista->Q_Empresa->close();
    lista->Q_Empresa->open();
    db::Query& q = *lista->Q_TituloPagar;
    q.close();
    q.paramByName(QStringLiteral("chave")).setAsFloat(chave);
    q.paramByName(QStringLiteral("empresa")).setAsInteger(0);
    q.paramByName(QStringLiteral("Usuario")).setAsString(UsuarioBanco());
    // Asks for open, settled and overdue titles alike, so the title is not left out because of its
    // state.
    for (const char* s : {"aberto", "liquidado", "vencido"})
        q.paramByName(QString::fromLatin1(s)).setAsString(QStringLiteral("S"));
    q.open();
    return lista;
}

void TitulosPagarContrato::reabreEm(const QVariant& chave)
{
    // Holds the grid still across the reload and the search, so it does not show the first row
    // before jumping to the wanted one.
    Q_TitulosPagarDesagio->disableControls();
    const auto libera = qScopeGuard([this] { Q_TitulosPagarDesagio->enableControls(); });
    Abre();
    if (!chave.isNull())
        Q_TitulosPagarDesagio->locate(QStringLiteral("CHAVE"), chave);
}

// Creates a title of origin T for this contract. The permission is tested and the supplier looked
// up before the form is created, so a refusal leaves no half-made record. The form then opens on
// an inserted record with its defaults filled in.
void TitulosPagarContrato::btnTitulosPagarDesagioAdicionarClick(QObject*)
{
    editor_->GravaContrato(true, true, true);
    db::DataSet& contrato = editor_->Contrato();
    const QString usuario = UsuarioBanco();
    // Finds the key of the title kind whose code is TIT. The result is null if there is none, and
    // the test below refuses that case together with a missing permission.
    const QVariant especie = BuscaValor(QStringLiteral("SKORV_FIN.ESPECIE_TITULO"),
                                        QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"),
                                        QString(), QStringLiteral("TIT"));
    std::unique_ptr<db::Query> permitida;
    AbreConsulta(permitida,
                 QStringLiteral("SELECT COUNT(*) FROM SKORV_FIN.ESPECIE_TITULO_USUARIO "
                                "WHERE USUARIO = :USUARIO AND ID_ESPECIE_TITULO = :ESPECIE"),
                 {{QStringLiteral("USUARIO"), usuario}, {QStringLiteral("ESPECIE"), especie}});
    if (especie.isNull() || permitida->field(0).asInteger() == 0) {
        MessageDlg(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"),
                   MsgDlgType::Warning, mbOK);
        Abort();
    }
    // The supplier is the one that shares its entity with the contract's bank account. If several
    // do, the lowest supplier code is used.
    std::unique_ptr<db::Query> fornecedor;
    AbreConsulta(fornecedor,
                 QStringLiteral("SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL FROM SKORV_MAT.FORNECEDOR F "
                                "INNER JOIN SKORV_FIN.CONTA_CORRENTE CC ON CC.ID_ENTIDADE = F.ID_ENTIDADE "
                                "WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :CONTA ORDER BY F.CODIGO_FORNECEDOR"),
                 {{QStringLiteral("CONTA"), contrato.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value()}});
    std::unique_ptr<db::Query> descricao;
    AbreConsulta(descricao,
                 QStringLiteral("SELECT E.DESCRICAO FROM SKORV_FIN.ESPECIE_TITULO E "
                                "WHERE E.SEQUENCIAL_ESPECIE_TITULO = :ESPECIE AND EXISTS (SELECT 1 "
                                "FROM SKORV_FIN.ESPECIE_TITULO_USUARIO U WHERE U.ID_ESPECIE_TITULO = "
                                "E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :USUARIO)"),
                 {{QStringLiteral("ESPECIE"), especie}, {QStringLiteral("USUARIO"), usuario.toUpper().trimmed()}});

    // The guard refers to this variable and so picks up the key assigned after the insert. If
    // something fails before that, the key is null and the list is reloaded without a search.
    QVariant chave;
    const auto volta = qScopeGuard([this, &chave] { guard([&] { reabreEm(chave); }); });
    // Declared after the guard, so the form is destroyed before the list is reloaded. The key 0
    // opens the form's query without asking for an existing title.
    std::unique_ptr<TF_Titulo_Pagar> lista(criaListaTitulos(0));
    db::Query& titulo = *lista->Q_TituloPagar;
    titulo.insert();
    // The key is already available after the insert and is kept for finding the new row later. If
    // the user cancels, the search in reabreEm simply finds no such row.
    chave = titulo.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
    auto f = [&](const char* nome) -> db::Field& { return titulo.fieldByName(QString::fromLatin1(nome)); };
    // Uses the server's clock for the dates, so a wrong clock on the workstation does not matter.
    // The due dates take just the day of the same moment.
    const QDateTime emissao = DataServidor();
    f("CODIGO_EMPRESA").setValue(contrato.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    f("CODIGO_EMPRESA_LOCAL").setValue(contrato.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    f("DATA_EMISSAO").setAsDateTime(emissao);
    f("DATA_VENCIMENTO").setAsDate(emissao.date());
    f("DATA_VENCIMENTO_ORIGINAL").setAsDate(emissao.date());
    // This origin is what later allows btnTitulosPagarDesagioExcluirClick to delete the title.
    f("ORIGEM").setAsString(QStringLiteral("T"));
    f("NUMERO_TITULO").setAsString(ProximoNumeroTitulo());
    f("ID_CONTRATO_CAMBIO").setValue(contrato.fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).value());
    f("CONTRATO_CAMBIO").setAsInteger(1);
    f("VALOR").setAsFloat(0);
    f("SEQUENCIAL_ESPECIE_TITULO").setValue(especie);
    f("DESCRICAO_ESPECIE_TITULO").setValue(descricao->isEmpty() ? QVariant() : descricao->field(0).value());
    // With no supplier for the account the two fields are left unset, and the form still opens.
    if (!fornecedor->isEmpty()) {
        f("CODIGO_FORNECEDOR").setValue(fornecedor->field(0).value());
        f("Razao_Social_Fornecedor").setValue(fornecedor->field(1).value());
    }
    TF_Titulo_Pagar_Detalhe& detalhe = *lista->F_Titulo_Pagar_Detalhe;
    // The restrictions for a contract title are set before ShowModal, which does not return until
    // the form closes.
    detalhe.TravaNovoTituloDoContrato();
    detalhe.ShowModal();
}

// Opens the current title in its form and returns to the same row afterwards. Automatic titles may
// be opened too, with the form told about it.
void TitulosPagarContrato::btnTitulosPagarDesagioAlterarClick(QObject*)
{
    if (!Q_TitulosPagarDesagio->active() || Q_TitulosPagarDesagio->isEmpty())
        return;
    editor_->GravaContrato(false, true, false);
    // Key and flag are copied now, while the cursor is on the chosen row. The guard holds the key
    // by value and needs nothing from the query later.
    const QVariant chave = Q_TitulosPagarDesagio->fieldByName(QStringLiteral("CHAVE")).value();
    // The local variable hides the method of the same name, so the call needs the explicit this.
    const bool automatico = this->automatico();
    const auto volta = qScopeGuard([this, chave] { guard([&] { reabreEm(chave); }); });
    // As this is declared after the guard, the form and its query are gone before the list is read
    // again.
    std::unique_ptr<TF_Titulo_Pagar> lista(criaListaTitulos(chave.toDouble()));
    TF_Titulo_Pagar_Detalhe& detalhe = *lista->F_Titulo_Pagar_Detalhe;
    detalhe.TravaTituloDoContrato(automatico);
    detalhe.ShowModal();
}
