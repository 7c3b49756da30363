#include "remittance/ItemRemessa.h"

#include "platform/db/dataset.h"

ItemRemessa::ItemRemessa(skorv::db::DataSet& dados)
    : dados_(dados)
    , mudanca_(QObject::connect(&dados, &skorv::db::DataSet::dataSetChanged, [this] { campos_.clear(); }))
{
}

ItemRemessa::~ItemRemessa()
{
    QObject::disconnect(mudanca_);
}

skorv::db::Field& ItemRemessa::campo(const char* coluna) const
{
    auto it = campos_.constFind(coluna);
    if (it != campos_.constEnd())
        return **it;
    skorv::db::Field& f = dados_.fieldByName(QString::fromLatin1(coluna));
    campos_.insert(coluna, &f);
    return f;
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
