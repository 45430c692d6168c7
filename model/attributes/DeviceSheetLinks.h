#ifndef QARCORE_MODEL_ATTRIBUTES_DEVICESHEETLINKS_H
#define QARCORE_MODEL_ATTRIBUTES_DEVICESHEETLINKS_H

#include <cstdint>
#include <vector>

#include "properties/Value.h"

namespace qardata {
class DataChangeRecord;
}

// The exchange between a device attribute and its device's sheet, as data:
// each kind lists, in the order of its sheet, which property shows which
// member, how the member's code reads as the property's value and back,
// and which change flags an applied edit raises. One list made from the
// edited sheet and one from the old sheet, in the same order, give the
// apply: for each edited property the old sheet first takes the member's
// value (the undo state), then the member takes the edit.
namespace devicesheet {

// The change flags an applied edit raises.
enum Flag : unsigned {
    NoFlag = 0,
    Values = 1,  // 16: a property value of the object
    Model = 2,   // 0: the object's geometry as the host shows it
    Power = 4,   // 6: a power value
};

using ToIndex = unsigned (*)(std::uint32_t code);
using ToCode = std::uint32_t (*)(unsigned index);
using ToSwitch = bool (*)(std::uint32_t code);
using FromSwitch = std::uint32_t (*)(bool on);

// The translations the kinds use.
namespace codes {
inline unsigned same(std::uint32_t code) { return code; }
inline unsigned oneIfSet(std::uint32_t code) { return code != 0 ? 1u : 0u; }
inline std::uint32_t storeSame(unsigned index) { return index; }
inline std::uint32_t storeOneIfOne(unsigned index) { return index == 1 ? 1u : 0u; }
inline std::uint32_t storeOneIfSet(unsigned index) { return index != 0 ? 1u : 0u; }
inline bool onIfSet(std::uint32_t code) { return code != 0; }
inline bool onIfOne(std::uint32_t code) { return code == 1; }
inline bool onIfClear(std::uint32_t code) { return code == 0; }
inline std::uint32_t storeOn(bool on) { return on ? 1u : 0u; }
inline std::uint32_t storeOff(bool on) { return on ? 0u : 1u; }
}  // namespace codes

class Link {
public:
    // A float member shown as a double (narrowed back on an edit).
    static Link real(qardata::Value<double>* property, float& member, unsigned flags = Values);
    // A double member.
    static Link real(qardata::Value<double>* property, double& member, unsigned flags = Values);
    // A word shown as a choice index or a unit index: shown is how the fill
    // reads the code, reset how the old sheet reads it, stored how an edited
    // index becomes the code.
    static Link choice(qardata::Value<unsigned>* property, std::uint32_t& member, unsigned flags = Values,
                       ToIndex shown = codes::same, ToIndex reset = nullptr, ToCode stored = codes::storeSame);
    // A word shown as yes or no.
    static Link onOff(qardata::Value<bool>* property, std::uint32_t& member, ToSwitch shown = codes::onIfSet,
                      FromSwitch stored = codes::storeOn, unsigned flags = Values);

    void initialise() const;
    // Applies this edited link; previous is the same link on the old sheet.
    // True when the property held an edit.
    bool apply(const Link& previous, qardata::DataChangeRecord* change) const;

private:
    enum class Kind { Float, Double, Word, Switch };
    Link() = default;

    Kind kind = Kind::Float;
    unsigned flags = Values;
    void* property = nullptr;
    void* member = nullptr;
    ToIndex shown = nullptr;
    ToIndex reset = nullptr;
    ToCode stored = nullptr;
    ToSwitch shownSwitch = nullptr;
    FromSwitch storedSwitch = nullptr;
};

using Links = std::vector<Link>;

void initialise(const Links& links);
// Applies the edited list link by link against the old one; lists of
// different lengths apply only their common part.
void apply(const Links& edited, const Links& previous, qardata::DataChangeRecord* change);

}  // namespace devicesheet

#endif
