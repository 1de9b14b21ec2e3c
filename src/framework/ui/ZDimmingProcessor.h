#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

namespace vantrel {

/// Chooses what stays lit while the screen is dimmed.
template <class TData>
class ZDimmingProcessor : public Component {
public:
    void SetData(TData data) { _data = Share(std::move(data)); }
    /// Throws while there is none.
    TData& Data() const { return *_data; }

    virtual std::vector<Ref<vantrel::Node>> GetObjects() = 0;

private:
    Shared<TData> _data;
};

} // namespace vantrel
