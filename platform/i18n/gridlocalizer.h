#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace skorv::i18n {

/// Replacement texts for the built-in captions of grids and editors, read
/// from a translation file. The file is INI text: each [section] is one
/// language, in file order; each line "name=text" replaces the built-in text
/// of that name. Inactive until a file is loaded and activated.
class GridLocalizer {
public:
    /// Reads the file; raises skorv::Exception when it exists but cannot be read.
    void loadFromFile(const QString& path);
    int languageCount() const { return languages_.size(); }
    QStringList languageNames() const;
    /// Selects a language by index from 0; an index beyond the file's
    /// languages falls back to the last one.
    void setLanguageIndex(int index);
    int languageIndex() const { return index_; }
    void setActive(bool active) { active_ = active; }
    bool active() const { return active_; }
    /// The file's text for `name` while active, else `builtIn`.
    QString text(const QString& name, const QString& builtIn) const;

private:
    struct Language {
        QString name;
        QHash<QString, QString> texts;
    };
    QVector<Language> languages_;
    int index_ = -1;
    bool active_ = false;
};

} // namespace skorv::i18n
