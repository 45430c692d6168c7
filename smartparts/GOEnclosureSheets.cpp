/*
 * Carries values between the enclosure's record and two kinds of property sheet, its own and that
 * of a single wall. Filling initialises a sheet from the record. Applying takes only modified
 * values: the former value goes to the old sheet, the new one to the record, and the change record
 * is marked. The enclosure's own items are handled before the generic object's part in both
 * directions, and edits to them end in validate(); a wall's edits go through a copy of its wall
 * block.
 */
#include "smartparts/GOEnclosure.h"

#include <cmath>

#include "datasets/attribute/AttachmentDataSet.h"
#include "datasets/object/EnclosureDataSet.h"
#include "datasets/object/HoledCuboidDataSet.h"
#include "datasets/object/LocationDataSet.h"
#include "model/objects/DataChangeRecord.h"

namespace {

constexpr int radiationType = 8;
constexpr int exchangeType = 10;

// The two walls of an axis (1 to 3) in wall order.
int lowWall(int axis) { return 2 * axis - 2; }

} // namespace

// ---- The enclosure's own sheet ----

void GOEnclosure::hideLocationItems(qardata::LocationDataSet* sheet) {
    if (!sheet) return;
    sheet->collapse.setValid(false);
    for (unsigned axis = 0; axis < 3; ++axis)
        if (qardata::Property* size = sheet->size.getMember(axis)) size->setValid(false);
    sheet->getAttachments().invalidateFaceAttachments();
    sheet->getAttachments().invalidateSurfaceAttachment();
}

// Either sheet may be null. Unlike hideLocationItems, this leaves the collapse item, the sizes and
// the surface attachment as they are.
void GOEnclosure::hideFaceAttachments(qardata::LocationDataSet* newSheet, qardata::LocationDataSet* oldSheet) {
    for (qardata::LocationDataSet* sheet : {newSheet, oldSheet})
        if (sheet) sheet->getAttachments().invalidateFaceAttachments();
}

void GOEnclosure::fillEnclosureSheet(qardata::DataSet* dataSet) const {
    // Any other sheet ends here untouched, so getData can pass every location sheet without
    // testing for an enclosure sheet itself.
    auto* sheet = dynamic_cast<qardata::EnclosureDataSet*>(dataSet);
    if (!sheet) return;
    sheet->sizeLengthUnit.initialise(lengthUnit());
    for (unsigned i = 0; i < 3; ++i)
        if (qardata::NumericValue<double>* size = sheet->constructionSize.getMember(i))
            size->initialise(sizeAlong(static_cast<int>(i) + 1));
    sheet->wallThickness.initialise(thickness());
    sheet->sizeDefinition.modelInitialiseValue(externalSizes() ? 1 : 0);
    sheet->initialiseModelingLevel(enclosureThin() ? 1 : 0);
    if (!externalSizes()) {
        sheet->clearSizeLimits();
        return;
    }
    // The bounds the checks will hold the entry to: each size must exceed
    // its present walls, and the walls of an axis must share its size.
    double minimum[3] = {0.0, 0.0, 0.0};
    // Zero stands for no limit found yet, and is what the sheet gets when no axis has a present
    // wall.
    double tMax = 0.0;
    for (int axis = 1; axis <= 3; ++axis) {
        int present = 0;
        for (int i = lowWall(axis); i <= lowWall(axis) + 1; ++i)
            if (getWallBlock(i).present != 0) ++present;
        minimum[axis - 1] = wallSum(axis, true);
        // The smallest share wins. With size 0.4 and two walls the share is 0.2; a second axis of
        // 0.3 with one wall gives 0.3 and changes nothing; a third without walls gives 0 and is
        // skipped, so tMax stays 0.2.
        const double ratio = present ? sizeAlong(axis) / present : 0.0;
        if (ratio != 0.0 && (tMax == 0.0 || ratio < tMax)) tMax = ratio;
    }
    sheet->setSizeLimits(minimum[0], minimum[1], minimum[2], tMax);
}

void GOEnclosure::getData(qardata::DataSet* dataSet) {
    if (auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet)) {
        hideLocationItems(location);
        fillEnclosureSheet(dataSet);
    }
    GOGenericObject::getData(dataSet);
}

