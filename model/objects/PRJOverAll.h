#ifndef QARCORE_MODEL_OBJECTS_PRJOVERALL_H
#define QARCORE_MODEL_OBJECTS_PRJOVERALL_H

#include "model/objects/PRJCutOut.h"

#include <algorithm>
#include <cstdint>

namespace qardata {
class AttachmentProperty;
}

// The overall (system) object of a project: the cut-out that bounds the
// whole solution domain. Besides the per-face ambients of a cut-out it
// carries the project's default fluid, and its sheet always shows the
// name "System".
class PRJOverAll : public PRJCutOut {
public:
    // The plain exchange record of the overall object: that of a cut-out
    // followed by five words at 80 to 99.
    static constexpr std::size_t plainRecordSize = 100;

    // A status of 0 stands for the running product's analysis features.
    explicit PRJOverAll(int status = 0);
    explicit PRJOverAll(const qarserial& serial);
    explicit PRJOverAll(const PRJTransfObjRecord& record);
    PRJOverAll(const qarserial& serial, const CGVector& position, const CGVector& size);
    PRJOverAll(const unsigned char* plainRecord, std::size_t length);
    PRJOverAll(const PRJOverAll& other);
    PRJOverAll& operator=(const PRJOverAll& other);
    ~PRJOverAll() override;

    void setFromRecord(const unsigned char* plainRecord, std::size_t length);

    PRJProperty* getFluid() const;
    void attachFluid(PRJProperty* fluid);
    void detachFluid();
    void fillFluidProperty(qardata::AttachmentProperty& property) const;
    bool setModelConfigAttachment(qardata::AttachmentProperty& newProperty, qardata::AttachmentProperty& oldProperty);

    const std::int32_t* getRecordValues() const { return recordValues; }
    // The five words after the plain fields: the domain's mask and four
    // settings.
    void setRecordValues(const std::int32_t words[5]) { std::copy(words, words + 5, recordValues); }

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override;
    bool acceptsAttachmentKind(int kind, int level) const override;
    bool attachAttribute(PRJProperty* attribute, int face) override;
    bool detachAttribute(int kind, int face) override;
    PRJProperty* getAttribute(int kind, int face) const override;
    int getAttributeState(int kind, int face) const override;
    std::ostream& dump(std::ostream& out) const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    void visitGridConstraints(KeyListable* receiver) override;

private:
    static const std::string& fluidKind();
    void defaultStatusFromProduct(bool serialIsNull);
    void readRecordValues(const unsigned char* plainRecord, std::size_t length);

    std::int32_t recordValues[5] = {0, 0, 1, 0, 0};
    std::int32_t extraValues[6] = {0, 0, 0, 0, 0, 0};
};

#endif
