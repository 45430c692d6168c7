#ifndef QARCORE_CONFIG_QARUSERCONFIG_H
#define QARCORE_CONFIG_QARUSERCONFIG_H

#include "core/Colour.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>

class COItem;

// The "Preferences" group as one record.
struct Preferences {
    int coordType = 0;
    int iterationFrequency = 100;
    int timeStepFrequency = 100;
    int viewStagger = 1;
    std::string dataDirectory;
    int useParallelSolver = 1;
    int numberOfThreads = 2;
    int analysisGeom = 0;
    int maxZoomInCells = 10000;
    int selectItemOnCreation = 0;
    int selectNeighbourItemOnDeletion = 0;
};

// The drawing board's display switches, as the project reads them.
struct DBViewPreferences {
    int snapUnit = 0;
    double snapSize = 0.02;
    int displayInterval = 1;
    int displayMonitorPoints = 1;
    int displayRegions = 1;
    int displaySubdomains = 1;
    int displaySolutionDomain = 1;
    int displayWorkplanes = 1;
    int displayFlowVectors = 1;
    int displayLocalAxis = 1;
    int displayGravityVector = 1;
    int displaySolarVector = 0;
    int enableGradientBackground = 1;
    Colour topBackgroundColor;
    Colour bottomBackgroundColor;
};

// The drawing board's grid and axes switches.
struct DBGridPreferences {
    double snapSize = 0.02;
    int snapUnit = 0;
    int displayAxesOnObjects = 1;
    int axesOnAllObjects = 0;
    int displayAxes = 1;
    int displayMonitorPoints = 1;
    int displayCutoutsAndSystem = 1;
    int displaySubdomains = 0;
    int displayRegions = 1;
    int displayGravityVector = 0;
    int displayFlowVectors = 0;
    int displaySolarVector = 0;
    int displayExternalGroundPlane = 0;
    int displayPlaneWave = 0;
    int snapType = 0;
    int gridType = 2;
};

struct SummaryPreferences {
    // One switch per summary item, 1 on and 0 off, ordered by name.
    std::map<std::string, int> switches;
    // Kept for the front end; the user configuration does not touch it.
    std::uint64_t reserved = 0;
    double dekeypointingTolerance = 0.1;
};

struct CCPreferences {
    int solverAtATime = -1;
    int useParallelSolver = 1;
    int noOfProcessors = 2;
    int noOfOPVarSigFigures = 7;
};

struct DirectoryPreferences {
    std::string csvDirectory;
    std::string powerMapDirectory;
    std::string libraryDirectory;
    std::string projectDirectory;
    std::string runScriptDirectory;
};

// The part of the front end's project filter that the user configuration
// keeps: the user name to filter by.
struct ProjectFilter {
    std::string userName;
};

// The user's configuration file: one object-stream tree with the front
// end's preferences, read once on first use and written back on request.
class QARUserConfig {
public:
    // The most entries the recent-file list may be set to keep.
    static constexpr int kMaxRecentFilesLimit = 20;

    static QARUserConfig& instance();

    QARUserConfig();
    virtual ~QARUserConfig();
    QARUserConfig(const QARUserConfig&) = delete;
    QARUserConfig& operator=(const QARUserConfig&) = delete;

    void load();
    // Writes the whole tree. The file is replaced in one step (a new file is
    // written next to it and renamed over it), so a failed or interrupted
    // save leaves the previous file whole.
    bool save();

    // The file's full path; empty when no location was found.
    const std::string& getPath() const { return path_; }
    COItem* getRoot() const { return root_.get(); }

    int getUnitIndex(const char* unitClass);
    void setUnitIndex(const char* unitClass, int index);

    // Keys and values that the user's file cannot hold (over 255
    // characters, or texts its text form cannot carry) are refused with a
    // message and change nothing.
    void setIntKey(const std::string& key, int value);
    void setBoolKey(const std::string& key, int value);
    void setDoubleKey(const std::string& key, double value);
    void setStringKey(const std::string& key, const std::string& value);

