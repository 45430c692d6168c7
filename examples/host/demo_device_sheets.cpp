/*
 * Fills heat sink and fan sheets with values, refreshes them, and shows how the sheets then
 * restrict what may be entered. The heat sink step reads the limit on the fin count and tries
 * values on both sides of it. The fan step prints which choices are ruled out for a swirling fan
 * and for a rotated rectangular one. In both, the limits and enabled states are read only after
 * the refresh that follows the last initialise call.
 */
#include "DemoStep.h"

#include "datasets/object/FanDataSet.h"
#include "datasets/object/HeatSinkDataSet.h"
#include "properties/PropertySheet.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace qardata;

namespace {

// The items a choice offers now, the ones it rules out marked with the
// reason the host would show.
void printChoice(const char* title, EnumValue& choice)
{
    std::printf("  %s:", title);
    for (const EnumValueItem& item : *choice.getItems()) {
        if (item.enabled)
            std::printf(" %s", item.keyword.c_str());
        else
            std::printf(" (%s: %s)", item.keyword.c_str(), item.messageKey.c_str());
    }
    std::printf("\n");
}

} // namespace

static DemoStep heatSink(100, "A plate-fin heat sink bounds its fins to the base", [] {
    // The host would pass its resolver; the heat sink attaches no material here.
    HeatSinkDataSet sheet(nullptr);
    // References into the sheet's own data, so the values set through them are the ones the sheet
    // refreshes from.
    HeatSinkConstructionData& base = *sheet.getBaseData();
    HeatSinkInternalFinsData& fins = *sheet.getFinsData();
    // What the heat sink's get-data writes: a 50 mm base, 2 mm fins, a 4 mm
    // centre gap and 1 mm offsets.
    base.lengthX0().initialise(0.06);
    base.widthY0().initialise(0.05);
    base.thicknessZ0().initialise(0.004);
    fins.numberOfInternalFins.initialise(10);
    fins.finHeight().initialise(0.02);
    fins.width().initialise(0.002);
    fins.centerGap().initialise(0.004);
    sheet.getNonStandardFinsData()->leftOffset().initialise(0.001);
    sheet.getNonStandardFinsData()->rightOffset().initialise(0.001);
    // Has to follow the dimensions above, since the limits read below depend on them.
    sheet.refreshState();

    // The maximum has a mode: 2 means that the value itself is allowed, and otherwise only values
    // below it are.
    const NumericLimits<int>& count = fins.numberOfInternalFins.getLimits();
    std::printf("  internal fins: 10, at most %d (%s)\n", count.maximum,
                count.maximumMode == 2 ? "inclusive" : "exclusive");
    // One above the maximum must be refused in either mode. The largest value that fits depends on
    // the mode: for a maximum of 20 it is 20 when inclusive and 19 when exclusive.
    const bool more = fins.numberOfInternalFins.setValue(count.maximum + 1);
    const bool fits = fins.numberOfInternalFins.setValue(count.maximumMode == 2 ? count.maximum : count.maximum - 1);
    std::printf("  one fin more is %s, the most that fit %s\n", more ? "accepted" : "refused",
                fits ? "accepted" : "refused");
    // The limits are held in metres; the factor of 1000 gives millimetres.
    std::printf("  fin width below %g mm, base at least %g mm wide\n", fins.width().getLimits().maximum * 1000,
                base.widthY0().getLimits().minimum * 1000);

    PropertySheet layout;
    sheet.fillPropertySheet(&layout);
    // Keeps only the logical groups titled HeatSink; a group of another type makes the cast null
    // and is passed over.
    for (Group* group : layout.getGroups())
        if (auto* tab = dynamic_cast<LogicalGroup*>(group); tab && tab->getTitle() == "HeatSink")
            std::printf("  %-17s %-8s %zu entries\n", tab->getName().c_str(),
                        tab->isEnabled() ? "enabled" : "disabled", tab->getMembers().size());
    // Fails if the extra fin was accepted or the largest allowed count was refused.
    return more || !fits ? 1 : 0;
});

static DemoStep swirlFan(101, "A swirling fan offers only the choices that fit", [] {
    FanDataSet fan(nullptr);
    fan.initialiseHubOrLengthX0(0.04);
    fan.initialiseOuterOrLengthY0(0.12);
    // The flow type is set before the refresh, which works out from it which fan types and fields
    // stay available.
    fan.flowType.initialise(2); // swirl
    fan.refreshDependentProperties();
    printChoice("fan types", fan.fanType);
    printChoice("flow directions", fan.flowType);
    std::printf("  swirl model %s, swirl speed %s, jet angle %s\n", fan.swirlModel.isEnabled() ? "enabled" : "disabled",
                fan.swirlSpeed().isEnabled() ? "enabled" : "disabled",
                fan.jetAngle().isEnabled() ? "enabled" : "disabled");
    std::printf("  hub below %g mm, outer diameter above %g mm\n", fan.hubDiameter().getLimits().maximum * 1000,
                fan.outerDiameter().getLimits().minimum * 1000);

    // A rectangular fan rotated about an axis cannot swirl, circle or blow
    // at an angle.
    FanDataSet rectangular(nullptr);
    // Value 1 picks the rectangular type here, and the next line gives the fan an axis of
    // rotation; both are needed for the restrictions printed below.
    rectangular.fanType.initialise(1);
    rectangular.fanRotatedAbout.initialise(1);
    rectangular.refreshDependentProperties();
    printChoice("rotated rectangular fan's flow directions", rectangular.flowType);
    // Item 1 is the rectangular type, which a swirling fan must not offer, so the step fails if it
    // is still enabled.
    return (*fan.fanType.getItems())[1].enabled ? 1 : 0;
});
