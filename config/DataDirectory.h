#ifndef QARCORE_CONFIG_DATADIRECTORY_H
#define QARCORE_CONFIG_DATADIRECTORY_H

#include <string>

class qarserial;

// The shared data directory named by QARCENTRALDIR, the user's data
// directory, and the file of one model item under either. The directories
// handed out end with a separator. Each returns 1 on success and 0 on
// failure; on failure the output is left as it was.
int getCentralDataDirectory(std::string& directory);
int getDataDirectory(std::string& directory);
// The item is given by its serial and name, as in the head of its exchange
// record.
int getCentralItemPath(const qarserial& serial, const char* name, std::string& path);
int getDataItemPath(const qarserial& serial, const char* name, std::string& path);

// The item's file name: its name with everything but ASCII letters and
// digits turned into underscores, a point, and the serial's 32 digits with
// the words in reverse order. Nothing in it can name another folder.
std::string itemFileName(const qarserial& serial, const char* name);
// Appends the separator unless the path already ends with one.
void ensureTrailingSeparator(std::string& path);

#endif
