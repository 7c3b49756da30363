/*
 * Shows a data set as a Qt table. The model reads records when their texts or values are first
 * asked for and caches them; row signals of the data source patch those caches or reset them. The
 * data set's current record reaches the view through currentRowChanged, and a move made in the
 * view goes back through the selection model to setRecNo; a signal blocker and rowsChanging_ keep
 * the two from answering each other. Rows count from 0 and record numbers from 1, and texts and
 * fields are kept by position among the visible columns.
 */
#include "platform/ui/dbgrid.h"

#include <QTimer>

#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/ui/controlclass.h"

#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyledItemDelegate>

namespace skorv::ui {

db::Field* GridColumn::Field() const
{
    if (!source || !source->dataSet() || !source->dataSet()->active())
        return nullptr;
    return source->dataSet()->findField(FieldName);
}

// ---------------------------------------------------------------- model

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

DataSetModel::~DataSetModel() = default;

db::DataSet* DataSetModel::dataSet() const
{
    db::DataSet* ds = source_ ? source_->dataSet() : nullptr;
    // A closed data set counts as none, so callers have one pointer to test.
    return ds && ds->active() ? ds : nullptr;
}

void DataSetModel::setDataSource(DataSource* source)
{
    // Cuts all connections from the old source to the model, so setting the same source again does
    // not connect it twice.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    // Each column finds its field through its own source pointer, which therefore has to change
    // along with the model's.
    for (GridColumn* c : columns_)
        c->source = source;
    if (source) {
        connect(source, &DataSource::dataSetReplaced, this, &DataSetModel::reload);
        connect(source, &DataSource::rowsReset, this, &DataSetModel::reload);
        connect(source, &DataSource::rowInserted, this, &DataSetModel::insertRow);
        connect(source, &DataSource::rowRemoved, this, &DataSetModel::removeRow);
        connect(source, &DataSource::stateChanged, this, [this] { refreshRow(currentRow()); });
        connect(source, &DataSource::recordChanged, this, [this] { refreshRow(currentRow()); });
        connect(source, &DataSource::scrolled, this, [this] { emit currentRowChanged(currentRow()); });
    }
    reload();
}

void DataSetModel::setColumns(const QList<GridColumn*>& columns)
{
    columns_ = columns;
    for (GridColumn* c : columns_)
        c->source = source_;
    reload();
}

QList<GridColumn*> DataSetModel::columns() const
{
    // Columns that were set win; with none, those that reload built from the data set's visible
    // fields serve.
    if (!columns_.isEmpty())
        return columns_;
    QList<GridColumn*> own;
    for (const auto& c : ownColumns_)
        own << c.get();
    return own;
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    // rows_ is the model's own count. It changes only between a begin and an end call, as Qt
    // requires, so it may differ from the data set's count until the matching signal has been
    // handled.
    return parent.isValid() ? 0 : rows_;
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(visibleColumns(columns()).size());
}

const QStringList& DataSetModel::rowTexts(int row) const
{
    QStringList& texts = texts_[row];
    // An empty list marks a record that has not been read yet. readRow reads it in place, without
    // moving the data set. A missing field adds an empty text, so text i keeps belonging to
    // visible column i.
    if (texts.isEmpty() && !fields_.isEmpty()) {
        if (db::DataSet* ds = dataSet())
            ds->readRow(row, [&] {
                for (db::Field* f : fields_)
                    texts << (f ? f->displayText() : QString());
            });
    }
    return texts;
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_)
        return {};
    const QList<GridColumn*> cols = visibleColumns(columns());
    if (index.column() >= cols.size())
        return {};
    GridColumn* column = cols[index.column()];
    if (column->CheckBox) {
        // The field's display text must equal ValueChecked exactly; any other text shows no tick.
        if (role == Qt::CheckStateRole)
            return rowTexts(index.row()).value(index.column()) == column->ValueChecked ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return QString();
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return rowTexts(index.row()).value(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(column->Alignment);
    if (role == Qt::BackgroundRole && column->Color.isValid())
        return column->Color;
    if (role == Qt::ForegroundRole && rowFontColor) {
        QColor color;
        // When the handler fails, the color stays invalid and the view uses its own.
        guard([&] { color = rowFontColor(index.row()); });
        if (color.isValid())
            return color;
    }
    return {};
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const QList<GridColumn*> cols = visibleColumns(columns());
    if (section < 0 || section >= cols.size())
        return {};
    GridColumn* c = cols[section];
    // A check box column without a title stays blank. Other columns fall back to the field's
    // label, or to the field name while there is no open data set or it lacks the field.
    if (!c->Title.isEmpty() || c->CheckBox)
        return c->Title;
    db::Field* f = c->Field();
    return f ? f->displayLabel() : c->FieldName;
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return f;
    const QList<GridColumn*> cols = visibleColumns(columns());
    // Check box columns are settled before the grid's readOnly is looked at: ticking depends on
    // the column and its field, not on the grid's setting.
    if (index.column() < cols.size() && cols[index.column()]->CheckBox) {
        if (db::Field* field = cols[index.column()]->Field();
            field && !field->readOnly() && !cols[index.column()]->ReadOnly)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }
    if (readOnly)
        return f;
    if (index.column() < cols.size() && !cols[index.column()]->ReadOnly)
        if (db::Field* field = cols[index.column()]->Field(); field && !field->readOnly())
            f |= Qt::ItemIsEditable;
    return f;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role == Qt::CheckStateRole) {
        const QList<GridColumn*> cols = visibleColumns(columns());
        if (index.column() >= cols.size() || !cols[index.column()]->CheckBox)
            return false;
        // A tick is posted at once, while text typed below leaves the record in edit state; hence
        // the separate path.
        return setChecked(cols[index.column()], index.row(), value.toInt() == Qt::Checked);
    }
    if (role != Qt::EditRole || readOnly || !source_ || !source_->dataSet())
        return false;
    const QList<GridColumn*> cols = visibleColumns(columns());
    if (index.column() >= cols.size() || cols[index.column()]->ReadOnly)
        return false;
    return guard([&] {
        db::DataSet* ds = source_->dataSet();
        // The record must be current before the field is written, since the field stands for the
        // current record. Row 4 is record 5.
        if (ds->recNo() != index.row() + 1)
            ds->setRecNo(index.row() + 1);
        db::Field* f = cols[index.column()]->Field();
        if (!f)
            return;
        // A record already being edited or inserted is written as it stands.
        if (ds->state() == db::DataSet::State::Browse)
            ds->edit();
        f->setAsString(value.toString());
    });
}

bool DataSetModel::setChecked(GridColumn* column, int row, bool checked)
{
    db::DataSet* ds = dataSet();
    if (!ds)
        return false;
    const bool done = guard([&] {
        if (ds->recNo() != row + 1)
            ds->setRecNo(row + 1);
        db::Field* f = column->Field();
        if (!f)
            return;
        // Edit, write and post run as one step under the guard, so a failure in any of them makes
        // the whole tick fail and leads to the cancel below.
        ds->edit();
        f->setAsString(checked ? column->ValueChecked : column->ValueUnchecked);
        ds->post();
    });
    // A refused tick leaves the record as it was.
    if (!done && ds->active() && ds->state() != db::DataSet::State::Browse)
        guard([&] { ds->cancel(); });
    // Runs after success and refusal alike, so the box shows what the record holds now.
    refreshRow(row);
    return done;
}

QVariant DataSetModel::rowValue(int row, const QString& fieldName) const
{
    db::DataSet* ds = dataSet();
    db::Field* f = ds ? ds->findField(fieldName) : nullptr;
    if (!f || row < 0 || row >= rows_)
        return {};
    QVariant v;
    // Read in place, past the caches, and the current record stays where it is.
    ds->readRow(row, [&] { v = f->value(); });
    return v;
}

int DataSetModel::currentRow() const
{
    db::DataSet* ds = dataSet();
    // Record 1 is row 0; a closed or empty data set gives -1, which refreshRow and the grid
    // ignore.
    return ds && ds->rowCount() > 0 ? ds->recNo() - 1 : -1;
}

QString DataSetModel::text(int row, int column) const
{
    return row >= 0 && row < rows_ ? rowTexts(row).value(column) : QString();
}

QList<QVariant> DataSetModel::values(int column) const
{
    if (column < 0 || column >= fields_.size() || !fields_[column])
        return {};
    // The first request reads the whole column. Later ones use the cache, which refreshRow,
    // insertRow and removeRow keep in step until reload drops it.
    auto it = values_.find(column);
    if (it == values_.end()) {
        QList<QVariant> all;
        all.reserve(rows_);
        db::Field* f = fields_[column];
        if (db::DataSet* ds = dataSet())
            for (int row = 0; row < rows_; ++row)
                ds->readRow(row, [&] { all << f->value(); });
        it = values_.insert(column, all);
    }
    return *it;
}

void DataSetModel::reload()
{
    // A signal that arrives while the reset is under way is dropped, because resets must not nest.
    if (loading_)
        return;
    const QScopedValueRollback<bool> loading(loading_, true);
    beginResetModel();
    texts_.clear();
    values_.clear();
    fields_.clear();
    // Destroys the columns built from the fields. A pointer obtained from columns() outlives a
    // reload only if it belongs to a column that was set.
    ownColumns_.clear();
    rows_ = 0;
    if (db::DataSet* ds = dataSet()) {
        if (columns_.isEmpty()) {
            for (int i = 0; i < ds->fieldCount(); ++i) {
                db::Field& f = ds->field(i);
                if (!f.visible())
                    continue;
                auto c = std::make_unique<GridColumn>();
                c->FieldName = f.fieldName();
                c->source = source_;
                ownColumns_.push_back(std::move(c));
            }
        }
        // fields_ is filled once here, while visibleColumns is asked anew on every use. The two
        // must agree by position, so a change in which columns are visible needs a reload.
        for (GridColumn* c : visibleColumns(columns()))
            fields_ << ds->findField(c->FieldName);
        rows_ = ds->rowCount();
        // Makes empty slots only; rowTexts fills them as cells are shown, so a large data set
        // opens without its records being read here.
        texts_.resize(rows_);
    }
    endResetModel();
    // Has to follow the reset, which leaves the view without a current cell.
    emit currentRowChanged(currentRow());
}

void DataSetModel::refreshRow(int row)
{
    if (row < 0 || row >= rows_)
        return;
    // Emptying the list is enough: the next rowTexts reads the record again.
    texts_[row].clear();
    // The value caches have no mark for an unread row, so they are brought up to date at once,
    // with one reading of the record for all cached columns. The field pointers are not null here,
    // since values() makes no cache for a column without a field.
    if (!values_.isEmpty())
        if (db::DataSet* ds = dataSet())
            ds->readRow(row, [&] {
                for (auto it = values_.begin(); it != values_.end(); ++it)
                    (*it)[row] = fields_[it.key()]->value();
            });
    emit dataChanged(index(row, 0), index(row, qMax(0, columnCount() - 1)));
}

void DataSetModel::insertRow(int row)
{
    // A row equal to rows_ appends. Beyond that the model and the data set no longer agree, and
    // only a full reload can match them again.
    if (row < 0 || row > rows_) {
        reload();
        return;
    }
    beginInsertRows({}, row, row);
    texts_.insert(row, QStringList());
    // An empty entry keeps the later rows aligned; refreshRow puts the value in when it next runs
    // for this row.
    for (auto it = values_.begin(); it != values_.end(); ++it)
        it->insert(row, QVariant());
    ++rows_;
    endInsertRows();
    emit currentRowChanged(currentRow());
}

void DataSetModel::removeRow(int row)
{
    if (row < 0 || row >= rows_) {
        reload();
        return;
    }
    // Texts and values lose the same row between the begin and end calls. After row 2 is removed,
    // the old row 3 answers as row 2 in both.
    beginRemoveRows({}, row, row);
    texts_.remove(row);
    for (auto it = values_.begin(); it != values_.end(); ++it)
        it->removeAt(row);
    --rows_;
    endRemoveRows();
    emit currentRowChanged(currentRow());
}

// ---------------------------------------------------------------- grid

namespace {

// Paints a cell in up to two layers: the standard look, unless DefaultDrawing is off and a handler
// exists, and then the handler on top. With DefaultDrawing off the handler paints alone and can
// call DefaultDrawColumnCell for the standard look.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    explicit OwnerDrawDelegate(DBGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (grid_->DefaultDrawing || !grid_->OnDrawColumnCell)
            QStyledItemDelegate::paint(painter, option, index);
        if (grid_->OnDrawColumnCell) {
            // Keeps a pen, font or clip set by the handler from reaching the next cell.
            painter->save();
            GridColumn* c = grid_->column(index.column());
            QStyleOptionViewItem state(option);
            // DefaultDrawColumnCell learns which cell to paint from this index.
            state.index = index;
            guard([&] { grid_->OnDrawColumnCell(painter, option.rect, c, state); });
            painter->restore();
        }
    }

private:
    DBGrid* grid_;
};

} // namespace

