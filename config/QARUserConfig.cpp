#include "config/QARUserConfig.h"

#include "config/DataDirectory.h"
#include "config/EnvironmentSetup.h"
#include "config/ProductConfig.h"
#include "io/Messenger.h"
#include "io/SysFile.h"
#include "io/objectstream/COItem.h"
#include "io/objectstream/COIterator.h"
#include "io/objectstream/COWriter.h"
#include "core/qarserial.h"
#include "platform/FileSystem.h"
#include "platform/System.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <sstream>
#include <unistd.h>

namespace {

const char kRootName[] = "UserConfig";

std::unique_ptr<QARUserConfig>& slot() {
    static std::unique_ptr<QARUserConfig> config;
    return config;
}

// A name that comes from outside (the product name, the user name) becomes
// one path component. Anything that could name another folder is refused
// rather than cleaned: a cleaned name could meet another user's file.
bool isSafeComponent(const std::string& name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0' || c == ':')
            return false;
    return true;
}

void refuseName(const char* what, const std::string& name) {
    std::string text = std::string("user configuration not used: the ") + what + " \"" + name +
                       "\" cannot name a file";
    Messenger().message(4000, 1, 999, text.c_str());
}

// A path the file object cannot hold gives no location: cut, it would name
// another file. Said once, as the settings will not be kept.
bool fitsFileObject(const std::string& path) {
    if (path.size() <= SysFile::kMaxPathLength)
        return true;
    Messenger().message(4000, 1, 999,
                        ("user configuration not used: the path of its file is longer than 256 characters: " + path)
                            .c_str());
    return false;
}

bool isDirectory(const std::string& path) {
    if (path.empty() || path.size() > SysFile::kMaxPathLength)
        return false;
    SysFile file(path.c_str());
    return file.exists() && file.isDirectory();
}

bool isWritableDirectory(const std::string& path) {
    if (!isDirectory(path))
        return false;
    SysFile file(path.c_str());
    return file.isWritable();
}

// The C library's atoi without its undefined overflow.
int leadingInt(const std::string& text) {
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > 2147483647LL)
        return 2147483647;
    if (v < -2147483648LL)
        return -2147483647 - 1;
    return static_cast<int>(v);
}

// The home folder; a variable set to the empty text counts as unset, as
// it would otherwise put the user's folders below the current directory.
bool readHome(std::string& home) {
    for (const char* name : {"HOME", "USERPROFILE"})
        if (platform::getEnvironment(name, home) && !home.empty())
            return true;
    return false;
}

std::string numbered(const char* prefix, int i) { return prefix + std::to_string(i); }

struct WindowTitle {
    const char* title;
    const char* record;
};
constexpr WindowTitle kWindowTitles[] = {
    {"Project Manager", "ProjectManager"}, {"Drawing Board", "DrawingBoard"}, {"Visualization", "Visualization"},
    {"Tables", "Tables"},                  {"Profiles", "Profiles"},          {"CAD Bridge", "MCAD"},
};

}  // namespace

void QARUserConfig::ItemDeleter::operator()(COItem* item) const { deleteItem(item); }

QARUserConfig& QARUserConfig::instance() {
    if (!slot())
        slot().reset(new QARUserConfig());
    return *slot();
}

QARUserConfig::QARUserConfig() : root_(COItem::create(COItem::NullKind)) { load(); }

QARUserConfig::~QARUserConfig() = default;

