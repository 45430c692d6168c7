// The exchange between a material and its property sheet.
#include "model/attributes/PRJMaterialP.h"

#include "datasets/attribute/ConductivityData.h"
#include "datasets/attribute/ElectricalResistivityData.h"
#include "datasets/attribute/MaterialDataSet.h"
#include "datasets/attribute/PhaseChangeData.h"
#include "datasets/attribute/TransparencyData.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/ConductivityExchange.h"
#include "model/attributes/SheetExchange.h"
#include "model/objects/DataChangeRecord.h"
#include "properties/AttachmentProperty.h"
#include "properties/AttributeNotifierInterface.h"

using sheetexchange::apply;

namespace {
// The attachment table files a finish under this kind and level. surfaceCode stands in for the
// attribute when a finish is cleared, because there is then no object to hand to the notification.
const char* const surfaceFinishKind = "surfacefinish";
const char* const propertyLevel = "property";
constexpr unsigned surfaceCode = 3;
// The resistivity choice lists the laws by their codes; a stored code it
// does not list is shown as the constant law, which is what the material
// evaluates for it.
constexpr std::uint32_t resistivityChoices = 4;
}  // namespace

// Each property is started with the value the material holds now. setData later asks the same
// properties which of them were modified, so a value added here needs its counterpart there. A
// data set of another class skips the material part and still reaches the base call.
void PRJMaterialP::getData(qardata::DataSet* dataSet) {
    auto* sheet = dynamic_cast<qardata::MaterialDataSet*>(dataSet);
    if (sheet) {
        // The conductivity arrays are flat and their indices do not run in parallel throughout.
        // Values 0 to 2 (conductivity, coefficient, reference temperature) pair with units 0 to 2,
        // while the values 3 to 5 for X, Y and Z all share unit 3. applyConductivityData relies on
        // the same layout, so the two must change together.
        qardata::ConductivityData& c = *sheet->getConductivityData();
        c.modelInitialiseConductivityType(conductivityType);
        qardata::TemperatureDependentConductivityData& t = *c.getTemperatureDependentData();
        t.modelInitialiseConductivity(conductivity[0]);
        t.modelInitialiseConductivityUnit(conductivityUnit[0]);
        t.modelInitialiseCoefficient(conductivity[1]);
        t.modelInitialiseCoefficientUnit(conductivityUnit[1]);
        t.modelInitialiseReferenceTemperature(conductivity[2]);
        t.modelInitialiseTemperatureUnit(conductivityUnit[2]);
        qardata::OrthotropicConductivityData& a = *c.getOrthotropicData();
        a.modelInitialiseKX(conductivity[3]);
        a.modelInitialiseKY(conductivity[4]);
        a.modelInitialiseKZ(conductivity[5]);
        a.modelInitialiseConductivityUnit(conductivityUnit[3]);

        sheet->getSurfaceAttachment().initialiseAttachment(getSurfaceFinish(), false);

        sheet->getSpecificHeatUnit().initialise(specificHeatUnit);
        sheet->getSpecificHeat().initialise(specificHeat);
        sheet->getDensityUnit().initialise(densityUnit);
        sheet->getDensity().initialise(density);

        qardata::TransparencyData& tr = *sheet->getTransparencyData();
        tr.getTransparent().initialise(transparent != 0);
        tr.getModel().modelInitialiseValue(transparencyModel);
        tr.getRefractiveIndex().initialise(refractiveIndex);
        tr.getTransmittance().initialise(transmittance);
        tr.getReflectance().initialise(reflectance);
        tr.getAbsorptionUnit().initialise(absorptionCoefficientUnit);
        tr.getAbsorptionCoefficient().initialise(absorptionCoefficient);

        qardata::ElectricalResistivityData& r = *sheet->getElectricalResistivityData();
        r.setValidFromNotifier();
        // Codes 0 to 3 pass through and anything higher is shown as 0. Only the display is mapped:
        // a stored 7 appears as 0, yet resistivityType stays 7 until the user changes the choice.
        r.getResistivityType().initialise(resistivityType < resistivityChoices ? resistivityType : 0);
        r.getResistivityUnit().initialise(resistivityUnit);
        r.getResistivity().initialise(resistivity);
        r.getCoefficientUnit().initialise(resistivityCoefficientUnit);
        r.getCoefficient().initialise(resistivityCoefficient);
        r.getTemperatureUnit().initialise(resistivityTrefUnit);
        r.getReferenceTemperature().initialise(resistivityTref);
        r.getLowTemperature().initialise(resistivityTlow);
        r.getHighTemperature().initialise(resistivityThigh);

        // Called once the conductivity, surface, transparency and resistivity values are in the
        // sheet. The phase-change group is filled afterwards and has a refresh of its own, which
        // likewise follows its last value.
        sheet->refreshDependentProperties();

        qardata::PhaseChangeData& p = *sheet->getPhaseChangeData();
        p.getPhaseChangeEnabled().initialise(phaseChange.enabled);
        p.getLiquidSpecificHeat().initialise(phaseChange.liquidSpecificHeat);
        p.getLatentHeatUnit().initialise(phaseChange.latentHeatUnit);
        p.getLatentHeat().initialise(phaseChange.latentHeat);
        p.getMeltTemperature().initialise(phaseChange.meltTemperature);
        p.getBandUnit().initialise(phaseChange.meltTemperatureBandUnit);
        p.getMeltTemperatureBand().initialise(phaseChange.meltTemperatureBand);
        p.refresh();
    }
    // The base part comes last because it may flag all properties of the sheet for a read-only
    // attribute, and that should cover a sheet already filled. It stands outside the test so that
    // name and notes are shown for other attribute sheets too.
    PRJProperty::getData(dataSet);
}

