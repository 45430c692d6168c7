#include "grid/PRJGridPatchList.h"

std::size_t PRJGridPatchList::count(int direction) const {
    return direction >= 1 && direction <= 3 ? lists_[direction - 1].size() : 0;
}

PRJGridPatch* PRJGridPatchList::patch(int direction, std::size_t number) const {
    if (number < 1 || number > count(direction)) return nullptr;
    return lists_[direction - 1][number - 1].get();
}

bool PRJGridPatchList::add(int direction, std::unique_ptr<PRJGridPatch> patch) {
    if (!patch || direction < 1 || direction > 3) return false;
    lists_[direction - 1].push_back(std::move(patch));
    return true;
}
