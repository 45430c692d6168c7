#pragma once

namespace projectfaces {

// An attribute given to a whole object that takes attributes face by face goes to each face it has: a
// cooler has only its two plate faces, every other object the six box faces and the slope face. Both the
// attaching and the detaching side walk the faces the same way, so a detach undoes exactly an attach.
constexpr int coolerType = 76;

template <class PerFace>
bool spreadOverFaces(int objectType, PerFace&& perFace) {
    bool any = false;
    if (objectType == coolerType) {
        any = perFace(5);
        if (perFace(6)) any = true;
        return any;
    }
    for (int face = 1; face <= 7; ++face)
        if (perFace(face)) any = true;
    return any;
}

} // namespace projectfaces
