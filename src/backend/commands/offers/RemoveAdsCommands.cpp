/*
 * Takes the backend's answers about the free ad-free reward into local state: the config and the
 * granted and expired flags go to the remove-ads repository, and a claim's inventory replaces the
 * one held here.
 */
#include "backend/commands/offers/RemoveAdsCommands.h"

#include "backend/PlayFabDataStore.h"
#include "data/RepositoryManager.h"
#include "economy/inventory/InventoryManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

PFCommand_FreeRemoveAdsConfigGet::PFCommand_FreeRemoveAdsConfigGet()
    : PFCommandApplied(PFCommandFunctionNames::GetFreeRemoveAdsConfig, DATA_REQUIRED) {}

void PFCommand_FreeRemoveAdsConfigGet::Apply(Data& data) {
    // Both pointers are followed unchecked, which rests on the Fields methods naming each of them
    // as required.
    Repositories().RemoveAds->SetFreeRemoveAdsConfigDbo(Share(*data.FreeRemoveAdsConfigData->FreeRemoveAdsReward));
}

PFCommand_RemoveAdsOfferGiveFreeRewards::PFCommand_RemoveAdsOfferGiveFreeRewards()
    : PFCommandApplied(PFCommandFunctionNames::GiveFreeRemoveAdsReward, DATA_REQUIRED_UNLESS_FAILED) {}

void PFCommand_RemoveAdsOfferGiveFreeRewards::Apply(Data& data) {
    // The store is replaced before the manager is told, so code that the update sets off finds the
    // new list there.
    PlayFabDataStore::Instance().Inventory = data.Inventory;
    Managers().Inventory->UpdateInventoryItems(data.Inventory);
}

PFCommand_RemoveAdsUpdateFreeReward::PFCommand_RemoveAdsUpdateFreeReward()
    : PFCommandRequest(PFCommandFunctionNames::UpdateFreeRemoveAdsReward) {}

void PFCommand_RemoveAdsUpdateFreeReward::OnDeSerializeResponse() {
    if (ResponseData())
        OnUpdateData(ResponseData());
}

void PFCommand_RemoveAdsUpdateFreeReward::OnUpdateData(const Reply& data) {
    if (!data) {
        LogDataIsNull("RemoveAdsUpdateFreeReward");
        return;
    }
    RemoveAdsRepository& removeAds = *Repositories().RemoveAds;
    // A reply being there is enough to set both flags; its FreeRewardGranted is not read.
    removeAds.DboCollection().IsFreeRewardGranted = true;
    removeAds.DboCollection().IsFreeRewardExpired = true;
    removeAds.Save();
}

} // namespace vantrel
