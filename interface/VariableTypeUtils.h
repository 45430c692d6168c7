#ifndef QARCORE_INTERFACE_VARIABLETYPEUTILS_H
#define QARCORE_INTERFACE_VARIABLETYPEUTILS_H

#include <cstdint>
#include <map>
#include <string>

namespace qarcoreinterface {

// The solver's variable numbers (pressure 1 ... meltFraction 111; 0 is no
// variable).
using VariableType = std::int32_t;

// Translates solver variable numbers to their lowerCamel names and back,
// for the 28 variables of the variable-control sheets.
class VariableTypeUtils {
public:
    // "Unknown Variable" for a number without a name.
    static std::string variableTypeToString(VariableType type);
    // The number of the name, compared exactly; 0 for an unknown name.
    static VariableType variableTypeFromString(const std::string& name);

    VariableTypeUtils& operator=(const VariableTypeUtils&) { return *this; }

    // The table's size now (0 before its first use), for tests.
    static std::size_t tableSize() { return variableTypeToString_.size(); }

private:
    static void staticInit();

    static std::map<VariableType, std::string> variableTypeToString_;
    static bool initialised_;
};

} // namespace qarcoreinterface

#endif
