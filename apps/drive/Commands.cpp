/*
 * Holds the table of script commands and the functions behind them. Driver::Execute looks up a
 * line's first word in the table, has Arguments check the remaining words against the command's
 * Usage, and calls Run. A command reports failure by throwing an Error, to which Driver::Play adds
 * the script's name and line. Commands that need the game running call driver.Game(), which starts
 * it on first use, and then work on the shared scene, input and preferences. Results go to stdout
 * as plain lines.
 */
#include "Commands.h"

#include "Driver.h"
#include "Holdings.h"
#include "Targets.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorDbo.h"
#include "data/line/SectorRepository.h"
#include "data/player/CurrencyRepository.h"
#include "debug/DebugOptions.h"
#include "engine/core/Text.h"
#include "engine/host/Reach.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "lead/Leader.h"
#include "monkey/Monkey.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"

namespace vantrel {

// Usage is the grammar: each word in it is one argument, and each bracket makes one optional.
// "NAME DX DY [S]" has four words and one bracket, so three or four arguments pass. A Usage that
// ends in TEXT keeps its lower limit but has no upper one. The checks read _words, since `words`
// has been moved from.
Arguments::Arguments(const Command& command, std::vector<std::string> words) : _words(std::move(words)) {
    const size_t most = Words(command.Usage).size();
    const size_t least = most - std::ranges::count(command.Usage, '[');
    if (_words.size() < least || (_words.size() > most && !command.Usage.ends_with("TEXT")))
        throw Error(fmt::format("expected: {} {}", command.Name, command.Usage));
}

// The finite check comes after narrowing, so 1e39, which a double holds but a float does not, is
// refused like a word that is no number. A missing word throws from at(), so a command must test
// Count() before it reads an optional one.
float Arguments::Number(size_t index) const {
    const std::optional<double> number = ParseDouble(_words.at(index));
    if (!number || !std::isfinite(static_cast<float>(*number)))
        throw Error(_words[index] + " is not a number");
    return static_cast<float>(*number);
}

double Arguments::Seconds(size_t index, double fallback) const {
    // This is how an optional argument gets its default. The constructor has already refused a
    // line that lacks a required one.
    if (index >= _words.size())
        return fallback;
    // Number does the checking and refuses negative values, but its float is not returned: the
    // word is parsed again to keep a double's precision, so that 0.1 does not become 0.100000001.
    if (Number(index) < 0)
        throw Error(_words[index] + " is not a number of seconds");
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): Number has read it
    return ParseDouble(_words[index]).value();
}

std::string Arguments::Text(size_t index) const {
    // The words are joined by one blank each, so a run of blanks survives only inside a quoted
    // word. The index is not checked here and must not exceed Count(), which holds for the callers
    // because their Usage requires the word at which they start.
    return ReplaceAll(Join({_words.begin() + static_cast<int>(index), _words.end()}, " "), "\\n", "\n");
}

namespace {

// The default limit of `until` and `gone`, and the fixed limit of `debug`. The help text of
// `until` repeats the number, so change both together.
constexpr double PATIENCE_SECONDS = 30;

/// What a node and the active nodes in it say.
std::string TextOf(Node& node) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : node.GetComponentsInChildren<Text>())
        if (text->IsActiveAndEnabled())
            texts.push_back(text->PlainText());
    return Join(texts, " ");
}

/// The shortest name or path by which a script finds this node.
std::string NameFor(const Node& node) {
    // A plain name may find another node first, so each ancestor's name is put before it in turn,
    // from the nearest up. For a Label in Panel/Row that is "Row/Label" and then "Panel/Label",
    // which leaves out the level between. A candidate counts only if Find leads back to this very
    // node.
    for (const Node* above = node.Parent(); above && App().Scene().Find(node.Name()) != &node; above = above->Parent())
        if (std::string path = above->Name() + '/' + node.Name(); App().Scene().Find(path) == &node)
            return path;
    // Reached when the plain name is enough, or when no ancestor's name settles it and the full
    // path has to serve.
    return App().Scene().Find(node.Name()) == &node ? node.Name() : node.Path();
}

