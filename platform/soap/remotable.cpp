/*
 * Defines the virtual destructor that lets derived objects be deleted through this base.
 */
#include "platform/soap/remotable.h"

namespace skorv::soap {

Remotable::~Remotable() = default;

} // namespace skorv::soap
