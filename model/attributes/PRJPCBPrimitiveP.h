#ifndef QARCORE_MODEL_ATTRIBUTES_PRJPCBPRIMITIVEP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJPCBPRIMITIVEP_H

#include <iosfwd>

#include "model/attributes/PRJProperty.h"

// The simplified representation of a printed-circuit board that the board
// smart part makes for its primitive: for each side (top, bottom) a
// roughness height and the height of the components mounted there. It has
// no type code, sheet or record of its own.
class PRJPCBPrimitiveP : public PRJProperty {
public:
    // Serial and name from the frame of the identity record, of which bytes
    // 0..48 are read.
    PRJPCBPrimitiveP(const unsigned char* identityRecord, float topRoughness, float topComponentHeight,
                     float bottomRoughness, float bottomComponentHeight);
    PRJPCBPrimitiveP(const PRJPCBPrimitiveP& other);
    PRJPCBPrimitiveP& operator=(const PRJPCBPrimitiveP&) = delete;
    ~PRJPCBPrimitiveP() override;

    void accept(QARVisitor& visitor) override;
    PRJProperty* clone() const override;
    virtual std::ostream& dump(std::ostream& out);

    void setValues(float topRoughness, float topComponentHeight, float bottomRoughness, float bottomComponentHeight);
    // Side 0 is the top; any other side the bottom.
    float getRoughnessHeight(int side) const { return side ? bottomRoughness : topRoughness; }
    float getComponentHeight(int side) const { return side ? bottomComponentHeight : topComponentHeight; }

private:
    float topRoughness;
    float topComponentHeight;
    float bottomRoughness;
    float bottomComponentHeight;
};

#endif
