/*
 * Keeps the exception's destructor out of line, in one translation unit.
 */
#include "platform/soap/soaperror.h"

namespace skorv::soap {

ESoapError::~ESoapError() = default;

} // namespace skorv::soap
