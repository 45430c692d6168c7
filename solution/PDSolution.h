#ifndef QARCORE_SOLUTION_PDSOLUTION_H
#define QARCORE_SOLUTION_PDSOLUTION_H

#include <cstdint>
#include <memory>
#include <string>

#include "solution/PDDirectory.h"

class PDECS;
class PDExchange;
class PDFile;
class PDGridFile;
class PDHistory;
class PDMsp;
class PDTransGridFile;
class PDUserVars;
class PRJGrid;
class PRJGridList;
class PSDField;
class SysFile;

// The solution directory of one project: the directory that the solver
// reads and writes. It builds the fixed layout (history and its backup, user
// variables, the cell-data export, the transient time grid, the exchange
// directory, a scratch directory, the system grid file, the connectivity
// file and the lock file) and keeps one solution part "msp_<id>" per grid
// domain: part 0 holds the system grid, the others the localized grids.
//
// A solution may have a base solution. Such a derived solution has its own
// parts and its own cell-data export; everything else is its base's, up to
// the top solution (the first one upwards without a base). Each part of a
// derived solution has the base's part of the same index as parent part.
//
// Between processes the top solution's lock file "access.lck" guards the
// directory: whoever holds a lock on its first byte has the directory in
// use. Grid trees are stored and read back only under that lock.
class PDSolution : public PDDirectory {
public:
    // The retries of the lock test before a grid tree is stored or read.
    static constexpr int kGridLockRetries = 10;
    // The error code of a purge or deletion refused on a read-only solution.
    static constexpr int kReadOnlyError = 203;

    // The name is the full path of the directory. Nothing is made on disk.
    PDSolution(const char* name, int access, unsigned useLock, PDSolution* base);
    ~PDSolution() override;

    // Creates the directory and its fixed children and takes up the parts
    // found on disk; answers whether the directory itself exists.
    int build() override;
    int purgeResults() override;
    void writeHeader() override;
    void readHeader() override;
    int isLocked(int retries) override;

    // ---- the chain of base solutions ----
    PDSolution* base() const { return base_; }
    PDSolution* topSolution();
    // True when this solution and every one of its bases may be written.
    bool chainWritable();
    unsigned useLock() const { return useLock_; }

    // ---- solution parts ----
    // The part of the index, created when it has no node yet, with its
    // in-use mark set; null when it cannot be made.
    PDMsp* openDomain(int index);
    // The part of the index; a part other than 0 without node is opened when
    // its directory exists on disk. Never creates part 0.
    PDMsp* domain(int index);
    int selectDomain(int index);
    void refreshDomain(int index);
    // The part's node, opening nothing.
    PDMsp* findDomain(int index);
    PDMsp* firstDomain();
    PDMsp* nextDomain();
    PDMsp* currentDomain() const { return currentDomain_; }
    int domainCount() const { return domainCount_; }

    void writeHeader(int index);
    void writeAllHeaders();
    void readAllHeaders();

    // The fields of the top solution; the export is each solution's own.
    PDHistory* history();
    PDHistory* historyBackup();
    PDUserVars* userVariables();
    PDExchange* exchange();
    PDDirectory* tempDirectory();
    unsigned transientStepCount();
    PDECS* ecs() const { return ecs_; }
    PDFile* connectivityFile() const { return connectivity_; }
    PDFile* lockFile() const { return lockFile_; }
    PDGridFile* gridFile();
    PDTransGridFile* transientFile();

    // The cell counts of part 0; 0 without one.
    int cellCountX();
    int cellCountY();
    int cellCountZ();

    // Fills a top solution from a saved solution directory; throws the
    // PDError kinds when it cannot. A source that is this solution's own
    // directory or lies inside it is refused with PDECannotCopy (the source
    // as detail) before anything is copied or removed.
    void restoreFrom(const char* source, int move);

    // ---- purge and grid-domain upkeep ----
    int clearDirectory(const char* name);
    int deleteGridDomain(int index);
    // Removes every part but part 0 whose in-use mark is 0.
    void removeRedundantDomains();
    PDMsp* findRedundantDomain();
    // Brings the parts in step with the connectivity file and the stored
    // grid tree; run by build.
    void reconcileGridDomains();
    // Takes up the part directories on disk, then clears every in-use mark.
    void scanGridDomains();
    int copyResults(int from, int to, PDSolution* other);
    int removeResult(std::int32_t id, int where);
    int purgeSnapShot(int which);
    int computeSpeed();
    void backupHistory();
    void restoreHistory();

