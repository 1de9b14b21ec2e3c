#include "platform/notifications/DesktopNotification.h"

#include "platform/notifications/NotificationCenter.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace vantrel {

void ShowOnDesktop(const LocalNotification& notification) {
    std::vector<std::string> words{"notify-send", "--app-name=Vantrel", "--", notification.Title, notification.Text};
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A desktop that does not answer keeps the program waiting for many seconds, and the game must not wait with it.
    pid_t child = 0;
    if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace vantrel
