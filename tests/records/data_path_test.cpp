/*
 * Checks how file names with either kind of slash become paths under the game's folder. dataPath
 * joins and converts, while pathInFolder also refuses a name that would lead out of its folder,
 * throwing the Failure of a file that cannot be opened.
 */
#include "records/data_path.h"

#include "records/failure.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace mrv {
namespace {

TEST(DataPath, BackslashesNameTheSameFolders) {
    EXPECT_EQ(dataPath("/jogo/", "texto\\info.dat"), "/jogo/texto/info.dat");
    // A leading slash does not replace the base folder; the two are simply joined, which leaves a
    // double slash.
    EXPECT_EQ(dataPath("/jogo/", "/texto/homem.dat"), "/jogo//texto/homem.dat");
    EXPECT_EQ(pathInFolder("/jogo/", "img2\\", "but11.bmp"), "/jogo/img2/but11.bmp");
    EXPECT_EQ(pathInFolder("/jogo/", "img1\\", ""), "/jogo/img1/");
}

TEST(DataPath, NamesThatLeaveTheirFolderFailAsMissingFiles) {
    // Device names such as CON or COM1 are refused in either case and with an extension, but not
    // as part of a longer name. The explicit length 9 keeps the characters after the embedded
    // null, where a plain literal would end at gato.
    const std::pair<std::string_view, bool> cases[] = {
        {"gato.bmp", true},
        {"sub/gato.bmp", true},
        {"a..b.bmp", true},
        {"..\\texto\\info.dat", false},
        {"../x.bmp", false},
        {"sub/../../x.bmp", false},
        {"/etc/passwd", false},
        {"\\etc\\passwd", false},
        {"..", false},
        {"C:\\gato.bmp", false},
        {"c:gato.bmp", false},
        {"gato.bmp:stream", false},
        {"CON", false},
        {"img\\nul.bmp", false},
        {"com1.bmp", false},
        {"LPT9", false},
        {"console.bmp", true},
        {"com10.bmp", true},
        {std::string_view("gato\0.bmp", 9), false},
    };
    for (const auto& [name, allowed] : cases) {
        SCOPED_TRACE(std::string(name));
        if (allowed) {
            EXPECT_NO_THROW(pathInFolder("/jogo/", "img1\\", name));
        } else {
            try {
                pathInFolder("/jogo/", "img1\\", name);
                ADD_FAILURE() << "allowed";
            } catch (const Failure& failure) {
                // Searching from position 0 makes this a test of the message's beginning.
                EXPECT_EQ(std::string(failure.what()).rfind("Cannot open file /jogo/img1/", 0), 0u);
            }
        }
    }
}

}  // namespace
}  // namespace mrv
