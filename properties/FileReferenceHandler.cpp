#include "properties/FileReferenceHandler.h"

namespace {
// One handler for the process, set by the host before it loads a project.
FileReferenceHandler* installed = nullptr;
}  // namespace

FileReferenceHandler* FileReferenceHandler::getInstalled() { return installed; }

void FileReferenceHandler::install(FileReferenceHandler* handler) { installed = handler; }
