// The cutting of a block with holes into the solid sections around its
// holes, the filled holes and the placeholders of switched-off holes.
#include "smartparts/GOBlockWithHoles.h"

#include <cstdio>
#include <memory>

#include "model/entity/ProductFeature.h"
#include "model/objects/PRJHole.h"
#include "model/objects/PRJResistanceCuboid.h"
#include "model/objects/PRJSolidCuboid.h"

namespace {

// Returns a reference, so the same helper reads a component and assigns it. Axis 1 is x and 2 is
// y; every other value falls through to z.
double& along(CGVector& v, int axis) { return axis == 1 ? v.x : (axis == 2 ? v.y : v.z); }

// The collapse side of a hole's face position: 2 the middle, 3 the high
// face, anything else the low face.
int collapseSideOf(int position) { return position == 2 || position == 3 ? position : 1; }

} // namespace

// The name is the parent's name and a space, the block's own name, and a suffix counted from one,
// so n = 0 ends in " Cub1". Without a parent the first part stays empty.
std::string GOBlockWithHoles::makeSectionName(int n) const
{
    std::string first;
    if (const PRJTransfObj* owner = getParent()) {
        first = owner->getName();
        first += ' ';
    }
    std::string second = getName();
    std::string third = " Cub" + std::to_string(n + 1);
    std::size_t total = first.size() + second.size() + third.size();
    if (total > maxNameLength) {
        std::size_t excess = total - maxNameLength;
        // The excess is taken from the tails in order of importance, so the number that tells
        // sections apart goes last. With 5 characters too many and a first part of 3, the first
        // part vanishes, the second loses 2 and the suffix stays whole.
        for (std::string* part : {&first, &second, &third}) {
            const std::size_t cut = excess < part->size() ? excess : part->size();
            part->resize(part->size() - cut);
            excess -= cut;
            if (excess == 0)
                break;
        }
    }
    return first + second + third;
}

// Decides whether a hole takes part in the grid. Both passes of expand() ask this with the same
// tolerance, so a hole that marks cells has had its edges entered as grid lines before. A hole no
// larger than the tolerance in either direction is left out, since its two edges could not be told
// apart as lines.
bool GOBlockWithHoles::isCountingHole(const PRJHole& hole, double tolerance) const
{
    return hole.isDeactivated() != 1 && hasProductFeatures(static_cast<std::uint32_t>(hole.getStatus())) &&
           hole.length > tolerance && hole.width > tolerance && hole.slotType == 0;
}

// Turns a rectangle in the block's plane plus a depth range into a scale and a move. The run holds
// in-plane coordinates and the depth values belong to the hole axis, so the three axis numbers
// must be different for all components to be set.
void GOBlockWithHoles::placeSection(PRJTransfObj& section, const Run& run, double depth, double depthStart) const
{
    int u = 0, v = 0;
    inPlaneAxes(u, v);
    const int axis = holeAxis();
    CGVector extent, corner;
    along(extent, axis) = depth;
    along(corner, axis) = depthStart;
    along(extent, u) = run.uHigh - run.uLow;
    along(corner, u) = run.uLow;
    along(extent, v) = run.vHigh - run.vLow;
    along(corner, v) = run.vLow;
    // Scaling comes before moving, so that the corner offset is not itself scaled.
    section.scale(extent.x, extent.y, extent.z);
    section.translate(corner.x, corner.y, corner.z);
}

// A section of the block's own material runs through the full depth and takes over the block's
// collapse setting, along the hole axis.
void GOBlockWithHoles::makeBlockSection(const Run& run, const std::string& name)
{
    auto section = std::make_unique<PRJSolidCuboid>();
    const int axis = holeAxis();
    placeSection(*section, run, along(size, axis), along(start, axis));
    section->setName(name.c_str());
    if (collapsed == 1)
        section->setCollapse(static_cast<int>(collapseTo), axis);
    // Ownership passes to the block once addChild accepts the section. If it refuses, the pointer
    // is not released and the section is destroyed here.
    if (addChild(section.get()))
        section.release();
}

