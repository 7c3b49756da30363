/*
 * Runs the boleto and duplicata exports the way the host would. Each runner turns its command-line
 * arguments into numeric keys, attaches the host's connection, fills the objects the export
 * expects, calls it through a raw function pointer and prints a record count. Wrong arguments
 * return 2 before the database is touched; success returns 0. The duplicata runner also passes its
 * keys through the table SKORV.CLAUSULA_IN, inside a transaction, and changes the current
 * directory while the export runs. Printer set-up is answered in code, so no one has to confirm
 * it.
 */
#include "host/impressao_host.h"

#include "frame/Extenso.h"
#include "host/host_run.h"
#include "host/resposta_host.h"
#include "hostapi/TBoletoNotaSaida.h"
#include "hostapi/TImpressaoDuplicata.h"
#include "platform/db/database.h"
#include "platform/db/memdataset.h"
#include "platform/db/query.h"

#include <QDir>
#include <QStringList>

namespace {

// The boleto rows of the titles, as the host's invoice print screen reads them.
const char* const kSqlBoletos = R"(SELECT tr.sequencial_titulo_receber, tr.data_vencimento, tr.data_emissao, tr.numero_titulo,
       tr.valor, ROUND(tr.valor * 0.0033, 2) AS mora_diaria, 0.0033 AS mora, e.cnpj,
       concat(cli.razao_social, ', ', cli.cgc) AS nome_cgc_cliente, cli.razao_social, cli.cgc AS cnpj_cliente,
       COALESCE(concat(cli.endereco_cobranca, ' ', cli.numero_cobranca), concat(cli.endereco, ' ', cli.numero)) AS endereco,
       COALESCE(cli.bairro_cobranca, cli.bairro) AS bairro, COALESCE(cli.cep_cobranca, cli.cep) AS cep,
       COALESCE(cli.cidade_cobranca, cli.cidade) AS cidade, COALESCE(cli.uf_cobranca, cli.uf) AS uf,
       CAST(tr.codigo_cliente AS varchar) AS codigo_cliente, CAST(tr.codigo_representante AS varchar) AS codigo_representante,
       concat(tr.codigo_cliente, '/', tr.codigo_representante) AS codigo_cliente_representante,
       tr.desconto AS valor_desconto, tr.data_desconto, ec.valor_minimo_boleto, ec.taxa_adicional,
       ec.observacao AS observacao_especie
  FROM skorv_fin.titulo_receber tr
  JOIN skorv_fin.cliente cli ON cli.codigo_cliente = tr.codigo_cliente
  LEFT JOIN skorv_fis.empresa e ON e.codigo_empresa = tr.codigo_empresa
  LEFT JOIN skorv_fin.especie_cobranca ec ON ec.id_especie_cobranca = tr.id_especie_cobranca
 WHERE tr.sequencial_titulo_receber = ANY(CAST(:titulos AS numeric[]))
 ORDER BY array_position(CAST(:titulos AS numeric[]), tr.sequencial_titulo_receber))";

// The host's duplicata SQL: the titles of the invoices, invoices under nf;
// it ends inside its WHERE clause.
const char* const kSqlDuplicata = R"(select tr.data_emissao, nf.nota_saida, tr.valor, tr.numero_titulo, tr.data_vencimento,
       cli.razao_social, concat(cli.endereco, ' ', cli.numero) endereco, cli.cidade descricao, cli.uf, cli.cep,
       cli.cgc, cli.inscricao_estadual, tr.sequencial_titulo_receber
  from skorv_mat.nota_saida nf
  join skorv_fin.relacionamento_titulo_receber rt on rt.sequencial_nota_saida = nf.sequencial_nota_saida
  join skorv_fin.titulo_receber tr on tr.sequencial_titulo_receber = rt.sequencial_titulo_receber
  join skorv_fin.cliente cli on cli.codigo_cliente = tr.codigo_cliente
 where tr.data_baixa is null)";

// Shipments: the titles of the invoices of the same shipment as the
// invoice selected, whichever of them carries the titles.
const char* const kSqlDuplicataAlternativa = R"(select tr.data_emissao, nr.nota_saida, tr.valor, tr.numero_titulo, tr.data_vencimento,
       cli.razao_social, concat(cli.endereco, ' ', cli.numero) endereco, cli.cidade descricao, cli.uf, cli.cep,
       cli.cgc, cli.inscricao_estadual, tr.sequencial_titulo_receber
  from skorv_mat.nota_saida nf
  join skorv_mat.nota_saida nr on nr.sequencial_romaneio = nf.sequencial_romaneio
  join skorv_fin.relacionamento_titulo_receber rt on rt.sequencial_nota_saida = nr.sequencial_nota_saida
  join skorv_fin.titulo_receber tr on tr.sequencial_titulo_receber = rt.sequencial_titulo_receber
  join skorv_fin.cliente cli on cli.codigo_cliente = tr.codigo_cliente
 where tr.data_baixa is null)";

