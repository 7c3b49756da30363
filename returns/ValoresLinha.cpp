#include "returns/ValoresLinha.h"

#include "platform/core/formats.h"

namespace skorv::retorno {

void ValoresLinha::define(Coluna coluna, QVariant valor)
{
    valores_[coluna] = std::move(valor);
    definidas_ |= 1u << coluna;
}

void ValoresLinha::texto(Coluna coluna, QStringView valor)
{
    define(coluna, valor.isEmpty() ? QVariant() : QVariant(valor.toString()));
}

void ValoresLinha::numero(Coluna coluna, double valor)
{
    define(coluna, QVariant(valor));
}

void ValoresLinha::numero(Coluna coluna, const QVariant& valor)
{
    define(coluna, valor.isNull() ? QVariant() : QVariant(valor.toDouble()));
}

void ValoresLinha::data(Coluna coluna, const QDate& valor)
{
    define(coluna, valor.isValid() ? QVariant(valor) : QVariant());
}

void ValoresLinha::esvazia(Coluna coluna)
{
    define(coluna, QVariant());
}

QString ValoresLinha::textoColuna(Coluna coluna) const
{
    const QVariant v = valor(coluna);
    if (v.isNull())
        return {};
    if (TLinhaRetorno::definicao(coluna).tipo == TLinhaRetorno::Tipo::Numero) {
        // Whole numbers (banks, accounts) the short way; floatToStr writes them alike.
        const double d = v.toDouble();
        if (d == double(qint64(d)) && d > -9e15 && d < 9e15)
            return QString::number(qint64(d));
        return skorv::fmt::floatToStr(d);
    }
    return v.toString();
}

void ValoresLinha::campoTotalConta()
{
    QString total;
    total.reserve(40);
    total += textoColuna(TLinhaRetorno::BANCO);
    total += u'/';
    total += textoColuna(TLinhaRetorno::AGENCIA);
    total += u'-';
    total += textoColuna(TLinhaRetorno::DIGITO_AGENCIA);
    total += u'/';
    total += textoColuna(TLinhaRetorno::CONTA_CORRENTE);
    total += u'-';
    total += textoColuna(TLinhaRetorno::DIGITO_CONTA_CORRENTE);
    texto(TLinhaRetorno::CAMPO_TOTAL, total);
}

void ValoresLinha::campoTotalBoleto()
{
    texto(TLinhaRetorno::CAMPO_TOTAL,
          textoColuna(TLinhaRetorno::BANCO) + u'/' + textoColuna(TLinhaRetorno::FORNECEDOR));
}

} // namespace skorv::retorno
