// The searches that replace walks over whole line sets and trees must find
// what the walks find. Each walk is written out here as the gridder's rules
// state it and compared with the library on many random cases: line sets
// on a lattice with ties and bounds on lines, and grid-space trees whose
// boxes share faces, nest, overlap and are sometimes dissolved.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <iterator>
#include <limits>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "grid/GridEnvironment.h"
#include "grid/GridLineSet.h"
#include "grid/GridOverlap.h"
#include "grid/GridSpace.h"
#include "grid/GridTextFailure.h"
#include "grid/PRJBasePoint.h"
#include "grid/PRJKeyPointList.h"
#include "io/Messenger.h"
#include "core/NearlyEqual.h"
#include "model/objects/PRJSolidCuboid.h"
#include "tests/grid/spaces/SpacesSupport.h"

namespace {

using Line = GridLineSet::const_iterator;

// Widening to double changes neither value, so the tolerance at work here is that of the double
// nearlyEqual, whatever the float spacing.
bool nearly(float a, float b) { return nearlyEqual(static_cast<double>(a), static_cast<double>(b)); }

// ---- line sets ----

Line walkNearest(const GridLineSet& set, float position, Line start, float low, float high, int lowInclusive,
                 int highInclusive) {
    // The inclusive flags concern the position alone. Inclusive lets a position in even if it
    // falls short of the bound by no more than the tolerance; exclusive turns away even one that
    // lies just inside the bound but is nearly equal to it.
    const bool aboveLow =
        lowInclusive ? (position >= low || nearly(position, low)) : (position > low && !nearly(position, low));
    const bool belowHigh =
        highInclusive ? (position <= high || nearly(position, high)) : (position < high && !nearly(position, high));
    if (!aboveLow || !belowHigh) return set.end();
    // The last line passed that lies at or under the position, kept until a line above it shows up
    // to compare with. With lines at 1, 2 and 4 and a position of 2.5, the walk reaches 4, finds
    // 1.5 >= 0.5 and gives back 2.
    Line below = set.end();
    bool met = false;
    for (Line line = start; line != set.end(); ++line) {
        // A line exactly on the low bound is no candidate, even when lowInclusive is set, because
        // the flags apply to the position and not to the lines.
        if (line->first <= low) continue;
        // No line above the position was met before the high bound, so the line just before this
        // one is the answer. It is checked against low but not against start or high: a start
        // already past high yields the line before start.
        if (line->first >= high) {
            if (line == set.begin()) return set.end();
            const Line before = std::prev(line);
            return before->first <= low ? set.end() : before;
        }
        met = true;
        const float p = line->second->position();
        if (p > position) {
            // The comparison is >=, so a tie goes to the lower line: lines at 2 and 3 with a
            // position of 2.5 give 2.
            if (below != set.end() && p - position >= position - below->second->position()) return below;
            return line;
        }
        below = line;
    }
    // The walk ran off the end without reaching high. The last line is then the nearest from
    // below, provided at least one line above low was seen; a walk started at end() finds none.
    return met ? std::prev(set.end()) : set.end();
}

// Reference for GridLineSet::merge: takes the source lines that fall in the range of the target
// and have no line there yet. The lookup runs on the growing target, so a line taken earlier in
// the loop also blocks a later one that lineAt finds equal to it.
void walkMerge(GridLineSet& into, const GridLineSet& from) {
    const float lo = into.lower(), hi = into.upper();
    for (const auto& line : from) {
        const float p = line.second->position();
        // Written as two negated rejections rather than as two acceptances. A comparison with NaN
        // is false, so a bound that is no number rejects nothing, whereas p >= lo would reject
        // every line.
        const bool inRange = !(p < lo && !nearly(p, lo)) && !(p > hi && !nearly(p, hi));
        if (!inRange || into.lineAt(p) != into.end()) continue;
        into.insertLine(line.second, 0.0f);
    }
}

// Owns the points whose plain pointers go into the line sets, so a pool has to be declared before
// the sets that use it. Holding them by unique_ptr keeps the addresses valid when the vector
// grows.
struct Pool {
    std::vector<std::unique_ptr<PRJBasePoint>> points;
    PRJBasePoint* at(float p) {
        points.emplace_back(PRJBasePoint::createGridPoint(p, nullptr));
        return points.back().get();
    }
};

// Keeps the point's address beside the position, so two sets compare equal only if they took the
// very same points, not merely points at equal positions.
std::vector<std::pair<float, const PRJBasePoint*>> contents(const GridLineSet& set) {
    std::vector<std::pair<float, const PRJBasePoint*>> out;
    for (const auto& line : set) out.emplace_back(line.first, line.second);
    return out;
}

// Positions without the points, for comparing twin trees: each has its own pool, so the addresses
// would differ even where the lines agree.
std::vector<float> positions(const GridLineSet& set) {
    std::vector<float> out;
    for (const auto& line : set) out.push_back(line.first);
    return out;
}

// A value on a half-unit lattice, sometimes moved by a few units in the
// last place so that tolerant comparisons decide.
float latticeValue(std::mt19937& random, int span) {
    // Twice the span in steps of one half: a span of 14 draws 0 to 28 and gives values from 0 to
    // 14.
    std::uniform_int_distribution<int> step(0, 2 * span);
    std::uniform_int_distribution<int> nudge(-3, 3);
    float v = static_cast<float>(step(random)) * 0.5f;
    // The counter runs towards zero from either sign, so a nudge of -3 moves the value down by
    // three neighbouring floats and a nudge of 0 leaves it on the lattice.
    if (random() % 4 == 0)
        for (int k = nudge(random); k != 0; k += k > 0 ? -1 : 1)
            v = std::nextafter(v, k > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity());
    return v;
}

// A quarter of the draws are NaN or an infinity, three cases out of twelve. The rest are lattice
// values moved down by one, so that some bounds fall below the lowest lines.
float oddBound(std::mt19937& random, int span) {
    switch (random() % 12) {
    case 0: return std::numeric_limits<float>::quiet_NaN();
    case 1: return std::numeric_limits<float>::infinity();
    case 2: return -std::numeric_limits<float>::infinity();
    default: return latticeValue(random, span) - 1.0f;
    }
}

TEST(IndexedLineSearch, NearestLineMatchesTheWalkFromAnyStart) {
    std::mt19937 random(3);
    Pool pool;
    int found = 0;
    for (int trial = 0; trial < 300; ++trial) {
        GridLineSet set;
        set.setRange(-2.0f, 30.0f);
        const int n = static_cast<int>(random() % 25);
        for (int i = 0; i < n; ++i) set.insertLine(pool.at(latticeValue(random, 14)), 0.0f);
        std::vector<Line> starts;
        for (Line l = set.begin(); l != set.end(); ++l) starts.push_back(l);
        // end() is a legal start too. It also keeps the list from being empty when the set has no
        // lines, which the modulo that picks a start relies on.
        starts.push_back(set.end());
        for (int q = 0; q < 60; ++q) {
            const float position = random() % 10 == 0 ? oddBound(random, 14) : latticeValue(random, 15) - 0.5f;
            float low = oddBound(random, 15), high = oddBound(random, 16);
            // A third of the pairs are exchanged, which yields many ranges with low above high;
            // search and walk have to agree on those as well.
            if (random() % 3 == 0) std::swap(low, high);
            const Line start = starts[random() % starts.size()];
            const int li = static_cast<int>(random() % 2), hi = static_cast<int>(random() % 2);
            const Line expected = walkNearest(set, position, start, low, high, li, hi);
            const Line got = set.findNearestLine(position, start, low, high, li, hi);
            ASSERT_TRUE(expected == got) << "trial " << trial << " position " << position << " in (" << low << ", "
                                         << high << ") from " << (start == set.end() ? -1.0f : start->first);
            if (got != set.end()) ++found;
        }
    }
    // Two searches that both return end() agree trivially. Of the 18000 queries, more than 1000
    // must give a line for the comparison to mean something.
    EXPECT_GT(found, 1000);
}

TEST(IndexedLineSearch, MergeTakesTheSameLinesAsTheWholeWalk) {
    std::mt19937 random(5);
    Pool pool;
    for (int trial = 0; trial < 400; ++trial) {
        float lo = latticeValue(random, 8) - 2.0f, hi = latticeValue(random, 8) + 2.0f;
        // The two draws reach from about -2 to 6 and from about 2 to 10, so they mostly stand in
        // order; the swap adds inverted ranges.
        if (random() % 10 == 0) std::swap(lo, hi);
        if (random() % 15 == 0) lo = oddBound(random, 4);
        if (random() % 15 == 0) hi = oddBound(random, 4);
        // A low bound of exactly zero pairs with the source lines at 0, 1e-15 and 2e-15 further
        // down, where the tolerance around zero decides.
        if (random() % 6 == 0) lo = 0.0f;
        GridLineSet a, b, source;
        a.setRange(lo, hi);
        b.setRange(lo, hi);
        source.setRange(-100.0f, 100.0f);
        const int n = static_cast<int>(random() % 40);
        for (int i = 0; i < n; ++i) {
            float p = latticeValue(random, 12) - 3.0f;
            // Lines on and a few places beyond the bounds.
            if (random() % 5 == 0) p = random() % 2 ? lo : hi;
            // Both the limit and the direction are drawn afresh on each turn, so the line moves at
            // most three floats and may step back. Bounds that are NaN or infinite are left as
            // they are.
            if (random() % 5 == 0 && std::isfinite(p))
                for (int k = 0; k < static_cast<int>(random() % 4); ++k)
                    p = std::nextafter(p, random() % 2 ? 1e30f : -1e30f);
            if (random() % 8 == 0) p = static_cast<float>(random() % 3) * 1e-15f;
            source.insertLine(pool.at(p), 0.0f);
        }
        // The limit is redrawn on each turn, giving at most three lines. Both targets receive the
        // same point, since contents() compares addresses.
        for (int i = 0; i < static_cast<int>(random() % 4); ++i) {
            PRJBasePoint* own = pool.at(latticeValue(random, 8));
            a.insertLine(own, 0.0f);
            b.insertLine(own, 0.0f);
        }
        a.merge(source);
        walkMerge(b, source);
        ASSERT_EQ(contents(a), contents(b)) << "trial " << trial << " range (" << lo << ", " << hi << ")";
    }
}

// ---- grid-space trees ----

long long cells(const GridSpace& s) {
    int nx, ny, nz;
    s.lineCounts(nx, ny, nz);
    // n lines bound n - 1 cells, so 3, 3 and 2 lines make 2 * 2 * 1 = 4. The first factor is
    // widened before multiplying to keep large grids from overflowing int.
    return static_cast<long long>(nx - 1) * (ny - 1) * (nz - 1);
}

// Visits a space before its subspaces and passes over null slots. Dissolved spaces are visited as
// well, and so are the spaces below them; callers that want live ones must test isLive themselves.
template <class F>
void preOrder(GridSpace* top, F&& visit) {
    visit(top);
    for (std::size_t i = 0; i < top->subspaceCount(); ++i)
        if (GridSpace* s = top->subspaceAt(static_cast<int>(i))) preOrder(s, visit);
}

// The cached bounds run low, high for x, then y, then z, which is also the order of the box
// constructor's arguments.
QARDoubleBox cachedBox(const GridSpace* s) {
    const float* b = s->getSingleBox();
    return QARDoubleBox(b[0], b[1], b[2], b[3], b[4], b[5]);
}

// A tree built the same way from the same seed, so that one copy can run
// the library's passes and the other the walks. Boxes lie on a lattice of
// whole units, so that faces meet often; each space nests in a random
// earlier space that holds its box, and carries lines at its faces and at
// some half units inside.
struct RandomTree {
    // Declared first and therefore destroyed last: the line sets of the root and its subspaces
    // point into this pool.
    Pool pool;
    // Declared before the root, which clears their links when it goes.
    std::vector<std::unique_ptr<PRJSolidCuboid>> objects;
    std::unique_ptr<GridSpace> root;
    // Index k names the same space in two trees built with equal arguments, which is how the tests
    // pair the spaces of the two copies.
    std::vector<GridSpace*> spaces;  // in order of creation, the root first

