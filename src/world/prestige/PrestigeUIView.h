/*
 * Presents one sector's prestige progress and reports presses on its two buttons through events.
 * It keeps no prestige numbers of its own; whoever changes the model has to see to it that
 * RefreshView is called.
 */
#pragma once

#include "framework/mvc/ZView.h"

namespace vantrel {

class Image;
class PrestigeUI;
class Text;
class ZButton;

enum class PrestigeViewState { Expand, Shrink };

/// A sector's row in the prestige menu, with a panel that folds out to sell the next level.
class PrestigeUIView final : public ZView<PrestigeUI> {
public:
    Event<> PrestigeInfoButtonPressedEvent;
    Event<> PurchasePrestigeButtonPressedEvent;

    // Starts as Expand, the first enumerator, until OnBegin sets Shrink. The type is qualified
    // because the member has the same name.
    vantrel::PrestigeViewState PrestigeViewState{};

    void Bind(Binder& scene) override;
    void RefreshView();
    void RefreshPurchaseButtonState();

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void SetViewElements();
    void RefreshBasePanel();
    void RefreshIdleCash();
    void RefreshInfoPanel();
    void ChangeInfoPanelState();
    void OnBtnInfoPanelClick();

    Ref<vantrel::Node> _containerInfo;
    Ref<Image> _imgPlanet;
    Ref<Image> _imgMagnifier;
    std::vector<Ref<Image>> _imgListStar; ///< At least one for each level.
    Ref<Text> _txtPlanetName;
    Ref<Text> _txtSectorName;
    Ref<Text> _txtIdleCashValue;
    Ref<Text> _txtPrestigeLevel;
    Ref<Text> _txtMaxIncFactor;
    Ref<ZButton> _btnInfoPanel;
    // Shown only once the highest level is reached, when the info panel is hidden.
    Ref<vantrel::Node> _maxContainer;
    Ref<vantrel::Node> _imgPurchaseDisable;
    Ref<Text> _txtCurrentBoost;
    Ref<Text> _txtNextBoost;
    Ref<Text> _txtPrice;
    Ref<ZButton> _btnPurchase;
    // Flipped by the info button and untouched by refreshes, so a purchase below the highest level
    // leaves the panel open.
    bool _isInfoActive = false;
};

} // namespace vantrel
