/*
 * Shows the debug options as buttons on tabbed pages and runs the one pressed. Awake walks the
 * option list once, and PageOf creates a tab and a page when a category first turns up. Select
 * then keeps one page visible, and Run reports each outcome in the status text.
 */
#include "debug/DebugPanel.h"

#include "debug/DebugOptions.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "framework/widgets/ZButton.h"

namespace vantrel {
namespace {

ZButton& AddButton(std::string_view source, Node& parent, std::string name, std::string_view label) {
    auto& button = Instantiate<ZButton>(source, parent);
    button.Node().SetName(std::move(name));
    button.SetText(label);
    return button;
}

} // namespace

REGISTER_COMPONENT(DebugPanel);

void DebugPanel::Enable() {
    Input& input = Input::Instance();
    // Input itself is the listener's owner, not a panel, so F1 also works while no panel exists.
    input.OnKey.Add(&input, [](Key key) {
        if (key == Key::F1)
            Toggle();
    });
}

void DebugPanel::Toggle() {
    if (HasInstance())
        Instance().Node().SetActive(!Instance().Node().IsActiveSelf());
    else
        Instantiate("DebugPanel", App().Scene().Root());
}

void DebugPanel::Bind(Binder& scene) {
    scene("Tabs", _tabs)("Pages", _pages)("TxtDebugStatus", _txtStatus)("BtnCloseDebug", _btnClose);
}

void DebugPanel::Awake() {
    if (!BecomeInstance())
        return;
    // Each listener keeps a reference to its option, so the list must outlive the panel and stay
    // unchanged.
    for (const DebugOption& option : DebugOptions::Current().All())
        AddButton("DebugButton", PageOf(option.Category), option.Name, option.DisplayName)
            .AddOnClickListener(this, [this, &option] { Run(option); });
    // Needs at least one option, since front() on an empty vector is undefined.
    Select(_categories.front().Name);
    _btnClose->AddOnClickListener(Toggle);
}

Node& DebugPanel::PageOf(const std::string& category) {
    if (const auto known = std::ranges::find(_categories, category, &Category::Name); known != _categories.end())
        return *known->Page;
    ZButton& tab = AddButton("DebugTab", *_tabs, "Tab_" + category, category);
    tab.AddOnClickListener(this, [this, category] { Select(category); });
    _categories.push_back({category, tab, Instantiate("DebugPage", *_pages)});
    return *_categories.back().Page;
}

void DebugPanel::Select(const std::string& category) {
    for (const Category& each : _categories) {
        // The open category's tab is the disabled one, which also marks it as selected.
        each.Tab->SetDisable(each.Name != category);
        each.Page->SetActive(each.Name == category);
    }
}

void DebugPanel::Run(const DebugOption& option) {
    if (!DebugOptions::IsGameReady())
        return _txtStatus->SetText("The options need the running game.");
    try {
        option.Run();
        _txtStatus->SetText("debug " + option.Name);
    } catch (const std::exception& error) {
        _txtStatus->SetText(error.what());
        // Rethrown after the message is shown, so the failure still reaches the caller.
        throw;
    }
}

} // namespace vantrel
