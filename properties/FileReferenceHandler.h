#ifndef QARCORE_PROPERTIES_FILEREFERENCEHANDLER_H
#define QARCORE_PROPERTIES_FILEREFERENCEHANDLER_H

#include <string>

// The host's resolver of file paths that model data carry (a board's data
// file, a material's data): when a project moves, the host may know where
// the file now lies. The host installs one for the process; there may be
// none. The library only calls it and never owns it.
class FileReferenceHandler {
public:
    virtual ~FileReferenceHandler() = default;
    // True when the host re-resolved the path; it may then have changed it.
    virtual bool relocate(std::string& path) = 0;

    // The handler installed for the process, or null.
    static FileReferenceHandler* getInstalled();
    // Replaces the installed handler (null removes it).
    static void install(FileReferenceHandler* handler);
};

#endif
