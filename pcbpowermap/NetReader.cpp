/*
 * Parses the text of a power map into a net, line by line, with the word before the first space
 * choosing the handler. Handlers share state across lines: the net, the grid values, and the
 * triplets and face counters of the block being filled. "Row" lines add to that block, and the
 * next "Layer" line or the end of the text hands it to its layer, so the order of lines matters. A
 * separate header test looks at the first lines of the file and builds no net.
 */
#include "pcbpowermap/NetReader.h"

#include "pcbpowermap/ZRPMReadException.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <locale.h>

namespace zr {

namespace {

// The characters isspace accepts in the C locale, whatever locale the program has set.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// An integer as the C library's atoi reads it (leading blanks, a sign,
// digits; no number gives 0), but saturating instead of overflowing.
std::int64_t leadingInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::int64_t value = 0;
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // Tested before multiplying, so the product cannot overflow. The limit ends in 807: after
        // the digits up to 80, a 7 is still accepted and gives the limit itself, while an 8
        // saturates. A negative number stops at minus the limit, so the final negation cannot
        // overflow either.
        if (value > (kMax - digit) / 10) {
            value = kMax;
            for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            }
            break;
        }
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::int32_t leadingInt32(std::string_view text)
{
    // Clamping keeps the sign, so a huge negative count is still seen as negative by the callers,
    // where a plain cast could wrap it to a positive one.
    const std::int64_t v = leadingInteger(text);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

locale_t classicLocale()
{
    // Made on the first call and kept for the life of the program.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// A real as atof reads it in the classic locale: leading blanks, then as
// much of a number as there is; no number gives 0.
double leadingReal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    // from_chars accepts no plus sign, so it is passed over here. "+-5" then has to be stopped by
    // hand, or it would read as -5 where atof gives 0.
    if (first < last && *first == '+') {
        ++first;
        if (first < last && *first == '-')
            return 0.0;
    }
    double value = 0.0;
    const std::from_chars_result r = std::from_chars(first, last, value, std::chars_format::general);
    if (r.ec == std::errc())
        return value;
    // from_chars leaves value alone in this case but still sets ptr past the number, so exactly
    // that token, such as "1e999", is copied. The copy also gives strtod_l the closing zero byte
    // that the view lacks.
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the range of double: the C library's answer (an infinity or
        // a zero of the right sign).
        const std::string token(first, r.ptr);
        return strtod_l(token.c_str(), nullptr, classicLocale());
    }
    return 0.0;
}

float leadingFloat(std::string_view text)
{
    // Converting a double outside the range of float is undefined, so 1e39 is turned into an
    // infinity by hand. A NaN fails both tests and passes through the cast.
    const double v = leadingReal(text);
    if (v > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::infinity();
    if (v < -std::numeric_limits<float>::max())
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

bool startsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

}  // namespace

// Keeps what lies between the first and the last quote and strips runs of quotes from both ends:
// x"top"y gives top, and ""a"b"" gives a"b. With fewer than two quotes, or nothing but quotes, it
// returns false and leaves the text alone. The handlers ignore the result, so a name without
// quotes is kept as it stands.
bool unquote(std::string& text)
{
    if (text.size() < 3)
        return false;
    const std::size_t first = text.find('"');
    const std::size_t last = text.rfind('"');
    if (first == std::string::npos || first == last)
        return false;
    const std::string_view part(text.data() + first, last - first + 1);
    if (part.size() < 3 || part.find_first_not_of('"') == std::string_view::npos)
        return false;
    const std::size_t from = part.find_first_not_of('"');
    const std::size_t to = part.find_last_not_of('"');
    // part looks into text itself, so the result is built as a string of its own before text is
    // overwritten.
    text = std::string(part.substr(from, to - from + 1));
    return true;
}

net_reader::net_reader(const std::string& name) : fileName(name) {}

net_reader::~net_reader() = default;

void net_reader::fail(const std::string& reason) const
{
    throw ZRPMReadException(fileName, lineNumber, reason);
}

// fail throws, so the dereference is reached only with a net.
net& net_reader::requireNet(const char* keyword) const
{
    if (!theNet)
        fail(std::string("a \"") + keyword + "\" line needs the \"Net\" line before it");
    return *theNet;
}

std::unique_ptr<net> net_reader::read()
{
    std::FILE* f = std::fopen(fileName.c_str(), "rb");
    if (!f)
        throw ZRPMReadException::cannotOpen(fileName);
    std::string text;
    char buffer[1 << 16];
    // Errors are noted here and reported after fclose, because fail throws and nothing else would
    // close the file.
    bool tooLarge = false;
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        if (text.size() + got >= kMaxFileSize) {
            tooLarge = true;
            break;
        }
        text.append(buffer, got);
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (tooLarge)
        fail("the file is 2 GiB or larger");
    if (failed)
        fail("the file cannot be read");
    return read(text.data(), text.size());
}

std::unique_ptr<net> net_reader::read(const char* bytes, std::size_t size)
{
    if (size >= kMaxFileSize)
        fail("the file is 2 GiB or larger");
    std::string_view text(bytes, size);
    // A zero byte ends the text: the line that holds it is read up to it.
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos)
        text = text.substr(0, nul);
    parseText(text);

    lineNumber = 0;
    finishLayerRows();
    if (!triplets.empty())
        fail("\"Row\" lines give powers but no \"Layer\" line takes them");
    if (!theNet)
        fail("the file names no net: it has no \"Net\" line");
    if (theNet->numLayers() == 0)
        fail("the net has no layer slot");
    for (std::int64_t i = 0; i < theNet->numLayers(); ++i)
        if (!theNet->layerAt(static_cast<std::uint64_t>(i)))
            fail("layer slot " + std::to_string(i) + " is given by no \"Layer:\" line");
    theNet->setTotalPower(totalPower);
    // Swapping with an empty vector gives the memory back, which clear() would keep.
    std::vector<power_triplet>().swap(triplets);
    faceGrid.clear();
    return std::move(theNet);
}

void net_reader::parseText(std::string_view text)
{
    textSize = text.size();
    lineCount = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    std::size_t pos = 0;
    lineNumber = 0;
    // The test is <= so that the text after a final newline counts as a line, in step with
    // lineCount: "a\n" is two lines, the second empty. At the last line end equals the size, which
    // puts pos one past it and ends the loop.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        ++lineNumber;
        parseLine(text.substr(pos, end - pos));
        pos = end + 1;
    }
}

