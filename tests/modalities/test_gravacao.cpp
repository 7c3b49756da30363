/*
 * Follows data from the editor into the database and reads it back with SQL, so that the stored
 * values are checked and not just what the form shows. It covers a complete save, a refused one,
 * the button that copies the row's account or PIX key to the supplier's register, and the editor
 * of a user with restricted permissions. The supplier update is separate from the save of the row:
 * it reaches the register even when the row is discarded.
 */
#include "tests/modalities/modalidadefixture.h"

#include "platform/ui/controls.h"

#include <QApplication>
#include <QTest>

using namespace skorv;
using namespace skorv::ui;

namespace {

// The messages are compared whole, so the spaces, the lone \r and the spelling all count.
const QString kPergunta = QStringLiteral("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente "
                                         "no cadastro do fornecedor?");
const QString kAtualizados = QStringLiteral("Dados atualizados!");
const QString kNaoAtualizou = QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!");

// Adds a one-line picture of supplier 10's account and PIX key, so that a test can compare before
// and after, or look at one end of it.
class Gravacao : public test::ModalidadeTest {
protected:
    QString fornecedor()
    {
        // Seven columns joined by "/". concat_ws skips nulls, so without the "-" a missing value
        // would shift those after it. A supplier with no account and a key of type 02 begins
        // "-/-/-/-/-/02/". The casts to text are needed because coalesce cannot mix a number with
        // "-".
        return gravado(QStringLiteral(
            "select concat_ws('/', coalesce(codigo_banco::text, '-'), coalesce(codigo_agencia::text, '-'), "
            "coalesce(digito_agencia, '-'), coalesce(conta_corrente_fornecedor::text, '-'), "
            "coalesce(digito_conta_corrente, '-'), coalesce(tipo_chave, '-'), coalesce(chave_pix, '-')) "
            "from skorv_mat.fornecedor where codigo_fornecedor = 10"));
    }
};

// Chooses the setter that the save test uses to put a column's value into its field.
enum class Tipo { Texto, Numero, Data, Hora };

// Every stored column: what the test puts in the row (or null when the
// editor or the title detail does) and what the table then holds.
struct Coluna {
    const char* nome;
    Tipo tipo;
    const char* valor;
    // The text PostgreSQL gives for the stored value, which may differ from what was set: 250.5
    // comes back as 250.50, and the date 2030-12-31 as 2030-12-31 00:00:00. Null marks a value
    // known only while the test runs.
    const char* gravado;
};
// One table for both filling the row and checking it. A null valor with a gravado is a column that
// the test types on the form, that the choice of bank and form of launching sets, or that is
// filled in without the test's help, such as CODIGO_INDICE. The apostrophe in NOME_CONTRIBUINTE
// would break a statement that did not quote its text.
const Coluna kColunas[] = {
    {"ID_TITULO_PAGAR_MODALIDADE", Tipo::Numero, nullptr, nullptr}, // the sequence's
    {"SEQUENCIAL_TITULO_PAGAR", Tipo::Numero, nullptr, "1"},
    {"VALOR", Tipo::Numero, "250.5", "250.50"},
    {"MODALIDADE_PAGAMENTO", Tipo::Texto, nullptr, "01"},
    {"DESCRICAO_MODALIDADE", Tipo::Texto, nullptr, nullptr}, // the list's text
    {"CODIGO_BANCO_MODALIDADE", Tipo::Numero, nullptr, "356"},
    {"RAZAO_SOCIAL_FAVORECIDO", Tipo::Texto, nullptr, "FULANO DE TAL"},
    {"TIPO_PESSOA_FAVORECIDO", Tipo::Texto, "J", "J"},
    {"CNPJ_CPF_FAVORECIDO", Tipo::Texto, nullptr, "12345678000195"},
    {"CODIGO_BANCO_FORNECEDOR", Tipo::Numero, "33", "33"},
    {"CODIGO_AGENCIA_FORNECEDOR", Tipo::Numero, nullptr, "4321"},
    {"DIGITO_AGENCIA_FORNECEDOR", Tipo::Texto, "X", "X"},
    {"CONTA_CORRENTE_FORNECEDOR", Tipo::Numero, nullptr, "98765432"},
    {"DIGITO_CONTA_FORNECEDOR", Tipo::Texto, "7", "7"},
    {"TIPO_CONTA", Tipo::Texto, "2", "2"},
    {"TIPO_DOCUMENTO", Tipo::Texto, "DUP", "DUP"},
    {"CAMPO_LIVRE", Tipo::Texto, "LIVRE 25", "LIVRE 25"},
    {"FINALIDADE_DOC", Tipo::Texto, "10", "10"},
    {"FINALIDADE_TED", Tipo::Texto, "5", "5"},
    {"COMP_TIPO_SERVICO", Tipo::Texto, "07", "07"},
    {"CODIGO_COMPENSACAO", Tipo::Texto, "018", "018"},
    {"INDICATIVO_FORMA_PAGAMENTO", Tipo::Texto, "02", "02"},
    {"INSTRUCAO", Tipo::Texto, "NOMINAL", "NOMINAL"},
    {"HORA_CONSULTA_SALDO", Tipo::Hora, "2030-12-30T10:45:00", "2030-12-30 10:45:00"},
    {"CODIGO_FILIAL", Tipo::Texto, "012", "012"},
    {"ID_TIPO_CODBAR", Tipo::Numero, "1002", "1002"},
    {"CODIGO_BARRA_BOLETO", Tipo::Texto, "34191100000000123451091234567812345678901230",
     "34191100000000123451091234567812345678901230"},
    {"LINHA_DIGITAVEL_BOLETO", Tipo::Texto, "34191091233456781234156789012301110000000012345",
     "34191091233456781234156789012301110000000012345"},
    {"CODIGO_BANCO", Tipo::Texto, "341", "341"},
    {"MOEDA", Tipo::Texto, "9", "9"},
    {"DIGITO_CODIGO_BARRA", Tipo::Texto, "1", "1"},
    {"FATOR_VENCIMENTO", Tipo::Texto, "1000", "1000"},
    {"VALOR_DOCUMENTO", Tipo::Numero, "1234.56", "1234.56"},
    {"CARTEIRA", Tipo::Texto, "109", "109"},
    {"NOSSO_NUMERO", Tipo::Texto, "12345678", "12345678"},
    {"CODIGO_EMPRESA_LOCAL", Tipo::Texto, "0001", "0001"},
    {"DATA_VENCIMENTO_BOLETO", Tipo::Data, "2030-12-31", "2030-12-31 00:00:00"},
    {"DATA_PAGAMENTO_BOLETO", Tipo::Data, "2030-12-29", "2030-12-29 00:00:00"},
    {"CODIGO_RASTREAMENTO", Tipo::Texto, "RASTRO", "RASTRO"},
    {"RECONHECIMENTO_DIVIDA", Tipo::Texto, "S", "S"},
    {"CODIGO_MOTIVO_ALEGACAO", Tipo::Texto, "0101", "0101"},
    {"TIPO_CONTRIBUINTE", Tipo::Texto, "1", "1"},
    {"ID_CONTRIBUINTE", Tipo::Texto, "98765432100", "98765432100"},
    {"NOME_CONTRIBUINTE", Tipo::Texto, "CONTRIBUINTE O'BRIEN", "CONTRIBUINTE O'BRIEN"},
    {"CODIGO_RECEITA_TRIBUTO", Tipo::Texto, "0561", "0561"},
    {"NUMERO_REFERENCIA_TRIBUTO", Tipo::Texto, "REF7", "REF7"},
    {"CODIGO_DIVIDA_ATIVA", Tipo::Texto, "DA9", "DA9"},
    {"INSCRICAO_ESTADUAL", Tipo::Texto, "110042490114", "110042490114"},
    {"NUMERO_PARCELA_NOTIFICACAO", Tipo::Texto, "3", "3"},
    {"EXERCICIO", Tipo::Texto, "122030", "122030"},
    {"VALOR_RECEITA_BRUTA_ACUMULADA", Tipo::Numero, "10000.25", "10000.25"},
    {"VALOR_OUTRAS_ENTIDADES", Tipo::Numero, "12.3", "12.30"},
    {"VALOR_HONORARIO", Tipo::Numero, "0.07", "0.07"},
    {"ID_PARAMETRO_PAGAMENTO_INSS", Tipo::Numero, "71", "71"},
    {"RENAVAM", Tipo::Texto, "00123456789", "00123456789"},
    {"NOVO_RENAVAM", Tipo::Texto, "01234567890", "01234567890"},
    {"UNIDADE_FEDERATIVA", Tipo::Texto, "RS", "RS"},
    {"CODIGO_MUNICIPIO", Tipo::Texto, "8801", "8801"},
    {"PLACA", Tipo::Texto, "ABC1D23", "ABC1D23"},
    {"PAGAMENTO_FGTS", Tipo::Numero, "1", "1"},
    {"ID_FGTS", Tipo::Texto, "FGTS42", "FGTS42"},
    {"NUMERO_LACRE_CONECT_SOCIAL", Tipo::Texto, "555", "555"},
    {"DIGITO_LACRE_CONECT_SOCIAL", Tipo::Texto, "9", "9"},
    {"RAZAO_SOCIAL_PAGADOR", Tipo::Texto, "PAGADORA LTDA", "PAGADORA LTDA"},
    {"TIPO_PESSOA_PAGADOR", Tipo::Texto, "J", "J"},
    {"CNPJ_CPF_PAGADOR", Tipo::Texto, "11222333000181", "11222333000181"},
    {"RAZAO_SOCIAL_SACADOR", Tipo::Texto, "SACADOR S/A", "SACADOR S/A"},
    {"TIPO_PESSOA_SACADOR", Tipo::Texto, "F", "F"},
    {"CNPJ_CPF_SACADOR", Tipo::Texto, "12345678909", "12345678909"},
    {"TIPO_CHAVE", Tipo::Texto, "04", "04"},
    {"CHAVE_PIX", Tipo::Texto, "7D9F0335-8DCC-4054-9BF9-0C2C0A2E6BD7", "7D9F0335-8DCC-4054-9BF9-0C2C0A2E6BD7"},
    {"PIX_QRCODE", Tipo::Texto, "00020126580014BR.GOV.BCB.PIX", "00020126580014BR.GOV.BCB.PIX"},
    {"CODIGO_INDICE", Tipo::Numero, nullptr, "1"},
};
// A row added or lost by mistake stops the build until this number is changed as well. It counts
// the table above, not the columns in the database.
static_assert(std::size(kColunas) == 73);

TEST_F(Gravacao, ARowSavedThroughTheEditorStoresEveryColumn)
{
    abreTitulo(1);
    // Both are kept outside the callback, because they are compared after the editor has closed.
    QString id;
    QString descricao;
    novaLinha([&] {
        digitaBanco(356);
        // Position 0 of Real's list stores 01, the value kColunas expects in MODALIDADE_PAGAMENTO.
        // It comes before the fields are filled, because the choice writes and clears fields
        // itself.
        escolhe("dbFormaLancamentoReal", 0);
        // What the user types on the credit page; names are upper-cased as typed.
        digita("dbeFavorecidoReal", QStringLiteral("fulano de tal"), "dbeCnpjCpfReal");
        digita("dbeCnpjCpfReal", QStringLiteral("12345678000195"), "dbAgFornReal");
        digita("dbAgFornReal", QStringLiteral("4321"), "dbCcFornReal");
        digita("dbCcFornReal", QStringLiteral("98765432"), "dbeValorReal");
        // Runs after the choice and the typing, so the table's values replace what those put in
        // the same fields, such as the supplier's bank, which becomes 33.
        for (const Coluna& col : kColunas) {
            if (!col.valor)
                continue;
            db::Field& f = campo(col.nome);
            const QString v = QString::fromUtf8(col.valor);
            switch (col.tipo) {
            case Tipo::Texto: f.setAsString(v); break;
            case Tipo::Numero: f.setAsFloat(v.toDouble()); break;
            case Tipo::Data: f.setAsDate(QDate::fromString(v, Qt::ISODate)); break;
            case Tipo::Hora: f.setAsDateTime(QDateTime::fromString(v, Qt::ISODate)); break;
            }
        }
        // Read before the save, while the row is still being edited. The id comes from a sequence,
        // so the table cannot state it.
        id = campo("ID_TITULO_PAGAR_MODALIDADE").asString();
        descricao = campo("DESCRICAO_MODALIDADE").asString();
        script->clear();
        salva();
        // On failure the texts of the messages are printed, which tells why the save was refused.
        EXPECT_TRUE(script->requests().isEmpty()) << mensagens().join(u'\n').toStdString();
        EXPECT_FALSE(editor->isVisible());
    });
    ASSERT_FALSE(id.isEmpty());
    EXPECT_FALSE(descricao.isEmpty());
    for (const Coluna& col : kColunas) {
        SCOPED_TRACE(col.nome);
        // The byte arrays made inside the conditional live until the end of this statement, so
        // fromUtf8 can still copy from them. Only two columns have a null gravado: the id, and the
        // description, which is the last branch.
        const QString esperado = QString::fromUtf8(col.gravado ? col.gravado
                                                   : qstrcmp(col.nome, "ID_TITULO_PAGAR_MODALIDADE") == 0
                                                       ? id.toUtf8().constData()
                                                       : descricao.toUtf8().constData());
        // There is no where clause: the check relies on the new row being the only one in the
        // table. A column that was not stored reads as 'null', which no expected value matches.
        EXPECT_EQ(gravado(QStringLiteral("select coalesce(%1::text, 'null') from skorv_fin.titulo_pagar_modalidade")
                              .arg(QLatin1String(col.nome))),
                  esperado);
    }
}

// The same refusal is checked for a new row and for a changed one. Neither may leave a trace in
// the table, nor in the rows the form holds.
TEST_F(Gravacao, ARefusedSaveKeepsTheEditorOpenAndTheTableAsItWas)
{
    linhaGravada(730, QStringLiteral("356"), QStringLiteral("01"));
    abreTitulo(1);
    // The whole row as one text, so that a change to any column shows, not only to those the test
    // touches.
    const QString antes =
        gravado(QStringLiteral("select m::text from skorv_fin.titulo_pagar_modalidade m where id_titulo_pagar_modalidade = 730"));
    // Used after each salva; the script must be cleared just before, since exactly one message is
    // expected. The focus must stay within the editor, so that the user can go on correcting the
    // value.
    const auto recusada = [&] {
        ASSERT_EQ(script->requests().size(), 1);
        EXPECT_EQ(script->requests()[0].text, QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"));
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(editor->isAncestorOf(QApplication::focusWidget()));
    };
    novaLinha([&] {
        digitaBanco(356);
        escolhe("dbFormaLancamentoReal", 0);
        digita("dbeValorReal", QStringLiteral("999999"), "dbeFavorecidoReal");
        script->clear();
        salva();
        recusada();
        // Row 730 is the only one stored, so the count shows that the new row was not inserted.
        EXPECT_EQ(linhasGravadas(), QStringLiteral("1"));
    });
    alteraLinha(730, [&] {
        digita("dbeValorReal", QStringLiteral("999999"), "dbeFavorecidoReal");
        // A name acceptable by itself is changed along with the amount: the refusal must hold back
        // the whole row and not just the field at fault.
        digita("dbeFavorecidoReal", QStringLiteral("outro nome"), "dbeCnpjCpfReal");
        script->clear();
        salva();
        recusada();
    });
    EXPECT_EQ(gravado(QStringLiteral(
                  "select m::text from skorv_fin.titulo_pagar_modalidade m where id_titulo_pagar_modalidade = 730")),
              antes);
    EXPECT_EQ(linhasGravadas(), QStringLiteral("1"));
    // The table was checked above; this checks the rows in memory, where the amount must be 100
    // again and not the refused 999999.
    ASSERT_TRUE(linhas.locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), 730));
    EXPECT_DOUBLE_EQ(campo("VALOR").asFloat(), 100);
}

