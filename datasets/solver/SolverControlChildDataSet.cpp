#include "datasets/solver/SolverControlChildDataSet.h"

namespace qardata {

// Owner and listener are the host's: neither is deleted.
SolverControlChildDataSet::~SolverControlChildDataSet() = default;

}  // namespace qardata
