/*
 * Turns the component's record into child primitives and can copy the result into a free-standing
 * assembly. The expansion seats the component, makes the owned attributes from the record, then
 * adds one block for a lumped pattern or one per package. The blocks attach the owned attributes
 * as they find them, so those must be made first. A solid block uses the thermal attribute and up
 * to four junction surfaces, a discrete footprint only the source. The assembly step expands
 * first, then clones the children and attaches duplicates of the attributes to the clones.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "core/ReferenceIdentity.h"
#include "core/NearlyEqual.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSourceCuboid.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GOComponent.h"
#include "smartparts/TotalSourceRecord.h"

namespace cr = componentrecord;

namespace {

// Offsets into the attribute records, which are written by position. The compiler cannot notice a
// wrong one, so they must follow the record layouts.
constexpr std::size_t thermalModelOffset = 60;
constexpr std::size_t thermalPowerOffset = 84;
constexpr std::size_t thermalPowerUnitOffset = 88;
constexpr std::size_t surfaceNameOffset = 16;
constexpr std::size_t surfaceFluidOffset = 68;
constexpr std::size_t surfaceSolidOffset = 76;
constexpr std::size_t surfaceAreaFactorOffset = 84;
// More packages than this cannot be built: their count would not fit the
// primitive count.
constexpr std::uint64_t maxPackages = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());

// Faces of a cuboid's attachments.
constexpr int objectFace = 0, xHigh = 1, xLow = 2, yHigh = 3, yLow = 4, zHigh = 5, zLow = 6;
constexpr int collapseLow = 1, collapseHigh = 3, alongZ = 3;

// The faces a junction surface goes on, first and second (0: none), by the
// side of the board: the board surface faces the board, the case surface
// the air.
struct SurfaceFaces {
    // Two slots, because a side surface covers a pair of opposite faces. A 0 marks an unused slot,
    // which works because 0 is the object face and no junction surface goes there.
    int top[2];
    int bottom[2];
};
// Indexed by Surface, so the rows must keep that order. For example, CaseSurface on the bottom
// side reads {zLow, 0} and goes on face 6 alone.
constexpr SurfaceFaces surfaceFaces[GOComponent::SurfaceCount] = {
    {{zLow, 0}, {zHigh, 0}},
    {{zHigh, 0}, {zLow, 0}},
    {{xLow, xHigh}, {xLow, xHigh}},
    {{yLow, yHigh}, {yLow, yHigh}},
};

// A null name becomes empty text, since strncpy must not be given null. At most nameSize - 1
// characters are copied, so a longer name is cut and the last byte stays as the identity was
// constructed.
ReferenceIdentity primitiveIdentity(const char* name) {
    ReferenceIdentity identity;
    std::strncpy(identity.name, name ? name : "", ReferenceIdentity::nameSize - 1);
    return identity;
}

}  // namespace

// The count stays in 64 bits up to the clamp, so a huge pattern reports the largest 32-bit value
// instead of a wrapped small one. A solid block counts as two: 3 by 4 packages give 24, or 2 when
// lumped.
std::uint32_t GOComponent::countPrimitives() const {
    if (!isValid() || !isModelledExplicitly()) return 0;
    std::uint64_t count = isLumped() ? 1 : packageCount();
    if (isSolidBlock()) count *= 2;
    return count > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                             : static_cast<std::uint32_t>(count);
}

// ---- owned attributes ----

PRJThermalP* GOComponent::makeComponentThermal() {
    // One lumped block stands for the whole pattern and must carry all its power: 2 per package in
    // a 3 by 4 pattern gives 24. Otherwise each block carries the power of one package.
    PRJThermalP::Record r;
    initThermalRecord(r, getName());
    float power = getPowerPerPackage();
    if (isLumped()) power *= static_cast<float>(getNumberInX0()) * static_cast<float>(getNumberInY0());
    r.setUInt32(thermalModelOffset, 0);
    r.setFloat(thermalPowerOffset, power);
    r.setUInt32(thermalPowerUnitOffset, record_.getUInt32(cr::powerUnit));
    // An existing attribute is refilled in place, so its address stays the same for whoever got it
    // from the getter.
    if (thermal_)
        thermal_->setFromRecord(r);
    else
        thermal_ = std::make_unique<PRJThermalP>(r);
    return thermal_.get();
}

// After the lumping, board mode 0 leaves only the set percentage on the source. A lumped power of
// 24 at 25 percent becomes 6; in any other mode it stays 24.
PRJSourceP* GOComponent::makeDiscreteSource() {
    float power = getPowerPerPackage();
    if (isLumped()) power = power * static_cast<float>(getNumberInX0()) * static_cast<float>(getNumberInY0());
    if (boardDissipationMode_ == 0) power = power * dissipationPercentage_ / 100.0f;
    return totalsource::refresh(source_, totalsource::makeRecord("DiscreteSource", power));
}

// The slot owns the surface and the caller gets a borrowed pointer. The record is filled afresh on
// each call, so no value of an earlier resistance is carried over.
PRJSurfaceP* GOComponent::makeSurface(Surface which, const char* name, float fluid, float solid) {
    PRJSurfaceP::Record r;
    r.setText(surfaceNameOffset, ReferenceIdentity::nameSize, name);
    r.setFloat(surfaceFluidOffset, fluid);
    r.setFloat(surfaceSolidOffset, solid);
    r.setFloat(surfaceAreaFactorOffset, 1.0f);
    std::unique_ptr<PRJSurfaceP>& owned = surfaces_[which];
    if (owned)
        owned->setFromRecord(r);
    else
        owned = std::make_unique<PRJSurfaceP>(r);
    return owned.get();
}

namespace {

// The faces over which a junction surface spreads its resistance: none,
// the package's plan or side faces, or for a lumped pattern the pattern's.
enum class Area { None, Plan, XSides, YSides };

// Ties a junction surface to its resistance field and to the area used for its fluid and its solid
// value, with separate choices for single packages and for a lumped pattern.
struct SurfaceRow {
    const char* name;
    std::size_t resistance;
    Area packageFluid;
    Area packageSolid;
    Area lumpedFluid;
    Area lumpedSolid;
};

// Indexed by Surface, like the face table. Both side surfaces read the same resistance field and
// differ only in the area they multiply it by.
constexpr SurfaceRow surfaceRows[GOComponent::SurfaceCount] = {
    {"JuncBoardSurf", cr::junctionBoardResistance, Area::None, Area::Plan, Area::None, Area::Plan},
    {"JuncCaseSurf", cr::junctionCaseTopResistance, Area::Plan, Area::Plan, Area::Plan, Area::None},
    {"JuncXSidesSurf", cr::junctionSidesResistance, Area::XSides, Area::XSides, Area::XSides, Area::None},
    {"JuncYSidesSurf", cr::junctionSidesResistance, Area::YSides, Area::YSides, Area::YSides, Area::None},
};

}  // namespace

// The surface stores resistance times area, so the resistance of the record is spread over the
// face. A resistance of 5 on a package of 0.02 by 0.01 gives 5 * 0.0002 = 0.001. A null result
// means there is no resistance here, not a failure.
PRJSurfaceP* GOComponent::makeJunctionSurface(Surface which) {
    const SurfaceRow& row = surfaceRows[which];
    const float resistance = record_.getFloat(row.resistance);
    // A surface that realises no resistance is not made, and an old one goes.
    if (nearlyEqual(resistance, 0.0)) {
        // This frees the surface, so no child may still have it attached; expand clears the
        // primitives before it comes here.
        surfaces_[which].reset();
        return nullptr;
    }
    const bool lumped = isLumped();
    const float h = getHeightZ0();
    auto value = [&](Area area) -> float {
        if (lumped) {
            // A lumped pattern stands for all its packages: the resistance of
            // one spread over the pattern's faces, times their number.
            const float n = static_cast<float>(getNumberInX0()) * static_cast<float>(getNumberInY0());
            // With 6 packages, a resistance of 5 and a pattern of 0.05 by 0.03, the plan value is
            // 6 * 5 * 0.0015 = 0.045.
            switch (area) {
            case Area::Plan: return n * resistance * static_cast<float>(getPatternExtentX() * getPatternExtentY());
            case Area::XSides: return n * resistance * static_cast<float>(getPatternExtentY()) * h;
            case Area::YSides: return n * resistance * static_cast<float>(getPatternExtentX()) * h;
            case Area::None: break;
            }
            return 0.0f;
        }
        switch (area) {
        case Area::Plan: return resistance * (getLengthX0() * getWidthY0());
        // The faces across X measure width by height and those across Y length by height, hence
        // the crossed dimensions.
        case Area::XSides: return resistance * (getWidthY0() * h);
        case Area::YSides: return resistance * (getLengthX0() * h);
        case Area::None: break;
        }
        return 0.0f;
    };
    return makeSurface(which, row.name, value(lumped ? row.lumpedFluid : row.packageFluid),
                       value(lumped ? row.lumpedSolid : row.packageSolid));
}

PRJSurfaceP* GOComponent::makeJunctionBoardSurface() { return makeJunctionSurface(BoardSurface); }
PRJSurfaceP* GOComponent::makeJunctionCaseSurface() { return makeJunctionSurface(CaseSurface); }
PRJSurfaceP* GOComponent::makeJunctionXSidesSurface() { return makeJunctionSurface(XSidesSurface); }
PRJSurfaceP* GOComponent::makeJunctionYSidesSurface() { return makeJunctionSurface(YSidesSurface); }

// ---- expansion ----

int GOComponent::buildBlock(const CGVector& origin, const CGVector& size) {
    // Adds one child of the given size at the given origin and returns 1, or 0 with nothing added.
    // Until the child is accepted, a unique_ptr owns it, so each early exit frees it.
    const ReferenceIdentity identity = primitiveIdentity(getName());
    const bool top = getSideOfBoard() == 0;
    std::unique_ptr<PRJTransfObj> made;
    try {
        if (isSolidBlock()) {
            auto block = std::make_unique<PRJSolidCuboid>(identity);
            // The qualified call runs the PRJTransfObj version itself and not an override in the
            // cuboid class. Size and position are then set from that starting state.
            block->PRJTransfObj::resetTransform();
            block->scale(size.x, size.y, size.z);
            block->translate(origin.x, origin.y, origin.z);
            block->attachAttribute(getMaterial(), objectFace);
            // Facing away from the board on the bottom side, the case
            // surface comes before the board surface.
            const Surface order[SurfaceCount] = {top ? BoardSurface : CaseSurface, top ? CaseSurface : BoardSurface,
                                                 XSidesSurface, YSidesSurface};
            for (Surface which : order) {
                PRJSurfaceP* surface = surfaces_[which].get();
                // The slot is empty when the resistance was zero; the block then goes without that
                // surface.
                if (!surface) continue;
                for (int face : top ? surfaceFaces[which].top : surfaceFaces[which].bottom)
                    if (face != 0) block->attachAttribute(surface, face);
            }
            block->attachAttribute(thermal_.get(), objectFace);
            made = std::move(block);
        } else {
            // The height comes from the record and not from size.z, because the local box of a
            // lumped footprint has no height. The plate is then collapsed along Z; a side other
            // than 0 or 1 would leave it uncollapsed.
            auto plate = std::make_unique<PRJSourceCuboid>(identity, origin, CGVector(size.x, size.y, getHeightZ0()));
            plate->attachAttribute(source_.get(), objectFace);
            const int side = getSideOfBoard();
            // Any mode but 0 counts as into the board. On top that gives side 0, on the bottom
            // side 1, and mode 0 swaps them. Only on the bottom does the collapse end change with
            // the mode too.
            const bool intoBoard = boardDissipationMode_ != 0;
            if (side == 0) {
                plate->setCollapse(collapseLow, alongZ);
                plate->setSide(intoBoard ? 0 : 1);
            } else if (side == 1) {
                plate->setCollapse(intoBoard ? collapseHigh : collapseLow, alongZ);
                plate->setSide(intoBoard ? 1 : 0);
            }
            made = std::move(plate);
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // Ownership passes to the component only once addChild accepts the block, so release must come
    // after it. Releasing earlier would leak a refused block.
    if (!addChild(made.get())) return 0;
    made.release();
    return 1;
}

int GOComponent::expand() {
    // An expanded component returns at once without rebuilding, so a changed record shows only
    // after the expanded flag has been cleared.
    if (!isValid()) return 0;
    if (isExpanded()) return 1;
    // The old children go before the attributes are remade, since remaking can free a surface that
    // they still have attached.
    clearPrimitives();
    placeOnBoard();
    // A component applied over the board has no children, yet it counts as expanded.
    if (!isModelledExplicitly()) {
        setExpanded(1);
        return 1;
    }
    // A lumped pattern makes a single block whatever its count, so the limit does not concern it.
    if (!isLumped() && packageCount() > maxPackages) return 0;
    try {
        if (isSolidBlock()) {
            if (!makeComponentThermal()) return 0;
            // The results are not checked, because null is a normal answer for a zero resistance.
            // A failed allocation arrives as an exception instead.
            makeJunctionBoardSurface();
            makeJunctionCaseSurface();
            makeJunctionXSidesSurface();
            makeJunctionYSidesSurface();
        } else if (!makeDiscreteSource()) {
            return 0;
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    bool built = true;
    if (isLumped()) {
        const QARDoubleBox box = getLocalBox();
        built = buildBlock(box.getMin(), box.getSize()) != 0;
    } else {
        const double pitchX = record_.getFloat(cr::pitchInX0);
        const double pitchY = record_.getFloat(cr::pitchInY0);
        const CGVector package(getLengthX0(), getWidthY0(), getHeightZ0());
        // Package (i, j) starts at i and j times the pitches. For 3 by 2 with pitches 0.02 and
        // 0.03, the last one sits at (0.04, 0.03). Both loops stop at the first block that fails.
        for (int i = 0; built && i < getNumberInX0(); ++i)
            for (int j = 0; built && j < getNumberInY0(); ++j)
                built = buildBlock(CGVector(i * pitchX, j * pitchY, 0.0), package) != 0;
    }
    if (!built) {
        // A pattern is built whole or not at all, so the blocks already added are removed.
        clearPrimitives();
        return 0;
    }
    setExpanded(1);
    return 1;
}

// ---- flattened assembly ----

void GOComponent::discardAssemblyDescription(AssemblyConversion& result) {
    // The assembly is deleted before the attributes because its blocks have them attached.
    // Resetting the result afterwards leaves the caller no pointers to freed objects. The
    // component's own primitives go as well.
    clearPrimitives();
    delete result.assembly;
    for (PRJProperty* attribute : result.attributes) delete attribute;
    result = AssemblyConversion();
}

void GOComponent::buildAssembly(AssemblyConversion& result) {
    // The result is overwritten without deleting what it pointed to, so the caller must have taken
    // over any earlier contents. It stays empty when expansion fails or the component has no
    // geometry of its own.
    result = AssemblyConversion();
    if (expand() == 0 || !isModelledExplicitly()) return;
    const bool top = getSideOfBoard() == 0;
    try {
        PRJProperty* first = nullptr;
        if (isSolidBlock())
            first = thermal_ ? thermal_->duplicate() : nullptr;
        else
            first = source_ ? source_->duplicate() : nullptr;
        if (!first) {
            discardAssemblyDescription(result);
            return;
        }
        // The power attribute is first in the list and the surfaces follow in enum order. From
        // here on a failure is cleaned up through the result.
        result.attributes.push_back(first);
        // Each surface copy keeps its slot: the blocks attach the copy of
        // the surface they had, wherever it lies in the list.
        PRJSurfaceP* copies[SurfaceCount] = {};
        if (isSolidComponent()) {
            for (int which = 0; which < SurfaceCount; ++which) {
                if (!surfaces_[which]) continue;
                copies[which] = new PRJSurfaceP(*surfaces_[which]);
                result.attributes.push_back(copies[which]);
            }
        }
        result.assembly = new PRJAssembly(static_cast<const PRJComposite&>(*this));
        result.assembly->setStatus(0);
        for (const PRJTransfObj* block : children()) {
            PRJTransfObj* copy = block->clone();
            if (!copy) {
                discardAssemblyDescription(result);
                return;
            }
            // The type of the clone decides what it gets. Attaching the duplicates ties the
            // assembly to attributes listed in the result instead of those the component owns and
            // may remake.
            const int type = copy->getObjectType();
            if (type == PRJSourceCuboid::typeCode) {
                copy->attachAttribute(first, objectFace);
            } else if (type == PRJSolidCuboid::typeCode) {
                copy->attachAttribute(first, objectFace);
                for (int which = 0; which < SurfaceCount; ++which) {
                    if (!copies[which]) continue;
                    for (int face : top ? surfaceFaces[which].top : surfaceFaces[which].bottom)
                        if (face != 0) copy->attachAttribute(copies[which], face);
                }
            }
            // A refused copy belongs to nobody yet, so it is deleted here before the rest is
            // discarded.
            if (!result.assembly->addChild(copy)) {
                delete copy;
                discardAssemblyDescription(result);
                return;
            }
        }
        // This counts attributes, not blocks: a solid block with all four surfaces gives 5 for any
        // number of packages.
        result.count = static_cast<std::uint32_t>(result.attributes.size());
    } catch (const std::bad_alloc&) {
        discardAssemblyDescription(result);
    }
}
