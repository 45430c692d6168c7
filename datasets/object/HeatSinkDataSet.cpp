/*
 * Builds the heat sink sheet from its five parts and works out, from the values stored now, how
 * far its dimensions may still move. refreshState switches the groups between plate fins and pins,
 * refreshes the parts in use and ends in refreshLimits, which bounds the groove first and then the
 * fins or the pins. Either branch hands the widest fitting width to applyWidthLimits and then
 * calls updateStyleChoice. The arithmetic uses stored values throughout; shown converts only the
 * numbers given to the fabrication and style restrictions. Free room is kept as slack, so many
 * bounds are the present value plus or minus that slack.
 */
#include "datasets/object/HeatSinkDataSet.h"

#include "datasets/heatsink/DerivedBounds.h"
#include "core/NearlyEqual.h"
#include "properties/PropertySheet.h"

#include <cmath>

namespace qardata {

namespace {
constexpr const char* tab = "HeatSink";
// These two codes go with a limit: exclusive refuses the limit itself, inclusive still admits it.
constexpr unsigned exclusive = 1;
constexpr unsigned inclusive = 2;
constexpr unsigned endFinCondition = 3;

// The room left over, never negative; a NaN leaves none.
double slackOf(double room) { return room > 0.0 ? room : 0.0; }

// A quotient, or NaN where the divisor leaves it undefined, so that every
// bound built from it is skipped.
double quotient(double numerator, double divisor)
{
    // Only an exact zero is caught here. A NaN operand passes through the division, so callers
    // that go on to split the result test it with isfinite first.
    if (divisor == 0.0)
        return std::nan("");
    return numerator / divisor;
}

// Caps a count at the whole part of q: inclusive when q has a fraction (the
// whole part still fits), exclusive when q is whole (that many only just
// fill the room, which the exclusive bounds of the lengths refuse).
void capCount(NumericValue<int>& count, double q, double whole, double fraction)
{
    int bound = 0;
    if (!std::isfinite(q) || !derived::toCount(whole, bound))
        return;
    // For example, q = 6.86 gives a maximum of 6 that may be reached, while q = 6.0 gives an
    // excluded 6 and so allows 5 at most.
    count.setMaximum(bound, fraction > 0.0 ? inclusive : exclusive, "");
}
} // namespace

// The parts receive the address of lengthProxy, which in turn points at heatSinkLengthUnit. Both
// are declared ahead of the parts in the class and so exist before the first part is built. Moving
// those declarations would break this.
HeatSinkDataSet::HeatSinkDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), heatSinkLengthUnit("heatSinkLengthUnit", 0),
      constructionGroup("constructionData", tab, 1), internalFinsGroup("internalFinsData", tab, 1),
      endFinsGroup("endFinsData", tab, 1), pinGeometryGroup("pinGeometryData", tab, 1),
      pinArrayGroup("pinArray", tab, 1), lengthProxy(&heatSinkLengthUnit)
{
    addProperty(LengthUnitId, &heatSinkLengthUnit);
    // Each pointer is stored only once its part is complete, so a part that
    // looks at its siblings while it is being built finds the later ones null.
    base.reset(new HeatSinkConstructionData(this, notifier, &lengthProxy));
    fins.reset(new HeatSinkInternalFinsData(this, &lengthProxy));
    nonStandardFins.reset(new HeatSinkEndFinsData(this, &lengthProxy));
    pins.reset(new HeatSinkPinGeometryData(this, &lengthProxy));
    pinArrangement.reset(new HeatSinkPinArrayData(this, &lengthProxy));
    // This has to come last, because it dereferences all five parts.
    refillGroups();
}

HeatSinkDataSet::~HeatSinkDataSet()
{
    // The parts go while the groups, the unit and the proxy still exist, since the members
    // themselves are destroyed only after this body. Each reset also makes the matching getter
    // return null for the parts that are still to go.
    base.reset();
    fins.reset();
    nonStandardFins.reset();
    pins.reset();
    pinArrangement.reset();
}

void HeatSinkDataSet::refillGroups()
{
    base->fillGroup(constructionGroup);
    fins->fillGroup(internalFinsGroup);
    nonStandardFins->fillGroup(endFinsGroup);
    pins->fillGroup(pinGeometryGroup);
    pinArrangement->fillGroup(pinArrayGroup);
}

