/*
 * Keeps the returns of the current credit as a list in which each row shows a bank movement joined
 * to its link with the credit. Inserting a row draws both keys and copies the credit's account,
 * and the two Verifica methods fill in or refuse fields as the user leaves them. Posting runs
 * antesDeGravar, which may refuse, and then depoisDeGravar, which writes the movement, the link
 * and the end of the cached update in that order. The credit's limit is not worked out here: it is
 * asked of DadosIdentificacao, which sums titles, cheques and returns together.
 */
#include "credits/DadosDevolucao.h"

#include "credits/ContaCorrente.h"
#include "credits/DadosIdentificacao.h"
#include "credits/HistoricoBancario.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/db/params.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"

using namespace skorv;

namespace {

// What VerificaConta clears when there is no valid account. NUMERO_CONTA is left out because a
// blank number is cleared too, while an unknown one stays as it was typed.
const char* const kCamposConta[] = {"SEQUENCIAL_CONTA_CORRENTE", "CODIGO_BANCO", "NOME_BANCO",
                                    "CODIGO_AGENCIA", "NOME_AGENCIA", "NOME_CONTA"};

bool editando(db::DataSet& ds)
{
    return ds.state() == db::DataSet::State::Edit || ds.state() == db::DataSet::State::Insert;
}

} // namespace

