#pragma once

#include "engine/core/Object.h"
#include "engine/core/Shared.h"

namespace vantrel {

/// Stands in for the data object of a model that has none.
struct NoDbo {};

/// What a view and its controller share: a data object, and whatever a derived model adds for showing it.
template <class TDbo = NoDbo>
class ZModel : public Object {
public:
    using DboType = TDbo;

    /// May be empty.
    const Shared<TDbo>& Dbo() const { return _dbo; }

    void SetDbo(Shared<TDbo> dbo) {
        _dbo = std::move(dbo);
        OnSetDbo();
    }

protected:
    virtual void OnSetDbo() {}

private:
    Shared<TDbo> _dbo;
};

} // namespace vantrel