// Paints through plainDelegate_ rather than the grid's own delegate, which would call
// OnDrawColumnCell again and never end when used from that handler.
void DBGrid::DefaultDrawColumnCell(QPainter* painter, const QRect& rect, const QStyleOptionViewItem& state,
                                   const QColor& fontColor) const
{
    QStyleOptionViewItem option(state);
    option.rect = rect;
    // Set for all three color groups and for selected text too, so the color holds whether or not
    // the window is active or the cell is selected.
    if (fontColor.isValid())
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            option.palette.setColor(group, QPalette::Text, fontColor);
            option.palette.setColor(group, QPalette::HighlightedText, fontColor);
        }
    plainDelegate_->paint(painter, option, state.index);
}

// The width a title needs, with the header's margin on both sides: 70 pixels of text and a margin
// of 4 give 78. An empty title gives 0, so the column's own width wins.
int titleWidth(const QHeaderView* header, int section)
{
    const QString title = header->model() ? header->model()->headerData(section, Qt::Horizontal).toString() : QString();
    if (title.isEmpty())
        return 0;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return header->fontMetrics().horizontalAdvance(title) + 2 * margin;
}

DBGrid::DBGrid(const QString& name, QWidget* parent, const QString& className)
    : QTableView(parent), model_(new DataSetModel(this)), plainDelegate_(new QStyledItemDelegate(this))
{
    setObjectName(name);
    setControlClass(this, className);
    // Must come before the connections below, because setModel creates the selection model that
    // they attach to.
    setModel(model_);
    setItemDelegate(new OwnerDrawDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setFixedWidth(12);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    setControlColor(this, colorWindow());
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (OnTitleClick)
            if (GridColumn* c = column(section))
                guard([&] { OnTitleClick(c); });
    });
    connect(model_, &DataSetModel::currentRowChanged, this, [this](int row) {
        if (row < 0 || row >= model_->rowCount())
            return;
        // Only the row follows the data set; the user's column is kept.
        const int col = currentIndex().isValid() ? currentIndex().column() : 0;
        const QModelIndex target = model_->index(row, col);
        if (currentIndex() != target) {
            // Blocked so that currentChanged does not send the move back to the data set. The view
            // hears nothing either, so it is repainted by hand.
            QSignalBlocker block(selectionModel());
            // The rows a user picked in a multi-select grid stay picked
            // while the code walks the records.
            if (selectionMode() == QAbstractItemView::MultiSelection)
                selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
            else
                setCurrentIndex(target);
            viewport()->update();
        }
    });
    // Widths are applied after each reset, once the header has its new sections. A Width of 50
    // under a title that needs 78 gives 78, and a Width of 0 leaves the section as it is.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        for (int i = 0; i < model_->columnCount(); ++i)
            if (GridColumn* c = column(i); c && c->Width > 0)
                setColumnWidth(i, qMax(c->Width, titleWidth(horizontalHeader(), i)));
    });
    // Rows the model adds or removes shift the view's current index, also
    // after the model is done; that is the data set's own doing and must not
    // move it (a new record would be dropped or posted). Until control
    // returns to the event loop only the model places the current row.
    for (auto inicio : {&QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsAboutToBeRemoved})
        connect(model_, inicio, this, [this] {
            if (rowsChanging_)
                return;
            rowsChanging_ = true;
            QTimer::singleShot(0, this, [this] { rowsChanging_ = false; });
        });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                db::DataSet* ds = model_->dataSource() ? model_->dataSource()->dataSet() : nullptr;
                // When the data set already stands on this record, as with row 4 and record 5,
                // there is nothing to move.
                if (rowsChanging_ || !ds || !now.isValid() || !ds->active() || ds->recNo() == now.row() + 1)
                    return;
                guard([&] { ds->setRecNo(now.row() + 1); });
            });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] {
        if (OnDblClick)
            guard([&] { OnDblClick(this); });
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (OnCellClick && index.isValid())
            guard([&] { OnCellClick(column(index.column())); });
    });
}

