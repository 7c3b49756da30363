/*
 * Walks through the form-of-launching lists of the paying banks and checks what each entry stores,
 * shows and clears. The tables below hold one Entrada per list position; kListas joins each table
 * to its bank, layout, combo and starting field values, and the first test runs them all. The
 * later tests take what the tables cannot express: lists filled from the database, keys that must
 * be ignored, Santander's messages, rows already saved, and a PIX key carried from one choice to
 * the next.
 */
#include "tests/modalities/modalidadefixture.h"

#include "platform/ui/controls.h"

#include <QTest>

using namespace skorv;
using namespace skorv::ui;

namespace {

// One entry of a form-of-launching list: its position, the code it stores,
// and what else the editor then shows and holds (the fixture's checks).
struct Entrada {
    int posicao;
    // Null means that the entry stores no code, and the general code check is skipped for it.
    const char* codigo;
    // Checks joined by "|"; an item such as F:FINALIDADE_DOC=20 names a row field and the value it
    // must hold, and nothing after the equals sign means empty. Left out, only the code is
    // checked.
    const char* espera = "";
};

// A list: its paying bank and layout, the fields set before each entry.
struct Lista {
    int banco;
    const char* leiaute;
    const char* combo;
    // NAME=value pairs joined by "|", set again before each entry of the list.
    const char* antes;
    // The span owns nothing: it points into one of the constant tables of this namespace, which
    // live as long as the program. Its length follows the table, so a new entry there needs no
    // count changed here.
    std::span<const Entrada> entradas;
};

// The starting values are chosen so that a change can be seen. Position 0 starts from supplier
// bank 341 and person type J and must end with 1 and F; position 1 keeps 341 but empties the
// account. FINALIDADE_DOC starts empty, so 20, 30 or 98 must have been written by the choice. At
// position 11 the gross revenue goes from 5 to 0 and the revenue code becomes 6106.
const Entrada kBrasil[] = {
    {0, "01", "@TabCreditoCCBB|F:CODIGO_BANCO_FORNECEDOR=1|F:TIPO_CONTRIBUINTE=|F:ID_CONTRIBUINTE=|"
              "F:ID_PARAMETRO_PAGAMENTO_INSS=|F:TIPO_PESSOA_FAVORECIDO=F|F:FINALIDADE_DOC=20"},
    {1, "02", "F:CONTA_CORRENTE_FORNECEDOR=|F:DIGITO_CONTA_FORNECEDOR=|F:TIPO_CONTRIBUINTE=|F:CODIGO_BANCO_FORNECEDOR=341"},
    {2, "03", "F:TIPO_CONTRIBUINTE=|F:CONTA_CORRENTE_FORNECEDOR=98765"},
    {3, "04", "F:FINALIDADE_DOC=30|F:TIPO_CONTRIBUINTE="},
    {4, "05", "F:FINALIDADE_DOC=20|F:TIPO_CONTRIBUINTE=1"},
    {5, "10", "F:CODIGO_BANCO_FORNECEDOR=|F:BANCO_CREDITO=|F:CODIGO_AGENCIA_FORNECEDOR=|F:CONTA_CORRENTE_FORNECEDOR=|"
              "F:DIGITO_CONTA_FORNECEDOR="},
    {6, "30", "@TabDupBancariaBB|F:FINALIDADE_DOC=98"},
    {7, "31", "F:FINALIDADE_DOC=98"},
    {8, "11", "@TabDupBancariaBB|F:FINALIDADE_DOC=98"},
    {9, "16", "@TabTributoBB|F:FINALIDADE_DOC=98"},
    {10, "17", "F:FINALIDADE_DOC=98"},
    {11, "18", "F:FINALIDADE_DOC=98|F:CODIGO_RECEITA_TRIBUTO=6106|F:VALOR_RECEITA_BRUTA_ACUMULADA=0"},
    {12, "21", "F:FINALIDADE_DOC=98|F:CODIGO_RECEITA_TRIBUTO="},
    {13, "22", "F:FINALIDADE_DOC=98"},
    {14, "23", "F:FINALIDADE_DOC=98"},
    {15, "24", "F:FINALIDADE_DOC=98"},
};

// The supplier's bank starts as 237, which no entry expects, so 33 at position 0 and 341 at
// position 1 are both written by the choice. CODIGO_COMPENSACAO starts empty and becomes 000 or
// 700, while position 2 leaves it empty and keeps agency 1234.
const Entrada kSantander[] = {
    {0, "01", "@TabCreditoCCSantander|F:CODIGO_COMPENSACAO=000|F:CODIGO_BANCO_FORNECEDOR=33|F:FINALIDADE_DOC=20"},
    {1, "03", "F:CODIGO_COMPENSACAO=700|F:CODIGO_BANCO_FORNECEDOR=341|F:BANCO_CREDITO=Itau Unibanco S.A."},
    {2, "05", "F:CODIGO_COMPENSACAO=|F:CODIGO_AGENCIA_FORNECEDOR=1234"},
    {3, "10", "F:CODIGO_AGENCIA_FORNECEDOR=|F:DIGITO_AGENCIA_FORNECEDOR=|F:CONTA_CORRENTE_FORNECEDOR=|"
              "F:DIGITO_CONTA_FORNECEDOR="},
    {4, "11", "@TabContasTributosComCodigoBarrasSantander|F:FINALIDADE_DOC=98"},
    {5, "16", "@TabTributoSantander|F:ID_PARAMETRO_PAGAMENTO_INSS=|F:FINALIDADE_DOC=20"},
    {6, "17"}, {7, "18"}, {8, "20", "@TabCreditoCCSantander"}, {9, "22"}, {10, "23"}, {11, "24"},
    {12, "25", "@TabIpvaSantander"}, {13, "26"}, {14, "27"},
    {15, "30", "@TabDupBancariaSantander"}, {16, "31"}, {17, "35", "@TabCreditoCCSantander"},
};

// The two PIX entries mirror each other from the same start, an empty key and QR code 00020126:
// position 21 fills in the key and empties the QR code, position 22 keeps the QR code and leaves
// the key empty. The INSS parameter 71 survives at position 8 and is emptied at 0 and 9.
const Entrada kItau[] = {
    {0, "01", "@TabCreditoCCItau|F:ID_PARAMETRO_PAGAMENTO_INSS=|F:TIPO_CONTRIBUINTE=2|F:FINALIDADE_DOC=20|"
              "F:TIPO_PESSOA_FAVORECIDO=F"},
    {1, "02", "F:CODIGO_AGENCIA_FORNECEDOR=|F:DIGITO_AGENCIA_FORNECEDOR=|F:CONTA_CORRENTE_FORNECEDOR=|"
              "F:DIGITO_CONTA_FORNECEDOR=|F:CODIGO_BANCO_FORNECEDOR=341"},
    {2, "03"}, {3, "05"}, {4, "06"}, {5, "07"},
    {6, "10", "F:CODIGO_AGENCIA_FORNECEDOR=|F:CONTA_CORRENTE_FORNECEDOR="},
    {7, "13", "@TabDupBancariaItau"},
    {8, "16", "@TabTributoItau|F:ID_PARAMETRO_PAGAMENTO_INSS=71"},
    {9, "17", "F:ID_PARAMETRO_PAGAMENTO_INSS="}, {10, "18"}, {11, "19"}, {12, "22"},
    {13, "25", "@TabIpvaItau"}, {14, "27"}, {15, "28"}, {16, "30"}, {17, "31"}, {18, "41"}, {19, "43"}, {20, "60"},
    {21, "45", "@tbPIX|-TabCreditoCCItau|F:CHAVE_PIX=financeiro@acao.com.br|F:TIPO_CHAVE=02|F:CODIGO_BANCO_FORNECEDOR=|"
               "F:CODIGO_AGENCIA_FORNECEDOR=|F:PIX_QRCODE=|F:FINALIDADE_DOC=20"},
    {22, "47", "@tbPIX|F:CHAVE_PIX=|F:TIPO_CHAVE=|F:CONTA_CORRENTE_FORNECEDOR=|F:PIX_QRCODE=00020126|F:FINALIDADE_DOC=20"},
};

// The supplier's bank starts as 237: positions 0 and 3 turn it into 356, position 1 keeps it. The
// favoured name starts as FULANO, so an entry that clears it, such as position 5, can be told from
// one that leaves it, such as position 0.
const Entrada kReal[] = {
    {0, "01", "F:CODIGO_BANCO_FORNECEDOR=356|F:TIPO_CONTRIBUINTE=|F:ID_CONTRIBUINTE=|F:ID_PARAMETRO_PAGAMENTO_INSS=|"
              "F:RAZAO_SOCIAL_FAVORECIDO=FULANO"},
    {1, "02", "F:CONTA_CORRENTE_FORNECEDOR=|F:DIGITO_CONTA_FORNECEDOR=|F:CODIGO_BANCO_FORNECEDOR=237"},
    {2, "03", "F:TIPO_CONTRIBUINTE="},
    {3, "10", "F:CODIGO_BANCO_FORNECEDOR=356|F:CONTA_CORRENTE_FORNECEDOR="},
    // A new row's contributor type 2 stays: only the other entries clear it.
    {4, "11", "F:FINALIDADE_DOC=98|F:TIPO_CONTRIBUINTE=2"},
    // The tax forms name no favoured party.
    {5, "16", "F:FINALIDADE_DOC=22|F:RAZAO_SOCIAL_FAVORECIDO=|F:TIPO_PESSOA_FAVORECIDO="},
    {6, "17", "F:FINALIDADE_DOC=22|F:RAZAO_SOCIAL_FAVORECIDO="},
    {7, "18", "F:FINALIDADE_DOC=22|F:CODIGO_RECEITA_TRIBUTO=6106|F:VALOR_RECEITA_BRUTA_ACUMULADA=0"},
    // Emptied by the entry, then the credit page's favoured defaults refill them.
    {8, "20", "F:TIPO_PESSOA_FAVORECIDO=J|F:RAZAO_SOCIAL_FAVORECIDO=Fornecedora Ação Ltda"},
    {9, "22"}, {10, "23"}, {11, "24"}, {12, "25", "@TabIpvaReal|F:FINALIDADE_DOC=22"},
    {13, "26", "F:FINALIDADE_DOC=22"},
    {14, "27", "F:FINALIDADE_DOC=22|F:NUMERO_PARCELA_NOTIFICACAO=5"},
    {15, "30", "F:FINALIDADE_DOC=98|F:RAZAO_SOCIAL_FAVORECIDO=FULANO"},
    {16, "31", "F:FINALIDADE_DOC=98|F:TIPO_CONTRIBUINTE="},
    {17, "41", "F:TIPO_CONTRIBUINTE="}, {18, "43", "F:TIPO_CONTRIBUINTE="},
};

// Positions do not follow the codes: position 0 stores 99 and position 3 stores 01. The PIX
// entries stand in the opposite order to Itau's, 47 at position 17 and 45 at 18, so a position
// cannot be carried over from one bank's table to another's. FINALIDADE_DOC becomes 01 here, where
// the same code 01 gives 20 in Itau's table.
const Entrada kBradesco240[] = {
    {0, "99"}, {1, "04"},
    {2, "02", "F:CODIGO_AGENCIA_FORNECEDOR=|F:CONTA_CORRENTE_FORNECEDOR=|F:ID_PARAMETRO_PAGAMENTO_INSS="},
    {3, "01", "@TabCreditoCCBradesco|F:FINALIDADE_DOC=01|F:TIPO_CONTRIBUINTE=2|F:CODIGO_AGENCIA_FORNECEDOR=1234"},
    {4, "05"}, {5, "50"}, {6, "71"}, {7, "72"}, {8, "03"}, {9, "40"}, {10, "73"}, {11, "70"},
    {12, "30", "@TabDupBancariaBradesco"}, {13, "10"}, {14, "20"}, {15, "11", "@TabContasTributosComCodigoBarras"},
    {16, "31"},
    {17, "47", "@TabPix|F:CHAVE_PIX=|F:TIPO_CHAVE=|F:CODIGO_BANCO_FORNECEDOR=|F:PIX_QRCODE=00020126"},
    {18, "45", "@TabPix|F:CHAVE_PIX=financeiro@acao.com.br|F:TIPO_CHAVE=02|F:PIX_QRCODE=|F:FINALIDADE_DOC=01"},
    {19, "43"}, {20, "41"}, {21, "44"},
    {22, "16", "@TabTributoBradesco|F:ID_PARAMETRO_PAGAMENTO_INSS=71"},
    {23, "18", "F:ID_PARAMETRO_PAGAMENTO_INSS="}, {24, "21"}, {25, "27"}, {26, "23"}, {27, "22"}, {28, "24"}, {29, "17"},
    {30, "19"}, {31, "25", "@TabIpvaBradeco"}, {32, "26"},
};

// Positions 0 to 5 share TabSheet1 and differ by its title and by the fields they open or lock;
// positions 6 and 7 move to TabSheet2. The last entry stores no code: MODALIDADE_PAGAMENTO is set
// to 88 beforehand and must still be 88 afterwards.
const Entrada kHSBC[] = {
    {0, "01", "@TabSheet1|-TabSheet2|L:TabSheet1=Crédito em Conta Corrente|F:TIPO_CONTA=1|F:CODIGO_BANCO_FORNECEDOR=399|"
              "F:BANCO_CREDITO=HSBC Bank Brasil S.A.|F:ID_PARAMETRO_PAGAMENTO_INSS=|-DBEdit11|-SpeedButton9|"
              "W:rgTipoServicoHSBC|W:dbAgFornHSBC|W:dbDigCcFornHSBC|W:DBEdit3"},
    {1, "02", "L:TabSheet1=Crédito Administrativo|W:dbAgFornHSBC|R:dbCcFornHSBC|R:dbDigCcFornHSBC|F:TIPO_CONTA="},
    {2, "03", "L:TabSheet1=DOC - Documento de Ordem de Crédito|W:dbCcFornHSBC|F:CODIGO_BANCO_FORNECEDOR="},
    {3, "05", "L:TabSheet1=Crédito em Conta Poupança|F:TIPO_CONTA=2|R:dbAgFornHSBC|W:dbCcFornHSBC"},
    {4, "07", "L:TabSheet1=Emissão de Cheque Salário|R:dbAgFornHSBC|R:dbDigCcFornHSBC|W:rgTipoServicoHSBC"},
    {5, "34", "L:TabSheet1=Arrecadação de Tributos Federeais|F:FINALIDADE_DOC=95|R:rgTipoServicoHSBC|+Label17|"
              "+DBEdit11|+DBText4|+SpeedButton9|F:ID_PARAMETRO_PAGAMENTO_INSS=71"},
    {6, "30", "@TabSheet2|-TabSheet1|L:TabSheet2=Liquidação de Títulos em Carteira de Cobrança no HSBC|F:TIPO_CONTA=1|"
              "F:FINALIDADE_DOC=1|F:CODIGO_BANCO_FORNECEDOR=399|L:Label21=HSBC Bank Brasil S.A."},
    {7, "31", "@TabSheet2|L:TabSheet2=Liquidação de Títulos em Carteira de Cobrança em outros Bancos|"
              "F:CODIGO_BANCO_FORNECEDOR=|F:TIPO_CONTA=1"},
    {8, nullptr, "F:MODALIDADE_PAGAMENTO=88|F:TIPO_CONTA=|F:CODIGO_BANCO_FORNECEDOR="},
};

// INSTRUCAO starts as PAGAR; position 0 empties it and position 1 keeps it. Positions 4 and 5
// share TabSheet_doc, so it is the title, the state of DBEdit1 and CAMPO_LIVRE, C against empty,
// that tell them apart. Code 31 comes before 30 in this list.
const Entrada kPagFor[] = {
    {0, "01", "@TabSheet_cc|-TabSheet_doc|L:TabSheet_cc=Crédito em Conta Corrente|+rgTipoDocumentoPagFor|W:DBEdit1|"
              "-edtHoraSaldoPagFor|F:TIPO_DOCUMENTO=05|F:INSTRUCAO="},
    {1, "02", "@TabSheet_ChequeOp|-TabSheet_cc|R:DBEdit1|F:INSTRUCAO=PAGAR"},
    {2, "03", "@TabSheet_doc|L:TabSheet_doc=DOC - Documento de Ordem de Crédito|W:DBEdit1|-edtHoraSaldoDocPagFor|"
              "E:rgTipoDocTedPagFor|+rgFinalidadePagFor|-rgFinalidadeTituloPagFor"},
    {3, "05", "@TabSheet_cc|L:TabSheet_cc=Crédito em Conta Corrente Real Time|-rgTipoDocumentoPagFor|"
              "+edtHoraSaldoPagFor|+lblHoraSaldoPagFor|W:DBEdit1"},
    {4, "07", "@TabSheet_doc|L:TabSheet_doc=TED CIP|R:DBEdit1|+edtHoraSaldoDocPagFor|F:CAMPO_LIVRE=C"},
    {5, "08", "L:TabSheet_doc=TED STR|W:DBEdit1|+edtHoraSaldoDocPagFor|F:CAMPO_LIVRE="},
    {6, "31", "@TabSheet_terceiro|-TabSheet_doc|R:DBEdit1"},
    {7, "30", "@TabDDA|L:TabDDA=Rastreamento de Titulos (DDA)|-TabSheet_terceiro|+Panel14"},
};

// From supplier bank 341, positions 1 to 3 give 409, while 0 and 4 keep 341. TIPO_CONTRIBUINTE
// starts as 1: positions 0, 2 and 4 empty it, and positions 6 to 8 must leave it.
const Entrada kUnibanco[] = {
    {0, "01", "F:TIPO_CONTRIBUINTE=|F:ID_CONTRIBUINTE=|F:FINALIDADE_DOC=2|F:TIPO_PESSOA_FAVORECIDO=F|"
              "F:CODIGO_COMPENSACAO=5|F:CODIGO_BANCO_FORNECEDOR=341"},
    {1, "02", "F:CODIGO_BANCO_FORNECEDOR=409|F:FINALIDADE_DOC=2|F:CODIGO_COMPENSACAO=5"},
    {2, "03", "F:FINALIDADE_DOC=|F:CODIGO_BANCO_FORNECEDOR=409|F:TIPO_CONTRIBUINTE="},
    {3, "04", "F:FINALIDADE_DOC=7|F:CODIGO_BANCO_FORNECEDOR=409"},
    {4, "30", "F:TIPO_CONTRIBUINTE=|F:FINALIDADE_DOC=|F:CODIGO_BANCO_FORNECEDOR=341"},
    {5, "31", "F:FINALIDADE_DOC=9"},
    {6, "05", "@TabTributoUnb|F:TIPO_CONTRIBUINTE=1|F:FINALIDADE_DOC=6|F:CODIGO_RECEITA_TRIBUTO=6106"},
    {7, "06", "F:TIPO_CONTRIBUINTE=1|F:FINALIDADE_DOC=6|F:CODIGO_RECEITA_TRIBUTO="},
    {8, "07", "F:TIPO_CONTRIBUINTE=1|F:FINALIDADE_DOC=6"},
};

// The codes have three characters with a leading zero, so they only match as text. CODIGO_FILIAL
// starts as 010 and survives only at position 2, which also shows the branch's panel and name; the
// other four entries empty it.
const Entrada kCitibank[] = {
    {0, "071", "@TabCreditoCCCtb|F:CODIGO_FILIAL=|F:FINALIDADE_DOC=|F:CODIGO_COMPENSACAO=|F:TIPO_PESSOA_FAVORECIDO=F"},
    {1, "072", "F:CODIGO_FILIAL="},
    {2, "073", "F:CODIGO_FILIAL=010|+pnlFilialCCCtb|L:lblFilialCitiBank=CURITUBA"},
    {3, "081", "@TabDupBancariaCtb|F:CODIGO_FILIAL="},
    {4, "083", "F:CODIGO_FILIAL="},
};

const char* const kContaFornecedor = "CODIGO_BANCO_FORNECEDOR=341|CODIGO_AGENCIA_FORNECEDOR=1234|"
                                     "DIGITO_AGENCIA_FORNECEDOR=5|CONTA_CORRENTE_FORNECEDOR=98765|"
                                     "DIGITO_CONTA_FORNECEDOR=4";

// Each row's starting values either differ from what its entries must write or are filled where
// they must clear; a value equal to the expected one would let an entry pass that does nothing.
// Bank 237 comes twice, as its two layouts use different combos and tables. The order of the rows
// does not matter, since each list is run on a new row of its own.
const Lista kListas[] = {
    {1, nullptr, "dbFormaLancamento",
     "CODIGO_BANCO_FORNECEDOR=341|CODIGO_AGENCIA_FORNECEDOR=1234|CONTA_CORRENTE_FORNECEDOR=98765|"
     "DIGITO_CONTA_FORNECEDOR=4|TIPO_CONTRIBUINTE=1|ID_CONTRIBUINTE=123|CODIGO_PARAMETRO_PAG_INSS=2100|"
     "ID_PARAMETRO_PAGAMENTO_INSS=71|FINALIDADE_DOC=|TIPO_PESSOA_FAVORECIDO=J|CODIGO_RECEITA_TRIBUTO=|"
     "VALOR_RECEITA_BRUTA_ACUMULADA=5|PAGAMENTO_FGTS=0",
     kBrasil},
    {33, nullptr, "dbFormaLancamentoSantander",
     "CODIGO_BANCO_FORNECEDOR=237|CODIGO_COMPENSACAO=|CODIGO_AGENCIA_FORNECEDOR=1234|DIGITO_AGENCIA_FORNECEDOR=5|"
     "CONTA_CORRENTE_FORNECEDOR=98765|DIGITO_CONTA_FORNECEDOR=4|CODIGO_PARAMETRO_PAG_INSS=2100|"
     "ID_PARAMETRO_PAGAMENTO_INSS=71|FINALIDADE_DOC=",
     kSantander},
    {341, nullptr, "dbFormaLancamentoItau",
     "CODIGO_BANCO_FORNECEDOR=341|CODIGO_AGENCIA_FORNECEDOR=1234|DIGITO_AGENCIA_FORNECEDOR=5|"
     "CONTA_CORRENTE_FORNECEDOR=98765|DIGITO_CONTA_FORNECEDOR=4|CODIGO_PARAMETRO_PAG_INSS=2100|"
     "ID_PARAMETRO_PAGAMENTO_INSS=71|CHAVE_PIX=|TIPO_CHAVE=|PIX_QRCODE=00020126|FINALIDADE_DOC=",
     kItau},
    {356, nullptr, "dbFormaLancamentoReal",
     "CODIGO_BANCO_FORNECEDOR=237|CONTA_CORRENTE_FORNECEDOR=98765|DIGITO_CONTA_FORNECEDOR=4|TIPO_CONTRIBUINTE=1|"
     "ID_CONTRIBUINTE=9|RAZAO_SOCIAL_FAVORECIDO=FULANO|TIPO_PESSOA_FAVORECIDO=J|FINALIDADE_DOC=|PAGAMENTO_FGTS=0|"
     "CODIGO_PARAMETRO_PAG_INSS=2100|ID_PARAMETRO_PAGAMENTO_INSS=71|CODIGO_RECEITA_TRIBUTO=",
     kReal},
    {237, "CNAB 240", "DBCBFormaLancamentoBradesco",
     "CODIGO_BANCO_FORNECEDOR=341|CODIGO_AGENCIA_FORNECEDOR=1234|CONTA_CORRENTE_FORNECEDOR=98765|CHAVE_PIX=|TIPO_CHAVE=|"
     "PIX_QRCODE=00020126|CODIGO_PARAMETRO_PAG_INSS=2100|ID_PARAMETRO_PAGAMENTO_INSS=71|FINALIDADE_DOC=",
     kBradesco240},
    {399, nullptr, "DBComboBox2",
     "CODIGO_BANCO_FORNECEDOR=|TIPO_CONTA=|FINALIDADE_DOC=|CODIGO_PARAMETRO_PAG_INSS=2100|"
     "ID_PARAMETRO_PAGAMENTO_INSS=71|MODALIDADE_PAGAMENTO=88",
     kHSBC},
    {237, "CNAB 500", "DBComboBox1", "INSTRUCAO=PAGAR|TIPO_DOCUMENTO=|CAMPO_LIVRE=|CODIGO_BANCO_FORNECEDOR=341",
     kPagFor},
    {409, nullptr, "dbFormaLancamentoUnb",
     "CODIGO_BANCO_FORNECEDOR=341|TIPO_CONTRIBUINTE=1|ID_CONTRIBUINTE=9|FINALIDADE_DOC=|CODIGO_COMPENSACAO=|"
     "CODIGO_RECEITA_TRIBUTO=",
     kUnibanco},
    {745, nullptr, "dbFormaLancamentoCtb", "CODIGO_FILIAL=010|FINALIDADE_DOC=20|CODIGO_COMPENSACAO=700", kCitibank},
};

using Formas = test::ModalidadeTest;

TEST_F(Formas, EveryPositionOfEveryListGivesItsCodeAndExtras)
{
    abreTitulo(1);
    for (const Lista& l : kListas) {
        SCOPED_TRACE(l.combo);
        novaLinha([&] {
            abreBanco(l.banco, l.leiaute);
            auto* combo = c<QComboBox>(l.combo);
            // Makes the tables complete: an item added to the combo without an Entrada fails here,
            // even though the loop below would never choose it.
            EXPECT_EQ(combo->count(), int(l.entradas.size()));
            // The entries of one list run one after the other on the same row, so a field that
            // antes does not name keeps whatever the earlier choices left in it.
            for (const Entrada& e : l.entradas) {
                SCOPED_TRACE(e.posicao);
                // Comes before each choice, so that an emptied field was emptied by this entry and
                // not by the one before. At Brasil's position 4, for example, TIPO_CONTRIBUINTE is
                // 1 again although position 3 had just cleared it.
                define(QString::fromUtf8(l.antes));
                escolhe(l.combo, e.posicao);
                if (e.codigo)
                    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").asString(), QLatin1String(e.codigo));
                // The checks hold accented titles, such as the one for Crédito em Conta Corrente,
                // and so must be read as UTF-8. The codes above are plain ASCII, for which Latin-1
                // is enough.
                confere(QString::fromUtf8(e.espera));
                test::salvaTela(editor, QStringLiteral("formas_") + QLatin1String(l.combo));
            }
        });
    }
}

// These lists are chosen by code and not by position, so the order in which the database returns
// their rows does not matter. Besides the code, the text of the entry must land in
// DESCRICAO_MODALIDADE.
TEST_F(Formas, ListsOfTheDatabaseStoreTheCodeAndCopyTheirText)
{
    abreTitulo(1);
    const struct {
        int banco;
        const char* combo;
        const char* codigo;
        const char* descricao;
    } casos[] = {
        {41, "cmbBanrisulModalidade", "45", "Transferências via PIX"},
        {422, "cmbSafraModalidade", "CAB", "Cobrança Safra"},
        {637, "cmbSofisaModalidade", "30", "Liquidação de Títulos do Próprio Banco"},
        {756, "DBLkC_ModalidadeSicoob", "11", "Pagamento de Contas e Tributos com Código de Barras"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.combo);
        novaLinha([&] {
            // Setting the field types nothing, so MostraTabBanco is called next to bring up the
            // bank's tab before its list is used.
            campo("CODIGO_BANCO_MODALIDADE").setAsInteger(caso.banco);
            editor->MostraTabBanco();
            escolheCodigo(caso.combo, caso.codigo);
            EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").asString(), QLatin1String(caso.codigo));
            EXPECT_EQ(campo("DESCRICAO_MODALIDADE").asString(), QString::fromUtf8(caso.descricao));
        });
    }
    // Safra lists code and description side by side.
    EXPECT_EQ(c<DBLookupComboBox>("cmbSafraModalidade")->model()->columnCount(), 2);
}

TEST_F(Formas, TheBradescoAndHsbcListsIgnoreTheKeyboard)
{
    abreTitulo(1);
    // Both tuples must have the same type for the braced list to compile, which is why HSBC passes
    // an empty layout and not nullptr.
    for (const auto& [banco, leiaute, lista] : {std::tuple{237, "CNAB 500", "DBComboBox1"},
                                               std::tuple{399, "", "DBComboBox2"}}) {
        novaLinha([&] {
            abreBanco(banco, leiaute);
            auto* combo = c<QComboBox>(lista);
            combo->setFocus();
            // Both the stored code and the index are noted before the keys are sent: the list
            // could move without storing, or store without moving, and either would be wrong.
            const QString antes = campo("MODALIDADE_PAGAMENTO").asString();
            const int indice = combo->currentIndex();
            // In a plain QComboBox the arrows and End move the selection, and a letter jumps to an
            // item that begins with it.
            for (Qt::Key k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_T})
                QTest::keyClick(combo, k);
            EXPECT_EQ(combo->currentIndex(), indice) << lista;
            EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").asString(), antes) << lista;
        });
    }
}

