#ifndef QARCORE_GRID_PRJBASEPOINT_H
#define QARCORE_GRID_PRJBASEPOINT_H

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/qarserial.h"

class SysFile;

// One point on one axis of a grid: a key point, which marks the boundary of
// an object or an end of the domain and never moves, or a grid point, which
// refines the grid between key points and may be moved. The grid carries
// only active points into the lines it derives.
class PRJBasePoint {
public:
    static constexpr std::size_t maxNameLength = 32;
    // The kind code that makes a grid point; every other code a key point.
    static constexpr int gridPointKind = 2;

    // Position 0, active, a grid point, the null serial, "unset".
    PRJBasePoint();
    // Active; a grid point for kind 2, else a key point; the null serial
    // and "unset".
    PRJBasePoint(const int& kind, const float& position);
    // As above with the serial and the name (cut to 32 characters; "unset"
    // when null).
    PRJBasePoint(const int& kind, const float& position, const qarserial& serial, const char* name);
    PRJBasePoint(const PRJBasePoint&) = default;
    PRJBasePoint& operator=(const PRJBasePoint&) = default;
    // Moved when a list makes room for a new point, so that the shared
    // serials of the points behind it are not copied each time.
    PRJBasePoint(PRJBasePoint&&) noexcept = default;
    PRJBasePoint& operator=(PRJBasePoint&&) noexcept = default;
    virtual ~PRJBasePoint() = default;

    // New points the caller owns.
    static PRJBasePoint* createKeyPoint(const float& position, const qarserial& serial, const char* name);
    static PRJBasePoint* createGridPoint(const float& position, const char* name);
    PRJBasePoint* clone() const { return new PRJBasePoint(*this); }

    // Moves a grid point and gives 0; a key point stays and gives -1.
    virtual int setPosition(const float& position);
    virtual void activate() { active_ = 1; }
    // At most 32 characters; null gives the empty name.
    virtual void setName(const char* name);
    virtual void deactivate() { active_ = 0; }
    virtual float position() const { return position_; }
    virtual bool isKeyPoint() const { return gridPoint_ == 0; }
    virtual int isGridPoint() const { return gridPoint_; }
    virtual int isActive() const { return active_; }
    virtual const char* name() const { return name_; }
    // The point's line of the grid file (without its line end's CR LF
    // being left to the stream): kind and active flags, position, the
    // serial of a key point that has one, the name.
    virtual bool write(SysFile& file) const;
    // "GridPoint = " or "KeyPoint = ", the position, a blank and the name.
    virtual void print(std::ostream& out) const;

    // The serial of the object the point was made for, in stored order, as
    // the grid lists give it (PRJEntity::serial); null for no object.
    const qarserial& serial() const { return serial_; }
    // Takes the point line's values; false, with the point unchanged, when
    // the line is no point line. The shared serials stay.
    bool read(const std::string& line);
    // The grid-file text of the point, CR LF included.
    std::string fileLine() const;

    // Serials of further objects whose key points were merged into this
    // one (stored order, as serial()), in the order added, none twice.
    void addSharedSerial(const qarserial& serial);
    void removeSharedSerial(const qarserial& serial);
    bool hasSharedSerials() const { return shared_ && !shared_->inOrder.empty(); }
    bool hasSharedSerial(const qarserial& serial) const;
    const std::vector<qarserial>& sharedSerials() const;

    // Positions within the point tolerance (1e-6) are one.
    bool operator==(const PRJBasePoint& other) const;
    bool operator!=(const PRJBasePoint& other) const { return !(*this == other); }
    bool operator<(const PRJBasePoint& other) const;
    bool operator>(const PRJBasePoint& other) const;
    // The same place and the same name.
    bool matches(const PRJBasePoint& other) const;

private:
    float position_ = 0.0f;
    int active_ = 1;
    int gridPoint_ = 1;
    qarserial serial_;
    char name_[maxNameLength + 1] = {};
    // The shared serials, held by the copies of a point together until one
    // of them changes its own: the key points of objects lined up on one
    // plane gather thousands, and each grid over them copies its lines.
    // For the look-up that precedes each addition they are also kept in a
    // few sorted runs. Serials are made with rising indices and objects
    // mostly come in the order they were made, while the grid spaces made
    // later share the same points with serials above them all: each such
    // stream rises on its own, so a new serial mostly goes to the end of
    // its run, and a run it lies outside of is passed over at a glance.
    // The first run takes whatever fits no other in its sorted place.
    struct SharedSerials {
        std::vector<qarserial> inOrder;
        std::vector<std::vector<qarserial>> runs;
    };
    std::shared_ptr<SharedSerials> shared_;
    SharedSerials& ownShared();
};

#endif
