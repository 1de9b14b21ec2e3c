/*
 * Tests the building blocks under the engine: events, checked links, number formatting, dates and
 * JSON. Event tests let several listeners write into one string, so that the order of calls can be
 * read off it. The JSON tests use a small model, a basket of fruits, whose Fields methods serve
 * both reading and writing. Refused input is part of the contract, so many cases compare error
 * texts as well as results.
 */
#include "engine/core/JsonFields.h"
#include "engine/core/Text.h"
#include "support/engine/EngineTest.h"

namespace vantrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Listener : Object {
    explicit Listener(std::string& heard) : Heard(heard) {}
    void OnNumber(int number) { Heard += std::to_string(number); }
    // Takes no argument, yet can be added to an event that carries a number.
    void OnAny() { Heard += '*'; }

    std::string& Heard;
};

TEST(Event, RemovesOneSubscriptionByIdentity) {
    std::string heard;
    Listener a(heard), b(heard);
    Event<int> event;
    event.Add(&a, &Listener::OnNumber);
    event.Add(&b, &Listener::OnAny);
    event.Add(&a, &Listener::OnNumber);
    event(1);
    // Takes away one of the two equal subscriptions, the later one: the next call writes "2*" and
    // not "*2".
    event.Remove(&a, &Listener::OnNumber);
    // This pair was not added, so nothing happens; the same method of b stays subscribed.
    event.Remove(&a, &Listener::OnAny);
    event(2);
    event.RemoveAll(&a);
    event(3);
    // "1*1" from the first call, "2*" from the second and "*" from the third.
    EXPECT_EQ(heard, "1*12**");
}

TEST(Event, WalksTheHandlersItStartedWithAndSkipsTheDead) {
    std::string heard;
    Listener first(heard), removed(heard), late(heard);
    auto doomed = std::make_unique<Listener>(heard);
    auto event = std::make_unique<Event<int>>();
    // The first handler destroys a listener, unsubscribes another, adds a third and finally
    // deletes the event itself. The walk under way still calls the one unsubscribed, skips the
    // destroyed one and does not reach the newcomer, which leaves a single "7".
    event->Add(&first, [&] {
        doomed.reset();
        event->Remove(&removed, &Listener::OnNumber);
        event->Add(&late, &Listener::OnAny);
        event.reset();
    });
    event->Add(doomed.get(), &Listener::OnAny);
    event->Add(&removed, &Listener::OnNumber);
    (*event)(7);
    EXPECT_EQ(heard, "7");
}

TEST(Links, ThrowWhenFollowedToNothing) {
    std::string heard;
    // The temporary owner dies at the end of this statement, so the link is dead from the start.
    const Ref<Listener> dead = std::make_unique<Listener>(heard).get();
    const Weak<int> expired = Share(1);
    EXPECT_FALSE(dead);
    EXPECT_THAT([&] { dead->OnAny(); }, ThrowsMessage<Error>(HasSubstr("Listener")));
    EXPECT_THROW(*expired, Error);
    EXPECT_THROW(*Shared<int>(), Error);
}

TEST(Text, RoundsHalvesAwayFromZero) {
    // 0.125 is an exact half and would become 0.12 if halves went to the even digit. 2.675 is
    // stored slightly below the half, yet is rounded as it is written. -0.001 loses its sign
    // together with its digits.
    const std::tuple<double, int, const char*> cases[] = {
        {0.125, 2, "0.13"}, {2.675, 2, "2.68"},  {-2.5, 0, "-3"},     {999.996, 2, "1000.00"},
        {0.005, 2, "0.01"}, {0.0004, 2, "0.00"}, {-0.001, 2, "0.00"}, {1e17, 1, "100000000000000000.0"},
    };
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(FormatFixed(value, decimals), text);
    EXPECT_EQ(FormatGrouped(-123456.789, 2), "-123,456.79");
}

using Dates = EngineTest;

