#ifndef QARCORE_PLATFORM_GUINODE_H
#define QARCORE_PLATFORM_GUINODE_H

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>

namespace qardata {
class DataSet;
}

// The generic node tree of the host, as the library relies on it: nodes
// numbered by their factory and linked to a parent, factories that number
// and register nodes, and the plain identity of a node.
namespace qarguinodes {

// One node of the host's trees. A node made with a parent joins the end of
// that parent's children; a destroyed node leaves its parent's children
// and leaves its own children without parent. A node owns none of its
// children: whoever made them destroys them.
class GuiNode {
public:
    // Instance numbers are kept as 32-bit values; a larger number keeps its
    // low 32 bits.
    GuiNode(unsigned long instanceNumber, GuiNode* parent);
    // The copy has the same instance number and parent and joins that
    // parent's children; the original's children stay the original's.
    GuiNode(const GuiNode& other);
    GuiNode& operator=(const GuiNode&) = delete;
    virtual ~GuiNode();

    virtual unsigned getGuiNodeType() const = 0;
    virtual std::string getName() const = 0;
    // Takes the node out of this node's children (nothing when it is not
    // among them); the removed node keeps no parent.
    virtual void removeChild(GuiNode* child);
    virtual const std::list<GuiNode*>& getChildren() const;
    // The node's index among its parent's children, from 0; -1 without
    // parent.
    virtual int getPositionInParent() const;

    GuiNode* getParent() const { return parent_; }
    std::uint32_t getInstanceNumber() const { return instanceNumber_; }

private:
    void joinParent();

    std::uint32_t instanceNumber_;
    GuiNode* parent_;
    std::list<GuiNode*> children_;
};

// Numbers nodes and keeps a registry of the nodes entered in it, ordered
// by instance number (so in the order the factory numbered them).
class GuiNodeFactory {
public:
    GuiNodeFactory() = default;
    GuiNodeFactory(const GuiNodeFactory&) = default;
    GuiNodeFactory& operator=(const GuiNodeFactory&) = default;
    // Destroys no node: the registry only refers to them.
    virtual ~GuiNodeFactory();

    // A new number on every call, from 1 on.
    unsigned long generateGuiNodeInstanceCount();

    // Takes the node out of the registry and destroys it; null is ignored.
    virtual void deleteGuiNode(GuiNode* node);
    // Empties the registry; the nodes stay alive.
    virtual void clear();
    // The data set of the factory's nodes, owned by the caller; none here.
    virtual qardata::DataSet* getDataSet() const;

    // Takes the node out of the registry without destroying it; a node
    // calls it on its way out, so that the registry never keeps a node the
    // host destroyed itself.
    void forgetGuiNode(const GuiNode* node);
    // Whether the node is registered here.
    bool isRegistered(const GuiNode* node) const;
    std::size_t getRegisteredCount() const { return registry.size(); }

protected:
    // Enters the node under its instance number; a number already taken
    // keeps its first node.
    virtual void addGuiNode(GuiNode* node);

    std::map<std::uint32_t, GuiNode*> registry;

private:
    std::uint32_t nextInstance_ = 0;
};

// The identity of a node for the host: its kind and its instance number,
// two 32-bit values that may be copied byte for byte.
class GuiNodeId {
public:
    GuiNodeId(unsigned int kind, unsigned long instanceNumber)
        : kind_(kind), instance_(static_cast<std::uint32_t>(instanceNumber)) {}
    ~GuiNodeId() = default;

    std::uint32_t getKind() const { return kind_; }
    std::uint32_t getInstanceNumber() const { return instance_; }
    bool operator==(const GuiNodeId& other) const { return kind_ == other.kind_ && instance_ == other.instance_; }

private:
    std::uint32_t kind_;
    std::uint32_t instance_;
};

} // namespace qarguinodes

#endif