bool IsReadable(Node& node) {
    // A group faded to nothing hides its text although the node is still active, so activity alone
    // does not make a text readable.
    const auto groups = HandlersFrom<CanvasGroup>(&node);
    return node.GetComponent<Text>() && !TextOf(node).empty() && IsInSight(node, node.WorldBounds().Center()) &&
           std::ranges::all_of(groups, [](const CanvasGroup* group) { return group->Alpha > 0; });
}

void AwaitActivity(Driver& driver, const Arguments& arguments, bool active) {
    const double limit = arguments.Seconds(1, PATIENCE_SECONDS);
    // One condition serves `until` and `gone`: the node being found is compared with the state
    // that is wanted. The name is looked up again at each check, so a node created during the wait
    // counts too.
    if (!driver.Game().RunUntil([&] { return (App().Scene().Find(arguments[0]) != nullptr) == active; }, limit))
        throw Error(fmt::format("{} is {} active after {} s", arguments[0], active ? "not" : "still", limit));
}

void Tap(Driver& driver, const Arguments& arguments) {
    HeadlessHost& game = driver.Game();
    game.Tap(game.Find(arguments[0]));
}

void See(Driver& driver, const Arguments& arguments) {
    const Node& node = driver.Game().Find(arguments[0]);
    // CoverOf tries a grid of 5 by 3 points within the node and names the first thing found over
    // one. It throws by itself when the node draws nothing or none of the points is in sight, so
    // an empty answer means that at least one point was seen.
    if (const std::string cover = CoverOf(node); !cover.empty())
        throw Error(fmt::format("{} is partly hidden by {}", node.Path(), cover));
}

void Drag(Driver& driver, const Arguments& arguments) {
    HeadlessHost& game = driver.Game();
    // The 0.3 seconds are also written in the command's help text.
    game.Drag(game.Find(arguments[0]), {arguments.Number(1), arguments.Number(2)}, arguments.Seconds(3, 0.3));
}

/// Lines the node up with the top of the scroll view that holds it, as a player does: a few slow strokes, each held
/// still before it lets go, so that the list does not glide on.
void ScrollTo(Driver& driver, const Arguments& arguments) {
    constexpr float LONGEST_STROKE = 500;
    constexpr int STROKE_FRAMES = 20;
    constexpr int HOLD_FRAMES = 10;
    constexpr int MOST_STROKES = 30;

    HeadlessHost& game = driver.Game();
    const Node& node = game.Find(arguments[0]);
    const ScrollView* view = nullptr;
    // The search starts at the parent, so the nearest enclosing scroll view is taken, and a scroll
    // view on the node itself does not count.
    for (const Node* above = node.Parent(); above && !view; above = above->Parent())
        view = above->GetComponent<ScrollView>();
    if (!view)
        throw Error(arguments[0] + " is in no scroll view");

    Input& input = Input::Instance();
    // Positive while the node's top lies below the viewport's, which calls for a drag upwards, and
    // negative when it lies above. It is measured anew at each call, because every stroke moves
    // the node.
    const auto gap = [&] { return view->Viewport().WorldBounds().Max().Y - node.WorldBounds().Max().Y; };
    // Less than one unit off counts as lined up. A long way takes several strokes: if the list
    // follows the pointer exactly, a gap of 1200 closes in strokes of 500, 500 and 200.
    for (int stroke = 0; stroke < MOST_STROKES && std::abs(gap()) >= 1; ++stroke) {
        const float before = gap();
        // Where the list itself takes the drag, and not a strip or a slider in it.
        const std::optional<Vec2> start = Reach::ForDrag(view->Node()).Point;
        if (!start)
            throw Error(fmt::format("{} {}", view->Node().Path(), Reach::ForDrag(view->Node()).Obstacle));
        // How far the pointer can go from its start before it leaves the screen: to the top edge
        // for an upward stroke, to the bottom edge for a downward one.
        const float room = before > 0 ? Screen::Size().Y - start->Y : start->Y;
        // The shortest of three lengths wins, with the sign of the gap. For a gap of -300 and a
        // start at height 200, the room is 200 and the stroke is -199, which stops one unit inside
        // the screen.
        const Vec2 distance{0, std::copysign(std::min({std::abs(before), LONGEST_STROKE, room - 1}), before)};
        input.Press(0, *start);
        // The press gets a frame of its own, so that the game sees the pointer go down before it
        // moves.
        game.RunFrames(1);
        for (int frame = 1; frame <= STROKE_FRAMES; ++frame) {
            // Each position is computed from the start and not from the last one, so rounding does
            // not add up and the last frame lands exactly on the stroke's end. A stroke of 500
            // moves 25 units a frame.
            input.Move(0, *start + distance * (static_cast<float>(frame) / STROKE_FRAMES));
            game.RunFrames(1);
        }
        game.RunFrames(HOLD_FRAMES);
        input.Release(0, *start + distance);
        // The list gets time to settle, for instance after being pulled past its end, before the
        // gap is measured again.
        game.RunFor(0.25);
        // At an end of the list, or closer than a drag begins.
        if (std::abs(gap() - before) < 1)
            return;
    }
}

