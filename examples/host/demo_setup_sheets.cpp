/*
 * The model set-up dialog is run here without a user interface. Values flow from a project's
 * records into seven data sets, the data sets work out which entries are enabled, and four of
 * them, followed by the stored and auxiliary variables, fill one shared tab. The first demo lists
 * that tab, changes the type of solution and reports which entries changed state. The second types
 * a site into the solar sheet and lets a calculator work out the sun. Enabled states are not taken
 * as current after an edit: the code refreshes them explicitly after the fill and after the
 * choices that matter.
 */
#include "DemoNotifier.h"
#include "DemoStep.h"
#include "DemoText.h"

#include "datasets/setup/AuxiliaryVariablesDataSet.h"
#include "datasets/setup/GlobalDataSet.h"
#include "datasets/setup/GravityDataSet.h"
#include "datasets/setup/ModelDataSet.h"
#include "datasets/setup/SolarDataSet.h"
#include "datasets/setup/TurbulenceDataSet.h"
#include "datasets/setup/VisibilityDataSet.h"
#include "model/project/Project.h"
#include "model/setup/PRJGlobalSettings.h"
#include "model/setup/PRJModelData.h"
#include "model/setup/PRJSetupRecord.h"
#include "model/solar/SolarPosition.h"
#include "properties/Group.h"
#include "properties/PropertySheet.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace qardata;

namespace {

// The front end of the ventilation product, modelling two concentrations.
class SetupAnswers : public DemoNotifier {
public:
    bool hasConcentrations() override { return true; }
    void getActiveConcentrations(std::vector<unsigned>& codes) override { codes = {8, 9}; }
    bool isThermalProduct() override { return false; }
};

// The seven sheets of the model set-up dialog over one tab.
struct SetupSheets {
    // Solar and visibility get a null parent instead of the tab, which is why fillTab leaves them
    // out.
    explicit SetupSheets(AttributeNotifierInterface* host)
        : tab("UNSEEN_STRING", "ModelSetup", 1), model(&tab, host, nullptr), gravity(&tab, nullptr),
          turbulence(&tab, nullptr, host), global(&tab, host, nullptr), solar(nullptr),
          auxiliary(&tab, host, nullptr), visibility(nullptr, host)
    {
    }

    // Clears the tab and the sheet first, so that a second call does not list the entries twice.
    // The calls that follow append to the shared tab, so their order matters to the order of the
    // entries: stored variables and auxiliary variables come after the four main sheets.
    void fillTab(PropertySheet& sheet)
    {
        tab.clearMembers();
        sheet.clear();
        sheet.addGroup(&tab);
        model.fillPropertySheet(&sheet);
        gravity.fillPropertySheet(&sheet);
        turbulence.fillPropertySheet(&sheet);
        global.fillPropertySheet(&sheet);
        model.fillStoredVariables();
        auxiliary.appendToParentGroup();
    }

    // Covers all seven sheets, including the two that are not on the tab. Call it again after
    // changing a value that other entries depend on, as the demos do.
    void updateEnabledStates()
    {
        model.updateEnabledStates();
        gravity.updateEnabledStates();
        turbulence.updateEnabledStates();
        global.updateEnabledStates();
        solar.updateEnabledStates();
        visibility.updateEnabledStates();
        auxiliary.enableVariables();
    }

