/*
 * Checks that preferences survive what can befall their file: a kill in mid-write, a full disk,
 * damage and loss. Each test opens `Preferences` on a folder of its own, changes values, and opens
 * the folder again to see what was kept. Only one instance may hold a folder at a time, so the
 * first is closed by the end of a block, or by the death of its process, before the next opens.
 */
#include "engine/core/Files.h"
#include "engine/prefs/PreferenceFile.h"
#include "engine/prefs/Preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace vantrel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public testing::Test, public Object {
protected:
    TemporaryFolder _temporary;
    // A folder that does not exist yet, so the first `Preferences` has to make it.
    const std::string _folder = _temporary.Path() + "/data";
    const std::string _file = _folder + "/preferences.db";
};

TEST_F(PreferencesTest, KeepsCommittedValuesPrivatelyAndForOneGame) {
    {
        Preferences prefs(_folder);
        prefs.SetInt("count", 3);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetString("name", "12");
        prefs.SetBool("gone", true);
        prefs.Commit();
        prefs.DeleteKey("gone");
        prefs.Commit();
        // Set after the last commit, this is dropped as the block ends, and is missing from the
        // keys read below.
        prefs.SetInt("uncommitted", 1);
        EXPECT_THAT([&] { Preferences second(_folder); }, ThrowsMessage<std::exception>(HasSubstr("already running")));
    }
    const Preferences prefs(_folder);
    EXPECT_THAT(prefs.Keys(), testing::ElementsAre("count", "name", "volume"));
    EXPECT_EQ(prefs.GetInt("count"), 3);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    EXPECT_EQ(prefs.GetString("name"), "12");
    EXPECT_EQ(std::filesystem::status(_file).permissions(), std::filesystem::perms(0600));
}

TEST_F(PreferencesTest, AKillLeavesAllOfAFramesKeysOrNone) {
    constexpr int KEYS = 20;
    for (int round = 0; round < 15; ++round) {
        // The pipe carries no data. The child closes its writing end once its first frame is on
        // disk, and the parent's `read` then returns 0.
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t game = fork();
        if (game == 0) {
            Preferences prefs(_folder);
            // The child never leaves this loop, so it cannot run on into the parent's part of the
            // test; only the kill ends it.
            for (int frame = 0;; ++frame) {
                for (int key = 0; key < KEYS; ++key)
                    prefs.SetString(std::to_string(key), std::string(20'000, 'x') + std::to_string(frame));
                if (frame == 0) {
                    prefs.Flush();
                    close(started[1]);
                } else {
                    prefs.Commit();
                }
            }
        }
        // While the parent held a writing end of its own, its `read` would wait for ever.
        close(started[1]);
        char nothing;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // From 0 to 23.8 ms over the rounds, so that the kill falls at different points of a
        // write.
        usleep(1700 * round);
        kill(game, SIGKILL);
        // Once the child has been waited for, it is gone and no longer holds the folder that is
        // opened next.
        waitpid(game, nullptr, 0);

        const Preferences prefs(_folder);
        ASSERT_EQ(prefs.Keys().size(), KEYS);
        for (const std::string& key : prefs.Keys())
            ASSERT_TRUE(prefs.GetString(key) == prefs.GetString("0")) << "round " << round;
    }
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndTriedAgain) {
    const std::string document(500'000, 'x');
    {
        Preferences prefs(_folder);
        std::string heard;
        prefs.OnWriteFailed.Add(this, [&] { heard += "failed "; });
        prefs.OnWriteRecovered.Add(this, [&] { heard += "recovered"; });

        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Only the soft limit is lowered, since an ordinary process may not raise its hard limit
        // again. A document of 500,000 bytes cannot fit under 100,000.
        const rlimit full{100'000, roomy.rlim_max};
        // A write over the limit also raises this signal, which would end the process by default.
        // Ignored, it leaves the write to fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        prefs.SetString("document", document);
        prefs.Flush();
        // The limit holds for the whole process, so it is lifted as soon as the failure has
        // happened, and the second flush can succeed.
        setrlimit(RLIMIT_FSIZE, &roomy);
        prefs.Flush();
        EXPECT_EQ(heard, "failed recovered");
    }
    // Compared inside `EXPECT_TRUE`, so that a failure does not print half a million characters.
    EXPECT_TRUE(Preferences(_folder).GetString("document") == document);
}

TEST_F(PreferencesTest, AFailingWriteIsTriedAgainWithinSecondsOfFramesHoweverFastTheyRun) {
    Preferences prefs(_folder);
    bool isFailing = false;
    prefs.OnWriteFailed.Add(this, [&] { isFailing = true; });
    prefs.OnWriteRecovered.Add(this, [&] { isFailing = false; });
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{0, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    prefs.SetString("document", std::string(100'000, 'x'));
    prefs.Flush();
    // Lifted before the assertion, which could otherwise leave the test program unable to write
    // files.
    setrlimit(RLIMIT_FSIZE, &roomy);
    ASSERT_TRUE(isFailing);

    // Far less than the writer's own pause between tries, and more frames than two seconds of them.
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; isFailing && std::chrono::steady_clock::now() - start < std::chrono::seconds(1); ++frame) {
        // The first frames run at full speed to pass the retry count; later ones give the write a
        // millisecond each to finish, within a second in all.
        if (frame > Preferences::RETRY_FRAMES)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Nothing new is set, so it is the commits alone that bring about the next try.
        prefs.Commit();
    }
    EXPECT_FALSE(isFailing);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndItsSpareTakesOver) {
    {
        Preferences prefs(_folder);
        prefs.SetInt("Level", 7);
        prefs.Commit();
    }
    // The list is built before the first pass, so its last entry is cut from the file while that
    // is still intact. Each pass damages the file anew and needs the spare to have outlasted the
    // recovery before.
    for (const std::string& junk : {std::string(5000, '?'), std::string(), ReadFile(_file).value().substr(0, 5000)}) {
        WriteFile(_file, junk);
        const Preferences prefs(_folder);
        EXPECT_EQ(prefs.GetInt("Level"), 7);
        // The key names a file in the same folder, which must hold the damaged bytes unchanged.
        EXPECT_TRUE(ReadFile(_folder + '/' + prefs.GetString(PreferenceFile::SET_ASIDE_KEY)) == junk);
    }
}

TEST_F(PreferencesTest, AMissingFileBesideItsSpareIsDamageToo) {
    {
        Preferences prefs(_folder);
        prefs.SetInt("Level", 7);
        prefs.Commit();
    }
    // The spare stays behind, and it is what tells a lost file from a first start.
    std::filesystem::remove(_file);
    {
        const Preferences prefs(_folder);
        EXPECT_EQ(prefs.GetInt("Level"), 7);
        EXPECT_EQ(prefs.GetString(PreferenceFile::SET_ASIDE_KEY, "nothing"), "");
        EXPECT_TRUE(prefs.GetBool(PreferenceFile::USED_SPARE_KEY));
    }
    // With the spare gone as well, there is nothing to recover from and nothing to report.
    std::filesystem::remove_all(_folder);
    EXPECT_FALSE(Preferences(_folder).HasKey(PreferenceFile::SET_ASIDE_KEY)) << "a first start";
}

} // namespace
} // namespace vantrel
