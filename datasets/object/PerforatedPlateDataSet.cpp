/*
 * Keeps the sheet of a perforated plate consistent while its values change. The numeric properties
 * come from one table and are reached through references; the choices and switches are registered
 * beside them. updateDependentProperties reads the stored values, derives limits and permitted
 * choices from the geometry of plate, pitch and hole, and then enables the inputs that the chosen
 * model uses. Lengths that are not positive and finite drop out of these calculations. Search
 * criteria are created separately and do not depend on a sheet.
 */
#include "datasets/object/PerforatedPlateDataSet.h"

#include "properties/PropertySheet.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace qardata {

namespace {
// Position of the length proxy in the proxy list that the constructor passes along with the table.
constexpr unsigned length = 0;

// Indexes into valueRows, so both must keep the same order: PitchX is 4, and row 4 is "pitchX0". A
// new row needs its enumerator at the same place.
enum Position {
    SizeX, SizeY, SideLength, Diameter, PitchX, PitchY, DefinedRatio, CalculatedRatio, LossCoefficient,
    LengthScale, ACoefficient, BCoefficient, Index
};

constexpr rows::NumericRow valueRows[] = {
    {"sizeXPerf", 143, 0.1, length, rows::exclusive(0.0), rows::none},
    {"sizeYPerf", 144, 0.1, length, rows::exclusive(0.0), rows::none},
    {"sideLength", 148, 0.005, length, rows::exclusive(0.0), rows::exclusive(0.01)},
    {"diameter", 149, 0.005, length, rows::exclusive(0.0), rows::exclusive(0.01)},
    {"pitchX0", 153, 0.001, length, rows::inclusive(0.0025), rows::exclusive(0.1)},
    {"pitchY0", 154, 0.001, length, rows::inclusive(0.0025), rows::exclusive(0.1)},
    {"definedFreeAreaRatio", 155, 1.0, rows::noUnit, rows::inclusive(0.0), rows::inclusive(1.0)},
    {"freeAreaRatioCalculated", 156, 1.0, rows::noUnit, rows::inclusive(0.0), rows::inclusive(1.0)},
    {"lossCoefficient", 158, 0.0, rows::noUnit, rows::inclusive(0.0), rows::none},
    {"lengthScale", 159, 0.0, length, rows::inclusive(0.0), rows::none},
    {"aCoefficient", 160, 0.0, rows::noUnit, rows::inclusive(0.0), rows::none},
    {"bCoefficient", 161, 0.0, rows::noUnit, rows::inclusive(0.0), rows::none},
    {"index", 162, 0.0, rows::noUnit, rows::inclusive(0.0), rows::none},
};

// Search criteria, with the values they start at.
struct Criterion {
    const char* key;
    unsigned id;
    double initial;
    int unit;
};

constexpr unsigned boolType = 2;
// These ids fill the gaps that valueRows leaves between 143 and 162, and all of them lie above
// LocationDataSet's last id, 142. A new property must avoid both sets.
constexpr unsigned lengthUnitId = 145;
constexpr unsigned resistanceModelId = 146;
constexpr unsigned holeTypeId = 147;
constexpr unsigned straightenFlowId = 150;
constexpr unsigned sideId = 151;
constexpr unsigned coverageId = 152;
constexpr unsigned lossBasisId = 157;

// The area of a hole of unit size, by hole type: a square of unit side, a
// circle of unit diameter, a regular hexagon of unit side.
constexpr double squareFactor = 1.0;
// Pi / 4; the hexagon's factor below is 3 * sqrt(3) / 2.
constexpr double roundFactor = 0.7853981633974483;
constexpr double hexagonFactor = 2.598076211353316;

// Hole-type selectors: every shape, no hexagon, round only.
constexpr unsigned everyShape = 0;
constexpr unsigned noHexagon = 1;
constexpr unsigned roundOnly = 2;

// Compared directly with the number that holeType stores, so the values must not be rearranged.
enum HoleType : unsigned { Square = 0, Round = 1, Hexagonal = 2 };

// Sizes and pitches come from the model and the user; only positive finite
// lengths give a bound. Any other value leaves out the terms it enters, so
// no bound becomes infinite or not a number.
bool usable(double v) { return std::isfinite(v) && v > 0.0; }

// The smallest (or, with larger set, the largest) of the usable
// candidates; false when none is.
bool extreme(std::initializer_list<double> candidates, double& out, bool larger)
{
    // Until a usable candidate is found, out is left untouched. For the smallest of 0.02, 0 and
    // 0.015, the first is taken, the zero is skipped and 0.015 replaces 0.02.
    bool found = false;
    for (double c : candidates)
        if (usable(c) && (!found || (larger ? c > out : c < out))) {
            out = c;
            found = true;
        }
    return found;
}
bool smallest(std::initializer_list<double> candidates, double& out) { return extreme(candidates, out, false); }
bool largest(std::initializer_list<double> candidates, double& out) { return extreme(candidates, out, true); }

// a > b for usable lengths only.
bool exceeds(double a, double b) { return usable(a) && usable(b) && a > b; }

// a / b, or not a number when either is no usable length.
double ratio(double a, double b) { return usable(a) && usable(b) ? a / b : NAN; }

void setEnabled(std::initializer_list<Property*> properties, bool enabled)
{
    for (Property* p : properties)
        p->setEnabled(enabled);
}
} // namespace

