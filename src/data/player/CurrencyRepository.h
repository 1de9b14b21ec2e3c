/*
 * Defines the record of the player's gems and a repository that adds nothing to CommonRepository.
 * The collection lists its record through Required, the record its value directly.
 */
#pragma once

#include "data/CommonRepository.h"
#include "data/RequiredFields.h"

namespace vantrel {

struct CurrencyDbo {
    int Value = 0;

    void Fields(auto& json) { json(FIELDS(Value)); }
};

struct CurrencyCollection : EntityCollection {
    Shared<CurrencyDbo> HardCurrencyDbo;

    void Fields(auto& json) { Required(json, FIELDS(HardCurrencyDbo)); }
};

extern template class ZRepository<CurrencyCollection>;

/// The player's gems.
class CurrencyRepository final : public CommonRepository<CurrencyCollection> {};

} // namespace vantrel
