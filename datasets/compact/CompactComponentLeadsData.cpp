/*
 * Holds the lead interconnect, its node counts, extents and resistances, and keeps the choices
 * among them compatible. On refresh the node count first narrows the interconnects on offer, then
 * the resulting interconnect narrows the node counts in return. What remains decides whether
 * resistance is given per axis or as one value, and whether the x extent applies. The model part
 * supplies the package style and the body part supplies the upper limits of the extents.
 */
#include "datasets/compact/CompactComponentLeadsData.h"

#include "datasets/compact/CompactBounds.h"
#include "datasets/compact/CompactComponentBodyData.h"
#include "datasets/compact/CompactComponentDataSet.h"
#include "datasets/compact/CompactComponentModelData.h"
#include "properties/Group.h"

namespace qardata {

namespace {
using Id = CompactComponentLeadsData::Id;
// Positions in the constructor's proxy list, length first; the rows below refer to them.
enum Unit : int { Length = 0, Resistance };

// The constructor picks rows by number, from 0 for the x extent to 5 for the factor, so new rows
// belong at the end unless those numbers change too.
constexpr rows::NumericRow valueRows[] = {
    {"xoExtent", Id::XoExtentId, 0.0, Length, rows::inclusive(0.0), rows::none},
    {"yoExtent", Id::YoExtentId, 0.0, Length, rows::inclusive(0.0), rows::none},
    {"leadsAlongXo", Id::AlongXoId, 0.0, Resistance, rows::inclusive(0.0), rows::none},
    {"leadsAlongYo", Id::AlongYoId, 0.0, Resistance, rows::inclusive(0.0), rows::none},
    {"leadsResistance", Id::LeadsResistanceId, 0.0, Resistance, rows::inclusive(0.0), rows::none},
    {"calculationFactor", Id::CalculationFactorId, 0.0, rows::noUnit, rows::inclusive(0.0), rows::inclusive(1.0)},
};

// Which interconnects the leads-node count leaves selectable, without and
// with a raised core on a peripheral package (full-height leads cannot
// clear a raised core).
void restrictInterconnect(CCLeadsInterconnectEnum& interconnect, const CCNumberOfNodesEnum& nodes, bool raisedPeripheral)
{
    // Each branch replaces the list of choices as a whole. Four nodes leave quad styles, two leave
    // quad and dual, and other counts leave the widest list that the core permits.
    if (nodes.isFour()) {
        if (raisedPeripheral)
            interconnect.setVariantQuadPRC();
        else
            interconnect.setVariantQuad();
    } else if (nodes.isTwo()) {
        if (raisedPeripheral)
            interconnect.setVariantQuadDualPRC();
        else
            interconnect.setVariantQuadDual();
    } else if (raisedPeripheral) {
        interconnect.setVariantPRC();
    } else {
        interconnect.setVariantAll();
    }
}
} // namespace

// The enumerations are registered by hand below, since only the numeric values come from the row
// table. As values supplies the references, it must be declared before them.
CompactComponentLeadsData::CompactComponentLeadsData(CompactComponentDataSet& owner, UnitProxy* length,
                                                     UnitProxy* resistance)
    : CompactComponentData(owner), leadsInterconnect("leadsInterconnect", InterconnectId),
      numberOfLeadsNodes("numberOfLeadsNodes", LeadsNodesId), numberOfSideNodes("numberOfSideNodes", SideNodesId),
      leadsOffsetBeyondBody("leadsOffsetBeyondBody"), values(owner, valueRows, {length, resistance}),
      xoExtent(*values.at(0)), yoExtent(*values.at(1)), interconnectResistanceToPcb("interconnectResistanceToPcb"),
      leadsAlongXo(*values.at(2)), leadsAlongYo(*values.at(3)), leadsResistance(*values.at(4)),
      caseTemperature("caseTemperature"), calculationFactor(*values.at(5))
{
    owner.insertProperty(&leadsInterconnect);
    owner.insertProperty(&numberOfLeadsNodes);
    owner.insertProperty(&numberOfSideNodes);
}

CompactComponentLeadsData::~CompactComponentLeadsData() = default;

// Appends without clearing, in display order; the sheet empties the group beforehand.
void CompactComponentLeadsData::fillGroup(Group& group)
{
    rows::appendValid(group, {&leadsInterconnect, &numberOfLeadsNodes, &numberOfSideNodes, &leadsOffsetBeyondBody,
                              &xoExtent, &yoExtent, &interconnectResistanceToPcb, &leadsAlongXo, &leadsAlongYo,
                              &leadsResistance, &caseTemperature, &calculationFactor});
}

// The order matters: the interconnect is restricted before isQuad() is read, and the node count
// gets its new variant before it is tested for the per-axis resistances.
void CompactComponentLeadsData::refreshDependentProperties()
{
    const CompactComponentModelData* model = getModelData();
    const bool raisedCore = model && model->isRaisedCore();
    const bool peripheral = model && model->isPeripheral();
    // The narrower lists need both conditions; a raised core on a package that is not peripheral
    // changes nothing here.
    restrictInterconnect(leadsInterconnect, numberOfLeadsNodes, raisedCore && peripheral);

    const bool quad = leadsInterconnect.isQuad();
    if (quad)
        numberOfLeadsNodes.setVariantFour();
    else if (leadsInterconnect.isDual())
        numberOfLeadsNodes.setVariantTwo();
    else
        numberOfLeadsNodes.setVariantOne();

    // A package that is not peripheral always gets variant 2. For a peripheral one the kind of
    // lead decides, and a result of 0 or less disables the side nodes.
    const int sideNodes = peripheral ? leadsInterconnect.getLeadsKind(raisedCore) : 2;
    numberOfSideNodes.setEnabled(sideNodes > 0);
    numberOfSideNodes.setVariant(sideNodes);

    xoExtent.setEnabled(quad);
    // The per-axis pair and the single resistance exclude each other. A quad with four nodes opens
    // the x and y resistances, whereas a quad with one node, or an interconnect that is not quad,
    // opens only the single one.
    const bool perAxis = quad && (numberOfLeadsNodes.isTwo() || numberOfLeadsNodes.isFour());
    leadsAlongXo.setEnabled(perAxis);
    leadsAlongYo.setEnabled(perAxis);
    leadsResistance.setEnabled(!perAxis);
    updateExtentLimits(quad);
}

// Mirrors the body part, which takes these extents as its minimum sizes for a peripheral package.
// With a body 0.1 long and 0.08 wide, the x extent is limited to 0.1 and the y extent to 0.08.
// Without a body the present limits stay.
void CompactComponentLeadsData::updateExtentLimits(bool quad)
{
    const CompactComponentBodyData* body = getBodyData();
    if (!body)
        return;
    // The x extent is disabled unless the interconnect is quad, so its old maximum is left alone
    // in that case.
    if (quad)
        compact::setDerivedMaximum(xoExtent, body->bodyLengthX0.getStoredValue(), 1);
    compact::setDerivedMaximum(yoExtent, body->bodyWidthY0.getStoredValue(), 1);
}

// Leaves the list unchanged: no lead value can be searched for, though the sheet calls this like
// the other parts' functions.
void CompactComponentLeadsData::getFindPropertyList(std::vector<Property*>&) {}

} // namespace qardata
