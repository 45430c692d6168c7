/*
 * Visits model objects and inserts into the time grid the moments at which their transient
 * attributes start or stop. Solids and fans go through collectTimes, which finds the transient of
 * a thermal or fan attribute, while a source cuboid can have one for each of its variables. Both
 * ways end in collectTransientTimes, which inserts the basic times and then the periodic
 * repetitions that lie before the grid's last inner position. The grid is borrowed and may be
 * null.
 */
#include "grid/TransientTimeGridVisitor.h"

#include <cstdio>
#include <string>
#include <vector>

#include "grid/PRJGridList.h"
#include "io/Messenger.h"
#include "model/attributes/PRJFanP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/attributes/PRJTransientSubFunction.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSolidPrism.h"
#include "model/objects/PRJSolidTet.h"
#include "model/objects/PRJSourceCuboid.h"
#include "smartparts/GOFan.h"

namespace {

constexpr int thermalAttribute = 5;
constexpr int sourceAttribute = 6;

// A periodic attribute repeats up to the end of the time grid. A step that
// is tiny against that end would repeat it without end in practice (and in
// single precision the repetitions stop advancing), so the repetitions of
// one attribute stop at this many, with a warning.
constexpr long maxRepetitions = 100000;

void reportCutRepetitions(const PRJTransfObj* object) {
    const std::string text = "The periodic transient times of " + PRJTransfObj::getHierarchicalName(object) +
                             " were repeated " + std::to_string(maxRepetitions) +
                             " times only; its period is too short for the length of the transient.";
    Messenger().message(4000, 2, 999, text.c_str());
}

} // namespace

TransientTimeGridVisitor::TransientTimeGridVisitor(PRJGridList* grid) : timeGrid(grid) {}

// Uses the grid without a test; collectTransientTimes, its caller, has already returned when there
// is none.
void TransientTimeGridVisitor::insert(PRJTransfObj* object, float time) { timeGrid->insertKeyPoint(object, time); }

void TransientTimeGridVisitor::collectTransientTimes(PRJTransfObj* object, const PRJTransientP& transient) {
    if (!timeGrid) return;
    const bool curve = transient.usesProfile();
    const auto& functions = transient.getTimeFunctions();
    // A curve takes precedence over time functions; with neither, the attribute adds nothing.
    if (curve || functions.empty()) {
        if (!curve) return;
        const float s = transient.getStartTime();
        const float e = transient.getEndTime();
        // With an empty grid the limit falls back to the start, so the loop below ends at its
        // first test.
        const float gridEnd = timeGrid->numEntries() != 0 ? timeGrid->lastInnerPosition() : s;
        insert(object, s);
        // The end time counts from the start: s = 2 and e = 10 insert 2 and 12. If periodic with
        // gridEnd 35, the loop gives 12, 22 and 32 and stops at 42.
        insert(object, s + e);
        // The step of a curve's repetition is its last time, not its span.
        if (transient.isPeriodic() && e > 0.0f) {
            float previous = s;
            for (long k = 1;; ++k) {
                // Multiplying by k instead of adding e each time keeps rounding errors from piling
                // up.
                const float t = static_cast<float>(k) * e + s;
                if (!(t < gridEnd)) break;
                // Tested after the end of the grid, so the warning appears only when a further
                // repetition would still have fit.
                if (k > maxRepetitions) {
                    reportCutRepetitions(object);
                    break;
                }
                // In single precision two successive values of k can round to the same time, which
                // is then inserted once.
                if (t > previous) insert(object, t);
                previous = t;
            }
        }
        return;
    }
    for (const auto& function : functions) {
        insert(object, function->getTStart());
        insert(object, function->getTEnd());
    }
    if (!transient.isPeriodic() || timeGrid->numEntries() == 0) return;
    const float s = transient.getStartTime();
    const float p = transient.getPeriod();
    const float gridEnd = timeGrid->lastInnerPosition();
    // Written as a negation so that a period that is not a number is turned away along with zero
    // and negative ones.
    if (!(p > 0.0f)) return;
    float previous = s;
    for (long k = 1;; ++k) {
        const float t = static_cast<float>(k) * p + s;
        if (!(t < gridEnd)) break;
        if (k > maxRepetitions) {
            reportCutRepetitions(object);
            break;
        }
        // A repetition that rounds to the previous time is skipped, but k still grows, so the
        // limit on repetitions holds here too.
        if (!(t > previous)) continue;
        previous = t;
        for (const auto& function : functions) {
            // Start and end are tested separately, since the last repetition may be cut by the
            // grid's end. With s = 0, p = 10, gridEnd 23 and a function from 2 to 4, the
            // repetitions add 12, 14 and 22, while 24 is dropped.
            const float start = t + function->getTStart();
            if (start < gridEnd) insert(object, start);
            const float end = t + function->getTEnd();
            if (end < gridEnd) insert(object, end);
        }
    }
}

void TransientTimeGridVisitor::collectTimes(PRJTransfObj* object, PRJProperty* attribute) {
    if (!timeGrid || !attribute) return;
    const PRJTransientP* transient = nullptr;
    if (auto* thermal = dynamic_cast<PRJThermalP*>(attribute))
        transient = thermal->getTransient();
    else if (auto* fan = dynamic_cast<PRJFanP*>(attribute))
        transient = fan->getTransient();
    if (transient) collectTransientTimes(object, *transient);
}

void TransientTimeGridVisitor::visitSolid(PRJTransfObj* object) {
    if (!object) return;
    if (object->isDeactivated() != 1 && timeGrid) collectTimes(object, object->getAttribute(thermalAttribute, 0));
    // Reached for deactivated objects too; they only contribute no times. The qualified call runs
    // the base accept directly, where a plain one would dispatch on the object's own type and
    // could lead back to this visit.
    object->PRJTransfObj::accept(*this);
}

void TransientTimeGridVisitor::visit(PRJSolidInvertedTet* object) { visitSolid(object); }
void TransientTimeGridVisitor::visit(PRJSolidTet* object) { visitSolid(object); }
void TransientTimeGridVisitor::visit(PRJSolidPrism* object) { visitSolid(object); }
void TransientTimeGridVisitor::visit(PRJSolidCuboid* object) { visitSolid(object); }

void TransientTimeGridVisitor::visit(PRJSourceCuboid* object) {
    if (!object) return;
    if (object->isDeactivated() != 1 && timeGrid) {
        // A missing attribute and one of another type both give null here and are handled by the
        // same test.
        auto* source = dynamic_cast<PRJSourceP*>(object->getAttribute(sourceAttribute, 0));
        if (source && source->getVariableCount() > 0) {
            std::vector<std::int32_t> ids;
            source->getVariableCodes(ids, false);
            for (std::int32_t id : ids) {
                if (id == 0) continue;
                if (const PRJTransientP* transient = source->getTransient(id)) collectTransientTimes(object, *transient);
            }
        }
    }
    object->PRJTransfObj::accept(*this);
}

void TransientTimeGridVisitor::visit(GOFan* fan) {
    if (!fan) return;
    if (fan->isDeactivated() != 1 && timeGrid) collectTimes(fan, fan->getFanAttribute());
    fan->GOGenericObject::accept(*this);
}

// Adds no times; it only prints the entity's name, or an empty one for null, to the error stream.
void TransientTimeGridVisitor::visit(PRJEntity* entity) {
    std::fprintf(stderr, "Entity      : [%s]\n", entity ? entity->getName() : "");
}
