/*
 * Handles the code fields of the title form: a code is typed or picked in a search dialog, then
 * checked, and the descriptions that belong to it are filled into the title row. Each search
 * button writes the picked code into the row and calls the exit handler of the matching edit, so
 * typed and picked codes pass the same checks. The exit handlers work on the form's title query
 * and do nothing unless it is being edited. liga has to run first, since it binds the events and
 * gives Q_Aux the statement that mascaraFavorecido later reopens.
 */
#include "payables/CabecalhoTitulo.h"

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_SKORV.h"
#include "payables/NumeroTitulo.h"
#include "payables/Recusa.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/errors.h"
#include "platform/ui/handlers.h"

namespace skorv::payables {

using ui::MsgDlgType;

namespace {

using Metodo = void (CabecalhoTitulo::*)(QObject*);

struct Ligacao {
    // The control is named by a string handed to bindEvent, so the compiler does not notice when a
    // control is renamed on the form but not here.
    const char* controle;
    ui::Event evento;
    Metodo metodo;
};

// Adding a handler takes a row here and nothing in liga. The title number has only an exit row,
// because it is typed and not searched for.
constexpr Ligacao Ligacoes[] = {
    {"B_Local", ui::Event::Click, &CabecalhoTitulo::B_LocalClick},
    {"DBEdit13", ui::Event::Exit, &CabecalhoTitulo::DBEdit13Exit},
    {"b_Empresa", ui::Event::Click, &CabecalhoTitulo::b_EmpresaClick},
    {"DBEdit20", ui::Event::Exit, &CabecalhoTitulo::DBEdit20Exit},
    {"B_Especie", ui::Event::Click, &CabecalhoTitulo::B_EspecieClick},
    {"DBEdit15", ui::Event::Exit, &CabecalhoTitulo::DBEdit15Exit},
    {"DBEdit1", ui::Event::Exit, &CabecalhoTitulo::DBEdit1Exit},
    {"b_Fornecedor", ui::Event::Click, &CabecalhoTitulo::b_FornecedorClick},
    {"DBEdit2", ui::Event::Exit, &CabecalhoTitulo::DBEdit2Exit},
    {"b_Banco", ui::Event::Click, &CabecalhoTitulo::b_BancoClick},
    {"DBEdit10", ui::Event::Exit, &CabecalhoTitulo::DBEdit10Exit},
    {"btnFavorecido", ui::Event::Click, &CabecalhoTitulo::btnFavorecidoClick},
    {"edtFavorecido", ui::Event::Exit, &CabecalhoTitulo::edtFavorecidoExit},
};

// Shared by the two company searches, with the code as column 1, which is the column they ask
// back. The list is limited to the permitted companies; a typed code bypasses it and is checked by
// VerificaEmpresaPermitida instead.
const QString SqlEmpresas = QStringLiteral(
    "select /*PRG #4044*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" from skorv_fis.empresa "
    "where codigo_empresa in (select * from skorv.empresas_permitidas)");

// A control that holds no text: empty, or only the blanks of its mask.
bool semTexto(QWidget* edit)
{
    // The cast gives null for a widget that is not a QLineEdit; it counts as blank, so the exit
    // handler that asked leaves early.
    auto* e = qobject_cast<QLineEdit*>(edit);
    return !e || e->text().trimmed().isEmpty();
}

} // namespace

CabecalhoTitulo::CabecalhoTitulo(TF_Titulo_Pagar_Detalhe& tela) : tela_(tela) {}

// The bound lambdas hold this, so the object must live as long as the form can still raise these
// events.
void CabecalhoTitulo::liga()
{
    for (const Ligacao& l : Ligacoes) {
        const Metodo m = l.metodo;
        ui::bindEvent(&tela_, l.controle, l.evento, ui::NotifyEvent([this, m](QObject* s) { (this->*m)(s); }));
    }
    // Set once here; mascaraFavorecido only changes the parameter and reopens. J selects the CNPJ
    // mask and F the CPF mask, and any other type gives a null MASCARA because the CASE has no
    // ELSE.
    tela_.Q_Aux->setSqlText(QStringLiteral(
        "SELECT CASE :TIPO_ENTIDADE WHEN 'J' THEN C.MASCARA_CNPJ WHEN 'F' THEN C.MASCARA_CPF END MASCARA "
        "FROM SKORV.CONFIG_SKORV C"));
}

// Puts the row into edit mode when it is not there yet. Without that the exit handler called right
// after would return at its editandoTitulo check and leave the descriptions unfilled.
void CabecalhoTitulo::gravaEscolha(const char* coluna, const QVariant& valor)
{
    if (!tela_.editandoTitulo())
        tela_.Titulo().edit();
    tela_.Titulo().fieldByName(QLatin1String(coluna)).setValue(valor);
}

// Finding no row means refusal. The focus moves back to the edit before the throw, as nothing
// after it runs, and the exception also stops the caller before it fills in the company name.
void CabecalhoTitulo::VerificaEmpresaPermitida(const QVariant& codigo_empresa, QWidget* edit)
{
    db::Query q;
    q.setSqlText(QStringLiteral("select * from skorv.empresas_permitidas where codigo_empresa = :codigo_empresa"));
    q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(codigo_empresa.toDouble());
    q.open();
    if (!q.isEmpty())
        return;
    edit->setFocus(Qt::OtherFocusReason);
    throw Exception(QStringLiteral("Empresa não permitida!"));
}

// Common path of both company edits: coluna holds the code and razao receives the name. The
// permission check comes first, so a refused company neither adjusts the billing place nor changes
// the name. Only the title's own company passes ajustaLocal as true.
void CabecalhoTitulo::empresaSaida(const char* coluna, const char* razao, QWidget* edit, bool ajustaLocal)
{
    if (semTexto(edit) || !tela_.editandoTitulo())
        return;
    const QVariant codigo = tela_.Titulo().fieldByName(QLatin1String(coluna)).value();
    VerificaEmpresaPermitida(codigo, edit);
    if (ajustaLocal)
        tela_.AjustaLocalCobranca();
    tela_.Titulo()
        .fieldByName(QLatin1String(razao))
        .setValue(BuscaValor(QStringLiteral("SKORV_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                             QStringLiteral("Codigo_Empresa"), QString(), codigo));
}

void CabecalhoTitulo::B_LocalClick(QObject*)
{
    tela_.DBEdit13->setFocus(Qt::OtherFocusReason);
    const QVariant codigo = F_PesquisaGlobal5->Open(SqlEmpresas, 1, 2, 1, pgWordSearch);
    // A null result means nothing was picked, and the row is left as it was, without even entering
    // edit mode.
    if (codigo.isNull())
        return;
    gravaEscolha("CODIGO_EMPRESA_LOCAL", codigo);
    // Called directly so that the check and the name follow the choice at once, without waiting
    // for the user to leave the edit.
    DBEdit13Exit(tela_.DBEdit13);
}

void CabecalhoTitulo::DBEdit13Exit(QObject*)
{
    empresaSaida("CODIGO_EMPRESA_LOCAL", "RAZAO_SOCIAL_LOCAL", tela_.DBEdit13, false);
}

void CabecalhoTitulo::b_EmpresaClick(QObject*)
{
    tela_.DBEdit20->setFocus(Qt::OtherFocusReason);
    const QVariant codigo = F_PesquisaGlobal5->Open(SqlEmpresas, 1, 2, 1, pgWordSearch);
    if (codigo.isNull())
        return;
    gravaEscolha("CODIGO_EMPRESA", codigo);
    DBEdit20Exit(tela_.DBEdit20);
}

void CabecalhoTitulo::DBEdit20Exit(QObject*)
{
    empresaSaida("CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA", tela_.DBEdit20, true);
}

void CabecalhoTitulo::B_EspecieClick(QObject*)
{
    tela_.DBEdit15->setFocus(Qt::OtherFocusReason);
    // The dialog's query is shared with the bank search, so it is closed before its text is
    // replaced, and both ResultField and WordSearch are set again by each of the two.
    F_PesquisaGlobal->Query->close();
    F_PesquisaGlobal->Query->setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ E.descricao \"Descrição\", E.Codigo_especie \"Código\" FROM SKORV_FIN.ESPECIE_TITULO E\n"
        " WHERE EXISTS (SELECT 1 FROM skorv_fin.especie_titulo_usuario U\n"
        "                WHERE U.id_especie_titulo = E.sequencial_especie_titulo AND U.usuario = :USUARIO)\n"
        " ORDER BY E.descricao"));
    // The comparison in the statement is exact, so the login is trimmed and put in upper case to
    // meet the stored user names.
    F_PesquisaGlobal->Query->paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco().trimmed().toUpper());
    F_PesquisaGlobal->ResultField = 2;
    // This statement has no :wordsearch parameter, unlike the bank search, which turns the option
    // on.
    F_PesquisaGlobal->WordSearch = false;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull())
        return;
    gravaEscolha("CODIGO_ESPECIE", codigo);
    DBEdit15Exit(tela_.DBEdit15);
}

