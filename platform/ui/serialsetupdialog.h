#pragma once

#include "platform/ui/comport.h"

namespace skorv::ui {

/// Widget presenter of a serial port's settings: a small dialog built from
/// a table, offering the ports the system knows (any other name may be typed).
class SerialSetupDialogPresenter : public SerialSetupPresenter {
public:
    bool present(SerialSettings& settings) override;
};

} // namespace skorv::ui
