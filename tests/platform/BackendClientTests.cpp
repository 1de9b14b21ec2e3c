/*
 * Tests the backend client from the game's side, against an embedded backend, a real HTTP server
 * on loopback and a proxy that alters replies. Send starts a call and returns an Outcome that its
 * callbacks fill in later, while frames run; Ask does the same and waits for the answer. Tests
 * swap Client for one with another transport or folder, and those whose server or folder is a
 * local release it before that goes away. The recurring rule is that a payment repeated under the
 * same call id pays once.
 */
#include "LyingProxy.h"
#include "engine/core/Files.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/HttpConnection.h"
#include "server/Server.h"
#include "server/core/Database.h"
#include "server/http/HttpListener.h"
#include "support/engine/EngineTest.h"

#include <zlib.h>

#include <thread>

namespace vantrel {
namespace {

/// A payment for gems, under a transaction id of its own.
Json Payment(const std::string& id) {
    return Json::Object({{"ItemId", "iap_hc_1"}, {"TransactionId", id}});
}

// Packs the text in one call: deflateBound gives a buffer large enough for the whole result, so
// Z_FINISH can complete without a loop. Adding 16 to the window bits of 15 asks zlib for a gzip
// header and trailer in place of its own.
std::string Gzip(const std::string& text) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, text.size()), '\0');
    // zlib declares its input pointer without const but only reads from it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    // The buffer was sized for the worst case, so the unused end is cut off.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

/// Passes requests on and keeps the replies for the test to deliver.
struct HeldReplies final : BackendTransport {
    void Send(std::string request, ReplyHandler onReply) override {
        // The backend handles the request at once and only the delivery waits. The backend
        // therefore sees requests in the order sent, and Replies has the same order, whichever
        // reply a test delivers first.
        Replies.push_back([reply = Backend->Handle(request), onReply] { onReply(reply); });
    }

    std::shared_ptr<server::Server> Backend = OpenEmbeddedBackend("");
    std::vector<Action> Replies;
};

class BackendClientTest : public EngineTest {
protected:
    struct Outcome {
        Json Result;
        std::optional<BackendErrorCode> Error;
        // Zero means no answer yet, and more than one would show that a call was answered twice.
        int Answers = 0;
    };

    // The id defaults to a new one for each call. A test that resends a call must pass the first
    // id again, or the backend would take it for another call.
    std::shared_ptr<Outcome> Send(const std::string& name, Json body = {},
                                  std::string id = BackendClient::NewCallId()) {
        // Both callbacks share ownership, so an answer that comes after the test has let go of the
        // outcome still has somewhere to go.
        const auto outcome = std::make_shared<Outcome>();
        Client->Send({name, std::move(body), std::move(id),
                      [outcome](const Json& result) {
                          *outcome = {result, {}, outcome->Answers + 1};
                      },
                      [outcome](const BackendError& error) {
                          *outcome = {{}, error.Code, outcome->Answers + 1};
                      }});
        return outcome;
    }

    /// Runs frames until the answer is there, however long another thread takes over it.
    Outcome Ask(const std::string& name, Json body = {}) {
        const auto outcome = Send(name, std::move(body));
        // An answer must wait for a frame and never come from within Send.
        EXPECT_EQ(outcome->Answers, 0);
        // Frames of zero length let answers in without moving the game's time on, and yielding
        // gives a background transport its turn.
        for (; outcome->Answers == 0; std::this_thread::yield())
            RunFrames(1, 0);
        return *outcome;
    }

    // The same id leads back to the same account, which CreateAccount makes if it is not there
    // yet.
    static Json Device(const char* id) { return Json::Object({{"CustomId", id}, {"CreateAccount", true}}); }
    int Gems() { return Ask("GetUserInventory").Result["VirtualCurrency"]["HC"].AsInt(); }

    std::shared_ptr<BackendClient> Client = BackendClient::Connect("", TransportMode::Lockstep);
};

// The caller never sees the session ticket, only that calls work after a login. Three days later a
// call must still succeed, although the test has not logged in again.
TEST_F(BackendClientTest, KeepsTheTicketToItselfAndRenewsIt) {
    EXPECT_EQ(Ask("GetUserInventory").Error, BackendErrorCode::NotAuthenticated);
    const Json login = Ask("LoginWithCustomID", Device("a")).Result;
    EXPECT_TRUE(login["SessionTicket"].IsNull());

    const auto payment = Send("RedeemPurchase", Payment("1"));
    // In lockstep one frame is enough for the answer to be there.
    RunFrames(1);
    const int gems = payment->Result["HardCurrency"].AsInt();
    Clock.Advance(3 * 86400);
    EXPECT_EQ(Gems(), gems);

    Client->SetNetworkCondition(NetworkCondition::Off);
    EXPECT_FALSE(Client->IsReachable());
    EXPECT_EQ(Ask("GetUserInventory").Error, BackendErrorCode::ConnectionError);
}

