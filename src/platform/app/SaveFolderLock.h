#pragma once
// One game per save folder: an advisory lock (flock) on a file in the folder, held while the
// game runs. The kernel drops it when the process ends in any way, so a crashed game never
// leaves the folder locked.
#include <filesystem>
#include <optional>
#include <string>

namespace sw {

class SaveFolderLock {
public:
    static constexpr const char* kFileName = "game.lock";

    enum class Result {
        Held,    // this process has the folder
        InUse,   // another process has it
        NoLock,  // the lock file cannot be made (the save will say why it cannot write)
    };

    // Creates the folder if needed and tries the lock without waiting.
    static SaveFolderLock Take(const std::filesystem::path& saveDir);

    SaveFolderLock(SaveFolderLock&& other) noexcept;
    SaveFolderLock& operator=(SaveFolderLock&& other) noexcept;
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock();

    Result result() const { return result_; }
    const std::string& error() const { return error_; }

private:
    SaveFolderLock() = default;

    int fd_ = -1;
    Result result_ = Result::NoLock;
    std::string error_;
};

}  // namespace sw