// Builds the filling of a hole for one run of its cells. A replaceWith of 1 gives a solid with the
// hole's material, 2 a resistance with the hole's resistance attribute; other values add nothing,
// which leaves an opening. One hole can be built in several pieces if the strips divide it, and
// each piece bears the hole's name.
void GOBlockWithHoles::makeHoleSection(PRJHole& hole, const Run& run)
{
    if (hole.isDeactivated() == 1 || !hasProductFeatures(static_cast<std::uint32_t>(hole.getStatus())))
        return;
    std::unique_ptr<PRJTransfObj> section;
    PRJProperty* filling = nullptr;
    if (hole.replaceWith == 1) {
        section = std::make_unique<PRJSolidCuboid>();
        filling = hole.getAttribute(PRJHole::materialCode, 0);
    } else if (hole.replaceWith == 2) {
        section = std::make_unique<PRJResistanceCuboid>();
        filling = hole.getAttribute(PRJHole::resistanceCode, 0);
    } else {
        return;
    }
    if (filling)
        section->attachAttribute(filling, 0);
    section->setName(hole.getName());
    const int axis = holeAxis();
    const double blockDepth = along(size, axis);
    const double blockStart = along(start, axis);
    double depth = blockDepth;
    double depthStart = blockStart;
    // Levels 0 and 1 use the hole's own thickness instead of the block's depth, and level 1 also
    // collapses the filling. For a block starting at 0 with depth 10 and a thickness of 2, face
    // position 3 starts the filling at 8, position 2 at 4, and other positions at 0.
    if (hole.modelLevel == 0 || hole.modelLevel == 1) {
        if (hole.modelLevel == 1)
            section->setCollapse(collapseSideOf(hole.facePosition), axis);
        depth = hole.thickness;
        if (hole.facePosition == 3)
            depthStart = blockStart + blockDepth - depth;
        else if (hole.facePosition == 2)
            depthStart = blockStart + (blockDepth - depth) / 2.0;
    } else if (collapsed == 1) {
        // At the remaining levels the filling is as deep as the block, so it follows the block's
        // collapse to stay in line with the sections beside it.
        section->setCollapse(static_cast<int>(collapseTo), axis);
    }
    placeSection(*section, run, depth, depthStart);
    if (addChild(section.get()))
        section.release();
}

// The placeholder keeps a switched-off hole in the model, inactive, so that
// switching it on again needs no new object. It is placed on the hole's
// rectangle clipped to the block, through the block's full depth, in the
// block's own frame, so that it lies on the hole however the block is
// turned or offset.
void GOBlockWithHoles::makeHiddenHole(const PRJHole& hole)
{
    int u = 0, v = 0;
    inPlaneAxes(u, v);
    const int axis = holeAxis();
    // Cuts one direction of the hole to the block's range. With a block from 0 to 10, a hole from
    // -2 to 3 becomes 0 to 3. A hole from 12 to 15 lies wholly outside: the high end would be 10,
    // below the low end, so it is raised to 12 and the extent is zero rather than negative.
    auto clip = [](double low, double high, double blockLow, double blockHigh, double& outLow, double& outHigh) {
        outLow = low > blockLow ? low : blockLow;
        outHigh = high < blockHigh ? high : blockHigh;
        if (outHigh < outLow)
            outHigh = outLow;
    };
    Run run{};
    clip(hole.offsetU, hole.offsetU + hole.length, along(start, u), along(start, u) + along(size, u), run.uLow,
         run.uHigh);
    clip(hole.offsetV, hole.offsetV + hole.width, along(start, v), along(start, v) + along(size, v), run.vLow,
         run.vHigh);
    auto placeholder = std::make_unique<PRJSolidCuboid>();
    placeholder->setName("Hiden hole");
    placeSection(*placeholder, run, along(size, axis), along(start, axis));
    // Switched off before it is handed over, so the block never holds it as an active child.
    placeholder->setDeactivated(1);
    if (addChild(placeholder.get()))
        placeholder.release();
}

void GOBlockWithHoles::emitStrips(const BlockGridLists& lists, const std::vector<std::uint32_t>& marks,
                                  const std::vector<PRJHole*>& byMember)
{
    const int nU = static_cast<int>(lists.u.size());
    const int nV = static_cast<int>(lists.v.size());
    auto mark = [&](int i, int j) {
        // The row stride is the number of lines, not of cells, and must match the way expand()
        // fills the array. The last column and row are spare.
        return marks[static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * static_cast<std::size_t>(nU)];
    };
    auto emit = [&](std::uint32_t m, const Run& run, const std::string& name) {
        if (m == 1) {
            makeBlockSection(run, name);
        } else if (m > 1) {
            // Marks from 2 upwards carry the member index plus 2, because 0 means an opening and 1
            // the block itself.
            const std::size_t member = m - 2;
            if (member < byMember.size() && byMember[member])
                makeHoleSection(*byMember[member], run);
        }
    };
    // The lists hold lines, so there is one cell fewer than lines in each direction. Runs follow
    // the direction with more cells; equal counts take this branch.
    if (nU - 1 >= nV - 1) {
        int n = 0;
        for (int j = 0; j < nV - 1; ++j) {
            const double vLow = BlockGridLists::coordinateAt(lists.v, j);
            while (j < nV - 2) {
                bool same = true;
                for (int i = 0; i < nU - 1 && same; ++i)
                    same = mark(i, j) == mark(i, j + 1);
                if (!same)
                    break;
                ++j;
            }
            const double vHigh = BlockGridLists::coordinateAt(lists.v, j + 1);
            for (int i = 0; i < nU - 1;) {
                const std::uint32_t m = mark(i, j);
                if (m == 0) {
                    ++i;
                    continue;
                }
                const double uLow = BlockGridLists::coordinateAt(lists.u, i);
                // Stops at the first cell with another mark. Cell i begins at line i, so the line
                // at the new i is also the high edge of the run.
                while (i < nU - 1 && mark(i, j) == m)
                    ++i;
                const Run run{uLow, BlockGridLists::coordinateAt(lists.u, i), vLow, vHigh};
                // The counter moves on only for block sections, so fillings leave no gaps in the
                // numbering.
                if (m == 1)
                    emit(m, run, makeSectionName(n++));
                else
                    emit(m, run, std::string());
            }
        }
    } else {
        for (int i = 0; i < nU - 1; ++i) {
            const double uLow = BlockGridLists::coordinateAt(lists.u, i);
            while (i < nU - 2) {
                bool same = true;
                for (int j = 0; j < nV - 1 && same; ++j)
                    same = mark(i, j) == mark(i + 1, j);
                if (!same)
                    break;
                ++i;
            }
            const double uHigh = BlockGridLists::coordinateAt(lists.u, i + 1);
            char name[maxNameLength + 1];
            // The number comes from the last column of a merged strip: columns 0 and 1 together
            // give "Section 2". Block sections within one strip share the name.
            std::snprintf(name, sizeof name, "Section %d", i + 1);
            for (int j = 0; j < nV - 1;) {
                const std::uint32_t m = mark(i, j);
                if (m == 0) {
                    ++j;
                    continue;
                }
                const double vLow = BlockGridLists::coordinateAt(lists.v, j);
                while (j < nV - 1 && mark(i, j) == m)
                    ++j;
                emit(m, Run{uLow, uHigh, vLow, BlockGridLists::coordinateAt(lists.v, j)}, name);
            }
        }
    }
}

