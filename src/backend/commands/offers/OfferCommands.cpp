/*
 * Applies offer replies to the offer repository through OfferCommandHelper. Each constructor picks
 * the backend function and the rules for a reply that fails or lacks data; Apply, where a command
 * has one, then writes what came. Commands that change the starter offer's status save the
 * repository themselves, while those that bring configurations or lists of offers leave it
 * unsaved.
 */
#include "backend/commands/offers/OfferCommands.h"

#include "backend/commands/offers/OfferCommandHelper.h"
#include "data/RepositoryManager.h"
#include "data/store/OfferRepository.h"

namespace vantrel {
namespace {

// For the two commands whose Apply dereferences the reply's parts untested. The two texts differ
// so that a log shows at which stage the data was missing.
constexpr ReplyRules CONFIG_RULES{.RequiresData = true,
                                  .IgnoresFailState = true,
                                  .NoDataInReply = ": OnDeSerializeResponse: data is null!",
                                  .NoDataToUpdate = ": OnUpdateData: data is null!"};
// Leaves IgnoresFailState at its default, unlike the rules above.
constexpr ReplyRules MANAGER_LIST_RULES{.RequiresData = true,
                                        .NoDataInReply = ": OnDeSerializeResponse: _response.Data is null!",
                                        .NoDataToUpdate = CONFIG_RULES.NoDataToUpdate};

void UpdateRemoveAdsAndStarter(const OfferInfoGroupData& offers) {
    if (offers.RemoveAds)
        OfferCommandHelper::UpdateRemoveAdsOfferData(*offers.RemoveAds);
    // Two kinds of absence differ here. Without a Starter group the stored starter offer stays; a
    // Starter group whose ActiveOffer is empty clears it.
    if (offers.Starter)
        OfferCommandHelper::UpdateStarterOfferData(offers.Starter->ActiveOffer);
}

} // namespace

PFCommand_GetOfferConfig::PFCommand_GetOfferConfig()
    : PFCommandApplied(PFCommandFunctionNames::GetOfferConfig, CONFIG_RULES) {}

void PFCommand_GetOfferConfig::Apply(Data& data) {
    // Fields reads all three parts as required, so none is tested here.
    OfferCommandHelper::UpdateRemoveAdsOfferConfig(*data.RemoveAdsOfferConfigData);
    OfferCommandHelper::UpdateStarterOfferConfig(*data.StarterOfferConfigData);
    OfferCommandHelper::UpdateOfflineCashManagerOfferConfig(*data.OfflineCashManagerOfferConfigData);
}

PFCommand_GetOfferStatusInfoData::PFCommand_GetOfferStatusInfoData()
    : PFCommandApplied(PFCommandFunctionNames::GetOfferStatusInfoData, CONFIG_RULES) {}

void PFCommand_GetOfferStatusInfoData::Apply(Data& data) {
    OfferCommandHelper::UpdateStarterOfferStatusInfo(*data.StarterOfferStatusInfoData);
    Repositories().Offer->Save();
}

PFCommand_OfferListGet::PFCommand_OfferListGet()
    : PFCommandApplied(PFCommandFunctionNames::OfferList_Get, DATA_REQUIRED_UNLESS_FAILED) {}

void PFCommand_OfferListGet::Apply(Data& data) {
    UpdateRemoveAdsAndStarter(data.OfferList);
}

PFCommand_UpdateOfferList::PFCommand_UpdateOfferList()
    : PFCommandApplied(PFCommandFunctionNames::UpdateOfferList, DATA_REQUIRED_UNLESS_FAILED) {}

void PFCommand_UpdateOfferList::Apply(Data& data) {
    UpdateRemoveAdsAndStarter(data.OfferList);
    // As with the other groups, absence means no change, not an empty list.
    if (data.OfferList.OfflineCashManager)
        OfferCommandHelper::UpdateOfflineCashManagerOfferData(*data.OfferList.OfflineCashManager);
}

PFCommand_InitializeStarterOffer::PFCommand_InitializeStarterOffer()
    : PFCommandApplied(PFCommandFunctionNames::InitializeStarterOffer, DATA_REQUIRED) {}

void PFCommand_InitializeStarterOffer::Apply(Data& data) {
    // Throwing before the first write leaves the stored offer and its status untouched when the
    // backend reports a failure.
    if (Response().State == PFCommandResponseState::Fail)
        throw Error("The starter offers were not begun: " + Response().Message);
    OfferCommandHelper::UpdateStarterOfferData(data.ActiveStarterOffer);
    OfferCommandHelper::UpdateStarterOfferInitializedStatusInfo();
    // Saving comes last, so the offer and its status are saved together.
    Repositories().Offer->Save();
}

PFCommand_UpdateStarterOfferPurchaseStatus::PFCommand_UpdateStarterOfferPurchaseStatus()
    : PFCommandApplied(PFCommandFunctionNames::UpdateStarterOfferPurchaseStatus, DATA_REQUIRED_UNLESS_FAILED) {}

void PFCommand_UpdateStarterOfferPurchaseStatus::Apply(Data& data) {
    // Passed on even when empty, since here an empty offer means that none is active, and the
    // stored one has to go.
    OfferCommandHelper::UpdateStarterOfferData(data.ActiveStarterOffer);
    // The flag follows the reply, so a false also takes back an earlier true.
    OfferCommandHelper::UpdateStarterOfferPurchasedStatusInfo(data.Purchased);
    Repositories().Offer->Save();
}

PFCommand_RemoveAdsOfferListInit::PFCommand_RemoveAdsOfferListInit()
    : PFCommandApplied(PFCommandFunctionNames::RemoveAdsOfferListInit, DATA_REQUIRED_UNLESS_FAILED) {}

void PFCommand_RemoveAdsOfferListInit::Apply(Data& data) {
    // A reply without the group keeps the stored offers.
    if (data.RemoveAds)
        OfferCommandHelper::UpdateRemoveAdsOfferData(*data.RemoveAds);
}

PFCommand_OfflineCashManagerOfferListInit::PFCommand_OfflineCashManagerOfferListInit()
    : PFCommandApplied(PFCommandFunctionNames::OfflineCashManagerOfferInit, MANAGER_LIST_RULES) {}

} // namespace vantrel
