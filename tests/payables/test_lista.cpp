/*
 * Works the list of payable titles the way a clerk does: tick the situation boxes, search, sort,
 * open the editor, delete. The fixture creates the form without showing it, and each test shows it
 * once its data is ready. Results are mostly compared as sets of title keys read from the form's
 * query, while colours are judged by counting pixels in a grab of the grid. Some tests change
 * settings or titles through SQL, so a search or a new showing has to follow before the list is
 * checked.
 */
#include "tests/payables/telafixture.h"
#include "tests/support/leiaute.h"

#include "platform/ui/dbgrid.h"

#include <QTest>
#include <set>

using namespace skorv;
using namespace skorv::ui;
using skorv::test::whenModal;

namespace {

class Lista : public test::TelaTest {
protected:
    void SetUp() override
    {
        // The base is set up before the form exists, and TearDown goes the other way round, so the
        // form never outlives what the base provides.
        TelaTest::SetUp();
        lista = Form::create<TF_Titulo_Pagar>();
        lista->resize(1200, 560);
    }
    void TearDown() override
    {
        delete lista;
        TelaTest::TearDown();
    }
    // Collects the keys listed at the moment. Being a set, it says nothing about order or repeated
    // rows. A closed query gives an empty set, the same as a search without hits, so a test that
    // cares about the difference must ask active() itself.
    std::set<int> chaves()
    {
        std::set<int> c;
        db::Query& q = *lista->Q_TituloPagar;
        if (!q.active())
            return c;
        forEachRecord(&q, [&] { c.insert(int(q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger())); });
        return c;
    }
    // A click toggles the box, so it is made only when the state differs. It lands 6 pixels from
    // the left edge at half height, on the box itself, and goes through the mouse so that the
    // handlers linking the boxes run as well.
    void marca(CheckBox* caixa, bool marcada)
    {
        if (caixa->isChecked() != marcada)
            QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
    }
    // Sets the boxes first and searches last, since the search reads them. CheckBox4 is not
    // touched directly, but ticking CheckBox2 unticks it.
    void pesquisa(bool abertos, bool liquidados, bool vencidos)
    {
        marca(lista->CheckBox1, abertos);
        marca(lista->CheckBox2, liquidados);
        marca(lista->CheckBox3, vencidos);
        QTest::mouseClick(lista->B_Pesquisa, Qt::LeftButton);
    }
    TF_Titulo_Pagar* lista = nullptr;
};

} // namespace

TEST_F(Lista, WindowOpensOnOpenTitlesOfAllCompaniesAndFollowsTheSituationBoxes)
{
    lista->Show();
    EXPECT_EQ(lista->Combo_Empresa->currentText(), QStringLiteral("<Todas>"));
    EXPECT_EQ(lista->v_origem, QStringLiteral("T"));
    EXPECT_FALSE(lista->B_Recibo->isVisible()) << "receipts only when configured";
    EXPECT_FALSE(lista->b_solicitacao->isVisible());
    // None of these titles is settled or overdue: 3 and 4 are settled, 2 and 12 overdue, as the
    // table below separates them.
    EXPECT_EQ(chaves(), (std::set<int>{1, 5, 6, 9, 10, 11}));

    struct Caso {
        bool abertos, liquidados, vencidos;
        std::set<int> chaves;
    };
    // The boxes add up: the 6 open titles and the 2 settled ones give 8, and the 2 overdue ones
    // make 10. With no box ticked there is no restriction by situation, so the last case lists the
    // same ten as all three together.
    const Caso casos[] = {
        {true, true, false, {1, 3, 4, 5, 6, 9, 10, 11}},
        {false, true, false, {3, 4}},
        {false, false, true, {2, 12}},
        {true, true, true, {1, 2, 3, 4, 5, 6, 9, 10, 11, 12}},
        {false, false, false, {1, 2, 3, 4, 5, 6, 9, 10, 11, 12}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.abertos).arg(c.liquidados).arg(c.vencidos));
        pesquisa(c.abertos, c.liquidados, c.vencidos);
        EXPECT_EQ(chaves(), c.chaves);
    }

    // "PagFor" ticks open and overdue, unticks settled, and lists what waits for a return.
    QTest::mouseClick(lista->CheckBox4, Qt::LeftButton, {}, QPoint(6, lista->CheckBox4->height() / 2));
    EXPECT_TRUE(lista->CheckBox1->isChecked());
    EXPECT_FALSE(lista->CheckBox2->isChecked());
    EXPECT_TRUE(lista->CheckBox3->isChecked());
    QTest::mouseClick(lista->B_Pesquisa, Qt::LeftButton);
    // Open and overdue are both ticked, yet only title 5 is listed: PagFor narrows the result
    // further.
    EXPECT_EQ(chaves(), std::set<int>{5});
    marca(lista->CheckBox2, true);
    EXPECT_FALSE(lista->CheckBox4->isChecked()) << "settled unticks PagFor";

    // The company combo narrows at once, keeping the boxes.
    pesquisa(true, true, true);
    const int empresa2 = lista->Combo_Empresa->findText(QStringLiteral("( 02) Quarnfield Comercio S.A."));
    // findText gives -1 for an unknown text. The message prints the second entry to show how the
    // company names are really written.
    ASSERT_GE(empresa2, 0) << lista->Combo_Empresa->itemText(1);
    lista->Combo_Empresa->setCurrentIndex(empresa2);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it to reach the form's handler.
    emit lista->Combo_Empresa->activated(empresa2);
    // No search button is pressed between the choice and this check.
    EXPECT_EQ(chaves(), std::set<int>{6});
    lista->Close();
}

