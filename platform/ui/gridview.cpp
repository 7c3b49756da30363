/*
 * Shows a dataset in a table with optional column bands, row groups and a footer of summaries.
 * Records pass from model_ through rows_, which adds the group headings, to table_; the view
 * object holds the columns, bands and summaries and works on the grid's members. Row numbers
 * therefore come in two kinds, records in model_ and shown rows in rows_, and the signal handlers
 * convert between them. Section numbers count visible columns, not positions in columns_. Changes
 * to columns, bands or summaries end in layoutView, changes to groups in showGroups. The two
 * strips keep no text or positions of their own and work them out while painting.
 */
#include "platform/ui/gridview.h"

#include "platform/core/formats.h"
#include "platform/db/dataset.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/grouprowsmodel.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace skorv::ui {
namespace {

QString formatSummary(const QString& picture, double value)
{
    // The picture may start with a caption ("Total:,0"): the caption stays,
    // the rest formats the number.
    int start = 0;
    // The number starts at the first comma, #, 0 or point: "Total:,0" splits into "Total:" and
    // ",0". A caption therefore cannot contain one of these characters. A picture with none of
    // them is all caption, followed by the plain number.
    while (start < picture.size() && !QStringLiteral(",#0.").contains(picture[start]))
        ++start;
    const QString caption = picture.left(start);
    const QString number = picture.mid(start);
    return caption + (number.isEmpty() ? fmt::floatToStr(value) : fmt::formatFloat(number, value));
}

// Cells of memo and hyperlink columns: a memo's lines on one line, a
// hyperlink underlined in the link colour.
class KindDelegate : public QStyledItemDelegate {
public:
    KindDelegate(CxGridTableView* view, QObject* parent) : QStyledItemDelegate(parent), view_(view) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The section indexes the visible columns, so the list is built afresh in case a column
        // was shown or hidden. A section beyond it keeps the standard look.
        const QList<ViewColumn*> shown = visibleColumns(view_->columns());
        if (index.column() >= shown.size())
            return;
        switch (shown[index.column()]->Kind) {
        case ViewColumn::Properties::Memo:
            // Line breaks and runs of blanks each become one space, and the ends are trimmed. This
            // changes the painted text, not the value in the model.
            option->text = option->text.simplified();
            break;
        case ViewColumn::Properties::HyperLink:
            option->font.setUnderline(true);
            option->palette.setColor(QPalette::Text, option->palette.color(QPalette::Link));
            break;
        case ViewColumn::Properties::Text:
            break;
        }
    }

private:
    CxGridTableView* view_;
};

} // namespace

// ---------------------------------------------------------------- bars

// A strip over or under the table, painted in step with its column sections.
class CxGrid::Bar : public QWidget {
public:
    explicit Bar(CxGrid* grid) : QWidget(grid), grid_(grid) { setFixedHeight(20); }

protected:
    // A visible column and where its section lies across the bar.
    struct Section {
        ViewColumn* column;
        int left;
        int width;
    };
    virtual void paintSections(QPainter& p, const QList<Section>& sections) = 0;

    void drawBox(QPainter& p, const QRect& frame, const QRect& textArea, int flags, const QString& text) const
    {
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(frame);
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(textArea, flags, text);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        QHeaderView* h = grid_->table_->horizontalHeader();
        // Section positions are relative to the header's viewport, while the bar starts at the
        // grid's left edge. With a row header of 12 and a frame of 1, a section at 100 is painted
        // at 113. Columns scrolled off to the left get negative positions.
        const int offset = grid_->table_->verticalHeader()->width() + grid_->table_->frameWidth();
        const QList<ViewColumn*> visible = visibleColumns(grid_->view_->columns());
        QList<Section> sections;
        for (int s = 0; s < visible.size(); ++s)
            sections.append({visible[s], offset + h->sectionViewportPosition(s), h->sectionSize(s)});
        paintSections(p, sections);
    }

    CxGrid* grid_;
};

