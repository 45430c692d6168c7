/*
 * Sloping solids and mixed assemblies are built here to print their geometry. The first step
 * compares slope normals and surface areas of tetrahedra and a prism, including a mirrored and a
 * rotated one. The second nests solids in assemblies and sends a visitor through the tree to
 * collect one bounding box. The printed titles state the expected results, so the output can be
 * checked by hand.
 */
#include "DemoStep.h"

#include "model/assemblies/PRJAssembly.h"
#include "smartparts/BoundingBoxVisitor.h"
#include "model/objects/PRJMonitorPoint.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSolidPrism.h"
#include "model/objects/PRJSolidTet.h"

#include <cstdio>

namespace {

const qarserial newSerial(0, 0, 0, 0);

void printNormal(const char* what, const CGVector& n)
{
    // Adding 0 turns a negative zero into the zero it stands for.
    std::printf("  %s: outward slope normal (%.4f, %.4f, %.4f)\n", what, n.x + 0.0, n.y + 0.0, n.z + 0.0);
}

} // namespace

static DemoStep slopingSolids(155, "Tetrahedra and a prism report their sloping faces and areas", [] {
    PRJSolidTet tet(newSerial, CGVector(0, 0, 0), CGVector(2, 3, 4));
    // The slope cuts the axes at 2, 3 and 4, so its normal points along (6, 4, 3), whose length is
    // sqrt(61). The right triangles have areas 3, 4 and 6, which makes the whole surface about
    // 20.8102.
    printNormal("tetrahedron 2 x 3 x 4", tet.getSlopeNormal());
    std::printf("  its surface area: %.4f (slope face sqrt(61) and three right triangles)\n", tet.getSurfaceArea());
    PRJSolidInvertedTet inverted(newSerial, CGVector(0, 0, 0), CGVector(2, 3, 4));
    std::printf("  the inverted one keeps six box faces: surface area %.4f\n", inverted.getSurfaceArea());
    // The negative x size asks for the mirror image, which reverses the x part of the normal.
    PRJSolidTet mirrored(newSerial, CGVector(0, 0, 0), CGVector(-2, 3, 4));
    printNormal("the tetrahedron mirrored in x", mirrored.getSlopeNormal());
    PRJSolidPrism prism(newSerial, CGVector(0, 0, 0), CGVector(3, 4, 5));
    printNormal("prism 3 x 4 x 5", prism.getSlopeNormal());
    std::printf("  its surface area: %.1f\n", prism.getSurfaceArea());
    // A rotation keeps lengths, so the area must print as before while the normal turns.
    prism.rotate('z', 90.0);
    printNormal("the prism turned a quarter about z", prism.getSlopeNormal());
    std::printf("  its surface area is still %.1f\n", prism.getSurfaceArea());
    return 0;
});

static DemoStep modelBox(156, "The bounding box of a model counts its solids and nothing else", [] {
    PRJAssembly model;
    model.setName("Model");
    auto* board = new PRJAssembly();
    board->setName("Board");
    model.addChild(board);
    board->addChild(new PRJSolidCuboid(newSerial, CGVector(0, 0, 0), CGVector(0.2, 0.1, 0.002)));
    board->addChild(new PRJSolidPrism(newSerial, CGVector(0.05, 0.02, 0.002), CGVector(0.02, 0.02, 0.01)));
    model.addChild(new PRJSolidTet(newSerial, CGVector(-0.05, 0, 0), CGVector(0.05, 0.05, 0.05)));
    // If this point were counted, the upper limits would reach 1. The solids alone span x -0.05 to
    // 0.2, y 0 to 0.1 and z 0 to 0.05.
    model.addChild(new PRJMonitorPoint(ReferenceIdentity(), CGVector(1, 1, 1)));
    BoundingBoxVisitor visitor;
    model.accept(visitor);
    const QARDoubleBox* box = visitor.getResult();
    // The visitor returns a null pointer when it has no box, so the result is tested before use.
    if (!box) {
        std::printf("  no box\n");
        return 1;
    }
    std::printf("  a block, a prism and a tetrahedron, and a monitor point at (1, 1, 1) left out:\n");
    std::printf("  x %.3f to %.3f, y %.3f to %.3f, z %.3f to %.3f\n", box->xmin, box->xmax, box->ymin, box->ymax,
                box->zmin, box->zmax);
    return 0;
});