TEST_F(Gravacao, TheSuppliersRegisterTakesTheRowsAccountOrPixKey)
{
    const QString antes = fornecedor();
    // The outcome depends on the paying bank as well as the code. Bank 341 with code 45 sends the
    // PIX key, and success is silent; bank 356 with the same code sends the account and reports
    // it. A key of type 03 must have 11 or 14 characters, so 123 brings two messages: the reason,
    // then the failure.
    const struct {
        const char* nome;
        int banco;
        const char* codigo;
        const char* campos;
        int resposta;
        QStringList mensagens; // after the question
        const char* depois;    // null: the register is unchanged
    } casos[] = {
        {"an account, Yes", 356, "01",
         "CODIGO_BANCO_FORNECEDOR=356|CODIGO_AGENCIA_FORNECEDOR=4321|DIGITO_AGENCIA_FORNECEDOR=X|"
         "CONTA_CORRENTE_FORNECEDOR=98765432|DIGITO_CONTA_FORNECEDOR=7",
         mrYes, {kAtualizados}, "356/4321/X/98765432/7"},
        {"an account, No", 356, "01", "CODIGO_BANCO_FORNECEDOR=356|CONTA_CORRENTE_FORNECEDOR=98765432", mrNo, {},
         nullptr},
        {"an account the register refuses", 356, "01",
         "CODIGO_BANCO_FORNECEDOR=356|DIGITO_AGENCIA_FORNECEDOR=XYZ|CONTA_CORRENTE_FORNECEDOR=98765432", mrYes,
         {kNaoAtualizou}, nullptr},
        {"a PIX key", 341, "45", "TIPO_CHAVE=03|CHAVE_PIX=12345678000195", mrYes, {}, "03/12345678000195"},
        {"a PIX key of the wrong form", 341, "45", "TIPO_CHAVE=03|CHAVE_PIX=123", mrYes,
         {QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."), kNaoAtualizou},
         nullptr},
        // Other paying banks update the account even for a PIX code.
        {"a PIX code of another bank", 356, "45", "CODIGO_BANCO_FORNECEDOR=356|CONTA_CORRENTE_FORNECEDOR=55", mrYes,
         {kAtualizados}, "356/"},
    };
    abreTitulo(1);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case starts from the same supplier, with no account and a key of type 02, so the
        // result of one case cannot pass for that of the next.
        executa(QStringLiteral("update skorv_mat.fornecedor set codigo_banco = null, codigo_agencia = null, "
                               "digito_agencia = null, conta_corrente_fornecedor = null, digito_conta_corrente = null, "
                               "tipo_chave = '02', chave_pix = 'financeiro@acao.com.br' where codigo_fornecedor = 10"));
        // What unchanged means for this case. It is taken after the reset, so antes, read before
        // the loop, would not do.
        const QString limpo = fornecedor();
        novaLinha([&] {
            digitaBanco(caso.banco);
            ajusta(caso.codigo, caso.campos);
            script->clear();
            // The answer is queued before the click, because the question comes up while the click
            // is still being handled.
            script->answer(caso.resposta);
            QTest::mouseClick(editor->B_AtualizaCadForn, Qt::LeftButton);
            ASSERT_GE(script->requests().size(), 1);
            EXPECT_EQ(script->requests()[0].text, kPergunta);
            EXPECT_EQ(script->requests()[0].icon, MessageIcon::Information);
            EXPECT_EQ(script->requests()[0].buttons, (QList<int>{mrYes, mrNo}));
            // Leaves out the question and compares the rest as a whole list, so an extra message
            // fails too. After No the list must be empty.
            EXPECT_EQ(mensagens().mid(1), caso.mensagens);
            // Both closing messages carry the warning icon, the one for success included.
            if (mensagens().contains(kAtualizados) || mensagens().contains(kNaoAtualizou))
                EXPECT_EQ(script->requests().last().icon, MessageIcon::Warning);
            EXPECT_TRUE(editor->isVisible());
        });
        // The picture starts with the account and ends with the key, so each kind of update is
        // checked at its own end. The last case expects only "356/"; the slash keeps a longer
        // number such as 3560 from matching.
        if (!caso.depois)
            EXPECT_EQ(fornecedor(), limpo);
        else if (caso.banco == 341)
            EXPECT_TRUE(fornecedor().endsWith(QLatin1String(caso.depois))) << fornecedor().toStdString();
        else
            EXPECT_TRUE(fornecedor().startsWith(QLatin1String(caso.depois))) << fornecedor().toStdString();
        // The update is not part of the row's save: the row was discarded.
        EXPECT_EQ(linhasGravadas(), QStringLiteral("0"));
    }
    EXPECT_NE(fornecedor(), antes);
}

// The same row is opened twice under one open title, first with a permission record for the user
// and then without one. The second opening must enable the buttons again, so the permission cannot
// be remembered from the first.
TEST_F(Gravacao, AReadOnlyViewDisablesTheSupplierUpdateAndTheReader)
{
    linhaGravada(731, QStringLiteral("356"), QStringLiteral("01"));
    abreTitulo(1);
    executa(QStringLiteral("insert into skorv.permissao_usuario values (session_user, 0, 1, 0)"));
    alteraLinha(731, [&] {
        // Lets pending events run, so that the buttons are in their final state when checked. Only
        // B_Sair stays enabled, which leaves the user a way out.
        QApplication::processEvents();
        confere(QStringLiteral("D:B_AtualizaCadForn|D:B_Leitor|D:B_Grava|D:B_Novo|E:B_Sair"));
    });
    // Empties the whole table. With no record for the user the editor is not restricted.
    executa(QStringLiteral("delete from skorv.permissao_usuario"));
    alteraLinha(731, [&] { confere(QStringLiteral("E:B_AtualizaCadForn|E:B_Leitor|E:B_Grava")); });
}

} // namespace
