/*
 * Checks the editor's rules for each paying bank and modality code against tables of expected
 * screens and field values. Each table entry may set some fields, applies a code and lists what
 * must then hold. `percorre` groups neighbouring entries of one bank into a single new row, and
 * `aplica` runs them one after another, so an entry starts from the state the one before it left.
 * Two further tests stand outside the tables: one for a title with its own favoured party, one for
 * a row that is shown but not being edited.
 */
#include "tests/modalities/modalidadefixture.h"

#include "platform/ui/controls.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// What the editor shows for a paying bank and a modality code, as the
// fixture's checks; `antes` sets fields first ("FIELD=value|...").
struct Caso {
    // Together with `nova` this decides where `percorre` starts a new row; a change of bank is
    // enough by itself.
    int banco;
    // Kept as text, since codes have leading zeros ("01"), three digits ("073") or letters
    // ("DOC").
    const char* codigo;
    // Checks joined by "|". "@" names the current page, "+" and "-" what is shown and hidden, E
    // and D enabled and disabled, W and R writable and read-only. "F:" compares a field, "L:" a
    // caption and "M:" a maximum length. "I:" and "i:" stand for the two opposite states of one
    // item of a group, given by its index after the slash. Only what is listed is checked.
    const char* espera;
    // Null when the code is applied to the fields as they stand. An entry such as
    // "FINALIDADE_DOC=" empties a field, and one starting with "L:" sets a caption, so that a
    // later check can show that the rule changed it.
    const char* antes = nullptr;
    // Starts a new row although the bank stays the same, so that the entry does not inherit what
    // earlier codes wrote.
    bool nova = false;
};

// Written to DESCRICAO_MODALIDADE before every entry. Captions built from the description can then
// be compared in full, as in "Tributos e Impostos SEM código de barras - Forma da linha". It is
// read as Latin-1, so it must stay plain ASCII.
const char* const kDescricao = "Forma da linha";

