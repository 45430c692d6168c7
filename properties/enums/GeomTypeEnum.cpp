/*
 * Supplies the keywords for the geometry types a find query can offer, in a long and a short form.
 * getItems picks between them by the flag given at construction, but both go under one shared
 * entry, so a run works with a single list.
 */
#include "properties/enums/GeomTypeEnum.h"

namespace qardata {
namespace {

constexpr const char* kAllTypes[] = {
    "assembly",      "blockWithHoles", "compactComponent", "pcbComponent", "cooler",        "cuboid",
    "cutout",        "cylinder",       "die",              "enclosure",    "extract",       "fan",
    "fixedFlow",     "heatPipe",       "heatSink",         "hole",         "invertedTet",   "monitorPoint",
    "networkAssembly", "networkCuboid", "networkNode",     "pcb",          "perforatedPlate", "powerMap",
    "powerMapLayer", "powerMapVia",    "prism",            "rack",         "recirculation", "resistance",
    "slopingBlock",  "source",         "supply",           "tec",          "tet",           "volumeRegion"};

// Not a subset of the long list: "squareDiffuser" stands only here. Indexes differ too, "cooler"
// being 2 here and 4 above, so an index has meaning only together with its list.
constexpr const char* kShortTypes[] = {
    "assembly",    "blockWithHoles", "cooler",       "cuboid",          "cutout",     "cylinder",
    "enclosure",   "extract",        "fan",          "fixedFlow",       "hole",       "invertedTet",
    "monitorPoint", "perforatedPlate", "prism",      "rack",            "recirculation", "resistance",
    "slopingBlock", "source",        "squareDiffuser", "supply",        "tet",        "volumeRegion"};

} // namespace

const EnumListSpec GeomTypeEnum::kItems = {kAllTypes, enumCount(kAllTypes), nullptr, 0};
const EnumListSpec GeomTypeEnum::kShortItems = {kShortTypes, enumCount(kShortTypes), nullptr, 0};

std::vector<EnumValueItem>* GeomTypeEnum::getItems() const {
    // The address of kItems is the key whichever list is passed, which is why the first caller
    // settles the choice for later ones.
    return enums::sharedList(&kItems, full ? kItems : kShortItems);
}

} // namespace qardata
