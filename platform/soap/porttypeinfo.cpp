/*
 * Builds the description of a port type and finds its operations and their parameters by exact
 * name, with linear scans. An operation is checked in full before it is appended, so a rejected
 * one leaves the list as it was.
 */
#include "platform/soap/porttypeinfo.h"

#include "platform/soap/soaperror.h"

#include <utility>

namespace skorv::soap {

const ParamInfo* OperationInfo::param(QStringView paramName) const
{
    for (const auto& p : params) {
        if (p.name == paramName)
            return &p;
    }
    return nullptr;
}

PortTypeInfo::PortTypeInfo(QString name, QUuid guid, QString unitName)
    : name_(std::move(name)), guid_(guid), unitName_(std::move(unitName))
{
    if (guid_.isNull())
        throw ESoapError(QStringLiteral("Port type %1 has no GUID").arg(name_));
}

// The result points into operations_, so it holds only until the next addOperation, which may
// reallocate the vector.
const OperationInfo* PortTypeInfo::operation(QStringView operationName) const
{
    for (const auto& op : operations_) {
        if (op.name == operationName)
            return &op;
    }
    return nullptr;
}

void PortTypeInfo::addOperation(OperationInfo operation)
{
    if (this->operation(operation.name))
        throw ESoapError(QStringLiteral("%1 declares %2 twice").arg(name_, operation.name));
    for (std::size_t i = 0; i < operation.params.size(); ++i) {
        if (operation.params[i].type.isNull())
            throw ESoapError(QStringLiteral("%1.%2: parameter %3 has no type")
                                 .arg(name_, operation.name, operation.params[i].name));
        // Looks only at earlier parameters: the one at index 2 is compared with 0 and 1, so each
        // pair is compared once.
        for (std::size_t j = 0; j < i; ++j) {
            if (operation.params[j].name == operation.params[i].name)
                throw ESoapError(QStringLiteral("%1.%2 declares %3 twice")
                                     .arg(name_, operation.name, operation.params[i].name));
        }
    }
    operations_.push_back(std::move(operation));
}

} // namespace skorv::soap