// The named references are bound to entries held by values, so the table has to be built before
// them and its entries must stay in place for the life of the sheet.
PerforatedPlateDataSet::PerforatedPlateDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), constructionLengthUnit("constructionLengthUnit", 0),
      lengthProxy(&constructionLengthUnit), values(*this, valueRows, {&lengthProxy}), sizeXPerf(*values.at(SizeX)),
      sizeYPerf(*values.at(SizeY)), resistanceModel(resistanceModelId), holeType(holeTypeId),
      sideLength(*values.at(SideLength)), diameter(*values.at(Diameter)),
      straightenFlow("straightenFlow", boolType, straightenFlowId, false), straighteningSide("", sideId),
      coverage(coverageId), pitchX0(*values.at(PitchX)), pitchY0(*values.at(PitchY)),
      plateSpecification("plateSpecification"), definedFreeAreaRatio(*values.at(DefinedRatio)),
      freeAreaRatioCalculated(*values.at(CalculatedRatio)), lossCoefficientsBasedOn(lossBasisId),
      lossCoefficient(*values.at(LossCoefficient)), lengthScale(*values.at(LengthScale)),
      aCoefficient(*values.at(ACoefficient)), bCoefficient(*values.at(BCoefficient)), index(*values.at(Index)),
      construction("constructionData", "PerforatedPlate", 1)
{
    addProperty(lengthUnitId, &constructionLengthUnit);
    // Both separators carry id 0: the map keeps the first, the heading of
    // the plate's definition.
    for (Property* p : {static_cast<Property*>(&resistanceModel), static_cast<Property*>(&holeType),
                        static_cast<Property*>(&straightenFlow), static_cast<Property*>(&straighteningSide),
                        static_cast<Property*>(&coverage), static_cast<Property*>(&plateSpecification),
                        static_cast<Property*>(&patternSeparator), static_cast<Property*>(&lossCoefficientsBasedOn)})
        insertProperty(p);
    // With this in place, the group attachment branches of LocationDataSet take effect for a plate
    // when it is filled, merged or reset.
    createGroupAttachmentDataSet();
}

PerforatedPlateDataSet::~PerforatedPlateDataSet() { construction.clearMembers(); }

