/*
 * Prints cheque faces and back sides at the places of a bank's layout, and records the number and
 * payee of the cheques whose faces were printed. A run of faces takes the rows of EscolheCheques,
 * makes all texts in preparaFace, prints them and ends in emitir, which updates the database. Back
 * sides take their text from TitulosDoVerso and store nothing. Both runs share RDprint1 and call
 * configuraPagina, Abrir, Setup, configuraPagina again, Imp and Fechar in that order, with
 * Cancelar when something throws.
 */
#include "printing/ImpressaoCheque.h"

#include "frame/Extenso.h"
#include "frame/Rotinas.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/db/transactionscope.h"
#include "platform/textprint/textprinter.h"
#include "printing/LinhasExtensoCheque.h"
#include "printing/TextoImpressao.h"

using skorv::textprint::LinhasPorPolegada;

// Holds finished text only, so the print loop needs no query and no formatting. Its public
// declaration in the class lets the position table below name its members.
struct ImpressaoCheque::Face {
    QString valor;
    QString extenso1;
    QString extenso2;
    QString nominal;
    QString data;
    QString ano;
};

namespace {

// Where each field of a face goes: the layout's line and column (the
// column shifted by the cheque's place on the sheet).
struct Posicao {
    // Pointers to members let one loop print all the fields. A new field needs a member in Face, a
    // line and a column in LeiauteCheque, and a row in posicoesFace.
    int LeiauteCheque::*linha;
    int LeiauteCheque::*coluna;
    QString ImpressaoCheque::Face::*texto;
};

using F = ImpressaoCheque::Face;
using L = LeiauteCheque;
const Posicao posicoesFace[] = {
    {&L::LINHA_VALOR, &L::COLUNA_VALOR, &F::valor},
    {&L::LINHA_EXTENSO1, &L::COLUNA_EXTENSO1, &F::extenso1},
    {&L::LINHA_EXTENSO2, &L::COLUNA_EXTENSO2, &F::extenso2},
    {&L::LINHA_NOMINAL, &L::COLUNA_NOMINAL, &F::nominal},
    {&L::LINHA_DATA, &L::COLUNA_DATA, &F::data},
    {&L::LINHA_ANO, &L::COLUNA_ANO, &F::ano},
};

// 40 characters with the final blank; Impressao_Verso counts on this length when it places the
// titles.
const QString cabecalhoVerso = QStringLiteral("Este cheque destina-se ao pagamento de: ");

} // namespace

