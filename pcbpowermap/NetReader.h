#ifndef QARCORE_PCBPOWERMAP_NETREADER_H
#define QARCORE_PCBPOWERMAP_NETREADER_H

#include "pcbpowermap/FaceDataGrid.h"
#include "pcbpowermap/Net.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

// Unquotes a name in place: the text between its outermost double quotes,
// without the quotes at either end of that part. True when it changed.
bool unquote(std::string& text);

// Reads one power-map file (keyword lines: "Net", "LayerCount", "Layer:",
// the grid lines, "Layer" blocks of "Row" lines, "Via:") into a net. A
// reader lives for one load.
class net_reader {
public:
    explicit net_reader(const std::string& fileName);
    net_reader(const net_reader&) = delete;
    net_reader& operator=(const net_reader&) = delete;
    ~net_reader();

    // Reads the file; the net belongs to the caller. Throws ZRPMReadException.
    std::unique_ptr<net> read();
    // The same on bytes in memory, the file name standing for them.
    std::unique_ptr<net> read(const char* bytes, std::size_t size);

    // Whether the file begins with the header lines in their order.
    bool checkHeader();
    static bool checkHeader(const std::string& fileName);

    // Closes the pending block of Row lines into its layer.
    void finishLayerRows();

    // Files of this size or more are refused: their size is held as a signed
    // 32-bit count.
    static constexpr std::uint64_t kMaxFileSize = 0x7fffffffu;
    // Grid nodes ((N_x + 1) x (N_y + 1)) a file may ask for without holding
    // the data to justify them; more need one byte of file per 16 nodes.
    static constexpr std::uint64_t kFreeNodes = std::uint64_t(1) << 24;

private:
    void parseText(std::string_view text);
    void parseLine(std::string_view line);
    void fail(const std::string& reason) const;
    net& requireNet(const char* keyword) const;

    void onNet();
    void onLayerCount();
    void onLayerDefinition();
    void onGridValue(std::string_view keyword);
    void onNy();
    void onLayerBlock();
    void onRow();
    void onVia();

    // Fields of the current line.
    std::string_view nextField(char separator);
    std::string_view valueAfterEquals();
    void reserveTriplets();

    std::string fileName;
    std::unique_ptr<net> theNet;
    std::string_view lineText;     // the current line after its keyword and blank
    std::size_t fieldPos = 0;      // consumed up to here
    bool fieldsExhausted = false;  // no separator was left for the last field
    std::string_view lastField;
    std::size_t lineNumber = 0;
    std::size_t lineCount = 0;
    std::size_t textSize = 0;

    float xOffset = 0.0f;
    float yOffset = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    std::int32_t nX = 0;
    std::int32_t nY = 0;
    float totalPower = 0.0f;
    std::int32_t layerCount = 0;
    bool blockPending = false;
    std::int32_t blockLayer = 0;
    std::vector<power_triplet> triplets;
    face_data_grid faceGrid;
};

}  // namespace zr

#endif
