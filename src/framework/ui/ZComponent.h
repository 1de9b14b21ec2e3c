#pragma once

#include "engine/core/Event.h"
#include "framework/ui/ZControl.h"
#include "framework/ui/ZData.h"

namespace vantrel {

/// A control that draws a data record: SetData, Show, any number of Refresh, then Hide, which drops the record.
class IZComponent : public ZControl {
public:
    /// Throws, and stores nothing, when the record is not of the view's type.
    void SetData(const ZData& data);
    bool HasData() const { return static_cast<bool>(_data); }

    void Refresh() { OnRefresh(); }
    void Hide() override;

protected:
    virtual void OnRefresh() {}

private:
    template <class Base, class TData>
    friend class WithData;

    virtual ZData Convert(const ZData& data) const = 0;
    /// The view is inactive by now, and still has its data.
    virtual void AnnounceHide() {}
    void Store(ZData data);
    void* Record() const;

    ZData _data;
};

/// Gives one of the bases the type of its record. This is all that is compiled anew for each view.
template <class Base, class TData>
class WithData : public Base {
public:
    using Base::Show;

    /// Takes a record of the view's own: `SetData({.Amount = 5})`.
    template <std::derived_from<TData> T = TData>
    void SetData(T data) {
        SetData(Share(std::move(data)));
    }

    /// Shares a record with whoever else holds it.
    template <std::derived_from<TData> T>
    void SetData(const Shared<T>& data) {
        IZComponent::SetData(Shared<TData>(data));
    }

    void SetData(std::nullptr_t) { IZComponent::SetData({}); }

    template <class T = TData>
    void Show(T data) {
        SetData(std::move(data));
        this->Show();
    }

    /// Throws while there is none. A record that is dropped or replaced lasts to the frame's end.
    TData& Data() const { return *static_cast<TData*>(IZComponent::Record()); }
    /// Empty while there is none.
    Shared<TData> SharedData() const { return IZComponent::_data.template As<TData>(); }

private:
    ZData Convert(const ZData& data) const final { return data.As<TData>(); }
};

/// A reusable part of a screen.
template <class TData>
class ZComponent : public WithData<IZComponent, TData> {};

} // namespace vantrel
