/*
 * Builds and fills the cheque receipt: a single detail band, laid out from a fixed table of
 * elements and printed once per row of Q_Recibo. The constructor lays out the band, looks up the
 * three elements whose text is computed, and ties the query to the report; the database fields
 * take their values from the row. Abre then sets the SQL and its parameters and opens the query.
 * It has to come before any printing, because the query is run again before a print with whatever
 * Abre left in it. For each row QRBand1BeforePrint writes the company, the amount in words, and
 * the city and date.
 */
#include "printing/U_Recibo_Cheque.h"

#include "frame/Extenso.h"
#include "frame/Rotinas.h"
#include "frame/U_SKORV.h"
#include "platform/db/query.h"
#include "platform/report/dbtext.h"
#include "platform/report/label.h"
#include "platform/report/memo.h"
#include "platform/report/report.h"
#include "platform/report/shape.h"
#include "printing/TextoImpressao.h"

using namespace skorv;
using namespace skorv::report;

// A QPointer, so it turns null by itself when the report it points to is destroyed.
QPointer<TF_Recibo_Cheque> F_Recibo_Cheque;

namespace {

// The band, as placed on the form (pixels at 96 to the inch).
struct ItemRecibo {
    // Decides which class montaBanda creates. A new kind needs its own case there, because the
    // element pointer is used right after the switch.
    enum Tipo { Rotulo, Campo, Linha, Texto } tipo;
    // Becomes the element's name, by which localizaElementos finds three of them.
    const char* nome;
    // Null for Linha and Texto, whose cases in montaBanda do not read it.
    const char* conteudo; // label text or field name
    int esquerda;
    int topo;
    int largura;
    // Entries may leave off values from here on and get these defaults. They are matched by
    // position, so an entry that sets direita has to spell out the font size, bold and italic
    // before it.
    double fonte = 10;
    bool negrito = false;
    bool italico = false;
    bool direita = false;
};

// Given only to the fields that campoDeValor recognises.
const char* const kValor = "##,###,##0.00";

// The amount fields differ in left edge and width but share a right edge, 247 + 81 = 328 and 246 +
// 82 = 328, so the right-aligned figures line up. The element reaching furthest right is
// QRRichText1, which ends at 185 + 609 = 794 pixels, about 210 mm, the width of A4.
const ItemRecibo kBanda[] = {
    {ItemRecibo::Rotulo, "QRLabel1", "R E C I B O", 33, 40, 0, 16, true},
    {ItemRecibo::Rotulo, "QRLabel2", "NUMERO DO CHEQUE:", 192, 49, 0, 10, true},
    {ItemRecibo::Campo, "QRDBText1", "DOCUMENTO", 336, 49, 73, 10, true, true, true},
    {ItemRecibo::Rotulo, "QRLabel3", "Banco: ", 458, 49, 0, 9, true},
    {ItemRecibo::Campo, "QRDBText2", "NOME_BANCO", 512, 49, 268, 9, true, true},
    {ItemRecibo::Linha, "QRShape1", nullptr, 8, 69, 773},
    {ItemRecibo::Rotulo, "QRLabel4", "VALOR............... R$", 48, 89, 0},
    {ItemRecibo::Campo, "QRDBText3", "VALOR_BRUTO", 247, 89, 81, 10, false, false, true},
    {ItemRecibo::Rotulo, "QRLabel5", "ACRÉSCIMOS.......... R$", 48, 113, 0},
    {ItemRecibo::Campo, "QRDBText4", "ACRESCIMO1", 246, 113, 82, 10, false, false, true},
    {ItemRecibo::Rotulo, "QRLabel6", ".....................R$", 48, 134, 184, 10, false, false, true},
    {ItemRecibo::Campo, "QRDBText5", "ACRESCIMO2", 246, 134, 82, 10, false, false, true},
    {ItemRecibo::Rotulo, "QRLabel7", "DESCONTOS........... R$", 48, 155, 0},
    {ItemRecibo::Campo, "QRDBText6", "DESCONTO1", 246, 155, 82, 10, false, false, true},
    {ItemRecibo::Rotulo, "QRLabel8", ".....................R$", 48, 176, 184, 10, false, false, true},
    {ItemRecibo::Campo, "QRDBText7", "DESCONTO2", 246, 176, 82, 10, false, false, true},
    {ItemRecibo::Rotulo, "QRLabel9", "LÍQUIDO............. R$", 48, 199, 0},
    {ItemRecibo::Campo, "QRDBText8", "VALOR_LIQUIDO", 247, 199, 81, 10, false, false, true},
    {ItemRecibo::Linha, "QRShape2", nullptr, 8, 224, 768},
    {ItemRecibo::Rotulo, "QRLabel_Recebemos", "Recebemos de ", 26, 241, 0},
    {ItemRecibo::Rotulo, "QRLabel10", "A Importância de :", 26, 264, 0},
    {ItemRecibo::Texto, "QRRichText1", nullptr, 185, 264, 609},
    {ItemRecibo::Rotulo, "QRLabel11", "Referente a:", 26, 327, 0},
    {ItemRecibo::Campo, "QRDBText9", "RELACAO_TITULOS", 134, 327, 0},
    {ItemRecibo::Rotulo, "QRLabel_Data", "", 353, 350, 401},
    {ItemRecibo::Linha, "QRShape3", nullptr, 355, 396, 422},
    {ItemRecibo::Campo, "QRDBText10", "RAZAO_SOCIAL", 380, 414, 0},
    {ItemRecibo::Campo, "QRDBText11", "ENDERECO", 381, 436, 0},
    {ItemRecibo::Campo, "QRDBText12", "CIDADE", 381, 457, 0},
    {ItemRecibo::Campo, "QRDBText13", "UF", 632, 457, 0},
    {ItemRecibo::Rotulo, "QRLabel12", "CNPJ/CPF", 381, 479, 0},
    {ItemRecibo::Campo, "QRDBText14", "CGC", 459, 479, 0},
};

// Exact, case-sensitive match with the field names in kBanda. An amount field added to that table
// has to be added here too, or it gets no display format.
bool campoDeValor(const char* campo)
{
    for (const char* c : {"VALOR_BRUTO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "VALOR_LIQUIDO"})
        if (qstrcmp(c, campo) == 0)
            return true;
    return false;
}

// Creates the elements in table order. The switch handles what differs by kind; name, font and
// alignment are set after it for all kinds alike.
void montaBanda(Band& banda)
{
    banda.setName(QStringLiteral("QRBand1"));
    // 505 pixels are 505 / 96 * 25.4, about 133.6 mm.
    banda.setHeight(pixelsToMm(505));
    for (const ItemRecibo& i : kBanda) {
        Element* e = nullptr;
        const double esquerda = pixelsToMm(i.esquerda);
        const double topo = pixelsToMm(i.topo);
        const double largura = pixelsToMm(i.largura);
        switch (i.tipo) {
        case ItemRecibo::Rotulo:
            // Read as UTF-8 because labels such as "ACRÉSCIMOS" carry accents; field and element
            // names are plain ASCII, for which Latin-1 is enough.
            e = &banda.add<Label>(QString::fromUtf8(i.conteudo), esquerda, topo, largura);
            break;
        case ItemRecibo::Campo: {
            auto& t = banda.add<DBText>(QString::fromLatin1(i.conteudo), esquerda, topo, largura);
            if (campoDeValor(i.conteudo))
                t.setDisplayFormat(QString::fromLatin1(kValor));
            e = &t;
            break;
        }
        case ItemRecibo::Linha:
            e = &banda.add<Shape>(Shape::Kind::HorizontalLine, esquerda, topo, largura, 0);
            break;
        case ItemRecibo::Texto:
            // The 54 pixels of height take the memo from 264 down to 318, short of the next line
            // of the band at 327, so the words can fill more than one line without touching it.
            e = &banda.add<Memo>(esquerda, topo, largura, pixelsToMm(54));
            break;
        }
        e->setName(QString::fromLatin1(i.nome));
        e->style().family = QStringLiteral("Courier New");
        e->setFontSize(i.fonte);
        e->setBold(i.negrito);
        e->setItalic(i.italico);
        if (i.direita)
            e->setAlignment(Qt::AlignRight);
    }
}

// Starts both halves of the UNION ALL in sqlRecibo. The halves are matched by column position, so
// sharing this list and camposFinais keeps the two ends of their select lists in step; the
// trailing comma is there because more columns follow.
const QStringList camposDoMovimento = {
    QStringLiteral("SELECT MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO,"),
    QStringLiteral("MOVIMENTO_BANCARIO.CODIGO_ESPECIE_MOVIMENTO,"), QStringLiteral("MOVIMENTO_BANCARIO.DOCUMENTO,"),
    QStringLiteral("MOVIMENTO_BANCARIO.DATA,")};
// The function takes only the movement's key, which is in the GROUP BY of the first half, so
// RELACAO_TITULOS needs no grouping of its own.
const QStringList camposFinais = {
    QStringLiteral("SKORV_FIN.F_TITULOS_PAGOS_CHEQUE(MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO) RELACAO_TITULOS, "),
    QStringLiteral("BANCO.CODIGO_BANCO || ' - ' || BANCO.NOME NOME_BANCO ")};

// The first half sums the titles a cheque paid by the data of the party, so one cheque can give
// several rows: a cheque of 1000 that paid 300 to one party and 700 to another gives VALOR_LIQUIDO
// 300 and 700, with LIQUIDO 1000 in both. The second half covers cheques with no title behind them
// and takes amount and payee from the movement itself, with zero additions and discounts and null
// address data.
QStringList sqlRecibo(bool obrigatorioBanco)
{
    QStringList s = camposDoMovimento;
    s << QStringLiteral("SUM(PAGAMENTO_TITULO.VALOR_BRUTO) VALOR_BRUTO,")
      << QStringLiteral("SUM(PAGAMENTO_TITULO.ACRESCIMO1) ACRESCIMO1,")
      << QStringLiteral("SUM(PAGAMENTO_TITULO.ACRESCIMO2) ACRESCIMO2,")
      << QStringLiteral("SUM(PAGAMENTO_TITULO.DESCONTO1) DESCONTO1,")
      << QStringLiteral("SUM(PAGAMENTO_TITULO.DESCONTO2) DESCONTO2,")
      << QStringLiteral("SUM(PAGAMENTO_TITULO.VALOR_LIQUIDO) VALOR_LIQUIDO,")
      << QStringLiteral("MOVIMENTO_BANCARIO.VALOR LIQUIDO,")
      << QStringLiteral("SKORV_FIN.DESCRICAO_TITULO(PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR) RAZAO_SOCIAL, ")
      << QStringLiteral("concat(FORNECEDOR.ENDERECO, ' ', FORNECEDOR.NUMERO) ENDERECO,")
      << QStringLiteral("FORNECEDOR.UF,") << QStringLiteral("FORNECEDOR.CIDADE,") << QStringLiteral("FORNECEDOR.CGC,")
      << QStringLiteral("EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,") << QStringLiteral("EMPRESA.CIDADE CIDADE_EMPRESA,")
      << camposFinais
      << QStringLiteral("FROM SKORV_FIN.MOVIMENTO_BANCARIO")
      << QStringLiteral("JOIN SKORV_FIN.PAGAMENTO_TITULO ON MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO = "
                        "PAGAMENTO_TITULO.SEQUENCIAL_MOVIMENTO_BANCARIO")
      << QStringLiteral("JOIN SKORV_FIN.CONTA_CORRENTE ON CONTA_CORRENTE.SEQUENCIAL_CONTA_CORRENTE = "
                        "MOVIMENTO_BANCARIO.SEQUENCIAL_CONTA_CORRENTE ")
      << QStringLiteral("JOIN SKORV_FIN.AGENCIA ON AGENCIA.SEQUENCIAL_AGENCIA = CONTA_CORRENTE.SEQUENCIAL_AGENCIA ")
      << QStringLiteral("JOIN SKORV_FIN.BANCO ON BANCO.CODIGO_BANCO = AGENCIA.CODIGO_BANCO ")
      << QStringLiteral("JOIN SKORV_FIN.TITULO_PAGAR ON PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR = "
                        "TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR")
      << QStringLiteral("LEFT JOIN SKORV_MAT.FORNECEDOR ON TITULO_PAGAR.CODIGO_FORNECEDOR = FORNECEDOR.CODIGO_FORNECEDOR")
      << QStringLiteral("JOIN SKORV_FIN.ESPECIE_TITULO ON ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO = "
                        "TITULO_PAGAR.SEQUENCIAL_ESPECIE_TITULO")
      << QStringLiteral("JOIN SKORV_FIS.EMPRESA ON EMPRESA.CODIGO_EMPRESA = TITULO_PAGAR.CODIGO_EMPRESA")
      << QStringLiteral("LEFT JOIN SKORV_FIS.CONTA_CONTABIL CONTA_ACRESCIMO1 ON CONTA_ACRESCIMO1.CODIGO_CONTA_CONTABIL = "
                        "PAGAMENTO_TITULO.CONTA_ACRESCIMO1")
      << QStringLiteral("LEFT JOIN SKORV_FIS.CONTA_CONTABIL CONTA_ACRESCIMO2 ON CONTA_ACRESCIMO2.CODIGO_CONTA_CONTABIL = "
                        "PAGAMENTO_TITULO.CONTA_ACRESCIMO2")
      << QStringLiteral("LEFT JOIN SKORV_FIS.CONTA_CONTABIL CONTA_DESCONTO1 ON CONTA_DESCONTO1.CODIGO_CONTA_CONTABIL = "
                        "PAGAMENTO_TITULO.CONTA_DESCONTO1")
      << QStringLiteral("LEFT JOIN SKORV_FIS.CONTA_CONTABIL CONTA_DESCONTO2 ON CONTA_DESCONTO2.CODIGO_CONTA_CONTABIL = "
                        "PAGAMENTO_TITULO.CONTA_DESCONTO2")
      << QStringLiteral("WHERE ((ESPECIE_TITULO.CODIGO_ESPECIE <> 'REC' AND TITULO_PAGAR.ORIGEM <> 'F') OR "
                        "(TITULO_PAGAR.ORIGEM = 'F'))");
    // The condition above passes titles of origin F whatever their species, and those of another
    // origin only when the species is not REC; a null origin fails both tests. The bank condition
    // added here concerns titles, so it has no counterpart in the second half.
    if (obrigatorioBanco)
        s << QStringLiteral("AND TITULO_PAGAR.CODIGO_BANCO IS not NULL");
    // Columns of the select list that are not sums are repeated in the GROUP BY, expressions
    // included, so a new one has to be added in both places and, at the same position, in the
    // second half. The three parameters occur in both halves under the same names.
    s << QStringLiteral("AND TITULO_PAGAR.codigo_empresa = :empresa")
      << QStringLiteral("AND MOVIMENTO_BANCARIO.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAl_conta_corrente")
      << QStringLiteral("AND MOVIMENTO_BANCARIO.SEQUENCIAL_movimento_bancario = ANY(CAST(:movimentos AS numeric[]))")
      << QStringLiteral("GROUP BY MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO,")
      << QStringLiteral("MOVIMENTO_BANCARIO.CODIGO_ESPECIE_MOVIMENTO,") << QStringLiteral("MOVIMENTO_BANCARIO.DOCUMENTO,")
      << QStringLiteral("MOVIMENTO_BANCARIO.DATA,") << QStringLiteral("MOVIMENTO_BANCARIO.VALOR,")
      << QStringLiteral("SKORV_FIN.DESCRICAO_TITULO(PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR),")
      << QStringLiteral("concat(FORNECEDOR.ENDERECO, ' ', FORNECEDOR.NUMERO),") << QStringLiteral("FORNECEDOR.UF,")
      << QStringLiteral("FORNECEDOR.CIDADE,") << QStringLiteral("FORNECEDOR.CGC,")
      << QStringLiteral("EMPRESA.RAZAO_SOCIAL ,") << QStringLiteral("EMPRESA.CIDADE, ")
      << QStringLiteral("BANCO.CODIGO_BANCO || ' - ' || BANCO.NOME")
      << QStringLiteral("UNION ALL") << camposDoMovimento
      << QStringLiteral("MOVIMENTO_BANCARIO.VALOR VALOR_BRUTO,") << QStringLiteral("0 ACRESCIMO1,")
      << QStringLiteral("0 ACRESCIMO2,") << QStringLiteral("0 DESCONTO1,") << QStringLiteral("0 DESCONTO2,")
      << QStringLiteral("MOVIMENTO_BANCARIO.VALOR VALOR_LIQUIDO,") << QStringLiteral("MOVIMENTO_BANCARIO.VALOR LIQUIDO,")
      << QStringLiteral("MOVIMENTO_BANCARIO.NOMINAL RAZAO_SOCIAL, ") << QStringLiteral("CAST(NULL AS varchar) ENDERECO,")
      << QStringLiteral("CAST(NULL AS varchar) UF,") << QStringLiteral("CAST(NULL AS varchar) CIDADE,")
      << QStringLiteral("CAST(NULL AS varchar) CGC,") << QStringLiteral("EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,")
      << QStringLiteral("EMPRESA.CIDADE CIDADE_EMPRESA,") << camposFinais
      << QStringLiteral("FROM SKORV_FIN.MOVIMENTO_BANCARIO, SKORV_FIS.EMPRESA, SKORV_FIN.CONTA_CORRENTE, ")
      << QStringLiteral("SKORV_FIN.AGENCIA, SKORV_FIN.BANCO ")
      << QStringLiteral("WHERE (CONTA_CORRENTE.SEQUENCIAL_CONTA_CORRENTE = MOVIMENTO_BANCARIO.SEQUENCIAL_CONTA_CORRENTE ")
      << QStringLiteral("AND  AGENCIA.SEQUENCIAL_AGENCIA = CONTA_CORRENTE.SEQUENCIAL_AGENCIA ")
      << QStringLiteral("AND  BANCO.CODIGO_BANCO = AGENCIA.CODIGO_BANCO) ")
      << QStringLiteral("AND MOVIMENTO_BANCARIO.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAl_conta_corrente")
      << QStringLiteral("AND EMPRESA.CODIGO_EMPRESA = :empresa")
      << QStringLiteral("AND MOVIMENTO_BANCARIO.SEQUENCIAL_movimento_bancario = ANY(CAST(:movimentos AS numeric[]))")
      << QStringLiteral("AND NOT EXISTS (SELECT P.VALOR_LIQUIDO FROM SKORV_FIN.PAGAMENTO_TITULO P ")
      << QStringLiteral("                 WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = "
                        "MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO ")
      << QStringLiteral("                   AND P.SEQUENCIAL_TITULO_PAGAR > 0 ) ")
      << QStringLiteral("ORDER BY DOCUMENTO, DATA");
    // The NOT EXISTS test ignores company, species and bank, so a cheque whose titles were all
    // rejected by the first half is not picked up by the second either and has no row at all. The
    // ORDER BY applies to the whole union, so both kinds of receipt come out together by cheque
    // number and then date.
    return s;
}

} // namespace

TF_Recibo_Cheque::TF_Recibo_Cheque(QObject* AOwner) : RelatorioBase(AOwner)
{
    setObjectName(QStringLiteral("F_Recibo_Cheque"));
    Q_Recibo = new db::Query(this);
    Q_Recibo->setObjectName(QStringLiteral("Q_Recibo"));
    Extenso1 = new TExtenso(this);
    Extenso1->setObjectName(QStringLiteral("Extenso1"));
    Report& r = Relatorio();
    r.setDocumentName(QStringLiteral("Recibo de cheque"));
    r.pageSetup().setPaper(PageSetup::Paper::A4);
    // The band is as wide as the page, as the form was drawn.
    r.pageSetup().setMargins(QMarginsF(0, 10, 0, 10));
    r.setPrintIfEmpty(false);
    montaBanda(r.detail());
    // Ties the computed texts to the row about to be printed.
    r.detail().beforePrint = [this](Band&, bool&) { QRBand1BeforePrint(); };
    // Has to follow montaBanda, since the lookup goes by the names given there. Called from a
    // constructor, it runs this class's version even if a derived class overrides it.
    localizaElementos();
    setDataSet(Q_Recibo);
}

TF_Recibo_Cheque::~TF_Recibo_Cheque() = default;

// QRBand1BeforePrint uses these three pointers without testing them, so a name changed in kBanda
// has to change here as well.
void TF_Recibo_Cheque::localizaElementos()
{
    Report& r = Relatorio();
    QRLabel_Recebemos = r.find<Label>(QStringLiteral("QRLabel_Recebemos"));
    QRRichText1 = r.find<Memo>(QStringLiteral("QRRichText1"));
    QRLabel_Data = r.find<Label>(QStringLiteral("QRLabel_Data"));
}

// Can be called again for other movements. The setting is read on each call, so a change to it
// takes effect the next time; only the value 1 demands a bank on the title, and a text that is not
// a number counts as 0.
void TF_Recibo_Cheque::Abre(const QVector<qint64>& movimentos, qint64 conta)
{
    Q_Recibo->close();
    Q_Recibo->setSql(sqlRecibo(ValorConfiguracao(QStringLiteral("obrigatorio_banco_pagar")).toInt() == 1));
    Q_Recibo->paramByName(QStringLiteral("empresa")).setValue(EmpresaAtual());
    Q_Recibo->paramByName(QStringLiteral("SEQUENCIAl_conta_corrente")).setAsInteger(conta);
    // One text parameter carries the whole list and the SQL casts it to numeric[], so the
    // statement stays the same however many cheques there are.
    Q_Recibo->paramByName(QStringLiteral("movimentos")).setAsString(ListaParaArray(movimentos));
    Q_Recibo->open();
}

// Repeats the query with the SQL and parameters Abre left, so the print shows the data as it
// stands now and not as it was when Abre ran.
void TF_Recibo_Cheque::antesDeImprimir()
{
    Q_Recibo->close();
    Q_Recibo->open();
}

// Needs Q_Recibo open on the row to print. Each text is replaced whole, so nothing carries over
// from the receipt before.
void TF_Recibo_Cheque::QRBand1BeforePrint()
{
    auto texto = [this](const char* campo) { return Q_Recibo->fieldByName(QString::fromLatin1(campo)).asString(); };
    QRLabel_Recebemos->setText(QStringLiteral("Recebemos de ") + MaiusculasAZ(texto("RAZAO_SOCIAL_EMPRESA")));
    // The words of the receipt's own net amount, which is what it states.
    Extenso1->setValue(Q_Recibo->fieldByName(QStringLiteral("VALOR_LIQUIDO")).asFloat());
    // Read after setValue; the other way round, the words would be those of the receipt before.
    QRRichText1->setText(MaiusculasAZ(Extenso1->text()));
    // The month comes as text and is converted to a number for NomeMes. The finished line has the
    // pattern "CITY, day de MONTH de year".
    const PartesData data = PartesDaData(Q_Recibo->fieldByName(QStringLiteral("DATA")).asDate());
    QRLabel_Data->setText(MaiusculasAZ(texto("CIDADE_EMPRESA")) + QStringLiteral(", ") + data.dia
                          + QStringLiteral(" de ") + NomeMes(data.mes.toInt()).toUpper() + QStringLiteral(" de ")
                          + data.ano);
}