void HeatSinkDataSet::fillPropertySheet(PropertySheet* sheet)
{
    for (LogicalGroup* group :
         {&constructionGroup, &internalFinsGroup, &endFinsGroup, &pinGeometryGroup, &pinArrayGroup}) {
        // Members are cleared before refillGroups adds them again, so filling the sheet a second
        // time does not list a property twice. A null sheet still gets its groups rebuilt, only
        // without attaching them.
        group->clearMembers();
        if (sheet)
            sheet->addGroup(group);
    }
    refillGroups();
    LocationDataSet::fillPropertySheet(sheet);
}

// The new sheet shares only the notifier; no value of this one is carried over, and the caller
// receives the raw pointer.
DataSet* HeatSinkDataSet::createNew() { return new HeatSinkDataSet(attachments.getAttributeNotifier()); }

void HeatSinkDataSet::getFindPropertyList(std::vector<Property*>& list)
{
    HeatSinkConstructionData::appendFindPropertyList(list);
    HeatSinkInternalFinsData::appendFindPropertyList(list);
    HeatSinkEndFinsData::appendFindPropertyList(list);
    HeatSinkPinGeometryData::appendFindPropertyList(list);
}

void HeatSinkDataSet::refreshState()
{
    bool plateFin = true;
    base->refreshDependentProperties(plateFin);
    // The two types exclude each other: the groups of the type not chosen are disabled and its
    // parts are not refreshed.
    internalFinsGroup.setEnabled(plateFin);
    endFinsGroup.setEnabled(plateFin);
    pinGeometryGroup.setEnabled(!plateFin);
    pinArrayGroup.setEnabled(!plateFin);
    if (plateFin) {
        fins->refreshDependentProperties();
        nonStandardFins->refreshDependentProperties();
    } else {
        pins->refreshDependentProperties();
        pinArrangement->refreshDependentProperties();
    }
    // Limits come after the parts have been refreshed, and they overwrite the bounds of the
    // previous call rather than adding to them.
    refreshLimits();
}

void HeatSinkDataSet::refreshLimits()
{
    applyGrooveLimits();
    if (base->isPlateFin())
        applyFinLimits();
    else
        applyPinLimits();
}

double HeatSinkDataSet::shown(double stored) const
{
    // The conversion changes its argument in place. As stored is a copy, the property it came from
    // keeps its value.
    lengthProxy.convertFromBaseUnit(stored);
    return stored;
}

NumericValue<double>& HeatSinkDataSet::widthInUse()
{
    // A reference is returned so that applyWidthLimits can both read the width and set a maximum
    // on the same property.
    return base->isPlateFin() ? fins->widthInUse() : pins->widthInUse();
}

void HeatSinkDataSet::applyGrooveLimits()
{
    const double thickness = base->thicknessZ0().getStoredValue();
    const double depth = base->grooveDepth().getStoredValue();
    // The condition is reported before isBonded is asked, so the fabrication choice learns of it
    // whatever is selected now. A depth equal to the thickness already counts, as the groove would
    // then cut through the whole base.
    if (depth >= thickness)
        base->fabrication.setGrooveDepthCondition(true, shown(depth));
    else
        base->fabrication.setGrooveDepthCondition(false, 0.0);
    // When bonded, depth and thickness bound each other: with a thickness of 10 and a depth of 4,
    // the thickness must stay above 4 and the depth between 0 and 10, limits excluded. Otherwise
    // the thickness falls back to above 0, which replaces a minimum left by an earlier bonded
    // state.
    if (base->isBonded()) {
        derived::setMinimum(base->thicknessZ0(), depth, exclusive);
        derived::setMinimum(base->grooveDepth(), 0.0, exclusive);
        derived::setMaximum(base->grooveDepth(), thickness, exclusive);
    } else {
        derived::setMinimum(base->thicknessZ0(), 0.0, exclusive);
    }
}

void HeatSinkDataSet::applyWidthLimits(const double& maxWidth)
{
    NumericValue<double>& current = widthInUse();
    const double width = current.getStoredValue();
    const double groove = base->grooveWidth().getStoredValue();
    // A width equal to the groove still fits, so only a wider one raises the condition.
    if (width > groove)
        base->fabrication.setWidthDiameterCondition(true, shown(groove));
    else
        base->fabrication.setWidthDiameterCondition(false, 0.0);
    // In the bonded case the groove stands between the width and the room: with a width of 3, a
    // groove of 3.2 and a maxWidth of 6, the groove may run from 3 to 6 and the width up to 3.2.
    // Without bonding the width is held directly below maxWidth.
    if (base->isBonded()) {
        derived::setMinimum(base->grooveWidth(), width, inclusive);
        derived::setMaximum(base->grooveWidth(), maxWidth, inclusive);
        derived::setMaximum(current, groove, inclusive);
    } else {
        derived::setMaximum(current, maxWidth, exclusive);
    }
}

