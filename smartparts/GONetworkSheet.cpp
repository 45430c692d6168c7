/*
 * Moves the package's values between the part and its property sheet. getData fills a sheet from
 * the record and the network. setData takes the edits of a new sheet and writes what they replace
 * to an old one, so that applying the old sheet undoes the edit. The steps of setData share the
 * record and depend on their order: model data comes before body, lead and network data because
 * the package type, top style and model type decide how those are treated. Each step tells the
 * change record what kind of change it made, if there was one.
 */
#include "smartparts/GONetwork.h"

#include "datasets/compact/CompactComponentDataSet.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/objects/DataChangeRecord.h"
#include "properties/AttributeNotifierInterface.h"

#include <cmath>
#include <limits>

namespace {

constexpr unsigned materialKind = 2;
constexpr unsigned displayedJunctionId = 157;

// A stored unit index as a choice of the unit's list: an index the list
// does not have shows the base unit.
unsigned unitIndex(const qardata::EnumValue& unit, std::int32_t stored)
{
    // In a list of three units a stored 2 is kept, while 3 and -1 show as 0. Only the sheet gets
    // the replacement; the record keeps its index.
    const auto* items = unit.getItems();
    if (stored < 0 || !items || static_cast<std::size_t>(stored) >= items->size())
        return 0;
    return static_cast<unsigned>(stored);
}

// The pattern of every edited value: the old sheet keeps what the part
// had, the part takes the edit. A value that is not a finite number is no
// usable edit and is not taken.
bool takeValue(qardata::NumericValue<double>& next, qardata::NumericValue<double>& old, float& field)
{
    double value = 0.0;
    // A refused edit leaves the field and the old sheet as they were, and the false result keeps
    // the caller from reporting a change.
    if (!next.getModifiedValue(value) || !std::isfinite(value))
        return false;
    // Saved before the field is overwritten, or undoing would bring back the new value. The field
    // is in single precision, so the edit is narrowed when it is stored.
    old.setModifiedValue(static_cast<double>(field));
    field = static_cast<float>(value);
    return true;
}

// Serves the different choice properties through the calls they share. The code is stored as the
// property gives it, without a range test here.
template <class Choice>
bool takeChoice(Choice& next, Choice& old, std::int32_t& field)
{
    int code = 0;
    if (!next.modelGetModifiedValue(&code))
        return false;
    old.modelSetValue(field);
    field = code;
    return true;
}

bool takeUnit(qardata::EnumValue& next, qardata::EnumValue& old, std::int32_t& field)
{
    unsigned index = 0;
    // The record keeps a signed index, so one above 2147483647 cannot be stored and is not taken.
    if (!next.getModifiedValue(index) || index > static_cast<unsigned>(std::numeric_limits<std::int32_t>::max()))
        return false;
    // Goes through unitIndex, so a stored index that the list does not have is given back as the
    // base unit.
    old.setModifiedValue(unitIndex(old, field));
    field = static_cast<std::int32_t>(index);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Filling

void GONetwork::fillNetworkData(qardata::CompactComponentNetworkData& networkData)
{
    networkData.setTwoResistorValues(record.junctionToCaseResistance, record.junctionToBoardResistance);
    std::vector<CCResistanceRow> rows;
    getLinkRows(rows);
    // A network without links still shows one row to start from.
    if (rows.empty() && !pendingRow)
        pendingRow.reset(new CCResistanceRow());
    // The pending row is passed beside the finished links, so a half-filled row can be shown
    // without becoming a link of the network.
    networkData.setGeneralRows(rows, pendingRow.get(), this, getMaxResistanceRows());
}

void GONetwork::getData(qardata::DataSet* dataSet)
{
    auto* sheet = dynamic_cast<qardata::CompactComponentDataSet*>(dataSet);
    // A compact sheet is a location sheet as well. A plain location sheet gets only the first
    // block, and any other sheet goes straight to the base class at the end.
    auto* location = sheet ? sheet : dynamic_cast<qardata::LocationDataSet*>(dataSet);
    if (location) {
        // A compact part is sized by its package, and its material and heat
        // come from its network.
        location->collapse.setValid(false);
        location->size.setValid(false);
        qardata::AttachmentDataSet& attachments = location->getAttachments();
        attachments.invalidateMaterialAttachment();
        attachments.invalidateThermalAttachment();
        attachments.invalidateRadiationAttachment();
        attachments.invalidateSurfaceExchangeAttachment();
    }
    if (sheet) {
        const GONetworkRecord& r = record;
        sheet->constructionLengthUnit.initialise(unitIndex(sheet->constructionLengthUnit, r.constructionLengthUnit));
        sheet->resistanceUnit.initialise(unitIndex(sheet->resistanceUnit, r.resistanceUnit));
        sheet->powerUnit.initialise(unitIndex(sheet->powerUnit, r.powerUnit));
        sheet->areaUnit.initialise(unitIndex(sheet->areaUnit, r.areaUnit));

        qardata::CompactComponentModelData& model = sheet->getModelData();
        model.packageType.modelInitialiseValue(r.packageType);
        model.topStyle.modelInitialiseValue(r.topStyle);
        model.modelType.modelInitialiseValue(r.modelType);
        model.radiationOn.initialise(r.radiationOn != 0);
        model.standoffThickness.initialise(r.standoffThickness);
        model.underfillMaterial.initialiseAttachment(getFillMaterial());
        model.junctionPower.initialise(getJunctionPower());
        std::vector<CCJunctionPowerRow> junctions;
        getJunctionPowerRows(junctions);
        model.setJunctionPowerRows(junctions, this);
        // The step through an unsigned 32-bit value stops sign extension: a stored -1 becomes
        // 4294967295 and not 2^64 - 1.
        model.displayedJunction.initialiseNode(this, static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.displayedJunction)),
                                               qardata::StringNodeNameProperty::NoNode, displayedJunctionId);

        // The sheet has one top and one bottom thickness, but the record keeps a pair for each
        // model. applyBodyData has to choose by the same test, or an edit would land in the other
        // model's field.
        const bool twoResistor = r.modelType == 0;
        qardata::CompactComponentBodyData& body = sheet->getBodyData();
        body.bodyLengthX0.initialise(r.bodyLengthX0);
        body.bodyWidthY0.initialise(r.bodyWidthY0);
        body.topLayerThicknessZ0.initialise(twoResistor ? r.twoRTopThickness : r.topLayerThicknessZ0);
        body.middleLayerThicknessZ0.initialise(r.middleLayerThicknessZ0);
        body.bottomLayerThicknessZ0.initialise(twoResistor ? r.twoRBottomThickness : r.bottomLayerThicknessZ0);
        // Derived for display: applyBodyData takes no edit of it. The two-resistor body has two
        // parts and no middle layer, so parts of 1 and 2 give 3, while layers of 1, 2 and 3 give
        // 6.
        body.totalBodyThicknessZ0.initialise(twoResistor
                                                 ? static_cast<double>(r.twoRTopThickness + r.twoRBottomThickness)
                                                 : static_cast<double>(r.topLayerThicknessZ0 + r.middleLayerThicknessZ0 +
                                                                       r.bottomLayerThicknessZ0));
        body.topCoreLengthX0.initialise(r.topCoreLengthX0);
        body.topCoreWidthY0.initialise(r.topCoreWidthY0);
        body.bottomCoreLengthX0.initialise(r.bottomCoreLengthX0);
        body.bottomCoreWidthY0.initialise(r.bottomCoreWidthY0);

        qardata::CompactComponentBallsPinsData& balls = sheet->getBallsPinsData();
        balls.ballPinsCoverage.modelInitialiseValue(r.ballPinsCoverage);
        balls.numberOfSideNodes.modelInitialiseValue(r.numberOfSideNodes);
        balls.standoffAreaInnerBallsPins.initialise(r.standoffAreaInnerBallsPins);
        balls.standoffAreaOuterBallsPins.initialise(r.standoffAreaOuterBallsPins);
        balls.interconnectInnerBallsPins.initialise(r.interconnectInner);
        balls.interconnectOuterBallsPins.initialise(r.interconnectOuter);
        // The record has one field for the inner and the total resistance, so both properties
        // start from it; the coverage decides which meaning applies.
        balls.interconnectTotalBallsPins.initialise(r.interconnectInner);
        balls.calculationFactor.initialise(r.calculationFactor);

        qardata::CompactComponentLeadsData& leads = sheet->getLeadsData();
        leads.leadsInterconnect.modelInitialiseValue(r.leadsInterconnect);
        leads.numberOfLeadsNodes.modelInitialiseValue(r.numberOfLeadsNodes);
        leads.numberOfSideNodes.modelInitialiseValue(r.numberOfSideNodes);
        leads.xoExtent.initialise(r.xoExtent);
        leads.yoExtent.initialise(r.yoExtent);
        // Leads use the same two record fields as balls and pins: the inner one for the side leads
        // or the single lead resistance, the outer one for the end leads.
        leads.leadsAlongXo.initialise(r.interconnectInner);
        leads.leadsAlongYo.initialise(r.interconnectOuter);
        leads.leadsResistance.initialise(r.interconnectInner);
        leads.calculationFactor.initialise(r.calculationFactor);

        fillNetworkData(sheet->getNetworkData());
        // Runs once all values are in place, because the dependent properties follow from them.
        sheet->refreshDependentProperties();
    }
    PRJTransfObj::getData(dataSet);
}

