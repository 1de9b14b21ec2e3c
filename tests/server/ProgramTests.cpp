// vantrel-server as it is started from a shell.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace vantrel::server {
namespace {

struct Ran {
    int Status = -1;
    /// Its standard output and error together.
    std::string Output;
};

Ran RunServer(const std::string& arguments) {
    Ran run;
    FILE* pipe = popen(fmt::format("'{}' {} 2>&1", VANTREL_SERVER_PROGRAM, arguments).c_str(), "r");
    std::array<char, 4096> buffer{};
    for (std::size_t size = 0; (size = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.Output.append(buffer.data(), size);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ServerProgram, PrintsItsVersion) {
    const Ran run = RunServer("--version");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output, fmt::format("vantrel-server {}\n", VANTREL_VERSION));
}

TEST(ServerProgram, APortThatCantBeListenedOnIsNamedWithWhyBeforeTheDataFolderIsTouched) {
    const int taken = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(taken, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(taken, 1), 0);
    getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length);
    std::string pattern = std::filesystem::temp_directory_path() / "vantrel-program-XXXXXX";
    const std::filesystem::path folder = std::filesystem::path(mkdtemp(pattern.data())) / "data";

    const std::string listen = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    const Ran run = RunServer(fmt::format("--data '{}' --listen {}", folder.string(), listen));
    close(taken);
    EXPECT_EQ(run.Status, 1);
    EXPECT_THAT(run.Output, testing::AllOf(testing::HasSubstr(listen), testing::HasSubstr("in use")));
    EXPECT_FALSE(std::filesystem::exists(folder));
    std::filesystem::remove_all(folder.parent_path());
}

} // namespace
} // namespace vantrel::server
