// Cheque faces, back side and file copies on the stand-in, printed on a
// recording text printer; what is issued is read on a second session.
#include "frame/Extenso.h"
#include "platform/db/query.h"
#include "printing/CopiasCheque.h"
#include "printing/ImpressaoCheque.h"
#include "printing/TabelaWorkCheque.h"
#include "tests/printing/impressaofixture.h"

namespace {

using skorv::test::ImpressaoTest;
using skorv::test::execOrDie;

class Cheques : public ImpressaoTest {
protected:
    QStringList fixtures() const override { return {QStringLiteral("cheques.sql")}; }
    void SetUp() override
    {
        ImpressaoTest::SetUp();
        // The work table goes into the database that the base class prepares, so the base SetUp
        // has to run first.
        CriaWorkCheque();
    }

    LeiauteCheque leiaute(int banco)
    {
        skorv::db::Query q;
        q.setSqlText(QStringLiteral("select * from skorv_fin.banco where codigo_banco = %1").arg(banco));
        q.open();
        return LeiauteCheque::Le(q);
    }
    // Gives each cheque as key=document/nominal, read by the second session. There is no coalesce
    // here, so the dash of a cheque not yet issued, as in 1005=-, is the stored value itself.
    QString documentos(const QString& chaves)
    {
        return gravado(QStringLiteral("select string_agg(sequencial_movimento_bancario || '=' || documento || '/' || "
                                      "nominal, ' ' order by sequencial_movimento_bancario) from "
                                      "skorv_fin.movimento_bancario where sequencial_movimento_bancario in (%1)")
                           .arg(chaves));
    }