TEST_F(Dates, KeepTheirKindAndCompareAsInstants) {
    // One text without a zone, one in UTC and one with an offset: each has to come back unchanged,
    // down to the digits of its fraction.
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59.1234567Z", "2026-03-01T15:00:00.5+03:00"})
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    // 2023 has no 29 February, hours end at 23 and an offset needs its minutes.
    for (const char* text : {"", "2023-02-29T00:00:00", "2026-03-01T24:00:00", "2026-03-01T12:00:00+3"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;

    // The test's clock stands at 12:00 UTC and its local time is three hours ahead.
    EXPECT_EQ(DateTime::Now().Hour(), 15);
    EXPECT_EQ(DateTime::Now(), DateTime::UtcNow());
    EXPECT_EQ(DateTime::Parse("2026-03-01T07:00:00-05:00"), DateTime::UtcNow());
    EXPECT_EQ(DateTime::Now().ToUnixMilliseconds(), 1'772'366'400'000);
}

NAMED_ENUM(Ripeness, Green = 1, Ripe, Rotten = 9);

struct Fruit {
    virtual ~Fruit() = default;
    // Picks the class from the JSON before the fields are read, so a list of fruits can hold
    // plums.
    static Shared<Fruit> Create(const Json& json);
    virtual void Fields(JsonFields& json) { json(FIELDS(Id)); }

    std::string Id;
};

struct Plum : Fruit {
    void Fields(JsonFields& json) override {
        // The base goes first, which puts Id before Stones in the written form.
        Fruit::Fields(json);
        json(FIELDS(Stones));
    }

    int Stones = 1;
};

Shared<Fruit> Fruit::Create(const Json& json) {
    return json["Id"] == "Plum" ? Share<Plum>() : Share<Fruit>();
}

struct Basket {
    double Price = 5;
    float Weight = 0.1f;
    Ripeness Worst = Ripeness::Rotten;
    Ripeness Best = Ripeness::Ripe;
    std::optional<std::vector<int>> Tags;
    SharedList<Fruit> Fruits;

    // Being a template, it takes both a reader and a writer. Best goes through ByName and is
    // written as "Ripe", whereas Worst is written as the number 9.
    void Fields(auto& json) { json(FIELDS(Price, Weight, Worst, Tags))("Fruit List", Fruits).ByName("Best", Best); }
};

TEST(Json, WritesTheStoredForm) {
    // The plum is made directly and not through Create, so its Id is empty. A whole double keeps
    // its ".0", and the float appears as 0.1 without the digits a conversion to double would add.
    EXPECT_EQ(ToJson(Basket{.Fruits = {Share<Plum>()}}).DumpIndented(), R"({
  "Price": 5.0,
  "Weight": 0.1,
  "Worst": 9,
  "Tags": null,
  "Fruit List": [
    {
      "Id": "",
      "Stones": 1
    }
  ],
  "Best": "Ripe"
})");
    for (const double value : {1e250, 0.1 + 0.2, -1e16, std::numeric_limits<double>::infinity()})
        EXPECT_EQ(Json::Parse(Json(value).Dump()).AsDouble(), value);
    EXPECT_EQ(Json::Parse(Json("\"é\"\n").Dump()).AsString(), "\"é\"\n");
}

TEST(Json, ReadsLenientlyAndNamesWhatItCannot) {
    // "price" matches despite its case, a number may come as text, and an enum is read by name or
    // by number, whichever way it is written. Weight is missing and keeps its default; the unknown
    // X is passed over.
    const auto basket = FromJson<Basket>(Json::Parse(
        R"({"price": "2.5", "Worst": "Green", "Best": 9, "Tags": [], "Fruit List": [{"Id": "Plum", "Stones": 3}], "X": 1})"));
    EXPECT_EQ(basket.Price, 2.5);
    EXPECT_EQ(basket.Weight, 0.1f);
    EXPECT_EQ(basket.Worst, Ripeness::Green);
    EXPECT_EQ(basket.Best, Ripeness::Rotten);
    // An empty list is a value, unlike null, which stands for no list at all.
    EXPECT_TRUE(basket.Tags && basket.Tags->empty());
    EXPECT_EQ(basket.Fruits.at(0).As<Plum>()->Stones, 3);

    // The message leads from the outer field to the inner one, so that the place can be found.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Fruit List": [{"Id": "Plum", "Stones": 1.5}]})", "Fruit List: Stones: expected a whole number"},
        {R"({"Best": "Blue"})", "Best: \"Blue\""},
        {R"({"Tags": [5000000000]})", "32-bit"},
        {"[]", "expected an object"},
        {"{", "parse error"},
        {std::string(500, '[') + std::string(500, ']'), "too deeply"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { FromJson<Basket>(Json::Parse(entry.first)); },
                    ThrowsMessage<JsonError>(HasSubstr(entry.second)));
}

TEST(Json, ReadsNamesAndNumbersAsTheyStand) {
    // A name given twice keeps its first place and its last value.
    EXPECT_EQ(Json::Parse(R"( {"b": 1, "a": [true, null, "x", {}], "b": {"c": []}} )").Dump(),
              R"({"b":{"c":[]},"a":[true,null,"x",{}]})");
    const Json::Items numbers =
        Json::Parse("[9223372036854775807, -9223372036854775808, 18446744073709551615, 1.0, 2e3, 7]").AsArray();
    EXPECT_EQ(numbers[0].AsInt64(), INT64_MAX);
    EXPECT_EQ(numbers[1].AsInt64(), INT64_MIN);
    // 2^64 - 1 does not fit into 64 signed bits and is kept as a double.
    EXPECT_FALSE(numbers[2].IsInteger());
    EXPECT_EQ(numbers[2].AsDouble(), 18446744073709551615.0);
    // The notation decides: 1.0 and 2e3 are whole in value, but are not taken as integers.
    EXPECT_FALSE(numbers[3].IsInteger());
    EXPECT_FALSE(numbers[4].IsInteger());
    EXPECT_TRUE(numbers[5].IsInteger());
}

TEST(Json, FindsWhatParseWouldRefuseWithoutParsing) {
    // Wraps the inner text in the given number of objects, each holding a list: 32 of them make 64
    // levels, "[]" inside adds one and "[[]]" two. The cases lie on both sides of the limit.
    const auto nested = [](int depth, std::string_view inside) {
        std::string text;
        for (int level = 0; level < depth; ++level)
            text += R"({"a": [)";
        text += inside;
        for (int level = 0; level < depth; ++level)
            text += "]}";
        return text;
    };
    // Every object and its list are two levels; Parse takes 64 below the top.
    const std::string texts[] = {
        R"({"a": [1, -2, 3.5, 1e400, "é", true, null, {}], "b": {"c": 18446744073709551615}})",
        "[]",
        " {} ",
        nested(32, "1"),
        nested(32, "[]"),
        nested(32, "[[]]"),
        nested(33, "1"),
        std::string(500, '[') + std::string(500, ']'),
        "",
        "{",
        R"({"a": 1,})",
        "[1] 2",
        R"({"a": "\x"})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        // Stays empty if Parse accepts the text. FindMistake has to agree in both respects:
        // nothing for good text, and the very same message for bad.
        std::optional<std::string> refusal;
        try {
            Json::Parse(text);
        } catch (const JsonError& error) {
            refusal = error.what();
        }
        EXPECT_EQ(Json::FindMistake(text), refusal);
    }
}

} // namespace
} // namespace vantrel
