#include "smartparts/GOEnclosure.h"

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
