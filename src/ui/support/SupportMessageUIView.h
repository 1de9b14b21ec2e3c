#pragma once

#include "engine/scene/Binder.h"

namespace vantrel {

class Text;
struct SupportMessage;

/// One row of the support chat: the player's bubble, or an agent's.
class SupportMessageUIView final : public Component {
public:
    void Bind(Binder& scene) override;
    void Init(const SupportMessage& message);

private:
    Ref<vantrel::Node> _goMessage;
    Ref<vantrel::Node> _goResponse;
    Ref<Text> _txtMessage;
    Ref<Text> _txtResponse;
};

} // namespace vantrel
