#ifndef QARCORE_TESTS_MODEL_NUMBEREDOPS_NUMBEREDOPSSUPPORT_H
#define QARCORE_TESTS_MODEL_NUMBEREDOPS_NUMBEREDOPSSUPPORT_H

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "model/objects/IdentityBytes.h"
#include "model/project/ProjectAttributeLists.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

// A host block: zeros, filled field by field at the offsets the codes read.
class HostBlock {
public:
    explicit HostBlock(std::size_t length) : bytes_(length, 0) {}

    HostBlock& identity(std::size_t at, const PRJEntity& entity) { return identity(at, identityOf(entity)); }
    HostBlock& identity(std::size_t at, const ReferenceIdentity& identity) {
        unsigned char bytes[identitybytes::size];
        identitybytes::write(bytes, identity);
        return put(at, bytes, sizeof bytes);
    }
    // The serial alone, for blocks that end after it.
    HostBlock& serial(std::size_t at, const PRJEntity& entity) { return serial(at, identityOf(entity)); }
    HostBlock& serial(std::size_t at, const ReferenceIdentity& identity) {
        unsigned char bytes[identitybytes::size];
        identitybytes::write(bytes, identity);
        return put(at, bytes, 16);
    }
    HostBlock& int32(std::size_t at, std::int32_t value) { return put(at, value); }
    HostBlock& float32(std::size_t at, float value) { return put(at, value); }
    HostBlock& float64(std::size_t at, double value) { return put(at, value); }
    // Any plain record: its size bytes.
    template <class R>
    HostBlock& record(std::size_t at, const R& record) {
        return put(at, record.data(), R::size);
    }

    unsigned char* data() { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }
    std::int32_t int32At(std::size_t at) const {
        std::int32_t value = 0;
        std::memcpy(&value, bytes_.data() + at, 4);
        return value;
    }
    qarserial serialAt(std::size_t at) const { return identitybytes::read(bytes_.data() + at).serial; }

private:
    template <class T>
    HostBlock& put(std::size_t at, T value) {
        return put(at, &value, sizeof value);
    }
    // A field that would not fit is a fault of the test itself.
    HostBlock& put(std::size_t at, const void* bytes, std::size_t n) {
        EXPECT_LE(at + n, bytes_.size()) << "field at " << at;
        if (at + n <= bytes_.size()) std::memcpy(bytes_.data() + at, bytes, n);
        return *this;
    }
    std::vector<unsigned char> bytes_;
};

// The standard project with helpers to make attributes and smart parts.
struct CodesFixture : AttributeFixture<900> {
    // A smart part of the type built from an empty kind record.
    PRJTransfObj* part(int type, const char* name, PRJTransfObj* parent = nullptr) {
        KindRecordBlock block = kindBlock(type);
        return make(type, name, parent, &block);
    }
    PRJTransfObj* container(int type, const char* name, PRJTransfObj* parent = nullptr) {
        PRJTransfObjRecord record = geometryRecord(type, name);
        ReferenceIdentity parentIdentity = identityOf(parent ? *parent : static_cast<PRJTransfObj&>(*root()));
        if (!project.addContainerFromRecord(parentIdentity, record)) return nullptr;
        return dynamic_cast<PRJTransfObj*>(project.findBySerial(identitybytes::read(record.data()).serial));
    }
};

#endif
