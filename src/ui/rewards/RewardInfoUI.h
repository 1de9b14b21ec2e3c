#pragma once

#include "data/reward/RewardDbo.h"
#include "framework/ui/ZBehaviour.h"
#include "monetization/store/items/StoreItemFaces.h"

namespace vantrel {

class Image;
class SectorCashIconComponent;
class Text;

struct RewardInfoUIData {
    Shared<vantrel::RewardDbo> RewardDbo;
    std::string Id{}; ///< Of the booster's definition, for a booster.
};

/// One reward in the reward popup. Each kind has a template of its own name.
class RewardInfoUIBase : public ZBehaviour<RewardInfoUIData> {
protected:
    virtual void OnInitChilds() = 0;
    /// Shows the current sector's coin.
    static void InitSectorCashIcon(const Ref<SectorCashIconComponent>& icon);

private:
    void OnShow() final { OnInitChilds(); }
};

class RewardCurrencyInfoUI final : public RewardInfoUIBase {
public:
    void Bind(Binder& scene) override;

private:
    void OnInitChilds() override;

    Ref<Image> _imgReward;
    Ref<SectorCashIconComponent> _imgSectorCash;
    Ref<Text> _txtValue;
};

/// Stays as its template has it when the id names no booster.
class RewardBoostInfoUI final : public RewardInfoUIBase {
public:
    void Bind(Binder& scene) override;

private:
    void OnInitChilds() override;

    BoosterFace _face;
};

} // namespace vantrel
