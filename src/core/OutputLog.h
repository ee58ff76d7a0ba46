// The lines of the output log. Lines are only ever appended; the options window
// and a new game may empty it. The window shows this model.
#pragma once

#include <string>
#include <vector>

namespace qv {

class OutputLog {
public:
    void Append(std::string line) { lines_.push_back(std::move(line)); }
    void Clear() { lines_.clear(); }
    const std::string& Last() const {
        static const std::string empty;
        return lines_.empty() ? empty : lines_.back();
    }
    const std::vector<std::string>& Lines() const { return lines_; }
    size_t Size() const { return lines_.size(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace qv
