#pragma once

#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZView.h"
#include "shell/GameMenuId.h"

namespace vantrel {

class Text;
class ZButton;
struct PrestigeDbo;

struct PrestigeMenuModel : ZModel<> {
    SharedList<PrestigeDbo> PrestigeDboList;

    /// No sector offers prestige levels, so the list is empty.
    void SetPrestigeDboList() { PrestigeDboList.clear(); }
    int GetTotalPrestigeCount() const;
};

class PrestigeMenuView final : public ZView<PrestigeMenuModel> {
public:
    Event<GameMenuHideEventArgs> OnPrestigeMenuHideEvent;

    void Bind(Binder& scene) override;
    /// Where the items' views are made.
    vantrel::Node& Parent() const { return *_parent; }
    void SetTotalPrestigeCount();

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnBtnHideClick();

    Ref<vantrel::Node> _parent;
    Ref<ZButton> _btnHide;
    Ref<Text> _txtTotalPrestigeCount;
};

} // namespace vantrel
