/*
 * Follows the game configuration and the content folder to the pictures, sequences, sounds and
 * texts they name and checks that these can be found. The fixture loads the configuration and
 * pools the sound banks, and its helpers turn an id into asset keys. Small helpers feed larger
 * ones, so one call of Skill covers a text, a sprite, an effect, a sound and both drawings of a
 * unit. Failed expectations do not stop the loops, so one run can report many gaps. The last two
 * tests start from the files instead of the configuration.
 */
#include "engine/assets/Assets.h"

#include "client/core/text/PreconditionProcessorWithLocales.h"
#include "client/core/text/TimeHelper.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/clips/Clip.h"
#include "engine/clips/TransformClip.h"
#include "engine/data/Files.h"
#include "engine/localization/Localization.h"
#include "engine/scene/World.h"
#include "engine/sound/SoundBank.h"
#include "localserver/data/GameData.h"
#include "rules/battle/skills/SkillPrototype.h"
#include "rules/config/ConstructionPrototype.h"
#include "rules/config/GlobalMapComposition.h"
#include "rules/config/UnitPrototype.h"
#include "rules/quests/QuestPrototype.h"
#include "tests/support/HarnessTest.h"

#include <boost/json.hpp>

#include <cctype>
#include <optional>
#include <set>

namespace {

using namespace EVCommon;
using engine::Assets;
using engine::ObjectTemplate;

/// Every picture, sequence, sound and text that the configuration leads to exists. The harness reports those missing.
class AssetsTest : public support::HarnessTest {
protected:
    AssetsTest() {
        for (const char* bank : {"UI", "Land", "Battle", "Skills"}) {
            sounds.merge(engine::ReadSoundBank(ContentFolder() / "Audio" / (std::string(bank) + ".bank.json")));
        }
    }

    static void Sprite(const std::string& key) { Assets::Current().Load<engine::Sprite>(key); }

    // An event passes under its own name or a shared one, where a star replaces everything before
    // the last underscore: "Base_Theme_Play" is also looked up as "*_Play". The name must contain
    // an underscore, or substr throws.
    void Sound(const std::string& event) const {
        const std::string forAnyUnit = '*' + event.substr(event.rfind('_'));
        EXPECT_TRUE(sounds.contains(event) || sounds.contains(forAnyUnit)) << event;
    }

    static void Text(const char* table, const std::string& key) {
        EXPECT_TRUE(engine::Localization::Current().HasEntry(table, key)) << table << '/' << key;
    }

    /// The template, which must be there and must be something that can be tapped.
    static const ObjectTemplate& Tappable(const std::string& key) {
        const auto& object = Assets::Current().Require<ObjectTemplate>(key);
        EXPECT_FALSE(object.Colliders.empty()) << key;
        return object;
    }

    // Records a failure and returns null when the picture is not a playing clip or the clip lacks
    // the sequence, so a caller that uses the result must test it. The pointer leads into the
    // clip's own list.
    static const engine::Sequence* FindSequence(const ObjectTemplate& object, const std::string& name) {
        const auto* clip = std::get_if<ObjectTemplate::PlayingClip>(&object.Picture);
        const auto index = clip ? clip->Played->Find(name) : std::nullopt;
        EXPECT_TRUE(index) << object.Name << " has no sequence " << name;
        return index ? &clip->Played->Sequences()[*index] : nullptr;
    }

    // Template and sound event share one name, so that name needs the underscore that Sound relies
    // on. Colliders are not asked for.
    void Effect(const std::string& name) const {
        const auto& effect = Assets::Current().Require<ObjectTemplate>("VFX/" + name);
        EXPECT_TRUE(std::holds_alternative<ObjectTemplate::PlayingClip>(effect.Picture)) << name;
        Sound(name);
    }

