/*
 * Keeps an ordered list of heap-allocated items that the list owns and deletes. Items take their
 * numbers from one counter shared by the whole process, so a number picks an item whichever list
 * holds it. Removal takes two steps: markItemsById sets the marks, then removeMarkedItems deletes
 * what is marked. Reading goes through accept, which passes an item's data to a visitor.
 */
#include "properties/ListProperty.h"

#include <algorithm>
#include <limits>

namespace qardata {

namespace {

constexpr unsigned kListType = 26;
constexpr unsigned kFirstListItemId = 1000;

unsigned gNextListItemId = kFirstListItemId;

} // namespace

unsigned ListPropertyItem::nextId() {
    const unsigned id = gNextListItemId;
    // Numbers below the first are never handed out, so a wrapped counter
    // cannot produce 0 or the numbers below 1000.
    gNextListItemId = id == std::numeric_limits<unsigned>::max() ? kFirstListItemId : id + 1;
    return id;
}

ListPropertyItem::ListPropertyItem() : id(nextId()) {}

ListPropertyItem::~ListPropertyItem() = default;

EntityListPropertyItem::~EntityListPropertyItem() = default;

void EntityListPropertyItem::accept(ListItemVisitor& visitor) { visitor.visitName(name); }

DoubleListPropertyItem::DoubleListPropertyItem(UnitProxy* unit)
    : value("UNSEENSTRING", 4, 0, 0.0, unit) {
    // The bounds are compared as stored.
    value.getLimits().unit = nullptr;
}

DoubleListPropertyItem::~DoubleListPropertyItem() = default;

void DoubleListPropertyItem::accept(ListItemVisitor& visitor) {
    // getValue leaves its argument untouched when there is no value to give, so this start value
    // is what the visitor then gets.
    double shown = 0.0;
    value.getValue(shown);
    visitor.visitValue(shown);
}

ListProperty::ListProperty(const std::string& name_, unsigned id_)
    : Property(name_, kListType, id_) {}

ListProperty::~ListProperty() { clear(); }

Property* ListProperty::clone() const { return new ListProperty(name, id); }

bool ListProperty::merge(Property&) {
    setValid(false);
    return false;
}

void ListProperty::addItem(ListPropertyItem* item) {
    if (item != nullptr)
        items.push_back(item);
}

void ListProperty::clear() {
    for (ListPropertyItem* item : items)
        delete item;
    items.clear();
}

// Overwrites earlier marks as well: an item whose number is not in ids is unmarked, so an empty
// ids clears the marks of the whole list.
void ListProperty::markItemsById(const std::vector<unsigned>& ids) {
    for (ListPropertyItem* item : items)
        item->setMarked(std::find(ids.begin(), ids.end(), item->getId()) != ids.end());
}

void ListProperty::removeMarkedItems() {
    std::vector<ListPropertyItem*> kept;
    // Reserving for the full list first means push_back cannot reallocate, and so cannot throw,
    // once items have been deleted.
    kept.reserve(items.size());
    for (ListPropertyItem* item : items) {
        if (item->isMarked())
            delete item;
        else
            kept.push_back(item);
    }
    items.swap(kept);
}

namespace detail {
namespace testing {
void setNextListItemId(unsigned next) { gNextListItemId = next; }
} // namespace testing
} // namespace detail

} // namespace qardata
