#pragma once

#include <QString>

class TImpressaoDuplicata;

/// The duplicatas of the receivable titles selected on the host's invoice
/// screen (SKORV.CLAUSULA_IN, key 2, not settled), in the layout of the
/// client firm Tremadina, through the screen's printer component: one
/// document per title, confirmed by the user in the set-up dialog. The
/// special conditions are asked once per screen. A title is marked printed
/// (situacao_duplicata 'G' to 'I', without committing) only after its
/// document went out; a cancelled set-up leaves it as it was. A title linked
/// to several invoices gives one duplicata. An error drops the document of
/// the title being printed and reaches the caller.
void ImpressaoDuplicataTremadina(TImpressaoDuplicata** tela);

/// The digits of the text as a number of at least 14 digits (leading zeros;
/// digits past the 14th dropped), grouped "99.999.999/9999-99". The argument
/// receives the result as well. A text without any digit raises the
/// conversion error.
QString FormataCNPJ(QString& texto);
/// The same with 11 digits, grouped "999.999.999-99".
QString FormataCPF(QString& texto);
