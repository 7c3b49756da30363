/*
 * Builds the bracketed attribute texts and reads a quoted value back out of one. The builders
 * insert their arguments as given, without escaping.
 */
#include "platform/soap/attributetext.h"

namespace skorv::soap {

QString returnNameAttribute(const QString& returnName)
{
    return QStringLiteral("[ReturnName=\"%1\"]").arg(returnName);
}

QString namespaceAttribute(const QString& uri, const QString& arrayItemName)
{
    if (arrayItemName.isEmpty())
        return QStringLiteral("[Namespace=\"%1\"]").arg(uri);
    return QStringLiteral("[Namespace=\"%1\", ArrayItemName=\"%2\"]").arg(uri, arrayItemName);
}

QString arrayItemNameAttribute(const QString& arrayItemName)
{
    return QStringLiteral("[ArrayItemName=\"%1\"]").arg(arrayItemName);
}

QString attributeValue(QStringView attributeText, QStringView key)
{
    // Values hold no quotes, so the first quote after `key="` closes the value.
    qsizetype pos = 0;
    while ((pos = attributeText.indexOf(key, pos)) >= 0) {
        // A match counts when it begins a name and is followed by `="`. With the key Name,
        // `[ArrayItemName="item"]` is passed over, because the match follows an m.
        const bool startsName = pos == 0 || attributeText[pos - 1] == u'[' || attributeText[pos - 1] == u' '
            || attributeText[pos - 1] == u',';
        const qsizetype eq = pos + key.size();
        if (startsName && eq + 1 < attributeText.size() && attributeText[eq] == u'='
            && attributeText[eq + 1] == u'"') {
            const qsizetype end = attributeText.indexOf(u'"', eq + 2);
            // A value without its closing quote gives the same empty result as an absent key.
            if (end < 0)
                return {};
            return attributeText.mid(eq + 2, end - eq - 2).toString();
        }
        pos = eq;
    }
    return {};
}

} // namespace skorv::soap
