/*
 * Holds the thermal, radiative, display and electrical properties of a surface and moves them
 * between the record, the surface sheet and a text dump. Plain numbers go through the field table;
 * the colour is a separately owned object that the constructors, setFromRecord, getRecord and
 * equals treat by hand. Both constructors create that object, and the other methods rely on it
 * being there. getData fills the sheet, with the two display values turned into percent, and
 * setData takes edits back and leaves the former values in the old sheet.
 */
#include "model/attributes/PRJSurfaceP.h"

#include <ostream>

#include "datasets/attribute/SurfaceDataSet.h"
#include "model/attributes/SheetExchange.h"
#include "core/NearlyEqual.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

namespace {
// Red, green and blue are doubles at 104, 112 and 120, directly followed by the colour type at
// 128. The field table leaves this stretch out and resumes at 136.
constexpr std::size_t colourOffset = 104;
constexpr std::size_t colourTypeOffset = 128;
constexpr std::uint32_t thermalStatus = 1;
}  // namespace

// The electrical resistance is the one eight-byte entry, at 136 to 143, which is why its unit sits
// at 144. Units have no part in comparisons.
const Field<PRJSurfaceP> PRJSurfaceP::fields[] = {
    {60, Width::F32, Compare::Nearly, QAR_FIELD(PRJSurfaceP, roughnessHeight)},
    {64, Width::U32, Compare::None, QAR_FIELD(PRJSurfaceP, roughnessUnit)},
    {68, Width::F32, Compare::Nearly, QAR_FIELD(PRJSurfaceP, fluidResistance)},
    {72, Width::U32, Compare::None, QAR_FIELD(PRJSurfaceP, fluidResistanceUnit)},
    {76, Width::F32, Compare::Nearly, QAR_FIELD(PRJSurfaceP, solidResistance)},
    {80, Width::U32, Compare::None, QAR_FIELD(PRJSurfaceP, solidResistanceUnit)},
    {84, Width::F32, Compare::Nearly, QAR_FIELD(PRJSurfaceP, areaFactor)},
    {88, Width::F32, Compare::Nearly, QAR_FIELD(PRJSurfaceP, emissivity)},
    {92, Width::F32, Compare::Nearly, QAR_FIELD(PRJSurfaceP, displayAbsorptivity)},
    {96, Width::F32, Compare::Nearly, QAR_FIELD(PRJSurfaceP, displayReflectivity)},
    {100, Width::F32, Compare::Nearly, QAR_FIELD(PRJSurfaceP, solarReflectivity)},
    {136, Width::F64, Compare::Nearly, QAR_FIELD(PRJSurfaceP, electricalResistance)},
    {144, Width::U32, Compare::None, QAR_FIELD(PRJSurfaceP, electricalResistanceUnit)},
};

PRJSurfaceP::PRJSurfaceP(const Record& record) : PRJRecordAttribute(record) {
    attributefields::readFields(*this, fields, record);
    const std::uint32_t type = record.getUInt32(colourTypeOffset);
    // A record without a colour still gets a Colour object, with type -1 and zero components, and
    // its three stored doubles are ignored. Leaving the pointer null instead would break
    // getRecord, getData and dump, which dereference it unchecked.
    if (type == noColour)
        colour = std::make_unique<Colour>(-1, 0.0, 0.0, 0.0);
    else
        colour = std::make_unique<Colour>(static_cast<int>(type), record.getDouble(colourOffset),
                                          record.getDouble(colourOffset + 8), record.getDouble(colourOffset + 16));
    setStatus(thermalStatus);
}

// The colour is cloned, not shared, so editing one attribute's colour leaves its copies alone. The
// source must have a colour object, which both constructors see to.
PRJSurfaceP::PRJSurfaceP(const PRJSurfaceP& other)
    : PRJRecordAttribute(other),
      roughnessHeight(other.roughnessHeight),
      roughnessUnit(other.roughnessUnit),
      fluidResistance(other.fluidResistance),
      fluidResistanceUnit(other.fluidResistanceUnit),
      solidResistance(other.solidResistance),
      solidResistanceUnit(other.solidResistanceUnit),
      areaFactor(other.areaFactor),
      emissivity(other.emissivity),
      displayAbsorptivity(other.displayAbsorptivity),
      displayReflectivity(other.displayReflectivity),
      solarReflectivity(other.solarReflectivity),
      electricalResistance(other.electricalResistance),
      electricalResistanceUnit(other.electricalResistanceUnit),
      colour(std::make_unique<Colour>(*other.colour)) {
    setStatus(thermalStatus);
}

PRJSurfaceP::~PRJSurfaceP() = default;

// Updates the existing Colour in place. Unlike the constructor, it takes the three components from
// the record whatever the type word says. The status is not set again.
void PRJSurfaceP::setFromRecord(const Record& record) {
    attributefields::readFields(*this, fields, record);
    colour->setRGB(record.getDouble(colourOffset), record.getDouble(colourOffset + 8),
                   record.getDouble(colourOffset + 16));
    // The type word is read as the signed type, so "no colour" is a negative
    // type and leaves the type alone.
    colour->setType(record.getInt32(colourTypeOffset));
}

// The frame goes in first, then the table's fields, then the colour. The type is written as a
// signed word, so -1 ends up as 0xFFFFFFFF.
PRJSurfaceP::Record& PRJSurfaceP::getRecord(Record& record) const {
    writeFrame(record);
    attributefields::writeFields(*this, fields, record);
    record.setDouble(colourOffset, colour->getRed());
    record.setDouble(colourOffset + 8, colour->getGreen());
    record.setDouble(colourOffset + 16, colour->getBlue());
    record.setInt32(colourTypeOffset, colour->getType());
    return record;
}