void GOEnclosure::applyEnclosureSheet(qardata::DataSet* newSet, qardata::DataSet* oldSet,
                                      qardata::DataChangeRecord& record) {
    auto* next = dynamic_cast<qardata::EnclosureDataSet*>(newSet);
    auto* old = dynamic_cast<qardata::EnclosureDataSet*>(oldSet);
    if (!next || !old) return;
    // Comes before the record is touched, so that the old sheet is given the state before these
    // edits.
    if (next->getGeometryState()) old->storeGeometryState(this, 0);
    unsigned unit = 0;
    if (next->sizeLengthUnit.getModifiedValue(unit)) {
        old->sizeLengthUnit.setModifiedValue(lengthUnit());
        record_.setUInt32(GOEnclosureRecord::LengthUnit, unit);
        record.setValuesChanged();
    }
    // A number that is not finite sizes nothing: it is not taken.
    auto takeLength = [&](qardata::NumericValue<double>* now, qardata::NumericValue<double>* before,
                          std::size_t offset) {
        double value = 0.0;
        if (!now || !now->getModifiedValue(value) || !std::isfinite(value)) return;
        // Must come before the write below, or the old sheet would be given the new value.
        if (before) before->setModifiedValue(record_.getDouble(offset));
        record_.setDouble(offset, value);
        record.setModelChanged();
    };
    for (unsigned i = 0; i < 3; ++i)
        takeLength(next->constructionSize.getMember(i), old->constructionSize.getMember(i),
                   GOEnclosureRecord::SizeX + 8 * i);
    takeLength(&next->wallThickness, &old->wallThickness, GOEnclosureRecord::Thickness);
    int definition = 0;
    if (next->sizeDefinition.modelGetModifiedValue(&definition)) {
        old->sizeDefinition.modelSetValue(externalSizes() ? 1 : 0);
        record_.setUInt32(GOEnclosureRecord::SizeDefinition, definition != 0 ? 1 : 0);
        record.setModelChanged();
    }
    int level = 0;
    if (next->modelingLevel.modelGetModifiedValue(&level)) {
        old->modelingLevel.modelSetValue(enclosureThin() ? 1 : 0);
        // The enclosure knows thick and thin only: "as the enclosure" on the
        // enclosure itself means thick.
        record_.setUInt32(GOEnclosureRecord::ModelingLevel, level == 1 ? 1 : 0);
        record.setModelChanged();
    }
    // Checked once, after all fields are in, so that sizes, thickness and definition entered
    // together are judged as one set. It runs even when nothing was modified.
    validate();
}

void GOEnclosure::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) {
    auto* next = dynamic_cast<qardata::LocationDataSet*>(newSet);
    auto* old = dynamic_cast<qardata::LocationDataSet*>(oldSet);
    // Values are taken only when both sheets are enclosure sheets; two other location sheets just
    // have their face attachments hidden. The generic part gets the sheets in every case.
    if (dynamic_cast<qardata::EnclosureDataSet*>(newSet) && dynamic_cast<qardata::EnclosureDataSet*>(oldSet)) {
        hideFaceAttachments(next, old);
        applyEnclosureSheet(newSet, oldSet, record);
    } else if (next && old) {
        hideFaceAttachments(next, old);
    }
    GOGenericObject::setData(newSet, oldSet, record);
}

// ---- A wall's sheet ----

void GOEnclosure::fillWallData(const GOBlockWithHoles* wall, qardata::HoledCuboidDataSet& sheet) const {
    const int index = indexOfWall(wall);
    // A block that is not one of this enclosure's walls has a negative index; its sheet stays as
    // it came.
    if (index < 0) return;
    const EnclosureWallRecord w = getWallBlock(index);
    sheet.sideExists.initialise(w.present != 0);
    sheet.wallThickness.initialise(w.thickness);
    // Codes and indices are the same three; a level outside them shows as
    // thin.
    sheet.modelingLevel.modelInitialiseValue(static_cast<int>(w.level <= 2 ? w.level : 1));
    sheet.sizeLengthUnit.initialise(lengthUnit());
    sheet.setSubItemIndex(index);
    sheet.updateWallPropertyStates(countPrimitives() > 1);
}

void GOEnclosure::applyWallData(const GOBlockWithHoles* wall, qardata::HoledCuboidDataSet& next,
                                qardata::HoledCuboidDataSet& old, qardata::DataChangeRecord& change) {
    const int index = indexOfWall(wall);
    if (index >= 0) {
        // A copy: the edits below reach the record only through setWallBlock.
        EnclosureWallRecord w = getWallBlock(index);
        unsigned unit = 0;
        // The unit belongs to the whole enclosure, so it goes straight into the record and not
        // through the wall's copy.
        if (next.sizeLengthUnit.getModifiedValue(unit)) {
            old.sizeLengthUnit.setModifiedValue(lengthUnit());
            record_.setUInt32(GOEnclosureRecord::LengthUnit, unit);
            change.setValuesChanged();
        }
        bool exists = false;
        if (next.sideExists.getModifiedValue(exists)) {
            old.sideExists.setModifiedValue(w.present != 0);
            w.present = exists ? 1 : 0;
            change.setModelChanged();
            change.setPresenceChanged();
            change.setVisibilityChanged();
        }
        double thickness = 0.0;
        if (next.wallThickness.getModifiedValue(thickness) && std::isfinite(thickness)) {
            old.wallThickness.setModifiedValue(w.thickness);
            w.thickness = thickness;
            change.setModelChanged();
        }
        int level = 0;
        if (next.modelingLevel.modelGetModifiedValue(&level)) {
            // Folded as in fillWallData, so that the old sheet holds what was shown: a stored
            // level of 7 gives 1.
            old.modelingLevel.modelSetValue(static_cast<int>(w.level <= 2 ? w.level : 1));
            w.level = static_cast<std::uint32_t>(level);
            change.setModelChanged();
        }
        setWallBlock(index, w);
    }
    // Outside the index test on purpose of the flag alone: a model change marked by the caller
    // beforehand also clears the expanded state. A change of unit by itself does not.
    if (change.isModelChanged()) setExpanded(0);
}

// ---- Attachments ----

void GOEnclosure::getFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& property) const {
    getAttachmentProperty(kind, property);
    // Radiation and surface exchange given at all faces are shown, and kept,
    // as one for the whole enclosure.
    if (kind == radiationType || kind == exchangeType)
        const_cast<GOEnclosure*>(this)->setAttachmentAllFaces(kind, property);
}

bool GOEnclosure::setFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& newProperty,
                                            qardata::AttachmentPropertyGroup& oldProperty) {
    return setAttachmentProperty(kind, newProperty, oldProperty);
}
