// The file window (frmFile, "File Name Request"): its mode, the name box, the list
// of saved games with their dates, and the date and time labels.
#pragma once

#include <string>
#include <vector>

namespace qv {

struct SavedFileEntry {
    std::string Name;      // the file's name in the folder, extension included
    std::string DateTime;  // "YYYY-MM-DD HH:MM:SS"
};

struct FileModel {
    int Mode = 0;  // 0 Load, 1 Save
    std::string Folder;
    std::string Name;  // txtFile
    std::vector<SavedFileEntry> Files;
    int Selected = -1;
    std::string Date, Time;  // lblDate, lblTime
};

}  // namespace qv
