/*
 * Checks the editor's object tree against two lists of names, without playing any user action. The
 * first test looks up each listed component and compares its recorded class with a table of name
 * patterns, where the first pattern that fits decides. The second gathers the method names
 * recorded as properties on the editor and its descendants, demands that each listed handler is
 * among them, then pins chosen controls to the handler they share. Both lists are
 * whitespace-separated text split at run time, so adding a name is enough, except that a new kind
 * of component name also needs a pattern.
 */
#include "tests/modalities/modalidadefixture.h"

#include "platform/db/query.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/handlers.h"

#include <QRegularExpression>

using namespace skorv;
using namespace skorv::ui;

namespace {

// Every component and handler that the editor's description names.
const char* const kComponentes = R"(
B_AtualizaCadForn B_Banco_Pagfor B_Leitor CkBPgtoFGTSSicoob ComDataPacketLeitor ComLed1 ComLed10 ComLed11
ComLed12 ComLed13 ComLed14 ComLed2 ComLed3 ComLed4 ComLed5 ComLed6
ComLed7 ComLed8 ComLed9 ComLedCtoSicoob ComLedSicoob ComPortLeitor DBCBFormaLancamentoBradesco DBComboBox1
DBComboBox2 DBCtrlGrid1 DBCtrlGrid3 DBEdTipoCodBarSicoob DBEdit1 DBEdit106 DBEdit107 DBEdit108
DBEdit109 DBEdit11 DBEdit115 DBEdit116 DBEdit117 DBEdit118 DBEdit119 DBEdit120
DBEdit121 DBEdit125 DBEdit13 DBEdit135 DBEdit136 DBEdit14 DBEdit148 DBEdit15
DBEdit156 DBEdit157 DBEdit16 DBEdit18 DBEdit184 DBEdit189 DBEdit19 DBEdit2
DBEdit21 DBEdit22 DBEdit23 DBEdit24 DBEdit25 DBEdit26 DBEdit27 DBEdit28
DBEdit29 DBEdit3 DBEdit30 DBEdit32 DBEdit33 DBEdit36 DBEdit37 DBEdit39
DBEdit58 DBEdit59 DBEdit6 DBEdit60 DBEdit61 DBEdit62 DBEdit63 DBEdit64
DBEdit65 DBEdit66 DBEdit67 DBEdit68 DBEdit70 DBEdit71 DBEdit72 DBEdit73
DBEdit74 DBEdit75 DBEdit76 DBEditExercicioSicoob DBEdtCodBancoFornSicoob DBLkC_ModalidadeSicoob DBM_chave_pix DBM_pix_qrcode
DBText1 DBText10 DBText12 DBText14 DBText16 DBText17 DBText19 DBText2
DBText20 DBText22 DBText23 DBText25 DBText26 DBText3 DBText4 DBText6
DBText7 DBText8 DS_Grid Edit1 EdtCodBarraBanrisulCtaTriComCodigoBarra EdtCodBarraSicoob EdtCodBarraSicoobCtaTriComCodigoBarra EdtCodBarraSofisaCtaTriComCodigoBarra
EdtDataVencimentoSicoobCtaTriComCodigoBarra EdtDataVencimentoSofisaCtaTriComCodigoBarra EdtLinDig1BanrisulCtaTriComCodigoBarra EdtLinDig1SicoobCtaTriComCodigoBarra EdtLinDig1SofisaCtaTriComCodigoBarra EdtLinDig4SicoobCtaTriComCodigoBarra EdtLinDig4SofisaCtaTriComCodigoBarra Edt_CodigoPagamentoSicoob
Label17 Label20 Label21 Label230 Label235 Label263 Label269 Label296
Label310 Label320 LblBancoFornBanrisul LblBancoFornSafra LblBancoFornSicoob LblBancoFornSofisa LblCodBarCtoSicoob LblCodBarSicoob
LblExercicioBanrisul LblExercicioSicoob LblExercicioSofisa LblTipoCodigoBarraBanrisul LblTipoCodigoBarraSafra LblTipoCodigoBarraSicoob LblTipoCodigoBarraSofisa PageControl1
PageControl2 PageControl3 Panel14 Panel15 Panel21 Panel22 Panel23 Panel26
Panel28 PgCSicoob Pn_SicoobTop PnlBanrisulFavorecido PnlFavorecidoCPF_CNPJSicoob PnlFavorecidoSicoob PnlModalidade PnlSafraFavorecido
Q_CompTipoServicoPagto Q_EmpresaLocal Q_FinalidadeDocPagto Q_FinalidadeTedPagto Q_Grid Q_ModalidadePagFor Q_ParametroPerifericos RdGTipoLayoutSicoob
RdGTipoLayoutTributosBanrisul RdGTipoLayoutTributosSicoob RdGTipoLayoutTributosSofisa SpBBancoFornSicoob SpBCodigoBarraSicoob SpBCodigoPagamentoSicoob SpBTipoCodigoBarraSicoob SpeedButton1
SpeedButton10 SpeedButton11 SpeedButton12 SpeedButton13 SpeedButton14 SpeedButton15 SpeedButton16 SpeedButton17
SpeedButton18 SpeedButton19 SpeedButton2 SpeedButton20 SpeedButton21 SpeedButton22 SpeedButton23 SpeedButton24
SpeedButton25 SpeedButton26 SpeedButton27 SpeedButton28 SpeedButton29 SpeedButton3 SpeedButton30 SpeedButton31
SpeedButton32 SpeedButton35 SpeedButton36 SpeedButton39 SpeedButton4 SpeedButton5 SpeedButton6 SpeedButton7
SpeedButton8 SpeedButton9 TabBradesco TabBradescoCNAB240 TabBrasil TabCitibank TabContasTributosComCodigoBarras TabContasTributosComCodigoBarrasSantander
TabCreditoCCBB TabCreditoCCBradesco TabCreditoCCCtb TabCreditoCCItau TabCreditoCCReal TabCreditoCCSantander TabCreditoCCUnb TabDDA
TabDupBancariaBB TabDupBancariaBradesco TabDupBancariaCtb TabDupBancariaItau TabDupBancariaReal TabDupBancariaSantander TabDupBancariaUnb TabHSBC
TabIpvaBradeco TabIpvaItau TabIpvaReal TabIpvaSantander TabItau TabPix TabReal TabSantander
TabSheet1 TabSheet2 TabSheet_ChequeOp TabSheet_cc TabSheet_doc TabSheet_terceiro TabTributoBB TabTributoBradesco
TabTributoItau TabTributoReal TabTributoSantander TabTributoUnb TabUnibanco TbSContasTributosComCodigoBarrasSicoob TbSCreditoCCSicoob TbSDupBancariaSicoob
TbSSicoob TbSTributoSicoob btnApagaCodBarBB btnBanrisulBancoFornecedor btnBanrisulBancoTT btnBanrisulCodBarraLimpa btnBanrisulCodBrrasLimpaLinhaDigitavel btnBanrisulTipoCodigoBarra
btnBanrisulTributoCodPagamento btnCadastraBancoSafra btnCodBarraSofisaCtaTriComCodigoBarra btnSafraBancoFornecedor btnSafraBancoTT btnSafraCodBarraLimpa btnSafraTipoCodigoBarra btnSofisaBancoFornecedor
btnSofisaBancoTT btnSofisaCodBarraLimpa btnSofisaCodBrrasLimpaLinhaDigitavel btnSofisaTipoCodigoBarra btnSofisaTributoCodPagamento cadBanco ckPagFGTSBB ckPagFGTSReal
ckb_Banrisul_tipo_chave_pix ckb_Banrisul_tipo_conta_pix ckb_Sofisa_tipo_chave_pix ckb_sofisa_tipo_do_pagamento cmbBanrisulModalidade cmbSafraModalidade cmbSofisaModalidade cxDBCheckBox1
cxDBCheckBox2 cxDBRG_itau_pix cxDBRG_tipo_chave_pix cxDBRG_tipo_conta cxDBRG_tipo_do_pagamento cxDBRadioGroup10 cxDBRadioGroup16 cxDBRadioGroup18
cxDBRadioGroup28 cxDBRadioGroup34 cxDBRadioGroup5 cxDBRadioGroup7 cxDBRadioGroup8 cxDBTimeEdit1 cxTipoChave dbAgFornBB
dbAgFornBradesco dbAgFornItau dbCcFornBB dbCcFornBradesco dbCcFornItau dbCcFornReal dbCtrlGrdCtb dbCtrlGrdUnb
dbDigAgFornBB dbDigAgFornBradesco dbDigAgFornItau dbDigCcFornBB dbDigCcFornBradesco dbDigCcFornItau dbDigCcFornReal dbFormaLancamento
dbFormaLancamentoCtb dbFormaLancamentoItau dbFormaLancamentoReal dbFormaLancamentoSantander dbFormaLancamentoUnb dbeCampoBoletoBB dbeCampoBoletoBrd dbeCampoBoletoHSBC
dbeCampoBoletoItau dbeCampoBoletoReal dbeCampoBoletoSantander dbeCampoBoletoUnb dbeCampoBoletouCtb dbeCodBancoForn dbeCodBancoFornBradesco dbeCodBancoFornCtb
dbeCodBancoFornItau dbeCodBancoFornReal dbeCodBancoFornSantander dbeCodBancoFornUnb dbeCodReceitaUnb dbeFilialCitiBank dbeReferenciaTributo dbeReferenciaTributoSantander
dbeReferenciaTributoUnb dbeTipoDocUnb dbtCodBancoFornBB dbtCodBancoFornBradesco dbtCodBancoFornCtb dbtCodBancoFornItau dbtCodBancoFornReal dbtCodBancoFornSantander
dbtCodBancoFornUnb dbtCodigoPagamentoBradesco dbtCodigoPagamentoItau dbtTipoCodBar dbtTipoCodBarBB dbtTipoCodBarBradesco dbtTipoCodBarCtb dbtTipoCodBarHSBC
dbtTipoCodBarItau dbtTipoCodBarReal dbtTipoCodBarSantander dbtTipoCodBarUnb edBanco ed_Codigo_Barra edtBanrisulAgenciaFornecedor edtBanrisulBancoDescricaoFornecedor
edtBanrisulBancoFornecedor edtBanrisulBancoFornecedorTT edtBanrisulCampoCodBarraTT edtBanrisulCodBarraTT edtBanrisulContaCorrenteFornecedor edtBanrisulDigitoAgenciaFornecedor edtBanrisulDigitoContaCorrenteFornecedor edtBanrisulFavorecido
edtBanrisulTipoCodBarraTT edtBanrisulTributoCodPagamento edtBanrisulTributoNumeroReferencia edtCodBarBB edtCodBarBradesco edtCodBarCtb edtCodBarHSBC edtCodBarItau
edtCodBarReal edtCodBarSantander edtCodBarUnb edtCodBarraBradescoCtaTriComCodigoBarra edtCodBarraSantanderCtaTriComCodigoBarra edtDataVencimentoBanrisulCtaTriComCodigoBarra edtDataVencimentoCtaTriComCodigoBarra edtDataVencimentoSantanderCtaTriComCodigoBarra
edtExercicioBanrisul edtExercicioSofisa edtHoraSaldoDocPagFor edtHoraSaldoPagFor edtLinDig1BradescoCtaTriComCodigoBarra edtLinDig1SantanderCtaTriComCodigoBarra edtLinDig2BanrisulCtaTriComCodigoBarra edtLinDig4BanrisulCtaTriComCodigoBarra
edtLinDig4BradescoCtaTriComCodigoBarra edtLinDig4SantanderCtaTriComCodigoBarra edtObservacaoPagFor edtSafraAgenciaFornecedor edtSafraBancoFornecedor edtSafraBancoFornecedorTT edtSafraCPF_CNPJ edtSafraCampoCodBarraTT
edtSafraCodBarraTT edtSafraFavorecido edtSafraTipoCodBarraTT edtSafraValor edtSofisaBancoDescricaoFornecedor edtSofisaBancoFornecedor edtSofisaBancoFornecedorTT edtSofisaCampoCodBarraTT
edtSofisaCodBarraTT edtSofisaFavorecido edtSofisaTipoCodBarraTT edtSofisaTributoCodPagamento edtSofisaTributoNumeroReferencia edt_Banrisul_chave_pix edt_Sofisa_chave_pix edt_sofisa_pix_qrcode
ettBanrisulTributoCodPagamento ettSofisaTributoCodPagamento grdSafraCodigoBarras lb_Linha_Barra lblAgFornBradesco lblAgFornItau lblBancoForn lblBancoFornBradesco
lblBancoFornCtb lblBancoFornItau lblBancoFornReal lblBancoFornSantander lblBancoFornUnb lblBanrisulCodBarras lblBanrisulLeitorCodBarraDesativado lblBanrisulTributoCodPagamento
lblBanrisulTributoNumeroReferencia lblCodBarBB lblCodBarBrasil lblCodBarBrd lblCodBarCtb lblCodBarHSBC lblCodBarItau lblCodBarReal
lblCodBarSantander lblCodBarUnb lblCodBarraCtb lblCodBarraItau lblCodBarraReal lblCodBarraSantander lblCodBarraUnb lblCodigoPagamentoItau
lblContaFornBradesco lblContaFornItau lblDigAgFornBradesco lblDigAgFornItau lblDigContaFornBradesco lblDigContaFornItau lblExercicio lblExercicioBB
lblFilialCitiBank lblReferenciaTributo lblReferenciaTributoSantander lblReferenciaTributoUnb lblSafraCodBarras lblSafraLeitorCodBarraDesativado lblSofisaCodBarras lblSofisaLeitorCodBarraDesativado
lblSofisaTributoCodPagamento lblSofisaTributoNumeroReferencia lblTipoCodBar lblTipoCodBarBB lblTipoCodBarBradesco lblTipoCodBarCtb lblTipoCodBarHSBC lblTipoCodBarItau
lblTipoCodBarReal lblTipoCodBarSantander lblTipoCodBarUnb memoChave memoQRCode pgFormaLancBB pgFormaLancBradesco pgFormaLancCtb
pgFormaLancItau pgFormaLancReal pgFormaLancSantander pgFormaLancUnb pgcBanrisulTipoDocumentos pgcSafraTipoDocumentos pgcSofisaTipoDocumentos pnlBanrisulCCFornecedor
pnlBanrisulCameraCompensacao pnlBanrisulPix pnlCamaraCompensacaoSantander pnlCodigoPagamento pnlCodigoPagamentoBradesco pnlContaFornecedorSantander pnlDadosFavorecidoBB pnlDadosFavorecidoBradesco
pnlDadosFavorecidoCtb pnlDadosFavorecidoItau pnlDadosFavorecidoReal pnlDadosFavorecidoSantander pnlDadosFavorecidoUnb pnlDadosTributoItau pnlDadosTributoReal pnlDadosTributoSantander
pnlDataExercicio pnlDataExercicioBB pnlDataExercicioBradesco pnlDataExercicioItau pnlDataExercicioSantander pnlDividaAtivaTributoBB pnlDividaAtivaTributoBradesco pnlDividaAtivaTributoItau
pnlDividaAtivaTributoReal pnlDividaAtivaTributoSantander pnlDupBancariaServicoBB pnlFGTSBB pnlFGTSItau pnlFGTSReal pnlFGTSSantander pnlFavorecidoBB
pnlFavorecidoBradesco pnlFavorecidoCtb pnlFavorecidoItau pnlFavorecidoReal pnlFavorecidoSantander pnlFavorecidoUnb pnlFilialCCCtb pnlHonorarioBradesco
pnlHonorarioItau pnlIeTributoBB pnlIeTributoBradesco pnlIeTributoItau pnlIeTributoReal pnlIeTributoSantander pnlNumReferenciaBradesco pnlNumReferenciaItau
pnlNumReferenciaReal pnlNumReferenciaSantander pnlObservacao pnlPagadorItau pnlParcelaIpvaReal pnlParcelaTributoBB pnlParcelaTributoBradesco pnlParcelaTributoItau
pnlParcelaTributoReal pnlParcelaTributoSantander pnlReceitaTributoBB pnlReceitaTributoBradesco pnlReceitaTributoItau pnlReceitaTributoReal pnlReceitaTributoSantander pnlSafraCamaraCompensacao
pnlSofisaFavorecido pnlTipoContaSantander pnlTipoDocumentoTribUnb pnlTipoServPagBB pnlTipoServicoSantander pnlTipoServicoTributoBB pnlTipoServicoTributoBradesco pnlTipoServicoTributoItau
pnlTipoServicoTributoReal pnlTipoServicoTributoSantander pnlTopoBB pnlTopoItau pnlTopoReal pnlValorOutrasEntidadesBB pnlValorOutrasEntidadesBradesco pnlValorOutrasEntidadesItau
pnlValorOutrasEntidadesReal pnlValorOutrasEntidadesSantander psqBancoBB psqBancoBB1 psqBancoBradesco psqBancoBradesco1 psqBancoCtb psqBancoCtb1
psqBancoItau psqBancoItau1 psqBancoReal psqBancoReal1 psqBancoSantander psqBancoSantander1 psqBancoUnb psqBancoUnb1
psqCodPagGPSUnb psqCodigoPagamentoBradesco psqCodigoPagamentoItau psqFilialCitiBank psqTipoCodBar psqTipoCodBarBB psqTipoCodBarCtb psqTipoCodBarHSBC
psqTipoCodBarItau psqTipoCodBarReal psqTipoCodBarSantander psqTipoCodBarUnb psqTipoCodBarbradesco psqTipoDocUnb rgCamaraCompensacaoBB rgCamaraCompensacaoReal
rgCamaraCompensacaoUnb rgFinalidadePagFor rgFinalidadeTituloPagFor rgSafraCodigoOcorrencia rgSafraCodigoOcorrenciaTT rgSafraTipoDocumento rgSafraTipoDocumentoTT rgTipoConta
rgTipoContaDocPagFor rgTipoContaPagFor rgTipoDocTedPagFor rgTipoDocumentoPagFor rgTipoLayoutBB rgTipoLayoutBradesco rgTipoLayoutBradescoCtaTriComCodigoBarra rgTipoLayoutCtb
rgTipoLayoutHSBC rgTipoLayoutItau rgTipoLayoutReal rgTipoLayoutSantander rgTipoLayoutSantanderCtaTriComCodigoBarra rgTipoLayoutUnb rgTipoPessoaBB rgTipoPessoaCtb
rgTipoPessoaPagFor rgTipoPessoaReal rgTipoPessoaUnb rgTipoServicoBB rgTipoServicoBradesco rgTipoServicoDupBB rgTipoServicoDupBradesco rgTipoServicoDupItau
rgTipoServicoDupReal rgTipoServicoHSBC rgTipoServicoItau rgTipoServicoReal rgTipoServicoSantander rgTipoServicoUnb rg_Linha_Barra rgpBanrisulCamaraCompensacao
rgpBanrisulTipoLayout rgpSafraCamaraCompensacao rgpSafraTipoFavorecido rgpSafraTipoLayout rgpSofisaCamaraCompensacao rgpSofisaTipoLayout tabBanrisul tabBanrisulContaCorrente
tabBanrisulContasTributosComCodigoBarras tabBanrisulTT tabBanrisulTributo tabSafra tabSafraContaCorrente tabSafraTitulo tabSofisa tabSofisaContaCorrente
tabSofisaContasTributosComCodigoBarras tabSofisaPIX tabSofisaTT tabSofisaTributo tbPIX
)";

