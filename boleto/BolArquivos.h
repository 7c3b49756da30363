#pragma once

#include "boleto/BolTipos.h"
#include "platform/core/fixedwidth.h"
#include "platform/core/money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace skorv::boleto {
class TBolCedente;
class TBolCobranca;
class TBolPessoa;
class TBolTitulo;
class TBolTituloList;
} // namespace skorv::boleto

// Pieces shared by the collection file layouts of the bank rules.
namespace skorv::boleto::arquivos {

// The trailer of the 400-character remittances: the number of lines.
inline constexpr int kRegistro400 = 400;
inline constexpr fixedwidth::Field kTrailer400[] = {
    fixedwidth::literal("TipoRegistro", 1, "9"),
    fixedwidth::blanks(2, 393),
    fixedwidth::numeric("Sequencial", 395, 6),
};
static_assert(fixedwidth::isContiguous(kTrailer400, kRegistro400));

// A field's text as every layout takes it: FormatarTexto before the fitting.
QString T(const QString& texto);

// Dates as the layouts write them; a date that is not set is zeros of the
// field's width, which the readers take back as no date.
QString ddmmyy(const QDate& data);
QString ddmmyyyy(const QDate& data);
QString hhmmss(const QDateTime& momento);

// "01" individual (CPF), "02" company (CNPJ), "03" other.
QString CodigoInscricao(TTipoInscricao tipo);
// The same codes read back: "01" and "02", anything else is "other".
TTipoInscricao TipoInscricaoRetorno(const QString& codigo);

// The title's bank, fitted to three digits, is `codigoBanco`.
bool TituloDoBanco(const TBolTitulo& titulo, const QString& codigoBanco);

// The instruction lines as one text, each line break two blanks.
QString InstrucoesEmUmaLinha(const QStringList& instrucoes);

// An instruction the layout has no movement code for stops the remittance,
// naming the title.
[[noreturn]] void RecusaOcorrencia(const TBolTitulo& t);

// The payer in a remittance record, by the field names every layout uses
// (CPFCNPJSacado, NomeSacado, EnderecoSacado, BairroSacado, CEPSacado,
// CidadeSacado, EstadoSacado); the type of inscription is coded by each layout.
void SacadoNaRemessa(fixedwidth::RecordWriter& registro, const TBolPessoa& sacado);

// The 400-character remittances. The header is written from the first title,
// each title gives one detail (`sequencial` counts the lines from 2) and the
// trailer counts the lines; a title of another bank stops the file.
QStringList LinhasRemessa400(const TBolCobranca& ACobranca, const QString& codigoBanco, const QString& nomeBanco,
                             const std::function<QString(const TBolTitulo&)>& header,
                             const std::function<QString(const TBolTitulo&, qint64 sequencial)>& detalhe);
// The payee's account (Agencia, Conta, DigitoConta), NomeCedente, CodigoBanco
// and the file's date (DataArquivo) in a 400-character header.
void CedenteNoHeader400(fixedwidth::RecordWriter& header, const TBolCedente& ced, const QDateTime& dataArquivo);
// What the 400-character details share: the payee and its account, the
// title's numbers (SeuNumero, NossoNumero, Carteira), the movement code
// (Ocorrencia), due date, amount, bank code, issue date, the payer and the
// line number.
void TituloNoDetalhe400(fixedwidth::RecordWriter& detalhe, const TBolTitulo& t, const QString& movimento,
                        qint64 sequencial);

// The readers' errors name the line: a record of the wrong length, a field
// that holds no number or no date, a segment the layout does not know.
[[noreturn]] void RecusaLinha(int linha, const QString& motivo);

// One line of a return file, numbered from 1, checked for its record length
// when it is taken. Fields are cut at positions counted from 1, inclusive.
class LinhaRetorno {
public:
    LinhaRetorno(const QString& texto, int numero, int tamanhoRegistro);

    int numero() const { return numero_; }
    const QString& texto() const { return texto_; }

