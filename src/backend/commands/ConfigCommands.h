/*
 * Declares the commands that fetch settings and progress: the game config, sector and product
 * configs, and the sector and product lists. They are sent without request data of their own and
 * take effect in OnUpdateData, which may be given a null reply. The config commands replace
 * definitions, whereas the product list changes the player's levels.
 */
#pragma once

#include "backend/protocol/PFCommandRequest.h"
#include "data/config/ConfigDbos.h"
#include "data/title/GameConfigRepository.h"

namespace vantrel {

using PFCommand_GameConfigGetResponseData = GameConfigDbo;

/// Reads what skipping a wait costs.
class PFCommand_GameConfigGet final : public PFCommandRequest<PFCommand_GameConfigGetResponseData> {
public:
    PFCommand_GameConfigGet();

private:
    // Copies the ProductResearch and Sector parts into the stored config, so a reply with data
    // must bring both.
    void OnUpdateData(const Reply& data) override;
};

struct PFCommand_SectorConfigGetResponseData {
    std::vector<PlayFabSectorConfig> SectorConfigList;

    void Fields(auto& json) { json(FIELDS(SectorConfigList)); }
};

class PFCommand_SectorConfigGet final : public PFCommandRequest<PFCommand_SectorConfigGetResponseData> {
public:
    PFCommand_SectorConfigGet();

private:
    void OnUpdateData(const Reply& data) override;
};

struct PFCommand_SectorListItemData {
    std::string SectorId;

    void Fields(auto& json) { json(FIELDS(SectorId)); }
};

struct PFCommand_SectorListGetResponseData {
    std::vector<PFCommand_SectorListItemData> SectorList;

    void Fields(auto& json) { json(FIELDS(SectorList)); }
};

class PFCommand_SectorListGet final : public PFCommandRequest<PFCommand_SectorListGetResponseData> {
public:
    PFCommand_SectorListGet();

private:
    // Saves the sector repository as it stands, without reading the reply.
    void OnUpdateData(const Reply& data) override;
};

struct PFCommand_ProductConfigGetResponseData {
    std::vector<PlayFabProductConfig> ProductConfigList;

    void Fields(auto& json) { json(FIELDS(ProductConfigList)); }
};

class PFCommand_ProductConfigGet final : public PFCommandRequest<PFCommand_ProductConfigGetResponseData> {
public:
    PFCommand_ProductConfigGet();

private:
    void OnUpdateData(const Reply& data) override;
};

struct PFCommand_ProductListProductItemData {
    std::string Id;
    // The default agrees with the level that the handler gives to a product which is not listed,
    // so an entry without a Level and a missing entry come to the same.
    int Level = 1;

    void Fields(auto& json) { json(FIELDS(Id, Level)); }
};

struct PFCommand_ProductListItemData {
    std::string SectorId;
    // Absent and empty differ here: without the list the sector's products keep their levels,
    // while an empty list puts all of them at level 1.
    std::optional<SharedList<PFCommand_ProductListProductItemData>> Products;

    void Fields(auto& json) { json(FIELDS(SectorId, Products)); }
};

struct PFCommand_ProductListGetResponseData {
    std::vector<PFCommand_ProductListItemData> SectorProductList;

    void Fields(auto& json) { json(FIELDS(SectorProductList)); }
};

/// Reads the products' levels. In a sector that is listed, a product that is not listed is at level 1.
class PFCommand_ProductListGet final : public PFCommandRequest<PFCommand_ProductListGetResponseData> {
public:
    PFCommand_ProductListGet();

private:
    // Changes the stored products in place and saves them once at the end; a null reply changes
    // and saves nothing.
    void OnUpdateData(const Reply& data) override;
};

} // namespace vantrel
