#ifndef QARCORE_PROPERTIES_SPLITTERPROPERTY_H
#define QARCORE_PROPERTIES_SPLITTERPROPERTY_H

#include "properties/Property.h"

#include <string>

namespace qardata {

// A row without a value that separates blocks of properties in a sheet,
// untitled or showing its name as a title.
class SplitterProperty : public Property {
public:
    SplitterProperty();
    explicit SplitterProperty(std::string name);
    ~SplitterProperty() override;

    // Sheets build their splitters afresh: no copy.
    Property* clone() const override;
    // A splitter has nothing that could disagree.
    bool merge(Property& other) override;

    bool isTitled() const { return titled; }

private:
    bool titled;
};

} // namespace qardata

#endif
