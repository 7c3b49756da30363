#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/datasource.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QPointer>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>

#include <memory>
#include <vector>

namespace skorv::ui {

class DBGrid;

/// One column of a data grid or grid view: the field it shows and its title.
/// A column belongs to its grid (or view), or to the model for the columns
/// that a grid without columns of its own shows.
struct GridColumn {
    QString FieldName;
    QString Title;
    int Width = -1;
    bool Visible = true;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    /// Shown as a check box: checked when the field holds ValueChecked. A
    /// click stores ValueChecked or ValueUnchecked and posts the record at
    /// once, also in a read-only grid (a refusal cancels the edit); without
    /// a title its header stays empty.
    bool CheckBox = false;
    QString ValueChecked = QStringLiteral("1");
    QString ValueUnchecked = QStringLiteral("0");
    /// Takes no typing even when the grid does.
    bool ReadOnly = false;
    /// Background of the column's cells; invalid keeps the grid's.
    QColor Color;
    /// The field of the grid's data set (null while it is closed).
    db::Field* Field() const;
    QPointer<DataSource> source;
};

/// The visible columns of a list, in order: the i-th shows in section i of
/// the table.
template <typename Column>
QList<Column*> visibleColumns(const QList<Column*>& columns)
{
    QList<Column*> visible;
    for (Column* c : columns)
        if (c->Visible)
            visible << c;
    return visible;
}

/// The records of a data source as rows of a table, for the data grids.
/// Texts are read when a row is shown (and kept until the row changes), so a
/// grid on many records opens and edits as fast as on a few: a post, a
/// cancel or a field change repaints only the current row, an insert or a
/// delete adds or takes out one row, and the rows are read anew only when
/// the data set reopens or refreshes (or changed while its controls were
/// disabled).
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(QObject* parent);
    ~DataSetModel() override;
    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }
    /// The columns shown (all visible fields when none is given); not owned.
    void setColumns(const QList<GridColumn*>& columns);
    QList<GridColumn*> columns() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    bool readOnly = false;
    /// The font colour of a row (from 0); an invalid colour keeps the grid's.
    std::function<QColor(int row)> rowFontColor;
    /// Row of the data set's current record (-1 when none).
    int currentRow() const;
    /// Value of a column of a row as shown.
    QString text(int row, int column) const;
    /// The values of a column, one per row (for footer summaries).
    QList<QVariant> values(int column) const;
    /// Reads every row anew.
    void reload();
    /// A field's value in a row, read without moving the data set.
    QVariant rowValue(int row, const QString& fieldName) const;

signals:
    void currentRowChanged(int row);

private:
    db::DataSet* dataSet() const;
    const QStringList& rowTexts(int row) const;
    bool setChecked(GridColumn* column, int row, bool checked);
    void refreshRow(int row);
    void insertRow(int row);
    void removeRow(int row);

    QPointer<DataSource> source_;
    QList<GridColumn*> columns_;
    std::vector<std::unique_ptr<GridColumn>> ownColumns_;
    // The fields of the visible columns, as of the last reload.
    QList<db::Field*> fields_;
    int rows_ = 0;
    // Texts of the rows shown so far; an empty list is a row not read yet.
    mutable QVector<QStringList> texts_;
    // Whole columns of values, read when a summary asks for them.
    mutable QHash<int, QList<QVariant>> values_;
    bool loading_ = false;
};

/// Width a column needs to show its title whole at the header's font: the
/// widths the screens give were chosen for a narrower font, and a title
/// must still read whole.
int titleWidth(const QHeaderView* header, int section);

/// Plain data grid ("TDBGrid"): read-only or editable, optional
/// multi-select, title clicks, owner drawing, a selected column.
class DBGrid : public QTableView, public FocusEvents {
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly)
public:
    DBGrid(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TDBGrid"));
    ~DBGrid() override;
    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return model_->dataSource(); }
    DataSetModel* dataModel() const { return model_; }

    GridColumn* addColumn(const QString& fieldName, const QString& title = QString(), int width = -1);
    QList<GridColumn*> Columns() const;
    /// The column for a view section.
    GridColumn* column(int index) const;

    bool readOnly() const { return model_->readOnly; }
    void setReadOnly(bool on);
    void setMultiSelect(bool on);
    /// Record numbers (from 1) of the selected rows in multi-select.
    QList<int> selectedRecords() const;

    /// Selected column, from 0; the count of shown columns.
    int SelectedIndex() const;
    void setSelectedIndex(int index);
    int FieldCount() const;

    std::function<void(GridColumn* Column)> OnTitleClick;
    /// Draws a cell instead of (or after, with DefaultDrawing) the grid.
    /// `state.index` tells the row being drawn, which need not be the
    /// data set's current record.
    std::function<void(QPainter* painter, const QRect& rect, GridColumn* Column, const QStyleOptionViewItem& state)>
        OnDrawColumnCell;
    bool DefaultDrawing = true;
    NotifyEvent OnDblClick;
    /// A click on a cell, once its row is the current one.
    std::function<void(GridColumn* Column)> OnCellClick;

    /// Draws the cell as the grid would, from inside OnDrawColumnCell; a
    /// valid `fontColor` gives its text that colour, selected or not.
    void DefaultDrawColumnCell(QPainter* painter, const QRect& rect, const QStyleOptionViewItem& state,
                               const QColor& fontColor = QColor()) const;

private:
    DataSetModel* model_;
    QStyledItemDelegate* plainDelegate_;
    std::vector<std::unique_ptr<GridColumn>> columns_;
    bool rowsChanging_ = false;
};

} // namespace skorv::ui