TEST_F(BackendClientTest, ALateReplyToAnEarlierLoginDoesNotSwitchTheAccount) {
    auto transport = std::make_unique<HeldReplies>();
    // Moving the pointer leaves the object where it is, so this reference stays valid for as long
    // as Client owns the transport.
    std::vector<Action>& replies = transport->Replies;
    Client = std::make_shared<BackendClient>(std::move(transport));
    Send("LoginWithCustomID", Device("given up"));
    const auto login = Send("LoginWithCustomID", Device("wanted"));
    // The later login is answered first and the abandoned one after it. If the late reply replaced
    // the session, GetAccountInfo, sent next, would name the wrong account.
    replies[1]();
    replies[0]();
    const auto account = Send("GetAccountInfo");
    replies[2]();
    EXPECT_EQ(account->Result["AccountInfo"]["PlayFabId"], login->Result["PlayFabId"]);
}

// Each payment is sent again under its own id until its latest send is answered. A send may be
// lost on the way there or back, so the backend can see the same payment several times.
TEST_F(BackendClientTest, ResendsOverAFlakyNetworkPayOnce) {
    Ask("LoginWithCustomID", Device("a"));
    Ask("RedeemPurchase", Payment("first")); // It pays more than the rest.
    const int start = Gems();
    // The reply holds the new balance, so taking off the old one leaves what a single ordinary
    // payment is worth.
    const int prize = Ask("RedeemPurchase", Payment("second")).Result["HardCurrency"].AsInt() - start;

    Client->SetNetworkCondition(NetworkCondition::Flaky);
    std::vector<std::shared_ptr<Outcome>> sends;
    for (int call = 0; call < 100; ++call) {
        const std::string id = BackendClient::NewCallId();
        do {
            sends.push_back(Send("RedeemPurchase", Payment(std::to_string(call)), id));
            RunFrames(10, 0.5f);
        } while (sends.back()->Answers == 0);
    }
    Client->SetNetworkCondition(NetworkCondition::On);
    // Twenty more seconds let late replies arrive, which could answer a send a second time.
    RunFrames(40, 0.5f);

    // More than ten resends are needed to show that the network really lost something.
    EXPECT_GT(sends.size(), 110);
    EXPECT_TRUE(std::ranges::all_of(sends, [](const auto& send) { return send->Answers <= 1; }));
    // The 101 prizes are the 100 from the loop and the "second" payment, which came after start
    // was read.
    EXPECT_EQ(Gems(), start + 101 * prize);
}

// The client is dropped right after the sends, without a frame in between, so its end has to carry
// out what is still queued. Finding "20" afterwards shows that the last save arrived and that no
// earlier one overwrote it.
TEST_F(BackendClientTest, CallsSentJustBeforeTheEndStillReachTheEmbeddedBackend) {
    const TemporaryFolder folder;
    Client = BackendClient::Connect(folder.Path(), TransportMode::Background);
    Ask("LoginWithCustomID", Device("a"));
    for (int save = 1; save <= 20; ++save)
        Send("UpdateUserData", Json::Object({{"Data", Json::Object({{"Save", std::to_string(save)}})}}));
    Client.reset();
    RunFrames(1);

    Client = BackendClient::Connect(folder.Path(), TransportMode::Background);
    Ask("LoginWithCustomID", Device("a"));
    const Json saved = Ask("GetUserData", Json::Object({{"Keys", Json::Array({"Save"})}})).Result;
    EXPECT_EQ(saved["Data"]["Save"]["Value"].AsString(), "20");
    // Client belongs to the fixture and would outlive the local folder, so it lets go of the files
    // first.
    Client.reset();
}