namespace {

// "N_y" has a kind of its own because its line also builds the grid, while the other grid values
// are just stored.
enum class Kind { Net, LayerCount, LayerDefinition, GridValue, Ny, LayerBlock, Row, Via };

struct KeywordRow {
    const char* keyword;
    Kind kind;
};

// Keywords are compared whole, so "Layer", "Layer:" and "LayerCount" do not clash whatever their
// order. A line with any other first word is skipped without an error.
constexpr KeywordRow kKeywords[] = {
    {"Row", Kind::Row},
    {"Via:", Kind::Via},
    {"Net", Kind::Net},
    {"LayerCount", Kind::LayerCount},
    {"Layer:", Kind::LayerDefinition},
    {"X_offset", Kind::GridValue},
    {"Y_offset", Kind::GridValue},
    {"Dx", Kind::GridValue},
    {"Dy", Kind::GridValue},
    {"N_x", Kind::GridValue},
    {"N_y", Kind::Ny},
    {"Layer", Kind::LayerBlock},
};

}  // namespace

void net_reader::parseLine(std::string_view line)
{
    // Without a space the whole line is the keyword and the rest is empty. "Dx = 0.1" gives "Dx"
    // and "= 0.1".
    const std::size_t space = line.find(' ');
    const std::string_view keyword = line.substr(0, space);
    lineText = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    fieldPos = 0;
    fieldsExhausted = false;
    lastField = std::string_view();
    for (const KeywordRow& row : kKeywords) {
        if (keyword != row.keyword)
            continue;
        switch (row.kind) {
        case Kind::Net: onNet(); break;
        case Kind::LayerCount: onLayerCount(); break;
        case Kind::LayerDefinition: onLayerDefinition(); break;
        case Kind::GridValue: onGridValue(keyword); break;
        case Kind::Ny: onNy(); break;
        case Kind::LayerBlock: onLayerBlock(); break;
        case Kind::Row: onRow(); break;
        case Kind::Via: onVia(); break;
        }
        return;
    }
}

