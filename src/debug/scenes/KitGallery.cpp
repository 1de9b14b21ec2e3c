// Every piece of the interface kit on one page: `vantrel --scene KitGallery`.

#include "engine/animation/Particles.h"
#include "engine/assets/AssetGroups.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"
#include "engine/scene/Templates.h"
#include "engine/ui/TextField.h"
#include "framework/gallery/GiftPopup.h"
#include "framework/ui/ZTooltip.h"
#include "framework/widgets/ZButton.h"
#include "framework/widgets/ZToggleGroup.h"

namespace vantrel {
namespace {

/// Loads the art that the page names, and then builds the page.
class KitGallery final : public Component {
    // Load and Release must name the same group, or the page's art would stay loaded.
    static constexpr std::string_view ART = "Common";

    // The art comes first, since the page that is built next names it.
    void Awake() override {
        AssetGroups::Instance().Load(ART);
        Instantiate("KitGalleryPage", Node());
    }

    void OnDestroy() override { AssetGroups::Instance().Release(ART); }
};

struct KitGalleryTooltipData {
    std::string Info;
};

// What Show is given comes back through Data(), so the text is set from there when the bubble is
// initialised.
class KitGalleryTooltip final : public ZTooltip<KitGalleryTooltipData> {
    void OnInit() override { _txtInfo->SetText(Data().Info); }
};

/// Makes the pieces react, and says in one line what happened last.
class KitGalleryPage final : public Component {
public:
    void Bind(Binder& scene) override {
        scene("BtnGift", _btnGift)("BtnConfetti", _btnConfetti)("BtnInfo", _btnInfo)("Confetti", _confetti);
        scene("Tabs", _tabs)("Switch", _switch)("Name", _name)("TxtStatus", _txtStatus);
        scene("GiftPopup", _popup)("Tooltip", _tooltip);
    }

private:
    // Hooks up the listeners before it picks the first tab, so they are in place for whatever that
    // choice sets off.
    void Start() override {
        _btnGift->AddOnClickListener(this, &KitGalleryPage::OnGift);
        _btnInfo->AddOnClickListener(this, &KitGalleryPage::OnInfo);
        _btnConfetti->AddOnClickListener(this, [this] { _confetti->Play(); });
        _switch->ZToggleEvent.Add(this, [this] { Say(_switch->Selected() ? "Switched on" : "Switched off"); });
        _name->OnSubmit.Add(this, [this](const std::string& name) { Say("Hello, " + name); });
        // The button is freed by the hiding of the popup and not by the claim, so closing it
        // without claiming frees the button too. The bubble and its button follow the same
        // pattern.
        _popup->OnHideEvent.Add(this, [this] { _btnGift->SetDisable(false); });
        _tooltip->OnHideEvent.Add(this, [this] { _btnInfo->SetDisable(false); });
        Input::Instance().OnPress.Add(this, &KitGalleryPage::OnPress);
        for (const Ref<ZToggle>& tab : _tabs->ToggleList)
            tab->ZToggleEvent.Add(this, &KitGalleryPage::OnTab);
        _tabs->SetSelectedToggle(0);
    }

    void OnGift() {
        // Stays off while the popup is up, so that a second click cannot show it again.
        _btnGift->SetDisable(true);
        _popup->Show({.Sender = "Captain Zorb", .Gems = 25, .OnClaim = Callback(this, [this] { Say("Claimed"); })});
    }

    void OnInfo() {
        _btnInfo->SetDisable(true);
        // The point is given in fractions of the button's bounds: half the width and the full
        // height. For a button from x = 100 to x = 300 that is x = 200.
        const Vec2 top = _btnInfo->Node().WorldBounds().At({0.5f, 1});
        // Set before Show, so that the bubble opens with this place and direction.
        _tooltip->TooltipConfig = {.Orientation = ZTooltipOrientation::Top, .Position = top};
        _tooltip->Show({.Info = "A bubble fits its text, and goes away at the next touch."});
    }

    // Hears presses through the shared Input and not through a widget, so a touch need not hit the
    // bubble to close it.
    void OnPress() {
        if (_tooltip->Visible())
            _tooltip->Hide();
    }

    // Shared by the tabs, which is why the event passes the tab. The status shows the name of its
    // node, so renaming the node changes the text.
    void OnTab(const Ref<ZToggle>& tab) {
        _tabs->SetSelectedToggle(tab, true);
        Say(tab->Node().Name());
    }

    void Say(std::string_view status) { _txtStatus->SetText(status); }

    Ref<ZButton> _btnGift;
    Ref<ZButton> _btnConfetti;
    Ref<ZButton> _btnInfo;
    Ref<Particles> _confetti;
    Ref<ZToggleGroup> _tabs;
    Ref<ZToggle> _switch;
    Ref<TextField> _name;
    Ref<Text> _txtStatus;
    Ref<GiftPopup> _popup;
    Ref<KitGalleryTooltip> _tooltip;
};

} // namespace

REGISTER_COMPONENT(KitGallery);
REGISTER_COMPONENT(KitGalleryTooltip);
REGISTER_COMPONENT(KitGalleryPage);

} // namespace vantrel
