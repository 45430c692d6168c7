// The project's own exchange record: identity, the serials of its notes
// and root assembly, the writer's user id, the title, four header texts,
// the gridder flag and the state value.

#include <cstring>
#include <string>

#include "model/assemblies/PRJAssembly.h"
#include "model/entity/PRJNotes.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"

namespace {

// The four header texts: the record's field and the project's.
struct HeaderText {
    std::size_t offset;
    std::size_t width;
};
constexpr HeaderText headerTexts[4] = {
    {ProjectRecord::Text1, 33}, {ProjectRecord::Text2, 33}, {ProjectRecord::Text3, 17}, {ProjectRecord::Text4, 17}};

}  // namespace

char* Project::headerField(int which) {
    switch (which) {
        case 1: return text1_;
        case 2: return text2_;
        case 3: return text3_;
        case 4: return text4_;
        default: return nullptr;
    }
}

const char* Project::getText(int which) const { return const_cast<Project*>(this)->headerField(which); }

void Project::readTexts(const ProjectRecord& record) {
    for (int i = 0; i < 4; ++i) {
        const HeaderText& text = headerTexts[i];
        char* field = headerField(i + 1);
        // The field is cleared whole and keeps its last byte a NUL, however
        // long the record's text runs.
        std::memset(field, 0, text.width);
        const std::string value = record.getText(text.offset, text.width - 1);
        std::memcpy(field, value.data(), value.size());
    }
}

ProjectRecord& Project::getRecord(ProjectRecord& record) const {
    record.clear();
    Project& self = const_cast<Project&>(*this);
    record.setSerial(ProjectRecord::Serial, self.serial());
    record.setText(ProjectRecord::Name, ReferenceIdentity::nameSize, getName());
    if (PRJNotes* notes = getNotes()) record.setSerial(ProjectRecord::NotesSerial, notes->serial());
    record.setUInt32(ProjectRecord::UserId, getUserId());
    if (PRJAssembly* root = geometricModel_ ? geometricModel_->getRootAssembly() : nullptr)
        record.setSerial(ProjectRecord::RootSerial, root->serial());
    record.setText(ProjectRecord::Title, ProjectRecord::titleLength + 1, data_.getTitle());
    for (int i = 0; i < 4; ++i) {
        const char* text = getText(i + 1);
        if (text[0] != '\0') record.setText(headerTexts[i].offset, headerTexts[i].width, text);
    }
    record.setInt32(ProjectRecord::GridderFlag, flagA_ ? 1 : 0);
    record.setInt32(ProjectRecord::StateValue, stateValue_);
    return record;
}

void Project::setFromRecord(const ProjectRecord& record) {
    editFlag_ = 1;
    setName(record.getText(ProjectRecord::Name, ReferenceIdentity::nameSize - 1).c_str());
    data_.setTitle(record.getText(ProjectRecord::Title, ProjectRecord::titleLength).c_str());
    readTexts(record);
    flagA_ = record.getInt32(ProjectRecord::GridderFlag) != 0;
    stateValue_ = record.getInt32(ProjectRecord::StateValue);
}
