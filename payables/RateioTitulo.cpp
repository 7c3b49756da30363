/*
 * Guards and runs the editing of a title's cost lines. prepara() creates the line editor and ties
 * buttons, menu and dataset events to the handlers, so it has to run before them. The add, change
 * and delete buttons first ask PermiteDistribuicao; adding and changing may save the title before
 * the editor gets the line dataset, whose events then fill in a new line and check each one before
 * it is written. The title and its queries belong to the detail and are shared through tela_;
 * Q_Total_Custo is reopened before its remainder is read.
 */
#include "payables/RateioTitulo.h"

#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_SKORV.h"
#include "payables/CustoTitulo.h"
#include "payables/Recusa.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/db/transactionscope.h"
#include "platform/ui/handlers.h"

using namespace skorv::ui;

namespace skorv::payables {

namespace {

// A one-column subselect without parentheses, made to be placed inside an IN (...). It goes by
// USER, the login of the database session, so the checks built on it depend on who is connected
// and need no parameter for it.
const QString kObjetosDoUsuario = QStringLiteral(
    "SELECT OCF.CODIGO_OBJETO_CUSTO FROM SKORV_GER.OBJETO_CUSTO_FUNCIONARIO OCF JOIN SKORV_RH.FUNCIONARIO F "
    "ON F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO WHERE F.USERNAME = USER");
// Here :E is compared with the account's CONTA, while the commitment checks compare the same :E
// with CODIGO_EMPENHO: under the unified plan one code on the line serves as both. The names :E,
// :C and :O are fixed, because vale() binds by them.
const QString kObjetoDaConta = QStringLiteral(
    "EXISTS (SELECT 1 FROM SKORV_FIS.CONTA_CONTABIL CC JOIN SKORV_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO "
    "ON CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL WHERE CC.CONTA = :E AND CO.CODIGO_OBJETO_CUSTO = :O)");
// Built from kObjetosDoUsuario when the program starts, so it has to stay below it in this file;
// the same goes for the table of checks further down, which uses all of these texts.
const QString kObjetoAtivoDoUsuario = QStringLiteral(
    "EXISTS (SELECT 1 FROM SKORV_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO = :O AND O.ATIVO = 1) AND :O IN (")
    + kObjetosDoUsuario + u')';
const QString kEmpenhoDaEmpresaEObjeto = QStringLiteral(
    "EXISTS (SELECT 1 FROM SKORV_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO = :E AND EC.CODIGO_EMPRESA = :C "
    "AND EC.CODIGO_OBJETO_CUSTO = :O)");

// One check before a line is written: when it applies, the condition that
// must hold, and the refusal.
struct Verificacao {
    int numero;
    // Each letter is a condition that must hold for the check to run, so more letters mean fewer
    // cases, and an empty text means the check runs for every line.
    const char* aplica; ///< flags: m = not "METODO_C", u = unified, n = not unified, v = several objects, o = object set
    QString condicao;
    const char* mensagem;
    MsgDlgType tipo = MsgDlgType::Warning;
};

// Tried from top to bottom, and the first one that fails gives the message, so the order decides
// what the user reads. Checks 3 and 7 hold the same condition, as do 4 and 8: the earlier one
// speaks when the configuration is not "METODO_C", the later one covers the remaining case. Checks
// 5 and 6 have no "o" flag, so they also run with no object set; comparing with a null object
// finds no row, which makes the object mandatory there.
const Verificacao kVerificacoes[] = {
    {1, "mn",
     QStringLiteral("EXISTS (SELECT 1 FROM SKORV_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO = :E AND "
                    "EC.CODIGO_EMPRESA = :C AND EC.CODIGO_OBJETO_CUSTO IN (")
         + kObjetosDoUsuario + QStringLiteral("))"),
     "Empenho Inexistente ou não permitido para o usuário!"},
    {2, "muv",
     QStringLiteral("EXISTS (SELECT 1 FROM SKORV_FIS.CONTA_CONTABIL CC JOIN SKORV_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO "
                    "ON CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL JOIN SKORV_GER.OBJETO_CUSTO O ON "
                    "O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1 WHERE CC.CONTA = :E AND "
                    "CO.CODIGO_OBJETO_CUSTO IN (")
         + kObjetosDoUsuario + QStringLiteral("))"),
     "Conta Contábil Inexistente ou não permitida para o usuário!"},
    {3, "mon", QStringLiteral(":O IN (") + kObjetosDoUsuario + QStringLiteral(") AND ") + kEmpenhoDaEmpresaEObjeto,
     "Objeto Custo Inexistente ou não permitido para o usuário!"},
    {4, "mouv", kObjetoAtivoDoUsuario + QStringLiteral(" AND ") + kObjetoDaConta,
     "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano "
     "de Contas Unificado, aba Objeto Custo!"},
    {5, "n",
     QStringLiteral("EXISTS (SELECT 1 FROM SKORV_GER.EMPENHO_CONTA EC JOIN SKORV_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = "
                    "EC.CODIGO_EMPENHO WHERE EC.CODIGO_EMPENHO = :E AND EC.CODIGO_EMPRESA = :C AND "
                    "EC.CODIGO_OBJETO_CUSTO = :O AND EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1)"),
     "Empenho não cadastrado ou não permitido para o objeto de custo!"},
    {6, "uv", kObjetoDaConta, "Conta Contábil não cadastrada ou não permitida para o objeto de custo!"},
    {7, "on", QStringLiteral(":O IN (") + kObjetosDoUsuario + QStringLiteral(") AND ") + kEmpenhoDaEmpresaEObjeto,
     "Objeto Custo não cadastrado ou não permitido para o usuário!"},
    {8, "ouv", kObjetoAtivoDoUsuario + QStringLiteral(" AND ") + kObjetoDaConta,
     "Objeto Custo não cadastrado ou não permitido para o usuário!"},
    {9, "",
     QStringLiteral("EXISTS (SELECT 1 FROM SKORV_GER.EMPENHO EM JOIN SKORV_GER.GRUPO_EMPENHO G ON "
                    "G.CODIGO_GRUPO_EMPENHO = EM.CODIGO_GRUPO_EMPENHO WHERE EM.CODIGO_EMPENHO = :E AND G.TIPO IN "
                    "('D', 'I'))"),
     "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !", MsgDlgType::Error},
};

// Asks the database whether a condition holds. The CASE over DUAL gives one row whatever the
// condition finds, and a comparison with null, being neither true nor false, falls into the ELSE
// and counts as not holding. Only the parameters that the condition mentions are bound, so one
// function serves conditions with different sets of them.
bool vale(const QString& condicao, const QString& e, double c, const QVariant& o, const QString& conta = {})
{
    db::Query q;
    q.setSqlText(QStringLiteral("SELECT /*PRG #4044*/ CASE WHEN ") + condicao + QStringLiteral(" THEN 1 ELSE 0 END FROM DUAL"));
    if (db::Param* p = q.params().findParam(QStringLiteral("E")))
        p->setAsString(e);
    if (db::Param* p = q.params().findParam(QStringLiteral("C")))
        p->setAsFloat(c);
    if (db::Param* p = q.params().findParam(QStringLiteral("O"))) {
        // The type is set before the value because the object may be null, and a null variant says
        // nothing about the type to bind.
        p->setDataType(db::FieldType::String);
        p->setValue(o);
    }
    if (db::Param* p = q.params().findParam(QStringLiteral("CONTA")))
        p->setAsString(conta);
    q.open();
    return q.field(0).asInteger() == 1;
}

const QString kTravaNota = QStringLiteral(
    "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é "
    "necessário ajustar a Distribuição Financeira da Nota!");

} // namespace

// Only keeps the reference; the editor pointer stays null until prepara().
RateioTitulo::RateioTitulo(TF_Titulo_Pagar_Detalhe& tela) : tela_(tela) {}

RateioTitulo::~RateioTitulo() = default;

// To be called before any handler can run, since they use the editor created here without testing
// the pointer. The class holds that editor as a plain pointer and does not delete it.
void RateioTitulo::prepara()
{
    TF_Titulo_Pagar_Detalhe& t = tela_;
    F_Titulo_Pagar_Detalhe_Custo =
        Form::create<TF_Titulo_Pagar_Detalhe_Custo>(&t, t.DS_Custo_Titulo_Pagar, t.DS_Total_Custo, &t.Titulo());
    // Gives the editor a way to refresh the totals without knowing the query. Closing before
    // opening makes the query run again, so the remainder reflects the lines written in the
    // meantime.
    F_Titulo_Pagar_Detalhe_Custo->reabreTotais = [&t] {
        t.Q_Total_Custo->close();
        t.Q_Total_Custo->open();
    };
    db::Query& linhas = *t.Q_Custo_Titulo_Pagar;
    linhas.afterInsert = [this](db::DataSet& d) { Q_Custo_Titulo_PagarAfterInsert(d); };
    // This handler can stop the write by refusing; the afterPost step below therefore follows only
    // lines that passed every check.
    linhas.beforePost = [this](db::DataSet& d) { Q_Custo_Titulo_PagarBeforePost(d); };
    linhas.afterPost = [&t](db::DataSet&) { t.GeraCustoTituloPagar(); };
    linhas.beforeDelete = [this](db::DataSet& d) { Q_Custo_Titulo_PagarBeforeDelete(d); };

    const auto liga = [&t](const char* nome, Event evento, NotifyEvent f) { bindEvent(&t, nome, evento, std::move(f)); };
    liga("b_adiciona", Event::Click, [this](QObject* s) { b_adicionaClick(s); });
    liga("b_modifica", Event::Click, [this](QObject* s) { b_modificaClick(s); });
    liga("b_exclui", Event::Click, [this](QObject* s) { b_excluiClick(s); });
    // The menu entries and the grid's double click press the buttons instead of calling the
    // handlers, so there is a single path for each command and a change to a button's handler
    // reaches them too.
    liga("Adiciona1", Event::Click, [&t](QObject*) { t.b_adiciona->Click(); });
    liga("Modifica1", Event::Click, [&t](QObject*) { t.b_modifica->Click(); });
    liga("Exclui1", Event::Click, [&t](QObject*) { t.b_exclui->Click(); });
    liga("DBGrid2", Event::DblClick, [&t](QObject*) { t.b_modifica->Click(); });
    liga("SpeedButton4", Event::Click, [this](QObject* s) { SpeedButton4Click(s); });
    liga("SpeedButton5", Event::Click, [this](QObject* s) { SpeedButton5Click(s); });
    liga("Edit2", Event::Exit, [this](QObject* s) { Edit2Exit(s); });
    setPopupMenu(t.DBGrid2, t.PopupMenu2);
}

// Callers test no result and go straight on, so a refusal works by interrupting them: this call
// has to come before they touch the title or its lines.
void RateioTitulo::PermiteDistribuicao(int operacao)
{
    static const char* const verbos[] = {"adicionar", "alterar", "excluir"};
    // The number only picks the verb of the message; the permissions asked for are the same for
    // the three operations. Values outside 0 to 2 are pulled to the nearest end, so 5 reads as
    // "excluir" and the array is never overrun.
    const QString verbo = QLatin1String(verbos[qBound(0, operacao, 2)]);
    const QVariant permite = BuscaValor(QStringLiteral("SKORV_RH.FUNCIONARIO"), QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN"),
                                        QStringLiteral("USERNAME"), QString(), UsuarioBanco());
    // Here a missing value refuses, just as zero does: the permission has to be granted
    // explicitly.
    if (permite.isNull() || permite.toDouble() == 0)
        Recusa(QStringLiteral("Usuário não possui permissão para ") + verbo + QStringLiteral(" a Distribuição Financeira !"),
               MsgDlgType::Information);
    if (!ConfiguracaoIgual("APROVACAO_PAGAMENTO", 1))
        return;
    db::DataSet& titulo = tela_.Titulo();
    const QString situacao = titulo.fieldByName(QStringLiteral("situacao_aprovacao")).asString();
    // The second permission concerns only titles in situation "A" or "V" whose origin is not "P".
    // A title in "V" with origin "P" leaves here, with the first permission being enough.
    if ((situacao != QLatin1String("A") && situacao != QLatin1String("V"))
        || titulo.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("P"))
        return;
    const QVariant altera = BuscaValor(QStringLiteral("SKORV_RH.FUNCIONARIO"), QStringLiteral("ALTERAR_DISTRIBUICAO"),
                                       QStringLiteral("USERNAME"), QString(), UsuarioBanco());
    // Unlike the first permission, a missing value lets the user through; only an explicit zero
    // refuses. Treating both alike would lock out users for whom the column was never filled in.
    if (!altera.isNull() && altera.toDouble() == 0)
        Recusa(QStringLiteral("Usuário não possui permissão para ") + verbo
                   + QStringLiteral(" a Distribuição Financeira de Títulos Aprovados ou Vistados !"),
               MsgDlgType::Information);
}

// Tells whether the title's value differs from the one it was loaded with. With no old value to
// compare it answers true, which sends the title through a save before its lines are edited.
bool RateioTitulo::valorAlterado()
{
    const db::Field& valor = tela_.Titulo().fieldByName(QStringLiteral("VALOR"));
    return valor.oldValue().isNull() || valor.asFloat() != valor.oldValue().toDouble();
}

void RateioTitulo::b_adicionaClick(QObject*)
{
    PermiteDistribuicao(0);
    db::DataSet& titulo = tela_.Titulo();
    // An unchanged title that is not being edited is only put into edit, and the click ends
    // without a new line. The next click finds it in Edit, skips this block and goes on to the
    // save and the editor.
    if (titulo.state() != db::DataSet::State::Insert && !valorAlterado()
        && titulo.state() != db::DataSet::State::Edit) {
        titulo.edit();
        tela_.desabilita_origem_avulso();
        return;
    }
    // The title is saved before the line exists because the new line takes its key and its default
    // amount from the title and its totals.
    tela_.Gravar(&titulo);
    // The save may leave the title out of edit, so the state is tested and restored; the same is
    // done once more after the editor returns.
    if (!tela_.editandoTitulo())
        titulo.edit();
    F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(tela_.Q_Custo_Titulo_Pagar);
    if (!tela_.editandoTitulo())
        titulo.edit();
    tela_.desabilita_origem_avulso();
}

// The permission is asked for before the button's state and the empty list are looked at, so a
// user without it gets the refusal even when there is no line to change.
void RateioTitulo::b_modificaClick(QObject*)
{
    PermiteDistribuicao(1);
    if (!tela_.b_modifica->isEnabled() || tela_.Q_Custo_Titulo_Pagar->isEmpty())
        return;
    db::DataSet& titulo = tela_.Titulo();
    // Saves only for a new title or a changed value; with the value untouched, other pending
    // changes on the title stay pending. After the save the line is put into edit again before the
    // editor receives it.
    if (titulo.state() == db::DataSet::State::Insert || valorAlterado()) {
        tela_.Gravar(&titulo);
        tela_.Q_Custo_Titulo_Pagar->edit();
    }
    F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(tela_.Q_Custo_Titulo_Pagar);
}

// Deletes through the editor and then warns about what is left to distribute. The lock for titles
// from entry invoices is not tested here but in the dataset's beforeDelete event.
void RateioTitulo::b_excluiClick(QObject*)
{
    PermiteDistribuicao(2);
    if (tela_.Q_Custo_Titulo_Pagar->isEmpty())
        return;
    F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(tela_.Q_Custo_Titulo_Pagar);
    db::Query& totais = *tela_.Q_Total_Custo;
    totais.close();
    totais.open();
    // No row in the totals is read as nothing distributed, so the whole value is missing. With a
    // title of 1000 and a row saying 400 is left, the warning says 400; with no row, it says 1000.
    const double falta = totais.isEmpty() ? tela_.Titulo().fieldByName(QStringLiteral("Valor")).asFloat()
                                          : totais.fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat();
    // An over-distribution (a negative remainder) is no reason to warn.
    if (totais.isEmpty() || falta > 0)
        MessageDlg(QStringLiteral("Atenção! Faltam ") + fmt::floatToStr(falta)
                       + QStringLiteral(" a serem distribuídos na apuração dos custos!!!"),
                   MsgDlgType::Warning, mbOK);
}

// Fills in a line just inserted: a key from the sequence, the link to the title, and as amount
// whatever is still undistributed. With 250 left of a title of 1000 the line starts at 250, so
// accepting the default closes the distribution; with no totals row it starts at the full 1000.
void RateioTitulo::Q_Custo_Titulo_PagarAfterInsert(db::DataSet& d)
{
    db::DataSet& titulo = tela_.Titulo();
    d.fieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR"))
        .setAsFloat(ProximoSequencial(QStringLiteral("SKORV_FIN.SQ_CUSTO_TITULO_PAGAR")));
    d.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setAsFloat(titulo.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    db::Query& totais = *tela_.Q_Total_Custo;
    totais.close();
    totais.open();
    d.fieldByName(QStringLiteral("VALOR"))
        .setAsFloat(totais.isEmpty() ? titulo.fieldByName(QStringLiteral("VALOR")).asFloat()
                                     : totais.fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat());
}

// The lock needs every condition at once: the title has an invoice and origin "M", the
// configuration holds a starting date, and the invoice itself has origin "M" and an entry date not
// before that start. A missing piece, such as an empty configuration or an invoice without entry
// date, means no lock. The comparison includes the start itself.
bool RateioTitulo::TravaNotaEntrada()
{
    db::DataSet& titulo = tela_.Titulo();
    const db::Field& nota = titulo.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    if (nota.isNull() || titulo.fieldByName(QStringLiteral("origem")).asString() != QLatin1String("M"))
        return false;
    const QVariant desde = ValorConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    if (desde.isNull())
        return false;
    db::Query q;
    q.setSqlText(QStringLiteral("SELECT /*PRG #4044*/ ORIGEM, DATA_ENTRADA FROM SKORV_MAT.NOTA_ENTRADA "
                                "WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"));
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(nota.asFloat());
    q.open();
    return !q.isEmpty() && q.field(0).asString() == QLatin1String("M") && !q.field(1).isNull()
           && desde.toDateTime() <= q.field(1).asDateTime();
}

// Refuses a line when the days from issue to due date fall short of the minimum for its commitment
// or company. It runs for each line written, because the commitment may differ from line to line.
void RateioTitulo::prazoMinimo(const QString& empenho)
{
    db::DataSet& titulo = tela_.Titulo();
    db::Query q;
    q.setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ P.DIAS_MINIMO_VENCIMENTO, CAST(:DATA_VENCIMENTO AS DATE) - CAST(:DATA_EMISSAO AS DATE)\n"
        "  FROM SKORV_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA_LOCAL"));
    q.paramByName(QStringLiteral("DATA_VENCIMENTO")).setAsDate(titulo.fieldByName(QStringLiteral("data_vencimento")).asDate());
    q.paramByName(QStringLiteral("DATA_EMISSAO")).setAsDate(titulo.fieldByName(QStringLiteral("data_emissao")).asDate());
    q.paramByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))
        .setAsFloat(titulo.fieldByName(QStringLiteral("codigo_empresa_local")).asFloat());
    q.open();
    qint64 minimo = q.isEmpty() ? 0 : q.field(0).asInteger();
    const qint64 prazo = q.isEmpty() ? 0 : q.field(1).asInteger();
    // A title already settled is exempt from the company's minimum.
    if (!titulo.fieldByName(QStringLiteral("data_baixa")).isNull())
        minimo = 0;
    db::Query e;
    // MIN without grouping returns a row even when nothing matches, so the result is read without
    // testing for empty. NVL turns "no minimum registered" into -1, which keeps it apart from a
    // registered 0.
    e.setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ NVL(MIN(PE.DIAS_MINIMO_VENCIMENTO), -1) FROM SKORV_FIN.PARAMETROS_EMPENHO PE\n"
        "  JOIN SKORV_FIN.PARAMETROS P ON P.ID_PARAMETRO = PE.ID_PARAMETRO\n"
        " WHERE PE.CODIGO_EMPENHO = :CODIGO_EMPENHO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    e.paramByName(QStringLiteral("CODIGO_EMPENHO")).setAsString(empenho);
    e.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(titulo.fieldByName(QStringLiteral("codigo_empresa")).asFloat());
    e.open();
    // The commitment's minimum takes the place of the company's whether it is higher or lower:
    // with 10 for the company and 3 for the commitment, 3 applies, and a 0 switches the rule off.
    if (e.field(0).asInteger() >= 0)
        minimo = e.field(0).asInteger();
    // With a minimum of 5, a term of 5 days passes and one of 4 goes on to the release test below.
    if (minimo <= 0 || prazo >= minimo)
        return;
    // Asked last, only for a term that is too short; an answer other than zero lets this title
    // through despite the minimum.
    if (LiberacaoVencimentoPagar(titulo.fieldByName(QStringLiteral("codigo_empresa")).asFloat(),
                                 titulo.fieldByName(QStringLiteral("codigo_fornecedor")).asFloat(),
                                 titulo.fieldByName(QStringLiteral("NUMERO_TITULO")).asString(),
                                 UsuarioBanco().trimmed().toUpper(),
                                 titulo.fieldByName(QStringLiteral("data_vencimento")).asDate())
        != 0)
        return;
    Recusa(QStringLiteral("O prazo de vencimento deve ser maior que ") + QString::number(minimo)
               + QStringLiteral(" dias!"),
           MsgDlgType::Information);
}

