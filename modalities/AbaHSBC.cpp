// HSBC (paying bank 399): CNAB 240 with a credit page for six forms and a
// boleto page; its list chooses the page itself.

#include "modalities/Abas.h"
#include "modalities/TabelaAba.h"

namespace skorv::modalidades {
namespace {

using namespace tabela;
using ui::Event;

// TabSheet1 uses rows 0 to 5 and ends with Fim 6, so a new last row moves that number too. Label17
// is the one Rotulo given a name, because kFormas hides or shows it together with DBEdit11,
// DBText4 and SpeedButton9; a control added to that line needs the same step in each TabSheet1
// form. Radio items pair a caption with the stored value: choosing TED stores 018 in
// CODIGO_COMPENSACAO. DBEdit6 and DBEdit13 edit the same bank column, one on each page.
constexpr Control kControles[] = {
    Pagina("TabHSBC", "PageControl1", "HSBC"),
    Painel("pnlTopoHSBC", "TabHSBC"),
    Rotulo("pnlTopoHSBC", "Forma de Lançamento", 0, 0),
    {.name = "DBComboBox2", .cls = "TDBComboBox", .parent = "pnlTopoHSBC", .field = "DESCRICAO_MODALIDADE", .at = {.width = 420}, .cell = {0, 1}},
    Rotulo("pnlTopoHSBC", "Valor", 0, 2),
    Edita("DBEdit3", "pnlTopoHSBC", "VALOR", 0, 3, 110),
    Rotulo("pnlTopoHSBC", "Favorecido", 1, 0),
    Edita("DBEdit4", "pnlTopoHSBC", "RAZAO_SOCIAL_FAVORECIDO", 1, 1, 380, 0, true),
    Rotulo("pnlTopoHSBC", "CNPJ/CPF", 1, 2),
    Edita("DBEdit5", "pnlTopoHSBC", "CNPJ_CPF_FAVORECIDO", 1, 3, 140),
    {.name = "rgTipoPessoaHSBC", .cls = "TDBRadioGroup", .parent = "pnlTopoHSBC", .field = "TIPO_PESSOA_FAVORECIDO", .at = {.width = 170, .height = 40}, .cell = {1, 4}, .items = {{"Física", "F"}, {"Jurídica", "J"}}, .columns = 2},
    Sobra("pnlTopoHSBC", 5),
    Paginas("PageControl3", "TabHSBC"),

    // Credit to an account, administrative credit, DOC, salary cheque and federal taxes.
    Pagina("TabSheet1", "PageControl3", "Crédito em Conta Corrente", Layout::Grid),
    Rotulo("TabSheet1", "Banco do Fornecedor", 0, 0),
    Edita("DBEdit6", "TabSheet1", "CODIGO_BANCO_FORNECEDOR", 0, 1, 60),
    Botao("SpeedButton8", "TabSheet1", "...", "Pesquisa Banco", 0, 2),
    Texto("DBText3", "TabSheet1", "BANCO_CREDITO", 0, 3, 260),
    Rotulo("TabSheet1", "Agência do Fornecedor", 1, 0),
    Edita("dbAgFornHSBC", "TabSheet1", "CODIGO_AGENCIA_FORNECEDOR", 1, 1, 80),
    Rotulo("TabSheet1", "Dígito", 1, 2),
    Edita("dbDigAgFornHSBC", "TabSheet1", "DIGITO_AGENCIA_FORNECEDOR", 1, 3, 30),
    Rotulo("TabSheet1", "C/C Fornecedor", 2, 0),
    Edita("dbCcFornHSBC", "TabSheet1", "CONTA_CORRENTE_FORNECEDOR", 2, 1, 110),
    Rotulo("TabSheet1", "Dígito", 2, 2),
    Edita("dbDigCcFornHSBC", "TabSheet1", "DIGITO_CONTA_FORNECEDOR", 2, 3, 30),
    {.name = "rgTipoContaHSBC", .cls = "TDBRadioGroup", .parent = "TabSheet1", .caption = "Tipo da Conta", .field = "TIPO_CONTA", .at = {.height = 44}, .cell = {3, 0, 1, 2}, .items = {{"1 - Conta Corrente", "1"}, {"2 - Poupança", "2"}}, .columns = 2},
    {.name = "rgCamaraCompensacaoHSBC", .cls = "TDBRadioGroup", .parent = "TabSheet1", .caption = "Câmara de Compensação", .field = "CODIGO_COMPENSACAO", .at = {.height = 44}, .cell = {3, 2, 1, 3}, .items = {{"DOC", "700"}, {"TED", "018"}}, .columns = 2},
    {.name = "rgTipoServicoHSBC", .cls = "TDBRadioGroup", .parent = "TabSheet1", .caption = "Tipo do Serviço / Tipo do Pagamento", .field = "FINALIDADE_DOC", .cell = {4, 0, 1, 5}, .items = {{"Pagamento de Dividendos", "10"}, {"Pagamento de Fornecedores", "20"}, {"Paramento de Tributos de Impostos", "22"}, {"Pagamento de Empréstimos", "34"}, {"Pagamento de Comissões", "36"}, {"Pagamento de Lojistas ", "40"}, {"Pagamento Despesas Viajante em Trânsito", "60"}, {"Pag. Adiantamento/Acerto despesa de Viagens", "61"}, {"Reembolso de Despesas", "62"}, {"Reembolso Autorizado", "70"}, {"Pagamento de Benefícios (Complementação Aposentaria/Pensão)", "90"}, {"Pagamento Assistência Médica/Odontológica", "91"}, {"Pagamento PIS/PASEP", "92"}, {"Pagamento da Guia da Previdência Social", "95"}, {"Pagamento Salário", "30"}, {"Pagamento Adiantamento Salário", "31"}, {"Pagamento Décimo Terceiro", "32"}, {"Pagamento de Férias", "33"}, {"Pagamento Aposentadoria/Outras", "39"}}, .columns = 3},
    Rotulo("TabSheet1", "Código Pagamento INSS", 5, 0, "Label17"),
    Edita("DBEdit11", "TabSheet1", "CODIGO_PARAMETRO_PAG_INSS", 5, 1, 80),
    Botao("SpeedButton9", "TabSheet1", "...", "Pesquisa Código de Pagamento", 5, 2),
    Texto("DBText4", "TabSheet1", "DESCRICAO_PARAMETRO_PAG_INSS", 5, 3, 420),
    Sobra("TabSheet1", 4),
    Fim("TabSheet1", 6),

    // Boletos of HSBC or of other banks.
    Pagina("TabSheet2", "PageControl3", "Liquidação de Títulos em Carteira de Cobrança no HSBC", Layout::Grid),
    Rotulo("TabSheet2", "Banco", 0, 0),
    Edita("DBEdit13", "TabSheet2", "CODIGO_BANCO_FORNECEDOR", 0, 1, 60),
    Botao("SpeedButton10", "TabSheet2", "...", "Pesquisa Banco", 0, 2),
    Botao("SpeedButton11", "TabSheet2", "+", "Cadastrar Bancos", 0, 3),
    Nome("Label21", "TabSheet2", 0, 4, 260),
    Rotulo("TabSheet2", "Tipo Código Barra", 1, 0),
    Edita("dbtTipoCodBarHSBC", "TabSheet2", "ID_TIPO_CODBAR", 1, 1, 60),
    Botao("psqTipoCodBarHSBC", "TabSheet2", "...", "Pesquisa Tipo Código de Barra", 1, 2),
    Nome("lblTipoCodBarHSBC", "TabSheet2", 1, 4, 260),
    {.name = "rgTipoLayoutHSBC", .cls = "TRadioGroup", .parent = "TabSheet2", .caption = " Tipo Lay-Out ", .at = {.height = 44}, .cell = {2, 0, 1, 5}, .items = {{"Código de Barra"}, {"Linha Digitável"}}, .columns = 2},
    Nome("Label20", "TabSheet2", 3, 0, 0, "Código de Barra"),
    Livre("edtCodBarHSBC", "TabSheet2", 3, 1, 380, 47, 4),
    Botao("SpeedButton12", "TabSheet2", "x", "Apagar", 3, 5),
    Grade("DBCtrlGrid2", "TabSheet2", 4, 0, 6),
    DescricaoGrade("DBTextCampoHSBC", "DBCtrlGrid2"),
    ValorGrade("dbeCampoBoletoHSBC", "DBCtrlGrid2"),
    Led("ComLed2", "TabSheet2", 5, 0),
    Nome("lblCodBarHSBC", "TabSheet2", 5, 1, 200, "Leitor CodBar"),
    Sobra("TabSheet2", 6),
    Fim("TabSheet2", 6),
};

// A row gives the control, the event, the handler's name and its family, then an optional partner
// control and variant word; nullptr holds the partner's place when there is a variant but no
// partner. F3 in DBEdit6 names SpeedButton8, and the click row of SpeedButton8 names DBEdit6 back,
// so both rows change together. The Exit rows of DBEdit6 and DBEdit13 also matter to kFormas,
// whose Sai steps name these controls: form 01 lists the 399 default first and Sai after it, so
// that the exit handling meets the bank already filled in.
constexpr Ligacao kLigacoes[] = {
    {"DBComboBox2", Event::Change, "DBComboBox2Change", Familia::FormaLancamento},
    {"DBComboBox2", Event::KeyDown, "DBComboBox2KeyDown", Familia::IgnoraTecla},
    {"DBComboBox2", Event::KeyPress, "DBComboBox2KeyPress", Familia::IgnoraTecla},
    {"DBEdit4", Event::Exit, "DBEdit4Exit", Familia::PessoaFisica},
    {"DBEdit5", Event::Exit, "DBEdit5Exit", Familia::FinalidadePadrao},
    {"rgTipoContaHSBC", Event::Exit, "rgTipoContaHSBCExit", Familia::FinalidadePadrao},
    {"DBEdit6", Event::Exit, "DBEdit6Exit", Familia::BancoCredito, nullptr, "quieto"},
    {"DBEdit6", Event::KeyDown, "DBEdit6KeyDown", Familia::TeclaF3, "SpeedButton8"},
    {"SpeedButton8", Event::Click, "SpeedButton8Click", Familia::PesquisaBanco, "DBEdit6"},
    {"DBEdit11", Event::Exit, "DBEdit11Exit", Familia::Inss, nullptr, "quieto"},
    {"DBEdit11", Event::KeyDown, "DBEdit11KeyDown", Familia::TeclaF3, "SpeedButton9"},
    {"SpeedButton9", Event::Click, "SpeedButton9Click", Familia::PesquisaInss, "DBEdit11"},
    {"DBEdit13", Event::Exit, "DBEdit13Exit", Familia::BancoBoleto},
    {"DBEdit13", Event::KeyDown, "DBEdit13KeyDown", Familia::TeclaF3, "SpeedButton10"},
    {"SpeedButton10", Event::Click, "SpeedButton10Click", Familia::PesquisaBanco, "DBEdit13"},
    {"SpeedButton11", Event::Click, "SpeedButton11Click", Familia::Cadastro, nullptr, "aplicacao"},
    {"dbtTipoCodBarHSBC", Event::Exit, "dbtTipoCodBarHSBCExit", Familia::TipoCodBar},
    {"dbtTipoCodBarHSBC", Event::KeyDown, "dbtTipoCodBarHSBCKeyDown", Familia::TeclaF3, "psqTipoCodBarHSBC", "botaoHabilitado"},
    {"psqTipoCodBarHSBC", Event::Click, "psqTipoCodBarHSBCClick", Familia::PesquisaTipoCodBar},
    {"edtCodBarHSBC", Event::Exit, "edtCodBarHSBCExit", Familia::CodBar},
    {"edtCodBarHSBC", Event::KeyDown, "edtCodBarHSBCKeyDown", Familia::CodBarEnter},
    {"SpeedButton12", Event::Click, "SpeedButton12Click", Familia::CodBarLimpa},
    {"rgTipoLayoutHSBC", Event::Click, "rgTipoLayoutHSBCClick", Familia::TipoLayout},
    {"dbeCampoBoletoHSBC", Event::Exit, "dbeCampoBoletoHSBCExit", Familia::CampoGrade},
    {"ComLed2", Event::Change, "ComLed2Change", Familia::Led, "lblCodBarHSBC"},
};

// HSBC's list chooses its page itself and sets the fields' states; the
// editor's show step applies the same display for the stored code. Paying
// bank 399 is the default bank of the forms that credit or settle at HSBC.
constexpr Forma kFormas[] = {
    {"Crédito Conta Corrente", "01",
     {Legenda("TabSheet1", "Crédito em Conta Corrente"), Campo("TIPO_CONTA", "1").Novo(), Editavel("rgTipoServicoHSBC"),
      CampoVazio("CODIGO_BANCO_FORNECEDOR", "399"), Sai("DBEdit6"), Editavel("dbAgFornHSBC"),
      Editavel("dbDigAgFornHSBC"), Editavel("dbCcFornHSBC"), Editavel("dbDigCcFornHSBC"),
      Limpa("CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS"), Esconde("Label17"), Esconde("DBEdit11"),
      Esconde("DBText4"), Esconde("SpeedButton9"), Editavel("DBEdit3")},
     "TabSheet1"},
    {"Crédito Administrativo", "02",
     {Legenda("TabSheet1", "Crédito Administrativo"), Editavel("rgTipoServicoHSBC"),
      CampoVazio("CODIGO_BANCO_FORNECEDOR", "399"), Sai("DBEdit6"), Editavel("dbAgFornHSBC"),
      Editavel("dbDigAgFornHSBC"), SoLeitura("dbCcFornHSBC"), SoLeitura("dbDigCcFornHSBC"),
      Limpa("CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS"), Esconde("Label17"), Esconde("DBEdit11"),
      Esconde("DBText4"), Esconde("SpeedButton9"), Editavel("DBEdit3").Em(Momento::Exibe)},
     "TabSheet1"},
    {"DOC - Documento de Crédito", "03",
     {Legenda("TabSheet1", "DOC - Documento de Ordem de Crédito"), Editavel("rgTipoServicoHSBC"),
      Editavel("dbAgFornHSBC"), Editavel("dbDigAgFornHSBC"), Editavel("dbCcFornHSBC"), Editavel("dbDigCcFornHSBC"),
      Limpa("CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS"), Esconde("Label17"), Esconde("DBEdit11"),
      Esconde("DBText4"), Esconde("SpeedButton9"), Editavel("DBEdit3")},
     "TabSheet1"},
    {"Crédito em Conta Poupança", "05",
     {Legenda("TabSheet1", "Crédito em Conta Poupança"), Campo("TIPO_CONTA", "2"), Editavel("rgTipoServicoHSBC"),
      CampoVazio("CODIGO_BANCO_FORNECEDOR", "399"), Sai("DBEdit6"), SoLeitura("dbAgFornHSBC"),
      SoLeitura("dbDigAgFornHSBC"), Editavel("dbCcFornHSBC"), Editavel("dbDigCcFornHSBC"),
      Limpa("CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS"), Esconde("Label17"), Esconde("DBEdit11"),
      Esconde("DBText4"), Esconde("SpeedButton9"), Editavel("DBEdit3")},
     "TabSheet1"},
    {"Emissão de Cheque Salário", "07",
     {Legenda("TabSheet1", "Emissão de Cheque Salário"), Editavel("rgTipoServicoHSBC"),
      CampoVazio("CODIGO_BANCO_FORNECEDOR", "399"), Sai("DBEdit6"), SoLeitura("dbAgFornHSBC"),
      SoLeitura("dbDigAgFornHSBC"), SoLeitura("dbCcFornHSBC"), SoLeitura("dbDigCcFornHSBC"),
      Limpa("CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS"), Esconde("Label17"), Esconde("DBEdit11"),
      Esconde("DBText4"), Esconde("SpeedButton9")},
     "TabSheet1"},
    {"Arrecadação de Tributos Federais", "34",
     {Legenda("TabSheet1", "Arrecadação de Tributos Federeais"), Campo("FINALIDADE_DOC", "95"),
      SoLeitura("rgTipoServicoHSBC"), CampoVazio("CODIGO_BANCO_FORNECEDOR", "399"), Sai("DBEdit6"),
      SoLeitura("dbAgFornHSBC"), SoLeitura("dbDigAgFornHSBC"), SoLeitura("dbCcFornHSBC"), SoLeitura("dbDigCcFornHSBC"),
      Mostra("Label17"), Mostra("DBEdit11"), Mostra("DBText4"), Mostra("SpeedButton9")},
     "TabSheet1"},
    {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30",
     {Legenda("TabSheet2", "Liquidação de Títulos em Carteira de Cobrança no HSBC"), Campo("TIPO_CONTA", "1"),
      Campo("FINALIDADE_DOC", "1"), CampoVazio("CODIGO_BANCO_FORNECEDOR", "399"), Sai("DBEdit13"),
      Sai("DBEdit13").Se("CODIGO_BANCO_FORNECEDOR>0").Em(Momento::Exibe)},
     "TabSheet2"},
    {"Liquidação de Títulos em Carteira em outros Bancos", "31",
     {Legenda("TabSheet2", "Liquidação de Títulos em Carteira de Cobrança em outros Bancos").Em(Momento::Troca),
      Legenda("TabSheet2", "Liquidação de Títulos em Carteira em outros Bancos").Em(Momento::Exibe),
      Limpa("CODIGO_BANCO_FORNECEDOR").Se("CODIGO_BANCO_FORNECEDOR=399"), Campo("TIPO_CONTA", "1"),
      Campo("FINALIDADE_DOC", "1"), Sai("DBEdit13").Se("CODIGO_BANCO_FORNECEDOR>0").Em(Momento::Exibe)},
     "TabSheet2"},
    {" ", nullptr},
};

// With no shared antes list, each form has to set its whole display, or the previous form's state
// would remain. The TabSheet1 forms therefore all set the four agency and account fields,
// rgTipoServicoHSBC and the INSS line. Going from 34 to 05, for example, unlocks the account and
// its digit, keeps the agency read-only, makes the service group editable again and hides the INSS
// controls that 34 had shown. The last entry of kFormas is a blank text with a null code, so code
// that walks the list must not treat the code as a string before testing it.
constexpr FormasLancamento kFormasLancamento = {
    .combo = "DBComboBox2",
    .formas = kFormas,
    .ajusta = false,
};

// The controls are those of TabSheet2, which forms 30 and 31 share, but verificadas holds 31
// alone. The two forms also treat the bank in opposite ways: 30 uses 399 as its default, while 31
// clears the bank if it is 399, so changing from 30 to 31 drops the default, and a bank such as
// 237 would stay. The caption is Label20, beside the bar-code edit; lblCodBarHSBC is the reader's
// caption and the partner of ComLed2. Members not named here, such as apara, keep their defaults.
constexpr PerfilBoleto kBoleto = {
    .banco = "DBEdit13",
    .nomeBanco = "Label21",
    .tipo = "dbtTipoCodBarHSBC",
    .pesquisaTipo = "psqTipoCodBarHSBC",
    .nomeTipo = "lblTipoCodBarHSBC",
    .codigo = "edtCodBarHSBC",
    .layout = "rgTipoLayoutHSBC",
    .legenda = "Label20",
    .verificadas = "31",
};

} // namespace

// There is no regras entry: the page comes from the last value of each kFormas row, TabSheet1 or
// TabSheet2, so a new form needs its page there and, if its boleto is to be verified, its code in
// verificadas. Both display names are the whole tab because the payee's name, document and person
// type share pnlTopoHSBC with the form list and the amount; hiding that panel would take those
// away too. The definition holds the addresses of kFormasLancamento and kBoleto, which must keep
// static storage.
const DefinicaoAba kAbaHSBC = {
    .banco = 399,
    .aba = "TabHSBC",
    .controles = kControles,
    .ligacoes = kLigacoes,
    .formas = &kFormasLancamento,
    .boleto = &kBoleto,
    .mostraNome = "TabHSBC",
    .mostraPessoa = "TabHSBC",
};

} // namespace skorv::modalidades
