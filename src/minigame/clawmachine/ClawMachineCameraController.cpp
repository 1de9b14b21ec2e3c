#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "minigame/clawmachine/MovementLimits.h"

namespace vantrel {
namespace {

/// From the middle of the cabinet to each side, in world units.
constexpr float CABINET_REACH = 10;

/// Keeps the claw in the middle of the screen, as long as that shows nothing beyond the cabinet.
class ClawMachineCameraController final : public Component {
public:
    void Bind(Binder& scene) override { scene(".", _camera)("Claw", _target); }

private:
    void Start() override {
        const Vec2 halfView = Node().Parent()->Size() / (2 * _camera->UnitSize);
        _movementLimits = {.MinX = halfView.X - CABINET_REACH,
                           .MaxX = CABINET_REACH - halfView.X,
                           .MinY = halfView.Y - CABINET_REACH,
                           .MaxY = CABINET_REACH - halfView.Y};
    }

    void LateUpdate() override {
        // The world moves against the view.
        if (const Vec2 target = _camera->PositionOf(*_target); _movementLimits.InLimits(target))
            Node().AnchoredPosition.X = -target.X * _camera->UnitSize;
    }

    Ref<Camera> _camera;
    Ref<vantrel::Node> _target;
    MovementLimits _movementLimits;
};

} // namespace

REGISTER_COMPONENT(ClawMachineCameraController);

} // namespace vantrel