// Runs before a line is written, and a refusal at any step keeps it from being written. The order
// is the table of checks, the minimum term, the unified plan's own rules, the invoice lock and
// finally the history's key, so that the last field is filled only on a line that passed.
void RateioTitulo::Q_Custo_Titulo_PagarBeforePost(db::DataSet& d)
{
    db::DataSet& titulo = tela_.Titulo();
    TF_Titulo_Pagar_Detalhe_Custo& editor = *F_Titulo_Pagar_Detalhe_Custo;
    const QString e = d.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asString();
    const QVariant o = d.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value();
    const double c = titulo.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    const bool metodoC = ConfiguracaoTexto("calculo_faturamento") == QLatin1String("METODO_C");
    const bool unificado = tela_.plano_contas_unificado == 1;
    // An account query that is closed or empty counts as not having several objects. The limit is
    // more than one: with exactly one object the "v" checks are skipped, and the rule further
    // down, which starts at one, does the work.
    const bool varios = editor.Q_ContaContabil.active() && !editor.Q_ContaContabil.isEmpty()
                        && editor.Q_ContaContabil.fieldByName(QStringLiteral("possui_objeto_custo")).asInteger() > 1;
    const bool comObjeto = !o.isNull() && !o.toString().isEmpty();
    // A check is skipped as soon as one of its flags is not met. Under "METODO_C", for instance,
    // "mouv" is skipped for its "m", while "ouv" still runs if the plan is unified and the account
    // has several objects.
    for (const Verificacao& v : kVerificacoes) {
        const QByteArray a(v.aplica);
        if ((a.contains('m') && metodoC) || (a.contains('u') && !unificado) || (a.contains('n') && unificado)
            || (a.contains('v') && !varios) || (a.contains('o') && !comObjeto))
            continue;
        if (!vale(v.condicao, e, c, o))
            Recusa(QString::fromUtf8(v.mensagem), v.tipo);
    }
    prazoMinimo(e);
    if (editor.plano_contas_unificado == 1) {
        // Has to come before the reads of the account query below, which rely on it for the line's
        // code.
        editor.verifica_conta_contabil(e);
        db::Query& conta = editor.Q_ContaContabil;
        // This condition compares :CONTA with the account's internal code taken from the query,
        // not with the account number that :E carries.
        if (!conta.isEmpty() && conta.fieldByName(QStringLiteral("possui_objeto_custo")).asInteger() >= 1
            && !vale(QStringLiteral("EXISTS (SELECT 1 FROM SKORV_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO JOIN "
                                    "SKORV_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO AND "
                                    "O.ATIVO = 1 WHERE CO.CODIGO_CONTA_CONTABIL = :CONTA AND CO.CODIGO_OBJETO_CUSTO = :O)"),
                     e, c, d.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value(),
                     conta.fieldByName(QStringLiteral("codigo_conta_contabil")).asString()))
            Recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
        // An account without cost centre keeps no object on the line. It is cleared after the
        // checks that use the object, and the invoice lock further down compares the cleared value
        // with the old one.
        if (!conta.isEmpty() && conta.fieldByName(QStringLiteral("possui_centro_custo")).asInteger() == 0)
            d.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).clear();
        // The code has to exist on both sides, as an active commitment of group type 'D' or 'I'
        // and as an account of the company or of one it is registered under as a branch. The
        // object is passed as null because the condition does not mention it.
        if (!e.isEmpty()
            && !vale(QStringLiteral("EXISTS (SELECT 1 FROM SKORV_GER.EMPENHO EM JOIN SKORV_GER.GRUPO_EMPENHO G ON "
                                    "G.CODIGO_GRUPO_EMPENHO = EM.CODIGO_GRUPO_EMPENHO WHERE EM.CODIGO_EMPENHO = :E AND "
                                    "EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')) AND "
                                    "EXISTS (SELECT 1 FROM SKORV_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = :E AND "
                                    "(CC.CODIGO_EMPRESA = :C OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM "
                                    "SKORV_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :C)) AND "
                                    "SKORV_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)"),
                     e, c, QVariant()))
            Recusa(QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário "
                                  "configurá-la no cadastro de Plano de Contas! "));
    }
    // With the lock on, a new line is refused, and so is a change of commitment or object.
    // Changing only other fields, such as the amount, still passes. The values are compared as
    // text.
    if (TravaNotaEntrada()) {
        const bool nova = d.state() == db::DataSet::State::Insert;
        const auto mudou = [&d](const char* campo) {
            const db::Field& f = d.fieldByName(QLatin1String(campo));
            return f.asString() != f.oldValue().toString();
        };
        if (nova || mudou("CODIGO_EMPENHO") || mudou("CODIGO_OBJETO_CUSTO"))
            Recusa(kTravaNota);
    }
    // Looked up again at every write from the code the line shows, so the stored key follows the
    // code and a value placed in this field earlier is overwritten.
    d.fieldByName(QStringLiteral("ID_HISTORICO"))
        .setValue(BuscaValor(QStringLiteral("SKORV_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                             QStringLiteral("CODIGO_HISTORICO"), QString(),
                             d.fieldByName(QStringLiteral("CODIGO_HISTORICO")).value()));
}