// Reads the tree from path. When the file holds something that cannot be
// read, it is moved aside before anything is written over it, so that the
// settings the reader could not take are never lost.
bool QARUserConfig::readTree(const std::string& path, bool noteFailure) {
    COItem* tree = nullptr;
    bool read = COItem::read(tree, path.c_str(), COItem::TextForm);
    root_.reset(tree ? tree : COItem::create(COItem::NullKind));
    if (read)
        return true;
    if (noteFailure)
        Messenger().message(4000, 3, 1, nullptr);
    SysFile file(path.c_str());
    if (file.exists() && file.size() > 0) {
        std::string kept = path + ".bak";
        if (kept.size() > SysFile::kMaxPathLength || std::rename(path.c_str(), kept.c_str()) != 0) {
            // The damaged file stays as it is; nothing is written over it.
            Messenger().message(0, 1, 999, ("user configuration could not be read: " + path).c_str());
            root_.reset(COItem::create(COItem::NullKind));
            return false;
        }
        Messenger().message(0, 2, 999, ("unreadable user configuration kept as " + kept).c_str());
    }
    COItem* current = root_.get();
    COItem::write(current, path.c_str(), COItem::TextForm);
    return false;
}

void QARUserConfig::load() {
    path_.clear();
    std::string fileName = std::string(getUserName()) + std::to_string(static_cast<std::int32_t>(getUserId())) + ".cfg";
    bool safeFile = isSafeComponent(getUserName()) && isSafeComponent(fileName);
    if (!safeFile)
        refuseName("user name", getUserName());

    const std::string& folder = EnvironmentSetup::instance().getValue(EnvironmentSetup::QARPRODUCTCONFIG);
    std::string home;
    if (!safeFile) {
        // No location: nothing is read or written.
    } else if (!folder.empty() && isWritableDirectory(folder)) {
        std::string path = platform::joinPath(folder, fileName);
        if (fitsFileObject(path)) {
            path_ = path;
            readTree(path_, false);
        }
    } else if (readHome(home)) {
        std::string product;
        ProductConfig::instance().getProductName(product);
        if (!isSafeComponent(product)) {
            refuseName("product name", product);
        } else {
            std::string directory = platform::joinPath(home, "qarconfig");
            bool created = false;
            if (!isDirectory(directory))
                created = platform::makeDirectory(directory.c_str());
            directory = platform::joinPath(directory, product);
            if (!isDirectory(directory))
                created = platform::makeDirectory(directory.c_str());
            std::string path = platform::joinPath(directory, fileName);
            if (fitsFileObject(path)) {
                path_ = path;
                if (created)
                    Messenger().message(4000, 3, 3, directory.c_str());
                readTree(path_, true);
            }
        }
    }
    if (root_->isNull()) {
        root_.reset(COItem::create(COItem::CompositeKind));
        root_->setName(kRootName);
    }

    int stored = 0;
    if (readInt("GUI.MaxRecentFiles", stored)) {
        // A count outside what the list may keep would make the load walk
        // billions of keys; it is held to the list's range.
        if (stored < 0 || stored > kMaxRecentFilesLimit) {
            int held = stored < 0 ? 0 : kMaxRecentFilesLimit;
            Messenger().message(0, 2, 999,
                                ("GUI.MaxRecentFiles " + std::to_string(stored) + " read as " + std::to_string(held)).c_str());
            stored = held;
        }
        maxRecentFiles_ = stored;
    }
    recentFiles_.clear();
    for (int i = 0; i < maxRecentFiles_; ++i) {
        std::string file;
        if (!readString(numbered("GUI.RecentFile", i), file))
            continue;
        std::string directory;
        if (!readString(numbered("GUI.RecentSolutionDirectory", i), directory))
            directory.clear();
        recentFiles_.emplace_back(file, directory);
    }
}

bool QARUserConfig::save() {
    COItem* tree = root_.get();
    std::string reason;
    if (path_.empty()) {
        Messenger().message(4000, 1, 10, "user configuration");
        return false;
    }
    if (!COItem::isWritable(tree, COItem::TextForm, reason)) {
        Messenger().message(4000, 1, 7, reason.c_str());
        return false;
    }
    // A new file next to the old one, renamed over it once complete: a
    // reader or a second process never meets a half-written file.
    std::string temporary = path_ + "." + std::to_string(static_cast<long>(::getpid())) + ".tmp";
    if (temporary.size() > SysFile::kMaxPathLength) {
        Messenger().message(4000, 1, 10, "user configuration");
        return false;
    }
    if (!COItem::write(tree, temporary.c_str(), COItem::TextForm)) {
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
        std::remove(temporary.c_str());
        Messenger().message(4000, 1, 10, path_.c_str());
        return false;
    }
    return true;
}

