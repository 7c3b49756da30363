#include "remittance/ItemRemessa.h"

#include "platform/db/dataset.h"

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

skorv::db::Field& ItemRemessa::campo(const char* coluna) const
{
    // A record reads a few dozen columns many thousand times: a slot by the
    // name's address answers at once; the table behind it keeps them all.
    Achado& achado = achados_[(reinterpret_cast<quintptr>(coluna) >> 3) % achados_.size()];
    if (achado.coluna == coluna)
        return *achado.campo;
    auto it = campos_.constFind(coluna);
    skorv::db::Field* f = it != campos_.constEnd() ? *it : nullptr;
    if (!f) {
        f = &dados_.fieldByName(QString::fromLatin1(coluna));
        campos_.insert(coluna, f);
    }
    achado = {coluna, f};
    return *f;
}

QString ItemRemessa::texto(const char* coluna) const
{
    return campo(coluna).asString();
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

bool ItemRemessa::nulo(const char* coluna) const
{
    return campo(coluna).isNull();
}
