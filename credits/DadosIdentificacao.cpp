/*
 * Works out how much of a credit is already accounted for by titles, cheques and returns, and
 * holds that sum against the credit's value. CalculaTotais refreshes the three sum queries and
 * leaves them open; the limit checks go through it, and AtualizaDataIdentificacao reuses the open
 * results to set or clear the identification date. All of them act on the current row of the
 * shared credit dataset, so that row must be the intended credit before a call. The remaining
 * methods fetch a credit's movement, check an item's ledger accounts and read company parameters.
 */
#include "credits/DadosIdentificacao.h"

#include "credits/HistoricoBancario.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/db/query.h"
#include "platform/ui/messages.h"

using namespace skorv;

namespace {

// Only prepares the query; each user binds the parameters and opens it. Q_ValidaConta is built
// here too, although it returns an account and not a sum.
db::Query* consultaTotal(QObject* dono, const QString& nome, const QStringList& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(nome);
    q->setSql(sql);
    return q;
}

// A query not yet opened counts as 0, which cannot be told from a real sum of 0.
// AtualizaDataIdentificacao therefore makes sure that all three are open first.
double total(db::Query* q)
{
    return q->active() && !q->isEmpty() ? q->fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat() : 0;
}

bool editando(db::DataSet& ds)
{
    return ds.state() == db::DataSet::State::Edit || ds.state() == db::DataSet::State::Insert;
}

// One ledger account of an item: the field with the typed number, the field that receives the
// account's key, and the wording for the messages, as in "A conta desconto 1 não está ativa !".
struct ContaItem {
    const char* numero;
    const char* codigo;
    const char* nome;
};

const ContaItem kContasItem[] = {
    {"CONTA_CA1", "CONTA_ACRESCIMO1", "acréscimo 1"},
    {"CONTA_CA2", "CONTA_ACRESCIMO2", "acréscimo 2"},
    {"CONTA_CD1", "CONTA_DESCONTO1", "desconto 1"},
    {"CONTA_CD2", "CONTA_DESCONTO2", "desconto 2"},
};

} // namespace

DadosIdentificacao::DadosIdentificacao(QObject* dono, db::DataSet* credito, std::function<QVariant()> empresa)
    : credito_(credito), empresa_(std::move(empresa))
{
    // A title counts only when a CREDITO_IDENTIFICADO row points to its receipt; others on the
    // same movement are left out. NVL turns the null sum of no rows into 0.
    Q_Total = consultaTotal(dono, QStringLiteral("Q_Total"),
                            {QStringLiteral("SELECT /*PRG # 6359*/ NVL(SUM(RT.VALOR_LIQUIDO), 0) VALOR_TOTAL"),
                             QStringLiteral("  FROM SKORV_FIN.RECEBIMENTO_TITULO RT"),
                             QStringLiteral(" WHERE RT.SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO"),
                             QStringLiteral("   AND EXISTS (SELECT 1 FROM SKORV_FIN.CREDITO_IDENTIFICADO CI"),
                             QStringLiteral("                WHERE CI.ID_RECEBIMENTO_TITULO = RT.ID_RECEBIMENTO_TITULO)")});
    Q_Total_Cheque = consultaTotal(dono, QStringLiteral("Q_Total_Cheque"),
                                   {QStringLiteral("SELECT /*PRG # 6359*/ NVL(SUM(VALOR_LIQUIDO), 0) VALOR_TOTAL"),
                                    QStringLiteral("  FROM SKORV_FIN.MOVIMENTO_CHEQUE_PRE"),
                                    QStringLiteral(" WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO")});
    // Returns are found by the credit's id and not by its movement, because each return has a
    // movement of its own.
    Q_Total_Devolucao = consultaTotal(dono, QStringLiteral("Q_Total_Devolucao"),
                                      {QStringLiteral("SELECT /*PRG # 6359*/ NVL(SUM(MB.VALOR), 0) VALOR_TOTAL"),
                                       QStringLiteral("  FROM SKORV_FIN.CREDITO_IDENTIFICADO_DEVOLUCAO D"),
                                       QStringLiteral("  JOIN SKORV_FIN.MOVIMENTO_BANCARIO MB"),
                                       QStringLiteral("    ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = D.SEQUENCIAL_MOVIMENTO_BANCARIO"),
                                       QStringLiteral(" WHERE D.ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO")});
    // Inactive accounts and those with children are not filtered out, so ValidaContasItem can tell
    // the user which rule failed.
    Q_ValidaConta = consultaTotal(dono, QStringLiteral("Q_ValidaConta"),
                                  {QStringLiteral("SELECT /*PRG # 6359*/ CC.CODIGO_CONTA_CONTABIL, CC.ATIVA,"),
                                   QStringLiteral("       SKORV_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) POSSUI_FILHOS"),
                                   QStringLiteral("  FROM SKORV_FIS.CONTA_CONTABIL CC"),
                                   QStringLiteral(" WHERE CC.CONTA = :NUMERO_CONTA"),
                                   QStringLiteral("   AND ") + CondicaoContaDaEmpresa(QStringLiteral("CC"))});
}

