/*
 * Drives the bank register screens with simulated clicks and key presses, then compares the stored
 * rows with what was typed. A test enters through naLista, which shows the list modally, and goes
 * on through noEditor into the editor and its dialogs. A modal call does not return until its
 * window closes, so the callback for a window is registered with quandoModal before the click that
 * opens it, and that callback has to close the window. Answers to questions are likewise queued in
 * script before the click that asks them. gravado reads the database for the final checks.
 */
#include "bankregister/U_Banco.h"
#include "bankregister/U_Banco_Detalhe.h"
#include "bankregister/U_Banco_Detalhe_Extrato_Bancario.h"
#include "bankregister/U_Config_Boleto.h"
#include "bankregister/U_Copia_Config_Boleto.h"
#include "bankregister/U_TipoCodBar.h"
#include "forms/C_Form.h"
#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal5.h"
#include "platform/db/query.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/dbspinedit.h"
#include "platform/ui/gridview.h"
#include "tests/bankregister/bancofixture.h"
#include "tests/support/modais.h"

#include <QTest>

using namespace skorv;
using namespace skorv::ui;
using skorv::test::quandoModal;
using skorv::test::salvaTela;

namespace {

// Finds a child by object name and type, at any depth below `tela`. A miss records a failure that
// names the control but does not stop the test, and null is still returned, so callers that use
// the pointer at once need a name that exists.
template <typename T>
T* achar(QWidget* tela, const char* nome)
{
    T* c = tela->findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(c, nullptr) << nome;
    return c;
}

// Replaces the content of an edit as a user would: with everything selected the first key
// overwrites the old text, and the closing Tab leaves the field, which triggers its exit checks.
// With an empty `texto` no character is typed and the old content stays.
void digita(QWidget* tela, const char* nome, const QString& texto)
{
    auto* e = achar<QLineEdit>(tela, nome);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, texto);
    QTest::keyClick(e, Qt::Key_Tab);
}

// As the user clicks: an error of the handler goes to the error handler.
void clica(QWidget* botao)
{
    QTest::mouseClick(botao, Qt::LeftButton);
}

void clica(QWidget* tela, const char* nome)
{
    clica(achar<QWidget>(tela, nome));
}

// Holds the list form for one test. The two search forms live in variables declared outside this
// class, so each test creates them afresh and deletes them again.
class TelasBanco : public skorv::test::BancoTest {
protected:
    void SetUp() override
    {
        BancoTest::SetUp();
        F_PesquisaGlobal = Form::create<TF_PesquisaGlobal>();
        F_PesquisaGlobal5 = Form::create<TF_PesquisaGlobal5>();
        rede = skorv::test::redeDeProtecao();
        lista = Form::create<TF_Banco>();
    }
    void TearDown() override
    {
        // These are raw pointers owned by the fixture, so they are deleted by hand, the list
        // before the search forms that its screens use.
        delete lista;
        delete F_PesquisaGlobal5;
        delete F_PesquisaGlobal;
        rede.reset();
        // Lets queued events run before the windows are checked, so that a close still waiting in
        // the queue is not reported as a window left open.
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << "left open: " << w->objectName().toStdString();
        // Errors in click handlers go to the error handler and not into the test, so a test whose
        // own checks passed still fails here if one was collected.
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        BancoTest::TearDown();
    }

    /// Opens the list modally and runs `acao` in it, then closes it.
    void naLista(const std::function<void()>& acao)
    {
        // Registered before ShowModal, which blocks until the window closes. The lambda can hold
        // `acao` by reference for the same reason: it runs while this call is still on the stack.
        // The click on B_Sair is what lets ShowModal return.
        quandoModal(QStringLiteral("F_Banco"), [&](QWidget*) {
            acao();
            clica(lista->B_Sair);
        });
        lista->ShowModal();
    }
    /// From the list, opens the editor on bank `codigo` (0: a new bank) and
    /// runs `acao` in it; `acao` closes the editor.
    void noEditor(int codigo, const std::function<void(TF_Banco_Detalhe*)>& acao)
    {
        quandoModal(QStringLiteral("F_Banco_Detalhe"),
                    [&](QWidget* w) { acao(static_cast<TF_Banco_Detalhe*>(w)); });
        if (codigo == 0) {
            clica(lista->B_Novo);
        } else {
            // The editor works on the current row of the list, so the row is located first. If the
            // bank is not there, ASSERT_TRUE leaves only this helper, and the calling test goes on
            // without the editor having opened.
            ASSERT_TRUE(lista->Q_Banco->locate(QStringLiteral("CODIGO_BANCO"), codigo));
            clica(lista->B_Altera);
        }
    }
    // Reads a field of the list's current row. The cheque dialogs write to this same row, so their
    // values can be seen here before the editor saves.
    db::Field& banco(const char* nome) { return lista->Q_Banco->fieldByName(QLatin1String(nome)); }

