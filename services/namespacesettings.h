#pragma once

#include <QHash>
#include <QString>

namespace skorv::services {

/// The settings from which the services' namespace URIs are built, and the
/// rules that turn a declaration's namespace into a URI. The values must
/// equal the namespaces of the deployed services.
class NamespaceSettings {
public:
    /// The values the libraries register with.
    NamespaceSettings();

    /// The value of a setting; raises ESoapError for an unknown one.
    QString value(const QString& setting) const;
    void setValue(const QString& setting, const QString& value);

    /// Replaces each {Setting} of a template by its value.
    QString expand(const QString& text) const;

    /// The URI of a declaration's namespace:
    /// - a text with {Setting} parts or a scheme (urn:..., http://...) stands for itself, expanded;
    /// - "Arrays" is SerializationNamespaceBase + "/2003/10/Serialization/Arrays";
    /// - "Message" is SerializationNamespaceBase + "/Message";
    /// - any other name is a contract namespace: ContractNamespaceBase + "/2004/07/" + name.
    QString uri(const QString& nameSpace) const;

private:
    QHash<QString, QString> values_;
};

} // namespace skorv::services
