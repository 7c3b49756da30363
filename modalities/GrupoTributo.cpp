/*
 * Fills and checks the tax, bill and PIX fields of a payment row, on whichever controls the given
 * tab's profile names. Collection barcodes come in by two ways that meet in codigoSaida: a whole
 * barcode goes there directly, while typed blocks are checked one by one in blocoSaida, joined
 * into a barcode and then handed on. The barcode and PIX key handlers write to the row only while
 * editandoLinha() holds. A refused barcode, block or finished PIX key shows a message and calls
 * Abort(), and the statements after that call count on not being reached.
 */
#include "modalities/GrupoTributo.h"

#include "forms/C_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "frame/U_SKORV.h"
#include "frame/U_SKORV_Controles.h"
#include "modalities/CodigoBarras.h"
#include "modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/core/errors.h"
#include "platform/db/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/messages.h"

using namespace skorv;
using namespace skorv::ui;

namespace skorv::modalidades {

namespace {

const QString kPixSomente = QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = "
                                           "\"Transferências via PIX\"");
const QString kOpcaoIndisponivel = QStringLiteral(".:: Opção Não Disponível ::.");

// The longest key of each key type, in the radio's order; 40 for none.
int tamanhoChave(int tipo)
{
    // Type 0 gets "+55" put in front by chaveTecla, which leaves 14 - 3 = 11 places for the
    // digits. For type 2, 14 is the longer of the two lengths verificaChave accepts. A radio with
    // nothing chosen has index -1 and takes the default.
    switch (tipo) {
    case 0: return 14;
    case 1: return 77;
    case 2: return 14;
    default: return 40;
    }
}

// Finds the tab from the object name of its key memo, so the names in the PIX profiles must
// differ: the first match wins. Tabs without a PIX profile are passed over, and an unknown name
// gives null, which verificaChave treats as nothing to check.
const DefinicaoAba* abaDaChave(const QString& chave)
{
    for (const DefinicaoAba* aba : Abas())
        if (aba->pix && chave == QLatin1String(aba->pix->chave))
            return aba;
    return nullptr;
}

// Only the letters a to z: accented letters and the rest of a key stay.
QString maiusculas(const QString& texto)
{
    // ASCII small and capital letters lie 32 apart: 'a' is 97 and becomes 65, 'A'.
    // QString::toUpper would not do here, since it also changes accented letters.
    QString r = texto;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}

} // namespace

// Both barcode routines get this same date, so the due date control is opened or closed on one
// basis in MostraCodBarOuBlocos and in codigoSaida.
QDate GrupoTributo::emissao() const
{
    return tela_.titulo().fieldByName(QStringLiteral("DATA_EMISSAO")).asDate();
}

// ------------------------------------------------------------ collection barcodes

void GrupoTributo::MostraCodBarOuBlocos(const QString& modo)
{
    // The tab comes from the row, not from the caller, so a row whose tab has no tax profile
    // leaves the screen untouched.
    const DefinicaoAba* aba = tela_.abaDaLinha();
    if (!aba || !aba->tributo)
        return;
    const PerfilTributo& p = *aba->tributo;
    // Any mode other than "B" counts as the blocks, so one of the two ways of entry is open and
    // the other closed.
    const bool codigo = modo == QLatin1String("B");
    HabilitaControle(tela_.controle<QWidget>(p.codigo), codigo);
    for (const char* bloco : p.blocos)
        HabilitaControle(tela_.controle<QWidget>(bloco), !codigo);
    const QString barras = tela_.linha().fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).asString();
    HabilitaControle(tela_.controle<QWidget>(p.vencimento), !CodBarTemVencimento(barras, emissao()));
    // The amount is taken from the barcode by codigoSaida, so it is closed to typing in both
    // modes.
    HabilitaControle(tela_.controle<QWidget>(p.valor), false);
}

