// The project debugger's dumps of what the decomposition of overlapping
// grid spaces works on: composite cut boxes and the marks of overlappable
// spaces.
#include "grid/ProjectDebugger.h"

#include <string>

#include "grid/CutBox.h"
#include "grid/GridSpace.h"
#include "grid/GridSpaceOverlappable.h"
#include "model/assemblies/PRJComposite.h"

namespace {

// The kind bit of a piece that lies inside another space.
constexpr std::uint32_t overlappedBit = 2;

} // namespace

void ProjectDebugger::appendDecompositionMarks(const GridSpace& space, std::string& label) {
    const auto* overlappable = dynamic_cast<const GridSpaceOverlappable*>(&space);
    if (!overlappable) return;
    label += "|";
    const std::uint32_t composite = overlappable->CompositeCutBox::state();
    if (composite == 2)
        label += "p";
    else if (composite == 4)
        label += "c";
    if (space.decompositionStatus() == GridSpaceOverlappable::cutStatus) label += "P";
    if (space.isFlat()) label += "Co";
}

PRJTransfObj* ProjectDebugger::dumpCompositeCutBox(const CompositeCutBox& box, const char* parentName,
                                                   const char* name, int level) {
    if (!isActive(level)) return nullptr;
    if (!box.hasSeveralPieces()) {
        const char* label = box.hasKindBits(overlappedBit) ? "composite_CutBox_overlapped" : "composite_CutBox";
        return addCuboidUnder(box, parentName, label, level);
    }
    PRJComposite* group = addGroup(name ? name : "composite_CutBox", parentName, level);
    if (!group) return nullptr;
    for (const auto& piece : box.pieces())
        if (piece) addCuboid(*piece, group, piece->hasKindBits(overlappedBit) ? "atom_overlapped" : "atom", level);
    return group;
}

PRJTransfObj* ProjectDebugger::dumpCompositeCutBoxKind(const CompositeCutBox& box, unsigned kindMask,
                                                       const char* parentName, const char* name, int level) {
    if (!isActive(level)) return nullptr;
    const char* label = name ? name : "composite_CutBox";
    if (!box.hasSeveralPieces())
        return box.hasKindBits(kindMask) ? addCuboidUnder(box, parentName, label, level) : nullptr;
    PRJComposite* group = addGroup(label, parentName, level);
    if (!group) return nullptr;
    for (const auto& piece : box.pieces())
        if (piece && piece->hasKindBits(kindMask)) addCuboid(*piece, group, label, level);
    return group;
}

PRJTransfObj* ProjectDebugger::dumpCompositeCutBoxLocalized(const CompositeCutBox& box, const char* parentName,
                                                            const char* name, int level) {
    if (!isActive(level)) return nullptr;
    if (!box.hasSeveralPieces())
        return addLocalizedCuboidUnder(box, parentName, name ? name : "composite_CutBox", level);
    PRJComposite* group = addGroup(name ? name : "CompositeCutBox", parentName, level);
    if (!group) return nullptr;
    for (const auto& piece : box.pieces())
        if (piece)
            addLocalizedCuboid(*piece, group, ("atomic_box_" + std::to_string(piece->kind())).c_str(), level);
    return group;
}