TEST_F(Lista, AUserWithoutTheViewSwitchSeesOnlyTheTitlesHeCreated)
{
    // Both 0 and SQL NULL must count as denied. The value goes into the statement without quotes,
    // so "NULL" becomes a real null and not a text.
    for (const char* valor : {"0", "NULL"}) {
        SCOPED_TRACE(valor);
        executa(QStringLiteral("UPDATE skorv_rh.funcionario SET visualizar_titulo_pagar = %1 WHERE username = 'FINANCEIRO'")
                    .arg(QLatin1String(valor)));
        lista->Show();
        pesquisa(true, true, true);
        // Only title 9 is missing compared with the ten that the same three boxes list for a user
        // who may see everything.
        EXPECT_EQ(chaves(), (std::set<int>{1, 2, 3, 4, 5, 6, 10, 11, 12}));
        lista->Close();
    }
    executa(QStringLiteral("DELETE FROM skorv_rh.funcionario WHERE username = 'FINANCEIRO'"));
    lista->Show();
    pesquisa(true, true, true);
    // Looks only for title 9, the one that tells the two kinds of user apart.
    EXPECT_EQ(chaves().count(9), 0u) << "no employee row counts as denied";
    lista->Close();
    // Puts the deleted employee row back, with the view switch on.
    executa(QStringLiteral("INSERT INTO skorv_rh.funcionario (codigo_funcionario, nome, username, visualizar_titulo_pagar, "
                           "permite_excluir_distrib_fin, alterar_distribuicao) VALUES (1, 'Financeiro', 'FINANCEIRO', 1, 1, 1)"));
}

