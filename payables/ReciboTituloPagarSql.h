#pragma once

#include <QString>

namespace skorv::payables {

/// The SQL texts of the payment receipts. The titles are those of IN-list
/// key 0; a title's payee is its customer when it has one, else its supplier.

/// The company (CODIGO_EMPRESA) with its address, formatted documents and phone.
QString SqlEmpresaRecibo();
/// The same company, for the declaration and the place.
QString SqlFirmaRecibo();
/// One row per payee, company and settled state (DATA, LISTA_VALOR_LIQUIDADO).
QString SqlRecibo();
/// The payments of one payee's titles on one date (DATA, CODIGO_FORNECEDOR).
QString SqlHistoricoPagamento();
/// Payments, reversals and amount-changing occurrences of one payee's titles
/// as four print-ready texts, oldest first (CODIGO_FORNECEDOR, LISTA_VALOR_LIQUIDADO).
QString SqlFormaPagamento();
/// VALOR_PAGO: the sum of the same rows' net values.
QString SqlPagamento();
/// One row per title, for the receipt of each title.
QString SqlReciboLayoutA();
/// The latest payment date of one title (SEQUENCIAL_TITULO_PAGAR).
QString SqlUltimoPagamento();

} // namespace skorv::payables
