#pragma once

#include <QString>

namespace skorv::soap {

/// An XML element embedded in a message as it stands (a member by
/// reference). Contracts hold it through a counted reference, so a document
/// lives as long as anyone refers to it.
class XmlDocument {
public:
    /// Raises ESoapError when `xml` is not one well-formed element.
    explicit XmlDocument(const QString& xml);

    const QString& xml() const { return xml_; }
    /// Name of the document element.
    const QString& rootName() const { return rootName_; }

private:
    QString xml_;
    QString rootName_;
};

} // namespace skorv::soap
