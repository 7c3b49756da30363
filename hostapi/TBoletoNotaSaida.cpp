/*
 * A single table ties each field name to its type and to a function that reads the matching
 * member. CriaCampos walks it to declare the fields and Acrescenta walks it to fill a row, so the
 * two cannot drift apart. CriaCampos has to run on a data set before rows are appended to it.
 */
#include "hostapi/TBoletoNotaSaida.h"

#include "platform/db/memdataset.h"

#include <QVariant>
#include <utility>
#include <vector>

namespace {

using skorv::db::FieldType;

// Field name, type and the member that feeds it.
struct Campo {
    // Used both to declare the field and to find it again; readers look fields up by this name, so
    // renaming one breaks them.
    const char* nome;
    FieldType tipo;
    // A plain function pointer: the table's lambdas convert to it only because they capture
    // nothing.
    QVariant (*valor)(const TBoletoNotaSaida&);
};

// An invalid date becomes an empty QVariant; wrapping it directly would give a valid QVariant that
// holds an invalid date.
QVariant data(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); }

const std::vector<Campo>& campos()
{
    using T = TBoletoNotaSaida;
    // Built once, on the first call, and shared afterwards. The order of the entries is the order
    // in which the fields are declared.
    static const std::vector<Campo> tabela = {
        {"numero_primeiro_boleto", FieldType::Float, [](const T& r) { return QVariant(r.numero_primeiro_boleto); }},
        {"sequencial_titulo_receber", FieldType::Float, [](const T& r) { return QVariant(r.sequencial_titulo_receber); }},
        {"DATA_VENCIMENTO", FieldType::DateTime, [](const T& r) { return data(r.DATA_VENCIMENTO); }},
        {"DATA_EMISSAO", FieldType::DateTime, [](const T& r) { return data(r.DATA_EMISSAO); }},
        {"NUMERO_TITULO", FieldType::String, [](const T& r) { return QVariant(r.NUMERO_TITULO); }},
        {"VALOR", FieldType::Float, [](const T& r) { return QVariant(r.VALOR); }},
        {"MORA_DIARIA", FieldType::Float, [](const T& r) { return QVariant(r.MORA_DIARIA); }},
        {"MORA", FieldType::Float, [](const T& r) { return QVariant(r.MORA); }},
        {"CNPJ", FieldType::String, [](const T& r) { return QVariant(r.CNPJ); }},
        {"NOME_CGC_CLIENTE", FieldType::String, [](const T& r) { return QVariant(r.NOME_CGC_CLIENTE); }},
        {"RAZAO_SOCIAL", FieldType::String, [](const T& r) { return QVariant(r.RAZAO_SOCIAL); }},
        {"CNPJ_CLIENTE", FieldType::String, [](const T& r) { return QVariant(r.CNPJ_CLIENTE); }},
        {"ENDERECO", FieldType::String, [](const T& r) { return QVariant(r.ENDERECO); }},
        {"BAIRRO", FieldType::String, [](const T& r) { return QVariant(r.BAIRRO); }},
        {"CEP", FieldType::String, [](const T& r) { return QVariant(r.CEP); }},
        {"CIDADE", FieldType::String, [](const T& r) { return QVariant(r.CIDADE); }},
        {"UF", FieldType::String, [](const T& r) { return QVariant(r.UF); }},
        {"CODIGO_CLIENTE", FieldType::String, [](const T& r) { return QVariant(r.CODIGO_CLIENTE); }},
        {"CODIGO_REPRESENTANTE", FieldType::String, [](const T& r) { return QVariant(r.CODIGO_REPRESENTANTE); }},
        {"CODIGO_CLIENTE_REPRESENTANTE", FieldType::String,
         [](const T& r) { return QVariant(r.CODIGO_CLIENTE_REPRESENTANTE); }},
        {"VALOR_DESCONTO", FieldType::Float, [](const T& r) { return QVariant(r.VALOR_DESCONTO); }},
        {"DATA_DESCONTO", FieldType::DateTime, [](const T& r) { return data(r.DATA_DESCONTO); }},
        {"VALOR_MINIMO_BOLETO", FieldType::Float, [](const T& r) { return QVariant(r.VALOR_MINIMO_BOLETO); }},
        {"TAXA_ADICIONAL", FieldType::Float, [](const T& r) { return QVariant(r.TAXA_ADICIONAL); }},
        {"observacao_especie", FieldType::String, [](const T& r) { return QVariant(r.observacao_especie); }},
    };
    return tabela;
}

} // namespace

void TBoletoNotaSaida::CriaCampos(skorv::db::MemDataSet& dados)
{
    // Drops earlier definitions, so that preparing the same data set again does not declare each
    // name twice.
    dados.clearFieldDefs();
    for (const Campo& c : campos())
        dados.addFieldDef(QString::fromLatin1(c.nome), c.tipo);
    dados.createDataSet();
}

void TBoletoNotaSaida::Acrescenta(skorv::db::MemDataSet& dados) const
{
    // The values go into the row opened here, and post completes it once every field is set.
    dados.append();
    for (const Campo& c : campos())
        dados.fieldByName(QString::fromLatin1(c.nome)).setValue(c.valor(*this));
    dados.post();
}
