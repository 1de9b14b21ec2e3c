/*
 * Resolves the node names a component binds to, failing the load where a required one is missing,
 * and keeps the table of component types that registration fills and lookups read.
 */
#include "engine/scene/Binder.h"

#include <map>

namespace vantrel {
namespace {

using TypeMap = std::map<std::string_view, ComponentType>;

// Keys are views, so the registered text must outlive the table, as string literals do.
struct Registry {
    TypeMap ByName;
    TypeMap ByTag;
};

// Built on first call, so registrations in other source files can run before `main` in whatever
// order.
Registry& Types() {
    static Registry registry;
    return registry;
}

const ComponentType* LookUp(const TypeMap& types, std::string_view key) {
    const auto entry = types.find(key);
    return entry == types.end() ? nullptr : &entry->second;
}

} // namespace

Node* Binder::Find(std::string_view name) const {
    Node* from = &_node;
    // From "../../lamp", two steps up leave "lamp" to search for; running out of parents gives
    // null.
    for (; from && name.starts_with("../"); name.remove_prefix(3))
        from = from->Parent();
    return !from || name == "." ? from : from->Find(name);
}

Node& Binder::Require(std::string_view name) const {
    Node* node = Find(name);
    if (!node)
        _element.Fail(fmt::format("{} needs a node named \"{}\"", TypeName(typeid(_component)), name));
    return *node;
}

void Binder::FailWithout(const std::type_info& type, std::string_view name) const {
    _element.Fail(fmt::format("{} needs \"{}\" to have a {}", TypeName(typeid(_component)), name, TypeName(type)));
}

void ComponentType::Register(const ComponentType& type) {
    // A name already present keeps its first type, since `emplace` does not overwrite.
    Types().ByName.emplace(type.Name, type);
    if (!type.Tag.empty())
        Types().ByTag.emplace(type.Tag, type);
}

const ComponentType* ComponentType::WithName(std::string_view name) {
    return LookUp(Types().ByName, name);
}

const ComponentType* ComponentType::WithTag(std::string_view tag) {
    return LookUp(Types().ByTag, tag);
}

} // namespace vantrel
