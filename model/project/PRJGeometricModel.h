#ifndef QARCORE_MODEL_PROJECT_PRJGEOMETRICMODEL_H
#define QARCORE_MODEL_PROJECT_PRJGEOMETRICMODEL_H

#include <cstdint>
#include <deque>
#include <memory>

#include "model/entity/PRJEntity.h"
#include "model/objects/PRJOverAll.h"

class PRJAssembly;
class PRJComposite;
class PRJTransfObj;
class PRJTransfObjRecord;

// The geometry of a project: the root assembly that holds the user's model
// and the system assembly that holds the solution domain of each analysis.
// The model owns both trees.
class PRJGeometricModel : public PRJEntity {
public:
    // The flag value that builds the standard trees.
    static constexpr std::uint32_t standardModel = 0xFFFFFFFFu;

    // No assemblies.
    PRJGeometricModel();
    // With the standard flags: "System" holding the thermal "Domain", and
    // "Root Assembly". Any other value gives the empty model.
    explicit PRJGeometricModel(std::uint32_t flags);
    PRJGeometricModel(const PRJGeometricModel&) = delete;
    PRJGeometricModel& operator=(const PRJGeometricModel&) = delete;
    // The system assembly first, then the root assembly.
    ~PRJGeometricModel() override;

    // The system and then the root assembly, unless the visitor's mode
    // leaves the assemblies out.
    void accept(QARVisitor& visitor) override;

    PRJAssembly* getRootAssembly() const { return root_.get(); }
    PRJAssembly* getSystemAssembly() const { return system_.get(); }

    // The first domain among the system assembly's children whose status
    // holds every bit of the mask (for mask 0: whose status the running
    // product has), made as "Domain" when there is none (mask 0 makes the
    // running product's analysis domain); null without a system assembly.
    PRJOverAll* getDomain(std::uint32_t mask);
    // The same without making one.
    PRJOverAll* findDomain(std::uint32_t mask) const;
    // A new domain from the record (identity and mask written back into it)
    // takes the place of the domain with exactly its mask and goes last.
    // Without a system assembly nothing happens.
    void replaceDomain(PRJTransfObjRecord& record);
    // The model holds no reserved object: always null.
    PRJTransfObj* getReservedObject() const { return nullptr; }
    // A new assembly from the record becomes the system (root) assembly; the
    // children of the one before move into it, in order, and it goes.
    void replaceSystemAssembly(const PRJTransfObjRecord& record);
    void setRootAssembly(const PRJTransfObjRecord& record);

    // Whether a child list of either tree changed since the last mark; an
    // index over the trees is to be rebuilt when it says so.
    bool treesChangedSinceMark() const;
    void markTrees();

    // 1 when a region of the root tree that is not collapsed carries a
    // fluid of its own.
    std::int32_t hasRegionFluid() const;

    // Appends the objects of the type code below the container (itself not
    // included), descending into containers when recursive.
    static void collectObjectsOfType(std::deque<PRJTransfObj*>& out, const PRJComposite* container, int type,
                                     bool recursive);

    // Appends, in child order, every object below the container that passes
    // the search criteria (see matchesSearchCriteria), descending into the
    // assemblies, network assemblies and nodes, heat pipes and PCB nets; a
    // matching container comes before what matches inside it.
    static void findObjects(std::deque<PRJTransfObj*>& out, const PRJComposite* container, const char* pattern,
                            int typeFilter, bool substring, bool ignoreCase, const int& localizedGridFilter,
                            const int& collapseFilter);

private:
    static void replaceAssembly(std::unique_ptr<PRJAssembly>& slot, const PRJTransfObjRecord& record);
    static std::uint32_t effectiveMask(std::uint32_t mask);

    std::unique_ptr<PRJAssembly> system_;
    std::unique_ptr<PRJAssembly> root_;
    std::uint64_t rootMark_ = 0;
    std::uint64_t systemMark_ = 0;
};

#endif