    // With jitter the faces leave the lattice and seldom meet.
    RandomTree(unsigned seed, int count, bool withNulls, bool jitter = false) {
        std::mt19937 random(seed);
        root = std::make_unique<GridSpace>(QARDoubleBox(0, 16, 0, 16, 0, 16), nullptr, 0);
        root->initLineSetRanges();
        spaces.push_back(root.get());
        lines(*root, random, 1.0f);
        std::uniform_int_distribution<int> corner(0, 14), width(1, 4);
        for (int k = 0; k < count; ++k) {
            double lo[3], hi[3];
            std::uniform_real_distribution<double> shift(0.05, 0.45);
            for (int i = 0; i < 3; ++i) {
                lo[i] = corner(random);
                // The width may reach past the domain, so it is cut at the root's face: corner 14
                // and width 4 give 14 to 16.
                hi[i] = std::min(16.0, lo[i] + width(random));
                if (jitter) {
                    // Each face moves inwards by 0.05 to 0.45, so even a box one unit wide keeps a
                    // width of at least about 0.1 and cannot invert.
                    lo[i] += shift(random);
                    hi[i] -= shift(random);
                }
            }
            const QARDoubleBox b(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2]);
            std::vector<GridSpace*> holders;
            for (GridSpace* s : spaces)
                if (GridSpace::classifyAgainstBox(s, b) == gridoverlap::boxContains) holders.push_back(s);
            // The modulo needs at least one holder. The root spans 0 to 16 on each axis, which
            // encloses any box drawn above.
            GridSpace* parent = holders[random() % holders.size()];
            auto* s = new GridSpace(b, nullptr, random() % 7 == 0 ? 1 : 0);
            s->initLineSetRanges();
            lines(*s, random, 0.5f);
            // Null slots shift the positions of later subspaces, so a slot number in the parent
            // says nothing about the order of creation.
            if (withNulls && random() % 6 == 0) parent->appendSubspace(nullptr);
            parent->appendSubspace(s);
            spaces.push_back(s);
        }
    }

