#ifndef QARCORE_DATASETS_OBJECT_MONITORPOINTDATASET_H
#define QARCORE_DATASETS_OBJECT_MONITORPOINTDATASET_H

#include "datasets/object/LocationDataSet.h"

#include <cstdint>
#include <list>

class AttributeNotifierInterface;

namespace qardata {

// The sheet of a monitor point: the placement alone. It also carries a
// pointer-sized value and a list of pointer-sized entries for its users;
// neither is a property, and the library gives them no meaning. The sheet
// owns the numbers only: whatever they may name belongs to whoever put them
// there and is never freed through them.
class MonitorPointDataSet : public LocationDataSet {
public:
    using Entry = std::uintptr_t;

    explicit MonitorPointDataSet(AttributeNotifierInterface* notifier);
    ~MonitorPointDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    // A fresh sheet: zero value, empty list.
    DataSet* createNew() override;
    // A point, or an initial sub-domain, offers no find criteria of its own:
    // the common criteria of every object are all it has.
    static void getFindPropertyList(std::vector<Property*>& list);

    Entry getValue() const { return value; }
    void setValue(Entry v) { value = v; }
    std::list<Entry>& getEntries() { return entries; }
    const std::list<Entry>& getEntries() const { return entries; }

private:
    Entry value = 0;
    std::list<Entry> entries;
};

} // namespace qardata

#endif