// ------------------------------------------------------------ typed keys

bool QARUserConfig::readInt(const std::string& key, int& value) { return root_->getInt(value, key.c_str()); }
bool QARUserConfig::readBool(const std::string& key, int& value) { return root_->getBool(value, key.c_str()); }
bool QARUserConfig::readDouble(const std::string& key, double& value) {
    return root_->getDouble(value, key.c_str());
}
bool QARUserConfig::readString(const std::string& key, std::string& value) {
    return root_->getString(value, key.c_str());
}

// A name or value that the user's file cannot hold (too long, or a text the
// text form cannot carry) is refused where it enters, with a message: once
// in the tree it would make every later save of all the settings fail.
bool QARUserConfig::canStore(const std::string& text) {
    std::string reason;
    if (COAsciiWriter::canCarry(text, reason))
        return true;
    Messenger().message(4000, 1, 7, reason.c_str());
    return false;
}

bool QARUserConfig::ensureKey(const std::string& key) {
    for (std::size_t start = 0;;) {
        std::size_t dot = key.find('.', start);
        if (!canStore(key.substr(start, dot == std::string::npos ? std::string::npos : dot - start)))
            return false;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    if (!root_->exists(key.c_str()))
        root_->add(key.c_str());
    return true;
}

void QARUserConfig::setIntKey(const std::string& key, int value) {
    if (ensureKey(key))
        root_->setInt(value, key.c_str());
}

void QARUserConfig::setBoolKey(const std::string& key, int value) {
    if (ensureKey(key))
        root_->setBool(value, key.c_str());
}

void QARUserConfig::setDoubleKey(const std::string& key, double value) {
    if (ensureKey(key))
        root_->setDouble(value, key.c_str());
}

void QARUserConfig::setStringKey(const std::string& key, const std::string& value) {
    if (canStore(value) && ensureKey(key))
        root_->setString(value.c_str(), key.c_str());
}

void QARUserConfig::removeKey(const std::string& key) {
    CORecursiveIterator it(root_.get());
    COItem* item = root_->find(key.c_str(), it);
    if (item->isNull() || !item->getParent())
        return;
    item->getParent()->removeChild(item);
    deleteItem(item);
}

void QARUserConfig::getValue(const std::string& key, int& value, int defaultValue) {
    if (!readInt(key, value))
        value = defaultValue;
}

void QARUserConfig::getBoolValue(const std::string& key, int& value, int defaultValue) {
    if (!readBool(key, value))
        value = defaultValue;
}

void QARUserConfig::getValue(const std::string& key, double& value, double defaultValue) {
    if (!readDouble(key, value))
        value = defaultValue;
}

void QARUserConfig::getValue(const std::string& key, std::string& value, const std::string& defaultValue) {
    if (!readString(key, value))
        value = defaultValue;
}

// ------------------------------------------------------------ unit keys

int QARUserConfig::getUnitIndex(const char* unitClass) {
    if (!unitClass || !*unitClass)
        return 0;
    if (!root_->exists("Units")) {
        const std::string& folder = EnvironmentSetup::instance().getValue(EnvironmentSetup::QARPRODUCTCONFIG);
        if (folder.empty()) {
            Messenger().message(4000, 1, 3, "QARPRODUCTCONFIG");
        } else {
            std::string path = platform::joinPath(folder, "units.cfg");
            COItem* units = nullptr;
            bool read = path.size() <= SysFile::kMaxPathLength && COItem::read(units, path.c_str(), COItem::TextForm);
            // Only a whole "Units" group is taken: anything else would be
            // grafted again at every read, or would put a partly read group
            // into the user's file for good.
            if (read && units->isComposite() && units->getName() == "Units") {
                root_->addChild(units);
            } else {
                deleteItem(units);
                Messenger().message(0, 1, 7, "Unit config file");
            }
        }
    }
    int index = 0;
    if (!readInt(std::string("Units.") + unitClass, index))
        return 0;
    return index;
}

void QARUserConfig::setUnitIndex(const char* unitClass, int index) {
    // A class without a key has no place in the group.
    if (!unitClass || !*unitClass)
        return;
    setIntKey(std::string("Units.") + unitClass, index);
}

// ----------------------------------------------------- general preferences

int QARUserConfig::getDefaultNumberOfThreads() {
    const std::string& threads = EnvironmentSetup::instance().getValue(EnvironmentSetup::QAR_NUMBER_OF_THREADS);
    return threads.empty() ? 2 : leadingInt(threads);
}

void QARUserConfig::resolveDataDirectory(std::string& directory, int* result) {
    if (result)
        *result = 1;
    std::string stored;
    if (readString("Preferences.DataDirectory", stored)) {
        directory = stored;
        if (isDirectory(stored))
            return;
    }
    std::string userDir;
    if (!platform::getEnvironment("QARUSERDIR", userDir) || userDir.empty()) {
        Messenger().message(0, 1, 1, "Invalid QARUSERDIR defaulting to QARCENTRALDIR");
        int found = getCentralDataDirectory(directory);
        if (result)
            *result = found;
        return;
    }
    if (isDirectory(userDir)) {
        ensureTrailingSeparator(userDir);
        directory = userDir;
    }
}

Preferences QARUserConfig::readPreferences() {
    Preferences p;
    getValue("Preferences.CoordType", p.coordType, 0);
    getValue("Preferences.IterationFrequency", p.iterationFrequency, 100);
    getValue("Preferences.TimeStepFrequency", p.timeStepFrequency, 100);
    getBoolValue("Preferences.ViewStagger", p.viewStagger, 1);
    resolveDataDirectory(p.dataDirectory, nullptr);
    getBoolValue("Preferences.UseParallelSolver", p.useParallelSolver, 1);
    getValue("Preferences.NumberOfThreads", p.numberOfThreads, getDefaultNumberOfThreads());
    getBoolValue("Preferences.AnalysisGeom", p.analysisGeom, 0);
    getValue("Preferences.MaxZoomInCells", p.maxZoomInCells, 10000);
    getBoolValue("Preferences.SelectItemOnCreation", p.selectItemOnCreation, 0);
    getBoolValue("Preferences.SelectNeighbourItemOnDeletion", p.selectNeighbourItemOnDeletion, 0);
    return p;
}

void QARUserConfig::writePreferences(const Preferences& p) {
    setIntKey("Preferences.CoordType", p.coordType);
    setIntKey("Preferences.IterationFrequency", p.iterationFrequency);
    setIntKey("Preferences.TimeStepFrequency", p.timeStepFrequency);
    setBoolKey("Preferences.ViewStagger", p.viewStagger);
    setStringKey("Preferences.DataDirectory", p.dataDirectory);
    setBoolKey("Preferences.UseParallelSolver", p.useParallelSolver);
    setIntKey("Preferences.NumberOfThreads", p.numberOfThreads);
    setBoolKey("Preferences.AnalysisGeom", p.analysisGeom);
    setIntKey("Preferences.MaxZoomInCells", p.maxZoomInCells);
    setBoolKey("Preferences.SelectItemOnCreation", p.selectItemOnCreation);
    setBoolKey("Preferences.SelectNeighbourItemOnDeletion", p.selectNeighbourItemOnDeletion);
}

int QARUserConfig::getDataDirectory(std::string& directory) {
    int result = 1;
    resolveDataDirectory(directory, &result);
    return result;
}

void QARUserConfig::setDataDirectory(const std::string& directory) {
    setStringKey("Preferences.DataDirectory", directory);
}

int QARUserConfig::getAutoAWOpen() {
    int value = 0;
    getBoolValue("Preferences.AutoAWOpen", value, 0);
    return value;
}

void QARUserConfig::setAutoAWOpen(int value) { setBoolKey("Preferences.AutoAWOpen", value); }

// --------------------------------------------------------- window records

bool QARUserConfig::getWindowPosition(const std::string& window, int& x, int& y) {
    if (!readInt(window + ".Position.x", x)) {
        if (window == "ProjectManager") {
            x = 0;
        } else {
            // A window opened for the first time goes right of the project
            // manager.
            int left = 0, width = 0;
            bool hasLeft = readInt("ProjectManager.Position.x", left);
            bool hasWidth = readInt("ProjectManager.Size.x", width);
            x = hasLeft || hasWidth ? (hasLeft ? left : 0) + (hasWidth ? width : 0) : 314;
        }
    }
    if (!readInt(window + ".Position.y", y))
        y = 0;
    return true;
}

bool QARUserConfig::getWindowSize(const std::string& window, int& width, int& height) {
    bool haveWidth = readInt(window + ".Size.x", width);
    if (!haveWidth && window == "ProjectManager") {
        width = 300;
        haveWidth = true;
    }
    bool haveHeight = readInt(window + ".Size.y", height);
    return haveWidth && haveHeight;
}

void QARUserConfig::setWindowPosition(const std::string& window, int x, int y) {
    setIntKey(window + ".Position.x", x);
    setIntKey(window + ".Position.y", y);
}

void QARUserConfig::setWindowSize(const std::string& window, int width, int height) {
    setIntKey(window + ".Size.x", width);
    setIntKey(window + ".Size.y", height);
}

bool QARUserConfig::getWindowIconised(const std::string& window, int& iconised) {
    getBoolValue(window + ".Iconised", iconised, 0);
    return true;
}

void QARUserConfig::setWindowIconised(const std::string& window, int iconised) {
    setBoolKey(window + ".Iconised", iconised);
}

bool QARUserConfig::getWindowOpen(const std::string& window, int& open) {
    getBoolValue(window + ".Open", open, 0);
    return true;
}

void QARUserConfig::setWindowOpen(const std::string& window, int open) { setBoolKey(window + ".Open", open); }

// -------------------------------------------------- drawing-board records

void QARUserConfig::readColourKey(const std::string& key, Colour& colour, const Colour& defaultColour) {
    std::string text;
    if (!readString(key, text)) {
        colour = defaultColour;
        return;
    }
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    in >> colour;
}

void QARUserConfig::writeColourKey(const std::string& key, const Colour& colour) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << colour;
    setStringKey(key, out.str());
}

