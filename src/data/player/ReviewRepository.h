/*
 * Remembers whether the player has been asked for a review, in a repository that adds nothing to
 * CommonRepository. The flag starts as false and is part of the stored fields.
 */
#pragma once

#include "data/CommonRepository.h"
#include "data/RequiredFields.h"

namespace vantrel {

struct ReviewDbo {
    bool IsReviewPopupShow = false; ///< The player has been asked for a review.

    void Fields(auto& json) { json(FIELDS(IsReviewPopupShow)); }
};

struct ReviewCollection : EntityCollection {
    Shared<ReviewDbo> Review;

    void Fields(auto& json) { Required(json, FIELDS(Review)); }
};

extern template class ZRepository<ReviewCollection>;

class ReviewRepository final : public CommonRepository<ReviewCollection> {};

} // namespace vantrel
