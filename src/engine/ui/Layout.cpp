#include "engine/ui/Layout.h"

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"

namespace vantrel {

/// Refreshes the enabled layouts once a frame.
class Layout::Runner final : public Object {
public:
    Runner() {
        App().On(Phase::Layout).Add(this, &Runner::OnFrame);
        // A scene is loaded after its frame's layout, and is drawn before the next.
        App().Scene().OnLoaded.Add(this, &Runner::OnFrame);
    }

    void Add(Layout& layout) {
        if (!std::exchange(layout._isRunning, true))
            _layouts.emplace_back(layout);
    }

    /// One layout's result is another's input, so they run until none changes. Parents come first in the list, and
    /// sizes mostly flow up to them.
    static void Settle(const std::vector<Ref<Layout>>& layouts) {
        constexpr int MOST_PASSES = 8;
        bool changed = true;
        for (int pass = 0; changed && pass < MOST_PASSES; ++pass) {
            changed = false;
            for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout)
                changed |= (*layout)->Refresh();
        }
    }

private:
    void OnFrame() {
        std::erase_if(_layouts, [](const Ref<Layout>& layout) {
            return !layout || !(layout->_isRunning = layout->IsActiveAndEnabled());
        });
        Settle(_layouts);
    }

    std::vector<Ref<Layout>> _layouts;
};

void Layout::Rebuild(vantrel::Node& top) {
    std::vector<Ref<Layout>> layouts = top.GetComponentsInChildren<Layout>();
    std::erase_if(layouts, [](const Ref<Layout>& layout) { return !layout->IsEnabled(); });
    for (const Ref<Layout>& layout : layouts)
        layout->Forget();
    Runner::Settle(layouts);
}

void Layout::OnEnable() {
    Forget();
    App().Store<Runner>().Add(*this);
}

void Layout::FitTo(Fit fit, Vec2 size) {
    const Vec2 fromParent = Node().Size() - Node().SizeDelta;
    if (fit == Fit::Width || fit == Fit::Both)
        Node().SizeDelta.X = size.X - fromParent.X;
    if (fit == Fit::Height || fit == Fit::Both)
        Node().SizeDelta.Y = size.Y - fromParent.Y;
}

} // namespace vantrel