// Accepts a code only if the species exists and is assigned to the current user, the same
// condition as the search list. There is no test for blank text here, so an empty code is looked
// up too.
void CabecalhoTitulo::DBEdit15Exit(QObject*)
{
    if (!tela_.editandoTitulo())
        return;
    db::Query& t = tela_.Titulo();
    db::Query q;
    q.setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ E.DESCRICAO FROM SKORV_FIN.ESPECIE_TITULO E\n"
        " WHERE E.CODIGO_ESPECIE = :CODIGO_ESPECIE AND EXISTS (SELECT 1 FROM SKORV_FIN.ESPECIE_TITULO_USUARIO U\n"
        "       WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :USUARIO)"));
    q.paramByName(QStringLiteral("CODIGO_ESPECIE")).setAsString(t.fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString());
    q.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco().trimmed().toUpper());
    q.open();
    if (q.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"),
                       MsgDlgType::Information, ui::mbOK);
        // Code and description are cleared together before Abort, so the row does not keep a
        // species the user may not use.
        t.fieldByName(QStringLiteral("CODIGO_ESPECIE")).clear();
        t.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).clear();
        Abort();
    }
    t.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).setValue(q.field(0).value());
}

void CabecalhoTitulo::DBEdit1Exit(QObject*)
{
    if (!tela_.editandoTitulo())
        return;
    db::Field& numero = tela_.Titulo().fieldByName(QStringLiteral("NUMERO_TITULO"));
    const QString limpo = LimpaNumeroTitulo(numero.asString());
    // Assigned only when cleaning changed something, so leaving the edit with an already clean
    // number does not write to the row.
    if (limpo != numero.asString())
        numero.setAsString(limpo);
}

