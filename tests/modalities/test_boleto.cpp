/*
 * Drives the payment-modality editor through its own controls to check how a boleto barcode or
 * typeable line is accepted, refused and split into the fields of the current row. Each test opens
 * title 1 and works inside the callback of novaLinha, while the editor is open on an unsaved row.
 * Text goes in by typing, leaving the edit or pressing Enter; the outcome is read back from the
 * boxes recorded in `script`, from the row's fields and from the editor's grid. Since `script`
 * keeps what earlier steps raised, it is cleared before a step whose boxes are counted.
 */
#include "tests/modalities/modalidadefixture.h"

#include "platform/db/query.h"
#include "platform/ui/controls.h"

#include <QTest>

using namespace skorv;
using namespace skorv::ui;

namespace {

const QString kQtdCodigo = QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");

// Replaces the character at zero-based index `posicao`; index 4 of the Itaú barcode is its fifth
// digit, the general check digit. `texto` is taken by value, so the shared constants stay intact.
QString troca(QString texto, int posicao, QChar c)
{
    texto[posicao] = c;
    return texto;
}

// Adds the steps the boleto tests share. An ASSERT that fails in one of these helpers, or in a
// novaLinha callback, ends only that function; the code after the call still runs.
class Boleto : public test::ModalidadeTest {
protected:
    // A new Itaú boleto row: its bank gives the default barcode type.
    void abreBoletoItau()
    {
        // Leaving dbtCodBancoFornItau for DBEdit1 is what makes the editor fill ID_TIPO_CODBAR.
        // That type picks the layout a code is split by, so 1001 is asserted before a test enters
        // any code.
        abreBanco(341);
        escolhe("dbFormaLancamentoItau", 16);
        digita("dbtCodBancoFornItau", QStringLiteral("341"), "DBEdit1");
        ASSERT_EQ(campo("ID_TIPO_CODBAR").asInteger(), 1001);
        // Drops the boxes raised during this setup, so that a test counts only its own.
        script->clear();
    }
    void enter(const char* nome)
    {
        QTest::keyClick(c<QWidget>(nome), Qt::Key_Return);
    }
    // The grid's rows as "caption=value".
    QStringList grade()
    {
        // This local list hides the fixture's `linhas` query. The walk below moves the grid's real
        // cursor and leaves it at the end, so a caller that needs a certain row has to position it
        // again.
        QStringList linhas;
        if (!editor->Q_Grid->active())
            return linhas;
        for (editor->Q_Grid->first(); !editor->Q_Grid->eof(); editor->Q_Grid->next())
            linhas << editor->Q_Grid->fieldByName(QStringLiteral("DESCRICAO_CAMPO")).asString() + u'='
                          + editor->Q_Grid->fieldByName(QStringLiteral("VALOR_CAMPO")).asString();
        return linhas;
    }
    // Serves as failure text where no box is expected: it shows the box that did come up.
    QString ultima() const { return mensagens().isEmpty() ? QString() : mensagens().last(); }
};

// A refused text must raise exactly one error box, keep the focus and leave the row unsplit.
// NOSSO_NUMERO is preset to ANTES because a split that ran despite the refusal would overwrite it
// with 12345678.
TEST_F(Boleto, AnEntryIsCheckedWhenLeftAndTheRowKeepsItsPieces)
{
    // `tipo` is the item chosen in rgTipoLayoutItau and decides which rule applies, so a sound
    // 47-digit line is still refused when given as a barcode. In the last case index 9 is the
    // check digit of the line's first field, 3 for 341910912, and becomes 0.
    const struct {
        const char* nome;
        int tipo; // layout kind: barcode, typeable line
        QString texto;
        QString recusa;
    } casos[] = {
        {"44 digits, wrong check digit", 0, troca(test::kCodigoItau, 4, u'7'),
         QStringLiteral("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!")},
        {"45 characters", 0, test::kCodigoItau + u'0', kQtdCodigo},
        {"a line given as barcode", 0, test::kLinhaItau, kQtdCodigo},
        {"46 characters of line", 1, test::kLinhaItau.left(46),
         QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!")},
        {"a field digit of the line", 1, troca(test::kLinhaItau, 9, u'0'),
         QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!")},
    };
    abreTitulo(1);
    novaLinha([&] {
        abreBoletoItau();
        campo("NOSSO_NUMERO").setAsString(QStringLiteral("ANTES"));
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.nome);
            // The kind is chosen before the boxes are cleared, so only those raised by leaving the
            // edit are counted.
            marca("rgTipoLayoutItau", caso.tipo);
            script->clear();
            digita("edtCodBarItau", caso.texto, "DBEdit1");
            ASSERT_EQ(script->requests().size(), 1);
            EXPECT_EQ(script->requests()[0].text, caso.recusa);
            EXPECT_EQ(script->requests()[0].icon, MessageIcon::Error);
            // digita tries to move on to DBEdit1, so focus found here means the exit was refused.
            EXPECT_TRUE(c<QWidget>("edtCodBarItau")->hasFocus());
            EXPECT_EQ(c<QLineEdit>("edtCodBarItau")->text(), caso.texto) << "left for correction";
            EXPECT_EQ(campo("NOSSO_NUMERO").asString(), QStringLiteral("ANTES"));
        }
        // A good barcode passes on exit and waits for Enter; a line is split on exit.
        marca("rgTipoLayoutItau", 0);
        script->clear();
        digita("edtCodBarItau", test::kCodigoItau, "DBEdit1");
        EXPECT_TRUE(script->requests().isEmpty());
        EXPECT_EQ(campo("NOSSO_NUMERO").asString(), QStringLiteral("ANTES"));
        marca("rgTipoLayoutItau", 1);
        EXPECT_EQ(c<QLabel>("lblCodBarItau")->text(), QStringLiteral("Linha Digitável"));
        digita("edtCodBarItau", test::kLinhaItau, "DBEdit1");
        EXPECT_TRUE(script->requests().isEmpty());
        // The free field is gathered from the line's three fields without their check digits:
        // 10912, 3456781234 and 5678901230.
        EXPECT_EQ(campo("CAMPO_LIVRE").asString(), QStringLiteral("1091234567812345678901230"));
    });
}

TEST_F(Boleto, TheLayoutSplitsTheBarcodeIntoTheRowAndTheGridShowsIt)
{
    abreTitulo(1);
    novaLinha([&] {
        abreBoletoItau();
        EXPECT_EQ(c<QLabel>("lblTipoCodBarItau")->text(), QStringLiteral("Itaú Padrão"));
        c<QLineEdit>("edtCodBarItau")->setFocus();
        QTest::keyClicks(c<QWidget>("edtCodBarItau"), test::kCodigoItau);
        enter("edtCodBarItau");
        EXPECT_TRUE(script->requests().isEmpty()) << ultima().toStdString();
        // The 44 digits read 341, 9, 1, 1000, 0000012345 and then the free field, whose first
        // three digits give CARTEIRA and the next eight NOSSO_NUMERO. The ten value digits count
        // cents, hence 123.45.
        confere(QStringLiteral("F:CODIGO_BANCO=341|F:MOEDA=9|F:DIGITO_CODIGO_BARRA=1|F:FATOR_VENCIMENTO=1000|"
                               "F:CARTEIRA=109|F:NOSSO_NUMERO=12345678"));
        EXPECT_DOUBLE_EQ(campo("VALOR_DOCUMENTO").asFloat(), 123.45);
        EXPECT_EQ(grade(), (QStringList{QStringLiteral("Banco=341"), QStringLiteral("Moeda=9"),
                                        QStringLiteral("Dígito=1"), QStringLiteral("Fator Vencimento=1000"),
                                        QStringLiteral("Valor=123.45"), QStringLiteral("Carteira=109"),
                                        QStringLiteral("Nosso Número=12345678")}));
        test::salvaTela(editor, QStringLiteral("modalidade_boleto_itau"));

        // A value edited in the grid reaches the row when the cursor moves on.
        editor->Q_Grid->first();
        // grade() left the cursor at the end, which is why the search starts from first().
        while (editor->Q_Grid->fieldByName(QStringLiteral("NOME_CAMPO")).asString() != QLatin1String("CARTEIRA"))
            editor->Q_Grid->next();
        // No post is called: next() alone has to store the edit and carry it over, turning
        // CARTEIRA from 109 into 175.
        editor->Q_Grid->edit();
        editor->Q_Grid->fieldByName(QStringLiteral("VALOR_CAMPO")).setAsString(QStringLiteral("175"));
        editor->Q_Grid->next();
        EXPECT_EQ(campo("CARTEIRA").asString(), QStringLiteral("175"));
        // The grid takes no rows of its own.
        EXPECT_FALSE(guard([&] { editor->Q_Grid->append(); }));
        // Refusing the append is not enough; the grid must not be left in insert state with a row
        // pending.
        EXPECT_NE(editor->Q_Grid->state(), db::DataSet::State::Insert);
    });
}

TEST_F(Boleto, ASplitThatCannotBeMadeLeavesTheRowAsItWas)
{
    // The barcode type selects the layout: 1002 asks for position 47 of a 44-digit code, 1003
    // names an unknown column, and 1001 is the default layout fed with a bad text. Index 12 is the
    // fourth of the ten value digits, so 0000012345 becomes 000X012345.
    const struct {
        const char* nome;
        int tipo;         // barcode type
        QString texto;
        QString mensagem; // box or error form
    } casos[] = {
        {"the layout reaches position 47", 1002, test::kCodigoItau,
         QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse "
                        "banco!\rExistem campos parametrizados que vão até a posição 47 e o código de barras informado "
                        "possui apenas 44 posições.")},
        {"a column the row does not have", 1003, test::kCodigoItau,
         QStringLiteral("Nome de Campo Inválido! (CAMPO_INEXISTENTE)")},
        // Enter also moves on, and the exit then refuses the text for its characters.
        {"a value that is no number", 1001, troca(test::kCodigoItau, 12, u'X'),
         QStringLiteral("'000X012345' is not a valid floating point value")},
    };
    abreTitulo(1);
    novaLinha([&] {
        abreBoletoItau();
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.nome);
            // Set again for each case, to values the barcode does not hold (999 against 341, 7
            // against 123.45), so that even one piece written before the failure would show.
            define(QStringLiteral("CODIGO_BANCO=999|CAMPO_LIVRE=ANTES|NOSSO_NUMERO=ANTES|VALOR_DOCUMENTO=7"));
            campo("ID_TIPO_CODBAR").setAsInteger(caso.tipo);
            script->clear();
            errors.clear();
            c<QLineEdit>("edtCodBarItau")->setText(caso.texto);
            c<QLineEdit>("edtCodBarItau")->setFocus();
            enter("edtCodBarItau");
            // The message may come as a box or through `errors`, and the last case raises a second
            // one, so the check is for presence and not for a count.
            EXPECT_TRUE(mensagens().contains(caso.mensagem) || errors.contains(caso.mensagem))
                << mensagens().join(u'|').toStdString() << errors.join(u'|').toStdString();
            confere(QStringLiteral("F:CODIGO_BANCO=999|F:CAMPO_LIVRE=ANTES|F:NOSSO_NUMERO=ANTES"));
            EXPECT_DOUBLE_EQ(campo("VALOR_DOCUMENTO").asFloat(), 7);
        }
        // The grid shows the row of the type set last.
        EXPECT_TRUE(grade().contains(QStringLiteral("Nosso Número=ANTES")));
    });
}