    std::unique_ptr<QTimer> rede;
    TF_Banco* lista = nullptr;
};

// Creates bank 555 in an empty editor and checks the saved row. Three typed values are stored in
// another form: ABC becomes abc, 12ab34 becomes 1234, and the starting number 0 becomes 1.
TEST_F(TelasBanco, NewBankThroughTheEditorWithItsTabsAndChequeDialogs)
{
    struct Dialogo {
        const char* botao;
        const char* janela;
        const char* linha;
        const char* coluna;
    };
    const Dialogo dialogos[] = {
        {"b_valor", "F_Detalhe_Banco_Cheque_Valores", "LINHA_VALOR", "COLUNA_VALOR"},
        {"b_extenso1", "F_Detalhe_Banco_Cheque_Extenso", "LINHA_EXTENSO1", "COLUNA_EXTENSO1"},
        {"b_extenso2", "F_Detalhe_Banco_Cheque_Extenso2", "LINHA_EXTENSO2", "COLUNA_EXTENSO2"},
        {"b_nominal", "F_Detalhe_Banco_Cheque_Nominal", "LINHA_NOMINAL", "COLUNA_NOMINAL"},
        {"b_cidade", "F_Detalhe_Banco_Cheque_Data", "LINHA_DATA", "COLUNA_DATA"},
        {"b_ano", "F_Detalhe_Banco_Cheque_Ano", "LINHA_ANO", "COLUNA_ANO"},
        {"btVencimento", "F_Detalhe_Banco_Cheque_Vencimento", "LINHA_VENCIMENTO", "COLUNA_VENCIMENTO"},
    };
    naLista([&] {
        salvaTela(lista, QStringLiteral("TF_Banco"));
        EXPECT_EQ(lista->DBGrid1->dataModel()->rowCount(), 5);
        noEditor(0, [&](TF_Banco_Detalhe* ed) {
            EXPECT_EQ(ed->PageControl1->activePage(), ed->TS_ExtratoBancario) << "first opening";
            EXPECT_FALSE(ed->DBEdit1->isReadOnly()) << "a bank being inserted keeps its identity editable";
            for (const char* aba : {"TS_PagamentoEletronico", "TS_Cheque", "TS_TiposCodBar", "TS_ExtratoBancario",
                                    "TS_ProdutosFinanceiros"}) {
                ed->PageControl1->setActivePage(achar<TabSheet>(ed, aba));
                salvaTela(ed, QStringLiteral("TF_Banco_Detalhe_") + QLatin1String(aba));
            }
            // The loop above ended on another tab, and a control on a hidden page cannot take the
            // focus that typing needs.
            ed->PageControl1->setActivePage(achar<TabSheet>(ed, "TS_PagamentoEletronico"));
            EXPECT_EQ(achar<QComboBox>(ed, "DBComboBox1")->currentText(), QStringLiteral("CNAB 240"));
            EXPECT_EQ(achar<QLineEdit>(ed, "DBEdit9")->text(), QStringLiteral("1"));
            digita(ed, "DBEdit1", QStringLiteral("555"));
            EXPECT_EQ(ed->DBEdit2->text(), QString()) << "no bank has the code";
            digita(ed, "DBEdit2", QStringLiteral("Banco de Teste"));
            digita(ed, "DBEdit4", QStringLiteral("/srv/Pagfor/Remessa"));
            digita(ed, "DBEdit7", QStringLiteral("ABC"));
            digita(ed, "DBEdit6", QStringLiteral("12ab34"));
            digita(ed, "DBEdit9", QStringLiteral("0"));

            // Every part of the drawn cheque opens its dialog; a value typed
            // into "Coluna" and left by "&Sair" stays in the bank row.
            ed->PageControl1->setActivePage(achar<TabSheet>(ed, "TS_Cheque"));
            int n = 0;
            for (const Dialogo& d : dialogos) {
                SCOPED_TRACE(d.botao);
                ++n;
                quandoModal(QLatin1String(d.janela), [&](QWidget* w) {
                    auto* linha = achar<DBSpinEdit>(w, "cxDBSpinEdit1");
                    auto* coluna = achar<DBSpinEdit>(w, "cxDBSpinEdit2");
                    const bool vencimento = QLatin1String(d.janela).endsWith(QLatin1String("Vencimento"));
                    EXPECT_TRUE(linha->hasFocus());
                    EXPECT_EQ(linha->text(), vencimento ? QString() : QStringLiteral("0"));
                    if (qstrcmp(d.botao, "b_ano") == 0)
                        EXPECT_EQ(achar<QComboBox>(w, "cxDBLookupComboBox1")->currentText(), QStringLiteral("4 - AAAA"));
                    if (vencimento)
                        EXPECT_EQ(achar<QLineEdit>(w, "cxDBTextEdit1")->text(), QStringLiteral("BOM PARA "));
                    salvaTela(w, w->metaObject()->className());
                    linha->setFocus();
                    linha->selectAll();
                    QTest::keyClicks(linha, QString::number(n));
                    coluna->setFocus();
                    coluna->selectAll();
                    QTest::keyClicks(coluna, QString::number(10 + n));
                    clica(static_cast<TF_Single_Form*>(w)->B_Sair);
                });
                clica(ed, d.botao);
                EXPECT_EQ(banco(d.linha).asInteger(), n);
                EXPECT_EQ(banco(d.coluna).asInteger(), 10 + n);
            }
            clica(ed->B_Grava);
        });
        EXPECT_TRUE(lista->Q_Banco->locate(QStringLiteral("CODIGO_BANCO"), 555));
    });
    EXPECT_EQ(gravado(QStringLiteral(
                  "SELECT nome || '|' || remessa_pagamento_eletronico || '|' || versao_leiaute_arquivo_pagfor || '|' || "
                  "codigo_ispb || '|' || numero_inicial_remessa_pagfor || '|' || leiaute_pagfor || '|' || "
                  "descricao_vencimento || '|' || ano_quantidade_casas || '|' || coluna_valor || '|' || "
                  "coluna_vencimento || '|' || linha_ano FROM skorv_fin.banco WHERE codigo_banco = 555")),
              QStringLiteral("Banco de Teste|/srv/Pagfor/Remessa|abc|1234|1|CNAB 240|BOM PARA |4|11|17|6"));
}

