#ifndef QARCORE_PROPERTIES_MODELSETUPNOTIFIER_H
#define QARCORE_PROPERTIES_MODELSETUPNOTIFIER_H

#include "core/RecordBuffer.h"

// The host's observer of the model set-up. The model set-up sheets keep it
// and hand it on to the sheets they make; the project's set-up records call
// it after an edited sheet changed them, each with a copy of its plain
// record (a null observer is simply not told). The sheets never call it
// themselves. The host derives from it, so the order of the operations is
// part of the interface.
class ModelSetupNotifier {
public:
    // The plain records, byte for byte as the records keep them.
    using ModelDataRecord = RecordBuffer<172>;
    using GravityRecord = RecordBuffer<32>;
    using GlobalSettingsRecord = RecordBuffer<192>;
    using TurbulenceRecord = RecordBuffer<32>;

    virtual ~ModelSetupNotifier() = default;

    // Also after a change of the solar or visibility settings, which the
    // model-data record keeps.
    virtual void modelDataChanged(const ModelDataRecord& record) = 0;
    virtual void gravityChanged(const GravityRecord& record) = 0;
    virtual void globalSettingsChanged(const GlobalSettingsRecord& record) = 0;
    virtual void turbulenceChanged(const TurbulenceRecord& record) = 0;
};

#endif
