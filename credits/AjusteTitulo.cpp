/*
 * Works out how a settled title's value splits into two additions and two discounts by the
 * company's parameters, then makes the net agree with the database's updated value.
 */
#include "credits/AjusteTitulo.h"

#include "credits/ParametrosReceber.h"

#include <cmath>

AjusteTitulo AjusteTitulo::Calcula(const FigurasTitulo& t, const ParametrosReceber& p, const QDate& referencia)
{
    AjusteTitulo a;
    if (t.diasAtraso > 0) {
        a.acrescimo1 = (p.multa1 ? t.valorMulta : 0) + (p.mora1 ? t.valorMora : 0);
        a.acrescimo2 = (p.multa2 ? t.valorMulta : 0) + (p.mora2 ? t.valorMora : 0);
    }
    if (t.dataDesconto.isValid() && t.dataDesconto >= referencia) {
        a.desconto1 = p.descontoAte1 ? t.desconto / 100 * t.valorAberto : 0;
        a.desconto2 = p.descontoAte2 ? t.desconto / 100 * t.valorAberto : 0;
    }
    if (p.abatimento1)
        a.desconto1 += t.abatimento;
    if (p.abatimento2)
        a.desconto2 += t.abatimento;
    // With 100 open and 3 of additions the net is 103: an updated value of 105 puts 2 more in
    // addition 1, one of 101 puts 2 in discount 1.
    const double liquido = t.valorAberto + a.acrescimo1 + a.acrescimo2 - a.desconto1 - a.desconto2;
    const double diferenca = std::fabs(t.valorAtualizado - liquido);
    const double extraAcrescimo = t.valorAtualizado > liquido ? diferenca : 0;
    const double extraDesconto = t.valorAtualizado > liquido ? 0 : diferenca;
    a.acrescimo1 += extraAcrescimo;
    a.desconto1 += extraDesconto;
    a.liquido = liquido + extraAcrescimo - extraDesconto;
    return a;
}
