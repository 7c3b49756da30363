/*
 * Runs the tables of steps that shape the payment detail screen for the payment code of the
 * current line. Control comes in through AjustaTelaModalidade, which applies the rules of the
 * line's tab and then the favoured party's defaults, or through AplicaForma, which follows the
 * launch-form combo and may end by calling the former. Both hand their steps to executa, which
 * filters them by moment, edit state and condition before acting on a control or a field. The tab
 * in use is kept in aba_ and must be set before steps run, because captions read it. Order matters
 * throughout: the defaults look at which panels the rules have left visible.
 */
#include "modalities/RegrasTela.h"

#include "frame/U_SKORV.h"
#include "frame/U_SKORV_Controles.h"
#include "modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/core/errors.h"
#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/messages.h"

#include <QStringList>

using namespace skorv;
using namespace skorv::ui;

namespace skorv::modalidades {

namespace {

// A short name for several fields of the line, so that a clearing step can say "conta" instead of
// listing six columns.
struct Grupo {
    const char* nome;
    // Field names parted by spaces. They are looked up as they are, so a group cannot contain the
    // name of another group.
    const char* campos;
};

// Groups may overlap: "agenciaConta" is "conta" without the bank's code and name, for steps that
// must keep the bank. The comparison is case-sensitive, which keeps these names apart from the
// upper-case field names.
constexpr Grupo kGrupos[] = {
    {"boleto", "CODIGO_BARRA_BOLETO LINHA_DIGITAVEL_BLOCO1 LINHA_DIGITAVEL_BLOCO2 LINHA_DIGITAVEL_BLOCO3 "
               "LINHA_DIGITAVEL_BLOCO4 DATA_VENCIMENTO_BOLETO DATA_PAGAMENTO_BOLETO"},
    {"fgts", "ID_FGTS NUMERO_LACRE_CONECT_SOCIAL DIGITO_LACRE_CONECT_SOCIAL"},
    {"tributo", "CODIGO_RECEITA_TRIBUTO NUMERO_REFERENCIA_TRIBUTO TIPO_CONTRIBUINTE ID_CONTRIBUINTE NOME_CONTRIBUINTE "
                "EXERCICIO VALOR_OUTRAS_ENTIDADES"},
    {"inss", "CODIGO_PARAMETRO_PAG_INSS DESCRICAO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS"},
    {"transferencia", "CODIGO_COMPENSACAO COMP_TIPO_SERVICO FINALIDADE_TED INDICATIVO_FORMA_PAGAMENTO"},
    {"conta", "CODIGO_BANCO_FORNECEDOR BANCO_CREDITO CODIGO_AGENCIA_FORNECEDOR DIGITO_AGENCIA_FORNECEDOR "
              "CONTA_CORRENTE_FORNECEDOR DIGITO_CONTA_FORNECEDOR"},
    {"agenciaConta", "CODIGO_AGENCIA_FORNECEDOR DIGITO_AGENCIA_FORNECEDOR CONTA_CORRENTE_FORNECEDOR "
                     "DIGITO_CONTA_FORNECEDOR"},
    {"contribuinte", "TIPO_CONTRIBUINTE ID_CONTRIBUINTE"},
    {"blocos", "LINHA_DIGITAVEL_BLOCO1 LINHA_DIGITAVEL_BLOCO2 LINHA_DIGITAVEL_BLOCO3 LINHA_DIGITAVEL_BLOCO4"},
    {"datasBoleto", "DATA_VENCIMENTO_BOLETO DATA_PAGAMENTO_BOLETO"},
};

// The favoured party's name, and person kind and document, default from the
// supplier when any of these shows (each panel's own visibility).
constexpr const char* kMostramNome[] = {"pnlFavorecidoBradesco", "pnlFavorecidoBB", "pnlFavorecidoReal",
                                        "pnlFavorecidoSantander", "pnlFavorecidoUnb", "pnlFavorecidoCtb",
                                        "PnlFavorecidoSicoob", "TabBradesco", "TabBradescoCNAB240", "TabHSBC"};
constexpr const char* kMostramPessoa[] = {"TabHSBC", "TabBradesco", "pnlDadosFavorecidoBB", "pnlDadosFavorecidoReal",
                                          "pnlDadosFavorecidoUnb", "pnlDadosFavorecidoCtb", "pnlFavorecidoSantander",
                                          "pnlFavorecidoBradesco", "PnlFavorecidoSicoob"};

// Repeated spaces make no empty entries, so lists may be split over several literals with loose
// spacing.
QStringList palavras(const char* lista)
{
    return QString::fromUtf8(lista).split(u' ', Qt::SkipEmptyParts);
}

// Text made of blanks alone counts as empty, so a default may still replace it.
bool vazio(const db::Field& f)
{
    return f.isNull() || f.asString().trimmed().isEmpty();
}

// Tells teste whether to compare by value or by text. Field types outside these three are compared
// as text.
bool numerico(const db::Field& f)
{
    const auto t = f.dataType();
    return t == db::FieldType::Float || t == db::FieldType::Integer || t == db::FieldType::LargeInt;
}

} // namespace

// Asks what was set on the control itself, not whether the user can see it now. A panel on a page
// that is not in front still counts as visible, where isVisible would say no because of its
// parent. A null pointer or an object that is no widget counts as not visible.
bool definidoVisivel(const QObject* controle)
{
    if (auto* pagina = qobject_cast<const TabSheet*>(controle))
        return pagina->tabVisible();
    auto* w = qobject_cast<const QWidget*>(controle);
    return w && !w->isHidden();
}

// Compares whole words: with the list "10 11", the code "1" is not found. A null list contains
// nothing.
bool RegrasTela::contem(const char* lista, const QString& codigo)
{
    return lista && palavras(lista).contains(codigo);
}

// The kind decides two things: at which moments a step without its own moment runs, and whether it
// needs a line in edit. Seleciona counts as display although it may also write a field, so it
// tests the edit state itself. An action not named here falls under execution.
RegrasTela::Tipo RegrasTela::tipo(Acao acao)
{
    switch (acao) {
    case Acao::Visivel:
    case Acao::Habilitado:
    case Acao::Editavel:
    case Acao::ItemHabilitado:
    case Acao::Ativa:
    case Acao::Legenda:
    case Acao::Tamanho:
    case Acao::Seleciona:
    case Acao::Fonte: return Tipo::Exibicao;
    case Acao::Campo:
    case Acao::CampoSeVazio:
    case Acao::Limpa: return Tipo::Escrita;
    default: return Tipo::Execucao;
    }
}

bool RegrasTela::roda(const Passo& p, Momento momento) const
{
    // Rules run every step; a list runs a step at its moment.
    if (momento == Momento::Padrao || p.momento == Momento::Ambos)
        return true;
    // A step with no moment of its own is split by kind: display steps run both when the line is
    // shown and when the form changes, the others only on a change. Merely showing a line thus
    // writes nothing through such steps.
    if (p.momento == Momento::Padrao)
        return tipo(p.acao) == Tipo::Exibicao || momento == Momento::Troca;
    return p.momento == momento;
}

// Evaluates one test. "#X" means the edit X has text, "!#X" that it is blank, "@X" that the
// control is set visible, and "~X" that the radio group has no choice. Anything else is ESTADO=
// with a state, or a field with an optional comparison.
bool RegrasTela::teste(const QString& t) const
{
    if (t.startsWith(u'#'))
        return !tela_.controle<QLineEdit>(t.mid(1).toUtf8().constData())->text().trimmed().isEmpty();
    // Must come before the general "!" below, which would strip the sign and look for a field
    // called "#X".
    if (t.startsWith(QLatin1String("!#")))
        return tela_.controle<QLineEdit>(t.mid(2).toUtf8().constData())->text().trimmed().isEmpty();
    if (t.startsWith(u'@'))
        return definidoVisivel(tela_.controle(t.mid(1)));
    if (t.startsWith(u'~'))
        return tela_.controle<RadioGroup>(t.mid(1).toUtf8().constData())->itemIndex() < 0;
    QString expr = t;
    // The sign counts in the bare field test at the end. A comparison expresses its opposite with
    // "<>" instead.
    const bool negado = expr.startsWith(u'!');
    if (negado)
        expr.remove(0, 1);
    // The prefix has seven characters, so mid(7) is the wanted state. A state other than Edit or
    // Insert is compared as "Browse".
    if (expr.startsWith(QLatin1String("ESTADO="))) {
        const auto estado = tela_.linha().state();
        return expr.mid(7) == QLatin1String(estado == db::DataSet::State::Edit ? "Edit"
                                            : estado == db::DataSet::State::Insert ? "Insert"
                                                                                   : "Browse");
    }
    db::DataSet* origem = &tela_.linha();
    // Reads the field from the title instead of the line. As "!" has been removed by now, the
    // order to write is "!^FIELD".
    if (expr.startsWith(u'^')) {
        origem = &tela_.titulo();
        expr.remove(0, 1);
    }
    // "<>" has to be tried before ">": for "X<>5" a search for ">" would succeed too and take "X<"
    // as the field's name.
    for (const QString& op : {QStringLiteral("<>"), QStringLiteral("="), QStringLiteral(">")}) {
        const qsizetype at = expr.indexOf(op);
        if (at < 0)
            continue;
        const db::Field& f = origem->fieldByName(expr.left(at));
        const QString valor = expr.mid(at + op.size());
        if (op == QLatin1String(">"))
            return f.asFloat() > valor.toDouble();
        // A numeric field is compared by value, so 33.00 equals "33". Text must match exactly,
        // including leading zeros.
        const bool igual = numerico(f) ? f.asFloat() == valor.toDouble() : f.asString() == valor;
        return op == QLatin1String("=") ? igual : !igual;
    }
    // True for "F" when the field is filled (false == false) and for "!F" when it is empty (true
    // == true).
    return negado == vazio(origem->fieldByName(expr));
}

// The payment code is read afresh for each step, so a step that changes it affects the conditions
// of those after it. The code lists are checked first, and a step outside them never evaluates its
// tests.
bool RegrasTela::vale(const Passo& p) const
{
    const QString codigo = tela_.linha().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
    if (p.para && !contem(p.para, codigo))
        return false;
    if (p.exceto && contem(p.exceto, codigo))
        return false;
    if (!p.se)
        return true;
    // Alternatives joined by " | ", each of tests joined by " & ".
    for (const QString& alternativa : QString::fromUtf8(p.se).split(QStringLiteral(" | "))) {
        // Once a test fails, the rest of the alternative is not evaluated. For "a | b & c" the
        // step holds with a alone, or with b and c together.
        bool todos = true;
        for (const QString& t : alternativa.split(QStringLiteral(" & ")))
            todos = todos && teste(t);
        if (todos)
            return true;
    }
    return false;
}

QWidget* RegrasTela::widget(const char* nome) const
{
    return tela_.controle<QWidget>(nome);
}

// Prefers the text chosen in the tab's combo and falls back to the description held by the line
// when there is no combo or nothing is chosen in it.
QString RegrasTela::textoForma() const
{
    if (aba_ && aba_->formas) {
        const QString t = tela_.controle<QComboBox>(aba_->formas->combo)->currentText();
        if (!t.isEmpty())
            return t;
    }
    return tela_.linha().fieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).asString();
}