// Rows of the rules, bank by bank, in the order a user might walk them (a
// page that a code leaves alone keeps what the previous code set).
const Caso kCasos[] = {
    // Banco do Brasil.
    {1, "01", "@TabCreditoCCBB|+pnlFavorecidoBB|+pnlDadosFavorecidoBB|-TabDupBancariaBB|-TabTributoBB|E:dbeCodBancoForn|"
              "E:dbAgFornBB|I:rgTipoServicoBB/0|E:rgTipoServicoDupBB|+pnlTipoServPagBB|-ckPagFGTSBB"},
    {1, "02", "@TabCreditoCCBB|E:dbeCodBancoForn|D:dbAgFornBB|D:dbDigAgFornBB|D:dbCcFornBB|D:dbDigCcFornBB"},
    {1, "04", "-pnlTipoServPagBB|E:dbAgFornBB"},
    {1, "05", "i:rgTipoServicoBB/0|+pnlTipoServPagBB"},
    {1, "10", "D:dbeCodBancoForn|D:dbAgFornBB|I:rgTipoServicoBB/0"},
    {1, "30", "@TabDupBancariaBB|-TabCreditoCCBB|+pnlDadosFavorecidoBB|D:rgTipoServicoDupBB|-ckPagFGTSBB"},
    {1, "11", "@TabDupBancariaBB|+pnlFavorecidoBB|-pnlDadosFavorecidoBB|-TabTributoBB|+ckPagFGTSBB|E:rgTipoServicoDupBB|"
              "F:FINALIDADE_DOC=98", "PAGAMENTO_FGTS=0"},
    {1, "11", "@TabDupBancariaBB|+TabTributoBB|+pnlFGTSBB|-pnlDataExercicioBB|-pnlValorOutrasEntidadesBB|"
              "F:FINALIDADE_DOC=20", "PAGAMENTO_FGTS=1|FINALIDADE_DOC=20"},
    {1, "16", "@TabTributoBB|-TabDupBancariaBB|-pnlFavorecidoBB|-pnlDadosFavorecidoBB|+pnlDataExercicioBB|"
              "+pnlValorOutrasEntidadesBB|-pnlReceitaTributoBB|-pnlTipoServicoTributoBB|-pnlFGTSBB|"
              "L:lblExercicioBB=Exercício (DDMMAAAA)", "PAGAMENTO_FGTS=0"},
    {1, "17", "L:lblExercicioBB=Exercício (MMAAAA)|-pnlReceitaTributoBB"},
    {1, "18", "L:lblExercicioBB=Exercício (MMAAAA)|+pnlReceitaTributoBB|+pnlValorOutrasEntidadesBB"},
    {1, "21", "L:lblExercicioBB=Exercício (MMAAAA) / N° Parcela|+pnlIeTributoBB|-pnlValorOutrasEntidadesBB"},
    {1, "23", "+pnlParcelaTributoBB|+pnlIeTributoBB|+pnlDividaAtivaTributoBB|+pnlValorOutrasEntidadesBB|"
              "-pnlReceitaTributoBB|L:lblExercicioBB=Exercício (MMAAAA)"},
    {1, "99", "@TabTributoBB|+pnlParcelaTributoBB|L:lblExercicioBB=Exercício (MMAAAA)"},
    // Santander.
    {33, "01", "@TabCreditoCCSantander|L:TabCreditoCCSantander=Forma da linha|-pnlTipoContaSantander|"
               "-pnlCamaraCompensacaoSantander|+pnlTipoServicoSantander|+pnlObservacao|D:dbeCodBancoFornSantander|"
               "D:psqBancoSantander1"},
    {33, "03", "+pnlTipoContaSantander|+pnlCamaraCompensacaoSantander|+pnlObservacao|E:dbeCodBancoFornSantander"},
    {33, "35", "@TabCreditoCCSantander|-pnlTipoContaSantander|+pnlTipoServicoSantander|-pnlObservacao"},
    {33, "11", "@TabContasTributosComCodigoBarrasSantander|-TabCreditoCCSantander|F:FINALIDADE_DOC=98|"
               "L:TabContasTributosComCodigoBarrasSantander=Forma da linha"},
    {33, "16", "@TabTributoSantander|-pnlFavorecidoSantander|+pnlDataExercicioSantander|"
               "+pnlValorOutrasEntidadesSantander|+pnlTipoServicoTributoSantander|-pnlFGTSSantander|"
               "-pnlReceitaTributoSantander|E:dbeReferenciaTributoSantander|"
               "L:lblExercicioSantander=Exercício (\"DDMMAAAA\")|"
               "L:TabTributoSantander=Tributos e Impostos SEM código de barras - Forma da linha"},
    {33, "17", "D:dbeReferenciaTributoSantander|D:lblReferenciaTributoSantander|L:lblExercicioSantander=Exercício (\"MMAAAA\")"},
    {33, "18", "+pnlReceitaTributoSantander|L:lblExercicioSantander=Exercício (\"DDMMAAAA\")"},
    {33, "24", "+pnlParcelaTributoSantander|+pnlIeTributoSantander|+pnlDividaAtivaTributoSantander|"
               "-pnlValorOutrasEntidadesSantander|-pnlReceitaTributoSantander"},
    {33, "26", "@TabIpvaSantander|-TabTributoSantander|L:TabIpvaSantander=Tributos e Impostos SEM código de barras - "
               "Forma da linha|-pnlObservacao"},
    {33, "31", "@TabDupBancariaSantander|+pnlFavorecidoSantander|+pnlDadosFavorecidoSantander"},
    // Itaú.
    {341, "01", "@TabCreditoCCItau|+pnlFavorecidoItau|+pnlDadosFavorecidoItau|E:dbAgFornItau|E:lblAgFornItau|"
                "I:rgTipoServicoItau/0|i:rgTipoServicoItau/3|I:rgTipoServicoItau/8"},
    {341, "45", "@TabCreditoCCItau|+tbPIX|-TabDupBancariaItau|-TabTributoItau|-TabIpvaItau|E:cxTipoChave|E:memoChave|"
                "D:memoQRCode|F:FINALIDADE_DOC=20"},
    {341, "47", "+tbPIX|D:cxTipoChave|D:memoChave|E:memoQRCode"},
    {341, "02", "@TabCreditoCCItau|D:dbAgFornItau|D:lblDigContaFornItau|i:rgTipoServicoItau/3|I:rgTipoServicoItau/1"},
    {341, "30", "@TabDupBancariaItau|+pnlPagadorItau|I:rgTipoServicoDupItau/0|I:rgTipoServicoDupItau/1|"
                "i:rgTipoServicoDupItau/2|i:rgTipoServicoItau/0|I:rgTipoServicoItau/2"},
    {341, "19", "-pnlPagadorItau|i:rgTipoServicoDupItau/0|I:rgTipoServicoDupItau/2|I:rgTipoServicoItau/3"},
    {341, "01", "@TabCreditoCCItau|-TabDupBancariaItau"},
    {341, "16", "@TabTributoItau|+TabCreditoCCItau|-TabDupBancariaItau|+pnlFavorecidoItau|-pnlDadosFavorecidoItau|"
                "+pnlDataExercicioItau|+pnlValorOutrasEntidadesItau|+pnlCodigoPagamento|+pnlTipoServicoTributoItau|"
                "+pnlNumReferenciaItau|-pnlReceitaTributoItau|-pnlHonorarioItau|L:lblExercicioItau=Exercício (DDMMAAAA)"},
    {341, "22", "+pnlHonorarioItau|+pnlIeTributoItau|+pnlParcelaTributoItau|-pnlCodigoPagamento|"
                "L:lblExercicioItau=Exercício (MMAAAA)"},
    {341, "27", "@TabIpvaItau|-TabTributoItau"},
    // Banco Real.
    {356, "01", "@TabCreditoCCReal|D:dbeCodBancoFornReal|D:psqBancoReal1|E:dbCcFornReal|+pnlParcelaIpvaReal|-ckPagFGTSReal"},
    {356, "10", "E:dbeCodBancoFornReal|D:dbCcFornReal|D:dbDigCcFornReal"},
    {356, "31", "@TabDupBancariaReal|D:rgTipoServicoDupReal|+pnlDadosFavorecidoReal"},
    {356, "11", "@TabDupBancariaReal|-pnlDadosFavorecidoReal|+ckPagFGTSReal|E:rgTipoServicoDupReal|-TabTributoReal|"
                "F:FINALIDADE_DOC=98", "PAGAMENTO_FGTS=0"},
    {356, "16", "@TabTributoReal|-pnlFavorecidoReal|+pnlDataExercicio|+pnlValorOutrasEntidadesReal|"
                "+pnlTipoServicoTributoReal|-pnlFGTSReal|E:dbeReferenciaTributo|L:lblExercicio=Exercício (\"DDMMAAAA\")"},
    {356, "17", "D:lblReferenciaTributo|D:dbeReferenciaTributo|L:lblExercicio=Exercício (\"MMAAAA\")"},
    {356, "19", "+pnlTipoServicoTributoReal|-pnlDataExercicio|L:lblExercicio=Exercício (\"MMAAAA\")"},
    {356, "27", "@TabIpvaReal|-pnlParcelaIpvaReal"},
    // Unibanco.
    {409, "01", "@TabCreditoCCUnb|I:rgCamaraCompensacaoUnb/2|I:rgTipoServicoUnb/0|I:rgTipoServicoUnb/3|"
                "i:rgTipoServicoUnb/4|i:rgTipoServicoUnb/5|-psqCodPagGPSUnb"},
    {409, "02", "i:rgCamaraCompensacaoUnb/2|I:rgTipoServicoUnb/0"},
    {409, "04", "i:rgTipoServicoUnb/0|I:rgTipoServicoUnb/4|I:rgTipoServicoUnb/5"},
    {409, "30", "@TabDupBancariaUnb"},
    {409, "05", "@TabTributoUnb|+pnlFavorecidoUnb|-pnlDadosFavorecidoUnb|+pnlReceitaTributoUnb|+pnlDataExercicioUnb|"
                "+pnlValorOutrasEntidadesUnb|+pnlTipoServicoTributoUnb|-pnlParcelaTributoUnb|-pnlFGTSUnb|"
                "-pnlTipoDocumentoTribUnb|D:dbeReferenciaTributoUnb|L:lblExercicioUnb=Exercício (AAAAMMDD)"},
    {409, "07", "+pnlTipoDocumentoTribUnb|E:dbeReferenciaTributoUnb|-pnlReceitaTributoUnb|+psqCodPagGPSUnb|"
                "L:lblExercicioUnb=Exercício (AAAAMM)"},
    // Citibank.
    {745, "073", "@TabCreditoCCCtb|+pnlFilialCCCtb|+pnlFavorecidoCtb|+pnlDadosFavorecidoCtb"},
    {745, "071", "@TabCreditoCCCtb|-pnlFilialCCCtb"},
    {745, "081", "@TabDupBancariaCtb|-TabCreditoCCCtb|-pnlFilialCCCtb"},
    // Banrisul.
    {41, "01", "@tabBanrisulContaCorrente|+pgcBanrisulTipoDocumentos|+PnlBanrisulFavorecido|E:rgpBanrisulCamaraCompensacao|"
               "D:pnlBanrisulPix|D:ckb_Banrisul_tipo_chave_pix|E:btnBanrisulBancoFornecedor"},
    {41, "03", "D:rgpBanrisulCamaraCompensacao|F:CODIGO_COMPENSACAO=700"},
    {41, "45", "E:pnlBanrisulPix|E:ckb_Banrisul_tipo_chave_pix|E:ckb_Banrisul_tipo_conta_pix|F:CODIGO_COMPENSACAO=009"},
    {41, "30", "@tabBanrisulTT|-tabBanrisulContaCorrente|F:FINALIDADE_DOC=3"},
    {41, "11", "@tabBanrisulContasTributosComCodigoBarras"},
    {41, "16", "@tabBanrisulTributo|-PnlBanrisulFavorecido|+edtBanrisulTributoNumeroReferencia|"
               "+btnBanrisulTributoCodPagamento|L:LblExercicioBanrisul=Exercício (DDMMAAAA)|M:edtExercicioBanrisul=8"},
    {41, "17", "-edtBanrisulTributoNumeroReferencia|-ettBanrisulTributoCodPagamento|"
               "L:LblExercicioBanrisul=Exercício (MMAAAA)|M:edtExercicioBanrisul=6"},
    {41, "99", "-pgcBanrisulTipoDocumentos|-tabBanrisulTributo|+PnlBanrisulFavorecido"},
    // Safra.
    {422, "CC", "@tabSafraContaCorrente|L:tabSafraContaCorrente=DOC / TED / Crédito em Conta|+pnlSafraCamaraCompensacao|"
                "D:rgpSafraCamaraCompensacao|F:CODIGO_COMPENSACAO=03|F:TIPO_DOCUMENTO=OUT"},
    {422, "DOC", "F:CODIGO_COMPENSACAO=01"},
    {422, "CHQ", "@tabSafraContaCorrente|L:tabSafraContaCorrente=Cheque Administrativo|-pnlSafraCamaraCompensacao"},
    {422, "COB", "@tabSafraTitulo|L:tabSafraTitulo=Liquidação de cobrança|-tabSafraContaCorrente"},
    // Sofisa.
    {637, "01", "@tabSofisaContaCorrente|E:rgpSofisaCamaraCompensacao|+pnlSofisaFavorecido"},
    {637, "44", "D:rgpSofisaCamaraCompensacao|F:CODIGO_COMPENSACAO=018"},
    {637, "31", "@tabSofisaTT"},
    {637, "11", "@tabSofisaContasTributosComCodigoBarras"},
    {637, "16", "@tabSofisaTributo|-pnlSofisaFavorecido|+edtSofisaTributoNumeroReferencia|"
                "L:LblExercicioSofisa=Exercício (DDMMAAAA)|M:edtExercicioSofisa=8"},
    {637, "23", "-edtSofisaTributoNumeroReferencia|L:LblExercicioSofisa=Exercício (MMAAAA)|M:edtExercicioSofisa=6"},
    {637, "45", "@tabSofisaPIX|E:edt_Sofisa_chave_pix|E:ckb_Sofisa_tipo_chave_pix|D:edt_sofisa_pix_qrcode|"
                "F:FINALIDADE_DOC=01"},
    {637, "47", "D:edt_Sofisa_chave_pix|E:edt_sofisa_pix_qrcode"},
    // Sicoob.
    {756, "01", "@TbSCreditoCCSicoob|E:cxDBRadioGroup28|+PnlFavorecidoCPF_CNPJSicoob"},
    {756, "41", "D:cxDBRadioGroup28|F:CODIGO_COMPENSACAO=018"},
    {756, "30", "@TbSDupBancariaSicoob"},
    {756, "11", "@TbSContasTributosComCodigoBarrasSicoob"},
    {756, "16", "@TbSTributoSicoob|-PnlFavorecidoCPF_CNPJSicoob|+DBEdit189|+SpBCodigoPagamentoSicoob|"
                "L:LblExercicioSicoob=Exercício (DDMMAAAA)|M:DBEditExercicioSicoob=8"},
    {756, "17", "-DBEdit189|-DBText25|L:LblExercicioSicoob=Exercício (MMAAAA)|M:DBEditExercicioSicoob=6"},
};

