// A category's items in button order; the asset's name is the category's name.
#pragma once

#include "dressup/Item.h"

#include "platform/content/DataAsset.h"

#include <vector>

class DataHolder : public platform::DataAsset {
public:
    std::vector<Item> items;

    static void Describe(platform::TypeInfo& type);
};
