/*
 * Checks the behaviour that the enum choice classes have in common. A table of factories feeds a
 * parameterised suite, which runs the same checks on every row: name and type code, shared item
 * lists, cloning, and the handling of indices past the list. The remaining tests use single
 * classes to show how the model side fills a choice, edits it and reads the edit back, and how
 * display text and cache resets behave. Item lists are shared between objects of a class, so the
 * parameterised fixture fixes the product setting before each test and resets the caches
 * afterwards.
 */
#include "EnumTestSupport.h"

#include "properties/enums/FanCylinderEnums.h"
#include "properties/enums/GeomTypeEnum.h"
#include "properties/enums/GridCollapseSolarEnums.h"
#include "properties/enums/HeatSinkStyleEnums.h"
#include "properties/enums/ModelSetupEnums.h"
#include "properties/enums/OccupancyExchangeEnums.h"
#include "properties/enums/PlateHoleEnums.h"
#include "properties/enums/RotationBoundaryEnums.h"
#include "properties/enums/SolverGridEnums.h"
#include "properties/enums/ShapeFlowComponentEnums.h"
#include "properties/enums/SourceResistanceEnums.h"
#include "properties/enums/SupplyRecircEnums.h"
#include "properties/enums/ThermalAttributeEnums.h"
#include "properties/enums/TransientMaterialGridEnums.h"
#include "properties/enums/TransientTimeStepEnums.h"
#include "properties/enums/VariableControlTypeEnum.h"

#include <functional>
#include <memory>
#include <set>
#include <typeinfo>

using namespace qardata;
using enumtest::EnumTest;
using enumtest::keywordOf;

