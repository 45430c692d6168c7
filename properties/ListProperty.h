#ifndef QARCORE_PROPERTIES_LISTPROPERTY_H
#define QARCORE_PROPERTIES_LISTPROPERTY_H

#include "core/qarserial.h"
#include "properties/NumericValue.h"
#include "properties/Property.h"

#include <string>
#include <vector>

class PRJEntity;

namespace qardata {

// Receives an item's data from accept; the host supplies it.
class ListItemVisitor {
public:
    virtual ~ListItemVisitor() = default;
    virtual void visitName(const std::string& name) = 0;
    virtual void visitValue(double value) = 0;
};

// One item of a list, with a number unique in the process (so the host can
// pick items by number) and a mark that picks it for removal.
class ListPropertyItem {
public:
    ListPropertyItem();
    ListPropertyItem(const ListPropertyItem&) = delete;
    ListPropertyItem& operator=(const ListPropertyItem&) = delete;
    virtual ~ListPropertyItem();
    virtual void accept(ListItemVisitor& visitor) = 0;

    unsigned getId() const { return id; }
    bool isMarked() const { return marked; }
    void setMarked(bool flag) { marked = flag; }
    // Uses up the next number as if an item had been made. Numbers start at
    // 1000; after the last 32-bit number they start at 1000 again rather
    // than at 0.
    static unsigned nextId();

private:
    unsigned id;
    bool marked = false;
};

// Names a model entity by the name and serial it had when listed.
class EntityListPropertyItem : public ListPropertyItem {
public:
    // A null entity gives an empty name and a null serial.
    explicit EntityListPropertyItem(const PRJEntity* entity);
    ~EntityListPropertyItem() override;
    // Hands the name to visitName.
    void accept(ListItemVisitor& visitor) override;
    const std::string& getName() const { return name; }
    qarserial& getSerial() { return serial; }

private:
    std::string name;
    qarserial serial{0, 0, 0, 0};
};

// One number with a unit (a save time of a transient run).
class DoubleListPropertyItem : public ListPropertyItem {
public:
    explicit DoubleListPropertyItem(UnitProxy* unit);
    ~DoubleListPropertyItem() override;
    // Hands the value as shown (0.0 while unset) to visitValue.
    void accept(ListItemVisitor& visitor) override;
    NumericValue<double>* getData() { return &value; }

private:
    NumericValue<double> value;
};

// A property whose value is an ordered list of owned items. It has no
// merge: a list shown for several objects becomes not valid.
class ListProperty : public Property {
public:
    ListProperty(const std::string& name, unsigned id);
    ListProperty(const ListProperty&) = delete;
    ListProperty& operator=(const ListProperty&) = delete;
    ~ListProperty() override;

    // A new, empty list of the same name and id.
    Property* clone() const override;
    bool merge(Property& other) override;

    // Takes ownership; a null item is not added.
    void addItem(ListPropertyItem* item);
    std::vector<ListPropertyItem*>& getItems() { return items; }
    const std::vector<ListPropertyItem*>& getItems() const { return items; }
    void clear();
    // Marks exactly the items whose numbers are given.
    void markItemsById(const std::vector<unsigned>& ids);
    // Releases the marked items; the others keep their order.
    void removeMarkedItems();
    void setListFlag(bool flag) { listFlag = flag; }
    bool getListFlag() const { return listFlag; }

private:
    bool listFlag = false;
    std::vector<ListPropertyItem*> items;
};

namespace detail {
namespace testing {
// Sets the number the next list item takes.
void setNextListItemId(unsigned next);
} // namespace testing
} // namespace detail

} // namespace qardata

#endif
