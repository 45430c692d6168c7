/*
 * Builds small material, component and board records and supplies a fake host and a message
 * recorder for the tests. The component builders stack: solid starts from footprint, which starts
 * from component, and each layer sets further fields on the record it was given. MaterialHost
 * answers name lookups from a map of raw pointers owned by the test and logs what was asked. The
 * remaining helpers turn calls that fill a list into calls that return one.
 */
#ifndef QARCORE_TESTS_SMARTPARTS_PCB_PCBFIXTURES_H
#define QARCORE_TESTS_SMARTPARTS_PCB_PCBFIXTURES_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "io/MessageHandler.h"
#include "io/Messenger.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "core/DisplayUnitRecord.h"
#include "smartparts/GOComponent.h"
#include "smartparts/GOPCB.h"
#include "tests/support/NullAttributeNotifier.h"

namespace pcbtest {

// A material with one constant conductivity unless another type is given.
inline std::unique_ptr<PRJMaterialP> material(const char* name, float density, float specificHeat,
                                              float conductivity, std::uint32_t type = 0) {
    PRJMaterialP::Record r;
    r.setText(16, 33, name);
    r.setFloat(112, density);
    r.setFloat(120, specificHeat);
    r.setUInt32(128, type);
    // The same value goes into four slots, so the result does not depend on which of them is read.
    for (std::size_t at : {132u, 144u, 148u, 152u}) r.setFloat(at, conductivity);
    return std::make_unique<PRJMaterialP>(r);
}

// A component record: one package of the given size at a position.
inline PCBComponentRecord component(float length, float width, float height, float power) {
    PCBComponentRecord r = componentrecord::defaults();
    r.setFloat(componentrecord::lengthX0, length);
    r.setFloat(componentrecord::widthY0, width);
    r.setFloat(componentrecord::heightZ0, height);
    r.setFloat(componentrecord::power, power);
    return r;
}

// Describes nx by ny packages of 0.01 by 0.02 by 0.002. One pitch serves both directions, and its
// default of 0 suits a single package, so a test that raises a count passes a pitch as well.
inline PCBComponentRecord footprint(float power, int nx = 1, int ny = 1, float pitch = 0.0f) {
    PCBComponentRecord r = component(0.01f, 0.02f, 0.002f, power);
    r.setInt32(componentrecord::modelledExplicitly, 1);
    r.setInt32(componentrecord::numberInX0, nx);
    r.setInt32(componentrecord::numberInY0, ny);
    r.setFloat(componentrecord::pitchInX0, pitch);
    r.setFloat(componentrecord::pitchInY0, pitch);
    return r;
}

// The explicit modelling flag set by footprint stays at 1, so both flags are on. The material is
// not part of the record; it is handed to GOComponent separately.
inline PCBComponentRecord solid(float power, int nx = 1, int ny = 1, float pitch = 0.0f) {
    PCBComponentRecord r = footprint(power, nx, ny, pitch);
    r.setInt32(componentrecord::solidComponent, 1);
    return r;
}

// A board record in a mode with a composition value.
inline PCBRecord board(int mode, float value, float length = 0.1f, float width = 0.1f, float thickness = 0.0016f) {
    PCBRecord r = pcbrecord::defaults();
    r.setFloat(pcbrecord::lengthX0, length);
    r.setFloat(pcbrecord::widthY0, width);
    r.setFloat(pcbrecord::thicknessZ0, thickness);
    r.setInt32(pcbrecord::compositionMode, mode);
    r.setFloat(pcbrecord::compositionValue, value);
    return r;
}

// A host that resolves materials by name and hands out unit preferences.
class MaterialHost : public NullAttributeNotifier {
public:
    PRJProperty* findAttributeByName(const char* name, unsigned objectType, unsigned use) override {
        // Logged before the lookup, so a name that is not found is counted too. A null name
        // becomes an empty string because a std::string must not be built from null.
        asked.push_back({name ? name : "", objectType, use});
        auto found = materials.find(name ? name : "");
        return found == materials.end() ? nullptr : found->second;
    }
    void getUnitIndexRecord(DisplayUnitRecord& record) override { record = units; }
    // Attributes are numbered in the order the sheets meet them.
    unsigned getAttributeId(PRJProperty* attribute) override {
        // Ids start at 1: the first attribute gets 1, the next new one 2, and a repeated pointer
        // gets its earlier id back.
        for (std::size_t i = 0; i < known.size(); ++i)
            if (known[i] == attribute) return static_cast<unsigned>(i + 1);
        known.push_back(attribute);
        return static_cast<unsigned>(known.size());
    }
    PRJProperty* findAttribute(unsigned, unsigned id) override {
        // Reverses getAttributeId: id 1 gives known[0], while 0 or an id past the end gives null.
        // The object type is ignored, since one sequence numbers every type.
        return id >= 1 && id <= known.size() ? known[id - 1] : nullptr;
    }
    // An entry's position plus one is its id, so entries must not be removed or reordered while
    // ids are in use.
    std::vector<PRJProperty*> known;

    struct Question {
        std::string name;
        unsigned objectType;
        unsigned use;
    };
    // Not owned: the test keeps the materials alive for as long as the host may hand them out.
    std::map<std::string, PRJProperty*> materials;
    std::vector<Question> asked;
    DisplayUnitRecord units;
};

// Collects the messages that reach the handler.
class MessageLog : public MessageHandler {
public:
    MessageLog() { Messenger().setHandler(this); }
    // Sets null and does not restore an earlier handler, so the lifetimes of two logs should not
    // overlap.
    ~MessageLog() override { Messenger().setHandler(nullptr); }
    void message(int group, int level, int number) override { entries.push_back({group, level, number, ""}); }
    void message(int group, int level, int number, std::wstring) override {
        // The wide text is dropped; only the three numbers are kept, with an empty text.
        entries.push_back({group, level, number, ""});
    }
    void message(int group, int level, int number, const char* text) override {
        entries.push_back({group, level, number, text ? text : ""});
    }
    std::vector<int> numbers() const {
        std::vector<int> out;
        for (const Entry& e : entries) out.push_back(e.number);
        return out;
    }
    struct Entry {
        int group, level, number;
        std::string text;
    };
    std::vector<Entry> entries;
};

inline std::vector<PRJTransfObj*> childrenOf(const PRJComposite& composite) {
    std::vector<PRJTransfObj*> out;
    composite.getChildren(out);
    return out;
}

// Slot 0 is a placeholder, and the problems are read from index 1 on, with checkData returning
// their count. For two problems the list is cut to three entries and the last two are returned;
// for none the result is empty.
inline std::vector<std::uint32_t> problemsOf(GOGenericObject& part) {
    std::vector<std::uint32_t> list(1, 0);
    const int n = part.checkData(list);
    list.resize(static_cast<std::size_t>(n) + 1);
    return std::vector<std::uint32_t>(list.begin() + 1, list.end());
}

}  // namespace pcbtest

#endif