namespace {

// One row of the table. make returns a new object on each call and the caller owns it, which is
// why the tests wrap the result in a unique_ptr; calling it twice gives two independent objects of
// the same class.
struct Maker {
    // Becomes the last part of the test name, so it must be unique in the table and hold only
    // letters, digits and underscores, as googletest demands of parameter names.
    const char* label;
    std::function<EnumValue*()> make;
    // The name getName is expected to return. Some classes are given it in the constructor, others
    // supply it themselves: RadiationTypeEnum takes just a number and must still answer "surface".
    const char* name;
    unsigned initialIndex;
};

// Every choice class, built the way its data set builds it.
const std::vector<Maker>& allClasses() {
    // Built on the first call and kept, so the table is complete whenever the suite instantiation
    // asks for it. Labels have to differ, but classes and names may repeat: GridSpecEnum has two
    // rows because its second constructor argument changes the name from "minNoMaxSize" to
    // "defineMeshBy", and several classes are called "flowType". A new row is enough to put a
    // further class through every check of the suite.
    static const std::vector<Maker> makers = {
        {"ThermalModel", [] { return new ThermalModelEnum(2178); }, "thermalModel", 0},
        {"PowerType", [] { return new PowerTypeEnum("powerSpecification", 2181); }, "powerSpecification", 0},
        {"ElectricalFlowType", [] { return new ElectricalFlowTypeEnum("electricalFlowType", 2188); },
         "electricalFlowType", 0},
        {"ElectricalDirection", [] { return new ElectricalDirectionEnum("electricalFlowDirection", 2193); },
         "electricalFlowDirection", 0},
        {"ActivityLevel", [] { return new ActivityLevelEnum("activityLevel", 2179); }, "activityLevel", 0},
        {"HeatTransferMethod", [] { return new HeatTransferMethodTypeEnum(148); }, "heatTransferMethod", 0},
        {"SurfaceExchange", [] { return new SurfaceExchangeTypeEnum("surfaceCoefficientType", 149); },
         "surfaceCoefficientType", 0},
        {"VolumeExchange", [] { return new SurfaceVolumeExchangeTypeEnum("volumeCoefficientType", 150); },
         "volumeCoefficientType", 0},
        {"SourceOption", [] { return new SourceOptionEnum("option", 12); }, "option", 0},
        {"DirectionFromOrigin", [] { return new DirectionFromOriginEnum(0, "direction", 2181); }, "direction",
         0},
        {"ExternalAngled", [] { return new ExternalAngledResistanceTypeEnum(2206); }, "externalAngledResistance",
         0},
        {"ResistanceFormula", [] { return new ResistanceFormulaTypeEnum(2180); }, "formulaType", 0},
        {"LossCoefficient", [] { return new LossCoefficientTypeEnum(2179); }, "lossCoefficientBasedOn", 0},
        {"ResistanceType", [] { return new ResistanceTypeEnum(2178); }, "resistanceType", 0},
        {"RadiationType", [] { return new RadiationTypeEnum(2178); }, "surface", 0},
        {"GridSpec", [] { return new GridSpecEnum(2181); }, "minNoMaxSize", 0},
        {"GridSpecDefineMesh", [] { return new GridSpecEnum(7, GridSpecEnum::defineMeshBy); }, "defineMeshBy",
         0},
        {"Density", [] { return new DensityEnum(2196); }, "densityType", 0},
        {"Collapse", [] { return new CollapseEnum(141); }, "collapse", 0},
        {"SolarCalculation", [] { return new SolarCalculationTypeEnum(9097); }, "solarCalculationType", 0},
        {"AngleMeasuredFrom", [] { return new AngleMeasuredFromEnum("angleMeasuredFrom", 9090); },
         "angleMeasuredFrom", 0},
        {"TimeSteps", [] { return new TransientTimeStepsEnum("stepsType", 303); }, "stepsType", 0},
        {"TimeStepDistribution", [] { return new TransientTimeStepDistributionEnum("distributionType", 306); },
         "distributionType", 0},
        {"TransientTimeType", [] { return new TransientTimeTypeEnum("type", 2180); }, "type", 0},
        {"TransientOverlap", [] { return new TransientTimeOverlapEnum("overlap", 2185); }, "overlap", 0},
        {"SubFuncType", [] { return new TransientSubFuncTypeEnum("subFunctionType", 2187); }, "subFunctionType",
         0},
        {"CV", [] { return new CVEnum(1, "conductivityType", 2179); }, "conductivityType", 0},
        {"TransparencyModel", [] { return new TransparencyModelEnum("transparencyModel", 2195); },
         "transparencyModel", 1},
        {"GridSize", [] { return new GridSizeEnum(2185, "inflation"); }, "inflation", 0},
        {"JouleHeating", [] { return new JouleHeatingEnum(5); }, "jouleHeating", 0},
        {"ModelRadiation", [] { return new ModelRadiationTypeEnum(5); }, "typeOfRadiation", 0},
        {"ModelDimensionality", [] { return new ModelDimensionalityTypeEnum(5); }, "typeOfDimensionality", 1},
        {"ModelSolution", [] { return new ModelSolutionTypeEnum(5); }, "typeOfSolution", 0},
        {"AutoUser", [] { return new AutoUserTypeEnum("value", 5); }, "value", 0},
        {"GravityDirection", [] { return new GravityDirectionEnum(5); }, "gravityDirection", 3},
        {"GravityType", [] { return new GravityTypeEnum(5); }, "gravityType", 1},
        {"TurbulenceModel", [] { return new TurbulenceModelEnum(5); }, "turbulenceModel", 1},
        {"TurbulenceType", [] { return new TurbulenceTypeEnum(5); }, "turbulenceType", 0},
        {"SpecificExtinction",
         [] { return new SpecificExtinctionCoefficientTypeEnum("specificExtinctionCoefficientType", 5); },
         "specificExtinctionCoefficientType", 1},
        {"Proportionality", [] { return new ProportionalityConstantTypeEnum("proportionalityConstantType", 5); },
         "proportionalityConstantType", 0},
        {"InitialValueToAll", [] { return new InitialValueToAllEnum("allInitialValues", 5); },
         "allInitialValues", 0},
        {"InitialValueType", [] { return new InitialValueTypeEnum("initialValue", 5); }, "initialValue", 0},
        {"DiePowerDissipation", [] { return new DiePowerDissipationTypeEnum("powerDissipationType", 5); },
         "powerDissipationType", 0},
        {"DieSourceType", [] { return new DieNonUniformDissipationSourceTypeEnum("sourceType", 5); },
         "sourceType", 0},
        {"Coupling", [] { return new CouplingTypeEnum(5); }, "solverOption", 1},
        {"Direction", [] { return new DirectionEnum(5); }, "direction", 0},
        {"GridVersion", [] { return new GridVersionEnum(5); }, "version", 0},
        {"GeomType", [] { return new GeomTypeEnum(true); }, "geometryType", 0},
        {"RotateAxis", [] { return new RotateAxisEnum("about", 145); }, "about", 0},
        {"Boundary", [] { return new BoundaryEnum(152); }, "faces", 0},
        {"HeatSinkFabrication", [] { return new HeatSinkFabricationEnum("fabrication", 149); }, "fabrication",
         0},
        {"SupplyFlowDirection", [] { return new SupplyFlowDirectionEnum(147); }, "supplyDirection", 0},
        {"ShearDirection", [] { return new ShearDirectionEnum(152); }, "shearDirection", 0},
        {"MaxVelocityLocation", [] { return new MaxVelocityLocationEnum(153); }, "maxVelocityLocation", 0},
        {"ShearModel", [] { return new ShearModelTypeEnum(154); }, "shearModel", 0},
        {"CoolerFlowType", [] { return new CoolerFlowTypeEnum(163); }, "flowType", 0},
        {"RackFlowType", [] { return new RackFlowTypeEnum(159); }, "flowType", 0},
        {"RecircFlowType", [] { return new RecircFlowTypeEnum(148); }, "flowType", 0},
        {"CapacityLimit", [] { return new CapacityLimitTypeEnum(175); }, "capacityLimit", 0},
        {"CRACChildUnit", [] { return new CRACChildUnitTypeEnum(172); }, "temperatureSetPointLocation", 0},
        {"RackInletTempPoint", [] { return new RackInletTempPointTypeEnum(168); }, "rackInletTemperature", 0},
        {"RecircTemperatureSide", [] { return new RecircTemperatureSideEnum(182); }, "applyThermostatTo", 0},
        {"HeatExchangerConfig", [] { return new HeatExchangerConfigTypeEnum(174); }, "configurationType", 0},
        {"HeatExchangerModel", [] { return new HeatExchangerModelTypeEnum(166); }, "exchangerModel", 0},
        {"RecircThermal", [] { return new RecircThermalTypeEnum(159); }, "thermalProperty", 0},
        {"PlateLossCoef", [] { return new PerforatedPlateLossCoefOptionEnum(157); }, "lossCoefficientsBasedOn", 0},
        {"PlateCoverage", [] { return new PerforatedPlateCoverageOptionEnum(152); }, "coverage", 0},
        {"PlateHoleType", [] { return new PerforatedPlateHoleTypeEnum(147); }, "holeType", 0},
        {"PlateResistance", [] { return new PerforatedPlateResistanceTypeEnum(146); }, "resistanceModel", 0},
        {"SourceSide", [] { return new SourceSideEnum("applySourceTo", 143); }, "applySourceTo", 0},
        {"HolePosition", [] { return new HolePositionEnum("holePosition", 151); }, "holePosition", 0},
        {"HoleModelLevel", [] { return new HoleModelLevelEnum("holeModelLevel", 150); }, "holeModelLevel", 0},
        {"HoleReplaceWith", [] { return new HoleReplaceWithEnum("holeReplaceWith", 147); }, "holeReplaceWith", 0},
        {"EnclosureWall", [] { return new EnclosureWallModelLevelEnum(true, 150); }, "modelingLevel", 1},
        {"SizeType", [] { return new SizeTypeEnum(148); }, "sizeDefinition", 1},
        {"SlopingDimension", [] { return new SlopingBlockDimensionEnum("defineUsing", 145); }, "defineUsing", 0},
        {"SlopingLevel", [] { return new SlopingBlockModelingLevelEnum("modelingLevel", 143); }, "modelingLevel", 0},
        {"FixedFlowDirection", [] { return new FixedFlowDirectionTypeEnum("fixedFlowDirectionType", 153); },
         "fixedFlowDirectionType", 0},
        {"FixedFlowAngle", [] { return new FixedFlowAngleEnum("fixedFlowAngle", 149); }, "fixedFlowAngle", 0},
        {"FixedFlowType", [] { return new FixedFlowTypeEnum("fixedFlowType", 143); }, "fixedFlowType", 1},
        {"PCBCompModeling", [] { return new PCBCompModelingOptionEnum("modelingOption", 152); }, "modelingOption", 0},
        {"PCBCompSide", [] { return new PCBCompSideOfBoardEnum("sideOfBoard", 150); }, "sideOfBoard", 0},
        {"FanType", [] { return new FanTypeEnum("fanType", 148); }, "fanType", 0},
        {"FanModel", [] { return new FanModelEnum("fanModel", 155); }, "fanModel", 2},
        {"FanFlowDirection", [] { return new FanFlowDirectionEnum("flowType", 170); }, "flowType", 0},
        {"FanFlowType", [] { return new FanFlowTypeEnum("flowSpecification", 160); }, "flowSpecification", 0},
        {"FanSwirlModel", [] { return new FanSwirlModelEnum("swirlModel", 174); }, "swirlModel", 0},
        {"FanSwirlDirection", [] { return new FanSwirlDirectionEnum("swirlDirection", 175); }, "swirlDirection", 0},
        {"Axis", [] { return new AxisEnum("fanRotatedAbout", 156); }, "fanRotatedAbout", 0},
        {"PrimitiveSide", [] { return new PrimitiveSideEnum("primitiveLocation", 187); }, "primitiveLocation", 1},
        {"CylinderModelingLevel", [] { return new CylinderModelingLevelEnum("modelingLevel", 146); }, "modelingLevel",
         2},
        {"SimpleCollapse", [] { return new SimpleCollapseEnum(148); }, "collapseTo", 0},
        {"HeatSinkFinStyle", [] { return new HeatSinkFinStyleEnum("finStyle", 159); }, "finStyle", 0},
    };
    return makers;
}

// googletest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Maker. Without it a failure message would show the parameter as raw bytes instead of its label.
void PrintTo(const Maker& m, std::ostream* os) { *os << m.label; }

// Fixture of the parameterised suite. Item lists outlive the objects that use them, so the setup
// and cleanup here are what keep one row's test from influencing the next.
class EveryClass : public ::testing::TestWithParam<Maker> {
protected:
    // Set before the test body creates an object, so that lists built during the test are built
    // under the same product setting, whatever ran before.
    void SetUp() override { qardata::testing::setThermalProduct(false); }
    // Runs after a failed assertion too, so a test that stops early still leaves no filled caches
    // behind.
    void TearDown() override { qardata::testing::resetEnumCaches(); }
};

// Gives the generated tests readable names, such as CloneKeepsClassStateAndValue/GridSpec, where
// googletest would otherwise append the row number, which shifts when a row is inserted.
std::string label(const ::testing::TestParamInfo<Maker>& info) { return info.param.label; }

} // namespace

