/*
 * Parses a translation file into a list of languages and answers lookups from the selected one. A
 * load replaces the held list only after the whole file was read, so a failed load leaves the
 * earlier texts and selection in place. It also selects the first language again, so
 * setLanguageIndex() belongs after it.
 */
#include "platform/i18n/gridlocalizer.h"

#include "platform/core/errors.h"

#include <QFile>
#include <QTextStream>

namespace skorv::i18n {

void GridLocalizer::loadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Exception(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    QVector<Language> languages;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            languages.push_back({line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const int eq = line.indexOf(u'=');
        // Drops lines without a name before "=", and those ahead of the first section, for which
        // languages.back() would have no element.
        if (eq <= 0 || languages.isEmpty())
            continue;
        // "Ok = Yes" gives the name "Ok" and the text " Yes", leading blank included. A repeated
        // name keeps its last text.
        languages.back().texts.insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }
    if (file.error() != QFileDevice::NoError)
        throw Exception(QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString()));
    languages_ = std::move(languages);
    index_ = languages_.isEmpty() ? -1 : 0;
}

QStringList GridLocalizer::languageNames() const
{
    QStringList names;
    for (const auto& l : languages_)
        names << l.name;
    return names;
}

void GridLocalizer::setLanguageIndex(int index)
{
    if (languages_.isEmpty()) {
        index_ = -1;
        return;
    }
    index_ = qBound(0, index, int(languages_.size()) - 1);
}

QString GridLocalizer::text(const QString& name, const QString& builtIn) const
{
    if (!active_ || index_ < 0)
        return builtIn;
    return languages_[index_].texts.value(name, builtIn);
}

} // namespace skorv::i18n