// The damage must be reported alike whether or not an account id is passed, with a message that
// does not contain "afresh", and the file must keep its bytes both times.
TEST_F(BackendClientTest, ABackendDamagedWithinIsRefusedWithTheGamesAdviceAndLeftAsItIs) {
    const TemporaryFolder folder;
    Client = BackendClient::Connect(folder.Path(), TransportMode::Lockstep);
    const std::string account = Ask("LoginWithCustomID", Device("a")).Result["PlayFabId"].AsString();
    // The client gives up the database before the test opens the file itself.
    Client.reset();
    const std::filesystem::path file = std::filesystem::path(folder.Path()) / server::DATABASE_FILE;
    {
        server::Database db(file);
        server::Transaction transaction(db);
        // A thousand rows of 500 characters add about half a megabyte, which puts many pages
        // between the account's data and the damage.
        for (int key = 0; key < 1000; ++key)
            db.Run("INSERT INTO documents VALUES (1, ?, ?)", std::to_string(key), std::string(500, 'x'));
        transaction.Commit();
    }
    // A page far from the players', so that only a check of the whole file finds it.
    std::string content = ReadFile(file.string()).value();
    // Dividing and multiplying by 4096 rounds down to the start of a page. A file of 614400 bytes
    // gives 460800 and then 458752, the start of page 112 counted from zero.
    const std::size_t page = content.size() * 3 / 4 / 4096 * 4096;
    std::fill_n(content.begin() + static_cast<std::ptrdiff_t>(page), 4096, '?');
    WriteFile(file.string(), content);

    for (const std::string& remembered : {account, std::string()}) {
        EXPECT_THAT([&] { OpenEmbeddedBackend(folder.Path(), remembered); },
                    testing::ThrowsMessage<Error>(testing::AllOf(testing::HasSubstr("(backend.db is damaged)"),
                                                                 testing::Not(testing::HasSubstr("afresh")))));
        EXPECT_EQ(ReadFile(file.string()), content);
    }
}

TEST_F(BackendClientTest, TalksToAServerOverHttpAndOutlivesIt) {
    const auto backend = OpenEmbeddedBackend("");
    // Port 0 lets the system choose a free port. The number is kept so that the listener can come
    // back under the same URL.
    std::optional<server::HttpListener> listener(std::in_place, *backend, "127.0.0.1", 0);
    const int port = listener->Port();
    const std::string url = fmt::format("http://127.0.0.1:{}/", port);
    // A port that is already being listened on is an error, not something to share.
    EXPECT_THROW(server::HttpListener(*backend, "127.0.0.1", port), std::runtime_error);
    // A request that is too long still gets an error as its reply.
    EXPECT_THAT(HttpConnection(url).Exchange(std::string(2 * server::MAX_REQUEST_SIZE, ' ')),
                testing::HasSubstr("Error"));

    Client = BackendClient::Connect(url, TransportMode::Background);
    Ask("LoginWithCustomID", Device("a"));
    Ask("RedeemPurchase", Payment("1"));
    const int gems = Gems();
    EXPECT_GT(gems, 0);

    listener.reset();
    EXPECT_EQ(Ask("GetUserInventory").Error, BackendErrorCode::ConnectionError);
    // The backend lived on while its listener was gone, so the client finds the same gems again
    // without a new login.
    listener.emplace(*backend, "127.0.0.1", port);
    EXPECT_EQ(Gems(), gems);
    // The listener and the backend are locals and go before the fixture's client would, so the
    // client is ended here.
    Client.reset();
}

/// A real server on loopback, and a client logged in to it through a proxy that lies.
class LyingBackendTest : public BackendClientTest {
protected:
    // The login is the first request through the new proxy, so a test's own calls start at number
    // 2. Connecting again makes a new proxy and starts the count over.
    void Connect(LyingProxy::Lie lie, TransportMode mode = TransportMode::Lockstep) {
        Proxy.emplace(Listener.Port(), std::move(lie));
        Client = BackendClient::Connect(Proxy->Url(), mode);
        Ask("LoginWithCustomID", Device("a"));
    }

    // The proxy and the server belong to this class and are destroyed before the base class's
    // Client, so the client has to go first.
    void TearDown() override { Client.reset(); }

    std::shared_ptr<server::Server> Backend = OpenEmbeddedBackend("");
    // Declared after Backend, which it refers to, and so destroyed before it.
    server::HttpListener Listener{*Backend, "127.0.0.1", 0};
    std::optional<LyingProxy> Proxy;
};

TEST_F(LyingBackendTest, AReplyInACodingThatTheGameDidNotAskForIsRefused) {
    Connect([](int request, const std::string& reply) {
        // Only the first call after the login gets the packed reply. The next one comes plain and
        // must succeed, so one refused reply does not spoil the connection for later calls.
        return LyingProxy::Answer{request == 2 ? LyingProxy::Reply(Gzip(reply), "Content-Encoding: gzip\r\n")
                                               : LyingProxy::Reply(reply)};
    });
    EXPECT_EQ(Ask("GetTitleData").Error, BackendErrorCode::ConnectionError);
    EXPECT_FALSE(Ask("GetTitleData").Error);
}

