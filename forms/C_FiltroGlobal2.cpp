#include "forms/C_FiltroGlobal2.h"

#include "forms/C_EntryGrid5.h"
#include "forms/C_Global_Form.h"
#include "forms/C_PesquisaGlobalBusca.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/db/sqltext.h"
#include "platform/ui/application.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/messages.h"

#include <QEvent>
#include <QHBoxLayout>

using namespace skorv;
using namespace skorv::ui;

namespace skorv::forms {
namespace {

// The dialog as TF_EntryGrid5 drives it: created for one filter, owned by
// the browse form, released afterwards.
class FiltroGlobal2DoFormulario : public FiltroGlobal2Dialog {
public:
    explicit FiltroGlobal2DoFormulario(QWidget* owner) : dialogo_(Form::create<TF_FiltroGlobal2>(owner)) {}
    ~FiltroGlobal2DoFormulario() override { delete dialogo_.data(); }
    db::DataSet& criterios() override { return *dialogo_->Q_Criterio; }
    bool Filtro(db::Query& MTable) override
    {
        dialogo_->Filtro(MTable);
        return dialogo_->OK;
    }

private:
    QPointer<TF_FiltroGlobal2> dialogo_;
};

QString operadorSql(const QString& operador)
{
    static const QHash<QString, QString> mapa{
        {QStringLiteral("ENTRE"), QStringLiteral("BETWEEN")}, {QStringLiteral("INICIADO"), QStringLiteral("LIKE")},
        {QStringLiteral("FINALIZADO"), QStringLiteral("LIKE")}, {QStringLiteral("CONTENDO"), QStringLiteral("LIKE")},
        {QStringLiteral("IGUAL"), QStringLiteral("=")},         {QStringLiteral("MAIOR"), QStringLiteral(">")},
        {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},  {QStringLiteral("MENOR"), QStringLiteral("<")},
        {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")},  {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},
        {QStringLiteral("NULO"), QStringLiteral("IS NULL")},    {QStringLiteral("DENTRO"), QStringLiteral("IN")},
    };
    return mapa.value(operador.trimmed());
}

bool ehData(const db::Field& campo)
{
    return campo.dataType() == db::FieldType::Date || campo.dataType() == db::FieldType::DateTime;
}

QDate leData(const QString& texto)
{
    try {
        return fmt::strToDate(texto);
    } catch (const Exception&) {
        MessageDlg(QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"), MsgDlgType::Error, mbOK);
        Abort();
    }
}

} // namespace

void RegistraFiltroGlobal2()
{
    registerFiltroGlobal2([](QWidget* owner) { return std::make_unique<FiltroGlobal2DoFormulario>(owner); });
}

} // namespace skorv::forms

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* AOwner) : Form(AOwner)
{
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setControlClass(this, QStringLiteral("TF_FiltroGlobal2"));
    setWindowTitle(QStringLiteral("Filtro"));
    resize(640, 360);
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    B_OK = ToolBar1->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = ToolBar1->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));

    Q_Criterio = new db::MemDataSet(this);
    Q_Criterio->setObjectName(QStringLiteral("Q_Criterio"));
    forms::CriaTabelaCriterios(*Q_Criterio, Upd_Criterio);
    Q_Criterio->afterInsert = [this](db::DataSet& ds) { Q_CriterioAfterInsert(ds); };
    DS_Criterio = new DataSource(QStringLiteral("DS_Criterio"), this, Q_Criterio);
    QryTeste = new db::Query(this);
    QryTeste->setObjectName(QStringLiteral("QryTeste"));

    Panel1 = new Panel(QStringLiteral("Panel1"), this);
    Panel1->resize(Panel1->width(), 48);
    setAlign(Panel1, Align::Top);
    DBNavigator1 = new QWidget(Panel1);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    setControlClass(DBNavigator1, QStringLiteral("TDBNavigator"));
    nbInsert = new SpeedButton(QStringLiteral("nbInsert"), QStringLiteral("+"), DBNavigator1, QStringLiteral("Inserir"));
    nbDelete = new SpeedButton(QStringLiteral("nbDelete"), QStringLiteral("-"), DBNavigator1, QStringLiteral("Excluir"));
    auto* navegador = new QHBoxLayout(DBNavigator1);
    navegador->setContentsMargins(0, 0, 0, 0);
    navegador->addWidget(nbInsert);
    navegador->addWidget(nbDelete);
    auto* cabecalho = new QHBoxLayout(Panel1);
    cabecalho->addWidget(new Label(QStringLiteral("Label1"), QStringLiteral("Critério de Seleção"), Panel1));
    cabecalho->addWidget(new Label(QStringLiteral("Label2"), QStringLiteral("Campo"), Panel1));
    cabecalho->addWidget(new Label(QStringLiteral("Label3"), QStringLiteral("Operador"), Panel1));
    cabecalho->addWidget(new Label(QStringLiteral("Label4"), QStringLiteral("Valor"), Panel1));
    cabecalho->addStretch();
    cabecalho->addWidget(DBNavigator1);

    Panel2 = new Panel(QStringLiteral("Panel2"), this);
    Panel2->resize(Panel2->width(), 36);
    setAlign(Panel2, Align::Top);
    DBComboBox3 = new DBComboBox(QStringLiteral("DBComboBox3"), Panel2);
    DBComboBox3->addItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox1 = new DBComboBox(QStringLiteral("DBComboBox1"), Panel2);
    DBComboBox2 = new DBComboBox(QStringLiteral("DBComboBox2"), Panel2);
    DBComboBox2->addItems({QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"), QStringLiteral("DIFERENTE"),
                           QStringLiteral("ENTRE"), QStringLiteral("FINALIZADO"), QStringLiteral("IGUAL"),
                           QStringLiteral("INICIADO"), QStringLiteral("MAIOR"), QStringLiteral("MAIOR IGUAL"),
                           QStringLiteral("MENOR"), QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")});
    DBEdit1 = new DBEdit(QStringLiteral("DBEdit1"), Panel2);
    DBEdit2 = new DBEdit(QStringLiteral("DBEdit2"), Panel2);
    const struct {
        QWidget* controle;
        const char* campo;
    } ligacoes[] = {{DBComboBox3, "CONECTOR"}, {DBComboBox1, "CAMPO"}, {DBComboBox2, "OPERADOR"},
                    {DBEdit1, "VALOR1"},       {DBEdit2, "VALOR2"}};
    for (const auto& l : ligacoes) {
        if (auto* c = qobject_cast<DBComboBox*>(l.controle)) {
            c->setDataSource(DS_Criterio);
            c->setDataField(QString::fromLatin1(l.campo));
        } else if (auto* e = qobject_cast<DBEdit*>(l.controle)) {
            e->setDataSource(DS_Criterio);
            e->setDataField(QString::fromLatin1(l.campo));
        }
    }
    auto* linha = new QHBoxLayout(Panel2);
    linha->addWidget(DBComboBox3);
    linha->addWidget(DBComboBox1, 2);
    linha->addWidget(DBComboBox2, 1);
    linha->addWidget(DBEdit1, 2);
    linha->addWidget(DBEdit2, 2);

    DBCtrlGrid1 = new DBGrid(QStringLiteral("DBCtrlGrid1"), this, QStringLiteral("TDBCtrlGrid"));
    DBCtrlGrid1->setReadOnly(true);
    DBCtrlGrid1->addColumn(QStringLiteral("CONECTOR"), QStringLiteral(" "), 40);
    DBCtrlGrid1->addColumn(QStringLiteral("CAMPO"), QStringLiteral("Campo"), 180);
    DBCtrlGrid1->addColumn(QStringLiteral("OPERADOR"), QStringLiteral("Operador"), 110);
    DBCtrlGrid1->addColumn(QStringLiteral("VALOR1"), QStringLiteral("Valor"), 130);
    DBCtrlGrid1->addColumn(QStringLiteral("VALOR2"), QStringLiteral(" "), 130);
    DBCtrlGrid1->setDataSource(DS_Criterio);
    DBCtrlGrid1->setMinimumHeight(8 * 20 + 24);
    setAlign(DBCtrlGrid1, Align::Client);

    B_OK->OnClick = [this](QObject* s) { B_OK1Click(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_Cancela1Click(s); };
    nbInsert->OnClick = [this](QObject*) {
        setActiveControl(nullptr);
        Q_Criterio->insert();
    };
    // Deletes without asking, as the navigator was set up to.
    nbDelete->OnClick = [this](QObject*) {
        setActiveControl(nullptr);
        if (!Q_Criterio->isEmpty())
            Q_Criterio->deleteRecord();
    };
    DBComboBox2->OnChange = [this](QObject* s) { DBComboBox2Change(s); };
    DBEdit2->OnEnter = [this](QObject* s) { DBEdit2Click(s); };
    DBEdit1->installEventFilter(this);
    DBEdit2->installEventFilter(this);
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() = default;

bool TF_FiltroGlobal2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        if (watched == DBEdit1)
            guard([&] { DBEdit1Click(DBEdit1); });
        else if (watched == DBEdit2)
            guard([&] { DBEdit2Click(DBEdit2); });
    }
    return Form::eventFilter(watched, event);
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert(db::DataSet& DataSet)
{
    DataSet.fieldByName(QStringLiteral("CONECTOR")).setAsString(QStringLiteral("E"));
    DataSet.fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("IGUAL"));
    db::Field& campo = DataSet.fieldByName(QStringLiteral("CAMPO"));
    if (campo.isNull())
        campo.setAsString(CampoDefault);
}

void TF_FiltroGlobal2::DBEdit1Click(QObject*)
{
    const bool nulo = DBComboBox2->currentText() == u"NULO";
    DBEdit1->setReadOnly(nulo);
    DBEdit1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::DBEdit2Click(QObject*)
{
    const bool entre = DBComboBox2->currentText() == u"ENTRE";
    DBEdit2->setReadOnly(!entre);
    DBEdit2->setCursor(entre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void TF_FiltroGlobal2::DBComboBox2Change(QObject*)
{
    const QString operador = DBComboBox2->currentText();
    if (operador == u"ENTRE" || !Q_Criterio->active() || Q_Criterio->isEmpty())
        return;
    if (Q_Criterio->state() == db::DataSet::State::Browse)
        Q_Criterio->edit();
    if (operador == u"NULO")
        Q_Criterio->fieldByName(QStringLiteral("VALOR1")).clear();
    Q_Criterio->fieldByName(QStringLiteral("VALOR2")).clear();
}

void TF_FiltroGlobal2::B_OK1Click(QObject*)
{
    setActiveControl(nullptr);
    if (Q_Criterio->state() != db::DataSet::State::Browse)
        Q_Criterio->post();
    setModalResult(mrOk);
}

void TF_FiltroGlobal2::B_Cancela1Click(QObject*)
{
    setModalResult(mrCancel);
}

void TF_FiltroGlobal2::ligaParametros(db::Query& consulta, const QList<Valor>& valores) const
{
    consulta.params().assignValues(ParametersValues);
    for (const Valor& v : valores) {
        db::Param& p = consulta.paramByName(v.nome);
        if (v.data)
            p.setAsDate(v.valor.toDate());
        else
            p.setAsString(v.valor.toString());
    }
}

bool TF_FiltroGlobal2::TestaCriterio(const QStringList& sql, const QList<Valor>& valores)
{
    bool aberta = false;
    try {
        QryTeste->close();
        QryTeste->setSql(sql);
        ligaParametros(*QryTeste, valores);
        QryTeste->open();
        aberta = QryTeste->active();
    } catch (const std::exception&) {
        // Any failure only means that the criterion is not valid.
    }
    QryTeste->close();
    return aberta;
}

void TF_FiltroGlobal2::Filtro(db::Query& MTable)
{
    DBComboBox1->clear();
    DBComboBox1->addItems(MTable.fieldNames());
    CampoDefault = MTable.fieldCount() > 0 ? MTable.field(0).fieldName() : QString();
    ParametersValues = MTable.params();
    struct Limpa {
        db::Params& p;
        ~Limpa() { p.clear(); }
    } limpa{ParametersValues};

    QStringList trabalho = MTable.sql();
    QStringList ordem;
    if (Q_Criterio->active())
        Q_Criterio->first();
    OK = false;
    if (ShowModal() != mrOk)
        return;

    const int onde = db::sqltext::lastMarkerLine(trabalho, db::sqltext::whereMarker());
    const int ordenacao = db::sqltext::lastMarkerLine(trabalho, db::sqltext::orderByMarker());
    if (ordenacao > 0) {
        ordem = trabalho.mid(ordenacao);
        trabalho.erase(trabalho.begin() + ordenacao, trabalho.end());
    }
    if (onde > 0 && onde < trabalho.size())
        trabalho.erase(trabalho.begin() + onde, trabalho.end());

    QList<Valor> valores;
    auto marcador = [&valores](const QVariant& valor, bool data) {
        const QString nome = QStringLiteral("PCRITERIO_%1").arg(valores.size() + 1);
        valores << Valor{nome, valor, data};
        return u':' + nome;
    };
    int linhas = 0;
    if (Q_Criterio->active()) {
        Q_Criterio->first();
        while (!Q_Criterio->eof()) {
            const QString conector = Q_Criterio->fieldByName(QStringLiteral("CONECTOR")).asString().trimmed();
            const QString campo = Q_Criterio->fieldByName(QStringLiteral("CAMPO")).asString().trimmed();
            const QString operador = Q_Criterio->fieldByName(QStringLiteral("OPERADOR")).asString().trimmed();
            const QString valor1 = Q_Criterio->fieldByName(QStringLiteral("VALOR1")).asString().trimmed();
            const QString valor2 = Q_Criterio->fieldByName(QStringLiteral("VALOR2")).asString().trimmed();
            const db::Field& coluna = MTable.fieldByName(campo);
            const bool data = forms::ehData(coluna);
            auto valor = [&](const QString& texto) -> QVariant {
                return data ? QVariant(forms::leData(texto)) : QVariant(texto);
            };

            if (linhas == 0)
                trabalho << db::sqltext::whereMarker() << QStringLiteral("WHERE ");
            const QString ligacao =
                linhas == 0 ? QString() : conector == u"E" ? QStringLiteral("AND") : conector == u"OU" ? QStringLiteral("OR") : QString();
            QString expressao = u'"' + campo + u'"';
            QString parteValor;
            if (operador == u"NULO") {
            } else if (operador == u"DENTRO") {
                QStringList itens;
                for (const QString& item : valor1.split(u','))
                    itens << marcador(valor(item.trimmed()), data);
                parteValor = u'(' + itens.join(u',') + u')';
            } else if (operador == u"ENTRE") {
                // Numbered left to right: the order of the operands of + is not fixed.
                const QString de = marcador(valor(valor1), data);
                const QString ate = marcador(valor(valor2), data);
                parteValor = de + QStringLiteral(" AND ") + ate;
            } else if (operador == u"INICIADO" || operador == u"CONTENDO" || operador == u"FINALIZADO") {
                // A pattern is text: a date is matched as the user writes it.
                const QString texto = data ? fmt::dateToStr(forms::leData(valor1)) : valor1;
                const QString padrao = operador == u"INICIADO"   ? texto + u'%'
                                       : operador == u"CONTENDO" ? u'%' + texto + u'%'
                                                                 : u'%' + texto;
                expressao = forms::colunaComoTexto(expressao, &coluna);
                parteValor = marcador(padrao, false);
            } else {
                parteValor = marcador(valor(valor1), data);
            }
            trabalho << ligacao + QStringLiteral("  ") + expressao + u' ' + forms::operadorSql(operador) + u' ' + parteValor;
            ++linhas;
            Q_Criterio->next();
        }
    }

    QStringList teste = trabalho;
    teste << (linhas > 0 ? QStringLiteral("AND 1 = 0") : QStringLiteral("WHERE 1 = 0"));
    if (!TestaCriterio(teste, valores)) {
        MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), MsgDlgType::Error, mbOK);
        return;
    }
    MTable.setSql(trabalho + ordem);
    ligaParametros(MTable, valores);
    MTable.open();
    OK = true;
}