TEST_P(EveryClass, StartsUnsetAtItsInitialIndexWithItsName) {
    std::unique_ptr<EnumValue> e(GetParam().make());
    EXPECT_EQ(e->getName(), GetParam().name);
    EXPECT_EQ(e->getType(), kEnumTypeCode);
    EXPECT_EQ(e->getState(), StateUnset);
    EXPECT_TRUE(e->isEnumeration());
    // Only the flow directions tag their items for the host.
    std::string tag = "unchanged";
    // The string is written in both cases, so "unchanged" must not survive. With item resources
    // the tag is a colon, the choice's name, an underscore and the item's keyword, so item 0 of a
    // choice called "flowType" gives ":flowType_" plus its keyword; without them the tag is empty.
    e->getItemResourceName(tag, 0);
    EXPECT_EQ(tag, e->hasItemResources() ? ":" + e->getName() + "_" + (*e->getItems())[0].keyword : "");
    // 99 is a marker that shows whether the refused read wrote to the target.
    unsigned index = 99;
    EXPECT_FALSE(e->getValue(index)) << "an unset choice hands out nothing";
    EXPECT_EQ(index, 99u);
    // An edit needs no fill before it: the choice is still unset here, and getModifiedValue hands
    // the index back straight after.
    e->setModifiedValue(GetParam().initialIndex);
    EXPECT_TRUE(e->getModifiedValue(index));
    EXPECT_EQ(index, GetParam().initialIndex);
}