// The credit dataset and the identification object are borrowed pointers and must outlive this
// one. The handlers set below capture this, so the query must not fire them once this object is
// gone.
DadosDevolucao::DadosDevolucao(QObject* dono, db::DataSet* credito, DadosIdentificacao* identificacao,
                               std::function<QVariant()> empresa, std::function<bool()> planoUnificado)
    : Q_DevolucaoCredito(new db::Query(dono)), credito_(credito), identificacao_(identificacao),
      empresa_(std::move(empresa)), planoUnificado_(std::move(planoUnificado)),
      atualizacao_(std::make_unique<db::UpdateSql>())
{
    Upd_DevolucaoCredito = atualizacao_.get();
    // This covers just the movement half of a return; depoisDeGravar inserts the link row itself.
    // ORIGEM is fixed to 'R' in the text, so it has no parameter to bind.
    Upd_DevolucaoCredito->insertSql = {
        QStringLiteral("INSERT INTO /*PRG # 6359*/ SKORV_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO,"),
        QStringLiteral("       SEQUENCIAL_CONTA_CORRENTE, CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, CODIGO_EMPENHO,"),
        QStringLiteral("       DOCUMENTO, DATA, VALOR, ORIGEM, NOMINAL)"),
        QStringLiteral("VALUES (:SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_CONTA_CORRENTE, :CODIGO_HISTORICO,"),
        QStringLiteral("        :CODIGO_ESPECIE_MOVIMENTO, :CODIGO_EMPENHO, :DOCUMENTO, :DATA, :VALOR, 'R', :NOMINAL)")};
    // A return and its movement go together: the movement is the money that
    // went back, and a removed return must not leave it on the account.
    Upd_DevolucaoCredito->deleteSql = {
        QStringLiteral("WITH LINK AS (DELETE FROM /*PRG # 6359*/ SKORV_FIN.CREDITO_IDENTIFICADO_DEVOLUCAO"),
        QStringLiteral("               WHERE ID_CREDITO_IDENTIFICADO_DEV = :OLD_ID_CREDITO_IDENTIFICADO_DEV"),
        QStringLiteral("              RETURNING SEQUENCIAL_MOVIMENTO_BANCARIO)"),
        QStringLiteral("DELETE FROM SKORV_FIN.MOVIMENTO_BANCARIO"),
        QStringLiteral(" WHERE SEQUENCIAL_MOVIMENTO_BANCARIO IN (SELECT SEQUENCIAL_MOVIMENTO_BANCARIO FROM LINK)")};

    Q_DevolucaoCredito->setObjectName(QStringLiteral("Q_DevolucaoCredito"));
    // The movement is an inner join because a return without one has no value or date to show. The
    // other tables are left joins, so a missing bank, history or commitment leaves blanks instead
    // of hiding the return.
    Q_DevolucaoCredito->setSql({
        QStringLiteral("SELECT /*PRG # 6359*/ D.ID_CREDITO_IDENTIFICADO_DEV, D.ID_CREDITO_INDEFINIDO, D.NOMINAL,"),
        QStringLiteral("       MB.SEQUENCIAL_MOVIMENTO_BANCARIO, MB.SEQUENCIAL_CONTA_CORRENTE, MB.CODIGO_HISTORICO,"),
        QStringLiteral("       MB.CODIGO_ESPECIE_MOVIMENTO, MB.CODIGO_EMPENHO, MB.DOCUMENTO, MB.DATA, MB.VALOR, MB.ORIGEM,"),
        QStringLiteral("       CC.NUMERO_CONTA, CC.NOME NOME_CONTA, CC.SEQUENCIAL_AGENCIA, AG.CODIGO_AGENCIA,"),
        QStringLiteral("       AG.NOME NOME_AGENCIA, BC.CODIGO_BANCO, BC.NOME NOME_BANCO,"),
        QStringLiteral("       HB.DESCRICAO DESCRICAO_HISTORICO, EM.DESCRICAO DESCRICAO_EMPENHO"),
        QStringLiteral("  FROM SKORV_FIN.CREDITO_IDENTIFICADO_DEVOLUCAO D"),
        QStringLiteral("  JOIN SKORV_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = D.SEQUENCIAL_MOVIMENTO_BANCARIO"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.BANCO BC ON BC.CODIGO_BANCO = AG.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.HISTORICO_BANCARIO HB ON HB.CODIGO_HISTORICO_BANCARIO = MB.CODIGO_HISTORICO"),
        QStringLiteral("  LEFT JOIN SKORV_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = MB.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE D.ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO"),
        QStringLiteral(" ORDER BY MB.DATA, MB.CODIGO_ESPECIE_MOVIMENTO"),
    });
    // With cached updates a post stays in memory until applyUpdates sends it through
    // Upd_DevolucaoCredito, which lets depoisDeGravar write the link before it closes the update.
    Q_DevolucaoCredito->setCachedUpdates(true);
    Q_DevolucaoCredito->setUpdateObject(Upd_DevolucaoCredito);
    // The format is set after each opening, when the result's fields are there to be found.
    Q_DevolucaoCredito->afterOpen = [](db::DataSet& ds) {
        ds.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
    };
    Q_DevolucaoCredito->afterInsert = [this](db::DataSet& devolucao) {
        auto campo = [&](const char* nome) -> db::Field& { return devolucao.fieldByName(QLatin1String(nome)); };
        // Both keys are drawn before the user types anything, so the movement insert and the link
        // insert can later use the same numbers without reading them back.
        campo("ID_CREDITO_IDENTIFICADO_DEV").setAsFloat(ProximoSequencial(QStringLiteral("skorv_fin.sq_credito_identificado_dev")));
        campo("SEQUENCIAL_MOVIMENTO_BANCARIO").setAsFloat(ProximoSequencial(QStringLiteral("skorv_fin.sq_movimento_bancario")));
        campo("ID_CREDITO_INDEFINIDO").setValue(credito_->fieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).value());
        for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "SEQUENCIAL_AGENCIA", "CODIGO_BANCO", "NOME_BANCO",
                              "CODIGO_AGENCIA", "NOME_AGENCIA", "NUMERO_CONTA", "NOME_CONTA"})
            campo(c).setValue(credito_->fieldByName(QLatin1String(c)).value());
    };
    // The checks hang on beforePost so that the abort of a refusal stops the post and nothing
    // reaches the database.
    Q_DevolucaoCredito->beforePost = [this](db::DataSet& ds) { antesDeGravar(ds); };
    Q_DevolucaoCredito->afterPost = [this](db::DataSet& ds) { depoisDeGravar(ds); };
    Q_DevolucaoCredito->afterDelete = [this](db::DataSet&) {
        if (AoGravar)
            AoGravar();
    };
}

// Defined here, where UpdateSql is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
DadosDevolucao::~DadosDevolucao() = default;

void DadosDevolucao::Abre()
{
    // The query is closed first so that open runs it again with the new credit's id instead of
    // keeping the previous credit's rows.
    Q_DevolucaoCredito->close();
    Q_DevolucaoCredito->paramByName(QStringLiteral("ID_CREDITO_INDEFINIDO"))
        .setAsFloat(credito_->fieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).asFloat());
    Q_DevolucaoCredito->open();
}

QString DadosDevolucao::LegendaEmpenho() const
{
    // The same CODIGO_EMPENHO field serves both readings. The switch is asked at each call, so the
    // label follows the current setting.
    return planoUnificado_() ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
}

