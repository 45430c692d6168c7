#include "properties/PropertyGroup.h"

namespace qardata {

PropertyGroup::PropertyGroup(unsigned type_, unsigned id_) : Property("UNSEENSTRING", type_, id_) {}

PropertyGroup::~PropertyGroup() = default;

Property* PropertyGroup::clone() const { return nullptr; }

} // namespace qardata