    // One object in every space, on half units inside it: its faces are
    // lines of that space alone.
    void addObjects(unsigned seed) {
        std::mt19937 random(seed);
        for (GridSpace* s : spaces) {
            float b[6];
            for (int i = 0; i < 3; ++i) {
                const float lo = s->bound(i, 0), hi = s->bound(i, 1);
                // The number of half units across the space, which must be at least one for the
                // modulo below. Boxes without jitter are at least one unit wide and give two or
                // more.
                const int halves = static_cast<int>((hi - lo) * 2.0f);
                const int a = static_cast<int>(random() % static_cast<unsigned>(halves));
                b[2 * i] = lo + 0.5f * static_cast<float>(a);
                // In a space from 2 to 4 there are 4 halves; a draw of 3 puts the low face at 3.5,
                // and the high face is cut at 4 whichever length is drawn.
                b[2 * i + 1] = std::min(hi, b[2 * i] + 0.5f * static_cast<float>(1 + random() % 2));
            }
            objects.push_back(std::make_unique<PRJSolidCuboid>(
                qarserial(), CGVector{b[0], b[2], b[4]}, CGVector{b[1] - b[0], b[3] - b[2], b[5] - b[4]}));
            objects.back()->setSingleBox(b);
            s->registerChild(objects.back().get(), s);
        }
    }

