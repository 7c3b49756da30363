#include "tests/modalities/modalidadefixture.h"

#include "platform/ui/controls.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// What the editor shows for a paying bank and a modality code, as the
// fixture's checks; `antes` sets fields first ("FIELD=value|...").
struct Caso {
    int banco;
    const char* codigo;
    const char* espera;
    const char* antes = nullptr;
};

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

class Regras : public test::ModalidadeTest {
protected:
    void aplica(const Caso& caso)
    {
        const QString contexto = QStringLiteral("%1/%2").arg(caso.banco).arg(QLatin1String(caso.codigo));
        SCOPED_TRACE(contexto.toStdString());
        if (caso.antes)
            for (const QString& a : QString::fromUtf8(caso.antes).split(u'|'))
                campo(a.section(u'=', 0, 0).toLatin1().constData()).setAsString(a.section(u'=', 1));
        campo("MODALIDADE_PAGAMENTO").setAsString(QLatin1String(caso.codigo));
        campo("DESCRICAO_MODALIDADE").setAsString(QLatin1String(kDescricao));
        editor->AjustaTelaModalidade();
        ModalidadeTest::confere(QString::fromUtf8(caso.espera));
    }

    // A new row of the paying bank, shown; then each case of that bank.
    void percorre(std::span<const Caso> casos, const QString& leiaute = QString())
    {
        int banco = -1;
        std::vector<const Caso*> doBanco;
        const auto roda = [&] {
            if (doBanco.empty())
                return;
            novaLinha([&] {
                campo("CODIGO_BANCO_MODALIDADE").setAsInteger(banco);
                if (!leiaute.isEmpty())
                    editor->setLeiaute_pagfor(leiaute);
                editor->MostraTabBanco();
                for (const Caso* c : doBanco)
                    aplica(*c);
            });
            doBanco.clear();
        };
        for (const Caso& c : casos) {
            if (c.banco != banco)
                roda();
            banco = c.banco;
            doBanco.push_back(&c);
        }
        roda();
    }
};

TEST_F(Regras, EveryBankAndCodeShowsItsPagesPanelsCaptionsAndItems)
{
    abreTitulo(1);
    percorre(kCasos);
    percorre(kBradesco240, QStringLiteral("CNAB 240"));
    percorre(kPagFor, QStringLiteral("CNAB 500"));
}

} // namespace
