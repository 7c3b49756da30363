#pragma once

#include <QObject>
#include <QString>

namespace skorv::i18n {

/// The translation dispatcher of a library: three languages, numbered as the
/// host numbers them (1 Portuguese, 2 Spanish, 3 English). Translated screens
/// follow its active language.
class LangDispatcher : public QObject {
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit LangDispatcher(QObject* parent = nullptr);

    int activeLanguage() const { return active_; }
    /// A number outside 1..3 falls back to Portuguese.
    void setActiveLanguage(int language);
    static QString languageName(int language);

signals:
    void languageChanged(int language);

private:
    int active_ = Portuguese;
};

} // namespace skorv::i18n
