/*
 * Applies the rules of a payable title as its dataset moves through insert, edit, post and delete:
 * it fills in defaults, derives dependent columns and refuses what is not allowed. A refusal
 * leaves the handler through the silent abort, so none of the later steps in that handler run. The
 * detail form may be absent, so each use of it is guarded and the rules on the row itself still
 * apply. Most lookups open a query of their own, while Q_Ocorrencias and Q_ValidaEmpresa belong to
 * the list screen and are closed and reopened with new parameters.
 */
#include "payables/RegrasTituloPagar.h"

#include "frame/U_SKORV.h"
#include "payables/Recusa.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/db/database.h"
#include "platform/db/transactionscope.h"
#include "platform/ui/controls.h"

namespace skorv::payables {

using db::DataSet;
using db::Field;
using ui::MsgDlgType;

namespace {

Field& campo(DataSet& t, const char* nome) { return t.fieldByName(QLatin1String(nome)); }

// One statement with its parameters, opened; the caller reads its row.
struct Consulta {
    db::Query q;
    explicit Consulta(const QString& sql) { q.setSqlText(sql); }
    db::Param& operator[](const char* nome) { return q.paramByName(QLatin1String(nome)); }
    // The returned reference points into this object, so the Consulta must stay alive for as long
    // as its row is being read.
    db::Query& abre()
    {
        q.open();
        return q;
    }
};

// The connected user as the species grants store it.
QString usuarioEspecie() { return UsuarioBanco().trimmed().toUpper(); }

// Counts the grants of this species for the connected user. COUNT(*) returns one row even without
// a match, so no empty test is needed. A null species id is looked up as 0.
bool especieConcedida(const QVariant& sequencialEspecie)
{
    Consulta c(QStringLiteral("SELECT /*PRG #4043*/ COUNT(*) FROM SKORV_FIN.ESPECIE_TITULO_USUARIO "
                              "WHERE ID_ESPECIE_TITULO = :ID_ESPECIE_TITULO AND USUARIO = :USUARIO"));
    c["ID_ESPECIE_TITULO"].setAsFloat(sequencialEspecie.toDouble());
    c["USUARIO"].setAsString(usuarioEspecie());
    return c.abre().field(0).asInteger() > 0;
}

// Amounts that a new title carries as 0 instead of null.
const char* const ZeradosNaInclusao[] = {
    "VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA",
    "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO",
    "VALOR_FECHAMENTO_CAMBIO"};

} // namespace

// Fills a new title in dependency order: the company is settled first, because the company name
// and the index further down are looked up from it. The species offered is one the user holds,
// since validaEspecie tests the same grants when the title is posted.
void RegrasTituloPagar::Q_TituloPagarAfterInsert(DataSet& t)
{
    campo(t, "SEQUENCIAL_TITULO_PAGAR").setAsFloat(ProximoSequencial(QStringLiteral("SKORV_FIN.SQ_TITULO_PAGAR")));

    // The company chosen in the list's combo, or the connection's with "<Todas>".
    QVariant empresa;
    db::Query* empresas = lista_.Q_Empresa;
    if (empresas->active() && !empresas->isEmpty())
        empresa = empresas->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    if (empresa.isNull() || empresa.toDouble() == 0)
        empresa = EmpresaAtual();
    campo(t, "CODIGO_EMPRESA").setValue(empresa);
    campo(t, "RAZAO_SOCIAL_EMPRESA")
        .setValue(BuscaValor(QStringLiteral("SKORV_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("CODIGO_EMPRESA"), QString(), empresa));

    // The place of collection is looked up by the connection's company, not by the one chosen in
    // the combo. With company 3 chosen on a connection to company 1, the parameter row read is
    // that of company 1, and company 1 itself is used when that parameter is null.
    const QVariant atual = EmpresaAtual();
    QVariant local = BuscaValor(QStringLiteral("SKORV_FIN.PARAMETROS"), QStringLiteral("CODIGO_EMPRESA_LOCAL_TIT_PAGAR"),
                                QStringLiteral("CODIGO_EMPRESA"), QString(), atual);
    if (local.isNull())
        local = atual;
    campo(t, "CODIGO_EMPRESA_LOCAL").setValue(local);
    campo(t, "RAZAO_SOCIAL_LOCAL")
        .setValue(BuscaValor(QStringLiteral("SKORV_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("CODIGO_EMPRESA"), QString(), local));

    campo(t, "CODIGO_USUARIO").setAsInteger(CodigoUsuarioBanco());
    campo(t, "ORIGEM").setAsString(QStringLiteral("D"));
    campo(t, "USUARIO_CRIACAO").setAsString(UsuarioBanco());
    campo(t, "MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("00"));
    for (const char* c : ZeradosNaInclusao)
        campo(t, c).setAsFloat(0);
    campo(t, "TIPO_DESCONTO").setAsString(QStringLiteral("P"));
    campo(t, "DESC_TIPO_DESCONTO").setAsString(QStringLiteral("%"));

    // "DUP" first, then "TIT", then any other species the user holds.
    Consulta especie(QStringLiteral(
        "SELECT /*PRG #4043*/ X.SEQUENCIAL_ESPECIE_TITULO, X.CODIGO_ESPECIE, X.DESCRICAO FROM ("
        " SELECT CASE E.CODIGO_ESPECIE WHEN 'DUP' THEN 1 WHEN 'TIT' THEN 2 ELSE 3 END ORDEM,"
        "        E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO"
        "   FROM SKORV_FIN.ESPECIE_TITULO E"
        "  WHERE EXISTS (SELECT 1 FROM SKORV_FIN.ESPECIE_TITULO_USUARIO U"
        "                 WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :USUARIO)) X"
        " ORDER BY X.ORDEM, X.CODIGO_ESPECIE"));
    especie["USUARIO"].setAsString(usuarioEspecie());
    db::Query& e = especie.abre();
    if (e.isEmpty()) {
        // Without a grant the title starts with no species code, and the species has to be chosen
        // before validaEspecie can find a grant for it.
        campo(t, "SEQUENCIAL_ESPECIE_TITULO").setAsFloat(0);
        campo(t, "CODIGO_ESPECIE").clear();
        campo(t, "DESCRICAO_ESPECIE_TITULO").clear();
    } else {
        // Only the first row is used. A user holding CHQ and TIT gets TIT, because order 2 sorts
        // before 3; among the remaining species the lowest code wins.
        campo(t, "SEQUENCIAL_ESPECIE_TITULO").setValue(e.field(0).value());
        campo(t, "CODIGO_ESPECIE").setValue(e.field(1).value());
        campo(t, "DESCRICAO_ESPECIE_TITULO").setValue(e.field(2).value());
    }

    // The index follows the title's own company, which may differ from the connection's.
    const QVariant indice = BuscaValor(QStringLiteral("SKORV_FIS.EMPRESA"), QStringLiteral("CODIGO_INDICE"),
                                       QStringLiteral("CODIGO_EMPRESA"), QString(), empresa);
    campo(t, "CODIGO_INDICE").setValue(indice);
    campo(t, "DESCRICAO_INDICE")
        .setValue(BuscaValor(QStringLiteral("SKORV_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_INDICE"), QString(), indice));

    // These four amounts take over the format of VALOR, so a change to that format reaches them on
    // the next insert.
    const QString formato = campo(t, "VALOR").displayFormat();
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
        campo(t, c).setDisplayFormat(formato);
    // Today lies inside the window that ValidaDataEmissao accepts, so a date left as it is passes
    // there on the same day.
    campo(t, "DATA_EMISSAO").setAsDate(clock::today());
}

// Completes the row and checks it before it is written. The order decides which message the user
// sees first when several rules fail, and it puts derived values ahead of the checks that read
// them: the species id is set before validaEspecie tests it. Columns assigned before a refusal are
// not set back here.
void RegrasTituloPagar::Q_TituloPagarBeforePost(DataSet& t)
{
    if (campo(t, "MODALIDADE_PAGAMENTO").isNull())
        campo(t, "MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("00"));
    // Tests the supplier's name and not its code, so a code that brought no name with it is
    // refused as well.
    if (campo(t, "RAZAO_SOCIAL_FORNECEDOR").isNull())
        Recusa(QStringLiteral("Fornecedor inexistente ou inativo!"));
    // The id is derived again from the species code, so a code changed by the user takes
    // precedence over the id that was in the row.
    campo(t, "SEQUENCIAL_ESPECIE_TITULO")
        .setValue(BuscaValor(QStringLiteral("SKORV_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                             QStringLiteral("CODIGO_ESPECIE"), QString(), campo(t, "CODIGO_ESPECIE").value()));
    {
        // The database function describes the title from its key, and the text is cut to 40
        // characters. DUAL returns exactly one row, so the result is read without an empty test.
        Consulta favorecido(QStringLiteral(
            "SELECT /*PRG #4043*/ SUBSTR(SKORV_FIN.DESCRICAO_TITULO(:SEQUENCIAL_TITULO_PAGAR), 1, 40) FROM DUAL"));
        favorecido["SEQUENCIAL_TITULO_PAGAR"].setAsFloat(campo(t, "SEQUENCIAL_TITULO_PAGAR").asFloat());
        campo(t, "FAVORECIDO").setValue(favorecido.abre().field(0).value());
    }
    if (campo(t, "ORIGEM").asString() == QLatin1String("C"))
        validaAcademico(t);
    validaPrazoFuturo(t);
    validaFornecedor(t);
    validaContrato(t);
    ajustaAbatimento(t);
    validaEmpresas(t);
    // A discount other than 0 needs its limit date. The focus is moved before the message, because
    // Recusa does not come back.
    if (campo(t, "DESCONTO").asFloat() != 0 && campo(t, "DATA_DESCONTO").isNull()) {
        if (lista_.F_Titulo_Pagar_Detalhe)
            FocaSePuder(lista_.F_Titulo_Pagar_Detalhe->DBDateEdit4);
        Recusa(QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data Limite do "
                              "Desconto. Por favor, verifique!"));
    }
    validaEspecie(t);
    AjustaTipoDesconto(t);
    // ValidaDataEmissao has already shown its own message, so the post is stopped here without a
    // second one.
    if (!ValidaDataEmissao(t))
        Abort();
    ajustaContaFavorecido(t);
}

// For origin C, DOCUMENTO holds an enrolment number. The query follows that enrolment through its
// series to the course, whose company must be the title's. An enrolment without a contracting
// person is refused with the same message as one that is not found.
void RegrasTituloPagar::validaAcademico(DataSet& t)
{
    const qint64 matricula = fmt::strToInt(campo(t, "DOCUMENTO").asString());
    Consulta c(QStringLiteral(
        "SELECT /*PRG #4043*/ M.ID_PESSOA_CONTRATANTE CONTRATANTE FROM SKORV_ACAD.MATRICULA M"
        "  JOIN SKORV_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE JOIN SKORV_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO"
        " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA AND M.ID_MATRICULA = :ID_MATRICULA"));
    c["CODIGO_EMPRESA"].setAsFloat(campo(t, "CODIGO_EMPRESA").asFloat());
    c["ID_MATRICULA"].setAsInteger(matricula);
    db::Query& q = c.abre();
    if (q.isEmpty() || q.field(0).isNull())
        Recusa(QStringLiteral("A matrícula informada não pertence a mesma empresa do título!"));
}

// Limits how many days may lie between issue and due date, using the parameter of the place of
// collection. It applies only while the detail form has cost rows loaded. A missing parameter row
// or a limit of 0 means no limit.
void RegrasTituloPagar::validaPrazoFuturo(DataSet& t)
{
    TF_Titulo_Pagar_Detalhe* detalhe = lista_.F_Titulo_Pagar_Detalhe;
    if (!detalhe || !detalhe->Q_Custo_Titulo_Pagar->active() || detalhe->Q_Custo_Titulo_Pagar->isEmpty())
        return;
    Consulta c(QStringLiteral(
        "SELECT /*PRG #4043*/ DIAS_VENCIMENTO_FUTURO_PAGAR,"
        "       CAST(:DATA_VENCIMENTO AS DATE) - CAST(:DATA_EMISSAO AS DATE) DIAS"
        "  FROM SKORV_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA_LOCAL"));
    c["DATA_VENCIMENTO"].setAsDate(campo(t, "DATA_VENCIMENTO").asDate());
    c["DATA_EMISSAO"].setAsDate(campo(t, "DATA_EMISSAO").asDate());
    c["CODIGO_EMPRESA_LOCAL"].setAsFloat(campo(t, "CODIGO_EMPRESA_LOCAL").asFloat());
    db::Query& q = c.abre();
    if (q.isEmpty())
        return;
    const qint64 limite = q.field(0).asInteger();
    // The limit itself is still accepted: with 30 days and an issue on 1 March, a due date of 31
    // March (30 days) passes and 1 April (31 days) is refused.
    if (limite > 0 && q.field(1).asInteger() > limite)
        Recusa(QStringLiteral("Data vencimento maior que %1 dias!").arg(limite), MsgDlgType::Information);
}

// A supplier can be inactive in two places: by its own SITUACAO, or through the entity it is
// linked to. Both are tested, the second only when there is a link. A supplier that is not found
// passes here, because the post has already tested the supplier's name.
void RegrasTituloPagar::validaFornecedor(DataSet& t)
{
    Consulta c(QStringLiteral("SELECT /*PRG #4043*/ SITUACAO, ID_ENTIDADE FROM SKORV_MAT.FORNECEDOR "
                              "WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"));
    c["CODIGO_FORNECEDOR"].setAsFloat(campo(t, "CODIGO_FORNECEDOR").asFloat());
    db::Query& q = c.abre();
    if (q.isEmpty())
        return;
    if (q.field(0).asString() == QLatin1String("I"))
        Recusa(QStringLiteral("ATENÇÃO: Este fornecedor está inativo !"));
    if (!q.field(1).isNull() && EntidadeAtiva(q.field(1).asFloat()) == 0)
        Recusa(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                              "Entidades! "));
}

// Only titles of origin T with neither exchange contract column filled need a contract. The
// contract must be of type FO, DP or CG and belong to the title's supplier, or to no supplier at
// all, in which case it suits every one. A contract of another type gets the same message as one
// of another supplier.
void RegrasTituloPagar::validaContrato(DataSet& t)
{
    if (campo(t, "ORIGEM").asString() != QLatin1String("T") || campo(t, "CONTRATO_CAMBIO").asInteger() != 0
        || campo(t, "ID_CONTRATO_CAMBIO").asInteger() != 0)
        return;
    if (campo(t, "ID_CONTRATO").asInteger() == 0)
        Recusa(QStringLiteral("É necessário informar o contrato !"), MsgDlgType::Warning);
    Consulta c(QStringLiteral(
        "SELECT /*PRG #4043*/ COUNT(*) FROM SKORV_FIN.CONTRATO C"
        "  JOIN SKORV_FIN.TIPO_CONTRATO T ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"
        " WHERE C.ID_CONTRATO = :ID_CONTRATO AND T.TIPO IN ('FO', 'DP', 'CG')"
        "   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)"));
    c["ID_CONTRATO"].setAsFloat(campo(t, "ID_CONTRATO").asFloat());
    c["CODIGO_FORNECEDOR"].setAsFloat(campo(t, "CODIGO_FORNECEDOR").asFloat());
    if (c.abre().field(0).asInteger() == 0)
        Recusa(QStringLiteral("Este contrato não pertence a este fornecedor !"), MsgDlgType::Warning);
}

// Makes the rebate equal to the first column that Q_Ocorrencias returns for this title, so a
// rebate entered by hand does not survive the post. The query is left open on this title.
void RegrasTituloPagar::ajustaAbatimento(DataSet& t)
{
    db::Query& q = *lista_.Q_Ocorrencias;
    q.close();
    q.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(campo(t, "SEQUENCIAL_TITULO_PAGAR").asFloat());
    q.open();
    const double soma = q.field(0).asFloat();
    // Written only when it differs, so an equal amount leaves the field untouched.
    if (campo(t, "ABATIMENTO").asFloat() != soma)
        campo(t, "ABATIMENTO").setAsFloat(soma);
}

// A company is permitted when Q_ValidaEmpresa returns a row for it. The same query serves both
// columns, so it has to be closed and reopened between them; afterwards it stands on the last
// company tested.
void RegrasTituloPagar::validaEmpresas(DataSet& t)
{
    db::Query& q = *lista_.Q_ValidaEmpresa;
    auto permitida = [&](const char* coluna) {
        q.close();
        q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(campo(t, coluna).asFloat());
        q.open();
        return !q.isEmpty();
    };
    if (!permitida("CODIGO_EMPRESA"))
        Recusa(QStringLiteral("Empresa não permitida para este usuário! "));
    if (!permitida("CODIGO_EMPRESA_LOCAL"))
        Recusa(QStringLiteral("Local de Cobrança não permitido para este usuário! "));
}

// Relies on the post having set the species id from its code just before; called earlier, it would
// test the grant of the previous species.
void RegrasTituloPagar::validaEspecie(DataSet& t)
{
    if (especieConcedida(campo(t, "SEQUENCIAL_ESPECIE_TITULO").value()))
        return;
    if (lista_.F_Titulo_Pagar_Detalhe)
        FocaSePuder(lista_.F_Titulo_Pagar_Detalhe->DBEdit15);
    Recusa(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"));
}

// The code is taken from the text shown: "%" gives P, and anything else, a blank included, gives
// V. It runs on every post, so a value put directly into TIPO_DESCONTO is replaced.
void RegrasTituloPagar::AjustaTipoDesconto(DataSet& t)
{
    campo(t, "TIPO_DESCONTO")
        .setAsString(campo(t, "DESC_TIPO_DESCONTO").asString() == QLatin1String("%") ? QStringLiteral("P")
                                                                                    : QStringLiteral("V"));
}

// Days back from today that a loose title's issue date may lie. A missing parameter gives 0, which
// switches the rule off in habilitarDataEmissao. Fractions are rounded, so 2.5 becomes 3.
qint16 RegrasTituloPagar::DiasEmissaoAvulso()
{
    const QVariant dias = BuscaValor(QStringLiteral("SKORV_FIS.PARAMETRO_CONTABIL"), QStringLiteral("VALOR_N"),
                                     QStringLiteral("NOME"), QString(), QStringLiteral("p$dias_emissao_titulo_avulso"));
    // Kept in a 16-bit whole number of days, as the parameter has always been read.
    return dias.isNull() ? qint16(0) : qint16(qRound64(dias.toDouble()));
}

// The issue date is open, and therefore checked, only for a title being inserted whose origin
// starts with D, and only with a positive number of days. The parameter is tested last, so the
// database is asked only when the other conditions hold. A null dataset gives false.
bool RegrasTituloPagar::habilitarDataEmissao(DataSet* dataSet)
{
    return dataSet && dataSet->state() == DataSet::State::Insert
           && dataSet->fieldByName(QStringLiteral("Origem")).asString().startsWith(u'D') && DiasEmissaoAvulso() > 0;
}

// Returns true when the rule does not apply or the date lies in the window, both ends included.
// With 5 days on 20 May, 15 May to 20 May pass, while 14 May and 21 May are refused. A refusal
// shows the message here and leaves the abort to the caller.
bool RegrasTituloPagar::ValidaDataEmissao(DataSet& t)
{
    if (!habilitarDataEmissao(&t))
        return true;
    const QDate hoje = clock::today();
    const QDate primeira = hoje.addDays(-DiasEmissaoAvulso());
    const QDate emissao = campo(t, "DATA_EMISSAO").asDate();
    // An empty date is not valid, so it is refused like one outside the window.
    if (emissao.isValid() && emissao >= primeira && emissao <= hoje) {
        if (TF_Titulo_Pagar_Detalhe* detalhe = lista_.F_Titulo_Pagar_Detalhe) {
            // An accepted date is locked in the editor, with the menu colour to show it.
            detalhe->DBDateEdit1->setEnabled(false);
            ui::setControlColor(detalhe->DBDateEdit1, ui::colorMenu());
        }
        return true;
    }
    ui::MessageBox(QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ") + fmt::dateToStr(primeira)
                       + QStringLiteral(" e ") + fmt::dateToStr(hoje),
                   QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}

// Derives the bank account from the pair of supplier and payee, then refuses a changed payee on an
// approved title. Both codes are supplier codes, which the query turns into entities to find the
// account that links them.
void RegrasTituloPagar::ajustaContaFavorecido(DataSet& t)
{
    Field& favorecido = campo(t, "CODIGO_FAVORECIDO");
    Field& conta = campo(t, "ID_CONTA_CORRENTE_ENTIDADE");
    // A null or 0 payee has no account, so one left from an earlier payee is removed.
    if (favorecido.asFloat() <= 0) {
        conta.clear();
        return;
    }
    Consulta c(QStringLiteral(
        "SELECT /*PRG #4043*/ CCE.ID_CONTA_CORRENTE_ENTIDADE FROM SKORV_FIN.CONTA_CORRENTE_ENTIDADE CCE"
        "  JOIN SKORV_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CCE.ID_ENTIDADE"
        "  JOIN SKORV_MAT.FORNECEDOR FAV ON FAV.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO"
        " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND FAV.CODIGO_FORNECEDOR = :CODIGO_FAVORECIDO"
        " ORDER BY CCE.ID_CONTA_CORRENTE_ENTIDADE"));
    c["CODIGO_FORNECEDOR"].setAsFloat(campo(t, "CODIGO_FORNECEDOR").asFloat());
    c["CODIGO_FAVORECIDO"].setAsFloat(favorecido.asFloat());
    db::Query& q = c.abre();
    // When several accounts link the pair, the one with the lowest id is taken; when none does,
    // the column is emptied so that it cannot keep another payee's account.
    if (q.isEmpty())
        conta.clear();
    else
        conta.setValue(q.field(0).value());
    // The approval matters only when the payee of an existing title really changes: going from 12
    // to 15 in edit goes on to the check, while saving 12 again or inserting stops here.
    if (t.state() != DataSet::State::Edit || favorecido.asFloat() == favorecido.oldValue().toDouble())
        return;
    // Read from the table and not from the row, because the title may have been approved since the
    // row was loaded.
    const QVariant situacao = BuscaValor(QStringLiteral("SKORV_FIN.TITULO_PAGAR"), QStringLiteral("SITUACAO_APROVACAO"),
                                         QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QString(),
                                         campo(t, "SEQUENCIAL_TITULO_PAGAR").value());
    if (situacao.toString() == QLatin1String("A"))
        Recusa(QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário "
                              "desfaça o processo de aprovação!"));
}

// Sets which origins the editor offers. A title that already has origin O has the whole group
// locked; for the others only the choice O is barred. L is barred for every title, and A depends
// on the detail form's own flag.
void RegrasTituloPagar::ajustaOrigens(DataSet& t)
{
    TF_Titulo_Pagar_Detalhe* detalhe = lista_.F_Titulo_Pagar_Detalhe;
    if (!detalhe)
        return;
    ui::DBRadioGroup* grupo = detalhe->RG_Origem;
    const QStringList valores = grupo->values();
    // Finds a choice by its stored value, so its position in the group may change without touching
    // the calls below.
    auto item = [&](const char* valor) { return int(valores.indexOf(QLatin1String(valor))); };
    if (campo(t, "ORIGEM").asString() == QLatin1String("O"))
        grupo->setEnabled(false);
    else
        grupo->setItemEnabled(item("O"), false);
    grupo->setItemEnabled(item("L"), false);
    grupo->setItemEnabled(item("A"), detalhe->AdiantamentoFornecedorDetalhe);
    detalhe->desabilita_origem_avulso();
}

// Brings the approval state and due date up to date from the table when editing starts, since both
// may have changed after the list was loaded.
void RegrasTituloPagar::Q_TituloPagarAfterEdit(DataSet& t)
{
    ajustaOrigens(t);
    campo(t, "VALOR_LIQUIDO").setDisplayFormat(QStringLiteral("##,###,##0.00"));
    Consulta c(QStringLiteral(
        "SELECT /*PRG #4043*/ SITUACAO_APROVACAO,"
        "       CASE SITUACAO_APROVACAO WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado' WHEN 'A' THEN 'Aprovado'"
        "            WHEN 'R' THEN 'Não Aprovado' END SITUACAO, DATA_VENCIMENTO"
        "  FROM SKORV_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
    c["SEQUENCIAL_TITULO_PAGAR"].setAsFloat(campo(t, "SEQUENCIAL_TITULO_PAGAR").asFloat());
    db::Query& q = c.abre();
    // A title that is not in the table keeps the values of its row.
    if (q.isEmpty())
        return;
    campo(t, "SITUACAO_APROVACAO").setValue(q.field(0).value());
    campo(t, "SITUACAO").setValue(q.field(1).value());
    // Assigned only on a difference, so a due date that is already current is not written again.
    if (campo(t, "DATA_VENCIMENTO").asDateTime() != q.field(2).asDateTime())
        campo(t, "DATA_VENCIMENTO").setValue(q.field(2).value());
}

// Follow-up work in the detail form; without that form nothing is done, and the costs are not
// generated either.
void RegrasTituloPagar::Q_TituloPagarAfterPost(DataSet& t)
{
    TF_Titulo_Pagar_Detalhe* detalhe = lista_.F_Titulo_Pagar_Detalhe;
    if (!detalhe)
        return;
    detalhe->GeraCustoTituloPagar();
    // With data replication on, the company can no longer be changed once the title is posted. The
    // editor, its colour and b_Empresa are therefore switched together.
    if (ConfiguracaoIgual("utiliza_replicacao_dados", 1) && !campo(t, "CODIGO_EMPRESA").isNull()) {
        ui::setReadOnly(detalhe->DBEdit20, true);
        ui::setControlColor(detalhe->DBEdit20, detalhe->palette().color(QPalette::Button));
        detalhe->b_Empresa->setEnabled(false);
    }
}

// Refuses a deletion first by origin, then by approval history. Titles of origin M, T, A or O must
// be deleted from their own screens, unless the list itself was opened with v_origem O, which
// skips the origin test altogether. The approval tests apply only when APROVACAO_PAGAMENTO is 1.
void RegrasTituloPagar::Q_TituloPagarBeforeDelete(DataSet& t)
{
    if (lista_.v_origem != QLatin1String("O")) {
        const QString origem = campo(t, "ORIGEM").asString();
        if (origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A")
            || origem == QLatin1String("O"))
            Recusa(QStringLiteral("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
                                  "Adiantamentos e Conversão por suas respectivas Telas!"),
                   MsgDlgType::Information);
    }
    if (!ConfiguracaoIgual("APROVACAO_PAGAMENTO", 1))
        return;
    Consulta c(QStringLiteral(
        "SELECT /*PRG #4043*/ SUM(CASE WHEN TIPO = 'A' THEN 1 ELSE 0 END) APROVADO,"
        "       SUM(CASE WHEN TIPO = 'V' THEN 1 ELSE 0 END) VISTADO, SUM(CASE WHEN TIPO = 'R' THEN 1 ELSE 0 END) REPROVADO"
        "  FROM SKORV_FIN.TITULO_PAGAR_APROVACAO WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
    c["SEQUENCIAL_TITULO_PAGAR"].setAsFloat(campo(t, "SEQUENCIAL_TITULO_PAGAR").asFloat());
    db::Query& q = c.abre();
    // The sums come from an aggregate without GROUP BY, which returns one row even for a title
    // with no approval records. They count the whole history, not just the latest state. With one
    // V and one A on record, the message is the one for approval, because that is tested first.
    if (q.field(0).asInteger() > 0)
        Recusa(QStringLiteral("Atenção! Não é permitido excluir um título já aprovado!"), MsgDlgType::Information);
    if (q.field(1).asInteger() > 0)
        Recusa(QStringLiteral("Atenção! Não é permitido excluir um título já vistado!"), MsgDlgType::Information);
    if (q.field(2).asInteger() > 0)
        Recusa(QStringLiteral("Atenção! Não é permitido excluir um título reprovado!"), MsgDlgType::Information);
}

// Writes the collected text as one audit row, with the user and time taken from the database
// server, and hands the text back empty.
void RegrasTituloPagar::Registra_Log_Skorv(QString& log, const QString& action, const QString& form)
{
    if (ConfiguracaoIgual("ativa_log_auditoria", 0)) {
        try {
            db::Query q;
            q.setSqlText(QStringLiteral("INSERT /*PRG #4043*/ INTO SKORV.LOG_SKORV (USUARIO, DATA, FORM, ACTION, OBSERVACAO) "
                                        "VALUES (USER, SYSDATE(), :FORM, :ACTION, :OBSERVACAO)"));
            q.paramByName(QStringLiteral("FORM")).setAsString(form);
            q.paramByName(QStringLiteral("ACTION")).setAsString(action);
            q.paramByName(QStringLiteral("OBSERVACAO")).setAsString(log);
            // Commits by itself only when no save is running; inside one it is part of it.
            db::TransactionScope transacao(q.database());
            q.execSql();
            transacao.commit();
        } catch (...) {
            // The audit row never stops the user's work.
        }
    }
    // Emptied whether or not a row was written, so the same text cannot turn up again in the
    // caller's next entry.
    log.clear();
}

} // namespace skorv::payables