    // Puts lines on both faces and, with even odds, at each step between them. On the lattice a
    // space from 2 to 4 with step 0.5 may gain 2.5, 3 and 3.5; those sums are exact in float, so
    // lines of different spaces coincide exactly.
    void lines(GridSpace& s, std::mt19937& random, float step) {
        for (int axis = 1; axis <= 3; ++axis) {
            GridLineSet& set = s.lineSet(axis);
            set.insertLine(pool.at(set.lower()), 0.0f);
            set.insertLine(pool.at(set.upper()), 0.0f);
            for (float p = set.lower() + step; p < set.upper(); p += step)
                if (random() % 2 == 0) set.insertLine(pool.at(p), 0.0f);
        }
    }

    int indexOf(const GridSpace* s) const {
        const auto it = std::find(spaces.begin(), spaces.end(), s);
        return it == spaces.end() ? -1 : static_cast<int>(it - spaces.begin());
    }
};

// Reference for hasTouchingSubspaces: true if two live siblings anywhere below t are in face
// contact. A dissolved space is neither paired nor entered, so contacts beneath it do not count.
bool walkTouching(GridSpace* t) {
    for (std::size_t i = 0; i < t->subspaceCount(); ++i) {
        GridSpace* si = t->subspaceAt(static_cast<int>(i));
        if (!si || !si->isLive()) continue;
        // Starting after i tests each pair of siblings once.
        for (std::size_t j = i + 1; j < t->subspaceCount(); ++j) {
            GridSpace* sj = t->subspaceAt(static_cast<int>(j));
            if (sj && sj->isLive() && GridSpace::classifyOverlap(si, sj) == gridoverlap::faceContact) return true;
        }
        if (walkTouching(si)) return true;
    }
    return false;
}

// Reference for imposedCellCount: the cells that the lines of t and of its descendants would add
// to the siblings it touches. If a sibling has 2 * 2 * 2 = 8 cells and one new line splits an axis
// into 3, it grows to 12 and the total rises by 4.
long long walkImposed(GridSpace* t, GridSpace* parent) {
    long long total = 0;
    for (std::size_t k = 0; k < parent->subspaceCount(); ++k) {
        GridSpace* s = parent->subspaceAt(static_cast<int>(k));
        if (!s || !s->isLive() || s == t || GridSpace::classifyOverlap(s, t) != gridoverlap::faceContact) continue;
        // The lines are gathered in a scratch space with the sibling's box, so the sibling keeps
        // its own lines and the next count starts from the same state.
        GridSpace trial(cachedBox(s), s->creatingObject(), 0);
        trial.syncBoxFromPlacement();
        trial.keypointSubgrid(s, false);
        trial.keypointSubgrid(t, false);
        preOrder(t, [&](GridSpace* n) {
            // Deeper spaces contribute just when they touch the sibling themselves. A dissolved
            // one adds nothing, but the walk still goes on to the spaces below it.
            if (n != t && n->isLive() && GridSpace::classifyOverlap(n, s) == gridoverlap::faceContact)
                trial.keypointSubgrid(n, false);
        });
        total += cells(trial) - cells(*s);
    }
    return total;
}

// Reference for orderSubspaces: sorts the subspaces by the cells they impose on their siblings,
// fewest first, then does the same within each live subspace.
void walkOrder(GridSpace* t) {
    const std::size_t n = t->subspaceCount();
    // Null and dissolved slots keep the key 0, so they still get a place in the order, among the
    // subspaces that impose nothing.
    std::vector<long long> keys(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        GridSpace* s = t->subspaceAt(static_cast<int>(i));
        if (s && s->isLive()) keys[i] = walkImposed(s, t);
    }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // The sort must be stable, as equal keys keep slot order: keys 5, 0, 5, 2 give the order 1, 3,
    // 0, 2. An unstable sort could swap slots 0 and 2 and differ from the library without being
    // wrong about the counts.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    t->setSubspaceOrder(order);
    for (std::size_t i = 0; i < n; ++i) {
        GridSpace* s = t->subspaceAt(static_cast<int>(i));
        if (s && s->isLive()) walkOrder(s);
    }
}

