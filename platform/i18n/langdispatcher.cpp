/*
 * Holds the active language number and signals a change of it.
 */
#include "platform/i18n/langdispatcher.h"

namespace skorv::i18n {

LangDispatcher::LangDispatcher(QObject* parent) : QObject(parent) {}

void LangDispatcher::setActiveLanguage(int language)
{
    if (language < Portuguese || language > English)
        language = Portuguese;
    // Compared after the fallback, so 7 while Portuguese is active emits nothing. The member is
    // set before the signal because SiLang::apply reads it back.
    if (language == active_)
        return;
    active_ = language;
    emit languageChanged(active_);
}

QString LangDispatcher::languageName(int language)
{
    switch (language) {
    case Spanish: return QStringLiteral("Spanish");
    case English: return QStringLiteral("English");
    default: return QStringLiteral("Portuguese");
    }
}

} // namespace skorv::i18n