DBGrid::~DBGrid() = default;

void DBGrid::setDataSource(DataSource* source)
{
    model_->setDataSource(source);
}

GridColumn* DBGrid::addColumn(const QString& fieldName, const QString& title, int width)
{
    // The column is held by pointer, so the one returned stays valid when more columns are added.
    auto* c = columns_.emplace_back(std::make_unique<GridColumn>()).get();
    c->FieldName = fieldName;
    c->Title = title;
    c->Width = width;
    // Title and width must be set before this call: it resets the model, and the reset applies the
    // widths.
    model_->setColumns(Columns());
    return c;
}

QList<GridColumn*> DBGrid::Columns() const
{
    QList<GridColumn*> out;
    for (const auto& c : columns_)
        out << c.get();
    return out;
}

GridColumn* DBGrid::column(int index) const
{
    const QList<GridColumn*> cols = visibleColumns(model_->columns());
    // The index counts visible columns, as the view's sections do, so it can differ from the
    // position in Columns().
    return index >= 0 && index < cols.size() ? cols[index] : nullptr;
}

void DBGrid::setReadOnly(bool on)
{
    model_->readOnly = on;
}

void DBGrid::setMultiSelect(bool on)
{
    // Whole rows are picked in a multi-select grid because selectedRows, which selectedRecords
    // uses, reports only rows selected in full.
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setSelectionMode(on ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

QList<int> DBGrid::selectedRecords() const
{
    QList<int> out;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        out << i.row() + 1;
    // The selection comes in no fixed order; rows 4 and 1 are returned as records 2 and 5.
    std::sort(out.begin(), out.end());
    return out;
}

int DBGrid::SelectedIndex() const
{
    return currentIndex().isValid() ? currentIndex().column() : 0;
}

void DBGrid::setSelectedIndex(int index)
{
    // Without a current cell the data set's record gives the row, or row 0 when there is none. An
    // index outside the visible columns is ignored.
    const int row = currentIndex().isValid() ? currentIndex().row() : qMax(0, model_->currentRow());
    if (model_->rowCount() > 0 && index >= 0 && index < model_->columnCount())
        setCurrentIndex(model_->index(row, index));
}

int DBGrid::FieldCount() const
{
    return model_->columnCount();
}

} // namespace skorv::ui
