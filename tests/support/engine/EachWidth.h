#pragma once

#include "engine/render/compositor/Registers.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace vantrel {

/// Of a test that draws in software, run once in each of the registers that pixels are laid in (`Width()`), so that
/// each way is kept, and skipped in the wide ones on a processor that lacks them. Instantiated with `WIDTHS`, named by
/// `WidthName`.
template <class Base = testing::Test>
class EachWidth : public Base, public testing::WithParamInterface<Registers> {
protected:
    static Registers Width() { return testing::WithParamInterface<Registers>::GetParam(); }

    void SetUp() override {
        Base::SetUp();
        if (Width() == Registers::Wide && !LaysWide(Width()))
            GTEST_SKIP() << "This processor lacks the wide registers.";
    }
};

inline constexpr std::array WIDTHS{Registers::Narrow, Registers::Wide};

inline std::string WidthName(const testing::TestParamInfo<Registers>& info) {
    return info.param == Registers::Wide ? "Wide" : "Narrow";
}

inline void PrintTo(Registers registers, std::ostream* out) {
    *out << (registers == Registers::Wide ? "the wide registers" : "the narrow registers");
}

} // namespace vantrel
