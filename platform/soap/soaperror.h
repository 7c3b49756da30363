#pragma once

#include "platform/core/errors.h"

namespace skorv::soap {

/// A registration or a data-contract access that does not fit the declared
/// types: unknown member, value of the wrong type, registration of an
/// undeclared port type or operation. Raised where a compiler would have
/// refused the same code had the types been hand-written classes.
class SKORV_EXPORT ESoapError : public Exception {
public:
    using Exception::Exception;
    ~ESoapError() override;
};

} // namespace skorv::soap
