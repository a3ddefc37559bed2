#pragma once

class QThread;

namespace kuvaro {

// Qt's multimedia speaks up on its own when there is no audio server or the
// output fails ("PulseAudioService: pa_context_connect() failed"), on top of
// the one line the game prints for it. While the sound thread is set, Qt's
// messages from that thread, from PulseAudio's client thread and of Qt's
// multimedia categories are kept off stderr; all others go on as before.
void QuietSoundThreadMessages(QThread* soundThread);

}  // namespace kuvaro
