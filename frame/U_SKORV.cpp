/*
 * Answers small questions to the database, one SQL statement per call, and supplies the text,
 * condition and workstation helpers used beside them. A lookup builds its SQL, gets a closed query
 * from consultaDescartavel, binds values by parameter name, opens it and copies the result out
 * before the query is destroyed at return. AbreConsulta differs: its query stays with the caller,
 * to be read row by row. Database errors pass through, except that LogotipoEmpresa turns them into
 * a null image and ProximoSequencial rewords them. The mutable state kept between calls is the
 * object behind EstadoFormulariosBiblioteca.
 */
#include "frame/U_SKORV.h"

#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/core/money.h"
#include "platform/db/dataset.h"
#include "platform/db/params.h"
#include "platform/db/query.h"
#include "platform/db/sqltext.h"

#include <QDir>
#include <QRegularExpression>
#include <QSysInfo>

using skorv::db::DataSet;
using skorv::db::FieldType;
using skorv::db::Params;
using skorv::db::Query;

namespace {

const QString kDataBase = QStringLiteral("Data_Base");

// A query that lives for one call of a routine.
std::unique_ptr<Query> consultaDescartavel(const QStringList& sql)
{
    // The query comes back closed. Callers bind first, then call open or execSql, and must not
    // keep a reference to a field or parameter past their own return.
    auto q = std::make_unique<Query>();
    q->setDatabaseName(kDataBase);
    q->setSql(sql);
    return q;
}

// The value's text in the libraries' fixed format settings ("" for null).
QString textoDoValor(const QVariant& valor)
{
    // Going through a Param gives two values the same rendering, which is what RegistroAlterado
    // relies on when it compares a field with its old value.
    skorv::db::Param p;
    p.setValue(valor);
    return p.asString();
}

// Builds the statement shared by BuscaValor and BuscaRegistro: table T, column A, key K and
// condition "B = 2" give "SELECT A FROM T WHERE K = :1" and "AND (B = 2)". The parameter's name is
// the text "1", so both callers must bind it under that name.
QStringList sqlBusca(const QString& tabela, const QString& campo, const QString& chave, const QString& condicao)
{
    QStringList sql{QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ")
                    + chave + QStringLiteral(" = :1")};
    // The parentheses keep an OR inside the condition from undoing the key test: without them, "K
    // = :1 AND X OR Y" would also return rows of other keys.
    if (!condicao.isEmpty())
        sql << QStringLiteral("AND (") + condicao + QStringLiteral(")");
    return sql;
}

// Trims every character up to the blank (line breaks, tabs and other control
// characters), as the SQL and memo texts that reach these routines expect.
QString aparaControles(const QString& texto)
{
    // The two indexes close in from both ends, so blanks inside the text survive. A text of
    // nothing but blanks ends with inicio equal to fim and gives an empty result.
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= 32)
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= 32)
        --fim;
    return texto.mid(inicio, fim - inicio);
}

// Lines of a text as a string list reads them: CR, LF and CR LF all end a
// line, and a final line break does not open an empty last line.
QStringList linhas(const QString& texto)
{
    // CR LF has to come first in the alternation; otherwise its CR would match alone and each such
    // break would add an empty line.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QStringList out = texto.split(quebra);
    // Only one trailing empty piece is dropped: "a\n" gives one line, "a\n\n" gives "a" and an
    // empty line, and an empty text gives no lines.
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

QString nomeComputador()
{
    // The workstation names that the database keys on were NetBIOS names,
    // which never exceed 15 characters.
    return QSysInfo::machineHostName().left(15);
}

} // namespace

QString SubstituiTexto(const QString& texto, const QString& procurado, const QString& novo)
{
    // An empty search text would be found at every position without moving the start forward, and
    // the loop below would never end.
    if (procurado.isEmpty())
        return texto;
    QString out;
    qsizetype de = 0;
    for (;;) {
        const qsizetype achado = texto.indexOf(procurado, de);
        if (achado < 0)
            break;
        out += QStringView(texto).mid(de, achado - de);
        out += novo;
        // The search resumes behind the match in the source text, so matches do not overlap:
        // replacing "aa" by "b" in "aaa" matches at 0, resumes at 2 and gives "ba".
        de = achado + procurado.size();
    }
    out += QStringView(texto).mid(de);
    return out;
}

