/*
 * Runs the local publishing service on a real folder, with real threads, processes and sockets,
 * and checks that a saved game survives failed writes, kills and damaged files. Store writes a
 * document and waits for it, and Relaunch ends the service and loads again. The number of coins
 * tells the documents apart, so it shows which one was found. A replace observer can hold up or
 * break off a write at a chosen step. Further tests cover adverts, analytics, web pages and the
 * time from a server.
 */
#include <atomic>
#include <csignal>
#include <future>
#include <random>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/publishing/AdAndPurchase.h"
#include "core/publishing/DateTimeManager.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/publishing/LocalPublishingService.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Ember {
namespace {

using namespace Game::SaveNS;
using namespace std::chrono_literals;
using Files::ReplaceStep;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// Stands in for the screens: it counts notices and keeps the callback of the latest advert or
// question until the test replies through Answer.
struct NotingScreens : Object, PublishingScreens {
    void ShowAdvert(std::function<void(bool)> closed) override { answer = std::move(closed); }
    void ShowExitDialog() override {}
    void ShowSaveFailure() override { ++failures; }
    void ShowSaveRestored() override { ++restorations; }
    void AskAboutUnreadableSave(std::function<void(bool)> chosen) override { answer = std::move(chosen); }

    // The callback is moved out before it runs, so a question asked again from inside it is stored
    // and not wiped out afterwards. Answering with no question open throws.
    void Answer(bool yes) { std::exchange(answer, {})(yes); }

    std::function<void(bool)> answer;
    int failures = 0;
    int restorations = 0;
};

// Documents with the same coins are identical text, so tests can compare whole files with it.
std::string DocumentWith(uint64_t coins) {
    SaveData save = SaveData::NewPlayer();
    save.coins = coins;
    return save.ToJson();
}

struct LocalPublishingTest : EngineTest {
    LocalPublishingTest() { Publishing::SetScreens(screens, screens); }
    // The service, the observer and the player data are global, so they are put back for the test
    // that follows.
    ~LocalPublishingTest() override {
        Publishing::SetService(nullptr);
        Files::SetReplaceObserver(nullptr);
        SaveManager::Instance().SetPlayerData(std::nullopt);
    }

    /// Quits and launches again. The coins of the document found, if any.
    static std::optional<uint64_t> Relaunch() {
        // Ending the service finishes an upload that is still waiting; the first test relies on
        // this when it finds 3 coins without a flush.
        Publishing::SetService(nullptr);
        // Cleared so that HasPlayerData afterwards speaks of what LoadGame found and not of the
        // time before.
        SaveManager::Instance().SetPlayerData(std::nullopt);
        AdAndPurchase::LoadGame();
        return SaveManager::Instance().HasPlayerData() ? std::optional(PlayerData().coins) : std::nullopt;
    }

    // The flush makes the write synchronous, so the files can be read straight afterwards.
    static void Store(uint64_t coins) {
        Publishing::Service().Upload(DocumentWith(coins));
        Publishing::Service().Flush();
    }

    /// Runs frames until something that another thread does has happened.
    static bool RunUntil(const std::function<bool()>& condition, float secondsPerFrame = frameSeconds) {
        // Gives up after 10,000 rounds of at least a millisecond each, so a hang becomes a failed
        // check. With 0 seconds per frame the other thread gets time to work while the game clock
        // stands still.
        for (int i = 0; i < 10'000 && !condition(); ++i) {
            RunSeconds(secondsPerFrame);
            std::this_thread::sleep_for(1ms);
        }
        return condition();
    }

    std::vector<std::string> DamagedFiles() const {
        std::vector<std::string> contents;
        for (const auto& file : std::filesystem::directory_iterator(playerFolder.Path())) {
            // The extension begins at the last dot, so files named save.json.damaged- and so on
            // are matched. Directory order is unspecified, and tests with several files must not
            // rely on it.
            if (file.path().extension().string().starts_with(".damaged-")) contents.push_back(*Files::Read(file));
        }
        return contents;
    }