// The CNAB 240 Bradesco tab and the Bradesco tab of its own layout share the bank.
const Caso kBradesco240[] = {
    {237, "01", "@TabCreditoCCBradesco|-TabPix|E:dbAgFornBradesco|I:rgTipoServicoBradesco/0|i:rgTipoServicoBradesco/3"},
    {237, "02", "D:dbAgFornBradesco|D:lblDigContaFornBradesco"},
    {237, "19", "@TabDupBancariaBradesco|i:rgTipoServicoDupBradesco/0|I:rgTipoServicoDupBradesco/2|"
                "I:rgTipoServicoBradesco/3"},
    {237, "31", "I:rgTipoServicoDupBradesco/0|I:rgTipoServicoDupBradesco/1|i:rgTipoServicoDupBradesco/2"},
    {237, "11", "@TabContasTributosComCodigoBarras"},
    {237, "16", "@TabTributoBradesco|+pnlFavorecidoBradesco|-pnlDadosFavorecidoBradesco|+pnlCodigoPagamentoBradesco|"
                "+pnlNumReferenciaBradesco|-pnlHonorarioBradesco|L:lblExercicioBradesco=Exercício (DDMMAAAA)"},
    {237, "22", "+pnlHonorarioBradesco|-pnlCodigoPagamentoBradesco|L:lblExercicioBradesco=Exercício (MMAAAA)"},
    {237, "25", "@TabIpvaBradeco"},
    {237, "45", "@TabPix|-TabCreditoCCBradesco|-TabIpvaBradeco|E:DBM_chave_pix|E:cxDBRG_tipo_chave_pix|"
                "D:DBM_pix_qrcode|F:FINALIDADE_DOC=01", "FINALIDADE_DOC=07"},
    {237, "47", "@TabPix|D:DBM_chave_pix|E:DBM_pix_qrcode"},
};
// Bradesco's entries for the other layout, where the same codes lead to other pages: "02" opens
// the cheque page here, but under CNAB 240 it only locks the account fields. The two entries for
// "30" differ just in the supplier's bank: with 341 Panel14 is shown, and with 237, the paying
// bank itself, it is hidden. The second must therefore follow the first in the same row to show
// that the panel goes away again.
const Caso kPagFor[] = {
    {237, "01", "@TabSheet_cc|L:TabSheet_cc=Crédito em Conta Corrente|-TabSheet_doc|-TabDDA|F:TIPO_DOCUMENTO=05"},
    {237, "05", "@TabSheet_cc|L:TabSheet_cc=Crédito em Conta Corrente Real Time"},
    {237, "02", "@TabSheet_ChequeOp|-TabSheet_cc"},
    {237, "07", "@TabSheet_doc|L:TabSheet_doc=TED CIP|F:CAMPO_LIVRE=C"},
    {237, "08", "@TabSheet_doc|L:TabSheet_doc=TED STR"},
    {237, "30", "@TabDDA|L:TabDDA=Rastreamento de Titulos (DDA)|+Panel14", "CODIGO_BANCO_FORNECEDOR=341"},
    {237, "30", "-Panel14", "CODIGO_BANCO_FORNECEDOR=237"},
    {237, "31", "@TabDDA|+TabSheet_terceiro|+TabDDA|-TabSheet_cc|-TabSheet_doc|-TabSheet_ChequeOp"},
};

