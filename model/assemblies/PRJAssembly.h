#ifndef QARCORE_MODEL_ASSEMBLIES_PRJASSEMBLY_H
#define QARCORE_MODEL_ASSEMBLIES_PRJASSEMBLY_H

#include "model/assemblies/PRJComposite.h"

// The plain group of the model tree: a named, placed container whose
// children move with it. Copies bring clones of the children and keep their
// names. An assembly below the root can be ignored as a whole (status 16):
// it keeps its place in the tree and is passed over by power queries.
class PRJAssembly : public PRJComposite {
public:
    static constexpr std::int32_t ignoredStatus = 16;

    PRJAssembly() = default;
    explicit PRJAssembly(const ReferenceIdentity& identity) : PRJComposite(identity) {}
    explicit PRJAssembly(const qarserial& storedSerial) : PRJComposite(storedSerial) {}
    explicit PRJAssembly(const PRJTransfObjRecord& record) : PRJComposite(record) {}
    // Same serial; the children are clones of the source's.
    PRJAssembly(const PRJAssembly& other);
    // A plain assembly in the place of another container (a smart part being
    // converted): its identity, name, placement and attachments; no children.
    explicit PRJAssembly(const PRJComposite& container);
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
    // The assembly's box widened by the grid-constraint boxes of the
    // children that the product shows, other than monitor points and
    // assemblies without content.
    QARDoubleBox getAngledGlobalBoxCopy() const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    bool anyNonKeypointedFaces() const override { return false; }
    bool areFacesNonKeypointed(std::uint32_t) const override { return false; }
    // The assembly's own single-precision box united with the children's
    // grid-space boxes; true when a child gave a valid box.
    bool getSingleBox(QARDoubleBox& box, int dimension) const override;
    // Adds the power of the active children to `power`; an ignored or
    // de-activated assembly adds nothing and answers false. The memo keeps
    // each assembly's sum, so a second query does not walk the tree again.
    bool getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>& memo) override;
    // The children's attached power, starting from 0.
    bool getAttachedValue(double& value) const override;

    // Ignored, or de-activated: either keeps the contents out of the power.
    bool isIgnoredOrDeactivated() const;

private:
    void addClonesOf(const PRJAssembly& source);
};

#endif
