#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class ZButton;

struct BoosterFinishedReminderPopupData {};

/// Tells that a booster has run out, and offers the way to the store.
class BoosterFinishedReminderPopup final : public ZPopup<BoosterFinishedReminderPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override { AddEvents(); }
    void OnHide() override { RemoveEvents(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    Ref<ZButton> _btnGetMore;
    Ref<ZButton> _btnHide;
};

} // namespace vantrel
