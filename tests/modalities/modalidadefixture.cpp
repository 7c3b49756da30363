/*
 * Drives the payment modality editor of a title against a real test database, with helpers that
 * act as a user would. A test first opens a title, which wires the line dataset, the rules and the
 * editor together; only then can it add or change a line, type, choose, click and save. Expected
 * screen states and field values are written as short text codes separated by bars, which one
 * method checks and another applies. The editor runs modally, so the actions on it are handed over
 * before it is opened.
 */
#include "tests/modalities/modalidadefixture.h"

#include "payables/EditorModalidade.h"
#include "payables/ModalidadeTituloSql.h"
#include "modalities/RegrasTela.h"
#include "platform/ui/controls.h"
#include "tests/platform/ui/guitest.h"

#include <QAbstractButton>
#include <QFile>
#include <QTest>

namespace skorv::test {

using namespace ui;

namespace {

QString leModalidades()
{
    QFile f(QStringLiteral(SKORV_TEST_DATA_DIR "/modalidades.sql"));
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing modalidades.sql";
    return QString::fromUtf8(f.readAll());
}

} // namespace

// The base class prepares the screen test first, then the scripts load the data. Registering the
// editor fills the factory that abreTitulo later calls.
void ModalidadeTest::SetUp()
{
    TelaTest::SetUp();
    executa(leDados("parte2.sql"));
    executa(leModalidades());
    RegistraEditorModalidade();
}

// The rules were built on the dataset, the totals and a query of the list, so they go before any
// of these. The editor was created for the detail form inside the list, so its pointer is only
// cleared here, not deleted. Emptying the factory keeps the registration from reaching the next
// test.
void ModalidadeTest::TearDown()
{
    regras.reset();
    lista.reset();
    editor = nullptr;
    linhas.close();
    payables::DefineFabricaEditorModalidade({});
    TelaTest::TearDown();
}

void ModalidadeTest::abreTitulo(double chave)
{
    lista.reset(CriaListaTitulos(nullptr, chave));
    TF_Titulo_Pagar_Detalhe& detalhe = *lista->F_Titulo_Pagar_Detalhe;
    payables::PreparaModalidadeTitulo(linhas, gravacao);
    payables::PreparaTotalModalidade(total);
    payables::ModalidadeTitulo::Tela tela;
    tela.titulo = lista->Q_TituloPagar;
    tela.valorAberto = [] { return 100000.0; };
    // The editor does not exist yet at this point. The lambda captures the fixture and reads the
    // member at each call, so the rules see the editor assigned at the end of this method.
    tela.editor = [this]() -> payables::EditorModalidade* { return editor; };
    regras = std::make_unique<payables::ModalidadeTitulo>(linhas, total, tela);
    // The key has to be set before the open, because the query selects the lines of this title by
    // it.
    linhas.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(chave);
    linhas.open();
    detalhe.DS_Titulo_Modalidade->setDataSet(&linhas);
    editor = static_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(payables::FabricaDoEditorModalidade()(&detalhe));
}

void ModalidadeTest::novaLinha(const std::function<void()>& naTela)
{
    // The callback is registered first because the call below does not return while the editor is
    // open. If the test's actions leave the editor visible, it is discarded, so that the modal
    // loop ends and the test cannot hang.
    whenModal(editor, [this, naTela] {
        naTela();
        if (editor->isVisible())
            descarta();
    });
    editor->NovoRegistro(&linhas);
}

void ModalidadeTest::alteraLinha(double id, const std::function<void()>& naTela)
{
    // A failed assertion leaves only this helper, not the calling test; the editor is then never
    // opened.
    ASSERT_TRUE(linhas.locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), id));
    whenModal(editor, [this, naTela] {
        naTela();
        if (editor->isVisible())
            descarta();
    });
    editor->AlteraRegistro(&linhas);
}

void ModalidadeTest::descarta()
{
    editor->Cancela();
    // The qualified call goes straight to QDialog and skips any override in the editor, so closing
    // runs no further logic after the cancel.
    editor->QDialog::done(0);
}

