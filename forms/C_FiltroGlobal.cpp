#include "forms/C_FiltroGlobal.h"

#include "forms/C_Global_Form.h"
#include "forms/C_PesquisaGlobalBusca.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/db/sqltext.h"
#include "platform/ui/application.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace skorv;
using namespace skorv::ui;

TF_FiltroGlobal* F_FiltroGlobal = nullptr;

namespace skorv::forms {

QString paraCommaText(const QStringList& itens)
{
    QStringList partes;
    for (const QString& item : itens) {
        bool aspas = item.isEmpty();
        for (const QChar c : item)
            if (c <= u' ' || c == u',' || c == u'"')
                aspas = true;
        if (aspas) {
            QString dobrado = item;
            dobrado.replace(u'"', QStringLiteral("\"\""));
            partes << u'"' + dobrado + u'"';
        } else {
            partes << item;
        }
    }
    return partes.join(u',');
}

QStringList deCommaText(const QString& texto)
{
    QStringList itens;
    const int n = int(texto.size());
    int i = 0;
    auto pulaBrancos = [&] {
        while (i < n && texto[i] <= u' ')
            ++i;
    };
    pulaBrancos();
    while (i < n) {
        QString item;
        if (texto[i] == u'"') {
            ++i;
            while (i < n) {
                if (texto[i] == u'"') {
                    if (i + 1 < n && texto[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += texto[i++];
            }
        } else {
            while (i < n && texto[i] > u' ' && texto[i] != u',')
                item += texto[i++];
        }
        itens << item;
        pulaBrancos();
        if (i < n && texto[i] == u',') {
            ++i;
            pulaBrancos();
        }
    }
    return itens;
}

bool criterioEncerraComando(const QString& criterio) { return db::sqltext::hasStatementSeparator(criterio); }

namespace {

// The dialog as the browse form drives it: created for one filter, owned
// by the application, freed afterwards.
class FiltroGlobalDoFormulario : public FiltroGlobalDialog {
public:
    QString Filtro(db::Query& MainTable, bool Oculto) override
    {
        F_FiltroGlobal = Form::create<TF_FiltroGlobal>(applicationOwner());
        struct Libera {
            ~Libera()
            {
                TF_FiltroGlobal* dialogo = F_FiltroGlobal;
                F_FiltroGlobal = nullptr;
                delete dialogo;
            }
        } libera;
        F_FiltroGlobal->SQL_MAINTABLE = SQL_MAINTABLE;
        F_FiltroGlobal->CONDICAO_EXTRA = CONDICAO_EXTRA;
        F_FiltroGlobal->MemoWhere->setPlainText(criterio);
        F_FiltroGlobal->defineOrdem(ordem);
        const QString resultado = F_FiltroGlobal->Filtro(MainTable, Oculto);
        ParametersValues = F_FiltroGlobal->ParametersValues;
        criterio = F_FiltroGlobal->MemoWhere->toPlainText();
        ordem = F_FiltroGlobal->ordemComoTexto();
        return resultado;
    }
};

QListWidget* lista(const QString& name, QWidget* parent, bool ordenada)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    setControlClass(l, QStringLiteral("TListBox"));
    l->setSortingEnabled(ordenada);
    return l;
}

QString semDesc(const QString& item)
{
    QString s = item.trimmed();
    if (s.endsWith(QStringLiteral(" desc"), Qt::CaseInsensitive))
        s.chop(5);
    return s.trimmed();
}

} // namespace

void RegistraFiltroGlobal()
{
    registerFiltroGlobal([] { return std::make_unique<FiltroGlobalDoFormulario>(); });
}

} // namespace skorv::forms

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* AOwner) : Form(AOwner)
{
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    setControlClass(this, QStringLiteral("TF_FiltroGlobal"));
    setWindowTitle(QStringLiteral("Filtro"));
    resize(600, 400);
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    B_OK = ToolBar1->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = ToolBar1->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));

    PageControl1 = new PageControl(QStringLiteral("PageControl1"), this);
    setAlign(PageControl1, Align::Client);
    TabSheet1 = new TabSheet(QStringLiteral("TabSheet1"), QStringLiteral("Critério de Seleção"), PageControl1);
    TabSheet2 = new TabSheet(QStringLiteral("TabSheet2"), QStringLiteral("Classificação"), PageControl1);

    ListFieldWhere = forms::lista(QStringLiteral("ListFieldWhere"), TabSheet1, true);
    MemoWhere = new Memo(QStringLiteral("MemoWhere"), TabSheet1);
    SpeedButton1 = new SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Limpar"), TabSheet1);
    SpeedButton2 = new SpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("&Restaurar"), TabSheet1);
    GroupBox1 = new GroupBox(QStringLiteral("GroupBox1"), QStringLiteral("Operadores"), TabSheet1);
    auto botao = [this](const char* nome, const QString& caption, const QString& hint) {
        return new SpeedButton(QString::fromLatin1(nome), caption, GroupBox1, hint);
    };
    SpeedButton3 = botao("SpeedButton3", QStringLiteral("="), QStringLiteral("Igual"));
    SpeedButton6 = botao("SpeedButton6", QStringLiteral("<>"), QStringLiteral("Diferente"));
    SpeedButton14 = botao("SpeedButton14", QStringLiteral("<"), QStringLiteral("Menor"));
    SpeedButton16 = botao("SpeedButton16", QStringLiteral(">"), QStringLiteral("Maior"));
    SpeedButton13 = botao("SpeedButton13", QStringLiteral("<="), QStringLiteral("Menor ou Igual"));
    SpeedButton15 = botao("SpeedButton15", QStringLiteral(">="), QStringLiteral("Maior ou Igual"));
    SpeedButton9 = botao("SpeedButton9", QStringLiteral("E"), QString());
    SpeedButton8 = botao("SpeedButton8", QStringLiteral("OU"), QString());
    SpeedButton4 = botao("SpeedButton4", QStringLiteral("("), QStringLiteral("Abre Parênteses"));
    SpeedButton5 = botao("SpeedButton5", QStringLiteral(")"), QStringLiteral("Fecha Parênteses"));
    SpeedButton7 = botao("SpeedButton7", QStringLiteral("Iniciado por"), QString());
    SpeedButton11 = botao("SpeedButton11", QStringLiteral("Contendo"), QString());
    SpeedButton10 = botao("SpeedButton10", QStringLiteral("Finalizado por"), QString());
    SpeedButton12 = botao("SpeedButton12", QStringLiteral("Período"), QString());
    auto* operadores = new QGridLayout(GroupBox1);
    const QList<SpeedButton*> ordemBotoes{SpeedButton3, SpeedButton6, SpeedButton14, SpeedButton16, SpeedButton13,
                                          SpeedButton15, SpeedButton9, SpeedButton8, SpeedButton4, SpeedButton5,
                                          SpeedButton7, SpeedButton11, SpeedButton10, SpeedButton12};
    for (int i = 0; i < ordemBotoes.size(); ++i)
        operadores->addWidget(ordemBotoes[i], i / 2, i % 2);
    auto* criterio = new QVBoxLayout;
    criterio->addWidget(new Label(QStringLiteral("Label2"), QStringLiteral("Critério"), TabSheet1));
    criterio->addWidget(MemoWhere, 1);
    auto* limpa = new QHBoxLayout;
    limpa->addWidget(SpeedButton1);
    limpa->addWidget(SpeedButton2);
    limpa->addStretch();
    criterio->addLayout(limpa);
    auto* campos = new QVBoxLayout;
    campos->addWidget(new Label(QStringLiteral("Label1"), QStringLiteral("Campos disponíveis"), TabSheet1));
    campos->addWidget(ListFieldWhere, 1);
    auto* pagina1 = new QHBoxLayout(TabSheet1);
    pagina1->addLayout(campos, 1);
    pagina1->addLayout(criterio, 2);
    pagina1->addWidget(GroupBox1);

    ListFieldOrder = forms::lista(QStringLiteral("ListFieldOrder"), TabSheet2, true);
    B_adiciona = new SpeedButton(QStringLiteral("B_adiciona"), QStringLiteral("&Adiciona >>"), TabSheet2);
    B_Remove = new SpeedButton(QStringLiteral("B_Remove"), QStringLiteral("<< &Remove"), TabSheet2);
    ListFieldOrderSelect = forms::lista(QStringLiteral("ListFieldOrderSelect"), TabSheet2, false);
    ckDesc = new CheckBox(QStringLiteral("ckDesc"), QStringLiteral("Decrescente"), TabSheet2);
    auto* disponiveis = new QVBoxLayout;
    disponiveis->addWidget(new Label(QStringLiteral("Label3"), QStringLiteral("Campos disponíveis"), TabSheet2));
    disponiveis->addWidget(ListFieldOrder, 1);
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    meio->addWidget(B_adiciona);
    meio->addWidget(B_Remove);
    meio->addWidget(ckDesc);
    meio->addStretch();
    auto* escolhidos = new QVBoxLayout;
    escolhidos->addWidget(new Label(QStringLiteral("Label4"), QStringLiteral("Classificar por"), TabSheet2));
    escolhidos->addWidget(ListFieldOrderSelect, 1);
    auto* pagina2 = new QHBoxLayout(TabSheet2);
    pagina2->addLayout(disponiveis, 1);
    pagina2->addLayout(meio);
    pagina2->addLayout(escolhidos, 1);

    Query1 = new db::Query(this);
    Query1->setObjectName(QStringLiteral("Query1"));

    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    B_adiciona->OnClick = [this](QObject* s) { B_adicionaClick(s); };
    B_Remove->OnClick = [this](QObject* s) { B_RemoveClick(s); };
    const struct {
        SpeedButton* botao;
        QString titulo;
        QString operador;
    } comparacoes[] = {
        {SpeedButton3, QStringLiteral("Valor igual a"), QStringLiteral("=")},
        {SpeedButton6, QStringLiteral("Diferente de"), QStringLiteral("<>")},
        {SpeedButton14, QStringLiteral("Menor que"), QStringLiteral("<")},
        {SpeedButton16, QStringLiteral("Maior que"), QStringLiteral(">")},
        {SpeedButton13, QStringLiteral("Menor ou igual a"), QStringLiteral("<=")},
        {SpeedButton15, QStringLiteral("Maior ou igual a"), QStringLiteral(">=")},
    };
    for (const auto& c : comparacoes) {
        const QString titulo = c.titulo, operador = c.operador;
        c.botao->OnClick = [this, titulo, operador](QObject*) { acrescenta(Expressao(titulo, operador)); };
    }
    SpeedButton9->OnClick = [this](QObject*) { acrescenta(QStringLiteral(" AND ")); };
    SpeedButton8->OnClick = [this](QObject*) { acrescenta(QStringLiteral(" OR ")); };
    SpeedButton4->OnClick = [this](QObject*) { acrescenta(QStringLiteral(" ( ")); };
    SpeedButton5->OnClick = [this](QObject*) { acrescenta(QStringLiteral(" ) ")); };
    SpeedButton7->OnClick = [this](QObject*) { acrescenta(ExpressaoLike(1)); };
    SpeedButton11->OnClick = [this](QObject*) { acrescenta(ExpressaoLike(2)); };
    SpeedButton10->OnClick = [this](QObject*) { acrescenta(ExpressaoLike(3)); };
    SpeedButton12->OnClick = [this](QObject* s) { SpeedButton12Click(s); };
    connect(ListFieldOrder, &QListWidget::itemDoubleClicked, this, [this] { guard([this] { B_adicionaClick(this); }); });
    connect(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this,
            [this] { guard([this] { B_RemoveClick(this); }); });
}

