#ifndef QARCORE_PROPERTIES_ENUMVALUEITEM_H
#define QARCORE_PROPERTIES_ENUMVALUEITEM_H

#include <string>

namespace qardata {

// One item of a choice list. A disabled item stays in the list so the
// host can show it, with a message key (and optionally a coded number)
// that says why it cannot be chosen.
struct EnumValueItem {
    std::string keyword;
    bool enabled = true;
    std::string messageKey;
    unsigned conditionCode = 0;
    double conditionValue = 0.0;

    void setDisabled(bool disabled) { enabled = !disabled; }
    void setCondition(unsigned code, double v) {
        conditionCode = code;
        conditionValue = v;
    }
    unsigned getCondition(unsigned& code, double& v) const {
        code = conditionCode;
        v = conditionValue;
        return conditionCode;
    }
};

} // namespace qardata

#endif
