// The kind tables of the supply and the extract opening.
#include "datasets/object/ExtractDataSet.h"
#include "datasets/object/SupplyDataSet.h"
#include "model/attributes/PRJSupplyRectangleP.h"
#include "model/objects/PRJExtractRectangle.h"
#include "smartparts/GOExtractRectangle.h"
#include "smartparts/GOSupplyRectangle.h"

void SupplyRectangleTraits::visit(QARVisitor& visitor, GOSupplyRectangle* part) { visitor.visit(part); }

// The box starts at the part's own origin and spans the full size, depth included: a size of 2 by
// 1 by 0.5 gives x 0 to 2, y 0 to 1 and z 0 to 0.5.
QARDoubleBox SupplyRectangleTraits::localBox(const CGVector& size) {
    return QARDoubleBox(0.0, size.x, 0.0, size.y, 0.0, size.z, 0, 3);
}

void SupplyRectangleTraits::refreshSheet(qardata::SupplyDataSet& sheet) { sheet.refreshState(); }

GOSupplyRectangle::~GOSupplyRectangle() = default;

void ExtractRectangleTraits::visit(QARVisitor& visitor, GOExtractRectangle* part) { visitor.visit(part); }

// Flat in the plane z = 0: size.z is not read, so a size of 2 by 1 by 0.5 still gives z 0 to 0.
// The tolerance is set to zero after construction, replacing whatever the constructor left there.
QARDoubleBox ExtractRectangleTraits::localBox(const CGVector& size) {
    QARDoubleBox box(0.0, size.x, 0.0, size.y, 0.0, 0.0, 1, 3);
    box.tolerance = 0.0;
    return box;
}

void ExtractRectangleTraits::refreshSheet(qardata::ExtractDataSet& sheet) { sheet.refreshState(); }

GOExtractRectangle::~GOExtractRectangle() = default;
