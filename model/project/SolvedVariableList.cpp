/*
 * Derives from the model's settings the ordered list of variables to solve or store, answers
 * queries on that list and fills in each variable's solver settings. The setters copy their input
 * into the object and then run rebuild, which empties the list and refills it from those copies.
 * Every rebuild thus destroys the SolutionVariable objects along with their terminators and
 * applied settings. Callers must therefore finish with the setters before they use addTerminator
 * or applyVariableSettings, and must not keep pointers from find across a setter. The order in
 * which rebuild adds variables is the order the first and next queries walk.
 */
#include "model/project/SolvedVariableList.h"

#include <string>

#include "model/attributes/PRJFluidP.h"
#include "model/setup/PRJControlEntries.h"
#include "solution/SolutionVariableCatalogue.h"

namespace {

// Fields of the turbulence and overall-control records that decide variables.
enum : std::size_t { TurbulenceType = 0, AlgebraicModel = 12 };
enum : std::size_t {
    PressureBlockCorrection = 4,
    TemperatureBlockCorrection = 8,
    FreezeFlow = 12,
    StoreErrorVariable = 16,
    StoreError = 20,
    LinearSolver = 32,
    SolverCoupling = 40,
};

// The catalogue ids the rebuild adds by name.
enum : std::int32_t {
    Pressure = 1, XVelocity = 2, YVelocity = 3, ZVelocity = 4, KETurb = 5, DissTurb = 6, Temperature = 7,
    Density = 13, Viscosity = 14, TurbVis = 15, Generation = 16, FieldError = 17, Block = 18, Speed = 19,
    XMassFlux = 20, YMassFlux = 21, ZMassFlux = 22, XHeatFlux = 24, YHeatFlux = 25, ZHeatFlux = 26,
    MeanRadTemp = 28, FlowAngle = 29, TotalPressure = 30, ComfortTemperature = 31, DraftTemperature = 32,
    PercentSaturation = 33, PMV = 34, PPD = 35, SolarViz = 65, LMA = 66, LACI = 67, LAQI1 = 68,
    ConcentrationError = 73, Tracer1 = 75, PowerDensity = 82, VisibilityDistance = 83, Potential = 104,
    MeltFraction = 111,
};

// Entries past the fifteenth never become variables of their own.
constexpr std::size_t maxConcentrations = 15;
// Five indices take ids 68 to 72, and 73 already belongs to ConcentrationError, so a larger limit
// would collide with it.
constexpr std::size_t maxAirQualityIndices = 5;

// The ranges hold five and ten ids, together as many as maxConcentrations allows.
bool isConcentrationOrTracer(std::int32_t id) {
    return (id >= 8 && id <= 12) || id == Tracer1 || (id >= 84 && id <= 93);
}

}  // namespace

SolvedVariableList::SolvedVariableList(const PRJFluidP* fluid, const TurbulenceRecord& turbulence,
                                       const PRJModelData& modelData, const OverallControlRecord& overallControl,
                                       std::int32_t regionFluid, std::int32_t phaseChange) {
    update(fluid, turbulence, modelData, overallControl, regionFluid, phaseChange);
}

SolvedVariableList::~SolvedVariableList() = default;

// Only the two type codes are kept, so a later change to the fluid is not noticed until it is set
// again. No fluid gives type 0, which fails the tests for 1 in rebuild.
void SolvedVariableList::copyFluid(const PRJFluidP* fluid) {
    densityType_ = fluid ? fluid->getDensityType() : 0;
    viscosityType_ = fluid ? fluid->getViscosityType() : 0;
}

// Takes in all inputs before the single rebuild, so the list is never built from a mix of old and
// new settings. The region fluid and phase change values can be changed only here.
void SolvedVariableList::update(const PRJFluidP* fluid, const TurbulenceRecord& turbulence,
                                const PRJModelData& modelData, const OverallControlRecord& overallControl,
                                std::int32_t regionFluid, std::int32_t phaseChange) {
    copyFluid(fluid);
    turbulence_ = turbulence;
    modelData_ = modelData.record();
    modelData.getEntries(concentrations_);
    overallControl_ = overallControl;
    regionFluid_ = regionFluid;
    phaseChange_ = phaseChange;
    rebuild();
}

void SolvedVariableList::setFluid(const PRJFluidP* fluid) {
    copyFluid(fluid);
    rebuild();
}

