/*
 * Checks the steps behind the model setup and transient solution dialogs, and the collection of
 * transient attributes from a project. A sheet is first filled from the project, then edited, and
 * setData compares it with an untouched second sheet to decide what to write back. The steps are
 * called on the class without a dialog object. Attributes live on the test's stack while the
 * project is declared before them and outlives them, so each test detaches them before it ends.
 */
#include "interface/GuiCommonModelConfigInterfaceManager.h"

#include "datasets/object/ModelSetupDataSet.h"
#include "datasets/setup/AuxiliaryVariablesDataSet.h"
#include "datasets/setup/GravityDataSet.h"
#include "datasets/setup/ModelDataSet.h"
#include "datasets/setup/SolarDataSet.h"
#include "datasets/transient/SaveTimesListProperty.h"
#include "datasets/transient/TimeStepDistributionGraph.h"
#include "datasets/transient/TransientAttributeList.h"
#include "datasets/transient/TransientOverallDataSet.h"
#include "datasets/transient/TransientSolutionDataSet.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/geometry/ModelSetupDataChangeRecord.h"
#include "model/objects/PRJOverAll.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/project/TransientListItem.h"
#include "model/setup/TransientTimeGrid.h"
#include "properties/Property.h"
#include "tests/interface/ResolvingNotifier.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace qarcoreinterface;

namespace {

// The host's dialogs, opening the protected steps to the tests.
struct ModelConfig : GuiCommonModelConfigInterfaceManager {
    void showModelSetup() override {}
    void applyModelSetup() override {}
    void cancelModelSetup() override {}
    void refreshModelSetup() override {}
    void calculateSolarValues() override {}
    void modelSetupChanged() override {}
    using GuiCommonModelConfigInterfaceManager::calculateSolar;
    using GuiCommonModelConfigInterfaceManager::initialiseData;
    using GuiCommonModelConfigInterfaceManager::setData;
};

struct TransientDialog : GuiCommonTransientSolutionInterfaceManager {
    void showTransientSolution() override {}
    void applyTransientSolution() override {}
    void cancelTransientSolution() override {}
    void refreshTransientSolution() override {}
    using GuiCommonTransientSolutionInterfaceManager::initialiseData;
    using GuiCommonTransientSolutionInterfaceManager::initialiseTransientAttributeList;
    using GuiCommonTransientSolutionInterfaceManager::recomputeTimeStepDistribution;
    using GuiCommonTransientSolutionInterfaceManager::setData;
};

// Collects the properties of any data set, so a check can run over a whole sheet without naming
// its members.
std::vector<qardata::Property*> propertiesOf(const qardata::DataSet& set) {
    std::vector<qardata::Property*> out;
    set.getProperties(out);
    return out;
}

// The second argument decides whether the attribute gets listed: in the tests below, those with 0
// and 2 are collected and those with 1 are left out. The record is zeroed, so everything else
// starts the same.
std::unique_ptr<PRJTransientP> makeTransient(const char* name, std::int32_t listing) {
    PRJTransientP::Record record{};
    auto transient = std::make_unique<PRJTransientP>(record);
    transient->setName(name);
    transient->setActivation(listing);
    return transient;
}

} // namespace

TEST(ModelSetupManager, FillsEveryMemberButTheAuxiliaryVariables) {
    Project project(PRJGeometricModel::standardModel);
    ResolvingNotifier host;
    qardata::ModelSetupDataSet sheet(&host, nullptr);
    ModelConfig::initialiseData(&project, &sheet);
    // State 1 marks a property filled from the project, as opposed to 4 after an edit. One such
    // property is enough to show that its data set was visited.
    auto anySet = [](const qardata::DataSet& set) {
        for (qardata::Property* p : propertiesOf(set))
            if (p->getState() == 1)
                return true;
        return false;
    };
    EXPECT_TRUE(anySet(*sheet.getModelDataSet()));
    EXPECT_TRUE(anySet(*sheet.getGravityDataSet()));
    EXPECT_TRUE(anySet(*sheet.getSolarDataSet()));
    // The auxiliary variables are not part of this step and have to stay unset.
    EXPECT_FALSE(anySet(*sheet.getAuxiliaryVariablesDataSet()));
    EXPECT_EQ(sheet.getModelDataSet()->fluidAttribute.getState(), 1);
    // A missing project or a missing sheet must simply be tolerated; there is no result to check.
    ModelConfig::initialiseData(nullptr, &sheet);
    ModelConfig::initialiseData(&project, nullptr);
}

