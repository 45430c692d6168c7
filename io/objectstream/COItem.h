#ifndef QARCORE_IO_OBJECTSTREAM_COITEM_H
#define QARCORE_IO_OBJECTSTREAM_COITEM_H

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class COIterator;
class COReader;
class COWriter;

// An item of an object stream: a composite (a named, ordered list of child
// items) or an attribute (a named value held as text). Values are found and
// changed by dotted paths relative to the item asked ("Preferences.Size").
class COItem {
public:
    // Kinds for create: 0 composite, 1 attribute, anything else the null item.
    enum { CompositeKind = 0, AttributeKind = 1, NullKind = 2 };
    // Forms for read and write.
    enum { TextForm = 0, BinaryForm = 1 };

    virtual ~COItem();

    // Kept for the layout of the interface; answers false everywhere.
    virtual bool isMarked() const;
    virtual bool isComposite() const;
    virtual bool isNull() const;
    // True when a look-up of name below this item finds something.
    virtual bool exists(const char* name);
    virtual bool add(const char* path);
    virtual bool addChild(COItem* child);
    virtual bool removeChild(COItem* child);
    // 1-based; the null item outside 1..childCount.
    virtual COItem* childAt(const int& index);
    virtual int childCount();

    virtual bool getBool(int& value, const char* name) = 0;
    virtual bool getDouble(double& value, const char* name) = 0;
    virtual bool getFloat(float& value, const char* name) = 0;
    virtual bool getInt(int& value, const char* name) = 0;
    virtual bool getShort(short& value, const char* name) = 0;
    // The value text. The caller's storage is a string, so no value can
    // overrun it.
    virtual bool getString(std::string& value, const char* name) = 0;
    virtual bool setBool(int value, const char* name) = 0;
    virtual bool setDouble(const double& value, const char* name) = 0;
    virtual bool setFloat(const float& value, const char* name) = 0;
    virtual bool setInt(const int& value, const char* name) = 0;
    virtual bool setShort(const short& value, const char* name) = 0;
    virtual bool setString(const char* value, const char* name) = 0;

    virtual void read(COReader& reader);
    virtual void write(COWriter& writer);

    // The value text into a fixed buffer of size bytes, terminating zero
    // included. A value that does not fit is refused (false, buffer left
    // as it was) rather than cut, so that a caller never works on a
    // silently shortened text.
    bool getString(char* buffer, std::size_t size, const char* name);

    // A new composite (kind 0) or attribute (kind 1), which the caller owns
    // and deletes. Any other kind hands back the shared null item, which
    // must never be deleted: ask isNull first, or discard through
    // deleteItem, which knows it.
    static COItem* create(int kind);
    // Reads the first item tree of the file at path. The result is true only
    // when the whole item was read without a read or grammar error; after an
    // error item holds what was read so far, so that a caller can inspect
    // it, but it must not be taken for the file's content.
    //
    // Ownership: when item is not the null item afterwards, the caller owns
    // the tree it points to (true or false) and deletes it once, top item
    // only (deleteItem). A missing or unreadable file, and a stream whose
    // first token starts no item, hand back the shared null item: never
    // delete it, ask isNull first. A format other than TextForm and
    // BinaryForm is refused with a message and leaves item as the caller
    // set it, so start from a pointer you can tell apart (nullptr).
    static bool read(COItem*& item, const char* path, int format);
    // Writes the tree to path. A tree that the form cannot carry exactly is
    // refused with a message before the file is touched.
    static bool write(COItem*& item, const char* path, int format);
    // The same two operations over a reader or writer already made (memory
    // buffers, or files opened by the caller).
    // Ownership as for the path form; a reader that is not good hands back
    // the null item.
    static bool read(COItem*& item, COReader& reader);
    static bool write(COItem* item, COWriter& writer);
    // Checks that the tree can be written in the form and read back equal:
    // nesting, text lengths and texts the form cannot carry. On failure
    // reason names the first problem.
    static bool isWritable(COItem* item, int format, std::string& reason);
    // The item dispatch: the next item of the stream, or the null item.
    static COItem* readItem(COReader& reader);

    void setName(const char* name);
    // The same for a name already held as a string (a reader's token).
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    COItem* getParent() const { return parent_; }
    void getPath(std::string& path) const;
    // The first item that the iterator visits whose full path is this
    // item's full path, a dot and name; the null item when none matches.
    COItem* find(const char* name, COIterator& iterator);

protected:
    COItem() = default;
    COItem(const COItem&) = delete;
    COItem& operator=(const COItem&) = delete;

private:
    friend class COComposite;
    std::string name_;
    COItem* parent_ = nullptr;
};

// The twelve typed operations, as each item class overrides them.
#define QAR_CO_TYPED_OPERATIONS                                   \
    bool getBool(int& value, const char* name) override;          \
    bool getDouble(double& value, const char* name) override;     \
    bool getFloat(float& value, const char* name) override;       \
    bool getInt(int& value, const char* name) override;           \
    bool getShort(short& value, const char* name) override;       \
    bool getString(std::string& value, const char* name) override; \
    bool setBool(int value, const char* name) override;           \
    bool setDouble(const double& value, const char* name) override; \
    bool setFloat(const float& value, const char* name) override; \
    bool setInt(const int& value, const char* name) override;     \
    bool setShort(const short& value, const char* name) override; \
    bool setString(const char* value, const char* name) override; \
    using COItem::getString;

class COComposite : public COItem {
public:
    COComposite() = default;
    ~COComposite() override;

    bool isComposite() const override;
    bool add(const char* path) override;
    bool addChild(COItem* child) override;
    bool removeChild(COItem* child) override;
    COItem* childAt(const int& index) override;
    int childCount() override;

    QAR_CO_TYPED_OPERATIONS

    void read(COReader& reader) override;
    void write(COWriter& writer) override;

private:
    COItem* lookup(const char* name);
    std::vector<COItem*> children_;
};

// The value text of an attribute, always terminated by a zero byte. Most
// values of a configuration are short, so a text of up to kInline bytes is
// kept inside the attribute; a tree read from a file then needs one block
// per attribute rather than two, and deleting it gives back half as many.
class COValueText {
public:
    static constexpr std::size_t kInline = 39;

    explicit COValueText(std::string_view text) {
        // Inline, so that a fresh attribute's "Undefined" costs a copy of
        // known size.
        if (text.size() <= kInline) {
            std::memcpy(inline_, text.data(), text.size());
            inline_[text.size()] = '\0';
            size_ = text.size();
        } else {
            assign(text);
        }
    }
    COValueText(const COValueText&) = delete;
    COValueText& operator=(const COValueText&) = delete;

    // The text may be a part of this one's own.
    void assign(std::string_view text);
    std::string_view view() const { return {c_str(), size_}; }
    const char* c_str() const { return heap_ ? heap_.get() : inline_; }

private:
    std::unique_ptr<char[]> heap_;
    std::size_t size_ = 0;
    char inline_[kInline + 1];
};

class COAttribute : public COItem {
public:
    COAttribute() = default;

    QAR_CO_TYPED_OPERATIONS

    void read(COReader& reader) override;
    void write(COWriter& writer) override;

    void setValue(const char* text);
    std::string_view getValue() const { return value_.view(); }

private:
    COValueText value_{"Undefined"};
};

// The one shared item that stands for "no item". It is never deleted:
// code that discards a tree asks isNull first.
class CONullItem : public COItem {
public:
    static COItem* instance();

    bool isNull() const override;
    QAR_CO_TYPED_OPERATIONS

private:
    CONullItem() = default;
};

// Deletes a tree unless it is the shared null item.
void deleteItem(COItem* item);

#endif
