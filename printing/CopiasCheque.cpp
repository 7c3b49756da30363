/*
 * Builds the text of cheque copies from a query and writes it to a file for the printer port.
 * Imprime hands its list to Grava, which opens Q_Impressao once for each cheque and has copia turn
 * the rows into lines while the query is open. The fixed parts come from two layout tables through
 * MontaLinhas, the title lines are put together in copia. The query and Extenso1 are working state
 * shared by the copies, so one copy is finished before the next begins.
 */
#include "printing/CopiasCheque.h"

#include "frame/Extenso.h"
#include "platform/core/formats.h"
#include "platform/textprint/printerport.h"
#include "printing/ArquivoTexto.h"
#include "printing/TextoImpressao.h"

#include <QDir>
#include <QFile>

namespace {

// The literals 15, 22 and 21 in copia depend on this value and have to change with it.
constexpr int titulosPorPagina = 14;

// What the header of a copy shows.
struct Cabecalho {
    int copia = 0;
    int pagina = 1;
    QString nomeBanco;
    QString agencia;
    QString data;
    QString documento;
    QString valor;
    QString extenso;
    QString nominal;
};

QString numero(double valor) { return skorv::fmt::formatFloat(QStringLiteral("#,###,##0.00"), valor); }

using Linha = LinhaLeiaute<Cabecalho>;
const std::vector<Linha> leiauteCabecalho = {
    {1, {{46, [](const Cabecalho& c) { return QStringLiteral("Copia: %1/%2").arg(c.copia).arg(c.pagina); }}}},
    {2, {{12, [](const Cabecalho& c) { return c.nomeBanco.left(40); }}}},
    {3, {{12, [](const Cabecalho& c) { return c.agencia; }}, {44, [](const Cabecalho& c) { return c.data; }}}},
    {6, {{8, [](const Cabecalho& c) { return AlinhaDireita(c.documento, 10); }},
         {30, [](const Cabecalho& c) { return c.valor; }}}},
    {8, {{7, [](const Cabecalho& c) { return TrechoTexto(c.extenso, 1, 65); }}}},
    {9, {{7, [](const Cabecalho& c) { return TrechoTexto(c.extenso, 66, 165); }}}},
    {11, {{29, [](const Cabecalho& c) { return c.nominal.left(45); }}}},
    {12, {{5, [](const Cabecalho&) { return QString(69, u'='); }}}},
};

// The continuation block between two pages of a long copy: header lines 2,
// 3, 11 and 12 come back under the continuation line.
const std::vector<Linha> leiauteContinuacao = {
    {5, {{7, [](const Cabecalho&) { return QStringLiteral("CONTINUA NA PROXIMA COPIA"); }}}},
    {9, {{7, [](const Cabecalho&) { return QStringLiteral("CONTINUACAO DA COPIA ANTERIOR"); }},
         {9, [](const Cabecalho& c) { return QStringLiteral("Copia: %1/%2").arg(c.copia).arg(c.pagina); }}}},
};

QStringList continuacao(const Cabecalho& c)
{
    QStringList linhas = MontaLinhas(21, leiauteContinuacao, c);
    const QStringList cabecalho = MontaLinhas(12, leiauteCabecalho, c);
    linhas[9] = cabecalho[1];
    linhas[10] = cabecalho[2];
    linhas[19] = cabecalho[10];
    linhas[20] = cabecalho[11];
    return linhas;
}

QStringList vazias(int quantidade)
{
    QStringList l;
    for (int i = 0; i < quantidade; ++i)
        l << QString();
    return l;
}

} // namespace

