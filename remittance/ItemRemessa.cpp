#include "remittance/ItemRemessa.h"

#include "platform/core/encoding.h"
#include "platform/core/money.h"
#include "platform/db/dataset.h"
#include "platform/db/rowsource.h"

#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

ItemRemessa::ItemRemessa(skorv::db::DataSet& dados)
    : dados_(dados)
    , mudanca_(QObject::connect(&dados, &skorv::db::DataSet::dataSetChanged, [this] {
        atalhos_.fill({});
        colunas_.clear();
        colunasLidas_.clear();
        textos_.clear();
        // A fixed record stays fixed, so that Solta() finds it gone.
        fonte_.reset();
    }))
{
}

void ItemRemessa::Fixa() const
{
    fonte_ = dados_.fetchedRow(linha_);
    fixado_ = fonte_ != nullptr;
    ++geracao_;
    if (fonte_ && !colunasLidas_.empty())
        fonte_->readRow(linha_, colunasLidas_, textos_);
}

void ItemRemessa::FixaNaLinha(const std::shared_ptr<const skorv::db::RowSource>& fonte, int linha) const
{
    // The same rows item after item: no count to share between threads.
    if (fonte_ != fonte)
        fonte_ = fonte;
    linha_ = linha;
    // Solta() checks the data set's current record: not this reader's.
    fixado_ = false;
    ++geracao_;
    if (fonte_ && !colunasLidas_.empty())
        fonte_->readRow(linha_, colunasLidas_, textos_);
}

std::shared_ptr<const skorv::db::RowSource> ItemRemessa::LinhaFixa(int& linha) const
{
    linha = linha_;
    return fonte_;
}

void ItemRemessa::Solta() const
{
    if (!fixado_)
        return;
    fixado_ = false;
    int linha = -1;
    const auto fonte = dados_.fetchedRow(linha);
    const bool mesmo = fonte_ && fonte == fonte_ && linha == linha_;
    fonte_.reset();
    if (!mesmo)
        throw std::logic_error("the item's record changed while it was fixed");
}

bool ItemRemessa::lerNovo(Coluna& a, std::string_view& texto) const
{
    if (!fonte_)
        return a.campo->serverText(texto);
    if (a.vaga < 0) {
        // From the next Fixa on, read with the others.
        skorv::db::RowSource::CellText t;
        t.present = fonte_->read(linha_, a.campo->index(), t.text);
        a.vaga = int(textos_.size());
        colunasLidas_.push_back(a.campo->index());
        textos_.push_back(t);
    }
    const auto& t = textos_[size_t(a.vaga)];
    texto = t.text;
    return t.present;
}

bool ItemRemessa::nuloLido(const skorv::db::Field& f) const
{
    return fonte_ || f.isNull();
}

QString ItemRemessa::comoTexto(const skorv::db::Field& f) const
{
    return fonte_ ? f.asStringAt(*fonte_, linha_) : f.asString();
}

double ItemRemessa::comoNumero(const skorv::db::Field& f) const
{
    return fonte_ ? f.asFloatAt(*fonte_, linha_) : f.asFloat();
}

QDate ItemRemessa::comoData(const skorv::db::Field& f) const
{
    return fonte_ ? f.asDateAt(*fonte_, linha_) : f.asDate();
}

bool ItemRemessa::eNulo(const skorv::db::Field& f) const
{
    return fonte_ ? f.isNullAt(*fonte_, linha_) : f.isNull();
}

ItemRemessa::~ItemRemessa()
{
    QObject::disconnect(mudanca_);
}

ItemRemessa::Coluna& ItemRemessa::acha(const char* coluna) const
{
    // The names that share a slot follow it, each in the first free one.
    std::size_t s = Vaga(coluna);
    while (atalhos_[s].nome && atalhos_[s].nome != coluna)
        s = (s + 1) % kAtalhos;
    std::unique_ptr<Coluna>& c = colunas_[coluna];
    if (!c) {
        skorv::db::Field& f = dados_.fieldByName(QString::fromLatin1(coluna));
        c = std::make_unique<Coluna>();
        c->campo = &f;
    }
    // A table three quarters full takes no more: the map answers the rest.
    if (!atalhos_[s].nome && colunas_.size() <= kAtalhos * 3 / 4)
        atalhos_[s] = {coluna, c.get()};
    return *c;
}

skorv::db::Field& ItemRemessa::campo(const char* coluna) const
{
    return *achado(coluna).campo;
}

QString ItemRemessa::texto(const char* coluna) const
{
    Coluna& a = achado(coluna);
    const skorv::db::Field& f = *a.campo;
    std::string_view t;
    const bool textual = f.dataType() == skorv::db::FieldType::String || f.dataType() == skorv::db::FieldType::Memo;
    if (!textual) {
        // The text of a date or a number depends on the server's text and
        // the column's type alone; dates repeat from item to item.
        if (!ler(a, t))
            return comoTexto(f);
        const int tipo = int(f.dataType());
        if (a.tipoTexto != tipo || a.textoFonte != t) {
            a.textoConvertido = comoTexto(f);
            a.textoFonte.assign(t);
            a.tipoTexto = tipo;
        }
        return a.textoConvertido;
    }
    if (!ler(a, t) || t.empty())
        return comoTexto(f);
    const qsizetype n = qsizetype(t.size());
    if (!a.texto.isDetached() || a.texto.capacity() < n) {
        a.texto = QString();
        a.texto.reserve(std::max<qsizetype>(n, 32));
    }
    a.texto.resize(n);
    char16_t* destino = reinterpret_cast<char16_t*>(a.texto.data());
    unsigned char todos = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const auto c = static_cast<unsigned char>(t[size_t(k)]);
        todos |= c;
        destino[k] = c;
    }
    if (todos >= 0x80) {
        // UTF-8 gives at most one UTF-16 unit per byte: decoded in place too.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QChar* fim = utf8.appendToBuffer(a.texto.data(), QByteArrayView(t.data(), n));
        a.texto.truncate(fim - a.texto.constData());
    }
    return a.texto;
}

