#ifndef QARCORE_SMARTPARTS_GOMONITORARRAY_H
#define QARCORE_SMARTPARTS_GOMONITORARRAY_H

#include <cstddef>
#include <cstdint>

#include "core/RecordBuffer.h"
#include "smartparts/GORecordPart.h"

class PRJProperty;

// The plain exchange record of a monitor-point array (92 bytes): identity,
// then one carried word, the three sizes (32-bit floats), the layout, the
// count switch and the three counts.
namespace monitorarrayrecord {
enum Offset : std::size_t {
    Serial = 0,
    Name = 16,
    ExtraWord = 56,
    SizeX = 60,
    SizeY = 64,
    SizeZ = 68,
    PointLayout = 72,
    UseCounts = 76,
    CountX = 80,
    CountY = 84,
    CountZ = 88,
};
constexpr std::size_t size = 92;
constexpr std::size_t nameField = 40;
} // namespace monitorarrayrecord

using MonitorArrayRecord = RecordBuffer<monitorarrayrecord::size>;

// A regular array of monitor points in a box from the part's origin to its
// sizes: the centres of the cells of a subdivision (layout 0), points from
// face to face (layout 1 with counts), or the eight corners and six face
// centres (layout 1 without counts). It expands into monitor points named
// "Point"; a field-component attribute may hang on the array itself.
class GOMonitorArray : public GOGenericObject {
public:
    static constexpr int typeCode = 41;
    static constexpr std::int64_t maxPoints = 4000000;

    GOMonitorArray();
    explicit GOMonitorArray(const qarserial& serial);
    explicit GOMonitorArray(const PRJTransfObjRecord& geometry);
    explicit GOMonitorArray(const MonitorArrayRecord& record);
    GOMonitorArray(const PRJTransfObjRecord& geometry, const MonitorArrayRecord& record);
    // The project's form: the front of the kind record it was handed.
    GOMonitorArray(const PRJTransfObjRecord& geometry, const KindRecord& record);
    GOMonitorArray(const GOMonitorArray& other);
    GOMonitorArray& operator=(const GOMonitorArray& other) = delete;
    ~GOMonitorArray() override;

    void getRecord(MonitorArrayRecord& out) const;
    // The fields only (not the identity); 1 when valid afterwards.
    int setFromRecord(const MonitorArrayRecord& record);
    int revalidate();

    bool attachFieldComponent(PRJProperty* attribute);
    bool detachFieldComponent();
    PRJProperty* getFieldComponent() const;

    float getSizeX() const { return sizeX; }
    float getSizeY() const { return sizeY; }
    float getSizeZ() const { return sizeZ; }

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool canResize() const override { return true; }
    bool acceptsAttachmentKind(int kind, int face) const override;
    bool attachAttribute(PRJProperty* attribute, int face) override;
    bool detachAttribute(int kind, int face) override;
    PRJProperty* getAttribute(int kind, int face) const override;
    int getAttributeState(int kind, int face) const override;
    // From the sizes, without expanding; empty when invalid.
    QARDoubleBox getLocalBox() const override;
    // The array converts into nothing.
    void buildAssembly(AssemblyConversion& result) override;
    int checkData(std::vector<std::uint32_t>& problems) override;
    int check(std::vector<std::uint32_t>* problems) const;
    void applySize(const CGVector& extents) override;
    int expand() override;
    std::uint32_t countPrimitives() const override;

private:
    void declareKinds();
    void takeFields(const unsigned char* record);
    bool fixedPattern() const { return pointLayout == 1 && useCounts == 0; }
    // The points the array places, counted in 64 bits.
    std::int64_t pointCount() const;

    float sizeX = 1.0f;
    float sizeY = 1.0f;
    float sizeZ = 1.0f;
    std::uint32_t pointLayout = 0;
    std::uint32_t useCounts = 0;
    std::int32_t countX = 1;
    std::int32_t countY = 1;
    std::int32_t countZ = 1;
    std::uint32_t extraWord = 0;
};

#endif
