#include "config/DataDirectory.h"

#include "config/QARUserConfig.h"
#include "io/SysFile.h"
#include "core/qarserial.h"
#include "platform/FileSystem.h"
#include "platform/System.h"

namespace {

bool isExistingDirectory(const std::string& path) {
    if (path.empty() || path.size() > SysFile::kMaxPathLength)
        return false;
    SysFile file(path.c_str());
    return file.exists() && file.isDirectory();
}

int itemPath(int found, std::string directory, const qarserial& serial, const char* name, std::string& path) {
    // An empty directory would put the item at the file system's root.
    if (!found || directory.empty())
        return 0;
    ensureTrailingSeparator(directory);
    path = directory + itemFileName(serial, name);
    return 1;
}

}  // namespace

void ensureTrailingSeparator(std::string& path) {
    if (path.empty() || path.back() != platform::kSeparator)
        path += platform::kSeparator;
}

std::string itemFileName(const qarserial& serial, const char* name) {
    std::string file = name ? name : "";
    for (char& c : file) {
        bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum)
            c = '_';
    }
    char digits[33];
    serial.reversed().toChars(digits);
    return file + "." + digits;
}

int getCentralDataDirectory(std::string& directory) {
    std::string value;
    if (!platform::getEnvironment("QARCENTRALDIR", value) || !isExistingDirectory(value))
        return 0;
    ensureTrailingSeparator(value);
    directory = value;
    return 1;
}

int getDataDirectory(std::string& directory) { return QARUserConfig::instance().getDataDirectory(directory); }

int getCentralItemPath(const qarserial& serial, const char* name, std::string& path) {
    std::string directory;
    int found = getCentralDataDirectory(directory);
    return itemPath(found, directory, serial, name, path);
}

int getDataItemPath(const qarserial& serial, const char* name, std::string& path) {
    std::string directory;
    int found = getDataDirectory(directory);
    return itemPath(found, directory, serial, name, path);
}