// The field rules of a new row of the banks whose lists come from the
// database, code after code; `nova` starts a new row.
const Caso kCamposNovos[] = {
    // Banrisul: a boleto code, then a credit code, forgets the barcode type.
    // The contributor type every new row gets is a tax field: the boleto clears it.
    {41, "31", "F:FINALIDADE_DOC=3|F:TIPO_PESSOA_FAVORECIDO=F|F:TIPO_CONTRIBUINTE=|F:CODIGO_BANCO_FORNECEDOR=|"
               "F:CODIGO_COMPENSACAO=|F:FINALIDADE_TED=|F:ID_FGTS=|F:CODIGO_RECEITA_TRIBUTO=|F:ID_PARAMETRO_PAGAMENTO_INSS=|"
               "F:CODIGO_BARRA_BOLETO=",
     "CODIGO_BANCO_FORNECEDOR=0|TIPO_PESSOA_FAVORECIDO=J|TIPO_CONTRIBUINTE=1|CODIGO_COMPENSACAO=700|FINALIDADE_TED=7|"
     "ID_FGTS=5|CODIGO_RECEITA_TRIBUTO=6106|ID_PARAMETRO_PAGAMENTO_INSS=71|CODIGO_BARRA_BOLETO=123",
     true},
    {41, "01", "F:ID_TIPO_CODBAR=|L:LblBancoFornBanrisul=|L:LblTipoCodigoBarraBanrisul=|F:FINALIDADE_TED=5|"
               "F:FINALIDADE_DOC=20|F:COMP_TIPO_SERVICO=01|F:INDICATIVO_FORMA_PAGAMENTO=01|F:CODIGO_COMPENSACAO=|"
               "F:VALOR_DOCUMENTO=|F:LINHA_DIGITAVEL_BLOCO1=|E:rgpBanrisulCamaraCompensacao",
     "ID_TIPO_CODBAR=1001|L:LblBancoFornBanrisul=Itau Unibanco S.A.|L:LblTipoCodigoBarraBanrisul=Itaú Padrão|"
     "FINALIDADE_DOC=|INDICATIVO_FORMA_PAGAMENTO= |VALOR_DOCUMENTO=12.5|LINHA_DIGITAVEL_BLOCO1=123"},
    // A credit code after a credit code keeps it; what the user entered stays.
    {41, "03", "F:CODIGO_COMPENSACAO=700|D:rgpBanrisulCamaraCompensacao", "ID_TIPO_CODBAR=1001", true},
    {41, "01", "F:ID_TIPO_CODBAR=1001|F:CODIGO_COMPENSACAO=|E:rgpBanrisulCamaraCompensacao"},
    {41, "41", "F:FINALIDADE_TED=7|F:FINALIDADE_DOC=01|F:COMP_TIPO_SERVICO=03|F:CODIGO_COMPENSACAO=018|"
               "D:rgpBanrisulCamaraCompensacao",
     "FINALIDADE_TED=7|FINALIDADE_DOC=01|COMP_TIPO_SERVICO=03"},
    // The page rule names no clearing house for "10"; the field rule does.
    {41, "10", "F:CODIGO_COMPENSACAO=018|D:rgpBanrisulCamaraCompensacao"},
    // A new PIX row: the key type is cleared first, so the account goes and
    // the key comes from the supplier.
    {41, "45", "F:CODIGO_COMPENSACAO=009|F:CONTA_CORRENTE_FORNECEDOR=|F:CODIGO_BANCO_FORNECEDOR=|F:TIPO_CHAVE=02|"
               "F:CHAVE_PIX=financeiro@acao.com.br|F:PIX_QRCODE=|F:LINHA_DIGITAVEL_BLOCO4=|F:DATA_PAGAMENTO_BOLETO=|"
               "E:pnlBanrisulPix|E:ckb_Banrisul_tipo_chave_pix|W:edt_Banrisul_chave_pix|R:edtBanrisulContaCorrenteFornecedor",
     "TIPO_CHAVE=05|CODIGO_BANCO_FORNECEDOR=341|CONTA_CORRENTE_FORNECEDOR=98765|CHAVE_PIX=|PIX_QRCODE=000201|"
     "LINHA_DIGITAVEL_BLOCO4=9|DATA_PAGAMENTO_BOLETO=2025-03-01"},
    {41, "17", "F:NUMERO_REFERENCIA_TRIBUTO=|F:ID_PARAMETRO_PAGAMENTO_INSS=|F:ID_TIPO_CODBAR=|F:FINALIDADE_DOC=3|"
               "F:FINALIDADE_TED=|M:edtExercicioBanrisul=6|-edtBanrisulTributoNumeroReferencia|-PnlBanrisulFavorecido",
     "NUMERO_REFERENCIA_TRIBUTO=42|ID_PARAMETRO_PAGAMENTO_INSS=71|ID_TIPO_CODBAR=1001|FINALIDADE_TED=5", true},
    {41, "16", "F:NUMERO_REFERENCIA_TRIBUTO=42|F:ID_PARAMETRO_PAGAMENTO_INSS=71|M:edtExercicioBanrisul=8|"
               "+edtBanrisulTributoNumeroReferencia",
     "NUMERO_REFERENCIA_TRIBUTO=42|ID_PARAMETRO_PAGAMENTO_INSS=71"},
    // Sofisa and Sicoob set the purposes whatever they held.
    {637, "01", "F:FINALIDADE_TED=5|F:FINALIDADE_DOC=20|F:COMP_TIPO_SERVICO=01|F:CODIGO_COMPENSACAO=|"
                "E:rgpSofisaCamaraCompensacao",
     "FINALIDADE_TED=7|FINALIDADE_DOC=01|COMP_TIPO_SERVICO=03|CODIGO_COMPENSACAO=700", true},
    {637, "44", "F:CODIGO_COMPENSACAO=018|D:rgpSofisaCamaraCompensacao"},
    {637, "16", "F:NUMERO_REFERENCIA_TRIBUTO=42|F:ID_PARAMETRO_PAGAMENTO_INSS=71|F:FINALIDADE_DOC=3|M:edtExercicioSofisa=8|"
                "+edtSofisaTributoNumeroReferencia",
     "NUMERO_REFERENCIA_TRIBUTO=42|ID_PARAMETRO_PAGAMENTO_INSS=71"},
    {637, "18", "F:NUMERO_REFERENCIA_TRIBUTO=|F:ID_PARAMETRO_PAGAMENTO_INSS=|M:edtExercicioSofisa=8|"
                "-edtSofisaTributoNumeroReferencia"},
    {637, "24", "M:edtExercicioSofisa=6"},
    {637, "45", "F:CONTA_CORRENTE_FORNECEDOR=|F:CODIGO_BANCO_FORNECEDOR=|F:CHAVE_PIX=|F:TIPO_CHAVE=|F:PIX_QRCODE=|"
                "F:LINHA_DIGITAVEL_BLOCO2=|@tabSofisaPIX|E:edt_Sofisa_chave_pix|D:edt_sofisa_pix_qrcode",
     "CONTA_CORRENTE_FORNECEDOR=98765|CODIGO_BANCO_FORNECEDOR=341|CHAVE_PIX=x@y.com|TIPO_CHAVE=02|PIX_QRCODE=0002|"
     "LINHA_DIGITAVEL_BLOCO2=1"},
    {756, "01", "F:CODIGO_COMPENSACAO=|E:cxDBRadioGroup28", "CODIGO_COMPENSACAO=700", true},
    {756, "03", "F:CODIGO_COMPENSACAO=700|D:cxDBRadioGroup28"},
    {756, "05", "F:CODIGO_COMPENSACAO=|E:cxDBRadioGroup28"},
    {756, "41", "F:CODIGO_COMPENSACAO=018"},
    {756, "43", "F:CODIGO_COMPENSACAO=018|F:FINALIDADE_DOC=20", "FINALIDADE_DOC=01"},
    // Safra's new rows.
    {422, "CC", "F:INDICATIVO_FORMA_PAGAMENTO=01|F:TIPO_DOCUMENTO=OUT|F:FINALIDADE_DOC=|F:VALOR_DOCUMENTO=|F:TIPO_CHAVE=",
     "INDICATIVO_FORMA_PAGAMENTO=|TIPO_DOCUMENTO=|FINALIDADE_DOC=20|VALOR_DOCUMENTO=10|TIPO_CHAVE=02", true},
    {422, "CAB", "F:CODIGO_COMPENSACAO=|F:COMP_TIPO_SERVICO=|F:FINALIDADE_TED=|F:ID_TIPO_CODBAR=|F:FINALIDADE_DOC=|"
                 "L:LblBancoFornSafra=|L:LblTipoCodigoBarraSafra=",
     "CODIGO_COMPENSACAO=03|COMP_TIPO_SERVICO=01|FINALIDADE_TED=5|ID_TIPO_CODBAR=1001|FINALIDADE_DOC=20|"
     "L:LblBancoFornSafra=Banco Safra S.A.|L:LblTipoCodigoBarraSafra=Safra"},
    // A code no group names: the page control is hidden, the fields stay.
    {756, "99", "-PgCSicoob|-TbSCreditoCCSicoob|+PnlFavorecidoCPF_CNPJSicoob|F:CODIGO_COMPENSACAO=700|F:FINALIDADE_DOC=01|"
                "F:FINALIDADE_TED=7",
     "CODIGO_COMPENSACAO=700|FINALIDADE_DOC=01|FINALIDADE_TED=7", true},
    {637, "99", "-pgcSofisaTipoDocumentos|F:CODIGO_COMPENSACAO=700|F:FINALIDADE_DOC=01",
     "CODIGO_COMPENSACAO=700|FINALIDADE_DOC=01"},
};

