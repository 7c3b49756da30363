#pragma once

#include "platform/textprint/textprinter.h"

/// The host's text-mode printer component as the boleto and duplicata
/// exports receive it: the host sets it up (page, pitch, spacing, set-up
/// dialog) and the library prints through it without replacing or freeing it.
using TRDprint = skorv::textprint::TextPrinter;
