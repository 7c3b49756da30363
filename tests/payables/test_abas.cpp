/*
 * Drives the title detail and the list window through their own buttons, against rows loaded from
 * SQL, and checks the tabs, the installments and the receipt. In the tests of the detail, the work
 * inside it is first handed to whenModal and runs only when B_Altera opens the window, since that
 * click does not return until the detail closes. The callback therefore has to end by queueing an
 * answer and pressing B_Sair. Modality editing is replaced by a small editor that writes its calls
 * into a list owned by the test, supplied through a process-wide factory that is emptied after
 * each test.
 */
#include "payables/AbasTitulo.h"
#include "payables/EditorModalidade.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/gridview.h"
#include "forms/U_Preview.h"
#include "tests/payables/telafixture.h"

#include <QTest>

using namespace skorv;
using namespace skorv::ui;
using skorv::test::whenModal;

namespace {

// A modality editor that only notes how the detail reached it.
class EditorAnotado : public payables::EditorModalidade {
public:
    /// `aoAlterar` stands for what happens to the row while it is changed.
    explicit EditorAnotado(QStringList& log, std::function<void()> aoAlterar = {})
        : log_(log), aoAlterar_(std::move(aoAlterar))
    {
    }
    QWidget* tela() override { return nullptr; }
    void NovoRegistro(db::DataSet*) override { log_ << QStringLiteral("novo"); }
    void AlteraRegistro(db::DataSet*) override
    {
        log_ << QStringLiteral("altera");
        // The hook runs inside the detail's call, so whatever it writes to the database is already
        // there when the detail goes on after the editor. It is empty by default, and calling an
        // empty std::function throws, hence the check.
        if (aoAlterar_)
            aoAlterar_();
    }
    void ExcluiRegistro(db::DataSet*) override { log_ << QStringLiteral("exclui"); }
    QString leiaute_pagfor() const override { return {}; }
    void SetaValorCampoBoleto() override {}
    QWidget* campoValor() override { return nullptr; }
    QWidget* campoModalidade() override { return nullptr; }

private:
    // Refers to the test's own list, so the calls can be read without a pointer to the editor.
    QStringList& log_;
    std::function<void()> aoAlterar_;
};

class Abas : public test::TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        executa(test::leDados("parte2.sql"));
    }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so this also works when a test stops before
        // criaLista. The list goes before the base class tears down what it stands on.
        delete lista;
        // The registered factories capture locals of the test body by reference. Left in place,
        // the next test that presses a modality button would call into variables that no longer
        // exist.
        payables::DefineFabricaEditorModalidade({});
        TelaTest::TearDown();
    }
    // Called by the tests and not by SetUp, so that a factory or a changed setting can be in place
    // before the windows are built.
    void criaLista()
    {
        lista = Form::create<TF_Titulo_Pagar>();
        lista->resize(1200, 560);
    }
    /// The list on every title and the detail on `chave`, to change it.
    void abre(int chave)
    {
        lista->Show();
        // A click toggles, so a box that is already checked must be left alone or its titles would
        // drop out of the search. The point lies close to the left edge at mid height.
        for (CheckBox* c : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3})
            if (!c->isChecked())
                QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        // The search comes after the boxes because they decide what it returns; locate then makes
        // `chave` the current row, which is the one B_Altera opens.
        QTest::mouseClick(lista->B_Pesquisa, Qt::LeftButton);
        ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
    }
    TF_Titulo_Pagar* lista = nullptr;
};