TEST_F(Formas, SantanderTellsOfItsOwnAccountsAndOfTheTitlesObservation)
{
    // Written before the title is opened, so that the title already has its observation when the
    // modality is chosen.
    executa(QStringLiteral("update skorv_fin.titulo_pagar set observacao_pagfor = 'Pagar antes das 10h' "
                           "where sequencial_titulo_pagar = 1"));
    abreTitulo(1);
    novaLinha([&] {
        abreBanco(33, nullptr);
        // Any bank but 33 would do: position 0 needs an account at Santander, and the difference
        // is what raises the message.
        campo("CODIGO_BANCO_FORNECEDOR").setAsInteger(237);
        script->clear();
        escolhe("dbFormaLancamentoSantander", 0);
        // Exactly one message, although the title has an observation: position 0 raises only the
        // one about the account.
        ASSERT_EQ(script->requests().size(), 1);
        EXPECT_EQ(script->requests()[0].caption, QStringLiteral(".:: Somente Transferência Bancária ::."));
        EXPECT_EQ(script->requests()[0].text,
                  QStringLiteral("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para "
                                 "efetuar o pagamento!!"));
        EXPECT_EQ(script->requests()[0].icon, MessageIcon::Information);
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").asInteger(), 33);
        script->clear();
        // The same position again. The first choice changed the supplier's bank from 237 to 33, so
        // there is nothing left to tell.
        escolhe("dbFormaLancamentoSantander", 0);
        EXPECT_TRUE(script->requests().isEmpty()) << "the bank is already 33";
        escolhe("dbFormaLancamentoSantander", 1);
        EXPECT_TRUE(script->requests().isEmpty()) << "DOC/TED may carry the observation";
        // Position 4 stores code 11, which cannot carry the observation. The message only warns:
        // the new code is kept, as checked below.
        escolhe("dbFormaLancamentoSantander", 4);
        ASSERT_EQ(script->requests().size(), 1);
        EXPECT_EQ(script->requests()[0].text,
                  QStringLiteral("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não "
                                 "permite o envio.\r\nPor Favor verificar."));
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").asString(), QStringLiteral("11")) << "the change stands";
    });
}