// The favoured party and payer defaults of every bank.
const Caso kFavorecido[] = {
    // The supplier's name and document where the panels show.
    {1, "01", "F:RAZAO_SOCIAL_FAVORECIDO=Fornecedora Ação Ltda|F:TIPO_PESSOA_FAVORECIDO=J|"
              "F:CNPJ_CPF_FAVORECIDO=12345678000195",
     "RAZAO_SOCIAL_FAVORECIDO=|CNPJ_CPF_FAVORECIDO=|TIPO_PESSOA_FAVORECIDO="},
    // Person data hidden: the document goes, the name stays.
    {1, "11", "F:RAZAO_SOCIAL_FAVORECIDO=Fornecedora Ação Ltda|F:TIPO_PESSOA_FAVORECIDO=|F:CNPJ_CPF_FAVORECIDO=",
     "PAGAMENTO_FGTS=0"},
    // No favoured panel: the name goes too.
    {1, "16", "F:RAZAO_SOCIAL_FAVORECIDO=|F:CNPJ_CPF_FAVORECIDO=", "RAZAO_SOCIAL_FAVORECIDO=Outro|CNPJ_CPF_FAVORECIDO=1"},
    // Itaú: drawer from the favoured party, payer from the company.
    {341, "01", "F:RAZAO_SOCIAL_SACADOR=Fulano de Tal|F:TIPO_PESSOA_SACADOR=F|F:CNPJ_CPF_SACADOR=52998224725|"
                "F:RAZAO_SOCIAL_PAGADOR=Orvalis Alimentos Ltda|F:TIPO_PESSOA_PAGADOR=J|F:CNPJ_CPF_PAGADOR=11222333000181|"
                "F:RAZAO_SOCIAL_FAVORECIDO=Fulano de Tal",
     "RAZAO_SOCIAL_FAVORECIDO=Fulano de Tal|TIPO_PESSOA_FAVORECIDO=F|CNPJ_CPF_FAVORECIDO=52998224725|"
     "RAZAO_SOCIAL_SACADOR=|CNPJ_CPF_SACADOR=|RAZAO_SOCIAL_PAGADOR=|CNPJ_CPF_PAGADOR=",
     true},
    // What is there already stays.
    {341, "30", "F:RAZAO_SOCIAL_SACADOR=Sacador|F:CNPJ_CPF_SACADOR=1|F:RAZAO_SOCIAL_PAGADOR=Pagador|F:CNPJ_CPF_PAGADOR=2",
     "RAZAO_SOCIAL_SACADOR=Sacador|CNPJ_CPF_SACADOR=1|RAZAO_SOCIAL_PAGADOR=Pagador|CNPJ_CPF_PAGADOR=2"},
    {756, "01", "F:RAZAO_SOCIAL_FAVORECIDO=Fornecedora Ação Ltda|F:TIPO_PESSOA_FAVORECIDO=J|"
                "F:CNPJ_CPF_FAVORECIDO=12345678000195",
     "RAZAO_SOCIAL_FAVORECIDO=|CNPJ_CPF_FAVORECIDO=", true},
};

