/*
 * Turns constant tables of codes into the text of SELECT statements, so that a fixed list can be
 * opened like the result of a query without a database table behind it. Each table row becomes one
 * SELECT from DUAL, the rows are joined by UNION ALL, and an outer SELECT wraps them under a
 * single alias. The barcode template stands apart: it is one row with markers still to be
 * replaced. The functions share no state, run nothing themselves and build their text anew at each
 * call.
 */
#include "modalities/ListasFixas.h"

#include <QStringList>

namespace skorv::modalidades {
namespace {

// One row of a fixed list. Both tables use it, and the strings are literals that live as long as
// the program, so nothing here owns or frees memory.
struct Linha {
    // Kept as text because leading zeros count: "001" would come out as 1 from a number. It goes
    // into the SQL as Latin-1, so it must stay plain ASCII.
    const char* codigo;
    // Read as UTF-8, since it carries accents. It is put between single quotes as it stands, so a
    // text with an apostrophe would end the SQL literal too early.
    const char* descricao;
    // Null where the list has no third column. The branch query never reads it.
    const char* tipo;
};

// The social-security payment codes of the GPS form and the identifier each
// requires: 1 DEBCAD, 2 reference, 3 CNPJ, 6 CEI, 7 NIT/PIS/PASEP, 8 NB,
// 9 title number.
constexpr Linha kCodigosGps[] = {
    {"1007", "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
    {"1104", "Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
    {"1120", "Contribuinte Individual - Recolhimento Mensal com dedução de 45% - NIT/PIS/PASEP", "7"},
    {"1147", "Contribuinte Individual - Recolhimento Trimestral com dedução de 45% - NIT/PIS/PASEP", "7"},
    {"1201", "Código de Pagamento GPS 1201 - DEBCAD", "1"},
    {"1406", "Facultativo - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
    {"1457", "Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
    {"1503", "Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
    {"1554", "Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
    {"1600", "Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
    {"1651", "Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
    {"1708", "Reclamatória Trabalhista - NIT/PIS/PASEP", "7"},
    {"2003", "Empresas Optantes pelo SIMPLES CNPJ", "3"},
    {"2011", "Código de Pagamento GPS 2011 - CNPJ", "3"},
    {"2020", "Código de Pagamento GPS 2020 - CNPJ", "3"},
    {"2100", "Empresas em Geral CNPJ", "3"},
    {"2119", "Empresas em Geral CNPJ - Recolhimento exclusivo para Outras Entidades", "3"},
    {"2208", "Empresas em Geral CEI", "6"},
    {"2216", "Empresas em Geral CEI - Recolhimento exclusivo para Outras Entidades", "6"},
    {"2305", "Entidades Filantrópicas com isenção total ou parcial CNPJ", "3"},
    {"2321", "Entidades Filantrópicas com isenção total ou parcial CEI", "6"},
    {"2402", "Órgãos do Poder Público CNPJ", "3"},
    {"2429", "Órgãos do Poder Público CEI", "6"},
    {"2437", "Código de Pagamento GPS 2437 - CNPJ", "3"},
    {"2445", "Código de Pagamento GPS 2445 - CNPJ", "3"},
    {"2500", "Recolhimento sobre a receita bruta de espetáculos desportivos CNPJ", "3"},
    {"2607", "Recolhimento sobre a comercialização de produto rural CNPJ", "3"},
    {"2615", "Código de Pagamento GPS 2615 - CNPJ", "3"},
    {"2631", "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ", "3"},
    {"2640", "Código de Pagamento GPS 2640 - CNPJ", "3"},
    {"2658", "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CEI", "6"},
    {"2682", "Código de Pagamento GPS 2682 - CEI", "6"},
    {"2704", "Recolhimento sobre a comercialização de produto rural CEI", "6"},
    {"2712", "Código de Pagamento GPS 2712 - CEI", "6"},
    {"2801", "Reclamatória Trabalhista CEI", "6"},
    {"2810", "Código de Pagamento GPS 2810 - CEI", "6"},
    {"2909", "Reclamatória Trabalhista CNPJ", "3"},
    {"2917", "Código de Pagamento GPS 2917 - CNPJ", "3"},
    {"3000", "Código de Pagamento GPS 3000 - CNPJ", "3"},
    {"3107", "Código de Pagamento GPS 3107 - CEI", "6"},
    {"3204", "Código de Pagamento GPS 3204 - DEBCAD", "1"},
    {"4006", "Pagamento de Débito DEBCAD (Preenchimento exclusivo pelo INSS)", "1"},
    {"4103", "Código de Pagamento GPS 4103 - CNPJ", "3"},
    {"4200", "Código de Pagamento GPS 4200 - Nº do Título", "9"},
    {"4308", "Código de Pagamento GPS 4308 - Nº do Título", "9"},
    {"4316", "Código de Pagamento GPS 4316 - CNPJ", "3"},
    {"5037", "Código de Pagamento GPS 5037 - CNPJ", "3"},
    {"5045", "Código de Pagamento GPS 5045 - CNPJ", "3"},
    {"5053", "Código de Pagamento GPS 5053 - CNPJ", "3"},
    {"5061", "Código de Pagamento GPS 5061 - CNPJ", "3"},
    {"5088", "Código de Pagamento GPS 5088 - CNPJ", "3"},
    {"5096", "Código de Pagamento GPS 5096 - CNPJ", "3"},
    {"5100", "Código de Pagamento GPS 5100 - CNPJ", "3"},
    {"5118", "Código de Pagamento GPS 5118 - CNPJ", "3"},
    {"5126", "Código de Pagamento GPS 5126 - CNPJ", "3"},
    {"5134", "Código de Pagamento GPS 5134 - CNPJ", "3"},
    {"6009", "Código de Pagamento GPS 6009 - Referência", "2"},
    {"6106", "Código de Pagamento GPS 6106 - Referência", "2"},
    {"6203", "Código de Pagamento GPS 6203 - Referência", "2"},
    {"6300", "Código de Pagamento GPS 6300 - Referência", "2"},
    {"6408", "Código de Pagamento GPS 6408 - CNPJ", "3"},
    {"6432", "Código de Pagamento GPS 6432 - CEI", "6"},
    {"6440", "Código de Pagamento GPS 6440 - DEBCAD", "1"},
    {"6459", "Código de Pagamento GPS 6459 - NB", "8"},
    {"6467", "Código de Pagamento GPS 6467 - NIT/PIS/PASEP", "7"},
    {"8001", "Código de Pagamento GPS 8001 - Referência", "2"},
    {"8109", "Código de Pagamento GPS 8109 - Referência", "2"},
    {"8133", "Código de Pagamento GPS 8133 - Referência", "2"},
    {"8141", "Código de Pagamento GPS 8141 - Referência", "2"},
    {"8150", "Código de Pagamento GPS 8150 - Referência", "2"},
    {"8168", "Código de Pagamento GPS 8168 - Referência", "2"},
    {"8176", "Código de Pagamento GPS 8176 - Referência", "2"},
    {"8206", "Código de Pagamento GPS 8206 - Referência", "2"},
    {"8257", "Código de Pagamento GPS 8257 - Referência", "2"},
    {"9008", "Código de Pagamento GPS 9008 - NB", "8"},
    {"9016", "Código de Pagamento GPS 9016 - NB", "8"},
};

// The branches use the same row type with a null kind. A new branch needs just a line here, as the
// query is built by walking the table.
constexpr Linha kFiliais[] = {
    {"001", "SÃO PAULO", nullptr},      {"003", "RIO DE JANEIRO", nullptr}, {"004", "CAMPINAS", nullptr},
    {"006", "RECIFE", nullptr},         {"007", "SALVADOR", nullptr},       {"008", "BRASILIA", nullptr},
    {"009", "BELO HORIZONTE", nullptr}, {"010", "CURITUBA", nullptr},       {"011", "PORTO ALEGRE", nullptr},
    {"016", "RIBEIRÃO PRETO", nullptr}, {"021", "CAMPO GRANDE", nullptr},
};

} // namespace

// Gives the whole list at once, with no parameter and no filter. The column aliases are quoted, so
// their accents, spaces and case are part of the name by which a reader must ask for them.
QString SqlTipoDocUnb()
{
    QStringList linhas;
    // The three values go through a single call of arg, which replaces the markers in one pass.
    // The percent sign in "dedução de 45%" is therefore left alone, whereas chained calls would
    // scan the inserted text again.
    for (const Linha& l : kCodigosGps)
        linhas << QStringLiteral("SELECT '%1' \"Código\", '%2' \"Descrição\", '%3' \"Tipo documento\" FROM DUAL")
                      .arg(QLatin1String(l.codigo), QString::fromUtf8(l.descricao), QLatin1String(l.tipo));
    // The sort is done outside, over the joined rows. The kind is text, but with one digit its
    // text order equals its number order: DEBCAD (1) comes first and the title number (9) last.
    // Rows of the same kind have no promised order among themselves.
    return QStringLiteral("SELECT /*PRG #6018 */ * FROM (") + linhas.join(QStringLiteral("\n UNION ALL "))
           + QStringLiteral(") GPS ORDER BY \"Tipo documento\"");
}

// Works like the GPS query but with two columns. The first row, for instance, becomes SELECT '001'
// "Código", 'SÃO PAULO' "Filial" FROM DUAL.
QString SqlFilialCitiBank()
{
    QStringList linhas;
    for (const Linha& l : kFiliais)
        linhas << QStringLiteral("SELECT '%1' \"Código\", '%2' \"Filial\" FROM DUAL")
                      .arg(QLatin1String(l.codigo), QString::fromUtf8(l.descricao));
    // UNION ALL keeps the rows as they are, without looking for duplicates. There is no ORDER BY
    // here, so the statement itself does not promise the order of the table.
    return QStringLiteral("SELECT /*PRG #6018 */ * FROM (") + linhas.join(QStringLiteral("\n UNION ALL "))
           + QStringLiteral(") FILIAIS");
}

QString SqlBoleto()
{
    // The markers look like SQL comments but stand inside quotes, so one left unreplaced is plain
    // text and the statement still parses. What replaces a marker becomes the content of a string
    // literal, and the aliases name the three columns.
    return QStringLiteral("SELECT '/*DESCRICAO_CAMPO*/' DESCRICAO_CAMPO, '/*VALOR_CAMPO*/' VALOR_CAMPO, "
                          "'/*NOME_CAMPO*/' NOME_CAMPO FROM DUAL");
}

} // namespace skorv::modalidades