TEST_F(Boleto, CollectionBarcodesComeApartIntoTheBlocks)
{
    // Digits 5 to 15 are the value in cents (00000012345) and digits 20 to 27 the due date
    // (20301231). Each block is 11 of these digits plus a check digit: 81670000001 gets 0 and
    // becomes 816700000010.
    const QString m10 = QStringLiteral("81670000001234500012030123112345678901234567");
    abreTitulo(1);
    novaLinha([&] {
        abreBanco(33);
        escolhe("dbFormaLancamentoSantander", 4);
        ASSERT_EQ(campo("MODALIDADE_PAGAMENTO").asString(), QStringLiteral("11"));
        confere(QStringLiteral("W:edtCodBarraSantanderCtaTriComCodigoBarra|R:edtLinDig1SantanderCtaTriComCodigoBarra|"
                               "R:edtValorSantanderCtaTriComCodigoBarra"));
        script->clear();

        // Refusals leave the row alone.
        for (const auto& [texto, mensagem] :
             {std::pair{troca(m10, 3, u'5'), QStringLiteral("Atenção! Dígito Verificador não confere!")},
              // The edit takes 44 characters at most: a short barcode is what can be wrong in number.
              std::pair{m10.left(43), kQtdCodigo}}) {
            script->clear();
            digita("edtCodBarraSantanderCtaTriComCodigoBarra", texto, "DBEdit1");
            ASSERT_EQ(mensagens().size(), 1);
            EXPECT_EQ(mensagens()[0], mensagem);
            confere(QStringLiteral("F:LINHA_DIGITAVEL_BLOCO1=|F:LINHA_DIGITAVEL_BOLETO="));
        }
        script->clear();
        // On this tab leaving the edit is enough to split the barcode; no Enter is needed.
        digita("edtCodBarraSantanderCtaTriComCodigoBarra", m10, "DBEdit1");
        EXPECT_TRUE(script->requests().isEmpty()) << ultima().toStdString();
        confere(QStringLiteral("F:LINHA_DIGITAVEL_BLOCO1=816700000010|F:LINHA_DIGITAVEL_BLOCO2=234500012039|"
                               "F:LINHA_DIGITAVEL_BLOCO3=012311234566|F:LINHA_DIGITAVEL_BLOCO4=789012345672|"
                               "F:LINHA_DIGITAVEL_BOLETO=816700000010234500012039012311234566789012345672|"
                               "R:edtDataVencimentoSantanderCtaTriComCodigoBarra"));
        EXPECT_EQ(campo("DATA_VENCIMENTO_BOLETO").asDateTime().date(), QDate(2030, 12, 31));
        EXPECT_DOUBLE_EQ(campo("VALOR").asFloat(), 123.45);
        EXPECT_DOUBLE_EQ(campo("VALOR_DOCUMENTO").asFloat(), 123.45);
    });
}

