// An item's lock as the animation hooks see it: the unlock animation's last frame hands the item
// its new lock kind, without the hooks knowing the dress-up items.
#pragma once

#include "dressup/StateOfItemEnum.h"

class ItemLock {
public:
    virtual void StateOfItem(StateOfItemEnum value) = 0;

protected:
    ~ItemLock() = default;
};