    // Declared first because the sheets below receive its address. Members are built in the order
    // of declaration and destroyed in reverse, so the tab exists before the sheets and outlives
    // them.
    LogicalGroup tab;
    ModelDataSet model;
    GravityDataSet gravity;
    TurbulenceDataSet turbulence;
    GlobalDataSet global;
    SolarDataSet solar;
    AuxiliaryVariablesDataSet auxiliary;
    VisibilityDataSet visibility;
};

// Only the word 1 counts as true, so 2 or -1 reads as off. Some fields below test for nonzero
// instead, and the two tests are not interchangeable.
bool isOne(std::int32_t word) { return word == 1; }

// What the set-up records' fills do, for the fields these sheets show.
void fillFromProject(Project& project, SetupSheets& s)
{
    // The plain numbers passed to the record getters are byte offsets, and each field read through
    // them is four bytes wide.
    const PRJModelData::Record& m = project.getPRJModelData()->record();
    s.model.typeOfSolution.modelInitialiseValue(m.getInt32(0));
    s.model.typeOfDimensionality.modelInitialiseValue(m.getInt32(4));
    s.model.typeOfRadiation.modelInitialiseValue(m.getInt32(8));
    s.model.transientSolution.initialise(isOne(m.getInt32(12)));
    const struct {
        Value<bool>* flag;
        std::size_t offset;
    } flags[] = {{&s.model.storeMassFluxes, 16},  {&s.model.storeHeatFluxes, 20},
                 {&s.model.storeGradT, 24},       {&s.model.storeBnAndSc, 28},
                 {&s.model.storePowerDensity, 32}, {&s.model.storeVisibilityDistance, 36},
                 {&s.model.storeMeanRadiantTemperature, 88}, {&s.model.storeSurfaceTemperatures, 136},
                 {&s.model.storeLMA, 156},        {&s.model.calculate, 164},
                 {&s.model.subGroups, 168}};
    // The flags in the table share one rule, so a further stored flag needs only its member and
    // byte offset there.
    for (const auto& f : flags)
        f.flag->initialise(isOne(m.getInt32(f.offset)));
    s.model.solarRadiation.initialise(isOne(m.getInt32(PRJModelData::SolveSolar)));
    s.model.jouleHeating.modelInitialiseValue(isOne(m.getInt32(PRJModelData::JouleHeating)));
    s.model.recirculationRatio.initialise(m.getFloat(160));

    // The same record word also filled the model sheet's solar switch above, so the two sheets
    // start in agreement.
    s.solar.solarRadiation.initialise(isOne(m.getInt32(PRJModelData::SolveSolar)));
    s.solar.angleMeasuredFrom.modelInitialiseValue(m.getInt32(PRJModelData::NorthAxis));
    s.solar.angle.initialise(m.getFloat(PRJModelData::NorthAngle));
    s.solar.latitude.initialise(m.getFloat(PRJModelData::Latitude));
    s.solar.solarDay.initialise(m.getInt32(PRJModelData::DayOfYear));
    // The record keeps the time in seconds, whereas the user types hours. 10 h is therefore held
    // as 36000.
    s.solar.solarTime.initialise(m.getFloat(PRJModelData::SolarTime));
    s.solar.solarIntensity.initialise(m.getFloat(PRJModelData::SolarIntensity));
    s.solar.cloudiness.initialise(m.getFloat(PRJModelData::Cloudiness));
    // Any nonzero word becomes code 1, so the choice receives only 0 or 1.
    s.solar.solarCalculationType.modelInitialiseValue(m.getInt32(PRJModelData::SolarCalculationType) != 0);

    s.visibility.specificExtinctionCoefficientType.modelInitialiseValue(m.getInt32(48));
    s.visibility.proportionalityConstantType.modelInitialiseValue(m.getInt32(68));
    s.visibility.maximumVisibilityDistance.initialise(m.getFloat(40));

    const PRJGravity::Record& g = project.getPRJGravity()->record();
    s.gravity.gravityType.modelInitialiseValue(g.getInt32(0));
    s.gravity.gravityDirection.modelInitialiseValue(g.getInt32(4));
    // The three components follow each other from byte 8, so x, y and z are at 8, 12 and 16.
    for (unsigned i = 0; i < 3; ++i)
        s.gravity.direction.getMember(i)->initialise(g.getFloat(8 + 4 * i));
    s.gravity.value.modelInitialiseValue(isOne(g.getInt32(20)) ? 1 : 0);
    s.gravity.gravityG.initialise(g.getFloat(24));

    const PRJTurbulence::Record& t = project.getPRJTurbulence()->record();
    s.turbulence.turbulenceType.modelInitialiseValue(t.getInt32(0));
    s.turbulence.velocity.initialise(t.getFloat(4));
    s.turbulence.turbulenceModel.modelInitialiseValue(t.getInt32(12));
    s.turbulence.length.initialise(t.getFloat(16));
    s.turbulence.keModelStratification.initialise(t.getInt32(24) != 0);
    s.turbulence.multiplier.initialise(t.getFloat(28));

    const PRJGlobalSettings::Record& gs = project.getPRJGlobalSettings()->record();
    s.global.pressure.initialise(gs.getFloat(0));
    s.global.defaultRadiantTemperature.initialise(gs.getFloat(8));
    s.global.defaultAmbientTemperature.initialise(gs.getFloat(16));
    unsigned number = 0;
    // The list is set by the number that selectValidCode writes out for code 0, not by the code
    // itself. If the call leaves it alone, it stays 0.
    s.global.concentrationName.selectValidCode(0, number);
    s.global.concentrationName.initialise(number);
    // One float per ambient value from byte 24 on; for example, n = 2 reads byte 32.
    for (unsigned n = 0; n < GlobalDataSet::ambientCount; ++n)
        s.global.getAmbientConcentration(n)->initialise(gs.getFloat(24 + 4 * n));
}

// An entry that is enabled with a reason is shown as unavailable, and its message key is printed
// beside it by the tab listing. States other than the two named ones count as disabled.
const char* stateText(const Property& p)
{
    switch (p.getEnabledState()) {
    case Property::Enabled:
        return "enabled";
    case Property::EnabledWithReason:
        return "unavailable";
    default:
        return "disabled";
    }
}

// The solar calculator of a project, over the project's solar model.
class ProjectSolarCalculator : public SolarCalculatorInterface {
public:
    void calculate(const SolarCalculationInput& in, double results[3]) override
    {
        // The zenith is worked out first because both the intensity and the altitude need it.
        // Altitude is measured up from the horizon, so a zenith angle of 60 degrees gives 30. Mind
        // the argument order: this call takes the day before the latitude, the azimuth call takes
        // the latitude before the day.
        const double zenith = solarZenithAngle(in.time, in.day, in.latitude);
        results[Intensity] = clearSkySolarIntensity(zenith, in.day, in.cloudiness);
        results[Azimuth] = solarAzimuthAngle(in.time, in.latitude, in.day);
        results[Altitude] = 90.0 - zenith;
    }
};

} // namespace

