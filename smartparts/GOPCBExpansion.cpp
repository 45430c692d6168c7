/*
 * Turns the board's stored record into primitives and mixes the single material that stands for a
 * conducting board. expand() places the components, adds a smeared source plate for each side with
 * power, then adds a solid cuboid for a conducting board or a collapsed plate for a non-conducting
 * one. The material, plate attribute and side sources are kept in members of the board while
 * primitives get plain pointers to them, so they are detached or updated in place before a change.
 * If the material or plate attribute cannot be made, expand() clears what it has built and returns
 * 0.
 */
#include <algorithm>
#include <cstring>
#include <new>

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJPCBPrimitiveP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "core/ReferenceIdentity.h"
#include "core/NearlyEqual.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJPCBPrimitiveCuboid.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSourceCuboid.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GOComponent.h"
#include "smartparts/GOPCB.h"
#include "smartparts/TotalSourceRecord.h"

namespace pr = pcbrecord;

namespace {

constexpr int solidCuboidType = 1;
constexpr int materialType = 2;
constexpr int collapseLow = 1, alongZ = 3;
// The conductivity of what fills the uncovered part of a conducting layer.
constexpr float fillerConductivity = 0.025f;

// Material record fields the mixed board material sets.
constexpr std::size_t densityOffset = 112;
constexpr std::size_t specificHeatOffset = 120;
constexpr std::size_t conductivityTypeOffset = 128;
// Start of three consecutive floats: the two in-plane conductivities at 144 and 148, the normal
// one at 152.
constexpr std::size_t orthotropicOffset = 144;
constexpr std::uint32_t orthotropic = 2;

// Names longer than nameSize - 1 characters are cut, which leaves the last byte for the
// terminator.
ReferenceIdentity primitiveIdentity(const char* name) {
    ReferenceIdentity identity;
    std::strncpy(identity.name, name, ReferenceIdentity::nameSize - 1);
    return identity;
}

// The mixing formulas take one number per material, so the first conductivity value stands for all
// directions of a material that has several.
float singleConductivity(const PRJMaterialP& material) {
    float values[6] = {};
    material.getConductivityValues(values);
    return values[0];
}

// A copy of a material that stands for the whole board.
std::unique_ptr<PRJMaterialP> boardCopyOf(const PRJMaterialP& material) {
    // duplicate() hands back a raw pointer, which the unique_ptr takes over at once. The source
    // material keeps its own name, since only the copy is renamed.
    std::unique_ptr<PRJMaterialP> copy(material.duplicate());
    copy->setName("BoardMaterial");
    return copy;
}

// The layers the record's count names, within the 32 the record has room for.
int layerCount(const PCBRecord& record) {
    // A negative count becomes 0, so the layer loops, which run from 1 to n, do not execute at
    // all.
    return std::clamp(record.getInt32(pr::numberOfConductingLayers), 0, pr::maxLayers);
}

// Used for the dielectric's share of the thickness: when the layers add up to more than the board,
// the remainder counts as 0 instead of going negative.
float positivePart(float x) { return x > 0.0f ? x : 0.0f; }

}  // namespace

// ---- layered board ----

float GOPCB::getLayeredInPlaneConductivity(float dielectric, float conductor) const {
    // Conduction in parallel: each path is weighted by its thickness, and the uncovered part of a
    // layer adds nothing. With thickness 1.6, two layers of 0.035 at 50 percent coverage,
    // conductor 400 and dielectric 0.3, the layers give 14 and the remaining 1.53 gives 0.459, so
    // the result is 14.459 / 1.6, about 9.04.
    const float thickness = getThicknessZ0();
    float layers = 0.0f;
    float conducted = 0.0f;
    for (int i = 1, n = layerCount(record_); i <= n; ++i) {
        const float t = pr::getLayerThickness(record_, i);
        layers += t;
        conducted += pr::getLayerCoverage(record_, i) / 100.0f * t * conductor;
    }
    // The lower bound on the divisor keeps a board of zero thickness from dividing by zero.
    return (positivePart(thickness - layers) * dielectric + conducted) / std::max(thickness, 1e-15f);
}

