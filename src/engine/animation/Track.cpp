/*
 * Reads keyed tracks from an element and samples them at a time. Read makes one track for each
 * channel that the element has as an attribute, and ReadKeys fills it with at least one key, in
 * order of time. At relies on both and checks neither. Every value is held as numbers, so one loop
 * can blend all channels.
 */
#include "engine/animation/Track.h"

#include "engine/core/Text.h"

namespace vantrel {
namespace {

/// Reads a piece of an attribute as if it were the whole.
template <class T>
T Parse(const Element::Attribute& attribute, std::string piece) {
    const Element holder{.Attributes = {{attribute.Name, std::move(piece), attribute.Where}}};
    return holder.Get<T>(attribute.Name);
}

Track::Numbers ReadValue(const Element::Attribute& attribute, const std::string& text, Track& track) {
    switch (track.Channel) {
    case Channel::Rotation:
    case Channel::Fill:
    case Channel::Opacity: return {Parse<float>(attribute, text)};
    case Channel::Active: return {Parse<bool>(attribute, text) ? 1.0f : 0.0f};
    case Channel::Tint: {
        // The colour's alpha is not kept; opacity is a channel of its own.
        const auto color = Parse<Color>(attribute, text);
        return {color.R, color.G, color.B};
    }
    // The number is an index into Sprites. Stepped keys are never blended, so it stays whole.
    case Channel::Sprite: track.Sprites.push_back(text); return {static_cast<float>(track.Sprites.size() - 1)};
    default: {
        const auto pair = Parse<Vec2>(attribute, text);
        return {pair.X, pair.Y};
    }
    }
}

/// Takes the name of an ease off the end of a key's words, if it is there.
std::optional<Ease> TakeEase(std::vector<std::string>& words) {
    // A lone word is always the value, and a number at the end belongs to it. A last word that
    // names no ease is left in place as part of the value.
    if (words.size() < 2 || ParseDouble(words.back()))
        return std::nullopt;
    const std::optional<Ease> ease = ParseEnum<Ease>(ReplaceAll(words.back(), "-", ""), true);
    if (ease)
        words.pop_back();
    return ease;
}

/// Keys are "time: value ease", between semicolons. Those without a time are spread evenly over the clip.
void ReadKeys(const Element::Attribute& attribute, Track::Timing timing, Track& track) {
    const std::vector<std::string> texts = Split(attribute.Value, ';');
    const bool isStepped = track.Channel == Channel::Sprite || track.Channel == Channel::Active;
    // Stepped keys each hold for an equal share, so four over 1 s start at 0, 0.25, 0.5 and 0.75.
    // Blended keys reach the end instead: three stand at 0, 0.5 and 1.
    const size_t spans = isStepped ? texts.size() : std::max<size_t>(texts.size() - 1, 1);
    for (const std::string& text : texts) {
        const size_t colon = text.find(':');
        const bool isTimed = colon != std::string::npos;
        // The first key needs no length, as it stands at 0 anyway.
        if (!isTimed && !track.Keys.empty() && timing.Length <= 0)
            attribute.Fail("keys without a time need the clip's length");

        Track::Key key;
        key.Time = isTimed ? Parse<float>(attribute, text.substr(0, colon))
                           : timing.Length * static_cast<float>(track.Keys.size()) / static_cast<float>(spans);
        // Equal times are allowed and make a jump, since At passes over both keys and goes on from
        // the later one.
        if (!track.Keys.empty() && key.Time < track.Keys.back().Time)
            attribute.Fail("the keys must be in order of time");
        std::vector<std::string> words = Words(isTimed ? text.substr(colon + 1) : text);
        key.Ease = isStepped ? Ease::Step : TakeEase(words).value_or(timing.Ease);
        key.Value = ReadValue(attribute, Join(words, " "), track);
        track.Keys.push_back(key);
    }
    if (track.Keys.empty())
        attribute.Fail("expected at least one key");
}

} // namespace

// The timing is a copy, so an ease given here reaches this element's tracks and no others.
void Track::Read(const Element& element, Timing timing, std::vector<Track>& tracks) {
    Track common{.Where = element.Where};
    element.Value("node", common.NodePath).Value("delay", common.Delay).Value("ease", timing.Ease);
    for (const vantrel::Channel channel : EnumValues<vantrel::Channel>()) {
        if (const Element::Attribute* attribute = element.Find(ToLower(ToString(channel)))) {
            Track& track = tracks.emplace_back(common);
            track.Channel = channel;
            ReadKeys(*attribute, timing, track);
        }
    }
}

Track::Numbers Track::At(float time) const {
    time -= Delay;
    // Brings a delayed loop back into its lap. With a period of 1 and a delay of 0.3, time 0.1
    // becomes -0.2 and then 0.8, the tail of the lap before.
    if (Period > 0 && Delay != 0)
        time -= Period * std::floor(time / Period);

    auto next = Keys.begin();
    while (next != Keys.end() && next->Time <= time)
        ++next;
    // Outside the keys the nearest value holds.
    if (next == Keys.begin() || next == Keys.end())
        return next == Keys.begin() ? Keys.front().Value : Keys.back().Value;

    const Key& last = *(next - 1);
    // The ease is that of the key being approached. The divisor is above zero, because the loop
    // stopped at a key later than the time and the one before is not.
    const float t = Eased(next->Ease, (time - last.Time) / (next->Time - last.Time));
    Numbers value;
    for (size_t i = 0; i < value.size(); ++i)
        value[i] = last.Value[i] + (next->Value[i] - last.Value[i]) * t;
    return value;
}

} // namespace vantrel
