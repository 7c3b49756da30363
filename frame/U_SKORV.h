#pragma once

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace skorv::db {
class DataSet;
class Params;
class Query;
} // namespace skorv::db

// Small database routines of both libraries. Each routine that touches the
// database runs one statement on a throw-away query bound to "Data_Base" and
// keeps nothing between calls; database errors reach the caller unless said
// otherwise. Table and column names come from the calling code only: values
// are always bound as parameters. The barcode check digit DigitoCodigoBarras
// lives beside its twin ValidaCodigoBarras in frame/Rotinas.h.

/// "<Todas>" for a code of 0 or less (no database access); otherwise the
/// company's name in upper case, empty when the company does not exist.
QString RazaoSocialEmpresa(double codigo_empresa);

/// The current company's logo; a null image when there is none or when
/// anything fails (never raises).
QImage LogotipoEmpresa();

/// The connection's database user.
QString UsuarioBanco();
/// The connection's database user id.
int CodigoUsuarioBanco();

/// First column of the first row of
///   SELECT campo FROM tabela WHERE chave = :1 [AND (condicao)]
/// with the key value bound as text; Null when there is no row.
QVariant BuscaValor(const QString& tabela, const QString& campo, const QString& chave, const QString& condicao,
                    const QVariant& valor);

/// The row of the same statement as BuscaValor, with the key bound with its
/// own type: one input-output parameter per column, named after the column,
/// of the column's type, holding the value as text (empty for null).
/// Nothing when there is no row.
std::unique_ptr<skorv::db::Params> BuscaRegistro(const QString& tabela, const QString& campos, const QString& chave,
                                                 const QString& condicao, const QVariant& valor);

/// One column of the configuration row SKORV.CONFIG_SKORV; Null when the
/// table has no row.
QVariant ValorConfiguracao(const QString& coluna);

/// The company that the session package holds for the connection, as an
/// integer (0 when none is set).
QVariant EmpresaAtual();

/// The database server's date and time.
QDateTime DataServidor();

/// Next value of a sequence (the name is trimmed). Any failure raises one
/// error: "Sequence <name> não existe!".
double ProximoSequencial(const QString& sequencia);

/// The active flag of an entity; 0 when it does not exist.
int EntidadeAtiva(double id_entidade);

/// The database's answer whether a payable title may fall due on that date
/// for that user (non-zero: released).
int LiberacaoVencimentoPagar(double codigo_empresa, double codigo_fornecedor, const QString& numero_titulo,
                             const QString& usuario_liberado, const QDate& data_vencimento);

/// Access answer of the print dialogs: always granted.
bool TemAcessoForm(const QString& acao, const QString& nome_form);

/// Creates an unowned query on Data_Base into the caller's variable (which
/// then owns it, also when opening fails), gives it the SQL and opens it.
skorv::db::Query& AbreConsulta(std::unique_ptr<skorv::db::Query>& consulta, const QString& sql);
/// The same with values for the named parameters of the text (a parameter
/// name and its value each), bound, never spliced in.
skorv::db::Query& AbreConsulta(std::unique_ptr<skorv::db::Query>& consulta, const QString& sql,
                               const QList<std::pair<QString, QVariant>>& parametros);

/// Empties one key of the IN-list table SKORV.CLAUSULA_IN.
void LimpaClausulaIn(int chave);
/// Adds one value under a key of SKORV.CLAUSULA_IN: numbers (small integer,
/// integer, single, double, currency, byte) go to NUMERO, dates to DATA,
/// text to CARACTER. Any other kind raises "Tipo de dado inválido!" before
/// anything is executed.
void InsereClausulaIn(int chave, const QVariant& valor);

/// Every occurrence replaced, left to right; the inserted text is never
/// searched again. An empty `procurado` leaves the text unchanged.
QString SubstituiTexto(const QString& texto, const QString& procurado, const QString& novo);

/// Replaces, line by line, the text in the query's SQL (an open query closes).
void SubstituiNoSQL(skorv::db::Query& consulta, const QString& procurado, const QString& novo);

/// Every line trimmed, joined with one blank after each, the whole trimmed.
QString TextoEmUmaLinha(const QString& texto);

/// Switches the named optional blocks of an SQL text. Enabled form:
/// "/*NAME(I)*/ ... /*NAME(F)*/"; disabled form: "/*NAME(R) ... NAME(R)*/",
/// with every colon inside doubled so that the commented text holds no
/// parameters. Every block of each name is switched; a block already in the
/// requested form is left alone.
QString AlternaBlocosSQL(const QString& sql, const QStringList& nomes, bool ativar);
/// The same on a query's SQL, written back once after all names.
void AlternaBlocosSQL(skorv::db::Query& consulta, const QStringList& nomes, bool ativar);

/// Whether the current record has changes: a modified blob in any state, a
/// field whose text differs from its old text in edit state, a non-null
/// field in insert state. False for a missing or closed data set.
bool RegistroAlterado(skorv::db::DataSet* consulta);

/// valor1 when the condition converts to true, else valor2. A condition that
/// does not convert to a Boolean raises EConvertError.
QVariant Se(const QVariant& condicao, const QVariant& valor1, const QVariant& valor2);

/// The terminal client's name (environment variable "ClientName") when it is
/// usable, else the computer's name; in upper case.
QString NomeEstacao();

/// The system's temporary folder with its trailing separator.
QString PastaTemporaria();

/// Library-wide marks that the base forms keep: the component name of the
/// last base form shown (cleared when that form is destroyed) and the two
/// form-created flags. Nothing reads them back.
struct EstadoFormularios {
    QString formularioAtual;
    bool formularioCriado1 = false;
    bool formularioCriado2 = false;
};
EstadoFormularios& EstadoFormulariosBiblioteca();
