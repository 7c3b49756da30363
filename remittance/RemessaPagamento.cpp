/*
 * Carries one payment batch from its item checks to a booked remittance file. The checks walk the
 * items' query and write what they refuse as log rows under one run number; the log test counts
 * those rows and aborts when it finds one. The path, the open file and ErroArquivoRemessa then
 * pass from step to step as shared state, so the checks come first, next the naming and opening,
 * and last the writing with its booking. When writing, closing, checking or booking fails, control
 * goes to Invalida, which sets the file aside and leaves by an exception.
 */
#include "remittance/RemessaPagamento.h"

#include "frame/U_SKORV.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/core/money.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transactionscope.h"
#include "remittance/ArquivoRemessa.h"
#include "remittance/CamposRemessa.h"
#include "remittance/MensagemRemessa.h"
#include "remittance/RelatorioLogRemessa.h"
#include "remittance/VerificaArquivoRemessa.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

using skorv::db::Query;

namespace {

// Keys arrive from the queries as doubles; rounding to the nearest integer makes them exact hash
// keys, so 1234.0 and a neighbour such as 1233.9999999 both give 1234.
qint64 chave(double valor) { return qint64(std::llround(valor)); }

// The keys as one bound array text "{1,2,3}", read back by the statement;
// the values never become part of the SQL text.
QString listaDeChaves(const QSet<qint64>& chaves)
{
    // An empty set gives "{}". The size test in the loop tells whether a key already follows the
    // brace: keys 12 and 7 give "{12,7}" or "{7,12}", as QSet keeps no order.
    QByteArray lista;
    lista.reserve(chaves.size() * 8 + 2);
    lista += '{';
    // Room for the longest qint64, 19 digits and a minus sign, so to_chars cannot run out of
    // space.
    char digitos[24];
    for (qint64 c : chaves) {
        if (lista.size() > 1)
            lista += ',';
        lista.append(digitos, std::to_chars(digitos, digitos + sizeof digitos, c).ptr - digitos);
    }
    lista += '}';
    return QString::fromLatin1(lista);
}

} // namespace

// The lote and the controle are held by reference and must outlive the run. The three ItemRemessa
// members are tied to the lote's queries, so moving a query's cursor changes what they read.
RemessaPagamento::RemessaPagamento(TLotePagamentoEletronico& lote, TControleRemessa& controle, QString tagPrograma)
    : lote_(lote)
    , controle_(controle)
    , tag_(std::move(tagPrograma))
    , item_(lote.Q_Arquivo)
    , cabecalho_(lote.Q_Pagamento)
    , parametro_(lote.Q_Parametro)
{
}

// Puts the tag right behind the statement's first word. Both arguments and the tag are joined as
// plain text, so values belong in bound parameters and not in `resto`.
QString RemessaPagamento::sql(const QString& comando, const QString& resto) const
{
    return comando + u' ' + tag_ + u' ' + resto;
}

void RemessaPagamento::ReabreItens()
{
    Query& q = lote_.Q_Arquivo;
    q.close();
    q.clearSql();
    q.setSqlText(lote_.SQLArquivo);
    // Parameters are bound after the text is restored because they belong to the new statement.
    // The date below comes from the query field as a date-time, not from DataPagamento, whose
    // QDate has no time of day.
    q.paramByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).setAsFloat(cabecalho_.valor("sequencial_pagamento"));
    q.paramByName(QStringLiteral("DATA_PAGAMENTO"))
        .setAsDateTime(lote_.Q_Pagamento.fieldByName(QStringLiteral("data_pagamento")).asDateTime());
    q.open();
}

bool RemessaPagamento::SemItens() const
{
    return lote_.Q_Arquivo.isEmpty();
}

// An invalid date is not remembered: as long as the header gives none, each call reads it again. A
// valid one is kept for good, so one object must serve one batch.
QDate RemessaPagamento::DataPagamento() const
{
    // Read once: the header stays on its batch for the whole run, and every
    // item's amounts compare against it.
    if (!dataPagamento_.isValid())
        dataPagamento_ = cabecalho_.data("data_pagamento");
    return dataPagamento_;
}

