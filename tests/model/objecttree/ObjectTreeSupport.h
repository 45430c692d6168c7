#ifndef QARCORE_TESTS_MODEL_OBJECTTREE_OBJECTTREESUPPORT_H
#define QARCORE_TESTS_MODEL_OBJECTTREE_OBJECTTREESUPPORT_H

#include <cstdint>
#include <cstring>
#include <memory>

#include "model/assemblies/PRJAssembly.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"
#include "model/project/KindRecordBlock.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeLists.h"
#include "tests/model/project/ProjectTestSupport.h"

// A geometry record of the type: the name and serial (exchange order), the
// object scaled to the size and moved to the position by its transform.
inline PRJTransfObjRecord geometryRecord(int type, const char* name, const qarserial& serial = qarserial(0, 0, 0, 0),
                                         const CGVector& position = CGVector(0.0, 0.0, 0.0),
                                         const CGVector& size = CGVector(1.0, 1.0, 1.0)) {
    using R = PRJTransfObjRecord;
    PRJTransfObjRecord record;
    identitybytes::write(record.data(), makeIdentity(name, serial));
    record.setInt32(R::ObjectType, type);
    record.setInt32(R::CollapseDirection, 3);
    const double matrix[9] = {size.x, 0.0, 0.0, 0.0, size.y, 0.0, 0.0, 0.0, size.z};
    for (std::size_t i = 0; i < 9; ++i) record.setDouble(R::Matrix + 8 * i, matrix[i]);
    record.setDouble(R::Scale, 1.0);
    record.setDouble(R::Translation, position.x);
    record.setDouble(R::Translation + 8, position.y);
    record.setDouble(R::Translation + 16, position.z);
    record.setDouble(R::Position, position.x);
    record.setDouble(R::Position + 8, position.y);
    record.setDouble(R::Position + 16, position.z);
    record.setDouble(R::Size, size.x);
    record.setDouble(R::Size + 8, size.y);
    record.setDouble(R::Size + 16, size.z);
    return record;
}

// A kind record block of the type, its identity left for the factory.
inline KindRecordBlock kindBlock(int type) {
    KindRecordBlock block;
    block.setTypeCode(static_cast<std::uint32_t>(type));
    return block;
}

inline ReferenceIdentity identityOf(const PRJEntity& entity) {
    ReferenceIdentity identity;
    entity.getIdentity(identity);
    return identity;
}

// A project with the standard trees ("System" with its domain, "Root
// Assembly") and the two default thermal attributes.
struct TreeFixture : ::testing::Test {
    Project project{PRJGeometricModel::standardModel};
    PRJAssembly* root() const { return project.getPRJGeometricModel()->getRootAssembly(); }
    qarserial rootSerial() const { return exchangeSerialOf(*root()); }

    // The object of the type built by the factory under the parent (the
    // root without one); null when the factory refused.
    PRJTransfObj* make(int type, const char* name, PRJTransfObj* parent = nullptr, KindRecordBlock* block = nullptr,
                       const CGVector& position = CGVector(0.0, 0.0, 0.0),
                       const CGVector& size = CGVector(1.0, 1.0, 1.0)) {
        PRJTransfObjRecord record = geometryRecord(type, name, qarserial(0, 0, 0, 0), position, size);
        return make(record, parent, block);
    }
    PRJTransfObj* make(PRJTransfObjRecord& record, PRJTransfObj* parent = nullptr, KindRecordBlock* block = nullptr) {
        PRJTransfObj* out = nullptr;
        const qarserial parentSerial = parent ? exchangeSerialOf(*parent) : rootSerial();
        const qarserial own = identitybytes::read(record.data()).serial;
        project.createObjectFromRecord(out, own, parentSerial, record, block);
        return out;
    }
};

// The tree fixture with attributes made from records named and numbered in
// turn, from the serial number First on.
template <std::uint32_t First>
struct AttributeFixture : TreeFixture {
    std::uint32_t next = First;

    // An attribute held by the project's lists.
    template <class A>
    A* attribute(const char* name) {
        auto made = std::make_unique<A>(recordFor<A>(name));
        A* raw = made.get();
        project.getAttributeLists()->add(std::move(made));
        return raw;
    }
    // An attribute the caller hands to an object that owns it.
    template <class A>
    A* loose(const char* name) {
        return new A(recordFor<A>(name));
    }
    template <class A>
    typename A::Record recordFor(const char* name) {
        typename A::Record record;
        identitybytes::write(record.data(), makeIdentity(name, qarserial(next++, 3, 2, 1)));
        return record;
    }
};

#endif
