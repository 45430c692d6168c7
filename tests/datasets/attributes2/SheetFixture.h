#ifndef QARCORE_TESTS_DATASETS_ATTRIBUTES2_SHEETFIXTURE_H
#define QARCORE_TESTS_DATASETS_ATTRIBUTES2_SHEETFIXTURE_H

#include "datasets/attribute/KeptHostAnswer.h"
#include "properties/Group.h"
#include "properties/NumericValue.h"
#include "properties/enums/CodedEnum.h"
#include "tests/datasets/HostNotifier.h"
#include "tests/datasets/attributes1/SheetProbe.h"

#include <gtest/gtest.h>

#include <string>

// A sheet that only holds the properties its blocks register.
class BlockOwner : public qardata::DataSet {
public:
    void fillPropertySheet(qardata::PropertySheet*) override {}
    qardata::DataSet* createNew() override { return new BlockOwner; }
};

// A group that a block appends to; plain groups destroy their members,
// this one lets them go, as the sheets' own tabs do.
class Listing : public qardata::Group {
public:
    Listing() : Group("listing") {}
    ~Listing() override { clearMembers(); }
};

// Every test starts from a process in which no sheet has asked the host
// anything yet and no choice list is built.
class SheetTest : public ::testing::Test {
protected:
    void SetUp() override { qardata::testing::forgetKeptHostAnswers(); }
    void TearDown() override
    {
        qardata::testing::forgetKeptHostAnswers();
        qardata::testing::resetEnumCaches();
    }
    HostNotifier host;
};

// What the limit check says of a value typed in: "" when accepted,
// otherwise the message key of the bound that refuses it ("<min>" or
// "<max>" added for a bound without a key).
template <typename T>
std::string refusal(const qardata::NumericValue<T>& value, T typed)
{
    switch (value.getLimits().check(typed)) {
    case 0:
        return "";
    case 1:
        return "<min>" + value.getLimits().minimumMessage;
    default:
        return "<max>" + value.getLimits().maximumMessage;
    }
}

// The enabled flags of the given properties, as a string of 1 and 0.
inline std::string enabledPattern(std::initializer_list<const qardata::Property*> properties)
{
    std::string out;
    for (const qardata::Property* p : properties)
        out += p->isEnabled() ? '1' : '0';
    return out;
}

// The ids registered in a data set, ascending.
inline std::vector<unsigned> registeredIds(const qardata::DataSet& data)
{
    std::vector<qardata::Property*> all;
    data.getProperties(all);
    std::vector<unsigned> ids;
    for (const qardata::Property* p : all)
        ids.push_back(p->getId());
    return ids;
}

inline std::vector<unsigned> idRange(unsigned first, unsigned last)
{
    std::vector<unsigned> ids;
    for (unsigned id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

// A sheet's filled attribute tab, as "key:id" entries after the name.
inline std::vector<std::string> tabAfterName(qardata::DataSet& data)
{
    qardata::PropertySheet sheet;
    data.fillPropertySheet(&sheet);
    std::vector<std::string> keys = probe::memberKeys(*probe::groupAt(sheet, 0));
    if (!keys.empty())
        keys.erase(keys.begin());
    return keys;
}

#endif