// Banks 1 and 104 open with code, name and check box locked, while 237 stays editable. The second
// half types an existing code into a new bank, which brings in the stored name and site, where the
// unknown 555 left the name empty.
TEST_F(TelasBanco, IdentityLockedByAHomologationAndTheStoredNameOfATypedCode)
{
    naLista([&] {
        const struct {
            int codigo;
            bool travado;
        } casos[] = {{1, true}, {104, true}, {237, false}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.codigo);
            noEditor(c.codigo, [&](TF_Banco_Detalhe* ed) {
                EXPECT_EQ(ed->DBEdit1->isReadOnly(), c.travado);
                EXPECT_EQ(ed->DBEdit2->isReadOnly(), c.travado);
                EXPECT_EQ(ed->DBCheckBox1->isEnabled(), !c.travado);
                clica(ed->B_Sair);
            });
        }
        noEditor(0, [&](TF_Banco_Detalhe* ed) {
            digita(ed, "DBEdit1", QStringLiteral("237"));
            EXPECT_EQ(ed->DBEdit2->text(), QStringLiteral("Banco Bradesco S.A."));
            EXPECT_EQ(achar<QLineEdit>(ed, "DBEdit3")->text(), QStringLiteral("www.bradesco.com.br"));
            // Leaving it again with the same code keeps a name typed meanwhile.
            digita(ed, "DBEdit2", QStringLiteral("Bradesco Novo"));
            ed->DBEdit1->setFocus();
            QTest::keyClick(ed->DBEdit1, Qt::Key_Tab);
            EXPECT_EQ(ed->DBEdit2->text(), QStringLiteral("Bradesco Novo"));
            // No to the question about saving, so the new entry that reuses code 237 is dropped.
            script->answer(mrNo);
            clica(ed->B_Sair);
        });
    });
    EXPECT_EQ(script->unanswered(), 0);
}