TEST_F(Lista, SearchRewritesTheOperatorAndBindsTheTypedValue)
{
    lista->Show();
    pesquisa(true, true, true);
    // campo is the index in the field combo, and caixa points to the radio button for upper case
    // or literal text. A null ligado marks cases without a text parameter to inspect, which are
    // the numeric fields 9 and 1.
    struct Caso {
        int campo;
        const char* operador;
        const char16_t* texto;
        QRadioButton* TF_Titulo_Pagar::*caixa;
        std::set<int> chaves;
        const char16_t* ligado;
    };
    // For example " 100 " is trimmed and bound as "%100%", while the space inside "nf 1" stays and
    // gives "NF 1%". The upper-cased O'BRIEN finds nothing although the literal spelling finds 6
    // and 9, so the comparison minds case. The quotes in the "=" case remain part of one bound
    // value and do not alter the statement. "999,99" is typed with a decimal comma.
    const Caso casos[] = {
        {0, "Iniciado", u"nf 1", &TF_Titulo_Pagar::RadioMaiuscula, {1, 2, 11, 12}, u"NF 1%"},
        {0, "Contendo", u" 100 ", &TF_Titulo_Pagar::RadioMaiuscula, {1, 2, 11}, u"%100%"},
        {0, "Finalizado", u"02", &TF_Titulo_Pagar::RadioIdentico, {2}, u"%02"},
        {4, "Contendo", u"O'Brien", &TF_Titulo_Pagar::RadioIdentico, {6, 9}, u"%O'Brien%"},
        {4, "Contendo", u"O'Brien", &TF_Titulo_Pagar::RadioMaiuscula, {}, u"%O'BRIEN%"},
        {0, "=", u"x' OR '1'='1", &TF_Titulo_Pagar::RadioIdentico, {}, u"x' OR '1'='1"},
        {9, ">", u"999,99", &TF_Titulo_Pagar::RadioMaiuscula, {1, 2, 10, 11, 12}, nullptr},
        {1, "<=", u"2", &TF_Titulo_Pagar::RadioMaiuscula, {1, 2}, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.texto));
        lista->ComboBox1->setCurrentIndex(c.campo);
        // Must come before the operator is looked up: choosing a field decides which operators
        // ComboBox2 offers.
        emit lista->ComboBox1->activated(c.campo);
        const int operador = lista->ComboBox2->findText(QLatin1String(c.operador));
        ASSERT_GE(operador, 0) << "operator offered";
        lista->ComboBox2->setCurrentIndex(operador);
        (lista->*c.caixa)->setChecked(true);
        lista->Word_Search->setText(QString::fromUtf16(c.texto));
        QTest::mouseClick(lista->B_Pesquisa, Qt::LeftButton);
        EXPECT_EQ(chaves(), c.chaves);
        if (c.ligado) {
            // Among the cases with a bound text only fields 0 and 4 occur, so two parameter names
            // are enough.
            const QString parametro = c.campo == 0 ? QStringLiteral("NUMERO_TITULO") : QStringLiteral("FAVORECIDO");
            EXPECT_EQ(lista->Q_TituloPagar->paramByName(parametro).asString(), QString::fromUtf16(c.ligado));
            const bool like = QLatin1String(c.operador) != QLatin1String("=");
            // The three pattern operators must turn into LIKE in the statement, and "=" must not.
            EXPECT_EQ(lista->Q_TituloPagar->sqlText().contains(QStringLiteral(" LIKE :") + parametro), like);
        }
    }
    // The operator lists: comparisons only for numbers and dates.
    lista->ComboBox1->setCurrentIndex(9);
    emit lista->ComboBox1->activated(9);
    // The -1 means the entry is absent from the list, not merely unselected.
    EXPECT_EQ(lista->ComboBox2->findText(QStringLiteral("Contendo")), -1);
    EXPECT_EQ(lista->ComboBox2->currentText(), QStringLiteral("="));

    // A text that is no date never reaches the database.
    lista->ComboBox1->setCurrentIndex(7);
    emit lista->ComboBox1->activated(7);
    lista->Word_Search->setText(QStringLiteral("32/13/2024"));
    QTest::mouseClick(lista->B_Pesquisa, Qt::LeftButton);
    // Exactly one error also shows that none of the searches before it raised any.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("32/13/2024"))) << errors.first();
    // The query stays closed after the refused search, so no rows of the previous result are left
    // standing.
    EXPECT_FALSE(lista->Q_TituloPagar->active());

    // The next search starts again from the design-time text.
    lista->Word_Search->clear();
    QTest::mouseClick(lista->B_Pesquisa, Qt::LeftButton);
    // The situation boxes are still all ticked and the text is empty, so all ten titles return.
    EXPECT_EQ(chaves().size(), 10u);
    EXPECT_FALSE(lista->Q_TituloPagar->sqlText().contains(QStringLiteral(" LIKE ")));
    lista->Close();
}

namespace {

// Pixels of a cell that are clearly of one colour.
int pixels(const QImage& img, const QRect& r, const std::function<bool(QColor)>& tom)
{
    // Both bounds are included, because QRect::right() is left + width - 1: a cell 10 pixels wide
    // starting at 0 ends at 9. An empty rectangle gives 0.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += tom(img.pixelColor(x, y));
    return n;
}

// The four ranges do not overlap, so a pixel counts for one colour at most. Red needs green below
// 90 and orange needs it above 100; blue needs more than 150 of its own channel and green allows
// less than 120. The gaps between them leave out blended pixels at the edges of letters.
bool vermelho(QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; }
bool azul(QColor c) { return c.blue() > 150 && c.red() < 90 && c.green() < 90; }
bool verde(QColor c) { return c.green() > 100 && c.red() < 90 && c.blue() < 120; }
bool laranja(QColor c) { return c.red() > 180 && c.green() > 100 && c.green() < 170 && c.blue() < 60; }

} // namespace

