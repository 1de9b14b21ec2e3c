/*
 * Gives the factory's animated pieces their art and reacts when their animations end. The sky,
 * cloud and wind views look up their sprites once, in Start; the coin view does so in OnBegin and
 * then plays its burst on request. Missing art stops nothing else: the view logs it or hides its
 * images.
 */
#include "world/factory/FactoryAnimViews.h"

#include "data/Config.h"
#include "data/line/SectorDataHelper.h"
#include "data/line/SectorDbo.h"
#include "engine/animation/Particles.h"
#include "engine/core/Console.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZLog.h"
#include "framework/ui/AnimEventHandler.h"
#include "services/resources/ResourceUtil.h"
#include "world/SectorArt.h"

namespace vantrel {

REGISTER_COMPONENT(FactoryPumpAnimView);
REGISTER_COMPONENT(FactoryPipeLineAnimView);
REGISTER_COMPONENT(FactoryCloudsAnimView);
REGISTER_COMPONENT(FactoryWindAnimView);
REGISTER_COMPONENT(FactoryUnlockedAnimView);
REGISTER_COMPONENT(FactorySparkleAnimView);
REGISTER_COMPONENT(FactoryCoinParticleAnimView);

namespace {

// ResourceUtil turns the prefix into a sprite description and SectorSprite looks it up. The result
// can be empty, so each caller has to cope with that.
Sprite Scenery(std::string_view prefix) {
    return SectorSprite(ResourceUtil::GetFactoryBackgroundSpriteInfo(prefix));
}

} // namespace

void FactoryAnimView::BindBase(Binder& scene) {
    scene(".", _animator);
}

void FactoryCloudsAnimView::Bind(Binder& scene) {
    scene("ImgSky", _spriteSky)("CloudList", _spriteCloudList);
}

void FactoryCloudsAnimView::Start() {
    const Sprite sky = Scenery("Factory_Background_");
    // Returning here skips the clouds as well, so without a sky both the sky and the clouds keep
    // the images they had.
    if (!sky)
        return Console::Log("FactoryCloudsAnimView: Start: Factory_Background Sprite NULL");
    _spriteSky->SetSprite(sky);

    const Sprite cloud = Scenery("Factory_Clouds_");
    if (!cloud)
        return Console::Log("FactoryCloudsAnimView: Start: Factory_Clouds Sprite NULL");
    for (const Ref<Image>& image : _spriteCloudList)
        image->SetSprite(cloud);
}

void FactoryWindAnimView::Bind(Binder& scene) {
    scene(".", _spriteWindList);
}

void FactoryWindAnimView::Start() {
    const Sprite wind = Scenery("Factory_Wind_");
    for (const Ref<Image>& image : _spriteWindList) {
        // Wind is optional: with no sprite the node is switched off, and with one it is switched
        // on.
        image->Node().SetActive(static_cast<bool>(wind));
        image->SetSprite(wind);
    }
}

void FactoryUnlockedAnimView::OnClipEvent(std::string_view name) {
    // The clip reports by name, so this string has to match the one in the animation; other names
    // are ignored.
    if (name == "OnUnlockFinishedEventHandler")
        OnUnlockFinishedEvent();
}

void FactorySparkleAnimView::Bind(Binder& scene) {
    scene(".", _animEventHandler);
}

void FactorySparkleAnimView::AddEvents() {
    _animEventHandler->OnFactoryUnlockSparklesEnded.Add(this, &FactorySparkleAnimView::StopUnlockSparkles);
}

void FactorySparkleAnimView::RemoveEvents() {
    _animEventHandler->OnFactoryUnlockSparklesEnded.RemoveAll(this);
}

void FactorySparkleAnimView::StopUnlockSparkles() {
    Node().SetActive(false);
}

void FactoryCoinParticleAnimView::Bind(Binder& scene) {
    scene("Coins", _coins)("ImgCoinSign", _imgCoinSign);
}

void FactoryCoinParticleAnimView::OnBegin() {
    const Sprite coin =
        SectorMaterial(ResourceUtil::GetCoinSpreadMaterialInfo(SectorDataHelper::GetCurrentSector()->Id));
    if (!coin)
        return ZLog::Log("FactoryCoinParticleAnimView: SetMaterial: material is NULL!", ZLogName::Common);
    _coins->SetSprite(coin);
    _imgCoinSign->SetSprite(coin);
}

// A request during a running burst is dropped, not queued: three sales before the coins have
// settled show one burst.
void FactoryCoinParticleAnimView::OnPlayAnimation(const std::string& /*name*/) {
    // The preference is asked last: a busy line sells many times a second.
    if (_coins->IsPlaying() || !FeatureConfig::SECTOR_CASH_SPREAD_ANIMATION_ENABLED)
        return;
    Node().SetActive(true);
    _coins->Play();
    _animator->Play("Sale");
}

} // namespace vantrel
