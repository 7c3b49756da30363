/*
 * Records an occurrence on a payable title and shapes its complement by the chosen occurrence
 * type. The search button stores the picked id in the row and calls DBEdit1Exit, which also serves
 * typed ids. That handler reads the type, tests the user's permission and then masks, fills or
 * locks the complement edit. The complement edit isn't bound to the dataset, so its text reaches
 * the row through MaskEditComplementoChange.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "forms/C_PesquisaGlobal.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/db/query.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// Backgrounds of the complement edit when it is locked and when it is open. Their red, green and
// blue parts are equal, so the byte order of the colour makes no difference.
constexpr int kCorMenu = 0xF0F0F0;
constexpr int kCorJanela = 0xFFFFFF;

constexpr Control kTela[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Client},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Data", .at = {12, 12, 80, 16}},
    {.name = "DBDateEditData", .cls = "TDBDateEdit", .parent = "Panel1", .field = "DATA", .at = {12, 30, 100, 22}},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Ocorrência", .at = {124, 12, 80, 16}},
    {.name = "DBEdit1", .cls = "TDBEdit", .parent = "Panel1", .field = "ID_OCORRENCIA_PAGAR", .at = {124, 30, 60, 22}},
    {.name = "b_ocorrencia", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {186, 30, 22, 22},
     .tabStop = false},
    {.name = "DBText3", .cls = "TDBText", .parent = "Panel1", .field = "DESCRICAO_OCORRENCIA",
     .at = {214, 34, 250, 16}},
    {.name = "Label3", .cls = "TLabel", .parent = "Panel1", .caption = "Complemento", .at = {12, 60, 100, 16}},
    {.name = "MaskEditComplemento", .cls = "TMaskEdit", .parent = "Panel1", .at = {12, 78, 200, 22}},
    {.name = "Label4", .cls = "TLabel", .parent = "Panel1", .caption = "Observação", .at = {12, 108, 100, 16}},
    {.name = "DBMemo1", .cls = "TDBMemo", .parent = "Panel1", .field = "OBSERVACAO", .at = {12, 126, 452, 100},
     .length = 1024},
};

using F = TF_Titulo_Pagar_Detalhe_Ocorrencia;
const Handler<F> kEventos[] = {
    {"b_ocorrencia", Event::Click, &F::b_ocorrenciaClick},
    {"DBEdit1", Event::KeyDown, &F::DBEdit1KeyDown},
    {"DBEdit1", Event::Exit, &F::DBEdit1Exit},
    {"MaskEditComplemento", Event::Change, &F::MaskEditComplementoChange},
};

// Changes just the Base role, the background of text entry widgets, in a copy of the palette. The
// values carry no alpha, and QColor::fromRgb ignores it and yields an opaque colour.
void colore(QWidget* w, int rgb)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor::fromRgb(QRgb(rgb)));
    w->setPalette(p);
}

} // namespace

// The title is needed just to propose its numbers as a complement; DBEdit1Exit tests it before
// use.
TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(QWidget* AOwner, DataSource* DS_HistoricoOcorrencia,
                                                                       db::DataSet* titulo)
    : TF_DetailGrid2(AOwner), titulo_(titulo)
{
    const ScreenControls c = buildScreen(this, kTela, DS_HistoricoOcorrencia);
    setUpWindow(this, {.name = "F_Titulo_Pagar_Detalhe_Ocorrencia", .cls = "TF_Titulo_Pagar_Detalhe_Ocorrencia",
                       .caption = "Detalhes Ocorrências", .width = 480, .height = 290});
    c.into(DBDateEditData, "DBDateEditData");
    c.into(DBEdit1, "DBEdit1");
    c.into(b_ocorrencia, "b_ocorrencia");
    c.into(DBText3, "DBText3");
    c.into(MaskEditComplemento, "MaskEditComplemento");
    c.into(DBMemo1, "DBMemo1");
    bindHandlers(this, kEventos);
}

QString TF_Titulo_Pagar_Detalhe_Ocorrencia::SemPermissao(const QString& descricao)
{
    return QStringLiteral("Operação não permitida! Usuário: \"") + UsuarioBanco()
           + QStringLiteral("\", não tem permissão na oocorrencia a pagar: \"") + descricao
           + QStringLiteral("\".  Por favor, verifique!");
}

// The tests let callers ask for the focus without knowing whether the edit can take it at that
// moment.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::focaOcorrencia()
{
    if (DBEdit1->isVisible() && DBEdit1->isEnabled())
        DBEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(QObject* Sender)
{
    FirstTabField = DBDateEditData;
    TF_DetailGrid2::FormShow(Sender);
    // A row being inserted or edited takes the server's date at midnight, so the workstation's
    // clock has no influence. A row in Browse is merely shown and keeps its date.
    if (MainTable && MainTable->state() != db::DataSet::State::Browse)
        MainTable->fieldByName(QStringLiteral("DATA")).setAsDateTime(QDateTime(DataServidor().date(), QTime(0, 0)));
    DBDateEditData->setEnabled(false);
    // The mask goes first, so that the edit is emptied without the separators of a date mask left
    // from an earlier occurrence.
    MaskEditComplemento->setEditMask(QString());
    MaskEditComplemento->clear();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(QObject* Sender)
{
    focaOcorrencia();
    TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick(QObject*)
{
    DBEdit1->setFocus(Qt::OtherFocusReason);
    TF_PesquisaGlobal pesquisa(this);
    // Lists the occurrences for which the permission function returns 1. DBEdit1Exit calls the
    // same function, since a typed id doesn't pass through this list.
    pesquisa.Query->setSqlText(QStringLiteral(
        "SELECT DESCRICAO \"Descrição\", ID_OCORRENCIA_PAGAR \"Código\" FROM SKORV_FIN.OCORRENCIA_PAGAR\n"
        " WHERE DESCRICAO LIKE :WORDSEARCH\n"
        "   AND SKORV_FIN.PKG_OCORRENCIA_PAGAR_PERMISSAO_USUARIO(ID_OCORRENCIA_PAGAR) = 1\n"
        " ORDER BY DESCRICAO"));
    // The id is the second column of the query.
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    const QVariant codigo = pesquisa.Open();
    if (codigo.isNull() || !MainTable)
        return;
    // The row must be in an editing state before the id is set. DBEdit1Exit is then called
    // directly, because setting the field doesn't fire the exit event, and it reads the id back
    // from the row.
    if (MainTable->state() == db::DataSet::State::Browse)
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("id_ocorrencia_pagar")).setValue(codigo);
    DBEdit1Exit(DBEdit1);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1KeyDown(QObject*, int& Key, ShiftState)
{
    if (Key == Qt::Key_F3 && b_ocorrencia->isEnabled())
        b_ocorrencia->Click();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit(QObject*)
{
    if (!MainTable)
        return;
    db::Query tipo;
    tipo.setSqlText(QStringLiteral(
        "SELECT TIPO_COMPLEMENTO, DESCRICAO, CAMPO_MODIFICACAO, COMPLEMENTO TEM_COMPLEMENTO,\n"
        "       SKORV_FIN.PKG_OCORRENCIA_PAGAR_PERMISSAO_USUARIO(ID_OCORRENCIA_PAGAR) PERMISSAO\n"
        "  FROM SKORV_FIN.OCORRENCIA_PAGAR WHERE ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR"));
    tipo.paramByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))
        .setAsFloat(MainTable->fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).asFloat());
    tipo.open();
    db::Field& descricao = MainTable->fieldByName(QStringLiteral("descricao_ocorrencia"));
    // An unknown id just clears the description; there is no message, and the complement edit is
    // left as it was.
    if (tipo.isEmpty()) {
        descricao.clear();
        return;
    }
    // Removed before text is set below, or the date mask of a previously chosen type would be
    // applied to a title number or to the ".".
    MaskEditComplemento->setEditMask(QString());
    // The refusal comes before the complement and the description are written, so neither is taken
    // from an occurrence that the user may not use.
    if (tipo.fieldByName(QStringLiteral("PERMISSAO")).asInteger() == 0) {
        MessageDlg(SemPermissao(tipo.fieldByName(QStringLiteral("DESCRICAO")).asString()), MsgDlgType::Error, mbOK);
        focaOcorrencia();
        Abort();
    }
    // The edit's text reaches the row as when the user types it.
    const auto complemento = [this](const QString& texto) {
        MaskEditComplemento->setText(texto);
        MaskEditComplementoChange(MaskEditComplemento);
    };
    // Stores "." as the complement and locks the edit, for occurrences where the user has nothing
    // to type.
    const auto semComplemento = [&](int cor) {
        complemento(QStringLiteral("."));
        MaskEditComplemento->setEnabled(false);
        colore(MaskEditComplemento, cor);
    };
    if (tipo.fieldByName(QStringLiteral("TEM_COMPLEMENTO")).asInteger() != 1) {
        semComplemento(kCorMenu);
    } else {
        MaskEditComplemento->setEnabled(true);
        colore(MaskEditComplemento, kCorJanela);
        const QString tipoComplemento = tipo.fieldByName(QStringLiteral("TIPO_COMPLEMENTO")).asString();
        const QString campo = tipo.fieldByName(QStringLiteral("CAMPO_MODIFICACAO")).asString();
        // The 0 after the first semicolon keeps the separators out of the stored text, so
        // 05/03/2024 reaches the row as 05032024.
        if (tipoComplemento == QLatin1String("D")) {
            MaskEditComplemento->setEditMask(QStringLiteral("!99/99/0000;0;"));
        } else if (tipoComplemento == QLatin1String("C")) {
            // "U" proposes the title's own number and "R" its bank number, and both can still be
            // changed by the user. "G" locks the edit with ".". Another value leaves it open with
            // the text it had.
            if (campo == QLatin1String("U") && titulo_)
                complemento(titulo_->fieldByName(QStringLiteral("NUMERO_TITULO")).asString());
            else if (campo == QLatin1String("R") && titulo_)
                complemento(titulo_->fieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).asString());
            else if (campo == QLatin1String("G"))
                semComplemento(0xF0F0F0);
        } else if (tipoComplemento == QLatin1String("V")) {
            semComplemento(kCorMenu);
        }
    }
    descricao.setAsString(tipo.fieldByName(QStringLiteral("DESCRICAO")).asString());
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::MaskEditComplementoChange(QObject*)
{
    // Setting a field needs an editing state, so text changes made while a row is merely shown
    // stop here. What is stored is the edit's stored text and not the displayed one, which may
    // include mask separators.
    if (!MainTable || MainTable->state() == db::DataSet::State::Browse)
        return;
    MainTable->fieldByName(QStringLiteral("complemento")).setAsString(MaskEditComplemento->storedText());
}