// The piece that ends the line sets fieldsExhausted, and later calls repeat it: "1,2" gives 1, 2,
// 2 and so on. A missing field at the end of a line thus takes the value of the last one present.
// The views point into the text being parsed, which has to outlive them.
std::string_view net_reader::nextField(char separator)
{
    if (fieldsExhausted)
        return lastField;
    const std::size_t at = lineText.find(separator, fieldPos);
    if (at == std::string_view::npos) {
        lastField = lineText.substr(fieldPos);
        fieldPos = lineText.size();
        fieldsExhausted = true;
    } else {
        lastField = lineText.substr(fieldPos, at - fieldPos);
        fieldPos = at + 1;
    }
    return lastField;
}

// Takes everything after the first equals sign, later ones included. Without one the whole rest of
// the line is the value.
std::string_view net_reader::valueAfterEquals()
{
    nextField('=');
    if (fieldsExhausted)
        return lastField;
    lastField = lineText.substr(fieldPos);
    fieldPos = lineText.size();
    fieldsExhausted = true;
    return lastField;
}

void net_reader::onNet()
{
    std::string name(nextField(','));
    unquote(name);
    theNet = std::make_unique<net>(name);
}

void net_reader::onLayerCount()
{
    const std::int64_t n = leadingInteger(valueAfterEquals());
    if (n < 0)
        fail("\"LayerCount\" is negative");
    // Every slot needs a "Layer:" line of its own, so a count beyond the
    // file's lines can never be filled; refusing it keeps a short file from
    // asking for a huge slot table.
    if (static_cast<std::uint64_t>(n) > lineCount)
        fail("\"LayerCount\" " + std::to_string(n) + " asks for more layers than the file has lines");
    net& n0 = requireNet("LayerCount");
    n0.clear();
    layerCount = static_cast<std::int32_t>(n);
    n0.setLayerCount(layerCount);
}

void net_reader::onLayerDefinition()
{
    const std::int64_t index = leadingInteger(nextField(','));
    std::string name(nextField(','));
    const float offset = leadingFloat(nextField(','));
    // On a line that stops after the offset, the thickness repeats the offset.
    const float thickness = leadingFloat(nextField(','));
    unquote(name);
    net& n = requireNet("Layer:");
    if (index < 0 || index >= n.numLayers())
        fail("\"Layer:\" index " + std::to_string(index) + " lies outside the " +
             std::to_string(n.numLayers()) + " layer slots");
    n.setLayer(static_cast<std::int32_t>(index), name, offset, thickness);
}

// The values wait here until the "N_y" line hands them to the net, so they have to stand before
// it. They are kept in inches because setGrid converts them itself; the face grid gets metres at
// once.
void net_reader::onGridValue(std::string_view keyword)
{
    const std::string_view value = valueAfterEquals();
    if (keyword == "N_x") {
        nX = leadingInt32(value);
        return;
    }
    const float v = leadingFloat(value);
    if (keyword == "X_offset") {
        xOffset = v;
    } else if (keyword == "Y_offset") {
        yOffset = v;
    } else if (keyword == "Dx") {
        dx = v;
        faceGrid.setDx(v * kInch);
    } else {
        dy = v;
        faceGrid.setDy(v * kInch);
    }
}

