#ifndef QARCORE_DATASETS_ATTRIBUTE_GEOMETRYDATASET_H
#define QARCORE_DATASETS_ATTRIBUTE_GEOMETRYDATASET_H

#include "datasets/attribute/GeometryState.h"
#include "properties/DataSet.h"

#include <cstdint>
#include <memory>

class PRJTransfObj;

namespace qardata {

// The layer between the data-set base and every object sheet. It keeps the
// model object the sheet belongs to and up to two snapshots of an object's
// geometry, which the objects' set-data operations take and read when they
// apply a changed placement.
class GeometryDataSet : public DataSet {
public:
    GeometryDataSet();
    ~GeometryDataSet() override;

    // Replaces the first snapshot by one taken from the object now; a null
    // object keeps the old one.
    void storeGeometryState(const PRJTransfObj* object, int mode);
    const GeometryState* getGeometryState() const { return first.get(); }

    PRJTransfObj* getObject() const { return object; }
    void setObject(PRJTransfObj* model) { object = model; }

    // Takes the four carried words of another geometry sheet.
    void copyGeometryFields(const GeometryDataSet& other);

    // Which of an object's like parts the sheet shows (a wall of an
    // enclosure, for one); -1 for the object itself.
    int getSubItemIndex() const { return subItemIndex; }
    void setSubItemIndex(int index) { subItemIndex = index; }

private:
    PRJTransfObj* object = nullptr;
    std::unique_ptr<GeometryState> first;
    std::unique_ptr<GeometryState> second;
    // Carried for the host; nothing in the library reads them.
    std::uint32_t carried[4] = {0, 0, 0, 0};
    int subItemIndex = -1;
};

} // namespace qardata

#endif