ImpressaoCheque::ImpressaoCheque(skorv::textprint::TextPrinter& impressora, TExtenso& extenso)
    : RDprint1(impressora), Extenso1(extenso)
{
    Q_Cheque.setObjectName(QStringLiteral("Q_Cheque"));
    // The order also decides the numbering, as emitir counts up along this list, and together with
    // LIMIT it decides which marked cheques are left out of the run. The movement key settles ties
    // between equal documents and payees.
    Q_Cheque.setSql({QStringLiteral("SELECT Documento,"), QStringLiteral("Nominal,"), QStringLiteral("DATA,"),
                     QStringLiteral("Valor,"), QStringLiteral("Sequencial_Movimento_Bancario"),
                     QStringLiteral("FROM Work_Cheque"), QStringLiteral("WHERE (imprime = 1)"), QStringLiteral("AND"),
                     QStringLiteral("(sequencial_conta_corrente = :conta)"),
                     QStringLiteral("ORDER BY Documento, Nominal, Sequencial_Movimento_Bancario"),
                     QStringLiteral("LIMIT CAST(:qtde AS integer)")});
    Q_Parametros.setObjectName(QStringLiteral("Q_Parametros"));
    Q_Parametros.setSql({QStringLiteral("SELECT IMPRIMIR_VALOR_EXTENSO"), QStringLiteral("FROM SKORV_FIN.PARAMETROS P,"),
                         QStringLiteral("SKORV_FIN.MOVIMENTO_BANCARIO M"),
                         QStringLiteral("WHERE P.CODIGO_EMPRESA = M.CODIGO_EMPRESA"),
                         QStringLiteral("AND M.SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO")});
    Q_Update_Movimento.setObjectName(QStringLiteral("Q_Update_Movimento"));
    Q_Update_Movimento.setSql({QStringLiteral("UPDATE Skorv_Fin.Movimento_Bancario"),
                               QStringLiteral("SET Documento = :doc, "), QStringLiteral("Nominal = :nome"),
                               QStringLiteral("WHERE (Movimento_Bancario.Sequencial_Movimento_Bancario = :sequencial)")});
    Q_Impressao_Verso.setObjectName(QStringLiteral("Q_Impressao_Verso"));
    Q_Impressao_Verso.setSql(
        {QStringLiteral("SELECT LTRIM(RTRIM(Titulo_Pagar.Numero_Titulo)) NUMERO_TITULO,"),
         QStringLiteral("LTRIM(RTRIM(Titulo_Pagar.Numero_Titulo_Banco)) NUMERO_TITULO_BANCO,"),
         QStringLiteral("LTRIM(RTRIM(Especie_Titulo.Codigo_Especie)) CODIGO_ESPECIE"),
         QStringLiteral("FROM Skorv_Fin.Pagamento_Titulo,"), QStringLiteral("Skorv_Fin.Titulo_Pagar,"),
         QStringLiteral("Skorv_Fin.Movimento_Bancario,"), QStringLiteral("Skorv_Fin.Especie_Titulo"),
         QStringLiteral("WHERE (Pagamento_Titulo.Sequencial_Titulo_Pagar = Titulo_Pagar.Sequencial_Titulo_Pagar"),
         QStringLiteral("AND Pagamento_Titulo.Sequencial_Movimento_Bancario = "
                        "Movimento_Bancario.Sequencial_Movimento_Bancario"),
         QStringLiteral("AND Especie_Titulo.Sequencial_Especie_Titulo = Titulo_Pagar.Sequencial_Especie_Titulo)"),
         QStringLiteral("AND Movimento_Bancario.Sequencial_Movimento_Bancario = :seq"),
         QStringLiteral("ORDER BY Movimento_Bancario.Documento, Pagamento_Titulo.Id_Pagamento_Titulo")});
    Q_Cidade.setObjectName(QStringLiteral("Q_Cidade"));
    Q_Cidade.setSql({QStringLiteral("SELECT cidade FROM SKORV_FIS.Empresa WHERE codigo_empresa = :empresa")});
}

// The rows are copied out, so printing and issuing do not depend on the query's cursor. An account
// without marked cheques gives an empty list, for which Imprime_Cheque returns 0.
QVector<ChequeEscolhido> ImpressaoCheque::EscolheCheques(qint64 conta, int quantidade)
{
    Q_Cheque.close();
    Q_Cheque.paramByName(QStringLiteral("conta")).setAsInteger(conta);
    Q_Cheque.paramByName(QStringLiteral("qtde")).setAsInteger(quantidade);
    Q_Cheque.open();
    QVector<ChequeEscolhido> cheques;
    for (Q_Cheque.first(); !Q_Cheque.eof(); Q_Cheque.next()) {
        ChequeEscolhido c;
        c.documento = Q_Cheque.fieldByName(QStringLiteral("Documento")).asString();
        c.nominal = Q_Cheque.fieldByName(QStringLiteral("Nominal")).asString();
        c.data = Q_Cheque.fieldByName(QStringLiteral("DATA")).asDate();
        c.valor = Q_Cheque.fieldByName(QStringLiteral("Valor")).asFloat();
        c.movimento = Q_Cheque.fieldByName(QStringLiteral("Sequencial_Movimento_Bancario")).asInteger();
        cheques.append(c);
    }
    return cheques;
}