class CxGrid::BandBar : public Bar {
public:
    using Bar::Bar;

protected:
    void paintSections(QPainter& p, const QList<Section>& sections) override
    {
        const QStringList bands = grid_->view_->bands();
        for (int b = 0; b < bands.size(); ++b) {
            // The box runs from the leftmost to the rightmost column of the band: sections at 13
            // (width 80) and 93 (width 60) give 13 to 153. The columns of a band should stand side
            // by side, because the box also covers what lies between them. A band without a
            // visible column keeps left above right and is skipped.
            int left = INT_MAX, right = INT_MIN;
            for (const Section& s : sections) {
                if (s.column->Band == b) {
                    left = qMin(left, s.left);
                    right = qMax(right, s.left + s.width);
                }
            }
            if (left > right)
                continue;
            // drawRect draws its lower line one pixel below the rectangle's height, so the height
            // is reduced by one to keep that line inside the bar.
            const QRect r(left, 0, right - left, height() - 1);
            drawBox(p, r, r, Qt::AlignCenter, bands[b]);
        }
    }
};

class CxGrid::FooterBar : public Bar {
public:
    using Bar::Bar;

protected:
    void paintSections(QPainter& p, const QList<Section>& sections) override
    {
        for (const Section& s : sections) {
            // Worked out at each repaint from the column's values, so the footer needs no cache to
            // refresh but costs a pass over the records.
            const QString text = grid_->view_->footerText(s.column->Name);
            if (text.isEmpty())
                continue;
            const QRect r(s.left + 2, 1, s.width - 4, height() - 2);
            drawBox(p, r, r.adjusted(2, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, text);
        }
    }
};

// ---------------------------------------------------------------- view

CxGridTableView::CxGridTableView(const QString& name, CxGrid* grid, bool banded)
    : QObject(grid), grid_(grid), banded_(banded)
{
    setObjectName(name);
    setControlClass(this, banded ? QStringLiteral("TcxGridDBBandedTableView") : QStringLiteral("TcxGridDBTableView"));
}

CxGridTableView::~CxGridTableView() = default;

QList<ViewColumn*> CxGridTableView::columns() const
{
    // The pointers are borrowed: the view owns the columns. They stay valid when more columns are
    // added, since each column has its own allocation.
    QList<ViewColumn*> out;
    for (const auto& c : columns_)
        out << c.get();
    return out;
}

void CxGridTableView::setDataSource(DataSource* source)
{
    // The source is kept in the model as well as in each column, and the two must change together.
    // Columns added later take theirs from the model through dataSource().
    grid_->model_->setDataSource(source);
    for (const auto& c : columns_)
        c->source = source;
    grid_->layoutView();
}

DataSource* CxGridTableView::dataSource() const
{
    return grid_->model_->dataSource();
}

db::DataSet* CxGridTableView::dataSet() const
{
    return dataSource() ? dataSource()->dataSet() : nullptr;
}

int CxGridTableView::addBand(const QString& caption)
{
    bands_ << caption;
    grid_->layoutView();
    // The index is what a column's Band must hold to appear under this caption; the first band is
    // 0.
    return int(bands_.size()) - 1;
}

ViewColumn* CxGridTableView::addColumn(const QString& name, const QString& fieldName, const QString& caption,
                                       int width, int band)
{
    auto* c = columns_.emplace_back(std::make_unique<ViewColumn>()).get();
    c->Name = name;
    c->FieldName = fieldName;
    c->Title = caption;
    c->Width = width;
    c->Band = band;
    c->source = dataSource();
    QList<GridColumn*> cols;
    for (const auto& v : columns_)
        cols << v.get();
    // The model gets its columns before layoutView runs, because layoutView sets widths just for
    // sections that the model already has.
    grid_->model_->setColumns(cols);
    grid_->layoutView();
    return c;
}

void CxGridTableView::setRowFontColor(std::function<QColor(int row)> color)
{
    grid_->model_->rowFontColor = std::move(color);
    // Replacing the function sends no model signal, so the repaint is asked for here.
    grid_->table_->viewport()->update();
}

QVariant CxGridTableView::rowValue(int row, const QString& fieldName) const
{
    // The row is a record row of the model, in which group headings are not counted.
    return grid_->model_->rowValue(row, fieldName);
}

ViewColumn* CxGridTableView::columnByName(const QString& name) const
{
    for (const auto& c : columns_)
        if (c->Name == name)
            return c.get();
    return nullptr;
}

ViewColumn* CxGridTableView::focusedColumn() const
{
    const QModelIndex i = grid_->table_->currentIndex();
    // Without a current cell the first visible column is the answer, and null when no column is
    // visible.
    return visibleColumns(columns()).value(i.isValid() ? i.column() : 0);
}

void CxGridTableView::setFocusedColumn(ViewColumn* column)
{
    // A hidden column, null or a column of another view is not found in the list, and the call
    // does nothing.
    const int section = int(visibleColumns(columns()).indexOf(column));
    if (section < 0)
        return;
    const int row = qMax(0, grid_->table_->currentIndex().row());
    if (grid_->model_->rowCount() > 0)
        grid_->table_->setCurrentIndex(grid_->model_->index(row, section));
}

int CxGridTableView::groupCount() const
{
    return grid_->rows_->groupCount();
}

QString CxGridTableView::groupText(int group) const
{
    return grid_->rows_->groupText(group);
}

bool CxGridTableView::groupExpanded(int group) const
{
    // A group whose text has no entry counts as closed, so groups start closed. The state is kept
    // by text, not by number: it outlasts a reload that renumbers the groups, and groups with
    // equal texts share it.
    return group >= 0 && group < groupCount() && grid_->expanded_.value(groupText(group));
}

void CxGridTableView::setGroupExpanded(int group, bool expanded)
{
    if (group < 0 || group >= groupCount())
        return;
    grid_->setExpanded(groupText(group), expanded);
    grid_->showGroups();
}

void CxGridTableView::FullExpand()
{
    // The states are all set first and the rows laid out once at the end, as showGroups walks
    // through the whole table.
    for (int g = 0; g < groupCount(); ++g)
        grid_->setExpanded(groupText(g), true);
    grid_->showGroups();
}

void CxGridTableView::FullCollapse()
{
    for (int g = 0; g < groupCount(); ++g)
        grid_->setExpanded(groupText(g), false);
    grid_->showGroups();
}

void CxGridTableView::addFooterSummary(const QString& columnName, FooterSummary::Kind kind, const QString& format)
{
    footer_ << FooterSummary{columnName, kind, format};
    // The first summary makes the footer strip visible, which is decided in layoutView.
    grid_->layoutView();
}

void CxGridTableView::setFooterFormat(const QString& columnName, const QString& format)
{
    // Changes every summary of the column, although footerText shows the first one. A column
    // without a summary gets none from this call.
    for (FooterSummary& s : footer_)
        if (s.ColumnName == columnName)
            s.Format = format;
    grid_->layoutView();
}

void CxGridTableView::setColumnCaption(const QString& columnName, const QString& caption)
{
    ViewColumn* c = columnByName(columnName);
    if (!c)
        return;
    c->Title = caption;
    // A hidden column keeps the new title but has no section, so there is no header to notify.
    const int section = int(visibleColumns(columns()).indexOf(c));
    if (section >= 0)
        emit grid_->model_->headerDataChanged(Qt::Horizontal, section, section);
}

QString CxGridTableView::footerText(const QString& columnName) const
{
    const QList<ViewColumn*> visible = visibleColumns(columns());
    int found = -1;
    for (int section = 0; section < visible.size(); ++section)
        if (visible[section]->Name == columnName)
            found = section;
    // The first summary of the column supplies the text and ends the search. A hidden column has
    // no section, hence no values, and its result is 0.
    for (const FooterSummary& s : footer_) {
        if (s.ColumnName != columnName)
            continue;
        const QList<QVariant> values = found >= 0 ? grid_->model_->values(found) : QList<QVariant>();
        double result = 0;
        int n = 0;
        for (const QVariant& v : values) {
            // Count includes nulls, the other kinds skip them: 10, null and 20 give a count of 3,
            // a sum of 30 and an average of 15.
            if (s.kind == FooterSummary::Kind::Count) {
                ++n;
                continue;
            }
            if (v.isNull())
                continue;
            const double d = v.toDouble();
            if (s.kind == FooterSummary::Kind::Sum || s.kind == FooterSummary::Kind::Average)
                result += d;
            else if (n == 0 || (s.kind == FooterSummary::Kind::Min ? d < result : d > result))
                result = d;
            ++n;
        }
        if (s.kind == FooterSummary::Kind::Count)
            result = n;
        else if (s.kind == FooterSummary::Kind::Average)
            result = n ? result / n : 0;
        return formatSummary(s.Format, result);
    }
    return {};
}

// ---------------------------------------------------------------- grid

CxGrid::CxGrid(const QString& name, QWidget* parent, const QString& viewName, bool banded)
    : QWidget(parent), table_(new QTableView(this)), model_(new DataSetModel(this)),
      rows_(new GroupRowsModel(model_, this))
{
    setObjectName(name);
    setControlClass(this, QStringLiteral("TcxGrid"));
    view_ = new CxGridTableView(viewName, this, banded);
    bands_ = new BandBar(this);
    footer_ = new FooterBar(this);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(bands_);
    box->addWidget(table_, 1);
    box->addWidget(footer_);
    model_->readOnly = true;
    // Must come before the connection to selectionModel() below: setModel gives the table a new
    // selection model, and a connection to the former one would hear nothing.
    table_->setModel(rows_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->setDefaultSectionSize(20);
    table_->verticalHeader()->setFixedWidth(12);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->setAlternatingRowColors(true);
    // Giving the grid the focus puts it on the table, which handles the keys.
    setFocusProxy(table_);
    table_->setItemDelegate(new KindDelegate(view_, this));
    connect(table_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        const QList<ViewColumn*> shown = visibleColumns(view_->columns());
        // A negative source row marks a group heading, which belongs to no record and so starts no
        // link.
        if (!index.isValid() || rows_->sourceRow(index.row()) < 0 || index.column() >= shown.size())
            return;
        ViewColumn* c = shown[index.column()];
        if (c->Kind == ViewColumn::Properties::HyperLink && c->OnStartClick)
            guard([&] { c->OnStartClick(view_); });
    });
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // s numbers the visible columns. With A, B and C visible and a click on section 1, A and C
        // lose their Sorted mark and B is handled; hidden columns keep theirs.
        int s = 0;
        for (ViewColumn* c : view_->columns()) {
            if (!c->Visible)
                continue;
            if (s++ != section) {
                c->Sorted = false;
                continue;
            }
            // The handler sees the order the column had before the click.
            view_->setFocusedColumn(c);
            if (view_->OnColumnHeaderClick)
                guard([&] { view_->OnColumnHeaderClick(c); });
            // A column that was not sorted starts ascending, and further clicks alternate. This
            // sets the mark and the arrow; the records are not reordered here.
            c->SortOrder = c->Sorted && c->SortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
            c->Sorted = true;
            table_->horizontalHeader()->setSortIndicatorShown(true);
            table_->horizontalHeader()->setSortIndicator(section, c->SortOrder);
        }
    });
    connect(model_, &QAbstractItemModel::modelReset, this, &CxGrid::layoutView);
    // Spans and hidden rows belong to positions in the table, not to records, so they are set
    // again when rows arrive or the model is reset.
    connect(rows_, &QAbstractItemModel::modelReset, this, &CxGrid::showGroups);
    connect(rows_, &QAbstractItemModel::rowsInserted, this, &CxGrid::showGroups);
    connect(model_, &QAbstractItemModel::dataChanged, footer_, qOverload<>(&QWidget::update));
    connect(model_, &DataSetModel::currentRowChanged, this, [this](int row) {
        const int shown = rows_->proxyRow(row);
        if (shown < 0)
            return;
        // The current record is always in view: its group opens.
        const int group = rows_->groupOfRow(shown);
        if (group >= 0 && !expanded_.value(rows_->groupText(group))) {
            setExpanded(rows_->groupText(group), true);
            showGroups();
        }
        // The current column is kept as the record changes. Before there is a current cell, the
        // column where headings start is used.
        const int col = table_->currentIndex().isValid() ? table_->currentIndex().column() : rows_->headingColumn();
        // Without the block, the new current cell would come back through currentChanged as a
        // request to move the dataset. The block also silences the table's own reaction, hence the
        // explicit repaint below.
        QSignalBlocker block(table_->selectionModel());
        table_->setCurrentIndex(rows_->index(shown, col));
        table_->viewport()->update();
    });
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                db::DataSet* ds = view_->dataSet();
                const int row = now.isValid() ? rows_->sourceRow(now.row()) : -1;
                // Record numbers start at 1 and rows at 0, so row 4 is record 5. Headings, a
                // closed dataset and the record already current are left alone, which also stops
                // the two directions from calling each other in a loop.
                if (!ds || row < 0 || !ds->active() || ds->recNo() == row + 1)
                    return;
                guard([&] { ds->setRecNo(row + 1); });
            });
    // A double click on a group heading opens or closes the group.
    connect(table_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const int group = rows_->groupOfHeading(index.row());
        if (group >= 0)
            view_->setGroupExpanded(group, !view_->groupExpanded(group));
    });
    // The bars lie outside the table's viewport and do not scroll with it, so they are repainted
    // at the new section positions.
    connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        bands_->update();
        footer_->update();
    });
    connect(table_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        bands_->update();
        footer_->update();
    });
    layoutView();
}

