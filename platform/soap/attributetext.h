#pragma once

#include <QString>
#include <QStringView>

namespace skorv::soap {

// The registrations carry some of their information as attribute texts, as
// the runtime reads them: `[ReturnName="XResult"]`,
// `[Namespace="uri", ArrayItemName="item"]`, `[ArrayItemName="item"]`.

/// `[ReturnName="name"]`.
QString returnNameAttribute(const QString& returnName);
/// `[Namespace="uri"]`, or `[Namespace="uri", ArrayItemName="item"]` when an
/// item name is given.
QString namespaceAttribute(const QString& uri, const QString& arrayItemName = {});
/// `[ArrayItemName="item"]`.
QString arrayItemNameAttribute(const QString& arrayItemName);

/// The quoted value of `key` in an attribute text; empty when absent.
QString attributeValue(QStringView attributeText, QStringView key);

} // namespace skorv::soap
