#ifndef QARCORE_GRID_PRJGRIDCONNECTIVITY_H
#define QARCORE_GRID_PRJGRIDCONNECTIVITY_H

#include <vector>

class PRJGrid;
class SysFile;

// The embedded-grid connectivity file: how the grids of a tree hang
// together (grid and parent ids, the creating objects' serials, the
// extended ends of each grid's axis lists) and, in the per-grid form, which
// parent cells border each child grid. The library writes version 1.0 and
// reads 1.0 and 1.1 (the solver's layout of the cell records).
//
// Numbers are read as "%d" reads them, except that a number outside the
// range of int is no number: the line then gives fewer values.
//
// The readers scan from the file's current position; a caller that needs
// the whole file rewinds it first. A null file gives false or 0.

// The tree form from the grid down, depth first; the version and comment
// lines, "# end of file" and the closing of the file only when the grid is
// the top grid (id 0).
void writeConnectivityHeader(PRJGrid* grid, SysFile* file);
// The form of a solution without localized grids; closes the file.
void writeSingleGridConnectivity(SysFile* file);
// The number of grid blocks whose id line gives two values; 0 as soon as
// one does not.
int countGrids(SysFile* file);
// The first grid id other than 0 whose parent is the given one; 0 when
// none, or at an id line that does not give two values.
int firstChildId(SysFile* file, int parent);
// The first "# Single Grid" line is followed by a line giving 1.
bool isSingleGrid(SysFile* file);
// Every grid id other than 0 whose parent is the given one, in file order,
// up to the first id line that does not give two values.
void childIds(SysFile* file, int parent, std::vector<int>& out);
// The grid blocks whose id line gives two values, up to the first one that
// does not.
int countGridBlocks(SysFile* file);

namespace connectivity {
// The line scanner of the readers: up to max decimal integers as
// consecutive "%d" conversions read them; the number read.
int scanIntegers(const char* text, int* out, int max);

// The version read last (10 for 1.0, 11 for 1.1) and the sense read last
// are process-wide: a cell record is read under the sense line that came
// before it, in whatever file.
namespace testing {
void reset();
int rememberedVersion();
int rememberedSense();
}  // namespace testing
}  // namespace connectivity

#endif