void Expect(Driver& driver, const Arguments& arguments) {
    // The text is judged as it stands now, without waiting, so a script runs `until` or `wait`
    // first if the text is still to come. Texts of several nodes are joined by blanks, and TEXT
    // may span two of them.
    const std::string text = TextOf(driver.Game().Find(arguments[0]));
    if (!Contains(text, arguments.Text(1)))
        throw Error(fmt::format("{} reads \"{}\"", arguments[0], text));
}

void List(Driver& driver, const Arguments&) {
    // Called for its effect: it starts the game if no earlier command has, since the scene is read
    // through App() below.
    driver.Game();
    App().Scene().Root().Visit([](Node& node) {
        const auto print = [&](std::string_view verb, std::string_view note) {
            // Line breaks are written as \n, which keeps a node on one line and matches the form
            // that Arguments::Text turns back into a break.
            fmt::print("{} {} \"{}\"{}\n", verb, NameFor(node), ReplaceAll(TextOf(node), "\n", "\\n"), note);
        };
        const Control* control = node.GetComponent<Control>();
        // A node gets at most one line, by the first kind that fits. A button that cannot be
        // reached by a tap is not listed as one, but may still appear as draggable or readable.
        if (node.GetComponent<PressHandler>() && Reach::ForTap(node).Point)
            print("tap ", control && !control->IsInteractable() ? " (not interactable)" : "");
        else if (node.GetComponent<DragHandler>() && Reach::ForDrag(node).Point)
            fmt::print("drag {}\n", NameFor(node));
        else if (IsReadable(node))
            print("read", "");
    });
}

void PrintDocument(Driver& driver, const Arguments& arguments) {
    driver.Game();
    const std::string key = arguments.Text(0);
    if (!Prefs().HasKey(key))
        throw Error(fmt::format("nothing is stored under that key; the keys are [{}]", Join(Prefs().Keys(), ", ")));
    // A key of another type gives the fallback.
    const std::string number = fmt::format("{}", Prefs().GetFloat(key, NAN));
    // The type is found by elimination. A string is printed as it is. Otherwise the fallback is
    // printed: the float, or, when GetFloat gave back NAN, the integer. An integer 5 thus passes
    // through "nan" and comes out as "5".
    fmt::print("{}\n", Prefs().GetString(key, number == "nan" ? std::to_string(Prefs().GetInt(key)) : number));
}

void PrintTime(Driver& driver, const Arguments&) {
    driver.Game();
    // Played() measures the time that has passed since the driver was made, not the clock's
    // reading. After 90 seconds of play and a `clock 3600`, the second value is still the start
    // plus 90 seconds.
    const DateTime passed = driver.Options().Start + driver.Played().Span();
    fmt::print("{} {}\n", DateTime::UtcNow().ToString(), passed.ToString());
}