// Edits bank 341 on two tabs, answers No to saving, then looks for traces in the list row, in the
// dataset's pending updates and in the table.
TEST_F(TelasBanco, CancellingTheEditorLeavesTheTableIntact)
{
    naLista([&] {
        noEditor(341, [&](TF_Banco_Detalhe* ed) {
            digita(ed, "DBEdit2", QStringLiteral("Outro Nome"));
            ed->PageControl1->setActivePage(achar<TabSheet>(ed, "TS_Cheque"));
            digita(ed, "DBEdit10", QStringLiteral("3"));
            script->answer(mrNo);
            clica(ed->B_Sair);
        });
        EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
        EXPECT_EQ(banco("NOME").asString(), QStringLiteral("Itau Unibanco S.A."));
        // The old name alone would not prove that the edit is gone: a change still cached in the
        // dataset could be written by a later save.
        EXPECT_FALSE(lista->Q_Banco->updatesPending());
    });
    // coalesce is needed because quantidade_cheques is expected to be null, which would turn the
    // whole joined text into null. The dash shows that the 3 typed on the cheque tab was not
    // stored.
    EXPECT_EQ(gravado(QStringLiteral("SELECT nome || '|' || coalesce(quantidade_cheques::text, '-') FROM skorv_fin.banco "
                                     "WHERE codigo_banco = 341")),
              QStringLiteral("Itau Unibanco S.A.|-"));
}

// Adds a field to barcode type 501 after a refused name, then tries to make type 502 a second
// default.
TEST_F(TelasBanco, BarcodeTypesFieldsAndTheirRefusals)
{
    naLista([&] {
        noEditor(237, [&](TF_Banco_Detalhe* ed) {
            ed->PageControl1->setActivePage(achar<TabSheet>(ed, "TS_TiposCodBar"));
            ASSERT_TRUE(ed->Q_TipoCodBar->locate(QStringLiteral("ID_TIPO_CODBAR"), 501));
            quandoModal(QStringLiteral("F_TipoCodBar"), [&](QWidget* w) {
                auto* tipo = static_cast<TF_TipoCodBar*>(w);
                EXPECT_EQ(tipo->cxGrid1DBTableView1->groupCount(), 2);
                EXPECT_TRUE(tipo->cxGrid1DBTableView1->groupExpanded(0)) << "all groups expanded at show";
                EXPECT_TRUE(tipo->cxGrid1DBTableView1->groupExpanded(1));
                EXPECT_TRUE(tipo->DBEdit1->hasFocus());
                salvaTela(tipo, QStringLiteral("TF_TipoCodBar"));
                // A field named in lower case is refused on leaving and on saving.
                quandoModal(QStringLiteral("F_Config_Boleto"), [&](QWidget* c) {
                    // The proposed order is 6 although the type has only five fields once this one
                    // is added, so it is not simply the number of rows plus one.
                    EXPECT_EQ(achar<QLineEdit>(c, "DBEdit1")->text(), QStringLiteral("6"));
                    salvaTela(c, QStringLiteral("TF_Config_Boleto"));
                    digita(c, "DBEdit2", QStringLiteral("fator_vencimento"));
                    clica(static_cast<TF_Config_Boleto*>(c)->B_Grava);
                    EXPECT_EQ(mensagens(), QStringList({QStringLiteral("Nome de Campo Inválido!"),
                                                        QStringLiteral("Nome de Campo Inválido!")}));
                    EXPECT_TRUE(c->isVisible());
                    // Drops the two refusals from the record, so that the check after the dialog
                    // closes shows that the valid name raised no message.
                    script->clear();
                    digita(c, "DBEdit2", QStringLiteral("FATOR_VENCIMENTO"));
                    EXPECT_EQ(achar<QLineEdit>(c, "DBEdit3")->text(), QStringLiteral("FATOR_VENCIMENTO"))
                        << "a new field's description takes its valid name";
                    digita(c, "DBEdit4", QStringLiteral("6"));
                    digita(c, "DBEdit5", QStringLiteral("4"));
                    clica(static_cast<TF_Config_Boleto*>(c)->B_Grava);
                });
                clica(tipo, "bt_Adiciona");
                EXPECT_TRUE(script->requests().isEmpty());
                EXPECT_EQ(tipo->Q_Config_Boleto->recordCount(), 5);
                clica(tipo->B_Sair);
            });
            clica(ed, "bt_ModificaTpCodBar");

            // A second default type of the bank is refused.
            ASSERT_TRUE(ed->Q_TipoCodBar->locate(QStringLiteral("ID_TIPO_CODBAR"), 502));
            quandoModal(QStringLiteral("F_TipoCodBar"), [&](QWidget* w) {
                auto* tipo = static_cast<TF_TipoCodBar*>(w);
                // Type 501 is already the default of bank 237, so ticking the box on 502 asks for
                // a second one.
                QTest::mouseClick(achar<QCheckBox>(tipo, "DBCheckBox1"), Qt::LeftButton);
                clica(tipo->B_Grava);
                EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Operação não permitida! Já existe um Tipo de Codigo "
                                                                  "de Barras Padrão para este Banco.")});
                // The refused tick is still unsaved in the dialog, so leaving needs an answer; No
                // throws the change away, which the final 502:0 confirms.
                script->answer(mrNo);
                clica(tipo->B_Sair);
            });
            clica(ed, "bt_ModificaTpCodBar");
            clica(ed->B_Sair);
        });
    });
    EXPECT_EQ(gravado(QStringLiteral("SELECT ordem || '/' || tipo || '/' || posicao || '/' || tamanho FROM "
                                     "skorv_fin.config_boleto WHERE id_tipo_codbar = 501 AND nome_campo = 'FATOR_VENCIMENTO'")),
              QStringLiteral("6/0/6/4"));
    EXPECT_EQ(gravado(QStringLiteral("SELECT string_agg(id_tipo_codbar || ':' || codigo_barra_padrao, ',' ORDER BY 1) "
                                     "FROM skorv_fin.tipo_codbar WHERE codigo_banco = 237")),
              QStringLiteral("501:1,502:0"));
}