TEST_P(EveryClass, KeywordsAreDistinctAndSharedByAllObjects) {
    std::unique_ptr<EnumValue> a(GetParam().make());
    std::unique_ptr<EnumValue> b(GetParam().make());
    std::vector<EnumValueItem>* list = a->getItems();
    // Fatal checks, because the lines below dereference the pointer and would crash on null.
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->empty());
    // Pointers are compared, not contents, since two equal copies would hide a class that builds a
    // list for each object. The consequence for callers is that a change made through one object's
    // list shows in the others.
    EXPECT_EQ(b->getItems(), list) << "one list per class, never a copy";
    EXPECT_EQ(a->getItems(), list) << "a second call builds nothing new";
    std::set<std::string> seen;
    for (const EnumValueItem& item : *list) {
        EXPECT_FALSE(item.keyword.empty());
        // insert reports false in second when the keyword is already in the set. Display text is
        // resolved by keyword, so with two equal ones that lookup could not tell the items apart.
        EXPECT_TRUE(seen.insert(item.keyword).second) << item.keyword;
    }
}

TEST_P(EveryClass, CloneKeepsClassStateAndValue) {
    std::unique_ptr<EnumValue> e(GetParam().make());
    // Index 1 is used because a copy that lost its value and fell back to 0 would otherwise go
    // unnoticed.
    e->setModifiedValue(1);
    std::unique_ptr<Property> copy(e->clone());
    ASSERT_NE(copy, nullptr);
    // typeid of the dereferenced pointers gives the dynamic type. A class that merely inherited
    // clone from a parent would return an object of that parent and fail here.
    EXPECT_EQ(typeid(*copy), typeid(*e));
    EXPECT_EQ(copy->getName(), e->getName());
    EXPECT_EQ(copy->getId(), e->getId());
    EXPECT_EQ(copy->getState(), StateEdited);
    unsigned index = 0;
    // clone returns a Property, so the cast is needed to reach getModifiedValue. It relies on the
    // copy being an EnumValue, which the type comparison above covers.
    ASSERT_TRUE(static_cast<EnumValue&>(*copy).getModifiedValue(index));
    EXPECT_EQ(index, 1u);
}

