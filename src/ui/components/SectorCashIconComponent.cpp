/*
 * Colours the layers of a coin icon to suit a sector. Init looks up the sector's row in a fixed
 * table, tints the seven bound images from it and shows or hides the two outlines. It needs Bind
 * to have run and the data to be set.
 */
#include "ui/components/SectorCashIconComponent.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"

namespace vantrel {

REGISTER_COMPONENT(SectorCashIconComponent);

namespace {

// A row may stop after the texture colour. Sector 1 then gets the border "#D4560E" from its
// texture, a white shine and outer outline, and a black inner one. The border must stay declared
// after the texture, since its default reads that member.
struct SectorCashIconColors {
    std::string_view SectorId;
    std::string_view ColorImg_Bg;
    std::string_view ColorImg_Highlight;
    std::string_view ColorImg_Texture;
    std::string_view ColorImg_Border = ColorImg_Texture;
    std::string_view ColorImg_Shine = "#FFFFFF";
    std::string_view ColorOutline_Outer = "#FFFFFF";
    std::string_view ColorOutline_Inner = "#000000";
};

namespace SectorCashIconColorConfig {

constexpr SectorCashIconColors CONFIGS[] = {
    {"1", "#FECF00", "#FEF600", "#D4560E"}, {"2", "#FF00D1", "#FF96FF", "#BE0073"},
    {"3", "#37CA00", "#CAFF10", "#388200"}, {"4", "#0098FF", "#05D2FF", "#0072FF"},
    {"5", "#FF2B00", "#FFB49E", "#CB0000"},
};

// An id without a row, such as "6", throws, so a new sector needs its row here first. The returned
// reference points into the constant table and stays valid.
const SectorCashIconColors& GetColors(std::string_view sectorId) {
    for (const SectorCashIconColors& colors : CONFIGS)
        if (colors.SectorId == sectorId)
            return colors;
    throw Error(fmt::format("The sector \"{}\" has no coin", sectorId));
}

} // namespace SectorCashIconColorConfig

void Tint(Image& image, std::string_view color) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the colours above are all written out
    image.Color = Templates::Instance().ParseColor(color).value();
}

} // namespace

void SectorCashIconComponent::Bind(Binder& scene) {
    scene("ImgOutlineOuter", _imgOutlineOuter)("ImgOutlineInner", _imgOutlineInner)("ImgBg", _imgBg);
    scene("ImgHighlight", _imgHighlight)("ImgTexture", _imgTexture)("ImgBorder", _imgBorder)("ImgShine", _imgShine);
}

void SectorCashIconComponent::Init() {
    const SectorCashIconColors& colors = SectorCashIconColorConfig::GetColors(Data().SectorId);
    Tint(*_imgOutlineOuter, colors.ColorOutline_Outer);
    Tint(*_imgOutlineInner, colors.ColorOutline_Inner);
    Tint(*_imgBg, colors.ColorImg_Bg);
    Tint(*_imgHighlight, colors.ColorImg_Highlight);
    Tint(*_imgTexture, colors.ColorImg_Texture);
    Tint(*_imgBorder, colors.ColorImg_Border);
    Tint(*_imgShine, colors.ColorImg_Shine);
    // Set on every Init, so an icon given new data can regain outlines that were hidden before.
    _imgOutlineOuter->Node().SetActive(Data().OutlineVisible);
    _imgOutlineInner->Node().SetActive(Data().OutlineVisible);
}

} // namespace vantrel
