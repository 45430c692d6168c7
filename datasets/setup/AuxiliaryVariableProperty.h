#ifndef QARCORE_DATASETS_SETUP_AUXILIARYVARIABLEPROPERTY_H
#define QARCORE_DATASETS_SETUP_AUXILIARYVARIABLEPROPERTY_H

#include "properties/Property.h"

#include <memory>
#include <string>
#include <vector>

namespace qardata {

// A quantity the solver derives from a solution on request (comfort
// temperature, total pressure and the like). Its value is the request: 3
// "calculate", 4 "delete", 0 for none yet; other codes are kept but have no
// text. A request the user makes always reads as modified (state 3), while
// a sheet-wide "all modified" (state 4) does not request anything. The
// variable owns the unit properties that belong to it.
class AuxiliaryVariableProperty : public Property {
public:
    static constexpr unsigned typeCode = 23;
    static constexpr unsigned calculate = 3;
    static constexpr unsigned remove = 4;

    AuxiliaryVariableProperty(std::string name, unsigned id);
    AuxiliaryVariableProperty(const AuxiliaryVariableProperty&) = delete;
    AuxiliaryVariableProperty& operator=(const AuxiliaryVariableProperty&) = delete;
    ~AuxiliaryVariableProperty() override;

    // Never copied: null.
    Property* clone() const override;
    void getUnits(std::vector<Property*>& units) const override;
    // Takes no part in merging a multiple selection: false, nothing changed.
    bool merge(Property& other) override;
    // "calculate" or "delete"; any other code leaves the text as passed.
    void getDisplayString(std::string& text, unsigned& occurrence) const override;
    // Exactly "calculate" or "delete"; anything else is refused unchanged.
    bool setFromDisplayString(const std::string& text, unsigned occurrence) override;
    // A user's request: state 3 only.
    bool isModified() const override;

    unsigned getValue() const { return value; }
    // The model's value; refused while set or differing.
    bool initialise(unsigned code);
    // The user's request.
    bool setValue(unsigned code);
    bool getModifiedValue(unsigned& code) const;

    // The variable owns the member from now on; null is ignored.
    void addMember(Property* member);
    void clearMembers();

private:
    unsigned value = 0;
    std::vector<std::unique_ptr<Property>> members;
};

} // namespace qardata

#endif
