#ifndef QARCORE_SMARTPARTS_GORECIRCDEV_H
#define QARCORE_SMARTPARTS_GORECIRCDEV_H

#include "datasets/object/RecirculationDataSet.h"
#include "model/attributes/PRJAmbientP.h"
#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJRecircDevP.h"
#include "smartparts/GORecircDevice.h"

class GORecircDev;

struct RecircDevTraits {
    static constexpr int typeCode = 29;
    static constexpr const char* primitiveName = "RecircDevPrimitive";
    using Attribute = PRJRecircDevP;
    using Sheet = qardata::RecirculationDataSet;
    static void visit(QARVisitor& visitor, GORecircDev* device) { visitor.visit(device); }
    static void leave(QARVisitor& visitor, GORecircDev* device) { visitor.endVisit(device); }
    // The fan curve's owner and the ambient and fluid choices.
    static void prepareSheet(qardata::RecirculationDataSet& sheet, GORecircDev& device);
};

using RecircDevRecord = PRJRecircDevP::Record;

// The general recirculation device: a unit that extracts air through its
// extract openings and returns it through its supply openings, changing
// its temperature on the way (by a temperature change, a heat rate, a heat
// exchanger with a secondary fluid, or as a cooling unit), with an optional
// thermostat and filtration. Besides its own attribute it is tied to the
// ambient of the air it takes in and the fluid of its secondary side, both
// attached to the part at "object" level (kinds "ambient" and "fluid"); the
// attribute keeps its own copy of their identities.
class GORecircDev : public GORecircDevice<GORecircDev, RecircDevTraits> {
public:
    static constexpr std::size_t ambientOffset = 224;
    static constexpr std::size_t fluidOffset = 276;

    GORecircDev();
    // The factory's first step before it had the kind record: placement
    // only, no attribute, not valid.
    explicit GORecircDev(const PRJTransfObjRecord& geometry);
    // From the record and the two attributes it names (either may be null).
    GORecircDev(const RecircDevRecord& record, PRJAmbientP* ambient, PRJFluidP* fluid);
    // The factory's form for type 29: the geometry record's serial and
    // placement, the record (whose identity head the factory set to the
    // geometry's) and the ambient and fluid it found by the record's
    // identities.
    GORecircDev(const PRJTransfObjRecord& geometry, const RecircDevRecord& record, PRJAmbientP* ambient,
                PRJFluidP* fluid);
    // The same from the kind record as the host hands it over.
    GORecircDev(const PRJTransfObjRecord& geometry, const KindRecord& kind, PRJAmbientP* ambient, PRJFluidP* fluid);
    GORecircDev(const GORecircDev& other);
    GORecircDev& operator=(const GORecircDev& other);
    ~GORecircDev() override;

    // Ambients (type 9) and fluids (type 1) only, whatever the face: the
    // attribute takes the new identity at once. Anything else is refused.
    bool attachAttribute(PRJProperty* attribute, int level) override;
    bool detachAttribute(int kind, int level) override;
    // The ambient or the fluid at the object level; null otherwise.
    PRJProperty* getAttribute(int kind, int level) const override;
    // 3 while an ambient or a fluid is attached, else 0.
    int getAttributeState(int kind, int level) const override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    // The heat input or extraction rate when that is the thermal model.
    bool getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>& memo) override;
    // The attachment alone; the attribute is not told.
    void attachAmbient(PRJAmbientP* ambient) override;
    void detachAmbient() override;
    PRJAmbientP* getAmbient() const override;
    // A body that carries the device's attribute.
    PRJRecircDev* createPrimitive() override;

    PRJFluidP* getFluid() const;
    void setAmbient(PRJAmbientP* ambient) { attachAmbient(ambient); }
    void clearAmbient() { detachAmbient(); }
    // The attribute's record, the device's identity and thermostat, and the
    // identities of the attached ambient and fluid (zero when none).
    RecircDevRecord& getRecord(RecircDevRecord& record) const;
    // Attaches the two attributes (null detaches), then the attribute and
    // the base take the record. Returns the validity.
    int setFromRecord(const RecircDevRecord& record, PRJAmbientP* ambient, PRJFluidP* fluid);
    // De-activates the body primitive, when there is one, and the
    // primitives of the openings.
    void deactivateWithAisles();

private:
    void declareKinds();
    void attachLink(const char* kind, PRJProperty* attribute);
};

#endif
