#ifndef QARCORE_MODEL_ASSEMBLIES_PRJHEATPIPE_H
#define QARCORE_MODEL_ASSEMBLIES_PRJHEATPIPE_H

#include "model/assemblies/PRJAssembly.h"
#include "core/ReferenceIdentity.h"
#include "core/RecordBuffer.h"

#include <cstdint>

// The plain exchange record of a heat pipe (80 bytes, machine byte order):
// the identity (serial and name) at 0, the effective thermal resistance in
// K/W at 56, the maximum heat flow in W at 64, and the indices of the
// display units chosen for them at 72 and 76.
class PRJHeatPipeRecord : public RecordBuffer<80> {
public:
    enum Offset : std::size_t {
        Identity = 0,
        EffectiveThermalResistance = 56,
        MaximumHeatFlow = 64,
        ResistanceUnit = 72,
        PowerUnit = 76
    };

    void setIdentity(const ReferenceIdentity& identity);
    // The name comes back terminated whatever the record holds.
    ReferenceIdentity getIdentity() const;
};

// A heat pipe: an assembly of the solid blocks, network cuboids and monitor
// points that make it up, with the two figures that characterise the pipe
// as a whole, its effective thermal resistance and the most heat it can
// carry, each shown in a unit the user chose.
class PRJHeatPipe : public PRJAssembly {
public:
    static constexpr int typeCode = 52;

    PRJHeatPipe();
    explicit PRJHeatPipe(const ReferenceIdentity& identity);
    explicit PRJHeatPipe(const PRJTransfObjRecord& record);
    // The children are cloned; the source's serial is kept.
    PRJHeatPipe(const PRJHeatPipe& other);
    PRJHeatPipe& operator=(const PRJHeatPipe& other);
    ~PRJHeatPipe() override;

    // The visitor always hears of the pipe, even when the assembly visit
    // that follows is refused.
    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    // Solid cuboids, monitor points and network cuboids only.
    bool acceptsChildType(int type) const override;
    // A heat pipe takes no attribute, not even a material.
    bool acceptsAttachmentKind(int, int) const override { return false; }
    std::ostream& dump(std::ostream& out) const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;

    // The record with the pipe's current serial and name.
    PRJHeatPipeRecord getRecord() const;
    // Takes the name and the four values; the pipe keeps its own serial.
    // A record whose values are no finite numbers or whose unit indices
    // name no unit is refused whole (false, nothing changes).
    bool setFromRecord(const PRJHeatPipeRecord& record);

    double getEffectiveThermalResistance() const { return effectiveThermalResistance; }
    double getMaximumHeatFlow() const { return maximumHeatFlow; }
    std::uint32_t getResistanceUnit() const { return resistanceUnit; }
    std::uint32_t getPowerUnit() const { return powerUnit; }

private:
    void copyOwnFields(const PRJHeatPipe& other);

    double effectiveThermalResistance = 1.0;
    double maximumHeatFlow = 1.0;
    std::uint32_t resistanceUnit = 0;
    std::uint32_t powerUnit = 0;
};

#endif