TEST_P(EveryClass, UserPickPastTheListIsRefused) {
    std::unique_ptr<EnumValue> e(GetParam().make());
    // Filled first, so that the checks at the end can tell a refused pick from one that changed
    // the state or the index.
    ASSERT_TRUE(e->initialise(0));
    const unsigned count = static_cast<unsigned>(e->getItems()->size());
    // Valid indices run from 0 to count - 1, so count itself is the first one out of range: with
    // four items, 4 and 104 are both refused.
    EXPECT_FALSE(e->setValue(count));
    EXPECT_FALSE(e->setValue(count + 100));
    EXPECT_EQ(e->getState(), StateSet);
    unsigned index = 99;
    ASSERT_TRUE(e->getValue(index));
    EXPECT_EQ(index, 0u);
}

TEST_P(EveryClass, IndexPastTheListReadsAsInvalid) {
    std::unique_ptr<EnumValue> e(GetParam().make());
    std::string text;
    // The size of the list is the first index with no item. It must give the fixed text and not
    // read past the end, because a stored index can outlast its list when a variant shortens the
    // list.
    e->valueToString(static_cast<unsigned>(e->getItems()->size()), text);
    EXPECT_EQ(text, "Invalid Index");
}

// Expands each TEST_P above into one test for every row of the table. ValuesIn copies the rows,
// including their factories, so the parameters do not depend on the table afterwards.
INSTANTIATE_TEST_SUITE_P(Enums, EveryClass, ::testing::ValuesIn(allClasses()), label);

// The model-side protocol, shown on one plain class.
TEST_F(EnumTest, ModelInitialiseIsRefusedOnceSetAndModelSetMarksAnEdit) {
    RadiationTypeEnum e(2178);
    // The fill succeeds because the choice is still unset. The second one is refused and must
    // leave the first in place, which the keyword for code 1 proves.
    ASSERT_TRUE(e.modelInitialiseValue(1));
    EXPECT_FALSE(e.modelInitialiseValue(2));
    EXPECT_EQ(keywordOf(e), "singleRadiating");
    EXPECT_EQ(e.getState(), StateSet);

    unsigned untouched = 77;
    EXPECT_FALSE(e.modelGetModifiedValue(&untouched)) << "a choice only filled is no edit";
    EXPECT_EQ(untouched, 77u);

    // An edit is accepted where a second fill was not, and the move to StateEdited is what makes
    // modelGetModifiedValue start answering, now with 2.
    e.modelSetValue(2);
    EXPECT_EQ(e.getState(), StateEdited);
    ASSERT_TRUE(e.modelGetModifiedValue(&untouched));
    EXPECT_EQ(untouched, 2u);
}