// On a new row, position 11 of this list gives 98, 6106 and 0, as kBrasil shows. The saved row
// starts with 20, 1234 and 77 in the same fields and must keep them; only the code changes, from
// 01 to 18.
TEST_F(Formas, AChangedRowKeepsWhatOnlyANewRowGets)
{
    linhaGravada(701, QStringLiteral("1"), QStringLiteral("01"));
    executa(QStringLiteral("update skorv_fin.titulo_pagar_modalidade set finalidade_doc = '20', codigo_receita_tributo "
                           "= '1234', valor_receita_bruta_acumulada = 77 where id_titulo_pagar_modalidade = 701"));
    abreTitulo(1);
    alteraLinha(701, [&] {
        escolhe("dbFormaLancamento", 11);
        confere(QStringLiteral("F:MODALIDADE_PAGAMENTO=18|F:FINALIDADE_DOC=20|F:CODIGO_RECEITA_TRIBUTO=1234|"
                               "F:VALOR_RECEITA_BRUTA_ACUMULADA=77"));
    });
}

// Three choices on one row, each starting from what the last one left. The given key passes the
// first transfer, the QR code entry drops it, and the second transfer finds no key and fills in
// the default of type 02, so the given key does not come back.
TEST_F(Formas, APixTransferKeepsAKeyGivenAndTheQrCodeDropsIt)
{
    abreTitulo(1);
    novaLinha([&] {
        abreBanco(341, nullptr);
        campo("CHAVE_PIX").setAsString(QStringLiteral("+5511999990000"));
        campo("TIPO_CHAVE").setAsString(QStringLiteral("01"));
        escolhe("dbFormaLancamentoItau", 21);
        confere(QStringLiteral("F:CHAVE_PIX=+5511999990000|F:TIPO_CHAVE=01"));
        escolhe("dbFormaLancamentoItau", 22);
        // The memo that the form of launching does not use is disabled, and the two swap roles
        // when the transfer is chosen again.
        confere(QStringLiteral("F:CHAVE_PIX=|F:TIPO_CHAVE=|D:memoChave|E:memoQRCode"));
        escolhe("dbFormaLancamentoItau", 21);
        confere(QStringLiteral("F:CHAVE_PIX=financeiro@acao.com.br|F:TIPO_CHAVE=02|E:memoChave|D:memoQRCode"));
    });
}

} // namespace