// Builds the children afresh from the block and its holes: grid lines first, then cell marks,
// sections, heat, and placeholders last. Returns 1 at once if the block is already expanded. The
// expanded flag is set at the very end, so a failed call is repeated from a cleared state next
// time.
int GOBlockWithHoles::expand()
{
    if (isValid() == 0)
        return 0;
    if (isExpanded() == 1)
        return 1;
    clearPrimitives();
    int u = 0, v = 0;
    inPlaneAxes(u, v);
    BlockGridLists lists;
    lists.init(along(start, u), along(start, u) + along(size, u), along(start, v), along(start, v) + along(size, v));

    std::vector<PRJTransfObj*> members;
    getMembers(members);
    // Kept parallel to the member list, with null for members that are not holes, so a mark leads
    // straight back to its hole. Switched-off holes are entered too, as the placeholders need them
    // later.
    std::vector<PRJHole*> byMember(members.size(), nullptr);
    for (std::size_t k = 0; k < members.size(); ++k) {
        auto* hole = dynamic_cast<PRJHole*>(members[k]);
        if (!hole)
            continue;
        byMember[k] = hole;
        hole->applyGeometry();
        hole->setGeometry();
        if (!isCountingHole(*hole, lists.tolerance))
            continue;
        const double us = hole->offsetU, vs = hole->offsetV;
        const double ue = us + hole->length, ve = vs + hole->width;
        lists.addPoint(us, vs);
        lists.addPoint(ue, vs);
        lists.addPoint(ue, ve);
        lists.addPoint(us, ve);
    }

    const std::size_t nU = lists.u.size();
    const std::size_t nV = lists.v.size();
    // Each cell starts as block material, and the holes then overwrite what they cover.
    std::vector<std::uint32_t> marks(nU * nV, 1);
    // A second pass is needed because entering a line can shift the index of others; indices are
    // looked up once all holes have given their edges.
    for (std::size_t k = 0; k < members.size(); ++k) {
        PRJHole* hole = byMember[k];
        if (!hole || !isCountingHole(*hole, lists.tolerance))
            continue;
        const int i0 = lists.indexOf(lists.u, hole->offsetU);
        const int j0 = lists.indexOf(lists.v, hole->offsetV);
        const int iEnd = lists.indexOf(lists.u, hole->offsetU + hole->length);
        const int jEnd = lists.indexOf(lists.v, hole->offsetV + hole->width);
        // An edge that found no line would name a cell before the first:
        // such a hole marks nothing.
        if (i0 < 0 || j0 < 0 || iEnd < 0 || jEnd < 0)
            continue;
        // A filled hole at member index 3 marks its cells with 5, an open one with 0. Where holes
        // overlap, the later member wins.
        const std::uint32_t value =
            hole->replaceWith == 1 || hole->replaceWith == 2 ? static_cast<std::uint32_t>(k) + 2 : 0;
        for (int j = j0; j <= jEnd - 1; ++j)
            for (int i = i0; i <= iEnd - 1; ++i)
                marks[static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * nU] = value;
    }
    emitStrips(lists, marks, byMember);
    marks.clear();
    marks.shrink_to_fit();

    if (distributeThermalPower() == 0)
        return 0;
    // Placeholders are added after the heat has been distributed, so they are not among the
    // children at that moment.
    for (PRJHole* hole : byMember)
        if (hole && hole->isDeactivated() == 1 && hole->slotType == 0 &&
            hasProductFeatures(static_cast<std::uint32_t>(hole->getStatus())))
            makeHiddenHole(*hole);
    setExpanded(1);
    return 1;
}

// Counting needs the children, so this const query expands the block on demand. A failed expansion
// counts as 0.
std::uint32_t GOBlockWithHoles::countPrimitives() const
{
    auto* self = const_cast<GOBlockWithHoles*>(this);
    return self->expand() == 1 ? static_cast<std::uint32_t>(children().size()) : 0;
}
