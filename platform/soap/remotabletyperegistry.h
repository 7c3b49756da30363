#pragma once

#include "platform/soap/typeinfo.h"

#include <QString>
#include <QStringView>
#include <mutex>
#include <optional>
#include <vector>

namespace skorv::soap {

/// How the runtime treats shared references to one object.
enum class MultiRefOption {
    Default,  ///< the runtime's default handling
};

/// Registry of remotable types: data-contract classes, arrays, enumerations
/// and texts, each under its namespace URI and XML name, and the external
/// names (array item names) of class members. One instance serves the whole
/// library; it keeps one entry per registered type, so several types may
/// stand under one namespace and XML name. Registrations are serialized by
/// its own lock and never removed.
class RemotableTypeRegistry {
public:
    struct Entry {
        const TypeInfo* info = nullptr;
        QString uri;
        QString name;             ///< declared name as registered
        QString externalName;     ///< XML name when it differs from `name`, else empty
        bool isScalar = false;
        MultiRefOption multiRef = MultiRefOption::Default;

        /// The XML name the type has on the wire.
        QString xmlName() const { return externalName.isEmpty() ? name : externalName; }
    };

    struct PropName {
        const TypeInfo* info = nullptr;
        QString internalName;
        QString externalName;  ///< attribute text, as `[ArrayItemName="Pedido"]`
    };

    RemotableTypeRegistry();
    ~RemotableTypeRegistry();
    RemotableTypeRegistry(const RemotableTypeRegistry&) = delete;
    RemotableTypeRegistry& operator=(const RemotableTypeRegistry&) = delete;

    /// The library's single registry.
    static RemotableTypeRegistry& instance();

    /// Registers a data-contract class; registering it again updates its entry.
    void registerXSClass(const TypeInfo& cls, const QString& uri, const QString& name,
                         const QString& externalName = {}, bool isScalar = false,
                         MultiRefOption multiRef = MultiRefOption::Default);
    /// Registers an array, enumeration or text type; again updates its entry.
    void registerXSInfo(const TypeInfo& info, const QString& uri, const QString& name,
                        const QString& externalName = {});
    /// Records the external name of a member of a class.
    void registerExternalPropName(const TypeInfo& cls, const QString& internalName, const QString& externalName);

    /// Every entry in registration order.
    std::vector<Entry> entries() const;
    /// The entry of one type; none when it is not registered.
    std::optional<Entry> entry(const TypeInfo& info) const;
    /// The entries under one namespace URI and XML name, in registration order.
    std::vector<Entry> find(QStringView uri, QStringView xmlName) const;
    /// The entries with one XML name in any namespace.
    std::vector<Entry> findByXmlName(QStringView xmlName) const;
    /// The registered type class (a class that derives from no other) under a
    /// namespace URI and XML name declared by one unit; null when there is none.
    const TypeInfo* typeClass(QStringView unitName, QStringView uri, QStringView xmlName) const;

    /// Every member external name in registration order.
    std::vector<PropName> externalPropNames() const;
    /// The external name registered for a member of a class or of the class
    /// it derives from; empty when none.
    QString externalPropName(const TypeInfo& cls, QStringView member) const;
    /// The array item name registered for a member; empty when none.
    QString arrayItemName(const TypeInfo& cls, QStringView member) const;

private:
    void store(Entry entry);

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::vector<PropName> propNames_;
};

} // namespace skorv::soap