// Splits the barcode into due date, blocks and amount. It reads the code from the row and not from
// the edit, which is what lets blocoSaida call it after storing the joined code. An empty code
// passes without a message.
void GrupoTributo::codigoSaida(const DefinicaoAba& aba)
{
    const PerfilTributo& p = *aba.tributo;
    const QString texto = tela_.linha().fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).asString();
    if (texto.isEmpty())
        return;
    TCodBarFEBRABAN partes;
    // The answer is the text of the refusal, empty when the code is accepted. Testing it before
    // the first write keeps the row's old due date, blocks and amount when the code is refused.
    const QString recusa = DecompoeCodBarFEBRABAN(texto, emissao(), partes);
    if (!recusa.isEmpty()) {
        MessageDlg(recusa, MsgDlgType::Error, mbOK);
        Abort();
    }
    if (tela_.editandoLinha()) {
        db::DataSet& l = tela_.linha();
        // A barcode without a due date leaves the row's date alone, so one the user typed is not
        // lost.
        if (partes.DataVencimento.isValid())
            l.fieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO")).setAsDate(partes.DataVencimento);
        const QString blocos[4] = {partes.linhaDigitavelBloco1, partes.linhaDigitavelBloco2,
                                   partes.linhaDigitavelBloco3, partes.linhaDigitavelBloco4};
        for (int i = 0; i < 4; ++i)
            l.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i + 1)).setAsString(blocos[i]);
        l.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).setAsString(blocos[0] + blocos[1] + blocos[2] + blocos[3]);
        l.fieldByName(QStringLiteral("VALOR")).setAsFloat(partes.Valor);
        if (p.valorDocumento)
            l.fieldByName(QStringLiteral("VALOR_DOCUMENTO")).setAsFloat(partes.Valor);
    }
    // This is the same rule as in MostraCodBarOuBlocos: the user may type a due date only when the
    // barcode brings none. Change the two together.
    HabilitaControle(tela_.controle<QWidget>(p.vencimento), !partes.DataVencimento.isValid());
}

void GrupoTributo::blocoSaida(const DefinicaoAba& aba, QObject* bloco)
{
    const PerfilTributo& p = *aba.tributo;
    // Item 1 is the layout with typed blocks, as in layoutClique. With the other item the blocks
    // are not the source of the barcode and need no check.
    if (tela_.controle<RadioGroup>(p.layout)->itemIndex() != 1)
        return;
    const QString texto = qobject_cast<QLineEdit*>(bloco)->text();
    if (texto.isEmpty())
        return;
    if (texto.size() != 12) {
        MessageDlg(QStringLiteral("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."),
                   MsgDlgType::Warning, mbOK);
        Abort();
    }
    // ModuloDoBloco chooses the modulus for the check digit of every block from block 1, so block
    // 1 must be complete before another block can be checked. When block 1 itself is left, the
    // length test above has already settled this.
    const QString primeiro = tela_.controle<QLineEdit>(p.blocos[0])->text();
    if (primeiro.size() < 12) {
        MessageDlg(QStringLiteral("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor "
                                  "verifique."),
                   MsgDlgType::Warning, mbOK);
        if (p.focoBloco1)
            moveFocus(tela_.controle<QWidget>(p.focoBloco1));
        Abort();
    }
    // A block is 11 digits followed by its check digit. For 123456789012 the digit is worked out
    // over 12345678901 and compared with the final 2.
    if (DigitoModulo10ou11(texto.left(11), ModuloDoBloco(primeiro)) != texto.mid(11, 1).toInt()) {
        MessageDlg(QStringLiteral("Atenção! Dígito Verificardo não confere!"), MsgDlgType::Error, mbOK);
        if (p.focoDigito)
            moveFocus(tela_.controle<QWidget>(p.focoDigito));
        Abort();
    }
    // The barcode leaves out the check digits: four blocks of 12 make a line of 48, and 11 from
    // each make a code of 44. A shorter line means that some block is still to be typed, so
    // leaving a block early ends here quietly.
    QString linha;
    QString codigo;
    for (const char* nome : p.blocos) {
        const QString b = tela_.controle<QLineEdit>(nome)->text();
        linha += b;
        codigo += b.left(11);
    }
    if (linha.size() != 48)
        return;
    // The joined code must be in the row before codigoSaida runs, because that is where it reads
    // it.
    if (tela_.editandoLinha())
        tela_.linha().fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).setAsString(codigo);
    codigoSaida(aba);
}

