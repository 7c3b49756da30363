/*
 * Runs a CNAB 240 remittance from the item checks to the finished file. Each accepted item is
 * first built as a one-item lote and its detail lines are kept in memory; the write pass copies
 * those lines with new lote and sequence numbers, or builds the item afresh when no fitting lines
 * exist. Both passes use the same virtual record methods, and verificando_ decides whether a
 * detail record is kept or written. Sums are kept in whole cents, and output collects in one block
 * before it goes to ArquivoRemessa.
 */
#include "remittance/cnab240/EscritorCnab240.h"

#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/money.h"
#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "remittance/ArquivoRemessa.h"
#include "remittance/cnab240/LotesDoHost.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace remessa::cnab240 {

namespace {

// The file is written in pieces of about this many bytes.
constexpr qsizetype kBloco = 1 << 20;

} // namespace

EscritorCnab240::EscritorCnab240(TLotePagamentoEletronico& lote, TControleRemessa& controle,
                                 const QString& tagPrograma)
    : run_(lote, controle, tagPrograma)
    , controle_(controle)
    , dataPagamento_(run_.DataPagamento())
    , dataPagamentoTexto_(Data1252(dataPagamento_))
    , agora_(skorv::clock::now())
{
}

EscritorCnab240::~EscritorCnab240()
{
    // The connected lambda holds this, while the data set belongs to the batch passed in by
    // reference, so a later change signal would reach a destroyed writer if the connection stayed.
    QObject::disconnect(releitura_);
}

bool EscritorCnab240::Titulo() const
{
    if (!titulo_)
        titulo_ = Aparado(it().texto1252("tipo")) == "D";
    return *titulo_;
}

QString EscritorCnab240::ModalidadeItem() const
{
    if (!modalidadeItem_)
        modalidadeItem_ = it().aparado("modalidade_pagamento");
    return *modalidadeItem_;
}

void EscritorCnab240::NovoItem()
{
    // Both caches are emptied together: a row change without this call would leave Titulo and
    // ModalidadeItem answering for the previous item.
    titulo_.reset();
    modalidadeItem_.reset();
}

double EscritorCnab240::ValorNoLote() const
{
    // An override changes the lote's sum but not the remittance's, which reads VALOR_BRUTO by
    // itself.
    return it().valor("VALOR_BRUTO");
}

Registro240 EscritorCnab240::Novo(std::span<const Field> leiaute, const char* nome)
{
    // A layout is recognised by the address of its array, not by its fields, so two arrays with
    // equal fields get a Molde240 each, and an array has to outlive the writer.
    for (const auto& molde : moldes_)
        if (molde->leiaute().data() == leiaute.data())
            return Registro240(*molde, nome, problemas_);
    moldes_.push_back(std::make_unique<const Molde240>(leiaute));
    return Registro240(*moldes_.back(), nome, problemas_);
}

int EscritorCnab240::ProximoDetalhe()
{
    // EscreveLote has already raised sequencia_ for the item, so its first record takes that
    // number unchanged. Two items of two records get 1, 2, 3, 4 when each record counts, otherwise
    // 1, 1, 2, 2.
    if (primeiroDoItem_)
        primeiroDoItem_ = false;
    else if (SequenciaPorRegistro())
        ++sequencia_;
    return sequencia_;
}

void EscritorCnab240::Grava(std::string_view linha)
{
    // Each line goes straight into the block, which is sized once.
    const qsizetype n = qsizetype(linha.size());
    // A 240-byte record takes 242 bytes with its line end, so 4332 lines fill 1,048,344 bytes. The
    // next one ends at 1,048,586, past the 1,048,576 of kBloco: the buffer grows by ten bytes and
    // is flushed right after.
    if (saida_.size() < usado_ + n + 2)
        saida_.resize(std::max(kBloco, usado_ + n + 2));
    char* destino = saida_.data() + usado_;
    std::memcpy(destino, linha.data(), size_t(n));
    destino[n] = '\r';
    destino[n + 1] = '\n';
    usado_ += n + 2;
    if (usado_ >= kBloco)
        Descarrega();
}

void EscritorCnab240::Descarrega()
{
    if (usado_ == 0)
        return;
    // The tail past usado_ holds no lines and must not reach the file. usado_ is cleared before
    // the write, so if that throws, the second Descarrega in EscreveArquivo finds nothing and does
    // not repeat the block.
    saida_.truncate(usado_);
    usado_ = 0;
    // The records are in the file's code page already.
    ArquivoRemessa.escreveBytes(std::exchange(saida_, QByteArray()));
}

