// Saves ever newer generations of the same keys until it is killed, for the Prefs kill test.
// Usage: prefs_kill_child PATH KEYS. Each save sets k0..k<KEYS-1> and "gen" to one generation,
// one past the saved one, and then prints that generation on its own line.
#include "platform/services/Prefs.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const int keys = std::atoi(argv[2]);
    const pid_t parent = getppid();
    platform::Prefs prefs(argv[1]);
    int generation = prefs.GetInt("gen");
    // Stops by itself if the test died before it could kill this.
    while (getppid() == parent) {
        ++generation;
        for (int k = 0; k < keys; ++k)
            prefs.SetInt("k" + std::to_string(k), generation);
        prefs.SetInt("gen", generation);
        if (!prefs.Save()) return 1;
        const std::string line = std::to_string(generation) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) < 0) return 1;
    }
    return 0;
}