// A title click orders the list by that column, the second click the other
// way; amounts computed from the host's routines sort as well as the title's
// own columns, and the same titles stay listed.
TEST_F(Lista, TitleClickSortsByTheColumnBothWays)
{
    lista->Show();
    const std::set<int> listados = chaves();
    // With fewer rows the order would prove little.
    ASSERT_GE(listados.size(), 3u);
    DBGrid* grade = lista->DBGrid1;
    for (const QString campo : {QStringLiteral("VALOR_ATUALIZADO"), QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"),
                                QStringLiteral("DATA_VENCIMENTO")}) {
        SCOPED_TRACE(campo);
        // The section is looked up by field name, so the test does not depend on the order of the
        // columns. It stays -1 when the field has no column.
        int secao = -1;
        for (int i = 0; i < grade->Columns().size(); ++i)
            if (grade->Columns()[i]->FieldName == campo)
                secao = i;
        ASSERT_GE(secao, 0);
        // The first signal on a column must sort upwards and the second downwards, also when the
        // column before it was left in descending order.
        for (const bool crescente : {true, false}) {
            emit grade->horizontalHeader()->sectionClicked(secao);
            ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
            db::Query& q = *lista->Q_TituloPagar;
            ASSERT_TRUE(q.active());
            // Sorting may only change the order, so the same keys must still be there.
            EXPECT_EQ(chaves(), listados);
            QList<QVariant> valores;
            forEachRecord(&q, [&] { valores << q.fieldByName(campo).value(); });
            // Compares each value with the one before it. Equal neighbours pass in both
            // directions, since titles can share a supplier or a due date.
            for (int i = 1; i < valores.size(); ++i) {
                const auto ordem = QVariant::compare(valores[i - 1], valores[i]);
                EXPECT_TRUE(crescente ? ordem != QPartialOrdering::Greater : ordem != QPartialOrdering::Less)
                    << i << ": " << valores[i - 1].toString().toStdString() << " / " << valores[i].toString().toStdString();
            }
        }
    }
}

TEST_F(Lista, OverdueTitlesRedOpenOnesBlueAndTheirPagForGlyph)
{
    lista->Show();
    pesquisa(true, true, true);
    DBGrid* grade = lista->DBGrid1;
    // The selected row takes its white text only while the grid has the focus.
    grade->setFocus();

    // Turns a title key into its row number by counting records, and gives -1 when the title is
    // not listed.
    auto linha = [&](int chave) {
        db::Query& q = *lista->Q_TituloPagar;
        int n = -1, i = 0;
        forEachRecord(&q, [&] {
            if (q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger() == chave)
                n = i;
            ++i;
        });
        return n;
    };
    auto celula = [&](int chave, int coluna) {
        // visualRect answers in viewport coordinates, the same as the grabbed image, so the
        // rectangle can be used on it directly. One pixel is taken off each side to keep the cell
        // border out of the count.
        return grade->visualRect(grade->model()->index(linha(chave), coluna)).adjusted(1, 1, -1, -1);
    };
    const int numero = 3;
    const int pagFor = 10;
    // The user picks title 12's row.
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula(12, numero).center());
    QApplication::processEvents();
    EXPECT_EQ(lista->Q_TituloPagar->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger(), 12);
    // Taken after the click and its events, so the image already shows title 12 as the selected
    // row.
    const QImage img = grade->viewport()->grab().toImage();
    skorv::test::confereLeiaute(lista);
    EXPECT_TRUE(lista->grab().save(imagem(QStringLiteral("lista_titulos_pagar"))));
    EXPECT_GT(pixels(img, celula(2, numero), vermelho), 5) << "overdue and open";
    EXPECT_EQ(pixels(img, celula(2, numero), azul), 0);
    EXPECT_GT(pixels(img, celula(1, numero), azul), 5) << "open, not yet due";
    EXPECT_EQ(pixels(img, celula(1, numero), vermelho), 0);
    // The sum is 0 only if both counts are 0: a settled title is neither red nor blue.
    EXPECT_EQ(pixels(img, celula(3, numero), vermelho) + pixels(img, celula(3, numero), azul), 0) << "settled";
    EXPECT_GT(pixels(img, celula(5, pagFor), laranja), 10) << "waiting for the bank's return";
    EXPECT_EQ(pixels(img, celula(5, pagFor), verde), 0);
    EXPECT_GT(pixels(img, celula(1, pagFor), verde), 10);
    EXPECT_EQ(pixels(img, celula(1, pagFor), laranja), 0);
    // The selected row of the focused grid is written in white.
    const QRect selecionada = celula(12, numero);
    // Title 12 is overdue and would be red like title 2, so the absence of red shows that the
    // selection colour wins.
    EXPECT_EQ(pixels(img, selecionada, vermelho), 0);
    lista->Close();
}

