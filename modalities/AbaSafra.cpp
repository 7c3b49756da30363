// Safra (paying bank 422): its own 400-byte layout, mnemonic modality codes
// from the database, a credit page and a collection page.

#include "modalities/Abas.h"
#include "modalities/TabelaAba.h"

namespace skorv::modalidades {
namespace {

using namespace tabela;
using ui::Event;

// The form list is a lookup on DS_ModalidadePagFor that stores MODALIDADE_PAGAMENTO, so its
// choices come from data and not from a table here. The order of radio items matters, since
// kRegras selects them by index from 0: in rgSafraTipoDocumento index 5 is "Outros", stored as
// OUT, and in rgpSafraCamaraCompensacao index 1 is TED, stored as 02. The document and occurrence
// groups appear on both pages, bound to the same columns; keep the two copies of each item list
// alike.
constexpr Control kControles[] = {
    Pagina("tabSafra", "PageControl1", "Safra"),
    Painel("pnlTopoSafra", "tabSafra"),
    Rotulo("pnlTopoSafra", "Forma de Lançamento", 0, 0),
    {.name = "cmbSafraModalidade", .cls = "TcxDBLookupComboBox", .parent = "pnlTopoSafra", .field = "MODALIDADE_PAGAMENTO", .at = {.width = 420}, .cell = {0, 1}, .list = {"DS_ModalidadePagFor", "MODALIDADE_PAGAMENTO", "MODALIDADE_PAGAMENTO;DESCRICAO_MODALIDADE", 1}},
    Rotulo("pnlTopoSafra", "Valor", 0, 2),
    Edita("edtSafraValor", "pnlTopoSafra", "VALOR", 0, 3, 110),
    Sobra("pnlTopoSafra", 4),
    Painel("PnlSafraFavorecido", "tabSafra"),
    Rotulo("PnlSafraFavorecido", "Favorecido", 0, 0),
    Edita("edtSafraFavorecido", "PnlSafraFavorecido", "RAZAO_SOCIAL_FAVORECIDO", 0, 1, 380, 0, true),
    {.name = "rgpSafraTipoFavorecido", .cls = "TDBRadioGroup", .parent = "PnlSafraFavorecido", .field = "TIPO_PESSOA_FAVORECIDO", .at = {.width = 170, .height = 40}, .cell = {0, 2}, .items = {{"Física", "F"}, {"Jurídica", "J"}}, .columns = 2},
    Rotulo("PnlSafraFavorecido", "CNPJ/CPF", 0, 3),
    Edita("edtSafraCPF_CNPJ", "PnlSafraFavorecido", "CNPJ_CPF_FAVORECIDO", 0, 4, 140),
    Sobra("PnlSafraFavorecido", 5),
    Paginas("pgcSafraTipoDocumentos", "tabSafra"),

    // Credit to an account, DOC, TED and cashier's cheque.
    Pagina("tabSafraContaCorrente", "pgcSafraTipoDocumentos", "Crédito em Conta Corrente", Layout::Grid),
    PainelCelula("pnlSafraCamaraCompensacao", "tabSafraContaCorrente", 0, 0, 4),
    {.name = "rgpSafraCamaraCompensacao", .cls = "TcxDBRadioGroup", .parent = "pnlSafraCamaraCompensacao", .caption = "Câmara de Compensação", .field = "CODIGO_COMPENSACAO", .at = {.height = 44}, .cell = {0, 0}, .items = {{"DOC", "01"}, {"TED", "02"}, {"CC", "03"}}, .columns = 3},
    Rotulo("tabSafraContaCorrente", "Banco do Fornecedor", 1, 0),
    Edita("edtSafraBancoFornecedor", "tabSafraContaCorrente", "CODIGO_BANCO_FORNECEDOR", 1, 1, 60),
    Botao("btnSafraBancoFornecedor", "tabSafraContaCorrente", "...", "Pesquisa Banco", 1, 2),
    Texto("DBText26", "tabSafraContaCorrente", "BANCO_CREDITO", 1, 3, 260),
    Rotulo("tabSafraContaCorrente", "Agência do Fornecedor", 2, 0),
    Edita("edtSafraAgenciaFornecedor", "tabSafraContaCorrente", "CODIGO_AGENCIA_FORNECEDOR", 2, 1, 80, 5),
    Rotulo("tabSafraContaCorrente", "Dígito", 2, 2),
    Edita("edtSafraDigitoAgenciaFornecedor", "tabSafraContaCorrente", "DIGITO_AGENCIA_FORNECEDOR", 2, 3, 30),
    Rotulo("tabSafraContaCorrente", "Conta Corrente Fornecedor", 3, 0),
    Edita("edtSafraContaCorrenteFornecedor", "tabSafraContaCorrente", "CONTA_CORRENTE_FORNECEDOR", 3, 1, 110),
    Rotulo("tabSafraContaCorrente", "Dígito", 3, 2),
    Edita("edtSafraDigitoContaCorrenteFornecedor", "tabSafraContaCorrente", "DIGITO_CONTA_FORNECEDOR", 3, 3, 30),
    {.name = "rgSafraCodigoOcorrencia", .cls = "TcxDBRadioGroup", .parent = "tabSafraContaCorrente", .caption = "Código Ocorrência", .field = "INDICATIVO_FORMA_PAGAMENTO", .at = {.height = 44}, .cell = {4, 0, 1, 4}, .items = {{"Inclusão", "01"}, {"Alteração", "02"}, {"Exclusão", "03"}, {"Autorização", "04"}, {"Bloqueio", "05"}, {"Desbloqueio", "06"}}, .columns = 6},
    {.name = "rgSafraTipoDocumento", .cls = "TcxDBRadioGroup", .parent = "tabSafraContaCorrente", .caption = "Tipo Documento", .field = "TIPO_DOCUMENTO", .at = {.height = 44}, .cell = {5, 0, 1, 4}, .items = {{"Duplicata", "DUP"}, {"Nota Fiscal", "NF"}, {"Recibo", "REC"}, {"NFF", "NFF"}, {"Bloqueto", "BLQ"}, {"Outros", "OUT"}, {"Nota Promissória", "NP"}}, .columns = 7},
    Sobra("tabSafraContaCorrente", 4),
    Fim("tabSafraContaCorrente", 6),

    // Boletos in collection.
    Pagina("tabSafraTitulo", "pgcSafraTipoDocumentos", "Liquidação de Títulos em Carteira de Cobrança", Layout::Grid),
    Rotulo("tabSafraTitulo", "Banco", 0, 0),
    Edita("edtSafraBancoFornecedorTT", "tabSafraTitulo", "CODIGO_BANCO_FORNECEDOR", 0, 1, 60),
    Botao("btnSafraBancoTT", "tabSafraTitulo", "...", "Pesquisa Banco", 0, 2),
    Botao("btnCadastraBancoSafra", "tabSafraTitulo", "+", "Cadastrar Bancos", 0, 3),
    Nome("LblBancoFornSafra", "tabSafraTitulo", 0, 4, 260),
    Rotulo("tabSafraTitulo", "Tipo Código Barra", 1, 0),
    Edita("edtSafraTipoCodBarraTT", "tabSafraTitulo", "ID_TIPO_CODBAR", 1, 1, 60),
    Botao("btnSafraTipoCodigoBarra", "tabSafraTitulo", "...", "Pesquisa Tipo Código de Barra", 1, 2),
    Nome("LblTipoCodigoBarraSafra", "tabSafraTitulo", 1, 4, 260),
    {.name = "rgpSafraTipoLayout", .cls = "TRadioGroup", .parent = "tabSafraTitulo", .caption = " Tipo Lay-Out ", .at = {.height = 44}, .cell = {2, 0, 1, 5}, .items = {{"Código de Barra"}, {"Linha Digitável"}}, .columns = 2},
    Nome("lblSafraCodBarras", "tabSafraTitulo", 3, 0, 0, "Código de Barra"),
    Livre("edtSafraCodBarraTT", "tabSafraTitulo", 3, 1, 380, 47, 4),
    Botao("btnSafraCodBarraLimpa", "tabSafraTitulo", "x", "Apagar", 3, 5),
    Grade("grdSafraCodigoBarras", "tabSafraTitulo", 4, 0, 6),
    DescricaoGrade("DBTextCampoSafra", "grdSafraCodigoBarras"),
    ValorGrade("edtSafraCampoCodBarraTT", "grdSafraCodigoBarras"),
    Led("ComLed14", "tabSafraTitulo", 5, 0),
    Nome("lblSafraLeitorCodBarraDesativado", "tabSafraTitulo", 5, 1, 200, "Leitor CodBar"),
    {.name = "rgSafraTipoDocumentoTT", .cls = "TcxDBRadioGroup", .parent = "tabSafraTitulo", .caption = "Tipo Documento", .field = "TIPO_DOCUMENTO", .at = {.height = 44}, .cell = {6, 0, 1, 6}, .items = {{"Duplicata", "DUP"}, {"Nota Fiscal", "NF"}, {"Recibo", "REC"}, {"NFF", "NFF"}, {"Bloqueto", "BLQ"}, {"Outros", "OUT"}, {"Nota Promissória", "NP"}}, .columns = 7},
    {.name = "rgSafraCodigoOcorrenciaTT", .cls = "TcxDBRadioGroup", .parent = "tabSafraTitulo", .caption = "Código Ocorrência", .field = "INDICATIVO_FORMA_PAGAMENTO", .at = {.height = 44}, .cell = {7, 0, 1, 6}, .items = {{"Inclusão", "01"}, {"Alteração", "02"}, {"Exclusão", "03"}, {"Autorização", "04"}, {"Bloqueio", "05"}, {"Desbloqueio", "06"}}, .columns = 6},
    Sobra("tabSafraTitulo", 6),
    Fim("tabSafraTitulo", 8),
};

// Several handler names do not follow their control, such as DBEdit32Exit on edtSafraFavorecido,
// SpeedButton36Click on btnCadastraBancoSafra and ComLed1Change on ComLed14, so look for a handler
// by this table and not by the control's name. The bank fields of the two pages differ in family:
// edtSafraBancoFornecedor uses BancoCredito with the variant "estrito", edtSafraBancoFornecedorTT
// uses BancoBoleto. Each has its own search button, and the F3 and click rows of a pair name each
// other.
constexpr Ligacao kLigacoes[] = {
    {"cmbSafraModalidade", Event::Change, "cmbSafraModalidadeChange", Familia::FormaLista},
    {"edtSafraFavorecido", Event::Exit, "DBEdit32Exit", Familia::PessoaFisica},
    {"rgpSafraCamaraCompensacao", Event::Click, "rgpBanrisulCamaraCompensacaoClick", Familia::CompensacaoPix},
    {"edtSafraBancoFornecedor", Event::Exit, "edtSafraBancoFornecedorExit", Familia::BancoCredito, nullptr, "estrito"},
    {"edtSafraBancoFornecedor", Event::KeyDown, "edtSafraBancoFornecedorKeyDown", Familia::TeclaF3, "btnSafraBancoFornecedor"},
    {"btnSafraBancoFornecedor", Event::Click, "btnSafraBancoFornecedorClick", Familia::PesquisaBanco, "edtSafraBancoFornecedor"},
    {"edtSafraBancoFornecedorTT", Event::Exit, "edtSafraBancoFornecedorTTExit", Familia::BancoBoleto},
    {"edtSafraBancoFornecedorTT", Event::KeyDown, "edtSafraBancoFornecedorTTKeyDown", Familia::TeclaF3, "btnSafraBancoTT"},
    {"btnSafraBancoTT", Event::Click, "btnSafraBancoTTClick", Familia::PesquisaBanco, "edtSafraBancoFornecedorTT"},
    {"btnCadastraBancoSafra", Event::Click, "SpeedButton36Click", Familia::Cadastro, nullptr, "aplicacao"},
    {"edtSafraTipoCodBarraTT", Event::Exit, "edtSafraTipoCodBarraTTExit", Familia::TipoCodBar},
    {"edtSafraTipoCodBarraTT", Event::KeyDown, "edtSafraTipoCodBarraTTKeyDown", Familia::TeclaF3, "btnSafraTipoCodigoBarra", "botaoVisivel"},
    {"btnSafraTipoCodigoBarra", Event::Click, "btnSafraTipoCodigoBarraClick", Familia::PesquisaTipoCodBar},
    {"edtSafraCodBarraTT", Event::Exit, "edtSafraCodBarraTTExit", Familia::CodBar},
    {"edtSafraCodBarraTT", Event::KeyDown, "edtSafraCodBarraTTKeyDown", Familia::CodBarEnter},
    {"btnSafraCodBarraLimpa", Event::Click, "btnSafraCodBarraLimpaClick", Familia::CodBarLimpa},
    {"rgpSafraTipoLayout", Event::Click, "rgpSafraTipoLayoutClick", Familia::TipoLayout},
    {"edtSafraCampoCodBarraTT", Event::Exit, "dbeCampoBoletoBrdExit", Familia::CampoGrade},
    {"ComLed14", Event::Change, "ComLed1Change", Familia::Led, "lblSafraLeitorCodBarraDesativado"},
};

// Steps without Para or Exceto apply to the whole row. For TED the clearing panel is shown, the
// caption becomes "DOC / TED / Crédito em Conta" and index 1 is selected; for CHQ the panel is
// left out, no clearing item is selected and the caption is "Cheque Administrativo". Both then get
// editable bank and account fields. The document and occurrence selections have no condition for
// the credit codes, while for CAB and COB each is conditional on its own group.
constexpr Regra kRegras[] = {
    {.codigos = "CC DOC TED CHQ", .pagina = "tabSafraContaCorrente",
     .passos = {Mostra("pnlSafraCamaraCompensacao").Exceto("CHQ"),
                Legenda("tabSafraContaCorrente", "DOC / TED / Crédito em Conta").Para("CC DOC TED"),
                Seleciona("rgpSafraCamaraCompensacao", 0).Para("DOC"), Seleciona("rgpSafraCamaraCompensacao", 1).Para("TED"),
                Seleciona("rgpSafraCamaraCompensacao", 2).Para("CC"),
                Desabilita("rgpSafraCamaraCompensacao").Para("CC DOC TED").SoSe(),
                Legenda("tabSafraContaCorrente", "Cheque Administrativo").Para("CHQ"),
                Editavel("edtSafraBancoFornecedor"), Editavel("edtSafraAgenciaFornecedor"),
                Editavel("edtSafraDigitoAgenciaFornecedor"), Editavel("edtSafraContaCorrenteFornecedor"),
                Editavel("edtSafraDigitoContaCorrenteFornecedor"), Habilita("btnSafraBancoFornecedor"),
                Sai("edtSafraBancoFornecedor").Se("CODIGO_BANCO_FORNECEDOR>0"), Seleciona("rgSafraTipoDocumento", 5),
                Seleciona("rgSafraCodigoOcorrencia", 0)}},
    {.codigos = "CAB COB", .pagina = "tabSafraTitulo",
     .passos = {Legenda("tabSafraTitulo", "Liquidação de cobrança"), Recarrega(),
                Sai("edtSafraBancoFornecedorTT").Se("#edtSafraBancoFornecedorTT"),
                Seleciona("rgSafraTipoDocumentoTT", 5).Se("~rgSafraTipoDocumentoTT"),
                Seleciona("rgSafraCodigoOcorrenciaTT", 0).Se("~rgSafraCodigoOcorrenciaTT")}},
};

// The code groups repeat those of kRegras and must change with them. CODIGO_COMPENSACAO is cleared
// for CAB and COB but not for the credit codes, because the credit page's clearing group is bound
// to it and kRegras selects its item; clearing it here would undo that choice. In the same way
// each row forgets what belongs to the other page or to an earlier title: the credit row names the
// bar-code edit, the collection row the two name labels. Lembra stays last, after the clearing.
constexpr Regra kCampos[] = {
    {.codigos = "CC DOC TED CHQ",
     .passos = {Limpa("boleto fgts tributo inss VALOR_DOCUMENTO FINALIDADE_DOC"), EsqueceBoleto("edtSafraCodBarraTT"),
                Lembra()}},
    {.codigos = "CAB COB",
     .passos = {Limpa("CODIGO_COMPENSACAO COMP_TIPO_SERVICO FINALIDADE_TED fgts tributo inss boleto FINALIDADE_DOC"),
                EsqueceTipo("LblBancoFornSafra LblTipoCodigoBarraSafra"), Lembra()}},
};

// The page control and both pages start hidden, so what the user sees afterwards depends on the
// row of kRegras that matches; a code found in no row has no page to show. The field defaults
// agree with the selections made there: 01 is item 0 of the occurrence group and OUT is item 5 of
// the document group, so change them together. A bank of 0 counts as no bank and is cleared, in
// line with the condition CODIGO_BANCO_FORNECEDOR>0 on the credit page's Sai step.
constexpr RegrasBanco kRegrasBanco = {
    .antes = {Esconde("pgcSafraTipoDocumentos"), Esconde("tabSafraContaCorrente"), Esconde("tabSafraTitulo"),
              Mostra("PnlSafraFavorecido"), Limpa("CODIGO_COMPENSACAO TIPO_CHAVE").Novo()},
    .regras = kRegras,
    .camposAntes = {Campo("TIPO_PESSOA_FAVORECIDO", "F"), Campo("TIPO_CONTRIBUINTE", "2"),
                    Limpa("CODIGO_BANCO_FORNECEDOR").Se("CODIGO_BANCO_FORNECEDOR=0"),
                    Campo("INDICATIVO_FORMA_PAGAMENTO", "01"), Campo("TIPO_DOCUMENTO", "OUT")},
    .campos = kCampos,
};

// The controls are those of tabSafraTitulo, and verificadas holds the same codes that kRegras
// sends to that page. exigeBanco and mostraErroNome are switched on here, while the Citibank and
// HSBC profiles leave them at their defaults, so boleto handling cannot be assumed to be the same
// on the three tabs. The caption is lblSafraCodBarras, beside the edit;
// lblSafraLeitorCodBarraDesativado belongs to the reader, ComLed14.
constexpr PerfilBoleto kBoleto = {
    .banco = "edtSafraBancoFornecedorTT",
    .nomeBanco = "LblBancoFornSafra",
    .tipo = "edtSafraTipoCodBarraTT",
    .pesquisaTipo = "btnSafraTipoCodigoBarra",
    .nomeTipo = "LblTipoCodigoBarraSafra",
    .codigo = "edtSafraCodBarraTT",
    .layout = "rgpSafraTipoLayout",
    .legenda = "lblSafraCodBarras",
    .verificadas = "CAB COB",
    .exigeBanco = true,
    .mostraErroNome = true,
};

} // namespace

// No formas entry is given, since the list is read from a data source. A modality added to that
// data therefore gets its page and clearing only once its code is in kRegras and kCampos, and a
// collection code is needed in verificadas as well: CHQ stands in the first two, COB in all three.
// The payee's name and person type share PnlSafraFavorecido, which is why both display names are
// that panel.
const DefinicaoAba kAbaSafra = {
    .banco = 422,
    .aba = "tabSafra",
    .controles = kControles,
    .ligacoes = kLigacoes,
    .regras = &kRegrasBanco,
    .boleto = &kBoleto,
    .mostraNome = "PnlSafraFavorecido",
    .mostraPessoa = "PnlSafraFavorecido",
};

} // namespace skorv::modalidades