CxGrid::~CxGrid() = default;

void CxGrid::setExpanded(const QString& group, bool expanded)
{
    // Stores the state without touching the table; callers follow it with showGroups.
    expanded_.insert(group, expanded);
}

// Headings span the row; the grouped column and the rows of closed groups
// are hidden.
void CxGrid::showGroups()
{
    // Spans left from the former rows would join cells of ordinary records once the headings have
    // moved.
    table_->clearSpans();
    const int columns = rows_->columnCount();
    // With no grouping the section is -1, which matches no column, so a column hidden by an
    // earlier grouping is shown again.
    for (int c = 0; c < columns; ++c)
        table_->setColumnHidden(c, c == rows_->groupSection());
    for (int r = 0; r < rows_->rowCount(); ++r) {
        const int heading = rows_->groupOfHeading(r);
        if (heading >= 0) {
            table_->setRowHidden(r, false);
            // With four columns and headings starting at column 1, the heading covers three cells.
            // A span of a single cell is left out, as Qt rejects it with a warning.
            if (columns - rows_->headingColumn() > 1)
                table_->setSpan(r, rows_->headingColumn(), 1, columns - rows_->headingColumn());
            continue;
        }
        const int group = rows_->groupOfRow(r);
        // A row outside a group has a negative group number and stays visible.
        table_->setRowHidden(r, group >= 0 && !expanded_.value(rows_->groupText(group)));
    }
}