void net_reader::reserveTriplets()
{
    // Room for every cell of the grid, but never more than the text can
    // hold: each non-zero value takes at least two bytes.
    const std::uint64_t cells = static_cast<std::uint64_t>(nX) * static_cast<std::uint64_t>(nY);
    // A text of 100 bytes reserves 51 triplets at most, however large the grid.
    triplets.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(cells, textSize / 2 + 1)));
}

void net_reader::onNy()
{
    nY = leadingInt32(valueAfterEquals());
    net& n = requireNet("N_y");
    // Signs are tested before the casts to unsigned below. Both counts are then below 2^31, so
    // neither product can overflow 64 bits.
    if (nX < 0 || nY < 0)
        fail("\"N_x\" or \"N_y\" is negative");
    const std::uint64_t cells = static_cast<std::uint64_t>(nX) * static_cast<std::uint64_t>(nY);
    if (cells > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        fail("\"N_x\" times \"N_y\" is 2^31 cells or more");
    const std::uint64_t nodes = (static_cast<std::uint64_t>(nX) + 1) * (static_cast<std::uint64_t>(nY) + 1);
    // Tested before the counters are allocated. Above kFreeNodes, the text needs about one byte
    // for every 16 nodes: 4000 by 4000 cells make 16008001 nodes and, if that is above the limit,
    // ask for 1000500 bytes.
    if (nodes > kFreeNodes && nodes / 16 > textSize)
        fail("a grid of " + std::to_string(nX) + " by " + std::to_string(nY) +
             " cells is more than a file of this size can describe");
    // Pending triplets were checked and marked against the old extents, and the resize below would
    // drop their marks.
    if (!triplets.empty())
        fail("\"N_y\" changes the grid while \"Row\" lines of a block are pending");
    faceGrid.resize(static_cast<std::uint64_t>(nY), static_cast<std::uint64_t>(nX));
    reserveTriplets();
    n.setGrid(xOffset, yOffset, dx, dy, nX, nY);
}

void net_reader::onLayerBlock()
{
    const std::int64_t index = leadingInteger(valueAfterEquals());
    net& n = requireNet("Layer");
    // The previous block goes to its own layer before blockLayer is overwritten with the new
    // index.
    finishLayerRows();
    if (index < 0 || !n.layerAt(static_cast<std::uint64_t>(index)))
        fail("\"Layer\" " + std::to_string(index) + " names no defined layer slot");
    blockPending = true;
    blockLayer = static_cast<std::int32_t>(index);
}

void net_reader::finishLayerRows()
{
    // Rows read before the first "Layer" line have no block yet; they stay pending and go to the
    // layer that line opens.
    if (!blockPending)
        return;
    // Looked up again by index, since a "Net" or "LayerCount" line after the block began drops the
    // slots.
    layer* l = theNet ? theNet->layerAt(static_cast<std::uint64_t>(blockLayer)) : nullptr;
    if (!l)
        fail("the block of \"Layer\" " + std::to_string(blockLayer) + " has lost its layer slot");
    // The grid the rows were marked on is that of the last "N_y" line, the
    // one the net holds.
    const std::uint64_t rows = faceGrid.getRows();
    const std::uint64_t columns = faceGrid.getColumns();
    faceGrid.extractOutlines(l->getOutlines());
    l->setPowerRows(triplets, rows, columns);
    // Tracing leaves the counters it walked at 0 but not the cell marks. Without a fresh grid, a
    // cell powered in this layer would be refused as a duplicate in the next.
    faceGrid.resize(rows, columns);
    reserveTriplets();
    blockPending = false;
    blockLayer = -1;
}

void net_reader::onRow()
{
    // "3: 0,0.5,0" gives power 0.5 to row 3, column 1. A line without a colon is passed over.
    const std::int64_t row = leadingInteger(nextField(':'));
    if (fieldsExhausted)
        return;
    std::int64_t column = 0;
    for (;;) {
        const std::string_view field = nextField(',');
        const double value = leadingReal(field);
        // A zero or unreadable field powers no cell but still counts as a column, so zeros past
        // the last column do no harm.
        if (value != 0.0) {
            if (row < 0 || static_cast<std::uint64_t>(row) >= faceGrid.getRows() ||
                static_cast<std::uint64_t>(column) >= faceGrid.getColumns())
                fail("a power for row " + std::to_string(row) + ", column " + std::to_string(column) +
                     " lies outside the grid of " + std::to_string(faceGrid.getRows()) + " rows and " +
                     std::to_string(faceGrid.getColumns()) + " columns");
            // The extents were tested just above, so a refusal here can only mean a repeated cell.
            if (!faceGrid.markCell(static_cast<std::uint64_t>(row), static_cast<std::uint64_t>(column)))
                fail("the cell of row " + std::to_string(row) + ", column " + std::to_string(column) +
                     " is given a power twice");
            // The sum is rounded to float after each value, so it can depend on the order of
            // reading.
            totalPower = static_cast<float>(static_cast<double>(totalPower) + value);
            triplets.push_back({row, column, value});
        }
        ++column;
        // Tested after the field is used, because nextField sets the flag while returning the last
        // field.
        if (fieldsExhausted)
            break;
    }
}

void net_reader::onVia()
{
    const std::int64_t start = leadingInteger(nextField(','));
    const std::int64_t end = leadingInteger(nextField(','));
    const float x = leadingFloat(nextField(','));
    const float y = leadingFloat(nextField(','));
    const float diameter = leadingFloat(nextField(','));
    const float power = leadingFloat(nextField(','));
    // The seventh of eight fields. A line that ends with it gets a wall thickness of 0.
    nextField(',');  // not used
    // The wall thickness alone does not repeat the last field when missing.
    const float wall = fieldsExhausted ? 0.0f : leadingFloat(nextField(','));
    net& n = requireNet("Via:");
    totalPower += power;
    // addVia looks the layers up at once, so their "Layer:" lines have to come before this one.
    if (!n.addVia(start, end, x, y, diameter, power, wall))
        fail("\"Via:\" joins layer slots " + std::to_string(start) + " and " + std::to_string(end) +
             ", which are not both defined");
}

// Tests by prefix that the file opens with the expected lines in a fixed order, which is stricter
// than parseLine, where the grid lines may be shuffled before "N_y". A mismatch or an early end
// gives false; only a short "LayerCount" line throws.
bool net_reader::checkHeader()
{
    std::ifstream in(fileName);
    if (!in)
        return false;
    std::string line;
    std::size_t number = 0;
    auto nextLine = [&]() {
        if (!std::getline(in, line))
            return false;
        ++number;
        return true;
    };
    if (!nextLine() || !startsWith(line, "Net"))
        return false;
    if (!nextLine() || !startsWith(line, "LayerCount"))
        return false;
    // The count stands after "LayerCount = ".
    constexpr std::size_t kCountAt = 13;
    // Keeps substr within the line. A line of exactly 13 characters passes, and its empty count
    // reads as 0.
    if (line.size() < kCountAt)
        throw ZRPMReadException(fileName, number, "the \"LayerCount\" line is shorter than 13 characters");
    const std::int64_t count = leadingInteger(std::string_view(line).substr(kCountAt));
    // Pass over the layer lines: up to line count + 2, which a count below 1
    // never reaches.
    do {
        if (!nextLine())
            return false;
    } while (static_cast<std::int64_t>(number) - 2 != count);
    for (const char* keyword : {"X_offset", "Y_offset", "Dx", "Dy", "N_x", "N_y"})
        if (!nextLine() || !startsWith(line, keyword))
            return false;
    return true;
}

bool net_reader::checkHeader(const std::string& name)
{
    net_reader reader(name);
    return reader.checkHeader();
}

}  // namespace zr
