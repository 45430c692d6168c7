#include "DemoStep.h"

#include "config/EnvironmentSetup.h"
#include "config/ProductConfig.h"
#include "io/objectstream/COItem.h"
#include "platform/ProductInterface.h"
#include "platform/System.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

// A scratch folder for the step's files, removed afterwards.
struct Folder {
    Folder() {
        char pattern[] = "/tmp/qarhost-config-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        path = made ? made : "";
    }
    ~Folder() {
        std::remove((path + "/product.cfg").c_str());
        std::remove((path + "/settings.cfg").c_str());
        ::rmdir(path.c_str());
    }
    std::string path;
};

}  // namespace

static DemoStep configStep(30, "Product configuration from product.cfg", [] {
    Folder folder;
    if (folder.path.empty())
        return 1;
    // The installer's product.cfg, in the binary form.
    COItem* product = COItem::create(COItem::CompositeKind);
    product->setName("ProductConfig");
    for (const char* key : {"name", "productVersion", "analysis", "market", "defaultValues.ambientTemperature"})
        product->add(key);
    product->setString("Calvane", "name");
    product->setString("2026.1", "productVersion");
    product->setString("Thermal", "analysis");
    product->setString("Electronics", "market");
    product->setDouble(20.0, "defaultValues.ambientTemperature");
    bool written = COItem::write(product, (folder.path + "/product.cfg").c_str(), COItem::BinaryForm);
    deleteItem(product);
    if (!written)
        return 1;

    platform::setEnvironment("QARPRODUCTCONFIG", folder.path.c_str());
    EnvironmentSetup::instance().dump(std::cout);
    ProductConfig& config = ProductConfig::instance();
    std::string name, version;
    config.getProductName(name);
    config.getProductVersion(version);
    double ambient = 0;
    config.getDefaultDouble("ambientTemperature", &ambient);
    std::printf("  product %s %s, features %u, ambient %.1f, thermal product: %s\n", name.c_str(),
                version.c_str(), config.getAnalysis() | config.getMarket(), ambient,
                productInterface::isProductCalvane() ? "yes" : "no");
    std::printf("  heat sinks offered: %d, square diffusers offered: %d\n", config.isObjectTypeAvailable(23),
                config.isObjectTypeAvailable(31));
    return 0;
});

static DemoStep streamStep(31, "A settings tree in the text form", [] {
    Folder folder;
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
        std::fputs("Composite UserConfig\n{\n  Attribute A\n", f);
        std::fclose(f);
    }
    COItem* damaged = nullptr;
    std::printf("  damaged file read: %s\n", COItem::read(damaged, path.c_str(), COItem::TextForm) ? "ok" : "failed");
    deleteItem(damaged);
    return ok ? 0 : 1;
});
