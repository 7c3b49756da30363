/*
 * Presents the rows of a DataSetModel either one to one or regrouped under heading rows, and keeps
 * that arrangement current as the source changes. rebuild() derives three linked tables (the
 * groups, the row list and its reverse) that the lookup methods read; they are rebuilt together
 * and stay empty while no column is grouped. Inserts, removals and resets of the source are
 * relayed between matching begin and end calls, with the rebuild in between. Index mapping goes
 * through sourceRow() and proxyRow(), and the data of ordinary rows comes from the base class by
 * way of that mapping.
 */
#include "platform/ui/grouprowsmodel.h"

#include "platform/ui/dbgrid.h"

#include <QFont>

namespace skorv::ui {

GroupRowsModel::GroupRowsModel(DataSetModel* source, QObject* parent) : QAbstractProxyModel(parent), data_(source)
{
    setSourceModel(source);
    // Ungrouped, every change passes through as it is; grouped, a change of
    // the rows regroups them all (the grouped views are small lists).
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        // Rebuilding must wait until the source holds its new rows and must come before
        // endResetModel(), because views ask for row counts and data as soon as the reset ends.
        rebuild();
        endResetModel();
    });
    // The grouped() test is repeated in the matching end handler, so the grouping must not change
    // between the two signals, or a begin call would be closed by the wrong end call.
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, [this](const QModelIndex&, int first, int last) {
        if (grouped())
            beginResetModel();
        else
            beginInsertRows({}, first, last);
    });
    connect(source, &QAbstractItemModel::rowsInserted, this, [this] {
        rebuild();
        if (grouped())
            endResetModel();
        else
            endInsertRows();
    });
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
        if (grouped())
            beginResetModel();
        else
            beginRemoveRows({}, first, last);
    });
    connect(source, &QAbstractItemModel::rowsRemoved, this, [this] {
        rebuild();
        if (grouped())
            endResetModel();
        else
            endRemoveRows();
    });
    connect(source, &QAbstractItemModel::dataChanged, this, &GroupRowsModel::forwardDataChanged);
    connect(source, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    rebuild();
}

void GroupRowsModel::setGroupSection(int section, const QString& title)
{
    beginResetModel();
    section_ = section;
    title_ = title;
    // With section 0 grouped the heading text moves to column 1; with section 2, or -1, it stays
    // in column 0.
    headingColumn_ = section == 0 ? 1 : 0;
    rebuild();
    endResetModel();
}

// Collects the source rows of each distinct text, then lays the groups out one after another.
// Texts A, B, A in rows 0 to 2 give headings at 0 and 3, rows_ = {-1, 0, 2, -2, 1} and
// proxyOfSource_ = {1, 4, 2}.
void GroupRowsModel::rebuild()
{
    groups_.clear();
    rows_.clear();
    proxyOfSource_.clear();
    if (!grouped())
        return;
    const int n = data_->rowCount();
    QVector<QVector<int>> members;
    QHash<QString, int> byText;
    QVector<int> groupOf(n);
    for (int r = 0; r < n; ++r) {
        const QString text = data_->text(r, section_);
        auto it = byText.find(text);
        if (it == byText.end()) {
            it = byText.insert(text, int(groups_.size()));
            groups_.append(Group{text, 0});
            members.append(QVector<int>());
        }
        members[*it].append(r);
    }
    proxyOfSource_.fill(-1, n);
    for (int g = 0; g < groups_.size(); ++g) {
        groups_[g].heading = int(rows_.size());
        // The offset of one keeps the first group's heading negative; a plain -g would be 0 there
        // and read as source row 0.
        rows_.append(-(g + 1));
        for (int r : members[g]) {
            proxyOfSource_[r] = int(rows_.size());
            rows_.append(r);
        }
    }
}

