#pragma once

#include "localserver/game/Visit.h"

#include <string_view>

namespace localserver {

Account& CreateAccount(Realm& realm);

/// A new token for the account, which keeps only its hash.
std::string IssueToken(Realm& realm, Account& account);

/// Null for an unknown token.
Account* FindByToken(Realm& realm, std::string_view token);

/// The account that is linked to the holder of the credential; a new one, linked to them, if there is none.
Account& SignInWith(Realm& realm, SocialAuthType provider, std::string_view credential);

/// Greets a player who has connected with a key that is valid, or without one to begin a new session.
void OpenSession(Visit& visit, const std::string& sessionKey);

} // namespace localserver
