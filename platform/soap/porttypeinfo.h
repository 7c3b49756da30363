#pragma once

#include "platform/soap/typeinfo.h"

#include <QString>
#include <QStringView>
#include <QUuid>
#include <vector>

namespace skorv::soap {

enum class ParamDirection {
    In,   ///< passed by value
    Var,  ///< passed by reference and returned
    Out,  ///< only returned
};

struct ParamInfo {
    QString name;
    TypeRef type;
    ParamDirection direction = ParamDirection::In;
};

/// One operation of a port type; a null result type means it returns nothing.
struct OperationInfo {
    QString name;
    std::vector<ParamInfo> params;
    TypeRef result;

    /// The parameter of that name, null when the operation has none.
    const ParamInfo* param(QStringView paramName) const;
};

/// Run-time description of an invokable port type (an interface derived from
/// the platform's invokable base): its identity and its operations in
/// declaration order.
class PortTypeInfo {
public:
    PortTypeInfo(QString name, QUuid guid, QString unitName);
    PortTypeInfo(const PortTypeInfo&) = delete;
    PortTypeInfo& operator=(const PortTypeInfo&) = delete;

    const QString& name() const { return name_; }
    const QUuid& guid() const { return guid_; }
    const QString& unitName() const { return unitName_; }

    const std::vector<OperationInfo>& operations() const { return operations_; }
    /// The operation of that name, null when the port type has none.
    const OperationInfo* operation(QStringView operationName) const;
    void addOperation(OperationInfo operation);

private:
    QString name_;
    QUuid guid_;
    QString unitName_;
    std::vector<OperationInfo> operations_;
};

} // namespace skorv::soap