// Adds the two steps that the table tests share. The tests for all three groups of tables differ
// only in the table, and for Bradesco the layout, that they pass on.
class Regras : public test::ModalidadeTest {
protected:
    // Runs inside an open row. The order is fixed: description, then the entry's own fields
    // together with its code, then the checks.
    void aplica(const Caso& caso)
    {
        // Names the entry in a failure message as bank and code, for instance "341/45". A code
        // that appears twice for a bank gives the same name twice, so the failing check itself
        // tells them apart.
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(caso.banco).arg(QLatin1String(caso.codigo)).toStdString());
        // Set before the code is applied, because captions are made from it at that moment.
        campo("DESCRICAO_MODALIDADE").setAsString(QLatin1String(kDescricao));
        // Hands over the code and the fields to set first; `antes` may be null here.
        ajusta(caso.codigo, caso.antes);
        // Expectations carry accents, as in "Exercício", so they are read as UTF-8, unlike the
        // description and the codes.
        confere(QString::fromUtf8(caso.espera));
    }

    // A new row of the paying bank, shown; then each case of that bank up
    // to the next bank or the next case that asks for a new row.
    void percorre(std::span<const Caso> casos, const char* leiaute = nullptr)
    {
        // The entries waiting for the current row, all of one bank. These are pointers into the
        // caller's table, which must outlive the call; the tables here are constants at namespace
        // scope.
        std::vector<const Caso*> daLinha;
        // Opens one row for the entries gathered so far, applies them in order and forgets them.
        const auto roda = [&] {
            // Nothing has been gathered when the table is empty, and calling front() on an empty
            // vector is undefined.
            if (daLinha.empty())
                return;
            novaLinha([&] {
                // The bank is opened once per row. Opening it again for each entry would reset the
                // state that later entries rely on.
                abreBanco(daLinha.front()->banco, leiaute);
                for (const Caso* c : daLinha)
                    aplica(*c);
            });
            // Without this the next row would start with the previous bank's entries and open that
            // bank again.
            daLinha.clear();
        };
        // Taken by reference, so that the address stored below points into the table and not at a
        // loop copy. Within the loop `c` is the entry and hides the fixture's lookup of the same
        // name.
        for (const Caso& c : casos) {
            // The gathered entries run before the new one is added. In kCamposNovos, Banrisul "31"
            // and "01" share the first row; "03" asks for a new one, which also takes "01", "41",
            // "10" and "45"; "17" starts the third, shared with "16". On the first entry of a
            // table `nova` changes nothing, as there is nothing to run yet.
            if (!daLinha.empty() && (c.banco != daLinha.front()->banco || c.nova))
                roda();
            daLinha.push_back(&c);
        }
        // The last group has no following entry to set it off, so it runs here.
        roda();
    }
};