// Stores an empty value as null rather than as empty text. It does not check the edit state, so
// the caller must have done so.
void RegrasTela::escreve(const QString& campo, const QString& valor)
{
    db::Field& f = tela_.linha().fieldByName(campo);
    if (valor.isEmpty())
        f.clear();
    else
        f.setAsString(valor);
}

// Does nothing when the line is not being edited, so callers need no test of their own. Names of
// groups and of single fields may be mixed, as in "conta CHAVE_PIX".
void RegrasTela::limpa(const QString& nomes)
{
    if (!tela_.editandoLinha())
        return;
    for (const QString& nome : nomes.split(u' ', Qt::SkipEmptyParts)) {
        // A name that matches no group is taken as the field itself.
        QStringList campos{nome};
        for (const Grupo& g : kGrupos)
            if (nome == QLatin1String(g.nome))
                campos = palavras(g.campos);
        for (const QString& c : campos)
            tela_.linha().fieldByName(c).clear();
    }
}

// Runs the steps in the order written. Each condition is tested only when its step is reached, so
// it sees what the earlier steps changed.
void RegrasTela::executa(std::initializer_list<Passo> passos, Momento momento)
{
    for (const Passo& p : passos)
        executa(p, momento);
}

// A step has to pass its moment, the edit state, the restriction to new lines and its condition,
// in that order. One that fails is skipped without notice.
void RegrasTela::executa(const Passo& p, Momento momento)
{
    if (!roda(p, momento))
        return;
    const Tipo t = tipo(p.acao);
    if (t == Tipo::Escrita && !tela_.editandoLinha())
        return;
    if (p.novo && tela_.linha().state() != db::DataSet::State::Insert)
        return;
    // These four actions carry a yes or no, so a failed condition can still mean something: the
    // opposite is applied. The others are simply left out.
    const bool valorado = p.acao == Acao::Visivel || p.acao == Acao::Habilitado || p.acao == Acao::Editavel
                          || p.acao == Acao::ItemHabilitado;
    const bool condicao = vale(p);
    if (!condicao && (!valorado || p.soSe))
        return;
    // For a Visivel step with sim true and the test "ESTADO=Insert", the control shows on a new
    // line and is hidden otherwise. With soSe set, the failed case has already returned and the
    // control stays as it was.
    const bool sim = condicao ? p.sim : !p.sim;
    const QString alvo = QString::fromUtf8(p.alvo);
    const QString valor = QString::fromUtf8(p.valor);
    switch (p.acao) {
    case Acao::Visivel:
        if (auto* pagina = qobject_cast<TabSheet*>(tela_.controle(alvo)))
            pagina->setTabVisible(sim);
        else
            widget(p.alvo)->setVisible(sim);
        break;
    case Acao::Habilitado: widget(p.alvo)->setEnabled(sim); break;
    case Acao::Editavel:
        // A radio group is made read-only instead of going through HabilitaControle like the other
        // controls.
        if (auto* grupo = qobject_cast<RadioGroup*>(tela_.controle(alvo)))
            grupo->setReadOnly(!sim);
        else
            HabilitaControle(widget(p.alvo), sim);
        break;
    case Acao::ItemHabilitado: tela_.controle<RadioGroup>(p.alvo)->setItemEnabled(p.numero, sim); break;
    case Acao::Ativa: {
        auto* pagina = tela_.controle<TabSheet>(p.alvo);
        pagina->setTabVisible(true);
        pagina->pageControl()->setActivePage(pagina);
        break;
    }
    case Acao::Legenda: {
        const QString texto = QString(valor).replace(QStringLiteral("{forma}"), textoForma());
        QObject* o = tela_.controle(alvo);
        if (auto* pagina = qobject_cast<TabSheet*>(o))
            pagina->pageControl()->setTabText(pagina->pageIndex(), texto);
        else if (auto* rotulo = qobject_cast<QLabel*>(o))
            rotulo->setText(texto);
        else if (auto* caixa = qobject_cast<QGroupBox*>(o))
            caixa->setTitle(texto);
        break;
    }
    case Acao::Tamanho:
        if (auto* memo = qobject_cast<ui::Memo*>(tela_.controle(alvo)))
            memo->setMaxLength(p.numero);
        else
            tela_.controle<QLineEdit>(p.alvo)->setMaxLength(p.numero);
        break;
    case Acao::Seleciona: {
        auto* grupo = tela_.controle<RadioGroup>(p.alvo);
        grupo->setItemIndex(p.numero);
        // A group bound to data also gets its field written, so that control and line agree. This
        // happens only while the line is in edit.
        auto* dados = qobject_cast<DBRadioGroup*>(grupo);
        if (dados && tela_.editandoLinha() && dados->link->field()) {
            // Without separate stored values the captions themselves are what is stored. An index
            // outside the list, such as -1, yields empty text.
            const QStringList chaves = dados->values().isEmpty() ? dados->items() : dados->values();
            dados->link->field()->setAsString(chaves.value(p.numero));
        }
        break;
    }
    case Acao::Fonte:
        for (const QString& nome : alvo.split(u' ', Qt::SkipEmptyParts))
            if (auto* w = qobject_cast<QWidget*>(tela_.controle(nome))) {
                QFont f = w->font();
                f.setBold(false);
                f.setItalic(false);
                w->setFont(f);
            }
        break;
    case Acao::Campo: escreve(alvo, valor); break;
    case Acao::CampoSeVazio:
        if (vazio(tela_.linha().fieldByName(alvo)))
            escreve(alvo, valor);
        break;
    case Acao::Limpa: limpa(alvo); break;
    case Acao::Saida:
        // Runs the exit handler as if the focus had left the control, without moving the focus. A
        // control with no handler is passed over.
        if (auto* eventos = dynamic_cast<FocusEvents*>(tela_.controle(alvo)); eventos && eventos->OnExit)
            eventos->OnExit(tela_.controle(alvo));
        break;
    case Acao::Clique: {
        // The button is really clicked, while for a radio group or check box only the handler runs
        // and the current choice stays unchanged.
        QObject* o = tela_.controle(alvo);
        if (auto* b = qobject_cast<SpeedButton*>(o))
            b->Click();
        else if (auto* g = qobject_cast<RadioGroup*>(o); g && g->OnClick)
            g->OnClick(g);
        else if (auto* c = qobject_cast<CheckBox*>(o); c && c->OnClick)
            c->OnClick(c);
        break;
    }
    case Acao::Rotina: rotina(alvo); break;
    case Acao::Recarrega: tela_.CarregaCamposCodBar(); break;
    case Acao::CodBarOuBlocos:
        // With a target, item 1 of the group gives "L" and any other index, including no choice,
        // gives "B". Without one, the step's own value is passed on.
        tela_.MostraCodBarOuBlocos(p.alvo ? (tela_.controle<RadioGroup>(p.alvo)->itemIndex() == 1 ? QStringLiteral("L")
                                                                                                  : QStringLiteral("B"))
                                          : valor);
        break;
    case Acao::Lembra:
        tela_.V_ModalidadePagamento = tela_.linha().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
        break;
    case Acao::EsqueceBoleto:
        tela_.controle<QLineEdit>(p.alvo)->clear();
        tela_.Q_Grid->close();
        break;
    case Acao::EsqueceTipo:
        // A value lists the codes between which the type is kept. If the remembered code is in it,
        // or none is remembered yet, nothing is forgotten; with no value the type is cleared
        // unconditionally. The remembered code is the one stored by the last Lembra step.
        if (p.valor && (tela_.V_ModalidadePagamento.isEmpty() || contem(p.valor, tela_.V_ModalidadePagamento)))
            break;
        // The labels below are cleared even when the line cannot be written.
        if (tela_.editandoLinha())
            tela_.linha().fieldByName(QStringLiteral("ID_TIPO_CODBAR")).clear();
        for (const QString& nome : alvo.split(u' ', Qt::SkipEmptyParts))
            tela_.controle<QLabel>(nome.toUtf8().constData())->clear();
        break;
    case Acao::Mensagem: MessageBox(valor, alvo, MB_OK | MB_ICONINFORMATION); break;
    }
}

