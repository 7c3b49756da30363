#pragma once

#include <QAbstractProxyModel>
#include <QString>
#include <QVector>

namespace skorv::ui {

class DataSetModel;

/// The rows of a grid view's model, grouped by the text of one column: a
/// heading row for each distinct text (in the order the texts first appear)
/// followed by that group's rows in their own order. Without a group column
/// it passes the rows through one to one. The heading's text is the
/// column's title and the group's text, as "Tipo : Código Barra".
class GroupRowsModel : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit GroupRowsModel(DataSetModel* source, QObject* parent = nullptr);

    /// Groups by the visible column `section` of the source; -1 ungroups.
    void setGroupSection(int section, const QString& title);
    int groupSection() const { return section_; }
    /// The column where a heading's text shows (the first but the grouped one).
    int headingColumn() const { return headingColumn_; }

    int groupCount() const { return int(groups_.size()); }
    QString groupText(int group) const;
    /// The row of a group's heading.
    int headingRow(int group) const;
    /// The group whose heading is `row`; -1 for a data row.
    int groupOfHeading(int row) const;
    /// The group that a row (heading or data) belongs to; -1 when ungrouped.
    int groupOfRow(int row) const;

    /// Source row of a row of this model; -1 for a heading.
    int sourceRow(int row) const;
    /// Row of this model that shows a source row; -1 when there is none.
    int proxyRow(int sourceRow) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Group {
        QString text;
        int heading = 0;
    };
    bool grouped() const { return section_ >= 0; }
    void rebuild();
    void forwardDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

    DataSetModel* data_;
    int section_ = -1;
    QString title_;
    // The heading's text shows in the first column that is not the grouped one.
    int headingColumn_ = 0;
    QVector<Group> groups_;
    // For each row: its source row, or -(group + 1) for a heading.
    QVector<int> rows_;
    QVector<int> proxyOfSource_;
};

} // namespace skorv::ui