// Walks the tables about the screen: for each code the page, panels, captions, enabled controls
// and items, with a few fields that the rules set along the way.
TEST_F(Regras, EveryBankAndCodeShowsItsPagesPanelsCaptionsAndItems)
{
    // The title is opened once, and each group of entries then adds its own row to it.
    abreTitulo(1);
    // Order carries meaning in this table. Banco do Brasil "11" comes twice, first with
    // PAGAMENTO_FGTS=0, which hides the tax page and sets the purpose to 98, then with 1, which
    // shows that page and leaves purpose 20 alone; "16" then puts the flag back to 0. Itaú "01"
    // returns after "19" to show that the boleto page goes away. An entry put in the middle
    // changes what the following ones start from.
    percorre(kCasos);
    // The layout has to be named, since bank 237 alone does not tell which of its two tabs is
    // meant. Code "45" starts from purpose 07 and expects 01, so the rule must overwrite a purpose
    // that is already there.
    percorre(kBradesco240, "CNAB 240");
    // Same bank again, in rows of its own, because the layout is chosen when the bank is opened.
    percorre(kPagFor, "CNAB 500");
}

// Fills fields with values first and then applies a code, so that an empty field afterwards proves
// the rule cleared it and a kept one proves the rule left it alone. The entries go through the
// groups of codes: credit, boleto, PIX, taxes, and codes that belong to none.
TEST_F(Regras, NewRowsOfTheBanksWithDatabaseListsGetTheirFieldsByCodeGroup)
{
    abreTitulo(1);
    // The banks differ in how they treat a purpose already set. Banrisul "41" keeps
    // FINALIDADE_TED=7, FINALIDADE_DOC=01 and COMP_TIPO_SERVICO=03, whereas Sofisa "01" turns the
    // same three values into 5, 20 and 01. The clearing house follows the code as well: under
    // Banrisul "03" writes 700, "01" in the same row empties it, and "41" writes 018. The maximum
    // length of the period follows its format, 8 for DDMMAAAA and 6 for MMAAAA.
    percorre(kCamposNovos);
}

