#ifndef QARCORE_PROPERTIES_ENUMS_VARIABLECONTROLTYPEENUM_H
#define QARCORE_PROPERTIES_ENUMS_VARIABLECONTROLTYPEENUM_H

#include "properties/EnumValue.h"

#include <map>
#include <string>
#include <vector>

namespace qardata {

// One solver variable as the variable-control sheets know it: its keyword
// and the solution-variable id by which the model knows it.
struct SolverVariableEntry {
    const char* name;
    unsigned variableId;
};

// The choice of the solver variable whose controls a sheet shows. It offers
// only the variables the project solves for, in the order of the variable
// table, and it stores the variable's code (its place in that table), not
// the position of the item in the offer, so the per-variable data it keys
// stays right whichever variables are offered.
class VariableControlTypeEnum : public EnumValue {
public:
    // The variables in code order; a code is an index into this table.
    static constexpr unsigned kVariableCount = 28;
    static const SolverVariableEntry kVariables[kVariableCount];
    // What mapValue gives for an id that names no variable.
    static constexpr unsigned kUnknownVariable = kVariableCount;

    VariableControlTypeEnum(std::string name, unsigned id);
    // The offer is not copied: a copy offers nothing until it is given one.
    VariableControlTypeEnum(const VariableControlTypeEnum& other);
    ~VariableControlTypeEnum() override;

    Property* clone() const override;
    void getDisplayString(std::string& text, unsigned& occurrence) const override;
    void getValueString(std::string& text, unsigned& occurrence) const override;
    void setFromValueString(const std::string& text, unsigned occurrence) override;
    // The user's pick, by position in the offer; stores that variable's code.
    bool setValue(unsigned index) override;
    // The position of the stored variable in the offer; false when it is
    // not offered.
    bool getValue(unsigned& index) const override;
    std::vector<EnumValueItem>* getItems() const override;

    // Offers exactly the variables of the table whose ids are listed.
    void setAvailableVariables(const std::vector<unsigned>& ids);

    // Solution-variable id to variable code; kUnknownVariable, reported on
    // standard output, for an id of no variable.
    static unsigned mapValue(int variableId);
    // An id of no variable is reported and not taken.
    bool modelInitialiseValue(int variableId);
    void modelSetValue(int variableId);
    // The edited variable's id; false when there is no edit or the stored
    // code names no variable.
    bool modelGetModifiedValue(unsigned* variableId) const;
    unsigned modelGetValue() const;
    static unsigned variableIdOfCode(int code);
    static bool isVariableAvailable(int code, const std::vector<unsigned>& ids);

private:
    // Whether the id names a variable, with its code; reports it otherwise.
    static bool findCode(int variableId, unsigned& code);
    bool positionOfCode(unsigned code, unsigned& index) const;
    std::string keywordOfCode(unsigned code) const;

    std::map<unsigned, EnumValueItem> codeMap;
    mutable std::vector<EnumValueItem> items;
};

} // namespace qardata

#endif