// Finds the space with the smallest cell next to one face of t, where side 0 is the low face and
// side 1 the high one. The root is the fallback when no touching space is finer.
GridSpace* walkFinest(GridSpace* t, int axisIndex, int side, GridSpace* root) {
    const float p = t->bound(axisIndex, side);
    GridSpace* best = root;
    float size = root->lineSet(axisIndex + 1).cellSizeAt(p, side);
    preOrder(root, [&](GridSpace* n) {
        if (!n->isLive() || n == t || !t->touchesAlongAxis(axisIndex, side, n)) return;
        const float s = n->lineSet(axisIndex + 1).cellSizeAt(p, side);
        // Strictly smaller, so a tie leaves the root, or the space met first in pre-order, in
        // place. An indexed search has to break ties the same way to name the same neighbour.
        if (s < size) {
            best = n;
            size = s;
        }
    });
    return best;
}

bool walkHalos(GridSpace* t, GridSpace* root) {
    for (int i = 0; i < 3; ++i) {
        // Both neighbours are looked up before addHalos works on this axis of t. Later searches
        // read line sets already treated, so the order here, a space before its subspaces, is part
        // of the result.
        GridSpace* lowN = walkFinest(t, i, 0, root);
        GridSpace* highN = walkFinest(t, i, 1, root);
        if (!t->lineSet(i + 1).addHalos(lowN->lineSet(i + 1), highN->lineSet(i + 1), root->lineSet(i + 1)))
            throw GridTextFailure(t->creatorLabel());
    }
    bool result = true;
    for (std::size_t k = 0; k < t->subspaceCount(); ++k) {
        GridSpace* c = t->subspaceAt(static_cast<int>(k));
        // The recursive call stands before && on purpose: with result first, one false would
        // short-circuit and the remaining subspaces would get no halos.
        if (c && c->isLive()) result = walkHalos(c, root) && result;
    }
    return result;
}

// The neighbour a line set was given, as the number of the space whose
// line set it is; -1 for none.
int neighbourOf(const RandomTree& tree, const GridLineSet* set, int axis) {
    if (!set) return -1;
    for (std::size_t k = 0; k < tree.spaces.size(); ++k)
        if (&tree.spaces[k]->lineSet(axis) == set) return static_cast<int>(k);
    // A line set that belongs to no space of this tree. It gets a number apart from -1 so that it
    // cannot pass for a missing neighbour.
    return -2;
}

TEST(IndexedTree, TouchingTestMatchesThePairWalk) {
    // Counted where the siblings are many enough to be indexed.
    int touching = 0, apart = 0;
    for (unsigned seed = 1; seed <= 80; ++seed) {
        // Tree sizes run from 6 to 54 spaces, even seeds add null slots, and seeds with remainder
        // 2 or 3 by 4 use jitter, which supplies the trees whose siblings stay apart.
        RandomTree tree(seed, 6 + static_cast<int>(seed % 5) * 12, seed % 2 == 0, seed % 4 >= 2);
        for (GridSpace* s : tree.spaces) {
            const bool expected = walkTouching(s);
            ASSERT_EQ(s->hasTouchingSubspaces() != 0, expected) << "seed " << seed << " space " << tree.indexOf(s);
            if (s->subspaceCount() > 8) (expected ? touching : apart)++;
        }
    }
    // Both answers must turn up often among the larger sibling groups; otherwise a search that
    // gave one constant answer could pass.
    EXPECT_GT(touching, 10);
    EXPECT_GT(apart, 10);
}

TEST(IndexedTree, OrderAndImposedCountsMatchTheWalk) {
    for (unsigned seed = 1; seed <= 25; ++seed) {
        const int count = 10 + static_cast<int>(seed % 4) * 15;
        RandomTree indexed(seed, count, seed % 3 == 0), walked(seed, count, seed % 3 == 0);
        indexed.root->orderSubspaces();
        walkOrder(walked.root.get());
        long long positive = 0;
        for (std::size_t k = 0; k < indexed.spaces.size(); ++k) {
            GridSpace* a = indexed.spaces[k];
            GridSpace* b = walked.spaces[k];
            if (a->isLive()) {
                ASSERT_EQ(a->subspaceOrder(), b->subspaceOrder()) << "seed " << seed << " space " << k;
            }
            GridSpace* parent = nullptr;
            // Spaces are asked for their parent the slow way, by scanning the slots of each space.
            // The root is found in none and is skipped below.
            for (GridSpace* p : indexed.spaces)
                for (std::size_t i = 0; i < p->subspaceCount(); ++i)
                    if (p->subspaceAt(static_cast<int>(i)) == a) parent = p;
            if (!parent || !a->isLive()) continue;
            // Walk and library count on the same tree here, so a difference cannot come from the
            // two copies.
            const long long expected = walkImposed(a, parent);
            ASSERT_EQ(a->imposedCellCount(parent), expected) << "seed " << seed << " space " << k;
            positive += expected > 0;
        }
        // Trees of 40 or 55 spaces must show some real cost, so that the agreement does not rest
        // on zeros alone.
        if (count > 30) {
            EXPECT_GT(positive, 0) << "seed " << seed;
        }
    }
}