    // The characters as they stand.
    QString campo(int primeira, int ultima) const;
    // Digits only; anything else raises EConvertError naming the field.
    qint64 numeroInteiro(int primeira, int ultima, const char* nome) const;
    // As numeroInteiro after trimming blanks.
    qint64 numeroAparado(int primeira, int ultima, const char* nome) const;
    // An amount written in cents.
    money::Currency valor(int primeira, int ultima, const char* nome) const;
    money::Currency valorAparado(int primeira, int ultima, const char* nome) const;
    // ddmmyy (years above 69 are 19yy, the others 20yy) or ddmmyyyy by the
    // width of the field; a date that does not exist raises EConvertError.
    QDate data(int primeira, int ultima, const char* nome) const;
    // As data, but all zeros or all blanks mean "no date" (a null QDate).
    QDate dataOpcional(int primeira, int ultima, const char* nome) const;

private:
    [[noreturn]] void recusaCampo(int primeira, int ultima, const char* nome, const QString& oQue) const;
    QString texto_;
    int numero_;
};

// Held by a reader while it appends the titles of a file: unless the reader
// gets to the end and calls concluir(), the titles are dropped again, so a
// file that fails halfway leaves none of its titles behind.
class LeituraRetorno {
public:
    explicit LeituraRetorno(TBolTituloList& titulos) : titulos_(titulos) {}
    ~LeituraRetorno();
    LeituraRetorno(const LeituraRetorno&) = delete;
    LeituraRetorno& operator=(const LeituraRetorno&) = delete;
    void concluir() { concluida_ = true; }

private:
    TBolTituloList& titulos_;
    bool concluida_ = false;
};

// The record counts a trailer carries against the records there are; a file
// cut short or run together from two files is refused. `doLote` names the
// lot trailer of a CNAB 240 file.
void ConferirQuantidadeRegistros(qint64 informados, qsizetype contados, bool doLote = false);
// A return whose last line is not the trailer of its layout has been cut.
[[noreturn]] void RecusaSemTrailer(bool doLote = false);

// Every reader starts here: the collection's titles are cleared and an empty
// file is refused. Gives the first line.
const QString& PrimeiraLinhaRetorno(TBolCobranca& ACobranca, const QStringList& Retorno);
// For the readers that know their layout by the record length: the first line
// of another length marks the collection's layout as unknown and is refused.
void ConferirTamanhoRetorno(TBolCobranca& ACobranca, const QString& primeira, int tamanho, TLayoutArquivo layout);
// A return whose bank code is not the reader's is refused.
void ConferirBancoRetorno(const QString& codigoNoArquivo, const QString& codigoBanco, const QString& nomeBanco);

// The 400-character returns. The header gives the file's date (95-100) and
// number (at the bank's positions) to the collection and the payee's name
// (47-76) to the caller.
QString LerHeaderRetorno400(TBolCobranca& ACobranca, const QString& primeira, int primeiraNumero, int ultimaNumero);
// The trailer (the last line, type "9") must carry at 395-400 the number of
// lines of the file; it is checked before any detail is read. Each detail (a
// line of type "1" between the header and the trailer) is read
// into one title that is added to the collection: first what every bank keeps
// at the same place (the payee's inscription, CPF/CNPJ and agency, its name
// from the header, the bank, SeuNumero, the payer's name), then the bank's own
// fields by `preencher`. The title is reused from line to line, so a field a
// line does not fill keeps the value of the line before.
void LerDetalhesRetorno400(TBolCobranca& ACobranca, const QStringList& Retorno, const QString& codigoBanco,
                           const QString& nomeCedente,
                           const std::function<void(const LinhaRetorno&, TBolTitulo&)>& preencher);
// The IOF, rebate, discount, interest and other credits of a detail (215-292).
void ValoresDoDetalhe400(const LinhaRetorno& linha, TBolTitulo& titulo);

} // namespace skorv::boleto::arquivos
