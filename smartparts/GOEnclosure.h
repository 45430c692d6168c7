#ifndef QARCORE_SMARTPARTS_GOENCLOSURE_H
#define QARCORE_SMARTPARTS_GOENCLOSURE_H

#include <array>
#include <memory>

#include "smartparts/GORecordPart.h"

class GOBlockWithHoles;

// An enclosure: a box of six side panels, each a block with holes, held in
// the fixed order low x, high x, low y, high y, low z, high z. The panels
// belong to the enclosure; holes cut into a side are that panel's members.
class GOEnclosure : public GORecordPartOf<GOEnclosure> {
public:
    static constexpr int typeCode = 26;
    static constexpr int panelCount = 6;

    GOEnclosure(const PRJTransfObjRecord& geometry, const KindRecord& record);
    // The panels are cloned with everything in them (fresh serials).
    GOEnclosure(const GOEnclosure& other);
    ~GOEnclosure() override;

    bool setFromRecord(const KindRecord& record);
    // The panel of the index 0 to 5, or null.
    GOBlockWithHoles* getPanel(int index) const;

    static const RecordPartRow row;

private:
    void adoptPanels();

    std::array<std::unique_ptr<GOBlockWithHoles>, panelCount> panels_;
};

#endif