void PerforatedPlateDataSet::fillPropertySheet(PropertySheet* sheet)
{
    construction.clearMembers();
    // Added before the base class adds its groups, so the plate's own data comes ahead of the
    // location group.
    if (sheet)
        sheet->addGroup(&construction);
    rows::appendValid(construction,
                      {&sizeXPerf, &sizeYPerf, &plateSpecification, &resistanceModel, &lossCoefficientsBasedOn,
                       &coverage, &definedFreeAreaRatio, &freeAreaRatioCalculated, &lossCoefficient, &lengthScale,
                       &aCoefficient, &bCoefficient, &index, &holeType, &sideLength, &diameter, &pitchX0, &pitchY0,
                       &patternSeparator, &straightenFlow, &straighteningSide});
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* PerforatedPlateDataSet::createNew() { return new PerforatedPlateDataSet(attachments.getAttributeNotifier()); }

// Limits and choices are settled first, then the enabled states are derived from the model,
// coverage and hole type. The results reflect the values stored at the time of the call.
void PerforatedPlateDataSet::updateDependentProperties()
{
    updateLimitsAndChoices();
    updateEnabledStates();
}

void PerforatedPlateDataSet::updateLimitsAndChoices()
{
    const double s = sideLength.getStoredValue();
    const double px = pitchX0.getStoredValue();
    const double py = pitchY0.getStoredValue();
    const double x = sizeXPerf.getStoredValue();
    const double y = sizeYPerf.getStoredValue();
    if (resistanceModel.isValid()) {
        const bool automatic = resistanceModel.isAutomatic();
        if (coverage.isValid()) {
            // A calculated coverage needs the plate to hold one hole and one
            // pitch.
            double minX = 0.0;
            double minY = 0.0;
            // With a pitch of 0.02 and a side of 0.005, the plate must measure at least 0.02 in
            // that direction. If either direction has no usable length, both minimums return to
            // zero.
            if (automatic && coverage.isCalculate() && largest({px, s}, minX) && largest({py, s}, minY)) {
                sizeXPerf.setMinimum(minX, 2, "");
                sizeYPerf.setMinimum(minY, 2, "");
            } else {
                sizeXPerf.setMinimum(0.0, 1, "");
                sizeYPerf.setMinimum(0.0, 1, "");
            }
        }
        // A pitch of 0.2 on a plate of 0.1 is oversize. An unusable length never makes the pattern
        // oversize, since exceeds is false for it.
        const bool oversize = exceeds(s, x) || exceeds(px, x) || exceeds(s, y) || exceeds(py, y);
        // An automatic model and a calculated coverage exclude each other
        // while the pattern exceeds the plate: the one chosen disables the
        // other.
        if (automatic) {
            if (coverage.isValid())
                coverage.setVariant(oversize);
            // The restriction now rests on the coverage, so the one on the model is lifted.
            // Otherwise an earlier call made under another model could leave it behind.
            resistanceModel.setVariant(false);
        } else {
            resistanceModel.setVariant(oversize && coverage.isCalculate());
        }
    }
    // Both steps run even when the resistance model is not valid.
    updatePatternLimits();
    updateHoleTypeChoices();
}

void PerforatedPlateDataSet::updatePatternLimits()
{
    const double s = sideLength.getStoredValue();
    const double px = pitchX0.getStoredValue();
    const double py = pitchY0.getStoredValue();
    const double x = sizeXPerf.getStoredValue();
    const double y = sizeYPerf.getStoredValue();
    // A value other than round or hexagonal is treated as square.
    const double f = holeType.modelGetValue() == Round ? roundFactor
                     : holeType.modelGetValue() == Hexagonal ? hexagonFactor
                                                              : squareFactor;

    // A hole must fit its pitch in both directions and in area, and the
    // plate.
    double largestHole = 0.0;
    // The area condition f * h * h <= px * py gives h <= sqrt(px * py / f). For a hexagon with
    // both pitches 0.01 this is about 0.0062, tighter than the pitch; for a round hole it is about
    // 0.0113, so the pitch of 0.01 decides. An unusable product yields not a number, which
    // smallest skips.
    const bool holeBound = smallest({px, py, std::sqrt(ratio(px * py, f)), x, y}, largestHole);
    // Side and diameter get the same bounds whichever shape is chosen. When no length is usable,
    // the previous maximum stays.
    for (NumericValue<double>* hole : {&sideLength, &diameter}) {
        hole->setMinimum(0.0, 1, "");
        if (holeBound)
            hole->setMaximum(largestHole, 2, "");
    }

    // A pitch must hold a hole, in length and in area, and lie on the plate.
    struct Pitch {
        NumericValue<double>& pitch;
        // The pitch in the other direction, which together with this one spans the area available
        // to a hole.
        double across;
        double plate;
        const char* tooLong;
    };
    for (const Pitch& p : {Pitch{pitchX0, py, x, "pitchXPlateDimension"}, Pitch{pitchY0, px, y, "pitchYPlateDimension"}}) {
        double lower = 0.0;
        // The area condition solved for this pitch: f * s * s / across. A hexagon of side 0.005
        // with 0.01 across needs about 0.0065, more than its side. If across is unusable, the side
        // alone is the bound.
        const bool lowerBound = largest({s, f * s * ratio(s, p.across)}, lower);
        // When the lower bound exceeds the plate, no pitch can satisfy both limits, so both carry
        // the same message key. A hole of 0.2 on a plate of 0.1 is such a case.
        const char* key = lowerBound && exceeds(lower, p.plate) ? p.tooLong : "";
        NumericLimits<double>& limits = p.pitch.getLimits();
        // Without a usable length the numeric limit stays as it was, but its message is still
        // replaced, so a key from an earlier call does not linger.
        if (lowerBound)
            p.pitch.setMinimum(lower, 2, key);
        else
            limits.minimumMessage = key;
        if (usable(p.plate))
            p.pitch.setMaximum(p.plate, 2, key);
        else
            limits.maximumMessage = key;
    }
}

void PerforatedPlateDataSet::updateHoleTypeChoices()
{
    const double s = sideLength.getStoredValue();
    // Multiplied by a shape's factor, this is the share of the pitch area that one hole takes;
    // above 1 the shape does not fit. A side of 0.007 with pitches of 0.01 gives 0.49, and 2.598 *
    // 0.49 is about 1.27, which rules out the hexagon but not the square.
    const double cover = ratio(s, pitchX0.getStoredValue()) * ratio(s, pitchY0.getStoredValue());
    // One unusable length is enough to end here, with the choices left as they were.
    if (std::isnan(cover))
        return;
    switch (holeType.getStoredValue()) {
    case Round:
        // The square's factor is 1, so cover alone tests it. At 1.21 only round remains; at 0.49
        // just the hexagon is withdrawn.
        holeType.setVariant(cover > 1.0 ? roundOnly : hexagonFactor * cover > 1.0 ? noHexagon : everyShape);
        break;
    // The current shape is never withdrawn, so a chosen square is not tested against its own area.
    case Square:
        holeType.setVariant(hexagonFactor * cover > 1.0 ? noHexagon : everyShape);
        break;
    case Hexagonal:
        // The hexagon has the largest factor of the three, so no other shape needs more area for
        // the same length.
        holeType.setVariant(everyShape);
        break;
    default:
        break;
    }
}

void PerforatedPlateDataSet::updateEnabledStates()
{
    if (resistanceModel.isValid()) {
        const bool automatic = resistanceModel.isAutomatic();
        const bool standard = resistanceModel.isStandard();
        lossCoefficientsBasedOn.setEnabled(!automatic);
        coverage.setEnabled(automatic);
        lossCoefficient.setEnabled(standard);
        // These four belong to the models that are neither automatic nor standard.
        setEnabled({&lengthScale, &aCoefficient, &bCoefficient, &index}, !automatic && !standard);
        if (!automatic) {
            // The free area enters the losses of the velocities that pass
            // the holes.
            if (lossCoefficientsBasedOn.isValid())
                definedFreeAreaRatio.setEnabled(!lossCoefficientsBasedOn.isApproachVelocity());
            definedFreeAreaRatio.setFlag(false);
            freeAreaRatioCalculated.setEnabled(false);
            freeAreaRatioCalculated.setFlag(true);
            // The hole pattern is an input of the automatic model alone.
            setEnabled({&pitchX0, &pitchY0, &holeType, &sideLength, &diameter}, false);
        } else {
            // Holds when the coverage is not valid; otherwise the lines below decide again.
            definedFreeAreaRatio.setEnabled(true);
            if (coverage.isValid()) {
                // Exactly one of the two ratios is enabled: the calculated one together with the
                // hole pattern, or the defined one without it.
                const bool calculate = coverage.isCalculate();
                definedFreeAreaRatio.setEnabled(!calculate);
                freeAreaRatioCalculated.setEnabled(calculate);
                setEnabled({&pitchX0, &pitchY0, &holeType}, calculate);
                if (!calculate)
                    setEnabled({&sideLength, &diameter}, false);
                else if (holeType.isValid()) {
                    // Only the dimension that describes the chosen shape is enabled: the diameter
                    // for a round hole, the side length for any other.
                    const bool round = holeType.modelGetValue() == Round;
                    diameter.setEnabled(round);
                    sideLength.setEnabled(!round);
                }
                definedFreeAreaRatio.setFlag(false);
                freeAreaRatioCalculated.setFlag(true);
            }
        }
    }
    // The side follows its switch alone, independent of the resistance model.
    if (straightenFlow.isValid())
        straighteningSide.setEnabled(straightenFlow.getStoredValue());
}

// Adds the plate's own criteria only; the common ones come from
// LocationDataSet::buildFindPropertyList. The new objects are left to the holder of the list.
void PerforatedPlateDataSet::getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface*)
{
    UnitProxy* lengths = rows::criteriaProxy<LengthUnit>();
    auto numeric = [&](const Criterion& c) {
        list.push_back(new NumericValue<double>(c.key, rows::doubleType, c.id, c.initial,
                                                c.unit == rows::noUnit ? nullptr : lengths));
    };
    // Ids and initial values repeat those of valueRows, so a change to the table must be made here
    // too for them to agree. The size keys differ from the table's.
    numeric({"findSizeX0", 143, 0.1, length});
    numeric({"findSizeY0", 144, 0.1, length});
    list.push_back(new PerforatedPlateResistanceTypeEnum(resistanceModelId));
    list.push_back(new PerforatedPlateHoleTypeEnum(holeTypeId));
    // The side of straightening stands under the switch's key.
    list.push_back(new SourceSideEnum("straightenFlow", sideId));
    for (const Criterion& c : {Criterion{"sideLength", 148, 0.005, length}, Criterion{"diameter", 149, 0.005, length}})
        numeric(c);
    list.push_back(new PerforatedPlateCoverageOptionEnum(coverageId));
    // The calculated ratio, id 156, gets no criterion; only the defined one can be searched for.
    for (const Criterion& c : {Criterion{"pitchX0", 153, 0.001, length}, Criterion{"pitchY0", 154, 0.001, length},
                               Criterion{"definedFreeAreaRatio", 155, 1.0, rows::noUnit}})
        numeric(c);
    list.push_back(new PerforatedPlateLossCoefOptionEnum(lossBasisId));
    for (const Criterion& c :
         {Criterion{"lossCoefficient", 158, 0.0, rows::noUnit}, Criterion{"lengthScale", 159, 0.0, length},
          Criterion{"aCoefficient", 160, 0.0, rows::noUnit}, Criterion{"bCoefficient", 161, 0.0, rows::noUnit},
          Criterion{"index", 162, 0.0, rows::noUnit}})
        numeric(c);
}

} // namespace qardata