// Unica leaves this page as the sole visible tab and brings it to the front. Visivel only shows
// its tab, and the remaining mode shows and activates it without touching its neighbours.
void RegrasTela::mostraPagina(const char* nome, Exibe modo)
{
    auto* pagina = tela_.controle<TabSheet>(nome);
    PageControl* paginas = pagina->pageControl();
    if (modo == Exibe::Unica) {
        paginas->setVisible(true);
        for (int i = 0; i < paginas->count(); ++i)
            if (auto* outra = qobject_cast<TabSheet*>(paginas->widget(i)); outra && outra != pagina)
                outra->setTabVisible(false);
    }
    pagina->setTabVisible(true);
    if (modo != Exibe::Visivel)
        paginas->setActivePage(pagina);
}

// Works in three states: a negative number leaves the panel as it is, 1 shows it and another value
// hides it. A panel the bank does not name is skipped.
void RegrasTela::mostraPaineis(const RegrasBanco& r, const Regra& regra)
{
    if (regra.favorecido >= 0 && r.favorecido)
        widget(r.favorecido)->setVisible(regra.favorecido == 1);
    if (regra.pessoa >= 0 && r.pessoa)
        widget(r.pessoa)->setVisible(regra.pessoa == 1);
    // The list pairs families with panels. With "a=p1 b=p2" and the rule naming "b", p1 is hidden
    // and p2 shown. A null list leaves them all alone, while an empty one hides them all.
    if (regra.tributos && r.paineis) {
        const QStringList mostrar = palavras(regra.tributos);
        for (const QString& par : palavras(r.paineis)) {
            const QString familia = par.section(u'=', 0, 0);
            widget(par.section(u'=', 1).toUtf8().constData())->setVisible(mostrar.contains(familia));
        }
    }
    if (regra.exercicio && r.exercicio)
        tela_.controle<QLabel>(r.exercicio)->setText(QString::fromUtf8(regra.exercicio));
}

