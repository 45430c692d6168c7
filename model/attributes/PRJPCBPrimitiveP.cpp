/*
 * Holds a roughness height and a component height for the top and bottom of a board, and can
 * replace, copy, visit and print them.
 */
#include "model/attributes/PRJPCBPrimitiveP.h"

#include <iomanip>
#include <ostream>

#include "model/entity/QARVisitor.h"

PRJPCBPrimitiveP::PRJPCBPrimitiveP(const unsigned char* identityRecord, float topRoughness,
                                   float topComponentHeight, float bottomRoughness, float bottomComponentHeight)
    : PRJProperty(identityRecord),
      topRoughness(topRoughness),
      topComponentHeight(topComponentHeight),
      bottomRoughness(bottomRoughness),
      bottomComponentHeight(bottomComponentHeight) {}

PRJPCBPrimitiveP::PRJPCBPrimitiveP(const PRJPCBPrimitiveP& other) = default;

PRJPCBPrimitiveP::~PRJPCBPrimitiveP() = default;

// Visits unconditionally, without the product-feature test that the base version makes.
void PRJPCBPrimitiveP::accept(QARVisitor& visitor) { visitor.visit(this); }

// The copy constructor takes over the base part along with the heights, so the serial is renewed
// before the copy is returned. The caller receives a newly allocated object.
PRJProperty* PRJPCBPrimitiveP::clone() const {
    auto* copy = new PRJPCBPrimitiveP(*this);
    copy->renewSerial();
    return copy;
}

void PRJPCBPrimitiveP::setValues(float topR, float topH, float bottomR, float bottomH) {
    topRoughness = topR;
    topComponentHeight = topH;
    bottomRoughness = bottomR;
    bottomComponentHeight = bottomH;
}

std::ostream& PRJPCBPrimitiveP::dump(std::ostream& out) {
    printHeader(out);
    out.precision(6);
    out.setf(std::ios::scientific, std::ios::floatfield);
    // Side 0 is the top and 1 the bottom, matching what the two getters expect. The heights are
    // printed with unit index 0.
    for (int side = 0; side < 2; ++side) {
        out << "    " << std::right << std::setw(20) << (side ? "Bottom" : "Top") << " = " << " " << '\n';
        printValue(out, 2, "RoughnessHeight", getRoughnessHeight(side), 0);
        printValue(out, 2, "ComponentHeight", getComponentHeight(side), 0);
    }
    return printRule(out);
}
