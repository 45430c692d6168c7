#ifndef QARCORE_MODEL_ASSEMBLIES_SHEETHIDING_H
#define QARCORE_MODEL_ASSEMBLIES_SHEETHIDING_H

#include <cstdint>

namespace qardata {
class LocationDataSet;
}

// What the containers and network objects hide of the location sheet they
// share with every other object: properties that mean nothing for them
// (a container has no size of its own, a network node cannot be moved) and
// the attachments they do not take.
namespace sheethiding {

enum Location : std::uint32_t {
    Size = 1u << 0,
    Position = 1u << 1,
    Collapse = 1u << 2,
    LocalizeGrid = 1u << 3,
    DeActivate = 1u << 4
};

enum Attachment : std::uint32_t {
    Surface = 1u << 0,
    SurfaceExchange = 1u << 1,
    Thermal = 1u << 2,
    Radiation = 1u << 3,
    Material = 1u << 4,
    GridConstraint = 1u << 5
};

// Marks the chosen location properties and the chosen attachments of the
// nested attachment sheet not valid.
void hide(qardata::LocationDataSet& sheet, std::uint32_t location, std::uint32_t attachments);

} // namespace sheethiding

#endif
