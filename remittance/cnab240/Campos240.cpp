/*
 * Builds the field values that CNAB 240 records share: dates, texts, document numbers, the barcode
 * and the amounts added or deducted. Several helpers exist twice, once for QString and once for
 * text in the file's code page, and the two must keep giving the same result. Item columns that a
 * record cannot do without are refused with an exception instead of being replaced by a default.
 * ValoresFebraban takes its daily discount from the shared DescontoDiario, but sums the other
 * amounts by its own rules.
 */
#include "remittance/cnab240/Campos240.h"

#include "frame/Rotinas.h"
#include "platform/core/duedate.h"
#include "platform/core/errors.h"
#include "platform/core/money.h"
#include "remittance/CamposRemessa.h"
#include "remittance/ItemRemessa.h"

#include <cmath>

namespace remessa::cnab240 {

qint64 EmCentavos(double valor)
{
    return skorv::money::toCents(valor);
}

Texto1252 Data1252(const QDate& data)
{
    // An invalid date is written as 30121899. The overloads that take a column name refuse such a
    // date before they get here.
    int ano = 1899, mes = 12, dia = 30;
    if (data.isValid())
        data.getDate(&ano, &mes, &dia);
    // The digit arithmetic below has room for a four-digit year, so other years go through the
    // general formatter.
    if (ano < 0 || ano > 9999)
        return Texto1252::deTexto(DDMMYYYY(data));
    const char texto[Texto1252::kCapacidade] = {char('0' + dia / 10),      char('0' + dia % 10),
                                                 char('0' + mes / 10),      char('0' + mes % 10),
                                                 char('0' + ano / 1000),    char('0' + ano / 100 % 10),
                                                 char('0' + ano / 10 % 10), char('0' + ano % 10)};
    return Texto1252::doBuffer(texto, 8);
}

QString Data(const QDate& data)
{
    return Data1252(data).texto();
}

QString Data(const QDate& data, const char* coluna)
{
    if (!data.isValid())
        throw skorv::Exception(DataNaoInformada(coluna));
    return Data(data);
}

Texto1252 Data(const ItemRemessa& item, const char* coluna)
{
    const QDate data = item.data(coluna);
    if (!data.isValid())
        throw skorv::Exception(DataNaoInformada(coluna));
    return Data1252(data);
}

TextoDeCampo Texto(const QString& texto, int largura)
{
    return {texto, largura};
}

TextoDeCampo1252 Texto(const Texto1252& texto, int largura)
{
    return {texto, largura};
}

TextoDeCampo1252::operator Texto1252() const
{
    return MaiusculasSemAcentos(texto, largura);
}

TextoDeCampo::operator QString() const
{
    return MaiusculasAZ(RetiraAcentos(texto.left(largura)));
}

QString Inteiro(const ItemRemessa& item, const char* coluna)
{
    // Null gives an empty text and a stored 0 gives "0", a difference that valor alone would not
    // show.
    if (item.nulo(coluna))
        return {};
    return QString::number(qint64(std::llround(item.valor(coluna))));
}

QString TipoInscricao(const QString& tipoPessoa)
{
    return tipoPessoa == u"F" ? QStringLiteral("1") : QStringLiteral("2");
}

Texto1252 TipoInscricao(const Texto1252& tipoPessoa)
{
    return Texto1252::deBytes(tipoPessoa == "F" ? "1" : "2");
}

QString Digitos(const QString& texto, int n)
{
    return SomenteNumeros(texto).left(n);
}

Texto1252 Digitos(const Texto1252& texto, int n)
{
    return Esquerda(Numeros(texto), n);
}

QString SomenteAlfanumericos(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            r += c;
    return r;
}

Texto1252 SeuNumero(const ItemRemessa& item)
{
    return Aparado(Junta(item.texto1252("tipo"), item.inteiro("sequencial_item_pagamento")));
}

Texto1252 CodigoBarras(const ItemRemessa& item, const char* colunaVencimento)
{
    const Texto1252 banco = ZerosAEsquerda(item.inteiro("codigo_banco_fornecedor"), 3);
    const Texto1252 livre = BrancosADireita(MaiusculasSemAcentos(item.texto1252("campo_livre")), 25);
    const double documento = item.valor("valor_documento");
    // The amount in cents on ten digits: 1234.56 becomes 0000123456.
    const auto valor = [](double v) { return ZerosAEsquerda(EmDigitos(skorv::money::toCents(v)), 10); };
    // The lengths add up to the 44 positions: 3 for the bank, 1 for the 9, 1 for the check digit,
    // 4 for the due factor, 10 for the value and 25 for the free field.
    if (documento != 0)
        return Maiusculas(Junta(Junta(Junta(Junta(banco, Texto1252::deBytes("9")),
                                            ZerosAEsquerda(Esquerda(item.texto1252("DIGITO_CODIGO_BARRA"), 1), 1)),
                                      Junta(ZerosAEsquerda(item.texto1252("fator_vencimento"), 4), valor(documento))),
                                livre));
    const QDate vencimento = item.data(colunaVencimento);
    if (!vencimento.isValid())
        throw skorv::Exception(DataNaoInformada(colunaVencimento));
    // The 0 after the 9 holds the place of the check digit. The digit is calculated with the 0 in
    // position 5 and then written over it at index 4, so the order of these two steps matters.
    QString codigo = banco.texto() + QStringLiteral("90")
                   + ZerosEsquerda(QString::number(skorv::dueDateFactor(vencimento)), 4)
                   + valor(item.valor("VALOR_BRUTO")).texto() + livre.texto();
    codigo[4] = QChar(u'0' + DigitoCodigoBarras(codigo));
    return Texto1252::deTexto(MaiusculasAZ(codigo));
}

QString PercentualReceitaBruta(double valor, double receitaBruta)
{
    const qint64 base = skorv::money::toCents(receitaBruta);
    // Tested after the conversion to cents, since that is the divisor used below; an amount too
    // small to make a cent is refused as well.
    if (base == 0)
        throw skorv::Exception(QStringLiteral("O percentual do DARF Simples não pode ser calculado: o campo "
                                              "VALOR_RECEITA_BRUTA_ACUMULADA está zerado!"));
    // On whole cents, so that an exact half is a half and goes to the even side.
    const qint64 parte = skorv::money::toCents(valor) * 10000;
    const qint64 n = parte < 0 ? -parte : parte;
    const qint64 d = base < 0 ? -base : base;
    qint64 q = n / d;
    const qint64 resto2 = (n % d) * 2;
    // Twice the remainder is compared with the divisor to avoid fractions. A tax of 12.35 on
    // 1000.00 gives 123.5, and 123 is odd, so the result is 124; 12.45 gives 124.5 and stays at
    // 124. The sign is put back afterwards, so negative amounts round the same way.
    if (resto2 > d || (resto2 == d && q % 2 == 1))
        ++q;
    return QString::number((parte < 0) != (base < 0) ? -q : q);
}

double DescontoEmValor(const ItemRemessa& item)
{
    const double desconto = item.valor("DESCONTO");
    return Aparado(item.texto1252("TIPO_DESCONTO")) == "P" ? item.valor("VALOR_BRUTO") * desconto / 100 : desconto;
}

Valores240 ValoresFebraban(const ItemRemessa& item, const QDate& dataPagamento, const QDate& hoje)
{
    if (!(Aparado(item.texto1252("tipo")) == "D"))
        return {};
    Valores240 v;
    v.acrescimos = item.valor("DESPESAS") + item.valor("TAXA_BOLETO") + item.valor("VALOR_MORA") + item.valor("MULTA");
    v.deducoes = item.valor("ABATIMENTO");
    // A date is read only when there is a discount it can bring.
    if (item.valor("DESCONTO") != 0) {
        const QDate limiteDesconto = item.data("DATA_DESCONTO1");
        // The limit date itself still earns the discount.
        if (limiteDesconto.isValid() && limiteDesconto >= dataPagamento)
            v.deducoes += DescontoEmValor(item);
    }
    // A negative rate passes this test, but DescontoDiario turns it into 0.
    if (const double diario = item.valor("DESCONTO_DIARIO"); diario != 0) {
        const QDate vencimento = item.data("DATA_VENCIMENTO_ORIGINAL");
        if (vencimento.isValid() && vencimento >= dataPagamento)
            v.deducoes += DescontoDiario(diario, vencimento, hoje);
    }
    // A rebate of 10, a valid 5 per cent discount on a gross value of 200 and a daily 1.50 over 4
    // days deduct 10 + 10 + 6 = 26. Unlike in CalculaValoresItem, none of the three shuts out
    // another.
    return v;
}

} // namespace remessa::cnab240
