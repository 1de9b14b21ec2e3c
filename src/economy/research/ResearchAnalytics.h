#pragma once

namespace vantrel {

struct ProductDbo;

/// The events of a research, each sent while the product is still at its old level.
namespace ResearchAnalytics {

void Started(const ProductDbo& product);
void Skipped(const ProductDbo& product);
/// A level was bought outright.
void GetNow(const ProductDbo& product);
void Completed(const ProductDbo& product);

} // namespace ResearchAnalytics
} // namespace vantrel
