#include "framework/util/ZExtensions.h"

#include "engine/scene/Node.h"

namespace vantrel::ZExtensions {

Node& Clear(Node& node) {
    for (const auto& child : node.Children())
        child->Destroy();
    return node;
}

std::int64_t TotalSeconds(DateTime dateTime) {
    return DateTime{dateTime.Ticks, DateTimeKind::Utc}.ToUnixMilliseconds() / 1000;
}

} // namespace vantrel::ZExtensions