void HeatSinkDataSet::updateStyleChoice()
{
    HeatSinkFinStyleEnum* style = nullptr;
    unsigned kind = HeatSinkFinStyleEnum::NoLimit;
    double width = 0.0;
    double tip = 0.0;
    if (base->isPlateFin()) {
        style = &fins->finStyle;
        kind = HeatSinkFinStyleEnum::FinWidth;
        width = fins->widthInUse().getStoredValue();
        tip = fins->tipWidth().getStoredValue();
    } else {
        style = &pins->pinStyle;
        kind = pins->isRectangular() ? HeatSinkFinStyleEnum::PinWidth : HeatSinkFinStyleEnum::PinDiameter;
        width = pins->widthInUse().getStoredValue();
        tip = pins->tipInUse().getStoredValue();
    }
    // A tip wider than the body restricts the style choice. The nearlyEqual test keeps rounding
    // noise between two equal widths from doing so.
    if (tip > width && !nearlyEqual(width, tip))
        style->setLimit(kind, shown(tip));
    else
        style->setLimit(HeatSinkFinStyleEnum::NoLimit, 0.0);
}

void HeatSinkDataSet::applyFinLimits()
{
    HeatSinkConstructionData& b = *base;
    HeatSinkInternalFinsData& f = *fins;
    HeatSinkEndFinsData& ends = *nonStandardFins;

    // Along X the fin row sits between its two insets.
    const double length = b.lengthX0().getStoredValue();
    const double low = f.lowSideFinInset().getStoredValue();
    const double high = f.highSideFinInset().getStoredValue();
    // With a length of 50 and insets of 5 and 8 the slack is 37, so the low inset may grow to just
    // under 42, which is the length less the other inset.
    const double slackX = slackOf(length - (low + high));
    derived::setMinimum(b.lengthX0(), low + high, exclusive);
    derived::setMaximum(f.lowSideFinInset(), low + slackX, exclusive);
    derived::setMaximum(f.highSideFinInset(), high + slackX, exclusive);

    // Across Y: the internal fins and the end fins of standard width share
    // what the centre gap, the offsets and the non-standard end fins leave.
    const double width = b.widthY0().getStoredValue();
    const double gap = f.centerGap().getStoredValue();
    const double leftOffset = ends.leftOffset().getStoredValue();
    const double rightOffset = ends.rightOffset().getStoredValue();
    const double finWidth = f.widthInUse().getStoredValue();
    const bool leftStandard = !ends.leftFinNonStandard.getStoredValue();
    const bool rightStandard = !ends.rightFinNonStandard.getStoredValue();
    const double leftWidth = ends.leftFin().widthInUse().getStoredValue();
    const double rightWidth = ends.rightFin().widthInUse().getStoredValue();
    const int standard = (leftStandard ? 1 : 0) + (rightStandard ? 1 : 0);
    const double nonStandardWidth = (leftStandard ? 0.0 : leftWidth) + (rightStandard ? 0.0 : rightWidth);
    // Counted in double: a count near the top of int plus the end fins must
    // not overflow.
    const double finCount = static_cast<double>(f.numberOfInternalFins.getStoredValue()) + standard;
    const double fixed = gap + leftOffset + rightOffset;
    // Worked example: width 100, gap 4, offsets 3 and 3, one end fin with its own width of 5, and
    // 9 internal fins plus one standard end fin, each 8 wide. Then finCount is 10, fixed is 10,
    // available is 85, and 95 is used, leaving a slack of 5. The widest fin is 85 / 10 = 8.5 and q
    // is 85 / 8 = 10.625.
    const double slackY = slackOf(width - (finWidth * finCount + fixed + nonStandardWidth));
    const double available = width - (fixed + nonStandardWidth);
    const double maxFinWidth = quotient(available, finCount);
    const double q = quotient(available, finWidth);
    double whole = 0.0;
    double fraction = std::isfinite(q) ? std::modf(q, &whole) : 0.0;
    // A quotient such as 9.9999999 is a whole 10 blurred by rounding. It is lifted to 10 with no
    // fraction, so that capCount treats the limit as exclusive.
    if (standard < 2 && nearlyEqual(fraction, 1.0)) {
        whole += 1.0;
        fraction = 0.0;
    }

    // Less the slack, the width is exactly what the contents need, 95 in the example. If they
    // already overflow, the slack is 0 and the minimum lands on the present width, which the
    // exclusive bound then refuses.
    derived::setMinimum(b.widthY0(), width - slackY, exclusive);
    derived::setMaximum(f.centerGap(), gap + slackY, exclusive);
    derived::setMaximum(ends.leftOffset(), leftOffset + slackY, exclusive);
    derived::setMaximum(ends.rightOffset(), rightOffset + slackY, exclusive);
    // q counts the standard end fins too, so they are taken off to leave the internal ones: 10 - 1
    // = 9 in the example.
    capCount(f.numberOfInternalFins, q, whole - standard, fraction);

    applyWidthLimits(maxFinWidth);
    updateStyleChoice();

    struct Side {
        Value<bool>& checkBox;
        HeatSinkNonStandardFinData& fin;
        bool standard;
        double width;
    };
    // Both end fins follow the same rules, so each side is bundled with the values read above. The
    // references let the loop act on the real properties.
    for (const Side& side : {Side{ends.leftFinNonStandard, ends.leftFin(), leftStandard, leftWidth},
                             Side{ends.rightFinNonStandard, ends.rightFin(), rightStandard, rightWidth}}) {
        if (side.standard) {
            updateStandardEndFinCheckBox(side.checkBox, slackY, finWidth, side.width, available, finCount);
            continue;
        }
        // The fin's own width is already part of the used space, so it may grow by the slack on
        // top of itself: 5 + 5 = 10 in the example.
        derived::setMaximum(side.fin.finUniformWidth(), slackY + side.width, exclusive);
        derived::setMaximum(side.fin.finTaperBaseWidth(), slackY + side.width, exclusive);
        applyEndFinBracketLimits(side.fin);
        updateNonStandardEndFinCheckBox(side.checkBox, slackY, finWidth, side.width, available, finCount);
    }

    // A tapered fin keeps its base at least as wide as its tip, each bounding the other. A uniform
    // one resets the minimum to 0, so a tip stored earlier no longer holds the base up.
    if (f.isUniform()) {
        derived::setMinimum(f.baseWidth(), 0.0, exclusive);
    } else {
        derived::setMinimum(f.baseWidth(), f.tipWidth().getStoredValue(), inclusive);
        derived::setMaximum(f.tipWidth(), f.baseWidth().getStoredValue(), inclusive);
    }
}

