#include "ui/Backends.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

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
        // The library stays loaded for the rest of the run: its objects live that long.
        auto* lib = new QLibrary(path);
        void* f = reinterpret_cast<void*>(lib->resolve(factory));
        if (f) return f;
        why = lib->errorString();
        delete lib;
        return nullptr;
    }
    why = "lib" + name + ".so not found";
    return nullptr;
}

}  // namespace qv::ui
