#include "ui/Backends.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <memory>

namespace qv::ui {

std::vector<QString> PluginFolders() {
    std::vector<QString> folders;
    const QByteArray named = qgetenv("QUARVESK_PLUGINS");
    if (!named.isEmpty()) return {QString::fromLocal8Bit(named)};
    const QString exe = QCoreApplication::applicationDirPath();
    folders.push_back(exe + "/plugins");
    folders.push_back(QDir::cleanPath(exe + "/../lib/quarvesk"));
    return folders;
}

void* LoadPluginFactory(const QString& name, const char* factory, QString& why) {
    for (const QString& folder : PluginFolders()) {
        const QString path = folder + "/lib" + name + ".so";
        if (!QFileInfo::exists(path)) continue;
        // The library stays loaded for the rest of the run: its objects live that long
        // (a QLibrary going away does not unload what it loaded).
        static std::vector<std::unique_ptr<QLibrary>> loaded;
        auto lib = std::make_unique<QLibrary>(path);
        void* f = reinterpret_cast<void*>(lib->resolve(factory));
        if (!f) {
            why = lib->errorString();
            return nullptr;
        }
        loaded.push_back(std::move(lib));
        return f;
    }
    why = "lib" + name + ".so not found";
    return nullptr;
}

}  // namespace qv::ui