// ---------------------------------------------------------------------------
// Applying

void GONetwork::applyUnits(qardata::CompactComponentDataSet& next, qardata::CompactComponentDataSet& old,
                           qardata::DataChangeRecord& change)
{
    bool changed = takeUnit(next.constructionLengthUnit, old.constructionLengthUnit, record.constructionLengthUnit);
    // The call stands to the left of the || on purpose. On the right it would be skipped once an
    // earlier unit had changed, and this edit would be lost. The same pattern is used throughout
    // the steps below.
    changed = takeUnit(next.resistanceUnit, old.resistanceUnit, record.resistanceUnit) || changed;
    changed = takeUnit(next.powerUnit, old.powerUnit, record.powerUnit) || changed;
    changed = takeUnit(next.areaUnit, old.areaUnit, record.areaUnit) || changed;
    if (changed)
        change.setValuesChanged();
}

// The order inside counts. The package type is stored before correctLeadHeight tests it, and the
// model type settles the list of junctions before powers, junction rows and the displayed junction
// are applied.
void GONetwork::applyModelData(qardata::CompactComponentModelData& next, qardata::CompactComponentModelData& old,
                               qardata::DataChangeRecord& change)
{
    // The code below uses the network without testing for null, so this has to come first.
    ensureNetwork();
    qardata::CompactComponentNetworkData* oldNetwork = old.getNetworkData();
    AttributeNotifierInterface* notifier = next.getAttributeNotifier();

    int package = 0;
    if (next.packageType.modelGetModifiedValue(&package)) {
        // Lead links are dropped while the record still has the old type, which tells whether
        // there were leads. The sides node is tested only after the new type is stored, because
        // hasSidesNode reads the record. Both removals put the links on the old sheet.
        if (record.packageType == 1)
            removeLeadNodes(oldNetwork);
        old.packageType.modelSetValue(record.packageType);
        record.packageType = package;
        if (package == 1)
            removeSidesAndEndsNodes(oldNetwork);
        change.setModelChanged();
    }
    if (takeChoice(next.topStyle, old.topStyle, record.topStyle)) {
        change.setModelChanged();
        // Called after the choice is taken, as it reads the new top style from the record.
        correctLeadHeight(next, old);
    }
    int model = 0;
    if (next.modelType.modelGetModifiedValue(&model)) {
        if (model == 0) {
            // The two-resistor model has one junction: the old sheet keeps
            // the junction rows so that the others can be restored.
            std::vector<CCJunctionPowerRow> rows;
            getJunctionPowerRows(rows);
            old.setJunctionPowerRows(rows, this);
            // Makes the old sheet, when it is applied, go through applyJunctionPowerTable with all
            // its rows instead of replaying single edits.
            old.rowsReplaced = true;
            // Works from the end, so the positions still to be removed do not shift. With three
            // junctions, positions 2 and 1 go, and the one at 0 stays with its power.
            for (std::uint64_t i = network->getNodeCount(); i > 1; --i) {
                network->removeNodeAt(i - 1);
                if (notifier)
                    notifier->junctionNodeRemoved(this, static_cast<unsigned>(i - 1));
            }
            change.setPowerChanged();
        } else if (network->getNodeCount() > 0 && network->getNodes().front().junction == 0) {
            // The general model numbers its junctions from 1.
            const float power = network->getNodes().front().power;
            network->removeNodeAt(0);
            network->setNode(NetworkJunctionPowerPair{1, power});
            if (notifier) {
                // Listeners see the renumbering as junction 0 leaving and junction 1 arriving with
                // the same power.
                notifier->junctionNodeRemoved(this, 0);
                notifier->junctionNodeAdded(this, 1, power);
            }
        }
        old.modelType.modelSetValue(record.modelType);
        record.modelType = model;
        change.setModelChanged();
    }
    bool radiation = false;
    if (next.radiationOn.getModifiedValue(radiation)) {
        old.radiationOn.setModifiedValue(record.radiationOn != 0);
        record.radiationOn = radiation ? 1 : 0;
        change.setValuesChanged();
    }
    double power = 0.0;
    if (next.junctionPower.getModifiedValue(power) && std::isfinite(power)) {
        // Read before the power is set, for the notice further down: the number of the first
        // junction, or 1 when the network has none yet.
        const std::int32_t junction = network->getNodeCount() > 0 ? network->getNodes().front().junction : 1;
        old.junctionPower.setModifiedValue(getJunctionPower());
        setJunctionPower(power);
        change.setPowerChanged();
        change.setValuesChanged();
        if (notifier)
            notifier->junctionPowerChanged(this, static_cast<unsigned>(junction), power);
    }
    if (takeValue(next.standoffThickness, old.standoffThickness, record.standoffThickness))
        change.setValuesChanged();
    PRJProperty* fill = nullptr;
    if (next.underfillMaterial.getModifiedAttachment(fill)) {
        // The old sheet gets the present fill before attachFill replaces it.
        old.underfillMaterial.setAttachment(getFillMaterial());
        // An empty attachment, or one that is not a material, counts as taking the underfill away:
        // the resolver is told of a detachment and attachFill receives null.
        auto* material = dynamic_cast<PRJMaterialP*>(fill);
        if (AttributeNotifierInterface* resolver = next.underfillMaterial.getResolver()) {
            if (material)
                resolver->notifyAttach(material, this, 0, 0);
            else
                resolver->notifyDetach(this, materialKind, 0, 0);
        }
        attachFill(material);
        change.setValuesChanged();
    }
    // A sheet with single edits has them replayed one by one. A sheet modified as a whole, or one
    // whose rows were replaced, sets the whole junction table, and the changes are then reported
    // without comparing powers.
    if (!next.isAllModified() && !next.rowsReplaced) {
        replayJunctionEdits(next, old);
    } else {
        applyJunctionPowerTable(next);
        change.setPowerChanged();
        change.setValuesChanged();
        change.setChangeFlag21();
    }
    // Taken last, when the list of junctions is already in its new state.
    std::uint64_t shown = 0;
    if (next.displayedJunction.getModifiedNode(shown)) {
        // Converted as in getData, so the old sheet gets the same number that a sheet is filled
        // with.
        old.displayedJunction.setNode(this, static_cast<std::uint64_t>(static_cast<std::uint32_t>(record.displayedJunction)));
        // A choice the list did not offer keeps to the junctions there are.
        setDisplayedJunction(shown > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                                 ? -1
                                 : static_cast<std::int32_t>(shown));
        change.setValuesChanged();
    }
}

