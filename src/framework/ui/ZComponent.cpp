#include "framework/ui/ZComponent.h"

#include "engine/core/Application.h"

namespace vantrel {

void IZComponent::SetData(const ZData& data) {
    Store(Convert(data));
}

void IZComponent::Hide() {
    ZControl::Hide();
    AnnounceHide();
    // A listener may have shown the view again, and then the data is that showing's.
    if (!_visible)
        Store({});
}

void IZComponent::Store(ZData data) {
    if (_data)
        App().Retire(_data._record);
    _data = std::move(data);
}

void* IZComponent::Record() const {
    if (!_data)
        throw Error(TypeName(typeid(*this)) + " has no data");
    return _data._record.get();
}

} // namespace vantrel
