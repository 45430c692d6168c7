#ifndef QARCORE_SOLUTION_FACEMAPFILE_H
#define QARCORE_SOLUTION_FACEMAPFILE_H

class PSDFaceMap;
class SysFile;

// The binary face-map files: those of a solution part ("TSXhi" to "TSZlo",
// records of three integers and a value) and that of the cell-data export
// ("surfacetemperature", records of an integer and a value). Both hold the
// writer's byte-order word, then per serial its four words index first, a
// record count and the records, all 32-bit words in the writer's order.
namespace facemapfile {

enum class Layout { Part, Export };

// Reads the open binary file from its start into the face map: a serial the
// face map's serial map does not hold is read past. Reading stops at the
// first incomplete serial; a count larger than the rest of the file can
// hold announces only the records that are there.
void read(SysFile& file, PSDFaceMap& map, Layout layout);
// Writes the face map into the open binary file; false when a write failed.
bool write(SysFile& file, PSDFaceMap& map, Layout layout);

}  // namespace facemapfile

#endif
