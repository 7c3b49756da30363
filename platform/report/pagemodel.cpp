/*
 * Holds the pages of a run and answers queries over their items in page and drawing order. Pages
 * are added and filled first; resolvePageFields() then writes the numbers, as the total is not
 * known before.
 */
#include "platform/report/pagemodel.h"

namespace skorv::report {

QStringList Page::texts() const
{
    QStringList out;
    for (const DrawnItem& item : items)
        if (item.kind == ItemKind::Text)
            out << item.text;
    return out;
}

QList<DrawnItem> Page::named(const QString& name) const
{
    QList<DrawnItem> out;
    for (const DrawnItem& item : items)
        if (item.name == name)
            out << item;
    return out;
}

PageModel::PageModel(QSizeF pageSizeMm, QString title)
    : pageSize_(pageSizeMm)
    , title_(std::move(title))
{
}

// The reference holds only until the next addPage(), which may move the pages in memory.
Page& PageModel::addPage()
{
    pages_.append(Page{});
    return pages_.last();
}

// The text is rebuilt from the prefix and not appended to, so a repeated call does no harm. On
// page 2 of 3, the prefix "de " gives "de 3" for a count field.
void PageModel::resolvePageFields()
{
    const QString count = QString::number(pages_.size());
    for (qsizetype p = 0; p < pages_.size(); ++p) {
        const QString number = QString::number(p + 1);
        for (DrawnItem& item : pages_[p].items) {
            if (item.pageField == PageField::PageNumber)
                item.text = item.prefix + number;
            else if (item.pageField == PageField::PageCount)
                item.text = item.prefix + count;
        }
    }
}

QStringList PageModel::allTexts() const
{
    QStringList out;
    for (const Page& page : pages_)
        out << page.texts();
    return out;
}

QList<DrawnItem> PageModel::named(const QString& name) const
{
    QList<DrawnItem> out;
    for (const Page& page : pages_)
        out << page.named(name);
    return out;
}

} // namespace skorv::report