namespace {
// One integer or boolean key of a record, with its field and default.
template <class Record>
struct IntKey {
    const char* key;
    int Record::*field;
    int defaultValue;
    bool isBool;
};

template <class Record, std::size_t N>
void readKeys(QARUserConfig& config, const IntKey<Record> (&keys)[N], Record& record) {
    for (const IntKey<Record>& k : keys) {
        if (k.isBool)
            config.getBoolValue(k.key, record.*k.field, k.defaultValue);
        else
            config.getValue(k.key, record.*k.field, k.defaultValue);
    }
}

template <class Record, std::size_t N>
void writeKeys(QARUserConfig& config, const IntKey<Record> (&keys)[N], const Record& record) {
    for (const IntKey<Record>& k : keys) {
        if (k.isBool)
            config.setBoolKey(k.key, record.*k.field);
        else
            config.setIntKey(k.key, record.*k.field);
    }
}

// The keys after the snap size; the colours follow them.
constexpr IntKey<DBViewPreferences> kViewKeys[] = {
    {"DBPreferences.SnapUnit", &DBViewPreferences::snapUnit, 0, false},
    {"DBPreferences.DisplayInterval", &DBViewPreferences::displayInterval, 1, false},
    {"DBPreferences.DisplayMonitorPoints", &DBViewPreferences::displayMonitorPoints, 1, true},
    {"DBPreferences.DisplayRegions", &DBViewPreferences::displayRegions, 1, true},
    {"DBPreferences.DisplaySubdomains", &DBViewPreferences::displaySubdomains, 1, true},
    {"DBPreferences.DisplaySolutionDomain", &DBViewPreferences::displaySolutionDomain, 1, true},
    {"DBPreferences.DisplayWorkplanes", &DBViewPreferences::displayWorkplanes, 1, true},
    {"DBPreferences.DisplayFlowVectors", &DBViewPreferences::displayFlowVectors, 1, true},
    {"DBPreferences.DisplayLocalAxis", &DBViewPreferences::displayLocalAxis, 1, true},
    {"DBPreferences.DisplayGravityVector", &DBViewPreferences::displayGravityVector, 1, true},
    {"DBPreferences.DisplaySolarVector", &DBViewPreferences::displaySolarVector, 0, true},
    {"DBPreferences.EnableGradientBackground", &DBViewPreferences::enableGradientBackground, 1, true},
};

// The keys after the snap size. Three switches shared with the view record
// have other defaults here.
constexpr IntKey<DBGridPreferences> kGridKeys[] = {
    {"DBPreferences.SnapUnit", &DBGridPreferences::snapUnit, 0, false},
    {"DBPreferences.DisplayAxesOnObjects", &DBGridPreferences::displayAxesOnObjects, 1, true},
    {"DBPreferences.AxesOnAllObjects", &DBGridPreferences::axesOnAllObjects, 0, true},
    {"DBPreferences.DisplayAxes", &DBGridPreferences::displayAxes, 1, true},
    {"DBPreferences.DisplayMonitorPoints", &DBGridPreferences::displayMonitorPoints, 1, true},
    {"DBPreferences.displayCutoutsAndSystem", &DBGridPreferences::displayCutoutsAndSystem, 1, true},
    {"DBPreferences.DisplaySubdomains", &DBGridPreferences::displaySubdomains, 0, true},
    {"DBPreferences.DisplayRegions", &DBGridPreferences::displayRegions, 1, true},
    {"DBPreferences.DisplayGravityVector", &DBGridPreferences::displayGravityVector, 0, true},
    {"DBPreferences.DisplayFlowVectors", &DBGridPreferences::displayFlowVectors, 0, true},
    {"DBPreferences.DisplaySolarVector", &DBGridPreferences::displaySolarVector, 0, true},
    {"DBPreferences.DisplayExternalGroundPlane", &DBGridPreferences::displayExternalGroundPlane, 0, true},
    {"DBPreferences.DisplayPlaneWave", &DBGridPreferences::displayPlaneWave, 0, true},
    {"DBPreferences.SnapType", &DBGridPreferences::snapType, 0, false},
    {"DBPreferences.GridType", &DBGridPreferences::gridType, 2, false},
};

constexpr IntKey<CCPreferences> kCCKeys[] = {
    {"CCPreferences.SolverAtATime", &CCPreferences::solverAtATime, -1, false},
    {"CCPreferences.UseParallelSolver", &CCPreferences::useParallelSolver, 1, true},
    {"CCPreferences.NoOfProcessors", &CCPreferences::noOfProcessors, 2, false},
    {"CCPreferences.NoOfOPVarSigFigures", &CCPreferences::noOfOPVarSigFigures, 7, false},
};

const char kSnapSize[] = "DBPreferences.SnapSize";
const char kTopColour[] = "DBPreferences.TopBackgroundColor";
const char kBottomColour[] = "DBPreferences.BottomBackgroundColor";
}  // namespace

