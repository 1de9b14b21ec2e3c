/*
 * Finds a template by name through the resource service and instantiates it under a parent. Create
 * and CreateFromGroup differ in where they look, but both end in InstantiateFound, which turns a
 * failed lookup into an Error. The header's templates then take the component they want from the
 * returned node, or pass the node to Discard.
 */
#include "framework/mvc/ZMvcFactory.h"

#include "engine/core/Application.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "framework/log/ZLog.h"
#include "framework/resource/ZResourceService.h"

namespace vantrel {
namespace {

Node& InstantiateFound(const Element* source, std::string_view name, Node& parent) {
    // Tested before anything is made, so a failed lookup leaves the parent as it was.
    if (!source)
        throw Error(fmt::format("There is nothing to instantiate for {}", name));
    return Instantiate(*source, parent);
}

} // namespace

ZMvcFactory::ZMvcFactory(ZResourceService& resourceService) : _resourceService(resourceService) {}

Node& ZMvcFactory::Root() {
    return App().Scene().Root();
}

Node& ZMvcFactory::Create(std::string_view name, Node& parent) const {
    return InstantiateFound(_resourceService->GetResource(name), name, parent);
}

Node& ZMvcFactory::CreateAt(std::string_view name, Vec2 position, Node& parent) const {
    Node& node = Create(name, parent);
    node.SetWorldPosition(position);
    // Cancels the turn inherited from the parent: below one turned by 30, the node gets -30 and
    // stands at 0.
    node.Rotation = -parent.WorldRotation();
    return node;
}

Node& ZMvcFactory::CreateFromGroup(std::string_view name, std::string_view mainKey, Node& parent) const {
    // The service lives on its container, so the two are missing together.
    const std::string isServiceMissing = ToString(!_resourceService);
    ZLog::Log(fmt::format("Service Container is Null :  {} ", isServiceMissing), ZLogName::ResourceService);
    ZLog::Log(fmt::format("Resource Container is Null :  {} ", isServiceMissing), ZLogName::ResourceService);
    // Without a service the source stays null, so the throw below covers that case and a missing
    // asset alike.
    const Element* source = _resourceService ? _resourceService->GetViewAsset(mainKey, name) : nullptr;
    ZLog::Log(fmt::format("Asset is NULL : {})", ToString(source == nullptr)), ZLogName::ResourceService);
    return InstantiateFound(source, name, parent);
}

void ZMvcFactory::Discard(Node& node, const std::type_info& missing) {
    node.Destroy();
    throw Error(fmt::format("The template {} has no {}", node.Name(), TypeName(missing)));
}

} // namespace vantrel