int RemessaPagamento::ValidarCnpjCpf() const
{
    bool ok = false;
    const int valor = ValorConfiguracao(QStringLiteral("validar_cnpj_cpf")).toString().trimmed().toInt(&ok);
    return ok ? valor : 0;
}

// A first pass over the items collects the keys, and the bulk reads fill two hashes that
// VerificaTituloLiquidado and VerificaCpfCnpj consult item by item without another query. The pass
// moves the items' cursor, so it cannot run inside a walk over them.
void RemessaPagamento::CarregaDadosVerificacao(bool tipoPessoa)
{
    QSet<qint64> titulos;
    QSet<qint64> fornecedores;
    Query& itens = lote_.Q_Arquivo;
    for (itens.first(); !itens.eof(); itens.next()) {
        // Rows of another type add no keys: their titles are found settled only when a "D" row
        // names the same title.
        if (!(remessa::Aparado(item_.texto1252("tipo")) == "D"))
            continue;
        titulos.insert(chave(item_.valor("sequencial_titulo_pagar")));
        fornecedores.insert(chave(item_.valor("codigo_fornecedor")));
    }
    itens.first();

    // Cleared before the early return, so that a batch without "D" rows does not keep the answers
    // of an earlier load.
    liquidados_.clear();
    tiposPessoa_.clear();
    if (titulos.isEmpty())
        return;
    // Joined with the bound array: the server knows the number of keys and
    // hashes them, and reads the array once. Compared with = ANY, it weighed
    // every key while planning (80 ms for 100,000); as IN (SELECT UNNEST ...)
    // it guessed 200 keys and probed the index once per key.
    Query q;
    q.setSqlText(sql(QStringLiteral("SELECT"),
                     QStringLiteral("T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR FROM SKORV_FIN.TITULO_PAGAR T "
                                    "JOIN UNNEST(CAST(:titulos AS NUMERIC[])) K(CHAVE) ON T.SEQUENCIAL_TITULO_PAGAR = K.CHAVE "
                                    "WHERE T.DATA_BAIXA IS NOT NULL")));
    q.paramByName(QStringLiteral("titulos")).setAsString(listaDeChaves(titulos));
    q.open();
    // The statement returns settled titles only, so being in the hash is the answer; the value is
    // the supplier that the log row needs.
    for (; !q.eof(); q.next())
        liquidados_.insert(q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger(),
                           q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asInteger());
    // Without the second read tiposPessoa_ stays empty, and VerificaCpfCnpj would take each
    // supplier for a CNPJ holder. That check therefore needs a load with `tipoPessoa` true.
    if (!tipoPessoa)
        return;
    q.close();
    q.setSqlText(sql(QStringLiteral("SELECT"),
                     QStringLiteral("F.CODIGO_FORNECEDOR, F.TIPO_PESSOA FROM SKORV_MAT.FORNECEDOR F "
                                    "JOIN UNNEST(CAST(:fornecedores AS NUMERIC[])) K(CHAVE) ON F.CODIGO_FORNECEDOR = K.CHAVE")));
    q.paramByName(QStringLiteral("fornecedores")).setAsString(listaDeChaves(fornecedores));
    q.open();
    for (; !q.eof(); q.next())
        tiposPessoa_.insert(q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asInteger(),
                            q.fieldByName(QStringLiteral("TIPO_PESSOA")).asString());
}

