#include "smartparts/GOEnclosure.h"

#include "datasets/object/HoledCuboidDataSet.h"
#include "model/objects/DataChangeRecord.h"
#include "smartparts/GOBlockWithHoles.h"

namespace {
const char* const panelNames[GOEnclosure::panelCount] = {"XLow", "XHigh", "YLow", "YHigh", "ZLow", "ZHigh"};
} // namespace

const RecordPartRow GOEnclosure::row{typeCode, 800, 0, {}, {}, 0};

GOEnclosure::GOEnclosure(const PRJTransfObjRecord& geometry, const KindRecord& record)
    : GORecordPartOf(row, geometry, record, {}) {
    for (int i = 0; i < panelCount; ++i) {
        panels_[static_cast<std::size_t>(i)] = std::make_unique<GOBlockWithHoles>();
        panels_[static_cast<std::size_t>(i)]->setName(panelNames[i]);
    }
    adoptPanels();
}

GOEnclosure::GOEnclosure(const GOEnclosure& other) : GORecordPartOf(other) {
    for (std::size_t i = 0; i < panels_.size(); ++i)
        panels_[i].reset(static_cast<GOBlockWithHoles*>(other.panels_[i]->clone()));
    adoptPanels();
}

GOEnclosure::~GOEnclosure() = default;

void GOEnclosure::adoptPanels() {
    int position = 1;
    for (auto& panel : panels_) {
        panel->setParent(this);
        panel->setPositionInParent(position++);
        panel->setParentTransform(getCumulativeTransform());
    }
}

bool GOEnclosure::setFromRecord(const KindRecord& record) { return GORecordPart::setFromRecord(record, {}); }

GOBlockWithHoles* GOEnclosure::getPanel(int index) const {
    return index >= 0 && index < panelCount ? panels_[static_cast<std::size_t>(index)].get() : nullptr;
}

int GOEnclosure::wallIndex(const GOBlockWithHoles* wall) const {
    for (int i = 0; i < panelCount; ++i)
        if (wall && panels_[static_cast<std::size_t>(i)].get() == wall) return i;
    return -1;
}

namespace {
// A level outside the three is shown as a thin wall.
unsigned levelIndex(std::uint32_t level) { return level <= 2 ? level : 1; }
}  // namespace

void GOEnclosure::fillWallData(const GOBlockWithHoles* wall, qardata::HoledCuboidDataSet& sheet) const {
    const int index = wallIndex(wall);
    if (index < 0) return;
    const KindRecord& record = getKindRecord();
    const std::size_t at = wallsOffset + wallSize * static_cast<std::size_t>(index);
    sheet.sideExists.initialise(record.getUInt32(at + WallPresent) != 0);
    sheet.wallThickness.initialise(record.getDouble(at + WallThickness));
    sheet.modelingLevel.initialise(levelIndex(record.getUInt32(at + WallLevel)));
    sheet.sizeLengthUnit.initialise(record.getUInt32(unitOffset));
    int present = 0;
    for (int i = 0; i < panelCount; ++i)
        if (record.getUInt32(wallsOffset + wallSize * static_cast<std::size_t>(i) + WallPresent) != 0) ++present;
    sheet.updateWallPropertyStates(present > 1);
}

void GOEnclosure::applyWallData(const GOBlockWithHoles* wall, qardata::HoledCuboidDataSet& next,
                                qardata::HoledCuboidDataSet& old, qardata::DataChangeRecord& change) {
    const int index = wallIndex(wall);
    if (index >= 0) {
        KindRecord record = getKindRecord();
        const std::size_t at = wallsOffset + wallSize * static_cast<std::size_t>(index);
        unsigned unit = 0;
        if (next.sizeLengthUnit.getModifiedValue(unit)) {
            old.sizeLengthUnit.setModifiedValue(record.getUInt32(unitOffset));
            record.setUInt32(unitOffset, unit);
            change.setValuesChanged();
        }
        bool exists = false;
        if (next.sideExists.getModifiedValue(exists)) {
            old.sideExists.setModifiedValue(record.getUInt32(at + WallPresent) != 0);
            record.setUInt32(at + WallPresent, exists ? 1 : 0);
            change.setModelChanged();
            change.setPresenceChanged();
            change.setDisplayChanged();
            change.setVisibilityChanged();
        }
        double thickness = 0.0;
        if (next.wallThickness.getModifiedValue(thickness)) {
            old.wallThickness.setModifiedValue(record.getDouble(at + WallThickness));
            record.setDouble(at + WallThickness, thickness);
            change.setModelChanged();
        }
        unsigned level = 0;
        if (next.modelingLevel.getModifiedValue(level)) {
            old.modelingLevel.setModifiedValue(levelIndex(record.getUInt32(at + WallLevel)));
            record.setUInt32(at + WallLevel, level);
            change.setModelChanged();
        }
        const std::uint32_t expanded = isExpanded();
        GORecordPart::setFromRecord(record, {});
        setExpanded(expanded);
    }
    if (change.isModelChanged()) setExpanded(0);
}