    NotingScreens screens;
};

TEST_F(LocalPublishingTest, AFramesLastUploadIsWrittenWithoutHoldingUpTheFrame) {
    EXPECT_EQ(Relaunch(), std::nullopt);
    EXPECT_EQ(AdAndPurchase::isLoadGame, 0);
    Store(1);

    std::promise<void> diskIsFree;
    // Holds the writing thread at its first step. The future is shared because a std::function
    // must be copyable.
    Files::SetReplaceObserver([free = diskIsFree.get_future().share()](ReplaceStep) { free.wait(); });
    Publishing::Service().Upload(DocumentWith(2));
    Publishing::Service().Upload(DocumentWith(3));
    RunFrames(5);
    EXPECT_EQ(playerFolder.Read("save.json"), DocumentWith(1));
    // Has to come before Relaunch, which waits for the writing thread and would hang on the
    // blocked observer.
    diskIsFree.set_value();

    EXPECT_EQ(Relaunch(), 3u);
    // The backup is the document that was replaced. It holds 1 and not 2, so the first of the two
    // uploads was dropped without reaching the disk.
    EXPECT_EQ(playerFolder.Read("save.json.bak"), DocumentWith(1));
}

TEST_F(LocalPublishingTest, WhicheverStepOfAWriteFailsTheNextLaunchFindsAWholeDocument) {
    int stepCount = 0;
    Store(1);
    Files::SetReplaceObserver([&](ReplaceStep) { ++stepCount; });
    // Counted on the second write, because one that replaces an existing save also has a backup to
    // make.
    Store(1);
    ASSERT_GE(stepCount, 6);

    for (int failing = 0; failing < stepCount; ++failing) {
        Files::SetReplaceObserver(nullptr);
        Store(1);
        Files::SetReplaceObserver([failing, step = 0](ReplaceStep) mutable {
            // Fails the chosen step and those after it, so a repeated attempt cannot succeed
            // before the relaunch.
            if (step++ >= failing) throw std::system_error(ENOSPC, std::generic_category());
        });
        Store(2);
        // By the last step the new document is already in place, so failing there still yields 2.
        // Failing at an earlier step leaves 1.
        EXPECT_EQ(Relaunch(), failing == stepCount - 1 ? 2u : 1u) << "step " << failing;
        EXPECT_EQ(playerFolder.Read("save.json.bak"), DocumentWith(1));
    }
    EXPECT_EQ(screens.restorations, 0);
}

TEST_F(LocalPublishingTest, AFailingWriteIsShownOnceAndTriedAgain) {
    Store(1);
    // A directory under the name of the temporary file makes the write fail until it is removed.
    const auto obstacle = playerFolder.Path() / "save.json.tmp";
    create_directory(obstacle);
    for (const int coins : {2, 3}) {
        Store(coins);
        RunFrames(3);
    }
    EXPECT_EQ(screens.failures, 1);
    EXPECT_TRUE(WasLogged("cannot write the save"));
    EXPECT_EQ(playerFolder.Read("save.json"), DocumentWith(1));

    remove(obstacle);
    // Nothing is uploaded here, so the service must try again by itself, and with the newest
    // document: 3, not 2.
    EXPECT_TRUE(RunUntil([&] { return playerFolder.Read("save.json") == DocumentWith(3); }));
}

TEST_F(LocalPublishingTest, KilledAtAnyMomentOfSavingTheNextLaunchFindsAWholeDocument) {
    Store(1);
    // The fixed seed repeats the same delays, although the point each kill hits still depends on
    // the machine.
    std::mt19937 random(4);
    uint64_t coins = 1;
    // Goes on until enough of the kills have come after a finished write, however slow the disk is.
    for (int kills = 0, progressed = 0; kills < 40 || progressed < 5; ++kills) {
        ASSERT_LT(kills, 1000);
        // Only the calling thread survives a fork, and the folder admits one service at a time.
        // The child must therefore start a service of its own.
        Publishing::SetService(nullptr);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        while (game == 0) Store(++coins);
        // The range grows by half a millisecond with each kill, from under 10 ms to under 30 ms at
        // the fortieth, so that slow disks get a write finished too.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (10'000 + 500 * kills)));
        kill(game, SIGKILL);
        // Waits until the child is really gone, so that it no longer holds the folder when
        // Relaunch opens it.
        waitpid(game, nullptr, 0);

        const auto found = Relaunch();
        // The child counts in its own copy of coins, so this one is still the last value found. An
        // empty optional compares as less than any number, so a lost document fails here as well.
        ASSERT_GE(found, coins);
        progressed += found > coins;
        coins = *found;
    }
    EXPECT_EQ(screens.restorations, 0);
}

TEST_F(LocalPublishingTest, ADamagedSaveIsKeptAndItsBackupUsed) {
    playerFolder.Write("save.json", "{\"version\":1,\"coi");
    playerFolder.Write("save.json.bak", DocumentWith(7));

    EXPECT_EQ(Relaunch(), 7u);
    // The second launch finds a good save and must not report another restoration.
    EXPECT_EQ(Relaunch(), 7u);
    EXPECT_EQ(screens.restorations, 1);
    EXPECT_THAT(DamagedFiles(), ElementsAre("{\"version\":1,\"coi"));
}

TEST_F(LocalPublishingTest, WithNoGoodBackupThePlayerChooses) {
    // Valid JSON, yet not accepted as a save, while the backup is not JSON at all.
    playerFolder.Write("save.json", "{}");
    playerFolder.Write("save.json.bak", "junk");
    Relaunch();
    // Declining changes no file and brings the question up again; the second Answer below depends
    // on that.
    screens.Answer(/*startAnew=*/false);
    EXPECT_FALSE(AdAndPurchase::isLoadGame);
    EXPECT_EQ(playerFolder.Read("save.json"), "{}");

    screens.Answer(/*startAnew=*/true);
    EXPECT_TRUE(AdAndPurchase::isLoadGame);
    EXPECT_FALSE(SaveManager::Instance().HasPlayerData());
    // Two writes replace both the save and its backup, so the damaged contents can survive only by
    // having been set aside.
    Store(1);
    Store(2);
    EXPECT_THAT(DamagedFiles(), UnorderedElementsAre("{}", "junk"));
}

TEST_F(LocalPublishingTest, ASecondCopyOfTheGameIsRefused) {
    Publishing::Service();
    EXPECT_THROW(LocalPublishingService{playerFolder.Path()}, std::runtime_error);
}

TEST_F(LocalPublishingTest, AnAdvertPausesTheGameAndRewardsBeforeItResumes) {
    SceneObject::Create("Facade").Add<AdAndPurchase>();
    SaveManager::Instance().SetPlayerData(SaveData::NewPlayer());
    // A scale other than 1 shows that the earlier value is restored and not a default.
    Clock::SetTimeScale(2);
    int rewards = 0;
    for (const bool watched : {false, true}) {
        // Adds 1 just when the game is still paused as the reward is given, which fixes the order
        // of rewarding and resuming.
        AdAndPurchase::PlayeRewardAd(BehaviourTrack::LevelUp_GetAllBtn, [&] { rewards += Application::IsPaused(); });
        EXPECT_EQ(Clock::TimeScale(), 0);
        EXPECT_FALSE(Application::IsInBackground());
        EXPECT_EQ(playerFolder.Read("save.json"), PlayerData().ToJson());
        Application::SetPaused(true);  // The window is minimised and restored meanwhile.
        // Lifts the pause of the window but not that of the advert, or the reward below would find
        // the game running.
        Application::SetPaused(false);
        screens.Answer(watched);

        EXPECT_EQ(rewards, watched ? 1 : 0);
        EXPECT_FALSE(Application::IsPaused());
        EXPECT_EQ(Clock::TimeScale(), 2);
    }
}

TEST_F(LocalPublishingTest, AnalyticsKeepTheNewestWholeLines) {
    for (int i = 0; i < 600; ++i) AdAndPurchase::Track(std::string(1000, 'e'));
    AdAndPurchase::Track("Login2Day", "minutes", "5");

    const std::string lines = playerFolder.Read("analytics.jsonl");
    EXPECT_LE(lines.size(), AnalyticsLog::maxBytes);
    // The start of the text is the start of a line, so old entries are dropped whole and not cut
    // in the middle.
    EXPECT_THAT(lines, StartsWith(R"({"event":"eee)"));
    EXPECT_THAT(lines, EndsWith("\"parameters\":{}}\n"
                                R"({"event":"Login2Day","parameters":{"minutes":"5"}})"
                                "\n"));
}

TEST_F(LocalPublishingTest, OnlyWebAddressesAreOpened) {
    EXPECT_FALSE(AdAndPurchase::OpenFeedback());
    // A local file, a word that a command would take for an option, and an address with a space in
    // it.
    for (const char* address : {"file:///etc/passwd", "--help", "https://a b"}) {
        EXPECT_FALSE(Publishing::Service().OpenWebPage(address)) << address;
    }
    EXPECT_TRUE(Publishing::Service().OpenWebPage("https://example.org/feedback"));
}

/// A web server on the loopback interface that fails its first request and tells the time from then on.
class TimeServer {
public:
    TimeServer() {
        // The port stays 0, so the system picks a free one, and getsockname reads it back for the
        // url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(listener, generic, length) == 0 && listen(listener, 4) == 0 &&
                    getsockname(listener, generic, &length) == 0);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        // Started last, when the socket is listening and the members that Serve uses are set up.
        thread = std::thread([this] { Serve(); });
    }
    ~TimeServer() {
        // Wakes the thread from accept, which then fails and ends the loop. The socket is closed
        // after the join, so its number cannot be reused while the thread still has it.
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    std::string url;
    std::atomic<int> requests = 0;

private:
    void Serve() {
        for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
            char request[1024];
            recv(client, request, sizeof request, 0);
            // The refusal carries a date as well, so a client that ignored the status would get
            // the time from the first reply.
            const std::string reply = std::string("HTTP/1.1 ") + (requests++ == 0 ? "503 Busy" : "200 OK") +
                                      "\r\nDate: Mon, 04 Jan 2027 09:05:00 GMT\r\nConnection: close\r\n\r\n";
            // The flag keeps a client that has hung up from ending the test process with SIGPIPE.
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
    }

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

TEST_F(LocalPublishingTest, TheWebTimeIsAskedForAgainOnlyAfterAWait) {
    // Keeps a proxy set on the machine from taking the request to the loopback address.
    setenv("no_proxy", "127.0.0.1", 1);
    TimeServer server;
    DateTimeManager& manager = DateTimeManager::Instance();
    RunSeconds(1);
    EXPECT_FALSE(WasLogged("服务器时间"));

    manager.url = server.url;
    manager.getServerTime();
    // Runs no game time while waiting, so the moment noted next is close to the failure and the
    // wait of two seconds can be measured from it.
    ASSERT_TRUE(RunUntil([&] { return server.requests == 1; }, 0));
    const double failedAt = Time().unscaledTime;
    ASSERT_TRUE(RunUntil([&] { return manager.HasWebTime(); }));
    EXPECT_EQ(server.requests, 2);
    EXPECT_GE(Time().unscaledTime - failedAt, 2);

    RunSeconds(10.5f);
    // The clock runs on from the 9:05:00 of the server by 10.5 seconds, and the text drops the
    // half second.
    EXPECT_EQ(manager.GetNowTime().ToString(), "2027/1/4 9:05:10");
    // The offset is taken off, so 17:05 at +0800 is 9:05. An unknown month gives the default
    // DateTime.
    EXPECT_EQ(DateTimeManager::GMT2Local("Mon, 04 Jan 2027 17:05:00 GMT+0800").ToString(), "2027/1/4 9:05:00");
    EXPECT_TRUE(DateTimeManager::GMT2Local("Mon, 04 Foo 2027 09:05:00 GMT") == DateTime());
}

}  // namespace
}  // namespace Ember