// Runs the common steps, then the first rule whose codes contain the line's code, then the closing
// steps. Later rules with the same code are not reached, so a specific rule must stand before a
// broader one.
void RegrasTela::aplicaRegras(const RegrasBanco& r, const DefinicaoAba& aba)
{
    aba_ = &aba;
    const QString codigo = tela_.linha().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
    executa(r.antes, Momento::Padrao);
    for (const Regra& regra : r.regras) {
        if (!contem(regra.codigos, codigo))
            continue;
        if (regra.pagina)
            mostraPagina(regra.pagina, regra.modo);
        // Panels are set before the rule's own steps, so a step may still override what the rule
        // says about a panel.
        mostraPaineis(r, regra);
        executa(regra.passos, Momento::Padrao);
        break;
    }
    executa(r.depois, Momento::Padrao);
    // The field rules run for a new line only, so a line already saved keeps its values. They are
    // matched separately from the display rules, again with the first match winning.
    if (r.campos.empty() || tela_.linha().state() != db::DataSet::State::Insert)
        return;
    executa(r.camposAntes, Momento::Padrao);
    for (const Regra& regra : r.campos)
        if (contem(regra.codigos, codigo)) {
            executa(regra.passos, Momento::Padrao);
            break;
        }
}

void RegrasTela::AjustaTelaModalidade()
{
    // Both are hidden beforehand, so they stay hidden unless a rule shows them again. This also
    // covers a line with no tab or a tab without rules.
    tela_.controle<TabSheet>("TabPix")->setTabVisible(false);
    widget("pnlObservacao")->setVisible(false);
    const DefinicaoAba* aba = tela_.abaDaLinha();
    if (aba && aba->regras)
        aplicaRegras(*aba->regras, *aba);
    // Has to follow the rules, because it reads the visibility they have just set. The tab may be
    // null here.
    padroesFavorecido(aba);
}