void PrintWallet(Driver& driver, const Arguments&) {
    driver.Game();
    // Virtual seconds outrun the disk, which real ones do not.
    Prefs().Flush();
    // Read where the currency manager keeps them, which holds them before the managers begin and while they are
    // replaced, as during the intro video.
    const RepositoryManager& data = Repositories();
    // Ready is tested before the repository is used, so data that is not loaded and a missing
    // current sector both end as null, and share one error.
    const Shared<SectorDbo> sector = data.Ready ? data.Sector->CurrentSector() : nullptr;
    if (!sector)
        throw Error("the player's data has not loaded yet");
    fmt::print("{} {} {}\n", DateTime::UtcNow().ToString(), sector->SoftCurrency,
               data.Currency->DboCollection().HardCurrencyDbo->Value);
}

void PrintHoldings(Driver& driver, const Arguments&) {
    driver.Game();
    // Loaded data gives at least the line for the gems, so an empty text can only mean that there
    // is no data yet.
    const std::string holdings = DescribeHoldings();
    if (holdings.empty())
        throw Error("the player's data has not loaded yet");
    fmt::print("{}", holdings);
}

void LooseMonkey(Driver& driver, const Arguments& arguments) {
    const std::optional<int> inputs = ParseInt(arguments[0]);
    // Zero is accepted; a negative number or a word that is no integer is not.
    if (!inputs || *inputs < 0)
        throw Error(arguments[0] + " is not a number of inputs");
    Monkey(driver).Play(*inputs);
}

/// Lets seconds pass with the game stopped in one way or another, and runs the first frame after it.
template <void (HeadlessHost::*Interruption)(double)>
void Interrupt(Driver& driver, const Arguments& arguments) {
    (driver.Game().*Interruption)(arguments.Seconds(0));
    driver.Game().RunFrames(1);
}

/// The same, with the device's clock moved meanwhile by the second argument.
template <void (HeadlessHost::*Interruption)(double, double)>
void InterruptAndMove(Driver& driver, const Arguments& arguments) {
    HeadlessHost& game = driver.Game();
    const double seconds = arguments.Seconds(0, 0);
    // D is read with Number because it may be negative, which Seconds would refuse. `away 3600
    // -7200` passes on 3600 and -7200, and a missing D leaves the clock move at 0.
    const double clockMove = arguments.Count() > 1 ? arguments.Number(1) : 0;
    (game.*Interruption)(seconds, clockMove);
    game.RunFrames(1);
}

void SetNetwork(Driver& driver, const Arguments& arguments) {
    const std::map<std::string, NetworkCondition> conditions = {
        {"on", NetworkCondition::On}, {"off", NetworkCondition::Off}, {"flaky", NetworkCondition::Flaky}};
    if (!conditions.contains(arguments[0]))
        throw Error("expected: net on|off|flaky");
    // This does not go through Game(), so `net` does not start the game. Placed before the first
    // command that does, it decides the network of the very first boot.
    driver.SetNetwork(conditions.at(arguments[0]));
}

void Follow(Driver& driver, const Arguments& arguments) {
    // A player's pace, and long enough to carry on from one part into the next.
    constexpr double TAP_SECONDS = 0.75;
    // The command ends successfully once the tutorial's blocker has stayed away for this long. A
    // shorter wait could take the pause between two parts for the end.
    constexpr double FREE_SECONDS = 2;

    HeadlessHost& game = driver.Game();
    const double limit = arguments.Seconds(0, 600);
    const auto isLeading = [] { return App().Scene().Find("TutorialBlocker") != nullptr; };
    // The count covers the pauses before the taps and not the waits in RunUntil. Each round adds
    // 0.75, so the default limit of 600 is first exceeded after 801 rounds.
    for (double seconds = 0; game.RunUntil(isLeading, FREE_SECONDS); seconds += TAP_SECONDS) {
        if (seconds > limit) {
            const TutorialPartId part = TutorialHelper::InProgressPart();
            throw Error(fmt::format("the tutorial is still at {} step {} after {} s", part,
                                    TutorialHelper::InProgressStep(part).value_or("none"), limit));
        }
        game.RunFor(TAP_SECONDS);
        // Looked up after the pause, as the button may have come, gone or moved in it. If it
        // cannot be tapped yet, the next round tries again.
        const Node* button = App().Scene().Find("BtnTutorial");
        if (button && Reach::ForTap(*button).Point)
            game.Tap(*button);
    }
}