// The bank goes into the SQL without quotes, so the text null can stand for a line with no bank;
// the modality is quoted. The line always belongs to title 1 with a value of 100.
void ModalidadeTest::linhaGravada(int id, const QString& banco, const QString& modalidade)
{
    executa(QStringLiteral("insert into skorv_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                           "sequencial_titulo_pagar, valor, modalidade_pagamento, codigo_banco_modalidade) "
                           "values (%1, 1, 100, '%2', %3)")
                .arg(id)
                .arg(modalidade, banco));
}

// Each check is a prefix, a name and sometimes a value. For example, "M:X=10" expects a maximum
// length of 10 on X, "i:X/2" expects item 2 of group X to be disabled, and "@X" expects tab X to
// be visible and active.
void ModalidadeTest::confere(const QString& espera)
{
    for (const QString& t : espera.split(u'|', Qt::SkipEmptyParts)) {
        SCOPED_TRACE(t.toStdString());
        // The prefixes @, + and - take one character, the others two. From "M:X=10" this leaves
        // "X=10", and the name is cut at the first equals sign or slash.
        const QString alvo = t.mid(t.startsWith(u'@') || t.startsWith(u'+') || t.startsWith(u'-') ? 1 : 2);
        const QString nome = alvo.section(u'=', 0, 0).section(u'/', 0, 0);
        // F: names a dataset field, not a control, so it is settled before the control lookup.
        if (t.startsWith(QLatin1String("F:"))) {
            EXPECT_EQ(campo(nome.toLatin1().constData()).asString(), alvo.section(u'=', 1));
            continue;
        }
        QObject* o = editor->controle(nome);
        if (t.startsWith(u'@')) {
            auto* pagina = qobject_cast<TabSheet*>(o);
            // This ends the whole method, so the checks after it in the list are not made.
            ASSERT_NE(pagina, nullptr);
            EXPECT_TRUE(pagina->tabVisible());
            EXPECT_EQ(pagina->pageControl()->activePage(), pagina);
        } else if (t.startsWith(u'+') || t.startsWith(u'-')) {
            EXPECT_EQ(modalidades::definidoVisivel(o), t.startsWith(u'+'));
        } else if (t.startsWith(QLatin1String("E:")) || t.startsWith(QLatin1String("D:"))) {
            EXPECT_EQ(qobject_cast<QWidget*>(o)->isEnabled(), t.startsWith(u'E'));
        } else if (t.startsWith(QLatin1String("I:")) || t.startsWith(QLatin1String("i:"))) {
            EXPECT_EQ(qobject_cast<RadioGroup*>(o)->itemEnabled(alvo.section(u'/', 1).toInt()), t.startsWith(u'I'));
        } else if (t.startsWith(QLatin1String("L:"))) {
            const QString texto = alvo.section(u'=', 1);
            if (auto* pagina = qobject_cast<TabSheet*>(o))
                EXPECT_EQ(pagina->pageControl()->tabText(pagina->pageIndex()), texto);
            else
                EXPECT_EQ(qobject_cast<QLabel*>(o)->text(), texto);
        } else if (t.startsWith(QLatin1String("W:")) || t.startsWith(QLatin1String("R:"))) {
            EXPECT_EQ(isReadOnly(qobject_cast<QWidget*>(o)), t.startsWith(u'R'));
        } else if (t.startsWith(QLatin1String("M:"))) {
            EXPECT_EQ(qobject_cast<QLineEdit*>(o)->maxLength(), alvo.section(u'=', 1).toInt());
        } else {
            ADD_FAILURE() << "unknown check";
        }
    }
}

// Applies assignments such as "X=abc|L:Y=text": a plain name sets a field and L: sets a label's
// text. Only the first equals sign separates, so a value may contain more of them. Date fields
// take ISO dates such as 2024-05-31, since they are set as dates and not as text.
void ModalidadeTest::define(const QString& campos)
{
    for (const QString& a : campos.split(u'|', Qt::SkipEmptyParts)) {
        if (a.startsWith(QLatin1String("L:")))
            c<QLabel>(a.mid(2).section(u'=', 0, 0).toLatin1().constData())->setText(a.section(u'=', 1));
        else if (db::Field& f = campo(a.section(u'=', 0, 0).toLatin1().constData());
                 f.dataType() == db::FieldType::Date || f.dataType() == db::FieldType::DateTime)
            f.setAsDate(QDate::fromString(a.section(u'=', 1), Qt::ISODate));
        else
            f.setAsString(a.section(u'=', 1));
    }
}

