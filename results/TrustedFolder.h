#pragma once

#include <string>

namespace kuvaro {

// Makes the folder name inside folder (with its trailing "/"), private to
// the player, unless it is there already; gives the folder as it really is,
// with its trailing "/". The folder that holds it must be there: nothing on
// the way is made. Both are walked by the rules of TrustedPath.h, and one
// another user may change is refused (EACCES). Gives 0 or an error number.
//
// The one place where the history's files find their folder.
int MakeTrustedFolderIn(const std::string& folder, const std::string& name, std::string& made);

}  // namespace kuvaro
