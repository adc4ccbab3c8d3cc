/*
 * Checks the services that turn server pushes into game state, then a list that announces its
 * edits, the music settings and the lookup of assets. Pushes are raised straight on a dummy
 * network manager, so subscribers run inside the call and their exceptions reach the case. Only
 * the audio and asset cases need an engine. Event order matters throughout, so cases record what
 * they hear and compare the whole sequence.
 */
#include "client/core/assets/ResourceManager.h"
#include "client/core/network/DummyNetworkManager.h"
#include "client/core/services/AudioManager.h"
#include "client/core/services/ChatStorage.h"
#include "client/core/services/KnownPlayersCache.h"
#include "client/core/services/QuestManager.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/World.h"
#include "engine/sound/Sound.h"
#include "rules/config/MemoryConfigProvider.h"
#include "tests/support/HarnessTest.h"
#include "tests/support/TemporaryFolder.h"

namespace client {
namespace {

using namespace testing;

class PushTest : public Test {
protected:
    template <class Response>
    void Push(const Response& response) {
        network.On<Response>().Raise(response);
    }

    DummyNetworkManager network;
    Subscriptions watches;
};

class QuestManagerTest : public PushTest {
protected:
    QuestManagerTest() {
        // The configuration shares this prototype, so tasks that a case adds later are seen by the
        // manager without loading again.
        config.Quests.OrCreate()["known"] = prototype;
        quests.LoadQuestPrototypes(config.Quests);
        quests.Load(player);

        // Recording the ids at the moment of the event shows whether the list was edited before or
        // after it was raised.
        watches += quests.QuestsChanged.Subscribe([this] { heard.push_back("changed " + Ids()); });
        watches +=
            quests.QuestAcquired.Subscribe([this](const auto& quest) { heard.push_back("acquired " + quest.QuestId); });
        watches += quests.QuestCompleted.Subscribe([this] { heard.push_back("completed in " + Ids()); });
        watches += quests.DialogSequencesChanged.Subscribe([this] { heard.emplace_back("dialog"); });
    }

    std::string Ids() const {
        std::string ids;
        for (const auto& quest : player->Quests) ids += "/" + quest.QuestId;
        return ids;
    }

    void AddEncounterTask(const char* map, const char* type, int count) {
        const auto task = MakeRef<EncounterCompletedQuestTask>();
        task->Map = map;
        task->EncounterItem.type = type;
        task->Count = count;
        prototype->Tasks.OrCreate().push_back(task);
    }

