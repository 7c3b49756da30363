/*
 * Builds one fixed-layout line in memory and hands it to the remittance file in one piece. Each
 * value goes through define(), which takes the next layout entry, pads and appends; fim() then
 * checks that no field is left, writes the bytes and ends the line. If an error unwinds the record
 * first, the destructor writes what was gathered, without a line end.
 */
#include "remittance/RegistroRemessa.h"

#include "platform/core/encoding.h"
#include "platform/core/errors.h"
#include "remittance/ArquivoRemessa.h"
#include "remittance/CamposRemessa.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace remessa {

namespace {

// Fields are a few bytes wide: short copies in a few moves of fixed size
// rather than a library call each (two overlapping moves cover 4 to 16 bytes).
inline void copia(char* destino, const char* origem, qsizetype n)
{
    if (n > 16) {
        std::memcpy(destino, origem, size_t(n));
    } else if (n >= 8) {
        // The two moves may overlap: for 11 bytes they cover 0 to 7 and 3 to 10.
        std::memcpy(destino, origem, 8);
        std::memcpy(destino + n - 8, origem + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(destino, origem, 4);
        std::memcpy(destino + n - 4, origem + n - 4, 4);
    } else if (n > 0) {
        // Covers 1 to 3 bytes without a loop: for 2 the indexes are 0, 1, 1, for 1 all are 0.
        destino[0] = origem[0];
        destino[n / 2] = origem[n / 2];
        destino[n - 1] = origem[n - 1];
    }
}

inline void preenche(char* destino, char com, qsizetype n)
{
    static constexpr char kZeros[] = "0000000000000000000000000000000000000000000000000000000000000000";
    static constexpr char kBrancos[] = "                                                                ";
    // The constants hold 64 characters; a wider fill, such as a 470-blank reserve, needs memset.
    if (n > 64)
        std::memset(destino, com, size_t(n));
    else
        copia(destino, com == '0' ? kZeros : kBrancos, n);
}

} // namespace

RegistroRemessa::RegistroRemessa(TArquivoRemessa* arquivo, std::span<const Campo> leiaute)
    : arquivo_(arquivo), leiaute_(leiaute)
{
    if (LeiauteTamanho(leiaute_) > capacidade_)
        cresce(LeiauteTamanho(leiaute_));
}

void RegistroRemessa::cresce(qsizetype total)
{
    // Only the first growth copies from the fixed room; later ones rely on resize() keeping the
    // contents.
    if (dados_ == fixo_.data())
        longo_.assign(dados_, size_t(usado_));
    // At least doubling keeps growth rare: 1100 bytes needed from 1024 gives 2048. dados_ is set
    // again since resize() may move the buffer.
    longo_.resize(size_t(std::max(total, 2 * capacidade_)));
    dados_ = longo_.data();
    capacidade_ = qsizetype(longo_.size());
}

RegistroRemessa::~RegistroRemessa()
{
    if (!arquivo_ || terminado_ || usado_ == 0)
        return;
    // An exception leaving a destructor during unwinding would end the program.
    try {
        arquivo_->escreveBytes(dados_, usado_);
    } catch (...) {
        // The record is given up because of an error already on its way.
    }
}

RegistroRemessa& RegistroRemessa::define(const char* valor, qsizetype n, bool preenchido)
{
    if (proximo_ >= leiaute_.size())
        throw std::logic_error("record has more fields than its layout");
    if (arquivo_ && !arquivo_->aberto())
        throw skorv::Exception(QStringLiteral("O arquivo de remessa não está aberto."));
    const Campo& c = leiaute_[proximo_++];
    qsizetype falta = c.tamanho - n;
    // Width 10 with "12345" leaves 5 to fill; a 12-byte value gives -2, taken as 0, and the line
    // grows by two.
    if (falta < 0 || preenchido || c.preenche == Preenche::Nada)
        falta = 0;
    const qsizetype total = usado_ + n + falta;
    if (total > capacidade_)
        cresce(total);
    // Taken after cresce(), which may have moved the buffer.
    char* bytes = dados_ + usado_;
    usado_ = total;
    if (c.preenche == Preenche::Zeros) {
        preenche(bytes, '0', falta);
        bytes += falta;
    } else {
        preenche(bytes + n, ' ', falta);
    }
    copia(bytes, valor, n);
    return *this;
}

RegistroRemessa& RegistroRemessa::operator()(const QString& valor)
{
    // Plain ASCII, which nearly every value is, goes in as its bytes.
    const qsizetype n = valor.size();
    const char16_t* u = reinterpret_cast<const char16_t*>(valor.constData());
    char ascii[512];
    if (n <= qsizetype(sizeof ascii)) {
        char16_t todos = 0;
        for (qsizetype k = 0; k < n; ++k) {
            todos |= u[k];
            ascii[k] = char(u[k]);
        }
        // The OR of all units is below 0x80 only if each unit is, so one test at the end suffices.
        if (todos < 0x80)
            return define(ascii, n, false);
    }
    // Z and B pad to the width in characters, then the field is encoded with
    // the code page's own encoding. (A record past its last field fails in
    // define.)
    const Campo& c = leiaute_[std::min(proximo_, leiaute_.size() - 1)];
    QByteArray convertido;
    switch (c.preenche) {
    case Preenche::Zeros:
        convertido = skorv::encoding::toCp1252(ZerosEsquerda(valor, c.tamanho));
        break;
    case Preenche::Brancos:
        convertido = skorv::encoding::toCp1252(EspacosDireita(valor, c.tamanho));
        break;
    case Preenche::Nada:
        convertido = skorv::encoding::toCp1252(valor);
        break;
    }
    return define(convertido.constData(), convertido.size(), true);
}

RegistroRemessa& RegistroRemessa::operator()(const Texto1252& valor)
{
    if (!valor.emBytes())
        return (*this)(valor.texto());
    const std::string_view b = valor.bytes();
    return define(b.data(), qsizetype(b.size()), false);
}

void RegistroRemessa::confereCompleto() const
{
    // define() refuses a value past the last field, so a difference here means proximo_ still
    // indexes a missing one.
    if (proximo_ != leiaute_.size())
        throw std::logic_error(std::string("record ended before field ") + leiaute_[proximo_].nome);
}

void RegistroRemessa::fim()
{
    confereCompleto();
    // Set before writing, so that if the write throws, the destructor does not send the same bytes
    // again.
    terminado_ = true;
    arquivo_->escreveBytes(dados_, usado_);
    arquivo_->fimDeLinha();
}

std::string_view RegistroRemessa::bytes() const
{
    confereCompleto();
    // The view points into the record's own buffer and must not outlive it.
    return std::string_view(dados_, size_t(usado_));
}

int LeiauteTamanho(std::span<const Campo> leiaute)
{
    // Positions count from 1, hence the -1: a last field at 64 with 37 places ends at 100.
    return leiaute.empty() ? 0 : leiaute.back().inicio + leiaute.back().tamanho - 1;
}

const Campo* CampoNaPosicao(std::span<const Campo> leiaute, int posicao)
{
    for (const Campo& c : leiaute)
        if (posicao >= c.inicio && posicao < c.inicio + c.tamanho)
            return &c;
    return nullptr;
}

} // namespace remessa
