#include "config/EnvironmentSetup.h"

#include "io/Messenger.h"
#include "platform/FileSystem.h"
#include "platform/System.h"

#include <iomanip>
#include <memory>
#include <ostream>
#include <sstream>

namespace {

enum class DefaultKind { Empty, ProductConfig, Plugins };

struct VariableRow {
    int number;
    const char* name;
    DefaultKind defaultKind;
};

constexpr VariableRow kVariables[] = {
    {EnvironmentSetup::QARCONVERT, "QARCONVERT", DefaultKind::Empty},
    {EnvironmentSetup::QARCORE_SRC, "QARCORE_SRC", DefaultKind::Empty},
    {EnvironmentSetup::QAR_CPU_GENERIC, "QAR_CPU_GENERIC", DefaultKind::Empty},
    {EnvironmentSetup::QAR_DEFINITION_FILE, "QAR_DEFINITION_FILE", DefaultKind::Empty},
    {EnvironmentSetup::QAR_IDF_CONFIG_FILE, "QAR_IDF_CONFIG_FILE", DefaultKind::Empty},
    {EnvironmentSetup::QARPRODUCTCONFIG, "QARPRODUCTCONFIG", DefaultKind::ProductConfig},
    {EnvironmentSetup::QAR_NUMBER_OF_THREADS, "QAR_NUMBER_OF_THREADS", DefaultKind::Empty},
    {EnvironmentSetup::QAR_RUN64BITSOLVER, "QAR_RUN64BITSOLVER", DefaultKind::Empty},
    {EnvironmentSetup::VELMARMA_PLUGINS, "VELMARMA_PLUGINS", DefaultKind::Plugins},
    {EnvironmentSetup::QAR_FORCERUNPARASOLVER, "QAR_FORCERUNPARASOLVER", DefaultKind::Empty},
};

// Stands in for any number the table does not hold.
const ManagedVariable& nullVariable() {
    static const ManagedVariable variable("NULL");
    return variable;
}

std::unique_ptr<EnvironmentSetup>& slot() {
    static std::unique_ptr<EnvironmentSetup> setup;
    return setup;
}

// Joins path parts with the platform separator.
std::string joinParts(std::initializer_list<const char*> parts) {
    std::string path;
    for (const char* part : parts)
        path = path.empty() ? std::string(part) : platform::joinPath(path, part);
    return path;
}

}  // namespace

ManagedVariable::ManagedVariable(const std::string& variableName)
    : name(variableName), value(EnvironmentSetup::readEnvironment(variableName)) {}

EnvironmentSetup& EnvironmentSetup::instance() {
    // A constructor left by an exception leaves the slot empty, so the
    // next call starts afresh.
    if (!slot())
        slot().reset(new EnvironmentSetup());
    return *slot();
}

EnvironmentSetup::EnvironmentSetup() { initialise(); }

EnvironmentSetup::~EnvironmentSetup() = default;

void EnvironmentSetup::initialise() {
    if (initialised_)
        return;
    initialised_ = true;
    readRoot();
    readProductDirectory();
    registerVariables();
}

void EnvironmentSetup::readRoot() {
    std::string value = readEnvironment("QAR_ROOT");
    if (!value.empty())
        root_ = value;
}

void EnvironmentSetup::readProductDirectory() {
    std::string value = readEnvironment("QARPRODUCTDIR");
    if (!value.empty())
        productDir_ = value;
}

void EnvironmentSetup::registerVariables() {
    for (const VariableRow& row : kVariables) {
        switch (row.defaultKind) {
        case DefaultKind::Empty:
            addVariable(row.number, row.name, defaultEmpty());
            break;
        case DefaultKind::ProductConfig:
            addVariable(row.number, row.name, defaultProductConfig());
            break;
        case DefaultKind::Plugins:
            addVariable(row.number, row.name, defaultPlugins());
            break;
        }
    }
}

void EnvironmentSetup::addVariable(int number, const std::string& name, const std::string& defaultValue) {
    ManagedVariable variable(name);
    variable.defaultValue = defaultValue;
    variables_[number] = std::move(variable);
}

std::string EnvironmentSetup::readEnvironment(const std::string& name) {
    std::string value;
    if (!platform::getEnvironment(name.c_str(), value))
        return std::string();
    return value;
}

std::string EnvironmentSetup::defaultProductConfig() const {
    if (root_.empty())
        return std::string();
    return joinParts({root_.c_str(), "calvane", "config"});
}

std::string EnvironmentSetup::defaultPlugins() const {
    if (productDir_.empty())
        return std::string();
    return joinParts({productDir_.c_str(), "lib", "calvane", "PlugIns"});
}

std::string EnvironmentSetup::defaultEmpty() { return std::string(); }

const ManagedVariable& EnvironmentSetup::entry(int number) const {
    auto it = variables_.find(number);
    return it == variables_.end() ? nullVariable() : it->second;
}

const std::string& EnvironmentSetup::getValue(int number) const {
    const ManagedVariable& variable = entry(number);
    return variable.value.empty() ? variable.defaultValue : variable.value;
}

const ManagedVariable& EnvironmentSetup::getVariable(int number) const { return entry(number); }

const std::string& EnvironmentSetup::getEnvironmentValue(int number) const { return entry(number).value; }

const std::string& EnvironmentSetup::getSelectedValue(int number) const {
    const ManagedVariable& variable = entry(number);
    switch (variable.source) {
    case 0:
        return variable.value;
    case 1:
        return variable.alternative;
    case 2:
        return variable.defaultValue;
    default:
        return nullVariable().defaultValue;
    }
}

void EnvironmentSetup::setValue(int number, const std::string& value) {
    auto it = variables_.find(number);
    if (it == variables_.end())
        return;
    // The environment holds C strings: a zero byte would silently cut the
    // value there, so such a value is refused as a whole.
    if (value.find('\0') != std::string::npos) {
        Messenger().message(0, 1, 999, ("environment value for " + it->second.name + " holds a zero byte").c_str());
        return;
    }
    it->second.value = value;
    // Passed to the environment as name and value, never joined into a
    // buffer, so a value of any length is kept whole.
    if (value.empty())
        platform::unsetEnvironment(it->second.name.c_str());
    else
        platform::setEnvironment(it->second.name.c_str(), value.c_str());
}

void EnvironmentSetup::dump(std::ostream& out) const {
    out << "========== Environment ==========" << '\n';
    out << "The following environment variables are managed by EnvironmentSetup : " << '\n';
    out << std::left;
    for (const auto& [number, variable] : variables_) {
        (void)number;
        out << std::setw(24) << variable.name << " == ";
        if (!variable.value.empty())
            out << variable.value;
        else if (!variable.defaultValue.empty())
            out << "Defaulted to " << variable.defaultValue;
        out << '\n';
    }
    out << "=================================" << '\n';
}

std::string EnvironmentSetup::toString() const {
    std::ostringstream out;
    dump(out);
    return out.str();
}

namespace qarcore {
namespace testing {
void resetEnvironmentSetup() { slot().reset(); }
}  // namespace testing
}  // namespace qarcore
