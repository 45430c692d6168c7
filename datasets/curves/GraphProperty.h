#ifndef QARCORE_DATASETS_CURVES_GRAPHPROPERTY_H
#define QARCORE_DATASETS_CURVES_GRAPHPROPERTY_H

#include "datasets/curves/GraphCurve.h"
#include "properties/CSVImportProperty.h"
#include "properties/ClickToEditProperty.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace qardata {

class DataSet;
class GraphAxis;
class UnitEnum;

// The entry of a sheet behind which the host opens a graph dialog: named
// x-y curves on two unit-aware axes, free points that belong to no curve,
// and a CSV import into one curve. To the sheet it is a click-to-edit
// property; only its edit state says whether the curves were edited, and
// merging a selection combines validity and the disabled state alone.
//
// The graph owns its axes, curves and free points. The owner is the data
// set that holds the graph: it is told of every edit (update), judges an
// import (validate) and is asked for a refill (notifyOwner).
class GraphProperty : public ClickToEditProperty {
public:
    GraphProperty(std::string name, unsigned id);
    ~GraphProperty() override;

    // The units of the axes, in the order they were set (x, then y).
    void getUnits(std::vector<Property*>& units) const override;

    // Rebuilds curves derived from others; nothing here.
    virtual void updateCurves();
    // True when the curves may be applied; otherwise false with the message
    // key of the objection. Always true here.
    virtual bool isValidCurve(std::string& messageKey);

    // The graph takes the axis. An axis set again replaces the earlier one,
    // which is deleted, together with its entry in the unit list.
    void setXAxis(GraphAxis* axis);
    void setYAxis(GraphAxis* axis);
    GraphAxis* getXAxis() const { return xAxis.get(); }
    GraphAxis* getYAxis() const { return yAxis.get(); }
    UnitEnum* getXUnit() const;
    UnitEnum* getYUnit() const;

    void setGraphName(std::string name);
    std::string getGraphName() const { return graphName; }

    // The curve of that name, created when missing, and activated. An
    // existing curve keeps its codes, points and flags.
    GraphCurve* addCurve(const std::string& name, unsigned displayOption, unsigned displayKind);
    // The same without activating.
    GraphCurve* addCurveInactive(const std::string& name, unsigned displayKind, unsigned displayOption);
    // Exact, case-sensitive match; null when no curve has the name.
    GraphCurve* getCurve(const std::string& name) const;
    void removeCurve(const std::string& name);
    // The list becomes a copy of the curve list, in creation order.
    void getCurves(std::list<GraphCurve*>& out) const;
    // The first active curve in creation order; null when none is.
    GraphCurve* getActiveCurve() const;
    // Appends every active curve, in creation order.
    void getActiveCurves(std::list<GraphCurve*>& out) const;
    // Only while the graph is edited (state 4): the active curve, true.
    bool getModifiedActiveCurve(GraphCurve*& curve) const;
    // Edit state 4, then the owner's update.
    void setCurvesModified();
    void notifyOwner();
    void setOwner(DataSet* owner) { ownerDataSet = owner; }
    DataSet* getOwner() const { return ownerDataSet; }

    // The graph takes both values.
    void addFreePoint(NumericValue<double>* x, NumericValue<double>* y);
    void clearFreePoints();
    void getFreePoints(std::list<GraphPoint*>& out) const;

    // Replaces the points of the curve by the rows of a CSV file (x, y in
    // display units), when the owner accepts the rows. False, with the curve
    // and the graph's state unchanged, without an owner, when the file is
    // refused, when the owner refuses the rows, or when a row holds fewer
    // than two numbers or a number that no point value can hold, or when
    // the file holds no row.
    bool importCurve(const std::string& fileName, GraphCurve* curve);
    // The rows of the import under way, for the owner's validate.
    std::vector<std::vector<double>>& getImportRows() { return importRows; }

    void setGraphOption1(bool on) { option1 = on; }
    bool getGraphOption1() const { return option1; }
    void setGraphOption2(bool on) { option2 = on; }
    bool getGraphOption2() const { return option2; }
    // Also sets the property's flag.
    void setGraphOption3();
    bool getGraphOption3() const { return option3; }

    void setDialogType(unsigned type) { dialogType = type; }
    unsigned getDialogType() const { return dialogType; }
    // The dialog flag and help topic of the dialog type; flag 0 and an
    // empty topic for a type the table does not know.
    void getDialogInfo(unsigned& dialogFlag, std::string& helpTopic) const;

protected:
    // For graphs that show further settings among their units.
    void appendUnit(Property* unit) { unitList.push_back(unit); }

private:
    void replaceAxis(std::unique_ptr<GraphAxis>& slot, GraphAxis* axis);
    GraphCurve* findOrCreate(const std::string& name, unsigned displayKind, unsigned displayOption);
    bool rowsFitCurve() const;

    std::vector<Property*> unitList;
    std::string graphName;
    std::unique_ptr<GraphAxis> xAxis;
    std::unique_ptr<GraphAxis> yAxis;
    std::vector<std::unique_ptr<GraphCurve>> curves;
    DataSet* ownerDataSet = nullptr;
    std::vector<std::unique_ptr<GraphPoint>> freePoints;
    bool option1 = false;
    bool option2 = true;
    bool option3 = false;
    CSVImportProperty importProperty;
    std::vector<std::vector<double>> importRows;
    unsigned dialogType = 0;
};

} // namespace qardata

#endif
