/*
 * Prints one document per title on the screen's printer component, placing text by row and column,
 * and marks the title once its document is confirmed and closed. ImpressaoDuplicataTremadina walks
 * the title query; leDuplicata gathers a row and its side queries into a DuplicataTremadina, the
 * leiaute table turns that into text, and imprimeObservacoes adds observation lines to the same
 * document. The special conditions and the observation SQL must be set before the first title, and
 * the query must stay sorted by title so that repeated rows can be skipped.
 */
#include "printing/U_Impressao_Duplicata_Tremadina.h"

#include "frame/Rotinas.h"
#include "hostapi/TImpressaoDuplicata.h"
#include "platform/core/formats.h"
#include "platform/ui/messages.h"
#include "printing/LeiauteImpressora.h"
#include "printing/MarcaDuplicataImpressa.h"
#include "printing/TextoImpressao.h"

#include <QVariant>
#include <memory>

using skorv::textprint::Fonte;
using skorv::textprint::Fontes;

namespace {

// The last row of the form; observation lines stop there.
constexpr int ultimaLinha = 33;

// A title as its duplicata shows it, with the rural property's values in
// place of the payer's where the sale was made for one.
struct DuplicataTremadina {
    int dia = 0;
    int mes = 0;
    int ano = 0;
    QString numero_titulo;
    double valor = 0;
    QString data_vencimento;
    // When set, the due date gives way to "C/Apresen." on row 11.
    bool vencimentoNaEmissao = false;
    double abatimento = 0;
    // The field's own text, which is what gets printed; the number above only decides whether it
    // is.
    QString abatimentoTexto;
    QString acordo;
    double desconto = 0;
    QString descontoTexto;
    QString data_desconto;
    QString condicoes;
    QString razao_social;
    QString endereco;
    QString cidade;
    QString cep;
    QString uf;
    QString praca_pagamento;
    QString bairro_cobranca;
    QString documento;
    QString inscricao;
    QString extenso1;
    QString extenso2;
    QString extenso3;
    QString nota_dia_saida;
    QString especie;
    QString representante;
};

using D = DuplicataTremadina;
QString mesMaiusculo(const D& d) { return MaiusculasAZ(NomeMes(d.mes)); }
// Accents go first, so MaiusculasAZ receives plain letters.
QString extensoImpresso(const QString& linha) { return MaiusculasAZ(RetiraAcentos(linha)); }
// Row 13 has room for one of the two amounts, and the abatimento wins: with abatimento 10 and
// desconto 5 only the 10 is printed, with 0 and 5 the discount and its date are, and with 0 and 0
// neither.
bool semAbatimentoComDesconto(const D& d) { return d.abatimento <= 0 && d.desconto > 0; }

constexpr Fontes padrao{};
// An item gives row, column, font and text, then optionally the condition for printing it; nullptr
// stands for no condition. The blank items on rows 14 and 18 also hand over the length of the text
// that starts the row. In the last item the label takes 16 of the 52 characters, which leaves 36
// for the representative.
const std::vector<ItemLeiaute<D>> leiaute = {
    {7, 56, padrao,
     [](const D& d) {
         // Day and year are zero-filled to two and four digits, so day 7 prints as 07.
         return QStringLiteral("%1 DE %2 DE %3").arg(d.dia, 2, 10, QChar(u'0')).arg(mesMaiusculo(d)).arg(d.ano, 4, 10,
                                                                                                          QChar(u'0'));
     }},
    {9, 7, padrao, mesMaiusculo},
    {9, 22, padrao, [](const D& d) { return QString::number(d.ano); }},
    {11, 29, Fonte::comp17, [](const D& d) { return d.numero_titulo; }},
    {11, 38, padrao, [](const D&) { return QStringLiteral("R$"); }},
    {11, 41, padrao,
     [](const D& d) { return AlinhaDireita(skorv::fmt::formatFloat(QStringLiteral(",0.00"), d.valor), 10); }},
    {11, 53, Fonte::comp17, [](const D& d) { return d.numero_titulo; }},
    {11, 62, Fonte::comp12,
     [](const D& d) { return d.vencimentoNaEmissao ? QStringLiteral("C/Apresen.") : d.data_vencimento; }},
    {13, 36, Fonte::comp17,
     [](const D& d) { return QStringLiteral("R$ ") + d.abatimentoTexto + u' ' + d.acordo; },
     [](const D& d) { return d.abatimento > 0; }},
    {13, 38, padrao, [](const D& d) { return d.descontoTexto; }, semAbatimentoComDesconto},
    {13, 60, padrao, [](const D& d) { return d.data_desconto; }, semAbatimentoComDesconto},
    {14, 38, Fonte::comp17, [](const D& d) { return d.condicoes; }},
    {14, 40, padrao, [](const D&) { return QStringLiteral(" "); }, nullptr, Ancora::Inicio,
     [](const D& d) { return int(d.condicoes.size()); }},
    {15, 39, padrao, [](const D& d) { return d.razao_social; }},
    {16, 39, padrao, [](const D& d) { return d.endereco; }},
    {17, 39, padrao, [](const D& d) { return d.cidade; }},
    {17, 66, Fonte::comp17, [](const D& d) { return d.cep; }},
    {17, 77, Fonte::comp17, [](const D& d) { return d.uf + u' '; }},
    {18, 39, Fonte::comp17, [](const D& d) { return TrechoTexto(d.praca_pagamento, 1, 70); }},
    {18, 39, padrao, [](const D&) { return QString(); }, nullptr, Ancora::Inicio,
     [](const D& d) { return int(d.praca_pagamento.size()); }},
    {19, 39, Fonte::comp17, [](const D& d) { return TrechoTexto(d.bairro_cobranca, 1, 50); }},
    {20, 39, Fonte::comp17, [](const D& d) { return d.documento; }},
    {20, 66, Fonte::comp17, [](const D& d) { return d.inscricao; }},
    {22, 38, padrao, [](const D& d) { return extensoImpresso(d.extenso1); }},
    {23, 38, padrao, [](const D& d) { return extensoImpresso(d.extenso2); }},
    {24, 38, padrao, [](const D& d) { return extensoImpresso(d.extenso3); }},
    {31, 29, padrao, [](const D& d) { return d.nota_dia_saida; },
     [](const D& d) { return !d.nota_dia_saida.trimmed().isEmpty(); }},
    {32, 29, padrao, [](const D& d) { return d.especie; }},
    {ultimaLinha, 29, padrao, [](const D& d) { return (QStringLiteral("REPRESENTANTE.: ") + d.representante).left(52); }},
};

// Rebuilds a document number from its bare digits, whatever punctuation it came with. For
// "123.456" with 11 digits and the groups "3.3.3-2_", the digits 123456 become 00000123456 and the
// result is 000.001.234-56.
QString formata(QString& texto, int digitos, const char* grupos)
{
    // Going through a number drops leading zeros; the padding on the next line puts them back.
    const qint64 numero = skorv::fmt::strToInt(SomenteNumeros(texto));
    const QString todos = CompletaZerosEsquerda(QString::number(numero), digitos).left(digitos);
    // The groups: digit counts and the separator written after each.
    QString r;
    int pos = 0;
    // Each step reads a pair, one digit for the count and one character for the separator, so the
    // string must hold whole pairs and no group can exceed 9 digits. An underscore means that
    // nothing is written after the group.
    for (const char* g = grupos; *g; g += 2) {
        const int n = g[0] - '0';
        r += todos.mid(pos, n);
        pos += n;
        if (g[1] != '_')
            r += QChar::fromLatin1(g[1]);
    }
    texto = r;
    return r;
}

// The answer is kept on the screen object, and CondicoesInformadas stops the question from coming
// back on later calls.
void perguntaCondicoes(TImpressaoDuplicata& t)
{
    if (t.CondicoesInformadas)
        return;
    const QString resposta =
        skorv::ui::InputBox(QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%"));
    // A blank answer means no conditions line, and it still counts as answered. Otherwise the
    // answer replaces the %S mark as typed: "2,00%" gives "APOS VCTO COBRAR COMIS.DE PERMANEN.DE
    // 2,00% AO MES".
    t.CondicoesEspeciais = resposta.trimmed().isEmpty()
                               ? QString()
                               : QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %S AO MES")
                                     .replace(QStringLiteral("%S"), resposta);
    t.CondicoesInformadas = true;
}

// The left join to the invoices returns a title once per linked invoice. The ordering keeps those
// rows together, which the main loop needs, and puts the lowest sequencial_nota_saida first, so
// that invoice supplies nota_dia_saida. The due date is the original one when the configuration
// holds 'O'. The customer's city comes back under the name descricao, and leDuplicata reads it by
// that name.
const QStringList sqlTitulos = {
    QStringLiteral("select titulo.sequencial_titulo_receber, titulo.numero_titulo,"),
    QStringLiteral("       titulo.data_emissao,"),
    QStringLiteral("       decode(c.impressao_vencimento_fat, 'O', titulo.data_vencimento_original, "
                   "titulo.data_vencimento) data_vencimento,"),
    QStringLiteral("       titulo.valor, titulo.desconto, titulo.data_desconto, ec.descricao descricao_especie_cobranca,"),
    QStringLiteral("       cli.razao_social, concat(cli.endereco, ' ', CLI.NUMERO) ENDERECO, cli.cep, cli.cgc, "
                   "cli.tipo_pessoa, cli.inscricao_estadual,"),
    QStringLiteral("       concat(cli.endereco_cobranca, ' ', CLI.NUMERO_COBRANCA, DECODE(cli.cep_cobranca, null, '', ' - "
                   "CEP.'||cli.cep_cobranca),"),
    QStringLiteral("       DECODE(cli.cidade_cobranca, null, '', ' - '|| cli.cidade_cobranca), DECODE(cli.uf_cobranca, null, "
                   "'', '-'||cli.uf_cobranca)) praca_pagamento,"),
    QStringLiteral("       decode(cli.bairro_cobranca, NULL, DECODE(cli.bairro, NULL, ' - ', cli.bairro), "
                   "cli.bairro_cobranca) bairro_cobranca,"),
    QStringLiteral("       cli.cidade descricao, cli.uf,"),
    QStringLiteral("       decode(rep.codigo_representante, null, '', concat(rep.codigo_representante, ' - ', rep.razao_social)) "
                   "representante,"),
    QStringLiteral("       decode(banco.codigo_banco, null, '', concat(banco.codigo_banco, ' - ', banco.nome)) banco ,"),
    QStringLiteral("       titulo.abatimento,"),
    QStringLiteral("       to_char(ns.data_saida, 'DD') nota_dia_saida"),
    QStringLiteral("  from skorv_fin.titulo_receber titulo"),
    QStringLiteral("       join skorv_fin.cliente cli on cli.codigo_cliente = titulo.codigo_cliente"),
    QStringLiteral("       left join skorv_fin.representante rep on titulo.codigo_representante = rep.codigo_representante"),
    QStringLiteral("       left join skorv_fin.banco on titulo.codigo_banco = banco.codigo_banco"),
    QStringLiteral("       join skorv_fin.especie_cobranca ec on titulo.id_especie_cobranca = ec.id_especie_cobranca"),
    QStringLiteral("       cross join skorv.config_skorv c"),
    QStringLiteral("       left join skorv_fin.relacionamento_titulo_receber rt"),
    QStringLiteral("              on titulo.sequencial_titulo_receber = rt.sequencial_titulo_receber"),
    QStringLiteral("       left join skorv_mat.nota_saida ns on rt.sequencial_nota_saida = ns.sequencial_nota_saida"),
    QStringLiteral(" where titulo.data_baixa is null"),
    QStringLiteral("   and titulo.sequencial_titulo_receber in ( select numero from skorv.clausula_in where chave = 2 )"),
    QStringLiteral(" order by titulo.sequencial_titulo_receber, ns.sequencial_nota_saida"),
};

// Set once per run; imprimeObservacoes changes just the parameter. The ordering by id decides
// which observation gets which row of the form.
const QStringList sqlObservacoes = {
    QStringLiteral("select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1,"),
    QStringLiteral("t.observacao2, t.observacao3, t.observacao4"),
    QStringLiteral(" From Skorv_fin.titulo_receber_observacao t"),
    QStringLiteral(" Where t.sequencial_titulo_receber =:sequencial_titulo_receber"),
    QStringLiteral(" Order by t.id_titulo_receber_observacao"),
};

// The inner joins give a row only when the title is linked to a sale that names a rural property;
// otherwise the result is empty and the payer's values stand. The property's name is not selected,
// so razao_social is always the payer's.
const QStringList sqlPropriedade = {
    QStringLiteral("SELECT p.inscricao_produtor,"),
    QStringLiteral("       p.endereco,p.cidade, p.cep, p.uf,"),
    QStringLiteral("       tr.sequencial_titulo_receber"),
    QStringLiteral("  FROM  skorv_fin.titulo_receber tr"),
    QStringLiteral("       ,skorv_fin.relacionamento_titulo_receber r"),
    QStringLiteral("       ,skorv_fin.venda_pdv v"),
    QStringLiteral("       ,skorv_coop.propriedade_rural p"),
    QStringLiteral(" WHERE tr.sequencial_titulo_receber = r.sequencial_titulo_receber"),
    QStringLiteral("   AND r.Id_Venda_Pdv               = v.Id_Venda_Pdv"),
    QStringLiteral("   AND v.Id_Propriedade_Rural       = p.Id_Propriedade_Rural"),
    QStringLiteral("   AND tr.sequencial_titulo_receber = :p_sequencial_titulo_receber"),
};

// Only the presence of a row matters. It takes both a collection instruction with
// campo_modificacao 'A' on the title and an order linked to the title with an item whose
// desconto_contratual is above zero.
const QStringList sqlAcordo = {
    QStringLiteral(" SELECT 1 "),
    QStringLiteral("   FROM skorv_fin.instrucao_titulo i "),
    QStringLiteral("       ,skorv_fin.instrucao_cobranca ic "),
    QStringLiteral("  WHERE i.codigo_instrucao_cobranca = ic.codigo_instrucao_cobranca "),
    QStringLiteral("    AND ic.campo_modificacao = 'A' "),
    QStringLiteral("    AND EXISTS (SELECT 1 "),
    QStringLiteral("                  FROM skorv_fin.relacionamento_titulo_receber r "),
    QStringLiteral("                      ,skorv_ven.pedido p "),
    QStringLiteral("                      ,skorv_ven.item_pedido ip "),
    QStringLiteral("                 WHERE p.sequencial_pedido = r.sequencial_pedido "),
    QStringLiteral("                   AND p.sequencial_pedido = ip.sequencial_pedido "),
    QStringLiteral("                   AND ip.desconto_contratual > 0 "),
    QStringLiteral("                   AND r.sequencial_titulo_receber = i.sequencial_titulo_receber) "),
    QStringLiteral("    AND i.sequencial_titulo_receber = :sequencial_titulo_receber "),
};

QString campo(skorv::db::DataSet& q, const char* nome) { return q.fieldByName(QString::fromLatin1(nome)).asString(); }

// The property's value where it has one, else the title's.
QString daPropriedade(skorv::db::Query& propriedade, const char* nome, const QString& doTitulo)
{
    // Tested first because without a row there is no value to read.
    if (propriedade.isEmpty())
        return doTitulo;
    // The choice is made field by field: a property with an address but no cep prints its own
    // address with the payer's cep.
    const QString valor = campo(propriedade, nome);
    return valor.isEmpty() ? doTitulo : valor;
}

// Reads the title under the cursor of Q_Impressao_Duplicata, so sequencial must be the key of that
// same row. The propriedade query arrives with its SQL already set and is reopened here for the
// title. Besides the returned record, the amount in words is left in the screen's Extenso fields.
D leDuplicata(TImpressaoDuplicata& t, skorv::db::Query& propriedade, double sequencial)
{
    skorv::db::Query& q = t.Q_Impressao_Duplicata;
    D d;
    const QDateTime emissao = q.fieldByName(QStringLiteral("Data_Emissao")).asDateTime();
    const DataHoraDecomposta partes = DecompoeDataHora(emissao);
    d.dia = partes.dia;
    d.mes = partes.mes;
    d.ano = partes.ano;
    d.numero_titulo = campo(q, "numero_titulo");
    d.valor = q.fieldByName(QStringLiteral("valor")).asFloat();
    d.data_vencimento = campo(q, "data_vencimento");
    // Compares the two dates as text, in the form the fields give them.
    d.vencimentoNaEmissao = d.data_vencimento == campo(q, "data_emissao");
    d.abatimento = q.fieldByName(QStringLiteral("abatimento")).asFloat();
    d.abatimentoTexto = campo(q, "abatimento");
    d.desconto = q.fieldByName(QStringLiteral("desconto")).asFloat();
    d.descontoTexto = campo(q, "desconto");
    d.data_desconto = campo(q, "data_desconto");
    d.condicoes = t.CondicoesEspeciais;

    skorv::db::Query acordo;
    acordo.setSql(sqlAcordo);
    acordo.paramByName(QStringLiteral("sequencial_titulo_receber")).setAsFloat(sequencial);
    acordo.open();
    d.acordo = acordo.isEmpty() ? QString() : QStringLiteral("REF. ACORDO COMERCIAL");

    // The same query object serves every title, so it is closed before it gets the next key.
    propriedade.close();
    propriedade.paramByName(QStringLiteral("p_sequencial_titulo_receber")).setAsFloat(sequencial);
    propriedade.open();
    d.razao_social = campo(q, "razao_social");
    d.endereco = daPropriedade(propriedade, "ENDERECO", campo(q, "ENDERECO"));
    d.cidade = daPropriedade(propriedade, "CIDADE", campo(q, "descricao"));
    d.cep = daPropriedade(propriedade, "CEP", campo(q, "cep"));
    d.uf = daPropriedade(propriedade, "UF", campo(q, "uf"));
    d.inscricao = daPropriedade(propriedade, "INSCRICAO_PRODUTOR", campo(q, "inscricao_estadual"));
    d.praca_pagamento = campo(q, "praca_pagamento");
    d.bairro_cobranca = campo(q, "bairro_cobranca");
    // A modifiable copy is needed because FormataCNPJ and FormataCPF write the result back into
    // their argument.
    QString cgc = campo(q, "CGC");
    // Only 'J' selects the 14-digit form; any other value, an empty one included, selects the
    // 11-digit one. A number without digits raises an error here, and the caller then cancels the
    // title's document.
    d.documento = campo(q, "Tipo_Pessoa") == u'J' ? FormataCNPJ(cgc) : FormataCPF(cgc);

    if (t.Extenso1)
        t.Extenso1->setProperty("Value", d.valor);
    const QString palavras = t.Extenso1 ? t.Extenso1->property("Text").toString() : QString();
    t.ExtensoCompleto = (palavras + u' ' + QString(135, u'*')).trimmed();
    t.ExtensoLinha1 = TrechoTexto(t.ExtensoCompleto, 1, 43);
    t.ExtensoLinha2 = TrechoTexto(t.ExtensoCompleto, 44, 86);
    t.ExtensoLinha3 = TrechoTexto(t.ExtensoCompleto, 87, 129);
    d.extenso1 = t.ExtensoLinha1;
    d.extenso2 = t.ExtensoLinha2;
    d.extenso3 = t.ExtensoLinha3;

    d.nota_dia_saida = campo(q, "nota_dia_saida");
    d.especie = campo(q, "descricao_especie_cobranca");
    d.representante = campo(q, "representante");
    return d;
}

// Prints into the document the caller has already opened, and expects ObservacaoTitulo to carry
// sqlObservacoes.
void imprimeObservacoes(TImpressaoDuplicata& t, double sequencial)
{
    skorv::db::Query& o = t.ObservacaoTitulo;
    o.close();
    o.paramByName(QStringLiteral("sequencial_titulo_receber")).setAsFloat(sequencial);
    o.open();
    TRDprint& impressora = t.ImpressoraDuplicata;
    int linha = 13;
    // Rows 13 to 33 give room for 21 observations; further ones are not printed.
    for (o.first(); !o.eof() && linha <= ultimaLinha; o.next(), ++linha) {
        impressora.Imp(linha, 2, campo(o, "Observacao1"));
        impressora.Imp(linha, 5, campo(o, "observacao2"));
        impressora.Imp(linha, 13, campo(o, "observacao3"));
        // Ten characters from column 17 end at column 26, left of column 29, where the leftmost
        // leiaute items on these rows begin.
        impressora.Imp(linha, 17,
                       AlinhaDireita(skorv::fmt::formatFloat(QStringLiteral("0.00"),
                                                             o.fieldByName(QStringLiteral("observacao4")).asFloat()),
                                     10));
    }
}

} // namespace

// The groups must add up to the digit count: 2+3+3+4+2 = 14.
QString FormataCNPJ(QString& texto) { return formata(texto, 14, "2.3.3/4-2_"); }

// Here 3+3+3+2 = 11.
QString FormataCPF(QString& texto) { return formata(texto, 11, "3.3.3-2_"); }

// The pointer and the screen it points to must both be valid, since they are dereferenced at once.
void ImpressaoDuplicataTremadina(TImpressaoDuplicata** tela)
{
    TImpressaoDuplicata& t = **tela;
    // Asked before any query is opened or document started, because leDuplicata copies the answer
    // into each title.
    perguntaCondicoes(t);

    skorv::db::Query& q = t.Q_Impressao_Duplicata;
    q.close();
    q.setSql(sqlTitulos);
    q.open();
    t.ObservacaoTitulo.close();
    t.ObservacaoTitulo.setSql(sqlObservacoes);

    skorv::db::Query propriedade;
    propriedade.setSql(sqlPropriedade);
    TRDprint& impressora = t.ImpressoraDuplicata;
    // Needed beside anterior, whose starting 0 would otherwise make a first title with key 0 look
    // like a repeat.
    bool primeira = true;
    double anterior = 0;
    for (q.first(); !q.eof(); q.next()) {
        const double sequencial = q.fieldByName(QStringLiteral("sequencial_titulo_receber")).asFloat();
        // One duplicata per title, however many invoices it is linked to.
        if (!primeira && sequencial == anterior)
            continue;
        primeira = false;
        anterior = sequencial;

        impressora.Abrir();
        bool confirmado = false;
        try {
            // The title is read inside the try, so a failing query or conversion also cancels the
            // document just opened.
            ImprimeLeiaute(impressora, leiaute, leDuplicata(t, propriedade, sequencial));
            imprimeObservacoes(t, sequencial);
            // Setup comes after the content is placed and before Fechar. Its answer is kept so
            // that the marking can wait until Fechar has succeeded.
            confirmado = impressora.Setup();
            impressora.Fechar();
        } catch (...) {
            // The rethrow ends the run: later titles are not printed, while the marks already made
            // for earlier ones are not undone here.
            impressora.Cancelar();
            throw;
        }
        if (confirmado)
            MarcaDuplicataImpressa(sequencial);
    }
}