// Names are compared whole and with case, so irregular spellings such as
// ckb_Barisul_tipo_chave_pixPropertiesChange have to stay as they are on both sides. A handler's
// name need not lead to a listed component: B_GravaClick and DBEdit4Exit stand here although
// kComponentes has neither B_Grava nor DBEdit4. That is no conflict, because the handler test
// searches the bindings of the whole tree and not those of the control in the name.
const char* const kMetodos = R"(
B_AtualizaCadFornClick B_Banco_PagforClick B_GravaClick B_LeitorClick CkBPgtoFGTSSicoobPropertiesChange ComDataPacketLeitorPacket
ComLed1Change ComLed2Change ComLed3Change ComLed4Change ComLed5Change ComLed6Change
ComLed7Change ComLed8Change ComLedCtoSicoobChange ComLedSicoobChange DBCBFormaLancamentoBradescoChange DBComboBox1Change
DBComboBox1KeyDown DBComboBox1KeyPress DBComboBox2Change DBComboBox2KeyDown DBComboBox2KeyPress DBEdTipoCodBarSicoobExit
DBEdit115Exit DBEdit115KeyDown DBEdit11Exit DBEdit11KeyDown DBEdit13Exit DBEdit13KeyDown
DBEdit156Exit DBEdit156KeyDown DBEdit184Exit DBEdit19Exit DBEdit19KeyDown DBEdit26KeyDown
DBEdit2Exit DBEdit2KeyDown DBEdit32Exit DBEdit4Exit DBEdit5Exit DBEdit6Exit
DBEdit6KeyDown DBEdtCodBancoFornSicoobExit DBEdtCodBancoFornSicoobKeyDown DBLkC_ModalidadeSicoobChange DBM_chave_pixExit DBM_chave_pixKeyPress
EdtCodBarraBanrisulCtaTriComCodigoBarraExit EdtCodBarraSicoobCtaTriComCodigoBarraExit EdtCodBarraSicoobExit EdtCodBarraSicoobKeyDown EdtCodBarraSofisaCtaTriComCodigoBarraExit EdtLinDig1BanrisulCtaTriComCodigoBarraExit
EdtLinDig1SicoobCtaTriComCodigoBarraExit EdtLinDig1SofisaCtaTriComCodigoBarraExit Edt_CodigoPagamentoSicoobExit Edt_CodigoPagamentoSicoobKeyDown FormCreate FormShow
PageControl1Change Q_GridAfterScroll Q_GridBeforeInsert Q_GridBeforeScroll RdGTipoLayoutSicoobClick RdGTipoLayoutTributosBanrisulClick
RdGTipoLayoutTributosSicoobClick RdGTipoLayoutTributosSofisaClick SpBBancoFornSicoobClick SpBCodigoBarraSicoobClick SpBCodigoPagamentoSicoobClick SpBTipoCodigoBarraSicoobClick
SpeedButton10Click SpeedButton11Click SpeedButton12Click SpeedButton13Click SpeedButton16Click SpeedButton18Click
SpeedButton1Click SpeedButton20Click SpeedButton22Click SpeedButton23Click SpeedButton24Click SpeedButton26Click
SpeedButton27Click SpeedButton28Click SpeedButton29Click SpeedButton2Click SpeedButton30Click SpeedButton31Click
SpeedButton32Click SpeedButton36Click SpeedButton39Click SpeedButton3Click SpeedButton4Click SpeedButton5Click
SpeedButton6Click SpeedButton8Click SpeedButton9Click TabBrasilShow TabCreditoCCBBShow TabRealShow
btnApagaCodBarBBClick btnBanrisulBancoFornecedorClick btnBanrisulBancoTTClick btnBanrisulCodBarraLimpaClick btnBanrisulCodBrrasLimpaLinhaDigitavelClick btnBanrisulTipoCodigoBarraClick
btnBanrisulTributoCodPagamentoClick btnSafraBancoFornecedorClick btnSafraBancoTTClick btnSafraCodBarraLimpaClick btnSafraTipoCodigoBarraClick btnSofisaBancoFornecedorClick
btnSofisaBancoTTClick btnSofisaCodBarraLimpaClick btnSofisaCodBrrasLimpaLinhaDigitavelClick btnSofisaTipoCodigoBarraClick btnSofisaTributoCodPagamentoClick cadBancoClick
ckPagFGTSRealPropertiesChange ckb_Banrisul_tipo_chave_pixClick ckb_Barisul_tipo_chave_pixPropertiesChange ckb_Sofisa_tipo_chave_pixPropertiesChange cmbBanrisulModalidadeChange cmbSafraModalidadeChange
cmbSofisaModalidadeChange cxDBCheckBox1PropertiesChange cxDBRG_tipo_chave_pixPropertiesChange cxDBRadioGroup10Exit cxTipoChavePropertiesChange dbFormaLancamentoChange
dbFormaLancamentoCtbChange dbFormaLancamentoItauChange dbFormaLancamentoRealChange dbFormaLancamentoSantanderChange dbFormaLancamentoUnbChange dbeCampoBoletoBBExit
dbeCampoBoletoBrdExit dbeCampoBoletoHSBCExit dbeCampoBoletoItauExit dbeCampoBoletoRealExit dbeCampoBoletoSantanderExit dbeCampoBoletoUnbExit
dbeCampoBoletouCtbExit dbeCodBancoFornBradescoExit dbeCodBancoFornBradescoKeyDown dbeCodBancoFornCtbExit dbeCodBancoFornCtbKeyDown dbeCodBancoFornExit
dbeCodBancoFornItauExit dbeCodBancoFornItauKeyDown dbeCodBancoFornKeyDown dbeCodBancoFornRealExit dbeCodBancoFornRealKeyDown dbeCodBancoFornSantanderExit
dbeCodBancoFornSantanderKeyDown dbeCodBancoFornUnbExit dbeCodBancoFornUnbKeyDown dbeCodReceitaUnbKeyDown dbeFilialCitiBankExit dbeFilialCitiBankKeyDown
dbeTipoDocUnbKeyDown dbtCodBancoFornBBExit dbtCodBancoFornBBKeyDown dbtCodBancoFornBradescoExit dbtCodBancoFornBradescoKeyDown dbtCodBancoFornCtbExit
dbtCodBancoFornCtbKeyDown dbtCodBancoFornItauExit dbtCodBancoFornItauKeyDown dbtCodBancoFornRealExit dbtCodBancoFornRealKeyDown dbtCodBancoFornSantanderExit
dbtCodBancoFornSantanderKeyDown dbtCodBancoFornUnbExit dbtCodBancoFornUnbKeyDown dbtCodigoPagamentoBradescoExit dbtCodigoPagamentoBradescoKeyDown dbtCodigoPagamentoItauExit
dbtCodigoPagamentoItauKeyDown dbtTipoCodBarBBExit dbtTipoCodBarBBKeyDown dbtTipoCodBarBradescoExit dbtTipoCodBarBradescoKeyDown dbtTipoCodBarCtbExit
dbtTipoCodBarCtbKeyDown dbtTipoCodBarExit dbtTipoCodBarHSBCExit dbtTipoCodBarHSBCKeyDown dbtTipoCodBarItauExit dbtTipoCodBarItauKeyDown
dbtTipoCodBarKeyDown dbtTipoCodBarRealExit dbtTipoCodBarRealKeyDown dbtTipoCodBarSantanderExit dbtTipoCodBarSantanderKeyDown dbtTipoCodBarUnbExit
dbtTipoCodBarUnbKeyDown edBancoExit edBancoKeyDown ed_Codigo_BarraExit ed_Codigo_BarraKeyDown edtBanrisulBancoFornecedorExit
edtBanrisulBancoFornecedorKeyDown edtBanrisulBancoFornecedorTTExit edtBanrisulBancoFornecedorTTKeyDown edtBanrisulCodBarraTTExit edtBanrisulCodBarraTTKeyDown edtBanrisulTipoCodBarraTTExit
edtBanrisulTipoCodBarraTTKeyDown edtBanrisulTributoCodPagamentoExit edtBanrisulTributoCodPagamentoKeyDown edtCodBarBBExit edtCodBarBBKeyDown edtCodBarBradescoExit
edtCodBarBradescoKeyDown edtCodBarCtbExit edtCodBarCtbKeyDown edtCodBarHSBCExit edtCodBarHSBCKeyDown edtCodBarItauExit
edtCodBarItauKeyDown edtCodBarRealExit edtCodBarRealKeyDown edtCodBarSantanderExit edtCodBarSantanderKeyDown edtCodBarUnbExit
edtCodBarUnbKeyDown edtCodBarraBradescoCtaTriComCodigoBarraExit edtCodBarraSantanderCtaTriComCodigoBarraExit edtHoraSaldoDocPagForExit edtLinDig1BradescoCtaTriComCodigoBarraExit edtLinDig1SantanderCtaTriComCodigoBarraExit
edtSafraBancoFornecedorExit edtSafraBancoFornecedorKeyDown edtSafraBancoFornecedorTTExit edtSafraBancoFornecedorTTKeyDown edtSafraCodBarraTTExit edtSafraCodBarraTTKeyDown
edtSafraTipoCodBarraTTExit edtSafraTipoCodBarraTTKeyDown edtSofisaBancoFornecedorExit edtSofisaBancoFornecedorKeyDown edtSofisaBancoFornecedorTTExit edtSofisaBancoFornecedorTTKeyDown
edtSofisaCodBarraTTExit edtSofisaCodBarraTTKeyDown edtSofisaTipoCodBarraTTExit edtSofisaTipoCodBarraTTKeyDown edtSofisaTributoCodPagamentoExit edtSofisaTributoCodPagamentoKeyDown
edt_Banrisul_chave_pixExit edt_Banrisul_chave_pixKeyPress edt_Sofisa_chave_pixExit edt_Sofisa_chave_pixKeyPress memoChaveExit memoChaveKeyPress
psqBancoBB1Click psqBancoBBClick psqBancoBradesco1Click psqBancoBradescoClick psqBancoCtb1Click psqBancoCtbClick
psqBancoItau1Click psqBancoItauClick psqBancoReal1Click psqBancoRealClick psqBancoSantander1Click psqBancoSantanderClick
psqBancoUnb1Click psqBancoUnbClick psqCodPagGPSUnbClick psqCodigoPagamentoBradescoClick psqCodigoPagamentoItauClick psqFilialCitiBankClick
psqTipoCodBarBBClick psqTipoCodBarClick psqTipoCodBarCtbClick psqTipoCodBarHSBCClick psqTipoCodBarItauClick psqTipoCodBarRealClick
psqTipoCodBarSantanderClick psqTipoCodBarUnbClick psqTipoCodBarbradescoClick psqTipoDocUnbClick rgCamaraCompensacaoSantanderPropertiesChange rgFinalidadePagForExit
rgTipoContaHSBCExit rgTipoDocTedPagForClick rgTipoDocTedPagForExit rgTipoLayoutBBClick rgTipoLayoutBradescoCtaTriComCodigoBarraClick rgTipoLayoutCtbClick
rgTipoLayoutHSBCClick rgTipoLayoutItauClick rgTipoLayoutRealClick rgTipoLayoutSantanderClick rgTipoLayoutSantanderCtaTriComCodigoBarraClick rgTipoLayoutUnbClick
rg_Linha_BarraClick rgpBanrisulCamaraCompensacaoClick rgpBanrisulTipoLayoutClick rgpSafraTipoLayoutClick rgpSofisaTipoLayoutClick
)";

