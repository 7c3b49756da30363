/*
 * Shows a window of records, with live controls on the current one and drawn texts on the rest.
 * Signals of the source lead to reload, which marks the cached texts stale, or straight to
 * relayout, which adjusts top_, the scroll bar and the panel's place. Painting takes the texts
 * from the cache, and the data set is walked again only when that is out of date. Clicks, keys and
 * the bar go through moveTo, which changes the data set's record; the view then follows from the
 * scrolled signal. Record numbers count from 1, while top_ and rows count from 0.
 */
#include "platform/ui/dbctrlgrid.h"

#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/ui/controlclass.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace skorv::ui {

DBCtrlGrid::DBCtrlGrid(const QString& name, QWidget* parent, const QString& className)
    : QWidget(parent), panel_(new QWidget(this)), scroll_(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(name);
    setControlClass(this, className);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    panel_->setAutoFillBackground(true);
    QPalette p = panel_->palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Base));
    panel_->setPalette(p);
    connect(scroll_, &QScrollBar::actionTriggered, this, [this] {
        // The bar moves the current record, as far as the view moves.
        db::DataSet* ds = dataSet();
        if (!ds || !ds->active())
            return;
        // When the bar reports an action its slider position is already the wanted one, while top_
        // is still the old. With top_ 2, the slider at 5 and record 4 current, record 7 becomes
        // current; relayout then scrolls just far enough to show it, to top_ 4 with three rows.
        const int delta = scroll_->sliderPosition() - top_;
        guard([&] { moveTo(qBound(1, ds->recNo() + delta, ds->recordCount())); });
    });
}

db::DataSet* DBCtrlGrid::dataSet() const
{
    return source_ ? source_->dataSet() : nullptr;
}

void DBCtrlGrid::setDataSource(DataSource* source)
{
    for (const auto& c : links_)
        disconnect(c);
    links_.clear();
    source_ = source;
    if (source) {
        links_ << connect(source, &DataSource::dataSetReplaced, this, &DBCtrlGrid::reload);
        links_ << connect(source, &DataSource::dataSetChanged, this, &DBCtrlGrid::reload);
        // A post changes texts without moving the record, so a change of state marks the cache
        // stale as well.
        links_ << connect(source, &DataSource::stateChanged, this, &DBCtrlGrid::reload);
        links_ << connect(source, &DataSource::scrolled, this, &DBCtrlGrid::relayout);
    }
    reload();
}

void DBCtrlGrid::setRowCount(int rows)
{
    rowCount_ = qMax(1, rows);
    relayout();
}

int DBCtrlGrid::PanelHeight() const
{
    // At least 1, because mousePressEvent divides by it. A height of 100 with three rows gives 33;
    // a click on the last pixel then falls in row 3, for which recordAt answers 0.
    return qMax(1, height() / rowCount_);
}

QList<QWidget*> DBCtrlGrid::boundControls() const
{
    QList<QWidget*> out;
    // A control counts as bound when a FieldLink is its direct child. The order of this list is
    // also the order of the texts within a record, so rowTexts and paintEvent rely on it.
    for (QWidget* c : childControls(panel_))
        if (c->findChild<FieldLink*>(QString(), Qt::FindDirectChildrenOnly))
            out << c;
    return out;
}

void DBCtrlGrid::reload()
{
    // Walking the records makes the data set announce a change once it is
    // back on its record: that is no change to read again.
    if (loading_)
        return;
    stale_ = true;
    relayout();
}

const QVector<QStringList>& DBCtrlGrid::texts() const
{
    db::DataSet* ds = dataSet();
    const QList<QWidget*> controls = boundControls();
    if (!ds || !ds->active()) {
        texts_.clear();
        return texts_;
    }
    // An edited record keeps the texts read before: the walk needs browse
    // state. Controls added since the last reading make it stale too.
    if ((!stale_ && readFor_ == controls.size()) || ds->state() != db::DataSet::State::Browse)
        return texts_;
    // Put back on any way out, so an exception during the walk cannot leave reload switched off.
    const QScopedValueRollback<bool> loading(loading_, true);
    QList<db::Field*> fields;
    for (QWidget* c : controls) {
        const auto* link = c->findChild<FieldLink*>(QString(), Qt::FindDirectChildrenOnly);
        // A field that is not found stays in the list as null and gives an empty text, so text i
        // still belongs to control i.
        fields << ds->findField(link->fieldName());
    }
    texts_.clear();
    forEachRecord(ds, [&] {
        QStringList row;
        for (db::Field* f : fields)
            row << (f ? f->displayText() : QString());
        texts_ << row;
    });
    stale_ = false;
    readFor_ = int(controls.size());
    return texts_;
}

