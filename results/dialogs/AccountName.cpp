/*
 * Finds a name to put forward for the player, taking the real name from the account's password
 * entry or else the login; the lookup is a parameter, so another source can stand in for the
 * system's.
 */
#include "results/dialogs/AccountName.h"

#include <pwd.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace kuvaro {

namespace {

// Without a comma find gives npos and the whole field is kept: "Real Name,12" gives "Real Name".
std::string_view RealNameOf(std::string_view gecos) {
    return gecos.substr(0, gecos.find(','));
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::optional<AccountEntry> LookUpAccount(uid_t uid) {
    // The reentrant lookup: the choices are saved on another thread, which
    // looks up the account's home.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return std::nullopt;
    // The entry's strings lie in buffer, so they are copied out before it is freed.
    return AccountEntry{entry.pw_name ? entry.pw_name : "", entry.pw_gecos ? entry.pw_gecos : ""};
}

std::string AccountPlayerName(uid_t uid, const AccountLookup& lookup) {
    const std::optional<AccountEntry> account = lookup(uid);
    if (!account) return {};
    const std::string_view realName = RealNameOf(account->gecos);
    if (!IsBlank(realName)) return std::string(realName);
    return account->login;
}

}  // namespace kuvaro