// Accepts the company's own accounts and those of a company that has it as a branch: if 5 is a
// branch of 1, accounts of 1 and 5 both pass for 5. The caller must bind CODIGO_EMPRESA, and the
// alias enters the SQL text as it is.
QString DadosIdentificacao::CondicaoContaDaEmpresa(const QString& alias)
{
    return QStringLiteral("(%1.CODIGO_EMPRESA = :CODIGO_EMPRESA OR %1.CODIGO_EMPRESA IN"
                          " (SELECT F.CODIGO_EMPRESA FROM SKORV_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))")
        .arg(alias);
}

// The argument is an amount not stored yet, or 0 for the stored state alone. With a credit of
// 1000, titles of 600, cheques of 150, returns of 50 and an argument of 100, the total is 900 and
// the callback receives the 100 still open. That remainder is negative when the limit is passed.
double DadosIdentificacao::CalculaTotais(double valor)
{
    // Reset first, so that a query that fails below does not leave the previous credit's total
    // behind.
    ValorTotal = 0;
    const double movimento = credito_->fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).asFloat();
    for (db::Query* q : {Q_Total, Q_Total_Cheque}) {
        q->close();
        q->paramByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).setAsFloat(movimento);
        q->open();
    }
    Q_Total_Devolucao->close();
    Q_Total_Devolucao->paramByName(QStringLiteral("ID_CREDITO_INDEFINIDO"))
        .setAsFloat(credito_->fieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).asFloat());
    Q_Total_Devolucao->open();
    ValorTotal = valor + total(Q_Total) + total(Q_Total_Cheque) + total(Q_Total_Devolucao);
    if (AoCalcularTotais)
        AoCalcularTotais(credito_->fieldByName(QStringLiteral("VALOR")).asFloat() - ValorTotal);
    return ValorTotal;
}

// Adding doubles can leave a tiny residue: 0.1 + 0.2 is slightly more than 0.3. A total above the
// credit counts as excess only if the two also differ when written as text.
bool DadosIdentificacao::ExcedeLimite(double total, double valorCredito)
{
    return total > valorCredito && fmt::floatToStr(total) != fmt::floatToStr(valorCredito);
}

// Besides answering, this shows the error box and leaves ValorTotal with the refused amount in it,
// so a caller that gives the amount up must calculate again, as VerificaLimite does.
bool DadosIdentificacao::ExcedeValorCredito(double valor)
{
    const double t = CalculaTotais(valor);
    if (!ExcedeLimite(t, credito_->fieldByName(QStringLiteral("VALOR")).asFloat()))
        return false;
    ui::MessageDlg(QStringLiteral("ATENÇÃO: O Total líquido dos (Títulos, Cheques e Devoluções Créditos) ultrapassam o "
                                  "valor do crédito!"),
                   ui::MsgDlgType::Error, ui::mbOK);
    return true;
}

void DadosIdentificacao::VerificaLimite(double valor)
{
    if (!ExcedeValorCredito(valor))
        return;
    // Takes the refused amount back out of the total and of the remainder given to the callback,
    // before the silent abort leaves the method. The user has already seen the message.
    CalculaTotais(0);
    Abort();
}

// Open sums are used as they stand, so after titles, cheques or returns change, CalculaTotais must
// run before this. With a credit of 500, titles of 300 and cheques of 200 set the date; once the
// cheques are gone and the sums refreshed, it is cleared.
void DadosIdentificacao::AtualizaDataIdentificacao()
{
    if (!Q_Total->active() || !Q_Total_Cheque->active() || !Q_Total_Devolucao->active())
        CalculaTotais(0);
    // Both sides are compared as text with two decimals, so differences below a cent do not count:
    // 99.999 and 100 both read as 100.00.
    const QString a = fmt::formatFloat(QStringLiteral(",0.00"), total(Q_Total) + total(Q_Total_Cheque)
                                                                    + total(Q_Total_Devolucao));
    const QString b = fmt::formatFloat(QStringLiteral(",0.00"), credito_->fieldByName(QStringLiteral("VALOR")).asFloat());
    // A credit that has a return movement counts as identified whatever the sums say.
    const bool devolvido = !credito_->fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_DEVOLUCAO")).isNull();
    db::Field& data = credito_->fieldByName(QStringLiteral("DATA_IDENTIFICACAO"));
    db::Query q;
    if (a != b && !devolvido) {
        q.setSql({QStringLiteral("UPDATE /*PRG # 6359*/ SKORV_FIN.CREDITO_INDEFINIDO"),
                  QStringLiteral("   SET DATA_IDENTIFICACAO = NULL"),
                  QStringLiteral(" WHERE ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO")});
    } else if (data.isNull()) {
        // Only a missing date is filled in; a credit that already has one keeps it, through the
        // return below.
        q.setSql({QStringLiteral("UPDATE /*PRG # 6359*/ SKORV_FIN.CREDITO_INDEFINIDO"),
                  QStringLiteral("   SET DATA_IDENTIFICACAO = TRUNC(SYSDATE())"),
                  QStringLiteral(" WHERE ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO")});
    } else {
        return;
    }
    q.paramByName(QStringLiteral("ID_CREDITO_INDEFINIDO"))
        .setAsFloat(credito_->fieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).asFloat());
    q.execSql();
    // The table is already up to date here. The row in memory follows only if it is being edited,
    // so that a later post does not write the old date back.
    if (!editando(*credito_))
        return;
    if (a != b && !devolvido)
        data.clear();
    else
        data.setAsDateTime(QDateTime(DataServidor().date(), QTime(0, 0)));
}

