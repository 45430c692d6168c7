#ifndef QARCORE_MODEL_SETUP_RECORDINITIALISERS_H
#define QARCORE_MODEL_SETUP_RECORDINITIALISERS_H

#include <cstddef>
#include <cstdint>

#include "core/DisplayUnitRecord.h"
#include "core/RecordBuffer.h"

// The factory defaults of the plain exchange records. A caller that builds
// an attribute, a primitive, a smart part or a set-up record from scratch
// fills its record here, overwrites what it knows and hands the record to
// the kind's record constructor.
//
// Every initialiser zero-fills its record first, so that no byte of a
// record handed on comes from whatever the caller's memory held; the only
// bytes kept are the serial and name of this library's own entries (the
// variable controls and initial values), which the caller puts there, and
// what initInitVarUnits does not touch. A unit field takes the caller's
// display unit of the field's quantity, or the base unit (0) without unit
// settings. Names are cut to 32 characters; a null name is empty.
//
// Five defaults may come from the product configuration, under
// "defaultValues": "ambientTemperature", "ambientHTC", "fluidViscosity",
// "fluidDensity" and "fanPrimLocation". They are read on every call; a
// value that is no usable number for its field (a density of 0 would give
// an infinite diffusivity) is reported and the built-in value kept.
namespace recordinit {

// Positions of DisplayUnitRecord by the quantity they hold.
enum UnitSlot : std::uint8_t {
    LENGTH = 0, MASS = 1, TIME = 2, ANGLE = 3, TEMPERATURE = 4, POWER = 5, POWERA = 6, AREA = 8,
    VELOCITY = 10, VOLRATE = 11, PRESSURE = 13, DVISC = 16, DENSITY = 17, COND = 18, HTC = 19, CP = 20,
    EXPAND = 22, DIFF = 24, ANGVEL = 25, DKDT = 26, DVISDT = 27, RESIST = 28, SPENERGY = 30, SPDISP = 31,
    RTIME = 32, HTCA = 34, RHTC = 35, DELTAT = 37, RLENGTH = 42, CONCENTRATION = 44, FREQUENCY = 48,
    ECONDUCT = 49, MCONDUCT = 50, VOLTAGE = 51, IMPEDANCE = 52, INDUCTANCE = 53, CAPACITANCE = 54,
    EFIELD = 55, CURRENT = 57, ELECRESISTIVITY = 59, ELECRESISTIVITYCOEFF = 60, THERMALCAPACITANCE = 62,
    VOLRATEOVERPOWER = 63, SPECEXTCOEFF = 64, ELECRESAREA = 67,
};

// Record lengths of the kinds.
namespace size {
constexpr std::size_t thermal = 168, tecThermalSide = 104, source = 200, gridConstraint = 156, ambient = 304,
                      fluid = 156, material = 480, surface = 152, radiation = 80, resistance = 264, surfExch = 120,
                      occupancy = 76, transient = 156, timeFunction = 112, debye = 88, circuit = 68,
                      circuitElement = 156, fieldComponent = 84, emOutput = 96, emSource = 384, rack = 160,
                      cracUnit = 232, recircDev = 380;
constexpr std::size_t transientControl = 44, gravity = 32, globalSettings = 192, modelData = 172, turbulence = 32,
                      gridSmooth = 96, overallControl = 80;
constexpr std::size_t varControl = 108, initVar = 76, group = 56, timePatch = 92, gridPatch = 96;
// The object records end with the last field written here; the smart
// parts that copy a record whole are as long as they are.
constexpr std::size_t transfObj = 600, die = 168, tec = 256, fan = 376, blockWithHoles = 116, hole = 236,
                      wire = 196, cylinder = 88, slopingPlate = 100, extractRectangle = 88, supplyRectangle = 136,
                      squareDiffuser = 192, overAll = 92, enclosure = 536, network = 256, perforatedPlate = 136,
                      component = 192, heatSink = 584, pcb = 800;
}  // namespace size

template <std::size_t N>
using Record = RecordBuffer<N>;
using Units = DisplayUnitRecord;
// An object's sizes along x, y and z; null for none (all 0).
using Sizes = const double*;

}  // namespace recordinit