int DBCtrlGrid::currentRow() const
{
    db::DataSet* ds = dataSet();
    // An open but empty data set answers 0, which keeps the panel in the first row. Otherwise
    // record 5 with top_ 2 stands in row 2.
    if (!ds || !ds->active() || ds->recNo() < 1)
        return ds && ds->active() && ds->isEmpty() ? 0 : -1;
    return ds->recNo() - 1 - top_;
}

int DBCtrlGrid::recordAt(int row) const
{
    db::DataSet* ds = dataSet();
    const int recNo = top_ + row + 1;
    return ds && ds->active() && row >= 0 && row < rowCount_ && recNo <= ds->recordCount() ? recNo : 0;
}

QStringList DBCtrlGrid::rowTexts(int row) const
{
    const int record = recordAt(row);
    const QVector<QStringList>& all = texts();
    // The cache can be shorter than the data set while a record is being inserted, hence the
    // second bound.
    return record > 0 && record <= all.size() ? all[record - 1] : QStringList();
}

void DBCtrlGrid::relayout()
{
    db::DataSet* ds = dataSet();
    const int count = ds && ds->active() ? ds->recordCount() : 0;
    const int current = ds && ds->active() ? ds->recNo() - 1 : -1;
    // Scrolls no further than needed to bring the current record into view. With three rows and
    // top_ 0, record 5 has index 4 and gives top_ 2, so records 3 to 5 show.
    if (current >= 0) {
        if (current < top_)
            top_ = current;
        else if (current >= top_ + rowCount_)
            top_ = current - rowCount_ + 1;
    }
    // Pulls the view back when records have gone: 4 records in three rows allow a top_ of 1 at
    // most.
    top_ = qBound(0, top_, qMax(0, count - rowCount_));
    const int barWidth = scroll_->sizeHint().width();
    scroll_->setGeometry(width() - barWidth, 0, barWidth, height());
    {
        const QSignalBlocker block(scroll_);
        scroll_->setRange(0, qMax(0, count - rowCount_));
        scroll_->setPageStep(rowCount_);
        scroll_->setValue(top_);
    }
    const int row = qMax(0, currentRow());
    panel_->setGeometry(0, row * PanelHeight(), width() - barWidth, PanelHeight());
    update();
}

void DBCtrlGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

QSize DBCtrlGrid::sizeHint() const
{
    const QRect used = panel_->childrenRect();
    return {used.right() + 8 + scroll_->sizeHint().width(), rowCount_ * (used.bottom() + 8)};
}

void DBCtrlGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int ph = PanelHeight();
    const int w = width() - scroll_->width();
    const QList<QWidget*> controls = boundControls();
    const int current = currentRow();
    for (int row = 0; row < rowCount_; ++row) {
        const QRect band(0, row * ph, w, ph);
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(band.bottomLeft(), band.bottomRight());
        // The panel with the live controls lies over this band.
        if (row == current)
            continue;
        const QStringList texts = rowTexts(row);
        p.setPen(palette().color(QPalette::Text));
        for (int i = 0; i < controls.size() && i < texts.size(); ++i) {
            // The text goes where the control sits on the panel, moved down by whole panels.
            const QRect r = controls[i]->geometry().translated(0, row * ph).adjusted(3, 0, -3, 0);
            p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, texts[i]);
        }
    }
}

void DBCtrlGrid::moveTo(int recNo)
{
    db::DataSet* ds = dataSet();
    // Asking for the current record returns before the focus is touched, so a control in use keeps
    // it.
    if (!ds || !ds->active() || recNo < 1 || recNo == ds->recNo())
        return;
    // Leaving the control that has the focus hands over its value and runs
    // its exit handler, which may refuse: then the grid stays put.
    if (QWidget* focused = window()->focusWidget(); focused && panel_->isAncestorOf(focused)) {
        setFocus(Qt::MouseFocusReason);
        if (window()->focusWidget() != this)
            return;
    }
    ds->setRecNo(recNo);
}

void DBCtrlGrid::mousePressEvent(QMouseEvent* event)
{
    const int row = event->position().toPoint().y() / PanelHeight();
    const int record = recordAt(row);
    // The click has already taken the focus from the panel's control, unless
    // its exit handler refused: then the grid stays where it is.
    QWidget* focused = window()->focusWidget();
    const bool refused = focused && panel_->isAncestorOf(focused);
    if (record > 0 && !refused)
        guard([&] { moveTo(record); });
    QWidget::mousePressEvent(event);
}

void DBCtrlGrid::keyPressEvent(QKeyEvent* event)
{
    db::DataSet* ds = dataSet();
    // At the first or last record the bounds give back the current number and moveTo does nothing,
    // but the key still counts as handled.
    if (ds && ds->active() && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        const int step = event->key() == Qt::Key_Up ? -1 : 1;
        guard([&] { moveTo(qBound(1, ds->recNo() + step, ds->recordCount())); });
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace skorv::ui
