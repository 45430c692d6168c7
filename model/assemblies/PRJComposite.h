#ifndef QARCORE_MODEL_ASSEMBLIES_PRJCOMPOSITE_H
#define QARCORE_MODEL_ASSEMBLIES_PRJCOMPOSITE_H

#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <ostream>
#include <vector>

#include "model/objects/PRJTransfObj.h"

class ChildNames;
class ChildOrder;

// The base of every placeable object that holds others: assemblies and the
// classes built on them, and the smart parts. It owns an ordered list of
// children and keeps their parent links, positions (1 to n in list order),
// parent transforms and inherited material in step as children come and go.
// Positions are worked out when asked for, from an order index beside the
// list, so that adding, removing and finding a child by position or by
// serial stay cheap in a container of very many children.
//
// The tree stays a tree: a child is refused when it already has a parent,
// when it is the composite itself, or when it bears the serial of one of the
// composite's ancestors.
class PRJComposite : public PRJTransfObj {
public:
    using ChildList = std::list<PRJTransfObj*>;
    using ChildIterator = ChildList::const_iterator;

    PRJComposite();
    explicit PRJComposite(const ReferenceIdentity& identity);
    explicit PRJComposite(const qarserial& storedSerial);
    explicit PRJComposite(const PRJTransfObjRecord& record);
    // The placeable part only: a copy starts without children.
    PRJComposite(const PRJComposite& other);
    // The placeable part only: both child lists stay as they are.
    PRJComposite& operator=(const PRJComposite& other);
    // Destroys the children, in list order.
    ~PRJComposite() override;

    virtual bool isEmpty() const;
    virtual std::uint32_t getChildCount() const;
    virtual ChildIterator beginChildren() const;
    ChildIterator endChildren() const { return children_.end(); }
    // The composite itself or the first object of its tree bearing the
    // serial (exchange order); null when none does.
    virtual PRJTransfObj* findChildBySerial(const qarserial& serial);
    virtual PRJTransfObj* findByHierarchicalName(const char* name);
    // Appends the direct children in list order.
    virtual void getChildren(std::vector<PRJTransfObj*>& children) const;
    // Links the child at a position from 1 to the count; never renames it.
    virtual bool insertChildAt(int position, PRJTransfObj* child);
    // Unlinks the object bearing the serial from this tree and hands it to
    // the caller; null when no descendant bears it.
    virtual PRJTransfObj* removeChild(const qarserial& serial);
    virtual bool addChild(PRJTransfObj* child);
    // Places a child of this tree behind a direct child (at the front when
    // after is null); true only when it went behind the given child.
    virtual bool moveChildAfter(PRJTransfObj* after, PRJTransfObj* child);
    virtual PRJTransfObj* getChildAtPosition(int position) const;
    // The position of a direct child of the child list; anything else (the
    // members of a smart part) keeps the position stored in it.
    int getPositionOfChild(const PRJTransfObj& child) const override;
    virtual void attachMaterial(PRJProperty* material);
    virtual void detachMaterial();

    void accept(QARVisitor& visitor) override;
    int getObjectType() const override;
    bool acceptsChildType(int type) const override;
    void cacheSingleBox() override;
    bool acceptsAttachmentKind(int kind, int level) const override;
    bool attachAttribute(PRJProperty* attribute, int level) override;
    bool detachAttribute(int kind, int level) override;
    PRJProperty* getAttribute(int kind, int level) const override;
    int getAttributeState(int kind, int level) const override;
    QARDoubleBox getAngledGlobalBox() const override;
    QARDoubleBox getGlobalBoxCopy() const override;
    void makeCellIterator(std::shared_ptr<SSSBoxCellIterator>& out, const QARIntBox& cells,
                          GeomGridInterface* grid) const override;
    QARDoubleBox getLocalBox() const override;
    std::ostream& dump(std::ostream& out) const override;
    bool isComposite() const override;
    void collectChildren(std::vector<PRJTransfObj*>& children) const override;
    void propagateMaterial() override;
    void setMaterial(PRJProperty* material) override;
    void onTransformChanged() override;
    bool hasLocalizedGrid() const override;
    // Children that sit in another grid space than the composite go over to
    // the composite's owning grid space, under its parent grid space, so
    // that they carry the composite's grid links.
    void moveChildrenToGridSpace();

    PRJProperty* getMaterial() const;
    // 3 local, 4 inherited, 0 none.
    int getMaterialOrigin() const;
    // Gives the child a numbered name that no sibling with the same base
    // uses, when its name clashes with one of theirs.
    void makeChildNameUnique(PRJTransfObj* child, const ChildList& siblings) const;
    void childRenamed(const PRJTransfObj& child, const char* previous) override;
    // Appends the direct children of the type code, in list order; a smart
    // part adds those of its composite members.
    std::uint32_t collectChildrenOfType(std::deque<PRJTransfObj*>& out, int type) const;

    static void enableUniqueChildNames();
    static void disableUniqueChildNames();
    static bool isUniqueChildNames();
    // Switches unique child names off for its lifetime and back on after
    // when they were on: copies keep the names of the originals' children.
    class UniqueNamesPause {
    public:
        UniqueNamesPause() : wasOn_(isUniqueChildNames()) { disableUniqueChildNames(); }
        ~UniqueNamesPause() {
            if (wasOn_) enableUniqueChildNames();
        }
        UniqueNamesPause(const UniqueNamesPause&) = delete;
        UniqueNamesPause& operator=(const UniqueNamesPause&) = delete;

    private:
        bool wasOn_;
    };

    // The type codes into which searching and removal descend.
    static bool isContainerType(int type);
    // Whether the object gives a box: anything but a monitor point or an
    // assembly that holds nothing else.
    static bool bearsBox(const PRJTransfObj* object);

    // For the top of a tree: grows whenever a child joins or leaves a child
    // list anywhere in the tree, so that whoever keeps an index over the
    // tree can tell that it may have changed since it looked.
    std::uint64_t getTreeChangeCount() const { return treeChanges_; }

protected:
    const ChildList& children() const { return children_; }
    // Destroys every child.
    void clearChildren();
    // Takes a direct child out of the list without destroying it (for the
    // children a derived class holds by value); false when it is none.
    bool unlinkChild(PRJTransfObj* child);

private:
    void declareKinds();
    bool isRefused(PRJTransfObj* child) const;
    void adopt(PRJTransfObj* child);
    // Puts the child into the list and the order index at the position
    // (one beyond the count appends); false when the index holds it already.
    bool link(std::size_t position, PRJTransfObj* child);
    // Takes a direct child out of the list and the order index.
    void unlink(PRJTransfObj* child);
    // Counts a change of this composite's child list at the top of its tree.
    void noteTreeChange();
    // One step of the walk: the product, admission and activity tests, then
    // the child's own accept.
    static void visitChild(QARVisitor& visitor, PRJTransfObj* child);
    static bool keepsOwnName(const PRJTransfObj& child);
    // Renames the child, if its name clashes with one of the siblings'.
    static void giveUniqueName(PRJTransfObj& child, const ChildNames& siblings);
    // The names of the children, kept from the first unique name on.
    const ChildNames& childNames();

    ChildList children_;
    std::unique_ptr<ChildOrder> order_;
    std::uint64_t treeChanges_ = 0;
    // Grows with every change of the child list; the walk's copy of the
    // order holds while its count is the same.
    std::uint64_t childEdits_ = 0;
    std::vector<PRJTransfObj*> walkOrder_;
    std::uint64_t walkOrderEdits_ = ~std::uint64_t{0};
    std::unique_ptr<ChildNames> names_;
};

#endif
