#pragma once

#include "engine/scene/SceneSingleton.h"

namespace vantrel {

class Text;
class ZButton;
struct DebugOption;

/// A sheet over the lower part of the screen, with a tab for each category of debug options and a button for each.
class DebugPanel final : public Component, public SceneSingleton<DebugPanel> {
public:
    /// From now on F1 opens and closes the panel, in every scene of the running application.
    static void Enable();

    void Bind(Binder& scene) override;

private:
    struct Category {
        std::string Name;
        Ref<ZButton> Tab;
        Ref<vantrel::Node> Page;
    };

    static void Toggle();

    void Awake() override;
    vantrel::Node& PageOf(const std::string& category);
    void Select(const std::string& category);
    void Run(const DebugOption& option);

    Ref<vantrel::Node> _tabs;
    Ref<vantrel::Node> _pages;
    Ref<Text> _txtStatus;
    Ref<ZButton> _btnClose;
    std::vector<Category> _categories;
};

} // namespace vantrel
