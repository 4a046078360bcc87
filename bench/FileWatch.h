#pragma once

#include <string>
#include <vector>

namespace bench {

/// While one lives, notes each file that the program opens and each picture or sound that it decodes,
/// whoever asks: the engine, SDL's libraries or the graphics driver. One at a time.
class FileWatch {
public:
    FileWatch();
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    /// Leaves out the kernel's own files under /proc, /sys and /dev.
    std::vector<std::string> opened() const;
    size_t decoded() const;
};

}  // namespace bench