TEST(IndexedTree, HaloNeighboursMatchTheWalkOverTheTree) {
    int fromSiblings = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        const int count = 10 + static_cast<int>(seed % 3) * 20;
        RandomTree indexed(seed, count, seed % 2 == 1), walked(seed, count, seed % 2 == 1);
        bool indexedFailed = false, walkedFailed = false;
        try {
            indexed.root->classifyHalos();
        } catch (const GridTextFailure&) {
            indexedFailed = true;
        }
        try {
            // The walk starts at the root's subspaces: the root supplies neighbours and lines but
            // is given no halos of its own.
            for (std::size_t k = 0; k < walked.root->subspaceCount(); ++k) {
                GridSpace* s = walked.root->subspaceAt(static_cast<int>(k));
                if (s && s->isLive()) walkHalos(s, walked.root.get());
            }
        } catch (const GridTextFailure&) {
            walkedFailed = true;
        }
        // Failing is an accepted outcome if both fail. The line sets are compared even then, so
        // both must also have come equally far before stopping.
        ASSERT_EQ(indexedFailed, walkedFailed) << "seed " << seed;
        for (std::size_t k = 0; k < indexed.spaces.size(); ++k)
            for (int axis = 1; axis <= 3; ++axis) {
                const GridLineSet& a = indexed.spaces[k]->lineSet(axis);
                const GridLineSet& b = walked.spaces[k]->lineSet(axis);
                ASSERT_EQ(positions(a), positions(b)) << "seed " << seed << " space " << k << " axis " << axis;
                // The neighbours are line sets of two different trees, so they are compared by
                // space number and not by address.
                const int lowA = neighbourOf(indexed, a.lowNeighbour(), axis);
                const int highA = neighbourOf(indexed, a.highNeighbour(), axis);
                ASSERT_EQ(lowA, neighbourOf(walked, b.lowNeighbour(), axis)) << "seed " << seed << " space " << k;
                ASSERT_EQ(highA, neighbourOf(walked, b.highNeighbour(), axis)) << "seed " << seed << " space " << k;
                // Number 0 is the root and -1 is none, so this counts the neighbours found among
                // the other spaces; without them the search would merely confirm the fallback.
                fromSiblings += lowA > 0;
                fromSiblings += highA > 0;
            }
    }
    EXPECT_GT(fromSiblings, 20);
}

// The generation's steps called one by one, so that no pass indexes the
// touching siblings.
void walkGenerate(GridSpace* root, GridSpace* system, GridSpace* base) {
    root->initSubspaceOrder();
    root->keypointSubspaces(system, root->box(), base, false, false);
    root->generateGridLines(system, nullptr, base, true, false);
    // Without touching siblings the first pass is final. Otherwise the lines are generated a
    // second time with the subspaces in their new order.
    if (!walkTouching(root)) return;
    // The order has to be worked out before the lines are cleared, because the imposed counts are
    // taken from the lines of the first pass.
    walkOrder(root);
    root->clearLineSets();
    root->keypointSubspaces(system, root->box(), base, false, true);
    root->generateGridLines(system, nullptr, base, true, true);
}

TEST(IndexedTree, GenerationTakesTheSameLinesFromTouchingSiblings) {
    int generated = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const int count = 12 + static_cast<int>(seed % 3) * 15;
        RandomTree indexed(seed, count, seed % 4 == 0), walked(seed, count, seed % 4 == 0);
        indexed.addObjects(seed);
        walked.addObjects(seed);
        // The system grid is coarse, the base fine: the spaces' own lines
        // come from their subspaces' faces, and siblings differ.
        Pool pool;
        const QARDoubleBox domain(0, 16, 0, 16, 0, 16);
        GridSpace system(domain, nullptr, 0), base(domain, nullptr, 0);
        system.initLineSetRanges();
        base.initLineSetRanges();
        for (int axis = 1; axis <= 3; ++axis) {
            // System lines stand at 0, 4, 8, 12 and 16, base lines at each quarter from 0 to 16,
            // so half-unit faces fall exactly on base lines.
            for (int k = 0; k <= 4; ++k) system.lineSet(axis).insertLine(pool.at(static_cast<float>(k) * 4.0f), 0.0f);
            for (int k = 0; k <= 64; ++k) base.lineSet(axis).insertLine(pool.at(static_cast<float>(k) * 0.25f), 0.0f);
        }
        bool indexedFailed = false, walkedFailed = false;
        try {
            indexed.root->generateGrid(&system, nullptr, indexed.root->box(), &base);
        } catch (const GridTextFailure&) {
            indexedFailed = true;
        }
        try {
            walkGenerate(walked.root.get(), &system, &base);
        } catch (const GridTextFailure&) {
            walkedFailed = true;
        }
        ASSERT_EQ(indexedFailed, walkedFailed) << "seed " << seed;
        generated += !indexedFailed;
        for (std::size_t k = 0; k < indexed.spaces.size(); ++k) {
            ASSERT_EQ(indexed.spaces[k]->subspaceOrder(), walked.spaces[k]->subspaceOrder()) << "seed " << seed;
            for (int axis = 1; axis <= 3; ++axis)
                ASSERT_EQ(positions(indexed.spaces[k]->lineSet(axis)), positions(walked.spaces[k]->lineSet(axis)))
                    << "seed " << seed << " space " << k << " axis " << axis;
        }
    }
    // Seeds where both sides fail also pass the comparisons, so more than half of the twenty must
    // complete a grid.
    EXPECT_GT(generated, 10);
}