namespace {
// The end-fin switch either explains why it cannot be turned (the value is
// what the fins would have to narrow to) or is free.
void setEndFinCheckBox(Value<bool>& checkBox, bool blocked, double value)
{
    if (blocked) {
        // A value that is undefined, because no fin would be left to narrow, is stored as 0.
        checkBox.setExtraValue(endFinCondition, std::isfinite(value) ? value : 0.0);
        checkBox.setMessageKey("disabledEndFinCheckBoxHelp");
        checkBox.setEnabledState(Property::EnabledWithReason);
    } else {
        checkBox.setExtraValue(0, 0.0);
        checkBox.setMessageKey("");
        checkBox.setEnabledState(Property::Enabled);
    }
}
} // namespace

void HeatSinkDataSet::updateStandardEndFinCheckBox(Value<bool>& checkBox, const double& slack,
                                                   const double& finWidth, const double& endFinWidth,
                                                   const double& available, const double& finCount)
{
    // Giving the fin its own width would not fit.
    const double room = slack + finWidth;
    // Switching frees one standard width, hence slack plus finWidth. An exact fit counts as
    // blocked, in line with the exclusive bounds.
    const bool blocked = endFinWidth > room || nearlyEqual(endFinWidth, room);
    // With 85 available, 10 fins of 8 and a slack of 5, an end fin of 22 exceeds the room of 13.
    // The nine remaining fins would have to narrow to (85 - 22) / 9 = 7.
    setEndFinCheckBox(checkBox, blocked, quotient(available - endFinWidth, finCount - 1.0));
}

