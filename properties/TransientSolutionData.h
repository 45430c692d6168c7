#ifndef QARCORE_PROPERTIES_TRANSIENTSOLUTIONDATA_H
#define QARCORE_PROPERTIES_TRANSIENTSOLUTIONDATA_H

namespace qardata {

class TransientSolutionDataSet;

// The base through which a part of the transient set-up reaches the
// transient solution data set that owns it; the pointer is only handed on.
class TransientSolutionData {
public:
    explicit TransientSolutionData(TransientSolutionDataSet* owner) : solutionDataSet(owner) {}
    virtual ~TransientSolutionData() = default;

    TransientSolutionDataSet* getSolutionDataSet() const { return solutionDataSet; }

private:
    TransientSolutionDataSet* solutionDataSet;
};

} // namespace qardata

#endif
