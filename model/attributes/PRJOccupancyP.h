#ifndef QARCORE_MODEL_ATTRIBUTES_PRJOCCUPANCYP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJOCCUPANCYP_H

#include <iosfwd>

#include "model/attributes/AttributeFields.h"
#include "model/attributes/PRJRecordAttribute.h"

// The occupancy attribute: the people in a space and the heat they give
// off, by a standard activity level (1 low, 2 medium, 3 high) or by a heat
// output per person (option 0). It belongs to thermal analysis in the
// heating-ventilation market.
class PRJOccupancyP : public PRJRecordAttribute<PRJOccupancyP, 15, 76> {
public:
    explicit PRJOccupancyP(const Record& record);
    PRJOccupancyP(const PRJOccupancyP& other);
    PRJOccupancyP& operator=(const PRJOccupancyP&) = delete;
    ~PRJOccupancyP() override;

    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;
    virtual std::ostream& dump(std::ostream& out);

    void setFromRecord(const Record& record);
    Record& getRecord(Record& record) const;
    bool equals(const PRJOccupancyP& other) const;

    float getOccupancyLevel() const { return occupancyLevel; }
    std::uint32_t getActivityOption() const { return activityOption; }
    float getActivityValue() const { return activityValue; }
    // Occupants times the heat output per occupant; 0 for an option that
    // names no activity.
    float getTotalHeatLoad() const;

    // The level as the sheet shows it, a whole number: truncated toward
    // zero, NaN as 0 and values beyond int's range at its bounds.
    static int wholeLevel(float level);

private:
    static const attributefields::Field<PRJOccupancyP> fields[];

    float occupancyLevel = 0.0f;
    std::uint32_t activityOption = 0;
    float activityValue = 0.0f;
    std::uint32_t activityValueUnit = 0;
};

#endif