// Fills the favoured party, drawer and payer of a line in edit. Earlier copies feed later ones, so
// the order of the blocks is part of the result.
void RegrasTela::padroesFavorecido(const DefinicaoAba* aba)
{
    if (!tela_.editandoLinha())
        return;
    db::DataSet& l = tela_.linha();
    db::DataSet& t = tela_.titulo();
    const bool novo = l.state() == db::DataSet::State::Insert;
    const auto campo = [&](const char* nome) -> db::Field& { return l.fieldByName(QLatin1String(nome)); };
    const auto copia = [&](const char* para, db::DataSet& de, const char* origem) {
        campo(para).setValue(de.fieldByName(QLatin1String(origem)).value());
    };
    const auto algum = [&](const auto& lista) {
        for (const char* nome : lista)
            if (definidoVisivel(tela_.controle(QLatin1String(nome))))
                return true;
        return false;
    };
    const bool itau = definidoVisivel(tela_.controle(QStringLiteral("pnlFavorecidoItau")));
    if (novo && vazio(campo("RAZAO_SOCIAL_FAVORECIDO")) && algum(kMostramNome))
        copia("RAZAO_SOCIAL_FAVORECIDO", t, "RAZAO_SOCIAL_FORNECEDOR");
    // These defaults also apply to an existing line, but only to empty fields. The drawer's name
    // comes from the favoured party's, hence after the copy above.
    if (itau) {
        tela_.Q_EmpresaLocal->close();
        tela_.Q_EmpresaLocal->paramByName(QStringLiteral("codigo_empresa"))
            .setAsFloat(t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).asFloat());
        tela_.Q_EmpresaLocal->open();
        if (vazio(campo("RAZAO_SOCIAL_SACADOR")))
            copia("RAZAO_SOCIAL_SACADOR", l, "RAZAO_SOCIAL_FAVORECIDO");
        // The payer's name alone decides: if it is empty, the person kind and document are
        // replaced along with it, so the three come from the same company.
        if (!tela_.Q_EmpresaLocal->isEmpty() && vazio(campo("RAZAO_SOCIAL_PAGADOR"))) {
            copia("RAZAO_SOCIAL_PAGADOR", *tela_.Q_EmpresaLocal, "razao_social");
            copia("TIPO_PESSOA_PAGADOR", *tela_.Q_EmpresaLocal, "tipo_pessoa");
            copia("CNPJ_CPF_PAGADOR", *tela_.Q_EmpresaLocal, "cgc");
        }
    }
    if (novo && vazio(campo("CNPJ_CPF_FAVORECIDO")) && algum(kMostramPessoa)) {
        copia("TIPO_PESSOA_FAVORECIDO", t, "TIPO_PESSOA_FORNECEDOR");
        copia("CNPJ_CPF_FAVORECIDO", t, "CGC_FORNECEDOR");
    }
    // Comes after the favoured party's document has been filled, since it copies that value.
    if (itau && vazio(campo("CNPJ_CPF_SACADOR"))) {
        copia("TIPO_PESSOA_SACADOR", l, "TIPO_PESSOA_FAVORECIDO");
        copia("CNPJ_CPF_SACADOR", l, "CNPJ_CPF_FAVORECIDO");
    }
    if (!novo)
        return;
    // A favoured party named in the title takes precedence over the supplier: its data and account
    // overwrite the defaults set above, whether or not the fields were empty.
    if (t.fieldByName(QStringLiteral("CODIGO_FAVORECIDO")).asFloat() != 0) {
        copia("TIPO_PESSOA_FAVORECIDO", t, "TIPO_PESSOA_FAVORECIDO_CCE");
        copia("CNPJ_CPF_FAVORECIDO", t, "CGC_FAVORECIDO");
        copia("CODIGO_BANCO_FORNECEDOR", t, "CODIGO_BANCO_FAVORECIDO_CCE");
        copia("CODIGO_AGENCIA_FORNECEDOR", t, "AGENCIA_FAVORECIDO_CCE");
        copia("CONTA_CORRENTE_FORNECEDOR", t, "CONTA_FAVORECIDO_CCE");
        copia("DIGITO_AGENCIA_FORNECEDOR", t, "DIGITO_AGENCIA_CCE");
        copia("DIGITO_CONTA_FORNECEDOR", t, "DIGITO_CONTA_FAVORECIDO_CCE");
        copia("RAZAO_SOCIAL_FAVORECIDO", t, "RAZAO_FAVORECIDO");
    }
    if (!aba)
        return;
    // Runs last to take back values whose panel is not shown on this tab, so that a new line does
    // not keep data the user cannot see. A tab that names no panel keeps them.
    if (!campo("RAZAO_SOCIAL_FAVORECIDO").isNull() && aba->mostraNome
        && !definidoVisivel(tela_.controle(QString::fromUtf8(aba->mostraNome))))
        campo("RAZAO_SOCIAL_FAVORECIDO").clear();
    if (!campo("CNPJ_CPF_FAVORECIDO").isNull() && aba->mostraPessoa
        && !definidoVisivel(tela_.controle(QString::fromUtf8(aba->mostraPessoa)))) {
        campo("TIPO_PESSOA_FAVORECIDO").clear();
        campo("CNPJ_CPF_FAVORECIDO").clear();
    }
}

