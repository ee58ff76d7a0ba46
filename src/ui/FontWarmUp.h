// Reading the fonts takes milliseconds at start. The font configuration is read on a
// thread of its own while the application connects to the display, and the font
// database is filled there as soon as the application exists, while the game's
// tables and windows are made; the first window that measures a caption finds both
// ready, or waits only for what is left.
#pragma once

#include <atomic>
#include <semaphore>
#include <thread>

namespace qv::ui {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // The application exists: the thread may fill the font database.
    void ApplicationReady();
    // Waits until the thread has done its work (without the database if the
    // application was never ready).
    void Finish();

private:
    void Run();

    std::atomic<bool> fill_{false};
    std::binary_semaphore go_{0};
    std::thread thread_;
};

}  // namespace qv::ui
