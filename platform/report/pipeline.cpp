/*
 * Reads a field's bytes by converting its current value; a null gives an empty array.
 */
#include "platform/report/pipeline.h"

namespace skorv::report {

Pipeline::~Pipeline() = default;

QByteArray Pipeline::bytes(const QString& field) const
{
    return value(field).toByteArray();
}

} // namespace skorv::report
