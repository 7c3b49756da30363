/*
 * Turns the namespace tokens and templates of declaration files into URIs, using a table of named
 * settings. uri() decides by the form of a token which rule applies, and takes its parts from
 * expand() or value(). expand() looks up each braced name with value() too, so an unknown setting
 * raises by either path.
 */
#include "services/namespacesettings.h"

#include "platform/soap/soaperror.h"

namespace skorv::services {

NamespaceSettings::NamespaceSettings()
{
    // The transport-management services publish their contracts under the
    // usual data-contract and serialization namespaces of their platform.
    values_.insert(QStringLiteral("ServiceNamespace"), QStringLiteral("http://tempuri.org/"));
    values_.insert(QStringLiteral("ContractNamespaceBase"), QStringLiteral("http://schemas.datacontract.org"));
    values_.insert(QStringLiteral("SerializationNamespaceBase"), QStringLiteral("http://schemas.microsoft.com"));
    values_.insert(QStringLiteral("TrackingServiceBase"), QStringLiteral("http://tempuri.org"));
    values_.insert(QStringLiteral("FreightPaymentNamespace"), QStringLiteral("http://tempuri.org/transacional"));
    values_.insert(QStringLiteral("MeatReaderNamespace"), QStringLiteral("http://tempuri.org/leitorcarnes/"));
}

QString NamespaceSettings::value(const QString& setting) const
{
    const auto it = values_.constFind(setting);
    if (it == values_.constEnd())
        throw soap::ESoapError(QStringLiteral("Unknown namespace setting %1").arg(setting));
    return *it;
}

void NamespaceSettings::setValue(const QString& setting, const QString& value)
{
    // Replaces the value of a known setting or adds a new one; only lookups made afterwards see
    // it.
    values_.insert(setting, value);
}

QString NamespaceSettings::expand(const QString& text) const
{
    // Text outside braces is copied as it stands, and so is a '}' with no '{' before it. In
    // "{TrackingServiceBase}/x", open is 0 and close is 20, so the 19 characters between them are
    // looked up and pos moves to 21. Inserted values are not scanned again, so braces inside a
    // value stay.
    QString result;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(u'{', pos);
        if (open < 0) {
            result += QStringView(text).mid(pos);
            break;
        }
        const qsizetype close = text.indexOf(u'}', open);
        if (close < 0)
            throw soap::ESoapError(QStringLiteral("Unclosed setting in %1").arg(text));
        result += QStringView(text).mid(pos, open - pos);
        result += value(text.mid(open + 1, close - open - 1));
        pos = close + 1;
    }
    return result;
}

QString NamespaceSettings::uri(const QString& nameSpace) const
{
    if (nameSpace.isEmpty())
        throw soap::ESoapError(QStringLiteral("Empty namespace"));
    // Must come before the name rules, which would put the contract prefix in front of a complete
    // URI such as "urn:x".
    if (nameSpace.contains(u'{') || nameSpace.contains(u':'))
        return expand(nameSpace);
    if (nameSpace == u"Arrays")
        return value(QStringLiteral("SerializationNamespaceBase")) + QStringLiteral("/2003/10/Serialization/Arrays");
    if (nameSpace == u"Message")
        return value(QStringLiteral("SerializationNamespaceBase")) + QStringLiteral("/Message");
    return value(QStringLiteral("ContractNamespaceBase")) + QStringLiteral("/2004/07/") + nameSpace;
}

} // namespace skorv::services
