// The duplicata exports on the stand-in: "Dup.txt" of Quarnfield through the
// printer port, and Tremadina's documents on the screen's printer component.
#include "frame/Extenso.h"
#include "host/impressao_host.h"
#include "hostapi/TImpressaoDuplicata.h"
#include "printing/U_Impressao_Duplicata_Quarnfield.h"
#include "printing/U_Impressao_Duplicata_Tremadina.h"
#include "tests/printing/impressaofixture.h"

namespace {

using skorv::test::execOrDie;
using skorv::test::lerArquivo;

// Plays the host: it selects invoices or titles in clausula_in, calls an export inside its own
// open transaction and looks at the marks. situacoes() sees them at once in this session, while
// gravado() reads what is committed.
class Duplicatas : public skorv::test::ImpressaoTest {
protected:
    QStringList fixtures() const override { return {QStringLiteral("recebiveis.sql")}; }
    void SetUp() override
    {
        ImpressaoTest::SetUp();
        base->startTransaction(); // the host's transaction, which decides
    }

    /// The host selects invoices (key 0) or titles (key 2) and calls.
    void seleciona(int chave, const QString& numeros)
    {
        // Replaces the previous selection as a whole. An empty list becomes the array {}, which
        // UNNEST turns into no rows, so passing an empty string clears the selection.
        execOrDie(conn, QStringLiteral("DELETE FROM skorv.clausula_in; INSERT INTO skorv.clausula_in (chave, numero) "
                                       "SELECT %1, UNNEST(CAST('{%2}' AS numeric[]))")
                            .arg(chave)
                            .arg(numeros));
    }
    void quarnfield(const QList<double>& notas)
    {
        PreparaTelaDuplicata(tela, &extenso, notas);
        TImpressaoDuplicata* t = &tela;
        ImpressaoDuplicataQuarnfield(&t);
    }
    // Unlike quarnfield(), this does not prepare the screen: a test sets the printer output and
    // Extenso1 first. The screen keeps its state between calls, which the question asked once
    // relies on.
    void tremadina()
    {
        TImpressaoDuplicata* t = &tela;
        ImpressaoDuplicataTremadina(&t);
    }
    /// situacao_duplicata of each title, in this session.
    QString situacoes()
    {
        return skorv::test::scalar(conn, QStringLiteral("select string_agg(sequencial_titulo_receber || '=' || "
                                                        "situacao_duplicata, ' ' order by sequencial_titulo_receber) from skorv_fin.titulo_receber"));
    }

