/*
 * Loads the string tables once, at construction, and turns a LocalizedString into text in the
 * selected language. Each folder below Strings becomes a table that maps a key to one Message per
 * language, and damaged entries fail there rather than when shown. Text finds the entry, converts
 * the variables to the library's values and lets the Message format them, falling back to the
 * first language. That fallback relies on ReadLocales returning at least one language and on
 * ReadEntry requiring a text in the first.
 */
#include "engine/localization/Localization.h"

#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/localization/SpaceGroupedNumbers.h"
#include "engine/platform/Preferences.h"

#include <unicode/datefmt.h>
#include <unicode/messagepattern.h>
#include <unicode/msgfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <map>

namespace engine {

namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

/// An entry's text in one language.
class Message {
public:
    // Checks the syntax while the tables are read, so that the error can point at the JSON value.
    // The MessageFormat itself is built by the first Format and then kept.
    Message(const Json& text, std::string locale) : _text(text.AsString()), _locale(std::move(locale)) {
        if (IsPlain()) return;

        UErrorCode status = U_ZERO_ERROR;
        const icu::MessagePattern check(FromUtf8(_text), nullptr, status);
        if (U_FAILURE(status)) text.Fail("not a valid message");
    }

    std::string Format(const std::vector<icu::UnicodeString>& names, const std::vector<icu::Formattable>& values) {
        if (IsPlain()) return _text;

        UErrorCode status = U_ZERO_ERROR;
        if (!_format) _format = std::make_unique<icu::MessageFormat>(FromUtf8(_text), _locale.c_str(), status);

        // Without names the library would take the values by position.
        static const icu::UnicodeString NoName;
        icu::UnicodeString result;
        _format->format(names.empty() ? &NoName : names.data(), values.data(), static_cast<int>(values.size()), result,
                        status);
        // If formatting fails, the pattern is shown as written, braces included.
        return U_FAILURE(status) ? _text : ToUtf8(result);
    }

private:
    // Plain texts skip the library and its quoting rules: "it''s" keeps both apostrophes here, but
    // would read "it's" in a text that has a variable.
    bool IsPlain() const { return _text.find('{') == std::string::npos; }

    std::string _text;
    std::string _locale;
    std::unique_ptr<icu::MessageFormat> _format;
};

// A missing file means English alone, while a file with an empty list is an error. The order
// matters: the first language is the default and the fallback.
std::vector<Locale> ReadLocales(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return {{"en", "English"}};

    const auto list = Json::Load(file);
    std::vector<Locale> locales;
    for (const auto& item : list.Items()) locales.push_back({item["code"].AsString(), item["name"].AsString()});
    if (locales.empty()) list.Fail("expected at least one language");
    return locales;
}

} // namespace

struct Localization::Tables {
    using Entry = std::map<std::string, Message, std::less<>>;
    using Table = std::map<std::string, Entry, std::less<>>;

    // Table name, then key, then language code. The transparent comparison lets Find search by
    // string_view without building a string.
    std::map<std::string, Table, std::less<>> ByName;

    // The folder's name is the table's name, and all its JSON files fill that one table, so a key
    // may not occur twice even in different files.
    void Read(const std::filesystem::path& folder, const std::vector<Locale>& locales) {
        auto& table = ByName[folder.filename().string()];
        for (const auto& file : ListFiles(folder, ".json")) {
            for (const auto& [key, texts] : Json::Load(file).Members()) {
                if (table.contains(key)) texts.Fail("the table has this key already");
                table.emplace(key, ReadEntry(texts, locales));
            }
        }
    }

    static Entry ReadEntry(const Json& texts, const std::vector<Locale>& locales) {
        Entry entry;
        for (const auto& [code, text] : texts.Members()) {
            if (std::ranges::find(locales, code, &Locale::Code) == locales.end()) text.Fail("unknown language");
            entry.emplace(code, Message(text, code));
        }
        // Text uses the first language's message without checking that it exists, so its absence
        // must be caught here.
        if (!entry.contains(locales.front().Code)) texts[locales.front().Code].Fail("the first language is required");
        return entry;
    }

    // The entry is not const because Format builds its MessageFormat on first use. Null stands for
    // an unknown table as well as an unknown key.
    Entry* Find(std::string_view tableName, std::string_view key) {
        const auto table = ByName.find(tableName);
        if (table == ByName.end()) return nullptr;

        const auto entry = table->second.find(key);
        return entry == table->second.end() ? nullptr : &entry->second;
    }
};