void RemessaPagamento::GravaLogRemessa(const QString& mensagem, double titulo, double fornecedor)
{
    // The number is drawn with the first row, so 0 means that this run has logged nothing yet, and
    // a run without complaints uses up no number.
    if (execucao_ == 0)
        execucao_ = ProximoSequencial(QStringLiteral("SKORV_FIN.SQ_LOG_REMESSA_PAGFOR"));
    Query q;
    q.setSqlText(sql(QStringLiteral("INSERT"),
                     QStringLiteral("INTO SKORV_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, "
                                    "OBSERVACAO, ID_EXECUCAO) VALUES (:titulo, :fornecedor, :observacao, :execucao)")));
    q.paramByName(QStringLiteral("titulo")).setAsFloat(titulo);
    q.paramByName(QStringLiteral("fornecedor")).setAsFloat(fornecedor);
    q.paramByName(QStringLiteral("observacao")).setAsString(mensagem);
    q.paramByName(QStringLiteral("execucao")).setAsFloat(execucao_);
    q.execSql();
}

// Reads title and supplier at the cursor, so it must be called while the refused item is still the
// current one.
void RemessaPagamento::LogItem(const QString& mensagem)
{
    GravaLogRemessa(mensagem, item_.valor("sequencial_titulo_pagar"), item_.valor("codigo_fornecedor"));
}

void RemessaPagamento::VerificaTituloLiquidado()
{
    // A title absent from the hash counts as open, which holds only if CarregaDadosVerificacao ran
    // on these same items.
    const auto it = liquidados_.constFind(chave(item_.valor("sequencial_titulo_pagar")));
    if (it != liquidados_.constEnd())
        GravaLogRemessa(QStringLiteral("Título já está liquidado!"), double(it.key()), double(it.value()));
}

void RemessaPagamento::VerificaCpfCnpj()
{
    const QString inscricao = item_.texto("cgc_fornecedor");
    // A supplier missing from the hash yields an empty text, so whatever is not "F" is checked as
    // a CNPJ.
    if (tiposPessoa_.value(chave(item_.valor("codigo_fornecedor"))) == u"F") {
        controle_.CheckCPF1.setText(inscricao);
        if (!controle_.CheckCPF1.valid())
            LogItem(QStringLiteral("CPF %1 está inválido!").arg(inscricao));
    } else {
        controle_.CheckCGC1.setText(inscricao);
        if (!controle_.CheckCGC1.valid())
            LogItem(QStringLiteral("CNPJ %1 está inválido!").arg(inscricao));
    }
}

bool RemessaPagamento::VerificaModalidade()
{
    // A false result stops nothing by itself: the row is logged, and the run ends later, in
    // TestaLog.
    if (!item_.vazio("modalidade_pagamento"))
        return true;
    LogItem(QStringLiteral("Modalidade de pagamento inválida ou não preenchida!"));
    return false;
}

void RemessaPagamento::VerificaData(const char* coluna)
{
    if (item_.nulo(coluna))
        LogItem(remessa::DataNaoInformada(coluna));
}

void RemessaPagamento::VerificaValorNaoNegativo(double valor)
{
    // The sign is judged on the amount in cents, while the message shows the amount itself. Zero
    // passes.
    if (skorv::money::toCents(valor) < 0)
        LogItem(QStringLiteral("O valor a pagar ficou negativo (%1)! Verifique valor, descontos, abatimento, multa e "
                               "juros do título!")
                    .arg(skorv::fmt::formatFloat(QStringLiteral("#,0.00"), valor)));
}

void RemessaPagamento::RecusaModalidade(const QString& leiaute)
{
    LogItem(QStringLiteral("A modalidade de pagamento %1 não é aceita no leiaute %2!")
                .arg(item_.aparado("modalidade_pagamento"), leiaute));
}

// The parser's exception is the answer: "1234-5/6" becomes "123456" and passes, "FAT-12/3" becomes
// "FAT123" and fails. Exceptions of other types go on to the caller.
bool RemessaPagamento::NumeroTituloValido(const QString& numeroTitulo)
{
    try {
        skorv::fmt::strToFloat(remessa::NumeroDocumento(numeroTitulo));
        return true;
    } catch (const skorv::EConvertError&) {
        return false;
    }
}