float GOPCB::getLayeredNormalConductivity(float dielectric, float conductor) const {
    // Conduction in series: the thermal resistances of the layers and of the remaining dielectric
    // add up. In the same example each layer conducts at about 200, so both together resist only
    // 0.00035 against 5.1 for the dielectric, and the result is 1.6 / 5.10035, about 0.314.
    const float thickness = getThicknessZ0();
    float layers = 0.0f;
    float resistance = 0.0f;
    for (int i = 1, n = layerCount(record_); i <= n; ++i) {
        const float t = pr::getLayerThickness(record_, i);
        const float c = pr::getLayerCoverage(record_, i);
        layers += t;
        // Covered and uncovered parts of one layer act side by side, weighted by coverage. The
        // filler term keeps the divisor above zero for a layer with 0 percent coverage.
        resistance += t / (c / 100.0f * conductor + (100.0f - c) / 100.0f * fillerConductivity);
    }
    return thickness / (resistance + positivePart(thickness - layers) / dielectric);
}

// ---- board material ----

int GOPCB::makeBoardMaterial() {
    // Builds boardMaterial_ from the two materials and the composition, returning 1 on success and
    // 0 when a needed material is absent or memory runs out. Callers attach boardMaterial_ only
    // after a return of 1.
    const PRJMaterialP* dielectric = getDielectricMaterial();
    const PRJMaterialP* conductor = getConductorMaterial();
    const int mode = getCompositionMode();
    const float value = getCompositionValue();
    float fraction = 0.0f;
    float density = 0.0f;
    try {
        if (mode == pr::ByVolume || mode == pr::Layered) {
            // The composition value is a percentage in these two modes, so 30 becomes 0.3. For a
            // layered board the fraction sets density and specific heat, while the conductivities
            // come from the layers.
            fraction = value / 100.0f;
            // At either end one material makes up the whole board, so the other may be missing.
            // The result is a renamed copy that keeps the chosen material's own properties instead
            // of a mixed record.
            if (nearlyEqual(fraction, 0.0) || nearlyEqual(fraction, 1.0)) {
                const PRJMaterialP* whole = nearlyEqual(fraction, 0.0) ? dielectric : conductor;
                boardMaterial_.reset();
                if (!whole) return 0;
                boardMaterial_ = boardCopyOf(*whole);
                return 1;
            }
            if (!dielectric || !conductor) return 0;
            density = conductor->getDensity() * fraction + (1.0f - fraction) * dielectric->getDensity();
        } else {
            if (!dielectric || !conductor) return 0;
            // By mass the value is the board's mass, and the volume fraction follows from the
            // density it implies. With densities 1900 and 8900 and an implied density of 2600, the
            // fraction is 700 / 7000 = 0.1.
            const float volume = getThicknessZ0() * getWidthY0() * getLengthX0();
            density = value / volume;
            fraction = (density - dielectric->getDensity()) / (conductor->getDensity() - dielectric->getDensity());
        }
        // Specific heat is weighted by mass, not volume. Continuing that example with specific
        // heats 385 for the conductor and 1200 for the dielectric: (890 * 385 + 1710 * 1200) /
        // 2600, about 921.
        const float specificHeat = (conductor->getDensity() * fraction * conductor->getSpecificHeat() +
                                    dielectric->getDensity() * (1.0f - fraction) * dielectric->getSpecificHeat()) /
                                   density;
        const float kd = singleConductivity(*dielectric);
        const float kc = singleConductivity(*conductor);
        float inPlane = 0.0f;
        float normal = 0.0f;
        if (mode == pr::Layered) {
            inPlane = getLayeredInPlaneConductivity(kd, kc);
            normal = getLayeredNormalConductivity(kd, kc);
        } else {
            // Without layer data the materials are taken as parallel in the plane and in series
            // across it. A fraction of 0.1 with 400 and 0.3 gives 40.27 in plane but only about
            // 0.33 normal to it.
            inPlane = fraction * kc + (1.0f - fraction) * kd;
            normal = 1.0f / (fraction / kc + (1.0f - fraction) / kd);
        }

        recordinit::Record<recordinit::size::material> record;
        initMaterialRecord(record, "BoardMaterial", nullptr);
        // The board takes its surface finish from the dielectric; the conductor's finish is not
        // consulted.
        PRJSurfaceP* finish = dielectric->getSurfaceFinish();
        if (finish) {
            identitybytes::write(record.data() + PRJMaterialP::finishSerialOffset, finish);
        } else {
            // No finish is recorded as a zeroed identity together with a fixed name, so both
            // fields are set here.
            std::memset(record.data() + PRJMaterialP::finishSerialOffset, 0, 16);
            record.setText(PRJMaterialP::finishNameOffset, PRJMaterialP::finishNameField, "Nowt");
        }
        record.setFloat(densityOffset, density);
        record.setFloat(specificHeatOffset, specificHeat);
        record.setUInt32(conductivityTypeOffset, orthotropic);
        record.setFloat(orthotropicOffset, inPlane);
        record.setFloat(orthotropicOffset + 4, inPlane);
        record.setFloat(orthotropicOffset + 8, normal);
        // The old material is destroyed before the new one is built, so no primitive may still
        // refer to it at this point.
        boardMaterial_.reset();
        boardMaterial_ = std::make_unique<PRJMaterialP>(record, finish);
    } catch (const std::bad_alloc&) {
        boardMaterial_.reset();
        return 0;
    }
    return 1;
}