Localization::Localization(const std::filesystem::path& contentFolder, const Preferences& preferences,
                           std::string_view systemLocale)
    : _locales(ReadLocales(contentFolder / "Strings/locales.json")), _tables(std::make_unique<Tables>()) {
    // Has to come before the first message is formatted, as number formats are kept once made.
    UseSpaceGroupedNumbers();
    std::error_code error;
    // With the error code, a missing Strings folder leaves the tables empty instead of throwing.
    // Loose files such as locales.json are passed over.
    for (const auto& entry : std::filesystem::directory_iterator(contentFolder / "Strings", error)) {
        if (entry.is_directory()) _tables->Read(entry.path(), _locales);
    }

    if (!SelectLocale(preferences.GetString(LocalePreference))) {
        // Only the language part is compared: "ru_RU" becomes "ru" and "en.UTF-8" becomes "en". If
        // this fails too, the index stays 0, the first language.
        SelectLocale(systemLocale.substr(0, systemLocale.find_first_of("_-.")));
    }
}

Localization::~Localization() = default;

Task<> Localization::InitializationOperation(const ProgressCallback& progress) const {
    Report(progress, 1);
    return CompletedTask();
}

bool Localization::SelectLocale(std::string_view code) {
    const auto locale = std::ranges::find(_locales, code, &Locale::Code);
    if (locale == _locales.end()) return false;

    const auto index = static_cast<std::size_t>(locale - _locales.begin());
    // The index changes before the event is raised, so followers that ask for their text get the
    // new language. Choosing the selected language again succeeds without an event.
    if (std::exchange(_selected, index) != index) LocaleChanged.Raise();
    return true;
}

bool Localization::HasEntry(std::string_view table, std::string_view key) const {
    return _tables->Find(table, key) != nullptr;
}

std::string Localization::Text(const LocalizedString& string, TextEscape escape) {
    if (string.IsEmpty()) return {};

    const auto escaped = [escape](const std::string& text) { return escape ? escape(text) : text; };
    auto* entry = _tables->Find(string.Table(), string.Key());
    if (!entry) {
        StringMissing.Raise(string.Table() + "/" + string.Key());
        return escaped(string.Key());
    }

    std::vector<icu::UnicodeString> names;
    std::vector<icu::Formattable> values;
    // Names and values are filled in step, since the formatter pairs them by index.
    for (const auto& [name, value] : string.Variables()) {
        names.push_back(FromUtf8(name));
        if (const auto* number = std::get_if<int>(&value)) {
            values.emplace_back(*number);
        } else if (const auto* truth = std::get_if<bool>(&value)) {
            // Passed as a word so that a message can choose by it, as in {open, select, true
            // {Open} other {Closed}}.
            values.emplace_back(FromUtf8(*truth ? "true" : "false"));
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            values.emplace_back(FromUtf8(escaped(*text)));
        } else {
            // The nested text is made without the escape and then escaped once as a whole. Passing
            // the escape down as well would treat its variables twice, turning "&" into
            // "&amp;amp;" with an HTML escape.
            values.emplace_back(FromUtf8(escaped(Text(*std::get<std::shared_ptr<const LocalizedString>>(value)))));
        }
    }

    // Each Message formats with its own locale, so a fallback text keeps the plural rules of the
    // language it is written in.
    auto message = entry->find(SelectedLocale().Code);
    if (message == entry->end()) message = entry->find(_locales.front().Code);
    return message->second.Format(names, values);
}

// Treats the seconds as an instant on the first day of the Unix epoch and prints only its time:
// 3661 becomes 3661000 ms, which is 1:01:01. Values from 86400 on wrap into the next day.
std::string Localization::TimeOfDay(std::chrono::seconds sinceMidnight) const {
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, SelectedLocale().Code.c_str()));
    // Without this the device's time zone would shift the hours.
    format->setTimeZone(*icu::TimeZone::getGMT());

    icu::UnicodeString text;
    format->format(std::chrono::duration<UDate, std::milli>(sinceMidnight).count(), text);

    // Few fonts have the narrow space that stands before "AM".
    return ToUtf8(text.findAndReplace(u"\u202f", u" "));
}

} // namespace engine