bool RemessaPagamento::NumeroTituloValido(const remessa::Texto1252& numeroTitulo)
{
    // Digits alone always read as a number; anything else takes the number
    // parser's own rules (signs, separators, exponents, blanks).
    const remessa::Texto1252 documento = remessa::NumeroDocumento(numeroTitulo);
    // The empty text is kept out because all_of is true on an empty range and would pass it as a
    // number; it goes to the parser instead.
    if (documento.emBytes() && !documento.vazio()) {
        const std::string_view b = documento.bytes();
        if (std::all_of(b.begin(), b.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return true;
    }
    // Hands over the whole title number, not `documento`, since the other overload does its own
    // cutting.
    return NumeroTituloValido(numeroTitulo.texto());
}

void RemessaPagamento::TestaLog()
{
    if (execucao_ == 0)
        return;
    Query q;
    q.setSqlText(sql(QStringLiteral("SELECT"),
                     QStringLiteral("COUNT(*) AS LINHAS FROM SKORV_FIN.LOG_REMESSA_PAGFOR WHERE ID_EXECUCAO = :execucao")));
    q.paramByName(QStringLiteral("execucao")).setAsFloat(execucao_);
    q.open();
    // Only the two early returns let the run go on; past this point the method ends in an abort.
    if (q.fieldByName(QStringLiteral("LINHAS")).asInteger() == 0)
        return;
    // Set before the report opens, so the run stays marked as failed however the report ends.
    ErroArquivoRemessa = 1;
    try {
        MostraRelatorioLog();
    } catch (const skorv::EAbort&) {
    } catch (const std::exception&) {
        // The run is cancelled either way; the message below says so.
    }
    remessa::Informa(QStringLiteral("Envio do arquivo cancelado !"));
    skorv::Abort();
}

void RemessaPagamento::MostraRelatorioLog()
{
    remessa::MostraRelatorioLog({execucao_, cabecalho_.texto("razao_social_empresa"), DataPagamento(),
                                 cabecalho_.texto("Sequencial_Pagamento")});
}

void RemessaPagamento::DefineArquivo(const QString& extensao, const QString& avisoGerado)
{
    extensao_ = extensao;
    avisoGerado_ = avisoGerado;
}

void RemessaPagamento::MontaNomeArquivo()
{
    Query& q = lote_.Q_Remessa;
    q.close();
    q.paramByName(QStringLiteral("data"))
        .setAsDateTime(lote_.Q_Pagamento.fieldByName(QStringLiteral("data_pagamento")).asDateTime());
    q.open();
    // The day and month are cut from today written "dd/mm/yyyy".
    const QString hoje = skorv::fmt::dateToStr(skorv::clock::today());
    // On 05/03 with counter 7 the name is "PG050307". The directory is put in front as stored,
    // with no separator added, so the setting has to end in one.
    nome_ = QStringLiteral("PG") + hoje.mid(0, 2) + hoje.mid(3, 2)
          + ZerosEsquerda(q.fieldByName(QStringLiteral("remessa")).asString(), 2);
    caminho_ = parametro_.texto("diretorio_arquivo_remessa") + nome_ + extensao_;
}

void RemessaPagamento::TestaDiretorio(bool aparaBrancos)
{
    const bool semParametro = lote_.Q_Parametro.isEmpty();
    const QString diretorio = semParametro ? QString() : parametro_.texto("diretorio_arquivo_remessa");
    // A directory of two blanks is refused with `aparaBrancos` true and accepted with false; an
    // empty one is refused either way.
    if (semParametro || (aparaBrancos ? diretorio.trimmed() : diretorio).isEmpty()) {
        remessa::Erro(QStringLiteral("É necessário parametrizar o diretório do arquivo de remessa!"));
        skorv::Abort();
    }
}

void RemessaPagamento::ConfirmaArquivoNovo()
{
    // A chosen path is tested again, so the loop ends only on a path that does not exist yet or on
    // a cancelled dialog.
    while (QFileInfo::exists(caminho_)) {
        remessa::Adverte(
            QStringLiteral("O arquivo %1 já existe no diretório! Por favor, digite outro nome!").arg(caminho_));
        TOpenDialog& dialogo = controle_.OpenDialog1;
        dialogo.FileName = caminho_;
        if (!dialogo.Execute())
            skorv::Abort();
        caminho_ = dialogo.FileName;
        // completeBaseName drops only the last suffix: "PG05.03.REM" gives "PG05.03". This name is
        // what Contabiliza stores for the batch.
        nome_ = QFileInfo(caminho_).completeBaseName();
    }
}

void RemessaPagamento::AbreArquivo()
{
    ArquivoRemessa.abre(caminho_);
}

// The order is fixed: the bulk load needs the reopened items, the checks need the loaded hashes,
// and the log test needs the rows of the full walk. One bad item does not stop the walk, so the
// report can show the complaints of the whole batch.
void RemessaPagamento::VerificaItens(const std::function<void(RemessaPagamento&, bool)>& verificaItem)
{
    ReabreItens();
    ErroArquivoRemessa = 0;
    // Only the value 1 switches the check on; 0, 2 or an unreadable setting leaves it off.
    const bool validaInscricao = ValidarCnpjCpf() == 1;
    CarregaDadosVerificacao(validaInscricao);
    auto& itens = lote_.Q_Arquivo;
    for (itens.first(); !itens.eof(); itens.next()) {
        ItemRemessa::Fixacao fixo(item_);
        verificaItem(*this, validaInscricao);
        // Called before the loop moves the cursor on. If the check throws, this line is skipped
        // and only the destructor of `fixo` runs.
        fixo.Solta();
    }
    TestaLog();
}

// The directory is tested after the name is built but before the path is looked up on disk, so a
// path without a directory never reaches the dialog.
void RemessaPagamento::PreparaArquivo()
{
    MontaNomeArquivo();
    TestaDiretorio(false);
    ConfirmaArquivoNovo();
}

// Expects AbreArquivo to have run. Each failing branch calls Invalida, which does not return, so a
// step is reached only when those before it succeeded.
void RemessaPagamento::EscreveEContabiliza(const std::function<void()>& escreve, bool verificaAposErro)
{
    try {
        escreve();
    } catch (...) {
        // The writing error is saved first, because closing or checking the damaged file may throw
        // as well and must not replace it.
        const std::exception_ptr erro = std::current_exception();
        try {
            if (verificaAposErro)
                FechaEVerifica();
            else
                ArquivoRemessa.fecha();
        } catch (...) {
            // The error of the writing is the one to tell.
        }
        Invalida(erro, {});
    }
    QStringList falhas;
    try {
        falhas = FechaEVerifica();
    } catch (...) {
        Invalida(std::current_exception(), {});
    }
    // The verdict is ErroArquivoRemessa; `falhas` only supplies the detail lines. A value left
    // over from before would refuse a good file, which is why VerificaItens sets it to 0.
    if (ErroArquivoRemessa != 0) {
        const QString motivo = QStringLiteral("O arquivo %1 não passou na verificação.").arg(caminho_);
        Invalida({}, falhas.isEmpty() ? motivo : motivo + u'\n' + falhas.join(u'\n'));
    }
    try {
        Contabiliza();
    } catch (...) {
        Invalida(std::current_exception(), {});
    }
}

QStringList RemessaPagamento::FechaEVerifica()
{
    ArquivoRemessa.fecha();
    return VerificaArquivoRemessa(lote_, controle_);
}

// Runs three updates, the file's publication and the commit as one unit. An exception on the way
// leaves the scope uncommitted and reaches Invalida through EscreveEContabiliza.
void RemessaPagamento::Contabiliza()
{
    skorv::db::Database* base = skorv::db::Database::find(QStringLiteral("Data_Base"));
    if (!base)
        throw skorv::Exception(QStringLiteral("Banco de dados Data_Base não encontrado!"));
    // Inside the host's own transaction the booking becomes part of it; a
    // failure undoes the whole booking either way.
    skorv::db::TransactionScope transacao(base);
    Query q;
    // NVL lets an account that has never sent a file start at 1, since null plus 1 would stay
    // null.
    q.setSqlText(sql(QStringLiteral("UPDATE"),
                     QStringLiteral("SKORV_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET SEQUENCIAL_PAGA_ELETRONICO = "
                                    "NVL(SEQUENCIAL_PAGA_ELETRONICO, 0) + 1 WHERE SEQUENCIAL_CONTA_CORRENTE = :conta")));
    q.paramByName(QStringLiteral("conta")).setAsFloat(cabecalho_.valor("sequencial_conta_corrente"));
    q.execSql();

    const double lote = cabecalho_.valor("sequencial_pagamento");
    q.setSqlText(sql(QStringLiteral("UPDATE"),
                     QStringLiteral("SKORV_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = :nome "
                                    "WHERE SEQUENCIAL_PAGAMENTO = :sequencial")));
    // Stores the bare name, without directory or extension.
    q.paramByName(QStringLiteral("nome")).setAsString(nome_);
    q.paramByName(QStringLiteral("sequencial")).setAsFloat(lote);
    q.execSql();

    q.setSqlText(sql(QStringLiteral("UPDATE"),
                     QStringLiteral("SKORV_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'E' "
                                    "WHERE SEQUENCIAL_PAGAMENTO = :sequencial")));
    q.paramByName(QStringLiteral("sequencial")).setAsFloat(lote);
    q.execSql();
    // The last step before the commit: a name a user can send exists only
    // for a booked batch, and a failed commit takes it away again.
    ArquivoRemessa.publica();
    transacao.commit();
    remessa::Informa(avisoGerado_.arg(caminho_));
}

// An empty `erro` means that the check refused the file and `motivo` says why; otherwise the
// reason is taken from the exception.
void RemessaPagamento::Invalida(const std::exception_ptr& erro, const QString& motivo)
{
    QString razao = motivo;
    bool abortado = false;
    if (erro) {
        // Rethrown only to sort it by type. EAbort is caught first, so that a silent abort stays
        // apart from errors that have a message to tell.
        try {
            std::rethrow_exception(erro);
        } catch (const skorv::EAbort&) {
            abortado = true;
        } catch (const skorv::Exception& e) {
            razao = e.message();
        } catch (const std::exception& e) {
            razao = QString::fromLocal8Bit(e.what());
        } catch (...) {
            razao = QStringLiteral("Erro desconhecido.");
        }
    }
    // Done before anything is told, so the file is set aside even if the log or the report fails.
    // An empty result selects the shorter text, which names no kept file.
    const QString guardado = ArquivoRemessa.invalida();
    const QString nota =
        guardado.isEmpty()
            ? QStringLiteral("O arquivo %1 não foi gerado.").arg(caminho_)
            : QStringLiteral("O arquivo %1 não foi gerado. O que foi gravado ficou em %2 apenas para conferência: "
                             "não o envie ao banco.")
                  .arg(caminho_, guardado);
    // An abort goes on as an abort: no log row, no report and no message are added.
    if (abortado)
        std::rethrow_exception(erro);
    // The log and its report are told when the database still answers; the
    // error below tells in any case.
    try {
        // Title and supplier 0 mark a row about the file and not about an item. The booking's
        // scope has ended by now, so its undoing does not take this row along. If nothing was
        // logged before, this call also draws the number that the report needs.
        GravaLogRemessa(nota, 0, 0);
        MostraRelatorioLog();
    } catch (...) {
    }
    // The reason stands on the first line and the note on the next; without a reason the note
    // stands alone.
    throw skorv::Exception(razao.isEmpty() ? nota : razao + u'\n' + nota);
}
