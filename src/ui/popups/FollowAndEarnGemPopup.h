/*
 * Declares the contest popup, whose data is empty because it takes the address from the app
 * configuration and its state from a data store.
 */
#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class ZButton;

struct FollowAndEarnGemPopupData {};

/// Invites the player to the contest.
class FollowAndEarnGemPopup final : public ZPopup<FollowAndEarnGemPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnCloseClick();
    void OnJoinClick();

    Ref<ZButton> _btnHide;
    Ref<ZButton> _btnOk;
};

} // namespace vantrel