void DadosDevolucao::VerificaConta()
{
    db::DataSet& d = *Q_DevolucaoCredito;
    db::Field& numero = d.fieldByName(QStringLiteral("NUMERO_CONTA"));
    // A number made of spaces counts as blank, which is accepted here; antesDeGravar is what
    // demands an account.
    if (numero.asString().trimmed().isEmpty()) {
        for (const char* c : kCamposConta)
            d.fieldByName(QLatin1String(c)).clear();
        numero.clear();
        return;
    }
    // The search is limited to the register's company, so the same number under another company
    // does not match.
    const auto conta = ContaCorrente::Le(numero.asString(), empresa_());
    if (!conta) {
        // The old account's fields are emptied before the refusal. Otherwise the row would keep
        // the previous SEQUENCIAL_CONTA_CORRENTE under a number that does not belong to it.
        for (const char* c : kCamposConta)
            d.fieldByName(QLatin1String(c)).clear();
        RecusaCredito(QStringLiteral("Número de Conta Corrente Inválido !"));
    }
    // Reached only with an account found: RecusaCredito ends in an abort and does not return, and
    // the dereferences here depend on that.
    d.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(conta->sequencial);
    d.fieldByName(QStringLiteral("CODIGO_BANCO")).setAsString(conta->codigoBanco);
    d.fieldByName(QStringLiteral("NOME_BANCO")).setAsString(conta->nomeBanco);
    d.fieldByName(QStringLiteral("CODIGO_AGENCIA")).setAsString(conta->codigoAgencia);
    d.fieldByName(QStringLiteral("NOME_AGENCIA")).setAsString(conta->nomeAgencia);
    numero.setAsString(conta->numero);
    d.fieldByName(QStringLiteral("NOME_CONTA")).setAsString(conta->nome);
}

void DadosDevolucao::VerificaEmpenho()
{
    db::DataSet& d = *Q_DevolucaoCredito;
    // The description is written into the row below, which needs a dataset in edit or insert;
    // while merely browsing there is nothing to check.
    if (!editando(d))
        return;
    const QVariant codigo = d.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value();
    std::unique_ptr<db::Params> empenho;
    if (!codigo.isNull())
        empenho = BuscaRegistro(QStringLiteral("SKORV_GER.EMPENHO"), QStringLiteral("ATIVO, TIPO_EMPENHO_FINANCEIRO, DESCRICAO"),
                                QStringLiteral("CODIGO_EMPENHO"), QString(), codigo);
    // The positions follow the column list of the search: 0 is ATIVO, 1 is
    // TIPO_EMPENHO_FINANCEIRO, 2 is DESCRICAO. The description is set before the refusals, so the
    // user also sees which inactive commitment was typed.
    d.fieldByName(QStringLiteral("DESCRICAO_EMPENHO")).setAsString(empenho ? empenho->at(2).asString() : QString());
    // A blank or unknown code just blanks the description and lets the user move on; the refusal
    // comes at the save.
    if (!empenho)
        return;
    const bool unificado = planoUnificado_();
    // Here a flag refuses only when it reads "0". The save is stricter and requires both flags to
    // equal 1.
    if (empenho->at(0).asString() == QLatin1String("0"))
        RecusaCredito(unificado ? QStringLiteral("Conta contábil desativada !!") : QStringLiteral("Empenho desativado !!"));
    if (empenho->at(1).asString() == QLatin1String("0"))
        RecusaCredito(unificado ? QStringLiteral("Conta contábil não ativada para Financeiro !!")
                                : QStringLiteral("Empenho não ativado para Financeiro !!"));
}