// The tab must have launch forms, since they are read without a test. A bank of 0 accepts every
// line; otherwise a line of another bank is left untouched.
void RegrasTela::AplicaForma(const DefinicaoAba& aba, Momento momento)
{
    const FormasLancamento& f = *aba.formas;
    aba_ = &aba;
    db::DataSet& l = tela_.linha();
    if (f.banco && l.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asInteger() != f.banco)
        return;
    const Forma* escolhida = nullptr;
    // When a line is shown, the form is looked up by the line's code and the combo is not
    // consulted. Forms not marked for display are passed over, and the code is not written.
    if (momento == Momento::Exibe) {
        const QString codigo = l.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
        for (const Forma& forma : f.formas)
            if (forma.codigo && forma.naExibicao && codigo == QLatin1String(forma.codigo)) {
                escolhida = &forma;
                break;
            }
    } else {
        executa(f.antes, momento);
        // The combo's index is used directly as the position in the table, so both must have the
        // same order. No choice gives -1 and leads to the steps for no entry.
        const int i = tela_.controle<QComboBox>(f.combo)->currentIndex();
        if (i >= 0 && i < int(f.formas.size()))
            escolhida = &f.formas[std::size_t(i)];
        // Written before the form's steps run, because their conditions read the code from the
        // line.
        if (escolhida && escolhida->codigo && tela_.editandoLinha())
            l.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setAsString(QString::fromUtf8(escolhida->codigo));
    }
    if (escolhida) {
        if (escolhida->pagina)
            mostraPagina(escolhida->pagina, Exibe::Unica);
        executa(escolhida->extras, momento);
    } else {
        executa(f.semEntrada, momento);
    }
    // Showing a line ends here. On a change the closing steps follow, and the rules are applied
    // last so that they see the new code.
    if (momento != Momento::Troca)
        return;
    executa(f.depois, momento);
    if (f.ajusta)
        tela_.AjustaTelaModalidade();
}