// Attribute records.
void initThermalRecord(recordinit::Record<recordinit::size::thermal>& r, const char* name,
                       const recordinit::Units* u = nullptr);
void initTECThermalSideRecord(recordinit::Record<recordinit::size::tecThermalSide>& r);
void initSourceRecord(recordinit::Record<recordinit::size::source>& r, const char* name);
void initGridConstraintRecord(recordinit::Record<recordinit::size::gridConstraint>& r, const char* name,
                              const recordinit::Units* u);
void initAmbientRecord(recordinit::Record<recordinit::size::ambient>& r, const char* name, const recordinit::Units* u);
void initFluidRecord(recordinit::Record<recordinit::size::fluid>& r, const char* name, const recordinit::Units* u);
void initMaterialRecord(recordinit::Record<recordinit::size::material>& r, const char* name,
                        const recordinit::Units* u);
void initSurfaceRecord(recordinit::Record<recordinit::size::surface>& r, const char* name, const recordinit::Units* u);
void initRadiationRecord(recordinit::Record<recordinit::size::radiation>& r, const char* name,
                         const recordinit::Units* u);
void initResistanceRecord(recordinit::Record<recordinit::size::resistance>& r, const char* name,
                          const recordinit::Units* u);
void initSurfExchRecord(recordinit::Record<recordinit::size::surfExch>& r, const char* name,
                        const recordinit::Units* u);
void initOccupancyRecord(recordinit::Record<recordinit::size::occupancy>& r, const char* name,
                         const recordinit::Units* u);
void initTransientRecord(recordinit::Record<recordinit::size::transient>& r, const char* name,
                         const recordinit::Units* u);
void initTimeFunctionRecord(recordinit::Record<recordinit::size::timeFunction>& r, const char* name,
                            const recordinit::Units* u);
void initDebyeRecord(recordinit::Record<recordinit::size::debye>& r, const char* name, const recordinit::Units* u);
void initCircuitRecord(recordinit::Record<recordinit::size::circuit>& r, const char* name);
void initCircuitElementRecord(recordinit::Record<recordinit::size::circuitElement>& r, const char* name,
                              const recordinit::Units* u);
void initFieldComponentRecord(recordinit::Record<recordinit::size::fieldComponent>& r, const char* name);
void initEMOutputRecord(recordinit::Record<recordinit::size::emOutput>& r, const char* name);
void initEMSourceRecord(recordinit::Record<recordinit::size::emSource>& r, const char* name,
                        const recordinit::Units* u);
void initRackRecord(recordinit::Record<recordinit::size::rack>& r, const char* name, const recordinit::Units* u);
void initCRACUnitRecord(recordinit::Record<recordinit::size::cracUnit>& r, const char* name,
                        const recordinit::Units* u);
void initRecircDevRecord(recordinit::Record<recordinit::size::recircDev>& r, const char* name,
                         const recordinit::Units* u);

// The project's set-up records (no identity head).
void initTransientControlRecord(recordinit::Record<recordinit::size::transientControl>& r);
void initGravityRecord(recordinit::Record<recordinit::size::gravity>& r);
void initGlobalSettingsRecord(recordinit::Record<recordinit::size::globalSettings>& r);
void initModelDataRecord(recordinit::Record<recordinit::size::modelData>& r, const recordinit::Units* u);
void initTurbulenceRecord(recordinit::Record<recordinit::size::turbulence>& r);
void initGridSmoothRecord(recordinit::Record<recordinit::size::gridSmooth>& r);
void initOverallControlRecord(recordinit::Record<recordinit::size::overallControl>& r);