    // The animation name serves twice: for unit "a" and animation "shot" there must be a sound
    // "a_shot" or "*_shot", and a sequence "shot" in both "Unit/a_front" and "Unit/a_back".
    void Skill(const std::string& unitId, const SkillPrototype& skill) const {
        Text("client", skill.name);
        Sprite("Skill/" + skill.icon);
        Effect(skill.damageAnimation);
        Sound(unitId + '_' + skill.animation);

        for (const char* side : {"_front", "_back"}) {
            const auto* sequence = FindSequence(Tappable("Unit/" + unitId + side), skill.animation);
            // Exactly one "hit" label is wanted, so none fails and two fail. The null test must
            // come first, as FindSequence may have found nothing.
            const bool lands =
                sequence && std::ranges::count(sequence->Labels, "hit", &engine::Sequence::Label::Name) == 1;
            EXPECT_TRUE(lands) << unitId << side << ' ' << skill.animation;
        }
    }

    // The tag is looked up on a placed object, so the template is first instantiated under the
    // root of the persistent scene. Nothing here takes it out again.
    static void LandMap(const std::string& name) {
        engine::Object& map = Tappable(name).Instantiate(engine::World::Current().PersistentScene().Root());
        EXPECT_TRUE(map.FindWithTag("Respawn")) << name;
    }

