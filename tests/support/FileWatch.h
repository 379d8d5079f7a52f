// Notes the opening, closing and deleting of the files in one folder, in the order they happen,
// for tests that must know what another thread does with the files.
#pragma once

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

class FileWatch {
public:
    explicit FileWatch(const std::string& folder) : watch(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(watch, folder.c_str(), IN_OPEN | IN_CLOSE | IN_DELETE);
    }
    ~FileWatch() { close(watch); }
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Every event so far, as "open Name", "close Name" or "delete Name".
    const std::vector<std::string>& Events() {
        Read();
        return events;
    }
    long Seen(const std::string& event) { return std::ranges::count(Events(), event); }
    // Waits for that event, a few seconds at most; false when it did not come.
    bool WaitFor(const std::string& event) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Seen(event) == 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd ready{watch, POLLIN, 0};
            poll(&ready, 1, static_cast<int>(left.count()));
        }
        return true;
    }

private:
    void Read() {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; (size = read(watch, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < size;) {
                auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += sizeof(inotify_event) + event->len;
                if (event->len == 0) continue;
                const char* kind = event->mask & IN_OPEN     ? "open "
                                   : event->mask & IN_CLOSE  ? "close "
                                   : event->mask & IN_DELETE ? "delete "
                                                             : nullptr;
                if (kind) events.push_back(kind + std::string(event->name));
            }
    }

    int watch;
    std::vector<std::string> events;
};
