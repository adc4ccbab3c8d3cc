#pragma once

#include "engine/base/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Makes a text harmless for the place where it is shown, such as a label that reads markup.
using TextEscape = std::string (*)(std::string_view text);

/// A reference to an entry of a string table, with the variables that the entry's text inserts.
/// Copying takes the reference and the variables; followers stay with the object that they follow.
class LocalizedString {
public:
    LocalizedString();
    LocalizedString(std::string table, std::string key);
    LocalizedString(const LocalizedString& other);
    LocalizedString& operator=(const LocalizedString& other);
    ~LocalizedString();

    const std::string& Table() const { return _table; }
    const std::string& Key() const { return _key; }

    /// An empty string reads as an empty text.
    bool IsEmpty() const { return _key.empty(); }

    // The variables stay as they are.
    void SetKey(std::string_view key);
    void SetReference(std::string_view table, std::string_view key);
    void SetReference(const LocalizedString& from) { SetReference(from._table, from._key); }

    // Each adds the variable or replaces it, whatever kind it had.
    void SetVariable(std::string_view name, int value);
    void SetVariable(std::string_view name, bool value);
    void SetVariable(std::string_view name, std::string_view value);
    void SetVariable(std::string_view name, const char* value) { SetVariable(name, std::string_view(value)); }
    void SetVariable(std::string_view name, const LocalizedString& value);
    void SetVariable(std::string_view name, std::string_view table, std::string_view key);

    /// The text in the selected language. `escape` is applied to each inserted variable, not to the entry's own text.
    std::string Text(TextEscape escape = nullptr) const;

    /// Calls the follower with the text at once, and again whenever the reference, a variable or the language changes.
    Subscription Follow(std::function<void(const std::string&)> follower, TextEscape escape = nullptr) const;

    bool operator==(const LocalizedString& other) const;

    struct Variable {
        std::string Name;
        std::variant<int, bool, std::string, std::shared_ptr<const LocalizedString>> Value;

        bool operator==(const Variable& other) const;
    };

    const std::vector<Variable>& Variables() const { return _variables; }

private:
    void Set(Variable variable);

    std::string _table;
    std::string _key;
    std::vector<Variable> _variables;
    Event<> _changed;
    mutable Subscription _language;
};

/// An entry whose text is the key of a sprite, so that a picture can follow the language too.
using LocalizedSprite = LocalizedString;

} // namespace engine
