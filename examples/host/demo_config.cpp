/*
 * Writes configuration trees to disk and reads them back, in a binary form, a text form and
 * through the user's configuration object. The first two steps share one temporary folder, which
 * the first of them to run creates. The product step writes its file and points an environment
 * variable at the folder before it asks for the configuration, while the user step changes a
 * preference and a unit, saves, and then reads the stored file on its own. Trees made or read here
 * are released with deleteItem.
 */
#include "DemoStep.h"

#include "config/EnvironmentSetup.h"
#include "config/ProductConfig.h"
#include "config/QARUserConfig.h"
#include "config/UnitsSettings.h"
#include "io/objectstream/COItem.h"
#include "platform/ProductInterface.h"
#include "platform/System.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <cstdlib>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

// The product folder of the walk-through (product.cfg, the user's file),
// removed when the host ends.
struct Folder {
    // mkdtemp replaces the X characters in the array itself, so the pattern has to be a writable
    // local and not a string literal. It returns null on failure, which is kept as an empty path
    // for the steps to test.
    Folder() {
        char pattern[] = "/tmp/qarhost-config-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        path = made ? made : "";
    }
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do. An empty path means that no folder was made, so there is nothing to remove.
    ~Folder() {
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

// The local static is built at the first call and destroyed at normal program exit, so later steps
// find the same folder.
Folder& scratch() {
    static Folder folder;
    return folder;
}

}  // namespace

static DemoStep configStep(30, "Product configuration from product.cfg", [] {
    Folder& folder = scratch();
    if (folder.path.empty())
        return 1;
    // The installer's product.cfg, in the binary form.
    COItem* product = COItem::create(COItem::CompositeKind);
    product->setName("ProductConfig");
    // Each key is added to the tree before a value is set under it; the dots in a key separate the
    // levels.
    for (const char* key : {"name", "productVersion", "analysis", "market", "defaultValues.ambientTemperature"})
        product->add(key);
    product->setString("Calvane", "name");
    product->setString("2026.1", "productVersion");
    product->setString("Thermal", "analysis");
    product->setString("Electronics", "market");
    product->setDouble(20.0, "defaultValues.ambientTemperature");
    bool written = COItem::write(product, (folder.path + "/product.cfg").c_str(), COItem::BinaryForm);
    // Released before the result is tested, so the tree is freed on the failure path too.
    deleteItem(product);
    if (!written)
        return 1;

    // The variable carries the folder, not the file name, and is set before this step first asks
    // for the ProductConfig instance.
    platform::setEnvironment("QARPRODUCTCONFIG", folder.path.c_str());
    EnvironmentSetup::instance().dump(std::cout);
    ProductConfig& config = ProductConfig::instance();
    std::string name, version;
    config.getProductName(name);
    config.getProductVersion(version);
    double ambient = 0;
    config.getDefaultDouble("ambientTemperature", &ambient);
    // The features number is the bitwise union of the analysis and market values.
    std::printf("  product %s %s, features %u, ambient %.1f, thermal product: %s\n", name.c_str(),
                version.c_str(), config.getAnalysis() | config.getMarket(), ambient,
                productInterface::isProductCalvane() ? "yes" : "no");
    std::printf("  heat sinks offered: %d, square diffusers offered: %d\n", config.isObjectTypeAvailable(23),
                config.isObjectTypeAvailable(31));
    return 0;
});

static DemoStep streamStep(31, "A settings tree in the text form", [] {
    Folder& folder = scratch();
    if (folder.path.empty())
        return 1;
    COItem* tree = COItem::create(COItem::CompositeKind);
    tree->setName("UserConfig");
    tree->add("Preferences.IterationFrequency");
    tree->add("Preferences.DataDirectory");
    tree->setInt(100, "Preferences.IterationFrequency");
    tree->setString("", "Preferences.DataDirectory");
    std::string path = folder.path + "/settings.cfg";
    bool ok = COItem::write(tree, path.c_str(), COItem::TextForm);
    deleteItem(tree);
    COItem* back = nullptr;
    ok = ok && COItem::read(back, path.c_str(), COItem::TextForm);
    int frequency = 0;
    back->getInt(frequency, "Preferences.IterationFrequency");
    std::printf("  read back: IterationFrequency %d\n", frequency);
    deleteItem(back);
    // A damaged copy fails to read and says why.
    if (std::FILE* f = std::fopen(path.c_str(), "w")) {
        // The opening brace is never closed, which makes the text an incomplete composite.
        std::fputs("Composite UserConfig\n{\n  Attribute A\n", f);
        std::fclose(f);
    }
    COItem* damaged = nullptr;
    std::printf("  damaged file read: %s\n", COItem::read(damaged, path.c_str(), COItem::TextForm) ? "ok" : "failed");
    deleteItem(damaged);
    // Only the round trip of the intact tree decides the result; the damaged read is just printed.
    return ok ? 0 : 1;
});

static DemoStep userStep(32, "A preference and a display unit in the user's file", [] {
    // The user's file goes to the product folder, which is writable.
    QARUserConfig& config = QARUserConfig::instance();
    std::printf("  user file: %s\n", config.getPath().c_str());
    // The whole set is read, one field changed and the set written back, so the other preferences
    // keep their values.
    Preferences preferences = config.readPreferences();
    preferences.iterationFrequency = 250;
    config.writePreferences(preferences);
    UnitsSettings units;
    units.setUnitIndex(0, 2);  // lengths in the class's third unit
    // Both changes are made before this call, since the check below looks for them in the saved
    // file.
    bool saved = config.save();

    // What the next session will read.
    COItem* stored = nullptr;
    // Reads the file itself and not the configuration object in memory, so the printed numbers are
    // those that reached the disk.
    bool read = COItem::read(stored, config.getPath().c_str(), COItem::TextForm);
    int frequency = 0, length = 0;
    stored->getInt(frequency, "Preferences.IterationFrequency");
    stored->getInt(length, "Units.LENGTH");
    deleteItem(stored);
    std::printf("  saved: %s; in the file: IterationFrequency %d, LENGTH unit %d\n", saved ? "yes" : "no",
                frequency, length);
    return saved && read ? 0 : 1;
});