// Writes the keys as a PostgreSQL array literal: 12 and 345 become {12,345}, and an empty list
// becomes {}, which matches no row under = ANY. The fixed format without decimals matters for long
// keys: QString::number's default would turn 1234567 into 1.23457e+06 and lose digits.
QString listaNumerica(const QList<double>& valores)
{
    QStringList t;
    for (double v : valores)
        t << QString::number(v, 'f', 0);
    return u'{' + t.join(u',') + u'}';
}

// Converts the whole list even after a bad argument, which leaves a 0 in its place: "10 x 20"
// gives 10, 0, 20 with ok false, so the result is usable only when ok is true. No arguments at all
// gives an empty list with ok true; callers that need keys must check the size themselves.
QList<double> numeros(const QStringList& argumentos, bool& ok)
{
    QList<double> r;
    ok = true;
    for (const QString& a : argumentos) {
        bool n = false;
        r << a.toDouble(&n);
        ok = ok && n;
    }
    return r;
}

void confirmaSemPerguntar(TRDprint& impressora)
{
    impressora.OnSetup = [](TRDprint&) { return true; };
}

} // namespace

// The query names no database, so one must be attached before this is called, as runBoletoExport
// does.
void CarregaBoletosNotaSaida(skorv::db::MemDataSet& dados, double primeiroBoleto, const QList<double>& titulos)
{
    TBoletoNotaSaida::CriaCampos(dados);
    skorv::db::Query q;
    q.setSqlText(QString::fromUtf8(kSqlBoletos));
    // The rows follow the order of this list, not that of the table: keys 30, 10, 20 come out as
    // 30, 10, 20. An unknown key simply yields no row, and a repeated one is not fetched again.
    q.paramByName(QStringLiteral("titulos")).setAsString(listaNumerica(titulos));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        auto texto = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString(); };
        auto numero = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asFloat(); };
        auto data = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asDateTime(); };
        // A new object for each row, so no value is carried over from the previous title.
        TBoletoNotaSaida r;
        // The same first number goes into each row; it is not counted up here.
        r.numero_primeiro_boleto = primeiroBoleto;
        r.sequencial_titulo_receber = numero("sequencial_titulo_receber");
        r.DATA_VENCIMENTO = data("data_vencimento");
        r.DATA_EMISSAO = data("data_emissao");
        r.NUMERO_TITULO = texto("numero_titulo");
        r.VALOR = numero("valor");
        // Already rounded to cents by the SQL: a title of 1000.00 at 0.0033 gives 3.30 a day.
        r.MORA_DIARIA = numero("mora_diaria");
        r.MORA = numero("mora");
        r.CNPJ = texto("cnpj");
        r.NOME_CGC_CLIENTE = texto("nome_cgc_cliente");
        r.RAZAO_SOCIAL = texto("razao_social");
        r.CNPJ_CLIENTE = texto("cnpj_cliente");
        r.ENDERECO = texto("endereco");
        r.BAIRRO = texto("bairro");
        r.CEP = texto("cep");
        r.CIDADE = texto("cidade");
        r.UF = texto("uf");
        r.CODIGO_CLIENTE = texto("codigo_cliente");
        r.CODIGO_REPRESENTANTE = texto("codigo_representante");
        r.CODIGO_CLIENTE_REPRESENTANTE = texto("codigo_cliente_representante");
        r.VALOR_DESCONTO = numero("valor_desconto");
        r.DATA_DESCONTO = data("data_desconto");
        r.VALOR_MINIMO_BOLETO = numero("valor_minimo_boleto");
        r.TAXA_ADICIONAL = numero("taxa_adicional");
        r.observacao_especie = texto("observacao_especie");
        r.Acrescenta(dados);
    }
    // Appending leaves the data set on its last row; the export receives it back at the first.
    dados.first();
}

// Fills the screen object the duplicata export reads. It keeps the extenso pointer, so that object
// must outlive the screen.
void PreparaTelaDuplicata(TImpressaoDuplicata& tela, QObject* extenso, const QList<double>& notas)
{
    tela.SQLDuplicata = QString::fromUtf8(kSqlDuplicata);
    tela.DuplicataAlternativa.setSqlText(QString::fromUtf8(kSqlDuplicataAlternativa));
    tela.VerificaRomaneio.setSql({QStringLiteral("select count(*) QUANTIDADE from skorv_mat.nota_saida"),
                                  QStringLiteral(" where sequencial_romaneio = :SEQUENCIAL_ROMANEIO")});
    // The old definitions are cleared first so that the two fields are not defined twice; they
    // must exist before createDataSet builds the set from them.
    tela.ListaNotas.clearFieldDefs();
    tela.ListaNotas.addFieldDef(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), skorv::db::FieldType::Float);
    tela.ListaNotas.addFieldDef(QStringLiteral("SEQUENCIAL_ROMANEIO"), skorv::db::FieldType::Float);
    tela.ListaNotas.createDataSet();
    skorv::db::Query q;
    q.setSql({QStringLiteral("select sequencial_nota_saida, sequencial_romaneio from skorv_mat.nota_saida"),
              QStringLiteral(" where sequencial_nota_saida = ANY(CAST(:notas AS numeric[]))"),
              QStringLiteral(" order by nota_saida")});
    // Invoices come in order of nota_saida, not in the order of the arguments. With an empty list
    // ListaNotas is still created, but has no rows.
    q.paramByName(QStringLiteral("notas")).setAsString(listaNumerica(notas));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        tela.ListaNotas.append();
        tela.ListaNotas.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
            .setValue(q.fieldByName(QStringLiteral("sequencial_nota_saida")).value());
        tela.ListaNotas.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            .setValue(q.fieldByName(QStringLiteral("sequencial_romaneio")).value());
        tela.ListaNotas.post();
    }
    tela.ListaNotas.first();
    tela.Extenso1 = extenso;
    tela.ImpressoraDuplicata.TamanhoQteLinhas = 66;
    tela.ImpressoraDuplicata.TamanhoQteColunas = 80;
    confirmaSemPerguntar(tela.ImpressoraDuplicata);
}