// The original classes a component may have, by the shape of its name.
struct Classe {
    // A case-sensitive regular expression searched for in the name. It is tied to the start only
    // by its own ^, which the DataVencimento pattern leaves out so that it fits after both "edt"
    // and "Edt". A closing $ keeps longer names out: edtCodBarItau is a TEdit, but
    // edtCodBarraBradescoCtaTriComCodigoBarra falls through to TDBEdit.
    const char* padrao;
    // Any one of these passes. Where two stand together, as TLabel and TcxDBLabel, the name alone
    // does not tell which it is, and the test accepts either without saying which was found.
    QStringList classes;
};

// The order of the rules is part of their meaning, since the caller stops at the first match:
// narrow patterns must stand above the broad ones that would also fit. rgTipoLayoutItau has to
// meet the TRadioGroup rule before the plain ^rg one, ckb_Sofisa_tipo_chave_pix the radio group
// rule before ^ck, and dbFormaLancamentoItau the combo box rule before ^db. The TDBEdit rule, with
// prefixes as short as db and ed, therefore comes last, and a rule put below it would never see
// names with those prefixes.
const QList<Classe>& classes()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the loop over all names does not build the table again for each one.
    static const QList<Classe> c = {
        {"^(Tab|tab|TbS|tbPIX)", {"TTabSheet"}},
        {"^(PageControl|pg|PgC)", {"TPageControl"}},
        {"^(pnl|Pnl|Panel|Pn_)", {"TPanel"}},
        {"^ComLed", {"TComLed"}},
        {"^ComPort", {"TComPort"}},
        {"^ComDataPacket", {"TComDataPacket"}},
        {"^(DBCtrlGrid|dbCtrlGrd|grd)", {"TDBCtrlGrid"}},
        {"^(SpeedButton|psq|btn|SpB|B_|cadBanco)", {"TSpeedButton"}},
        {"^(Label|lbl|Lbl|lb_)", {"TLabel", "TcxDBLabel"}},
        {"^DBText", {"TDBText"}},
        {"^(rg_Linha_Barra|rgTipoLayout|RdGTipoLayout|rgpSafraTipoLayout|rgpSofisaTipoLayout|rgpBanrisulTipoLayout)",
         {"TRadioGroup"}},
        {"^(rg|rgp|cxDBRadioGroup|cxDBRG_|ckb_|cxTipoChave)", {"TDBRadioGroup", "TcxDBRadioGroup"}},
        {"^(ck|Ck|cxDBCheckBox)", {"TDBCheckBox", "TcxDBCheckBox"}},
        {"^(DBComboBox|dbFormaLancamento|DBCBForma)", {"TDBComboBox"}},
        {"^(cmb|DBLkC)", {"TDBLookupComboBox", "TcxDBLookupComboBox"}},
        {"^(DBM_|memo|edt_Banrisul_chave|edt_Sofisa_chave|edt_sofisa_pix|edtObservacao)", {"TDBMemo", "TcxDBMemo"}},
        {"^(edtCodBar(BB|HSBC|Real|Unb|Ctb|Itau|Santander|Bradesco)$|ed_Codigo_Barra$|edt(Safra|Sofisa|Banrisul)CodBarraTT$|EdtCodBarraSicoob$)",
         {"TEdit"}},
        {"^(edtHoraSaldo|cxDBTimeEdit)", {"TcxDBTimeEdit"}},
        {"DataVencimento", {"TcxDBDateEdit"}},
        {"^(DBEdit|DBEd|dbe|dbt|db|ed|Ed|Edit1|ett)", {"TDBEdit"}},
    };
    return c;
}

