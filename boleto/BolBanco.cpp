/*
 * Keeps a bank code in three-digit form and derives its check digit and name from it on demand.
 * SetCodigo does all the fitting, and Assign goes through it too.
 */
#include "boleto/BolBanco.h"

#include "boleto/BolRegistro.h"
#include "boleto/BolRotinas.h"

namespace skorv::boleto {

void TBolBanco::SetCodigo(const QString& valor)
{
    const QString codigo = FormatarTexto(valor, 3, false, u'0');
    codigo_ = codigo == QStringLiteral("000") ? QString() : codigo;
}

QString TBolBanco::Digito() const
{
    return codigo_.isEmpty() ? QString() : Modulo11Base9(codigo_);
}

QString TBolBanco::Nome() const
{
    // An empty code goes to the lookup as "000", since FormatarTexto fills it with zeros.
    const auto op = OperacaoBanco(FormatarTexto(codigo_, 3, false, u'0'), &TBolBancoClasse::GetNomeBanco,
                                  QStringLiteral("O banco %1 não está disponível"),
                                  QStringLiteral("O nome do banco %1 não está disponível"));
    return op();
}

void TBolBanco::Assign(const TBolBanco& ABanco) { SetCodigo(ABanco.Codigo()); }

} // namespace skorv::boleto
