#pragma once

#include "engine/ui/Layout.h"

namespace vantrel {

class Text;

/// Sizes a text's node to its text: `<text component="FitToContent" fit="height"/>`.
class FitToContent final : public Layout {
public:
    void Bind(Binder& scene) override;

private:
    bool Refresh() override;
    void Forget() override {}

    Ref<Text> _text;
    Fit _fit = Fit::Both;
    float _maxWidth = 0; ///< A longer text wraps; 0 is no limit.
};

} // namespace vantrel