    // Must stay above config, which refers to a part of it: members are initialised in the order
    // of declaration.
    const localserver::GameData data{ContentFolder()};
    const MemoryConfigProvider& config = data.Config;
    engine::SoundBank sounds;
};

TEST_F(AssetsTest, Constructions) {
    for (const auto& [id, construction] : config.Constructions) {
        for (const String& key : {construction->name, construction->subtitle, construction->desc}) Text("client", key);
        Sprite("Sprites/Construction/" + construction->icon);

        const ObjectTemplate& object = Tappable("Construction/" + id);
        // Level 1 alone decides whether the sequences are needed. Reading its fields presupposes
        // that a construction has a first level.
        const auto level = construction->GetUpgradeData(1);
        if (level->Producer || level->Trainer || level->Healer) {
            for (const char* sequence : {"idle", "work"}) FindSequence(object, sequence);
        }
    }
}

TEST_F(AssetsTest, Units) {
    for (const auto& [id, unit] : config.Units) {
        for (const String& key : {unit->name, unit->desc}) Text("client", key);
        Sprite("Sprites/Unit/" + unit->icon);
        // For id "a" this needs the template "VFX/a_death", while the shared sound "*_death" will
        // do in place of "a_death".
        Effect(id + "_death");

        // The list grows with the unit type: an Object needs two sequences, Infantry and Hero need
        // five, other types four. Both drawings must have the whole list, so an Infantry unit
        // takes ten lookups.
        std::vector<std::string> sequences{"idle", "damage"};
        if (unit->type != UnitType::Object) sequences.insert(sequences.end(), {"walk", "win"});
        if (unit->type == UnitType::Infantry || unit->type == UnitType::Hero) sequences.emplace_back("idle1");
        for (const char* side : {"_front", "_back"}) {
            for (const std::string& name : sequences) FindSequence(Tappable("Unit/" + id + side), name);
        }

        // Ranks count from 1 and the loop ends at the first one without data: with data for ranks
        // 1 to 3, the lookup of rank 4 stops it. Skills are read per rank because each rank has
        // its own list.
        for (int rank = 1; const auto upgrade = unit->GetUpgradeData(rank); ++rank) {
            Sprite("Sprites/Rank/rank" + std::to_string(rank));
            Sprite("Sprites/Rank/rank_border" + std::to_string(rank));
            for (const auto& skill : upgrade->skills.OrEmpty()) Skill(id, *skill);
        }
    }
}

TEST_F(AssetsTest, Places) {
    for (const auto& [id, encounter] : config.Encounters) {
        for (const String& key : {encounter->name, encounter->description}) Text("client", key);
        Sprite("Encounter/" + encounter->icon);
        Tappable("BattleBackground/" + encounter->background);
    }

    // A land's name is also its template key, so starting land, neighbours' lands and dungeons all
    // pass through LandMap and need a Respawn tag.
    LandMap(data.NewPlayer()->Land->name);
    for (const auto& neighbour : data.Neighbours) LandMap(neighbour->Land->name);
    for (const auto& [id, dungeon] : config.Dungeons) {
        LandMap(dungeon->name);
        Sprite("Dungeon/" + dungeon->icon);
        for (const String& key : {dungeon->title, dungeon->description}) Text("client", key);
    }

    Sprite("Maps/global_map");
    for (const char* entrance : {"LandEntrance/home", "LandEntrance/b_hq"}) Tappable(entrance);
    for (const auto& producer : config.GlobalMap->Producers) {
        Text("client", producer->Name);
        FindSequence(Tappable("GlobalProducer/" + producer->Type), "work");
    }
}

TEST_F(AssetsTest, Quests) {
    for (const auto& [id, quest] : config.Quests) {
        Text("quests", quest->Title);
        Sprite("Sprites/Quest/" + quest->Icon);

        // Either dialog may be null and is then skipped before its fragments are read.
        for (const auto& dialog : {quest->DialogOnStart, quest->DialogOnFinish}) {
            if (!dialog) continue;
            for (const auto& fragment : dialog->Fragments) {
                Text("quests", fragment->Text);
                Text("quests", "actor." + fragment->Actor);
                Sprite("Actor/" + fragment->Actor);
            }
        }
    }
}

TEST_F(AssetsTest, WhatTheCodeNamesItself) {
    const auto player = data.NewPlayer();
    for (const auto& [resource, amount] : player->resources) {
        Sprite("Sprites/Resource/r_" + resource);
        Text("client", "resource." + resource);
    }
    for (const char* key : {"Sprites/Resource/r_xp", "Sprites/Resource/r_time", "Sprites/default", "Dungeon/default",
                            "Sprites/construction_ready", "Sprites/Window/icon"}) {
        Sprite(key);
    }
    // The brackets are part of the key, as in "SkillType[Bullet]". The loop variable is a
    // std::string because two character pointers cannot be added.
    for (const std::string type : {"Unknown", "Bullet", "Crush", "Explosion", "Stab", "Flame"})
        Sprite("SkillType[" + type + "]");
    for (const std::string effect : {"Bleed", "Stun", "Penetration", "Capture", "Disorientation", "Suppression", "Mark",
                                     "CallOfHunger", "Reinforcement"}) {
        Sprite("Effect[" + effect + "]");
    }
    for (const char* icon : {"info_hq", "info_units", "info_healslot", "info_healspeed"})
        Sprite(std::string("Sprites/Advantage/") + icon);
    for (const char* key : {"Construction/default", "GlobalProducer/default", "LandEntrance/default",
                            "Unit/default_front", "Unit/default_back"}) {
        Tappable(key);
    }
    for (const char* key : {"Animation/pulse", "Animation/pulse_mesh"})
        Assets::Current().Load<engine::TransformClip>(key);
    for (const char* event : {"ui_click", "Base_Theme_Play", "Base_Theme_Stop", "Battle_Enter", "Battle_Leave"})
        Sound(event);
    Effect("impact_hit_000");
    // Not passed to Effect, which would also demand a sound, and "appear" lacks the underscore
    // that Sound needs.
    const auto& appear = Assets::Current().Require<ObjectTemplate>("VFX/appear");
    EXPECT_TRUE(std::holds_alternative<ObjectTemplate::PlayingClip>(appear.Picture));
}

/// A unit without a drawing of its own must not pass for one of the real units.
TEST_F(AssetsTest, TheStandInUnitLooksLikeNoRealUnit) {
    // Yields the address of the figure that a template plays, or null after a recorded failure.
    // The test compares addresses, so it catches a unit that leads to the very same figure object,
    // not one that merely looks alike.
    const auto figureOf = [](const std::string& key) -> const engine::Figure* {
        const auto* clip = std::get_if<ObjectTemplate::PlayingClip>(&Tappable(key).Picture);
        EXPECT_TRUE(clip) << key;
        return clip ? &clip->Played->GetFigure() : nullptr;
    };
    for (const char* side : {"_front", "_back"}) {
        const engine::Figure* standIn = figureOf(std::string("Unit/default") + side);
        for (const auto& [id, unit] : config.Units) EXPECT_NE(figureOf("Unit/" + id + side), standIn) << id << side;
    }
}

TEST_F(AssetsTest, TheTextsThatTheClientSetsUpItself) {
    const client::PreconditionLocalizationOptions locked;
    const client::LocalizedTimeOptions time;
    // Default-constructed options already hold their texts, so this checks the defaults. A text
    // added to either type must be added to this list too.
    for (const engine::LocalizedString* text :
         {&locked.ConstructionPrecondition, &locked.ConstructionMaxCountPrecondition, &locked.UnlockedPrecondition,
          &locked.LimitReached, &time.Days, &time.Hours, &time.Minutes, &time.Seconds}) {
        Text(text->Table().c_str(), text->Key());
    }
}

TEST_F(AssetsTest, EveryTemplateLoads) {
    // The path is relative to the working directory, so the test must run from the folder that
    // holds "content"; without it the iterator throws.
    for (const auto& file : std::filesystem::recursive_directory_iterator("content")) {
        const std::string path = file.path().lexically_relative("content").string();
        for (const std::string_view suffix : {".object.json", ".tmj"}) {
            // Names with a leading underscore are passed over at any depth: "_a/b.tmj" by the
            // first test, "a/_b.tmj" by the search for "/_".
            const bool isAsset =
                path.ends_with(suffix) && !path.starts_with('_') && path.find("/_") == std::string::npos;
            // Keys carry no suffix: "Unit/a.object.json" loses its last 12 characters and loads as
            // "Unit/a".
            if (isAsset) Assets::Current().Load<ObjectTemplate>(path.substr(0, path.size() - suffix.size()));
        }
    }
}

/// The numbers of the variables that a text inserts: "{0}", "{1, plural, …}".
std::set<char> VariablesOf(std::string_view text) {
    // In a set, order and repetition do not matter: "{1} of {0}, {1}" gives '0' and '1'.
    std::set<char> variables;
    // The search resumes right after the opening brace, so variables nested inside a plural form
    // are found as well.
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        // A variable is a single digit followed at once by a closing brace or a comma, so "{one}"
        // does not count. The length test comes first to keep both reads inside the text, and the
        // cast is needed because isdigit is undefined for negative char values.
        const bool named = at + 2 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1])) &&
                           (text[at + 2] == '}' || text[at + 2] == ',');
        if (named) variables.insert(text[at + 1]);
    }
    return variables;
}

