#include "properties/SplitterProperty.h"

#include <utility>

namespace qardata {

namespace {
constexpr unsigned kSplitterType = 13;
} // namespace

SplitterProperty::SplitterProperty() : Property("UNUSED_STRING", kSplitterType, 0), titled(false) {}

SplitterProperty::SplitterProperty(std::string name_)
    : Property(std::move(name_), kSplitterType, 0), titled(true) {}

SplitterProperty::~SplitterProperty() = default;

Property* SplitterProperty::clone() const { return nullptr; }

bool SplitterProperty::merge(Property&) { return true; }

} // namespace qardata
