/*
 * Writes small string tables to a temporary folder and checks the texts that come out of them
 * under different languages, variables and keys. Constructing a Localization loads and checks the
 * tables; LocalizedString objects then look up their table and key without being handed it, so one
 * has to be alive while they are used. Followers are called again when a variable, the key or the
 * language changes. The stored preference, the system's language and the listed locales decide
 * which language is selected at the start.
 */
#include "engine/localization/Localization.h"

#include "engine/data/Json.h"
#include "engine/platform/Preferences.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public testing::Test {
protected:
    LocalizationTest() {
        content.Write("Strings/locales.json",
                      R"([{"code": "en", "name": "English"}, {"code": "ru", "name": "Русский"}])");
        // The folder below Strings names the table and the JSON file only holds part of it: this
        // entry is client/mill, whatever the file is called.
        content.Write("Strings/client/names.json", R"({"mill": {"en": "Mill", "ru": "Мельница"}})");
        content.Write("Strings/ui/texts.json", R"({
            "needs": {"en": "<b>{0}</b> {1}", "ru": "{0}: {1, plural, one {# год} few {# года} other {# лет}}"},
            "switch": {"en": "It's {0, select, true {on} other {off}}"},
            "gain": {"en": "{0}{1, plural, =0 {} other { (+{1})}} of {2, number}",
                     "ru": "{0}{1, plural, =0 {} other { (+{1})}} из {2, plural, other {#}}"}
        })");
    }

    TemporaryFolder content;
    Preferences preferences;
};

TEST_F(LocalizationTest, AFollowerHearsOfEveryChangeUntilItLeaves) {
    Localization localization(content.Path(), preferences);
    LocalizedString string("ui", "needs");
    std::vector<std::string> heard;
    // Following reports the current text at once, which is why the first one heard still shows
    // both holes unfilled.
    auto following = string.Follow([&](const std::string& text) { heard.push_back(text); });

    string.SetVariable("0", "b_mill");
    // A variable may itself be an entry of another table. It is translated along with the text, so
    // Mill turns into Мельница when the language changes.
    string.SetVariable("0", "client", "mill");
    string.SetVariable("1", 3);
    // Setting an equal value again is no change and calls nobody.
    string.SetVariable("1", 3);
    localization.SelectLocale("ru");
    // The copy has variables of its own, so its 5 never reaches the follower of the original.
    LocalizedString(string).SetVariable("1", 5);
    string.SetKey("");
    string.SetVariable("0", true);
    // This entry has no Russian text, so the English one is shown although Russian is selected.
    string.SetKey("switch");
    following.Reset();
    localization.SelectLocale("en");

    EXPECT_THAT(heard, ElementsAre("<b>{0}</b> {1}", "<b>b_mill</b> {1}", "<b>Mill</b> {1}", "<b>Mill</b> 3",
                                   "Мельница: 3 года", "", "", "It's on"));
}

TEST_F(LocalizationTest, AVariableIsNeitherAPatternNorMarkup) {
    const Localization localization(content.Path(), preferences);
    LocalizedString string("ui", "needs");
    // The braces must come out as text instead of being filled with 2, and the byte that is not
    // valid UTF-8 becomes the replacement character.
    string.SetVariable("0", "{1}\xff");
    string.SetVariable("1", 2);

    // The callback wraps the text variable alone: the markup of the pattern and the number stay
    // outside the brackets.
    EXPECT_EQ(string.Text([](std::string_view text) { return "[" + std::string(text) + "]"; }), "<b>[{1}\uFFFD]</b> 2");
}

TEST_F(LocalizationTest, NumbersAreGroupedByAPlainSpaceInEveryLanguage) {
    Localization localization(content.Path(), preferences);
    LocalizedString string("ui", "gain");
    // The three numbers reach the text by different routes, a bare hole, a hole within a plural
    // and a number or # form, and all must be grouped alike. A zero picks the empty plural branch,
    // so the bracketed part disappears.
    string.SetVariable("0", 2500);
    string.SetVariable("1", 1500);
    string.SetVariable("2", -1'234'567);
    EXPECT_EQ(string.Text(), "2 500 (+1 500) of -1 234 567");

    localization.SelectLocale("ru");
    EXPECT_EQ(string.Text(), "2 500 (+1 500) из -1 234 567");
    string.SetVariable("0", 999);
    string.SetVariable("1", 0);
    EXPECT_EQ(string.Text(), "999 из -1 234 567");
}

TEST_F(LocalizationTest, AMissingEntryShowsItsKeyAndIsAnnounced) {
    const Localization localization(content.Path(), preferences);
    std::vector<std::string> missing;
    const auto watch = localization.StringMissing.Subscribe([&](const std::string& key) { missing.push_back(key); });

    // The entry exists in the client table but not in ui, and a key is not searched for across
    // tables.
    EXPECT_EQ(LocalizedString("ui", "mill").Text(), "mill");
    EXPECT_THAT(missing, ElementsAre("ui/mill"));
}

TEST_F(LocalizationTest, TheStoredLanguageComesBeforeTheSystemsAndSetsTheTimeOfDay) {
    const auto time = 15h + 4min + 5s;
    // German is not among the listed locales, so English and its twelve-hour clock are used.
    EXPECT_EQ(Localization(content.Path(), preferences, "de_DE.UTF-8").TimeOfDay(time), "3:04:05 PM");
    EXPECT_EQ(Localization(content.Path(), preferences, "ru_RU.UTF-8").TimeOfDay(time), "15:04:05");

    preferences.SetString("selected-locale", "en");
    const Localization stored(content.Path(), preferences, "ru_RU.UTF-8");
    EXPECT_EQ(stored.SelectedLocale().Code, "en");

    // Ready as it is made: whoever waits for it goes on at once.
    float reported = 0;
    EXPECT_TRUE(stored.InitializationOperation([&](float value) { reported = value; }).IsDone());
    EXPECT_EQ(reported, 1);
}

TEST_F(LocalizationTest, ADamagedTableIsNamed) {
    // In turn: JSON cut short, a hole left open, no English text, a language that is not listed,
    // and a key that texts.json already has. Each replaces the last, so the named file is the only
    // bad one.
    for (const auto* table : {R"({"a": )", R"({"a": {"en": "{0"}})", R"({"a": {"ru": "б"}})",
                              R"({"a": {"en": "", "fr": ""}})", R"({"needs": {"en": "twice"}})"}) {
        content.Write("Strings/ui/wrong.json", table);
        EXPECT_THAT([&] { Localization(content.Path(), preferences); },
                    testing::ThrowsMessage<DataError>(HasSubstr("ui/wrong.json: ")))
            << table;
    }
}

} // namespace
} // namespace engine
