/*
 * Exercises the attachments of a title and the two windows that show what belongs to an incoming
 * invoice, from picking a file to storing, reopening and listing it. The fixture wires a query on
 * one title, a query of its attachments, the edit dialog and the rules object, with the dialog's
 * commit callback passing control to the rules to write the file content. File dialogs and
 * document opening go to a scripted presenter, which takes its answers in advance and records each
 * request. Stored bytes are compared both in the database and in the copy written to the temporary
 * folder.
 */
#include "frame/U_SKORV.h"
#include "payables/AnexoTitulo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/db/updatesql.h"
#include "platform/ui/filedialog.h"
#include "tests/payables/payablesfixture.h"
#include "tests/platform/ui/guitest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace skorv;
using namespace skorv::ui;

namespace {

class Anexos : public test::PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        executa(test::leDados("parte2.sql"));
        // The presenter is global, so the previous one is kept and put back in TearDown; otherwise
        // later tests would talk to this fixture's script.
        previousFiles = setFilePresenter(arquivos);
        titulo.setSqlText(QStringLiteral("SELECT T.* FROM SKORV_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = 20"));
        titulo.open();
        // Order matters: the data source needs the query, the editor needs the source, and the
        // rules take the editor and the queries. TearDown releases them the other way round, so
        // nothing outlives what it refers to.
        fonte = std::make_unique<DataSource>(QStringLiteral("DS_TituloPagarAnexos"), nullptr, &anexos);
        editor = std::make_unique<TF_Titulo_Pagar_Detalhe_Anexos>(nullptr, fonte.get());
        regras = std::make_unique<payables::AnexoTitulo>(anexos, gravacao, titulo, *editor);
        // The file content is written by a step of its own after the row is saved, and only for
        // code 0. With any other code the stored content is left as it was.
        editor->OnCommit = [this](quint8 codigo) {
            if (codigo == 0)
                regras->gravaConteudo();
        };
        // Comes last, once the title is open and the editor and rules are connected, and gives the
        // tests an attachment query they can use at once.
        regras->reabre();
    }
    void TearDown() override
    {
        regras.reset();
        editor.reset();
        fonte.reset();
        setFilePresenter(previousFiles);
        PayablesTest::TearDown();
    }
    // The file is closed when `f` goes out of scope, so the bytes have reached the disk before the
    // caller hands the path to the dialog.
    QString origem(const QByteArray& bytes, const QString& nome)
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return caminho;
    }
    static QString pastaAnexos()
    {
        return QDir(PastaTemporaria()).filePath(QStringLiteral("skorv_anexos_financeiro"));
    }

    db::Query titulo;
    db::Query anexos;
    db::UpdateSql gravacao;
    std::unique_ptr<DataSource> fonte;
    std::unique_ptr<TF_Titulo_Pagar_Detalhe_Anexos> editor;
    std::unique_ptr<payables::AnexoTitulo> regras;
    std::shared_ptr<ScriptedFilePresenter> arquivos = std::make_shared<ScriptedFilePresenter>();
    std::shared_ptr<FilePresenter> previousFiles;
    QTemporaryDir pasta;
    // The explicit length keeps the zero byte in the middle, where a plain C string would end. The
    // 20 bytes are the 19 written in the literal plus its closing zero, and 20 is also the length
    // expected from the database later.
    const QByteArray bytes = QByteArray("%PDF-1.4\n\x00\x01\xfe\xff fim\r\n", 20);
};

TEST_F(Anexos, CamposObrigatorios)
{
    // Appending alone must fill the new key and the number of the open title, 20.
    anexos.append();
    EXPECT_GT(anexos.fieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).asInteger(), 0);
    EXPECT_EQ(anexos.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger(), 20);
    // The missing file is reported before the missing description. A refused post leaves the row
    // in insert state, so the test can fill one field and post again on the same row.
    EXPECT_THROW(anexos.post(), EAbort);
    EXPECT_EQ(mensagens().last(),
              QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
    anexos.fieldByName(QStringLiteral("NOME_ARQUIVO")).setAsString(QStringLiteral("nf.pdf"));
    EXPECT_THROW(anexos.post(), EAbort);
    EXPECT_EQ(mensagens().last(), QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do "
                                                 "Arquivo. Por favor verifique."));
    anexos.cancel();
}

