/*
 * Supplies the keywords and codes for two choices whose second item can be ruled out by a limit.
 * The setters record the limit in the object, and getItems later turns it into either the plain
 * list or the limited one, filling in the reason on the way. Because the limited list is shared,
 * its reason is that of the last object that asked, so call getItems again before showing it for
 * another object.
 */
#include "properties/enums/HeatSinkStyleEnums.h"

#include <locale>
#include <sstream>

namespace qardata {
namespace {

constexpr const char* kFabrications[] = {"extrudedCast", "bonded"};
constexpr const char* kStyles[] = {"uniform", "fullTaper"};
constexpr EnumCodeRow kTwoRows[] = {{0, 0}, {1, 1}};
// Until an object's reason is written, the shared item carries a marker.
constexpr EnumDisabledItem kSecondOff[] = {{1, "NOT SET"}};

constexpr unsigned kGrooveDepthCondition = 1;
constexpr unsigned kWidthDiameterCondition = 4;

constexpr const char* kLimitTexts[] = {"Fin Width has to be greater than or equal to ",
                                       "Pin Width has to be greater than or equal to ",
                                       "Pin Diameter has to be greater than or equal to "};

} // namespace

const EnumListSpec HeatSinkFabricationEnum::kItems = {kFabrications, enumCount(kFabrications), nullptr, 0};
const EnumListSpec HeatSinkFabricationEnum::kLimitedItems = {kFabrications, enumCount(kFabrications),
                                                             kSecondOff, enumCount(kSecondOff)};
// Every code but 1 reads as the first item, every index but 1 as code 0.
const EnumCodeSpec HeatSinkFabricationEnum::kCodes = {kTwoRows, enumCount(kTwoRows), 0, 0, true};

std::vector<EnumValueItem>* HeatSinkFabricationEnum::getItems() const {
    if (!grooveDepthLimited && !widthDiameterLimited)
        return enums::sharedList(kItems);
    std::vector<EnumValueItem>* limited = enums::sharedList(kLimitedItems);
    EnumValueItem& bonded = (*limited)[1];
    // When both limits apply, the groove depth is the one reported. Condition and message key are
    // written together, as the item may still hold the other pair from an earlier call.
    if (grooveDepthLimited) {
        bonded.setCondition(kGrooveDepthCondition, grooveDepthValue);
        bonded.messageKey = "finPinGrooveDepth";
    } else {
        bonded.setCondition(kWidthDiameterCondition, widthDiameterValue);
        bonded.messageKey = "finPinWidthDiameter";
    }
    return limited;
}

void HeatSinkFabricationEnum::copyVariant(EnumValue* other) {
    // The cast yields null for a null pointer or another type of choice, and this object then
    // keeps its own flags.
    if (auto* o = dynamic_cast<HeatSinkFabricationEnum*>(other)) {
        grooveDepthLimited = o->grooveDepthLimited;
        widthDiameterLimited = o->widthDiameterLimited;
    }
}

// Stores the limit without touching the shared item, which changes at the next getItems call.
void HeatSinkFabricationEnum::setGrooveDepthCondition(bool limited, const double& v) {
    grooveDepthLimited = limited;
    grooveDepthValue = v;
}

void HeatSinkFabricationEnum::setWidthDiameterCondition(bool limited, const double& v) {
    widthDiameterLimited = limited;
    widthDiameterValue = v;
}

const EnumListSpec HeatSinkFinStyleEnum::kItems = {kStyles, enumCount(kStyles), nullptr, 0};
const EnumListSpec HeatSinkFinStyleEnum::kLimitedItems = {kStyles, enumCount(kStyles), kSecondOff,
                                                          enumCount(kSecondOff)};
const EnumCodeSpec HeatSinkFinStyleEnum::kCodes = {kTwoRows, enumCount(kTwoRows), 0, 0, true};

std::vector<EnumValueItem>* HeatSinkFinStyleEnum::getItems() const {
    // setLimit accepts any number, so this test also keeps the lookup below within the three
    // texts. NoLimit and unknown kinds get the plain list.
    if (limitKind < FinWidth || limitKind > PinDiameter)
        return enums::sharedList(kItems);
    std::ostringstream text;
    // The classic locale keeps the decimal point and leaves out digit grouping, whatever the
    // program's global locale is.
    text.imbue(std::locale::classic());
    // Kinds start at 1 and the texts at 0: kind 2 with 0.5 gives "Pin Width has to be greater than
    // or equal to 0.5". The stream's default precision shows six significant digits.
    text << kLimitTexts[limitKind - 1] << limitValue;
    std::vector<EnumValueItem>* limited = enums::sharedList(kLimitedItems);
    (*limited)[1].messageKey = text.str();
    return limited;
}

void HeatSinkFinStyleEnum::copyVariant(EnumValue* other) {
    enums::copyMember(*this, other, &HeatSinkFinStyleEnum::limitKind);
}

void HeatSinkFinStyleEnum::setLimit(unsigned kind, const double& v) {
    limitKind = kind;
    limitValue = v;
}

} // namespace qardata
