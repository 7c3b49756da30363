#include "remittance/U_GeraPagamentoEletronicoBradesco.h"

#include "frame/Rotinas.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/core/clock.h"
#include "remittance/ArquivoRemessa.h"
#include "remittance/CamposRemessa.h"
#include "remittance/LeiautePagfor500.h"
#include "remittance/Modalidade.h"
#include "remittance/RemessaPagamento.h"
#include "remittance/ValoresItem.h"

using namespace remessa;

namespace {

const QString kConta = QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");

// The amounts of one item as this layout writes them.
struct Valores {
    double acrescimos = 0;
    double deducoes = 0;
};

Valores valoresDoItem(const RemessaPagamento& run)
{
    const ItemRemessa& it = run.item();
    const ValoresItem v = CalculaValoresItem(LeDadosValoresItem(it), run.DataPagamento(), skorv::clock::today());
    Valores r{v.acrescimos(), v.deducoes()};
    if (it.aparado("tipo") == u"D" && it.texto("modalidade_pagamento") == u"31" && it.valor("valor_documento") == 0)
        r = {};
    return r;
}

bool banco237(const ItemRemessa& it) { return it.valor("codigo_banco_fornecedor") == 237; }

void verificaItem(RemessaPagamento& run, bool validaInscricao)
{
    const ItemRemessa& it = run.item();
    const bool titulo = it.aparado("tipo") == u"D";
    const QString m = it.texto("modalidade_pagamento");
    const bool b237 = banco237(it);
    const bool agencia = it.vazio("codigo_agencia_fornecedor");
    const bool digitoAgencia = it.vazio("digito_agencia_fornecedor");
    const bool conta = it.vazio("conta_corrente");
    const bool digitoConta = it.vazio("digito_conta_corrente");

    if (titulo)
        run.VerificaTituloLiquidado();
    if (titulo && validaInscricao)
        run.VerificaCpfCnpj();
    const bool temModalidade = run.VerificaModalidade();
    if (ModalidadeEm(m, {u"03", u"07", u"08", u"31"}) && it.vazio("codigo_banco_fornecedor"))
        run.LogItem(QStringLiteral("Código banco fornecedor incorreto!"));
    if (m == u"31" && b237 && (agencia || digitoAgencia || conta || digitoConta))
        run.LogItem(kConta);
    if (m == u"02" && (agencia || digitoAgencia))
        run.LogItem(QStringLiteral("Verifique a Agencia e dígito da Agência!"));
    if (ModalidadeEm(m, {u"01", u"05"}) && (agencia || digitoAgencia || conta || digitoConta))
        run.LogItem(kConta);
    if (ModalidadeEm(m, {u"03", u"07", u"08"}) && (agencia || conta || digitoConta))
        run.LogItem(QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"));
    if (m == u"31" && b237 && it.vazio("carteira"))
        run.LogItem(QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    if (m == u"31" && b237 && it.vazio("nosso_numero"))
        run.LogItem(
            QStringLiteral("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    if (titulo && m == u"01" && ModalidadeEm(it.texto("tipo_documento"), {u"01", u"03"})
        && !RemessaPagamento::NumeroTituloValido(it.texto("numero_titulo")))
        run.LogItem(QStringLiteral("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de "
                                   "título não é válido!"));
    if (m == u"31") {
        const QString chave = b237 ? it.aparado("nosso_numero") : it.aparado("campo_livre");
        if (chave.size() < 5 || it.vazio("DIGITO_CODIGO_BARRA") || it.vazio("CODIGO_INDICE"))
            run.LogItem(QStringLiteral("A leitura do código de barras ou o preenchimento da linha digitável não ficou "
                                       "correto!"));
        if (it.vazio("fator_vencimento"))
            run.LogItem(
                QStringLiteral("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    }

    // What the layout cannot carry is refused here rather than written as a
    // record of the wrong length.
    if (temModalidade && !ModalidadeEm(m, {u"01", u"02", u"03", u"05", u"07", u"08", u"30", u"31"}))
        run.RecusaModalidade(QStringLiteral("PAGFOR 500"));
    run.VerificaData("data_vencimento");
    const Valores v = valoresDoItem(run);
    run.VerificaValorNaoNegativo(it.valor("VALOR_BRUTO"));
    if (titulo)
        run.VerificaValorNaoNegativo(m == u"31" ? it.valor("valor_documento")
                                                : it.valor("VALOR_BRUTO") - v.acrescimos + v.deducoes);
}

QString informacaoComplementar(const ItemRemessa& it, const QString& m)
{
    if (m == u"02")
        return Texto(it.texto("Instrucao"), 40);
    if (ModalidadeEm(m, {u"03", u"07", u"08"}))
        return Texto(it.texto("campo_livre"), 1) + QStringLiteral("000000") + ZerosEsquerda(it.texto("finalidade_doc"), 2)
             + ZerosEsquerda(it.texto("tipo_conta_titulo_pagar"), 2) + Espacos(29);
    if (m == u"31")
        return EspacosDireita(MaiusculasAZ(it.texto("campo_livre").left(25)), 25) + it.texto("DIGITO_CODIGO_BARRA").left(1)
             + it.texto("CODIGO_INDICE").left(1) + Espacos(13);
    if (m == u"30" && !banco237(it))
        return Texto(it.texto("campo_livre"), 25) + EspacosDireita(it.texto("DIGITO_CODIGO_BARRA").left(1), 1)
             + EspacosDireita(it.texto("MOEDA").left(1), 1) + EspacosDireita(it.texto("RECONHECIMENTO_DIVIDA"), 2)
             + EspacosDireita(it.texto("CODIGO_MOTIVO_ALEGACAO"), 4) + Espacos(7);
    return Espacos(40);
}

void escreveHeader(const RemessaPagamento& run)
{
    const ItemRemessa& p = run.parametro();
    const QDateTime agora = skorv::clock::now();
    RegistroRemessa r(ArquivoRemessa, pagfor500::Header);
    r(QStringLiteral("0"))(p.texto("identificacao_empresa"))(QStringLiteral("2"))(FormataDigitos15(p.texto("cnpj_empresa")))
        (Texto(p.texto("razao_social_empresa"), 40))(QStringLiteral("20"))(QStringLiteral("1"))
        (run.cabecalho().texto("numero_pagamento"))(QString())(YYYYMMDD(agora.date()))(HHNNSS(agora.time()))
        (QString())(QString())(QString())(QStringLiteral("0"))(QString())(QString())(QString())(QStringLiteral("000001"));
    r.fim();
}

void escreveDetalhe(const RemessaPagamento& run, double contador)
{
    const ItemRemessa& it = run.item();
    const QString m = it.texto("modalidade_pagamento");
    const bool titulo = it.aparado("tipo") == u"D";
    const bool b237 = banco237(it);
    const Valores v = valoresDoItem(run);

    const bool semFavorecido = it.nulo("RAZAO_SOCIAL_FAVORECIDO");
    const QString tipoPessoa = it.texto(semFavorecido ? "tipo_pessoa" : "tipo_pessoa_favorecido");
    const QString tipoInscricao = tipoPessoa == u"F" ? QStringLiteral("1") : QStringLiteral("2");
    QString inscricao;
    if (tipoInscricao == u"2")
        inscricao = FormataDigitos15(it.texto(semFavorecido ? "cgc_fornecedor" : "cnpj_favorecido"));
    else
        inscricao = it.texto(semFavorecido ? "cpf_fornecedor" : "cpf_favorecido");

    QString banco;
    if (ModalidadeEm(m, {u"01", u"02", u"05"}))
        banco = QStringLiteral("237");
    else if (ModalidadeEm(m, {u"03", u"07", u"08", u"30", u"31"}))
        banco = it.texto("codigo_banco_fornecedor");

    QString agencia = QStringLiteral("00000"), digitoAgencia = QStringLiteral(" ");
    QString conta = QStringLiteral("0000000000000"), digitoConta = QStringLiteral("  ");
    if (ModalidadeEm(m, {u"01", u"03", u"05", u"07", u"08"}) || (m == u"31" && b237)) {
        agencia = it.texto("codigo_agencia_fornecedor");
        digitoAgencia = it.texto("digito_agencia_fornecedor");
        conta = it.texto("conta_corrente");
        digitoConta = (it.aparado("digito_conta_corrente") + QStringLiteral("  ")).left(2);
    } else if (m == u"02") {
        agencia = it.texto("codigo_agencia_fornecedor");
        digitoAgencia = ZerosEsquerda(it.texto("digito_agencia_fornecedor"), 1);
    }

    QString valorDocumento;
    if (!titulo)
        valorDocumento = QStringLiteral("0000000000");
    else if (m == u"31")
        valorDocumento = Centavos(it.valor("valor_documento"));
    else
        valorDocumento = Centavos(it.valor("VALOR_BRUTO") - v.acrescimos + v.deducoes);

    QString tipoDocumento = QStringLiteral("01");
    if (titulo)
        tipoDocumento = m == u"01" ? it.texto("tipo_documento") : QStringLiteral("04");
    QString numeroDocumento;
    if (titulo && m == u"01" && ModalidadeEm(it.texto("tipo_documento"), {u"01", u"03"}))
        numeroDocumento = RetiraAcentos(NumeroDocumento(it.texto("numero_titulo")));

    const bool cobranca237 = m == u"31" && b237;
    RegistroRemessa r(ArquivoRemessa, pagfor500::Detalhe);
    r(QStringLiteral("1"))(tipoInscricao)(inscricao)
        (Texto(it.texto(semFavorecido ? "razao_social_fornecedor" : "razao_social_favorecido"), 30))
        (semFavorecido ? Texto(it.texto("endereco_fornecedor"), 40) : QString())
        (semFavorecido ? FormataDigitos8(it.texto("cep_fornecedor")).left(8) : QString())
        (banco)(agencia)(digitoAgencia)(conta)(digitoConta)
        ((m == u"30" ? it.aparado("codigo_rastreamento") : (it.texto("tipo") + it.texto("sequencial_item_pagamento")).trimmed()))
        (cobranca237 ? it.texto("carteira") : QString())
        (cobranca237 ? it.texto("nosso_numero") : QString())
        (QString())
        (it.texto("data_vencimento"))
        (it.texto("data_emissao"))
        (it.nulo("data_desconto") && v.deducoes > 0 ? it.texto("data_vencimento") : it.texto("data_desconto"))
        (QStringLiteral("0"))
        (m == u"31" ? it.texto("fator_vencimento") : QString())
        (valorDocumento)
        (Centavos(it.valor("VALOR_BRUTO")))
        (v.deducoes > 0 ? Centavos(v.deducoes) : QString())
        (!(v.deducoes > 0) && v.acrescimos > 0 ? Centavos(v.acrescimos) : QString())
        (tipoDocumento)(numeroDocumento)
        (QString())(m)(run.cabecalho().texto("Data_Pagamento_Arquivo"))
        (QString())(QStringLiteral("01"))(QString())
        (m == u"30" ? QStringLiteral("5") : QStringLiteral("0"))
        (QStringLiteral("00"))(it.texto("hora_consulta_saldo"))
        (QString())(QString())(QString())(QString())(QStringLiteral(" "))(QStringLiteral(" "))
        (informacaoComplementar(it, m))
        (QStringLiteral("00"))(RetiraAcentos(it.texto("numero_titulo")).trimmed())
        (QString())
        (it.texto("origem") == u"L" ? QStringLiteral("00298") : QStringLiteral("00000"))
        (QStringLiteral(" "))
        (ModalidadeEm(m, {u"01", u"05"}) ? it.texto("tipo_conta") : QString())
        (run.parametro().texto("conta_complementar"))
        (QString())
        (Contagem(contador, 6));
    r.fim();
}

void escreveTrailer(const TControleRemessa& controle, double contador)
{
    RegistroRemessa r(ArquivoRemessa, pagfor500::Trailer);
    r(QStringLiteral("9"))(Contagem(contador, 6))(Centavos(controle.SomaValoresRemessa))(QString())
        (Contagem(QuantidadeTitulosRemessa + 2, 6));
    r.fim();
}

} // namespace

void GeraPagamentoEletronicoBradesco(TLotePagamentoEletronico** lote, TControleRemessa* controle)
{
    RemessaPagamento run(**lote, *controle, QStringLiteral("/*PRG #7326*/"));
    run.VerificaItens(verificaItem);
    auto& itens = run.lote().Q_Arquivo;
    if (run.SemItens())
        return;

    run.PreparaArquivo();
    run.AbreArquivo();
    // The error goes to the host as it is: no file check, no booking.
    run.EscreveEContabiliza([&] {
        itens.first();
        controle->SomaValoresRemessa = 0;
        controle->ValorTotalRemessa = run.item().valor("valor_total");
        double contador = 1;
        escreveHeader(run);
        QuantidadeTitulosRemessa = 0;
        for (; !itens.eof(); itens.next()) {
            ++contador;
            run.item().Fixa();
            escreveDetalhe(run, contador);
            controle->SomaValoresRemessa += run.item().valor("VALOR_BRUTO");
            run.item().Solta();
            ++QuantidadeTitulosRemessa;
        }
        ++contador;
        escreveTrailer(*controle, contador);
    }, false);
}