// Boxes with bounds that are no numbers, infinite or inverted, among
// siblings that touch: the indexes decide them as the walks do.
TEST(IndexedTree, OddBoxesAreDecidedAsTheWalksDecide) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const float odd[][6] = {
        {1, 2, 0, 1, 0, 1},   {2, 3, 0, 1, 0, 1},     {3, nan, 0, 1, 0, 1}, {nan, 1, 0, 1, 0, 1},
        {3, inf, 0, 1, 0, 1}, {inf, inf, 0, 1, 0, 1}, {5, 4, 0, 1, 0, 1},   {4, 6, 1, 0, 0, 1},
        {6, 7, 0, 1, 0, 1},   {7, 8, 0, 1, 0, 1},     {8, 9, -inf, 1, 0, 1}, {9, 10, 0, 1, 0, 1},
    };
    for (int pass = 0; pass < 2; ++pass) {
        GridSpace a(QARDoubleBox(0, 16, 0, 16, 0, 16), nullptr, 0), b(QARDoubleBox(0, 16, 0, 16, 0, 16), nullptr, 0);
        for (GridSpace* root : {&a, &b})
            for (const auto& bounds : odd) {
                // The space is made with a plain unit box, and the odd bounds then enter through
                // the cached box and syncBoxFromPlacement.
                auto* s = new GridSpace(QARDoubleBox(0, 1, 0, 1, 0, 1), nullptr, 0);
                s->setSingleBox(bounds);
                s->syncBoxFromPlacement();
                // The second pass leaves only the inverted box touching.
                if (pass == 1 && bounds[0] == 2) s->dissolve();
                // With the boxes starting at 2, 7 and 9 gone, the ordinary ones from 1 to 2 and
                // from 6 to 7 lose the neighbours that met them face to face in x.
                if (pass == 1 && bounds[0] == 7) s->dissolve();
                if (pass == 1 && bounds[0] == 9) s->dissolve();
                root->appendSubspace(s);
            }
        EXPECT_EQ(a.hasTouchingSubspaces() != 0, walkTouching(&b)) << "pass " << pass;
        a.orderSubspaces();
        walkOrder(&b);
        EXPECT_EQ(a.subspaceOrder(), b.subspaceOrder()) << "pass " << pass;
        for (std::size_t i = 0; i < a.subspaceCount(); ++i) {
            GridSpace* s = a.subspaceAt(static_cast<int>(i));
            if (s->isLive()) {
                // Slot i holds the same bounds in both roots, as they were filled in one order, so
                // the counts can be paired by slot.
                EXPECT_EQ(s->imposedCellCount(&a), walkImposed(b.subspaceAt(static_cast<int>(i)), &b)) << i;
            }
        }
    }
}

// Switches the global setting on for one scope. The old value is saved by the member initialiser,
// before the constructor body overwrites it, and comes back even when a failed ASSERT leaves the
// test early.
struct AbuttingDisallowed {
    std::int32_t saved = abuttingDisallowedAtLoad;
    AbuttingDisallowed() { abuttingDisallowedAtLoad = 1; }
    ~AbuttingDisallowed() { abuttingDisallowedAtLoad = saved; }
};

// The nesting pass with the pair walk over earlier spaces.
void walkNest(PRJKeyPointList& keyPoints, std::deque<GridSpace*>& spaces) {
    // Reference for nestSubspaces. Slot 0 is left out both as a space to test and as an earlier
    // one to compare with.
    for (std::size_t i = 1; i < spaces.size(); ++i) {
        GridSpace* g = spaces[i];
        if (!g || !g->isLive()) continue;
        addGridSpaceKeyPoints(keyPoints, g);
        // The box is brought up to date after the key points are added, so flatness and face
        // contact are judged on the synced bounds.
        g->syncBoxFromPlacement();
        if (g->isFlat()) {
            Messenger().message(4000, 2, 5, "flat");
            g->dissolve();
            g->reregisterChildren();
            continue;
        }
        // Comparing with earlier survivors makes the later of two abutting spaces give way. For A,
        // B and C in a row, B goes because it touches A, and C stays because B is no longer live.
        for (std::size_t j = 1; j < i; ++j) {
            GridSpace* h = spaces[j];
            if (!h || !h->isLive() || GridSpace::classifyOverlap(g, h) != gridoverlap::faceContact) continue;
            Messenger().message(4000, 2, 5, "abutting");
            g->dissolve();
            g->reregisterChildren();
            // One contact is enough: going on would post further messages for a space already
            // dissolved, and the test compares the number of messages.
            break;
        }
    }
}