// Takes over the edits property by property. Where a property of the new sheet was modified, the
// value held until then goes to the old sheet before the field is overwritten, so afterwards the
// old sheet describes the state before the edit. Both sheets must be material sheets; if either is
// not, only the base call has a chance to act.
void PRJMaterialP::setData(qardata::DataSet* newData, qardata::DataSet* oldData,
                           qardata::DataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::MaterialDataSet*>(newData);
    auto* o = dynamic_cast<qardata::MaterialDataSet*>(oldData);
    if (n && o) {
        applyConductivityData(*n->getConductivityData(), *o->getConductivityData());
        applyResistivityData(*n->getElectricalResistivityData(), *o->getElectricalResistivityData());
        // The change record goes to this helper alone of the four, since it is the one that
        // reports to it. The base call at the end receives the record as well.
        applyTransparencyData(*n->getTransparencyData(), *o->getTransparencyData(), change);
        applySurfaceFinish(n->getSurfaceAttachment(), o->getSurfaceAttachment());

        apply(n->getSpecificHeatUnit(), o->getSpecificHeatUnit(), specificHeatUnit);
        apply(n->getSpecificHeat(), o->getSpecificHeat(), specificHeat);
        apply(n->getDensityUnit(), o->getDensityUnit(), densityUnit);
        apply(n->getDensity(), o->getDensity(), density);

        qardata::PhaseChangeData& pn = *n->getPhaseChangeData();
        qardata::PhaseChangeData& po = *o->getPhaseChangeData();
        // A band of zero entered by the user is kept; only records read it
        // as 1.0.
        apply(pn.getPhaseChangeEnabled(), po.getPhaseChangeEnabled(), phaseChange.enabled);
        apply(pn.getLiquidSpecificHeat(), po.getLiquidSpecificHeat(), phaseChange.liquidSpecificHeat);
        apply(pn.getLatentHeatUnit(), po.getLatentHeatUnit(), phaseChange.latentHeatUnit);
        apply(pn.getLatentHeat(), po.getLatentHeat(), phaseChange.latentHeat);
        apply(pn.getMeltTemperature(), po.getMeltTemperature(), phaseChange.meltTemperature);
        apply(pn.getBandUnit(), po.getBandUnit(), phaseChange.meltTemperatureBandUnit);
        apply(pn.getMeltTemperatureBand(), po.getMeltTemperatureBand(), phaseChange.meltTemperatureBand);
    }
    PRJProperty::setData(newData, oldData, change);
}

// The shared helper gets the type and both whole arrays for the temperature-dependent part. The
// orthotropic values are left to this method, at indices 3 to 5 with the single unit at index 3,
// as getData lays them out.
void PRJMaterialP::applyConductivityData(qardata::ConductivityData& n, qardata::ConductivityData& o) {
    sheetexchange::applyTemperatureDependentConductivity(n, o, conductivityType, conductivity, conductivityUnit);
    qardata::OrthotropicConductivityData& an = *n.getOrthotropicData();
    qardata::OrthotropicConductivityData& ao = *o.getOrthotropicData();
    apply(an.getKX(), ao.getKX(), conductivity[3]);
    apply(an.getKY(), ao.getKY(), conductivity[4]);
    apply(an.getKZ(), ao.getKZ(), conductivity[5]);
    apply(an.getConductivityUnit(), ao.getConductivityUnit(), conductivityUnit[3]);
}

