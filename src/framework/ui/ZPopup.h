#pragma once

#include "framework/ui/ZBehaviour.h"
#include "framework/ui/ZPopupConfig.h"

namespace vantrel {

class Animator;
class Image;
class PopupAnimEventHandler;

/// A popup of any data type, on a node made from the template "PopupFrame" or "PopupScreen". See docs/interface.md.
class IZPopup : public IZBehaviour {
public:
    // The popup manager sets these.
    Shared<ZPopupConfig> PopupConfig;
    bool AllowHistory = false;

    void BindBase(Binder& scene) final;

    /// The popup is gone at once. What the player sees leave is a likeness, which takes no input.
    void Hide() final;
    /// True inside OnHide, where another Hide does nothing.
    bool IsClosing() const { return _isClosing && Visible(); }
    void Show() final;
    virtual void HideFromOverlay() { Hide(); }

    /// How long the popups that have closed are still seen leaving: 0 once all have gone.
    static double SecondsLeaving();

    /// A popup calls these itself, from OnShow and from OnHide.
    void AddEvents();
    void RemoveEvents();

protected:
    virtual void OnPopupShowAnimationFinished() {}
    virtual void OnAddEvents() {}
    virtual void OnRemoveEvents() {}

    Ref<Animator> _animator;
    Ref<Image> _imgBackgroundSafeArea; ///< Empty unless the template has "ImgBackgroundSafeArea".

private:
    void LeaveLikeness();

    Ref<PopupAnimEventHandler> _animEventHandler;
    bool _isClosing = false;
    std::string _exitTemplate; ///< Plays the hide clip on the likeness.
};

template <class TData>
class ZPopup : public WithData<IZPopup, TData> {};

} // namespace vantrel
