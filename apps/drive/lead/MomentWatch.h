#pragma once

#include "engine/core/Math.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vantrel {

/// Something that begins while a tutorial step runs, and may last: the step itself, a tap, a popup's show animation, a
/// video, the bubble's entrance or a list that glides by itself; or the frame at which the backend's grant of
/// something that the player holds shows (`DescribeHoldings`). A player who leaves just then is a likely one.
struct Moment {
    std::string Step;  ///< "Core 3"
    std::string Kind;  ///< step, tap, popup, video, bubble, camera or grant
    int Number = 1;    ///< Among the moments of its kind in that step, from 1.
    std::string What;  ///< The name of what was tapped or moves, or of what was granted; "-" for a step.
    double Begins = 0; ///< Seconds after the step began.
    double Lasts = 0;  ///< Seconds; 0 for what only appears, and for what had not ended when the watch stopped.
    double At = 0;     ///< When it began, by the seconds that the watch was given.
};

/// Learns the moments from the game itself, one frame at a time. Each step counts from the first time it runs, so
/// that one that is played again after a mishap neither numbers its moments anew nor moves them.
class MomentWatch {
public:
    /// After each frame, with the seconds that the watch has seen pass.
    void Look(double seconds);
    /// Something that the player did just now, such as a tap on a node, which may have started what has yet to end.
    void Note(const std::string& kind, const std::string& path, double seconds);

    const std::vector<Moment>& Moments() const { return _moments; }

private:
    /// A kind, and the path of the node that moves.
    using Key = std::pair<std::string, std::string>;

    struct Mover {
        size_t Moment; ///< Its index in _moments, when it is one.
        double Began;
        bool IsMoving;
    };

    void LookAtMovers(const std::map<Key, bool>& now, double seconds);
    void LookAtHoldings(double seconds);
    void Begin(const Key& key, double seconds);
    void End(Mover& mover, double seconds);

    std::vector<Moment> _moments;
    std::string _step;
    double _stepBegan = 0;
    bool _isFirstRun = false; ///< Of the step that runs.
    std::set<std::string> _stepsSeen;
    std::map<Key, Mover> _movers;                               ///< What is on the screen.
    std::map<std::pair<std::string, std::string>, int> _counts; ///< By step and kind.
    std::map<std::string, Vec2> _lists;                         ///< Where each list's content was, by its path.
    std::string _holdings;                                      ///< As the last frame showed them.
};

} // namespace vantrel