// Empties or fills the names and documents before the code and checks where the defaults come
// from: the supplier for the favoured party, the favoured party for the drawer, the company for
// the payer.
TEST_F(Regras, NewRowsTakeTheFavouredPartyAndPayerWhereTheirPanelsShow)
{
    abreTitulo(1);
    // The three Banco do Brasil entries share a row. "01" fills the supplier's name and document,
    // "11" removes the document but keeps the name it inherited, and "16" removes the name too,
    // even one that was typed. For Itaú, "01" fills the empty drawer and payer, and "30" then
    // shows that values already present are not replaced.
    percorre(kFavorecido);
}

// When the title names its own favoured party, that party's data are expected in the row in place
// of the supplier's, and the account cannot be changed there.
TEST_F(Regras, ATitlesFavouredPartyGivesANewRowItsAccountAndLocksIt)
{
    // Done before the title is opened, so that the title is read with the favoured party and the
    // account already in place. Both numbers refer to records that the test database must hold.
    executa(QStringLiteral("update skorv_fin.titulo_pagar set codigo_favorecido = 15, id_conta_corrente_entidade = 70 "
                           "where sequencial_titulo_pagar = 1"));
    abreTitulo(1);
    novaLinha([&] {
        abreBanco(1);
        // No fields are set first: everything checked below comes from the title and the rule for
        // the code.
        ajusta("01");
        // Bank, agency, account and their digits must all be filled. The agency and bank edits,
        // which the Banco do Brasil "01" entry above expects enabled, are read-only here, and the
        // search and update buttons are disabled. The name holds an apostrophe and must arrive
        // whole.
        confere(QStringLiteral("F:TIPO_PESSOA_FAVORECIDO=J|F:CNPJ_CPF_FAVORECIDO=55666777000140|F:CODIGO_BANCO_FORNECEDOR=1|"
                               "F:CODIGO_AGENCIA_FORNECEDOR=4321|F:DIGITO_AGENCIA_FORNECEDOR=0|"
                               "F:CONTA_CORRENTE_FORNECEDOR=445566|F:DIGITO_CONTA_FORNECEDOR=1|"
                               "F:RAZAO_SOCIAL_FAVORECIDO=Favorecida O'Brien Ltda|R:dbAgFornBB|R:dbeCodBancoForn|"
                               "D:psqBancoBB1|D:B_AtualizaCadForn"));
    });
}

// Applies the rules to a saved row while its dataset is only browsing: the right page must come
// up, and no field may change.
TEST_F(Regras, ARowNotBeingEditedIsShownButNotWritten)
{
    // Codes whose rules write fields: Banrisul "03" its clearing house, Real "11" its purpose.
    linhaGravada(702, QStringLiteral("41"), QStringLiteral("03"));
    // Stored before the title is opened, so that both rows are there to be found by id.
    linhaGravada(703, QStringLiteral("356"), QStringLiteral("11"));
    abreTitulo(1);
    // The two page names differ in length, but each pair holds them as a pointer, so both pairs
    // have one type and can stand in the same list.
    for (const auto& [id, pagina] : {std::pair{702, "@tabBanrisulContaCorrente"}, std::pair{703, "@TabDupBancariaReal"}}) {
        SCOPED_TRACE(id);
        alteraLinha(id, [&] {
            // Leaves edit mode while the editor stays open; the row falls back to its stored
            // values.
            linhas.cancel();
            // Without this state the comparison below would say nothing about a row that is not
            // being edited.
            ASSERT_EQ(linhas.state(), db::DataSet::State::Browse);
            // Taken after the cancel, which may itself undo changes, and before the rules run, so
            // any difference comes from the rules.
            QVariantList antes;
            for (int i = 0; i < linhas.fieldCount(); ++i)
                antes << linhas.field(i).value();
            // Called directly, as no choice in a list sets it off here.
            editor->AjustaTelaModalidade();
            // The screen must follow the row's code even though nothing may be written.
            confere(QString::fromLatin1(pagina));
            for (int i = 0; i < linhas.fieldCount(); ++i)
                EXPECT_EQ(linhas.field(i).value(), antes[i]) << linhas.field(i).fieldName().toStdString();
        });
    }
}

} // namespace