void SolvedVariableList::setTurbulence(const TurbulenceRecord& turbulence) {
    turbulence_ = turbulence;
    rebuild();
}

// The record and the concentrations are replaced together because rebuild combines both.
void SolvedVariableList::setModelData(const PRJModelData& modelData) {
    modelData_ = modelData.record();
    modelData.getEntries(concentrations_);
    rebuild();
}

void SolvedVariableList::setOverallControl(const OverallControlRecord& overallControl) {
    overallControl_ = overallControl;
    rebuild();
}

// The copied settings stay, so the next setter fills the list again.
void SolvedVariableList::clear() { variables_.clear(); }

// Does not look for duplicates. Each id should be added once per rebuild, since position stops at
// the first match.
void SolvedVariableList::add(std::int32_t id) { variables_.push_back(std::make_unique<SolutionVariable>(id)); }

void SolvedVariableList::rebuild() {
    clear();
    const SolutionVariableCatalogue catalogue;
    const std::int32_t solutionType = modelData_.getInt32(PRJModelData::SolutionType);
    const std::int32_t dimensionality = modelData_.getInt32(PRJModelData::Dimensionality);
    // Type 0 covers both flow and temperature, 1 flow alone and 2 temperature alone; any other
    // type turns both off.
    const bool flow = solutionType == 0 || solutionType == 1;
    const bool temperature = solutionType == 0 || solutionType == 2;
    // A dimensionality other than 0 or 1 makes both flags false, and the pressure, velocity and
    // flux components are then left out.
    const bool twoD = dimensionality == 0;
    const bool threeD = dimensionality == 1;
    const bool storeMassFlux = modelData_.getInt32(PRJModelData::StoreMassFlux) != 0;
    const bool storeMRT = modelData_.getInt32(PRJModelData::StoreMRT) != 0;

    if (flow) {
        if (twoD || threeD) {
            add(Pressure);
            add(XVelocity);
            add(YVelocity);
            if (threeD) add(ZVelocity);
        }
        add(Speed);
    }
    if (temperature) add(Temperature);

    bool anyConcentration = false;
    // The id follows the entry's position, not the number of entries switched on: with flags 1, 0,
    // 1 the ids of positions 0 and 2 are added, so switching one off does not renumber the rest.
    for (std::size_t i = 0; i < concentrations_.size() && i < maxConcentrations; ++i) {
        if (concentrations_[i].getUInt32(4) != 1) continue;
        add(catalogue.concentrationId(static_cast<std::int32_t>(i)));
        anyConcentration = true;
    }
    if (modelData_.getInt32(PRJModelData::JouleHeating) != 0) add(Potential);
    if (modelData_.getInt32(PRJModelData::TracerSwitch) != 0) add(Tracer1);
    if (temperature && modelData_.getInt32(PRJModelData::StorePowerDensity) != 0) add(PowerDensity);
    if (modelData_.getInt32(PRJModelData::StoreVisibilityDistance) != 0) add(VisibilityDistance);

    if (flow) {
        // Needs anyConcentration, so the concentration loop has to run first.
        if (densityType_ == 1 || anyConcentration || regionFluid_ == 1) add(Density);
        if (viscosityType_ == 1 || regionFluid_ == 1) add(Viscosity);
        const std::int32_t turbulenceType = turbulence_.getInt32(TurbulenceType);
        if (turbulenceType == 1 || turbulenceType == 2) {
            const std::int32_t model = turbulence_.getInt32(AlgebraicModel);
            if (model == 3) {
                add(KETurb);
                add(DissTurb);
                add(Generation);
                add(TurbVis);
            } else if (model == 1 || model == 2) {
                add(TurbVis);
            }
        }
    }
    // One Block entry serves both corrections: a 2 in either is enough, unless SolverCoupling is
    // 2.
    if ((overallControl_.getInt32(PressureBlockCorrection) == 2 ||
         overallControl_.getInt32(TemperatureBlockCorrection) == 2) &&
        overallControl_.getInt32(SolverCoupling) != 2)
        add(Block);
    if (flow && storeMassFlux && (twoD || threeD)) {
        add(XMassFlux);
        add(YMassFlux);
        if (threeD) add(ZMassFlux);
    }
    if (temperature && modelData_.getInt32(PRJModelData::StoreHeatFlux) != 0 && (twoD || threeD)) {
        add(XHeatFlux);
        add(YHeatFlux);
        if (threeD) add(ZHeatFlux);
    }
    if (storeMRT) add(MeanRadTemp);
    // The error field is added only if its variable is in the list by now. TotalPressure, for one,
    // is added further down and does not count at this point.
    if (overallControl_.getInt32(StoreError) == 1 && contains(overallControl_.getInt32(StoreErrorVariable)))
        add(FieldError);
    if (storeMRT && flow && temperature) {
        add(ComfortTemperature);
        add(PMV);
        add(PPD);
    }
    if (flow) {
        if (threeD) add(FlowAngle);
        if (temperature) add(DraftTemperature);
    }
    // Looks at the first concentration alone and accepts any nonzero flag, where the concentration
    // loop above asks for exactly 1.
    if (temperature && !concentrations_.empty() && concentrations_.front().getUInt32(4) != 0) add(PercentSaturation);
    if (flow) {
        add(TotalPressure);
        if (storeMassFlux) {
            add(LMA);
            add(LACI);
            // As with the concentrations, the position fixes the id: entry 0 gives 68 and entry 4
            // gives 72, with gaps for entries that are off.
            for (std::size_t i = 0; i < concentrations_.size() && i < maxAirQualityIndices; ++i)
                if (concentrations_[i].getUInt32(4) != 0) add(LAQI1 + static_cast<std::int32_t>(i));
        }
    }
    if (modelData_.getInt32(PRJModelData::SolveSolar) != 0) add(SolarViz);

    // Counts entries with a 1 at both offsets, over the whole list without the limit of fifteen. A
    // single such entry does not bring in the error variable; it takes two.
    int reversed = 0;
    for (const PRJModelData::ConcentrationRecord& entry : concentrations_)
        if (entry.getUInt32(4) == 1 && entry.getUInt32(60) == 1) ++reversed;
    if (reversed >= 2) add(ConcentrationError);

    // Phase change matters only in a transient model, which is what SteadyTransient 1 means in
    // applyVariableSettings too.
    if (modelData_.getInt32(PRJModelData::SteadyTransient) == 1 && phaseChange_ == 1) add(MeltFraction);
}