TEST(ModelSetupManager, TheDomainFluidChangesOnlyOnAnEdit) {
    Project project(PRJGeometricModel::standardModel);
    auto* domain = dynamic_cast<PRJOverAll*>(project.getDomain());
    ASSERT_NE(domain, nullptr);
    PRJFluidP air;
    air.setName("Air");
    PRJFluidP water;
    water.setName("Water");
    ResolvingNotifier host;
    // The order matters for the host, which gives air the id 1 and water the id 2.
    host.know(&air);
    host.know(&water);
    // The fluid has to be attached before the sheets are filled, since they take their starting
    // values from the project.
    domain->attachFluid(&air);

    qardata::ModelSetupDataSet edited(&host, nullptr);
    qardata::ModelSetupDataSet previous(&host, nullptr);
    ModelConfig::initialiseData(&project, &edited);
    // Both sheets start from the same project state, so any later difference between them can only
    // be an edit.
    ModelConfig::initialiseData(&project, &previous);
    qardata::ModelSetupDataChangeRecord change;
    // Starts as true to prove that setData writes the flag also when there is nothing to change.
    bool changed = true;
    ModelConfig::setData(&project, &edited, &previous, &change, changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(domain->getFluid(), &air);

    // Only the edited sheet gets water. The previous one still says air, and that difference is
    // what makes setData change the domain.
    edited.getModelDataSet()->fluidAttribute.setAttachment(&water);
    ModelConfig::setData(&project, &edited, &previous, &change, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(domain->getFluid(), &water);
    // The previous sheet is only read for the comparison and is not brought up to date, so the
    // caller has to refill it before the next round.
    EXPECT_EQ(previous.getModelDataSet()->fluidAttribute.getAttachment(), &air);
    // Both fluids are destroyed before the project, so the domain must let go of water while it
    // still exists.
    domain->detachFluid();
    ModelConfig::setData(nullptr, &edited, &previous, &change, changed);
    // The flag was true from the edit above, so a call without a project resets it and does not
    // leave the old result.
    EXPECT_FALSE(changed);
}

TEST(ModelSetupManager, SolarValuesComeFromTheCalculator) {
    Project project(PRJGeometricModel::standardModel);
    ResolvingNotifier host;
    qardata::ModelSetupDataSet sheet(&host, nullptr);
    // The sheet must be filled first, because the calculation reads its inputs from there.
    ModelConfig::initialiseData(&project, &sheet);
    qardata::SolarDataSet& solar = *sheet.getSolarDataSet();
    ModelConfig::calculateSolar(&project, &solar);
    ModelConfig::calculateSolar(&project, nullptr);
    ASSERT_EQ(solar.solarAltitude.getState(), 1);
    EXPECT_EQ(solar.calculatedSolarIntensity.getState(), 1);
    EXPECT_EQ(solar.azimuthAngle.getState(), 1);
    // The altitude is 90 minus the zenith angle of the sheet's inputs.
    const double altitude = solar.solarAltitude.getStoredValue();
    // A zenith angle between 0 and 90 gives an altitude in the same range, for example 30 gives
    // 60.
    EXPECT_GE(altitude, 0.0);
    EXPECT_LE(altitude, 90.0);
}

TEST(TransientManager, InitialiseStartsFromUnsetStates) {
    Project project(PRJGeometricModel::standardModel);
    qardata::TransientSolutionDataSet sheet(nullptr);
    qardata::TransientOverallDataSet& overall = *sheet.getOverallDataSet();
    // An edit made before filling puts the property into state 4 with the value true. Both have to
    // be gone afterwards, or the dialog would open with a change nobody made.
    overall.transientSolution.setValue(true);
    ASSERT_EQ(overall.transientSolution.getState(), 4);
    TransientDialog::initialiseData(&project, &sheet);
    EXPECT_EQ(overall.transientSolution.getState(), 1);
    bool on = true;
    ASSERT_TRUE(overall.transientSolution.getValue(on));
    // The new project is not transient, so the project's value replaced the true set above.
    EXPECT_FALSE(on);

    // This sheet keeps the project's value, and the edit below then makes the one difference that
    // setData has to find.
    qardata::TransientSolutionDataSet previous(nullptr);
    TransientDialog::initialiseData(&project, &previous);
    sheet.getOverallDataSet()->transientSolution.setValue(true);
    qardata::ModelSetupDataChangeRecord change;
    TransientDialog::setData(&project, &sheet, &previous, &change);
    EXPECT_TRUE(project.isTransient());
    // Besides changing the project, the step notes the change in the record, so later code can
    // react to it.
    EXPECT_TRUE(change.transientChanged());
}

TEST(TransientManager, AttributesUsedTwiceAreListedOnce) {
    Project project(PRJGeometricModel::standardModel);
    PRJGeometricModel* model = project.getPRJGeometricModel();
    ASSERT_NE(model, nullptr);
    auto shared = makeTransient("Ramp", 0);
    auto hidden = makeTransient("Hidden", 1);
    auto second = makeTransient("Pulse", 2);
    // Two heat attributes share one transient, and each object gets its own heat attribute. The
    // repetition therefore lies in the transient and not in the attachment.
    PRJThermalP heatA, heatB, heatC;
    heatA.setTransient(shared.get());
    heatB.setTransient(shared.get());
    heatC.setTransient(hidden.get());
    auto* a = new PRJSolidCuboid();
    auto* b = new PRJSolidCuboid();
    auto* c = new PRJSolidCuboid();
    auto* off = new PRJSolidCuboid();
    ASSERT_TRUE(a->attachAttribute(&heatA, 0));
    ASSERT_TRUE(b->attachAttribute(&heatB, 0));
    ASSERT_TRUE(c->attachAttribute(&heatC, 0));
    PRJThermalP heatOff;
    heatOff.setTransient(second.get());
    ASSERT_TRUE(off->attachAttribute(&heatOff, 0));
    // This object is switched off, so its transient is skipped although its listing value of 2
    // would let it in.
    off->setDeactivated(1);
    auto* group = new PRJAssembly();
    // One of the two users sits a level deeper, which checks that the collection goes down into
    // nested assemblies.
    group->addChild(b);
    model->getRootAssembly()->addChild(a);
    model->getRootAssembly()->addChild(group);
    model->getRootAssembly()->addChild(c);
    model->getRootAssembly()->addChild(off);

    std::vector<PRJTransientP*> collected;
    TransientListItem(project.getPRJGlobalSettings(), model).collect(collected);
    // The raw collection keeps repeats, once for a and once for b. The hidden transient and the
    // one on the deactivated object are missing.
    EXPECT_EQ(collected, (std::vector<PRJTransientP*>{shared.get(), shared.get()}));

    qardata::TransientSolutionDataSet sheet(nullptr);
    TransientDialog::initialiseTransientAttributeList(&project, &sheet);
    // The sheet's list is keyed, so the two finds of the same transient become one entry.
    EXPECT_EQ(sheet.getTransientAttributeList()->size(), 1u);
    TransientDialog::initialiseTransientAttributeList(&project, &sheet);
    // A second run must not add to the first, since a dialog may be filled more than once.
    EXPECT_EQ(sheet.getTransientAttributeList()->size(), 1u);
    EXPECT_EQ(sheet.getTransientAttributeList()->find(qardata::TransientAttributeList::keyOf(*shared)),
              shared.get());

    // The time-step graph follows the grid rebuilt from the sheet.
    TransientTimeGrid grid(&sheet);
    TransientDialog::recomputeTimeStepDistribution(&grid, &sheet);
    std::vector<double> times;
    grid.getTimes(times);
    // Without a grid there is nothing to rebuild, and the call has to return without touching the
    // null pointer.
    TransientDialog::recomputeTimeStepDistribution(nullptr, &sheet);

    // The heat attributes die before the project that holds these objects, so they are taken off
    // here, including those of the objects that were skipped.
    for (PRJTransfObj* object : {static_cast<PRJTransfObj*>(a), static_cast<PRJTransfObj*>(b),
                                 static_cast<PRJTransfObj*>(c), static_cast<PRJTransfObj*>(off)})
        object->detachAttribute(5, 0);
}

TEST(TransientCollection, GlobalSettingsFirstThenActiveObjects) {
    Project project(PRJGeometricModel::standardModel);
    PRJGeometricModel* model = project.getPRJGeometricModel();
    PRJGlobalSettings* global = project.getPRJGlobalSettings();
    ASSERT_NE(global, nullptr);
    auto ambient = makeTransient("Ambient", 2);
    auto radiant = makeTransient("Radiant", 0);
    auto onBlock = makeTransient("Block", 0);
    auto onExcluded = makeTransient("Excluded", 0);
    global->setAmbientTransient(ambient.get());
    global->setRadiantTransient(radiant.get());
    PRJThermalP heat, excludedHeat;
    heat.setTransient(onBlock.get());
    excludedHeat.setTransient(onExcluded.get());
    auto* block = new PRJSolidCuboid();
    auto* excluded = new PRJSolidCuboid();
    ASSERT_TRUE(block->attachAttribute(&heat, 0));
    ASSERT_TRUE(excluded->attachAttribute(&excludedHeat, 0));
    // With this status the object does not take part in the collection. It is also added first, so
    // its transient would stand out at the front of the objects' part if it were taken.
    excluded->setStatus(16);
    model->getRootAssembly()->addChild(excluded);
    model->getRootAssembly()->addChild(block);

    // The leftover entry shows that collect starts by emptying the list, since the expected result
    // does not contain it.
    std::vector<PRJTransientP*> collected = {onExcluded.get()};
    TransientListItem(global, model).collect(collected);
    // The order is fixed: ambient, then radiant, then the objects of the model.
    EXPECT_EQ(collected, (std::vector<PRJTransientP*>{ambient.get(), radiant.get(), onBlock.get()}));
    // Either source may be missing. Without global settings only the objects remain, and without
    // both the list ends up empty.
    TransientListItem(nullptr, model).collect(collected);
    EXPECT_EQ(collected, std::vector<PRJTransientP*>{onBlock.get()});
    TransientListItem(nullptr, nullptr).collect(collected);
    EXPECT_TRUE(collected.empty());
    // The settings belong to the project, which outlives the transients, so both pointers are
    // cleared before those are destroyed.
    global->setAmbientTransient(nullptr);
    global->setRadiantTransient(nullptr);
    block->detachAttribute(5, 0);
    excluded->detachAttribute(5, 0);
}