TF_FiltroGlobal::~TF_FiltroGlobal()
{
    if (F_FiltroGlobal == this)
        F_FiltroGlobal = nullptr;
}

QString TF_FiltroGlobal::ordemComoTexto() const
{
    QStringList itens;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        itens << ListFieldOrderSelect->item(i)->text();
    return forms::paraCommaText(itens);
}

void TF_FiltroGlobal::defineOrdem(const QString& commaText)
{
    ListFieldOrderSelect->clear();
    ListFieldOrderSelect->addItems(forms::deCommaText(commaText));
}

QString TF_FiltroGlobal::Filtro(db::Query& MainTable, bool Oculto)
{
    MTable = &MainTable;
    ParametersValues.clear();
    for (const db::Param& p : MainTable.params())
        ParametersValues << forms::ParametroFiltro{p.value(), p.name(), p.dataType()};
    ParametersCount = int(ParametersValues.size());

    const QStringList campos = MainTable.fieldNames();
    ListFieldWhere->clear();
    ListFieldWhere->addItems(campos);
    QStringList escolhidos;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        escolhidos << ListFieldOrderSelect->item(i)->text().trimmed();
    ListFieldOrder->clear();
    for (const QString& campo : campos)
        if (!escolhidos.contains(campo, Qt::CaseInsensitive) &&
            !escolhidos.contains(campo + QStringLiteral(" desc"), Qt::CaseInsensitive))
            ListFieldOrder->addItem(campo);
    StrWhere = MemoWhere->toPlainText();

    if (Oculto) {
        B_OKClick(this);
        return ResultCommand;
    }
    return ShowModal() == mrOk ? ResultCommand : MainTable.sqlText();
}

