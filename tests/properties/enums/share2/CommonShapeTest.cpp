// What every choice of the heat-sink, compact-component and board sheets
// shares with the rest of the library's choices.
#include "../EnumTestSupport.h"

#include "properties/enums/CompactComponentEnums.h"
#include "properties/enums/HeatSinkEnums.h"
#include "properties/enums/PCBEnums.h"

#include <functional>
#include <memory>
#include <typeinfo>

using namespace qardata;
using enumtest::EnumTest;

namespace {

// Hides the concrete class behind a function, so that unrelated choices fit in one vector. Each
// call of make returns a new object that the caller must delete.
struct Maker {
    std::function<EnumValue*()> make;
    unsigned initialIndex;
};

// The lambda captures its arguments by copy because it outlives this call. For name that copies
// just the pointer, so callers must pass text that lives long enough, such as a literal.
template <class E>
Maker maker(const char* name, unsigned id, unsigned initialIndex = 0) {
    return {[=] { return new E(name, id); }, initialIndex};
}

} // namespace

TEST_F(EnumTest, EveryChoiceHasTheCommonShape) {
    // Two of these choices start at index 1, the pin facets and the network type. The others use
    // the default of 0.
    const std::vector<Maker> makers = {
        maker<HeatSinkTypeEnum>("type", 147),
        maker<HeatSinkModelingMethodEnum>("modelingMethod", 148),
        maker<HeatSinkPinShapeEnum>("pinShape", 202),
        maker<HeatSinkPinFacetEnum>("facets", 209, 1),
        maker<HeatSinkPinArrangementEnum>("pinArrangement", 213),
        maker<CCPackageTypeEnum>("packageType", 149),
        maker<CCTopStyleEnum>("topStyle", 152),
        maker<CCNetworkTypeEnum>("modelType", 150, 1),
        maker<CCBallsPinsCoverageEnum>("ballPinsCoverage", 168),
        maker<CCLeadsInterconnectEnum>("leadsInterconnect", 176),
        maker<CCNumberOfNodesEnum>("numberOfLeadsNodes", 177),
        maker<CCNumberOfSideNodesEnum>("numberOfSideNodes", 178),
        maker<PCBModelingLevelEnum>("modelingLevel", 148),
        maker<PCBMaterialCompositionEnum>("materialComposition", 153),
    };
    for (const Maker& m : makers) {
        std::unique_ptr<EnumValue> e(m.make());
        // The checks are the same for each choice, so a failure needs the name to tell which one
        // broke.
        SCOPED_TRACE(e->getName());
        EXPECT_EQ(e->getType(), kEnumTypeCode);
        EXPECT_EQ(e->getState(), StateUnset);
        EXPECT_TRUE(e->isEnumeration());
        EXPECT_FALSE(e->hasItemResources());
        // The starting index, read without giving the choice a value.
        e->setModified();
        unsigned index = 99;
        ASSERT_TRUE(e->getModifiedValue(index));
        EXPECT_EQ(index, m.initialIndex);

        std::vector<EnumValueItem>* list = e->getItems();
        for (const EnumValueItem& item : *list) {
            EXPECT_TRUE(item.enabled) << item.keyword << ": a new choice rules nothing out";
            EXPECT_TRUE(item.messageKey.empty());
        }
        std::unique_ptr<EnumValue> other(m.make());
        // This holds because neither object has been given a selector; choices that have one may
        // point to different lists.
        EXPECT_EQ(other->getItems(), list) << "one list per class";

        std::unique_ptr<Property> copy(e->clone());
        // Dereferencing makes typeid report the dynamic type, so a class that merely inherited its
        // parent's clone would fail here.
        EXPECT_EQ(typeid(*copy), typeid(*e));
        EXPECT_EQ(static_cast<EnumValue&>(*copy).getItems(), list);
    }
}