TEST_F(EnumTest, EditOverADisagreementIsRemembered) {
    RadiationTypeEnum a(1), b(1);
    a.modelInitialiseValue(0);
    b.modelInitialiseValue(2);
    // merge returns false when the two sides disagree, here 0 against 2, and records that in a
    // rather than taking over b's value.
    EXPECT_FALSE(a.merge(b));
    ASSERT_EQ(a.getState(), StateDiffer);
    EXPECT_FALSE(a.modelInitialiseValue(1)) << "a differing choice is not refilled";
    a.modelSetValue(1);
    EXPECT_EQ(a.getState(), StateDifferEdited);
}

TEST_F(EnumTest, EditOfAnInvalidChoiceIsNotHandedBack) {
    RadiationTypeEnum e(1);
    e.modelSetValue(2);
    // The edit to 2 is still stored, but the invalid flag blocks it, and code keeps its 5.
    e.setValid(false);
    unsigned code = 5;
    EXPECT_FALSE(e.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 5u);
}

// Every choice here is edited first, so that a refusal can come only from the null pointer and not
// from a missing edit. Several classes with their own forms of modelGetModifiedValue are covered,
// because one passing check says nothing about the others.
TEST_F(EnumTest, NullTargetOfAnEditIsRefused) {
    RadiationTypeEnum e(1);
    e.modelSetValue(2);
    EXPECT_FALSE(e.modelGetModifiedValue(nullptr));
    CollapseEnum c(1);
    c.modelSetValue(1, 1);
    unsigned axis = 0;
    // With two targets, one null is enough to refuse the call, even though the other could be
    // written.
    EXPECT_FALSE(c.modelGetModifiedValue(&axis, nullptr));
    RecircFlowTypeEnum flow(148);
    flow.modelSetValue(2);
    EXPECT_FALSE(flow.modelGetModifiedValue(nullptr));
    FanSwirlModelEnum swirl("swirlModel", 174);
    swirl.modelSetValue(2);
    EXPECT_FALSE(swirl.modelGetModifiedValue(nullptr));
    PCBCompModelingOptionEnum option("modelingOption", 152);
    option.modelSetValue(1, true);
    int code = 0;
    EXPECT_FALSE(option.modelGetModifiedValue(&code, nullptr));
    SlopingBlockDimensionEnum slope("defineUsing", 145);
    slope.modelSetValue(1);
    EXPECT_FALSE(slope.modelGetModifiedValue(nullptr));
    VariableControlTypeEnum variable("variable", 3);
    // The edit is made by index through setModifiedValue here, where the other classes use
    // modelSetValue.
    variable.setModifiedValue(4);
    EXPECT_FALSE(variable.modelGetModifiedValue(nullptr));
}

TEST_F(EnumTest, DisplayTextFindsTheKeywordCaseSensitively) {
    RadiationTypeEnum e(1);
    // Differs from the keyword singleRadiating in its first letter alone. The refused text leaves
    // the choice unset, while an exact keyword counts as a user edit.
    EXPECT_FALSE(e.setFromDisplayString("SingleRadiating", 0));
    EXPECT_EQ(e.getState(), StateUnset);
    EXPECT_TRUE(e.setFromDisplayString("subDividedRadiating", 0));
    EXPECT_EQ(e.getState(), StateEdited);
    EXPECT_EQ(e.modelGetValue(), 2u);
}

TEST_F(EnumTest, ListsAreBuiltAgainAfterAReset) {
    RadiationTypeEnum e(1);
    // Holds copies of the keyword texts and not the pointer from getItems, since the reset
    // discards the lists that such a pointer refers to.
    const std::vector<std::string> before = enumtest::keywords(e);
    qardata::testing::resetEnumCaches();
    // The same object is asked again: it outlives the reset and must get a rebuilt list with the
    // same keywords in the same order.
    EXPECT_EQ(enumtest::keywords(e), before);
}
