/*
 * Passes each text to skorv::notify; the three functions differ only in the notice kind:
 * information, warning or error.
 */
#include "remittance/MensagemRemessa.h"

#include "platform/core/notices.h"

namespace remessa {

void Informa(const QString& texto)
{
    skorv::notify(skorv::NoticeKind::Information, texto);
}

void Adverte(const QString& texto)
{
    skorv::notify(skorv::NoticeKind::Warning, texto);
}

void Erro(const QString& texto)
{
    skorv::notify(skorv::NoticeKind::Error, texto);
}

} // namespace remessa
