#ifndef QARCORE_MODEL_OBJECTS_PRJINITIALSUBDOMAIN_H
#define QARCORE_MODEL_OBJECTS_PRJINITIALSUBDOMAIN_H

#include "model/objects/PRJCuboid.h"
#include "model/setup/PRJInitVarList.h"

// A box of the solution domain in which the user sets the initial values of
// the solver variables (object type 11). It is pure set-up: it offers no
// attributes, reports no grid constraint, cannot be cloned, and requires the
// thermal analysis.
class PRJInitialSubDomain : public PRJCuboid {
public:
    static constexpr int typeCode = 11;

    PRJInitialSubDomain();
    explicit PRJInitialSubDomain(const ReferenceIdentity& identity);
    explicit PRJInitialSubDomain(const PRJTransfObjRecord& record);
    PRJInitialSubDomain(const ReferenceIdentity& identity, const CGVector& position, const CGVector& size);
    PRJInitialSubDomain(const PRJInitialSubDomain&) = delete;
    PRJInitialSubDomain& operator=(const PRJInitialSubDomain&) = delete;
    ~PRJInitialSubDomain() override;

    void accept(QARVisitor& visitor) override;
    // Null: a sub-domain is not copied.
    PRJTransfObj* clone() const override { return nullptr; }
    int getObjectType() const override { return typeCode; }
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    void visitGridConstraint(KeyListable* receiver, TransientTimeCollector* times) override;

    PRJInitVarList& getInitialValues() { return initialValues; }

    // The user value of the variable's entry; false, value unchanged, when
    // the list has none.
    static bool getInitialValue(const PRJInitVarList& list, std::int32_t variableId, float& value);
    // Replaces the user value, or appends an entry "Initial Value" of a new
    // serial that the user specified.
    static void setInitialValue(PRJInitVarList& list, std::int32_t variableId, float value);

private:
    PRJInitVarList initialValues;
};

#endif
