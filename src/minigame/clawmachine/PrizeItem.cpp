/*
 * Runs a prize from the heap to its counter: collecting takes it out of the physics, announces the
 * start, and plays a timed sequence that ends in Arrive, which announces the end. The mini chest
 * hooks into this to choose its product picture when shown and to swap it for another node when
 * collected.
 */
#include "minigame/clawmachine/PrizeItem.h"

#include "backend/ServiceContainer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "services/resources/ResourceService.h"

namespace vantrel {
namespace {

constexpr float SHOW_OFF_SECONDS = 0.5f;
constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float UPRIGHT_SECONDS = 0.25f;
/// About the size of a counter's icon.
constexpr float ARRIVAL_WIDTH = 90;
constexpr std::string_view PRODUCT_GROUP = "Sector_1";

} // namespace

REGISTER_COMPONENT(PrizeItemDefault);
REGISTER_COMPONENT(PrizeItemMiniChest);

void PrizeItem::BindBase(Binder& scene) {
    scene(".", _body)(".", _collider)(".", _animator)(".", _canvas);
}

void PrizeItem::SetSolid(bool isSolid) {
    _collider->SetTrigger(!isSolid);
}

void PrizeItem::PlayAnimationCollect(float delay) {
    // The flight now moves the body, so gravity and collisions must not. With the collider off, it
    // also passes other prizes without pushing them.
    _body->Type = BodyType::Kinematic;
    _collider->SetEnabled(false);
    OnPlayAnimationCollect();
    OnCollectAnimStartEvent(this);

    // Read once, so the flight does not follow a target that moves later.
    const Vec2 target = _targetAnimTransform->WorldPosition();
    // The wait of `delay` comes after TakeOff, so a delayed prize is already upright and playing
    // its animation before it moves. The scaling runs alongside the move: a node 180 wide ends at
    // a scale of 0.5.
    _flight = Sequence(this)
                  .AppendInterval(SHOW_OFF_SECONDS)
                  .AppendCallback(this, &PrizeItem::TakeOff)
                  .AppendInterval(delay)
                  .Append(Tweens::WorldMove(Node(), target, FLIGHT_SECONDS).Ease(Ease::Linear))
                  .Join(Tweens::Scale(Node(), ARRIVAL_WIDTH / Node().Size().X, FLIGHT_SECONDS).Ease(Ease::InQuad))
                  .OnComplete(this, &PrizeItem::Arrive);
}

void PrizeItem::TakeOff() {
    _canvas->OverridesSorting = true;
    _animator->SetBool("Play", true);
    Tweens::Rotate(Node(), 0, UPRIGHT_SECONDS);
}

// Reached at the end of the sequence or early from PrizeFactory::FinishCollectAnimations. Killing
// the flight first keeps an early arrival from being followed by a second one. The factory
// destroys the node during the event, so nothing here may use the prize after it.
void PrizeItem::Arrive() {
    _flight.Kill();
    OnCollectAnimCompleteEvent(this);
}

void PrizeItemMiniChest::Bind(Binder& scene) {
    scene("Picture", _image)("ImgSwap", _imgSwap);
}

void PrizeItemMiniChest::OnShow() {
    PrizeItemData& data = Data();
    // A picture is drawn only if none is set. The choice is written into the prize's data, which
    // the factory saves, so a restored prize keeps its picture.
    if (!data.ImageId && !data.ImageIdList.empty())
        data.ImageId = data.ImageIdList.at(
            static_cast<size_t>(App().Random().Range(0, static_cast<int>(data.ImageIdList.size()))));

    // Without a picture it lies there as the round chest of its template.
    if (const Sprite sprite = data.ImageId ? Services().Resource->GetSprite(*data.ImageId, PRODUCT_GROUP) : Sprite{}) {
        _image->SetSprite(sprite);
        // The collider takes the shape of the picture, so that the product lies in the heap as it
        // looks.
        _collider->FitTo(sprite);
    }
}

void PrizeItemMiniChest::OnPlayAnimationCollect() {
    _image->Node().SetActive(false);
    _imgSwap->SetActive(true);
}

} // namespace vantrel
