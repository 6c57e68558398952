// A session through the launcher on a terminal that speaks UTF-8: the bytes
// 128-255 show as the characters of the code page LOAD-FONT chose, the
// characters typed arrive as its bytes, and a restart keeps it.
#include <string>

#include <gtest/gtest.h>

#include "pty_session.h"

namespace {

using namespace tarvo::testing;
using namespace tarvo::testing::keys;

constexpr std::string_view window_notice = "; fonts and keyboard layouts themselves change only on a Linux console";

struct code_page : ::testing::Test {
    work_folder dir;
    // The locale is set here, not taken from whoever runs the tests.
    std::vector<std::pair<std::string, std::string>> env{{"LC_ALL", "C.UTF-8"}, {"TARVO_HISTORY", ""}};
    int prompt = 1;

    // Types a line and waits for its value and the next prompt.
    ::testing::AssertionResult enter(pty_session& s, const std::string& line, const std::string& value) {
        s.type(line + "\r");
        if (s.wait_for_value(value, ++prompt)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << line << " did not give " << value << "\n" << s.shown();
    }
    // LOAD-FONT: the restart, the launcher's one line, and the prompt after it.
    ::testing::AssertionResult load_font(pty_session& s, const std::string& name, const std::string& notice) {
        s.type("(LOAD-FONT '" + name + ")\r");
        if (s.wait_for("tarvo-session: " + notice + std::string(window_notice) + "\r\r\n") &&
            s.wait_for("[" + std::to_string(++prompt) + "]> "))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no restart with \"" << notice << "\"\n" << s.shown();
    }
};

// The string of the bytes 155, 229 and 134: "¢σå" in CP437, "øÕå" in CP850, "ЫхЖ" in CP866.
const std::string make_string = "(SETQ S (COERCE (LIST (COERCE 155 'CHAR) (COERCE 229 'CHAR) (COERCE 134 'CHAR)) 'STRING))";

TEST_F(code_page, LoadFontSwitchesWhatTheBytesShowAndARestartKeepsIt) {
    pty_session s(dir.path(), env, "tarvo-session");
    ASSERT_TRUE(s.wait_for("[1]> ")) << s.shown();
    ASSERT_TRUE(enter(s, make_string, "\"¢σå\""));
    ASSERT_TRUE(load_font(s, "CP850", "code page CP850 is in use"));
    ASSERT_TRUE(enter(s, "S", "\"øÕå\""));
    s.type("(REFRESH)\r");
    ASSERT_TRUE(s.wait_for("[" + std::to_string(++prompt) + "]> ")) << s.shown();
    ASSERT_TRUE(enter(s, "S", "\"øÕå\""));
    ASSERT_TRUE(load_font(s, "CP866", "code page CP866 is in use"));
    ASSERT_TRUE(enter(s, "S", "\"ЫхЖ\""));
    // Neither glyphset nor xkeyb reported failing for want of a Linux console.
    for (std::string_view said : {"failed", "glyphset:", "xkeyb:", "Linux console; nothing"})
        EXPECT_EQ(s.output().find(said), std::string::npos) << said << "\n" << s.shown();
}

TEST_F(code_page, TypedCharactersArriveAsTheCodePagesBytes) {
    pty_session s(dir.path(), env, "tarvo-session");
    ASSERT_TRUE(s.wait_for("[1]> ")) << s.shown();
    struct typed {
        const char* page;
        const char* character;
        const char* value;  // empty: the code page lacks it
    };
    const typed cases[] = {
        {"CP850", "é", "130"}, {"CP850", "ø", "155"}, {"CP850", "Ж", ""},
        {"CP866", "Ж", "134"}, {"CP866", "у", "227"}, {"CP866", "é", ""},
    };
    std::string page = "CP437";
    for (const typed& c : cases) {
        if (page != c.page) {
            page = c.page;
            ASSERT_TRUE(load_font(s, page, "code page " + page + " is in use"));
        }
        std::string line = "(COERCE #\\";
        if (*c.value) {
            ASSERT_TRUE(enter(s, line + c.character + " 'FIXNUM)", c.value));
            continue;
        }
        // Refused at once, the line drawn again as it was; what follows goes on it.
        s.type(line + c.character);
        ASSERT_TRUE(s.wait_for(std::string(c.character) + " (U+")) << s.shown();
        ASSERT_TRUE(s.wait_for(") is not in code page " + page + ": not typed")) << s.shown();
        ASSERT_TRUE(s.wait_for("[" + std::to_string(prompt) + "]> " + line)) << s.shown();
        ASSERT_TRUE(enter(s, "A 'FIXNUM)", "65"));
    }
    // A character cut short by the next key loses only itself.
    ASSERT_TRUE(enter(s, "(COERCE #\\\xd0" "A 'FIXNUM)", "65"));
}

TEST_F(code_page, TheLineBoundCountsCodePageBytesAndTheHistoryKeepsCharacters) {
    env.back().second = (dir.path() / "history").string();
    pty_session s(dir.path(), env, "tarvo-session");
    ASSERT_TRUE(s.wait_for("[1]> ")) << s.shown();
    ASSERT_TRUE(load_font(s, "CP866", "code page CP866 is in use"));
    // 250 bytes in CP866, twice as many in UTF-8.
    std::string word;
    for (int i = 0; i < 124; ++i) word += "Ж";
    ASSERT_TRUE(enter(s, "'" + word, word));
    // A line typed under CP866 and brought back under CP850 is not read.
    ASSERT_TRUE(enter(s, "(COERCE #\\у 'FIXNUM)", "227"));
    ASSERT_TRUE(load_font(s, "CP850", "code page CP850 is in use"));
    s.type(std::string(up) + std::string(up) + "\r");
    ASSERT_TRUE(s.wait_for("Line not read: у (U+0443) is not in code page CP850; Up brings it back")) << s.shown();
    ASSERT_TRUE(enter(s, "(COERCE #\\é 'FIXNUM)", "130"));
}

TEST_F(code_page, AFontThatDoesNotExistIsReportedAsSuch) {
    pty_session s(dir.path(), env, "tarvo-session");
    ASSERT_TRUE(s.wait_for("[1]> ")) << s.shown();
    s.type("(LOAD-FONT 'NOSUCH)\r");
    ASSERT_TRUE(s.wait_for("glyphset: cannot open font file \".\\fonts\\NOSUCH.fnt\": file not found (error 2)"))
        << s.shown();
    ASSERT_TRUE(s.wait_for("tarvo-session: code page NOSUCH is not known here; CP437 is in use" +
                           std::string(window_notice)))
        << s.shown();
    prompt = 2;
    ASSERT_TRUE(enter(s, "(COERCE 155 'CHAR)", "#\\¢"));
    EXPECT_EQ(s.output().find("Linux console; nothing"), std::string::npos) << s.shown();
}

}  // namespace