// Fills the key and its type from the supplier's record. The two are judged separately, so one
// already entered is kept while the other is filled.
void RegrasTela::chavePixDoFornecedor()
{
    if (!tela_.editandoLinha())
        return;
    const QVariant fornecedor = tela_.titulo().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
    for (const char* campo : {"CHAVE_PIX", "TIPO_CHAVE"}) {
        db::Field& f = tela_.linha().fieldByName(QLatin1String(campo));
        if (vazio(f))
            f.setAsString(BuscaValor(QStringLiteral("SKORV_MAT.FORNECEDOR"), QLatin1String(campo),
                                     QStringLiteral("CODIGO_FORNECEDOR"), QString(), fornecedor)
                              .toString());
    }
}

// Holds the actions that take more than a step can express, chosen by name. They check the edit
// state themselves where they write, because executa does so for writing steps only.
void RegrasTela::rotina(const QString& nome)
{
    if (nome == QLatin1String("ChavePixFornecedor")) {
        chavePixDoFornecedor();
    } else if (nome == QLatin1String("PixBanrisulNovo")) {
        // The key types but "Dados Bancários" pay to the key: the account goes.
        if (tela_.controle<RadioGroup>("ckb_Banrisul_tipo_chave_pix")->itemIndex() < 4)
            limpa(QStringLiteral("conta TIPO_CHAVE CHAVE_PIX"));
    } else if (nome == QLatin1String("BancoPadraoSantander")) {
        db::DataSet& l = tela_.linha();
        // Nothing is proposed unless the line is in edit, its bank code is 33 and the combo stands
        // on an entry other than the first.
        if (!tela_.editandoLinha() || l.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asInteger() != 33
            || tela_.controle<QComboBox>("dbFormaLancamentoSantander")->currentIndex() == 0)
            return;
        db::Query q;
        // Takes the first bank found: the one saved with this line, then the supplier's own, then
        // that of an active account of the supplier's entity. The outer SELECT gives a row only if
        // the title exists.
        q.setSqlText(QStringLiteral(
            "SELECT /*PRG #6018 */ NVL((SELECT M.CODIGO_BANCO_FORNECEDOR FROM SKORV_FIN.TITULO_PAGAR_MODALIDADE M\n"
            "                           WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade LIMIT 1),\n"
            "       NVL((SELECT F.CODIGO_BANCO FROM SKORV_FIN.TITULO_PAGAR T\n"
            "              JOIN SKORV_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
            "             WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo),\n"
            "           (SELECT E.CODIGO_BANCO FROM SKORV_FIN.TITULO_PAGAR T\n"
            "              JOIN SKORV_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
            "              JOIN SKORV_FIN.CONTA_CORRENTE_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE AND E.ATIVA = 1\n"
            "             WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo LIMIT 1))) CODIGO_BANCO\n"
            "  FROM SKORV_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo"));
        q.paramByName(QStringLiteral("titulo_modalidade"))
            .setAsFloat(l.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).asFloat());
        q.paramByName(QStringLiteral("titulo")).setAsFloat(l.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
        q.open();
        if (q.isEmpty())
            return;
        const double banco = q.field(0).asFloat();
        l.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setAsFloat(banco);
        // The name is looked up to match the code just stored. A code of 0 stores an empty name
        // and saves the look-up.
        l.fieldByName(QStringLiteral("BANCO_CREDITO"))
            .setAsString(banco == 0 ? QString()
                                    : BuscaValor(QStringLiteral("SKORV_FIN.BANCO"), QStringLiteral("NOME"),
                                                 QStringLiteral("CODIGO_BANCO"), QString(), banco)
                                          .toString());
    } else if (nome == QLatin1String("ObservacaoSantander")) {
        // Only warns: the chosen code stays and the line is not changed.
        if (!tela_.titulo().fieldByName(QStringLiteral("OBSERVACAO_PAGFOR")).asString().isEmpty())
            MessageDlg(QStringLiteral("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade "
                                      "selecionada não permite o envio.\r\nPor Favor verificar."),
                       MsgDlgType::Warning, mbOK);
    } else {
        // A misspelt name in a table of steps raises an error when the step runs, instead of
        // passing unnoticed.
        throw Exception(QStringLiteral("Modalidade: rotina '%1' desconhecida").arg(nome));
    }
}

} // namespace skorv::modalidades