void GrupoTributo::layoutClique(const DefinicaoAba& aba)
{
    MostraCodBarOuBlocos(tela_.controle<RadioGroup>(aba.tributo->layout)->itemIndex() == 1 ? QStringLiteral("L")
                                                                                            : QStringLiteral("B"));
}

void GrupoTributo::limpaCodigo(const DefinicaoAba& aba, QObject*)
{
    // The edit is emptied on its own as well, since the row's field is cleared only during
    // editing. Focus then returns to it for the next code.
    auto* codigo = tela_.controle<QLineEdit>(aba.tributo->codigo);
    if (tela_.editandoLinha())
        tela_.linha().fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).clear();
    codigo->clear();
    codigo->setFocus(Qt::OtherFocusReason);
}

// Empties the four blocks and the joined line, in the row and on the screen. The barcode field,
// due date and amount are not touched.
void GrupoTributo::limpaBlocos(const DefinicaoAba& aba)
{
    if (tela_.editandoLinha())
        for (const char* campo : {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                  "LINHA_DIGITAVEL_BLOCO4", "LINHA_DIGITAVEL_BOLETO"})
            tela_.linha().fieldByName(QLatin1String(campo)).clear();
    for (const char* bloco : aba.tributo->blocos)
        tela_.controle<QLineEdit>(bloco)->clear();
}

// ------------------------------------------------------------ INSS and FGTS

void GrupoTributo::inssSaida(bool quieto)
{
    db::DataSet& l = tela_.linha();
    const QString texto = l.fieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).asString().trimmed();
    bool numero = false;
    const qlonglong codigo = texto.toLongLong(&numero);
    // Blank text, text that is not a number and zero all count as no code: nothing is looked up
    // and the row stays as it is.
    if (!numero || codigo == 0)
        return;
    try {
        if (quieto) {
            l.fieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"))
                .setAsString(BuscaValor(QStringLiteral("SKORV_RH.PARAMETRO_PAGAMENTO_INSS"), QStringLiteral("DESCRICAO"),
                                        QStringLiteral("CODIGO"), QString(), codigo)
                                 .toString());
            const QVariant id = BuscaValor(QStringLiteral("SKORV_RH.PARAMETRO_PAGAMENTO_INSS"),
                                           QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"), QStringLiteral("CODIGO"),
                                           QString(), codigo);
            // A code not in the table has no key to read: the row keeps its own.
            if (!id.isNull())
                l.fieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).setValue(id);
            return;
        }
        db::Query q;
        q.setSqlText(QStringLiteral("SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO FROM "
                                    "SKORV_RH.PARAMETRO_PAGAMENTO_INSS WHERE CODIGO = :CODIGO_PARAMETRO_PAG_INSS"));
        q.paramByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).setAsInteger(codigo);
        q.open();
        if (!q.isEmpty()) {
            l.fieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).setValue(q.field(0).value());
            l.fieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).setValue(q.field(1).value());
            return;
        }
        // Only a look-up that ran and found no row gets here. Key and description are cleared
        // together so that they cannot go on describing the previous code.
        MessageDlg(QStringLiteral("Atenção! \rCódigo de Pagamento não localizado!"), MsgDlgType::Error, mbOK);
        l.fieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).clear();
        l.fieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).clear();
    } catch (const std::exception&) {
        // The look-up's own failures never stop the user leaving the field.
    }
}

