/*
 * Reads one whole regular file into a string under a size limit. The descriptor is opened first
 * and checked through fstat, so type and size belong to the very file that is then read. Each
 * failure puts its reason in `error` and returns nothing.
 */
#include "platform/services/ReadFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::optional<std::string> ReadFile(const std::string& file, std::string& error,
                                    std::uintmax_t limit) {
    // Not blocking: opening a FIFO no one writes to would wait for ever.
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = errno == ENOENT || errno == ENOTDIR ? "no such file" : std::strerror(errno);
        return std::nullopt;
    }
    // Closes the descriptor on every return below, after the error text has been built from errno.
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    if (S_ISDIR(status.st_mode)) {
        error = "a folder, not a file";
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = "not a regular file";
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        error = "larger than " + std::to_string(limit) + " bytes";
        return std::nullopt;
    }
    // A file that grows while it is read is cut at the limit and refused.
    std::string bytes;
    // The spare byte lets the end of the file show without growing the buffer: for 10 bytes, one
    // read can fill 10 of 11 and the next returns 0.
    bytes.resize(static_cast<size_t>(status.st_size) + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > limit) {
                error = "larger than " + std::to_string(limit) + " bytes";
                return std::nullopt;
            }
            // Doubling stops at limit + 1, where a full buffer proves the file too large.
            bytes.resize(std::min<std::uintmax_t>(bytes.size() * 2, limit + 1));
        }
        ssize_t n = read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        filled += static_cast<size_t>(n);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace platform