QVariant DadosIdentificacao::MovimentoDoCredito(const QVariant& idCredito)
{
    return BuscaValor(QStringLiteral("SKORV_FIN.CREDITO_INDEFINIDO CI"), QStringLiteral("ci.sequencial_movimento_bancario"),
                      QStringLiteral("CI.ID_CREDITO_INDEFINIDO"), QString(), idCredito);
}

// Brings in a movement that the table has but the loaded row lacks. When one is found, the dataset
// is left in edit with the value set and not posted.
void DadosIdentificacao::AtualizaMovimentoCredito()
{
    if (!credito_->fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).isNull())
        return;
    // Kept before anything else, because the cancel and reopening below lose the current row and
    // the id is needed to find it again.
    const QVariant id = credito_->fieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).value();
    if (!editando(*credito_))
        credito_->edit();
    const QVariant movimento = MovimentoDoCredito(id);
    credito_->fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).setValue(movimento);
    if (!movimento.isNull())
        return;
    // The table has no movement either, so the edit is dropped and the list read again on the same
    // credit.
    credito_->cancel();
    credito_->close();
    credito_->open();
    credito_->locate(QStringLiteral("ID_CREDITO_INDEFINIDO"), id);
}

// Turns the four typed account numbers into account keys. The item must be in edit or insert, and
// a refusal stops the loop with the keys of the earlier accounts already set.
void DadosIdentificacao::ValidaContasItem(db::DataSet& item)
{
    for (const ContaItem& c : kContasItem) {
        db::Field& numero = item.fieldByName(QLatin1String(c.numero));
        db::Field& codigo = item.fieldByName(QLatin1String(c.codigo));
        // A number of "0" means no account, just as null does, and the key is cleared so that none
        // remains from an earlier number.
        if (numero.isNull() || numero.asString() == QLatin1String("0")) {
            codigo.clear();
            continue;
        }
        Q_ValidaConta->close();
        Q_ValidaConta->paramByName(QStringLiteral("NUMERO_CONTA")).setAsString(numero.asString());
        Q_ValidaConta->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa_().toDouble());
        Q_ValidaConta->open();
        // Tested before the active flag, so an account that has children is refused for that
        // reason even when it is inactive too.
        if (!Q_ValidaConta->isEmpty() && Q_ValidaConta->fieldByName(QStringLiteral("POSSUI_FILHOS")).asInteger() > 0)
            RecusaCredito(QStringLiteral("A conta %1 não é do último nível !").arg(QString::fromUtf8(c.nome)));
        // An account not found for the company gets the same message as an inactive one.
        if (Q_ValidaConta->isEmpty() || Q_ValidaConta->fieldByName(QStringLiteral("ATIVA")).asInteger() == 0)
            RecusaCredito(QStringLiteral("A conta %1 não está ativa !").arg(QString::fromUtf8(c.nome)));
        codigo.setValue(Q_ValidaConta->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
    }
}

bool DadosIdentificacao::ControleFinanceiroExportacao(const QVariant& idOrdemPagamentoItem, const QVariant& empresa)
{
    // A null id or company converts to 0 and so answers false without a query.
    if (idOrdemPagamentoItem.toDouble() <= 0 || empresa.toDouble() <= 0)
        return false;
    const QVariant ativa = BuscaValor(QStringLiteral("SKORV_VEN.PARAMETRO_EXPORTACAO"),
                                      QStringLiteral("ATIVA_CONTROLE_FINANCEIRO_OP"), QStringLiteral("CODIGO_EMPRESA"),
                                      QString(), empresa);
    // A company with no parameter value gives 0 here, which leaves the control off.
    return ativa.toInt() == 1;
}

QString DadosIdentificacao::OrigemDataIdentificacao(const QVariant& empresa)
{
    // With no value for the company the result is an empty string, which the caller has to expect.
    return BuscaValor(QStringLiteral("SKORV_FIN.PARAMETROS"), QStringLiteral("DATA_IDENTIFICACAO_CI"),
                      QStringLiteral("CODIGO_EMPRESA"), QString(), empresa)
        .toString();
}
