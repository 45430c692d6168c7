#ifndef QARCORE_CONFIG_PRODUCTCONFIG_H
#define QARCORE_CONFIG_PRODUCTCONFIG_H

#include <cstddef>
#include <memory>
#include <string>

class COItem;

// Bits of the product feature mask, made from the product's analysis and
// market. The analysis bits are also the status word of entities.
constexpr unsigned FEATURE_THERMAL = 1;
constexpr unsigned FEATURE_EM = 2;
constexpr unsigned FEATURE_ELECTRONICS = 4;
constexpr unsigned FEATURE_HVAC = 8;

// Which product of the family runs and what it offers, read once from
// "product.cfg" (object-stream binary form) in the folder that the
// environment variable QARPRODUCTCONFIG names, at the first question any
// part of the library asks. Every answer has a value for a missing file or
// key, so a product without configuration still runs, as neither of the
// named products, with no analysis bits: sheets that depend on the product
// offer their neutral form. The first question also reports what is
// missing, through the message facility: error 4000/1/3 with the text
// "QARPRODUCTCONFIG" when the variable is not set, error 0/1/7 "Product
// config file" when the file cannot be read. A host sets the variable
// before its first call; examples/host/demo_config.cpp writes a
// configuration of its own, and tests/config/thermal/product.cfg is a
// thermal product's file a host may start from.
class ProductConfig {
public:
    // The longest product name.
    static constexpr std::size_t kNameLength = 32;

    static ProductConfig& instance();

    ProductConfig();
    ~ProductConfig();
    ProductConfig(const ProductConfig&) = delete;
    ProductConfig& operator=(const ProductConfig&) = delete;

    // The product name, "Undefined" when unknown.
    void getProductName(std::string& name);
    void getProductName(char (&name)[kNameLength + 1]);
    int isProductCalvane();
    int isProductBrisane();
    int isNotProductBrisane();
    void refreshProductName();
    // "productVersion", or "Undefined" when absent.
    void getProductVersion(std::string& version);
    // The same into a fixed buffer of size bytes; false (buffer holding
    // "Undefined" when that fits) when the version does not fit.
    bool getProductVersion(char* buffer, std::size_t size);
    unsigned getAnalysis();
    unsigned getMarket();
    void setAnalysis(unsigned mask);

    int notRealiseCylinders();
    int notRealiseSlopingBlocks();
    int realiseEmissionData();
    int isConcentrationOn();
    int isDovrelEnabled();
    // 1 when the boolean key is absent or false.
    int isSwitchOff(const char* key);
    // Values of the group "defaultValues"; out is written only when found.
    bool getDefaultInt(const char* key, int* out);
    bool getDefaultDouble(const char* key, double* out);

    // Rules by which the front end shapes its dialogs and type lists.
    int isConfiguredDialog(const char* dialog);
    int isDialogElementSuppressed(const char* element, const char* dialog);
    int hasChoiceRules(const char* dialog, const char* element);
    int isChoiceSuppressed(const char* dialog, const char* element, const char* choice);
    // 1 when a title was written to title.
    int getDialogTitle(const char* element, const char* dialog, std::string& title);
    int isObjectTypeAvailable(int code);
    int isAttributeTypeAvailable(int code);
    int isConcentrationCodeAvailable(int code);
    int isProductCodeAvailable(int code);
    int getProductIdA();
    int getProductIdB();
    int getProductIdC();

    // The tree read from "product.cfg"; the null item when none was read.
    COItem* getRoot() const { return root_.get(); }

    // Which of the switch states a rule asks for. Public only for the
    // tables of rules.
    enum class Condition { Always, Thermal, Ventilation, SwitchFalse, SwitchTrue, UnlessSwitchTrue };

private:
    struct ItemDeleter {
        void operator()(COItem* item) const;
    };

    void readName();
    bool readText(const char* key, std::string& text);
    // -1 absent, else 0 or 1.
    int readSwitch(const char* key);
    bool holds(Condition condition, const char* key);
    unsigned featureOf(const char* key, const char* first, unsigned firstBit, const char* second,
                       unsigned secondBit);

    std::unique_ptr<COItem, ItemDeleter> root_;
    std::string name_ = "Undefined";
    bool nameRead_ = false;
    int isCalvane_ = 0;
    int isBrisane_ = 0;
};

namespace qarcore {
namespace testing {
// Drops the process-wide configuration so that the next instance() reads
// the environment and "product.cfg" again.
void resetProductConfig();
}  // namespace testing
}  // namespace qarcore

#endif