DBViewPreferences QARUserConfig::readDBViewPreferences() {
    DBViewPreferences p;
    getValue(kSnapSize, p.snapSize, 0.02);
    readKeys(*this, kViewKeys, p);
    readColourKey(kTopColour, p.topBackgroundColor, Colour(0.84, 0.84, 0.84));
    readColourKey(kBottomColour, p.bottomBackgroundColor, Colour(1.0, 1.0, 1.0));
    return p;
}

void QARUserConfig::writeDBViewPreferences(const DBViewPreferences& p) {
    setDoubleKey(kSnapSize, p.snapSize);
    writeKeys(*this, kViewKeys, p);
    writeColourKey(kTopColour, p.topBackgroundColor);
    writeColourKey(kBottomColour, p.bottomBackgroundColor);
}

DBGridPreferences QARUserConfig::readDBGridPreferences() {
    DBGridPreferences p;
    getValue(kSnapSize, p.snapSize, 0.02);
    readKeys(*this, kGridKeys, p);
    return p;
}

void QARUserConfig::writeDBGridPreferences(const DBGridPreferences& p) {
    setDoubleKey(kSnapSize, p.snapSize);
    writeKeys(*this, kGridKeys, p);
}

// ------------------------------------------------ summary and CC records

SummaryPreferences QARUserConfig::readSummaryPreferences(const std::map<std::string, bool>& defaults) {
    SummaryPreferences p;
    for (const auto& [name, on] : defaults) {
        int value = 0;
        getBoolValue("SummaryPreferences." + name, value, on ? 1 : 0);
        p.switches[name] = value;
    }
    p.dekeypointingTolerance = getDekeypointingTolerance();
    return p;
}