void CxGrid::layoutView()
{
    const QList<ViewColumn*> shown = visibleColumns(view_->columns());
    // One level of grouping is supported: if several visible columns have a GroupIndex of 0 or
    // more, the last one is used.
    int section = -1;
    for (int s = 0; s < shown.size(); ++s)
        if (shown[s]->GroupIndex >= 0)
            section = s;
    // This method also runs for changes that have nothing to do with grouping, such as a new band,
    // so the rows are regrouped just when the section differs.
    if (section != rows_->groupSection()) {
        const QString title = section >= 0 ? model_->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString()
                                            : QString();
        rows_->setGroupSection(section, title);
    }
    bands_->setVisible(view_->banded() && !view_->bands().isEmpty());
    footer_->setVisible(!view_->footerSummaries().isEmpty());
    const QList<ViewColumn*> visible = visibleColumns(view_->columns());
    // In Stretch mode the header shares out the space itself and the widths set below have no
    // effect; they count in Interactive mode.
    table_->horizontalHeader()->setSectionResizeMode(view_->ColumnAutoWidth ? QHeaderView::Stretch
                                                                           : QHeaderView::Interactive);
    // A column is made at least as wide as its title: Width 40 under a title needing 65 gives 65.
    // A Width of 0 or less leaves the present width.
    for (int section = 0; section < visible.size(); ++section)
        if (visible[section]->Width > 0 && section < model_->columnCount())
            table_->setColumnWidth(section,
                                   qMax(visible[section]->Width, titleWidth(table_->horizontalHeader(), section)));
    bands_->update();
    footer_->update();
}

} // namespace skorv::ui
