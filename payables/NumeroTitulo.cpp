#include "payables/NumeroTitulo.h"

namespace skorv::payables {

namespace {

struct Troca {
    const char16_t* de;
    QChar para;
};

// The only characters the clean-up touches; "Ç" and "Ñ" are left as they are.
constexpr Troca trocas[] = {
    {u"$@^`~ª´º", u'.'},
    {u"ÀÁÂÃÄ", u'A'}, {u"ÈÉÊË", u'E'}, {u"ÌÍÎÏ", u'I'}, {u"ÒÓÔÕÖ", u'O'}, {u"ÙÚÛÜ", u'U'},
    {u"àáâãä", u'a'}, {u"èéêë", u'e'}, {u"ìíîï", u'i'}, {u"òóôõö", u'o'}, {u"ùúûü", u'u'},
};

} // namespace

QString LimpaNumeroTitulo(const QString& numero)
{
    QString limpo = numero;
    for (QChar& c : limpo)
        for (const Troca& t : trocas)
            if (QStringView(t.de).contains(c)) {
                c = t.para;
                break;
            }
    return limpo;
}

} // namespace skorv::payables
