/*
 * Creates the body's dimensions from a constant table and keeps their limits consistent with the
 * other parts of the sheet. A refresh first asks the model part whether the general model is in
 * use. If not, the core and middle-layer values are disabled and the outer sizes fall back to a
 * minimum of zero. If so, minimum sizes are gathered from the cores and from either the ball areas
 * or the leads, and the body's own sizes in turn cap the cores. Limits are worked out from stored
 * values, so they hold only until the next change and refresh.
 */
#include "datasets/compact/CompactComponentBodyData.h"

#include "datasets/compact/CompactBounds.h"
#include "datasets/compact/CompactComponentBallsPinsData.h"
#include "datasets/compact/CompactComponentDataSet.h"
#include "datasets/compact/CompactComponentLeadsData.h"
#include "datasets/compact/CompactComponentModelData.h"
#include "properties/Group.h"
#include "properties/Units.h"

#include <algorithm>

namespace qardata {

namespace {
using Id = CompactComponentBodyData::Id;
// Names the rows of valueRows by index. Both lists must change together, or a reference would be
// bound to another dimension.
enum Position { Length, Width, Top, Middle, Bottom, Total, TopCoreLength, TopCoreWidth, BottomCoreLength, BottomCoreWidth };

// The starting values agree with each other: three layers of 0.05 make the total of 0.15, and the
// cores of 0.05 fit within the 0.1 sides.
constexpr rows::NumericRow valueRows[] = {
    {"bodyLengthX0", Id::BodyLengthId, 0.1, 0, rows::exclusive(0.0), rows::none},
    {"bodyWidthY0", Id::BodyWidthId, 0.1, 0, rows::exclusive(0.0), rows::none},
    {"topLayerThicknessZ0", Id::TopLayerId, 0.05, 0, rows::exclusive(0.0), rows::none},
    {"middleLayerThicknessZ0", Id::MiddleLayerId, 0.05, 0, rows::inclusive(0.0), rows::none},
    {"bottomLayerThicknessZ0", Id::BottomLayerId, 0.05, 0, rows::exclusive(0.0), rows::none},
    {"totalBodyThicknessZ0", Id::TotalThicknessId, 0.15, 0, rows::inclusive(0.0), rows::none},
    {"topCoreLengthX0", Id::TopCoreLengthId, 0.05, 0, rows::inclusive(0.0), rows::none},
    {"topCoreWidthY0", Id::TopCoreWidthId, 0.05, 0, rows::inclusive(0.0), rows::none},
    {"bottomCoreLengthX0", Id::BottomCoreLengthId, 0.05, 0, rows::inclusive(0.0), rows::none},
    {"bottomCoreWidthY0", Id::BottomCoreWidthId, 0.05, 0, rows::inclusive(0.0), rows::none},
};

// The separate layer thicknesses are left out, so a search can use only the total.
constexpr rows::CriterionRow criteria[] = {
    {"bodyLengthX0", Id::BodyLengthId, 0},           {"bodyWidthY0", Id::BodyWidthId, 0},
    {"totalBodyThicknessZ0", Id::TotalThicknessId, 0}, {"topCoreLengthX0", Id::TopCoreLengthId, 0},
    {"findTopCoreWidthY0", Id::TopCoreWidthId, 0},   {"bottomCoreLengthX0", Id::BottomCoreLengthId, 0},
    {"findBottomCoreWidthY0", Id::BottomCoreWidthId, 0}};
} // namespace

// The references take their targets from values, which must therefore stay declared before them.
CompactComponentBodyData::CompactComponentBodyData(CompactComponentDataSet& owner, UnitProxy* length)
    : CompactComponentData(owner), values(owner, valueRows, {length}),
      bodyLengthX0(*values.at(Length)), bodyWidthY0(*values.at(Width)), topLayerThicknessZ0(*values.at(Top)),
      middleLayerThicknessZ0(*values.at(Middle)), bottomLayerThicknessZ0(*values.at(Bottom)),
      totalBodyThicknessZ0(*values.at(Total)), topCoreLengthX0(*values.at(TopCoreLength)),
      topCoreWidthY0(*values.at(TopCoreWidth)), bottomCoreLengthX0(*values.at(BottomCoreLength)),
      bottomCoreWidthY0(*values.at(BottomCoreWidth))
{
}

CompactComponentBodyData::~CompactComponentBodyData() = default;

void CompactComponentBodyData::fillGroup(Group& group)
{
    group.clearMembers();
    rows::appendValid(group, {&bodyLengthX0, &bodyWidthY0, &layerSeparator, &topLayerThicknessZ0,
                              &middleLayerThicknessZ0, &bottomLayerThicknessZ0, &totalBodyThicknessZ0, &coreSeparator,
                              &topCoreLengthX0, &topCoreWidthY0, &bottomCoreLengthX0, &bottomCoreWidthY0});
}

// Runs after the model part has settled its type. A missing model counts as not general.
void CompactComponentBodyData::refreshDependentProperties()
{
    totalBodyThicknessZ0.setFlag(true);
    const CompactComponentModelData* model = getModelData();
    const bool e = model && model->isGeneralModel();
    for (Property* p : std::initializer_list<Property*>{&middleLayerThicknessZ0, &coreSeparator, &topCoreLengthX0,
                                                        &topCoreWidthY0, &bottomCoreLengthX0, &bottomCoreWidthY0})
        p->setEnabled(e);
    // Clears minimums that an earlier refresh for the general model may have left; otherwise a
    // hidden core could still hold the body size up. The core maximums are not touched, as the
    // cores are disabled here.
    if (!e) {
        for (NumericValue<double>* v : {&bodyLengthX0, &bodyWidthY0, &bottomLayerThicknessZ0, &topLayerThicknessZ0})
            v->setMinimum(0.0, 1, "");
        return;
    }
    updateGeneralModelLimits();
}

// Collects in a the least body length and in b the least body width, beginning with the larger
// core in each direction, then applies the limits. It is public and may be called without a
// refresh, hence its own check for the model.
void CompactComponentBodyData::updateGeneralModelLimits()
{
    const CompactComponentModelData* model = getModelData();
    if (!model)
        return;
    const double l = bodyLengthX0.getStoredValue();
    const double w = bodyWidthY0.getStoredValue();
    double a = std::max(topCoreLengthX0.getStoredValue(), bottomCoreLengthX0.getStoredValue());
    double b = std::max(topCoreWidthY0.getStoredValue(), bottomCoreWidthY0.getStoredValue());
    if (!model->isPeripheral()) {
        if (const CompactComponentBallsPinsData* balls = getBallsPinsData()) {
            // The larger of the two areas is taken, not their sum.
            const double c = std::max(balls->standoffAreaInnerBallsPins.getStoredValue(),
                                      balls->standoffAreaOuterBallsPins.getStoredValue());
            // An area over a body side of no length bounds nothing.
            if (c > 0.0) {
                // An area needs a length of at least area divided by width. With an area of 0.006,
                // a width of 0.1 and cores 0.05 long, the length needed is 0.06, which exceeds the
                // core and becomes the minimum.
                a = std::max(compact::sideOfArea(c, w), a);
                b = std::max(compact::sideOfArea(c, l), b);
            }
        }
    } else if (const CompactComponentLeadsData* leads = getLeadsData()) {
        // The x extent counts only for a quad interconnect, the same condition under which the
        // leads part enables it; the y extent counts in both cases.
        if (leads->leadsInterconnect.isQuad())
            a = std::max(leads->xoExtent.getStoredValue(), a);
        b = std::max(leads->yoExtent.getStoredValue(), b);
    }
    compact::setDerivedMinimum(bodyLengthX0, a, 1, 0.0, 1);
    compact::setDerivedMinimum(bodyWidthY0, b, 1, 0.0, 1);
    // The opposite direction of the same rule: a core may not outgrow the body side it lies along.
    compact::setDerivedMaximum(topCoreLengthX0, l, 1);
    compact::setDerivedMaximum(topCoreWidthY0, w, 1);
    compact::setDerivedMaximum(bottomCoreLengthX0, l, 1);
    compact::setDerivedMaximum(bottomCoreWidthY0, w, 1);
    // Middle and bottom layers together must reach the standoff, so each must supply what the
    // other leaves. With a standoff of 0.12 and both layers at 0.05, each gets a minimum of 0.07.
    // If the other layer alone is thick enough, the difference is negative and is raised to 0.
    if (model->hasUnderfill()) {
        const double s = model->standoffThickness.getStoredValue();
        const double m = middleLayerThicknessZ0.getStoredValue();
        const double t = bottomLayerThicknessZ0.getStoredValue();
        compact::setDerivedMinimum(middleLayerThicknessZ0, std::max(0.0, s - t), 2, 0.0, 2);
        compact::setDerivedMinimum(bottomLayerThicknessZ0, std::max(0.0, s - m), 2, 0.0, 2);
    } else {
        // Drops the standoff minimums of an earlier refresh, which would otherwise outlive the
        // underfill.
        middleLayerThicknessZ0.setMinimum(0.0, 2, "");
        bottomLayerThicknessZ0.setMinimum(0.0, 2, "");
    }
}

void CompactComponentBodyData::getFindPropertyList(std::vector<Property*>& list)
{
    rows::appendCriteria(list, criteria, {rows::criteriaProxy<LengthUnit>()});
}

} // namespace qardata
