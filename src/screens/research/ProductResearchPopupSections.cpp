/*
 * Holds the gem request shared by the research popup's sections and the three lower sections
 * themselves, of which the popup shows one at a time. The Unlock section sells the next level of
 * the worker's product, the Next section previews a later level, and the Last section shows just
 * the worker. A purchase goes from the button through GemSkipRequest to the research manager. The
 * answer comes back to the popup as an event, and the popup then resets the request or rebuilds
 * its sections.
 */
#include "screens/research/ProductResearchPopupSections.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/Config.h"
#include "data/line/ProductDbo.h"
#include "data/line/WorkerDbo.h"
#include "economy/research/ResearchProductManager.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "screens/research/ResearchScreens.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupManager.h"

namespace vantrel {

REGISTER_COMPONENT(ProductResearchPopupUnlockProductUI);
REGISTER_COMPONENT(ProductResearchPopupNextProductUI);
REGISTER_COMPONENT(ProductResearchPopupLastProductUI);

void GemSkipRequest::Send(const Shared<ProductDbo>& product, const ZPopupConfig& config) {
    if (IsWaiting)
        return;
    // Connectivity is checked before anything is marked as waiting, so a refused tap leaves the
    // button ready for another try.
    if (!Services().PlayFab->AllowRequest()) {
        PopupManager::ShowModal(PopupName::NoInternetPopup);
        return;
    }
    // Marked before the request goes out, so that an answer during the call can reset it and a
    // second tap is turned away.
    IsWaiting = true;
    Spinner->SetActive(true);
    Managers().Research->SkipWith_HardCurrency_Request(product, Share(config));
}

// Clears only the local waiting state. A request that has already been sent is not withdrawn, and
// its answer may still arrive.
void GemSkipRequest::Reset() {
    IsWaiting = false;
    Spinner->SetActive(false);
}

void ProductResearchPopupUnlockProductUI::Bind(Binder& scene) {
    scene("HaveUnlock", _sectionHaveUnlock)("UnlockedAll", _sectionUnlockedAll)("TxtUnlockInfo", _txtUnlockInfo);
    scene("BtnGetNow", _btnUnlock)("BtnGetNow/TxtAmount", _txtPrice)("TxtRequiredLevel", _txtRequiredLevel);
    scene("ImgProduct", _imgProduct)("ImgWorker", _imgWorker)("LoadingAnimHC", _gemSkip.Spinner);
}

void ProductResearchPopupUnlockProductUI::OnShow() {
    InitSections();
    _btnUnlock->AddOnClickListener(this, &ProductResearchPopupUnlockProductUI::OnUnlockButtonClicked);
}

void ProductResearchPopupUnlockProductUI::OnHide() {
    _sectionHaveUnlock->SetActive(false);
    _sectionUnlockedAll->SetActive(false);
    _gemSkip.Reset();
    _btnUnlock->RemoveOnClickListener();
}

void ProductResearchPopupUnlockProductUI::InitSections() {
    const WorkerDbo& worker = *Data().WorkerDbo;
    // InitHaveUnlock reads the data of the next level, so it must not run for a product that is
    // already at the maximum.
    const bool hasNextLevel = worker.ProductDbo->Level < Config::MAX_PRODUCT_LEVEL;
    _imgWorker->SetSprite(ResearchScreens::WorkerSprite(worker));
    _sectionHaveUnlock->SetActive(hasNextLevel);
    _sectionUnlockedAll->SetActive(!hasNextLevel);
    if (hasNextLevel)
        InitHaveUnlock();
}

void ProductResearchPopupUnlockProductUI::InitHaveUnlock() {
    const WorkerDbo& worker = *Data().WorkerDbo;
    const ProductDbo& product = *worker.ProductDbo;
    const int level = product.GetNextLevel();
    const int required = product.GetLevelData(level).LevelRequirement;
    // The worker's level gates the purchase. With a requirement of 10, a worker at level 9 gets a
    // disabled button and "Need worker lvl 10"; at level 10 the button works and the requirement
    // is hidden.
    const bool isAllowed = worker.Level >= required;

    // False asks for the price of a product whose research is not running, unlike the upper
    // section's call.
    _txtPrice->SetText(std::to_string(Managers().Research->CalculateSkipWith_HardCurrencyPrice(product, false)));
    _txtUnlockInfo->SetText(isAllowed ? fmt::format("Do you want to get \n \"{}\" NOW?", product.GetProductName(level))
                                      : "Upgrade your worker \n to get this product.");
    _imgProduct->SetSprite(ResearchScreens::ProductSprite(product, level));
    _btnUnlock->SetInteractible(isAllowed);
    _btnUnlock->SetDisable(!isAllowed);
    _txtRequiredLevel->Node().SetActive(!isAllowed);
    _txtRequiredLevel->SetText(fmt::format("Need worker lvl {}", required));
}

void ProductResearchPopupUnlockProductUI::OnUnlockButtonClicked() {
    Managers().Audio->PlayCommonButtonAudio();
    // The completion popup leads back here, to the level that follows.
    ZPopupConfig config = *PopupConfig;
    // The chain settings go into a copy, so the popup's own config, which the upper section also
    // uses, stays unchanged.
    config.UseChain = true;
    config.ChainIndex = -1;
    _gemSkip.Send(Data().WorkerDbo->ProductDbo, config);
}

void ProductResearchPopupNextProductUI::Bind(Binder& scene) {
    scene("TxtNextProductInfo", _txtNextProductInfo)("ImgProduct", _imgProduct)("ImgWorker", _imgWorker);
}

void ProductResearchPopupNextProductUI::OnShow() {
    const ProductDbo& product = *Data().WorkerDbo->ProductDbo;
    // Level + 1 is the one being researched, so the preview is one further: a product at level 3
    // is on its way to 4 and shows 5. GetType keeps this section closed when no such level exists.
    const int level = product.Level + 2;
    _imgProduct->SetSprite(ResearchScreens::ProductSprite(product, level));
    _imgWorker->SetSprite(ResearchScreens::WorkerSprite(*Data().WorkerDbo));
    _txtNextProductInfo->SetText("Next Product:\n<color=#42EAFF>" + product.GetProductName(level));
}

void ProductResearchPopupLastProductUI::Bind(Binder& scene) {
    scene("ImgWorker", _imgWorker);
}

void ProductResearchPopupLastProductUI::OnShow() {
    _imgWorker->SetSprite(ResearchScreens::WorkerSprite(*Data().WorkerDbo));
}

} // namespace vantrel
