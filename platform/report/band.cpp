/*
 * Manages a band's elements and works out one print of it. In layout() two orders are at work: the
 * top edge decides which elements push others down, the stacking level decides what is drawn over
 * what. Nothing is written back to the elements' positions, so each print starts again from the
 * design.
 */
#include "platform/report/band.h"

#include "platform/report/layoutcontext.h"

#include <algorithm>

namespace skorv::report {

namespace {
// Absorbs rounding, so an element that starts exactly where another ends still counts as below it.
constexpr double Epsilon = 1e-6;
}

Band::Band(QString name)
    : name_(std::move(name))
{
}

Band::~Band() = default;

bool Band::remove(const Element* element)
{
    const auto it = std::find_if(elements_.begin(), elements_.end(),
                                 [element](const auto& e) { return e.get() == element; });
    if (it == elements_.end())
        return false;
    elements_.erase(it);
    return true;
}

Element* Band::find(const QString& name) const
{
    for (const auto& element : elements_)
        if (element->name() == name)
            return element.get();
    return nullptr;
}

// With the others at levels 0 and 3 the element gets 4. Its own level is left out, so repeated
// calls do not push it ever higher.
void Band::bringToFront(Element& element)
{
    int top = 0;
    for (const auto& e : elements_)
        if (e.get() != &element)
            top = std::max(top, e->stacking());
    element.setStacking(top + 1);
}

// The search starts at 0, so the result is -1 or lower; with the others at 0 and 3 it is -1.
void Band::sendToBack(Element& element)
{
    int bottom = 0;
    for (const auto& e : elements_)
        if (e.get() != &element)
            bottom = std::min(bottom, e->stacking());
    element.setStacking(bottom - 1);
}

double Band::contentRight() const
{
    double right = 0;
    for (const auto& element : elements_)
        right = std::max(right, element->left() + element->width());
    return right;
}

std::optional<BandLayout> Band::layout(LayoutContext& context)
{
    if (!enabled_)
        return std::nullopt;
    bool print = true;
    if (beforePrint)
        beforePrint(*this, print);
    if (!print)
        return std::nullopt;

    // Collected only after the event, which may add, remove or hide elements.
    std::vector<Element*> order;
    for (const auto& element : elements_)
        if (element->visible())
            order.push_back(element.get());
    // Top to bottom, so that whatever can push an element is already in `placed` when its turn
    // comes.
    std::stable_sort(order.begin(), order.end(), [](Element* a, Element* b) { return a->top() < b->top(); });

    struct Placed {
        const Element* element;
        double shift;
        double growth;
    };
    std::vector<Placed> placed;
    // Items per element, drawn in stacking order once every element is placed.
    std::vector<std::pair<int, QList<DrawnItem>>> drawn;
    BandLayout out;
    double bottom = height_;
    double moved = 0;
    for (Element* element : order) {
        ElementLayout laid = element->layout(context);
        // An element moves down by as much as the stretching elements wholly
        // above it grew, themselves moved by what lies above them.
        double shift = 0;
        // Takes the largest push, not the sum, because elements side by side push together. Say A
        // at 0, 5 high, grows by 7: B at 6 moves by 7. If B, 4 high, grows by 2, C at 12 moves by
        // 9. An element at 3 overlaps A and stays.
        for (const Placed& p : placed)
            if (p.growth > 0 && p.element->top() + p.element->designHeight() <= element->top() + Epsilon)
                shift = std::max(shift, p.shift + p.growth);
        // Never negative: a text shorter than its design height pulls nothing up.
        const double growth = element->stretches() ? std::max(0.0, laid.height - element->designHeight()) : 0.0;
        placed.push_back({element, shift, growth});
        for (DrawnItem& item : laid.items) {
            item.rect.translate(0, shift);
            item.line.translate(0, shift);
        }
        drawn.emplace_back(element->stacking(), std::move(laid.items));
        bottom = std::max(bottom, element->top() + shift + laid.height);
        // For a band 20 high whose last element ended at 15 and moved by 7, `bottom` is 22 but the
        // height becomes 27, which keeps the 5 below it.
        moved = std::max(moved, shift + growth);
    }
    std::stable_sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [level, items] : drawn)
        out.items << items;
    // The band grows by as much as its elements moved down, keeping the room
    // left under them.
    out.height = std::max(bottom, height_ + moved);
    // Comes last because it needs the final height, and is prepended so that it lies behind every
    // other item.
    if (background_.isValid()) {
        DrawnItem back;
        back.kind = ItemKind::Rect;
        back.rect = QRectF(0, 0, context.bandWidth(), out.height);
        back.fill = background_;
        back.penWidth = 0;
        back.name = name_;
        out.items.prepend(back);
    }
    return out;
}

} // namespace skorv::report
