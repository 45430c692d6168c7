#ifndef QARCORE_SMARTPARTS_GOSQUAREDIFFUSER_H
#define QARCORE_SMARTPARTS_GOSQUAREDIFFUSER_H

#include <array>
#include <cstdint>

#include "model/attributes/PRJAmbientP.h"
#include "core/RecordBuffer.h"
#include "smartparts/GOGenericObject.h"
#include "smartparts/GORecordPart.h"

class GOFixedFlow;
namespace qardata {
class LocationDataSet;
}

using SquareDiffuserRecord = RecordBuffer<164>;

// A square supply diffuser: a box of a length (x), a width (y) and a
// thickness (z) that blows air into the room from each of its four side
// faces that is switched on, with one total volume flow rate and an
// optional jet angle. It builds no solid: its expansion is up to four
// fixed-flow parts, one per active face, sized and turned onto that face,
// each supplying air at the velocity that spreads the total flow evenly
// over the active faces, with the ambient attached to the diffuser.
//
// The part keeps its whole record; a record handed out carries the part's
// current identity and ambient. Any data make a valid diffuser.
class GOSquareDiffuser : public GOGenericObject {
public:
    static constexpr int typeCode = 31;
    static constexpr std::size_t ambientOffset = 112;
    // The jet slots, in the order of the expansion.
    enum Face { XHigh = 0, XLow = 1, YHigh = 2, YLow = 3 };

    // No record content (all zero) until one is applied.
    GOSquareDiffuser();
    explicit GOSquareDiffuser(const qarserial& storedSerial);
    explicit GOSquareDiffuser(const PRJTransfObjRecord& geometry);
    GOSquareDiffuser(const SquareDiffuserRecord& record, PRJAmbientP* ambient);
    GOSquareDiffuser(const PRJTransfObjRecord& geometry, const SquareDiffuserRecord& record, PRJAmbientP* ambient);
    // The factory's form, from the kind record as the host hands it over.
    GOSquareDiffuser(const PRJTransfObjRecord& geometry, const KindRecord& kind, PRJAmbientP* ambient);
    // The record copied; the copy has no jets until it expands.
    GOSquareDiffuser(const GOSquareDiffuser& other);
    GOSquareDiffuser& operator=(const GOSquareDiffuser& other);
    ~GOSquareDiffuser() override;

    // Its own visit only: the jets are not visited from here.
    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool canResize() const override { return true; }
    // Only the ambient, at the object level.
    PRJProperty* getAttribute(int kind, int level) const override;
    int getAttributeState(int kind, int level) const override;
    QARDoubleBox getLocalBox() const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    int checkData(std::vector<std::uint32_t>& problems) override;
    // The attachment alone: jets already built keep the ambient they have.
    void attachAmbient(PRJAmbientP* ambient) override;
    void detachAmbient() override;
    PRJAmbientP* getAmbient() const override;
    void applySize(const CGVector& extents) override;
    int expand() override;
    // The active faces when valid, even before an expansion.
    std::uint32_t countPrimitives() const override;

    void setAmbient(PRJAmbientP* ambient) { attachAmbient(ambient); }
    void clearAmbient() { detachAmbient(); }
    SquareDiffuserRecord& getRecord(SquareDiffuserRecord& record) const;
    int setFromRecord(const SquareDiffuserRecord& record, PRJAmbientP* ambient);
    int setFromRecord(const KindRecord& kind, PRJAmbientP* ambient);
    // The jet loop on a record, refreshing the jets in their slots in
    // place; the children are left as they are.
    void buildJets(const SquareDiffuserRecord& record);
    std::uint32_t checkValidity();
    // The marking getData does first: size, collapse and the attachments a
    // diffuser does not take; nothing for null.
    static void resetSheetParts(qardata::LocationDataSet* sheet);

    const SquareDiffuserRecord& getStoredRecord() const { return record_; }
    GOFixedFlow* getJet(Face face) const { return jets_[face]; }

    static SquareDiffuserRecord frontOf(const KindRecord& kind);

private:
    void declareKinds();
    void emptySlots() { jets_.fill(nullptr); }
    // The jet of a face made from the shared fixed-flow record, turned onto
    // its face; null for a face that is off.
    GOFixedFlow* makeJet(int face, const SquareDiffuserRecord& record, RecordBuffer<192>& flow) const;

    std::array<GOFixedFlow*, 4> jets_{};
    SquareDiffuserRecord record_;
};

#endif
