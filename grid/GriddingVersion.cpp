/*
 * Keeps one program-wide flag that decides whether new grid spaces are overlappable or plain. The
 * three factories read it at each call, so a change affects only grid spaces created afterwards.
 * The flag starts true unless V10_GRIDDING is set, and each later request looks at the environment
 * again.
 */
#include "grid/GriddingVersion.h"

#include <cstdlib>

#include "grid/GridSpace.h"
#include "grid/GridSpaceOverlappable.h"
#include "io/Messenger.h"

namespace {

const char* const v10Forced = "V10 Gridding is FORCED by 'V10_GRIDDING'.";
const char* const v11Forced = "V11 Gridding is FORCED by 'V11_GRIDDING'.";

// Presence alone counts: V10_GRIDDING=0 forces version 10 just as V10_GRIDDING=1 does.
bool variableSet(const char* name) { return std::getenv(name) != nullptr; }

bool initialVersion() {
    if (variableSet("V10_GRIDDING")) {
        Messenger().message(1000, 2, 999, v10Forced);
        return false;
    }
    return true;
}

bool& versionFlag() {
    // A local static is set up on first use, so a caller running during static initialisation also
    // finds it ready.
    static bool v11 = initialVersion();
    return v11;
}

// Decided when the library loads, before the host can call in.
const bool loadTimeVersion = versionFlag();

}  // namespace

bool isV10GriddingForced() {
    if (!variableSet("V10_GRIDDING")) return false;
    Messenger().message(1000, 2, 999, v10Forced);
    return true;
}

bool isV11GriddingForced() {
    if (!variableSet("V11_GRIDDING")) return false;
    Messenger().message(1000, 2, 999, v11Forced);
    return true;
}

void setGriddingVersion(bool requestV11) {
    (void)loadTimeVersion;
    bool& flag = versionFlag();
    if (!requestV11)
        flag = false;
    else
        flag = !isV10GriddingForced();
    // Comes last so that V11_GRIDDING wins when both variables are set.
    if (isV11GriddingForced()) flag = true;
}

bool isV11Gridding() { return versionFlag(); }

GridSpace* createGridSpace(const QARBox<double>& box, PRJTransfObj* creatingObject, int state) {
    if (isV11Gridding()) return new GridSpaceOverlappable(box, creatingObject, state);
    return new GridSpace(box, creatingObject, state);
}

GridSpace* createGridSpace(PRJKeyPointList& keyPoints) {
    if (isV11Gridding()) return new GridSpaceOverlappable(keyPoints);
    return new GridSpace(keyPoints);
}

GridSpace* createGridSpace() {
    if (isV11Gridding()) return new GridSpaceOverlappable();
    return new GridSpace();
}