void GONetwork::applyBodyData(qardata::CompactComponentDataSet& next, qardata::CompactComponentDataSet& old,
                              qardata::DataChangeRecord& change)
{
    qardata::CompactComponentBodyData& b = next.getBodyData();
    qardata::CompactComponentBodyData& o = old.getBodyData();
    // applyModelData has already stored a new model type. If one sheet changes both the model and
    // the top thickness, the thickness goes to the new model's field.
    const bool twoResistor = record.modelType == 0;
    bool changed = takeValue(b.bodyLengthX0, o.bodyLengthX0, record.bodyLengthX0);
    changed = takeValue(b.bodyWidthY0, o.bodyWidthY0, record.bodyWidthY0) || changed;
    // The conditional yields one of the two record fields itself and not a copy, so takeValue
    // saves and overwrites the chosen one.
    changed = takeValue(b.topLayerThicknessZ0, o.topLayerThicknessZ0,
                        twoResistor ? record.twoRTopThickness : record.topLayerThicknessZ0) ||
              changed;
    changed = takeValue(b.middleLayerThicknessZ0, o.middleLayerThicknessZ0, record.middleLayerThicknessZ0) || changed;
    changed = takeValue(b.bottomLayerThicknessZ0, o.bottomLayerThicknessZ0,
                        twoResistor ? record.twoRBottomThickness : record.bottomLayerThicknessZ0) ||
              changed;
    changed = takeValue(b.topCoreLengthX0, o.topCoreLengthX0, record.topCoreLengthX0) || changed;
    changed = takeValue(b.topCoreWidthY0, o.topCoreWidthY0, record.topCoreWidthY0) || changed;
    changed = takeValue(b.bottomCoreLengthX0, o.bottomCoreLengthX0, record.bottomCoreLengthX0) || changed;
    changed = takeValue(b.bottomCoreWidthY0, o.bottomCoreWidthY0, record.bottomCoreWidthY0) || changed;
    // Each value taken here is a size the regions are built from, so the step reports a change of
    // the model and not just of values.
    if (changed)
        change.setModelChanged();
}

