#pragma once

#include "platform/i18n/langdispatcher.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace skorv::i18n {

/// The library's translation dispatcher (the data module's), or null before
/// the data module exists; screens then show Portuguese.
LangDispatcher* libraryDispatcher();
/// Called by the data module with its dispatcher (null when it goes away).
void setLibraryDispatcher(LangDispatcher* dispatcher);
/// Active language of the library's dispatcher (1 without one).
int libraryLanguage();

/// The translations of one translated form: captions of its named buttons
/// and menu items, and its message texts (IDS_0, IDS_1...), in the three
/// languages. Tables exist for "TF_DetailGrid2", "TF_DetailGrid5" and
/// "TF_EntryGrid5".
class SiLang : public QObject {
    Q_OBJECT
public:
    /// Follows the library's dispatcher; `form` holds the named components.
    SiLang(const QString& name, const QString& table, QObject* form);

    /// A message text in the active language (the key itself when unknown).
    QString text(const QString& key) const;
    /// A message text in the given language.
    static QString text(const QString& table, const QString& key, int language);
    /// A caption in the given language; empty when the component has none.
    static QString caption(const QString& table, const QString& component, int language);

    /// Sets the captions of the form's components to the active language.
    void apply();

private:
    QString table_;
    QObject* form_;
    QPointer<LangDispatcher> dispatcher_;
};

} // namespace skorv::i18n
