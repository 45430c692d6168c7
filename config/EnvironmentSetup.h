#ifndef QARCORE_CONFIG_ENVIRONMENTSETUP_H
#define QARCORE_CONFIG_ENVIRONMENTSETUP_H

#include <iosfwd>
#include <map>
#include <string>

// One environment variable that the product family manages.
struct ManagedVariable {
    ManagedVariable() = default;
    // Takes the value from the process environment (empty when unset).
    explicit ManagedVariable(const std::string& variableName);

    std::string name;
    std::string value;
    std::string alternative;
    std::string defaultValue;
    // Which text getSelectedValue answers: 0 value, 1 alternative, 2 default.
    int source = 0;
};

// The table of managed environment variables with their defaults. Values
// are captured from the environment once, when the table is filled; later
// changes are seen only when made through setValue.
class EnvironmentSetup {
public:
    // Numbers of the managed variables.
    enum Variable {
        QARCONVERT = 0,
        QARCORE_SRC = 1,
        QAR_CPU_GENERIC = 2,
        QAR_DEFINITION_FILE = 3,
        QAR_IDF_CONFIG_FILE = 4,
        QARPRODUCTCONFIG = 5,
        QAR_NUMBER_OF_THREADS = 6,
        QAR_RUN64BITSOLVER = 7,
        VELMARMA_PLUGINS = 8,
        QAR_FORCERUNPARASOLVER = 9
    };

    static EnvironmentSetup& instance();

    EnvironmentSetup();
    ~EnvironmentSetup();
    EnvironmentSetup(const EnvironmentSetup&) = delete;
    EnvironmentSetup& operator=(const EnvironmentSetup&) = delete;

    void initialise();
    void readRoot();
    void readProductDirectory();
    void registerVariables();
    void addVariable(int number, const std::string& name, const std::string& defaultValue);
    static std::string readEnvironment(const std::string& name);
    std::string defaultProductConfig() const;
    std::string defaultPlugins() const;
    static std::string defaultEmpty();

    // The environment's value when not empty, else the default.
    const std::string& getValue(int number) const;
    const ManagedVariable& getVariable(int number) const;
    // The environment's value alone, without the default.
    const std::string& getEnvironmentValue(int number) const;
    const std::string& getSelectedValue(int number) const;
    // Stores the value and sets it in the process environment (an empty
    // value removes the variable there, so it reads as unset).
    void setValue(int number, const std::string& value);

    void dump(std::ostream& out) const;
    std::string toString() const;

private:
    const ManagedVariable& entry(int number) const;

    bool initialised_ = false;
    std::string root_;
    std::string productDir_;
    std::map<int, ManagedVariable> variables_;
};

namespace qarcore {
namespace testing {
// Drops the process-wide table so that the next instance() reads the
// environment again.
void resetEnvironmentSetup();
}  // namespace testing
}  // namespace qarcore

#endif
