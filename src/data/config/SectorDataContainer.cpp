/*
 * Holds a fixed table of picture names for two asset groups and finds a group by its id.
 */
#include "data/config/SectorDataContainer.h"

namespace vantrel {

// Appends without clearing, so a second call would store each sector twice. Until the first call,
// the list is empty.
void SectorDataContainer::Init() {
    _sectorDataList.push_back(Share(SectorData{
        "Sector_1",
        {{"Image_Factory_Meat", {"Image_Meat_Worker_Sheep", "Image_Meat_Worker_Pork", "Image_Meat_Worker_Goat"}},
         {"Image_Factory_Vegetable",
          {"Image_Vegetable_Worker_Cacao", "Image_Vegetable_Worker_Carrot", "Image_Vegetable_Worker_Lemon"}}}}));
    _sectorDataList.push_back(Share(SectorData{
        "Sector_2",
        {{"Image_Factory_Electronics",
          {"Image_Electronics_Worker_TV", "Image_Electronics_Worker_Gaming", "Image_Electronics_Worker_Camera"}},
         {"Image_Factory_Mall",
          {"Image_Mall_Worker_Flower", "Image_Mall_Worker_Hair", "Image_Mall_Worker_Alcohol"}}}}));
}

// Ids must match exactly and in full, so "1", as the tuning uses it, finds nothing here.
Shared<SectorData> SectorDataContainer::GetSectorData(std::string_view id) const {
    return FirstWhere(_sectorDataList, [&](const SectorData& sector) { return sector.Id == id; });
}

} // namespace vantrel