// Only reads from the database, so it can run for the whole list before printing starts. An
// exception for one cheque stops the run for all of them.
ImpressaoCheque::Face ImpressaoCheque::preparaFace(const ChequeEscolhido& cheque)
{
    Q_Parametros.close();
    Q_Parametros.paramByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).setAsInteger(cheque.movimento);
    Q_Parametros.open();
    const int imprimeValor =
        Q_Parametros.isEmpty() ? 0 : int(Q_Parametros.fieldByName(QStringLiteral("IMPRIMIR_VALOR_EXTENSO")).asInteger());

    Face f;
    f.valor = ValorCheque(cheque.valor);
    Extenso1.setValue(cheque.valor);
    // Takes the value while it is still without parentheses; those are added afterwards, for the
    // value field alone.
    const LinhasExtenso linhas = LinhasExtensoCheque(MaiusculasAZ(Extenso1.text()), imprimeValor, f.valor);
    if (!linhas.cabe)
        throw skorv::Exception(QStringLiteral("O valor por extenso não cabe nas linhas do cheque."));
    f.valor = u'(' + f.valor + u')';
    f.extenso1 = linhas.linha1;
    f.extenso2 = linhas.linha2;
    // Asterisks fill the payee up to 55 characters: a name of 20 gets 35 of them.
    f.nominal = cheque.nominal + ReplicaCaractere(u'*', 55 - int(cheque.nominal.size()));

    Q_Cidade.close();
    Q_Cidade.paramByName(QStringLiteral("empresa")).setValue(EmpresaAtual());
    Q_Cidade.open();
    // City, day and month name share one field; the year is kept apart because the layout gives it
    // its own line and column.
    const PartesData partes = PartesDaData(cheque.data);
    f.data = Q_Cidade.fieldByName(QStringLiteral("cidade")).asString() + QStringLiteral(", ") + partes.dia
             + QStringLiteral("    ") + NomeMes(partes.mes.toInt());
    f.ano = partes.ano;
    return f;
}

// LARGURA is the width of one cheque, so 80 columns and 2 cheques a sheet make a page of 160. Both
// runs call verifica first, which rules out a width, count or number of lines of zero or less.
void ImpressaoCheque::configuraPagina(const LeiauteCheque& leiaute)
{
    RDprint1.TamanhoQteLPP = leiaute.IMPRESSAO_OITAVOS == 1 ? LinhasPorPolegada::Oito : LinhasPorPolegada::Seis;
    RDprint1.TamanhoQteColunas = leiaute.LARGURA * leiaute.QUANTIDADE_CHEQUES;
    RDprint1.TamanhoQteLinhas = leiaute.QUANTIDADE_LINHAS;
}

int ImpressaoCheque::Imprime_Cheque(const LeiauteCheque& leiaute, const QVector<ChequeEscolhido>& cheques,
                                    qint64 inicial)
{
    if (cheques.isEmpty())
        return 0;
    leiaute.verifica();
    // Everything that can refuse a cheque is known before the first line goes out.
    QVector<Face> faces;
    faces.reserve(cheques.size());
    for (const ChequeEscolhido& c : cheques)
        faces.append(preparaFace(c));

    try {
        configuraPagina(leiaute);
        RDprint1.Abrir();
        const bool confirmado = RDprint1.Setup();
        // Applied again so that the bank's layout decides the page size even if the set-up dialog
        // altered it.
        configuraPagina(leiaute);
        if (!confirmado) {
            RDprint1.Fechar();
            return 0;
        }
        int posicao = 0;
        // Set when a sheet is full but acted on only before the next face, so a run that ends on a
        // full sheet adds no blank one. With LARGURA 80 and 2 cheques a sheet, three faces are
        // shifted by 0, by 80 and, on a new page, by 0.
        bool novaFolha = false;
        for (const Face& face : faces) {
            const int deslocamento = leiaute.LARGURA * posicao;
            if (novaFolha)
                RDprint1.Novapagina();
            for (const Posicao& p : posicoesFace)
                RDprint1.Imp(leiaute.*p.linha, leiaute.*p.coluna + deslocamento, face.*p.texto);
            ++posicao;
            novaFolha = posicao == leiaute.QUANTIDADE_CHEQUES;
            if (novaFolha)
                posicao = 0;
        }
        RDprint1.Fechar();
    } catch (...) {
        RDprint1.Cancelar();
        throw;
    }
    // Stands outside the try block because the document is already closed: a database error goes
    // to the caller without a call to Cancelar.
    emitir(cheques, inicial);
    return int(cheques.size());
}

