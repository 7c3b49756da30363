/*
 * Prints bank slips for the rows of a dataset, one page per title, and stores the bank number
 * given to each title once the user has confirmed the printing. The public functions differ only
 * in the MembroBoleto they pass, which supplies the page settings, the layout items and whether an
 * invoice line is wanted. imprimeBoletos does the shared work, collecting pairs of title and
 * number as it prints, and gravaNumeros writes them afterwards in one transaction.
 */
#include "printing/U_Imprime_Boletos_Nota_Saida.h"

#include "frame/U_SKORV.h"
#include "platform/db/database.h"
#include "platform/db/transactionscope.h"
#include "platform/db/query.h"
#include "printing/LeiautesBoletoNotaSaida.h"

#include <QVector>
#include <utility>

namespace {

// "Nota Fiscal: " and the second observation of each observation row of the
// title, joined by "/"; empty without a cooperative code or without rows.
QString linhaNotaFiscal(double sequencial)
{
    // A setting that is missing or not numeric converts to 0 and so gives no line.
    if (ValorConfiguracao(QStringLiteral("CODIGO_COOPERATIVA")).toDouble() <= 0)
        return {};
    skorv::db::Query q;
    q.setSql({QStringLiteral("Select Observacao2 from Skorv_Fin.Titulo_Receber_Observacao "),
              QStringLiteral(" where sequencial_titulo_receber = :seq "),
              QStringLiteral(" order by id_titulo_receber_observacao ")});
    q.paramByName(QStringLiteral("seq")).setAsInteger(qint64(sequencial));
    q.open();
    if (q.isEmpty())
        return {};
    QStringList notas;
    for (q.first(); !q.eof(); q.next())
        notas << q.fieldByName(QStringLiteral("Observacao2")).asString();
    return QStringLiteral("Nota Fiscal: ") + notas.join(u'/');
}

// The numbers of a run, stored together and committed once: the host
// relies on that commit for its own pending work as well.
void gravaNumeros(const QVector<std::pair<double, double>>& numeros)
{
    // With nothing to store, the host's pending work is not committed either.
    if (numeros.isEmpty())
        return;
    skorv::db::Query q;
    q.setSql({QStringLiteral("update SKORV_FIN.TITULO_RECEBER"),
              QStringLiteral("set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'"),
              QStringLiteral("where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber")});
    skorv::db::Database* base = q.database();
    // The scope covers the whole loop, so a failure on one title leaves no number of the run
    // stored.
    skorv::db::TransactionScope transacao(base);
    for (const auto& [sequencial, numero] : numeros) {
        q.paramByName(QStringLiteral("numero_titulo_banco")).setAsFloat(numero);
        q.paramByName(QStringLiteral("sequencial_titulo_receber")).setAsFloat(sequencial);
        q.execSql();
    }
    transacao.commit();
    // The commit also ends the work pending on the host's connection, as the
    // host expects of these exports; a failure above undid only the numbers.
    if (base && base->inTransaction())
        base->commit();
}

void imprimeBoletos(const MembroBoleto& membro, skorv::db::DataSet& dados, TRDprint& impressora)
{
    dados.open();
    // The first row supplies the starting number and later slips count up from it: 500, 501, 502.
    // An empty dataset gives 0, which is then never used.
    double N = dados.isEmpty() ? 0 : dados.fieldByName(QStringLiteral("numero_primeiro_boleto")).asFloat();
    dados.first();
    // Without page settings the printer component keeps the ones it has; lpp is optional even when
    // the others are given.
    if (membro.pagina) {
        impressora.TamanhoQteLinhas = membro.pagina->linhas;
        impressora.TamanhoQteColunas = membro.pagina->colunas;
        impressora.FonteTamanhoPadrao = membro.pagina->fonte;
        if (membro.pagina->lpp)
            impressora.TamanhoQteLPP = *membro.pagina->lpp;
    }
    impressora.Abrir();
    QVector<std::pair<double, double>> numeros;
    bool confirmado = false;
    try {
        while (!dados.eof()) {
            const double sequencial = dados.fieldByName(QStringLiteral("sequencial_titulo_receber")).asFloat();
            const LinhaBoleto linha{dados, N, membro.notaFiscal ? linhaNotaFiscal(sequencial) : QString()};
            ImprimeLeiaute(impressora, membro.itens, linha);
            // Only collected here, because the user's answer comes after the last page.
            numeros.append({sequencial, N});
            dados.next();
            N += 1;
            // Checked after moving on, so a new page starts only when another slip follows and no
            // blank page ends the document.
            if (!dados.eof())
                impressora.Novapagina();
        }
        confirmado = impressora.Setup();
        impressora.Fechar();
    } catch (...) {
        impressora.Cancelar();
        throw;
    }
    // A declined set-up leaves the titles' numbers and SITUACAO unchanged.
    if (confirmado)
        gravaNumeros(numeros);
}

} // namespace

// Both levels of each pointer must be valid; the dataset is opened by imprimeBoletos and left
// open.
void ImprimeBoletosNotaSaidaBancoDoBrasil(skorv::db::DataSet** dados, TRDprint** impressora)
{
    imprimeBoletos(BoletoBancoDoBrasil(), **dados, **impressora);
}

void ImprimeBoletosNotaSaidaBradesco(skorv::db::DataSet** dados, TRDprint** impressora)
{
    imprimeBoletos(BoletoBradesco(), **dados, **impressora);
}

void ImprimeBoletosNotaSaidaCredinosp(skorv::db::DataSet** dados, TRDprint** impressora)
{
    imprimeBoletos(BoletoCredinosp(), **dados, **impressora);
}

void ImprimeBoletosNotaSaidaReal(skorv::db::DataSet** dados, TRDprint** impressora)
{
    imprimeBoletos(BoletoReal(), **dados, **impressora);
}

void ImpressaoBoletoMolvera(skorv::db::DataSet** dados, TRDprint** impressora)
{
    imprimeBoletos(BoletoMolvera(), **dados, **impressora);
}
