#ifndef QARCORE_IO_OBJECTSTREAM_COTOKEN_H
#define QARCORE_IO_OBJECTSTREAM_COTOKEN_H

#include <string>

// One lexical unit of an object stream. The ten token kinds differ only in
// their kind number and fixed text, so they share this one class; the named
// kinds below are aliases that fix the kind at construction.
class COToken {
public:
    enum Kind {
        Composite = 0,
        Attribute = 1,
        Word = 2,
        String = 3,
        RightBracket = 4,
        LeftBracket = 5,
        Newline = 6,
        Eof = 7,
        Null = 8,
        Error = 9
    };

    // A token of the given kind; a null text gives the empty text.
    COToken(const char* text, int kind) : kind_(kind), text_(text ? text : "") {}
    COToken(std::string text, int kind) : kind_(kind), text_(std::move(text)) {}
    virtual ~COToken() = default;

    int getKind() const { return kind_; }
    const std::string& getText() const { return text_; }

    // The fixed text of a kind ("Composite", "{" ...); empty for the kinds
    // whose text is carried by the token itself or that have none.
    static const char* fixedText(int kind);

private:
    // The reader keeps one token and rewrites it in place for every token
    // it reads, so that the text's storage serves the whole stream.
    friend class COReader;

    int kind_;
    std::string text_;
};

namespace coitem_detail {
struct FixedKindRow {
    int kind;
    const char* text;
};
// The kinds with a text of their own, in kind order.
constexpr FixedKindRow kFixedKinds[] = {
    {COToken::Composite, "Composite"},
    {COToken::Attribute, "Attribute"},
    {COToken::RightBracket, "}"},
    {COToken::LeftBracket, "{"},
};
}  // namespace coitem_detail

inline const char* COToken::fixedText(int kind) {
    for (const auto& row : coitem_detail::kFixedKinds)
        if (row.kind == kind)
            return row.text;
    return "";
}

// A token whose kind is fixed by its type; the text is the kind's own
// unless one is given (words and strings).
template <int K>
class COFixedToken : public COToken {
public:
    COFixedToken() : COToken(COToken::fixedText(K), K) {}
    explicit COFixedToken(std::string text) : COToken(std::move(text), K) {}
};

using COCompositeToken = COFixedToken<COToken::Composite>;
using COAttributeToken = COFixedToken<COToken::Attribute>;
using COWordToken = COFixedToken<COToken::Word>;
using COStringToken = COFixedToken<COToken::String>;
using CORightBracketToken = COFixedToken<COToken::RightBracket>;
using COLeftBracketToken = COFixedToken<COToken::LeftBracket>;
using CONewlineToken = COFixedToken<COToken::Newline>;
using COEofToken = COFixedToken<COToken::Eof>;
using CONullToken = COFixedToken<COToken::Null>;
using COErrorToken = COFixedToken<COToken::Error>;

#endif