TEST_F(Anexos, ConteudoGravadoEDevolvidoByteAByte)
{
    const QString caminho = origem(bytes, QStringLiteral("nota fiscal.pdf"));
    // Queued before B_Anexo is clicked, because the file request is made and answered within that
    // click.
    arquivos->answer(caminho);
    test::whenModal(editor.get(), [&] {
        editor->B_Anexo->click();
        EXPECT_EQ(editor->edtArquivo->text(), QStringLiteral("nota fiscal.pdf")) << "the name without its folder";
        anexos.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Nota fiscal digitalizada"));
        editor->grab().save(QDir(QStringLiteral(SKORV_BINARY_DIR)).filePath(QStringLiteral("payables_anexo.png")));
        editor->B_Grava->click();
    });
    editor->NovoRegistro(&anexos);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Hex encoding makes zero and non-text bytes comparable as a string, so a cut or converted
    // file shows up in the result.
    EXPECT_EQ(gravado(QStringLiteral("select nome_arquivo || '|' || descricao || '|' || encode(arquivo, 'hex') from "
                                     "skorv_fin.titulo_pagar_anexos where sequencial_titulo_pagar = 20")),
              QStringLiteral("nota fiscal.pdf|Nota fiscal digitalizada|") + QString::fromLatin1(bytes.toHex()));
    // The pending file is cleared after saving. If it stayed, the next save of the same editor
    // would still carry a file the user had not picked again.
    EXPECT_TRUE(editor->arquivoAnexado.isEmpty());

    // A change of the description alone keeps the stored file.
    regras->reabre();
    test::whenModal(editor.get(), [&] {
        anexos.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("NF 4321"));
        editor->B_Grava->click();
    });
    editor->AlteraRegistro(&anexos);
    // The length must still be 20 though no file was chosen this time; the new description shows
    // that the save itself took place.
    EXPECT_EQ(gravado(QStringLiteral("select descricao || '|' || length(arquivo) from skorv_fin.titulo_pagar_anexos "
                                     "where sequencial_titulo_pagar = 20")),
              QStringLiteral("NF 4321|20"));

    // Opened twice: the copy in the private folder is replaced, byte for byte.
    regras->reabre();
    for (int vez = 0; vez < 2; ++vez)
        regras->abreAtual();
    const QString copia = QDir(pastaAnexos()).filePath(QStringLiteral("nota fiscal.pdf"));
    QFile f(copia);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
    // One request for picking the file and two for opening the copy.
    ASSERT_EQ(arquivos->requests().size(), 3);
    EXPECT_EQ(arquivos->requests().last().kind, FileRequest::Kind::OpenDocument);
    EXPECT_EQ(arquivos->requests().last().fileName, copia);
    // The content comes from whoever attached it, so the copy must not carry execute permission
    // for the owner, the group or others.
    EXPECT_FALSE(QFile::permissions(copia) & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
}

TEST_F(Anexos, NomeComPastasFicaNaPastaEFalhaAoAbrir)
{
    // The stored name mixes backslashes, slashes and parent folders. Only its last part may be
    // used, so `..\..\fora/../x.sh` must end up as `x.sh` directly in the attachment folder.
    executa(QStringLiteral("insert into skorv_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar,"
                           " descricao, nome_arquivo, arquivo) values (77, 20, 'Planilha', '..\\..\\fora/../x.sh',"
                           " decode('6563686f', 'hex'))"));
    regras->reabre();
    regras->abreAtual();
    EXPECT_TRUE(QFile::exists(QDir(pastaAnexos()).filePath(QStringLiteral("x.sh"))));
    EXPECT_EQ(arquivos->requests().last().fileName, QDir(pastaAnexos()).filePath(QStringLiteral("x.sh")));

    arquivos->openSucceeds = false;
    regras->abreAtual();
    ASSERT_FALSE(mensagens().isEmpty());
    // Only the start of the message is compared, as the text after the colon is not what this test
    // is about.
    EXPECT_TRUE(mensagens().last().startsWith(QStringLiteral("Não foi possível abrir o anexo: ")));
}