    // ---- lock file and grid storage ----
    int lockFileIsLocked(int retries);
    SysFile* lockAccess();
    void unlockAccess(SysFile* file);
    SysFile* lockHistory();
    void unlockHistory(SysFile* file);
    int storeGridTree(PRJGrid* grid);
    PRJGrid* storedGrid();
    void reloadStoredGrid();
    // A damaged grid file is read all the same: lines missing at its end
    // and values that cannot be read count as 0, and point lines that
    // cannot be read are left out, so a file cut short or garbled still
    // gives a grid (a top grid cut to a third may read as 27 x 1 x 1
    // cells, garbage as 1 x 1 x 1). What tells the host is the messenger:
    // for every grid file read that ends inside one of its three axis
    // sections or holds a line that cannot be read, one warning 4000/2/999
    // names the file, the line and the section. An empty grid file (made
    // but not yet written) reads as two key points at 0 on each axis with
    // no warning.
    //
    // A new tree (id < 0) or the grid of part id, owned by the caller;
    // null while the solution is locked or when the part is missing. A
    // tree warns once for each of its parts' files that is damaged.
    std::unique_ptr<PRJGrid> readGridTree(int id, unsigned option);
    // The grid of the top solution's "grid" file, owned by the caller;
    // null without the file. Damage is warned of as for readGridTree.
    std::unique_ptr<PRJGrid> readGrid(unsigned option);
    int writeGrid(PRJGrid* grid);
    // The top solution's connectivity file opened in the mode (0 read,
    // 1 write); the caller closes it. Null when it does not open.
    SysFile* openConnectivity(unsigned mode);
    int connectivityGridCount();
    PRJGridList* transientGrid();
    std::unique_ptr<PRJGridList> readTransientGrid();
    PRJGridList* reloadTransientGrid();
    void writeTransientGrid(PRJGridList* list);

    // ---- result transfer and grid-id fields ----
    int copyResultsFrom(PDSolution* other);
    int matchingDomain(int index, PDSolution* other);
    int copyToRoot(const std::string& oldRoot, const std::string& newRoot);
    PSDField* gridIdField(int index);
    void buildGridIdFields(PRJGrid* grid);
    void buildAllGridIdFields();
    // The field pointed at is made when null, filled and answered; it
    // belongs to the caller.
    PSDField* paintGridIds(PRJGrid* target, PRJGrid* source, PSDField** field);
    PSDField* interpolateVariable(PRJGrid* target, PRJGrid* source, std::int32_t id, PSDField** field);
    int hasResults(int index);
    int hasVariableRange(std::int32_t id, int index);
    // Null when there is no such directory.
    const char* tempDirectoryPath(int index);
    const char* exchangePath();

private:
    // Finds or creates the part and marks it in use.
    PDMsp* openPart(int index);
    // Opens the parts whose directories the solution directory holds.
    void scanDirectory();
    void clearInUseMarks();
    // Removes the unmarked parts but part 0, recording removal errors.
    void sweep(const char* context);
    // Takes a part node out of the list and deletes it.
    void dropPart(PDMsp* part, bool counted);
    // The refusal of a change on a read-only solution; true when refused.
    bool refuseReadOnly();
    bool lockTest(int retries);
    // Tests and takes the top's lock for a grid tree: false when locked
    // (also when the lock cannot be taken after a free test); the file to
    // unlock, null without a lock file.
    bool takeGridLock(SysFile*& file);
    // The tree built from the top solution under the lock, or null.
    std::unique_ptr<PRJGrid> readTreeUnderLock(unsigned option, bool discardCached);
    // The connectivity of a solution without localized grids.
    void writeSingleConnectivity();

    PDHistory* history_ = nullptr;
    PDHistory* historyBackup_ = nullptr;
    PDUserVars* userVariables_ = nullptr;
    PDECS* ecs_ = nullptr;
    PDTransGridFile* transient_ = nullptr;
    PDExchange* exchange_ = nullptr;
    PDDirectory* temp_ = nullptr;
    PDGridFile* grid_ = nullptr;
    PDFile* connectivity_ = nullptr;
    unsigned transientStepCount_ = 0;
    int domainCount_ = 0;
    std::unique_ptr<PRJGrid> storedGrid_;
    std::unique_ptr<PRJGridList> transientGrid_;
    PDMsp* currentDomain_ = nullptr;
    PDFile* lockFile_ = nullptr;
    unsigned useLock_;
    PDSolution* base_;
};

#endif
