#ifndef QARCORE_MODEL_ATTRIBUTES_DEFAULTMATERIALS_H
#define QARCORE_MODEL_ATTRIBUTES_DEFAULTMATERIALS_H

#include <cstddef>
#include <cstdint>

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "core/RecordBuffer.h"
#include "model/setup/RecordInitialisers.h"

// The small catalogue of materials that objects get before the user chooses
// one. Each default and its surface finish carry fixed serials, so the same
// default has the same identity in every project.
enum class DefaultMaterial { Copper, FR4, PlasticPackage, EpoxyResin, Alumina, Silicon };

const char* defaultMaterialName(DefaultMaterial which);
PRJMaterialP::Record defaultMaterialRecord(DefaultMaterial which);
PRJSurfaceP::Record defaultFinishRecord(DefaultMaterial which);

// The material and finish records of the built-in materials, filled whole.
void initEpoxyResinMaterial(PRJMaterialP::Record& material, PRJSurfaceP::Record& finish);
void initAluminaMaterial(PRJMaterialP::Record& material, PRJSurfaceP::Record& finish);
void initCopperMaterial(PRJMaterialP::Record& material, PRJSurfaceP::Record& finish);
void initSiliconMaterial(PRJMaterialP::Record& material, PRJSurfaceP::Record& finish);

// The default for an object type and selector: boards take FR4 (copper with
// selector 1), components the plastic package, heat sinks epoxy resin
// (copper with selector 1), everything else copper.
DefaultMaterial defaultMaterialFor(std::int32_t objectType, std::int32_t selector);

// The two thermal attributes every new project carries.
extern const char* const conductingThermalName;     // "Conducting, power=0"
extern const char* const nonConductingThermalName;  // "Non-conducting"
using ThermalRecord = RecordBuffer<168>;
constexpr std::size_t thermalModelOffset = 60;
ThermalRecord defaultThermalRecord(bool conducting);

#endif
