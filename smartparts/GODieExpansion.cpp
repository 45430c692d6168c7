// The expansion of a die into its body and the flat sources on its top
// face, and its conversion into a plain assembly.
#include "smartparts/GODie.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSourceP.h"
#include "core/NearlyEqual.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSourceCuboid.h"
#include "model/setup/RecordInitialisers.h"
#include "model/project/ProjectAttributeKinds.h"

namespace {

using projectattributes::materialKind;
using projectattributes::sourceKind;

// Detaches a cuboid's source attribute and deletes it when nothing else
// holds it.
void dropSource(PRJTransfObj& cuboid)
{
    PRJProperty* source = cuboid.getAttribute(sourceKind, 0);
    if (!source)
        return;
    // The attribute is detached before its use count is read, so that this cuboid's own hold no
    // longer counts when deciding whether to delete it.
    cuboid.detachAttribute(sourceKind, 0);
    if (source->getUseCount() == 0)
        delete source;
}

} // namespace

// Fills a byte record field by field and builds the attribute from it. The result is null when
// memory runs out; otherwise the caller owns it until a cuboid takes it, and must delete it when
// the attach is refused, as reapplyAttributes does.
PRJSourceP* GODie::makeSourceAttribute(const char* name, double value) const
{
    PRJSourceP::Record record;
    initSourceRecord(record, name ? name : getName());
    record.setUInt32(52, 0);
    record.setUInt32(60, 7);
    record.setUInt32(64, 2);
    struct Triple {
        std::size_t at;
        std::uint32_t unitType;
    };
    // Each entry takes 12 bytes: a float, its unit type 4 bytes on and a zero word 8 bytes on. The
    // entry at 68 thus ends where the one at 80 starts, and the last, at 128, ends at 140, where
    // the next field follows.
    for (const Triple& t : {Triple{68, 7}, Triple{80, 6}, Triple{92, 5}, Triple{104, 4}, Triple{116, 19},
                            Triple{128, 4}}) {
        record.setFloat(t.at, 0.0f);
        record.setUInt32(t.at + 4, t.unitType);
        record.setUInt32(t.at + 8, 0);
    }
    // Must come after the loop, which has just written 0 at 92; the unit type set there stays. A
    // power of 0, a negative one or one that is not a number becomes leastPower, since std::max
    // returns its first argument unless the second is greater.
    record.setFloat(92, static_cast<float>(std::max(leastPower, value)));
    record.setUInt32(140, 0);
    record.setUInt32(144, 1);
    for (std::size_t i = 148; i < 165; ++i)
        record.data()[i] = 0;
    auto* attribute = new (std::nothrow) PRJSourceP(record);
    if (attribute)
        attribute->setFromRecord(record);
    return attribute;
}

// Failure is not reported: without memory, or when the die refuses the child, no cuboid is left
// behind. That is why expand counts the children afterwards.
void GODie::makeSourceCuboid(const char* name, double x, double y, double dx, double dy)
{
    auto* cuboid = new (std::nothrow) PRJSourceCuboid();
    if (!cuboid)
        return;
    if (!addChild(cuboid)) {
        delete cuboid;
        return;
    }
    cuboid->setName(name);
    cuboid->setLengthUnit(static_cast<int>(lengthUnitIndex));
    // The body reaches from 0 to sizeZ, so a source at z = sizeZ lies on its top face.
    cuboid->moveTo(x, y, sizeZ);
    cuboid->setSize(dx, dy, sourceThickness, 1);
    cuboid->setCollapse(1, 3);
}

// Turns start and end into a corner and a size: x from 0.001 to 0.003 gives a width of 0.002. The
// name is copied with a limit because it may fill its field without a closing zero. Nothing is
// entered in builtFor_ here; expand does that after each call.
void GODie::addSourceCuboid(const DieSource& source)
{
    char name[DieSource::nameSize];
    std::size_t n = 0;
    while (n + 1 < DieSource::nameSize && source.name[n] != '\0') {
        name[n] = source.name[n];
        ++n;
    }
    name[n] = '\0';
    makeSourceCuboid(name, source.xStart, source.yStart, source.xEnd - source.xStart, source.yEnd - source.yStart);
}