TEST_F(Lista, ChangeOpensTheEditorToEditOrOnlyToView)
{
    lista->Show();
    pesquisa(true, true, true);
    TF_Titulo_Pagar_Detalhe* detalhe = lista->F_Titulo_Pagar_Detalhe;
    // alteraAprovados is the setting that allows changes to titles already visaed or approved, and
    // edita says whether the editor must then open for editing. With 0, titles 11 and 12 open for
    // viewing only; with 1 both can be edited. Title 1 is tried only with 0, where it is already
    // editable.
    struct Caso {
        int chave;
        int alteraAprovados;
        bool edita;
    };
    // 1 neither visaed nor approved, 11 approved, 12 visaed.
    const Caso casos[] = {{1, 0, true}, {11, 0, false}, {12, 0, false}, {11, 1, true}, {12, 1, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.chave).arg(c.alteraAprovados));
        executa(QStringLiteral("UPDATE skorv_fin.parametros SET altera_titulo_pagar = %1").arg(c.alteraAprovados));
        // The change button works on the current record, so the title must be found first.
        ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), c.chave));
        // Inactive is neither of the two expected states, so a callback that never ran shows up as
        // a failure.
        db::DataSet::State estado = db::DataSet::State::Inactive;
        bool ativo = false;
        bool parcela = true;
        // Registered before the click because the modal editor holds the click until it closes.
        // The values are copied while the editor is up, since the query is back in browse state
        // afterwards.
        whenModal(detalhe, [&] {
            estado = lista->Q_TituloPagar->state();
            ativo = detalhe->AtivaOuDesativa;
            parcela = detalhe->b_parcela->isEnabled();
            detalhe->B_Sair->Click();
        });
        lista->B_Altera->Click();
        EXPECT_EQ(estado, c.edita ? db::DataSet::State::Edit : db::DataSet::State::Browse);
        EXPECT_EQ(ativo, c.edita);
        EXPECT_TRUE(parcela) << "the editor's own rules decide the installments button";
        // Only an edit has to fill the log text, which starts with the title's key.
        if (c.edita) {
            EXPECT_TRUE(lista->Log_Skorv.startsWith(QStringLiteral("Chave: %1; Emissao: ").arg(c.chave)))
                << lista->Log_Skorv;
            EXPECT_TRUE(lista->Log_Skorv.contains(QStringLiteral("; Local de cobrança: 1"))) << lista->Log_Skorv;
        }
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(QStringLiteral(" | "));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QStringLiteral(" | "));
        // Leaving the editor must not leave the record in edit state, or the next case would start
        // from it.
        EXPECT_EQ(lista->Q_TituloPagar->state(), db::DataSet::State::Browse);
    }
    executa(QStringLiteral("UPDATE skorv_fin.parametros SET altera_titulo_pagar = 0"));
    lista->Close();
}

