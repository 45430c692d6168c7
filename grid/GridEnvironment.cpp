#include "grid/GridEnvironment.h"

#include <cstdlib>

namespace {
bool isSet(const char* name) { return std::getenv(name) != nullptr; }
} // namespace

GridEnvironment* GridEnvironment::instance()
{
    // Never destroyed: grids may ask for it while the process winds down.
    static GridEnvironment* const environment = new GridEnvironment();
    return environment;
}

void GridEnvironment::refresh()
{
    abuttingDisallowed_ = isSet("ABUTTING_DISALLOWED");
    noBleedingGrid_ = isSet("NOBLEEDINGGRID");
    noBleedingGridExtraLines_ = isSet("NOBLEEDINGGRIDEXTRALINES");
    tinyModel_ = isSet("QARTINYMODEL");
    use82GridAlgorithm_ = isSet("USE82GRIDALGORITHM");
}

std::string GridEnvironment::show() const
{
    std::string line = "show() Grid environment includes ";
    if (abuttingDisallowed_)
        line += "ABUTTING_DISALLOWED ";
    if (noBleedingGrid_)
        line += "NOBLEEDINGGRID ";
    if (noBleedingGridExtraLines_)
        line += "NOBLEEDINGGRIDEXTRALINES ";
    if (tinyModel_)
        line += "QARTINYMODEL ";
    if (use82GridAlgorithm_)
        line += "USE82GRIDALGORITHM";
    return line;
}

// Taken while the library loads, before the host can call in.
std::int32_t abuttingDisallowedAtLoad = GridEnvironment::instance()->abuttingDisallowed() ? 1 : 0;
