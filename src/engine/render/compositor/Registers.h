#pragma once

namespace vantrel {

/// Which of the processor's registers software lays pixels in, several at a time, each to the same pixels: the
/// narrower that every processor of the x86-64 kind has (SSE2), or those twice as wide that most have (AVX2). The game
/// lays in the widest that its processor has; a test asks for each in turn, so that each way is kept.
enum class Registers { Narrow, Wide };

/// The widest that this processor has, asked once.
inline Registers WidestRegisters() {
#if defined(__x86_64__)
    static const bool hasWide = __builtin_cpu_supports("avx2");
    return hasWide ? Registers::Wide : Registers::Narrow;
#else
    return Registers::Narrow;
#endif
}

/// Whether pixels asked to be laid in `registers` go in the wide ones: only where the processor has them.
inline bool LaysWide(Registers registers) {
    return registers == Registers::Wide && WidestRegisters() == Registers::Wide;
}

} // namespace vantrel