void QARUserConfig::writeSummaryPreferences(const SummaryPreferences& p) {
    for (const auto& [name, on] : p.switches)
        setBoolKey("SummaryPreferences." + name, on);
    setDoubleKey("SummaryPreferences.DekeypointingTolerance", p.dekeypointingTolerance);
}

double QARUserConfig::getDekeypointingTolerance() {
    double value = 0.1;
    getValue("SummaryPreferences.DekeypointingTolerance", value, 0.1);
    return value;
}

void QARUserConfig::getCCPreferences(CCPreferences& p) { readKeys(*this, kCCKeys, p); }

void QARUserConfig::setCCPreferences(const CCPreferences& p) { writeKeys(*this, kCCKeys, p); }

// ------------------------------------------- directories and other keys

namespace {
struct DirectoryKey {
    const char* key;
    std::string DirectoryPreferences::*field;
};
const DirectoryKey kDirectoryKeys[] = {
    {"Preferences.CsvDirectory", &DirectoryPreferences::csvDirectory},
    {"Preferences.PowerMapDirectory", &DirectoryPreferences::powerMapDirectory},
    {"Preferences.LibraryDirectory", &DirectoryPreferences::libraryDirectory},
    {"Preferences.ProjectDirectory", &DirectoryPreferences::projectDirectory},
    {"Preferences.RunScriptDirectory", &DirectoryPreferences::runScriptDirectory},
};
}  // namespace

