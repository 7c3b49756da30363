// Citibank (paying bank 745): its own layout with three-digit modality codes, a
// credit page with the branch of cashier's cheques, and a collection page.

#include "modalities/Abas.h"
#include "modalities/TabelaAba.h"

namespace skorv::modalidades {
namespace {

using namespace tabela;
using ui::Event;

// Parents are named by string and stand above their children; PageControl1 alone comes from
// outside the table. Cells read row, then column, and Fim holds one past the last row used:
// TabCreditoCCCtb fills rows 0 to 3 and ends with 4. Both pages edit CODIGO_BANCO_FORNECEDOR,
// through dbeCodBancoFornCtb and dbtCodBancoFornCtb, so a bank typed on one page is the bank of
// the other. rgTipoLayoutCtb and edtCodBarCtb name no column.
constexpr Control kControles[] = {
    Pagina("TabCitibank", "PageControl1", "CitiBank"),
    Painel("pnlTopoCtb", "TabCitibank"),
    Rotulo("pnlTopoCtb", "Forma de Lançamento", 0, 0),
    {.name = "dbFormaLancamentoCtb", .cls = "TDBComboBox", .parent = "pnlTopoCtb", .field = "DESCRICAO_MODALIDADE", .at = {.width = 420}, .cell = {0, 1}},
    Rotulo("pnlTopoCtb", "Valor", 0, 2),
    Edita("DBEdit36", "pnlTopoCtb", "VALOR", 0, 3, 110),
    Sobra("pnlTopoCtb", 4),
    Painel("pnlFavorecidoCtb", "TabCitibank"),
    Rotulo("pnlFavorecidoCtb", "Favorecido", 0, 0),
    Edita("DBEdit37", "pnlFavorecidoCtb", "RAZAO_SOCIAL_FAVORECIDO", 0, 1, 380, 0, true),
    PainelCelula("pnlDadosFavorecidoCtb", "pnlFavorecidoCtb", 0, 2),
    {.name = "rgTipoPessoaCtb", .cls = "TDBRadioGroup", .parent = "pnlDadosFavorecidoCtb", .field = "TIPO_PESSOA_FAVORECIDO", .at = {.width = 170, .height = 40}, .cell = {0, 0}, .items = {{"Física", "F"}, {"Jurídica", "J"}}, .columns = 2},
    Rotulo("pnlDadosFavorecidoCtb", "CNPJ/CPF", 0, 1),
    Edita("DBEdit39", "pnlDadosFavorecidoCtb", "CNPJ_CPF_FAVORECIDO", 0, 2, 140),
    Sobra("pnlFavorecidoCtb", 3),
    Paginas("pgFormaLancCtb", "TabCitibank"),

    // Credit to an account and cashier's cheque.
    Pagina("TabCreditoCCCtb", "pgFormaLancCtb", "Crédito em Conta Corrente", Layout::Grid),
    Rotulo("TabCreditoCCCtb", "Banco do Fornecedor", 0, 0),
    Edita("dbeCodBancoFornCtb", "TabCreditoCCCtb", "CODIGO_BANCO_FORNECEDOR", 0, 1, 60),
    Botao("psqBancoCtb1", "TabCreditoCCCtb", "...", "Pesquisa Banco", 0, 2),
    Texto("DBText12", "TabCreditoCCCtb", "BANCO_CREDITO", 0, 3, 260),
    Rotulo("TabCreditoCCCtb", "Agência do Fornecedor", 1, 0),
    Edita("DBEdit61", "TabCreditoCCCtb", "CODIGO_AGENCIA_FORNECEDOR", 1, 1, 80),
    Rotulo("TabCreditoCCCtb", "Dígito", 1, 2),
    Edita("DBEdit67", "TabCreditoCCCtb", "DIGITO_AGENCIA_FORNECEDOR", 1, 3, 30),
    Rotulo("TabCreditoCCCtb", "C/C Fornecedor", 2, 0),
    Edita("DBEdit66", "TabCreditoCCCtb", "CONTA_CORRENTE_FORNECEDOR", 2, 1, 110),
    Rotulo("TabCreditoCCCtb", "Dígito", 2, 2),
    Edita("DBEdit68", "TabCreditoCCCtb", "DIGITO_CONTA_FORNECEDOR", 2, 3, 30),
    PainelCelula("pnlFilialCCCtb", "TabCreditoCCCtb", 3, 0, 4),
    Rotulo("pnlFilialCCCtb", "Código Filial", 0, 0),
    Edita("dbeFilialCitiBank", "pnlFilialCCCtb", "CODIGO_FILIAL", 0, 1, 50, 3),
    Botao("psqFilialCitiBank", "pnlFilialCCCtb", "...", "Pesquisa Filial", 0, 2),
    Nome("lblFilialCitiBank", "pnlFilialCCCtb", 0, 3, 220),
    Sobra("pnlFilialCCCtb", 4),
    Sobra("TabCreditoCCCtb", 4),
    Fim("TabCreditoCCCtb", 4),

    // Boletos in collection.
    Pagina("TabDupBancariaCtb", "pgFormaLancCtb", "Liquidação de Títulos em Carteira de Cobrança", Layout::Grid),
    Rotulo("TabDupBancariaCtb", "Banco", 0, 0),
    Edita("dbtCodBancoFornCtb", "TabDupBancariaCtb", "CODIGO_BANCO_FORNECEDOR", 0, 1, 60),
    Botao("psqBancoCtb", "TabDupBancariaCtb", "...", "Pesquisa Banco", 0, 2),
    Botao("SpeedButton19", "TabDupBancariaCtb", "+", "Cadastrar Bancos", 0, 3),
    Nome("lblBancoFornCtb", "TabDupBancariaCtb", 0, 4, 260),
    Rotulo("TabDupBancariaCtb", "Tipo Código Barra", 1, 0),
    Edita("dbtTipoCodBarCtb", "TabDupBancariaCtb", "ID_TIPO_CODBAR", 1, 1, 60),
    Botao("psqTipoCodBarCtb", "TabDupBancariaCtb", "...", "Pesquisa Tipo Código de Barra", 1, 2),
    Nome("lblTipoCodBarCtb", "TabDupBancariaCtb", 1, 4, 260),
    {.name = "rgTipoLayoutCtb", .cls = "TRadioGroup", .parent = "TabDupBancariaCtb", .caption = " Tipo Lay-Out ", .at = {.height = 44}, .cell = {2, 0, 1, 5}, .items = {{"Código de Barra"}, {"Linha Digitável"}}, .columns = 2},
    Nome("lblCodBarCtb", "TabDupBancariaCtb", 3, 0, 0, "Código de Barra"),
    Livre("edtCodBarCtb", "TabDupBancariaCtb", 3, 1, 380, 47, 4),
    Botao("SpeedButton20", "TabDupBancariaCtb", "x", "Apagar", 3, 5),
    Grade("dbCtrlGrdCtb", "TabDupBancariaCtb", 4, 0, 6),
    DescricaoGrade("DBTextCampoCtb", "dbCtrlGrdCtb"),
    ValorGrade("dbeCampoBoletouCtb", "dbCtrlGrdCtb"),
    Led("ComLed6", "TabDupBancariaCtb", 5, 0),
    Nome("lblCodBarraCtb", "TabDupBancariaCtb", 5, 1, 200, "Leitor CodBar"),
    Sobra("TabDupBancariaCtb", 6),
    Fim("TabDupBancariaCtb", 6),
};

// The names are plain strings that must match kControles; a misspelt one still compiles. F3 and
// search rows are paired both ways: F3 in dbeCodBancoFornCtb names psqBancoCtb1, whose click row
// names dbeCodBancoFornCtb back. psqBancoCtb1 serves the credit page and psqBancoCtb the
// collection page, so swapping them would tie a search to the other page's field.
constexpr Ligacao kLigacoes[] = {
    {"dbFormaLancamentoCtb", Event::Change, "dbFormaLancamentoCtbChange", Familia::FormaLancamento},
    {"dbeCodBancoFornCtb", Event::Exit, "dbeCodBancoFornCtbExit", Familia::BancoCredito, nullptr, "simples"},
    {"dbeCodBancoFornCtb", Event::KeyDown, "dbeCodBancoFornCtbKeyDown", Familia::TeclaF3, "psqBancoCtb1"},
    {"psqBancoCtb1", Event::Click, "psqBancoCtb1Click", Familia::PesquisaBanco, "dbeCodBancoFornCtb"},
    {"psqFilialCitiBank", Event::Click, "psqFilialCitiBankClick", Familia::PesquisaFilial},
    {"dbeFilialCitiBank", Event::KeyDown, "dbeFilialCitiBankKeyDown", Familia::TeclaF3, "psqFilialCitiBank"},
    {"dbeFilialCitiBank", Event::Exit, "dbeFilialCitiBankExit", Familia::FilialSaida},
    {"dbtCodBancoFornCtb", Event::Exit, "dbtCodBancoFornCtbExit", Familia::BancoBoleto},
    {"dbtCodBancoFornCtb", Event::KeyDown, "dbtCodBancoFornCtbKeyDown", Familia::TeclaF3, "psqBancoCtb", "habilitado"},
    {"psqBancoCtb", Event::Click, "psqBancoCtbClick", Familia::PesquisaBanco, "dbtCodBancoFornCtb"},
    {"SpeedButton19", Event::Click, "cadBancoClick", Familia::Cadastro},
    {"dbtTipoCodBarCtb", Event::Exit, "dbtTipoCodBarCtbExit", Familia::TipoCodBar},
    {"dbtTipoCodBarCtb", Event::KeyDown, "dbtTipoCodBarCtbKeyDown", Familia::TeclaF3, "psqTipoCodBarCtb", "botaoHabilitado"},
    {"psqTipoCodBarCtb", Event::Click, "psqTipoCodBarCtbClick", Familia::PesquisaTipoCodBar},
    {"edtCodBarCtb", Event::Exit, "edtCodBarCtbExit", Familia::CodBar},
    {"edtCodBarCtb", Event::KeyDown, "edtCodBarCtbKeyDown", Familia::CodBarEnter},
    {"SpeedButton20", Event::Click, "SpeedButton20Click", Familia::CodBarLimpa},
    {"rgTipoLayoutCtb", Event::Click, "rgTipoLayoutCtbClick", Familia::TipoLayout},
    {"dbeCampoBoletouCtb", Event::Exit, "dbeCampoBoletouCtbExit", Familia::CampoGrade},
    {"ComLed6", Event::Change, "ComLed6Change", Familia::Led, "lblCodBarraCtb"},
};

// The codes in a row are separated by spaces and choose its page: 083 is in the first row, so it
// gets TabCreditoCCCtb, while 081 gets TabDupBancariaCtb and the Recarrega step. Each code of
// kFormas stands in one row here; a new form needs its code added to one of them.
constexpr Regra kRegras[] = {
    {.codigos = "071 072 073 083", .pagina = "TabCreditoCCCtb", .favorecido = 1, .pessoa = 1},
    {.codigos = "081", .pagina = "TabDupBancariaCtb", .favorecido = 1, .pessoa = 1, .passos = {Recarrega()}},
};

// The two panel names are what the favorecido and pessoa marks in kRegras refer to. The branch
// panel is tied to 073, the cashier's cheque. The Sai step names the credit page as its condition,
// and it relies on the Exit row that dbeFilialCitiBank has in kLigacoes.
constexpr RegrasBanco kRegrasBanco = {
    .favorecido = "pnlFavorecidoCtb",
    .pessoa = "pnlDadosFavorecidoCtb",
    .regras = kRegras,
    .depois = {Mostra("pnlFilialCCCtb").Para("073"), Sai("dbeFilialCitiBank").Se("@TabCreditoCCCtb")},
};

// Each form but 073 clears CODIGO_FILIAL, because the branch belongs to the cashier's cheque
// alone: going from 073 to 071 must not leave the cheque's branch in a DOC payment. The combo is
// bound to DESCRICAO_MODALIDADE, so these texts also belong to stored data; check existing records
// before rewording one.
constexpr Forma kFormas[] = {
    {"DOC COMPE", "071", {Limpa("CODIGO_FILIAL")}},
    {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072", {Limpa("CODIGO_FILIAL")}},
    {"Cheque administrativo", "073"},
    {"Pagamento de título bancário (Ficha de Compensação)", "081", {Limpa("CODIGO_FILIAL")}},
    {"TED (novo)", "083", {Limpa("CODIGO_FILIAL")}},
};

// One Limpa takes several columns separated by spaces. These columns have no control on this tab,
// so a value left in them would go unnoticed by the user. F is the stored value of "Física" in
// rgTipoPessoaCtb; that step carries the Novo mark, which the clearing does not.
constexpr FormasLancamento kFormasLancamento = {
    .combo = "dbFormaLancamentoCtb",
    .formas = kFormas,
    .antes = {Limpa("CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS FINALIDADE_DOC CODIGO_COMPENSACAO"),
              Campo("TIPO_PESSOA_FAVORECIDO", "F").Novo()},
};

// Ties the boleto handling to the controls of TabDupBancariaCtb. The caption here is lblCodBarCtb,
// beside the bar-code edit, and not the similar lblCodBarraCtb, which is the partner of ComLed6 in
// kLigacoes. The code in verificadas is the one that kRegras sends to this page, so a second
// collection code would have to go in both places.
constexpr PerfilBoleto kBoleto = {
    .banco = "dbtCodBancoFornCtb",
    .nomeBanco = "lblBancoFornCtb",
    .tipo = "dbtTipoCodBarCtb",
    .pesquisaTipo = "psqTipoCodBarCtb",
    .nomeTipo = "lblTipoCodBarCtb",
    .codigo = "edtCodBarCtb",
    .layout = "rgTipoLayoutCtb",
    .legenda = "lblCodBarCtb",
    .verificadas = "081",
    .apara = true,
};

} // namespace

// Joins the tables above into the one definition visible outside this file; the unnamed namespace
// lets other tabs reuse names such as kControles. The addresses taken here stay valid because the
// tables have static storage. The two panels named last repeat those of kRegrasBanco, and
// pnlDadosFavorecidoCtb lies inside pnlFavorecidoCtb, so hiding the outer one hides both.
const DefinicaoAba kAbaCitibank = {
    .banco = 745,
    .aba = "TabCitibank",
    .controles = kControles,
    .ligacoes = kLigacoes,
    .regras = &kRegrasBanco,
    .formas = &kFormasLancamento,
    .boleto = &kBoleto,
    .mostraNome = "pnlFavorecidoCtb",
    .mostraPessoa = "pnlDadosFavorecidoCtb",
};

} // namespace skorv::modalidades