// The index counts the source cuboids among the children, and builtFor_ turns it into a source or
// cell index. With cell powers 2, -1, 3 the negative cell gets no cuboid, builtFor_ holds 0 and 2,
// and index 1 therefore reads the power 3. When has stays false, the returned 0.0 is no power.
double GODie::sourcePowerAt(std::size_t sourceIndex, bool& has) const
{
    has = false;
    if (dissipationCode == 0) {
        has = true;
        return power;
    }
    if (dissipationCode != 1 || sourceIndex >= builtFor_.size())
        return 0.0;
    const std::size_t at = builtFor_[sourceIndex];
    if (sourceCode == 0 && at < discreteSources.size()) {
        has = true;
        return discreteSources[at].power;
    }
    if (sourceCode == 1 && at < totalCoverageValues.size()) {
        has = true;
        return totalCoverageValues[at];
    }
    return 0.0;
}

// Relies on the source cuboids standing among the children in the order of builtFor_.
void GODie::reapplyAttributes()
{
    PRJMaterialP* material = getMaterial();
    std::size_t sourceIndex = 0;
    for (PRJTransfObj* child : children()) {
        if (child->getObjectType() == PRJSolidCuboid::typeCode) {
            child->detachAttribute(materialKind, 0);
            if (material)
                child->attachAttribute(material, 0);
        } else if (child->getObjectType() == PRJSourceCuboid::typeCode) {
            dropSource(*child);
            bool has = false;
            // The index moves on even for a cuboid that gets no power, so the ones after it still
            // find their own entry.
            const double value = sourcePowerAt(sourceIndex++, has);
            if (!has)
                continue;
            if (PRJSourceP* attribute = makeSourceAttribute(child->getName(), value))
                if (!child->attachAttribute(attribute, 0))
                    delete attribute;
        }
    }
}

// An expanded die returns at once with its present children. Changed sizes or sources show only
// after the flag has been reset, as clearPrimitives does.
int GODie::expand()
{
    if (isValid() == 0)
        return 0;
    if (isExpanded() == 1)
        return 1;
    clearPrimitives();
    auto* body = new (std::nothrow) PRJSolidCuboid();
    if (!body) {
        setExpanded(1);
        return 1;
    }
    body->setName(getName());
    body->setLengthUnit(static_cast<int>(lengthUnitIndex));
    body->setSize(sizeX, sizeY, sizeZ, 1);
    body->moveTo(0.0, 0.0, 0.0);
    body->detachAttribute(materialKind, 0);
    if (PRJMaterialP* material = getMaterial())
        body->attachAttribute(material, 0);
    if (!addChild(body))
        delete body;

    builtFor_.clear();
    if (dissipationCode == 0) {
        makeSourceCuboid("Uniform Dissipation", 0.0, 0.0, sizeX, sizeY);
        builtFor_.push_back(0);
    } else if (dissipationCode == 1 && sourceCode == 0) {
        for (std::size_t i = 0; i < discreteSources.size(); ++i) {
            addSourceCuboid(discreteSources[i]);
            builtFor_.push_back(i);
        }
    } else if (dissipationCode == 1 && sourceCode == 1) {
        const int columns = totalCoverageColumns;
        const int rows = totalCoverageRows;
        // With the default 0.0049 and 5 columns a cell is 0.00098 wide. A count of 0 makes the
        // quotient infinite, but then the loops below build no cell.
        const double cellX = sizeX / static_cast<double>(columns);
        const double cellY = sizeY / static_cast<double>(rows);
        const std::size_t cells = totalCoverageValues.size();
        double y = sizeY;
        std::size_t k = 0;
        // The walk ends with the table: counts beyond it would only walk
        // cells that can have no source.
        for (int row = 0; row < rows && k < cells; ++row) {
            const double previous = y;
            y -= cellY;
            // One cell left means this is the last row. Its y is set to exactly 0, because the
            // repeated subtraction can leave a small rounding remainder on either side of the
            // die's edge.
            if (nearlyEqual(previous, cellY))
                y = 0.0;
            for (int column = 0; column < columns && k < cells; ++column, ++k) {
                const double cellPower = totalCoverageValues[k];
                // Skips negative powers and values that are not numbers. A cell of power 0 does
                // get a cuboid, whose attribute then carries leastPower.
                if (!(cellPower >= 0.0))
                    continue;
                const double xStart = column * cellX;
                // The number follows the cell's place in the table, not the count of cuboids: if
                // the first cell is skipped, the first cuboid is called "Source2".
                std::string name = "Source" + std::to_string(k + 1);
                if (name.size() > maxNameLength)
                    name.resize(maxNameLength);
                makeSourceCuboid(name.c_str(), xStart, y, (xStart + cellX) - xStart, (y + cellY) - y);
                builtFor_.push_back(k);
            }
        }
    }
    // A source cuboid that could not be made has no entry among the
    // children; keep the list in step with those that were.
    const auto built = static_cast<std::size_t>(std::count_if(children().begin(), children().end(), [](auto* c) {
        return c->getObjectType() == PRJSourceCuboid::typeCode;
    }));
    if (built < builtFor_.size())
        builtFor_.resize(built);
    // Has to wait until builtFor_ is final, because the powers are looked up through it.
    reapplyAttributes();
    setExpanded(1);
    return 1;
}

