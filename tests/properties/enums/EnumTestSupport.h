#ifndef QARCORE_TESTS_ENUMTESTSUPPORT_H
#define QARCORE_TESTS_ENUMTESTSUPPORT_H

#include "properties/EnumValue.h"
#include "properties/enums/CodedEnum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enumtest {

inline std::string keywordOf(const qardata::EnumValue& e) {
    std::string text;
    unsigned occurrence = 0;
    e.getValueString(text, occurrence);
    return text;
}

inline std::vector<std::string> keywords(const qardata::EnumValue& e) {
    std::vector<std::string> out;
    for (const qardata::EnumValueItem& item : *e.getItems())
        out.push_back(item.keyword);
    return out;
}

// The keyword a fresh choice holds once the model has filled it with code.
template <class E, class M>
std::string keywordForCode(E e, M code) {
    EXPECT_TRUE(e.modelInitialiseValue(code));
    return keywordOf(e);
}

// What an edit to index hands back to the model; false when nothing is.
template <class E, class O>
bool codeForIndex(E e, unsigned index, O& out) {
    e.setModifiedValue(index);
    return e.modelGetModifiedValue(&out);
}

// Every test starts from lists not built yet and a known product.
class EnumTest : public ::testing::Test {
protected:
    void SetUp() override { qardata::testing::setThermalProduct(false); }
    void TearDown() override { qardata::testing::resetEnumCaches(); }
};

// The same, run once in the thermal product (true) and once in another.
class ProductTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { qardata::testing::setThermalProduct(GetParam()); }
    void TearDown() override { qardata::testing::resetEnumCaches(); }
};

inline std::string productName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Thermal" : "Other";
}

} // namespace enumtest

#endif
