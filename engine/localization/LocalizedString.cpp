/*
 * Holds a table, a key and variables, and tells followers when the text they make up may have
 * changed. The setters end in SetReference or Set, which raise _changed only for a real
 * difference. Follow also passes the language's change on through _changed, so a follower has one
 * event to listen to. The text is not cached but asked of Localization each time.
 */
#include "engine/localization/LocalizedString.h"

#include "engine/localization/Localization.h"

#include <algorithm>

namespace engine {

LocalizedString::LocalizedString() = default;

LocalizedString::LocalizedString(std::string table, std::string key) : _table(std::move(table)), _key(std::move(key)) {}

// _changed and _language start out empty: the callback behind _language holds the address of the
// original, so a copy subscribes for itself on its first Follow.
LocalizedString::LocalizedString(const LocalizedString& other)
    : _table(other._table), _key(other._key), _variables(other._variables) {}

LocalizedString::~LocalizedString() = default;

LocalizedString& LocalizedString::operator=(const LocalizedString& other) {
    // Covers self-assignment and spares followers a call when nothing differs. Otherwise all three
    // fields are set before the single event, so no follower sees a mixture.
    if (*this == other) return *this;

    _table = other._table;
    _key = other._key;
    _variables = other._variables;
    _changed.Raise();
    return *this;
}

void LocalizedString::SetKey(std::string_view key) {
    SetReference(_table, key);
}

void LocalizedString::SetReference(std::string_view table, std::string_view key) {
    if (table == _table && key == _key) return;

    _table = table;
    _key = key;
    _changed.Raise();
}

void LocalizedString::SetVariable(std::string_view name, int value) {
    Set({std::string(name), value});
}

void LocalizedString::SetVariable(std::string_view name, bool value) {
    Set({std::string(name), value});
}

void LocalizedString::SetVariable(std::string_view name, std::string_view value) {
    Set({std::string(name), std::string(value)});
}

// Stores a copy, so later changes to the given string do not reach this one.
void LocalizedString::SetVariable(std::string_view name, const LocalizedString& value) {
    Set({std::string(name), std::make_shared<const LocalizedString>(value)});
}

void LocalizedString::SetVariable(std::string_view name, std::string_view table, std::string_view key) {
    SetVariable(name, LocalizedString(std::string(table), std::string(key)));
}

std::string LocalizedString::Text(TextEscape escape) const {
    return IsEmpty() ? std::string() : Localization::Current().Text(*this, escape);
}

Subscription LocalizedString::Follow(std::function<void(const std::string&)> follower, TextEscape escape) const {
    // Subscribes to the language once, however many followers there are. If there is no
    // Localization yet, the next Follow tries again.
    if (auto* localization = Localization::CurrentOrNull(); localization && !_language) {
        _language = localization->LocaleChanged.Subscribe([this] { _changed.Raise(); });
    }

    const auto notify = [this, follower = std::move(follower), escape] { follower(Text(escape)); };
    // Subscribing before the first call means that a change made during that call is reported too.
    auto subscription = _changed.Subscribe(notify);
    notify();
    return subscription;
}

bool LocalizedString::operator==(const LocalizedString& other) const {
    return _table == other._table && _key == other._key && _variables == other._variables;
}

// Nested strings are compared by content. SetVariable makes a new shared pointer each time, so
// comparing pointers would report a change for an equal value. Values of different kinds differ,
// such as 1 and true.
bool LocalizedString::Variable::operator==(const Variable& other) const {
    using Nested = std::shared_ptr<const LocalizedString>;
    const auto* nested = std::get_if<Nested>(&Value);
    const auto* otherNested = std::get_if<Nested>(&other.Value);
    return Name == other.Name && (nested && otherNested ? **nested == **otherNested : Value == other.Value);
}

// Keeps names unique and a replaced variable in its place.
void LocalizedString::Set(Variable variable) {
    const auto existing = std::ranges::find(_variables, variable.Name, &Variable::Name);
    if (existing == _variables.end()) {
        _variables.push_back(std::move(variable));
    } else if (*existing == variable) {
        return;
    } else {
        *existing = std::move(variable);
    }
    _changed.Raise();
}

} // namespace engine