void HeatSinkDataSet::updateNonStandardEndFinCheckBox(Value<bool>& checkBox, const double& slack,
                                                      const double& finWidth, const double& endFinWidth,
                                                      const double& available, const double& finCount)
{
    // A fin of the standard width would not fit in its place.
    const double room = slack + endFinWidth;
    const bool blocked = finWidth > room || nearlyEqual(finWidth, room);
    // Switching back returns the fin's own width to the shared space and adds one fin to the
    // count. With 28 available, 9 fins of 3 and an end fin of 1, the room is 2, and ten fins would
    // have to narrow to 29 / 10 = 2.9.
    setEndFinCheckBox(checkBox, blocked, quotient(available + endFinWidth, finCount + 1.0));
}

void HeatSinkDataSet::applyEndFinBracketLimits(HeatSinkNonStandardFinData& fin)
{
    const double thickness = base->thicknessZ0().getStoredValue();
    // With a bracket, the foot may reach as high as the fin and the base together. A height of 20
    // on a base of 5 allows a foot of 25, and a foot of 8 needs a height of at least 3.
    if (fin.finBracket.getStoredValue()) {
        derived::setMaximum(fin.finFootThickness(), fin.finHeight().getStoredValue() + thickness, inclusive);
        derived::setMinimum(fin.finHeight(), fin.finFootThickness().getStoredValue() - thickness, inclusive);
    } else {
        derived::setMinimum(fin.finHeight(), 0.0, exclusive);
    }
}

void HeatSinkDataSet::applyPinLimits()
{
    HeatSinkConstructionData& b = *base;
    HeatSinkPinGeometryData& p = *pins;
    HeatSinkPinArrayData& a = *pinArrangement;
    const double sizeX = p.lengthInUse().getStoredValue();
    const double sizeY = p.widthInUse().getStoredValue();

    // One direction: the pins and the centre gap must fit on the base.
    auto alongAxis = [](NumericValue<double>& baseSize, NumericValue<int>& count, NumericValue<double>& gapProperty,
                        double pinSize) {
        // Example for one direction: a base of 50 with a gap of 2 and 6 pins of 7 uses 44 and
        // leaves 6. The base must stay above 44, the gap below 8, and the count may reach 6, as 48
        // / 7 is 6.86.
        const double size = baseSize.getStoredValue();
        const double n = static_cast<double>(count.getStoredValue());
        const double gap = gapProperty.getStoredValue();
        const double slack = slackOf(size - (pinSize * n + gap));
        const double q = quotient(size - gap, pinSize);
        derived::setMinimum(baseSize, size - slack, exclusive);
        derived::setMaximum(gapProperty, gap + slack, exclusive);
        double whole = 0.0;
        const double fraction = std::isfinite(q) ? std::modf(q, &whole) : 0.0;
        capCount(count, q, whole, fraction);
        // The room for each pin, 48 / 6 = 8 in the example. With no pins it is NaN and bounds
        // nothing.
        return quotient(size - gap, n);
    };

    const double maxX = alongAxis(b.lengthX0(), a.pinsInXoDirection, a.xoCenterGap(), sizeX);
    if (p.isRectangular()) {
        derived::setMaximum(p.uniformLength(), maxX, exclusive);
        derived::setMaximum(p.taperBaseLength(), maxX, exclusive);
    } else {
        derived::setMaximum(p.taperTipDiameter(), sizeX, inclusive);
    }
    const double maxY = alongAxis(b.widthY0(), a.pinsInYoDirection, a.yoCenterGap(), sizeY);

    // An undefined room in one direction bounds nothing; the other still does.
    double maxWidth = std::nan("");
    // If neither direction gives a finite room, maxWidth stays NaN.
    if (std::isfinite(maxX) && std::isfinite(maxY))
        maxWidth = maxX < maxY ? maxX : maxY;
    else if (std::isfinite(maxX))
        maxWidth = maxX;
    else if (std::isfinite(maxY))
        maxWidth = maxY;
    applyWidthLimits(maxWidth);
    updateStyleChoice();

    NumericValue<double>& taperBase = p.isRectangular() ? p.taperBaseWidth() : p.taperBaseDiameter();
    // As with the fins, a taper ties base and tip together, while a uniform pin only needs a base
    // above 0.
    if (p.isUniform()) {
        derived::setMinimum(taperBase, 0.0, exclusive);
    } else {
        NumericValue<double>& tip = p.tipInUse();
        derived::setMinimum(taperBase, tip.getStoredValue(), inclusive);
        derived::setMaximum(tip, taperBase.getStoredValue(), inclusive);
    }
}

} // namespace qardata
