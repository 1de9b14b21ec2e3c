/*
 * Fills a popup with a factory's picture and a ticker line, both taken from the popup's data each
 * time it shows.
 */
#include "screens/news/NewFactoryTVPopup.h"

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "screens/CurrentSectorArt.h"
#include "services/resources/ResourceUtil.h"

namespace vantrel {

REGISTER_COMPONENT(NewFactoryTVPopup);

namespace {

/// Far more than the ticker runs through while the popup is open.
constexpr int DOUBLINGS = 10;

} // namespace

void NewFactoryTVPopup::Bind(Binder& scene) {
    scene("TVContainer", _tVContainer)("FactoryText", _factoryText)("FactoryImage", _factoryImage);
}

void NewFactoryTVPopup::OnShow() {
    AddEvents();
    _factoryImage->SetSprite(CurrentSectorArt::GetSprite(ResourceUtil::GetTVPopupSpriteInfo(Data().FactoryID)));
    std::string ticker = fmt::format(" You Can Build {} Factory <color=#F8FF12>Now</color> ", Data().FactoryName);
    // Each pass appends the string to itself, so 1 copy becomes 2, then 4, and ten passes make
    // 1024. The spaces at both ends keep the copies apart.
    for (int i = 0; i < DOUBLINGS; ++i)
        ticker += ticker;
    _factoryText->SetText(ticker);
    _tVContainer->SetActive(true);
}

} // namespace vantrel
