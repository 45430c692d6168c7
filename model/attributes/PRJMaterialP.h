#ifndef QARCORE_MODEL_ATTRIBUTES_PRJMATERIALP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJMATERIALP_H

#include "model/attributes/PRJRecordAttribute.h"

// The material attribute: density, specific heat, conductivity, optical and
// electrical properties, and its surface finish (the surface attribute whose
// serial stands at byte 60 of the record).
class PRJMaterialP : public PRJRecordAttribute<PRJMaterialP, 2, 480, 40> {
public:
    static constexpr std::size_t finishSerialOffset = 60;
    static constexpr std::size_t finishNameOffset = 76;
    static constexpr std::size_t finishNameField = 36;
    static constexpr std::size_t phaseChangeOffset = 424;

    PRJMaterialP() { declareKinds(); }
    explicit PRJMaterialP(const Record& record) : PRJRecordAttribute(record) { declareKinds(); }

    // The surface finish attached at level "property", or null.
    PRJProperty* getSurfaceFinish() const;
    // Attaches the finish (counted) and records its serial and name.
    void setSurfaceFinish(PRJProperty* finish);

    bool isPhaseChangeEnabled() const { return record_.getInt32(phaseChangeOffset) != 0; }

private:
    void declareKinds();
};

#endif