void GONetwork::applyBallsPinsData(qardata::CompactComponentDataSet& next, qardata::CompactComponentDataSet& old,
                                   qardata::DataChangeRecord& change)
{
    qardata::CompactComponentBallsPinsData& b = next.getBallsPinsData();
    qardata::CompactComponentBallsPinsData& o = old.getBallsPinsData();
    // Edits fall into two groups: coverage, node count and ball areas change the regions or nodes
    // and count as a model change, while resistances and the calculation factor count as changed
    // values.
    bool shape = takeChoice(b.ballPinsCoverage, o.ballPinsCoverage, record.ballPinsCoverage);
    int sides = 0;
    if (b.numberOfSideNodes.modelGetModifiedValue(&sides)) {
        // Node 8 belongs only to a package with two side nodes, so only then can it have links to
        // hand to the old sheet. This is tested before the new count overwrites the old one.
        if (record.numberOfSideNodes == 2)
            removeEndsNode(&old.getNetworkData());
        o.numberOfSideNodes.modelSetValue(record.numberOfSideNodes);
        record.numberOfSideNodes = sides;
        shape = true;
    }
    shape = takeValue(b.standoffAreaInnerBallsPins, o.standoffAreaInnerBallsPins, record.standoffAreaInnerBallsPins) ||
            shape;
    shape = takeValue(b.standoffAreaOuterBallsPins, o.standoffAreaOuterBallsPins, record.standoffAreaOuterBallsPins) ||
            shape;
    if (shape)
        change.setModelChanged();
    bool values = takeValue(b.interconnectInnerBallsPins, o.interconnectInnerBallsPins, record.interconnectInner);
    values = takeValue(b.interconnectOuterBallsPins, o.interconnectOuterBallsPins, record.interconnectOuter) || values;
    // Writes the same record field as the inner resistance above; if a sheet carries edits of
    // both, this later one stays.
    values = takeValue(b.interconnectTotalBallsPins, o.interconnectTotalBallsPins, record.interconnectInner) || values;
    values = takeValue(b.calculationFactor, o.calculationFactor, record.calculationFactor) || values;
    if (values)
        change.setValuesChanged();
}

