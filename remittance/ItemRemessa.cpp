#include "remittance/ItemRemessa.h"

#include "platform/db/dataset.h"

#include <QStringDecoder>

#include <algorithm>

ItemRemessa::ItemRemessa(skorv::db::DataSet& dados)
    : dados_(dados)
    , mudanca_(QObject::connect(&dados, &skorv::db::DataSet::dataSetChanged, [this] {
        campos_.clear();
        achados_.fill({});
    }))
{
}

ItemRemessa::~ItemRemessa()
{
    QObject::disconnect(mudanca_);
}

ItemRemessa::Achado& ItemRemessa::achado(const char* coluna) const
{
    // A record reads a few dozen columns many thousand times: a slot by the
    // name's address answers at once; the table behind it keeps them all.
    // Short names lie close together: the address is mixed before it picks a slot.
    const quint64 mistura = quint64(reinterpret_cast<quintptr>(coluna)) * 0x9E3779B97F4A7C15ULL;
    Achado& achado = achados_[size_t(mistura >> 56) % achados_.size()];
    if (achado.coluna == coluna)
        return achado;
    auto it = campos_.constFind(coluna);
    skorv::db::Field* f = it != campos_.constEnd() ? *it : nullptr;
    if (!f) {
        f = &dados_.fieldByName(QString::fromLatin1(coluna));
        campos_.insert(coluna, f);
    }
    achado = {coluna, f, {}};
    return achado;
}

skorv::db::Field& ItemRemessa::campo(const char* coluna) const
{
    return *achado(coluna).campo;
}

QString ItemRemessa::texto(const char* coluna) const
{
    Achado& a = achado(coluna);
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

QString ItemRemessa::aparado(const char* coluna) const
{
    return texto(coluna).trimmed();
}

double ItemRemessa::valor(const char* coluna) const
{
    return campo(coluna).asFloat();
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