void CabecalhoTitulo::b_FornecedorClick(QObject*)
{
    tela_.DBEdit2->setFocus(Qt::OtherFocusReason);
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG #4044*/ F.razao_social \"Nome\", F.codigo_fornecedor \"Código\", F.cgc \"CNPJ\", "
                       "F.nome_fantasia \"Nome Fantasia\" FROM SKORV_MAT.Fornecedor F, skorv_ven.v_entidade e "
                       "WHERE F.situacao = 'A' and F.id_entidade = e.id_entidade "),
        2, 1, 1, pgWordSearch);
    if (codigo.isNull())
        return;
    gravaEscolha("CODIGO_FORNECEDOR", codigo);
    DBEdit2Exit(tela_.DBEdit2);
}

// Looks the supplier up among the active ones and copies name, tax id and person type into the
// title. The copying comes before the two refusals below, so the user still sees which supplier
// was refused. An unknown or inactive code only clears the name and shows no message.
void CabecalhoTitulo::DBEdit2Exit(QObject*)
{
    if (semTexto(tela_.DBEdit2) || !tela_.editandoTitulo())
        return;
    db::Query& t = tela_.Titulo();
    db::Query q;
    q.setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ codigo_fornecedor, razao_social, cgc, SKORV_MAT.SITUACAO_FORNECEDOR(codigo_fornecedor) "
        "situacao, tipo_pessoa, id_entidade FROM skorv_mat.fornecedor WHERE codigo_fornecedor = :codigo_fornecedor "
        "AND situacao = 'A'"));
    q.paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
    q.open();
    if (q.isEmpty()) {
        t.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).clear();
        return;
    }
    t.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).setValue(q.fieldByName(QStringLiteral("razao_social")).value());
    t.fieldByName(QStringLiteral("CGC_FORNECEDOR")).setValue(q.fieldByName(QStringLiteral("cgc")).value());
    t.fieldByName(QStringLiteral("TIPO_PESSOA_FORNECEDOR")).setValue(q.fieldByName(QStringLiteral("tipo_pessoa")).value());
    // A supplier without an entity skips this check, as there is no id to ask about.
    const db::Field& entidade = q.fieldByName(QStringLiteral("id_entidade"));
    if (!entidade.isNull() && EntidadeAtiva(entidade.asFloat()) == 0)
        Recusa(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                              "Entidades! "));
    // This is the result of SITUACAO_FORNECEDOR under the alias situacao, not the table column,
    // which the WHERE already holds at A. A supplier active in the table can therefore still come
    // back as B.
    if (q.fieldByName(QStringLiteral("situacao")).asString() == QLatin1String("B")) {
        ui::MessageBox(QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"),
                       QStringLiteral("Fornecedor bloqueado"), ui::MB_OK | ui::MB_ICONWARNING);
        tela_.DBEdit2->setFocus(Qt::OtherFocusReason);
        Abort();
    }
}

