#include "grid/GridSpace.h"

#include "io/Messenger.h"

namespace {
int axisIndex(int axis) { return axis == 1 ? 0 : axis == 2 ? 1 : 2; }
}  // namespace

GridSpace::GridSpace() = default;

GridSpace::GridSpace(const QARBox<double>& box, PRJTransfObj* creatingObject, int state)
    : state_(state), box_(box), creatingObject_(creatingObject) {
    const CGVector min = box.getMin();
    const CGVector size = box.getSize();
    singleBox[0] = static_cast<float>(min.x);
    singleBox[1] = static_cast<float>(min.x + size.x);
    singleBox[2] = static_cast<float>(min.y);
    singleBox[3] = static_cast<float>(min.y + size.y);
    singleBox[4] = static_cast<float>(min.z);
    singleBox[5] = static_cast<float>(min.z + size.z);
}

GridSpace::~GridSpace() = default;

QARDoubleBox GridSpace::getLocalBox() const {
    return QARDoubleBox(box_);
}

void GridSpace::message(int group, int level, int number, const char* text) {
    Messenger().message(group, level, number, text);
}

int GridSpace::initLineSetRanges() {
    const CGVector min = box_.getMin();
    const CGVector size = box_.getSize();
    const double m[3] = {min.x, min.y, min.z};
    const double s[3] = {size.x, size.y, size.z};
    int result = 0;
    for (int i = 0; i < 3; ++i)
        result = lineSets_[i].setRange(static_cast<float>(m[i]), static_cast<float>(m[i] + s[i]));
    return result;
}

GridLineSet& GridSpace::lineSet(int axis) { return lineSets_[axisIndex(axis)]; }

const GridLineSet& GridSpace::lineSet(int axis) const { return lineSets_[axisIndex(axis)]; }
