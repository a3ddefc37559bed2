// The sound module's entry point, looked up by name once the program has
// loaded the module (app/sound/SoundModule.h).
#include "CueOutput.h"

extern "C" Q_DECL_EXPORT kuvaro::CueOutputPort* kuvaro_make_cue_output(
    const kuvaro::CueOutputOptions& options) {
    return new kuvaro::CueOutput(options);
}