// The default for `lead`, `moments` and `grants`, whose S is the limit, and the fixed limit for
// `meet`, whose S is the offset into the moment.
constexpr double LEADING_SECONDS = 900;

/// Those of the grants, or all the others.
void PrintMoments(Driver& driver, const Arguments& arguments, bool isGrant) {
    Leader leader(driver.Game());
    // The whole tutorial is led before anything is printed, so a lead that throws prints no
    // moments at all.
    leader.LeadToTheEnd(arguments.Seconds(0, LEADING_SECONDS));
    for (const Moment& moment : leader.Watch().Moments())
        if ((moment.Kind == "grant") == isGrant)
            fmt::print("{} {} {} {} {:.3f} {:.3f}\n", moment.Step, moment.Kind, moment.Number, moment.What,
                       moment.Begins, moment.Lasts);
}

void Meet(Driver& driver, const Arguments& arguments) {
    // Moments are counted from 1. The part and the step arrive as two words and are passed on as
    // one, joined by a blank.
    const std::optional<int> number = ParseInt(arguments[3]);
    if (!number || *number < 1)
        throw Error(arguments[3] + " is not a moment's number");
    Leader(driver.Game())
        .LeadTo(arguments[0] + ' ' + arguments[1], arguments[2], *number, arguments.Seconds(4), LEADING_SECONDS);
}

void StrikeKey(Driver& driver, const Arguments& arguments) {
    const std::optional<Key> key = ParseEnum<Key>(arguments[0]);
    if (!key)
        throw Error("there is no such key");
    HeadlessHost& game = driver.Game();
    Input::Instance().PressKey(*key);
    // Without a frame between them, the press and the release would fall into the same frame. The
    // frame after the release lets the game see the key up before the next command.
    game.RunFrames(1);
    Input::Instance().ReleaseKey(*key);
    game.RunFrames(1);
}

void RunDebugOption(Driver& driver, const Arguments& arguments) {
    HeadlessHost& game = driver.Game();
    // Looked up before the wait, so that a wrong name fails at once and not after up to 30
    // seconds.
    const DebugOption& option = DebugOptions::Current().Get(arguments[0]);
    if (!game.RunUntil(DebugOptions::IsGameReady, PATIENCE_SECONDS))
        throw Error("the game is not running");
    option.Run();
    game.RunFrames(1);
}

