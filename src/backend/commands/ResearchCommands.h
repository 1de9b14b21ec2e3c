/*
 * Describes the backend calls that list, start, check and shorten product research.
 * ProductResearchData serves both as an entry of the listing and as the whole reply of a start, so
 * both can be stored the same way. The listing takes no request data, the start and the two skips
 * name a sector and a product, and the completion check goes by SectorRequestData alone.
 */
#pragma once

#include "backend/commands/CommandData.h"
#include "backend/protocol/PFCommandRequest.h"

namespace vantrel {

struct ProductResearchRequestData {
    std::string SectorId;
    std::string ProductId;

    void Fields(auto& json) { json(FIELDS(SectorId, ProductId)); }
};

struct ProductResearchData : TimedProcessData {
    std::string SectorId;
    std::string ProductId;
    std::string ProductLevel;

    // False for a reply that left ProductId at its empty default, so it tells whether any research
    // is described.
    bool HasProduct() const { return !ProductId.empty(); }

    void Fields(auto& json) {
        // This Fields hides the base's, so without the explicit call the start, end and remaining
        // time would not be read.
        TimedProcessData::Fields(json);
        json(FIELDS(SectorId, ProductId, ProductLevel));
    }
};

struct PFCommand_ProductResearchGetResponseData {
    // Optional so that a reply without a list can be told from an empty list: the first leaves the
    // timers alone, the second means that no research is running.
    std::optional<std::vector<ProductResearchData>> ResearchDataList;

    void Fields(auto& json) { json(FIELDS(ResearchDataList)); }
};

/// Reads the running research of all sectors. What the list does not name is over.
class PFCommand_ProductResearchGet final : public PFCommandRequest<PFCommand_ProductResearchGetResponseData> {
public:
    PFCommand_ProductResearchGet();

private:
    void OnUpdateData(const Reply& data) override;
};

using PFCommand_ProductResearchStartResponseData = ProductResearchData;

/// While the sector has a research running, the reply describes that one.
class PFCommand_ProductResearchStart final
    : public PFCommandRequest<PFCommand_ProductResearchStartResponseData, ProductResearchRequestData> {
public:
    PFCommand_ProductResearchStart();

private:
    void OnUpdateData(const Reply& data) override;
};

struct PFCommand_ProductResearchIsCompletedResponseData {
    bool IsCompleted = false;

    void Fields(auto& json) { json(FIELDS(IsCompleted)); }
};

class PFCommand_ProductResearchIsCompleted final
    : public PFCommandRequest<PFCommand_ProductResearchIsCompletedResponseData, SectorRequestData> {
public:
    PFCommand_ProductResearchIsCompleted();
};

struct PFCommand_ProductResearchSkipWithAdResponseData {
    bool IsCompleted = false;
    double TimeLeft = 0; ///< Seconds.
    DateTime EndTimeUTC;

    void Fields(auto& json) {
        json(FIELDS(IsCompleted, TimeLeft));
        ReadUnixTime(json, "EndTime", EndTimeUTC);
    }
};

class PFCommand_ProductResearchSkipWithAd final
    : public PFCommandRequest<PFCommand_ProductResearchSkipWithAdResponseData, ProductResearchRequestData> {
public:
    PFCommand_ProductResearchSkipWithAd();

private:
    void OnUpdateData(const Reply& data) override;
};

struct PFCommand_ProductResearchSkipWithHCResponseData : SkipWithHCResultData {
    std::string ProductId;

    void Fields(auto& json) {
        SkipWithHCResultData::Fields(json);
        json(FIELDS(ProductId));
    }
};

// Declares no OnUpdateData: the reply changes no stored timer by itself, and the caller has to act
// on it.
class PFCommand_ProductResearchSkipWithHC final
    : public PFCommandRequest<PFCommand_ProductResearchSkipWithHCResponseData, ProductResearchRequestData> {
public:
    PFCommand_ProductResearchSkipWithHC();
};

} // namespace vantrel
