#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/datasource.h"

#include <QStringList>
#include <QVector>

class QScrollBar;

namespace skorv::ui {

/// A grid of record panels ("TDBCtrlGrid"): one panel of data-aware controls
/// repeated for every record, RowCount panels in view. The controls (put on
/// `panel()`) live on the panel of the current record and edit it, exit
/// handlers included; the other panels show the same fields' texts where the
/// controls sit. A click on another panel first leaves the focused control,
/// whose exit handler may refuse and keep the grid where it is, then moves
/// to that record; Up and Down move one record while the grid has the focus.
class DBCtrlGrid : public QWidget, public FocusEvents {
    Q_OBJECT
public:
    DBCtrlGrid(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TDBCtrlGrid"));
    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }
    /// The panel that holds the controls of one record.
    QWidget* panel() const { return panel_; }
    int RowCount() const { return rowCount_; }
    void setRowCount(int rows);
    /// Height of one record's panel.
    int PanelHeight() const;
    /// Row in view (from 0) of the current record's panel; -1 when none.
    int currentRow() const;
    /// Record number (from 1) shown in row `row` of the view; 0 when none.
    int recordAt(int row) const;
    /// The texts row `row` of the view shows, one per control of the panel
    /// bound to a field, in the panel's order.
    QStringList rowTexts(int row) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    db::DataSet* dataSet() const;
    void reload();
    const QVector<QStringList>& texts() const;
    void relayout();
    void moveTo(int recNo);
    QList<QWidget*> boundControls() const;

    QPointer<DataSource> source_;
    QList<QMetaObject::Connection> links_;
    QWidget* panel_;
    QScrollBar* scroll_;
    int rowCount_ = 3;
    int top_ = 0;
    // The records' texts, read when first needed after a change.
    mutable bool loading_ = false;
    mutable bool stale_ = true;
    mutable int readFor_ = 0;
    mutable QVector<QStringList> texts_;
};

} // namespace skorv::ui
