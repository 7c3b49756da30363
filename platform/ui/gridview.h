#pragma once

#include "platform/ui/dbgrid.h"

namespace skorv::ui {

class CxGrid;
class GroupRowsModel;

/// A column of a grid view; it may sit under a band of a banded view.
struct ViewColumn : GridColumn {
    QString Name;
    int Band = -1;
    /// 0: the view's rows are grouped by this column's text (which then
    /// shows only in the group headings); -1: not grouped by it.
    int GroupIndex = -1;
    Qt::SortOrder SortOrder = Qt::AscendingOrder;
    bool Sorted = false;
    /// How the cells show: plain text, a memo's text on one line, or a
    /// hyperlink the user can click.
    enum class Properties { Text, Memo, HyperLink };
    Properties Kind = Properties::Text;
    /// A click on a hyperlink cell, once its row is the current one; the
    /// sender is the view.
    NotifyEvent OnStartClick;
};

/// A summary under a column of a grid view's footer.
struct FooterSummary {
    enum class Kind { Count, Sum, Min, Max, Average };
    QString ColumnName;
    Kind kind = Kind::Count;
    /// Picture in the platform's notation, "Total:,0" or ",0.00".
    QString Format;
};

/// The table view of a grid ("TcxGridDBTableView", banded
/// "TcxGridDBBandedTableView"): columns bound to fields of one data source,
/// optional bands over the column titles, optional footer summaries.
class CxGridTableView : public QObject {
    Q_OBJECT
public:
    CxGridTableView(const QString& name, CxGrid* grid, bool banded);
    ~CxGridTableView() override;
    CxGrid* grid() const { return grid_; }
    bool banded() const { return banded_; }

    void setDataSource(DataSource* source);
    DataSource* dataSource() const;
    db::DataSet* dataSet() const;

    int addBand(const QString& caption);
    QStringList bands() const { return bands_; }
    ViewColumn* addColumn(const QString& name, const QString& fieldName, const QString& caption, int width = -1,
                          int band = -1);
    /// The view's columns, which it owns.
    QList<ViewColumn*> columns() const;
    ViewColumn* columnByName(const QString& name) const;
    /// The column that has the focus (the first when none has).
    ViewColumn* focusedColumn() const;
    void setFocusedColumn(ViewColumn* column);
    /// A click on a column title, before the view changes its order.
    std::function<void(ViewColumn* Column)> OnColumnHeaderClick;
    /// The font colour of a row's cells, asked with the row (from 0) each
    /// time it is painted; an invalid colour keeps the grid's.
    void setRowFontColor(std::function<QColor(int row)> color);
    /// A field's value in a row, read without moving the data set.
    QVariant rowValue(int row, const QString& fieldName) const;
    /// The columns share the grid's width instead of keeping their own.
    bool ColumnAutoWidth = false;

    /// Groups of a view grouped by a column: how many, their texts, and
    /// whether their rows show. Groups start collapsed.
    int groupCount() const;
    QString groupText(int group) const;
    bool groupExpanded(int group) const;
    void setGroupExpanded(int group, bool expanded);
    /// Shows (or hides) the rows of every group.
    void FullExpand();
    void FullCollapse();

    void addFooterSummary(const QString& columnName, FooterSummary::Kind kind, const QString& format);
    /// Gives the summaries under a column another picture.
    void setFooterFormat(const QString& columnName, const QString& format);
    /// Gives a column another caption.
    void setColumnCaption(const QString& columnName, const QString& caption);
    QList<FooterSummary> footerSummaries() const { return footer_; }
    /// The footer text under a column ("" when it has none).
    QString footerText(const QString& columnName) const;

private:
    friend class CxGrid;
    CxGrid* grid_;
    bool banded_;
    QStringList bands_;
    std::vector<std::unique_ptr<ViewColumn>> columns_;
    QList<FooterSummary> footer_;
    int focused_ = -1;
};

/// A grid that shows one table view ("TcxGrid").
class CxGrid : public QWidget, public FocusEvents {
    Q_OBJECT
public:
    /// Creates the grid with its view (named `viewName`).
    CxGrid(const QString& name, QWidget* parent, const QString& viewName, bool banded = false);
    ~CxGrid() override;
    CxGridTableView* view() const { return view_; }
    QTableView* table() const { return table_; }
    DataSetModel* dataModel() const { return model_; }
    /// The rows as the table shows them: grouped, with group headings, when
    /// a column of the view has a GroupIndex.
    GroupRowsModel* rowsModel() const { return rows_; }
    /// Shows the view's columns, bands, groups and footer again.
    void layoutView();

private:
    friend class CxGridTableView;
    void showGroups();
    void setExpanded(const QString& group, bool expanded);
    class Bar;
    class BandBar;
    class FooterBar;
    CxGridTableView* view_;
    QTableView* table_;
    DataSetModel* model_;
    GroupRowsModel* rows_;
    BandBar* bands_;
    FooterBar* footer_;
    QHash<QString, bool> expanded_;
};

} // namespace skorv::ui