/// Every entry reads in every language, and no translation drops or invents a number or a name that the others insert.
TEST_F(AssetsTest, EveryTextIsInEveryLanguage) {
    const boost::json::parse_options lenient{.allow_comments = true, .allow_trailing_commas = true};

    for (const char* table : {"ui", "client", "quests"}) {
        for (const auto& file : engine::ListFiles(ContentFolder() / "Strings" / table, ".json")) {
            const boost::json::value entries = boost::json::parse(*engine::ReadFile(file), {}, lenient);
            for (const auto& [key, texts] : entries.as_object()) {
                // Stays unset until the first written text, which is different from an empty set:
                // that means a text without variables.
                std::optional<std::set<char>> variables;
                for (const engine::Locale& locale : engine::Localization::Current().Locales()) {
                    const auto* text = texts.as_object().if_contains(locale.Code);
                    const bool written = text && text->is_string() && !text->as_string().empty();
                    EXPECT_TRUE(written) << key << " in " << locale.Name;
                    // A missing text must not become the reference, nor cause a second failure.
                    if (!written) continue;

                    const std::set<char> inserted = VariablesOf(text->as_string());
                    if (!variables) variables = inserted;
                    // The first written text is the reference. If it inserts 0 and 1 and the next
                    // language just 0, the failure names the next language, even when the first is
                    // wrong.
                    EXPECT_EQ(inserted, *variables) << key << " in " << locale.Name;
                }
            }
        }
    }
}

} // namespace
