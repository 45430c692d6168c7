/*
 * Maintains the two-way links of a node tree and a registry that finds nodes by number.
 * Construction adds a node to its parent's list, and destruction cuts the links in both directions
 * so that no relative keeps a pointer to it. The tree and the registry do not update each other: a
 * node enters the registry only through addGuiNode.
 */
#include "platform/GuiNode.h"

#include <algorithm>

namespace qarguinodes {

GuiNode::GuiNode(unsigned long instanceNumber, GuiNode* parent)
    : instanceNumber_(static_cast<std::uint32_t>(instanceNumber)), parent_(parent) {
    joinParent();
}

GuiNode::GuiNode(const GuiNode& other) : instanceNumber_(other.instanceNumber_), parent_(other.parent_) {
    joinParent();
}

GuiNode::~GuiNode() {
    if (parent_)
        parent_->children_.remove(this);
    for (GuiNode* child : children_)
        child->parent_ = nullptr;
}

void GuiNode::joinParent() {
    if (parent_)
        parent_->children_.push_back(this);
}

void GuiNode::removeChild(GuiNode* child) {
    auto found = std::find(children_.begin(), children_.end(), child);
    // The child is dereferenced only once found, so a foreign pointer is left untouched.
    if (found == children_.end())
        return;
    children_.erase(found);
    child->parent_ = nullptr;
}

const std::list<GuiNode*>& GuiNode::getChildren() const { return children_; }

int GuiNode::getPositionInParent() const {
    if (!parent_)
        return -1;
    int index = 0;
    for (const GuiNode* sibling : parent_->children_) {
        if (sibling == this)
            return index;
        ++index;
    }
    return -1;
}

GuiNodeFactory::~GuiNodeFactory() = default;

unsigned long GuiNodeFactory::generateGuiNodeInstanceCount() {
    // The 32-bit numbering wraps after 2^32 - 1 nodes; 0 is never handed out.
    if (++nextInstance_ == 0)
        ++nextInstance_;
    return nextInstance_;
}

void GuiNodeFactory::deleteGuiNode(GuiNode* node) {
    if (!node)
        return;
    // Must come before the delete, because it reads the node's instance number.
    forgetGuiNode(node);
    delete node;
}

void GuiNodeFactory::clear() { registry.clear(); }

void GuiNodeFactory::forgetGuiNode(const GuiNode* node) {
    if (!node)
        return;
    auto found = registry.find(node->getInstanceNumber());
    // A copied node shares its original's number, so the pointer is compared too; otherwise
    // forgetting the copy would drop the original's entry.
    if (found != registry.end() && found->second == node)
        registry.erase(found);
}

qardata::DataSet* GuiNodeFactory::getDataSet() const { return nullptr; }

bool GuiNodeFactory::isRegistered(const GuiNode* node) const {
    if (!node)
        return false;
    auto found = registry.find(node->getInstanceNumber());
    return found != registry.end() && found->second == node;
}

void GuiNodeFactory::addGuiNode(GuiNode* node) {
    if (node)
        registry.emplace(node->getInstanceNumber(), node);
}

} // namespace qarguinodes