void EscritorCnab240::GravaDetalhe(const Registro240& registro)
{
    const std::string_view linha = registro.bytes();
    if (verificando_) {
        // Kept for the file, where only its lote and sequence numbers change.
        guardadas_.append(linha.data(), qsizetype(linha.size()));
        // Index k here matches the bytes from k * kTamanhoRegistro in guardadas_, so both
        // containers must grow and shrink together.
        leiautesGuardados_.push_back(registro.leiaute());
        return;
    }
    ContaDetalhe(linha);
}

void EscritorCnab240::ContaDetalhe(std::string_view linha)
{
    Grava(linha);
    QuantidadeTitulosRemessa += 1;
    controle_.QuantidadeRegistrosRemessa += 1;
    ++contagemLote_;
}

void EscritorCnab240::GravaControle(const Registro240& registro)
{
    const std::string_view linha = registro.bytes();
    if (!verificando_)
        Grava(linha);
}

void EscritorCnab240::VerificaFinalidade()
{
    if (finalidadeLogada_ || !it().vazio("finalidade_doc"))
        return;
    // The flag also tells VerificaItens to skip building the item, and is lowered there for each
    // row.
    finalidadeLogada_ = true;
    run_.LogItem(QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!"));
}

void EscritorCnab240::Executa()
{
    run_.ReabreItens();

    // Every run counts from zero, whatever an earlier run left in the control.
    controle_.SomaValoresRemessa = 0;
    controle_.ValorTotalRemessa = 0;
    controle_.QuantidadeRegistrosControle = 0;
    controle_.QuantidadeRegistrosRemessa = 0;
    QuantidadeTitulosRemessa = 0;
    ErroArquivoRemessa = 0;
    auto& itens = run_.lote().Q_Arquivo;
    if (!itens.isEmpty()) {
        itens.first();
        controle_.ValorTotalRemessa = it().valor("valor_total");
    }

    VerificaItens();
    run_.TestaLog();
    if (run_.SemItens())
        return;

    run_.TestaDiretorio(true);
    AbreArquivo();
    run_.EscreveEContabiliza(
        [this] {
            LotesDoHost lotes(run_.lote());
            EscreveArquivo(lotes);
        },
        VerificaAposErro());
}

void EscritorCnab240::AbreArquivo()
{
    run_.MontaNomeArquivo();
    run_.ConfirmaArquivoNovo();
    run_.AbreArquivo();
}

void EscritorCnab240::VerificaItens()
{
    run_.CarregaDadosVerificacao(ValidaInscricao());
    auto& itens = run_.lote().Q_Arquivo;
    EsqueceRegistros();
    itensGuardados_.assign(size_t(itens.recordCount()), {});
    // The records kept belong to these rows: read again, they are forgotten.
    QObject::disconnect(releitura_);
    releitura_ = QObject::connect(&itens, &skorv::db::DataSet::dataSetChanged, [this] { EsqueceRegistros(); });
    for (itens.first(); !itens.eof(); itens.next()) {
        NovoItem();
        ItemRemessa::Fixacao fixo(it());
        finalidadeLogada_ = false;
        VerificaItem();
        const QString modalidade = ModalidadeItem();
        bool escreve = !modalidade.isEmpty();
        VerificaFinalidade();
        if (finalidadeLogada_)
            escreve = false;
        if (escreve && !ModalidadeEscrita(modalidade)) {
            run_.RecusaModalidade(NomeLeiaute());
            escreve = false;
        }
        if (escreve)
            ExperimentaRegistros(itens.recNo() - 1);
        fixo.Solta();
    }
    itens.first();
    NovoItem();
}

void EscritorCnab240::EsqueceRegistros()
{
    // With the slots gone, Guardado returns null for every row and EscreveLote builds each item
    // through Item() instead.
    guardadas_.clear();
    leiautesGuardados_.clear();
    itensGuardados_.clear();
    lotesGuardados_.clear();
}

void EscritorCnab240::ExperimentaRegistros(int linhaDoItem)
{
    Problemas problemas;
    problemas_ = &problemas;
    verificando_ = true;
    // The trial lote is number 1 of 1, because the real numbers are known only in the write pass,
    // where RepeteRegistros puts them into the kept lines.
    lote_ = {1, ModalidadeItem(), it().aparado("finalidade_doc"), 1};
    sequencia_ = 1;
    primeiroDoItem_ = true;
    contagemLote_ = 1;
    centavosLote_ = 0;
    const QString chave = lote_.modalidade + u'|' + lote_.finalidade;
    const qsizetype primeira = leiautesGuardados_.size();
    qint64 centavosNoLote = 0;
    qint64 centavosBruto = 0;
    try {
        InicioLote();
        // Header problems are looked for once per modality and purpose but added to every item
        // that shares them, so one bad header keeps all those items' lines from being stored.
        auto cabecalho = problemasCabecalho_.constFind(chave);
        if (cabecalho == problemasCabecalho_.constEnd()) {
            Problemas doCabecalho;
            problemas_ = &doCabecalho;
            try {
                HeaderArquivo();
                HeaderLote();
            } catch (const skorv::EAbort&) {
                throw;
            } catch (const skorv::Exception& e) {
                doCabecalho.adiciona(e.message());
            }
            problemas_ = &problemas;
            cabecalho = problemasCabecalho_.insert(chave, doCabecalho.lista());
        }
        for (const QString& problema : *cabecalho)
            problemas.adiciona(problema);
        CalculaValores();
        Item();
        ItemNoLote();
        // The amounts are taken here, while the results of CalculaValores belong to this item,
        // because a kept item skips that step in the write pass.
        centavosNoLote = skorv::money::toCents(ValorNoLote());
        centavosBruto = it().centavos("VALOR_BRUTO");
        // The trailer of a lote of one item depends on its modality and
        // purpose only: built once for them, like the headers.
        auto trailer = problemasTrailer_.constFind(chave);
        if (trailer == problemasTrailer_.constEnd()) {
            Problemas doTrailer;
            problemas_ = &doTrailer;
            try {
                TrailerLote();
            } catch (const skorv::EAbort&) {
                throw;
            } catch (const skorv::Exception& e) {
                doTrailer.adiciona(e.message());
            }
            problemas_ = &problemas;
            trailer = problemasTrailer_.insert(chave, doTrailer.lista());
        }
        for (const QString& problema : *trailer)
            problemas.adiciona(problema);
    } catch (const skorv::EAbort&) {
        throw;
    } catch (const skorv::Exception& e) {
        problemas.adiciona(e.message());
    }
    problemas_ = nullptr;
    verificando_ = false;
    const int linhas = int(leiautesGuardados_.size() - primeira);
    if (problemas.lista().isEmpty() && linhaDoItem >= 0 && size_t(linhaDoItem) < itensGuardados_.size()) {
        qsizetype lote = lotesGuardados_.indexOf(chave);
        if (lote < 0) {
            lote = lotesGuardados_.size();
            lotesGuardados_ << chave;
        }
        itensGuardados_[size_t(linhaDoItem)] = {int(primeira), linhas, int(lote), centavosNoLote, centavosBruto};
    } else {
        // A failed item takes its lines back out of both containers: with 5 records before it and
        // 3 of its own, they return to 5 entries and 1200 bytes.
        leiautesGuardados_.resize(size_t(primeira));
        guardadas_.truncate(primeira * kTamanhoRegistro);
    }
    for (const QString& problema : problemas.lista())
        run_.LogItem(problema);
}

const EscritorCnab240::ItemGuardado* EscritorCnab240::Guardado(int linhaDoItem) const
{
    // Null covers a row the source cannot place (-1), slots cleared by a re-read, an item that
    // failed its trial and one built for another modality or purpose.
    if (linhaDoItem < 0 || size_t(linhaDoItem) >= itensGuardados_.size() || loteGuardado_ < 0)
        return nullptr;
    const ItemGuardado& item = itensGuardados_[size_t(linhaDoItem)];
    return item.primeira >= 0 && item.lote == loteGuardado_ ? &item : nullptr;
}

bool EscritorCnab240::RepeteRegistros(const ItemGuardado& item)
{
    // The lines as the item was checked, with its lote and its place in it;
    // a number that does not fit leaves the building to Item(), which then
    // fails as it would have.
    QByteArray linhas = guardadas_.mid(qsizetype(item.primeira) * kTamanhoRegistro,
                                       qsizetype(item.linhas) * kTamanhoRegistro);
    // mid makes a copy and this loop only patches it, so returning false leaves the kept lines,
    // the counts and sequencia_ untouched. With sequencia_ at 4, three records become 4, 5, 6, the
    // same numbers ProximoDetalhe steps through below.
    for (int k = 0; k < item.linhas; ++k) {
        char* linha = linhas.data() + qsizetype(k) * kTamanhoRegistro;
        const auto leiaute = leiautesGuardados_[size_t(item.primeira + k)];
        const int sequencia = SequenciaPorRegistro() ? sequencia_ + k : sequencia_;
        if (!Registro240::Reescreve(linha, leiaute, "numero_lote", lote_.numero)
            || !Registro240::Reescreve(linha, leiaute, "sequencial", sequencia))
            return false;
    }
    for (int k = 0; k < item.linhas; ++k) {
        ProximoDetalhe();
        ContaDetalhe(std::string_view(linhas.constData() + qsizetype(k) * kTamanhoRegistro, kTamanhoRegistro));
    }
    return true;
}

void EscritorCnab240::EscreveArquivo(FonteLotes& lotes)
{
    contagemLote_ = 1;
    centavosLote_ = 0;
    centavosRemessa_ = 0;
    saida_.clear();
    usado_ = 0;
    lote_ = {};
    try {
        bool primeiro = true;
        LoteCnab240 proximo;
        while (lotes.Proximo(proximo)) {
            NovoItem();
            lote_ = proximo;
            // The file header waits for the first lote, so lote_ already describes one when
            // HeaderArquivo runs.
            if (primeiro) {
                primeiro = false;
                HeaderArquivo();
                controle_.QuantidadeRegistrosControle += 1;
                controle_.QuantidadeRegistrosRemessa += 1;
            }
            EscreveLote(lotes);
        }
        itens_.reset();
        // One lote with two items of two records makes 1 + 1 + 4 + 1 + 1 = 8 records, of which 4
        // are control records.
        controle_.QuantidadeRegistrosControle += 1;
        controle_.QuantidadeRegistrosRemessa += 1;
        TrailerArquivo();
        Descarrega();
        ArquivoRemessa.conclui();
    } catch (...) {
        // What was built before the error goes to the file all the same.
        itens_.reset();
        // A second failure while saving the rest is swallowed, so the caller gets the first error.
        try {
            Descarrega();
        } catch (...) {
        }
        throw;
    }
}

void EscritorCnab240::EscreveLote(FonteLotes& lotes)
{
    InicioLote();
    HeaderLote();
    // The count started at 1 for the trailer and now includes the header; four detail records
    // bring it to 6, the value TrailerLote sees.
    ++contagemLote_;
    controle_.QuantidadeRegistrosControle += 1;
    controle_.QuantidadeRegistrosRemessa += 1;

    skorv::db::DataSet& itens = lotes.Itens();
    itens_.reset();
    itens_.emplace(itens);
    sequencia_ = 0;
    loteGuardado_ = int(lotesGuardados_.indexOf(lote_.modalidade + u'|' + lote_.finalidade));
    while (lotes.ProximoItem()) {
        NovoItem();
        ItemRemessa::Fixacao fixo(it());
        ++sequencia_;
        primeiroDoItem_ = true;
        const ItemGuardado* guardado = Guardado(lotes.ItemLido());
        qint64 noLote = 0;
        qint64 bruto = 0;
        // ItemNoLote runs on both paths, but CalculaValores only when the records are rebuilt; a
        // kept item supplies its cents from the checks.
        if (guardado && RepeteRegistros(*guardado)) {
            ItemNoLote();
            noLote = guardado->centavosNoLote;
            bruto = guardado->centavosBruto;
        } else {
            CalculaValores();
            Item();
            ItemNoLote();
            noLote = skorv::money::toCents(ValorNoLote());
            bruto = it().centavos("VALOR_BRUTO");
        }
        centavosLote_ += noLote;
        centavosRemessa_ += bruto;
        // Dividing the integer sum each time keeps rounding from piling up: ten items of 0.10 give
        // 100 cents and exactly 1.0.
        controle_.SomaValoresRemessa = double(centavosRemessa_) / 100.0;
        fixo.Solta();
    }

    TrailerLote();
    controle_.QuantidadeRegistrosControle += 1;
    controle_.QuantidadeRegistrosRemessa += 1;
    contagemLote_ = 1;
    centavosLote_ = 0;
}

} // namespace remessa::cnab240