// Deletes the fields of type 501 while keeping the type, then copies type 502 from bank 237 to
// bank 341.
TEST_F(TelasBanco, DeletingACopyingTypes)
{
    naLista([&] {
        noEditor(237, [&](TF_Banco_Detalhe* ed) {
            ed->PageControl1->setActivePage(achar<TabSheet>(ed, "TS_TiposCodBar"));
            // Yes to the fields, No to the type: the fields go, the type stays.
            ASSERT_TRUE(ed->Q_TipoCodBar->locate(QStringLiteral("ID_TIPO_CODBAR"), 501));
            // Answers are used in the order they are queued: the first goes to the question about
            // the fields, the second to the one about the type.
            script->answer(IDYES);
            script->answer(mrNo);
            clica(ed, "bt_ExcluirTpCodBar");
            EXPECT_EQ(mensagens(), QStringList({QStringLiteral("Existem registros de campos para esse tipo de CodBar.\r"
                                                               "Deseja excluir eles para poder continuar?"),
                                                QStringLiteral("Deseja excluir registro?")}));
            // Read while the editor is still open: the fields are gone from the table at once, in
            // spite of the No that followed.
            EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.config_boleto WHERE id_tipo_codbar = 501")),
                      QStringLiteral("0"));
            EXPECT_EQ(ed->Q_TipoCodBar->recordCount(), 2);

            // Copying to a bank that does not exist keeps the dialog open.
            ASSERT_TRUE(ed->Q_TipoCodBar->locate(QStringLiteral("ID_TIPO_CODBAR"), 502));
            script->clear();
            quandoModal(QStringLiteral("F_Copia_Config_Boleto"), [&](QWidget* w) {
                auto* copia = static_cast<TF_Copia_Config_Boleto*>(w);
                EXPECT_EQ(copia->L_BancoOrigem->text(), QStringLiteral("237 - Banco Bradesco S.A."));
                EXPECT_EQ(copia->L_TipoCodBarOrigem->text(), QStringLiteral("502 - Convênio"));
                salvaTela(copia, QStringLiteral("TF_Copia_Config_Boleto"));
                copia->edtBanco->setFocus();
                copia->edtBanco->selectAll();
                QTest::keyClicks(copia->edtBanco, QStringLiteral("999"));
                clica(copia->B_OK);
                EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Banco Destino informado (999) não encontrado !\r"
                                                                  "Informe um Banco válido!")});
                EXPECT_TRUE(copia->isVisible());
                // The refused 999 is still in the field, so it is selected again to be overwritten
                // by the new code.
                copia->edtBanco->selectAll();
                QTest::keyClicks(copia->edtBanco, QStringLiteral("341"));
                // Takes the focus off the edit so that the code counts as entered; the bank's name
                // has to appear at that point, before B_OK is clicked.
                copia->setActiveControl(nullptr);
                EXPECT_EQ(copia->lblNomeBanco->text(), QStringLiteral("Itau Unibanco S.A."));
                clica(copia->B_OK);
            });
            clica(ed, "b_copiaTpCodBar");
            // The copy must leave the editor on the source type and not move it to another row.
            EXPECT_EQ(ed->Q_TipoCodBar->fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asString(), QStringLiteral("502"));
            clica(ed->B_Sair);
        });
    });
    // The copy takes the description but not a default mark, which is null rather than 0; coalesce
    // makes that null readable and keeps the joined text from becoming null.
    EXPECT_EQ(gravado(QStringLiteral("SELECT descricao || '|' || coalesce(codigo_barra_padrao::text, 'null') FROM "
                                     "skorv_fin.tipo_codbar WHERE codigo_banco = 341")),
              QStringLiteral("Convênio|null"));
}