void GrupoTributo::pesquisaInss(QObject* codigo)
{
    auto* edit = qobject_cast<QWidget*>(codigo);
    // Focus goes to the code edit before the search opens, so the user is back in that edit
    // whether or not something is chosen.
    edit->setFocus(Qt::OtherFocusReason);
    const QVariant escolhido = PesquisaGlobal(
        QStringLiteral("SELECT /*PRG #6018 */ CODIGO \"Código\", SUBSTR(DESCRICAO, 1, 250) \"Descrição\" FROM "
                       "SKORV_RH.PARAMETRO_PAGAMENTO_INSS WHERE DESCRICAO LIKE :WordSearch"),
        1, true);
    if (escolhido.isNull())
        return;
    tela_.linha().fieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).setAsString(escolhido.toString());
    // Writing the field from code does not make the user leave the edit, so its exit handler is
    // called by hand to act on the chosen code.
    if (auto* eventos = dynamic_cast<FocusEvents*>(codigo); eventos && eventos->OnExit)
        eventos->OnExit(codigo);
}

void GrupoTributo::fgts()
{
    if (!tela_.editandoLinha())
        return;
    db::DataSet& l = tela_.linha();
    // Only a new row gets contributor type "2" when the FGTS switch is 1. A saved row under edit
    // keeps the type it has.
    if (l.state() == db::DataSet::State::Insert && l.fieldByName(QStringLiteral("PAGAMENTO_FGTS")).asInteger() == 1)
        l.fieldByName(QStringLiteral("TIPO_CONTRIBUINTE")).setAsString(QStringLiteral("2"));
    tela_.AjustaTelaModalidade();
}

// ------------------------------------------------------------ PIX

void GrupoTributo::tipoChave(const DefinicaoAba& aba)
{
    // Sets the memo's limit for the chosen type, and where the profile asks for it drops the old
    // key, which was typed under another type's rules. The memo is cleared separately because the
    // row is written only during editing.
    const PerfilPix& p = *aba.pix;
    auto* chave = tela_.controle<ui::Memo>(p.chave);
    chave->setMaxLength(tamanhoChave(tela_.controle<RadioGroup>(p.tipo)->itemIndex()));
    if (p.limpaAoMudar) {
        if (tela_.editandoLinha())
            tela_.linha().fieldByName(QStringLiteral("CHAVE_PIX")).clear();
        chave->clear();
    }
}

void GrupoTributo::chaveTecla(const DefinicaoAba& aba, QChar& tecla)
{
    const PerfilPix& p = *aba.pix;
    const int tipo = tela_.controle<RadioGroup>(p.tipo)->itemIndex();
    // Types 0 and 2 are made of digits alone. For the others every key passes here, and
    // verificaChave looks at the finished text.
    if (tipo != 0 && tipo != 2)
        return;
    if (tecla != u'\b' && (tecla < u'0' || tecla > u'9')) {
        // A null character swallows the key. Backspace is let through so that the user can still
        // correct the key.
        tecla = QChar();
        return;
    }
    auto* chave = tela_.controle<ui::Memo>(p.chave);
    const QString texto = chave->toPlainText().remove(u'\r').remove(u'\n');
    // The country code goes in at the second digit: with "5" in the memo and "1" pressed, the text
    // becomes "+555" and the pressed key is left to follow it, giving "+5551". The memo then holds
    // more than one character, so the prefix is not added again. The caret must go to the end, or
    // the key would land in front of the prefix.
    if (tipo == 0 && texto.size() == 1 && texto[0].isDigit() && tecla != u'\b') {
        chave->setPlainText(QStringLiteral("+55") + texto);
        chave->setSelStart(int(chave->toPlainText().size()));
    }
}

void GrupoTributo::verificaChave(QObject* memo)
{
    const DefinicaoAba* aba = abaDaChave(memo->objectName());
    auto* chave = qobject_cast<ui::Memo*>(memo);
    if (!aba || !chave)
        return;
    // The type is read from the radio of the memo's own tab. An empty key passes both checks
    // below, and types other than 1 and 2 have no check of form here.
    const int tipo = tela_.controle<RadioGroup>(aba->pix->tipo)->itemIndex();
    const QString texto = chave->toPlainText();
    const QString aparado = texto.trimmed();
    if (tipo == 1 && !aparado.isEmpty() && !aparado.contains(u'@')) {
        MessageDlg(QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."), MsgDlgType::Error,
                   mbOK);
        Abort();
    }
    if (tipo == 2 && !aparado.isEmpty() && aparado.size() != 14 && aparado.size() != 11) {
        MessageDlg(QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."),
                   MsgDlgType::Error, mbOK);
        Abort();
    }
    if (tela_.editandoLinha())
        tela_.linha().fieldByName(QStringLiteral("CHAVE_PIX")).setAsString(maiusculas(texto));
    else
        chave->setPlainText(maiusculas(texto));
}