// Walks the list in the order in which the faces were printed: with inicial 500, three cheques get
// 500, 501 and 502, stored as text. The number is not among the fields printed on the face.
void ImpressaoCheque::emitir(const QVector<ChequeEscolhido>& cheques, qint64 inicial)
{
    skorv::db::TransactionScope transacao(Q_Update_Movimento.database());
    qint64 numero = inicial;
    for (const ChequeEscolhido& c : cheques) {
        Q_Update_Movimento.paramByName(QStringLiteral("doc")).setAsString(QString::number(numero));
        Q_Update_Movimento.paramByName(QStringLiteral("nome")).setAsString(c.nominal);
        Q_Update_Movimento.paramByName(QStringLiteral("sequencial")).setAsInteger(c.movimento);
        Q_Update_Movimento.execSql();
        ++numero;
    }
    transacao.commit();
}

// The bank's number goes before the title's own: species DUP with title 123 and bank number 987
// gives "DUP-987", but "DUP-123" when the bank number is "-".
QString ImpressaoCheque::TitulosDoVerso(qint64 movimento)
{
    Q_Impressao_Verso.close();
    Q_Impressao_Verso.paramByName(QStringLiteral("seq")).setAsInteger(movimento);
    Q_Impressao_Verso.open();
    QStringList titulos;
    for (Q_Impressao_Verso.first(); !Q_Impressao_Verso.eof(); Q_Impressao_Verso.next()) {
        const QString banco = Q_Impressao_Verso.fieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).asString();
        // A title without a number at the bank carries "." or "-" there.
        const bool semNumeroBanco = banco.isEmpty() || banco == u'.' || banco == u'-';
        titulos << Q_Impressao_Verso.fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString() + u'-'
                       + (semNumeroBanco ? Q_Impressao_Verso.fieldByName(QStringLiteral("NUMERO_TITULO")).asString()
                                         : banco);
    }
    return titulos.join(QStringLiteral(", "));
}

void ImpressaoCheque::Impressao_Verso(const LeiauteCheque& leiaute, const QVector<qint64>& movimentos)
{
    leiaute.verifica();
    // All texts are made before the printer is opened, so a query error leaves no document open.
    QStringList textos;
    for (qint64 m : movimentos)
        textos << TitulosDoVerso(m);

    try {
        configuraPagina(leiaute);
        RDprint1.Abrir();
        RDprint1.Setup();
        configuraPagina(leiaute);
        int posicao = 0;
        bool novaFolha = false;
        for (const QString& texto : textos) {
            // Skipped before the place moves on, so the next cheque with titles takes this place,
            // and before the page change, so cheques without titles at the end start no new sheet.
            if (texto.isEmpty())
                continue;
            if (novaFolha)
                RDprint1.Novapagina();
            const int linha = leiaute.LINHA_EXTENSO1;
            const int coluna = posicao * leiaute.LARGURA + 5;
            RDprint1.Imp(linha, coluna, cabecalhoVerso);
            // The heading ends at coluna + 39, which leaves one free column before the first 20
            // characters of the titles.
            RDprint1.Imp(linha, coluna + 41, TrechoTexto(texto, 1, 20));
            // Five lines of 60 characters follow, with positions 21 to 80, 81 to 140 and on to 261
            // to 320, the last that a back side shows. The cut goes by position, so a title number
            // may run over two lines.
            for (int i = 0; i < 5; ++i) {
                const QString trecho = TrechoTexto(texto, 21 + 60 * i, 80 + 60 * i);
                if (!trecho.isEmpty())
                    RDprint1.Imp(linha + 1 + i, coluna, trecho);
            }
            ++posicao;
            novaFolha = posicao == leiaute.QUANTIDADE_CHEQUES;
            if (novaFolha)
                posicao = 0;
        }
        RDprint1.Fechar();
    } catch (...) {
        RDprint1.Cancelar();
        throw;
    }
}
