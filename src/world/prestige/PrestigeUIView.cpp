/*
 * Draws a sector's prestige row: stars, names, idle cash, boosts, price and the purchase button.
 * Everything is read from the model and its records, so a refresh can run at any time between
 * begin and end. At the highest level the row changes over to its maximum panel and hides the info
 * button, the info panel and the purchase button. The view never buys anything itself; it raises
 * an event and waits to be refreshed.
 */
#include "world/prestige/PrestigeUIView.h"

#include "data/line/FactoryDbo.h"
#include "data/line/PlanetDbo.h"
#include "data/line/PrestigeDbo.h"
#include "data/line/SectorDbo.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/idle/IdleCashManager.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "framework/log/ZEventExtension.h"
#include "framework/util/ZDoubleExtension.h"
#include "framework/widgets/ZButton.h"
#include "screens/CurrentSectorArt.h"
#include "services/resources/ResourceUtil.h"
#include "shell/ManagerContainer.h"
#include "world/prestige/PrestigeUI.h"

namespace vantrel {

REGISTER_COMPONENT(PrestigeUIView);

namespace {

using CurrentSectorArt::GetSprite;

// Fifteen significant digits hide the rounding noise of doubles, and trailing zeros are dropped:
// 2.5 gives "2.5x" and 3.0 gives "3x". From 1E+15 on, the exponent form appears.
std::string FormatBoost(double boost) {
    return fmt::format("{:.15G}x", boost);
}

} // namespace

void PrestigeUIView::Bind(Binder& scene) {
    scene("ImgPlanet", _imgPlanet)("Stars", _imgListStar)("TxtPrestigeLevel", _txtPrestigeLevel);
    scene("TxtPlanetName", _txtPlanetName)("TxtSectorName", _txtSectorName)("IdleCash/TxtAmount", _txtIdleCashValue);
    scene("BtnInfoPanel", _btnInfoPanel)("ImgMagnifier", _imgMagnifier);
    scene("Max", _maxContainer)("TxtMaxIncFactor", _txtMaxIncFactor);
    scene("Info", _containerInfo)("TxtCurrentBoost", _txtCurrentBoost)("TxtNextBoost", _txtNextBoost);
    scene("BtnPurchase", _btnPurchase)("BtnPurchase/TxtAmount", _txtPrice)("ImgPurchaseDisable", _imgPurchaseDisable);
}

void PrestigeUIView::OnBegin() {
    Node().SetActive(true);
    PrestigeViewState = PrestigeViewState::Shrink;
    // The price is stored in the record and RefreshView only prints it, so it has to be worked out
    // first.
    _model->CalculatePrice();
    // This empties all the stars, so it must come before RefreshView fills those that are earned.
    SetViewElements();
    RefreshView();
    AddEvents();
}

void PrestigeUIView::OnEnd() {
    // The idle cash listener reads the model, so it has to go before the model is dropped.
    RemoveEvents();
    Node().SetActive(false);
    _model = nullptr;
}

void PrestigeUIView::OnAddEvents() {
    _btnInfoPanel->AddOnClickListener(this, &PrestigeUIView::OnBtnInfoPanelClick);
    _btnPurchase->AddOnClickListener(this,
                                     [this] { ZEventExtension::Raise(PurchasePrestigeButtonPressedEvent, this); });
    Managers().IdleCash->OnIdleCashChangedEvent.Add(this, &PrestigeUIView::RefreshIdleCash);
}

void PrestigeUIView::OnRemoveEvents() {
    _btnInfoPanel->RemoveOnClickListener();
    _btnPurchase->RemoveOnClickListener();
    Managers().IdleCash->OnIdleCashChangedEvent.RemoveAll(this);
}

void PrestigeUIView::SetViewElements() {
    _imgPlanet->SetSprite(GetSprite(ResourceUtil::GetPlanetSpriteInfo(_model->CurrentSectorDbo()->PlanetId)));
    _imgMagnifier->SetSprite(GetSprite("Image_MagnifierPlus"));
    for (const Ref<Image>& star : _imgListStar)
        star->SetSprite(GetSprite("Image_Star_Empty"));
}

void PrestigeUIView::RefreshView() {
    RefreshBasePanel();
    RefreshInfoPanel();
    ChangeInfoPanelState();
}

void PrestigeUIView::RefreshBasePanel() {
    const PrestigeDbo& prestige = *_model->Dbo();
    const SectorDbo& sector = *_model->CurrentSectorDbo();
    // Only fills stars and never empties one, which suffices because a purchase can only raise the
    // level. At level 2 the stars 0 and 1 are filled and the others stay as they are. A level
    // above the number of stars would make at() throw.
    for (int i = 0; i < prestige.CurrentPrestigeLevel; ++i)
        _imgListStar.at(i)->SetSprite(GetSprite("Image_Star"));
    _txtPrestigeLevel->SetText(std::to_string(prestige.CurrentPrestigeLevel));
    _txtPlanetName->SetText(sector.PlanetDbo->Name);
    _txtSectorName->SetText(sector.Name);
    RefreshIdleCash();
    if (!_model->IsMaxLevel())
        return;

    // Nothing in this view switches these two back.
    _maxContainer->SetActive(true);
    _btnInfoPanel->Node().SetActive(false);
    _txtMaxIncFactor->SetText(FormatBoost(prestige.CurrentBoost));
}

void PrestigeUIView::RefreshIdleCash() {
    const double cash = Managers().IdleCash->GetIdleCash(_model->CurrentSectorDbo()->Id, true);
    _txtIdleCashValue->SetText(ZDoubleExtension::FormatDouble(cash));
}

void PrestigeUIView::RefreshInfoPanel() {
    const PrestigeDbo& prestige = *_model->Dbo();
    _txtCurrentBoost->SetText(FormatBoost(prestige.CurrentBoost));
    // The stored next boost is scaled by the visual multiplier, not the one that is credited on
    // purchase: 2 times 3 reads "6x".
    _txtNextBoost->SetText(FormatBoost(prestige.NextBoost * _model->VisualMultiplier()));
    _txtPrice->SetText(ZDoubleExtension::FormatDouble(prestige.Price));
    RefreshPurchaseButtonState();
    // ChangeInfoPanelState returns early at the highest level, so the panel stays hidden after
    // this.
    if (_model->IsMaxLevel())
        _containerInfo->SetActive(false);
}

// At the highest level an image takes the button's place. Below it the button stays visible, and a
// price the player cannot pay only disables it. This runs apart from the full refresh, so that a
// change of the balance does not redraw the whole row.
void PrestigeUIView::RefreshPurchaseButtonState() {
    const bool isMax = _model->IsMaxLevel();
    _imgPurchaseDisable->SetActive(isMax);
    _btnPurchase->Node().SetActive(!isMax);
    if (isMax)
        return;

    const bool isAffordable = Managers().Currency->AllowBuyWithSoftCurrency(_model->Dbo()->Price);
    _btnPurchase->SetInteractible(isAffordable);
    _btnPurchase->SetDisable(!isAffordable);
}

void PrestigeUIView::ChangeInfoPanelState() {
    if (_model->IsMaxLevel())
        return;
    _containerInfo->SetActive(_isInfoActive);
    _imgMagnifier->SetSprite(GetSprite(_isInfoActive ? "Image_MagnifierMinus" : "Image_MagnifierPlus"));
}

void PrestigeUIView::OnBtnInfoPanelClick() {
    _isInfoActive = !_isInfoActive;
    // The menu answers this event by setting every row to Shrink, this one too. The row's own
    // state is therefore assigned afterwards, or an opened row would be left marked as shrunk.
    ZEventExtension::Raise(PrestigeInfoButtonPressedEvent, this);
    PrestigeViewState = _isInfoActive ? PrestigeViewState::Expand : PrestigeViewState::Shrink;
    ChangeInfoPanelState();
}

} // namespace vantrel
