#ifndef QARCORE_MODEL_OBJECTS_SOLIDFACEATTACHMENTS_H
#define QARCORE_MODEL_OBJECTS_SOLIDFACEATTACHMENTS_H

#include <string>

class PRJEntity;
class PRJTransfObj;
class PRJProperty;
namespace Interface {
class IEntity;
}

// The attachment protocol that solids build on their attachment table: the
// material and the thermal attribute belong to the whole object, the surface
// finish, radiation and surface exchange to one face or to "AllFaces", and
// the container may hand down a material that a local one overrides.
//
// Callers name faces by index (0 all faces, 1 +x, 2 -x, 3 +y, 4 -y, 5 +z,
// 6 -z, 7 a sloping face); each solid maps the indices onto its own level
// names through the table it passes in, so level names never leave it.
class SolidFaceAttachments {
public:
    // Attribute-type codes and the origin codes of `origin`.
    enum Code { material = 2, surface = 3, resistance = 4, thermal = 5, radiation = 8, surfaceExchange = 10 };
    enum Origin { none = 0, atFace = 1, atAllFaces = 2, onObject = 3, inherited = 4 };

    // The level names of faces 0 to 7; any other index selects "".
    using FaceLevels = const char* const (&)[8];

    SolidFaceAttachments(PRJTransfObj& object, FaceLevels levels) : object_(object), levels_(levels) {}

    // Declares the six kinds of a solid, in the order every solid uses.
    static void declareKinds(PRJTransfObj& object);

    std::string faceLevel(int face) const;
    // Attaches by the attribute's own type code; false for null or a code
    // a solid does not carry.
    bool attach(PRJProperty* attribute, int face);
    bool detach(int code, int face);
    PRJProperty* get(int code, int face) const;
    int origin(int code, int face) const;
    void inheritMaterial(PRJProperty* material);
    // The block correction, a counted group entity at "object"; null
    // removes it.
    void attachBlockCorrection(Interface::IEntity* group);
    PRJEntity* blockCorrection() const;
    // 10, 11 or 21 from the material and the thermal attribute's model.
    int solidTypeCode() const;

private:
    PRJProperty* find(const char* kind, const std::string& level) const;
    PRJProperty* faceAttribute(const char* kind, int face, int& state) const;

    PRJTransfObj& object_;
    FaceLevels levels_;
};

#endif