    // Typed reads; a missing key gives the default.
    void getValue(const std::string& key, int& value, int defaultValue);
    void getBoolValue(const std::string& key, int& value, int defaultValue);
    void getValue(const std::string& key, double& value, double defaultValue);
    void getValue(const std::string& key, std::string& value, const std::string& defaultValue);

    Preferences readPreferences();
    void writePreferences(const Preferences& preferences);
    // 1 with the data directory in directory; on the branch that falls back
    // to the central data directory, that service's result.
    int getDataDirectory(std::string& directory);
    void setDataDirectory(const std::string& directory);
    int getAutoAWOpen();
    void setAutoAWOpen(int value);

    bool getWindowPosition(const std::string& window, int& x, int& y);
    bool getWindowSize(const std::string& window, int& width, int& height);
    void setWindowPosition(const std::string& window, int x, int y);
    void setWindowSize(const std::string& window, int width, int height);
    bool getWindowIconised(const std::string& window, int& iconised);
    void setWindowIconised(const std::string& window, int iconised);
    bool getWindowOpen(const std::string& window, int& open);
    void setWindowOpen(const std::string& window, int open);

    DBViewPreferences readDBViewPreferences();
    void writeDBViewPreferences(const DBViewPreferences& preferences);
    DBGridPreferences readDBGridPreferences();
    void writeDBGridPreferences(const DBGridPreferences& preferences);
    void readColourKey(const std::string& key, Colour& colour, const Colour& defaultColour);
    void writeColourKey(const std::string& key, const Colour& colour);

    SummaryPreferences readSummaryPreferences(const std::map<std::string, bool>& defaults);
    void writeSummaryPreferences(const SummaryPreferences& preferences);
    double getDekeypointingTolerance();
    void getCCPreferences(CCPreferences& preferences);
    void setCCPreferences(const CCPreferences& preferences);

    DirectoryPreferences getDirectoryPreferences();
    void setDirectoryPreferences(const DirectoryPreferences& preferences);
    int getDirectory(const std::string& name, std::string& directory);
    void setDirectory(const std::string& name, const std::string& directory);
    void getTemplate(std::string& category, std::string& name);
    void setTemplate(const std::string& category, const std::string& name);
    void getProjectFilter(ProjectFilter& filter);
    void setProjectFilter(const ProjectFilter& filter);
    int getPaletteState(const std::string& palette);
    void setPaletteState(const std::string& palette, int state);
    int getShowWelcome();
    void setShowWelcome(int value);
    // The record name under which the window with this title keeps its
    // place; null when no window title holds the text.
    static const char* getWindowRecordName(const char* title);
    int getDefaultNumberOfThreads();
    // Empties the whole configuration and writes the file.
    bool reset();

    void addRecentFile(std::string file, std::string solutionDirectory);
    void getRecentFiles(std::deque<std::pair<std::string, std::string>>& files) const;
    void getRecentFileNames(std::deque<std::string>& names) const;
    void setMaxRecentFiles(int count);
    int getMaxRecentFiles() const { return maxRecentFiles_; }

private:
    struct ItemDeleter {
        void operator()(COItem* item) const;
    };

    bool readTree(const std::string& path, bool noteFailure);
    bool readInt(const std::string& key, int& value);
    bool readBool(const std::string& key, int& value);
    bool readDouble(const std::string& key, double& value);
    bool readString(const std::string& key, std::string& value);
    static bool canStore(const std::string& text);
    bool ensureKey(const std::string& key);
    void removeKey(const std::string& key);
    void resolveDataDirectory(std::string& directory, int* result);

    std::string path_;
    std::unique_ptr<COItem, ItemDeleter> root_;
    std::deque<std::pair<std::string, std::string>> recentFiles_;
    int maxRecentFiles_ = 5;
};

namespace qarcore {
namespace testing {
// Drops the process-wide user configuration (unsaved), so that the next
// instance() finds and reads the file again.
void resetUserConfig();
}  // namespace testing
}  // namespace qarcore

#endif
