#pragma once

#include "platform/soap/porttypeinfo.h"

#include <QString>
#include <QStringView>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace skorv::soap {

/// Invocation options of a port type.
enum class InvokeOption {
    Document,  ///< document style: a request body is one element named after the operation
};

/// Registry of invokable port types: their namespace, message encoding,
/// SOAPAction template, invocation style and the method and parameter
/// information of their operations. One instance serves the whole library;
/// registrations are serialized by its own lock and never removed.
class InvokableRegistry {
public:
    /// What RegisterMethodInfo recorded for one operation.
    struct MethodRegistration {
        QString internalName;
        QString externalName;
        QString returnName;  ///< attribute text, as `[ReturnName="XResult"]`
        int xmlOptions = 0;
    };

    /// What RegisterParamInfo recorded for one parameter or result.
    struct ParamRegistration {
        QString methodName;
        QString internalName;
        QString externalName;
        QString namespaceText;  ///< attribute text, as `[Namespace="...", ArrayItemName="..."]`, or empty
        int xmlOptions = 0;
    };

    /// Everything registered for one port type, calls in their order.
    struct Interface {
        const PortTypeInfo* info = nullptr;
        QString nameSpace;
        QString wsdlEncoding;
        QString documentation;
        QString externalName;
        QString defaultSoapAction;
        std::vector<InvokeOption> invokeOptions;
        std::vector<MethodRegistration> methods;
        std::vector<ParamRegistration> params;
    };

    InvokableRegistry();
    ~InvokableRegistry();
    InvokableRegistry(const InvokableRegistry&) = delete;
    InvokableRegistry& operator=(const InvokableRegistry&) = delete;

    /// The library's single registry.
    static InvokableRegistry& instance();

    /// Registers a port type; registering it again replaces namespace,
    /// encoding, documentation and external name and keeps the rest.
    void registerInterface(const PortTypeInfo& info, const QString& nameSpace, const QString& wsdlEncoding,
                           const QString& documentation = {}, const QString& externalName = {});
    /// The SOAPAction template; the operation's name replaces "%operationName%".
    void registerDefaultSOAPAction(const PortTypeInfo& info, const QString& defaultSoapAction);
    void registerInvokeOptions(const PortTypeInfo& info, InvokeOption option);
    void registerMethodInfo(const PortTypeInfo& info, const QString& internalName, const QString& externalName,
                            const QString& returnName, int xmlOptions);
    void registerParamInfo(const PortTypeInfo& info, const QString& methodName, const QString& internalParamName,
                           const QString& externalParamName, const QString& nameSpace, int xmlOptions);

    /// Registered port types in registration order (snapshots).
    std::vector<Interface> interfaces() const;
    /// The registration of a port type by its name; none when not registered.
    std::optional<Interface> find(QStringView portTypeName) const;
    std::optional<Interface> find(const PortTypeInfo& info) const;

    /// The SOAPAction of an operation: the template with the operation's name
    /// in place of "%operationName%". Raises when port type or operation is
    /// unknown.
    QString soapAction(QStringView portTypeName, QStringView operationName) const;
    /// True when the port type was registered with the document style.
    bool isDocumentStyle(QStringView portTypeName) const;
    /// The method registration of an operation; none when it has none.
    std::optional<MethodRegistration> methodInfo(QStringView portTypeName, QStringView operationName) const;
    /// The parameter registrations of an operation, in registration order.
    std::vector<ParamRegistration> paramInfos(QStringView portTypeName, QStringView operationName) const;

private:
    Interface& entryFor(const PortTypeInfo& info);
    const Interface* lookup(QStringView portTypeName) const;

    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Interface>> interfaces_;
};

} // namespace skorv::soap
