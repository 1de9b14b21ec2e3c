/*
 * Sends backend commands with fixed payloads, save for a product, level or source that the caller
 * gives. A request passes its JSON members, if it has some, to Send, which hands back the command
 * for the caller to watch. The reward requests go through SendAndLog, which hooks up the logging
 * of the reply first. Two requests write the hard currency into a label, so Bind must have run
 * before them.
 */
#include "debug/scenes/BackendTestControllers.h"

#include "backend/commands/BoosterCommands.h"
#include "backend/commands/ConfigCommands.h"
#include "backend/commands/PlayFabConfigCommand.h"
#include "backend/commands/ResearchCommands.h"
#include "backend/commands/RewardCommands.h"
#include "backend/commands/StoreCommands.h"
#include "backend/commands/offers/OfferCommands.h"
#include "backend/commands/offers/SuperDealCommands.h"
#include "backend/protocol/PlayFabCommandManager.h"
#include "backend/sync/DataIntegrityManager.h"
#include "engine/core/Console.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"

namespace vantrel {
namespace {

constexpr std::string_view CATALOG = "StoreCatalog_v2";

// A payload left out goes as an empty JSON object. The command must outlive this call, since the
// caller keeps the reference while the request is under way.
template <class TCommand>
PFCommandRequestBase& Send(Json::Members payload = {}) {
    PFCommandRequestBase& command = Command<TCommand>();
    command.RequestJson(Json::Object(std::move(payload)), false);
    return command;
}

std::string GetLog(const PFCommand_RewardGiveResponseData& data) {
    std::string log = fmt::format("(Source: {}) - Rewards:\n", data.Source);
    for (const RewardResultData& result : data.RewardResultDataList)
        log += fmt::format("-- {}\n", result.GetLog());
    return log;
}

// A reply without a list gives the heading alone. The overload above ends its own lines, so
// nothing is put between the entries.
std::string GetLog(const PFCommand_RewardPastProgressGiveResponseData& data) {
    std::string log = "(PastProgress Rewards) ";
    if (data.RewardGiveResponseDataList)
        for (const PFCommand_RewardGiveResponseData& reply : *data.RewardGiveResponseDataList)
            log += GetLog(reply);
    return log;
}

// Subscribes before it sends, so that an answer that comes at once is not missed. This relies on
// Command<TCommand>() giving the same object at each call, since the listeners go on one result
// and the request on another. An empty reply logs the function's name with nothing after it.
template <class TCommand>
PFCommandRequestBase& SendAndLog(Object* owner, Json::Members payload) {
    // Copied into both listeners, which run after this function has returned. It is a view, so the
    // text behind it must last until then.
    const std::string_view name = Command<TCommand>().FunctionName();
    Command<TCommand>().Subscribe(
        owner,
        [name](const typename TCommand::Reply& data) {
            Console::Log(fmt::format("OnRequestSuccess: {} - {}", name, data ? GetLog(*data) : ""));
        },
        [name] { Console::Log(fmt::format("OnRequestFail: {} - ", name)); });
    return Send<TCommand>(std::move(payload));
}

} // namespace

// Only these three are components: two hold a label, and the reward controller passes itself as
// the owner of its subscriptions. The other controllers are plain functions without state.
REGISTER_COMPONENT(PlayFab_TestController_ResearchProduct);
REGISTER_COMPONENT(PlayFab_TestController_Reward);
REGISTER_COMPONENT(PlayFab_TestController_VirtualCurrency);

void PlayFab_TestController_Main::OnPlayFabLoginSuccess() {
    DataIntegrityManager::Instance().Begin(true);
}

PFCommandRequestBase& PlayFab_TestController_Boosters::Request_Boosters_Get() {
    return Send<PFCommand_GetBoosters>({{"CatalogVersion", CATALOG}});
}

PFCommandRequestBase& PlayFab_TestController_Offers::Request_OfferList_Get() {
    return Send<PFCommand_OfferListGet>({{"StoreId", "store_removeads_offer"}, {"CatalogVersion", CATALOG}});
}

PFCommandRequestBase& PlayFab_TestController_Offers::Request_InitialSuperDealOffer_Get() {
    return Send<PFCommand_InitialSuperDealOfferGet>();
}

PFCommandRequestBase& PlayFab_TestController_Offers::Request_SuperDealOfferPurchasedSet() {
    // The key starts with a small letter, unlike StoreId above, and JSON keys are case-sensitive.
    return Send<PFCommand_SuperDealOfferPurchasedSet>({{"offerId", "iap_offer_superdeal_pack_2"}});
}

PFCommandRequestBase& PlayFab_TestController_PlayFabConfig::Request_PlayFab_GetConfig() {
    return Send<PFCommand_PlayFabConfigGet>();
}

PFCommandRequestBase& PlayFab_TestController_Product::Request_Product_GetConfig() {
    return Send<PFCommand_ProductConfigGet>();
}

PFCommandRequestBase& PlayFab_TestController_Product::Request_Product_GetList() {
    return Send<PFCommand_ProductListGet>();
}

void PlayFab_TestController_ResearchProduct::Bind(Binder& scene) {
    scene("TxtHardCurrency", _txtHardCurrency);
}

PFCommandRequestBase& PlayFab_TestController_ResearchProduct::Request_ResearchProduct_Get() {
    return Send<PFCommand_ProductResearchGet>();
}

PFCommandRequestBase&
PlayFab_TestController_ResearchProduct::Request_ResearchProduct_Start(std::string_view productId) {
    return Send<PFCommand_ProductResearchStart>({{"sectorId", "1"}, {"productId", productId}});
}

PFCommandRequestBase& PlayFab_TestController_ResearchProduct::Request_ResearchProduct_SkipWithAd() {
    return Send<PFCommand_ProductResearchSkipWithAd>();
}

// Not static like its neighbours, since the reply goes to this object's label. A reply without a
// balance shows as "HC: 0", while a failure leaves the label as it was.
PFCommandRequestBase& PlayFab_TestController_ResearchProduct::Request_ResearchProduct_SkipWithHC() {
    using Skip = PFCommand_ProductResearchSkipWithHC;
    Command<Skip>().Subscribe(
        this,
        [this](const Skip::Reply& data) {
            _txtHardCurrency->SetText(fmt::format("HC: {}", data->HardCurrency.value_or(0)));
        },
        [] {});
    return Send<Skip>();
}

PFCommandRequestBase& PlayFab_TestController_ResearchProduct::Request_ResearchProduct_IsCompleted() {
    return Send<PFCommand_ProductResearchIsCompleted>();
}

PFCommandRequestBase& PlayFab_TestController_Reward::Request_PastProgressReward_Give() {
    // Three entries share this shape and differ in the source alone. The base station's entry has
    // an id and a level in place of the sector and the fraction. The sector is text, "1", while
    // the fraction is a number.
    const auto noLevels = [](std::string_view source) {
        return Json::Object({{"source", source}, {"sectorId", "1"}, {"totalLevelFraction", 0}});
    };
    return SendAndLog<PFCommand_RewardPastProgressGive>(
        this, {{"baseStation", Json::Object({{"source", "BaseStation"}, {"id", "1"}, {"level", 0}})},
               {"factory", noLevels("Factory")},
               {"transporter", noLevels("Transporter")},
               {"worker", noLevels("Worker")}});
}

PFCommandRequestBase& PlayFab_TestController_Reward::Request_BaseStationReward_Give(int level) {
    return SendAndLog<PFCommand_RewardGive>(this, {{"source", "BaseStation"}, {"id", "1"}, {"level", level}});
}

PFCommandRequestBase& PlayFab_TestController_Reward::Request_TutorialReward_Give() {
    return SendAndLog<PFCommand_RewardGive>(this, {{"source", "Tutorial"}, {"partId", 3}, {"stepId", 4}});
}

PFCommandRequestBase& PlayFab_TestController_Reward::Request_LevelReward_Give(std::string_view source) {
    return SendAndLog<PFCommand_RewardGive>(this, {{"sectorId", "1"}, {"source", source}, {"totalLevelFraction", 5}});
}

void PlayFab_TestController_VirtualCurrency::Bind(Binder& scene) {
    scene("TxtHardCurrency", _txtHardCurrency);
}

// A failure overwrites the label, so that an earlier balance is not taken for the present one.
PFCommandRequestBase& PlayFab_TestController_VirtualCurrency::Request_HardCurrency_Get() {
    using Get = PFCommand_HardCurrencyGet;
    Command<Get>().Subscribe(
        this, [this](const Get::Reply& data) { _txtHardCurrency->SetText(fmt::format("HC: {}", data->HardCurrency)); },
        [this] { _txtHardCurrency->SetText("HC: FAIL"); });
    return Send<Get>();
}

} // namespace vantrel
