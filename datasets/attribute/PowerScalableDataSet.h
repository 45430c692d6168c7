#ifndef QARCORE_DATASETS_ATTRIBUTE_POWERSCALABLEDATASET_H
#define QARCORE_DATASETS_ATTRIBUTE_POWERSCALABLEDATASET_H

namespace qardata {

// A sheet whose power a caller can multiply without knowing the sheet's
// class (a thermal, source, component or die sheet), for instance to scale
// every selected heat source at once. The scaled value counts as edited, so
// that the model applies it when it reads the sheet back.
class PowerScalableDataSet {
public:
    virtual ~PowerScalableDataSet() = default;
    virtual void scalePower(double factor) = 0;
};

} // namespace qardata

#endif
