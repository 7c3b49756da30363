/*
 * Builds a group with its own header and footer bands, each named at construction.
 */
#include "platform/report/group.h"

namespace skorv::report {

Group::Group(QString field, Pipeline* pipeline)
    : field_(std::move(field))
    , pipeline_(pipeline)
    , header_(QStringLiteral("GroupHeader"))
    , footer_(QStringLiteral("GroupFooter"))
{
}

} // namespace skorv::report