QString TextoEmUmaLinha(const QString& texto)
{
    QString out;
    // An empty line still contributes its blank: "a", an empty line and "  b" become "a  b", with
    // two blanks between the letters.
    for (const QString& linha : linhas(texto))
        out += aparaControles(linha) + u' ';
    return aparaControles(out);
}

QString AlternaBlocosSQL(const QString& sql, const QStringList& nomes, bool ativar)
{
    return skorv::db::sqltext::switchOptionalBlocks(sql, nomes, ativar);
}

// Both values are ordinary arguments, computed before the condition is examined. Unlike the ?:
// operator, this cannot shield one of them from being evaluated.
QVariant Se(const QVariant& condicao, const QVariant& valor1, const QVariant& valor2)
{
    bool verdadeiro = false;
    // Null does not count as false. A condition read from a column that may be null has to be
    // settled before the call.
    if (!condicao.isValid() || condicao.isNull())
        throw skorv::EConvertError(QStringLiteral("Could not convert variant of type (Null) into type (Boolean)"));
    switch (condicao.typeId()) {
    case QMetaType::Bool:
        verdadeiro = condicao.toBool();
        break;
    case QMetaType::QString: {
        // Text other than the two words must be a number, and any number but zero is true: "2"
        // selects valor1, "0" selects valor2.
        const QString t = condicao.toString().trimmed();
        if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
            verdadeiro = true;
        else if (t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
            verdadeiro = false;
        else
            verdadeiro = skorv::fmt::strToFloat(t) != 0;
        break;
    }
    default: {
        bool ok = false;
        const double numero = condicao.toDouble(&ok);
        if (!ok)
            throw skorv::EConvertError(QStringLiteral("Could not convert variant of type (%1) into type (Boolean)")
                                           .arg(QString::fromLatin1(condicao.typeName())));
        verdadeiro = numero != 0;
    }
    }
    return verdadeiro ? valor1 : valor2;
}

QString NomeEstacao()
{
    QString nome = qEnvironmentVariable("ClientName");
    const QString aparado = nome.trimmed();
    // An unset variable arrives here as an empty text. The two literal names match only in this
    // exact case, and a name such as "PC1" fails for having fewer than four characters.
    if (aparado.isEmpty() || aparado == QStringLiteral("Console") || aparado == QStringLiteral("MS Sans Serif")
        || aparado.size() < 4 || nome.contains(u'?') || nome.contains(QChar(0xFF)))
        nome = nomeComputador();
    return nome.toUpper();
}

QString PastaTemporaria()
{
    // Qt writes paths with "/" on every platform, so one test is enough: "/tmp" becomes "/tmp/",
    // while a path already ending in "/" is kept. Callers can append a file name directly.
    QString pasta = QDir::tempPath();
    if (!pasta.endsWith(u'/'))
        pasta += u'/';
    return pasta;
}

bool TemAcessoForm(const QString&, const QString&)
{
    return true;
}

EstadoFormularios& EstadoFormulariosBiblioteca()
{
    // Created on the first call and the same object afterwards; callers change it through the
    // returned reference.
    static EstadoFormularios estado;
    return estado;
}

QString RazaoSocialEmpresa(double codigo_empresa)
{
    if (codigo_empresa <= 0)
        return QStringLiteral("<Todas>");
    // The alias NOME is the name read back below, so the two must change together.
    auto q = consultaDescartavel({QStringLiteral("select RAZAO_SOCIAL NOME from SKORV_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
    q->paramByName(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    q->open();
    if (q->isEmpty())
        return {};
    return q->fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

QImage LogotipoEmpresa()
{
    try {
        auto q = consultaDescartavel({QStringLiteral("SELECT LOGOTIPO FROM SKORV_FIS.EMPRESA"),
                           QStringLiteral(" WHERE CODIGO_EMPRESA = SKORV.PKG_SKORV_GET_EMPRESA()")});
        q->open();
        if (q->isEmpty())
            return {};
        auto& logotipo = q->fieldByName(QStringLiteral("LOGOTIPO"));
        if (logotipo.isNull())
            return {};
        QImage imagem;
        // No format is given, so Qt detects it from the data. Bytes it cannot decode leave the
        // image null, the same answer as having no logo.
        imagem.loadFromData(logotipo.asBytes());
        return imagem;
    } catch (...) {
        // The logo is decoration on reports: no logo rather than no report.
        return {};
    }
}

QString UsuarioBanco()
{
    // USER is a reserved word in SQL, hence the quotes around the alias. The read needs no test
    // for an empty result because dual supplies one row.
    auto q = consultaDescartavel({QStringLiteral("select user \"USER\" from dual")});
    q->open();
    return q->fieldByName(QStringLiteral("USER")).asString();
}

int CodigoUsuarioBanco()
{
    auto q = consultaDescartavel({QStringLiteral("select uid() \"CODIGO_USER\" from dual")});
    q->open();
    return int(q->fieldByName(QStringLiteral("CODIGO_USER")).asInteger());
}

QVariant BuscaValor(const QString& tabela, const QString& campo, const QString& chave, const QString& condicao,
                    const QVariant& valor)
{
    auto q = consultaDescartavel(sqlBusca(tabela, campo, chave, condicao));
    // The key goes as text for the server to convert, in the form the server
    // reads ("1.5", not the workstation's "1,5", which it would refuse).
    auto& chaveParam = q->paramByName(QStringLiteral("1"));
    chaveParam.setDataType(skorv::db::FieldType::String);
    chaveParam.setValue(valor);
    q->open();
    if (q->isEmpty())
        return {};
    // Only the first column counts; if campo lists several, the others are fetched and dropped.
    return q->field(0).value();
}

std::unique_ptr<Params> BuscaRegistro(const QString& tabela, const QString& campos, const QString& chave,
                                      const QString& condicao, const QVariant& valor)
{
    auto q = consultaDescartavel(sqlBusca(tabela, campos, chave, condicao));
    q->paramByName(QStringLiteral("1")).setValue(valor);
    q->open();
    // Callers must test the pointer before reading; a null pointer means no row, whereas a row of
    // nulls gives a full set of parameters.
    if (q->isEmpty())
        return nullptr;
    // The row is copied because the query, and its fields with it, ends with this call, while the
    // parameters belong to the caller.
    auto registro = std::make_unique<Params>();
    for (int i = 0; i < q->fieldCount(); ++i) {
        const auto& campo = q->field(i);
        auto& p = registro->add(campo.fieldName());
        p.setDataType(campo.dataType());
        // The parameter keeps the column's type although its value is text. A null column and an
        // empty text column therefore look alike to the caller.
        p.setValue(QVariant(campo.asString()));
    }
    return registro;
}

QVariant ValorConfiguracao(const QString& coluna)
{
    // A column name cannot be a bound parameter, so it becomes part of the statement's text.
    auto q = consultaDescartavel({QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM SKORV.CONFIG_SKORV")});
    q->open();
    if (q->isEmpty())
        return {};
    return q->field(0).value();
}

QVariant EmpresaAtual()
{
    auto q = consultaDescartavel({QStringLiteral("select SKORV.PKG_SKORV_Get_Empresa() EMPRESA from dual")});
    q->open();
    // The cast makes the variant hold a plain int, which InsereClausulaIn accepts; a variant with
    // a 64-bit integer would be refused there.
    return QVariant(int(q->fieldByName(QStringLiteral("EMPRESA")).asInteger()));
}

QDateTime DataServidor()
{
    auto q = consultaDescartavel({QStringLiteral("SELECT SYSDATE() \"Data\" FROM DUAL")});
    q->open();
    return q->fieldByName(QStringLiteral("Data")).asDateTime();
}

double ProximoSequencial(const QString& sequencia)
{
    const QString nome = sequencia.trimmed();
    try {
        QString literal = nome;
        // The name stands inside a quoted SQL literal, so each quote in it is doubled: a'b is sent
        // as 'a''b'. The error message uses the name as it was before doubling.
        literal.replace(u'\'', QStringLiteral("''"));
        auto q = consultaDescartavel({QStringLiteral("SELECT nextval('") + literal + QStringLiteral("') SEQUENCIAL FROM DUAL")});
        q->open();
        // nextval uses the number up at once and a rollback does not give it back, so gaps in the
        // series are normal.
        return q->fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const std::exception&) {
        // The cause is replaced, not appended: a lost connection ends in this same text.
        throw skorv::Exception(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

int EntidadeAtiva(double id_entidade)
{
    auto q = consultaDescartavel({QStringLiteral(" select ativa "), QStringLiteral("   from skorv_ven.entidade "),
                       QStringLiteral("  where id_entidade = :id_entidade ")});
    q->paramByName(QStringLiteral("id_entidade")).setAsFloat(id_entidade);
    q->open();
    // A missing entity gives the same 0 as one whose flag is 0; callers cannot tell them apart.
    if (q->isEmpty())
        return 0;
    return int(q->fieldByName(QStringLiteral("ativa")).asInteger());
}

int LiberacaoVencimentoPagar(double codigo_empresa, double codigo_fornecedor, const QString& numero_titulo,
                             const QString& usuario_liberado, const QDate& data_vencimento)
{
    auto q = consultaDescartavel({QStringLiteral("select skorv_fin.pkg_titulo_pagar_LiberacaoVencimentoPagar(:codigo_empresa, "
                                      ":codigo_fornecedor, :numero_titulo, :usuario_liberado, :data_vencimento) "
                                      "liberacao"),
                       QStringLiteral("  from skorv.dual")});
    // Parameters are found by name, so these lines may stand in any order, but each name must
    // match its placeholder in the text above.
    q->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(codigo_empresa);
    q->paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(codigo_fornecedor);
    q->paramByName(QStringLiteral("numero_titulo")).setAsString(numero_titulo);
    q->paramByName(QStringLiteral("usuario_liberado")).setAsString(usuario_liberado);
    q->paramByName(QStringLiteral("data_vencimento")).setAsDate(data_vencimento);
    q->open();
    return int(q->fieldByName(QStringLiteral("liberacao")).asInteger());
}

Query& AbreConsulta(std::unique_ptr<Query>& consultaAberta, const QString& sql)
{
    return AbreConsulta(consultaAberta, sql, {});
}

Query& AbreConsulta(std::unique_ptr<Query>& consultaAberta, const QString& sql,
                    const QList<std::pair<QString, QVariant>>& parametros)
{
    // The assignment destroys the query the variable held before, so references from an earlier
    // call become invalid. The one returned here lasts as long as the caller's pointer keeps this
    // query.
    consultaAberta = std::make_unique<Query>();
    consultaAberta->setDatabaseName(kDataBase);
    consultaAberta->setSqlText(sql);
    // Binding comes after the SQL is set, because the names refer to its placeholders, and before
    // opening, which sends the values.
    for (const auto& [nome, valor] : parametros)
        consultaAberta->paramByName(nome).setValue(valor);
    consultaAberta->open();
    return *consultaAberta;
}

void LimpaClausulaIn(int chave)
{
    // InsereClausulaIn only adds rows, so a key that is used again needs this call first, or the
    // old values stay in its list.
    auto q = consultaDescartavel({QStringLiteral("DELETE FROM SKORV.CLAUSULA_IN WHERE CHAVE = :Chave")});
    q->paramByName(QStringLiteral("Chave")).setAsInteger(chave);
    q->execSql();
}

void InsereClausulaIn(int chave, const QVariant& valor)
{
    enum class Coluna { Numero, Data, Caracter };
    Coluna coluna;
    // A null variant is mapped to the unknown type and so ends in the exception below.
    const int tipo = valor.isNull() ? QMetaType::UnknownType : valor.metaType().id();
    // This switch picks the column and rejects other types; the second one binds the value. A type
    // added only here would fall into the second switch's default and be read as Currency.
    switch (tipo) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
        coluna = Coluna::Numero;
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        coluna = Coluna::Data;
        break;
    case QMetaType::QString:
        coluna = Coluna::Caracter;
        break;
    default:
        // The id of a custom type is not a compile-time constant, so it cannot be a case label.
        if (tipo == QMetaType::fromType<skorv::money::Currency>().id()) {
            coluna = Coluna::Numero;
            break;
        }
        throw skorv::Exception(QStringLiteral("Tipo de dado inválido!"));
    }
    // The order must follow the enum, whose value is the index, and each piece closes the
    // parenthesis opened in the INSERT. A text value gives index 2 and "( CHAVE , CARACTER )
    // VALUES ( :CHAVE , :DADOS )".
    static const QString kColunas[] = {QStringLiteral("NUMERO ) "), QStringLiteral("DATA )"),
                                       QStringLiteral("CARACTER ) ")};
    auto q = consultaDescartavel({QStringLiteral("INSERT INTO SKORV.CLAUSULA_IN ( CHAVE , "), kColunas[int(coluna)],
                       QStringLiteral("VALUES ( :CHAVE , :DADOS )")});
    q->paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    // Numbers and dates go with their own type: their text form would
    // depend on the format settings that the server reads it with.
    auto& dados = q->paramByName(QStringLiteral("DADOS"));
    switch (tipo) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UChar:
        dados.setAsInteger(valor.toInt());
        break;
    case QMetaType::Float:
    case QMetaType::Double:
        dados.setAsFloat(valor.toDouble());
        break;
    case QMetaType::QDate:
        dados.setAsDate(valor.toDate());
        break;
    case QMetaType::QDateTime:
        dados.setAsDateTime(valor.toDateTime());
        break;
    case QMetaType::QString:
        dados.setAsString(valor.toString());
        break;
    default:
        // Only Currency can get here, as the first switch has already thrown for other unlisted
        // types.
        dados.setAsFloat(valor.value<skorv::money::Currency>().toDouble());
    }
    q->execSql();
}

void SubstituiNoSQL(Query& consulta, const QString& procurado, const QString& novo)
{
    // Each line is searched by itself, so a text that spans a line break is not found.
    QStringList linhas = consulta.sql();
    for (QString& linha : linhas)
        linha = SubstituiTexto(linha, procurado, novo);
    consulta.setSql(linhas);
}

void AlternaBlocosSQL(Query& consulta, const QStringList& nomes, bool ativar)
{
    // Works on the whole text instead of single lines, so a block may begin on one line and end on
    // another.
    consulta.setSqlText(AlternaBlocosSQL(consulta.sqlText(), nomes, ativar));
}

bool RegistroAlterado(DataSet* consulta)
{
    if (!consulta || !consulta->active())
        return false;
    const auto estado = consulta->state();
    // The empty test is skipped while inserting, so that the first record of an empty set is still
    // examined.
    if (estado != DataSet::State::Insert && consulta->isEmpty())
        return false;
    for (int i = 0; i < consulta->fieldCount(); ++i) {
        const auto& campo = consulta->field(i);
        // Large fields rely on their modified flag and are not compared by content. This test
        // precedes the state tests, so outside edit and insert it is the only one that can report
        // a change.
        if (campo.dataType() == FieldType::Blob || campo.dataType() == FieldType::Memo) {
            if (campo.modified())
                return true;
        } else if (estado == DataSet::State::Edit) {
            // Comparing contents means that a field changed from 10 to 20 and back counts as
            // unchanged; so does null turned into an empty text.
            if (textoDoValor(campo.value()) != textoDoValor(campo.oldValue()))
                return true;
        } else if (estado == DataSet::State::Insert) {
            // A new record has no earlier values to compare with, so any filled field counts, even
            // one filled by a default.
            if (!campo.isNull())
                return true;
        }
    }
    return false;
}