    // The screen holds a pointer to this object. Declared first, it is destroyed last.
    TExtenso extenso;
    TImpressaoDuplicata tela;
};

TEST_F(Duplicatas, QuarnfieldWritesDupTxtSendsItAndMarksThePrintedTitles)
{
    seleciona(0, QStringLiteral("4001,4003"));
    quarnfield({4001, 4003});

    const QByteArray esperado = lerArquivo(skorv::test::dadosTeste(QStringLiteral("Dup.txt")));
    EXPECT_EQ(lerArquivo(pasta.filePath(QStringLiteral("Dup.txt"))), esperado);
    EXPECT_EQ(lerArquivo(porta), esperado);
    EXPECT_EQ(situacoes(), QStringLiteral("3001=I 3002=I 3003=I 3004=G"));
    EXPECT_EQ(gravado(QStringLiteral("select situacao_duplicata from skorv_fin.titulo_receber "
                                     "where sequencial_titulo_receber = 3001")),
              QStringLiteral("G"))
        << "nothing is committed: the host's transaction decides";
    // The last title's words stay on the screen.
    EXPECT_EQ(tela.ExtensoCompleto, extenso.GetExtenso(987.65));
    EXPECT_EQ(tela.ExtensoLinha2, QString());
}

TEST_F(Duplicatas, QuarnfieldWithoutInvoicesAndWithTheShipmentFallback)
{
    // Nothing selected and no shipment: only the closing line, still sent.
    seleciona(0, QString());
    // An export without titles still replaces the file and sends it, so the port does not receive
    // the text of an earlier run.
    quarnfield({});
    EXPECT_EQ(lerArquivo(pasta.filePath(QStringLiteral("Dup.txt"))), QByteArray("\x1b\x12\r\n"));
    EXPECT_EQ(lerArquivo(porta), QByteArray("\x1b\x12\r\n"));

    // Invoice 45 carries no title; its shipment does (invoice 46).
    seleciona(0, QStringLiteral("4004"));
    const QString sqlDaTela = tela.SQLDuplicata;
    // The title printed is 3004, found through the shipment although its invoice was not selected.
    // It is marked like one selected directly, and the other titles keep their state.
    quarnfield({4004});
    const QByteArray dup = lerArquivo(pasta.filePath(QStringLiteral("Dup.txt")));
    EXPECT_EQ(dup.count("\r\n"), 37);
    EXPECT_TRUE(dup.contains("000046")) << dup.constData();
    EXPECT_EQ(tela.SQLDuplicata, sqlDaTela) << "the screen's own SQL is not replaced";
    EXPECT_EQ(situacoes(), QStringLiteral("3001=G 3002=I 3003=G 3004=I"));
}

TEST_F(Duplicatas, APortThatCannotBeWrittenRaisesAndTheHostRollsBack)
{
    seleciona(0, QStringLiteral("4001"));
    qputenv("SKORV_PRINTER_PORT", pasta.filePath(QStringLiteral("sem/pasta/lp0")).toUtf8());
    EXPECT_THROW(quarnfield({4001}), skorv::Exception);
    // The export leaves the transaction open when it raises. The rollback is the host's part and
    // undoes whatever was marked by then, along with the selection itself.
    base->rollback();
    EXPECT_EQ(situacoes(), QStringLiteral("3001=G 3002=I 3003=G 3004=G"));
}

TEST_F(Duplicatas, TremadinaPlacesTheTitleWithItsPropertyAgreementAndObservations)
{
    script->answer(skorv::ui::mrOk, QStringLiteral("2%"));
    seleciona(2, QStringLiteral("3001"));
    tela.ImpressoraDuplicata.setOutput(gravacao);
    tela.Extenso1 = &extenso;
    tremadina();

    // 62 characters of words and 135 asterisks, of which three lines of 43 are printed. The first
    // line ends after REAIS E and a space, the second holds CINQUENTA CENTAVOS, a space and 24
    // asterisks, the third asterisks alone. The remaining 68 characters are not printed.
    const QString palavras = QStringLiteral("UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA CENTAVOS ") + QString(135, u'*');
    const QStringList esperado = {
        QStringLiteral("imp 7 56 \"16 DE DEZEMBRO DE 2024\""),
        QStringLiteral("imp 9 7 \"DEZEMBRO\""),
        QStringLiteral("imp 9 22 \"2024\""),
        QStringLiteral("imp 11 29 [comp17] \"000042-1\""),
        QStringLiteral("imp 11 38 \"R$\""),
        QStringLiteral("imp 11 41 \"  1.234,50\""),
        QStringLiteral("imp 11 53 [comp17] \"000042-1\""),
        QStringLiteral("imp 11 62 [comp12] \"15/01/2025\""),
        QStringLiteral("imp 13 36 [comp17] \"R$ 150 REF. ACORDO COMERCIAL\""),
        QStringLiteral("imp 14 38 [comp17] \"APOS VCTO COBRAR COMIS.DE PERMANEN.DE 2% AO MES\""),
        QStringLiteral("imp 14 87 \" \""),
        QStringLiteral("imp 15 39 \"Mercado Bom Preço Ltda\""),
        QStringLiteral("imp 16 39 \"Estrada do Sítio km 4\""),
        QStringLiteral("imp 17 39 \"Holambra\""),
        QStringLiteral("imp 17 66 [comp17] \"13825-000\""),
        QStringLiteral("imp 17 77 [comp17] \"SP \""),
        QStringLiteral("imp 18 39 [comp17] \"Rua da Cobrança 55 - CEP.13010-000 - Campinas-SP\""),
        QStringLiteral("imp 18 87 \"\""),
        QStringLiteral("imp 19 39 [comp17] \"Centro\""),
        QStringLiteral("imp 20 39 [comp17] \"12.345.678/0001-95\""),
        QStringLiteral("imp 20 66 [comp17] \"PR-555.123\""),
        QStringLiteral("imp 22 38 \"%1\"").arg(palavras.mid(0, 43)),
        QStringLiteral("imp 23 38 \"%1\"").arg(palavras.mid(43, 43)),
        QStringLiteral("imp 24 38 \"%1\"").arg(palavras.mid(86, 43)),
        QStringLiteral("imp 31 29 \"17\""),
        QStringLiteral("imp 32 29 \"CARTEIRA\""),
        QStringLiteral("imp 33 29 \"REPRESENTANTE.: 30 - Vendedor Sul Ltda\""),
        QStringLiteral("imp 13 2 \"A\""),
        QStringLiteral("imp 13 5 \"4411\""),
        QStringLiteral("imp 13 13 \"PARC 1/3\""),
        QStringLiteral("imp 13 17 \"    411,50\""),
    };
    EXPECT_EQ(textos().mid(0, esperado.size()), esperado);
    // The list above ends with the first observation row, which takes four texts; the other two
    // rows add 2 x 4 = 8.
    EXPECT_EQ(textos().size(), esperado.size() + 8) << "three observation rows";
    // Linked to two invoices, the title still makes one document.
    EXPECT_EQ(gravacao->linhas().count(QStringLiteral("setup sim")), 1);
    EXPECT_EQ(situacoes(), QStringLiteral("3001=I 3002=I 3003=G 3004=G"));
}

TEST_F(Duplicatas, TremadinaAsksOnceAndMarksOnlyConfirmedDocuments)
{
    tela.ImpressoraDuplicata.setOutput(gravacao);
    tela.Extenso1 = &extenso;
    // No title selected: only the first call's question.
    seleciona(2, QString());
    // The blanks are trimmed to an empty text. What stops the next call from asking again is
    // CondicoesInformadas and not the text, so an empty answer counts as given.
    script->answer(skorv::ui::mrOk, QStringLiteral("   "));
    tremadina();
    EXPECT_EQ(script->requests().size(), 1);
    EXPECT_EQ(script->requests()[0].caption, QStringLiteral("Condições Especiais"));
    EXPECT_EQ(script->requests()[0].value, QStringLiteral("5,00%"));
    EXPECT_TRUE(gravacao->linhas().isEmpty());
    EXPECT_TRUE(tela.CondicoesInformadas);
    EXPECT_EQ(tela.CondicoesEspeciais, QString());

    // A person's title due on its issue date with a discount; the user
    // confirms 3002 and cancels 3004; nothing more is asked of the screen.
    seleciona(2, QStringLiteral("3002,3004"));
    // One answer for each document, in the order of the titles: 3002 is confirmed, 3004 cancelled.
    // A third set-up question would find the list empty.
    QList<bool> respostas = {true, false};
    skorv::textprint::setSetupQuestion([&](const QString&) { return respostas.takeFirst(); });
    // 3002 starts out as I, so it is set to G first; otherwise the mark made by the export could
    // not be seen.
    execOrDie(conn, QStringLiteral("UPDATE skorv_fin.titulo_receber SET situacao_duplicata = 'G' "
                                   "WHERE sequencial_titulo_receber = 3002"));
    tremadina();
    // The question refers to the local list above, so it has to be taken back before the test
    // ends.
    skorv::textprint::setSetupQuestion({});
    EXPECT_EQ(script->requests().size(), 1);
    const QStringList t = textos();
    EXPECT_TRUE(t.contains(QStringLiteral("imp 11 62 [comp12] \"C/Apresen.\"")));
    EXPECT_TRUE(t.contains(QStringLiteral("imp 13 38 \"2,5\"")));
    EXPECT_TRUE(t.contains(QStringLiteral("imp 13 60 \"20/12/2024\"")));
    EXPECT_TRUE(t.contains(QStringLiteral("imp 20 39 [comp17] \"123.456.789-09\"")));
    EXPECT_TRUE(t.filter(QStringLiteral("imp 14 38")).value(0).endsWith(QStringLiteral("\"\"")))
        << "an empty answer prints no special conditions";
    EXPECT_EQ(gravacao->linhas().filter(QStringLiteral("fechar")),
              (QStringList{gravacao->linhas().filter(QStringLiteral("fechar impresso")).value(0),
                           QStringLiteral("fechar sem impressao")}));
    EXPECT_EQ(situacoes(), QStringLiteral("3001=G 3002=I 3003=G 3004=G"));
}

TEST_F(Duplicatas, TremadinaErrorsDropTheDocumentAndObservationsStopAtTheLastRow)
{
    tela.ImpressoraDuplicata.setOutput(gravacao);
    tela.Extenso1 = &extenso;
    // Set by hand because no answer is scripted in this test; the export then skips its question.
    tela.CondicoesInformadas = true;
    // 3003's CGC has no digit: the title before it is printed and marked.
    seleciona(2, QStringLiteral("3001,3003"));
    EXPECT_THROW(tremadina(), skorv::EConvertError);
    EXPECT_EQ(gravacao->linhas().last(), QStringLiteral("cancelar"));
    EXPECT_FALSE(tela.ImpressoraDuplicata.documentoAberto());
    EXPECT_EQ(situacoes(), QStringLiteral("3001=I 3002=I 3003=G 3004=G"));

    // Twenty-five observations: rows 13 to 33 only.
    execOrDie(conn, QStringLiteral("INSERT INTO skorv_fin.titulo_receber_observacao (id_titulo_receber_observacao, "
                                   "sequencial_titulo_receber, observacao1, observacao4) SELECT 200 + i, 3004, "
                                   "CAST(i AS varchar), i FROM generate_series(1, 25) i"));
    gravacao->limpa();
    seleciona(2, QStringLiteral("3004"));
    tremadina();
    // Column 2 holds the first text of each observation row, so this counts the rows: 33 - 13 + 1
    // = 21. The last four of the 25 observations are left out without an error.
    const QStringList observacoes = textos().filter(QRegularExpression(QStringLiteral("^imp \\d+ 2 ")));
    EXPECT_EQ(observacoes.size(), 21);
    EXPECT_EQ(observacoes.last(), QStringLiteral("imp 33 2 \"21\""));
}

} // namespace
