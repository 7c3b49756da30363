/*
 * Validates a text by reading it through once with QXmlStreamReader, and keeps it unchanged
 * together with its root element's name.
 */
#include "platform/soap/xmldocument.h"

#include "platform/soap/soaperror.h"

#include <QXmlStreamReader>

namespace skorv::soap {

XmlDocument::XmlDocument(const QString& xml) : xml_(xml)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    int roots = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // When element a holds element b, depth is 0 at a and 1 at b, so only a counts as a
            // root.
            if (depth++ == 0) {
                ++roots;
                rootName_ = reader.name().toString();
            }
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    if (reader.hasError() || roots != 1)
        throw ESoapError(QStringLiteral("Invalid XML document: %1")
                             .arg(reader.hasError() ? reader.errorString() : QStringLiteral("no single root element")));
}

} // namespace skorv::soap
