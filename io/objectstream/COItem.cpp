#include "io/objectstream/COItem.h"

#include "io/Messenger.h"
#include "io/objectstream/COIterator.h"
#include "io/objectstream/COReader.h"
#include "io/objectstream/COWriter.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <utility>

namespace {

constexpr int kGroup = 4000;
constexpr std::size_t kMaxAddPath = 254;
const char kUndefined[] = "Undefined";

// The classic "C" locale, whatever the host has set for the process.
locale_t classicLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

double parseDouble(const char* text) {
    return strtod_l(text, nullptr, classicLocale());
}

// A stored number beyond the range of float reads as an infinity of its
// sign, as the narrowing does on the machines the library runs on; the
// conversion itself would be undefined for such a value.
float narrowToFloat(double v) {
    if (v > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::infinity();
    if (v < -std::numeric_limits<float>::max())
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// atol with the result held to the range of a 32-bit int, as the platform's
// 32-bit long would hold it; overflow never reaches undefined behaviour.
int parseInt(const char* text) {
    errno = 0;
    long long v = std::strtoll(text, nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

std::string formatNumber(const char* format, double value) {
    char buffer[64];
    locale_t previous = uselocale(classicLocale());
    int n = std::snprintf(buffer, sizeof buffer, format, value);
    uselocale(previous);
    if (n < 0)
        return std::string();
    return std::string(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

// Whether the full path of item equals target, compared from the end along
// the parent chain so that no path string has to be built.
bool fullPathEquals(const COItem* item, const std::string& target) {
    std::size_t end = target.size();
    for (const COItem* it = item; it; it = it->getParent()) {
        const std::string& name = it->getName();
        if (name.size() > end || target.compare(end - name.size(), name.size(), name) != 0)
            return false;
        end -= name.size();
        if (!it->getParent())
            return end == 0;
        if (end == 0 || target[end - 1] != '.')
            return false;
        --end;
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------- COItem

COItem::~COItem() = default;

bool COItem::isMarked() const { return false; }
bool COItem::isComposite() const { return false; }
bool COItem::isNull() const { return false; }

bool COItem::exists(const char* name) {
    CORecursiveIterator it(this);
    return !find(name, it)->isNull();
}

bool COItem::add(const char*) { return false; }
bool COItem::addChild(COItem*) { return false; }
bool COItem::removeChild(COItem*) { return false; }
COItem* COItem::childAt(const int&) { return CONullItem::instance(); }
int COItem::childCount() { return 0; }
void COItem::read(COReader&) {}
void COItem::write(COWriter&) {}

bool COItem::getString(char* buffer, std::size_t size, const char* name) {
    std::string value;
    if (!buffer || !getString(value, name) || value.size() >= size)
        return false;
    std::memcpy(buffer, value.c_str(), value.size() + 1);
    return true;
}

void COItem::setName(const char* name) { name_ = name ? name : ""; }

void COItem::getPath(std::string& path) const {
    std::vector<const COItem*> chain;
    for (const COItem* it = this; it; it = it->parent_)
        chain.push_back(it);
    path.clear();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin())
            path += '.';
        path += (*it)->name_;
    }
}

COItem* COItem::find(const char* name, COIterator& iterator) {
    std::string target;
    getPath(target);
    target += '.';
    if (name)
        target += name;
    for (iterator.reset(); !iterator.current()->isNull(); iterator.next())
        if (fullPathEquals(iterator.current(), target))
            return iterator.current();
    return CONullItem::instance();
}

COItem* COItem::create(int kind) {
    switch (kind) {
    case CompositeKind:
        return new COComposite();
    case AttributeKind:
        return new COAttribute();
    default:
        return CONullItem::instance();
    }
}

COItem* COItem::readItem(COReader& reader) {
    const COToken* token = reader.nextToken();
    switch (token->getKind()) {
    case COToken::Composite:
    case COToken::Attribute: {
        // Bounded nesting keeps the recursion of the readers bounded on
        // hostile input, and matches what the writers can lay out.
        if (reader.depth() > costream::kMaxDepth) {
            reader.fail("nesting too deep");
            return CONullItem::instance();
        }
        COItem* item = create(token->getKind() == COToken::Composite ? CompositeKind : AttributeKind);
        item->read(reader);
        return item;
    }
    case COToken::RightBracket:
    case COToken::Eof:
        return CONullItem::instance();
    default:
        reader.error("unexpected token");
        return CONullItem::instance();
    }
}

bool COItem::read(COItem*& item, COReader& reader) {
    if (!reader.isGood()) {
        item = CONullItem::instance();
        return false;
    }
    item = readItem(reader);
    return reader.isGood() && !reader.hadGrammarError();
}

bool COItem::read(COItem*& item, const char* path, int format) {
    if (format == TextForm) {
        COAsciiReader reader(path);
        return read(item, reader);
    }
    if (format == BinaryForm) {
        COBinaryReader reader(path);
        return read(item, reader);
    }
    Messenger().message(kGroup, 1, 4, nullptr);
    return false;
}

bool COItem::isWritable(COItem* item, int format, std::string& reason) {
    if (!item || item->isNull())
        return true;
    // Values are held as views; one text serves every check.
    std::string text;
    auto carries = [format, &reason, &text](std::string_view view) {
        text.assign(view.data(), view.size());
        return format == BinaryForm ? COBinaryWriter::canCarry(text, reason)
                                    : COAsciiWriter::canCarry(text, reason);
    };
    // An explicit stack, not recursion: the check must also be safe for
    // trees too deep to write.
    std::vector<std::pair<COItem*, int>> pending{{item, 0}};
    while (!pending.empty()) {
        auto [current, depth] = pending.back();
        pending.pop_back();
        if (depth > costream::kMaxDepth) {
            reason = "tree nested too deeply";
            return false;
        }
        if (!carries(current->getName()))
            return false;
        if (auto* attribute = dynamic_cast<COAttribute*>(current)) {
            if (!carries(attribute->getValue()))
                return false;
        }
        for (int i = current->childCount(); i >= 1; --i)
            pending.emplace_back(current->childAt(i), depth + 1);
    }
    return true;
}

bool COItem::write(COItem* item, COWriter& writer) {
    if (writer.isGood() && item)
        item->write(writer);
    return writer.flush();
}

bool COItem::write(COItem*& item, const char* path, int format) {
    if (format != TextForm && format != BinaryForm) {
        Messenger().message(kGroup, 1, 5, nullptr);
        return false;
    }
    std::string reason;
    if (!isWritable(item, format, reason)) {
        // Refused before the file is opened, so an existing file keeps
        // its content.
        Messenger().message(kGroup, 1, 7, reason.c_str());
        return false;
    }
    if (format == TextForm) {
        COAsciiWriter writer(path);
        return write(item, writer);
    }
    COBinaryWriter writer(path);
    return write(item, writer);
}

void deleteItem(COItem* item) {
    if (item && !item->isNull())
        delete item;
}

// ----------------------------------------------------------- COComposite

COComposite::~COComposite() {
    for (COItem* child : children_)
        deleteItem(child);
}

bool COComposite::isComposite() const { return true; }

bool COComposite::add(const char* path) {
    if (!path)
        return false;
    std::size_t length = std::strlen(path);
    // A malformed path would create items that no look-up can reach.
    if (length == 0 || length > kMaxAddPath || path[0] == '.' || path[length - 1] == '.' ||
        std::strstr(path, ".."))
        return false;
    const char* dot = std::strchr(path, '.');
    std::string first = dot ? std::string(path, dot) : std::string(path);
    COFlatIterator it(this);
    COItem* found = find(first.c_str(), it);
    if (found->isNull()) {
        COItem* made = create(dot ? CompositeKind : AttributeKind);
        made->setName(first.c_str());
        addChild(made);
        return dot ? made->add(dot + 1) : true;
    }
    return dot ? found->add(dot + 1) : false;
}

bool COComposite::addChild(COItem* child) {
    children_.push_back(child);
    if (child && !child->isNull())
        child->parent_ = this;
    return true;
}

bool COComposite::removeChild(COItem* child) {
    auto end = std::remove(children_.begin(), children_.end(), child);
    if (end != children_.end()) {
        children_.erase(end, children_.end());
        if (child && !child->isNull())
            child->parent_ = nullptr;
    }
    return true;
}

COItem* COComposite::childAt(const int& index) {
    if (index < 1 || index > childCount())
        return CONullItem::instance();
    COItem* child = children_[static_cast<std::size_t>(index - 1)];
    return child ? child : CONullItem::instance();
}

int COComposite::childCount() { return static_cast<int>(std::min<std::size_t>(children_.size(), INT_MAX)); }

COItem* COComposite::lookup(const char* name) {
    CORecursiveIterator it(this);
    return find(name, it);
}

#define QAR_COMPOSITE_FORWARD(op, type)                      \
    bool COComposite::op(type value, const char* name) {     \
        if (!name)                                           \
            return false;                                    \
        return lookup(name)->op(value, nullptr);             \
    }
QAR_COMPOSITE_FORWARD(getBool, int&)
QAR_COMPOSITE_FORWARD(getDouble, double&)
QAR_COMPOSITE_FORWARD(getFloat, float&)
QAR_COMPOSITE_FORWARD(getInt, int&)
QAR_COMPOSITE_FORWARD(getShort, short&)
QAR_COMPOSITE_FORWARD(getString, std::string&)
QAR_COMPOSITE_FORWARD(setBool, int)
QAR_COMPOSITE_FORWARD(setDouble, const double&)
QAR_COMPOSITE_FORWARD(setFloat, const float&)
QAR_COMPOSITE_FORWARD(setInt, const int&)
QAR_COMPOSITE_FORWARD(setShort, const short&)
QAR_COMPOSITE_FORWARD(setString, const char*)
#undef QAR_COMPOSITE_FORWARD

namespace {

// Both item kinds open with their keyword and their name; on success the
// item carries the name and the reader stands after it.
bool readKeywordAndName(COItem& item, COReader& reader, int keyword, const char* expected) {
    if (!reader.isKind(keyword)) {
        reader.error(expected);
        return false;
    }
    reader.advance();
    if (!reader.isKind(COToken::Word)) {
        reader.error("expected name");
        return false;
    }
    item.setName(reader.nextToken()->getText());
    reader.advance();
    return true;
}

}  // namespace

void COComposite::read(COReader& reader) {
    if (!readKeywordAndName(*this, reader, COToken::Composite, "expected composite"))
        return;
    if (!reader.isKind(COToken::LeftBracket)) {
        reader.error("expected left bracket");
        return;
    }
    reader.enterComposite();
    reader.advance();
    std::vector<COItem*>& pending = reader.pendingItems();
    const std::size_t first = pending.size();
    for (;;) {
        COItem* child = readItem(reader);
        if (child->isNull())
            break;
        child->parent_ = this;
        pending.push_back(child);
    }
    // Also after an error: what was read so far belongs to the tree.
    children_.insert(children_.end(), pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
    pending.resize(first);
    reader.leaveComposite();
    if (reader.isKind(COToken::RightBracket)) {
        reader.advance();
        return;
    }
    reader.error("expected attribute or right bracket");
}

void COComposite::write(COWriter& writer) {
    writer.writeToken(COCompositeToken());
    writer.writeToken(COWordToken(getName()));
    writer.writeToken(CONewlineToken());
    writer.writeToken(COLeftBracketToken());
    writer.writeToken(CONewlineToken());
    COFlatIterator it(this);
    for (it.reset(); !it.current()->isNull(); it.next())
        it.current()->write(writer);
    writer.writeToken(CORightBracketToken());
    writer.writeToken(CONewlineToken());
}

// ----------------------------------------------------------- COAttribute

void COValueText::assign(std::string_view text) {
    if (text.size() <= kInline) {
        // memmove: the text may lie in this one's own storage.
        std::memmove(inline_, text.data(), text.size());
        inline_[text.size()] = '\0';
        heap_.reset();
    } else {
        std::unique_ptr<char[]> made(new char[text.size() + 1]);
        std::memcpy(made.get(), text.data(), text.size());
        made[text.size()] = '\0';
        heap_ = std::move(made);
    }
    size_ = text.size();
}

void COAttribute::setValue(const char* text) { value_.assign(text ? text : kUndefined); }

// An attribute holds its own value: a name is refused.
#define QAR_ATTRIBUTE_OPERATION(op, type, statement) \
    bool COAttribute::op(type value, const char* name) { \
        if (name)                                        \
            return false;                                \
        statement;                                       \
        return true;                                     \
    }
QAR_ATTRIBUTE_OPERATION(getBool, int&, value = value_.view() == "True" ? 1 : 0)
QAR_ATTRIBUTE_OPERATION(getDouble, double&, value = parseDouble(value_.c_str()))
QAR_ATTRIBUTE_OPERATION(getFloat, float&, value = narrowToFloat(parseDouble(value_.c_str())))
QAR_ATTRIBUTE_OPERATION(getInt, int&, value = parseInt(value_.c_str()))
QAR_ATTRIBUTE_OPERATION(getShort, short&, value = static_cast<short>(parseInt(value_.c_str())))
QAR_ATTRIBUTE_OPERATION(getString, std::string&, value.assign(value_.c_str(), value_.view().size()))
QAR_ATTRIBUTE_OPERATION(setBool, int, value_.assign(value ? "True" : "False"))
QAR_ATTRIBUTE_OPERATION(setDouble, const double&, value_.assign(formatNumber("%#.16g", value)))
QAR_ATTRIBUTE_OPERATION(setFloat, const float&, value_.assign(formatNumber("%#.8g", static_cast<double>(value))))
QAR_ATTRIBUTE_OPERATION(setInt, const int&, value_.assign(std::to_string(value)))
QAR_ATTRIBUTE_OPERATION(setShort, const short&, value_.assign(std::to_string(static_cast<int>(value))))
QAR_ATTRIBUTE_OPERATION(setString, const char*, setValue(value))
#undef QAR_ATTRIBUTE_OPERATION

void COAttribute::read(COReader& reader) {
    if (!readKeywordAndName(*this, reader, COToken::Attribute, "expected attribute"))
        return;
    if (reader.isKind(COToken::Word) || reader.isKind(COToken::String)) {
        value_.assign(reader.nextToken()->getText());
        reader.advance();
        return;
    }
    reader.error("expected string");
}

void COAttribute::write(COWriter& writer) {
    writer.writeToken(COAttributeToken());
    writer.writeToken(COWordToken(getName()));
    const std::string_view value = value_.view();
    if (value.find(' ') != std::string_view::npos)
        writer.writeToken(COStringToken(std::string(value)));
    else
        writer.writeToken(COWordToken(std::string(value)));
    writer.writeToken(CONewlineToken());
}

// ------------------------------------------------------------ CONullItem

COItem* CONullItem::instance() {
    static CONullItem* null = new CONullItem();
    return null;
}

bool CONullItem::isNull() const { return true; }

#define QAR_NULL_REFUSES(op, type) \
    bool CONullItem::op(type, const char*) { return false; }
QAR_NULL_REFUSES(getBool, int&)
QAR_NULL_REFUSES(getDouble, double&)
QAR_NULL_REFUSES(getFloat, float&)
QAR_NULL_REFUSES(getInt, int&)
QAR_NULL_REFUSES(getShort, short&)
QAR_NULL_REFUSES(getString, std::string&)
QAR_NULL_REFUSES(setBool, int)
QAR_NULL_REFUSES(setDouble, const double&)
QAR_NULL_REFUSES(setFloat, const float&)
QAR_NULL_REFUSES(setInt, const int&)
QAR_NULL_REFUSES(setShort, const short&)
QAR_NULL_REFUSES(setString, const char*)
#undef QAR_NULL_REFUSES