using Editor = test::ModalidadeTest;

// Goes from the list to the tree and not back: a listed name that is missing fails, while a
// component that exists but is not listed goes unnoticed. A component added to the editor is
// therefore covered only once its name is in kComponentes.
TEST_F(Editor, EveryNamedComponentIsBuiltWithItsClass)
{
    // No line is started here; the tests below read the editor straight after this call, so
    // opening the title must already leave it built.
    abreTitulo(1);
    // The raw text begins and ends with a line break and is wrapped over many lines. Splitting at
    // runs of whitespace treats breaks and blanks alike, and skipping empty parts drops the empty
    // first and last entries, which would otherwise be looked up as names.
    const QStringList nomes = QString::fromLatin1(kComponentes).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                        Qt::SkipEmptyParts);
    // A loop over an empty or badly split list would pass without checking anything, so the size
    // is tested first. The bound is a floor and not the exact count, which lets names be added
    // freely.
    ASSERT_GT(nomes.size(), 600);
    for (const QString& nome : nomes) {
        // The checks below print no component name of their own; the trace adds it to every
        // failure in this pass of the loop.
        SCOPED_TRACE(nome.toStdString());
        // findChild searches all levels below the editor but never returns the editor itself,
        // hence the comparison with its own name first. Asking for QObject and not QWidget also
        // finds parts that are not drawn, such as queries and the serial port.
        QObject* o = editor->objectName() == nome ? editor : editor->findChild<QObject*>(nome);
        // Fatal, since the class check would go on to use a null pointer. The first missing name
        // thus ends the test, while wrong classes are only noted and the loop continues.
        ASSERT_NE(o, nullptr) << "missing";
        // For queries and data sources it is enough that they exist. The table has no pattern for
        // Q_ or DS_, so without this jump Q_Grid and DS_Grid would end in the "no class rule"
        // failure.
        if (nome.startsWith(QLatin1String("Q_")) || nome.startsWith(QLatin1String("DS_")))
            continue;
        // Keeps two failures apart: a name whose rule asks for another class, and a name that no
        // rule fits.
        bool conhecido = false;
        // Walks the table from the top. edtHoraSaldoPagFor, for example, passes the tab, panel,
        // label and edit-with-barcode patterns without a match, fits ^(edtHoraSaldo|cxDBTimeEdit),
        // and is held to TcxDBTimeEdit although ^ed further down would fit too.
        for (const Classe& c : classes())
            if (QRegularExpression(QString::fromLatin1(c.padrao)).match(nome).hasMatch()) {
                // controlClass gives the class name recorded for the object, not its C++ type, so
                // what is compared is a string with exact case.
                EXPECT_TRUE(c.classes.contains(controlClass(o))) << "class " << controlClass(o).toStdString();
                // Set even if the class was wrong, so that one mistake is not also reported as a
                // missing rule.
                conhecido = true;
                // Without this the broader rules below would be applied as well, and a correct
                // TRadioGroup named rgTipoLayoutItau would fail against the list of bound radio
                // groups.
                break;
            }
        // Fails for a newly listed name whose prefix is not in the table, so it cannot slip
        // through with its class unchecked.
        EXPECT_TRUE(conhecido) << "no class rule";
    }
    // The editor's own class is compared directly, as the table describes the parts inside it.
    EXPECT_EQ(controlClass(editor), QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"));
}