TEST_F(Anexos, AnexosEVencimentosDaNota)
{
    // Invoice 500 gets a file of its own and title 40 gets another, while invoice 501 is created
    // without any, for the refusal further down.
    executa(QStringLiteral(
        "insert into skorv_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao,"
        " nome_arquivo, arquivo) values (5, 500, 'XML da nota', 'nfe.xml', decode('3c6e66652f3e', 'hex'));"
        "insert into skorv_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao,"
        " nome_arquivo, arquivo) values (78, 40, 'Boleto', 'boleto.pdf', decode('00', 'hex'));"
        "insert into skorv_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, valor_total) values (501, 1, 10)"));
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada visualizador;
    ASSERT_TRUE(visualizador.Abre(500));
    QStringList linhas;
    for (visualizador.Q_NotaEntradaAnexos->first(); !visualizador.Q_NotaEntradaAnexos->eof();
         visualizador.Q_NotaEntradaAnexos->next())
        linhas << visualizador.Q_NotaEntradaAnexos->fieldByName(QStringLiteral("ORIGEM")).asString();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("Nota Entrada"), QStringLiteral("Título - ADT 40")}))
        << "the invoice's own file and those of the titles its due dates list";
    // The loop above left the query past its last row. The click handler works on the current row,
    // so it has to go back to the invoice's own file first.
    visualizador.Q_NotaEntradaAnexos->first();
    visualizador.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(&visualizador);
    QFile xml(QDir(pastaAnexos()).filePath(QStringLiteral("nfe.xml")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml.readAll(), QByteArray("<nfe/>"));
    visualizador.show();
    EXPECT_TRUE(visualizador.grab().save(
        QDir(QStringLiteral(SKORV_BINARY_DIR)).filePath(QStringLiteral("payables_anexos_nota.png"))));
    visualizador.hide();

    // No callback is registered for a window here: without attachments, Mostra has to give its
    // message and return by itself.
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Mostra(501);
    EXPECT_EQ(mensagens().last(), QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."));

    // The due-date list: the title naming the invoice, and a title listed by a due-date row.
    executa(QStringLiteral("insert into skorv_mat.vencimentos_nota (id_vencimentos_nota, sequencial_nota_entrada,"
                           " sequencial_titulo_pagar, valor_pago) values (1, 500, 20, 0)"));
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada vencimentos;
    // Set before show, since the window fills its list for this invoice when it is shown.
    vencimentos.pb_Sequencial_Nota_Entrada = 500;
    vencimentos.show();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    QStringList titulos;
    for (vencimentos.Q_VencimentosNotaEntrada->first(); !vencimentos.Q_VencimentosNotaEntrada->eof();
         vencimentos.Q_VencimentosNotaEntrada->next())
        titulos << vencimentos.Q_VencimentosNotaEntrada->fieldByName(QStringLiteral("NUMERO_TITULO")).asString()
                       + u' ' + vencimentos.Q_VencimentosNotaEntrada->fieldByName(QStringLiteral("ORIGEM")).asString();
    // Title 20 is 1234-1/3 and gets in through the due-date row just inserted. ORIGEM differs for
    // the three rows, so the comparison covers the order, the titles and where they come from.
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("1234-1/3 Outras Despesas"), QStringLiteral("NF-1 Notas de Entradas"),
                                    QStringLiteral("ADT 40 Adiantamentos")}));
    vencimentos.Q_VencimentosNotaEntrada->first();
    // displayText gives the value as the grid shows it, with separators and two decimals, so the
    // field's format is tested along with the amount.
    EXPECT_EQ(vencimentos.Q_VencimentosNotaEntrada->fieldByName(QStringLiteral("VALOR")).displayText(),
              QStringLiteral("1.000,00"));
    EXPECT_TRUE(vencimentos.grab().save(
        QDir(QStringLiteral(SKORV_BINARY_DIR)).filePath(QStringLiteral("payables_vencimentos_nota.png"))));
    vencimentos.hide();
}

} // namespace