void GrupoTributo::compensacaoBanrisul()
{
    auto* camara = tela_.controle<RadioGroup>("rgpBanrisulCamaraCompensacao");
    const bool pix = camara->itemIndex() == 2;
    // With the chamber group disabled the PIX controls are left as they are. Otherwise they follow
    // the choice, item 2 being PIX.
    if (camara->isEnabled()) {
        for (const char* nome : {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"})
            tela_.controle<QWidget>(nome)->setEnabled(pix);
        HabilitaControle(tela_.controle<QWidget>("edt_Banrisul_chave_pix"), pix);
    }
    const bool transferencia =
        tela_.linha().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString() == QLatin1String("45");
    // Key and key type belong to modality "45" alone, so any other modality loses them. This runs
    // before the refusal below, so they are cleared even when the choice of PIX is turned down.
    if (!transferencia && tela_.editandoLinha()) {
        tela_.linha().fieldByName(QStringLiteral("CHAVE_PIX")).clear();
        tela_.linha().fieldByName(QStringLiteral("TIPO_CHAVE")).clear();
    }
    if (pix && !transferencia) {
        MessageBox(kPixSomente, kOpcaoIndisponivel, MB_OK | MB_ICONINFORMATION);
        Abort();
    }
}

void GrupoTributo::tipoChaveBanrisul()
{
    auto* tipo = tela_.controle<RadioGroup>("ckb_Banrisul_tipo_chave_pix");
    const int i = tipo->itemIndex();
    // A key of types 0 to 3 stands in for the bank account, so the supplier's bank, branch and
    // account close. With no type, a later type or the type group disabled, the account is needed
    // and they open.
    const bool conta = !tipo->isEnabled() || i < 0 || i > 3;
    for (const char* nome : {"edtBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor",
                             "edtBanrisulDigitoAgenciaFornecedor", "edtBanrisulContaCorrenteFornecedor",
                             "edtBanrisulDigitoContaCorrenteFornecedor"})
        HabilitaControle(tela_.controle<QWidget>(nome), conta);
    tela_.controle<QWidget>("btnBanrisulBancoFornecedor")->setEnabled(conta);
}

void GrupoTributo::verificaPixBanrisul()
{
    const bool transferencia =
        tela_.linha().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString() == QLatin1String("45");
    // The chamber and the modality must agree: PIX chosen without modality "45" is refused. Rows
    // of other modalities need nothing more.
    if (tela_.controle<RadioGroup>("rgpBanrisulCamaraCompensacao")->itemIndex() == 2 && !transferencia) {
        MessageBox(kPixSomente, kOpcaoIndisponivel, MB_OK | MB_ICONINFORMATION);
        Abort();
    }
    if (!transferencia)
        return;
    const auto exige = [](const char* campo) {
        MessageBox(QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
                                  "\"%1\" prenchido! Por favor verifique")
                       .arg(QLatin1String(campo)),
                   kOpcaoIndisponivel, MB_OK | MB_ICONINFORMATION);
        Abort();
    };
    const int tipo = tela_.controle<RadioGroup>("ckb_Banrisul_tipo_chave_pix")->itemIndex();
    if (tipo < 0)
        exige("Tipo PIX");
    // Types 0 to 3 need a key. A later type pays by the account fields that tipoChaveBanrisul
    // leaves open, so an empty key is accepted there.
    if (tipo <= 3 && tela_.controle<ui::Memo>("edt_Banrisul_chave_pix")->toPlainText().trimmed().isEmpty())
        exige("CHAVE PIX");
}

} // namespace skorv::modalidades