// Adds a credit history and a financial product to bank 237, going through the refusals of the
// history dialog first.
TEST_F(TelasBanco, StatementHistoriesAndProducts)
{
    naLista([&] {
        noEditor(237, [&](TF_Banco_Detalhe* ed) {
            quandoModal(QStringLiteral("F_Banco_Detalhe_Extrato_Bancario"), [&](QWidget* w) {
                auto* h = static_cast<TF_Banco_Detalhe_Extrato_Bancario*>(w);
                EXPECT_TRUE(h->DBEdit1->hasFocus());
                salvaTela(h, QStringLiteral("TF_Banco_Detalhe_Extrato_Bancario"));
                clica(h->B_Grava);
                EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Campo descrição precisa ser preenchido.")});
                script->clear();
                digita(h, "DBEdit1", QStringLiteral("ted recebida"));
                EXPECT_EQ(h->DBEdit1->text(), QStringLiteral("TED RECEBIDA"));
                digita(h, "DBEdit2", QStringLiteral("20"));
                EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Histórico Bancário não é do tipo 'Crédito'.")});
                EXPECT_TRUE(h->DBEdit2->hasFocus()) << "the refused history keeps the focus";
                // History 20 was refused because it is not a credit; 10 replaces it in the same
                // field, and its description then shows in DBText1.
                digita(h, "DBEdit2", QStringLiteral("10"));
                EXPECT_EQ(achar<QLabel>(h, "DBText1")->text(), QStringLiteral("Depósito em conta"));
                clica(h->B_Grava);
            });
            clica(ed, "b_AdicionaHist");
            EXPECT_EQ(ed->Q_HistConcBanco->recordCount(), 1);

            // Adding a product offers the ones not yet linked and commits at once.
            ed->PageControl1->setActivePage(achar<TabSheet>(ed, "TS_ProdutosFinanceiros"));
            quandoModal(QStringLiteral("F_PesquisaGlobal5"), [&](QWidget*) {
                // The search form is the one created in SetUp, so the callback uses it directly
                // instead of the widget it is given.
                EXPECT_EQ(F_PesquisaGlobal5->Query->recordCount(), 3);
                ASSERT_TRUE(F_PesquisaGlobal5->Query->locate(QStringLiteral("Código"), 2));
                clica(F_PesquisaGlobal5->B_OK);
            });
            clica(ed, "b_AdicionaProduto");
            // Asked before the editor closes, so the link to product 2 cannot come from a save on
            // closing.
            EXPECT_EQ(gravado(QStringLiteral("SELECT string_agg(id_produto_financeiro::text, ',') FROM "
                                             "skorv_fin.banco_produto_financeiro WHERE codigo_banco = 237")),
                      QStringLiteral("2"));
            clica(ed->B_Sair);
        });
    });
    EXPECT_EQ(gravado(QStringLiteral("SELECT historico_correspondente || '|' || codigo_historico_bancario FROM "
                                     "skorv_fin.historico_conciliacao_extrato WHERE codigo_banco = 237")),
              QStringLiteral("TED RECEBIDA|10"));
}

} // namespace