// A linear search in list order; end means the id is not in the list. The iterator is good only
// until the next rebuild or clear.
std::deque<std::unique_ptr<SolutionVariable>>::const_iterator SolvedVariableList::position(std::int32_t id) const {
    for (auto it = variables_.begin(); it != variables_.end(); ++it)
        if ((*it)->id == id) return it;
    return variables_.end();
}

// The list keeps ownership of the object, so the pointer dangles after a rebuild or clear.
SolutionVariable* SolvedVariableList::find(std::int32_t id) const {
    auto it = position(id);
    return it == variables_.end() ? nullptr : it->get();
}

// The kind is looked up in the catalogue by id; the variables themselves do not carry it.
std::size_t SolvedVariableList::countOfKind(int kind) const {
    const SolutionVariableCatalogue catalogue;
    std::size_t n = 0;
    for (const auto& v : variables_)
        if (catalogue.hasFlag(v->id, kind)) ++n;
    return n;
}

bool SolvedVariableList::hasVariableOfKind(std::int32_t id, int kind) const {
    return contains(id) && SolutionVariableCatalogue().hasFlag(id, kind);
}

// 0 stands for no variable here and in the other queries that return an id.
std::int32_t SolvedVariableList::firstId() const { return variables_.empty() ? 0 : variables_.front()->id; }

std::int32_t SolvedVariableList::firstOfKind(int kind) const {
    const SolutionVariableCatalogue catalogue;
    for (const auto& v : variables_)
        if (catalogue.hasFlag(v->id, kind)) return v->id;
    return 0;
}

// The increment runs only when the id was found, so end is never advanced. An unknown id and the
// last one both give 0. A two-dimensional flow-only list starts 1, 2, 3, 19, so nextId(3) is 19.
std::int32_t SolvedVariableList::nextId(std::int32_t id) const {
    auto it = position(id);
    if (it == variables_.end() || ++it == variables_.end()) return 0;
    return (*it)->id;
}

// The starting id must itself be of the kind, otherwise the answer is 0 even if matches follow. A
// walk therefore starts from firstOfKind and goes on until it gets 0.
std::int32_t SolvedVariableList::nextOfKind(std::int32_t id, int kind) const {
    const SolutionVariableCatalogue catalogue;
    if (!catalogue.hasFlag(id, kind)) return 0;
    auto it = position(id);
    if (it == variables_.end()) return 0;
    for (++it; it != variables_.end(); ++it)
        if (catalogue.hasFlag((*it)->id, kind)) return (*it)->id;
    return 0;
}