TEST_F(Lista, EachDeleteRefusalKeepsTheTitle)
{
    lista->Show();
    // The cases fall into two groups. Origins M, T, A and O are refused even with the approval
    // workflow off, while origin D is refused only for the approval type stored, with the workflow
    // on.
    struct Caso {
        const char* origem;
        const char* aprovacao;
        int workflow;
        const char* mensagem;
    };
    const char* porTela = "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos "
                          "e Conversão por suas respectivas Telas!";
    const Caso casos[] = {
        {"M", nullptr, 0, porTela},
        {"T", nullptr, 0, porTela},
        {"A", nullptr, 0, porTela},
        {"O", nullptr, 0, porTela},
        {"D", "A", 1, "Atenção! Não é permitido excluir um título já aprovado!"},
        {"D", "V", 1, "Atenção! Não é permitido excluir um título já vistado!"},
        {"D", "R", 1, "Atenção! Não é permitido excluir um título reprovado!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.origem), QLatin1String(c.aprovacao ? c.aprovacao : "-")));
        // Each case rebuilds title 1 from scratch, and the delete removes the approval row of the
        // case before, which would otherwise decide the message.
        executa(QStringLiteral("UPDATE skorv.config_skorv SET aprovacao_pagamento = %1; "
                               "DELETE FROM skorv_fin.titulo_pagar_aprovacao WHERE sequencial_titulo_pagar = 1; "
                               "UPDATE skorv_fin.titulo_pagar SET origem = '%2' WHERE sequencial_titulo_pagar = 1")
                    .arg(c.workflow)
                    .arg(QLatin1String(c.origem)));
        if (c.aprovacao)
            executa(QStringLiteral("INSERT INTO skorv_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, "
                                   "data) VALUES (1, '%1', 'GERENTE', localtimestamp)")
                        .arg(QLatin1String(c.aprovacao)));
        // Searches again so that the list holds the origin just written.
        pesquisa(true, true, true);
        ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 1));
        script->clear();
        // The answer is queued before the click because the question comes up during it. Yes is
        // needed to get past the question to the refusal.
        script->answer(mrYes);
        QTest::mouseClick(lista->B_Exclui, Qt::LeftButton);
        // Stops here unless both messages came, since the next lines index them.
        ASSERT_EQ(mensagens().size(), 2);
        EXPECT_EQ(mensagens()[0], QStringLiteral("Deseja excluir registro?"));
        EXPECT_EQ(mensagens()[1], QString::fromUtf8(c.mensagem));
        // The database and the list are checked separately: a refused title must remain in both.
        EXPECT_EQ(gravado(QStringLiteral("select count(*) from skorv_fin.titulo_pagar where sequencial_titulo_pagar = 1")),
                  QStringLiteral("1"));
        EXPECT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 1)) << "still listed";
    }

    // Without the approval workflow an approved stand-alone title goes.
    executa(QStringLiteral("UPDATE skorv.config_skorv SET aprovacao_pagamento = 0"));
    // Title 1 still has origin D and the 'R' row from the last case, so the workflow switch alone
    // makes the difference to the refusal before.
    pesquisa(true, true, true);
    ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 1));
    script->clear();
    script->answer(mrYes);
    QTest::mouseClick(lista->B_Exclui, Qt::LeftButton);
    // The question is the only message, so no refusal followed it.
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Deseja excluir registro?")});
    EXPECT_EQ(gravado(QStringLiteral("select count(*) from skorv_fin.titulo_pagar where sequencial_titulo_pagar = 1")),
              QStringLiteral("0"));
    EXPECT_TRUE(lista->Log_Skorv.startsWith(QStringLiteral("Número: NF 1001; Emissao: "))) << lista->Log_Skorv;
    lista->Close();

    // A list that was never shown (the contract screens' use) leaves the origin to its caller.
    TF_Titulo_Pagar* oculta = Form::create<TF_Titulo_Pagar>();
    // A second form beside the fixture's own, freed at the end of the test.
    std::unique_ptr<TF_Titulo_Pagar> libera(oculta);
    db::Query& q = *oculta->Q_TituloPagar;
    // Without Show and a search the query's parameters are set by hand: key 3, with all three
    // situations allowed.
    q.paramByName(QStringLiteral("chave")).setAsInteger(3);
    for (const char* s : {"aberto", "liquidado", "vencido"})
        q.paramByName(QLatin1String(s)).setAsString(QStringLiteral("S"));
    // Origin T is one that the shown list refuses to delete, so success here comes from the form
    // not having been shown.
    executa(QStringLiteral("UPDATE skorv_fin.titulo_pagar SET origem = 'T' WHERE sequencial_titulo_pagar = 3"));
    q.open();
    script->clear();
    script->answer(mrYes);
    // Clicked through the method because the button is not on screen for the mouse.
    guard([&] { oculta->B_Exclui->Click(); });
    EXPECT_EQ(gravado(QStringLiteral("select count(*) from skorv_fin.titulo_pagar where sequencial_titulo_pagar = 3")),
              QStringLiteral("0"));
}