// Runs the checks in a fixed order and stops at the first refusal, so the user sees one message at
// a time. The cheap field checks come before the limit, which runs three sums.
void DadosDevolucao::antesDeGravar(db::DataSet& d)
{
    auto campo = [&](const char* nome) -> db::Field& { return d.fieldByName(QLatin1String(nome)); };
    if (campo("SEQUENCIAL_CONTA_CORRENTE").asFloat() == 0)
        RecusaCredito(QStringLiteral(" ATENÇÃO: A conta corrente deve ser informada!"));

    // An unknown history gets the same message as a credit one, since neither is of type "D".
    // Passing this test also means that the reserved-history check below receives a history that
    // exists.
    const HistoricoBancario historico = HistoricoBancario::Le(campo("CODIGO_HISTORICO").value());
    if (!historico.existe || historico.tipoEspecie != QLatin1String("D"))
        RecusaCredito(QStringLiteral("ATENÇÃO: Não é pemitido lançar uma Devolução de Crédito com Histórico Bancário "
                                     "do tipo \"CRÉDITO\" "));
    RecusaHistoricoReservado(historico);

    // An empty result means the species was not found, so it must be tested before its type is
    // read.
    const auto tipoEspecie = HistoricoBancario::TipoDaEspecie(campo("CODIGO_ESPECIE_MOVIMENTO").value());
    if (!tipoEspecie)
        RecusaCredito(QStringLiteral("Espécie inválida !"));
    if (*tipoEspecie != QLatin1String("D"))
        RecusaCredito(QStringLiteral("ATENÇÃO: Não é pemitido lançar crédito indefinido com espécie do tipo "
                                     "\"CRÉDITO\" !"));

    const bool unificado = planoUnificado_();
    if (campo("CODIGO_EMPENHO").isNull())
        RecusaCredito(unificado ? QStringLiteral("É necessário informar a conta contábil !")
                                : QStringLiteral("É necessário informar o empenho !"));
    // COUNT returns a row even when nothing matches, so the test below looks at QTDE and not at an
    // empty result.
    db::Query valido;
    valido.setSql({QStringLiteral("SELECT /*PRG # 6359*/ COUNT(1) QTDE FROM SKORV_GER.EMPENHO E"),
                   QStringLiteral(" WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO"),
                   QStringLiteral("   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1")});
    // With the unified plan the code must also be the number of a ledger account that has no
    // children and belongs to the company, or to a company that has it as a branch.
    if (unificado)
        valido.addSql(QStringLiteral("   AND EXISTS (SELECT 1 FROM SKORV_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = E.CODIGO_EMPENHO"
                                     " AND SKORV_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 AND ")
                      + DadosIdentificacao::CondicaoContaDaEmpresa(QStringLiteral("CC")) + u')');
    valido.paramByName(QStringLiteral("CODIGO_EMPENHO")).setAsString(campo("CODIGO_EMPENHO").asString());
    // The CODIGO_EMPRESA parameter comes with the text added above, so it is bound under the same
    // condition.
    if (unificado)
        valido.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa_().toDouble());
    valido.open();
    if (valido.fieldByName(QStringLiteral("QTDE")).asInteger() == 0)
        RecusaCredito(unificado ? QStringLiteral("Conta Contábil inválida, não pertencente a empresa, não está ativa ou "
                                                 "não visível no módulo Financeiro! É necessário configurá-la no "
                                                 "cadastro de Plano de Contas! ")
                                : QStringLiteral("Empenho inválido, não está ativo ou não visível no módulo Financeiro!  "));

    // A new return is not in the stored sums yet, so its value is passed on top. With a credit of
    // 100, titles of 60 and earlier returns of 30, a return of 20 makes 110 and is refused.
    identificacao_->VerificaLimite(campo("VALOR").asFloat());
}

// Finishes a post that passed the checks. It opens no transaction of its own, so keeping movement
// and link together on a failure is up to the save that surrounds it.
void DadosDevolucao::depoisDeGravar(db::DataSet& d)
{
    // The movement goes first, so that the link never names a movement that has not been inserted.
    d.applyUpdates();
    db::Query link;
    link.setSql({QStringLiteral("INSERT INTO /*PRG # 6359*/ SKORV_FIN.CREDITO_IDENTIFICADO_DEVOLUCAO (ID_CREDITO_IDENTIFICADO_DEV,"),
                 QStringLiteral("       ID_CREDITO_INDEFINIDO, SEQUENCIAL_MOVIMENTO_BANCARIO, NOMINAL)"),
                 QStringLiteral("VALUES (:ID_CREDITO_IDENTIFICADO_DEV, :ID_CREDITO_INDEFINIDO, :SEQUENCIAL_MOVIMENTO_BANCARIO, :NOMINAL)")});
    auto& p = link.params();
    p.byName(QStringLiteral("ID_CREDITO_IDENTIFICADO_DEV"))
        .setAsFloat(d.fieldByName(QStringLiteral("ID_CREDITO_IDENTIFICADO_DEV")).asFloat());
    p.byName(QStringLiteral("ID_CREDITO_INDEFINIDO")).setAsFloat(d.fieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).asFloat());
    p.byName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))
        .setAsFloat(d.fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).asFloat());
    p.byName(QStringLiteral("NOMINAL")).setAsString(d.fieldByName(QStringLiteral("NOMINAL")).asString());
    link.execSql();
    // Reached only when both inserts succeeded; if the link fails, its exception skips this and
    // the listener below.
    d.commitUpdates();
    // The callback is optional, and calling an empty std::function would throw.
    if (AoGravar)
        AoGravar();
}