// The limit itself is still taken and one byte more is refused, whether the length is announced or
// the body simply ends with the connection. Header fields have a bound too: about 32 KB pass,
// twice the longest reply does not.
TEST_F(LyingBackendTest, AReplyIsReadNoFurtherThanTheLongestThatTheGameTakes) {
    enum class Padded { WithItsLength, WithoutItsLength, InHeaderFields };
    struct Case {
        std::size_t Length;
        Padded Where;
        bool IsTaken;
    };
    using enum Padded;
    constexpr std::size_t MOST = HttpConnection::MAX_REPLY_SIZE;
    for (const auto [length, where, isTaken] :
         {Case{MOST, WithItsLength, true}, Case{MOST, WithoutItsLength, true}, Case{MOST + 1, WithItsLength, false},
          Case{MOST + 1, WithoutItsLength, false}, Case{4 * MOST, WithoutItsLength, false},
          Case{32 << 10, InHeaderFields, true}, Case{2 * MOST, InHeaderFields, false}}) {
        // The server's own reply, lengthened with white space or with header fields, which leaves it readable.
        Connect([length, where](int request, const std::string& reply) {
            if (request != 2)
                return LyingProxy::Answer{LyingProxy::Reply(reply)};
            if (where == InHeaderFields) {
                const std::string field = "X-Padding: " + std::string(1000, 'a') + "\r\n";
                std::string fields;
                // Whole fields of 1013 bytes are added until the length is reached, so 32768
                // becomes 33 fields with 33429 bytes.
                while (fields.size() < length)
                    fields += field;
                return LyingProxy::Answer{LyingProxy::Reply(reply, fields)};
            }
            // The reply must be shorter than the wanted length, as the unsigned subtraction would
            // otherwise wrap around.
            const std::string body = reply + std::string(length - reply.size(), ' ');
            return LyingProxy::Answer{where == WithItsLength ? LyingProxy::Reply(body)
                                                             : "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body};
        });
        const Outcome outcome = Ask("GetTitleData");
        EXPECT_EQ(outcome.Error, isTaken ? std::nullopt : std::optional(BackendErrorCode::ConnectionError))
            << length << " bytes, padded "
            << (where == WithItsLength      ? "with its length"
                : where == WithoutItsLength ? "without"
                                            : "in fields");
        EXPECT_FALSE(Ask("GetTitleData").Error);
    }
}

TEST_F(LyingBackendTest, ATrickledReplyFailsAtItsDeadlineAndTheCallsBehindItGoOn) {
    Connect(
        [](int request, const std::string& reply) {
            // The login is request 1 and Gems() is request 2, so the slow reply falls on the
            // payment.
            return LyingProxy::Answer{LyingProxy::Reply(reply), std::chrono::milliseconds(request == 3 ? 100 : 0)};
        },
        TransportMode::Background);
    const int gems = Gems();
    const std::string paymentId = BackendClient::NewCallId();
    const auto trickled = Send("RedeemPurchase", Payment("1"), paymentId);
    // Calls are answered in order, so once this one has its answer the payment before it must have
    // failed already.
    const Outcome behind = Ask("GetTitleData");
    EXPECT_EQ(trickled->Error, BackendErrorCode::ConnectionError);
    EXPECT_FALSE(behind.Error);

    // The payment was made; asked again under its id, the backend tells of it and pays no more.
    const auto again = Send("RedeemPurchase", Payment("1"), paymentId);
    while (again->Answers == 0)
        RunFrames(1, 0);
    EXPECT_FALSE(again->Error);
    const int paid = again->Result["HardCurrency"].AsInt();
    EXPECT_GT(paid, gems);
    EXPECT_EQ(Gems(), paid);
}

TEST_F(BackendClientTest, PlainHttpIsForLoopbackOnly) {
    for (const char* url : {"http://localhost:1", "http://127.0.0.1", "http://[::1]:1", "https://example.org:8443/"})
        EXPECT_NO_THROW(MakeHttpTransport(url, TransportMode::Lockstep)) << url;
    for (const char* url : {"http://example.org", "http://127.0.0.1.example.org", "http://localhost@example.org",
                            "http://10.0.0.1", "ftp://localhost", "https://"})
        EXPECT_THROW(MakeHttpTransport(url, TransportMode::Lockstep), Error) << url;
}

} // namespace
} // namespace vantrel
