#pragma once

namespace skorv::soap {

/// Base of the objects the SOAP runtime creates, writes and reads: data
/// contracts and the decimal and date-time values. Whoever holds one owns
/// it; a data contract owns the objects in its members.
class Remotable {
public:
    Remotable() = default;
    virtual ~Remotable();
    Remotable(const Remotable&) = delete;
    Remotable& operator=(const Remotable&) = delete;
};

} // namespace skorv::soap
