#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Slider;
class Text;
class ZButton;
struct InitializerInfo;

/// The loading screen.
class InitView final : public Component {
public:
    void Bind(Binder& scene) override;

    void SetLoadingProcessInfo(const InitializerInfo& info);
    /// Shows the player's id, if the device has one, for them to quote to support.
    void InitPlayFabId();

private:
    void Start() override;
    void ShowProgress(int percent);
    void OnPlayFabIdClick();

    Ref<Text> _txtVersion;
    Ref<Text> _txtPlayFabId;
    Ref<Text> _txtLoadingProcess;
    Ref<Text> _txtLoadingProcessLabel;
    Ref<Slider> _slider;
    Ref<ZButton> _btnPlayFabId;
    Ref<vantrel::Node> _goPlayFabIdCopied;
    int _currentLoadingProcessValue = 0;
};

} // namespace vantrel