void CabecalhoTitulo::b_BancoClick(QObject*)
{
    tela_.DBEdit10->setFocus(Qt::OtherFocusReason);
    F_PesquisaGlobal->Query->close();
    F_PesquisaGlobal->Query->setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ Nome \"Banco\", Codigo_Banco \"Código\" FROM SKORV_FIN.Banco WHERE Nome LIKE :wordsearch"));
    F_PesquisaGlobal->ResultField = 2;
    // The statement filters by LIKE :wordsearch, so the dialog has to run in word search mode to
    // supply that parameter.
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull())
        return;
    gravaEscolha("CODIGO_BANCO", codigo);
    DBEdit10Exit(tela_.DBEdit10);
}

void CabecalhoTitulo::DBEdit10Exit(QObject*)
{
    if (semTexto(tela_.DBEdit10) || !tela_.editandoTitulo())
        return;
    db::Query& t = tela_.Titulo();
    t.fieldByName(QStringLiteral("NOME_BANCO"))
        .setValue(BuscaValor(QStringLiteral("SKORV_FIN.Banco"), QStringLiteral("Nome"), QStringLiteral("Codigo_Banco"),
                             QString(), t.fieldByName(QStringLiteral("CODIGO_BANCO")).value()));
}

// The payees offered depend on the supplier, so one must be in the row before the search makes
// sense.
void CabecalhoTitulo::btnFavorecidoClick(QObject*)
{
    db::Query& t = tela_.Titulo();
    if (t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).isNull())
        Recusa(QStringLiteral("Informe o Fornecedor!"));
    tela_.edtFavorecido->setFocus(Qt::OtherFocusReason);
    // Added before Open, which runs the statement that uses :CODIGO_FORNECEDOR. In it F2 is the
    // title's supplier, whose entity owns the account records, and F is the payee those records
    // name.
    F_PesquisaGlobal5->Parametros.add(QStringLiteral("CODIGO_FORNECEDOR"))
        .setAsFloat(t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\",\n"
                       "       CCE.CONTA || '-' || CCE.DIGITO_CONTA \"Conta\", CCE.AGENCIA || '-' || CCE.DIGITO_AGENCIA \"Agência\",\n"
                       "       F.CGC \"CNPJ\"\n"
                       "  FROM SKORV_FIN.CONTA_CORRENTE_ENTIDADE CCE, SKORV_MAT.FORNECEDOR F2, SKORV_MAT.FORNECEDOR F\n"
                       " WHERE CCE.ID_ENTIDADE = F2.ID_ENTIDADE AND F2.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
                       "   AND F.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO"),
        1, 2, 3, pgWordSearch);
    if (codigo.isNull())
        return;
    gravaEscolha("CODIGO_FAVORECIDO", codigo);
    edtFavorecidoExit(tela_.edtFavorecido);
}

