/*
 * Turns an expanded board into a separate assembly, handed over together with the list of
 * attributes made for it. The board is expanded first, then its primitives are cloned with
 * duplicated attributes, then the explicitly modelled components contribute assemblies of their
 * own, and finally sources of equal value are merged. A missing clone, attribute or component
 * assembly, or running out of memory, discards everything built so far and leaves the result
 * empty.
 */
#include <deque>
#include <new>
#include <unordered_map>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSourceP.h"
#include "core/NearlyEqual.h"
#include "model/project/PRJGeometricModel.h"
#include "smartparts/GOComponent.h"
#include "smartparts/GOPCB.h"

namespace {

constexpr int solidCuboidType = 1;
constexpr int sourceCuboidType = 4;
constexpr int sourceType = 6;

// Everything made so far goes, and the board is left to expand afresh.
void abandon(GOPCB& board, AssemblyConversion& result) {
    board.clearPrimitives();
    // The assembly goes before the attributes its cuboids are attached to, and the reset below
    // leaves the caller no pointer to either.
    delete result.assembly;
    for (PRJProperty* attribute : result.attributes) delete attribute;
    result = AssemblyConversion();
}

// Source cuboids whose sources give the same total share one source: the
// first of each value keeps its own, the others take it over, and a copy
// that no cuboid holds any more leaves the list.
void shareEqualSources(AssemblyConversion& result) {
    std::deque<PRJTransfObj*> cuboids;
    PRJGeometricModel::collectObjectsOfType(cuboids, result.assembly, sourceCuboidType, 0);
    std::unordered_map<const PRJProperty*, std::size_t> position;
    // Slots are remembered by index, so a dropped source is set to null and squeezed out only at
    // the end; erasing it at once would shift the later indices.
    for (std::size_t i = 0; i < result.attributes.size(); ++i) position[result.attributes[i]] = i;
    std::vector<std::pair<float, PRJProperty*>> distinct;
    for (PRJTransfObj* cuboid : cuboids) {
        PRJProperty* own = cuboid->getAttribute(sourceType, 0);
        auto* source = dynamic_cast<PRJSourceP*>(own);
        if (!source) continue;
        const float value = source->getVariableValue(PRJSourceP::temperatureCode);
        // With values 5, 5 and 8 the first and third cuboids keep their sources, the second takes
        // over the first's, and the list ends one shorter.
        auto equal = distinct.begin();
        while (equal != distinct.end() && !nearlyEqual(equal->first, value)) ++equal;
        if (equal == distinct.end()) {
            distinct.emplace_back(value, own);
            continue;
        }
        if (equal->second == own) continue;
        cuboid->detachAttribute(sourceType, 0);
        auto at = position.find(own);
        // Tested after the detach, so this cuboid no longer counts as a user; a source still held
        // elsewhere, or not in the list, is left alone.
        if (at != position.end() && own->getUseCount() == 0) {
            result.attributes[at->second] = nullptr;
            position.erase(at);
            delete own;
        }
        cuboid->attachAttribute(equal->second, 0);
    }
    std::vector<PRJProperty*> kept;
    kept.reserve(result.attributes.size());
    for (PRJProperty* attribute : result.attributes)
        if (attribute) kept.push_back(attribute);
    result.attributes.swap(kept);
}

}  // namespace

void GOPCB::buildAssembly(AssemblyConversion& result) {
    result = AssemblyConversion();
    // A failed expansion leaves the result empty, so callers must test the assembly pointer.
    if (expand() == 0) return;
    // Only a conducting board has a body of its own to hand on.
    if (!isConductingMode()) return;
    bool sources = false;
    try {
        result.assembly = new PRJAssembly(static_cast<const PRJComposite&>(*this));
        for (const PRJTransfObj* primitive : children()) {
            if (dynamic_cast<const GOComponent*>(primitive)) continue;
            std::unique_ptr<PRJTransfObj> copy(primitive->clone());
            if (!copy) {
                abandon(*this, result);
                return;
            }
            PRJProperty* attribute = nullptr;
            if (primitive->getObjectType() == solidCuboidType) {
                if (!boardMaterial_) {
                    abandon(*this, result);
                    return;
                }
                // A duplicate is needed because the board refreshes its own material in place at
                // every expansion, which would otherwise reach into the assembly.
                attribute = boardMaterial_->duplicate();
            } else if (primitive->getObjectType() == sourceCuboidType) {
                auto* source = dynamic_cast<PRJSourceP*>(primitive->getAttribute(sourceType, 0));
                if (!source) {
                    abandon(*this, result);
                    return;
                }
                attribute = source->duplicate();
                sources = true;
            }
            if (attribute) {
                result.attributes.push_back(attribute);
                copy->attachAttribute(attribute, 0);
            }
            // Ownership passes only when the child is accepted; otherwise the copy is deleted at
            // the end of this pass.
            if (result.assembly->addChild(copy.get())) copy.release();
        }

        std::vector<GOComponent*> components;
        collectComponents(components, false);
        for (GOComponent* component : components) {
            if (!component->isModelledExplicitly()) continue;
            AssemblyConversion part;
            component->buildAssembly(part);
            if (!part.assembly) {
                abandon(*this, result);
                return;
            }
            // Any placement the part came with is cleared first, so that the component's transform
            // relative to the board alone positions it.
            part.assembly->PRJTransfObj::resetTransform();
            part.assembly->transform(component->getRelativeTransform());
            for (PRJProperty* attribute : part.attributes) {
                if (attribute && attribute->getType() == static_cast<std::uint32_t>(sourceType)) sources = true;
                result.attributes.push_back(attribute);
            }
            if (!result.assembly->addChild(part.assembly)) delete part.assembly;
        }

        if (sources) shareEqualSources(result);
    } catch (const std::bad_alloc&) {
        abandon(*this, result);
        return;
    }
    // Counted after the merge, so that it matches the shortened list.
    result.count = static_cast<std::uint32_t>(result.attributes.size());
}