// The records of the project's own entries; the first two keep the serial
// and name the record already holds.
void initVarControlRecord(recordinit::Record<recordinit::size::varControl>& r);
void initInitVarRecord(recordinit::Record<recordinit::size::initVar>& r, const recordinit::Units* u);
// The unit class and display unit of the variable at byte 52; a variable
// without a unit class leaves the record as it was.
void initInitVarUnits(recordinit::Record<recordinit::size::initVar>& r, const recordinit::Units* u);
void initGroupRecord(recordinit::Record<recordinit::size::group>& r, const char* name, std::uint32_t code);
void initTimePatchRecord(recordinit::Record<recordinit::size::timePatch>& r, const char* name,
                         const recordinit::Units* u);
void initGridPatchRecord(recordinit::Record<recordinit::size::gridPatch>& r, const char* name,
                         const recordinit::Units* u);

// Object records. Sizes are taken as absolute values; a size that is no
// number is reported and taken as 0, and the initialiser returns false.
bool initTransfObjRecord(recordinit::Record<recordinit::size::transfObj>& r, std::uint32_t objectType,
                         const char* name, const recordinit::Record<recordinit::size::transfObj>* source,
                         const recordinit::Units* u);
bool initDieRecord(recordinit::Record<recordinit::size::die>& r, const char* name, const recordinit::Units* u,
                   recordinit::Sizes sizes);
bool initTECRecord(recordinit::Record<recordinit::size::tec>& r, const char* name, const recordinit::Units* u,
                   recordinit::Sizes sizes);
bool initFanRecord(recordinit::Record<recordinit::size::fan>& r, const char* name, const recordinit::Units* u,
                   recordinit::Sizes sizes);
bool initBlockWithHolesRecord(recordinit::Record<recordinit::size::blockWithHoles>& r, const char* name,
                              const recordinit::Units* u, recordinit::Sizes sizes);
void initHoleRecord(recordinit::Record<recordinit::size::hole>& r, const char* name, const recordinit::Units* u);
void initWireRecord(recordinit::Record<recordinit::size::wire>& r, const char* name, const recordinit::Units* u);
bool initCylinderRecord(recordinit::Record<recordinit::size::cylinder>& r, const char* name,
                        const recordinit::Units* u, recordinit::Sizes sizes);
bool initSlopingPlateRecord(recordinit::Record<recordinit::size::slopingPlate>& r, const char* name,
                            const recordinit::Units* u, recordinit::Sizes sizes);
bool initExtractRectangleRecord(recordinit::Record<recordinit::size::extractRectangle>& r, const char* name,
                                const recordinit::Units* u, recordinit::Sizes sizes);
bool initSupplyRectangleRecord(recordinit::Record<recordinit::size::supplyRectangle>& r, const char* name,
                               const recordinit::Units* u, recordinit::Sizes sizes);
bool initSquareDiffuserRecord(recordinit::Record<recordinit::size::squareDiffuser>& r, float supplyTemperature,
                              const char* name, const recordinit::Units* u, recordinit::Sizes sizes);
bool initOverAllRecord(recordinit::Record<recordinit::size::overAll>& r, std::uint32_t code, const char* name,
                       const recordinit::Units* u, recordinit::Sizes sizes);
bool initEnclosureRecord(recordinit::Record<recordinit::size::enclosure>& r, const char* name,
                         const recordinit::Units* u, recordinit::Sizes sizes);
bool initNetworkRecord(recordinit::Record<recordinit::size::network>& r, const char* name,
                       const recordinit::Units* u, recordinit::Sizes sizes);
bool initPerforatedPlateRecord(recordinit::Record<recordinit::size::perforatedPlate>& r, const char* name,
                               const recordinit::Units* u, recordinit::Sizes sizes);
bool initComponentRecord(recordinit::Record<recordinit::size::component>& r, const char* name,
                         const recordinit::Units* u, recordinit::Sizes sizes);
bool initHeatSinkRecord(recordinit::Record<recordinit::size::heatSink>& r, const char* name,
                        const recordinit::Units* u, recordinit::Sizes sizes);
bool initPCBRecord(recordinit::Record<recordinit::size::pcb>& r, const char* name, const recordinit::Units* u,
                   recordinit::Sizes sizes);

#endif