// Replaces the material on the first solid cuboid among the children, the kind expand() makes for
// a conducting board, and then stops. Without such a child nothing is rebuilt. If the mix cannot
// be made, the cuboid is left without a material.
void GOPCB::reapplyBoardMaterial() {
    for (PRJTransfObj* primitive : children()) {
        if (primitive->getObjectType() != solidCuboidType) continue;
        // The old material goes off the board before it is replaced.
        primitive->detachAttribute(materialType, 0);
        if (makeBoardMaterial()) primitive->attachAttribute(boardMaterial_.get(), 0);
        return;
    }
}

// ---- expansion ----

float GOPCB::getSmearedPower(int side) const {
    std::vector<GOComponent*> components;
    collectComponents(components, true);
    float power = 0.0f;
    for (const GOComponent* component : components) power += component->getBoardSidePower(side);
    return power;
}

// Side 0 is the top and any other value the bottom. The member for that side is handed to refresh,
// and expand() attaches the returned pointer to the plate.
PRJSourceP* GOPCB::refreshSideSource(int side, float power) {
    return totalsource::refresh(side == 0 ? topSource_ : bottomSource_,
                                totalsource::makeRecord(side == 0 ? "TopSource" : "BottomSource", power));
}

bool GOPCB::makePCBPrimitiveAttribute() {
    const float topRoughness = record_.getFloat(pr::topRoughnessHeight);
    const float bottomRoughness = record_.getFloat(pr::bottomRoughnessHeight);
    const float topHeight = getComponentMeanHeight(0);
    const float bottomHeight = getComponentMeanHeight(1);
    // An existing attribute is updated in place, so a plate that already points to it stays valid.
    // The identity is written only when the attribute is first created.
    if (pcbPrimitive_) {
        pcbPrimitive_->setValues(topRoughness, topHeight, bottomRoughness, bottomHeight);
        return true;
    }
    try {
        unsigned char identity[identitybytes::size] = {};
        identitybytes::write(identity, primitiveIdentity("PCBProperty"));
        pcbPrimitive_ = std::make_unique<PRJPCBPrimitiveP>(identity, topRoughness, topHeight, bottomRoughness,
                                                           bottomHeight);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void GOPCB::addPrimitive(PRJTransfObj* primitive) {
    // Ownership is held here until the child list has accepted the primitive; if it is refused,
    // the primitive is deleted on return.
    std::unique_ptr<PRJTransfObj> owned(primitive);
    // Each new primitive goes to the front.
    const bool added = children().empty() ? addChild(primitive) : insertChildAt(1, primitive);
    if (added) owned.release();
}

// Clears the primitives of member smart parts first and the board's own last, because the member
// list is read from the board.
void GOPCB::clearPrimitives() {
    std::vector<PRJTransfObj*> members;
    getMembers(members);
    for (PRJTransfObj* member : members)
        if (isSmartPartType(member->getObjectType()))
            if (auto* part = dynamic_cast<GOGenericObject*>(member)) part->clearPrimitives();
    GOGenericObject::clearPrimitives();
}

int GOPCB::expand() {
    if (!isValid()) return 0;
    if (isExpanded()) return 1;
    // The base version is called on purpose of scope: it bypasses the override above, which would
    // also clear the primitives of the components.
    GOGenericObject::clearPrimitives();
    std::vector<GOComponent*> components;
    collectComponents(components, false);
    for (GOComponent* component : components) component->placeOnBoard();

    const bool conducting = isConductingMode();
    // The z extent of 1.0 is not a board dimension: the plates built from it are collapsed along
    // z.
    const CGVector plate(getLengthX0(), getWidthY0(), 1.0);
    for (int side = 0; side < 2; ++side) {
        const float power = getSmearedPower(side);
        // A side without power gets no plate, and its source is not refreshed.
        if (nearlyEqual(power, 0.0)) continue;
        PRJSourceP* source = refreshSideSource(side, power);
        // On a conducting board the plates lie on its faces, at the thickness and at 0. Otherwise
        // the board is a plate at z = 0 and the sources sit at the mean component heights: 0.004
        // above and 0.002 below give z = 0.004 and z = -0.002.
        double z = 0.0;
        if (side == 0)
            z = conducting ? getThicknessZ0() : getComponentMeanHeight(0);
        else
            z = conducting ? 0.0 : -static_cast<double>(getComponentMeanHeight(1));
        auto* cuboid = new PRJSourceCuboid(primitiveIdentity(side == 0 ? "TopSmearedSource" : "BottomSmearedSource"),
                                           CGVector(0.0, 0.0, z), plate);
        // The side numbers for top and bottom swap between a conducting and a non-conducting
        // board.
        cuboid->setSide(side == 0 ? (conducting ? 0 : 1) : (conducting ? 1 : 0));
        cuboid->setCollapse(collapseLow, alongZ);
        cuboid->attachAttribute(source, 0);
        addPrimitive(cuboid);
    }

    const int mode = getCompositionMode();
    if (conducting) {
        auto board = std::make_unique<PRJSolidCuboid>(primitiveIdentity("ConductingBoard"));
        board->scale(getLengthX0(), getWidthY0(), getThicknessZ0());
        if (makeBoardMaterial() == 0) {
            // The cuboid just made goes with the primitives already made.
            board.reset();
            clearPrimitives();
            return 0;
        }
        // The cuboid gets a plain pointer; boardMaterial_ keeps ownership and must outlive the
        // attachment.
        board->attachAttribute(boardMaterial_.get(), 0);
        addPrimitive(board.release());
    } else if (mode == pr::NonConducting) {
        auto board = std::make_unique<PRJPCBPrimitiveCuboid>(primitiveIdentity("NonConductingBoard"),
                                                             CGVector(0.0, 0.0, 0.0), plate);
        if (record_.getUInt32(pr::keypointComponentHeight) == 1) {
            board->setSideFlag(0);
            board->setSideFlag(1);
        }
        board->setCollapse(collapseLow, alongZ);
        if (!makePCBPrimitiveAttribute()) {
            board.reset();
            clearPrimitives();
            return 0;
        }
        board->attachPCBPrimitive(pcbPrimitive_.get());
        addPrimitive(board.release());
    }

    for (GOComponent* component : components) component->placeOnBoard();
    // Reached only on success, so after a failed attempt the next call starts the build again.
    setExpanded(1);
    return 1;
}

// Returns the number of direct children after expansion; a board that cannot expand counts as 0.
std::uint32_t GOPCB::countPrimitives() const {
    // Counting needs the primitives themselves: the part expands.
    return expandForQuery() == 1 ? static_cast<std::uint32_t>(children().size()) : 0;
}