    // Declared before cheques, whose constructor takes it: members are initialised in the order of
    // their declaration.
    TExtenso extenso;
    ImpressaoCheque cheques{impressora, extenso};
};

// The limit applies after the ordering. Limited by key first, three cheques would be 1001, 1002
// and 1003; instead 1004 comes second, next to the other cheque for the same payee. A limit above
// the number available returns what there is.
TEST_F(Cheques, ARunTakesTheFirstChequesInOrderThenLimits)
{
    QStringList chaves;
    for (const ChequeEscolhido& c : cheques.EscolheCheques(10, 3))
        chaves << QString::number(c.movimento);
    EXPECT_EQ(chaves, (QStringList{QStringLiteral("1001"), QStringLiteral("1004"), QStringLiteral("1002")}));
    EXPECT_EQ(cheques.EscolheCheques(10, 99).size(), 5);
    EXPECT_EQ(cheques.EscolheCheques(99, 5).size(), 0);
}

TEST_F(Cheques, FacesSideBySideThenIssuedAfterTheDocumentWentOut)
{
    const auto escolhidos = cheques.EscolheCheques(10, 4);
    // The last argument is the first cheque number and the result is the count printed. Numbers
    // follow the order of the run and not the keys: 1001 gets 100, 1004 gets 101, 1002 gets 102
    // and 1003 gets 103. 1005 was not chosen and stays unnumbered.
    EXPECT_EQ(cheques.Imprime_Cheque(leiaute(237), escolhidos, 100), 4);

    const QStringList l = gravacao->linhas();
    ASSERT_GE(l.size(), 3);
    EXPECT_EQ(l[0], QStringLiteral("abrir linhas=24 colunas=240 lpp=8 fonte=S10cpp"));
    EXPECT_EQ(l[1], QStringLiteral("setup sim"));
    const QString nominal1001 = QStringLiteral("Acao Comercial Ltda") + QString(36, u'*');
    // The words run on from the first line to the second, and asterisks fill the room that is
    // left. A short amount such as 99,90 still prints its second line, made of asterisks alone, so
    // that no blank space stays on the face.
    const QStringList esperado = {
        // 1001 at place 0
        QStringLiteral("imp 2 60 \"(1.234,56)\""),
        QStringLiteral("imp 4 10 \"(UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E \""),
        QStringLiteral("imp 5 2 \"SEIS CENTAVOS****************************************)\""),
        QStringLiteral("imp 7 5 \"%1\"").arg(nominal1001),
        QStringLiteral("imp 9 35 \"São Paulo, 16    Dezembro\""),
        QStringLiteral("imp 9 70 \"2024\""),
        // 1004 at place 1: shifted by 80 columns
        QStringLiteral("imp 2 140 \"(99,90)\""),
        QStringLiteral("imp 4 90 \"(NOVENTA E NOVE REAIS E NOVENTA CENTAVOS**************)\""),
        QStringLiteral("imp 5 82 \"(******************************************************)\""),
        QStringLiteral("imp 7 85 \"%1\"").arg(nominal1001),
        QStringLiteral("imp 9 115 \"São Paulo, 16    Dezembro\""),
        QStringLiteral("imp 9 150 \"2024\""),
    };
    EXPECT_EQ(l.mid(2, esperado.size()), esperado);
    // 1002 at place 2 (March), 1003 on a new sheet at place 0.
    EXPECT_TRUE(l.contains(QStringLiteral("imp 9 195 \"São Paulo, 05    Março\""))) << l.join(u'\n').toStdString();
    const int novaFolha = int(l.indexOf(QStringLiteral("novapagina")));
    ASSERT_GT(novaFolha, 0);
    // The sheet's 240 columns hold three cheques; the fourth starts over at column 60 and does not
    // go on to 60 + 240.
    EXPECT_EQ(l[novaFolha + 1], QStringLiteral("imp 2 60 \"(500,00)\""));
    EXPECT_EQ(l.count(QStringLiteral("novapagina")), 1);
    EXPECT_TRUE(l.last().startsWith(QStringLiteral("fechar impresso")));
    ASSERT_EQ(gravacao->documentos().size(), 1);
    EXPECT_EQ(gravacao->documentos()[0].documento.paginas.size(), 2);

    EXPECT_EQ(documentos(QStringLiteral("1001,1002,1003,1004,1005")),
              QStringLiteral("1001=100/Acao Comercial Ltda 1002=102/Jose Araujo 1003=103/Prefeitura Municipal "
                             "1004=101/Acao Comercial Ltda 1005=-/Zeferino Transportes"));
}

TEST_F(Cheques, TheParameterPutsTheAmountInFiguresBeforeTheWords)
{
    execOrDie(conn, QStringLiteral("UPDATE skorv_fin.parametros SET imprimir_valor_extenso = 1"));
    cheques.Imprime_Cheque(leiaute(341), cheques.EscolheCheques(20, 1), 7);
    // The figures take their room from the first line: 22 characters of words are followed by just
    // 23 asterisks. The second line carries no figures.
    const QStringList esperado = {
        QStringLiteral("imp 4 10 \"(45,00)(QUARENTA E CINCO REAIS%1)\"").arg(QString(23, u'*')),
        QStringLiteral("imp 5 2 \"(%1)\"").arg(QString(57, u'*')),
    };
    EXPECT_EQ(textos().mid(1, 2), esperado);
    EXPECT_TRUE(gravacao->linhas()[0].contains(QStringLiteral("lpp=6")));
}

TEST_F(Cheques, NothingIsIssuedWhenTheRunStopsBeforeTheDocumentWentOut)
{
    const auto escolhidos = cheques.EscolheCheques(10, 5);
    const QString antes = documentos(QStringLiteral("1001,1002,1003,1004,1005"));

    // The user cancels the set-up dialog.
    skorv::textprint::setSetupQuestion([](const QString&) { return false; });
    EXPECT_EQ(cheques.Imprime_Cheque(leiaute(237), escolhidos, 100), 0);
    skorv::textprint::setSetupQuestion({});
    EXPECT_EQ(gravacao->linhas().last(), QStringLiteral("fechar sem impressao"));
    EXPECT_EQ(documentos(QStringLiteral("1001,1002,1003,1004,1005")), antes);

    struct Caso {
        const char* nome;
        int banco;
        const char* preparo;
        QString mensagem;
    };
    // The last case changes the fifth of five cheques, and still nothing at all is recorded: the
    // words of every chosen cheque have to fit before the document is opened.
    const Caso casos[] = {
        {"bank without a cheque layout", 1, "", QStringLiteral("Layout de impressão de cheque do banco inválido.")},
        {"a printer that cannot be written", 237, "", QStringLiteral("Não foi possível enviar o arquivo para a porta ")},
        {"words past the second line", 237,
         "UPDATE work_cheque SET valor = 987654321.99 WHERE sequencial_movimento_bancario = 1005",
         QStringLiteral("O valor por extenso não cabe nas linhas do cheque.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        gravacao->limpa();
        if (*c.preparo)
            execOrDie(conn, QString::fromLatin1(c.preparo));
        const bool falhaPorta = c.mensagem.startsWith(QStringLiteral("Não foi possível"));
        if (falhaPorta) {
            // For this case the recorder passes its calls on to a real port, whose path is set to
            // a folder and so cannot be opened for writing. The document does get printed before
            // it fails, which is why the check for an empty recording is left out below.
            impressora.setOutput(std::make_shared<skorv::textprint::RecordingOutput>(
                std::make_shared<skorv::textprint::PortOutput>()));
            qputenv("SKORV_PRINTER_PORT", pasta.path().toUtf8());
        }
        try {
            // The cheques are chosen again in each case, after preparo has run, so that the
            // changed amount is the one printed. The limit of 5 is needed to reach 1005.
            cheques.Imprime_Cheque(leiaute(c.banco), cheques.EscolheCheques(10, 5), 100);
            ADD_FAILURE() << "no error";
        } catch (const skorv::Exception& e) {
            EXPECT_TRUE(e.message().startsWith(c.mensagem)) << e.message().toStdString();
        }
        EXPECT_FALSE(impressora.documentoAberto());
        if (!falhaPorta)
            EXPECT_TRUE(gravacao->linhas().isEmpty()) << "refused before anything was printed";
        EXPECT_EQ(documentos(QStringLiteral("1001,1002,1003,1004,1005")), antes);
        // Puts the shared recorder back, so that the next case is recorded where its checks look.
        impressora.setOutput(gravacao);
    }
}

TEST_F(Cheques, BackSideListsTheTitlesEachChequePays)
{
    EXPECT_EQ(cheques.TitulosDoVerso(1001), QStringLiteral("DUP-BCO-77, NF-NF 101, DUP-NF 102"));
    EXPECT_EQ(cheques.TitulosDoVerso(1002), QString());

    cheques.Impressao_Verso(leiaute(237), {1001, 1002, 1004, 2001});
    const QString cabecalho = QStringLiteral("Este cheque destina-se ao pagamento de: ");
    // The first list is cut after 20 characters, in the middle of NF 101, and goes on at the left
    // edge of the same cheque. The second and third places start 80 and 160 columns further right,
    // 5 becoming 85 and 165.
    const QStringList esperado = {
        QStringLiteral("imp 4 5 \"%1\"").arg(cabecalho),
        QStringLiteral("imp 4 46 \"DUP-BCO-77, NF-NF 10\""),
        QStringLiteral("imp 5 5 \"1, DUP-NF 102\""),
        // 1002 pays nothing and takes no place: 1004 is the second cheque of the sheet.
        QStringLiteral("imp 4 85 \"%1\"").arg(cabecalho),
        QStringLiteral("imp 4 126 \"DUP-DEV 7\""),
        QStringLiteral("imp 4 165 \"%1\"").arg(cabecalho),
        QStringLiteral("imp 4 206 \"DUP-P1, DUP-P2, DUP-\""),
    };
    EXPECT_EQ(textos().mid(0, esperado.size()), esperado);
    // Fifteen titles of 2001: 20 beside the heading, then lines of 60.
    const QString lista = cheques.TitulosDoVerso(2001);
    EXPECT_EQ(textos().mid(esperado.size()),
              (QStringList{QStringLiteral("imp 5 165 \"%1\"").arg(lista.mid(20, 60)),
                           QStringLiteral("imp 6 165 \"%1\"").arg(lista.mid(80, 60))}));
    EXPECT_EQ(gravacao->linhas()[0], QStringLiteral("abrir linhas=24 colunas=240 lpp=8 fonte=S10cpp"))
        << "the back side takes its spacing from the layout too";
}

TEST_F(Cheques, CopiesWrittenToChequeTxtAndSentToThePort)
{
    CopiasCheque copias(extenso);
    // Copies are numbered from 7, and a cheque without a copy uses up no number: 1002 gets none,
    // so 1003 is copy 8 and 2001 is copy 9.
    const QVector<ChequeDaLista> lista = {{1001, 1234.56}, {1002, 30.00}, {1003, 500.00}, {2001, 45.00}};
    copias.Imprime(7, lista, 237, QStringLiteral("3456"));

    const QByteArray esperado = skorv::test::lerArquivo(skorv::test::dadosTeste(QStringLiteral("Cheque.txt")));
    const QByteArray escrito = skorv::test::lerArquivo(pasta.filePath(QStringLiteral("Cheque.txt")));
    EXPECT_EQ(escrito, esperado);
    EXPECT_EQ(skorv::test::lerArquivo(porta), esperado) << "the port receives the file as written";

    // Copies 7 (1001, short), 8 (1003, commitment), 9 (2001, long): 34 + 34 + 68 lines.
    EXPECT_EQ(escrito.count("\r\n"), 136);
    EXPECT_TRUE(escrito.contains("Copia: 9/2"));
    EXPECT_FALSE(escrito.contains("Copia: 10/"));

    // An empty list writes and sends an empty file.
    QFile::remove(porta);
    copias.Imprime(1, {}, 237, QStringLiteral("3456"));
    EXPECT_EQ(skorv::test::lerArquivo(pasta.filePath(QStringLiteral("Cheque.txt"))), QByteArray());
    EXPECT_EQ(skorv::test::lerArquivo(porta), QByteArray());

    // A port that cannot be written raises after the file was written.
    qputenv("SKORV_PRINTER_PORT", pasta.filePath(QStringLiteral("sem/pasta")).toUtf8());
    EXPECT_THROW(copias.Imprime(7, lista, 237, QStringLiteral("3456")), skorv::Exception);
    // The step before left this file empty, so finding the full text shows that it was written
    // again although the port failed.
    EXPECT_EQ(skorv::test::lerArquivo(pasta.filePath(QStringLiteral("Cheque.txt"))), esperado);
}

} // namespace