void GONetwork::applyLeadsData(qardata::CompactComponentDataSet& next, qardata::CompactComponentDataSet& old,
                               qardata::DataChangeRecord& change)
{
    qardata::CompactComponentLeadsData& l = next.getLeadsData();
    qardata::CompactComponentLeadsData& o = old.getLeadsData();
    // Three groups are kept apart: nodes for choices that can alter which nodes exist and so call
    // for pruning, shape for the sizes of the lead blocks, and values for the rest.
    bool nodes = takeChoice(l.leadsInterconnect, o.leadsInterconnect, record.leadsInterconnect);
    nodes = takeChoice(l.numberOfLeadsNodes, o.numberOfLeadsNodes, record.numberOfLeadsNodes) || nodes;
    int sides = 0;
    // The same record field that applyBallsPinsData sets, since the side node count is offered
    // with the balls and pins as well as with the leads.
    if (l.numberOfSideNodes.modelGetModifiedValue(&sides)) {
        if (record.numberOfSideNodes == 2)
            removeEndsNode(&old.getNetworkData());
        o.numberOfSideNodes.modelSetValue(record.numberOfSideNodes);
        record.numberOfSideNodes = sides;
        nodes = true;
    }
    bool shape = takeValue(l.xoExtent, o.xoExtent, record.xoExtent);
    shape = takeValue(l.yoExtent, o.yoExtent, record.yoExtent) || shape;
    bool values = takeValue(l.leadsAlongXo, o.leadsAlongXo, record.interconnectInner);
    values = takeValue(l.leadsAlongYo, o.leadsAlongYo, record.interconnectOuter) || values;
    // The single lead resistance shapes the lead blocks.
    shape = takeValue(l.leadsResistance, o.leadsResistance, record.interconnectInner) || shape;
    values = takeValue(l.calculationFactor, o.calculationFactor, record.calculationFactor) || values;
    if (nodes || shape)
        change.setModelChanged();
    if (values)
        change.setValuesChanged();
    // Waits until the leads choice and both node counts are in the record, because pruning
    // compares against it. Going from four lead nodes to two with quad leads drops the links at 11
    // and 12 and keeps them on the old sheet.
    if (nodes)
        pruneAbsentNodes(&old.getNetworkData());
}