CopiasCheque::CopiasCheque(TExtenso& extenso) : Extenso1(extenso)
{
    Q_Impressao.setObjectName(QStringLiteral("Q_Impressao"));
    // The first SELECT gives the titles that the movement pays, the second a cheque drawn on a
    // commitment. Column names come from the first, so the second must keep the same columns in
    // the same order, with '-' and 0 where it has no title. NOT EXISTS keeps a movement that pays
    // titles out of the second half. There the bank comes from :codigo_banco, as no account is
    // joined to lead to it.
    Q_Impressao.setSql({
        QStringLiteral("SELECT Movimento_Bancario.Codigo_Especie_Movimento,"),
        QStringLiteral("Movimento_Bancario.Data,"),
        QStringLiteral("RPAD(Titulo_Pagar.numero_titulo,10) NUMERO_TITULO,"),
        QStringLiteral("Titulo_Pagar.Codigo_Fornecedor,"),
        QStringLiteral("RPAD(SKORV_FIN.Descricao_Titulo(Titulo_Pagar.Sequencial_Titulo_Pagar),40) Razao_Social,"),
        QStringLiteral("Movimento_Bancario.Nominal,"),
        QStringLiteral("Pagamento_Titulo.Valor_Liquido,"),
        QStringLiteral("Banco.Nome Nome_Banco,"),
        QStringLiteral("Especie_Titulo.Codigo_Especie,"),
        QStringLiteral("Movimento_Bancario.Documento"),
        QStringLiteral("FROM Skorv_Fin.Pagamento_Titulo,"),
        QStringLiteral("Skorv_Fin.Titulo_Pagar,"),
        QStringLiteral("Skorv_Fin.Especie_Titulo,"),
        QStringLiteral("Skorv_Fin.Movimento_Bancario,"),
        QStringLiteral("Skorv_Fin.Banco,"),
        QStringLiteral("Skorv_Fin.Agencia,"),
        QStringLiteral("Skorv_Fin.Conta_Corrente"),
        QStringLiteral("WHERE Pagamento_Titulo.Sequencial_Titulo_Pagar = Titulo_Pagar.Sequencial_Titulo_Pagar"),
        QStringLiteral("AND   Pagamento_Titulo.Sequencial_Movimento_Bancario = "
                       "Movimento_Bancario.Sequencial_Movimento_Bancario"),
        QStringLiteral("and   Conta_Corrente.sequencial_conta_corrente = movimento_bancario.sequencial_conta_corrente"),
        QStringLiteral("AND   Banco.Codigo_Banco = Agencia.Codigo_Banco"),
        QStringLiteral("AND   Agencia.Sequencial_Agencia = Conta_Corrente.Sequencial_Agencia"),
        QStringLiteral("AND   Especie_Titulo.Sequencial_Especie_Titulo = Titulo_Pagar.Sequencial_Especie_Titulo"),
        QStringLiteral("AND   Movimento_Bancario.Sequencial_Movimento_Bancario = :seq"),
        QStringLiteral("UNION"),
        QStringLiteral("SELECT Movimento_Bancario.Codigo_Especie_Movimento,"),
        QStringLiteral("Movimento_Bancario.Data,"),
        QStringLiteral("' -        ',"),
        QStringLiteral("0,"),
        QStringLiteral("RPAD(Empenho.Descricao,38) Razao_Social,"),
        QStringLiteral("Movimento_Bancario.Nominal,"),
        QStringLiteral("Movimento_bancario.Valor Valor_Liquido,"),
        QStringLiteral("Banco.Nome Nome_Banco,"),
        QStringLiteral("'-',"),
        QStringLiteral("Movimento_Bancario.Documento"),
        QStringLiteral("FROM Skorv_Fin.Movimento_Bancario, Skorv_Fin.banco,"),
        QStringLiteral("Skorv_Ger.Empenho"),
        QStringLiteral("WHERE (Empenho.Codigo_Empenho = Movimento_Bancario.Codigo_Empenho)"),
        QStringLiteral("AND (Banco.Codigo_Banco = :codigo_banco)"),
        QStringLiteral("AND (Movimento_Bancario.Sequencial_Movimento_Bancario = :seq"),
        QStringLiteral("AND  Movimento_Bancario.Codigo_Especie_Movimento = 'CHE')"),
        QStringLiteral("AND NOT EXISTS (select * from skorv_fin.pagamento_titulo"),
        QStringLiteral("where pagamento_titulo.sequencial_movimento_bancario ="),
        QStringLiteral("movimento_bancario.sequencial_movimento_bancario"),
        QStringLiteral(")"),
        QStringLiteral("ORDER BY Documento, Numero_Titulo, Razao_Social"),
    });
}

