#pragma once

#include <string>
#include <vector>

#include "CueOutputPort.h"

namespace kuvaro {

// The file name of the sound module, which the build lays beside the program
// and an installation in the program's private library folder.
inline constexpr char SoundModuleName[] = "kuvaro-sound.so";

// Where the program looks for its sound module, in order: beside itself (its
// build, an unpacked folder), then in the private library folder of an
// installation, found from the program's folder (with its trailing "/").
std::vector<std::string> SoundModuleCandidates(const std::string& programDir);

// Loads the first of the candidates that can be loaded and gives its entry
// point; null, with the reason, when none can. The module stays loaded for
// the rest of the run.
MakeCueOutput LoadSoundModule(const std::vector<std::string>& candidates, std::string& whyNot);

}  // namespace kuvaro