void GONetwork::applyNetworkData(qardata::CompactComponentNetworkData& next, qardata::CompactComponentNetworkData& old,
                                 qardata::DataChangeRecord& change)
{
    // Both resistances go to the old sheet whether or not they were edited, unlike in the steps
    // above, and before either can be overwritten.
    old.setTopResistance(record.junctionToCaseResistance);
    old.setBottomResistance(record.junctionToBoardResistance);
    double value = 0.0;
    // An edit that is not finite is passed over, as in takeValue, and reports no change.
    if (next.getModifiedTopResistance(value) && std::isfinite(value)) {
        record.junctionToCaseResistance = static_cast<float>(value);
        change.setValuesChanged();
    }
    if (next.getModifiedBottomResistance(value) && std::isfinite(value)) {
        record.junctionToBoardResistance = static_cast<float>(value);
        change.setValuesChanged();
    }
    // A sheet modified as a whole sets the complete table; otherwise its single edits are replayed
    // with the old sheet at hand. Rows that were kept for restoring are added after either way, so
    // they meet the table in its new state.
    if (next.isAllModified())
        applyResistanceTable(next);
    else
        replayResistanceEdits(next, old);
    // A sheet that kept the links an edit removed gives them back when it
    // is applied in its turn (undoing that edit).
    if (!next.resistanceRows.empty())
        restoreRemovedRows(next);
}

void GONetwork::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& change)
{
    auto* next = dynamic_cast<qardata::CompactComponentDataSet*>(newSet);
    auto* old = dynamic_cast<qardata::CompactComponentDataSet*>(oldSet);
    // Each step writes replaced values to the old sheet, so both have to be compact sheets. With
    // any other pair the record is left alone and only the base class handles the call.
    if (next && old) {
        applyUnits(*next, *old, change);
        applyModelData(next->getModelData(), old->getModelData(), change);
        applyBodyData(*next, *old, change);
        applyBallsPinsData(*next, *old, change);
        applyLeadsData(*next, *old, change);
        // Follows the steps that prune, so the link edits are applied once the package's nodes are
        // settled.
        applyNetworkData(next->getNetworkData(), old->getNetworkData(), change);
    }
    GOGenericObject::setData(newSet, oldSet, change);
}