void RateioTitulo::Q_Custo_Titulo_PagarBeforeDelete(db::DataSet&)
{
    if (TravaNotaEntrada())
        Recusa(kTravaNota);
}

// A search that returns null leaves the field and its description as they were. Otherwise the exit
// handler is called directly, since setting the text by code does not make the field lose focus.
void RateioTitulo::SpeedButton4Click(QObject*)
{
    tela_.Edit2->setFocus(Qt::OtherFocusReason);
    TF_PesquisaGlobal5 pesquisa(&tela_);
    const QVariant codigo = pesquisa.Open(QStringLiteral("SELECT ID_TABELA_RATEIO \"Tabela\", DESCRICAO \"Descrição\" "
                                                         "FROM SKORV_GER.TABELA_RATEIO"),
                                          1, 2, 1, pgWordSearch, QString());
    if (codigo.isNull())
        return;
    tela_.Edit2->setText(codigo.toString());
    Edit2Exit(tela_.Edit2);
}

// Keeps the description in step with the typed code. The text matters beyond display, because
// SpeedButton5Click puts it into its confirmation question. An empty code clears it without a
// query.
void RateioTitulo::Edit2Exit(QObject*)
{
    const QString tabela = tela_.Edit2->text().trimmed();
    tela_.Label44->setText(tabela.isEmpty() ? QString()
                                            : BuscaValor(QStringLiteral("SKORV_GER.TABELA_RATEIO"), QStringLiteral("DESCRICAO"),
                                                         QStringLiteral("ID_TABELA_RATEIO"), QString(), tabela)
                                                  .toString());
}