// The method bound to an event of a component, as the editor records it.
QStringList metodosDe(QObject* o)
{
    // Collects names for one object only; the caller does the walk over the tree. An object with
    // several events gives several entries, and one without recorded events gives an empty list.
    QStringList m;
    // Dynamic properties are those set at run time and not declared by the class, so the built-in
    // properties of a widget never turn up here. Control events are told by the prefix "On", in
    // that case. The three dataset events carry no such prefix and are named one by one; another
    // dataset event would have to be added here before its handler could count as bound.
    for (const QByteArray& p : o->dynamicPropertyNames())
        if (p.startsWith("On") || p == "BeforeInsert" || p == "BeforeScroll" || p == "AfterScroll")
            m << o->property(p.constData()).toString();
    // Repeated names are kept, since a shared handler is recorded on each control it serves; the
    // caller only asks whether a name is present.
    return m;
}

// The two halves prove different things. The first shows that a handler is recorded somewhere in
// the tree, even if on the wrong control or event; the second fixes control, event and handler
// together for the bindings that the names alone would not suggest.
TEST_F(Editor, EveryNamedHandlerIsBoundAndTheSharedOnesServeTheirControls)
{
    abreTitulo(1);
    // Starts with the editor because findChildren leaves out the object it is called on, and
    // handlers recorded on the form itself would be missed.
    QStringList ligados = metodosDe(editor);
    // Without a name the search returns descendants at all levels, drawn or not, so handlers of
    // datasets and of the reader's parts are gathered along with those of buttons and edits.
    for (QObject* o : editor->findChildren<QObject*>())
        ligados << metodosDe(o);
    // The search compares whole strings, so ComLed1Change is not satisfied by a longer name that
    // contains it. Failures are not fatal here: one run names every handler that is bound to
    // nothing.
    for (const QString& m : QString::fromLatin1(kMetodos).split(QRegularExpression(QStringLiteral("\\s+")),
                                                               Qt::SkipEmptyParts))
        EXPECT_TRUE(ligados.contains(m)) << m.toStdString() << " is bound to nothing";

    // Families written once serve other tabs' controls too.
    struct Ligacao {
        // Looked up as a plain QObject, because the rows mix buttons, edits, tab sheets, leds and
        // a data packet.
        const char* controle;
        // Part of the key, as one control can have a row for each event:
        // ckb_Banrisul_tipo_chave_pix is checked for both Change and Click, with different
        // methods.
        Event evento;
        // The name as recorded, which need not match the event: several methods ending in
        // PropertiesChange are expected under Click.
        const char* metodo;
    };
    // These rows are the bindings where the handler's name points to another control. ComLed9 to
    // ComLed11 run ComLed7Change, and ComLed12 to ComLed14 run ComLed1Change. The check boxes are
    // the easiest to get wrong: cxDBCheckBox1 runs the method named after CkBPgtoFGTSSicoob, while
    // cxDBCheckBox1PropertiesChange is expected on ckPagFGTSBB. Wiring controls by matching names
    // would break these rows, so a change to a shared method has to be weighed for each control
    // listed with it.
    const Ligacao cruzadas[] = {
        {"ComLed9", Event::Change, "ComLed7Change"},
        {"ComLed10", Event::Change, "ComLed7Change"},
        {"ComLed11", Event::Change, "ComLed7Change"},
        {"ComLed12", Event::Change, "ComLed1Change"},
        {"ComLed13", Event::Change, "ComLed1Change"},
        {"ComLed14", Event::Change, "ComLed1Change"},
        {"rgTipoLayoutBradesco", Event::Click, "rgTipoLayoutItauClick"},
        {"DBEdit157", Event::Exit, "dbeCampoBoletoItauExit"},
        {"edtSofisaCampoCodBarraTT", Event::Exit, "dbeCampoBoletoBrdExit"},
        {"edtBanrisulCampoCodBarraTT", Event::Exit, "dbeCampoBoletoBrdExit"},
        {"edtSafraCampoCodBarraTT", Event::Exit, "dbeCampoBoletoBrdExit"},
        {"edtSafraFavorecido", Event::Exit, "DBEdit32Exit"},
        {"edtSofisaFavorecido", Event::Exit, "DBEdit32Exit"},
        {"edtBanrisulFavorecido", Event::Exit, "DBEdit32Exit"},
        {"rgpSafraCamaraCompensacao", Event::Click, "rgpBanrisulCamaraCompensacaoClick"},
        {"SpeedButton7", Event::Click, "SpeedButton5Click"},
        {"SpeedButton17", Event::Click, "cadBancoClick"},
        {"SpeedButton19", Event::Click, "cadBancoClick"},
        {"btnCadastraBancoSafra", Event::Click, "SpeedButton36Click"},
        {"SpeedButton35", Event::Click, "SpeedButton36Click"},
        {"btnCodBarraSofisaCtaTriComCodigoBarra", Event::Click, "SpeedButton30Click"},
        {"cxDBCheckBox1", Event::Click, "CkBPgtoFGTSSicoobPropertiesChange"},
        {"cxDBCheckBox2", Event::Click, "CkBPgtoFGTSSicoobPropertiesChange"},
        {"ckPagFGTSBB", Event::Click, "cxDBCheckBox1PropertiesChange"},
        {"TabCreditoCCUnb", Event::Show, "TabCreditoCCBBShow"},
        {"TabCreditoCCReal", Event::Show, "TabCreditoCCBBShow"},
        {"edtLinDig4SantanderCtaTriComCodigoBarra", Event::Exit, "edtLinDig1SantanderCtaTriComCodigoBarraExit"},
        {"ckb_Banrisul_tipo_chave_pix", Event::Change, "ckb_Barisul_tipo_chave_pixPropertiesChange"},
        {"ckb_Banrisul_tipo_chave_pix", Event::Click, "ckb_Banrisul_tipo_chave_pixClick"},
        {"ComDataPacketLeitor", Event::Packet, "ComDataPacketLeitorPacket"},
    };
    // Not fatal, so all wrong rows show in one run, each with its control's name. The event is not
    // printed, which matters for a control that has two rows.
    for (const Ligacao& l : cruzadas)
        EXPECT_EQ(handlerName(c<QObject>(l.controle), l.evento), QLatin1String(l.metodo)) << l.controle;
    // Read straight from the property, in the same form that metodosDe collects it. The search
    // above would accept this handler on any object; here it has to be on Q_Grid and under
    // BeforeInsert.
    EXPECT_EQ(editor->Q_Grid->property("BeforeInsert").toString(), QStringLiteral("Q_GridBeforeInsert"));
}

} // namespace
