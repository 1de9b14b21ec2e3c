#pragma once

#include "framework/ui/ZComponent.h"

namespace vantrel {

class IZBehaviour;

struct ZBehaviourHideEventArgs {
    Ref<IZBehaviour> Sender;
};

/// A view that a manager finds by name, and that tells when it has closed.
class IZBehaviour : public IZComponent {
public:
    /// The view is no longer visible, and still has its data.
    Event<ZBehaviourHideEventArgs> OnHideEvent;

    std::string Name;

private:
    void AnnounceHide() final;
};

template <class TData = void>
class ZBehaviour : public WithData<IZBehaviour, TData> {};

/// `ZBehaviour<>` is the untyped screen. It takes any record and keeps it across hides, and it switches its node
/// before anything else: OnHide finds it inactive.
template <>
class ZBehaviour<void> : public ZControl {
public:
    Event<Ref<ZBehaviour>> OnHideUI;

    void SetData(ZData data);
    const ZData& Data() const { return _data; }

    void Show() override;
    void Refresh() { OnRefresh(); }
    void Hide() override;

protected:
    virtual void OnSetData(const ZData& /*data*/) {}
    virtual void OnRefresh() {}

private:
    ZData _data;
};

} // namespace vantrel