TEST(IndexedTree, NestingDissolvesTheSameAbuttingSpaces) {
    AbuttingDisallowed disallowed;
    int dissolved = 0, kept = 0;
    for (unsigned seed = 1; seed <= 25; ++seed) {
        const int count = 15 + static_cast<int>(seed % 3) * 20;
        RandomTree indexed(seed, count, false), walked(seed, count, false);
        // Key points on the lattice and between, so that some spaces snap.
        std::vector<float> lattice;
        for (float p = 0.0f; p <= 16.0f; p += 1.0f) lattice.push_back(p);
        lattice.push_back(3.4f);
        lattice.push_back(7.6f);
        // The two odd points were appended at the end, so the list is put back in ascending order
        // before it is handed over.
        std::sort(lattice.begin(), lattice.end());
        const int n = static_cast<int>(lattice.size());
        PRJKeyPointList keysA(lattice.data(), n, lattice.data(), n, lattice.data(), n, false);
        PRJKeyPointList keysB(lattice.data(), n, lattice.data(), n, lattice.data(), n, false);
        std::size_t messagesA = 0, messagesB = 0;
        for (RandomTree* tree : {&indexed, &walked}) {
            tree->root->propagateTolerances(0, 0.3f, 0.3f, 0.3f, nullptr);
            std::deque<GridSpace*> spaces;
            // The list is taken before nesting starts, so spaces dissolved on the way remain in it
            // and are passed over by the isLive tests.
            tree->root->collectSpaces(spaces);
            // A fresh recorder for each tree, so the two warning counts do not run together.
            Messages messages;
            if (tree == &indexed)
                nestSubspaces(keysA, spaces);
            else
                walkNest(keysB, spaces);
            (tree == &indexed ? messagesA : messagesB) = messages.warnings().size();
        }
        EXPECT_EQ(messagesA, messagesB) << "seed " << seed;
        for (std::size_t k = 0; k < indexed.spaces.size(); ++k) {
            ASSERT_EQ(indexed.spaces[k]->isLive(), walked.spaces[k]->isLive()) << "seed " << seed << " space " << k;
            const float* a = indexed.spaces[k]->getSingleBox();
            const float* b = walked.spaces[k]->getSingleBox();
            ASSERT_TRUE(std::equal(a, a + 6, b)) << "seed " << seed << " space " << k;
            (indexed.spaces[k]->isLive() ? kept : dissolved)++;
        }
    }
    // With both counts above 50, neither dissolving everything nor dissolving nothing could pass.
    EXPECT_GT(dissolved, 50);
    EXPECT_GT(kept, 50);
}

TEST(IndexedChildren, RemovalTakesTheFirstEntryAsTheVectorWalkDoes) {
    std::mt19937 random(9);
    std::vector<std::unique_ptr<PRJSolidCuboid>> objects;
    for (int i = 0; i < 30; ++i)
        objects.push_back(std::make_unique<PRJSolidCuboid>(qarserial(), CGVector{0, 0, 0}, CGVector{1, 1, 1}));
    GridSpace space(QARDoubleBox(0, 1, 0, 1, 0, 1), nullptr, 0);
    GridSpace other(QARDoubleBox(0, 1, 0, 1, 0, 1), nullptr, 0);
    // The model is a plain vector in order of registration. An object drawn twice stands in it
    // twice, as it should among the children.
    std::vector<PRJTransfObj*> expected;
    auto live = [&] {
        std::vector<PRJTransfObj*> out;
        // Removal may leave null holes in the children, so they are filtered out before comparing;
        // the order of the remaining entries still counts.
        for (PRJTransfObj* o : space.childObjects())
            if (o) out.push_back(o);
        return out;
    };
    for (int step = 0; step < 3000; ++step) {
        PRJTransfObj* o = objects[random() % objects.size()].get();
        switch (random() % 5) {
        case 0: space.addChildObject(o, 3); expected.push_back(o); break;
        // Registered by another space into this one's children.
        case 1: other.registerChild(o, &space); expected.push_back(o); break;
        // Three draws in five remove, so the list stays short and many removals ask for an object
        // that is not there, which must change nothing.
        default: {
            space.removeChild(o);
            const auto at = std::find(expected.begin(), expected.end(), o);
            // One entry goes, the first: removing A from A, B, A leaves B, A.
            if (at != expected.end()) expected.erase(at);
        }
        }
        ASSERT_EQ(live(), expected) << "step " << step;
        // Holes never make up more than half of the vector.
        ASSERT_LE(space.childObjects().size(), 2 * expected.size() + 1) << "step " << step;
    }
    // Links are cleared from both sides while the space and the objects all still exist, before
    // the locals are destroyed at the end of the test.
    GridSpace::clearGridSpaceLinks(&space);
    for (auto& o : objects) GridSpace::clearGridSpaceLinks(o.get());
}

}  // namespace
