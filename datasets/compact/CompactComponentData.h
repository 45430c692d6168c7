#ifndef QARCORE_DATASETS_COMPACT_COMPACTCOMPONENTDATA_H
#define QARCORE_DATASETS_COMPACT_COMPACTCOMPONENTDATA_H

class AttributeNotifierInterface;
class PRJTransfObj;

namespace qardata {

class CompactComponentDataSet;
class CompactComponentModelData;
class CompactComponentBodyData;
class CompactComponentBallsPinsData;
class CompactComponentLeadsData;
class CompactComponentNetworkData;

// What the five parts of a compact component's sheet share: the sheet that
// owns them, and through it each other, the host's notifier, the object the
// sheet was filled from and whether the whole sheet was marked edited. The
// parts bound and enable their properties from each other's values, read
// only through these accessors.
class CompactComponentData {
public:
    explicit CompactComponentData(CompactComponentDataSet& owner) : owner(owner) {}
    CompactComponentData(const CompactComponentData&) = delete;
    CompactComponentData& operator=(const CompactComponentData&) = delete;
    ~CompactComponentData() = default;

    CompactComponentModelData* getModelData() const;
    CompactComponentBodyData* getBodyData() const;
    CompactComponentBallsPinsData* getBallsPinsData() const;
    CompactComponentLeadsData* getLeadsData() const;
    CompactComponentNetworkData* getNetworkData() const;
    AttributeNotifierInterface* getAttributeNotifier() const;
    PRJTransfObj* getObject() const;
    bool isAllModified() const;

protected:
    CompactComponentDataSet& owner;
};

} // namespace qardata

#endif
