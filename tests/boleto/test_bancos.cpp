/*
 * Checks the boleto rules of each bank against a table of worked titles. Two tests walk the same
 * table, fill a fresh TBolTitulo from each row with preenche and compare what the bank's rules
 * produce: one the digit, free field, barcode and typeable line, the other the five texts printed
 * on the boleto. The third test holds the table's bank codes against a fixed list, so that a
 * listed bank cannot lose its last row unnoticed. Rows share no state, and their order has no
 * effect on the results.
 */
#include "boleto/BolRegistro.h"
#include "boleto/BolTitulo.h"
#include "fixtures.h"

#include <gtest/gtest.h>

namespace skorv::boleto::test {
namespace {

// One complete title per bank (and per variant of a bank's rules), with what
// the bank's rules must give for it: the nosso-número digit, the free field,
// the barcode, the typeable line and the five boleto texts (the layout's
// defaults "AG", "NN", "CT", "ES", "UB" show where a text is left as passed).
struct CasoBanco {
    // Goes into the trace of a failure. Several rows have the same bank code, so the name has to
    // tell the variant as well.
    const char* nome;
    // Input only. What preenche makes of it is what both table tests work on.
    DadosTitulo dados;
    // Text and not a number, because a digit can be a letter or have two places: the 329 row
    // expects "P" and the 021 row "90".
    const char* digito;
    // The 25 digits whose layout each bank sets for itself. The first 341 row reads 109
    // (carteira), 00012345 (nosso-número), 3 (its digit), 0057 (agency), 12345 and 7 (account and
    // digit), then 000. A wrong nosso-número digit would therefore spoil this field as well.
    const char* campoLivre;
    // 44 digits: bank, currency 9, check digit, due-date factor, value in cents over ten places,
    // free field. The first 341 row splits into 341, 9, 3, 9962, 0000015000 and
    // 1090001234530057123457000. Its check digit comes from the other 43 digits, weighted 2 to 9
    // from the right: the sum is 690, 690 mod 11 is 8, and 11 - 8 gives 3.
    const char* codigoBarras;
    // The barcode's content in another order, with a digit of its own after each of the first
    // three groups. In the first 341 row the first group is 341910900; doubling every second digit
    // from the right and adding up the figures gives 32, so its digit is 8. The barcode's check
    // digit, 3, stands alone before the factor and value.
    const char* linhaDigitavel;
    // In the order of the output arguments of FormatarBoletoDoBanco: agency with account or
    // cedente, nosso-número, carteira, espécie, bank use. The second test reads them by index, so
    // the order must not change.
    const char* textos[5];
};

// Designated initializers have to follow the order in which DadosTitulo declares its members, and
// a member left out takes its default there. Some rows differ in one rule only. With
// correspondente 229 the 237 free field ends in the cedente, 7654321 and 0, while with 320 it ends
// in the account, 0012345 and 0. Bank 001 puts agency 3064 into the free field for the convênio of
// 6 digits, but not for the one of 7. When a rule changes, all expected values of a row have to be
// worked out again together, since each feeds the next.
const CasoBanco kCasos[] = {
    {"341 exemplo",
     {.banco = "341", .agencia = "0057", .conta = "12345", .digitoConta = "7", .usoBanco = "  ",
      .cedente = "12345", .digitoCedente = "7", .carteira = "109", .nossoNumero = "12345",
      .especie = edDuplicataMercantil, .vencimento = QDate(2025, 1, 15), .valor = 150.0},
     "3", "1090001234530057123457000",
     "34193996200000150001090001234530057123457000", "34191.09008 01234.530051 71234.570001 3 99620000015000",
     {"0057/12345-7", "109/00012345-3", "109", "DM", ""}},
    {"001 convenio de 7",
     {.banco = "001", .agencia = "3064", .digitoAgencia = "2", .usoBanco = " CIP 865 ", .imprimirDigito = 1,
      .cedente = "12345678", .digitoCedente = "9", .convenio = "1234567", .carteira = "18",
      .nossoNumero = "1234567000000012", .vencimento = QDate(2024, 11, 20), .valor = 1520.35},
     "7", "0000000123456700000001218",
     "00195990600001520350000000123456700000001218", "00190.00009 00123.456709 00000.012187 5 99060000152035",
     {"3064-2/12345678-9", "01234567000000012-7", "18", "DM", "CIP 865"}},
    {"001 convenio de 6",
     {.banco = "001", .agencia = "3064", .digitoAgencia = "2", .cedente = "12345", .digitoCedente = "9",
      .convenio = "123456", .carteira = "17", .nossoNumero = "12345", .vencimento = QDate(2025, 2, 22),
      .valor = 99.9},
     "5", "0000001234530640001234517",
     "00192100000000099900000001234530640001234517", "00190.00009 01234.530648 00012.345179 2 10000000009990",
     {"3064-2/00012345-9", "00000012345", "17", "DM", ""}},
    {"004",
     {.banco = "004", .agencia = "16", .digitoAgencia = "1", .conta = "12345", .digitoConta = "6",
      .cedente = "1234567", .digitoCedente = "8", .carteira = "21", .nossoNumero = "1234567",
      .vencimento = QDate(2025, 3, 10), .valor = 2500.0},
     "9", "0016001234561234567921000",
     "00498101600002500000016001234561234567921000", "00490.01605 01234.561239 45679.210000 8 10160000250000",
     {"0016-1/1234567-8", "1234567-9", "21", "DM", ""}},
    {"021",
     {.banco = "021", .agencia = "123", .conta = "12345678", .digitoConta = "9", .cedente = "12345678901",
      .digitoCedente = "2", .carteira = "11", .nossoNumero = "12345678", .vencimento = QDate(2025, 2, 21),
      .valor = 10.01},
     "90", "1234567800123456789402159",
     "02191999900000010011234567800123456789402159", "02191.23452 67800.123456 67894.021590 1 99990000001001",
     {"0123/12345678901-2", "12345678-90", "11", "DM", ""}},
    {"033 nosso numero de 12",
     {.banco = "033", .agencia = "4042", .cedente = "1234567", .carteira = "101",
      .nossoNumero = "123456789012", .vencimento = QDate(2025, 5, 2), .valor = 321.0},
     "3", "9123456712345678901230101",
     "03399106900000321009123456712345678901230101", "03399.12347 56712.345679 89012.301019 9 10690000032100",
     {"4042/1234567", "123456789012-3", "101", "DM", ""}},
    {"033 nosso numero de 7",
     {.banco = "033", .agencia = "4042", .cedente = "123456789", .carteira = "102", .nossoNumero = "1234567",
      .vencimento = QDate(2025, 5, 2), .valor = 321.0},
     "9", "9345678900000123456790102",
     "03395106900000321009345678900000123456790102", "03399.34564 78900.000122 34567.901029 5 10690000032100",
     {"4042/123456789", "1234567-9", "102", "DM", ""}},
    {"094",
     {.banco = "094", .agencia = "1", .digitoAgencia = "5", .usoBanco = "abc", .cedente = "12345",
      .digitoCedente = "3", .carteira = "9", .nossoNumero = "1234567890", .vencimento = QDate(2025, 7, 1),
      .valor = 1000.0},
     "4", "0000000123451234567890093",
     "09495112900001000000000000123451234567890093", "09490.00004 00123.451239 45678.900932 5 11290000100000",
     {"0001-5/0012345-3", "1234567890-4", "09", "DM", "0000ABC"}},
    {"104",
     {.banco = "104", .agencia = "1234", .usoBanco = " X ", .cedente = "123456", .digitoCedente = "7",
      .carteira = "RG", .nossoNumero = "14000000000000001", .especie = edDuplicataMercantil,
      .vencimento = QDate(2025, 4, 30), .valor = 87.65},
     "4", "1234567000100040000000014",
     "10496106700000087651234567000100040000000014", "10491.23456 67000.100049 00000.000141 6 10670000008765",
     {"1234/123456-7", "14000000000000001-4", "RG", "DM", "X"}},
    {"104 cedente de 7 posicoes",
     {.banco = "104", .agencia = "1234", .cedente = "1234567", .digitoCedente = "8", .cedente7 = true,
      .carteira = "SR", .nossoNumero = "24000000000012345", .especie = edFatura,
      .vencimento = QDate(2025, 4, 30), .valor = 87.65},
     "9", "1234567000200040000123454",
     "10492106700000087651234567000200040000123454", "10491.23456 67000.200047 00001.234541 2 10670000008765",
     {"1234/1234567-8", "24000000000012345-9", "SR", "FAT", ""}},
    {"212",
     {.banco = "212", .agencia = "1", .digitoAgencia = "9", .cedente = "1234567", .digitoCedente = "1",
      .convenio = "7654321", .carteira = "110", .nossoNumero = "1234567890", .vencimento = QDate(2025, 8, 8),
      .valor = 55.55},
     "9", "0001110765432112345678909",
     "21297116700000055550001110765432112345678909", "21290.00119 10765.432116 23456.789090 7 11670000005555",
     {"00001/012345671", "00019/110/1234567890-9", "110", "DM", ""}},
    {"224",
     {.banco = "224", .agencia = "2", .digitoAgencia = "0", .usoBanco = " U ", .cedente = "123456789",
      .digitoCedente = "4", .convenio = "1111111", .carteira = "112", .nossoNumero = "987654321",
      .vencimento = QDate(2025, 8, 8), .valor = 55.55},
     "8", "0002112111111109876543218",
     "22499116700000055550002112111111109876543218", "22490.00213 12111.111105 98765.432186 9 11670000005555",
     {"0002/1234567894", "0002/112/0987654321-8", "112", "DM", " U "}},
    {"237",
     {.banco = "237", .agencia = "1234", .digitoAgencia = "5", .conta = "12345", .digitoConta = "6",
      .usoBanco = "u1", .cedente = "12345", .digitoCedente = "6", .carteira = "9",
      .nossoNumero = "12345678901", .vencimento = QDate(2025, 9, 9), .valor = 1234.56},
     "0", "1234091234567890100123450",
     "23791119900001234561234091234567890100123450", "23791.23405 91234.567898 01001.234507 1 11990000123456",
     {"1234-5/0012345-6", "09/12345678901-0", "09", "DM", "u1"}},
    {"237 regra padrao",
     {.banco = "237", .agencia = "1234", .digitoAgencia = "5", .conta = "12345", .digitoConta = "6",
      .usoBanco = "cip", .regraPadrao = 1, .cedente = "123456789", .digitoCedente = "6", .carteira = "9",
      .nossoNumero = "12345678901", .vencimento = QDate(2025, 9, 9), .valor = 1234.56},
     "0", "1234091234567890100123450",
     "23791119900001234561234091234567890100123450", "23791.23405 91234.567898 01001.234507 1 11990000123456",
     {"1234-5/123456789-6", "009/1234/5678901-0", "009", "DM", "0000CIP"}},
    {"229 servido pelo 237",
     {.banco = "229", .agencia = "1234", .digitoAgencia = "5", .conta = "12345", .digitoConta = "6",
      .cedente = "12345", .digitoCedente = "6", .carteira = "9", .nossoNumero = "12345678901",
      .vencimento = QDate(2025, 9, 9), .valor = 1234.56},
     "0", "1234091234567890100123450",
     "23791119900001234561234091234567890100123450", "23791.23405 91234.567898 01001.234507 1 11990000123456",
     {"1234-5/0012345-6", "09/12345678901-0", "09", "DM", ""}},
    {"237 correspondente 229",
     {.banco = "237", .agencia = "1234", .digitoAgencia = "5", .conta = "12345", .digitoConta = "6",
      .correspondente = "229", .cedente = "7654321", .digitoCedente = "6", .carteira = "9",
      .nossoNumero = "10", .vencimento = QDate(2025, 9, 9), .valor = 1.0},
     "0", "1234090000000001076543210",
     "23793119900000001001234090000000001076543210", "23791.23405 90000.000001 10765.432108 3 11990000000100",
     {"1234-5/7654321-6", "09/00000000010-0", "09", "DM", ""}},
    {"237 correspondente 320",
     {.banco = "237", .agencia = "1234", .digitoAgencia = "5", .conta = "12345", .digitoConta = "6",
      .correspondente = "320", .agenciaCorrespondente = "45", .cedente = "7654321", .digitoCedente = "6",
      .carteira = "9", .nossoNumero = "123", .vencimento = QDate(2025, 9, 9), .valor = 1.0},
     "4", "1234090000000012300123450",
     "23791119900000001001234090000000012300123450", "23791.23405 90000.000019 23001.234501 1 11990000000100",
     {"1234-5/7654321-6", "09/00000000123-4", "09", "DM", ""}},
    {"237 correspondente 422",
     {.banco = "237", .agencia = "1234", .digitoAgencia = "5", .conta = "12345", .digitoConta = "6",
      .correspondente = "422", .cedente = "7654321", .digitoCedente = "6", .carteira = "9",
      .nossoNumero = "1234567", .vencimento = QDate(2025, 9, 9), .valor = 1.0},
     "2", "1234092501234567900123450",
     "23791119900000001001234092501234567900123450", "23791.23405 92501.234568 79001.234503 1 11990000000100",
     {"1234-5/7654321-6", "09/25012345679-2", "09", "DM", "CIP130"}},
    {"246",
     {.banco = "246", .agencia = "1", .digitoAgencia = "9", .cedente = "1234567", .digitoCedente = "1",
      .convenio = "7654321", .carteira = "110", .nossoNumero = "1234567890", .vencimento = QDate(2025, 8, 8),
      .valor = 55.55},
     "9", "0001110765432112345678909",
     "24691116700000055550001110765432112345678909", "24690.00117 10765.432116 23456.789090 1 11670000005555",
     {"00001/012345671", "00019/110/1234567890-9", "110", "DM", ""}},
    {"275",
     {.banco = "275", .agencia = "501", .conta = "6703255", .digitoConta = "1", .carteira = "5",
      .nossoNumero = "1234567890123", .vencimento = QDate(2024, 12, 31), .valor = 0.5},
     "6", "0501670325511234567890123",
     "27591994700000000500501670325511234567890123", "27590.50160 70325.511239 45678.901237 1 99470000000050",
     {"0501/6703255-1", "001234567890123-6", "5", "", ""}},
    {"329 digito P",
     {.banco = "329", .agencia = "1", .conta = "12345", .cedente = "12345", .digitoCedente = "0",
      .carteira = "09", .nossoNumero = "2", .vencimento = QDate(2025, 10, 1), .valor = 300.0},
     "P", "0001090000000000200123450",
     "32991122100000300000001090000000000200123450", "32990.00103 90000.000001 02001.234505 1 12210000030000",
     {"0001/0012345-0", "00000000002-P", "009", "DM", "UB"}},
    {"341 carteira 175",
     {.banco = "341", .agencia = "1572", .conta = "98765", .digitoConta = "1", .cedente = "98765",
      .digitoCedente = "1", .carteira = "175", .nossoNumero = "87654321", .vencimento = QDate(2026, 1, 31),
      .valor = 9999999.99},
     "2", "1758765432121572987657000",
     "34195134309999999991758765432121572987657000", "34191.75876 65432.121575 29876.570002 5 13430999999999",
     {"1572/98765-1", "175/87654321-2", "175", "DM", ""}},
    {"347",
     {.banco = "347", .agencia = "501", .cedente = "1234567", .carteira = "1",
      .nossoNumero = "1234567890123", .especie = edDuplicataMercantil, .vencimento = QDate(2025, 3, 3),
      .valor = 77.0},
     "9", "0501123456731234567890123",
     "34792100900000077000501123456731234567890123", "34790.50118 23456.731233 45678.901237 2 10090000007700",
     {"0501.1234567.3", "1234567890123", "1 ", "01", ""}},
    {"356",
     {.banco = "356", .agencia = "501", .conta = "6703255", .carteira = "20", .nossoNumero = "3020",
      .vencimento = QDate(2025, 3, 3), .valor = 77.0},
     "1", "0501670325510000000003020",
     "35697100900000077000501670325510000000003020", "35690.50168 70325.510009 00000.030205 7 10090000007700",
     {"0501/6703255-1", "0003020", "20", "DM", ""}},
    {"399 registrada",
     {.banco = "399", .agencia = "1234", .conta = "12345", .digitoConta = "67", .carteira = "CSB",
      .nossoNumero = "1234567890", .vencimento = QDate(2025, 6, 6), .valor = 450.0},
     "3", "1234567890312341234567001",
     "39991110400000450001234567890312341234567001", "39991.23452 67890.312340 12345.670017 1 11040000045000",
     {"1234/12345-67", "1234567890-3", "CT", "", ""}},
    {"399 registrada 637",
     {.banco = "399", .agencia = "1234", .conta = "123456", .digitoConta = "7", .correspondente = "637",
      .carteira = "CSB", .nossoNumero = "1234567890", .vencimento = QDate(2025, 6, 6), .valor = 450.0},
     "3", "1234567890312341234567001",
     "39991110400000450001234567890312341234567001", "39991.23452 67890.312340 12345.670017 1 11040000045000",
     {"1234/123456-7", "1234567890-3", "CT", "", ""}},
    {"399 sem registro",
     {.banco = "399", .cedente = "1234567", .nossoNumero = "12345678901234", .vencimento = QDate(2025, 6, 6),
      .valor = 450.0, .registrada = 0, .dataJuliana = "1575"},
     "0", "1234567001234567890115752",
     "39992110400000450001234567001234567890115752", "39991.23452 67001.234565 78901.157525 2 11040000045000",
     {"AG", "NN", "CT", "", "UB"}},
    {"409",
     {.banco = "409", .agencia = "1234", .digitoAgencia = "5", .cedente = "123456", .digitoCedente = "7",
      .carteira = "E", .nossoNumero = "1234567890", .vencimento = QDate(2024, 3, 5), .valor = 12.34},
     "0", "0424030512345123456789007",
     "40991964600000012340424030512345123456789007", "40990.42402 30512.345122 34567.890073 1 96460000001234",
     {"1234-5/123456-7", "1/12345678900/7", "E  ", "DM", ""}},
    {"422",
     {.banco = "422", .agencia = "12345", .conta = "12345678", .cedente = "12345678", .digitoCedente = "9",
      .carteira = "02", .nossoNumero = "12345678", .vencimento = QDate(2025, 11, 11), .valor = 800.0},
     "9", "7123451234567891234567892",
     "42299126200000800007123451234567891234567892", "42297.12346 51234.567892 12345.678929 9 12620000080000",
     {"12345/12345678-9", "12345678-9", "02", "DM", ""}},
    {"453",
     {.banco = "453", .agencia = "123", .conta = "1234567", .digitoConta = "8", .tipoConta = "2",
      .tipoContrato = "01", .numeroContrato = "1234567", .digitoContrato = "8", .carteira = "x",
      .nossoNumero = "1234567", .vencimento = QDate(2025, 11, 11), .valor = 800.0},
     "3", "0123011234567812345673000",
     "45394126200000800000123011234567812345673000", "45390.12304 11234.567813 23456.730003 4 12620000080000",
     {"0123 02.1234567-8", "1234567-3", "CV", "DM", "0000000000"}},
    {"457",
     {.banco = "457", .agencia = "1", .digitoAgencia = "2", .conta = "54321", .usoBanco = " stored ",
      .cedente = "54321", .digitoCedente = "0", .carteira = "1", .nossoNumero = "99",
      .vencimento = QDate(2025, 12, 24), .valor = 66.6},
     "3", "0001010000000009900543210",
     "45796130500000066600001010000000009900543210", "45790.00102 10000.000009 99005.432101 6 13050000006660",
     {"0001-2/0054321-0", "01/00000000099-3", "01", "DM", " stored "}},
    {"479",
     {.banco = "479", .agencia = "12", .cedente = "123456789", .carteira = "CSB",
      .nossoNumero = "12345678901234", .vencimento = QDate(2025, 12, 24), .valor = 66.6},
     "0", "1234567891234567890123408",
     "47997130500000066601234567891234567890123408", "47991.23452 67891.234568 78901.234084 7 13050000006660",
     {"12/123456789", "12345678901234-0", "CSB", "DM", ""}},
    {"604",
     {.banco = "604", .agencia = "1", .digitoAgencia = "9", .cedente = "1234567", .digitoCedente = "1",
      .convenio = "7654321", .carteira = "110", .nossoNumero = "1234567890", .vencimento = QDate(2025, 8, 8),
      .valor = 55.55},
     "9", "0001110765432112345678909",
     "60491116700000055550001110765432112345678909", "60490.00117 10765.432116 23456.789090 1 11670000005555",
     {"00019/012345671", "00019/110/1234567890-9", "110", "DM", ""}},
    {"643",
     {.banco = "643", .agencia = "1", .digitoAgencia = "9", .usoBanco = " s ", .cedente = "1234567",
      .digitoCedente = "1", .convenio = "7654321", .carteira = "110", .nossoNumero = "1234567890",
      .vencimento = QDate(2025, 8, 8), .valor = 55.55},
     "9", "0001110765432112345678909",
     "64392116700000055550001110765432112345678909", "64390.00115 10765.432116 23456.789090 2 11670000005555",
     {"0001/1234567", "0001/110/12345678909", "110", "DM", " s "}},
    {"653",
     {.banco = "653", .agencia = "1", .cedente = "123456789", .digitoCedente = "0",
      .empresaBanco = "12345678", .carteira = "112", .nossoNumero = "12345678",
      .vencimento = QDate(2025, 1, 2), .valor = 1.99},
     "2", "3000012345678123456780000",
     "65393994900000001993000012345678123456780000", "65393.00001 12345.678127 34567.800007 3 99490000000199",
     {"0001/123456789-0", "12345678", "112", "DM", ""}},
    {"707",
     {.banco = "707", .agencia = "1", .digitoAgencia = "9", .usoBanco = " s ", .cedente = "1234567",
      .digitoCedente = "1", .convenio = "7654321", .carteira = "121", .nossoNumero = "1234567890",
      .vencimento = QDate(2025, 8, 8), .valor = 55.55},
     "6", "0001121765432112345678906",
     "70791116700000055550001121765432112345678906", "70790.00118 21765.432113 23456.789066 1 11670000005555",
     {"0001-9/1234567-1", "00019/121/1234567890-6", "121", "DM", " s "}},
    {"745",
     {.banco = "745", .agencia = "1", .convenio = "123456789", .carteira = "100",
      .nossoNumero = "12345678901", .especie = edDuplicataMercantil, .vencimento = QDate(2025, 8, 8),
      .valor = 55.55},
     "0", "3100123456789123456789010",
     "74599116700000055553100123456789123456789010", "74593.10012 23456.789124 34567.890107 9 11670000005555",
     {"0001/123456789", "2345678901-0", "CT", "DM", ""}},
    {"748",
     {.banco = "748", .agencia = "710", .posto = "5", .cedente = "12345", .carteira = "1",
      .nossoNumero = "24300001", .vencimento = QDate(2025, 8, 8), .valor = 55.55},
     "6", "1124300001607100512345100",
     "74896116700000055551124300001607100512345100", "74891.12438 00001.607100 05123.451006 6 11670000005555",
     {"0710.5.12345", "24/300001-6", "001", "DM", "UB"}},
    {"748 sem codigo do cedente",
     {.banco = "748", .agencia = "710", .posto = "05", .conta = "54321", .usoBanco = "x", .carteira = "3",
      .nossoNumero = "24300001", .vencimento = QDate(2025, 8, 8), .valor = 55.55, .registrada = 0},
     "8", "3324300001807100554321108",
     "74899116700000055553324300001807100554321108", "74893.32432 00001.807106 05543.211089 9 11670000005555",
     {"0710.05.00000", "24/300001-8", "003", "DM", "000000X"}},
    {"756",
     {.banco = "756", .agencia = "4327", .imprimirDigito = 1, .cedente = "000123", .digitoCedente = "4",
      .carteira = "1", .nossoNumero = "1234567", .vencimento = QDate(2025, 8, 8), .valor = 55.55,
      .parcela = "1"},
     "2", "1432701000123412345672100",
     "75699116700000055551432701000123412345672100", "75691.43279 01000.123412 23456.721002 9 11670000005555",
     {"4327/0001234", "1234567-2", "1", "DM", ""}},
};

class BancosTest : public BoletoTest {};

TEST_F(BancosTest, EachBankComposesItsDigitFreeFieldBarcodeAndLine)
{
    // The EXPECT checks let the loop go on, so one run shows the failures of all rows, as long as
    // every rules class is found.
    for (const CasoBanco& c : kCasos) {
        SCOPED_TRACE(c.nome);
        // A new title for each row, so that a field the next row leaves out cannot keep a value
        // from the previous one.
        TBolTitulo titulo;
        preenche(titulo, c.dados);

        // The digit can depend on more than the number itself: the two 748 rows share nosso-número
        // 24300001 and still expect 6 and 8, as their posto, carteira and account data differ.
        EXPECT_EQ(titulo.CalcularDigitoNossoNumero(), QString::fromUtf8(c.digito));
        // The class is looked up by the code of the rules, not by the title's own bank code. The
        // row for 229 is worked out by the rules of 237, and its expected barcode starts with 237
        // too.
        const auto* classe = FindClass(QStringLiteral("TBolBanco") + titulo.CodigoBancoRegras());
        // The next line dereferences the pointer, so a missing class has to end the test here; the
        // rows after it are then not checked.
        ASSERT_NE(classe, nullptr);
        // Asked of the class directly, so that an error in the free field shows by itself. The
        // same 25 digits close the barcode, so the checks below would fail along with it.
        EXPECT_EQ(classe->GetCampoLivreCodigoBarra(titulo), QString::fromUtf8(c.campoLivre));

        const TBolCobCodBar codigo = titulo.CodigoBarra();
        // Two rows stand on either side of the due-date factor's turn: the 021 row, due
        // 2025-02-21, expects 9999, and the 001 row with the convênio of 6, due a day later,
        // expects 1000. The second 341 row tests a large value, 9999999.99, which fills the ten
        // places as 0999999999.
        EXPECT_EQ(codigo.Codigo, QString::fromUtf8(c.codigoBarras));
        // Built from the same object as the barcode, so both must agree. The 341 line ends in 3
        // 99620000015000, which is the check digit, factor 9962 and 150.00 in cents.
        EXPECT_EQ(codigo.LinhaDigitavel(), QString::fromUtf8(c.linhaDigitavel));
    }
}

// The texts do not follow from the barcode data alone. The 212, 246 and 604 rows have the same
// title data and the same free field, yet 604 prints the agency as 00019 where the other two print
// 00001.
TEST_F(BancosTest, EachBankFormatsTheBoletoTexts)
{
    for (const CasoBanco& c : kCasos) {
        SCOPED_TRACE(c.nome);
        TBolTitulo titulo;
        preenche(titulo, c.dados);
        // None of the starting texts is empty, which tells a text the bank cleared from one it did
        // not touch. The 275 row expects an empty espécie, while the 329 row expects "UB" to
        // survive.
        QString agencia = QStringLiteral("AG"), nosso = QStringLiteral("NN"), carteira = QStringLiteral("CT"),
                especie = QStringLiteral("ES"), uso = QStringLiteral("UB");
        // The layouts look the bank up without the 229 -> 237 replacement.
        if (QString::fromUtf8(c.dados.banco) == QStringLiteral("229")) {
            // A bank that is not found must give false and leave all five arguments as they were.
            EXPECT_FALSE(FormatarBoletoDoBanco(titulo, agencia, nosso, carteira, especie, uso));
            EXPECT_EQ(QStringList({agencia, nosso, carteira, especie, uso}),
                      QStringList({"AG", "NN", "CT", "ES", "UB"}));
            // The checks below expect a bank that was found, so this row must not reach them.
            continue;
        }
        // Without a bank the arguments would keep their starting texts, and the five comparisons
        // would only repeat the same failure. The assertion ends the test instead.
        ASSERT_TRUE(FormatarBoletoDoBanco(titulo, agencia, nosso, carteira, especie, uso));
        // Padding and separators differ between banks: 12345 with digit 7 comes out as
        // 0057/12345-7 for 341, and 1234567 with digit 1 as 00001/012345671 for 212, filled up to
        // nine places without a hyphen.
        EXPECT_EQ(agencia, QString::fromUtf8(c.textos[0]));
        // The digit is not printed by every bank. The 653 row works out 2 but shows plain
        // 12345678, and the 643 row joins the digit to the number without a hyphen, as in
        // 12345678909.
        EXPECT_EQ(nosso, QString::fromUtf8(c.textos[1]));
        // Blanks count: the 409 row expects "E" followed by two blanks and the 347 row "1"
        // followed by one. The printed carteira can also differ from the one given, as in the 453
        // row, where "x" becomes "CV".
        EXPECT_EQ(carteira, QString::fromUtf8(c.textos[2]));
        // The same kind of title can print differently: for edDuplicataMercantil the first 341 row
        // expects "DM" and the 347 row "01".
        EXPECT_EQ(especie, QString::fromUtf8(c.textos[3]));
        // Case and blanks are compared exactly. The 001 row trims " CIP 865 " to "CIP 865", the
        // 224 row keeps " U " with its blanks, and the 094 row turns "abc" into "0000ABC", in
        // capitals and filled with zeros to seven places.
        EXPECT_EQ(uso, QString::fromUtf8(c.textos[4]));
    }
}

TEST_F(BancosTest, EveryBankIsCoveredByTheTable)
{
    QStringList bancos;
    // Banks with several rows, such as 237 and 399, appear here more than once. That does no harm,
    // because the check below only asks whether a code is present.
    for (const CasoBanco& c : kCasos)
        bancos << QString::fromUtf8(c.dados.banco);
    // The list is written out by hand and not taken from the bank classes, so a new bank needs its
    // code here as well as a row in kCasos. The check runs one way: a code found only in the
    // table, such as 229, passes without being listed.
    for (const char* codigo : {"001", "004", "021", "033", "094", "104", "212", "224", "237", "246",
                               "275", "329", "341", "347", "356", "399", "409", "422", "453", "457",
                               "479", "604", "643", "653", "707", "745", "748", "756"})
        EXPECT_TRUE(bancos.contains(QString::fromUtf8(codigo))) << codigo;
}

} // namespace
} // namespace skorv::boleto::test