std::uint32_t GODie::countPrimitives() const
{
    if (isValid() == 0)
        return 0;
    // The body sets the count to 1 instead of adding to it, which is right only because expand
    // adds the body before the sources. A body with three sources gives 4.
    std::uint32_t count = 0;
    for (const PRJTransfObj* child : children()) {
        if (child->getObjectType() == PRJSolidCuboid::typeCode)
            count = 1;
        else if (child->getObjectType() == PRJSourceCuboid::typeCode)
            ++count;
    }
    return count;
}

// The attributes come off before the base class clears the children. Source attributes are deleted
// when unused, whereas the material is only detached, as it belongs to the die. Resetting the flag
// lets the next expand build again.
void GODie::clearPrimitives()
{
    for (PRJTransfObj* child : children()) {
        if (child->getObjectType() == PRJSolidCuboid::typeCode) {
            if (child->getAttribute(materialKind, 6))
                child->detachAttribute(materialKind, 0);
        } else if (child->getObjectType() == PRJSourceCuboid::typeCode) {
            dropSource(*child);
        }
    }
    GOGenericObject::clearPrimitives();
    builtFor_.clear();
    setExpanded(0);
}

// Expands the die if needed and leaves it expanded on success, while the failures after that point
// clear its primitives.
void GODie::buildAssembly(AssemblyConversion& result)
{
    result = AssemblyConversion();
    if (expand() == 0)
        return;
    auto* assembly = new (std::nothrow) PRJAssembly(static_cast<const PRJComposite&>(*this));
    if (!assembly) {
        clearPrimitives();
        return;
    }
    assembly->setLengthUnit(static_cast<int>(lengthUnitIndex));
    PRJMaterialP* material = getMaterial();
    std::vector<PRJTransfObj*> primitives(children().begin(), children().end());
    // The copy in hand is not yet in the assembly and needs its own delete. The attributes go
    // last, after the cuboids that hold them.
    auto fail = [&](PRJTransfObj* copy) {
        clearPrimitives();
        delete copy;
        delete assembly;
        for (PRJProperty* attribute : result.attributes)
            delete attribute;
        // Nothing was handed over: the result says so whole.
        result = AssemblyConversion();
    };
    for (PRJTransfObj* primitive : primitives) {
        const int type = primitive->getObjectType();
        if (type != PRJSolidCuboid::typeCode && type != PRJSourceCuboid::typeCode)
            continue;
        PRJTransfObj* copy = primitive->clone();
        if (!copy) {
            fail(nullptr);
            return;
        }
        if (type == PRJSolidCuboid::typeCode) {
            if (dynamic_cast<PRJMaterialP*>(copy->getAttribute(materialKind, 0)))
                copy->detachAttribute(materialKind, 0);
            if (material)
                copy->attachAttribute(material, 0);
        } else {
            // The copy gets a source attribute of its own, which the caller
            // adopts; the die's primitive keeps its own.
            auto* own = dynamic_cast<PRJSourceP*>(primitive->getAttribute(sourceKind, 0));
            auto* given = own ? new (std::nothrow) PRJSourceP(*own) : nullptr;
            // Covers both a primitive without a source attribute and a lack of memory; either one
            // ends the whole conversion.
            if (!given) {
                fail(copy);
                return;
            }
            copy->detachAttribute(sourceKind, 0);
            copy->attachAttribute(given, 0);
            result.attributes.push_back(given);
        }
        assembly->addChild(copy);
    }
    if (dynamic_cast<PRJMaterialP*>(assembly->getAttribute(materialKind, 0)))
        assembly->detachAttribute(materialKind, 0);
    result.assembly = assembly;
    // Counts the source attributes only, so a body with three sources gives 3.
    result.count = static_cast<std::uint32_t>(result.attributes.size());
}
