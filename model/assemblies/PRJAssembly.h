#ifndef QARCORE_MODEL_ASSEMBLIES_PRJASSEMBLY_H
#define QARCORE_MODEL_ASSEMBLIES_PRJASSEMBLY_H

#include "model/assemblies/PRJComposite.h"

// The plain group of the model tree: a named, placed container whose
// children move with it. Copies bring clones of the children and keep their
// names.
class PRJAssembly : public PRJComposite {
public:
    PRJAssembly() = default;
    explicit PRJAssembly(const ReferenceIdentity& identity) : PRJComposite(identity) {}
    explicit PRJAssembly(const qarserial& storedSerial) : PRJComposite(storedSerial) {}
    explicit PRJAssembly(const PRJTransfObjRecord& record) : PRJComposite(record) {}
    // Same serial; the children are clones of the source's.
    PRJAssembly(const PRJAssembly& other);
    PRJAssembly& operator=(const PRJAssembly& other);
    ~PRJAssembly() override = default;

    // Visited only when the running product has its features (or the
    // visitor asks for such objects); the assembly is announced after its
    // children.
    void accept(QARVisitor& visitor) override;
    void setStatus(std::int32_t status) override { PRJComposite::setStatus(status); }
    // A copy with a new serial.
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return 5; }
    bool anyNonKeypointedFaces() const override { return false; }
    bool areFacesNonKeypointed(std::uint32_t) const override { return false; }

private:
    void addClonesOf(const PRJAssembly& source);
};

#endif