DirectoryPreferences QARUserConfig::getDirectoryPreferences() {
    DirectoryPreferences p;
    for (const DirectoryKey& d : kDirectoryKeys)
        getValue(d.key, p.*d.field, std::string());
    return p;
}

void QARUserConfig::setDirectoryPreferences(const DirectoryPreferences& p) {
    // An empty field never clears a folder the user chose before.
    for (const DirectoryKey& d : kDirectoryKeys)
        if (!(p.*d.field).empty())
            setStringKey(d.key, p.*d.field);
}

int QARUserConfig::getDirectory(const std::string& name, std::string& directory) {
    if (readString("Directories." + name, directory))
        return 1;
    std::string current;
    if (!platform::currentDirectory(current))
        return 0;
    directory = current;
    return 1;
}

void QARUserConfig::setDirectory(const std::string& name, const std::string& directory) {
    setStringKey("Directories." + name, directory);
}

void QARUserConfig::getTemplate(std::string& category, std::string& name) {
    getValue("Preferences.TemplateCategory", category, std::string());
    getValue("Preferences.TemplateName", name, std::string());
}

void QARUserConfig::setTemplate(const std::string& category, const std::string& name) {
    setStringKey("Preferences.TemplateCategory", category);
    setStringKey("Preferences.TemplateName", name);
}

