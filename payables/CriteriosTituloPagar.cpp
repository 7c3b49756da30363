/*
 * Turns the choices made on the title list into the criterion blocks and parameter values of one
 * query, before that query is opened. PreparaParametrosTituloPagar gives the parameters their
 * types beforehand; AplicaCriteriosTituloPagar converts the searched text, switches the known
 * blocks off, then switches on those this open needs. The row index in Campos ties everything
 * together: it is the combo position, the argument of OperadoresPesquisaTitulo and the number in
 * the block's name.
 */
#include "payables/CriteriosTituloPagar.h"

#include "frame/U_SKORV.h"
#include "payables/TituloPagarSql.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/db/query.h"

namespace skorv::payables {

namespace {

// Decides how the typed text is converted and which setter binds it.
enum class Tipo { Texto, Numero, Data };

// A row's position is part of its meaning: row 9, "Valor", switches block CRITERIO-09. Moving or
// inserting a row also means renumbering the blocks in the SQL and the ranges in
// OperadoresPesquisaTitulo.
struct CampoPesquisa {
    const char16_t* item;
    const char* parametro;
    Tipo tipo;
};

// Field combo items, the parameter each one binds and how its text converts.
constexpr CampoPesquisa Campos[] = {
    {u"Numero_Titulo", "NUMERO_TITULO", Tipo::Texto},
    {u"Sequencial_Titulo_Pagar", "CHAVE", Tipo::Numero},
    {u"Codigo_Especie", "CODIGO_ESPECIE", Tipo::Texto},
    {u"Numero_Titulo_Banco", "NUMERO_TITULO_BANCO", Tipo::Texto},
    {u"Favorecido", "FAVORECIDO", Tipo::Texto},
    {u"Nome_Fantasia_Fornecedor", "NOME_FANTASIA", Tipo::Texto},
    {u"Data_Emissao", "DATA_EMISSAO", Tipo::Data},
    {u"Data_Vencimento", "DATA_VENCIMENTO", Tipo::Data},
    {u"Data_Baixa", "DATA_BAIXA", Tipo::Data},
    {u"Valor", "VALOR", Tipo::Numero},
    {u"Código Fornecedor", "CODIGO_FORNECEDOR", Tipo::Texto},
    {u"No. Ordem Venda", "NUMERO_ORDEM_VENDA", Tipo::Texto},
    {u"No. Referência Frigorifico", "NUMERO_REFERENCIA_FRIGORIFICO", Tipo::Texto},
    {u"No. Referência Cliente", "NUMERO_REFERENCIA_CLIENTE", Tipo::Texto},
};

// These words are both shown in the operator combo and compared with what comes back from it, so
// list and tests have to use the same constants.
const QString Contendo = QStringLiteral("Contendo");
const QString Iniciado = QStringLiteral("Iniciado");
const QString Finalizado = QStringLiteral("Finalizado");

QString bloco(const QString& sufixo) { return QStringLiteral("CRITERIO-") + sufixo; }

// The search block's line gets the chosen comparison in place of its "=".
void AjustaOperadorCriterio(db::Query& q, const QString& nome, const QString& operador)
{
    // The three text operators become LIKE and differ just in where the caller put the % signs. A
    // comparison goes into the SQL as it stands, so it has to be one of the listed operators.
    const bool like = operador == Contendo || operador == Iniciado || operador == Finalizado;
    const QString marca = QStringLiteral("/*") + nome + QStringLiteral("(I)*/");
    QStringList linhas = q.sql();
    for (QString& linha : linhas)
        if (linha.contains(marca)) {
            // The "=" needs a space on both sides to be found: with "<=", "X = :V" becomes "X <=
            // :V".
            linha.replace(QStringLiteral(" = "), u' ' + (like ? QStringLiteral("LIKE") : operador) + u' ');
            break;
        }
    // linhas is a copy, so the change reaches the query through this call.
    q.setSql(linhas);
}

} // namespace

QStringList CamposPesquisaTitulo()
{
    QStringList itens;
    for (const CampoPesquisa& c : Campos)
        itens << QString::fromUtf16(c.item);
    return itens;
}

QStringList OperadoresPesquisaTitulo(int campo)
{
    // 1 is the key, 6 to 8 are the dates and 9 is the value. A LIKE pattern with % would not
    // convert to a number or date, so these fields get comparisons alone.
    if (campo == 1 || (campo >= 6 && campo <= 9))
        return {QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                QStringLiteral(">="), QStringLiteral("<>")};
    return {Contendo, Iniciado, Finalizado, QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
            QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
}

void PreparaParametrosTituloPagar(db::Query& q)
{
    for (db::Param& p : q.params()) {
        // A bound parameter already carries a caller's value, which the null below would wipe out.
        if (p.bound())
            continue;
        const QString nome = p.name().toUpper();
        // Names not matched below stay text, such as ABERTO or USUARIO.
        db::FieldType tipo = db::FieldType::String;
        if (nome == QLatin1String("HOJE") || nome.startsWith(QLatin1String("DATA_")))
            tipo = db::FieldType::Date;
        else if (nome == QLatin1String("CHAVE") || nome == QLatin1String("EMPRESA")
                 || nome == QLatin1String("RETORNO_PAGFOR"))
            tipo = db::FieldType::Integer;
        else if (nome == QLatin1String("VALOR"))
            tipo = db::FieldType::Float;
        p.setDataType(tipo);
        p.setValue(QVariant());
    }
}

void AplicaCriteriosTituloPagar(db::Query& q, bool restringeAoCriador, const PesquisaTitulo& pesquisa,
                                const QDate& hoje, const QString& usuario)
{
    // The searched value first: a text that does not convert stops the open
    // before the query is touched.
    QVariant valor;
    // Stays null when nothing is searched, which ends the method before the search block.
    const CampoPesquisa* campo = nullptr;
    if (!pesquisa.texto.isEmpty()) {
        if (pesquisa.campo < 0 || pesquisa.campo >= int(std::size(Campos)))
            throw Exception(QStringLiteral("Campo de pesquisa inválido!"));
        campo = &Campos[pesquisa.campo];
        QString texto = pesquisa.texto;
        if (pesquisa.caixa == PesquisaTitulo::Caixa::Maiusculas)
            texto = texto.toUpper();
        else if (pesquisa.caixa == PesquisaTitulo::Caixa::Minusculas)
            texto = texto.toLower();
        // Trimmed before the % signs go on, since afterwards the outer blanks would be enclosed: "
        // silva " in upper case with "Contendo" gives "%SILVA%", with "Iniciado" "SILVA%".
        texto = texto.trimmed();
        if (pesquisa.operador == Contendo)
            texto = u'%' + texto + u'%';
        else if (pesquisa.operador == Iniciado)
            texto = texto + u'%';
        else if (pesquisa.operador == Finalizado)
            texto = u'%' + texto;
        switch (campo->tipo) {
        case Tipo::Texto: valor = texto; break;
        case Tipo::Numero: valor = fmt::strToFloat(texto); break;
        case Tipo::Data: valor = fmt::strToDate(texto); break;
        }
    }

    // Starts from all criterion blocks off, so the choice of the previous open does not linger.
    AlternaBlocosSQL(q, BlocosCriterioTituloPagar(), false);
    q.paramByName(QStringLiteral("HOJE")).setAsDate(hoje);
    q.paramByName(QStringLiteral("USUARIO")).setAsString(usuario.trimmed());

    QStringList ligar;
    if (restringeAoCriador)
        ligar << bloco(QStringLiteral("U"));
    ligar << bloco(QStringLiteral("U2"));
    if (q.paramByName(QStringLiteral("EMPRESA")).asInteger() != 0)
        ligar << bloco(QStringLiteral("E"));
    if (q.paramByName(QStringLiteral("RETORNO_PAGFOR")).asInteger() == 1)
        ligar << bloco(QStringLiteral("R"));

    // A key asks for one title, so the situation flags are ignored; the creator, company and
    // payment-return blocks chosen above still apply.
    if (q.paramByName(QStringLiteral("CHAVE")).asInteger() != 0) {
        ligar << bloco(QStringLiteral("01"));
    } else {
        // The flags pick blocks as a combination, not one by one: open and overdue gives A,
        // overdue alone gives A and C. None or all three set adds no block, so the situation does
        // not limit the list.
        const bool aberto = q.paramByName(QStringLiteral("ABERTO")).asString() == QLatin1String("S");
        const bool liquidado = q.paramByName(QStringLiteral("LIQUIDADO")).asString() == QLatin1String("S");
        const bool vencido = q.paramByName(QStringLiteral("VENCIDO")).asString() == QLatin1String("S");
        if (aberto && !liquidado && !vencido)
            ligar << bloco(QStringLiteral("A")) << bloco(QStringLiteral("B"));
        else if (aberto && liquidado && !vencido)
            ligar << bloco(QStringLiteral("F"));
        else if (aberto && !liquidado && vencido)
            ligar << bloco(QStringLiteral("A"));
        else if (!aberto && liquidado && !vencido)
            ligar << bloco(QStringLiteral("D"));
        else if (!aberto && liquidado && vencido)
            ligar << bloco(QStringLiteral("C"));
        else if (!aberto && !liquidado && vencido)
            ligar << bloco(QStringLiteral("A")) << bloco(QStringLiteral("C"));
    }
    AlternaBlocosSQL(q, ligar, true);

    if (!campo)
        return;
    // Padded to two digits to match the block names: field 3 gives CRITERIO-03.
    const QString nome = bloco(QStringLiteral("%1").arg(pesquisa.campo, 2, 10, QLatin1Char('0')));
    AlternaBlocosSQL(q, {nome}, true);
    AjustaOperadorCriterio(q, nome, pesquisa.operador);
    db::Param& p = q.paramByName(QLatin1String(campo->parametro));
    switch (campo->tipo) {
    case Tipo::Texto: p.setAsString(valor.toString()); break;
    case Tipo::Numero: p.setAsFloat(valor.toDouble()); break;
    case Tipo::Data: p.setAsDate(valor.toDate()); break;
    }
}

} // namespace skorv::payables