// The cases are successive steps on one row, so their order matters: block 2 is first refused
// because block 1 is empty, and later accepted once block 1 stands.
TEST_F(Boleto, BlocksOfTheTypeableLineAreCheckedOneByOne)
{
    const char* const blocos[] = {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
                                  "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"};
    // `bloco` is the zero-based index into `blocos`. A null `mensagem` means the block must be
    // accepted without a box.
    const struct {
        const char* nome;
        int bloco;
        const char* texto;
        const char* mensagem;
        MessageIcon icone;
    } casos[] = {
        {"block 2 before block 1", 1, "234500012039",
         "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.",
         MessageIcon::Warning},
        {"11 characters", 0, "81670000001", "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.",
         MessageIcon::Warning},
        {"a wrong digit (modulus 10)", 0, "816700000011", "Atenção! Dígito Verificardo não confere!", MessageIcon::Error},
        {"block 1", 0, "816700000010", nullptr, MessageIcon::None},
        {"a wrong digit of block 2", 1, "234500012038", "Atenção! Dígito Verificardo não confere!", MessageIcon::Error},
        {"block 2", 1, "234500012039", nullptr, MessageIcon::None},
        {"block 3", 2, "012311234566", nullptr, MessageIcon::None},
        {"block 4 makes the barcode", 3, "789012345672", nullptr, MessageIcon::None},
    };
    abreTitulo(1);
    novaLinha([&] {
        abreBanco(33);
        escolhe("dbFormaLancamentoSantander", 4);
        marca("rgTipoLayoutSantanderCtaTriComCodigoBarra", 1);
        confere(QStringLiteral("R:edtCodBarraSantanderCtaTriComCodigoBarra|W:edtLinDig1SantanderCtaTriComCodigoBarra"));
        EXPECT_EQ(c<QLineEdit>(blocos[0])->maxLength(), 12);
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.nome);
            script->clear();
            digita(blocos[caso.bloco], QLatin1String(caso.texto), "DBEdit1");
            if (!caso.mensagem) {
                EXPECT_TRUE(script->requests().isEmpty()) << ultima().toStdString();
                continue;
            }
            ASSERT_EQ(script->requests().size(), 1);
            EXPECT_EQ(script->requests()[0].text, QString::fromUtf8(caso.mensagem));
            EXPECT_EQ(script->requests()[0].icon, caso.icone);
            EXPECT_TRUE(c<QWidget>(blocos[caso.bloco])->hasFocus());
            // Empties the refused block so that the next step starts without it. Only blocks 1 and
            // 2 have refused cases, so two columns are enough here.
            campo(caso.bloco == 0 ? "LINHA_DIGITAVEL_BLOCO1" : "LINHA_DIGITAVEL_BLOCO2").clear();
        }
        // Dropping the twelfth digit of each block and joining the rest gives the 44-digit
        // barcode, while the line keeps all 48 digits.
        confere(QStringLiteral("F:CODIGO_BARRA_BOLETO=81670000001234500012030123112345678901234567|"
                               "F:LINHA_DIGITAVEL_BOLETO=816700000010234500012039012311234566789012345672"));
        EXPECT_DOUBLE_EQ(campo("VALOR").asFloat(), 123.45);
    });
}

} // namespace