QString TF_FiltroGlobal::AjustaOrdemDecrescente(const QString& ordem) const
{
    QString texto = ordem;
    const QString procura = QStringLiteral(" desc\"");
    for (int p = int(texto.toLower().indexOf(procura)); p >= 0; p = int(texto.toLower().indexOf(procura))) {
        texto.remove(p + 5, 1);
        texto.insert(p, u'"');
    }
    return texto;
}

void TF_FiltroGlobal::B_OKClick(QObject*)
{
    const QString m = MemoWhere->toPlainText().trimmed();
    const QString e = CONDICAO_EXTRA.trimmed();
    QString c;
    if (!m.isEmpty() && !e.isEmpty())
        c = u'(' + m + QStringLiteral(") AND (") + e + u')';
    else if (!m.isEmpty())
        c = u'(' + m + u')';
    else if (!e.isEmpty())
        c = u'(' + e + u')';
    const QString o =
        ListFieldOrderSelect->count() > 0 ? AjustaOrdemDecrescente(ordemComoTexto().trimmed()) : QString();

    const QString base = db::sqltext::wrapAsSubquery(SQL_MAINTABLE, QStringLiteral("SELECT * FROM ( "), QStringLiteral(") X"));
    QString teste = base + (c.isEmpty() ? QStringLiteral(" where 1 = 0")
                                        : QStringLiteral(" where ") + c.trimmed() + QStringLiteral(" and 1 = 0"));
    QString resultado = base;
    if (!c.isEmpty())
        resultado += QStringLiteral(" where ") + c.trimmed();
    if (!o.isEmpty()) {
        teste += db::sqltext::orderByMarker() + QStringLiteral(" order by ") + o;
        resultado += db::sqltext::orderByMarker() + QStringLiteral(" order by ") + o;
    }
    ResultCommand = resultado;

    QString erro;
    if (forms::criterioEncerraComando(c)) {
        erro = QStringLiteral("O critério não pode conter \";\" fora de textos entre aspas.");
    } else {
        try {
            Query1->close();
            Query1->setSqlText(teste);
            for (const forms::ParametroFiltro& p : ParametersValues)
                if (db::Param* destino = Query1->params().findParam(p.name)) {
                    destino->setDataType(p.type);
                    destino->setValue(p.value);
                }
            Query1->open();
            Query1->close();
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& ex) {
            erro = ex.message();
        } catch (const std::exception& ex) {
            erro = QString::fromUtf8(ex.what());
        }
    }
    if (!erro.isNull()) {
        Query1->close();
        MessageDlg(QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") + erro,
                   MsgDlgType::Error, mbOK);
        Abort();
    }
    setModalResult(mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(QObject*)
{
    setModalResult(mrCancel);
}

QString TF_FiltroGlobal::campoSelecionado() const
{
    QListWidgetItem* item = ListFieldWhere->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void TF_FiltroGlobal::acrescenta(const QString& texto)
{
    MemoWhere->setPlainText(MemoWhere->toPlainText() + texto);
}

QString TF_FiltroGlobal::FormataValorCriterio(const QString& valor)
{
    const db::Field* campo = MTable ? MTable->findField(campoSelecionado()) : nullptr;
    const db::FieldType tipo = campo ? campo->dataType() : db::FieldType::Unknown;
    if (tipo == db::FieldType::String || tipo == db::FieldType::Memo) {
        QString dobrado = valor;
        dobrado.replace(u'\'', QStringLiteral("''"));
        return u'\'' + dobrado + u'\'';
    }
    if (tipo == db::FieldType::Date || tipo == db::FieldType::DateTime) {
        QDate data;
        try {
            data = fmt::strToDate(valor);
        } catch (const Exception&) {
            MessageDlg(QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"), MsgDlgType::Error, mbOK);
            Abort();
        }
        return QStringLiteral("TO_DATE('") + data.toString(QStringLiteral("dd/MM/yyyy")) +
               QStringLiteral("', 'DD-MM-YYYY')");
    }
    return valor;
}

QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador)
{
    const QString valor = InputBox(titulo, QString(), QString());
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        MessageDlg(QStringLiteral("Selecione um campo disponível!"), MsgDlgType::Error, mbOK);
        return {};
    }
    if (valor.isEmpty())
        return {};
    return QStringLiteral(" \"") + campo + QStringLiteral("\" ") + operador.trimmed() + u' ' +
           FormataValorCriterio(valor);
}

QString TF_FiltroGlobal::ExpressaoLike(int opcao)
{
    const QString campo = campoSelecionado();
    if (campo.isEmpty())
        throw Exception(QStringLiteral("Nenhum campo foi selecionado !"));
    const QString titulo = opcao == 1   ? QStringLiteral("Iniciado por")
                           : opcao == 2 ? QStringLiteral("Contendo")
                                        : QStringLiteral("Finalizado por");
    const QString valor = InputBox(titulo, QString(), QString());
    if (valor.isEmpty())
        return {};
    QString v = valor.trimmed();
    v.replace(u'\'', QStringLiteral("''"));
    const QString padrao = opcao == 1 ? v + u'%' : opcao == 2 ? u'%' + v + u'%' : u'%' + v;
    const QString coluna =
        forms::colunaComoTexto(u'"' + campo + u'"', MTable ? MTable->findField(campo) : nullptr);
    return u' ' + coluna + QStringLiteral(" like '") + padrao + u'\'';
}

void TF_FiltroGlobal::SpeedButton12Click(QObject*)
{
    const QString campo = campoSelecionado();
    if (campo.isEmpty()) {
        MessageDlg(QStringLiteral("Selecione um campo disponível!"), MsgDlgType::Error, mbOK);
        return;
    }
    const QString inicial = FormataValorCriterio(InputBox(QStringLiteral("Valor Inicial"), QString(), QString()));
    const QString final_ = FormataValorCriterio(InputBox(QStringLiteral("Valor Final"), QString(), QString()));
    acrescenta(QStringLiteral(" \"") + campo + QStringLiteral("\" BETWEEN ") + inicial + QStringLiteral(" AND ") +
               final_);
}

void TF_FiltroGlobal::SpeedButton1Click(QObject*)
{
    MemoWhere->clear();
}

void TF_FiltroGlobal::SpeedButton2Click(QObject*)
{
    MemoWhere->setPlainText(StrWhere);
}

void TF_FiltroGlobal::B_adicionaClick(QObject*)
{
    QListWidgetItem* item = ListFieldOrder->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString campo = item->text();
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
    ListFieldOrderSelect->addItem(ckDesc->isChecked() ? campo + QStringLiteral(" desc") : campo);
}

void TF_FiltroGlobal::B_RemoveClick(QObject*)
{
    QListWidgetItem* item = ListFieldOrderSelect->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString campo = forms::semDesc(item->text());
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
    ListFieldOrder->addItem(campo);
}
