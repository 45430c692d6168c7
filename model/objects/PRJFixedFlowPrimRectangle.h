#ifndef QARCORE_MODEL_OBJECTS_PRJFIXEDFLOWPRIMRECTANGLE_H
#define QARCORE_MODEL_OBJECTS_PRJFIXEDFLOWPRIMRECTANGLE_H

#include "model/objects/PRJRectangle.h"

class PRJFixedFlowP;

// The flat primitive of a fixed-flow smart part (type 62): a rectangle
// carrying the part's fixed-flow attribute under "fixedflow".
class PRJFixedFlowPrimRectangle : public PRJRectangle {
public:
    static constexpr int typeCode = 62;

    PRJFixedFlowPrimRectangle();
    explicit PRJFixedFlowPrimRectangle(const ReferenceIdentity& identity);
    explicit PRJFixedFlowPrimRectangle(const PRJTransfObjRecord& record);
    PRJFixedFlowPrimRectangle(const ReferenceIdentity& identity, const CGVector& position, const double size[2]);
    PRJFixedFlowPrimRectangle(const PRJFixedFlowPrimRectangle& other);
    PRJFixedFlowPrimRectangle& operator=(const PRJFixedFlowPrimRectangle& other) = default;
    ~PRJFixedFlowPrimRectangle() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    // The rectangle's lines, then the attached attribute or a line saying
    // there is none.
    std::ostream& dump(std::ostream& out) const override;

    void attachFixedFlow(PRJFixedFlowP* fixedFlow);
    void detachFixedFlow();
    PRJFixedFlowP* getFixedFlow() const;

private:
    void declareKinds();
};

#endif
