#pragma once

#include "engine/scene/Component.h"

#include <string>

// What the buttons of the scene "BackendTest" call, by area of the backend. A request sends a fixed payload and returns
// its command, which tells how it went.

namespace vantrel {

class PFCommandRequestBase;
class Text;

namespace PlayFab_TestController_Main {
/// Lists the start-up synchronisation's requests without sending them.
void OnPlayFabLoginSuccess();
} // namespace PlayFab_TestController_Main

namespace PlayFab_TestController_Boosters {
PFCommandRequestBase& Request_Boosters_Get();
} // namespace PlayFab_TestController_Boosters

namespace PlayFab_TestController_Offers {
PFCommandRequestBase& Request_OfferList_Get();
PFCommandRequestBase& Request_InitialSuperDealOffer_Get();
PFCommandRequestBase& Request_SuperDealOfferPurchasedSet();
} // namespace PlayFab_TestController_Offers

namespace PlayFab_TestController_PlayFabConfig {
PFCommandRequestBase& Request_PlayFab_GetConfig();
} // namespace PlayFab_TestController_PlayFabConfig

namespace PlayFab_TestController_Product {
PFCommandRequestBase& Request_Product_GetConfig();
PFCommandRequestBase& Request_Product_GetList();
} // namespace PlayFab_TestController_Product

class PlayFab_TestController_ResearchProduct final : public Component {
public:
    void Bind(Binder& scene) override;

    static PFCommandRequestBase& Request_ResearchProduct_Get();
    static PFCommandRequestBase& Request_ResearchProduct_Start(std::string_view productId);
    static PFCommandRequestBase& Request_ResearchProduct_SkipWithAd();
    PFCommandRequestBase& Request_ResearchProduct_SkipWithHC();
    static PFCommandRequestBase& Request_ResearchProduct_IsCompleted();

private:
    Ref<Text> _txtHardCurrency;
};

/// Logs each reply.
class PlayFab_TestController_Reward final : public Component {
public:
    PFCommandRequestBase& Request_PastProgressReward_Give();
    PFCommandRequestBase& Request_BaseStationReward_Give(int level);
    PFCommandRequestBase& Request_TutorialReward_Give();
    PFCommandRequestBase& Request_LevelReward_Give(std::string_view source);
};

class PlayFab_TestController_VirtualCurrency final : public Component {
public:
    void Bind(Binder& scene) override;

    PFCommandRequestBase& Request_HardCurrency_Get();

private:
    Ref<Text> _txtHardCurrency;
};

} // namespace vantrel