static DemoStep setupTab(140, "The model set-up tab of a new project, then conduction only", [] {
    Project project;
    SetupAnswers host;
    SetupSheets sheets(&host);
    fillFromProject(project, sheets);
    // The values must be in place before this call, since the states are derived from them.
    sheets.updateEnabledStates();
    PropertySheet sheet;
    sheets.fillTab(sheet);
    // This local hides the helper function of the same name, hence the :: in front of the calls to
    // it below.
    std::vector<Property*> shown = sheets.tab.getMembers();
    std::vector<unsigned> before;
    std::printf("  \"%s\": %zu entries\n", sheets.tab.getTitle().c_str(), shown.size());
    for (Property* p : shown) {
        // Recorded before separators are skipped, so that before[i] belongs to shown[i] in the
        // comparison further down.
        before.push_back(p->getEnabledState());
        if (p->getType() == 13)
            continue; // separators
        std::printf("    %-30s %-22s %s%s%s\n", p->getName().c_str(), ::shown(*p).c_str(), stateText(*p),
                    p->getMessageKey().empty() ? "" : " ", p->getMessageKey().c_str());
    }
    if (!sheets.model.typeOfSolution.setValue(2))
        return 1;
    // Without this refresh the comparison could still see the states from before the choice.
    sheets.updateEnabledStates();
    std::printf("  after choosing %s:\n", ::shown(sheets.model.typeOfSolution).c_str());
    int changed = 0;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i]->getEnabledState() != before[i]) {
            std::printf("    %-30s now %s\n", shown[i]->getName().c_str(), stateText(*shown[i]));
            ++changed;
        }
    // The step succeeds only if the new type of solution changed the state of at least one entry.
    return changed > 0 ? 0 : 1;
});

static DemoStep setupSolar(141, "The solar sheet's sun for a site typed in by the user", [] {
    Project project;
    SetupAnswers host;
    SetupSheets sheets(&host);
    fillFromProject(project, sheets);
    sheets.updateEnabledStates();
    SolarDataSet& solar = sheets.solar;
    // Typed in the units shown: degrees and hours.
    const bool refused = !solar.latitude.setValue(90.5);
    solar.latitude.setValue(51.5);
    solar.solarDay.setValue(172);
    solar.solarTime.setValue(10.0);
    solar.solarCalculationType.setValue(0);
    // The calculation type has just changed, so the states are brought up to date before
    // cloudiness is typed.
    solar.updateEnabledStates();
    solar.cloudiness.setValue(0.2);
    ProjectSolarCalculator calculator;
    if (!solar.calculate(calculator))
        return 1;
    // The stored value is in seconds, so it is divided by 3600 for printing: 10.0 typed gives
    // 36000 stored and 10.00 h shown.
    double seconds = 0.0;
    solar.solarTime.getStoredValue(seconds);
    std::printf("  latitude 90.5 %s; latitude %s, day %s, %.2f h, %s %s\n", refused ? "refused" : "taken",
                ::shown(solar.latitude).c_str(), ::shown(solar.solarDay).c_str(), seconds / 3600.0,
                ::shown(solar.solarCalculationType).c_str(), ::shown(solar.cloudiness).c_str());
    std::printf("  intensity %.1f W/m2 (%s), azimuth %.2f deg, altitude %.2f deg\n",
                solar.calculatedSolarIntensity.getStoredValue(), stateText(solar.calculatedSolarIntensity),
                solar.azimuthAngle.getStoredValue(), solar.solarAltitude.getStoredValue());
    return refused ? 0 : 1;
});
