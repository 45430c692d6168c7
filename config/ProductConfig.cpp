#include "config/ProductConfig.h"

#include "config/EnvironmentSetup.h"
#include "io/Messenger.h"
#include "io/SysFile.h"
#include "io/objectstream/COItem.h"
#include "platform/FileSystem.h"

#include <cstring>

namespace {

const char kUndefined[] = "Undefined";
const char kThermalProduct[] = "Calvane";
const char kVentilationProduct[] = "Brisane";

using Condition = ProductConfig::Condition;

bool beginsWith(const char* text, const char* prefix) {
    return text && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

bool same(const char* text, const char* other) { return text && std::strcmp(text, other) == 0; }

constexpr const char* kConfiguredDialogs[] = {
    "CD2_1", "CD2_2", "CD2_8",  "CD2_13", "CD3_1", "CD3_2",   "CD3_6_5", "CD3_8", "CD4_2",  "CD4_3",
    "CD4_7", "CD5_1", "CD6_3",  "CD9_1",  "CD9_4", "CD9_7",   "CD9_8_1", "CD9_9", "CD9_10", "CD9_17",
};

struct ElementRule {
    const char* dialog;
    const char* element;
    Condition condition;
    const char* key;
};

constexpr ElementRule kElementRules[] = {
    {"CD2_1", "ConcentrationBut", Condition::SwitchFalse, "concentration"},
    {"CD2_1", "StoreMRT", Condition::SwitchFalse, "meanRadiantTemp"},
    {"CD2_1", "EMCPanel", Condition::Always, nullptr},
    {"CD2_1", "JouleHeating", Condition::Ventilation, nullptr},
    {"CD2_1", "StoreLMA", Condition::Thermal, nullptr},
    {"CD2_1", "RecircRatio", Condition::Thermal, nullptr},
    {"CD2_1", "StoreVis", Condition::Thermal, nullptr},
    {"CD2_1", "VisibilityDistBut", Condition::Thermal, nullptr},
    {"CD2_2", "BRTurbulenceRBut", Condition::Thermal, nullptr},
    {"CD2_2", "CATurbulenceRBut", Condition::Ventilation, nullptr},
    {"CD4_2", "Diffusivity_Panel", Condition::SwitchFalse, "concentration"},
    {"CD4_3", "RootTranspPanel", Condition::SwitchFalse, "transparentMaterial"},
    {"CD4_3", "EMPage", Condition::Ventilation, nullptr},
    {"CD4_3", "Resistivity_Panel", Condition::Ventilation, nullptr},
    {"CD4_7", "JouleHeating", Condition::Ventilation, nullptr},
    {"CD9_4", "EMCPanel", Condition::Always, nullptr},
    {"CD9_4", "CollapseCBut", Condition::Always, nullptr},
    {"CD9_4", "EmissionDataPanel", Condition::UnlessSwitchTrue, "NotRealiseEmmissionData"},
    {"CD9_8_1", "HoleType", Condition::Always, nullptr},
    {"CD9_8_1", "SegmentsTEd", Condition::Always, nullptr},
    {"CD9_8_1", "Overlap", Condition::Always, nullptr},
    {"CD9_9", "Circular_Button", Condition::SwitchTrue, "fan"},
    {"CD9_9", "Spread_Panel", Condition::SwitchTrue, "fan"},
    {"CD9_9", "PrimLocCBox", Condition::SwitchTrue, "fan"},
    {"CD9_9", "Twist", Condition::SwitchTrue, "fan"},
    {"CD9_9", "Swirl_Angle", Condition::SwitchTrue, "fan"},
    {"CD9_9", "Angle_Choice_Box", Condition::SwitchTrue, "fan"},
    {"CD9_9", "EMCMaterialPanel", Condition::Always, nullptr},
    {"CD9_9", "FreeArea_Text", Condition::Thermal, nullptr},
    {"CD9_10", "FluidInflowPanel", Condition::SwitchFalse, "inflowPrimaryFluid"},
    {"CD9_17", "ModelTypeCBox", Condition::Always, nullptr},
    {"CD9_17", "FreqlinTEd", Condition::Always, nullptr},
    {"CD9_17", "PerfPlateFreqUnitsTEd", Condition::Always, nullptr},
    {"CD5_1", "EMCPanel", Condition::Always, nullptr},
};

struct ChoiceRule {
    const char* dialog;
    const char* element;
    const char* choice;
    Condition condition;
    const char* key;
};

constexpr ChoiceRule kChoiceRules[] = {
    {"CD9_9", "Swirl_Choice", "Flow Dependent", Condition::SwitchFalse, "fan"},
    {"CD9_9", "Swirl_Choice", "Velocity Dependent", Condition::SwitchTrue, "fan"},
    {"CD2_8", "COption", "Multi Grid", Condition::SwitchFalse, "multigridSolver"},
};

// Codes that are not offered everywhere; every other code is.
constexpr int kNeverObjects[] = {18, 41, 42};
constexpr int kThermalObjects[] = {23, 24, 32, 40, 51, 52, 53, 54, 70, 75, 76};
constexpr int kVentilationObjects[] = {31};
constexpr int kVentilationAttributes[] = {15};
constexpr int kNeverAttributes[] = {16, 17, 18, 19, 21};

template <std::size_t N>
bool listed(const int (&codes)[N], int code) {
    for (int c : codes)
        if (c == code)
            return true;
    return false;
}

// The numbers of the product: thermal, ventilation and the third product.
struct ProductNumbers {
    int thermal;
    int ventilation;
    int third;
};
constexpr ProductNumbers kProductIdA{215, 216, 217};
constexpr ProductNumbers kProductIdB{218, 219, 220};
const char kThirdProduct[] = "RADVEX";

std::unique_ptr<ProductConfig>& slot() {
    static std::unique_ptr<ProductConfig> config;
    return config;
}

}  // namespace

void ProductConfig::ItemDeleter::operator()(COItem* item) const { deleteItem(item); }

ProductConfig& ProductConfig::instance() {
    // A constructor left by an exception leaves the slot empty, so the next
    // call starts afresh; the slot releases the tree at process exit.
    if (!slot())
        slot().reset(new ProductConfig());
    return *slot();
}

ProductConfig::ProductConfig() {
    const std::string& folder = EnvironmentSetup::instance().getValue(EnvironmentSetup::QARPRODUCTCONFIG);
    COItem* tree = nullptr;
    if (folder.empty()) {
        Messenger().message(4000, 1, 3, "QARPRODUCTCONFIG");
    } else {
        // Asked of the platform directly: a folder too long for the file
        // object is still a folder that is there.
        platform::FileStatus status;
        if (platform::status(folder.c_str(), status) == 0 &&
            (status.mode & platform::kTypeMask) == platform::kTypeDirectory) {
            std::string path = platform::joinPath(folder, "product.cfg");
            bool read = false;
            // A path the file object cannot hold is not cut to one it can:
            // that would read some other file.
            if (path.size() <= SysFile::kMaxPathLength)
                read = COItem::read(tree, path.c_str(), COItem::BinaryForm);
            if (!read)
                Messenger().message(0, 1, 7, "Product config file");
        }
    }
    root_.reset(tree ? tree : COItem::create(COItem::NullKind));
}

ProductConfig::~ProductConfig() = default;

bool ProductConfig::readText(const char* key, std::string& text) { return root_->getString(text, key); }

int ProductConfig::readSwitch(const char* key) {
    int value = 0;
    if (!root_->getBool(value, key))
        return -1;
    return value ? 1 : 0;
}

void ProductConfig::readName() {
    std::string name;
    // A name longer than the field is not a name of this family: it is
    // treated as unreadable rather than cut.
    if (!readText("name", name))
        return;
    if (name.size() > kNameLength) {
        Messenger().message(0, 1, 999, "product name longer than 32 characters");
        return;
    }
    name_ = name;
    nameRead_ = true;
    isCalvane_ = name_ == kThermalProduct ? 1 : 0;
    isBrisane_ = name_ == kVentilationProduct ? 1 : 0;
}

void ProductConfig::getProductName(std::string& name) {
    if (!nameRead_)
        readName();
    name = name_;
}

void ProductConfig::getProductName(char (&name)[kNameLength + 1]) {
    std::string text;
    getProductName(text);
    std::memcpy(name, text.c_str(), text.size() + 1);
}

int ProductConfig::isProductCalvane() {
    if (!nameRead_)
        readName();
    return isCalvane_;
}

int ProductConfig::isProductBrisane() {
    if (!nameRead_)
        readName();
    return isBrisane_;
}

int ProductConfig::isNotProductBrisane() { return isProductBrisane() ? 0 : 1; }

void ProductConfig::refreshProductName() { readName(); }

void ProductConfig::getProductVersion(std::string& version) {
    if (!readText("productVersion", version))
        version = kUndefined;
}

bool ProductConfig::getProductVersion(char* buffer, std::size_t size) {
    if (!buffer || size == 0)
        return false;
    std::string version;
    getProductVersion(version);
    bool fits = version.size() < size;
    if (!fits)
        version = sizeof kUndefined <= size ? kUndefined : "";
    std::memcpy(buffer, version.c_str(), version.size() + 1);
    return fits;
}

unsigned ProductConfig::featureOf(const char* key, const char* first, unsigned firstBit, const char* second,
                                  unsigned secondBit) {
    std::string text;
    if (!readText(key, text))
        return 0;
    if (text == first)
        return firstBit;
    if (text == second)
        return secondBit;
    return 0;
}

unsigned ProductConfig::getAnalysis() { return featureOf("analysis", "Thermal", FEATURE_THERMAL, "EM", FEATURE_EM); }

unsigned ProductConfig::getMarket() {
    return featureOf("market", "Electronics", FEATURE_ELECTRONICS, "HVAC", FEATURE_HVAC);
}

void ProductConfig::setAnalysis(unsigned mask) {
    // A mask without an analysis bit names no analysis: nothing is written.
    if (mask & FEATURE_THERMAL)
        root_->setString("Thermal", "analysis");
    else if (mask & FEATURE_EM)
        root_->setString("EM", "analysis");
}

int ProductConfig::notRealiseCylinders() { return readSwitch("NotRealiseCylinders") == 1 ? 1 : 0; }

int ProductConfig::notRealiseSlopingBlocks() { return readSwitch("NotRealiseSlopingBlocks") == 1 ? 1 : 0; }

int ProductConfig::realiseEmissionData() { return readSwitch("NotRealiseEmmissionData") == 1 ? 0 : 1; }

int ProductConfig::isConcentrationOn() { return readSwitch("concentration") == 1 ? 1 : 0; }

int ProductConfig::isDovrelEnabled() { return readSwitch("dovrel") == 0 ? 0 : 1; }

int ProductConfig::isSwitchOff(const char* key) { return readSwitch(key) == 1 ? 0 : 1; }

bool ProductConfig::getDefaultInt(const char* key, int* out) {
    if (!key)
        return false;
    int value = 0;
    if (!root_->getInt(value, (std::string("defaultValues.") + key).c_str()))
        return false;
    if (out)
        *out = value;
    return true;
}

bool ProductConfig::getDefaultDouble(const char* key, double* out) {
    if (!key)
        return false;
    double value = 0;
    if (!root_->getDouble(value, (std::string("defaultValues.") + key).c_str()))
        return false;
    if (out)
        *out = value;
    return true;
}

bool ProductConfig::holds(Condition condition, const char* key) {
    switch (condition) {
    case Condition::Always:
        return true;
    case Condition::Thermal:
        return isProductCalvane() == 1;
    case Condition::Ventilation:
        return isProductBrisane() == 1;
    case Condition::SwitchFalse:
        return readSwitch(key) == 0;
    case Condition::SwitchTrue:
        return readSwitch(key) == 1;
    case Condition::UnlessSwitchTrue:
        return readSwitch(key) != 1;
    }
    return false;
}

int ProductConfig::isConfiguredDialog(const char* dialog) {
    for (const char* configured : kConfiguredDialogs)
        if (same(dialog, configured))
            return 1;
    return 0;
}

int ProductConfig::isDialogElementSuppressed(const char* element, const char* dialog) {
    for (const ElementRule& rule : kElementRules)
        if (same(dialog, rule.dialog) && beginsWith(element, rule.element) && holds(rule.condition, rule.key))
            return 1;
    return 0;
}

int ProductConfig::hasChoiceRules(const char* dialog, const char* element) {
    for (const ChoiceRule& rule : kChoiceRules)
        if (same(dialog, rule.dialog) && beginsWith(element, rule.element))
            return 1;
    return 0;
}

int ProductConfig::isChoiceSuppressed(const char* dialog, const char* element, const char* choice) {
    for (const ChoiceRule& rule : kChoiceRules)
        if (same(dialog, rule.dialog) && beginsWith(element, rule.element) && beginsWith(choice, rule.choice) &&
            holds(rule.condition, rule.key))
            return 1;
    return 0;
}

int ProductConfig::getDialogTitle(const char* element, const char* dialog, std::string& title) {
    if (!same(dialog, "CD9_9") || !beginsWith(element, "Fan_Dialog"))
        return 0;
    int fan = readSwitch("fan");
    if (fan < 0)
        return 0;
    title = fan ? "Fan" : "Fan/Swirl Diffuser";
    return 1;
}

int ProductConfig::isObjectTypeAvailable(int code) {
    if (listed(kNeverObjects, code))
        return 0;
    if (listed(kThermalObjects, code))
        return isProductCalvane() == 1 ? 1 : 0;
    if (listed(kVentilationObjects, code))
        return isProductBrisane() == 1 ? 1 : 0;
    return 1;
}

int ProductConfig::isAttributeTypeAvailable(int code) {
    if (listed(kNeverAttributes, code))
        return 0;
    if (listed(kVentilationAttributes, code))
        return isProductBrisane() == 1 ? 1 : 0;
    return 1;
}

int ProductConfig::isConcentrationCodeAvailable(int code) {
    if (code == 11)
        return readSwitch("concentration") == 0 ? 0 : 1;
    return 1;
}

int ProductConfig::isProductCodeAvailable(int code) {
    if (code == 51)
        return isProductCalvane() == 1 ? 1 : 0;
    return 1;
}

namespace {
int productNumber(ProductConfig& config, const ProductNumbers& numbers) {
    std::string name;
    if (!config.getRoot()->getString(name, "name"))
        return 0;
    if (config.isProductCalvane() == 1)
        return numbers.thermal;
    if (config.isProductBrisane() == 1)
        return numbers.ventilation;
    if (name == kThirdProduct)
        return numbers.third;
    return 0;
}
}  // namespace

int ProductConfig::getProductIdA() { return productNumber(*this, kProductIdA); }

int ProductConfig::getProductIdB() { return productNumber(*this, kProductIdB); }

int ProductConfig::getProductIdC() { return isProductBrisane() == 1 ? 246 : 245; }

namespace qarcore {
namespace testing {
void resetProductConfig() { slot().reset(); }
}  // namespace testing
}  // namespace qarcore