// Expects Q_Impressao open with at least one row, which Grava checks, and leaves it at its end.
// Bank, date, document and payee come from the first row, but the value comes from the list and is
// not summed from the title lines.
QStringList CopiasCheque::copia(int numeroCopia, const ChequeDaLista& cheque, const QString& agencia)
{
    auto campo = [this](const char* nome) { return Q_Impressao.fieldByName(QString::fromLatin1(nome)).asString(); };
    Q_Impressao.first();
    Cabecalho c;
    c.copia = numeroCopia;
    c.nomeBanco = campo("Nome_Banco");
    c.agencia = agencia;
    c.data = skorv::fmt::dateToStr(Q_Impressao.fieldByName(QStringLiteral("Data")).asDate());
    c.documento = campo("Documento");
    c.valor = numero(cheque.valor);
    Extenso1.setValue(cheque.valor);
    c.extenso = MaiusculasAZ(Extenso1.text());
    c.nominal = campo("Nominal");

    const int n = Q_Impressao.recordCount();
    QStringList linhas = MontaLinhas(12, leiauteCabecalho, c);
    int naPagina = 0;
    for (; !Q_Impressao.eof(); Q_Impressao.next()) {
        // Tested before a title is written, so a break comes only when another title follows: 28
        // titles give one break, before the 15th, and none after the last.
        if (n >= 15 && naPagina == titulosPorPagina) {
            ++c.pagina;
            linhas << continuacao(c);
            naPagina = 0;
        }
        linhas << QStringLiteral("   ") + AlinhaDireita(campo("Codigo_Especie"), 5) + u' '
                      + AlinhaDireita(campo("NUMERO_TITULO"), 8) + u' ' + campo("Razao_Social") + u' '
                      + AlinhaDireita(numero(Q_Impressao.fieldByName(QStringLiteral("Valor_Liquido")).asFloat()), 12);
        ++naPagina;
    }
    // No page feed is written, so blank lines alone bring a copy to its length. With 5 titles it
    // has 12 + 5 + 17 = 34 lines; with 20 it has 12 + 14 + 21 + 6 + 15 = 68, twice as many.
    linhas << vazias(n < 15 ? 22 - n : 21 - naPagina);
    return linhas;
}

void CopiasCheque::Grava(const QString& caminho, int primeiraCopia, const QVector<ChequeDaLista>& lista,
                         int codigoBanco, const QString& agencia)
{
    QFile arquivo;
    CriaArquivoTexto(arquivo, caminho);
    // Raised only for a cheque that yields rows, so the numbers have no gaps: starting from 10,
    // with the second of three cheques empty, the copies are 10 and 11.
    int numeroCopia = primeiraCopia - 1;
    for (const ChequeDaLista& cheque : lista) {
        Q_Impressao.close();
        Q_Impressao.paramByName(QStringLiteral("seq")).setAsInteger(cheque.movimento);
        Q_Impressao.paramByName(QStringLiteral("codigo_banco")).setAsInteger(codigoBanco);
        Q_Impressao.open();
        if (Q_Impressao.isEmpty())
            continue;
        ++numeroCopia;
        for (const QString& linha : copia(numeroCopia, cheque, agencia))
            GravaLinha(arquivo, linha);
    }
    // An exception above skips this call; the QFile then closes as it goes out of scope, and what
    // was written so far stays on disk.
    FechaArquivoTexto(arquivo);
}

void CopiasCheque::Imprime(int primeiraCopia, const QVector<ChequeDaLista>& lista, int codigoBanco,
                           const QString& agencia)
{
    const QString caminho = QDir::current().absoluteFilePath(QStringLiteral("Cheque.txt"));
    Grava(caminho, primeiraCopia, lista, codigoBanco, agencia);
    skorv::textprint::sendFileToPrinterPort(caminho);
}