void QARUserConfig::getProjectFilter(ProjectFilter& filter) {
    int useUserName = 0;
    if (readBool("ProjectFilter.useUserName", useUserName) && useUserName)
        readString("ProjectFilter.userName", filter.userName);
}

void QARUserConfig::setProjectFilter(const ProjectFilter& filter) {
    if (filter.userName.empty()) {
        // The last name stays stored for when the filter is used again.
        setBoolKey("ProjectFilter.useUserName", 0);
        return;
    }
    setBoolKey("ProjectFilter.useUserName", 1);
    setStringKey("ProjectFilter.userName", filter.userName);
}

int QARUserConfig::getPaletteState(const std::string& palette) {
    int state = 1;
    getValue(palette + ".PaletteState", state, 1);
    return state;
}

void QARUserConfig::setPaletteState(const std::string& palette, int state) {
    setIntKey(palette + ".PaletteState", state);
}

int QARUserConfig::getShowWelcome() {
    int value = 1;
    getBoolValue("Movara.showWelcome", value, 1);
    return value;
}

void QARUserConfig::setShowWelcome(int value) { setBoolKey("Movara.showWelcome", value); }

const char* QARUserConfig::getWindowRecordName(const char* title) {
    if (!title)
        return nullptr;
    for (const WindowTitle& row : kWindowTitles)
        if (std::strstr(row.title, title))
            return row.record;
    return nullptr;
}

bool QARUserConfig::reset() {
    root_.reset(COItem::create(COItem::CompositeKind));
    root_->setName(kRootName);
    return save();
}

// ----------------------------------------------------------- recent files

void QARUserConfig::addRecentFile(std::string file, std::string solutionDirectory) {
    // An entry the file cannot hold is not listed: its position's keys
    // would keep an older entry's texts.
    if (!canStore(file) || !canStore(solutionDirectory))
        return;
    for (auto it = recentFiles_.begin(); it != recentFiles_.end(); ++it) {
        if (it->first == file && it->second == solutionDirectory) {
            recentFiles_.erase(it);
            break;
        }
    }
    recentFiles_.emplace_front(std::move(file), std::move(solutionDirectory));
    while (static_cast<long long>(recentFiles_.size()) > maxRecentFiles_ && !recentFiles_.empty())
        recentFiles_.pop_back();
    int i = 0;
    for (const auto& [project, directory] : recentFiles_) {
        setStringKey(numbered("GUI.RecentFile", i), project);
        if (!directory.empty())
            setStringKey(numbered("GUI.RecentSolutionDirectory", i), directory);
        else
            removeKey(numbered("GUI.RecentSolutionDirectory", i));
        ++i;
    }
    save();
}

void QARUserConfig::getRecentFiles(std::deque<std::pair<std::string, std::string>>& files) const {
    files = recentFiles_;
}

void QARUserConfig::getRecentFileNames(std::deque<std::string>& names) const {
    for (const auto& entry : recentFiles_)
        names.push_back(entry.first);
}

void QARUserConfig::setMaxRecentFiles(int count) {
    // Negative counts are refused like counts above the limit: a negative
    // count would keep the whole list yet read none of it back.
    if (count > kMaxRecentFilesLimit || count < 0)
        return;
    maxRecentFiles_ = count;
    while (static_cast<int>(recentFiles_.size()) > count)
        recentFiles_.pop_back();
    setIntKey("GUI.MaxRecentFiles", count);
}

namespace qarcore {
namespace testing {
void resetUserConfig() { slot().reset(); }
}  // namespace testing
}  // namespace qarcore
