#include "remittance/ItemRemessa.h"

#include "platform/core/encoding.h"
#include "platform/db/dataset.h"

#include <QStringDecoder>

#include <algorithm>
#include <cmath>

ItemRemessa::ItemRemessa(skorv::db::DataSet& dados)
    : dados_(dados)
    , mudanca_(QObject::connect(&dados, &skorv::db::DataSet::dataSetChanged, [this] {
        atalhos_.fill({});
        colunas_.clear();
    }))
{
}

ItemRemessa::~ItemRemessa()
{
    QObject::disconnect(mudanca_);
}

ItemRemessa::Coluna& ItemRemessa::achado(const char* coluna) const
{
    // Short names lie close together: the address is mixed before it picks a slot.
    const quint64 mistura = quint64(reinterpret_cast<quintptr>(coluna)) * 0x9E3779B97F4A7C15ULL;
    Atalho& atalho = atalhos_[size_t(mistura >> 56) % atalhos_.size()];
    if (atalho.nome == coluna)
        return *atalho.coluna;
    std::unique_ptr<Coluna>& c = colunas_[coluna];
    if (!c) {
        skorv::db::Field& f = dados_.fieldByName(QString::fromLatin1(coluna));
        c = std::make_unique<Coluna>();
        c->campo = &f;
    }
    atalho = {coluna, c.get()};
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
    if (!textual || !f.serverText(t) || t.empty())
        return f.asString();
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

bool ascii(std::string_view t)
{
    unsigned char todos = 0;
    for (char c : t)
        todos |= static_cast<unsigned char>(c);
    return todos < 0x80;
}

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

remessa::Texto1252 ItemRemessa::texto1252(const char* coluna) const
{
    Coluna& a = achado(coluna);
    const skorv::db::Field& f = *a.campo;
    std::string_view t;
    if (f.serverText(t)) {
        switch (f.dataType()) {
        case skorv::db::FieldType::String:
        case skorv::db::FieldType::Memo:
            if (ascii(t))
                return remessa::Texto1252::deBytes(t);
            if (skorv::encoding::utf8ToCp1252(t, a.bytes))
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
    } else if (f.isNull()) {
        return {};
    }
    return remessa::Texto1252::deTexto(texto(coluna));
}

remessa::Texto1252 ItemRemessa::inteiro(const char* coluna) const
{
    const skorv::db::Field& f = campo(coluna);
    std::string_view t;
    if (f.serverText(t) && inteiroSimples(t) && f.dataType() != skorv::db::FieldType::String
        && f.dataType() != skorv::db::FieldType::Memo)
        return remessa::Texto1252::deBytes(t);
    if (f.isNull())
        return {};
    return remessa::EmDigitos(qint64(std::llround(f.asFloat())));
}

QString ItemRemessa::aparado(const char* coluna) const
{
    return texto(coluna).trimmed();
}

double ItemRemessa::valor(const char* coluna) const
{
    Coluna& a = achado(coluna);
    const skorv::db::Field& f = *a.campo;
    std::string_view t;
    // The number of a server text depends on the text and the column's type alone.
    if (!f.serverText(t))
        return f.asFloat();
    const int tipo = int(f.dataType());
    if (a.tipoValor == tipo && a.textoValor == t)
        return a.valor;
    a.valor = f.asFloat();
    a.textoValor.assign(t);
    a.tipoValor = tipo;
    return a.valor;
}

QDate ItemRemessa::data(const char* coluna) const
{
    return campo(coluna).asDate();
}

bool ItemRemessa::vazio(const char* coluna) const
{
    const skorv::db::Field& f = campo(coluna);
    switch (f.dataType()) {
    case skorv::db::FieldType::Integer:
    case skorv::db::FieldType::LargeInt:
    case skorv::db::FieldType::Float:
        // A number is written with at least one digit: only a null is empty.
        return f.isNull();
    case skorv::db::FieldType::String:
    case skorv::db::FieldType::Memo: {
        std::string_view t;
        if (!f.serverText(t))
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
    return campo(coluna).isNull();
}
