/*
 * Replaces the first snapshot and copies the carried words; the copy leaves snapshots, object and
 * sub-item index alone.
 */
#include "datasets/attribute/GeometryDataSet.h"

namespace qardata {

GeometryDataSet::GeometryDataSet() = default;

GeometryDataSet::~GeometryDataSet() = default;

void GeometryDataSet::storeGeometryState(const PRJTransfObj* model, int mode)
{
    if (!model)
        return;
    // Any non-zero mode counts as global.
    first = std::make_unique<GeometryState>(*model, mode != 0);
}

void GeometryDataSet::copyGeometryFields(const GeometryDataSet& other)
{
    if (&other == this)
        return;
    for (int i = 0; i < 4; ++i)
        carried[i] = other.carried[i];
}

} // namespace qardata
