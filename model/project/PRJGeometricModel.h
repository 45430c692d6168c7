#ifndef QARCORE_MODEL_PROJECT_PRJGEOMETRICMODEL_H
#define QARCORE_MODEL_PROJECT_PRJGEOMETRICMODEL_H

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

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

    // ---- searches below a container (the container itself not included);
    // each appends in depth-first child order and removes nothing ----

    // A test that a search by predicate asks of each object.
    class ObjectPredicate {
    public:
        virtual bool operator()(const PRJTransfObj* object) const = 0;
        virtual ~ObjectPredicate() = default;
    };

    // The objects of the type, and the smart assemblies whose record names
    // it, walking the plain child lists into assemblies, network assemblies
    // and nodes, heat pipes, PCB nets and smart assemblies. With a limit
    // other than 0 the search stops as soon as the output list (earlier
    // entries included) holds exactly that many.
    static void collectObjectsOfType(std::deque<PRJTransfObj*>& out, const PRJComposite* container,
                                     std::uint32_t type, std::uint32_t limit);
    // Through the expanding child iteration, then a smart part's members;
    // de-activated objects optionally skipped, and the product filter (the
    // status word must be available in the running product) applied only
    // to the container's own children.
    static void collectObjectsOfTypeFiltered(std::deque<PRJTransfObj*>& out, const PRJComposite* container,
                                             std::uint32_t type, std::uint32_t limit, bool skipDeactivated,
                                             bool productFilter);
    // Through the expanding child iteration; a de-activated or ignored
    // object (status word 16) is neither taken nor searched.
    static void collectActiveObjectsOfType(std::deque<PRJTransfObj*>& out, const PRJComposite* container,
                                           std::uint32_t type);
    static void collectActiveObjectsMatching(const PRJComposite* container, const ObjectPredicate& predicate,
                                             std::vector<PRJTransfObj*>& out);
    // The first object so named; a container bearing the name wins over
    // its children. It descends into assemblies, heat pipes, network
    // assemblies and their nodes, power-map nets and smart assemblies, but
    // not into the members or primitives of any other smart part
    // (findObjectsInSmartPart searches those). Null when none.
    static PRJTransfObj* findObjectByName(const PRJComposite* container, const char* name);

    // Appends, in child order, every object below the container that passes
    // the search criteria (see matchesSearchCriteria), descending into the
    // assemblies, network assemblies and nodes, heat pipes and PCB nets, and
    // into smart parts' members; a matching container comes before what
    // matches inside it.
    static void findObjects(std::deque<PRJTransfObj*>& out, const PRJComposite* container, const char* pattern,
                            int typeFilter, bool substring, bool ignoreCase, const int& localizedGridFilter,
                            const int& collapseFilter);
    // The same over a smart part's members (an enclosure's panels).
    static void findObjectsInSmartPart(std::deque<PRJTransfObj*>& out, const PRJComposite* part, const char* pattern,
                                       int typeFilter, bool substring, bool ignoreCase,
                                       const int& localizedGridFilter, const int& collapseFilter);

    // The active monitor points and regions of the root tree.
    void collectActiveMonitorPoints(std::deque<PRJTransfObj*>& out) const;
    void collectActiveRegions(std::deque<PRJTransfObj*>& out) const;
    bool hasActiveRegions() const;
    std::int32_t hasUncollapsedActiveRegion() const;
    // 0 without a root assembly; 1 when an active region that is not
    // collapsed has a fluid.
    std::int32_t hasUncollapsedFluidRegion() const;

private:
    static void replaceAssembly(std::unique_ptr<PRJAssembly>& slot, const PRJTransfObjRecord& record);
    static std::uint32_t effectiveMask(std::uint32_t mask);

    std::unique_ptr<PRJAssembly> system_;
    std::unique_ptr<PRJAssembly> root_;
    std::uint64_t rootMark_ = 0;
    std::uint64_t systemMark_ = 0;
};

#endif