int runBoletoExport(const HostRun& run, void* exportSymbol)
{
    QTextStream& out = *run.out;
    bool ok = false;
    const QList<double> argumentos = numeros(run.args, ok);
    // At least two numbers are needed: with 5001 30 10, the first boleto is 5001 and the titles
    // are 30 and 10.
    if (!ok || argumentos.size() < 2) {
        out << "boletos: informe depois de \"--\" o número do primeiro boleto e as chaves dos títulos\n";
        return 2;
    }
    skorv::db::Database dataBase(QStringLiteral("Data_Base"));
    dataBase.attach(run.conn);
    skorv::db::MemDataSet dados;
    CarregaBoletosNotaSaida(dados, argumentos.first(), argumentos.mid(1));
    TRDprint impressora;
    confirmaSemPerguntar(impressora);
    // The export takes the address of a pointer variable, hence these two variables. The cast
    // below must match the export's real signature, since the compiler cannot check it.
    skorv::db::DataSet* variavelDados = &dados;
    TRDprint* variavelImpressora = &impressora;
    reinterpret_cast<void (*)(skorv::db::DataSet**, TRDprint**)>(exportSymbol)(&variavelDados, &variavelImpressora);
    out << "Boletos: " << dados.recordCount() << "\n";
    dataBase.detach();
    return 0;
}

int runDuplicataExport(const HostRun& run, void* exportSymbol)
{
    QTextStream& out = *run.out;
    bool ok = false;
    const QList<double> chaves = numeros(run.args, ok);
    // Unlike the boleto runner, this one accepts an empty list of keys.
    if (!ok) {
        out << "duplicatas: informe depois de \"--\" as chaves a imprimir\n";
        return 2;
    }
    // The name's ending decides two things: the keys are stored in CLAUSULA_IN under 2 instead of
    // 0, and ListaNotas is left empty.
    const bool tremadina = run.exportName.endsWith(QStringLiteral("tremadina"));
    skorv::db::Database dataBase(QStringLiteral("Data_Base"));
    dataBase.attach(run.conn);
    // The current directory belongs to the whole process, so it is remembered here and put back on
    // both the normal and the failure path. Files the export writes under relative names land in
    // outputDir.
    const QString pastaAnterior = QDir::currentPath();
    QDir::setCurrent(run.outputDir);
    // Begun before the key table is changed, so that a failing export also undoes the new
    // selection.
    dataBase.startTransaction();
    try {
        skorv::db::Query selecao;
        // Keys left from an earlier run under the same chave would otherwise be selected again.
        selecao.setSql({QStringLiteral("DELETE FROM SKORV.CLAUSULA_IN WHERE CHAVE = :chave")});
        selecao.paramByName(QStringLiteral("chave")).setAsInteger(tremadina ? 2 : 0);
        selecao.execSql();
        // UNNEST makes one row per key: keys 7 and 9 under chave 0 are stored as (0, 7) and (0,
        // 9).
        selecao.setSql({QStringLiteral("INSERT INTO SKORV.CLAUSULA_IN (CHAVE, NUMERO) "
                                       "SELECT :chave, UNNEST(CAST(:numeros AS numeric[]))")});
        selecao.paramByName(QStringLiteral("numeros")).setAsString(listaNumerica(chaves));
        selecao.execSql();

        // Declared before tela and therefore destroyed after it, as tela holds a pointer to it.
        TExtenso extenso;
        TImpressaoDuplicata tela;
        PreparaTelaDuplicata(tela, &extenso, tremadina ? QList<double>() : chaves);
        TImpressaoDuplicata* variavel = &tela;
        RespostaAutomatica resposta(out);
        reinterpret_cast<void (*)(TImpressaoDuplicata**)>(exportSymbol)(&variavel);
        dataBase.commit();
        out << "Duplicatas: " << tela.Q_Impressao_Duplicata.recordCount() << "\n";
    } catch (...) {
        // The error may come after the transaction has ended, so it is rolled back only if still
        // open. The objects of the try block, with their queries, are already destroyed here,
        // before the connection is detached.
        if (dataBase.inTransaction())
            dataBase.rollback();
        QDir::setCurrent(pastaAnterior);
        dataBase.detach();
        throw;
    }
    QDir::setCurrent(pastaAnterior);
    dataBase.detach();
    return 0;
}
