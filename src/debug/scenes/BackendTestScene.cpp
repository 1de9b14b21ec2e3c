/*
 * Ties the buttons of the test scene to the backend requests and shows on one text how the latest
 * of them ends. Bind links the buttons, and Awake follows the start-up, whose ready event switches
 * the requests on. A click sends its request and starts ShowAnswer, which looks at the command's
 * state once a frame until it is settled. The failure event leaves its message in _failure, where
 * ShowAnswer picks it up.
 */
#include "backend/protocol/PFCommandRequest.h"
#include "debug/scenes/BackendTestControllers.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "shell/startup/InitializerManager.h"

namespace vantrel {
namespace {

/// The scene "BackendTest". It lets the game's start-up log in, and then shows how each button's request ends.
class BackendTestScene final : public Component {
public:
    void Bind(Binder& scene) override {
        // The three controllers share the path "." and are told apart by the type of their
        // references.
        scene("Requests", _requests)("TxtAnswer", _txtAnswer)(".", _research)(".", _reward)(".", _currency);

        namespace Offers = PlayFab_TestController_Offers;
        namespace Product = PlayFab_TestController_Product;
        using Research = PlayFab_TestController_ResearchProduct;
        // Both are read before the links below, whose lambdas copy them. A later change to these
        // locals would not reach the buttons.
        std::string product;
        int level = 0;
        scene.Value("product", product).Value("base-station-level", level);

        // The return type has to be spelled out: a plain lambda would return the command by value,
        // where Request needs a reference to the command itself.
        Link(
            scene, "BtnHardCurrency", [this]() -> auto& { return _currency->Request_HardCurrency_Get(); });
        Link(scene, "BtnBoosters", PlayFab_TestController_Boosters::Request_Boosters_Get);
        Link(scene, "BtnConfig", PlayFab_TestController_PlayFabConfig::Request_PlayFab_GetConfig);
        Link(scene, "BtnProductConfig", Product::Request_Product_GetConfig);
        Link(scene, "BtnProductList", Product::Request_Product_GetList);
        Link(scene, "BtnOfferList", Offers::Request_OfferList_Get);
        Link(scene, "BtnSuperDeal", Offers::Request_InitialSuperDealOffer_Get);
        Link(scene, "BtnSuperDealBought", Offers::Request_SuperDealOfferPurchasedSet);
        Link(scene, "BtnResearchGet", Research::Request_ResearchProduct_Get);
        Link(
            scene, "BtnResearchStart", [=]() -> auto& { return Research::Request_ResearchProduct_Start(product); });
        Link(scene, "BtnResearchAd", Research::Request_ResearchProduct_SkipWithAd);
        Link(
            scene, "BtnResearchGems", [this]() -> auto& { return _research->Request_ResearchProduct_SkipWithHC(); });
        Link(scene, "BtnResearchDone", Research::Request_ResearchProduct_IsCompleted);
        Link(
            scene, "BtnPastProgress", [this]() -> auto& { return _reward->Request_PastProgressReward_Give(); });
        Link(
            scene, "BtnBaseStation", [ =, this ]() -> auto& { return _reward->Request_BaseStationReward_Give(level); });
        Link(
            scene, "BtnTutorialReward", [this]() -> auto& { return _reward->Request_TutorialReward_Give(); });
        // One name serves twice: "Factory" finds the button "BtnFactory" and is also the source
        // that is sent. The lambda keeps its own copy, as the loop's string is gone by the time of
        // a click.
        for (const std::string source : {"Factory", "Transporter", "Worker"})
            Link(
                scene, "Btn" + source, [ =, this ]() -> auto& { return _reward->Request_LevelReward_Give(source); });
    }

private:
    using Request = std::function<PFCommandRequestBase&()>;

    void Link(Binder& scene, std::string_view name, const Request& request) {
        Ref<ZButton> button;
        scene(name, button);
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the copied std::function owns its target
        button->AddOnClickListener(this, [this, request] {
            // Ends the wait for the previous command, which would otherwise write its answer over
            // the new one. The request is then sent before ShowAnswer starts to watch it.
            _waiting.Stop();
            _waiting = StartRoutine(ShowAnswer(&request()));
        });
    }

    void Awake() override {
        InitializerManager& startUp = InitializerManager::Instance();
        startUp.OnInitializerReadyEvent.Add(
            this, [this](const InitializerInfo& step) { _txtAnswer->SetText(step.ProcessInfo); });
        startUp.OnFailEvent.Add(this, [this] { _txtAnswer->SetText("The start-up has failed; the log says why."); });
        startUp.OnReadyEvent.Add(this, [this] {
            _txtAnswer->SetText("Tap a request.");
            _requests->SetActive(true);
        });
    }

    // Holds the pointer across frames, so the command must outlive the wait.
    Routine ShowAnswer(PFCommandRequestBase* command) {
        _failure.clear();
        // The same command can come back at the next click, and without this its handler would be
        // added once more each time.
        command->OnRequestFailEvent.RemoveAll(this);
        command->OnRequestFailEvent.Add(this, &BackendTestScene::OnRequestFail);
        _txtAnswer->SetText(fmt::format("{}\nWaiting...", command->FunctionName()));
        while (command->State() == PFCommandRequestState::Waiting)
            co_await NextFrame();

        // Whatever ends the wait without being Success is shown as a failure.
        const bool isSuccess = command->State() == PFCommandRequestState::Success;
        _txtAnswer->SetText(
            fmt::format("{}\n{}", command->FunctionName(), isSuccess ? "Success" : "Failed. " + _failure));
    }

    void OnRequestFail(const OnCommandRequestFailEventArgs& e) { _failure = e.Error.Message; }

    Ref<vantrel::Node> _requests;
    Ref<Text> _txtAnswer;
    Ref<PlayFab_TestController_ResearchProduct> _research;
    Ref<PlayFab_TestController_Reward> _reward;
    Ref<PlayFab_TestController_VirtualCurrency> _currency;
    Scheduled _waiting;
    std::string _failure;
};

} // namespace

REGISTER_COMPONENT(BackendTestScene);

} // namespace vantrel
