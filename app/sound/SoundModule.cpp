#include "SoundModule.h"

#include <QFile>
#include <QLibrary>
#include <QString>

namespace kuvaro {

std::vector<std::string> SoundModuleCandidates(const std::string& programDir) {
    // KUVARO_SOUND_MODULE_DIR: the private library folder relative to the
    // installed program's folder, as the build laid out the installation.
    return {programDir + SoundModuleName,
            programDir + KUVARO_SOUND_MODULE_DIR + "/" + SoundModuleName};
}

MakeCueOutput LoadSoundModule(const std::vector<std::string>& candidates, std::string& whyNot) {
    whyNot = "the sound module " + std::string(SoundModuleName) + " is missing";
    for (const std::string& candidate : candidates) {
        const QString path = QFile::decodeName(candidate.c_str());
        if (!QFile::exists(path)) continue;
        QLibrary module(path);
        // Its libraries' symbols stay its own, and it is never unloaded: the
        // audio library's threads may outlive any wish to let it go.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (!module.load()) {
            whyNot =
                "the sound module cannot be loaded (" + module.errorString().toStdString() + ")";
            continue;
        }
        if (auto make = reinterpret_cast<MakeCueOutput>(module.resolve(MakeCueOutputSymbol)))
            return make;
        whyNot = "the sound module " + candidate + " is not the game's";
    }
    return nullptr;
}

}  // namespace kuvaro
