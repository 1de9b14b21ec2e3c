/*
 * Puts the current sector's coin on a particle system and places, sizes, starts and stops it.
 * Enabling the component picks the sprite and switches the particles' node off, so a caller has to
 * Show it at a place before Play can be seen. The size setters write only StartSize, as a pair of
 * least and greatest.
 */
#include "ui/effects/CoinSpreadAnimView.h"

#include "data/Config.h"
#include "data/line/SectorDataHelper.h"
#include "data/line/SectorDbo.h"
#include "engine/animation/Particles.h"
#include "engine/input/Screen.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZLog.h"
#include "services/resources/ResourceUtil.h"
#include "world/SectorArt.h"

namespace vantrel {

REGISTER_COMPONENT(CoinSpreadAnimView);

void CoinSpreadAnimView::Bind(Binder& scene) {
    scene("CoinSpreadVFX", _coinSpreadVFX);
}

void CoinSpreadAnimView::OnEnable() {
    SetMaterial();
    _coinSpreadVFX->Node().SetActive(false);
}

void CoinSpreadAnimView::SetMaterial() {
    // Without a sprite the particles keep the one they had; the lack is only logged.
    if (const Sprite coin =
            SectorMaterial(ResourceUtil::GetCoinSpreadv2MaterialInfo(SectorDataHelper::GetCurrentSector()->Id)))
        _coinSpreadVFX->SetSprite(coin);
    else
        ZLog::Log("CoinSpreadAnimView: SetMaterial: material is NULL!", ZLogName::Common);
}

void CoinSpreadAnimView::Show(Vec2 startLocation) {
    _coinSpreadVFX->Node().SetWorldPosition(startLocation);
    _coinSpreadVFX->Node().SetActive(true);
}

void CoinSpreadAnimView::Hide() {
    _coinSpreadVFX->Stop();
    _coinSpreadVFX->Node().SetActive(false);
}

void CoinSpreadAnimView::Play() {
    _coinSpreadVFX->Play();
}

void CoinSpreadAnimView::SetStartSize(float size) {
    // Equal ends give one fixed size, and it is used as it comes, not scaled to the screen.
    _coinSpreadVFX->StartSize = {size, size};
}

void CoinSpreadAnimView::SetStartSizeCurve(float min, float max) {
    _coinSpreadVFX->StartSize = {GetParticleSizeByResolution(min), GetParticleSizeByResolution(max)};
}

float CoinSpreadAnimView::GetParticleSizeByResolution(float size) {
    const Vec2 screen = Screen::Size();
    // The mean of the width's and the height's ratio to the reference. On a screen twice as wide
    // and just as high it is (2 + 1) * 0.5 = 1.5, so a size of 10 becomes 15.
    return (screen.X / UIConfig::REFERENCE_RESOLUTION.X + screen.Y / UIConfig::REFERENCE_RESOLUTION.Y) * 0.5f * size;
}

} // namespace vantrel