void RateioTitulo::SpeedButton5Click(QObject*)
{
    db::DataSet& titulo = tela_.Titulo();
    // A title counts as unchanged when it is not new, its value is the loaded one, and it is
    // either not in edit or already settled. So a settled title in edit is not saved here as long
    // as its value stays the same.
    const bool semMudanca = titulo.state() != db::DataSet::State::Insert && !valorAlterado()
                            && (titulo.state() != db::DataSet::State::Edit
                                || !titulo.fieldByName(QStringLiteral("data_baixa")).isNull());
    if (!semMudanca) {
        // The lines are created inside the database, which receives only the title's key; changes
        // still on the screen would not reach it without this save.
        tela_.Grava();
        if (!tela_.editandoTitulo())
            titulo.edit();
    }
    const QString tabela = tela_.Edit2->text().trimmed();
    if (tabela.isEmpty())
        return;
    const double codigo = fmt::strToFloat(tabela);
    if (MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") + tela_.Label44->text()
                       + u'?',
                   MsgDlgType::Confirmation, mbYes | mbNo)
        != mrYes)
        return;
    db::Query bloco;
    bloco.setSqlText(QStringLiteral("SELECT /*PRG #4044*/ SKORV_GER.PKG_TABELA_RATEIO_ITEM_INCLUIR_CUSTO_TITULO_PAGAR("
                                    ":p_id_tabela_rateio, :p_sequencial_titulo_pagar) FROM DUAL"));
    bloco.paramByName(QStringLiteral("p_id_tabela_rateio")).setAsFloat(codigo);
    bloco.paramByName(QStringLiteral("p_sequencial_titulo_pagar"))
        .setAsFloat(titulo.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    // Its own commit only when no transaction is open; inside one it stands or falls with it.
    db::TransactionScope transacao(bloco.database());
    // Opening the query is what runs the function and creates the lines. If it fails with an
    // exception, the commit below is not reached.
    bloco.open();
    transacao.commit();
    // The lines were written behind the datasets' backs, so they have to be read again to appear.
    tela_.custo_->reabre();
}

} // namespace skorv::payables