TEST_F(Abas, ModalidadeOcorrenciasAnexosNaTelaDoTitulo)
{
    QStringList editor;
    payables::DefineFabricaEditorModalidade([&](QWidget*) { return new EditorAnotado(editor); });
    criaLista();
    abre(20);
    TF_Titulo_Pagar_Detalhe* d = lista->F_Titulo_Pagar_Detalhe;
    // Only registers the callback. It runs during B_Altera->Click below, so the expectations after
    // that click see the state once the detail has closed.
    whenModal(d, [&] {
        d->PageControl1->setActivePage(d->TabSheet4);
        EXPECT_TRUE(d->SpeedButton1->isEnabled()) << "nothing of the title is in a modality yet";
        d->SpeedButton1->click();
        d->SpeedButton2->click();
        d->SpeedButton3->click();
        // The three buttons must reach NovoRegistro, AlteraRegistro and ExcluiRegistro in that
        // order and once each; an extra call would lengthen the list and fail the comparison.
        EXPECT_EQ(editor, (QStringList{QStringLiteral("novo"), QStringLiteral("altera"), QStringLiteral("exclui")}));
        d->grab().save(imagem(QStringLiteral("payables_detalhe_modalidade")));
        d->PageControl1->setActivePage(d->TabSheet5);
        d->grab().save(imagem(QStringLiteral("payables_detalhe_ocorrencias")));
        d->PageControl1->setActivePage(d->tabAnexos);
        EXPECT_TRUE(d->findChild<SpeedButton*>(QStringLiteral("B_AdicionaAnexos"))->isEnabled());
        EXPECT_FALSE(d->findChild<SpeedButton*>(QStringLiteral("B_ModificaAnexos"))->isEnabled())
            << "the title has no attachment";
        d->grab().save(imagem(QStringLiteral("payables_detalhe_anexos")));
        // The reply is queued before the button is pressed, because the question comes up inside
        // the click and there is no later moment to answer it.
        script->answer(mrNo);
        d->B_Sair->Click();
    });
    lista->B_Altera->Click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    lista->Close();
}

// Working out what is still free for the modalities filters the payment
// history down to the payments made outside them; the history must come back
// whole, at the showing and after each change on the modality tab.
TEST_F(Abas, HistoricoDePagamentoInteiroDepoisDasModalidades)
{
    // Ties the existing payment 32 to modality 951. A filter that keeps only payments outside the
    // modalities would hide it, so a count of 1 below proves that the filter has been lifted
    // again.
    executa(QStringLiteral(
        "INSERT INTO skorv_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,"
        "  modalidade_pagamento, codigo_banco_modalidade) VALUES (951, 32, 400, '01', 341);"
        "UPDATE skorv_fin.pagamento_titulo SET id_titulo_pagar_modalidade = 951 WHERE id_pagamento_titulo = 32"));
    QStringList editor;
    payables::DefineFabricaEditorModalidade([&](QWidget*) {
        // The second payment, 150, also belongs to modality 951. After the change the history must
        // hold 2 rows: 1 would mean it was not read again, and 0 that the filter was still on.
        return new EditorAnotado(editor, [this] {
            executa(QStringLiteral(
                "INSERT INTO skorv_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,"
                "  data, codigo_especie_movimento, documento, valor) VALUES (35, 1, current_date, 'TED', '5006', 150);"
                "INSERT INTO skorv_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar,"
                "  sequencial_movimento_bancario, data, codigo_tipo_baixa, codigo_indice, valor_bruto, valor_liquido,"
                "  usuario, data_criacao, id_titulo_pagar_modalidade) VALUES"
                "  (35, 32, 35, current_date, 1, 1, 150, 150, 'FINANCEIRO', current_date, 951)"));
        });
    });
    criaLista();
    abre(32);
    TF_Titulo_Pagar_Detalhe* d = lista->F_Titulo_Pagar_Detalhe;
    whenModal(d, [&] {
        EXPECT_EQ(d->Q_Baixa->recordCount(), 1) << "the payment made through the modality";
        EXPECT_TRUE(d->b_imprimir->isEnabled());
        d->PageControl1->setActivePage(d->TabSheet4);
        EXPECT_EQ(d->Q_Baixa->recordCount(), 1) << "entering the tab reopens the modality rows";
        d->SpeedButton2->click();
        EXPECT_EQ(d->Q_Baixa->recordCount(), 2) << "the payment made while the row was changed";
        EXPECT_TRUE(d->b_imprimir->isEnabled());
        script->answer(mrNo);
        d->B_Sair->Click();
    });
    lista->B_Altera->Click();
    // Entering the tab must not call the editor; the one entry comes from SpeedButton2.
    EXPECT_EQ(editor, QStringList{QStringLiteral("altera")});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    lista->Close();
}

