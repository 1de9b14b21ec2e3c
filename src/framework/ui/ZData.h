#pragma once

#include "engine/core/Shared.h"

namespace vantrel {

/// A share in a data record of any type, or nothing: what a manager carries to a view that it knows only by name.
/// Any struct converts to it, and so does a Shared one.
class ZData {
public:
    ZData() = default;
    ZData(std::nullptr_t) {}

    template <class T>
    ZData(const Shared<T>& record)
        : _record(record.Pointer()), _type(&typeid(T)), _throwTyped([](void* at) { throw static_cast<T*>(at); }) {}

    template <class T>
    requires std::is_class_v<T> ZData(T record) : ZData(Share(std::move(record))) {}

    explicit operator bool() const { return _record != nullptr; }

    /// The record as its own type or as a base of that. Nothing stays nothing; any other type throws.
    template <class T>
    Shared<T> As() const {
        if (!_record || *_type == typeid(T))
            return Shared<T>(std::static_pointer_cast<T>(_record));
        // Only a catch clause can find the base of a type that has been erased.
        try {
            _throwTyped(_record.get());
        } catch (T* base) {
            return Shared<T>(std::shared_ptr<T>(_record, base));
        } catch (const void*) {
        }
        ThrowInvalidCast(typeid(T));
    }

private:
    friend class IZComponent;

    [[noreturn]] void ThrowInvalidCast(const std::type_info& wanted) const;

    std::shared_ptr<void> _record;
    const std::type_info* _type = nullptr;
    void (*_throwTyped)(void* record) = nullptr;
};

} // namespace vantrel
