#ifndef QARCORE_SMARTPARTS_GOHOLEDCUBOID_H
#define QARCORE_SMARTPARTS_GOHOLEDCUBOID_H

#include "smartparts/GOCylinder.h"

// A square block with a round hole straight through it along its own z
// axis: the cylinder's data, expanded into the complement of the cylinder's
// polygon inside the square around it (a staircase of corner cuboids,
// optionally smoothed by prisms along the circle), closed by four collapsed
// plates on the square's sides. The hole itself stays empty. The part also
// tells the open area of the hole as modelled.
class GOHoledCuboid : public GOCylinder {
public:
    static constexpr int typeCode = 33;

    GOHoledCuboid() = default;
    explicit GOHoledCuboid(const qarserial& storedSerial) : GOCylinder(storedSerial) {}
    explicit GOHoledCuboid(const PRJTransfObjRecord& geometry) : GOCylinder(geometry) {}
    explicit GOHoledCuboid(const GOCylinderRecord& record) : GOCylinder(record) {}
    GOHoledCuboid(const PRJTransfObjRecord& geometry, const GOCylinderRecord& record)
        : GOCylinder(geometry, record) {}
    // The open area is not copied: the copy measures its own.
    GOHoledCuboid(const GOHoledCuboid& other) : GOCylinder(other) {}
    GOHoledCuboid& operator=(const GOHoledCuboid& other);
    ~GOHoledCuboid() override = default;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    int expand() override;
    // 4 for level 0; otherwise 8n with prisms, 4n without; 0 when not valid.
    std::uint32_t countPrimitives() const override;

    // The square's area less the solid pieces' area in the x-y plane, from
    // the last expansion (0 before the first). An unexpanded part expands to
    // measure and removes the pieces again.
    double getOpenArea();

private:
    double openArea = 0.0;
};

#endif
