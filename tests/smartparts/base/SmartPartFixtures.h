#ifndef QARCORE_TESTS_SMARTPARTS_BASE_SMARTPARTFIXTURES_H
#define QARCORE_TESTS_SMARTPARTS_BASE_SMARTPARTFIXTURES_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/attributes/PRJThermalP.h"
#include "model/entity/QARVisitor.h"
#include "core/CGVector.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSolidPrism.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GOGenericObject.h"

namespace smartfixtures {

// What a test part builds: one primitive per entry, of the kind and at the
// box given, in the part's own frame.
struct Piece {
    bool prism = false;
    CGVector at;
    CGVector size;
    int deactivated = 0;
};

// The least concrete part that follows the expansion protocol: it builds
// its pieces, shares its power when asked to, and keeps the extents it is
// sized to as its data.
class BlockPart : public GOGenericObject {
public:
    explicit BlockPart(std::vector<Piece> pieces = {{false, CGVector(0, 0, 0), CGVector(1, 1, 1)}},
                       int type = genericObjectType)
        : pieces_(std::move(pieces)), type_(type) {
        setValid(1);
    }
    BlockPart(const BlockPart& other) = default;
    PRJTransfObj* clone() const override {
        auto* copy = new BlockPart(*this);
        copy->renewSerial();
        return copy;
    }
    int getObjectType() const override { return type_; }
    int expand() override {
        if (!isValid()) return 0;
        if (isExpanded()) return 1;
        ++expansions;
        clearPrimitives();
        for (const Piece& p : pieces_) {
            PRJTransfObj* made = p.prism ? static_cast<PRJTransfObj*>(new PRJSolidPrism(qarserial(), p.at, p.size))
                                         : new PRJSolidCuboid(qarserial(), p.at, p.size);
            if (p.deactivated) made->setDeactivated(p.deactivated);
            addChild(made);
        }
        if (sharesPower && distributeThermalPower() == 0) return 0;
        setExpanded(1);
        return 1;
    }
    std::uint32_t countPrimitives() const override {
        return isValid() ? static_cast<std::uint32_t>(pieces_.size()) : 0;
    }
    void applySize(const CGVector& extents) override {
        sized = extents;
        ++sizings;
    }
    void applyThermal() override {
        if (!sharesPower) GOGenericObject::applyThermal();
    }
    // Direct access to the primitives as they stand.
    std::vector<PRJTransfObj*> primitives() const {
        std::vector<PRJTransfObj*> out;
        getChildren(out);
        return out;
    }

    int expansions = 0;
    int sizings = 0;
    bool sharesPower = false;
    CGVector sized;

private:
    std::vector<Piece> pieces_;
    int type_;
};

inline PRJSolidCuboid* cuboid(const char* name) {
    auto* c = new PRJSolidCuboid();
    c->setName(name);
    return c;
}

// A thermal attribute of the model and power given.
inline std::unique_ptr<PRJThermalP> thermal(float power, std::uint32_t model = 0, const char* name = "heat") {
    PRJThermalP::Record record;
    initThermalRecord(record, name);
    record.setUInt32(60, model);
    record.setFloat(84, power);
    auto made = std::make_unique<PRJThermalP>(record);
    made->setName(name);
    return made;
}

inline std::vector<std::string> namesOf(const std::vector<PRJTransfObj*>& objects) {
    std::vector<std::string> names;
    for (const PRJTransfObj* o : objects) names.emplace_back(o->getName());
    return names;
}

inline std::vector<std::string> memberNames(const GOGenericObject& part) {
    std::vector<PRJTransfObj*> members;
    part.getMembers(members);
    return namesOf(members);
}

} // namespace smartfixtures

#endif
