#pragma once

#include "engine/base/Ambient.h"
#include "engine/base/Event.h"
#include "engine/localization/LocalizedString.h"
#include "engine/tasks/Progress.h"
#include "engine/tasks/Task.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Preferences;

struct Locale {
    std::string Code;
    /// In the language itself.
    std::string Name;
};

/// The string tables and the selected language. docs/texts-and-sound.md describes the files.
class Localization : public Ambient<Localization> {
public:
    /// The preference from which the language is restored at start.
    static constexpr std::string_view LocalePreference = "selected-locale";

    /// Reads all tables below the content folder; a damaged one throws a `DataError`.
    /// Without a stored language it takes `systemLocale` ("ru_RU") if it can, else the first.
    Localization(const std::filesystem::path& contentFolder, const Preferences& preferences,
                 std::string_view systemLocale = {});
    ~Localization();

    /// Completes once the tables are read. They are read as the service is made, so it has completed by then.
    Task<> InitializationOperation(const ProgressCallback& progress = {}) const;

    /// Never empty. The first stands in for texts that another lacks.
    const std::vector<Locale>& Locales() const { return _locales; }
    const Locale& SelectedLocale() const { return _locales[_selected]; }
    std::size_t SelectedIndex() const { return _selected; }

    /// Does not store the choice. False when there is no such language.
    bool SelectLocale(std::string_view code);

    bool HasEntry(std::string_view table, std::string_view key) const;

    /// An entry that does not exist reads as its key.
    std::string Text(const LocalizedString& string, TextEscape escape = nullptr);

    /// Hours, minutes and seconds as the selected language writes them.
    std::string TimeOfDay(std::chrono::seconds sinceMidnight) const;

    Event<> LocaleChanged;

    /// Raised with "table/key" whenever an entry that does not exist is asked for.
    Event<const std::string&> StringMissing;

private:
    struct Tables;

    std::vector<Locale> _locales;
    std::size_t _selected = 0;
    std::unique_ptr<Tables> _tables;
};

} // namespace engine