// Usage is parsed as well as shown, so a word added to it changes what Arguments accepts; optional
// words belong at the end, as arguments are read by position. A command that should work while the
// game is paused must also be named in AT_REST in Driver::Execute.
constexpr Command COMMANDS[] = {
    {"scene", "NAME", "open this template, now and at every later start",
     [](Driver& driver, const Arguments& arguments) { driver.OpenScene(arguments[0]); }},
    {"wait", "S", "run S seconds of frames",
     [](Driver& driver, const Arguments& arguments) { driver.Game().RunFor(arguments.Seconds(0)); }},
    {"until", "NAME [S]", "run until the node is active; fail after S (30)",
     [](Driver& driver, const Arguments& arguments) { AwaitActivity(driver, arguments, true); }},
    {"gone", "NAME [S]", "run until it is not",
     [](Driver& driver, const Arguments& arguments) { AwaitActivity(driver, arguments, false); }},
    {"tap", "NAME", "tap the node; fail when it is covered or out of sight", Tap},
    {"see", "NAME", "fail when anything drawn over the node hides a part of it", See},
    {"scroll", "NAME", "drag the list that holds the node until its top meets the list's, or the list ends", ScrollTo},
    {"drag", "NAME DX DY [S]", "drag from the node, y up, in S (0.3) seconds", Drag},
    {"type", "TEXT", "type into the field that was tapped; \\n is Enter",
     [](Driver& driver, const Arguments& arguments) { driver.Game().Type(arguments.Text(0)); }},
    {"key", "KEY", "press and release a key, such as F1 or A", StrikeKey},
    {"expect", "NAME TEXT", "the text in the node, without tags, contains TEXT", Expect},
    {"list", "", "print what can be tapped, dragged and read", List},
    {"doc", "KEY", "print a stored document", PrintDocument},
    {"wallet", "", "print the time, the cash and the gems", PrintWallet},
    {"holdings", "", "print what only the backend grants: gems, boosters, ad-free time, researches, sectors",
     PrintHoldings},
    {"shot", "FILE", "save a PNG",
     [](Driver& driver, const Arguments& arguments) { driver.Game().Screenshot(arguments[0], driver.Options().Shot); }},
    {"away", "S [D]",
     "pause, and resume S seconds later, in which the device's clock moves D seconds more, back for a negative D",
     InterruptAndMove<&HeadlessHost::Away>},
    {"pause", "", "pause until `away` resumes, as a device put aside while another plays",
     [](Driver& driver, const Arguments&) { driver.Game().Pause(); }},
    {"restart", "[S]", "quit, and start S seconds later", Interrupt<&HeadlessHost::Restart>},
    {"kill", "[S]", "the same without the quit", Interrupt<&HeadlessHost::Kill>},
    {"reboot", "[S] [D]",
     "quit as the machine shuts down, and start as it boots S seconds later, its clock D seconds off",
     InterruptAndMove<&HeadlessHost::Reboot>},
    {"clock", "S", "set the device's clock S seconds forward, or back for a negative S, while the game runs",
     [](Driver& driver, const Arguments& arguments) {
         // The clock moves before Game() is called, so if this is the first command to need the
         // game, it boots on the clock already moved.
         driver.MoveClock(arguments.Number(0));
         driver.Game().RunFrames(1);
     }},
    {"time", "", "print the game's time, and --start with the time that has passed since, which no clock setting moves",
     PrintTime},
    {"net", "on|off|flaky", "set the network; flaky loses, delays and repeats requests and replies", SetNetwork},
    {"debug", "OPTION", "run a debug option, once the game is running; a wrong name lists them", RunDebugOption},
    {"follow", "[S]", "tap what the tutorial points at until it lets go; fail after S (600)", Follow},
    {"lead", "[S]", "lead a new player through the whole tutorial; fail after S (900)",
     [](Driver& driver, const Arguments& arguments) {
         Leader(driver.Game()).LeadToTheEnd(arguments.Seconds(0, LEADING_SECONDS));
     }},
    {"moments", "[S]", "lead, and print each step, tap, popup, video, bubble and camera move: when and how long",
     [](Driver& driver, const Arguments& arguments) { PrintMoments(driver, arguments, false); }},
    {"grants", "[S]", "lead, and print each frame at which something that only the backend grants shows",
     [](Driver& driver, const Arguments& arguments) { PrintMoments(driver, arguments, true); }},
    {"meet", "PART STEP KIND N [S]", "lead until S seconds into the Nth moment of that kind in the step", Meet},
    {"autoplay", "S", "play like a sensible player for S seconds, and print what is gained",
     [](Driver& driver, const Arguments& arguments) { driver.Autoplay(arguments.Seconds(0)); }},
    {"monkey", "N", "N random inputs among pauses, restarts, clock jumps and a bad network", LooseMonkey},
};

} // namespace

// The spans of separate calls view the same static array, which is why Driver::Execute may compare
// an iterator from one call with the end from another.
std::span<const Command> Commands() {
    return COMMANDS;
}

} // namespace vantrel
