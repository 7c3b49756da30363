/*
 * Writes the selected titles to a text file, a fixed form per title, and sends the finished file
 * to the printer port. ImpressaoDuplicataQuarnfield creates the file, lets gravaDuplicatas fill it
 * and closes it before sending. gravaDuplicatas opens the query, trying a second SQL when the
 * first finds nothing, then passes each row through leDuplicata, the leiaute table and
 * MontaLinhas. The query, the file and the amount in words belong to the host's screen object, so
 * a call changes that screen's state.
 */
#include "printing/U_Impressao_Duplicata_Quarnfield.h"

#include "hostapi/TImpressaoDuplicata.h"
#include "platform/core/formats.h"
#include "platform/textprint/printerport.h"
#include "printing/ArquivoTexto.h"
#include "printing/MarcaDuplicataImpressa.h"
#include "printing/TextoImpressao.h"

#include <QDir>
#include <QVariant>

namespace {

// One title as its duplicata shows it.
struct Duplicata {
    QString data_emissao;
    QString nota_saida;
    QString valor;
    QString numero_titulo;
    QString data_vencimento;
    QString razao_social;
    QString endereco;
    QString descricao;
    QString uf;
    QString cep;
    QString cgc;
    QString inscricao_estadual;
    QString extenso1;
    QString extenso2;
    QString extenso3;
};

using D = Duplicata;
// The first number is the row on the form, and each inner entry pairs a number with the function
// that gives its text. Row 1 repeats the printer code for every title. Rows 18 and 21 print the
// same address, and rows 19 and 20 the same descricao and uf in two forms.
const std::vector<LinhaLeiaute<D>> leiaute = {
    {1, {{0, [](const D&) { return QStringLiteral("\x1b\x0f"); }}}},
    {6, {{90, [](const D& d) { return d.data_emissao; }}}},
    {10, {{38, [](const D& d) { return d.nota_saida; }},
          {17, [](const D& d) { return d.valor; }},
          {17, [](const D& d) { return d.numero_titulo; }},
          {9, [](const D& d) { return d.data_vencimento; }}}},
    {17, {{47, [](const D& d) { return d.razao_social; }}}},
    {18, {{47, [](const D& d) { return d.endereco; }}}},
    {19, {{47, [](const D& d) { return d.descricao.trimmed(); }}, {54, [](const D& d) { return d.uf; }}}},
    {20, {{47, [](const D& d) { return d.descricao + QStringLiteral(" - ") + d.uf; }},
          {43, [](const D& d) { return d.cep; }}}},
    {21, {{47, [](const D& d) { return d.endereco; }}}},
    {22, {{47, [](const D& d) { return d.cgc; }}, {43, [](const D& d) { return d.inscricao_estadual; }}}},
    {25, {{47, [](const D& d) { return MaiusculasAZ(d.extenso1); }}}},
    {26, {{47, [](const D& d) { return MaiusculasAZ(d.extenso2); }}}},
    {27, {{47, [](const D& d) { return MaiusculasAZ(d.extenso3); }}}},
};
constexpr int linhasPorTitulo = 36;

// The text passed in must already hold a where clause, use the alias nf and have no order by,
// because a further condition and the ordering are appended to it.
void abreDuplicatas(TImpressaoDuplicata& t, const QString& sql)
{
    skorv::db::Query& q = t.Q_Impressao_Duplicata;
    q.close();
    q.clearSql();
    q.setSqlText(sql);
    q.addSql(QStringLiteral("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM SKORV.CLAUSULA_IN WHERE CHAVE = 0) "));
    q.addSql(QStringLiteral("order by nf.nota_saida"));
    q.open();
}

QString texto(skorv::db::DataSet& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asString(); }
QString data(skorv::db::DataSet& q, const char* campo)
{
    return skorv::fmt::dateToStr(q.fieldByName(QString::fromLatin1(campo)).asDate());
}

Duplicata leDuplicata(TImpressaoDuplicata& t)
{
    skorv::db::Query& q = t.Q_Impressao_Duplicata;
    Duplicata d;
    d.data_emissao = data(q, "data_emissao");
    // Padded to six digits: 1234 prints as 001234.
    d.nota_saida = skorv::fmt::formatFloat(QStringLiteral("000000"), q.fieldByName(QStringLiteral("nota_saida")).asFloat());
    const double valor = q.fieldByName(QStringLiteral("valor")).asFloat();
    d.valor = ValorCheque(valor);
    d.numero_titulo = texto(q, "numero_titulo");
    d.data_vencimento = data(q, "data_vencimento");
    d.razao_social = texto(q, "razao_social");
    d.endereco = texto(q, "endereco");
    d.descricao = texto(q, "descricao");
    d.uf = texto(q, "uf");
    d.cep = texto(q, "cep");
    d.cgc = texto(q, "cgc");
    d.inscricao_estadual = texto(q, "inscricao_estadual");

    // Extenso1 takes the number in Value and gives the words in Text; without that object the
    // three lines in words stay empty.
    if (t.Extenso1)
        t.Extenso1->setProperty("Value", valor);
    t.ExtensoCompleto = t.Extenso1 ? t.Extenso1->property("Text").toString() : QString();
    // Consecutive slices of 90 characters: words of 200 characters fill lines of 90, 90 and 20,
    // and anything past 270 is cut.
    t.ExtensoLinha1 = TrechoTexto(t.ExtensoCompleto, 1, 90);
    t.ExtensoLinha2 = TrechoTexto(t.ExtensoCompleto, 91, 180);
    t.ExtensoLinha3 = TrechoTexto(t.ExtensoCompleto, 181, 270);
    d.extenso1 = t.ExtensoLinha1;
    d.extenso2 = t.ExtensoLinha2;
    d.extenso3 = t.ExtensoLinha3;
    return d;
}

void gravaDuplicatas(TImpressaoDuplicata& t)
{
    QString sql = t.SQLDuplicata;
    abreDuplicatas(t, sql);
    if (t.Q_Impressao_Duplicata.isEmpty()) {
        t.VerificaRomaneio.close();
        // The shipment is the one on the current row of ListaNotas.
        t.VerificaRomaneio.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            .setAsFloat(t.ListaNotas.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat());
        t.VerificaRomaneio.open();
        if (t.VerificaRomaneio.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() > 0) {
            sql = t.DuplicataAlternativa.sqlText();
            abreDuplicatas(t, sql);
        }
    }
    skorv::db::Query& q = t.Q_Impressao_Duplicata;
    for (q.first(); !q.eof(); q.next()) {
        const Duplicata d = leDuplicata(t);
        for (const QString& linha : MontaLinhas(linhasPorTitulo, leiaute, d))
            GravaLinha(t.ArquivoDuplicata, linha);
        // Takes the key from the row still under the cursor, so it must run before q.next().
        MarcaDuplicataImpressa(q.fieldByName(QStringLiteral("sequencial_titulo_receber")).asFloat());
    }
    // Written once after the last title, and also when no title was found.
    GravaLinha(t.ArquivoDuplicata, QByteArray("\x1b\x12"));
}

} // namespace

void ImpressaoDuplicataQuarnfield(TImpressaoDuplicata** tela)
{
    TImpressaoDuplicata& t = **tela;
    const QString caminho = QDir::current().absoluteFilePath(QStringLiteral("Dup.txt"));
    CriaArquivoTexto(t.ArquivoDuplicata, caminho);
    try {
        gravaDuplicatas(t);
        FechaArquivoTexto(t.ArquivoDuplicata);
    } catch (...) {
        // An error can arrive with the file open or not, so it is closed here only if needed
        // before the error goes on.
        if (t.ArquivoDuplicata.isOpen())
            t.ArquivoDuplicata.close();
        throw;
    }
    skorv::textprint::sendFileToPrinterPort(caminho);
}