// No factory is registered here, as TearDown empties it after each test. The buttons must then
// raise no error and leave the detail able to close.
TEST_F(Abas, SemFabricaOsBotoesDeModalidadeNaoAbremNada)
{
    criaLista();
    abre(20);
    TF_Titulo_Pagar_Detalhe* d = lista->F_Titulo_Pagar_Detalhe;
    whenModal(d, [&] {
        d->SpeedButton1->click();
        d->SpeedButton2->click();
        d->SpeedButton3->click();
        script->answer(mrNo);
        d->B_Sair->Click();
    });
    lista->B_Altera->Click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    lista->Close();
}

TEST_F(Abas, GerarParcelasPeloTitulo)
{
    criaLista();
    abre(20);
    TF_Titulo_Pagar_Detalhe* d = lista->F_Titulo_Pagar_Detalhe;
    // The installment window is found by type among the detail's children. It has to exist before
    // whenModal is given the pointer.
    auto* parcelas = d->findChild<TF_GerarParcelasContasPagar*>();
    ASSERT_NE(parcelas, nullptr);
    whenModal(d, [&] {
        // Nested registration: the inner callback waits for b_parcela to open the installment
        // window, and the lines after that click run once it has closed.
        whenModal(parcelas, [&] {
            EXPECT_EQ(parcelas->Label7->text(), QStringLiteral("1.000,00"));
            EXPECT_EQ(parcelas->RadioGroupVencimento->itemIndex(), 2);
            EXPECT_EQ(parcelas->cxDateEdit1->date(), QDate(2025, 1, 31));
            // Two typed here end as three titles, 1234-1/3 to 1234-3/3, so the open title counts
            // as one of the series.
            parcelas->Edit1->setText(QStringLiteral("2"));
            script->answer(mrYes);
            parcelas->B_OK->click();
            parcelas->B_Sair->Click();
        });
        d->b_parcela->click();
        EXPECT_EQ(lista->Q_TituloPagar->fieldByName(QStringLiteral("NUMERO_TITULO")).asString(), QStringLiteral("1234-3/3"))
            << "the editor shows the last installment";
        EXPECT_EQ(d->gerou_parcela, 1);
        // Answering no on the way out does not take the installments back: the query below still
        // finds the three rows, so they were written when they were generated.
        script->answer(mrNo);
        d->B_Sair->Click();
    });
    lista->B_Altera->Click();
    EXPECT_EQ(gravado(QStringLiteral("select string_agg(numero_titulo, ',' order by numero_titulo) from"
                                     " skorv_fin.titulo_pagar where numero_titulo like '1234-%'")),
              QStringLiteral("1234-1/3,1234-2/3,1234-3/3"));
    lista->Close();
}

TEST_F(Abas, ReciboPeloBotaoDaLista)
{
    // Changed before criaLista so that the list window is created with these receipt settings in
    // place.
    executa(QStringLiteral("update skorv.config_skorv set imprime_recibo_pagar = 'LAYOUT_B', recibo_titulo_pagar = 1"));
    criaLista();
    abre(30);
    EXPECT_TRUE(lista->B_Recibo->isVisible());
    lista->B_Recibo->click();
    EXPECT_EQ(mensagens().last(), QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !"))
        << "the current row is not selected";
    // recNo counts from 1 and grid rows from 0, so record 1 is row 0. Locating the title in abre
    // only made it current, which the receipt button does not accept.
    lista->DBGrid1->selectRow(lista->Q_TituloPagar->recNo() - 1);
    bool mostrou = false;
    // The preview is created inside the click, so there is no pointer to give to whenModal. The
    // timer looks for it every 10 ms while the modal loop runs and closes it, which lets the click
    // return. If no preview appears, `mostrou` stays false.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<TF_Preview*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        timer->stop();
        mostrou = true;
        preview->Close();
    });
    timer->start();
    lista->B_Recibo->click();
    // Removed right after the click, since its callback refers to `mostrou` and would otherwise
    // keep firing.
    delete timer;
    EXPECT_TRUE(mostrou) << mensagens().join(u'\n').toStdString() << errors.join(u'\n').toStdString();
    lista->Close();
}

} // namespace
