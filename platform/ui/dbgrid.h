#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/datasource.h"

#include <QAbstractTableModel>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>

namespace skorv::ui {

class DBGrid;

/// One column of a data grid or grid view: the field it shows and its title.
struct GridColumn {
    QString FieldName;
    QString Title;
    int Width = -1;
    bool Visible = true;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    /// The field of the grid's data set (null while it is closed).
    db::Field* Field() const;
    DataSource* source = nullptr;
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

/// The records of a data source as rows of a table, for the data grids:
/// texts of every record, the current record as current row. Rows are read
/// again when the data set opens, refreshes, gains or loses records, or
/// goes back to browse state; the current row follows each field change.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(QObject* parent);
    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }
    /// The columns shown (all visible fields when none is given).
    void setColumns(const QList<GridColumn*>& columns);
    QList<GridColumn*> columns() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    bool readOnly = false;
    /// Row of the data set's current record (-1 when none).
    int currentRow() const;
    /// Value of a column of a row as shown.
    QString text(int row, int column) const;
    /// The numbers of a column (for footer summaries).
    QList<QVariant> values(int column) const;
    void reload();

signals:
    void currentRowChanged(int row);

private:
    void updateCurrent(db::Field* field);
    QPointer<DataSource> source_;
    QList<GridColumn*> columns_;
    QList<GridColumn*> ownColumns_;
    QVector<QStringList> rows_;
    QVector<QVariantList> values_;
    bool loading_ = false;
};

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
    QList<GridColumn*> Columns() const { return columns_; }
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

    /// Draws the cell as the grid would, from inside OnDrawColumnCell; a
    /// valid `fontColor` gives its text that colour, selected or not.
    void DefaultDrawColumnCell(QPainter* painter, const QRect& rect, const QStyleOptionViewItem& state,
                               const QColor& fontColor = QColor()) const;

private:
    DataSetModel* model_;
    QStyledItemDelegate* plainDelegate_;
    QList<GridColumn*> columns_;
};

} // namespace skorv::ui