    MemoryConfigProvider config;
    EVCommon::Ref<QuestPrototype> prototype = MakeRef<QuestPrototype>({.DialogOnFinish = MakeRef<DialogSequence>()});
    EVCommon::Ref<Player> player = MakeRef<Player>();
    // Initialized from config, which therefore has to be declared above it.
    QuestManager quests{network, config};
    std::vector<std::string> heard;
};

TEST_F(QuestManagerTest, PushesEditTheProfilesListByPositionAndQueueTheDialogs) {
    Push(QuestAcquireResponse{0, {.QuestId = "a"}});
    // Position 0 inserts in front of "a". This quest has a prototype and queues a dialog, which
    // "a" did not.
    Push(QuestAcquireResponse{0, {.QuestId = "known"}});
    Push(QuestUpdateResponse{1, {.QuestId = "b"}});
    Push(QuestCompleteResponse{0});

    // Completion is announced while the quest is still in the list; its removal follows as a
    // change of its own.
    EXPECT_THAT(heard, ElementsAre("changed /a", "acquired a", "changed /known/a", "acquired known", "dialog",
                                   "changed /known/b", "completed in /known/b", "dialog", "changed /b"));
    // The prototype sets no dialog for the start, but a null entry is queued for it all the same.
    EXPECT_FALSE(quests.DialogSequences.front());
    EXPECT_EQ(quests.DialogSequences.back(), prototype->DialogOnFinish);
}

TEST_F(QuestManagerTest, APositionOutsideTheListFailsBeforeAnyChange) {
    // In an empty list 0 is the one place to insert at, so both indices miss it on either side.
    for (const int index : {-1, 1}) {
        EXPECT_THROW(Push(QuestAcquireResponse{.Index = index}), std::out_of_range);
        EXPECT_THROW(Push(QuestUpdateResponse{.Index = index}), std::out_of_range);
        EXPECT_THROW(Push(QuestCompleteResponse{index}), std::out_of_range);
    }
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(QuestManagerTest, AMapGetsTheEncountersOfItsUnfinishedTasks) {
    prototype->Tasks.OrCreate().push_back(MakeRef<UnitHealedQuestTask>());
    AddEncounterTask("home", "done", 2);
    AddEncounterTask("home", "begun", 2);
    // Map names are compared with their case, so this task does not belong to "home".
    AddEncounterTask("Home", "elsewhere", 1);
    AddEncounterTask("home", "untouched", 1);

    Push(QuestAcquireResponse{0, {.QuestId = "earlier"}});
    const auto withoutQuests = MakeRef<Player>({.Quests = std::nullopt});
    quests.Load(withoutQuests);
    // Loading another profile empties the list that the manager had been editing in the first one.
    EXPECT_TRUE(player->Quests->empty());

    // The keys are positions in the prototype's tasks: task 1 has 2 of 2 and is finished, task 2
    // has 1 of 2, and task 4 has no entry and counts as not begun.
    Push(QuestAcquireResponse{0, {.QuestId = "known", .TaskValue = {{1, 2}, {2, 1}}}});
    Push(QuestAcquireResponse{0, {.QuestId = "unknown"}});
    // A profile without a list does not get one, though two quests have been acquired since it was
    // loaded.
    EXPECT_FALSE(withoutQuests->Quests);

    EXPECT_THAT(quests.GetQuestEncountersForMap("home"),
                ElementsAre(Field(&LandEncounterItem::type, StrEq("begun")),
                            Field(&LandEncounterItem::type, StrEq("untouched"))));
}

TEST_F(PushTest, TheLatestSummaryOfAPlayerWins) {
    const KnownPlayersCache cache(network);
    const auto id = Guid::NewGuid();
    Push(KnownPlayersResponse{});
    EXPECT_FALSE(cache.TryGet(id));

    // The null entry is passed over, and of two summaries with the same id the later one stays.
    Push(KnownPlayersResponse{
        {MakeRef<PlayerSummary>({id, "old", 1}), nullptr, MakeRef<PlayerSummary>({id, "new", 2})}});
    EXPECT_EQ(cache.TryGet(id)->Level, 2);
}

TEST_F(PushTest, AnOpenChatWindowLeavesNoBadgeBehindWhoeverSubscribedFirst) {
    ChatStorage chat(network);
    bool isOpen = false;
    std::vector<int> badge;
    watches += chat.UnreadMessagesCountChanged.Subscribe([&] {
        // Marks as read from inside the announcement, so a second one is raised before the
        // subscriber below has heard the first.
        if (isOpen) chat.MarkAllRead();
    });
    watches += chat.UnreadMessagesCountChanged.Subscribe([&](int count) { badge.push_back(count); });

    Push(ChatResponse{});
    Push(ChatResponse{});
    chat.MarkAllRead();
    chat.MarkAllRead();
    // The second call to MarkAllRead changes nothing and announces nothing.
    EXPECT_THAT(badge, ElementsAre(1, 2, 0));

    isOpen = true;
    Push(ChatResponse{});
    // The outer announcement was for one unread message; it must not leave that outdated count
    // after the nested 0.
    EXPECT_EQ(badge.back(), 0);
    EXPECT_EQ(chat.Data.size(), 3u);
}

TEST(ObservedList, AnnouncesEveryEditAndRefusesPlacesOutsideIt) {
    ObservedList<int> list;
    int updates = 0;
    const auto watch = list.Updated.Subscribe([&] { ++updates; });

    list.AddRange({1, 2, 1, 4});
    list.InsertRange(1, {5, 6});
    // Takes only the first match: 1 5 6 2 1 4 becomes 5 6 2 1 4.
    list.Remove(1);
    // Nothing matches, so no update is announced; the other five edits make the count below.
    list.Remove(9);
    list.RemoveAll([](int item) { return item == 6; });
    list.Set(0, 7);
    // Two items remain from position 2, so three cannot be removed. Inserting at 4 would append,
    // but 5 is past the end.
    EXPECT_THROW(list.RemoveRange(2, 3), std::out_of_range);
    EXPECT_THROW(list.Insert(5, 0), std::out_of_range);

    EXPECT_THAT(list.Items(), ElementsAre(7, 2, 1, 4));
    EXPECT_EQ(updates, 5);
}

using ServicesTest = support::HarnessTest;

TEST_F(ServicesTest, MutedMusicStaysMutedAfterARestartAndComesBackAtFullVolume) {
    const TemporaryFolder data;
    // Each call restarts the engine on the same data folder, so the reference from an earlier call
    // must not be used after it.
    const auto start = [&]() -> AudioManager& {
        StartEngine(data.Path());
        return World::Current().PersistentScene().CreateObject("Audio").Add<AudioManager>();
    };
    EXPECT_EQ(start().MusicVolume(), 100);
    // Reading the default volume writes no settings.
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));

    start().SetMusicVolume(40);
    start().SetMusicMuted(true);
    auto& audio = start();
    EXPECT_TRUE(audio.IsMusicMuted());
    EXPECT_EQ(Sound::Current().Parameter("music_volume"), 0);

    audio.SetMusicMuted(false);
    // Unmuting gives 100 and not the 40 set before, because the earlier volume is not restored.
    EXPECT_EQ(Sound::Current().Parameter("music_volume"), 100);
}

TEST_F(ServicesTest, AssetKeysFindTheContentOrFallBack) {
    using namespace ResourceManager;
    EXPECT_EQ(LoadRankBorder(3)->Key, "Sprites/Rank/rank_border3");
    EXPECT_EQ(LoadResourceIcon("special")->Key, "Sprites/Resource/r_special");
    // A key that climbs out of its own folder is not followed and gives the default sprite.
    EXPECT_EQ(LoadConstructionIcon("../Resource/r_gold")->Key, "Sprites/default");
    EXPECT_NE(LoadSpriteOrDefault(LocateSkillTypeIcon("Flame"))->Key, "Sprites/default");
    EXPECT_TRUE(LoadConstruction("default") && LoadGlobalProducer("default") && LoadLandEntrance("default") &&
                LoadDungeonIcon("default"));

    EXPECT_EQ(LocateMainUnitAnimation("u_ranger", "back").Result(), "Unit/u_ranger_back");
    // An unknown unit falls back to the default for the same side; the next case has no default
    // for "top" and fails with the unit's name.
    EXPECT_EQ(LocateMainUnitAnimation("nobody", "front").Result(), "Unit/default_front");
    EXPECT_THAT([] { LocateMainUnitAnimation("nobody", "top").Result(); },
                ThrowsMessage<std::runtime_error>(StrEq("Missing unit animation: nobody")));

    // A missing built-in asset is null and passes without a log line.
    EXPECT_EQ(LoadUnitIcon("nobody"), nullptr);
    EXPECT_EQ(LoadRankIcon(99), nullptr);
    EXPECT_THAT(TakeProblems(), IsEmpty());
    EXPECT_THAT(LogLines, Not(Contains(HasSubstr("Missing asset"))));
}

} // namespace
} // namespace client
