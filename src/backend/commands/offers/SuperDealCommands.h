#pragma once

#include "backend/commands/offers/OfferData.h"
#include "backend/protocol/PFCommandRequest.h"

// New deals go into the offer repository, unsaved, and expired ones into the data store.
namespace vantrel {

struct SuperDealListData {
    int ApiVersion = 0;
    SharedList<SuperDealOfferDbo> ActiveSuperDealOfferListData;
    SharedList<SuperDealOfferDbo> ExpiredSuperDealOfferListData;

    void Fields(auto& json) { json(FIELDS(ApiVersion, ActiveSuperDealOfferListData, ExpiredSuperDealOfferListData)); }
};

struct PFCommand_InitialSuperDealOfferGetResponseData : SuperDealListData {
    std::vector<SuperDealOfferGroupStatusInfoData> SuperDealOfferGroupPlayerConfigDataList;

    void Fields(auto& json) {
        SuperDealListData::Fields(json);
        json(FIELDS(SuperDealOfferGroupPlayerConfigDataList));
    }
};

class PFCommand_InitialSuperDealOfferGet final
    : public PFCommandRequest<PFCommand_InitialSuperDealOfferGetResponseData> {
public:
    PFCommand_InitialSuperDealOfferGet();

private:
    void OnDeSerializeResponse() override;
    void OnUpdateData(const Reply& data) override;
};

struct OfferPurchasedSetRequestData {
    std::string OfferId;

    void Fields(auto& json) { json("offerId", OfferId); }
};

using PFCommand_SuperDealOfferPurchasedSetResponseData = SuperDealListData;

/// Also takes the expired deals, among them the one just bought, out of the live ones.
class PFCommand_SuperDealOfferPurchasedSet final
    : public PFCommandRequest<PFCommand_SuperDealOfferPurchasedSetResponseData, OfferPurchasedSetRequestData> {
public:
    PFCommand_SuperDealOfferPurchasedSet();

private:
    void OnDeSerializeResponse() override;
    void OnUpdateData(const Reply& data) override;
};

} // namespace vantrel
