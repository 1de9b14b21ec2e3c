#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Text;
class ZButton;
struct CampaignDbo;

/// Base of a seasonal campaign's banners.
class CampaignView : public Component {
public:
    /// Draws the active campaign, which there must be.
    void Begin();
    virtual void End() {}

protected:
    virtual void OnBegin() = 0;

    Shared<CampaignDbo> _activeCampaignDbo;
};

/// The headline and the discount, which both Black Friday banners have.
class BlackFridayViewBase : public CampaignView {
public:
    void BindBase(Binder& scene) final;

protected:
    void OnBegin() override;

private:
    Ref<Text> _txtTitle;
    Ref<Text> _txtInfo;
    Ref<Text> _txtDiscountValue;
};

/// The banner on the planet. A tap opens the campaign's popup.
class BlackFridayCampaignView final : public BlackFridayViewBase {
public:
    void Bind(Binder& scene) override;
    void End() override;

private:
    void OnBegin() override;

    Ref<ZButton> _btnShow;
};

/// The panel in the store.
class BlackFridayCampaignStoreView final : public BlackFridayViewBase {
public:
    void Bind(Binder& scene) override;

private:
    void OnBegin() override;

    Ref<Text> _txtExtraGalaxyGemValue;
    Ref<Text> _txtExtraSectorCashValue;
};

} // namespace vantrel