bool PRJSurfaceP::equals(const PRJSurfaceP& other) const {
    if (this == &other) return true;
    if (!attributefields::equalFields(*this, other, fields)) return false;
    // Each attribute owns its own Colour, so for two different attributes the pointers can match
    // only if both are null; otherwise the colours are compared by content.
    return colour == other.colour || (colour && other.colour && *colour == *other.colour);
}

void PRJSurfaceP::getData(qardata::DataSet* dataSet) {
    if (auto* sheet = dynamic_cast<qardata::SurfaceDataSet*>(dataSet)) {
        sheet->getLengthUnit().initialise(roughnessUnit);
        sheet->getRoughness().initialise(roughnessHeight);
        sheet->getResistanceUnit().initialise(fluidResistanceUnit);
        sheet->getSurfaceFluidResistance().initialise(fluidResistance);
        sheet->getSurfaceSolidResistance().initialise(solidResistance);
        sheet->getEmissivity().initialise(emissivity);
        sheet->getAreaFactor().initialise(areaFactor);
        sheet->getSolarReflectivity().initialise(solarReflectivity);
        sheet->getElectricalResistanceUnit().initialise(electricalResistanceUnit);
        sheet->getElectricalResistance().initialise(electricalResistance);
        sheet->getColor().initialise(*colour);
        // Stored fractions become percentages, so a reflectivity of 0.25 shows as a shininess of
        // 25. Shininess stands for the display reflectivity and brightness for the display
        // absorptivity, and setData has to keep the same pairing.
        const double shininess = displayReflectivity * 100.0;
        const double brightness = displayAbsorptivity * 100.0;
        sheet->getShininess().setBoundedValue(nullptr, shininess, shininess, 1.0);
        sheet->getBrightness().setBoundedValue(nullptr, brightness, brightness, 1.0);
    }
    // Reached for other kinds of sheet as well, so the base class can fill in its own part.
    PRJProperty::getData(dataSet);
}

// Nothing of the surface is changed unless both sheets are surface sheets. Only values marked as
// modified in the new sheet are taken over.
void PRJSurfaceP::setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::SurfaceDataSet*>(newData);
    auto* o = dynamic_cast<qardata::SurfaceDataSet*>(oldData);
    if (n && o) {
        using sheetexchange::apply;
        apply(n->getRoughness(), o->getRoughness(), roughnessHeight);
        apply(n->getLengthUnit(), o->getLengthUnit(), roughnessUnit);
        apply(n->getSurfaceFluidResistance(), o->getSurfaceFluidResistance(), fluidResistance);
        apply(n->getSurfaceSolidResistance(), o->getSurfaceSolidResistance(), solidResistance);
        apply(n->getResistanceUnit(), o->getResistanceUnit(), fluidResistanceUnit);
        apply(n->getEmissivity(), o->getEmissivity(), emissivity);
        apply(n->getAreaFactor(), o->getAreaFactor(), areaFactor);
        apply(n->getSolarReflectivity(), o->getSolarReflectivity(), solarReflectivity);
        apply(n->getElectricalResistanceUnit(), o->getElectricalResistanceUnit(), electricalResistanceUnit);
        apply(n->getElectricalResistance(), o->getElectricalResistance(), electricalResistance);
        Colour edited;
        // The edited colour is received in a local object first, because the current one is still
        // needed for the old sheet. The assignment then changes the contents and keeps the owned
        // object.
        if (n->getColor().getModifiedValue(edited)) {
            o->getColor().setModifiedValue(*colour);
            *colour = edited;
        }
        // The sheet shows the two display values in percent.
        double percent = 0.0;
        // An edit from 25 to 40 percent gives the old sheet 25, computed from the stored 0.25, and
        // then stores 0.4 as a float. Swapping the two steps would put the new value into the old
        // sheet.
        if (n->getShininess().getModifiedValue(percent)) {
            o->getShininess().setModifiedValue(displayReflectivity * 100.0);
            displayReflectivity = attributefields::narrow(percent / 100.0);
        }
        // The same variable can be reused because it is read only after getModifiedValue has
        // reported an edit.
        if (n->getBrightness().getModifiedValue(percent)) {
            o->getBrightness().setModifiedValue(displayAbsorptivity * 100.0);
            displayAbsorptivity = attributefields::narrow(percent / 100.0);
        }
    }
    PRJProperty::setData(newData, oldData, change);
}

std::ostream& PRJSurfaceP::dump(std::ostream& out) {
    printHeader(out);
    // Precision and scientific notation are set on the caller's stream and are not put back in
    // this method.
    out.precision(6);
    out.setf(std::ios::scientific, std::ios::floatfield);
    printValue(out, 1, "RoughnessHeight", roughnessHeight, static_cast<int>(roughnessUnit));
    printValue(out, 1, "RSurfFluid", fluidResistance, static_cast<int>(fluidResistanceUnit));
    printValue(out, 1, "RSurfSolid", solidResistance, static_cast<int>(solidResistanceUnit));
    out << '\n';
    printLabelled(out, "AreaFactor", areaFactor);
    printLabelled(out, "Emissivity", emissivity);
    out << '\n';
    printLabelled(out, "Display-Absorptivity", displayAbsorptivity);
    printLabelled(out, "Display-Reflectivity", displayReflectivity);
    printLabelled(out, "Solar Reflectivity", solarReflectivity);
    printLabelled(out, "Electrical Resistance", electricalResistance);
    out << '\n';
    // The components are printed even when the attribute has no colour; if it was built from such
    // a record and not changed since, they are zeros.
    printLabelled(out, "Colour R", colour->getRed());
    printLabelled(out, "Colour G", colour->getGreen());
    printLabelled(out, "Colour B", colour->getBlue());
    return printRule(out);
}