bool SolvedVariableList::addTerminator(const PRJVarTerminator& terminator, const char* name) {
    SolutionVariable* variable = find(terminator.variableId);
    if (!variable) return false;
    std::string serialText;
    // The serial is converted before anything is appended, so a failure leaves the variable's
    // terminators as they were.
    if (!terminator.monitorSerial.toString(serialText)) return false;
    variable->terminators.push_back({terminator.value, serialText, name ? name : ""});
    return true;
}

// Reads the records passed in, not the copies the list was built from, so the caller has to pass
// matching settings. Returns false, with nothing changed, for an id that is not in the list.
// Terminators are left alone.
bool SolvedVariableList::applyVariableSettings(std::int32_t id, const PRJSolControl& solControl,
                                               const PRJVarControl& varControl, const ModelDataRecord& modelData,
                                               const OverallControlRecord& overallControl,
                                               const SettingsBlock& settings) {
    SolutionVariable* v = find(id);
    if (!v) return false;
    // Relies on pressure and the three velocities holding the consecutive ids 1 to 4.
    const bool velocityOrPressure = id >= Pressure && id <= ZVelocity;
    const bool frozen = overallControl.getInt32(FreezeFlow) != 0;
    const bool transient = modelData.getInt32(PRJModelData::SteadyTransient) == 1;

    // Freezing the flow stops only pressure and velocities; temperature, for example, still gets
    // 1.
    v->solved = velocityOrPressure && frozen ? 0 : 1;
    v->transient = transient ? 1 : 0;
    v->transientMonitoring = transient ? varControl.getTransientMonitoring() : 0;
    v->settingsFlag = settings.getInt32(60) == 2 ? 1 : 0;
    v->linearRelaxation = solControl.linRelax;

    // Wide limits as the default, narrowed below for the ids that need it. Temperature keeps the
    // full range, while Density to Generation, 13 to 16, get only a new lower limit.
    v->lowerLimit = -1e10f;
    v->upperLimit = 1e10f;
    if (isConcentrationOrTracer(id)) {
        // Mass fractions.
        v->lowerLimit = 0.0f;
        v->upperLimit = 1.0f;
    } else if (id == KETurb || id == DissTurb || (id >= Density && id <= Generation)) {
        // Quantities that must stay positive.
        v->lowerLimit = 1e-10f;
    }

    v->storeError = overallControl.getInt32(StoreError) == 1 && overallControl.getInt32(StoreErrorVariable) == id;
    // Cleared first because the branches below only switch the correction on; without this, a
    // repeated call would keep one that has since been turned off.
    v->blockCorrection = 0;
    v->blockCorrectionCode = 0;
    if (id == Pressure && overallControl.getInt32(PressureBlockCorrection) == 2) {
        v->blockCorrection = 1;
        v->blockCorrectionCode = 5;
    } else if (id == Temperature && overallControl.getInt32(TemperatureBlockCorrection) == 2 &&
               overallControl.getInt32(SolverCoupling) != 2) {
        v->blockCorrection = 1;
        v->blockCorrectionCode = 5;
    }
    v->errorFrequency = static_cast<std::int32_t>(solControl.ErrorFrq);

    // The setting and the solver's code are numbered differently: 1 becomes 4, 2 stays 2, and
    // everything else, 0 included, becomes 1.
    switch (overallControl.getInt32(LinearSolver)) {
        case 1: v->solverCode = 4; break;
        case 2: v->solverCode = 2; break;
        default: v->solverCode = 1; break;
    }
    // A nonzero type selects the user's value, zero the automatic one; the termination value is
    // chosen the same way.
    v->falseTimeStep = varControl.FTSType != 0 ? varControl.FTSValue : varControl.autoFalseTimeStep;
    v->terminationValue = varControl.TermR != 0 ? varControl.TRuserVal : varControl.autoResidual;
    // Has to follow the choice above, which would otherwise overwrite it: a frozen variable ends
    // up with 1.0 whatever the user entered.
    if (velocityOrPressure && frozen) v->terminationValue = 1.0f;
    v->relaxation = solControl.Relax;
    // The solver takes the inner iterations as the variable's last setting.
    v->lastSetting = static_cast<std::int32_t>(varControl.innerIterations);
    return true;
}