void GroupRowsModel::forwardDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                        const QList<int>& roles)
{
    if (!grouped()) {
        emit dataChanged(mapFromSource(topLeft), mapFromSource(bottomRight), roles);
        return;
    }
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
        // A row whose group text changed moves to another group.
        const int p = proxyRow(r);
        const int g = groupOfRow(p);
        // One row that no longer fits its group rebuilds everything; the reset covers the
        // remaining rows too, hence the return.
        if (g < 0 || data_->text(r, section_) != groups_[g].text) {
            beginResetModel();
            rebuild();
            endResetModel();
            return;
        }
        // Neighbouring source rows may lie in different groups, so each row is announced by itself
        // instead of as one range.
        emit dataChanged(index(p, topLeft.column()), index(p, bottomRight.column()), roles);
    }
}

QString GroupRowsModel::groupText(int group) const
{
    return group >= 0 && group < groups_.size() ? groups_[group].text : QString();
}

int GroupRowsModel::headingRow(int group) const
{
    return group >= 0 && group < groups_.size() ? groups_[group].heading : -1;
}

int GroupRowsModel::groupOfHeading(int row) const
{
    // Decodes the heading mark: -1 is group 0, -3 is group 2. Ungrouped, rows_ is empty and the
    // answer is -1.
    return row >= 0 && row < rows_.size() && rows_[row] < 0 ? -rows_[row] - 1 : -1;
}

int GroupRowsModel::groupOfRow(int row) const
{
    if (!grouped() || row < 0 || row >= rows_.size())
        return -1;
    // Headings ascend with the group number, so searching from the last group finds the nearest
    // heading at or above the row.
    for (int g = int(groups_.size()) - 1; g >= 0; --g)
        if (groups_[g].heading <= row)
            return g;
    return -1;
}

int GroupRowsModel::sourceRow(int row) const
{
    if (!grouped())
        return row >= 0 && row < data_->rowCount() ? row : -1;
    return row >= 0 && row < rows_.size() && rows_[row] >= 0 ? rows_[row] : -1;
}

int GroupRowsModel::proxyRow(int sourceRow) const
{
    if (!grouped())
        return sourceRow >= 0 && sourceRow < data_->rowCount() ? sourceRow : -1;
    return sourceRow >= 0 && sourceRow < proxyOfSource_.size() ? proxyOfSource_[sourceRow] : -1;
}

QModelIndex GroupRowsModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex GroupRowsModel::parent(const QModelIndex&) const
{
    return {};
}

int GroupRowsModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return grouped() ? int(rows_.size()) : data_->rowCount();
}

int GroupRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : data_->columnCount();
}

QModelIndex GroupRowsModel::mapToSource(const QModelIndex& proxyIndex) const
{
    const int r = proxyIndex.isValid() ? sourceRow(proxyIndex.row()) : -1;
    return r < 0 ? QModelIndex() : data_->index(r, proxyIndex.column());
}

QModelIndex GroupRowsModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    const int r = sourceIndex.isValid() ? proxyRow(sourceIndex.row()) : -1;
    return r < 0 ? QModelIndex() : index(r, sourceIndex.column());
}

QVariant GroupRowsModel::data(const QModelIndex& index, int role) const
{
    const int g = groupOfHeading(index.row());
    if (g < 0)
        return QAbstractProxyModel::data(index, role);
    if (role == Qt::DisplayRole && index.column() == headingColumn_)
        return title_ + QStringLiteral(" : ") + groups_[g].text;
    if (role == Qt::FontRole) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return {};
}

QVariant GroupRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal)
        return data_->headerData(section, orientation, role);
    // Grouped rows carry no numbers: a heading is no record.
    if (grouped())
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    return data_->headerData(section, orientation, role);
}

Qt::ItemFlags GroupRowsModel::flags(const QModelIndex& index) const
{
    // Without ItemIsSelectable and ItemIsEditable a heading can be neither selected nor edited.
    if (groupOfHeading(index.row()) >= 0)
        return Qt::ItemIsEnabled;
    return QAbstractProxyModel::flags(index);
}

} // namespace skorv::ui
