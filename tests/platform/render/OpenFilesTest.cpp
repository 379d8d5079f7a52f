// A program the game starts, such as the link opener, must not inherit the files it drew from.
#include "platform/render/Offscreen.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>

using namespace platform;

namespace fs = std::filesystem;

namespace {

// Descriptors open on the files given that a started program would inherit.
std::vector<std::string> Inherited(const std::vector<std::string>& files) {
    std::vector<std::string> found;
    // Each entry under /proc/self/fd is a link named after an open descriptor number and pointing
    // at what that descriptor has open.
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code failure;
        fs::path target = fs::read_symlink(entry.path(), failure);
        // A link that can no longer be read has nothing to compare, so it is passed over instead
        // of failing the test.
        if (failure) continue;
        for (const std::string& file : files) {
            // The comparison is by file identity, not by spelling, so a font reached through
            // another path or a symbolic link still matches. Targets such as sockets and pipes
            // name no file and drop out here.
            if (!fs::equivalent(target, file, failure) || failure) continue;
            int fd = std::stoi(entry.path().filename().string());
            int flags = fcntl(fd, F_GETFD);
            // An exec closes descriptors marked FD_CLOEXEC, so the ones without the mark are what
            // a started program would receive. A negative result means the descriptor itself could
            // not be queried.
            if (flags >= 0 && !(flags & FD_CLOEXEC)) found.push_back(target.string());
        }
    }
    return found;
}

TEST(OpenFiles, DrawingTextAndPicturesLeavesNoFileAStartedProgramInherits) {
    TextRasteriser::Fonts fonts = TextRasteriser::InstalledFonts();
    Offscreen screen(192, 108, fonts);
    screen.engine.WriteFile("resources/Pictures/Square.svg", pictures::blue);
    screen.Show("Drawn", R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
      - {name: Title, rect: {size: [960, 540]}, components: [{type: Text, text: Moon, fontSize: 200}]}
      - {name: Page, rect: {size: [960, 540]}, components: [{type: Text, text: Brew, fontSize: 200, font: Reading}]}
      - {name: Square, rect: {size: [100, 100]}, components: [{type: Image, picture: Pictures/Square}]}
)");
    // The screen is still alive at this point, so files its engine or renderer keeps open are seen
    // by the scan.
    EXPECT_EQ(Inherited({fonts.title, fonts.reading,
                         screen.engine->content.ResourceFile("Pictures/Square.svg")}),
              std::vector<std::string>{});
}

} // namespace
