// The exchange between a fluid and its property sheet.
#include "model/attributes/PRJFluidP.h"

#include "datasets/attribute/ConductivityData.h"
#include "datasets/attribute/FluidDataSet.h"
#include "datasets/attribute/ViscosityData.h"
#include "model/attributes/ConductivityExchange.h"
#include "model/attributes/SheetExchange.h"

using sheetexchange::apply;

// A data set of another kind fails the cast and skips the fluid's part, but still reaches the base
// class at the end.
void PRJFluidP::getData(qardata::DataSet* dataSet) {
    if (auto* sheet = dynamic_cast<qardata::FluidDataSet*>(dataSet)) {
        // The sheet must already hold its conductivity and viscosity data, as both pointers are
        // dereferenced directly.
        qardata::ConductivityData& c = *sheet->getConductivityData();
        c.modelInitialiseConductivityType(conductivityType);
        qardata::TemperatureDependentConductivityData& t = *c.getTemperatureDependentData();
        // Index 0 is the value, 1 the coefficient and 2 the reference temperature, each with its
        // unit at the same index; the viscosity below follows the same order.
        t.modelInitialiseConductivity(conductivity[0]);
        t.modelInitialiseConductivityUnit(conductivityUnit[0]);
        t.modelInitialiseCoefficient(conductivity[1]);
        t.modelInitialiseCoefficientUnit(conductivityUnit[1]);
        t.modelInitialiseReferenceTemperature(conductivity[2]);
        t.modelInitialiseTemperatureUnit(conductivityUnit[2]);

        qardata::ViscosityData& v = *sheet->getViscosityData();
        v.modelInitialiseViscosityType(viscosityType);
        v.getViscosity().initialise(viscosity[0]);
        v.getViscosityUnit().initialise(viscosityUnit[0]);
        v.getCoefficient().initialise(viscosity[1]);
        v.getCoefficientUnit().initialise(viscosityUnit[1]);
        v.getReferenceTemperature().initialise(viscosity[2]);
        v.getTemperatureUnit().initialise(viscosityUnit[2]);

        // Any law but 0 is the ideal gas.
        sheet->getDensityType().modelInitialiseValue(densityType == 0);
        // Density and molecular weight are both filled in whichever law is active, so the sheet
        // has the other law's value ready when the user switches.
        sheet->getDensity().initialise(density);
        sheet->getDensityUnit().initialise(densityUnit);
        sheet->getMolecularWeight().initialise(molecularWeight);
        sheet->getSpecificHeat().initialise(specificHeat);
        sheet->getSpecificHeatUnit().initialise(specificHeatUnit);
        sheet->getExpansivity().initialise(expansivity);
        sheet->getExpansivityUnit().initialise(expansivityUnit);
        sheet->getDiffusivity().initialise(diffusivity);
        sheet->getDiffusivityUnit().initialise(diffusivityUnit);
        // Called once the law codes and values are all in the sheet, so the enabled states are
        // worked out from the fluid's data and not from what the sheet held before.
        sheet->updateEnabledStates();
    }
    PRJProperty::getData(dataSet);
}

// Both sheets must be fluid sheets for the edits to be taken; otherwise only the base class runs.
// The change record is not used here, only passed on to the base class.
void PRJFluidP::setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::FluidDataSet*>(newData);
    auto* o = dynamic_cast<qardata::FluidDataSet*>(oldData);
    if (n && o) {
        unsigned code = 0;
        // The type, values and units are handed over together, so the helper covers the whole
        // conductivity law and no separate type check is needed here.
        sheetexchange::applyTemperatureDependentConductivity(*n->getConductivityData(), *o->getConductivityData(),
                                                             conductivityType, conductivity, conductivityUnit);

        qardata::ViscosityData& vn = *n->getViscosityData();
        qardata::ViscosityData& vo = *o->getViscosityData();
        if (vn.modelGetModifiedViscosityType(&code)) {
            // The previous sheet must receive the old code before the member is overwritten. Going
            // from constant to linear, it gets 0 and the fluid then takes 1; in the reverse order
            // both would hold 1 and the old choice would be lost.
            vo.modelSetViscosityType(viscosityType);
            viscosityType = code;
        }
        apply(vn.getViscosity(), vo.getViscosity(), viscosity[0]);
        apply(vn.getViscosityUnit(), vo.getViscosityUnit(), viscosityUnit[0]);
        apply(vn.getCoefficient(), vo.getCoefficient(), viscosity[1]);
        apply(vn.getCoefficientUnit(), vo.getCoefficientUnit(), viscosityUnit[1]);
        apply(vn.getReferenceTemperature(), vo.getReferenceTemperature(), viscosity[2]);
        apply(vn.getTemperatureUnit(), vo.getTemperatureUnit(), viscosityUnit[2]);

        bool constant = false;
        // The sheet knows only constant or not, so the code is rewritten only on a real change. A
        // stored code of 3 shows as not constant and survives an edit of other fields; switching
        // to constant gives 0, and switching back gives 1.
        if (n->getDensityType().modelGetModifiedValue(&constant)) {
            o->getDensityType().modelSetValue(densityType == 0);
            densityType = constant ? 0 : 1;
        }
        // These calls do not depend on the chosen law, so a new molecular weight is offered to the
        // fluid even while its density is constant.
        apply(n->getDensity(), o->getDensity(), density);
        apply(n->getDensityUnit(), o->getDensityUnit(), densityUnit);
        apply(n->getMolecularWeight(), o->getMolecularWeight(), molecularWeight);
        apply(n->getSpecificHeat(), o->getSpecificHeat(), specificHeat);
        apply(n->getSpecificHeatUnit(), o->getSpecificHeatUnit(), specificHeatUnit);
        apply(n->getExpansivity(), o->getExpansivity(), expansivity);
        apply(n->getExpansivityUnit(), o->getExpansivityUnit(), expansivityUnit);
        apply(n->getDiffusivity(), o->getDiffusivity(), diffusivity);
        apply(n->getDiffusivityUnit(), o->getDiffusivityUnit(), diffusivityUnit);
    }
    PRJProperty::setData(newData, oldData, change);
}
