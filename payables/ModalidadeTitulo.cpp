/*
 * Fills in, checks and totals the payment rows of a payable title by hooking the row query's open,
 * insert and post events. Opening the rows works out how much of the title is still free and
 * passes it to the title or the screen; inserting a row proposes that kind of balance as its
 * amount; posting runs the bank-dependent checks in a fixed order. A failed check shows a message
 * and aborts, so the row is not posted. The title dataset, reached through the screen structure,
 * must be set before any of these events fire, while the screen's callbacks are mostly optional.
 * The totals query is shared by insert and post, and each reopens it before reading.
 */
#include "payables/ModalidadeTitulo.h"

#include "frame/Rotinas.h"
#include "frame/U_SKORV.h"
#include "hostapi/TCheckCGC.h"
#include "hostapi/TCheckCPF.h"
#include "payables/EditorModalidade.h"
#include "platform/core/errors.h"
#include "platform/db/query.h"
#include "platform/ui/messages.h"

#include <QWidget>
#include <algorithm>
#include <initializer_list>

namespace skorv::payables {

namespace {

QString texto(db::DataSet& d, const char* campo)
{
    return d.fieldByName(QLatin1String(campo)).asString();
}

// Null and empty text both count as missing. Nothing is trimmed here, so a value made of spaces is
// treated as filled in.
bool vazio(db::DataSet& d, const char* campo)
{
    const db::Field& f = d.fieldByName(QLatin1String(campo));
    return f.isNull() || f.asString().isEmpty();
}

bool entre(int valor, std::initializer_list<int> lista)
{
    return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

// Never returns: Abort leaves the calling handler, so code after a check can rely on it having
// passed. Inside BeforePost this is what stops the row from being written.
[[noreturn]] void recusa(const QString& mensagem, ui::MsgDlgType tipo = ui::MsgDlgType::Warning)
{
    ui::MessageDlg(mensagem, tipo, ui::mbOK);
    Abort();
}

constexpr char kFavorVerificar[] = "\r\nFavor Verificar!";

} // namespace

// The handlers capture this object's address, so it must stay alive and must not be moved while
// the row query can still fire events.
ModalidadeTitulo::ModalidadeTitulo(db::Query& linhas, db::Query& total, Tela tela)
    : linhas_(linhas), total_(total), tela_(std::move(tela))
{
    linhas_.afterOpen = [this](db::DataSet& d) { Q_Titulo_ModalidadeAfterOpen(d); };
    linhas_.afterInsert = [this](db::DataSet& d) { Q_Titulo_ModalidadeAfterInsert(d); };
    linhas_.beforePost = [this](db::DataSet& d) { Q_Titulo_ModalidadeBeforePost(d); };
}

// Money is compared only after both sides pass through here. Sums of doubles carry binary residue:
// 0.1 + 0.2 is slightly above 0.3, and a raw comparison would see a difference that does not exist
// in cents.
double ModalidadeTitulo::ArredondaCentavos(double valor)
{
    return ArredondaDecimais(2, valor);
}

// Closing before opening forces the sum to be read again for the current title. Callers must run
// this before using total_, otherwise they may work with the sum of another title or of rows that
// have since changed.
void ModalidadeTitulo::reabreTotal()
{
    total_.close();
    total_.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setAsFloat(tela_.titulo->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    total_.open();
}

void ModalidadeTitulo::Q_Titulo_ModalidadeAfterOpen(db::DataSet& d)
{
    for (const char* campo :
         {"valor", "valor_documento", "valor_receita_bruta_acumulada", "valor_honorario", "valor_outras_entidades"})
        d.fieldByName(QLatin1String(campo)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    // These labels are also read by step 5 of BeforePost, which puts the field's display label in
    // its check digit message.
    d.fieldByName(QStringLiteral("CONTA_CORRENTE_FORNECEDOR")).setDisplayLabel(QStringLiteral("CC Fornecedor"));
    d.fieldByName(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")).setDisplayLabel(QStringLiteral("Agencia Fornecedor"));

    db::DataSet& titulo = *tela_.titulo;
    const double aberto = tela_.valorAberto ? tela_.valorAberto() : 0;
    // Both totals are read as columns of the current row, which is why an empty result has to be
    // replaced by zero. Rejected amounts become available again: with 1000 open, 700 launched and
    // 200 rejected, 1000 - (700 - 200) leaves 500 free.
    const double lancado = d.isEmpty() ? 0 : d.fieldByName(QStringLiteral("VALOR_TOTAL_LANCADO")).asFloat();
    const double rejeitado = d.isEmpty() ? 0 : d.fieldByName(QStringLiteral("VALOR_TOTAL_REJEITADO")).asFloat();
    const double livre = aberto - (lancado - rejeitado);
    if (tela_.habilitaAdiciona)
        tela_.habilitaAdiciona(livre > 0);
    // A title that already has a settlement date keeps its portfolio value. Without rows the value
    // is the whole open amount; with rows it is the free part, held at zero when the rows exceed
    // what is open.
    if (titulo.fieldByName(QStringLiteral("data_baixa")).isNull() && (d.isEmpty() || aberto > 0)) {
        const double carteira = std::max(d.isEmpty() ? aberto : livre, 0.0);
        // Opening the rows writes nothing: a title being edited takes the
        // value for its own save, a browsed one only shows it.
        const auto estado = titulo.state();
        db::Field& valorCarteira = titulo.fieldByName(QStringLiteral("valor_carteira"));
        // Assigning only when the cents differ avoids recalculating the net value for nothing. A
        // null field counts as different, so it gets a value even when the amount is zero.
        const bool muda = valorCarteira.isNull() || ArredondaCentavos(valorCarteira.asFloat()) != ArredondaCentavos(carteira);
        if ((estado == db::DataSet::State::Edit || estado == db::DataSet::State::Insert) && muda) {
            valorCarteira.setAsFloat(carteira);
            if (tela_.calculaValorLiquido)
                tela_.calculaValorLiquido();
        } else if (tela_.mostraValorCarteira) {
            tela_.mostraValorCarteira(carteira);
        }
    }
    // The payee can be changed only while the title has no payment rows.
    if (tela_.habilitaFavorecido)
        tela_.habilitaFavorecido(d.isEmpty());
}

void ModalidadeTitulo::Q_Titulo_ModalidadeAfterInsert(db::DataSet& d)
{
    db::DataSet& titulo = *tela_.titulo;
    // The key and the link to the title are set on insertion, so the row already carries both when
    // it reaches BeforePost.
    d.fieldByName(QStringLiteral("Id_Titulo_Pagar_Modalidade"))
        .setAsFloat(ProximoSequencial(QStringLiteral("SKORV_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
    d.fieldByName(QStringLiteral("Sequencial_Titulo_Pagar"))
        .setAsFloat(titulo.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    d.fieldByName(QStringLiteral("Modalidade_Pagamento")).setAsString(QStringLiteral("01"));
    d.fieldByName(QStringLiteral("Descricao_Modalidade")).setAsString(QStringLiteral("Crédito Conta Corrente"));
    for (const char* campo : {"valor_receita_bruta_acumulada", "pagamento_fgts", "valor_outras_entidades"})
        d.fieldByName(QLatin1String(campo)).setAsFloat(0);
    d.fieldByName(QStringLiteral("codigo_indice")).setAsInteger(1);

    // The row being inserted has not been posted, so it is not part of this sum and nothing has to
    // be taken back out, unlike the edit case in BeforePost.
    reabreTotal();
    const double lancado = total_.isEmpty() ? 0
                                            : total_.fieldByName(QStringLiteral("valor_total")).asFloat()
                                                  - total_.fieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).asFloat();
    // Proposes what is left to pay, with settled rows not counted as launched. For an updated
    // value of 1000, rows adding up to 700 and 200 of them settled, the proposal is 1000 - (700 -
    // 200) = 500.
    d.fieldByName(QStringLiteral("valor"))
        .setAsFloat(titulo.fieldByName(QStringLiteral("Valor_atualizado")).asFloat() - lancado);

    db::Query fornecedor;
    fornecedor.setSqlText(QStringLiteral("SELECT /*PRG #4044*/ TIPO_CONTA FROM SKORV_MAT.FORNECEDOR "
                                         "WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"));
    fornecedor.paramByName(QStringLiteral("CODIGO_FORNECEDOR"))
        .setAsFloat(titulo.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
    fornecedor.open();
    // Only "2" in the supplier's record is carried over; another value, or a supplier that is not
    // found, gives "1". For modalities 45 and 47, verificacoesPix later turns this digit into two.
    const bool poupanca = !fornecedor.isEmpty() && fornecedor.field(0).asString() == QLatin1String("2");
    d.fieldByName(QStringLiteral("tipo_conta")).setAsString(poupanca ? QStringLiteral("2") : QStringLiteral("1"));
}

// Works only when the setting is exactly 1; a null or different setting accepts the row unchecked.
void ModalidadeTitulo::ValidaDocumentoFavorecido(db::DataSet& linha)
{
    const QVariant validar = ValorConfiguracao(QStringLiteral("validar_cnpj_cpf"));
    if (validar.isNull() || validar.toInt() != 1)
        return;
    const QString documento = texto(linha, "CNPJ_CPF_FAVORECIDO").trimmed();
    // A row with neither name nor document has no separate payee to check. Once either is filled
    // in the document is mandatory, so a name alone is refused below.
    if (texto(linha, "RAZAO_SOCIAL_FAVORECIDO").trimmed().isEmpty() && documento.isEmpty())
        return;
    // Anything other than "J", including an empty person type, is checked as a CPF.
    if (texto(linha, "TIPO_PESSOA_FAVORECIDO") == QLatin1String("J")) {
        TCheckCGC CheckCGC1;
        CheckCGC1.setText(documento);
        if (documento.isEmpty() || !CheckCGC1.valid())
            recusa(QStringLiteral("CNPJ do Favorecido inválido !"), ui::MsgDlgType::Error);
    } else {
        TCheckCPF CheckCPF1;
        CheckCPF1.setText(documento);
        if (documento.isEmpty() || !CheckCPF1.valid())
            recusa(QStringLiteral("CPF do Favorecido inválido !"), ui::MsgDlgType::Error);
    }
}

// Acts on modalities 45 and 47 only and leaves the others untouched. Besides checking, it rewrites
// the account type in the row, so it has to run before the post.
void ModalidadeTitulo::verificacoesPix(db::DataSet& d, int banco)
{
    const int modalidade = texto(d, "MODALIDADE_PAGAMENTO").toInt();
    // Pads the account type to two characters, "1" becoming "01". Values already padded do not
    // match, so posting again after a refusal does not add another zero.
    const auto ajustaTipoConta = [&] {
        const QString tipo = texto(d, "tipo_conta");
        if (tipo == QLatin1String("1") || tipo == QLatin1String("2"))
            d.fieldByName(QStringLiteral("tipo_conta")).setAsString(u'0' + tipo);
    };
    if (modalidade == 45) {
        // Tested before the general list of required fields so that a chosen key type without a
        // key gets its own, more precise message.
        if (!vazio(d, "tipo_chave") && vazio(d, "chave_pix"))
            recusa(QStringLiteral("O tipo de chave está marcado, necessário informar a chave pix."));
        const QString tipoChave = texto(d, "tipo_chave");
        if (tipoChave == QLatin1String("02") && !texto(d, "chave_pix").contains(u'@'))
            recusa(QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."),
                   ui::MsgDlgType::Error);
        // Only the length is tested here, without surrounding spaces: 11 for a CPF, 14 for a CNPJ.
        // The check digits of the key are not verified.
        const qsizetype tamanho = texto(d, "chave_pix").trimmed().size();
        if (tipoChave == QLatin1String("03") && tamanho != 14 && tamanho != 11)
            recusa(QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."),
                   ui::MsgDlgType::Error);
        ajustaTipoConta();
        // Bank 237 also requires the account type; the other bank that reaches this method, 341,
        // may leave it empty.
        if (banco == 237) {
            if (vazio(d, "tipo_chave") || vazio(d, "chave_pix") || vazio(d, "tipo_conta") || vazio(d, "finalidade_doc"))
                recusa(QStringLiteral("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são "
                                      "obrigatórios para a modalidade 45.")
                       + QLatin1String(kFavorVerificar));
        } else if (vazio(d, "tipo_chave") || vazio(d, "chave_pix") || vazio(d, "finalidade_doc")) {
            recusa(QStringLiteral("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a "
                                  "modalidade 45.")
                   + QLatin1String(kFavorVerificar));
        }
    } else if (modalidade == 47) {
        ajustaTipoConta();
        if (banco == 237) {
            if (vazio(d, "pix_qrcode") || vazio(d, "tipo_conta") || vazio(d, "finalidade_doc"))
                recusa(QStringLiteral("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios "
                                      "para a modalidade 47.")
                       + QLatin1String(kFavorVerificar));
        } else if (vazio(d, "pix_qrcode") || vazio(d, "finalidade_doc")) {
            recusa(QStringLiteral("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.")
                   + QLatin1String(kFavorVerificar));
        }
    }
}

// Called for bank 237 on CNAB 240 and for bank 756, after the paying bank is known to be filled
// in. The bank code is completed for every modality, before the early return; the barcode and both
// dates are demanded for "11" alone.
void ModalidadeTitulo::exigeBoletoCompleto(db::DataSet& d)
{
    const int banco = d.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asInteger();
    if (vazio(d, "CODIGO_BANCO"))
        d.fieldByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(banco);
    if (texto(d, "MODALIDADE_PAGAMENTO") != QLatin1String("11"))
        return;
    if (vazio(d, "CODIGO_BARRA_BOLETO"))
        recusa(QStringLiteral("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."),
               ui::MsgDlgType::Error);
    // A date stored as zero counts as missing, the same as null.
    const auto semData = [&](const char* campo) {
        const db::Field& f = d.fieldByName(QLatin1String(campo));
        return f.isNull() || f.asFloat() == 0;
    };
    if (semData("DATA_VENCIMENTO_BOLETO"))
        recusa(QStringLiteral("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."),
               ui::MsgDlgType::Error);
    if (semData("DATA_PAGAMENTO_BOLETO"))
        recusa(QStringLiteral("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."),
               ui::MsgDlgType::Error);
}

// The target is given as a pointer to an editor method because the editor may not exist at the
// time. A missing, hidden or disabled field is simply not focused, and the caller still aborts.
void ModalidadeTitulo::foca(QWidget* (EditorModalidade::*campo)())
{
    EditorModalidade* editor = tela_.editor ? tela_.editor() : nullptr;
    QWidget* w = editor ? (editor->*campo)() : nullptr;
    if (w && w->isVisible() && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

// The order matters. Steps 1 to 5 run before the paying bank is required, so their messages come
// first, and several steps write to the row, which means a refusal can leave earlier changes in
// the row being edited.
void ModalidadeTitulo::Q_Titulo_ModalidadeBeforePost(db::DataSet& d)
{
    db::DataSet& titulo = *tela_.titulo;
    const db::Field& bancoModalidade = d.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    // A null bank becomes 0, which matches none of the bank rules, so the row passes through them
    // and is stopped only at step 6.
    const int banco = bancoModalidade.isNull() ? 0 : int(bancoModalidade.asInteger());
    // Conversion drops the leading zero, "05" becoming 5, for the numeric lists of step 1. Text
    // that is not a number gives 0, which is in none of those lists, so the payee's document is
    // still checked.
    const int modalidade = texto(d, "MODALIDADE_PAGAMENTO").toInt();

    // 1. The paying bank's document and PIX rules.
    switch (banco) {
    case 237:
        verificacoesPix(d, banco);
        ValidaDocumentoFavorecido(d);
        break;
    case 399:
        // For this bank the exemption depends on the document purpose, not on the modality as in
        // the cases below.
        if (texto(d, "finalidade_doc").toInt() != 22)
            ValidaDocumentoFavorecido(d);
        break;
    case 1:
        if (!entre(modalidade, {11, 16, 17, 18, 21, 22, 23, 24}))
            ValidaDocumentoFavorecido(d);
        break;
    case 275:
        if (!entre(modalidade, {16, 17, 18, 22, 23, 24, 25, 26, 27}))
            ValidaDocumentoFavorecido(d);
        break;
    case 409:
        if (!entre(modalidade, {5, 6, 7}))
            ValidaDocumentoFavorecido(d);
        break;
    case 341:
        if (!entre(modalidade, {16, 17, 18, 19, 22, 25, 27, 28}))
            ValidaDocumentoFavorecido(d);
        verificacoesPix(d, banco);
        break;
    default:
        break;
    }

    // 2. The barcode layout's fields.
    if (EditorModalidade* editor = tela_.editor ? tela_.editor() : nullptr)
        editor->SetaValorCampoBoleto();

    // 3. The rows may not pay more than the title's net value, to the cent.
    reabreTotal();
    const double lancado = total_.isEmpty() ? 0
                                            : total_.fieldByName(QStringLiteral("valor_total")).asFloat()
                                                  - total_.fieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).asFloat();
    const db::Field& valor = d.fieldByName(QStringLiteral("valor"));
    double total = lancado + valor.asFloat();
    // When editing, the stored amount is already in the sum and must come out before the new one
    // counts. With rows of 600 and 400 and the second changed to 300: 1000 + 300 - 400 = 900.
    // Without the subtraction, 1300 would be refused on a title of 1000.
    if (d.state() == db::DataSet::State::Edit)
        total -= valor.oldValue().toDouble();
    // Equality is accepted, so the rows may cover the title exactly.
    if (ArredondaCentavos(titulo.fieldByName(QStringLiteral("valor_liquido")).asFloat()) < ArredondaCentavos(total)) {
        ui::MessageDlg(QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        foca(&EditorModalidade::campoValor);
        Abort();
    }

    // 4. A boleto's amount must be one of the title's.
    const double documento = ArredondaCentavos(d.fieldByName(QStringLiteral("valor_documento")).asFloat());
    // Rows without a document amount, and those whose supplier bank is 33, skip the comparison.
    // Otherwise matching any one of the three title amounts is enough.
    if (d.fieldByName(QStringLiteral("codigo_banco_fornecedor")).asInteger() != 33 && documento > 0) {
        bool confere = false;
        for (const char* campo : {"valor", "valor_aberto", "valor_atualizado"})
            confere = confere || ArredondaCentavos(titulo.fieldByName(QLatin1String(campo)).asFloat()) == documento;
        if (!confere) {
            ui::MessageDlg(QStringLiteral("Atenção! O valor aberto do título é diferente do valor contido na linha "
                                          "digitável do Boleto. Verifique!"),
                           ui::MsgDlgType::Warning, ui::mbOK);
            foca(&EditorModalidade::campoModalidade);
            Abort();
        }
    }

    // 5. Bradesco boletos of another bank: the account's check digits.
    if (banco == 237 && texto(d, "MODALIDADE_PAGAMENTO") == QLatin1String("31")) {
        const QString conta = texto(d, "conta_corrente_fornecedor");
        // Punctuation is refused before the digits are calculated, because the account text goes
        // to the calculation exactly as stored.
        if (conta.contains(u'.') || conta.contains(u'-'))
            recusa(QStringLiteral("Atenção! A Conta Corrente informada(") + conta
                   + QStringLiteral(") possui caracteres especiais. Verifique o cadastro de Entidades!"));
        for (const auto& [origem, digito] : {std::pair{"codigo_agencia_fornecedor", "digito_agencia_fornecedor"},
                                             std::pair{"conta_corrente_fornecedor", "digito_conta_fornecedor"}}) {
            const db::Field& campo = d.fieldByName(QLatin1String(origem));
            // An empty result is refused just like a longer one. The branch is handled first, so
            // its digit may already be set when the account is refused.
            const QString dv = DigitoModulo11Base7(campo.asString());
            // The remittance carries one character: never write a longer digit.
            if (dv.size() != 1)
                recusa(QStringLiteral("Dígito verificador inválido para o campo ") + campo.displayLabel()
                           + u'.',
                       ui::MsgDlgType::Error);
            d.fieldByName(QLatin1String(digito)).setAsString(dv);
        }
    }

    // 6. The paying bank is required.
    if (bancoModalidade.isNull())
        recusa(QStringLiteral("É necessário informar o Banco! "), ui::MsgDlgType::Error);

    // 7. Modalities allowed only within one bank or only between banks.
    const int bancoFornecedor = int(d.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asInteger());
    // Kept as text here, since the lists below hold codes with their leading zero, such as "01",
    // unlike the integer used in step 1.
    const QString codigo = texto(d, "MODALIDADE_PAGAMENTO");
    const auto em = [&](std::initializer_list<const char*> codigos) {
        for (const char* c : codigos)
            if (codigo == QLatin1String(c))
                return true;
        return false;
    };
    // A supplier bank equal to the paying bank is required by the first list and forbidden by the
    // second. A payment from 399 to 341 is refused with "01" and accepted with "03"; codes in
    // neither list are unrestricted.
    if (banco == 399) {
        if (em({"01", "02", "05", "07", "34", "30"}) && bancoFornecedor != banco)
            recusa(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"));
        if (em({"03", "31"}) && bancoFornecedor == banco)
            recusa(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos "
                                  "diferentes"));
    } else if (banco == 409 && em({"02", "03", "04"}) && bancoFornecedor != 409) {
        recusa(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco "
                              "409-Unibanco!."));
    }

    // 8. Santander keeps a barcode only for bills and boletos.
    if (banco == 33 && !em({"11", "30", "31"}))
        d.fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).clear();

    // 9. Bradesco on CNAB 240.
    EditorModalidade* editor = tela_.editor ? tela_.editor() : nullptr;
    // The layout name comes from the editor, so this rule applies only while one is available.
    if (banco == 237 && editor && editor->leiaute_pagfor() == QLatin1String("CNAB 240"))
        exigeBoletoCompleto(d);

    // 10. Sicoob.
    if (banco == 756) {
        // Step 1 has no case for this bank, so the payee's document is checked here.
        ValidaDocumentoFavorecido(d);
        exigeBoletoCompleto(d);
        // These fields are kept for modality "16" alone; clearing them stops values entered before
        // a change of modality from being saved with the row.
        if (codigo != QLatin1String("16"))
            for (const char* campo : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS",
                                      "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
                d.fieldByName(QLatin1String(campo)).clear();
    }
}

} // namespace skorv::payables