// The law is handled by hand because the old sheet must receive the value that was displayed, not
// the one stored. With 7 stored and 2 picked, the old sheet gets 0 and the field becomes 2; the 7
// is not kept anywhere. The remaining properties need no such mapping and go through apply.
void PRJMaterialP::applyResistivityData(qardata::ElectricalResistivityData& n, qardata::ElectricalResistivityData& o) {
    int code = 0;
    if (n.getResistivityType().modelGetModifiedCVValue(&code)) {
        o.getResistivityType().setModifiedValue(resistivityType < resistivityChoices ? resistivityType : 0);
        resistivityType = static_cast<std::uint32_t>(code);
    }
    apply(n.getResistivityUnit(), o.getResistivityUnit(), resistivityUnit);
    apply(n.getCoefficientUnit(), o.getCoefficientUnit(), resistivityCoefficientUnit);
    apply(n.getTemperatureUnit(), o.getTemperatureUnit(), resistivityTrefUnit);
    apply(n.getResistivity(), o.getResistivity(), resistivity);
    apply(n.getCoefficient(), o.getCoefficient(), resistivityCoefficient);
    apply(n.getReferenceTemperature(), o.getReferenceTemperature(), resistivityTref);
    apply(n.getLowTemperature(), o.getLowTemperature(), resistivityTlow);
    apply(n.getHighTemperature(), o.getHighTemperature(), resistivityThigh);
}

// Gathers whether a value was edited and reports it at most once, after the values concerned have
// been stored.
void PRJMaterialP::applyTransparencyData(qardata::TransparencyData& n, qardata::TransparencyData& o,
                                         qardata::DataChangeRecord* change) {
    bool changed = false;
    bool on = false;
    if (n.getTransparent().getModifiedValue(on)) {
        // The field is a number used as a flag: any nonzero value reads as true, but an edit
        // writes exactly 1 or 0.
        o.getTransparent().setModifiedValue(transparent != 0);
        transparent = on ? 1 : 0;
        changed = true;
    }
    unsigned model = 0;
    if (n.getModel().modelGetModifiedValue(&model)) {
        o.getModel().modelSetValue(transparencyModel);
        transparencyModel = model;
        changed = true;
    }
    // The |= matters here: it evaluates its right side even when changed is already true. Written
    // with || after changed, the first edit found would keep the later properties from being
    // applied.
    changed |= apply(n.getRefractiveIndex(), o.getRefractiveIndex(), refractiveIndex);
    changed |= apply(n.getTransmittance(), o.getTransmittance(), transmittance);
    changed |= apply(n.getReflectance(), o.getReflectance(), reflectance);
    changed |= apply(n.getAbsorptionCoefficient(), o.getAbsorptionCoefficient(), absorptionCoefficient);
    // The record is optional. The absorption unit is applied after this point and its result is
    // not collected, so an edit of the unit alone sets no flag.
    if (changed && change) change->setMaterialValuesChanged();
    apply(n.getAbsorptionUnit(), o.getAbsorptionUnit(), absorptionCoefficientUnit);
}

// Distinguishes an untouched property, which changes nothing, from a pick of null, which removes
// the finish. The cast alone cannot tell null from an attribute of the wrong class, hence the test
// on both pointers.
void PRJMaterialP::applySurfaceFinish(qardata::AttachmentProperty& n, qardata::AttachmentProperty& o) {
    PRJProperty* picked = nullptr;
    if (!n.getModifiedAttachment(picked)) return;
    auto* finish = dynamic_cast<PRJSurfaceP*>(picked);
    // Only a surface attribute can be a finish; any other pick is no edit.
    if (picked && !finish) return;
    // Must run before the attach below, while getSurfaceFinish still answers from the table as it
    // was before the edit.
    o.setAttachment(getSurfaceFinish(), false);
    // Without a resolver the notification is skipped but the table is still updated. The host is
    // told first, so during the call this material's table does not yet show the new finish.
    if (AttributeNotifierInterface* host = n.getResolver()) {
        if (finish)
            host->notifyAttach(finish, this, 0, 0);
        else
            host->notifyDetach(this, surfaceCode, 0, 0);
    }
    // One call serves both cases: finish is null when the user cleared the property.
    attachmentTable().attach(finish, surfaceFinishKind, propertyLevel);
}