// Checks that the payee belongs to an account record of the title's supplier and copies that
// account into the title. It tests the field and not the edit's text, and takes 0 like null as no
// payee.
void CabecalhoTitulo::edtFavorecidoExit(QObject*)
{
    db::Query& t = tela_.Titulo();
    const db::Field& favorecido = t.fieldByName(QStringLiteral("CODIGO_FAVORECIDO"));
    if (favorecido.isNull() || favorecido.asFloat() == 0 || !tela_.editandoTitulo())
        return;
    db::Query q;
    // One supplier and payee can share several account records. The ORDER BY makes the choice
    // repeatable: the one with the lowest id is used.
    q.setSqlText(QStringLiteral(
        "SELECT F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.AGENCIA, CCE.DIGITO_AGENCIA,\n"
        "       CCE.CONTA, CCE.DIGITO_CONTA, B.NOME, CCE.TIPO_PESSOA_FAVORECIDO\n"
        "  FROM SKORV_FIN.CONTA_CORRENTE_ENTIDADE CCE, SKORV_MAT.FORNECEDOR F, SKORV_MAT.FORNECEDOR F2, SKORV_FIN.BANCO B\n"
        " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FAVORECIDO AND CCE.CODIGO_BANCO = B.CODIGO_BANCO\n"
        "   AND CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE AND CCE.ID_ENTIDADE = F2.ID_ENTIDADE\n"
        "   AND F2.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
        " ORDER BY CCE.ID_CONTA_CORRENTE_ENTIDADE"));
    q.paramByName(QStringLiteral("CODIGO_FAVORECIDO")).setAsFloat(favorecido.asFloat());
    q.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
    q.open();
    if (q.isEmpty()) {
        for (const char* c : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
            t.fieldByName(QLatin1String(c)).clear();
        // Recusa must not return here, because the code below reads fields of a query that has no
        // row.
        Recusa(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"), MsgDlgType::Warning);
    }
    // Reads by position in the SELECT above, counted from 0: 1 is the name, 4 the bank code, 9 the
    // bank name, 10 the payee's person type. Moving a column there means renumbering the calls
    // here.
    auto v = [&](int i) { return q.field(i).asString(); };
    // The mask first, so that the tax id shows through the right one.
    mascaraFavorecido(v(10));
    t.fieldByName(QStringLiteral("RAZAO_FAVORECIDO")).setAsString(v(1));
    t.fieldByName(QStringLiteral("CGC_FAVORECIDO")).setAsString(v(2));
    // Display texts joined with a dash: bank 12 named BANCO X shows as 12-BANCO X, and agency 1234
    // with digit 5 as 1234-5. An empty digit leaves the dash at the end.
    t.fieldByName(QStringLiteral("BANCO_FAV")).setAsString(v(4) + u'-' + v(9));
    t.fieldByName(QStringLiteral("CODIGO_AGENCIA_FAV")).setAsString(v(5) + u'-' + v(6));
    t.fieldByName(QStringLiteral("CONTA_CORRENTE_FAV")).setAsString(v(7) + u'-' + v(8));
    // The same account again in separate parts, taken as values and not as joined text, so nobody
    // has to split the display texts to get them back.
    t.fieldByName(QStringLiteral("CODIGO_BANCO_FAVORECIDO_CCE")).setValue(q.field(4).value());
    t.fieldByName(QStringLiteral("AGENCIA_FAVORECIDO_CCE")).setValue(q.field(5).value());
    t.fieldByName(QStringLiteral("DIGITO_AGENCIA_CCE")).setValue(q.field(6).value());
    t.fieldByName(QStringLiteral("CONTA_FAVORECIDO_CCE")).setValue(q.field(7).value());
    t.fieldByName(QStringLiteral("DIGITO_CONTA_FAVORECIDO_CCE")).setValue(q.field(8).value());
    t.fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE")).setValue(q.field(10).value());
}

// Any type other than J is labelled CPF, an empty one included. The query is closed and reopened
// so that the new type takes effect.
void CabecalhoTitulo::mascaraFavorecido(const QString& tipoPessoa)
{
    tela_.lblCNPJ->setText(tipoPessoa == QLatin1String("J") ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    db::Query& aux = *tela_.Q_Aux;
    aux.close();
    aux.paramByName(QStringLiteral("TIPO_ENTIDADE")).setAsString(tipoPessoa);
    aux.open();
    db::Field& documento = tela_.Titulo().fieldByName(QStringLiteral("CGC_FAVORECIDO"));
    // The mask goes to the field first and is then read back for the edit, so both use the same
    // one. No configuration row means no mask.
    documento.setEditMask(aux.isEmpty() ? QString() : aux.field(0).asString());
    // A mask laid over the text another mask formatted would garble it: the
    // stored digits are shown again through the new one.
    tela_.txtCNPJ->setEditMask(documento.editMask());
    tela_.txtCNPJ->setText(documento.asString());
}

} // namespace skorv::payables
