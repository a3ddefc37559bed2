#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace kuvaro {

// An account's entry in the password database, as far as a player's name
// goes: its login and its GECOS field (the real name, then perhaps the room
// and the telephones, separated by commas).
struct AccountEntry {
    std::string login;
    std::string gecos;
};

// Finds the entry of an account; nothing when there is none.
using AccountLookup = std::function<std::optional<AccountEntry>(uid_t)>;
std::optional<AccountEntry> LookUpAccount(uid_t uid);

// The name the desktop's own games put forward for the player running the
// game: the account's real name, the GECOS field up to its first comma, or
// the login when the real name is empty or blank; empty when the account has
// no entry.
std::string AccountPlayerName(uid_t uid, const AccountLookup& lookup = LookUpAccount);

}  // namespace kuvaro