// Shortcut that sets the bank in the field and calls the tab logic directly, without typing. A
// null layout leaves the editor's current one in place.
void ModalidadeTest::abreBanco(int banco, const char* leiaute)
{
    campo("CODIGO_BANCO_MODALIDADE").setAsInteger(banco);
    if (leiaute)
        editor->setLeiaute_pagfor(QString::fromLatin1(leiaute));
    editor->MostraTabBanco();
}

// The longer way round: the layout is stored in the bank table first, so that it is there when the
// typed bank is handled on leaving the edit.
void ModalidadeTest::digitaBanco(int banco, const char* leiaute)
{
    if (leiaute)
        executa(QStringLiteral("update skorv_fin.banco set leiaute_pagfor = '%1' where codigo_banco = %2")
                    .arg(QLatin1String(leiaute))
                    .arg(banco));
    digita("DBEdit2", QString::number(banco), "DBEdit1");
}

void ModalidadeTest::ajusta(const char* codigo, const char* antes)
{
    // The starting values go in before the code, because the screen adjustment below may depend on
    // them.
    if (antes)
        define(QString::fromUtf8(antes));
    campo("MODALIDADE_PAGAMENTO").setAsString(QLatin1String(codigo));
    editor->AjustaTelaModalidade();
}

void ModalidadeTest::escolhe(const char* lista, int posicao)
{
    auto* combo = c<ComboBox>(lista);
    combo->setCurrentIndex(posicao);
    // Qt does not emit activated when the index is set by code, only when the user picks an item,
    // so the signal is sent by hand to run the handlers of a real choice.
    emit combo->activated(posicao);
}

void ModalidadeTest::escolheTexto(const char* lista, const char* texto)
{
    const int i = c<ComboBox>(lista)->findText(QString::fromUtf8(texto));
    ASSERT_GE(i, 0) << lista << " lists no " << texto;
    escolhe(lista, i);
}

void ModalidadeTest::marca(const char* grupo, int item)
{
    QAbstractButton* b = c<RadioGroup>(grupo)->findChildren<QAbstractButton*>().at(item);
    // Clicks near the left edge at mid-height, on the button's mark. The default position is the
    // centre, which may miss it when the button is wider than its text.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

void ModalidadeTest::escolheCodigo(const char* lista, const char* codigo)
{
    auto* combo = c<DBLookupComboBox>(lista);
    int i = 0;
    // The search compares the code stored with each item, not the text shown. If none matches, the
    // index stops at the count and the assertion below reports it.
    while (i < combo->count() && combo->itemData(i).toString() != QLatin1String(codigo))
        ++i;
    ASSERT_LT(i, combo->count()) << lista << " lists no " << codigo;
    escolhe(lista, i);
}

void ModalidadeTest::digita(const char* nome, const QString& texto, const char* proximo)
{
    auto* e = c<QLineEdit>(nome);
    e->setFocus();
    e->selectAll();
    // The old text is deleted explicitly, because with an empty new text no key would follow to
    // replace the selection.
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, texto);
    // Moving the focus makes the edit lose it, which is what triggers the handling of a finished
    // entry.
    c<QWidget>(proximo)->setFocus();
    QApplication::processEvents();
}

void ModalidadeTest::salva()
{
    editor->B_Grava->click();
    QApplication::processEvents();
}

QString ModalidadeTest::linhasGravadas()
{
    return gravado(QStringLiteral("select count(*) from skorv_fin.titulo_pagar_modalidade"));
}

bool ModalidadeTest::sai(const char* nome)
{
    auto* w = c<QWidget>(nome);
    // Runs the exit handling of the control directly, without moving the focus, and passes on the
    // guard's result.
    return ui::guard([&] { ui::runExit(w); });
}

} // namespace skorv::test
