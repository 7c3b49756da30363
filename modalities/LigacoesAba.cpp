/*
 * Connects the controls of each tab to their handlers from the tab's table of links, and holds the
 * smaller handlers itself. liga binds one event per link. When the event fires, tecla, caractere
 * or despacha picks the action by the link's family, and the link's option words and target adjust
 * it. Barcode, tax and PIX work is passed on to the boleto and tax groups, and rules for the whole
 * screen to the form and its rules object. The searches, the supplier's bank name and the DOC/TED
 * defaults are handled here, on the row the form is showing.
 */
#include "modalities/LigacoesAba.h"

#include "bankregister/U_Banco.h"
#include "forms/C_PesquisaGlobal.h"
#include "modalities/GrupoBoleto.h"
#include "modalities/GrupoTributo.h"
#include "modalities/RegrasTela.h"
#include "modalities/TabelaAba.h"
#include "modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/core/errors.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/comport.h"
#include "platform/ui/controls.h"
#include "platform/ui/messages.h"

using namespace skorv;
using namespace skorv::ui;

namespace skorv::modalidades {

namespace {

// Blank text counts as empty too, so a field holding only spaces is treated like a null one.
bool vazio(const db::Field& f)
{
    return f.isNull() || f.asString().trimmed().isEmpty();
}

bool temOpcao(const Ligacao& l, const char* opcao)
{
    // Options are words parted by spaces and are compared whole, so one word is not found inside a
    // longer one. A link without options has none of them.
    return l.opcao && QString::fromUtf8(l.opcao).split(u' ').contains(QLatin1String(opcao));
}

// "saida:DBEdit19": the control whose exit a look-up runs instead of its own edit's.
QString opcaoValor(const Ligacao& l, const char* chave)
{
    if (!l.opcao)
        return {};
    // The colon is part of the comparison, so a longer word that merely begins with the key does
    // not match. The value is all that follows the first colon: "saida:DBEdit19" gives "DBEdit19".
    for (const QString& o : QString::fromUtf8(l.opcao).split(u' '))
        if (o.startsWith(QLatin1String(chave) + u':'))
            return o.section(u':', 1);
    return {};
}

// Calls a control's exit handler as if the user had left it. A control without focus events or
// without a handler is passed over.
void rodaSaida(QObject* controle)
{
    if (auto* eventos = dynamic_cast<FocusEvents*>(controle); eventos && eventos->OnExit)
        eventos->OnExit(controle);
}

} // namespace

void LigacoesAba::liga(const DefinicaoAba& aba)
{
    for (const Ligacao& l : aba.ligacoes) {
        // The handlers keep pointers to the tab and to the link, not copies, so both must outlive
        // the controls they are bound to.
        const DefinicaoAba* a = &aba;
        const Ligacao* p = &l;
        // Key events carry the key by reference so that a handler can change or swallow it, hence
        // their own signatures. All other events share the plain notification.
        switch (l.evento) {
        case Event::KeyDown:
            bindEvent(&tela_, l.controle, l.evento,
                      KeyEvent([this, a, p](QObject* s, int& k, ShiftState) { tecla(*a, *p, s, k); }));
            break;
        case Event::KeyPress:
            bindEvent(&tela_, l.controle, l.evento, KeyPressEvent([this, a, p](QObject*, QChar& k) { caractere(*a, *p, k); }));
            break;
        default:
            bindEvent(&tela_, l.controle, l.evento, NotifyEvent([this, a, p](QObject* s) { despacha(*a, *p, s); }));
            break;
        }
        nameHandler(&tela_, l.controle, l.evento, l.metodo);
    }
}

void LigacoesAba::tecla(const DefinicaoAba& aba, const Ligacao& l, QObject* sender, int& k)
{
    switch (l.familia) {
    // Key 0 tells the control that the key has been dealt with.
    case Familia::IgnoraTecla: k = 0; break;
    case Familia::CodBarEnter: tela_.boleto_->codigoTecla(aba, k); break;
    case Familia::TeclaF3: {
        if (k != VK_F3)
            return;
        auto* botao = tela_.controle<SpeedButton>(l.alvo);
        // The condition is compared as one whole text here, not word by word as in temOpcao. No
        // option means "sempre", and a text that matches none of the four conditions also lets F3
        // click the button.
        const QString quando = QString::fromUtf8(l.opcao ? l.opcao : "sempre");
        bool pode = true;
        if (quando == QLatin1String("habilitado"))
            pode = qobject_cast<QWidget*>(sender)->isEnabled();
        else if (quando == QLatin1String("botaoHabilitado"))
            pode = botao->isEnabled();
        else if (quando == QLatin1String("botaoVisivel"))
            pode = definidoVisivel(botao);
        else if (quando == QLatin1String("botaoHabilitadoVisivel"))
            pode = botao->isEnabled() && definidoVisivel(botao);
        if (pode)
            botao->Click();
        break;
    }
    default: break;
    }
}

void LigacoesAba::caractere(const DefinicaoAba& aba, const Ligacao& l, QChar& k)
{
    // A null character swallows the key. Families not named here let it through unchanged.
    if (l.familia == Familia::IgnoraTecla)
        k = QChar();
    else if (l.familia == Familia::ChaveTecla)
        tela_.tributo_->chaveTecla(aba, k);
}

void LigacoesAba::despacha(const DefinicaoAba& aba, const Ligacao& l, QObject* sender)
{
    GrupoBoleto& boleto = *tela_.boleto_;
    GrupoTributo& tributo = *tela_.tributo_;
    // The first five families do nothing here: four of them act on keys, in tecla or caractere,
    // and Nada has no action. There is no default branch, so a compiler that warns about enum
    // switches can point out a new family left out.
    switch (l.familia) {
    case Familia::Nada:
    case Familia::IgnoraTecla:
    case Familia::TeclaF3:
    case Familia::CodBarEnter:
    case Familia::ChaveTecla: break;
    case Familia::FormaLancamento: tela_.regras_->AplicaForma(aba, Momento::Troca); break;
    case Familia::FormaLista: formaLista(aba, sender); break;
    case Familia::BancoCredito: bancoCredito(l, sender); break;
    case Familia::PesquisaBanco: pesquisaBanco(l); break;
    case Familia::BancoBoleto: boleto.bancoSaida(aba); break;
    case Familia::PesquisaTipoCodBar: boleto.pesquisaTipo(aba, temOpcao(l, "exigeBanco")); break;
    case Familia::TipoCodBar: boleto.tipoSaida(aba); break;
    case Familia::CodBar: boleto.codigoSaida(aba); break;
    case Familia::CodBarLimpa: boleto.limpa(aba); break;
    case Familia::TipoLayout: boleto.layoutClique(aba); break;
    case Familia::CampoGrade: tela_.SetaValorCampoBoleto(false); break;
    case Familia::Cadastro:
        // Either owner: the register is released when it closes.
        MostraCadastroBancos(temOpcao(l, "aplicacao") ? applicationOwner() : nullptr);
        break;
    case Familia::Led: led(l); break;
    case Familia::PessoaFisica:
        // The favoured party is marked "F" only once it has a name, so passing through an empty
        // field does not set the type.
        if (tela_.editandoLinha() && !vazio(tela_.linha().fieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"))))
            tela_.linha().fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).setAsString(QStringLiteral("F"));
        break;
    case Familia::FinalidadePadrao:
        // "20" is a default for a null purpose; a value already in the row is kept.
        if (tela_.editandoLinha() && tela_.linha().fieldByName(QStringLiteral("FINALIDADE_DOC")).isNull())
            tela_.linha().fieldByName(QStringLiteral("FINALIDADE_DOC")).setAsString(QStringLiteral("20"));
        break;
    case Familia::FontePlana: tela_.regras_->executa(tabela::Plana(l.alvo), Momento::Padrao); break;
    case Familia::TipoDocTed:
    case Familia::TipoDocTedSaida:
    case Familia::FinalidadeSaida:
    case Familia::HoraSaldoSaida:
    case Familia::TipoContaDdaSaida: docTed(l.familia); break;
    case Familia::PesquisaFilial: pesquisaFilial(); break;
    case Familia::FilialSaida: filialSaida(); break;
    case Familia::PesquisaGps: pesquisaGps(l); break;
    case Familia::Inss: tributo.inssSaida(temOpcao(l, "quieto")); break;
    case Familia::PesquisaInss: tributo.pesquisaInss(tela_.controle(QString::fromUtf8(l.alvo))); break;
    case Familia::Fgts: tributo.fgts(); break;
    case Familia::CodBarTributo: tributo.codigoSaida(aba); break;
    case Familia::BlocoTributo: tributo.blocoSaida(aba, sender); break;
    case Familia::LayoutTributo: tributo.layoutClique(aba); break;
    case Familia::LimpaCodBarTributo: tributo.limpaCodigo(aba, sender); break;
    case Familia::LimpaBlocos: tributo.limpaBlocos(aba); break;
    case Familia::TipoChave: tributo.tipoChave(aba); break;
    case Familia::ChaveSaida: tributo.verificaChave(sender); break;
    case Familia::CompensacaoPix: tributo.compensacaoBanrisul(); break;
    case Familia::TipoChaveBanrisul: tributo.tipoChaveBanrisul(); break;
    }
}

void LigacoesAba::formaLista(const DefinicaoAba&, QObject* combo)
{
    // The chosen text goes into the row before the screen is adjusted. Outside editing the screen
    // is still adjusted, to the row as it stands.
    if (tela_.editandoLinha())
        tela_.linha()
            .fieldByName(QStringLiteral("DESCRICAO_MODALIDADE"))
            .setAsString(qobject_cast<QComboBox*>(combo)->currentText());
    tela_.AjustaTelaModalidade();
}

// Brings the name of the supplier's bank into the row. The words "estrito" and "quieto" each
// choose a path of their own that returns early; the remaining words add steps to the common path
// and have no effect beside those two. The name is written only during editing.
void LigacoesAba::bancoCredito(const Ligacao& l, QObject* sender)
{
    db::DataSet& linha = tela_.linha();
    const db::Field& banco = linha.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    db::Field& nome = linha.fieldByName(QStringLiteral("BANCO_CREDITO"));
    const bool editando = tela_.editandoLinha();
    const auto poeNome = [&](const QString& n) {
        if (editando)
            nome.setAsString(n);
    };
    if (temOpcao(l, "estrito")) {
        // The edit's text decides whether there is anything to check, but the look-up uses the
        // code in the row. An unknown bank clears the name first and then aborts, so the old name
        // does not stay beside the new code.
        if (qobject_cast<QLineEdit*>(sender)->text().trimmed().isEmpty())
            return;
        const QString n = TF_Titulo_Pagar_Detalhe_Modalidade::nomeBanco(banco.value());
        if (n.isEmpty()) {
            MessageDlg(QStringLiteral("Banco do Fornecedor não Localizado! Por favor, verifique!"), MsgDlgType::Error, mbOK);
            poeNome(QString());
            Abort();
        }
        poeNome(n);
        return;
    }
    if (temOpcao(l, "quieto")) {
        // No bank or bank 0 leaves the present name alone, unlike the common path below, which
        // clears it for an empty code.
        if (banco.isNull() || banco.asFloat() == 0)
            return;
        try {
            poeNome(TF_Titulo_Pagar_Detalhe_Modalidade::nomeBanco(banco.value()));
        } catch (const std::exception&) {
            // The name of a bank stays as it was when it cannot be read.
        }
        return;
    }
    try {
        // An empty code skips the look-up and blanks the name. A failed look-up leaves the name as
        // it was, and goes on to the caller unless the link says "ignoraErro".
        poeNome(vazio(banco) ? QString() : TF_Titulo_Pagar_Detalhe_Modalidade::nomeBanco(banco.value()));
    } catch (const std::exception&) {
        if (!temOpcao(l, "ignoraErro"))
            throw;
    }
    // The test reads the name back from the row: a filled code whose name is still empty was not
    // found. The user is sent back to the edit but nothing is aborted, so the steps below still
    // run.
    if (temOpcao(l, "aviso") && !vazio(banco) && nome.asString().isEmpty()) {
        MessageDlg(QStringLiteral("Banco não encontrado. Verifique!"), MsgDlgType::Error, mbOK);
        moveFocus(qobject_cast<QWidget*>(sender));
    }
    if (temOpcao(l, "compensacao") && editando && banco.asInteger() == 1)
        linha.fieldByName(QStringLiteral("CODIGO_COMPENSACAO")).clear();
    // The panel shows for a filled bank code other than 237: 341 shows it, while 237 or an empty
    // code hides it.
    if (temOpcao(l, "painel14"))
        tela_.controle<QWidget>("Panel14")->setVisible(!vazio(banco) && banco.asInteger() != 237);
}

void LigacoesAba::pesquisaBanco(const Ligacao& l)
{
    QWidget* edit = tela_.controle<QWidget>(l.alvo);
    edit->setFocus(Qt::OtherFocusReason);
    const QVariant escolhido = PesquisaGlobal(
        QStringLiteral("SELECT /*PRG #6018 */ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM SKORV_FIN.BANCO "
                       "WHERE NOME LIKE :WordSearch ORDER BY NOME"),
        2, true);
    // A cancelled search leaves the row's bank alone and runs no exit handler.
    if (escolhido.isNull())
        return;
    tela_.linha().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setValue(escolhido);
    const QString outra = opcaoValor(l, "saida");
    if (outra.isEmpty()) {
        // Setting the field from code raises no exit event, so the edit's handler is run here to
        // act on the new bank code.
        rodaSaida(edit);
        return;
    }
    // Bradesco's DOC page names the bank through the credit page's edit,
    // when that one shows a bank.
    auto* saida = qobject_cast<QLineEdit*>(tela_.controle(outra));
    if (!saida->text().isEmpty())
        rodaSaida(saida);
}

void LigacoesAba::led(const Ligacao& l)
{
    // The label shows the port's state at the moment this event fires, so it has to run again
    // after the reader is switched on or off.
    tela_.controle<QLabel>(l.alvo)->setText(tela_.ComPortLeitor->Connected() ? QStringLiteral("Leitor CodBar ativado")
                                                                             : QStringLiteral("Leitor CodBar desativado"));
}

void LigacoesAba::pesquisaFilial()
{
    tela_.controle<QWidget>("dbeFilialCitiBank")->setFocus(Qt::OtherFocusReason);
    const QVariant escolhido = PesquisaGlobal(tela_.SQL_FilialCitiBank, 1, false);
    if (!escolhido.isNull())
        tela_.linha().fieldByName(QStringLiteral("CODIGO_FILIAL")).setAsString(escolhido.toString());
}

void LigacoesAba::filialSaida()
{
    auto* nome = tela_.controle<QLabel>("lblFilialCitiBank");
    // The table is tested first so that the row is not asked for before there is one. An empty
    // branch code also empties the label, or the previous branch's name would remain.
    if (!tela_.MainTable || vazio(tela_.linha().fieldByName(QStringLiteral("CODIGO_FILIAL")))) {
        nome->clear();
        return;
    }
    db::Query q;
    // The search's own SQL is wrapped as a subquery, so the name comes from the same list the user
    // chooses from. That SQL must therefore keep the columns "Filial" and "Código", spelled
    // exactly so because quoted names are case-sensitive, and must not end in a semicolon.
    q.setSqlText(QStringLiteral("SELECT \"Filial\" FROM (") + tela_.SQL_FilialCitiBank
                 + QStringLiteral(") F WHERE \"Código\" = :codigo_filial"));
    q.paramByName(QStringLiteral("codigo_filial"))
        .setAsString(tela_.linha().fieldByName(QStringLiteral("CODIGO_FILIAL")).asString());
    q.open();
    nome->setText(q.isEmpty() ? QString() : q.field(0).asString());
}

void LigacoesAba::pesquisaGps(const Ligacao& l)
{
    // One search serves two edits. With "tipo" the choice goes to the document type, otherwise to
    // the revenue code; the edit focused, the number given to the search and the field written
    // must stay in step.
    const bool tipo = temOpcao(l, "tipo");
    tela_.controle<QWidget>(tipo ? "dbeTipoDocUnb" : "dbeCodReceitaUnb")->setFocus(Qt::OtherFocusReason);
    const QVariant escolhido = PesquisaGlobal(tela_.SQL_TipoDocUnb, tipo ? 3 : 1, false);
    if (!escolhido.isNull())
        tela_.linha()
            .fieldByName(tipo ? QStringLiteral("TIPO_DOCUMENTO") : QStringLiteral("CODIGO_RECEITA_TRIBUTO"))
            .setAsString(escolhido.toString());
}

void LigacoesAba::docTed(Familia f)
{
    db::DataSet& l = tela_.linha();
    const bool editando = tela_.editandoLinha();
    auto* tipo = tela_.controle<RadioGroup>("rgTipoDocTedPagFor");
    auto* finalidade = tela_.controle<QWidget>("rgFinalidadePagFor");
    auto* finalidadeTitulo = tela_.controle<QWidget>("rgFinalidadeTituloPagFor");
    switch (f) {
    case Familia::TipoDocTed:
        // The two purpose groups take turns: item 1 shows the one for titles, anything else the
        // other.
        finalidade->setVisible(tipo->itemIndex() != 1);
        finalidadeTitulo->setVisible(tipo->itemIndex() == 1);
        break;
    case Familia::TipoDocTedSaida:
        // Focus moves only when the default was needed, to whichever purpose group TipoDocTed left
        // showing. A purpose already in the row lets the user go on undisturbed.
        if (editando && vazio(l.fieldByName(QStringLiteral("FINALIDADE_DOC")))) {
            l.fieldByName(QStringLiteral("FINALIDADE_DOC")).setAsString(QStringLiteral("1"));
            moveFocus(definidoVisivel(finalidade) ? finalidade : finalidadeTitulo);
        }
        break;
    case Familia::FinalidadeSaida: {
        db::Field& conta = l.fieldByName(QStringLiteral("TIPO_CONTA"));
        const QString t = conta.asString();
        // An empty account type, "1" or "2" becomes "01", while a two-character one such as "02"
        // stays. After the change the test no longer holds, so the next exit does not pull the
        // focus back.
        if (editando && (t.isEmpty() || t == QLatin1String("1") || t == QLatin1String("2"))) {
            conta.setAsString(QStringLiteral("01"));
            moveFocus(tela_.controle<QWidget>("rgTipoContaDocPagFor"));
        }
        break;
    }
    case Familia::HoraSaldoSaida:
        if (editando && vazio(l.fieldByName(QStringLiteral("CAMPO_LIVRE"))))
            l.fieldByName(QStringLiteral("CAMPO_LIVRE")).setAsString(QStringLiteral("C"));
        // Unlike the other cases, focus moves here even when the field was already filled or the
        // row is not being edited.
        moveFocus(tipo);
        break;
    case Familia::TipoContaDdaSaida: {
        auto* documento = tela_.controle<QWidget>("cxDBRadioGroup18");
        // The default is set only while the document group is meant to be visible, so a layout
        // without it does not get a type the user cannot see.
        if (editando && definidoVisivel(documento) && vazio(l.fieldByName(QStringLiteral("TIPO_DOCUMENTO")))) {
            l.fieldByName(QStringLiteral("TIPO_DOCUMENTO")).setAsString(QStringLiteral("01"));
            moveFocus(documento);
        }
        break;
    }
    default: break;
    }
}

} // namespace skorv::modalidades