namespace {

// A number as the server writes it that asString gives unchanged: a whole
// number of up to 15 digits without leading zeros (nor a "-0", which a
// float column may send and the number's text drops).
bool inteiroSimples(std::string_view t)
{
    const std::size_t sinal = !t.empty() && t[0] == '-' ? 1 : 0;
    const std::size_t n = t.size() - sinal;
    if (n == 0 || n > 15 || (t[sinal] == '0' && (n > 1 || sinal)))
        return false;
    for (std::size_t i = sinal; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9')
            return false;
    return true;
}

} // namespace

remessa::Texto1252 ItemRemessa::texto1252(Coluna& a, const char* coluna) const
{
    const skorv::db::Field& f = *a.campo;
    std::string_view t;
    if (ler(a, t)) {
        switch (f.dataType()) {
        case skorv::db::FieldType::String:
        case skorv::db::FieldType::Memo:
            if (Ascii(t))
                return remessa::Texto1252::deBytes(t);
            // Converted once per text: names of places and people repeat.
            if (a.temBytes && a.fonteBytes == t)
                return remessa::Texto1252::deBytes(a.bytes);
            a.temBytes = skorv::encoding::utf8ToCp1252(t, a.bytes);
            a.fonteBytes.assign(t);
            if (a.temBytes)
                return remessa::Texto1252::deBytes(a.bytes);
            break;
        case skorv::db::FieldType::Integer:
        case skorv::db::FieldType::LargeInt:
            return remessa::Texto1252::deBytes(t);
        case skorv::db::FieldType::Float:
            if (inteiroSimples(t))
                return remessa::Texto1252::deBytes(t);
            break;
        default:
            break;
        }
    } else if (nuloLido(f)) {
        return {};
    }
    return remessa::Texto1252::deTexto(texto(coluna));
}

remessa::Texto1252 ItemRemessa::inteiro(const char* coluna) const
{
    Coluna& a = achado(coluna);
    const skorv::db::Field& f = *a.campo;
    std::string_view t;
    const bool lido = ler(a, t);
    if (lido && inteiroSimples(t) && f.dataType() != skorv::db::FieldType::String
        && f.dataType() != skorv::db::FieldType::Memo)
        return remessa::Texto1252::deBytes(t);
    if (!lido && nuloLido(f))
        return {};
    return remessa::EmDigitos(qint64(std::llround(comoNumero(f))));
}

QString ItemRemessa::aparado(const char* coluna) const
{
    Coluna& a = achado(coluna);
    const skorv::db::Field& f = *a.campo;
    std::string_view t;
    // A text column's text depends on the server's text alone (texto()):
    // codes and kinds repeat from item to item.
    const bool textual = f.dataType() == skorv::db::FieldType::String || f.dataType() == skorv::db::FieldType::Memo;
    if (!textual || !ler(a, t))
        return texto(coluna).trimmed();
    if (a.temAparado && a.textoAparado == t)
        return a.aparado;
    a.aparado = texto(coluna).trimmed();
    a.textoAparado.assign(t);
    a.temAparado = true;
    return a.aparado;
}

double ItemRemessa::numeroConvertido(Coluna& a, std::string_view t) const
{
    const skorv::db::Field& f = *a.campo;
    if (!f.numberOfServerText(t, a.valor))
        a.valor = comoNumero(f);
    a.textoValor.assign(t);
    a.tipoValor = int(f.dataType());
    a.temCentavos = false;
    return a.valor;
}

qint64 ItemRemessa::centavosNovos(Coluna& a, double v, bool memo) const
{
    if (!memo)
        return skorv::money::toCents(v);
    a.centavos = skorv::money::toCents(v);
    a.temCentavos = true;
    return a.centavos;
}

QDate ItemRemessa::data(const char* coluna) const
{
    Coluna& a = achado(coluna);
    const skorv::db::Field& f = *a.campo;
    std::string_view t;
    // As with numbers, the date of a server text depends on the text and the type.
    if (!ler(a, t))
        return comoData(f);
    const int tipo = int(f.dataType());
    if (a.tipoData == tipo && a.textoData == t)
        return a.dataValor;
    a.dataValor = comoData(f);
    a.textoData.assign(t);
    a.tipoData = tipo;
    return a.dataValor;
}

bool ItemRemessa::vazio(const char* coluna) const
{
    Coluna& a = achado(coluna);
    const skorv::db::Field& f = *a.campo;
    switch (f.dataType()) {
    case skorv::db::FieldType::Integer:
    case skorv::db::FieldType::LargeInt:
    case skorv::db::FieldType::Float:
        // A number is written with at least one digit: only a null is empty.
        return eNulo(f);
    case skorv::db::FieldType::String:
    case skorv::db::FieldType::Memo: {
        std::string_view t;
        if (!ler(a, t))
            return aparado(coluna).isEmpty();
        for (char c : t)
            if (!QChar(char16_t(static_cast<unsigned char>(c))).isSpace() && static_cast<unsigned char>(c) < 0x80)
                return false;
        return aparado(coluna).isEmpty();
    }
    default:
        return aparado(coluna).isEmpty();
    }
}

bool ItemRemessa::nulo(const char* coluna) const
{
    return eNulo(campo(coluna));
}
